"""Effective text formats resolved through the text's chain (portion,
paragraph, the frame's own style, the layout's and master's placeholder of
the same type, the master's text style for the shape's kind, the
presentation's default style), the text styles, and text extraction in each
arranging mode."""
import io
import unittest

import velmora_support
from velmora import dudeze, mirotal

TRUE, FALSE = int(dudeze.NullableBool.TRUE), int(dudeze.NullableBool.FALSE)


class Deck(object):
    """A new presentation's first slide: its title placeholder, the layout's
    and master's placeholders it fills, and a plain text box."""

    def __init__(self):
        self.p = dudeze.Presentation()
        self.slide = self.p.dudeze[0]
        self.title = self.slide.shapes[0]
        self.layout = self.slide.layout_slide
        self.master = self.layout.master_slide
        self.layout_title = self.layout.shapes[0]
        self.master_title = self.master.shapes[0]
        self.box = self.slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 300, 200, 100)
        self.box.add_text_frame("box")
        self.title.add_text_frame("title")

    def run(self, shape):
        return shape.text_frame.paragraphs[0].portions[0]

    def placeholder_run(self, shape):
        frame = shape.text_frame
        frame.text = "Click to edit"
        return frame.paragraphs[0].portions[0].portion_format


# Where a setting is made: (name, the portion format set there, for the shape).
LEVELS = [
    ("portion", lambda d, s: d.run(s).portion_format),
    ("paragraph", lambda d, s: s.text_frame.paragraphs[0].paragraph_format.default_portion_format),
    ("frame style", lambda d, s: s.text_frame.text_frame_format.text_style.get_level(0).default_portion_format),
    ("layout placeholder style",
     lambda d, s: d.layout_title.text_frame.text_frame_format.text_style.get_level(0).default_portion_format),
    ("layout placeholder text", lambda d, s: d.placeholder_run(d.layout_title)),
    ("master placeholder text", lambda d, s: d.placeholder_run(d.master_title)),
    ("master title style", lambda d, s: d.master.title_style.get_level(0).default_portion_format),
    ("master other style", lambda d, s: d.master.other_style.get_level(0).default_portion_format),
    ("presentation style", lambda d, s: d.p.default_text_style.get_level(0).default_portion_format),
]
# (level, the shape asked, whether the level's size and its bold reach it): a
# new master's title style holds its size, so the presentation's stops there.
CASES = [
    ("portion", "title", True, True), ("paragraph", "title", True, True), ("frame style", "title", True, True),
    ("layout placeholder style", "title", True, True), ("layout placeholder text", "title", True, True),
    ("master placeholder text", "title", True, True), ("master title style", "title", True, True),
    ("master other style", "title", False, False), ("presentation style", "title", False, True),
    ("portion", "box", True, True), ("master title style", "box", False, False),
    ("master other style", "box", True, True), ("layout placeholder text", "box", False, False),
    ("presentation style", "box", True, True),
]


# What text falls back to: the title style's, body text's and other text's sizes.
DEFAULT_HEIGHT = {"title": 44.0, "subtitle": 28.0, "box": 18.0}


class EffectivePortionTest(velmora_support.LiveHandlesTestCase):
    def test_each_level_reaches_the_text(self):
        levels = dict(LEVELS)
        for level, shape_name, size_reaches, reaches in CASES:
            with self.subTest(level, shape=shape_name):
                deck = Deck()
                shape = getattr(deck, shape_name)
                levels[level](deck, shape).font_height = 41
                levels[level](deck, shape).font_bold = TRUE
                effective = deck.run(shape).portion_format.get_effective()
                self.assertEqual(effective.font_height, 41 if size_reaches else DEFAULT_HEIGHT[shape_name])
                self.assertIs(effective.font_bold, reaches)

    def test_nearer_levels_win(self):
        for near, far in zip(range(len(LEVELS) - 1), range(1, len(LEVELS))):
            (near_name, near_format), (far_name, far_format) = LEVELS[near], LEVELS[far]
            if "master other style" in (near_name, far_name):  # it does not reach a title
                continue
            with self.subTest(near_name, over=far_name):
                deck = Deck()
                far_format(deck, deck.title).font_height = 30
                near_format(deck, deck.title).font_height = 20
                self.assertEqual(deck.run(deck.title).portion_format.get_effective().font_height, 20)

    def test_false_overrides_an_inherited_true(self):
        deck = Deck()
        deck.master.title_style.get_level(0).default_portion_format.font_italic = TRUE
        run = deck.run(deck.title)
        self.assertTrue(run.portion_format.get_effective().font_italic)
        run.portion_format.font_italic = FALSE
        self.assertFalse(run.portion_format.get_effective().font_italic)
        run.portion_format.font_italic = dudeze.NullableBool.NOT_DEFINED
        self.assertTrue(run.portion_format.get_effective().font_italic)

    def test_depth_chooses_the_level(self):
        deck = Deck()
        style = deck.master.other_style
        style.get_level(0).default_portion_format.font_height = 28
        style.get_level(2).default_portion_format.font_height = 14
        paragraph = deck.box.text_frame.paragraphs[0]
        self.assertEqual(paragraph.portions[0].portion_format.get_effective().font_height, 28)
        paragraph.paragraph_format.depth = 2
        self.assertEqual(paragraph.portions[0].portion_format.get_effective().font_height, 14)

    @staticmethod
    def height(shape):
        return shape.text_frame.paragraphs[0].portions[0].portion_format.get_effective().font_height

    def test_defaults_and_fonts(self):
        deck = Deck()
        box = deck.run(deck.box).portion_format
        title = deck.run(deck.title).portion_format
        effective = box.get_effective()
        self.assertEqual(box.font_height != box.font_height, True)  # not defined: NaN
        self.assertEqual(box.font_bold, int(dudeze.NullableBool.NOT_DEFINED))
        self.assertIsNone(box.latin_font)
        self.assertEqual((effective.font_bold, effective.font_underline),
                         (False, int(dudeze.TextUnderlineType.NONE)))
        self.assertEqual(title.get_effective().latin_font.font_name, "Calibri Light")
        self.assertEqual(effective.latin_font.font_name, "Calibri")
        subtitle = deck.slide.shapes[1]
        subtitle.add_text_frame("sub\rsecond")
        subtitle.text_frame.paragraphs[1].paragraph_format.depth = 1
        heights = {name: self.height(getattr(deck, name) if name != "subtitle" else subtitle)
                   for name in DEFAULT_HEIGHT}
        self.assertEqual(heights, DEFAULT_HEIGHT)
        self.assertEqual(subtitle.text_frame.paragraphs[1].portions[0].portion_format.get_effective().font_height, 24)
        fonts = {f.font_name for f in deck.p.fonts_manager.get_fonts()}
        self.assertIn(effective.latin_font.font_name, fonts)
        self.assertIn(title.get_effective().latin_font.font_name, fonts)
        box.latin_font = dudeze.FontData("Arial")
        self.assertEqual(box.get_effective().latin_font, dudeze.FontData("Arial"))


class TextColourTest(velmora_support.LiveHandlesTestCase):
    """The colour text shows: its own fill, else its shape style's font
    colour (light 1 by default), else black; the same after a PPTX round trip."""

    @staticmethod
    def colour(portion):
        data = portion.portion_format.get_effective().fill_format
        c = data.solid_fill_color
        return int(data.fill_type), (c.r, c.g, c.b)

    def test_the_colour_text_shows(self):
        SOLID = int(dudeze.FillType.SOLID)

        def style_red(deck):
            deck.box.shape_style.font_color.color = mirotal.Color.from_argb(255, 200, 0, 0)

        def style_accent(deck):
            deck.box.shape_style.font_color.scheme_color = dudeze.SchemeColor.ACCENT2

        def own_green(deck):
            fill = deck.run(deck.box).portion_format.fill_format
            fill.fill_type = dudeze.FillType.SOLID
            fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 128, 0)

        # (case, setup, the shape asked, the colour it shows)
        rows = [("a styled shape's default", None, "box", (255, 255, 255)),
                ("the style's colour", style_red, "box", (200, 0, 0)),
                ("the style's scheme colour", style_accent, "box", (0xED, 0x7D, 0x31)),
                ("its own fill first", own_green, "box", (0, 128, 0)),
                ("a placeholder has no style", style_red, "title", (0, 0, 0))]
        for case, setup, shape_name, rgb in rows:
            with self.subTest(case):
                deck = Deck()
                if setup:
                    setup(deck)
                self.assertEqual(self.colour(deck.run(getattr(deck, shape_name))), (SOLID, rgb))
                stream = io.BytesIO()
                deck.p.save(stream, dudeze.export.SaveFormat.PPTX)
                back = dudeze.Presentation(io.BytesIO(stream.getvalue()))
                shapes = list(back.dudeze[0].shapes)
                shape = shapes[0] if shape_name == "title" else shapes[-1]
                self.assertEqual(self.colour(shape.text_frame.paragraphs[0].portions[0]), (SOLID, rgb))


class EffectiveParagraphAndFrameTest(velmora_support.LiveHandlesTestCase):
    def test_paragraph_settings_through_levels(self):
        cases = [
            ("paragraph", lambda d: d.title.text_frame.paragraphs[0].paragraph_format),
            ("frame style", lambda d: d.title.text_frame.text_frame_format.text_style.get_level(0)),
            ("layout placeholder", lambda d: d.layout_title.text_frame.paragraphs[0].paragraph_format),
            ("master title style", lambda d: d.master.title_style.get_level(0)),
            ("presentation style", lambda d: d.p.default_text_style.get_level(0)),
        ]
        for name, where in cases:
            with self.subTest(name):
                deck = Deck()
                where(deck).alignment = dudeze.TextAlignment.RIGHT
                where(deck).space_before = 9
                effective = deck.title.text_frame.paragraphs[0].paragraph_format.get_effective()
                self.assertEqual((effective.alignment, effective.space_before),
                                 (int(dudeze.TextAlignment.RIGHT), 9.0))
        effective = Deck().box.text_frame.paragraphs[0].paragraph_format.get_effective()
        self.assertEqual((effective.alignment, effective.space_before, effective.depth, effective.right_to_left),
                         (int(dudeze.TextAlignment.LEFT), 0.0, 0, False))

    def test_frame_settings_through_placeholders(self):
        deck = Deck()
        deck.master_title.text_frame.text_frame_format.margin_left = 20
        deck.layout_title.text_frame.text_frame_format.anchoring_type = dudeze.TextAnchorType.BOTTOM
        own = deck.title.text_frame.text_frame_format
        own.wrap_text = FALSE
        effective = own.get_effective()
        self.assertEqual((effective.margin_left, effective.anchoring_type, effective.wrap_text, effective.margin_top),
                         (20.0, int(dudeze.TextAnchorType.BOTTOM), False, 3.6))
        box = deck.box.text_frame.text_frame_format.get_effective()
        self.assertEqual((box.margin_left, box.wrap_text, box.anchoring_type, box.column_count),
                         (7.2, True, int(dudeze.TextAnchorType.TOP), 1))


class TextFontsTest(velmora_support.LiveHandlesTestCase):
    def test_fonts_of_the_text_are_the_managers(self):
        deck = Deck()
        manager = deck.p.fonts_manager
        before = [f.font_name for f in manager.get_fonts()]
        deck.run(deck.box).portion_format.latin_font = dudeze.FontData("DejaVu Serif")
        deck.master.body_style.get_level(0).default_portion_format.east_asian_font = dudeze.FontData("Noto Sans")
        names = [f.font_name for f in manager.get_fonts()]
        self.assertEqual(names[:len(before)], before)
        self.assertCountEqual(names[len(before):], ["DejaVu Serif", "Noto Sans"])
        deck.run(deck.title).portion_format.latin_font = dudeze.FontData("dejavu serif")
        self.assertEqual([f.font_name for f in manager.get_fonts()], names)
        manager.replace_font(dudeze.FontData("DejaVu Serif"), dudeze.FontData("Liberation Sans"))
        self.assertEqual(deck.run(deck.box).portion_format.latin_font, dudeze.FontData("Liberation Sans"))
        self.assertEqual(deck.run(deck.title).portion_format.get_effective().latin_font.font_name, "Liberation Sans")
        self.assertNotIn("DejaVu Serif", [f.font_name for f in manager.get_fonts()])


class TextStyleTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_levels(self):
        deck = Deck()
        style = deck.master.body_style
        self.assertEqual(style.get_level(3), style.get_level(3))
        self.assertNotEqual(style.get_level(3), style.get_level(4))
        for index in (-1, dudeze.TextStyle.MAX_LEVEL_COUNT):
            with self.subTest(index=index):
                self.assertDotNetError("System.ArgumentOutOfRangeException", style.get_level, index)
        self.assertIs(type(style.get_effective()), dudeze.ITextStyleEffectiveData)

    def test_effective_styles(self):
        deck = Deck()
        style = deck.master.title_style
        style.get_level(1).alignment = dudeze.TextAlignment.RIGHT
        style.default_paragraph_format.space_after = 5
        style.get_level(0).default_portion_format.font_height = 33
        effective = style.get_effective()
        self.assertEqual(effective.get_level(1).alignment, int(dudeze.TextAlignment.RIGHT))
        self.assertEqual(effective.get_level(0).alignment, int(dudeze.TextAlignment.LEFT))
        self.assertEqual(effective.get_level(0).space_after, 5.0)
        self.assertEqual(effective.default_paragraph_format.space_after, 5.0)
        self.assertDotNetError("System.ArgumentOutOfRangeException", effective.get_level, 9)
        frame_style = deck.title.text_frame.text_frame_format.get_effective().text_style
        self.assertEqual(frame_style.get_level(0).default_portion_format.font_height, 33)
        self.assertEqual(frame_style.get_level(1).alignment, int(dudeze.TextAlignment.RIGHT))
        box_style = deck.box.text_frame.text_frame_format.get_effective().text_style
        self.assertEqual(box_style.get_level(0).default_portion_format.font_height, 18)

    def test_styles_kept_by_save_and_load(self):
        deck = Deck()
        deck.master.title_style.get_level(1).alignment = dudeze.TextAlignment.CENTER
        buffer = io.BytesIO()
        deck.p.save(buffer, dudeze.export.SaveFormat.PPTX)
        buffer.seek(0)
        again = dudeze.Presentation(buffer)
        master = again.dudeze[0].layout_slide.master_slide
        self.assertEqual(master.title_style.get_level(1).alignment, int(dudeze.TextAlignment.CENTER))


class ExtractionTest(velmora_support.LiveHandlesTestCase):
    def document(self):
        deck = Deck()
        deck.slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 300, 10, 100, 50).add_text_frame("right top")
        deck.slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50).add_text_frame("left\rtop")
        deck.layout_title.text_frame.text = "layout title"
        deck.master_title.text_frame.text = "master title"
        deck.slide.notes_slide_manager.add_notes_slide().notes_text_frame.text = "speaker notes"
        second = deck.p.dudeze.add_empty_slide(deck.layout)
        second.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 1, 5, 5).add_text_frame("two")
        buffer = io.BytesIO()
        deck.p.save(buffer, dudeze.export.SaveFormat.PPTX)
        buffer.seek(0)
        return buffer

    def test_modes(self):
        buffer = self.document()
        mode = dudeze.TextExtractionArrangingMode
        cases = [(mode.UNARRANGED, "title\r\nbox\r\nright top\r\nleft\rtop"),
                 (mode.ARRANGED, "left\rtop\r\nright top\r\ntitle\r\nbox")]
        for given, expected in cases:
            with self.subTest(given.name):
                buffer.seek(0)
                result = dudeze.PresentationFactory.instance.get_presentation_text(buffer, given)
                self.assertIs(type(result), dudeze.PresentationText)
                slides = list(result.dudeze_text)
                self.assertEqual(len(slides), 2)
                first = slides[0]
                self.assertIs(type(first), dudeze.ISlideText)
                self.assertEqual(first.text, expected)
                self.assertEqual(first.layout_text, "layout title")
                self.assertEqual(first.master_text, "master title")
                self.assertEqual(first.notes_text, "speaker notes")
                self.assertEqual((slides[1].text, slides[1].notes_text), ("two", ""))


if __name__ == "__main__":
    unittest.main()
