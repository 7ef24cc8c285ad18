"""Text of a flat ODP document styled and placed as LibreOffice styles and
places it: a shape's automatic style, graphic or presentation, gives the
text read into the shape none of its own text and paragraph properties (the
shape's named styles do: the master's for a placeholder), and a listed
paragraph stands at its list style's level, over its own margin, at
LibreOffice's 0.6 cm steps where the list names no style. Each word's size
and place against LibreOffice's PDF of the document, velmora's thumbnails
against its pages; velmora's ODP save keeps the automatic styles' text
properties and LibreOffice places its words as in the document."""
import io
import os
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import office_support
import velmora_support
from velmora import dudeze, mirotal
from velmora.dudeze import export

CM = 72 / 2.54


def graphic(name, text="", parent="standard", paragraph=""):
    return ('<style:style style:name="%s" style:family="graphic" style:parent-style-name="%s"><style:graphic-properties '
            'draw:fill="none" draw:stroke="none"/>%s%s</style:style>'
            % (name, parent, '<style:paragraph-properties %s/>' % paragraph if paragraph else "",
               '<style:text-properties %s/>' % text if text else ""))


def presentation(name, parent, text):
    return ('<style:style style:name="%s" style:family="presentation" style:parent-style-name="%s">'
            '<style:text-properties %s/></style:style>' % (name, parent, text))


def list_style(name, levels):
    """A list style of bullets at 45% of the text, `levels` (character, space before, label width in cm) from 1."""
    return '<text:list-style style:name="%s">%s</text:list-style>' % (name, "".join(
        '<text:list-level-style-bullet text:level="%d" text:bullet-char="%s"><style:list-level-properties '
        'text:space-before="%scm" text:min-label-width="%scm"/><style:text-properties fo:font-family="OpenSymbol" '
        'fo:font-size="45%%"/></text:list-level-style-bullet>' % (level, char, before, label)
        for level, (char, before, label) in enumerate(levels, 1)))


COMMON = graphic("Big", 'fo:font-size="30pt"')
AUTOMATIC = "".join([
    graphic("plain"),
    graphic("sized", 'fo:font-size="30pt" fo:color="#c9211e" fo:font-weight="bold"', paragraph='fo:text-align="end"'),
    graphic("smaller", 'fo:font-size="12pt"', parent="Big"),
    presentation("prt", "Default-title", 'fo:font-size="12pt" fo:color="#c9211e"'),
    presentation("pro", "Default-outline1", 'fo:font-size="12pt"'),
    presentation("prs", "Default-subtitle", 'fo:font-size="12pt"'),
    '<style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:margin-left="2cm"/>'
    '</style:style>',
    '<style:style style:name="P2" style:family="paragraph"><style:text-properties fo:font-size="24pt"/>'
    '</style:style>',
    list_style("L1", [("■", 3, 1), ("◆", 5, 2)]),
    list_style("L2", [("■", 1, 0.5)]),
    list_style("L3", [("■", 1, 1)]),
    list_style("L4", [("■", 1, 0)]).replace('min-label-width="0cm"', 'min-label-width="0cm" text:min-label-distance="0.3cm"'),
    list_style("L5", [("■", 1, 0)]).replace(' text:min-label-width="0cm"', ""),
    list_style("L6", [("■", 1, 0.1)]),
    list_style("LA", [("■", 0, 0)]).replace(
        '<style:list-level-properties text:space-before="0cm" text:min-label-width="0cm"/>',
        '<style:list-level-properties text:list-level-position-and-space-mode="label-alignment">'
        '<style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="3cm" '
        'fo:text-indent="-1cm" fo:margin-left="2cm"/></style:list-level-properties>'),
    '<style:style style:name="P3" style:family="paragraph"><style:paragraph-properties fo:margin-left="2cm" '
    'fo:text-indent="-1cm"/></style:style>',
    '<style:style style:name="P4" style:family="paragraph"><style:paragraph-properties fo:margin-left="2cm" '
    'fo:text-indent="1cm"/></style:style>',
    '<style:style style:name="P5" style:family="paragraph"><style:paragraph-properties fo:text-indent="0.5cm"/>'
    '</style:style>',
    '<style:style style:name="P6" style:family="paragraph"><style:paragraph-properties fo:margin-left="1cm"/>'
    '</style:style>',
])


def listed(words, style=None, depth=1, paragraph=None):
    body = '<text:p%s>%s</text:p>' % (' text:style-name="%s"' % paragraph if paragraph else "", words)
    for level in range(depth):
        named = style and level == depth - 1
        body = '<text:list%s><text:list-item>%s</text:list-item></text:list>' % (
            ' text:style-name="%s"' % style if named else "", body)
    return body


def placeholder(cls, style, body):
    return lambda at: ('<draw:frame presentation:style-name="%s" draw:layer="layout" %s presentation:class="%s">'
                       '<draw:text-box>%s</draw:text-box></draw:frame>' % (style, fodp.box(*at), cls, body))


def box(style, body):
    return lambda at: fodp.frame_text(style, at, body)


def shape(style, words):
    return lambda at: fodp.custom_shape("rectangle", at, style, text=words)


# The first page's words and the size LibreOffice draws each in (pt): a shape of an automatic style that sets
# the text's size (and colour, weight, alignment) is drawn in its named style's; a placeholder's in its master's.
SIZED = [("Plainword", box("plain", "<text:p>Plainword</text:p>"), 18),
         ("Autosized", box("sized", "<text:p>Autosized</text:p>"), 18),
         ("Autoshaped", shape("sized", "Autoshaped"), 18),
         ("Commonsized", box("Big", "<text:p>Commonsized</text:p>"), 30),
         ("Inherited", box("smaller", "<text:p>Inherited</text:p>"), 30),
         ("Paragraphsized", box("sized", '<text:p text:style-name="P2">Paragraphsized</text:p>'), 24),
         ("Titleword", placeholder("title", "prt", "<text:p>Titleword</text:p>"), 40),
         ("Outlineword", placeholder("outline", "pro", listed("Outlineword")), 28),
         ("Subtitleword", placeholder("subtitle", "prs", "<text:p>Subtitleword</text:p>"), 28)]
# The second page's words and where LibreOffice draws each in its frame (cm from its left): a text box's or an
# outline's list at its style's level, the paragraph's margin added; none named: 0.6 cm a level; an outline's
# paragraph of no list at its margin.
PLACED = [("Boxlisted", box("plain", listed("Boxlisted", "L1")), 4),
          ("Boxmargin", box("plain", listed("Boxmargin", "L1", paragraph="P1")), 6),
          ("Boxnested", box("plain", listed("Boxnested", "L1", depth=2)), 7),
          ("Boxunnamed", box("plain", listed("Boxunnamed")), 0.6),
          ("Boxundefined", box("plain", listed("Boxundefined", "L2", depth=2)), 1.2),
          ("Outlisted", placeholder("outline", "Default-outline1", listed("Outlisted", "L1")), 4),
          ("Outnested", placeholder("outline", "Default-outline1", listed("Outnested", "L1", depth=2)), 7),
          ("Outunnamed", placeholder("outline", "Default-outline1", listed("Outunnamed")), 0.6),
          ("Outunlisted", placeholder("outline", "Default-outline1", "<text:p>Outunlisted</text:p>"), 0),
          ("Outmargin", placeholder("outline", "Default-outline1", listed("Outmargin", "L2", paragraph="P1")), 3.5)]


# The third page's listed paragraphs of two lines ("<word>a <word>b", "<word>c") whose first line LibreOffice
# starts apart from its others, and where it starts their others (cm from the frame's left): the label's width
# past the bullet, the paragraph's own indent added (a first line indented, or hanging past the bullet), or right
# past a bullet wider than the label (none, or less than the bullet); a level in label-alignment mode at the
# paragraph's own indents.
def lines(word, style, paragraph=None, outline=False):
    body = listed("%sa %sb<text:line-break/>%sc" % ((word,) * 3), style, paragraph=paragraph)
    return placeholder("outline", "Default-outline1", body) if outline else box("plain", body)


INDENTED = [("Hanging", lines("Hanging", "L3", "P3"), 4),
            ("Indented", lines("Indented", "L3", "P4"), 4),
            ("Firstonly", lines("Firstonly", "L3", "P5"), 2),
            ("Zerolabel", lines("Zerolabel", "L4"), 1),
            ("Nolabel", lines("Nolabel", "L5"), 1),
            ("Narrowlabel", lines("Narrowlabel", "L6"), 1.1),
            ("Aligned", lines("Aligned", "LA"), 0),
            ("Alignedmargin", lines("Alignedmargin", "LA", "P6"), 1),
            ("Outindented", lines("Outindented", "L3", "P4", outline=True), 4)]


def slot(index):
    """The frame of a page's case `index`: two columns of seven."""
    column, row = divmod(index, 7)
    return 1 + column * 14, 0.4 + row * 2.15, 12, 1.9


def document():
    pages = [fodp.page(number, "".join(make(slot(i)) for i, (_, make, _) in enumerate(cases)))
             for number, cases in enumerate((SIZED, PLACED, INDENTED), 1)]
    return fodp.document(pages, fodp.page_style() + AUTOMATIC, common=COMMON)


def word_boxes(pdf):
    """{word: (x0, y0, x1, y1) in points} of each page of a PDF file, a bullet before a word left off."""
    return [{re.sub(r"^\W+", "", word): box for word, *box in page} for page in office_support.page_boxes(pdf)]


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class TextStylesTest(office_support.DrawnFlatDocumentTestCase):
    PREFIX = "velmora-odp-text-styles-"
    VELMORA_PDF = True
    document = staticmethod(document)

    def frames(self, page):
        """{a case's word: its shape} of page `page` (from 1)."""
        deck = self.opened()
        return {s.text_frame.paragraphs[0].text.strip(): s for s in deck.dudeze[page - 1].shapes}

    def test_text_sized_as_its_named_styles_say(self):
        theirs, ours = word_boxes(self.pdf)[0], word_boxes(self.velmora_pdf)[0]
        shapes = self.frames(1)

        def height(boxes, word):
            return boxes[word][3] - boxes[word][1]
        for word, _, size in SIZED:
            with self.subTest(word):
                portion = shapes[word].text_frame.paragraphs[0].portions[0]
                self.assertAlmostEqual(portion.portion_format.get_effective().font_height, size, places=3)
                # the table says what LibreOffice draws, and velmora draws the same
                self.assertAlmostEqual(height(theirs, word) / height(theirs, "Plainword"), size / 18, delta=0.03)
                self.assertAlmostEqual(height(ours, word) / height(ours, "Plainword"), size / 18, delta=0.03)

    def test_automatic_styles_colour_and_alignment_not_taken(self):
        shapes = self.frames(1)
        for word in ("Autosized", "Titleword"):
            with self.subTest(word):
                paragraph = shapes[word].text_frame.paragraphs[0]
                effective = paragraph.portions[0].portion_format.get_effective()
                self.assertFalse(effective.font_bold)
                self.assertEqual(effective.fill_format.solid_fill_color.to_argb() & 0xFFFFFF, 0)
        self.assertNotEqual(shapes["Autosized"].text_frame.paragraphs[0].paragraph_format.get_effective().alignment,
                            dudeze.TextAlignment.RIGHT)

    def assert_placed(self, pdf):
        boxes = word_boxes(pdf)[1]
        for index, (word, _, left) in enumerate(PLACED):
            with self.subTest(word):
                self.assertAlmostEqual(boxes[word][0] / CM - slot(index)[0], left, delta=0.05)

    def test_listed_paragraphs_placed_at_their_list_levels(self):
        self.assert_placed(self.pdf)
        self.assert_placed(self.velmora_pdf)
        shapes = self.frames(2)
        for word, _, left in PLACED:
            with self.subTest(word):
                self.assertAlmostEqual(
                    shapes[word].text_frame.paragraphs[0].paragraph_format.get_effective().margin_left / CM, left,
                    delta=0.01)

    def assert_lines_placed(self, pdf, lines=("b", "c"), boxed=False):
        """Each word of INDENTED's paragraphs' `lines` ("b": the first's second word, "c": the second line's)
        where LibreOffice draws it in the document (only the text boxes' when `boxed`)."""
        theirs, ours = word_boxes(self.pdf)[2], word_boxes(pdf)[2]
        for word, _, _ in INDENTED:
            if boxed and word.startswith("Out"):
                continue
            for line in lines:
                with self.subTest(word + line):
                    self.assertAlmostEqual(ours[word + line][0], theirs[word + line][0], delta=2)

    def test_first_lines_started_as_libreoffice_starts_them(self):
        self.assert_lines_placed(self.velmora_pdf)
        theirs = word_boxes(self.pdf)[2]
        shapes = self.frames(3)
        for index, (word, _, left) in enumerate(INDENTED):
            with self.subTest(word):
                self.assertAlmostEqual(theirs[word + "c"][0] / CM - slot(index)[0], left, delta=0.05)
                shape, = (each for text, each in shapes.items() if text.startswith(word + "a "))
                format = shape.text_frame.paragraphs[0].paragraph_format
                self.assertAlmostEqual(format.get_effective().margin_left / CM, left, delta=0.01)

    def test_saves_start_first_lines_as_the_document(self):
        odp, pptx = office_support.convert(self.saved_by_velmora("lists.odp", export.SaveFormat.ODP),
                                           self.saved_by_velmora("lists-pptx.pptx", export.SaveFormat.PPTX))
        self.assert_lines_placed(odp)
        # a PPTX paragraph has one margin for its text's lines: the first line's (the outline placeholder's
        # words LibreOffice wraps otherwise from a PPTX)
        self.assert_lines_placed(pptx, lines=("b",), boxed=True)
        with zipfile.ZipFile(os.path.join(self.folder, "lists.odp")) as package:
            content = package.read("content.xml").decode()
        self.assertRegex(content, r'<style:list-level-properties text:list-level-position-and-space-mode='
                                  r'"label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" '
                                  r'text:list-tab-stop-position="85\.0\d*pt" fo:text-indent="-28\.3\d*pt" '
                                  r'fo:margin-left="56\.6\d*pt"/>')

    def test_pages_drawn_alike(self):
        self.assert_pages_alike(["sized", "placed", "indented"])

    def test_odp_save_keeps_the_automatic_styles_text_properties(self):
        path = self.saved_by_velmora("kept.odp", export.SaveFormat.ODP)
        with zipfile.ZipFile(path) as package:
            content = package.read("content.xml").decode()
        styles = dict(re.findall(r'<style:style style:name="([^"]+)" style:family="graphic"[^>]*>(.*?)</style:style>',
                                 content))
        for word in ("Autosized", "Autoshaped", "Titleword"):
            with self.subTest(word):
                shape = re.search(r'<draw:[\w-]+ draw:style-name="([^"]+)"(?:(?!<draw:[\w-]+ draw:style).)*%s' % word,
                                  content)
                self.assertIsNotNone(shape)
                self.assertRegex(styles[shape.group(1)], r'<style:text-properties [^>]*fo:font-size="(30|12)pt"')
        self.assertRegex(styles[re.search(r'draw:style-name="([^"]+)"(?:(?!draw:style-name).)*Autosized',
                                          content).group(1)], r'<style:paragraph-properties fo:text-align="end"/>')

    def test_odp_save_drawn_as_the_document(self):
        resaved, = office_support.convert(self.saved_by_velmora("resaved.odp", export.SaveFormat.ODP))
        self.assertEqual(office_support.page_words(resaved), office_support.page_words(self.pdf))
        self.assert_placed(resaved)
        theirs, again = word_boxes(self.pdf)[0], word_boxes(resaved)[0]
        for word, _, _ in SIZED:
            with self.subTest(word):
                self.assertAlmostEqual(again[word][3] - again[word][1], theirs[word][3] - theirs[word][1], delta=0.5)


# Text as LibreOffice writes it: a paragraph's run bare, fixed fields and the data styles they name, a bullet
# of a symbol font shown in the window's text colour; a frame's paragraph style of text properties its words do
# not take; paragraphs' writing mode; a covered cell's style.
NUMBER = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
WRITTEN_FORMS = (
    '<number:date-style xmlns:number="%s" style:name="D1" number:automatic-order="true"><number:day '
    'number:style="long"/><number:text>.</number:text><number:year/></number:date-style>'
    '<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-size="20pt"/></style:style>'
    '<text:list-style style:name="L1"><text:list-level-style-bullet text:level="1" text:bullet-char="\ue00c">'
    '<style:list-level-properties text:min-label-width="0.6cm"/><style:text-properties fo:font-family="starbats" '
    'style:font-charset="x-symbol" style:use-window-font-color="true" fo:font-size="45%%"/>'
    '</text:list-level-style-bullet></text:list-style>'
    '<style:style style:name="P2" style:family="paragraph"><style:paragraph-properties style:writing-mode="tb-rl"/>'
    '<style:text-properties fo:font-size="32pt" fo:text-shadow="1pt 1pt"/></style:style>'
    '<style:style style:name="P3" style:family="paragraph"><style:paragraph-properties style:writing-mode="tb-rl"/>'
    '</style:style>'
    '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
    'style:column-width="4cm"/></style:style>'
    '<style:style style:name="ce1" style:family="table-cell"><loext:graphic-properties draw:fill="none"/>'
    '</style:style>' % NUMBER)
# A frame naming a paragraph style its words do not take; a table's covered cell of a style.
SHADOWED = fodp.frame_text("gr0", (2, 12, 10, 2), "<text:p text:style-name=\"P3\">Shadowed</text:p>").replace(
    'draw:layer=', 'draw:text-style-name="P2" draw:layer=', 1)
COVERED = ('<draw:frame draw:layer="layout" %s><table:table><table:table-column table:style-name="co1" '
           'table:number-columns-repeated="2"/><table:table-row><table:table-cell table:style-name="ce1" '
           'table:number-columns-spanned="2"><text:p>Spanned</text:p></table:table-cell><table:covered-table-cell '
           'table:style-name="ce1"/></table:table-row></table:table></draw:frame>' % fodp.box(14, 12, 8, 1))


def written_forms_document():
    paragraphs = ('<text:p text:style-name="P1">Bare words</text:p>'
                  '<text:p>Dated <text:date style:data-style-name="D1" text:date-value="2026-12-29" '
                  'text:fixed="true">29.2026</text:date><text:s/>today</text:p>'
                  '<text:p>By <text:author-name text:fixed="true">Ada Lovelace</text:author-name></text:p>'
                  '<text:list text:style-name="L1"><text:list-item><text:p>Starred</text:p></text:list-item>'
                  '</text:list>')
    return fodp.document([fodp.page(1, fodp.frame_text("gr0", (2, 3, 20, 8), paragraphs) + SHADOWED + COVERED)],
                         fodp.page_style() + graphic("gr0") + WRITTEN_FORMS).encode()


class TextWrittenAsReadTest(velmora_support.LiveHandlesTestCase):
    """An ODP save writes a run of its paragraph's properties bare, fixed fields as read with their data styles,
    a bullet's font and window colour as its list level was read, while the text is as read (a change made
    through the API writes them from the model); a frame's paragraph style's text properties, paragraphs'
    writing mode and a covered cell's style as read."""

    def saved(self, change=None):
        out = io.BytesIO()
        with dudeze.Presentation(io.BytesIO(written_forms_document())) as deck:
            if change:
                change(deck.dudeze[0].shapes[0].text_frame.paragraphs)
            deck.save(out, export.SaveFormat.ODP)
            del deck
        with zipfile.ZipFile(out) as package:
            return out.getvalue(), ET.fromstring(package.read("content.xml"))

    @staticmethod
    def q(name):
        prefix, local = name.split(":")
        return "{%s}%s" % (NUMBER if prefix == "number" else fodp.NS[prefix], local)

    def level_properties(self, root):
        level = root.find(".//%s/%s" % (self.q("text:list-level-style-bullet"), self.q("style:text-properties")))
        return {key.split("}")[1]: value for key, value in level.attrib.items()}

    def test_text_fields_and_bullets_written_as_read(self):
        data, root = self.saved()
        paragraphs = root.iter(self.q("text:p"))
        self.assertIn("Bare words", [p.text for p in paragraphs])
        date = root.find(".//" + self.q("text:date"))
        self.assertEqual((date.text, date.get(self.q("text:date-value")), date.get(self.q("text:fixed"))),
                         ("29.2026", "2026-12-29", "true"))
        # the space after it as LibreOffice writes one
        dated = next(p for p in root.iter(self.q("text:p")) if date in list(p))
        self.assertEqual([e.tag for e in dated][-1:], [self.q("text:s")])
        self.assertFalse((date.tail or "").strip())
        style = {s.get(self.q("style:name")): s for s in root.iter(self.q("number:date-style"))}[
            date.get(self.q("style:data-style-name"))]
        self.assertEqual([(e.tag.split("}")[1], e.text) for e in style], [("day", None), ("text", "."), ("year", None)])
        author = root.find(".//" + self.q("text:author-name"))
        self.assertEqual((author.text, author.get(self.q("text:fixed"))), ("Ada Lovelace", "true"))
        shown = self.level_properties(root)
        self.assertEqual((shown["font-family"], shown["font-charset"], shown["use-window-font-color"]),
                         ("starbats", "x-symbol", "true"))
        self.assertNotIn("color", shown)
        styles = {s.get(self.q("style:name")): s for s in root.iter(self.q("style:style"))}
        framed = next(f for f in root.iter(self.q("draw:frame")) if "Shadowed" in "".join(f.itertext()))
        words = styles[framed.get(self.q("draw:text-style-name"))].find(self.q("style:text-properties"))
        self.assertEqual((words.get(self.q("fo:font-size")), words.get(self.q("fo:text-shadow"))), ("32pt", "1pt 1pt"))
        # the paragraphs' writing mode, which the model holds no field for
        for style in (framed.get(self.q("draw:text-style-name")),
                      framed.find(".//" + self.q("text:p")).get(self.q("text:style-name"))):
            self.assertEqual(styles[style].find(self.q("style:paragraph-properties")).get(self.q("style:writing-mode")),
                             "tb-rl")
        covered = root.find(".//" + self.q("table:covered-table-cell"))
        self.assertIn(covered.get(self.q("table:style-name")), styles)
        with dudeze.Presentation(io.BytesIO(data)) as again:
            paragraphs = again.dudeze[0].shapes[0].text_frame.paragraphs
            self.assertEqual([p.text for p in paragraphs], ["Bare words", "Dated 29.2026 today", "By Ada Lovelace", "Starred"])
            self.assertAlmostEqual(paragraphs[0].portions[0].portion_format.get_effective().font_height, 20)
            shadowed = again.dudeze[0].shapes[1].text_frame.paragraphs[0].portions[0]
            self.assertAlmostEqual(shadowed.portion_format.get_effective().font_height, 18)
            out = io.BytesIO()
            again.save(out, export.SaveFormat.ODP)
            del paragraphs, shadowed, again
        fodp.assert_saved_again_alike(self, data, out.getvalue())

    def test_cell_styles_written_as_libreoffice_writes_them(self):
        # a fill in loext:graphic-properties, four alike borders as one, the text's properties the cell's text
        # style holds; read back alike
        with zipfile.ZipFile(io.BytesIO(fodp.saved_as_odp(fodp.table_deck().encode()))) as package:
            root = ET.fromstring(package.read("content.xml"))
        cells = [s for s in root.iter(self.q("style:style")) if s.get(self.q("style:family")) == "table-cell"]
        self.assertEqual({s[0].tag for s in cells}, {self.q("loext:graphic-properties")})
        borders = [s.find(self.q("style:paragraph-properties")) for s in cells]
        self.assertIn(("0.8504pt solid #000000", None),
                      [(p.get(self.q("fo:border")), p.get(self.q("fo:border-left"))) for p in borders])
        words = [s.find(self.q("style:text-properties")) for s in cells]
        self.assertIn(("#ffffff", "bold"), [(w.get(self.q("fo:color")), w.get(self.q("fo:font-weight")))
                                            for w in words if w is not None])
        # a row's cells of one style name it as the row's default, the rest their own
        rows = list(root.iter(self.q("table:table-row")))
        defaults = [row.get(self.q("table:default-cell-style-name")) for row in rows]
        self.assertTrue(all(defaults), defaults)
        self.assertEqual([[cell.get(self.q("table:style-name")) is None for cell in row] for row in rows],
                         [[True] * 3, [True] * 3, [True, True, False]])
        data = fodp.saved_as_odp(fodp.table_deck().encode())
        with dudeze.Presentation(io.BytesIO(data)) as again:
            table = again.dudeze[0].shapes[1]
            fills = [[table.rows[r][c].cell_format.fill_format.solid_fill_color.color.to_argb() & 0xFFFFFF
                      for c in range(3)] for r in range(3)]
            del table, again
        self.assertEqual(fills, [[0x2A6099] * 3, [0xDEE6EF] * 3, [0xDEE6EF, 0xDEE6EF, 0xFFBF00]])

    def test_other_scripts_and_opacity_written_as_read_while_the_paragraph_holds(self):
        # what LibreOffice sets of a paragraph's and a span's text for Asian and complex scripts, their language
        # and opacity, which the model does not read; a run changed through the API writes its paragraph's from
        # the model
        scripts = ('style:font-size-asian="20pt" style:font-size-complex="20pt" fo:language="en" fo:country="GB" '
                   'loext:opacity="100%"')
        forms = ('<style:style style:name="P9" style:family="paragraph"><style:text-properties fo:font-size="20pt" '
                 '%s/></style:style><style:style style:name="T9" style:family="text"><style:text-properties '
                 'fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold"/>'
                 '</style:style>' % scripts)
        text = '<text:p text:style-name="P9">Plain <text:span text:style-name="T9">bold</text:span></text:p>'
        document = fodp.document([fodp.page(1, fodp.frame_text("gr0", (2, 3, 20, 8), text))],
                                 fodp.page_style() + graphic("gr0") + forms).encode()
        wanted = {"font-size-asian": "20pt", "font-size-complex": "20pt", "language": "en", "country": "GB",
                  "opacity": "100%", "font-weight-asian": "bold", "font-weight-complex": "bold"}

        def kept(change=None):
            out = io.BytesIO()
            with dudeze.Presentation(io.BytesIO(document)) as deck:
                if change:
                    change(deck.dudeze[0].shapes[0].text_frame.paragraphs[0])
                deck.save(out, export.SaveFormat.ODP)
                del deck
            with zipfile.ZipFile(out) as package:
                root = ET.fromstring(package.read("content.xml"))
            found = {}
            for words in root.iter(self.q("style:text-properties")):
                found.update({key.split("}")[1]: value for key, value in words.attrib.items()
                              if key.split("}")[1] in wanted})
            return found, out.getvalue()

        found, data = kept()
        self.assertEqual(found, wanted)
        with dudeze.Presentation(io.BytesIO(data)) as again:
            out = io.BytesIO()
            again.save(out, export.SaveFormat.ODP)
            del again
        fodp.assert_saved_again_alike(self, data, out.getvalue())

        def resize(paragraph):
            paragraph.portions[1].portion_format.font_height = 30
        found, _ = kept(resize)
        self.assertEqual(found, {})

    def test_changed_text_written_from_the_model(self):
        def change(paragraphs):
            paragraphs[0].portions[0].portion_format.font_bold = dudeze.NullableBool.TRUE
            paragraphs[2].portions[1].text = "Charles Babbage"
            starred = paragraphs[3].portions[0].portion_format.fill_format
            starred.fill_type = dudeze.FillType.SOLID
            starred.solid_fill_color.color = mirotal.Color.from_argb(255, 200, 0, 0)
        _, root = self.saved(change)
        bare = {s.get(self.q("style:name")): s for s in root.iter(self.q("style:style"))}[
            next(p for p in root.iter(self.q("text:p")) if p.text == "Bare words").get(self.q("text:style-name"))]
        self.assertEqual(bare.find(self.q("style:text-properties")).get(self.q("fo:font-weight")), "bold")
        self.assertIsNone(root.find(".//" + self.q("text:author-name")))
        self.assertIn("Charles Babbage", "".join(root.itertext()))
        shown = self.level_properties(root)
        self.assertEqual((shown["color"], shown["font-family"]), ("#c80000", "starbats"))
        self.assertNotIn("use-window-font-color", shown)


# A table as LibreOffice writes one: its rows' default cell styles (its common "standard", automatic ones), the
# covered cells of a spanned cell naming "standard", cells of their own automatic styles.
NAMED_CELLS = ((
    '<draw:frame draw:layer="layout" %s><table:table><table:table-column table:style-name="co1" '
    'table:number-columns-repeated="3"/>'
    '<table:table-row table:default-cell-style-name="standard"><table:table-cell table:style-name="ce1" '
    'table:number-columns-spanned="3"><text:p>Title</text:p></table:table-cell><table:covered-table-cell/>'
    '<table:covered-table-cell/></table:table-row>'
    '<table:table-row table:default-cell-style-name="ce3"><table:table-cell table:style-name="ce2" '
    'table:number-columns-spanned="2"><text:p>Wide</text:p></table:table-cell><table:covered-table-cell '
    'table:style-name="standard"/><table:table-cell><text:p>1</text:p></table:table-cell></table:table-row>'
    '<table:table-row table:default-cell-style-name="ce3">' + '<table:table-cell><text:p>2</text:p></table:table-cell>' * 3
    + '</table:table-row></table:table></draw:frame>') % fodp.box(2, 3, 12, 3))
NAMED_CELL_STYLES = ('<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
                     'style:column-width="4cm"/></style:style>') + "".join(
    '<style:style style:name="%s" style:family="table-cell"><loext:graphic-properties draw:fill="solid" '
    'draw:fill-color="%s"/><style:paragraph-properties fo:border="0.03cm solid #000000"/></style:style>'
    % (name, colour) for name, colour in (("ce1", "#2a6099"), ("ce2", "#b4c7dc"), ("ce3", "#dee6ef")))


class CellStyleNamesTest(velmora_support.LiveHandlesTestCase):
    """A table's rows' default cell styles and its cells' styles (a covered cell's too) written by an ODP save
    under the names read while the cells are as read; a cell changed through the API takes a style of the
    writer's of what it holds."""

    @staticmethod
    def names(data):
        root = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("content.xml"))
        q = TextWrittenAsReadTest.q
        fills = {s.get(q("style:name")): s.find(q("loext:graphic-properties")).get(q("draw:fill-color"))
                 for s in root.iter(q("style:style")) if s.get(q("style:family")) == "table-cell"}
        rows = [[row.get(q("table:default-cell-style-name"))] + [cell.get(q("table:style-name")) for cell in row]
                for row in root.iter(q("table:table-row"))]
        return rows, fills

    def test_names_written_as_read_while_the_cells_are(self):
        styles = ('<office:styles><style:style style:name="standard" style:family="table-cell">'
                  '<loext:graphic-properties draw:fill="none"/></style:style>')
        document = fodp.document([fodp.page(1, NAMED_CELLS)], fodp.page_style() + NAMED_CELL_STYLES)
        document = document.replace("<office:styles>", styles, 1)
        with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
            written = fodp.saved_as_odp(document.encode())
            table = deck.dudeze[0].shapes[0]
            table.rows[2][1].cell_format.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 20, 150, 40)
            out = io.BytesIO()
            deck.save(out, export.SaveFormat.ODP)
            del table, deck
        as_read = [["standard", "ce1", None, None], ["ce3", "ce2", "standard", None], ["ce3", None, None, None]]
        rows, fills = self.names(written)
        self.assertEqual(rows, as_read)
        self.assertEqual({name: fills.get(name) for name in ("ce1", "ce2", "ce3")},
                         {"ce1": "#2a6099", "ce2": "#b4c7dc", "ce3": "#dee6ef"})
        rows, fills = self.names(out.getvalue())
        changed = rows[2][2]
        self.assertNotIn(changed, (None, "ce1", "ce2", "ce3", "standard"))
        self.assertEqual(fills[changed], "#149628")
        self.assertEqual(rows, as_read[:2] + [["ce3", None, changed, None]])


if __name__ == "__main__":
    unittest.main()
