"""The shape base type: Shape and IShape (with IHyperlinkContainer, whose
accessors IShape lists): the types' shapes and bindings, the hosts their rows
call, every property's round trip and converter errors, the overload groups,
thumbnails and SVG, placeholders and hyperlinks, a shape's place on its slide
and in its group, its identifiers, and shapes kept through copies, save and
load.

No member lists a slide's shapes yet, so the suite puts shapes on slides as
.NET code of the library would: the stand-in's control functions append a
new .NET shape to a slide's shape list and read the list's items, and the
module's object writer wraps them as results are wrapped."""
import io
import json
import math
import re
import unittest

import velmora_support
from dudeze_generic_support import handle_of, same_object_as
from dudeze_shape_support import _C, AUTO_SHAPE, add_shape, dotnet, held, items, wrapped
from dudeze_shape_tables import (ASSEMBLY, BINDINGS, ENUMS, FOREIGN_ROWS, GETTERS, GROUPS, ISHAPE_SHIM, MEMBERS,
                                 SETTABLE, SHAPE_SHIM, TYPES)
from test_dudeze_import_failures import CHILD_MADE
from velmora import dudeze

standin = velmora_support.standin()
B = dudeze.ShapeThumbnailBounds


def inner_list(group):
    """A group shape's own list of shapes (made empty)."""
    return held(group, "Shapes", "Velmora.Dudeze.ShapeCollection")


def shim_calls():
    return [(c[1], c[2]) for c in standin.calls() if c[0] == ASSEMBLY]


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, markers, _) in TYPES.items():
            with self.subTest(name):
                velmora_support.assert_wrapped_type(
                    self, getattr(dudeze, name), "velmora.dudeze." + name, object,
                    None if markers is None else [getattr(dudeze, m) for m in markers])

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(dudeze, name), methods, properties)

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)
        self.assertTrue(all(-128 <= m.value < 128 for m in dudeze.BlackWhiteMode))

    def test_shape_classes_use_the_base_members(self):
        for name in ("GeometryShape", "AutoShape", "GroupShape", "GraphicalObject", "PictureFrame", "AudioFrame"):
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertTrue(issubclass(t, dudeze.Shape))
                for member in ("get_thumbnail", "x", "name", "slide", "hyperlink_click"):
                    self.assertNotIn(member, vars(t))
                    self.assertIs(getattr(t, member), vars(dudeze.Shape)[member])


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order, and a
    missing one refuses the type and the types whose validity includes it."""

    def test_binding_order(self):
        shims = {name: shim for name, (_, _, shim) in TYPES.items()}
        code = ["from velmora import dudeze"]
        code += ["dudeze.%s.__new__(dudeze.%s)" % (name, name) for name in shims]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(shims.values()))
        for name, shim in shims.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], BINDINGS[name])
        self.assertEqual([len(BINDINGS[n]) for n in ("Shape", "IShape", "IHyperlinkContainer")], [51, 47, 6])

    _CHILD = CHILD_MADE + """
import json
from velmora import dudeze
print(json.dumps([made(getattr(dudeze, name)) for name in ("Shape", "IShape", "IHyperlinkContainer")]))
"""

    def test_missing_methods(self):
        def refused(shim, method):
            return "^" + re.escape("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - "
                                   "Method '%s' not found" % (shim, ASSEMBLY, method))
        component = TYPES["IHyperlinkContainer"][2].replace("IHyperli_0A61B97E", "ISlideCo_432D516C")
        container = TYPES["IHyperlinkContainer"][2]
        own, referenced = "own", "one or more refereced type is not initialized"
        # missing method: what Shape, IShape and IHyperlinkContainer answer
        # (None: made; own: the binding text; referenced: chained over it).
        cases = [
            ((SHAPE_SHIM, "get_Presentation"), [own, None, None]),
            ((ISHAPE_SHIM, "btp_IsAssignableTo"), [referenced, own, None]),
            ((component, "get_AsIPresentationComponent"), [referenced, referenced, None]),
            # Shape asks IShape for IShape's own host only.
            ((container, "get_HyperlinkManager"), [None, referenced, own]),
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
                    elif want == own:
                        self.assertRegex(answer[0], refused(shim, method))
                        self.assertIsNone(answer[1])
                    else:
                        self.assertEqual(answer[0], referenced)
                        self.assertRegex(answer[1], refused(shim, method))


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation whose first slide holds three auto shapes."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slides = self.deck.dudeze
        self.slide = self.slides[0]
        self.list = self.slide.shapes
        self.list.clear()  # the fixture starts without the title slide's placeholders
        self.a, self.b, self.c = (add_shape(self.list, frame=(10 + 200 * i, 20, 100, 50)) for i in range(3))

    def tearDown(self):
        del self.deck, self.slides, self.slide, self.list, self.a, self.b, self.c
        super().tearDown()


class RowTest(Deck):
    def test_rows_call_their_hosts(self):
        views = {"Shape": self.a, "IShape": same_object_as(dudeze.IShape, self.a)}
        for name, view in views.items():
            own = TYPES[name][2]
            for prop in MEMBERS[name][1]:
                with self.subTest(type=name, property=prop):
                    standin.journal_clear()
                    vars(getattr(dudeze, name))[prop].__get__(view)  # an auto shape shadows shape_lock
                    self.assertEqual(shim_calls()[0], (FOREIGN_ROWS.get((name, prop), own), GETTERS[prop]))

    def test_results_are_typed_by_the_registry(self):
        shape = same_object_as(dudeze.IShape, self.a)
        self.assertIs(type(self.a.slide), dudeze.Slide)
        for view in (self.a, shape):
            with self.subTest(type(view).__name__):
                self.assertIs(type(view.presentation), dudeze.Presentation)
                self.assertIs(type(view.frame), dudeze.ShapeFrame)
                for prop in ("as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component"):
                    self.assertIs(type(getattr(view, prop)), dudeze.AutoShape)
        # A shape is an instance of Shape, not of IShape; the twins' wrappers
        # of one .NET shape do not compare equal, two IShape wrappers do.
        self.assertIsInstance(self.a, dudeze.Shape)
        self.assertNotIsInstance(self.a, dudeze.IShape)
        self.assertFalse(self.a == shape)
        self.assertTrue(self.a != shape)
        self.assertEqual(shape, same_object_as(dudeze.IShape, self.a))


class PropertyTest(Deck):
    # (property, value set, value read back)
    ROUND_TRIPS = [
        ("x", 0.1, 0.10000000149011612),
        ("y", -3, -3.0),
        ("width", 250.5, 250.5),
        ("height", 0, 0.0),
        ("rotation", 400.25, 400.25),
        ("hidden", True, True),
        ("black_white_mode", dudeze.BlackWhiteMode.GRAY, int(dudeze.BlackWhiteMode.GRAY)),
        ("name", "Rectangle 1", "Rectangle 1"),
        ("alternative_text", "a chart of \u00e9t\u00e9 \U0001f600", "a chart of \u00e9t\u00e9 \U0001f600"),
        ("alternative_text_title", "Title", "Title"),
        ("name", None, None),
    ]

    def test_round_trips(self):
        shape = same_object_as(dudeze.IShape, self.a)
        for setter, getter in ((self.a, shape), (shape, self.a)):
            for prop, value, expected in self.ROUND_TRIPS:
                with self.subTest(via=type(setter).__name__, property=prop, value=value):
                    setattr(setter, prop, value)
                    self.assertEqual(getattr(getter, prop), expected)
                    self.assertEqual(type(getattr(getter, prop)), type(expected))

    # (property, value, exception, text)
    CONVERTER_ERRORS = [
        ("hidden", 1, TypeError, "can't build bool from 'int'"),
        ("hidden", None, TypeError, "can't build bool from 'NoneType'"),
        ("x", "1", TypeError, "can't build 'Single' from 'str'"),
        ("rotation", None, TypeError, "can't build 'Single' from 'NoneType'"),
        ("width", True, TypeError, "can't build 'Single' from 'bool'"),
        ("black_white_mode", 300, OverflowError, "value too big to convert to 'SByte'"),
        ("black_white_mode", -129, OverflowError, "value too small to convert to 'SByte'"),
        ("black_white_mode", 0.5, TypeError, "can't build 'SByte' from 'float'"),
        ("name", 5, TypeError, "can't build String from 'int'"),
        ("alternative_text", b"text", TypeError, "can't build String from 'bytes'"),
        ("frame", 5, TypeError, "can't build IShapeFrame value from 'int'"),
        ("raw_frame", "frame", TypeError, "can't build IShapeFrame value from 'str'"),
        ("hyperlink_click", "http://example.com", TypeError, "can't build IHyperlink value from 'str'"),
        ("hyperlink_mouse_over", 1.5, TypeError, "can't build IHyperlink value from 'float'"),
    ]

    def test_converter_errors_leave_the_value(self):
        def value(view, prop):  # a frame is a new object on each read: its values
            return (view.x, view.y, view.width, view.height) if prop.endswith("frame") else getattr(view, prop)

        shape = same_object_as(dudeze.IShape, self.a)
        for view in (self.a, shape):
            for prop, given, error, text in self.CONVERTER_ERRORS:
                with self.subTest(via=type(view).__name__, property=prop, value=given):
                    velmora_support.assert_set_refused(self, view, prop, given, error, text, read=value)

    def test_deleting_is_refused(self):
        for view in (self.a, same_object_as(dudeze.IShape, self.a)):
            for prop in SETTABLE:
                with self.subTest(via=type(view).__name__, property=prop):
                    with self.assertRaises(TypeError) as caught:
                        delattr(view, prop)
                    self.assertEqual(str(caught.exception), "can't delete attribute")
        self.assertEqual((self.a.x, self.a.width), (10.0, 100.0))

    def test_a_size_must_be_finite_and_not_negative(self):
        for view in (self.a, same_object_as(dudeze.IShape, self.a)):
            for prop, value in (("width", -1), ("height", -0.5), ("width", math.nan), ("height", math.inf)):
                with self.subTest(via=type(view).__name__, property=prop, value=value):
                    self.assertDotNetError("System.ArgumentException", setattr, view, prop, value)
                    self.assertEqual((view.width, view.height), (100.0, 50.0))
        self.a.x = -5  # a position may be anything
        self.assertEqual(self.a.x, -5.0)

    def test_new_shape_defaults(self):
        shape = add_shape(self.list)
        self.assertEqual(shape.black_white_mode, dudeze.BlackWhiteMode.NOT_DEFINED)
        self.assertIs(type(shape.black_white_mode), int)
        self.assertEqual((shape.hidden, shape.rotation, shape.is_text_holder, shape.connection_site_count),
                         (False, 0.0, False, 4))  # a rectangle's four sites
        for prop in ("placeholder", "hyperlink_click", "hyperlink_mouse_over", "parent_group"):
            self.assertIsNone(getattr(shape, prop), prop)

    def test_frames(self):
        self.a.rotation = 30
        for prop in ("frame", "raw_frame"):
            with self.subTest(prop):
                self.b.x = 0
                setattr(self.b, prop, getattr(self.a, prop))
                self.assertEqual((self.b.x, self.b.y, self.b.width, self.b.height, self.b.rotation),
                                 (10.0, 20.0, 100.0, 50.0, 30.0))
                self.assertDotNetError("System.ArgumentNullException", setattr, self.b, prop, None)
        self.assertNotEqual(self.a.frame, self.a.frame)  # a new frame object on each read

    def test_formats_and_parts_are_kept(self):
        for prop in ("custom_data", "line_format", "three_d_format", "effect_format", "fill_format",
                     "hyperlink_manager", "shape_lock"):
            with self.subTest(prop):
                first = getattr(self.a, prop)
                self.assertIsNotNone(first)
                self.assertEqual(getattr(self.a, prop), first)
                self.assertNotEqual(getattr(self.b, prop), first)


class PlaceTest(Deck):
    def test_z_order_slide_and_presentation(self):
        for view in (lambda s: s, lambda s: same_object_as(dudeze.IShape, s)):
            shapes = [view(s) for s in (self.a, self.b, self.c)]
            self.assertEqual([s.z_order_position for s in shapes], [0, 1, 2])
            for shape in shapes:
                self.assertEqual(shape.presentation, self.deck)
                self.assertEqual((shape.is_grouped, shape.parent_group), (False, None))
        for view in (lambda s: s, lambda s: same_object_as(dudeze.IShape, s),
                     lambda s: s.as_i_slide_component):
            self.assertEqual([view(s).slide for s in (self.a, self.b, self.c)], [self.slide] * 3)
        self.assertIs(type(same_object_as(dudeze.IShape, self.a).slide), dudeze.Slide)
        self.assertEqual(items(self.list), [self.a, self.b, self.c])

    def test_identifiers(self):
        ids = [s.unique_id for s in (self.a, self.b, self.c)]
        self.assertEqual(len(set(ids)), 3)
        self.assertEqual([s.office_interop_shape_id for s in (self.a, self.b, self.c)], [2, 3, 4])
        # kept once given, and the interface answers the same
        self.assertEqual([same_object_as(dudeze.IShape, s).unique_id for s in (self.a, self.b, self.c)], ids)
        other_slide = self.slides.add_empty_slide(self.slide.layout_slide)
        other_list = other_slide.shapes
        other = add_shape(other_list)
        self.assertEqual(other.office_interop_shape_id, 2)  # the first of its own slide
        self.assertNotIn(other.unique_id, ids)  # unique in the presentation

    def test_shapes_in_a_group(self):
        group = add_shape(self.list, "Velmora.Dudeze.GroupShape")
        group_list = inner_list(group)
        first, second = add_shape(group_list), add_shape(group_list)
        # ids count the group's shapes among the slide's
        self.assertEqual([s.office_interop_shape_id for s in (self.a, self.b, self.c, group, first, second)],
                         [2, 3, 4, 5, 6, 7])
        self.assertIs(type(group), dudeze.GroupShape)
        self.assertEqual((group.z_order_position, group.is_grouped, group.parent_group), (3, False, None))
        for position, shape in enumerate((first, second)):
            self.assertEqual((shape.z_order_position, shape.is_grouped), (position, True))
            self.assertIs(type(shape.parent_group), dudeze.GroupShape)
            self.assertEqual(shape.parent_group, group)
            self.assertEqual(shape.slide, self.slide)

    def test_a_slide_copy_has_copies_of_the_shapes(self):
        ids = [s.unique_id for s in (self.a, self.b, self.c)]
        interop = [s.office_interop_shape_id for s in (self.a, self.b, self.c)]
        other = dudeze.Presentation()
        for label, target in (("within", self.slides), ("across", other.dudeze)):
            with self.subTest(label):
                copy = target.add_clone(self.slide)
                copy_list = copy.shapes
                copies = items(copy_list)
                self.assertEqual(len(copies), 3)
                self.assertNotEqual(copies, [self.a, self.b, self.c])
                copies[0].x = 500
                self.assertEqual(self.a.x, 10.0)
                self.assertEqual([s.z_order_position for s in copies], [0, 1, 2])
                self.assertEqual([s.slide for s in copies], [copy] * 3)
                self.assertEqual([s.office_interop_shape_id for s in copies], interop)
                copy_ids = {s.unique_id for s in copies}
                self.assertEqual(len(copy_ids), 3)
                if target is self.slides:  # unique in the document
                    self.assertTrue(copy_ids.isdisjoint(ids))


class MethodTest(Deck):
    # (rotation, arguments, keywords, delegate, pixel size)
    THUMBNAILS = [
        (0, (), {}, "call_000_GetThumbnail", (100, 50)),
        (0, (B.SHAPE, 1.0, 1.0), {}, "call_001_GetThumbnail", (100, 50)),
        (0, (), {"bounds": B.SHAPE, "scale_x": 2, "scale_y": 0.5}, "call_001_GetThumbnail", (200, 25)),
        (0, (B.SLIDE, 0.5, 0.5), {}, "call_001_GetThumbnail", (360, 270)),
        (0, (B.SLIDE,), {"scale_y": 1.0, "scale_x": 1.0}, "call_001_GetThumbnail", (720, 540)),
        (90, (B.APPEARANCE, 1, 1), {}, "call_001_GetThumbnail", (50, 100)),
        (90, (B.SHAPE, 1, 1), {}, "call_001_GetThumbnail", (100, 50)),
        (45, (int(B.APPEARANCE), 1, 1), {}, "call_001_GetThumbnail", (106, 106)),
    ]

    def test_thumbnail_sizes(self):
        for view in (self.a, same_object_as(dudeze.IShape, self.a)):
            shim = SHAPE_SHIM if view is self.a else ISHAPE_SHIM
            for rotation, args, kwargs, delegate, size in self.THUMBNAILS:
                with self.subTest(via=type(view).__name__, args=args, kwargs=kwargs, rotation=rotation):
                    view.rotation = rotation
                    standin.journal_clear()
                    bitmap = view.get_thumbnail(*args, **kwargs)
                    self.assertEqual(shim_calls()[0], (shim, delegate))
                    self.assertEqual((type(bitmap).__name__, bitmap.width, bitmap.height), ("Bitmap",) + size)

    def test_thumbnail_pixels(self):
        slide = self.b.get_thumbnail(B.SLIDE, 1, 1)
        self.assertEqual(slide.get_pixel(5, 5).to_argb() & 0xFFFFFFFF, 0xFFFFFFFF)  # the slide's white
        self.assertEqual(slide.get_pixel(260, 45).to_argb() & 0xFFFFFFFF, 0xFF4472C4)  # inside: the style's fill
        shape = self.b.get_thumbnail()
        self.assertEqual(shape.get_pixel(50, 25).to_argb() & 0xFFFFFFFF, 0xFF4472C4)

    def test_no_form_matches(self):
        calls = [
            ((B.SHAPE,), {}),
            ((), {"bounds": B.SHAPE}),
            (("shape", 1.0, 1.0), {}),
            ((B.SHAPE, 1.0, 1.0, 1.0), {}),
            ((), {"bounds": B.SHAPE, "scale_x": 1.0, "scale": 1.0}),
        ]
        for args, kwargs in calls:
            with self.subTest(args=args, kwargs=kwargs):
                self.assertNoFormMatched(2, self.a.get_thumbnail, *args, **kwargs)
        texts = self.assertNoFormMatched(2, self.a.get_thumbnail, "shape", 1.0, 1.0)
        self.assertEqual(texts[1], "can't build 'Int32' from 'str'")
        texts = self.assertNoFormMatched(2, self.a.write_as_svg, "deck.svg")
        self.assertEqual(texts, ["can't build Stream from 'str'"] * 2)
        self.assertNoFormMatched(2, self.a.write_as_svg, io.BytesIO(), 5)

    def test_thumbnails_refused(self):
        flat = add_shape(self.list, frame=(0, 0, 100, 0))
        cases = [
            ("System.ArgumentOutOfRangeException", self.a, (7, 1, 1)),
            ("System.ArgumentException", flat, ()),
            ("System.ArgumentException", self.a, (B.SHAPE, 0, 1)),
            ("System.ArgumentException", self.a, (B.SHAPE, math.nan, 1)),
            ("System.ArgumentException", self.a, (B.SLIDE, 1000, 1000)),
        ]
        for exception, shape, args in cases:
            with self.subTest(args=args):
                self.assertDotNetError(exception, shape.get_thumbnail, *args)

    def test_write_as_svg(self):
        self.a.rotation = 15
        for view in (self.a, same_object_as(dudeze.IShape, self.a)):
            for args in ((), (None,)):
                with self.subTest(via=type(view).__name__, args=args):
                    stream = io.BytesIO()
                    standin.journal_clear()
                    self.assertIsNone(view.write_as_svg(stream, *args))
                    self.assertEqual(shim_calls()[0][1], GROUPS["write_as_svg"][len(args)])
                    svg = stream.getvalue().decode()
                    self.assertTrue(svg.startswith('<?xml version="1.0" encoding="UTF-8"?>\n<svg '))
                    self.assertIn('width="100pt" height="50pt" viewBox="0 0 100 50"', svg)
                    # turned 15 degrees about the box's centre
                    self.assertIn('transform="matrix(0.965926,0.258819,-0.258819,0.965926,', svg)
        self.assertDotNetError("System.ArgumentNullException", self.a.write_as_svg, None)

    def test_placeholders(self):
        source = dotnet("Velmora.Dudeze.Placeholder")
        for view in (self.a, same_object_as(dudeze.IShape, self.a)):
            with self.subTest(type(view).__name__):
                self.assertIsNone(view.placeholder)
                given = view.add_placeholder(source)
                self.assertIs(type(given), dudeze.Placeholder)
                self.assertNotEqual(given, source)  # a copy of it
                self.assertEqual(view.placeholder, given)
                self.assertEqual(view.add_placeholder(placeholder_to_copy_from=source), view.placeholder)
                self.assertIsNone(view.remove_placeholder())
                self.assertIsNone(view.placeholder)
                self.assertIsNone(view.remove_placeholder())  # none to remove
                self.assertDotNetError("System.ArgumentNullException", view.add_placeholder, None)
                with self.assertRaises(TypeError) as caught:
                    view.add_placeholder(self.b)
                self.assertEqual(str(caught.exception),
                                 "can't build IPlaceholder value from 'velmora.dudeze.AutoShape'")
                with self.assertRaises(TypeError):
                    view.remove_placeholder(source)

    def test_hyperlinks(self):
        link = dotnet("Velmora.Dudeze.Hyperlink")
        for view in (self.a, same_object_as(dudeze.IShape, self.a)):
            for prop in ("hyperlink_click", "hyperlink_mouse_over"):
                with self.subTest(via=type(view).__name__, property=prop):
                    self.assertIsNone(getattr(view, prop))
                    setattr(view, prop, link)
                    self.assertEqual(getattr(view, prop), link)
                    self.assertIs(type(getattr(view, prop)), dudeze.Hyperlink)
                    setattr(view, prop, None)  # removes it
                    self.assertIsNone(getattr(view, prop))


class RoundTripTest(Deck):
    def test_shapes_come_back(self):
        a, b = self.a, self.b
        a.name, a.alternative_text, a.alternative_text_title = "Box", "a box", "Box title"
        a.hidden, a.rotation, a.black_white_mode = True, 12.5, dudeze.BlackWhiteMode.BLACK
        a.add_placeholder(dotnet("Velmora.Dudeze.Placeholder"))
        a.hyperlink_click = dotnet("Velmora.Dudeze.Hyperlink")
        group = add_shape(self.list, "Velmora.Dudeze.GroupShape")
        group_list = inner_list(group)
        add_shape(group_list).name = "inside"
        ids = [(s.unique_id, s.office_interop_shape_id) for s in (a, b, self.c, group)]
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        slide = back.dudeze[0]
        back_list = slide.shapes
        shapes = items(back_list)
        self.assertEqual([type(s) for s in shapes], [dudeze.AutoShape] * 3 + [dudeze.GroupShape])
        first = shapes[0]
        self.assertEqual((first.name, first.alternative_text, first.alternative_text_title, first.hidden,
                          first.rotation, first.black_white_mode), ("Box", "a box", "Box title", True, 12.5,
                                                                    int(dudeze.BlackWhiteMode.BLACK)))
        self.assertEqual([(s.x, s.y, s.width, s.height) for s in shapes[:3]],
                         [(10.0 + 200 * i, 20.0, 100.0, 50.0) for i in range(3)])
        self.assertEqual([(s.unique_id, s.office_interop_shape_id) for s in shapes], ids)
        self.assertEqual([s.z_order_position for s in shapes], [0, 1, 2, 3])
        self.assertEqual([s.slide for s in shapes], [slide] * 4)
        self.assertIs(type(first.placeholder), dudeze.Placeholder)
        self.assertIs(type(first.hyperlink_click), dudeze.Hyperlink)
        self.assertIsNone(shapes[1].placeholder)
        inside = items(wrapped(_C["property_object"](handle_of(shapes[3]), b"Shapes")))
        self.assertEqual([(s.name, s.is_grouped, s.parent_group) for s in inside], [("inside", True, shapes[3])])


if __name__ == "__main__":
    unittest.main()
