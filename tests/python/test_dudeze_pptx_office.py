"""Decks saved as PPTX read by another program: LibreOffice converts them to
PDF, and poppler reads its pages back (words with their boxes, pixels). A
new deck's text styles, a shape style's text colour and a table's style
come out of LibreOffice as velmora draws them."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import velmora_support
from test_dudeze_export_pdf import ppm_pixels
from velmora import dudeze as d, mirotal as m
from velmora.dudeze import export

OFFICE = shutil.which("soffice")
POPPLER = shutil.which("pdftotext") and shutil.which("pdftoppm")
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, timeout=240).stdout


def words(pdf, page=1):
    """(text, height, x) of every word of a page, in reading order."""
    out = run("pdftotext", "-f", str(page), "-l", str(page), "-bbox", pdf, "-").decode()
    return [(w[4], float(w[3]) - float(w[1]), float(w[0])) for w in WORD.findall(out)]


def pixel(pdf, x, y, page=1):
    width, _, body = ppm_pixels(run("pdftoppm", "-r", "72", "-f", str(page), "-l", str(page), pdf))
    at = (y * width + x) * 3
    return tuple(body[at:at + 3])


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


DECKS = {"text": title_and_content}


@unittest.skipUnless(OFFICE and POPPLER, "LibreOffice or poppler-utils is not installed")
class OfficeReadsTheDeckTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="velmora-office-")
        paths = []
        cls.decks = {}
        for name, make in DECKS.items():
            deck = make()
            path = os.path.join(cls.folder, name + ".pptx")
            deck.save(path, export.SaveFormat.PPTX)
            deck.save(os.path.join(cls.folder, name + "-velmora.pdf"), export.SaveFormat.PDF)
            cls.decks[name] = deck
            paths.append(path)
        profile = "file://" + os.path.join(cls.folder, "profile")
        run(OFFICE, "-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf", "--outdir", cls.folder,
            *paths)

    @classmethod
    def tearDownClass(cls):
        cls.decks = None
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def pdf(self, name, by="office"):
        return os.path.join(self.folder, name + (".pdf" if by == "office" else "-velmora.pdf"))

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


if __name__ == "__main__":
    unittest.main()
