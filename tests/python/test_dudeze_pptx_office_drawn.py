"""Decks as PowerPoint 2016 to 365 writes a business deck: the Office theme
with its formatting scheme and effect styles, placeholders taking their
frames and texts from the layout and master in the theme's fonts, shapes of
the style gallery (shadows, glow, soft edges, reflections, bevels), shape
styles, picture styles, shrunk text, gradients, line ends and dashes, a
styled table, the charts PowerPoint writes and a placeholder's picture.
Each deck is loaded and saved back whole, LibreOffice draws the re-save as
the original, and velmora's thumbnails draw what LibreOffice draws of the
original."""
import os
import re
import unittest

import image_support
import office_support
import pptx_foreign_support as foreign
import pptx_producer_support as producer
import velmora_support
from pptx_dml_support import loaded
from pptx_foreign_support import EMU, xfrm

# ------------------------------------------------------------ the theme

_PH = '<a:schemeClr val="phClr">%s</a:schemeClr>'


def _stops(*stops):
    return "<a:gsLst>%s</a:gsLst>" % "".join('<a:gs pos="%d">%s</a:gs>' % (pos, _PH % mods) for pos, mods in stops)


OFFICE_SCHEME = (
    '<a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill>%s</a:solidFill>'
    '<a:gradFill rotWithShape="1">%s<a:lin ang="5400000" scaled="0"/></a:gradFill>'
    '<a:gradFill rotWithShape="1">%s<a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst>%s'
    '</a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/>'
    '</a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" '
    'rotWithShape="0"><a:srgbClr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst>'
    '</a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill>%s</a:solidFill><a:solidFill>%s</a:solidFill>'
    '<a:gradFill rotWithShape="1">%s<a:lin ang="5400000" scaled="0"/></a:gradFill></a:bgFillStyleLst></a:fmtScheme>'
    % (_PH % "",
       _stops((0, '<a:lumMod val="110000"/><a:satMod val="105000"/><a:tint val="67000"/>'),
              (50000, '<a:lumMod val="105000"/><a:satMod val="103000"/><a:tint val="73000"/>'),
              (100000, '<a:lumMod val="105000"/><a:satMod val="109000"/><a:tint val="81000"/>')),
       _stops((0, '<a:satMod val="103000"/><a:lumMod val="102000"/><a:tint val="94000"/>'),
              (50000, '<a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100000"/>'),
              (100000, '<a:lumMod val="99000"/><a:satMod val="120000"/><a:shade val="78000"/>')),
       "".join('<a:ln w="%d" cap="flat" cmpd="sng" algn="ctr"><a:solidFill>%s</a:solidFill><a:prstDash val="solid"/>'
               '<a:miter lim="800000"/></a:ln>' % (w, _PH % "") for w in (6350, 12700, 19050)),
       _PH % "", _PH % '<a:tint val="95000"/><a:satMod val="170000"/>',
       _stops((0, '<a:tint val="93000"/><a:satMod val="150000"/><a:shade val="98000"/><a:lumMod val="102000"/>'),
              (50000, '<a:tint val="98000"/><a:satMod val="130000"/><a:shade val="90000"/><a:lumMod val="103000"/>'),
              (100000, '<a:shade val="63000"/><a:satMod val="120000"/>'))))
OFFICE_COLOURS = ('<a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2>'
                  '<a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2>'
                  '<a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4>'
                  '<a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6>'
                  '<a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink>')
_LEVEL = ('<a:lvl1pPr marL="228600" indent="-228600" algn="l"><a:lnSpc><a:spcPct val="90000"/></a:lnSpc>'
          '<a:spcBef><a:spcPts val="1000"/></a:spcBef><a:buFont typeface="Arial"/><a:buChar char="&#8226;"/>'
          '<a:defRPr sz="2800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>'
          '<a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>')
# The Office theme's colours, fonts and formats and the master's text styles in the theme's fonts.
OFFICE_THEME = [
    (producer.THEME, foreign.FORMAT_SCHEME, OFFICE_SCHEME),
    (producer.THEME, '<a:dk2><a:srgbClr val="1F497D"/></a:dk2>', ""),
    (producer.THEME, '<a:lt2><a:srgbClr val="EEECE1"/></a:lt2>', ""),
    (producer.THEME, '<a:accent1><a:srgbClr val="4F81BD"/></a:accent1>', ""),
    (producer.THEME, '<a:accent2><a:srgbClr val="C0504D"/></a:accent2>', ""),
    (producer.THEME, '<a:accent3><a:srgbClr val="9BBB59"/></a:accent3>', ""),
    (producer.THEME, '<a:accent4><a:srgbClr val="8064A2"/></a:accent4>', ""),
    (producer.THEME, '<a:accent5><a:srgbClr val="4BACC6"/></a:accent5>', ""),
    (producer.THEME, '<a:accent6><a:srgbClr val="F79646"/></a:accent6>', ""),
    (producer.THEME, '<a:hlink><a:srgbClr val="0000FF"/></a:hlink><a:folHlink><a:srgbClr val="800080"/></a:folHlink>',
     ""),
    (producer.THEME, '<a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>', '<a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>'
     + OFFICE_COLOURS),
    (producer.MASTER, '<a:lvl1pPr><a:defRPr sz="4400"/></a:lvl1pPr></p:titleStyle>',
     '<a:lvl1pPr algn="l"><a:lnSpc><a:spcPct val="90000"/></a:lnSpc><a:defRPr sz="4400" kern="1200">'
     '<a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mj-lt"/><a:ea typeface="+mj-ea"/>'
     '<a:cs typeface="+mj-cs"/></a:defRPr></a:lvl1pPr></p:titleStyle>'),
    (producer.MASTER, '<a:lvl1pPr><a:defRPr sz="2800"/></a:lvl1pPr>', _LEVEL),
    # the master's title without a fill of its own, as in the Office theme
    (producer.MASTER, '<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill>', "<a:noFill/>"),
]


def title(text, shape_id=2):
    return foreign.placeholder(shape_id, "Title %d" % (shape_id - 1), 'type="title"', text=text)


def shape(shape_id, frame, geometry, sp_pr, style=None, text="", body=""):
    """A p:sp as PowerPoint writes a shape the user drew: its own frame, a
    preset geometry, then `sp_pr`; a p:style (lnRef, fillRef, effectRef,
    fontRef idx) when `style` gives the indices."""
    styled = ""
    if style:
        styled = ('<p:style><a:lnRef idx="%d"><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr>'
                  '</a:lnRef><a:fillRef idx="%d"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="%d">'
                  '<a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor"><a:schemeClr val="lt1"/>'
                  '</a:fontRef></p:style>' % style)
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Shape %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom>%s</p:spPr>%s<p:txBody><a:bodyPr rtlCol="0" anchor="ctr"%s>'
            '</a:bodyPr><a:lstStyle/><a:p><a:pPr algn="ctr"/>%s<a:endParaRPr lang="en-US" sz="1400" dirty="0"/></a:p>'
            '</p:txBody></p:sp>' % (shape_id, shape_id - 1, xfrm(*frame), geometry, sp_pr, styled, body,
                                    '<a:r><a:rPr lang="en-US" sz="1400" dirty="0"/><a:t>%s</a:t></a:r>' % text
                                    if text else ""))


def grid(n, columns=4, w=130, h=90):
    """The frame of the n-th of shapes laid out in rows under a title, in points."""
    return 40 + (w + 40) * (n % columns), 150 + (h + 50) * (n // columns), w, h


ACCENT = '<a:solidFill><a:schemeClr val="accent1"/></a:solidFill>'
ACCENT_LINE = '<a:ln w="12700"><a:solidFill><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr>' \
              '</a:solidFill></a:ln>'


def effects(*items):
    return "<a:effectLst>%s</a:effectLst>" % "".join(items)


def shadow(tag, blur, dist, direction, extra="", alpha=40000, colour="000000"):
    return ('<a:%s blurRad="%d" dist="%d" dir="%d"%s><a:srgbClr val="%s"><a:alpha val="%d"/></a:srgbClr></a:%s>'
            % (tag, blur, dist, direction, extra, colour, alpha, tag))


GLOW = '<a:glow rad="139700"><a:schemeClr val="accent1"><a:satMod val="175000"/><a:alpha val="40000"/></a:schemeClr>' \
       '</a:glow>'
SOFT = '<a:softEdge rad="63500"/>'
REFLECTION = '<a:reflection blurRad="6350" stA="50000" endA="300" endPos="55000" dir="5400000" sy="-100000" ' \
             'algn="bl" rotWithShape="0"/>'
BEVEL = '<a:scene3d><a:camera prst="orthographicFront"/><a:lightRig rig="threePt" dir="t"/></a:scene3d>' \
        '<a:sp3d><a:bevelT w="152400" h="50800" prst="%s"/></a:sp3d>'


def effects_slides():
    """Shapes of the style gallery's effects: outer shadows of each side and alignment, inner shadows, glow,
    soft edges, reflections and bevels."""
    outer = [
        shadow("outerShdw", 50800, 38100, 2700000, ' algn="tl" rotWithShape="0"'),
        shadow("outerShdw", 50800, 38100, 8100000, ' algn="tr" rotWithShape="0"'),
        shadow("outerShdw", 63500, 0, 0, ' sx="102000" sy="102000" algn="ctr" rotWithShape="0"', 40000),
        shadow("outerShdw", 152400, 317500, 5400000, ' sx="90000" sy="-19000" rotWithShape="0"', 15000),
        shadow("outerShdw", 0, 76200, 2700000, ' algn="tl" rotWithShape="0"', 100000, "ED7D31"),
        shadow("outerShdw", 76200, 0, 0, ' sx="90000" sy="90000" algn="ctr" rotWithShape="0"', 60000),
    ]
    first = title("Shadows") + "".join(
        shape(3 + n, grid(n), "rect", ACCENT + ACCENT_LINE + effects(item), text="Shadow %d" % (n + 1))
        for n, item in enumerate(outer)) + shape(
        9, grid(6), "roundRect", ACCENT + ACCENT_LINE + effects(shadow("innerShdw", 63500, 50800, 13500000)),
        text="Inner") + shape(
        10, grid(7), "ellipse", ACCENT + ACCENT_LINE + effects(shadow("innerShdw", 114300, 0, 0, alpha=50000)),
        text="Inside")
    second = title("Glow, soft edges, reflection") + "".join(
        shape(3 + n, grid(n), geometry, ACCENT + ACCENT_LINE + extra, text=words) for n, (geometry, extra, words) in
        enumerate([("rect", effects(GLOW), "Glow"), ("ellipse", effects(GLOW), "Round glow"),
                   ("rect", effects(SOFT), "Soft"), ("ellipse", effects('<a:softEdge rad="127000"/>'), "Softer"),
                   ("rect", effects(REFLECTION), "Mirror"), ("roundRect", effects(GLOW, SOFT), "Both"),
                   ("rect", BEVEL % "circle", "Circle bevel"), ("rect", BEVEL % "angle", "Angle bevel")]))
    return [(1, first), (1, second)]


def styles_slide():
    """Shapes of the theme's styles: each line, fill and effect style, the effect style with the shadow."""
    styles = [(2, 1, 0), (2, 1, 1), (2, 1, 2), (1, 2, 2), (2, 3, 2), (0, 1, 2), (1, 1, 0), (2, 2, 1)]
    return [(1, title("Shape styles") + "".join(
        shape(3 + n, grid(n), "rect", "", style=style, text="Style %d %d %d" % style)
        for n, style in enumerate(styles)))]


# A photograph-like picture: a sky over a field with a sun.
PHOTO = image_support.png_bytes(48, 32, [[(250, 200, 40, 255) if (x - 34) ** 2 + (y - 9) ** 2 < 25 else
                                          (90 + y * 3, 150 + y * 2, 230, 255) if y < 18 else
                                          (60 + x, 140 + (x * y) % 40, 50, 255) for x in range(48)] for y in range(32)])


def picture(shape_id, frame, geometry="rect", sp_pr="", blip="", crop="", ph=""):
    return ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="Picture %d"/><p:cNvPicPr><a:picLocks noGrp="1" '
            'noChangeAspect="1"/></p:cNvPicPr><p:nvPr>%s</p:nvPr></p:nvPicPr><p:blipFill><a:blip r:embed="rId2">%s'
            '</a:blip>%s<a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s<a:prstGeom prst="%s"><a:avLst/>'
            '</a:prstGeom>%s</p:spPr></p:pic>'
            % (shape_id, shape_id - 1, ph, blip, crop, xfrm(*frame), geometry, sp_pr))


WHITE_FRAME = '<a:ln w="88900" cap="sq"><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill><a:miter lim="800000"/>' \
              '</a:ln>'


def pictures_slides():
    """Pictures of the picture styles (frames, rounded and oval, soft edges, shadows), cropped, and recoloured
    (grayscale, duotone, brightness and contrast)."""
    styled = [
        ("rect", WHITE_FRAME + effects(shadow("outerShdw", 55000, 0, 0, ' algn="ctr" rotWithShape="0"', 40000)), ""),
        ("roundRect", effects(shadow("outerShdw", 76200, 38100, 2700000, ' algn="tl" rotWithShape="0"')), ""),
        ("ellipse", '<a:ln w="190500" cap="rnd"><a:solidFill><a:srgbClr val="BDC0BF"/></a:solidFill></a:ln>', ""),
        ("rect", effects('<a:softEdge rad="112500"/>'), ""),
        ("rect", "", '<a:srcRect l="25000" t="10000" r="5000" b="20000"/>'),
        ("snip2DiagRect", WHITE_FRAME, ""),
    ]
    first = title("Picture styles") + "".join(
        picture(3 + n, grid(n, 3, 180, 120), geometry, sp_pr, crop=crop) for n, (geometry, sp_pr, crop)
        in enumerate(styled))
    recolours = ["<a:grayscl/>",
                 '<a:duotone><a:prstClr val="black"/><a:schemeClr val="accent1"><a:tint val="45000"/>'
                 '<a:satMod val="400000"/></a:schemeClr></a:duotone>',
                 '<a:lum bright="40000" contrast="-20000"/>', '<a:lum bright="-30000" contrast="40000"/>',
                 '<a:alphaModFix amt="50000"/>', '<a:biLevel thresh="50000"/>']
    second = title("Recoloured") + "".join(picture(3 + n, grid(n, 3, 180, 120), blip=blip)
                                           for n, blip in enumerate(recolours))
    return [(1, first), (1, second)]


def _paragraphs(texts):
    return "".join('<a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>%s</a:t></a:r></a:p>' % t for t in texts)


def autofit_slides():
    """Bodies of more text than their frames hold, shrunk as PowerPoint wrote them."""
    slides = []
    for n, (scale, reduction, count) in enumerate([(92500, 10000, 9), (77500, 20000, 12)]):
        body = ('<p:sp><p:nvSpPr><p:cNvPr id="3" name="Content Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/>'
                '</p:cNvSpPr><p:nvPr><p:ph idx="1"/></p:nvPr></p:nvSpPr><p:spPr>%s<a:prstGeom prst="rect"><a:avLst/>'
                '</a:prstGeom></p:spPr><p:txBody><a:bodyPr><a:normAutofit fontScale="%d" lnSpcReduction="%d"/>'
                '</a:bodyPr><a:lstStyle/>%s</p:txBody></p:sp>'
                % (xfrm(36, 126, 648, 356), scale, reduction,
                   _paragraphs("Point %d of the quarter's review, said in a few words" % (k + 1)
                               for k in range(count))))
        slides.append((1, title("Shrunk text %d" % (n + 1)) + body))
    return slides


def _gradient(stops, shade, rot=' rotWithShape="1"', tile=""):
    return '<a:gradFill flip="none"%s><a:gsLst>%s</a:gsLst>%s%s</a:gradFill>' % (
        rot, "".join('<a:gs pos="%d"><a:srgbClr val="%s"/></a:gs>' % stop for stop in stops), shade, tile)


TWO = [(0, "4472C4"), (100000, "FFFFFF")]
THREE = [(0, "ED7D31"), (50000, "FFC000"), (100000, "70AD47")]


def gradients_slides():
    """Slide 1: gradients of two stops, linear at angles, turned with the shape or not, and paths from the centre
    and a corner; slide 2: gradients of three stops, and paths whose tile reaches past the shape."""
    focus = '<a:fillToRect l="50000" t="50000" r="50000" b="50000"/>'
    two = [
        _gradient(TWO, '<a:lin ang="5400000" scaled="1"/>'),
        _gradient(TWO, '<a:lin ang="2700000" scaled="1"/>', tile="<a:tileRect/>"),
        _gradient(TWO, '<a:path path="circle">%s</a:path>' % focus, tile="<a:tileRect/>"),
        _gradient(TWO, '<a:path path="rect">%s</a:path>' % focus, tile="<a:tileRect/>"),
        _gradient(TWO, '<a:lin ang="0" scaled="1"/>', rot=' rotWithShape="0"'),
        _gradient(TWO, '<a:lin ang="10800000" scaled="1"/>'),
        _gradient(TWO, '<a:path path="circle"><a:fillToRect r="100000" b="100000"/></a:path>', tile="<a:tileRect/>"),
    ]
    three = [
        _gradient(THREE, '<a:lin ang="2700000" scaled="1"/>', tile="<a:tileRect/>"),
        _gradient(THREE, '<a:path path="rect">%s</a:path>' % focus, tile="<a:tileRect/>"),
        _gradient(THREE, '<a:lin ang="10800000" scaled="1"/>'),
        _gradient(TWO, '<a:path path="circle"><a:fillToRect r="100000" b="100000"/></a:path>',
                  tile='<a:tileRect l="-100000" t="-100000"/>'),
        _gradient(TWO, '<a:path path="rect"><a:fillToRect t="100000" r="100000"/></a:path>',
                  tile='<a:tileRect l="-100000" b="-100000"/>'),
    ]
    turned = shape(11, (560, 290, 120, 60), "rect", _gradient(TWO, '<a:lin ang="0" scaled="1"/>')) \
        .replace("<a:xfrm>", '<a:xfrm rot="2700000">', 1)
    return [(1, title("Gradients %d" % (n + 1)) + "".join(
        shape(3 + k, grid(k), "rect", fill + '<a:ln><a:noFill/></a:ln>') for k, fill in enumerate(fills))
        + (turned if n == 0 else "")) for n, fills in enumerate((two, three))]


def line(shape_id, frame, ln):
    return ('<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="%d" name="Straight Connector %d"/><p:cNvCxnSpPr/><p:nvPr/>'
            '</p:nvCxnSpPr><p:spPr>%s<a:prstGeom prst="line"><a:avLst/></a:prstGeom>%s</p:spPr>'
            '<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0"><a:schemeClr '
            'val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef '
            'idx="minor"><a:schemeClr val="tx1"/></a:fontRef></p:style></p:cxnSp>'
            % (shape_id, shape_id - 1, xfrm(*frame), ln))


def lines_slide():
    ends = [('<a:tailEnd type="triangle"/>', "sysDash"), ('<a:tailEnd type="triangle" w="lg" len="lg"/>', "sysDot"),
            ('<a:headEnd type="oval"/><a:tailEnd type="stealth" w="lg" len="med"/>', "lgDashDot"),
            ('<a:headEnd type="diamond" w="sm" len="sm"/><a:tailEnd type="arrow" w="med" len="lg"/>', "dash"),
            ('<a:tailEnd type="triangle" w="sm" len="sm"/>', "lgDash"), ("", "sysDashDotDot")]
    lines = "".join(line(3 + n, (60, 140 + 55 * n, 380, 30), '<a:ln w="%d"><a:solidFill><a:schemeClr val="accent%d"/>'
                         '</a:solidFill><a:prstDash val="%s"/>%s</a:ln>' % (19050 + 9525 * (n % 3), 1 + n % 2, dash,
                                                                           end))
                    for n, (end, dash) in enumerate(ends))
    outlined = "".join(shape(10 + n, (500, 140 + 110 * n, 170, 80), "rect", '<a:noFill/><a:ln w="28575"><a:solidFill>'
                             '<a:schemeClr val="accent2"/></a:solidFill><a:prstDash val="%s"/></a:ln>' % dash)
                       for n, dash in enumerate(("sysDash", "sysDot", "lgDashDot")))
    return [(1, title("Lines") + lines + outlined)]


def table_slide():
    rows, columns = 5, 4
    cells = "".join('<a:tr h="370840">%s<a:extLst/></a:tr>' % "".join(
        '<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>%s</a:t></a:r></a:p>'
        '</a:txBody><a:tcPr/></a:tc>' % ("Head %d" % c if r == 0 else "%d" % (r * 17 + c * 5))
        for c in range(columns)) for r in range(rows))
    frame = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Table 3"/><p:cNvGraphicFramePr>'
             '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
             '<p:xfrm><a:off x="457200" y="1752600"/><a:ext cx="8128000" cy="1854200"/></p:xfrm><a:graphic>'
             '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>'
             '<a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>%s</a:tableStyleId></a:tblPr><a:tblGrid>%s'
             '</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
             % (producer.MEDIUM_2_ACCENT_1, '<a:gridCol w="2032000"/>' * columns, cells))
    return [(1, title("Table") + frame.replace("<a:extLst/>", ""))]


# ------------------------------------------------------------ charts as PowerPoint writes them

C14 = "http://schemas.microsoft.com/office/drawing/2007/8/2/chart"


def _chart_text(size, colour="595959", bold=False):
    return ('<c:txPr><a:bodyPr rot="0" spcFirstLastPara="1" vertOverflow="ellipsis" vert="horz" wrap="square" '
            'anchor="ctr" anchorCtr="1"/><a:lstStyle/><a:p><a:pPr><a:defRPr sz="%d" b="%d" i="0" u="none" '
            'strike="noStrike" kern="1200" baseline="0"><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
            '<a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:pPr>'
            '<a:endParaRPr lang="en-US"/></a:p></c:txPr>' % (size, bold, colour))


def _values(ref, values, kind="num"):
    points = "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % (i, v) for i, v in enumerate(values))
    if kind == "str":
        return '<c:strRef><c:f>%s</c:f><c:strCache><c:ptCount val="%d"/>%s</c:strCache></c:strRef>' % (
            ref, len(values), points)
    return ('<c:numRef><c:f>%s</c:f><c:numCache><c:formatCode>General</c:formatCode><c:ptCount val="%d"/>%s'
            '</c:numCache></c:numRef>' % (ref, len(values), points))


CATEGORIES = ["Q1", "Q2", "Q3", "Q4"]
SERIES = [("North", [4.3, 2.5, 3.5, 4.5]), ("South", [2.4, 4.4, 1.8, 2.8]), ("West", [2, 2, 3, 5])]
_NO_LINE = '<a:ln><a:noFill/></a:ln>'
_GRID = ('<c:majorGridlines><c:spPr><a:ln w="9525" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr '
         'val="tx1"><a:lumMod val="15000"/><a:lumOff val="85000"/></a:schemeClr></a:solidFill><a:round/></a:ln>'
         '</c:spPr></c:majorGridlines>')


def value_labels(position=None):
    """A series' c:dLbls showing its values as PowerPoint writes them, at `position` (a c:dLblPos value) where
    given."""
    return ('<c:dLbls><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>%s%s<c:showLegendKey val="0"/>'
            '<c:showVal val="1"/><c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/>'
            '<c:showBubbleSize val="0"/></c:dLbls>' % (_chart_text(1197, "404040"),
                                                      '<c:dLblPos val="%s"/>' % position if position else ""))


def _series(n, name, values, sp_pr, labels=False, extra="", tail=""):
    dlbls = value_labels() if labels else ""
    return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx>%s</c:tx><c:spPr>%s</c:spPr>%s%s<c:cat>%s</c:cat>'
            '<c:val>%s</c:val>%s</c:ser>' % (n, n, _values("Sheet1!$%s$1" % "BCD"[n], [name], "str"), sp_pr, extra,
                                           dlbls, _values("Sheet1!$A$2:$A$5", CATEGORIES, "str"),
                                           _values("Sheet1!$%s$2:$%s$5" % ("BCD"[n], "BCD"[n]), values), tail))


_AXIS_LINE = ('<c:spPr><a:noFill/><a:ln w="9525" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr '
              'val="tx1"><a:lumMod val="15000"/><a:lumOff val="85000"/></a:schemeClr></a:solidFill><a:round/></a:ln>'
              '</c:spPr>')
AUTO_ZERO = '<c:crosses val="autoZero"/>'


def _axis(tag, ids, side, sp_pr, grid="", orientation="minMax", crosses=AUTO_ZERO, text=None, title="",
          number='<c:numFmt formatCode="General" sourceLinked="1"/>'):
    """A c:catAx or c:valAx as PowerPoint writes one: `ids` its own id and its crossing axis'; `crosses` where
    it crosses that axis; `title` its c:title, `number` its c:numFmt."""
    tail = ('<c:auto val="1"/><c:lblAlgn val="ctr"/><c:lblOffset val="100"/><c:noMultiLvlLbl val="0"/>'
            if tag == "catAx" else '<c:crossBetween val="%s"/>' % ("midCat" if side == "b" else "between"))
    return ('<c:%s><c:axId val="%d"/><c:scaling><c:orientation val="%s"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="%s"/>%s%s%s<c:majorTickMark val="none"/><c:minorTickMark val="none"/>'
            '<c:tickLblPos val="nextTo"/>%s%s<c:crossAx val="%d"/>%s%s</c:%s>'
            % (tag, ids[0], orientation, side, grid, title, number, sp_pr, text or _chart_text(1197), ids[1], crosses,
               tail, tag))


def chart_title(text, size, sp_pr, turned=False):
    """A c:title of its own text as PowerPoint writes one, of `size` hundredths of a point, its box `sp_pr`
    (turned a quarter left for an upright axis' title)."""
    return ('<c:title><c:tx><c:rich><a:bodyPr rot="%d" spcFirstLastPara="1" vertOverflow="ellipsis" vert="horz" '
            'wrap="square" anchor="ctr" anchorCtr="1"/><a:lstStyle/><a:p><a:pPr><a:defRPr sz="%d" b="0" i="0" '
            'u="none" strike="noStrike" kern="1200" baseline="0"><a:solidFill><a:srgbClr val="595959"/></a:solidFill>'
            '<a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:pPr>'
            '<a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r></a:p></c:rich></c:tx><c:overlay val="0"/>'
            '<c:spPr>%s</c:spPr></c:title>' % (-5400000 if turned else 0, size, text, sp_pr))


def _axes(kind, category=None, value=None):
    """The category (or x) and value axes of a chart of `kind` (bars lying across: "across"): each axis' settings
    as `_axis` takes them."""
    across = {"across": ("l", "b")}.get(kind, ("b", "l"))
    return (_axis("valAx" if kind == "scatter" else "catAx", (1001, 1002), across[0], _AXIS_LINE, **(category or {}))
            + _axis("valAx", (1002, 1001), across[1], '<c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>', _GRID,
                    **(value or {})))


def _pie_points(colours):
    """A pie's points' c:dPt, each filled with its scheme colour, outlined in white."""
    return "".join('<c:dPt><c:idx val="%d"/><c:bubble3D val="0"/><c:spPr><a:solidFill><a:schemeClr val="%s"/>'
                   '</a:solidFill><a:ln w="19050"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln>'
                   '</c:spPr></c:dPt>' % (i, colour) for i, colour in enumerate(colours))


def chart_xml(kind):
    """A chart part as PowerPoint writes one: a style in its choice, a title, values shown, text sizes of 1197 and
    1330 hundredths, the legend at the bottom."""
    colours = ["accent1", "accent2", "accent3", "accent4"]
    if kind == "bar":
        series = "".join(_series(n, name, values, '<a:solidFill><a:schemeClr val="%s"/></a:solidFill>%s'
                                 % (colours[n], _NO_LINE), labels=n == 0, extra='<c:invertIfNegative val="0"/>')
                         for n, (name, values) in enumerate(SERIES))
        plot = ('<c:barChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>%s'
                '<c:gapWidth val="219"/><c:overlap val="-27"/><c:axId val="1001"/><c:axId val="1002"/></c:barChart>%s'
                % (series, _axes(kind)))
    elif kind == "line":
        series = "".join(_series(n, name, values, '<a:ln w="28575" cap="rnd"><a:solidFill><a:schemeClr val="%s"/>'
                                 '</a:solidFill><a:round/></a:ln>' % colours[n], labels=n == 2,
                                 extra='<c:marker><c:symbol val="none"/></c:marker>', tail='<c:smooth val="0"/>')
                         for n, (name, values) in enumerate(SERIES))
        plot = ('<c:lineChart><c:grouping val="standard"/><c:varyColors val="0"/>%s<c:marker val="1"/>'
                '<c:axId val="1001"/><c:axId val="1002"/></c:lineChart>%s' % (series, _axes(kind)))
    else:
        series = _series(0, "Sales", [8.2, 3.2, 1.4, 1.2], "", labels=True, extra=_pie_points(colours)).replace(
            "<c:spPr></c:spPr>", "")
        plot = ('<c:pieChart><c:varyColors val="1"/>%s<c:firstSliceAng val="0"/></c:pieChart>' % series)
    legend = ('<c:legend><c:legendPos val="b"/><c:overlay val="0"/><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln>'
              '</c:spPr>%s</c:legend>' % _chart_text(1197))
    titled = ('<c:title><c:overlay val="0"/><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>%s</c:title>'
              '<c:autoTitleDeleted val="0"/>' % _chart_text(1862).replace('b="0"', 'b="0" spc="0"')
              if kind != "line" else '<c:autoTitleDeleted val="1"/>')
    return _chart_space(titled, plot, legend)


def _chart_space(titled, plot, legend):
    return foreign._CT + (
        '<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="http://schemas.'
        'openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/'
        'relationships" xmlns:c16r2="http://schemas.microsoft.com/office/drawing/2015/06/chart"><c:date1904 val="0"/>'
        '<c:lang val="en-US"/><c:roundedCorners val="0"/><mc:AlternateContent xmlns:mc="%s"><mc:Choice '
        'Requires="c14" xmlns:c14="%s"><c14:style val="102"/></mc:Choice><mc:Fallback><c:style val="2"/>'
        '</mc:Fallback></mc:AlternateContent><c:chart>%s<c:plotArea><c:layout/>%s<c:spPr><a:noFill/><a:ln>'
        '<a:noFill/></a:ln></c:spPr></c:plotArea>%s<c:plotVisOnly val="1"/><c:dispBlanksAs val="gap"/></c:chart>'
        '<c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr><c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>'
        '<a:defRPr/></a:pPr><a:endParaRPr lang="en-US"/></a:p></c:txPr></c:chartSpace>'
        % (foreign.MC, C14, titled, plot, legend))


def chart_frame(n, frame=(60, 130, 600, 380)):
    x, y, w, h = (v * EMU for v in frame)
    return ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Chart 3"/><p:cNvGraphicFramePr/><p:nvPr>'
            '<p:extLst><p:ext uri="{D42A27DB-BD31-4B8C-83A1-F6EECF244321}"><p14:modId xmlns:p14="%s" val="1"/>'
            '</p:ext></p:extLst></p:nvPr></p:nvGraphicFramePr><p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/>'
            '</p:xfrm><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart '
            'xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" r:id="rId%d"/></a:graphicData>'
            '</a:graphic></p:graphicFrame>' % (producer.P14, x, y, w, h, 10 + n))


CHART_KINDS = ("bar", "pie", "line")


def _chart_parts(charts):
    """The chart parts of slides each holding one of `charts` (chart parts' text), as `_deck` takes them."""
    parts = {"ppt/charts/chart%d.xml" % (n + 1): xml for n, xml in enumerate(charts)}
    parts["slide rels"] = [(n + 1, ("rId%d" % (10 + n), "chart", "../charts/chart%d.xml" % (n + 1)))
                           for n in range(len(charts))]
    return parts, {"ppt/charts/chart%d.xml" % (n + 1): foreign.CHART_CONTENT for n in range(len(charts))}


def charts_parts():
    return _chart_parts([chart_xml(kind) for kind in CHART_KINDS])


# Values of both signs, and the series' own colours (so that each slide draws alike whatever theme it follows).
SIGNED = [("North", [4.3, -2.5, 3.5, 4.5]), ("South", [2.4, 4.4, -1.8, 2.8]), ("West", [-1, 2, 2.5, -3])]
OWN_COLOURS = ("4472C4", "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47")


def axes_chart(kind, series=2, grouping=None, category=None, value=None, values=SIGNED, labels="",
               marker='<c:marker><c:symbol val="none"/></c:marker>', names=CATEGORIES, heading="", then=None,
               second=None):
    """A chart part as PowerPoint writes one of `kind` (col, bar, line, area, scatter, radar, stock) over the
    first `series` of `values`, its axes set as `_axes` takes them: `labels` a series' c:dLbls, `marker` its
    c:marker, `heading` its c:title; `then` (kind, count) a second group of the next `count` series, of `kind`,
    on secondary axes where `second` gives their value axis' settings."""
    groups = [(kind, series, grouping)] + ([then + (None,)] if then else [])
    plots, n = [], 0
    for g, (kind, series, grouping) in enumerate(groups):
        grouping = grouping or ("clustered" if kind in ("col", "bar") else "standard")
        shown = []
        for name, points in values[n:n + series]:
            shown.append(_axes_series(kind, n, name, points, marker, labels, names))
            n += 1
        plots.append(_group(kind, grouping, "".join(shown), (1003, 1004) if g and second is not None else None))
    legend = ('<c:legend><c:legendPos val="b"/><c:overlay val="0"/><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln>'
              '</c:spPr>%s</c:legend>' % _chart_text(1197))
    titled = heading + '<c:autoTitleDeleted val="%d"/>' % (not heading)
    kind = groups[0][0]
    axes = _axes("across" if kind == "bar" else kind, category, value)
    if second is not None:
        axes += (_axis("catAx", (1003, 1004), "b", _AXIS_LINE).replace('<c:delete val="0"/>', '<c:delete val="1"/>')
                 + _axis("valAx", (1004, 1003), "r", '<c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>',
                         crosses='<c:crosses val="max"/>', **second))
    return _chart_space(titled, "".join(plots) + axes, legend)


def _axes_series(kind, n, name, points, marker, labels, names):
    colour = '<a:srgbClr val="%s"/>' % OWN_COLOURS[n]
    column = "BCDEFG"[n]
    own = _values("Sheet1!$%s$2:$%s$%d" % (column, column, len(points) + 1), points)
    if kind in ("col", "bar", "area"):
        sp_pr = '<a:solidFill>%s</a:solidFill>%s' % (colour, _NO_LINE)
    elif kind == "stock":
        sp_pr = '<a:ln w="28575" cap="rnd"><a:noFill/><a:round/></a:ln>'
    else:
        sp_pr = '<a:ln w="28575" cap="rnd"><a:solidFill>%s</a:solidFill><a:round/></a:ln>' % colour
    extra = ('<c:invertIfNegative val="0"/>' if kind in ("col", "bar") else marker
             if kind in ("line", "scatter", "radar", "stock") else "") + labels
    if kind == "scatter":
        xs = _values("Sheet1!$A$2:$A$%d" % (len(points) + 1), [1, 2, 4, 7][:len(points)])
        body = "<c:xVal>%s</c:xVal><c:yVal>%s</c:yVal><c:smooth val=\"0\"/>" % (xs, own)
    else:
        body = "<c:cat>%s</c:cat><c:val>%s</c:val>%s" % (_values("Sheet1!$A$2:$A$5", names, "str"), own,
                                                           '<c:smooth val="0"/>' if kind == "line" else "")
    return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx>%s</c:tx><c:spPr>%s</c:spPr>%s%s</c:ser>'
            % (n, n, _values("Sheet1!$%s$1" % column, [name], "str"), sp_pr, extra, body))


def _group(kind, grouping, body, ids=None):
    """A chart group of `kind` holding the series `body`, on the axes of `ids` (the primary ones by default)."""
    ids = '<c:axId val="%d"/><c:axId val="%d"/>' % (ids or (1001, 1002))
    if kind in ("col", "bar"):
        return ('<c:barChart><c:barDir val="%s"/><c:grouping val="%s"/><c:varyColors val="0"/>%s<c:gapWidth val="150"/>'
                '%s%s</c:barChart>' % (kind, grouping, body, '<c:overlap val="100"/>' if grouping != "clustered"
                                       else "", ids))
    if kind == "scatter":
        return ('<c:scatterChart><c:scatterStyle val="lineMarker"/><c:varyColors val="0"/>%s%s</c:scatterChart>'
                % (body, ids))
    if kind == "stock":
        return ('<c:stockChart>%s<c:hiLowLines><c:spPr><a:ln w="9525"><a:solidFill><a:srgbClr val="404040"/>'
                '</a:solidFill></a:ln></c:spPr></c:hiLowLines>%s</c:stockChart>' % (body, ids))
    if kind == "radar":
        return '<c:radarChart><c:radarStyle val="marker"/><c:varyColors val="0"/>%s%s</c:radarChart>' % (body, ids)
    return ('<c:%sChart><c:grouping val="%s"/><c:varyColors val="0"/>%s%s%s</c:%sChart>'
            % (kind, grouping, body, '<c:marker val="1"/>' if kind == "line" else "", ids, kind))


def _crossing(where):
    return {"crosses": '<c:crossesAt val="%s"/>' % where if isinstance(where, (int, float))
            else '<c:crosses val="%s"/>' % where}


REVERSED = {"orientation": "maxMin"}


def in_depth(xml, tag="bar", view=(15, 20, 100)):
    """A chart part of `axes_chart` with its 2-D group of `tag` made 3-D (an area group a surface where `tag` is
    "surface"), seen at right angles from `view` (its rotations about x and y, its depth in percent): by default
    as PowerPoint sets a new one."""
    group = "area" if tag == "surface" else tag
    deep = tag != "bar"  # its series along an axis of their own
    xml = xml.replace("<c:%sChart>" % group, "<c:%s3DChart>" % tag).replace('<c:marker val="1"/>', "").replace(
        '<c:axId val="1001"/><c:axId val="1002"/></c:%sChart>' % group, '%s<c:axId val="1001"/><c:axId val="1002"/>'
        '%s</c:%s3DChart>' % ('<c:shape val="box"/>' if tag == "bar" else "", '<c:axId val="1003"/>' if deep else "",
                              tag))
    xml = re.sub(r"<c:marker>.*?</c:marker>|<c:smooth val=\"0\"/>", "", xml) if tag == "line" else xml
    if tag == "surface":
        # the area group a surface
        xml = xml.replace('<c:surface3DChart><c:grouping val="standard"/><c:varyColors val="0"/>',
                          '<c:surface3DChart><c:wireframe val="0"/>')
    if deep:
        xml = xml.replace("</c:valAx>", '</c:valAx><c:serAx><c:axId val="1003"/><c:scaling><c:orientation '
                          'val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="b"/><c:majorTickMark val="none"/>'
                          '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="1002"/>'
                          '<c:crosses val="autoZero"/></c:serAx>', 1)
    return xml.replace("<c:plotArea>", '<c:view3D><c:rotX val="%d"/><c:rotY val="%d"/><c:depthPercent val="%d"/>'
                       '<c:rAngAx val="1"/></c:view3D><c:plotArea>' % view, 1)


# Amounts and their shares of a whole.
SHARES = [("Amount", [120, 340, 210, 400]), ("Share", [0.11, 0.32, 0.2, 0.37])]
# The highs, lows and closes of a stock chart.
PRICES = [("High", [15, 17, 14, 19]), ("Low", [10, 12, 11, 13]), ("Close", [13, 16, 12, 18])]
# A title's box filled yellow and outlined red, as a user formats it.
BOXED_TITLE = ('<a:solidFill><a:srgbClr val="FFFF00"/></a:solidFill><a:ln w="19050"><a:solidFill>'
               '<a:srgbClr val="FF0000"/></a:solidFill></a:ln>')
# Lines over low columns, each line's markers apart from the columns.
OVER_COLUMNS = [("S0", [0.5, 1, 0.8, 1.2]), ("S1", [0.9, 0.4, 1.1, 0.7])] + [
    ("S%d" % n, [1 + n, 2 + n, 1.5 + n, 3 + n]) for n in range(2, 5)]
AUTOMATIC_MARKER = '<c:marker><c:symbol val="auto"/></c:marker>'
LONG_NAMES = ["First quarter of the year", "Second quarter", "Third quarter of the year", "Fourth quarter of year"]
_BOXED = ('<c:dLbls><c:spPr><a:solidFill><a:srgbClr val="FFFF00"/></a:solidFill><a:ln w="9525"><a:solidFill>'
          '<a:srgbClr val="FF0000"/></a:solidFill></a:ln></c:spPr>%s<c:showLegendKey val="0"/><c:showVal val="1"/>'
          '<c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/><c:showBubbleSize val="0"/>'
          '</c:dLbls>')
# A series' labels in a filled and outlined box, its second point's label of its own text size without a box.
OWN_LABEL = _BOXED.replace("<c:spPr>", '<c:dLbl><c:idx val="1"/>%s<c:showLegendKey val="0"/><c:showVal val="1"/>'
                           '<c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/>'
                           '<c:showBubbleSize val="0"/></c:dLbl><c:spPr>' % _chart_text(1600, "C00000"), 1) % \
    _chart_text(1197, "404040")
# The axis charts: (slide title, chart part), each of an axis setting PowerPoint writes and LibreOffice draws.
AXIS_CHARTS = [
    ("At the minimum", axes_chart("col", category=_crossing("min"))),
    ("At a value", axes_chart("col", category=_crossing(2), value=_crossing(2))),
    ("At the maximum", axes_chart("col", category=_crossing("max"), value=_crossing("max"))),
    ("Categories reversed", axes_chart("col", category=REVERSED)),
    ("Values reversed", axes_chart("col", value=REVERSED)),
    ("Bars reversed", axes_chart("bar", category=REVERSED)),
    ("Bar values reversed", axes_chart("bar", value=REVERSED)),
    ("Lines reversed", axes_chart("line", category=REVERSED, value=REVERSED)),
    ("Area at the minimum", axes_chart("area", category=_crossing("min"))),
    ("Points reversed", axes_chart("scatter", category=REVERSED)),
    ("Stacked areas", axes_chart("area", 3, "stacked")),
    ("Percent areas", axes_chart("area", 3, "percentStacked")),
    ("Line markers", axes_chart("line", 6, values=[("S%d" % n, [1 + n, 2 + n, 1.5 + n, 3 + n]) for n in range(6)],
                                marker=AUTOMATIC_MARKER)),
    ("Point markers", axes_chart("scatter", 6, values=[("S%d" % n, [1 + n, 2 + n, 1.5 + n, 3 + n]) for n in range(6)],
                                 marker="")),
    ("Turned down", axes_chart("col", names=LONG_NAMES, category={"text": _chart_text(1197).replace(
        'rot="0"', 'rot="2700000"')})),
    ("Turned up", axes_chart("col", names=LONG_NAMES, category={"text": _chart_text(1197).replace(
        'rot="0"', 'rot="-2700000"')})),
    ("Turned upright", axes_chart("col", names=LONG_NAMES, category={"text": _chart_text(1197).replace(
        'rot="0"', 'rot="-5400000"')})),
    ("A label of its own", axes_chart("col", 1, labels=OWN_LABEL)),
    ("Titles in boxes", axes_chart("col", heading=chart_title("Sales by quarter", 1862, BOXED_TITLE),
                                   category={"title": chart_title("Quarter", 1330, BOXED_TITLE)},
                                   value={"title": chart_title("Amount", 1330, BOXED_TITLE, turned=True)})),
    ("Markers across groups", axes_chart("col", 2, values=OVER_COLUMNS, marker=AUTOMATIC_MARKER, then=("line", 3))),
    ("Second axis in percent", axes_chart("col", 1, values=SHARES, then=("line", 1), second={
        "number": '<c:numFmt formatCode="0%" sourceLinked="1"/>'})),
    ("Prices reversed", axes_chart("stock", 3, values=PRICES, category=REVERSED)),
    ("Radar markers", axes_chart("radar", 3, values=OVER_COLUMNS[2:], marker=AUTOMATIC_MARKER)),
]
# 3-D charts of reversed categories: (slide title, chart part, whether the bars lie across).
DEEP_REVERSED = [
    ("3-D categories reversed", in_depth(axes_chart("col", category=REVERSED)), False),
    ("3-D bars reversed", in_depth(axes_chart("bar", category=REVERSED)), True),
    ("3-D lines reversed", in_depth(axes_chart("line", category=REVERSED), "line"), False),
    ("3-D areas reversed", in_depth(axes_chart("area", category=REVERSED), "area"), False),
    ("Surface reversed", in_depth(axes_chart("area", 3, category=REVERSED), "surface"), False),
]
# Values of one sign rising by series, the largest on a step of the scale.
RISING = [("S%d" % n, [1 + n, 2 + n, 1.5 + n, 3 + n]) for n in range(3)]
# 3-D charts at right angles seen from other views, of other series: (slide title, chart part). The box as deep
# as a bar and its gap, or a row a series; the scale ending at the step a value reaches.
DEEP_VIEWS = [("3-D columns", in_depth(axes_chart("col"))),
              ("3-D columns twice as deep", in_depth(axes_chart("col"), view=(15, 20, 200))),
              ("3-D columns seen from higher", in_depth(axes_chart("col"), view=(25, 20, 100))),
              ("3-D columns of three series", in_depth(axes_chart("col", 3, values=RISING))),
              ("3-D bars of one sign", in_depth(axes_chart("bar", 2, values=RISING))),
              ("3-D lines of three series", in_depth(axes_chart("line", 3, values=RISING), "line")),
              ("3-D areas of two series", in_depth(axes_chart("area", 2, values=RISING), "area")),
              ("3-D columns near a step", in_depth(axes_chart("col", 1, values=[("S0", [-2.95, 1, 2, 3.9])]))),
              ("3-D columns in rows", in_depth(axes_chart("col", 3, values=RISING, grouping="standard")))]
# Values of two decimals (no axis label reads so), of one sign.
LABELLED = [("S0", [4.31, 2.52, 3.53, 4.54]), ("S1", [2.41, 4.42, 1.83, 2.84])]
# 3-D charts at right angles showing their values, at each place a label takes on a bar: (slide title, chart part).
DEEP_LABELS = [
    ("Column labels outside", in_depth(axes_chart("col", values=LABELLED, labels=value_labels("outEnd")))),
    ("Column labels inside the end", in_depth(axes_chart("col", values=LABELLED, labels=value_labels("inEnd")),
                                              view=(30, 20, 100))),
    ("Column labels at the centre", in_depth(axes_chart("col", values=LABELLED, labels=value_labels("ctr")),
                                             view=(30, 50, 150))),
    ("Stacked columns' labels", in_depth(axes_chart("col", grouping="stacked", values=LABELLED,
                                                    labels=value_labels()))),
    ("Bar labels at the base", in_depth(axes_chart("bar", grouping="stacked", values=LABELLED,
                                                   labels=value_labels("inBase")))),
    ("Bar labels inside the end", in_depth(axes_chart("bar", grouping="stacked", values=LABELLED,
                                                      labels=value_labels("inEnd")), view=(30, 40, 100))),
]


def in_perspective(xml, perspective=30):
    """A chart part of `in_depth` seen in `perspective` (its axes not at right angles), as PowerPoint writes one."""
    return xml.replace('<c:rAngAx val="1"/>', '<c:rAngAx val="0"/><c:perspective val="%d"/>' % perspective, 1)


# 3-D charts in perspective: (slide title, chart part). One camera for every kind, the box's picture fitted to
# the plot.
PERSPECTIVE_PAGES = [
    ("Columns in perspective", in_perspective(in_depth(axes_chart("col")))),
    ("Columns in a nearer perspective", in_perspective(in_depth(axes_chart("col")), 60)),
    ("Stacked columns in perspective", in_perspective(in_depth(axes_chart("col", grouping="stacked")))),
    ("Lines in perspective", in_perspective(in_depth(axes_chart("line"), "line"))),
    ("Areas in perspective", in_perspective(in_depth(axes_chart("area"), "area"))),
    ("Bars in perspective", in_perspective(in_depth(axes_chart("bar")))),
    ("Columns in perspective from higher", in_perspective(in_depth(axes_chart("col"), view=(30, 30, 100)))),
    ("Three series in perspective", in_perspective(in_depth(axes_chart("col", 3, values=RISING)))),
    ("Columns in rows in perspective",
     in_perspective(in_depth(axes_chart("col", 3, values=RISING, grouping="standard")))),
    ("A surface in perspective", in_perspective(in_depth(axes_chart("area", 3), "surface"))),
    ("Columns in perspective turned further", in_perspective(in_depth(axes_chart("col"), view=(15, 50, 100)))),
    ("Columns in perspective turned and tilted", in_perspective(in_depth(axes_chart("col"), view=(30, 30, 100)))),
]
# Pages of PERSPECTIVE_PAGES whose box's picture spans the plot as LibreOffice's (the box as high for its width
# as the view's roll and the chart area's aspect set it).
BOX_SPANS = ("Columns in perspective", "Columns in perspective turned further",
             "Columns in perspective turned and tilted")
# 3-D charts in perspective showing their values outside and inside their bars' ends, pairs of pages a view:
# (slide title, chart part).
PERSPECTIVE_LABELS = [
    ("%s labels %s in perspective" % (name, inside), in_perspective(in_depth(axes_chart(
        kind, values=LABELLED, labels=value_labels(position)), view=view), perspective))
    for name, kind, view, perspective in (("Column", "col", (15, 20, 100), 30), ("Bar", "bar", (30, 40, 100), 60),
                                          ("Column", "col", (20, 60, 150), 100))
    for inside, position in (("outside", "outEnd"), ("inside the end", "inEnd"))]
LABEL_PAGES = DEEP_LABELS + PERSPECTIVE_LABELS
# Charts of a bottom legend: (frame, the legend's text size in hundredths of a point, axis titles or none).
LEGEND_CHARTS = [((60, 130, 600, 380), 1197, False), ((60, 130, 300, 200), 800, False),
                 ((60, 130, 640, 400), 1800, True), ((100, 150, 400, 300), 1197, True)]


def legend_chart(size, titled):
    """A chart part of columns, its bottom legend's text of `size` hundredths, its axes titled where asked."""
    xml = axes_chart("col", **({"category": {"title": chart_title("Quarter", 1330, "<a:noFill/>")},
                                "value": {"title": chart_title("Amount", 1330, "<a:noFill/>", turned=True)}}
                               if titled else {}))
    return xml.replace("</c:spPr>%s</c:legend>" % _chart_text(1197), "</c:spPr>%s</c:legend>" % _chart_text(size))


def pie_3d(rotation=(30, 0), perspective=30, explosion=0):
    """The pie of `chart_xml` in 3-D as PowerPoint writes one (seen from `rotation`: about x and y in degrees,
    in `perspective`), its first point moved out by `explosion` percent of the radius."""
    xml = re.sub(r"<c:pieChart>(.*)<c:firstSliceAng val=\"0\"/></c:pieChart>", r"<c:pie3DChart>\1</c:pie3DChart>",
                 chart_xml("pie"))
    if explosion:
        xml = xml.replace('<c:dPt><c:idx val="0"/>', '<c:dPt><c:idx val="0"/><c:explosion val="%d"/>' % explosion, 1)
    return xml.replace("<c:plotArea>", '<c:view3D><c:rotX val="%d"/><c:rotY val="%d"/><c:depthPercent val="100"/>'
                       '<c:rAngAx val="0"/><c:perspective val="%d"/></c:view3D><c:plotArea>'
                       % (rotation + (perspective,)), 1)


CROWDED = [50, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6]


def crowded_pie(first):
    """The pie of `chart_xml` of one large slice and six thin ones side by side (`CROWDED`), its first slice at
    `first` degrees: the thin slices' best-fit labels stand past the rim, overlapping where they stood."""
    categories = ["C%d" % n for n in range(len(CROWDED))]
    series = ('<c:ser><c:idx val="0"/><c:order val="0"/><c:tx>%s</c:tx>%s%s<c:cat>%s</c:cat><c:val>%s</c:val></c:ser>'
              % (_values("Sheet1!$B$1", ["Sales"], "str"),
                 _pie_points(["accent%d" % (n % 6 + 1) for n in range(len(CROWDED))]), value_labels(),
                 _values("Sheet1!$A$2:$A$8", categories, "str"), _values("Sheet1!$B$2:$B$8", CROWDED)))
    return re.sub(r"<c:ser>.*</c:ser><c:firstSliceAng val=\"0\"/>",
                  lambda _: '%s<c:firstSliceAng val="%d"/>' % (series, first), chart_xml("pie"))


# The pages of the chart_pies deck: (slide title, chart part).
PIE_PAGES = [("A 3-D pie", pie_3d()), ("Seen from higher", pie_3d((60, 0))), ("Turned", pie_3d((30, 90))),
             ("In parallel", pie_3d((45, 0), 0)), ("Exploded", pie_3d((45, 0), explosion=20)),
             ("Seen from low", pie_3d((15, 0)))]


# The pages of the pie_frames deck: the pie of `chart_xml` in frames so small that LibreOffice shrinks it to fit
# the labels that stand past its rim: (slide title, frame, chart part).
_OUTSIDE_END = '<c:dLblPos val="outEnd"/><c:showLegendKey val="0"/>'
_PIE_OUTSIDE = chart_xml("pie").replace('<c:showLegendKey val="0"/>', _OUTSIDE_END, 1)
PIE_FRAMES = [("A low pie", (160, 140, 400, 200), chart_xml("pie")),
              ("A lower pie", (160, 140, 400, 260), chart_xml("pie")),
              ("Labels past the rim", (160, 140, 400, 300), _PIE_OUTSIDE),
              # (LibreOffice draws a doughnut's labels on its ring wherever they are set)
              ("A doughnut, labels outside", (160, 140, 400, 260), _PIE_OUTSIDE.replace(
                  "pieChart>", "doughnutChart>").replace("</c:doughnutChart>", '<c:holeSize val="50"/></c:doughnutChart>')),
              # (LibreOffice moves crowded best-fit labels past the rim apart)
              ("Crowded labels at the top", (160, 140, 300, 300), crowded_pie(0)),
              ("Crowded labels at the foot", (160, 140, 300, 300), crowded_pie(180)),
              # (from 45 degrees LibreOffice leaves two of them touching; from 90 they move down the side)
              ("Crowded labels from 45 degrees", (160, 140, 300, 300), crowded_pie(45)),
              ("Crowded labels from 90 degrees", (160, 140, 300, 300), crowded_pie(90)),
              ("Crowded labels, no leader lines", (160, 140, 300, 300), crowded_pie(0).replace(
                  '<c:showBubbleSize val="0"/></c:dLbls>', '<c:showBubbleSize val="0"/><c:showLeaderLines val="0"/></c:dLbls>', 1))]


# The pages of the chart_plots deck: columns under a title and over a legend in frames a user shrinks them to:
# (frame, chart part).
PLOT_FRAMES = [(frame, axes_chart("col", heading=chart_title("Sales by quarter", 1862, "<a:noFill/>" + _NO_LINE)))
               for frame in ((160, 140, 300, 220), (200, 180, 240, 160), (100, 150, 400, 300))]
# Columns in frames so short that LibreOffice's automatic value steps grow, under a legend or none: (frame, chart
# part).
_NO_LEGEND = re.compile(r"<c:legend>.*</c:legend>")
SHORT_PLOTS = [(frame, (lambda xml: xml if legend else _NO_LEGEND.sub("", xml))(
    axes_chart("col", values=SERIES, heading=chart_title("Sales by quarter", 1862, "<a:noFill/>" + _NO_LINE))))
    for frame, legend in (((200, 180, 240, 160), True), ((200, 180, 240, 160), False), ((100, 150, 400, 120), False),
                          ((160, 140, 300, 220), False))]
# Stock charts without up-down bars after them in the deck: (slide title, chart part, the high-low lines' colour),
# the lines as PowerPoint writes them, then wider in a colour of their own.
_HIGH_LOW = ('<c:hiLowLines><c:spPr><a:ln w="9525"><a:solidFill><a:srgbClr val="404040"/></a:solidFill></a:ln>'
             '</c:spPr></c:hiLowLines>')
HIGH_LOWS = [("Prices", axes_chart("stock", 3, values=PRICES), "404040"),
             ("Prices in red", axes_chart("stock", 3, values=PRICES).replace(_HIGH_LOW, _HIGH_LOW.replace(
                 "9525", "28575").replace("404040", "FF0000")), "FF0000")]

# Series of lines, then of points, drawing neither line nor marker: (slide title, chart part).
_UNLINED = re.compile(r'<a:ln w="28575" cap="rnd"><a:solidFill>.*?</a:solidFill>')
UNDRAWN = [(name, _UNLINED.sub('<a:ln w="28575" cap="rnd"><a:noFill/>', axes_chart(kind)))
           for name, kind in (("Lines undrawn", "line"), ("Points undrawn", "scatter"))]


# The pages of the chart_axes deck.
AXES_PAGES = AXIS_CHARTS + [(name, xml) for name, xml, _ in DEEP_REVERSED] + DEEP_VIEWS


def placeholder_picture_slide():
    """A picture put in a content placeholder: its frame the layout's, cropped to fill it."""
    return [(1, title("A picture") + picture(
        3, (100, 140, 500, 300), ph='<p:ph idx="1"/>', crop='<a:srcRect t="8333" b="8333"/>').replace(
        xfrm(100, 140, 500, 300), ""))]


def _deck(slides, extra_parts=None, content_types=None, pictures=False):
    extra = dict(extra_parts or {})
    if pictures:
        extra["ppt/media/image1.png"] = PHOTO
        extra.setdefault("slide rels", [])
        extra["slide rels"] = extra["slide rels"] + [(n + 1, ("rId2", "image", "../media/image1.png"))
                                                     for n in range(len(slides))]
    return producer.edited(foreign.package(slides, extra_parts=extra, content_types=content_types), OFFICE_THEME)


def tables_deck():
    return _with_table_styles(_deck(table_slide()))


def _with_table_styles(data):
    styles = foreign._CT + ('<a:tblStyleLst xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" def="%s"/>'
                            % producer.MEDIUM_2_ACCENT_1)
    return producer.edited(data, [
        ("ppt/_rels/presentation.xml.rels", "</Relationships>",
         '<Relationship Id="rId90" Type="%stableStyles" Target="tableStyles.xml"/></Relationships>' % foreign._R),
        ("[Content_Types].xml", "</Types>",
         '<Override PartName="/ppt/tableStyles.xml" ContentType="%stableStyles+xml"/></Types>' % foreign._PML),
        ("ppt/tableStyles.xml", None, styles)])


# name -> (maker of the package, its number of slides)
DECKS = {
    "effects": (lambda: _deck(effects_slides()), 2),
    "shape_styles": (lambda: _deck(styles_slide()), 1),
    "picture_styles": (lambda: _deck(pictures_slides(), pictures=True), 2),
    "autofit": (lambda: _deck(autofit_slides()), 2),
    "gradients": (lambda: _deck(gradients_slides()), 2),
    "lines": (lambda: _deck(lines_slide()), 1),
    "table": (tables_deck, 1),
    "charts": (lambda: _deck([(1, title(kind.title()) + chart_frame(n)) for n, kind in enumerate(CHART_KINDS)],
                             *charts_parts()), 3),
    "chart_axes": (lambda: _deck([(1, title(name) + chart_frame(n)) for n, (name, _) in enumerate(AXES_PAGES)],
                                 *_chart_parts([xml for _, xml in AXES_PAGES])), len(AXES_PAGES)),
    "chart_legends": (lambda: _deck([(1, title("A legend") + chart_frame(n, frame))
                                     for n, (frame, _, _) in enumerate(LEGEND_CHARTS)],
                                    *_chart_parts([legend_chart(size, titled) for _, size, titled in LEGEND_CHARTS])),
                      len(LEGEND_CHARTS)),
    "chart_plots": (lambda: _deck([(1, title("A small chart") + chart_frame(n, frame))
                                   for n, (frame, _) in enumerate(PLOT_FRAMES)]
                                  + [(1, title(name) + chart_frame(n)) for n, (name, _, _) in
                                     enumerate(HIGH_LOWS, len(PLOT_FRAMES))]
                                  + [(1, title(name) + chart_frame(n)) for n, (name, _) in
                                     enumerate(UNDRAWN, len(PLOT_FRAMES) + len(HIGH_LOWS))]
                                  + [(1, title("A short chart") + chart_frame(n, frame)) for n, (frame, _) in
                                     enumerate(SHORT_PLOTS, len(PLOT_FRAMES) + len(HIGH_LOWS) + len(UNDRAWN))],
                                  *_chart_parts([xml for _, xml in PLOT_FRAMES] + [xml for _, xml, _ in HIGH_LOWS]
                                                + [xml for _, xml in UNDRAWN] + [xml for _, xml in SHORT_PLOTS])),
                    len(PLOT_FRAMES) + len(HIGH_LOWS) + len(UNDRAWN) + len(SHORT_PLOTS)),
    "chart_pies": (lambda: _deck([(1, title(name) + chart_frame(n)) for n, (name, _) in enumerate(PIE_PAGES)],
                                 *_chart_parts([xml for _, xml in PIE_PAGES])), len(PIE_PAGES)),
    "chart_labels": (lambda: _deck([(1, title(name) + chart_frame(n)) for n, (name, _) in enumerate(LABEL_PAGES)],
                                   *_chart_parts([xml for _, xml in LABEL_PAGES])), len(LABEL_PAGES)),
    "pie_frames": (lambda: _deck([(1, title(name) + chart_frame(n, frame)) for n, (name, frame, _) in enumerate(PIE_FRAMES)],
                                 *_chart_parts([xml for _, _, xml in PIE_FRAMES])), len(PIE_FRAMES)),
    "chart_perspective": (lambda: _deck([(1, title(name) + chart_frame(n))
                                         for n, (name, _) in enumerate(PERSPECTIVE_PAGES)],
                                        *_chart_parts([xml for _, xml in PERSPECTIVE_PAGES])), len(PERSPECTIVE_PAGES)),
    "placeholder_picture": (lambda: _deck(placeholder_picture_slide(), pictures=True), 1),
}
# What velmora draws apart from LibreOffice: (deck, page) -> why.
SHRUNK = ("LibreOffice shrinks the text by a scale of its own (smaller than the file's), not by the fontScale and "
          "lnSpcReduction PowerPoint wrote; velmora draws the file's")
DRAWN_APART = {("autofit", 1): SHRUNK, ("autofit", 2): SHRUNK,
               ("gradients", 2): "LibreOffice draws a gradient of three stops with two of its colours and a path "
                                 "gradient whose tileRect reaches past the shape over part of the shape; velmora "
                                 "draws the stops the file gives over the whole shape"}
PIE_APART = ("LibreOffice fits a 3-D pie's scene into a plot area a little smaller than a flat pie's, lower where "
             "the pie is seen from low; velmora fits it to the flat pie's")
DRAWN_APART.update({("chart_pies", 1): PIE_APART, ("chart_pies", 6): PIE_APART})
BOX_ASPECT = ("velmora's picture of a box in perspective stands a few points wider than LibreOffice's, farther apart "
              "in nearer perspectives (LibreOffice's camera distance not matched)")
DRAWN_APART.update({("chart_perspective", [name for name, _ in PERSPECTIVE_PAGES].index(name) + 1): why
                    for name, why in (
    ("Three series in perspective", BOX_ASPECT), ("Bars in perspective", BOX_ASPECT + "; its bars lie lower in their slots"))})
DRAWN_APART.update({("chart_labels", LABEL_PAGES.index(page) + 1): BOX_ASPECT for page in PERSPECTIVE_LABELS})
DRAWN_APART[("chart_axes", len(AXIS_CHARTS) + [name for name, _, _ in DEEP_REVERSED].index("Surface reversed") + 1)] = \
    "LibreOffice's rows of columns of a 3-D surface at right angles stand wider and deeper than velmora's"


def _one_chart(kind, edit=None):
    """A deck of one chart of `kind`, its part's text edited by (old, new)."""
    xml = chart_xml(kind)
    if edit:
        assert edit[0] in xml
        xml = xml.replace(*edit)
    return foreign.chart_deck(xml)


# What PowerPoint writes that a re-save must keep: name -> maker of the package.
KEPT = {
    # a shadow's opaque colour with its alpha of 100000
    "opaque_alpha": lambda: producer.deck(shape(2, grid(0), "rect", ACCENT + effects(
        shadow("outerShdw", 0, 76200, 2700000, ' algn="tl" rotWithShape="0"', 100000)))),
    # the gradient's tile rectangles, empty and reaching past the shape
    "tile_rectangles": lambda: producer.deck(
        shape(2, grid(0), "rect", _gradient(TWO, '<a:path path="circle"><a:fillToRect r="100000" b="100000"/>'
                                                 '</a:path>', tile='<a:tileRect l="-100000" t="-100000"/>'))
        + shape(3, grid(1), "rect", _gradient(TWO, '<a:lin ang="5400000" scaled="1"/>', tile="<a:tileRect/>"))),
    # a series' labels of no fill and no line, and ones filled and outlined
    "label_shapes": lambda: _one_chart("bar"),
    "filled_labels": lambda: _one_chart("pie", ('<c:dLbls><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>',
                                                '<c:dLbls><c:spPr><a:solidFill><a:srgbClr val="FFFF00"/></a:solidFill>'
                                                '<a:ln w="9525"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill>'
                                                '</a:ln></c:spPr>')),
}


class KeptTest(velmora_support.LiveHandlesTestCase):
    """Each small deck loaded and saved back keeps every element and attribute."""


office_support.add_kept_cases(KeptTest, KEPT)


class LabelBoxTest(velmora_support.LiveHandlesTestCase):
    """A series' labels filled and outlined are drawn in their boxes, as LibreOffice draws them."""

    def test_each_label_in_its_filled_and_outlined_box(self):
        width, height, data = office_support.thumbnail_pixels(loaded(KEPT["filled_labels"]()).dudeze[0], 1)
        pixels = [data[i:i + 3] for i in range(0, len(data), 3)]
        yellow = sum(1 for r, g, b in pixels if r > 200 and g > 200 and b < 80)
        red = sum(1 for r, g, b in pixels if r > 200 and g < 60 and b < 60)
        # four boxes about 20 x 13 points, outlined at 0.75 point
        self.assertGreater(yellow, 4 * 150)
        self.assertGreater(red, 4 * 30)


def _key_extents(picture, scale):
    """Each series colour's extent in the legend row under the plot (points): its left and right ends and the
    width of its marker (where the colour stands more than 3 points high)."""
    columns = {c: {} for c in OWN_COLOURS}
    for c, points in _colour_pixels(picture, scale, (150, 475, 600, 515), 12).items():
        for x, y in points:
            columns[c].setdefault(x, []).append(y)
    extents = {}
    for c, at in columns.items():
        if at:
            tall = [x for x, ys in at.items() if max(ys) - min(ys) > 3 * scale] or [0]
            extents[c] = (min(at) / scale, max(at) / scale, (max(tall) - min(tall)) / scale)
    return extents


# Pages whose series' markers are drawn as LibreOffice's: name -> the series' colours, the region (points) their
# rightmost markers lie in (the grey series' markers left out: grey is the anti-aliased gridlines' colour too).
MARKED = {"Line markers": (OWN_COLOURS[:2] + OWN_COLOURS[3:], (500, 140, 660, 440)),
          "Point markers": (OWN_COLOURS[:2] + OWN_COLOURS[3:], (500, 140, 660, 440)),
          "Markers across groups": (OWN_COLOURS[3:5], (500, 140, 660, 380)),
          "Radar markers": (OWN_COLOURS[:2], (60, 140, 660, 480))}
# Pages of boxes filled and outlined: name -> colour -> its lowest and highest channels.
YELLOW, RED = ((200, 200, 0), (255, 255, 80)), ((170, 0, 0), (255, 100, 100))
BOXED = {"A label of its own": {"yellow": YELLOW}, "Titles in boxes": {"yellow": YELLOW, "red": RED}}


def _axis_words(words):
    """The category names and value labels of a page's chart (the frame `chart_frame` places), each with its
    centre: {word: sorted centres}."""
    found = {}
    for word, x0, y0, x1, y1 in words:
        x, y = (x0 + x1) / 2, (y0 + y1) / 2
        if 60 < x < 660 and 130 < y < 510 and re.fullmatch(r"-?[\d.]+%?|Q\d", word):
            found.setdefault(word, []).append((x, y))
    return {word: sorted(at) for word, at in found.items()}


def _touching_apart(words):
    """A page's words (`page_boxes`) with the labels of one decimal each that touch, which the PDF's text reads as
    one word ("1.21.3"), apart: each in its share of the word's box."""
    out = []
    for word, x0, y0, x1, y1 in words:
        parts = re.findall(r"\d+\.\d", word)
        if len(parts) < 2 or "".join(parts) != word:
            out.append((word, x0, y0, x1, y1))
            continue
        step = (x1 - x0) / len(parts)
        out += [(part, x0 + n * step, y0, x0 + (n + 1) * step, y1) for n, part in enumerate(parts)]
    return out


def _top_gridline(picture, scale, frame, foot=False):
    """Where the top gridline (`foot`: the bottom one) of the plot of a chart in `frame` (points) stands and where
    it starts (points): the first (last) row of the frame holding a run of grey half the frame wide."""
    width, _, data = picture
    x, y, w, h = (int(v * scale) for v in frame)
    for row in (range(y + h - 1, y - 1, -1) if foot else range(y, y + h)):
        line, run, start = data[(row * width + x) * 3:(row * width + x + w) * 3], 0, 0
        for i in range(w):
            r, g, b = line[3 * i:3 * i + 3]
            if max(r, g, b) - min(r, g, b) < 10 and 150 < r < 235:
                start, run = start if run else i, run + 1
                if run > w / 2:
                    return row / scale, (x + start) / scale
            else:
                run = 0
    return None


def _box_extent(picture, scale, words):
    """The extent (left, top, right, bottom, points) of the neutral grey of a 3-D chart's walls and gridlines in
    `chart_frame`'s frame above the legend, but near the page's `words` (page_boxes' boxes)."""
    width, _, data = picture
    known, xs, ys = {}, [], []
    for y in range(135 * scale, 478 * scale):
        row = data[y * width * 3:(y + 1) * width * 3]
        for x in range(62 * scale, 658 * scale):
            pixel = row[3 * x:3 * x + 3]
            grey = known.get(pixel)
            if grey is None:
                grey = known[pixel] = max(pixel) - min(pixel) < 14 and 120 <= pixel[0] <= 238
            if grey and not any(x0 - 2 <= x / scale <= x1 + 2 and y0 - 2 <= y / scale <= y1 + 2
                                for _, x0, y0, x1, y1 in words):
                xs.append(x / scale), ys.append(y / scale)
    return min(xs), min(ys), max(xs), max(ys)


def _first_stick(picture, scale, colour):
    """The first category's high-low line and close tick of a stock chart in `chart_frame`'s frame, by the pixels
    near `colour` (hex): the line's width a few points under the tick, and the tick's ends (points)."""
    rows = {y: [] for y in range(140 * scale, 500 * scale)}
    for x, y in _near_pixels(picture, scale, (100, 140, 230, 500), colour):
        rows[y].append(x)
    tick = max(rows, key=lambda y: len(rows[y]))
    return len(rows[tick + 5 * scale]) / scale, min(rows[tick]) / scale, max(rows[tick]) / scale


def _legend_key(picture, scale, colour):
    """The box (points) of the pixels near `colour` (hex) in the legend's row under a plot in `chart_frame`'s frame."""
    found = _near_pixels(picture, scale, (200, 465, 500, 510), colour)
    return min(x for x, _ in found) / scale, max(x for x, _ in found) / scale, \
        min(y for _, y in found) / scale, max(y for _, y in found) / scale


def _near_pixels(picture, scale, region, colour):
    """The pixels of `region` (points) of a picture drawn at `scale` within 60 of `colour` (hex) in each channel."""
    width, _, data = picture
    wanted = bytes.fromhex(colour)
    x0, y0, x1, y1 = (int(v * scale) for v in region)
    return [(x, y) for y in range(y0, y1) for x in range(x0, x1)
            if all(abs(a - b) < 60 for a, b in zip(data[(y * width + x) * 3:(y * width + x) * 3 + 3], wanted))]


def _colour_pixels(picture, scale, region, within):
    """The pixels of `region` (points) of a picture drawn at `scale` whose channels are all within `within` of a
    series' own colour, by colour (the first of OWN_COLOURS that near)."""
    width, _, data = picture
    x0, y0, x1, y1 = (int(v * scale) for v in region)
    colours = {c: tuple(int(c[i:i + 2], 16) for i in (0, 2, 4)) for c in OWN_COLOURS}
    found = {c: [] for c in colours}

    def colour_of(pixel):
        if min(pixel) >= 215:
            return None  # near white: no series' colour
        return next((c for c, rgb in colours.items() if all(abs(p - q) < within for p, q in zip(pixel, rgb))), None)

    known = {}  # a picture holds few distinct pixels: each looked at once
    for y in range(y0, y1):
        row = data[(y * width + x0) * 3:(y * width + x1) * 3]
        for i in range(0, len(row), 3):
            pixel = row[i:i + 3]
            c = known.get(pixel, False)
            if c is False:
                c = known[pixel] = colour_of(pixel)
            if c:
                found[c].append((x0 + i // 3, y))
    return found


def _marker_shapes(picture, scale, half, region):
    """The pixels of each series' marker at its rightmost point (the rightmost of its colour in `region`, in
    points), by colour: offsets from the marker's middle."""
    found = _colour_pixels(picture, scale, region, 40)
    shapes = {}
    for c, points in found.items():
        if not points:
            continue
        right = max(x for x, _ in points)
        ys = [y for x, y in points if x >= right - half]
        middle = right - half, round((min(ys) + max(ys)) / 2)
        shapes[c] = {(x - middle[0], y - middle[1]) for x, y in points
                     if x >= middle[0] and abs(y - middle[1]) <= half + 2}
    return shapes


# The chart decks, drawn by a class of their own (a shard of the suite, beside the others).
CHART_DECKS = ("charts", "chart_axes", "chart_legends", "chart_plots", "chart_pies", "chart_labels", "pie_frames",
               "chart_perspective")


class _DrawnDecks(office_support.ResavedDecksTestCase):
    """The decks of DRAWN re-saved whole; LibreOffice's pictures of each original and its re-save, beside
    velmora's thumbnails of the original."""
    DRAWN = {}

    @classmethod
    def decks(cls, folder):
        return office_support.written_decks(cls.DRAWN, folder)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class DrawnTest(_DrawnDecks):
    """Each deck but the charts so."""
    PREFIX = "velmora-office-drawn-"
    DRAWN = {name: deck for name, deck in DECKS.items() if name not in CHART_DECKS}


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class DrawnChartsTest(_DrawnDecks):
    """The chart decks so, and where their labels, markers, keys and boxes stand beside LibreOffice's."""
    PREFIX = "velmora-office-drawn-charts-"
    DRAWN = {name: DECKS[name] for name in CHART_DECKS}

    def word_pages(self, deck):
        """The words of each page of a deck with their boxes, as velmora's PDF and LibreOffice's place them:
        [(velmora's, LibreOffice's)]."""
        from velmora.dudeze import export
        path = os.path.join(self.folder, deck + "-velmora.pdf")
        loaded(self.packages[deck][0]).save(path, export.SaveFormat.PDF)
        return list(zip(office_support.page_boxes(path), office_support.page_boxes(self.pdf(deck))))

    def test_axis_labels_stand_where_libreoffice_puts_them(self):
        # where each axis crosses, which way it runs, how the values stack: the labels show it
        for (name, _), (mine, theirs) in zip(AXIS_CHARTS, self.word_pages("chart_axes")):
            with self.subTest(name):
                mine, theirs = _axis_words(mine), _axis_words(theirs)
                self.assertEqual({w: len(at) for w, at in mine.items()}, {w: len(at) for w, at in theirs.items()})
                for word, at in theirs.items():
                    for (x, y), (u, v) in zip(mine[word], at):
                        self.assertLess(max(abs(x - u), abs(y - v)), 6, word)

    def test_3d_bar_labels_stand_where_libreoffice_puts_them(self):
        # at right angles each label by its anchor on the bar seen in depth: outside or inside the end, at the
        # base or in the middle
        for (name, _), (mine, theirs) in zip(DEEP_LABELS, self.word_pages("chart_labels")):
            with self.subTest(name):
                mine, theirs = ({w: at for w, at in _axis_words(words).items() if re.fullmatch(r"\d\.\d\d", w)}
                                for words in (mine, theirs))
                self.assertEqual(sorted(mine), sorted(w for _, points in LABELLED for w in map(str, points)))
                self.assertEqual(set(mine), set(theirs))
                for word, [(x, y)] in mine.items():
                    (u, v), = theirs[word]
                    self.assertLess(max(abs(x - u), abs(y - v)), 4.5, word)

    def test_3d_bar_labels_in_perspective_stand_as_far_from_their_anchors_as_libreoffice_puts_them(self):
        # in perspective as at right angles: a label outside its bar's end and one inside it stand the same fixed
        # distance apart along the bar whatever the view (the box's picture LibreOffice fits a little apart)
        pages = self.word_pages("chart_labels")[len(DEEP_LABELS):]
        for n in range(0, len(PERSPECTIVE_LABELS), 2):
            name, across = PERSPECTIVE_LABELS[n][0], PERSPECTIVE_LABELS[n][0].startswith("Bar")
            with self.subTest(name):
                labels = [{w: at for w, [at] in _axis_words(words).items() if re.fullmatch(r"\d\.\d\d", w)}
                          for page in pages[n:n + 2] for words in page]
                mine_out, theirs_out, mine_in, theirs_in = labels
                self.assertEqual(sorted(mine_out), sorted(w for _, points in LABELLED for w in map(str, points)))
                for labels in (theirs_out, mine_in, theirs_in):
                    self.assertEqual(set(labels), set(mine_out))
                for word in mine_out:
                    mine, theirs = ([outside[word][i] - inside[word][i] for i in (0, 1)]
                                    for outside, inside in ((mine_out, mine_in), (theirs_out, theirs_in)))
                    self.assertLess(max(abs(a - b) for a, b in zip(mine, theirs)), 1.5, word)
                    self.assertGreater(abs(theirs[0 if across else 1]), 25, word)

    def test_boxes_in_perspective_span_the_plot_as_libreoffices(self):
        # the box's picture (its walls' and gridlines' grey, the labels left out) as wide and as high as
        # LibreOffice's, where it draws it, however the box is turned and tilted
        scale = 2
        deck = loaded(self.packages["chart_perspective"][0])
        pages = self.word_pages("chart_perspective")
        for name in BOX_SPANS:
            page = [title for title, _ in PERSPECTIVE_PAGES].index(name) + 1
            with self.subTest(name):
                mine, theirs = (_box_extent(picture, scale, words) for picture, words in zip(
                    (office_support.thumbnail_pixels(deck.dudeze[page - 1], scale),
                     office_support.page_pixels(self.pdf("chart_perspective"), page, 72 * scale)), pages[page - 1]))
                for got, wanted in zip(mine, theirs):
                    self.assertLess(abs(got - wanted), 7, (mine, theirs))

    def pie_labels(self, deck, shown=("8.2", "3.2", "1.2")):
        """Each page's labels `shown` of the pie (by default its best-fit ones but the one LibreOffice moves apart
        from its neighbour's in 3-D) as velmora's PDF and LibreOffice's place them: [({word: centre}, {word: centre})]."""
        from velmora.dudeze import export
        path = os.path.join(self.folder, deck + "-velmora.pdf")
        loaded(self.packages[deck][0]).save(path, export.SaveFormat.PDF)
        return [tuple({word: at[0] for word, at in _axis_words(_touching_apart(words)).items() if word in shown}
                      for words in page)
                for page in zip(office_support.page_boxes(path), office_support.page_boxes(self.pdf(deck)))]

    def test_pie_labels_stand_where_libreoffice_puts_them(self):
        # best fit: inside by the rim; in 3-D on the page's ray at the slice's middle, by the rim (seen from low,
        # farther out past it by a rule of LibreOffice's not matched closer)
        flat = self.pie_labels("charts")[CHART_KINDS.index("pie")]
        for (name, xml), labels in [(("A flat pie", ""), flat)] + list(zip(PIE_PAGES, self.pie_labels("chart_pies"))):
            with self.subTest(name):
                view = re.search(r'<c:rotX val="(\d+)"', xml)
                near = 4 if not view else 10 if int(view.group(1)) >= 45 else 24
                mine, theirs = labels
                self.assertEqual(set(mine), set(theirs))
                for word, (x, y) in mine.items():
                    u, v = theirs[word]
                    self.assertLess(max(abs(x - u), abs(y - v)), near, word)

    def test_pies_in_small_frames_shrink_as_libreoffice_shrinks_them(self):
        # the pie narrowed by the labels that stand past its rim (best-fit ones that do not fit their slices,
        # outside-end ones; a doughnut's labels stand on its ring): as large as LibreOffice draws it, where it
        # draws it; a doughnut's labels and crowded best-fit ones moved apart where LibreOffice puts them
        scale = 4
        deck = loaded(self.packages["pie_frames"][0])
        labels = self.pie_labels("pie_frames", ("8.2", "3.2", "1.2") + tuple(map(str, CROWDED[1:])))
        for page, (name, (x, y, w, h), xml) in enumerate(PIE_FRAMES, 1):
            with self.subTest(name):
                def extent(picture):
                    # the slices' colours above the legend (the grey left out: the text's edges' colour too):
                    # left, top, right, bottom (points)
                    found = _colour_pixels(picture, scale, (x, y, x + w, y + h - 25), 12)
                    points = [at for c in OWN_COLOURS[:2] + OWN_COLOURS[3:4] for at in found[c]]
                    return [f(v[i] for v in points) / scale for f, i in ((min, 0), (min, 1), (max, 0), (max, 1))]
                mine = extent(office_support.thumbnail_pixels(deck.dudeze[page - 1], scale))
                theirs = extent(office_support.page_pixels(self.pdf("pie_frames"), page, 72 * scale))
                # as wide and as high within 3 points, its middle within 5 (the plot areas stand a little apart)
                for across in (0, 1):
                    size, their_size = mine[across + 2] - mine[across], theirs[across + 2] - theirs[across]
                    middle, their_middle = mine[across + 2] + mine[across], theirs[across + 2] + theirs[across]
                    self.assertLess(abs(size - their_size), 3, (mine, theirs))
                    self.assertLess(abs(middle - their_middle) / 2, 5, (mine, theirs))
                crowded = name.startswith("Crowded")
                if "doughnutChart" in xml or crowded:
                    shown = tuple(map(str, CROWDED[1:])) if crowded else ("8.2", "3.2", "1.2")
                    mine, theirs = ({w: at for w, at in found.items() if w in shown} for found in labels[page - 1])
                    self.assertEqual(set(mine), set(theirs))
                    self.assertEqual(len(mine), 6 if crowded else 3)
                    for word, (u, v) in mine.items():
                        self.assertLess(max(abs(u - theirs[word][0]), abs(v - theirs[word][1])), 3, word)
                # the leader lines from the labels moved apart to their slices' rims, in the labels' colour
                mine, theirs = (sorted((ends for colour, *ends in office_support.page_lines(pdf, page) if colour == "404040"))
                                for pdf in (os.path.join(self.folder, "pie_frames-velmora.pdf"), self.pdf("pie_frames")))
                self.assertEqual(len(mine), len(theirs))
                self.assertEqual(len(mine) > 0, crowded and "leader" not in name)
                for ends, their_ends in zip(mine, theirs):
                    for (u, v), (a, b) in zip(ends, their_ends):
                        self.assertLess(max(abs(u - a), abs(v - b)), 3, (ends, their_ends))

    def test_reversed_3d_categories_run_as_libreoffice_draws_them(self):
        # the categories from the far end, the value axis' labels on the wall's side where the first one stands
        from velmora.dudeze import export
        path = os.path.join(self.folder, "chart_axes-velmora.pdf")
        loaded(self.packages["chart_axes"][0]).save(path, export.SaveFormat.PDF)
        pages = list(zip(office_support.page_boxes(path), office_support.page_boxes(self.pdf("chart_axes"))))
        for n, (name, _, across) in enumerate(DEEP_REVERSED, len(AXIS_CHARTS)):
            with self.subTest(name):
                def run(words):
                    # the categories in their order along the axis; whether the values stand past their middle
                    along = 1 if across else 0
                    found = {w: at[0][along] for w, at in _axis_words(words).items()}
                    names = sorted((w for w in found if w.startswith("Q")), key=found.get)
                    values = [at for w, at in found.items() if not w.startswith("Q")]
                    return names, sum(values) / len(values) > sum(found[w] for w in names) / len(names)
                self.assertEqual(run(pages[n][0]), run(pages[n][1]))

    def test_bottom_legends_stand_where_libreoffice_puts_them(self):
        # a chart of any size, its legend's text of any size: the entries' middle as high above the chart's foot
        from velmora.dudeze import export
        path = os.path.join(self.folder, "chart_legends-velmora.pdf")
        loaded(self.packages["chart_legends"][0]).save(path, export.SaveFormat.PDF)
        pages = zip(office_support.page_boxes(path), office_support.page_boxes(self.pdf("chart_legends")))
        for (frame, size, titled), (mine, theirs) in zip(LEGEND_CHARTS, pages):
            with self.subTest(frame=frame, size=size, titled=titled):
                def middles(words):
                    return [(y0 + y1) / 2 for w, _, y0, _, y1 in words if w in ("North", "South")]
                ys, vs = middles(mine), middles(theirs)
                self.assertEqual(len(ys), 2)
                for y, v in zip(ys, vs):
                    self.assertLess(abs(y - v), 1)

    def test_small_plots_stand_where_libreoffice_puts_them(self):
        # under a title (its gap a share of the chart's height) and beside the value labels, however small the
        # chart: the plot's top gridline as high, and starting as far left, as LibreOffice draws it
        scale = 4
        deck = loaded(self.packages["chart_plots"][0])
        for page, (frame, _) in enumerate(PLOT_FRAMES, 1):
            with self.subTest(frame=frame):
                mine = _top_gridline(office_support.thumbnail_pixels(deck.dudeze[page - 1], scale), scale, frame)
                theirs = _top_gridline(office_support.page_pixels(self.pdf("chart_plots"), page, 72 * scale), scale,
                                       frame)
                for got, wanted in zip(mine, theirs):
                    self.assertLess(abs(got - wanted), 1, (mine, theirs))

    def test_short_plots_step_as_libreoffice_steps_them(self):
        # the value axis' automatic steps no closer than its labels' lines (a legend or none under the plot):
        # LibreOffice's labels, its plot's top and foot
        scale = 4
        from velmora.dudeze import export
        path = os.path.join(self.folder, "chart_plots-velmora.pdf")
        deck = loaded(self.packages["chart_plots"][0])
        deck.save(path, export.SaveFormat.PDF)
        boxes = list(zip(office_support.page_boxes(path), office_support.page_boxes(self.pdf("chart_plots"))))
        first = len(PLOT_FRAMES) + len(HIGH_LOWS) + len(UNDRAWN)
        for page, (frame, xml) in enumerate(SHORT_PLOTS, first + 1):
            with self.subTest(frame=frame, legend="c:legend" in xml):
                mine, theirs = ([w for w, x0, y0, _, _ in words if x0 < frame[0] + frame[2] / 4 and
                                 frame[1] < y0 < frame[1] + frame[3] and re.fullmatch(r"[\d.]+", w)]
                                for words in boxes[page - 1])
                self.assertGreater(len(theirs), 2)
                self.assertEqual(mine, theirs)
                pictures = (office_support.thumbnail_pixels(deck.dudeze[page - 1], scale),
                            office_support.page_pixels(self.pdf("chart_plots"), page, 72 * scale))
                for foot in (False, True):
                    (got, _), (wanted, _) = (_top_gridline(picture, scale, frame, foot) for picture in pictures)
                    self.assertLess(abs(got - wanted), 0.5, (foot, got, wanted))

    def test_high_low_lines_are_drawn_as_libreoffice_draws_them(self):
        # a stock chart without up-down bars: each category's high-low line and its close's tick in the lines' own
        # colour and width, the tick as long; the legend's key of them so (where their colour is not the text's)
        scale = 4
        deck = loaded(self.packages["chart_plots"][0])
        for page, (name, _, colour) in enumerate(HIGH_LOWS, len(PLOT_FRAMES) + 1):
            with self.subTest(name):
                pictures = (office_support.thumbnail_pixels(deck.dudeze[page - 1], scale),
                            office_support.page_pixels(self.pdf("chart_plots"), page, 72 * scale))
                mine, theirs = (_first_stick(picture, scale, colour) for picture in pictures)
                self.assertGreater(theirs[0], 0.5)
                for got, wanted in zip(mine, theirs):
                    self.assertLess(abs(got - wanted), 0.75, (mine, theirs))
                if colour != "404040":
                    mine, theirs = (_legend_key(picture, scale, colour) for picture in pictures)
                    for got, wanted in zip(mine, theirs):
                        self.assertLess(abs(got - wanted), 1.5, (mine, theirs))

    def test_undrawn_series_show_no_legend_keys(self):
        # series drawing neither line nor marker: their names listed without keys, spaced as LibreOffice spaces them
        from velmora.dudeze import export
        path = os.path.join(self.folder, "chart_plots-velmora.pdf")
        loaded(self.packages["chart_plots"][0]).save(path, export.SaveFormat.PDF)
        first = len(PLOT_FRAMES) + len(HIGH_LOWS)
        boxes = list(zip(office_support.page_boxes(path), office_support.page_boxes(self.pdf("chart_plots"))))
        scale = 2
        deck = loaded(self.packages["chart_plots"][0])
        for page, (name, _) in enumerate(UNDRAWN, first + 1):
            with self.subTest(name):
                mine, theirs = ([x0 for w, x0, _, _, _ in words if w in ("North", "South")] for words in boxes[page - 1])
                self.assertEqual(len(mine), 2)
                for got, wanted in zip(mine, theirs):
                    self.assertLess(abs(got - wanted), 3, (mine, theirs))
                for picture in (office_support.thumbnail_pixels(deck.dudeze[page - 1], scale),
                                office_support.page_pixels(self.pdf("chart_plots"), page, 72 * scale)):
                    keys = _colour_pixels(picture, scale, (60, 480, 660, 530), 40)
                    self.assertFalse(any(keys.get(c) for c in OWN_COLOURS[:2]), name)

    def test_markers_take_libreoffices_automatic_symbols(self):
        # the series' symbols in LibreOffice's order, from the square for lines and radars and from the diamond
        # for points, counted over the chart's groups
        scale = 4
        deck = loaded(self.packages["chart_axes"][0])
        for name, (colours, region) in MARKED.items():
            page = [title for title, _ in AXIS_CHARTS].index(name) + 1
            mine = _marker_shapes(office_support.thumbnail_pixels(deck.dudeze[page - 1], scale), scale, 2.5 * scale,
                                  region)
            theirs = _marker_shapes(office_support.page_pixels(self.pdf("chart_axes"), page, 72 * scale), scale,
                                    2.5 * scale, region)
            for colour in colours:
                with self.subTest(name, colour=colour):
                    # at their best alignment within a pixel (where a marker's middle falls inside a pixel moves
                    # its edges' anti-aliased pixels)
                    shared = max(len(moved & theirs[colour]) / len(moved | theirs[colour])
                                 for moved in ({(x + dx, y + dy) for x, y in mine[colour]}
                                               for dx in (-1, 0, 1) for dy in (-1, 0, 1)))
                    self.assertGreater(shared, 0.6)

    def test_legend_keys_are_as_long_as_libreoffices(self):
        # a row of column and line series' keys (the grey key left out): each key where LibreOffice draws it,
        # as long, its marker as wide
        scale = 4
        deck = loaded(self.packages["chart_axes"][0])
        page = [title for title, _ in AXIS_CHARTS].index("Markers across groups") + 1
        mine = _key_extents(office_support.thumbnail_pixels(deck.dudeze[page - 1], scale), scale)
        theirs = _key_extents(office_support.page_pixels(self.pdf("chart_axes"), page, 72 * scale), scale)
        for colour in OWN_COLOURS[:2] + OWN_COLOURS[3:5]:
            with self.subTest(colour=colour):
                for got, wanted in zip(mine[colour], theirs[colour]):
                    self.assertLess(abs(got - wanted), 1.5)

    def test_boxes_are_filled_and_outlined_as_libreoffice_draws_them(self):
        # a point's own label in its series' box; the chart's and the axes' titles in theirs
        deck = loaded(self.packages["chart_axes"][0])
        for name, colours in BOXED.items():
            page = [title for title, _ in AXIS_CHARTS].index(name) + 1
            mine = office_support.thumbnail_pixels(deck.dudeze[page - 1], 2)
            theirs = office_support.page_pixels(self.pdf("chart_axes"), page, 144)
            for colour, (low, high) in colours.items():
                def count(picture):
                    data = picture[2]
                    return sum(1 for r, g, b in zip(data[0::3], data[1::3], data[2::3])
                               if low[0] <= r <= high[0] and low[1] <= g <= high[1] and low[2] <= b <= high[2])
                with self.subTest(name, colour=colour):
                    self.assertLess(abs(count(mine) - count(theirs)), count(theirs) * 0.15)


for _drawn in (DrawnTest, DrawnChartsTest):
    office_support.add_resave_cases(_drawn, {name: pages for name, (_, pages) in _drawn.DRAWN.items()},
                                    drawn_apart=DRAWN_APART, excepted=())


if __name__ == "__main__":
    unittest.main()
