"""Decks as LibreOffice users make them: flat ODP documents of custom
shapes, fontwork, connectors, groups, lines and curves, tables, pictures,
formatted text, links, notes and hidden slides, transitions and animations,
footers, fills and effects, written as PPTX by LibreOffice (one run for
them all), loaded by velmora and saved back: every element and attribute
kept, the same words, the re-save drawn by LibreOffice as the original, and
velmora's picture of each slide close to LibreOffice's picture of the
original (one more run draws the originals and the re-saves)."""
import base64
import re
import unittest

import fodp_support as fodp
import image_support
import office_support
from fodp_support import (box, clickable, connector, custom_shape, frame_text, glued, graphic_style, outline,
                          page, page_style, picture, title, turned)

OFFICE, WHY = office_support.DRAWN, office_support.DRAWN_WHY

CENTRED = 'draw:textarea-vertical-align="middle"', 'fo:text-align="center"'


def adjusted(shape, modifiers):
    return shape.replace("<draw:enhanced-geometry ", '<draw:enhanced-geometry draw:modifiers="%s" ' % modifiers)


# A picture of stripes and a spot, wide, for crops and tiles.
STRIPES = image_support.png_bytes(32, 16, [[(30, 90, 200, 255) if (x // 4) % 2 else (240, 240, 240, 255)
                                            if (x - 20) ** 2 + (y - 8) ** 2 > 16 else (220, 40, 40, 255)
                                            for x in range(32)] for y in range(16)])


# --------------------------------------------------------------- the decks

def custom_shapes_deck():
    """Preset shapes of many kinds with text; turned, flipped and adjusted ones; callouts and scrolls."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" '
                      + CENTRED[0], CENTRED[1], 'fo:font-size="12pt"')
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#ffbf00" svg:stroke-color="#000000" '
                        'svg:stroke-width="0.04cm" ' + CENTRED[0], CENTRED[1], 'fo:font-size="14pt"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#ffffff" svg:stroke-color="#c9211e" '
                        'svg:stroke-width="0.03cm" ' + CENTRED[0], CENTRED[1], 'fo:font-size="11pt"'))
    kinds = ["rectangle", "round-rectangle", "ellipse", "diamond", "isosceles-triangle", "trapezoid",
             "parallelogram", "hexagon", "octagon", "cross", "can", "cube", "heart", "sun", "moon", "cloud",
             "star8", "star24", "ring", "block-arc", "flowchart-decision", "flowchart-document", "left-right-arrow",
             "chevron"]
    first = title("Shapes", at=(1.4, 0.2, 25.2, 1.6)) + "".join(
        custom_shape(kind, (0.8 + 4.4 * (n % 6), 2.2 + 3.3 * (n // 6), 3.6, 2.6), "gr1",
                     text="Kind %d" % (n + 1) if n % 3 == 0 else "") for n, kind in enumerate(kinds))
    second = (title("Turned and flipped", at=(1.4, 0.2, 25.2, 1.6))
              + turned("right-arrow", (1, 3, 6, 2.5), 30, "gr2", text="Thirty")
              + turned("isosceles-triangle", (9, 3, 4, 3.5), 90, "gr2", text="Up")
              + turned("round-rectangle", (15, 3, 5, 2.5), 200, "gr2", text="Over")
              + turned("right-triangle", (21.5, 2.5, 4, 4), 315, "gr2", mirror=' draw:mirror-horizontal="true"')
              + custom_shape("pentagon-right", (1, 9, 5, 3), "gr2", text="Flipped",
                             mirror=' draw:mirror-horizontal="true"')
              + custom_shape("flowchart-document", (7, 9, 5, 3), "gr2", text="Below",
                             mirror=' draw:mirror-vertical="true"')
              + adjusted(custom_shape("round-rectangle", (13, 8.5, 5, 3), "gr1", text="Round"), "8000")
              + adjusted(custom_shape("block-arc", (19, 8, 3.5, 3.5), "gr1"), "45 5000")
              + adjusted(custom_shape("right-arrow", (23, 8.5, 4, 3), "gr1"), "12000 8000")
              + adjusted(custom_shape("star24", (1, 12.5, 3, 3), "gr1"), "8000")
              + adjusted(custom_shape("can", (6, 12.5, 3, 3), "gr1"), "8000")
              + adjusted(custom_shape("smiley", (11, 12.5, 3, 3), "gr1"), "15000"))
    third = (title("Callouts", at=(1.4, 0.2, 25.2, 1.6))
             + custom_shape("rectangular-callout", (1, 3, 7, 3.5), "gr3", text="A callout says so")
             + custom_shape("round-callout", (10, 3, 7, 3.5), "gr3", text="Round words")
             + custom_shape("cloud-callout", (19, 3, 7, 3.5), "gr3", text="A thought")
             + custom_shape("vertical-scroll", (1, 9, 6, 5), "gr3", text="Scroll")
             + custom_shape("horizontal-scroll", (9, 9, 8, 4), "gr3", text="Wide scroll")
             + custom_shape("flowchart-process", (19, 9, 7, 4), "gr3",
                            text="A process box holding words enough to wrap onto two lines"))
    return fodp.document([page(1, first), page(2, second), page(3, third)], automatic)


def fontwork_deck():
    """Fontwork: plain, waved, arched, inflated and slanted words, one turned."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#2a6099" draw:stroke="none" '
                      'draw:textarea-vertical-align="middle"', 'fo:text-align="center"',
                      'style:font-name="DejaVu Sans" fo:font-size="36pt" fo:font-weight="bold"')
        + graphic_style("gr2", 'draw:fill="gradient" draw:fill-gradient-name="Dusk" svg:stroke-color="#000000" '
                        'svg:stroke-width="0.02cm" draw:textarea-vertical-align="middle"', 'fo:text-align="center"',
                        'style:font-name="DejaVu Serif" fo:font-size="36pt"'))
    first = (fodp.fontwork("fontwork-plain-text", (1, 1, 12, 3), "gr1", "Plain words")
             + fodp.fontwork("fontwork-wave", (15, 1, 12, 3.5), "gr2", "Waves", "2809 10800")
             + fodp.fontwork("fontwork-arch-up-curve", (1, 6, 10, 5), "gr1", "An arch of words", "-180")
             + fodp.fontwork("fontwork-inflate", (13, 6, 6, 4), "gr2", "Inflated", "2950")
             + fodp.fontwork("fontwork-slant-up", (20, 6, 7, 4), "gr1", "Slanted", "4800"))
    second = (fodp.fontwork("fontwork-stop", (2, 2, 10, 4), "gr2", "Stop here", "4800")
              + fodp.fontwork("fontwork-triangle-up", (15, 2, 10, 4), "gr1", "Rising", "10800")
              + fodp.fontwork("fontwork-plain-text", (6, 9, 14, 3), "gr1", "Turned words",
                              transform="rotate (0.174532925199) translate (5.5cm 11.5cm)"))
    return fodp.document([page(1, first), page(2, second)], automatic)


def connectors_deck():
    """Standard, curved, lines and straight connectors glued to boxes and to a turned shape, with arrowheads
    and dashes; a connector's text."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#77bc65" svg:stroke-color="#000000" '
                      + CENTRED[0], CENTRED[1], 'fo:font-size="14pt"')
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#000000" svg:stroke-width="0.05cm" '
                        'draw:marker-end="Arrow" draw:marker-end-width="0.3cm"')
        + graphic_style("gr3", 'draw:fill="none" svg:stroke-color="#c9211e" svg:stroke-width="0.04cm" '
                        'draw:stroke="dash" draw:stroke-dash="Dash" draw:marker-start="Circle" '
                        'draw:marker-start-width="0.25cm" draw:marker-end="Arrow" draw:marker-end-width="0.35cm"')
        + graphic_style("gr4", 'draw:fill="none" svg:stroke-color="#2a6099" svg:stroke-width="0.08cm"',
                        text='fo:font-size="12pt"'))
    boxes = "".join(glued(custom_shape(kind, at, "gr1", text=words), shape_id) for shape_id, kind, at, words in (
        ("a", "rectangle", (1.5, 2.5, 5, 2.5), "Start"), ("b", "ellipse", (11, 2, 5, 3), "Check"),
        ("c", "diamond", (20, 2, 5, 3.5), "Choose"), ("d", "round-rectangle", (1.5, 10, 5, 2.5), "Retry"),
        ("e", "rectangle", (11, 10.5, 5, 2.5), "Done"), ("f", "hexagon", (20, 10.5, 5, 3), "Report")))
    first = (boxes + connector("gr2", "standard", ("a", 1), ("b", 3))
             + connector("gr2", "standard", ("b", 2), ("d", 0))
             + connector("gr3", "curve", ("b", 1), ("c", 3))
             + connector("gr2", "lines", ("c", 2), ("f", 0))
             + connector("gr4", "line", ("d", 1), ("e", 3))
             + connector("gr3", "curve", ("e", 1), ("f", 2)))
    second = (glued(custom_shape("rectangle", (2, 3, 5, 3), "gr1", text="Upright"), "g")
              + turned("rectangle", (12, 3, 5, 3), 45, "gr1", text="Turned", shape_id="h")
              + glued(custom_shape("ellipse", (20, 9, 4, 4), "gr1", text="Round"), "i")
              + connector("gr2", "standard", ("g", 1), ("h", 3))
              + connector("gr3", "curve", ("h", 2), ("i", 3))
              + connector("gr2", "lines", ("g", 2), ("i", 2))
              .replace("/>", "><text:p>Along</text:p></draw:connector>"))
    return fodp.document([page(1, first), page(2, second)], automatic)


def groups_deck():
    """A group of a turned box, a flipped triangle and a text box; groups within a group; a turned group."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#c9211e" svg:stroke-color="#000000" '
                      + CENTRED[0], CENTRED[1], 'fo:color="#ffffff"')
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#ffd320" svg:stroke-color="#000000"')
        + graphic_style("gr3", 'draw:fill="none" draw:stroke="none"', text='fo:font-size="16pt"')
        + graphic_style("gr4", 'draw:fill="gradient" draw:fill-gradient-name="Sky" svg:stroke-color="#2a6099"'))
    first = (title("Groups", at=(1.4, 0.2, 25.2, 1.6))
             + "<draw:g>" + turned("rectangle", (2, 3, 5, 3), 20, "gr1", text="Turned child")
             + custom_shape("right-triangle", (8, 3, 3, 3), "gr2", mirror=' draw:mirror-horizontal="true"')
             + frame_text("gr3", (2, 6.8, 9, 1.2), "<text:p>The group's caption</text:p>") + "</draw:g>"
             + "<draw:g>" + custom_shape("ellipse", (14, 3, 4, 4), "gr4")
             + "<draw:g>" + turned("star5", (19, 3, 3, 3), -30, "gr2")
             + custom_shape("rectangle", (22.5, 4, 3.5, 2), "gr1", text="Deep") + "</draw:g>"
             + custom_shape("round-rectangle", (14, 8, 12, 2), "gr1", text="Groups within a group") + "</draw:g>")
    second = (title("A turned group", at=(1.4, 0.2, 25.2, 1.6))
              + "<draw:g>" + turned("rectangle", (6, 4, 6, 3), 15, "gr1", text="One")
              + turned("ellipse", (12.5, 6, 4, 3), 15, "gr4")
              + turned("isosceles-triangle", (17, 4, 4, 4), 195, "gr2") + "</draw:g>")
    return fodp.document([page(1, first), page(2, second)], automatic)


MARKERS = (
    '<draw:marker draw:name="Square" svg:viewBox="0 0 10 10" svg:d="M0 0h10v10h-10z"/>'
    '<draw:marker draw:name="Diamond" svg:viewBox="0 0 10 10" svg:d="M5 0l5 5-5 5-5-5z"/>'
    '<draw:stroke-dash draw:name="DashDot" draw:style="rect" draw:dots1="1" draw:dots1-length="0.5cm" '
    'draw:dots2="1" draw:dots2-length="0.1cm" draw:distance="0.15cm"/>'
    '<draw:stroke-dash draw:name="Long" draw:style="round" draw:dots1="1" draw:dots1-length="200%" '
    'draw:distance="100%"/>')


def lines_deck():
    """Lines of widths, colours, dashes, caps and arrowheads; polylines, polygons, beziers open and closed, and
    arcs, sections and cuts of circles."""
    styles = [('svg:stroke-width="0.02cm" svg:stroke-color="#000000" draw:marker-end="Arrow" '
               'draw:marker-end-width="0.25cm"'),
              ('svg:stroke-width="0.1cm" svg:stroke-color="#c9211e" draw:marker-start="Circle" '
               'draw:marker-start-width="0.35cm" draw:marker-end="Square" draw:marker-end-width="0.35cm"'),
              ('svg:stroke-width="0.06cm" svg:stroke-color="#2a6099" draw:stroke="dash" draw:stroke-dash="Dash" '
               'draw:marker-end="Diamond" draw:marker-end-width="0.4cm"'),
              'svg:stroke-width="0.05cm" svg:stroke-color="#000000" draw:stroke="dash" draw:stroke-dash="DashDot"',
              ('svg:stroke-width="0.15cm" svg:stroke-color="#77bc65" draw:stroke="dash" draw:stroke-dash="Long" '
               'svg:stroke-linecap="round"'),
              ('svg:stroke-width="0.2cm" svg:stroke-color="#ff8000" svg:stroke-linecap="square" '
               'draw:marker-start="Arrow" draw:marker-start-width="0.6cm" draw:marker-start-center="true"')]
    automatic = page_style("".join(graphic_style("gr%d" % (n + 1), 'draw:fill="none" ' + properties)
                                   for n, properties in enumerate(styles))
                           + graphic_style("gr7", 'draw:fill="solid" draw:fill-color="#729fcf" '
                                           'svg:stroke-color="#000000" svg:stroke-width="0.04cm" '
                                           'draw:stroke-linejoin="round"')
                           + graphic_style("gr8", 'draw:fill="none" svg:stroke-color="#000000" '
                                           'svg:stroke-width="0.08cm" draw:stroke-linejoin="miter"'))
    first = title("Lines", at=(1.4, 0.2, 25.2, 1.6)) + "".join(
        '<draw:line draw:style-name="gr%d" draw:layer="layout" svg:x1="%scm" svg:y1="%scm" svg:x2="%scm" '
        'svg:y2="%scm"/>' % (n + 1, 2, 2.5 + 2 * n, 12 + n, 3 + 2 * n) for n in range(6)) + "".join(
        '<draw:line draw:style-name="gr%d" draw:layer="layout" svg:x1="%scm" svg:y1="%scm" svg:x2="%scm" '
        'svg:y2="%scm"/>' % (n + 1, 16 + 1.8 * n, 3, 17 + 1.8 * n, 14) for n in range(6))
    second = (title("Curves", at=(1.4, 0.2, 25.2, 1.6))
              + '<draw:polyline draw:style-name="gr8" draw:layer="layout" %s svg:viewBox="0 0 6000 4000" '
                'draw:points="0,4000 1500,0 3000,3000 4500,500 6000,4000"/>' % box(1, 2.5, 6, 4)
              + '<draw:polygon draw:style-name="gr7" draw:layer="layout" %s svg:viewBox="0 0 5000 4000" '
                'draw:points="0,4000 2500,0 5000,4000 2500,2500"/>' % box(8.5, 2.5, 5, 4)
              + '<draw:path draw:style-name="gr3" draw:layer="layout" %s svg:viewBox="0 0 7000 4000" '
                'svg:d="M0 4000C1000 0 3000 0 3500 2000S6000 4000 7000 0"/>' % box(15, 2.5, 7, 4)
              + '<draw:path draw:style-name="gr7" draw:layer="layout" %s svg:viewBox="0 0 5000 5000" '
                'svg:d="M2500 0C4000 0 5000 1000 5000 2500 5000 4000 2500 5000 2500 5000 2500 5000 0 4000 0 2500'
                ' 0 1000 1000 0 2500 0z"/>' % box(23, 2, 4, 4)
              + '<draw:circle draw:style-name="gr2" draw:layer="layout" %s draw:kind="arc" draw:start-angle="0" '
                'draw:end-angle="120"/>' % box(1, 9, 5, 5)
              + '<draw:circle draw:style-name="gr7" draw:layer="layout" %s draw:kind="section" '
                'draw:start-angle="30" draw:end-angle="300"/>' % box(8, 9, 5, 5)
              + '<draw:ellipse draw:style-name="gr7" draw:layer="layout" %s draw:kind="cut" draw:start-angle="200" '
                'draw:end-angle="20"/>' % box(15, 9, 6, 4)
              + '<draw:rect draw:style-name="gr7" draw:layer="layout" %s draw:corner-radius="0.5cm"/>'
              % box(22.5, 9, 4, 3))
    return fodp.document([page(1, first), page(2, second)], automatic, common=MARKERS)


def tables_deck():
    """Tables of filled cells with borders of their own, cells merged across and down, text set in its cells."""
    def cell_style(name, fill, borders, text="", middle=False):
        return ('<style:style style:name="%s" style:family="table-cell"><style:graphic-properties %s%s/>'
                '<style:paragraph-properties %s/><style:text-properties %s/></style:style>'
                % (name, 'draw:fill="solid" draw:fill-color="%s"' % fill if fill else 'draw:fill="none"',
                   ' draw:textarea-vertical-align="middle"' if middle else "", borders, text))
    thin = 'fo:border="0.03cm solid #000000"'
    automatic = page_style(
        '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
        'style:column-width="4.5cm"/></style:style><style:style style:name="co2" style:family="table-column">'
        '<style:table-column-properties style:column-width="3cm"/></style:style>'
        '<style:style style:name="ro1" style:family="table-row"><style:table-row-properties '
        'style:row-height="1.1cm"/></style:style>'
        '<style:style style:name="ro2" style:family="table-row"><style:table-row-properties '
        'style:row-height="1.8cm"/></style:style>'
        + cell_style("ce1", "#2a6099", thin, 'fo:color="#ffffff" fo:font-weight="bold" fo:font-size="16pt"', True)
        + cell_style("ce2", "#dee6ef", thin, 'fo:font-size="14pt"')
        + cell_style("ce3", "#ffbf00", 'fo:border-top="0.08cm solid #c9211e" fo:border-bottom="0.08cm solid '
                     '#c9211e" fo:border-left="none" fo:border-right="none"', 'fo:font-size="14pt"', True)
        + cell_style("ce4", None, 'fo:border-top="none" fo:border-bottom="0.03cm solid #808080" '
                     'fo:border-left="none" fo:border-right="none"', 'fo:font-size="14pt" fo:font-style="italic"')
        + cell_style("ce5", "#77bc65", 'fo:border="0.05cm solid #000000"', 'fo:font-size="14pt"', True)
        + '<style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/>'
          '</style:style><style:style style:name="P2" style:family="paragraph"><style:paragraph-properties '
          'fo:text-align="center"/></style:style>'
        + graphic_style("gr1", 'draw:stroke="none" draw:fill="none"'))

    def cell(style, text, spans="", paragraph=""):
        return ('<table:table-cell table:style-name="%s"%s><text:p%s>%s</text:p></table:table-cell>'
                % (style, spans, ' text:style-name="%s"' % paragraph if paragraph else "", text))
    covered = "<table:covered-table-cell/>"

    def table(at, columns, rows):
        return ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><table:table>%s%s</table:table>'
                '</draw:frame>' % (box(*at), "".join('<table:table-column table:style-name="%s"/>' % c
                                                      for c in columns),
                                   "".join('<table:table-row table:style-name="%s">%s</table:table-row>' % row
                                           for row in rows)))
    first = title("Merged", at=(1.4, 0.2, 25.2, 1.6)) + table((2, 2.5, 21, 8), ["co1", "co1", "co2", "co2", "co2"], [
        ("ro1", cell("ce1", "Quarterly figures", ' table:number-columns-spanned="5"') + covered * 4),
        ("ro2", cell("ce3", "Both halves", ' table:number-rows-spanned="2"') + cell("ce2", "North")
         + cell("ce2", "12", paragraph="P1") + cell("ce2", "14", paragraph="P1") + cell("ce2", "9", paragraph="P1")),
        ("ro2", covered + cell("ce2", "South") + cell("ce5", "Spanned two", ' table:number-columns-spanned="2"',
                                                      "P2") + covered + cell("ce2", "7", paragraph="P1")),
        ("ro1", cell("ce4", "Total") + cell("ce4", "") + cell("ce4", "30", paragraph="P1")
         + cell("ce4", "31", paragraph="P1") + cell("ce4", "16", paragraph="P1"))])
    second = title("Plain", at=(1.4, 0.2, 25.2, 1.6)) + table((4, 3, 13.5, 5), ["co1", "co1", "co1"], [
        ("ro1", "".join(cell("ce1", t) for t in ("Item", "Count", "Note"))),
        ("ro1", cell("ce2", "Apples") + cell("ce2", "3") + cell("ce2", "Red and green")),
        ("ro1", cell("ce4", "Pears") + cell("ce4", "5") + cell("ce4", "")),
        ("ro2", cell("ce5", "Plums") + cell("ce3", "11") + cell("ce2", "A long note that wraps in its cell"))])
    return fodp.document([page(1, first), page(2, second)], automatic)


def pictures_deck():
    """Pictures cropped, mirrored, turned, see-through, in grey and outlined."""
    automatic = page_style(
        graphic_style("gr1", 'draw:stroke="none" draw:fill="none"')
        + graphic_style("gr2", 'draw:stroke="none" draw:fill="none" fo:clip="rect(0cm, 2cm, 0.5cm, 1cm)"')
        + graphic_style("gr3", 'draw:stroke="none" draw:fill="none" style:mirror="horizontal"')
        + graphic_style("gr4", 'draw:stroke="none" draw:fill="none" draw:image-opacity="50%"')
        + graphic_style("gr5", 'draw:stroke="none" draw:fill="none" draw:color-mode="greyscale"')
        + graphic_style("gr6", 'draw:stroke="solid" svg:stroke-color="#c9211e" svg:stroke-width="0.15cm" '
                        'draw:fill="none"')
        + graphic_style("gr7", 'draw:stroke="none" draw:fill="none" fo:clip="rect(0.2cm, 0cm, 0.2cm, 0cm)" '
                        'style:mirror="vertical"'))
    first = (title("Pictures", at=(1.4, 0.2, 25.2, 1.6))
             + picture("gr1", (1, 2.5, 8, 4)) + picture("gr2", (10, 2.5, 8, 4), STRIPES)
             + picture("gr3", (19, 2.5, 6, 6)) + picture("gr4", (1, 9, 8, 4), STRIPES)
             + picture("gr5", (10, 9, 5, 5)) + picture("gr6", (17, 9.5, 8, 4), STRIPES))
    turned_picture = picture("gr1", (0, 0, 6, 6)).replace(box(0, 0, 6, 6), 'svg:width="6cm" svg:height="6cm" '
                                                          'draw:transform="rotate (0.5235987756) translate (3cm 6cm)"')
    second = title("More pictures", at=(1.4, 0.2, 25.2, 1.6)) + turned_picture + picture("gr7", (12, 4, 10, 5), STRIPES)
    return fodp.document([page(1, first), page(2, second)], automatic)


NUMBERED = (
    '<text:list-style style:name="N1"><text:list-level-style-number text:level="1" style:num-format="1" '
    'style:num-suffix="."><style:list-level-properties text:space-before="0.3cm" text:min-label-width="0.9cm"/>'
    '</text:list-level-style-number><text:list-level-style-number text:level="2" style:num-format="a" '
    'style:num-suffix=")"><style:list-level-properties text:space-before="1.5cm" text:min-label-width="0.8cm"/>'
    '</text:list-level-style-number></text:list-style>'
    '<text:list-style style:name="N2"><text:list-level-style-number text:level="1" style:num-format="I" '
    'style:num-suffix="." text:start-value="3"><style:list-level-properties text:space-before="0.3cm" '
    'text:min-label-width="1.2cm"/><style:text-properties fo:color="#c9211e"/></text:list-level-style-number>'
    '</text:list-style>'
    '<text:list-style style:name="B1"><text:list-level-style-bullet text:level="1" text:bullet-char="➔" '
    'text:bullet-relative-size="80%"><style:list-level-properties text:space-before="0.2cm" '
    'text:min-label-width="0.8cm"/><style:text-properties fo:font-family="DejaVu Sans" fo:color="#2a6099"/>'
    '</text:list-level-style-bullet></text:list-style>')


def text_deck():
    """Numbered lists, coloured bullets, tab stops, indents and spacing, two columns, and runs of many kinds."""
    def paragraph_style(name, properties, inner=""):
        return ('<style:style style:name="%s" style:family="paragraph"><style:paragraph-properties %s>%s'
                '</style:paragraph-properties></style:style>' % (name, properties, inner))

    def text_style(name, properties):
        return ('<style:style style:name="%s" style:family="text"><style:text-properties %s/></style:style>'
                % (name, properties))
    automatic = page_style(
        graphic_style("gr1", 'draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" '
                      'draw:textarea-vertical-align="top"', text='fo:font-size="18pt"')
        + '<style:style style:name="gr2" style:family="graphic" style:parent-style-name="standard">'
          '<style:graphic-properties draw:stroke="solid" svg:stroke-color="#808080" draw:fill="none" '
          'draw:auto-grow-height="false" draw:textarea-vertical-align="top"><style:columns fo:column-count="2" '
          'fo:column-gap="0.8cm"/></style:graphic-properties><style:text-properties fo:font-size="16pt"/>'
          '</style:style>'
        + paragraph_style("P1", "", '<style:tab-stops><style:tab-stop style:position="5cm"/><style:tab-stop '
                          'style:position="11cm" style:type="center"/><style:tab-stop style:position="17cm" '
                          'style:type="right"/></style:tab-stops>')
        + paragraph_style("P2", 'fo:margin-left="2cm" fo:text-indent="-1cm" fo:margin-top="0.3cm"')
        + paragraph_style("P3", 'fo:margin-left="1cm" fo:text-indent="1.5cm" fo:line-height="150%"')
        + paragraph_style("P4", 'fo:text-align="justify" fo:margin-bottom="0.4cm"')
        + paragraph_style("P5", 'fo:text-align="end"')
        + text_style("T1", 'style:text-line-through-style="solid" style:text-line-through-type="single"')
        + text_style("T2", 'style:text-position="33% 58%"')
        + text_style("T3", 'fo:background-color="#ffff00"')
        + text_style("T4", 'fo:letter-spacing="0.1cm" fo:color="#c9211e"')
        + text_style("T5", 'fo:font-variant="small-caps" fo:font-size="24pt"')
        + text_style("T6", 'style:text-underline-style="wave" style:text-underline-color="#2a6099" '
                     'style:text-underline-width="auto"')
        + NUMBERED)

    def numbered(name, items):
        return '<text:list text:style-name="%s">%s</text:list>' % (name, "".join(
            "<text:list-item><text:p>%s</text:p>%s</text:list-item>" % (text, '<text:list>%s</text:list>' % "".join(
                "<text:list-item><text:p>%s</text:p></text:list-item>" % c for c in children) if children else "")
            for text, children in items))
    first = (title("Lists", at=(1.4, 0.2, 25.2, 1.6))
             + frame_text("gr1", (1, 2.2, 12, 6.5), numbered("N1", [("First step", ["Detail one", "Detail two"]),
                                                                    ("Second step", None), ("Third step", None)]))
             + frame_text("gr1", (14, 2.2, 12, 6.5), numbered("N2", [("Third", None), ("Fourth", None)])
                          + numbered("B1", [("Arrowed", None), ("Coloured bullets", None)]))
             + outline([("An outline", [("of two levels", None)]), ("and back", None)], at=(1.4, 9.5, 25, 5.5)))
    second = (title("Tabs and indents", at=(1.4, 0.2, 25.2, 1.6))
              + frame_text("gr1", (1, 2.2, 20, 4), "".join(
                  '<text:p text:style-name="P1">%s</text:p>' % "<text:tab/>".join(row)
                  for row in (("Name", "Middle", "Right"), ("Ann", "centred", "12.50"), ("Bob", "words", "3.00"))))
              + frame_text("gr1", (1, 6.5, 25, 8), '<text:p text:style-name="P2">A hanging indent: the first line '
                           'stands out to the left of those that follow it when the words wrap</text:p>'
                           '<text:p text:style-name="P3">A first line indented further, the lines set half as '
                           'far apart again as their size</text:p><text:p text:style-name="P5">Set right</text:p>'))
    third = (title("Columns and runs", at=(1.4, 0.2, 25.2, 1.6))
             + frame_text("gr2", (1, 2.2, 16, 12), "".join(
                 '<text:p text:style-name="P4">%s</text:p>' % words for words in (
                     "Two columns of words: the first fills and the rest of the text goes on in the second one.",
                     "Another paragraph of the same text box, long enough that it runs on for some lines.",
                     "And a third, short.")))
             + frame_text("gr1", (18, 2.2, 9, 12), "".join("<text:p>%s</text:p>" % p for p in (
                 'A <text:span text:style-name="T1">struck</text:span> word',
                 'E = mc<text:span text:style-name="T2">2</text:span>',
                 '<text:span text:style-name="T3">Highlighted</text:span> words',
                 '<text:span text:style-name="T4">Spaced</text:span> out',
                 '<text:span text:style-name="T5">Small caps</text:span>',
                 '<text:span text:style-name="T6">Waved</text:span> line',
                 'A line<text:line-break/>broken'))))
    return fodp.document([page(1, first), page(2, second), page(3, third)], automatic)


def links_deck():
    """Links to the web and to slides, from words and from shapes clicked; speaker notes; a hidden slide, last
    (LibreOffice leaves it out of a PDF)."""
    automatic = (page_style() + page_style(name="dp2", properties='presentation:visibility="hidden"')
                 + graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#2a6099" draw:stroke="none" '
                                 + CENTRED[0], CENTRED[1], 'fo:color="#ffffff"'))

    def action(words, at, kind, target=None):
        return clickable("gr1", words, at, kind, target)
    first = (title("Links")
             + outline([('To <text:a xlink:type="simple" xlink:href="https://example.org/page">the web</text:a>',
                         None),
                        ('To <text:a xlink:type="simple" xlink:href="#page2">the second slide</text:a>', None),
                        ('A <text:a xlink:type="simple" xlink:href="mailto:someone@example.org">mail</text:a> link',
                         None)], at=(1.4, 3.7, 15, 9))
             + action("Next", (18, 4, 6, 1.8), "next-page") + action("Last", (18, 6.5, 6, 1.8), "last-page")
             + action("Second", (18, 9, 6, 1.8), "show", "#page2")
             + action("Site", (18, 11.5, 6, 1.8), "show", "https://example.org/"))
    second = title("Hidden") + outline([("A slide the show passes over", None)])
    third = (title("Second") + outline([("Back to the first", None)])
             + action("First", (18, 9, 6, 1.8), "first-page") + action("Before", (18, 11.5, 6, 1.8), "previous-page"))
    return fodp.document([page(1, first, notes="Open with the links."), page(2, third, notes="Close."),
                          page(3, second, style="dp2", notes="Nobody sees this slide.")], automatic)


def motion_deck():
    """Transitions of several kinds and speeds, one that advances by itself; shapes that appear, fade in, fly
    in, spin and leave."""
    transitions = [('smil:type="barWipe" smil:subtype="leftToRight"', "fast"),
                   ('smil:type="pushWipe" smil:subtype="fromTop"', "slow"),
                   ('smil:type="irisWipe" smil:subtype="diamond"', "medium"),
                   ('smil:type="fade" smil:subtype="fadeOverColor" smil:fadeColor="#000000"', "medium")]
    automatic = "".join(page_style(name="dp%d" % (n + 1), properties='presentation:transition-type="%s" '
                                   'presentation:transition-speed="%s" %s%s' % (
                                       "automatic" if n == 1 else "manual", speed, kind,
                                       ' presentation:duration="PT00H00M05S"' if n == 1 else ""))
                        for n, (kind, speed) in enumerate(transitions))
    automatic += graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#ff8000" svg:stroke-color="#000000" '
                               + CENTRED[0], CENTRED[1])

    def shape(shape_id, kind, at, words):
        return glued(custom_shape(kind, at, "gr1", text=words), shape_id)

    def effect(node, preset, target, inner, begin="0s"):
        return ('<anim:par smil:begin="%s" smil:fill="hold" presentation:node-type="%s" presentation:preset-class='
                '"%s" presentation:preset-id="%s">%s</anim:par>'
                % (begin, node, preset[0], preset[1], inner.replace("TARGET", target)))
    shown = '<anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="TARGET" ' \
            'smil:attributeName="visibility" smil:to="visible"/>'
    hidden = shown.replace('smil:to="visible"', 'smil:to="hidden"')
    fade = shown + '<anim:transitionFilter smil:dur="0.6s" smil:targetElement="TARGET" smil:type="fade" ' \
                   'smil:subtype="crossfade"/>'
    fly = (shown + '<anim:animate smil:dur="0.5s" smil:fill="hold" smil:targetElement="TARGET" '
                   'smil:attributeName="x" smil:values="0-width/2;x" smil:keyTimes="0;1" '
                   'presentation:additive="base"/><anim:animate smil:dur="0.5s" smil:fill="hold" '
                   'smil:targetElement="TARGET" smil:attributeName="y" smil:values="y;y" smil:keyTimes="0;1" '
                   'presentation:additive="base"/>')
    spin = '<anim:animateTransform smil:dur="2s" smil:fill="hold" smil:targetElement="TARGET" ' \
           'smil:by="360" svg:type="rotate"/>'

    def timing(*clicks):
        return ('<anim:par presentation:node-type="timing-root"><anim:seq presentation:node-type="main-sequence">%s'
                '</anim:seq></anim:par>' % "".join('<anim:par smil:begin="indefinite"><anim:par smil:begin="0s">%s'
                                                   '</anim:par></anim:par>' % c for c in clicks))
    first = (title("Appearing") + shape("m1", "rectangle", (2, 5, 6, 3), "Appears")
             + shape("m2", "ellipse", (11, 5, 6, 3), "Fades") + shape("m3", "star5", (20, 4.5, 4, 4), "")
             + timing(effect("on-click", ("entrance", "ooo-entrance-appear"), "m1", shown),
                      effect("on-click", ("entrance", "ooo-entrance-fade-in"), "m2", fade)
                      + effect("with-previous", ("entrance", "ooo-entrance-fly-in"), "m3", fly)))
    second = title("By itself") + outline([("This slide moves on after five seconds", None)])
    third = (title("Moving") + shape("m4", "round-rectangle", (3, 5, 7, 3), "Spins")
             + shape("m5", "hexagon", (15, 5, 7, 3), "Leaves")
             + timing(effect("on-click", ("emphasis", "ooo-emphasis-spin"), "m4", spin),
                      effect("on-click", ("exit", "ooo-exit-disappear"), "m5", hidden)))
    fourth = title("The end") + outline([("Faded through black", None)])
    return fodp.document([page(1, first, style="dp1"), page(2, second, style="dp2"), page(3, third, style="dp3"),
                          page(4, fourth, style="dp4")], automatic)


def footers_deck():
    """A master of footer, date and number placeholders; slides that show them, one of its own fixed date and
    footer, one that hides them."""
    fields = (('footer', (9.5, 14.3, 9, 1.1), '<presentation:footer/>'),
              ('date-time', (1.4, 14.3, 6.5, 1.1), '<presentation:date-time/>'),
              ('page-number', (20.1, 14.3, 6.5, 1.1), '<text:page-number>&lt;number&gt;</text:page-number>'))
    master = fodp.MASTER.replace("<presentation:notes", "".join(
        '<draw:frame presentation:style-name="pr%d" draw:layer="backgroundobjects" %s presentation:class="%s">'
        '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (n + 1, box(*at), kind, inner)
        for n, (kind, at, inner) in enumerate(fields)) + "<presentation:notes")
    master_styles = fodp.MASTER_PAGE_STYLE + "".join(
        '<style:style style:name="pr%d" style:family="presentation" style:parent-style-name="Default-notes">'
        '<style:graphic-properties draw:textarea-vertical-align="middle"/><style:paragraph-properties '
        'fo:margin-left="0cm" fo:text-indent="0cm" fo:text-align="%s"/><style:text-properties fo:font-size="14pt" '
        'fo:color="#808080"/></style:style>' % (n + 1, align) for n, align in enumerate(("center", "start", "end")))
    automatic = (page_style(shown="footer page-number date-time")
                 + page_style(name="dp2", shown="footer page-number")
                 + page_style(name="dp3"))
    declarations = ('<presentation:footer-decl presentation:name="ftr1">Velmora review</presentation:footer-decl>'
                    '<presentation:footer-decl presentation:name="ftr2">Another footer</presentation:footer-decl>'
                    '<presentation:date-time-decl presentation:name="dtd1" presentation:source="fixed">'
                    '29 December 2026</presentation:date-time-decl>')

    def footed(number, content, style, footer, date=True):
        made = page(number, content, style=style)
        return made.replace("<draw:page ", '<draw:page presentation:use-footer-name="%s"%s '
                            % (footer, ' presentation:use-date-time-name="dtd1"' if date else ""), 1)
    pages = [declarations + footed(1, title("Footers") + outline([("Footer, date and number", None)]), "dp1",
                                   "ftr1"),
             footed(2, title("Number") + outline([("Footer and number", None)]), "dp2", "ftr2", date=False),
             footed(3, title("None") + outline([("Nothing below", None)]), "dp3", "ftr1")]
    return fodp.document(pages, automatic, masters=(master_styles, master))


FILLS = (
    '<draw:gradient draw:name="Axial" draw:style="axial" draw:start-color="#ffffff" draw:end-color="#2a6099" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="450" draw:border="0%"/>'
    '<draw:gradient draw:name="Ellipsoid" draw:style="ellipsoid" draw:cx="30%" draw:cy="30%" '
    'draw:start-color="#ffff00" draw:end-color="#c9211e" draw:start-intensity="100%" draw:end-intensity="100%" '
    'draw:angle="300" draw:border="10%"/>'
    '<draw:gradient draw:name="Square" draw:style="square" draw:cx="50%" draw:cy="50%" draw:start-color="#77bc65" '
    'draw:end-color="#ffffff" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="0" '
    'draw:border="0%"/>'
    '<draw:gradient draw:name="Rectangular" draw:style="rectangular" draw:cx="50%" draw:cy="50%" '
    'draw:start-color="#000080" draw:end-color="#b4c7dc" draw:start-intensity="100%" draw:end-intensity="100%" '
    'draw:angle="0" draw:border="0%"/>'
    '<draw:gradient draw:name="Bordered" draw:style="linear" draw:start-color="#ff8000" draw:end-color="#ffffff" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="1350" draw:border="30%"/>'
    '<draw:hatch draw:name="Triple" draw:style="triple" draw:color="#c9211e" draw:distance="0.25cm" '
    'draw:rotation="150"/>'
    '<draw:opacity draw:name="Fade" draw:style="linear" draw:start="100%" draw:end="0%" draw:angle="900" '
    'draw:border="0%"/>'
    + "".join('<draw:fill-image draw:name="%s"><office:binary-data>%s</office:binary-data></draw:fill-image>'
              % (name, base64.b64encode(data).decode()) for name, data in (("Stripes", STRIPES),
                                                                           ("Quarters", fodp.QUARTERS))))


def fills_deck():
    """Gradients of every style, hatches alone and over a colour, bitmaps tiled and stretched, see-through
    fills, solid and graded; a hatched and a bitmap slide background."""
    fills = ['draw:fill="gradient" draw:fill-gradient-name="Sky"',
             'draw:fill="gradient" draw:fill-gradient-name="Axial"',
             'draw:fill="gradient" draw:fill-gradient-name="Glow"',
             'draw:fill="gradient" draw:fill-gradient-name="Ellipsoid"',
             'draw:fill="gradient" draw:fill-gradient-name="Square"',
             'draw:fill="gradient" draw:fill-gradient-name="Rectangular"',
             'draw:fill="gradient" draw:fill-gradient-name="Bordered"',
             'draw:fill="hatch" draw:fill-hatch-name="Triple" draw:fill-hatch-solid="false"',
             'draw:fill="hatch" draw:fill-hatch-name="Grid" draw:fill-hatch-solid="true" draw:fill-color="#ffffd7"',
             'draw:fill="bitmap" draw:fill-image-name="Stripes" style:repeat="repeat" '
             'draw:fill-image-width="1cm" draw:fill-image-height="0.5cm"',
             'draw:fill="bitmap" draw:fill-image-name="Quarters" style:repeat="stretch"',
             'draw:fill="solid" draw:fill-color="#c9211e" draw:opacity="50%"',
             'draw:fill="solid" draw:fill-color="#2a6099" draw:opacity-name="Fade"',
             'draw:fill="gradient" draw:fill-gradient-name="Dusk" draw:opacity="70%"',
             'draw:fill="bitmap" draw:fill-image-name="Quarters" style:repeat="repeat" '
             'draw:fill-image-width="2cm" draw:fill-image-height="2cm" draw:fill-image-ref-point="center"']
    automatic = (page_style() + page_style(name="dp2", properties='draw:background-size="border" draw:fill="hatch" '
                                           'draw:fill-hatch-name="Slant" draw:fill-hatch-solid="true" '
                                           'draw:fill-color="#e8f2a1"')
                 + page_style(name="dp3", properties='draw:background-size="border" draw:fill="bitmap" '
                              'draw:fill-image-name="Stripes" style:repeat="stretch"')
                 + "".join(graphic_style("gr%d" % (n + 1), fill + ' svg:stroke-color="#000000"')
                           for n, fill in enumerate(fills)))
    first = title("Gradients", at=(1.4, 0.2, 25.2, 1.6)) + "".join(
        custom_shape("rectangle" if n % 2 else "ellipse", (1 + 6.6 * (n % 4), 2.5 + 6.3 * (n // 4), 5.6, 5.3),
                     "gr%d" % (n + 1)) for n in range(8))
    second = (title("Hatches and bitmaps", at=(1.4, 0.2, 25.2, 1.6))
              + "".join(custom_shape("round-rectangle", (1 + 6.6 * n, 3, 5.6, 5), "gr%d" % (n + 9)) for n in range(4)))
    # a bar under the see-through fills, so that what shows through them shows
    third = (title("See-through", at=(1.4, 0.2, 25.2, 1.6))
             + custom_shape("rectangle", (0.5, 6, 27, 2), "gr5")
             + "".join(custom_shape("ellipse", (1 + 6.6 * n, 3.5, 5.6, 7), "gr%d" % (n + 12)) for n in range(4)))
    return fodp.document([page(1, first), page(2, second, style="dp2"), page(3, third, style="dp3")], automatic,
                         common=FILLS)


def effects_deck():
    """Shadows sharp and blurred, see-through and coloured; glow; soft edges; a shadowed picture and text."""
    effects = ['draw:shadow="visible" draw:shadow-offset-x="0.3cm" draw:shadow-offset-y="0.3cm" '
               'draw:shadow-color="#000000"',
               'draw:shadow="visible" draw:shadow-offset-x="0.2cm" draw:shadow-offset-y="0.4cm" '
               'draw:shadow-color="#2a6099" draw:shadow-opacity="50%" loext:shadow-blur="0.3cm"',
               'loext:glow-radius="0.4cm" loext:glow-color="#ffff00" loext:glow-transparency="30%"',
               'loext:softedge-radius="0.5cm"',
               'draw:shadow="visible" draw:shadow-offset-x="-0.3cm" draw:shadow-offset-y="-0.2cm" '
               'draw:shadow-color="#c9211e" draw:shadow-opacity="70%"']
    automatic = page_style("".join(
        graphic_style("gr%d" % (n + 1), 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#000000" '
                      + CENTRED[0] + " " + effect, CENTRED[1]) for n, effect in enumerate(effects))
        + graphic_style("gr6", 'draw:stroke="none" draw:fill="none" ' + effects[0])
        + graphic_style("gr7", 'draw:stroke="none" draw:fill="none" ' + effects[1], text='fo:font-size="32pt" '
                        'fo:text-shadow="1pt 1pt" fo:font-weight="bold"'))
    first = (title("Effects", at=(1.4, 0.2, 25.2, 1.6))
             + custom_shape("rectangle", (1.5, 3, 5, 3.5), "gr1", text="Shadow")
             + custom_shape("round-rectangle", (8.5, 3, 5, 3.5), "gr2", text="Blurred")
             + custom_shape("ellipse", (15.5, 3, 5, 3.5), "gr3", text="Glow")
             + custom_shape("rectangle", (22, 3, 5, 3.5), "gr4", text="Soft")
             + custom_shape("star5", (1.5, 9, 5, 5), "gr5")
             + picture("gr6", (9, 9, 7, 4), STRIPES)
             + frame_text("gr7", (17, 9.5, 10, 3), "<text:p>Shadowed words</text:p>"))
    return fodp.document([page(1, first)], automatic)


# name -> the maker of its flat document's text
DECKS = {
    "lo-custom-shapes": custom_shapes_deck,
    "lo-fontwork": fontwork_deck,
    "lo-connectors-glued": connectors_deck,
    "lo-groups": groups_deck,
    "lo-lines": lines_deck,
    "lo-tables": tables_deck,
    "lo-pictures": pictures_deck,
    "lo-formatted-text": text_deck,
    "lo-links-notes": links_deck,
    "lo-motion": motion_deck,
    "lo-footers": footers_deck,
    "lo-fills": fills_deck,
    "lo-effects": effects_deck,
}
# The slides hidden at the end of a deck, which LibreOffice leaves out of its PDF: deck -> how many.
HIDDEN = {"lo-links-notes": 1}
SLIDES = {name: len(re.findall(r"<draw:page ", make())) for name, make in DECKS.items()}
PAGES = {name: slides - HIDDEN.get(name, 0) for name, slides in SLIDES.items()}

# Pages velmora draws apart from LibreOffice's picture of the original: (deck, page) -> why.
# A PDF image without /Interpolate (as LibreOffice and velmora write them) poppler samples unsmoothed when it is
# magnified four times or more; LibreOffice's own PNG of the slide smooths it, as velmora's thumbnail does.
MAGNIFIED = ("a picture magnified four times or more shows its pixels unsmoothed in LibreOffice's PDF as poppler "
             "draws it; velmora's thumbnail smooths it, as LibreOffice's own PNG does")
DRAWN_APART = {
    ("lo-fills", 2): MAGNIFIED,
    ("lo-fills", 3): MAGNIFIED,
    ("lo-pictures", 2): MAGNIFIED,
    ("lo-fontwork", 1): "LibreOffice 7.4 draws the fontwork of a gradient it wrote to the PPTX (a warped run's "
                        "a:gradFill) black; velmora draws the gradient, as LibreOffice draws the document's fontwork",
}
# Pages whose re-save LibreOffice draws apart from the original: (deck, page) -> why.
RESAVE_APART = {}
# Decks whose re-save loses what the original held: deck -> why.
KEPT_WHY = {}


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeDecksResavedTest(office_support.ResavedDecksTestCase):
    PREFIX = "velmora-lodecks-"
    DOCUMENTS = DECKS

    def test_each_deck_has_its_documents_pages(self):
        self.assertEqual({name: len(pictures) for name, pictures in self.thumbnails.items()}, SLIDES)


office_support.add_resave_cases(LibreOfficeDecksResavedTest, PAGES, KEPT_WHY, RESAVE_APART, DRAWN_APART)


if __name__ == "__main__":
    unittest.main()
