"""What the frame suites share: the bytes a .NET object's property holds, read
and written through the stand-in's controls, and the journal's calls of the
module's shim classes."""
import ctypes

import velmora_support
from dudeze_generic_support import handle_of

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
standin = velmora_support.standin()


def _controls():
    lib = velmora_support.control_library(ctypes.PyDLL)
    read = lib.velmora_standin_gen_property_bytes
    read.restype = ctypes.c_longlong
    read.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p, ctypes.c_longlong]
    write = lib.velmora_standin_gen_set_property_bytes
    write.restype = ctypes.c_int
    write.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_longlong]
    return read, write


_READ, _WRITE = _controls()


def property_bytes(wrapper, name):
    """The bytes the property holds (None: it holds no bytes)."""
    size = _READ(handle_of(wrapper), name.encode(), None, 0)
    if size < 0:
        return None
    buffer = ctypes.create_string_buffer(max(size, 1))
    _READ(handle_of(wrapper), name.encode(), buffer, size)
    return buffer.raw[:size]


def set_property_bytes(wrapper, name, data):
    assert _WRITE(handle_of(wrapper), name.encode(), data, len(data)) == 0


def shim_calls():
    return [(c[1], c[2]) for c in standin.calls() if c[0] == ASSEMBLY]


def f32(value):
    """A number as .NET keeps it in a 32-bit float."""
    import struct
    return struct.unpack("f", struct.pack("f", value))[0]
