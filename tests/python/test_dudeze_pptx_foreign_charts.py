"""Charts of a deck from another producer: series without a fill of their own
drawn in the deck's theme accents, a point's own fill, a transparent chart
area, the chart's text size and the value axis' gridlines; read, drawn and
saved again."""
import xml.etree.ElementTree as ET

import image_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import chart_deck, parts_of, solid, xfrm
from velmora import dudeze

C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
CHART_NS = ('xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" '
            'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
# The fixture theme's accents 1 and 2, the point's own fill, the slide's shape behind the chart.
ACCENT1, ACCENT2, OWN, BEHIND = (0x4F, 0x81, 0xBD), (0xC0, 0x50, 0x4D), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00)
FRAME = (100, 100, 400, 300)  # points; the thumbnail draws a pixel a point


def series(index, name, point_fill=""):
    cache = lambda kind, values: ''.join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % (i, v) for i, v in enumerate(values))
    return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx><c:strRef><c:f>Sheet1!$B$1</c:f><c:strCache>'
            '<c:ptCount val="1"/><c:pt idx="0"><c:v>%s</c:v></c:pt></c:strCache></c:strRef></c:tx>'
            '<c:invertIfNegative val="0"/>%s<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$3</c:f><c:strCache>'
            '<c:ptCount val="2"/>%s</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:f>Sheet1!$B$2:$B$3</c:f>'
            '<c:numCache><c:formatCode>General</c:formatCode><c:ptCount val="2"/>%s</c:numCache></c:numRef></c:val>'
            '</c:ser>' % (index, index, name, point_fill, cache("s", ["H", "H"]), cache("n", [4, 4])))


def chart_part(text_size=True, grid=""):
    point = ('<c:dPt><c:idx val="1"/><c:invertIfNegative val="0"/><c:bubble3D val="0"/><c:spPr>%s</c:spPr></c:dPt>'
             % solid("FF0000"))
    text = ('<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz="1800"/></a:pPr><a:endParaRPr lang="en-US"/>'
            '</a:p></c:txPr>' if text_size else "")
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:chartSpace %s><c:roundedCorners val="0"/>'
            '<c:chart><c:autoTitleDeleted val="1"/><c:plotArea><c:layout/><c:barChart><c:barDir val="col"/>'
            '<c:grouping val="clustered"/><c:varyColors val="0"/>%s%s<c:gapWidth val="150"/><c:axId val="1"/>'
            '<c:axId val="2"/></c:barChart><c:catAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/>'
            '</c:scaling><c:delete val="0"/><c:axPos val="b"/><c:crossAx val="2"/></c:catAx><c:valAx><c:axId val="2"/>'
            '<c:scaling><c:orientation val="minMax"/><c:max val="5"/><c:min val="0"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="l"/>%s<c:crossAx val="1"/></c:valAx></c:plotArea><c:plotVisOnly val="1"/></c:chart>'
            '<c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>%s</c:chartSpace>'
            % (CHART_NS, series(0, "S1", point), series(1, "S2"), grid, text))


def deck(text_size=True, grid=""):
    behind = ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="Behind"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
              '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>%s<a:ln><a:noFill/></a:ln></p:spPr></p:sp>'
              % (xfrm(*FRAME), solid("00FF00")))
    return chart_deck(chart_part(text_size, grid), FRAME, behind)


def runs(row, x0, x1):
    """The colours along a row, each run once (grey and anti-aliased edges left out)."""
    out = []
    for x in range(x0, x1):
        c = row[x]
        grey = c[0] == c[1] == c[2]
        if grey or (x + 1 < x1 and row[x + 1] != c) or (x > x0 and row[x - 1] != c):
            continue
        if not out or out[-1] != c:
            out.append(c)
    return out


def text_height(rows, x0, x1, below):
    """How many rows under `below` hold text (anything but the shape behind) between x0 and x1."""
    return sum(1 for y in range(below, len(rows)) if any(c != BEHIND for c in rows[y][x0:x1]))

# name -> (what the value axis holds after its c:axPos, major and minor gridlines shown, the major line's colour)
GRIDLINES = {
    "none": ("", False, False, None),
    "minor and a coloured major": ('<c:majorGridlines><c:spPr><a:ln w="9525"><a:solidFill><a:srgbClr val="FF00FF"/>'
                                   '</a:solidFill></a:ln></c:spPr></c:majorGridlines><c:minorGridlines/>',
                                   True, True, (0xFF, 0x00, 0xFF)),
}


def gap_column(rows):
    """The colours down the plot between the two categories' bars, above the axis line."""
    x, y, w, h = FRAME
    middle = rows[y + h // 2]
    first_own = next(i for i in range(x, x + w) if middle[i] == OWN)
    last_accent = max(i for i in range(x, first_own) if middle[i] == ACCENT2)
    gap = (last_accent + first_own) // 2
    bottom = max(j for j in range(y, y + h) if rows[j][first_own] == OWN)
    return [rows[j][gap] for j in range(y + 10, bottom - 3)]


class ForeignChartTest(velmora_support.LiveHandlesTestCase):
    def test_the_formats_are_read_and_saved_again(self):
        p = loaded(deck())
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                chart = q.dudeze[0].shapes[1]
                self.assertEqual(chart.fill_format.fill_type, dudeze.FillType.NO_FILL)
                self.assertEqual(chart.line_format.fill_format.fill_type, dudeze.FillType.NO_FILL)
                self.assertEqual(chart.text_format.portion_format.font_height, 18)
                points = chart.chart_data.series[0].data_points
                self.assertEqual(points[1].format.fill.solid_fill_color.color.to_argb() & 0xFFFFFF, 0xFF0000)
                self.assertEqual(points[0].format.fill.fill_type, dudeze.FillType.NOT_DEFINED)
                del chart, points
        space = ET.fromstring(parts_of(saved(p))["ppt/charts/chart1.xml"])
        self.assertIsNotNone(space.find(C + "spPr/" + A + "noFill"))
        self.assertIsNotNone(space.find(C + "spPr/" + A + "ln/" + A + "noFill"))
        self.assertEqual(space.find(C + "txPr/" + A + "p/" + A + "pPr/" + A + "defRPr").get("sz"), "1800")

    def test_the_bars_take_the_theme_accents_and_their_own_fills(self):
        for what, data in (("read", deck()), ("saved and read", saved(loaded(deck())))):
            with self.subTest(what):
                rows = image_support.rgb_rows(picture(loaded(data).dudeze[0]))
                x, y, w, h = FRAME
                middle = rows[y + h // 2 + 2]  # a row between the value axis' tick marks, which cross it
                # left to right past the value axis: category 1's two bars, category 2's; the chart area lets the
                # shape behind show
                self.assertEqual(runs(middle, x + 50, x + w - 6), [BEHIND, ACCENT1, ACCENT2, BEHIND, OWN, ACCENT2,
                                                                   BEHIND])
                self.assertEqual(rows[y + 3][x + 3], BEHIND)

    def test_the_labels_are_drawn_at_the_charts_text_size(self):
        heights = {}
        for sized in (True, False):
            rows = image_support.rgb_rows(picture(loaded(deck(sized)).dudeze[0]))
            x, y, w, h = FRAME
            middle = rows[y + h // 2]
            bars = [i for i in range(x, x + w) if middle[i] in (ACCENT1, ACCENT2)]
            bottom = max(j for j in range(y, y + h) if rows[j][bars[0]] == ACCENT1)
            # below the axis line under the bars
            heights[sized] = text_height(rows[:y + h], bars[0], bars[0] + (bars[-1] - bars[0]) // 2, bottom + 3)
        # 18 pt labels against the 10 pt ones of a chart without text properties
        self.assertGreater(heights[False], 3)
        self.assertGreaterEqual(heights[True], 1.5 * heights[False])

    def test_the_value_axis_gridlines_are_the_files(self):
        for name, (grid, major, minor, colour) in GRIDLINES.items():
            original = deck(grid=grid)
            for what, data in (("read", original), ("saved and read", saved(loaded(original)))):
                with self.subTest(name, what=what):
                    p = loaded(data)
                    axis = p.dudeze[0].shapes[1].axes.vertical_axis
                    self.assertEqual((axis.show_major_grid_lines, axis.show_minor_grid_lines), (major, minor))
                    if colour:
                        line = axis.major_grid_lines_format.line
                        self.assertEqual(line.fill_format.solid_fill_color.color.to_argb() & 0xFFFFFF, 0xFF00FF)
                    del axis
                    column = set(gap_column(image_support.rgb_rows(picture(p.dudeze[0]))))
                    # between the bars: the shape behind the chart, and the major lines where there are some
                    self.assertEqual(column - {BEHIND} == set(), colour is None, column)
                    if colour:  # anti-aliased: red and blue well over green
                        self.assertTrue(any(r > g + 100 and b > g + 100 for r, g, b in column), column)
                    space = ET.fromstring(parts_of(saved(p))["ppt/charts/chart1.xml"])
                    value_axis = space.find(C + "chart/" + C + "plotArea/" + C + "valAx")
                    self.assertEqual(value_axis.find(C + "majorGridlines") is not None, major)
                    self.assertEqual(value_axis.find(C + "minorGridlines") is not None, minor)
                    if colour:
                        self.assertEqual(value_axis.find(C + "majorGridlines/" + C + "spPr/" + A + "ln/" + A
                                                         + "solidFill/" + A + "srgbClr").get("val"), "FF00FF")
                    self.assertIsNone(space.find(C + "chart/" + C + "plotArea/" + C + "catAx/" + C + "majorGridlines"))
                    del p

    def test_a_new_chart_keeps_its_major_gridlines(self):
        p = dudeze.Presentation()
        p.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
        for what, q in (("new", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                part = next(v for k, v in parts_of(saved(q)).items() if k.startswith("ppt/charts/chart"))
                value_axis = ET.fromstring(part).find(C + "chart/" + C + "plotArea/" + C + "valAx")
                self.assertIsNotNone(value_axis.find(C + "majorGridlines"))
                self.assertIsNone(value_axis.find(C + "minorGridlines"))
            del q
        del p

if __name__ == "__main__":
    import unittest
    unittest.main()
