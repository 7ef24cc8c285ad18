"""Text and tables as LibreOffice draws them, read from a flat ODP
document: the shadow a shape of no fill casts from its text and a text
shadow of a span (fo:text-shadow, drawn as LibreOffice draws its own), links
drawn as their text is, in LibreOffice's colour of links where it has none,
table cells' borders and fills from their styles (a row's default one) over
their table's template, and a span's text properties over its paragraph's.
The model holds what each says; LibreOffice's PDF of the document draws its
pages as velmora draws them, and velmora's ODP of it as LibreOffice draws
the document; velmora's PPTX holds the shadows as effects."""
import io
import re
import unittest
import zipfile

import fodp_support as fodp
import office_support
import velmora_support
from velmora import dudeze
from velmora.dudeze import export

FT = dudeze.FillType
CM = 72 / 2.54


def text_style(name, properties):
    return ('<style:style style:name="%s" style:family="text"><style:text-properties %s/></style:style>'
            % (name, properties))


def paragraph_style(name, properties):
    return ('<style:style style:name="%s" style:family="paragraph"><style:text-properties %s/></style:style>'
            % (name, properties))


def cell_style(name, fill="", borders=""):
    """A table cell's style: its fill (loext:graphic-properties, as LibreOffice writes them) and borders."""
    return ('<style:style style:name="%s" style:family="table-cell"><loext:graphic-properties %s/>'
            '<style:paragraph-properties %s/></style:style>' % (name, fill, borders))


LINK = '<text:a xlink:type="simple" xlink:href="https://example.com/%s">%s</text:a>'

STYLES = fodp.page_style("".join((
    # a title of no fill casting a blurred shadow from its text
    fodp.graphic_style("cast", 'draw:stroke="none" draw:fill="none" draw:shadow="visible" '
                       'draw:shadow-offset-x="0.25cm" draw:shadow-offset-y="0.25cm" draw:shadow-color="#e8a202" '
                       'loext:shadow-blur="0.1cm" draw:textarea-vertical-align="middle"'),
    fodp.graphic_style("plain", 'draw:stroke="none" draw:fill="none"'),
    paragraph_style("P1", 'fo:font-size="72pt"'),
    paragraph_style("P2", 'fo:font-size="28pt" fo:font-weight="bold" fo:color="#2a6099"'),
    paragraph_style("P3", 'fo:font-size="36pt" fo:color="#00a933"'),
    paragraph_style("P4", 'fo:font-size="36pt"'),
    text_style("T1", 'fo:font-size="40pt" fo:text-shadow="1pt 1pt"'),
    text_style("T2", 'fo:font-size="40pt" fo:text-shadow="1pt 1pt" fo:color="#c9211e"'),
    text_style("T3", 'fo:color="#c9211e"'),
    text_style("T4", 'fo:font-style="italic"'),
    text_style("T5", 'style:text-underline-style="solid" style:text-underline-width="auto" '
                     'style:text-underline-color="font-color"'),
    text_style("T6", 'fo:background-color="#ffff00"'),
    text_style("T7", 'fo:color="#000000" loext:opacity="30%"'),
    '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
    'style:column-width="6cm"/></style:style><style:style style:name="ro1" style:family="table-row">'
    '<style:table-row-properties style:row-height="1.6cm"/></style:style>',
    # cells taking their template's borders but the sides, one with a thick border and a fill of its own
    cell_style("ce1", borders='fo:border-left="none" fo:border-right="none"'),
    cell_style("ce2", fill='draw:fill-color="#ffbf00"', borders='fo:border-bottom="0.15cm solid #c9211e" '
               'fo:border-left="none" fo:border-right="none"'),
)))

# the table's template: a filled head row with a thick rule under it, a body of hairlines
TEMPLATE = (cell_style("head", fill='draw:fill="solid" draw:fill-color="#2a6099"',
                       borders='fo:border="0.03pt solid #333333" fo:border-bottom="0.1cm solid #000000"')
            + cell_style("body", fill='draw:fill="solid" draw:fill-color="#ffffff"',
                         borders='fo:border="0.03pt solid #333333"')
            + '<table:table-template table:name="Ruled"><table:first-row table:style-name="head"/>'
              '<table:body table:style-name="body"/></table:table-template>')


def table():
    def row(cells, default=None):
        return ('<table:table-row table:style-name="ro1"%s>%s</table:table-row>'
                % (' table:default-cell-style-name="%s"' % default if default else "", "".join(
                    '<table:table-cell%s><text:p>%s</text:p></table:table-cell>'
                    % (' table:style-name="%s"' % style if style else "", words) for words, style in cells)))
    body = (row([("Region", None), ("Sales", None), ("Change", None)])
            + row([("North", None), ("120", None), ("+4 %", "ce2")], default="ce1")
            + row([("South", None), ("95", None), ("-2 %", None)], default="ce1"))
    return ('<draw:frame draw:style-name="plain" draw:layer="layout" %s><table:table table:template-name="Ruled" '
            'table:use-first-row-styles="true"><table:table-column table:style-name="co1" '
            'table:number-columns-repeated="3"/>%s</table:table></draw:frame>' % (fodp.box(4, 3, 18, 4.8), body))


PAGES = [
    ("shadows", fodp.frame_text("cast", (2, 0.5, 24, 4), '<text:p text:style-name="P1">Lorem &amp; Ipsum</text:p>')
     + fodp.frame_text("plain", (2, 6, 24, 7), '<text:p><text:span text:style-name="T1">Shadowed words</text:span>'
                       '</text:p><text:p><text:span text:style-name="T2">Red shadowed</text:span></text:p>')),
    ("links", fodp.frame_text("plain", (2, 1, 24, 12), "".join((
        '<text:p text:style-name="P4">Plain %s</text:p>' % LINK % ("plain", "plain link"),
        '<text:p text:style-name="P4">Red <text:span text:style-name="T3">%s</text:span></text:p>'
        % LINK % ("red", "red link"),
        '<text:p text:style-name="P4">Under <text:span text:style-name="T5">%s</text:span></text:p>'
        % LINK % ("under", "underlined link"),
        '<text:p text:style-name="P3">Green %s</text:p>' % LINK % ("green", "green link"))))),
    ("table", table()),
    ("spans", fodp.frame_text("plain", (2, 1, 24, 8), '<text:p text:style-name="P2">Bold <text:span '
                              'text:style-name="T3">red bold</text:span> and <text:span text:style-name="T4">italic '
                              'bold</text:span></text:p><text:p><text:span text:style-name="T6">highlighted'
                              '</text:span> <text:span text:style-name="T7">faint</text:span></text:p>')),
]


def document():
    return fodp.document([fodp.page(n, content) for n, (_, content) in enumerate(PAGES, 1)], STYLES, common=TEMPLATE)


def rgb(color_format):
    return color_format.color.to_argb() & 0xFFFFFF


def border(grid, r, c, side):
    """A cell's border on `side`: its width in cm and colour, None where it draws none."""
    line = getattr(grid.rows[r][c].cell_format, "border_" + side)
    if line.fill_format.fill_type == FT.NO_FILL:
        return None
    return round(line.width / CM, 3), rgb(line.fill_format.solid_fill_color)


HAIR = (round(0.03 / 72 * 2.54, 3), 0x333333)
# (row, column, side): the border the table's cell styles over its template give
BORDERS = [((0, 0, "bottom"), (0.1, 0x000000)), ((0, 1, "left"), HAIR), ((1, 0, "top"), HAIR),
           ((1, 0, "left"), None), ((1, 2, "bottom"), (0.15, 0xC9211E)), ((2, 1, "right"), None),
           ((2, 1, "bottom"), HAIR)]


def cell_fills(grid):
    return [rgb(grid.rows[r][c].cell_format.fill_format.solid_fill_color) for r, c in ((0, 0), (1, 0), (1, 2))]


class ReadTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.deck = dudeze.Presentation(io.BytesIO(document().encode()))

    @classmethod
    def tearDownClass(cls):
        del cls.deck
        super().tearDownClass()

    def shapes(self, name):
        return list(self.deck.dudeze[[n for n, _ in PAGES].index(name)].shapes)

    def portions(self, shape):
        return [portion for paragraph in shape.text_frame.paragraphs for portion in paragraph.portions]

    def test_shadows_of_text(self):
        cast, words = self.shapes("shadows")
        shadow = cast.effect_format.outer_shadow_effect
        self.assertAlmostEqual(shadow.distance, 0.25 * 2 ** 0.5 * CM, places=2)
        self.assertAlmostEqual(shadow.direction, 45, places=3)
        self.assertAlmostEqual(shadow.blur_radius, 0.1 * CM, places=2)
        self.assertEqual(rgb(shadow.shadow_color), 0xE8A202)
        # LibreOffice's own shadow: a 24th of the line below and right, light grey under black, black under red
        for portion, colour in zip(self.portions(words), (0xC0C0C0, 0x000000)):
            with self.subTest(portion.text):
                shadow = portion.portion_format.effect_format.outer_shadow_effect
                self.assertEqual(rgb(shadow.shadow_color), colour)
                self.assertAlmostEqual(shadow.distance, 40 * 1.17 / 24 * 2 ** 0.5, places=3)
                self.assertEqual(shadow.blur_radius, 0)

    def test_links_drawn_as_their_text(self):
        shown = {}
        for portion in self.portions(self.shapes("links")[0]):
            link = portion.portion_format.hyperlink_click
            if link is None:
                continue
            self.assertEqual(link.color_source, dudeze.HyperlinkColorSource.PORTION_FORMAT)
            fill = portion.portion_format.fill_format
            self.assertEqual(fill.fill_type, FT.SOLID)
            shown[portion.text] = (rgb(fill.solid_fill_color),
                                   portion.portion_format.font_underline == dudeze.TextUnderlineType.SINGLE)
        self.assertEqual(shown, {"plain link": (0x000080, False), "red link": (0xC9211E, False),
                                 "underlined link": (0x000080, True), "green link": (0x00A933, False)})

    def test_cell_borders_and_fills_over_the_template(self):
        grid, = self.shapes("table")
        for (r, c, side), expected in BORDERS:
            with self.subTest(cell=(r, c), side=side):
                self.assertEqual(border(grid, r, c, side), expected)
        self.assertEqual(cell_fills(grid), [0x2A6099, 0xFFFFFF, 0xFFBF00])

    def test_odp_save_keeps_cell_borders_and_fills(self):
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.ODP)
        again = dudeze.Presentation(io.BytesIO(stream.getvalue()))
        grid, = again.dudeze[[n for n, _ in PAGES].index("table")].shapes
        self.assertEqual([border(grid, *place) for place, _ in BORDERS], [expected for _, expected in BORDERS])
        self.assertEqual(cell_fills(grid), [0x2A6099, 0xFFFFFF, 0xFFBF00])
        del grid, again

    def test_spans_over_their_paragraph(self):
        seen = [(p.text, p.portion_format.font_bold, p.portion_format.font_italic,
                 rgb(p.portion_format.fill_format.solid_fill_color), p.portion_format.font_height)
                for p in self.portions(self.shapes("spans")[0])[:4]]
        T = dudeze.NullableBool.TRUE
        self.assertEqual(seen, [("Bold ", T, dudeze.NullableBool.NOT_DEFINED, 0x2A6099, 28),
                                ("red bold", T, dudeze.NullableBool.NOT_DEFINED, 0xC9211E, 28),
                                (" and ", T, dudeze.NullableBool.NOT_DEFINED, 0x2A6099, 28),
                                ("italic bold", T, T, 0x2A6099, 28)])

    def test_odp_save_keeps_highlight_and_opacity(self):
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.ODP)
        for deck in (self.deck, dudeze.Presentation(io.BytesIO(stream.getvalue()))):
            highlighted, _, faint = self.portions(list(deck.dudeze[[n for n, _ in PAGES].index("spans")].shapes)[0])[4:]
            with self.subTest(deck=deck is self.deck):
                self.assertEqual(highlighted.portion_format.highlight_color.color.to_argb() & 0xFFFFFFFF, 0xFFFFFF00)
                self.assertEqual(faint.portion_format.fill_format.solid_fill_color.color.a, 77)  # 30 %, rounded up

    def test_pptx_holds_the_shadows_as_effects(self):
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.PPTX)
        slide = zipfile.ZipFile(stream).read("ppt/slides/slide1.xml").decode()
        self.assertRegex(slide, r"<p:spPr>(?:(?!</p:spPr>).)*<a:effectLst><a:outerShdw[^>]*blurRad=")
        runs = re.findall(r"<a:rPr[^>]*>(?:(?!</a:rPr>).)*</a:rPr>", slide)
        self.assertEqual(len([run for run in runs if "<a:outerShdw" in run]), 2)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeDrawsItTest(office_support.DrawnFlatDocumentTestCase):
    """LibreOffice's PDF of the document against velmora's thumbnails of it, and of velmora's ODP of it."""
    PREFIX = "velmora-odp-text-"
    document = staticmethod(document)

    def test_pages_drawn_alike(self):
        self.assert_pages_alike([name for name, _ in PAGES])

    def test_odp_drawn_as_the_document(self):
        self.assert_resave_drawn_alike([name for name, _ in PAGES], "resaved.odp", export.SaveFormat.ODP)


if __name__ == "__main__":
    unittest.main()
