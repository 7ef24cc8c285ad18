"""Helpers shared by the value-type suites: the records as ctypes structures,
the converters reached through the capsules, and a base class that checks
that no .NET handle leaks."""
import ctypes
import unittest

import velmora_support as support
import velmora.mirotal as values

ASSEMBLY = "WrpInterop.Velmora.Mirotal"
SHIMS = {
    "Point": "WrpNs_System.WrpNs_Drawing.WrpCs_Point_DC6A195F",
    "PointF": "WrpNs_System.WrpNs_Drawing.WrpCs_PointF_2A1D6ECF",
    "Size": "WrpNs_System.WrpNs_Drawing.WrpCs_Size_CD3898A9",
    "SizeF": "WrpNs_System.WrpNs_Drawing.WrpCs_SizeF_036F772D",
    "Rectangle": "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_D94E3781",
    "RectangleF": "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_37056592",
    "Color": "WrpNs_System.WrpNs_Drawing.WrpCs_Color_ADFCB9C9",
}


def _record(name, ctype, fields):
    return type(name, (ctypes.Structure,), {"_fields_": [(f, ctype) for f in fields]})


RECORDS = {
    "Point": _record("PointRec", ctypes.c_int32, ("x", "y")),
    "PointF": _record("PointFRec", ctypes.c_double, ("x", "y")),
    "Size": _record("SizeRec", ctypes.c_int32, ("width", "height")),
    "SizeF": _record("SizeFRec", ctypes.c_double, ("width", "height")),
    "Rectangle": _record("RectangleRec", ctypes.c_int32, ("x", "y", "width", "height")),
    "RectangleF": _record("RectangleFRec", ctypes.c_double, ("x", "y", "width", "height")),
    "Color": type("ColorRec", (ctypes.Structure,), {"_fields_": [
        ("a", ctypes.c_uint8), ("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8),
        ("state", ctypes.c_int32)]}),
}

_get_pointer = ctypes.pythonapi.PyCapsule_GetPointer
_get_pointer.restype = ctypes.c_void_p
_get_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

_TO_CLR = ctypes.PYFUNCTYPE(ctypes.c_int, ctypes.py_object, ctypes.c_void_p)
_TO_PY = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)


class Converters(object):
    """The two capsule records of a value type: copy (v1), address (v0) and
    the shared result converter."""

    def __init__(self, type_name):
        self.record = RECORDS[type_name]
        self.items = {}
        for kind in ("_C_APITV1_", "_C_APIT_"):
            capsule = getattr(values, kind + type_name)
            address = _get_pointer(capsule, ("velmora.mirotal." + kind + type_name).encode())
            self.items[kind] = (ctypes.c_void_p * 2).from_address(address)
        self._copy = _TO_CLR(self.items["_C_APITV1_"][0])
        self._address = _TO_CLR(self.items["_C_APIT_"][0])
        self._to_py = _TO_PY(self.items["_C_APITV1_"][1])

    def copy(self, obj, into=None):
        """The record copied out of obj (into `into` when given)."""
        rec = into if into is not None else self.record()
        self._copy(obj, ctypes.addressof(rec))
        return rec

    def address(self, obj):
        """The record inside obj, seen in place."""
        pointer = ctypes.c_void_p()
        self._address(obj, ctypes.addressof(pointer))
        return self.record.from_address(pointer.value)

    def to_py(self, rec):
        return self._to_py(ctypes.addressof(rec))


class ValueTestCase(unittest.TestCase):
    """Checks that the suite leaves the stand-in's live-handle count as it
    found it."""

    @classmethod
    def setUpClass(cls):
        cls.standin = support.standin()
        cls.handles_before = cls.standin.live_handles()

    @classmethod
    def tearDownClass(cls):
        leaked = cls.standin.live_handles() - cls.handles_before
        if leaked:
            raise AssertionError("%d .NET handles leaked" % leaked)

    def assertRaisesText(self, exception, text, function, *args, **kwargs):
        with self.assertRaises(exception) as caught:
            function(*args, **kwargs)
        self.assertEqual(str(caught.exception), text)
        return caught.exception

    def assertNoFormMatched(self, count, function, *args, **kwargs):
        """An overload group refused every form: TypeError whose only
        argument is the list of the forms' texts. Returns the list."""
        with self.assertRaises(TypeError) as caught:
            function(*args, **kwargs)
        texts = caught.exception.args[0]
        self.assertEqual(len(caught.exception.args), 1)
        self.assertIsInstance(texts, list)
        self.assertEqual(len(texts), count)
        return texts

    def shim_calls(self, type_name, action):
        """The shim methods of the type called while running action()."""
        self.standin.journal_clear()
        action()
        return [c[2] for c in self.standin.calls(SHIMS[type_name])]


def missing_method_message(type_name, method):
    return ("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - "
            "Method '%s' not found (error=-2146233069)" % (SHIMS[type_name], ASSEMBLY, method))
