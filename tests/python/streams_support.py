"""The array, array-list and stream suites' access to the probe module's
wrappers and to the stand-in's control functions (velmora_standin_streams.h),
reached through ctypes.PyDLL since they call into Python."""
import ctypes

from interop_support import NS, Interop, probe
from velmora_support import control_library, standin

ARRAY_SHIM = "Velmora.Tessfold.Interop.SiApiArray"
ARRAY_LIST_SHIM = "Velmora.Tessfold.Interop.SiApiArrayList"
STREAM_SHIM = "Velmora.Tessfold.Interop.SiApiStream"

READABLE, WRITABLE, SEEKABLE = 0x1, 0x2, 0x4
MEMORY = READABLE | WRITABLE | SEEKABLE

# Raw I/O entries of the static table, in order.
RAWIO = ("write", "write_byte", "read", "readbyte", "seek", "flush", "close",
         "readable", "writable", "seekable", "tell", "length")


def _bind(lib, name, restype, argtypes):
    fn = getattr(lib, "velmora_standin_streams_" + name)
    fn.restype, fn.argtypes = restype, argtypes
    return fn


class Streams(object):
    """Factories and probes of .NET arrays, array lists and streams."""

    def __init__(self, assembly=probe.ASSEMBLY):
        self.assembly = assembly.encode()
        self.interop = Interop(assembly)
        lib = control_library(ctypes.PyDLL)
        c, p, i, ll, s = ctypes.c_char_p, ctypes.c_void_p, ctypes.c_int, ctypes.c_longlong, ctypes.py_object
        self._new_array = _bind(lib, "new_array", p, [c, c, s])
        self._new_array_list = _bind(lib, "new_array_list", p, [c, s])
        self._new_memory_stream = _bind(lib, "new_memory_stream", p, [c, ll, i])
        self._contents = _bind(lib, "contents", ll, [p, p, ll])
        self._position = _bind(lib, "position", ll, [p])
        self._closed = _bind(lib, "closed", i, [p])
        self._from_argument = _bind(lib, "from_argument", p, [c, i, p])
        self._copy = _bind(lib, "copy", ll, [c, p, p, i])
        self._read_byte = _bind(lib, "read_byte", i, [c, p])
        self._write_byte = _bind(lib, "write_byte", i, [c, p, i])
        self._rawio = _bind(lib, "rawio", None, [c, i, s, p, ll, i, ctypes.POINTER(ll)])

    # -- arrays and array lists

    def array(self, items, element="System.Object"):
        """An _ArrayWrapper over a new "<element>[]" holding the items."""
        return probe.streams_wrap("array", self._new_array(self.assembly, element.encode(), list(items)))

    def array_list(self, items):
        """An _ArrListWrapper over a new ArrayList holding the items."""
        return probe.streams_wrap("arrlist", self._new_array_list(self.assembly, list(items)))

    def items(self, wrapper):
        """The items as .NET holds them, read by the stand-in itself."""
        return self.interop.items(wrapper)

    # -- streams

    def memory_stream_handle(self, data=b"", flags=MEMORY):
        return self._new_memory_stream(bytes(data), len(data), flags)

    def memory_stream(self, data=b"", flags=MEMORY):
        """A _StreamWrapper over a new MemoryStream holding the bytes."""
        return probe.streams_wrap("stream", self.memory_stream_handle(data, flags))

    def contents(self, stream):
        """The bytes a memory stream (a wrapper or a handle) holds."""
        handle = stream if isinstance(stream, int) else probe.handle_of(stream)
        size = self._contents(handle, None, 0)
        if size < 0:
            raise ValueError("not a memory stream")
        buffer = ctypes.create_string_buffer(size)
        self._contents(handle, buffer, size)
        return buffer.raw[:size]

    def position(self, stream):
        return self._position(probe.handle_of(stream))

    def closed(self, handle):
        return self._closed(handle)

    def from_argument(self, kind, value):
        """The handle of the .NET stream a method receives for a Stream
        argument {kind, value} (value: a handle, or a Python file object)."""
        pointer = id(value) if kind == 2 else value
        return self._from_argument(self.assembly, kind, pointer)

    def file_stream(self, file):
        """A _StreamWrapper over a .NET stream over the Python file object."""
        return probe.streams_wrap("stream", self.from_argument(2, file))

    def copy(self, source, target, buffer_size=4096):
        """Stream.CopyTo between two handles; the number of bytes copied."""
        return self._copy(self.assembly, source, target, buffer_size)

    def read_byte(self, handle):
        return self._read_byte(self.assembly, handle)

    def write_byte(self, handle, value):
        return self._write_byte(self.assembly, handle, value)

    def rawio(self, name, file, data=None, a=0, b=0):
        """(result, exception or None): raw I/O entry `name` called on the
        file as .NET calls it; the exception is the Python error it left."""
        result = ctypes.c_longlong(-99)
        if isinstance(data, ctypes.Array):
            data = ctypes.addressof(data)
        try:
            self._rawio(self.assembly, RAWIO.index(name), file, data, a, b, ctypes.byref(result))
        except Exception as error:  # noqa: BLE001 -- the error is the outcome
            return result.value, error
        return result.value, None


def stream_calls(method=None):
    """Calls of the stream shim in the journal: [method, args...]."""
    return [entry[2:] for entry in standin().calls(STREAM_SHIM, method)]


__all__ = ["ARRAY_LIST_SHIM", "ARRAY_SHIM", "MEMORY", "NS", "READABLE", "SEEKABLE", "STREAM_SHIM", "Streams",
           "WRITABLE", "probe", "stream_calls"]
