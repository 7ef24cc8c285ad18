"""Charts of a package read into their models on first use: a chart nothing
asks for is written back as it was read, whichever path first asks for one
(its properties, a thumbnail, another format, a copy) sees the chart read,
and one changed is written from its model. A chart's theme override (as
PowerPoint keeps a chart pasted from a workbook of another theme) goes with
the chart, and the chart is drawn in the override's colours; a theme whose
format scheme holds no styles is written as read, and its charts drawn
without the fills it holds none for, as LibreOffice draws them."""
import io
import re
import unittest
import zipfile

import image_support
import office_support
import pptx_producer_support as producer
import velmora_support
from pptx_foreign_support import FORMAT_SCHEME, MC, chart_deck, parts_of, rels, zipped
from pptx_graphics_support import picture, repackaged, saved
from test_dudeze_pptx_charts import chartex_snapshot, snapshot
from test_dudeze_pptx_foreign_chart_content import bar_chart, series, str_ref
from velmora import dudeze

CT = dudeze.charts.ChartType
CHART = "ppt/charts/chart1.xml"
CHART_RELS = "ppt/charts/_rels/chart1.xml.rels"
# Markup the model does not keep: only a part written as read holds it.
AS_READ = b"<!-- as read -->"


# The style choice PowerPoint writes ahead of every chart.
STYLE_CHOICE = ('<mc:AlternateContent xmlns:mc="%s"><mc:Choice Requires="c14" xmlns:c14="http://schemas.microsoft.'
                'com/office/drawing/2007/8/2/chart"><c14:style val="102"/></mc:Choice><mc:Fallback><c:style val="2"/>'
                '</mc:Fallback></mc:AlternateContent>' % MC).encode()


def source_deck():
    """A one-chart deck in PowerPoint's form whose chart part carries a comment the model drops."""
    deck = dudeze.Presentation()
    deck.dudeze[0].shapes.clear()
    chart = deck.dudeze[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 20, 20, 400, 300)
    chart.has_title = True
    chart.chart_title.add_text_frame_for_overriding("Sales")

    def edit(parts):
        parts[CHART] = parts[CHART].replace(b"<c:chart>", STYLE_CHOICE + AS_READ + b"<c:chart>", 1)
    data = repackaged(deck, edit).getvalue()
    del chart, deck
    return data


def odp(deck):
    stream = io.BytesIO()
    deck.save(stream, dudeze.export.SaveFormat.ODP)
    return parts_of(stream.getvalue())["content.xml"]


def chart_of(deck, slide=0):
    return deck.dudeze[slide].shapes[0]


def cloned(deck):
    deck.dudeze.add_clone(deck.dudeze[0])
    return snapshot(chart_of(deck, 1))


def copied(deck):
    with dudeze.Presentation() as other:
        other.dudeze.add_clone(deck.dudeze[0])
        return snapshot(chart_of(other, 1))


def legend_cleared(deck):
    chart_of(deck).has_legend = False
    return chart_of(deck).has_legend, snapshot(chart_of(deck))


# The first use of a read chart: name -> what it gives.
FIRST_USES = {
    "property read": lambda deck: snapshot(chart_of(deck)),
    "property write": legend_cleared,
    "thumbnail": lambda deck: picture(deck.dudeze[0]),
    "ODP save": odp,
    "slide clone": cloned,
    "copy to another deck": copied,
}


class ChartsReadLaterTest(velmora_support.LiveHandlesTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = source_deck()
        cls.read = parts_of(cls.data)

    def load(self):
        return dudeze.Presentation(io.BytesIO(self.data))

    def test_an_untouched_chart_is_written_as_read(self):
        with self.load() as deck:
            written = parts_of(saved(deck).getvalue())
        self.assertIn(AS_READ, written[CHART])
        self.assertEqual(written[CHART], self.read[CHART])
        self.assertEqual(written[CHART_RELS], self.read[CHART_RELS])
        books = [name for name in self.read if name.startswith("ppt/embeddings/")]
        self.assertTrue(books)
        for name in books:
            self.assertEqual(written[name], self.read[name], name)

    def test_each_first_use_sees_the_read_chart(self):
        for name, use in FIRST_USES.items():
            with self.subTest(use=name):
                with self.load() as deck:
                    snapshot(chart_of(deck))  # read first through its properties
                    expected = use(deck)
                with self.load() as deck:
                    self.assertEqual(use(deck), expected)

    def test_a_chart_changed_after_load_is_written_from_its_model(self):
        with self.load() as deck:
            self.assertTrue(chart_of(deck).has_legend)
            chart_of(deck).has_legend = False
            written = saved(deck)
        self.assertNotIn(AS_READ, parts_of(written.getvalue())[CHART])
        with dudeze.Presentation(written) as back:
            self.assertFalse(chart_of(back).has_legend)


# The workbook as PowerPoint names it, beyond what its rebuild holds.
BOOK = "ppt/embeddings/Microsoft_Excel_Worksheet.xlsx"
SHEET = "xl/worksheets/sheet1.xml"


def rezipped(data, name, edit):
    """The zip `data` with its part `name` passed through `edit`."""
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        parts = {n: package.read(n) for n in package.namelist()}
    parts[name] = edit(parts[name])
    return zipped(parts)


def workbook_deck():
    """A one-chart deck whose workbook is named as PowerPoint names it and
    holds a comment its rebuild drops."""
    deck = dudeze.Presentation()
    deck.dudeze[0].shapes.clear()
    deck.dudeze[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 20, 20, 400, 300)

    def edit(parts):
        written, = [n for n in parts if n.startswith("ppt/embeddings/")]
        parts[BOOK] = rezipped(parts.pop(written), SHEET, lambda sheet: sheet + AS_READ)
        parts[CHART_RELS] = parts[CHART_RELS].replace(written.split("/")[-1].encode(), BOOK.split("/")[-1].encode())
        parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(b"/" + written.encode(), b"/" + BOOK.encode())
    data = repackaged(deck, edit).getvalue()
    del deck
    return data


def cell(deck, name):
    return chart_of(deck).chart_data.chart_data_workbook.get_cell(0, name).value


def set_b2(deck):
    chart_of(deck).chart_data.chart_data_workbook.get_cell(0, "B2").value = 42


def set_first_point(deck):
    chart_of(deck).chart_data.series[0].data_points[0].value.data = 42


def add_series(deck):
    data = chart_of(deck).chart_data
    series = data.series.add(data.chart_data_workbook.get_cell(0, "E1", "Added"), CT.CLUSTERED_COLUMN)
    series.data_points.add_data_point_for_bar_series(data.chart_data_workbook.get_cell(0, "E2", 42))


# Reads of a loaded chart that change nothing: name -> the use; edits of its
# data: name -> (the edit, the cell it leaves holding 42).
UNCHANGED = {"data read": lambda deck: snapshot(chart_of(deck)), "cell read": lambda deck: cell(deck, "B2"),
             "thumbnail": lambda deck: picture(deck.dudeze[0])}
EDITS = {"cell set": (set_b2, "B2"), "point value set": (set_first_point, "B2"), "series added": (add_series, "E2")}


class ChartWorkbookAsReadTest(velmora_support.LiveHandlesTestCase):
    """A read chart's workbook is written as read, under its name, while its
    cells hold what they were read with; an edit of its data rebuilds it."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = workbook_deck()
        cls.read = parts_of(cls.data)

    def test_a_chart_read_but_unchanged_keeps_its_workbook_as_read(self):
        for name, use in {"nothing": lambda deck: None, **UNCHANGED}.items():
            with self.subTest(use=name):
                with dudeze.Presentation(io.BytesIO(self.data)) as deck:
                    use(deck)
                    written = parts_of(saved(deck).getvalue())
                self.assertEqual(written.get(BOOK), self.read[BOOK])
                self.assertEqual([n for n in written if n.startswith("ppt/embeddings/")], [BOOK])

    def test_an_edit_rebuilds_the_workbook_with_the_edit(self):
        for name, (edit, changed) in EDITS.items():
            with self.subTest(edit=name):
                with dudeze.Presentation(io.BytesIO(self.data)) as deck:
                    snapshot(chart_of(deck))
                    edit(deck)
                    expected = snapshot(chart_of(deck))
                    written = saved(deck)
                books = [n for n in parts_of(written.getvalue()) if n.startswith("ppt/embeddings/")]
                self.assertEqual(len(books), 1)
                book = parts_of(written.getvalue())[books[0]]
                self.assertNotEqual(book, self.read[BOOK])
                self.assertNotIn(AS_READ, parts_of(book)[SHEET])
                self.assertIn(b"<v>42</v>", parts_of(book)[SHEET])
                with dudeze.Presentation(written) as back:
                    self.assertEqual(snapshot(chart_of(back)), expected)
                    self.assertEqual(cell(back, changed), 42)


CHARTEX = "ppt/charts/chartEx1.xml"
SLIDE = "ppt/slides/slide1.xml"


def chartex_deck():
    """A waterfall and a funnel chart (the choices of two namespaces), the
    first's chartex part carrying a comment the model drops, their fallback
    pictures swapped (what no drawing of them gives), their frames without
    locks as PowerPoint writes them."""
    deck = dudeze.Presentation()
    deck.dudeze[0].shapes.clear()
    for i, kind in enumerate((CT.WATERFALL, CT.FUNNEL)):
        deck.dudeze[0].shapes.add_chart(kind, 20 + 330 * i, 20, 300, 300)

    def edit(parts):
        parts[CHARTEX] = parts[CHARTEX].replace(b"<cx:chart>", AS_READ + b"<cx:chart>", 1)
        first, second = sorted(n for n in parts if n.startswith("ppt/media/"))
        parts[first], parts[second] = parts[second], parts[first]
        parts[SLIDE] = parts[SLIDE].replace(b"<p:cNvGraphicFramePr><a:graphicFrameLocks/></p:cNvGraphicFramePr>",
                                            b"<p:cNvGraphicFramePr/>")
    snapshots = [chartex_snapshot(chart) for chart in deck.dudeze[0].shapes]
    data = repackaged(deck, edit).getvalue()
    del deck
    return data, snapshots


class ChartexReadLaterTest(velmora_support.LiveHandlesTestCase):
    """A chartex chart is read on first use: untouched, its part, what the
    part relates and the frame's fallback picture are written as read."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data, cls.snapshots = chartex_deck()
        cls.read = parts_of(cls.data)

    def test_an_untouched_chartex_chart_is_written_as_read(self):
        self.assertIn(AS_READ, self.read[CHARTEX])
        powerpoint = producer.chartex_deck()
        for name, data, fallbacks in (("ours", self.data, 2), ("PowerPoint's", powerpoint, 1)):
            with self.subTest(name):
                read = parts_of(data)
                with dudeze.Presentation(io.BytesIO(data)) as deck:
                    written = parts_of(saved(deck).getvalue())
                kept = [n for n in read if n.startswith(("ppt/charts/", "ppt/embeddings/", "ppt/media/"))]
                self.assertEqual(len([n for n in kept if n.startswith("ppt/media/")]), fallbacks)
                for part in kept:
                    self.assertEqual(written.get(part), read[part], part)
                for required in (b'Requires="cx1"', b'Requires="cx2"')[:fallbacks]:
                    self.assertIn(required, written[SLIDE])

    def test_the_chart_read_on_first_use_is_the_chart_written(self):
        with dudeze.Presentation(io.BytesIO(self.data)) as deck:
            self.assertEqual([chartex_snapshot(chart) for chart in deck.dudeze[0].shapes], self.snapshots)
            chart = deck.dudeze[0].shapes[0]
            chart.has_legend = False
            written = saved(deck)
            del chart
        self.assertNotIn(AS_READ, parts_of(written.getvalue())[CHARTEX])
        with dudeze.Presentation(written) as back:
            self.assertEqual([chartex_snapshot(chart) for chart in back.dudeze[0].shapes], self.snapshots)
            self.assertEqual([chart.has_legend for chart in back.dudeze[0].shapes], [False, True])


OVERRIDE = "ppt/theme/themeOverride1.xml"
OVERRIDE_TYPE = "application/vnd.openxmlformats-officedocument.themeOverride+xml"
# The deck theme's first two accents (pptx_foreign_support's) and the override's.
THEME_ACCENTS, OVERRIDE_ACCENTS = ("4F81BD", "C0504D"), ("E00000", "00B050")


def override_xml():
    """A theme override as PowerPoint writes one for a chart: colours, fonts and formats of the chart's own."""
    slots = dict(dk1="000000", lt1="FFFFFF", dk2="44546A", lt2="E7E6E6", accent1=OVERRIDE_ACCENTS[0],
                 accent2=OVERRIDE_ACCENTS[1], accent3="A5A5A5", accent4="FFC000", accent5="5B9BD5", accent6="70AD47",
                 hlink="0563C1", folHlink="954F72")
    colours = "".join('<a:%s><a:srgbClr val="%s"/></a:%s>' % (k, v, k) for k, v in slots.items())
    fonts = "".join('<a:%s><a:latin typeface="DejaVu Serif"/><a:ea typeface=""/><a:cs typeface=""/></a:%s>' % (k, k)
                    for k in ("majorFont", "minorFont"))
    solid = '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    lines = "".join('<a:ln w="%d">%s</a:ln>' % (w, solid) for w in (6350, 12700, 19050))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<a:themeOverride xmlns:a="http://schemas.'
            'openxmlformats.org/drawingml/2006/main"><a:clrScheme name="Excel">%s</a:clrScheme><a:fontScheme '
            'name="Excel">%s</a:fontScheme><a:fmtScheme name="Excel"><a:fillStyleLst>%s</a:fillStyleLst><a:lnStyleLst>'
            '%s</a:lnStyleLst><a:effectStyleLst>%s</a:effectStyleLst><a:bgFillStyleLst>%s</a:bgFillStyleLst>'
            '</a:fmtScheme></a:themeOverride>' % (colours, fonts, solid * 3, lines,
                                                  "<a:effectStyle><a:effectLst/></a:effectStyle>" * 3, solid * 3))


def override_deck(read_at_load=False):
    """A chart whose two series are filled in the accents 1 and 2, relating a theme override by an id of its
    own; a chart standing within markup-compatibility content is read at load."""
    categories = str_ref("Sheet1!$A$2:$A$4", ["a", "b", "c"])
    filled = "".join(series(i, "S%d" % i, categories, values).replace(
        "</c:tx>", '</c:tx><c:spPr><a:solidFill><a:schemeClr val="accent%d"/></a:solidFill></c:spPr>' % (i + 1), 1)
        for i, values in enumerate(([3, 5, 7], [4, 6, 8])))
    part = bar_chart(filled)
    if read_at_load:
        chart = re.search(r"<c:chart>.*</c:chart>", part, re.S).group(0)
        part = part.replace(chart, '<mc:AlternateContent xmlns:mc="%s"><mc:Choice xmlns:v9="urn:velmora:none" '
                            'Requires="v9">%s</mc:Choice><mc:Fallback>%s</mc:Fallback></mc:AlternateContent>'
                            % (MC, chart, chart), 1)
    return chart_deck(part, extra_parts={CHART_RELS: rels(("rId7", "themeOverride", "../theme/themeOverride1.xml")),
                                         OVERRIDE: override_xml()},
                      content_types={OVERRIDE: OVERRIDE_TYPE})


def written_overrides(written):
    """Of each chart part of a package: (the id, the name and the bytes of the part its theme override
    relationship reaches, its content type); None for a chart relating none."""
    types = written["[Content_Types].xml"].decode()
    found = {}
    for name in written:
        chart = re.fullmatch(r"ppt/charts/(chart\d+)\.xml", name)
        if not chart:
            continue
        related = written.get("ppt/charts/_rels/%s.xml.rels" % chart.group(1), b"").decode()
        match = re.search(r'Id="(\w+)" Type="[^"]*/themeOverride" Target="../theme/([^"]+)"', related)
        if not match:
            found[name] = None
            continue
        target = "ppt/theme/" + match.group(2)
        kind = re.search(r'PartName="/%s" ContentType="([^"]+)"' % re.escape(target), types)
        found[name] = (match.group(1), target, written.get(target), kind and kind.group(1))
    return found


def edited(deck):
    chart_of(deck).has_legend = False
    return saved(deck)


def slide_cloned(deck):
    deck.dudeze.add_clone(deck.dudeze[0])
    return saved(deck)


def copied_away(deck):
    with dudeze.Presentation() as other:
        other.dudeze.add_clone(deck.dudeze[0])
        return saved(other)


# name -> (the deck is read at load, what writes it, the charts written, the id and name kept as read)
OVERRIDE_SAVES = {
    "unchanged": (False, saved, 1, True),
    "unchanged, read at load": (True, saved, 1, True),
    "chart edited": (False, edited, 1, True),
    "chart edited, read at load": (True, edited, 1, True),
    "slide cloned": (False, slide_cloned, 2, False),
    "copied to another deck": (False, copied_away, 1, False),
}


def colour_count(png, colour, near=4):
    """How many pixels of a PNG are within `near` of the colour (hex) in every channel."""
    _, _, rows = image_support.read_png(png)
    wanted = bytes.fromhex(colour)
    return sum(1 for row in rows for pixel in row if all(abs(a - b) <= near for a, b in zip(pixel[:3], wanted)))


class ChartThemeOverrideTest(velmora_support.LiveHandlesTestCase):
    def test_the_override_goes_with_the_chart(self):
        for name, (at_load, write, charts, as_read) in OVERRIDE_SAVES.items():
            with self.subTest(name):
                original = override_deck(at_load)
                with dudeze.Presentation(io.BytesIO(original)) as deck:
                    written = parts_of(write(deck).getvalue())
                overrides = written_overrides(written)
                self.assertEqual(len(overrides), charts, overrides)
                for chart, kept in overrides.items():
                    self.assertIsNotNone(kept, chart)
                    rid, part, data, kind = kept
                    self.assertEqual(data, parts_of(original)[OVERRIDE])
                    self.assertEqual(kind, OVERRIDE_TYPE)
                    if as_read:
                        self.assertEqual((rid, part), ("rId7", OVERRIDE))

    def test_an_unchanged_chart_relating_an_override_is_written_as_read(self):
        read = parts_of(override_deck())
        with dudeze.Presentation(io.BytesIO(override_deck())) as deck:
            written = parts_of(saved(deck).getvalue())
        for name in (CHART, CHART_RELS, OVERRIDE):
            self.assertEqual(written[name], read[name], name)

    def test_the_chart_is_drawn_in_the_overrides_accents(self):
        for at_load in (False, True):
            for resaved in (False, True):
                with self.subTest(at_load=at_load, resaved=resaved):
                    data = override_deck(at_load)
                    if resaved:
                        with dudeze.Presentation(io.BytesIO(data)) as deck:
                            data = edited(deck).getvalue()
                    with dudeze.Presentation(io.BytesIO(data)) as deck:
                        png = picture(deck.dudeze[0])
                    for ours, theirs in zip(OVERRIDE_ACCENTS, THEME_ACCENTS):
                        self.assertGreater(colour_count(png, ours), 500, ours)
                        self.assertLess(colour_count(png, theirs), 20, theirs)  # an edge blended at most


def one_each(scheme):
    """A format scheme of the first style of each list."""
    return re.sub(r"(<a:(?:fillStyleLst|lnStyleLst|effectStyleLst|bgFillStyleLst)>)(<a:(\w+)\b.*?</a:\3>).*?"
                  r"(</a:(?:fillStyleLst|lnStyleLst|effectStyleLst|bgFillStyleLst)>)", r"\1\2\4", scheme)


# name -> (a theme's format scheme of fewer styles a list than a new theme's three, whether a series of no fill
# of its own is filled)
SHORT_SCHEMES = {
    "no lists": ('<a:fmtScheme name="Office"/>', False),
    "empty lists": ('<a:fmtScheme name="Office"><a:fillStyleLst/><a:lnStyleLst/><a:effectStyleLst/><a:bgFillStyleLst/>'
                    '</a:fmtScheme>', False),
    "one style each": (one_each(FORMAT_SCHEME), True),
}
THEME = "ppt/theme/theme1.xml"


# The kinds of chart drawn in such themes: name -> (the plot's group element, the 3-D view or none).
_SCHEMED_VIEW = '<c:view3D><c:rotX val="15"/><c:rotY val="20"/><c:rAngAx val="0"/><c:perspective val="30"/></c:view3D>'
SCHEMED_KINDS = {"columns": ("barChart", ""), "3-D columns": ("bar3DChart", _SCHEMED_VIEW), "pie": ("pieChart", ""),
                 "3-D pie": ("pie3DChart", _SCHEMED_VIEW.replace('"15"', '"30"').replace('"20"', '"0"'))}


def scheme_deck(name, kind="columns"):
    """Two series of columns of no fill of their own (or a chart of another of SCHEMED_KINDS: a pie of the first,
    the columns' value axis showing its major gridlines), in a theme of the format scheme `name`."""
    categories = str_ref("Sheet1!$A$2:$A$4", ["a", "b", "c"])
    group, view = SCHEMED_KINDS[kind]
    first = series(0, "S0", categories, [3, 5, 7])
    xml = bar_chart(first + series(1, "S1", categories, [4, 6, 8]))
    if kind != "columns":
        xml = xml.replace('<c:axPos val="l"/>', '<c:axPos val="l"/><c:majorGridlines/>').replace(
            "<c:chart>", "<c:chart>" + view).replace("barChart>", group + ">")
    if group.startswith("pie"):
        xml = re.sub(r"<c:%s>.*</c:%s>.*</c:valAx>" % (group, group),
                     '<c:%s><c:varyColors val="1"/>%s</c:%s>' % (group, first, group), xml)
    data = chart_deck(xml)
    parts = parts_of(data)
    parts[THEME] = parts[THEME].replace(FORMAT_SCHEME.encode(), SHORT_SCHEMES[name][0].encode())
    return zipped(parts)


def lines_drawn(rgb):
    """Whether a picture (rows of RGB bytes) shows lines of the chart style's grey (gridlines, axes, walls): more
    of its pixels light grey than a label's edges make."""
    grey = sum(1 for i in range(0, len(rgb), 3) if 150 <= rgb[i] <= 235 and rgb[i] == rgb[i + 1] == rgb[i + 2])
    return grey > 400


def format_scheme(data):
    return re.search(rb"<a:fmtScheme.*?(?:/>|</a:fmtScheme>)", parts_of(data)[THEME]).group(0)


def resaved(data):
    with dudeze.Presentation(io.BytesIO(data)) as deck:
        return saved(deck).getvalue()


class ShortFormatSchemeTest(velmora_support.LiveHandlesTestCase):
    def test_the_format_scheme_is_written_as_read(self):
        for name in SHORT_SCHEMES:
            with self.subTest(name):
                original = scheme_deck(name)
                self.assertEqual(format_scheme(resaved(original)), format_scheme(original))

    def test_series_are_filled_where_the_theme_holds_a_fill_style(self):
        for name, (_, filled) in SHORT_SCHEMES.items():
            for kind in SCHEMED_KINDS:
                with self.subTest(name, kind=kind):
                    with dudeze.Presentation(io.BytesIO(scheme_deck(name, kind))) as deck:
                        png = picture(deck.dudeze[0])
                        rgb = office_support.thumbnail_pixels(deck.dudeze[0])[2]
                    for accent in THEME_ACCENTS[:1 if kind.endswith("pie") else 2]:
                        self.assertEqual(colour_count(png, accent, 40) > 300, filled, accent)
                    # the automatic gridlines, axis lines and walls' outlines drawn with the theme's line styles
                    if kind == "3-D columns":
                        self.assertEqual(lines_drawn(rgb), filled)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeDrawsTheOverrideTest(office_support.ConvertedDecksTestCase):
    """LibreOffice draws a chart's scheme colours through its theme override too, and a chart's series of no fill
    of their own unfilled where the theme's format scheme holds no fill styles, the original and the re-save
    alike."""
    DECKS = dict({"override": override_deck},
                 **{"scheme " + name: (lambda name=name: scheme_deck(name)) for name in SHORT_SCHEMES},
                 **{"resaved scheme " + name: (lambda name=name: resaved(scheme_deck(name))) for name in SHORT_SCHEMES},
                 **{"scheme %s %s" % (name, kind): (lambda name=name, kind=kind: scheme_deck(name, kind))
                    for name in SHORT_SCHEMES for kind in SCHEMED_KINDS if kind != "columns"})

    def test_a_short_format_scheme_is_drawn_as_libreoffice_draws_it(self):
        for name, (_, filled) in SHORT_SCHEMES.items():
            with self.subTest(name):
                office, resave = (office_support.pdf_pages(self.pdfs(which + name)[0], office_support.DPI)[0]
                                  for which in ("scheme ", "resaved scheme "))
                self.assertLess(office_support.share_off(office, resave), office_support.RESAVE_SHARE)
                width, _, data = office
                pixels = {data[i:i + 3].hex().upper() for i in range(0, len(data), 3)}
                self.assertEqual(set(THEME_ACCENTS) <= pixels, filled)
        # 3-D series and pies unfilled, no automatic lines drawn, as velmora draws them
        for name, (_, filled) in SHORT_SCHEMES.items():
            for kind in SCHEMED_KINDS:
                if kind == "columns":
                    continue
                with self.subTest(name, kind=kind):
                    width, _, data = office_support.pdf_pages(self.pdfs("scheme %s %s" % (name, kind))[0], 72)[0]
                    coloured = sum(1 for i in range(0, len(data), 3) if max(data[i:i + 3]) - min(data[i:i + 3]) > 60)
                    self.assertEqual(coloured > 300, filled)
                    if kind == "3-D columns":
                        self.assertEqual(lines_drawn(data), filled)

    def test_the_chart_is_drawn_as_libreoffice_draws_it(self):
        office = office_support.pdf_pages(self.pdfs("override")[0], office_support.DPI)[0]
        with dudeze.Presentation(io.BytesIO(override_deck())) as deck:
            ours = office_support.thumbnail_pixels(deck.dudeze[0])
        width, _, data = office
        pixels = {data[i:i + 3].hex().upper() for i in range(0, len(data), 3)}
        self.assertTrue(set(OVERRIDE_ACCENTS) <= pixels)
        self.assertFalse(set(THEME_ACCENTS) & pixels)
        share = office_support.share_off(*office_support.cropped_alike(office, ours))
        self.assertLess(share, office_support.THUMBNAIL_SHARE)


if __name__ == "__main__":
    unittest.main()
