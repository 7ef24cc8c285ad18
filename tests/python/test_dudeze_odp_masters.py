"""Master pages of a flat ODP document in LibreOffice's form: each
style:master-page a master with its shapes and background, each page on the
master it names, its own background over its master's, the master's
background and shapes hidden where the page says so, and the placeholders'
text taking the masters' presentation styles; velmora draws each page as
LibreOffice draws it."""
import io
import os
import re
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as F
import office_support
import velmora_support
from test_dudeze_warnings import received, recorder
from velmora import dudeze

FT, P, BT = dudeze.FillType, dudeze.PlaceholderType, dudeze.BulletType


def presentation_style(name, graphic="", paragraph="", text="", parent=None, inner=""):
    return ('<style:style style:name="%s" style:family="presentation"%s><style:graphic-properties %s>%s'
            '</style:graphic-properties>%s%s</style:style>'
            % (name, ' style:parent-style-name="%s"' % parent if parent else "", graphic, inner,
               '<style:paragraph-properties %s/>' % paragraph if paragraph else "",
               '<style:text-properties %s/>' % text if text else ""))


def bullets(name, levels):
    """A list style of bullet levels: (character, colour, size in per cent, cm before the label)."""
    return '<text:list-style style:name="%s">%s</text:list-style>' % (name, "".join(
        '<text:list-level-style-bullet text:level="%d" text:bullet-char="%s"><style:list-level-properties '
        'text:space-before="%scm" text:min-label-width="0.9cm"/><style:text-properties fo:font-family="OpenSymbol" '
        'fo:color="%s" fo:font-size="%d%%"/></text:list-level-style-bullet>' % (n, char, before, colour, size)
        for n, (char, colour, size, before) in enumerate(levels, 1)))


BULLETS = [("■", "#2a6099", 60, 0.3), ("–", "#2a6099", 75, 1.5)]
# Two masters' presentation styles, as LibreOffice names them after their master, and a gradient.
COMMON = (
    '<draw:gradient draw:name="Evening" draw:style="linear" draw:start-color="#ffd320" draw:end-color="#c9211e" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="90deg" draw:border="0%"/>'
    + presentation_style("Blue-background", 'draw:stroke="none" draw:fill="gradient" draw:fill-gradient-name="Evening"')
    + presentation_style("Blue-backgroundobjects", 'draw:stroke="none" draw:fill="none"',
                         text='fo:font-size="14pt" fo:color="#ffffff"')
    + presentation_style("Blue-title", 'draw:stroke="none" draw:fill="none" draw:textarea-vertical-align="middle"',
                         'fo:text-align="center"', 'style:font-name="DejaVu Sans" fo:font-size="36pt" '
                         'fo:color="#ffffff" fo:font-weight="bold"')
    + presentation_style("Blue-outline1", 'draw:stroke="none" draw:fill="none"', 'fo:margin-top="0.3cm"',
                         'style:font-name="DejaVu Sans" fo:font-size="24pt" fo:color="#1c1c1c"',
                         inner=bullets("Blue-outline1", BULLETS))
    + presentation_style("Blue-outline2", paragraph='fo:margin-top="0.2cm"', text='fo:font-size="18pt"',
                         parent="Blue-outline1")
    + presentation_style("Blue-notes", 'draw:stroke="none" draw:fill="none"', text='fo:font-size="20pt"')
    + presentation_style("Plain_20_Green-background", 'draw:stroke="none" draw:fill="solid" draw:fill-color="#77bc65"')
    + presentation_style("Plain_20_Green-backgroundobjects", 'draw:stroke="none"')
    + presentation_style("Plain_20_Green-title", 'draw:stroke="none" draw:fill="none"', 'fo:text-align="start"',
                         'style:font-name="DejaVu Sans" fo:font-size="28pt" fo:color="#000000"')
    + presentation_style("Plain_20_Green-subtitle", 'draw:stroke="none" draw:fill="none"', 'fo:text-align="center"',
                         'style:font-name="DejaVu Sans" fo:font-size="20pt" fo:color="#c9211e" '
                         'fo:font-style="italic"'))

# The masters' own automatic styles: the blue one's background (its background style's gradient showing), a
# ribbon and a line; the green one's, an oval.
MASTER_STYLES = (
    '<style:style style:name="Mdp1" style:family="drawing-page"><style:drawing-page-properties '
    'draw:background-size="border" draw:fill="solid" draw:fill-color="#ff0000"/></style:style>'
    '<style:style style:name="Mdp2" style:family="drawing-page"><style:drawing-page-properties '
    'draw:background-size="border"/></style:style>'
    + F.graphic_style("Mgr1", 'draw:fill="solid" draw:fill-color="#2a6099" draw:stroke="none"')
    + F.graphic_style("Mgr2", 'draw:fill="none" draw:stroke="solid" svg:stroke-color="#ffffff" '
                      'svg:stroke-width="0.15cm"')
    + F.graphic_style("Mgr3", 'draw:fill="solid" draw:fill-color="#ffbf00" svg:stroke-color="#000000"')
    + '<style:style style:name="Mpr1" style:family="presentation" style:parent-style-name="Blue-backgroundobjects">'
      '<style:graphic-properties draw:auto-grow-height="false"/></style:style>'
      # a colour, half opaque, of no kind of fill: solid, as LibreOffice fills by default
      '<style:style style:name="Mpr2" style:family="presentation" '
      'style:parent-style-name="Plain_20_Green-backgroundobjects"><style:graphic-properties draw:fill-color="#2a6099" '
      'draw:opacity="50%"/></style:style>')


def field_frame(cls, field, at):
    return ('<draw:frame presentation:style-name="Mpr1" draw:layer="backgroundobjects" %s presentation:class="%s">'
            '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (F.box(*at), cls, field))


def placeholder(cls, style, at):
    return ('<draw:frame presentation:style-name="%s" draw:layer="backgroundobjects" %s presentation:class="%s" '
            'presentation:placeholder="true"><draw:text-box/></draw:frame>' % (style, F.box(*at), cls))


MASTERS = (
    '<office:master-styles>'
    '<style:master-page style:name="Blue" style:page-layout-name="PM1" draw:style-name="Mdp1">'
    + F.custom_shape("rectangle", (4, 0.4, 20, 2.2), "Mgr1").replace('draw:layer="layout"',
                                                                      'draw:layer="backgroundobjects"')
    + '<draw:line draw:style-name="Mgr2" draw:layer="backgroundobjects" svg:x1="1cm" svg:y1="14cm" svg:x2="27cm" '
      'svg:y2="14cm"/>'
    + placeholder("title", "Blue-title", (4, 0.4, 20, 2.2))
    + placeholder("outline", "Blue-outline1", (1.4, 3.4, 25.2, 10))
    + field_frame("date-time", "<presentation:date-time/>", (1.4, 14.4, 6.5, 0.9))
    + field_frame("footer", "<presentation:footer/>", (9.6, 14.4, 8.8, 0.9))
    + field_frame("page-number", "<text:page-number>&lt;number&gt;</text:page-number>", (20, 14.4, 6.5, 0.9))
    + '</style:master-page>'
    '<style:master-page style:name="Plain_20_Green" style:page-layout-name="PM1" draw:style-name="Mdp2">'
    + F.custom_shape("ellipse", (21, 9, 5, 5), "Mgr3").replace('draw:layer="layout"', 'draw:layer="backgroundobjects"')
    + F.custom_shape("rectangle", (0, 11, 28, 2), "Mpr1").replace(
        'draw:style-name="Mpr1" draw:layer="layout"', 'presentation:style-name="Mpr2" draw:layer="backgroundobjects"')
    + placeholder("title", "Plain_20_Green-title", (1.4, 0.6, 25.2, 2.6))
    + '</style:master-page></office:master-styles>')


def page_style(name, properties="", number=False, footer=False):
    return ('<style:style style:name="%s" style:family="drawing-page"><style:drawing-page-properties %s '
            'presentation:display-footer="%s" presentation:display-page-number="%s" '
            'presentation:display-date-time="%s"/></style:style>'
            % (name, properties, *("true" if shown else "false" for shown in (footer, number, footer))))


# the footer and dates pages show of their master's, as LibreOffice declares them before the pages
DECLARATIONS = ('<presentation:footer-decl presentation:name="ftr1">Quarterly review</presentation:footer-decl>'
                '<presentation:date-time-decl presentation:name="dtd1" presentation:source="fixed">'
                'December 2026</presentation:date-time-decl>'
                '<presentation:date-time-decl presentation:name="dtd2" presentation:source="current" '
                'style:data-style-name="D1"/>')


AUTOMATIC = (
    bullets("L1", BULLETS)
    +     page_style("dp1", 'presentation:background-visible="true" presentation:background-objects-visible="true"')
    + page_style("dp2", 'draw:fill="solid" draw:fill-color="#dee6ef"')
    + page_style("dp3", 'presentation:background-objects-visible="false"')
    + page_style("dp4", 'presentation:background-visible="false"')
    + page_style("dp5", 'presentation:background-visible="true" presentation:background-objects-visible="true"',
                 number=True)
    + page_style("dp6", 'presentation:background-visible="true" presentation:background-objects-visible="true"',
                 footer=True)
    + '<style:style style:name="pr1" style:family="presentation" style:parent-style-name="Blue-title">'
      '<style:graphic-properties fo:min-height="2.2cm"/></style:style>'
      '<style:style style:name="pr2" style:family="presentation" style:parent-style-name="Blue-outline1">'
      '<style:graphic-properties fo:min-height="10cm"/></style:style>'
      '<style:style style:name="pr3" style:family="presentation" style:parent-style-name="Plain_20_Green-title">'
      '<style:graphic-properties fo:min-height="2.6cm"/></style:style>'
      '<style:style style:name="pr4" style:family="presentation" style:parent-style-name="Plain_20_Green-subtitle">'
      '<style:graphic-properties fo:min-height="3cm"/></style:style>')


def subtitle(text, at):
    return ('<draw:frame presentation:style-name="pr4" draw:layer="layout" %s presentation:class="subtitle">'
            '<draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>' % (F.box(*at), text))


def masters_deck():
    """Six pages: on the blue master with a title, two levels of bullets and
    its master's page number; on the green one with a background of its own
    and a subtitle; on the
    blue one without its shapes, then without its background; on the green
    one as it is; on the blue one with its master's footer and date."""
    blue, green = "Blue", "Plain_20_Green"
    pages = [
        F.page(1, F.title("Masters", (4, 0.4, 20, 2.2), "pr1")
               + F.outline([("First point", [("A detail", None)]), ("Second point", None)],
                           (1.4, 3.4, 25.2, 10), "pr2", "L1"), style="dp5", master=blue),
        F.page(2, F.title("Plain", style="pr3") + subtitle("Its own background", (4, 5, 20, 3)), style="dp2",
               master=green),
        F.page(3, F.title("No shapes", (4, 0.4, 20, 2.2), "pr1"), style="dp3", master=blue),
        F.page(4, F.title("No background", (4, 0.4, 20, 2.2), "pr1"), style="dp4", master=blue),
        F.page(5, F.title("Green", style="pr3"), master=green),
        F.page(6, F.title("Footed", (4, 0.4, 20, 2.2), "pr1"), style="dp6", master=blue).replace(
            "<draw:page ", '<draw:page presentation:use-footer-name="ftr1" presentation:use-date-time-name="dtd1" ', 1),
    ]
    pages[0] = DECLARATIONS + pages[0]
    return F.document(pages, AUTOMATIC, (MASTER_STYLES, MASTERS), COMMON)


def loaded():
    return dudeze.Presentation(io.BytesIO(masters_deck().encode()))


def rgb(color):
    return color.to_argb() & 0xFFFFFF


class MastersReadTest(velmora_support.LiveHandlesTestCase):
    def test_masters_their_shapes_and_pages(self):
        deck = loaded()
        self.assertEqual([m.name for m in deck.masters], ["Blue", "Plain Green"])
        self.assertEqual([s.layout_slide.master_slide.name for s in deck.dudeze],
                         ["Blue", "Plain Green", "Blue", "Blue", "Plain Green", "Blue"])
        blue = deck.masters[0].shapes
        self.assertEqual([(s.shape_type, round(s.x), round(s.width)) for s in blue if s.placeholder is None],
                         [(dudeze.ShapeType.RECTANGLE, 113, 567), (dudeze.ShapeType.LINE, 28, 737)])
        self.assertEqual([s.placeholder.type for s in blue if s.placeholder is not None],
                         [P.TITLE, P.BODY, P.DATE_AND_TIME, P.FOOTER, P.SLIDE_NUMBER])
        self.assertEqual([s.show_master_shapes for s in deck.dudeze], [True, True, False, True, True, True])
        # the green master's band: solid by default, half opaque
        band = deck.masters[1].shapes[1].fill_format
        self.assertEqual((band.fill_type, band.solid_fill_color.color.to_argb() & 0xFFFFFFFF),
                         (FT.SOLID, 0x802A6099))
        del band, blue, deck

    def test_a_page_shows_its_masters_page_number(self):
        deck = loaded()
        numbered = [[s for s in slide.shapes if s.placeholder is not None and s.placeholder.type == P.SLIDE_NUMBER]
                    for slide in deck.dudeze]
        self.assertEqual([len(n) for n in numbered], [1, 0, 0, 0, 0, 0])
        number = numbered[0][0]
        self.assertEqual((round(number.x), round(number.y)), (567, 408))
        portion = number.text_frame.paragraphs[0].portions[0]
        self.assertEqual(portion.field.type.internal_string, "slidenum")
        del portion, number, numbered, deck

    def test_a_page_shows_its_masters_footer_and_date_declared(self):
        deck = loaded()
        shown = [{s.placeholder.type: (s.text_frame.text, round(s.x)) for s in slide.shapes
                  if s.placeholder is not None and s.placeholder.type in (P.FOOTER, P.DATE_AND_TIME)}
                 for slide in deck.dudeze]
        self.assertEqual(shown, [{}] * 5 + [{P.FOOTER: ("Quarterly review", 272), P.DATE_AND_TIME: ("December 2026", 40)}])
        # the master's own frames stay empty
        self.assertEqual([s.text_frame.text for s in deck.masters[0].shapes
                          if s.placeholder is not None and s.placeholder.type == P.FOOTER], [""])
        del deck

    def test_a_current_date_is_a_date_field(self):
        text = masters_deck().replace('use-date-time-name="dtd1"', 'use-date-time-name="dtd2"')
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        deck = dudeze.Presentation(io.BytesIO(text.encode()), options)
        self.assertEqual([t for _, t in received(callback) if "date" in t], [])
        shapes = {s.placeholder.type: s for s in deck.dudeze[5].shapes if s.placeholder is not None}
        self.assertEqual(sorted(shapes), sorted([P.DATE_AND_TIME, P.FOOTER, P.TITLE]))
        portions = list(shapes[P.DATE_AND_TIME].text_frame.paragraphs[0].portions)
        self.assertEqual([p.field.type.internal_string if p.field is not None else None for p in portions],
                         ["datetime1"])
        self.assertEqual(round(shapes[P.DATE_AND_TIME].x), 40)
        # a short date of today, as LibreOffice shows it
        self.assertRegex(portions[0].text, r"^\d\d/\d\d/\d{4}$")
        del portions, shapes, deck, callback, options

    def test_backgrounds(self):
        deck = loaded()
        gradient = deck.masters[0].background.fill_format
        self.assertEqual(gradient.fill_type, FT.GRADIENT)
        self.assertEqual([rgb(s.color.color) for s in gradient.gradient_format.gradient_stops],
                         [0xFFD320, 0xC9211E])
        # the green master's in its background style
        self.assertEqual(rgb(deck.masters[1].background.fill_format.solid_fill_color.color), 0x77BC65)

        def effective(slide):
            fill = slide.background.get_effective().fill_format
            return fill.fill_type, rgb(fill.solid_fill_color) if fill.fill_type == FT.SOLID else None

        self.assertEqual([effective(s) for s in deck.dudeze],
                         [(FT.GRADIENT, None), (FT.SOLID, 0xDEE6EF), (FT.GRADIENT, None), (FT.SOLID, 0xFFFFFF),
                          (FT.SOLID, 0x77BC65), (FT.GRADIENT, None)])
        del gradient, deck

    def test_placeholders_take_their_masters_styles(self):
        deck = loaded()

        def looks(slide, shape, paragraph=0):
            texts = [s for s in deck.dudeze[slide].shapes if s.placeholder is None or s.placeholder.type != P.SLIDE_NUMBER]
            p = texts[shape].text_frame.paragraphs[paragraph]
            portion = p.portions[0].portion_format.get_effective()
            bullet = p.paragraph_format.get_effective().bullet
            return (round(portion.font_height), rgb(portion.fill_format.solid_fill_color), portion.font_bold,
                    p.paragraph_format.get_effective().alignment, bullet.type)

        A = dudeze.TextAlignment
        cases = [
            ((0, 0), (36, 0xFFFFFF, True, A.CENTER, BT.NONE)),  # the master's title style
            ((0, 1, 0), (24, 0x1C1C1C, False, A.LEFT, BT.SYMBOL)),  # outline level 1
            ((0, 1, 1), (18, 0x1C1C1C, False, A.LEFT, BT.SYMBOL)),  # level 2 through its parent
            ((1, 0), (28, 0x000000, False, A.LEFT, BT.NONE)),  # the other master's
            ((1, 1), (20, 0xC9211E, False, A.CENTER, BT.NONE)),  # a subtitle's own presentation style
        ]
        for at, expected in cases:
            with self.subTest(at=at):
                self.assertEqual(looks(*at), expected)
        italic = deck.dudeze[1].shapes[1].text_frame.paragraphs[0].portions[0].portion_format.get_effective()
        self.assertTrue(italic.font_italic)
        del italic, deck


def page_layout(name, *objects):
    """A presentation page layout of placeholders of `objects` (presentation:object values)."""
    return '<style:presentation-page-layout style:name="%s">%s</style:presentation-page-layout>' % (name, "".join(
        '<presentation:placeholder presentation:object="%s" svg:x="2cm" svg:y="%dcm" svg:width="24cm" '
        'svg:height="2cm"/>' % (kind, 1 + 3 * i) for i, kind in enumerate(objects)))


L = dudeze.SlideLayoutType
# (the page layout's placeholders, the page's placeholders' classes, the layout the page goes on)
LAYOUTS = [
    (("title", "subtitle"), ("title", "subtitle"), L.TITLE),
    (("title", "outline"), ("title", "outline"), L.OBJECT),
    (("title", "outline", "outline"), ("title", "outline", "outline"), L.TWO_OBJECTS),
    (("title",), ("title",), L.TITLE_ONLY),
    ((), (), L.BLANK),
    (("vertical_title", "vertical_outline"), (), L.VERTICAL_TITLE_AND_TEXT),
    (("title", "vertical_outline"), ("title",), L.VERTICAL_TEXT),
    (None, ("title",), L.BLANK),  # a page layout the document does not hold
]
# a notes master of a slide image, the notes and a page number; the notes pages' in other places
NOTES_MASTER = (
    '<presentation:notes style:page-layout-name="PM2"><draw:page-thumbnail draw:layer="backgroundobjects" '
    'svg:width="18cm" svg:height="10.1cm" svg:x="1.5cm" svg:y="2cm" presentation:class="page"/>'
    '<draw:frame presentation:style-name="Default-notes" draw:layer="backgroundobjects" svg:width="17cm" '
    'svg:height="12cm" svg:x="2cm" svg:y="14cm" presentation:class="notes" presentation:placeholder="true">'
    '<draw:text-box/></draw:frame>'
    '<draw:frame presentation:style-name="Default-notes" draw:layer="backgroundobjects" svg:width="4cm" '
    'svg:height="1cm" svg:x="16cm" svg:y="28cm" presentation:class="page-number"><draw:text-box><text:p>'
    '<text:page-number>&lt;number&gt;</text:page-number></text:p></draw:text-box></draw:frame></presentation:notes>')


def layouts_deck():
    """A page for each row of LAYOUTS, on the page layout its row names, with notes on each."""
    pages = []
    for number, (objects, classes, _) in enumerate(LAYOUTS, 1):
        shapes = "".join(
            F.title("Page %d" % number) if cls == "title" else
            F.outline([("Point %d.%d" % (number, i), None)], at=(1.4 + 13 * (i - 1), 3.7, 12, 9.1))
            if cls == "outline" else subtitle("Below %d" % number, (4, 5, 20, 3))
            for i, cls in enumerate(classes))
        pages.append(F.page(number, shapes, notes="Say %d" % number,
                            layout="L%d" % number if objects is not None else "Missing"))
    common = "".join(page_layout("L%d" % n, *row[0]) for n, row in enumerate(LAYOUTS, 1) if row[0] is not None)
    master = F.MASTER[:F.MASTER.index("<presentation:notes")] + NOTES_MASTER + "</style:master-page></office:master-styles>"
    return F.document(pages, AUTOMATIC, (F.MASTER_PAGE_STYLE, master), COMMON + common)


def layouts_loaded():
    return dudeze.Presentation(io.BytesIO(layouts_deck().encode()))


class LayoutsAndNotesReadTest(velmora_support.LiveHandlesTestCase):
    def test_pages_go_on_the_layouts_their_page_layouts_describe(self):
        deck = layouts_loaded()
        self.assertEqual([s.layout_slide.layout_type for s in deck.dudeze], [row[2] for row in LAYOUTS])
        self.assertEqual({s.layout_slide.master_slide.name for s in deck.dudeze}, {"Default"})
        placed = [[(s.placeholder.type, s.placeholder.index) for s in slide.shapes if s.placeholder is not None]
                  for slide in deck.dudeze]
        # a title slide's title is centred; two outlines fill the two contents
        self.assertEqual(placed[:3], [[(P.CENTERED_TITLE, 0), (P.SUBTITLE, 1)], [(P.TITLE, 0), (P.BODY, 1)],
                                      [(P.TITLE, 0), (P.BODY, 1), (P.BODY, 2)]])
        # each fills a placeholder of its layout (a blank one has none)
        for slide, slots in list(zip(deck.dudeze, placed))[:4]:
            layout = {(s.placeholder.type, s.placeholder.index) for s in slide.layout_slide.shapes
                      if s.placeholder is not None}
            for kind, index in slots:
                with self.subTest(slide=slide.slide_number, placeholder=(kind, index)):
                    self.assertTrue(any(i == index or t == kind for t, i in layout))
        del placed, deck

    def test_notes_master_and_notes_pages(self):
        deck = layouts_loaded()
        self.assertEqual((round(deck.notes_size.size.width), round(deck.notes_size.size.height)), (595, 842))
        master = deck.master_notes_slide_manager.master_notes_slide
        self.assertEqual([(s.placeholder.type, round(s.x), round(s.y), round(s.width), round(s.height))
                          for s in master.shapes],
                         [(P.SLIDE_IMAGE, 43, 57, 510, 286), (P.BODY, 57, 397, 482, 340),
                          (P.SLIDE_NUMBER, 454, 794, 113, 28)])
        notes = [s.notes_slide_manager.notes_slide for s in deck.dudeze]
        self.assertEqual([n.notes_text_frame.text for n in notes], ["Say %d" % n for n in range(1, len(LAYOUTS) + 1)])
        del notes, master, deck


def pptx_parts(data):
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        return {name: package.read(name).decode() for name in package.namelist() if name.endswith((".xml", ".rels"))}


class BulletsSavedAgainTest(velmora_support.LiveHandlesTestCase):
    """Placeholders' paragraphs of the masters' and text styles' decks read with the bullets of their styles
    (a subtitle's none, as its master's subtitle style lists nothing, where an ODP save names it no style),
    from the original and from each ODP save read back."""

    def test_each_save_reads_back_with_the_originals_bullets(self):
        import test_dudeze_odp_text_styles as text_styles
        for name, make in (("masters", masters_deck), ("layouts", layouts_deck), ("text styles", text_styles.document)):
            with self.subTest(name):
                data = make().encode()
                read = F.paragraph_bullets(data)
                for save in range(2):
                    data = F.saved_as_odp(data)
                    self.assertEqual(F.paragraph_bullets(data), read, "save %d" % (save + 1))


def q(prefix, name):
    return "{%s}%s" % (F.NS[prefix], name)


def resaved_parts(data, change=None):
    """The roots of content.xml and styles.xml of the ODP velmora saves of `data`, after `change(deck)`."""
    deck = dudeze.Presentation(io.BytesIO(data))
    if change:
        change(deck)
    out = io.BytesIO()
    deck.save(out, dudeze.export.SaveFormat.ODP)
    del deck
    with zipfile.ZipFile(io.BytesIO(out.getvalue())) as package:
        return [ET.fromstring(package.read(part)) for part in ("content.xml", "styles.xml")]


def resaved_content(data, change=None):
    return resaved_parts(data, change)[0]


def pages_shown(data, change=None):
    """[(background-visible, background-objects-visible)] of each page's style in the ODP velmora saves of
    `data`, after `change(deck)`."""
    root = resaved_content(data, change)
    styles = {style.get(q("style", "name")): style.find(q("style", "drawing-page-properties"))
              for style in root.iter(q("style", "style")) if style.get(q("style", "family")) == "drawing-page"}
    shown = []
    for page in root.iter(q("draw", "page")):
        props = styles.get(page.get(q("draw", "style-name")))
        shown.append(tuple(None if props is None else props.get(q("presentation", name))
                           for name in ("background-visible", "background-objects-visible")))
    return shown


# A notes frame's styles as LibreOffice writes them, and what the test finds of them.
NOTES_FRAME_STYLES = (
    '<style:style style:name="pr9" style:family="presentation" style:parent-style-name="Default-notes">'
    '<style:graphic-properties draw:fill-color="#ffffff" fo:min-height="13.364cm"/><style:paragraph-properties '
    'style:writing-mode="lr-tb"/></style:style><style:style style:name="P9" style:family="paragraph">'
    '<loext:graphic-properties draw:fill-color="#ffffff"/></style:style>')
NOTES_FRAME_KEPT = ("lr-tb", "#ffffff")


class PagesResavedAsReadTest(velmora_support.LiveHandlesTestCase):
    """What each page's style says of its master's background and shapes, and where its notes frame stands,
    written back as read, and as the page shows it after a change."""

    def test_pages_written_showing_what_they_showed(self):
        both = ("true", "true")
        def shapes_shown(deck):
            deck.dudeze[2].show_master_shapes = True
            deck.dudeze[0].show_master_shapes = False
        for name, change, expected in (
                ("as read", None, [both, (None, None), (None, "false"), ("false", None), both, both]),
                ("master shapes set", shapes_shown,
                 [("true", "false"), (None, None), (None, "true"), ("false", None), both, both])):
            with self.subTest(name):
                self.assertEqual(pages_shown(masters_deck().encode(), change), expected)

    def test_notes_frames_where_they_stood_while_their_text_is_as_read(self):
        def renoted(deck):
            deck.dudeze[1].notes_slide_manager.notes_slide.notes_text_frame.text = "Say it again"
        root = resaved_content(layouts_deck().encode(), renoted)
        places = [[frame.get(q("svg", name)) for name in ("x", "y", "width", "height")]
                  for page in root.iter(q("draw", "page")) for frame in page.find(q("presentation", "notes"))
                  if frame.get(q("presentation", "class")) == "notes"]
        as_read = ["2.1cm", "14.1cm", "16.8cm", "13.4cm"]
        self.assertEqual(places[:1] + places[2:], [as_read] * (len(LAYOUTS) - 1))
        self.assertNotEqual(places[1], as_read)

    def test_notes_frames_keep_their_styles_while_their_text_is_as_read(self):
        """A notes frame's automatic presentation style on its master page's notes style and its text style,
        as LibreOffice writes them, or its master page's notes style named itself: written back on the notes
        style of the master page its page is written on."""
        def renoted(deck):
            deck.dudeze[1].notes_slide_manager.notes_slide.notes_text_frame.text = "Say it again"
        named = layouts_deck()
        as_libreoffice = named.replace(
            'presentation:style-name="Default-notes" draw:layer="layout"',
            'presentation:style-name="pr9" draw:text-style-name="P9" draw:layer="layout"').replace(
            "</office:automatic-styles>", NOTES_FRAME_STYLES + "</office:automatic-styles>", 1)
        for name, deck, kept in (("automatic", as_libreoffice, NOTES_FRAME_KEPT), ("named", named, (None, None))):
            with self.subTest(name):
                content, styles = resaved_parts(deck.encode(), renoted)
                automatic = {style.get(q("style", "name")): style for style in content.iter(q("style", "style"))}
                common = {style.get(q("style", "name")) for style in styles.iter(q("style", "style"))}
                pages = list(content.iter(q("draw", "page")))
                for number, page in enumerate(pages):
                    frame = [f for f in page.find(q("presentation", "notes"))
                             if f.get(q("presentation", "class")) == "notes"][0]
                    style, text = (frame.get(q(*attribute)) for attribute in (("presentation", "style-name"),
                                                                              ("draw", "text-style-name")))
                    notes = page.get(q("draw", "master-page-name")) + "-notes"
                    if number == 1:  # its text changed
                        self.assertEqual((style, text), (None, None))
                        continue
                    self.assertIn(notes, common)
                    if kept[0] is None:
                        self.assertEqual((style, text), (notes, None))
                        continue
                    written = automatic[style]
                    self.assertEqual((written.get(q("style", "parent-style-name")),
                                      ET.tostring(written.find(q("style", "graphic-properties"))).count(b"13.364cm"),
                                      written.find(q("style", "paragraph-properties")).get(q("style", "writing-mode")),
                                      automatic[text].find(q("loext", "graphic-properties")).get(
                                          q("draw", "fill-color"))), (notes, 1) + kept)


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LayoutsAndNotesResavedTest(velmora_support.LiveHandlesTestCase):
    """velmora's PPTX of the layouts deck, as LibreOffice opens it again."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        deck = layouts_loaded()
        out = io.BytesIO()
        deck.save(out, dudeze.export.SaveFormat.PPTX)
        del deck
        cls.pptx = out.getvalue()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "layouts.pptx")
            with open(path, "wb") as written:
                written.write(cls.pptx)
            opened, = office_support.convert(path, to="fodp")
            cls.root = ET.parse(opened).getroot()

    def test_pages_keep_their_layouts(self):
        parts = pptx_parts(self.pptx)
        types = []
        for number in range(1, len(LAYOUTS) + 1):
            rels = parts["ppt/slides/_rels/slide%d.xml.rels" % number]
            layout = re.search(r"slideLayouts/(slideLayout\d+\.xml)", rels).group(1)
            types.append(re.search(r'<p:sldLayout[^>]* type="(\w+)"', parts["ppt/slideLayouts/" + layout]).group(1))
        self.assertEqual(types, ["title", "obj", "twoObj", "titleOnly", "blank", "vertTitleAndTx", "vertTx", "blank"])
        described = {layout.get(q("style", "name")): [p.get(q("presentation", "object")) for p in layout]
                     for layout in self.root.iter(q("style", "presentation-page-layout"))}
        pages = list(self.root.iter(q("draw", "page")))
        shown = [described.get(page.get(q("presentation", "presentation-page-layout-name"))) for page in pages]
        # a title and content layout LibreOffice reads as its title and object one, as it reads PowerPoint's
        self.assertEqual(shown[:4], [["title", "subtitle"], ["title", "object"], ["title", "outline", "outline"],
                                     ["title"]])
        notes = [["".join(frame.itertext()).strip() for frame in page.find(q("presentation", "notes"))
                  if frame.get(q("presentation", "class")) == "notes"] for page in pages]
        self.assertEqual(notes, [["Say %d" % n] for n in range(1, len(LAYOUTS) + 1)])
        thumbnails = [[child.tag for child in page.find(q("presentation", "notes"))].count(q("draw", "page-thumbnail"))
                      for page in pages]
        self.assertEqual(thumbnails, [1] * len(LAYOUTS))

    def test_notes_pages_and_master_written(self):
        parts = pptx_parts(self.pptx)
        master = parts["ppt/notesMasters/notesMaster1.xml"]
        self.assertEqual(re.findall(r'<p:ph type="(\w+)"', master), ["sldImg", "body", "sldNum"])
        # the notes frame's presentation style the notes style
        self.assertRegex(master, r'<p:notesStyle><a:lvl1pPr[^>]*>.*?<a:defRPr[^>]* sz="2000"')
        self.assertIn('<p:notesSz cx="7560000" cy="10692000"/>', parts["ppt/presentation.xml"])
        for number in range(1, len(LAYOUTS) + 1):
            with self.subTest(page=number):
                notes = parts["ppt/notesSlides/notesSlide%d.xml" % number]
                self.assertEqual(re.findall(r'<p:ph type="(\w+)"', notes), ["sldImg", "body"])
                # the page's frames: the slide image at 0.6 cm, 2.2 cm, the notes at 2.1 cm, 14.1 cm
                self.assertEqual(re.findall(r'<a:off x="(\d+)" y="(\d+)"/>', notes)[1:],
                                 [("216000", "792000"), ("756000", "5076000")])
                self.assertIn("Say %d" % number, notes)


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeDrawsTheMastersTest(office_support.DrawnFlatDocumentTestCase):
    """LibreOffice's PDF of the document against velmora's thumbnails of it."""
    SHARE = 0.03
    PREFIX = "velmora-odp-masters-"
    document = staticmethod(masters_deck)

    def test_pages(self):
        self.assert_pages_alike(["page %d" % page for page in range(1, len(self.thumbnails) + 1)])

    def test_footer_and_date_words(self):
        deck = dudeze.Presentation(io.BytesIO(masters_deck().encode()))
        ours = sorted(re.findall(r"\w+", " ".join(s.text_frame.text for s in deck.dudeze[5].shapes)))
        del deck
        self.assertEqual(office_support.page_words(self.pdf)[5], ours)


if __name__ == "__main__":
    unittest.main()
