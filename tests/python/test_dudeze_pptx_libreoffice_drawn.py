"""Shapes in the forms LibreOffice writes them, drawn by velmora as LibreOffice
draws them, on a slide picture and in velmora's PDF: a circle path
gradient about a focus no direction names (on a mirrored shape, its stops
translucent over what lies behind), a rectangle path's growing rectangles,
the shadow and glow a shape of no fill and no line casts from its text,
a run's highlight behind it, table borders thinner than a pixel a pixel
wide, a picture's tiles at their scale and alignment, preset patterns as
hatches of lines at their distance on the page, a JPEG's colours near the
one a colour change makes clear made clear with it, and (in the PDF) a
picture magnified many times as its pixels."""
import io
import os
import unittest

import image_support
import office_support
import pptx_producer_support as producer
from pptx_dml_support import loaded
from pptx_foreign_support import xfrm
from velmora import mirotal
from test_dudeze_pptx_libreoffice import OFFICE, WHY, page_pixels, thumbnail_pixels


def gradient(path, focus, stops):
    """A path gradient fill: `stops` (position, colour, alpha or None), `focus` the a:fillToRect's attributes."""
    listed = "".join('<a:gs pos="%d"><a:srgbClr val="%s">%s</a:srgbClr></a:gs>'
                     % (pos, colour, '<a:alpha val="%d"/>' % alpha if alpha is not None else "")
                     for pos, colour, alpha in stops)
    return ('<a:gradFill rotWithShape="0"><a:gsLst>%s</a:gsLst><a:path path="%s"><a:fillToRect %s/></a:path>'
            '</a:gradFill>' % (listed, path, focus))


def lo_shape(shape_id, frame, fill, effects="", text="", colour="000000", highlight=None):
    """A shape as LibreOffice writes one: no style, a line of width 0, its text's own colour (and highlight)."""
    marked = '<a:highlight><a:srgbClr val="%s"/></a:highlight>' % highlight if highlight else ""
    body = ('<a:r><a:rPr b="1" lang="en-US" sz="4400" spc="-1" strike="noStrike"><a:solidFill><a:srgbClr val="%s"/>'
            '</a:solidFill>%s<a:latin typeface="DejaVu Sans"/></a:rPr><a:t>%s</a:t></a:r>'
            % (colour, marked, text)) if text else ""
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name=""/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s%s%s'
            '<a:ln w="0"><a:noFill/></a:ln>%s</p:spPr><p:txBody><a:bodyPr lIns="0" rIns="0" tIns="0" bIns="0" '
            'anchor="ctr"><a:noAutofit/></a:bodyPr><a:p><a:pPr algn="ctr"/>%s</a:p></p:txBody></p:sp>'
            % (shape_id, frame, producer.RECT, fill, effects, body))


def thin_borders():
    """A table as LibreOffice writes one: rows parted by borders far thinner than a pixel."""
    border = '<a:lnB w="720"><a:solidFill><a:srgbClr val="333333"/></a:solidFill></a:lnB>'
    cell = ('<a:tc><a:txBody><a:bodyPr/><a:p><a:endParaRPr lang="en-US" sz="1800"/></a:p></a:txBody><a:tcPr>'
            '<a:lnL><a:noFill/></a:lnL><a:lnR><a:noFill/></a:lnR><a:lnT><a:noFill/></a:lnT>%s%s</a:tcPr></a:tc>'
            % (border, producer.solid("FFFFFF")))
    rows = "".join('<a:tr h="%d">%s</a:tr>' % (40 * 12700, cell * 3) for _ in range(6))
    return producer.deck(
        '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="2" name=""/><p:cNvGraphicFramePr/><p:nvPr/>'
        '</p:nvGraphicFramePr><p:xfrm><a:off x="762000" y="1270000"/><a:ext cx="7620000" cy="3048000"/></p:xfrm>'
        '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/>'
        '<a:tblGrid>%s</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
        % ('<a:gridCol w="2540000"/>' * 3, rows))


def tiled(tile):
    """A box tiled with a picture of four coloured quarters, 16 pixels square (12 points at 96 dpi), as
    LibreOffice writes it: `tile` the a:tile's attributes."""
    quarters = image_support.png_bytes(16, 16, [[(255, 0, 0, 255)] * 8 + [(0, 160, 0, 255)] * 8] * 8 +
                                       [[(0, 0, 255, 255)] * 8 + [(255, 220, 0, 255)] * 8] * 8)
    fill = '<a:blipFill rotWithShape="0"><a:blip r:embed="rId2"></a:blip><a:srcRect/><a:tile %s/></a:blipFill>' % tile
    return producer.deck(lo_shape(2, xfrm(100, 100, 300, 200), fill), slide_rels=[("rId2", "image", "../media/image1.png")],
                         extra_parts={"ppt/media/image1.png": quarters})


def pattern(preset, fore="C9211E", back='<a:srgbClr val="FFFFFF"/>'):
    return ('<a:pattFill prst="%s"><a:fgClr><a:srgbClr val="%s"/></a:fgClr><a:bgClr>%s</a:bgClr></a:pattFill>'
            % (preset, fore, back))


# Presets of lines along the page, up and down it, steep, in twos and threes, dense and sparse.
PRESETS = ["ltUpDiag", "dkDnDiag", "ltHorz", "dkVert", "smGrid", "pct50", "pct90", "dashDnDiag", "shingle",
           "dotGrid", "lgConfetti", "divot"]


def patterns():
    """Boxes of preset patterns as PowerPoint writes them."""
    return producer.deck("".join(lo_shape(n + 2, xfrm(30 + 170 * (n % 4), 40 + 160 * (n // 4), 150, 140),
                                          pattern(preset)) for n, preset in enumerate(PRESETS)))


def placed_patterns():
    """Patterns on a turned box, a round one, a page background, and one of no background (as LibreOffice
    writes a hatch alone) over a solid box."""
    turned = lo_shape(2, xfrm(60, 60, 240, 150).replace("<a:xfrm>", '<a:xfrm rot="1800000">'), pattern("dotGrid"))
    round_one = lo_shape(3, xfrm(400, 60, 260, 170), pattern("cross", "2A6099")).replace('prst="rect"',
                                                                                         'prst="ellipse"')
    under = lo_shape(4, xfrm(380, 300, 120, 200), producer.solid("77BC65"))
    alone = lo_shape(5, xfrm(340, 340, 320, 120),
                     pattern("wdUpDiag", "000000", '<a:srgbClr val="FFFFFF"><a:alpha val="0"/></a:srgbClr>'))
    background = '<p:bg><p:bgPr>%s<a:effectLst/></p:bgPr></p:bg>' % pattern("ltVert", "B4C7DC")
    return producer.deck(turned + round_one + under + alone,
                         edits=[("ppt/slides/slide1.xml", "<p:cSld>", "<p:cSld>" + background)])


def magnified():
    """A picture of four pixels drawn a hundred times their size, and a picture fill of it."""
    quarters = image_support.png_bytes(2, 2, [[(255, 0, 0, 255), (0, 160, 0, 255)],
                                              [(0, 0, 255, 255), (255, 220, 0, 255)]])
    picture = ('<p:pic><p:nvPicPr><p:cNvPr id="2" name=""/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>'
               '<a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s</p:spPr>'
               '</p:pic>' % (xfrm(60, 100, 280, 280), producer.RECT))
    fill = lo_shape(3, xfrm(380, 100, 280, 280), '<a:blipFill rotWithShape="0"><a:blip r:embed="rId2"/>'
                    '<a:stretch><a:fillRect/></a:stretch></a:blipFill>')
    return producer.deck(picture + fill, slide_rels=[("rId2", "image", "../media/image1.png")],
                         extra_parts={"ppt/media/image1.png": quarters})


def colour_changed(kind):
    """A picture of cells of colours near the one a colour change makes clear, 5 apart in red across and green
    down, stretched over a dark box: LibreOffice clears a JPEG's within 15 a channel, a bitmap's exact colour."""
    offsets = range(-30, 31, 5)
    size = 16 * len(offsets)
    bitmap = mirotal.Bitmap(size, size)
    for y in range(size):
        for x in range(size):
            red, green = min(255, 250 + offsets[x // 16]), 200 + offsets[y // 16]
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(0xFF000000 | red << 16 | green << 8 | 40))
    stream = io.BytesIO()
    bitmap.save(stream, getattr(mirotal.imaging.ImageFormat, kind))
    change = ('<a:clrChange><a:clrFrom><a:srgbClr val="FAC828"/></a:clrFrom><a:clrTo><a:srgbClr val="FAC828">'
              '<a:alpha val="0"/></a:srgbClr></a:clrTo></a:clrChange>')
    picture = ('<p:pic><p:nvPicPr><p:cNvPr id="3" name=""/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>'
               '<a:blip r:embed="rId2">%s</a:blip><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s'
               '</p:spPr></p:pic>' % (change, xfrm(152, 62, 416, 416), producer.RECT))
    media = "ppt/media/image1." + kind
    return producer.deck(lo_shape(2, xfrm(120, 40, 480, 460), producer.solid("203864")) + picture,
                         slide_rels=[("rId2", "image", "../media/image1." + kind)],
                         extra_parts={media: stream.getvalue()}, content_types={media: "image/" + kind})


# Behind the translucent gradient, a dark box; the gradient's shape is
# mirrored, its focus low and to the left as the page shows it.
BACKDROP = lo_shape(2, xfrm(60, 60, 600, 400), producer.solid("000032"))
FOCUSED_CIRCLE = lo_shape(3, xfrm(60, 60, 600, 400).replace("<a:xfrm>", '<a:xfrm flipH="1">'), gradient(
    "circle", 'l="25000" t="80000" r="75000" b="20000"', [(0, "FFFFFF", 90196), (75000, "FFFFFF", 20000),
                                                          (100000, "FFFFFF", 20000)]))
# A square, so that LibreOffice's rectangles and the growing ones agree.
RECTANGLE_PATH = lo_shape(2, xfrm(210, 120, 300, 300), gradient(
    "rect", 'l="50000" t="50000" r="50000" b="50000"', [(0, "000000", None), (100000, "FFFFFF", None)]))
SHADOW = ('<a:effectLst><a:outerShdw dist="36147" dir="2700000" blurRad="76320" rotWithShape="0">'
          '<a:srgbClr val="e8a202"/></a:outerShdw></a:effectLst>')
GLOW = '<a:effectLst><a:glow rad="63500"><a:srgbClr val="e8a202"/></a:glow></a:effectLst>'

DECKS = {
    "focused-circle": lambda: producer.deck(BACKDROP + FOCUSED_CIRCLE),
    "rectangle-path": lambda: producer.deck(RECTANGLE_PATH),
    "text-shadow": lambda: producer.deck(lo_shape(2, xfrm(60, 200, 600, 90), "<a:noFill/>", SHADOW, "Lorem Ipsum")),
    "text-glow": lambda: producer.deck(lo_shape(2, xfrm(60, 200, 600, 90), "<a:noFill/>", GLOW, "Lorem Ipsum")),
    "thin-borders": thin_borders,
    "centred-tiles": lambda: tiled('tx="0" ty="0" sx="200000" sy="200000" algn="ctr"'),
    "cornered-tiles": lambda: tiled('sx="300000" sy="200000" algn="br"'),
    "highlighted-text": lambda: producer.deck(lo_shape(2, xfrm(60, 200, 600, 90), "<a:noFill/>", text="Lorem Ipsum",
                                                       colour="FFFFFF", highlight="0d84a1")),
    "patterns": patterns,
    "placed-patterns": placed_patterns,
    "magnified-picture": magnified,
    "colour-changed-jpeg": lambda: colour_changed("jpeg"),
    "colour-changed-bmp": lambda: colour_changed("bmp"),
}
# The share of pixels no pixel of the other picture near it matches within
# `by` in every channel: a gradient's colours are compared closer; hatch
# lines closer than a pixel show a moire where they fall.
ALIKE = {"focused-circle": (48, 0.01), "rectangle-path": (48, 0.01), "text-shadow": (64, 0.02),
         "text-glow": (64, 0.02),
         "highlighted-text": (64, 0.02), "thin-borders": (64, 0.001),
         "centred-tiles": (64, 0.01), "cornered-tiles": (64, 0.01), "patterns": (64, 0.02),
         "placed-patterns": (64, 0.01), "magnified-picture": (64, 0.01), "colour-changed-jpeg": (64, 0.01),
         "colour-changed-bmp": (64, 0.001)}
# Decks whose slide picture velmora draws apart from LibreOffice's PDF on purpose: name -> why.
THUMBNAIL_APART = {"magnified-picture": "poppler samples a magnified picture of a PDF unsmoothed; velmora's slide "
                                        "picture smooths it, as LibreOffice's own picture of the slide does"}


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeDrawsAlikeTest(office_support.ConvertedDecksTestCase):
    DECKS = DECKS
    VELMORA_PDF = True

    def drawn_alike_case(self, name):
        by, share = ALIKE[name]
        theirs, ours = self.pdfs(name)
        with open(os.path.join(self.folder, name + ".pptx"), "rb") as source:
            thumbnail = thumbnail_pixels(loaded(source.read()).dudeze[0])
        for label, picture in (("thumbnail", thumbnail), ("pdf", page_pixels(ours, 1))):
            if label == "thumbnail" and name in THUMBNAIL_APART:
                continue
            with self.subTest(label):
                off = office_support.share_off(*office_support.cropped_alike(page_pixels(theirs, 1), picture), by=by)
                self.assertLess(off, share)


def _case(name):
    def test(self):
        self.drawn_alike_case(name)
    test.__name__ = "test_%s_is_drawn_as_libreoffice_draws_it" % name.replace("-", "_")
    return test


for _name in DECKS:
    setattr(LibreOfficeDrawsAlikeTest, _case(_name).__name__, _case(_name))


if __name__ == "__main__":
    unittest.main()
