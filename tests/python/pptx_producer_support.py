"""Small decks in the forms PowerPoint, LibreOffice and python-pptx write,
built on pptx_foreign_support's package: the producer's own markup (extension
lists, creation ids, system colours, a theme's per-script fonts, transitions
with their speed...) put where the producer puts it, part by part."""
import io
import posixpath
import re
import zipfile

import image_support
import pptx_foreign_support as foreign
from pptx_foreign_support import MC, package, placeholder, rels, solid, xfrm, zipped

P14 = "http://schemas.microsoft.com/office/powerpoint/2010/main"
P15 = "http://schemas.microsoft.com/office/powerpoint/2012/main"
A14 = "http://schemas.microsoft.com/office/drawing/2010/main"
A16 = "http://schemas.microsoft.com/office/drawing/2014/main"
ASVG = "http://schemas.microsoft.com/office/drawing/2016/SVG/main"
PRESENTATION = "ppt/presentation.xml"
MASTER = "ppt/slideMasters/slideMaster1.xml"
LAYOUT = "ppt/slideLayouts/slideLayout1.xml"
SLIDE = "ppt/slides/slide1.xml"
THEME = "ppt/theme/theme1.xml"
NOTES_MASTER_PART = "ppt/notesMasters/notesMaster1.xml"
NOTES_PART = "ppt/notesSlides/notesSlide1.xml"

# A 2 x 2 red PNG and a small SVG.
PNG = image_support.png_bytes(2, 2, [[(255, 0, 0, 255)] * 2] * 2)
SVG = (b'<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" '
       b'fill="#ff0000"/></svg>')


def edited(data, edits):
    """The package `data` with each part's text replaced: `edits` a list of
    (part, old, new), `old` None for a new part whose bytes are `new`."""
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        parts = {name: z.read(name) for name in z.namelist()}
    for part, old, new in edits:
        if old is None:
            parts[part] = new if isinstance(new, bytes) else new.encode()
            continue
        text = parts[part].decode()
        if old not in text:
            raise AssertionError("%s holds no %r" % (part, old))
        parts[part] = text.replace(old, new, 1).encode()
    return zipped(parts)


def renamed(data, names):
    """The package `data` with parts renamed (`names`: old name -> new, as
    zip entries name them): their relationships parts move with them, and
    the relationships reaching them and their content types follow."""
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        parts = {name: z.read(name) for name in z.namelist()}

    def source_of(rels_name):
        folder, base = posixpath.split(rels_name)
        return posixpath.join(posixpath.dirname(folder), base[:-len(".rels")]) if base != ".rels" else ""

    def retargeted(source, text):
        new_source = names.get(source, source)

        def target(match):
            old = match.group(1)
            if old.startswith("/"):
                return match.group(0)
            whole = posixpath.normpath(posixpath.join(posixpath.dirname(source), old))
            if whole not in names:
                return match.group(0)
            return 'Target="%s"' % posixpath.relpath(names[whole], posixpath.dirname(new_source) or ".")
        return re.sub(r'<Relationship\b[^>]*>', lambda rel: rel.group(0) if 'TargetMode="External"' in rel.group(0)
                      else re.sub(r'Target="([^"]*)"', target, rel.group(0)), text)

    out = {}
    for name, body in parts.items():
        if name.endswith(".rels"):
            source = source_of(name)
            moved = names.get(source, source)
            folder, base = posixpath.split(moved)
            out[posixpath.join(folder, "_rels", base + ".rels") if moved else name] = retargeted(source, body.decode())
        elif name == "[Content_Types].xml":
            out[name] = re.sub(r'PartName="/([^"]*)"', lambda m: 'PartName="/%s"' % names.get(m.group(1), m.group(1)),
                               body.decode())
        else:
            out[names.get(name, name)] = body
    return zipped(out)


def ext_list(prefix, *extensions):
    """A p:extLst or a:extLst of (uri, content) extensions."""
    return "<%s:extLst>%s</%s:extLst>" % (prefix, "".join(
        '<%s:ext uri="%s">%s</%s:ext>' % (prefix, uri, content, prefix) for uri, content in extensions), prefix)


def creation_id(value):
    return ("{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}",
            '<p14:creationId xmlns:p14="%s" val="%d"/>' % (P14, value))


def shape(shape_id, name, sp_pr, nv_ext="", text="Words", body_ext="", tx_box=False):
    """A p:sp of its own frame, as PowerPoint writes one: `nv_ext` an
    a:extLst in its p:cNvPr, `body_ext` one in its a:bodyPr."""
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s">%s</p:cNvPr><p:cNvSpPr%s/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s</p:spPr><p:txBody><a:bodyPr wrap="square" rtlCol="0">%s</a:bodyPr><a:lstStyle/>'
            '<a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>%s</a:t></a:r></a:p></p:txBody></p:sp>'
            % (shape_id, name, nv_ext, ' txBox="1"' if tx_box else "", sp_pr, body_ext, text))


RECT = '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>'


def a16_creation_id(guid):
    return ext_list("a", ("{FF2B5EF4-FFF2-40B4-BE49-F238E27FC236}",
                          '<a16:creationId xmlns:a16="%s" id="{%s}"/>' % (A16, guid)))


def deck(tree, edits=(), slide_rels=(), extra_parts=None, content_types=None):
    """A one-slide deck on layout 1 whose shape tree holds `tree`, its parts then edited."""
    extra = dict(extra_parts or {})
    if slide_rels:
        extra["slide rels"] = [(1, entry) for entry in slide_rels]
    return edited(package([(1, tree)], extra_parts=extra, content_types=content_types), list(edits))


# A theme's formatting scheme as PowerPoint writes one: three fills, lines,
# effects and backgrounds, in the placeholder colour (LibreOffice draws a
# chart's lines from its lines); `FORMATTED_THEME` the edit that gives a
# package's theme it.
FORMAT_SCHEME = foreign.format_scheme((9525, 25400, 38100))
FORMATTED_THEME = (THEME, foreign.FORMAT_SCHEME, FORMAT_SCHEME)


PLAIN_TREE = shape(2, "Rectangle 1", xfrm(50, 50, 200, 100) + RECT + solid("4472C4"))


# -------------------------------------------------------------- the kinds

def presentation_extensions():
    return [(PRESENTATION, "</p:presentation>", ext_list(
        "p", ("{EFAFB233-063F-42B5-8137-9DF3F51BA10A}", '<p15:sldGuideLst xmlns:p15="%s"><p15:guide id="1" '
              'orient="horz" pos="2160"/></p15:sldGuideLst>' % P15),
        ("{2D200454-40CA-4A62-9FC3-DE9A4176ACB9}", '<p15:notesGuideLst xmlns:p15="%s"/>' % P15))
        + "</p:presentation>")]


def page_extensions():
    return [(SLIDE, "</p:sld>", ext_list("p", creation_id(3141592653)) + "</p:sld>"),
            (LAYOUT, "</p:sldLayout>", ext_list("p", creation_id(2718281828)) + "</p:sldLayout>"),
            (MASTER, "</p:sldMaster>", ext_list("p", creation_id(1414213562), (
                "{27BBF7A9-308A-43DC-89C8-2F10F3537804}", '<p15:sldGuideLst xmlns:p15="%s"/>' % P15))
             + "</p:sldMaster>")]


def non_visual_properties():
    """A layout's placeholder drawn by the user with a prompt of its own, and
    a slide's shape whose p:nvPr holds an extension."""
    return [(LAYOUT, '<p:nvPr><p:ph type="title"/></p:nvPr>',
             '<p:nvPr userDrawn="1"><p:ph type="title" hasCustomPrompt="1"/></p:nvPr>'),
            (SLIDE, "<p:cNvSpPr/><p:nvPr/>", '<p:cNvSpPr/><p:nvPr isPhoto="0">%s</p:nvPr>' % ext_list(
                "p", ("{B3C4D5E6-0000-4000-8000-00000000000A}", '<p14:nvExtra xmlns:p14="%s" val="1"/>' % P14)))]


HIDDEN_FILL = ext_list("a", ("{909E8E84-426E-40DD-AFC4-6F175D3DCCD1}",
                             '<a14:hiddenFill xmlns:a14="%s"><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill>'
                             '</a14:hiddenFill>' % A14))

SHAPE_EXTENSIONS_TREE = (
    shape(2, "Rectangle 1", xfrm(50, 50, 200, 100) + RECT + solid("4472C4") + HIDDEN_FILL,
          nv_ext=a16_creation_id("6C4B3F52-1D2E-4A5B-9C8D-0E1F2A3B4C5D"),
          body_ext=ext_list("a", ("{C1F2D3E4-0000-4000-8000-000000000001}", '<a14:bodyExtra xmlns:a14="%s"/>'
                                  % A14))))

# A table's frame with a creation id in its p:cNvPr.
TABLE_FRAME = (
    '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Table 2">%s</p:cNvPr><p:cNvGraphicFramePr>'
    '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
    '<p:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="370840"/></p:xfrm><a:graphic>'
    '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/><a:tblGrid>'
    '<a:gridCol w="1270000"/></a:tblGrid><a:tr h="370840"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r>'
    '<a:rPr lang="en-US"/><a:t>Cell</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc></a:tr></a:tbl></a:graphicData>'
    '</a:graphic></p:graphicFrame>' % a16_creation_id("0D1E2F30-4152-4637-8899-AABBCCDDEEFF"))

# Ids as PowerPoint leaves them after shapes were deleted and added.
SHAPE_IDS_TREE = (shape(7, "Rectangle 6", xfrm(10, 10, 100, 50) + RECT)
                  + shape(40, "Rectangle 39", xfrm(10, 100, 100, 50) + RECT)
                  + shape(12, "Rectangle 11", xfrm(10, 200, 100, 50) + RECT))

# Attributes of text bodies and runs no reader reads, as PowerPoint writes them.
TEXT_ATTRIBUTES_TREE = (
    '<p:sp><p:nvSpPr><p:cNvPr id="2" name="TextBox 1"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>%s%s'
    '</p:spPr><p:txBody><a:bodyPr wrap="square" rtlCol="0" upright="1" compatLnSpc="1"><a:spAutoFit/></a:bodyPr>'
    '<a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0" err="1"/><a:t>Teh words</a:t></a:r>'
    '<a:endParaRPr lang="en-US" dirty="0" smtClean="0"/></a:p></p:txBody></p:sp>' % (xfrm(50, 50, 200, 40), RECT))

SYSTEM_COLOUR_TREE = shape(2, "Rectangle 1", xfrm(50, 50, 200, 100) + RECT
                           + '<a:solidFill><a:sysClr val="windowText" lastClr="1F1F1F"/></a:solidFill>'
                           + '<a:ln><a:solidFill><a:sysClr val="window" lastClr="FEFEFE"/></a:solidFill></a:ln>')


def system_colour_theme():
    return [(THEME, '<a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>',
             '<a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>'
             '<a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>')]


def theme_script_fonts():
    scripts = '<a:font script="Jpan" typeface="Yu Gothic Light"/><a:font script="Hang" typeface="Malgun Gothic"/>' \
              '<a:font script="Arab" typeface="Times New Roman"/>'
    return [(THEME, '<a:cs typeface=""/></a:majorFont>', '<a:cs typeface=""/>%s</a:majorFont>' % scripts),
            (THEME, '<a:cs typeface=""/></a:minorFont>', '<a:cs typeface=""/>%s</a:minorFont>' % scripts),
            (THEME, "</a:themeElements></a:theme>",
             '</a:themeElements><a:objectDefaults><a:spDef><a:spPr/><a:bodyPr rtlCol="0" anchor="ctr"/>'
             '<a:lstStyle/><a:style><a:lnRef idx="2"><a:schemeClr val="accent1"><a:shade val="50000"/>'
             '</a:schemeClr></a:lnRef><a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef>'
             '<a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor">'
             '<a:schemeClr val="lt1"/></a:fontRef></a:style></a:spDef><a:lnDef><a:spPr/><a:bodyPr/>'
             '<a:lstStyle/></a:lnDef></a:objectDefaults><a:extraClrSchemeLst/></a:theme>')]


def transition(speed):
    """A slide's transition as LibreOffice writes it: p14 content with its
    duration, and a fallback, both with the speed."""
    return [(SLIDE, "</p:clrMapOvr>", '</p:clrMapOvr><mc:AlternateContent><mc:Choice xmlns:p14="%s" Requires="p14">'
             '<p:transition spd="%s" p14:dur="2000"><p:fade/></p:transition></mc:Choice><mc:Fallback>'
             '<p:transition spd="%s"><p:fade/></p:transition></mc:Fallback></mc:AlternateContent>'
             % (P14, speed, speed))]


SVG_TREE = ('<p:pic><p:nvPicPr><p:cNvPr id="5" name="Graphic 4"/><p:cNvPicPr><a:picLocks noChangeAspect="1"/>'
            '</p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId2"><a:extLst>'
            '<a:ext uri="{96DAC541-7B7A-43D3-8B79-37D633B846F1}"><asvg:svgBlip xmlns:asvg="%s" r:embed="rId3"/>'
            '</a:ext></a:extLst></a:blip><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s</p:spPr>'
            '</p:pic>' % (ASVG, xfrm(100, 100, 200, 200), RECT))


SVG_DEFAULT = ("[Content_Types].xml", '<Default Extension="png"',
               '<Default Extension="svg" ContentType="image/svg+xml"/><Default Extension="png"')


def svg_deck():
    return deck(SVG_TREE,
                slide_rels=[("rId2", "image", "../media/image1.png"), ("rId3", "image", "../media/image2.svg")],
                extra_parts={"ppt/media/image1.png": PNG, "ppt/media/image2.svg": SVG}, edits=[SVG_DEFAULT])


ASK = "http://schemas.microsoft.com/office/drawing/2018/sketchyshapes"
AHYP = "http://schemas.microsoft.com/office/drawing/2018/hyperlinkcolor"

# A line with the sketch style PowerPoint writes (its seed and geometry) and
# an extension of its own.
LINE_EXTENSIONS_TREE = shape(2, "Rectangle 1", xfrm(50, 50, 200, 100) + RECT + solid("4472C4") + (
    '<a:ln w="19050"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill>%s</a:ln>' % ext_list(
        "a", ("{C807C97D-BFC1-408E-A445-0C87EB9F89A2}",
              '<ask:lineSketchStyleProps xmlns:ask="%s" sd="2512876331"><a:prstGeom prst="rect"><a:avLst/>'
              '</a:prstGeom><ask:type><ask:lineSketchFreehand/></ask:type></ask:lineSketchStyleProps>' % ASK),
        ("{B3C4D5E6-0000-4000-8000-00000000000C}", '<a14:lineExtra xmlns:a14="%s" val="1"/>' % A14))))


def hyperlink_colour():
    """The extension list PowerPoint writes in a hyperlink: its colour from the text."""
    return ext_list("a", ("{A12FA001-AC4F-418D-AE19-62706E023703}",
                          '<ahyp:hlinkClr xmlns:ahyp="%s" val="tx"/>' % AHYP))


# A shape's click and hover links and a run's link, each with its extension
# list and the attributes the model does not read.
HYPERLINK_TREE = (
    '<p:sp><p:nvSpPr><p:cNvPr id="2" name="Rectangle 1"><a:hlinkClick r:id="rId2" invalidUrl="http://old.example/">'
    '%s</a:hlinkClick><a:hlinkHover r:id="" action="ppaction://hlinkshowjump?jump=nextslide" highlightClick="1">%s'
    '</a:hlinkHover></p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s%s</p:spPr><p:txBody><a:bodyPr/>'
    '<a:lstStyle/><a:p><a:r><a:rPr lang="en-US"><a:hlinkClick r:id="rId3">%s</a:hlinkClick></a:rPr>'
    '<a:t>A link</a:t></a:r></a:p></p:txBody></p:sp>'
    % (hyperlink_colour(), hyperlink_colour(), xfrm(50, 50, 200, 100), RECT, hyperlink_colour()))


HYPERLINK_RELS = [("rId2", "hyperlink", "http://example.com/shape", "External"),
                  ("rId3", "hyperlink", "http://example.com/run", "External")]


def hyperlink_deck():
    return deck(HYPERLINK_TREE, slide_rels=HYPERLINK_RELS)


def a16_id(kind, uri, value):
    return ext_list("a", (uri, '<a16:%s xmlns:a16="%s" val="%d"/>' % (kind, A16, value)))


def cell(words, tc_pr_ext="", tc_ext=""):
    return ('<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>%s</a:t></a:r>'
            '</a:p></a:txBody><a:tcPr>%s</a:tcPr>%s</a:tc>' % (words, tc_pr_ext, tc_ext))


COLUMN_ID, ROW_ID = "{9D8B030D-6E8A-4147-A177-3AD203B41FA5}", "{0D108BD9-81ED-4DB2-BD59-A6C34878D82A}"

# A table in a content placeholder as PowerPoint writes it: the frame's
# p:nvPr with the placeholder and its modification id, the columns' and
# rows' ids, a cell's properties and the cell with extensions of their own.
TABLE_EXTENSIONS_FRAME = (
    '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Content Placeholder 3">%s</p:cNvPr>'
    '<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr><p:ph idx="1"/>%s</p:nvPr>'
    '</p:nvGraphicFramePr><p:xfrm><a:off x="635000" y="1270000"/><a:ext cx="5080000" cy="741680"/></p:xfrm>'
    '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>'
    '<a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}</a:tableStyleId>'
    '</a:tblPr><a:tblGrid><a:gridCol w="2540000">%s</a:gridCol><a:gridCol w="2540000">%s</a:gridCol></a:tblGrid>'
    '<a:tr h="370840">%s%s%s</a:tr><a:tr h="370840">%s%s%s</a:tr></a:tbl></a:graphicData></a:graphic>'
    '</p:graphicFrame>' % (
        a16_creation_id("4D5E6F70-8192-4A3B-9C4D-5E6F708192A3"),
        ext_list("p", ("{D42A27DB-BD31-4B8C-83A1-F6EECF244321}", '<p14:modId xmlns:p14="%s" val="2712391253"/>' % P14)),
        a16_id("colId", COLUMN_ID, 2134567890), a16_id("colId", COLUMN_ID, 3987654321),
        cell("One", tc_pr_ext=ext_list("a", ("{C1F2D3E4-0000-4000-8000-000000000002}",
                                             '<a14:cellExtra xmlns:a14="%s"/>' % A14))),
        cell("Two", tc_ext=ext_list("a", ("{C1F2D3E4-0000-4000-8000-000000000003}",
                                          '<a14:tcExtra xmlns:a14="%s"/>' % A14))),
        a16_id("rowId", ROW_ID, 10000), cell("Three"), cell("Four"), a16_id("rowId", ROW_ID, 10001)))


# Locks as other producers write them: one not set given as such, and an extension.
FRAME_LOCKS = ('<a:graphicFrameLocks noGrp="1" noChangeAspect="0">%s</a:graphicFrameLocks>'
               % ext_list("a", ("{C1F2D3E4-0000-4000-8000-000000000004}", '<a14:lockExtra xmlns:a14="%s"/>' % A14)))


def graphic_frame_deck():
    return deck(TABLE_EXTENSIONS_FRAME.replace('<a:graphicFrameLocks noGrp="1"/>', FRAME_LOCKS))


def notes_extensions():
    """The creation ids PowerPoint gives a notes page and its notes master."""
    return [(NOTES_PART, "</p:notes>", ext_list("p", creation_id(1732050807)) + "</p:notes>"),
            (NOTES_MASTER_PART, "</p:notesMaster>", ext_list("p", creation_id(2236067977)) + "</p:notesMaster>")]


# The shape tree's own non-visual properties, as other producers name them.
TREE_HEAD = '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
NAMED_TREE = ('<p:nvGrpSpPr><p:cNvPr id="1" name="Slide Tree" descr="Everything on the slide"/><p:cNvGrpSpPr/>'
              '<p:nvPr>%s</p:nvPr></p:nvGrpSpPr>'
              % ext_list("p", ("{B3C4D5E6-0000-4000-8000-00000000000D}", '<p14:treeExtra xmlns:p14="%s"/>' % P14)))


def page_roots():
    """The attributes of the pages' roots the model does not read: a slide's
    ignorable namespaces (declared on its root), a layout drawn by the user,
    shapes and animations of the master not shown on the notes page."""
    ignorable = ' xmlns:p14="%s" xmlns:v="urn:schemas-microsoft-com:vml" mc:Ignorable="p14 v"' % P14
    root_end = 'presentationml/2006/main"><p:cSld>'
    return [(SLIDE, 'xmlns:mc="%s">' % MC, 'xmlns:mc="%s"%s showMasterPhAnim="0">' % (MC, ignorable)),
            (LAYOUT, 'type="obj" preserve="1">', 'type="obj" preserve="1" userDrawn="1" matchingName="Content" '
                                                 'showMasterSp="1">'),
            (MASTER, root_end, root_end.replace('">', '" xmlns:mc="%s"%s>' % (MC, ignorable), 1)),
            (NOTES_PART, root_end, root_end.replace('">', '" showMasterSp="0" showMasterPhAnim="0">', 1))]


def styled_picture_deck():
    """A picture with the style PowerPoint gives a shape: an accent outline."""
    tree = ('<p:pic><p:nvPicPr><p:cNvPr id="5" name="Picture 4"/><p:cNvPicPr><a:picLocks noChangeAspect="1"/>'
            '</p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch>'
            '</p:blipFill><p:spPr>%s%s</p:spPr>%s</p:pic>' % (xfrm(100, 100, 200, 200), RECT, SHAPE_STYLE))
    return deck(tree, slide_rels=[("rId2", "image", "../media/image1.png")],
                extra_parts={"ppt/media/image1.png": PNG})


SHAPE_STYLE = ('<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr></a:lnRef>'
               '<a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0">'
               '<a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor"><a:schemeClr val="lt1"/>'
               '</a:fontRef></p:style>')


# ------------------------------------------------ tables on a built-in style

MEDIUM_2_ACCENT_1 = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"


def _style_line(side, width=12700):
    return ('<a:%s><a:ln w="%d" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:%s>'
            % (side, width, side))


def _style_text(colour, bold=False):
    return ('<a:tcTxStyle%s><a:fontRef idx="minor"><a:prstClr val="black"/></a:fontRef><a:schemeClr val="%s"/>'
            '</a:tcTxStyle>' % (' b="on"' if bold else "", colour))


def _style_fill(tint=None):
    return ('<a:fill><a:solidFill><a:schemeClr val="accent1">%s</a:schemeClr></a:solidFill></a:fill>'
            % ('<a:tint val="%d"/>' % tint if tint else ""))


def _style_part(element, text="", borders="", fill=""):
    return "<a:%s>%s<a:tcStyle><a:tcBdr>%s</a:tcBdr>%s</a:tcStyle></a:%s>" % (element, text, borders, fill, element)


# The definition PowerPoint writes of the style it gives a new table.
MEDIUM_2_ACCENT_1_STYLE = (
    '<a:tblStyle styleId="%s" styleName="Medium Style 2 - Accent 1">' % MEDIUM_2_ACCENT_1
    + _style_part("wholeTbl", _style_text("dk1"), "".join(_style_line(side) for side in (
        "left", "right", "top", "bottom", "insideH", "insideV")), _style_fill(20000))
    + _style_part("band1H", fill=_style_fill(40000)) + _style_part("band2H")
    + _style_part("band1V", fill=_style_fill(40000)) + _style_part("band2V")
    + _style_part("lastCol", _style_text("lt1", True), fill=_style_fill())
    + _style_part("firstCol", _style_text("lt1", True), fill=_style_fill())
    + _style_part("lastRow", _style_text("lt1", True), _style_line("top", 38100), _style_fill())
    + _style_part("firstRow", _style_text("lt1", True), _style_line("bottom", 38100), _style_fill())
    + "</a:tblStyle>")

# A master's colour map of a dark deck: the light theme colours behind its text.
DARK_MAP = (MASTER, '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2"', '<p:clrMap bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2"')


def styled_table_deck(defined=False, tbl_pr_ext="", rows=4, columns=3, edits=()):
    """A table of `rows` by `columns` on the built-in style as python-pptx and
    PowerPoint write one: its first row set apart and its rows banded, the
    deck's table styles naming the style its default; `defined` when the part
    holds the style's definition (PowerPoint's form), `tbl_pr_ext` an
    extension list in its a:tblPr."""
    height, width = 370840, 2743200
    cells = "".join('<a:tr h="%d">%s</a:tr>' % (height, "".join(
        cell("R%dC%d" % (r, c)) for c in range(columns))) for r in range(rows))
    frame = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Table 3"/><p:cNvGraphicFramePr>'
             '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
             '<p:xfrm><a:off x="457200" y="1524000"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic>'
             '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>'
             '<a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>%s</a:tableStyleId>%s</a:tblPr><a:tblGrid>%s'
             '</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
             % (width * columns, height * rows, MEDIUM_2_ACCENT_1, tbl_pr_ext,
                '<a:gridCol w="%d"/>' % width * columns, cells))
    styles = foreign._CT + ('<a:tblStyleLst xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
                            'def="%s"%s' % (MEDIUM_2_ACCENT_1, ">%s</a:tblStyleLst>" % MEDIUM_2_ACCENT_1_STYLE
                                            if defined else "/>"))
    return deck(frame, extra_parts={"ppt/tableStyles.xml": styles},
                content_types={"ppt/tableStyles.xml": _PML + "tableStyles+xml"},
                edits=[("ppt/_rels/presentation.xml.rels", "</Relationships>",
                        '<Relationship Id="rId90" Type="%stableStyles" Target="tableStyles.xml"/></Relationships>'
                        % foreign._R)] + list(edits))


TABLE_PROPERTIES_EXTENSIONS = ext_list("a", ("{C1F2D3E4-0000-4000-8000-000000000005}",
                                             '<a14:tableExtra xmlns:a14="%s" val="1"/>' % A14))


# ------------------------------------------------- sounds of links, locks cleared

# A sound a shape plays when clicked, as PowerPoint writes the action: no
# link of its own, the sound embedded.
SOUND_LINK_TREE = (
    '<p:sp><p:nvSpPr><p:cNvPr id="2" name="Rectangle 1"><a:hlinkClick r:id="" action="ppaction://noaction" '
    'highlightClick="1"><a:snd r:embed="rId2" name="chimes.wav"/></a:hlinkClick></p:cNvPr><p:cNvSpPr/><p:nvPr/>'
    '</p:nvSpPr><p:spPr>%s%s</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/>'
    '<a:t>Sounds</a:t></a:r></a:p></p:txBody></p:sp>' % (xfrm(50, 50, 200, 100), RECT))
# A short RIFF WAVE of silence.
WAV = (b"RIFF" + (36 + 8).to_bytes(4, "little") + b"WAVEfmt " + (16).to_bytes(4, "little")
       + bytes([1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0]) + b"data" + (8).to_bytes(4, "little")
       + bytes([0x80] * 8))


def sound_link_deck():
    return deck(SOUND_LINK_TREE, slide_rels=[("rId2", "audio", "../media/audio1.wav")],
                extra_parts={"ppt/media/audio1.wav": WAV},
                edits=[("[Content_Types].xml", '<Default Extension="png"',
                        '<Default Extension="wav" ContentType="audio/wav"/><Default Extension="png"')])


# Locks of every kind of shape, some given as not set ("0"), as other producers write them.
CLEARED_LOCKS_TREE = (
    shape(2, "Rectangle 1", xfrm(50, 50, 200, 100) + RECT).replace(
        "<p:cNvSpPr/>", '<p:cNvSpPr><a:spLocks noGrp="1" noRot="0" noChangeArrowheads="0"/></p:cNvSpPr>')
    + '<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="3" name="Straight Connector 2"/><p:cNvCxnSpPr>'
    '<a:cxnSpLocks noMove="0" noResize="1"/></p:cNvCxnSpPr><p:nvPr/></p:nvCxnSpPr><p:spPr>%s'
    '<a:prstGeom prst="line"><a:avLst/></a:prstGeom></p:spPr></p:cxnSp>' % xfrm(50, 200, 200, 0)
    + '<p:pic><p:nvPicPr><p:cNvPr id="5" name="Picture 4"/><p:cNvPicPr><a:picLocks noChangeAspect="1" noCrop="0"/>'
    '</p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch>'
    '</p:blipFill><p:spPr>%s%s</p:spPr></p:pic>' % (xfrm(300, 50, 100, 100), RECT)
    + '<p:grpSp><p:nvGrpSpPr><p:cNvPr id="6" name="Group 5"/><p:cNvGrpSpPr><a:grpSpLocks noUngrp="0" noRot="0"/>'
    '</p:cNvGrpSpPr><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="5080000" y="2540000"/>'
    '<a:ext cx="1270000" cy="1270000"/><a:chOff x="5080000" y="2540000"/><a:chExt cx="1270000" cy="1270000"/>'
    '</a:xfrm></p:grpSpPr>%s</p:grpSp>' % shape(7, "Oval 6", xfrm(400, 200, 100, 100)
                                            + '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom>'))


def cleared_locks_deck():
    return deck(CLEARED_LOCKS_TREE, slide_rels=[("rId2", "image", "../media/image1.png")],
                extra_parts={"ppt/media/image1.png": PNG})


# ------------------------------------------- notes pages, as python-pptx writes them

_PML = "application/vnd.openxmlformats-officedocument.presentationml."


def _ph_sp(shape_id, name, ph, locks, sp_pr, body):
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr><a:spLocks %s/></p:cNvSpPr>'
            '<p:nvPr><p:ph %s/></p:nvPr></p:nvSpPr><p:spPr>%s</p:spPr>%s</p:sp>'
            % (shape_id, name, locks, ph, sp_pr, body))


def _box(x, y, w, h, more=""):
    return ('<a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>%s' % (x, y, w, h, more))


def _text(lst, paragraphs):
    return ('<p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/>'
            '<a:lstStyle>%s</a:lstStyle>%s</p:txBody>' % (lst, paragraphs))


_LEVELS = "".join(
    '<a:lvl%dpPr marL="%d" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1">'
    '<a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>'
    '<a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl%dpPr>'
    % (n, (n - 1) * 457200, n) for n in range(1, 10))

MASTER_PLACEHOLDERS = [
    _ph_sp(2, "Header Placeholder 1", 'type="hdr" sz="quarter"', 'noGrp="1"', _box(0, 0, 2971800, 458788),
           _text('<a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr>', '<a:p><a:endParaRPr lang="en-US"/></a:p>')),
    _ph_sp(3, "Date Placeholder 2", 'type="dt" idx="1"', 'noGrp="1"', _box(3884613, 0, 2971800, 458788),
           _text('<a:lvl1pPr algn="r"><a:defRPr sz="1200"/></a:lvl1pPr>',
                 '<a:p><a:fld id="{A1B2C3D4-0000-4000-8000-000000000001}" type="datetimeFigureOut">'
                 '<a:rPr lang="en-US"/><a:t>1/1/2024</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>')),
    _ph_sp(4, "Slide Image Placeholder 3", 'type="sldImg" idx="2"', 'noGrp="1" noRot="1" noChangeAspect="1"',
           _box(685800, 1143000, 5486400, 3086100,
                '<a:noFill/><a:ln w="12700"><a:solidFill><a:prstClr val="black"/></a:solidFill></a:ln>'), ""),
    _ph_sp(5, "Notes Placeholder 4", 'type="body" sz="quarter" idx="3"', 'noGrp="1"',
           _box(685800, 4400550, 5486400, 3600450),
           _text("", '<a:p><a:pPr lvl="0"/><a:r><a:rPr lang="en-US"/><a:t>Click to edit Master text styles</a:t>'
                     '</a:r></a:p><a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US"/><a:t>Second level</a:t></a:r></a:p>')),
    _ph_sp(6, "Footer Placeholder 5", 'type="ftr" sz="quarter" idx="4"', 'noGrp="1"',
           _box(0, 8685213, 2971800, 458787),
           _text('<a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr>', '<a:p><a:endParaRPr lang="en-US"/></a:p>')),
    _ph_sp(7, "Slide Number Placeholder 6", 'type="sldNum" sz="quarter" idx="5"', 'noGrp="1"',
           _box(3884613, 8685213, 2971800, 458787),
           _text('<a:lvl1pPr algn="r"><a:defRPr sz="1200"/></a:lvl1pPr>',
                 '<a:p><a:fld id="{A1B2C3D4-0000-4000-8000-000000000002}" type="slidenum"><a:rPr lang="en-US"/>'
                 '<a:t>&lt;#&gt;</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>')),
]

NOTES_MASTER = foreign._CT + (
    '<p:notesMaster %s><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg><p:spTree>'
    '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>'
    '<a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>'
    '%s</p:spTree></p:cSld><p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" '
    'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
    '<p:notesStyle>%s</p:notesStyle></p:notesMaster>' % (foreign.NS_DECL, "".join(MASTER_PLACEHOLDERS), _LEVELS))


def notes_slide(words):
    return foreign._CT + (
        '<p:notes %s><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
        '</p:nvGrpSpPr><p:grpSpPr/>%s%s%s</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
        '</p:notes>' % (
            foreign.NS_DECL,
            _ph_sp(2, "Slide Image Placeholder 1", 'type="sldImg"', 'noGrp="1" noRot="1" noChangeAspect="1"', "", ""),
            _ph_sp(3, "Notes Placeholder 2", 'type="body" idx="1"', 'noGrp="1"', "",
                   '<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r></a:p>'
                   '</p:txBody>' % words),
            _ph_sp(4, "Slide Number Placeholder 3", 'type="sldNum" sz="quarter" idx="5"', 'noGrp="1"', "",
                   '<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:fld id="{A1B2C3D4-0000-4000-8000-000000000003}" '
                   'type="slidenum"><a:rPr lang="en-US"/><a:t>1</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>'
                   '</p:txBody>')))


def notes_package(words="Speaker words of the first slide", edits=()):
    """A one-slide deck with a python-pptx notes master and notes page, its parts then edited."""
    data = foreign.package([(1, placeholder(2, "Title 1", 'type="title"', text="Slide Title"))],
                           extra_parts={
                               NOTES_MASTER_PART: NOTES_MASTER,
                               "ppt/notesMasters/_rels/notesMaster1.xml.rels": foreign.rels(
                                   ("rId1", "theme", "../theme/theme1.xml")),
                               NOTES_PART: notes_slide(words),
                               "ppt/notesSlides/_rels/notesSlide1.xml.rels": foreign.rels(
                                   ("rId1", "notesMaster", "../notesMasters/notesMaster1.xml"),
                                   ("rId2", "slide", "../slides/slide1.xml")),
                               "slide rels": [(1, ("rId9", "notesSlide", "../notesSlides/notesSlide1.xml"))]},
                           content_types={NOTES_MASTER_PART: _PML + "notesMaster+xml",
                                          NOTES_PART: _PML + "notesSlide+xml"})
    return edited(data, [
        (PRESENTATION, "</p:sldMasterIdLst>",
         '</p:sldMasterIdLst><p:notesMasterIdLst><p:notesMasterId r:id="rId9"/></p:notesMasterIdLst>'),
        ("ppt/_rels/presentation.xml.rels", "</Relationships>",
         '<Relationship Id="rId9" Type="%snotesMaster" Target="notesMasters/notesMaster1.xml"/></Relationships>'
         % foreign._R)] + list(edits))


# A notes master's map swapping backgrounds and texts (a dark notes master);
# a notes page mapping them back, its accents swapped.
STANDARD_MAP = 'bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2"'
SWAPPED_MAP = 'bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2"'
NOTES_OVERRIDE = ('<a:overrideClrMapping bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent2" accent2="accent1" '
                  'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
                  'folHlink="folHlink"/>')
# A shape of the notes page filled with the first background colour.
BACKGROUND_BOX = ('<p:sp><p:nvSpPr><p:cNvPr id="9" name="Box"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s%s'
                  '<a:solidFill><a:schemeClr val="bg1"/></a:solidFill></p:spPr></p:sp>' % (xfrm(10, 10, 40, 40), RECT))


def swapped_notes_deck(override=True):
    """The notes package with the swapped map on its notes master, the
    override on its notes page (when `override`) and the box on it."""
    edits = [(NOTES_MASTER_PART, STANDARD_MAP, SWAPPED_MAP), (NOTES_PART, "</p:spTree>", BACKGROUND_BOX + "</p:spTree>")]
    if override:
        edits.append((NOTES_PART, "<a:masterClrMapping/>", NOTES_OVERRIDE))
    return notes_package(edits=edits)


# A 2 x 1 picture, its top half red and its bottom half blue, for picture bullets.
STRIPES = image_support.png_bytes(40, 20, [[(255, 0, 0, 255)] * 40] * 10 + [[(0, 0, 255, 255)] * 40] * 10)
STRIPES_REL = ("rId2", "image", "../media/image1.png")


def bulleted(text, bullet):
    """A paragraph of 24 point text half an inch in, its bullet (the a:pPr's
    content `bullet`) hanging in front of it."""
    return ('<a:p><a:pPr marL="457200" indent="-457200">%s</a:pPr><a:r><a:rPr lang="en-US" sz="2400"/><a:t>%s</a:t>'
            '</a:r></a:p>' % (bullet, text))


BLIP = '<a:buBlip><a:blip r:embed="rId2"/></a:buBlip>'
# The stripes at the text's size and at twice it.
PICTURE_BULLETS = [bulleted("Picture", BLIP), bulleted("Twice", '<a:buSzPct val="200000"/>' + BLIP)]


def _text_box(paragraphs):
    return ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="TextBox 1"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s%s</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>%s</p:txBody></p:sp>'
            % (xfrm(20, 20, 600, 200), RECT, "".join(paragraphs)))


def text_bullets_deck():
    """A bullet in the text's colour, size and font, then picture bullets."""
    tree = _text_box([bulleted("Text", '<a:buClrTx/><a:buSzTx/><a:buFontTx/><a:buChar char="\u2022"/>')]
                     + PICTURE_BULLETS)
    return deck(tree, slide_rels=[STRIPES_REL], extra_parts={"ppt/media/image1.png": STRIPES})


# A picture bullet whose a:blip holds the SVG drawn in its place, as PowerPoint writes an icon bullet.
SVG_BULLET = ('<a:buBlip><a:blip r:embed="rId2"><a:extLst><a:ext uri="{96DAC541-7B7A-43D3-8B79-37D633B846F1}">'
              '<asvg:svgBlip xmlns:asvg="%s" r:embed="rId3"/></a:ext></a:extLst></a:blip></a:buBlip>' % ASVG)


def svg_bullet_deck():
    return deck(_text_box([bulleted("Icon", SVG_BULLET)]),
                slide_rels=[STRIPES_REL, ("rId3", "image", "../media/image2.svg")],
                extra_parts={"ppt/media/image1.png": STRIPES, "ppt/media/image2.svg": SVG}, edits=[SVG_DEFAULT])


# ------------------------------------------------------ zoom and media frames

PSLZ = "http://schemas.microsoft.com/office/powerpoint/2016/slidezoom"
PSEZ = "http://schemas.microsoft.com/office/powerpoint/2016/sectionzoom"
P166 = "http://schemas.microsoft.com/office/powerpoint/2016/6/main"
ZOOMED_SECTION = "{6C1F0B2A-3D4E-4F50-8A6B-7C8D9E0F1A2B}"


def _zoom(shape_id, prefix, uri, kind, target, y):
    """A zoom frame as PowerPoint writes it: the frame of its `kind`
    (sldZm, sectionZm) on `target` for readers of `prefix`, else its
    picture linking the zoomed slide, outlined in light grey; the frame's
    p:nvPr holds its modification id, both their creation ids."""
    frame = xfrm(100, y, 200, 150).replace("a:xfrm", "p:xfrm")
    properties = ('<%s:zmPr id="{0E1D2C3B-4A59-4687-9586-A4B3C2D1E0F%d}" returnToParent="0" transitionDur="1000">'
                  '<p166:blipFill xmlns:p166="%s"><a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch>'
                  '</p166:blipFill><p166:spPr xmlns:p166="%s"><a:xfrm><a:off x="0" y="0"/><a:ext cx="2540000" '
                  'cy="1905000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p166:spPr></%s:zmPr>'
                  % (prefix, shape_id, P166, P166, prefix))
    return ('<mc:AlternateContent xmlns:mc="%s"><mc:Choice xmlns:%s="%s" Requires="%s"><p:graphicFrame>'
            '<p:nvGraphicFramePr><p:cNvPr id="%d" name="Zoom %d">%s</p:cNvPr><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noChangeAspect="1"/></p:cNvGraphicFramePr><p:nvPr>%s</p:nvPr></p:nvGraphicFramePr>'
            '%s<a:graphic><a:graphicData uri="%s"><%s:%s><%s:%sObj %s>%s</%s:%sObj></%s:%s></a:graphicData>'
            '</a:graphic></p:graphicFrame></mc:Choice><mc:Fallback><p:pic><p:nvPicPr><p:cNvPr id="%d" '
            'name="Zoom %d"><a:hlinkClick r:id="rId3" action="ppaction://hlinksldjump"/>%s</p:cNvPr><p:cNvPicPr>'
            '<a:picLocks noGrp="1" noRot="1" noChangeAspect="1"/></p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill>'
            '<a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s<a:ln w="3175">'
            '<a:solidFill><a:prstClr val="ltGray"/></a:solidFill></a:ln></p:spPr></p:pic>'
            '</mc:Fallback></mc:AlternateContent>'
            % (MC, prefix, uri, prefix, shape_id, shape_id,
               a16_creation_id("5D0A3C1E-2B4F-4A6D-9E8C-7F1B2A3C4D5%d" % shape_id),
               ext_list("p", ("{D42A27DB-BD31-4B8C-83A1-F6EECF244321}",
                              '<p14:modId xmlns:p14="%s" val="%d"/>' % (P14, 2863468930 + shape_id))),
               frame, uri, prefix, kind, prefix, kind, target, properties, prefix, kind, prefix, kind,
               shape_id, shape_id, a16_creation_id("6E1B4D2F-3C50-4B7E-8F9D-0A2B3C4D5E6%d" % shape_id),
               xfrm(100, y, 200, 150), RECT))


def zoom_deck():
    """A slide zoom and a section zoom of the second slide (its own section) on the first."""
    tree = (_zoom(4, "pslz", PSLZ, "sldZm", 'sldId="257" cId="0"', 50)
            + _zoom(5, "psez", PSEZ, "sectionZm", 'sectionId="%s"' % ZOOMED_SECTION, 250))
    sections = ext_list("p", ("{521415D9-36F7-43E2-AB2F-B90AF26B5E84}", (
        '<p14:sectionLst xmlns:p14="%s"><p14:section name="First" id="{6C1F0B2A-3D4E-4F50-8A6B-7C8D9E0F1A2A}">'
        '<p14:sldIdLst><p14:sldId id="256"/></p14:sldIdLst></p14:section><p14:section name="Zoomed" id="%s">'
        '<p14:sldIdLst><p14:sldId id="257"/></p14:sldIdLst></p14:section></p14:sectionLst>' % (P14, ZOOMED_SECTION))))
    data = package([(1, tree), (1, PLAIN_TREE)], extra_parts={
        "ppt/media/image1.png": PNG,
        "slide rels": [(1, ("rId2", "image", "../media/image1.png")), (1, ("rId3", "slide", "slide2.xml"))]})
    return edited(data, [(PRESENTATION, "</p:presentation>", sections + "</p:presentation>")])


PSUZ = "http://schemas.microsoft.com/office/powerpoint/2016/summaryzoom"
SUMMARY_SECTIONS = ["{6C1F0B2A-3D4E-4F50-8A6B-7C8D9E0F1A2%s}" % last for last in "ABC"]


def summary_zoom_deck():
    """A summary zoom on the first slide of the sections of the second and
    the third, as PowerPoint writes it: its fallback a group of the
    sections' pictures, each linking its section's slide, outlined in light
    grey, of ids and names of their own."""
    tiles, pictures = "", ""
    for n, (section, x) in enumerate(zip(SUMMARY_SECTIONS[1:], (0, 220)), 1):
        cell = '<a:off x="%d" y="0"/><a:ext cx="2540000" cy="1905000"/>' % (x * 12700)
        tiles += ('<psuz:summaryZmObj sectionId="%s"><psuz:zmPr id="{0E1D2C3B-4A59-4687-9586-A4B3C2D1E0F%d}" '
                  'returnToParent="0" transitionDur="1000"><p166:blipFill xmlns:p166="%s"><a:blip r:embed="rId2"/>'
                  '<a:stretch><a:fillRect/></a:stretch></p166:blipFill><p166:spPr xmlns:p166="%s"><a:xfrm>%s'
                  '</a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p166:spPr></psuz:zmPr>'
                  '</psuz:summaryZmObj>' % (section, n, P166, P166, cell))
        pictures += ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="Section Zoom %d"><a:hlinkClick r:id="rId%d" '
                     'action="ppaction://hlinksldjump"/>%s</p:cNvPr><p:cNvPicPr><a:picLocks noGrp="1" noRot="1" '
                     'noChangeAspect="1"/></p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId2"/>'
                     '<a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s<a:ln w="3175"><a:solidFill>'
                     '<a:prstClr val="ltGray"/></a:solidFill></a:ln></p:spPr></p:pic>'
                     % (4 + n, 4 + n, 2 + n, a16_creation_id("6E1B4D2F-3C50-4B7E-8F9D-0A2B3C4D5E6%d" % n),
                        xfrm(50 + x, 100, 200, 150), RECT))
    frame = xfrm(50, 100, 420, 150)
    tree = ('<mc:AlternateContent xmlns:mc="%s"><mc:Choice xmlns:psuz="%s" Requires="psuz"><p:graphicFrame>'
            '<p:nvGraphicFramePr><p:cNvPr id="4" name="Summary Section Zoom 3">%s</p:cNvPr><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noChangeAspect="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>%s'
            '<a:graphic><a:graphicData uri="%s"><psuz:summaryZm>%s<psuz:gridLayout/></psuz:summaryZm>'
            '</a:graphicData></a:graphic></p:graphicFrame></mc:Choice><mc:Fallback><p:grpSp><p:nvGrpSpPr>'
            '<p:cNvPr id="4" name="Summary Section Zoom 3">%s</p:cNvPr><p:cNvGrpSpPr><a:grpSpLocks noGrp="1" '
            'noUngrp="1" noRot="1" noChangeAspect="1"/></p:cNvGrpSpPr><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>%s'
            '</p:grpSpPr>%s</p:grpSp></mc:Fallback></mc:AlternateContent>'
            % (MC, PSUZ, a16_creation_id("5D0A3C1E-2B4F-4A6D-9E8C-7F1B2A3C4D50"),
               frame.replace("a:xfrm", "p:xfrm"), PSUZ, tiles,
               a16_creation_id("5D0A3C1E-2B4F-4A6D-9E8C-7F1B2A3C4D51"),
               frame.replace("</a:xfrm>", '<a:chOff x="%d" y="%d"/><a:chExt cx="%d" cy="%d"/></a:xfrm>'
                             % tuple(v * 12700 for v in (50, 100, 420, 150))), pictures))
    sections = ext_list("p", ("{521415D9-36F7-43E2-AB2F-B90AF26B5E84}", '<p14:sectionLst xmlns:p14="%s">%s'
                              '</p14:sectionLst>' % (P14, "".join(
                                  '<p14:section name="%s" id="%s"><p14:sldIdLst><p14:sldId id="%d"/></p14:sldIdLst>'
                                  '</p14:section>' % (name, guid, 256 + n) for n, (name, guid) in enumerate(
                                      zip(("Summary", "Second", "Third"), SUMMARY_SECTIONS))))))
    data = package([(1, tree), (1, PLAIN_TREE), (1, PLAIN_TREE)], extra_parts={
        "ppt/media/image1.png": PNG,
        "slide rels": [(1, ("rId2", "image", "../media/image1.png")), (1, ("rId3", "slide", "slide2.xml")),
                       (1, ("rId4", "slide", "slide3.xml"))]})
    return edited(data, [(PRESENTATION, "</p:presentation>", sections + "</p:presentation>")])


MP4 = b"\x00\x00\x00\x18ftypmp42\x00\x00\x00\x00mp42isom" + b"\x00" * 40
MEDIA_REL = "http://schemas.microsoft.com/office/2007/relationships/media"


# What PowerPoint's media extension holds of a clip: its trim, fades and bookmarks.
MEDIA_SETTINGS = ('<p14:trim st="1000" end="2500.5"/><p14:fade inDur="500" outDur="750"/><p14:bmkLst>'
                  '<p14:bmk name="Chorus" time="1500"/><p14:bmk name="End" time="4250.25"/></p14:bmkLst>')
LINKED_VIDEO = "file:///C:/Clips/clip.mp4"


def video_deck(locks='<a:picLocks noRot="1" noChangeAspect="1"/>', media="", linked=False, audio=False):
    """A video (a sound, with `audio`) as PowerPoint writes one: its locks
    (`locks`, a p:cNvPicPr's content), its p:cNvPr's creation id, the medium
    related as the video and as media (what its media extension holds,
    `media`; a linked file's when `linked`), and an extension of p:nvPr
    besides the media one."""
    kind, extension, data = ("audio", "wav", WAV) if audio else ("video", "mp4", MP4)
    tree = ('<p:pic><p:nvPicPr><p:cNvPr id="4" name="clip">%s</p:cNvPr><p:cNvPicPr>%s</p:cNvPicPr><p:nvPr>'
            '<a:%sFile r:link="rId2"/>%s</p:nvPr></p:nvPicPr><p:blipFill><a:blip r:embed="rId4"/><a:stretch>'
            '<a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s</p:spPr></p:pic>'
            % (a16_creation_id("9A8B7C6D-5E4F-4A3B-8C2D-1E0F9A8B7C6D"), locks, kind, ext_list(
                "p", ("{DAA4B4D4-6D71-4841-9C94-3DE7FCFB9230}", '<p14:media xmlns:p14="%s" r:%s="rId3">%s</p14:media>'
                      % (P14, "link" if linked else "embed", media)),
                ("{C1F2D3E4-0000-4000-8000-00000000000C}", '<p14:nvExtra xmlns:p14="%s" val="2"/>' % P14)),
               xfrm(100, 100, 320, 180), RECT))
    part = "media1." + extension
    medium = (LINKED_VIDEO.replace(".mp4", "." + extension), "External") if linked else ("../media/" + part,)
    return deck(tree, slide_rels=[("rId2", kind) + medium, ("rId3", MEDIA_REL) + medium,
                                  ("rId4", "image", "../media/image1.png")],
                extra_parts={"ppt/media/image1.png": PNG, **({} if linked else {"ppt/media/" + part: data})},
                edits=[("[Content_Types].xml", '<Default Extension="png"',
                        '<Default Extension="%s" ContentType="%s/%s"/><Default Extension="png"'
                        % (extension, kind, "x-wav" if audio else extension))])


# ---------------------------------------------------------- whole producers

def powerpoint_deck():
    """The kinds above together on one slide, as PowerPoint writes a deck."""
    tree = (SHAPE_EXTENSIONS_TREE.replace('id="2"', 'id="9"') + SYSTEM_COLOUR_TREE.replace('id="2"', 'id="4"')
            + LINE_EXTENSIONS_TREE.replace('id="2"', 'id="11"') + HYPERLINK_TREE.replace('id="2"', 'id="13"'))
    roots = [edit for edit in page_roots() if edit[0] != NOTES_PART]
    return deck(tree, presentation_extensions() + page_extensions() + system_colour_theme() + theme_script_fonts()
                + roots, slide_rels=HYPERLINK_RELS)


def libreoffice_deck():
    """A text box and a shape with no style, a transition with its speed."""
    tree = (shape(2, "TextBox 1", xfrm(50, 50, 300, 40) + RECT + "<a:noFill/>", tx_box=True)
            + shape(3, "Shape 2", xfrm(50, 150, 300, 100) + RECT + solid("729FCF")))
    return deck(tree, transition("slow"))


def libreoffice_habits_deck():
    """What LibreOffice writes that other producers seldom do: lines of width 0, a custom geometry of guides in
    its own coordinates, an underline following its text, a bullet font's character set, a picture's empty
    description, empty and unread document properties, a transition saying nothing but its speed and its
    fallback, a theme's path focus of no direction and a shadow's alpha to the last digit."""
    geometry = ('<a:custGeom><a:avLst/><a:gdLst><a:gd name="textAreaLeft" fmla="*/ 0 w 1800000"/><a:gd '
                'name="textAreaRight" fmla="*/ 1800360 w 1800000"/><a:gd name="textAreaTop" fmla="*/ 360 h 900000"/>'
                '<a:gd name="textAreaBottom" fmla="*/ 900720 h 900000"/></a:gdLst><a:ahLst/><a:rect l="textAreaLeft" '
                't="textAreaTop" r="textAreaRight" b="textAreaBottom"/><a:pathLst><a:path w="21600" h="21600"><a:moveTo>'
                '<a:pt x="0" y="0"/></a:moveTo><a:lnTo><a:pt x="16200" y="0"/></a:lnTo><a:lnTo><a:pt x="21600" '
                'y="10800"/></a:lnTo><a:lnTo><a:pt x="0" y="21600"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom>')
    hairline = '<a:ln w="0"><a:solidFill><a:srgbClr val="3465a4"/></a:solidFill></a:ln>'
    tree = (shape(2, "", xfrm(50, 50, 200, 100) + geometry + solid("729FCF") + hairline)
            .replace('<a:rPr lang="en-US" dirty="0"/>', '<a:rPr lang="en-US" u="sng"><a:uLnTx/><a:uFillTx/></a:rPr>')
            .replace("<a:p><a:r>", '<a:p><a:pPr><a:buFont typeface="starbats" charset="2"/><a:buChar char="\uf095"/>'
                                   '</a:pPr><a:r>')
            + SVG_TREE.replace('name="Graphic 4"', 'name="" descr=""').replace(
                '<a:extLst><a:ext uri="{96DAC541-7B7A-43D3-8B79-37D633B846F1}"><asvg:svgBlip xmlns:asvg="%s" '
                'r:embed="rId3"/></a:ext></a:extLst>' % ASVG, ""))
    scheme = ('<a:fmtScheme name="Office"><a:fillStyleLst>%s</a:fillStyleLst><a:lnStyleLst>%s</a:lnStyleLst>'
              '<a:effectStyleLst>%s</a:effectStyleLst><a:bgFillStyleLst>%s<a:gradFill rotWithShape="1"><a:gsLst>'
              '<a:gs pos="0"><a:schemeClr val="phClr"/></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:shade '
              'val="20000"/></a:schemeClr></a:gs></a:gsLst><a:path path="circle"><a:fillToRect l="50000" t="-80000" '
              'r="50000" b="180000"/></a:path></a:gradFill>%s</a:bgFillStyleLst></a:fmtScheme>'
              % (solid("FFFFFF") * 3, ('<a:ln w="9525">%s</a:ln>' % solid("000000")) * 3,
                 '<a:effectStyle><a:effectLst><a:outerShdw blurRad="40000" dist="20000" dir="5400000" '
                 'rotWithShape="0"><a:srgbClr val="000000"><a:alpha val="35000"/></a:srgbClr></a:outerShdw>'
                 '</a:effectLst></a:effectStyle>' * 3, solid("FFFFFF"), solid("FFFFFF")))
    core = ('<dc:creator></dc:creator><dc:description></dc:description><dc:language>en-US</dc:language>'
            '<cp:lastModifiedBy></cp:lastModifiedBy><cp:revision>0</cp:revision><dc:subject></dc:subject>'
            '<dc:title></dc:title>')
    return edited(package([(1, tree)], core=core, extra_parts={"slide rels": [(1, ("rId2", "image",
                                                                                    "../media/image1.png"))],
                                                                "ppt/media/image1.png": SNAPSHOT_PNG}),
                  [(THEME, foreign.FORMAT_SCHEME, scheme),
                   (SLIDE, "</p:clrMapOvr>", '</p:clrMapOvr><mc:AlternateContent><mc:Choice xmlns:p14="%s" '
                    'Requires="p14"><p:transition spd="slow" p14:dur="2000"></p:transition></mc:Choice><mc:Fallback>'
                    '<p:transition spd="slow"></p:transition></mc:Fallback></mc:AlternateContent>' % P14)])


def python_pptx_deck():
    """Placeholders with empty p:spPr on the default template's layout."""
    tree = (placeholder(2, "Title 1", 'type="title"', text="A title")
            + placeholder(3, "Content Placeholder 2", 'idx="1"', text="Body")
            + '<p:sp><p:nvSpPr><p:cNvPr id="4" name="TextBox 3"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s%s<a:noFill/></p:spPr><p:txBody><a:bodyPr wrap="none"><a:spAutoFit/></a:bodyPr>'
            '<a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>A text box</a:t></a:r></a:p></p:txBody></p:sp>'
            % (xfrm(100, 300, 200, 30), RECT))
    return deck(tree)


# ------------------------------------------- parts reached through kept markup

WE = "http://schemas.microsoft.com/office/webextensions/webextension/2010/11"
WEBEXTENSION = "ppt/webextensions/webextension1.xml"
WEBEXTENSION_CT = "application/vnd.ms-office.webextension+xml"
WEBEXTENSION_REL = "http://schemas.microsoft.com/office/2011/relationships/webextension"
SNAPSHOT_PNG = image_support.png_bytes(2, 2, [[(0, 128, 255, 255)] * 2] * 2)


def webextension_part():
    """An add-in's part as PowerPoint writes it: its properties and the
    snapshot picture it relates."""
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<we:webextension xmlns:we="%s" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
            'id="{5C3A2E1F-7B6D-4E8A-9F0B-1C2D3E4F5A6B}"><we:reference id="wa104381063" version="1.0.0.0" '
            'store="en-US" storeType="OMEX"/><we:alternateReferences/><we:properties><we:property name="mode" '
            'value="&quot;edit&quot;"/></we:properties><we:bindings/><we:snapshot r:embed="rId1"/></we:webextension>'
            % WE)


def webextension_ext(rid):
    """A slide's extension relating the add-in part."""
    return ("{D3B2A1C0-9E8F-4A7B-8C6D-5E4F3A2B1C0D}", '<we:webextensionref xmlns:we="%s" r:id="%s"/>' % (WE, rid))


def extension_part_deck(slides=1):
    """`slides` slides whose p:extLst relate one add-in part (shared when
    more than one), which relates its snapshot."""
    extra = {WEBEXTENSION: webextension_part(),
             "ppt/webextensions/_rels/webextension1.xml.rels": rels(("rId1", "image", "../media/image1.png")),
             "ppt/media/image1.png": SNAPSHOT_PNG,
             "slide rels": [(n, ("rId7", WEBEXTENSION_REL, "../webextensions/webextension1.xml"))
                            for n in range(1, slides + 1)]}
    data = package([(1, PLAIN_TREE)] * slides, extra_parts=extra, content_types={WEBEXTENSION: WEBEXTENSION_CT})
    return edited(data, [("ppt/slides/slide%d.xml" % n, "</p:sld>", ext_list("p", webextension_ext("rId7"))
                          + "</p:sld>") for n in range(1, slides + 1)])


VML_CT = "application/vnd.openxmlformats-officedocument.vmlDrawing"
OLE_BYTES = b"an OLE compound file" * 8


def _ole_frame(ole_attributes, inner):
    return ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Object 3"/><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noChangeAspect="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
            '<p:xfrm><a:off x="1270000" y="1270000"/><a:ext cx="2540000" cy="1905000"/></p:xfrm><a:graphic>'
            '<a:graphicData uri="http://schemas.openxmlformats.org/presentationml/2006/ole"><p:oleObj %s>%s'
            '</p:oleObj></a:graphicData></a:graphic></p:graphicFrame>' % (ole_attributes, inner))


# The object's preview picture in the frame, its picture related as `rid`.
def _ole_preview(rid):
    return ('<p:pic><p:nvPicPr><p:cNvPr id="0" name=""/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>'
            '<a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm>'
            '<a:off x="1270000" y="1270000"/><a:ext cx="2540000" cy="1905000"/></a:xfrm><a:prstGeom prst="rect">'
            '<a:avLst/></a:prstGeom></p:spPr></p:pic>' % rid)


# An OLE object whose preview is in the slide's legacy drawing, which relates
# the preview and the object's embedding too, as PowerPoint 2007 writes it.
OLE_TREE = _ole_frame('spid="_x0000_s1026" name="Worksheet" r:id="rId3" imgW="2540000" imgH="1905000" '
                      'progId="Excel.Sheet.8"', '<p:embed/>')
OLE_VML = ('<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" '
           'xmlns:p="urn:schemas-microsoft-com:office:powerpoint"><o:shapelayout v:ext="edit"><o:idmap v:ext="edit" '
           'data="1"/></o:shapelayout><v:shape id="_x0000_s1026" type="#_x0000_t75" style="position:absolute;'
           'width:200pt;height:150pt"><v:imagedata o:relid="rId1" o:title=""/></v:shape>'
           '<o:OLEObject Type="Embed" ProgID="Excel.Sheet.8" ShapeID="_x0000_s1026" r:id="rId2" '
           'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/></xml>')


def legacy_ole_deck():
    return deck(OLE_TREE, slide_rels=[("rId3", "oleObject", "../embeddings/oleObject1.bin"),
                                      ("rId4", "vmlDrawing", "../drawings/vmlDrawing1.vml")],
                extra_parts={"ppt/drawings/vmlDrawing1.vml": OLE_VML,
                             "ppt/drawings/_rels/vmlDrawing1.vml.rels": rels(
                                 ("rId1", "image", "../media/image1.png"),
                                 ("rId2", "oleObject", "../embeddings/oleObject1.bin")),
                             "ppt/media/image1.png": PNG, "ppt/embeddings/oleObject1.bin": OLE_BYTES},
                content_types={"ppt/drawings/vmlDrawing1.vml": VML_CT})


# The same object as PowerPoint 2010 writes it: for readers of VML the frame
# naming its shape in the legacy drawing, for others the frame with its
# preview picture; the embedding an Excel package relating a picture of its own.
OLE_PACKAGE = "ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx"
OLE_PACKAGE_RELS = "ppt/embeddings/_rels/Microsoft_Excel_Worksheet1.xlsx.rels"
OLE_PACKAGE_BYTES = b"PK an Excel package" * 8
OLE_OWN_PNG = image_support.png_bytes(2, 2, [[(0, 128, 0, 255)] * 2] * 2)
XLSX_CT = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"
OLE_CHOICE_TREE = (
    '<mc:AlternateContent xmlns:mc="%s"><mc:Choice xmlns:v="urn:schemas-microsoft-com:vml" Requires="v">%s'
    '</mc:Choice><mc:Fallback>%s</mc:Fallback></mc:AlternateContent>' % (
        MC,
        _ole_frame('spid="_x0000_s1026" name="Worksheet" r:id="rId3" imgW="2540000" imgH="1905000" '
                   'progId="Excel.Sheet.12"', '<p:embed followColorScheme="full"/>'),
        _ole_frame('name="Worksheet" r:id="rId3" imgW="2540000" imgH="1905000" progId="Excel.Sheet.12"',
                   '<p:embed followColorScheme="full"/>' + _ole_preview("rId5"))))


def ole_choice_deck():
    return deck(OLE_CHOICE_TREE, slide_rels=[("rId3", "package", "../embeddings/Microsoft_Excel_Worksheet1.xlsx"),
                                             ("rId4", "vmlDrawing", "../drawings/vmlDrawing1.vml"),
                                             ("rId5", "image", "../media/image1.png")],
                extra_parts={"ppt/drawings/vmlDrawing1.vml": OLE_VML.replace('ProgID="Excel.Sheet.8"',
                                                                             'ProgID="Excel.Sheet.12"'),
                             "ppt/drawings/_rels/vmlDrawing1.vml.rels": rels(
                                 ("rId1", "image", "../media/image1.png"),
                                 ("rId2", "package", "../embeddings/Microsoft_Excel_Worksheet1.xlsx")),
                             "ppt/media/image1.png": PNG, OLE_PACKAGE: OLE_PACKAGE_BYTES,
                             OLE_PACKAGE_RELS: rels(("rId1", "image", "../media/image2.png")),
                             "ppt/media/image2.png": OLE_OWN_PNG},
                content_types={"ppt/drawings/vmlDrawing1.vml": VML_CT, OLE_PACKAGE: XLSX_CT})


def page_relating_deck():
    """Two slides relating the add-in part, which relates the second slide."""
    return edited(extension_part_deck(2), [
        ("ppt/webextensions/_rels/webextension1.xml.rels", "</Relationships>",
         '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide" '
         'Target="../slides/slide2.xml"/></Relationships>')])


def linked_ole_deck():
    """A linked document shown as its icon, updated automatically, its icon's picture in the object."""
    tree = _ole_frame('name="Document" r:id="rId3" imgW="914400" imgH="771525" progId="Word.Document.12" '
                      'showAsIcon="1"',
                      '<p:link updateAutomatic="1"/>' + _ole_preview("rId4"))
    return deck(tree, slide_rels=[("rId3", "oleObject", "file:///C:\\Reports\\Summary.docx", "External"),
                                  ("rId4", "image", "../media/image1.png")],
                extra_parts={"ppt/media/image1.png": PNG})


TAGS_CT = "application/vnd.openxmlformats-officedocument.presentationml.tags+xml"


def kept_parts_deck():
    """One slide holding what a re-save keeps as parts: tags its custom data
    names, an add-in part its extension relates (with the part's picture),
    and an object whose embedding relates a picture of its own, related by
    the object and by the slide's legacy drawing too."""
    extension = extension_part_deck()
    parts = foreign.parts_of(ole_choice_deck())
    more = foreign.parts_of(extension)
    for name in (WEBEXTENSION, "ppt/webextensions/_rels/webextension1.xml.rels"):
        parts[name] = more[name]
    parts["ppt/media/image3.png"] = SNAPSHOT_PNG
    parts["ppt/webextensions/_rels/webextension1.xml.rels"] = rels(("rId1", "image", "../media/image3.png")).encode()
    parts["ppt/tags/tag1.xml"] = (foreign._CT + '<p:tagLst %s><p:tag name="REVIEWED" val="yes"/></p:tagLst>'
                                  % foreign.NS_DECL).encode()
    slide_rels = parts["ppt/slides/_rels/slide1.xml.rels"].decode()
    parts["ppt/slides/_rels/slide1.xml.rels"] = slide_rels.replace("</Relationships>", (
        '<Relationship Id="rId7" Type="%s" Target="../webextensions/webextension1.xml"/>'
        '<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/tags" '
        'Target="../tags/tag1.xml"/></Relationships>' % WEBEXTENSION_REL)).encode()
    slide = parts[SLIDE].decode()
    slide = slide.replace("</p:spTree>", '</p:spTree><p:custDataLst><p:tags r:id="rId8"/></p:custDataLst>')
    parts[SLIDE] = slide.replace("</p:sld>", ext_list("p", webextension_ext("rId7")) + "</p:sld>").encode()
    types = parts["[Content_Types].xml"].decode()
    parts["[Content_Types].xml"] = types.replace("</Types>", (
        '<Override PartName="/%s" ContentType="%s"/><Override PartName="/ppt/tags/tag1.xml" ContentType="%s"/>'
        '</Types>' % (WEBEXTENSION, WEBEXTENSION_CT, TAGS_CT))).encode()
    return zipped(parts)


# ------------------------------------ settings and lists PowerPoint writes

def presentation_parts(parts, tree=PLAIN_TREE, edits=()):
    """A deck whose presentation relates `parts`: (name under ppt/, relationship
    type, content type, XML)."""
    extra = {"ppt/" + name: foreign._CT + xml for name, _, _, xml in parts}
    related = "".join('<Relationship Id="rId%d" Type="%s" Target="%s"/>' % (
        80 + n, kind if kind.startswith("http") else foreign._R + kind, name)
        for n, (name, kind, _, _) in enumerate(parts))
    return deck(tree, extra_parts=extra, content_types={"ppt/" + name: kind for name, _, kind, _ in parts},
                edits=[("ppt/_rels/presentation.xml.rels", "</Relationships>", related + "</Relationships>")]
                + list(edits))


# The slide show, printing and recent colours as PowerPoint writes them, with
# its extensions (a laser pointer's colour, media controls shown, picture
# settings).
PRES_PROPS = (
    '<p:presentationPr %s><p:showPr loop="1" showNarration="1"><p:present/><p:sldAll/><p:penClr>'
    '<a:prstClr val="red"/></p:penClr>%s</p:showPr><p:prnPr prnWhat="handouts6" clrMode="gray" frameSlides="1"/>'
    '<p:clrMru><a:srgbClr val="FF6600"/><a:srgbClr val="0066CC"/></p:clrMru>%s</p:presentationPr>' % (
        foreign.NS_DECL,
        ext_list("p", ("{EC167BDD-8182-4AB7-AECC-EB403E3ABB37}",
                       '<p14:laserClr xmlns:p14="%s"><a:srgbClr val="FF0000"/></p14:laserClr>' % P14),
                 ("{2FDB2607-1784-4EEB-B798-7EB5836EED8A}", '<p14:showMediaCtrls xmlns:p14="%s" val="1"/>' % P14)),
        ext_list("p", ("{E76CE94A-603C-4142-B9EB-6D1370010A27}",
                       '<p14:discardImageEditData xmlns:p14="%s" val="0"/>' % P14),
                 ("{D31A062A-798A-4329-ABDD-BBA856620510}", '<p14:defaultImageDpi xmlns:p14="%s" val="220"/>' % P14),
                 ("{FD5EFAAD-0ECE-453E-9831-46B23BE46B34}",
                  '<p15:chartTrackingRefBased xmlns:p15="%s" val="1"/>' % P15))))
PRES_PROPS_PART = ("presProps.xml", "presProps", _PML + "presProps+xml", PRES_PROPS)

# The views as PowerPoint leaves them: where the slide view scrolled to, its
# guides, the notes text view and the grid.
VIEW_PROPS = (
    '<p:viewPr %s><p:normalViewPr horzBarState="maximized"><p:restoredLeft sz="15987" autoAdjust="0"/>'
    '<p:restoredTop sz="94660"/></p:normalViewPr><p:slideViewPr><p:cSldViewPr snapToGrid="0"><p:cViewPr '
    'varScale="1"><p:scale><a:sx n="110" d="100"/><a:sy n="110" d="100"/></p:scale><p:origin x="594" y="96"/>'
    '</p:cViewPr><p:guideLst><p:guide orient="horz" pos="2160"/></p:guideLst></p:cSldViewPr></p:slideViewPr>'
    '<p:notesTextViewPr><p:cViewPr><p:scale><a:sx n="1" d="1"/><a:sy n="1" d="1"/></p:scale><p:origin x="0" '
    'y="0"/></p:cViewPr></p:notesTextViewPr><p:gridSpacing cx="76200" cy="76200"/></p:viewPr>' % foreign.NS_DECL)
VIEW_PROPS_PART = ("viewProps.xml", "viewProps", _PML + "viewProps+xml", VIEW_PROPS)


def settings_deck():
    return presentation_parts([PRES_PROPS_PART, VIEW_PROPS_PART])


# A photo album's settings and the line breaking of East Asian text.
PRESENTATION_SETTINGS = ('<p:photoAlbum bw="1" showCaptions="1" layout="2pic" frame="frameStyle3"/>'
                         '<p:kinsoku lang="ja-JP" invalStChars="!%),." invalEndChars="$([\\{"/>')


def presentation_settings_deck():
    return deck(PLAIN_TREE, [(PRESENTATION, "</p:presentation>", PRESENTATION_SETTINGS.replace("\\", "")
                              + "</p:presentation>")])


# A custom show of the deck's second slide, then its first; one of the second alone.
CUSTOM_SHOWS = ('<p:custShowLst><p:custShow name="Short" id="0"><p:sldLst><p:sld r:id="rId3"/><p:sld r:id="rId2"/>'
                '</p:sldLst></p:custShow><p:custShow name="Second" id="1"><p:sldLst><p:sld r:id="rId3"/></p:sldLst>'
                '</p:custShow></p:custShowLst>')


def custom_show_deck():
    data = package([(1, PLAIN_TREE), (1, PLAIN_TREE)])
    return edited(data, [(PRESENTATION, '<p:notesSz cx="6858000" cy="9144000"/>',
                          '<p:notesSz cx="6858000" cy="9144000"/>' + CUSTOM_SHOWS)])


# Headers and footers shown on a master, a layout and the notes master.
def headers_footers():
    return [(MASTER, "<p:txStyles>", '<p:hf hdr="0" ftr="0" dt="0"/><p:txStyles>'),
            (LAYOUT, "</p:clrMapOvr>", '</p:clrMapOvr><p:hf sldNum="0" hdr="0"/>'),
            (NOTES_MASTER_PART, "<p:notesStyle>", '<p:hf hdr="0" dt="0"/><p:notesStyle>')]


# Document properties of the kinds PowerPoint writes: the application's
# statistics and the titles of the parts, a custom property of each type.
APP_XML = (
    '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" '
    'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><TotalTime>12</TotalTime>'
    '<Words>42</Words><Application>Microsoft Office PowerPoint</Application><PresentationFormat>On-screen Show '
    '(4:3)</PresentationFormat><Paragraphs>7</Paragraphs><Slides>1</Slides><Notes>0</Notes><HiddenSlides>0'
    '</HiddenSlides><MMClips>0</MMClips><ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size="4" '
    'baseType="variant"><vt:variant><vt:lpstr>Fonts Used</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4>'
    '</vt:variant><vt:variant><vt:lpstr>Slide Titles</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4>'
    '</vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size="2" baseType="lpstr"><vt:lpstr>'
    'Calibri</vt:lpstr><vt:lpstr>PowerPoint Presentation</vt:lpstr></vt:vector></TitlesOfParts><Company>Example'
    '</Company><LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc><HyperlinksChanged>false'
    '</HyperlinksChanged><AppVersion>16.0000</AppVersion></Properties>')
CUSTOM_XML = (
    '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" '
    'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
    '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="Client"><vt:lpwstr>Acme</vt:lpwstr>'
    '</property><property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="3" name="Pages"><vt:i4>3</vt:i4>'
    '</property><property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="4" name="Checked"><vt:bool>true'
    '</vt:bool></property><property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="5" name="Due">'
    '<vt:filetime>2026-01-02T03:04:05Z</vt:filetime></property><property fmtid="{D5CDD505-2E9C-101B-9397-'
    '08002B2CF9AE}" pid="6" name="Rate"><vt:r8>1.5</vt:r8></property></Properties>')


def heading_groups(groups):
    """HeadingPairs and TitlesOfParts of `groups` ((name, its titles) pairs), as PowerPoint writes them."""
    pairs = "".join('<vt:variant><vt:lpstr>%s</vt:lpstr></vt:variant><vt:variant><vt:i4>%d</vt:i4></vt:variant>'
                    % (name, len(titles)) for name, titles in groups)
    titles = [title for _, listed in groups for title in listed]
    return ('<HeadingPairs><vt:vector size="%d" baseType="variant">%s</vt:vector></HeadingPairs><TitlesOfParts>'
            '<vt:vector size="%d" baseType="lpstr">%s</vt:vector></TitlesOfParts>'
            % (2 * len(groups), pairs, len(titles), "".join("<vt:lpstr>%s</vt:lpstr>" % t for t in titles)))


def document_properties_deck(groups=None):
    """The application's statistics and the titles of the parts (`groups`
    for HeadingPairs and TitlesOfParts, heading_groups()), custom properties."""
    app = APP_XML if groups is None else re.sub("<HeadingPairs>.*</TitlesOfParts>", heading_groups(groups), APP_XML)
    data = deck(PLAIN_TREE, extra_parts={"docProps/app.xml": foreign._CT + app,
                                         "docProps/custom.xml": foreign._CT + CUSTOM_XML},
                content_types={"docProps/app.xml": "application/vnd.openxmlformats-officedocument.extended-properties"
                                                   "+xml",
                               "docProps/custom.xml": "application/vnd.openxmlformats-officedocument.custom-properties"
                                                      "+xml"})
    return edited(data, [("_rels/.rels", "</Relationships>",
                          '<Relationship Id="rId7" Type="%sextended-properties" Target="docProps/app.xml"/>'
                          '<Relationship Id="rId8" Type="%scustom-properties" Target="docProps/custom.xml"/>'
                          '</Relationships>' % (foreign._R, foreign._R))])


def presentation_root_attributes():
    """The presentation's settings PowerPoint writes on its root."""
    return [(PRESENTATION, "<p:presentation %s>" % foreign.NS_DECL,
             '<p:presentation %s showSpecialPlsOnTitleSld="0" removePersonalInfoOnSave="1" strictFirstAndLastChars="0" '
             'autoCompressPictures="0" bookmarkIdSeed="3" compatMode="1">' % foreign.NS_DECL)]


# Fonts embedded as PowerPoint embeds them: each style's file of its own, in
# its own form (not a font file the model reads).
FONT_DATA = b"\x00\x01an embedded font's data" * 4


def embedded_fonts_deck():
    fonts = ('<p:embeddedFontLst><p:embeddedFont><p:font typeface="Segoe Print" panose="02000600000000000000" '
             'pitchFamily="2" charset="0"/><p:regular r:id="rId30"/><p:bold r:id="rId31"/></p:embeddedFont>'
             '</p:embeddedFontLst>')
    data = deck(PLAIN_TREE, extra_parts={"ppt/fonts/font1.fntdata": FONT_DATA, "ppt/fonts/font2.fntdata": FONT_DATA[::-1]},
                edits=[("[Content_Types].xml", '<Default Extension="png"',
                        '<Default Extension="fntdata" ContentType="application/x-fontdata"/><Default Extension="png"'),
                       (PRESENTATION, '<p:notesSz cx="6858000" cy="9144000"/>',
                        '<p:notesSz cx="6858000" cy="9144000"/>' + fonts),
                       (PRESENTATION, "<p:presentation %s>" % foreign.NS_DECL,
                        '<p:presentation %s embedTrueTypeFonts="1" saveSubsetFonts="1">' % foreign.NS_DECL),
                       ("ppt/_rels/presentation.xml.rels", "</Relationships>",
                        '<Relationship Id="rId30" Type="%sfont" Target="fonts/font1.fntdata"/><Relationship Id="rId31" '
                        'Type="%sfont" Target="fonts/font2.fntdata"/></Relationships>' % (foreign._R, foreign._R))])
    return data


# Write protection as PowerPoint keeps its password: a salted hash of the
# algorithm its id names (14: SHA-512), the hash and salt made up.
MODIFY_VERIFIER = ('<p:modifyVerifier cryptProviderType="rsaAES" cryptAlgorithmClass="hash" cryptAlgorithmType="typeAny" '
                   'cryptAlgorithmSid="14" spinCount="100000" saltData="ZXhhbXBsZSBzYWx0IDE2Yg==" '
                   'hashData="bm90IGEgcmVhbCBoYXNoIGJ1dCBzaXh0eS1mb3VyIGJ5dGVzIGxvbmcgZm9yIHRoZSB0ZXN0cyBvbmx5IQ=="/>')


def verifier_deck(verifier=MODIFY_VERIFIER):
    return deck(PLAIN_TREE, [(PRESENTATION, "</p:presentation>", verifier + "</p:presentation>")])


# 3-D: a shape's scene and extrusion, a text body's, flat text, an effect graph.
THREE_D = ('<a:scene3d><a:camera prst="perspectiveRelaxedModerately" fov="3000000"><a:rot lat="19800000" lon="0" '
           'rev="0"/></a:camera><a:lightRig rig="threePt" dir="t"><a:rot lat="0" lon="0" rev="1200000"/></a:lightRig>'
           '<a:backdrop><a:anchor x="0" y="0" z="-210000"/><a:norm dx="0" dy="0" dz="914400"/><a:up dx="0" dy="914400" '
           'dz="0"/></a:backdrop></a:scene3d><a:sp3d z="12700" extrusionH="76200" contourW="12700" prstMaterial="plastic">'
           '<a:bevelT w="63500" h="25400" prst="circle"/><a:bevelB w="38100" h="12700" prst="angle"/><a:extrusionClr>'
           '<a:srgbClr val="FF0000"/></a:extrusionClr><a:contourClr><a:schemeClr val="accent2"/></a:contourClr></a:sp3d>')
TEXT_THREE_D = ('<a:scene3d><a:camera prst="orthographicFront"/><a:lightRig rig="balanced" dir="t"/></a:scene3d>'
                '<a:sp3d extrusionH="57150"><a:bevelT w="25400" h="12700"/></a:sp3d>')
EFFECT_DAG = ('<a:effectDag><a:cont type="tree" name="top"><a:blur rad="25400" grow="0"/></a:cont><a:fillOverlay '
              'blend="mult"><a:solidFill><a:srgbClr val="00FF00"/></a:solidFill></a:fillOverlay></a:effectDag>')


def three_d_deck():
    tree = (shape(2, "Rectangle 1", xfrm(50, 50, 200, 100) + RECT + solid("4472C4") + THREE_D,
                  body_ext="").replace('<a:bodyPr wrap="square" rtlCol="0">',
                                       '<a:bodyPr wrap="square" rtlCol="0">' + TEXT_THREE_D)
            + shape(3, "Rectangle 2", xfrm(300, 50, 200, 100) + RECT + solid("ED7D31") + EFFECT_DAG).replace(
                '<a:bodyPr wrap="square" rtlCol="0">', '<a:bodyPr wrap="square" rtlCol="0"><a:flatTx z="25400"/>'))
    return deck(tree)


# ------------------------------------------------ animations, transitions

def _cond(delay="0", inner=""):
    return '<p:cond delay="%s">%s</p:cond>' % (delay, inner)


def _behaviour(node_id, spid, dur="500", names=(), extra=""):
    return ('<p:cBhvr%s><p:cTn id="%d" dur="%s" fill="hold"/><p:tgtEl><p:spTgt spid="%d"/></p:tgtEl>%s</p:cBhvr>'
            % (extra, node_id, dur, spid, '<p:attrNameLst>%s</p:attrNameLst>' % "".join(
                "<p:attrName>%s</p:attrName>" % n for n in names) if names else ""))


def _effect(node_id, preset, cls, spid, behaviours, node_type="clickEffect", more="", sub=""):
    return ('<p:par><p:cTn id="%d" fill="hold"><p:stCondLst>%s</p:stCondLst><p:childTnLst><p:par><p:cTn id="%d" '
            'fill="hold"><p:stCondLst>%s</p:stCondLst><p:childTnLst><p:par><p:cTn id="%d" presetID="%d" '
            'presetClass="%s" presetSubtype="0"%s fill="hold" grpId="0" nodeType="%s"><p:stCondLst>%s</p:stCondLst>'
            '<p:childTnLst>%s</p:childTnLst>%s</p:cTn></p:par></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn>'
            '</p:par>' % (node_id, _cond("indefinite"), node_id + 1, _cond(), node_id + 2, preset, cls, more, node_type,
                          _cond(), behaviours, sub))


# An entrance (fade, with a sound), an emphasis (spin) and a motion path on
# click, as PowerPoint writes their time nodes, and the shapes' builds.
TIMING = (
    '<p:timing><p:tnLst><p:par><p:cTn id="1" dur="indefinite" restart="never" nodeType="tmRoot"><p:childTnLst>'
    '<p:seq concurrent="1" nextAc="seek"><p:cTn id="2" dur="indefinite" nodeType="mainSeq"><p:childTnLst>%s%s%s'
    '</p:childTnLst></p:cTn><p:prevCondLst>%s</p:prevCondLst><p:nextCondLst>%s</p:nextCondLst></p:seq>'
    '</p:childTnLst></p:cTn></p:par></p:tnLst><p:bldLst><p:bldP spid="2" grpId="0" animBg="1"/>'
    '<p:bldP spid="3" grpId="0" animBg="1"/></p:bldLst></p:timing>' % (
        _effect(3, 10, "entr", 2,
                '<p:set>%s<p:to><p:strVal val="visible"/></p:to></p:set><p:animEffect transition="in" filter="fade">'
                '%s</p:animEffect>' % (_behaviour(6, 2, "1", ["style.visibility"]), _behaviour(7, 2)),
                sub='<p:subTnLst><p:audio><p:cMediaNode showWhenStopped="0"><p:cTn id="8" display="0" '
                    'masterRel="sameClick"><p:stCondLst><p:cond evt="begin" delay="0"><p:tn val="5"/></p:cond>'
                    '</p:stCondLst><p:endCondLst><p:cond evt="onNext" delay="0"><p:tgtEl><p:sldTgt/></p:tgtEl>'
                    '</p:cond></p:endCondLst></p:cTn><p:tgtEl><p:sndTgt r:embed="rId3" name="chimes.wav"/></p:tgtEl>'
                    '</p:cMediaNode></p:audio></p:subTnLst>'),
        _effect(9, 8, "emph", 3, '<p:animRot by="21600000">%s</p:animRot>' % _behaviour(12, 3, "2000", ["r"])),
        _effect(13, 0, "path", 2, '<p:animMotion origin="layout" path="M 0 0 L 0.25 0.33 E" pathEditMode="relative" '
                'rAng="0" ptsTypes="AA">%s<p:rCtr x="12500" y="16667"/></p:animMotion>'
                % _behaviour(16, 2, "2000", ["ppt_x", "ppt_y"]), more=' accel="50000" decel="50000"'),
        _cond(inner='<p:tgtEl><p:sldTgt/></p:tgtEl>').replace("<p:cond ", '<p:cond evt="onPrev" '),
        _cond(inner='<p:tgtEl><p:sldTgt/></p:tgtEl>').replace("<p:cond ", '<p:cond evt="onNext" ')))

TWO_SHAPES = PLAIN_TREE + shape(3, "Rectangle 2", xfrm(300, 50, 200, 100) + RECT + solid("ED7D31"))


def timing_deck():
    return deck(TWO_SHAPES, [(SLIDE, "</p:clrMapOvr>", "</p:clrMapOvr>" + TIMING),
                             ("[Content_Types].xml", '<Default Extension="png"',
                              '<Default Extension="wav" ContentType="audio/wav"/><Default Extension="png"')],
                slide_rels=[("rId3", "audio", "../media/audio1.wav")], extra_parts={"ppt/media/audio1.wav": WAV})


# Transitions of PowerPoint 2010 and 2013 (a vortex, a curtain), with the fade
# older readers take.
def modern_transition(choice):
    return [(SLIDE, "</p:clrMapOvr>", '</p:clrMapOvr><mc:AlternateContent><mc:Choice xmlns:p14="%s" xmlns:p15="%s" '
             'Requires="%s"><p:transition spd="slow" p14:dur="%d">%s</p:transition></mc:Choice><mc:Fallback>'
             '<p:transition spd="slow"><p:fade/></p:transition></mc:Fallback></mc:AlternateContent>' % (
                 P14, P15, *choice))]


VORTEX = ("p14", 3000, '<p14:vortex dir="r"/>')
CURTAINS = ("p15", 2000, '<p15:prstTrans prst="curtains"/>')


def modern_transitions_deck():
    """A vortex on the first slide, curtains on the second."""
    data = package([(1, PLAIN_TREE), (1, PLAIN_TREE)])
    return edited(data, [(part,) + modern_transition(kind)[0][1:]
                         for part, kind in ((SLIDE, VORTEX), ("ppt/slides/slide2.xml", CURTAINS))])


# ------------------------------------------------------------ comments

def legacy_comments_deck():
    """Comments as PowerPoint 2013 writes them: authors numbered from one with
    their presence, a reply threaded to its comment."""
    authors = ('<p:cmAuthorLst %s><p:cmAuthor id="1" name="Ann Example" initials="AE" lastIdx="2" clrIdx="0">%s'
               '</p:cmAuthor></p:cmAuthorLst>' % (foreign.NS_DECL, ext_list("p", (
                   "{19B8F6BF-5375-455C-9EA6-DF929625EA0E}", '<p15:presenceInfo xmlns:p15="%s" userId="ann@example.com" '
                   'providerId="AD"/>' % P15))))
    comments = ('<p:cmLst %s><p:cm authorId="1" dt="2026-03-04T05:06:07.089" idx="1"><p:pos x="10" y="20"/><p:text>'
                'First</p:text>%s</p:cm><p:cm authorId="1" dt="2026-03-04T06:06:07.089" idx="2"><p:pos x="10" y="20"/>'
                '<p:text>Reply</p:text>%s</p:cm></p:cmLst>' % (
                    foreign.NS_DECL,
                    ext_list("p", ("{C676402C-5697-4E1C-873F-D02D1690AC5C}",
                                   '<p15:threadingInfo xmlns:p15="%s" timeZoneBias="-60"/>' % P15)),
                    ext_list("p", ("{C676402C-5697-4E1C-873F-D02D1690AC5C}",
                                   '<p15:threadingInfo xmlns:p15="%s" timeZoneBias="-60"><p15:parentCm authorId="1" '
                                   'idx="1"/></p15:threadingInfo>' % P15))))
    return deck(PLAIN_TREE, extra_parts={"ppt/commentAuthors.xml": foreign._CT + authors,
                                         "ppt/comments/comment1.xml": foreign._CT + comments},
                content_types={"ppt/commentAuthors.xml": _PML + "commentAuthors+xml",
                               "ppt/comments/comment1.xml": _PML + "comments+xml"},
                slide_rels=[("rId5", "comments", "../comments/comment1.xml")],
                edits=[("ppt/_rels/presentation.xml.rels", "</Relationships>",
                        '<Relationship Id="rId70" Type="%scommentAuthors" Target="commentAuthors.xml"/>'
                        '</Relationships>' % foreign._R)])


# A macro-enabled deck with its VBA project.
VBA_BYTES = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 a VBA project" * 8


def macro_deck():
    return deck(PLAIN_TREE, extra_parts={"ppt/vbaProject.bin": VBA_BYTES},
                edits=[("[Content_Types].xml", _PML + "presentation.main+xml",
                        "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml"),
                       ("[Content_Types].xml", 'ContentType="application/vnd.openxmlformats-officedocument.oleObject"',
                        'ContentType="application/vnd.ms-office.vbaProject"'),
                       ("ppt/_rels/presentation.xml.rels", "</Relationships>",
                        '<Relationship Id="rId60" Type="http://schemas.microsoft.com/office/2006/relationships/'
                        'vbaProject" Target="vbaProject.bin"/></Relationships>')])


# ------------------------------------- what LibreOffice writes of its templates

def _lo_shape(shape_id, frame, sp_pr, body_pr, text="Words", size=1800):
    """A p:sp as LibreOffice writes one: no name, insets of 0, a run of its own size."""
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name=""/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s%s%s</p:spPr>'
            '<p:txBody><a:bodyPr lIns="0" rIns="0" tIns="0" bIns="0" anchor="t">%s</a:bodyPr><a:p><a:r><a:rPr '
            'b="0" lang="en-US" sz="%d" spc="-1" strike="noStrike"><a:latin typeface="DejaVu Sans"/></a:rPr>'
            '<a:t>%s</a:t></a:r></a:p></p:txBody></p:sp>' % (shape_id, xfrm(*frame), RECT, sp_pr, body_pr, size, text))


# Words that do not fit a 200 x 60 pt box at 18 pt.
LONG_WORDS = " ".join(["Words that overflow their frame"] * 6)


def lo_autofit_deck():
    """Shrunk texts with the scale LibreOffice found: a master's body, a
    slide's text with its spacing reduced too, and a slide's text that
    overflows read with no scale."""
    master_body = ('<a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t></a:t></a:r></a:p></p:txBody>'
                   '</p:sp><p:sp><p:nvSpPr><p:cNvPr id="4" name="Date Placeholder 3"/>')
    tree = (_lo_shape(2, (40, 40, 200, 60), "<a:noFill/>", '<a:normAutofit fontScale="37000" lnSpcReduction="10000"/>',
                      LONG_WORDS)
            + _lo_shape(3, (300, 40, 200, 60), "<a:noFill/>", "<a:normAutofit/>", LONG_WORDS))
    return deck(tree, [(MASTER, master_body, master_body.replace(
        "<a:bodyPr/>", '<a:bodyPr lIns="0" rIns="0" tIns="0" bIns="0" anchor="t"><a:normAutofit fontScale="38000"/>'
        '</a:bodyPr>', 1))])


def lo_text_warp_deck():
    """A text warped plain with its adjustment, as LibreOffice writes fontwork."""
    return deck(_lo_shape(2, (40, 40, 300, 80), "<a:noFill/>", '<a:prstTxWarp prst="textPlain"><a:avLst><a:gd '
                          'name="adj" fmla="val 50000"/></a:avLst></a:prstTxWarp><a:noAutofit/>', "Warped"))


LO_TILE = ('<a:blipFill rotWithShape="0"><a:blip r:embed="rId2"></a:blip><a:srcRect/><a:tile tx="0" ty="0" '
           'sx="74822" sy="74822" algn="ctr"/></a:blipFill><a:ln w="0"><a:noFill/></a:ln>')


def _lo_group(shape_id, frame, inner):
    return ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="%d" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>'
            '%s</p:grpSpPr>%s</p:grpSp>' % (shape_id, xfrm(*frame).replace("</a:xfrm>", "") + '<a:chOff x="%d" '
                                            'y="%d"/><a:chExt cx="%d" cy="%d"/></a:xfrm>' % tuple(
                                                v * 12700 for v in frame), inner))


def lo_tiled_deck():
    """A picture tiled at a scale of its own from its centre, with an empty
    source rectangle, filling a shape, a grouped shape and one in a group of
    a group."""
    tile = "".join(_lo_shape(n, (40 + 120 * i, 40, 100, 100), LO_TILE, "", "") for i, n in enumerate((2, 3, 4)))
    shapes = tile.split("</p:sp>")
    tree = (shapes[0] + "</p:sp>" + _lo_group(5, (160, 40, 220, 100), shapes[1] + "</p:sp>"
                                              + _lo_group(6, (280, 40, 100, 100), shapes[2] + "</p:sp>")))
    return deck(tree, slide_rels=[("rId2", "image", "../media/image1.png")],
                extra_parts={"ppt/media/image1.png": PNG})


def lo_siteless_connector_deck():
    """A connector glued at a site of one box and at no site (index -1) of
    another, as LibreOffice writes a shape glued as a whole."""
    boxes = (_lo_shape(2, (40, 40, 100, 60), solid("729FCF"), "", "Start")
             + _lo_shape(3, (300, 200, 100, 60), solid("729FCF"), "", "End"))
    connector = ('<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="4" name=""/><p:cNvCxnSpPr><a:stCxn id="2" idx="3"/><a:endCxn '
                 'id="3" idx="-1"/></p:cNvCxnSpPr><p:nvPr/></p:nvCxnSpPr><p:spPr>%s<a:prstGeom prst="curvedConnector3">'
                 '<a:avLst><a:gd name="adj1" fmla="val 50000"/></a:avLst></a:prstGeom><a:ln w="19080"><a:solidFill>'
                 '<a:srgbClr val="b2b2b2"/></a:solidFill><a:round/></a:ln></p:spPr></p:cxnSp>' % xfrm(140, 70, 160, 130))
    return deck(boxes + connector)


def lo_bare_deck():
    """What LibreOffice leaves out: no view properties or table styles, a
    theme without object defaults or extra colour schemes whose effect style
    holds a bevel of the default preset, shapes whose style references name
    no colour."""
    style = ('<p:style><a:lnRef idx="0"/><a:fillRef idx="0"/><a:effectRef idx="0"/><a:fontRef idx="minor"/>'
             '</p:style>')
    scheme = FORMAT_SCHEME.replace("<a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>",
                                   '<a:effectStyle><a:effectLst/><a:sp3d><a:bevelT w="63500" h="25400"/></a:sp3d>'
                                   '</a:effectStyle></a:effectStyleLst>')
    tree = _lo_shape(2, (40, 40, 200, 100), solid("729FCF"), "", "Styled").replace("</p:spPr>", "</p:spPr>" + style)
    return deck(tree, [(THEME, foreign.FORMAT_SCHEME, scheme)])


# ------------------------------------ what PowerPoint 2013-365 writes beside

def _picture(shape_id, name, rid, frame, locks=""):
    """A p:pic of the image `rid` stretched over `frame` (points)."""
    return ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="%s"/><p:cNvPicPr>%s</p:cNvPicPr><p:nvPr/></p:nvPicPr>'
            '<p:blipFill><a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>'
            '<p:spPr>%s%s</p:spPr></p:pic>' % (shape_id, name, locks, rid, xfrm(*frame), RECT))


def _choice(requires, declarations, content, fallback):
    """An mc:AlternateContent of one choice and its fallback."""
    return ('<mc:AlternateContent xmlns:mc="%s"><mc:Choice %s Requires="%s">%s</mc:Choice>'
            '<mc:Fallback>%s</mc:Fallback></mc:AlternateContent>' % (MC, declarations, requires, content, fallback))


# The locks PowerPoint gives the picture standing for a frame of a newer kind.
FROZEN_LOCKS = ('<a:picLocks noGrp="1" noRot="1" noChangeAspect="1" noMove="1" noResize="1" noEditPoints="1" '
                'noAdjustHandles="1" noChangeArrowheads="1" noChangeShapeType="1" noCrop="1"/>')
# The fallback pictures: a green one, two stripes.
GREEN_PNG = image_support.png_bytes(4, 4, [[(0, 160, 60, 255)] * 4] * 4)
FALLBACK_FRAME = (100, 100, 200, 150)
AM3D = "http://schemas.microsoft.com/office/drawing/2017/model3d"
MODEL_REL = "http://schemas.microsoft.com/office/2017/06/relationships/model3d"


def model_3d_deck():
    """A 3-D model as PowerPoint 365 writes one: a frame of am3d:model3d
    relating its glTF part, with its camera, transform, light and the picture
    its renderer drew, in a choice requiring am3d; the fallback that picture."""
    frame = FALLBACK_FRAME
    model = ('<am3d:model3d r:embed="rId2"><am3d:spPr>%s%s</am3d:spPr><am3d:camera><am3d:pos x="0" y="0" '
             'z="73000000"/><am3d:up dx="0" dy="36000000" dz="0"/><am3d:lookAt x="0" y="0" z="0"/><am3d:perspective '
             'fov="2700000"/></am3d:camera><am3d:trans><am3d:meterPerModelUnit n="5000" d="1000000"/><am3d:preTrans '
             'dx="0" dy="-1800000" dz="0"/><am3d:scale><am3d:sx n="1000000" d="1000000"/><am3d:sy n="1000000" '
             'd="1000000"/><am3d:sz n="1000000" d="1000000"/></am3d:scale><am3d:rot ax="1200000" ay="-2400000" az="0"/>'
             '<am3d:postTrans dx="0" dy="0" dz="0"/></am3d:trans><am3d:raster rName="Office3DRenderer" '
             'rVer="16.0.8326"><am3d:blip r:embed="rId3"/></am3d:raster><am3d:objViewport viewportSz="5000000"/>'
             '<am3d:ambientLight><am3d:clr><a:scrgbClr r="50000" g="50000" b="50000"/></am3d:clr><am3d:illuminance '
             'n="500000" d="1000000"/></am3d:ambientLight><am3d:ptLight rad="0"><am3d:clr><a:scrgbClr r="100000" '
             'g="75000" b="50000"/></am3d:clr><am3d:intensity n="9765625" d="1000000"/><am3d:pos x="21959998" '
             'y="36600000" z="16000000"/></am3d:ptLight></am3d:model3d>' % (xfrm(*frame), RECT))
    graphic = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="3D Model 3" descr="A cube">%s</p:cNvPr>'
               '<p:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></p:cNvGraphicFramePr><p:nvPr/>'
               '</p:nvGraphicFramePr>%s<a:graphic><a:graphicData uri="%s">%s</a:graphicData></a:graphic>'
               '</p:graphicFrame>' % (a16_creation_id("1A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D"),
                                      xfrm(*frame).replace("a:xfrm", "p:xfrm"), AM3D, model))
    tree = _choice("am3d", 'xmlns:am3d="%s"' % AM3D, graphic, _picture(4, "3D Model 3", "rId3", frame, FROZEN_LOCKS))
    return deck(PLAIN_TREE + tree, slide_rels=[("rId2", MODEL_REL, "../media/model3d1.glb"),
                                               ("rId3", "image", "../media/image1.png")],
                extra_parts={"ppt/media/model3d1.glb": b"glTF\x02\x00\x00\x00" + bytes(40),
                             "ppt/media/image1.png": GREEN_PNG},
                edits=[("[Content_Types].xml", '<Default Extension="png"',
                        '<Default Extension="glb" ContentType="model/gltf-binary"/><Default Extension="png"')])


INKML = ('<inkml:ink xmlns:inkml="http://www.w3.org/2003/InkML"><inkml:definitions><inkml:context xml:id="ctx0">'
         '<inkml:inkSource xml:id="inkSrc0"><inkml:traceFormat><inkml:channel name="X" type="integer"/><inkml:channel '
         'name="Y" type="integer"/></inkml:traceFormat></inkml:inkSource></inkml:context><inkml:brush xml:id="br0">'
         '<inkml:brushProperty name="width" value="0.05" units="cm"/>'
         '<inkml:brushProperty name="color" value="#00A03C"/></inkml:brush></inkml:definitions>'
         '<inkml:trace contextRef="#ctx0" brushRef="#br0">0 0, 100 100, 200 50</inkml:trace></inkml:ink>')


def ink_deck():
    """Ink as PowerPoint 2010 and later write it: p:contentPart relating its
    InkML part in a choice requiring p14, the fallback the picture
    PowerPoint drew of it."""
    frame = FALLBACK_FRAME
    content = ('<p:contentPart p14:bwMode="auto" r:id="rId2"><p14:nvContentPartPr><p14:cNvPr id="4" name="Ink 3">%s'
               '</p14:cNvPr><p14:cNvContentPartPr/><p14:nvPr/></p14:nvContentPartPr>%s</p:contentPart>'
               % (a16_creation_id("2A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D"), xfrm(*frame).replace("a:xfrm", "p14:xfrm")))
    tree = _choice("p14", 'xmlns:p14="%s"' % P14, content, _picture(4, "Ink 3", "rId3", frame))
    return deck(PLAIN_TREE + tree, slide_rels=[("rId2", "customXml", "../ink/ink1.xml"),
                                               ("rId3", "image", "../media/image1.png")],
                extra_parts={"ppt/ink/ink1.xml": INKML, "ppt/media/image1.png": GREEN_PNG},
                content_types={"ppt/ink/ink1.xml": "application/inkml+xml"})


CX = "http://schemas.microsoft.com/office/drawing/2014/chartex"
CX1 = "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"
CHARTEX_PART = "ppt/charts/chartEx1.xml"
CHARTEX = foreign._CT + (
    '<cx:chartSpace xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.'
    'openxmlformats.org/officeDocument/2006/relationships" xmlns:cx="%s"><cx:chartData><cx:externalData r:id="rId1" '
    'cx:autoUpdate="0"/><cx:data id="0"><cx:strDim type="cat"><cx:f>Sheet1!$A$2:$A$4</cx:f><cx:lvl ptCount="3">'
    '<cx:pt idx="0">Start</cx:pt><cx:pt idx="1">Gain</cx:pt><cx:pt idx="2">End</cx:pt></cx:lvl></cx:strDim>'
    '<cx:numDim type="val"><cx:f>Sheet1!$B$2:$B$4</cx:f><cx:lvl ptCount="3" formatCode="General"><cx:pt idx="0">100'
    '</cx:pt><cx:pt idx="1">20</cx:pt><cx:pt idx="2">120</cx:pt></cx:lvl></cx:numDim></cx:data></cx:chartData>'
    '<cx:chart><cx:title pos="t" align="ctr" overlay="0"/><cx:plotArea><cx:plotAreaRegion><cx:series '
    'layoutId="waterfall" uniqueId="{A1B2C3D4-0000-4000-8000-000000000001}"><cx:tx><cx:txData><cx:f>Sheet1!$B$1'
    '</cx:f><cx:v>Series1</cx:v></cx:txData></cx:tx><cx:dataLabels pos="outEnd"><cx:visibility seriesName="0" '
    'categoryName="0" value="1"/></cx:dataLabels><cx:dataId val="0"/><cx:layoutPr><cx:subtotals><cx:idx val="2"/>'
    '</cx:subtotals></cx:layoutPr></cx:series></cx:plotAreaRegion><cx:axis id="0"><cx:catScaling gapWidth="0.5"/>'
    '<cx:tickLabels/></cx:axis><cx:axis id="1"><cx:valScaling/><cx:majorGridlines/><cx:tickLabels/></cx:axis>'
    '</cx:plotArea><cx:legend pos="t" align="ctr" overlay="0"/></cx:chart></cx:chartSpace>' % CX)


def chartex_deck():
    """A waterfall chart as PowerPoint 2016 and later write one: a frame of
    the chartex part (relating its workbook) in a choice requiring cx1, the
    fallback the picture PowerPoint drew of it."""
    frame = (100, 100, 400, 300)
    graphic = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Chart 3">%s</p:cNvPr><p:cNvGraphicFramePr/>'
               '<p:nvPr/></p:nvGraphicFramePr>%s<a:graphic><a:graphicData uri="%s"><cx:chart xmlns:cx="%s" '
               'r:id="rId2"/></a:graphicData></a:graphic></p:graphicFrame>'
               % (a16_creation_id("3A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D"), xfrm(*frame).replace("a:xfrm", "p:xfrm"),
                  CX, CX))
    locks = FROZEN_LOCKS.replace(' noCrop="1"', "")
    tree = _choice("cx1", 'xmlns:cx1="%s"' % CX1, graphic, _picture(4, "Chart 3", "rId3", frame, locks))
    return deck(tree, slide_rels=[("rId2", "http://schemas.microsoft.com/office/2014/relationships/chartEx",
                                   "../charts/chartEx1.xml"), ("rId3", "image", "../media/image1.png")],
                extra_parts={CHARTEX_PART: CHARTEX, "ppt/media/image1.png": STRIPES,
                             "ppt/charts/_rels/chartEx1.xml.rels": rels(("rId1", "package", "../embeddings/"
                                                                          "Microsoft_Excel_Worksheet.xlsx")),
                             "ppt/embeddings/Microsoft_Excel_Worksheet.xlsx": OLE_PACKAGE_BYTES},
                content_types={CHARTEX_PART: "application/vnd.ms-office.chartex+xml"})


def newer_choice_deck():
    """Shapes in choices of a namespace no reader here takes in, at the top
    of the tree and in a group, the fallbacks the same shapes without it."""
    def pair(shape_id, y, colour):
        sp = shape(shape_id, "Newer %d" % shape_id, xfrm(50, y, 200, 100) + RECT + solid(colour))
        newer = sp.replace('rtlCol="0">', 'rtlCol="0"><a14:later xmlns:a14="%s"/>' % A14)
        return _choice("a14", 'xmlns:a14="%s"' % A14, newer, sp)
    group = ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="5" name="Group 4"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>'
             '<a:xfrm><a:off x="0" y="0"/><a:ext cx="9144000" cy="6858000"/><a:chOff x="0" y="0"/><a:chExt '
             'cx="9144000" cy="6858000"/></a:xfrm></p:grpSpPr>%s</p:grpSp>' % pair(6, 350, "ED7D31"))
    return deck(PLAIN_TREE + pair(3, 200, "70AD47") + group)


P188 = "http://schemas.microsoft.com/office/powerpoint/2018/8/main"
PC = "http://schemas.microsoft.com/office/powerpoint/2013/main/command"
MODERN_AUTHOR = "{8A1B2C3D-0000-4000-8000-0000000000A1}"
MODERN_COMMENTS_PART = "ppt/comments/modernComment_100_BB4C1F2D.xml"
_P188_ROOT = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.'
              'org/officeDocument/2006/relationships" xmlns:p188="%s"' % P188)


def _modern_body(words):
    return ('<p188:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r></a:p>'
            '</p188:txBody>' % words)


def modern_comments_deck():
    """Modern comments as PowerPoint 365 writes them: an author of its
    directory, a thread on the slide (its slide's creation id) with a reply,
    times to the millisecond; the slide relates them through its extension."""
    comments = foreign._CT + (
        '<p188:cmLst %s><p188:cm id="{1C2D3E4F-0000-4000-8000-0000000000C1}" authorId="%s" '
        'created="2024-03-05T10:20:30.456"><pc:sldMkLst xmlns:pc="%s"><pc:docMk/><pc:sldMk cId="3141592653" '
        'sldId="256"/></pc:sldMkLst><p188:replyLst><p188:reply id="{1C2D3E4F-0000-4000-8000-0000000000C2}" '
        'authorId="%s" created="2024-03-05T11:00:00.000">%s</p188:reply></p188:replyLst>%s</p188:cm></p188:cmLst>'
        % (_P188_ROOT, MODERN_AUTHOR, PC, MODERN_AUTHOR, _modern_body("Agreed"), _modern_body("Check this")))
    authors = foreign._CT + ('<p188:authorLst %s><p188:author id="%s" name="Ada Example" initials="AE" userId='
                             '"ada@example.com" providerId="AD"/></p188:authorLst>' % (_P188_ROOT, MODERN_AUTHOR))
    relation = ("{6950BFC3-D8DA-4A85-94F7-54DA5524770B}", '<p188:commentRel xmlns:p188="%s" r:id="rId9"/>' % P188)
    return deck(PLAIN_TREE, edits=[
        (SLIDE, "</p:sld>", ext_list("p", creation_id(3141592653), relation) + "</p:sld>"),
        ("ppt/_rels/presentation.xml.rels", "</Relationships>",
         '<Relationship Id="rId90" Type="http://schemas.microsoft.com/office/2018/10/relationships/authors" '
         'Target="authors.xml"/></Relationships>')],
        slide_rels=[("rId9", "http://schemas.microsoft.com/office/2018/10/relationships/comments",
                     "../comments/modernComment_100_BB4C1F2D.xml")],
        extra_parts={MODERN_COMMENTS_PART: comments, "ppt/authors.xml": authors},
        content_types={MODERN_COMMENTS_PART: "application/vnd.ms-powerpoint.comments+xml",
                       "ppt/authors.xml": "application/vnd.ms-powerpoint.authors+xml"})


def _tags(name, value):
    return foreign._CT + '<p:tagLst %s><p:tag name="%s" val="%s"/></p:tagLst>' % (foreign.NS_DECL, name, value)


def tagged_deck():
    """Tags of a shape (in its p:nvPr) and of its slide (in p:cSld), as an add-in leaves them."""
    sp = shape(2, "Tagged", xfrm(50, 50, 200, 100) + RECT + solid("4472C4")).replace(
        "<p:nvPr/>", '<p:nvPr><p:custDataLst><p:tags r:id="rId5"/></p:custDataLst></p:nvPr>')
    return deck(sp, edits=[(SLIDE, "</p:spTree></p:cSld>",
                            '</p:spTree><p:custDataLst><p:tags r:id="rId6"/></p:custDataLst></p:cSld>')],
                slide_rels=[("rId5", "tags", "../tags/tag1.xml"), ("rId6", "tags", "../tags/tag2.xml")],
                extra_parts={"ppt/tags/tag1.xml": _tags("SHAPE_ROLE", "chart"),
                             "ppt/tags/tag2.xml": _tags("SLIDE_ROLE", "agenda")},
                content_types={"ppt/tags/tag1.xml": TAGS_CT, "ppt/tags/tag2.xml": TAGS_CT})


def _action_shape(shape_id, name, link, geometry="rect"):
    """A shape of the default style and `link` in its p:cNvPr, as PowerPoint writes an action button."""
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s">%s</p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom></p:spPr>%s<p:txBody><a:bodyPr rtlCol="0" anchor="ctr"/>'
            '<a:lstStyle/><a:p><a:pPr algn="ctr"/><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp>'
            % (shape_id, name, link, xfrm(40 + 80 * (shape_id - 2), 40, 60, 60), geometry, SHAPE_STYLE))


ACTION_LINKS = [
    ("Action Button: Go Forward or Next 1", 'r:id="" action="ppaction://hlinkshowjump?jump=nextslide" '
     'highlightClick="1"', "actionButtonForwardNext"),
    ("Action Button: Home 2", 'r:id="" action="ppaction://hlinkshowjump?jump=firstslide" highlightClick="1"',
     "actionButtonHome"),
    ("Action Button: End 3", 'r:id="" action="ppaction://hlinkshowjump?jump=endshow"', "actionButtonEnd"),
    ("Jump", 'r:id="rId7" action="ppaction://hlinksldjump"', "rect"),
    ("Custom show", 'r:id="" action="ppaction://customshow?id=0&amp;return=true"', "rect"),
    ("Program", 'r:id="rId8" action="ppaction://program"', "rect"),
]


def action_links_deck():
    """Action buttons and shapes whose clicks jump, start a custom show
    (returning after it), run a program or play a sound, and one whose
    hover returns to the last slide viewed."""
    tree = "".join(_action_shape(i, name, "<a:hlinkClick %s/>" % link, geometry)
                   for i, (name, link, geometry) in enumerate(ACTION_LINKS, 2))
    tree += _action_shape(len(ACTION_LINKS) + 2, "Sound", '<a:hlinkClick r:id="" action="ppaction://noaction" '
                          'highlightClick="1"><a:snd r:embed="rId9" name="applause.wav"/></a:hlinkClick>'
                          '<a:hlinkHover r:id="" action="ppaction://hlinkshowjump?jump=lastslideviewed"/>')
    data = package([(1, tree), (1, PLAIN_TREE)], extra_parts={"ppt/media/audio1.wav": WAV, "slide rels": [
        (1, ("rId7", "slide", "slide2.xml")), (1, ("rId8", "hyperlink", "file:///C:/Tools/notes.exe", "External")),
        (1, ("rId9", "audio", "../media/audio1.wav"))]})
    shows = ('<p:custShowLst><p:custShow name="Detail" id="0"><p:sldLst><p:sld r:id="rId3"/></p:sldLst></p:custShow>'
             '</p:custShowLst>')
    return edited(data, [("[Content_Types].xml", '<Default Extension="png"',
                          '<Default Extension="wav" ContentType="audio/wav"/><Default Extension="png"'),
                         (PRESENTATION, '<p:notesSz cx="6858000" cy="9144000"/>',
                          '<p:notesSz cx="6858000" cy="9144000"/>' + shows), FORMATTED_THEME])


def slide_size_deck(size):
    """The deck on a slide of `size` (p:sldSz's attributes)."""
    return deck(PLAIN_TREE, [(PRESENTATION, '<p:sldSz cx="9144000" cy="6858000" type="screen4x3"/>',
                              "<p:sldSz %s/>" % size)])


def guides_deck():
    """A slide's creation id and the guides PowerPoint 2013 and later keep on it, coloured."""
    guides = ('<p15:sldGuideLst xmlns:p15="%s"><p15:guide id="1" orient="horz" pos="2160" userDrawn="1"><p15:clr>'
              '<a:srgbClr val="FBAE40"/></p15:clr></p15:guide><p15:guide id="2" pos="2880" userDrawn="1"/>'
              '</p15:sldGuideLst>' % P15)
    return deck(PLAIN_TREE, [(SLIDE, "</p:sld>", ext_list("p", creation_id(27182818), (
        "{DCECCB84-F9BA-43D5-87BE-67443E8EF086}", guides)) + "</p:sld>")])


def video_timing_deck():
    """A trimmed video with its poster frame and the media node of the slide's timing that plays it."""
    timing = ('<p:timing><p:tnLst><p:par><p:cTn id="1" dur="indefinite" restart="never" nodeType="tmRoot">'
              '<p:childTnLst><p:video><p:cMediaNode vol="80000"><p:cTn id="2" fill="hold" display="0"><p:stCondLst>'
              '<p:cond delay="indefinite"/></p:stCondLst></p:cTn><p:tgtEl><p:spTgt spid="4"/></p:tgtEl></p:cMediaNode>'
              '</p:video></p:childTnLst></p:cTn></p:par></p:tnLst></p:timing>')
    return edited(video_deck(media=MEDIA_SETTINGS), [(SLIDE, "</p:clrMapOvr>", "</p:clrMapOvr>" + timing)])
