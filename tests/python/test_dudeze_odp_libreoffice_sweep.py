"""LibreOffice's own decks as ODP: flat documents of what its users' decks
hold (3-D extrusions, table designs, growing, fitted and vertical text,
fields, several masters with footers, notes and handouts, custom shows and
presentation settings, media, layers and locked shapes, glue points of
their own, sheared and turned frames and tables, tiled bitmaps, and the
LibreOffice decks of the PPTX suite: effects, fills, lines, transitions and
animations) written as ODP by LibreOffice (one run for them all), loaded by
velmora and saved back as ODP and as PPTX. Each ODP re-save keeps every
element and attribute of the original's content, styles, meta, settings
and manifest, reads back and saves again alike; LibreOffice draws both
re-saves as the original (one more run), and velmora's picture of each
page is close to LibreOffice's picture of the original (of a page holding
what shows on screen only, velmora's PDF of it, as LibreOffice's picture
is its PDF)."""
import base64
import collections
import io
import os
import re
import shutil
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import image_support
import office_support
import test_dudeze_libreoffice_decks as lodecks
import velmora_support
from fodp_support import box, custom_shape, frame_text, glued, graphic_style, outline, page, page_style, title

CONFIG = "urn:oasis:names:tc:opendocument:xmlns:config:1.0"
CENTRED = lodecks.CENTRED
PARTS = ("content.xml", "styles.xml", "meta.xml", "settings.xml", "META-INF/manifest.xml")


def extruded_deck():
    """Custom shapes extruded in 3-D: a perspective block lit from two sides, a parallel metal disc, a star in
    its own extrusion colour."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" ' + CENTRED[0],
                      CENTRED[1])
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#ffbf00" draw:stroke="none" '
                        'draw:extrusion-color="#c9211e"'))

    def extruded(kind, at, style, scene, words=""):
        return custom_shape(kind, at, style, text=words).replace(
            "<draw:enhanced-geometry ", '<draw:enhanced-geometry draw:extrusion="true" %s ' % scene)
    first = (title("Extruded", at=(1.4, 0.3, 25.2, 1.8))
             + extruded("rectangle", (2, 4, 6, 4), "gr1",
                        'draw:extrusion-depth="1.5cm 0" draw:extrusion-rotation-angle="-20 30" '
                        'draw:extrusion-viewpoint="(3.472cm -3.472cm 25cm)" dr3d:projection="perspective" '
                        'draw:extrusion-first-light-direction="(5 0 1)" draw:extrusion-second-light-direction='
                        '"(-5 0 1)" draw:extrusion-first-light-level="67%" draw:extrusion-second-light-level="37%" '
                        'draw:extrusion-light-face="true"', "Block")
             + extruded("ellipse", (11, 4, 5, 5), "gr1",
                        'draw:extrusion-depth="1cm 0" draw:extrusion-rotation-angle="40 -10" dr3d:projection='
                        '"parallel" draw:extrusion-metal="true" draw:extrusion-specularity="80%" '
                        'draw:extrusion-diffusion="50%" dr3d:shade-mode="smooth"')
             + extruded("star5", (19, 4, 6, 6), "gr2",
                        'draw:extrusion-depth="0.8cm 0.5" draw:extrusion-rotation-angle="15 15" '
                        'draw:extrusion-color="true" dr3d:projection="perspective"'))
    return fodp.document([page(1, first)], automatic)


def table_design_deck():
    """A table in a design of LibreOffice's (a table template of header, banded and body cell styles), and a
    table turned on its page."""
    def cell_style(name, fill, text=""):
        return ('<style:style style:name="%s" style:family="table-cell"><style:graphic-properties draw:fill="solid" '
                'draw:fill-color="%s"/><style:paragraph-properties fo:border="0.03cm solid #ffffff"/>'
                '<style:text-properties %s/></style:style>' % (name, fill, text))
    common = (cell_style("blue1", "#2a6099", 'fo:color="#ffffff" fo:font-weight="bold"')
              + cell_style("blue2", "#b4c7dc") + cell_style("blue3", "#dee6ef")
              + cell_style("blue4", "#729fcf", 'fo:font-weight="bold"')
              + '<table:table-template table:name="blue"><table:first-row table:style-name="blue1"/>'
                '<table:last-row table:style-name="blue4"/><table:first-column table:style-name="blue4"/>'
                '<table:last-column table:style-name="blue4"/><table:body table:style-name="blue3"/>'
                '<table:odd-rows table:style-name="blue2"/><table:odd-columns table:style-name="blue2"/>'
                '<table:background table:style-name="blue3"/></table:table-template>')
    automatic = page_style(
        '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
        'style:column-width="4cm"/></style:style><style:style style:name="ro1" style:family="table-row">'
        '<style:table-row-properties style:row-height="1cm"/></style:style>'
        + graphic_style("gr1", 'draw:stroke="none" draw:fill="none"'))
    rows = [["Region", "Q1", "Q2", "Q3"], ["North", "120", "130", "128"], ["South", "95", "99", "104"],
            ["West", "60", "72", "81"], ["Total", "275", "301", "313"]]

    def table(attributes, place, data):
        body = "".join('<table:table-row table:style-name="ro1">%s</table:table-row>' % "".join(
            '<table:table-cell><text:p>%s</text:p></table:table-cell>' % text for text in row) for row in data)
        return ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><table:table table:template-name="blue" %s>'
                '<table:table-column table:style-name="co1" table:number-columns-repeated="%d"/>%s</table:table>'
                '</draw:frame>' % (place, attributes, len(data[0]), body))
    first = title("Design", at=(1.4, 0.3, 25.2, 1.8)) + table(
        'table:use-first-row-styles="true" table:use-last-row-styles="true" table:use-first-column-styles="true" '
        'table:use-banding-rows-styles="true"', box(3, 3, 16, 5), rows)
    second = title("Turned", at=(1.4, 0.3, 25.2, 1.8)) + table(
        'table:use-first-row-styles="true" table:use-banding-rows-styles="true"',
        'svg:width="12cm" svg:height="3cm" draw:transform="rotate (0.261799387799) translate (6cm 6cm)"',
        [row[:3] for row in rows[:3]])
    return fodp.document([page(1, first), page(2, second)], automatic, common=common)


def text_fit_deck():
    """Text boxes that grow in width and in height to their words, one whose words stretch to fit it, one whose
    words shrink to fit; vertical text in a box and in a shape."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="none" svg:stroke-color="#c9211e" draw:auto-grow-width="true" '
                      'draw:auto-grow-height="true" fo:min-width="1cm" fo:min-height="1cm" fo:wrap-option="no-wrap"')
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#2a6099" draw:auto-grow-height="true" '
                        'fo:min-height="1cm" fo:wrap-option="wrap"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#dee6ef" draw:stroke="none" '
                        'draw:auto-grow-height="false" draw:fit-to-size="true"')
        + graphic_style("gr4", 'draw:fill="solid" draw:fill-color="#ffffd7" draw:stroke="none" '
                        'draw:auto-grow-height="false" draw:fit-to-size="false" style:shrink-to-fit="true"',
                        text='fo:font-size="28pt"')
        + graphic_style("gr5", 'draw:fill="none" svg:stroke-color="#000000" draw:auto-grow-height="false" '
                        'draw:textarea-vertical-align="top"', 'style:writing-mode="tb-rl"')
        + graphic_style("gr6", 'draw:fill="solid" draw:fill-color="#77bc65" svg:stroke-color="#000000" '
                        + CENTRED[0], CENTRED[1] + ' style:writing-mode="tb-rl"'))
    first = (title("Growing and fitting", at=(1.4, 0.3, 25.2, 1.8))
             + frame_text("gr1", (1.5, 3, 4, 1), "<text:p>Grows to its words</text:p>")
             + frame_text("gr2", (1.5, 6, 8, 1), "<text:p>A box that grows down</text:p><text:p>to hold its lines"
                          "</text:p><text:p>all three</text:p>")
             + frame_text("gr3", (12, 3, 6, 3), "<text:p>Stretched</text:p>")
             + frame_text("gr4", (12, 8, 8, 3), "<text:p>These words are more than the box holds at their size, "
                          "so they shrink to fit</text:p>"))
    second = (title("Vertical", at=(1.4, 0.3, 25.2, 1.8))
              + frame_text("gr5", (3, 3, 3, 10), "<text:p>Written top to bottom</text:p>")
              + custom_shape("round-rectangle", (10, 3, 4, 10), "gr6", text="Down the shape"))
    return fodp.document([page(1, first), page(2, second)], automatic)


def fields_deck():
    """Fields in text: a fixed date and time, today's date, the page number and count, the file's name, the
    author."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="none" draw:stroke="none" draw:auto-grow-height="true"',
                      text='fo:font-size="20pt"')
        + '<number:date-style style:name="N1"><number:day number:style="long"/><number:text> </number:text>'
          '<number:month number:textual="true" number:style="long"/><number:text> </number:text>'
          '<number:year number:style="long"/></number:date-style>'
          '<number:time-style style:name="N2"><number:hours number:style="long"/><number:text>:</number:text>'
          '<number:minutes number:style="long"/></number:time-style>')
    lines = ('Fixed date: <text:date style:data-style-name="N1" text:fixed="true" '
             'text:date-value="2026-12-29">29 December 2026</text:date>',
             'Fixed time: <text:time style:data-style-name="N2" text:fixed="true" '
             'text:time-value="2026-12-29T09:30:00">09:30</text:time>',
             'Page <text:page-number>1</text:page-number> of <text:page-count>2</text:page-count>',
             'File: <text:file-name text:display="name-and-extension" text:fixed="true">review.odp</text:file-name>',
             'Author: <text:author-name text:fixed="true">Ada Lovelace</text:author-name>')
    first = title("Fields", at=(1.4, 0.3, 25.2, 1.8)) + frame_text(
        "gr1", (2, 3, 22, 9), "".join("<text:p>%s</text:p>" % line for line in lines))
    second = title("Second") + frame_text("gr1", (2, 4, 22, 2), "<text:p>Page <text:page-number>2</text:page-number>"
                                          " of <text:page-count>2</text:page-count></text:p>")
    document = fodp.document([page(1, first), page(2, second)], automatic)
    return document.replace("<office:document ", '<office:document xmlns:number="urn:oasis:names:tc:opendocument:'
                            'xmlns:datastyle:1.0" ', 1)


def masters_deck():
    """Two masters, each of its own background and footer, date and number placeholders; a handout master;
    pages of each with notes."""
    def footers(style_prefix):
        return "".join(
            '<draw:frame presentation:style-name="%s%d" draw:layer="backgroundobjects" %s presentation:class="%s">'
            '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (style_prefix, n + 1, box(*at), kind,
                                                                               inner)
            for n, (kind, at, inner) in enumerate((
                ('footer', (9.5, 14.3, 9, 1.1), '<presentation:footer/>'),
                ('date-time', (1.4, 14.3, 6.5, 1.1), '<presentation:date-time/>'),
                ('page-number', (20.1, 14.3, 6.5, 1.1), '<text:page-number>&lt;number&gt;</text:page-number>'))))
    first_master = fodp.MASTER.replace("<presentation:notes", footers("pr") + "<presentation:notes")
    second_master = (first_master.replace("<office:master-styles>", "").replace("</office:master-styles>", "")
                     .replace('style:name="Default"', 'style:name="Dark"').replace('"Mdp1"', '"Mdp2"')
                     .replace('"Default-', '"Dark-').replace('presentation:style-name="pr', 'presentation:style-name="qr'))
    handout = ('<style:handout-master style:page-layout-name="PM2">%s</style:handout-master>' % "".join(
        '<draw:page-thumbnail draw:layer="backgroundobjects" %s presentation:class="page"/>'
        % box(2 + 9 * (n % 2), 2 + 8 * (n // 2), 8, 4.5) for n in range(4)))
    masters = first_master.replace("<office:master-styles>", "<office:master-styles>" + handout).replace(
        "</office:master-styles>", second_master + "</office:master-styles>")
    master_styles = (fodp.MASTER_PAGE_STYLE + '<style:style style:name="Mdp2" style:family="drawing-page">'
                     '<style:drawing-page-properties draw:background-size="border" draw:fill="solid" '
                     'draw:fill-color="#1c1c1c"/></style:style>' + "".join(
                         '<style:style style:name="%s%d" style:family="presentation" style:parent-style-name='
                         '"%s-notes"><style:graphic-properties draw:textarea-vertical-align="middle"/>'
                         '<style:paragraph-properties fo:margin-left="0cm" fo:text-indent="0cm" fo:text-align="%s"/>'
                         '<style:text-properties fo:font-size="14pt" fo:color="%s"/></style:style>'
                         % (prefix, n + 1, parent, align, colour) for prefix, parent, colour in (
                             ("pr", "Default", "#808080"), ("qr", "Dark", "#ffff00"))
                         for n, align in enumerate(("center", "start", "end"))))
    # the second master's presentation styles: the first's, renamed, in white
    dark = re.sub(r'"Default-(\w+)"', r'"Dark-\1"', fodp.STYLES[fodp.STYLES.index('<style:style style:name="Default-'
                                                                                   'background"'):])
    dark = dark.replace('fo:color="#000000"', 'fo:color="#ffffff"')
    automatic = page_style(shown="footer page-number date-time")
    declarations = ('<presentation:footer-decl presentation:name="ftr1">Quarterly review</presentation:footer-decl>'
                    '<presentation:date-time-decl presentation:name="dtd1" presentation:source="fixed">'
                    '29 December 2026</presentation:date-time-decl>')

    def footed(number, content, master, notes):
        return page(number, content, notes=notes, master=master).replace(
            "<draw:page ", '<draw:page presentation:use-footer-name="ftr1" presentation:use-date-time-name="dtd1" ', 1)
    pages = [declarations + footed(1, title("On the light master") + outline([("Its footer below", None)]), "Default",
                                   "Notes of the first page."),
             footed(2, title("On the dark master", style="Dark-title")
                    + outline([("A footer in yellow", None)], style="Dark-outline1"), "Dark",
                    "Notes of the second page."),
             footed(3, title("Light again"), "Default", "The last notes.")]
    return fodp.document(pages, automatic, masters=(master_styles, masters), common=dark)


def shows_deck():
    """Custom slide shows, the one shown first named, and the presentation's settings: endless, paused between
    runs, its pointer hidden; view settings in the document's settings."""
    pages = [page(n, title("Slide %d" % n) + outline([("Point %d" % n, None)])) for n in range(1, 5)]
    settings = ('<presentation:settings presentation:show="Short" presentation:endless="true" presentation:pause='
                '"PT00H00M10S" presentation:mouse-visible="false" presentation:force-manual="true" '
                'presentation:start-with-navigator="false"><presentation:show presentation:name="Short" '
                'presentation:pages="page1,page3"/><presentation:show presentation:name="Ending" '
                'presentation:pages="page4,page2"/></presentation:settings>')
    document = fodp.document(pages, page_style()).replace("</office:presentation>",
                                                          settings + "</office:presentation>")
    office_settings = (
        '<office:settings><config:config-item-set config:name="ooo:view-settings"><config:config-item '
        'config:name="VisibleAreaTop" config:type="int">-500</config:config-item><config:config-item '
        'config:name="VisibleAreaLeft" config:type="int">-500</config:config-item></config:config-item-set>'
        '<config:config-item-set config:name="ooo:configuration-settings"><config:config-item '
        'config:name="IsPrintNotes" config:type="boolean">true</config:config-item><config:config-item '
        'config:name="IsPrintHandout" config:type="boolean">false</config:config-item><config:config-item '
        'config:name="PageNumberFormat" config:type="int">4</config:config-item><config:config-item '
        'config:name="DefaultTabStop" config:type="int">1270</config:config-item></config:config-item-set>'
        '</office:settings>')
    return document.replace("<office:font-face-decls>", office_settings + "<office:font-face-decls>", 1).replace(
        "<office:document ", '<office:document xmlns:config="%s" ' % CONFIG, 1)


def media_deck():
    """A linked video with its poster, and a linked sound."""
    automatic = page_style(graphic_style("gr1", 'draw:fill="none" draw:stroke="none"'))

    def plugin(at, href, kind, poster=True):
        return ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><draw:plugin xlink:href="%s" '
                'xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad" draw:mime-type="application/vnd.sun.'
                'star.media"><draw:param draw:name="Loop" draw:value="true"/><draw:param draw:name="Mute" '
                'draw:value="false"/><draw:param draw:name="VolumeDB" draw:value="0"/><draw:param draw:name='
                '"MediaMimeType" draw:value="%s"/></draw:plugin>%s</draw:frame>'
                % (box(*at), href, kind, '<draw:image><office:binary-data>%s</office:binary-data></draw:image>'
                   % base64.b64encode(lodecks.STRIPES).decode() if poster else ""))
    first = (title("Media", at=(1.4, 0.3, 25.2, 1.8)) + plugin((3, 3, 12, 6), "file:///media/clip.mp4", "video/mp4")
             + plugin((18, 4, 2, 2), "file:///media/clip.wav", "audio/wav", poster=False))
    return fodp.document([page(1, first)], automatic)


# Layers of the user's beside LibreOffice's own: one locked, one hidden, one not printed.
LAYERS = ('<draw:layer-set><draw:layer draw:name="layout"/><draw:layer draw:name="background"/>'
          '<draw:layer draw:name="backgroundobjects"/><draw:layer draw:name="controls"/>'
          '<draw:layer draw:name="measurelines"/><draw:layer draw:name="Locked" draw:protected="true"/>'
          '<draw:layer draw:name="Hidden" draw:display="none"/><draw:layer draw:name="Screen" '
          'draw:display="screen"><svg:title>Screen only</svg:title><svg:desc>Shown, not printed</svg:desc>'
          '</draw:layer></draw:layer-set>')
LAYERED_MASTERS = fodp.MASTER.replace("<office:master-styles>", "<office:master-styles>" + LAYERS)


def layers_deck():
    """Layers of the user's beside LibreOffice's own: one locked, one hidden, one not printed; shapes on each;
    a shape whose position and size are locked."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" ' + CENTRED[0],
                      CENTRED[1])
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#ffbf00" svg:stroke-color="#000000" '
                        'style:protect="position size" ' + CENTRED[0], CENTRED[1]))

    def on(layer, shape):
        return shape.replace('draw:layer="layout"', 'draw:layer="%s"' % layer, 1)
    first = (title("Layers", at=(1.4, 0.3, 25.2, 1.8))
             + on("Locked", custom_shape("rectangle", (2, 4, 6, 3), "gr1", text="Locked layer"))
             + on("Hidden", custom_shape("ellipse", (10, 4, 6, 3), "gr1", text="Hidden layer"))
             + on("Screen", custom_shape("hexagon", (18, 4, 6, 3), "gr1", text="Screen layer"))
             + custom_shape("round-rectangle", (6, 9, 8, 3), "gr2", text="Fixed in place")
             .replace("<draw:custom-shape ", '<draw:custom-shape draw:name="Fixed" ', 1))
    return fodp.document([page(1, first)], automatic, masters=(fodp.MASTER_PAGE_STYLE, LAYERED_MASTERS))


def geometry_deck():
    """Glue points of a shape's own with connectors to them; a frame sheared and turned; a custom shape turned
    and sheared; a bezier curve and a polygon turned."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" ' + CENTRED[0],
                      CENTRED[1])
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#000000" svg:stroke-width="0.05cm" '
                        'draw:marker-end="Arrow" draw:marker-end-width="0.3cm"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#ffd320" svg:stroke-color="#000000"')
        + graphic_style("gr4", 'draw:fill="none" svg:stroke-color="#c9211e" svg:stroke-width="0.08cm"'))
    points = ('<draw:glue-point draw:id="4" svg:x="-25%" svg:y="-50%" draw:escape-direction="up"/>'
              '<draw:glue-point draw:id="5" svg:x="50%" svg:y="25%" draw:escape-direction="right"/>')
    hub = glued(custom_shape("rectangle", (3, 4, 6, 4), "gr1", text="Hub"), "g1").replace(
        "<draw:enhanced-geometry", points + "<draw:enhanced-geometry")
    first = (title("Glue points", at=(1.4, 0.3, 25.2, 1.8)) + hub
             + glued(custom_shape("ellipse", (16, 2.5, 4, 3), "gr1", text="Top"), "g2")
             + glued(custom_shape("ellipse", (16, 10, 4, 3), "gr1", text="Side"), "g3")
             + fodp.connector("gr2", "standard", ("g1", 4), ("g2", 3), ((4.5, 4), (16, 4)))
             + fodp.connector("gr2", "line", ("g1", 5), ("g3", 3), ((9, 7), (16, 11.5))))
    sheared = ('<draw:frame draw:style-name="gr3" draw:layer="layout" svg:width="7cm" svg:height="3cm" '
               'draw:transform="skewX (-0.3) rotate (0.2) translate (3cm 4cm)"><draw:text-box><text:p>Sheared'
               '</text:p></draw:text-box></draw:frame>')
    second = (title("Sheared and turned", at=(1.4, 0.3, 25.2, 1.8)) + sheared
             + custom_shape("right-arrow", (0, 0, 6, 3), "gr1", text="Both",
                            transform="skewX (0.4) rotate (-0.5) translate (13cm 4cm)")
             + '<draw:path draw:style-name="gr4" draw:layer="layout" svg:width="6cm" svg:height="4cm" '
               'draw:transform="rotate (0.4) translate (19cm 9cm)" svg:viewBox="0 0 6000 4000" '
               'svg:d="M0 4000C1000 0 2500 0 3000 2000S5000 4000 6000 0"/>'
             + '<draw:polygon draw:style-name="gr3" draw:layer="layout" svg:width="5cm" svg:height="4cm" '
               'draw:transform="rotate (-0.3) translate (3cm 10cm)" svg:viewBox="0 0 5000 4000" '
               'draw:points="0,4000 2500,0 5000,4000 2500,2500"/>')
    return fodp.document([page(1, first), page(2, second)], automatic, common=lodecks.MARKERS)


def tiles_deck():
    """Bitmap fills tiled from a corner, offset by rows and by columns, placed by their reference point's share,
    and at their own size; a tiled page background."""
    fills = ['style:repeat="repeat" draw:fill-image-ref-point="top-left" draw:tile-repeat-offset="50% horizontal"',
             'style:repeat="repeat" draw:fill-image-ref-point="bottom-right" draw:tile-repeat-offset="30% vertical"',
             'style:repeat="repeat" draw:fill-image-ref-point-x="25%" draw:fill-image-ref-point-y="75%"',
             'style:repeat="no-repeat"']
    automatic = (page_style(properties='draw:background-size="border" draw:fill="bitmap" draw:fill-image-name='
                            '"Stripes" style:repeat="repeat" draw:fill-image-width="2cm" draw:fill-image-height="1cm"')
                 + "".join(graphic_style("gr%d" % (n + 1), 'draw:fill="bitmap" draw:fill-image-name="Quarters" '
                                         'draw:fill-image-width="1.5cm" '
                                         'draw:fill-image-height="1.5cm" svg:stroke-color="#000000" ' + fill)
                           for n, fill in enumerate(fills)))
    first = title("Tiles", at=(1.4, 0.3, 25.2, 1.8)) + "".join(
        custom_shape("rectangle", (1 + 6.6 * n, 4, 5.6, 6), "gr%d" % (n + 1)) for n in range(4))
    return fodp.document([page(1, first)], automatic, common=lodecks.FILLS)


# name -> the maker of its flat document's text
DECKS = {
    "odp-extruded": extruded_deck,
    "odp-table-design": table_design_deck,
    "odp-text-fit": text_fit_deck,
    "odp-fields": fields_deck,
    "odp-masters": masters_deck,
    "odp-shows": shows_deck,
    "odp-media": media_deck,
    "odp-layers": layers_deck,
    "odp-geometry": geometry_deck,
    "odp-tiles": tiles_deck,
}
DECKS.update({name: lodecks.DECKS[name] for name in ("lo-effects", "lo-fills", "lo-lines", "lo-motion",
                                                     "lo-footers", "lo-tables")})
SLIDES = {name: len(re.findall(r"<draw:page ", make())) for name, make in DECKS.items()}

# Attributes whose values name or point at something the writer names anew (styles, definitions, shapes):
# compared as present, whatever the value.
NAMING = {"name", "style-name", "parent-style-name", "text-style-name", "data-style-name", "page-layout-name",
          "list-style-name", "next-style-name", "master-page-name", "presentation-page-layout-name", "display-name",
          "id", "start-shape", "end-shape", "targetElement", "use-footer-name", "use-date-time-name",
          "use-header-name", "fill-image-name", "fill-gradient-name", "fill-hatch-name", "opacity-name",
          "stroke-dash", "marker-start", "marker-end", "href", "class-names"}
# Elements of the document and package a re-save keeps whole, with the notes pages' thumbnails (of content.xml)
# and the package's files and manifest.
PACKAGE_LEVEL = {"{%s}%s" % (fodp.NS[prefix], local) for prefix, local in (
    ("office", "scripts"), ("office", "font-face-decls"), ("style", "font-face"), ("draw", "layer-set"),
    ("draw", "layer"), ("svg", "title"), ("svg", "desc"), ("style", "handout-master"))}
THUMBNAIL = "{%s}page-thumbnail" % fodp.NS["draw"]
# What changes in a re-save whatever it holds: the producer, the save's time and count, the document's
# statistics.
META_CHANGING = {"generator", "date", "creation-date", "editing-cycles", "editing-duration", "document-statistic"}


# A length in ODF's units, compared in hundredths of a millimetre.
LENGTH = re.compile(r"(-?\d+(?:\.\d+)?|-?\.\d+)(cm|mm|in|pt|pc)")
PER_UNIT = {"cm": 1000, "mm": 100, "in": 2540, "pt": 2540 / 72, "pc": 2540 / 6}


def measured(value):
    """A value with its lengths in hundredths of a millimetre, whole (each as it is written in either unit)."""
    return LENGTH.sub(lambda m: "%d" % round(float(m.group(1)) * PER_UNIT[m.group(2)]), value)


def entries(part, data):
    """The multiset of a part's entries: an element by its name, each attribute under its element's with its
    value (a naming one's as present); of meta.xml what a save does not change; of settings.xml each item by
    its set's and its own name, and its value; of the manifest each file's path and type. Lengths compare
    in any unit."""
    counted = collections.Counter()
    root = ET.fromstring(data)
    if part == "settings.xml":
        def walk(element, path):
            name = element.get("{%s}name" % CONFIG)
            here = path + ("%s=%s" % (element.tag.split("}")[1], name),) if name else path
            if element.tag == "{%s}config-item" % CONFIG:
                counted[here + (element.text or "",)] += 1
            for child in element:
                walk(child, here)
        walk(root, ())
        return counted
    for element in root.iter():
        local = element.tag.split("}")[-1]
        if part == "meta.xml" and local in META_CHANGING:
            continue
        counted[(element.tag,)] += 1
        for key, value in element.attrib.items():
            counted[(element.tag, key, "" if key.split("}")[-1] in NAMING else measured(value))] += 1
        text = (element.text or "").strip()
        if text and part != "META-INF/manifest.xml":
            counted[(element.tag, "#text", text)] += 1
    return counted


def lost(original, resaved):
    """{part: the entries of the original's part the re-save lacks} of two ODP packages' bytes, a part the
    re-save lacks whole as its every entry."""
    with zipfile.ZipFile(io.BytesIO(original)) as a, zipfile.ZipFile(io.BytesIO(resaved)) as b:
        names = set(b.namelist())
        gone = {}
        for part in PARTS:
            if part not in a.namelist():
                continue
            missing = entries(part, a.read(part)) - (entries(part, b.read(part)) if part in names else
                                                     collections.Counter())
            if missing:
                gone[part] = missing
        files = {n for n in a.namelist() if not n.endswith("/")} - names
        if files:
            gone["files"] = collections.Counter((name,) for name in files)
        return gone


def report(gone, limit=25):
    """The first `limit` entries lost of each part, readable."""
    prefixes = {uri: prefix for prefix, uri in fodp.NS.items()}
    prefixes[CONFIG] = "config"

    def short(entry):
        return " ".join(re.sub(r"\{([^}]*)\}", lambda m: prefixes.get(m.group(1), m.group(1)) + ":", str(item))
                        for item in entry)
    return "\n".join("%s: %d lost\n%s" % (part, sum(missing.values()), "\n".join(
        "  %d x %s" % (count, short(entry)) for entry, count in sorted(missing.items(), key=str)[:limit]))
        for part, missing in gone.items())


def saved(deck, save_format):
    from velmora.dudeze import export
    out = io.BytesIO()
    deck.save(out, getattr(export.SaveFormat, save_format))
    return out.getvalue()


# Decks whose ODP re-save loses what the original held: deck -> why. The writer writes from the model, so
# what the model does not hold is gone from a re-save (each cause named apart).
KEPT_WHY = {}
# Decks whose ODP re-save, read back and saved again, is not written alike: deck -> why.
SAVED_AGAIN_WHY = {}
# What draws a page apart: (deck, page) -> why.
WHYS = {
    ("lo-fills", 1): "gradients of border and square and rectangular styles are written apart",
    ("lo-fills", 2): "a tiled bitmap and a hatch on no colour are written in PPTX as LibreOffice draws them apart",
    ("lo-fills", 3): "a page's stretched bitmap background and see-through gradients are drawn apart and written "
                     "apart in PPTX",
    ("lo-tables", 1): "cell borders and the text set in cells are written a little apart",
    ("lo-tables", 2): "merged cells' borders are written a little apart",
    ("lo-lines", 1): "arrowheads' widths as PPTX holds them are drawn a little apart",
    ("odp-extruded", 1): "an extrusion is kept for an ODP save and written in PPTX as a camera and a depth: velmora "
                         "draws it as PPTX's 3-D shapes, LibreOffice draws the PPTX save flat",
    ("odp-fields", 1): "date, time, file and author fields are written as their text, which PPTX draws a little "
                       "apart",
    ("odp-geometry", 1): "PPTX holds no glue points of a shape's own: they are written as sites the connectors are "
                         "routed anew between",
    ("odp-geometry", 2): "PPTX holds no shear: a sheared shape is written in PPTX unsheared",
    ("odp-layers", 1): "a layer shown on screen only, whose shape LibreOffice leaves out of its PDF: PPTX holds no "
                       "such layer, and the shape is written always shown",
    ("odp-masters", 2): "the dark master's footer styles are written as PPTX draws them a little apart",
    ("odp-media", 1): "a linked medium's poster is written in a frame LibreOffice draws a little apart",
    ("odp-table-design", 1): "in PPTX the table template's styles are written into the cells a little apart",
    ("odp-table-design", 2): "LibreOffice draws a turned table's cells unturned and only their borders turned, where "
                             "velmora and a PPTX save turn the whole table",
    ("odp-text-fit", 1): "in PPTX text that grows, stretches and shrinks to fit is written as it is laid out a "
                         "little apart",
    ("odp-text-fit", 2): "vertical text is written as PPTX holds it, laid out apart",
    ("odp-tiles", 1): "a small tile's pixels are drawn smoothed where LibreOffice's PDF shows them whole, and PPTX "
                      "holds no offset of tile rows or columns",
}
# Pages LibreOffice draws apart in a re-save: (deck, "odp" or "pptx", page) -> why.
RESAVE_APART = {(name, form, page): WHYS[name, page] for name, form, page in (
    ('lo-fills', 'pptx', 1),
    ('lo-fills', 'pptx', 2),
    ('lo-fills', 'pptx', 3),
    ('lo-lines', 'pptx', 1),
    ('lo-tables', 'pptx', 1),
    ('lo-tables', 'pptx', 2),
    ('odp-extruded', 'pptx', 1),
    ('odp-fields', 'pptx', 1),
    ('odp-geometry', 'pptx', 1),
    ('odp-geometry', 'pptx', 2),
    ('odp-layers', 'pptx', 1),
    ('odp-masters', 'pptx', 2),
    ('odp-media', 'odp', 1),
    ('odp-table-design', 'pptx', 1),
    ('odp-table-design', 'pptx', 2),
    ('odp-text-fit', 'pptx', 1),
    ('odp-text-fit', 'pptx', 2),
    ('odp-tiles', 'pptx', 1),
)}
# Pages velmora draws apart from LibreOffice's picture of the original: (deck, page) -> why.
DRAWN_APART = {key: WHYS[key] for key in (
    ('lo-fills', 3),
    ('odp-extruded', 1),
    ('odp-table-design', 2),
    ('odp-tiles', 1),
)}
# Decks whose pages hold what shows on screen only: velmora's picture of them is its PDF's, as LibreOffice's of
# the original is.
PRINTED = {"odp-layers"}
# Re-saves whose pages LibreOffice finds other words on: (deck, "odp" or "pptx") -> why.
WORDS_WHY = {
    ("odp-geometry", "pptx"): WHYS["odp-geometry", 2],
    ("odp-layers", "pptx"): WHYS["odp-layers", 1],
}


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeOdpResavedTest(office_support.ResaveChecks, velmora_support.LiveHandlesTestCase):
    """The decks as LibreOffice writes them as ODP, each re-saved by velmora as ODP (`name`-again.odp) and as
    PPTX (`name`-pptx.pptx), drawn by LibreOffice in one run while velmora draws the originals."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        import concurrent.futures
        from velmora import dudeze
        cls.folder = office_support.class_folder(cls, "velmora-odpsweep-")
        originals = office_support.convert(*fodp.sources_written(DECKS, cls.folder), to="odp", folder=cls.folder)
        cls.originals, cls.resaved, cls.twice, cls.thumbnails = {}, {}, {}, {}
        paths = []
        for name, path in zip(DECKS, originals):
            with open(path, "rb") as source:
                cls.originals[name] = source.read()
            deck = dudeze.Presentation(io.BytesIO(cls.originals[name]))
            cls.resaved[name] = saved(deck, "ODP")
            for suffix, data in (("-again.odp", cls.resaved[name]), ("-pptx.pptx", saved(deck, "PPTX"))):
                paths.append(os.path.join(cls.folder, name + suffix))
                with open(paths[-1], "wb") as out:
                    out.write(data)
            del deck
            again = dudeze.Presentation(io.BytesIO(cls.resaved[name]))
            cls.twice[name] = saved(again, "ODP")
            del again
        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            drawn = pool.submit(office_support.convert, *originals, *paths, folder=cls.folder)
            for name, data in cls.originals.items():
                deck = dudeze.Presentation(io.BytesIO(data))
                if name in PRINTED:
                    pdf = os.path.join(cls.folder, name + "-velmora.pdf")
                    with open(pdf, "wb") as out:
                        out.write(saved(deck, "PDF"))
                    cls.thumbnails[name] = office_support.pdf_pages(pdf, office_support.DPI)
                else:
                    cls.thumbnails[name] = [office_support.thumbnail_pixels(slide) for slide in deck.dudeze]
                del deck
            drawn.result()

    def test_each_deck_has_its_documents_pages(self):
        self.assertEqual({name: len(pictures) for name, pictures in self.thumbnails.items()}, SLIDES)

    def odp_kept_case(self, name):
        gone = lost(self.originals[name], self.resaved[name])
        self.assertFalse(gone, "\n" + report(gone))

    def package_case(self, name):
        gone = {}
        for part, missing in lost(self.originals[name], self.resaved[name]).items():
            whole = part in ("files", "META-INF/manifest.xml")
            kept = collections.Counter({entry: n for entry, n in missing.items() if whole or entry[0] in PACKAGE_LEVEL
                                        or (part, entry[0]) == ("content.xml", THUMBNAIL)})
            if kept:
                gone[part] = kept
        self.assertFalse(gone, "\n" + report(gone))

    def settings_case(self, name):
        gone = lost(self.originals[name], self.resaved[name])
        self.assertNotIn("settings.xml", gone, "\n" + report(gone))
        with zipfile.ZipFile(io.BytesIO(self.resaved[name])) as package:
            self.assertEqual(package.read("Thumbnails/thumbnail.png")[:8], b"\x89PNG\r\n\x1a\n")

    def layouts_case(self, name):
        from velmora import dudeze

        def layouts(data):
            deck = dudeze.Presentation(io.BytesIO(data))
            try:
                return [(slide.layout_slide.name, slide.layout_slide.layout_type) for slide in deck.dudeze]
            finally:
                del deck
        self.assertEqual(layouts(self.resaved[name]), layouts(self.originals[name]))

    def saved_again_case(self, name):
        fodp.assert_saved_again_alike(self, self.resaved[name], self.twice[name])


# Four coloured quarters of 48 pixels each, tiled smaller than they are: no pixel of them is magnified.
BIG_QUARTERS = image_support.png_bytes(96, 96, [[(200, 30, 30, 255) if x < 48 else (30, 60, 200, 255) for x in range(96)]
                                                if y < 48 else [(20, 150, 40, 255) if x < 48 else (250, 200, 0, 255)
                                                                for x in range(96)] for y in range(96)])


def tiled_document():
    """A page of tiled bitmap fills of their own size, placed from their reference points and offsets; a page
    whose background is a hatch on no colour of its own. Tiles and boxes fall on whole pixels at 36 dpi
    (1.27 cm: 18 pixels)."""
    fills = ['draw:fill-image-ref-point="top-left"', 'draw:fill-image-ref-point="bottom-right"',
             'draw:fill-image-ref-point="top-left" draw:fill-image-ref-point-x="50%" '
             'draw:fill-image-ref-point-y="50%"', 'draw:fill-image-ref-point="center"']
    automatic = (page_style()
                 + page_style(name="dp2", properties='draw:background-size="border" draw:fill="hatch" '
                              'draw:fill-hatch-name="Slant" draw:fill-color="#e8f2a1"')
                 + "".join(graphic_style("gr%d" % (n + 1), 'draw:fill="bitmap" draw:fill-image-name="Big" '
                                         'style:repeat="repeat" draw:fill-image-width="1.27cm" '
                                         'draw:fill-image-height="1.27cm" draw:stroke="none" ' + fill)
                           for n, fill in enumerate(fills)))
    first = "".join(custom_shape("rectangle", (1.27 + 6.35 * n, 5.08, 5.08, 5.08), "gr%d" % (n + 1))
                    for n in range(4))
    second = custom_shape("ellipse", (8, 4, 10, 6), "gr1")
    big = ('<draw:fill-image draw:name="Big"><office:binary-data>%s</office:binary-data></draw:fill-image>'
           % base64.b64encode(BIG_QUARTERS).decode())
    return fodp.document([page(1, first), page(2, second, style="dp2")], automatic, common=big)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class TiledFillsDrawnTest(office_support.DrawnFlatDocumentTestCase):
    """Tiled bitmaps of their own size and reference points, and a page's hatch on no colour, drawn as
    LibreOffice draws them, and an ODP save that LibreOffice draws alike."""
    PREFIX = "velmora-odp-tiles-"
    document = staticmethod(tiled_document)

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(["tiles", "hatched page"])

    def test_odp_save_drawn_alike(self):
        from velmora.dudeze import export
        self.assert_resave_drawn_alike(["tiles", "hatched page"], "tiles.odp", export.SaveFormat.ODP)


class HiddenLayerTest(velmora_support.LiveHandlesTestCase):
    """A shape on a layer LibreOffice does not display, or of its own draw:display "none" or "printer" (which
    LibreOffice neither shows nor puts in its PDF), is read hidden (not drawn) and written back so; one on a layer
    shown on screen stays shown, drawn in pictures of its page but left out of a PDF, as LibreOffice's PDF
    leaves it out. Each is written on its layer, with its own draw:display as read."""

    def written_layers(self, own_display):
        """The shapes' layers and draw:display of the layers deck, its fixed shape of `own_display`, as read
        (hidden or not) and as an ODP save writes them."""
        from velmora import dudeze
        document = layers_deck().replace('draw:name="Fixed" ', 'draw:name="Fixed" draw:display="%s" ' % own_display, 1)
        with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
            hidden = [s.hidden for s in list(deck.dudeze[0].shapes)[1:]]
            written = saved(deck, "ODP")
            del deck
        with zipfile.ZipFile(io.BytesIO(written)) as package:
            content = ET.fromstring(package.read("content.xml"))
        page = content.find(".//{%s}page" % fodp.NS["draw"])
        draw = "{%s}" % fodp.NS["draw"]
        return hidden, [(shape.get(draw + "layer"), shape.get(draw + "display")) for shape in list(page)[1:5]]

    def test_shapes_read_hidden_or_shown_and_written_on_their_layers(self):
        layers = ["Locked", "Hidden", "Screen", "layout"]
        for own, hidden, displays in (("none", True, [None, "none", None, "none"]),
                                      ("printer", True, [None, "none", None, "printer"]),
                                      ("screen", False, [None, "none", None, "screen"])):
            with self.subTest(own):
                self.assertEqual(self.written_layers(own), ([False, True, False, hidden], list(zip(layers, displays))))

    @unittest.skipUnless(shutil.which("pdftotext"), "poppler is not installed")
    def test_screen_layer_drawn_on_screen_and_left_out_of_a_pdf(self):
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(layers_deck().encode())) as deck:
            width, height, rgb = office_support.thumbnail_pixels(deck.dudeze[0])
            pdf = saved(deck, "PDF")
            del deck
        # the middle of the hexagon on the screen layer, at 18 + 3 cm across and 4 + 1 cm down
        x, y = round(21 / 2.54 * 36), round(4.6 / 2.54 * 36)
        self.assertEqual(tuple(rgb[(y * width + x) * 3:(y * width + x) * 3 + 3]), (0x72, 0x9f, 0xcf))
        import tempfile
        with tempfile.NamedTemporaryFile(suffix=".pdf") as out:
            out.write(pdf)
            out.flush()
            words = office_support.page_words(out.name)[0]
        self.assertIn("Locked", words)
        self.assertNotIn("Screen", words)


def drifting_deck():
    """What LibreOffice's templates hold that a save read back wrote otherwise: curves of frames whose size in
    hundredths of a point is not whole (their far points on the view box's sides), connectors glued to the
    sides of such shapes, a shape whose text does not wrap."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4"')
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#000000"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#ffd320" draw:stroke="none" '
                        'fo:wrap-option="no-wrap" draw:auto-grow-width="false" draw:auto-grow-height="false"'))
    curves = "".join(
        '<draw:path draw:style-name="gr1" draw:layer="layout" %s svg:viewBox="0 0 %d %d" svg:d="%s"/>'
        % (box(x, y, width, height), round(width * 1000) + 1, round(height * 1000) + 1, d)
        for x, y, width, height, d in (
            (1.3, 3.1, 2.286, 2.093, "M0 2094c2342 0 2287-2094 2287-2094"),
            (5.2, 3.3, 2.839, 0.905, "M0 101c1136-568 1022 1477 2840 568"),
            (9.1, 2.9, 1.716, 4.72, "M113 51c1796-359 1975 1257 1077 2155-898 899-1437 1797-1077 2515"),
            (12.4, 3.2, 8.048, 2.565, "M0 287c3220-1323 2897 4470 8049 1895"),
            (1.5, 8.5, 6.382, 6.382, "M6382 3190c0 1762-1429 3191-3191 3191S0 4952 0 3190 1429 0 3191 0s3191 1428 "
                                     "3191 3190z")))
    glued_shapes = (glued(custom_shape("rectangle", (1.5, 10.4, 6.362, 2.799), "gr1"), "g1")
                    + glued(custom_shape("ellipse", (10.407, 8.1, 3.713, 2.311), "gr1"), "g2")
                    + glued(custom_shape("ellipse", (10.407, 13.1, 3.713, 2.311), "gr1"), "g3")
                    + fodp.connector("gr2", "line", ("g1", 1), ("g2", 3))
                    + fodp.connector("gr2", "line", ("g1", 1), ("g3", 3)))
    unwrapped = (custom_shape("rectangle", (17, 9, 3, 2), "gr3", text="Words on one line past the box")
                 + frame_text("gr3", (17, 12, 3, 2), "<text:p>Words a text box wraps all the same</text:p>"))
    return fodp.document([page(1, title("Drifting", at=(1.4, 0.3, 25.2, 1.8)) + curves),
                          page(2, glued_shapes + unwrapped)], automatic)


class UnwrappedTextTest(velmora_support.LiveHandlesTestCase):
    """fo:wrap-option "no-wrap" read as LibreOffice draws it: a shape's text unwrapped, a text box's (which grows
    to its words only with draw:auto-grow-width) wrapped."""

    def test_read_unwrapped_in_a_shape_and_wrapped_in_a_text_box(self):
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(drifting_deck().encode())) as deck:
            shapes = list(deck.dudeze[1].shapes)[-2:]
            self.assertEqual([shape.text_frame.text_frame_format.wrap_text for shape in shapes],
                             [dudeze.NullableBool.FALSE, dudeze.NullableBool.NOT_DEFINED])


class GlowAndSoftEdgesTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice's glow (radius, colour, transparency) and soft edges read as the shapes' glow and soft edge
    effects, and written by an ODP save as LibreOffice reads them back."""
    # (style property, value as the deck gives it)
    WRITTEN = [("glow-radius", "0.4cm"), ("glow-color", "#ffff00"), ("glow-transparency", "30%"),
               ("softedge-radius", "0.5cm")]

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(lodecks.effects_deck().encode())) as deck:
            shapes = list(deck.dudeze[0].shapes)
            cls.glow, cls.soft = (shapes[3].effect_format.glow_effect, shapes[4].effect_format.soft_edge_effect)
            cls.glow = (cls.glow.radius, tuple(getattr(cls.glow.color.color, c) for c in "argb"))
            cls.soft = cls.soft.radius
            del shapes
            cls.written = saved(deck, "ODP")
            del deck

    @staticmethod
    def effects_written(package):
        """Each glow and soft edge property the automatic graphic styles of an ODP package's content give."""
        with zipfile.ZipFile(package) as opened:
            content = ET.fromstring(opened.read("content.xml"))
        loext = "{%s}" % fodp.NS["loext"]
        return sorted((key[len(loext):], measured(value))
                      for props in content.iter("{%s}graphic-properties" % fodp.NS["style"])
                      for key, value in props.attrib.items()
                      if key.startswith(loext) and key[len(loext):].startswith(("glow", "softedge")))

    def test_read_as_glow_and_soft_edge(self):
        self.assertAlmostEqual(self.glow[0], 0.4 * 72 / 2.54, places=3)
        self.assertEqual(self.glow[1], (179, 255, 255, 0))
        self.assertAlmostEqual(self.soft, 0.5 * 72 / 2.54, places=3)

    def test_odp_save_writes_them(self):
        self.assertEqual(self.effects_written(io.BytesIO(self.written)),
                         sorted((key, measured(value)) for key, value in self.WRITTEN))

    @unittest.skipUnless(office_support.OFFICE, office_support.WHY)
    def test_libreoffice_reads_them_back(self):
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "effects.odp")
            with open(source, "wb") as out:
                out.write(self.written)
            again, = office_support.convert(source, to="odp", folder=os.path.join(folder, "again"))
            self.assertEqual(self.effects_written(again), sorted((key, measured(value)) for key, value in self.WRITTEN))


def kept_forms_deck():
    """What LibreOffice writes beside a shape's own style: the paragraph style of a custom shape's and of a text
    box's words (draw:text-style-name: centred, 32 pt, bold, with the copy of the shape's fill LibreOffice writes
    in it), a picture's shadow, a linked video's media type, a
    measure on a layer of its own, a table's columns and rows sized by hand or to their contents."""
    words = ('<style:style style:name="P9" style:family="paragraph"><loext:graphic-properties draw:fill="none"/>'
             '<style:paragraph-properties fo:text-align="center"/>'
             '<style:text-properties fo:font-size="32pt" fo:font-weight="bold"/></style:style>')
    sizes = ('<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
             'style:column-width="4cm" style:use-optimal-column-width="false"/></style:style><style:style '
             'style:name="ro1" style:family="table-row"><style:table-row-properties style:row-height="1cm" '
             'style:use-optimal-row-height="true"/></style:style>')
    automatic = page_style(graphic_style("gr1", 'draw:fill="none" svg:stroke-color="#000000"')
                           + graphic_style("gr2", 'draw:stroke="none" draw:fill="none" draw:shadow="visible" '
                                           'draw:shadow-offset-x="0.3cm" draw:shadow-offset-y="0.2cm" '
                                           'draw:shadow-color="#2a6099" draw:shadow-opacity="60%"') + words + sizes)
    styled = ' draw:text-style-name="P9" '
    first = (custom_shape("rectangle", (2, 3, 10, 4), "gr1", text="Shape").replace(" draw:layer=", styled + "draw:layer=", 1)
             + frame_text("gr1", (14, 3, 10, 4), "<text:p>Frame</text:p>").replace(" draw:layer=", styled + "draw:layer=", 1)
             + fodp.picture("gr2", (2, 9, 6, 4))
             + '<draw:frame draw:style-name="gr1" draw:layer="layout" %s><draw:plugin xlink:href="file:///media/clip.mp4" '
               'xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad" draw:mime-type="video/mp4"/></draw:frame>'
             % box(10, 9, 6, 4)
             + '<draw:measure draw:style-name="gr1" draw:layer="Locked" svg:x1="2cm" svg:y1="15cm" svg:x2="12cm" '
               'svg:y2="15cm"><text:p/></draw:measure>'
             + '<draw:frame draw:style-name="gr1" draw:layer="layout" %s><table:table><table:table-column table:style-name='
               '"co1" table:number-columns-repeated="2"/>%s</table:table></draw:frame>'
             % (box(18, 9, 8, 2), '<table:table-row table:style-name="ro1"><table:table-cell><text:p>a</text:p>'
                                  '</table:table-cell><table:table-cell><text:p>b</text:p></table:table-cell>'
                                  '</table:table-row>' * 2))
    return fodp.document([page(1, first)], automatic, masters=(fodp.MASTER_PAGE_STYLE, LAYERED_MASTERS))


class KeptFormsTest(velmora_support.LiveHandlesTestCase):
    """The paragraph style LibreOffice names on a shape applied to a drawing shape's words, as LibreOffice
    applies it (not to a text box's), and named again by an ODP save; a picture's shadow read and written; media
    types, a measure's layer and the columns' and rows' optimal sizes written back as read; a new picture written
    with its media type."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(kept_forms_deck().encode())) as deck:
            shapes = list(deck.dudeze[0].shapes)
            cls.words = [(shape.text_frame.paragraphs[0].paragraph_format.get_effective().alignment,
                          shape.text_frame.paragraphs[0].portions[0].portion_format.get_effective().font_height,
                          shape.text_frame.paragraphs[0].portions[0].portion_format.get_effective().font_bold)
                         for shape in shapes[:2]]
            shadow = shapes[2].effect_format.outer_shadow_effect
            cls.shadow = shadow and (round(shadow.distance, 2), tuple(getattr(shadow.shadow_color.color, c) for c in "argb"))
            del shapes, shadow
            cls.written = saved(deck, "ODP")
            deck.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 600, 20, 40, 40,
                                                    deck.images.add_image(lodecks.STRIPES))
            cls.added = saved(deck, "ODP")
            del deck
        cls.content = ET.fromstring(zipfile.ZipFile(io.BytesIO(cls.written)).read("content.xml"))

    def attribute(self, element, name, root=None):
        return [e.get(fodp.q(name)) for e in (root or self.content).iter(fodp.q(element))]

    def test_text_style_applied_to_a_drawing_shape_not_a_text_box(self):
        from velmora import dudeze
        self.assertEqual(self.words, [(dudeze.TextAlignment.CENTER, 32, True), (dudeze.TextAlignment.LEFT, 18, False)])

    def test_odp_save_names_the_shapes_text_style(self):
        named = next(self.content.iter(fodp.q("draw:custom-shape"))).get(fodp.q("draw:text-style-name"))
        style, = [s for s in self.content.iter(fodp.q("style:style")) if s.get(fodp.q("style:name")) == named]
        self.assertEqual((style.get(fodp.q("style:family")),
                          style.find(fodp.q("style:paragraph-properties")).get(fodp.q("fo:text-align")),
                          style.find(fodp.q("style:text-properties")).get(fodp.q("fo:font-size")),
                          style.find(fodp.q("loext:graphic-properties")).get(fodp.q("draw:fill"))),
                         ("paragraph", "center", "32pt", "none"))

    def test_picture_shadow_read_and_written(self):
        self.assertEqual(self.shadow, (round(72 / 2.54 * (0.3 ** 2 + 0.2 ** 2) ** 0.5, 2), (153, 0x2a, 0x60, 0x99)))
        names = [e.get(fodp.q("draw:style-name")) for e in self.content.iter(fodp.q("draw:frame"))
                 if e.find(fodp.q("draw:image")) is not None and e.find(fodp.q("draw:plugin")) is None]
        props = [s.find(fodp.q("style:graphic-properties")) for s in self.content.iter(fodp.q("style:style"))
                 if s.get(fodp.q("style:name")) in names]
        self.assertEqual([(p.get(fodp.q("draw:shadow")), p.get(fodp.q("draw:shadow-color")),
                           p.get(fodp.q("draw:shadow-opacity"))) for p in props], [("visible", "#2a6099", "60%")])

    def test_media_types_layer_and_optimal_sizes_written_back(self):
        added = ET.fromstring(zipfile.ZipFile(io.BytesIO(self.added)).read("content.xml"))
        self.assertEqual((self.attribute("draw:plugin", "draw:mime-type"), self.attribute("draw:measure", "draw:layer"),
                          self.attribute("style:table-column-properties", "style:use-optimal-column-width"),
                          self.attribute("style:table-row-properties", "style:use-optimal-row-height"),
                          set(self.attribute("draw:image", "draw:mime-type", added))),
                         (["video/mp4"], ["Locked"], ["false"], ["true"], {"image/png"}))


def body_lost(document, resaved, elements, attributes=()):
    """What a flat document's body holds of `elements` (qualified names) and of the `attributes` ((element,
    attribute) qualified names) that the body of the ODP package `resaved` lacks, readable (empty: none)."""
    def body(data):
        return entries("content.xml", ET.tostring(ET.fromstring(data).find(fodp.q("office:body"))))
    tags = {fodp.q(name) for name in elements}
    wanted = {(fodp.q(element), fodp.q(attribute)) for element, attribute in attributes}
    lost = collections.Counter({e: n for e, n in body(document).items() if e[0] in tags or e[:2] in wanted}) - body(
        zipfile.ZipFile(io.BytesIO(resaved)).read("content.xml"))
    return report({"content.xml": lost}) if lost else ""


def kinds_deck():
    """Drawing shapes of each element kind LibreOffice writes besides custom shapes, one of each a page: a line
    running up with words, a polyline, a polygon turned, a path, a rectangle of round corners, an ellipse's arc and a
    circle's section, a text box of a fixed least height and one growing to its words' width."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4"')
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#c9211e" svg:stroke-width="0.08cm"')
        + graphic_style("gr3", 'draw:fill="none" draw:stroke="none"')
        + graphic_style("gr4", 'draw:fill="none" draw:stroke="none" draw:auto-grow-width="true" fo:wrap-option="no-wrap"'))
    shapes = [
        '<draw:line draw:style-name="gr2" draw:layer="layout" svg:x1="2cm" svg:y1="12cm" svg:x2="10cm" svg:y2="4cm">'
        '<text:p>Rising</text:p></draw:line>',
        '<draw:polyline draw:style-name="gr2" draw:layer="layout" %s svg:viewBox="0 0 6000 4000" '
        'draw:points="0,4000 2000,0 4000,3000 6000,1000"/>' % box(12, 4, 6, 4),
        '<draw:polygon draw:style-name="gr1" draw:layer="layout" svg:width="5cm" svg:height="4cm" '
        'draw:transform="rotate (-0.3) translate (3cm 6cm)" svg:viewBox="0 0 5000 4000" '
        'draw:points="0,4000 2500,0 5000,4000 2500,2500"/>',
        '<draw:path draw:style-name="gr1" draw:layer="layout" %s svg:viewBox="0 0 6000 4000" '
        'svg:d="M0 4000C1000 0 2500 0 3000 2000S5000 4000 6000 0Z"/>' % box(14, 6, 6, 4),
        '<draw:rect draw:style-name="gr1" draw:layer="layout" %s draw:corner-radius="1cm"><text:p>Rounded'
        '</text:p></draw:rect>' % box(3, 5, 8, 5),
        '<draw:ellipse draw:style-name="gr2" draw:layer="layout" %s draw:kind="arc" draw:start-angle="30" '
        'draw:end-angle="240"/>' % box(3, 5, 8, 6)
        + '<draw:circle draw:style-name="gr1" draw:layer="layout" %s draw:kind="section" draw:start-angle="90" '
          'draw:end-angle="0"><text:p>Section</text:p></draw:circle>' % box(14, 5, 6, 6),
        '<draw:frame draw:style-name="gr3" draw:layer="layout" %s><draw:text-box fo:min-height="3cm"><text:p>A text '
        'box of words</text:p></draw:text-box></draw:frame>' % box(4, 5, 12, 3)
        + '<draw:frame draw:style-name="gr4" draw:layer="layout" %s><draw:text-box><text:p>Grows to its words'
          '</text:p></draw:text-box></draw:frame>' % box(4, 10, 6, 1),
    ]
    return fodp.document([page(n, shape) for n, shape in enumerate(shapes, 1)], automatic)


# Each page of the kinds deck: the elements it holds. The first shape of each is moved and resized (a corner
# radius is written anew, an ellipse's arc keeps its angles).
KINDS = ("line", "polyline", "polygon", "path", "rect", "ellipse circle", "frame text-box")


class ElementKindsTest(velmora_support.LiveHandlesTestCase):
    """Drawing shapes read of lines, polylines, polygons, paths, rectangles, ellipses, circles and text boxes,
    written by an ODP save as the element they were read of with its every attribute (the line's ends, the
    points, the path, the corner radius, the kind of ellipse, the text box's least height; one growing to its
    words' width stays a text box) while their geometry
    is as read, moved or resized; one given another shape type written as a custom shape."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from velmora import dudeze
        cls.document = kinds_deck().encode()
        with dudeze.Presentation(io.BytesIO(cls.document)) as deck:
            cls.written = saved(deck, "ODP")
            for slide, kinds in zip(deck.dudeze, KINDS):
                shape = list(slide.shapes)[0]
                shape.x += 20
                shape.width += 30
                del shape
            cls.moved = saved(deck, "ODP")
            for slide in deck.dudeze:
                list(slide.shapes)[0].shape_type = dudeze.ShapeType.HEXAGON
            cls.changed = saved(deck, "ODP")
            del deck

    @staticmethod
    def pages(data):
        """Each page's drawing shapes, by their elements' local names."""
        if not data.lstrip().startswith(b"<"):
            data = zipfile.ZipFile(io.BytesIO(data)).read("content.xml")
        draw = "{%s}" % fodp.NS["draw"]
        return [[e.tag[len(draw):] for e in page if e.tag.startswith(draw) and e.get(fodp.q("presentation:class")) is None]
                for page in ET.fromstring(data).iter(fodp.q("draw:page"))]

    def test_written_as_the_element_read_with_its_attributes(self):
        for kinds in KINDS:
            with self.subTest(kinds):
                self.assertEqual(body_lost(self.document, self.written, ["draw:" + kind for kind in kinds.split()]), "")

    def test_a_lines_words_read_and_written(self):
        from velmora import dudeze
        for data in (self.document, self.written):
            with self.subTest(resaved=data is self.written), dudeze.Presentation(io.BytesIO(data)) as deck:
                self.assertEqual(list(deck.dudeze[0].shapes)[0].text_frame.text, "Rising")
                del deck

    def test_moved_and_resized_kept_another_type_a_custom_shape(self):
        read = self.pages(self.document)
        self.assertEqual(self.pages(self.moved), read)
        self.assertEqual(self.pages(self.changed), [["custom-shape"] + shapes[1:] for shapes in read])


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class ElementKindsDrawnTest(office_support.DrawnFlatDocumentTestCase):
    """The ODP save of the kinds deck drawn by LibreOffice as it draws the original."""
    PREFIX = "velmora-odp-kinds-"
    document = staticmethod(kinds_deck)

    def test_odp_save_drawn_alike(self):
        from velmora.dudeze import export
        self.assert_resave_drawn_alike(list(KINDS), "kinds.odp", export.SaveFormat.ODP)


# LibreOffice's round rectangle as it writes one: its equations and handle, its stretch points and text areas.
ROUND_RECTANGLE = (
    '<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:path-stretchpoint-x="10800" '
    'draw:path-stretchpoint-y="10800" draw:text-areas="?f3 ?f4 ?f5 ?f6" draw:type="round-rectangle" '
    'draw:modifiers="3600" draw:enhanced-path="M ?f7 0 X 0 ?f8 L 0 ?f9 Y ?f7 21600 L ?f10 21600 X 21600 ?f9 L 21600 '
    '?f8 Y ?f10 0 Z N">' + "".join('<draw:equation draw:name="f%d" draw:formula="%s"/>' % (n, formula) for n, formula in
                                   enumerate(("45", "$0 *sin(?f0 *(pi/180))", "?f1 *3163/7636", "left+?f2 ", "top+?f2 ",
                                              "right-?f2 ", "bottom-?f2 ", "left+$0 ", "top+$0 ", "bottom-$0 ",
                                              "right-$0 ")))
    + '<draw:handle draw:handle-position="$0 top" draw:handle-switched="true" draw:handle-range-x-minimum="0" '
      'draw:handle-range-x-maximum="10800"/></draw:enhanced-geometry>')
ELLIPSE = ('<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:glue-points="10800 0 3163 3163 0 10800 3163 '
           '18437 10800 21600 18437 18437 21600 10800 18437 3163" draw:text-areas="3163 3163 18437 18437" '
           'draw:type="ellipse" draw:enhanced-path="U 10800 10800 10800 10800 0 360 Z N"/>')


def kept_geometry_deck():
    """Custom shapes as LibreOffice writes them: a round rectangle's equations and handle; an ellipse's glue
    points, with glue points of its own a connector is glued to along its route; a star sheared and turned by
    angles of 15 digits."""
    automatic = page_style(graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4"')
                           + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#000000"'))
    shape = ('<draw:custom-shape draw:style-name="gr1" draw:layer="layout" %s>%s<text:p>%s</text:p>%s'
             '</draw:custom-shape>')
    own = ('<draw:glue-point draw:id="4" svg:x="-25%" svg:y="-50%" draw:escape-direction="up"/>'
           '<draw:glue-point draw:id="5" svg:x="50%" svg:y="25%" draw:escape-direction="right"/>')
    star = custom_shape("star5", (0, 0, 5, 5), "gr1", transform="skewX (0.399854931631901) rotate (-0.500036830696375) "
                        "translate (19cm 6cm)").replace("/></draw:custom-shape>", ' draw:enhanced-path="M 10797 0 L '
                                                        '8278 8256 0 8256 6722 13405 4198 21600 10797 16580 17401 21600 '
                                                        '14878 13405 21600 8256 13321 8256 10797 0 Z N"/></draw:custom-shape>')
    shapes = (shape % (box(2, 3, 8, 5), "", "Rounded", ROUND_RECTANGLE)
              + glued(shape % (box(11, 4, 6, 4), own, "Round", ELLIPSE), "g1")
              + fodp.connector("gr2", "line", ("g1", 4), ("g1", 5), ((12, 4), (16, 7)), "M12000 4000l4000 3000")
              .replace(' svg:d=', ' svg:viewBox="0 0 4001 3001" svg:d=') + star)
    return fodp.document([page(1, shapes)], automatic)


ROUTE = ("svg:x1", "svg:y1", "svg:x2", "svg:y2", "svg:viewBox", "svg:d")


class KeptGeometryTest(velmora_support.LiveHandlesTestCase):
    """Custom shapes' enhanced geometry (equations, handles, path, view box, text areas, glue points, stretch
    points, type and modifiers), their own glue points and connectors glued to them, and their turns' and shears'
    angles written by an ODP save as LibreOffice wrote them while the shapes draw what they drew, moved or
    resized; written anew once a shape is of another type or turned otherwise."""
    KEPT = ("draw:enhanced-geometry", "draw:equation", "draw:handle", "draw:glue-point")

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from velmora import dudeze
        cls.document = kept_geometry_deck().encode()
        with dudeze.Presentation(io.BytesIO(cls.document)) as deck:
            cls.written = saved(deck, "ODP")
            shapes = list(deck.dudeze[0].shapes)
            shapes[0].x += 20
            shapes[0].width += 30
            shapes[1].height += 10
            cls.moved = saved(deck, "ODP")
            shapes[0].shape_type = dudeze.ShapeType.HEXAGON
            shapes[3].rotation += 10
            del shapes
            cls.changed = saved(deck, "ODP")
            del deck

    def content(self, data):
        return ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("content.xml"))

    def test_written_as_read(self):
        self.assertEqual(body_lost(self.document, self.written, self.KEPT, [("draw:custom-shape", "draw:transform")]
                                   + [("draw:connector", "draw:%s-glue-point" % end) for end in ("start", "end")]), "")

    def test_moved_and_resized_kept(self):
        self.assertEqual(body_lost(self.document, self.moved, self.KEPT), "")

    def test_connectors_route_written_as_read_while_its_shape_stands(self):
        def routes(root):
            return [[connector.get(fodp.q(name)) for name in ROUTE] for connector in root.iter(fodp.q("draw:connector"))]
        as_read = routes(ET.fromstring(self.document))
        self.assertEqual(routes(self.content(self.written)), as_read)
        # saved again alike
        self.assertEqual(routes(self.content(fodp.saved_as_odp(self.written))), as_read)
        # laid anew between its shape's glue points once the shape is resized
        moved = routes(self.content(self.moved))
        self.assertEqual([(value is None) for value in moved[0][4:]], [True, True])
        self.assertNotEqual(moved[0][:4], as_read[0][:4])

    def test_another_type_or_turn_written_anew(self):
        content = self.content(self.changed)
        first, _, star = list(content.iter(fodp.q("draw:custom-shape")))
        geometry = first.find(fodp.q("draw:enhanced-geometry"))
        self.assertNotEqual(geometry.get(fodp.q("draw:type")), "round-rectangle")
        self.assertIsNone(geometry.find(fodp.q("draw:equation")))
        self.assertRegex(star.get(fodp.q("draw:transform")), r"^skewX \(0\.399854931631901\) rotate \(-0\.6746\) ")
        self.assertEqual(body_lost(self.document, self.changed, ["draw:glue-point"]), "")


# The graphic properties of each shape of the styled deck's page a re-save writes as read, in LibreOffice's form.
STYLED = (
    ('draw:fill="none" draw:stroke="none" draw:auto-grow-height="true" draw:auto-grow-width="true" fo:min-height="1cm" '
     'fo:min-width="4cm" fo:wrap-option="no-wrap" draw:textarea-horizontal-align="right"'),
    ('svg:stroke-color="#000000" draw:marker-start="Arrow" draw:marker-start-width="0.35cm" '
     'draw:marker-start-center="true" draw:marker-end="Circle" draw:marker-end-width="0.25cm"'),
    'draw:fill="solid" draw:fill-color="#729fcf" draw:opacity="50%" draw:fit-to-size="true" style:shrink-to-fit="false"',
    ('draw:fill="bitmap" draw:fill-image-name="Big" style:repeat="repeat" draw:fill-image-width="1.27cm" '
     'draw:fill-image-height="1.27cm" draw:fill-image-ref-point="top-left" draw:fill-image-ref-point-x="25%" '
     'draw:fill-image-ref-point-y="75%" draw:tile-repeat-offset="30% vertical"'),
    'draw:fill="none" draw:stroke="none" style:mirror="horizontal"',
)


def styled_deck():
    """Shapes whose automatic styles give what LibreOffice writes in its own form: a text box growing to its words
    from a least size, aligned right; a line's arrowheads' widths, one centred; a see-through fill and text
    fitted to the shape; a tile placed from its reference point with every other column moved down; a picture
    mirrored."""
    automatic = page_style("".join(graphic_style("gr%d" % n, props) for n, props in enumerate(STYLED, 1)))
    shapes = (frame_text("gr1", (2, 2, 4, 1), "<text:p>Grows</text:p>")
              + '<draw:line draw:style-name="gr2" draw:layer="layout" svg:x1="2cm" svg:y1="5cm" svg:x2="10cm" '
                'svg:y2="5cm"><text:p/></draw:line>'
              + custom_shape("rectangle", (12, 2, 5, 3), "gr3", text="Fitted")
              + custom_shape("rectangle", (2, 7, 6, 5), "gr4")
              + fodp.picture("gr5", (12, 7, 4, 4)))
    big = ('<draw:fill-image draw:name="Big"><office:binary-data>%s</office:binary-data></draw:fill-image>'
           % base64.b64encode(BIG_QUARTERS).decode())
    return fodp.document([page(1, shapes)], automatic, common=big)


class KeptGraphicPropertiesTest(velmora_support.LiveHandlesTestCase):
    """Graphic properties velmora writes otherwise or not at all (least and most sizes, growing, fitting and
    horizontal alignment of text, arrowheads' widths and centring, a fill's opacity, tiles' reference points and
    offsets, a picture's mirroring) written by an ODP save as read while the shape holds what it held, and anew
    once what they belong to changes."""
    KEPT = ("fo:min-height", "fo:min-width", "draw:auto-grow-height", "draw:auto-grow-width",
            "draw:textarea-horizontal-align", "draw:marker-start-width", "draw:marker-start-center",
            "draw:marker-end-width", "draw:opacity", "draw:fit-to-size", "style:shrink-to-fit",
            "draw:fill-image-ref-point", "draw:fill-image-ref-point-x", "draw:fill-image-ref-point-y",
            "draw:tile-repeat-offset", "style:mirror")

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from velmora import dudeze, mirotal
        with dudeze.Presentation(io.BytesIO(styled_deck().encode())) as deck:
            cls.written = saved(deck, "ODP")
            shapes = list(deck.dudeze[0].shapes)
            shapes[0].height += 20
            shapes[1].line_format.width = 6
            shapes[2].fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 200, 30, 30)
            shapes[4].frame = dudeze.ShapeFrame(shapes[4].x, shapes[4].y, shapes[4].width, shapes[4].height,
                                                dudeze.NullableBool.FALSE, dudeze.NullableBool.FALSE, 0)
            del shapes
            cls.changed = saved(deck, "ODP")
            del deck

    @classmethod
    def properties(cls, data):
        """Each shape's kept graphic properties (measured) as the page's shapes name their styles."""
        content = ET.fromstring(data if data.lstrip().startswith(b"<") else
                                zipfile.ZipFile(io.BytesIO(data)).read("content.xml"))
        styles = {s.get(fodp.q("style:name")): s.find(fodp.q("style:graphic-properties"))
                  for s in content.iter(fodp.q("style:style"))}
        page = content.find(".//" + fodp.q("draw:page"))
        return [{name: measured(styles[shape.get(fodp.q("draw:style-name"))].get(fodp.q(name)) or "") for name in cls.KEPT
                 if styles[shape.get(fodp.q("draw:style-name"))].get(fodp.q(name)) is not None} for shape in page
                if shape.get(fodp.q("draw:style-name"))]

    def kept(self, data):
        """Of each shape's properties as read, those written alike."""
        return [{name: value for name, value in before.items() if after.get(name) == value}
                for before, after in zip(self.properties(styled_deck().encode()), self.properties(data))]

    def test_written_as_read(self):
        self.assertEqual(self.kept(self.written), self.properties(styled_deck().encode()))

    def test_written_anew_once_changed(self):
        # the box resized (its words unwrapped still: it grows to their width), the line widened, the fill
        # recoloured (its text's fitting kept), the flips undone
        self.assertEqual(self.kept(self.changed),
                         [{"draw:auto-grow-width": "true"}, {}, {"draw:fit-to-size": "true", "style:shrink-to-fit": "false"},
                          self.properties(styled_deck().encode())[3], {}])


class SavedAgainTest(velmora_support.LiveHandlesTestCase):
    """The flat documents, read by velmora, saved as ODP, read back and saved again: written alike (lengths
    derived from others, as list indents, arrowhead widths and outlines, curves' points and connectors' ends,
    are computed from what reads back)."""

    def test_odp_save_read_back_saves_again_alike(self):
        for name, make in dict(DECKS, drifting=drifting_deck, kinds=kinds_deck, geometry=kept_geometry_deck,
                                       styled=styled_deck).items():
            if name in SAVED_AGAIN_WHY:
                continue
            with self.subTest(name):
                once = fodp.saved_as_odp(make().encode())
                fodp.assert_saved_again_alike(self, once, fodp.saved_as_odp(once))


def _add_cases():
    def case(name, check, why, *args, title):
        def test(self):
            getattr(self, check + "_case")(name, *args)
        test.__name__ = "test_%s_%s" % (re.sub(r"\W", "_", name), title)
        return unittest.expectedFailure(test) if why else test

    for name, count in SLIDES.items():
        tests = [case(name, "odp_kept", KEPT_WHY.get(name), title="odp_resave_keeps_every_element_and_attribute"),
                 case(name, "package", None, title="odp_resave_keeps_the_package_and_document_markup"),
                 case(name, "layouts", None, title="odp_resave_keeps_each_pages_layout"),
                 case(name, "settings", None, title="odp_resave_keeps_its_settings_and_a_thumbnail"),
                 case(name, "saved_again", SAVED_AGAIN_WHY.get(name), title="odp_resave_read_back_saves_again_alike")]
        for suffix in ("-again", "-pptx"):
            form = suffix[1:].replace("again", "odp")
            tests.append(case(name, "words", WORDS_WHY.get((name, form)), suffix, title="the_same_words_on_every_page_of_the_%s_resave" % form))
            tests += [case(name, "resave_page", RESAVE_APART.get((name, form, page)), page, suffix,
                           title="page_%d_libreoffice_draws_the_%s_resave_alike" % (page, form))
                      for page in range(1, count + 1)]
        tests += [case(name, "thumbnail_page", DRAWN_APART.get((name, page)), page,
                       title="page_%d_velmora_draws_the_original_as_libreoffice" % page)
                  for page in range(1, count + 1)]
        for test in tests:
            setattr(LibreOfficeOdpResavedTest, test.__name__, test)


_add_cases()


if __name__ == "__main__":
    unittest.main()
