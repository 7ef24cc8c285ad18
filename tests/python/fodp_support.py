"""Small flat ODP documents (one XML file each) holding what presentations
commonly hold, for LibreOffice to write as PPTX: decks whose every byte a
real producer wrote. `written()` converts them all, with a deck velmora
made of charts, in one LibreOffice run and keeps the results for the
process."""
import base64
import io
import math
import os
import re
import shutil
import tempfile
import zipfile

import image_support
import office_support

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "xlink": "http://www.w3.org/1999/xlink",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
    "presentation": "urn:oasis:names:tc:opendocument:xmlns:presentation:1.0",
    "smil": "urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0",
    "anim": "urn:oasis:names:tc:opendocument:xmlns:animation:1.0",
    "script": "urn:oasis:names:tc:opendocument:xmlns:script:1.0",
    "dom": "http://www.w3.org/2001/xml-events",
    "loext": "urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0",
    "chart": "urn:oasis:names:tc:opendocument:xmlns:chart:1.0",
    "dr3d": "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0",
}

MANIFEST = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"


def q(name, ns=NS):
    """The ElementTree name of a qualified name ("draw:frame") of the namespaces `ns`."""
    prefix, local = name.split(":")
    return "{%s}%s" % (ns[prefix], local)

# Fill, line and marker definitions the decks' styles name.
DEFINITIONS = (
    '<draw:gradient draw:name="Sky" draw:style="linear" draw:start-color="#729fcf" draw:end-color="#ffffff" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="0" draw:border="0%"/>'
    '<draw:gradient draw:name="Dusk" draw:style="linear" draw:start-color="#ffd320" draw:end-color="#c9211e" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="900" draw:border="0%"/>'
    '<draw:gradient draw:name="Glow" draw:style="radial" draw:cx="50%" draw:cy="50%" draw:start-color="#ffffff" '
    'draw:end-color="#2a6099" draw:start-intensity="100%" draw:end-intensity="100%" draw:border="0%"/>'
    '<draw:hatch draw:name="Slant" draw:style="single" draw:color="#000000" draw:distance="0.15cm" '
    'draw:rotation="450"/>'
    '<draw:hatch draw:name="Grid" draw:style="double" draw:color="#2a6099" draw:distance="0.2cm" draw:rotation="0"/>'
    '<draw:stroke-dash draw:name="Dash" draw:style="rect" draw:dots1="1" draw:dots1-length="0.4cm" '
    'draw:distance="0.2cm"/>'
    '<draw:stroke-dash draw:name="Dots" draw:style="round" draw:dots1="1" draw:distance="0.1cm"/>'
    '<draw:marker draw:name="Arrow" svg:viewBox="0 0 20 30" svg:d="M10 0l-10 30h20z"/>'
    '<draw:marker draw:name="Circle" svg:viewBox="0 0 1131 1131" svg:d="M462 1118l-102-29-102-51-93-72-72-93-51-102'
    '-29-102-13-105 13-102 29-106 51-102 72-89 93-72 102-50 102-34 106-9 101 9 106 34 98 50 93 72 72 89 51 102 29 106 '
    '13 102-13 105-29 102-51 102-72 93-93 72-98 51-106 29-101 13z"/>')

FONTS = ('<office:font-face-decls>'
         '<style:font-face style:name="DejaVu Sans" svg:font-family="&apos;DejaVu Sans&apos;" '
         'style:font-family-generic="swiss" style:font-pitch="variable"/>'
         '<style:font-face style:name="DejaVu Serif" svg:font-family="&apos;DejaVu Serif&apos;" '
         'style:font-family-generic="roman" style:font-pitch="variable"/>'
         '<style:font-face style:name="DejaVu Sans Mono" svg:font-family="&apos;DejaVu Sans Mono&apos;" '
         'style:font-family-generic="modern" style:font-pitch="fixed"/>'
         '<style:font-face style:name="OpenSymbol" svg:font-family="OpenSymbol" style:font-charset="x-symbol"/>'
         '</office:font-face-decls>')

# Common styles: the default graphic style and the master's presentation styles.
STYLES = (
    '<style:default-style style:family="graphic"><style:graphic-properties svg:stroke-color="#3465a4" '
    'draw:fill-color="#729fcf" fo:wrap-option="no-wrap"/><style:paragraph-properties '
    'style:text-autospace="ideograph-alpha" style:writing-mode="lr-tb"/><style:text-properties '
    'style:font-name="DejaVu Sans" fo:font-size="18pt" fo:language="en" fo:country="US"/></style:default-style>'
    '<style:style style:name="standard" style:family="graphic"><style:graphic-properties draw:stroke="solid" '
    'svg:stroke-width="0cm" svg:stroke-color="#3465a4" draw:fill="solid" draw:fill-color="#729fcf" '
    'draw:shadow="hidden" draw:auto-grow-height="false" draw:auto-grow-width="false" fo:min-height="0cm" '
    'fo:wrap-option="wrap"/><style:paragraph-properties fo:margin-left="0cm" '
    'fo:margin-right="0cm" fo:margin-top="0cm" fo:margin-bottom="0cm" fo:text-indent="0cm"/>'
    '<style:text-properties style:font-name="DejaVu Sans" fo:font-size="18pt" fo:color="#000000"/></style:style>'
    '<style:style style:name="Default-background" style:family="presentation"><style:graphic-properties '
    'draw:stroke="none" draw:fill="none"/></style:style>'
    '<style:style style:name="Default-backgroundobjects" style:family="presentation"/>'
    '<style:style style:name="Default-notes" style:family="presentation"><style:graphic-properties draw:stroke="none" '
    'draw:fill="none"/><style:paragraph-properties fo:margin-left="0.6cm" fo:text-indent="-0.6cm"/>'
    '<style:text-properties style:font-name="DejaVu Sans" fo:font-size="20pt"/></style:style>'
    '<style:style style:name="Default-title" style:family="presentation"><style:graphic-properties draw:stroke="none" '
    'draw:fill="none" draw:textarea-vertical-align="middle"/><style:paragraph-properties fo:text-align="center"/>'
    '<style:text-properties style:font-name="DejaVu Sans" fo:font-size="40pt" fo:color="#000000"/></style:style>'
    '<style:style style:name="Default-subtitle" style:family="presentation"><style:graphic-properties '
    'draw:stroke="none" draw:fill="none" draw:textarea-vertical-align="middle"/><style:paragraph-properties '
    'fo:text-align="center"/><style:text-properties style:font-name="DejaVu Sans" fo:font-size="28pt"/></style:style>'
    '<style:style style:name="Default-outline1" style:family="presentation"><style:graphic-properties '
    'draw:stroke="none" draw:fill="none"><text:list-style style:name="Default-outline1">'
    '<text:list-level-style-bullet text:level="1" text:bullet-char="●"><style:list-level-properties '
    'text:space-before="0.3cm" text:min-label-width="0.9cm"/><style:text-properties fo:font-family="OpenSymbol" '
    'style:use-window-font-color="true" fo:font-size="45%"/></text:list-level-style-bullet>'
    '<text:list-level-style-bullet text:level="2" text:bullet-char="–"><style:list-level-properties '
    'text:space-before="1.5cm" text:min-label-width="0.8cm"/><style:text-properties fo:font-family="OpenSymbol" '
    'style:use-window-font-color="true" fo:font-size="75%"/></text:list-level-style-bullet>'
    '<text:list-level-style-bullet text:level="3" text:bullet-char="●"><style:list-level-properties '
    'text:space-before="2.8cm" text:min-label-width="0.6cm"/><style:text-properties fo:font-family="OpenSymbol" '
    'style:use-window-font-color="true" fo:font-size="45%"/></text:list-level-style-bullet>'
    '</text:list-style></style:graphic-properties><style:paragraph-properties fo:margin-top="0.3cm" '
    'fo:margin-bottom="0cm"/><style:text-properties style:font-name="DejaVu Sans" fo:font-size="28pt" '
    'fo:color="#000000"/></style:style>'
    '<style:style style:name="Default-outline2" style:family="presentation" '
    'style:parent-style-name="Default-outline1"><style:paragraph-properties fo:margin-top="0.2cm"/>'
    '<style:text-properties fo:font-size="24pt"/></style:style>'
    '<style:style style:name="Default-outline3" style:family="presentation" '
    'style:parent-style-name="Default-outline2"><style:paragraph-properties fo:margin-top="0.1cm"/>'
    '<style:text-properties fo:font-size="20pt"/></style:style>')

# 28 cm by 15.75 cm (16:9) pages, their notes pages A4 upright.
PAGE_LAYOUTS = (
    '<style:page-layout style:name="PM1"><style:page-layout-properties fo:margin-top="0cm" fo:margin-bottom="0cm" '
    'fo:margin-left="0cm" fo:margin-right="0cm" fo:page-width="28cm" fo:page-height="15.75cm" '
    'style:print-orientation="landscape"/></style:page-layout>'
    '<style:page-layout style:name="PM2"><style:page-layout-properties fo:margin-top="0cm" fo:margin-bottom="0cm" '
    'fo:margin-left="0cm" fo:margin-right="0cm" fo:page-width="21cm" fo:page-height="29.7cm" '
    'style:print-orientation="portrait"/></style:page-layout>')

MASTER_PAGE_STYLE = ('<style:style style:name="Mdp1" style:family="drawing-page"><style:drawing-page-properties '
                     'draw:background-size="border" draw:fill="solid" draw:fill-color="#ffffff"/></style:style>')

MASTER = (
    '<office:master-styles><style:master-page style:name="Default" style:page-layout-name="PM1" '
    'draw:style-name="Mdp1">'
    '<draw:frame presentation:style-name="Default-title" draw:layer="backgroundobjects" svg:width="25.2cm" '
    'svg:height="2.6cm" svg:x="1.4cm" svg:y="0.6cm" presentation:class="title" presentation:placeholder="true">'
    '<draw:text-box/></draw:frame>'
    '<draw:frame presentation:style-name="Default-outline1" draw:layer="backgroundobjects" svg:width="25.2cm" '
    'svg:height="9.1cm" svg:x="1.4cm" svg:y="3.7cm" presentation:class="outline" presentation:placeholder="true">'
    '<draw:text-box/></draw:frame>'
    '<presentation:notes style:page-layout-name="PM2"><draw:page-thumbnail draw:layer="backgroundobjects" '
    'svg:width="19.8cm" svg:height="11.1cm" svg:x="0.6cm" svg:y="2.2cm" presentation:class="page"/>'
    '<draw:frame presentation:style-name="Default-notes" draw:layer="backgroundobjects" svg:width="16.8cm" '
    'svg:height="13.4cm" svg:x="2.1cm" svg:y="14.1cm" presentation:class="notes" presentation:placeholder="true">'
    '<draw:text-box/></draw:frame></presentation:notes></style:master-page></office:master-styles>')


def document(pages, automatic="", masters=None, common=""):
    """A flat ODP document of `pages` (draw:page markup) on the one master,
    with `automatic` styles beside the page layouts; `masters` another
    (master pages' automatic styles, office:master-styles markup) and
    `common` more common styles."""
    master_styles, master = masters or (MASTER_PAGE_STYLE, MASTER)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s office:version="1.3" '
            'office:mimetype="application/vnd.oasis.opendocument.presentation">%s<office:styles>%s%s%s</office:styles>'
            '<office:automatic-styles>%s%s%s</office:automatic-styles>%s<office:body><office:presentation>%s'
            '</office:presentation></office:body></office:document>'
            % (" ".join('xmlns:%s="%s"' % item for item in NS.items()), FONTS, DEFINITIONS, STYLES, common,
               PAGE_LAYOUTS, master_styles, automatic, master, "".join(pages)))


def odp_package(content, styles, files, listed):
    """The bytes of an ODP package of the parts `content` and `styles` (their text), the files `files` (path:
    bytes) and a manifest listing `listed` ((full path, media type) pairs)."""
    manifest = ('<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="%s" manifest:version="1.3">%s'
                '</manifest:manifest>' % (MANIFEST, "".join(
                    '<manifest:file-entry manifest:full-path="%s" manifest:media-type="%s"/>' % entry
                    for entry in listed)))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.presentation")
        package.writestr("content.xml", content)
        package.writestr("styles.xml", styles)
        for path, data in files.items():
            package.writestr(path, data)
        package.writestr("META-INF/manifest.xml", manifest)
    return out.getvalue()


def page(number, content, notes=None, style="dp1", layout="AL1T0", master="Default"):
    """A page of `master`, its shapes `content`, with speaker notes when given."""
    spoken = ""
    if notes is not None:
        spoken = ('<presentation:notes draw:style-name="dp1"><draw:page-thumbnail draw:style-name="gr0" '
                  'draw:layer="layout" svg:width="19.8cm" svg:height="11.1cm" svg:x="0.6cm" svg:y="2.2cm" '
                  'draw:page-number="%d" presentation:class="page"/><draw:frame presentation:style-name="Default-notes" '
                  'draw:layer="layout" svg:width="16.8cm" svg:height="13.4cm" svg:x="2.1cm" svg:y="14.1cm" '
                  'presentation:class="notes" presentation:placeholder="false"><draw:text-box><text:p>%s</text:p>'
                  '</draw:text-box></draw:frame></presentation:notes>' % (number, notes))
    return ('<draw:page draw:name="page%d" draw:style-name="%s" draw:master-page-name="%s" '
            'presentation:presentation-page-layout-name="%s">%s%s</draw:page>' % (number, style, master, layout,
                                                                                 content, spoken))


def box(x, y, width, height):
    return 'svg:width="%scm" svg:height="%scm" svg:x="%scm" svg:y="%scm"' % (width, height, x, y)


def title(text, at=(1.4, 0.6, 25.2, 2.6), style="Default-title"):
    return ('<draw:frame presentation:style-name="%s" draw:layer="layout" %s presentation:class="title">'
            '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (style, box(*at), text))


def outline(items, at=(1.4, 3.7, 25.2, 9.1), style="Default-outline1", list_style=None):
    """An outline placeholder of nested bullets: `items` a list of (text, its children), the list of
    `list_style` when given."""
    def listed(entries, named=None):
        return "<text:list%s>%s</text:list>" % (' text:style-name="%s"' % named if named else "", "".join(
            "<text:list-item><text:p>%s</text:p>%s</text:list-item>" % (text, listed(children) if children else "")
            for text, children in entries))
    return ('<draw:frame presentation:style-name="%s" draw:layer="layout" %s '
            'presentation:class="outline"><draw:text-box>%s</draw:text-box></draw:frame>'
            % (style, box(*at), listed(items, list_style)))


def graphic_style(name, properties, paragraph="", text=""):
    return ('<style:style style:name="%s" style:family="graphic" style:parent-style-name="standard">'
            '<style:graphic-properties %s/>%s%s</style:style>'
            % (name, properties, '<style:paragraph-properties %s/>' % paragraph if paragraph else "",
               '<style:text-properties %s/>' % text if text else ""))


def custom_shape(kind, at, style, text="", transform=None, mirror="", name=None):
    """A preset custom shape: `kind` an enhanced-geometry type LibreOffice knows."""
    place = box(*at) if transform is None else (
        'svg:width="%scm" svg:height="%scm" draw:transform="%s"' % (at[2], at[3], transform))
    return ('<draw:custom-shape draw:style-name="%s" draw:layer="layout" %s%s>%s<draw:enhanced-geometry '
            'svg:viewBox="0 0 21600 21600" draw:type="%s"%s/></draw:custom-shape>'
            % (style, place, ' draw:name="%s"' % name if name else "", "<text:p>%s</text:p>" % text if text else "",
               kind, mirror))


def fontwork(kind, at, style, words, modifiers="", transform=None, scale="shape", mode="shape", same_heights=False):
    """A fontwork shape of `kind` (a fontwork enhanced-geometry type) drawing `words` along its path, its
    `modifiers` when given, its text scaled to the `scale` ("shape" or "path") in the text path `mode`, its
    letters all as tall when `same_heights`."""
    shape = custom_shape(kind, at, style, text=words, transform=transform)
    return shape.replace("<draw:enhanced-geometry ", '<draw:enhanced-geometry draw:text-areas="0 0 21600 21600" '
                         'draw:text-path="true" draw:text-path-mode="%s" draw:text-path-scale="%s" '
                         'draw:text-path-same-letter-heights="%s" %s'
                         % (mode, scale, "true" if same_heights else "false",
                            'draw:modifiers="%s" ' % modifiers if modifiers else ""))


def page_style(extra="", name="dp1", properties="", shown=""):
    """A drawing-page style `name` showing the master's background and shapes, its footer, page number and date
    hidden unless `shown` names them ("footer", "page-number", "date-time"), with more `properties`; then `extra`."""
    display = " ".join('presentation:display-%s="%s"' % (field, "true" if field in shown else "false")
                       for field in ("footer", "page-number", "date-time"))
    return ('<style:style style:name="%s" style:family="drawing-page"><style:drawing-page-properties '
            'presentation:background-visible="true" presentation:background-objects-visible="true" %s%s/>'
            '</style:style>%s' % (name, display, " " + properties if properties else "", extra))


def turned(kind, at, degrees, style, text="", mirror="", shape_id=None):
    """A preset custom shape of the box `at` turned `degrees` anticlockwise about its centre."""
    x, y, width, height = at
    a = math.radians(degrees)
    cx, cy = x + width / 2, y + height / 2
    tx = cx - (width / 2 * math.cos(a) + height / 2 * math.sin(a))
    ty = cy - (-width / 2 * math.sin(a) + height / 2 * math.cos(a))
    shape = custom_shape(kind, at, style, text=text, mirror=mirror,
                         transform="rotate (%.12f) translate (%.4fcm %.4fcm)" % (a, tx, ty))
    return glued(shape, shape_id) if shape_id else shape


def glued(shape, shape_id):
    """`shape` (markup of one element) with the id connectors name it by."""
    return re.sub(r"^(<draw:[\w-]+ )", r'\1draw:id="%s" xml:id="%s" ' % (shape_id, shape_id), shape)


def connector(style, kind, start, end, points=None, route=None):
    """A connector of `kind` from glue point start[1] of shape start[0] to end[1] of end[0]; where it runs, from
    `points` ((x1, y1), (x2, y2) in cm) along `route` (an svg:d), LibreOffice works out again."""
    (x1, y1), (x2, y2) = points or ((0, 0), (1, 1))
    return ('<draw:connector draw:style-name="%s" draw:layer="layout" draw:type="%s" svg:x1="%scm" svg:y1="%scm" '
            'svg:x2="%scm" svg:y2="%scm" draw:start-shape="%s" draw:start-glue-point="%d" draw:end-shape="%s" '
            'draw:end-glue-point="%d"%s/>' % (style, kind, x1, y1, x2, y2, start[0], start[1], end[0], end[1],
                                              ' svg:d="%s"' % route if route else ""))


def frame_text(style, at, paragraphs, presentation=False):
    """A text box of `paragraphs` (markup of text:p and text:list elements)."""
    return ('<draw:frame %s="%s" draw:layer="layout" %s><draw:text-box>%s</draw:text-box></draw:frame>'
            % ("presentation:style-name" if presentation else "draw:style-name", style, box(*at), paragraphs))


def picture(style, at, data=None, extra=""):
    """A picture frame of the PNG `data` (QUARTERS unless given)."""
    return ('<draw:frame draw:style-name="%s" draw:layer="layout" %s%s><draw:image><office:binary-data>%s'
            '</office:binary-data></draw:image></draw:frame>'
            % (style, box(*at), extra, base64.b64encode(QUARTERS if data is None else data).decode()))


def clickable(style, words, at, action, target=None):
    """A round rectangle of `words` that does `action` (to `target`, a link, where given) when clicked."""
    href = ' xlink:href="%s" xlink:type="simple"' % target if target else ""
    return ('<draw:custom-shape draw:style-name="%s" draw:layer="layout" %s><office:event-listeners>'
            '<presentation:event-listener script:event-name="dom:click" presentation:action="%s"%s/>'
            '</office:event-listeners><text:p>%s</text:p><draw:enhanced-geometry svg:viewBox="0 0 21600 21600" '
            'draw:type="round-rectangle"/></draw:custom-shape>' % (style, box(*at), action, href, words))


def chart_style(name, chart="", graphic="", text=""):
    """A chart object's style `name`: its chart, graphic and text properties (attributes markup)."""
    return ('<style:style style:name="%s" style:family="chart">%s</style:style>'
            % (name, "".join('<style:%s-properties %s/>' % (kind, props)
                             for kind, props in (("chart", chart), ("graphic", graphic), ("text", text)) if props)))


def chart_table(rows):
    """A chart object's table of its data: `rows` a list of rows, the first the series' names after a corner
    cell, each other a category then its values (None: an empty cell)."""
    def cell(value):
        if value is None:
            return "<table:table-cell/>"
        if isinstance(value, str):
            return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % value
        return ('<table:table-cell office:value-type="float" office:value="%r"><text:p>%r</text:p>'
                '</table:table-cell>' % (value, value))
    head, body = rows[0], rows[1:]
    return ('<table:table table:name="local-table"><table:table-header-columns><table:table-column/>'
            '</table:table-header-columns><table:table-columns><table:table-column table:number-columns-repeated="%d"/>'
            '</table:table-columns><table:table-header-rows><table:table-row>%s</table:table-row>'
            '</table:table-header-rows><table:table-rows>%s</table:table-rows></table:table>'
            % (len(head) - 1, "".join(map(cell, head)),
               "".join("<table:table-row>%s</table:table-row>" % "".join(map(cell, row)) for row in body)))


def chart_object(at, kind, styles, plot, rows, style="", plot_style="", extra="", definitions="", plot_extra=""):
    """A frame of an embedded chart of class `kind` ("bar", "line", ...) at `at`: `styles` its chart styles
    (markup), `plot` the plot area's inside (axes, series, wall and floor markup), `rows` its table (as
    `chart_table` takes), `style` and `plot_style` the chart area's and the plot area's style names, `extra` what
    the chart holds beside the plot area (a title, a legend), `definitions` the gradients, hatches and fill images
    of its own common styles, `plot_extra` more attributes of the plot area (a 3-D scene's)."""
    _, _, width, height = at

    def named(name):
        return ' chart:style-name="%s"' % name if name else ""
    common = "<office:styles>%s</office:styles>" % definitions if definitions else ""
    return ('<draw:frame draw:layer="layout" %s><draw:object><office:document '
            'office:mimetype="application/vnd.oasis.opendocument.chart" office:version="1.3">'
            '%s<office:automatic-styles>%s</office:automatic-styles><office:body><office:chart><chart:chart '
            'svg:width="%scm" svg:height="%scm" chart:class="chart:%s"%s>%s<chart:plot-area%s%s '
            'chart:data-source-has-labels="both">%s</chart:plot-area>%s</chart:chart></office:chart></office:body>'
            '</office:document></draw:object></draw:frame>'
            % (box(*at), common, styles, width, height, kind, named(style), extra, named(plot_style), plot_extra,
               plot, chart_table(rows)))


# --------------------------------------------------------------- the decks

def text_deck():
    """A titled slide of bullets in three levels, spans in serif and mono,
    a hyperlink, a text box that shrinks its text to fit and one that grows
    to its text, and speaker notes; a second titled slide of plain text."""
    automatic = (graphic_style("gr1", 'draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" '
                               'draw:fit-to-size="false" style:shrink-to-fit="true" fo:min-height="0cm" '
                               'draw:textarea-vertical-align="top"', text='fo:font-size="24pt"')
                 + graphic_style("gr2", 'draw:stroke="solid" svg:stroke-color="#c9211e" draw:fill="none" '
                                 'draw:auto-grow-height="true" fo:min-height="1cm" fo:wrap-option="wrap"')
                 + page_style()
                 + '<style:style style:name="T1" style:family="text"><style:text-properties '
                 'style:font-name="DejaVu Serif" fo:font-style="italic"/></style:style>'
                 '<style:style style:name="T2" style:family="text"><style:text-properties '
                 'style:font-name="DejaVu Sans Mono" fo:color="#2a6099"/></style:style>'
                 '<style:style style:name="T3" style:family="text"><style:text-properties fo:font-weight="bold" '
                 'style:text-underline-style="solid" style:text-underline-width="auto" '
                 'style:text-underline-color="font-color"/></style:style>')
    first = (title("Quarterly review")
             + outline([("Growth in every region", [
                 ('Serif: <text:span text:style-name="T1">an italic aside</text:span>', [
                     ('Mono: <text:span text:style-name="T2">value = 42</text:span>', None)]),
                 ("Second point", None)]),
                 ('Read more at <text:a xlink:type="simple" xlink:href="https://example.com/report">'
                  'the report</text:a>', None),
                 ('<text:span text:style-name="T3">Bold and underlined</text:span> close', None)],
                 at=(1.4, 3.2, 15, 9.1))
             + frame_text("gr1", (17.5, 3.5, 9, 3), "<text:p>This box holds more words than fit at their size, so "
                          "they shrink to fit the box it sets</text:p>")
             + frame_text("gr2", (17.5, 8, 9, 1),
                          "<text:p>A box that grows</text:p><text:p>to hold its lines</text:p>"))
    second = title("Plain words") + outline([("One", None), ("Two", [("Two and a half", None)]), ("Three", None)])
    return document([page(1, first, notes="Say the growth figure first."), page(2, second, notes="Then stop.")],
                    automatic)


def shapes_deck():
    """Preset shapes in solid, gradient and hatched fills, turned and
    mirrored, with dashed lines, arrowed lines and shadows."""
    automatic = (
        page_style()
        + graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#ff8000" svg:stroke-color="#000000" '
                        'svg:stroke-width="0.05cm" draw:textarea-vertical-align="middle"',
                        'fo:text-align="center"')
        + graphic_style("gr2", 'draw:fill="gradient" draw:fill-gradient-name="Dusk" draw:stroke="dash" '
                        'draw:stroke-dash="Dash" svg:stroke-width="0.08cm" svg:stroke-color="#000000"')
        + graphic_style("gr3", 'draw:fill="hatch" draw:fill-hatch-name="Slant" draw:fill-hatch-solid="true" '
                        'draw:fill-color="#ffffd7" svg:stroke-color="#000000"')
        + graphic_style("gr4", 'draw:fill="solid" draw:fill-color="#77bc65" draw:stroke="none" '
                        'draw:shadow="visible" draw:shadow-offset-x="0.3cm" draw:shadow-offset-y="0.3cm" '
                        'draw:shadow-color="#808080"')
        + graphic_style("gr5", 'draw:fill="gradient" draw:fill-gradient-name="Glow" svg:stroke-color="#2a6099" '
                        'svg:stroke-width="0.03cm"')
        + graphic_style("gr6", 'draw:fill="none" svg:stroke-color="#c9211e" svg:stroke-width="0.1cm" '
                        'draw:marker-end="Arrow" draw:marker-end-width="0.4cm" draw:marker-start="Circle" '
                        'draw:marker-start-width="0.3cm"')
        + graphic_style("gr7", 'draw:fill="none" svg:stroke-color="#000000" svg:stroke-width="0.05cm" '
                        'draw:stroke="dash" draw:stroke-dash="Dots" draw:marker-end="Arrow" '
                        'draw:marker-end-width="0.3cm"')
        + graphic_style("gr8", 'draw:fill="hatch" draw:fill-hatch-name="Grid" draw:fill-hatch-solid="false" '
                        'svg:stroke-color="#2a6099"'))
    first = (title("Shapes", at=(1.4, 0.3, 25.2, 1.8))
             + custom_shape("ellipse", (1, 2.5, 5, 3), "gr1", text="Oval")
             + custom_shape("star5", (7, 2.5, 4, 4), "gr2")
             + custom_shape("right-arrow", (12, 2.5, 6, 3), "gr3")
             + custom_shape("round-rectangle", (19, 2.5, 7, 3), "gr4", text="Shadowed")
             + custom_shape("smiley", (1, 8, 4, 4), "gr5")
             + custom_shape("right-arrow", (7, 9, 5, 2), "gr1", transform="rotate (0.523598775598299) "
                            "translate (6cm 11cm)")
             + custom_shape("right-triangle", (13, 8, 4, 4), "gr1", mirror=' draw:mirror-horizontal="true"')
             + custom_shape("pentagon-right", (18, 8, 5, 2.5), "gr8", mirror=' draw:mirror-vertical="true"')
             + '<draw:line draw:style-name="gr6" draw:layer="layout" svg:x1="18cm" svg:y1="12cm" svg:x2="26cm" '
               'svg:y2="14cm"/>'
             + '<draw:line draw:style-name="gr7" draw:layer="layout" svg:x1="2cm" svg:y1="14.5cm" svg:x2="12cm" '
               'svg:y2="13.5cm"/>')
    return document([page(1, first)], automatic)


def connectors_deck():
    """Two boxes joined by an elbow connector and a straight one, and a
    group of a circle and a labelled box."""
    automatic = (
        page_style()
        + graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" '
                        'draw:textarea-vertical-align="middle"', 'fo:text-align="center"')
        + graphic_style("gr2", 'draw:fill="none" svg:stroke-color="#000000" svg:stroke-width="0.05cm" '
                        'draw:marker-end="Arrow" draw:marker-end-width="0.3cm"')
        + graphic_style("gr3", 'draw:fill="solid" draw:fill-color="#ffbf00" svg:stroke-color="#000000"'))
    shapes = (glued(custom_shape("rectangle", (2, 3, 5, 2.5), "gr1", text="Start"), "id1")
              + glued(custom_shape("rectangle", (12, 9, 5, 2.5), "gr1", text="End"), "id2")
              + glued(custom_shape("ellipse", (12, 2.5, 5, 3), "gr1", text="Side"), "id3")
              + connector("gr2", "standard", ("id1", 1), ("id2", 0), ((7, 4.25), (14.5, 9)), "M7000 4250h7500v4750")
              + connector("gr2", "line", ("id1", 1), ("id3", 3), ((7, 4), (12, 4)))
              + '<draw:g>' + custom_shape("ellipse", (19, 6, 3, 3), "gr3")
              + custom_shape("rectangle", (22.5, 6.5, 4, 2), "gr1", text="Grouped") + '</draw:g>')
    return document([page(1, title("Flow", at=(1.4, 0.3, 25.2, 1.8)) + shapes)], automatic)


def table_deck():
    """A three by three table with a coloured header row and a filled cell."""
    automatic = (
        page_style()
        + '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
        'style:column-width="5cm"/></style:style>'
        '<style:style style:name="ro1" style:family="table-row"><style:table-row-properties style:row-height="1.2cm"/>'
        '</style:style>'
        '<style:style style:name="ce1" style:family="table-cell"><style:graphic-properties draw:fill="solid" '
        'draw:fill-color="#2a6099"/><style:paragraph-properties fo:border="0.03cm solid #000000"/>'
        '<style:text-properties fo:color="#ffffff" fo:font-weight="bold"/></style:style>'
        '<style:style style:name="ce2" style:family="table-cell"><style:graphic-properties draw:fill="solid" '
        'draw:fill-color="#dee6ef"/><style:paragraph-properties fo:border="0.03cm solid #000000"/></style:style>'
        '<style:style style:name="ce3" style:family="table-cell"><style:graphic-properties draw:fill="solid" '
        'draw:fill-color="#ffbf00"/><style:paragraph-properties fo:border="0.03cm solid #000000"/></style:style>'
        + graphic_style("gr1", 'draw:stroke="none" draw:fill="none"'))
    rows = [["Region", "Sales", "Change"], ["North", "120", "+4 %"], ["South", "95", "-2 %"]]
    body = "".join('<table:table-row table:style-name="ro1">%s</table:table-row>' % "".join(
        '<table:table-cell table:style-name="%s"><text:p>%s</text:p></table:table-cell>'
        % ("ce1" if r == 0 else "ce3" if (r, c) == (2, 2) else "ce2", text) for c, text in enumerate(row))
        for r, row in enumerate(rows))
    frame = ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><table:table table:first-row="true">'
             '<table:table-column table:style-name="co1" table:number-columns-repeated="3"/>%s</table:table>'
             '</draw:frame>' % (box(4, 4, 15, 3.6), body))
    return document([page(1, title("Sales", at=(1.4, 0.6, 25.2, 2.2)) + frame)], automatic)


# A picture of four coloured quarters, so that a turn or a mirror shows.
QUARTERS = image_support.png_bytes(16, 16, [[(200, 30, 30, 255) if x < 8 else (30, 60, 200, 255) for x in range(16)]
                                            if y < 8 else [(20, 150, 40, 255) if x < 8 else (250, 200, 0, 255)
                                                           for x in range(16)] for y in range(16)])


def picture_deck():
    """A picture on a slide whose background is a gradient, with a fade
    transition and a shape that links to a web page when clicked."""
    automatic = (
        page_style(properties='draw:background-size="border" draw:fill="gradient" draw:fill-gradient-name="Sky" '
                   'presentation:transition-type="manual" presentation:transition-speed="medium" smil:type="fade" '
                   'smil:subtype="crossfade"')
        + graphic_style("gr1", 'draw:stroke="none" draw:fill="none"')
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#c9211e" draw:stroke="none" '
                        'draw:textarea-vertical-align="middle"', 'fo:text-align="center"', 'fo:color="#ffffff"'))
    shown = (picture("gr1", (3, 3.5, 8, 8))
             + clickable("gr2", "More", (15, 6, 6, 2.5), "show", "https://example.com/more"))
    return document([page(1, title("A picture", at=(1.4, 0.6, 25.2, 2.2)) + shown,
                          notes="The picture is sixteen pixels square.")], automatic)


def aligned_deck():
    """A title and a subtitle set left on a master whose title is centred and
    whose outline is indented: LibreOffice writes the master's placeholders'
    paragraphs centred and indented, no text styles, and the slide's
    paragraphs without an alignment or a margin."""
    automatic = page_style('<style:style style:name="P1" style:family="paragraph"><style:paragraph-properties '
                           'fo:text-align="start"/></style:style>')
    frame = ('<draw:frame presentation:style-name="Default-%s" draw:layer="layout" %s presentation:class="%s">'
             '<draw:text-box><text:p text:style-name="P1">%s</text:p></draw:text-box></draw:frame>')
    content = (frame % ("title", box(1.4, 0.6, 25.2, 2.6), "title", "Left title words")
               + frame % ("subtitle", box(1.4, 4, 25.2, 3), "subtitle", "Unindented subtitle words"))
    return document([page(1, content, layout="AL1T1"), page(2, title("Bullets") + bulleted_outline(), layout="AL2T1")],
                    automatic + BULLETS)


# A list of Wingdings bullets (its 'l', a black circle) at 45% of the text's size, as LibreOffice's templates have.
BULLETS = ('<text:list-style style:name="L1"><text:list-level-style-bullet text:level="1" '
           'text:bullet-char="\uf06c" text:bullet-relative-size="45%"><style:list-level-properties '
           'text:space-before="0.3cm" text:min-label-width="0.9cm"/><style:text-properties '
           'fo:font-family="Wingdings" style:font-charset="x-symbol"/></text:list-level-style-bullet>'
           '</text:list-style>')


def bulleted_outline():
    return ('<draw:frame presentation:style-name="Default-outline1" draw:layer="layout" %s '
            'presentation:class="outline"><draw:text-box><text:list text:style-name="L1">%s</text:list>'
            '</draw:text-box></draw:frame>' % (box(1.4, 3.7, 25.2, 9.1), "".join(
                "<text:list-item><text:p>%s</text:p></text:list-item>" % words
                for words in ("First point", "Second point", "Third point"))))


# Lines of the shrunk deck's last page: one wraps at the outline's size, not shrunk to fit.
SHRUNK_LINES = (("Content by somebody", "http://example.com/somewhere", "License: any license"),
                ("A template made by a person with a rather long name", "http://example.com/a/rather/long/path",
                 "License: GPL-2+"),
                ("Background image by someone else", "http://example.com", "License: GPL-2+"))


def shrunk_deck():
    """Outlines that shrink their text to fit: six lines that fit, nine and
    twelve that do not, and three items of three lines each, one of which
    wraps until the text is shrunk."""
    automatic = page_style(
        '<style:style style:name="pr1" style:family="presentation" style:parent-style-name="Default-outline1">'
        '<style:graphic-properties style:shrink-to-fit="true" draw:auto-grow-height="false" fo:min-height="0cm"/>'
        '</style:style>')

    def shrunk(items):
        return ('<draw:frame presentation:style-name="pr1" draw:layer="layout" %s presentation:class="outline">'
                '<draw:text-box><text:list>%s</text:list></draw:text-box></draw:frame>'
                % (box(1.4, 3.7, 25.2, 9.1), "".join("<text:list-item><text:p>%s</text:p></text:list-item>" % item
                                                     for item in items)))
    words = "Lorem ipsum dolor sit amet consectetur"
    pages = [page(n, title("Page %d" % n) + shrunk([words] * count), layout="AL2T1")
             for n, count in enumerate((6, 9, 12), 1)]
    pages.append(page(4, title("Page 4") + shrunk("<text:line-break/>".join(lines) for lines in SHRUNK_LINES),
                      layout="AL2T1"))
    return document(pages, automatic)


# Decks LibreOffice writes of text on its masters' placeholders, drawn as it draws them.
TEXT_FODP = {
    "lo-aligned": aligned_deck,
    "lo-shrunk": shrunk_deck,
}


FODP = {
    "lo-text": text_deck,
    "lo-shapes": shapes_deck,
    "lo-connectors": connectors_deck,
    "lo-table": table_deck,
    "lo-picture": picture_deck,
}


def velmora_charts_deck():
    """A deck velmora makes: a column chart, titled, and a pie chart with its
    legend on a second slide."""
    from velmora import dudeze
    from pptx_dml_support import saved
    deck = dudeze.Presentation()
    first = deck.dudeze[0].shapes
    first.clear()
    column = first.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 40, 40, 640, 460)
    column.has_title = True
    second = deck.dudeze.add_empty_slide(deck.layout_dudeze[6]).shapes
    second.clear()
    pie = second.add_chart(dudeze.charts.ChartType.PIE, 120, 40, 480, 460)
    pie.has_legend = True
    return saved(deck)


# Decks LibreOffice writes from a PPTX velmora wrote: name -> the maker of velmora's bytes.
THROUGH_LIBREOFFICE = {"lo-charts": velmora_charts_deck}

_WRITTEN = {}


def sources_written(documents, folder, *given):
    """Writes each flat ODP document of `documents` (name: maker of its text, given `given`) as `name`.fodp in
    the folder "sources" of `folder`; their paths, in order."""
    sources = os.path.join(folder, "sources")
    os.makedirs(sources, exist_ok=True)
    paths = []
    for name, make in documents.items():
        paths.append(os.path.join(sources, name + ".fodp"))
        with open(paths[-1], "w", encoding="utf-8") as out:
            out.write(make(*given))
    return paths


def converted(documents, through=None):
    """{name: the PPTX bytes LibreOffice wrote} of the flat ODP documents
    `documents` (name: maker of the document's text) and the PPTX packages
    `through` (name: maker of velmora's bytes), converted in one run."""
    made = {}
    folder = tempfile.mkdtemp(prefix="velmora-fodp-")
    try:
        paths = sources_written(documents, folder)
        sources = os.path.join(folder, "sources")
        for name, make in (through or {}).items():
            paths.append(os.path.join(sources, name + ".pptx"))
            with open(paths[-1], "wb") as out:
                out.write(make())
        for path in office_support.convert(*paths, to="pptx", folder=folder):
            with open(path, "rb") as result:
                made[os.path.splitext(os.path.basename(path))[0]] = result.read()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return made


def written():
    """{name: the PPTX bytes LibreOffice wrote} for every deck of `FODP` and
    `THROUGH_LIBREOFFICE`, converted in one run the first time it is asked."""
    if not _WRITTEN:
        _WRITTEN.update(converted(FODP, THROUGH_LIBREOFFICE))
    return dict(_WRITTEN)


def deck(name):
    """A maker of the PPTX bytes LibreOffice wrote of deck `name`."""
    return lambda: written()[name]


def saved_as_odp(source):
    """The ODP bytes velmora saves of the deck it reads of `source` (bytes or a path)."""
    from velmora import dudeze
    from velmora.dudeze import export
    out = io.BytesIO()
    with dudeze.Presentation(io.BytesIO(source) if isinstance(source, (bytes, bytearray)) else source) as deck:
        deck.save(out, export.SaveFormat.ODP)
        del deck
    return out.getvalue()


def paragraph_bullets(data):
    """[(page, shape, paragraph, depth, bullet type, its character)] of each paragraph of the deck of ODP or
    FODP bytes `data`, as in effect."""
    from velmora import dudeze
    out = []
    with dudeze.Presentation(io.BytesIO(data)) as deck:
        for page, slide in enumerate(deck.dudeze):
            for number, shape in enumerate(slide.shapes):
                frame = getattr(shape, "text_frame", None)
                for at, paragraph in enumerate(frame.paragraphs if frame is not None else []):
                    bullet = paragraph.paragraph_format.get_effective().bullet
                    out.append((page, number, at, paragraph.paragraph_format.depth, bullet.type,
                                bullet.char if bullet.type == dudeze.BulletType.SYMBOL else None))
        del deck
    return out


def assert_saved_again_alike(test, once, twice):
    """That two ODP saves, the second of the first read back, hold the same content, styles, settings and
    manifest, and files of the same names."""
    with zipfile.ZipFile(io.BytesIO(once)) as a, zipfile.ZipFile(io.BytesIO(twice)) as b:
        for part in ("content.xml", "styles.xml", "settings.xml", "META-INF/manifest.xml"):
            with test.subTest(part):
                test.assertEqual(b.read(part).decode(), a.read(part).decode(), part)
        test.assertEqual(sorted(b.namelist()), sorted(a.namelist()))
