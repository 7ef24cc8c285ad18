"""The interop suites' access to the runtime wrapper types of the probe
module's `_tessfold._interop` and to the stand-in's interop control
functions (velmora_standin_interop.h), which call into Python and so are
reached through ctypes.PyDLL (the GIL stays held)."""
import ctypes
import gc
import struct
import sys

import velmora.kelvane  # noqa: F401  (starts the runtime first)
import _velmora_probe as probe
import _velmora_probe_peer as peer

from velmora_support import control_library, standin

NS = probe._tessfold._interop
PEER_NS = peer._tessfold._interop

# Interfaces of stand-in interop objects.
ENUMERABLE, COLLECTION, LIST, DISPOSABLE, ENUMERATOR = 0x01, 0x02, 0x04, 0x08, 0x10
COLLECTION_BASE, READ_ONLY_COLLECTION_BASE = 0x20, 0x40
AS_LIST = ENUMERABLE | COLLECTION | LIST
AS_COLLECTION = ENUMERABLE | COLLECTION

# Static-table sub-tables.
READ, WRITE, BUFFER = 0, 1, 2
OBJ_API, ITER, UCOL, OLIST, OSEQ = 3, 4, 5, 6, 7

# System.Object variant kinds.
KIND_NONE, KIND_CLASS, KIND_STRUCT, KIND_STR, KIND_BOOL, KIND_INT, KIND_FLOAT = 0, 1, 2, 3, 5, 6, 7


class VariantArg(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int32), ("value", ctypes.c_void_p)]


_Py_IncRef = ctypes.pythonapi.Py_IncRef
_Py_IncRef.argtypes = [ctypes.py_object]
_Py_DecRef = ctypes.pythonapi.Py_DecRef
_Py_DecRef.argtypes = [ctypes.c_void_p]


def new_ref(obj):
    """A new reference to obj as an address, for entries that take one over."""
    _Py_IncRef(obj)
    return id(obj)


def take(address):
    """The object behind a new reference an entry returned (or None for
    null), taking that reference over."""
    if not address:
        return None
    obj = ctypes.cast(ctypes.c_void_p(address), ctypes.py_object).value
    _Py_DecRef(address)
    return obj


def borrowed(address):
    """The object behind a borrowed address."""
    return ctypes.cast(ctypes.c_void_p(address), ctypes.py_object).value


class Obj(object):
    """A Python object passed by address where a plain int would pass as a
    number (Interop.call)."""

    def __init__(self, obj):
        self.obj = obj


class Interop(object):
    def __init__(self, assembly=probe.ASSEMBLY):
        self.assembly = assembly.encode()
        lib = control_library(ctypes.PyDLL)
        self._new_list = lib.velmora_standin_interop_new_list
        self._new_list.restype = ctypes.c_void_p
        self._new_list.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.py_object]
        self._new_object = lib.velmora_standin_interop_new_object
        self._new_object.restype = ctypes.c_void_p
        self._new_object.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self._items = lib.velmora_standin_interop_items
        self._items.restype = ctypes.py_object
        self._items.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        self._count = lib.velmora_standin_interop_count
        self._count.restype = ctypes.c_int
        self._count.argtypes = [ctypes.c_void_p]
        self._disposed = lib.velmora_standin_interop_disposed
        self._disposed.restype = ctypes.c_int
        self._disposed.argtypes = [ctypes.c_void_p]
        self._call = lib.velmora_standin_interop_call
        self._call.restype = ctypes.c_longlong
        self._call.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_int,
                               ctypes.POINTER(ctypes.c_longlong), ctypes.c_int]
        self._last_error = lib.velmora_standin_interop_last_error
        self._last_error.restype = ctypes.c_char_p
        self._last_error.argtypes = []

    # -- objects

    def new_list(self, items, interfaces=AS_LIST, type_name="System.Collections.ArrayList"):
        """A handle to a new .NET collection holding the items."""
        return self._new_list(self.assembly, type_name.encode(), interfaces, list(items))

    def wrap(self, items, wrapper=None, interfaces=AS_LIST, namespace=NS):
        """A wrapper (default _IListWrapper) over a new .NET collection."""
        wrapper = wrapper or namespace._IListWrapper
        module = peer if namespace is PEER_NS else probe
        return module.interop_wrap(self.new_list(items, interfaces), wrapper)

    def new_object(self, interfaces, type_name="Velmora.Testing.Resource"):
        return self._new_object(type_name.encode(), interfaces)

    def items(self, wrapper):
        """The .NET collection's items, read by the stand-in itself."""
        return self._items(self.assembly, probe.handle_of(wrapper))

    def disposed(self, handle):
        return self._disposed(handle)

    def count(self, handle):
        """The number of items of the .NET collection behind a handle; -1 for
        a handle that is not live."""
        return self._count(handle)

    # -- direct calls of the static table

    def call(self, group, entry, *args):
        """(result, error text or None): entry `entry` of sub-table `group`
        called as .NET calls it. Arguments: ints as they are, ctypes objects
        by address, floats as doubles, anything else (and Obj(x)) by object
        address, borrowed."""
        values = []
        for arg in args:
            if isinstance(arg, Obj):
                values.append(id(arg.obj))
            elif isinstance(arg, bool) or arg is None:
                values.append(int(bool(arg)) if arg is not None else 0)
            elif isinstance(arg, int):
                values.append(arg)
            elif isinstance(arg, float):
                values.append(struct.unpack("<q", struct.pack("<d", arg))[0])  # a double goes as its bits
            elif isinstance(arg, (ctypes.Structure, ctypes._SimpleCData, ctypes.Array)):
                values.append(ctypes.addressof(arg))
            else:
                values.append(id(arg))
        array = (ctypes.c_longlong * max(len(values), 1))(*values)
        result = self._call(self.assembly, group, entry, array, len(values))
        error = self._last_error()
        return result, (error.decode("utf-8", "replace") if error is not None else None)


def live_handles():
    gc.collect()
    return standin().live_handles()


class HandleLeakChecks(object):
    """A test class's check that it leaves no more .NET handles alive than it
    found: what a subclass's setUpClass keeps for the class it makes before
    calling this one's."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.start_handles = live_handles()

    @classmethod
    def tearDownClass(cls):
        assert live_handles() == cls.start_handles, "a handle leaked"
        super().tearDownClass()


def refcount(obj):
    return sys.getrefcount(obj) - 1


# ---------------------------------------------------------------- list-protocol case tables
#
# The list wrappers are checked against a Python list holding the same items:
# each case is (label, operation, the wrapper's answer where it differs), an
# answer being a function of the items giving (outcome, items afterwards).

SAMPLE = [3, "b", 1.5, None, True, 3, 2 ** 40]  # no item equal to another of a different .NET type
NUMBERS = [5, 1, 4, 1, 3]


def outcome(operation, target):
    try:
        result = operation(target)
    except Exception as error:  # noqa: BLE001 -- the outcome is compared
        return "error", type(error), str(error)
    if result is target:
        return "ok", "the object itself"
    return "ok", result


def answer(error, message):
    """The wrapper raises this, and its contents stay unchanged."""
    return lambda items: (("error", error, message), list(items))


def concatenated(tail):
    """The wrapper concatenates any iterable, where a list takes lists only."""
    return lambda items: (("ok", list(items) + list(tail)), list(items))


def sized_assign(key, value):
    """Slice assignment never resizes the .NET collection: the value must
    have as many items as the slice."""
    def expected(items):
        target = list(items)
        size = len(target[key])
        if size != len(value):
            message = "attempt to assign sequence of size %d to extended slice of size %d" % (len(value), size)
            return ("error", ValueError, message), list(items)
        target[key] = value
        return ("ok", None), target
    return expected


# The reading operations every collection wrapper shares.
COLLECTION_READS = [
    ("len", len, None),
    ("list", list, None),
    ("iter", lambda s: [x for x in s], None),
    ("length property", lambda s: s.length if not isinstance(s, list) else len(s), None),
    ("contains", lambda s: [x in s for x in (3, "b", None, 2 ** 40, 7, "c")], None),
    ("contains method", lambda s: s.contains("b") if not isinstance(s, list) else "b" in s, None),
    ("count", lambda s: [s.count(x) for x in (3, "b", 7, None)], None),
    ("copy", lambda s: s.copy(), None),
    ("repeat 2", lambda s: s * 2, None),
    ("repeat 0", lambda s: s * 0, None),
    ("repeat -3", lambda s: s * -3, None),
    ("repeat right", lambda s: 2 * s, None),
    ("concat list", lambda s: s + [9, "z"], None),
    ("concat tuple", lambda s: s + (1, 2), concatenated((1, 2))),
    ("concat range", lambda s: s + range(2), concatenated(range(2))),
    ("concat generator", lambda s: s + list(x for x in "ab"), None),
    ("concat int", lambda s: s + 5, answer(ValueError, "argument must be iterable or sequence")),
    ("contains unconvertible", lambda s: {} in s, answer(TypeError, "unknown variant type")),
]
