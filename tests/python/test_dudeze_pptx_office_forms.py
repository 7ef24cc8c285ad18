"""What real decks commonly hold beside the other sweeps, each in a small
deck of the form PowerPoint (or python-pptx) writes: tables on built-in
styles named only by their ids, with their first and last rows and columns
and bands; pictures recoloured, cropped past their edges and tiled; runs
with glows, shadows, reflections, gradients, outlines and highlights;
vertical and stacked text, columns and right-to-left paragraphs; numbered,
symbol and coloured bullets, tab stops, hanging indents and spacings;
placeholders taking nine levels through layout and master, text boxes the
master's other style; custom geometry of arcs and several paths; groups
scaling their children and turned within each other; a chart, a table, a
picture and notes added by python-pptx. Each is loaded and saved back with
no change and keeps its every part, element and attribute; the re-save
read and saved again is the same package; LibreOffice draws the re-save as
the original and velmora's thumbnails as LibreOffice draws the original."""
import io
import itertools
import os
import re
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import office_support
import pptx_foreign_support as foreign
import pptx_producer_support as producer
import resave_support
import test_dudeze_pptx_foreign as foreign_suite
import test_dudeze_pptx_office_drawn as drawn
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import EMU, xfrm
from velmora import dudeze
from velmora.dudeze import export

SLIDE_RELS = "slide rels"
SVG = "{http://www.w3.org/2000/svg}"


def _deck(slides, extra_parts=None, content_types=None, pictures=False, edits=()):
    """A deck of `slides` in the Office theme, its parts then edited."""
    return producer.edited(drawn._deck(slides, extra_parts, content_types, pictures), list(edits))


def text_box(shape_id, frame, paragraphs, body_pr="", sp_pr="", name=None):
    """A text box as PowerPoint writes one: `body_pr` the a:bodyPr's attributes, `paragraphs` its a:p."""
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>%s%s%s'
            '</p:spPr><p:txBody><a:bodyPr wrap="square" rtlCol="0"%s><a:spAutoFit/></a:bodyPr><a:lstStyle/>%s'
            '</p:txBody></p:sp>' % (shape_id, name or "TextBox %d" % (shape_id - 1), xfrm(*frame), producer.RECT,
                                    sp_pr or "<a:noFill/>", body_pr, "".join(paragraphs)))


def para(text, p_pr="", r_pr="", size=1800):
    """A paragraph of one run: `p_pr` its a:pPr's attributes and content as (attributes, content), `r_pr` what
    the run's a:rPr holds."""
    attributes, content = p_pr if isinstance(p_pr, tuple) else (p_pr, "")
    ppr = "<a:pPr%s>%s</a:pPr>" % (attributes, content) if attributes or content else ""
    return ('<a:p>%s<a:r><a:rPr lang="en-US" sz="%d" dirty="0">%s</a:rPr><a:t>%s</a:t></a:r></a:p>'
            % (ppr, size, r_pr, text))


# ------------------------------------------------------------------ tables

def _table(shape_id, frame, style, flags, rows=4, columns=3):
    """A table frame on the built-in style of id `style`, its a:tblPr's `flags` (firstRow="1" ...)."""
    x, y, w, h = frame
    width, height = w * EMU // columns, h * EMU // rows
    cells = "".join('<a:tr h="%d">%s</a:tr>' % (height, "".join(
        '<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="1200" dirty="0"/><a:t>%s</a:t>'
        '</a:r></a:p></a:txBody><a:tcPr/></a:tc>' % ("H%d" % c if r == 0 else "%d" % (r * 10 + c))
        for c in range(columns))) for r in range(rows))
    return ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="%d" name="Table %d"/><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x="%d" '
            'y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/'
            'drawingml/2006/table"><a:tbl><a:tblPr %s><a:tableStyleId>%s</a:tableStyleId></a:tblPr><a:tblGrid>%s'
            '</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
            % (shape_id, shape_id - 1, x * EMU, y * EMU, width * columns, height * rows, flags, style,
               '<a:gridCol w="%d"/>' % width * columns, cells))


# Built-in styles a table names by id alone (the deck's table styles define none of them).
LIGHT_1_ACCENT_2 = "{0E3FDE45-AF77-4B5C-9715-49D594BDF05E}"
MEDIUM_4_ACCENT_2 = "{8A107856-5554-42FB-B03E-39F5DBC370BA}"
DARK_1 = "{E8034E78-7F5D-4C2E-B375-FC64B27BC917}"
MEDIUM_3_ACCENT_1 = "{6E25E649-3F16-4E02-A733-19D2CDBF48F0}"
MEDIUM_1_ACCENT_2 = "{9DCAF9ED-07DC-4A11-8D7F-57B35C25682E}"
THEMED_1_ACCENT_1 = "{3C2FFA5D-87B4-456A-9821-1D502468CF0F}"
TABLE_GRID = "{5940675A-B579-460E-94D1-54222C63F5DA}"
LIGHT_3 = "{616DA210-FB5B-4158-B5E0-FEB733F419BA}"


def table_styles_deck():
    """Slides of two to four tables: of first rows and banded rows, of first and last columns banded, of last rows
    with banded columns, of no flags; the last slide's two styles drawn apart (see DRAWN_APART)."""
    pages = [[(LIGHT_1_ACCENT_2, 'firstRow="1" bandRow="1"'), (MEDIUM_4_ACCENT_2, 'firstCol="1" lastCol="1" bandCol="1"'),
              (MEDIUM_1_ACCENT_2, 'firstRow="1" lastRow="1" bandCol="1"'), (THEMED_1_ACCENT_1, 'firstRow="1" bandRow="1"')],
             [(TABLE_GRID, 'firstRow="1" bandRow="1"'), (LIGHT_3, "")],
             [(DARK_1, 'firstRow="1" lastRow="1"'), (MEDIUM_3_ACCENT_1, 'firstRow="1" firstCol="1" bandRow="1"')]]
    slides = [(1, drawn.title("Tables %d" % (n + 1)) + "".join(
        _table(3 + k, (40 + 340 * (k % 2), 130 + 200 * (k // 2), 300, 150), style, flags)
        for k, (style, flags) in enumerate(styles))) for n, styles in enumerate(pages)]
    return drawn._with_table_styles(_deck(slides))


# ---------------------------------------------------------------- pictures

def picture_effects_deck():
    """Pictures recoloured (a colour made clear, duotone of two colours, greyscale brightened, faded), cropped past
    their edges, and tiled, and a shape filled with a faded picture."""
    pictures = [
        ("", '<a:clrChange><a:clrFrom><a:srgbClr val="FAC828"/></a:clrFrom><a:clrTo><a:srgbClr val="FAC828">'
             '<a:alpha val="0"/></a:srgbClr></a:clrTo></a:clrChange>', ""),  # the sun's colour made clear
        ("", '<a:duotone><a:srgbClr val="203864"/><a:srgbClr val="FFE699"/></a:duotone>', ""),
        ("", '<a:grayscl/><a:lum bright="20000" contrast="10000"/>', ""),
        ("", '<a:alphaModFix amt="35000"/>', ""),
        ('<a:srcRect l="-20000" t="-10000" r="-20000" b="-10000"/>', "", ""),
        ("", "", '<a:tile tx="0" ty="0" sx="50000" sy="50000" flip="none" algn="tl"/>'),
    ]
    tree = drawn.title("Pictures")
    for n, (crop, blip, fill) in enumerate(pictures):
        one = drawn.picture(3 + n, drawn.grid(n, 3, 180, 120), blip=blip, crop=crop)
        if fill:
            one = one.replace("<a:stretch><a:fillRect/></a:stretch>", fill)
        tree += one
    filled = ('<p:sp><p:nvSpPr><p:cNvPr id="10" name="Shape 9"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
              '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom><a:blipFill dpi="0" rotWithShape="1"><a:blip '
              'r:embed="rId2"><a:alphaModFix amt="60000"/></a:blip><a:srcRect/><a:stretch><a:fillRect/></a:stretch>'
              '</a:blipFill></p:spPr></p:sp>' % xfrm(600, 40, 100, 80))
    return _deck([(1, tree + filled)], pictures=True)


# ------------------------------------------------------------------ text

GLOW = '<a:glow rad="101600"><a:schemeClr val="accent2"><a:satMod val="175000"/><a:alpha val="40000"/></a:schemeClr></a:glow>'
SHADOW = ('<a:outerShdw blurRad="38100" dist="38100" dir="2700000" algn="tl"><a:srgbClr val="000000"><a:alpha '
          'val="43137"/></a:srgbClr></a:outerShdw>')
REFLECTION = ('<a:reflection blurRad="6350" stA="55000" endA="300" endPos="45500" dir="5400000" sy="-100000" '
              'algn="bl" rotWithShape="0"/>')
GRADIENT_TEXT = ('<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="C00000"/></a:gs><a:gs pos="100000"><a:srgbClr '
                 'val="0070C0"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="1"/></a:gradFill>')


def text_effects_deck():
    """Runs glowing, shadowed and reflected, filled with a gradient, outlined, highlighted, and WordArt's
    outlined fill of no colour."""
    runs = [("Glowing", '<a:effectLst>%s</a:effectLst>' % GLOW),
            ("Shadowed", '<a:solidFill><a:schemeClr val="accent1"/></a:solidFill><a:effectLst>%s</a:effectLst>' % SHADOW),
            ("Reflected", '<a:effectLst>%s</a:effectLst>' % REFLECTION),
            ("Gradient", GRADIENT_TEXT),
            ("Outlined", '<a:ln w="15875"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></a:ln><a:solidFill>'
                         '<a:srgbClr val="FFFF00"/></a:solidFill>'),
            ("Highlighted", '<a:highlight><a:srgbClr val="FFFF00"/></a:highlight>'),
            ("Hollow", '<a:ln w="12700"><a:solidFill><a:schemeClr val="accent1"/></a:solidFill></a:ln><a:noFill/>')]
    paragraphs = [para(words, r_pr=r_pr, size=3200).replace('dirty="0"', 'b="1" dirty="0"') for words, r_pr in runs]
    return _deck([(1, text_box(2, (60, 20, 600, 500), paragraphs))])


def vertical_text_deck():
    """Text turned a quarter each way, stacked letters, East Asian vertical text, two columns, and right-to-left
    paragraphs."""
    boxes = [(("vert", "Turned down"), (40, 40, 60, 300)), (("vert270", "Turned up"), (120, 40, 60, 300)),
             (("wordArtVert", "STACK"), (200, 40, 60, 300)), (("eaVert", "Vertical"), (280, 40, 60, 300))]
    tree = "".join(text_box(2 + n, frame, [para(words)], ' vert="%s"' % vert).replace("<a:spAutoFit/>", "")
                   for n, ((vert, words), frame) in enumerate(boxes))
    columns = [para("Column text %d runs on to fill the first column and then the second" % k, size=1400)
               for k in range(1, 5)]
    tree += text_box(6, (380, 40, 300, 200), columns, ' numCol="2" spcCol="182880"').replace("<a:spAutoFit/>", "")
    rtl = [para("Right to left", ' algn="r" rtl="1"'), para("Set right, read left", ' rtl="1"')]
    tree += text_box(7, (380, 300, 300, 120), rtl)
    return _deck([(1, tree)])


def bullets_deck():
    """Slide 1: numbered paragraphs (from 3, in Roman capitals, in letters closed by a parenthesis), bullets of
    Wingdings and Symbol characters, sized and coloured; slide 2: tab stops, hanging indents, spacings before and
    after in percent and points and line spacings of each."""
    numbered = [("Three", '<a:buFont typeface="+mj-lt"/><a:buAutoNum type="arabicPeriod" startAt="3"/>'),
                ("Four", '<a:buFont typeface="+mj-lt"/><a:buAutoNum type="arabicPeriod" startAt="3"/>'),
                ("Roman", '<a:buFont typeface="+mj-lt"/><a:buAutoNum type="romanUcPeriod"/>'),
                ("Letter", '<a:buFont typeface="+mj-lt"/><a:buAutoNum type="alphaLcParenR"/>'),
                ("Ticked", '<a:buClr><a:srgbClr val="00B050"/></a:buClr><a:buFont typeface="Wingdings" '
                           'panose="05000000000000000000" pitchFamily="2" charset="2"/><a:buChar char="&#252;"/>'),
                ("Symbol", '<a:buSzPct val="150000"/><a:buFont typeface="Symbol" panose="05050102010706020507" '
                           'pitchFamily="18" charset="2"/><a:buChar char="&#183;"/>'),
                ("Arrow", '<a:buClr><a:schemeClr val="accent2"/></a:buClr><a:buSzPts val="2400"/><a:buFont '
                          'typeface="Arial" panose="020B0604020202020204" pitchFamily="34" charset="0"/>'
                          '<a:buChar char="&#8594;"/>')]
    first = [para(words, (' marL="457200" indent="-457200"', bullet)) for words, bullet in numbered]
    tabs = '<a:tabLst><a:tab pos="1828800" algn="l"/><a:tab pos="3657600" algn="ctr"/><a:tab pos="5486400" algn="r"/>' \
           '</a:tabLst>'
    second = [para("Name\tMiddle\tRight", ("", tabs)),
              para("Hanging indent of a paragraph long enough to wrap onto a second line", (
                  ' marL="685800" indent="-342900"', '<a:buFont typeface="Arial"/><a:buChar char="&#8226;"/>')),
              para("Spaced in percent", ("", '<a:lnSpc><a:spcPct val="150000"/></a:lnSpc><a:spcBef><a:spcPct '
                                             'val="50000"/></a:spcBef><a:spcAft><a:spcPct val="25000"/></a:spcAft>')),
              para("Spaced in points", ("", '<a:lnSpc><a:spcPts val="3600"/></a:lnSpc><a:spcBef><a:spcPts '
                                            'val="1800"/></a:spcBef><a:spcAft><a:spcPts val="600"/></a:spcAft>')),
              para("Last line", ' indent="457200"')]
    return _deck([(1, text_box(2, (40, 30, 640, 480), first)), (1, text_box(2, (40, 30, 640, 480), second))])


def _levels(kind, sizes, colours=(), first_indent=0):
    """Nine a:lvlNpPr of `kind` (the master's styles: bullets hanging) in `sizes` (hundredths) and `colours`."""
    return "".join(
        '<a:lvl%dpPr marL="%d" indent="-228600" algn="l"><a:spcBef><a:spcPts val="500"/></a:spcBef><a:buFont '
        'typeface="Arial"/><a:buChar char="%s"/><a:defRPr sz="%d" kern="1200"><a:solidFill><a:srgbClr val="%s"/>'
        '</a:solidFill><a:latin typeface="+mn-lt"/></a:defRPr></a:lvl%dpPr>'
        % (n, first_indent + 228600 + 457200 * (n - 1), "&#8226;" if n % 2 else "&#8211;", sizes[n - 1],
           colours[(n - 1) % len(colours)], n) for n in range(1, 10)) if kind == "master" else "".join(
        '<a:lvl%dpPr><a:defRPr sz="%d"/></a:lvl%dpPr>' % (n, size, n) for n, size in enumerate(sizes, 1) if size)


def levels_deck():
    """A body placeholder of paragraphs at each of nine levels, its sizes and colours the master's levels, a few
    sizes the layout's; a text box in the master's other style."""
    master = _levels("master", [2000, 1800, 1600, 1400, 1300, 1200, 1100, 1000, 1000],
                     ["1F3864", "C00000", "00B050", "7030A0"])
    layout = ('<a:lstStyle>%s</a:lstStyle>' % _levels("layout", [2400, 0, 1700]))
    other = ('<p:otherStyle><a:defPPr><a:defRPr lang="en-US"/></a:defPPr><a:lvl1pPr marL="0" algn="l"><a:defRPr '
             'sz="2000" kern="1200"><a:solidFill><a:srgbClr val="7030A0"/></a:solidFill><a:latin '
             'typeface="+mn-lt"/></a:defRPr></a:lvl1pPr></p:otherStyle>')
    body = ('<p:sp><p:nvSpPr><p:cNvPr id="3" name="Content Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/>'
            '</p:cNvSpPr><p:nvPr><p:ph idx="1"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr><a:normAutofit/>'
            '</a:bodyPr><a:lstStyle/>%s</p:txBody></p:sp>'
            % "".join('<a:p>%s<a:r><a:rPr lang="en-US" dirty="0"/><a:t>Level %d</a:t></a:r></a:p>'
                      % ('<a:pPr lvl="%d"/>' % n if n else "", n + 1) for n in range(9)))
    other_box = ('<p:sp><p:nvSpPr><p:cNvPr id="4" name="TextBox 3"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
                 '<p:spPr>%s%s<a:noFill/></p:spPr><p:txBody><a:bodyPr wrap="square" rtlCol="0"><a:spAutoFit/>'
                 '</a:bodyPr><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>Other style</a:t></a:r></a:p>'
                 '</p:txBody></p:sp>' % (xfrm(420, 440, 260, 40), producer.RECT))
    return _deck([(1, drawn.title("Levels") + body + other_box)], edits=[
        (producer.MASTER, drawn._LEVEL, master), (producer.MASTER, "<p:otherStyle/>", other),
        (producer.LAYOUT, '<p:ph idx="1"/></p:nvPr></p:nvSpPr><p:spPr>%s' % xfrm(
            100, 140, 500, 300), '<p:ph idx="1"/></p:nvPr></p:nvSpPr><p:spPr>%s' % xfrm(36, 126, 648, 356)),
        (producer.LAYOUT, '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="00FF00"/>'
                          '</a:solidFill></p:spPr>', '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>'
                          '<p:txBody><a:bodyPr/>%s<a:p><a:endParaRPr lang="en-US"/></a:p></p:txBody>' % layout)])


# ---------------------------------------------------------------- geometry

def _freeform(shape_id, frame, paths, fill="4472C4"):
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Freeform %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
            '<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l="l" t="t" r="r" b="b"/><a:pathLst>%s'
            '</a:pathLst></a:custGeom>%s<a:ln w="28575"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></a:ln>'
            '</p:spPr></p:sp>' % (shape_id, shape_id - 1, xfrm(*frame), paths, producer.solid(fill)))


def geometry_deck():
    """Custom shapes of arcs (a rounded tab, a pie wedge), of several paths (a frame and its hole, one filled and
    another drawn only), and curves of both kinds."""
    tab = ('<a:path w="2000" h="1000"><a:moveTo><a:pt x="0" y="1000"/></a:moveTo><a:lnTo><a:pt x="0" y="500"/></a:lnTo>'
           '<a:arcTo wR="500" hR="500" stAng="10800000" swAng="5400000"/><a:lnTo><a:pt x="1500" y="0"/></a:lnTo>'
           '<a:arcTo wR="500" hR="500" stAng="16200000" swAng="5400000"/><a:lnTo><a:pt x="2000" y="1000"/></a:lnTo>'
           '<a:close/></a:path>')
    wedge = ('<a:path w="1000" h="1000"><a:moveTo><a:pt x="500" y="500"/></a:moveTo><a:lnTo><a:pt x="1000" y="500"/>'
             '</a:lnTo><a:arcTo wR="500" hR="500" stAng="0" swAng="-16200000"/><a:close/></a:path>')
    framed = ('<a:path w="1000" h="1000"><a:moveTo><a:pt x="0" y="0"/></a:moveTo><a:lnTo><a:pt x="1000" y="0"/>'
              '</a:lnTo><a:lnTo><a:pt x="1000" y="1000"/></a:lnTo><a:lnTo><a:pt x="0" y="1000"/></a:lnTo><a:close/>'
              '<a:moveTo><a:pt x="250" y="250"/></a:moveTo><a:lnTo><a:pt x="250" y="750"/></a:lnTo><a:lnTo><a:pt '
              'x="750" y="750"/></a:lnTo><a:lnTo><a:pt x="750" y="250"/></a:lnTo><a:close/></a:path>')
    parts = ('<a:path w="1000" h="1000" stroke="0"><a:moveTo><a:pt x="0" y="1000"/></a:moveTo><a:lnTo><a:pt x="500" '
             'y="0"/></a:lnTo><a:lnTo><a:pt x="1000" y="1000"/></a:lnTo><a:close/></a:path><a:path w="1000" h="1000" '
             'fill="none"><a:moveTo><a:pt x="0" y="500"/></a:moveTo><a:lnTo><a:pt x="1000" y="500"/></a:lnTo>'
             '</a:path>')
    curves = ('<a:path w="1000" h="1000"><a:moveTo><a:pt x="0" y="1000"/></a:moveTo><a:cubicBezTo><a:pt x="0" y="0"/>'
              '<a:pt x="1000" y="0"/><a:pt x="1000" y="1000"/></a:cubicBezTo><a:quadBezTo><a:pt x="500" y="500"/>'
              '<a:pt x="0" y="1000"/></a:quadBezTo><a:close/></a:path>')
    darken = ('<a:path w="1000" h="1000" fill="darken" stroke="0"><a:moveTo><a:pt x="0" y="0"/></a:moveTo><a:lnTo>'
              '<a:pt x="1000" y="0"/></a:lnTo><a:lnTo><a:pt x="1000" y="500"/></a:lnTo><a:lnTo><a:pt x="0" y="500"/>'
              '</a:lnTo><a:close/></a:path><a:path w="1000" h="1000" extrusionOk="0"><a:moveTo><a:pt x="0" y="0"/>'
              '</a:moveTo><a:lnTo><a:pt x="1000" y="0"/></a:lnTo><a:lnTo><a:pt x="1000" y="1000"/></a:lnTo><a:lnTo>'
              '<a:pt x="0" y="1000"/></a:lnTo><a:close/></a:path>')
    shapes = [tab, wedge, framed, parts, curves, darken]
    tree = "".join(_freeform(2 + n, drawn.grid(n, 3, 180, 130), paths) for n, paths in enumerate(shapes))
    return _deck([(1, tree)])


def _group(shape_id, off, ext, ch_off, ch_ext, children, attributes=""):
    return ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="%d" name="Group %d"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
            '<p:grpSpPr><a:xfrm%s><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/><a:chOff x="%d" y="%d"/><a:chExt '
            'cx="%d" cy="%d"/></a:xfrm></p:grpSpPr>%s</p:grpSp>'
            % ((shape_id, shape_id - 1, attributes) + tuple(v * EMU for v in off + ext + ch_off + ch_ext)
               + (children,)))


def _child(shape_id, frame, geometry, colour, attributes=""):
    return drawn.shape(shape_id, frame, geometry, producer.solid(colour)).replace(
        "<a:xfrm>", "<a:xfrm%s>" % attributes, 1)


def groups_deck():
    """A group scaling its children to half their width and twice their height; a turned group holding a turned
    and flipped group; a group whose children sit away from the origin, flipped."""
    scaled = _group(2, (40, 40), (150, 200), (0, 0), (300, 100), _child(3, (0, 0, 140, 100), "rect", "4472C4")
                    + _child(4, (160, 0, 140, 100), "ellipse", "ED7D31"))
    inner = _group(7, (330, 120), (120, 80), (1000, 1000), (120, 80),
                   _child(8, (1000, 1000, 60, 80), "rightArrow", "70AD47") + _child(
                       9, (1060, 1000, 60, 80), "triangle", "FFC000", ' rot="5400000"'), ' rot="-1800000" flipH="1"')
    turned = _group(5, (260, 60), (260, 220), (260, 60), (260, 220),
                    _child(6, (260, 60, 260, 50), "rect", "5B9BD5") + inner, ' rot="1800000"')
    flipped = _group(10, (560, 300), (120, 180), (5000, 5000), (240, 360),
                     _child(11, (5000, 5000, 240, 120), "rtTriangle", "7030A0")
                     + _child(12, (5000, 5200, 240, 160), "flowChartDelay", "C00000"), ' flipV="1"')
    return _deck([(1, scaled + turned + flipped)])


# ------------------------------------------------------------ table cells

def _cell(text, tc_pr="", attributes=""):
    body = ('<a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="1400" dirty="0"/><a:t>%s</a:t></a:r>'
            '</a:p></a:txBody>' % text) if text is not None else \
        '<a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang="en-US"/></a:p></a:txBody>'
    return '<a:tc%s>%s<a:tcPr%s</a:tc>' % (attributes, body, tc_pr or "/>")


def _border(side, width, colour, dash="solid"):
    return ('<a:ln%s w="%d" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
            '<a:prstDash val="%s"/><a:round/><a:headEnd type="none" w="med" len="med"/><a:tailEnd type="none" '
            'w="med" len="med"/></a:ln%s>' % (side, width, colour, dash, side))


def table_cells_deck():
    """A table of cells merged across and down, cells of their own borders (dashed, thick, coloured), fills,
    margins and anchors, and a cell's text turned up."""
    borders = (_border("L", 38100, "C00000") + _border("R", 12700, "0070C0", "dash") + _border("T", 25400, "00B050")
               + _border("B", 50800, "7030A0", "sysDot"))
    rows = [
        [_cell("Merged across", '/>', ' gridSpan="2"'), _cell(None, "/>", ' hMerge="1"'), _cell("Top right")],
        [_cell("Merged down", ' anchor="ctr">%s</a:tcPr>' % producer.solid("FFE699"), ' rowSpan="2"'),
         _cell("Bordered", ' marL="182880" marR="45720" marT="91440" marB="45720">%s%s</a:tcPr>'
               % (borders, producer.solid("DEEBF7"))),
         _cell("Bottom", ' anchor="b">%s</a:tcPr>' % producer.solid("E2F0D9"))],
        [_cell(None, "/>", ' vMerge="1"'), _cell("Turned", ' vert="vert270" anchor="ctr"/>'),
         _cell("Plain", '><a:noFill/></a:tcPr>')],
    ]
    width, height = 2438400, 914400
    table = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Table 2"/><p:cNvGraphicFramePr>'
             '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off '
             'x="685800" y="1600200"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic><a:graphicData uri="http://schemas.'
             'openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>%s'
             '</a:tableStyleId></a:tblPr><a:tblGrid>%s</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic>'
             '</p:graphicFrame>' % (width * 3, height * 3, producer.MEDIUM_2_ACCENT_1, '<a:gridCol w="%d"/>' % width * 3,
                                    "".join('<a:tr h="%d">%s</a:tr>' % (height, "".join(row)) for row in rows)))
    return drawn._with_table_styles(_deck([(1, drawn.title("Cells") + table)]))


# ------------------------------------------------------------ backgrounds and fills

def backgrounds_deck():
    """A slide whose background is a picture, one of a pattern, one of a gradient, each under a shape."""
    backgrounds = [
        '<a:blipFill dpi="0" rotWithShape="1"><a:blip r:embed="rId2"/><a:srcRect/><a:stretch><a:fillRect/>'
        '</a:stretch></a:blipFill>',
        '<a:pattFill prst="wdDnDiag"><a:fgClr><a:schemeClr val="accent1"/></a:fgClr><a:bgClr><a:schemeClr '
        'val="bg1"/></a:bgClr></a:pattFill>',
        '<a:gradFill flip="none" rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="accent1"><a:lumMod '
        'val="5000"/><a:lumOff val="95000"/></a:schemeClr></a:gs><a:gs pos="74000"><a:schemeClr val="accent1">'
        '<a:lumMod val="45000"/><a:lumOff val="55000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr '
        'val="accent1"><a:lumMod val="30000"/><a:lumOff val="70000"/></a:schemeClr></a:gs></a:gsLst><a:lin '
        'ang="5400000" scaled="1"/></a:gradFill>']
    slides = [(1, drawn.title("Background %d" % (n + 1)) + drawn.shape(3, (200, 200, 300, 150), "rect",
                                                                       drawn.ACCENT))
              for n in range(len(backgrounds))]
    edits = [("ppt/slides/slide%d.xml" % (n + 1), "<p:cSld>", '<p:cSld><p:bg><p:bgPr>%s<a:effectLst/></p:bgPr></p:bg>'
              % fill) for n, fill in enumerate(backgrounds)]
    return _deck(slides, pictures=True, edits=edits)


def fills_lines_deck():
    """Slide 1: shapes of pattern fills, lines of joins of each kind; slide 2: lines of two and three strokes
    and a line of a gradient."""
    patterns = ["pct20", "ltHorz", "dkDnDiag", "smGrid", "openDmnd", "horzBrick"]
    shapes = "".join(drawn.shape(2 + n, drawn.grid(n, 6, 80, 70), "rect", '<a:pattFill prst="%s"><a:fgClr><a:schemeClr '
                                 'val="accent%d"/></a:fgClr><a:bgClr><a:srgbClr val="FFFFFF"/></a:bgClr></a:pattFill>'
                                 % (prst, 1 + n % 3)) for n, prst in enumerate(patterns))
    lines = [('<a:ln w="57150" cmpd="dbl">%s</a:ln>' % producer.solid("C00000")),
             ('<a:ln w="76200" cmpd="thickThin">%s</a:ln>' % producer.solid("0070C0")),
             ('<a:ln w="76200" cmpd="tri">%s</a:ln>' % producer.solid("00B050")),
             ('<a:ln w="50800">%s<a:round/></a:ln>' % producer.solid("7030A0")),
             ('<a:ln w="50800">%s<a:bevel/></a:ln>' % producer.solid("7030A0")),
             ('<a:ln w="50800">%s<a:miter lim="800000"/></a:ln>' % producer.solid("7030A0")),
             '<a:ln w="63500"><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FFC000"/></a:gs><a:gs pos="100000">'
             '<a:srgbClr val="C00000"/></a:gs></a:gsLst><a:lin ang="0" scaled="1"/></a:gradFill></a:ln>']
    drawn_lines = ["".join(drawn.shape(10 + n, drawn.grid(n + 4, 4, 120, 70), shape, "<a:noFill/>" + ln)
                           for n, ln in enumerate(chosen)) for shape, chosen in (("triangle", lines[3:6]),
                                                                                 ("rect", lines[:3] + lines[6:]))]
    return _deck([(1, shapes + drawn_lines[0]), (1, drawn_lines[1])])


def run_formats_deck():
    """Runs in capitals and small capitals, struck once and twice, underlined doubly, in waves and dots,
    raised and lowered, spaced; fields of the slide's number and date; a line break; a body inset at the bottom."""
    runs = [("All capitals", ' cap="all"'), ("Small capitals", ' cap="small"'), ("Struck", ' strike="sngStrike"'),
            ("Struck twice", ' strike="dblStrike"'), ("Underlined twice", ' u="dbl"'), ("Waved", ' u="wavy"'),
            ("Dotted", ' u="dotted"'), ("Spaced", ' spc="600"')]
    paragraphs = ['<a:p><a:r><a:rPr lang="en-US" sz="2000"%s dirty="0"/><a:t>%s</a:t></a:r></a:p>' % (attributes, words)
                  for words, attributes in runs]
    paragraphs.append('<a:p><a:r><a:rPr lang="en-US" sz="2000" dirty="0"/><a:t>E=mc</a:t></a:r><a:r><a:rPr lang="en-US" '
                      'sz="2000" baseline="30000" dirty="0"/><a:t>2</a:t></a:r><a:r><a:rPr lang="en-US" sz="2000" '
                      'dirty="0"/><a:t> H</a:t></a:r><a:r><a:rPr lang="en-US" sz="2000" baseline="-25000" dirty="0"/>'
                      '<a:t>2</a:t></a:r><a:r><a:rPr lang="en-US" sz="2000" dirty="0"/><a:t>O</a:t></a:r></a:p>')
    paragraphs.append('<a:p><a:r><a:rPr lang="en-US" sz="2000" dirty="0"/><a:t>Slide </a:t></a:r><a:fld '
                      'id="{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}" type="slidenum"><a:rPr lang="en-US" sz="2000"/>'
                      '<a:t>1</a:t></a:fld><a:br><a:rPr lang="en-US" sz="2000" dirty="0"/></a:br><a:r><a:rPr '
                      'lang="en-US" sz="2000" dirty="0"/><a:t>After the break</a:t></a:r></a:p>')
    first = text_box(2, (40, 20, 400, 500), paragraphs)
    inset = text_box(3, (460, 300, 220, 200), [para("At the bottom", size=1600)],
                     ' lIns="182880" tIns="45720" rIns="91440" bIns="182880" anchor="b"', sp_pr=producer.solid("DEEBF7")
                     ).replace("<a:spAutoFit/>", "")
    return _deck([(1, first + inset)])


# Each kind of underline a run may have, and the underline's own colour beside the text's.
UNDERLINES = ["sng", "dbl", "heavy", "dotted", "dottedHeavy", "dash", "dashHeavy", "dashLong", "dashLongHeavy",
              "dotDash", "dotDashHeavy", "dotDotDash", "dotDotDashHeavy", "wavy", "wavyHeavy", "wavyDbl"]
UNDERLINE_COLOUR = '<a:uFill><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></a:uFill>'


def underlines_deck():
    """A box a run of each kind of underline, then runs underlined in a colour of their own: by its fill, and by
    its line and its fill."""
    runs = [(kind, "") for kind in UNDERLINES] + [("heavy", UNDERLINE_COLOUR), ("dash", '<a:uLnTx/>' + UNDERLINE_COLOUR)]
    return _deck([(1, "".join(text_box(2 + n, (20 + 240 * (n % 3), 10 + 75 * (n // 3), 220, 70), [para(
        "mmmmmm", r_pr=content, size=3200).replace('dirty="0"', 'u="%s" dirty="0"' % kind)]).replace(
        "<a:spAutoFit/>", "") for n, (kind, content) in enumerate(runs)))])


def outlines_deck():
    """Runs outlined by their styles: the master's title style's green, a placeholder's layout's blue outline over
    its own yellow fill, and a text box's list style's hollow red."""
    hollow = '<a:ln w="19050"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></a:ln><a:noFill/>'
    box = text_box(2, (40, 380, 600, 100), [para("List style", size=4800)]).replace(
        "<a:lstStyle/>", '<a:lstStyle><a:lvl1pPr><a:defRPr>%s</a:defRPr></a:lvl1pPr></a:lstStyle>' % hollow)
    body = ('<p:sp><p:nvSpPr><p:cNvPr id="3" name="Content Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/>'
            '</p:cNvSpPr><p:nvPr><p:ph idx="1"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>'
            '<a:p><a:r><a:rPr lang="en-US" sz="4800" dirty="0">%s</a:rPr><a:t>Layout</a:t></a:r></a:p>'
            '</p:txBody></p:sp>' % producer.solid("FFFF00"))
    layout = ('<a:lstStyle><a:lvl1pPr><a:defRPr><a:ln w="25400"><a:solidFill><a:srgbClr val="0070C0"/></a:solidFill>'
              '</a:ln></a:defRPr></a:lvl1pPr></a:lstStyle>')
    return _deck([(1, drawn.title("Outlines") + body + box)], edits=[
        (producer.MASTER, '<a:defRPr sz="4400" kern="1200">', '<a:defRPr sz="4400" kern="1200"><a:ln w="12700">'
                          '<a:solidFill><a:srgbClr val="00B050"/></a:solidFill></a:ln>'),
        (producer.LAYOUT, '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="00FF00"/>'
                          '</a:solidFill></p:spPr>', '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>'
                          '<p:txBody><a:bodyPr/>%s<a:p><a:endParaRPr lang="en-US"/></a:p></p:txBody>' % layout)])


# --------------------------------------------------------------- python-pptx

_C = "http://schemas.openxmlformats.org/drawingml/2006/chart"
PPTX_CHART_PART = "ppt/charts/chart1.xml"
PPTX_WORKBOOK_PART = "ppt/embeddings/Microsoft_Excel_Sheet1.xlsx"


def _cache(ref, values, kind):
    points = "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % item for item in enumerate(values))
    if kind == "str":
        return '<c:strRef><c:f>%s</c:f><c:strCache><c:ptCount val="%d"/>%s</c:strCache></c:strRef>' % (
            ref, len(values), points)
    return ('<c:numRef><c:f>%s</c:f><c:numCache><c:formatCode>General</c:formatCode><c:ptCount val="%d"/>%s'
            '</c:numCache></c:numRef>' % (ref, len(values), points))


def python_pptx_chart():
    """A clustered column chart as python-pptx writes one: its axes' ids negative, its text 18 points, its
    workbook linked."""
    series = "".join(
        '<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx>%s</c:tx><c:invertIfNegative val="0"/><c:cat>%s</c:cat>'
        '<c:val>%s</c:val></c:ser>' % (n, n, _cache("Sheet1!$%s$1" % col, [name], "str"),
                                       _cache("Sheet1!$A$2:$A$4", PPTX_CATEGORIES, "str"),
                                       _cache("Sheet1!$%s$2:$%s$4" % (col, col), values, "num"))
        for n, (col, name, values) in enumerate(PPTX_SERIES))
    axes = ('<c:catAx><c:axId val="-2068027336"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete '
            'val="0"/><c:axPos val="b"/><c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos '
            'val="nextTo"/><c:crossAx val="-2113994440"/><c:crosses val="autoZero"/><c:auto val="1"/><c:lblAlgn '
            'val="ctr"/><c:lblOffset val="100"/><c:noMultiLvlLbl val="0"/></c:catAx><c:valAx><c:axId '
            'val="-2113994440"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos '
            'val="l"/><c:majorGridlines/><c:numFmt formatCode="General" sourceLinked="1"/><c:majorTickMark val="out"/>'
            '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="-2068027336"/><c:crosses '
            'val="autoZero"/><c:crossBetween val="between"/></c:valAx>')
    return foreign._CT + (
        '<c:chartSpace xmlns:c="%s" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://'
        'schemas.openxmlformats.org/officeDocument/2006/relationships"><c:date1904 val="0"/><c:roundedCorners '
        'val="0"/><c:chart><c:autoTitleDeleted val="0"/><c:plotArea><c:layout/><c:barChart><c:barDir val="col"/>'
        '<c:grouping val="clustered"/><c:varyColors val="0"/>%s<c:gapWidth val="150"/><c:axId val="-2068027336"/>'
        '<c:axId val="-2113994440"/></c:barChart>%s</c:plotArea><c:legend><c:legendPos val="r"/><c:overlay '
        'val="0"/></c:legend><c:plotVisOnly val="1"/><c:dispBlanksAs val="gap"/></c:chart><c:txPr><a:bodyPr/>'
        '<a:lstStyle/><a:p><a:pPr><a:defRPr sz="1800"/></a:pPr><a:endParaRPr lang="en-US"/></a:p></c:txPr>'
        '<c:externalData r:id="rId1"><c:autoUpdate val="0"/></c:externalData></c:chartSpace>' % (_C, series, axes))


PPTX_CATEGORIES = ["East", "West", "Midwest"]
PPTX_SERIES = [("B", "Q1 Sales", (19.2, 21.4, 16.7)), ("C", "Q2 Sales", (22.3, 28.6, 15.2))]


def _workbook():
    """The chart's workbook as python-pptx writes it: the categories down column A, a series a column, its name
    on the first row, the texts shared."""
    texts = PPTX_CATEGORIES + [name for _, name, _ in PPTX_SERIES]
    cell = '<c r="%s" t="s"><v>%d</v></c>'
    rows = ['<row r="1">%s</row>' % "".join(cell % ("%s1" % column, texts.index(name))
                                            for column, name, _ in PPTX_SERIES)]
    rows += ['<row r="%d">%s%s</row>' % (r + 2, cell % ("A%d" % (r + 2), r), "".join(
        '<c r="%s%d"><v>%s</v></c>' % (column, r + 2, values[r]) for column, _, values in PPTX_SERIES))
        for r in range(len(PPTX_CATEGORIES))]
    parts = dict(foreign_suite.WORKBOOK)
    parts["xl/sharedStrings.xml"] = '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>' % (
        foreign_suite._XL, len(texts), len(texts), "".join("<si><t>%s</t></si>" % t for t in texts))
    parts["xl/worksheets/sheet1.xml"] = '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (
        foreign_suite._XL, "".join(rows))
    return foreign.zipped(parts)


PPTX_CHART_FRAME = (
    '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Chart 3"/><p:cNvGraphicFramePr><a:graphicFrameLocks '
    'noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x="1524000" y="1397000"/><a:ext '
    'cx="6096000" cy="4064000"/></p:xfrm><a:graphic><a:graphicData uri="%s"><c:chart xmlns:c="%s" xmlns:r="http://'
    'schemas.openxmlformats.org/officeDocument/2006/relationships" r:id="rId3"/></a:graphicData></a:graphic>'
    '</p:graphicFrame>' % (_C, _C))


def python_pptx_chart_deck():
    """The default template's title slide with a chart python-pptx added, its workbook embedded, and notes."""
    data = producer.notes_package(words="Notes python-pptx wrote")
    return producer.edited(data, drawn.OFFICE_THEME + [
        (producer.SLIDE, "</p:spTree>", PPTX_CHART_FRAME + "</p:spTree>"),
        ("ppt/slides/_rels/slide1.xml.rels", "</Relationships>",
         '<Relationship Id="rId3" Type="%schart" Target="../charts/chart1.xml"/></Relationships>' % foreign._R),
        (PPTX_CHART_PART, None, python_pptx_chart()),
        ("ppt/charts/_rels/chart1.xml.rels", None, foreign.rels(("rId1", "package", "../embeddings/"
                                                                                    "Microsoft_Excel_Sheet1.xlsx"))),
        (PPTX_WORKBOOK_PART, None, _workbook()),
        ("[Content_Types].xml", "</Types>", '<Override PartName="/%s" ContentType="%s"/></Types>'
         % (PPTX_CHART_PART, foreign.CHART_CONTENT))])


# name -> (the deck, its number of pages)
FORMS = {
    "table_styles": (table_styles_deck, 3),
    "picture_effects": (picture_effects_deck, 1),
    "text_effects": (text_effects_deck, 1),
    "vertical_text": (vertical_text_deck, 1),
    "bullets": (bullets_deck, 2),
    "levels": (levels_deck, 1),
    "geometry": (geometry_deck, 1),
    "groups": (groups_deck, 1),
    "table_cells": (table_cells_deck, 1),
    "backgrounds": (backgrounds_deck, 3),
    "fills_lines": (fills_lines_deck, 2),
    "run_formats": (run_formats_deck, 1),
    "underlines": (underlines_deck, 1),
    "python_pptx_chart": (python_pptx_chart_deck, 1),
}
# What a re-save does not keep yet: deck -> why.
KEPT_WHY = {}
# What velmora draws apart from LibreOffice yet: (deck, page) -> why.
DRAWN_APART = {("table_styles", 3): "LibreOffice draws Dark Style 1's body light grey under dark text and its last row's "
                                    "text dark on the row's black, and Medium Style 3's first row and column not bold; "
                                    "velmora draws the body dark under light text and those rows and columns bold",
               ("fills_lines", 2): "LibreOffice draws a line of two or three strokes as one and a line of a "
                                   "gradient in its first stop's colour; velmora draws each stroke and the gradient"}
RESAVE_APART = {}


def _shape(deck, slide, name):
    return next(s for s in deck.dudeze[slide].shapes if s.name == name)


def _paragraphs(deck, slide, name):
    return list(_shape(deck, slide, name).text_frame.paragraphs)


def _table_flags(table):
    return (table.style_preset, table.first_row, table.first_col, table.last_row, table.last_col,
            table.horizontal_banding, table.vertical_banding)


def _bullet(paragraph):
    bullet = paragraph.paragraph_format.bullet
    return bullet.numbered_bullet_style, bullet.numbered_bullet_start_with


def _effective(paragraph):
    portion = paragraph.portions[0].portion_format.get_effective()
    return portion.font_height, portion.fill_format.solid_fill_color.to_argb() & 0xFFFFFF


_S = dudeze.NumberedBulletStyle
_V = dudeze.TextVerticalType
_P = dudeze.TableStylePreset
# (what, the deck, what is read of it, what that must be), as read and as read again from the re-save
READ = [
    ("built-in styles by id", table_styles_deck, lambda d: [_table_flags(_shape(d, 0, "Table %d" % n))
                                                            for n in (2, 3)],
     [(_P.LIGHT_STYLE_1_ACCENT_2, True, False, False, False, True, False),
      (_P.MEDIUM_STYLE_4_ACCENT_2, False, True, False, True, False, True)]),
    ("numbering", bullets_deck, lambda d: [_bullet(p) for p in _paragraphs(d, 0, "TextBox 1")[:4]],
     [(_S.BULLET_ARABIC_PERIOD, 3), (_S.BULLET_ARABIC_PERIOD, 3), (_S.BULLET_ROMAN_UC_PERIOD, 1),
      (_S.BULLET_ALPHA_LC_PAREN_RIGHT, 1)]),
    ("symbol bullets", bullets_deck, lambda d: [(p.paragraph_format.bullet.font.font_name,
                                                 p.paragraph_format.bullet.char) for p in _paragraphs(d, 0, "TextBox 1")[4:6]],
     [("Wingdings", "\u00fc"), ("Symbol", "\u00b7")]),
    ("tab stops", bullets_deck, lambda d: [(t.position, t.alignment) for t in _paragraphs(
        d, 1, "TextBox 1")[0].paragraph_format.tabs],
     [(144.0, dudeze.TabAlignment.LEFT), (288.0, dudeze.TabAlignment.CENTER), (432.0, dudeze.TabAlignment.RIGHT)]),
    ("spacings", bullets_deck, lambda d: [(f.space_before, f.space_after, f.space_within) for f in (
        p.paragraph_format for p in _paragraphs(d, 1, "TextBox 1")[2:4])],
     [(50.0, 25.0, 150.0), (-18.0, -6.0, -36.0)]),  # percentages positive, points negative
    ("vertical text", vertical_text_deck, lambda d: [_shape(d, 0, "TextBox %d" % n).text_frame.text_frame_format
                                                     .text_vertical_type for n in range(1, 5)],
     [_V.VERTICAL, _V.VERTICAL270, _V.WORD_ART_VERTICAL, _V.EAST_ASIAN_VERTICAL]),
    ("columns", vertical_text_deck, lambda d: (lambda f: (f.column_count, f.column_spacing))(
        _shape(d, 0, "TextBox 5").text_frame.text_frame_format), (2, 14.4)),
    ("right to left", vertical_text_deck, lambda d: [p.paragraph_format.right_to_left for p in _paragraphs(
        d, 0, "TextBox 6")], [dudeze.NullableBool.TRUE] * 2),
    ("nine levels", levels_deck, lambda d: [_effective(p) for p in _paragraphs(d, 0, "Content Placeholder 2")],
     [(24.0, 0x1F3864), (18.0, 0xC00000), (17.0, 0x00B050), (14.0, 0x7030A0), (13.0, 0x1F3864), (12.0, 0xC00000),
      (11.0, 0x00B050), (10.0, 0x7030A0), (10.0, 0x1F3864)]),
    ("other style", levels_deck, lambda d: _effective(_paragraphs(d, 0, "TextBox 3")[0]), (20.0, 0x7030A0)),
    ("python-pptx chart", python_pptx_chart_deck, lambda d: (lambda c: (
        c.has_title, c.has_legend, [s.name.data for s in c.chart_data.series],
        [p.value.data for p in c.chart_data.series[1].data_points]))(_shape(d, 0, "Chart 3")),
     (False, True, ["Q1 Sales", "Q2 Sales"], [22.3, 28.6, 15.2])),
    ("python-pptx notes", python_pptx_chart_deck,
     lambda d: d.dudeze[0].notes_slide_manager.notes_slide.notes_text_frame.text, "Notes python-pptx wrote"),
]


class ReadTest(velmora_support.LiveHandlesTestCase):
    """Each deck read as its producer wrote it, and the same read from its re-save."""

    def test_each_deck_reads_as_written(self):
        for what, make, read, expected in READ:
            original = make()
            for where, data in (("original", original), ("re-save", saved(loaded(original)))):
                with self.subTest(what, where=where):
                    self.assertEqual(read(loaded(data)), expected)


def _dark_rows(picture, left, right):
    """The rows (top first) of a picture (width, height, RGB bytes) holding an inked pixel (some channel under
    half) from column left to right, as bands of consecutive rows: [(first, last)]."""
    width, height, data = picture
    rows = [y for y in range(height) if any(min(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) < 128
                                            for x in range(left, right))]
    bands = []
    for y in rows:
        if bands and bands[-1][1] == y - 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return [tuple(band) for band in bands]


class DrawnRunTest(velmora_support.LiveHandlesTestCase):
    """Runs struck through and raised or lowered, as velmora draws them."""
    SCALE = 2

    def pictured(self, r_prs, text, lead=""):
        """velmora's picture of text boxes side by side, each a paragraph of 72-point runs: `lead` plain, then
        `text` of the a:rPr attributes of its `r_prs` (a string, or (attributes, content))."""
        run = '<a:r><a:rPr lang="en-US" sz="7200"%s dirty="0">%s</a:rPr><a:t xml:space="preserve">%s</a:t></a:r>'
        tree = "".join(text_box(2 + n, (40 + 200 * n, 100, 160, 120), [
            '<a:p>%s%s</a:p>' % (run % ("", "", lead) if lead else "", run % (
                (r_pr if isinstance(r_pr, tuple) else (r_pr, "")) + (text,)))]) for n, r_pr in enumerate(r_prs))
        return office_support.thumbnail_pixels(loaded(_deck([(1, tree)])).dudeze[0], self.SCALE)

    def drawn(self, r_prs, text, lead=""):
        """The dark bands of each of the text boxes `pictured` draws: those of the lead's columns, then those of
        the text's."""
        picture = self.pictured(r_prs, text, lead)
        split = 62 if lead else 0  # past the lead's letter, in points from the box's left
        return [(_dark_rows(picture, x * self.SCALE, (x + split) * self.SCALE),
                 _dark_rows(picture, (x + split) * self.SCALE, (x + 160) * self.SCALE))
                for x in (40 + 200 * n for n in range(len(r_prs)))]

    def test_spaces_struck_through_show_one_line_or_two(self):
        plain, single, double = (bands for _, bands in self.drawn(["", ' strike="sngStrike"', ' strike="dblStrike"'],
                                                                   " " * 6))
        self.assertEqual((len(plain), len(single), len(double)), (0, 1, 2), (plain, single, double))
        # the two either side of where the one runs
        self.assertLess(abs(sum(single[0]) / 2 - sum(b[0] + b[1] for b in double) / 4), 3)

    def test_each_kind_of_underline_is_drawn_as_libreoffice_draws_it(self):
        # (kind, its lines' heights, the lengths of its first dashes and gaps, in a single line's heights), as
        # LibreOffice's PDF shows them
        cases = [("sng", [1], []), ("dbl", [0.63, 0.63], []), ("heavy", [2], []), ("dotted", [1], [1, 1, 1, 1]),
                 ("dottedHeavy", [2], [2, 2, 2, 2]), ("dash", [1], [4, 2, 4, 2]), ("dashHeavy", [2], [8, 4, 8, 4]),
                 ("dashLong", [1], [8, 2, 8, 2]), ("dashLongHeavy", [1], [8, 2, 8, 2]), ("dotDash", [1], [4, 2, 1, 2]),
                 ("dotDashHeavy", [2], [8, 4, 2, 4]), ("dotDotDash", [1], [4, 2, 1, 2, 1, 2]),
                 ("dotDotDashHeavy", [2], [8, 4, 2, 4, 2, 4])]
        single = None
        for at, (kind, heights, dashes) in enumerate(cases):
            with self.subTest(kind):
                if at % 3 == 0:  # three boxes a picture
                    width, _, data = picture = self.pictured([' u="%s"' % k for k, _, _ in cases[at:at + 3]], " " * 8)
                n = at % 3
                left, right = (40 + 200 * n) * self.SCALE, (200 + 200 * n) * self.SCALE
                bands = _dark_rows(picture, left, right)
                single = single or bands[0][1] - bands[0][0] + 1
                self.assertEqual(len(bands), len(heights), bands)
                for (a, b), height in zip(bands, heights):
                    self.assertAlmostEqual((b - a + 1) / single, height, delta=0.25, msg=bands)
                row = bands[0][0] + (bands[0][1] - bands[0][0]) // 2
                inked = [min(data[(row * width + x) * 3:(row * width + x) * 3 + 3]) < 128 for x in range(left, right)]
                runs = [len(list(g)) for _, g in itertools.groupby(inked[inked.index(True):])]
                for got, expected in zip(runs, dashes):
                    self.assertAlmostEqual(got / single, expected, delta=0.35 * expected + 0.2, msg=runs)
                if not dashes:
                    self.assertLessEqual(len(runs), 2, runs)

    def test_waved_underlines_are_hairlines_in_one_wave_or_two(self):
        single = _dark_rows(self.pictured([' u="sng"'], " " * 8), 40 * self.SCALE, 200 * self.SCALE)[0]
        width, _, data = picture = self.pictured([' u="wavy"', ' u="wavyHeavy"', ' u="wavyDbl"'], " " * 8)
        for n, (kind, waves) in enumerate((("wavy", 1), ("wavyHeavy", 1), ("wavyDbl", 2))):
            with self.subTest(kind):
                left, right = (40 + 200 * n) * self.SCALE, (200 + 200 * n) * self.SCALE
                inked = lambda x: [y for y in range(single[0] - 10, single[1] + 20) if data[(y * width + x) * 3] < 200]
                columns = [inked(x) for x in range(left + 8, right - 8)]
                # each column crossed once a wave by a line of a pixel or two, the crossing rising and falling
                self.assertTrue(all(1 <= len(c) <= 3 * waves for c in columns if c), columns)
                tops = [c[0] for c in columns if c]
                self.assertGreater(max(tops) - min(tops), (single[1] - single[0]) * 0.8)
                self.assertGreater(len(tops), 0.9 * len(columns))

    def test_an_underline_of_its_own_colour(self):
        # (the run's a:rPr attributes and content, the underline's colour)
        cases = [((' u="heavy"', UNDERLINE_COLOUR), (192, 0, 0)), ((' u="dash"', "<a:uLnTx/>" + UNDERLINE_COLOUR), (192, 0, 0)),
                 ((' u="sng"', '<a:uLn><a:solidFill><a:srgbClr val="00B050"/></a:solidFill></a:uLn>'), (0, 176, 80))]
        width, _, data = picture = self.pictured([r_pr for r_pr, _ in cases], " " * 8)
        for n, (_, colour) in enumerate(cases):
            with self.subTest(colour=colour):
                left = (40 + 200 * n) * self.SCALE
                band = _dark_rows(picture, left, left + 160 * self.SCALE)[0]
                y = (band[0] + band[1]) // 2
                pixel = tuple(data[(y * width + left + 20) * 3:(y * width + left + 20) * 3 + 3])
                self.assertTrue(all(abs(p - c) < 40 for p, c in zip(pixel, colour)), pixel)

    def test_runs_are_outlined_as_their_styles_outline_them_and_so_after_a_resave(self):
        def near(pixel, colour):
            return all(abs(p - c) < 60 for p, c in zip(pixel, colour))
        original = outlines_deck()
        for where, data in (("original", original), ("re-save", saved(loaded(original)))):
            width, height, pixels = office_support.thumbnail_pixels(loaded(data).dudeze[0], 1)
            def shows(colour, top, bottom):
                return any(near(pixels[i:i + 3], colour) for i in range(top * width * 3, bottom * width * 3, 3))
            # the master's title style, the layout's list style, the text box's own list style (hollow)
            for what, colour, top, bottom in (("title", (0, 176, 80), 0, 120), ("layout", (0, 112, 192), 120, 380),
                                              ("list style", (192, 0, 0), 380, 480)):
                with self.subTest(what, where=where):
                    self.assertTrue(shows(colour, top, bottom))
            with self.subTest("hollow", where=where):
                self.assertFalse(shows((0, 0, 0), 380, 480))

    def test_a_warped_run_of_a_gradient_is_drawn_in_it(self):
        tree = text_box(2, (40, 100, 300, 150), [para("Warped", r_pr=GRADIENT_TEXT, size=4000)]).replace(
            "<a:spAutoFit/>", '<a:prstTxWarp prst="textInflate"><a:avLst/></a:prstTxWarp>')
        width, _, data = picture = office_support.thumbnail_pixels(loaded(_deck([(1, tree)])).dudeze[0], self.SCALE)
        bands = _dark_rows(picture, 0, width)
        top, bottom = bands[0][0], bands[-1][1]
        row = lambda y: [tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
        reddish = lambda p: p[0] > 120 and p[2] < 90
        bluish = lambda p: p[2] > 120 and p[0] < 90
        # red above, blue below, black nowhere
        self.assertTrue(any(reddish(p) for y in range(top, top + 4) for p in row(y)))
        self.assertTrue(any(bluish(p) for y in range(bottom - 3, bottom + 1) for p in row(y)))
        self.assertFalse(any(max(p) < 40 for y in range(top, bottom + 1) for p in row(y)))

    def test_a_run_of_a_gradient_handed_over_as_text_keeps_it(self):
        deck = loaded(_deck([(1, text_box(2, (40, 100, 400, 100), [para("Gradient", r_pr=GRADIENT_TEXT, size=4000)]))]))
        stream = io.BytesIO()
        deck.dudeze[0].write_as_svg(stream)
        svg = ElementTree.fromstring(stream.getvalue())
        text = next(t for t in svg.iter(SVG + "text") if "".join(t.itertext()) == "Gradient")
        paint = text.get("fill")
        self.assertRegex(paint, r"^url\(#.+\)$")
        gradient = next(e for e in svg.iter(SVG + "linearGradient") if e.get("id") == paint[5:-1])
        self.assertEqual([stop.get("stop-color") for stop in gradient.iter(SVG + "stop")],
                         ["rgb(192,0,0)", "rgb(0,112,192)"])
        # from the run's top to its bottom
        x1, y1, x2, y2 = (float(gradient.get(n)) for n in ("x1", "y1", "x2", "y2"))
        xx, yx, xy, yy, _, _ = (float(v) for v in re.findall(r"[-\d.e]+", gradient.get("gradientTransform")))
        dx, dy = xx * (x2 - x1) + xy * (y2 - y1), yx * (x2 - x1) + yy * (y2 - y1)
        self.assertGreater(dy, 10 * abs(dx))

    def test_text_handed_over_is_underlined_by_the_writer_in_one_line_else_beside_it(self):
        boxes = [text_box(2 + n, (40, 40 + 100 * n, 400, 80), [para(words, size=3200).replace(
            'dirty="0"', 'u="%s" dirty="0"' % kind)]) for n, (words, kind) in enumerate((("Single", "sng"),
                                                                                          ("Double", "dbl")))]
        stream = io.BytesIO()
        loaded(_deck([(1, "".join(boxes))])).dudeze[0].write_as_svg(stream)
        svg = ElementTree.fromstring(stream.getvalue())
        for words, decoration in (("Single", "underline"), ("Double", None)):
            with self.subTest(words):
                group = next(g for g in svg.iter(SVG + "g") if any(
                    "".join(t.itertext()) == words for t in g.findall(SVG + "text")))
                self.assertEqual(group.find(SVG + "text").get("text-decoration"), decoration)
                self.assertEqual(any(True for _ in group.iter(SVG + "path")), decoration is None)

    def test_a_superscript_stands_higher_and_a_subscript_lower_both_smaller(self):
        em = 72 * self.SCALE
        (lead,), (plain,) = self.drawn([""], "2", lead="H")[0]
        height = lambda band: band[1] - band[0]
        self.assertLess(abs(plain[1] - lead[1]), 3)  # on the line's baseline
        for r_pr, rise in ((' baseline="30000"', 0.3), (' baseline="-25000"', -0.25)):
            with self.subTest(r_pr):
                (base,), (moved,) = self.drawn([r_pr], "2", lead="H")[0]
                self.assertAlmostEqual(height(moved) / height(plain), 2 / 3, delta=0.08)
                self.assertAlmostEqual(base[1] - moved[1], rise * em, delta=4)


    def test_runs_are_filled_and_outlined_as_their_own_fill_and_line(self):
        def near(pixel, colour):
            return all(abs(p - c) < 60 for p, c in zip(pixel, colour))
        red, blue, yellow, black = (255, 0, 0), (0, 0, 255), (255, 255, 0), (0, 0, 0)
        line = '<a:ln w="38100"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln>'
        gradient = ('<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs><a:gs pos="100000"><a:srgbClr '
                    'val="0000FF"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="1"/></a:gradFill>')
        # (what, the run's a:rPr content, colours its glyphs show, colours they do not)
        cases = [("hollow, outlined", line + "<a:noFill/>", [red], [black]),
                 ("filled and outlined", line + producer.solid("FFFF00"), [red, yellow], [black]),
                 ("a gradient from top to bottom", gradient, [red, blue], [black])]
        width, _, data = picture = self.pictured([("", content) for _, content, _, _ in cases], "H")
        for n, (what, _, shown, absent) in enumerate(cases):
            with self.subTest(what):
                left, right = (40 + 200 * n) * self.SCALE, (200 + 200 * n) * self.SCALE
                bands = _dark_rows(picture, left, right)  # the glyphs' rows
                top, bottom = bands[0][0], bands[-1][1]
                pixels = [tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])
                          for y in range(top, bottom + 1) for x in range(left, right)]
                for colour in shown:
                    self.assertTrue(any(near(p, colour) for p in pixels), colour)
                for colour in absent:
                    self.assertFalse(any(near(p, colour) for p in pixels), colour)
                if what.startswith("a gradient"):
                    # red above, blue below
                    rows = lambda y: [tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(left, right)]
                    self.assertTrue(any(near(p, red) for p in rows(top + 2)) and any(near(p, blue) for p in rows(bottom - 2)))


    def test_a_warped_run_of_no_fill_is_drawn_in_its_outline_colour(self):
        hollow = '<a:ln w="19050"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln><a:noFill/>'
        tree = text_box(2, (40, 100, 300, 150), [para("Warped", r_pr=hollow, size=4000)]).replace(
            "<a:spAutoFit/>", '<a:prstTxWarp prst="textInflate"><a:avLst/></a:prstTxWarp>')
        width, _, data = picture = office_support.thumbnail_pixels(loaded(_deck([(1, tree)])).dudeze[0])
        pixels = [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
        self.assertTrue(_dark_rows(picture, 20, 170))
        self.assertTrue(any(p[0] > 200 and p[1] < 80 and p[2] < 80 for p in pixels))
        self.assertFalse(any(max(p) < 60 for p in pixels))

    @unittest.skipUnless(shutil.which("pdftotext") and shutil.which("pdftoppm"), "poppler is not installed")
    def test_a_pdf_keeps_hollow_text_as_text_and_the_lines_struck_through_runs(self):
        hollow = '<a:ln w="19050"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln><a:noFill/>'
        tree = (text_box(2, (40, 40, 300, 80), [para("Hollow", r_pr=hollow, size=4000)])
                + text_box(3, (40, 200, 160, 120), ['<a:p><a:r><a:rPr lang="en-US" sz="7200" strike="sngStrike" '
                                                    'dirty="0"/><a:t xml:space="preserve">      </a:t></a:r></a:p>']))
        with tempfile.TemporaryDirectory() as folder:
            pdf = os.path.join(folder, "deck.pdf")
            loaded(_deck([(1, tree)])).save(pdf, export.SaveFormat.PDF)
            self.assertIn("Hollow", office_support.page_words(pdf)[0])
            picture = office_support.page_pixels(pdf, 1, 72)
        # the outline drawn about the hollow word, the struck spaces' one line
        self.assertTrue(_dark_rows(picture, 40, 340)[:1] and _dark_rows(picture, 40, 340)[0][0] < 120)
        self.assertEqual(len([band for band in _dark_rows(picture, 40, 200) if band[0] > 200]), 1)


class KeptTest(velmora_support.LiveHandlesTestCase):
    """Each deck loaded and saved back with no change keeps its every part, element and attribute."""

    def test_a_resave_read_and_saved_again_is_the_same_package(self):
        for name, (make, _) in FORMS.items():
            with self.subTest(name):
                once = saved(loaded(make()))
                self.assertEqual(resave_support.parts_of(saved(loaded(once))), resave_support.parts_of(once))


office_support.add_written_suites(globals(), FORMS, "velmora-forms-", KEPT_WHY, RESAVE_APART, DRAWN_APART)


if __name__ == "__main__":
    unittest.main()
