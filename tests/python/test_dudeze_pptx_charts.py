"""Charts saved as PPTX: each chart in a chart part of its own, of the
content type and relationship of chart parts, its series in the element of
its chart type with names, categories and values as cell references and
their cached points; titles, legends, data labels, series and point formats
and axis scales; and the charts read back with their types, series, points
and categories. The slide looks the same after the trip."""
import io
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
import velmora.mirotal as mirotal
from pptx_charts_tables import CHART_TYPES, CHART_XML, CHARTEX_TYPES
from pptx_graphics_support import assert_xml_rows, picture, repackaged, saved
from pptx_tables_tables import NS
from test_dudeze_warnings import received, recorder
from test_dudeze_pptx_animation import saved_with_warnings
from velmora import dudeze

charts = dudeze.charts
CT = charts.ChartType
CHART_CONTENT = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"
CHART_REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart"
RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"






def chart_parts(buffer):
    """The chart parts the first slide relates to, in the order of its frames."""
    with zipfile.ZipFile(buffer) as package:
        slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        rels = ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
        types = ET.fromstring(package.read("[Content_Types].xml"))
        targets = {r.get("Id"): (r.get("Type"), r.get("Target")) for r in rels.iter(RELS + "Relationship")}
        overrides = {o.get("PartName"): o.get("ContentType") for o in types.iter(TYPES + "Override")}
        found = []
        for ref in slide.iter("{%s}chart" % NS["c"]):
            rel_type, target = targets[ref.get("{%s}id" % NS["r"])]
            name = "/ppt/" + target.replace("../", "") if not target.startswith("/") else target
            found.append((rel_type, overrides.get(name), ET.fromstring(package.read(name.lstrip("/")))))
        return found


def snapshot(chart):
    """What a chart's data answers: its type, each series' type, name and
    point values, and the categories."""
    data = chart.chart_data
    series = []
    for s in data.series:
        points = [tuple(getattr(p, slot).data for slot in ("value", "x_value", "y_value", "bubble_size"))
                  for p in s.data_points]
        series.append((s.type, s.name.data, points))
    return chart.type, series, [c.value for c in data.categories]


class ChartTypesTest(velmora_support.LiveHandlesTestCase):
    """One chart of each modelled type on one slide, saved once."""

    @classmethod
    def setUpClass(cls):
        cls.deck = dudeze.Presentation()
        shapes = cls.deck.dudeze[0].shapes
        shapes.clear()
        for i, (member, _element, _values) in enumerate(CHART_TYPES):
            shapes.add_chart(getattr(CT, member), 10 + i * 5, 10, 300, 200)
        cls.buffer = saved(cls.deck).getvalue()
        cls.parts = chart_parts(io.BytesIO(cls.buffer))

    @classmethod
    def tearDownClass(cls):
        del cls.deck

    def test_each_chart_in_its_part(self):
        self.assertEqual(len(self.parts), len(CHART_TYPES))
        for (member, element, values), (rel_type, content_type, root) in zip(CHART_TYPES, self.parts):
            with self.subTest(member):
                self.assertEqual((rel_type, content_type), (CHART_REL, CHART_CONTENT))
                self.assertEqual(root.tag, "{%s}chartSpace" % NS["c"])
                found = root.find("c:chart/c:plotArea/c:" + element, NS)
                self.assertIsNotNone(found)
                for child, value in values:
                    self.assertEqual(found.find("c:" + child, NS).get("val"), value, child)
                axes = [found.findall("c:axId", NS) for found in root.find("c:chart/c:plotArea", NS)
                        if found.tag.endswith("Chart")]
                ids = {a.get("val") for group in axes for a in group}
                plotted = {a.find("c:axId", NS).get("val") for a in root.find("c:chart/c:plotArea", NS)
                           if a.tag.endswith("Ax")}
                self.assertEqual(ids, plotted)

    def test_the_slide_looks_the_same(self):
        with dudeze.Presentation(io.BytesIO(self.buffer)) as back:
            self.assertEqual(picture(back.dudeze[0]), picture(self.deck.dudeze[0]))

    def test_volume_is_a_column_series_beside_the_prices(self):
        kinds = {member: root for (member, _e, _v), (_t, _c, root) in zip(CHART_TYPES, self.parts)}
        for member, prices in (("VOLUME_HIGH_LOW_CLOSE", 3), ("VOLUME_OPEN_HIGH_LOW_CLOSE", 4),
                               ("HIGH_LOW_CLOSE", 3), ("OPEN_HIGH_LOW_CLOSE", 4)):
            with self.subTest(member):
                plot = kinds[member].find("c:chart/c:plotArea", NS)
                self.assertEqual(len(plot.findall("c:stockChart/c:ser", NS)), prices)
                self.assertEqual(len(plot.findall("c:barChart/c:ser", NS)), 1 if "VOLUME" in member else 0)

    def test_a_line_beside_the_prices_stays_a_line(self):
        # a series of another type than a column is no volume
        for member in ("HIGH_LOW_CLOSE", "OPEN_HIGH_LOW_CLOSE"):
            with self.subTest(member):
                deck = dudeze.Presentation()
                chart = deck.dudeze[0].shapes.add_chart(getattr(charts.ChartType, member), 0, 0, 300, 200)
                chart.chart_data.series[0].type = charts.ChartType.LINE
                with dudeze.Presentation(saved(deck)) as back:
                    self.assertEqual(back.dudeze[0].shapes[-1].chart_data.series[0].type, charts.ChartType.LINE)
                del chart, deck

    def test_smoothing_a_part_does_not_hold_is_warned(self):
        # (the chart's type, the warnings of its series smoothed)
        unsmoothed = ["series smoothing of no line or scatter chart (not written)"]
        for member, warned in (("CLUSTERED_COLUMN", unsmoothed), ("TREEMAP", unsmoothed), ("LINE", [])):
            with self.subTest(member):
                deck = dudeze.Presentation()
                chart = deck.dudeze[0].shapes.add_chart(getattr(charts.ChartType, member), 0, 0, 300, 200)
                chart.chart_data.series[0].smooth = True
                options = dudeze.export.PptxOptions()
                callback = recorder()
                options.warning_callback = callback
                deck.save(io.BytesIO(), dudeze.export.SaveFormat.PPTX, options)
                self.assertEqual([text for _, text in received(callback)], warned)
                del chart, deck, options, callback

    def test_read_back_each_chart_is_of_its_type_with_its_data(self):
        with dudeze.Presentation(io.BytesIO(self.buffer)) as back:
            shapes = back.dudeze[0].shapes
            self.assertEqual(len(shapes), len(CHART_TYPES))
            for (member, _e, _v), before, after in zip(CHART_TYPES, self.deck.dudeze[0].shapes, shapes):
                with self.subTest(member):
                    self.assertIsInstance(after, charts.Chart)
                    self.assertEqual(snapshot(after), snapshot(before))
                    self.assertEqual((after.x, after.y, after.width, after.height),
                                     (before.x, before.y, before.width, before.height))
                    self.assertEqual(after.chart_data.get_range(), before.chart_data.get_range())
            del shapes


class ChartContentTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()
        self.chart = self.slide.shapes.add_chart(CT.CLUSTERED_COLUMN, 20, 30, 400, 300)
        chart, data = self.chart, self.chart.chart_data
        book = data.chart_data_workbook
        book.get_cell(0, "B1").value = "Revenue"
        book.get_cell(0, "A5").value = "Q4"
        book.get_cell(0, "B2").value = 10.5
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Sales")
        chart.legend.position = charts.LegendPositionType.BOTTOM
        chart.has_rounded_corners = True
        first = data.series[0]
        first.format.fill.fill_type = dudeze.FillType.SOLID
        first.format.fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0x12, 0x80, 0x40)
        point = first.data_points[2].format.fill
        point.fill_type = dudeze.FillType.SOLID
        point.solid_fill_color.color = mirotal.Color.from_argb(255, 0xC0, 0x20, 0x20)
        first.labels.default_data_label_format.show_value = True
        single = first.labels[1].data_label_format
        single.show_category_name, single.separator, single.number_format = True, "; ", "0.0"
        del single
        line = data.series[1].format.line
        line.width = 2.0
        line.fill_format.fill_type = dudeze.FillType.SOLID
        line.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
        fixed = data.series.add("Fixed", CT.CLUSTERED_COLUMN)
        fixed.data_points.add_data_point_for_bar_series(7)
        axes = chart.axes
        axes.horizontal_axis.is_visible = False
        vertical = axes.vertical_axis
        vertical.max_value, vertical.min_value = 40.0, -5.0
        vertical.is_plot_order_reversed = True
        vertical.has_title = True
        vertical.title.add_text_frame_for_overriding("Revenue €")
        del chart, data, book, first, point, line, fixed, axes, vertical

    def tearDown(self):
        del self.deck, self.slide, self.chart
        super().tearDown()

    def test_the_chart_part_holds_the_chart(self):
        (_rel, _type, root), = chart_parts(saved(self.deck))
        assert_xml_rows(self, root, CHART_XML, NS)

    def test_series_children_in_schema_order(self):
        (_rel, _type, root), = chart_parts(saved(self.deck))
        order = ["idx", "order", "tx", "spPr", "invertIfNegative", "dPt", "dLbls", "cat", "val"]
        for series in root.iter("{%s}ser" % NS["c"]):
            tags = [child.tag.split("}")[1] for child in series]
            self.assertEqual(tags, sorted(tags, key=order.index))

    def test_read_back_the_chart_answers_the_same(self):
        before = picture(self.slide)
        with dudeze.Presentation(saved(self.deck)) as back:
            self.assertEqual(picture(back.dudeze[0]), before)
            chart = back.dudeze[0].shapes[0]
            self.assertEqual(snapshot(chart), snapshot(self.chart))
            self.assertTrue(chart.has_title)
            self.assertEqual(chart.chart_title.text_frame_for_overriding.text, "Sales")
            self.assertTrue(chart.has_legend)
            self.assertEqual(chart.legend.position, charts.LegendPositionType.BOTTOM)
            self.assertTrue(chart.has_rounded_corners)
            series = chart.chart_data.series
            self.assertEqual(series[0].format.fill.fill_type, dudeze.FillType.SOLID)
            self.assertEqual(series[0].format.fill.solid_fill_color.color.to_argb() & 0xFFFFFFFF, 0xFF128040)
            self.assertEqual(series[0].data_points[2].format.fill.solid_fill_color.color.to_argb() & 0xFFFFFFFF,
                             0xFFC02020)
            self.assertTrue(series[0].labels.default_data_label_format.show_value)
            self.assertFalse(series[1].labels.default_data_label_format.show_value)
            single = series[0].labels[1].data_label_format
            self.assertEqual((single.show_category_name, single.separator, single.number_format), (True, "; ", "0.0"))
            del single
            self.assertEqual(series[1].format.line.width, 2.0)
            self.assertEqual(series[3].name.data_source_type, charts.DataSourceType.STRING_LITERALS)
            self.assertEqual(series[3].data_points[0].value.data_source_type, charts.DataSourceType.DOUBLE_LITERALS)
            book = chart.chart_data.chart_data_workbook
            self.assertEqual(series[0].name.as_cells[0], book.get_cell(0, "B1"))
            book.get_cell(0, "B3").value = 99  # the read chart's values follow its cells
            self.assertEqual(series[0].data_points[1].value.data, 99)
            axes = chart.axes
            self.assertFalse(axes.horizontal_axis.is_visible)
            vertical = axes.vertical_axis
            self.assertEqual((vertical.is_automatic_max_value, vertical.max_value), (False, 40.0))
            self.assertEqual((vertical.is_automatic_min_value, vertical.min_value), (False, -5.0))
            self.assertTrue(vertical.is_plot_order_reversed)
            self.assertEqual((vertical.has_title, vertical.title.text_frame_for_overriding.text), (True, "Revenue €"))
            del chart, series, book, axes, vertical

    def test_no_title_or_legend(self):
        self.chart.has_title = False
        self.chart.has_legend = False
        (_rel, _type, root), = chart_parts(saved(self.deck))
        self.assertIsNone(root.find("c:chart/c:title", NS))
        self.assertIsNone(root.find("c:chart/c:legend", NS))
        self.assertEqual(root.find("c:chart/c:autoTitleDeleted", NS).get("val"), "1")
        with dudeze.Presentation(saved(self.deck)) as back:
            chart = back.dudeze[0].shapes[0]
            self.assertEqual((chart.has_title, chart.has_legend), (False, False))
            del chart

    def test_series_of_another_type_keep_their_type(self):
        data = self.chart.chart_data
        line = data.series.add("Trend", CT.LINE)
        for value in (1.0, 2.0, 3.0, 4.0):
            line.data_points.add_data_point_for_line_series(value)
        (_rel, _type, root), = chart_parts(saved(self.deck))
        plot = root.find("c:chart/c:plotArea", NS)
        self.assertEqual([c.tag.split("}")[1] for c in plot if c.tag.endswith("Chart")], ["barChart", "lineChart"])
        with dudeze.Presentation(saved(self.deck)) as back:
            chart = back.dudeze[0].shapes[0]
            self.assertEqual(snapshot(chart), snapshot(self.chart))
            self.assertEqual(len(chart.chart_data.series_groups), 2)
            del chart
        del data, line


class ChartWorkbookTest(velmora_support.LiveHandlesTestCase):
    """The chart's workbook travels whole in a spreadsheet package of its own."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.deck.dudeze[0].shapes.clear()
        self.chart = self.deck.dudeze[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 300, 200)
        book = self.chart.chart_data.chart_data_workbook
        book.get_cell(0, "F1").formula = "=B2*2"
        book.get_cell(0, "F2").value = True
        book.get_cell(0, "G3").value = "note"
        del book

    def tearDown(self):
        del self.deck, self.chart
        super().tearDown()

    def test_the_workbook_part_holds_every_cell(self):
        buffer = saved(self.deck)
        (_rel, _type, root), = chart_parts(buffer)
        rel_id = root.find("c:externalData", NS).get("{%s}id" % NS["r"])
        with zipfile.ZipFile(buffer) as package:
            rels = ET.fromstring(package.read("ppt/charts/_rels/chart1.xml.rels"))
            rel = [r for r in rels.iter(RELS + "Relationship") if r.get("Id") == rel_id][0]
            self.assertEqual(rel.get("Type"), "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package")
            name = "ppt/" + rel.get("Target").replace("../", "")
            types = ET.fromstring(package.read("[Content_Types].xml"))
            self.assertIn(("/" + name, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
                          [(o.get("PartName"), o.get("ContentType")) for o in types.iter(TYPES + "Override")])
            with zipfile.ZipFile(io.BytesIO(package.read(name))) as book:
                sheet = book.read("xl/worksheets/sheet1.xml").decode()
        for fragment in ('<c r="F1"><f>B2*2</f>', '<c r="F2" t="b"><v>1</v></c>',
                         '<c r="G3" t="inlineStr"><is><t>note</t></is></c>', '<c r="B2"><v>4.3</v></c>'):
            self.assertIn(fragment, sheet)

    def test_read_back_the_cells_and_formulas_are_kept(self):
        with dudeze.Presentation(saved(self.deck)) as back:
            chart = back.dudeze[0].shapes[0]
            book = chart.chart_data.chart_data_workbook
            self.assertEqual((book.get_cell(0, "F1").formula, book.get_cell(0, "F2").value, book.get_cell(0, "G3").value),
                             ("=B2*2", True, "note"))
            self.assertEqual(snapshot(chart), snapshot(self.chart))
            del chart, book

    def test_formulas_and_number_formats_come_back(self):
        book = self.chart.chart_data.chart_data_workbook
        book.get_cell(0, "F3").formula = "B2*3"
        book.get_cell(0, "B2").custom_number_format = "0.0%"
        book.get_cell(0, "B3").preset_number_format = 10
        with dudeze.Presentation(saved(self.deck)) as back:
            read = back.dudeze[0].shapes[0].chart_data.chart_data_workbook
            cells = [(read.get_cell(0, n).formula, read.get_cell(0, n).custom_number_format,
                      read.get_cell(0, n).preset_number_format) for n in ("F1", "F3", "B2", "B3", "B4")]
            self.assertEqual(cells, [("=B2*2", "", 0), ("B2*3", "", 0), (None, "0.0%", 0), (None, "", 10), (None, "", 0)])
            del read
        del book

    def test_literals_among_cells_stay_literals(self):
        data = self.chart.chart_data
        data.categories[3].as_literal = "Fourth"
        data.series[1].data_points[0].value.as_literal_double = 9.5
        with dudeze.Presentation(saved(self.deck)) as back:
            read = back.dudeze[0].shapes[0].chart_data
            self.assertEqual([c.use_cell for c in read.categories], [True, True, True, False])
            self.assertEqual([c.value for c in read.categories][3], "Fourth")
            points = read.series[1].data_points
            self.assertEqual((points[0].value.data, points[0].value.data_source_type),
                             (9.5, charts.DataSourceType.DOUBLE_LITERALS))
            self.assertEqual(points[1].value.data_source_type, charts.DataSourceType.WORKSHEET)
            self.assertEqual(read.get_range(), data.get_range())
            del read, points
        del data

    def test_a_literal_over_cells_other_series_read(self):
        # the scatter series share their x values' cells: one series' literal among them is its own
        self.deck.dudeze[0].shapes.clear()
        chart = self.deck.dudeze[0].shapes.add_chart(CT.SCATTER_WITH_MARKERS, 0, 0, 300, 200)
        data = chart.chart_data
        data.series[0].data_points[0].x_value.as_literal_double = 0.5
        held = [(s.data_points[0].x_value.data, s.data_points[0].x_value.data_source_type) for s in data.series]
        with dudeze.Presentation(saved(self.deck)) as back:
            thumbnail = back.dudeze[0].get_thumbnail(0.5, 0.5)  # drawn first, its data asked for after
            read = back.dudeze[0].shapes[0].chart_data
            self.assertEqual([(s.data_points[0].x_value.data, s.data_points[0].x_value.data_source_type)
                              for s in read.series], held)
            self.assertEqual(read.series[1].data_points[0].x_value.as_cell.value, held[1][0])
            del read, thumbnail
        del chart, data

    def test_a_damaged_workbook_leaves_the_cached_data(self):
        def edit(parts):
            for name in parts:
                if name.endswith(".xlsx"):
                    parts[name] = b"not a zip"
        with dudeze.Presentation(repackaged(self.deck, edit)) as back:
            chart = back.dudeze[0].shapes[0]
            self.assertEqual(snapshot(chart), snapshot(self.chart))
            self.assertIsNone(chart.chart_data.chart_data_workbook.get_cell(0, "F1").value)
            del chart

    def test_an_external_workbook_is_a_link(self):
        self.chart.chart_data.set_external_workbook("data/book.xlsx")
        buffer = saved(self.deck)
        with zipfile.ZipFile(buffer) as package:
            rels = ET.fromstring(package.read("ppt/charts/_rels/chart1.xml.rels"))
            links = [(r.get("Target"), r.get("TargetMode")) for r in rels.iter(RELS + "Relationship")]
        self.assertEqual(links, [("data/book.xlsx", "External")])
        buffer.seek(0)
        with dudeze.Presentation(buffer) as back:
            data = back.dudeze[0].shapes[0].chart_data
            self.assertEqual((data.external_workbook_path, data.data_source_type),
                             ("data/book.xlsx", charts.ChartDataSourceType.EXTERNAL_WORKBOOK))
            self.assertEqual(snapshot(back.dudeze[0].shapes[0]), snapshot(self.chart))
            del data


def _series(chart):
    return chart.chart_data.series[0]


def _group(chart):
    return _series(chart).parent_series_group


def _point(chart, index=0):
    return _series(chart).data_points[index]


def _label(chart):
    return _series(chart).labels.default_data_label_format


def _marker(chart):
    return _series(chart).marker


def _title(chart):
    chart.has_title = True
    return chart.chart_title


def _text(part, kind):
    return lambda chart: getattr(part(chart).text_format, kind)


_AXES = lambda chart: chart.axes
_VERTICAL = lambda chart: chart.axes.vertical_axis
_HORIZONTAL = lambda chart: chart.axes.horizontal_axis
_LEGEND = lambda chart: chart.legend
# (chart type, the object a setting is made on, property, value set)
SETTINGS = [
    (CT.CLUSTERED_COLUMN, lambda c: c, "style", charts.StyleType.STYLE7),
    (CT.CLUSTERED_COLUMN, lambda c: c, "show_data_labels_over_maximum", True),
    (CT.CLUSTERED_COLUMN, _series, "number_format_of_values", "0.00%"),
    (CT.SCATTER_WITH_MARKERS, _series, "number_format_of_y_values", "0.0"),
    (CT.CLUSTERED_COLUMN, _series, "invert_if_negative", True),
    (CT.CLUSTERED_COLUMN, _point, "invert_if_negative", True),
    (CT.CLUSTERED_COLUMN, _group, "is_color_varied", True),
    (CT.PIE, _group, "is_color_varied", False),
    (CT.EXPLODED_PIE, _series, "explosion", 30),
    (CT.PIE, lambda c: _point(c, 1), "explosion", 20),
    (CT.CLUSTERED_CYLINDER, _series, "bar_3d_shape", charts.ChartShapeType.CONE),
    (CT.PIE_OF_PIE, _group, "pie_split_by", charts.PieSplitType.BY_VALUE),
    (CT.BAR_OF_PIE, _group, "pie_split_position", 3.0),
    (CT.BUBBLE, _point, "is_bubble_3d", True),
    (CT.CLUSTERED_COLUMN, lambda c: c.axes.horizontal_axis, "tick_label_position", charts.TickLabelPositionType.LOW),
    (CT.CLUSTERED_COLUMN, lambda c: c.axes.vertical_axis, "display_unit", charts.DisplayUnitType.THOUSANDS),
    (CT.CLUSTERED_COLUMN, lambda c: c.axes.horizontal_axis, "tick_label_rotation_angle", 45.0),
    (CT.CLUSTERED_COLUMN, lambda c: c.axes.horizontal_axis, "tick_marks_spacing", 3),
    (CT.CLUSTERED_COLUMN, _label, "position", charts.LegendDataLabelPosition.INSIDE_END),
    (CT.LINE_WITH_MARKERS, _marker, "symbol", charts.MarkerStyleType.DIAMOND),
    (CT.SCATTER_WITH_MARKERS, _marker, "size", 11),
    (CT.LINE_WITH_MARKERS, lambda c: _point(c, 2).marker, "symbol", charts.MarkerStyleType.TRIANGLE),
    (CT.CLUSTERED_COLUMN, lambda c: c.text_format.portion_format, "font_height", 20.0),
    (CT.CLUSTERED_COLUMN, lambda c: c.text_format.portion_format, "font_bold", dudeze.NullableBool.TRUE),
    (CT.CLUSTERED_COLUMN, lambda c: c.text_format.paragraph_format, "alignment", dudeze.TextAlignment.CENTER),
    (CT.CLUSTERED_COLUMN, lambda c: c.text_format.text_block_format, "margin_left", 5.0),
    (CT.CLUSTERED_COLUMN, _text(_title, "portion_format"), "font_height", 30.0),
    (CT.CLUSTERED_COLUMN, _text(_title, "portion_format"), "font_italic", dudeze.NullableBool.TRUE),
    (CT.CLUSTERED_COLUMN, _text(_title, "paragraph_format"), "alignment", dudeze.TextAlignment.RIGHT),
    (CT.CLUSTERED_COLUMN, lambda c: _title(c).format.fill, "fill_type", dudeze.FillType.SOLID),
    (CT.CLUSTERED_COLUMN, _text(_LEGEND, "portion_format"), "font_height", 9.0),
    (CT.PIE, _text(_LEGEND, "portion_format"), "font_bold", dudeze.NullableBool.TRUE),
    (CT.CLUSTERED_COLUMN, _text(_VERTICAL, "portion_format"), "font_height", 8.0),
    (CT.SCATTER_WITH_MARKERS, _text(_HORIZONTAL, "portion_format"), "font_underline", dudeze.TextUnderlineType.SINGLE),
    (CT.CLUSTERED_COLUMN, _text(_HORIZONTAL, "text_block_format"), "margin_top", 2.0),
    (CT.CLUSTERED_COLUMN, lambda c: _VERTICAL(c).format.line, "width", 1.5),
    (CT.CLUSTERED_COLUMN, _text(_label, "portion_format"), "font_height", 14.0),
    (CT.PIE, _text(_label, "portion_format"), "font_italic", dudeze.NullableBool.TRUE),
    (CT.LINE, _text(lambda c: _point(c, 1).label.data_label_format, "portion_format"), "font_bold",
     dudeze.NullableBool.TRUE),
    (CT.LINE, _marker, "symbol", charts.MarkerStyleType.DIAMOND),
    (CT.STACKED_LINE, _marker, "symbol", charts.MarkerStyleType.SQUARE),
    (CT.LINE, _marker, "size", 12),
    (CT.SCATTER_WITH_STRAIGHT_LINES, _marker, "symbol", charts.MarkerStyleType.STAR),
    (CT.SCATTER_WITH_SMOOTH_LINES, _marker, "symbol", charts.MarkerStyleType.CIRCLE),
    (CT.RADAR, _marker, "symbol", charts.MarkerStyleType.X),
    (CT.CLUSTERED_COLUMN, _VERTICAL, "display_unit", charts.DisplayUnitType.CUSTOM_VALUE),
    (CT.PIE_OF_PIE, _group, "pie_split_by", charts.PieSplitType.CUSTOM),
]


def assert_settings_come_back(test, rows, prepare):
    """Each (chart type, holder, property, value) row set on a new chart
    (after what `prepare` gives the property does to its holder) is saved
    without a warning and read back with the chart's type and the value."""
    for chart_type, holder, name, value in rows:
        with test.subTest(chart_type.name, setting=name):
            deck = dudeze.Presentation()
            deck.dudeze[0].shapes.clear()
            chart = deck.dudeze[0].shapes.add_chart(chart_type, 0, 0, 400, 300)
            if name in prepare:
                prepare[name](holder(chart))
            setattr(holder(chart), name, value)
            stream, warnings = saved_with_warnings(deck)
            test.assertEqual(warnings, [])
            with dudeze.Presentation(stream) as back:
                read = back.dudeze[0].shapes[0]
                test.assertEqual(read.type, chart_type)
                test.assertEqual(getattr(holder(read), name), value)
                del read
            del deck, chart


class ChartSettingsTest(velmora_support.LiveHandlesTestCase):
    """A chart's settings beyond its data come back from the package, and
    what other programs draw from is in the part."""

    def test_each_setting_comes_back(self):
        assert_settings_come_back(self, SETTINGS, {"pie_split_position": lambda group: setattr(
            group, "pie_split_by", charts.PieSplitType.BY_POS)})

    def test_parts_with_several_settings(self):
        # an axis' text format beside its tick labels' angle; a custom pie split's points;
        # hyperlinks on a chart's and a table's frame
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        shapes.clear()
        column = shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 300, 200)
        axis = column.axes.horizontal_axis
        axis.tick_label_rotation_angle = -30.0
        axis.text_format.portion_format.font_height = 11.0
        column.hyperlink_click = dudeze.Hyperlink("https://example.org/chart")
        split = shapes.add_chart(CT.BAR_OF_PIE, 300, 0, 300, 200)
        group = _group(split)
        group.pie_split_by = charts.PieSplitType.CUSTOM
        for index in (3, 1):
            group.pie_split_custom_points.add(index)
        table = shapes.add_table(0, 250, [100, 100], [30, 30])
        table.hyperlink_click = dudeze.Hyperlink("https://example.org/table")
        table.hyperlink_mouse_over = dudeze.Hyperlink("https://example.org/over")
        stream, warnings = saved_with_warnings(deck)
        self.assertEqual(warnings, [])
        (_r, _t, root), (_r2, _t2, split_part) = chart_parts(stream)
        self.assertEqual([p.get("val") for p in split_part.findall(".//c:ofPieChart/c:custSplit/c:secondPiePt", NS)],
                         ["3", "1"])
        stream.seek(0)
        with dudeze.Presentation(stream) as back:
            read = back.dudeze[0].shapes
            axis_back = read[0].axes.horizontal_axis
            self.assertEqual((axis_back.tick_label_rotation_angle, axis_back.text_format.portion_format.font_height),
                             (-30.0, 11.0))
            points = _series(read[1]).data_points
            self.assertEqual([[i for i in range(len(points)) if points[i] == p][0]
                              for p in _group(read[1]).pie_split_custom_points], [3, 1])
            self.assertEqual([(read[0].hyperlink_click.external_url, read[0].hyperlink_mouse_over),
                              (read[2].hyperlink_click.external_url, read[2].hyperlink_mouse_over.external_url)],
                             [("https://example.org/chart", None),
                              ("https://example.org/table", "https://example.org/over")])
            del read, axis_back, points
        del shapes, column, axis, split, group, table

    def test_a_titles_text_format_reaches_its_own_text(self):
        # written as the default runs of the title's paragraphs too, and read back as the text format alone
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        chart = deck.dudeze[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 300, 200)
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Revenue")
        chart.chart_title.text_format.portion_format.font_height = 30.0
        default = chart.chart_title.text_frame_for_overriding.paragraphs[0].paragraph_format.default_portion_format
        before = default.font_height
        (_r, _t, root), = chart_parts(saved(deck))
        self.assertEqual(root.find("c:chart/c:title/c:tx/c:rich/a:p/a:pPr/a:defRPr", NS).get("sz"), "3000")
        self.assertEqual(root.find("c:chart/c:title/c:txPr/a:p/a:pPr/a:defRPr", NS).get("sz"), "3000")
        with dudeze.Presentation(saved(deck)) as back:
            title = back.dudeze[0].shapes[0].chart_title
            paragraph = title.text_frame_for_overriding.paragraphs[0]
            self.assertEqual((title.text_frame_for_overriding.text, title.text_format.portion_format.font_height),
                             ("Revenue", 30.0))
            self.assertEqual(repr(paragraph.paragraph_format.default_portion_format.font_height), repr(before))
            del title, paragraph
        del deck, chart, default

    def test_markers_of_a_series_without_markers_stay_unshown(self):
        # a line type without markers, its series naming a symbol: the chart element says none are shown
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        chart = deck.dudeze[0].shapes.add_chart(CT.LINE, 0, 0, 300, 200)
        _marker(chart).symbol = charts.MarkerStyleType.DIAMOND
        (_r, _t, root), = chart_parts(saved(deck))
        self.assertEqual(root.find(".//c:lineChart/c:marker", NS).get("val"), "0")
        self.assertEqual(root.find(".//c:lineChart/c:ser/c:marker/c:symbol", NS).get("val"), "diamond")
        with_markers = deck.dudeze[0].shapes.add_chart(CT.LINE_WITH_MARKERS, 0, 200, 300, 200)
        _parts = chart_parts(saved(deck))
        self.assertEqual(_parts[1][2].find(".//c:lineChart/c:marker", NS).get("val"), "1")
        del deck, chart, with_markers

    def test_what_other_readers_draw_from(self):
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        shapes.clear()
        pie = shapes.add_chart(CT.PIE, 0, 0, 300, 200)
        _group(pie).is_color_varied = False
        shapes.add_chart(CT.SCATTER_WITH_MARKERS, 0, 200, 300, 200)
        (_r1, _t1, pie_part), (_r2, _t2, scatter_part) = chart_parts(saved(deck))
        self.assertEqual(pie_part.find(".//c:pieChart/c:varyColors", NS).get("val"), "0")
        for ser in scatter_part.findall(".//c:scatterChart/c:ser", NS):
            self.assertIsNotNone(ser.find("c:spPr/a:ln/a:noFill", NS))  # markers alone, no line
        with dudeze.Presentation(saved(deck)) as back:
            line = _series(back.dudeze[0].shapes[1]).format.line.fill_format.fill_type
            self.assertEqual(line, _series(shapes[1]).format.line.fill_format.fill_type)
        del pie, shapes


CX = "http://schemas.microsoft.com/office/drawing/2014/chartex"
CX_NS = dict(NS, cx=CX, mc="http://schemas.openxmlformats.org/markup-compatibility/2006")
CHARTEX_CONTENT = "application/vnd.ms-office.chartex+xml"
CHARTEX_REL = "http://schemas.microsoft.com/office/2014/relationships/chartEx"


def chartex_parts(buffer):
    """Per markup-compatibility block of the first slide: the namespace its
    choice requires, the relationship type and content type of the part its
    chartex frame names, the part's root, and the content type of the
    fallback picture's image."""
    with zipfile.ZipFile(buffer) as package:
        slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        rels = ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
        types = ET.fromstring(package.read("[Content_Types].xml"))
        targets = {r.get("Id"): (r.get("Type"), "ppt/" + r.get("Target").replace("../", ""))
                   for r in rels.iter(RELS + "Relationship")}
        overrides = {o.get("PartName"): o.get("ContentType") for o in types.iter(TYPES + "Override")}
        defaults = {d.get("Extension"): d.get("ContentType") for d in types.iter(TYPES + "Default")}
        found = []
        for block in slide.iter("{%s}AlternateContent" % CX_NS["mc"]):
            choice = block.find("mc:Choice", CX_NS)
            prefix = choice.get("Requires")
            ref = choice.find("p:graphicFrame/a:graphic/a:graphicData/cx:chart", CX_NS)
            rel_type, name = targets[ref.get("{%s}id" % NS["r"])]
            blip = block.find("mc:Fallback/p:pic/p:blipFill/a:blip", CX_NS)
            _t, image = targets[blip.get("{%s}embed" % NS["r"])]
            found.append((prefix, rel_type, overrides.get("/" + name), ET.fromstring(package.read(name)),
                          overrides.get("/" + image, defaults.get(image.rsplit(".", 1)[1]))))
        return found


def chartex_snapshot(chart):
    """A chart of the chartex part: its type, each series' name with its
    points' values and sizes, and the categories."""
    data = chart.chart_data
    series = [(s.type, s.name.data, [(p.value.data, p.size_value.data) for p in s.data_points]) for s in data.series]
    return chart.type, series, [c.value for c in data.categories]


# (chart type, the object a setting is made on, property, value set)
CHARTEX_SETTINGS = [
    (CT.BOX_AND_WHISKER, _series, "quartile_method", charts.QuartileMethodType.INCLUSIVE),
    (CT.BOX_AND_WHISKER, _series, "show_mean_line", True),
    (CT.BOX_AND_WHISKER, _series, "show_outlier_points", False),
    (CT.BOX_AND_WHISKER, _series, "show_inner_points", True),
    (CT.BOX_AND_WHISKER, _series, "show_mean_markers", False),
    (CT.WATERFALL, lambda c: _point(c, 3), "set_as_total", True),
    (CT.WATERFALL, _series, "show_connector_lines", False),
    (CT.TREEMAP, _series, "parent_label_layout", charts.ParentLabelLayoutType.BANNER),
    (CT.HISTOGRAM, _HORIZONTAL, "aggregation_type", charts.AxisAggregationType.BY_CATEGORY),
    (CT.HISTOGRAM, _HORIZONTAL, "bin_width", 2.5),
    (CT.PARETO_LINE, _HORIZONTAL, "number_of_bins", 3),
    (CT.HISTOGRAM, _HORIZONTAL, "overflow_bin", 4.0),
    (CT.HISTOGRAM, _HORIZONTAL, "is_underflow_bin", True),
    (CT.FUNNEL, _LEGEND, "position", charts.LegendPositionType.BOTTOM),
    (CT.SUNBURST, lambda c: _series(c).format.fill, "fill_type", dudeze.FillType.SOLID),
    (CT.WATERFALL, lambda c: _point(c, 2).format.fill, "fill_type", dudeze.FillType.SOLID),
    (CT.FUNNEL, _label, "show_value", True),
    (CT.BOX_AND_WHISKER, _label, "show_category_name", True),
    (CT.WATERFALL, _label, "position", charts.LegendDataLabelPosition.OUTSIDE_END),
    (CT.TREEMAP, _label, "number_format", "0.0"),
]
# what a setting needs beside it to be held
CHARTEX_PREPARE = {
    "bin_width": lambda axis: setattr(axis, "aggregation_type", charts.AxisAggregationType.BY_BIN_WIDTH),
    "number_of_bins": lambda axis: setattr(axis, "aggregation_type", charts.AxisAggregationType.BY_NUMBER_OF_BINS),
    "overflow_bin": lambda axis: (setattr(axis, "is_overflow_bin", True), setattr(axis, "is_automatic_overflow_bin", False)),
}


class ChartExTest(velmora_support.LiveHandlesTestCase):
    """The chart types newer than the chart part: a chartex part in a
    markup-compatibility choice, the chart's picture as the fallback, read
    back into the same type and data."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.deck = dudeze.Presentation()
        shapes = cls.deck.dudeze[0].shapes
        shapes.clear()
        for i, (member, _layouts, _ns) in enumerate(CHARTEX_TYPES):
            chart = shapes.add_chart(getattr(CT, member), (i % 4) * 180, (i // 4) * 270, 170, 260)
            chart.has_title = True
            chart.chart_title.add_text_frame_for_overriding(member.title())
            if member in ("TREEMAP", "SUNBURST"):  # sizes beside the values
                book = chart.chart_data.chart_data_workbook
                points = _series(chart).data_points
                add = getattr(points, "add_data_point_for_%s_series" % member.lower())
                add(book.get_cell(0, "C2", 7.0))
                del book, points, add
            del chart
        cls.stream, cls.warnings = saved_with_warnings(cls.deck)
        cls.buffer = cls.stream.getvalue()
        del shapes

    @classmethod
    def tearDownClass(cls):
        del cls.deck, cls.stream
        super().tearDownClass()

    def test_each_chart_in_a_chartex_part_with_its_picture_as_fallback(self):
        self.assertEqual(self.warnings, [])
        found = chartex_parts(io.BytesIO(self.buffer))
        self.assertEqual(len(found), len(CHARTEX_TYPES))
        with zipfile.ZipFile(io.BytesIO(self.buffer)) as package:
            slide = package.read("ppt/slides/slide1.xml").decode()
        for (member, layouts, required), (prefix, rel_type, content, root, image) in zip(CHARTEX_TYPES, found):
            with self.subTest(member):
                self.assertIn('xmlns:%s="%s"' % (prefix, required), slide)
                self.assertEqual((rel_type, content, root.tag, image),
                                 (CHARTEX_REL, CHARTEX_CONTENT, "{%s}chartSpace" % CX, "image/png"))
                series = root.findall("cx:chart/cx:plotArea/cx:plotAreaRegion/cx:series", CX_NS)
                self.assertEqual(tuple(s.get("layoutId") for s in series), layouts)
                self.assertIsNotNone(root.find("cx:chartData/cx:externalData", CX_NS))
                dims = [d.get("type") for d in root.findall("cx:chartData/cx:data/*", CX_NS)]
                self.assertEqual(dims, ["cat", "val", "size"] if member in ("TREEMAP", "SUNBURST") else ["cat", "val"])

    def test_read_back_each_chart_is_of_its_type_with_its_data(self):
        with dudeze.Presentation(io.BytesIO(self.buffer)) as back:
            shapes = back.dudeze[0].shapes
            self.assertEqual(len(shapes), len(CHARTEX_TYPES))
            for (member, _l, _n), before, after in zip(CHARTEX_TYPES, self.deck.dudeze[0].shapes, shapes):
                with self.subTest(member):
                    self.assertEqual(chartex_snapshot(after), chartex_snapshot(before))
                    self.assertEqual(after.chart_title.text_frame_for_overriding.text, member.title())
                    if member not in ("TREEMAP", "SUNBURST"):  # their added point reaches past the range
                        self.assertEqual(after.chart_data.get_range(), before.chart_data.get_range())
            self.assertEqual(picture(back.dudeze[0]), picture(self.deck.dudeze[0]))
            del shapes

    def test_each_setting_comes_back(self):
        assert_settings_come_back(self, CHARTEX_SETTINGS, CHARTEX_PREPARE)

    def test_a_reader_without_chartex_takes_the_picture(self):
        def edit(parts):
            parts["ppt/slides/slide1.xml"] = parts["ppt/slides/slide1.xml"].replace(b'Requires="cx1"', b'Requires="cx9"')
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_chart(CT.WATERFALL, 0, 0, 300, 200)
        with dudeze.Presentation(repackaged(deck, edit)) as back:
            self.assertEqual([type(s).__name__ for s in back.dudeze[0].shapes], ["PictureFrame"])
        del deck

    def test_grouped_categories_of_a_treemap(self):
        # the grouping levels as the category dimension's further levels, the formula spanning their columns
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        chart = deck.dudeze[0].shapes.add_chart(CT.TREEMAP, 0, 0, 300, 200)
        data = chart.chart_data
        book = data.chart_data_workbook
        for row, (leaf, value) in enumerate((("Oak", 4), ("Elm", 2), ("Rose", 3), ("Box", 1)), 2):
            book.get_cell(0, "C%d" % row).value = leaf
            book.get_cell(0, "D%d" % row).value = value
        book.get_cell(0, "D1").value = "Size"
        data.set_range("Sheet1!$C$1:$D$5")
        del book
        for row, branch in ((0, "Trees"), (2, "Shrubs")):
            data.categories[row].grouping_levels.set_grouping_item(0, branch)
        before = [c.value for c in data.categories]
        stream, warnings = saved_with_warnings(deck)
        self.assertEqual(warnings, [])
        with zipfile.ZipFile(stream) as package:
            root = ET.fromstring(package.read("ppt/charts/chartEx1.xml"))
        dimension = root.find("cx:chartData/cx:data/cx:strDim", CX_NS)
        self.assertEqual(dimension.find("cx:f", CX_NS).text, "Sheet1!$B$2:$C$5")
        self.assertEqual([[p.get("idx") for p in level] for level in dimension.findall("cx:lvl", CX_NS)],
                         [["0", "1", "2", "3"], ["0", "2"]])
        stream.seek(0)
        with dudeze.Presentation(stream) as back:
            read = back.dudeze[0].shapes[0].chart_data
            self.assertEqual([c.value for c in read.categories], before)
            self.assertEqual([read.categories[i].grouping_levels[0].value for i in (0, 2)], ["Trees", "Shrubs"])
            self.assertEqual(read.categories.grouping_level_count, 2)
            del read
        del deck, chart, data

    def test_point_counts_beyond_the_limits_are_damaged(self):
        def edit(parts):
            parts["ppt/charts/chartEx1.xml"] = parts["ppt/charts/chartEx1.xml"].replace(b'ptCount="4"', b'ptCount="100000000"')
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_chart(CT.FUNNEL, 0, 0, 300, 200)
        with self.assertRaisesRegex(Exception, "damaged"):
            dudeze.Presentation(repackaged(deck, edit))
        del deck

    def test_what_the_chartex_part_leaves_out_is_warned(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        chart = deck.dudeze[0].shapes.add_chart(CT.WATERFALL, 0, 0, 300, 200)
        _point(chart, 1).label.data_label_format.show_value = True
        chart.axes.vertical_axis.has_title = True
        _stream, warnings = saved_with_warnings(deck)
        self.assertEqual(warnings, ["a chart's data labels are not written", "a chart's axis settings are not written"])
        del deck, chart

    def test_a_map_stays_a_clustered_column_chart(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_chart(CT.MAP, 0, 0, 300, 200)
        stream, warnings = saved_with_warnings(deck)
        self.assertEqual(warnings, ["chart type the chart part cannot hold (written as a clustered column chart)"])
        del deck


class DamagedChartTest(velmora_support.LiveHandlesTestCase):
    """A chart part that is missing, holds no chart or points outside its
    counts: the frame is dropped, the file is damaged, the point is left out."""

    def package(self, edit):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_chart(CT.PIE, 0, 0, 100, 100)
        return repackaged(deck, edit)

    def test_missing_part_drops_the_frame(self):
        with dudeze.Presentation(self.package(lambda parts: parts.pop("ppt/charts/chart1.xml"))) as back:
            self.assertEqual(len(back.dudeze[0].shapes), 0)

    def test_a_part_without_a_chart_is_damaged(self):
        # refused at load, though the chart is read into its model on first use
        for why, edit in (("no chart", lambda text: b"<x/>"), ("not well-formed", lambda text: text[:len(text) // 2])):
            def edited(parts, edit=edit):
                parts["ppt/charts/chart1.xml"] = edit(parts["ppt/charts/chart1.xml"])
            with self.subTest(why), self.assertRaisesRegex(Exception, "damaged"):
                dudeze.Presentation(self.package(edited))

    def test_point_counts_beyond_the_limits_are_damaged(self):
        for count, times in (("100000000", 1), ("60000", 8)):
            def edit(parts, count=count, times=times):
                text = parts["ppt/charts/chart1.xml"].decode()
                text = re.sub(r'<c:ptCount val="4"/>', '<c:ptCount val="%s"/>' % count, text)
                series = re.search(r"<c:ser>.*?</c:ser>", text, re.S).group(0)
                parts["ppt/charts/chart1.xml"] = text.replace(series, series * times).encode()
            with self.subTest(count=count, times=times), self.assertRaisesRegex(Exception, "damaged"):
                dudeze.Presentation(self.package(edit))

    def test_points_outside_their_count_are_left_out(self):
        def edit(parts):
            text = parts["ppt/charts/chart1.xml"].decode()
            text = re.sub(r'<c:pt idx="3">', '<c:pt idx="99">', text)
            parts["ppt/charts/chart1.xml"] = text.encode()
        with dudeze.Presentation(self.package(edit)) as back:
            values = [p.value.data for p in back.dudeze[0].shapes[0].chart_data.series[0].data_points]
            self.assertEqual(values[:3], [4.3, 2.5, 3.5])
            self.assertEqual(len(values), 4)


if __name__ == "__main__":
    unittest.main()
