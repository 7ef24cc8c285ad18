"""Decks in the forms other producers write, and decks LibreOffice itself
wrote (fodp_support), loaded by velmora and saved back unchanged: every
element and attribute kept, and drawn by LibreOffice beside their originals
(one conversion for the whole suite): the same words on every page, pixels
within a small share; and velmora's own picture of each slide close to
LibreOffice's picture of the original."""
import io
import os
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support
import image_support
import office_support
import pptx_producer_support as producer
import resave_support
import test_dudeze_pptx_foreign_chart_content as chart_content
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import parts_of, placeholder, solid, xfrm
from velmora import mirotal

OFFICE, WHY = office_support.DRAWN, office_support.DRAWN_WHY
RECT = producer.RECT
DPI, SCALE = office_support.DPI, office_support.SCALE


def styled_title_deck():
    """A title slide whose subtitle carries a style of its own, as PowerPoint writes one."""
    style = ('<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1">'
             '<a:schemeClr val="accent2"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>'
             '<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>')
    title = placeholder(2, "Title 1", 'type="ctrTitle"', xfrm(60, 120, 600, 120), text="A title")
    subtitle = placeholder(3, "Subtitle 2", 'type="subTitle" idx="1"', xfrm(60, 300, 600, 100), text="Styled words")
    return producer.deck(title + subtitle.replace("</p:spPr>", "</p:spPr>" + style),
                         [("ppt/slides/_rels/slide1.xml.rels", "slideLayout1.xml", "slideLayout2.xml"),
                          producer.FORMATTED_THEME])


def group_deck():
    """A group scaled from its children's space holding a turned rectangle and a text box."""
    child = producer.shape(4, "Turned", xfrm(0, 0, 200, 100).replace("<a:xfrm>", '<a:xfrm rot="1800000">') + RECT
                           + solid("C0504D"), text="Turned")
    box = producer.shape(5, "Caption", xfrm(0, 200, 400, 60) + RECT + "<a:noFill/>", text="Group caption",
                         tx_box=True)
    frame = xfrm(100, 100, 600, 390).replace("</a:xfrm>", "")
    return producer.deck(
        '<p:grpSp><p:nvGrpSpPr><p:cNvPr id="3" name="Group 2"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>'
        '%s<a:chOff x="0" y="0"/><a:chExt cx="5080000" cy="3302000"/></a:xfrm></p:grpSpPr>%s%s</p:grpSp>'
        % (frame, child, box))


def table_deck():
    """A two by three table with a header row and a filled cell, on the deck's default table style."""
    cell = ('<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="1800" dirty="0"/><a:t>%s'
            '</a:t></a:r></a:p></a:txBody><a:tcPr>%s</a:tcPr></a:tc>')
    rows = [["Region", "Sales"], ["North", "120"], ["South", "95"]]
    body = "".join('<a:tr h="%d">%s</a:tr>' % (40 * 12700, "".join(
        cell % (text, solid("FFC000") if (r, c) == (2, 1) else "") for c, text in enumerate(row)))
        for r, row in enumerate(rows))
    frame = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Table 3"/><p:cNvGraphicFramePr>'
             '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
             '<p:xfrm><a:off x="1270000" y="1270000"/><a:ext cx="5080000" cy="1524000"/></p:xfrm><a:graphic>'
             '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>'
             '<a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}'
             '</a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol w="2540000"/><a:gridCol w="2540000"/></a:tblGrid>%s'
             '</a:tbl></a:graphicData></a:graphic></p:graphicFrame>' % body)
    styles = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<a:tblStyleLst xmlns:a="http://schemas.'
              'openxmlformats.org/drawingml/2006/main" def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>')
    return producer.deck(frame, extra_parts={"ppt/tableStyles.xml": styles}, content_types={
        "ppt/tableStyles.xml": "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"},
        edits=[("ppt/_rels/presentation.xml.rels", "</Relationships>", '<Relationship Id="rId90" Type="http://'
                "schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles\" Target=\"tableStyles.xml\"/>"
                "</Relationships>")])


def chart_deck():
    """A column chart of two series, each with its fill as PowerPoint writes it, and no gridlines, its axes
    leaving their tick marks, label positions and crossings to their defaults; its theme with the formatting
    scheme PowerPoint writes (LibreOffice draws a chart's lines from it)."""
    import test_dudeze_pptx_foreign_charts as charts
    chart = charts.chart_part()
    for accent, name in ((1, "S1"), (2, "S2")):
        chart = chart.replace("<c:v>%s</c:v></c:pt></c:strCache></c:strRef></c:tx>" % name,
                              "<c:v>%s</c:v></c:pt></c:strCache></c:strRef></c:tx><c:spPr><a:solidFill><a:schemeClr "
                              'val="accent%d"/></a:solidFill></c:spPr>' % (name, accent))
    chart = chart.replace("$B$1</c:f><c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>S2", "$C$1</c:f>"
                          "<c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>S2")
    return producer.edited(charts.deck(), [("ppt/charts/chart1.xml", charts.chart_part(), chart),
                                           producer.FORMATTED_THEME])


# A picture of four coloured quarters, so that a turn or a mirror shows.
QUARTERS = image_support.png_bytes(8, 8, [[(255, 0, 0, 255) if x < 4 else (0, 0, 255, 255) for x in range(8)]
                                          if y < 4 else [(0, 160, 0, 255) if x < 4 else (255, 200, 0, 255)
                                                         for x in range(8)] for y in range(8)])


def _quarters_jpeg(size=32):
    bitmap = mirotal.Bitmap(size, size)
    half = size // 2
    for y in range(size):
        for x in range(size):
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(
                (0xFFFF0000 if x < half else 0xFF0000FF) if y < half else (0xFF00A000 if x < half else 0xFFFFC800)))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.jpeg)
    return stream.getvalue()


QUARTERS_JPEG = _quarters_jpeg()


def picture_deck(name="image1.png", picture=QUARTERS, content_types=None):
    pic = producer.SVG_TREE.replace('<a:extLst><a:ext uri="{96DAC541-7B7A-43D3-8B79-37D633B846F1}">'
                                    '<asvg:svgBlip xmlns:asvg="%s" r:embed="rId3"/></a:ext></a:extLst>'
                                    % producer.ASVG, "")
    return producer.deck(pic, slide_rels=[("rId2", "image", "../media/" + name)],
                         extra_parts={"ppt/media/" + name: picture}, content_types=content_types)


def jpeg_picture_deck():
    """The picture as a JPEG file, which a save stores undeflated."""
    return picture_deck("image1.jpeg", QUARTERS_JPEG, {"ppt/media/image1.jpeg": "image/jpeg"})


def cropped_picture_deck():
    """The picture less its left and top quarters."""
    return producer.edited(picture_deck(), [(producer.SLIDE, "<a:stretch>", '<a:srcRect l="25000" t="25000"/><a:stretch>')])


# A picture whose left half is transparent, its right half red.
HALF_CLEAR = image_support.png_bytes(20, 20, [[(0, 0, 255, 0)] * 10 + [(255, 0, 0, 255)] * 10] * 20)


def filled_pictures_deck():
    """Pictures over fills: its own solid fill, where the transparent half and
    a negative bottom crop leave the frame; its style's fill; its own gradient
    over its style's, a negative left crop moving the picture right."""
    def pic(shape_id, frame, sp_pr, style="", crop=""):
        return ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="Picture %d"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>'
                '<p:blipFill><a:blip r:embed="rId2"/>%s<a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s%s'
                '</p:spPr>%s</p:pic>' % (shape_id, shape_id, crop, xfrm(*frame), RECT, sp_pr, style))
    gradient = ('<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="00FF00"/></a:gs><a:gs pos="100000"><a:srgbClr '
                'val="0000FF"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill>')
    tree = (pic(2, (40, 60, 200, 200), solid("00FF00"), crop='<a:srcRect b="-50000"/>')
            + pic(3, (270, 60, 200, 200), "", producer.SHAPE_STYLE)
            + pic(4, (500, 60, 180, 200), gradient, producer.SHAPE_STYLE, '<a:srcRect l="-50000"/>'))
    return producer.deck(tree, [producer.FORMATTED_THEME],
                         slide_rels=[("rId2", "image", "../media/image1.png")],
                         extra_parts={"ppt/media/image1.png": HALF_CLEAR})


# name -> (the deck, why LibreOffice draws the re-save otherwise or None,
# why velmora's picture of it is not LibreOffice's or None).
DECKS = {
    "powerpoint": (producer.powerpoint_deck, None, None),
    "libreoffice": (producer.libreoffice_deck, None, None),
    "python-pptx": (producer.python_pptx_deck, None,
                    "LibreOffice draws a layout's ellipse placeholder as a rectangle and centres an unwrapped text"),
    "svg": (producer.svg_deck, None, None),
    "styled-title": (styled_title_deck, None, None),
    "group": (group_deck, None, None),
    "table": (table_deck, None, None),
    # a built-in table style on a dark deck's colour map, left to the reader (python-pptx's form) or defined
    # in the package (PowerPoint's)
    "table-dark-map": (lambda: producer.styled_table_deck(edits=[producer.DARK_MAP]), None, None),
    "table-style-defined": (lambda: producer.styled_table_deck(defined=True, edits=[producer.DARK_MAP]), None, None),
    # eight rows of small text: at half size its lines stand where they do at full size
    "table-8x4": (lambda: producer.styled_table_deck(rows=8, columns=4), None, None),
    "chart": (chart_deck, None, None),
    "picture": (picture_deck, None, None),
    "jpeg-picture": (jpeg_picture_deck, None, None),
    "cropped-picture": (cropped_picture_deck, None, None),
    "filled-pictures": (filled_pictures_deck, None, None),
}
# Decks LibreOffice wrote of flat ODP documents and of velmora's charts.
WRITTEN = list(fodp_support.FODP) + list(fodp_support.THROUGH_LIBREOFFICE)
DECKS.update({name: (fodp_support.deck(name), None, None) for name in WRITTEN})
# Why a re-save loses what a deck held: name -> the reason.
KEPT_WHY = {}
KEPT_EXCEPTED = {name: office_support.LIBREOFFICE_IDS for name in WRITTEN}
RESAVE_SHARE, THUMBNAIL_SHARE = office_support.RESAVE_SHARE, office_support.THUMBNAIL_SHARE


def page_pixels(pdf, page):
    return office_support.page_pixels(pdf, page, DPI)


thumbnail_pixels = office_support.thumbnail_pixels


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeDrawsTheResaveTest(office_support.ResaveChecks, velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = office_support.class_folder(cls, "velmora-resave-")
        cls.thumbnails, cls.packages = {}, {}
        paths = []
        for name, (make, _, _) in DECKS.items():
            data = make()
            deck = loaded(data)
            cls.thumbnails[name] = [thumbnail_pixels(slide) for slide in deck.dudeze]
            cls.packages[name] = data, saved(deck)
            for suffix, content in zip(("", "-again"), cls.packages[name]):
                paths.append(os.path.join(cls.folder, name + suffix + ".pptx"))
                with open(paths[-1], "wb") as out:
                    out.write(content)
            del deck
        office_support.convert(*paths, folder=cls.folder)

    def kept_case(self, name):
        super().kept_case(name, excepted=KEPT_EXCEPTED.get(name, ()))

    def resave_case(self, name):
        for page in range(1, len(self.thumbnails[name]) + 1):
            with self.subTest(page=page):
                self.resave_page_case(name, page)

    def thumbnail_case(self, name):
        for page in range(1, len(self.thumbnails[name]) + 1):
            with self.subTest(page=page):
                self.thumbnail_page_case(name, page)


def every_replaced(data, part, old, new):
    """The package `data` with every `old` of `part` made `new`."""
    text = parts_of(data)[part].decode()
    return producer.edited(data, [(part, text, text.replace(old, new))])


def near_colour(picture, x, y, colour, by=48, reach=1):
    """Whether a pixel of `picture` within `reach` of (x, y) is within `by` of `colour`."""
    width, _, pixels = picture
    return any(all(abs(pixels[((y + dy) * width + x + dx) * 3 + k] - colour[k]) <= by for k in range(3))
               for dy in range(-reach, reach + 1) for dx in range(-reach, reach + 1))


def full_size(slide):
    stream = io.BytesIO()
    slide.get_thumbnail(1, 1).save(stream, mirotal.imaging.ImageFormat.png)
    width, height, rows = image_support.read_png(stream.getvalue())
    return width, height, bytes(v for row in rows for pixel in row for v in pixel[:3])


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficesMarksDrawnTest(velmora_support.LiveHandlesTestCase):
    """What LibreOffice writes as its own habits, drawn as LibreOffice draws it: a line of width 0 as a
    hairline, a bent connector along its bends, a hyperlink in the theme's colour, a StarBats bullet as the
    bullet it stands for."""

    def test_a_line_of_width_0_is_a_hairline(self):
        # the box "End" at 340.2 pt across, 255.1 to 326.0 pt down, outlined in #3465A4 at width 0
        picture = full_size(loaded(fodp_support.written()["lo-connectors"]).dudeze[0])
        self.assertTrue(near_colour(picture, 340, 300, (0x34, 0x65, 0xA4)))

    def test_a_bent_connector_runs_along_its_bend(self):
        # from the right of "Start" (198.4, 120.5 pt) across to 411 pt, then down to the top of "End"
        picture = full_size(loaded(fodp_support.written()["lo-connectors"]).dudeze[0])
        for x, y in ((300, 120), (411, 121), (411, 200)):
            with self.subTest(x=x, y=y):
                self.assertTrue(near_colour(picture, x, y, (0, 0, 0), by=90))

    def test_a_hyperlinked_run_is_drawn_in_the_themes_hyperlink_colour_unless_it_takes_its_texts(self):
        # "the report", at about 130 to 190 pt across and 115 to 132 pt down, black in its run; the theme's
        # hyperlink colour #0000FF
        data = fodp_support.written()["lo-text"]
        own = producer.edited(data, [("ppt/slides/slide1.xml", '<a:hlinkClick r:id="rId1"/>',
                                      '<a:hlinkClick r:id="rId1"><a:extLst><a:ext uri="{A12FA001-AC4F-418D-AE19-'
                                      '62706E023703}"><ahyp:hlinkClr xmlns:ahyp="http://schemas.microsoft.com/office/'
                                      'drawing/2018/hyperlinkcolor" val="tx"/></a:ext></a:extLst></a:hlinkClick>')])
        for deck, blue in ((data, True), (own, False)):
            with self.subTest(blue=blue):
                picture = thumbnail_pixels(loaded(deck).dudeze[0])
                found = any(near_colour(picture, x, y, (0, 0, 255), by=60, reach=0)
                            for x in range(130, 190) for y in range(115, 132))
                self.assertEqual(found, blue)

    def test_a_starbats_bullet_is_drawn_as_the_bullet(self):
        data = fodp_support.written()["lo-text"]
        plain = every_replaced(data, "ppt/slides/slide1.xml", '<a:buFont typeface="starbats" charset="2"/>'
                               '<a:buChar char="\uf095"/>', '<a:buFont typeface="OpenSymbol"/><a:buChar char="\u2022"/>')
        self.assertNotEqual(plain, data)
        # alike but for anti-aliasing (a pixel off by at most 64, or matched a pixel away)
        self.assertEqual(office_support.share_off(thumbnail_pixels(loaded(data).dudeze[0]),
                                                  thumbnail_pixels(loaded(plain).dudeze[0])), 0)


# Charts whose re-save LibreOffice must read as it reads the original: name -> the deck.
CHART_DECKS = {
    "chart": chart_deck,
    "bare-axes": lambda: chart_content.deck(chart_content.bare_axes_chart()),
}
_ODF = {"style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
        "chart": "urn:oasis:names:tc:opendocument:xmlns:chart:1.0"}


def chart_axes(odp):
    """LibreOffice's reading of each chart axis in a presentation it wrote: {(object, axis name): its chart
    properties}."""
    axes = {}
    with zipfile.ZipFile(odp) as z:
        for name in sorted(n for n in z.namelist() if n.startswith("Object") and n.endswith("/content.xml")):
            root = ET.fromstring(z.read(name))
            styles = {style.get("{%s}name" % _ODF["style"]): style.find("style:chart-properties", _ODF)
                      for style in root.iter("{%s}style" % _ODF["style"])}
            for axis in root.iter("{%s}axis" % _ODF["chart"]):
                shown = styles.get(axis.get("{%s}style-name" % _ODF["chart"]))
                axes[(name, axis.get("{%s}name" % _ODF["chart"]))] = dict(shown.attrib) if shown is not None else {}
    return axes


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeReadsTheChartsAlikeTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice reads a chart's re-save as the original: each axis with the same tick marks, label
    placement, crossing and scale."""

    def test_each_axis_reads_as_in_the_original(self):
        with tempfile.TemporaryDirectory(prefix="velmora-charts-") as folder:
            paths = []
            for name, make in CHART_DECKS.items():
                data = make()
                for suffix, content in (("", data), ("-again", saved(loaded(data)))):
                    paths.append(os.path.join(folder, name + suffix + ".pptx"))
                    with open(paths[-1], "wb") as out:
                        out.write(content)
            office_support.convert(*paths, to="odp", folder=folder)
            for name in CHART_DECKS:
                with self.subTest(name):
                    original = chart_axes(os.path.join(folder, name + ".odp"))
                    self.assertTrue(original)
                    self.assertEqual(chart_axes(os.path.join(folder, name + "-again.odp")), original)


def _case(check, name, why):
    def test(self):
        getattr(self, check + "_case")(name)
    test.__name__ = "test_%s_%s" % (name.replace("-", "_"), {
        "kept": "resave_keeps_every_element_and_attribute",
        "words": "the_same_words_on_every_page_of_the_resave", "resave": "libreoffice_draws_the_resave_alike",
        "thumbnail": "velmora_draws_the_original_as_libreoffice"}[check])
    return unittest.expectedFailure(test) if why else test


for _name, (_, _resave_why, _thumbnail_why) in DECKS.items():
    for _check, _why in (("kept", KEPT_WHY.get(_name)), ("words", None), ("resave", _resave_why),
                         ("thumbnail", _thumbnail_why)):
        _test = _case(_check, _name, _why)
        setattr(LibreOfficeDrawsTheResaveTest, _test.__name__, _test)


if __name__ == "__main__":
    unittest.main()
