"""Chart parts filled as PowerPoint fills them: gradient-filled pie and
doughnut slices, areas, bubbles and radar fills of a gradient, a hatch or a
picture, 3-D columns and slices, legends, labels, the chart area and the
walls; each chart drawn as LibreOffice draws the same package."""
import collections
import unittest

import image_support
import office_support
import velmora_support
from pptx_dml_support import loaded
from pptx_foreign_support import rels
from test_dudeze_export_svg import svg_of
from test_dudeze_pptx_foreign_chart_content import CHART_NS, deck, num_ref, str_ref

CATEGORIES = ["North", "South", "East", "West"]
# a picture of four coloured quarters, large enough that its quarters keep their edges wherever it is drawn
QUARTERS = [(200, 30, 30, 255), (30, 60, 200, 255), (40, 160, 60, 255), (240, 200, 20, 255)]
PICTURE = image_support.png_bytes(64, 64, [[QUARTERS[(y >= 32) * 2 + (x >= 32)] for x in range(64)] for y in range(64)])
GRADIENT = ('<a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:srgbClr val="FFD320"/></a:gs><a:gs pos="100000">'
            '<a:srgbClr val="C9211E"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill>')
SIDEWAYS = ('<a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:srgbClr val="2A6099"/></a:gs><a:gs pos="100000">'
            '<a:srgbClr val="FFFFFF"/></a:gs></a:gsLst><a:lin ang="0" scaled="0"/></a:gradFill>')
PATTERN = ('<a:pattFill prst="horzBrick"><a:fgClr><a:srgbClr val="000000"/></a:fgClr><a:bgClr><a:srgbClr val="FF8000"/>'
           '</a:bgClr></a:pattFill>')
PICTURED = '<a:blipFill><a:blip r:embed="rId1"/><a:stretch><a:fillRect/></a:stretch></a:blipFill>'
SOLID = '<a:solidFill><a:srgbClr val="579D1C"/></a:solidFill>'


def format_of(fill, line=""):
    return "<c:spPr>%s%s</c:spPr>" % (fill, line or '<a:ln><a:noFill/></a:ln>')


def points_filled(fills):
    return "".join('<c:dPt><c:idx val="%d"/><c:bubble3D val="0"/>%s</c:dPt>' % (i, format_of(f))
                   for i, f in enumerate(fills))


def series(index, values, own="", points="", before_values="", marker=""):
    """A c:ser of `values` over the categories, its format `own` and its points' `points`."""
    column = "BCDEF"[index]
    return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx>%s</c:tx>%s%s%s%s<c:cat>%s</c:cat><c:val>%s</c:val>'
            '</c:ser>' % (index, index, str_ref("Sheet1!$%s$1" % column, ["Series %d" % (index + 1)]), own, marker,
                          points, before_values, str_ref("Sheet1!$A$2:$A$5", CATEGORIES),
                          num_ref("Sheet1!$%s$2:$%s$5" % (column, column), values)))


AXES = ('<c:catAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
        '<c:axPos val="b"/><c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>'
        '<c:crossAx val="2"/><c:crosses val="autoZero"/><c:auto val="1"/><c:lblAlgn val="ctr"/><c:lblOffset val="100"/>'
        '</c:catAx><c:valAx><c:axId val="2"/><c:scaling><c:orientation val="minMax"/><c:max val="50"/>'
        '<c:min val="0"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:numFmt formatCode="General" '
        'sourceLinked="1"/><c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>'
        '<c:crossAx val="1"/><c:crosses val="autoZero"/><c:crossBetween val="%s"/></c:valAx>')
IDS = '<c:axId val="1"/><c:axId val="2"/>'


def space(plot, chart_fill="", plot_fill="", legend=True, view=""):
    """A chart part of plot area content `plot`, the chart area filled `chart_fill`, the plot area `plot_fill`."""
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:chartSpace %s><c:roundedCorners val="0"/>'
            '<c:chart><c:autoTitleDeleted val="1"/>%s<c:plotArea><c:layout/>%s%s</c:plotArea>%s'
            '<c:plotVisOnly val="1"/><c:dispBlanksAs val="gap"/></c:chart>%s</c:chartSpace>'
            % (CHART_NS, view, plot, plot_fill and format_of(plot_fill),
               '<c:legend><c:legendPos val="r"/><c:overlay val="0"/></c:legend>' if legend else "",
               chart_fill and format_of(chart_fill)))


SLICES = points_filled([GRADIENT, PATTERN, PICTURED, SIDEWAYS])


def pie():
    return space('<c:pieChart><c:varyColors val="1"/>%s<c:firstSliceAng val="0"/></c:pieChart>'
                 % series(0, [40, 30, 20, 10], points=SLICES))


def doughnut():
    return space('<c:doughnutChart><c:varyColors val="1"/>%s<c:firstSliceAng val="0"/><c:holeSize val="50"/>'
                 '</c:doughnutChart>' % series(0, [40, 30, 20, 10], points=SLICES))


def areas():
    return space('<c:areaChart><c:grouping val="standard"/><c:varyColors val="0"/>%s%s%s</c:areaChart>%s'
                 % (series(0, [10, 20, 15, 25], format_of(GRADIENT)), series(1, [30, 45, 35, 40], format_of(PATTERN)),
                    IDS, AXES % "midCat"))


def columns():
    return space('<c:barChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>%s%s'
                 '<c:gapWidth val="100"/>%s</c:barChart>%s'
                 % (series(0, [30, 45, 35, 40], format_of(PICTURED)), series(1, [10, 20, 15, 25], format_of(GRADIENT)),
                    IDS, AXES % "between"), chart_fill=PATTERN, plot_fill=SIDEWAYS)


def radar():
    return space('<c:radarChart><c:radarStyle val="filled"/><c:varyColors val="0"/>%s%s</c:radarChart>%s'
                 % (series(0, [30, 45, 35, 40], format_of(GRADIENT)), IDS, AXES % "between"))


def bubbles():
    body = ('<c:ser><c:idx val="0"/><c:order val="0"/><c:tx>%s</c:tx>%s<c:invertIfNegative val="0"/>'
            '<c:xVal>%s</c:xVal><c:yVal>%s</c:yVal><c:bubbleSize>%s</c:bubbleSize><c:bubble3D val="0"/></c:ser>'
            % (str_ref("Sheet1!$B$1", ["Size"]), format_of(GRADIENT), num_ref("Sheet1!$A$2:$A$5", [1, 2, 3, 4]),
               num_ref("Sheet1!$B$2:$B$5", [20, 35, 15, 30]), num_ref("Sheet1!$C$2:$C$5", [3, 5, 2, 4])))
    axis = ('<c:valAx><c:axId val="%d"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="%s"/><c:numFmt formatCode="General" sourceLinked="1"/><c:majorTickMark val="out"/>'
            '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="%d"/>'
            '<c:crosses val="autoZero"/><c:crossBetween val="midCat"/></c:valAx>')
    return space('<c:bubbleChart><c:varyColors val="0"/>%s<c:bubbleScale val="100"/>%s</c:bubbleChart>%s%s'
                 % (body, IDS, axis % (1, "b", 2), axis % (2, "l", 1)))


VIEW_3D = ('<c:view3D><c:rotX val="15"/><c:rotY val="20"/><c:rAngAx val="1"/></c:view3D>'
           '<c:floor><c:thickness val="0"/></c:floor><c:sideWall><c:thickness val="0"/>%s</c:sideWall>'
           '<c:backWall><c:thickness val="0"/>%s</c:backWall>' % (format_of(GRADIENT), format_of(GRADIENT)))


def columns_3d():
    return space('<c:bar3DChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>%s%s'
                 '<c:gapWidth val="150"/>%s<c:axId val="3"/></c:bar3DChart>%s'
                 % (series(0, [30, 45, 35, 40], format_of(SIDEWAYS)), series(1, [10, 20, 15, 25], format_of(PATTERN)),
                    IDS, AXES % "between"), view=VIEW_3D)


def pie_3d():
    return space('<c:pie3DChart><c:varyColors val="1"/>%s</c:pie3DChart>' % series(0, [40, 30, 20, 10], points=SLICES),
                 view='<c:view3D><c:rotX val="30"/><c:rotY val="0"/><c:rAngAx val="0"/></c:view3D>')


def legend_and_labels():
    labels = ('<c:dLbls>%s<c:showLegendKey val="0"/><c:showVal val="1"/><c:showCatName val="0"/>'
              '<c:showSerName val="0"/><c:showPercent val="0"/><c:showBubbleSize val="0"/></c:dLbls>'
              % format_of(SIDEWAYS))
    part = space('<c:barChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>%s'
                 '<c:gapWidth val="100"/>%s</c:barChart>%s'
                 % (series(0, [30, 45, 35, 40], format_of(SOLID), before_values=labels), IDS, AXES % "between"))
    return part.replace('<c:overlay val="0"/></c:legend>', '<c:overlay val="0"/>%s</c:legend>' % format_of(PATTERN))


# name -> (the chart part, how far apart velmora's colours may be from LibreOffice's, whether the pages are
# compared whole): LibreOffice's 3-D scenes stand otherwise than velmora's boxes, bubbles on other axes, and a
# radar without its grid
CHARTS = {"pie": (pie, 0.02, True), "doughnut": (doughnut, 0.02, True), "areas": (areas, 0.02, True),
          "columns and chart area": (columns, 0.04, True), "radar": (radar, 0.02, False),
          "bubbles": (bubbles, 0.02, False), "3-D columns": (columns_3d, 0.12, False),
          "3-D pie": (pie_3d, 0.12, False), "legend and labels": (legend_and_labels, 0.02, True)}
# the legend of "legend and labels" at the pages' resolution
LEGEND = (214, 116, 252, 134)


def package(part):
    return deck(part, {"ppt/media/image1.png": PICTURE, "ppt/charts/_rels/chart1.xml.rels":
                       rels(("rId1", "image", "../media/image1.png"))})


def colours_apart(first, second, step=32):
    """The share of either picture's pixels (width, height, RGB bytes) whose colour, in steps of `step` a
    channel, the other picture has fewer pixels of: how far apart their colours are wherever they lie."""
    def counts(picture):
        data = picture[2]
        return collections.Counter(zip(*(bytes(v // step for v in data[c::3]) for c in range(3))))
    a, b = counts(first), counts(second)
    return 1 - sum(min(n, b[colour]) for colour, n in a.items()) / max(len(first[2]) // 3, 1)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeDrawsTheFillsTest(office_support.ConvertedDecksTestCase):
    """Each chart's thumbnail and its page of velmora's PDF against LibreOffice's PDF of the same package."""
    DECKS = {name: (lambda make=make: package(make())) for name, (make, _, _) in CHARTS.items()}
    VELMORA_PDF = True

    def pictures(self, name):
        """LibreOffice's page of chart `name`, velmora's thumbnail and velmora's page."""
        office, ours = self.pdfs(name)
        thumbnail = office_support.thumbnail_pixels(loaded(package(CHARTS[name][0]())).dudeze[0])
        return [office_support.pdf_pages(pdf, office_support.DPI)[0] for pdf in (office, ours)][:1] + [
            thumbnail, office_support.pdf_pages(ours, office_support.DPI)[0]]

    def test_every_part_is_drawn_in_its_gradient_pattern_or_picture(self):
        for name, (_, apart, whole) in CHARTS.items():
            theirs, *ours = self.pictures(name)
            for what, picture in zip(("thumbnail", "PDF"), ours):
                with self.subTest(name, drawn=what):
                    theirs_cut, picture = office_support.cropped_alike(theirs, picture)
                    self.assertLess(colours_apart(theirs_cut, picture), apart)
                    if whole:
                        self.assertLess(office_support.share_off(theirs_cut, picture), office_support.THUMBNAIL_SHARE)

    def test_a_legend_is_drawn_in_its_fill(self):
        theirs, *ours = self.pictures("legend and labels")
        for what, picture in zip(("thumbnail", "PDF"), ours):
            with self.subTest(what):
                self.assertLess(office_support.share_off(office_support.cropped(theirs, LEGEND),
                                                         office_support.cropped(picture, LEGEND)), 0.1)


class SvgTest(velmora_support.LiveHandlesTestCase):
    def test_slices_are_written_as_their_gradients_and_pictures(self):
        # the pie's slices: two linear gradients (and a legend key each), a picture
        svg = svg_of(loaded(package(pie())).dudeze[0])
        names = [element.tag.rsplit("}", 1)[-1] for element in svg.iter()]
        self.assertGreaterEqual(names.count("linearGradient"), 2)
        self.assertIn("image", names)


if __name__ == "__main__":
    unittest.main()
