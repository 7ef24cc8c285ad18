"""The shape collection (ShapeCollection, IShapeCollection), geometry and auto
shapes (GeometryShape, AutoShape and their interfaces) and adjustments
(AdjustValue, AdjustValueCollection and their interfaces): the types' shapes
and bindings, the collection's sequence protocol, every way of adding,
inserting, cloning, removing and reordering shapes and frames, the overload
groups' choices and refusals, auto shapes' types and adjustments, and all of
it kept through save and load.

A slide's `shapes` is the collection; the group's own list, which no member
reaches yet, is read through the stand-in's control of the shape suite."""
import io
import json
import re
import unittest

import velmora_support
from dudeze_generic_support import handle_of, same_object_as
from dudeze_shape_collection_tables import ADJUSTMENTS, ASSEMBLY, BINDINGS, GROUPS, MEMBERS, TYPES
from dudeze_shape_support import _C, wrapped
from test_dudeze_import_failures import CHILD_MADE
from velmora import dudeze

standin = velmora_support.standin()
T = dudeze.ShapeType
SHAPE_ARRAY = "_ArrayWrapper_E4915DEF"


def shim_calls():
    return [c[2] for c in standin.calls() if c[0] == ASSEMBLY and c[1] in (TYPES["ShapeCollection"][3],
                                                                          TYPES["IShapeCollection"][3])]


def inner_list(group):
    """A group shape's own list of shapes."""
    return wrapped(_C["property_object"](handle_of(group), b"Shapes"))


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, base, markers, _) in TYPES.items():
            with self.subTest(name):
                velmora_support.assert_wrapped_type(
                    self, getattr(dudeze, name), "velmora.dudeze." + name, getattr(dudeze, base) if base else object,
                    None if markers is None else [getattr(dudeze, m, None) or getattr(dudeze._tessfold._interop, m)
                                                  for m in markers])

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                own = list(vars(getattr(dudeze, name)))
                self.assertEqual([m for m in own if m in set(methods)], methods)
                self.assertEqual([p for p in own if p in set(properties)], properties)
                self.assertEqual(len(set(methods) | set(properties)), len(methods) + len(properties))

    def test_shapes_use_the_base_members(self):
        for name in ("GeometryShape", "AutoShape"):
            with self.subTest(name):
                for member in ("get_thumbnail", "x", "name", "slide"):
                    self.assertNotIn(member, vars(getattr(dudeze, name)))
        self.assertIs(dudeze.AutoShape.shape_type, dudeze.GeometryShape.shape_type)
        self.assertIsNot(dudeze.AutoShape.shape_lock, dudeze.Shape.shape_lock)


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order, and a
    missing one refuses its type and the types whose validity includes it."""

    def test_binding_order(self):
        shims = {name: shim for name, (_, _, _, shim) in TYPES.items()}
        code = ["from velmora import dudeze"] + ["dudeze.%s.__new__(dudeze.%s)" % (n, n) for n in shims]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(shims.values()))
        for name, shim in shims.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], BINDINGS[name])
        self.assertEqual([len(BINDINGS[n]) for n in ("ShapeCollection", "IShapeCollection")], [63, 66])

    _CHILD = CHILD_MADE + """
import json
from velmora import dudeze
print(json.dumps([made(getattr(dudeze, name)) for name in %r]))
"""

    def test_missing_methods(self):
        names = ("ShapeCollection", "IShapeCollection", "GeometryShape", "AutoShape", "AdjustValueCollection")
        own, referenced = "own", "one or more refereced type is not initialized"
        cases = [
            ((TYPES["IShapeCollection"][3], "btp_IsAssignableTo"), [referenced, own, None, None, None]),
            ((TYPES["ShapeCollection"][3], "call_000_AddChart"), [own, None, None, None, None]),
            ((TYPES["IGeometryShape"][3], "get_AsIShape"), [None, None, referenced, referenced, None]),
            ((TYPES["IAdjustValueCollection"][3], "get_AsIEnumerable"), [None, None, None, None, referenced]),
        ]
        for (shim, method), expected in cases:
            with self.subTest(method):
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
                result = velmora_support.run_python(self._CHILD % (names,), env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                answers = json.loads(result.stdout.splitlines()[-1])
                text = re.escape("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - "
                                 "Method '%s' not found" % (shim, ASSEMBLY, method))
                for name, answer, want in zip(names, answers, expected):
                    with self.subTest(name):
                        if want is None:
                            self.assertIsNone(answer)
                        elif want == own:
                            self.assertRegex(answer[0], "^" + text)
                            self.assertIsNone(answer[1])
                        else:
                            self.assertEqual(answer[0], referenced)
                            self.assertRegex(answer[1], "^" + text)


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation whose first slide holds shapes a, b and c."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()  # the fixture starts without the title slide's placeholders
        self.shapes = self.slide.shapes
        self.a = self.shapes.add_auto_shape(T.RECTANGLE, 10, 20, 100, 50)
        self.b = self.shapes.add_auto_shape(T.ELLIPSE, 210, 20, 100, 50)
        self.c = self.shapes.add_auto_shape(T.RIGHT_ARROW, 410, 20, 100, 50)
        for shape, name in ((self.a, "a"), (self.b, "b"), (self.c, "c")):
            shape.name = name

    def tearDown(self):
        del self.deck, self.slide, self.shapes, self.a, self.b, self.c
        super().tearDown()

    def names(self, shapes=None):
        return [s.name for s in (self.shapes if shapes is None else shapes)]


class SequenceTest(Deck):
    def test_the_slide_list(self):
        self.assertIs(type(self.shapes), dudeze.ShapeCollection)
        self.assertEqual(self.shapes, self.slide.shapes)
        self.assertIsNone(self.shapes.parent_group)
        self.assertIs(type(self.deck.masters[0].shapes), dudeze.ShapeCollection)

    def test_indexing(self):
        s = self.shapes
        self.assertEqual((len(s), s.length, len(s.copy())), (3, 3, 3))
        for index, name in [(0, "a"), (2, "c"), (-1, "c"), (-3, "a"), (True, "b")]:
            with self.subTest(index=index):
                self.assertIs(type(s[index]), dudeze.AutoShape)
                self.assertEqual(s[index].name, name)
        for index in (3, -4, 2 ** 32, -2 ** 32, 2 ** 70):
            with self.subTest(index=index), self.assertRaises(IndexError):
                s[index]
        for key, type_name in (("0", "str"), (1.0, "float")):
            with self.subTest(key=key), self.assertRaises(TypeError) as caught:
                s[key]
            self.assertEqual(str(caught.exception), "list indices must be integers or slices, not " + type_name)
        with self.assertRaises(ValueError):
            s[::0]

    def test_slices_iteration_and_lists(self):
        s = self.shapes
        for key, names in [(slice(1, 3), ["b", "c"]), (slice(None, None, -1), ["c", "b", "a"]),
                           (slice(5, 2), []), (slice(5, 9), [])]:
            with self.subTest(key=key):
                got = s[key]
                self.assertIs(type(got), list)
                self.assertEqual(self.names(got), names)
        self.assertEqual(self.names(iter(s)), ["a", "b", "c"])
        self.assertEqual(self.names(reversed(s)), ["c", "b", "a"])
        self.assertEqual(list(s), s[:])
        self.assertIn(self.b, s)
        self.assertTrue(s.contains(self.b))
        self.assertNotIn(1, s)
        self.assertEqual(s.count(self.b), 1)
        self.assertEqual(len(s + [1]), 4)
        self.assertEqual((s * 0, len(s * 2)), ([], 6))
        alias = s
        alias += [1]
        self.assertIs(type(alias), list)
        self.assertEqual(len(s), 3)

    def test_live_iterators_refuse_a_changed_collection(self):
        changes = [("add_auto_shape", lambda: self.shapes.add_auto_shape(T.PLUS, 0, 0, 1, 1)),
                   ("remove_at", lambda: self.shapes.remove_at(2)), ("reorder", lambda: self.shapes.reorder(0, self.c)),
                   ("clear", lambda: self.shapes.clear())]
        for name, change in changes:
            with self.subTest(name):
                self.setUp()
                it = iter(self.shapes)
                self.assertEqual(next(it).name, "a")
                change()
                text = self.assertDotNetError("System.InvalidOperationException", next, it)
                self.assertIn("Collection was modified; enumeration operation may not execute.", text)
        # the runtime's own enumerator over a generated collection (an auto shape's adjustments)
        shape = self.shapes.add_auto_shape(T.RIGHT_ARROW, 0, 0, 10, 10)
        it = iter(shape.adjustments)
        next(it)
        shape.shape_type = T.PLUS
        self.assertDotNetError("System.InvalidOperationException", next, it)

    def test_no_item_assignment(self):
        with self.assertRaises(TypeError):
            self.shapes[0] = self.a
        with self.assertRaises(TypeError):
            del self.shapes[0]

    def test_views_and_arrays(self):
        for owner in (self.shapes, same_object_as(dudeze.IShapeCollection, self.shapes)):
            for view in ("as_i_collection", "as_i_enumerable"):
                with self.subTest(type(owner).__name__, view=view):
                    got = getattr(owner, view)
                    self.assertIs(type(got), dudeze.ShapeCollection)
                    self.assertEqual(len(got), 3)
        whole = self.shapes.to_array()
        self.assertEqual(type(whole).__name__, SHAPE_ARRAY)
        self.assertEqual(self.names(whole), ["a", "b", "c"])
        self.assertEqual(self.names(self.shapes.to_array(start_index=1, count=2)), ["b", "c"])
        self.assertDotNetError("System.ArgumentException", self.shapes.to_array, 2, 2)
        self.assertDotNetError("System.ArgumentOutOfRangeException", self.shapes.to_array, -1, 1)


class ChangeTest(Deck):
    """Each change as a table: the call, then the names in list order, which
    is the shapes' z-order."""

    def test_changes(self):
        def named(shape):
            shape.name = "new"
        cases = [
            (lambda s: named(s.add_auto_shape(T.TRIANGLE, 0, 0, 5, 5)), ["a", "b", "c", "new"]),
            (lambda s: named(s.insert_auto_shape(1, T.TRIANGLE, 0, 0, 5, 5, True)), ["a", "new", "b", "c"]),
            (lambda s: named(s.insert_auto_shape(3, T.TRIANGLE, 0, 0, 5, 5)), ["a", "b", "c", "new"]),
            (lambda s: s.add_clone(self.b), ["a", "b", "c", "b"]),
            (lambda s: s.insert_clone(0, self.c, 1, 2), ["c", "a", "b", "c"]),
            (lambda s: s.remove(self.b), ["a", "c"]),
            (lambda s: s.remove_at(0), ["b", "c"]),
            (lambda s: s.reorder(2, self.a), ["b", "c", "a"]),
            (lambda s: s.reorder(0, [self.c, self.b]), ["c", "b", "a"]),
            (lambda s: s.reorder(1, (self.a,)), ["b", "a", "c"]),
            (lambda s: s.reorder(0, s.to_array(2, 1)), ["c", "a", "b"]),
            (lambda s: s.clear(), []),
        ]
        for change, names in cases:
            with self.subTest(names=names):
                self.tearDown()
                self.setUp()
                change(self.shapes)
                self.assertEqual(self.names(), names)
                self.assertEqual([shape.z_order_position for shape in self.shapes], list(range(len(names))))

    def test_refusals(self):
        s = self.shapes
        other = dudeze.Presentation().dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1)
        cases = [
            ("System.ArgumentOutOfRangeException", s.insert_auto_shape, (4, T.RECTANGLE, 0, 0, 1, 1)),
            ("System.ArgumentOutOfRangeException", s.insert_clone, (-1, self.a)),
            ("System.ArgumentOutOfRangeException", s.remove_at, (3,)),
            ("System.ArgumentOutOfRangeException", s.reorder, (3, self.a)),
            ("System.ArgumentException", s.add_auto_shape, (T.RECTANGLE, 0, 0, -1, 1)),
            ("System.ArgumentException", s.add_clone, (self.a, 0, 0, 1, float("nan"))),
            ("System.ArgumentException", s.remove, (other,)),
            ("System.ArgumentException", s.reorder, (0, other)),
            ("System.ArgumentException", s.reorder, (0, [self.a, other])),
            ("System.ArgumentNullException", s.remove, (None,)),
            ("System.ArgumentNullException", s.reorder, (0, None)),
            ("System.ArgumentNullException", s.add_clone, (None,)),
            ("System.ArgumentNullException", s.add_table, (0, 0, None, [1.0])),
            ("System.ComponentModel.InvalidEnumArgumentException", s.add_auto_shape, (99999999, 0, 0, 1, 1)),
            ("System.ComponentModel.InvalidEnumArgumentException", s.insert_auto_shape, (0, -1, 0, 0, 1, 1)),
            ("System.ComponentModel.InvalidEnumArgumentException", s.add_connector, (99999999, 0, 0, 1, 1)),
        ] + [("System.ArgumentException", s.add_auto_shape, (T.RECTANGLE,) + box)
             for value in (float("nan"), float("inf"), -float("inf"))
             for box in ((value, 0, 1, 1), (0, value, 1, 1), (0, 0, value, 1), (0, 0, 1, value))]
        for exception, call, args in cases:
            with self.subTest(call.__name__, args=args):
                self.assertDotNetError(exception, call, *args)
                self.assertEqual(self.names(), ["a", "b", "c"])

    def test_index_of(self):
        s = self.shapes
        self.assertEqual([s.index_of(x) for x in (self.a, self.c, None)], [0, 2, -1])
        self.assertEqual(s.index_of(dudeze.Presentation().dudeze[0].shapes.add_auto_shape(T.PLUS, 0, 0, 1, 1)), -1)

    def test_ids_are_given_at_creation(self):
        made = [self.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1) for _ in range(2)]
        self.assertGreater(made[1].unique_id, made[0].unique_id)  # given in the order made, not read
        shapes = list(self.shapes)
        self.assertEqual(len({x.unique_id for x in shapes}), 5)
        self.assertEqual([x.office_interop_shape_id for x in shapes], [2, 3, 4, 5, 6])
        self.assertEqual(made[1].name, "AutoShape %d" % made[1].unique_id)
        clone = self.shapes.add_clone(self.a)
        self.assertNotIn(clone.unique_id, {x.unique_id for x in shapes})
        self.assertEqual(clone.office_interop_shape_id, 7)

    def test_clones(self):
        self.a.rotation = 30
        cases = [
            ((self.a,), (10, 20, 100, 50)),
            ((self.a, 1, 2), (1, 2, 100, 50)),
            ((self.a, 1, 2, 3, 4), (1, 2, 3, 4)),
        ]
        for args, frame in cases:
            with self.subTest(args=len(args)):
                clone = self.shapes.add_clone(*args)
                self.assertIs(type(clone), dudeze.AutoShape)
                self.assertEqual((clone.x, clone.y, clone.width, clone.height), frame)
                self.assertEqual((clone.name, clone.rotation, clone.shape_type), ("a", 30, T.RECTANGLE))
        # a clone into another presentation, and its own adjustments
        other = dudeze.Presentation()
        copy = other.dudeze[0].shapes.insert_clone(0, self.c)
        copy.adjustments[0].raw_value = 7
        self.assertEqual([v.raw_value for v in self.c.adjustments], [50000, 50000])
        self.assertEqual(copy.slide, other.dudeze[0])

    def test_groups(self):
        for group in (self.shapes.add_group_shape(), self.shapes.insert_group_shape(0),
                      self.shapes.add_group_shape(None, 1, 2, 3, 4)):
            with self.subTest(z=group.z_order_position):
                self.assertIs(type(group), dudeze.GroupShape)
                inner = inner_list(group)
                self.assertIs(type(inner), dudeze.ShapeCollection)
                self.assertEqual(len(inner), 0)
                self.assertEqual(inner.parent_group, group)
                empty = (group.x, group.y, group.width, group.height)
                shape = inner.add_auto_shape(T.HEXAGON, 0, 0, 1, 1)
                self.assertEqual((shape.parent_group, shape.is_grouped, shape.slide), (group, True, self.slide))
                # an empty group keeps the frame it was made with; then it covers its shapes
                self.assertEqual((group.x, group.y, group.width, group.height), (0, 0, 1, 1))
        self.assertEqual(empty, (1, 2, 3, 4))
        clone = self.shapes.add_clone(self.shapes[0])
        self.assertEqual(len(inner_list(clone)), 1)
        self.assertNotEqual(inner_list(clone)[0].unique_id, inner_list(self.shapes[0])[0].unique_id)


class FrameTest(Deck):
    """Every member that adds a frame: the result's class, its frame and place."""

    def test_frames(self):
        s, slide, L = self.shapes, self.slide, len(self.shapes)
        stream = io.BytesIO(b"RIFF")
        cases = [
            (lambda: s.add_chart(1, 1, 2, 3, 4), dudeze.charts.Chart, L),
            (lambda: s.add_chart(1, 1, 2, 3, 4, False), dudeze.charts.Chart, L),
            (lambda: s.insert_chart(1, 1, 2, 3, 4, 0), dudeze.charts.Chart, 0),
            (lambda: s.insert_chart(1, 1, 2, 3, 4, 1, True), dudeze.charts.Chart, 1),
            (lambda: s.add_zoom_frame(1, 2, 3, 4, slide), dudeze.ZoomFrame, L),
            (lambda: s.add_zoom_frame(1, 2, 3, 4, slide, None), dudeze.ZoomFrame, L),
            (lambda: s.insert_zoom_frame(0, 1, 2, 3, 4, None), dudeze.ZoomFrame, 0),
            (lambda: s.insert_zoom_frame(1, 1, 2, 3, 4, None, None), dudeze.ZoomFrame, 1),
            (lambda: s.add_section_zoom_frame(1, 2, 3, 4, None), dudeze.SectionZoomFrame, L),
            (lambda: s.add_section_zoom_frame(1, 2, 3, 4, None, None), dudeze.SectionZoomFrame, L),
            (lambda: s.insert_section_zoom_frame(2, 1, 2, 3, 4, None), dudeze.SectionZoomFrame, 2),
            (lambda: s.insert_section_zoom_frame(0, 1, 2, 3, 4, None, None), dudeze.SectionZoomFrame, 0),
            (lambda: s.add_ole_object_frame(1, 2, 3, 4, None), dudeze.OleObjectFrame, L),
            (lambda: s.add_ole_object_frame(1, 2, 3, 4, "Excel.Sheet", "book.xlsx"), dudeze.OleObjectFrame, L),
            (lambda: s.insert_ole_object_frame(0, 1, 2, 3, 4, None), dudeze.OleObjectFrame, 0),
            (lambda: s.insert_ole_object_frame(1, 1, 2, 3, 4, "Excel.Sheet", None), dudeze.OleObjectFrame, 1),
            (lambda: s.add_video_frame(1, 2, 3, 4, "clip.mp4"), dudeze.VideoFrame, L),
            (lambda: s.add_video_frame(1, 2, 3, 4, video=None), dudeze.VideoFrame, L),
            (lambda: s.insert_video_frame(0, 1, 2, 3, 4, None), dudeze.VideoFrame, 0),
            (lambda: s.add_audio_frame_embedded(1, 2, 3, 4, stream), dudeze.AudioFrame, L),
            (lambda: s.add_audio_frame_embedded(1, 2, 3, 4, audio=None), dudeze.AudioFrame, L),
            (lambda: s.insert_audio_frame_embedded(1, 1, 2, 3, 4, io.BytesIO()), dudeze.AudioFrame, 1),
            (lambda: s.insert_audio_frame_embedded(0, 1, 2, 3, 4, audio=None), dudeze.AudioFrame, 0),
            (lambda: s.add_audio_frame_cd(1, 2, 3, 4), dudeze.AudioFrame, L),
            (lambda: s.insert_audio_frame_cd(0, 1, 2, 3, 4), dudeze.AudioFrame, 0),
            (lambda: s.add_audio_frame_linked(1, 2, 3, 4, "a.wav"), dudeze.AudioFrame, L),
            (lambda: s.insert_audio_frame_linked(3, 1, 2, 3, 4, "a.wav"), dudeze.AudioFrame, 3),
            (lambda: s.add_smart_art(1, 2, 3, 4, 7), dudeze.smartart.SmartArt, L),
            (lambda: s.add_summary_zoom_frame(1, 2, 3, 4), dudeze.SummaryZoomFrame, L),
            (lambda: s.insert_summary_zoom_frame(0, 1, 2, 3, 4), dudeze.SummaryZoomFrame, 0),
            (lambda: s.add_picture_frame(T.RECTANGLE, 1, 2, 3, 4, None), dudeze.PictureFrame, L),
            (lambda: s.insert_picture_frame(1, T.RECTANGLE, 1, 2, 3, 4, None), dudeze.PictureFrame, 1),
            (lambda: s.add_math_shape(1, 2, 3, 4), dudeze.AutoShape, L),
            (lambda: s.add_connector(T.LINE, 1, 2, 3, 4), dudeze.Connector, L),
            (lambda: s.insert_connector(0, T.LINE, 1, 2, 3, 4, False), dudeze.Connector, 0),
        ]
        for index, (add, cls, place) in enumerate(cases):
            with self.subTest(index=index, cls=cls.__name__):
                frame = add()
                self.assertIs(type(frame), cls)
                self.assertEqual(len(self.shapes), L + 1)
                self.assertEqual(self.shapes[place], frame)
                self.assertEqual((frame.x, frame.y, frame.width, frame.height), (1, 2, 3, 4))
                self.assertEqual((frame.slide, frame.z_order_position), (slide, place))
                self.assertTrue(frame.name)
                self.shapes.remove(frame)

    def test_tables_are_their_columns_and_rows(self):
        table = self.shapes.add_table(10, 10, [50.0, 60.0], [20.0, 20.0, 20.0])
        self.assertIs(type(table), dudeze.Table)
        self.assertEqual((table.x, table.y, table.width, table.height), (10, 10, 110, 60))
        table = self.shapes.insert_table(0, 1, 2, (5, 5), range(1, 4))
        self.assertEqual((self.shapes[0], table.width, table.height), (table, 10, 6))
        self.assertDotNetError("System.ArgumentException", self.shapes.add_table, 0, 0, [-1.0], [1.0])
        with self.assertRaises(TypeError):
            self.shapes.add_table(0, 0, ["wide"], [1.0])
        self.assertEqual(len(self.shapes), 5)


class OverloadTest(Deck):
    def test_no_form_matches(self):
        for view in (self.shapes, same_object_as(dudeze.IShapeCollection, self.shapes)):
            for member, forms in GROUPS:
                with self.subTest(type(view).__name__, member=member):
                    texts = self.assertNoFormMatched(forms, getattr(view, member), *((object(),) * 9))
                    self.assertTrue(all(isinstance(t, str) for t in texts))

    def test_choice(self):
        s = self.shapes
        cases = [
            (lambda: s.add_chart(1, 0, 0, 400, 300), "call_000_AddChart"),
            (lambda: s.add_chart(1, 0, 0, 400, 300, False), "call_001_AddChart"),
            (lambda: s.insert_chart(2, 1, 0, 0, 400, 2), "call_000_InsertChart"),
            (lambda: s.add_video_frame(0, 0, 100, 100, None), "call_000_AddVideoFrame"),
            (lambda: s.add_video_frame(0, 0, 100, 100, video=None), "call_001_AddVideoFrame"),
            (lambda: s.add_audio_frame_embedded(0, 0, 50, 50, io.BytesIO(b"RIFF")), "call_000_AddAudioFrameEmbedded"),
            (lambda: s.add_ole_object_frame(0, 0, 100, 100, "cls", "path"), "call_001_AddOleObjectFrame"),
            (lambda: s.add_ole_object_frame(0, 0, 100, 100, None), "call_000_AddOleObjectFrame"),
            (lambda: s.add_group_shape(), "call_000_AddGroupShape"),
            (lambda: s.add_group_shape(svg_image=None, x=0, y=0, width=1, height=1), "call_001_AddGroupShape"),
            (lambda: s.to_array(start_index=0, count=1), "call_001_ToArray"),
            (lambda: s.add_auto_shape(T.RECTANGLE, 10, 20, 100, 50), "call_000_AddAutoShape"),
            (lambda: s.add_auto_shape(float(T.RECTANGLE), 1, 2, 3, 4, True), "call_001_AddAutoShape"),
            (lambda: s.reorder(0, [self.a]), "call_001_Reorder"),
            (lambda: s.add_clone(self.a, 1, 2), "call_001_AddClone"),
        ]
        for call, delegate in cases:
            with self.subTest(delegate):
                standin.journal_clear()
                call()
                self.assertEqual(shim_calls()[0], delegate)
        with open(__file__, "rb") as binary:
            self.assertIs(type(s.add_audio_frame_embedded(0, 0, 50, 50, binary)), dudeze.AudioFrame)
        with open(__file__) as text:
            texts = self.assertNoFormMatched(2, s.add_audio_frame_embedded, 0, 0, 50, 50, text)
        self.assertEqual(texts, ["can't build Stream from '_io.TextIOWrapper'",
                                 "can't build IAudio value from '_io.TextIOWrapper'"])
        self.assertEqual(len(self.assertNoFormMatched(2, s.to_array, 1)), 2)
        self.assertEqual(len(self.assertNoFormMatched(2, s.add_auto_shape, T.RECTANGLE, 10, 20, 100, 50, 1)), 2)
        self.assertEqual(len(self.assertNoFormMatched(2, s.add_chart, 1, 0, 0, 400, 300, 0)), 2)
        self.assertEqual(len(self.assertNoFormMatched(3, s.add_clone, self.a, True)), 3)
        self.assertDotNetError("System.ArgumentNullException", s.reorder, 0, None)  # the one-shape form
        self.assertIn("(Parameter 'audioStream')", self.assertDotNetError(
            "System.ArgumentNullException", s.add_audio_frame_embedded, 0, 0, 50, 50, None))

    def test_converters(self):
        s = self.shapes
        cases = [
            (lambda: s.index_of(1), "can't build IShape value from 'int'"),
            (lambda: s.remove(s), "can't build IShape value from 'velmora.dudeze.ShapeCollection'"),
            (lambda: s.remove_at("0"), None),
            (lambda: s.insert_group_shape(True), None),
            (lambda: s.add_math_shape(1, 2, 3, True), None),
            (lambda: s.add_smart_art(1, 2, 3, 4, 2 ** 32), None),
        ]
        for call, text in cases:
            with self.subTest(text), self.assertRaises((TypeError, OverflowError)) as caught:
                call()
            if text:
                self.assertEqual(str(caught.exception), text)
        self.assertEqual(len(s), 3)


class GeometryTest(Deck):
    def test_shape_types_and_their_adjustments(self):
        for name, expected in ADJUSTMENTS.items():
            with self.subTest(name):
                shape = self.shapes.add_auto_shape(getattr(T, name), 0, 0, 10, 10)
                self.assertEqual(shape.shape_type, getattr(T, name))
                self.assertIs(type(shape.shape_type), int)
                adjustments = shape.adjustments
                self.assertIs(type(adjustments), dudeze.AdjustValueCollection)
                self.assertEqual([(v.name, v.raw_value) for v in adjustments], expected)
                self.assertTrue(all(type(v) is dudeze.AdjustValue for v in adjustments))
        self.b.shape_type = T.HEXAGON  # a new type takes its own adjustments
        self.assertEqual([v.name for v in self.b.adjustments], ["adj", "vf"])
        picture = self.shapes.add_picture_frame(T.OCTAGON, 0, 0, 1, 1, None)
        self.assertEqual((picture.shape_type, [v.name for v in picture.adjustments]), (T.OCTAGON, ["adj"]))
        self.b.shape_type = 12345  # any int32 passes
        self.assertEqual((self.b.shape_type, len(self.b.adjustments)), (12345, 0))

    def test_adjustment_values(self):
        value = self.c.adjustments[1]
        value.raw_value = 2 ** 40
        self.assertEqual(self.c.adjustments[1].raw_value, 2 ** 40)
        value.angle_value = 45.5
        self.assertEqual((value.raw_value, value.angle_value), (2730000, 45.5))
        value.raw_value = 100000
        self.assertEqual(value.angle_value, 1.6666666269302368)  # 32-bit float
        self.assertDotNetError("System.ArgumentOutOfRangeException", setattr, value, "angle_value", float("inf"))
        twin = same_object_as(dudeze.IAdjustValue, value)
        self.assertEqual((twin.name, twin.raw_value), ("adj2", 100000))
        for prop, bad in (("raw_value", 2 ** 63), ("raw_value", "1"), ("angle_value", "1"), ("name", "x")):
            with self.subTest(prop, bad=bad), self.assertRaises((TypeError, OverflowError, AttributeError)):
                setattr(value, prop, bad)
        with self.assertRaises(TypeError):
            del value.raw_value

    def test_adjustment_collection(self):
        self.shapes.add_auto_shape(T.FIVE_POINTED_STAR, 0, 0, 1, 1)
        for c in (self.shapes[-1].adjustments, same_object_as(dudeze.IAdjustValueCollection, self.shapes[-1].adjustments)):
            with self.subTest(type(c).__name__):
                self.assertEqual((len(c), c.length, len(c.copy())), (3, 3, 3))
                self.assertEqual(c[-1].name, "vf")
                for index in (3, -4):
                    with self.assertRaises(IndexError) as caught:
                        c[index]
                    self.assertEqual(str(caught.exception), "list index out of range")
                self.assertEqual([v.name for v in c[0:2]], ["adj", "hf"])
                self.assertEqual([v.name for v in c[::-1]], ["vf", "hf", "adj"])
                self.assertEqual(c[5:9], [])
                with self.assertRaises(TypeError) as caught:
                    c["0"]
                self.assertEqual(str(caught.exception), "list indices must be integers or slices, not str")
                with self.assertRaises(TypeError):
                    c[0] = c[1]
                with self.assertRaises(TypeError):
                    del c[0]
                self.assertEqual((len(c + [1]), c * 0), (4, []))
                self.assertIn(c[1], c)
                self.assertIs(type(c.as_i_collection), dudeze.AdjustValueCollection)
                self.assertIs(type(c.as_i_enumerable), dudeze.AdjustValueCollection)

    def test_auto_shape_members(self):
        shape = self.a
        self.assertIs(type(shape.as_i_geometry_shape), dudeze.AutoShape)
        self.assertIs(type(shape.as_i_shape), dudeze.AutoShape)
        interface = same_object_as(dudeze.IAutoShape, shape)
        for view in (shape, interface):
            with self.subTest(type(view).__name__):
                view.use_background_fill = True
                self.assertIs(shape.use_background_fill, True)
                view.use_background_fill = False
                self.assertIs(interface.use_background_fill, False)
                with self.assertRaises(TypeError) as caught:
                    view.use_background_fill = 0
                self.assertEqual(str(caught.exception), "can't build bool from 'int'")
                self.assertIs(view.is_text_box, False)
                self.assertEqual(view.name, "a")
                self.assertEqual(view.shape_type, T.RECTANGLE)
        self.assertEqual(interface.adjustments.length, 0)
        self.assertEqual(same_object_as(dudeze.IGeometryShape, self.c).adjustments.length, 2)

    def test_geometry_paths(self):
        for view in (self.a, same_object_as(dudeze.IGeometryShape, self.a)):
            with self.subTest(type(view).__name__):
                self.assertEqual(len(view.get_geometry_paths()), 1)  # its rectangle's outline
                view.set_geometry_paths([])
                self.assertEqual(len(view.get_geometry_paths()), 1)
                with self.assertRaises(TypeError) as caught:
                    view.set_geometry_paths(5)
                self.assertEqual(str(caught.exception), "can't build Array value from 'int'")
                self.assertDotNetError("System.ArgumentNullException", view.set_geometry_path, None)
                self.assertEqual(len(view.create_shape_elements()), 1)  # its rectangle


class SaveLoadTest(Deck):
    def test_kept_through_save_and_load(self):
        self.c.adjustments[0].raw_value = 123
        self.b.shape_type = T.DONUT
        group = self.shapes.add_group_shape(None, 1, 2, 3, 4)
        inner_list(group).add_auto_shape(T.PLUS, 5, 6, 7, 8)
        self.shapes.add_table(0, 0, [1.0], [2.0])
        self.shapes.reorder(0, self.c)
        kept = [(type(x), x.name, x.unique_id, x.office_interop_shape_id, x.x, x.width) for x in self.shapes]
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        loaded = dudeze.Presentation(buffer)
        back = loaded.dudeze[0].shapes
        self.assertEqual([(type(x), x.name, x.unique_id, x.office_interop_shape_id, x.x, x.width) for x in back], kept)
        self.assertEqual([(v.name, v.raw_value) for v in back[0].adjustments], [("adj1", 123), ("adj2", 50000)])
        self.assertEqual((back[2].shape_type, [v.name for v in back[2].adjustments]), (T.DONUT, ["adj"]))
        self.assertEqual([x.shape_type for x in inner_list(back[3])], [T.PLUS])
        self.assertEqual(inner_list(back[3]).parent_group, back[3])


if __name__ == "__main__":
    unittest.main()
