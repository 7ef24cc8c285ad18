"""The callbacks velmora.kelvane hands to .NET: the exception bridge, the
string and bytes builders and the callback tables, called the way the .NET
side calls them."""
import ctypes
import sys
import traceback
import unittest

import velmora.kelvane  # noqa: F401  (starts the runtime)
import velmora_support
from velmora_support import catch_unraisable

ASSEMBLY = b"Velmora.Kelvane"


def handed_over(name):
    address = velmora_support.standin().callback(ASSEMBLY, name.encode())
    if not address:
        raise AssertionError("%s: nothing handed over" % name)
    return address


def units(text):
    data = text.encode("utf-16-le", "surrogatepass")
    n = len(data) // 2
    return (ctypes.c_uint16 * max(n, 1)).from_buffer_copy(data or b"\0\0"), n


class PyStringArg(ctypes.Structure):
    _fields_ = [("length", ctypes.c_int32), ("kind", ctypes.c_int32),
                ("data", ctypes.c_void_p)]


class Outer(object):
    class Inner(Exception):
        pass


class BadStr(Exception):
    def __str__(self):
        raise KeyError("no str")


def raised(exception):
    """The exception with a traceback of its own."""
    try:
        raise exception
    except BaseException as e:
        return e


class BridgeTestCase(velmora_support.LiveHandlesTestCase):
    controls = velmora_support.kelvane_controls()

    def assert_unraisable(self, reports, exc_type):
        self.assertEqual(len(reports), 1, reports)
        kind, value, obj = reports[0]
        if kind is None:  # CPython 3.7: only the text written to stderr
            self.assertIn("FormatCallbackException", obj)
            self.assertIn(exc_type.__name__, obj)
        else:
            self.assertIs(kind, exc_type)
            self.assertIs(obj, sys.intern("FormatCallbackException"))


class ClrExceptionTest(BridgeTestCase):
    def test_proxy_error_text(self):
        cases = [
            ("System.InvalidOperationException", "boom",
             "Proxy error(System.InvalidOperationException): boom"),
            (None, "boom", "Proxy error(<unknown>): boom"),
            ("System.Exception", None, "Proxy error(System.Exception): <unknown>"),
            (None, None, "Proxy error(<unknown>): <unknown>"),
            ("System.ArgumentException", "naïve Ω 😀",
             "Proxy error(System.ArgumentException): naïve Ω 😀"),
        ]
        for type_name, message, text in cases:
            with self.subTest(type_name=type_name, message=message):
                with self.assertRaises(RuntimeError) as cm:
                    self.controls.raise_clr_exception(type_name, message)
                self.assertEqual(str(cm.exception), text)
                self.assertIs(type(cm.exception), RuntimeError)
                self.assertIsNone(cm.exception.__context__)

    def test_pending_error_becomes_context(self):
        earlier = raised(ValueError("earlier"))
        with self.assertRaises(RuntimeError) as cm:
            self.controls.raise_clr_exception("System.Exception", "boom", pending=earlier)
        self.assertEqual(str(cm.exception), "Proxy error(System.Exception): boom")
        self.assertIs(cm.exception.__context__, earlier)
        self.assertIsNone(cm.exception.__cause__)


class CatchAndClearTest(BridgeTestCase):
    def catch(self, exception, with_traceback=True):
        with catch_unraisable() as reports:
            result = self.controls.catch_and_clear(exception, with_traceback)
        return result, reports

    def test_traceback_texts(self):
        plain = raised(ValueError("x"))
        wide = raised(ValueError("Ω"))
        bad = raised(BadStr("hidden"))
        cases = [
            ("traceback", plain, True,
             "".join(traceback.format_exception(ValueError, plain, plain.__traceback__)), 1),
            ("no traceback", plain, False, "ValueError: x\n", 1),
            ("wide text", wide, False, "ValueError: Ω\n", 2),
            ("str() fails", bad, False, "".join(traceback.format_exception_only(BadStr, bad)), 1),
        ]
        for name, exception, with_tb, text, kind in cases:
            with self.subTest(name):
                (result, caught, holder_set), reports = self.catch(exception, with_tb)
                self.assertEqual((result, holder_set, reports), (0, 1, []))
                self.assertEqual(caught, text)
                self.assertEqual(self.controls.caught_kind(), kind)
        self.assertTrue(self.catch(plain)[0][1].endswith("ValueError: x\n"))
        self.assertTrue(self.catch(plain)[0][1].startswith("Traceback (most recent call last):"))

    def test_nothing_pending(self):
        (result, caught, holder_set), reports = self.catch(None)
        self.assertEqual((result, caught, holder_set, reports), (-1, None, 0, []))

    def test_short_text_when_traceback_fails(self):
        def broken(*args, **kwargs):
            raise RuntimeError("broken")

        cases = [
            ("with traceback", raised(ValueError("x")), True, "ValueError: x"),
            ("without traceback", ValueError("x"), False, "ValueError: x"),
            ("qualified name", Outer.Inner("m"), False, "Outer.Inner: m"),
            ("empty message", KeyError(), False, "KeyError: "),
        ]
        saved = traceback.format_exception, traceback.format_exception_only
        traceback.format_exception = traceback.format_exception_only = broken
        try:
            for name, exception, with_tb, text in cases:
                with self.subTest(name):
                    (result, caught, holder_set), reports = self.catch(exception, with_tb)
                    self.assertEqual((result, caught, holder_set), (0, text, 1))
                    self.assert_unraisable(reports, RuntimeError)
            with self.subTest("str() fails too"):
                (result, caught, holder_set), reports = self.catch(BadStr(), False)
                self.assertEqual((result, caught, holder_set), (-1, None, 0))
                self.assert_unraisable(reports, KeyError)
        finally:
            traceback.format_exception, traceback.format_exception_only = saved

    def test_short_text_when_traceback_cannot_be_imported(self):
        saved = sys.modules["traceback"]
        sys.modules["traceback"] = None
        try:
            (result, caught, holder_set), reports = self.catch(ValueError("x"), False)
        finally:
            sys.modules["traceback"] = saved
        self.assertEqual((result, caught, holder_set), (0, "ValueError: x", 1))
        self.assert_unraisable(reports, ModuleNotFoundError)


class BuildersTest(BridgeTestCase):
    def str_builder(self, name, restype=ctypes.py_object):
        proto = ctypes.PYFUNCTYPE(restype, ctypes.c_void_p, ctypes.c_int32)
        return proto(handed_over(name))

    TEXTS = ["", "héllo", "\ufeffA", "a😀b", "\ud800", "A\udc00", "Ω" * 100]

    def test_str_builder(self):
        build = self.str_builder("SetPyStrBuilderCallback")
        for text in self.TEXTS:
            with self.subTest(text=text):
                buffer, n = units(text)
                self.assertEqual(build(ctypes.addressof(buffer), n), text)
        self.assertEqual(build(None, 0), "")

    def test_str_builder_refuses_bad_input(self):
        build = self.str_builder("SetPyStrBuilderCallback")
        buffer, _ = units("abc")
        for pointer, count in [(ctypes.addressof(buffer), -1), (None, 2)]:
            with self.subTest(count=count), self.assertRaises(SystemError):
                build(pointer, count)

    def test_unraisable_builder(self):
        build = self.str_builder("SetPyUnraisableStrBuilderCallback")
        for text in self.TEXTS:
            with self.subTest(text=text):
                buffer, n = units(text)
                self.assertEqual(build(ctypes.addressof(buffer), n), text)
        failing = self.str_builder("SetPyUnraisableStrBuilderCallback", ctypes.c_void_p)
        with catch_unraisable() as reports:
            self.assertIsNone(failing(None, -1))
        self.assert_unraisable(reports, SystemError)

    def test_bytes_builder(self):
        build = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_char_p, ctypes.c_int32)(
            handed_over("SetPyBytesBuilderCallback"))
        for data in (b"", b"\x00\x01\xff", bytes(range(256))):
            with self.subTest(data=data):
                result = build(data, len(data))
                self.assertIs(type(result), bytearray)
                self.assertEqual(result, data)
        with self.assertRaises(SystemError):
            build(b"abc", -1)

    def test_u16_builder_refuses_bad_input(self):
        build = self.str_builder("SetU16StrBuilderCallback", ctypes.c_void_p)
        for count in (-1, 3):
            with self.subTest(count=count), self.assertRaises(SystemError):
                build(None, count)


class CallbackTablesTest(BridgeTestCase):
    def static_group(self, index, size):
        table = (ctypes.c_void_p * 9).from_address(handed_over("SetPyStaticCallbacks"))
        return (ctypes.c_void_p * size).from_address(table[index])

    def test_static_table_has_nine_groups(self):
        table = (ctypes.c_void_p * 9).from_address(handed_over("SetPyStaticCallbacks"))
        self.assertTrue(all(table))
        self.assertEqual(len(set(table)), 9)

    def test_object_api_group(self):
        group = self.static_group(3, 4)
        incref = ctypes.PYFUNCTYPE(None, ctypes.py_object)(group[0])
        decref = ctypes.PYFUNCTYPE(None, ctypes.py_object)(group[1])
        get_none = ctypes.PYFUNCTYPE(ctypes.py_object)(group[2])
        obj = object()
        count = sys.getrefcount(obj)
        incref(obj)
        self.assertEqual(sys.getrefcount(obj), count + 1)
        decref(obj)
        self.assertEqual(sys.getrefcount(obj), count)
        for entry in group[:2]:  # a null object is allowed
            ctypes.PYFUNCTYPE(None, ctypes.c_void_p)(entry)(None)
        self.assertIsNone(get_none())

    def test_read_string(self):
        read = ctypes.PYFUNCTYPE(ctypes.c_int, ctypes.py_object, ctypes.POINTER(PyStringArg))(
            self.static_group(0, 11)[0])

        class Text(str):
            pass

        widths = {1: ctypes.c_uint8, 2: ctypes.c_uint16, 4: ctypes.c_uint32}
        for text, kind in [("", 1), ("abc", 1), ("héllo", 1), ("Ωmega", 2), ("a😀", 4),
                           (Text("sub"), 1)]:
            with self.subTest(text=text):
                arg = PyStringArg(-1, 0, None)
                self.assertEqual(read(text, ctypes.byref(arg)), 1)
                self.assertEqual((arg.length, arg.kind), (len(text), kind))
                if text:
                    stored = (widths[kind] * len(text)).from_address(arg.data)
                    self.assertEqual(list(stored), [ord(c) for c in text])
        for value, name in [(5, "int"), (None, "NoneType"), (b"abc", "bytes")]:
            with self.subTest(value=value), self.assertRaises(TypeError) as cm:
                read(value, ctypes.byref(PyStringArg(-1, 0, None)))
            self.assertEqual(str(cm.exception), "can't build String from '%s'" % name)

    def test_generic_table_is_one_null_entry(self):
        table = (ctypes.c_void_p * 1).from_address(handed_over("SetPyGenericCallbacks"))
        self.assertIsNone(table[0])


if __name__ == "__main__":
    unittest.main()
