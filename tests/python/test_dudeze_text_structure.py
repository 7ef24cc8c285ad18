"""The text types' structure: names, Python bases and marker sets, member
tables in table order, binding orders of every shim class, the enumerations
and static members, constructors and the overload groups' trial order, and
the conversions their setters and arguments make."""
import unittest

import velmora_support
from dudeze_text_tables import ASSEMBLY, BINDINGS, ENUMS, STATICS, TYPES
from velmora import dudeze, mirotal

_interop = dudeze._tessfold._interop


def marker(name):
    """A marker type by name: the module's own, the charts namespace's or the runtime's."""
    for space in (dudeze, dudeze.charts, _interop):
        if hasattr(space, name):
            return getattr(space, name)
    raise AttributeError(name)

standin = velmora_support.standin()


def text_box(text="Hello"):
    p = dudeze.Presentation()
    shape = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 100)
    frame = shape.add_text_frame(text)
    return p, shape, frame


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (base, markers, constructible, _, _) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                velmora_support.assert_wrapped_type(
                    self, t, "velmora.dudeze." + name, getattr(dudeze, base) if base else object,
                    None if markers is None else [marker(m) for m in markers],
                    refuses_construction=not constructible)

    def test_members_in_table_order(self):
        for name, (_, _, _, methods, properties) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                velmora_support.assert_members_in_order(self, t, methods, properties)
                self.assertEqual({m for m in vars(t) if not m.startswith("_")},
                                 set(methods) | set(properties) | set(STATICS.get(name, [])))

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)
        self.assertEqual(len(dudeze.TextShapeType), 43)
        self.assertEqual(len(dudeze.TextVerticalType), 8)
        self.assertEqual(len(dudeze.TextUnderlineType), 19)

    def test_static_members(self):
        self.assertEqual(dudeze.TextStyle.MAX_LEVEL_COUNT, 9)
        self.assertFalse(hasattr(dudeze.ITextStyle, "MAX_LEVEL_COUNT"))
        factory = dudeze.FormatFactory.instance
        self.assertIs(type(factory), dudeze.FormatFactory)
        self.assertIs(type(factory.create_text_frame_format()), dudeze.TextFrameFormat)
        self.assertIs(type(factory.create_portion_format()), dudeze.PortionFormat)
        self.assertIs(type(factory.create_paragraph_format()), dudeze.ParagraphFormat)

    def test_constructors(self):
        cases = [(dudeze.TextHighlightingOptions, ()), (dudeze.Paragraph, ()), (dudeze.Portion, ()),
                 (dudeze.Portion, ("text",)), (dudeze.PortionFormat, ()), (dudeze.ParagraphFormat, ()),
                 (dudeze.TextFrameFormat, ()), (dudeze.FormatFactory, ()), (dudeze.ParagraphFactory, ()),
                 (dudeze.PortionFactory, ())]
        for t, args in cases:
            with self.subTest(t.__name__, args=args):
                self.assertIs(type(t(*args)), t)
        for t in (dudeze.PortionFormat, dudeze.ParagraphFormat, dudeze.TextFrameFormat, dudeze.FormatFactory,
                  dudeze.TextHighlightingOptions):
            with self.subTest(t.__name__, refused=1):
                with self.assertRaises(TypeError) as caught:
                    t(1)
                self.assertNotIsInstance(caught.exception.args[0], list)


class BindingTest(unittest.TestCase):
    def test_binding_order(self):
        code = ["from velmora import dudeze"]
        code += ["dudeze.%s.__new__(dudeze.%s)" % (n, n) for n in BINDINGS]
        bound = velmora_support.bound_in_fresh_interpreter(
            "\n".join(code), ASSEMBLY, [shim for shim, _ in BINDINGS.values()])
        for name, (shim, delegates) in BINDINGS.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], delegates)


class OverloadTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_highlight_text_forms(self):
        _, _, frame = text_box("one two one")
        frame.highlight_text("one", mirotal.Color.yellow)
        frame.highlight_text("two", mirotal.Color.yellow, None)
        frame.highlight_text(text="two", highlight_color=mirotal.Color.red, options=dudeze.TextHighlightingOptions())
        texts = self.assertNoFormMatched(2, frame.highlight_text, "one")
        texts = self.assertNoFormMatched(2, frame.highlight_text, "one", None)
        for text in texts:
            self.assertEqual(text, "argument should be Color, not 'NoneType'")
        with self.assertRaises(TypeError):
            frame.highlight_regex("o", mirotal.Color.red)

    def test_portion_constructor_forms(self):
        self.assertEqual(dudeze.Portion(str="a").text, "a")
        copy = dudeze.Portion(portion=dudeze.Portion("b"))
        self.assertEqual(copy.text, "b")
        texts = self.assertNoFormMatched(3, dudeze.Portion, 1)
        self.assertEqual(texts[1:], ["can't build String from 'int'", "can't build Portion value from 'int'"])
        self.assertNoFormMatched(3, dudeze.Portion, portion="text")

    def test_paragraph_forms(self):
        _, _, frame = text_box("a")
        paragraphs = frame.paragraphs
        self.assertIsNone(paragraphs.add(dudeze.Paragraph()))
        self.assertEqual(paragraphs.add(paragraphs), 2)
        texts = self.assertNoFormMatched(2, paragraphs.add, 1)
        self.assertEqual(texts, ["can't build IParagraph value from 'int'",
                                 "can't build IParagraphCollection value from 'int'"])
        texts = self.assertNoFormMatched(2, dudeze.Paragraph, 1)
        self.assertEqual(texts[1], "can't build Paragraph value from 'int'")
        self.assertEqual(dudeze.Paragraph(para=paragraphs[0]).text, "a")


    def test_factory_forms(self):
        factory = dudeze.PortionFactory()
        self.assertEqual(factory.create_portion().text, "")
        self.assertEqual(factory.create_portion("x").text, "x")
        self.assertEqual(factory.create_portion(dudeze.Portion("y")).text, "y")
        self.assertEqual(factory.create_portion(None).text, "")
        paragraphs = dudeze.ParagraphFactory()
        self.assertIs(type(paragraphs.create_paragraph()), dudeze.Paragraph)
        self.assertNoFormMatched(2, paragraphs.create_paragraph, 1)


class ConversionTest(velmora_support.LiveHandlesTestCase):
    def test_tri_state_and_enumerated_settings(self):
        fmt = dudeze.PortionFormat()
        fmt.font_bold = dudeze.NullableBool.TRUE
        self.assertEqual(fmt.font_bold, int(dudeze.NullableBool.TRUE))
        self.assertIs(type(fmt.font_bold), int)
        spaced = dudeze.ParagraphFormat()
        spaced.space_before = 3  # NaN (not defined) compares unequal to itself
        cases = [(fmt, "font_bold", True, TypeError, "can't build 'SByte' from 'bool'"),
                 (fmt, "font_bold", 200, OverflowError, "value too big to convert to 'SByte'"),
                 (fmt, "font_bold", -200, OverflowError, "value too small to convert to 'SByte'"),
                 (dudeze.ParagraphFormat(), "depth", 40000, OverflowError, "value too big to convert to 'Int16'"),
                 (spaced, "space_before", "6", TypeError, "can't build 'Single' from 'str'"),
                 (dudeze.TextFrameFormat(), "transform", 200, OverflowError, "value too big to convert to 'SByte'"),
                 (dudeze.TextFrameFormat(), "wrap_text", True, TypeError, "can't build 'SByte' from 'bool'"),
                 (dudeze.Portion(), "text", 1, TypeError, "can't build String from 'int'")]
        for obj, prop, given, error, text in cases:
            with self.subTest(type(obj).__name__, prop=prop, given=given):
                velmora_support.assert_set_refused(self, obj, prop, given, error, text)

    def test_values_read_back(self):
        paragraph = dudeze.ParagraphFormat()
        paragraph.alignment = dudeze.TextAlignment.CENTER
        paragraph.depth = 2
        paragraph.space_before = 6
        frame = dudeze.TextFrameFormat()
        frame.anchoring_type = dudeze.TextAnchorType.BOTTOM
        frame.rotation_angle = 0.1
        frame.transform = -1
        self.assertEqual((type(paragraph.alignment), paragraph.alignment), (int, int(dudeze.TextAlignment.CENTER)))
        self.assertEqual(paragraph.depth, 2)
        self.assertEqual(paragraph.space_before, 6.0)
        self.assertEqual(frame.anchoring_type, int(dudeze.TextAnchorType.BOTTOM))
        self.assertAlmostEqual(frame.rotation_angle, 0.1, places=6)
        self.assertNotEqual(frame.rotation_angle, 0.1)  # the 32-bit float .NET holds
        self.assertEqual(frame.transform, -1)

    def test_results_typed_as_declared(self):
        _, _, frame = text_box("x")
        portion = frame.paragraphs[0].portions[0]
        fmt = portion.portion_format
        effective = fmt.get_effective()
        self.assertIs(type(effective.font_bold), bool)
        self.assertIs(type(effective.font_underline), int)
        self.assertIsInstance(effective.highlight_color, mirotal.Color)
        self.assertIs(type(fmt.as_i_base_portion_format), dudeze.PortionFormat)
        self.assertEqual(fmt.as_i_base_portion_format, fmt)
        self.assertIs(type(frame.as_i_slide_component), dudeze.TextFrame)
        self.assertIsInstance(portion.get_coordinates(), mirotal.PointF)
        self.assertIsInstance(portion.get_rect(), mirotal.RectangleF)
        p_effective = frame.paragraphs[0].paragraph_format.get_effective()
        self.assertIs(type(p_effective.right_to_left), bool)
        self.assertIs(type(frame.paragraphs[0].paragraph_format.right_to_left), int)
        self.assertTrue(hasattr(frame.paragraphs[0].paragraph_format, "as_i_presentation_component"))
        self.assertIs(type(frame.text_frame_format.get_effective().wrap_text), bool)


if __name__ == "__main__":
    unittest.main()
