"""String, char, bytes and buffer conversions: .NET reads a str in place in
its own PEP 393 width, and a bytes-like object through a buffer released after
the call."""
import array
import ctypes
import sys
import unittest

from conv_support import ConvTestCase, probe, received, static_entry


class Text(str):
    pass


class Blob(bytes):
    pass


def storage(text):
    """(kind, raw PEP 393 storage) of a str, as the shim sees it."""
    widest = max((ord(c) for c in text), default=0)
    kind = 1 if widest < 0x100 else 2 if widest < 0x10000 else 4
    codec = {1: "latin-1", 2: "utf-16-le", 4: "utf-32-le"}[kind]
    return kind, text.encode(codec, "surrogatepass")


class StringTest(ConvTestCase):

    def test_each_width_arrives_in_place_and_comes_back(self):
        cases = ["", "abc", "h\xe9llo\xff", "\u03a9mega", "\uffff", "\U0001F600", "a\U0010FFFFb\u20ac",
                 Text("sub"), "x" * 1000]
        for text in cases:
            with self.subTest(text=text[:20]):
                kind, data = storage(text)
                result = probe.echo_string(text)
                self.assertEqual(received(), [str(len(text)), str(kind), data.hex()])
                self.assertEqual(result, text)
                self.assertIs(type(result), str)

    def test_strings_are_lent_in_place(self):
        # A compact str keeps its characters right after its header: what .NET
        # gets is that storage, not a copy (the strings are built at run time so
        # that no UTF-8 form is cached beside them).
        for parts in (["ab", "c"], ["h", "\xe9"], ["\u03a9", "x"], ["\U0001F600", "x"], ["", ""]):
            text = "".join(parts)
            with self.subTest(text=ascii(text)):
                kind = storage(text)[0]
                self.assertEqual(probe.string_arg(text),
                                 (len(text), kind, id(text) + sys.getsizeof(text) - (len(text) + 1) * kind))
        self.assertEqual(probe.string_arg(None)[0], -1)

    def test_none_is_length_minus_one_and_null_comes_back_as_none(self):
        self.assertIsNone(probe.echo_string(None))
        self.assertEqual(received(), ["-1"])

    def test_lone_surrogates_cross_both_ways(self):
        for text in ("\ud800", "a\udfffb", "\U0001F600\ud800"):
            with self.subTest(text=ascii(text)):
                kind, data = storage(text)
                self.assertEqual(probe.echo_string(text), text)
                self.assertEqual(received(), [str(len(text)), str(kind), data.hex()])

    def test_surrogate_code_points_pair_up_in_dotnet(self):
        # .NET sees UTF-16 code units: two surrogate code points form one character.
        self.assertEqual(probe.echo_string("\ud83d\ude00"), "\U0001F600")

    def test_non_strings_are_refused(self):
        for value, type_name in ((5, "int"), (b"abc", "bytes"), (["a"], "list")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build String from '%s'" % type_name, probe.echo_string, value)


class CharTest(ConvTestCase):

    def test_one_code_unit(self):
        for text, unit in (("a", 0x61), ("\xe9", 0xE9), ("\uffff", 0xFFFF), ("\ud800", 0xD800), (Text("z"), 0x7A)):
            with self.subTest(text=ascii(text)):
                self.assertEqual(probe.echo_char(text), str(text))
                self.assertEqual(received(), [str(unit)])

    def test_anything_but_one_code_unit_is_refused(self):
        for text in ("", "ab", "\U0001F600", "\ud83d\ude00"):
            with self.subTest(text=ascii(text)):
                self.assertFails(TypeError, "string must contain one UTF-16 code unit", probe.echo_char, text)
        for value, type_name in ((5, "int"), (None, "NoneType"), (b"a", "bytes")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build Char from '%s'" % type_name, probe.echo_char, value)

    def test_char_results_from_the_write_table(self):
        write = static_entry(1, 12, ctypes.py_object, ctypes.c_uint16)
        self.assertEqual(write(0x61), "a")
        self.assertEqual(write(0xD800), "\ud800")
        self.assertEqual(write(0), "\0")

    def test_string_as_code_units(self):
        cases = [("abc", 3), ("\U0001F600", 2), ("\ud800", 1), ("", 0), (Text("h\xe9"), 2)]
        for text, count in cases:
            with self.subTest(text=ascii(text)):
                units, data, at_start = probe.unicode_units(text)
                self.assertEqual(units, count)
                self.assertEqual(data, text.encode("utf-16-le", "surrogatepass"))
                self.assertTrue(at_start, "the data starts at the first code unit, without a byte-order mark")
        self.assertFails(TypeError, "can't build Char from 'int'", probe.unicode_units, 5)


class BytesTest(ConvTestCase):

    def test_bytes_like_objects_arrive_and_come_back_as_bytearray(self):
        cases = [b"abc", b"", bytearray(b"\x00\xff"), Blob(b"sub"), memoryview(b"view"),
                 memoryview(b"0123456789")[2:5], array.array("i", [1, 2])]
        for value in cases:
            with self.subTest(value=value):
                data = bytes(value)
                result = probe.echo_bytes(value)
                self.assertEqual(received(), ["1", str(len(data)), data.hex()])
                self.assertEqual(result, bytearray(data))
                self.assertIs(type(result), bytearray)

    def test_none_is_length_minus_one(self):
        self.assertIsNone(probe.echo_bytes(None))
        self.assertEqual(received(), ["0", "-1"])

    def test_refused_values(self):
        self.assertFails(TypeError, "can't build byte[] from 'str'", probe.echo_bytes, "abc")
        self.assertFails(TypeError, "can't build byte[] from 'int'", probe.echo_bytes, 5)
        self.assertFails(BufferError, "can't get internal buffer", probe.echo_bytes, memoryview(b"abcdef")[::2])

    def test_buffers_are_lent_in_place_for_the_call(self):
        data = bytearray(b"abcdef")
        view = (ctypes.c_char * len(data)).from_buffer(data)
        address = ctypes.addressof(view)
        del view

        def resize_refused():
            try:
                data.extend(b"!")
            except BufferError:
                return True
            return False

        self.assertEqual(probe.bytes_arg(data, resize_refused), (1, 6, address, True))
        self.assertFalse(resize_refused(), "the buffer is released when the call returns")
        blob = b"xyz"
        self.assertEqual(probe.bytes_arg(blob, lambda: None), (1, 3, id(blob) + sys.getsizeof(blob) - 4, None))
        self.assertEqual(probe.bytes_arg(None, lambda: None), (0, -1, 0, None))

    def test_buffer_is_released_after_the_call(self):
        for echo in (probe.echo_bytes, probe.echo_object):
            with self.subTest(echo=echo.__name__):
                buffer = bytearray(b"abc")
                echo(buffer)
                buffer.extend(b"def")  # BufferError while an export is outstanding
                self.assertEqual(buffer, b"abcdef")

    def test_buffer_group_entries(self):
        self.assertEqual(static_entry(2, 0, ctypes.c_int32)(), 80)
        view = (ctypes.c_ubyte * 80)(*([0xAB] * 80))
        static_entry(2, 1, None, ctypes.c_void_p)(ctypes.addressof(view))
        self.assertEqual(bytes(view), bytes(80))
        # Releasing a buffer that was never acquired does nothing.
        static_entry(2, 3, None, ctypes.c_void_p)(ctypes.addressof(view))
        self.assertEqual(bytes(view), bytes(80))


if __name__ == "__main__":
    unittest.main()
