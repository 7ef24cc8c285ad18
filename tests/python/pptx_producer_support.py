"""Small decks in the forms PowerPoint, LibreOffice and python-pptx write,
built on pptx_foreign_support's package: the producer's own markup (extension
lists, creation ids, system colours, a theme's per-script fonts, transitions
with their speed...) put where the producer puts it, part by part."""
import io
import zipfile

import image_support
from pptx_foreign_support import MC, package, placeholder, solid, xfrm, zipped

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


def svg_deck():
    return deck(SVG_TREE,
                slide_rels=[("rId2", "image", "../media/image1.png"), ("rId3", "image", "../media/image2.svg")],
                extra_parts={"ppt/media/image1.png": PNG, "ppt/media/image2.svg": SVG},
                edits=[("[Content_Types].xml", '<Default Extension="png"',
                        '<Default Extension="svg" ContentType="image/svg+xml"/><Default Extension="png"')])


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


def text_bullets_deck():
    """A bullet in the text's colour, size and font, then picture bullets."""
    tree = ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="TextBox 1"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s%s</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>%s</p:txBody></p:sp>'
            % (xfrm(20, 20, 600, 200), RECT, "".join(
                [bulleted("Text", '<a:buClrTx/><a:buSzTx/><a:buFontTx/><a:buChar char="\u2022"/>')]
                + PICTURE_BULLETS)))
    return deck(tree, slide_rels=[STRIPES_REL], extra_parts={"ppt/media/image1.png": STRIPES})


# ---------------------------------------------------------- whole producers

def powerpoint_deck():
    """Everything above together, as PowerPoint writes a deck."""
    tree = SHAPE_EXTENSIONS_TREE.replace('id="2"', 'id="9"') + SYSTEM_COLOUR_TREE.replace('id="2"', 'id="4"')
    return deck(tree, presentation_extensions() + page_extensions() + system_colour_theme() + theme_script_fonts())


def libreoffice_deck():
    """A text box and a shape with no style, a transition with its speed."""
    tree = (shape(2, "TextBox 1", xfrm(50, 50, 300, 40) + RECT + "<a:noFill/>", tx_box=True)
            + shape(3, "Shape 2", xfrm(50, 150, 300, 100) + RECT + solid("729FCF")))
    return deck(tree, transition("slow"))


def python_pptx_deck():
    """Placeholders with empty p:spPr on the default template's layout."""
    tree = (placeholder(2, "Title 1", 'type="title"', text="A title")
            + placeholder(3, "Content Placeholder 2", 'idx="1"', text="Body")
            + '<p:sp><p:nvSpPr><p:cNvPr id="4" name="TextBox 3"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s%s<a:noFill/></p:spPr><p:txBody><a:bodyPr wrap="none"><a:spAutoFit/></a:bodyPr>'
            '<a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>A text box</a:t></a:r></a:p></p:txBody></p:sp>'
            % (xfrm(100, 300, 200, 30), RECT))
    return deck(tree)
