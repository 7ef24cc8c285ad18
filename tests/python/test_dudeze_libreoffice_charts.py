"""Each kind of chart LibreOffice makes, written as an embedded chart
object of a flat ODP document with its data in the object's own table, then
turned into a PPTX deck by LibreOffice: velmora's re-save of that deck and
velmora's pictures of its slides held against LibreOffice's, by the checks
office_support.ResaveChecks makes."""
import os
import re
import unittest

import fodp_support
import office_support
from fodp_support import box, page, title

OFFICE, WHY = office_support.DRAWN, office_support.DRAWN_WHY

# The namespaces an embedded chart document declares.
CHART_NS = " ".join('xmlns:%s="%s"' % item for item in {
    "office": fodp_support.NS["office"], "style": fodp_support.NS["style"], "text": fodp_support.NS["text"],
    "table": fodp_support.NS["table"], "draw": fodp_support.NS["draw"], "fo": fodp_support.NS["fo"],
    "svg": fodp_support.NS["svg"], "xlink": fodp_support.NS["xlink"], "loext": fodp_support.NS["loext"],
    "chart": "urn:oasis:names:tc:opendocument:xmlns:chart:1.0",
    "number": "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0",
    "chartooo": "http://openoffice.org/2010/chart"}.items())

# LibreOffice's default series colours, in order.
PALETTE = ("#004586", "#ff420e", "#ffd320", "#579d1c", "#7e0021", "#83caff", "#314004", "#aecf00")
COLUMNS = "ABCDEFGHIJ"

# Number styles a chart's axes and labels name.
NUMBER_STYLES = (
    '<number:number-style style:name="N0"><number:number number:min-integer-digits="1"/></number:number-style>'
    '<number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-decimal-places="2" '
    'number:min-integer-digits="1"/></number:number-style>'
    '<number:percentage-style style:name="N10"><number:number number:decimal-places="0" '
    'number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>'
    '<number:number-style style:name="N20"><number:number number:decimal-places="0" number:min-integer-digits="1" '
    'number:grouping="true"/><number:text> kg</number:text></number:number-style>'
    '<number:date-style style:name="N30"><number:day/><number:text>.</number:text><number:month/>'
    '<number:text>.</number:text><number:year number:style="long"/></number:date-style>')


def cell(value):
    """A table cell of a string, a number, a date (("date", "2024-01-31")) or nothing (None)."""
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, tuple):
        return ('<table:table-cell office:value-type="date" office:date-value="%s"><text:p>%s</text:p>'
                '</table:table-cell>' % (value[1], value[1]))
    if isinstance(value, str):
        return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % value
    return ('<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>'
            % (value, value))


def local_table(header, rows):
    """The chart's own table: a header row of series names over rows each led by its category."""
    return ('<table:table table:name="local-table"><table:table-header-columns><table:table-column/>'
            '</table:table-header-columns><table:table-columns><table:table-column table:number-columns-repeated='
            '"%d"/></table:table-columns><table:table-header-rows><table:table-row>%s</table:table-row>'
            '</table:table-header-rows><table:table-rows>%s</table:table-rows></table:table>'
            % (len(header) - 1, "".join(map(cell, header)), "".join(
                "<table:table-row>%s</table:table-row>" % "".join(map(cell, row)) for row in rows)))


def style(name, chart="", graphic="", text="", data=None):
    return ('<style:style style:name="%s" style:family="chart"%s>%s%s%s</style:style>'
            % (name, ' style:data-style-name="%s"' % data if data else "",
               '<style:chart-properties %s/>' % chart if chart else "",
               '<style:graphic-properties %s/>' % graphic if graphic else "",
               '<style:text-properties %s/>' % text if text else ""))


def column(index, rows):
    """The range of a column of the table's data rows."""
    return "local-table.$%s$2:.$%s$%d" % (COLUMNS[index], COLUMNS[index], rows + 1)


def chart(kind, header, rows, series=None, plot="", legend="end", heading="Chart", subtitle=None, x_axis="",
          y_axis="", x_title=None, y_title=None, grids=("major",), x_grids=(), secondary=None, wall="none",
          x_type=None, chart_size=(20, 11), x_data=None, y_data="N0", extra_styles=""):
    """An embedded chart of class `kind` (chart:bar, chart:line, ...) over a
    table of `header` and `rows`: `series` gives each series (by default one
    per data column) as a dict of its column, class, style properties, axis,
    domains (columns), data points, regression and error indicator; `plot`,
    `x_axis` and `y_axis` more chart properties of the plot area and axes;
    `legend` its position (None: no legend); `secondary` the secondary y
    axis' chart properties when a series is attached to it."""
    count = len(rows)
    series = series or [{} for _ in header[1:]]
    styles = [NUMBER_STYLES, extra_styles,
              style("ch1", graphic='draw:stroke="none" draw:fill="solid" draw:fill-color="#ffffff"'),
              style("ch2", text='fo:font-size="13pt"'),
              style("ch3", text='fo:font-size="11pt"'),
              style("ch4", chart='chart:auto-position="true"', graphic='draw:stroke="none" draw:fill="none"',
                    text='fo:font-size="10pt"'),
              style("ch5", chart='chart:include-hidden-cells="false" chart:auto-position="true" '
                    'chart:auto-size="true" chart:treat-empty-cells="leave-gap" chart:right-angled-axes="true" '
                    + plot),
              style("ch6", chart='chart:display-label="true" chart:logarithmic="false" chart:reverse-direction='
                    '"false" chart:text-overlap="false" chart:line-break="false" chart:label-arrangement="side-by-'
                    'side" chart:visible="true" chart:link-data-style-to-source="%s" %s'
                    % ("false" if x_data else "true", x_axis), graphic='svg:stroke-color="#b3b3b3"',
                    text='fo:font-size="10pt"', data=x_data or "N0"),
              style("ch7", chart='chart:display-label="true" chart:reverse-direction="false" chart:text-overlap='
                    '"false" chart:line-break="false" chart:visible="true" chart:link-data-style-to-source="%s" %s'
                    % ("false" if y_data != "N0" else "true", y_axis or 'chart:logarithmic="false"'),
                    graphic='svg:stroke-color="#b3b3b3"', text='fo:font-size="10pt"', data=y_data),
              style("ch8", graphic='svg:stroke-color="#b3b3b3"'),
              style("ch9", graphic='svg:stroke-color="#dddddd"'),
              style("ch10", graphic='draw:stroke="solid" svg:stroke-color="#b3b3b3" draw:fill="%s"%s'
                    % ("none" if wall == "none" else "solid",
                       "" if wall == "none" else ' draw:fill-color="%s"' % wall)),
              style("ch11", graphic='draw:stroke="solid" svg:stroke-color="#b3b3b3" draw:fill="none"'),
              style("ch12", text='fo:font-size="10pt"')]
    marks = []
    for i, one in enumerate(series):
        colour = one.get("colour", PALETTE[i % len(PALETTE)])
        styles.append(style("S%d" % i, chart=one.get("chart", ""), data="N0", graphic=one.get(
            "graphic", 'svg:stroke-color="%s" draw:fill-color="%s" svg:stroke-width="0.08cm"' % (colour, colour)),
            text='fo:font-size="10pt"'))
        at = one.get("column", i + 1)
        inner = "".join('<chart:domain table:cell-range-address="%s"/>' % column(d, count)
                        for d in one.get("domains", ()))
        for n, extra in enumerate(one.get("regressions", ())):
            styles.append(style("R%d_%d" % (i, n), chart=extra, graphic='svg:stroke-color="%s"' % colour))
            inner += '<chart:regression-curve chart:style-name="R%d_%d"/>' % (i, n)
        if "errors" in one:
            styles.append(style("E%d" % i, chart=one["errors"], graphic='svg:stroke-color="#000000"'))
            inner += '<chart:error-indicator chart:style-name="E%d" chart:dimension="y"/>' % i
        for n, point in enumerate(one.get("points", ())):
            if point:
                styles.append(style("P%d_%d" % (i, n), **point))
                inner += '<chart:data-point chart:style-name="P%d_%d"/>' % (i, n)
            else:
                inner += "<chart:data-point/>"
        marks.append('<chart:series chart:style-name="S%d" chart:values-cell-range-address="%s" '
                     'chart:label-cell-address="local-table.$%s$1"%s%s>%s</chart:series>'
                     % (i, column(at, count), COLUMNS[at], ' chart:class="%s"' % one["class"] if "class" in one
                        else "", ' chart:attached-axis="secondary-y"' if one.get("secondary") else
                        ' chart:attached-axis="primary-y"', inner))
    if secondary is not None:
        styles.append(style("ch13", chart='chart:display-label="true" chart:logarithmic="false" '
                            'chart:reverse-direction="false" chart:text-overlap="false" chart:visible="true" '
                            'chart:link-data-style-to-source="true" ' + secondary,
                            graphic='svg:stroke-color="#b3b3b3"', text='fo:font-size="10pt"', data="N0"))

    def grid_lines(classes):
        return "".join('<chart:grid chart:style-name="%s" chart:class="%s"/>' % ("ch8" if c == "major" else "ch9", c)
                       for c in classes)
    axes = ""
    if kind not in ("chart:circle", "chart:ring"):
        axes = ('<chart:axis chart:dimension="x" chart:name="primary-x" chart:style-name="ch6"%s>%s'
                '<chart:categories table:cell-range-address="%s"/>%s</chart:axis>'
                '<chart:axis chart:dimension="y" chart:name="primary-y" chart:style-name="ch7">%s%s</chart:axis>'
                % (' chartooo:axis-type="%s"' % x_type if x_type else "",
                   '<chart:title chart:style-name="ch12"><text:p>%s</text:p></chart:title>' % x_title if x_title
                   else "", column(0, count), grid_lines(x_grids),
                   '<chart:title chart:style-name="ch12"><text:p>%s</text:p></chart:title>' % y_title if y_title
                   else "", grid_lines(grids)))
        if secondary is not None:
            axes += '<chart:axis chart:dimension="y" chart:name="secondary-y" chart:style-name="ch13"/>'
    else:
        axes = ('<chart:axis chart:dimension="x" chart:name="primary-x"><chart:categories '
                'table:cell-range-address="%s"/></chart:axis><chart:axis chart:dimension="y" '
                'chart:name="primary-y"/>' % column(0, count))
    body = ('<chart:chart svg:width="%scm" svg:height="%scm" chart:class="%s" chart:style-name="ch1">%s%s%s'
            '<chart:plot-area chart:style-name="ch5" table:cell-range-address="local-table.$A$1:.$%s$%d" '
            'chart:data-source-has-labels="both">%s%s<chart:wall chart:style-name="ch10"/>'
            '<chart:floor chart:style-name="ch11"/></chart:plot-area>%s</chart:chart>'
            % (chart_size[0], chart_size[1], kind,
               '<chart:title chart:style-name="ch2"><text:p>%s</text:p></chart:title>' % heading if heading else "",
               '<chart:subtitle chart:style-name="ch3"><text:p>%s</text:p></chart:subtitle>' % subtitle if subtitle
               else "",
               '<chart:legend chart:legend-position="%s" style:legend-expansion="high" chart:style-name="ch4"/>'
               % legend if legend else "", COLUMNS[len(header) - 1], count + 1, axes, "".join(marks),
               local_table(header, rows)))
    return ('<draw:frame draw:layer="layout" %s><draw:object><office:document %s office:version="1.3" '
            'office:mimetype="application/vnd.oasis.opendocument.chart"><office:automatic-styles>%s'
            '</office:automatic-styles><office:body><office:chart>%s</office:chart></office:body></office:document>'
            '</draw:object></draw:frame>' % (box(4, 3.5, *chart_size), CHART_NS, "".join(styles), body))


QUARTERS = ["Q1", "Q2", "Q3", "Q4"]
SALES = [["Q1", 12, 7, 4], ["Q2", 15, 9, 6], ["Q3", 9, 11, 8], ["Q4", 18, 6, 10]]
SALES_HEADER = ["", "North", "South", "West"]
MONTHS = [["Jan", 3.2], ["Feb", 4.8], ["Mar", 4.1], ["Apr", 6.5], ["May", 7.9], ["Jun", 7.2]]


def slides(*charts):
    """A document of a titled page for each (heading, chart markup) of `charts`."""
    return fodp_support.document([page(n, title(heading, at=(1.4, 0.4, 25.2, 2.4)) + markup)
                                  for n, (heading, markup) in enumerate(charts, 1)], fodp_support.page_style())


def bars_document():
    """Columns clustered, stacked and percent-stacked, bars across, a 3-D look left out."""
    return slides(
        ("Clustered", chart("chart:bar", SALES_HEADER, SALES)),
        ("Stacked", chart("chart:bar", SALES_HEADER, SALES, plot='chart:stacked="true"')),
        ("Percent", chart("chart:bar", SALES_HEADER, SALES, plot='chart:percentage="true"',
                          y_data="N10", legend="bottom")),
        ("Across", chart("chart:bar", SALES_HEADER, SALES, plot='chart:vertical="true" chart:stacked="true"',
                         legend="top")))


def lines_document():
    """Lines with markers, stacked lines, areas and stacked areas."""
    marked = [{"chart": 'chart:symbol-type="automatic"'} for _ in SALES_HEADER[1:]]
    return slides(
        ("Marked", chart("chart:line", SALES_HEADER, SALES, series=marked)),
        ("Plain", chart("chart:line", SALES_HEADER, SALES, plot='chart:stacked="true"', legend="start")),
        ("Area", chart("chart:area", SALES_HEADER, SALES)),
        ("Percent area", chart("chart:area", SALES_HEADER, SALES, plot='chart:percentage="true"', y_data="N10")))


def pies_document():
    """A pie, a pie with one slice pulled out, an exploded pie, a doughnut of two rings, a pie of slices each
    of its own colour, the second pulled out."""
    header, rows = ["", "Share"], [["Rent", 40], ["Food", 25], ["Travel", 20], ["Other", 15]]
    coloured = [{"points": [dict(graphic='draw:fill-color="%s" svg:stroke-color="#ffffff"' % c,
                                 chart='chart:pie-offset="20"' if k == 1 else "") for k, c in enumerate(PALETTE[:4])]}]
    pulled = [{"points": [None, {"chart": 'chart:pie-offset="20"'}, None, None]}]
    labelled = [{"chart": 'chart:data-label-number="percentage" chart:data-label-text="true" '
                          'chart:label-position="outside"'}]
    return slides(
        ("Pie", chart("chart:circle", header, rows, legend="end")),
        ("Pulled", chart("chart:circle", header, rows, series=pulled, legend="bottom")),
        ("Exploded", chart("chart:circle", header, rows, series=[{"chart": 'chart:pie-offset="15"'}],
                           legend=None)),
        ("Labelled", chart("chart:circle", header, rows, series=labelled, legend="top")),
        ("Doughnut", chart("chart:ring", SALES_HEADER[:3], [row[:3] for row in SALES], legend="start")),
        ("Coloured", chart("chart:circle", header, rows, series=coloured, legend="end")))


def xy_document():
    """Points joined by lines, points alone with a trend line, bubbles."""
    header = ["", "Y", "Z", "Size"]
    rows = [[1, 2.5, 4, 3], [2, 3.1, 2, 5], [3.5, 4.2, 5, 2], [5, 6.8, 3, 6], [7, 7.1, 6, 4]]
    joined = [{"domains": [0], "column": 1, "chart": 'chart:symbol-type="automatic"'},
              {"domains": [0], "column": 2, "chart": 'chart:symbol-type="automatic"'}]
    trend = [{"domains": [0], "column": 1, "chart": 'chart:symbol-type="automatic"',
              "graphic": 'draw:stroke="none" svg:stroke-color="#004586" draw:fill-color="#004586"',
              "regressions": ['chart:regression-type="linear"']}]
    bubbles = [{"domains": [2, 0], "column": 3}]
    return slides(
        ("Joined", chart("chart:scatter", header[:3], [r[:3] for r in rows], series=joined, x_grids=("major",))),
        ("Trend", chart("chart:scatter", header[:2], [r[:2] for r in rows], series=trend)),
        ("Bubbles", chart("chart:bubble", header, rows, series=bubbles, legend="bottom")))


def others_document():
    """A net, a filled net, a stock chart of low, high and close, columns and a line, a secondary axis."""
    stock_header = ["", "Low", "High", "Close"]
    stock = [["Mon", 10, 15, 13], ["Tue", 12, 17, 16], ["Wed", 11, 14, 12], ["Thu", 13, 19, 18]]
    combined = [{}, {}, {"class": "chart:line", "chart": 'chart:symbol-type="automatic"'}]
    on_second = [{}, {"class": "chart:line", "secondary": True, "chart": 'chart:symbol-type="automatic"'}]
    wide = [[q, a, b * 100] for q, a, b, _ in SALES]
    return slides(
        ("Net", chart("chart:radar", SALES_HEADER, SALES, series=[{"chart": 'chart:symbol-type="automatic"'}] * 3)),
        ("Filled net", chart("chart:filled-radar", SALES_HEADER[:3], [r[:3] for r in SALES])),
        ("Stock", chart("chart:stock", stock_header, stock, series=[
            {"graphic": 'draw:stroke="none" svg:stroke-color="%s"' % c} for c in PALETTE[:3]],
            plot='chart:japanese="false" chart:stock-with-volume="false"', legend=None)),
        ("Column and line", chart("chart:bar", SALES_HEADER, SALES, series=combined)),
        ("Second axis", chart("chart:bar", SALES_HEADER[:3], wide, series=on_second, secondary="")))


def axes_document():
    """A date axis, number formats on the value axis, a logarithmic scale, minor grid lines, axis titles."""
    dates = [[("date", "2024-01-%02d" % d), v] for d, v in ((1, 4), (8, 7), (15, 5), (22, 9), (29, 8))]
    powers = [["A", 3], ["B", 40], ["C", 700], ["D", 9000]]
    return slides(
        ("Dates", chart("chart:line", ["", "Level"], dates, x_type="date", x_data="N30",
                        series=[{"chart": 'chart:symbol-type="automatic"'}])),
        ("Formats", chart("chart:bar", ["", "Weight"], MONTHS, y_data="N20", x_title="Month",
                          y_title="Weight", subtitle="In kilograms")),
        ("Decimals", chart("chart:line", ["", "Rate"], MONTHS, y_data="N2", grids=("major", "minor"),
                           x_grids=("major",), legend="top")),
        ("Log scale", chart("chart:bar", ["", "Count"], powers, y_axis='chart:logarithmic="true"',
                            grids=("major", "minor"), legend=None)))


def labels_document():
    """Data labels of values, of values and categories, of percentages; error bars."""
    values = [{"chart": 'chart:data-label-number="value" chart:label-position="outside"'}] * 3
    both = [{"chart": 'chart:data-label-number="value" chart:data-label-text="true" chart:symbol-type="automatic"'
                      ' chart:label-position="top"'}]
    percent = [{"chart": 'chart:data-label-number="percentage"'}] * 3
    errors = [{"errors": 'chart:error-category="constant" chart:error-lower-limit="1" chart:error-upper-limit="2" '
                         'chart:error-upper-indicator="true" chart:error-lower-indicator="true"'},
              {"errors": 'chart:error-category="percentage" chart:error-percentage="10" '
                         'chart:error-upper-indicator="true" chart:error-lower-indicator="true"'}]
    return slides(
        ("Values", chart("chart:bar", SALES_HEADER, SALES, series=values)),
        ("Names", chart("chart:line", ["", "Rate"], MONTHS, series=both, legend=None)),
        ("Percents", chart("chart:bar", SALES_HEADER, SALES, series=percent, plot='chart:stacked="true"')),
        ("Errors", chart("chart:bar", SALES_HEADER[:3], [r[:3] for r in SALES], series=errors)))


def legends_document():
    """A legend at each side and in a corner, a chart without a title and one titled at a wall's colour."""
    return slides(*[("Legend %s" % at, chart("chart:bar", SALES_HEADER, SALES, legend=at, heading=heading,
                                             wall=wall))
                    for at, heading, wall in (("start", "At the start", "none"), ("end", "At the end", "#eeeeee"),
                                              ("top", None, "none"), ("bottom", "At the bottom", "none"),
                                              ("top-end", "In a corner", "none"))])


# Values whose automatic value axes LibreOffice scales each its own way: on zero, a step past a value near a
# multiple of the step, close values apart from zero, both signs, below zero.
SCALED = ((3.2, 4.8, 7.9), (1.2, 2.4), (6.1, 12.4, 19.05), (50, 52, 54), (100, 110, 120), (30, 35, 38),
          (-3.2, 4.8, 7.9), (-4.8, 1, 2), (-48, -44, -40), (0.31, 0.95))


def scales_document():
    """Columns over each of SCALED, a line over the first."""
    def rows(values):
        return [[QUARTERS[i], v] for i, v in enumerate(values)]
    return slides(*[("Scale %d" % n, chart("chart:bar", ["", "Value"], rows(values), legend=None))
                    for n, values in enumerate(SCALED, 1)],
                  ("Scale of a line", chart("chart:line", ["", "Value"], rows(SCALED[0]), legend=None)))


STOCK_DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri"]
# each day's volume, open, low, high and close
STOCK_PRICES = {"Volume": [40, 65, 30, 80, 55], "Open": [12, 14, 15, 13, 16], "Low": [10, 12, 11, 11, 14],
                "High": [15, 17, 16, 15, 19], "Close": [13, 16, 12, 14, 18]}


def stock(names, japanese=False):
    """A stock chart of the STOCK_PRICES `names` (in LibreOffice's order: a volume's columns first, on the primary
    value axis, the prices then on the secondary; an open before the low, high and close), candlesticks where
    `japanese`."""
    rows = [[day] + [STOCK_PRICES[name][i] for name in names] for i, day in enumerate(STOCK_DAYS)]
    volume = names[0] == "Volume"
    prices = [{"graphic": 'draw:stroke="none" svg:stroke-color="%s"' % c, "secondary": volume}
              for c in PALETTE[volume:len(names)]]
    return chart("chart:stock", [""] + names, rows, series=[{"class": "chart:bar"}] * volume + prices,
                 plot='chart:japanese-candle-stick="true"' if japanese else "", secondary="" if volume else None)


def stocks_document():
    """Stock charts of high, low and close, with opens as candlesticks, with volumes, with both."""
    return slides(
        ("Prices", stock(["Low", "High", "Close"])),
        ("Candles", stock(["Open", "Low", "High", "Close"], japanese=True)),
        ("Volumes", stock(["Volume", "Low", "High", "Close"])),
        ("Candles and volumes", stock(["Volume", "Open", "Low", "High", "Close"], japanese=True)))


DOCUMENTS = {
    "lo-bars": bars_document,
    "lo-lines": lines_document,
    "lo-pies": pies_document,
    "lo-xy": xy_document,
    "lo-others": others_document,
    "lo-axes": axes_document,
    "lo-labels": labels_document,
    "lo-legends": legends_document,
    "lo-scales": scales_document,
    "lo-stocks": stocks_document,
}

# Pages velmora draws apart from LibreOffice's picture of the original: (deck, page) -> why.
DRAWN_APART = {}
# Pages whose re-save LibreOffice draws apart from the original: (deck, page) -> why.
RESAVE_APART = {}
# Decks whose re-save loses what the original held: deck -> why.
KEPT_WHY = {}
# What a deck's re-save leaves out on purpose: LibreOffice writes c:noMultiLvlLbl in a c:dateAx, which does not
# allow it.
EXCEPTED_IN = {"lo-axes": [("ppt/charts/*.xml", "c:noMultiLvlLbl")]}


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeChartsResavedTest(office_support.ResavedDecksTestCase):
    PREFIX = "velmora-charts-"
    DOCUMENTS = DOCUMENTS

    def test_velmora_labels_automatic_value_axes_as_libreoffice(self):
        from pptx_dml_support import loaded
        from velmora.dudeze import export
        path = os.path.join(self.folder, "lo-scales-velmora.pdf")
        deck = loaded(self.packages["lo-scales"][0])
        deck.save(path, export.SaveFormat.PDF)
        del deck
        for page, (mine, theirs) in enumerate(zip(office_support.page_words(path),
                                                  office_support.page_words(self.pdf("lo-scales"))), 1):
            with self.subTest(page=page):
                self.assertEqual(mine, theirs)

    def test_each_deck_has_a_slide_a_chart(self):
        self.assertEqual({name: len(pictures) for name, pictures in self.thumbnails.items()},
                         {name: len(re.findall(r"<draw:page ", make())) for name, make in DOCUMENTS.items()})


office_support.add_resave_cases(LibreOfficeChartsResavedTest,
                                {name: len(re.findall(r"<draw:page ", make())) for name, make in DOCUMENTS.items()},
                                KEPT_WHY, RESAVE_APART, DRAWN_APART, excepted_in=EXCEPTED_IN)


if __name__ == "__main__":
    unittest.main()
