"""Effect, line, line fill and sketch formats with their interfaces and the
line enumerations: the types' shapes and bindings, every setting's
conversions and round trips, the effects kept as objects of their classes,
the effective line through the shape, its style and the theme, and all of it
kept through save and load."""
import io
import math
import struct
import unittest

import velmora_support
from dudeze_lines_tables import ASSEMBLY, BINDINGS, EFFECTS, ENUMS, FOREIGN_ROWS, LINE_SETTINGS, MEMBERS, TYPES
from dudeze_generic_support import wrap
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from velmora import dudeze
from velmora import mirotal

standin = velmora_support.standin()
SHIM_OF = {name: shim for name, (_, _, _, shim) in TYPES.items()}
T = dudeze.ShapeType
FT = dudeze.FillType


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def bound(shim):
    return [e[3] for e in standin.journal() if e[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]


NOT_INITIALIZED = "one or more refereced type is not initialized"


def made_in_child(case, missing, types):
    """What making each of `types` (names in velmora.dudeze) gives in a child
    whose stand-in lacks the (shim, method) pairs of `missing`: None, or
    [message, message of its cause]."""
    env = {"VELMORA_STANDIN_MISSING_METHODS": ",".join("%s/%s::%s" % (ASSEMBLY, shim, method)
                                                       for shim, method in missing)}
    code = CHILD_MADE + "result['made'] = [made(getattr(m, n)) for n in %r]" % (list(types),)
    result = run_child(case, env, after="exec(%r)" % code)
    case.assertIsNone(result["chain"])
    return result["made"]


def validity_cases(case, shim_of, cases):
    """Each case: the (type, method) pairs missing, then what making each
    type of `types` gives, as (type, None | "own" | ("chained", missing type))."""
    for missing, expected in cases:
        with case.subTest(missing=missing):
            pairs = [(shim_of[t], m) for t, m in missing]
            message = {t: missing_method(shim_of[t], m) for t, m in missing}
            want = [None if e is None else [message[t], None] if e == "own" else [NOT_INITIALIZED, message[e[1]]]
                    for t, e in expected]
            case.assertEqual(made_in_child(case, pairs, [t for t, _ in expected]), want)


def assert_tables(case, members, bindings, shim_of):
    """Each type's members in table order (and no others) and, once its
    host bound, its delegates in binding order."""
    for name, (methods, properties) in members.items():
        with case.subTest(name):
            velmora_support.assert_members_in_order(case, getattr(dudeze, name), methods, properties, only=True)
            case.assertEqual(bound(shim_of[name]), bindings[name])


def enum_values(kind):
    return [int(m) for m in getattr(dudeze, kind)]


class Deck(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = dudeze.Presentation()
        self.shapes = self.deck.dudeze[0].shapes
        self.shape = self.shapes.add_auto_shape(T.RECTANGLE, 10, 20, 100, 50)
        self.line = self.shape.line_format

    def tearDown(self):
        del self.line, self.shape, self.shapes, self.deck

    def reloaded(self):
        stream = io.BytesIO()
        # the stand-in's own document: a package holds no sketch type, nor a custom dash
        # pattern kept beside a preset dash (test_dudeze_pptx_shapes checks lines through PPTX)
        self.deck.save(stream, 0)
        stream.seek(0)
        back = dudeze.Presentation(stream)
        return back, back.dudeze[0].shapes[len(self.shapes) - 1]


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, base, markers, _) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual(t.__base__.__name__, base)
                velmora_support.assert_wrapped_type(
                    self, t, "velmora.dudeze." + name, t.__base__,
                    None if markers is None else [getattr(dudeze, m) for m in markers])

    def test_tables(self):
        # every host binds when its type is first made
        deck = dudeze.Presentation()
        shape = deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 0, 0, 10, 10)
        line = shape.line_format
        effective = line.get_effective()
        touched = [line, line.as_i_line_param_source, line.fill_format, line.sketch_format, effective,
                   effective.fill_format, effective.sketch_format, shape.effect_format,
                   shape.effect_format.get_effective(), shape.as_i_shape.line_format, shape.as_i_shape.effect_format]
        touched += [t.__new__(t) for t in (dudeze.ILineFillFormat, dudeze.ISketchFormat, dudeze.IEffectParamSource,
                                           dudeze.ILineParamSource)]
        assert_tables(self, MEMBERS, BINDINGS, SHIM_OF)
        del touched, effective, line, shape, deck

    def test_shared_rows(self):
        for name, row, host in FOREIGN_ROWS:
            with self.subTest(name):
                self.assertIs(type(vars(getattr(dudeze, name))[row]), type(vars(getattr(dudeze, host))[row]))
        for name in ("LineFormat", "EffectFormat", "LineFillFormat", "SketchFormat"):
            with self.subTest(name):
                self.assertIs(getattr(dudeze, name).as_i_presentation_component,
                              dudeze.PVIObject.as_i_presentation_component)

    def test_enumerations(self):
        int8 = {n for n in ENUMS if n.startswith("Line") and n != "LineSketchType"}
        for name, (shim, members) in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)
                self.assertEqual(len(bound("WrpNs_Velmora.WrpNs_Dudeze." + shim)), len(members))
                if name in int8:
                    self.assertTrue(all(-128 <= m <= 127 for m in getattr(dudeze, name)))


class ValidityTest(FailureTestCase):
    """What each type's creation checks: its own host, then the interfaces
    whose rows its tables use, never an interface of its marker sets alone."""

    def test_checks_in_order(self):
        validity_cases(self, SHIM_OF, [
            ([("LineFormat", "get_Width")], [("LineFormat", "own"), ("ILineFormat", None)]),
            ([("ILineFormat", "get_AsILineParamSource")],
             [("LineFormat", ("chained", "ILineFormat")), ("ILineFormat", "own"), ("ILineFormatEffectiveData", None)]),
            ([("ILineFillFormat", "get_AsIFillParamSource")],
             [("LineFillFormat", ("chained", "ILineFillFormat")), ("ILineFillFormat", "own")]),
            ([("ISketchFormat", "get_SketchType")], [("SketchFormat", None), ("ISketchFormat", "own")]),
            ([("IEffectFormat", "get_AsIEffectParamSource")],
             [("EffectFormat", ("chained", "IEffectFormat")), ("IEffectFormatEffectiveData", None)]),
            ([("ILineFormatEffectiveData", "btp_IsAssignableTo")],
             [("ILineFormatEffectiveData", "own"), ("LineFormat", None)]),
        ])


class RowsTest(Deck):
    """Every row of every type answers on an object of its .NET class, the
    interfaces' rows included (their host calls the class's shims)."""

    def test_every_row_reads(self):
        effective = self.line.get_effective()
        objects = {"LineFormat": self.line, "EffectFormat": self.shape.effect_format,
                   "LineFillFormat": self.line.fill_format, "SketchFormat": self.line.sketch_format,
                   "ILineFormatEffectiveData": effective, "ILineFillFormatEffectiveData": effective.fill_format,
                   "ISketchFormatEffectiveData": effective.sketch_format,
                   "IEffectFormatEffectiveData": self.shape.effect_format.get_effective()}
        for name in ("LineFormat", "EffectFormat", "LineFillFormat", "SketchFormat"):
            objects["I" + name] = wrap(getattr(dudeze, "I" + name), standin.gen_new_object(
                ("Velmora.Dudeze." + name).encode()))
        for name, (_, properties) in MEMBERS.items():
            if name not in objects:
                continue
            obj = objects[name]
            self.assertIsInstance(obj, getattr(dudeze, name))
            for prop in properties:
                with self.subTest(name, prop=prop):
                    getattr(obj, prop)
        line = objects["ILineFormat"]
        line.width, line.end_arrowhead_style = 2, dudeze.LineArrowheadStyle.OPEN
        self.assertEqual((line.width, line.end_arrowhead_style), (2.0, dudeze.LineArrowheadStyle.OPEN))
        self.assertEqual(line.get_effective().width, 2.0)
        self.assertTrue(line.equals(line))
        del objects, line, effective


class LineFormatTest(Deck):
    def test_a_shape_keeps_one_line_format(self):
        self.assertIs(type(self.line), dudeze.LineFormat)
        self.assertEqual(self.shape.line_format, self.line)
        self.assertEqual(self.shape.as_i_shape.line_format, self.line)
        self.assertIs(type(self.line.as_i_line_param_source), dudeze.LineFormat)
        self.assertIs(type(self.line.fill_format), dudeze.LineFillFormat)
        self.assertIs(type(self.line.sketch_format), dudeze.SketchFormat)
        self.assertEqual(self.line.slide, self.deck.dudeze[0])
        self.assertEqual(self.line.presentation, self.deck)

    def test_a_new_line_format_defines_nothing(self):
        self.assertTrue(self.line.is_format_not_defined)
        self.assertTrue(math.isnan(self.line.width))
        self.assertTrue(math.isnan(self.line.miter_limit))
        self.assertIsNone(self.line.custom_dash_pattern)
        for name, _, kind in LINE_SETTINGS:
            if kind.startswith("Line"):
                with self.subTest(name):
                    value = getattr(self.line, name)
                    self.assertIs(type(value), int)
                    self.assertEqual(value, getattr(dudeze, kind).NOT_DEFINED)
        self.assertEqual(self.line.fill_format.fill_type, FT.NOT_DEFINED)
        self.assertEqual(self.line.sketch_format.sketch_type, dudeze.LineSketchType.NOT_DEFINED)

    def test_every_setting_round_trips(self):
        samples = {"float64": [3, 0.1, 2.5e3], "float32": [0.1, 8, 1e-3]}
        view = self.shape.as_i_shape.line_format
        for name, _, kind in LINE_SETTINGS:
            if kind == "float_array":
                continue
            values = samples.get(kind) or enum_values(kind)
            for value in values:
                with self.subTest(name, value=value):
                    setattr(self.line, name, value)
                    expected = f32(value) if kind == "float32" else value
                    got = getattr(view, name)
                    self.assertEqual(got, expected)
                    self.assertIs(type(got), float if kind.startswith("float") else int)
        self.assertFalse(self.line.is_format_not_defined)

    def test_conversions(self):
        self.line.width, self.line.miter_limit = 1, 2
        cases = [
            ("width", True, TypeError, "can't build 'Double' from 'bool'"),
            ("width", "1", TypeError, "can't build 'Double' from 'str'"),
            ("miter_limit", True, TypeError, "can't build 'Single' from 'bool'"),
            ("dash_style", 128, OverflowError, "value too big to convert to 'SByte'"),
            ("dash_style", -129, OverflowError, "value too small to convert to 'SByte'"),
            ("dash_style", True, TypeError, "can't build 'SByte' from 'bool'"),
            ("cap_style", "x", TypeError, "can't build 'SByte' from 'str'"),
            ("custom_dash_pattern", 5, TypeError, "can't build Array value from 'int'"),
            ("dash_style", 2.9, TypeError, "can't build 'SByte' from 'float'"),
        ]
        for name, value, error, text in cases:
            with self.subTest(name, value=value):
                velmora_support.assert_set_refused(self, self.line, name, value, error, text)
        self.line.dash_style = 3.0
        self.assertEqual(self.line.dash_style, 3)
        for name in ("width", "custom_dash_pattern", "dash_style"):
            with self.subTest(delete=name), self.assertRaises(TypeError) as caught:
                delattr(self.line, name)
            self.assertEqual(str(caught.exception), "can't delete attribute")
        self.assertEqual(self.line.width, 1.0)

    def test_custom_dash_pattern(self):
        for given, expected in (([4, 2.5], [4.0, 2.5]), ((4, 2), [4.0, 2.0]), ([0.1], [f32(0.1)])):
            with self.subTest(given=given):
                self.line.custom_dash_pattern = given
                pattern = self.line.custom_dash_pattern
                self.assertEqual(type(pattern).__name__, "_ArrayWrapper_FCB07591")
                self.assertEqual(list(pattern), expected)
        other = self.shapes.add_auto_shape(T.ELLIPSE, 0, 0, 5, 5).line_format
        other.custom_dash_pattern = self.line.custom_dash_pattern
        self.assertEqual(list(other.custom_dash_pattern), [f32(0.1)])
        with self.assertRaises(TypeError):
            self.line.custom_dash_pattern = [1, True]
        self.line.custom_dash_pattern = None
        self.assertIsNone(self.line.custom_dash_pattern)

    def test_equals(self):
        other = self.shapes.add_auto_shape(T.ELLIPSE, 0, 0, 5, 5).line_format
        self.assertTrue(self.line.equals(other))
        self.assertTrue(self.line.equals(line_format=self.line))
        self.assertFalse(self.line.equals(None))
        other.width = 4
        self.assertFalse(self.line.equals(other))
        self.line.width = 4
        self.assertTrue(self.line.equals(other))
        other.fill_format.fill_type = FT.NO_FILL
        self.assertFalse(self.line.equals(other))
        with self.assertRaises(TypeError) as caught:
            self.line.equals(5)
        self.assertEqual(str(caught.exception), "can't build ILineFormat value from 'int'")

    def test_line_fill_and_sketch_settings(self):
        fill, sketch = self.line.fill_format, self.line.sketch_format
        for value in enum_values("FillType"):
            fill.fill_type = value
            self.assertEqual(self.line.as_i_line_param_source.fill_format.fill_type, value)
        for value in enum_values("NullableBool"):
            fill.rotate_with_shape = value
            self.assertEqual(fill.rotate_with_shape, value)
        velmora_support.assert_set_refused(self, fill, "rotate_with_shape", True, TypeError,
                                           "can't build 'SByte' from 'bool'")
        for value in enum_values("LineSketchType"):
            sketch.sketch_type = value
            self.assertEqual(self.line.sketch_format.sketch_type, value)
        sketch.sketch_type = 2.0
        self.assertEqual(sketch.sketch_type, 2)
        velmora_support.assert_set_refused(self, sketch, "sketch_type", "2", TypeError,
                                           "can't build 'Int32' from 'str'")
        self.assertIs(type(fill.as_i_fill_param_source), dudeze.LineFillFormat)
        self.assertEqual(fill.solid_fill_color, self.line.fill_format.solid_fill_color)


class EffectiveLineTest(Deck):
    def effective(self):
        return self.line.get_effective()

    def test_nothing_defined_gives_the_defaults(self):
        # a new auto shape's style refers to the second line style
        data = self.effective()
        self.assertIs(type(data), dudeze.ILineFormatEffectiveData)
        expected = {"width": 1.0, "dash_style": dudeze.LineDashStyle.SOLID, "cap_style": dudeze.LineCapStyle.FLAT,
                    "style": dudeze.LineStyle.SINGLE, "alignment": dudeze.LineAlignment.CENTER,
                    "join_style": dudeze.LineJoinStyle.ROUND, "miter_limit": 8.0,
                    "begin_arrowhead_style": dudeze.LineArrowheadStyle.NONE,
                    "end_arrowhead_length": dudeze.LineArrowheadLength.MEDIUM}
        for name, value in expected.items():
            with self.subTest(name):
                self.assertEqual(getattr(data, name), value)
        self.assertIsNone(data.custom_dash_pattern)
        self.assertEqual(data.fill_format.fill_type, FT.SOLID)
        self.assertIs(type(data.fill_format), dudeze.ILineFillFormatEffectiveData)
        self.assertIs(data.fill_format.rotate_with_shape, True)
        self.assertIs(type(data.fill_format.solid_fill_color), mirotal.Color)
        self.assertEqual(data.sketch_format.sketch_type, dudeze.LineSketchType.NONE)
        self.assertEqual(data.fill_format.pattern_format.pattern_style, dudeze.PatternStyle.NOT_DEFINED)
        self.assertEqual(len(data.fill_format.gradient_format.gradient_stops), 0)
        self.assertIs(type(data.as_i_line_param_source), dudeze.ILineParamSource)

    def test_own_settings_win(self):
        self.line.width = 6
        self.line.dash_style = dudeze.LineDashStyle.DASH
        self.line.custom_dash_pattern = [3, 1]
        self.line.end_arrowhead_style = dudeze.LineArrowheadStyle.TRIANGLE
        self.line.fill_format.fill_type = FT.NO_FILL
        data = self.effective()
        self.assertEqual((data.width, data.dash_style, list(data.custom_dash_pattern), data.end_arrowhead_style),
                         (6.0, dudeze.LineDashStyle.DASH, [3.0, 1.0], dudeze.LineArrowheadStyle.TRIANGLE))
        self.assertEqual(data.fill_format.fill_type, FT.NO_FILL)
        self.assertEqual(data.begin_arrowhead_style, dudeze.LineArrowheadStyle.NONE)

    def test_the_style_reference_gives_width_and_colour(self):
        style = self.shape.shape_style
        for index, width in ((1, 0.5), (2, 1.0), (3, 1.5)):
            with self.subTest(index=index):
                style.line_style_index = index
                self.assertEqual(self.effective().width, width)
        self.line.width = 2.25
        self.assertEqual(self.effective().width, 2.25)

    def test_colours_through_the_style(self):
        # the style's line colour as its colour format gives it (with the operations it holds)
        style = self.shape.shape_style
        style.line_color.color = colour(0xFF102030)
        style_colour = argb_of(style.line_color.color)
        fill = self.effective().fill_format
        self.assertEqual((fill.fill_type, argb_of(fill.solid_fill_color)), (FT.SOLID, style_colour))
        style.line_color.color_transform.clear()
        self.assertEqual(argb_of(self.effective().fill_format.solid_fill_color), 0xFF102030)
        solid(self.line, 3, 0xFF00FF00)
        self.assertEqual(argb_of(self.effective().fill_format.solid_fill_color), 0xFF00FF00)
        self.line.fill_format.solid_fill_color.scheme_color = dudeze.SchemeColor.ACCENT2
        self.line.fill_format.solid_fill_color.color_type = dudeze.ColorType.SCHEME
        accent2 = self.effective().fill_format.solid_fill_color
        self.assertNotIn(argb_of(accent2), (0xFF00FF00, 0xFF102030))
        self.line.fill_format.fill_type = FT.PATTERN
        fill = self.effective().fill_format
        self.assertEqual(fill.fill_type, FT.PATTERN)
        self.assertIs(type(fill.pattern_format), dudeze.IPatternFormatEffectiveData)
        self.line.fill_format.fill_type = FT.NO_FILL
        self.assertEqual(self.effective().fill_format.fill_type, FT.NO_FILL)
        style.line_style_index = 0
        self.line.fill_format.fill_type = FT.NOT_DEFINED
        self.assertEqual(self.effective().fill_format.fill_type, FT.NO_FILL)  # no reference, no line

    def test_effective_data_compare(self):
        a = self.effective()
        b = self.shapes.add_auto_shape(T.ELLIPSE, 0, 0, 5, 5).line_format.get_effective()
        self.assertTrue(a.equals(b))
        self.assertTrue(a.equals(lf=b))
        with self.assertRaises(TypeError):
            a.equals(line_format=b)
        self.line.width = 9
        self.assertFalse(self.effective().equals(b))
        self.assertFalse(a.equals(None))


class EffectFormatTest(Deck):
    def setUp(self):
        super().setUp()
        self.effects = self.shape.effect_format

    def tearDown(self):
        del self.effects
        super().tearDown()

    def test_effects_start_absent(self):
        self.assertIs(type(self.effects), dudeze.EffectFormat)
        self.assertTrue(self.effects.is_no_effects)
        for name, _, _ in EFFECTS:
            with self.subTest(name):
                self.assertIsNone(getattr(self.effects, name))
        self.assertIs(type(self.effects.as_i_effect_param_source), dudeze.EffectFormat)

    def test_enable_and_disable_each_kind(self):
        effects = dudeze.effects
        for name, interface, cls in EFFECTS:
            with self.subTest(name):
                if name == "blur_effect":
                    self.assertIsNone(self.effects.set_blur_effect(5, True))
                else:
                    self.assertIsNone(getattr(self.effects, "enable_" + name)())
                effect = getattr(self.shape.effect_format, name)
                self.assertIs(type(effect), getattr(effects, cls))
                self.assertFalse(self.effects.is_no_effects)
                data = getattr(self.effects.get_effective(), name)
                self.assertEqual(type(data).__name__, interface + "EffectiveData")
                getattr(self.effects, "disable_" + name)()
                self.assertIsNone(getattr(self.effects, name))
                self.assertIsNone(getattr(self.effects.get_effective(), name))
        self.assertTrue(self.effects.get_effective().is_no_effects)

    def test_enabling_keeps_the_effect(self):
        self.effects.enable_glow_effect()
        glow = self.effects.glow_effect
        self.effects.enable_glow_effect()
        self.assertEqual(self.effects.glow_effect, glow)

    def test_effects_are_assigned_and_refused(self):
        self.effects.enable_glow_effect()
        glow = self.effects.glow_effect
        other = self.shapes.add_auto_shape(T.ELLIPSE, 0, 0, 5, 5).effect_format
        other.glow_effect = glow
        self.assertEqual(other.glow_effect, glow)
        other.glow_effect = None
        self.assertIsNone(other.glow_effect)
        velmora_support.assert_set_refused(self, other, "outer_shadow_effect", glow, TypeError,
                                           "can't build IOuterShadow value from 'velmora.dudeze.effects.Glow'")

    def test_set_blur_effect_arguments(self):
        for args, kwargs, text in (((1, 1), {}, "can't build bool from 'int'"),
                                   ((True, True), {}, "can't build 'Double' from 'bool'")):
            with self.subTest(args=args), self.assertRaises(TypeError) as caught:
                self.effects.set_blur_effect(*args, **kwargs)
            self.assertEqual(str(caught.exception), text)
        self.assertIsNone(self.effects.blur_effect)
        self.effects.set_blur_effect(grow=False, radius=2.5)
        self.assertIsNotNone(self.effects.blur_effect)
        with self.assertRaises(TypeError):
            self.effects.enable_glow_effect(1)
        with self.assertRaises(AttributeError):
            self.effects.is_no_effects = True


RED, WHITE, FILL = 0xFFFF0000, 0xFFFFFFFF, 0xFF4472C4


def colour(argb):
    return mirotal.Color.from_argb(argb >> 24 & 0xFF, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF)


def argb_of(color):
    return color.to_argb() & 0xFFFFFFFF


def solid(line, width, argb=RED):
    """A solid line of `width` points in the colour."""
    line.fill_format.solid_fill_color.color = colour(argb)
    line.fill_format.fill_type = FT.SOLID
    line.width = width


class PixelsTest(Deck):
    """What a slide's picture shows of a shape's line (slide points, one pixel each)."""

    def setUp(self):
        super().setUp()
        self.shapes.clear()

    def pixel(self, x, y, picture=None):
        return (picture or self.deck.dudeze[0].get_thumbnail()).get_pixel(x, y).to_argb() & 0xFFFFFFFF

    def test_thick_dashed_line_has_gaps(self):
        box = self.shapes.add_auto_shape(T.RECTANGLE, 100, 100, 300, 100)
        solid(box.line_format, 10)
        box.line_format.dash_style = dudeze.LineDashStyle.DASH
        picture = self.deck.dudeze[0].get_thumbnail()
        along = [self.pixel(x, 100, picture) for x in range(105, 395)]
        self.assertIn(RED, along)
        self.assertGreater(sum(1 for c in along if c != RED), 60)  # gaps of 30 points
        self.assertEqual(self.pixel(250, 96, picture), RED)  # 10 points thick across the edge
        box.line_format.dash_style = dudeze.LineDashStyle.SOLID
        picture = self.deck.dudeze[0].get_thumbnail()
        self.assertEqual({self.pixel(x, 100, picture) for x in range(105, 395)}, {RED})

    def test_arrow_head_shows_at_the_end_it_is_set_on(self):
        # a line from (100, 100) to (300, 200): beside each end, across the line's direction
        beside_end, beside_begin = (291, 198), (106, 105)
        for setting, shown, hidden in (("end_arrowhead_style", beside_end, beside_begin),
                                       ("begin_arrowhead_style", beside_begin, beside_end)):
            with self.subTest(setting):
                self.shapes.clear()
                line = self.shapes.add_auto_shape(T.LINE, 100, 100, 200, 100).line_format
                solid(line, 2)
                self.assertEqual(self.pixel(*shown), WHITE)
                setattr(line, setting, dudeze.LineArrowheadStyle.TRIANGLE)
                line.begin_arrowhead_width = line.end_arrowhead_width = dudeze.LineArrowheadWidth.WIDE
                line.begin_arrowhead_length = line.end_arrowhead_length = dudeze.LineArrowheadLength.LONG
                picture = self.deck.dudeze[0].get_thumbnail()
                self.assertEqual(self.pixel(*shown, picture), RED)
                self.assertEqual(self.pixel(*hidden, picture), WHITE)
                self.assertEqual(self.pixel(200, 150, picture), RED)

    def test_a_connector_shows_its_arrow_head(self):
        a = self.shapes.add_auto_shape(T.RECTANGLE, 100, 100, 100, 100)
        b = self.shapes.add_auto_shape(T.RECTANGLE, 400, 100, 100, 100)
        connector = self.shapes.add_connector(T.STRAIGHT_CONNECTOR1, 0, 0, 10, 10)
        connector.start_shape_connected_to, connector.end_shape_connected_to = a, b
        connector.start_shape_connection_site_index, connector.end_shape_connection_site_index = 3, 1
        line = connector.line_format
        solid(line, 2)
        line.end_arrowhead_style = dudeze.LineArrowheadStyle.TRIANGLE
        line.end_arrowhead_width, line.end_arrowhead_length = dudeze.LineArrowheadWidth.WIDE, \
            dudeze.LineArrowheadLength.LONG
        picture = self.deck.dudeze[0].get_thumbnail()
        # from a's right side (200, 150) to b's left side (400, 150)
        self.assertEqual([self.pixel(x, 150, picture) for x in (210, 300, 390)], [RED] * 3)
        self.assertEqual(self.pixel(392, 152, picture), RED)
        self.assertEqual(self.pixel(208, 152, picture), WHITE)

    def test_gradient_line_runs_through_its_stops(self):
        box = self.shapes.add_auto_shape(T.RECTANGLE, 100, 100, 300, 100)
        line = box.line_format
        line.width = 10
        line.fill_format.fill_type = FT.GRADIENT
        stops = line.fill_format.gradient_format.gradient_stops
        stops.add(0.0, colour(RED))
        stops.add(1.0, colour(0xFF0000FF))
        picture = self.deck.dudeze[0].get_thumbnail()
        left, right = argb_of(picture.get_pixel(102, 100)), argb_of(picture.get_pixel(398, 100))
        self.assertGreater(left >> 16 & 0xFF, 200)
        self.assertLess(left & 0xFF, 60)
        self.assertGreater(right & 0xFF, 200)
        self.assertLess(right >> 16 & 0xFF, 60)
        data = line.get_effective().fill_format
        self.assertEqual(data.fill_type, FT.GRADIENT)
        self.assertEqual([argb_of(s.color) for s in data.gradient_format.gradient_stops], [RED, 0xFF0000FF])

    def test_no_line_leaves_the_fill_edge_uncovered(self):
        box = self.shapes.add_auto_shape(T.RECTANGLE, 100, 100, 200, 100)
        self.assertNotIn(self.pixel(100, 150), (WHITE, FILL))  # the style's outline
        box.line_format.fill_format.fill_type = FT.NO_FILL
        picture = self.deck.dudeze[0].get_thumbnail()
        self.assertEqual(self.pixel(99, 150, picture), WHITE)
        self.assertEqual(self.pixel(100, 150, picture), FILL)
        self.assertEqual(self.pixel(200, 100, picture), FILL)
        self.assertEqual(self.pixel(200, 99, picture), WHITE)


class SaveLoadTest(Deck):
    def test_every_format_is_kept(self):
        self.line.width = 4.5
        self.line.dash_style = dudeze.LineDashStyle.LARGE_DASH_DOT
        self.line.custom_dash_pattern = [2, 1, 0.5]
        self.line.miter_limit = 0.1
        self.line.begin_arrowhead_style = dudeze.LineArrowheadStyle.OVAL
        self.line.end_arrowhead_width = dudeze.LineArrowheadWidth.WIDE
        self.line.fill_format.fill_type = FT.SOLID
        self.line.fill_format.rotate_with_shape = dudeze.NullableBool.TRUE
        self.line.sketch_format.sketch_type = dudeze.LineSketchType.SCRIBBLE
        effects = self.shape.effect_format
        effects.set_blur_effect(3, True)
        effects.enable_reflection_effect()
        back, shape = self.reloaded()
        line = shape.line_format
        self.assertTrue(line.equals(self.line))
        self.assertEqual((line.width, line.dash_style, list(line.custom_dash_pattern), line.miter_limit,
                          line.begin_arrowhead_style, line.end_arrowhead_width),
                         (4.5, dudeze.LineDashStyle.LARGE_DASH_DOT, [2.0, 1.0, 0.5], f32(0.1),
                          dudeze.LineArrowheadStyle.OVAL, dudeze.LineArrowheadWidth.WIDE))
        self.assertEqual(line.fill_format.rotate_with_shape, dudeze.NullableBool.TRUE)
        self.assertEqual(line.sketch_format.sketch_type, dudeze.LineSketchType.SCRIBBLE)
        kept = shape.effect_format
        self.assertIs(type(kept.blur_effect), dudeze.effects.Blur)
        self.assertIs(type(kept.reflection_effect), dudeze.effects.Reflection)
        self.assertIsNone(kept.glow_effect)
        self.assertFalse(kept.is_no_effects)
        del line, kept, shape, back


if __name__ == "__main__":
    unittest.main()
