"""Charts in the form LibreOffice writes them: no workbook, each series'
name, categories and values given by a formula that names no cell ("label 0",
"categories", "0") with its cache; labels that say they show leader lines, a
pie's explosion of none, a line chart's hi-low lines. Read into the model
where it has a place for them, else kept; saved back as read until the user
changes what they belong to."""
import io
import unittest
import xml.etree.ElementTree as ET

import image_support
import office_support
import resave_support
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import CHART_PART, parts_of
from test_dudeze_pptx_foreign_chart_content import (C, C15, CHART_NS, LABEL_EXT, chart_of, deck, ext, ext_list,
                                                    num_ref, str_ref)
from velmora import dudeze, mirotal
from velmora.dudeze import charts

CATEGORIES = ["2016", "2017", "2018", "2019"]
COLOURS = ["004586", "ff420e", "ffd320"]
LABELS = ('<c:dLbls><c:showLegendKey val="0"/><c:showVal val="0"/><c:showCatName val="0"/><c:showSerName val="0"/>'
          '<c:showPercent val="0"/><c:separator> </c:separator><c:showLeaderLines val="1"/>%s</c:dLbls>'
          % ext_list(ext(LABEL_EXT, "c15", C15, '<c15:showLeaderLines val="1"/>')))
NO_LINE = '<c:spPr><a:ln w="0"><a:noFill/></a:ln></c:spPr>'
AXES = ('<c:catAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
        '<c:axPos val="b"/><c:numFmt formatCode="General" sourceLinked="1"/><c:majorTickMark val="out"/>'
        '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="2"/><c:crosses val="autoZero"/>'
        '<c:auto val="1"/><c:lblAlgn val="ctr"/><c:lblOffset val="100"/><c:noMultiLvlLbl val="0"/></c:catAx>'
        '<c:valAx><c:axId val="2"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
        '<c:axPos val="l"/><c:numFmt formatCode="General" sourceLinked="1"/><c:majorTickMark val="out"/>'
        '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="1"/><c:crosses val="autoZero"/>'
        '<c:crossBetween val="%s"/></c:valAx>')


def series(index, name, values, before="", after=""):
    """A c:ser as LibreOffice writes one: `before` stands between its format and its labels (a marker, an
    explosion), `after` after its values (c:smooth)."""
    colour = COLOURS[index]
    return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx>%s</c:tx><c:spPr><a:solidFill><a:srgbClr val="%s"/>'
            '</a:solidFill><a:ln w="28800"><a:solidFill><a:srgbClr val="%s"/></a:solidFill><a:round/></a:ln>'
            '</c:spPr>%s%s<c:cat>%s</c:cat><c:val>%s</c:val>%s</c:ser>'
            % (index, index, str_ref("label %d" % index, [name]), colour, colour, before, LABELS,
               str_ref("categories", CATEGORIES), num_ref(str(index), values), after))


def chart(element, body, axes=True, crossing="between"):
    """A chart part of one chart element `element` holding `body` (its settings, series and what follows), its
    value axis crossing the categories `crossing` ("between" them, or through them: "midCat")."""
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:chartSpace %s><c:lang val="en-US"/>'
            '<c:roundedCorners val="0"/><c:chart><c:autoTitleDeleted val="1"/><c:plotArea><c:%s>%s%s</c:%s>%s'
            '</c:plotArea><c:plotVisOnly val="1"/><c:dispBlanksAs val="gap"/></c:chart></c:chartSpace>'
            % (CHART_NS, element, body, '<c:axId val="1"/><c:axId val="2"/>' if axes else "", element,
               AXES % crossing if axes else ""))


MARKER = '<c:marker><c:symbol val="diamond"/><c:size val="8"/></c:marker>'
SMOOTH = '<c:smooth val="0"/>'


def line_chart(between='<c:hiLowLines>%s</c:hiLowLines>' % NO_LINE, crossing="midCat"):
    """Two series of lines and markers, the element's hi-low lines without a line, its value axis crossing
    through the categories (LibreOffice's form)."""
    return chart("lineChart", '<c:grouping val="standard"/><c:varyColors val="0"/>%s%s%s<c:marker val="1"/>'
                 % (series(0, "Free Users", [27, 13, 10, 50], MARKER, SMOOTH),
                    series(1, "Paid Users", [25, 15, 40, 20], MARKER, SMOOTH), between), crossing=crossing)


def bar_chart():
    return chart("barChart", '<c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>%s'
                 '<c:gapWidth val="100"/><c:overlap val="0"/>'
                 % series(0, "Sales", [25, 15, 40, 20], '<c:invertIfNegative val="0"/>'))


def pie_chart():
    return chart("pieChart", '<c:varyColors val="1"/>%s<c:firstSliceAng val="0"/>'
                 % series(0, "Share", [4, 3, 2, 1], '<c:explosion val="0"/>'), axes=False)


def area_chart():
    """An area chart with drop lines, which the model does not read."""
    return chart("areaChart", '<c:grouping val="standard"/><c:varyColors val="0"/>%s'
                 '<c:dropLines><c:spPr><a:ln w="9360"><a:solidFill><a:srgbClr val="b3b3b3"/></a:solidFill></a:ln>'
                 '</c:spPr></c:dropLines>' % series(0, "Area", [1, 3, 2, 4]))


def plain_lines():
    """Stacked lines without markers: each series' symbol none, the element's c:marker 0."""
    none = '<c:marker><c:symbol val="none"/></c:marker>'
    return chart("lineChart", '<c:grouping val="stacked"/><c:varyColors val="0"/>%s%s<c:marker val="0"/>'
                 % (series(0, "Free Users", [27, 13, 10, 50], none, SMOOTH),
                    series(1, "Paid Users", [25, 15, 40, 20], none, SMOOTH)))


# A second pair of axes as LibreOffice writes them: the categories' hidden at the top, the values' at the right.
SECOND_AXES = ('<c:catAx><c:axId val="3"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="1"/>'
               '<c:axPos val="t"/><c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>'
               '<c:crossAx val="4"/><c:auto val="1"/><c:lblAlgn val="ctr"/><c:lblOffset val="100"/>'
               '<c:noMultiLvlLbl val="0"/></c:catAx><c:valAx><c:axId val="4"/><c:scaling><c:orientation val="minMax"/>'
                '</c:scaling><c:delete val="0"/><c:axPos val="r"/><c:numFmt formatCode="General" sourceLinked="1"/>'
               '<c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>'
               '<c:crossAx val="3"/><c:crosses val="max"/><c:crossBetween val="between"/></c:valAx>')


def stock_chart(opens=False, volumes=False):
    """Low, high and close (the opens first where asked, with their up-down bars), numbered from 2 as LibreOffice
    numbers a stock chart's series; with `volumes`, their columns first, the prices on a second pair of axes."""
    prices = ([("Open", [12, 14, 13, 15])] if opens else []) + [
        ("Low", [10, 12, 11, 13]), ("High", [15, 17, 14, 19]), ("Close", [13, 16, 12, 18])]
    body = "".join(series(i % 3, name, values).replace(
        '<c:idx val="%d"/><c:order val="%d"/>' % (i % 3, i % 3), '<c:idx val="%d"/><c:order val="%d"/>' % (i + 2, i + 2))
        for i, (name, values) in enumerate(prices))
    stock = chart("stockChart", body + '<c:hiLowLines>%s</c:hiLowLines>' % NO_LINE + (UP_DOWN if opens else ""))
    if not volumes:
        return stock
    # the stock group on axes 3 and 4, after the volumes' columns on 1 and 2
    group = stock[stock.index("<c:stockChart>"):stock.index("</c:stockChart>")].replace(
        '<c:axId val="1"/><c:axId val="2"/>', '<c:axId val="3"/><c:axId val="4"/>') + "</c:stockChart>"
    return bar_chart().replace(">Sales<", ">Volume<").replace("</c:barChart>", "</c:barChart>" + group, 1).replace(
        "</c:valAx>", "</c:valAx>" + SECOND_AXES, 1)


def stock_without_lines():
    """A stock chart that gives no hi-low lines: none are drawn, nor the closes' ticks."""
    return stock_chart().replace('<c:hiLowLines>%s</c:hiLowLines>' % NO_LINE, "")


def column_extras():
    """Columns with a trend line and error bars, each with its line, the bars naming their direction."""
    extras = ('<c:trendline><c:spPr><a:ln w="0"><a:solidFill><a:srgbClr val="004586"/></a:solidFill></a:ln>'
              '</c:spPr><c:trendlineType val="linear"/><c:forward val="0"/><c:backward val="0"/><c:dispRSqr val="0"/>'
              '<c:dispEq val="0"/></c:trendline><c:errBars><c:errDir val="y"/><c:errBarType val="both"/>'
              '<c:errValType val="fixedVal"/><c:noEndCap val="0"/><c:val val="1"/><c:spPr><a:ln w="28800">'
              '<a:solidFill><a:srgbClr val="000000"/></a:solidFill><a:round/></a:ln></c:spPr></c:errBars><c:cat>')
    return bar_chart().replace("<c:cat>", extras, 1)


def second_axis():
    """Columns and, on a second pair of axes, a line: LibreOffice puts the hidden second category axis at the
    top."""
    line = ('<c:lineChart><c:grouping val="standard"/><c:varyColors val="0"/>%s<c:marker val="1"/><c:axId val="3"/>'
            '<c:axId val="4"/></c:lineChart>' % series(1, "Paid Users", [25, 15, 40, 20], MARKER, SMOOTH))
    return bar_chart().replace("</c:barChart>", "</c:barChart>" + line, 1).replace(
        "</c:valAx>", "</c:valAx>" + SECOND_AXES, 1)


def axis_title(text, rotation=None):
    """A c:title of an axis as LibreOffice writes one: its text 10 pt, not bold, grey, turned by `rotation`
    (60000ths of a degree) where given."""
    return ('<c:title><c:tx><c:rich><a:bodyPr%s/><a:lstStyle/><a:p><a:pPr><a:defRPr sz="1000" b="0">'
            '<a:solidFill><a:srgbClr val="595959"/></a:solidFill></a:defRPr></a:pPr><a:r><a:rPr lang="en-US" sz="1000"'
            ' b="0"><a:solidFill><a:srgbClr val="595959"/></a:solidFill></a:rPr><a:t>%s</a:t></a:r></a:p></c:rich>'
            '</c:tx><c:overlay val="0"/></c:title>' % (' rot="%d"' % rotation if rotation is not None else "", text))


def titled_axes():
    """The column chart with a title on each axis, the value axis' turned up."""
    return bar_chart().replace('<c:axPos val="b"/>', '<c:axPos val="b"/>' + axis_title("Quarter"), 1).replace(
        '<c:axPos val="l"/>', '<c:axPos val="l"/>' + axis_title("Revenue", -5400000), 1)


UP_DOWN = ('<c:upDownBars><c:gapWidth val="150"/><c:upBars><c:spPr><a:solidFill><a:srgbClr val="ffffff"/>'
           '</a:solidFill><a:ln w="0"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></c:spPr>'
           '</c:upBars><c:downBars><c:spPr><a:solidFill><a:srgbClr val="000000"/></a:solidFill></c:spPr>'
           '</c:downBars></c:upDownBars>')

# name -> the chart part
CHARTS = {
    "line with hi-low lines": line_chart,
    "line with hi-low lines and up-down bars": lambda: line_chart('<c:hiLowLines>%s</c:hiLowLines>%s'
                                                                  % (NO_LINE, UP_DOWN)),
    "line with bare hi-low lines": lambda: line_chart("<c:hiLowLines/>"),
    "column": bar_chart,
    "pie": pie_chart,
    "area with drop lines": area_chart,
    "stacked lines without markers": plain_lines,
    "stock of series numbered from 2": stock_chart,
    "stock without hi-low lines": lambda: stock_without_lines(),
    "column with a trend line and error bars": column_extras,
    "column and a line on a second pair of axes": second_axis,
    "column with axis titles": titled_axes,
}


def first_series_pixels(part):
    """The (x, y) of the pixels of the slide's picture near the first series' colour."""
    stream = io.BytesIO()
    loaded(deck(part)).dudeze[0].get_thumbnail(1, 1).save(stream, mirotal.imaging.ImageFormat.png)
    _, _, rows = image_support.read_png(stream.getvalue())
    return [(x, y) for y, row in enumerate(rows) for x, pixel in enumerate(row)
            if all(abs(a - b) < 40 for a, b in zip(pixel[:3], (0x00, 0x45, 0x86)))]


def chart_xml(p):
    return parts_of(saved(p))[CHART_PART].decode()


class LibreOfficeChartsKeptTest(velmora_support.LiveHandlesTestCase):
    def test_a_resave_keeps_every_element_and_attribute(self):
        for name, make in CHARTS.items():
            with self.subTest(name):
                original = deck(make())
                resave_support.assert_kept(self, original, saved(loaded(original)))

    def test_the_model_reads_leader_lines_hi_low_lines_up_down_bars_and_a_pies_explosion(self):
        p = loaded(deck(CHARTS["line with hi-low lines and up-down bars"]()))
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                data = chart_of(q).chart_data
                self.assertTrue(data.series[0].labels.default_data_label_format.show_leader_lines)
                group = data.series_groups[0]
                line = group.hi_low_lines_format.line
                self.assertEqual((line.width, line.fill_format.fill_type), (0, dudeze.FillType.NO_FILL))
                bars = group.up_down_bars
                self.assertTrue(bars.has_up_down_bars)
                self.assertEqual(bars.up_bars_format.fill.solid_fill_color.color.to_argb() & 0xFFFFFF, 0xFFFFFF)
                self.assertEqual(bars.down_bars_format.fill.fill_type, dudeze.FillType.SOLID)
                self.assertEqual(bars.up_bars_format.line.fill_format.fill_type, dudeze.FillType.SOLID)
                del data, group, line, bars

    def test_a_stock_chart_read_without_hi_low_lines_is_written_without_until_they_are_shown(self):
        p = loaded(deck(stock_without_lines()))
        self.assertNotIn("hiLowLines", chart_xml(p))
        lines = chart_of(p).chart_data.series_groups[0].hi_low_lines_format.line
        self.assertEqual(lines.fill_format.fill_type, dudeze.FillType.NO_FILL)
        lines.fill_format.fill_type = dudeze.FillType.SOLID
        del lines
        self.assertIn("<c:hiLowLines><c:spPr><a:ln><a:solidFill>", chart_xml(p))
        new = dudeze.Presentation()
        new.dudeze[0].shapes.add_chart(charts.ChartType.HIGH_LOW_CLOSE, 10, 10, 400, 300)
        self.assertIn("hiLowLines", chart_xml(new))

    def test_hi_low_lines_are_written_as_the_model_gives_them_once_changed(self):
        def shown(p):
            shapes = p.dudeze[0].shapes
            lines = shapes[len(shapes) - 1].chart_data.series_groups[0].hi_low_lines_format.line
            lines.fill_format.fill_type = dudeze.FillType.SOLID
            lines.width = 2
            del lines, shapes

        read = loaded(deck(line_chart()))
        new = dudeze.Presentation()
        new.dudeze[0].shapes.add_chart(charts.ChartType.LINE, 10, 10, 400, 300)
        self.assertNotIn("hiLowLines", chart_xml(new))
        for what, p in (("read", read), ("new", new)):
            with self.subTest(what):
                shown(p)
                lines = ET.fromstring(parts_of(saved(p))[CHART_PART]).find(".//%slineChart/%shiLowLines" % (C, C))
                line = lines.find("%sspPr/{http://schemas.openxmlformats.org/drawingml/2006/main}ln" % C)
                self.assertEqual(line.get("w"), "25400")
                self.assertEqual([child.tag.rsplit("}", 1)[1] for child in line], ["solidFill"])
                del lines, line

    def test_a_value_axis_crossing_through_the_categories_puts_the_points_on_the_ticks(self):
        for crossing, between in (("midCat", False), ("between", True)):
            with self.subTest(crossing):
                p = loaded(deck(line_chart(crossing=crossing)))
                axis = chart_of(p).axes.horizontal_axis
                self.assertIs(axis.axis_between_categories, between)
                axis.axis_between_categories = not between
                del axis
                self.assertIn('<c:crossBetween val="%s"/>' % ("between" if not between else "midCat"), chart_xml(p))

        def reach(crossing):
            """How far left and right the first series' line reaches in the chart's picture."""
            xs = [x for x, _ in first_series_pixels(line_chart(crossing=crossing))]
            return min(xs), max(xs)

        # four categories over about 330 points: on the ticks, the ends stand half a category (40 points) out
        (on_left, on_right), (mid_left, mid_right) = reach("midCat"), reach("between")
        self.assertLess(on_left, mid_left - 25)
        self.assertGreater(on_right, mid_right + 25)

    def test_a_legend_key_of_a_line_with_markers_shows_its_marker(self):
        legend = '</c:plotArea><c:legend><c:legendPos val="b"/><c:overlay val="0"/></c:legend>'
        marked = line_chart().replace("</c:plotArea>", legend)
        plain = marked.replace('<c:symbol val="diamond"/>', '<c:symbol val="none"/>')
        # the legend under the categories' labels, below 370 points down the slide; its line is thinner than
        # the diamond, which spans a few rows
        rows = {name: {y for _, y in first_series_pixels(part) if y > 370}
                for name, part in (("marked", marked), ("plain", plain))}
        self.assertGreaterEqual(len(rows["marked"]), 4)
        self.assertLess(len(rows["plain"]), 3)

    def test_names_values_and_categories_keep_their_formulas_until_changed(self):
        def name_changed(chart):
            chart.chart_data.series[0].name.as_literal_string = "Everyone"

        def value_changed(chart):
            chart.chart_data.series[0].data_points[1].value.as_literal_double = 14

        def category_changed(chart):
            chart.chart_data.categories[0].as_literal = "2015"

        # (the change, what the re-save no longer holds, what it now holds)
        cases = ((name_changed, ["<c:f>label 0</c:f>"], ["<c:v>Everyone</c:v>", "<c:f>label 1</c:f>",
                                                          "<c:f>0</c:f>", "<c:f>categories</c:f>"]),
                 (value_changed, ["<c:f>0</c:f>"], ["<c:numLit>", "<c:v>14</c:v>", "<c:f>1</c:f>",
                                                    "<c:f>label 0</c:f>", "<c:f>categories</c:f>"]),
                 (category_changed, ["<c:f>categories</c:f>"], ["<c:strLit>", "<c:v>2015</c:v>", "<c:f>0</c:f>"]))
        for change, lost, held in cases:
            with self.subTest(change.__name__):
                p = loaded(deck(line_chart()))
                shape = chart_of(p)
                change(shape)
                del shape
                after = chart_xml(p)
                for marker in lost:
                    self.assertNotIn(marker, after)
                for marker in held:
                    self.assertIn(marker, after)

    def test_the_workbook_holds_no_cell_of_the_formulas(self):
        p = loaded(deck(line_chart()))
        workbook = chart_of(p).chart_data.chart_data_workbook
        self.assertEqual([workbook.get_cell(0, name).value for name in ("A1", "A2", "B1", "B2")], [None] * 4)
        del workbook
        self.assertIn("<c:f>label 0</c:f>", chart_xml(p))


def legend_below(part):
    return part.replace("</c:plotArea>", '</c:plotArea><c:legend><c:legendPos val="b"/><c:overlay val="0"/></c:legend>')


# name -> a chart part with its legend under the plot, whose keys are compared
KEYED = {
    "lines and markers": lambda: legend_below(line_chart()),
    "lines": lambda: legend_below(line_chart().replace('<c:symbol val="diamond"/>', '<c:symbol val="none"/>')),
    "columns and a line with markers": lambda: legend_below(second_axis()),
}


def legend_key(picture, colour, below=378, margin=2):
    """The part of a picture (width, height, RGB bytes) around the pixels near `colour` (hex) from row `below`
    down: a series' legend key under the plot."""
    width, height, data = picture
    wanted = bytes.fromhex(colour)
    found = [(x, y) for y in range(below, height) for x in range(width)
             if all(abs(a - b) < 48 for a, b in zip(data[(y * width + x) * 3:(y * width + x) * 3 + 3], wanted))]
    if not found:
        return 0, 0, b""
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return office_support.cropped(picture, (min(xs) - margin, min(ys) - margin, max(xs) + margin + 1,
                                            max(ys) + margin + 1))



def crossed(values, crosses='<c:crosses val="autoZero"/>', position="nextTo", across=False):
    """Columns (bars across) of `values` whose category axis crosses the value axis as `crosses` says, its
    labels at `position`."""
    part = bar_chart().replace(num_ref("0", [25, 15, 40, 20]), num_ref("0", values))
    part = part.replace('<c:crosses val="autoZero"/>', crosses, 1).replace(
        '<c:tickLblPos val="nextTo"/>', '<c:tickLblPos val="%s"/>' % position, 1)
    return part.replace('<c:barDir val="col"/>', '<c:barDir val="bar"/>') if across else part


BOTH_SIGNS = [-12, 15, 40, 20]
# name -> a chart part whose category axis crosses its values somewhere
CROSSINGS = {
    "both signs": lambda: crossed(BOTH_SIGNS),
    "at a value": lambda: crossed([25, 15, 40, 20], '<c:crossesAt val="20"/>'),
    "past the maximum": lambda: crossed(BOTH_SIGNS, '<c:crossesAt val="1000"/>'),
    "at the maximum": lambda: crossed(BOTH_SIGNS, '<c:crosses val="max"/>'),
    "labels low": lambda: crossed(BOTH_SIGNS, position="low"),
    "labels high": lambda: crossed(BOTH_SIGNS, position="high"),
    "no labels": lambda: crossed(BOTH_SIGNS, position="none"),
    "below zero": lambda: crossed([-25, -15, -40, -20]),
    "bars across": lambda: crossed(BOTH_SIGNS, across=True),
    "bars across at the maximum": lambda: crossed(BOTH_SIGNS, '<c:crosses val="max"/>', across=True),
}


def doughnut():
    """A doughnut of three series, each series' points filled in a colour of its own (LibreOffice writes each
    point's fill)."""
    def ring(index, values):
        fills = "".join('<c:dPt><c:idx val="%d"/><c:spPr><a:solidFill><a:srgbClr val="%s"/></a:solidFill></c:spPr>'
                        '</c:dPt>' % (i, COLOURS[index]) for i in range(len(values)))
        return series(index, "Ring %d" % index, values, '<c:explosion val="0"/>' + fills)
    return chart("doughnutChart", '<c:varyColors val="1"/>%s<c:firstSliceAng val="0"/><c:holeSize val="50"/>'
                 % "".join(ring(i, values) for i, values in enumerate(([4, 3, 2, 1], [1, 2, 3, 4], [2, 2, 3, 3]))),
                 axes=False)


def bubbles():
    """Bubbles whose highest value lies on a step of the value axis, with a legend under the plot."""
    values = [[1, 2, 3.5, 5, 7], [4, 2, 5, 3, 6], [3, 5, 2, 6, 4]]
    body = ('<c:varyColors val="0"/><c:ser><c:idx val="0"/><c:order val="0"/><c:tx>%s</c:tx><c:spPr><a:solidFill>'
            '<a:srgbClr val="004586"/></a:solidFill></c:spPr><c:invertIfNegative val="0"/><c:xVal>%s</c:xVal>'
            '<c:yVal>%s</c:yVal><c:bubbleSize>%s</c:bubbleSize><c:bubble3D val="0"/></c:ser>'
            % (str_ref("label 2", ["Size"]), num_ref("categories", values[0]), num_ref("1", values[1]),
               num_ref("2", values[2])))
    axis = ('<c:valAx><c:axId val="%d"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="%s"/>%s<c:numFmt formatCode="General" sourceLinked="1"/><c:majorTickMark val="out"/>'
            '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="%d"/>'
            '<c:crosses val="autoZero"/><c:crossBetween val="midCat"/></c:valAx>')
    return legend_below(chart("bubbleChart", body, axes=False).replace("</c:bubbleChart>", (
        '<c:axId val="1"/><c:axId val="2"/></c:bubbleChart>' + axis % (1, "b", "", 2) +
        axis % (2, "l", "<c:majorGridlines/>", 1))))

# name -> a stock chart part with its legend under the plot, whose entries are compared
STOCKS = {"stock": lambda: legend_below(stock_chart()),
          "stock with opens": lambda: legend_below(stock_chart(opens=True)),
          "stock with volumes": lambda: legend_below(stock_chart(volumes=True)),
          "stock with opens and volumes": lambda: legend_below(stock_chart(opens=True, volumes=True))}


# name -> a stock chart part whose hi-low lines are hidden
HIDDEN_LINES = {"stock without hi-low lines": stock_without_lines, "stock with hi-low lines of no fill": stock_chart}


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeDrawsTheChartsTest(office_support.ConvertedDecksTestCase):
    """Charts drawn as LibreOffice draws the same deck: the same words, the pictures alike."""
    DECKS = dict({"axis titles": lambda: deck(titled_axes()), "doughnut": lambda: deck(doughnut()),
                  "bubbles": lambda: deck(bubbles())},
                 **{name: (lambda make=make: deck(make())) for name, make in dict(KEYED, **CROSSINGS, **STOCKS,
                                                                                  **HIDDEN_LINES).items()})
    VELMORA_PDF = True

    def test_both_axis_titles_are_drawn_and_their_words_kept(self):
        office, ours = self.pdfs("axis titles")
        words = office_support.page_words(office)[0]
        self.assertIn("Quarter", words)
        self.assertIn("Revenue", words)
        self.assertEqual(office_support.page_words(ours)[0], words)
        self.drawn_alike("axis titles", titled_axes)

    def test_a_legend_key_is_drawn_as_libreoffice_draws_it(self):
        # four pixels a point (finer than a drawer's snapping of lines to whole pixels); each series' key found by
        # its colour in the legend's row under the categories' labels and compared where it stands in each picture
        scale = 4
        for name, make in KEYED.items():
            office, _ = self.pdfs(name)
            pictures = (office_support.pdf_pages(office, 72 * scale)[0],
                        office_support.thumbnail_pixels(loaded(deck(make())).dudeze[0], scale))
            for colour in COLOURS[:2]:
                with self.subTest(name, colour=colour):
                    theirs, ours = (legend_key(picture, colour, 378 * scale) for picture in pictures)
                    self.assertLess(office_support.share_off(*office_support.cropped_alike(theirs, ours)), 0.05)

    def test_a_stock_charts_legend_lists_the_volumes_and_closes_alone(self):
        # the opens, lows and highs in no entry of their own
        for name in STOCKS:
            with self.subTest(name):
                legends = [[w for w, *_ in office_support.page_boxes(pdf)[0] if w in ("Volume", "Open", "Low", "High",
                                                                                       "Close")]
                           for pdf in self.pdfs(name)]
                self.assertEqual(legends[0], ["Volume", "Close"] if "volumes" in name else ["Close"])
                self.assertEqual(legends[1], legends[0])

    def test_hidden_hi_low_lines_and_their_closes_are_not_drawn(self):
        # LibreOffice draws neither a stock chart's hi-low lines nor its closes' ticks where the lines are absent
        # or of no fill: inside the plot (right of the value labels, above the axis) no pixel of the closes'
        # colour, nor a dark one, in either picture
        for name in HIDDEN_LINES:
            with self.subTest(name):
                pictures = (office_support.pdf_pages(self.pdfs(name)[0], 72)[0],
                            office_support.thumbnail_pixels(loaded(deck(HIDDEN_LINES[name]())).dudeze[0], 1))
                for picture in pictures:
                    _, _, plot = office_support.cropped(picture, (150, 105, 495, 365))
                    self.assertFalse(legend_key(picture, COLOURS[2], below=0)[2])
                    self.assertFalse([v for v in plot if v < 128])
                self.drawn_alike(name, HIDDEN_LINES[name])

    def drawn_alike(self, name, make):
        """Checks that velmora's picture of the deck of chart part `make()` is LibreOffice's of deck `name`."""
        picture = office_support.thumbnail_pixels(loaded(deck(make())).dudeze[0])
        office, _ = self.pdfs(name)
        share = office_support.share_off(*office_support.cropped_alike(
            office_support.pdf_pages(office, office_support.DPI)[0], picture))
        self.assertLess(share, office_support.THUMBNAIL_SHARE)

    def test_a_category_axis_stands_where_it_crosses_the_values_its_labels_where_its_position_says(self):
        # each category's label in velmora's PDF within a few points of LibreOffice's, none where none is shown
        for name, make in CROSSINGS.items():
            with self.subTest(name):
                office, ours = self.pdfs(name)
                places = [{word: (x0, y0) for word, x0, y0, _, _ in office_support.page_boxes(pdf)[0]
                           if word in CATEGORIES} for pdf in (office, ours)]
                self.assertEqual(sorted(places[1]), sorted(places[0]))
                self.assertEqual(bool(places[0]), name != "no labels")
                for word, (x, y) in places[0].items():
                    self.assertAlmostEqual(places[1][word][0], x, delta=4, msg=word)
                    self.assertAlmostEqual(places[1][word][1], y, delta=4, msg=word)
                self.drawn_alike(name, make)

    def test_each_series_of_a_doughnut_is_a_ring_and_bubbles_leave_room_past_their_values(self):
        for name, make in (("doughnut", doughnut), ("bubbles", bubbles)):
            with self.subTest(name):
                self.drawn_alike(name, make)


if __name__ == "__main__":
    unittest.main()
