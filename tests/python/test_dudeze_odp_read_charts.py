"""Charts embedded in flat ODP documents as LibreOffice writes them: the
chart area's, wall's, series', points', axes', gridlines' and legend's
styles, symbols, smooth lines, gaps between bars and the plot's own
rectangle read into the chart, kept by a save as PPTX, and drawn as
LibreOffice draws the document and its re-save."""
import io
import os
import unittest

import fodp_support as fodp
import office_support
import velmora_support
from velmora import dudeze
from velmora.dudeze import export

CHARTS = dudeze.charts
ROWS = [[None, "Free", "Paid"], ["2016", 27.0, 25.0], ["2017", 13.0, 15.0], ["2018", 10.0, 40.0], ["2019", 50.0, 20.0]]
REGION = '<chart:coordinate-region svg:x="1.5cm" svg:y="0.5cm" svg:width="16cm" svg:height="9cm"/>'
LABELS = 'chart:display-label="true"'


def axes(x_style, y_style, x_grid="", y_grid=""):
    """The category and value axes in their styles, each with major gridlines in the style given."""
    def grid(style):
        return '<chart:grid chart:style-name="%s" chart:class="major"/>' % style if style else ""
    return ('<chart:axis chart:dimension="x" chart:name="primary-x" chart:style-name="%s"><chart:categories '
            'table:cell-range-address="local-table.$A$2:.$A$5"/>%s</chart:axis><chart:axis chart:dimension="y" '
            'chart:name="primary-y" chart:style-name="%s">%s</chart:axis>' % (x_style, grid(x_grid), y_style,
                                                                            grid(y_grid)))


def series(style, column, kind, points=""):
    return ('<chart:series chart:style-name="%s" chart:values-cell-range-address="local-table.$%s$2:.$%s$5" '
            'chart:label-cell-address="local-table.$%s$1" chart:class="chart:%s">%s</chart:series>'
            % (style, column, column, column, kind, points))


AXIS_TEXT = 'fo:color="#ffffff" fo:font-size="10pt"'
# a column chart on a dark page: no chart area, white bars (the second one red by its point's style), white axis
# text, gridlines of a 30 % white, no wall, bars half a bar apart
BARS = fodp.chart_object(
    (1.5, 3.9, 18.7, 10.8), "bar",
    fodp.chart_style("area", graphic='draw:stroke="none" draw:fill="none"')
    + fodp.chart_style("axis", chart=LABELS, graphic='svg:stroke-color="#b3b3b3"', text=AXIS_TEXT)
    + fodp.chart_style("grid", graphic='svg:stroke-color="#ffffff" svg:stroke-opacity="30%"')
    + fodp.chart_style("values", chart=LABELS + ' chart:gap-width="50"', graphic='svg:stroke-color="#b3b3b3"',
                       text=AXIS_TEXT)
    + fodp.chart_style("bars", graphic='draw:stroke="none" draw:fill-color="#ffffff"')
    + fodp.chart_style("red", graphic='draw:fill-color="#c9211e"')
    + fodp.chart_style("wall", graphic='svg:stroke-color="#b3b3b3" draw:fill="none"'),
    REGION + axes("axis", "values", y_grid="grid") + series(
        "bars", "C", "bar", '<chart:data-point/><chart:data-point chart:style-name="red"/>'
                            '<chart:data-point chart:repeated="2"/>') + '<chart:wall chart:style-name="wall"/>',
    ROWS, style="area")
# smooth lines of diamonds in two colours, gridlines across the categories alone, a legend below in grey
LINES = fodp.chart_object(
    (1.5, 3.8, 19.2, 10.8), "line",
    fodp.chart_style("area", graphic='draw:stroke="none" draw:fill="none"')
    + fodp.chart_style("plot", chart='chart:interpolation="cubic-spline" chart:symbol-type="automatic"')
    + fodp.chart_style("axis", chart=LABELS, graphic='svg:stroke-color="#b3b3b3"',
                       text='fo:color="#666666" fo:font-size="10pt"')
    + fodp.chart_style("grid", graphic='svg:stroke-color="#b3b3b3"')
    + fodp.chart_style("legend", graphic='draw:stroke="none" draw:fill="none"',
                       text='fo:color="#666666" fo:font-size="10pt"')
    + "".join(fodp.chart_style(name, chart='chart:symbol-type="named-symbol" chart:symbol-name="diamond" '
                                           'chart:symbol-width="0.25cm" chart:symbol-height="0.25cm"',
                               graphic='svg:stroke-width="0.08cm" svg:stroke-color="%s" draw:fill-color="%s"'
                                       % (colour, colour)) for name, colour in (("free", "#ff420e"),
                                                                                ("paid", "#2499be")))
    + fodp.chart_style("wall", graphic='draw:fill="none"'),
    REGION + axes("axis", "axis", x_grid="grid") + series("free", "B", "line") + series("paid", "C", "line")
    + '<chart:wall chart:style-name="wall"/>', ROWS, style="area", plot_style="plot",
    extra='<chart:legend chart:legend-position="bottom" chart:style-name="legend"/>')
# no fills nor lines: every series and the wall in the default colours
PLAIN = fodp.chart_object(
    (1.5, 2, 24, 12), "bar", fodp.chart_style("axis", chart=LABELS),
    axes("axis", "axis") + series("", "B", "bar") + series("", "C", "bar"), ROWS)
DARK = fodp.page_style(name="dark", properties='draw:fill="solid" draw:fill-color="#0f9bbc"')
PAGES = [("bars", BARS, "dark"), ("lines", LINES, "dp1"), ("plain", PLAIN, "dp1")]


def document():
    return fodp.document([fodp.page(n, content, style=style) for n, (_, content, style) in enumerate(PAGES, 1)],
                         fodp.page_style() + DARK)


def colour(held):
    return held.solid_fill_color.color.to_argb() & 0xFFFFFFFF


def first_chart(deck, name):
    return deck.dudeze[[page[0] for page in PAGES].index(name)].shapes[0]


def line_colour(line):
    return colour(line.fill_format)


# (page, what is looked at, what the file says it is)
CASES = [
    ("bars", lambda c: c.fill_format.fill_type, dudeze.FillType.NO_FILL),
    ("bars", lambda c: c.line_format.fill_format.fill_type, dudeze.FillType.NO_FILL),
    ("bars", lambda c: colour(c.chart_data.series[0].format.fill), 0xFFFFFFFF),
    ("bars", lambda c: colour(c.chart_data.series[0].data_points[1].format.fill), 0xFFC9211E),
    ("bars", lambda c: [p.format.fill.fill_type for p in c.chart_data.series[0].data_points],
     [dudeze.FillType.NOT_DEFINED, dudeze.FillType.SOLID] + [dudeze.FillType.NOT_DEFINED] * 2),
    ("bars", lambda c: c.chart_data.series[0].format.line.fill_format.fill_type, dudeze.FillType.NO_FILL),
    ("bars", lambda c: c.plot_area.format.fill.fill_type, dudeze.FillType.NO_FILL),
    ("bars", lambda c: c.plot_area.format.line.fill_format.fill_type, dudeze.FillType.NO_FILL),
    ("bars", lambda c: colour(c.axes.vertical_axis.text_format.portion_format.fill_format), 0xFFFFFFFF),
    ("bars", lambda c: c.axes.horizontal_axis.text_format.portion_format.font_height, 10),
    ("bars", lambda c: line_colour(c.axes.vertical_axis.format.line), 0xFFB3B3B3),
    ("bars", lambda c: line_colour(c.axes.vertical_axis.major_grid_lines_format.line), 0x4DFFFFFF),
    ("bars", lambda c: c.chart_data.series_groups[0].gap_width, 50),
    ("bars", lambda c: [round(v, 4) for v in (c.plot_area.x, c.plot_area.y, c.plot_area.width, c.plot_area.height)],
     [round(v, 4) for v in (1.5 / 18.7, 0.5 / 10.8, 16 / 18.7, 9 / 10.8)]),
    ("bars", lambda c: c.plot_area.layout_target_type, CHARTS.LayoutTargetType.INNER),
    ("lines", lambda c: [s.smooth for s in c.chart_data.series], [True, True]),
    ("lines", lambda c: [colour(s.format.fill) for s in c.chart_data.series], [0xFFFF420E, 0xFF2499BE]),
    ("lines", lambda c: [round(s.format.line.width, 2) for s in c.chart_data.series], [2.27, 2.27]),
    ("lines", lambda c: [(s.marker.symbol, s.marker.size) for s in c.chart_data.series],
     [(CHARTS.MarkerStyleType.DIAMOND, 7)] * 2),
    ("lines", lambda c: (c.axes.horizontal_axis.show_major_grid_lines, c.axes.vertical_axis.show_major_grid_lines),
     (True, False)),
    ("lines", lambda c: c.axes.horizontal_axis.axis_between_categories, False),
    ("lines", lambda c: colour(c.legend.text_format.portion_format.fill_format), 0xFF666666),
    ("lines", lambda c: c.legend.format.fill.fill_type, dudeze.FillType.NO_FILL),
    ("plain", lambda c: [colour(s.format.fill) for s in c.chart_data.series], [0xFF99CCFF] * 2),
    ("plain", lambda c: [line_colour(s.format.line) for s in c.chart_data.series], [0xFF000000] * 2),
    ("plain", lambda c: colour(c.plot_area.format.fill), 0xFFD9D9D9),
    ("plain", lambda c: c.plot_area.format.line.fill_format.fill_type, dudeze.FillType.NO_FILL),
    ("plain", lambda c: c.chart_data.series_groups[0].gap_width, 100),
]


class ReadTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.deck = dudeze.Presentation(io.BytesIO(document().encode()))
        stream = io.BytesIO()
        cls.deck.save(stream, export.SaveFormat.PPTX)
        cls.resaved = dudeze.Presentation(io.BytesIO(stream.getvalue()))

    @classmethod
    def tearDownClass(cls):
        del cls.deck, cls.resaved
        super().tearDownClass()

    def check(self, deck):
        for n, (page, look, expected) in enumerate(CASES):
            with self.subTest(n=n, page=page):
                self.assertEqual(look(first_chart(deck, page)), expected)

    def test_chart_holds_what_the_file_says(self):
        self.check(self.deck)

    def test_pptx_resave_keeps_it(self):
        self.check(self.resaved)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeDrawsItTest(office_support.DrawnFlatDocumentTestCase):
    """LibreOffice's PDF of the document against velmora's thumbnails of it,
    and against LibreOffice's PDF of velmora's PPTX re-save."""
    PREFIX = "velmora-odp-charts-"
    document = staticmethod(document)

    def test_pages_drawn_alike(self):
        self.assert_pages_alike([name for name, _, _ in PAGES])

    def test_resave_drawn_as_the_original(self):
        resaved, = office_support.convert(self.saved_by_velmora("resaved.pptx", export.SaveFormat.PPTX))
        self.assertEqual(office_support.page_words(resaved), office_support.page_words(self.pdf))
        for page, (name, _, _) in enumerate(PAGES, 1):
            with self.subTest(name):
                self.assertLess(office_support.share_off(*office_support.cropped_alike(
                    office_support.page_pixels(self.pdf, page, self.DPI),
                    office_support.page_pixels(resaved, page, self.DPI))), self.SHARE)


if __name__ == "__main__":
    unittest.main()
