"""Math portions on slide pictures: a matrix's cells in rows and columns and
its empty cells' placeholders, an equation array's rows lined up at their
alignment points and distributed over their width, a limit centred below its base, an accent above its base."""
import unittest

import velmora_support
from velmora import dudeze, mirotal
from velmora.dudeze import mathtext as m

BOX = (10, 10, 400, 200)
INSET = 7.2  # a frame's default left and right insets


def t(text):
    return m.MathematicalText(text)


def ink(element):
    """The dark pixels of a picture of `element` alone in a frame, at 36 points."""
    p = dudeze.Presentation()
    slide = p.dudeze[0]
    shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, *BOX)
    shape.fill_format.fill_type = dudeze.FillType.NO_FILL
    shape.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL
    shape.shape_style.font_color.color = mirotal.Color.from_argb(255, 0, 0, 0)  # dark text
    frame = shape.add_text_frame("")
    portion = m.MathPortion()
    portion.portion_format.font_height = 36
    portion.math_paragraph.add(m.MathBlock(element))
    frame.paragraphs[0].portions.add(portion)
    image = slide.get_thumbnail(1.0, 1.0)
    x0, y0, w, h = BOX
    return {(x, y) for y in range(y0 + 2, y0 + h - 2) for x in range(x0 + 2, x0 + w - 2)
            if image.get_pixel(x, y).to_argb() & 0xFFFFFF < 0x808080}


def array(rows, maximum=False, objects=False):
    element = m.MathArray([t(row) for row in rows])
    element.maximum_distribution = maximum
    element.object_distribution = objects
    return element


def lower_row_gaps(points):
    """The widths of the blank columns between the inked parts of the lower row."""
    ys = sorted({y for _, y in points})
    middle = (ys[0] + ys[-1]) // 2
    xs = sorted({x for x, y in points if y > middle})
    return [b - a - 1 for a, b in zip(xs, xs[1:]) if b - a > 3]


def bounds(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


class MathPicturesTest(velmora_support.LiveHandlesTestCase):

    def test_matrix_cells_stand_in_rows_and_columns(self):
        matrix = m.MathMatrix(2, 2)
        for cell in matrix.get_children():
            cell.add(t("x"))
        points = ink(matrix)
        self.assertTrue(points)
        left, top, right, bottom = bounds(points)
        middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
        # Nothing on the cross between the cells; a cell in each quarter.
        self.assertFalse([p for p in points if p[0] == middle_x or p[1] == middle_y])
        quarters = {(x > middle_x, y > middle_y) for x, y in points}
        self.assertEqual(quarters, {(False, False), (False, True), (True, False), (True, True)})

    def test_empty_matrix_cells_show_placeholders_unless_hidden(self):
        matrix = m.MathMatrix(2, 2)
        matrix.get_children()[0].add(t("x"))
        matrix.hide_placeholders = True
        _, _, x_right, y_bottom = bounds(ink(matrix))  # the filled cell alone
        for hidden, quarters in [(False, 4), (True, 1)]:
            with self.subTest(hidden=hidden):
                matrix.hide_placeholders = hidden
                shown = {(x > x_right, y > y_bottom) for x, y in ink(matrix)}
                self.assertEqual(len(shown), quarters, sorted(shown))

    def test_equation_array_rows_line_up_at_their_alignment_points(self):
        # (rows, the rows' right edges meet): parts before a point end at it,
        # parts after it start there; rows without points are centred.
        cases = [(("x&=1", "xxxx&=1"), True), (("x=1", "xxxx=1"), False), (("a&=b&c", "aaa&=bbb&c"), True)]
        for rows, meet in cases:
            with self.subTest(rows=rows):
                points = ink(m.MathArray([t(row) for row in rows]))
                ys = sorted({y for _, y in points})
                middle = (ys[0] + ys[-1]) // 2
                upper = bounds([p for p in points if p[1] < middle])
                lower = bounds([p for p in points if p[1] > middle])
                self.assertEqual(abs(upper[2] - lower[2]) <= 2, meet, (upper, lower))

    def test_alignment_points_are_not_drawn(self):
        def width(row):
            left, _, right, _ = bounds(ink(m.MathArray([t(row)])))
            return right - left
        self.assertEqual(width("x&=1"), width("x=1"))

    def test_maximum_distribution_spreads_the_equations_over_the_text_width(self):
        x0, _, w, _ = BOX
        text_left, text_right = x0 + INSET, x0 + w - INSET
        rows = ("a&=b&c&=d", "aa&=bb&cc&=dd")
        left, _, right, _ = bounds(ink(array(rows, maximum=True)))
        self.assertLessEqual(abs(left - text_left), 6, left)
        self.assertLessEqual(abs(right - text_right), 6, right)
        natural = bounds(ink(array(rows)))
        self.assertLess(natural[2], text_right - 60, natural)
        # A row's only equation stands in the middle of the width.
        left, _, right, _ = bounds(ink(array(("x&=1", "xxxx&=1"), maximum=True)))
        self.assertLessEqual(abs((left + right) / 2 - (text_left + text_right) / 2), 4, (left, right))

    def test_object_distribution_sets_a_rows_parts_equal_gaps_apart(self):
        # (maximum distribution, the gaps are equal); the wide upper row sets
        # the array's width, the lower row's three parts spread over it.
        rows = ("WW&WW&WW", "x&x&x")
        for maximum in (False, True):
            with self.subTest(maximum=maximum):
                spread = lower_row_gaps(ink(array(rows, maximum=maximum, objects=True)))
                self.assertEqual(len(spread), 2, spread)
                self.assertLessEqual(abs(spread[0] - spread[1]), 2, spread)
                self.assertGreater(min(spread), 40, spread)
        # Aligned, the first two parts meet at the alignment point.
        aligned = lower_row_gaps(ink(array(rows)))
        self.assertTrue(len(aligned) < 2 or abs(aligned[0] - aligned[1]) > 40, aligned)

    def test_a_limit_stands_centred_below_its_base(self):
        base = ink(t("lim"))
        limited = ink(t("lim").set_lower_limit("n"))
        b_left, b_top, b_right, b_bottom = bounds(base)
        below = [p for p in limited if p[1] > b_bottom + 1]
        self.assertTrue(below)
        l_left, _, l_right, _ = bounds(below)
        self.assertLessEqual(abs((l_left + l_right) - (b_left + b_right)), 6)
        self.assertEqual(bounds(limited)[1], b_top)

    def test_an_accent_sits_above_its_base(self):
        base = ink(t("x"))
        accented = ink(t("x").accent("\u0303"))
        b_left, b_top, b_right, b_bottom = bounds(base)
        above = [p for p in accented if p[1] < b_top - 1]
        self.assertTrue(above)
        a_left, _, a_right, _ = bounds(above)
        self.assertLessEqual(abs((a_left + a_right) - (b_left + b_right)), 6)
        # the base stays on the baseline, as low as an x beside it (the line grows where the accent
        # reaches above the font's ascent)
        pair = ink(t("x").join(t("x").accent("\u0303")))
        middle = (min(x for x, _ in pair) + max(x for x, _ in pair)) / 2
        self.assertEqual(max(y for x, y in pair if x > middle), max(y for x, y in pair if x < middle))


if __name__ == "__main__":
    unittest.main()
