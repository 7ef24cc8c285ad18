"""The Stream wrapper against io.BytesIO holding the same bytes, the Stream
parameter converter, and .NET reading and writing Python file objects through
the raw I/O callbacks of the static table."""
import ctypes
import gc
import io
import sys
import unittest
import weakref

import velmora.strandel as strandel
from interop_support import NS, HandleLeakChecks
from streams_support import MEMORY, READABLE, STREAM_SHIM, WRITABLE, Streams, probe, stream_calls
from velmora_support import catch_unraisable, run_python, standin

DATA = b"first line\nsecond\n\nlast without newline"
CLOSED = ("error", ValueError, "I/O operation on closed stream")


def outcome(operation, target):
    try:
        result = operation(target)
    except Exception as error:  # noqa: BLE001 -- the outcome is compared
        return "error", type(error), str(error)
    if isinstance(result, (bytearray, memoryview)):
        result = bytes(result)
    return "ok", result


def wrapper_says(error, message):
    return ("error", error, message)


class StreamTestCase(HandleLeakChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.streams = Streams()
        super().setUpClass()

    def journal(self, action, method=None):
        standin().journal_clear()
        action()
        return stream_calls(method)


# Sequences of operations applied step by step to a wrapper and a BytesIO:
# (label, [(operation, the wrapper's answer where it differs), ...]).
SEQUENCES = [
    ("read all", [(lambda f: f.read(), None), (lambda f: f.read(), None), (lambda f: f.tell(), None)]),
    ("read sizes", [(lambda f: f.read(0), None), (lambda f: f.read(5), None), (lambda f: f.read(None), None)]),
    ("read near the end", [(lambda f: f.seek(-3, 2), None), (lambda f: f.read(10), None),
                           (lambda f: f.read(1), None)]),
    ("read -1", [(lambda f: f.read(-1), None)]),
    ("read bad size", [(lambda f: f.read("2"), None), (lambda f: f.read(1.5), None)]),
    ("read two arguments", [(lambda f: f.read(1, 2),
                             wrapper_says(TypeError, "read() takes at most 1 argument (2 given)"))]),
    ("readinto", [(lambda f: f.readinto(bytearray(4)), None), (lambda f: f.read(2), None),
                  (lambda f: f.readinto(memoryview(bytearray(100))[10:20]), None)]),
    ("readinto at the end", [(lambda f: f.seek(0, 2), None), (lambda f: f.readinto(bytearray(3)), None)]),
    ("readinto large", [(lambda f: f.readinto(bytearray(1000)), None)]),
    ("readline", [(lambda f: f.readline(), None), (lambda f: f.tell(), None), (lambda f: f.readline(), None),
                  (lambda f: f.readline(), None), (lambda f: f.readline(), None), (lambda f: f.readline(), None)]),
    ("readline sizes", [(lambda f: f.readline(3), None), (lambda f: f.readline(0), None),
                        (lambda f: f.readline(None), None), (lambda f: f.readline(100), None),
                        (lambda f: f.tell(), None)]),
    ("readlines", [(lambda f: f.readlines(), None), (lambda f: f.readlines(), None)]),
    ("readlines hints", [(lambda f: f.readlines(1), None), (lambda f: f.readlines(7), None),
                         (lambda f: f.readlines(0), None)]),
    ("iteration", [(lambda f: list(f), None), (lambda f: list(f), None)]),
    ("iteration then read", [(lambda f: next(iter(f)), None), (lambda f: f.read(6), None)]),
    ("write", [(lambda f: f.write(b"AB"), None), (lambda f: f.tell(), None), (lambda f: f.write(bytearray(b"c")), None),
               (lambda f: f.write(memoryview(b"xyz")[1:]), None), (lambda f: f.seek(0), None),
               (lambda f: f.read(8), None)]),
    ("write at the end", [(lambda f: f.seek(0, 2), None), (lambda f: f.write(b"++"), None),
                          (lambda f: f.seek(-4, 2), None), (lambda f: f.read(), None)]),
    ("write past the end", [(lambda f: f.seek(50), None), (lambda f: f.write(b"!"), None),
                            (lambda f: f.seek(0, 2), None)]),
    ("write empty", [(lambda f: f.write(b""), None), (lambda f: f.tell(), None)]),
    ("writelines", [(lambda f: f.writelines([b"1", bytearray(b"2"), memoryview(b"3")]), None),
                    (lambda f: f.tell(), None)]),
    ("seek", [(lambda f: f.seek(5), None), (lambda f: f.seek(2, 1), None), (lambda f: f.seek(-1, 2), None),
              (lambda f: f.seek(0, 1), None), (lambda f: f.read(1), None)]),
    ("seek errors", [(lambda f: f.seek(0, 3), None), (lambda f: f.seek(-1), None), (lambda f: f.seek("x"), None),
                     (lambda f: f.tell(), None)]),
    ("truncate", [(lambda f: f.seek(4), None), (lambda f: f.truncate(), None), (lambda f: f.tell(), None),
                  (lambda f: f.truncate(2), None), (lambda f: f.tell(), None), (lambda f: f.seek(1), None),
                  (lambda f: f.truncate(None), None), (lambda f: f.seek(0, 2), None)]),
    ("truncate bad size", [(lambda f: f.truncate("1"), None)]),
    ("properties", [(lambda f: f.readable(), None), (lambda f: f.writable(), None), (lambda f: f.seekable(), None),
                    (lambda f: f.isatty(), None), (lambda f: f.closed, None), (lambda f: f.flush(), None)]),
    ("write errors", [(lambda f: f.write(None),
                       wrapper_says(TypeError, "write argument must be bytes-like object, not 'None'")),
                      (lambda f: f.write("text"),
                       wrapper_says(TypeError, "write argument must be bytes-like object, not 'str'")),
                      (lambda f: f.write(memoryview(b"abcdef")[::2]),
                       wrapper_says(TypeError, "write argument must be contiguous buffer, not 'memoryview'"))]),
    ("readinto errors", [(lambda f: f.readinto(b"read-only"),
                          wrapper_says(TypeError, "readinto argument must be read-write bytes-like object, "
                                                  "not 'bytes'")),
                         (lambda f: f.readinto(None),
                          wrapper_says(TypeError, "readinto argument must be read-write bytes-like object, "
                                                  "not 'None'")),
                         (lambda f: f.readinto(memoryview(bytearray(6))[::2]),
                          wrapper_says(TypeError, "readinto argument must be read-write contiguous buffer, "
                                                  "not 'memoryview'")),
                         (lambda f: f.tell(), None)]),
    ("fileno", [(lambda f: f.fileno(), wrapper_says(ValueError, "fileno method is not supported"))]),
    ("close", [(lambda f: f.close(), None), (lambda f: f.closed, None), (lambda f: f.close(), None),
               (lambda f: f.read(), CLOSED), (lambda f: f.write(b"x"), CLOSED), (lambda f: f.seek(0), CLOSED),
               (lambda f: f.tell(), CLOSED), (lambda f: f.truncate(), CLOSED), (lambda f: f.flush(), CLOSED),
               (lambda f: f.readline(), CLOSED), (lambda f: f.readlines(), CLOSED), (lambda f: iter(f), CLOSED),
               (lambda f: f.readinto(bytearray(1)), CLOSED), (lambda f: f.readable(), CLOSED),
               (lambda f: f.writelines([]), CLOSED), (lambda f: f.isatty(), CLOSED),
               (lambda f: f.fileno(), wrapper_says(ValueError, "fileno method is not supported"))]),
    ("argument errors before the closed error", [
        (lambda f: f.close(), None),
        (lambda f: f.seek(0, 5), wrapper_says(ValueError, "invalid whence (5, should be 0, 1 or 2)")),
        (lambda f: f.seek(-1), wrapper_says(ValueError, "negative seek value -1")),
        (lambda f: f.read("x"), wrapper_says(TypeError, "argument should be integer or None, not 'str'")),
        (lambda f: f.write(None), wrapper_says(TypeError, "write argument must be bytes-like object, not 'None'")),
        (lambda f: f.read(), CLOSED)]),
]


class StreamWrapperTest(StreamTestCase):
    def test_against_bytesio(self):
        for label, steps in SEQUENCES:
            with self.subTest(sequence=label):
                wrapped, expected = self.streams.memory_stream(DATA), io.BytesIO(DATA)
                for number, (operation, differs) in enumerate(steps):
                    want = differs or outcome(operation, expected)
                    self.assertEqual(outcome(operation, wrapped), want, "step %d" % number)
                if not expected.closed:
                    self.assertEqual(self.streams.contents(wrapped), expected.getvalue())

    def test_readall(self):
        wrapped = self.streams.memory_stream(DATA)
        wrapped.seek(6)
        self.assertEqual(wrapped.readall(), DATA[6:])
        self.assertEqual(wrapped.readall(), b"")

    def test_bulk_read_grows_one_buffer(self):
        wrapped = self.streams.memory_stream(bytes(range(250)) * 20)  # 5000 bytes
        calls = self.journal(lambda: self.assertEqual(wrapped.read(), bytes(range(250)) * 20), "Read")
        self.assertEqual([call[-1] for call in calls], ["1024", "4096", "120"])

    def test_bounded_reads_are_one_call(self):
        wrapped = self.streams.memory_stream(DATA)
        self.assertEqual([call[-1] for call in self.journal(lambda: wrapped.read(0), "Read")], ["0"])
        wrapped.seek(-4, 2)
        calls = self.journal(lambda: self.assertEqual(wrapped.read(10), DATA[-4:]), "Read")
        self.assertEqual([call[-1] for call in calls], ["10"])

    def test_readline_reads_ahead_and_seeks_back(self):
        wrapped = self.streams.memory_stream(b"ab\ncd")
        calls = self.journal(lambda: self.assertEqual(wrapped.readline(), b"ab\n"))
        self.assertEqual([call[0] for call in calls], ["CanSeek", "Read", "Seek"])
        self.assertEqual(calls[1][-1], "1024")
        self.assertEqual(calls[2][2:], ["-2", "1"])
        self.assertEqual(self.streams.position(wrapped), 3)
        self.assertEqual(wrapped.readline(), b"cd")
        self.assertEqual(wrapped.readline(), b"")
        wrapped.seek(0)
        self.assertEqual(list(wrapped), [b"ab\n", b"cd"])

    def test_long_lines(self):
        lines = [b"x" * 5000 + b"\n", b"y" * 70000 + b"\n", b"z" * 3]
        wrapped = self.streams.memory_stream(b"".join(lines))
        self.assertEqual(wrapped.readlines(), lines)
        wrapped.seek(0)
        self.assertEqual(wrapped.readline(4097), b"x" * 4097)
        self.assertEqual(wrapped.read(3), b"xxx")

    def test_large_read_and_write(self):
        data = bytes(range(256)) * 4096  # 1 MiB
        wrapped = self.streams.memory_stream()
        self.assertEqual(wrapped.write(data), len(data))
        wrapped.seek(0)
        self.assertEqual(wrapped.read(), data)
        wrapped.seek(0)
        target = bytearray(len(data) + 10)
        self.assertEqual(wrapped.readinto(target), len(data))
        self.assertEqual(bytes(target[:len(data)]), data)

    def test_not_seekable(self):
        wrapped = self.streams.memory_stream(DATA, READABLE | WRITABLE)
        message = "^the operation supported only for seekable inner streams. the inner stream is not seekable$"
        for operation in (lambda f: f.readline(), lambda f: f.readlines(), iter):
            with self.assertRaisesRegex(TypeError, message):
                operation(wrapped)
        self.assertEqual(wrapped.read(5), DATA[:5])
        self.assertFalse(wrapped.seekable())
        with self.assertRaisesRegex(RuntimeError, r"Proxy error\(System.NotSupportedException\): "
                                                  r"Stream does not support seeking."):
            wrapped.tell()

    def test_failing_seekable_check(self):
        wrapped = self.streams.memory_stream(DATA)
        standin().throw_next(STREAM_SHIM.encode(), b"CanSeek", b"System.IO.IOException", b"device lost")
        with self.assertRaises(TypeError) as caught:
            wrapped.readline()
        self.assertEqual(str(caught.exception), "the operation supported only for seekable inner streams. "
                                                "an exception was thrown during 'CanSeek' check")
        self.assertRegex(str(caught.exception.__cause__), r"^Proxy error\(System.IO.IOException\): device lost$")

    def test_dotnet_failures_discard_what_was_read(self):
        for method, operation in (("Read", lambda f: f.read()), ("Read", lambda f: f.readline()),
                                  ("Seek", lambda f: f.readline()), ("Write", lambda f: f.write(b"x")),
                                  ("Flush", lambda f: f.flush()), ("SetLength", lambda f: f.truncate())):
            with self.subTest(method=method):
                wrapped = self.streams.memory_stream(DATA)
                standin().throw_next(STREAM_SHIM.encode(), method.encode(), b"System.IO.IOException", b"broken")
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.IO.IOException\): broken$"):
                    operation(wrapped)

    def test_read_only_stream(self):
        wrapped = self.streams.memory_stream(DATA, READABLE | 0x4)
        self.assertFalse(wrapped.writable())
        with self.assertRaisesRegex(RuntimeError, r"Proxy error\(System.NotSupportedException\): "
                                                  r"Stream does not support writing."):
            wrapped.write(b"x")
        self.assertEqual(self.streams.contents(wrapped), DATA)

    def test_close_and_exit(self):
        wrapped = self.streams.memory_stream(DATA)
        handle = probe.handle_of(wrapped)
        calls = self.journal(lambda: (wrapped.close(), wrapped.close()))
        self.assertEqual([call[0] for call in calls], ["Close"])
        self.assertEqual(self.streams.closed(handle), 1)
        self.assertTrue(wrapped.closed)

        with self.streams.memory_stream(DATA) as entered:
            handle = probe.handle_of(entered)
            self.assertEqual(entered.read(5), DATA[:5])
        self.assertTrue(entered.closed)
        self.assertEqual(self.streams.closed(handle), 1)
        with self.assertRaisesRegex(ValueError, "^I/O operation on closed stream$"):
            entered.read()

        with self.assertRaisesRegex(KeyError, "inside"):
            with self.streams.memory_stream(DATA) as entered:
                raise KeyError("inside")
        self.assertTrue(entered.closed)

    def test_type_shape(self):
        wrapped = self.streams.memory_stream()
        self.assertIsInstance(wrapped, NS._StreamWrapper)
        self.assertFalse(isinstance(wrapped, NS._IDisposableWrapper))
        self.assertIs(iter(wrapped), wrapped)
        with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
            NS._StreamWrapper()
        self.assertIsNone(probe.streams_invalid("stream"))
        self.assertIsNone(probe.streams_wrap("stream", None))
        self.assertEqual(wrapped, probe.streams_wrap("stream", self.streams.from_argument(0, probe.handle_of(wrapped))))
        self.assertNotEqual(wrapped, io.BytesIO())


class ConverterTest(StreamTestCase):
    """What a Stream parameter hands .NET."""

    def test_values(self):
        wrapped = self.streams.memory_stream()
        array = self.streams.array([1])

        class Raw(io.RawIOBase):
            pass

        files = [io.BytesIO(), io.BufferedReader(io.BytesIO()), Raw(), strandel.BufferStream()]
        for value in files:
            with self.subTest(value=type(value).__name__):
                self.assertEqual(probe.streams_convert("stream", value), (2, value))
        self.assertEqual(probe.streams_convert("stream", wrapped), (0, probe.handle_of(wrapped)))
        self.assertEqual(probe.streams_convert("stream", None), (0, None))
        array_name = "%s.%s" % (type(array).__module__, type(array).__name__)
        for value, name in ((b"bytes", "bytes"), (io.StringIO(), "_io.StringIO"), (5, "int"), (array, array_name)):
            with self.subTest(value=name):
                with self.assertRaises(TypeError) as caught:
                    probe.streams_convert("stream", value)
                self.assertEqual(str(caught.exception), "can't build Stream from '%s'" % name)

    def test_stream_of_another_module(self):
        import _velmora_probe_peer as peer
        handle = self.streams.memory_stream_handle(DATA)
        other = peer.streams_wrap("stream", handle)
        self.assertEqual(probe.streams_convert("stream", other), (0, handle))
        self.assertEqual(other.read(5), DATA[:5])

    def test_python_file_read_by_dotnet(self):
        for file in (io.BytesIO(DATA), strandel.BufferStream(DATA)):
            with self.subTest(file=type(file).__name__):
                kind, value = probe.streams_convert("stream", file)
                source = self.streams.from_argument(kind, value)
                target = self.streams.memory_stream_handle()
                self.assertEqual(self.streams.copy(source, target, 7), len(DATA))
                self.assertEqual(self.streams.contents(target), DATA)
                probe.streams_wrap("stream", source).close()
                probe.streams_wrap("stream", target)
                self.assertTrue(file.closed)


class PythonFileStreamTest(StreamTestCase):
    """A .NET stream over a Python file object, driven through the raw I/O
    callbacks, and wrapped again as a _StreamWrapper."""

    def test_against_bytesio(self):
        for label, steps in SEQUENCES:
            if label.startswith(("truncate", "close", "argument errors")):
                continue  # SetLength has no raw I/O callback; a closed file has no contents to compare
            with self.subTest(sequence=label):
                inner = io.BytesIO(DATA)
                wrapped, expected = self.streams.file_stream(inner), io.BytesIO(DATA)
                for number, (operation, differs) in enumerate(steps):
                    want = differs or outcome(operation, expected)
                    self.assertEqual(outcome(operation, wrapped), want, "step %d" % number)
                self.assertEqual(inner.getvalue(), expected.getvalue())

    def test_dotnet_writes_to_a_python_file(self):
        for file in (io.BytesIO(), strandel.BufferStream(), io.BufferedWriter(io.BytesIO())):
            with self.subTest(file=type(file).__name__):
                source = self.streams.memory_stream_handle(DATA * 100)
                target = self.streams.from_argument(2, file)
                self.assertEqual(self.streams.copy(source, target, 1000), len(DATA) * 100)
                file.flush()
                raw = file.raw if isinstance(file, io.BufferedWriter) else file
                self.assertEqual(raw.getvalue(), DATA * 100)
                for handle in (source, target):
                    probe.streams_wrap("stream", handle)

    def test_bytes_one_at_a_time(self):
        file = io.BytesIO(b"ab")
        stream = self.streams.from_argument(2, file)
        self.assertEqual([self.streams.read_byte(stream) for _ in range(3)], [ord("a"), ord("b"), -1])
        self.assertEqual(self.streams.write_byte(stream, 0x141), 0)
        self.assertEqual(file.getvalue(), b"abA")
        probe.streams_wrap("stream", stream)

    def test_dotnet_keeps_the_file_alive(self):
        file = strandel.BufferStream(DATA)
        gone = []
        watch = weakref.ref(file, gone.append)
        stream = self.streams.from_argument(2, file)
        del file
        gc.collect()
        self.assertEqual(gone, [])
        wrapped = probe.streams_wrap("stream", stream)
        self.assertEqual(wrapped.read(), DATA)
        del wrapped
        gc.collect()
        self.assertEqual(len(gone), 1)
        self.assertIsNone(watch())

    def test_python_errors_reach_the_caller(self):
        class Failing(io.RawIOBase):
            def readable(self):
                return True

            def readinto(self, b):
                raise KeyError("from readinto")

        wrapped = self.streams.file_stream(Failing())
        with self.assertRaisesRegex(KeyError, "from readinto"):
            wrapped.read()
        self.assertTrue(wrapped.readable())


class FileRecorder(io.RawIOBase):
    """A raw file whose methods answer as configured and record their calls."""

    def __init__(self, data=b"", **answers):
        self.inner = io.BytesIO(data)
        self.answers = answers
        self.calls = []

    def _answer(self, name, *args):
        self.calls.append((name,) + args)
        answer = self.answers.get(name)
        if isinstance(answer, BaseException):
            raise answer
        if callable(answer):
            return answer(*args)
        if name in self.answers:
            return answer
        return getattr(self.inner, name)(*args)

    def write(self, b):
        return self._answer("write", b)

    def readinto(self, b):
        return self._answer("readinto", b)

    def seek(self, offset, whence=0):
        return self._answer("seek", offset, whence)

    def tell(self):
        return self._answer("tell")

    def flush(self):
        return self._answer("flush")

    def readable(self):
        return self._answer("readable")

    def writable(self):
        return self._answer("writable")

    def seekable(self):
        return self._answer("seekable")

    def close(self):
        self._answer("close")

    def __del__(self):
        pass  # no close() at collection: the tests count its calls

    @property
    def closed(self):
        answer = self.answers.get("closed", False)
        if isinstance(answer, BaseException):
            raise answer
        return answer


class RawIoCallbacksTest(StreamTestCase):
    """The raw I/O entries of the static table, called as .NET calls them."""

    def test_write(self):
        buffer = ctypes.create_string_buffer(b"hello", 5)
        cases = [
            ("written", {}, (5, None), b"hello"),
            ("partly", {"write": 3}, (3, None), b""),
            ("none", {"write": None}, (0, None), b""),
            ("not an int", {"write": "5"}, (-1, TypeError), b""),
            ("too many", {"write": 6}, (-1, OSError), b""),
            ("negative", {"write": -1}, (-1, OSError), b""),
            ("raises", {"write": KeyError("w")}, (-1, KeyError), b""),
        ]
        for label, answers, (result, error), written in cases:
            with self.subTest(label):
                file = FileRecorder(**answers)
                got, raised = self.streams.rawio("write", file, buffer, 5)
                self.assertEqual(got, result)
                self.assertIs(type(raised) if raised else None, error)
                self.assertEqual(file.inner.getvalue(), written)
        file = FileRecorder()
        self.assertEqual(self.streams.rawio("write_byte", file, a=0x1FF), (1, None))
        self.assertEqual(file.inner.getvalue(), b"\xff")
        raised = self.streams.rawio("write", FileRecorder(write=6), buffer, 5)[1]
        self.assertEqual(str(raised), "raw write() returned invalid length 6 (should have been between 0 and 5)")

    def test_read(self):
        cases = [
            ("read", {}, 4, (4, None), b"abcd"),
            ("short", {}, 10, (6, None), b"abcdef"),
            ("none", {"readinto": None}, 4, (0, None), b""),
            ("too many", {"readinto": 9}, 4, (-1, OSError), b""),
            ("raises", {"readinto": ValueError("r")}, 4, (-1, ValueError), b""),
            ("zero", {}, 0, (0, None), b""),
        ]
        for label, answers, count, (result, error), stored in cases:
            with self.subTest(label):
                buffer = ctypes.create_string_buffer(10)
                got, raised = self.streams.rawio("read", FileRecorder(b"abcdef", **answers), buffer, count)
                self.assertEqual(got, result)
                self.assertIs(type(raised) if raised else None, error)
                self.assertEqual(buffer.raw[:len(stored)], stored)
                self.assertEqual(buffer.raw[len(stored):], bytes(10 - len(stored)))

    def test_readbyte(self):
        file = FileRecorder(b"z")
        self.assertEqual(self.streams.rawio("readbyte", file), (ord("z"), None))
        self.assertEqual(self.streams.rawio("readbyte", file), (-1, None))
        result, raised = self.streams.rawio("readbyte", FileRecorder(readinto=None))
        self.assertEqual(result, -2)
        self.assertEqual((type(raised), str(raised)), (OSError, "no bytes are available for reading"))
        self.assertEqual(self.streams.rawio("readbyte", FileRecorder(readinto=KeyError()))[0], -2)

    def test_seek_tell_flush(self):
        file = FileRecorder(DATA)
        self.assertEqual(self.streams.rawio("seek", file, a=-4, b=2), (len(DATA) - 4, None))
        self.assertEqual(file.calls[-1], ("seek", -4, 2))
        self.assertEqual(self.streams.rawio("tell", file), (len(DATA) - 4, None))
        self.assertEqual(self.streams.rawio("seek", file, a=2 ** 40), (2 ** 40, None))
        self.assertEqual(self.streams.rawio("flush", file), (0, None))
        for name, answers in (("seek", {"seek": OSError("s")}), ("seek", {"seek": "x"}), ("tell", {"tell": None}),
                              ("flush", {"flush": KeyError("f")})):
            with self.subTest(name=name, answers=answers):
                result, raised = self.streams.rawio(name, FileRecorder(**answers), a=1)
                self.assertEqual(result, -1)
                self.assertIsNotNone(raised)

    def test_close(self):
        file = FileRecorder()
        self.assertEqual(self.streams.rawio("close", file), (0, None))
        self.assertTrue(file.calls and file.calls[-1] == ("close",))
        failing = FileRecorder(close=KeyError("close failed"))
        with catch_unraisable() as reports:
            self.assertEqual(self.streams.rawio("close", failing), (0, None))
        self.assertEqual(len(reports), 1)
        if reports[0][0] is not None:
            self.assertEqual((reports[0][0], reports[0][2]), (KeyError, failing))

    def test_capabilities(self):
        for name in ("readable", "writable", "seekable"):
            with self.subTest(name=name):
                self.assertEqual(self.streams.rawio(name, FileRecorder()), (1, None))
                self.assertEqual(self.streams.rawio(name, FileRecorder(**{name: False})), (0, None))
                closed = FileRecorder(closed=True)
                self.assertEqual(self.streams.rawio(name, closed), (0, None))
                self.assertEqual(closed.calls, [])
                self.assertEqual(self.streams.rawio(name, FileRecorder(**{name: 1}))[0], -1)
                self.assertEqual(self.streams.rawio(name, FileRecorder(**{name: KeyError()}))[0], -1)
                for broken in (AttributeError("no closed"), ):
                    result, raised = self.streams.rawio(name, FileRecorder(closed=broken))
                    self.assertEqual(result, -1)
                    self.assertEqual((type(raised), str(raised)),
                                     (TypeError, "An error occurred while checking if the stream is closed"))
                    self.assertIs(type(raised.__cause__), AttributeError)
                result, raised = self.streams.rawio(name, FileRecorder(closed="no"))
                self.assertEqual((result, type(raised), type(raised.__cause__)), (-1, TypeError, TypeError))

    def test_length(self):
        file = FileRecorder(DATA)
        file.inner.seek(3)
        self.assertEqual(self.streams.rawio("length", file), (len(DATA), None))
        self.assertEqual(file.inner.tell(), 3)
        self.assertEqual(self.streams.rawio("length", io.BytesIO(b"abc")), (3, None))
        closed = io.BytesIO(b"abc")
        closed.close()
        self.assertEqual(self.streams.rawio("length", closed), (-3, None))
        self.assertEqual(self.streams.rawio("length", FileRecorder(seekable=False)), (-2, None))

    def test_length_failures_restore_the_position(self):
        def end_fails(offset, whence):
            if whence == 2:
                raise OSError("no end")
            return 3

        for answers in ({"seek": end_fails}, {"seekable": KeyError("s")}, {"seekable": "yes"},
                        {"seek": lambda offset, whence: "x" if whence == 2 else 3}):
            with self.subTest(answers=answers):
                file = FileRecorder(DATA, **answers)
                result, raised = self.streams.rawio("length", file)
                self.assertEqual(result, -1)
                self.assertEqual((type(raised), str(raised)),
                                 (TypeError, "While calculating the length of the stream, an error occurred."))
                self.assertIsNotNone(raised.__cause__)
                seeks = [call for call in file.calls if call[0] == "seek"]
                if seeks:
                    self.assertEqual(seeks[-1], ("seek", 3, 0))


class BufferViewTest(StreamTestCase):
    """.NET memory lent to Python for one raw I/O call."""

    def test_views_kept_by_python_are_invalidated(self):
        kept = []

        class Keeper(io.RawIOBase):
            def writable(self):
                return True

            def readable(self):
                return True

            def write(self, b):
                kept.append((b, memoryview(b), bytes(b)))
                return len(kept[-1][2])

            def readinto(self, b):
                view = memoryview(b)
                view[:3] = b"xyz"
                kept.append((b, view, None))
                return 3

        buffer = ctypes.create_string_buffer(b"lent", 4)
        self.assertEqual(self.streams.rawio("write", Keeper(), buffer, 4), (4, None))
        self.assertEqual(self.streams.rawio("read", Keeper(), buffer, 4), (3, None))
        self.assertEqual(buffer.raw, b"xyzt")
        (written, written_view, copy), (filled, filled_view, _) = kept
        self.assertEqual(copy, b"lent")
        for view in (written, filled):
            self.assertIs(type(view), memoryview)
            for use in (bytes, memoryview, bytearray, len, lambda v: v[:1], lambda v: io.BytesIO().write(v)):
                with self.assertRaisesRegex(ValueError, "released memoryview"):
                    use(view)
        # what Python exported during the call stays readable, and no longer reaches .NET
        self.assertEqual(bytes(written_view), b"lent")
        filled_view[:1] = b"Q"
        self.assertEqual(buffer.raw, b"xyzt")
        written_view.release()
        filled_view.release()

    def test_views_behave_as_io_buffers(self):
        # The common raw file idiom: n = len(b); b[:n] = data.
        class Sliced(io.RawIOBase):
            def __init__(self, data):
                self.data = data
                self.written = b""

            def readable(self):
                return True

            def writable(self):
                return True

            def readinto(self, b):
                n = min(len(b), len(self.data))
                b[:n], self.data = self.data[:n], self.data[n:]
                return n

            def write(self, b):
                self.written += b[:len(b)].tobytes()
                return len(b)

        buffer = ctypes.create_string_buffer(b"lent", 4)
        file = Sliced(b"abc")
        self.assertEqual(self.streams.rawio("read", file, buffer, 4), (3, None))
        self.assertEqual(buffer.raw, b"abct")
        self.assertEqual(self.streams.rawio("write", file, buffer, 4), (4, None))
        self.assertEqual(file.written, b"abct")

    def test_files_that_cannot_serve_are_refused_before_use(self):
        buffer = ctypes.create_string_buffer(b"lent", 4)
        closed = io.BytesIO(b"data")
        closed.close()
        cases = [
            ("read", "closed", closed, ValueError, "I/O operation on closed file."),
            ("write", "closed", closed, ValueError, "I/O operation on closed file."),
            ("read", "not readable", FileRecorder(b"data", readable=False), io.UnsupportedOperation,
             "File or stream is not readable."),
            ("write", "not writable", FileRecorder(writable=False), io.UnsupportedOperation,
             "File or stream is not writable."),
            ("read", "closed recorder", FileRecorder(b"data", closed=True), ValueError,
             "I/O operation on closed file."),
        ]
        for entry, label, file, error, text in cases:
            with self.subTest(entry=entry, file=label):
                result, raised = self.streams.rawio(entry, file, buffer, 4)
                self.assertEqual(result, -1)
                self.assertIs(type(raised), error)
                self.assertEqual(str(raised), text)
                if isinstance(file, FileRecorder):
                    self.assertNotIn(entry + ("into" if entry == "read" else ""), [c[0] for c in file.calls])
        self.assertEqual(buffer.raw, b"lent")

    def test_read_only_view(self):
        class Scribbler(io.RawIOBase):
            def writable(self):
                return True

            def write(self, b):
                memoryview(b)[0] = 0
                return 1

        buffer = ctypes.create_string_buffer(b"abc", 3)
        result, raised = self.streams.rawio("write", Scribbler(), buffer, 3)
        self.assertEqual(result, -1)
        self.assertIsInstance(raised, TypeError)
        self.assertEqual(buffer.raw, b"abc")

    def test_views_cannot_be_made_from_python(self):
        with self.assertRaises(TypeError):
            NS._ShlBufferView()
        self.assertFalse(hasattr(NS._ShlBufferView, "_velmora_clr_host"))

    def test_no_reference_leaks(self):
        file = io.BytesIO()
        buffer = ctypes.create_string_buffer(b"data", 4)
        before = sys.getrefcount(file)
        for _ in range(200):
            self.streams.rawio("write", file, buffer, 4)
            self.streams.rawio("seek", file, a=0)
            self.streams.rawio("read", file, buffer, 4)
            self.streams.rawio("length", file)
            self.streams.rawio("readable", file)
        self.assertEqual(sys.getrefcount(file), before)


class BindingFailureTest(unittest.TestCase):
    def test_missing_stream_method(self):
        result = run_python("""
            import io
            from streams_support import Streams, probe
            from velmora_support import standin
            streams = Streams()
            for _ in range(2):
                try:
                    streams.memory_stream(b"x")
                except TypeError as error:
                    print(error)
            print(probe.streams_convert("stream", io.BytesIO())[0])
            print(standin().live_handles())
        """, env={"VELMORA_STANDIN_MISSING_METHODS": "Velmora.Tessfold.Interop.SiApiStream::Length"})
        self.assertEqual(result.returncode, 0, result.stderr)
        first, second, kind, live = result.stdout.splitlines()
        self.assertEqual(first, second)
        self.assertIn("'Velmora.Tessfold.Interop.SiApiStream (Assembly=WrpInterop.Velmora.Probe)'", first)
        self.assertIn("Method 'Length' not found", first)
        self.assertEqual((kind, live), ("2", "0"))


if __name__ == "__main__":
    unittest.main()
