"""Text of decks LibreOffice wrote of flat ODP documents, on masters that hold
no text styles, drawn as LibreOffice draws it: the words of each line where
LibreOffice's PDF has them, at the sizes it draws them."""
import unittest
import xml.etree.ElementTree as ET

import fodp_support
import office_support
from pptx_foreign_support import EMU, package, parts_of

OFFICE = office_support.OFFICE and __import__("shutil").which("pdftotext")
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
_DECKS = {}


def written(name):
    """A maker of the PPTX bytes LibreOffice wrote of text deck `name` (all of them in one run)."""
    def make():
        if not _DECKS:
            _DECKS.update(fodp_support.converted(fodp_support.TEXT_FODP))
        return _DECKS[name]
    return make


def lines_of(boxes):
    """The words of a page's boxes by line, top to bottom: [(top, [(word, x0, height)...])...]."""
    lines = {}
    for word, x0, y0, _, y1 in boxes:
        if word.strip() and word[0].isalnum():
            lines.setdefault(round(y0), []).append((word, x0, y1 - y0))
    return [(top, sorted(words, key=lambda w: w[1])) for top, words in sorted(lines.items())]


def ink_box(picture, region, dpi):
    """The box in points of the dark pixels of `picture` (width, height, RGB bytes at `dpi`) within `region`
    (x0, y0, x1, y1 in points); None when there are none."""
    width, _, pixels = picture
    k = dpi / 72
    dark = [(x, y) for y in range(int(region[1] * k), int(region[3] * k))
            for x in range(int(region[0] * k), int(region[2] * k)) if max(pixels[(y * width + x) * 3:][:3]) < 128]
    if not dark:
        return None
    xs, ys = [x for x, _ in dark], [y for _, y in dark]
    return min(xs) / k, min(ys) / k, (max(xs) + 1) / k, (max(ys) + 1) / k


def paragraph_properties(data, part):
    """The a:pPr attributes of every paragraph of a part."""
    root = ET.fromstring(parts_of(data)[part])
    return [dict(p.attrib) for p in root.iter(A + "pPr")]


@unittest.skipUnless(OFFICE, office_support.WHY + " or poppler is not")
class LibreOfficesTextDrawnTest(office_support.ConvertedDecksTestCase):
    """A slide's placeholder takes nothing of its layout's and master's placeholders' own paragraphs (their
    sample text): its title is left and its subtitle unindented where its paragraphs set no alignment and no
    margin. A text that shrinks to fit is drawn at one scale of its fonts and spacing, at most the scale its
    package gives it, so its lines break where LibreOffice breaks them."""
    DECKS = {name: written(name) for name in fodp_support.TEXT_FODP}
    VELMORA_PDF = True

    def pages(self, name):
        office, ours = (office_support.page_boxes(pdf) for pdf in self.pdfs(name))
        self.assertEqual(len(ours), len(office))
        return zip(office, ours)

    def test_the_deck_is_in_libreoffices_form(self):
        data = written("lo-aligned")()
        master = ET.fromstring(parts_of(data)["ppt/slideMasters/slideMaster1.xml"])
        self.assertIsNone(master.find("{http://schemas.openxmlformats.org/presentationml/2006/main}txStyles"))
        self.assertIn("ctr", [p.get("algn") for p in master.iter(A + "pPr")])
        for p in paragraph_properties(data, "ppt/slides/slide1.xml"):
            self.assertNotIn("algn", p)
            self.assertNotIn("marL", p)

    def test_a_placeholder_takes_nothing_of_its_masters_sample_paragraphs(self):
        office, ours = next(iter(self.pages("lo-aligned")))
        office_lines, our_lines = lines_of(office), lines_of(ours)
        self.assertEqual([[w[0] for w in words] for _, words in our_lines],
                         [[w[0] for w in words] for _, words in office_lines])
        for (_, theirs), (_, mine) in zip(office_lines, our_lines):
            with self.subTest(line=" ".join(w[0] for w in theirs)):
                self.assertAlmostEqual(mine[0][1], theirs[0][1], delta=2)

    def test_a_symbol_fonts_bullet_is_drawn_as_libreoffice_draws_it(self):
        # Wingdings' black circle at 45% of 28 points: each bullet's ink as large as LibreOffice's, as far across
        # (its lines stand apart as their fonts' heights have them)
        dpi = 144
        office_pdf, our_pdf = self.pdfs("lo-aligned")
        office, ours = (office_support.page_pixels(pdf, 2, dpi) for pdf in (office_pdf, our_pdf))
        bullets = [b for b in office_support.page_boxes(office_pdf)[1] if not b[0][0].isalnum()]
        self.assertEqual(len(bullets), 3)
        for _, x0, y0, x1, y1 in bullets:
            region = (x0 - 4, y0 - 4, x1 + 4, y1 + 4)
            theirs, mine = ink_box(office, region, dpi), ink_box(ours, region, dpi)
            self.assertIsNotNone(mine)
            self.assertAlmostEqual(mine[0], theirs[0], delta=1)
            self.assertAlmostEqual(mine[2] - mine[0], theirs[2] - theirs[0], delta=0.6)
            self.assertAlmostEqual(mine[3] - mine[1], theirs[3] - theirs[1], delta=0.6)

    def test_a_shrunk_text_breaks_its_lines_as_libreoffice_draws_it(self):
        # sizes as a share of the unshrunk title's (each PDF gives its words' heights its own way)
        for page, (office, ours) in enumerate(self.pages("lo-shrunk"), 1):
            office_lines, our_lines = lines_of(office), lines_of(ours)
            with self.subTest(page=page):
                self.assertEqual([[w[0] for w in words] for _, words in our_lines],
                                 [[w[0] for w in words] for _, words in office_lines])
                for (_, theirs), (_, mine) in zip(office_lines[1:], our_lines[1:]):
                    self.assertAlmostEqual(mine[0][2] / our_lines[0][1][0][2],
                                           theirs[0][2] / office_lines[0][1][0][2], delta=0.025)


def text_box(shape_id, y, width, text, size=28, kern=None):
    """A text box at (20, y) `width` points wide, without insets, of one run of DejaVu Sans at `size` points
    (its a:rPr's kern attribute `kern`, left out when None); None for `width`: a line that does not wrap."""
    body = ('<a:bodyPr wrap="%s" lIns="0" tIns="0" rIns="0" bIns="0"/>' % ("none" if width is None else "square"))
    attributes = ' sz="%d"' % (size * 100) + ("" if kern is None else ' kern="%s"' % kern)
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Text %d"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>'
            '<a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/>'
            '</a:prstGeom></p:spPr><p:txBody>%s<a:lstStyle/><a:p><a:r><a:rPr lang="en-US"%s>'
            '<a:latin typeface="DejaVu Sans"/></a:rPr><a:t>%s</a:t></a:r></a:p></p:txBody></p:sp>'
            % (shape_id, shape_id, 20 * EMU, y * EMU, (width or 600) * EMU, 2 * size * EMU, body, attributes, text))


# The runs of the kerning's cases: (size, a:rPr's kern, kerned as the file means it: from that size up)
KERNING = [(10, None, True), (10, "0", True), (10, "1200", False), (12, "1200", True), (14, "1200", True),
           (14, "2000", False)]


def shaped_deck():
    """Kerned pairs ("AV", "To", "WA") and DejaVu Sans's "ffi" ligature: a line of 193.9 points kerned (205.2
    without) in a box 200 wide, a line that does not wrap, then "AVAVAVAV" in each case of KERNING."""
    shapes = [text_box(10, 20, 200, "AVATAR WAVY"), text_box(11, 130, None, "To AVOWAL office affine")]
    shapes += [text_box(20 + n, 220 + 30 * n, None, "AVAVAVAV", size, kern) for n, (size, kern, _) in
               enumerate(KERNING)]
    return package([(1, "".join(shapes))])


@unittest.skipUnless(OFFICE, office_support.WHY + " or poppler is not")
class ShapedTextDrawnTest(office_support.ConvertedDecksTestCase):
    """Text shaped as LibreOffice shapes it: pairs kerned and ligatures formed, so lines break where
    LibreOffice breaks them and words stand where it draws them, a ligature's letters still found in the
    PDF's text; pairs kerned only from the size a run's kern attribute gives up, where LibreOffice kerns at
    every size."""
    DECKS = {"lo-shaped": shaped_deck}
    VELMORA_PDF = True

    def test_kerned_lines_break_and_stand_as_libreoffice_draws_them(self):
        office, ours = (office_support.page_boxes(pdf)[0] for pdf in self.pdfs("lo-shaped"))
        office_lines, our_lines = lines_of(office)[:2], lines_of(ours)[:2]
        self.assertEqual([[w[0] for w in words] for _, words in our_lines],
                         [["AVATAR", "WAVY"], ["To", "AVOWAL", "office", "affine"]])
        self.assertEqual([[w[0] for w in words] for _, words in our_lines],
                         [[w[0] for w in words] for _, words in office_lines])
        for (_, theirs), (_, mine) in zip(office_lines, our_lines):
            for their_word, my_word in zip(theirs, mine):
                with self.subTest(word=my_word[0]):
                    self.assertAlmostEqual(my_word[1], their_word[1], delta=1)
        self.assertEqual(office_support.page_words(self.pdfs("lo-shaped")[1]),
                         office_support.page_words(self.pdfs("lo-shaped")[0]))

    def test_pairs_are_kerned_from_the_runs_least_kerning_size_up(self):
        # each "AVAVAVAV" as wide as LibreOffice's kerned one, or 9% wider unkerned
        office, ours = ([b[3] - b[1] for b in sorted(office_support.page_boxes(pdf)[0], key=lambda b: b[2])
                         if b[0] == "AVAVAVAV"] for pdf in self.pdfs("lo-shaped"))
        self.assertEqual(len(ours), len(KERNING))
        for (size, kern, kerned), theirs, mine in zip(KERNING, office, ours):
            with self.subTest(size=size, kern=kern):
                self.assertAlmostEqual(mine / theirs, 1 if kerned else 1.09, delta=0.02)

if __name__ == "__main__":
    unittest.main()
