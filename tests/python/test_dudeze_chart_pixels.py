"""Slide pictures draw every chart type from its data: radar, stock,
surface, combination and the statistical and hierarchical types, with
logarithmic and secondary value axes; exploded slices, second plots of a
pie and smooth lines; data labels where their position asks; number
formats on labels."""
import io
import shutil
import struct
import subprocess
import unittest

import velmora_support
from dudeze_chart_support import fill_chart
from chart_pixels_tables import ACCENT1, ACCENTS_OF_SERIES, CASES, HAIRLINE, NUMBER_FORMATS

ACCENTS = ACCENTS_OF_SERIES
from test_dudeze_export_pdf import ppm_pixels
from test_dudeze_warnings import export, received, recorder
from velmora import dudeze, mirotal

charts = dudeze.charts
CT = charts.ChartType


def _bin_width_1(chart):
    axis = chart.axes.horizontal_axis
    axis.aggregation_type = int(charts.AxisAggregationType.BY_BIN_WIDTH)
    axis.bin_width = 1.0


def _overflow_above_1_5(chart):
    axis = chart.axes.horizontal_axis
    axis.aggregation_type = int(charts.AxisAggregationType.BY_BIN_WIDTH)
    axis.bin_width = 0.5
    axis.is_overflow_bin = True
    axis.is_automatic_overflow_bin = False
    axis.overflow_bin = 1.5


def _by_category(chart):
    chart.axes.horizontal_axis.aggregation_type = int(charts.AxisAggregationType.BY_CATEGORY)


def _sizes_1_and_4(chart):
    for point, size in zip(chart.chart_data.series[0].data_points, (1.0, 4.0)):
        point.bubble_size.data = size


def _group_setting(name, value):
    def set_up(chart):
        setattr(chart.chart_data.series_groups[0], name, value)
    return set_up


def _second_point_exploded_30(chart):
    chart.chart_data.series[0].data_points[1].explosion = 30


def _series_exploded_30(chart):
    chart.chart_data.series[0].explosion = 30


def _split_last_3(chart):
    group = chart.chart_data.series_groups[0]
    group.pie_split_by = int(charts.PieSplitType.BY_POS)
    group.pie_split_position = 3


def _last_is_total(chart):
    chart.chart_data.series[0].data_points[2].set_as_total = True


def _logarithmic(chart, base=None):
    axis = chart.axes.vertical_axis
    axis.is_logarithmic = True
    if base is not None:
        axis.log_base = base


def _second_as_line(chart, secondary=False):
    series = chart.chart_data.series[1]
    series.type = int(CT.LINE)
    series.plot_on_second_axis = secondary
    # the line's largest value at the top of its axis
    (chart.axes.secondary_vertical_axis if secondary else chart.axes.vertical_axis).max_value = 200


def _two_groups(chart):
    # categories from column B, their groups in column A
    data = chart.chart_data
    data.set_range("Sheet1!$B$1:$C$5")
    for point in data.series[0].data_points:
        point.value.data = 1
    data.categories[0].grouping_levels.set_grouping_item(0, "A")
    data.categories[2].grouping_levels.set_grouping_item(0, "B")


def _turned_left(chart):
    chart.rotation_3d.rotation_y = 340


def _first_series_green(chart):
    fill = chart.chart_data.series[0].format.fill
    fill.fill_type = dudeze.FillType.SOLID
    fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 200, 0)


SETUPS = {
    "turned_left": _turned_left,
    "first_series_green": _first_series_green,
    "two_groups": _two_groups,
    "bin_width_1": _bin_width_1,
    "last_is_total": _last_is_total,
    "second_point_exploded_30": _second_point_exploded_30,
    "series_exploded_30": _series_exploded_30,
    "split_last_3": _split_last_3,
    "first_slice_90": _group_setting("first_slice_angle", 90),
    "hole_80": _group_setting("doughnut_hole_size", 80),
    "sizes_1_and_4": _sizes_1_and_4,
    "overflow_above_1_5": _overflow_above_1_5,
    "by_category": _by_category,
    "logarithmic": _logarithmic,
    "logarithmic_base_2": lambda chart: _logarithmic(chart, 2.0),
    "second_as_line": _second_as_line,
    "second_as_line_on_secondary": lambda chart: _second_as_line(chart, True),
}


def pin_axes(chart, top, unit=1):
    """The largest value at the plot's top: no room past it, a label every `unit`."""
    chart.axes.vertical_axis.max_value = top
    chart.axes.vertical_axis.major_unit = unit


class ChartPictureCase(velmora_support.LiveHandlesTestCase):
    """A chart filling a 720 x 540 slide, without its legend."""

    def make(self, chart_type, values):
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        chart = self.slide.shapes.add_chart(chart_type, 0, 0, 720, 540)
        chart.has_legend = False
        return fill_chart(chart, values)

    def tearDown(self):
        self.__dict__.pop("deck", None)
        self.__dict__.pop("slide", None)
        super().tearDown()

    def picture(self):
        return self.slide.get_thumbnail(1, 1)

    @staticmethod
    def colours(bitmap, region):
        x0, y0, x1, y1 = region
        x_step, y_step = (1 if x1 - x0 <= 12 else 3), (1 if y1 - y0 <= 16 else 2)
        return {bitmap.get_pixel(x, y).to_argb() & 0xFFFFFFFF
                for x in range(x0, x1 + 1, x_step) for y in range(y0, y1 + 1, y_step)}

    @staticmethod
    def differing(bitmap, other, region):
        x0, y0, x1, y1 = region
        return sum(1 for x in range(x0, x1) for y in range(y0, y1)
                   if bitmap.get_pixel(x, y).to_argb() != other.get_pixel(x, y).to_argb())


class ChartTypesTest(ChartPictureCase):
    def test_cases(self):
        for name, type_name, values, setup, present, clean in CASES:
            with self.subTest(name):
                chart = self.make(getattr(CT, type_name), values)
                if setup:
                    SETUPS[setup](chart)
                del chart
                picture = self.picture()
                for region, colour in present:
                    seen = self.colours(picture, region)
                    if colour == HAIRLINE:
                        self.assertTrue([c for c in seen if max(c >> 16 & 255, c >> 8 & 255, c & 255) < 64], region)
                    else:
                        self.assertIn(colour, seen, (region, hex(colour)))
                for region in clean:
                    seen = self.colours(picture, region) & ACCENTS_OF_SERIES
                    self.assertFalse(seen, (region, [hex(c) for c in seen]))
                del picture

    def test_points_in_their_own_fills(self):
        # four points of 4 (the second at x 281, y 16 on a line, at 343, 15 as a scatter point, at
        # 570, 270 on a radar whose first is at 360, 60): the second's marker, or bubble, in green
        # where its marker's fill or its own says, 20 points across where its marker's size says (the
        # scatter point's a diamond, its first series' automatic symbol); the first in the series' colour
        def set_up(chart, part, size):
            point = chart.chart_data.series[0].data_points[1]
            fill = (point.marker if part == "marker" else point).format.fill
            fill.fill_type = dudeze.FillType.SOLID
            fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 200, 0)
            if size:
                point.marker.size = size

        for type_name, part, size, green, first in (
                ("LINE_WITH_MARKERS", "marker", 20, (273, 8, 289, 24), (111, 15, 113, 17)),
                ("LINE_WITH_MARKERS", "point", None, (279, 15, 282, 18), (111, 15, 113, 17)),
                ("SCATTER_WITH_MARKERS", "marker", 20, (340, 12, 346, 18), None),
                ("RADAR_WITH_MARKERS", "marker", 20, (562, 262, 578, 277), (359, 59, 360, 60)),
                ("BUBBLE", "point", None, (330, 0, 380, 12), None)):
            with self.subTest((type_name, part)):
                chart = self.make(getattr(CT, type_name), [[4, 4, 4, 4]])
                pin_axes(chart, 4)
                set_up(chart, part, size)
                del chart
                picture = self.picture()
                self.assertEqual(self.colours(picture, green), {0xFF00C800})
                if first:
                    self.assertEqual(self.colours(picture, first), {ACCENT1})
                del picture

    def test_markers_in_their_symbols_shapes(self):
        # the second scatter point's marker 20 points across about (348, 15), green; of no symbol the first series'
        # automatic one, a diamond, as LibreOffice draws it
        M = charts.MarkerStyleType
        for symbol, inside, outside in ((None, [(348, 8), (348, 15)], [(342, 9), (354, 21)]),
                                        (M.CIRCLE, [(348, 15)], [(341, 7)]),
                                        (M.SQUARE, [(348, 15), (341, 7)], []),
                                        (M.DIAMOND, [(348, 8), (348, 15)], [(342, 9), (354, 21)]),
                                        (M.TRIANGLE, [(348, 9), (341, 22)], [(341, 9)]),
                                        (M.NONE, [], [(348, 15)])):
            with self.subTest(symbol):
                chart = self.make(CT.SCATTER_WITH_MARKERS, [[2, 2, 2, 2]])
                pin_axes(chart, 2, 0.5)
                chart.axes.horizontal_axis.major_unit = 1
                point = chart.chart_data.series[0].data_points[1]
                fill = point.marker.format.fill
                fill.fill_type = dudeze.FillType.SOLID
                fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 200, 0)
                point.marker.size = 20
                if symbol is not None:
                    point.marker.symbol = symbol
                del chart, point, fill
                picture = self.picture()
                for x, y in inside:
                    self.assertEqual(picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF, 0xFF00C800, (x, y))
                for x, y in outside:
                    self.assertNotEqual(picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF, 0xFF00C800, (x, y))
                del picture

    @unittest.skipUnless(shutil.which("pdftoppm"), "poppler-utils is not installed")
    def test_scatter_points_on_a_pdf_page_draw_no_wedge(self):
        # the first point at (197, 412): nothing joins it to where the axes' labels ended (708, 520)
        self.make(CT.SCATTER_WITH_MARKERS, [[1, 3, 2, 4]])
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.PDF)
        page = subprocess.run(["pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-"], input=stream.getvalue(),
                              capture_output=True, check=True, timeout=120).stdout
        width, _, body = ppm_pixels(page)
        for x, y in ((300, 414), (450, 453), (600, 493)):
            at = (y * width + x) * 3
            self.assertEqual(tuple(body[at:at + 3]), (255, 255, 255), (x, y))

    def test_smooth_lines_curve_through_their_points(self):
        # values 1, 5, 1, 5 at x 112, 282, 451, 621: the curve meets the straight line at the
        # points and leaves it between them
        def rows_of_line(picture, x):
            return [y for y in range(12, 513) if picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF == 0xFF4472C4]

        found = {}
        for smooth in (False, True):
            chart = self.make(CT.LINE, [[1, 5, 1, 5]])
            chart.chart_data.series[0].smooth = smooth
            del chart
            picture = self.picture()
            found[smooth] = [rows_of_line(picture, x) for x in (112, 197, 321)]
            del picture
        for at, (straight, curved) in enumerate(zip(found[False], found[True])):
            with self.subTest(at=at):
                self.assertTrue(straight and curved)
                apart = abs(sum(straight) / len(straight) - sum(curved) / len(curved))
                if at == 0:
                    self.assertLess(apart, 3)
                else:
                    self.assertGreater(apart, 12)

    def test_a_series_line_of_no_fill_leaves_its_points_alone(self):
        # a scatter of markers and lines whose line fills nothing (as PowerPoint writes its
        # default scatter) draws as the scatter of markers; a marked line draws no line
        # between its markers (at 112 and 282)
        def unlined(chart):
            chart.chart_data.series[0].format.line.fill_format.fill_type = dudeze.FillType.NO_FILL

        pictures = {}
        for name, chart_type, values, set_up in (
                ("markers", CT.SCATTER_WITH_MARKERS, [[1, 3, 2, 4]], None),
                ("unlined scatter", CT.SCATTER_WITH_STRAIGHT_LINES_AND_MARKERS, [[1, 3, 2, 4]], unlined),
                ("lined", CT.LINE_WITH_MARKERS, [[1, 5, 1, 5]], None),
                ("unlined line", CT.LINE_WITH_MARKERS, [[1, 5, 1, 5]], unlined)):
            chart = self.make(chart_type, values)
            if set_up:
                set_up(chart)
            del chart
            pictures[name] = self.picture()
        self.assertEqual(self.differing(pictures["unlined scatter"], pictures["markers"], (0, 0, 720, 540)), 0)
        self.assertIn(ACCENT1, self.colours(pictures["lined"], (197, 12, 197, 512)))
        self.assertNotIn(ACCENT1, self.colours(pictures["unlined line"], (197, 12, 197, 512)))
        del pictures

    def test_three_d_faces_in_their_projection(self):
        # (type, values, set-up): a box's or slab's front in the accent lit as the view lights it (the most of
        # the row's blue), its side darker, and the rotation moving the side across
        def shades(picture, y, x0=40, x1=700):
            blues = []
            for x in range(x0, x1):
                c = picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF
                if (c & 255) > (c >> 16 & 255) + 20:
                    blues.append((x, c))
            if not blues:
                return []
            front = max({c for _, c in blues}, key=[c for _, c in blues].count)
            return [("front", x) if c == front else ("dark", x) for x, c in blues if c == front or
                    (c & 255) < (front & 255) - 8 and (c >> 8 & 255) < (front >> 8 & 255) - 4]

        for type_name, rotation_y in (("CLUSTERED_COLUMN_3D", None), ("CLUSTERED_COLUMN_3D", 340), ("COLUMN_3D", None),
                                      ("CLUSTERED_BAR_3D", None), ("AREA_3D", None)):
            with self.subTest((type_name, rotation_y)):
                chart = self.make(getattr(CT, type_name), [[4, 4]])
                if rotation_y is not None:
                    chart.rotation_3d.rotation_y = rotation_y
                del chart
                picture = self.picture()
                bar = type_name == "CLUSTERED_BAR_3D"
                found = shades(picture, 150 if bar else 400)
                fronts = [x for kind, x in found if kind == "front"]
                darks = [x for kind, x in found if kind == "dark"]
                self.assertTrue(fronts and darks, found[:5])
                # the side lies right of the front when turned right, left of it when turned left
                if rotation_y == 340:
                    self.assertLess(min(darks), min(fronts))
                else:
                    self.assertGreater(max(darks), max(fronts))
                del picture

    def test_three_d_pie_stands_on_its_side(self):
        # the front half's side below the top's rim is darker than the top; the flat pie has none
        for type_name, sided in (("PIE_3D", True), ("PIE", False)):
            with self.subTest(type_name):
                self.make(getattr(CT, type_name), [[1, 1]])
                picture = self.picture()
                column = [picture.get_pixel(300, y).to_argb() & 0xFFFFFFFF for y in range(270, 540)]
                accents = {c for c in column if c in ACCENTS}
                darker = [c for c in column if c != 0xFFFFFFFF and c not in ACCENTS and (c >> 16 & 255) < 0xB0
                          and (c & 255) < 0x90 and (c >> 8 & 255) < 0x80]
                self.assertTrue(accents)
                self.assertEqual(len(darker) > 10, sided, [hex(c) for c in darker[:4]])
                del picture

    def test_three_d_pie_in_the_nearest_perspective_keeps_its_slices_apart(self):
        # the camera stays outside the scene: slices moved out as far as they go lie each to its own side of
        # the middle, as they do seen without perspective
        def sides(perspective):
            self.deck = dudeze.Presentation()
            self.slide = self.deck.dudeze[0]
            chart = fill_chart(self.slide.shapes.add_chart(CT.PIE_3D, 0, 0, 720, 540), [[1, 1, 1, 1]])
            chart.has_legend = False
            chart.rotation_3d.perspective, chart.rotation_3d.rotation_x = perspective, 60
            for point in chart.chart_data.series[0].data_points:
                point.explosion = 400
            del point, chart
            picture = self.picture()
            found = {}
            for x in range(0, 720, 4):
                for y in range(0, 540, 4):
                    c = picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF
                    if c in ACCENTS:
                        found.setdefault(c, []).append((x, y))
            del picture
            return {c: (sum(x for x, _ in at) / len(at) > 360, sum(y for _, y in at) / len(at) > 270)
                    for c, at in found.items()}
        flat = sides(0)
        self.assertEqual(len(flat), 4)
        self.assertEqual(sides(240), flat)

    def test_three_d_box_in_perspective_vanishes_toward_its_back(self):
        # seen face-on the box's picture fills the plot's width: in parallel its back wall does, in perspective
        # the front does and the back wall is narrower by the camera's ratio (the box a column slot deep of its
        # width, a quarter; the camera 1 / (0.061 + 0.00616 * perspective) widths from its middle)
        def back_wall(perspective):
            chart = self.make(CT.CLUSTERED_COLUMN_3D, [[1, 1, 1, 1]])
            view = chart.rotation_3d
            view.right_angle_axes, view.rotation_x, view.rotation_y, view.perspective = False, 0, 0, perspective
            fill = chart.back_wall.format.fill
            fill.fill_type = dudeze.FillType.SOLID
            fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 200, 0)
            del fill, view, chart
            picture = self.picture()
            # from its leftmost pixel to its rightmost in a row (the columns stand before it)
            spans = []
            for y in range(0, 540, 4):
                xs = [x for x in range(720) if picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF == 0xFF00C800]
                spans.append(xs[-1] - xs[0] + 1 if xs else 0)
            del picture
            return max(spans)
        parallel = back_wall(0)
        self.assertGreater(parallel, 600)
        for perspective in (30, 60, 120):
            with self.subTest(perspective=perspective):
                distance = 1 / (0.061 + 0.00616 * perspective)
                self.assertAlmostEqual(back_wall(perspective) / parallel, (distance - 0.125) / (distance + 0.125),
                                       delta=0.006)

    def test_three_d_surface_drawn_as_rows_of_columns(self):
        # as LibreOffice draws it: a series a row of columns in its colour (its own fill where it has one), the
        # first in front (its feet lower on the page), the back row aside as the view turns
        def hues(setup):
            chart = self.make(CT.SURFACE_3D, [[4, 4], [10, 10]])
            if setup:
                SETUPS[setup](chart)
            del chart
            picture = self.picture()
            found = {}
            for x in range(0, 720, 2):
                for y in range(0, 540, 2):
                    c = picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF
                    r, g, b = c >> 16 & 255, c >> 8 & 255, c & 255
                    hue = ("blue" if b > r + 40 and b > g + 20 else "orange" if r > b + 60 and r > g + 40
                           else "green" if g > r + 60 and g > b + 60 else None)
                    if hue:
                        found.setdefault(hue, []).append((x, y))
            del picture
            return {hue: (sum(x for x, _ in at) / len(at), max(y for _, y in at), len(at)) for hue, at in found.items()
                    if len(at) > 50}
        for setup, front in ((None, "blue"), ("turned_left", "blue"), ("first_series_green", "green")):
            with self.subTest(setup):
                seen = hues(setup)
                self.assertEqual(set(seen), {front, "orange"})
                self.assertGreater(seen[front][1], seen["orange"][1])
                # seen from the right the back row lies right of the front one, turned left left of it
                if setup == "turned_left":
                    self.assertLess(seen["orange"][0], seen[front][0])
                else:
                    self.assertGreater(seen["orange"][0], seen[front][0])

    def test_three_d_walls_filled_as_their_format_says(self):
        chart = self.make(CT.CLUSTERED_COLUMN_3D, [[1, 1]])
        fill = chart.back_wall.format.fill
        fill.fill_type = dudeze.FillType.SOLID
        fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 200, 0)
        del fill, chart
        picture = self.picture()
        seen = {picture.get_pixel(x, 60).to_argb() & 0xFFFFFFFF for x in range(100, 650, 5)}
        self.assertIn(0xFF00C800, seen)
        del picture

    def test_values_near_the_largest_double(self):
        # their sums overflow: the slices and tiles are still drawn, in their shares
        for type_name in ("PIE", "DOUGHNUT", "SUNBURST", "TREEMAP", "CLUSTERED_COLUMN", "WATERFALL"):
            with self.subTest(type_name):
                self.make(getattr(CT, type_name), [[1e308, 1e308, 1e308, 1e308]])
                picture = self.picture()
                seen = {picture.get_pixel(x, y).to_argb() & 0xFFFFFFFF for x in range(0, 720, 9) for y in range(0, 540, 9)}
                self.assertTrue(seen & ACCENTS_OF_SERIES)
                del picture

    def test_drawn_types_send_no_warning(self):
        for type_name in sorted({case[1] for case in CASES}) + ["SERIES_OF_MIXED_TYPES", "STACKED_LINE"]:
            with self.subTest(type_name):
                self.make(getattr(CT, type_name), [[1, 2]])
                callback = recorder()
                options = export.PdfOptions()
                options.warning_callback = callback
                self.deck.save(io.BytesIO(), export.SaveFormat.PDF, options)
                self.assertEqual([w for w in received(callback) if w[1].startswith("A chart")], [])
                del callback, options


class DataLabelPictureTest(ChartPictureCase):
    def labelled(self, chart_type, values, position):
        chart = self.make(chart_type, values)
        pin_axes(chart, 5)
        blank = self.picture()
        labels = chart.chart_data.series[0].labels.default_data_label_format
        labels.show_value = True
        if position is not None:
            labels.position = int(position)
        del labels, chart
        return blank, self.picture()

    def test_pie_labels_inside_or_outside(self):
        P = charts.LegendDataLabelPosition
        # one slice: the label sits under the centre, inside the circle (inside its end; best fit by its rim, as
        # LibreOffice places it) or below it
        inside_area, rim_area, outside_area = (330, 455, 390, 490), (330, 500, 390, 526), (330, 516, 390, 534)
        for position, inked, empty in ((None, rim_area, inside_area), (P.INSIDE_END, inside_area, outside_area),
                                       (P.OUTSIDE_END, outside_area, inside_area)):
            with self.subTest(position):
                blank, labelled = self.labelled(CT.PIE, [[5]], position)
                self.assertGreater(self.differing(labelled, blank, inked), 3)
                self.assertEqual(self.differing(labelled, blank, empty), 0)
                del blank, labelled

    def test_column_labels_by_position(self):
        P = charts.LegendDataLabelPosition
        # one column of the full height: x 27..706 band, the bar in its middle
        above, top_inside, base_inside = (340, 0, 410, 11), (340, 14, 410, 30), (340, 495, 410, 512)
        for position, inked in ((None, above), (P.OUTSIDE_END, above), (P.INSIDE_END, top_inside),
                                (P.INSIDE_BASE, base_inside)):
            with self.subTest(position):
                blank, labelled = self.labelled(CT.CLUSTERED_COLUMN, [[5]], position)
                self.assertGreater(self.differing(labelled, blank, inked), 3)
                del blank, labelled

    def test_line_labels_above_their_points(self):
        blank, labelled = self.labelled(CT.LINE, [[5, 5]], None)
        # points at y 16: the labels above them, under the points nothing new
        self.assertEqual(self.differing(labelled, blank, (180, 20, 240, 60)), 0)
        self.assertGreater(self.differing(labelled, blank, (180, 0, 240, 11)), 3)

    def test_area_and_scatter_labels(self):
        # an area of 5 over the whole plot: its labels at half height; scatter labels above their points
        for chart_type, inked, empty in ((CT.AREA, (140, 250, 280, 275), (140, 0, 280, 11)),
                                         (CT.SCATTER_WITH_MARKERS, None, (42, 250, 708, 275))):
            with self.subTest(chart_type):
                blank, labelled = self.labelled(chart_type, [[5, 5]], None)
                if inked:
                    self.assertGreater(self.differing(labelled, blank, inked), 3)
                else:
                    self.assertGreater(self.differing(labelled, blank, (42, 0, 708, 11)), 3)
                self.assertEqual(self.differing(labelled, blank, empty), 0)
                del blank, labelled

    def test_a_points_own_label(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[5, 5]])
        pin_axes(chart, 5)
        blank = self.picture()
        chart.chart_data.series[0].data_points[1].label.data_label_format.show_value = True
        labelled = self.picture()
        # two bands of 339 from x 27: only the second column is labelled, above its top
        self.assertEqual(self.differing(labelled, blank, (160, 0, 260, 11)), 0)
        self.assertGreater(self.differing(labelled, blank, (490, 0, 590, 11)), 3)
        del chart, blank, labelled

    def test_label_number_format_changes_the_text(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[5]])
        pin_axes(chart, 5)
        labels = chart.chart_data.series[0].labels.default_data_label_format
        labels.show_value = True
        plain = self.picture()
        labels.is_number_format_linked_to_source = False
        labels.number_format = "0.000"
        formatted = self.picture()
        # "5.000" reaches further from the column's centre (x 366) than "5"
        self.assertEqual(self.differing(plain, formatted, (331, 0, 351, 11)), 0)
        self.assertGreater(self.differing(plain, formatted, (351, 0, 391, 11)), 3)
        del labels, chart, plain, formatted

    def test_date_categories_in_the_axis_format(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[5]])
        chart.chart_data.categories[0].value = 45000.0
        plain = self.picture()
        axis = chart.axes.horizontal_axis
        axis.is_number_format_linked_to_source = False
        axis.number_format = "yyyy-mm-dd"
        dated = self.picture()
        # the name centred under the column at x 375: "2023-03-15" is twice as wide as "45000"
        ink = lambda picture: [x for x in range(300, 450) for y in range(515, 530)
                               if picture.get_pixel(x, y).to_argb() & 0xFFFFFF != 0xFFFFFF]
        self.assertGreater(max(ink(dated)) - min(ink(dated)), 1.6 * (max(ink(plain)) - min(ink(plain))))
        del axis, chart, plain, dated

    def test_axis_number_format_on_tick_labels(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[5]])
        plain = self.picture()
        axis = chart.axes.vertical_axis
        axis.is_number_format_linked_to_source = False
        axis.number_format = "0.00%"
        formatted = self.picture()
        # the labels start at the chart's margin, right-aligned against the plot: "0.00%" labels are
        # wider than "0" ones and push the plot, and its column, to the right
        def labels_and_column(picture):
            column = min(x for x in range(720) if picture.get_pixel(x, 300).to_argb() & 0xFFFFFFFF == 0xFF4472C4)
            ink = [x for x in range(column) for y in range(14, 512, 6)
                   if picture.get_pixel(x, y).to_argb() & 0xFF < 0x80]
            return max(ink) - min(ink), column

        (plain_width, plain_column), (width, column) = labels_and_column(plain), labels_and_column(formatted)
        self.assertGreater(width, 3 * plain_width)
        self.assertGreater(column, plain_column)
        del axis, chart, plain, formatted


RED = (200, 0, 0)
# Text pixels, anti-aliased: red ones, and black ones (no grey grid line or accent).
REDDISH = lambda r, g, b: r > 120 and g < 80 and b < 80
DARK = lambda r, g, b: max(r, g, b) < 100
# Where each part's text lies on a titled chart with its legend: the title
# above y 50, the value labels left of x 40 below it, the category labels below y 500,
# the legend right of x 640, the data labels above the columns in the plot.
TEXT_PARTS = (
    ("title", lambda c: c.chart_title.text_format, (0, 0, 720, 50)),
    ("vertical axis", lambda c: c.axes.vertical_axis.text_format, (0, 50, 40, 540)),
    ("horizontal axis", lambda c: c.axes.horizontal_axis.text_format, (0, 500, 720, 540)),
    ("legend", lambda c: c.legend.text_format, (640, 0, 720, 540)),
    ("data labels", lambda c: c.chart_data.series[0].labels.default_data_label_format.text_format,
     (40, 60, 640, 500)),
)


class ChartTextFormatTest(ChartPictureCase):
    """A chart without text properties draws 18 pt bold titles and 10 pt
    labels in the theme's text colour and no outline; the text formats of
    the chart, its title, axes, legend and data labels change their text."""

    def titled(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[3, 3]])
        pin_axes(chart, 5)
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Title")
        chart.has_legend = True
        chart.chart_data.series[0].labels.default_data_label_format.show_value = True
        return chart

    def rows(self):
        """The picture's rows of pixels from the top, each of (b, g, r, a) bytes (a 32-bit BMP holds
        them bottom-up)."""
        stream = io.BytesIO()
        self.picture().save(stream, mirotal.imaging.ImageFormat.bmp)
        data = stream.getvalue()
        (start,), (width, height, _, bits) = struct.unpack_from("<I", data, 10), struct.unpack_from("<iiHH", data, 18)
        self.assertEqual(bits, 32)
        return [data[start + 4 * width * y:start + 4 * width * (y + 1)] for y in range(height)][::-1]

    @staticmethod
    def rgb(rows, x, y):
        b, g, r = rows[y][4 * x:4 * x + 3]
        return r, g, b

    @staticmethod
    def inked(rows, kind=DARK, box=(0, 0, 720, 540), step=1):
        """The places of pixels of a kind (None: any but white) inside `box` (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = box
        return [(x, y) for y in range(y0, y1, step) for x in range(x0, x1)
                if (kind(*ChartTextFormatTest.rgb(rows, x, y)) if kind
                    else rows[y][4 * x:4 * x + 3] != b"\xff\xff\xff")]

    def red(self, portion):
        portion.fill_format.fill_type = dudeze.FillType.SOLID
        portion.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, *RED)

    def test_defaults_of_a_chart_part_without_text_properties(self):
        self.titled()
        rows = self.rows()
        # "Title" in black (not grey), its capitals 13 points high (18 pt); the labels black too; no
        # chart-area outline
        title = self.inked(rows, None, TEXT_PARTS[0][2])
        self.assertLess(min(max(self.rgb(rows, x, y)) for x, y in title), 30)
        ys = [y for _, y in title]
        self.assertTrue(12 <= max(ys) - min(ys) <= 14, (min(ys), max(ys)))
        for name, _, region in TEXT_PARTS[1:]:
            with self.subTest(name):
                self.assertLess(min(max(self.rgb(rows, x, y)) for x, y in self.inked(rows, DARK, region)), 30)
        edges = ((0, 0, 720, 1), (0, 539, 720, 540), (0, 0, 1, 540), (719, 0, 720, 540))
        self.assertFalse([p for edge in edges for p in self.inked(rows, None, edge)])

    def test_each_parts_text_in_its_own_colour(self):
        for name, text_format, region in TEXT_PARTS:
            with self.subTest(name):
                chart = self.titled()
                self.red(text_format(chart).portion_format)
                del chart
                rows = self.rows()
                inside = self.inked(rows, REDDISH, region)
                self.assertTrue(inside)
                self.assertEqual(len(self.inked(rows, REDDISH)), len(inside))
        # the chart's own text format reaches every part
        chart = self.titled()
        self.red(chart.text_format.portion_format)
        del chart
        rows = self.rows()
        for name, _, region in TEXT_PARTS:
            with self.subTest("chart", part=name):
                self.assertTrue(self.inked(rows, REDDISH, region))

    def title_ink(self, change=None, text=None):
        chart = self.titled()
        if text is not None:
            chart.chart_title.text_frame_for_overriding.text = text
        if change:
            change(chart.chart_title)
        del chart
        return self.inked(self.rows(), DARK, (200, 0, 520, 120))

    @staticmethod
    def ink_height(ink):
        return max(y for _, y in ink) - min(y for _, y in ink)

    def test_title_size_weight_slant_and_font(self):
        # the same look set on the title's text format, on its text's first paragraph's defaults (where a
        # file's paragraph properties put them) or on its first portion's format
        formats = (("text format", lambda title: title.text_format.portion_format),
                   ("paragraph", lambda title: title.text_frame_for_overriding.paragraphs[0].paragraph_format
                    .default_portion_format),
                   ("portion", lambda title: title.text_frame_for_overriding.paragraphs[0].portions[0]
                    .portion_format))
        plain = self.title_ink()
        for where, format_of in formats:
            with self.subTest(where):
                def ink(name, value):
                    return self.title_ink(lambda title: setattr(format_of(title), name, value))
                self.assertGreaterEqual(self.ink_height(ink("font_height", 36)), 1.8 * self.ink_height(plain))
                self.assertLess(len(ink("font_bold", dudeze.NullableBool.FALSE)), 0.85 * len(plain))
                for changed in (ink("font_italic", dudeze.NullableBool.TRUE),
                                ink("latin_font", dudeze.FontData("DejaVu Serif"))):
                    self.assertNotEqual(set(changed), set(plain))
                    self.assertLess(abs(self.ink_height(changed) - self.ink_height(plain)), 3)

    def test_title_lines_at_its_breaks(self):
        # a second paragraph, or a line break inside the first, on a line of its own under the first
        def portion_text(text):
            def change(title):
                title.text_frame_for_overriding.paragraphs[0].portions[0].text = text
            return change
        one = self.title_ink(text="Title")
        for name, change, text in (("paragraphs", None, "Title\rTitle"), ("line feed", portion_text("Title\nTitle"), None),
                                   ("vertical tab", portion_text("Title\vTitle"), None)):
            with self.subTest(name):
                two = self.title_ink(change, text)
                self.assertGreaterEqual(self.ink_height(two), 1.8 * self.ink_height(one))
                self.assertLess(max(x for x, _ in two) - min(x for x, _ in two),
                                1.2 * (max(x for x, _ in one) - min(x for x, _ in one)))

    def test_axis_labels_in_their_size(self):
        # 20 pt value labels stand taller and push the plot's columns right
        def labels_and_column():
            rows = self.rows()
            ink = self.inked(rows, DARK, (0, 60, 60, 500), 3)
            column = min(x for x in range(720) if self.rgb(rows, x, 300) == (0x44, 0x72, 0xC4))
            return ink, column

        self.titled()
        plain, plain_column = labels_and_column()
        chart = self.titled()
        chart.axes.vertical_axis.text_format.portion_format.font_height = 20
        del chart
        big, column = labels_and_column()
        self.assertGreater(max(x for x, _ in big), max(x for x, _ in plain) + 5)
        self.assertGreater(column, plain_column + 5)


class ChartPartLinesTest(ChartPictureCase):
    """The lines of a chart's parts as their formats give them: a width of 0 a
    device pixel wide (a hairline), the plot area's outline where it has one."""

    def gridline_ink(self, width):
        """How much darker than white a strip down the middle of a half-size picture is across the grid line at
        4 (the columns reach 3), the line black and `width` wide (None: the width left unset)."""
        chart = self.make(CT.CLUSTERED_COLUMN, [[3, 3]])
        pin_axes(chart, 5)
        line = chart.axes.vertical_axis.major_grid_lines_format.line
        line.fill_format.fill_type = dudeze.FillType.SOLID
        line.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
        if width is not None:
            line.width = width
        del line, chart
        picture = self.slide.get_thumbnail(0.5, 0.5)
        return sum(255 - picture.get_pixel(180, y).r for y in range(45, 71))

    def test_a_line_of_width_0_is_a_pixel_wide(self):
        # a width left unset is the theme's first line style's (a new deck's: half a point), as LibreOffice draws it
        hairline, unset, thin = self.gridline_ink(0), self.gridline_ink(None), self.gridline_ink(0.75)
        self.assertEqual(unset, self.gridline_ink(0.5))
        self.assertLess(unset, thin)
        self.assertGreater(hairline, 200)
        self.assertGreater(hairline, 2 * thin)

    def test_plot_area_outline_in_its_line(self):
        red = 0xFF000000 | RED[0] << 16 | RED[1] << 8 | RED[2]
        for outlined in (False, True):
            with self.subTest(outlined=outlined):
                chart = self.make(CT.CLUSTERED_COLUMN, [[3, 3]])
                if outlined:
                    line = chart.plot_area.format.line
                    line.fill_format.fill_type = dudeze.FillType.SOLID
                    line.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, *RED)
                    line.width = 2
                    del line
                del chart
                picture = self.picture()
                # the plot's right edge at x 706 (the grid line at the top and the axes' lines lie over the others)
                self.assertEqual(red in self.colours(picture, (703, 200, 709, 300)), outlined)


class NumberFormatTest(ChartPictureCase):
    def test_label_text_in_the_number_format(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[1]])
        point = chart.chart_data.series[0].data_points[0]
        label = point.label
        label.data_label_format.show_value = True
        label.data_label_format.is_number_format_linked_to_source = False
        for value, code, text in NUMBER_FORMATS:
            with self.subTest((value, code)):
                point.value.data = value
                label.data_label_format.number_format = code
                self.assertEqual(label.get_actual_label_text(), text)
        del label, point, chart

    def test_series_number_format_when_linked_to_source(self):
        chart = self.make(CT.CLUSTERED_COLUMN, [[0.25]])
        series = chart.chart_data.series[0]
        series.number_format_of_values = "0%"
        label = series.data_points[0].label
        label.data_label_format.show_value = True
        self.assertEqual(label.get_actual_label_text(), "25%")
        label.data_label_format.is_number_format_linked_to_source = True
        label.data_label_format.number_format = "0.00"
        self.assertEqual(label.get_actual_label_text(), "25%")
        del label, series, chart


if __name__ == "__main__":
    unittest.main()
