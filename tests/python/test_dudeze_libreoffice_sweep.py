"""More of what LibreOffice users' decks hold, each written as PPTX by
LibreOffice from a flat ODP made here (one run for them all): extruded 3-D
shapes, table designs, text that grows, fits or runs upright, turned and
sheared frames and a turned table, more fills and see-through gradients,
text fields, outlines of many levels, numbering of every kind and its
restarts, several masters with their own footers, notes and handout pages
with their placeholders, custom shows, sound and video frames, image maps,
links to files, layers and locked shapes, glue points of a shape's own and
paths of curves. Each deck is read (its every shape's name and words, and
its tables' cells, as the package holds them), saved back with no change
keeping its every part, element and attribute, read and saved again to the
same bytes, drawn by LibreOffice as the original, and velmora's thumbnails
close to LibreOffice's pictures of the original."""
import base64
import os
import re
import struct
import unittest
import xml.etree.ElementTree as ET

import fodp_support as fodp
import image_support
import office_support
import resave_support
from fodp_support import box, custom_shape, frame_text, glued, graphic_style, outline, page, page_style, title
from pptx_dml_support import loaded, saved
from test_dudeze_libreoffice_decks import CENTRED, STRIPES

OFFICE, WHY = office_support.DRAWN, office_support.DRAWN_WHY


def wav(seconds=0.25, rate=8000):
    """A mono 8-bit WAV of a plain tone."""
    samples = bytes(128 + int(60 * ((n // 8) % 2 * 2 - 1)) for n in range(int(seconds * rate)))
    return (b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate,
                                                                                     1, 8)
            + b"data" + struct.pack("<I", len(samples)) + samples)


def binary(data):
    return "<office:binary-data>%s</office:binary-data>" % base64.b64encode(data).decode()


# --------------------------------------------------------------- the decks

def extruded_deck():
    """Custom shapes extruded in 3-D: parallel and in perspective, turned, lit, metal and coloured sides."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" ' + CENTRED[0],
                      CENTRED[1])
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#ffbf00" svg:stroke-color="#000000" '
                        'draw:stroke="none" ' + CENTRED[0], CENTRED[1]))
    solids = [
        ("rectangle", "gr1", 'draw:extrusion-depth="1.5cm 0" draw:extrusion-rotation-angle="-20 30"', "Box"),
        ("ellipse", "gr2", 'draw:extrusion-depth="1cm 0" dr3d:projection="perspective" '
                           'draw:extrusion-rotation-angle="30 -25" draw:extrusion-viewpoint="(3.5cm -3.5cm 25cm)"', ""),
        ("star5", "gr1", 'draw:extrusion-depth="2cm 0" draw:extrusion-skew="50 -135" '
                         'draw:extrusion-first-light-direction="(-50000 0 10000)" '
                         'draw:extrusion-first-light-level="80%"',
         ""),
        ("round-rectangle", "gr2", 'draw:extrusion-depth="0.8cm 0" draw:extrusion-metal="true" '
                                   'draw:extrusion-rotation-angle="45 0" draw:extrusion-shininess="80%"', "Metal"),
        ("heart", "gr1", 'draw:extrusion-depth="1.2cm 0" draw:extrusion-color="true" '
                         'draw:extrusion-rotation-angle="0 -40" dr3d:shade-mode="flat"', ""),
        ("hexagon", "gr2", 'draw:extrusion-depth="3cm 0.5" dr3d:projection="perspective" '
                           'draw:extrusion-rotation-angle="-35 -20" draw:extrusion-light-face="false"', "Deep")]
    shapes = "".join(custom_shape(kind, (1.5 + 9 * (n % 3), 2.5 + 6.5 * (n // 3), 5, 3.5), style, text=words)
                     .replace("<draw:enhanced-geometry ", '<draw:enhanced-geometry draw:extrusion="true" %s ' % extra)
                     for n, (kind, style, extra, words) in enumerate(solids))
    return fodp.document([page(1, title("In depth", at=(1.4, 0.2, 25.2, 1.6)) + shapes)], automatic)


# A table design of LibreOffice's kind: the cells' styles of its first and last row and column, its bands and body.
DESIGN_CELLS = "".join(
    '<style:style style:name="%s" style:family="table-cell"><style:graphic-properties draw:fill="solid" '
    'draw:fill-color="%s"/><style:paragraph-properties fo:border="0.03cm solid #ffffff"/><style:text-properties '
    'fo:color="%s"%s/></style:style>' % (name, fill, colour, ' fo:font-weight="bold"' if bold else "")
    for name, fill, colour, bold in (("design-first", "#2a6099", "#ffffff", True),
                                     ("design-last", "#1e4a7a", "#ffffff", True),
                                     ("design-column", "#729fcf", "#000000", True),
                                     ("design-band", "#b4c7dc", "#000000", False),
                                     ("design-body", "#dee6ef", "#000000", False)))
DESIGN = (DESIGN_CELLS + '<table:table-template table:name="design"><table:first-row table:style-name="design-first"/>'
          '<table:last-row table:style-name="design-last"/><table:first-column table:style-name="design-column"/>'
          '<table:last-column table:style-name="design-column"/><table:body table:style-name="design-body"/>'
          '<table:odd-rows table:style-name="design-band"/><table:odd-columns table:style-name="design-band"/>'
          '</table:table-template>')


def table(at, rows, columns, uses="", transform=None):
    """A table frame of the design, using its parts that `uses` names (attributes markup)."""
    place = box(*at) if transform is None else 'svg:width="%scm" svg:height="%scm" draw:transform="%s"' % (
        at[2], at[3], transform)
    return ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><table:table table:template-name="design" %s>'
            '<table:table-column table:style-name="co1" table:number-columns-repeated="%d"/>%s</table:table>'
            '</draw:frame>' % (place, uses, columns, "".join(
                '<table:table-row table:style-name="ro1">%s</table:table-row>' % "".join(
                    "<table:table-cell><text:p>%s</text:p></table:table-cell>" % words for words in row)
                for row in rows)))


def table_designs_deck():
    """Tables of a design: first and last row and column, rows and columns banded; a table turned."""
    automatic = page_style(
        '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
        'style:column-width="3cm"/></style:style><style:style style:name="ro1" style:family="table-row">'
        '<style:table-row-properties style:row-height="0.9cm"/></style:style>'
        + graphic_style("gr1", 'draw:stroke="none" draw:fill="none"'))
    rows = [["Name", "One", "Two", "Sum"], ["North", "1", "2", "3"], ["South", "4", "5", "9"], ["East", "6", "7", "13"],
            ["Total", "11", "14", "25"]]
    first = (title("Designs", at=(1.4, 0.2, 25.2, 1.6))
             + table((1, 2.5, 12, 4.5), rows, 4, 'table:use-first-row-styles="true" table:use-last-row-styles="true" '
                     'table:use-banding-rows-styles="true"')
             + table((14.5, 2.5, 12, 4.5), rows, 4, 'table:use-first-column-styles="true" '
                     'table:use-last-column-styles="true" table:use-banding-columns-styles="true"')
             + table((1, 9.5, 12, 4.5), rows, 4, ""))
    second = (title("Turned", at=(1.4, 0.2, 25.2, 1.6))
              + table((0, 0, 12, 4.5), rows, 4, 'table:use-first-row-styles="true"',
                      transform="rotate (0.261799387799) translate (6cm 5cm)"))
    return fodp.document([page(1, first), page(2, second)], automatic, common=DESIGN)


def text_frames_deck():
    """Text that grows its box across and down, is stretched to its box, runs upright top to bottom or bottom to
    top, sits in a turned frame and a sheared shape, anchored at each edge."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="none" svg:stroke-color="#c9211e" draw:stroke="solid" '
                      'draw:auto-grow-width="true" draw:auto-grow-height="true" fo:wrap-option="no-wrap" '
                      'fo:min-width="1cm" fo:min-height="1cm"', text='fo:font-size="20pt"')
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#dee6ef" svg:stroke-color="#000000" '
                        'draw:fit-to-size="true" draw:auto-grow-height="false"', text='fo:font-size="20pt"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#ffd320" svg:stroke-color="#000000" '
                        + CENTRED[0], 'style:writing-mode="tb-rl" ' + CENTRED[1], 'fo:font-size="18pt"')
        + graphic_style("gr4", 'draw:fill="solid" draw:fill-color="#77bc65" svg:stroke-color="#000000" '
                        'draw:textarea-vertical-align="bottom" draw:textarea-horizontal-align="right" '
                        'draw:auto-grow-height="false"', 'fo:text-align="end"', 'fo:font-size="16pt"')
        + graphic_style("gr5", 'draw:fill="solid" draw:fill-color="#b4c7dc" svg:stroke-color="#2a6099" '
                        'draw:auto-grow-height="false" ' + CENTRED[0], CENTRED[1], 'fo:font-size="16pt"')
        + graphic_style("gr6", 'draw:fill="solid" draw:fill-color="#ff8000" svg:stroke-color="#000000" '
                        'loext:writing-mode="bt-lr" ' + CENTRED[0], CENTRED[1], 'fo:font-size="16pt"')
        + graphic_style("gr7", 'draw:fill="solid" draw:fill-color="#dee6ef" svg:stroke-color="#000000" '
                        'draw:auto-grow-height="true"', text='fo:font-size="16pt"'))
    first = (title("Text in frames", at=(1.4, 0.2, 25.2, 1.6))
             + frame_text("gr1", (1, 2.5, 3, 1), "<text:p>A box grown to its line</text:p><text:p>and down</text:p>")
             + frame_text("gr2", (1, 6, 9, 3), "<text:p>Stretched</text:p>")
             + custom_shape("rectangle", (12, 2.5, 3, 7), "gr3", text="Upright words")
             + custom_shape("rectangle", (16.5, 2.5, 3, 7), "gr6", text="Up from below")
             + frame_text("gr4", (21, 2.5, 6, 4), "<text:p>Bottom right</text:p>")
             + frame_text("gr5", (0, 0, 8, 2.5), "<text:p>A turned frame</text:p>").replace(
                 box(0, 0, 8, 2.5), 'svg:width="8cm" svg:height="2.5cm" draw:transform="rotate (0.349065850399) '
                 'translate (1.5cm 12.5cm)"')
             + custom_shape("rectangle", (0, 0, 7, 3), "gr5", text="Sheared",
                            transform="skewX (-0.3) translate (18cm 10.5cm)")
             + custom_shape("rectangle", (10, 10.5, 6, 1), "gr7", text="A shape grown down to hold its words"))
    return fodp.document([page(1, first)], automatic)


MORE_FILLS = (
    '<draw:fill-image draw:name="Stripes" >%s</draw:fill-image>' % binary(STRIPES)
    + '<draw:fill-image draw:name="Quarters">%s</draw:fill-image>' % binary(fodp.QUARTERS)
    + '<draw:opacity draw:name="Round" draw:style="radial" draw:cx="50%" draw:cy="50%" draw:start="0%" draw:end="100%" '
      'draw:border="10%"/>'
    '<draw:opacity draw:name="Middle" draw:style="axial" draw:start="100%" draw:end="0%" draw:angle="0" '
    'draw:border="0%"/>'
    '<draw:opacity draw:name="Oval" draw:style="ellipsoid" draw:cx="40%" draw:cy="60%" draw:start="0%" '
    'draw:end="90%" draw:angle="300" draw:border="0%"/>'
    '<draw:gradient draw:name="Dim" draw:style="linear" draw:start-color="#ff0000" draw:end-color="#0000ff" '
    'draw:start-intensity="60%" draw:end-intensity="90%" draw:angle="450" draw:border="0%"/>')


def more_fills_deck():
    """Bitmaps tiled from each corner and with rows offset, in sizes of the shape's share, unrepeated; see-through
    gradients round, axial and oval; a gradient of dimmed colours in steps."""
    fills = ['draw:fill="bitmap" draw:fill-image-name="Quarters" style:repeat="repeat" draw:fill-image-width="1.5cm" '
             'draw:fill-image-height="1.5cm" draw:fill-image-ref-point="bottom-right"',
             'draw:fill="bitmap" draw:fill-image-name="Stripes" style:repeat="repeat" draw:fill-image-width="2cm" '
             'draw:fill-image-height="1cm" draw:tile-repeat-offset="50% horizontal"',
             'draw:fill="bitmap" draw:fill-image-name="Quarters" style:repeat="repeat" draw:fill-image-width="25%" '
             'draw:fill-image-height="50%" draw:fill-image-ref-point-x="30%" draw:fill-image-ref-point-y="20%"',
             'draw:fill="bitmap" draw:fill-image-name="Quarters" style:repeat="no-repeat" draw:fill-image-width="2cm" '
             'draw:fill-image-height="2cm" draw:fill-image-ref-point="center"',
             'draw:fill="solid" draw:fill-color="#c9211e" draw:opacity-name="Round"',
             'draw:fill="solid" draw:fill-color="#2a6099" draw:opacity-name="Middle"',
             'draw:fill="gradient" draw:fill-gradient-name="Sky" draw:opacity-name="Oval"',
             'draw:fill="gradient" draw:fill-gradient-name="Dim" draw:gradient-step-count="6"']
    automatic = page_style("".join(graphic_style("gr%d" % (n + 1), fill + ' svg:stroke-color="#000000"')
                                   for n, fill in enumerate(fills)))
    first = title("Bitmaps", at=(1.4, 0.2, 25.2, 1.6)) + "".join(
        custom_shape("rectangle", (1 + 6.6 * n, 3, 5.6, 5), "gr%d" % (n + 1)) for n in range(4))
    # a bar under the see-through fills, so that what shows through them shows
    second = (title("See-through", at=(1.4, 0.2, 25.2, 1.6))
              + custom_shape("rectangle", (0.5, 6, 27, 2), "gr8")
              + "".join(custom_shape("ellipse", (1 + 6.6 * n, 3.5, 5.6, 7), "gr%d" % (n + 5)) for n in range(3))
              + custom_shape("rectangle", (20.8, 9, 5.6, 5), "gr8"))
    return fodp.document([page(1, first), page(2, second)], automatic, common=MORE_FILLS)


def fields_deck():
    """Fields in a text box: a date, the page's number and the count of pages, the author; a page number in a
    shape of the second page. (LibreOffice writes a time as a field of the time it is drawn, and a file's name
    as the name of the file drawn: neither is drawn alike twice.)"""
    automatic = page_style(graphic_style("gr1", 'draw:stroke="none" draw:fill="none" draw:auto-grow-height="false"',
                                         text='fo:font-size="18pt"')
                           + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#729fcf" ' + CENTRED[0],
                                           CENTRED[1]))
    lines = ['Fixed date <text:date text:date-value="2026-12-29" text:fixed="true">29/12/2026</text:date>',
             'Page <text:page-number text:select-page="current">1</text:page-number> of '
             '<text:page-count>2</text:page-count>',
             'By <text:author-name text:fixed="true">Ann Author</text:author-name>']
    first = title("Fields") + frame_text("gr1", (1.4, 3.7, 25, 9), "".join("<text:p>%s</text:p>" % line
                                                                         for line in lines))
    second = (title("Numbered") + custom_shape("round-rectangle", (10, 6, 8, 3), "gr2").replace(
        "<draw:enhanced-geometry", '<text:p>Slide <text:page-number text:select-page="current">2</text:page-number>'
        '</text:p><draw:enhanced-geometry'))
    return fodp.document([page(1, first), page(2, second)], automatic)


# Outline levels past the master's three, as LibreOffice's default styles give them.
DEEPER = "".join(
    '<style:style style:name="Default-outline%d" style:family="presentation" style:parent-style-name='
    '"Default-outline%d"><style:paragraph-properties fo:margin-top="0.1cm"/><style:text-properties '
    'fo:font-size="%dpt"/></style:style>' % (n, n - 1, size) for n, size in ((4, 18), (5, 16)))
NUMBERINGS = (
    '<text:list-style style:name="N1">'
    + "".join('<text:list-level-style-number text:level="%d" style:num-format="%s"%s%s%s><style:list-level-properties '
              'text:space-before="%scm" text:min-label-width="1.1cm"/></text:list-level-style-number>'
              % (level, kind, ' style:num-prefix="%s"' % prefix if prefix else "", ' style:num-suffix="%s"' % suffix,
                 ' text:start-value="%d"' % start if start else "", 0.3 + 1.2 * (level - 1))
              for level, kind, prefix, suffix, start in ((1, "A", "", ".", 0), (2, "i", "(", ")", 0),
                                                         (3, "a", "", ")", 4), (4, "I", "", ".", 2)))
    + '</text:list-style>'
    '<text:list-style style:name="N2"><text:list-level-style-number text:level="1" style:num-format="1" '
    'style:num-suffix="." text:start-value="7"><style:list-level-properties text:space-before="0.3cm" '
    'text:min-label-width="1.1cm"/><style:text-properties fo:font-weight="bold" fo:color="#2a6099"/>'
    '</text:list-level-style-number></text:list-style>'
    '<text:list-style style:name="N3"><text:list-level-style-image text:level="1" xlink:type="simple" '
    'xlink:show="embed" xlink:actuate="onLoad"><style:list-level-properties text:space-before="0.3cm" '
    'text:min-label-width="0.9cm" fo:width="0.5cm" fo:height="0.5cm" style:vertical-pos="middle" '
    'style:vertical-rel="line"/>%s</text:list-level-style-image></text:list-style>' % binary(fodp.QUARTERS))


def outlines_deck():
    """An outline of five levels under its title; numbering in capitals, small romans with brackets, letters
    from d and romans from II; numbering from 7, a list that goes on numbering after another, an item that
    restarts at 1; pictures as bullets."""
    automatic = page_style(graphic_style("gr1", 'draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" '
                                                'draw:textarea-vertical-align="top"', text='fo:font-size="16pt"')
                           + NUMBERINGS)

    def deep(level):
        return [("Level %d" % level, deep(level + 1) if level < 5 else None)]
    first = title("An outline") + outline([("Top", deep(2)), ("Top again", [("Under it", None)])])

    def listed(name, items, extra=""):
        return '<text:list text:style-name="%s"%s>%s</text:list>' % (name, extra, "".join(
            "<text:list-item%s><text:p>%s</text:p>%s</text:list-item>" % (attributes, words, inner)
            for words, inner, attributes in items))

    def nested(level):
        if level > 4:
            return ""
        return listed("N1", [("Level %d first" % level, nested(level + 1), ""), ("Level %d second" % level, "", "")])
    second = (title("Numbering", at=(1.4, 0.2, 25.2, 1.6))
              + frame_text("gr1", (1, 2.2, 13, 12), nested(1))
              + frame_text("gr1", (14.5, 2.2, 12, 7), listed("N2", [("Seventh", "", ""), ("Eighth", "", "")])
                           .replace("</text:list>", '</text:list><text:p>Between the lists</text:p>', 1)
                           + listed("N2", [("Ninth", "", ""), ("Restarted", "", ' text:start-value="1"'),
                                           ("Next", "", "")], ' text:continue-numbering="true"'))
              + frame_text("gr1", (14.5, 9.5, 12, 4), listed("N3", [("A picture bullet", "", ""),
                                                                    ("Another", "", "")])))
    return fodp.document([page(1, first, layout="AL2T1"), page(2, second)], automatic, common=DEEPER)


def _second_master(name, background):
    """A master `name` of its own background, presentation styles (the first's renamed) and footer, date and number
    placeholders; (its page style and presentation styles, its master page)."""
    styles = fodp.STYLES[fodp.STYLES.index('<style:style style:name="Default-background"'):].replace(
        "Default-", name + "-")
    fields = (('footer', (9.5, 14.3, 9, 1.1), '<presentation:footer/>'),
              ('date-time', (1.4, 14.3, 6.5, 1.1), '<presentation:date-time/>'),
              ('page-number', (20.1, 14.3, 6.5, 1.1), '<text:page-number>&lt;number&gt;</text:page-number>'))
    page_style_markup = ('<style:style style:name="Mdp%s" style:family="drawing-page"><style:drawing-page-properties '
                         'draw:background-size="border" %s/></style:style>' % (name, background))
    placeholders = "".join(
        '<draw:frame presentation:style-name="%s-notes" draw:layer="backgroundobjects" %s presentation:class="%s">'
        '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (name, box(*at), kind, inner)
        for kind, at, inner in fields)
    master = (fodp.MASTER[len('<office:master-styles>'):-len('</office:master-styles>')]
              .replace('style:name="Default"', 'style:name="%s"' % name).replace("Default-", name + "-")
              .replace('draw:style-name="Mdp1"', 'draw:style-name="Mdp%s"' % name)
              .replace("<presentation:notes", placeholders + "<presentation:notes"))
    return page_style_markup, styles, master


def masters_deck():
    """Three masters: the plain one, a dark one and a graded one, each with its own footer, date and number
    placeholders; slides of each, two showing the footer of their own."""
    dark = _second_master("Dark", 'draw:fill="solid" draw:fill-color="#1e4a7a"')
    graded = _second_master("Graded", 'draw:fill="gradient" draw:fill-gradient-name="Sky"')
    styles = dark[1].replace('fo:color="#000000"', 'fo:color="#ffffff"') + graded[1]
    masters = (fodp.MASTER_PAGE_STYLE + dark[0] + graded[0],
               fodp.MASTER.replace("</office:master-styles>", dark[2] + graded[2] + "</office:master-styles>"))
    automatic = page_style(shown="footer page-number date-time") + page_style(name="dp2", shown="footer page-number")
    declarations = ('<presentation:footer-decl presentation:name="ftr1">Dark footer</presentation:footer-decl>'
                    '<presentation:footer-decl presentation:name="ftr2">Graded footer</presentation:footer-decl>'
                    '<presentation:date-time-decl presentation:name="dtd1" presentation:source="fixed">'
                    '30 December 2026</presentation:date-time-decl>')

    def on(number, master, heading, style="dp1", footer=None):
        made = page(number, title(heading, style=master + "-title")
                    + outline([("On the %s master" % master.lower(), None)], style=master + "-outline1"),
                    style=style, master=master)
        if footer:
            made = made.replace("<draw:page ", '<draw:page presentation:use-footer-name="%s" '
                                'presentation:use-date-time-name="dtd1" ' % footer, 1)
        return made
    pages = [declarations + on(1, "Default", "Plain"), on(2, "Dark", "Dark", footer="ftr1"),
             on(3, "Graded", "Graded", style="dp2", footer="ftr2"), on(4, "Dark", "Dark again")]
    return fodp.document(pages, automatic, masters=masters, common=styles)


HANDOUT = ('<style:handout-master style:page-layout-name="PM2">%s%s</style:handout-master>' % (
    "".join('<draw:page-thumbnail draw:layer="backgroundobjects" %s presentation:class="handout"/>'
            % box(1.5 + 9.5 * (n % 2), 3 + 8.5 * (n // 2), 8.5, 4.8) for n in range(6)),
    "".join('<draw:frame presentation:style-name="Default-notes" draw:layer="backgroundobjects" %s '
            'presentation:class="%s"><draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>'
            % (box(*at), kind, inner) for kind, at, inner in (
                ("header", (0, 0, 9, 1.5), "<presentation:header/>"),
                ("page-number", (12, 28, 9, 1.5), "<text:page-number>&lt;number&gt;</text:page-number>")))))
NOTES_FIELDS = "".join(
    '<draw:frame presentation:style-name="Default-notes" draw:layer="backgroundobjects" %s presentation:class="%s">'
    '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (box(*at), kind, inner) for kind, at, inner in (
        ("header", (0, 0, 9, 1.5), "<presentation:header/>"),
        ("date-time", (12, 0, 9, 1.5), "<presentation:date-time/>"),
        ("footer", (0, 28, 9, 1.5), "<presentation:footer/>"),
        ("page-number", (12, 28, 9, 1.5), "<text:page-number>&lt;number&gt;</text:page-number>")))


def notes_handout_deck():
    """A handout master of six slides a page with its header and number; a notes master with its header, date,
    footer and number placeholders; notes pages of two paragraphs, of a list, and one of its slide image alone."""
    master = fodp.MASTER.replace("</presentation:notes>", NOTES_FIELDS + "</presentation:notes>").replace(
        "</office:master-styles>", "</office:master-styles>")
    masters = (fodp.MASTER_PAGE_STYLE, master.replace("<style:master-page ", HANDOUT + "<style:master-page ", 1))
    automatic = page_style()
    pages = [page(1, title("Spoken") + outline([("The notes say more", None)]),
                  notes="First the news.</text:p><text:p>Then the numbers."),
             page(2, title("Listed") + outline([("Notes of a list", None)]),
                  notes="Points:</text:p><text:list><text:list-item><text:p>one</text:p></text:list-item>"
                        "<text:list-item><text:p>two</text:p></text:list-item></text:list><text:p>End."),
             page(3, title("Silent") + outline([("Notes of the slide alone", None)]))]
    pages[2] = pages[2].replace("</draw:page>", '<presentation:notes draw:style-name="dp1"><draw:page-thumbnail '
                                'draw:layer="layout" %s draw:page-number="3" presentation:class="page"/>'
                                '</presentation:notes></draw:page>' % box(0.6, 2.2, 19.8, 11.1))
    pages[0] = ('<presentation:header-decl presentation:name="hdr1">Handout head</presentation:header-decl>'
                + pages[0])
    return fodp.document(pages, automatic, masters=masters)


def shows_deck():
    """Four slides and two custom shows of some of them, one the show's start."""
    automatic = page_style()
    pages = [page(n, title("Slide %d" % n) + outline([("Part of %s" % part, None)]))
             for n, part in enumerate(("both shows", "the whole show", "the short show", "the long show"), 1)]
    settings = ('<presentation:settings presentation:show="Short"><presentation:show presentation:name="Short" '
                'presentation:pages="page1,page3"/><presentation:show presentation:name="Long" '
                'presentation:pages="page4,page1,page2,page3"/></presentation:settings>')
    return fodp.document(pages[:-1] + [pages[-1] + settings], automatic)


# A poster of quarters large enough not to be magnified four times (see the decks' MAGNIFIED).
POSTER = image_support.png_bytes(64, 64, [[(200, 30, 30, 255) if x < 32 else (30, 60, 200, 255) for x in range(64)]
                                          if y < 32 else [(20, 150, 40, 255) if x < 32 else (250, 200, 0, 255)
                                                          for x in range(64)] for y in range(64)])


def media_deck(sound):
    """A sound and a video frame linked to files (the sound's `sound`), with pictures of their own to show."""
    automatic = page_style(graphic_style("gr1", 'draw:stroke="none" draw:fill="none"'))

    def plugin(at, href, kind, picture):
        return ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><draw:plugin xlink:type="simple" '
                'xlink:show="embed" xlink:actuate="onLoad" xlink:href="%s" draw:mime-type="%s">'
                '<draw:param draw:name="Loop" draw:value="false"/><draw:param draw:name="Mute" draw:value="false"/>'
                '<draw:param draw:name="VolumeDB" draw:value="0"/><draw:param draw:name="Zoom" draw:value="fit"/>'
                '</draw:plugin><draw:image>%s</draw:image></draw:frame>' % (box(*at), href, kind, binary(picture)))
    first = (title("Media")
             + plugin((2, 4, 6, 6), sound, "application/vnd.sun.star.media", POSTER)
             + plugin((12, 4, 12, 7), sound.rsplit("/", 1)[0] + "/clip.mp4", "application/vnd.sun.star.media",
                      POSTER))
    return fodp.document([page(1, first)], automatic)


def objects_deck(folder):
    """A picture of an image map's areas; shapes that open a file and a page, a text link to
    a file; shapes on a layer of their own, one on a hidden layer, locked shapes."""
    automatic = page_style(
        graphic_style("gr1", 'draw:stroke="none" draw:fill="none"')
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#2a6099" draw:stroke="none" ' + CENTRED[0],
                        CENTRED[1], 'fo:color="#ffffff"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#77bc65" svg:stroke-color="#000000" '
                        'style:protect="position size" ' + CENTRED[0], CENTRED[1])
        + graphic_style("gr4", 'draw:fill="solid" draw:fill-color="#ffbf00" svg:stroke-color="#000000" '
                        'style:protect="size" ' + CENTRED[0], CENTRED[1]))
    image_map = ('<office:image-map><draw:area-rectangle xlink:type="simple" xlink:href="https://example.org/red" '
                 'office:target-frame-name="_blank" xlink:show="new" svg:x="0cm" svg:y="0cm" svg:width="2cm" '
                 'svg:height="2cm"><svg:title>Red</svg:title></draw:area-rectangle><draw:area-circle '
                 'xlink:type="simple" '
                 'xlink:href="#page2" svg:cx="3cm" svg:cy="3cm" svg:r="1cm"/></office:image-map>')
    first = (title("Objects", at=(1.4, 0.2, 25.2, 1.6))
             + fodp.picture("gr1", (11, 2.5, 4, 4)).replace("</draw:frame>", image_map + "</draw:frame>")
             + fodp.clickable("gr2", "Open a file", (17, 2.5, 8, 1.8), "show", folder + "/other.odp")
             + fodp.clickable("gr2", "Second page", (17, 5, 8, 1.8), "show", "#page2")
             + frame_text("gr1", (1, 8, 14, 1.5), '<text:p>A <text:a xlink:type="simple" xlink:href="%s/notes.txt">'
                                                 'file</text:a> link</text:p>' % folder)
             + custom_shape("rectangle", (17, 8, 4, 2.5), "gr3", text="Locked").replace(
                 'draw:layer="layout"', 'draw:layer="Sketch"')
             + custom_shape("ellipse", (22, 8, 4, 2.5), "gr4", text="Sized").replace(
                 'draw:layer="layout"', 'draw:layer="Sketch"')
             + custom_shape("star5", (10, 11, 3, 3), "gr4").replace('draw:layer="layout"', 'draw:layer="Hidden"'))
    second = title("Second") + outline([("The page an area and a shape lead to", None)])
    layers = ('<draw:layer-set><draw:layer draw:name="layout"/><draw:layer draw:name="background"/>'
              '<draw:layer draw:name="backgroundobjects"/><draw:layer draw:name="controls"/>'
              '<draw:layer draw:name="measurelines"/><draw:layer draw:name="Sketch"/>'
              '<draw:layer draw:name="Hidden" draw:display="none"/></draw:layer-set>')
    master = fodp.MASTER.replace("<office:master-styles>", "<office:master-styles>" + layers)
    return fodp.document([page(1, first), page(2, second)], automatic, masters=(fodp.MASTER_PAGE_STYLE, master))


def glue_deck():
    """Shapes of glue points of their own joined by connectors; paths of curves: closed with a hole, of quadratic
    curves and arcs, relative steps; polygons of curves filled."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#77bc65" svg:stroke-color="#000000" ' + CENTRED[0],
                      CENTRED[1])
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#c9211e" svg:stroke-width="0.05cm" '
                        'draw:marker-end="Arrow" draw:marker-end-width="0.3cm"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#2a6099" '
                        'svg:stroke-width="0.04cm"')
        + graphic_style("gr4", 'draw:fill="none" svg:stroke-color="#000000" svg:stroke-width="0.06cm"'))

    def glue(shape, points):
        return shape.replace("<text:p>", "".join(
            '<draw:glue-point draw:id="%d" svg:x="%s%%" svg:y="%s%%" draw:escape-direction="%s"/>' % point
            for point in points) + "<text:p>", 1)
    first = (title("Glue", at=(1.4, 0.2, 25.2, 1.6))
             + glued(glue(custom_shape("rectangle", (2, 3, 6, 4), "gr1", text="Own points"),
                          [(4, -25, -50, "up"), (5, 50, 25, "right")]), "s1")
             + glued(glue(custom_shape("ellipse", (16, 3, 6, 4), "gr1", text="Round"),
                          [(4, -50, 25, "left")]), "s2")
             + glued(custom_shape("rectangle", (9, 10, 6, 3), "gr1", text="Plain"), "s3")
             + fodp.connector("gr2", "standard", ("s1", 5), ("s2", 4))
             + fodp.connector("gr2", "curve", ("s1", 4), ("s3", 0)))
    second = (title("Curves", at=(1.4, 0.2, 25.2, 1.6))
              + '<draw:path draw:style-name="gr3" draw:layer="layout" %s svg:viewBox="0 0 6000 6000" '
                'svg:d="M0 3000C0 0 6000 0 6000 3000S0 6000 0 3000zM1500 3000C1500 2000 4500 2000 4500 3000S1500 '
                '4000 1500 3000z"/>' % box(1, 2.5, 6, 6)
              + '<draw:path draw:style-name="gr4" draw:layer="layout" %s svg:viewBox="0 0 7000 4000" '
                'svg:d="M0 4000Q1750 0 3500 2000T7000 0"/>' % box(8.5, 2.5, 7, 4)
              + '<draw:path draw:style-name="gr3" draw:layer="layout" %s svg:viewBox="0 0 5000 5000" '
                'svg:d="m0 2500c0-1500 1000-2500 2500-2500s2500 1000 2500 2500h-2500v2500c-1500 0-2500-1000-2500-2500z"'
                '/>' % box(17, 2.5, 5, 5)
              + '<draw:path draw:style-name="gr4" draw:layer="layout" %s svg:viewBox="0 0 8000 3000" '
                'svg:d="M0 3000A4000 3000 0 0 1 8000 3000"/>' % box(1, 10, 8, 3)
              + '<draw:polygon draw:style-name="gr3" draw:layer="layout" %s svg:viewBox="0 0 5000 4000" '
                'draw:points="0,4000 1000,0 2500,2000 4000,0 5000,4000"/>' % box(12, 9.5, 5, 4))
    return fodp.document([page(1, first), page(2, second)], automatic)


# Files the decks name, in the folder LibreOffice converts them in (their names and bytes).
FILES = {"sound.wav": wav()}

# name -> the maker of its flat document's text, given the folder it is converted in
DECKS = {
    "lo-extruded": lambda folder: extruded_deck(),
    "lo-table-designs": lambda folder: table_designs_deck(),
    "lo-text-frames": lambda folder: text_frames_deck(),
    "lo-more-fills": lambda folder: more_fills_deck(),
    "lo-fields": lambda folder: fields_deck(),
    "lo-outlines": lambda folder: outlines_deck(),
    "lo-masters": lambda folder: masters_deck(),
    "lo-notes-handout": lambda folder: notes_handout_deck(),
    "lo-shows": lambda folder: shows_deck(),
    "lo-media": lambda folder: media_deck(folder + "/sound.wav"),
    "lo-objects": objects_deck,
    "lo-glue-curves": lambda folder: glue_deck(),
}
# The pages of each deck (every slide of each is shown).
PAGES = {name: len(re.findall(r"<draw:page ", make("/nowhere"))) for name, make in DECKS.items()}
# What LibreOffice writes of each deck that the deck is there to hold: deck -> (part, markup) pairs.
HELD = {
    "lo-table-designs": [("ppt/slides/slide2.xml", '<p:xfrm rot="')],
    "lo-text-frames": [("ppt/slides/slide1.xml", 'vert="eaVert"'), ("ppt/slides/slide1.xml", '<a:xfrm rot="'),
                       ("ppt/slides/slide1.xml", "<a:spAutoFit/>")],
    "lo-fields": [("ppt/slides/slide1.xml", "<a:fld "), ("ppt/slides/slide2.xml", 'type="slidenum"')],
    "lo-outlines": [("ppt/slides/slide2.xml", "<a:buAutoNum "), ("ppt/slides/slide2.xml", "<a:buBlip>")],
    "lo-masters": [("ppt/slideMasters/slideMaster3.xml", "<p:cSld")],
    "lo-notes-handout": [("ppt/notesMasters/notesMaster1.xml", '<p:ph type="hdr"'),
                         ("ppt/notesSlides/notesSlide2.xml", "two")],
    "lo-shows": [("ppt/presentation.xml", "<p:custShow ")],
    "lo-media": [("ppt/slides/slide1.xml", "<a:audioFile "), ("ppt/slides/slide1.xml", "<a:videoFile ")],
    "lo-objects": [("ppt/slides/slide1.xml", "<a:hlinkClick ")],
    "lo-glue-curves": [("ppt/slides/slide2.xml", "<a:cubicBezTo>")],
}

A, P = "{http://schemas.openxmlformats.org/drawingml/2006/main}", \
    "{http://schemas.openxmlformats.org/presentationml/2006/main}"


def package_shapes(tree):
    """Each shape of a slide's shape tree as the package holds it, as python-pptx reads it: (its name, the words
    of its text, or of each cell of its table, or its children's)."""
    shapes = []
    for element in tree:
        kind = element.tag.rsplit("}", 1)[-1]
        if kind not in ("sp", "pic", "cxnSp", "graphicFrame", "grpSp"):
            continue
        # a frame the package leaves unnamed velmora names (and saves unnamed)
        name = element.find(".//%scNvPr" % P).get("name") or None
        if kind == "grpSp":
            shapes.append((name, package_shapes(element)))
        elif element.find(".//%stbl" % A) is not None:
            shapes.append((name, [[words(cell) for cell in row.findall(A + "tc")]
                                  for row in element.iter(A + "tr")]))
        else:
            body = element.find(P + "txBody")
            shapes.append((name, words(body) if body is not None else None))
    return shapes


def words(body):
    """The words of a text body's paragraphs (a line break parts words as a paragraph does)."""
    return re.findall(r"\w+", "\n".join("".join((t.text or "") if t.tag == A + "t" else "\n" for t in p.iter()
                                                 if t.tag in (A + "t", A + "br")) for p in body.iter(A + "p")))


def model_shapes(shapes, held):
    """The same of the shapes velmora reads, named where the package's `held` (package_shapes) are."""
    from velmora import dudeze
    read = []
    for shape, (named, _) in zip(shapes, held + [("", None)] * len(shapes)):
        if isinstance(shape, dudeze.GroupShape):
            read.append((shape.name if named else None, model_shapes(shape.shapes, held_children(held, len(read)))))
        elif isinstance(shape, dudeze.Table):
            cells = [[re.findall(r"\w+", row[c].text_frame.text) for c in range(len(shape.columns))]
                     for row in shape.rows]
            read.append((shape.name if named else None, cells))
        else:
            frame = getattr(shape, "text_frame", None)
            read.append((shape.name if named else None, re.findall(r"\w+", frame.text) if frame is not None else None))
    return read


def held_children(held, index):
    children = held[index][1] if index < len(held) else None
    return children if isinstance(children, list) else []


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeSweepResavedTest(office_support.ResavedDecksTestCase):
    PREFIX = "velmora-losweep-"

    @classmethod
    def decks(cls, folder):
        """The PPTX LibreOffice writes of each of DECKS (in one run) in `folder`, beside the files they name."""
        for name, data in FILES.items():
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)
        paths = fodp.sources_written(DECKS, folder, folder)
        return dict(zip(DECKS, office_support.convert(*paths, to="pptx", folder=folder)))

    def test_each_deck_has_its_documents_pages(self):
        self.assertEqual({name: len(pictures) for name, pictures in self.thumbnails.items()}, PAGES)

    def test_libreoffice_writes_what_each_deck_is_there_to_hold(self):
        for name, pairs in HELD.items():
            parts = resave_support.parts_of(self.packages[name][0])
            for part, markup in pairs:
                with self.subTest(name, part=part, markup=markup):
                    self.assertIn(markup, parts.get(part, b"").decode("utf-8"))

    def test_each_shape_reads_as_the_package_holds_it(self):
        for name, (data, _) in sorted(self.packages.items()):
            parts = resave_support.parts_of(data)
            deck = loaded(data)
            for n, slide in enumerate(deck.dudeze, 1):
                with self.subTest(name, slide=n):
                    tree = ET.fromstring(parts["ppt/slides/slide%d.xml" % n]).find("%scSld/%sspTree" % (P, P))
                    held = package_shapes(tree)
                    self.assertEqual(model_shapes(slide.shapes, held), held)
            del deck

    def test_a_resave_read_and_saved_again_is_the_same_bytes(self):
        for name, (_, once) in sorted(self.packages.items()):
            with self.subTest(name):
                self.assertEqual(saved(loaded(once)), once)


# Pages velmora draws apart from LibreOffice's picture of the original: (deck, page) -> why.
DRAWN_APART = {("lo-table-designs", 2): "LibreOffice 7.4 draws a turned table upright (it does not turn tables); "
                                        "velmora turns it as its frame says",
               ("lo-more-fills", 1): "LibreOffice writes a tile's offset (a:tile tx, ty) as a share of the picture's "
                                     "own size and reads it so, where the offset is a length: velmora draws it as "
                                     "the length it is"}
# Pages whose re-save LibreOffice draws apart from the original: (deck, page) -> why.
RESAVE_APART = {}
# Decks whose re-save loses what the original held: deck -> why.
KEPT_WHY = {}
office_support.add_resave_cases(LibreOfficeSweepResavedTest, PAGES, KEPT_WHY, RESAVE_APART, DRAWN_APART)


if __name__ == "__main__":
    unittest.main()
