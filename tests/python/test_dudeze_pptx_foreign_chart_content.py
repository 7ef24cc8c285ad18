"""What charts of other producers hold beyond plain categories and values:
date axes, categories of several levels, data labels of their own text and
labels a chart group shows for all its series; read, drawn, saved again."""
import io
import shutil
import subprocess
import unittest
import xml.etree.ElementTree as ET

import image_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import CHART_PART, chart_deck, parts_of, rels, zipped
from test_dudeze_pptx_foreign import _XL, WORKBOOK
from velmora import dudeze
from velmora.dudeze import charts

C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
CHART_NS = ('xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" '
            'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
# 2024-01-01, 2024-02-01, 2024-03-01 as spreadsheet serial numbers
DAYS = (45292, 45323, 45352)


def points(values, text):
    return "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % (i, v) for i, v in enumerate(values) if v is not None)


def num_ref(formula, values, code="General"):
    return ('<c:numRef><c:f>%s</c:f><c:numCache><c:formatCode>%s</c:formatCode><c:ptCount val="%d"/>%s</c:numCache>'
            '</c:numRef>' % (formula, code, len(values), points(values, False)))


def str_ref(formula, values):
    return ('<c:strRef><c:f>%s</c:f><c:strCache><c:ptCount val="%d"/>%s</c:strCache></c:strRef>'
            % (formula, len(values), points(values, True)))


def series(index, name, categories, values, labels=""):
    """A c:ser: `categories` the c:cat's content, `values` the numbers of column B on."""
    column = "BCDEF"[index]
    rows = "$%s$2:$%s$%d" % (column, column, len(values) + 1)
    return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx>%s</c:tx>%s<c:cat>%s</c:cat><c:val>%s</c:val></c:ser>'
            % (index, index, str_ref("Sheet1!$%s$1" % column, [name]), labels, categories,
               num_ref("Sheet1!" + rows, values)))


def bar_chart(series_xml, group_labels="", category_axis=None):
    axis = category_axis or ('<c:catAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling>'
                             '<c:delete val="0"/><c:axPos val="b"/><c:crossAx val="2"/></c:catAx>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:chartSpace %s><c:chart>'
            '<c:autoTitleDeleted val="1"/><c:plotArea><c:layout/><c:barChart><c:barDir val="col"/>'
            '<c:grouping val="clustered"/><c:varyColors val="0"/>%s%s<c:gapWidth val="150"/><c:axId val="1"/>'
            '<c:axId val="2"/></c:barChart>%s<c:valAx><c:axId val="2"/><c:scaling><c:orientation val="minMax"/>'
            '<c:max val="10"/><c:min val="0"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:crossAx val="1"/>'
            '</c:valAx></c:plotArea><c:plotVisOnly val="1"/></c:chart></c:chartSpace>'
            % (CHART_NS, series_xml, group_labels, axis))


def deck(chart_xml, extra_parts=None, content_types=None):
    return chart_deck(chart_xml, (100, 100, 400, 300), extra_parts=extra_parts, content_types=content_types)


def date_axis(own_format=None):
    number_format = ('<c:numFmt formatCode="%s" sourceLinked="0"/>' % own_format if own_format
                     else '<c:numFmt formatCode="General" sourceLinked="1"/>')
    return ('<c:dateAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="b"/>%s<c:majorTickMark val="out"/><c:minorTickMark val="none"/>'
            '<c:tickLblPos val="nextTo"/><c:crossAx val="2"/><c:crosses val="autoZero"/><c:auto val="1"/>'
            '<c:lblOffset val="100"/><c:baseTimeUnit val="months"/><c:majorUnit val="1"/>'
            '<c:majorTimeUnit val="months"/></c:dateAx>' % number_format)


def date_chart(own_format=None):
    dates = num_ref("Sheet1!$A$2:$A$4", DAYS, "yyyy\\-mm\\-dd")
    return bar_chart(series(0, "S1", dates, [3, 5, 7]), category_axis=date_axis(own_format))


def pdf_words(p):
    stream = io.BytesIO()
    p.save(stream, dudeze.export.SaveFormat.PDF)
    return subprocess.run(["pdftotext", "-", "-"], input=stream.getvalue(), stdout=subprocess.PIPE, check=True,
                          timeout=60).stdout.decode().split()


def chart_of(p):
    return p.dudeze[0].shapes[0]


class DateAxisTest(velmora_support.LiveHandlesTestCase):
    def test_a_date_axis_is_read_and_saved_as_one(self):
        p = loaded(deck(date_chart()))
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                axis = chart_of(q).axes.horizontal_axis
                self.assertEqual(axis.category_axis_type, charts.CategoryAxisType.DATE)
                self.assertEqual(axis.base_unit_scale, charts.TimeUnitType.MONTHS)
                self.assertEqual(axis.major_unit_scale, charts.TimeUnitType.MONTHS)
                self.assertEqual(axis.major_unit, 1)
                del axis
        space = ET.fromstring(parts_of(saved(p))[CHART_PART])
        plot = space.find(C + "chart/" + C + "plotArea")
        self.assertIsNone(plot.find(C + "catAx"))
        date = plot.find(C + "dateAx")
        self.assertEqual(date.find(C + "baseTimeUnit").get("val"), "months")
        self.assertEqual(date.find(C + "majorTimeUnit").get("val"), "months")
        # the schema's order: the shared axis elements, then the date axis' own
        tail = [child.tag[len(C):] for child in date][-6:]
        self.assertEqual(tail, ["crosses", "auto", "lblOffset", "baseTimeUnit", "majorUnit", "majorTimeUnit"])
        code = space.find(".//" + C + "cat/" + C + "numRef/" + C + "numCache/" + C + "formatCode").text
        self.assertEqual(code, "yyyy\\-mm\\-dd")

    def test_a_category_axis_set_to_dates_is_saved_as_a_date_axis(self):
        p = dudeze.Presentation()
        chart = p.dudeze[0].shapes.add_chart(charts.ChartType.LINE, 10, 10, 400, 300)
        axis = chart.axes.horizontal_axis
        axis.category_axis_type = charts.CategoryAxisType.DATE
        axis.base_unit_scale = charts.TimeUnitType.DAYS
        back = loaded(saved(p))
        again = back.dudeze[0].shapes[-1].axes.horizontal_axis
        self.assertEqual((again.category_axis_type, again.base_unit_scale),
                         (charts.CategoryAxisType.DATE, charts.TimeUnitType.DAYS))
        del chart, axis, again

    @unittest.skipUnless(shutil.which("pdftotext"), "poppler's pdftotext is not installed")
    def test_date_labels_are_drawn_as_dates(self):
        # (the axis' own format, the labels it shows)
        cases = ((None, ["2024-01-01", "2024-02-01", "2024-03-01"]), ("mmm yyyy", ["Jan", "2024", "Feb", "Mar"]))
        for own, expected in cases:
            with self.subTest(own=own):
                for what, data in (("read", deck(date_chart(own))), ("saved", saved(loaded(deck(date_chart(own)))))):
                    words = pdf_words(loaded(data))
                    for word in expected:
                        self.assertIn(word, words, what)
                    self.assertNotIn(str(DAYS[0]), words, what)


def grouped_chart():
    levels = ('<c:multiLvlStrRef><c:f>Sheet1!$A$2:$B$5</c:f><c:multiLvlStrCache><c:ptCount val="4"/>'
              '<c:lvl><c:pt idx="0"><c:v>North</c:v></c:pt><c:pt idx="1"><c:v>South</c:v></c:pt>'
              '<c:pt idx="2"><c:v>North</c:v></c:pt><c:pt idx="3"><c:v>South</c:v></c:pt></c:lvl>'
              '<c:lvl><c:pt idx="0"><c:v>Y2023</c:v></c:pt><c:pt idx="2"><c:v>Y2024</c:v></c:pt></c:lvl>'
              '</c:multiLvlStrCache></c:multiLvlStrRef>')
    values = num_ref("Sheet1!$C$2:$C$5", [2, 4, 6, 8])
    ser = ('<c:ser><c:idx val="0"/><c:order val="0"/><c:tx>%s</c:tx><c:cat>%s</c:cat><c:val>%s</c:val></c:ser>'
           % (str_ref("Sheet1!$C$1", ["Sales"]), levels, values))
    return bar_chart(ser)


class GroupedCategoriesTest(velmora_support.LiveHandlesTestCase):
    def levels(self, chart):
        out = []
        for category in chart.chart_data.categories:
            try:
                group = category.grouping_levels[0].value
            except IndexError:
                group = None
            out.append((category.value, group))
        return out

    def test_the_levels_are_read_and_saved_again(self):
        p = loaded(deck(grouped_chart()))
        expected = [("North", "Y2023"), ("South", None), ("North", "Y2024"), ("South", None)]
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                chart = chart_of(q)
                self.assertEqual(self.levels(chart), expected)
                self.assertEqual(chart.chart_data.categories.grouping_level_count, 2)
                del chart
        cat = ET.fromstring(parts_of(saved(p))[CHART_PART]).find(".//" + C + "ser/" + C + "cat")
        multi = cat.find(C + "multiLvlStrRef")
        self.assertEqual(multi.find(C + "f").text, "Sheet1!$A$2:$B$5")
        levels = multi.findall(C + "multiLvlStrCache/" + C + "lvl")
        self.assertEqual([[(pt.get("idx"), pt.find(C + "v").text) for pt in level] for level in levels],
                         [[("0", "North"), ("1", "South"), ("2", "North"), ("3", "South")],
                          [("0", "Y2023"), ("2", "Y2024")]])

    @unittest.skipUnless(shutil.which("pdftotext"), "poppler's pdftotext is not installed")
    def test_the_groups_are_drawn_under_their_categories(self):
        words = pdf_words(loaded(deck(grouped_chart())))
        self.assertEqual(sorted(w for w in words if not w.isdigit()), ["North"] * 2 + ["South"] * 2 + ["Y2023", "Y2024"])


def labelled_chart():
    """Values shown by the chart group's labels; a point's label of its own text, one of a value field."""
    own = ('<c:dLbls><c:dLbl><c:idx val="1"/><c:tx><c:rich><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/>'
           '<a:t>Peak!</a:t></a:r></a:p></c:rich></c:tx><c:showLegendKey val="0"/><c:showVal val="1"/>'
           '<c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/><c:showBubbleSize val="0"/>'
           '</c:dLbl><c:dLbl><c:idx val="2"/><c:tx><c:rich><a:bodyPr/><a:lstStyle/><a:p>'
           '<a:fld id="{6A1B7C2D-3E4F-4A5B-8C6D-7E8F9A0B1C2D}" type="VALUE"><a:rPr lang="en-US"/><a:t>[VALUE]</a:t>'
           '</a:fld><a:r><a:rPr lang="en-US"/><a:t> units</a:t></a:r></a:p></c:rich></c:tx><c:showVal val="1"/>'
           '</c:dLbl><c:showVal val="1"/></c:dLbls>')
    group = ('<c:dLbls><c:numFmt formatCode="0.00" sourceLinked="0"/><c:showLegendKey val="0"/><c:showVal val="1"/>'
             '<c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/><c:showBubbleSize val="0"/>'
             '</c:dLbls>')
    categories = str_ref("Sheet1!$A$2:$A$4", ["A", "B", "C"])
    return bar_chart(series(0, "S1", categories, [3.25, 5.5, 7.75], own) +
                     series(1, "S2", categories, [1.5, 2.5, 4.5]), group_labels=group)


# ---------------------------------------------------------------- what PowerPoint writes beside the model's content

C14, C15, C16 = ("http://schemas.microsoft.com/office/drawing/%s/chart" % year for year in ("2007/8/2", "2012", "2014"))
C16R3 = "http://schemas.microsoft.com/office/drawing/2017/03/chart"
LABEL_EXT, SERIES_EXT, ID_EXT = ("{CE6537A1-D6FC-4f65-9D91-7224C49458BB}", "{02D57815-91ED-43cb-92C2-25804820EDAC}",
                                 "{C3380CC4-5D6E-409C-BE32-E72D297353CC}")
CELL_FIELD = "{3F1A2B4C-5D6E-4F70-8192-A3B4C5D6E7F8}"


def ext(uri, prefix, uri_ns, body):
    return '<c:ext uri="%s" xmlns:%s="%s">%s</c:ext>' % (uri, prefix, uri_ns, body)


def unique_id(n):
    return ext(ID_EXT, "c16", C16, '<c16:uniqueId val="{0000000%d-1E2D-4C3B-8A59-6877F6E5D4C3}"/>' % n)


def ext_list(*extensions):
    return "<c:extLst>%s</c:extLst>" % "".join(extensions)


def label_cells_cache(values):
    return '<c:ptCount val="%d"/>%s' % (len(values), points(values, True))


def newer_style(number):
    """Office 2010's chart style in the choice PowerPoint writes, the style of that number as the fallback."""
    return ('<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">'
            '<mc:Choice Requires="c14" xmlns:c14="%s"><c14:style val="%d"/></mc:Choice><mc:Fallback>'
            '<c:style val="%d"/></mc:Fallback></mc:AlternateContent>' % (C14, 100 + number, number))


def extended_chart():
    """A chart as PowerPoint writes one: extension lists on the chart space, the chart, the plot area, the
    chart group, a series and its point, the axes and the legend; the chart space's language, date system,
    colour map override and print settings."""
    point = ('<c:dPt><c:idx val="1"/><c:invertIfNegative val="0"/><c:bubble3D val="0"/><c:spPr><a:solidFill>'
             '<a:srgbClr val="FF0000"/></a:solidFill></c:spPr>%s</c:dPt>' % ext_list(unique_id(2)))
    title = ext(SERIES_EXT, "c15", C15, '<c15:filteredSeriesTitle><c15:tx><c:strRef><c:extLst>%s</c:extLst>'
                '<c:f>Sheet1!$B$1</c:f></c:strRef></c15:tx></c15:filteredSeriesTitle>'
                % ext("{02D57815-91ED-43cb-92C2-25804820EDAC}", "c15", C15, "<c15:formulaRef><c15:sqref>Sheet1!$B$1"
                      "</c15:sqref></c15:formulaRef>"))
    ser = series(0, "S1", str_ref("Sheet1!$A$2:$A$4", ["A", "B", "C"]), [3, 5, 7], point)
    ser = ser.replace("</c:val></c:ser>", "</c:val>%s</c:ser>" % ext_list(title, unique_id(1)))
    filtered = ext(SERIES_EXT, "c15", C15, '<c15:filteredBarSeries><c15:ser><c:idx val="1"/><c:order val="1"/>'
                   '<c:invertIfNegative val="0"/></c15:ser></c15:filteredBarSeries>')
    chart = bar_chart(ser).replace('<c:axId val="1"/><c:axId val="2"/></c:barChart>',
                                   '<c:axId val="1"/><c:axId val="2"/>%s</c:barChart>' % ext_list(filtered))
    axis_ext = ext_list(ext("{8D5A6B3C-2A1F-4E0D-9C8B-7A6F5E4D3C2B}", "c16", C16, '<c16:axisOptions val="1"/>'))
    chart = chart.replace('<c:crossAx val="2"/></c:catAx>', '<c:crossAx val="2"/>%s</c:catAx>' % axis_ext)
    chart = chart.replace('<c:crossAx val="1"/></c:valAx>', '<c:crossAx val="1"/>%s</c:valAx>' % axis_ext)
    chart = chart.replace("</c:valAx></c:plotArea>", "</c:valAx>%s</c:plotArea><c:legend><c:legendPos val=\"b\"/>"
                          "<c:overlay val=\"0\"/>%s</c:legend>" % (ext_list(ext(
                              "{F1A2B3C4-D5E6-4F70-8192-0A1B2C3D4E5F}", "c16", C16, '<c16:plotOptions val="1"/>')),
                              ext_list(ext("{1B2C3D4E-5F60-4172-8394-A5B6C7D8E9F0}", "c16", C16,
                                           '<c16:legendOptions val="1"/>'))))
    display = ext("{56B9EC1D-385E-4148-901F-78D8002777C0}", "c16r3", C16R3,
                  '<c16r3:dataDisplayOptions16><c16r3:dispNaAsBlank val="1"/></c16r3:dataDisplayOptions16>')
    chart = chart.replace('<c:plotVisOnly val="1"/></c:chart>', '<c:plotVisOnly val="1"/><c:dispBlanksAs val="gap"/>'
                          '%s</c:chart>' % ext_list(display))
    head = ('<c:date1904 val="0"/><c:lang val="en-US"/><c:roundedCorners val="0"/>' + newer_style(2) +
            '<c:clrMapOvr bg1="lt1" tx1="dk1" '
            'bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" '
            'accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>')
    tail = ('<c:printSettings><c:headerFooter/><c:pageMargins b="0.75" l="0.7" r="0.7" t="0.75" header="0.3" '
            'footer="0.3"/><c:pageSetup/></c:printSettings>%s'
            % ext_list(ext("{781A3756-C4B2-4CAC-9D66-4F8BD8637D16}", "c14", C14,
                           '<c14:pivotOptions><c14:dropZoneFilter val="1"/></c14:pivotOptions>')))
    return chart.replace("<c:chart>", head + "<c:chart>", 1).replace("</c:chart></c:chartSpace>",
                                                                     "</c:chart>%s</c:chartSpace>" % tail)


def label_range_chart():
    """Data labels as PowerPoint writes labels of a cell range: the series' range and its cached texts, the
    labels' flag for them and their leader lines, a point's label of a cell range field and a value field
    with its field table, and a point's deleted label."""
    flags = ('<c:showLegendKey val="0"/><c:showVal val="%d"/><c:showCatName val="0"/><c:showSerName val="0"/>'
             '<c:showPercent val="0"/><c:showBubbleSize val="0"/>')
    field_table = ('<c15:dlblFieldTable><c15:dlblFTEntry><c15:txfldGUID>%s</c15:txfldGUID><c15:f>Sheet1!$D$3'
                   '</c15:f><c15:dlblFieldTableCache>%s</c15:dlblFieldTableCache></c15:dlblFTEntry>'
                   '</c15:dlblFieldTable><c15:showDataLabelsRange val="1"/>' % (CELL_FIELD, label_cells_cache(["b"])))
    own = ('<c:dLbl><c:idx val="1"/><c:tx><c:rich><a:bodyPr/><a:lstStyle/><a:p><a:fld id="%s" type="CELLRANGE">'
           '<a:rPr lang="en-US"/><a:pPr/><a:t>[CELLRANGE]</a:t></a:fld><a:r><a:rPr lang="en-US"/><a:t>: </a:t></a:r>'
           '<a:fld id="{9B8A7C6D-5E4F-4A3B-9C2D-1E0F9A8B7C6D}" type="VALUE"><a:rPr lang="en-US"/><a:pPr/>'
           '<a:t>[VALUE]</a:t></a:fld></a:p></c:rich></c:tx>%s%s</c:dLbl>'
           % (CELL_FIELD, flags % 1, ext_list(ext(LABEL_EXT, "c15", C15, field_table), unique_id(3))))
    gone = '<c:dLbl><c:idx val="2"/><c:delete val="1"/>%s</c:dLbl>' % ext_list(unique_id(4))
    leader = ('<c15:showDataLabelsRange val="1"/><c15:leaderLines><c:spPr><a:ln w="9525"><a:solidFill>'
              '<a:srgbClr val="7F7F7F"/></a:solidFill></a:ln></c:spPr></c15:leaderLines>')
    labels = '<c:dLbls>%s%s%s%s</c:dLbls>' % (own, gone, flags % 0, ext_list(ext(LABEL_EXT, "c15", C15, leader)))
    cells = ext(SERIES_EXT, "c15", C15, '<c15:datalabelsRange><c15:f>Sheet1!$D$2:$D$4</c15:f><c15:dlblRangeCache>%s'
                '</c15:dlblRangeCache></c15:datalabelsRange>' % label_cells_cache(["a", "b", "c"]))
    ser = series(0, "S1", str_ref("Sheet1!$A$2:$A$4", ["A", "B", "C"]), [3, 5, 7], labels)
    return bar_chart(ser.replace("</c:val></c:ser>", "</c:val>%s</c:ser>" % ext_list(cells, unique_id(1))))


CHART_DRAWING = "ppt/drawings/drawing1.xml"
CHART_SHAPES = "application/vnd.openxmlformats-officedocument.drawingml.chartshapes+xml"
USER_SHAPES_REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartUserShapes"


def user_shapes_deck(png):
    """A chart with a drawing of its own (c:userShapes), as PowerPoint writes one: a picture anchored at shares
    of the chart's size, the picture related from the drawing's part."""
    chart = bar_chart(series(0, "S1", str_ref("Sheet1!$A$2:$A$3", ["A", "B"]), [2, 4])).replace(
        "</c:chart></c:chartSpace>", '</c:chart><c:userShapes r:id="rId3"/></c:chartSpace>')
    drawing = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:userShapes %s><cdr:relSizeAnchor '
               'xmlns:cdr="http://schemas.openxmlformats.org/drawingml/2006/chartDrawing"><cdr:from><cdr:x>0.7</cdr:x>'
               '<cdr:y>0.05</cdr:y></cdr:from><cdr:to><cdr:x>0.95</cdr:x><cdr:y>0.25</cdr:y></cdr:to><cdr:pic>'
               '<cdr:nvPicPr><cdr:cNvPr id="2" name="Picture 1"/><cdr:cNvPicPr><a:picLocks noChangeAspect="1"/>'
               '</cdr:cNvPicPr></cdr:nvPicPr><cdr:blipFill><a:blip r:embed="rId1"/><a:stretch><a:fillRect/>'
               '</a:stretch></cdr:blipFill><cdr:spPr><a:xfrm><a:off x="3556000" y="190500"/><a:ext cx="1270000" '
               'cy="762000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></cdr:spPr></cdr:pic>'
               '</cdr:relSizeAnchor></c:userShapes>' % CHART_NS)
    return deck(chart, {"ppt/charts/_rels/chart1.xml.rels": rels(("rId3", USER_SHAPES_REL, "../drawings/drawing1.xml")),
                        CHART_DRAWING: drawing, "ppt/drawings/_rels/drawing1.xml.rels":
                        rels(("rId1", "image", "../media/image2.png")), "ppt/media/image2.png": png},
                {CHART_DRAWING: CHART_SHAPES})


GROUP_LABELS_EXT = ext(LABEL_EXT, "c15", C15, '<c15:showLeaderLines val="1"/><c15:leaderLines><c:spPr><a:ln w="9525">'
                       '<a:solidFill><a:srgbClr val="A5A5A5"/></a:solidFill></a:ln></c:spPr></c15:leaderLines>')


def extras_chart():
    """A series' trend line and error bars, and the chart element's labels, each with the extension list
    PowerPoint writes in it."""
    flags = ('<c:showLegendKey val="0"/><c:showVal val="1"/><c:showCatName val="0"/><c:showSerName val="0"/>'
             '<c:showPercent val="0"/><c:showBubbleSize val="0"/>')
    extras = ('<c:trendline><c:trendlineType val="linear"/><c:dispRSqr val="0"/><c:dispEq val="0"/>%s</c:trendline>'
              '<c:errBars><c:errBarType val="both"/><c:errValType val="fixedVal"/><c:noEndCap val="0"/>'
              '<c:val val="1"/>%s</c:errBars>' % (ext_list(unique_id(5)), ext_list(unique_id(6))))
    ser = series(0, "S1", str_ref("Sheet1!$A$2:$A$4", ["A", "B", "C"]), [3, 5, 7], extras)
    return bar_chart(ser, group_labels="<c:dLbls>%s%s</c:dLbls>" % (flags, ext_list(GROUP_LABELS_EXT)))


def bare_axes_chart():
    """Axes with the optional elements PowerPoint leaves to their defaults left out, and some the model does
    not read set otherwise."""
    chart = bar_chart(series(0, "S1", str_ref("Sheet1!$A$2:$A$3", ["A", "B"]), [2, 4]))
    return chart.replace('<c:crossAx val="2"/></c:catAx>', '<c:crossAx val="2"/><c:auto val="0"/><c:lblAlgn val="l"/>'
                         '<c:noMultiLvlLbl val="1"/></c:catAx>').replace(
        '<c:crossAx val="1"/></c:valAx>', '<c:crossAx val="1"/><c:crossBetween val="midCat"/></c:valAx>')


class DataLabelsTest(velmora_support.LiveHandlesTestCase):
    def test_own_texts_and_a_groups_labels_are_read_and_saved_again(self):
        p = loaded(deck(labelled_chart()))
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                first, second = chart_of(q).chart_data.series
                label = first.data_points[1].label
                self.assertEqual(label.text_frame_for_overriding.text, "Peak!")
                self.assertEqual(label.get_actual_label_text(), "Peak!")
                self.assertEqual(first.data_points[2].label.text_frame_for_overriding.text, "[VALUE] units")
                # the group's labels: the second series shows its values in their format
                shown = second.labels.default_data_label_format
                self.assertTrue(shown.show_value)
                self.assertEqual(shown.number_format, "0.00")
                del first, second, label, shown
        space = ET.fromstring(parts_of(saved(p))[CHART_PART])
        texts = ["".join(t.itertext()) for t in space.iter(C + "rich")]
        self.assertEqual(texts, ["Peak!", "[VALUE] units"])
        self.assertEqual(space.find(".//" + C + "fld"), None)
        self.assertEqual(space.find(".//" + A + "fld").get("type"), "VALUE")

    @unittest.skipUnless(shutil.which("pdftotext"), "poppler's pdftotext is not installed")
    def test_the_labels_show_their_own_text_and_the_groups_values(self):
        for what, data in (("read", deck(labelled_chart())), ("saved", saved(loaded(deck(labelled_chart()))))):
            with self.subTest(what):
                words = pdf_words(loaded(data))
                for word in ("Peak!", "7.75", "units", "1.50", "2.50", "4.50"):
                    self.assertIn(word, words)
                self.assertNotIn("[VALUE]", words)
                self.assertNotIn("5.50", words)  # the point's own text in its place


    @unittest.skipUnless(shutil.which("pdftotext"), "poppler's pdftotext is not installed")
    def test_a_cell_range_field_shows_its_points_cached_text(self):
        for what, data in (("read", deck(label_range_chart())), ("saved", saved(loaded(deck(label_range_chart()))))):
            with self.subTest(what):
                words = pdf_words(loaded(data))
                self.assertIn("b:", words)  # the point's cell, then its value
                self.assertNotIn("[CELLRANGE]:", words)


class CacheFormsTest(velmora_support.LiveHandlesTestCase):
    def test_the_values_of_each_cache_form_are_read(self):
        categories = str_ref("Sheet1!$A$2:$A$4", ["A", "B", "C"])
        no_count = ('<c:numRef><c:f>Sheet1!$B$2:$B$4</c:f><c:numCache><c:formatCode>General</c:formatCode>'
                    '<c:pt idx="0"><c:v>2</c:v></c:pt><c:pt idx="1"><c:v>4</c:v></c:pt><c:pt idx="2"><c:v>6</c:v>'
                    '</c:pt></c:numCache></c:numRef>')
        # (the c:val's content, the values read)
        cases = ((no_count, [2, 4, 6]), (num_ref("Sheet1!$B$2:$B$4", [2, None, 6]), [2, None, 6]),
                 ('<c:numLit><c:formatCode>General</c:formatCode><c:ptCount val="3"/>%s</c:numLit>'
                  % points([1, 3, 5], False), [1, 3, 5]))
        for values, expected in cases:
            with self.subTest(values[:60]):
                ser = ('<c:ser><c:idx val="0"/><c:order val="0"/><c:cat>%s</c:cat><c:val>%s</c:val></c:ser>'
                       % (categories, values))
                p = loaded(deck(bar_chart(ser)))
                for q in (p, loaded(saved(p))):
                    got = [point.value.data for point in chart_of(q).chart_data.series[0].data_points]
                    self.assertEqual(got, expected)


def pdf_boxes(p):
    """Each word of the exported first page with its box: (text, x0, y0, x1, y1), in points."""
    stream = io.BytesIO()
    p.save(stream, dudeze.export.SaveFormat.PDF)
    html = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", "-", "-"], input=stream.getvalue(),
                          stdout=subprocess.PIPE, check=True, timeout=60).stdout.decode()
    page = ET.fromstring(html[html.index("<page"):html.index("</page>") + len("</page>")])
    return [(w.text, float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")), float(w.get("yMax")))
            for w in page.iter("word")]


class LayoutTest(velmora_support.LiveHandlesTestCase):
    """Category labels laid out apart, a long title wrapped inside the chart (at (100, 100), 400 x 300)."""

    def assert_apart(self, boxes):
        for i, (text, x0, y0, x1, y1) in enumerate(boxes):
            self.assertTrue(100 <= x0 and x1 <= 500, text)
            for other, u0, v0, u1, v1 in boxes[i + 1:]:
                apart = x1 <= u0 or u1 <= x0 or y1 <= v0 or v1 <= y0
                self.assertTrue(apart, (text, other))

    @unittest.skipUnless(shutil.which("pdftotext"), "poppler's pdftotext is not installed")
    def test_category_labels_do_not_overlap(self):
        # (the categories, whether they are wrapped, else turned up (ending at their ticks); all are shown)
        cases = ((["Northern region %d" % i for i in range(6)], True), (["Superlongcategory%d" % i for i in range(8)], False))
        for names, wrapped in cases:
            with self.subTest(names[0]):
                count = len(names)
                chart = bar_chart(series(0, "S1", str_ref("Sheet1!$A$2:$A$%d" % (count + 1), names),
                                         list(range(1, count + 1))))
                boxes = pdf_boxes(loaded(deck(chart)))
                if wrapped:
                    boxes = [b for b in boxes if b[2] > 360]  # under the plot
                    self.assert_apart(boxes)
                    labelled = {b[0][-1] for b in boxes if b[0][-1].isdigit() and not b[0].isdigit()} | \
                        {b[0] for b in boxes if b[0].isdigit()}
                    self.assertEqual(len(labelled), count)
                    continue
                # turned text reaches the reader in pieces: each label's last digit at its tick, its
                # first letters ("Su") well below and left of it, inside the chart and apart
                plot_bottom = max(b[4] for b in boxes if b[0] == "0" and b[1] < 160)
                ends = [b for b in boxes if b[0].isdigit() and b[1] > 160 and b[2] > plot_bottom - 2]
                starts = sorted(b for b in boxes if b[0] == "Su")
                self.assertEqual(sorted(b[0] for b in ends), [str(i) for i in range(count)])
                self.assertEqual(len(starts), count)
                self.assert_apart(starts)
                for end, start in zip(sorted(ends, key=lambda b: b[1]), starts):
                    self.assertGreater(start[2] - end[2], 50)
                    self.assertGreater(end[1] - start[1], 50)

    @unittest.skipUnless(shutil.which("pdftotext"), "poppler's pdftotext is not installed")
    def test_a_long_title_is_wrapped_inside_the_chart(self):
        title = "Quarterly revenue of the northern and the southern stores by month"
        chart = bar_chart(series(0, "S1", str_ref("Sheet1!$A$2:$A$3", ["A", "B"]), [2, 4])).replace(
            '<c:autoTitleDeleted val="1"/>',
            '<c:title><c:tx><c:rich><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="2000"/><a:t>%s</a:t>'
            '</a:r></a:p></c:rich></c:tx><c:overlay val="0"/></c:title><c:autoTitleDeleted val="0"/>' % title)
        boxes = [b for b in pdf_boxes(loaded(deck(chart))) if not b[0].isdigit() and b[0] not in "AB"]
        self.assertEqual(" ".join(b[0] for b in boxes), title)
        self.assert_apart(boxes)
        self.assertGreater(len({round(b[2]) for b in boxes}), 1)  # on more than one line


MAGENTA, CYAN = (255, 0, 255, 255), (0, 255, 255, 255)


def pictured_chart(fill):
    """A chart whose chart area is filled with the picture of rId1 as `fill` (a:stretch or a:tile) says."""
    chart = bar_chart(series(0, "S1", str_ref("Sheet1!$A$2:$A$3", ["A", "B"]), [2, 4]))
    return chart.replace("</c:chart></c:chartSpace>",
                         '</c:chart><c:spPr><a:blipFill><a:blip r:embed="rId1"/>%s</a:blipFill></c:spPr>'
                         '</c:chartSpace>' % fill)


def pictured_deck(fill, png):
    return deck(pictured_chart(fill), {"ppt/media/image1.png": png, "ppt/charts/_rels/chart1.xml.rels":
                                       rels(("rId1", "image", "../media/image1.png"))})


class ChartAreaPictureTest(velmora_support.LiveHandlesTestCase):
    def colours(self, data):
        rows = image_support.read_png(picture(loaded(data).dudeze[0]))[2]
        # the chart frame is (100, 100) to (500, 400): its top band, above the plot
        return {tuple(rows[106][x][:3]) for x in range(104, 496)}

    def test_a_picture_and_a_texture_fill_the_chart_area(self):
        stretched = image_support.png_bytes(2, 2, [[MAGENTA] * 2] * 2)
        # a texture of a magenta and a cyan column, 8 pixels each
        tile = image_support.png_bytes(16, 2, [[MAGENTA] * 8 + [CYAN] * 8] * 2)
        cases = (("picture", '<a:stretch><a:fillRect/></a:stretch>', stretched, {MAGENTA[:3]}),
                 ("texture", '<a:tile tx="0" ty="0" sx="100000" sy="100000" flip="none" algn="tl"/>', tile,
                  {MAGENTA[:3], CYAN[:3]}))
        for name, fill, png, expected in cases:
            with self.subTest(name):
                data = pictured_deck(fill, png)
                again = saved(loaded(data))
                for what, d in (("read", data), ("saved", again)):
                    self.assertTrue(expected <= self.colours(d), what)
                    self.assertNotIn((255, 255, 255), self.colours(d), what)
                space = ET.fromstring(parts_of(again)[CHART_PART])
                self.assertIsNotNone(space.find(C + "spPr/" + A + "blipFill/" + A + "blip"))


class KeptChartContentTest(velmora_support.LiveHandlesTestCase):
    """What PowerPoint writes of a chart beside what the model reads: read where the model has a place for
    it, written back where it stood until the user changes what it belongs to."""

    def chart_xml(self, p):
        return parts_of(saved(p))[CHART_PART].decode()

    def assert_changes_drop(self, make, cases):
        """Each (change, markers the re-save no longer holds, markers it still holds) made to a
        deck of the chart part `make()` builds."""
        for change, lost, kept in cases:
            with self.subTest(change.__name__):
                p = loaded(deck(make()))
                before = self.chart_xml(p)
                for marker in lost + kept:
                    self.assertIn(marker, before)
                chart = chart_of(p)
                change(chart)
                del chart
                after = self.chart_xml(p)
                for marker in lost:
                    self.assertNotIn(marker, after)
                for marker in kept:
                    self.assertIn(marker, after)

    def test_labels_of_cell_ranges_are_read_as_showing_their_cells(self):
        p = loaded(deck(label_range_chart()))
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                first = chart_of(q).chart_data.series[0]
                self.assertTrue(first.labels.default_data_label_format.show_label_value_from_cell)
                label = first.data_points[1].label
                self.assertTrue(label.data_label_format.show_label_value_from_cell)
                self.assertEqual(label.text_frame_for_overriding.text, "[CELLRANGE]: [VALUE]")
                del first, label

    def test_a_label_shows_its_cell_while_the_workbook_holds_its_cached_text(self):
        # the label range's cache says "b" for D3; the workbook, read when its data is asked for, may not
        sheet = ('<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>'
                 % (_XL, "".join('<row r="%d"><c r="D%d" t="inlineStr"><is><t>%s</t></is></c></row>' % (n, n, t)
                                 for n, t in ((2, "a"), (3, "%s"), (4, "c")))))
        chart = label_range_chart().replace("</c:chart></c:chartSpace>",
                                            '</c:chart><c:externalData r:id="rId1"/></c:chartSpace>')
        for held, shown in (("b", "b"), ("changed", None)):
            with self.subTest(held):
                book = dict(WORKBOOK, **{"xl/worksheets/sheet1.xml": sheet % held})
                p = loaded(deck(chart, {"ppt/charts/_rels/chart1.xml.rels": rels(
                    ("rId1", "package", "../embeddings/Microsoft_Excel_Worksheet.xlsx")),
                    "ppt/embeddings/Microsoft_Excel_Worksheet.xlsx": zipped(book)}))
                workbook = chart_of(p).chart_data.chart_data_workbook
                label = chart_of(p).chart_data.series[0].data_points[1].label
                self.assertEqual(workbook.get_cell(0, "D3").value, held)
                cell = label.value_from_cell
                self.assertEqual(cell.value if cell else None, shown)
                del label, workbook, cell

    def test_what_the_user_changed_loses_what_it_kept(self):
        def series_removed(chart):
            chart.chart_data.series.remove(chart.chart_data.series[0])

        def cells_hidden(chart):
            chart.chart_data.series[0].labels.default_data_label_format.show_label_value_from_cell = False

        def text_replaced(chart):
            chart.chart_data.series[0].data_points[1].label.text_frame_for_overriding.text = "Own"

        def label_shown(chart):
            chart.chart_data.series[0].data_points[2].label.data_label_format.show_value = True

        # (the change, what the re-save no longer holds, what it still holds)
        cases = ((series_removed, ["datalabelsRange", "{00000001-"], []),
                 (cells_hidden, ["leaderLines"], ["datalabelsRange", CELL_FIELD]),
                 (text_replaced, ["dlblFieldTable", "{00000003-"], ["leaderLines", "{00000004-"]),
                 (label_shown, ["{00000004-"], ["{00000003-", "leaderLines"]))
        self.assert_changes_drop(label_range_chart, cases)

    def test_a_charts_drawing_is_kept_with_its_picture_in_its_place(self):
        png = image_support.png_bytes(2, 2, [[MAGENTA] * 2] * 2)
        original = user_shapes_deck(png)
        for read in (False, True):
            with self.subTest(read=read):
                deck = loaded(original)
                if read:
                    deck.dudeze[0].shapes[0].chart_data  # written from its model
                self.assert_drawing_kept(parts_of(saved(deck)), original, png, read)
                del deck

    def assert_drawing_kept(self, parts, original, png, read):
        space = ET.fromstring(parts[CHART_PART])
        R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
        if read:
            # the schema's order: the workbook's relationship, then the drawing's
            self.assertEqual([child.tag[len(C):] for child in space][-2:], ["externalData", "userShapes"])
        else:
            self.assertEqual(parts[CHART_PART], parts_of(original)[CHART_PART])  # never read: as it was
        chart_rels = {r.get("Id"): r for r in ET.fromstring(parts["ppt/charts/_rels/chart1.xml.rels"])}
        relation = chart_rels[space.find(C + "userShapes").get(R + "id")]
        self.assertEqual(relation.get("Type"), USER_SHAPES_REL)
        drawing = "ppt/" + relation.get("Target").replace("../", "")
        self.assertEqual(parts[drawing], parts_of(original)[CHART_DRAWING])
        self.assertIn('PartName="/%s" ContentType="%s"' % (drawing, CHART_SHAPES), parts["[Content_Types].xml"].decode())
        name, folder = drawing.rsplit("/", 1)[1], drawing.rsplit("/", 1)[0]
        picture_rel = ET.fromstring(parts["%s/_rels/%s.rels" % (folder, name)])[0]
        self.assertEqual(parts["ppt/" + picture_rel.get("Target").replace("../", "")], png)

    def test_trend_lines_error_bars_and_group_labels_keep_their_extensions_until_changed(self):
        def trend_line_changed(chart):
            chart.chart_data.series[0].trend_lines[0].display_equation = True

        def error_bars_changed(chart):
            chart.chart_data.series[0].error_bars_y_format.value = 2

        def labels_changed(chart):
            chart.chart_data.series[0].labels.default_data_label_format.show_category_name = True

        trend, bars = "{00000005-", "{00000006-"
        # (the change, what the re-save no longer holds, what it still holds)
        cases = ((trend_line_changed, [trend], [bars, "showLeaderLines"]),
                 (error_bars_changed, [bars], [trend, "showLeaderLines"]),
                 (labels_changed, ["showLeaderLines"], [trend, bars]))
        self.assert_changes_drop(extras_chart, cases)

    def test_a_chart_of_another_type_loses_its_groups_extensions_alone(self):
        p = loaded(deck(extended_chart()))
        self.assertIn("filteredBarSeries", self.chart_xml(p))
        chart_of(p).type = charts.ChartType.LINE
        after = self.chart_xml(p)
        self.assertNotIn("filteredBarSeries", after)
        self.assertIn("{00000001-", after)  # the series' own

    def test_the_newer_style_is_read_and_written_in_its_choice_while_it_stands(self):
        mc = "{http://schemas.openxmlformats.org/markup-compatibility/2006}"
        p = loaded(deck(extended_chart()))
        self.assertEqual(chart_of(p).style, charts.StyleType.STYLE2)
        space = ET.fromstring(parts_of(saved(p))[CHART_PART])
        alternate = space.find(mc + "AlternateContent")
        self.assertEqual(alternate.find(mc + "Choice").get("Requires"), "c14")
        self.assertEqual(alternate.find("%sChoice/{%s}style" % (mc, C14)).get("val"), "102")
        self.assertEqual(alternate.find(mc + "Fallback/" + C + "style").get("val"), "2")
        chart_of(p).style = charts.StyleType.STYLE5
        space = ET.fromstring(parts_of(saved(p))[CHART_PART])
        self.assertIsNone(space.find(mc + "AlternateContent"))
        self.assertEqual(space.find(C + "style").get("val"), "5")

    def test_axes_write_what_the_file_held(self):
        import resave_support
        only = [("ppt/charts/*", "c:catAx"), ("ppt/charts/*", "c:valAx")]
        original = deck(bare_axes_chart())
        p = loaded(original)
        resave_support.assert_kept(self, original, saved(p), invented=True, only=only)
        # what the user sets is written
        axis = chart_of(p).axes.vertical_axis
        axis.major_tick_mark = charts.TickMarkType.CROSS
        del axis
        value_axis = ET.fromstring(parts_of(saved(p))[CHART_PART]).find(".//" + C + "valAx")
        self.assertEqual(value_axis.find(C + "majorTickMark").get("val"), "cross")
        self.assertIsNone(value_axis.find(C + "minorTickMark"))
        # the other axis' marks read as the file means them, crossing, and a re-save leaves them out
        category_axis = chart_of(p).axes.horizontal_axis
        self.assertEqual((category_axis.major_tick_mark, category_axis.minor_tick_mark),
                         (charts.TickMarkType.CROSS, charts.TickMarkType.CROSS))
        del category_axis
        again = chart_of(loaded(saved(p))).axes.horizontal_axis
        self.assertEqual(again.major_tick_mark, charts.TickMarkType.CROSS)
        del again
        # a new chart's axes still hold every element
        q = dudeze.Presentation()
        q.dudeze[0].shapes.add_chart(charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
        new_axis = ET.fromstring(parts_of(saved(q))[CHART_PART]).find(".//" + C + "catAx")
        for element in ("delete", "majorTickMark", "minorTickMark", "tickLblPos", "crosses", "auto", "lblAlgn",
                        "lblOffset"):
            self.assertIsNotNone(new_axis.find(C + element), element)
        # and answer the tick marks they are written and drawn with, before and after a save
        for what, deck_ in (("new", q), ("saved and read", loaded(saved(q)))):
            with self.subTest(what):
                shapes = deck_.dudeze[0].shapes
                chart = shapes[len(shapes) - 1]
                for axis in (chart.axes.horizontal_axis, chart.axes.vertical_axis):
                    self.assertEqual((axis.major_tick_mark, axis.minor_tick_mark),
                                     (charts.TickMarkType.OUTSIDE, charts.TickMarkType.NONE))
                del axis, chart, shapes
        self.assertEqual((new_axis.find(C + "majorTickMark").get("val"), new_axis.find(C + "minorTickMark").get("val")),
                         ("out", "none"))


    def test_an_axis_crossing_at_the_minimum_keeps_it_until_set(self):
        axis = ('<c:catAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
                '<c:axPos val="b"/><c:crossAx val="2"/><c:crosses val="min"/></c:catAx>')
        p = loaded(deck(bar_chart(series(0, "S1", str_ref("Sheet1!$A$2:$A$4", ["a", "b", "c"]), [3, 5, 7]),
                                  category_axis=axis)))

        def crosses(q):
            found = ET.fromstring(parts_of(saved(q))[CHART_PART]).find(".//" + C + "catAx/" + C + "crosses")
            return found.get("val")
        self.assertEqual(crosses(p), "min")
        self.assertEqual(crosses(loaded(saved(p))), "min")
        chart_of(p).axes.horizontal_axis.cross_type = charts.CrossesType.MAXIMUM
        self.assertEqual(crosses(p), "max")


if __name__ == "__main__":
    unittest.main()
