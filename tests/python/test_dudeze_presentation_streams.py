"""The presentation library's stream wrappers: memory and file streams made
by the factory, their reads into writable buffers, writes, seeks, the .NET
stream they wrap and their use in a with statement."""
import os
import tempfile
import unittest

import velmora_support
from dudeze_presentation_tables import ASSEMBLY, SHIM, TYPES
from velmora import dudeze

_StreamWrapper = dudeze._tessfold._interop._StreamWrapper

standin = velmora_support.standin()
FACTORY_SHIM = SHIM + TYPES["StreamWrapperFactory"][3]

# System.IO.FileMode and FileAccess values
CREATE_NEW, CREATE, OPEN, OPEN_OR_CREATE, TRUNCATE, APPEND = range(1, 7)
READ, WRITE, READ_WRITE = 1, 2, 3


class StreamWrapperTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def setUp(self):
        self.factory = dudeze.StreamWrapperFactory()
        self.wrapper = self.factory.create_memory_stream_wrapper(b"0123456789")

    def tearDown(self):
        del self.factory, self.wrapper

    def test_factory_forms(self):
        self._dir = tempfile.TemporaryDirectory()
        path = os.path.join(self._dir.name, "data.bin")
        cases = [
            ((), "call_000_CreateMemoryStreamWrapper"),
            ((b"abc",), "call_001_CreateMemoryStreamWrapper"),
            ((path, CREATE), "call_000_CreateFileStreamWrapper"),
            ((path, OPEN, READ), "call_001_CreateFileStreamWrapper"),
        ]
        for args, delegate in cases:
            with self.subTest(delegate):
                standin.journal_clear()
                method = (self.factory.create_memory_stream_wrapper if "Memory" in delegate
                          else self.factory.create_file_stream_wrapper)
                wrapper = method(*args)
                self.assertIs(type(wrapper), dudeze.StreamWrapper)
                self.assertEqual([c[2] for c in standin.calls(FACTORY_SHIM) if c[0] == ASSEMBLY], [delegate])
                wrapper.close()
        self.assertNoFormMatched(2, self.factory.create_memory_stream_wrapper, 1)
        self._dir.cleanup()

    def test_read_fills_a_writable_buffer(self):
        for buffer in (bytearray(10), memoryview(bytearray(10))):
            with self.subTest(type(buffer).__name__):
                self.wrapper.seek(0, 0)
                self.assertEqual(self.wrapper.read(buffer, 2, 5), 5)
                self.assertEqual(bytes(buffer), b"\0\x0001234\0\0\0")
        self.assertEqual(self.wrapper.read(bytearray(4), 0, 4), 4)
        self.assertEqual(self.wrapper.read(bytearray(4), 0, 4), 1)  # one byte was left
        self.assertEqual(self.wrapper.read(bytearray(4), 0, 4), 0)

    def test_read_refusals(self):
        immutable = b"\0" * 10
        with self.assertRaises(BufferError) as caught:
            self.wrapper.read(immutable, 0, 10)
        self.assertEqual(str(caught.exception), "can't get internal buffer")
        self.assertEqual(immutable, b"\0" * 10)
        for offset, count in ((0, 11), (8, 3), (-1, 1), (0, -1)):
            with self.subTest(offset=offset, count=count):
                error = "System.ArgumentException" if offset >= 0 and count >= 0 else "System.ArgumentOutOfRangeException"
                self.assertDotNetError(error, self.wrapper.read, bytearray(10), offset, count)
                self.assertDotNetError(error, self.wrapper.write, b"0123456789", offset, count)
        self.assertDotNetError("System.ArgumentNullException", self.wrapper.read, None, 0, 0)
        with self.assertRaises(BufferError):  # a strided view is not one simple buffer
            self.wrapper.write(memoryview(b"abcdef")[::2], 0, 3)

    def test_write_seek_and_bytes(self):
        w = self.wrapper
        self.assertEqual(w.seek(-1, 2), 9)
        self.assertEqual(w.read_byte(), ord("9"))
        self.assertEqual(w.read_byte(), -1)
        w.write(b"xyz", 1, 2)
        w.write_byte(255)
        self.assertEqual((w.length, w.position), (13, 13))
        with self.assertRaises(OverflowError):
            w.write_byte(256)
        with self.assertRaises(TypeError):
            w.write_byte(True)
        w.seek(0, 0)
        self.assertEqual(w.stream.read(), b"0123456789yz\xff")

    def test_stream_and_views(self):
        stream = self.wrapper.stream
        self.assertIs(type(stream), _StreamWrapper)
        self.assertEqual(stream.read(4), b"0123")
        self.assertEqual(self.wrapper.position, 4)
        self.assertIs(type(self.wrapper.as_i_disposable), dudeze.StreamWrapper)
        self.assertEqual((self.wrapper.can_read, self.wrapper.can_seek, self.wrapper.can_write), (True, True, True))
        with self.wrapper as entered:
            self.assertIs(entered, self.wrapper)
        self.wrapper.close()
        self.assertIs(self.wrapper.can_read, False)
        self.assertDotNetError("System.ObjectDisposedException", self.wrapper.read_byte)

    def test_file_streams(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "notes.bin")
            self.assertDotNetError("System.IO.FileNotFoundException", self.factory.create_file_stream_wrapper, path,
                                   OPEN)
            w = self.factory.create_file_stream_wrapper(path, CREATE_NEW, READ_WRITE)
            w.write(b"slides", 0, 6)
            w.close()
            self.assertDotNetError("System.IO.IOException", self.factory.create_file_stream_wrapper, path, CREATE_NEW)
            a = self.factory.create_file_stream_wrapper(path, APPEND, WRITE)
            a.write(b"!", 0, 1)
            a.close()
            r = self.factory.create_file_stream_wrapper(file_name=path, file_mode=OPEN, file_access=READ)
            buffer = bytearray(16)
            self.assertEqual(r.read(buffer, 0, 16), 7)
            self.assertEqual(bytes(buffer[:7]), b"slides!")
            self.assertIs(r.can_write, False)
            self.assertDotNetError("System.NotSupportedException", r.write, b"x", 0, 1)
            r.close()
            self.assertDotNetError("System.ArgumentOutOfRangeException", self.factory.create_file_stream_wrapper,
                                   path, 9)
            self.assertDotNetError("System.ArgumentNullException", self.factory.create_file_stream_wrapper, None, OPEN)


if __name__ == "__main__":
    unittest.main()
