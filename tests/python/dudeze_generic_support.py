"""The presentation generic suites' access to velmora.dudeze._tessfold._generic
and to the stand-in's generic control functions (velmora_standin_generic.h,
reached through ctypes.PyDLL: the GIL stays held and an error they leave
pending is raised here).

No presentation member returns a generic collection yet, so the suites make
the wrappers themselves: a type's own creation slot makes the object
(T.__new__(T), which runs its validity check) and the handle of a .NET
object the stand-in made is written into it, as the runtime's result
conversion does; deallocation frees it.
"""
import ctypes

import velmora.kelvane  # noqa: F401  (starts the runtime first)
import velmora.dudeze as D

from dudeze_generic_tables import ASSEMBLY
from velmora_support import control_library, standin

G = D._tessfold._generic
INTEROP = D._tessfold._interop

# PyClrObject: the object header, then the handle.
_HANDLE_OFFSET = ctypes.sizeof(ctypes.c_ssize_t) + ctypes.sizeof(ctypes.c_void_p)


def _bind():
    lib = control_library(ctypes.PyDLL)

    def bind(name, restype, argtypes):
        fn = getattr(lib, "velmora_standin_generic_" + name)
        fn.restype, fn.argtypes = restype, argtypes
        return fn

    return {
        "new_array": bind("new_array_in", ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]),
        "new_list": bind("new_list_in", ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]),
        "describe": bind("describe", ctypes.c_char_p, [ctypes.c_void_p]),
        "new_handle": bind("new_handle", ctypes.c_void_p, [ctypes.c_void_p]),
        "put_object": bind("put_object", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p]),
        "read_item": bind("read_item", ctypes.c_int,
                          [ctypes.c_char_p, ctypes.c_int, ctypes.py_object, ctypes.c_int, ctypes.c_int]),
        "last_item": bind("last_item", ctypes.c_char_p, []),
        "last_error": bind("last_error", ctypes.c_char_p, []),
        "release_kept": bind("release_kept", ctypes.c_int, []),
    }


_CONTROLS = _bind()


def wrap(type_, handle):
    """A wrapper of `type_` (made by its creation slot) owning `handle`."""
    assert handle, "no .NET object"
    obj = type_.__new__(type_)
    ctypes.c_void_p.from_address(id(obj) + _HANDLE_OFFSET).value = handle
    return obj


def handle_of(obj):
    return ctypes.c_void_p.from_address(id(obj) + _HANDLE_OFFSET).value


def same_object(wrapper):
    """Another wrapper (another handle) of the .NET object behind `wrapper`."""
    return same_object_as(type(wrapper), wrapper)


def same_object_as(type_, wrapper):
    """A wrapper of `type_` (an interface the object implements) of the .NET
    object behind `wrapper`, with a handle of its own."""
    return wrap(type_, _CONTROLS["new_handle"](handle_of(wrapper)))


def generic_type(prefix, tag):
    return getattr(G, prefix + tag)


def new_array(tag, length):
    """A new .NET T[] of `length` default elements in its _ArrayWrapper_<tag>."""
    return wrap(generic_type("_ArrayWrapper_", tag), _CONTROLS["new_array"](ASSEMBLY.encode(), tag.encode(), length))


def new_list(tag, length, prefix="_IListWrapper_"):
    """A new .NET List<T> of `length` null elements in the type `prefix`<tag>."""
    return wrap(generic_type(prefix, tag), _CONTROLS["new_list"](ASSEMBLY.encode(), tag.encode(), length))


def put_object(wrapper, index, element):
    """Stores the .NET object of `element` (a wrapper, or None) at `index` of
    the array or list behind `wrapper`, whatever its type (as .NET code of
    the library might)."""
    assert _CONTROLS["put_object"](handle_of(wrapper), index, handle_of(element) if element is not None else None)


def describe(wrapper):
    """The elements .NET holds behind a wrapper of an array or list, ';'-separated."""
    return _CONTROLS["describe"](handle_of(wrapper)).decode("utf-8")


def read_item(position, source, index):
    """One element reader call as .NET makes it: (code, element read, error text)."""
    code = _CONTROLS["read_item"](ASSEMBLY.encode(), position, source, index, 0)
    return code, _CONTROLS["last_item"]().decode("utf-8"), _CONTROLS["last_error"]().decode("utf-8")


def dotnet(type_name):
    """The module's wrapper (the registered type of the .NET type) of a new
    .NET object of that type."""
    s = standin()
    table = s.callback(ASSEMBLY.encode(), b"SetPyStaticCallbacks")
    groups = ctypes.cast(table, ctypes.POINTER(ctypes.c_void_p))
    write_group = ctypes.cast(groups[1], ctypes.POINTER(ctypes.c_void_p))
    write = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p, ctypes.c_int64)(write_group[0])
    name = type_name.encode()
    return write(s.new_object(name), s.type_key(name))
