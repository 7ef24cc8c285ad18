"""Shape frames and shape styles, group shapes, connectors and graphical
objects with their interfaces: the types' shapes and bindings, the hosts their
rows call, frames built and compared, style indexes and colours, a group's
shapes, a connector's ends, sites, type and rerouting, the locks of each kind,
and all of it kept through save and load.

No member lists a slide's shapes yet: as the shape suite does, the suite puts
groups, connectors and graphical objects on a slide through the stand-in's
control functions, and makes styles as .NET objects of the stand-in."""
import io
import json
import re
import unittest

import velmora_support
from dudeze_generic_support import handle_of, same_object_as
from dudeze_shape_frames_tables import (ASSEMBLY, BINDING_COUNTS, BINDINGS, FOREIGN_ROWS, GETTERS,
                                        GRAPHICAL_OBJECT_CLASSES, MEMBERS, TYPES)
from dudeze_shape_tables import GETTERS as SHAPE_GETTERS
from dudeze_shape_support import add_shape, box, dotnet, items
from test_dudeze_import_failures import CHILD_MADE
from test_dudeze_shape import Deck, inner_list, shim_calls
from velmora import dudeze
from velmora import mirotal

standin = velmora_support.standin()
SHIM_OF = {name: shim for name, (_, _, _, shim) in TYPES.items()}
GROUP, CONNECTOR, GRAPHICAL = "Velmora.Dudeze.GroupShape", "Velmora.Dudeze.Connector", \
    "Velmora.Dudeze.GraphicalObject"


def f32(value):
    """A number as .NET keeps it in a 32-bit float."""
    import struct
    return struct.unpack("f", struct.pack("f", value))[0]


def values(frame):
    return tuple(getattr(frame, p) for p in ("x", "y", "width", "height", "flip_h", "flip_v", "rotation"))


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, base, markers, _) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual(t.__base__.__name__, base)
                velmora_support.assert_wrapped_type(
                    self, t, "velmora.dudeze." + name, t.__base__,
                    None if markers is None else [getattr(dudeze, m) for m in markers],
                    refuses_construction=name != "ShapeFrame")

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                own = list(vars(getattr(dudeze, name)))
                self.assertEqual([m for m in own if m in set(methods)], methods)
                self.assertEqual([p for p in own if p in set(properties)], properties)

    def test_classes_inherit_the_rest(self):
        # a shadowing row is the class's own; the others come from its bases
        for name, own in (("GroupShape", ("line_format", "shape_lock")), ("Connector", ("shape_lock", "shape_type")),
                          ("GraphicalObject", ("shape_lock",))):
            with self.subTest(name):
                t = getattr(dudeze, name)
                for member in own:
                    self.assertIn(member, vars(t))
                for member in ("get_thumbnail", "x", "frame", "name", "slide", "hyperlink_click"):
                    self.assertIs(getattr(t, member), vars(dudeze.Shape)[member])

    def test_graphical_object_frames(self):
        for path in GRAPHICAL_OBJECT_CLASSES:
            with self.subTest(path):
                t = dudeze
                for part in path.split("."):
                    t = getattr(t, part)
                self.assertIs(t.__base__, dudeze.GraphicalObject)
                self.assertTrue(issubclass(t, dudeze.Shape))
                self.assertFalse(issubclass(t, dudeze.IGraphicalObject))


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order, and a
    missing one refuses its type and the types whose validity includes it."""

    def test_binding_order(self):
        code = ["from velmora import dudeze"]
        code += ["dudeze.%s.__new__(dudeze.%s)" % (name, name) for name in SHIM_OF]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(SHIM_OF.values()))
        for name, shim in SHIM_OF.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], BINDINGS[name])
                self.assertEqual(len(BINDINGS[name]), BINDING_COUNTS[name])

    _CHILD = CHILD_MADE + """
import json
from velmora import dudeze
print(json.dumps({name: made(getattr(dudeze, name)) for name in %r}))
"""

    def test_missing_methods(self):
        own, referenced = "own", "one or more refereced type is not initialized"
        ishape = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_IShape_E4915DEF"
        # missing method: what each type answers (unnamed: made).
        cases = [
            ((SHIM_OF["ShapeFrame"], "btp_IsAssignableTo"), {"ShapeFrame": own}),
            ((SHIM_OF["IShapeStyle"], "set_FontCollectionIndex"), {"IShapeStyle": own}),
            ((SHIM_OF["GroupShape"], "get_Shapes"), {"GroupShape": own}),
            ((SHIM_OF["IGroupShape"], "btp_IsAssignableTo"), {"IGroupShape": own}),
            ((SHIM_OF["IConnector"], "get_AsIGeometryShape"), {"IConnector": own, "Connector": referenced}),
            ((SHIM_OF["IGraphicalObject"], "get_AsIShape"),
             {"IGraphicalObject": own, "GraphicalObject": referenced}),
            ((ishape, "get_AsISlideComponent"),
             dict.fromkeys(("GroupShape", "IGroupShape", "Connector", "IConnector", "GraphicalObject",
                            "IGraphicalObject"), referenced)),
        ]
        names = list(SHIM_OF)
        for (shim, method), expected in cases:
            with self.subTest(method=method, shim=shim):
                text = "^" + re.escape("While initializing the host for the '%s (Assembly=%s)' type, an error "
                                       "occurred - Method '%s' not found" % (shim, ASSEMBLY, method))
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
                result = velmora_support.run_python(self._CHILD % (names,), env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                answers = json.loads(result.stdout.splitlines()[-1])
                for name in names:
                    answer, want = answers[name], expected.get(name)
                    if want is None:
                        self.assertIsNone(answer, name)
                    elif want == own:
                        self.assertRegex(answer[0], text)
                        self.assertIsNone(answer[1], name)
                    else:
                        self.assertEqual(answer[0], referenced, name)
                        self.assertRegex(answer[1], text)


class Shapes(Deck):
    """The deck's slide also holds a group, a connector and a graphical object."""

    def setUp(self):
        super().setUp()
        self.group = add_shape(self.list, GROUP, frame=(0, 300, 200, 100))
        self.connector = add_shape(self.list, CONNECTOR, frame=(0, 0, 10, 10))
        self.graphical = add_shape(self.list, GRAPHICAL)

    def tearDown(self):
        del self.group, self.connector, self.graphical
        super().tearDown()

    def views(self):
        """Each class's object and its interface's view of it."""
        out = {"GroupShape": self.group, "Connector": self.connector, "GraphicalObject": self.graphical}
        for name in list(out):
            out["I" + name] = same_object_as(getattr(dudeze, "I" + name), out[name])
        return out


class RowTest(Shapes):
    def test_rows_call_their_hosts(self):
        for name, view in self.views().items():
            for prop in MEMBERS[name][1]:
                with self.subTest(type=name, property=prop):
                    standin.journal_clear()
                    getattr(view, prop)
                    getter = GETTERS.get(prop) or SHAPE_GETTERS[prop]
                    self.assertEqual(shim_calls()[0], (FOREIGN_ROWS[name].get(prop, SHIM_OF[name]), getter))

    def test_results_are_typed_by_the_registry(self):
        views = self.views()
        self.assertIs(type(self.group), dudeze.GroupShape)
        self.assertIs(type(self.connector), dudeze.Connector)
        self.assertIs(type(self.graphical), dudeze.GraphicalObject)
        cases = [  # (view, property, type of the result)
            ("GroupShape", "shapes", dudeze.ShapeCollection),
            ("IGroupShape", "shapes", dudeze.ShapeCollection),
            ("GroupShape", "as_i_shape", dudeze.GroupShape),
            ("IGroupShape", "frame", dudeze.ShapeFrame),
            ("Connector", "as_i_geometry_shape", dudeze.Connector),
            ("IConnector", "as_i_slide_component", dudeze.Connector),
            ("GraphicalObject", "as_i_shape", dudeze.GraphicalObject),
            ("IGraphicalObject", "presentation", dudeze.Presentation),
            ("GroupShape", "shape_lock", dudeze.GroupShapeLock),
            ("IConnector", "connector_lock", dudeze.ConnectorLock),
            ("GraphicalObject", "graphical_object_lock", dudeze.GraphicalObjectLock),
        ]
        for name, prop, expected in cases:
            with self.subTest(type=name, property=prop):
                self.assertIs(type(getattr(views[name], prop)), expected)
        self.assertIs(type(self.group.line_format), type(self.a.line_format))

    def test_locks(self):
        cases = [  # (view, the two lock properties, the lock's Python type)
            (self.group, ("shape_lock", "group_shape_lock"), dudeze.GroupShapeLock),
            (self.connector, ("shape_lock", "connector_lock"), dudeze.ConnectorLock),
            (self.graphical, ("shape_lock", "graphical_object_lock"), dudeze.GraphicalObjectLock),
        ]
        for shape, props, lock_type in cases:
            for view in (shape, same_object_as(dudeze.IShape, shape)):
                with self.subTest(shape=type(shape).__name__, via=type(view).__name__):
                    first = getattr(shape, props[0])
                    self.assertEqual([getattr(shape, p) for p in props], [first, first])
                    # Shape's own row reads the same lock, as its base kind
                    self.assertEqual(view.shape_lock, first)
                    self.assertIsInstance(first, lock_type)


class FrameTest(Shapes):
    # (arguments, keywords, values read back: x, y, width, height, flip_h, flip_v, rotation)
    BUILT = [
        ((10, 20, 100, 50, 0, 0, 0), {}, (10.0, 20.0, 100.0, 50.0, 0, 0, 0.0)),
        ((0.1, -2.5, 1e3, 0, -128, 127, 370.5), {}, (f32(0.1), -2.5, 1000.0, 0.0, -128, 127, 370.5)),
        ((), dict(x=1, y=2, width=3, height=4, flip_h=1, flip_v=-1, rotation_angle=45),
         (1.0, 2.0, 3.0, 4.0, 1, -1, 45.0)),
        ((1, 2, 3), dict(height=4, flip_h=0, flip_v=0, rotation_angle=5), (1.0, 2.0, 3.0, 4.0, 0, 0, 5.0)),
    ]

    def test_construction(self):
        for args, kwargs, expected in self.BUILT:
            with self.subTest(args=args, kwargs=kwargs):
                frame = dudeze.ShapeFrame(*args, **kwargs)
                self.assertEqual(values(frame), expected)
                self.assertEqual([type(v) for v in values(frame)], [float] * 4 + [int] * 2 + [float])

    # (arguments, keywords, exception, text or None for the parser's own)
    REFUSED = [
        ((10, 20, 100, 50, 0, 0), {}, TypeError, None),
        ((10, 20, 100, 50, 0, 0, 0, 0), {}, TypeError, None),
        ((10, 20, 100, 50, 0, 0), {"rotation": 0}, TypeError, None),
        ((10, 20, 100, 50, 128, 0, 0), {}, OverflowError, "value too big to convert to 'SByte'"),
        ((10, 20, 100, 50, 0, -129, 0), {}, OverflowError, "value too small to convert to 'SByte'"),
        ((10, 20, 100, 50, True, 0, 0), {}, TypeError, "can't build 'SByte' from 'bool'"),
        ((10, 20, 100, 50, 0.5, 0, 0), {}, TypeError, "can't build 'SByte' from 'float'"),
        (("10", 20, 100, 50, 0, 0, 0), {}, TypeError, "can't build 'Single' from 'str'"),
        ((10, 20, 100, None, 0, 0, 0), {}, TypeError, "can't build 'Single' from 'NoneType'"),
    ]

    def test_construction_refused(self):
        for args, kwargs, error, text in self.REFUSED:
            with self.subTest(args=args, kwargs=kwargs):
                with self.assertRaises(error) as caught:
                    dudeze.ShapeFrame(*args, **kwargs)
                if text is not None:
                    self.assertEqual(str(caught.exception), text)

    def test_derived_values(self):
        frame = dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30)
        for view in (frame, same_object_as(dudeze.IShapeFrame, frame)):
            with self.subTest(type(view).__name__):
                self.assertEqual((view.center_x, view.center_y), (60.0, 45.0))
                rectangle = view.rectangle
                self.assertIs(type(rectangle), mirotal.RectangleF)
                self.assertEqual((rectangle.x, rectangle.y, rectangle.width, rectangle.height),
                                 (10.0, 20.0, 100.0, 50.0))
        odd = dudeze.ShapeFrame(0.1, 0, 0.3, 0, 0, 0, 0)
        self.assertEqual(odd.center_x, f32(f32(0.1) + f32(0.3) / 2))

    def test_read_only(self):
        frame = dudeze.ShapeFrame(10, 20, 100, 50, 0, 0, 0)
        for prop in MEMBERS["ShapeFrame"][1]:
            with self.subTest(prop):
                with self.assertRaises(AttributeError):
                    setattr(frame, prop, 1)
        self.assertEqual(frame.x, 10.0)

    def test_clones(self):
        frame = dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30)
        for view in (frame, same_object_as(dudeze.IShapeFrame, frame)):
            with self.subTest(type(view).__name__):
                copy = view.clone_t()
                self.assertIs(type(copy), dudeze.ShapeFrame)
                self.assertNotEqual(copy, frame)  # another .NET object
                self.assertEqual(values(copy), values(frame))
                self.assertTrue(frame.equals(copy))
        clone = frame.clone()
        self.assertIs(type(clone), dudeze.ShapeFrame)
        self.assertEqual(values(clone), values(frame))

    def test_equals(self):
        frame = dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30)
        cases = [  # (argument, answer)
            (dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30), True),
            (dudeze.ShapeFrame(10, 20, 100, 50, 0, 0, 30), False),
            (dudeze.ShapeFrame(10, 20, 100, 50.5, 1, 0, 30), False),
            (dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30.25), False),
            (frame, True),
            # another wrapper of a .NET ShapeFrame: .NET takes it
            (same_object_as(dudeze.IShapeFrame, dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30)), True),
            (None, False),
        ]
        for value, answer in cases:
            with self.subTest(value=value if value is None else values(value)):
                self.assertIs(frame.equals(value), answer)
                self.assertIs(frame.equals(value=value), answer)
        self.assertFalse(frame == dudeze.ShapeFrame(10, 20, 100, 50, 1, 0, 30))  # another object
        for value, text in ((5, "int"), ("frame", "str"), (self.a, "velmora.dudeze.AutoShape")):
            with self.subTest(value=text):
                with self.assertRaises(TypeError) as caught:
                    frame.equals(value)
                self.assertEqual(str(caught.exception), "can't build ShapeFrame value from '%s'" % text)

    def test_a_shape_takes_a_new_frame(self):
        for view in (self.a, same_object_as(dudeze.IShape, self.a), self.group, self.connector):
            for prop in ("frame", "raw_frame"):
                with self.subTest(via=type(view).__name__, property=prop):
                    given = dudeze.ShapeFrame(0.1, 2, 30.3, 40, 0, 0, 15)
                    setattr(view, prop, given)
                    back = getattr(view, prop)
                    self.assertIsNot(back, given)
                    self.assertIs(type(back), dudeze.ShapeFrame)
                    self.assertEqual((back.x, back.y, back.width, back.height, back.rotation),
                                     (f32(0.1), 2.0, f32(30.3), 40.0, 15.0))
                    self.assertEqual((view.x, view.width, view.rotation), (f32(0.1), f32(30.3), 15.0))
                    self.assertTrue(back.equals(given))
                    setattr(view, prop, same_object_as(dudeze.IShapeFrame, dudeze.ShapeFrame(1, 1, 1, 1, 0, 0, 0)))
                    self.assertEqual(view.x, 1.0)
        # a frame .NET refuses for a shape leaves the shape as it was
        self.assertDotNetError("System.ArgumentException", setattr, self.b, "frame",
                               dudeze.ShapeFrame(0, 0, -1, 5, 0, 0, 0))
        self.assertEqual((self.b.width, self.b.height), (100.0, 50.0))

    def test_a_frame_read_is_a_copy(self):
        frame = self.b.frame
        self.assertEqual((frame.x, frame.y, frame.width, frame.height), (210.0, 20.0, 100.0, 50.0))
        self.b.x = 0
        self.assertEqual(frame.x, 210.0)
        self.assertFalse(frame.equals(self.b.frame))


class StyleTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.style = dotnet("Velmora.Dudeze.ShapeStyle")
        self.view = same_object_as(dudeze.IShapeStyle, self.style)

    def tearDown(self):
        del self.style, self.view

    # (property, value set, value read back)
    ROUND_TRIPS = [
        ("line_style_index", 65535, 65535),
        ("line_style_index", 0, 0),
        ("fill_style_index", -1, -1),
        ("fill_style_index", 32767, 32767),
        ("effect_style_index", 4294967295, 4294967295),
        ("font_collection_index", dudeze.FontCollectionIndex.MAJOR, int(dudeze.FontCollectionIndex.MAJOR)),
        ("font_collection_index", 255, 255),
    ]

    def test_round_trips(self):
        for setter, getter in ((self.style, self.view), (self.view, self.style)):
            for prop, value, expected in self.ROUND_TRIPS:
                with self.subTest(via=type(setter).__name__, property=prop, value=value):
                    setattr(setter, prop, value)
                    self.assertEqual(getattr(getter, prop), expected)
                    self.assertIs(type(getattr(getter, prop)), int)

    # (property, value, exception, text)
    CONVERTER_ERRORS = [
        ("line_style_index", -1, OverflowError, "can't convert negative int to unsigned"),
        ("line_style_index", 65536, OverflowError, "value too big to convert to 'UInt16'"),
        ("fill_style_index", 32768, OverflowError, "value too big to convert to 'Int16'"),
        ("fill_style_index", "1", TypeError, "can't build 'Int16' from 'str'"),
        ("effect_style_index", -1, OverflowError, "can't convert negative int to unsigned"),
        ("effect_style_index", 7.9, TypeError, "can't build 'UInt32' from 'float'"),
        ("effect_style_index", 2 ** 32, OverflowError, "value too big to convert to 'UInt32'"),
        ("font_collection_index", 256, OverflowError, "value too big to convert to 'Byte'"),
        ("font_collection_index", None, TypeError, "can't build 'Byte' from 'NoneType'"),
    ]

    def test_converter_errors_leave_the_value(self):
        for view in (self.style, self.view):
            for prop, given, error, text in self.CONVERTER_ERRORS:
                with self.subTest(via=type(view).__name__, property=prop, value=given):
                    velmora_support.assert_set_refused(self, view, prop, given, error, text)

    def test_colours_and_deleting(self):
        for view in (self.style, self.view):
            for prop in ("line_color", "fill_color", "effect_color", "font_color"):
                with self.subTest(via=type(view).__name__, property=prop):
                    colour = getattr(view, prop)
                    self.assertIs(type(colour), dudeze.ColorFormat)
                    self.assertEqual(getattr(self.style, prop), colour)  # kept
                    with self.assertRaises(AttributeError):
                        setattr(view, prop, colour)
            for prop in ("line_style_index", "fill_style_index", "effect_style_index", "font_collection_index"):
                with self.subTest(via=type(view).__name__, deleted=prop):
                    with self.assertRaises(TypeError):
                        delattr(view, prop)
        self.assertNotEqual(self.style.line_color, self.style.fill_color)


class ShapeStyleResultTest(Shapes):
    def test_a_shape_style_is_its_class(self):
        # .NET hands out a ShapeStyle, kept by the shape; its interface's view is the same object
        for view in (self.a, same_object_as(dudeze.IAutoShape, self.a), self.connector):
            with self.subTest(type(view).__name__):
                style = view.shape_style
                self.assertIs(type(style), dudeze.ShapeStyle)
                style.line_style_index = 7
                self.assertEqual(view.shape_style.line_style_index, 7)


class GroupTest(Shapes):
    def test_a_group_holds_its_shapes(self):
        inner = inner_list(self.group)
        first, second = add_shape(inner), add_shape(inner, CONNECTOR)
        for view in (self.group, same_object_as(dudeze.IGroupShape, self.group)):
            with self.subTest(type(view).__name__):
                shapes = view.shapes
                self.assertIs(type(shapes), dudeze.ShapeCollection)
                self.assertEqual(shapes, inner)
                self.assertEqual(items(shapes), [first, second])
                self.assertEqual([type(s) for s in items(shapes)], [dudeze.AutoShape, dudeze.Connector])
        for shape in (first, second):
            self.assertEqual((shape.is_grouped, shape.parent_group, shape.slide), (True, self.group, self.slide))
        self.assertIs(type(second.parent_group), dudeze.GroupShape)

    def test_a_new_group_is_empty(self):
        shapes = self.group.shapes
        self.assertEqual(items(shapes), [])
        self.assertEqual(self.group.shapes, shapes)  # one list, kept
        self.assertEqual(box(self.group), (0.0, 300.0, 200.0, 100.0))  # its own frame while empty

    def test_the_frame_follows_the_shapes(self):
        inner = inner_list(self.group)
        first = add_shape(inner, frame=(100, 100, 50, 50))
        nested = add_shape(inner, GROUP, frame=(0, 0, 1, 1))
        nested_list = inner_list(nested)
        deep = add_shape(nested_list, frame=(200, 150, 100, 100))
        group = same_object_as(dudeze.IShape, self.group)
        # (change, group's frame, first's, the nested group's shape's)
        steps = [
            (None, (100.0, 100.0, 200.0, 150.0), (100.0, 100.0, 50.0, 50.0), (200.0, 150.0, 100.0, 100.0)),
            (("x", 0), (0.0, 100.0, 200.0, 150.0), (0.0, 100.0, 50.0, 50.0), (100.0, 150.0, 100.0, 100.0)),
            (("y", 200), (0.0, 200.0, 200.0, 150.0), (0.0, 200.0, 50.0, 50.0), (100.0, 250.0, 100.0, 100.0)),
            (("width", 100), (0.0, 200.0, 100.0, 150.0), (0.0, 200.0, 25.0, 50.0), (50.0, 250.0, 50.0, 100.0)),
            (("frame", dudeze.ShapeFrame(10, 10, 400, 300, 0, 0, 0)), (10.0, 10.0, 400.0, 300.0),
             (10.0, 10.0, 100.0, 100.0), (210.0, 110.0, 200.0, 200.0)),
            (("height", 0), (10.0, 10.0, 400.0, 0.0), (10.0, 10.0, 100.0, 0.0), (210.0, 10.0, 200.0, 0.0)),
            (("height", 30), (10.0, 10.0, 400.0, 30.0), (10.0, 10.0, 100.0, 30.0), (210.0, 10.0, 200.0, 30.0)),
        ]
        for change, own, shape, inside in steps:
            with self.subTest(change=change):
                if change is not None:
                    setattr(group, *change)
                self.assertEqual((box(self.group), box(first), box(deep)), (own, shape, inside))
                frame = self.group.frame
                self.assertEqual((frame.x, frame.y, frame.width, frame.height), own)
        self.assertEqual(box(nested), box(deep))
        # a size .NET refuses moves nothing
        self.assertDotNetError("System.ArgumentException", setattr, self.group, "width", -1)
        self.assertEqual((box(self.group), box(first)), ((10.0, 10.0, 400.0, 30.0), (10.0, 10.0, 100.0, 30.0)))
        # a shape of the group moved out widens it
        first.x = -90
        self.assertEqual(box(self.group), (-90.0, 10.0, 500.0, 30.0))


class ConnectorTest(Shapes):
    def setUp(self):
        super().setUp()
        self.iconnector = same_object_as(dudeze.IConnector, self.connector)

    def tearDown(self):
        del self.iconnector
        super().tearDown()

    def test_ends(self):
        for setter, getter in ((self.connector, self.iconnector), (self.iconnector, self.connector)):
            for prop in ("start_shape_connected_to", "end_shape_connected_to"):
                with self.subTest(via=type(setter).__name__, property=prop):
                    self.assertIsNone(getattr(getter, prop))
                    for shape in (self.a, same_object_as(dudeze.IShape, self.b), self.group):
                        setattr(setter, prop, shape)
                        self.assertEqual(same_object_as(dudeze.IShape, getattr(getter, prop)),
                                         same_object_as(dudeze.IShape, shape))
                    self.assertIs(type(getattr(getter, prop)), dudeze.GroupShape)
                    setattr(setter, prop, None)
                    self.assertIsNone(getattr(getter, prop))

    def test_ends_stay_in_the_presentation(self):
        other = dudeze.Presentation()
        foreign = other.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 1, 1)
        for setter in (self.connector, self.iconnector):
            for prop in ("start_shape_connected_to", "end_shape_connected_to"):
                with self.subTest(via=type(setter).__name__, property=prop):
                    setattr(setter, prop, self.a)
                    self.assertDotNetError("System.ArgumentException", setattr, setter, prop, foreign)
                    self.assertEqual(same_object_as(dudeze.IShape, getattr(setter, prop)),
                                     same_object_as(dudeze.IShape, self.a))

    # (property, value set, value read back)
    ROUND_TRIPS = [
        ("start_shape_connection_site_index", 3, 3),
        ("end_shape_connection_site_index", 4294967295, 4294967295),
        ("end_shape_connection_site_index", 2147483648, 2147483648),
    ]

    def test_sites(self):
        for setter, getter in ((self.connector, self.iconnector), (self.iconnector, self.connector)):
            for prop, value, expected in self.ROUND_TRIPS:
                with self.subTest(via=type(setter).__name__, property=prop, value=value):
                    setattr(setter, prop, value)
                    self.assertEqual(getattr(getter, prop), expected)

    def test_shape_type(self):
        T = dudeze.ShapeType
        self.assertEqual(self.connector.shape_type, T.STRAIGHT_CONNECTOR1)
        self.assertIs(type(self.connector.shape_type), int)
        self.connector.shape_type = T.BENT_CONNECTOR3
        self.assertEqual(self.connector.shape_type, T.BENT_CONNECTOR3)
        self.connector.shape_type = int(T.CURVED_CONNECTOR2)
        self.assertEqual(self.connector.shape_type, T.CURVED_CONNECTOR2)

    # (property, value, exception, text)
    CONVERTER_ERRORS = [
        ("start_shape_connected_to", 5, TypeError, "can't build IShape value from 'int'"),
        ("end_shape_connected_to", "shape", TypeError, "can't build IShape value from 'str'"),
        ("end_shape_connected_to", dudeze.ShapeFrame(0, 0, 1, 1, 0, 0, 0), TypeError,
         "can't build IShape value from 'velmora.dudeze.ShapeFrame'"),
        ("start_shape_connection_site_index", -1, OverflowError, "can't convert negative int to unsigned"),
        ("start_shape_connection_site_index", 2.9, TypeError, "can't build 'UInt32' from 'float'"),
        ("shape_type", 2.9, TypeError, "can't build 'Int32' from 'float'"),
        ("end_shape_connection_site_index", True, TypeError, "can't build 'UInt32' from 'bool'"),
        ("end_shape_connection_site_index", "1", TypeError, "can't build 'UInt32' from 'str'"),
        ("shape_type", True, TypeError, "can't build 'Int32' from 'bool'"),
        ("shape_type", "LINE", TypeError, "can't build 'Int32' from 'str'"),
    ]

    def test_converter_errors_leave_the_value(self):
        self.connector.start_shape_connected_to = self.a
        for prop, given, error, text in self.CONVERTER_ERRORS:
            views = (self.connector,) if prop == "shape_type" else (self.connector, self.iconnector)
            for view in views:
                with self.subTest(via=type(view).__name__, property=prop, value=given):
                    velmora_support.assert_set_refused(self, view, prop, given, error, text)
        for view in (self.connector, self.iconnector):
            for prop in ("start_shape_connected_to", "start_shape_connection_site_index"):
                with self.subTest(via=type(view).__name__, deleted=prop):
                    with self.assertRaises(TypeError):
                        delattr(view, prop)

    def test_reroute(self):
        # a: (10, 20, 100, 50), its bottom site (index 2) at (60, 70) nearest the
        # group (0, 300, 200, 100), which has no sites: its centre (100, 350)
        cases = [  # (start, end, frame: x, y, width, height, flip_h, flip_v, the rectangle's end and site)
            (self.a, self.group, (60.0, 70.0, 40.0, 280.0, dudeze.NullableBool.FALSE, dudeze.NullableBool.FALSE),
             "start_shape_connection_site_index"),
            (self.group, self.a, (60.0, 70.0, 40.0, 280.0, dudeze.NullableBool.TRUE, dudeze.NullableBool.TRUE),
             "end_shape_connection_site_index"),
        ]
        for view in (self.connector, self.iconnector):
            for start, end, expected, site in cases:
                with self.subTest(via=type(view).__name__, start=type(start).__name__):
                    view.start_shape_connected_to, view.end_shape_connected_to = start, end
                    setattr(view, site, 0)
                    self.assertIsNone(view.reroute())
                    frame = view.frame
                    self.assertEqual((frame.x, frame.y, frame.width, frame.height, frame.flip_h, frame.flip_v),
                                     expected)
                    self.assertEqual(getattr(view, site), 2)
        self.connector.end_shape_connected_to = None
        self.connector.x = 500
        self.connector.reroute()  # a free end: the connector stays
        self.assertEqual(self.connector.x, 500.0)
        with self.assertRaises(TypeError):
            self.connector.reroute(self.a)


class RoundTripTest(Shapes):
    def test_kept_through_save_and_load(self):
        inner = inner_list(self.group)
        add_shape(inner).name = "inside"
        self.connector.start_shape_connected_to = self.a
        self.connector.end_shape_connected_to = self.b
        self.connector.start_shape_connection_site_index = 2
        self.connector.end_shape_connection_site_index = 4294967295
        self.connector.shape_type = dudeze.ShapeType.BENT_CONNECTOR2
        self.connector.frame = dudeze.ShapeFrame(5, 6, 70, 80, -47, 26, 90)
        locks = [type(s.shape_lock) for s in (self.group, self.connector, self.graphical)]
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        slide = back.dudeze[0]
        back_list = slide.shapes
        a, b, c, group, connector, graphical = items(back_list)
        self.assertEqual([type(s) for s in (group, connector, graphical)],
                         [dudeze.GroupShape, dudeze.Connector, dudeze.GraphicalObject])
        group_shapes = group.shapes
        self.assertEqual([(s.name, s.parent_group) for s in items(group_shapes)], [("inside", group)])
        self.assertEqual((connector.start_shape_connection_site_index, connector.end_shape_connection_site_index,
                          connector.shape_type), (2, 4294967295, dudeze.ShapeType.BENT_CONNECTOR2))
        self.assertEqual(values(connector.frame), (5.0, 6.0, 70.0, 80.0, -47, 26, 90.0))
        # the ends are the loaded slide's shapes
        self.assertEqual(same_object_as(dudeze.IShape, connector.start_shape_connected_to),
                         same_object_as(dudeze.IShape, a))
        self.assertEqual(same_object_as(dudeze.IShape, connector.end_shape_connected_to),
                         same_object_as(dudeze.IShape, b))
        self.assertEqual([type(s.shape_lock) for s in (group, connector, graphical)], locks)


if __name__ == "__main__":
    unittest.main()
