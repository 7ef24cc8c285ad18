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
from pptx_foreign_support import package, parts_of, rels
from velmora import dudeze
from velmora.dudeze import charts

C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
CHART_NS = ('xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" '
            'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
CHART_PART = "ppt/charts/chart1.xml"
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


def deck(chart_xml, extra_parts=None, chart_rels=None):
    frame = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Chart 2"/><p:cNvGraphicFramePr/><p:nvPr/>'
             '</p:nvGraphicFramePr><p:xfrm><a:off x="1270000" y="1270000"/><a:ext cx="5080000" cy="3810000"/>'
             '</p:xfrm><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart">'
             '<c:chart xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" r:id="rId2"/>'
             '</a:graphicData></a:graphic></p:graphicFrame>')
    parts = {CHART_PART: chart_xml, "slide rels": [(1, ("rId2", "chart", "../charts/chart1.xml"))]}
    parts.update(extra_parts or {})
    return package([(1, frame)], extra_parts=parts,
                   content_types={CHART_PART: "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"})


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


if __name__ == "__main__":
    unittest.main()
