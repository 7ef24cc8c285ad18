"""Graphics text: draw_string and measure_string by the delegate each call
reaches, measured sizes against the font's metrics (DejaVu only), the
by-reference counts of measure_string, wrapping and line limits, glyph
pixels on the bitmap, and measure_character_ranges."""
import unittest

import velmora_support as support
from velmora.mirotal import (Bitmap, CharacterRange, Color, Font, FontStyle, Graphics, GraphicsUnit, Point, PointF,
                             RectangleF, SizeF, SolidBrush, StringAlignment, StringFormat, StringFormatFlags)

GRAPHICS_SHIM = "WrpNs_System.WrpNs_Drawing.WrpCs_Graphics_8D427901"
TEXT = "Sphinx of black quartz, judge my vow"


WIDTH, HEIGHT = 120, 40


def surface():
    bitmap = Bitmap(WIDTH, HEIGHT)
    return bitmap, Graphics.from_image(bitmap)


def inked(bitmap, x0=0, y0=0, x1=WIDTH, y1=HEIGHT):
    """The pixels of a box (pixel units, end excluded) that are not transparent."""
    return [(x, y) for y in range(y0, y1) for x in range(x0, x1) if bitmap.get_pixel(x, y).a != 0]


class TextTestCase(support.LiveHandlesTestCase, support.DotNetAssertions):

    def setUp(self):
        self.standin = support.standin()
        self.bitmap, self.g = surface()
        self.font = Font("DejaVu Sans", 12, GraphicsUnit.PIXEL)
        self.standin.journal_clear()

    def reached(self):
        methods = [entry[2] for entry in self.standin.calls(GRAPHICS_SHIM)]
        self.standin.journal_clear()
        return methods

    def measure(self, *args, **kwargs):
        size = self.g.measure_string(*args, **kwargs)
        self.assertIsInstance(size, SizeF)
        return size.width, size.height



class MeasureStringTest(TextTestCase):

    def test_overloads(self):
        fmt = StringFormat()
        cases = [
            ((TEXT, self.font, SizeF(500, 100), fmt, [], []), {}, "call_000_MeasureString"),
            ((TEXT, self.font, PointF(3, 4), fmt), {}, "call_001_MeasureString"),
            ((TEXT, self.font, SizeF(500, 100)), {}, "call_002_MeasureString"),
            ((TEXT, self.font, SizeF(500, 100), fmt), {}, "call_003_MeasureString"),
            ((TEXT, self.font), {}, "call_004_MeasureString"),
            ((TEXT, self.font, 500), {}, "call_005_MeasureString"),
            ((TEXT, self.font, 500.0), {}, "call_005_MeasureString"),
            ((TEXT, self.font), {"width": 500, "format": fmt}, "call_006_MeasureString"),
        ]
        sizes = set()
        for args, kwargs, delegate in cases:
            with self.subTest(delegate=delegate, args=args[2:]):
                sizes.add(self.measure(*args, **kwargs))
                self.assertEqual(self.reached(), [delegate])
        self.assertEqual(len(sizes), 1)  # every form measures one unbroken line
        for args, kwargs in [((TEXT, self.font, 100.7), {}), ((TEXT, self.font, Point(1, 2)), {}),
                             ((TEXT, self.font), {"width": 100, "string_format": fmt}),
                             ((TEXT, self.font, SizeF(9, 9), fmt, (0,), []), {})]:
            with self.subTest(args=args[2:], kwargs=kwargs):
                self.assertNoFormMatched(7, self.g.measure_string, *args, **kwargs)

    def test_size_grows_with_the_text_and_the_font(self):
        w1, h1 = self.measure("abc", self.font)
        w2, h2 = self.measure("abcabc", self.font)
        w3, h3 = self.measure("abc", Font("DejaVu Sans", 24, GraphicsUnit.PIXEL))
        self.assertGreater(w2, w1)
        self.assertEqual(h2, h1)
        self.assertGreater(w3, w1 * 1.5)
        self.assertGreater(h3, h1 * 1.5)
        self.assertGreater(self.measure("abc", Font("DejaVu Sans", 12, FontStyle.BOLD, GraphicsUnit.PIXEL))[0], w1)
        self.assertEqual(self.measure("abc", self.font), (w1, h1))  # deterministic
        # One line is the font's height; points are 4/3 of a pixel at 96 dpi.
        self.assertAlmostEqual(h1, self.font.get_height(), places=3)
        self.assertAlmostEqual(self.measure("abc", Font("DejaVu Sans", 9))[0], w1, places=3)

    def test_plausible_widths(self):
        mono = Font("DejaVu Sans Mono", 10, GraphicsUnit.PIXEL)
        typographic = StringFormat.generic_typographic
        # DejaVu Sans Mono advances 1233/2048 em per character.
        self.assertAlmostEqual(self.measure("x" * 10, mono, PointF(0, 0), typographic)[0], 10 * 1233 / 2048 * 10, 2)
        padded = self.measure("x" * 10, mono, PointF(0, 0), StringFormat())[0]
        self.assertAlmostEqual(padded - self.measure("x" * 10, mono, PointF(0, 0), typographic)[0], 10 / 3, 3)

    def test_lines_and_wrapping(self):
        lh = self.font.get_height()
        _, h = self.measure("one\ntwo\r\nthree", self.font)
        self.assertAlmostEqual(h, 3 * lh, places=3)
        w, h = self.measure(TEXT, self.font, 80)
        self.assertLessEqual(w, 80)
        self.assertGreater(round(h / lh), 2)
        nowrap = StringFormat(StringFormatFlags.NO_WRAP)
        self.assertAlmostEqual(self.measure(TEXT, self.font, 80, nowrap)[1], lh, places=3)
        self.assertEqual(self.measure("", self.font), (0.0, 0.0))
        self.assertEqual(self.measure(None, self.font), (0.0, 0.0))
        self.assertDotNetError("System.ArgumentNullException", self.g.measure_string, TEXT, None)

    def test_counts_by_reference(self):
        chars, lines = [], []
        size = self.g.measure_string(TEXT, self.font, SizeF(500, 100), StringFormat(), chars, lines)
        self.assertIsInstance(size, SizeF)
        self.assertEqual((chars, lines), ([len(TEXT)], [1]))
        chars, lines = [7, 9], [None]
        self.g.measure_string(TEXT, self.font, SizeF(80, 100), StringFormat(), chars, lines)
        self.assertEqual(chars, [len(TEXT), 9])
        self.assertGreater(lines[0], 2)
        # Two lines high with whole lines only: fewer characters fit.
        limit = StringFormat(StringFormatFlags.LINE_LIMIT)
        chars, lines = [], []
        area = SizeF(80, 2 * self.font.get_height() + 1)
        w, h = self.measure(TEXT, self.font, area, limit, chars, lines)
        self.assertEqual(lines, [2])
        self.assertLess(chars[0], len(TEXT))
        self.assertTrue(TEXT[:chars[0]].endswith(" "))  # broken after a word
        self.assertLessEqual(h, area.height)
        both = []
        self.g.measure_string(TEXT, self.font, SizeF(500, 100), StringFormat(), both, both)
        self.assertEqual(both, [1])  # lines-filled is written second


class DrawStringTest(TextTestCase):

    def test_overloads(self):
        brush = SolidBrush(Color.black)
        fmt = StringFormat()
        cases = [
            (("a", self.font, brush, 10, 20), "call_000_DrawString"),
            (("a", self.font, brush, PointF(1, 2)), "call_001_DrawString"),
            (("a", self.font, brush, 1.5, 2, fmt), "call_002_DrawString"),
            (("a", self.font, brush, PointF(1, 2), fmt), "call_003_DrawString"),
            (("a", self.font, brush, RectangleF(0, 0, 50, 20)), "call_004_DrawString"),
            (("a", self.font, brush, RectangleF(0, 0, 50, 20), fmt), "call_005_DrawString"),
        ]
        for args, delegate in cases:
            with self.subTest(delegate=delegate):
                self.assertIsNone(self.g.draw_string(*args))
                self.assertEqual(self.reached(), [delegate])
        self.assertNoFormMatched(6, self.g.draw_string, "a", self.font, brush, Point(1, 2))
        self.assertDotNetError("System.ArgumentNullException", self.g.draw_string, "a", None, brush, 0, 0)
        self.assertDotNetError("System.ArgumentNullException", self.g.draw_string, "a", self.font, None, 0, 0)

    def test_glyphs_reach_the_pixels_inside_the_measured_box(self):
        self.g.draw_string("Hg", self.font, SolidBrush(Color.red), 10, 5)
        w, h = self.measure("Hg", self.font)
        ink = inked(self.bitmap)
        self.assertGreater(len(ink), 20)
        for x, y in ink:
            self.assertTrue(10 <= x <= 10 + w and 5 <= y <= 5 + h, (x, y))
        self.assertIn(Color.red.r, {self.bitmap.get_pixel(x, y).r for x, y in ink})
        self.assertEqual(self.bitmap.get_pixel(0, 0).a, 0)

    def test_alignment_in_a_layout_rectangle(self):
        fmt = StringFormat()
        fmt.alignment = StringAlignment.FAR
        fmt.line_alignment = StringAlignment.FAR
        self.g.draw_string("x", self.font, SolidBrush(Color.black), RectangleF(0, 0, 120, 40), fmt)
        ink = inked(self.bitmap)
        self.assertTrue(ink)
        self.assertGreater(min(x for x, _ in ink), 100)
        self.assertGreater(min(y for _, y in ink), 20)

    def test_layout_rectangle_clips(self):
        self.g.draw_string(TEXT, self.font, SolidBrush(Color.black), RectangleF(0, 0, 30, 10),
                           StringFormat(StringFormatFlags.NO_WRAP))
        self.assertTrue(inked(self.bitmap, 0, 0, 30, 10))
        self.assertFalse(inked(self.bitmap, 31, 0))
        self.assertFalse(inked(self.bitmap, 0, 11))

    def test_nothing_for_an_empty_or_null_string(self):
        for s in ("", None):
            self.g.draw_string(s, self.font, SolidBrush(Color.black), 0, 0)
        self.assertFalse(inked(self.bitmap))


class CharacterRangesTest(TextTestCase):

    def test_regions_of_the_ranges(self):
        fmt = StringFormat()
        fmt.set_measurable_character_ranges([CharacterRange(0, 1), CharacterRange(1, 3), CharacterRange(40, 2)])
        regions = self.g.measure_character_ranges("abcd", self.font, RectangleF(5, 6, 200, 30), fmt)
        self.assertEqual(len(regions), 3)
        first, second, outside = [r.get_bounds(self.g) for r in regions]
        self.assertGreater(first.width, 0)
        # Regions are sets of whole pixels.
        self.assertAlmostEqual(first.x + first.width, second.x, delta=1)
        self.assertAlmostEqual(first.y, 6, delta=1)
        self.assertAlmostEqual(first.height, self.font.get_height(), delta=1)
        self.assertTrue(regions[2].is_empty(self.g))
        self.assertEqual(len(self.g.measure_character_ranges("abcd", self.font, RectangleF(0, 0, 9, 9),
                                                              StringFormat())), 0)
        with self.assertRaises(TypeError):
            self.g.measure_character_ranges("abcd", self.font, SizeF(1, 1), fmt)


if __name__ == "__main__":
    unittest.main()
