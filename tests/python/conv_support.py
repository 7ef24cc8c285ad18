"""Support of the conversion suites: the conversion probe module, what the
stand-in's echo shim received, the probe's static callback table through
ctypes, and a test case base class that checks no handle leaks."""
import ctypes
import gc
import unittest

import velmora.kelvane  # noqa: F401  (starts the runtime first, as every module does)
import _velmora_convprobe as probe

from velmora_support import standin

ASSEMBLY = probe.ASSEMBLY.encode()
TICKS_PER_SECOND = 10 ** 7
TICKS_PER_HOUR = 3600 * TICKS_PER_SECOND
TICKS_PER_DAY = 24 * TICKS_PER_HOUR


def _control():
    lib = standin().lib
    lib.velmora_standin_conv_last.restype = ctypes.c_char_p
    lib.velmora_standin_conv_last.argtypes = []
    lib.velmora_standin_conv_call_count.restype = ctypes.c_int
    lib.velmora_standin_conv_reset.restype = None
    lib.velmora_standin_conv_set_local_offset.restype = None
    lib.velmora_standin_conv_set_local_offset.argtypes = [ctypes.c_longlong]
    lib.velmora_standin_type_key.restype = ctypes.c_longlong
    lib.velmora_standin_type_key.argtypes = [ctypes.c_char_p]
    lib.velmora_standin_new_object.restype = ctypes.c_void_p
    lib.velmora_standin_new_object.argtypes = [ctypes.c_char_p]
    lib.velmora_standin_live_handles.restype = ctypes.c_longlong
    return lib


control = _control()


def received():
    """What the last echo call received: its fields after the method name."""
    return control.velmora_standin_conv_last().decode("utf-8", "replace").split("|")[1:]


def received_text():
    return control.velmora_standin_conv_last().decode("utf-8", "replace")


def live_handles():
    gc.collect()
    return control.velmora_standin_live_handles()


def new_object(type_name):
    """(handle, type key) of a new plain .NET object of that type."""
    name = type_name.encode()
    return control.velmora_standin_new_object(name), control.velmora_standin_type_key(name)


def static_entry(group, index, restype, *argtypes):
    """Entry `index` of sub-table `group` of the probe's static callback table,
    callable with the GIL held (a pending error is raised after the call)."""
    table = standin().callback(ASSEMBLY, b"SetPyStaticCallbacks")
    if not table:
        raise AssertionError("no static callback table was handed over")
    groups = ctypes.cast(table, ctypes.POINTER(ctypes.c_void_p))
    entries = ctypes.cast(groups[group], ctypes.POINTER(ctypes.c_void_p))
    address = entries[index]
    if not address:
        raise AssertionError("static callback %d.%d is null" % (group, index))
    return ctypes.PYFUNCTYPE(restype, *argtypes)(address)


class DecimalRecord(ctypes.Structure):
    _fields_ = [("lo", ctypes.c_uint32), ("mid", ctypes.c_uint32),
                ("hi", ctypes.c_uint32), ("flags", ctypes.c_uint32)]


class DateTimePair(ctypes.Structure):
    _fields_ = [("value", ctypes.c_int64), ("offset", ctypes.c_int64)]


def decimal_words(mantissa, scale=0, negative=False):
    """The four words of a Decimal record, as the stand-in records them."""
    flags = (scale << 16) | (0x80000000 if negative else 0)
    return [str(mantissa & 0xFFFFFFFF), str((mantissa >> 32) & 0xFFFFFFFF),
            str(mantissa >> 64), str(flags)]


class ConvTestCase(unittest.TestCase):
    """Checks that the stand-in's live-handle count is back at the end."""

    @classmethod
    def setUpClass(cls):
        cls._handles_at_start = live_handles()

    @classmethod
    def tearDownClass(cls):
        leaked = live_handles() - cls._handles_at_start
        if leaked:
            raise AssertionError("%d .NET handle(s) leaked" % leaked)

    def setUp(self):
        control.velmora_standin_conv_reset()

    def assertFails(self, exception, message, function, *args):
        """function(*args) raises exactly `exception` with exactly `message`."""
        with self.assertRaises(exception) as caught:
            function(*args)
        self.assertIs(type(caught.exception), exception)
        if message is not None:
            self.assertEqual(str(caught.exception), message)
