"""A chart's data: the types' member tables (chart_data_tables.py), the
default data a new chart gets by type, the workbook as a grid of typed
cells with formulas, series and categories read and written through their
cells, series, categories and points added, removed and reordered, series
groups by chart type, the spreadsheet errors, and the whole of it kept
through save and load. Every class checks that no .NET handle leaks."""
import datetime
import decimal
import io
import unittest

import velmora_support
from dudeze_generic_support import same_object_as
from chart_data_tables import (ASSEMBLY, DEFAULT_CATEGORIES, DEFAULT_SERIES, DEFAULT_VALUES, MEMBERS,
                               SPREADSHEET_BINDINGS, SPREADSHEET_PREFIX)
from velmora import dudeze
from velmora import mirotal

charts = dudeze.charts
spreadsheet = dudeze.spreadsheet
CT = charts.ChartType
INVALID_REFERENCE = "Velmora.Dudeze.Spreadsheet.CellInvalidReferenceException"
UNSUPPORTED = "Velmora.Dudeze.Spreadsheet.CellUnsupportedDataException"
OUT_OF_RANGE = "System.ArgumentOutOfRangeException"


class ChartCase(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation whose first slide holds a clustered column chart."""
    CHART_TYPE = CT.CLUSTERED_COLUMN

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.chart = self.deck.dudeze[0].shapes.add_chart(self.CHART_TYPE, 10, 10, 400, 300)
        self.data = self.chart.chart_data
        self.book = self.data.chart_data_workbook

    def tearDown(self):
        del self.deck, self.chart, self.data, self.book
        super().tearDown()

    def values(self, series):
        return [p.value.data for p in series.data_points]

    def reload(self):
        buffer = io.BytesIO()
        self.deck.save(buffer, dudeze.export.SaveFormat.PPTX)
        buffer.seek(0)
        deck = dudeze.Presentation(buffer)
        chart = [s for s in deck.dudeze[0].shapes if isinstance(s, charts.Chart)][0]
        return deck, chart


class StructureTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(charts, name), methods, properties)

    def test_values_answer_their_source_through_the_base(self):
        for name in ("DoubleChartValue", "StringChartValue", "StringOrDoubleChartValue"):
            with self.subTest(name):
                t = getattr(charts, name)
                self.assertNotIn("data_source_type", vars(t))
                self.assertIs(t.data_source_type, vars(charts.BaseChartValue)["data_source_type"])

    def test_error_bar_sources_are_made_by_python(self):
        sources = charts.DataSourceTypeForErrorBarsCustomValues()
        sources.data_source_type_for_x_minus_values = charts.DataSourceType.WORKSHEET
        self.assertEqual(sources.data_source_type_for_x_minus_values, charts.DataSourceType.WORKSHEET)
        with self.assertRaises(TypeError):
            charts.ErrorBarsCustomValues()

    def test_spreadsheet_exceptions(self):
        for name in SPREADSHEET_BINDINGS:
            with self.subTest(name):
                t = getattr(spreadsheet, name)
                self.assertIs(t.__base__, dudeze.PptxEditException)
                self.assertFalse(issubclass(t, BaseException))
                velmora_support.assert_marker_sets(self, t, None)
                made = [t(), t("bad")] + ([t("bad", "Sheet1!A1"), t(None, None)] if "Unsupported" not in name else [])
                if "Unsupported" not in name:
                    self.assertEqual([e.reference for e in made], [None, None, "Sheet1!A1", None])
                    self.assertNoFormMatched(3, t, 1, 2)
                else:
                    self.assertNotIn("reference", dir(t))
                    with self.assertRaises(TypeError):
                        t("a", "b")


class SpreadsheetBindingTest(unittest.TestCase):
    def test_binding_order(self):
        code = "from velmora import dudeze\n" + "\n".join(
            "dudeze.spreadsheet.%s()" % name for name in SPREADSHEET_BINDINGS)
        shims = [SPREADSHEET_PREFIX + shim for shim, _ in SPREADSHEET_BINDINGS.values()]
        bound = velmora_support.bound_in_fresh_interpreter(code, ASSEMBLY, shims)
        for name, (shim, delegates) in SPREADSHEET_BINDINGS.items():
            with self.subTest(name):
                self.assertEqual(bound[SPREADSHEET_PREFIX + shim], delegates)


# Chart type: (series, categories, what a point holds: "value", "xy" or "xyb").
DEFAULTS = [
    (CT.CLUSTERED_COLUMN, 3, 4, "value"),
    (CT.STACKED_BAR_3D, 3, 4, "value"),
    (CT.LINE_WITH_MARKERS, 3, 4, "value"),
    (CT.AREA, 3, 4, "value"),
    (CT.RADAR, 3, 4, "value"),
    (CT.PIE, 1, 4, "value"),
    (CT.DOUGHNUT, 1, 4, "value"),
    (CT.SCATTER_WITH_MARKERS, 2, 0, "xy"),
    (CT.BUBBLE, 2, 0, "xyb"),
    (CT.HIGH_LOW_CLOSE, 3, 4, "value"),
    (CT.OPEN_HIGH_LOW_CLOSE, 4, 4, "value"),
    (CT.VOLUME_OPEN_HIGH_LOW_CLOSE, 5, 4, "value"),
    (CT.TREEMAP, 1, 4, "value"),
    (CT.SERIES_OF_MIXED_TYPES, 0, 0, "value"),
]


class DefaultDataTest(ChartCase):
    def test_clustered_column(self):
        self.assertEqual(self.chart.type, CT.CLUSTERED_COLUMN)
        self.assertEqual([c.value for c in self.data.categories], DEFAULT_CATEGORIES)
        self.assertEqual([s.name.data for s in self.data.series], DEFAULT_SERIES)
        self.assertEqual([self.values(s) for s in self.data.series], DEFAULT_VALUES)
        self.assertEqual(self.data.get_range(), "Sheet1!$A$1:$D$5")
        self.assertEqual(self.data.data_source_type, charts.ChartDataSourceType.INTERNAL_WORKBOOK)
        self.assertEqual([(w.name, w.index) for w in self.book.worksheets], [("Sheet1", 0)])
        self.assertEqual(self.book.get_cell(0, "B1").value, "Series 1")
        self.assertEqual(self.book.get_cell(0, "A3").value, "Category 2")

    def test_each_kind_of_chart(self):
        shapes = self.deck.dudeze[0].shapes
        for chart_type, series, categories, holds in DEFAULTS:
            with self.subTest(chart_type.name):
                chart = shapes.add_chart(chart_type, 0, 0, 100, 100)
                data = chart.chart_data
                self.assertEqual(chart.type, chart_type)
                self.assertEqual(len(data.series), series)
                self.assertEqual(len(data.categories), categories)
                for s in data.series:
                    self.assertEqual(s.type, chart_type)
                    points = list(s.data_points)
                    self.assertEqual(len(points), 4)
                    p = points[0]
                    if holds == "value":
                        self.assertIsInstance(p.value.data, float)
                        self.assertEqual(p.value.data_source_type, charts.DataSourceType.WORKSHEET)
                    else:
                        self.assertIsInstance(p.x_value.data, float)
                        self.assertIsInstance(p.y_value.data, float)
                        if holds == "xyb":
                            self.assertIsInstance(p.bubble_size.data, float)
                self.assertEqual(len(data.series_groups), 1 if series else 0)

    def test_the_chart_type_is_every_series_type(self):
        self.chart.type = CT.LINE
        self.assertEqual({s.type for s in self.data.series}, {CT.LINE})
        self.assertEqual(self.data.series_groups[0].type, charts.CombinableSeriesTypesGroup.LINE_CHART_LINE)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, self.chart, "type", 7)


class CellTest(ChartCase):
    VALUES = [7, -2 ** 40, 2.5, "text", "", True, False, None]

    def test_every_value_type(self):
        cell = self.book.get_cell(0, "F7")
        for value in self.VALUES:
            with self.subTest(value=value):
                cell.value = value
                self.assertEqual(self.book.get_cell(0, 6, 5).value, value)
                self.assertIs(type(cell.value), type(value))

    def test_values_a_cell_cannot_hold(self):
        cell = self.book.get_cell(0, "F7", 1)
        for value in (b"bytes", [1], (1,), decimal.Decimal("1.5"), datetime.date(2020, 1, 1), float("nan"),
                      self.book):
            with self.subTest(value=value):
                self.assertDotNetError(UNSUPPORTED, setattr, cell, "value", value)
                self.assertEqual(cell.value, 1)
        with self.assertRaises(TypeError):
            cell.value = object()

    def test_the_five_ways_to_a_cell(self):
        b3 = self.book.get_cell(0, "B3")
        same = [self.book.get_cell("Sheet1", 2, 1), self.book.get_cell(0, 2, 1),
                self.book.get_cell(worksheet_index=0, row=2, column=1), self.book.get_cell(0, "$B$3"),
                self.book.get_cell(0, "b3")]
        self.assertTrue(all(c == b3 for c in same))
        self.assertEqual((b3.row, b3.column, b3.chart_data_worksheet.name), (2, 1, "Sheet1"))
        self.book.get_cell(0, "C4", "by name")
        self.book.get_cell(0, 3, 3, 4.25)
        self.assertEqual((self.book.get_cell(0, "C4").value, self.book.get_cell(0, "D4").value), ("by name", 4.25))

    def test_bad_references(self):
        for args, error in [((0, "B0"), INVALID_REFERENCE), ((0, "1B"), INVALID_REFERENCE),
                            ((0, "B2:C3"), INVALID_REFERENCE), ((0, "XFE1"), INVALID_REFERENCE),
                            ((0, "A1048577"), INVALID_REFERENCE), ((0, ""), INVALID_REFERENCE),
                            ((0, -1, 0), INVALID_REFERENCE), ((0, 0, -1), INVALID_REFERENCE),
                            ((0, 2 ** 20, 0), INVALID_REFERENCE), ((0, 0, 2 ** 14), INVALID_REFERENCE),
                            ((1, 0, 0), OUT_OF_RANGE), ((-1, "A1"), OUT_OF_RANGE), ((3, "A1", 5), OUT_OF_RANGE),
                            (("Sheet9", 0, 0), "System.ArgumentException"),
                            ((None, 0, 0), "System.ArgumentNullException"),
                            ((0, None, 1), "System.ArgumentNullException")]:
            with self.subTest(args=args):
                self.assertDotNetError(error, self.book.get_cell, *args)

    def test_formulas_are_kept_as_text_and_calculated(self):
        cell = self.book.get_cell(0, "F1")
        cell.formula = "=SUM(B2:B5)+C2*2"
        self.assertEqual(cell.formula, "=SUM(B2:B5)+C2*2")
        self.book.calculate_formulas()
        self.assertAlmostEqual(cell.value, 4.3 + 2.5 + 3.5 + 4.5 + 4.8)
        self.book.get_cell(0, "B2").value = 0.3
        cell.calculate(True)
        self.assertAlmostEqual(cell.value, 0.3 + 2.5 + 3.5 + 4.5 + 4.8)
        cell.formula = "=SUM(MAX(B2:B5),MIN(1,2),3)&\"\""
        cell.calculate(False)
        self.assertEqual(cell.value, "8.5")
        cell.value = 1
        self.assertIsNone(cell.formula)  # a value replaces the formula
        cell.r1c1_formula = "=R1C2"
        self.assertEqual((cell.r1c1_formula, cell.formula), ("=R1C2", None))

    def test_bad_formulas(self):
        a, b = self.book.get_cell(0, "G1"), self.book.get_cell(0, "G2")
        a.formula, b.formula = "=G2+1", "=G1+1"
        self.assertDotNetError("Velmora.Dudeze.Spreadsheet.CellCircularReferenceException", a.calculate, True)
        for text in ("=1+", "=SUM(", "=NOPE(1)", "=1/0", "=A1:B2", "=" + "(" * 10000 + "1" + ")" * 10000,
                     "=" + "-" * 10000 + "1", "=SUM(" * 1000 + "1" + ")" * 1000):
            with self.subTest(text):
                b.formula = text
                self.assertDotNetError("Velmora.Dudeze.Spreadsheet.CellInvalidFormulaException", b.calculate, False)
        b.formula = "=Sheet9!A1"
        self.assertDotNetError(INVALID_REFERENCE, b.calculate, False)

    def test_formulas_that_grow_are_calculated_once_or_refused(self):
        def chain(column, levels, operator, last):
            for i in range(1, levels):
                self.book.get_cell(0, "%s%d" % (column, i)).formula = "=%s%d%s%s%d" % (
                    column, i + 1, operator, column, i + 1)
            self.book.get_cell(0, "%s%d" % (column, levels)).value = last
            return self.book.get_cell(0, "%s1" % column)
        doubled = chain("H", 60, "+", 1)  # each cell names the next twice
        joined = chain("J", 12, "&", "ab")  # 2 ** 11 times "ab"
        for i in range(1, 2001):
            self.book.get_cell(0, "K%d" % i).formula = "=SUM(L1:L1048576)"
        for i, value in enumerate((1.5, 2.25, 4), 1):
            self.book.get_cell(0, "L%d" % (i * 1000)).value = value
        self.book.calculate_formulas()
        self.assertEqual(doubled.value, 2.0 ** 59)
        self.assertEqual(joined.value, "ab" * 2 ** 11)
        self.assertEqual({self.book.get_cell(0, "K%d" % i).value for i in range(1, 2001)}, {7.75})
        too_long = chain("M", 30, "&", "ab")  # past what a cell's text holds
        self.assertDotNetError("Velmora.Dudeze.Spreadsheet.CellInvalidFormulaException", too_long.calculate, True)

    def test_number_formats_and_refused_settings(self):
        cell = self.book.get_cell(0, "B2")
        cell.preset_number_format = 10
        cell.custom_number_format = "0.00%"
        self.assertEqual((cell.preset_number_format, cell.custom_number_format, cell.is_hidden), (10, "0.00%", False))
        velmora_support.assert_set_refused(self, cell, "preset_number_format", 256, OverflowError, None)
        velmora_support.assert_set_refused(self, cell, "preset_number_format", True, TypeError, None)
        velmora_support.assert_set_refused(self, cell, "formula", 3, TypeError, "can't build String from 'int'")

    def test_cell_collections(self):
        cells = self.book.get_cell_collection("Sheet1!$B$2:$C$3", False)
        self.assertEqual(cells.count, 4)
        self.assertEqual([cells[i].value for i in range(cells.count)], [4.3, 2.4, 2.5, 4.4])
        self.assertEqual(cells.get_cells_address(), "Sheet1!$B$2:$C$3")
        self.assertEqual(cells.get_concatenated_values_from_cells(), "4.3 2.4 2.5 4.4")
        cells.add(self.book.get_cell(0, "A1"))
        cells.add(9)  # the value goes in the cell below the last one
        self.assertEqual((cells.count, self.book.get_cell(0, "A2").value), (6, 9))
        cells.remove_at(0)
        self.assertEqual(cells[0].value, 2.4)
        with self.assertRaises(IndexError):
            cells[cells.count]
        self.assertDotNetError(OUT_OF_RANGE, cells.remove_at, 99)
        with self.assertRaises(TypeError):
            len(cells)
        self.assertEqual(len(list(cells)), 5)
        self.assertDotNetError(INVALID_REFERENCE, self.book.get_cell_collection, "Sheet1!A1:XFD1048576", False)

    def test_clear_a_sheet(self):
        self.book.clear(0)
        self.assertIsNone(self.book.get_cell(0, "B2").value)
        self.assertEqual(self.values(self.data.series[0]), [None] * 4)
        self.assertDotNetError(OUT_OF_RANGE, self.book.clear, 1)


class ThroughCellsTest(ChartCase):
    def test_a_cell_changes_the_series_and_back(self):
        series = self.data.series[1]
        self.book.get_cell(0, "C3").value = 40
        self.assertEqual(self.values(series)[1], 40)
        series.data_points[2].value.data = 41.5
        self.assertEqual(self.book.get_cell(0, "C4").value, 41.5)
        self.assertEqual(series.data_points[2].value.to_double(), 41.5)
        self.assertEqual(series.data_points[2].value.as_cell, self.book.get_cell(0, "C4"))

    def test_names_and_categories_through_cells(self):
        self.book.get_cell(0, "B1").value = "Revenue"
        name = self.data.series[0].name
        self.assertEqual((name.data, name.get_cells_address_in_workbook()), ("Revenue", "Sheet1!$B$1"))
        self.assertEqual(same_object_as(charts.IStringChartValue, name).to_string(), "Revenue")
        category = self.data.categories[2]
        self.assertTrue(category.use_cell)
        category.value = "Q3"
        self.assertEqual(self.book.get_cell(0, "A4").value, "Q3")
        self.book.get_cell(0, "A4").value = "Third"
        self.assertEqual(category.value, "Third")

    def test_literals_and_back_to_cells(self):
        value = self.data.series[0].data_points[0].value
        value.as_literal_double = 3
        self.assertEqual((value.data, value.as_cell, value.data_source_type), (3.0, None,
                                                                              charts.DataSourceType.DOUBLE_LITERALS))
        self.assertEqual(self.book.get_cell(0, "B2").value, 4.3)  # the cell keeps its value
        value.as_cell = self.book.get_cell(0, "E9", 8)
        self.assertEqual((value.data, value.data_source_type), (8, charts.DataSourceType.WORKSHEET))
        name = self.data.series[0].name
        name.as_literal_string = "Fixed"
        self.assertEqual((name.data, name.as_cells), ("Fixed", None))
        name.set_from_one_cell(self.book.get_cell(0, "C1"))
        self.assertEqual(name.data, "Series 2")
        category = self.data.categories[0]
        category.as_literal = 2024
        self.assertEqual((category.use_cell, category.value, category.as_cell), (False, 2024, None))
        # a .NET object is no literal: it stays where it is
        self.assertDotNetError(UNSUPPORTED, setattr, category, "as_literal", self.deck.dudeze[0])
        self.assertEqual(len(self.deck.dudeze), 1)

    def test_a_cell_of_another_chart_is_refused(self):
        other = self.deck.dudeze[0].shapes.add_chart(CT.PIE, 0, 0, 10, 10).chart_data.chart_data_workbook
        value = self.data.series[0].data_points[0].value
        self.assertDotNetError("System.ArgumentException", setattr, value, "as_cell", other.get_cell(0, "B2"))
        with self.assertRaisesRegex(TypeError, "^can't build IChartDataCell value from 'int'$"):
            value.as_cell = 3


class SeriesTest(ChartCase):
    def names(self):
        return [s.name.data for s in self.data.series]

    def test_add_by_type_name_cell_and_cells(self):
        series = self.data.series
        a = series.add(CT.CLUSTERED_COLUMN)
        b = series.add("Named", CT.CLUSTERED_COLUMN)
        c = series.add(self.book.get_cell(0, "B1"), CT.CLUSTERED_COLUMN)
        d = series.add(self.book.get_cell_collection("Sheet1!C1:D1", False), CT.CLUSTERED_COLUMN)
        e = series.add(None, CT.CLUSTERED_COLUMN)
        self.assertEqual([x.name.data for x in (b, c, d)], ["Named", "Series 1", "Series 2 Series 3"])
        self.assertEqual((a.name.data, e.name.data), (None, None))
        self.assertEqual(len(series), 8)
        self.assertEqual(series.index_of(d), 6)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", series.add, 5)

    def test_insert_remove_clear(self):
        series = self.data.series
        inserted = series.insert(1, CT.CLUSTERED_COLUMN)
        self.assertEqual(series.index_of(inserted), 1)
        self.assertEqual(series[-1].name.data, "Series 3")
        series.remove(inserted)
        series.remove_at(0)
        self.assertEqual(self.names(), ["Series 2", "Series 3"])
        self.assertEqual(series.index_of(inserted), -1)
        for call, args in ((series.insert, (9, CT.LINE)), (series.remove_at, (2,)), (series.remove_at, (-1,))):
            with self.subTest(call.__name__, args=args):
                self.assertDotNetError(OUT_OF_RANGE, call, *args)
        with self.assertRaises(IndexError):
            series[2]
        series.clear()
        self.assertEqual((len(series), len(self.data.series_groups)), (0, 0))

    def test_reorder(self):
        third = self.data.series[2]
        self.assertEqual([s.order for s in self.data.series], [0, 1, 2])
        third.order = 0
        self.assertEqual(self.names(), ["Series 3", "Series 1", "Series 2"])
        self.data.series[0].order = 2
        self.assertEqual(self.names(), ["Series 1", "Series 2", "Series 3"])
        self.assertDotNetError(OUT_OF_RANGE, setattr, third, "order", 3)

    def test_a_series_reads_its_group(self):
        series = self.data.series[0]
        group = series.parent_series_group
        self.assertEqual((series.gap_width, series.overlap, series.chart), (150, 0, self.chart))
        group.gap_width = 500
        group.overlap = -100
        self.assertEqual((series.gap_width, series.overlap), (500, -100))
        self.assertIsInstance(series.get_automatic_series_color(), mirotal.Color)
        colors = [s.get_automatic_series_color() for s in self.data.series]
        self.assertEqual(len({(c.r, c.g, c.b) for c in colors}), 3)


class GroupTest(ChartCase):
    def test_series_groups_by_chart_type(self):
        line = self.data.series.add("Trend", CT.LINE_WITH_MARKERS)
        second = self.data.series.add("Other", CT.CLUSTERED_COLUMN)
        second.plot_on_second_axis = True
        groups = list(self.data.series_groups)
        self.assertEqual([g.type for g in groups], [charts.CombinableSeriesTypesGroup.BAR_CHART_VERT_CLUSTERED,
                                                    charts.CombinableSeriesTypesGroup.LINE_CHART_LINE,
                                                    charts.CombinableSeriesTypesGroup.BAR_CHART_VERT_CLUSTERED])
        self.assertEqual([len(g.series) for g in groups], [3, 1, 1])
        self.assertEqual((groups[1][0], line.parent_series_group), (line, groups[1]))
        self.assertEqual([s.name.data for s in groups[0]], DEFAULT_SERIES)
        with self.assertRaises(IndexError):
            groups[1][1]
        with self.assertRaises(IndexError):
            groups[1][-1]
        line.type = CT.CLUSTERED_COLUMN
        self.assertEqual(len(self.data.series_groups), 2)

    def test_group_settings_refused(self):
        group = self.data.series_groups[0]
        for prop, value, error in [("gap_width", 70000, OverflowError), ("overlap", 200, OverflowError),
                                   ("doughnut_hole_size", 256, OverflowError), ("gap_width", True, TypeError),
                                   ("gap_width", -1, OverflowError)]:
            with self.subTest(prop, value=value):
                velmora_support.assert_set_refused(self, group, prop, value, error, None)
        with self.assertRaises(AttributeError):
            group.type = 1


class PointTest(ChartCase):
    def test_add_points_of_each_kind(self):
        points = self.data.series[0].data_points
        cell = self.book.get_cell(0, "B9", 12)
        cases = [(points.add_data_point_for_bar_series, (3,), {"value": 3.0}),
                 (points.add_data_point_for_line_series, (cell,), {"value": 12}),
                 (points.add_data_point_for_pie_series, (None,), {"value": None}),
                 (points.add_data_point_for_scatter_series, ("Q1", 2.5), {"x_value": "Q1", "y_value": 2.5}),
                 (points.add_data_point_for_scatter_series, (cell, 1), {"x_value": 12, "y_value": 1.0}),
                 (points.add_data_point_for_bubble_series, (1, 2, 3),
                  {"x_value": 1.0, "y_value": 2.0, "bubble_size": 3.0}),
                 (points.add_data_point_for_bubble_series, ("a", cell, 4.0),
                  {"x_value": "a", "y_value": 12, "bubble_size": 4.0}),
                 (points.add_data_point_for_treemap_series, (cell,), {"size_value": 12}),
                 (points.add_data_point_for_waterfall_series, (cell,), {"value": 12})]
        for add, args, expected in cases:
            with self.subTest(add.__name__, args=args):
                point = add(*args)
                self.assertEqual(points[-1], point)
                self.assertEqual({k: getattr(point, k).data for k in expected}, expected)
        self.assertEqual(len(points), 4 + len(cases))
        with self.assertRaises(TypeError) as caught:
            points.add_data_point_for_bar_series("3")
        self.assertEqual(len(caught.exception.args[0]), 2)

    def test_remove_get_or_create(self):
        points = self.data.series[0].data_points
        points[1].remove()
        points.remove(points[0])
        self.assertEqual(self.values(self.data.series[0]), [3.5, 4.5])
        self.assertDotNetError("System.ArgumentException", points.remove, self.data.series[1].data_points[0])
        self.assertDotNetError(OUT_OF_RANGE, points.remove_at, 2)
        made = points.get_or_create_data_point_by_idx(5)
        self.assertEqual((len(points), points[5]), (6, made))
        self.assertEqual(points.get_or_create_data_point_by_idx(0), points[0])
        with self.assertRaises(OverflowError):
            points.get_or_create_data_point_by_idx(-1)
        self.assertDotNetError(OUT_OF_RANGE, points.get_or_create_data_point_by_idx, 2 ** 31)
        points.clear()
        self.assertEqual(len(points), 0)

    def test_error_bar_values_and_split_points_are_kept(self):
        point = self.data.series[0].data_points[1]
        bars = point.error_bars_custom_values
        bars.y_plus.as_literal_double = 0.25
        bars.x_minus.as_cell = self.book.get_cell(0, "H2", 0.5)
        self.assertEqual((bars.y_plus.data, bars.x_minus.data), (0.25, 0.5))
        sources = self.data.series[0].data_points.data_source_type_for_error_bars_custom_values
        sources.data_source_type_for_y_plus_values = charts.DataSourceType.DOUBLE_LITERALS
        split = self.data.series[0].pie_split_custom_points
        split.add(2)
        split.add(2)  # once only
        self.assertEqual((len(split), split[0]), (1, self.data.series[0].data_points[2]))
        self.assertDotNetError(OUT_OF_RANGE, split.add, 4)
        self.data.series[0].data_points.remove_at(2)  # a removed point is no split point either
        self.assertEqual(len(split), 0)
        color = point.get_automatic_data_point_color()
        self.assertEqual((color.r, color.g, color.b), (0x44, 0x72, 0xC4))


class PieSplitPointsTest(ChartCase):
    METHODS = ("append", "remove", "clear", "extend", "contains", "count", "copy", "add")

    def test_member_tables(self):
        for cls, properties in ((charts.PieSplitCustomPointCollection,
                                 ("length", "is_synchronized", "sync_root", "as_i_enumerable")),
                                (charts.IPieSplitCustomPointCollection, ("length", "as_i_enumerable"))):
            with self.subTest(cls.__name__):
                velmora_support.assert_members_in_order(self, cls, self.METHODS, properties, only=True)

    def test_list_operations_on_the_chosen_points(self):
        points = self.data.series[0].data_points
        split = self.data.series[0].pie_split_custom_points
        split.append(points[1])
        split.extend([points[3], points[0]])
        split.add(2)
        self.assertEqual(list(split), [points[1], points[3], points[0], points[2]])
        self.assertEqual((len(split), split.length, split.count(points[3]), split.contains(points[0])), (4, 4, 1, True))
        self.assertIn(points[2], split)
        self.assertEqual(split.copy(), [points[1], points[3], points[0], points[2]])
        self.assertEqual(split + [points[1]], [points[1], points[3], points[0], points[2], points[1]])
        self.assertEqual(len(split * 2), 8)
        split.remove(points[3])
        with self.assertRaisesRegex(ValueError, r"^list\.remove\(x\): x not in list$"):
            split.remove(points[3])
        with self.assertRaisesRegex(TypeError, "^can't build IChartDataPoint value from 'int'$"):
            split.append(5)
        self.assertEqual(list(split), [points[1], points[0], points[2]])
        split += [points[3]]
        self.assertIs(type(split), charts.PieSplitCustomPointCollection)
        self.assertEqual(len(split), 4)
        split.clear()
        self.assertEqual(len(split), 0)


class CategoryTest(ChartCase):
    def test_add_remove_index(self):
        categories = self.data.categories
        by_cell = categories.add(self.book.get_cell(0, "A6", "Category 5"))
        by_value = categories.add(2025)
        self.assertEqual([c.value for c in categories][-2:], ["Category 5", 2025])
        self.assertEqual((categories.index_of(by_cell), by_value.use_cell), (4, False))
        categories.remove(by_cell)
        categories.remove_at(0)
        self.assertEqual([c.value for c in categories], DEFAULT_CATEGORIES[1:] + [2025])
        self.assertDotNetError(OUT_OF_RANGE, categories.remove_at, 4)
        categories[0].remove()
        self.assertEqual(len(categories), 3)
        categories.clear()
        self.assertEqual(len(categories), 0)
        with self.assertRaisesRegex(TypeError, "^can't build IChartCategory value from 'str'$"):
            categories.index_of("x")

    def test_grouping_levels(self):
        self.data.series.clear()
        self.data.set_range("Sheet1!$B$1:$D$5")
        category = self.data.categories[0]  # B2: its first level is A2
        category.grouping_levels.set_grouping_item(0, "Group A")
        self.assertEqual(self.book.get_cell(0, "A2").value, "Group A")
        self.assertEqual(category.grouping_levels[0], self.book.get_cell(0, "A2"))
        self.assertEqual(self.data.categories.grouping_level_count, 2)
        self.assertDotNetError(OUT_OF_RANGE, category.grouping_levels.set_grouping_item, 1, "beyond column A")
        category.grouping_levels.delete_grouping_item(0)
        with self.assertRaises(IndexError):
            category.grouping_levels[0]


class RangeTest(ChartCase):
    def test_set_range_and_switch(self):
        self.data.set_range("Sheet1!$A$1:$C$3")
        self.assertEqual(self.data.get_range(), "Sheet1!$A$1:$C$3")
        self.assertEqual(([s.name.data for s in self.data.series], [c.value for c in self.data.categories]),
                         (["Series 1", "Series 2"], ["Category 1", "Category 2"]))
        self.data.switch_row_column()
        self.assertEqual(([s.name.data for s in self.data.series], [c.value for c in self.data.categories]),
                         (["Category 1", "Category 2"], ["Series 1", "Series 2"]))
        self.assertEqual(self.values(self.data.series[0]), [4.3, 2.4])
        for bad in ("Sheet9!A1:B2", "A1", "A0:B2"):
            with self.subTest(bad):
                self.assertDotNetError(INVALID_REFERENCE, self.data.set_range, bad)
        self.data.set_external_workbook("book.xlsx")
        self.assertEqual((self.data.external_workbook_path, self.data.data_source_type),
                         ("book.xlsx", charts.ChartDataSourceType.EXTERNAL_WORKBOOK))


class SaveLoadTest(ChartCase):
    def test_a_chart_keeps_its_data_whole(self):
        self.book.get_cell(0, "B2").value = 10
        self.book.get_cell(0, "F1").formula = "=B2*2"
        self.book.get_cell(0, "F2").value = True
        self.data.series.add("Literal", CT.LINE).data_points.add_data_point_for_line_series(1.5)
        self.data.series_groups[0].gap_width = 300
        self.data.series[0].data_points[0].error_bars_custom_values.y_plus.as_literal_double = 0.5
        self.data.categories[3].as_literal = "Fourth"
        deck, chart = self.reload()
        data, book = chart.chart_data, chart.chart_data.chart_data_workbook
        self.assertEqual(chart.type, CT.CLUSTERED_COLUMN)
        self.assertEqual(self.values(data.series[0]), [10, 2.5, 3.5, 4.5])
        self.assertEqual((book.get_cell(0, "F1").formula, book.get_cell(0, "F2").value), ("=B2*2", True))
        self.assertEqual([s.name.data for s in data.series], DEFAULT_SERIES + ["Literal"])
        self.assertEqual(self.values(data.series[3]), [1.5])
        self.assertEqual([c.value for c in data.categories], DEFAULT_CATEGORIES[:3] + ["Fourth"])
        self.assertEqual((data.series[0].gap_width, len(data.series_groups)), (300, 2))
        self.assertEqual(data.series[0].data_points[0].error_bars_custom_values.y_plus.data, 0.5)
        self.assertEqual(data.get_range(), "Sheet1!$A$1:$D$5")
        book.get_cell(0, "B3").value = 99  # the read chart's values still follow its cells
        self.assertEqual(data.series[0].data_points[1].value.data, 99)
        del deck, chart, data, book


class BigWorkbookTest(ChartCase):
    def test_many_cells_are_found_by_place(self):
        for row in range(200):
            for column in range(10):
                self.book.get_cell(0, row + 10, column, row * 10 + column)
        self.assertEqual(self.book.get_cell(0, 150, 7).value, 1407)
        self.assertEqual(self.book.get_cell(0, "H161").value, 1507)


class OverloadTest(ChartCase):
    """Which form of an overloaded member a call reaches, and the calls no form takes."""

    def test_no_form_matches(self):
        points = self.data.series[0].data_points
        for call, args, forms in [(self.book.get_cell, ("Sheet1", "B2"), 5), (self.book.get_cell, (True, 2, 3), 5),
                                  (self.data.series.add, (1.5,), 4), (self.data.series.add, ([], 1), 4),
                                  (points.add_data_point_for_scatter_series, ("a", "b"), 6),
                                  (points.add_data_point_for_bubble_series, (1, 2, True), 12),
                                  (points.add_data_point_for_bubble_series, (1, 2), 12),
                                  (self.data.set_external_workbook, ("p", 1), 2),
                                  (self.data.categories.add, (object(),), 2)]:
            with self.subTest(call.__name__, args=args):
                self.assertNoFormMatched(forms, call, *args)

    def test_forms_reached(self):
        series = self.data.series
        by_name = series.add(name=None, type=CT.CLUSTERED_COLUMN)
        self.assertIsNone(by_name.name.data)
        self.assertDotNetError("System.ArgumentNullException", self.book.get_cell_collection(
            "A1:A2", False).add, None)  # the cell form, with a null cell
        self.assertEqual(self.book.get_cell(0, cell_name="B2", value=5).value, 5)
        self.assertEqual(series.index_of(None), -1)
        with self.assertRaisesRegex(TypeError, "^can't build IChartSeries value from 'int'$"):
            series.remove(1)

    def test_subscripts(self):
        sheets, series = self.book.worksheets, self.data.series
        self.assertEqual((sheets[-1].name, [s.name for s in sheets[0:2]]), ("Sheet1", ["Sheet1"]))
        self.assertEqual([s.name.data for s in series[::2]], ["Series 1", "Series 3"])
        self.assertEqual(len(series), series.length)
        for key, error in ((1, IndexError), (-4, IndexError), ("a", TypeError), (2 ** 32, IndexError)):
            with self.subTest(key=key):
                with self.assertRaises(error):
                    series[key] if key != 1 else sheets[key]
        with self.assertRaises(TypeError):
            series[0] = series[1]
        self.assertEqual(series.copy() + [], list(series))
        self.assertIsInstance(series.as_i_collection, charts.ChartSeriesCollection)

    def test_value_conversions(self):
        value = self.data.series[0].data_points[0].value
        self.assertIsInstance(value, charts.DoubleChartValue)
        self.assertIsInstance(self.data.series[0].data_points[0].x_value, charts.StringOrDoubleChartValue)
        velmora_support.assert_set_refused(self, value, "as_literal_double", True, TypeError, None)
        value.as_literal_double = 3
        self.assertEqual(value.as_literal_double, 3.0)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, value,
                               "data_source_type", 5)
        with self.assertRaisesRegex(TypeError, "^unknown variant type$"):
            value.data = object()


if __name__ == "__main__":
    unittest.main()
