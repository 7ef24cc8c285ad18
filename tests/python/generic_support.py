"""The generic-collections suites' access to the drawing module's
`_tessfold._generic` and to the stand-in's generic control functions
(velmora_standin_generic.h), which call into Python and so are reached
through ctypes.PyDLL (the GIL stays held, and an error they leave pending is
raised here).

The suites test velmora.mirotal itself (M, NS, ASSEMBLY, GENERIC). The array
converters are reached by no public member for most element types: their
cases run on the test module _velmora_generic, which starts its own copy of
the drawing types (linked from the module's library) under an interop
assembly of its own and exposes the converters (COPY, COPY_GENERIC; values
passed to them are made from COPY's types). The test module's runtime
functions wrap_object and handle_of serve both.
"""
import ctypes

import velmora.kelvane  # noqa: F401  (starts the runtime first)
import velmora.mirotal as M
import _velmora_generic as probe

from velmora_support import control_library, standin

NS = M._tessfold._generic
ASSEMBLY = "WrpInterop.Velmora.Mirotal"
COPY = probe.mirotal
COPY_ASSEMBLY = probe.ASSEMBLY


# The generic callback table: list readers first, then sequence readers.
READER_TAGS = ["8A028265", "C678D6A4", "ADFCB9C9", "8D7E2A03", "91E140D8", "DC6A195F", "2A1D6ECF", "64F1E5C1",
               "AC7C9D35", "7758351C", "D94E3781", "37056592", "A2718E40", "A4A29720", "E7C32114", "FCB07591",
               "F25B175D", "CBE911FC"]
# The namespace's types, in the order the init adds them.
TYPE_TAGS = ["3D48B6B2", "FCB07591", "ADFCB9C9", "2A1D6ECF", "A4A29720", "91E140D8", "0B12C88A", "8A028265",
             "59F49626", "8606C0B8", "37056592", "90ED2467", "B0C6ACAA"]

KIND_HANDLE, KIND_LIST, KIND_SEQUENCE = 0, 2, 3


def array_type(tag, module=M):
    return getattr(module._tessfold._generic, "_ArrayWrapper_" + tag)


def iter_type(tag, module=M):
    return getattr(module._tessfold._generic, "_IterWrapper_" + tag)


def list_reader(tag):
    return READER_TAGS.index(tag)


def sequence_reader(tag):
    return READER_TAGS.index(tag) + len(READER_TAGS)


class Generic(object):
    """Typed arrays of `module` and the element readers of its assembly."""

    def __init__(self, module=M, assembly=ASSEMBLY):
        self.module, self.assembly = module, assembly
        lib = control_library(ctypes.PyDLL)

        def bind(name, restype, argtypes):
            fn = getattr(lib, "velmora_standin_generic_" + name)
            fn.restype, fn.argtypes = restype, argtypes
            return fn

        self._new_array = bind("new_array", ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_int])
        self._read_array = bind("read_array", ctypes.c_char_p,
                                [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_void_p])
        self._new_handle = bind("new_handle", ctypes.c_void_p, [ctypes.c_void_p])
        self._describe = bind("describe", ctypes.c_char_p, [ctypes.c_void_p])
        self._read_item = bind("read_item", ctypes.c_int,
                               [ctypes.c_char_p, ctypes.c_int, ctypes.py_object, ctypes.c_int, ctypes.c_int])
        self._last_item = bind("last_item", ctypes.c_char_p, [])
        self._last_error = bind("last_error", ctypes.c_char_p, [])
        self.release_kept = bind("release_kept", ctypes.c_int, [])

    def new_array(self, tag, length):
        """A new .NET T[] of `length` default elements in its typed wrapper."""
        handle = self._new_array(tag.encode(), length)
        assert handle, "no typed array for " + tag
        return probe.wrap_object(array_type(tag, self.module), handle)

    def same_array(self, array):
        """Another wrapper of the same .NET array."""
        return probe.wrap_object(type(array), self._new_handle(probe.handle_of(array)))

    def describe(self, array):
        """What .NET holds in the array behind a wrapper."""
        return self._describe(probe.handle_of(array)).decode("utf-8")

    def passed(self, tag, obj):
        """What a .NET method taking T[] reads from obj, converted by the array
        converter as a generated member converts its argument (the test
        module's converter: for COPY_GENERIC only)."""
        assert self.module is COPY, "the converters are the test module's"
        kind, value = probe.array_arg(tag, obj)
        return self.read_raw(tag, kind, value if kind == KIND_HANDLE else obj)

    def read_raw(self, tag, kind, obj):
        """What .NET reads from the record {kind, obj} (no converter: a Python
        object as it is, or a handle for kind 0)."""
        value = obj if kind == KIND_HANDLE else id(obj)
        return self._read_array(self.assembly.encode(), tag.encode(), kind, value).decode("utf-8")

    def read_item(self, position, source, index, keep=False):
        """One element reader call: (code, element text, error text)."""
        code = self._read_item(self.assembly.encode(), position, source, index, 1 if keep else 0)
        return code, self._last_item().decode("utf-8"), self._last_error().decode("utf-8")


def new_object(type_, dotnet_name):
    """A wrapper of `type_` owning a fresh .NET object of that .NET type."""
    return probe.wrap_object(type_, standin().new_object(dotnet_name.encode()))


COPY_GENERIC = Generic(COPY, COPY_ASSEMBLY)
