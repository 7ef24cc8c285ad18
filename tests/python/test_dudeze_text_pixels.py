"""Text on slide pictures: a frame's glyphs inside its box at the alignment
and anchoring asked, bigger sizes and bold making more ink, paragraphs one
below the other, wrapping within the insets, shrinking text that overflows,
portion colours, bullets and numbering, and placeholders' text on a slide
made from a layout."""
import unittest

import velmora_support
from velmora import dudeze, mirotal

BOX = (100, 100, 300, 150)  # x, y, width, height: at scale 1 a point is a pixel
EDGE = 3  # the outline's pixels around the box


def slide_with_box(text, box=BOX):
    p = dudeze.Presentation()
    slide = p.dudeze[0]
    for shape in list(slide.shapes):
        slide.shapes.remove(shape)
    shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, *box)
    shape.fill_format.fill_type = dudeze.FillType.NO_FILL
    shape.shape_style.font_color.color = mirotal.Color.from_argb(255, 0, 0, 0)  # its style's is light 1
    frame = shape.add_text_frame(text)
    return p, slide, frame


def dark(colour):
    return colour.r < 160 and colour.g < 160 and colour.b < 160


AROUND = 80  # how far around the box outside ink is looked for


def ink(bitmap, box=BOX, test=dark):
    """The points of ink: inside the box (its outline left out) and outside
    it, up to AROUND points away."""
    x0, y0, w, h = box
    inside, outside = [], []
    for y in range(max(0, y0 - AROUND), min(bitmap.height, y0 + h + AROUND)):
        for x in range(max(0, x0 - AROUND), min(bitmap.width, x0 + w + AROUND)):
            near_edge = (x0 - EDGE <= x <= x0 + w + EDGE and y0 - EDGE <= y <= y0 + h + EDGE and
                         not (x0 + EDGE < x < x0 + w - EDGE and y0 + EDGE < y < y0 + h - EDGE))
            if near_edge or not test(bitmap.get_pixel(x, y)):
                continue
            within = x0 < x < x0 + w and y0 < y < y0 + h
            (inside if within else outside).append((x, y))
    return inside, outside


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def line_bands(points):
    """The runs of rows that hold ink, top to bottom, as (first, last)."""
    rows = sorted({y for _, y in points})
    bands = []
    for y in rows:
        if bands and y == bands[-1][1] + 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return [tuple(b) for b in bands]


def picture(slide):
    return slide.get_thumbnail(1, 1)


class PlacementTest(velmora_support.LiveHandlesTestCase):
    def test_alignment(self):
        x0, _, w, _ = BOX
        cases = [(dudeze.TextAlignment.LEFT, lambda b: b[0] - (x0 + 7.2)),
                 (dudeze.TextAlignment.CENTER, lambda b: (b[0] + b[2]) / 2 - (x0 + w / 2)),
                 (dudeze.TextAlignment.RIGHT, lambda b: b[2] - (x0 + w - 7.2))]
        for alignment, offset in cases:
            with self.subTest(alignment.name):
                p, slide, frame = slide_with_box("Aligned text")
                frame.paragraphs[0].paragraph_format.alignment = alignment
                inside, outside = ink(picture(slide))
                self.assertTrue(inside)
                self.assertEqual(outside, [])
                self.assertLess(abs(offset(bounds(inside))), 4)

    def test_anchoring(self):
        _, y0, _, h = BOX
        tops = {}
        for anchor in (dudeze.TextAnchorType.TOP, dudeze.TextAnchorType.CENTER, dudeze.TextAnchorType.BOTTOM):
            p, slide, frame = slide_with_box("Anchored")
            frame.text_frame_format.anchoring_type = anchor
            inside, outside = ink(picture(slide))
            self.assertEqual(outside, [])
            tops[anchor] = bounds(inside)
        top, centre, bottom = (tops[a] for a in (dudeze.TextAnchorType.TOP, dudeze.TextAnchorType.CENTER,
                                                 dudeze.TextAnchorType.BOTTOM))
        self.assertLess(top[1] - y0, 20)
        self.assertLess(abs((centre[1] + centre[3]) / 2 - (y0 + h / 2)), 8)
        self.assertLess(y0 + h - bottom[3], 20)
        self.assertLess(top[1], centre[1])
        self.assertLess(centre[1], bottom[1])

    def test_second_paragraph_starts_below_the_first(self):
        p, slide, frame = slide_with_box("First\rSecond")
        inside, _ = ink(picture(slide))
        bands = line_bands(inside)
        self.assertEqual(len(bands), 2)
        self.assertGreater(bands[1][0], bands[0][1])
        frame.paragraphs[1].paragraph_format.space_before = -20  # 20 points more
        spaced = line_bands(ink(picture(slide))[0])
        self.assertGreaterEqual(spaced[1][0] - bands[1][0], 18)

    def test_wrapping_within_the_insets(self):
        text = "words that run on far past the width of the frame they are in"
        p, slide, frame = slide_with_box(text)
        inside, outside = ink(picture(slide))
        self.assertEqual(outside, [])
        self.assertGreaterEqual(len(line_bands(inside)), 2)
        frame.text_frame_format.margin_left = 40
        left = bounds(ink(picture(slide))[0])[0]
        self.assertGreaterEqual(left, BOX[0] + 40)
        frame.text_frame_format.wrap_text = dudeze.NullableBool.FALSE
        inside, outside = ink(picture(slide))
        self.assertEqual(len(line_bands(inside)), 1)
        self.assertTrue(outside)

    def test_shrink_on_overflow(self):
        text = "\r".join("line %d" % i for i in range(12))
        p, slide, frame = slide_with_box(text)
        self.assertTrue(ink(picture(slide))[1])  # runs out of the box
        frame.text_frame_format.autofit_type = dudeze.TextAutofitType.NORMAL
        inside, outside = ink(picture(slide))
        self.assertEqual(outside, [])
        self.assertEqual(len(line_bands(inside)), 12)


class TextGeometryTest(velmora_support.LiveHandlesTestCase):
    """Paragraphs' and portions' rectangles, in the shape's box, are where
    the slide's picture shows their glyphs."""

    @staticmethod
    def on_slide(rect):
        return rect.x + BOX[0], rect.y + BOX[1], rect.x + rect.width + BOX[0], rect.y + rect.height + BOX[1]

    def test_rectangles_hold_the_drawn_text(self):
        def aligned(alignment):
            return lambda frame: setattr(frame.paragraphs[0].paragraph_format, "alignment", alignment)

        def anchored(anchor):
            return lambda frame: setattr(frame.text_frame_format, "anchoring_type", anchor)

        # label, text, what is changed, lines the first paragraph takes
        cases = [("left", "Some text", None, 1),
                 ("centred", "Some text", aligned(dudeze.TextAlignment.CENTER), 1),
                 ("right", "Some text", aligned(dudeze.TextAlignment.RIGHT), 1),
                 ("bottom", "Some text", anchored(dudeze.TextAnchorType.BOTTOM), 1),
                 ("two paragraphs", "First one\rSecond one", None, 1),
                 ("wrapped", "A long paragraph of words that wraps onto a second line", None, 2)]
        for label, text, change, lines in cases:
            with self.subTest(label):
                p, slide, frame = slide_with_box(text)
                if change:
                    change(frame)
                inside, outside = ink(picture(slide))
                self.assertEqual(outside, [])
                rects = [self.on_slide(paragraph.get_rect()) for paragraph in frame.paragraphs]
                for x, y in inside:  # every glyph lies in its paragraph's rectangle
                    self.assertTrue(any(r[0] - 1 <= x <= r[2] + 1 and r[1] - 1 <= y <= r[3] + 1 for r in rects),
                                    (x, y, rects))
                for r in rects:  # and every rectangle is tight around its glyphs
                    held = [(x, y) for x, y in inside if r[0] - 1 <= x <= r[2] + 1 and r[1] - 1 <= y <= r[3] + 1]
                    left, top, right, bottom = bounds(held)
                    # a glyph's side bearing apart; a wrapped line keeps the space it ends in
                    self.assertLess(left - r[0], 4, (label, r, (left, top, right, bottom)))
                    self.assertLess(r[2] - right, 4 if lines == 1 else 10, (label, r, (left, top, right, bottom)))
                    self.assertLess((r[3] - r[1]) - (bottom - top), 12 * lines, (label, r, (top, bottom)))
                self.assertEqual(len(line_bands([pt for pt in inside if pt[1] <= rects[0][3]])), lines)
                if len(rects) > 1:
                    self.assertGreaterEqual(rects[1][1], rects[0][3] - 1)  # the next paragraph below

    def test_portions_tile_their_line(self):
        p, slide, frame = slide_with_box("Hello")
        paragraph = frame.paragraphs[0]
        for text in (" big", " world"):
            paragraph.portions.add(dudeze.Portion(text))
        paragraph.portions[1].portion_format.font_height = 40
        rects = [portion.get_rect() for portion in paragraph.portions]
        for left, right in zip(rects, rects[1:]):
            self.assertAlmostEqual(left.x + left.width, right.x, places=3)
        self.assertGreater(rects[1].height, rects[0].height)  # the bigger font's run is taller
        whole = paragraph.get_rect()
        self.assertAlmostEqual(whole.x, rects[0].x, places=3)
        self.assertAlmostEqual(whole.width, sum(r.width for r in rects), places=3)
        for portion, rect in zip(paragraph.portions, rects):
            at = portion.get_coordinates()
            self.assertIs(type(at), mirotal.PointF)
            self.assertEqual((at.x, at.y), (rect.x, rect.y))
        inside, _ = ink(picture(slide))
        big = self.on_slide(rects[1])
        self.assertTrue(any(big[0] <= x <= big[2] and y < self.on_slide(rects[0])[1] for x, y in inside))

    def test_text_no_shape_holds(self):
        paragraph = dudeze.Paragraph()
        paragraph.text = "loose"
        rect = paragraph.get_rect()
        self.assertEqual((rect.x, rect.y, rect.width, rect.height), (0, 0, 0, 0))
        at = paragraph.portions[0].get_coordinates()
        self.assertEqual((at.x, at.y), (0, 0))


class CharacterTest(velmora_support.LiveHandlesTestCase):
    def amount(self, change):
        p, slide, frame = slide_with_box("Ink")
        change(frame.paragraphs[0].portions[0].portion_format)
        inside, outside = ink(picture(slide))
        self.assertEqual(outside, [])
        return len(inside)

    def test_size_and_bold_make_more_ink(self):
        small = self.amount(lambda f: setattr(f, "font_height", 12))
        big = self.amount(lambda f: setattr(f, "font_height", 24))
        self.assertGreater(big, 2 * small)
        bold = self.amount(lambda f: setattr(f, "font_bold", dudeze.NullableBool.TRUE))
        regular = self.amount(lambda f: None)
        self.assertGreater(bold, regular)
        underlined = self.amount(lambda f: setattr(f, "font_underline", dudeze.TextUnderlineType.SINGLE))
        self.assertGreater(underlined, regular)

    def test_portion_colour(self):
        p, slide, frame = slide_with_box("Red and black")
        portions = frame.paragraphs[0].portions
        portions[0].text = "Red"
        portions.add(dudeze.Portion(" and black"))
        fill = portions[0].portion_format.fill_format
        fill.fill_type = dudeze.FillType.SOLID
        fill.solid_fill_color.color = mirotal.Color.red

        def red(c):
            return c.r > 180 and c.g < 90 and c.b < 90
        bitmap = picture(slide)
        reds, _ = ink(bitmap, test=red)
        blacks, _ = ink(bitmap)
        self.assertTrue(reds)
        self.assertTrue(blacks)
        self.assertLess(bounds(reds)[2], bounds(blacks)[2])


class BulletTest(velmora_support.LiveHandlesTestCase):
    def test_symbol_bullet_comes_before_the_text(self):
        p, slide, frame = slide_with_box("text")
        plain = bounds(ink(picture(slide))[0])
        bullet = frame.paragraphs[0].paragraph_format.bullet
        bullet.type = dudeze.BulletType.SYMBOL
        bullet.char = "#"
        inside, outside = ink(picture(slide))
        self.assertEqual(outside, [])
        marked = bounds(inside)
        self.assertLess(abs(marked[0] - plain[0]), 3)  # the bullet stands where the text stood
        self.assertGreater(marked[2], plain[2] + 5)  # the text moved on by the bullet's width

    def test_numbered_paragraphs_count_on(self):
        p, slide, frame = slide_with_box("first\rsecond")
        for paragraph in frame.paragraphs:
            paragraph.paragraph_format.bullet.type = dudeze.BulletType.NUMBERED
            paragraph.paragraph_format.bullet.numbered_bullet_start_with = 1
        inside, outside = ink(picture(slide))
        self.assertEqual(outside, [])
        bands = line_bands(inside)
        self.assertEqual(len(bands), 2)

        def marks(band):
            """The ink of a line's first 12 columns (its number), from the line's top."""
            left = BOX[0] + 7
            return {(x - left, y - band[0]) for x, y in inside if band[0] <= y <= band[1] and x < left + 12}
        self.assertTrue(marks(bands[0]))
        self.assertNotEqual(marks(bands[0]), marks(bands[1]))  # "1." then "2."


class PlaceholderTest(velmora_support.LiveHandlesTestCase):
    def test_placeholder_text_on_a_slide_from_a_layout(self):
        p = dudeze.Presentation()
        slide = p.dudeze[0]
        title = slide.shapes[0]
        before = picture(slide)
        title.text_frame.text = "A title"
        box = (int(title.x), int(title.y), int(title.width), int(title.height))

        def text_ink(c):
            return c.r < 60 and c.g < 60 and c.b < 60
        inside, outside = ink(picture(slide), box, text_ink)
        self.assertTrue(inside)
        self.assertEqual(ink(before, box, text_ink)[0], [])


if __name__ == "__main__":
    unittest.main()
