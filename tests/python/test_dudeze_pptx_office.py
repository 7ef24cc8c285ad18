"""Decks saved as PPTX read by another program: LibreOffice converts them to
PDF, and poppler reads its pages back (words with their boxes, pixels). A
new deck's text styles, a shape style's text colour and a table's style
come out of LibreOffice as velmora draws them, and so do tables of several
styles (their fills, lines, bold and light header text) and of none."""
import re
import shutil
import subprocess
import unittest

import office_support
from test_dudeze_export_pdf import ppm_pixels
from velmora import dudeze as d, mirotal as m

POPPLER = shutil.which("pdftotext") and shutil.which("pdftoppm")
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, timeout=240).stdout


def words(pdf, page=1):
    """(text, height, x) of every word of a page, in reading order."""
    out = run("pdftotext", "-f", str(page), "-l", str(page), "-bbox", pdf, "-").decode()
    found = []
    for w in WORD.findall(out):
        # a bullet close to its text reads as part of the word
        text, height, x = w[4], float(w[3]) - float(w[1]), float(w[0])
        if text.startswith("\u2022") and len(text) > 1:
            found.append(("\u2022", height, x))
            text = text[1:]
        found.append((text, height, x))
    return found


def page_pixels(pdf, page=1):
    """A page at 72 dpi (a point a pixel): pixel(x, y) as (r, g, b)."""
    width, _, body = ppm_pixels(run("pdftoppm", "-r", "72", "-f", str(page), "-l", str(page), pdf))
    return lambda x, y: tuple(body[(y * width + x) * 3:(y * width + x) * 3 + 3])


def differing(pixel, box, colour, by=60):
    """The pixels of a box that are not near `colour` (the text on a fill)."""
    x0, y0, w, h = box
    found = (pixel(x, y) for y in range(y0 + 4, y0 + h - 4) for x in range(x0 + 4, x0 + w - 4))
    return [c for c in found if max(abs(a - b) for a, b in zip(c, colour)) > by]


def title_and_content():
    deck = d.Presentation()
    slide = deck.dudeze.add_empty_slide(deck.layout_dudeze[1])  # "Title and Content"
    deck.dudeze.remove_at(0)
    title, body = list(slide.shapes)[:2]
    title.text_frame.text = "Heading"
    body.text_frame.text = "Alpha\rBravo\rCharlie"
    body.text_frame.paragraphs[1].paragraph_format.depth = 1
    body.text_frame.paragraphs[2].paragraph_format.depth = 2
    return deck


def title_slide():
    deck = d.Presentation()
    title, subtitle = list(deck.dudeze[0].shapes)[:2]
    title.text_frame.text = "Opening"
    subtitle.text_frame.text = "Subtitle words"
    return deck


STYLED_BOX = (100, 150, 500, 200)


def styled_shape():
    """A rectangle of the default style: accent 1 fill, light 1 text."""
    deck = d.Presentation()
    slide = deck.dudeze[0]
    for shape in list(slide.shapes):
        slide.shapes.remove(shape)
    shape = slide.shapes.add_auto_shape(d.ShapeType.RECTANGLE, *STYLED_BOX)
    shape.text_frame.text = "MMMM"
    shape.text_frame.paragraphs[0].portions[0].portion_format.font_height = 72
    return deck


TABLE_AT, ROW = (100, 100), 40


def styled_table():
    """A table of the default preset with a header row and banded rows."""
    deck = d.Presentation()
    slide = deck.dudeze[0]
    for shape in list(slide.shapes):
        slide.shapes.remove(shape)
    table = slide.shapes.add_table(*TABLE_AT, [150.0, 150.0, 150.0], [float(ROW)] * 4)
    table.style_preset = d.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1
    table.first_row, table.horizontal_banding = True, True
    return deck


STYLES = ("MEDIUM_STYLE_2_ACCENT_1", "LIGHT_STYLE_1_ACCENT_2", "DARK_STYLE1", "MEDIUM_STYLE_3_ACCENT_4",
          "THEMED_STYLE_1_ACCENT_1", "LIGHT_STYLE_3_ACCENT_6")


def styled_tables():
    """Slide 1: six presets with header rows, bands and text; slide 2: a table of no style."""
    deck = d.Presentation()
    slide = deck.dudeze[0]
    for shape in list(slide.shapes):
        slide.shapes.remove(shape)
    for i, preset in enumerate(STYLES):
        table = slide.shapes.add_table(30 + 340 * (i % 2), 30 + 160 * (i // 2), [100.0] * 3, [30.0] * 4)
        table.style_preset = getattr(d.TableStylePreset, preset)
        table.first_row, table.horizontal_banding = True, True
        for r in range(4):
            for c in range(3):
                table.rows[r][c].text_frame.text = "Head" if r == 0 else str(r * 10 + c)
    plain = deck.dudeze.add_empty_slide(deck.layout_dudeze[6]).shapes.add_table(100, 100, [150.0] * 2, [40.0] * 3)
    for r in range(3):
        for c in range(2):
            plain.rows[r][c].text_frame.text = "cell"
    return deck


DECKS = {"text": title_and_content, "title": title_slide, "style": styled_shape, "table": styled_table,
         "tables": styled_tables}


@unittest.skipUnless(office_support.OFFICE and POPPLER, office_support.WHY + " or poppler-utils is not installed")
class OfficeReadsTheDeckTest(office_support.ConvertedDecksTestCase):
    DECKS = DECKS
    VELMORA_PDF = True

    def pdf(self, name, by="office"):
        return self.pdfs(name)[by != "office"]

    def test_title_and_body_levels_sizes_and_bullets(self):
        # a word's box is about 1.3 times its font size in both programs
        for by in ("office", "velmora"):
            with self.subTest(by):
                found = words(self.pdf("text", by))
                texts = [w[0] for w in found]
                for word in ("Alpha", "Bravo", "Charlie"):
                    self.assertIn(word, texts)
                    self.assertEqual(texts[texts.index(word) - 1], "\u2022", texts)
                heights = {w[0]: w[1] for w in found}
                sizes = [heights[w] / heights["Heading"] * 44 for w in ("Alpha", "Bravo", "Charlie")]
                for size, wanted in zip(sizes, (28, 24, 20)):
                    self.assertAlmostEqual(size, wanted, delta=1.5)
                x = {w[0]: w[2] for w in found}
                self.assertLess(x["Alpha"], x["Bravo"])
                self.assertLess(x["Bravo"], x["Charlie"])

    def test_a_title_slides_subtitle_has_no_bullet(self):
        for by in ("office", "velmora"):
            with self.subTest(by):
                texts = [w[0] for w in words(self.pdf("title", by))]
                self.assertEqual(texts, ["Opening", "Subtitle", "words"])

    def test_a_styled_shapes_text_is_light(self):
        for by in ("office", "velmora"):
            with self.subTest(by):
                pixel = page_pixels(self.pdf("style", by))
                x0, y0, w, h = STYLED_BOX
                fill = pixel(x0 + 10, y0 + 10)
                self.assertLess(max(abs(a - b) for a, b in zip(fill, (0x44, 0x72, 0xC4))), 12, fill)
                glyphs = differing(pixel, STYLED_BOX, fill)
                self.assertGreater(len(glyphs), 500)
                mean = [sum(c[i] for c in glyphs) / len(glyphs) for i in range(3)]
                self.assertGreater(min(mean), 200, mean)

    def test_a_styled_tables_rows(self):
        # the header in accent 1, then the bands: accent 1 at 40% and 20% over white (mixed in linear RGB)
        rows = [(0, (0x44, 0x72, 0xC4)), (1, (0xCF, 0xD5, 0xE9)), (2, (0xE8, 0xEB, 0xF4)), (3, (0xCF, 0xD5, 0xE9))]
        for by in ("office", "velmora"):
            pixel = page_pixels(self.pdf("table", by))
            for row, colour in rows:
                with self.subTest(by, row=row):
                    got = pixel(TABLE_AT[0] + 75, TABLE_AT[1] + ROW * row + ROW // 2)
                    self.assertLess(max(abs(a - b) for a, b in zip(got, colour)), 8, got)


    def test_styled_tables_look_as_office_draws_them(self):
        # whole pages at 72 dpi: the mean difference per channel (0-255) and the share of
        # pixels off by more than 64 in some channel; text antialiasing alone gives about 0.3 / 0.002
        for page in (1, 2):
            with self.subTest(page=page):
                found = office_support.page_difference(*self.pdfs("tables"), page, 72)
                self.assertIsNotNone(found, "the pages differ in size")
                self.assertLess(found[0], 0.8)
                self.assertLess(found[1], 0.006)


if __name__ == "__main__":
    unittest.main()
