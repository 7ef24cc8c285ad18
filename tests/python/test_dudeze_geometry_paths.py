"""Geometry paths, path segments and shape elements, and the util
namespace's ShapeUtil and SlideUtil: the types' shapes and bindings, the
path's overload groups and the delegate each call reaches, what a path
keeps and gives back as segments, the conversions to and from the drawing
module's GraphicsPath, and the slide helpers acting on a slide's shapes.

No member lists a slide's shapes yet, so the suite puts shapes on slides as
.NET code of the library would: the stand-in's control functions append a
new .NET shape to a slide's shape list (or a group's) and hand a shape
element a parent shape, and the module's object writer wraps them as
results are wrapped."""
import io
import json
import re
import unittest

import velmora_support
from dudeze_generic_support import handle_of, same_object_as
import dudeze_shape_support as shape_support
from dudeze_shape_support import _C, AUTO_SHAPE, box, dotnet, held, wrapped
from dudeze_geometry_paths_tables import (ALIGN_OVERLOADS, ARC_KEYWORDS, ASSEMBLY, BINDINGS, ENUM_SHIMS, ENUMS,
                                          FIND_SHAPE_OVERLOADS, MEMBERS, PATH_METHOD_DELEGATE, PATH_OVERLOADS, TYPES,
                                          UINT8_ENUMS, UTIL_TYPES)
from velmora import dudeze, mirotal
from velmora.dudeze import util

standin = velmora_support.standin()
C = dudeze.PathCommandType
A = dudeze.ShapesAlignmentType
PointF = mirotal.PointF
GraphicsPath = mirotal.drawing2d.GraphicsPath


def add_shape(shape_list, frame, alt_text=None, type_name=AUTO_SHAPE):
    return shape_support.add_shape(shape_list, type_name, frame, alt_text)


def shim_calls(shim=None):
    return [tuple(c[2:]) for c in standin.calls() if c[0] == ASSEMBLY and (shim is None or c[1] == shim)]


def segments(path):
    return [(s.path_command, list(s.segment_data)) for s in path.path_data]


def xy(points):
    return [(round(p.x, 3), round(p.y, 3)) for p in points]


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, markers, _) in TYPES.items():
            with self.subTest(name):
                velmora_support.assert_wrapped_type(
                    self, getattr(dudeze, name), "velmora.dudeze." + name, object,
                    None if markers is None else [getattr(dudeze, m) for m in markers],
                    refuses_construction=name != "GeometryPath")

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                t = getattr(util, name, None) or getattr(dudeze, name)
                own = list(vars(t))
                self.assertEqual([m for m in own if m in set(methods)], methods)
                self.assertEqual([p for p in own if p in set(properties)], properties)
        self.assertFalse([m for m in vars(dudeze.IShapeElement) if not m.startswith("_")])

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual(t.__module__, "velmora.dudeze")
                self.assertEqual([m.name for m in t], members)
                self.assertEqual(len({m.value for m in t}), len(members))
                if name in UINT8_ENUMS:
                    self.assertTrue(all(0 <= m.value < 256 for m in t))

    def test_util_namespace(self):
        self.assertIs(dudeze.util, util)
        self.assertEqual(sorted(n for n in vars(util) if not n.startswith("_")), ["ShapeUtil", "SlideUtil"])
        for name in UTIL_TYPES:
            with self.subTest(name):
                t = getattr(util, name)
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze.util." + name)
                self.assertNotIn("_additional_interfaces", t.__dict__)
                self.assertIsNone(t.__dict__["_velmora_clr_host"])
                for method in MEMBERS[name][0]:
                    self.assertIsInstance(vars(t)[method], staticmethod)
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), "type has no available constructor")


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order; a
    missing one refuses its own type only."""

    def test_binding_order(self):
        shims = {name: shim for name, (_, _, shim) in TYPES.items()}
        shims.update(UTIL_TYPES)
        shims.update(ENUM_SHIMS)
        code = ["from velmora import dudeze", "from velmora.dudeze import util"]
        code += ["dudeze.%s.__new__(dudeze.%s)" % (name, name) for name in TYPES]
        code += ["util.%s.__new__(util.%s)" % (name, name) for name in UTIL_TYPES]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(shims.values()))
        for name, shim in shims.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], BINDINGS[name])
        self.assertEqual([len(BINDINGS[n]) for n in ("GeometryPath", "IGeometryPath", "SlideUtil")], [23, 23, 9])

    _CHILD = """
        import json
        from velmora import dudeze, mirotal
        from velmora.dudeze import util
        out = []
        for call in (dudeze.GeometryPath, lambda: dudeze.IGeometryPath.__new__(dudeze.IGeometryPath),
                     lambda: util.ShapeUtil.geometry_path_to_graphics_path(None),
                     lambda: util.SlideUtil.get_all_text_frames("not even", "parsed")):
            try:
                call()
                out.append(None)
            except (TypeError, RuntimeError) as e:
                out.append(str(e))
        print(json.dumps(out))
        """

    def test_missing_methods(self):
        def refused(shim, method):
            return "^" + re.escape("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - "
                                   "Method '%s' not found" % (shim, ASSEMBLY, method))
        path_shim, slide_util = TYPES["GeometryPath"][2], UTIL_TYPES["SlideUtil"]
        # missing method: the answers of GeometryPath(), IGeometryPath.__new__,
        # ShapeUtil (a null path reaches .NET) and SlideUtil (refused before parsing).
        null_path = r"^Proxy error\(System.ArgumentNullException\)"
        cases = [
            ((path_shim, "set_Stroke"), ["own", None, null_path, "parse"]),
            ((TYPES["IGeometryPath"][2], "btp_IsAssignableTo"), [None, "own", null_path, "parse"]),
            ((slide_util, "call_000_GetAllTextFrames"), [None, None, null_path, "own"]),
        ]
        for (shim, method), expected in cases:
            with self.subTest(method):
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
                result = velmora_support.run_python(self._CHILD, env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                answers = json.loads(result.stdout.splitlines()[-1])
                for answer, want in zip(answers, expected):
                    if want is None:
                        self.assertIsNone(answer)
                    elif want == "own":
                        self.assertRegex(answer, refused(shim, method))
                    elif want == "parse":
                        self.assertRegex(answer, "can't build")
                    else:
                        self.assertRegex(answer, want)

    def test_an_enumeration_that_cannot_bind_fails_the_import(self):
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::getsa_ArcTo" % (ASSEMBLY, ENUM_SHIMS["PathCommandType"])}
        result = velmora_support.run_python("""
            import json
            chain = []
            try:
                import velmora.dudeze
            except ImportError as e:
                while e is not None:
                    chain.append([type(e).__name__, str(e)])
                    e = e.__cause__
            print(json.dumps(chain))
            """, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        chain = json.loads(result.stdout.splitlines()[-1])
        self.assertEqual(chain[-2], ["ImportError", "enum type 'velmora.dudeze.PathCommandType' is not initialized"])
        self.assertEqual(chain[-1][0], "TypeError")
        self.assertIn("Method 'getsa_ArcTo' not found", chain[-1][1])


class PathCallTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Which delegate each call of a path method reaches, with what."""

    def setUp(self):
        super().setUp()
        self.path = dudeze.GeometryPath()
        for _ in range(3):
            self.path.move_to(0, 0)  # room for the inserting forms' indexes
        self.p = PointF(1.5, 2.5)
        self.shim = TYPES["GeometryPath"][2]

    def tearDown(self):
        del self.path, self.p
        super().tearDown()

    def reached(self, call):
        standin.journal_clear()
        call()
        calls = shim_calls(self.shim)
        self.assertEqual(len(calls), 1, calls)
        return calls[0][0], calls[0][2:]  # delegate, arguments after the handle

    def test_calls_reach_their_overload(self):
        p = self.p
        cases = [
            (lambda: self.path.line_to(p), "call_000_LineTo", None),
            (lambda: self.path.line_to(10, 20), "call_001_LineTo", ["10", "20"]),
            (lambda: self.path.line_to(p, 2), "call_002_LineTo", [None, "2"]),
            (lambda: self.path.line_to(10, 20, 2), "call_003_LineTo", ["10", "20", "2"]),
            (lambda: self.path.line_to(10, 20, 2.0), "call_003_LineTo", ["10", "20", "2"]),
            (lambda: self.path.line_to(x=1, y=2), "call_001_LineTo", ["1", "2"]),
            (lambda: self.path.line_to(point=p, index=0), "call_002_LineTo", [None, "0"]),
            (lambda: self.path.cubic_bezier_to(1, 2, 3, 4, 5, 6), "call_001_CubicBezierTo",
             ["1", "2", "3", "4", "5", "6"]),
            (lambda: self.path.cubic_bezier_to(p, p, p, 1), "call_002_CubicBezierTo", [None, None, None, "1"]),
            (lambda: self.path.cubic_bezier_to(1, 2, 3, 4, 5, 6, 3), "call_003_CubicBezierTo",
             ["1", "2", "3", "4", "5", "6", "3"]),
            (lambda: self.path.quadratic_bezier_to(p, p), "call_000_QuadraticBezierTo", None),
            (lambda: self.path.quadratic_bezier_to(1, 2, 3, 4, 0), "call_003_QuadraticBezierTo",
             ["1", "2", "3", "4", "0"]),
            (lambda: self.path.move_to(p), "call_000_MoveTo", None),
            (lambda: self.path.move_to(x=7, y=8), "call_001_MoveTo", ["7", "8"]),
            (lambda: self.path.arc_to(width=1, heigth=2, start_angle=0, sweep_angle=90), "call_000_ArcTo",
             ["1", "2", "0", "90"]),
            (lambda: self.path.close_figure(), "call_000_CloseFigure", []),
            (lambda: self.path.remove_at(0), "call_000_RemoveAt", ["0"]),
        ]
        for call, delegate, arguments in cases:
            with self.subTest(delegate, arguments=arguments):
                name, given = self.reached(call)
                self.assertEqual(name, delegate)
                if arguments is not None:  # points travel by address
                    self.assertEqual([a for a, want in zip(given, arguments) if want is not None],
                                     [a for a in arguments if a is not None])

    def test_no_overload_matches(self):
        p = self.p
        # (call, forms tried)
        cases = [
            (lambda: self.path.line_to(p, y=2), 4),
            (lambda: self.path.line_to(p, -1), 4),
            (lambda: self.path.line_to(10, 20, 2.5), 4),
            (lambda: self.path.line_to(True, 2), 4),
            (lambda: self.path.cubic_bezier_to(1, 2, 3), 4),
            (lambda: self.path.quadratic_bezier_to(), 4),
            (lambda: self.path.move_to("a"), 2),
            (lambda: self.path.move_to(1, 2, 3), 2),
        ]
        for call, count in cases:
            with self.subTest(count=count):
                standin.journal_clear()
                self.assertNoFormMatched(count, call)
                self.assertEqual(shim_calls(self.shim), [])
        texts = self.assertNoFormMatched(4, self.path.line_to, p, -1)
        self.assertEqual(texts[2], "can't convert negative int to unsigned")
        texts = self.assertNoFormMatched(2, self.path.move_to, "a")
        self.assertEqual(texts[0], "argument should be PointF, not 'str'")

    def test_single_forms_raise_the_parsers_error(self):
        for call in (lambda: self.path.arc_to(width=1, height=2, start_angle=0, sweep_angle=90),
                     lambda: self.path.arc_to(1, 2, 3),
                     lambda: self.path.close_figure(1),
                     lambda: self.path.remove_at("0"),
                     lambda: dudeze.GeometryPath(1),
                     lambda: dudeze.GeometryPath(x=1)):
            with self.assertRaises(TypeError) as caught:
                call()
            self.assertIsInstance(caught.exception.args[0], str)

    def test_the_constructor_calls_dotnet_once(self):
        standin.journal_clear()
        path = dudeze.GeometryPath()
        self.assertEqual(shim_calls(self.shim), [("ctor_000_GeometryPath",)])
        self.assertEqual(len(path.path_data), 0)

    def test_remove_at_passes_the_index_unchanged(self):
        name, given = self.reached(lambda: self.assertDotNetError("System.ArgumentOutOfRangeException",
                                                                  self.path.remove_at, -1))
        self.assertEqual((name, list(given)), ("call_000_RemoveAt", ["-1"]))


class PathStateTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """What a path keeps, given back as segments, on both twins."""

    def views(self):
        """A path and an interface view of it."""
        path = dudeze.GeometryPath()
        return path, same_object_as(dudeze.IGeometryPath, path)

    def fresh_views(self):
        """A new path, then an interface view of another new path."""
        return dudeze.GeometryPath(), same_object_as(dudeze.IGeometryPath, dudeze.GeometryPath())

    def test_commands_are_kept_in_order(self):
        for view in self.fresh_views():
            with self.subTest(type(view).__name__):
                view.move_to(PointF(10, 20))
                view.line_to(30, 40)
                view.quadratic_bezier_to(1, 2, 3, 4)
                view.cubic_bezier_to(PointF(1, 2), PointF(3, 4), PointF(5, 6))
                view.arc_to(10, 20, 0, 90.5)
                view.close_figure()
                self.assertEqual(segments(view), [
                    (C.MOVE_TO, [10.0, 20.0]), (C.LINE_TO, [30.0, 40.0]), (C.QUAD_BEZIER_TO, [1.0, 2.0, 3.0, 4.0]),
                    (C.CUBIC_BEZIER_TO, [1.0, 2.0, 3.0, 4.0, 5.0, 6.0]), (C.ARC_TO, [10.0, 20.0, 0.0, 90.5]),
                    (C.CLOSE, [])])

    def test_inserting_and_removing(self):
        path, other = self.views()
        path.line_to(1, 1)
        path.line_to(3, 3)
        other.line_to(2, 2, 1)
        path.move_to(0, 0)
        other.quadratic_bezier_to(PointF(5, 5), PointF(6, 6), 4)
        path.cubic_bezier_to(0, 0, 0, 0, 0, 0, 0)
        path.remove_at(0)
        self.assertEqual([s[0] for s in segments(other)],
                         [C.LINE_TO, C.LINE_TO, C.LINE_TO, C.MOVE_TO, C.QUAD_BEZIER_TO])
        self.assertEqual([s[1][:2] for s in segments(path)], [[1.0, 1.0], [2.0, 2.0], [3.0, 3.0], [0.0, 0.0],
                                                              [5.0, 5.0]])
        # the end is a place to insert at; past it, and removing there, is not
        for call in (lambda: path.line_to(9, 9, 6), lambda: path.remove_at(5), lambda: path.remove_at(-1)):
            self.assertDotNetError("System.ArgumentOutOfRangeException", call)
        path.line_to(9, 9, 5)
        self.assertEqual(len(path.path_data), 6)

    def test_path_data_and_segment_data(self):
        path, _ = self.views()
        path.cubic_bezier_to(1, 2, 3, 4, 5, 6)
        data = path.path_data
        self.assertEqual(type(data).__name__, "_ArrayWrapper_5568D16E")
        self.assertEqual(len(data), 1)
        segment = data[0]
        self.assertIs(type(segment), dudeze.PathSegment)
        self.assertIs(type(segment.path_command), int)
        numbers = segment.segment_data
        self.assertEqual(type(numbers).__name__, "_ArrayWrapper_FCB07591")
        self.assertTrue(all(type(n) is float for n in numbers))
        view = same_object_as(dudeze.IPathSegment, segment)
        self.assertEqual((view.path_command, list(view.segment_data)), (C.CUBIC_BEZIER_TO, list(numbers)))
        self.assertEqual(dudeze.GeometryPath().path_data.__len__(), 0)

    def test_fill_mode_and_stroke(self):
        F = dudeze.PathFillModeType
        for view in self.fresh_views():
            with self.subTest(type(view).__name__):
                self.assertEqual((view.fill_mode, view.stroke), (F.NORMAL, True))
                view.fill_mode = F.DARKEN
                view.stroke = False
                self.assertIs(type(view.fill_mode), int)
                self.assertEqual((view.fill_mode, view.stroke), (F.DARKEN, False))

    # (property, value, exception, text)
    CONVERTER_ERRORS = [
        ("fill_mode", 256, OverflowError, "value too big to convert to 'Byte'"),
        ("fill_mode", -1, OverflowError, "can't convert negative int to unsigned"),
        ("fill_mode", "1", TypeError, "can't build 'Byte' from 'str'"),
        ("stroke", 1, TypeError, "can't build bool from 'int'"),
        ("stroke", None, TypeError, "can't build bool from 'NoneType'"),
    ]

    def test_converter_errors_leave_the_value(self):
        for view in self.views():
            for prop, given, error, text in self.CONVERTER_ERRORS:
                with self.subTest(via=type(view).__name__, property=prop, value=given):
                    velmora_support.assert_set_refused(self, view, prop, given, error, text)
                    with self.assertRaises(TypeError):
                        delattr(view, prop)

    def test_the_interface_converter(self):
        path = dudeze.GeometryPath()
        for given in (path, same_object_as(dudeze.IGeometryPath, path)):
            graphics = util.ShapeUtil.geometry_path_to_graphics_path(given)
            self.assertIs(type(graphics), GraphicsPath)
        for given, name in ((1, "int"), ("path", "str"), (GraphicsPath(), "velmora.mirotal.drawing2d.GraphicsPath"),
                            (dudeze.Presentation(), "velmora.dudeze.Presentation")):
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    util.ShapeUtil.geometry_path_to_graphics_path(given)
                self.assertEqual(str(caught.exception), "can't build IGeometryPath value from '%s'" % name)

    def test_twins_compare_within_their_type(self):
        path = dudeze.GeometryPath()
        view = same_object_as(dudeze.IGeometryPath, path)
        self.assertEqual(view, same_object_as(dudeze.IGeometryPath, path))
        self.assertEqual(path, same_object_as(dudeze.GeometryPath, path))
        self.assertFalse(path == view)
        self.assertNotEqual(path, dudeze.GeometryPath())


class ShapeElementTest(velmora_support.LiveHandlesTestCase):
    def test_properties(self):
        element = dotnet("Velmora.Dudeze.ShapeElement")
        self.assertIs(type(element), dudeze.ShapeElement)
        self.assertEqual(type(element.graphics_path), GraphicsPath)
        self.assertEqual(element.graphics_path.point_count, 0)  # no parent shape: no outline
        shape = held(element, "ParentShape", "Velmora.Dudeze.AutoShape")
        shape.width, shape.height = 100, 50
        parent = element.parent_shape
        self.assertIs(type(parent), dudeze.Shape)  # the declared class, not AutoShape
        self.assertEqual(parent, same_object_as(dudeze.Shape, shape))
        self.assertEqual(xy(element.graphics_path.path_points), [(0, 0), (100, 0), (100, 50), (0, 50)])
        for prop in ("fill_source", "stroke_source"):
            self.assertIs(type(getattr(element, prop)), int)
            with self.assertRaises(AttributeError):
                setattr(element, prop, 0)
        bare = same_object_as(dudeze.IShapeElement, element)
        self.assertFalse(hasattr(bare, "parent_shape"))


class ShapeUtilTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Paths to drawing paths and back, with real geometry."""

    def test_geometry_path_to_graphics_path(self):
        path = dudeze.GeometryPath()
        path.line_to(10, 0)  # a command with no figure open starts one at the origin
        path.line_to(10, 10)
        path.close_figure()
        path.move_to(20, 20)
        path.quadratic_bezier_to(23, 26, 26, 20)
        path.arc_to(10, 10, 0, 180)  # half the ellipse, from its rightmost point
        graphics = util.ShapeUtil.geometry_path_to_graphics_path(path)
        points, types = xy(graphics.path_points), list(graphics.path_types)
        self.assertEqual(points[:3], [(0, 0), (10, 0), (10, 10)])
        self.assertEqual(types[:3], [0, 1, 0x81])
        self.assertEqual(points[3:7], [(20, 20), (22, 24), (24, 24), (26, 20)])  # the quadratic, raised
        self.assertEqual(types[3:], [0] + [3] * (len(types) - 4))
        self.assertEqual(points[-1], (16, 20))  # the arc ends at the ellipse's leftmost point

    def test_an_arc_is_at_most_one_turn(self):
        def drawn(start, sweep):
            path = dudeze.GeometryPath()
            path.move_to(20, 10)
            path.arc_to(20, 10, start, sweep)
            graphics = util.ShapeUtil.geometry_path_to_graphics_path(path)
            return xy(graphics.path_points)
        turn, back = drawn(0, 360), drawn(0, -360)
        cases = [("two turns", 0, 720, turn), ("the largest float", 0, 3.4e38, turn),
                 ("a full turn's worth of a huge start", 360 * 1000, 360, turn),
                 ("backwards, far", 0, -1e30, back), ("infinite sweep", 0, float("inf"), turn),
                 ("no sweep at all", 0, float("nan"), []), ("no start at all", float("inf"), 90, [])]
        for name, start, sweep, points in cases:
            with self.subTest(name):
                self.assertEqual(drawn(start, sweep), points)

    def test_graphics_path_to_geometry_path(self):
        graphics = GraphicsPath()
        graphics.add_line(1, 2, 3, 4)
        graphics.add_bezier(3, 4, 5, 6, 7, 8, 9, 10)
        graphics.close_figure()
        graphics.add_line(0, 0, 1, 1)
        path = util.ShapeUtil.graphics_path_to_geometry_path(graphics)
        self.assertIs(type(path), dudeze.GeometryPath)
        self.assertEqual(segments(path), [
            (C.MOVE_TO, [1.0, 2.0]), (C.LINE_TO, [3.0, 4.0]),
            (C.CUBIC_BEZIER_TO, [5.0, 6.0, 7.0, 8.0, 9.0, 10.0]), (C.CLOSE, []),
            (C.MOVE_TO, [0.0, 0.0]), (C.LINE_TO, [1.0, 1.0])])
        back = util.ShapeUtil.geometry_path_to_graphics_path(path)
        self.assertEqual(xy(back.path_points), xy(graphics.path_points))
        self.assertEqual(list(back.path_types), list(graphics.path_types))

    def test_null_and_wrong_arguments(self):
        self.assertDotNetError("System.ArgumentNullException", util.ShapeUtil.geometry_path_to_graphics_path, None)
        self.assertDotNetError("System.ArgumentNullException", util.ShapeUtil.geometry_path_to_graphics_path,
                               geometry_path=None)
        for call in (lambda: util.ShapeUtil.graphics_path_to_geometry_path(1),
                     lambda: util.ShapeUtil.graphics_path_to_geometry_path(graphics=GraphicsPath()),
                     lambda: util.ShapeUtil.geometry_path_to_graphics_path()):
            with self.assertRaises(TypeError):
                call()


class SlideUtilTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A slide of a new presentation with three auto shapes and a group of two."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()  # the fixture starts without the title slide's placeholders
        self.list = self.slide.shapes
        self.a = add_shape(self.list, (10, 20, 100, 50), "first")
        self.b = add_shape(self.list, (200, 100, 50, 30), "second")
        self.c = add_shape(self.list, (400, 60, 120, 80))
        self.group = add_shape(self.list, (0, 300, 300, 200), type_name="Velmora.Dudeze.GroupShape")
        inner = held(self.group, "Shapes", "Velmora.Dudeze.ShapeCollection")
        self.g1 = add_shape(inner, (10, 310, 40, 40), "inner")
        self.g2 = add_shape(inner, (100, 400, 60, 20))
        del inner

    def tearDown(self):
        del self.deck, self.slide, self.list, self.a, self.b, self.c, self.group, self.g1, self.g2
        super().tearDown()

    def test_find_shape(self):
        # (arguments, the shape found or None)
        cases = [
            ((self.slide, "second"), self.b),
            ((self.slide, "inner"), self.g1),
            ((self.slide, "nobody"), None),
            ({"pres": self.deck, "alt_text": "first"}, self.a),
            ({"slide": self.slide, "alt_text": "first"}, self.a),
            ((self.deck, "inner"), self.g1),
        ]
        for arguments, expected in cases:
            with self.subTest(arguments=arguments):
                found = (util.SlideUtil.find_shape(**arguments) if isinstance(arguments, dict)
                         else util.SlideUtil.find_shape(*arguments))
                if expected is None:
                    self.assertIsNone(found)
                else:
                    self.assertIs(type(found), dudeze.AutoShape)
                    self.assertEqual(found, same_object_as(dudeze.AutoShape, expected))

    def test_find_shape_overloads(self):
        standin.journal_clear()
        util.SlideUtil.find_shape(self.slide, "x")
        util.SlideUtil.find_shape(pres=self.deck, alt_text="x")
        self.assertEqual([c[0] for c in shim_calls(UTIL_TYPES["SlideUtil"])],
                         ["call_001_FindShape", "call_000_FindShape"])
        self.assertNoFormMatched(2, util.SlideUtil.find_shape, self.slide, 5)
        self.assertNoFormMatched(2, util.SlideUtil.find_shape, alt_text="x")
        self.assertDotNetError("System.ArgumentNullException", util.SlideUtil.find_shape, None, "x")
        self.assertDotNetError("System.ArgumentNullException", util.SlideUtil.find_shape, self.slide, None)

    def test_align_shapes_overloads(self):
        L = A.ALIGN_LEFT
        cases = [
            ((L, True, self.list), "call_000_AlignShapes"),
            ((L, True, self.slide), "call_001_AlignShapes"),
            ((L, True, self.slide, [0, 1]), "call_002_AlignShapes"),
            ((L, True, self.slide, (0, 1)), "call_002_AlignShapes"),
            ((L, True, self.group), "call_003_AlignShapes"),
            ((L, True, self.group, [1]), "call_004_AlignShapes"),
            ((L, True, None, [1]), "call_002_AlignShapes"),
            ({"alignment_type": L, "align_to_slide": False, "group_shape": self.group}, "call_003_AlignShapes"),
            ({"alignment_type": L, "align_to_slide": False, "slide": self.slide, "shape_indexes": None},
             "call_002_AlignShapes"),
        ]
        for arguments, delegate in cases:
            with self.subTest(delegate, arguments=arguments):
                standin.journal_clear()
                try:
                    if isinstance(arguments, dict):
                        util.SlideUtil.align_shapes(**arguments)
                    else:
                        util.SlideUtil.align_shapes(*arguments)
                except RuntimeError:
                    pass  # a null slide: .NET's refusal after the overload was chosen
                self.assertEqual([c[0] for c in shim_calls(UTIL_TYPES["SlideUtil"])], [delegate])
        self.assertNoFormMatched(5, util.SlideUtil.align_shapes, L, 1, self.slide)
        texts = self.assertNoFormMatched(5, util.SlideUtil.align_shapes, L, True, self.slide, "01")
        self.assertEqual(texts[2], "can't build Array value from 'str'")
        self.assertDotNetError("System.ArgumentNullException", util.SlideUtil.align_shapes, L, True, None)

    def test_alignment(self):
        a, b, c = self.a, self.b, self.c
        # (alignment, to the slide, indexes, boxes of a, b and c after)
        cases = [
            (A.ALIGN_LEFT, False, None, [(10, 20, 100, 50), (10, 100, 50, 30), (10, 60, 120, 80)]),
            (A.ALIGN_RIGHT, False, [0, 1], [(150, 20, 100, 50), (200, 100, 50, 30), (400, 60, 120, 80)]),
            (A.ALIGN_CENTER, True, [0, 2], [(310, 20, 100, 50), (200, 100, 50, 30), (300, 60, 120, 80)]),
            (A.ALIGN_TOP, False, [1, 2], [(10, 20, 100, 50), (200, 60, 50, 30), (400, 60, 120, 80)]),
            (A.ALIGN_MIDDLE, False, [0, 1, 2], [(10, 55, 100, 50), (200, 65, 50, 30), (400, 40, 120, 80)]),
            (A.ALIGN_BOTTOM, True, [0], [(10, 490, 100, 50), (200, 100, 50, 30), (400, 60, 120, 80)]),
            # equal gaps between the first and the last, in the order of their positions
            (A.DISTRIBUTE_HORIZONTALLY, False, [2, 0, 1], [(10, 20, 100, 50), (230, 100, 50, 30),
                                                           (400, 60, 120, 80)]),
            (A.DISTRIBUTE_HORIZONTALLY, True, [0, 1, 2], [(0, 20, 100, 50), (325, 100, 50, 30), (600, 60, 120, 80)]),
            # shapes taller than the span overlap by equal amounts
            (A.DISTRIBUTE_VERTICALLY, False, [0, 1, 2], [(10, 20, 100, 50), (200, 110, 50, 30), (400, 50, 120, 80)]),
        ]
        for alignment, to_slide, indexes, expected in cases:
            with self.subTest(alignment=alignment.name, to_slide=to_slide, indexes=indexes):
                for shape, frame in zip((a, b, c), ((10, 20, 100, 50), (200, 100, 50, 30), (400, 60, 120, 80))):
                    shape.x, shape.y, shape.width, shape.height = frame
                if indexes is None:
                    util.SlideUtil.align_shapes(alignment, to_slide, self.slide, [0, 1, 2])
                else:
                    util.SlideUtil.align_shapes(alignment, to_slide, self.slide, indexes)
                self.assertEqual([box(s) for s in (a, b, c)], expected)

    def test_alignment_of_a_collection_and_a_group(self):
        util.SlideUtil.align_shapes(A.ALIGN_TOP, False, self.group)
        self.assertEqual([box(s) for s in (self.g1, self.g2)], [(10, 310, 40, 40), (100, 310, 60, 20)])
        util.SlideUtil.align_shapes(A.ALIGN_RIGHT, True, self.group, [0])
        self.assertEqual(box(self.g1), (680, 310, 40, 40))
        # The group's frame covers its shapes (from g2's 100 to g1's right
        # edge), and moving the group moves them with it.
        util.SlideUtil.align_shapes(A.ALIGN_LEFT, False, self.list)
        self.assertEqual({s.x for s in (self.a, self.b, self.c, self.group)}, {10.0})
        self.assertEqual([box(s) for s in (self.g1, self.g2)], [(590, 310, 40, 40), (10, 310, 60, 20)])

    def test_alignment_refusals(self):
        for call in (lambda: util.SlideUtil.align_shapes(A.ALIGN_LEFT, True, self.slide, [4]),
                     lambda: util.SlideUtil.align_shapes(A.ALIGN_LEFT, True, self.slide, [-1]),
                     lambda: util.SlideUtil.align_shapes(12345, True, self.slide)):
            self.assertDotNetError("System.ArgumentOutOfRangeException", call)
        self.assertEqual(box(self.a), (10, 20, 100, 50))

    def test_text_frames(self):
        picture = add_shape(self.list, (0, 0, 10, 10), type_name="Velmora.Dudeze.PictureFrame")
        boxes = util.SlideUtil.get_all_text_boxes(self.slide)
        self.assertEqual(type(boxes).__name__, "_ArrayWrapper_835FDF64")
        self.assertEqual(len(boxes), 5)  # the auto shapes, the group's included; no picture
        self.assertIs(type(boxes[0]), dudeze.TextFrame)
        self.assertEqual(boxes[0], util.SlideUtil.get_all_text_boxes(slide=self.slide)[0])  # kept, not made again
        placeholders = len(util.SlideUtil.get_all_text_frames(self.deck, True)) - 5  # the masters' and layouts'
        layout_shape = add_shape(self.deck.layout_dudeze[0].shapes, (0, 0, 10, 10))
        self.assertEqual(len(util.SlideUtil.get_all_text_frames(self.deck, False)), 5)
        self.assertEqual(len(util.SlideUtil.get_all_text_frames(pres=self.deck, with_masters=True)), 6 + placeholders)
        with self.assertRaises(TypeError):
            util.SlideUtil.get_all_text_frames(self.deck, 0)
        self.assertDotNetError("System.ArgumentNullException", util.SlideUtil.get_all_text_boxes, None)
        del picture, layout_shape


class SaveLoadTest(velmora_support.LiveHandlesTestCase):
    """A path a shape holds (as a geometry shape will) is kept through save and load."""

    def test_a_held_path_comes_back(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()  # the saved shape is the slide's only one
        shape = add_shape(deck.dudeze[0].shapes, (0, 0, 10, 10))
        path = held(shape, "GeometryPath", "Velmora.Dudeze.GeometryPath")
        path.move_to(1, 2)
        path.cubic_bezier_to(3, 4, 5, 6, 7, 8)
        path.arc_to(3, 4, 5, 6.5)
        path.close_figure()
        path.fill_mode = dudeze.PathFillModeType.LIGHTEN_LESS
        path.stroke = False
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        shapes = back.dudeze[0].shapes
        shape = wrapped(_C["item"](handle_of(shapes), 0))
        again = wrapped(_C["property_object"](handle_of(shape), b"GeometryPath"))
        self.assertIs(type(again), dudeze.GeometryPath)
        self.assertEqual(segments(again), segments(path))
        self.assertEqual((again.fill_mode, again.stroke), (dudeze.PathFillModeType.LIGHTEN_LESS, False))


if __name__ == "__main__":
    unittest.main()
