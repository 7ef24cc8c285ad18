"""Shapes on slides as .NET code of the library would put them there: the
stand-in's control functions append a new .NET shape to a slide's or a
group's shape list and read the list's items back, and the module's object
writer wraps them as results are wrapped."""
import ctypes

import velmora_support
from dudeze_generic_support import handle_of
from velmora import dudeze

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
AUTO_SHAPE = "Velmora.Dudeze.AutoShape"
standin = velmora_support.standin()


def _controls():
    lib = velmora_support.control_library(ctypes.PyDLL)
    signatures = {"add_item": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_void_p]),
                  "item": (ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_int]),
                  "property_object": (ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_char_p]),
                  "set_property_object": (ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p])}
    controls = {}
    for name, (restype, argtypes) in signatures.items():
        fn = getattr(lib, "velmora_standin_gen_" + name)
        fn.restype, fn.argtypes = restype, argtypes
        controls[name] = fn
    table = standin.callback(ASSEMBLY.encode(), b"SetPyStaticCallbacks")
    write_group = ctypes.cast(ctypes.cast(table, ctypes.POINTER(ctypes.c_void_p))[1], ctypes.POINTER(ctypes.c_void_p))
    controls["write"] = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p, ctypes.c_int64)(write_group[0])
    return controls


_C = _controls()


def wrapped(handle):
    """The module's wrapper (the registered type of its .NET type) of a handle it then owns."""
    return _C["write"](handle, standin.type_key(standin.handle_type_name(handle)))


def dotnet(type_name):
    """A new .NET object of the stand-in's object model, wrapped."""
    return wrapped(standin.gen_new_object(type_name.encode()))


def add_shape(shape_list, type_name=AUTO_SHAPE, frame=(10, 20, 100, 50), alt_text=None):
    """A new shape appended to the list (a wrapper of a slide's `shapes`), with its frame."""
    shape = dotnet(type_name)
    assert _C["add_item"](handle_of(shape_list), handle_of(shape)) == 0
    shape.x, shape.y, shape.width, shape.height = frame
    if alt_text is not None:
        shape.alternative_text = alt_text
    return shape


def items(shape_list):
    """The shapes of a list, each wrapped."""
    out = []
    while True:
        handle = _C["item"](handle_of(shape_list), len(out))
        if not handle:
            return out
        out.append(wrapped(handle))


def held(owner, name, type_name):
    """A new .NET object of that type, made the value of the owner's property."""
    return wrapped(_C["set_property_object"](handle_of(owner), name.encode(), type_name.encode()))


def box(shape):
    return (shape.x, shape.y, shape.width, shape.height)


class OneRectangleCase(velmora_support.LiveHandlesTestCase):
    """A new deck whose first slide holds only a rectangle at `BOX` (x, y,
    width, height), for the suites that read its pixels."""
    BOX = (0, 0, 10, 10)

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()
        self.shape = self.slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, *self.BOX)

    def tearDown(self):
        del self.deck, self.slide, self.shape
        super().tearDown()
