"""What an ODP re-save keeps of a LibreOffice deck's styles beside what the
model reads: the gradients, hatches, dashes and markers of office:styles no
shape takes (under their names, which no definition the writer makes takes),
the presentation page layouts with the one each page names, each master
page's notes page, and the footer and date declarations the pages show
and page numbers its master shows (while a page's footer, date or number
shows what it showed; else the page's own frame is written, as it is in
PPTX), and the default style and named styles of office:styles under their
names."""
import io
import unittest
import xml.etree.ElementTree as ET

import fodp_support as F
import office_support
import velmora_support
from test_dudeze_odp_masters_kept import FIELD_STYLES, FIELDS, PRESENTATION, NS, part, saved
from velmora import dudeze, mirotal

DRAW, STYLE, SVG, FO = ("{%s}" % NS[prefix] for prefix in ("draw", "style", "svg", "fo"))

# An unused gradient of the name the writer gives a gradient of its own.
UNUSED = ('<draw:gradient draw:name="Gradient" draw:style="axial" draw:start-color="#000000" '
          'draw:end-color="#ffffff" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="450" '
          'draw:border="20%"/>')
LAYOUTS = ('<style:presentation-page-layout style:name="AL1T0"><presentation:placeholder presentation:object="title" '
           'svg:x="2.058cm" svg:y="1.743cm" svg:width="23.912cm" svg:height="3.507cm"/><presentation:placeholder '
           'presentation:object="subtitle" svg:x="2.058cm" svg:y="5.838cm" svg:width="23.912cm" svg:height="7.5cm"/>'
           '</style:presentation-page-layout><style:presentation-page-layout style:name="AL2T19">'
           '<presentation:placeholder presentation:object="title" svg:x="2cm" svg:y="1cm" svg:width="24cm" '
           'svg:height="3cm"/></style:presentation-page-layout>')
DECLARATIONS = ('<presentation:header-decl presentation:name="hdr1">Board notes</presentation:header-decl>'
                '<presentation:footer-decl presentation:name="ftr1">Quarterly review</presentation:footer-decl>'
                '<presentation:date-time-decl presentation:name="dtd1" presentation:source="fixed">29 December 2026'
                '</presentation:date-time-decl>')


def kept_document():
    """Two pages of one master with its footer and date frames, notes page and the page layouts, showing the
    declared footer and date; a shape of the first filled with the gradient Sky."""
    master = F.MASTER.replace("<presentation:notes", FIELDS + "<presentation:notes")
    automatic = F.page_style(F.graphic_style("gr1", 'draw:fill="gradient" draw:fill-gradient-name="Sky"'),
                             shown="footer page-number date-time")
    pages = [F.page(n, F.title("Page %d" % n) + (F.custom_shape("rectangle", (3, 5, 6, 4), "gr1") if n == 1 else ""))
             .replace("<draw:page ", '<draw:page presentation:use-header-name="hdr1" presentation:use-footer-name='
                      '"ftr1" presentation:use-date-time-name="dtd1" ', 1) for n in (1, 2)]
    pages[0] = DECLARATIONS + pages[0]
    return F.document(pages, automatic, masters=(F.MASTER_PAGE_STYLE + FIELD_STYLES, master), common=UNUSED + LAYOUTS)


def resaved(change=None):
    with dudeze.Presentation(io.BytesIO(kept_document().encode())) as deck:
        if change:
            change(deck)
        data = saved(deck)
        del deck
    return data


def named(root, element):
    return {e.get(DRAW + "name") if e.get(DRAW + "name") is not None else e.get(STYLE + "name"): e
            for e in root.iter(element)}


def footer_of(deck, page):
    return [s for s in deck.dudeze[page].shapes if s.placeholder is not None
            and s.placeholder.type == dudeze.PlaceholderType.FOOTER][0]


class StylesKeptTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = resaved()
        cls.styles, cls.content = part(cls.data, "styles.xml"), part(cls.data, "content.xml")

    def test_unused_definitions_kept_and_no_name_taken_twice(self):
        definitions = [e for tag in ("gradient", "hatch", "stroke-dash", "marker")
                       for e in self.styles.find("office:styles", NS).iter(DRAW + tag)]
        names = [e.get(DRAW + "name") for e in definitions]
        self.assertEqual(len(names), len(set(names)), names)
        for name in ("Gradient", "Dusk", "Glow", "Slant", "Grid", "Dash", "Dots", "Arrow", "Circle"):
            self.assertIn(name, names)
        self.assertEqual(named(self.styles, DRAW + "gradient")["Gradient"].get(DRAW + "style"), "axial")
        # the shape's gradient, the one it took as read
        style = [s for s in self.content.iter(STYLE + "graphic-properties") if s.get(DRAW + "fill") == "gradient"][0]
        self.assertEqual(style.get(DRAW + "fill-gradient-name"), "Sky")
        own = named(self.styles, DRAW + "gradient")["Sky"]
        self.assertEqual((own.get(DRAW + "start-color"), own.get(DRAW + "end-color")), ("#729fcf", "#ffffff"))

    def test_page_layouts_kept_and_named_by_the_pages(self):
        layouts = named(self.styles, STYLE + "presentation-page-layout")
        self.assertEqual(sorted(layouts), ["AL1T0", "AL2T19"])
        self.assertEqual([p.get(SVG + "height") for p in layouts["AL1T0"]], ["3.507cm", "7.5cm"])
        self.assertEqual([p.get(PRESENTATION + "presentation-page-layout-name")
                          for p in self.content.iter(DRAW + "page")], ["AL1T0", "AL1T0"])

    def test_a_page_on_a_layout_of_another_kind_names_its_own(self):
        def laid_otherwise(deck):
            deck.dudeze[1].layout_slide = deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.TITLE_ONLY)
        data = resaved(laid_otherwise)
        styles, content = part(data, "styles.xml"), part(data, "content.xml")
        first, second = (p.get(PRESENTATION + "presentation-page-layout-name") for p in content.iter(DRAW + "page"))
        self.assertEqual(first, "AL1T0")
        self.assertNotIn(second, ("AL1T0", "AL2T19"))
        objects = named(styles, STYLE + "presentation-page-layout")[second]
        self.assertEqual([p.get(PRESENTATION + "object") for p in objects], ["title"])

    def test_master_pages_keep_their_notes_page(self):
        automatic = named(self.styles.find("office:automatic-styles", NS), STYLE + "page-layout")
        common = named(self.styles.find("office:styles", NS), STYLE + "style")
        for master in self.styles.iter(STYLE + "master-page"):
            notes = master.find("presentation:notes", NS)
            self.assertIsNotNone(notes)
            size = automatic[notes.get(STYLE + "page-layout-name")].find("style:page-layout-properties", NS)
            self.assertEqual((size.get("{%s}page-width" % NS["fo"]), size.get("{%s}page-height" % NS["fo"])),
                             ("21cm", "29.7cm"))
            thumbnail, frame = list(notes)
            self.assertEqual((thumbnail.tag, thumbnail.get(SVG + "width"), frame.get(PRESENTATION + "class")),
                             (DRAW + "page-thumbnail", "19.8cm", "notes"))
            text = common[frame.get(PRESENTATION + "style-name")].find("style:text-properties", NS)
            self.assertEqual(text.get("{%s}font-size" % NS["fo"]), "20pt")

    def test_master_pages_notes_pages_follow_the_notes_master(self):
        """Once the notes master changes, each master page's notes page and notes style are written from it,
        on the notes pages' size."""
        def notes_changed(deck):
            master = deck.master_notes_slide_manager.master_notes_slide
            body = [s for s in master.shapes if s.placeholder.type == dudeze.PlaceholderType.BODY][0]
            body.y += 36
            master.notes_style.get_level(0).default_portion_format.font_height = 16
        styles = part(resaved(notes_changed), "styles.xml")
        automatic = named(styles.find("office:automatic-styles", NS), STYLE + "page-layout")
        common = named(styles.find("office:styles", NS), STYLE + "style")
        masters = list(styles.iter(STYLE + "master-page"))
        self.assertTrue(masters)
        for master in masters:
            notes = master.find("presentation:notes", NS)
            size = automatic[notes.get(STYLE + "page-layout-name")].find("style:page-layout-properties", NS)
            self.assertEqual([round(float(size.get("{%s}%s" % (NS["fo"], side))[:-2]) / 72 * 2.54, 1)
                              for side in ("page-width", "page-height")], [21, 29.7])
            thumbnail, frame = list(notes)
            self.assertEqual((thumbnail.get(PRESENTATION + "class"), frame.get(PRESENTATION + "class")),
                             ("page", "notes"))
            # 14.1cm and half an inch lower
            self.assertEqual(round(float(frame.get(SVG + "y")[:-2]) / 72 * 2.54, 2), 15.37)
            text = common[frame.get(PRESENTATION + "style-name")].find("style:text-properties", NS)
            self.assertEqual(text.get("{%s}font-size" % NS["fo"]), "16pt")

    def test_declarations_written_back_while_the_pages_show_them(self):
        body = self.content.find(".//office:presentation", NS)
        self.assertEqual([(e.tag.split("}")[1], e.get(PRESENTATION + "name"), e.text) for e in body
                          if e.tag.endswith("-decl")],
                         [("header-decl", "hdr1", "Board notes"), ("footer-decl", "ftr1", "Quarterly review"),
                          ("date-time-decl", "dtd1", "29 December 2026")])
        pages = self.content.findall(".//draw:page", NS)
        automatic = named(self.content, STYLE + "style")
        for page in pages:
            self.assertEqual([page.get(PRESENTATION + "use-%s-name" % kind) for kind in ("header", "footer", "date-time")],
                             ["hdr1", "ftr1", "dtd1"])
            # the master's footer, date and number shown, none of the page's own
            self.assertEqual(["".join(shape.itertext()) for shape in page if shape.tag != PRESENTATION + "notes"],
                             ["Page %s" % page.get(DRAW + "name")[-1]] + [""] * (page.get(DRAW + "name") == "page1"))
            shown = automatic[page.get(DRAW + "style-name")].find("style:drawing-page-properties", NS)
            self.assertEqual([shown.get(PRESENTATION + "display-" + kind) for kind in ("footer", "date-time", "page-number")],
                             ["true"] * 3)

    def test_a_page_whose_footer_changed_writes_its_own(self):
        def changed(deck):
            footer_of(deck, 1).text_frame.text = "Another footer"
        content = part(resaved(changed), "content.xml")
        first, second = content.findall(".//draw:page", NS)
        self.assertEqual(first.get(PRESENTATION + "use-footer-name"), "ftr1")
        self.assertIsNone(second.get(PRESENTATION + "use-footer-name"))
        self.assertEqual(second.get(PRESENTATION + "use-date-time-name"), "dtd1")
        self.assertIn("Another footer", ["".join(shape.itertext()) for shape in second])

    def test_read_back_footers_show_the_declared_text_and_save_alike(self):
        with dudeze.Presentation(io.BytesIO(self.data)) as deck:
            self.assertEqual([footer_of(deck, n).text_frame.text for n in (0, 1)], ["Quarterly review"] * 2)
            again = saved(deck)
            del deck
        F.assert_saved_again_alike(self, self.data, again)


# A named style, one inheriting from it (with a marker and a dash of office:styles) and a style of the writer's
# prefix and number: a shape on each of an automatic style of theirs, one on the inheriting style itself and one
# of no style.
NAMED = ('<style:style style:name="Brand" style:family="graphic" style:parent-style-name="standard">'
         '<style:graphic-properties draw:fill="solid" draw:fill-color="#c9211e" svg:stroke-color="#355269" '
         'svg:stroke-width="0.1cm"/><style:text-properties fo:color="#ffffff"/></style:style>'
         '<style:style style:name="Brand_20_Bold" style:display-name="Brand Bold" style:family="graphic" '
         'style:parent-style-name="Brand"><style:graphic-properties svg:stroke-width="0.2cm" draw:stroke="dash" '
         'draw:stroke-dash="Dash" draw:marker-end="Arrow" draw:marker-end-width="0.3cm"/>'
         '<style:text-properties fo:font-weight="bold"/></style:style>'
         '<style:style style:name="gr1" style:family="graphic" style:parent-style-name="standard">'
         '<style:graphic-properties draw:fill="solid" draw:fill-color="#77bc65"/></style:style>'
         # the outline levels the master lacks, in LibreOffice's form (sizes of Asian and complex text)
         + "".join('<style:style style:name="Default-outline%d" style:family="presentation" '
                   'style:parent-style-name="Default-outline%d"><style:paragraph-properties fo:margin-top="0.1cm" '
                   'fo:margin-bottom="0cm"/><style:text-properties fo:font-size="20pt" style:font-size-asian="20pt" '
                   'style:font-size-complex="20pt"/></style:style>' % (n, n - 1) for n in range(4, 10)))


# Definitions in LibreOffice's form the writer writes otherwise: an axial gradient (two colours the model holds as
# three stops, the first and last alike), an opacity gradient, a rectangular dash in lengths, a marker.
TAKEN = ('<draw:gradient draw:name="Axial" draw:style="axial" draw:start-color="#ffffff" draw:end-color="#2a6099" '
         'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="90deg" draw:border="0%"/>'
         '<draw:opacity draw:name="Fade" draw:style="linear" draw:start="100%" draw:end="0%" draw:angle="180deg" '
         'draw:border="0%"/>'
         '<draw:stroke-dash draw:name="DashDot" draw:style="rect" draw:dots1="1" draw:dots1-length="0.5cm" '
         'draw:dots2="1" draw:dots2-length="0.1cm" draw:distance="0.15cm"/>'
         '<draw:marker draw:name="Square" svg:viewBox="0 0 10 10" svg:d="M0 0h10v10h-10z"/>')


def taken_document():
    """Two shapes of the axial gradient, one of the opacity gradient (locked in place and size), a hatched one
    (its text wrapped as its parent wraps it, its hidden outline of a dash, width and join); a line of the dash and markers (with the padding LibreOffice writes
    of a line); the page hatched on no colour of its own (a fill colour beside it, as LibreOffice writes one). The
    gradients' style holds a writing mode of its own, as LibreOffice writes each style."""
    automatic = F.page_style(properties='draw:fill="hatch" draw:fill-color="#e8f2a1" draw:fill-hatch-name="Slant"', extra=
        F.graphic_style("gr1", 'draw:fill="gradient" draw:fill-gradient-name="Axial" svg:stroke-color="#000000"',
                        paragraph='style:writing-mode="lr-tb"')
        + F.graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#2a6099" draw:opacity-name="Fade" '
                          'style:protect="position size"')
        + F.graphic_style("gr3", 'draw:fill="hatch" draw:fill-hatch-name="Grid" draw:fill-hatch-solid="true" '
                          'draw:fill-color="#ffffd7" fo:wrap-option="wrap" draw:stroke="none" draw:stroke-dash="Dash" '
                          'svg:stroke-width="0cm" draw:stroke-linejoin="none"')
        + F.graphic_style("gr4", 'draw:fill="none" svg:stroke-width="0.05cm" svg:stroke-color="#000000" '
                          'draw:stroke="dash" draw:stroke-dash="DashDot" draw:marker-start="Square" '
                          'draw:marker-start-width="0.3cm" draw:marker-end="Arrow" draw:marker-end-width="0.3cm" '
                          'fo:padding-top="0.025cm" fo:padding-bottom="0.025cm" fo:padding-left="0.025cm" '
                          'fo:padding-right="0.025cm"'))
    shapes = (F.custom_shape("rectangle", (1, 2, 5, 4), "gr1") + F.custom_shape("ellipse", (7, 2, 5, 4), "gr1")
              + F.custom_shape("rectangle", (13, 2, 5, 4), "gr2") + F.custom_shape("rectangle", (19, 2, 5, 4), "gr3")
              + '<draw:line draw:style-name="gr4" draw:layer="layout" svg:x1="2cm" svg:y1="9cm" svg:x2="20cm" '
                'svg:y2="9cm"><text:p/></draw:line>')
    return F.document([F.page(1, shapes)], automatic, common=TAKEN)


class TakenDefinitionsTest(velmora_support.LiveHandlesTestCase):
    """The gradients, opacity gradients, hatches, dashes and markers the shapes took, written as read (one
    definition of each name) while a shape holds what its definition gave it; a shape changed through the API
    writes its own from the model, under a name of the writer's."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with dudeze.Presentation(io.BytesIO(taken_document().encode())) as deck:
            cls.written = saved(deck)
            first, _, _, _, line = list(deck.dudeze[0].shapes)
            first.fill_format.gradient_format.gradient_stops[2].color.color = mirotal.Color.from_argb(255, 200, 30, 30)
            line.line_format.dash_style = dudeze.LineDashStyle.DOT
            line.line_format.begin_arrowhead_style = dudeze.LineArrowheadStyle.DIAMOND
            del first, line
            cls.changed = saved(deck)
            del deck

    @staticmethod
    def written_names(data):
        """Each shape's definitions' names, and {(element, name): [its attributes]} of office:styles."""
        content, styles = part(data, "content.xml"), part(data, "styles.xml")
        props = {s.get(STYLE + "name"): s.find("style:graphic-properties", NS) for s in content.iter(STYLE + "style")}
        page = content.find(".//draw:page", NS)
        names = [{key: props[shape.get(DRAW + "style-name")].get(DRAW + key) for key in
                  ("fill-gradient-name", "opacity-name", "fill-hatch-name", "stroke-dash", "marker-start", "marker-end")
                  if props[shape.get(DRAW + "style-name")].get(DRAW + key)} for shape in page]
        definitions = {}
        for tag in ("gradient", "opacity", "hatch", "stroke-dash", "marker"):
            for e in styles.find("office:styles", NS).iter(DRAW + tag):
                definitions.setdefault((tag, e.get(DRAW + "name")), []).append(dict(e.attrib))
        return names, definitions

    def test_written_as_read(self):
        names, definitions = self.written_names(self.written)
        self.assertEqual(names, [{"fill-gradient-name": "Axial"}, {"fill-gradient-name": "Axial"},
                                 {"opacity-name": "Fade"}, {"fill-hatch-name": "Grid", "stroke-dash": "Dash"},
                                 {"stroke-dash": "DashDot", "marker-start": "Square", "marker-end": "Arrow"}])
        read = ET.fromstring("<r %s>%s%s</r>" % (" ".join('xmlns:%s="%s"' % item for item in NS.items()),
                                                  F.DEFINITIONS, TAKEN))
        for e in read:
            key = (e.tag.split("}")[1], e.get(DRAW + "name"))
            self.assertEqual(definitions.get(key), [dict(e.attrib)], key)

    def test_parents_kept_while_the_shapes_are_as_read(self):
        def parents(data):
            content = part(data, "content.xml")
            styles = {s.get(STYLE + "name"): s for s in content.iter(STYLE + "style")}
            return [styles[shape.get(DRAW + "style-name")].get(STYLE + "parent-style-name")
                    for shape in content.find(".//draw:page", NS)]
        self.assertEqual(parents(self.written), ["standard"] * 5)
        # the changed fill's and line's styles the writer's own, standing on none
        self.assertEqual(parents(self.changed), [None, "standard", "standard", "standard", None])

    def test_own_properties_written_as_read(self):
        content = part(self.written, "content.xml")
        styles = {s.get(STYLE + "name"): s for s in content.iter(STYLE + "style")}
        written = [styles[shape.get(DRAW + "style-name")] for shape in content.find(".//draw:page", NS)]
        self.assertEqual(written[2].find("style:graphic-properties", NS).get(STYLE + "protect"), "position size")
        hatched = written[3].find("style:graphic-properties", NS)
        self.assertEqual([hatched.get(name) for name in (FO + "wrap-option", DRAW + "stroke", DRAW + "stroke-dash",
                                                         SVG + "stroke-width", DRAW + "stroke-linejoin")],
                         ["wrap", "none", "Dash", "0cm", "none"])
        self.assertEqual({side: written[4].find("style:graphic-properties", NS).get(FO + "padding-" + side)
                          for side in ("top", "bottom", "left", "right")}, dict.fromkeys(("top", "bottom", "left", "right"), "0.025cm"))

    def test_locks_read_and_written_as_set(self):
        with dudeze.Presentation(io.BytesIO(taken_document().encode())) as deck:
            shapes = list(deck.dudeze[0].shapes)
            self.assertEqual([(s.shape_lock.position_locked, s.shape_lock.size_locked) for s in shapes[:4]],
                             [(False, False), (False, False), (True, True), (False, False)])
            shapes[2].shape_lock.position_locked = False
            shapes[3].shape_lock.size_locked = True
            del shapes
            content = part(saved(deck), "content.xml")
            del deck
        styles = {s.get(STYLE + "name"): s for s in content.iter(STYLE + "style")}
        self.assertEqual([styles[shape.get(DRAW + "style-name")].find("style:graphic-properties", NS).get(STYLE + "protect")
                          for shape in content.find(".//draw:page", NS)], [None, None, "size", "size", None])

    def test_pages_hatch_on_no_colour_written_as_read(self):
        page = part(self.written, "content.xml").find(".//draw:page", NS)
        props = {s.get(STYLE + "name"): s for s in part(self.written, "content.xml").iter(STYLE + "style")}[
            page.get(DRAW + "style-name")].find("style:drawing-page-properties", NS)
        self.assertEqual([props.get(DRAW + key) for key in ("fill", "fill-hatch-name", "fill-hatch-solid", "fill-color")],
                         ["hatch", "Slant", "false", "#e8f2a1"])

    def test_masters_hatch_written_as_read_until_changed(self):
        background = 'draw:stroke="none" draw:fill="none"/></style:style><style:style style:name="Default-backgroundobjects"'
        document = taken_document().replace(background, background.replace(
            'draw:fill="none"', 'draw:fill="hatch" draw:fill-hatch-name="Slant"'), 1)
        written = []
        with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
            for colour in (None, (255, 200, 0, 0)):
                if colour:
                    deck.masters[0].background.fill_format.pattern_format.fore_color.color = mirotal.Color.from_argb(*colour)
                styles = part(saved(deck), "styles.xml")
                props = named(styles, STYLE + "style")[next(styles.iter(STYLE + "master-page")).get(DRAW + "style-name")]
                props = props.find("style:drawing-page-properties", NS)
                hatch = named(styles, DRAW + "hatch")[props.get(DRAW + "fill-hatch-name")]
                written.append((props.get(DRAW + "fill-hatch-name"), props.get(DRAW + "fill-hatch-solid"),
                                props.get(DRAW + "fill-color"), hatch.get(DRAW + "color")))
            del deck
        self.assertEqual(written[0], ("Slant", "false", None, "#000000"))
        self.assertNotEqual(written[1][0], "Slant")
        self.assertEqual(written[1][3], "#c80000")

    def test_changed_through_the_api_written_from_the_model(self):
        names, definitions = self.written_names(self.changed)
        self.assertTrue(all(len(each) == 1 for each in definitions.values()), definitions)
        first, second, _, _, line = names
        self.assertEqual(second, {"fill-gradient-name": "Axial"})
        self.assertNotIn(first["fill-gradient-name"], ("Axial", "Sky", "Dusk", "Glow"))
        gradient, = definitions["gradient", first["fill-gradient-name"]]
        self.assertIn("#c81e1e", (gradient[DRAW + "start-color"], gradient[DRAW + "end-color"]))
        self.assertNotIn(line["stroke-dash"], ("DashDot", "Dash", "Dots"))
        self.assertNotIn(line["marker-start"], ("Square", "Arrow", "Circle"))
        self.assertEqual(line["marker-end"], "Arrow")
        # the dash and marker no shape takes now are not written
        self.assertNotIn(("stroke-dash", "DashDot"), definitions)
        self.assertNotIn(("marker", "Square"), definitions)


def named_document():
    automatic = F.page_style(
        '<style:style style:name="a1" style:family="graphic" style:parent-style-name="Brand">'
        '<style:graphic-properties draw:textarea-vertical-align="middle"/></style:style>'
        '<style:style style:name="a2" style:family="graphic" style:parent-style-name="gr1">'
        '<style:graphic-properties draw:stroke="none"/></style:style>')
    shapes = (F.custom_shape("rectangle", (2, 3, 7, 4), "a1", "Brand", name="Plain")
              + F.custom_shape("ellipse", (11, 3, 7, 4), "Brand_20_Bold", name="Bold")
              + F.custom_shape("rectangle", (20, 3, 6, 4), "a2", name="Green")
              # a shape of no style: the default one's (standard's) look
              + F.custom_shape("ellipse", (2, 9, 7, 4), "", "Standard").replace('draw:style-name="" ', ""))
    return F.document([F.page(1, shapes)], automatic, common=NAMED)


def common_styles(root):
    """The default styles and named styles of a document's office:styles: (family, name) -> the element."""
    styles = root.find("office:styles", NS)
    return {(e.get(STYLE + "family"), e.get(STYLE + "name")): e for e in styles
            if e.tag in (STYLE + "style", STYLE + "default-style")}


def entries(element):
    return [(e.tag, sorted(e.attrib.items())) for e in element.iter()]


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class NamedStylesKeptTest(office_support.DrawnFlatDocumentTestCase):
    """A flat document's named styles, kept on an ODP re-save while its shapes are written from the model."""
    document = staticmethod(named_document)

    def resaved(self, change=None):
        with self.opened() as deck:
            if change:
                change(deck)
            data = saved(deck)
            del deck
        return data

    def test_default_and_named_styles_kept_with_their_parents(self):
        original = common_styles(ET.fromstring(named_document().encode()))
        kept = common_styles(part(self.resaved(), "styles.xml"))
        for key in (("graphic", None), ("graphic", "standard"), ("graphic", "Brand"), ("graphic", "Brand_20_Bold"),
                    ("graphic", "gr1")):
            with self.subTest(key):
                self.assertEqual(entries(kept[key]), entries(original[key]))
        # the definitions the styles name, and no automatic style of a kept name
        definitions = {e.get(DRAW + "name") for e in part(self.resaved(), "styles.xml").iter()
                       if e.tag in (DRAW + "marker", DRAW + "stroke-dash")}
        self.assertLessEqual({"Arrow", "Dash"}, definitions)
        for name in ("styles.xml", "content.xml"):
            automatic = part(self.resaved(), name).find("office:automatic-styles", NS)
            self.assertFalse({e.get(STYLE + "name") for e in automatic.iter(STYLE + "style")} & {"gr1", "Brand"})

    def test_master_styles_kept_under_the_master_page_written_while_the_model_is_as_read(self):
        def master_styles(data):
            root = part(data, "styles.xml")
            name = root.find(".//style:master-page", NS).get(STYLE + "name")
            styles = common_styles(root)
            return {suffix: styles.get(("presentation", name + suffix))
                    for suffix in ("-title", "-outline4", "-subtitle", "-background")}
        original = common_styles(ET.fromstring(named_document().encode()))
        for suffix, style in master_styles(self.resaved()).items():
            with self.subTest(suffix):
                self.assertIsNotNone(style)
                self.assertEqual(entries(style)[1:], entries(original["presentation", "Default" + suffix])[1:])

        def larger(deck):
            deck.masters[0].title_style.get_level(0).default_portion_format.font_height = 50
        styles = master_styles(self.resaved(larger))
        size = styles["-title"].find("style:text-properties", NS).get(FO + "font-size")
        self.assertEqual(size, "50pt")
        self.assertIsNone(styles["-outline4"].find("style:text-properties", NS).get(STYLE + "font-size-asian"))

    def test_a_changed_fill_is_written_from_the_model(self):
        def refilled(deck):
            shape = [s for s in deck.dudeze[0].shapes if s.name == "Bold"][0]
            shape.fill_format.fill_type = dudeze.FillType.SOLID
            shape.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 0, 255)
        data = self.resaved(refilled)
        fills = {e.get(DRAW + "fill-color") for e in part(data, "content.xml").iter(STYLE + "graphic-properties")}
        self.assertIn("#0000ff", fills)
        self.assertIn(("graphic", "Brand_20_Bold"), common_styles(part(data, "styles.xml")))
        with dudeze.Presentation(io.BytesIO(data)) as deck:
            shape = [s for s in deck.dudeze[0].shapes if s.name == "Bold"][0]
            self.assertEqual(shape.fill_format.solid_fill_color.color.to_argb() & 0xFFFFFF, 0x0000FF)
            again = saved(deck)
            del deck
        F.assert_saved_again_alike(self, data, again)

    def test_drawn_as_libreoffice_draws_it_and_its_resave(self):
        self.assert_pages_alike(["named styles"])
        from velmora.dudeze import export
        self.assert_resave_drawn_alike(["named styles"], "resaved.odp", export.SaveFormat.ODP)


# A page's title on a presentation style of its own, standing on its master page's title style (its master's
# styles as NAMED completes them).
OWN_TITLE = ('<style:style style:name="pr1" style:family="presentation" style:parent-style-name="Default-title">'
             '<style:graphic-properties fo:min-height="1.8cm"/></style:style>')


class PlaceholderStylesTest(velmora_support.LiveHandlesTestCase):
    """A page's title or subtitle frame's presentation style: written as read, standing on its master page's
    style of the class, while the frame holds what it held and its master's styles are as read; else the
    frame's style is written of the model."""

    def test_kept_until_the_title_or_its_master_changes(self):
        def moved(deck):
            deck.dudeze[0].shapes[0].y += 20

        def larger(deck):
            deck.masters[0].title_style.get_level(0).default_portion_format.font_height = 50

        def recoloured(deck):
            deck.dudeze[0].shapes[0].line_format.fill_format.solid_fill_color.color = mirotal.Color.red

        def inset(deck):
            deck.dudeze[0].shapes[0].text_frame.text_frame_format.margin_left = 30

        def shadowed(deck):
            effects = deck.dudeze[0].shapes[0].effect_format
            effects.enable_outer_shadow_effect()
            effects.outer_shadow_effect.distance = 10
        # (a style naming a gradient is written of the model, which writes the gradient)
        graded = OWN_TITLE.replace('<style:graphic-properties ', '<style:graphic-properties draw:fill="gradient" '
                                   'draw:fill-gradient-name="Sky" ')
        outlined = OWN_TITLE.replace('<style:graphic-properties ', '<style:graphic-properties draw:stroke="solid" '
                                     'svg:stroke-color="#00ff00" ')
        # a subtitle's, standing on its master page's subtitle style
        subtitled = OWN_TITLE.replace('"Default-title"', '"Default-subtitle"')
        for name, own, change, kept in (("as read", OWN_TITLE, None, True), ("moved", OWN_TITLE, moved, False),
                                        ("a subtitle's", subtitled, None, True),
                                        ("its master's title larger", OWN_TITLE, larger, False),
                                        ("outlined", outlined, None, True),
                                        ("its outline recoloured", outlined, recoloured, False),
                                        ("inset", OWN_TITLE, inset, False),
                                        ("shadowed", OWN_TITLE, shadowed, False),
                                        ("filled with a gradient", graded, None, False)):
            cls = "subtitle" if own is subtitled else "title"
            frame = F.title("Own", at=(1.4, 0.3, 25.2, 1.8), style="pr1").replace('class="title"', 'class="%s"' % cls)
            document = F.document([F.page(1, frame)], F.page_style() + own, common=NAMED)
            with self.subTest(name), dudeze.Presentation(io.BytesIO(document.encode())) as deck:
                if change:
                    change(deck)
                data = saved(deck)
                content, styles = part(data, "content.xml"), part(data, "styles.xml")
                master = styles.find(".//style:master-page", NS).get(STYLE + "name")
                frame = [f for f in content.iter(DRAW + "frame") if f.get(PRESENTATION + "class") == cls][0]
                named = {s.get(STYLE + "name"): s for s in content.iter(STYLE + "style")}
                if kept:
                    self.assertIsNone(frame.get(DRAW + "style-name"))
                    style = named[frame.get(PRESENTATION + "style-name")]
                    self.assertEqual((style.get(STYLE + "family"), style.get(STYLE + "parent-style-name"),
                                      style.find("style:graphic-properties", NS).get(FO + "min-height")),
                                     ("presentation", master + "-" + cls, "1.8cm"))
                else:
                    self.assertIsNone(frame.get(PRESENTATION + "style-name"))
                    self.assertEqual(named[frame.get(DRAW + "style-name")].get(STYLE + "family"), "graphic")
                del deck


if __name__ == "__main__":
    unittest.main()
