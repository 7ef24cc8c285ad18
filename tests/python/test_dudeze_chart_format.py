"""A chart's formatting: the types' member tables (chart_format_tables.py),
the chart type characterizer over every chart type, the chart exceptions,
the settings a chart's parts keep (through save and load too), and the
axes' automatic scales against the same computation done here. Every class
checks that no .NET handle leaks."""
import io
import math
import unittest

import velmora_support
from dudeze_chart_support import fill_chart
from dudeze_generic_support import same_object_as
from chart_format_tables import BINDINGS, CHARACTERIZER, DELEGATE_COUNTS, MEMBERS, SETTINGS
from velmora import dudeze
from velmora import mirotal

charts = dudeze.charts
CT = charts.ChartType
TC = charts.ChartTypeCharacterizer


def _family(name):
    if name.startswith("SCATTER"):
        return "scatter"
    if "HIGH_LOW_CLOSE" in name:
        return "stock"
    for word, family in (("DOUGHNUT", "doughnut"), ("BUBBLE", "bubble"), ("RADAR", "radar"), ("PIE", "pie"),
                         ("SURFACE", "surface"), ("CONTOUR", "surface"), ("AREA", "area")):
        if word in name:
            return family
    if "BAR" in name or "HORIZONTAL" in name:
        return "bar"
    if "COLUMN" in name or any(s in name for s in ("CYLINDER", "CONE", "PYRAMID")):
        return "column"
    if "LINE" in name and name != "PARETO_LINE":
        return "line"
    return "other"


def _answers(name):
    """What each characterizer method answers for a chart type, from its name."""
    family = _family(name)
    three_d = ("_3D" in name and name != "BUBBLE_WITH_3D") or any(s in name for s in ("CYLINDER", "CONE", "PYRAMID"))
    stacked = "STACKED" in name
    xy = family in ("scatter", "bubble")
    plain = family in ("column", "bar", "line", "area", "scatter", "bubble")
    return {
        "is_bar_3d_chart": three_d and family in ("column", "bar"), "is_2d_chart": not three_d,
        "is_3d_chart": three_d, "is_chart_type_column": family == "column", "is_chart_type_line": family == "line",
        "is_chart_type_pie": family == "pie", "is_chart_type_bar": family == "bar",
        "is_chart_type_area": family == "area", "is_chart_type_scatter": family == "scatter",
        "is_chart_type_stock": family == "stock", "is_chart_type_surface": family == "surface",
        "is_chart_type_doughnut": family == "doughnut", "is_chart_type_bubble": family == "bubble",
        "is_chart_type_radar": family == "radar", "is_series_uses_x_value_coordinate": xy,
        "is_series_uses_y_value_coordinate": xy,
        "is_series_uses_value_coordinate": not xy and name != "SERIES_OF_MIXED_TYPES",
        "is_series_uses_bubble_size_coordinate": family == "bubble",
        "has_series_trend_lines": not three_d and not stacked and (plain or family == "stock"),
        "is_error_bars_x_allowed": not three_d and xy, "is_error_bars_y_allowed": not three_d and plain,
    }


def _nice(raw):
    power = 10.0 ** math.floor(math.log10(raw))
    f = raw / power
    return (1 if f <= 1 else 2 if f <= 2 else 5 if f <= 5 else 10) * power


def _scale(low, high):
    low, high = min(low, 0.0), max(high, 0.0)
    if high <= low:
        high = low + 1.0
    major, room = _nice((high - low) / 5.0), (high - low) / 20.0
    return (math.floor((low - room if low < 0 else low) / major) * major,
            math.ceil((high + room if high > 0 else high) / major) * major, major, major / 5.0)


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(charts, name), methods, properties)

    def test_binding_tables_hold_each_host_s_count(self):
        # The hosts bind these lists (test_dudeze_ns_charts); the Parts give their lengths.
        for name, count in DELEGATE_COUNTS.items():
            with self.subTest(name):
                self.assertEqual(len(BINDINGS[name]), count)

    def test_no_constructor(self):
        for name in ("Chart", "IChart", "ChartPlotArea", "Axis", "IAxis", "ChartTypeCharacterizer", "Format"):
            with self.subTest(name), self.assertRaisesRegex(TypeError, "type has no available constructor"):
                getattr(charts, name)()


class CharacterizerTest(velmora_support.LiveHandlesTestCase):
    def test_every_chart_type(self):
        for member in CT:
            expected = _answers(member.name)
            for method in CHARACTERIZER:
                with self.subTest(member.name, method=method):
                    self.assertIs(getattr(TC, method)(member), expected[method])

    def test_arguments(self):
        self.assertTrue(TC.is_3d_chart(chart_type=CT.PIE_3D))
        self.assertFalse(TC.is_chart_type_pie(-5))  # no chart type
        with self.assertRaises(TypeError):
            TC.is_3d_chart(series_type=CT.PIE_3D)
        with self.assertRaisesRegex(TypeError, "Int32"):
            TC.has_series_trend_lines(True)

    def test_exceptions(self):
        for cls in (charts.AxesCompositionNotCombinableException, charts.CannotCombine2DAnd3DChartsException):
            with self.subTest(cls.__name__):
                for args, kwargs in (((), {}), (("text",), {}), ((), {"message": None}), ((), {"message": "x"})):
                    self.assertIn(cls.__name__, str(cls(*args, **kwargs)))
                with self.assertRaises(TypeError) as caught:
                    cls(1)
                self.assertEqual(len(caught.exception.args[0]), 2)
                with self.assertRaises(TypeError):
                    raise cls()


class ChartCase(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    CHART_TYPE = CT.CLUSTERED_COLUMN

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.chart = self.deck.dudeze[0].shapes.add_chart(self.CHART_TYPE, 10, 10, 400, 300)

    def tearDown(self):
        del self.deck, self.chart
        super().tearDown()

    def reload(self):
        buffer = io.BytesIO()
        self.deck.save(buffer, dudeze.export.SaveFormat.PPT)  # the stand-in's document keeps every setting
        buffer.seek(0)
        deck = dudeze.Presentation(buffer)
        return deck, [s for s in deck.dudeze[0].shapes if isinstance(s, charts.Chart)][0]

    def values(self):
        return [[p.value.data for p in s.data_points] for s in self.chart.chart_data.series]


def _reach(chart, path):
    for name in path:
        chart = chart[name] if isinstance(name, int) else getattr(chart, name)
    return chart


class SettingsTest(ChartCase):
    def test_parts_keep_what_is_set(self):
        for path, name, value in SETTINGS:
            with self.subTest(path=path, name=name):
                setattr(_reach(self.chart, path), name, value)
                self.assertEqual(getattr(_reach(self.chart, path), name), value)

    def test_save_and_load_keep_the_formatting(self):
        for path, name, value in SETTINGS:
            setattr(_reach(self.chart, path), name, value)
        deck, chart = self.reload()
        for path, name, value in SETTINGS:
            with self.subTest(path=path, name=name):
                self.assertEqual(getattr(_reach(chart, path), name), value)
        del deck, chart

    def test_defaults_and_parts(self):
        self.assertTrue(self.chart.has_legend)
        self.assertIsInstance(self.chart.chart_title, charts.ChartTitle)
        self.assertIsInstance(self.chart.legend, charts.Legend)
        self.assertIsInstance(self.chart.plot_area, charts.ChartPlotArea)
        axis = self.chart.axes.vertical_axis
        self.assertIsInstance(axis, charts.Axis)
        self.assertEqual(axis.log_base, 10.0)
        self.assertTrue(axis.is_visible)
        for part in (axis, self.chart.plot_area, self.chart.plot_area.as_i_layoutable):
            with self.subTest(type(part).__name__):
                self.assertEqual(part.chart, self.chart)

    def test_layout_edges(self):
        area = self.chart.plot_area
        self.assertTrue(area.is_location_autocalculated)
        area.x, area.y, area.width, area.height = 0.25, 0.125, 0.5, 0.25
        self.assertEqual((area.right, area.bottom), (0.75, 0.375))
        self.assertFalse(area.is_location_autocalculated)

    def test_converters(self):
        rotation = self.chart.rotation_3d
        for name, value, error in (("rotation_x", 300, OverflowError), ("perspective", 256, OverflowError),
                                   ("depth_percents", -1, OverflowError), ("right_angle_axes", 1, TypeError)):
            with self.subTest(name), self.assertRaises(error):
                setattr(rotation, name, value)
        with self.assertRaisesRegex(TypeError, "bool"):
            self.chart.has_title = 1
        with self.assertRaises(AttributeError):
            self.chart.plot_area.actual_x = 1.0


class TrendLineTest(ChartCase):
    def test_add_index_iterate_remove(self):
        lines = self.chart.chart_data.series[0].trend_lines
        first = lines.add(charts.TrendlineType.LINEAR)
        second = lines.add(trendline_type=charts.TrendlineType.MOVING_AVERAGE)
        self.assertEqual(lines.count, 2)
        self.assertIsInstance(first, charts.Trendline)
        self.assertEqual([t.trendline_type for t in lines],
                         [charts.TrendlineType.LINEAR, charts.TrendlineType.MOVING_AVERAGE])
        self.assertEqual(lines[1], second)
        self.assertEqual(first.chart, self.chart)
        first.order, first.display_equation, first.trendline_name = 4, True, "fit"
        with self.assertRaises(OverflowError):
            first.order = 256
        lines.remove(second)
        self.assertEqual(lines.count, 1)
        with self.assertRaises(IndexError):
            lines[1]
        self.assertDotNetError("System.ArgumentException", lines.remove, second)
        with self.assertRaisesRegex(TypeError, "can't build ITrendline value from 'int'"):
            lines.remove(5)
        self.assertDotNetError("System.ArgumentException", lines.add, -12345)
        deck, chart = self.reload()
        kept = chart.chart_data.series[0].trend_lines[0]
        self.assertEqual((kept.order, kept.display_equation, kept.trendline_name), (4, True, "fit"))
        del deck, chart, kept


class TitleLegendTest(ChartCase):
    def test_overriding_text_frame(self):
        series = self.chart.chart_data.series[0]
        trend = series.trend_lines.add(charts.TrendlineType.LINEAR)
        # the part, reached as its class and through each interface view of it
        parts = [("chart title", self.chart.chart_title, ("IChartTitle", "IOverridableText")),
                 ("data label", series.labels[0], ("IDataLabel", "IOverridableText")),
                 ("trend line", trend, ("ITrendline", "IOverridableText"))]
        for label, part, views in parts:
            for view in (None,) + views:
                with self.subTest(label, view=view):
                    target = same_object_as(getattr(charts, view), part) if view else part
                    text = "%s %s" % (label, view)
                    frame = target.add_text_frame_for_overriding(text=text)
                    self.assertEqual((frame.text, part.text_frame_for_overriding.text), (text, text))
                    self.assertEqual(target.text_frame_for_overriding.text, text)
        self.assertIsNone(series.labels[1].text_frame_for_overriding)
        with self.assertRaisesRegex(TypeError, "can't build String from 'int'"):
            self.chart.chart_title.add_text_frame_for_overriding(5)
        deck, chart = self.reload()
        kept = chart.chart_data.series[0]
        self.assertEqual((chart.chart_title.text_frame_for_overriding.text,
                          kept.trend_lines[0].text_frame_for_overriding.text),
                         ("chart title IOverridableText", "trend line IOverridableText"))
        del deck, chart, kept, trend, series, parts

    def test_legend_entries_follow_the_series(self):
        legend = self.chart.legend
        self.assertEqual(legend.position, charts.LegendPositionType.RIGHT)
        series = self.chart.chart_data.series
        self.assertEqual(legend.entries.count, len(series))
        self.assertIsInstance(legend.entries[0], charts.LegendEntryProperties)
        self.assertEqual(legend.entries[0].chart, self.chart)
        with self.assertRaises(IndexError):
            legend.entries[len(series)]
        series.add("More", CT.CLUSTERED_COLUMN)
        self.assertEqual(legend.entries.count, len(series))

    def test_a_series_entry_is_the_legends(self):
        series = self.chart.chart_data.series
        entries = self.chart.legend.entries
        for i in range(len(series)):
            with self.subTest(series=i):
                entry = series[i].related_legend_entry
                self.assertIsInstance(entry, charts.LegendEntryProperties)
                self.assertEqual(entry, entries[i])
                entry.hide = True
                self.assertTrue(entries[i].hide)
                self.assertEqual(same_object_as(charts.IChartSeries, series[i]).related_legend_entry, entries[i])
        deck, chart = self.reload()
        self.assertEqual([e.hide for e in chart.legend.entries], [True] * len(series))
        del series, entries, entry, deck, chart

    def test_text_format_copied_to_and_from_a_text_frame(self):
        shape = self.deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 50)
        frame = shape.text_frame
        frame.text = "one\rtwo"
        text_format = self.chart.legend.text_format
        text_format.portion_format.font_height = 31
        text_format.portion_format.font_bold = dudeze.NullableBool.TRUE
        text_format.paragraph_format.alignment = dudeze.TextAlignment.RIGHT
        text_format.copy_to(frame)
        cases = [(p, q) for p in frame.paragraphs for q in p.portions]
        self.assertEqual(len(cases), 2)
        for paragraph, portion in cases:
            self.assertEqual((portion.portion_format.font_height, portion.portion_format.font_bold),
                             (31, dudeze.NullableBool.TRUE))
            self.assertEqual(paragraph.paragraph_format.alignment, dudeze.TextAlignment.RIGHT)
        frame.paragraphs[0].portions[0].portion_format.font_height = 12
        frame.paragraphs[0].paragraph_format.alignment = dudeze.TextAlignment.CENTER
        other = self.chart.chart_title.text_format
        other.copy_from(frame)
        self.assertEqual((other.portion_format.font_height, other.portion_format.font_bold),
                         (12, dudeze.NullableBool.TRUE))
        self.assertEqual(other.paragraph_format.alignment, dudeze.TextAlignment.CENTER)
        self.assertEqual(text_format.portion_format.font_height, 31)
        for method in (text_format.copy_to, text_format.copy_from):
            self.assertDotNetError("System.ArgumentNullException", method, None)
        del shape, frame, text_format, cases, paragraph, portion, other

    def test_parts_are_their_classes(self):
        for path, cls in ((("chart_title",), charts.ChartTitle), (("legend",), charts.Legend),
                          (("axes", "vertical_axis", "title"), charts.ChartTitle),
                          (("text_format",), charts.ChartTextFormat),
                          (("text_format", "portion_format"), charts.ChartPortionFormat),
                          (("chart_title", "as_i_layoutable"), charts.ChartTitle)):
            with self.subTest(path):
                self.assertIsInstance(_reach(self.chart, path), cls)


class DataLabelTest(ChartCase):
    def test_labels_show_what_their_format_says(self):
        series = self.chart.chart_data.series[0]
        labels = series.labels
        self.assertEqual(labels.count, len(series.data_points))
        self.assertEqual(labels.parent_series, series)
        self.assertFalse(labels.is_visible)
        label = labels[1]
        self.assertIsInstance(label, charts.DataLabel)
        self.assertEqual(label, labels[1])
        self.assertEqual(labels.index_of(label), 1)
        self.assertFalse(label.is_visible)
        label.data_label_format.show_value = True
        value = series.data_points[1].value.data
        self.assertEqual(label.get_actual_label_text(), "%.15g" % value)
        label.data_label_format.show_series_name = True
        label.data_label_format.separator = " | "
        self.assertEqual(label.get_actual_label_text(), "%s | %.15g" % (series.name.data, value))
        self.assertEqual(labels.count_of_visible_data_labels, 1)
        label.hide()
        self.assertFalse(label.is_visible)
        self.assertEqual(labels.count_of_visible_data_labels, 0)
        with self.assertRaises(IndexError):
            labels[labels.count]

    def test_iteration_yields_each_points_label(self):
        series = self.chart.chart_data.series[0]
        labels = series.labels
        seen = list(labels)
        self.assertEqual(len(seen), labels.count)
        self.assertGreater(len(seen), 0)
        for i, label in enumerate(seen):
            self.assertEqual(label, labels[i])
        series.data_points.remove_at(0)
        self.assertEqual(len(list(labels)), labels.count)

    def test_a_points_label_is_the_one_its_series_lists(self):
        series = self.chart.chart_data.series[0]
        point = series.data_points[1]
        label = point.label
        self.assertIsInstance(label, charts.DataLabel)
        label.data_label_format.show_value = True
        labels = series.labels
        self.assertEqual(labels[1], label)
        self.assertEqual(point.label, label)
        self.assertTrue(point.label.data_label_format.show_value)
        self.assertEqual(labels.count_of_visible_data_labels, 1)
        del series, point, label, labels

    def test_no_cell_until_one_is_set(self):
        label = self.chart.chart_data.series[0].labels[0]
        self.assertIsNone(label.value_from_cell)
        self.assertIsNone(same_object_as(charts.IDataLabel, label).value_from_cell)
        cell = self.chart.chart_data.chart_data_workbook.get_cell(0, "B2")
        label.value_from_cell = cell
        self.assertEqual(label.value_from_cell, cell)
        label.value_from_cell = None
        self.assertIsNone(label.value_from_cell)
        del label, cell

    def test_constructor_takes_a_data_point(self):
        point = self.chart.chart_data.series[0].data_points[0]
        self.assertIn("DataLabel", str(charts.DataLabel(point)))
        self.assertIn("DataLabel", str(charts.DataLabel(parent_immediate=point)))
        with self.assertRaises(TypeError):
            charts.DataLabel(5)

    def test_data_table_defaults(self):
        table = self.chart.chart_data_table
        self.assertEqual((table.has_border_horizontal, table.has_border_outline, table.has_border_vertical,
                          table.show_legend_key), (True, True, True, True))
        self.assertEqual(table.chart, self.chart)


ACCENTS = (0xFF4472C4, 0xFFED7D31, 0xFFA5A5A5)


class PictureTest(velmora_support.LiveHandlesTestCase):
    """A chart filling the whole slide, drawn on the slide's thumbnail."""

    def chart(self, chart_type, values, series=1):
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        chart = self.slide.shapes.add_chart(chart_type, 0, 0, 720, 540)
        return fill_chart(chart, [values] * series)

    def tearDown(self):
        self.__dict__.pop("deck", None)
        self.__dict__.pop("slide", None)
        super().tearDown()

    def picture(self):
        bitmap = self.slide.get_thumbnail(1, 1)
        pixels = [[bitmap.get_pixel(x, y).to_argb() & 0xFFFFFFFF for x in range(bitmap.width)]
                  for y in range(bitmap.height)]
        del bitmap
        return pixels

    def test_columns_grow_with_their_values_in_the_series_colour(self):
        chart = self.chart(CT.CLUSTERED_COLUMN, (1, 2, 3))
        chart.has_legend = False
        pixels = self.picture()
        heights = []
        for x in range(720):
            column = [row[x] for row in pixels]
            if ACCENTS[0] in column:
                heights.append(column.count(ACCENTS[0]))
        runs = []  # the bars: runs of columns of equal height
        for h in heights:
            if not runs or abs(runs[-1][-1] - h) > 2:
                runs.append([h])
            else:
                runs[-1].append(h)
        bars = [max(r) for r in runs if len(r) > 10]
        self.assertEqual(len(bars), 3)
        for bar, value in zip(bars, (1, 2, 3)):
            self.assertAlmostEqual(bar / bars[2], value / 3, delta=0.02)

    def test_a_series_solid_fill_colours_its_columns(self):
        chart = self.chart(CT.CLUSTERED_COLUMN, (1, 2, 3))
        fill = chart.chart_data.series[0].format.fill
        fill.fill_type = dudeze.FillType.SOLID
        fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0x12, 0x80, 0x40)
        pixels = self.picture()
        colours = {c for row in pixels for c in row}
        self.assertIn(0xFF128040, colours)
        self.assertNotIn(ACCENTS[0], colours)

    def test_pie_slices_fill_their_angles(self):
        self.chart(CT.PIE, (1, 1, 2))
        pixels = self.picture()
        # legend on the right: the pie's centre is left of the slide's centre
        found = [(x, y) for y in range(540) for x in range(0, 720, 2) if pixels[y][x] in ACCENTS]
        cx = (min(x for x, _ in found) + max(x for x, _ in found)) / 2
        cy = (min(y for _, y in found) + max(y for _, y in found)) / 2
        r = (max(y for _, y in found) - min(y for _, y in found)) / 2
        for degrees, colour in ((45, ACCENTS[0]), (135, ACCENTS[1]), (270, ACCENTS[2])):
            with self.subTest(degrees):
                a = math.radians(degrees - 90)  # clockwise from twelve o'clock
                x, y = round(cx + 0.6 * r * math.cos(a)), round(cy + 0.6 * r * math.sin(a))
                self.assertEqual(pixels[y][x], colour)

    def test_legend_shows_each_series(self):
        self.chart(CT.CLUSTERED_COLUMN, (1, 2, 3), series=3)
        pixels = self.picture()
        # right of the plot, each series' key in its colour
        keys = {pixels[y][x] for y in range(540) for x in range(600, 720)}
        for colour in ACCENTS:
            self.assertIn(colour, keys)

    def test_title_and_data_labels_are_drawn(self):
        chart = self.chart(CT.CLUSTERED_COLUMN, (1, 2, 3))
        before = self.picture()
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Sales")
        chart.chart_data.series[0].labels.default_data_label_format.show_value = True
        after = self.picture()
        self.assertNotEqual(before[:40], after[:40])


class AxisScaleTest(ChartCase):
    def test_automatic_scale_from_the_data(self):
        data = [v for s in self.values() for v in s]
        axis = self.chart.axes.vertical_axis
        self.assertEqual((axis.actual_min_value, axis.actual_max_value, axis.actual_major_unit,
                          axis.actual_minor_unit), _scale(min(data), max(data)))

    def test_a_value_at_a_tick_gets_room_above_it(self):
        # (the largest value, the axis' maximum): a twentieth of the range past it, rounded up to a tick
        series = self.chart.chart_data.series[0]
        for largest, maximum in [(5.0, 6.0), (4.5, 5.0), (9.6, 12.0), (50.0, 60.0)]:
            with self.subTest(largest=largest):
                for s in self.chart.chart_data.series:
                    for point in s.data_points:
                        point.value.data = 1.0
                series.data_points[0].value.data = largest
                self.assertEqual(self.chart.axes.vertical_axis.actual_max_value, maximum)

    def test_scale_follows_changed_values(self):
        series = self.chart.chart_data.series[0]
        series.data_points[0].value.data = -37.5
        data = [v for s in self.values() for v in s]
        axis = self.chart.axes.vertical_axis
        self.assertEqual((axis.actual_min_value, axis.actual_max_value), _scale(min(data), max(data))[:2])

    def test_fixed_bounds_and_units(self):
        axis = self.chart.axes.vertical_axis
        axis.max_value = 40
        self.assertFalse(axis.is_automatic_max_value)
        self.assertEqual((axis.actual_max_value, axis.actual_major_unit), (40.0, 10.0))
        axis.major_unit = 4
        self.assertFalse(axis.is_automatic_major_unit)
        self.assertEqual(axis.actual_major_unit, 4.0)
        axis.is_automatic_max_value = True
        self.assertNotEqual(axis.actual_max_value, 40.0)

    def test_logarithmic(self):
        axis = self.chart.axes.vertical_axis
        axis.is_logarithmic = True
        data = [v for s in self.values() for v in s if v > 0]
        self.assertEqual(axis.actual_min_value, 10.0 ** math.floor(math.log10(min(data))))
        self.assertEqual(axis.actual_max_value, 10.0 ** math.ceil(math.log10(max(data))))


class StackedScaleTest(ChartCase):
    CHART_TYPE = CT.STACKED_COLUMN

    def test_sums_of_the_series(self):
        sums = [sum(col) for col in zip(*self.values())]
        axis = self.chart.axes.vertical_axis
        self.assertEqual((axis.actual_min_value, axis.actual_max_value), _scale(min(sums), max(sums))[:2])


class PercentScaleTest(ChartCase):
    CHART_TYPE = CT.PERCENTS_STACKED_BAR

    def test_zero_to_one_on_the_horizontal_axis(self):
        axis = self.chart.axes.horizontal_axis
        self.assertEqual((axis.actual_min_value, axis.actual_max_value), (0.0, 1.0))


if __name__ == "__main__":
    unittest.main()
