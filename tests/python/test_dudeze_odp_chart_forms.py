"""Charts embedded in ODP in the forms LibreOffice writes (each class, bars
lying, stacked and percent, 3-D, a series of a class of its own, series in
rows, x values of a scatter, a series on a second axis and that axis' own
scale, title and visibility, a second category axis, a bubble's values, a
stock chart's series) and the charts of LibreOffice's Freshes template, read
by velmora: its PPTX save holds, chart by chart, the chart types and the
second axes' settings, and series by series the names, categories and values LibreOffice's
own PPTX export of the same deck holds; velmora's ODP save of them holds
the same charts."""
import io
import os
import re
import shutil
import unittest
import zipfile

import fodp_support as fodp
import office_support
import velmora_support
from velmora import dudeze
from velmora.dudeze import export

ROWS = [[None, "Free", "Paid"], ["2016", 27.0, 25.0], ["2017", 13.0, 15.0], ["2018", 10.0, 40.0], ["2019", 50.0, 20.0]]
# a bubble series' y values, x values and sizes; a stock chart's low, high and close
BUBBLES = [[None, "Y", "X", "Size"], [None, 4.3, 0.7, 2.0], [None, 2.5, 1.4, 2.0], [None, 3.5, 2.1, 3.0], [None, 4.5, 2.8, 5.0]]
STOCK = [[None, "Low", "High", "Close"], ["Mon", 2.0, 4.0, 3.0], ["Tue", 2.5, 4.5, 4.0], ["Wed", 1.5, 3.5, 2.0],
         ["Thu", 3.0, 5.0, 4.5]]
XY = [[None, "X", "Y"], ["a", 1.0, 3.0], ["b", 2.0, 5.0], ["c", 4.0, 4.0], ["d", 8.0, 9.0]]
FRESHES = "/usr/lib/libreoffice/share/template/common/presnt/Freshes.otp"


def axes(categories="local-table.$A$2:.$A$5"):
    held = '<chart:categories table:cell-range-address="%s"/>' % categories if categories else ""
    return ('<chart:axis chart:dimension="x" chart:name="primary-x">%s</chart:axis>'
            '<chart:axis chart:dimension="y" chart:name="primary-y"/>' % held)


def series(values, label, kind=None, inside=""):
    own = ' chart:class="chart:%s"' % kind if kind else ""
    return ('<chart:series chart:values-cell-range-address="local-table.%s" chart:label-cell-address="local-table.%s"'
            '%s>%s</chart:series>' % (values, label, own, inside))


TWO = series("$B$2:.$B$5", "$B$1") + series("$C$2:.$C$5", "$C$1")


def form(kind, plot_props="", plot=axes() + TWO, rows=ROWS, plot_extra="", styles=""):
    """A page of one chart of class `kind`, its plot area's chart properties `plot_props`, `styles` its other
    chart styles."""
    styles += fodp.chart_style("pa", chart=plot_props) if plot_props else ""
    return fodp.chart_object((1.5, 2, 20, 11), kind, styles, plot, rows, plot_style="pa" if plot_props else "",
                             plot_extra=plot_extra)


def second_axes(y_props, x_props=None, title=None):
    """A page of bars and a line on a second value axis of chart properties `y_props` (titled `title`), a second
    category axis of `x_props` beside it where given."""
    named = '<chart:title><text:p>%s</text:p></chart:title>' % title if title else ""
    plot = axes() + '<chart:axis chart:dimension="y" chart:name="secondary-y" chart:style-name="y2">%s</chart:axis>' % named
    styles = fodp.chart_style("y2", chart=y_props)
    if x_props is not None:
        plot += '<chart:axis chart:dimension="x" chart:name="secondary-x" chart:style-name="x2"/>'
        styles += fodp.chart_style("x2", chart=x_props)
    return form("bar", styles=styles, plot=plot + series("$B$2:.$B$5", "$B$1", "bar") + series(
        "$C$2:.$C$5", "$C$1", "line").replace("<chart:series", '<chart:series chart:attached-axis="secondary-y"'))


# {name: the page's chart}
FORMS = {
    "bar": form("bar"),
    "bar-lying-stacked": form("bar", 'chart:vertical="true" chart:stacked="true"'),
    "bar-percent": form("bar", 'chart:percentage="true"'),
    "bar-3d": form("bar", 'chart:three-dimensional="true"'),
    "line": form("line"),
    "line-stacked": form("line", 'chart:stacked="true"'),
    "line-of-unclassed-series": form("line", plot=axes() + series("$B$2:.$B$5", "$B$1", "line")
                                     + series("$C$2:.$C$5", "$C$1")),
    "area": form("area"),
    "area-percent": form("area", 'chart:percentage="true"'),
    "pie": form("circle", plot=axes() + series("$B$2:.$B$5", "$B$1")),
    "ring": form("ring"),
    "radar": form("radar"),
    "filled-radar": form("filled-radar"),
    "scatter": form("scatter", rows=XY, plot=axes(None) + series(
        "$C$2:.$C$5", "$C$1", inside='<chart:domain table:cell-range-address="local-table.$B$2:.$B$5"/>')),
    "bubble": form("bubble", rows=BUBBLES, plot=axes(None) + series(
        "$D$2:.$D$5", "$D$1", "bubble", '<chart:domain table:cell-range-address="local-table.$B$2:.$B$5"/>'
                                        '<chart:domain table:cell-range-address="local-table.$C$2:.$C$5"/>')),
    "stock": form("stock", rows=STOCK, plot=axes() + "".join(
        series("$%s$2:.$%s$5" % (c, c), "$%s$1" % c) for c in "BCD")),
    "bars-and-a-line": form("bar", plot=axes() + series("$B$2:.$B$5", "$B$1", "bar")
                            + series("$C$2:.$C$5", "$C$1", "line")),
    "line-on-a-second-axis": form("bar", plot=axes() + '<chart:axis chart:dimension="y" chart:name="secondary-y"/>'
                                  + series("$B$2:.$B$5", "$B$1", "bar") + series("$C$2:.$C$5", "$C$1", "line").replace(
                                      "<chart:series", '<chart:series chart:attached-axis="secondary-y"')),
    "second-axis-scaled": second_axes('chart:minimum="5" chart:maximum="65" chart:interval-major="15" '
                                      'chart:reverse-direction="true"', title="Paid"),
    "second-axis-logarithmic": second_axes('chart:logarithmic="true" chart:minimum="1" chart:maximum="100"'),
    "second-axis-hidden": second_axes('chart:visible="false"'),
    "second-category-axis": second_axes('chart:display-label="true"', 'chart:display-label="true" '
                                        'chart:reverse-direction="true"'),
    "series-in-rows": form("bar", 'chart:series-source="rows"', plot_extra=' table:cell-range-address="local-table.$A$1:.$C$4"',
                           plot=axes("local-table.$B$1:.$C$1") + series("$B$2:.$C$2", "$A$2")
                           + series("$B$3:.$C$3", "$A$3")),
}


NUMBER = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
# data styles a chart's axes and labels name: grouped with a decimal, a percentage, a currency, a date
DATA_STYLES = (
    '<number:number-style style:name="N1"><number:number number:decimal-places="1" number:min-decimal-places="1" '
    'number:min-integer-digits="1" number:grouping="true"/></number:number-style>'
    '<number:percentage-style style:name="N2"><number:number number:decimal-places="2" number:min-decimal-places="2" '
    'number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>'
    '<number:currency-style style:name="N3"><number:currency-symbol number:language="en" number:country="US">$'
    '</number:currency-symbol><number:number number:decimal-places="2" number:min-decimal-places="2" '
    'number:min-integer-digits="1" number:grouping="true"/></number:currency-style>'
    '<number:date-style style:name="N4"><number:year number:style="long"/><number:text>-</number:text>'
    '<number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/>'
    '</number:date-style>')


def numbered(value_axis, labels=None, linked="false"):
    """A page of bars whose value axis shows data style `value_axis`, the first series' labels `labels`."""
    def style(name, data_style, chart):
        return fodp.chart_style(name, chart=chart + ' chart:link-data-style-to-source="%s"' % linked).replace(
            'style:family="chart"', 'style:family="chart" style:data-style-name="%s"' % data_style)
    styles = DATA_STYLES + style("y", value_axis, 'chart:display-label="true"')
    first = series("$B$2:.$B$5", "$B$1")
    if labels:
        styles += style("s", labels, 'chart:data-label-number="value"')
        first = first.replace("<chart:series", '<chart:series chart:style-name="s"')
    chart = form("bar", styles=styles, plot=axes().replace('chart:name="primary-y"', 'chart:name="primary-y" chart:style-name="y"')
                 + first + series("$C$2:.$C$5", "$C$1"))
    return chart.replace("<office:document ", '<office:document xmlns:number="%s" ' % NUMBER, 1)


# {name: the page's chart} of charts whose axes and labels show numbers in formats of their own
NUMBERED = {
    "axis-grouped-decimal": numbered("N1"),
    "axis-percent-labels-currency": numbered("N2", labels="N3"),
    "axis-currency": numbered("N3"),
    "axis-date": numbered("N4"),
    "axis-linked-to-its-source": numbered("N2", linked="true"),
}


def document():
    return fodp.document([fodp.page(n, chart) for n, chart in enumerate(list(FORMS.values()) + list(NUMBERED.values()), 1)],
                         fodp.page_style())


def charts_of(data):
    """[(chart types and value axes, [(name, categories or x values, values, bubble sizes) of each series])] of each chart part of the PPTX
    package `data`, in the order of their slides."""
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        names = package.namelist()
        slides = sorted((n for n in names if re.fullmatch(r"ppt/slides/slide\d+\.xml", n)),
                        key=lambda n: int(re.search(r"\d+", n).group()))
        out = []
        for slide in slides:
            rels = package.read(slide.replace("slides/", "slides/_rels/") + ".rels").decode()
            for target in re.findall(r'Target="\.\./charts/(chart\d+\.xml)"', rels):
                out.append(chart_of(package.read("ppt/charts/" + target).decode()))
        return out


def chart_of(markup):
    def cached(held, tag):
        found = re.search(r"<c:%s>(.*?)</c:%s>" % (tag, tag), held, re.S)
        return [float(v) if re.fullmatch(r"-?[\d.]+(E-?\d+)?", v) else v
                for v in re.findall(r"<c:v>(.*?)</c:v>", found.group(1))] if found else None
    held = [(cached(s, "tx"), cached(s, "cat") or cached(s, "xVal"), cached(s, "val") or cached(s, "yVal"),
             cached(s, "bubbleSize"))
            for s in re.findall(r"<c:ser>.*?</c:ser>", markup, re.S)]
    return re.findall(r"<c:(\w+Chart)>", markup) + re.findall(r"<c:(valAx)>", markup) + second_axes_of(markup), held


def second_axes_of(markup):
    """The settings of the chart's second axes (those after its first category and value axes), by kind."""
    def setting(axis, tag):
        found = re.search(r"<c:%s val=\"([^\"]*)\"" % tag, axis)
        return found.group(1) if found else None
    out = []
    for kind, axis in re.findall(r"<c:(valAx|catAx)>(.*?)</c:\1>", markup, re.S)[2:]:
        title = re.search(r"<c:title>(.*?)</c:title>", axis, re.S)
        out.append((kind, setting(axis, "delete"), setting(axis, "orientation"), setting(axis, "min"), setting(axis, "max"),
                    setting(axis, "logBase"), setting(axis, "majorUnit"),
                    "".join(re.findall(r"<a:t>(.*?)</a:t>", title.group(1))) if title else None))
    return sorted(out)


def number_formats_of(data):
    """[(the value axis' number format, its first series labels')] of each chart of the PPTX package `data`, each
    as its code and whether it follows its source's."""
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        names = sorted((n for n in package.namelist() if re.fullmatch(r"ppt/charts/chart\d+\.xml", n)),
                       key=lambda n: int(re.search(r"\d+", n).group()))
        out = []
        for name in names:
            markup = package.read(name).decode()
            axis = re.search(r"<c:valAx>.*?</c:valAx>", markup, re.S)
            labels = re.search(r"<c:ser>.*?<c:dLbls>(.*?)</c:dLbls>", markup, re.S)
            out.append(tuple(re.findall(r'<c:numFmt formatCode="([^"]*)" sourceLinked="(\d)"', held.group(0))[:1]
                             if held else [] for held in (axis, labels)))
        return out


def velmora_pptx(source):
    out = io.BytesIO()
    with dudeze.Presentation(io.BytesIO(source) if isinstance(source, bytes) else source) as deck:
        deck.save(out, export.SaveFormat.PPTX)
        del deck
    return out.getvalue()


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class ChartFormsReadAsLibreOfficeTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = office_support.class_folder(cls, "velmora-odp-chart-forms-")
        sources = [os.path.join(folder, "forms.fodp")]
        with open(sources[0], "w", encoding="utf-8") as out:
            out.write(document())
        # velmora's ODP save of the forms, the first numbered chart's value axis given a format of its own
        changed = os.path.join(folder, "changed.odp")
        with dudeze.Presentation(sources[0]) as deck:
            deck.dudeze[len(FORMS)].shapes[0].axes.vertical_axis.number_format = "0.0%"
            deck.save(changed, export.SaveFormat.ODP)
            del deck
        if os.path.exists(FRESHES):
            sources.append(shutil.copy(FRESHES, os.path.join(folder, "freshes.otp")))
        converted = office_support.convert(*sources, changed, to="pptx", folder=folder)
        with open(converted.pop(), "rb") as held:
            cls.changed_number_formats = number_formats_of(held.read())[-len(NUMBERED):]
        cls.pairs = {}
        for source, pptx in zip(sources, converted):
            with open(pptx, "rb") as held:
                theirs, ours = held.read(), velmora_pptx(source)
            cls.pairs[os.path.basename(source)] = (charts_of(theirs), charts_of(ours))
            if source == sources[0]:
                cls.number_formats = (number_formats_of(theirs)[-len(NUMBERED):], number_formats_of(ours)[-len(NUMBERED):])
        resaved = velmora_pptx(fodp.saved_as_odp(sources[0]))
        cls.odp_saved = charts_of(resaved)
        cls.odp_saved_number_formats = number_formats_of(resaved)[-len(NUMBERED):]

    def assert_charts_alike(self, source, names):
        theirs, ours = self.pairs[source]
        self.assertEqual(len(ours), len(theirs))
        for name, (their_types, their_series), (our_types, our_series) in zip(names, theirs, ours):
            with self.subTest(name):
                self.assertEqual(our_types, their_types)
                self.assertEqual(len(our_series), len(their_series))
                for k, (mine, held) in enumerate(zip(our_series, their_series)):
                    self.assertEqual(mine, held, "series %d" % k)

    def test_each_form_read_as_libreoffice_exports_it(self):
        self.assert_charts_alike("forms.fodp", list(FORMS) + list(NUMBERED))

    def test_number_formats_read_as_libreoffice_exports_them(self):
        theirs, ours = self.number_formats
        for name, their, our in zip(NUMBERED, theirs, ours):
            with self.subTest(name):
                self.assertEqual(our, their)
        self.assertEqual(self.odp_saved_number_formats, ours)
        # LibreOffice reads velmora's ODP save as it read the original, but for the format set through the API
        self.assertEqual(self.changed_number_formats, [([("0.0%", "0")], [])] + theirs[1:])

    def test_odp_save_holds_the_same_charts(self):
        self.assertEqual(self.odp_saved, self.pairs["forms.fodp"][1])

    @unittest.skipUnless(os.path.exists(FRESHES), "LibreOffice's Freshes template is not installed")
    def test_freshes_charts_read_as_libreoffice_exports_them(self):
        self.assert_charts_alike("freshes.otp", ["sales columns", "users lines"])



class NumberFormatsKeptTest(velmora_support.LiveHandlesTestCase):
    # format codes an ODP save writes as data styles and reads back alike
    CODES = ["0", "#,##0.0", "0.00%", "0.0E+00", "[$$-409]#,##0.00", "[$\u20ac-407]#,##0", "yyyy\\-mm\\-dd",
             "mm/dd/yyyy", "d mmm yy", "dddd", "hh:mm:ss", "h:mm AM/PM", '0.0" kg"']

    def test_axis_number_formats_kept_through_an_odp_save(self):
        source = document().encode()
        with dudeze.Presentation(io.BytesIO(source)) as deck:
            for code, slide in zip(self.CODES, list(deck.dudeze)[len(FORMS):] * 3):
                axis = slide.shapes[0].axes.vertical_axis
                axis.number_format, axis.is_number_format_linked_to_source = code, False
                out = io.BytesIO()
                deck.save(out, export.SaveFormat.ODP)
                with dudeze.Presentation(io.BytesIO(out.getvalue())) as again:
                    held = again.dudeze[slide.slide_number - 1].shapes[0].axes.vertical_axis
                    self.assertEqual((held.number_format, held.is_number_format_linked_to_source), (code, False), code)
                    del again
            del deck


if __name__ == "__main__":
    unittest.main()
