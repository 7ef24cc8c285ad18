"""Text layout on slide pictures: justified, distributed and low-justified
lines spread to the frame's width, vertical text turned or stacked, text
flowing from column to column, tab characters at their stops, and a
paragraph's effective tabs merged from the formats it follows."""
import unittest

import velmora_support
from velmora import dudeze
from test_dudeze_text_formats import Deck
from test_dudeze_text_pixels import bounds, dark, ink, line_bands, picture, slide_with_box

A = dudeze.TextAlignment
V = dudeze.TextVerticalType
T = dudeze.TabAlignment
INSET_X, INSET_Y = 7.2, 3.6
SLACK = 3  # glyph side bearings and antialiasing, in pixels

# two lines, the second well short of the right inset
LONG = "Many short words here fill a line and then the next one"


def band_bounds(points):
    """Bounds of the ink of each line band, top to bottom."""
    out = []
    for top, bottom in line_bands(points):
        out.append(bounds([p for p in points if top <= p[1] <= bottom]))
    return out


def frame_ink(text, box, setup):
    p, slide, frame = slide_with_box(text, box)
    setup(frame)
    inside, outside = ink(picture(slide), box)
    return inside, outside


def aligned(alignment):
    def setup(frame):
        for paragraph in frame.paragraphs:
            paragraph.paragraph_format.alignment = alignment
    return setup


def vertical(kind):
    def setup(frame):
        frame.text_frame_format.text_vertical_type = kind
    return setup


class SpreadLinesTest(velmora_support.LiveHandlesTestCase):
    BOX = (100, 100, 300, 150)

    def test_lines_spread_to_the_width(self):
        x0, _, w, _ = self.BOX
        right = x0 + w - INSET_X
        # (name, text, alignment, lines reaching the right inset, lines that stop short)
        cases = [
            ("justify", LONG, A.JUSTIFY, "all but last", "last"),
            ("justify low", LONG, A.JUSTIFY_LOW, "all but last", "last"),
            ("distributed", LONG, A.DISTRIBUTED, "all", "none"),
            ("left", LONG, A.LEFT, "none", "all"),
            ("one justified line", "Two words", A.JUSTIFY, "none", "all"),
            ("one distributed word", "Wide", A.DISTRIBUTED, "all", "none"),
        ]
        for name, text, alignment, reaching, short in cases:
            with self.subTest(name):
                inside, outside = frame_ink(text, self.BOX, aligned(alignment))
                self.assertEqual(outside, [])
                lines = band_bounds(inside)
                self.assertGreaterEqual(len(lines), 1 if text != LONG else 2)
                pick = {"all": lines, "none": [], "last": lines[-1:], "all but last": lines[:-1]}
                for b in pick[reaching]:
                    self.assertLess(abs(b[2] - right), SLACK, (b, right))
                for b in pick[short]:
                    self.assertLess(b[2], right - 15, (b, right))
                for b in lines:  # every line still starts at the left inset
                    self.assertLess(abs(b[0] - (x0 + INSET_X)), SLACK, b)

    def test_the_right_margin_bounds_aligned_lines(self):
        x0, _, w, _ = self.BOX
        for alignment in (A.RIGHT, A.JUSTIFY, A.DISTRIBUTED):
            with self.subTest(alignment.name):
                def setup(frame):
                    aligned(alignment)(frame)
                    frame.paragraphs[0].paragraph_format.margin_right = 40
                inside, _ = frame_ink(LONG, self.BOX, setup)
                first = band_bounds(inside)[0]
                self.assertLess(abs(first[2] - (x0 + w - INSET_X - 40)), SLACK, first)

    def test_distributed_word_spreads_its_characters(self):
        x0, _, w, _ = self.BOX
        inside, _ = frame_ink("Wide", self.BOX, aligned(A.DISTRIBUTED))
        columns = sorted({x for x, _ in inside})
        gaps = [b - a for a, b in zip(columns, columns[1:]) if b - a > 20]
        self.assertEqual(len(gaps), 3)  # four letters apart


class ScaleTest(velmora_support.LiveHandlesTestCase):
    """A picture at any scale is the picture at full size scaled: the same
    words on each line, the lines where they stand at full size."""
    BOX = (100, 60, 320, 440)
    TEXT = " ".join([LONG, "with words of every length, commas, and an ampersand & the rest"] * 2)

    def lines_at(self, slide, scale):
        """Each line's ink bounds at `scale`, in points."""
        bitmap = slide.get_thumbnail(scale, scale)
        x0, y0, w, h = (round(v * scale) for v in self.BOX)
        points = [(x, y) for y in range(y0 + 3, y0 + h - 3) for x in range(x0 + 3, x0 + w - 3)
                  if dark(bitmap.get_pixel(x, y))]
        return [tuple(v / scale for v in b) for b in band_bounds(points)]

    def test_lines_break_and_stand_alike_at_every_scale(self):
        for size in (12, 18, 27):
            p, slide, frame = slide_with_box(self.TEXT, self.BOX)
            for portion in frame.paragraphs[0].portions:
                portion.portion_format.font_height = size
            full = self.lines_at(slide, 1)
            self.assertGreater(len(full), 2)
            for scale in (0.5, 0.75, 2):
                with self.subTest(size=size, scale=scale):
                    lines = self.lines_at(slide, scale)
                    self.assertEqual(len(lines), len(full))
                    slack = 1.5 / scale + 1
                    for (_, top, right, _), (_, full_top, full_right, _) in zip(lines, full):
                        self.assertLess(abs(right - full_right), slack + 2)
                        self.assertLess(abs(top - full_top), slack)


class VerticalTextTest(velmora_support.LiveHandlesTestCase):
    BOX = (100, 100, 120, 300)

    def test_where_vertical_text_goes(self):
        x0, y0, w, h = self.BOX
        # (kind, the ink's side of the box, where its text starts: top or bottom, stacked)
        cases = [
            (V.VERTICAL, "right", "top", False),
            (V.EAST_ASIAN_VERTICAL, "right", "top", False),
            (V.MONGOLIAN_VERTICAL, "left", "top", False),
            (V.VERTICAL270, "left", "bottom", False),
            (V.WORD_ART_VERTICAL, "left", "top", True),
            (V.WORD_ART_VERTICAL_RIGHT_TO_LEFT, "right", "top", True),
            (V.HORIZONTAL, "left", "top", None),
        ]
        for kind, side, start, stacked in cases:
            with self.subTest(kind.name):
                inside, outside = frame_ink("Vertical", self.BOX, vertical(kind))
                self.assertEqual(outside, [])
                left, top, right, bottom = bounds(inside)
                if side == "right":
                    self.assertLess(abs(right - (x0 + w - INSET_X)), SLACK + 4, (left, right))
                    self.assertGreater(left, x0 + w / 2)
                else:
                    self.assertLess(abs(left - (x0 + INSET_X)), SLACK + 4, (left, right))
                    self.assertLess(right, x0 + w / 2 if stacked is not None else x0 + w)
                if start == "top":
                    self.assertLess(top - y0, INSET_Y + 8)
                else:
                    self.assertLess(y0 + h - bottom, INSET_Y + 8)
                if stacked is None:
                    self.assertLess(bottom - top, 30)
                else:  # taller than wide; stacked letters make a narrow column
                    self.assertGreater(bottom - top, 3 * (right - left) if not stacked else 100)
                    self.assertLess(right - left, 30)

    def test_vertical_lines_follow_one_another(self):
        x0, y0, w, h = self.BOX
        for kind, first_side in [(V.VERTICAL, "right"), (V.VERTICAL270, "left"), (V.MONGOLIAN_VERTICAL, "left")]:
            with self.subTest(kind.name):
                inside, _ = frame_ink("First\vSecond", self.BOX, vertical(kind))
                columns = line_bands([(y, x) for x, y in inside])  # bands of x
                self.assertEqual(len(columns), 2, columns)
                first = columns[-1] if first_side == "right" else columns[0]
                self.assertLess(abs((first[1] if first_side == "right" else first[0]) -
                                    (x0 + w - INSET_X if first_side == "right" else x0 + INSET_X)), SLACK + 4)


    def test_east_asian_characters_stand_upright(self):
        # Four ideographs at 18 pt. The installed fonts draw them as their
        # missing-glyph box, taller than wide: upright, each takes one em down
        # the line and shows its narrow side across it; turned, it advances by
        # its width and shows its height across. Latin letters turn in every kind.
        em = 18
        cases = [
            (V.VERTICAL, "\u4e00\u4e8c\u4e09\u56db", False),
            (V.EAST_ASIAN_VERTICAL, "\u4e00\u4e8c\u4e09\u56db", True),
            (V.MONGOLIAN_VERTICAL, "\u4e00\u4e8c\u4e09\u56db", True),
            (V.EAST_ASIAN_VERTICAL, "ABCD", False),
        ]
        for kind, text, upright in cases:
            with self.subTest(kind.name, text=text):
                inside, _ = frame_ink(text, self.BOX, vertical(kind))
                left, top, right, bottom = bounds(inside)
                length, across = bottom - top, right - left
                if upright:
                    self.assertGreater(length, 3.5 * em, (left, top, right, bottom))
                    self.assertLess(across, 0.6 * em)
                else:
                    self.assertLess(length, 3 * em, (left, top, right, bottom))
                    self.assertGreater(across, 0.6 * em)

    def test_stacked_columns_shrink_to_fit(self):
        x0, y0, w, h = self.BOX
        text = "\v".join(["Ab"] * 8)  # eight stacked columns: wider than the box
        for autofit, overflows in [(dudeze.TextAutofitType.NONE, True), (dudeze.TextAutofitType.NORMAL, False)]:
            with self.subTest(autofit.name):
                def setup(frame):
                    vertical(V.WORD_ART_VERTICAL)(frame)
                    frame.text_frame_format.autofit_type = autofit
                inside, outside = frame_ink(text, self.BOX, setup)
                self.assertEqual(any(x > x0 + w for x, _ in outside), overflows)


    def test_a_table_cell_turns_its_text(self):
        p = dudeze.Presentation()
        slide = p.dudeze[0]
        slide.shapes.clear()
        table = slide.shapes.add_table(100, 100, [120.0], [300.0])
        cell = table.rows[0][0]
        cell.text_frame.text = "Vertical"
        for kind, tall in [(V.HORIZONTAL, False), (V.VERTICAL, True), (V.VERTICAL270, True)]:
            with self.subTest(kind.name):
                cell.text_vertical_type = kind
                inside, _ = ink(picture(slide), self.BOX)
                left, top, right, bottom = bounds(inside)
                self.assertEqual(bottom - top > 2 * (right - left), tall, (left, top, right, bottom))
        del cell, table


class ColumnsTest(velmora_support.LiveHandlesTestCase):
    BOX = (100, 100, 300, 150)

    def test_text_flows_into_the_next_column(self):
        x0, y0, w, h = self.BOX
        text = "\r".join("Item %d" % i for i in range(1, 10))
        second_left = x0 + INSET_X + (w - 2 * INSET_X - 20) / 2 + 20
        # (columns, spacing, ink in the right half, ink below the box)
        cases = [(1, 0, False, True), (2, 20, True, False), (3, 10, True, False)]
        for count, spacing, right_half, below in cases:
            with self.subTest(columns=count):
                def setup(frame):
                    frame.text_frame_format.column_count = count
                    frame.text_frame_format.column_spacing = spacing
                inside, outside = frame_ink(text, self.BOX, setup)
                self.assertEqual(any(x > x0 + w / 2 for x, _ in inside), right_half)
                self.assertEqual(any(y > y0 + h for _, y in outside), below)
                if count == 2:
                    second = [p for p in inside if p[0] > x0 + w / 2]
                    self.assertLess(abs(bounds(second)[0] - second_left), SLACK)
                    self.assertLess(bounds(second)[1] - y0, INSET_Y + 8)  # from the column's top

    def test_shrinking_fits_the_columns(self):
        x0, y0, w, h = self.BOX
        text = "\r".join("Item %d" % i for i in range(1, 20))

        def setup(frame):
            frame.text_frame_format.column_count = 2
            frame.text_frame_format.autofit_type = dudeze.TextAutofitType.NORMAL
        inside, outside = frame_ink(text, self.BOX, setup)
        self.assertEqual(outside, [])
        self.assertTrue(any(x > x0 + w / 2 for x, _ in inside))


class AutofitTest(velmora_support.LiveHandlesTestCase):
    BOX = (100, 100, 300, 140)

    def bands(self, lines, autofit):
        def setup(frame):
            frame.text_frame_format.autofit_type = autofit
        inside, outside = frame_ink("\r".join(["Hx"] * lines), self.BOX, setup)
        return line_bands(inside), outside

    def test_the_font_and_its_spacing_shrink_by_one_scale(self):
        # seven lines a little taller than the box, shrunk as LibreOffice shrinks them: smaller glyphs on lines
        # closer by as much, the largest that fit (the last line within a line of the box's bottom)
        bottom = self.BOX[1] + self.BOX[3] - INSET_Y
        plain, plain_outside = self.bands(7, dudeze.TextAutofitType.NONE)
        fitted, outside = self.bands(7, dudeze.TextAutofitType.NORMAL)
        self.assertTrue(any(y > self.BOX[1] + self.BOX[3] for _, y in plain_outside))
        self.assertEqual(outside, [])
        self.assertEqual(len(fitted), 7)
        glyphs = (fitted[0][1] - fitted[0][0]) / (plain[0][1] - plain[0][0])
        # (the seventh plain line stands below the box, the sixth within it)
        pitch = (fitted[5][0] - fitted[0][0]) / (plain[5][0] - plain[0][0])
        self.assertLess(pitch, 1)
        self.assertAlmostEqual(glyphs, pitch, delta=0.1)
        self.assertLess(bottom - fitted[6][1], (fitted[6][0] - fitted[0][0]) / 6)
        # far more lines: smaller still
        more, outside = self.bands(14, dudeze.TextAutofitType.NORMAL)
        self.assertEqual(outside, [])
        self.assertLess(more[0][1] - more[0][0], fitted[0][1] - fitted[0][0])


class TabStopsTest(velmora_support.LiveHandlesTestCase):
    BOX = (100, 100, 400, 60)

    def test_text_after_a_tab_lines_up_with_its_stop(self):
        x0 = self.BOX[0] + INSET_X
        # (name, text, setup of the first paragraph, which edge of the ink after the tab, where)
        cases = [
            ("left stop", "A\tB", lambda f: f.tabs.add(150, T.LEFT), "left", 150),
            ("right stop", "A\tBBB", lambda f: f.tabs.add(200, T.RIGHT), "right", 200),
            ("centre stop", "A\tBBB", lambda f: f.tabs.add(180, T.CENTER), "middle", 180),
            ("default stop", "A\tB", lambda f: None, "left", 72),
            ("default size", "A\tB", lambda f: setattr(f, "default_tab_size", 50), "left", 50),
            ("past the stops", "A\tB\tC", lambda f: f.tabs.add(100, T.LEFT), "left", 144),
            ("level's stop", "A\tB", None, "left", 120),
        ]
        for name, text, setup, edge, stop in cases:
            with self.subTest(name):
                p, slide, frame = slide_with_box(text, self.BOX)
                if setup is None:
                    frame.text_frame_format.text_style.get_level(0).tabs.add(120, T.LEFT)
                else:
                    setup(frame.paragraphs[0].paragraph_format)
                inside, _ = ink(picture(slide), self.BOX)
                after = [pt for pt in inside if pt[0] > x0 + 25 + (stop - 50 if name == "past the stops" else 0)]
                left, _, right, _ = bounds(after)
                at = {"left": left, "right": right, "middle": (left + right) / 2}[edge]
                self.assertLess(abs(at - (x0 + stop)), SLACK, (left, right))

    def test_decimal_stop_lines_up_the_point(self):
        x0 = self.BOX[0] + INSET_X
        p, slide, frame = slide_with_box("A\t12.5", self.BOX)
        frame.paragraphs[0].paragraph_format.tabs.add(200, T.DECIMAL)
        inside, _ = ink(picture(slide), self.BOX)
        after = [pt for pt in inside if pt[0] > x0 + 25]
        left, _, right, _ = bounds(after)
        self.assertLess(left, x0 + 200 - 15)  # the digits before the point
        self.assertGreater(right, x0 + 200 + 5)  # and the one after it


def stops(effective):
    return [(t.position, int(t.alignment)) for t in effective.tabs]


class EffectiveTabsTest(velmora_support.LiveHandlesTestCase):
    def test_tabs_merge_along_the_chain(self):
        own = lambda d: d.title.text_frame.paragraphs[0].paragraph_format
        frame_style = lambda d: d.title.text_frame.text_frame_format.text_style.get_level(0)
        master = lambda d: d.master.title_style.get_level(0)
        other = lambda d: d.master.other_style.get_level(0)
        # (name, [(where, position, alignment)], the title's effective stops)
        cases = [
            ("none", [], []),
            ("own", [(own, 100, T.LEFT)], [(100, T.LEFT)]),
            ("own and frame style", [(own, 100, T.LEFT), (frame_style, 50, T.RIGHT)],
             [(50, T.RIGHT), (100, T.LEFT)]),
            ("nearer wins at a position", [(own, 100, T.LEFT), (frame_style, 100, T.CENTER)], [(100, T.LEFT)]),
            ("master title style", [(master, 30, T.DECIMAL), (own, 60, T.LEFT)], [(30, T.DECIMAL), (60, T.LEFT)]),
            ("another kind's style", [(other, 40, T.LEFT)], []),
        ]
        for name, settings, expected in cases:
            with self.subTest(name):
                deck = Deck()
                for where, position, alignment in settings:
                    where(deck).tabs.add(position, alignment)
                effective = own(deck).get_effective()
                self.assertEqual(stops(effective), [(float(p), int(a)) for p, a in expected])
                self.assertEqual(len(own(deck).tabs), sum(1 for w, _, _ in settings if w is own))


if __name__ == "__main__":
    unittest.main()
