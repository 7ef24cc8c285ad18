"""Notes pages of decks other programs write, and of velmora's own new
decks: a python-pptx notes master (six placeholders, a themed background,
the notes style) and notes slide (slide image, notes and slide number
placeholders) come back whole from a re-save; a new notes page is written
with its notes master's slide image and body, and a new notes master with
the standard placeholders, so that LibreOffice prints the notes."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import office_support
import pptx_foreign_support as f
import resave_support
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_producer_support import NOTES_MASTER, notes_package, notes_slide
from velmora import dudeze

NOTES_PARTS = [("ppt/notesMasters/*", "*"), ("ppt/notesSlides/*", "*")]
# What the text layer does not keep yet, beside the notes pages' own content.
TEXT_NOT_KEPT = [("ppt/notes*", "a:bodyPr@rtlCol"), ("ppt/notes*", "a:fld@id")]
NOTES_MASTER_PART = "ppt/notesMasters/notesMaster1.xml"
NOTES_PART = "ppt/notesSlides/notesSlide1.xml"
P = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"


def placeholders(part):
    """(name, p:ph attributes, a:off and a:ext or None) of each p:sp of a part."""
    import xml.etree.ElementTree as ET
    out = []
    for sp in ET.fromstring(part).iter(P + "sp"):
        ph = sp.find("%snvSpPr/%snvPr/%sph" % (P, P, P))
        xfrm = sp.find("%sspPr/%sxfrm" % (P, A))
        box = None if xfrm is None else tuple(int(v) for v in (xfrm.find(A + "off").get("x"), xfrm.find(A + "off").get("y"),
                                                               xfrm.find(A + "ext").get("cx"), xfrm.find(A + "ext").get("cy")))
        out.append((sp.find("%snvSpPr/%scNvPr" % (P, P)).get("name"), dict(ph.attrib) if ph is not None else None, box))
    return out


def notes_of(p, slide=0):
    return p.dudeze[slide].notes_slide_manager.notes_slide


def new_deck(words):
    p = dudeze.Presentation()
    notes_of_new = p.dudeze[0].notes_slide_manager.add_notes_slide()
    notes_of_new.notes_text_frame.text = words
    return p


class ReadNotesTest(velmora_support.LiveHandlesTestCase):
    """The notes master and notes page of a python-pptx deck, re-saved."""

    def setUp(self):
        self.data = notes_package()

    def test_a_resave_keeps_the_notes_master_and_page_whole(self):
        p = loaded(self.data)
        resave_support.assert_kept(self, self.data, saved(p), excepted=TEXT_NOT_KEPT, only=NOTES_PARTS)
        del p

    def test_the_model_answers_the_notes_as_read(self):
        p = loaded(self.data)
        notes = notes_of(p)
        self.assertEqual(notes.notes_text_frame.text, "Speaker words of the first slide")
        self.assertEqual(len(notes.shapes), 0)  # the placeholders are the page's layout
        master = p.master_notes_slide_manager.master_notes_slide
        self.assertEqual([s.name for s in master.shapes], [n for n, _, _ in placeholders(NOTES_MASTER.encode())])
        self.assertEqual(master.notes_style.get_level(0).default_portion_format.font_height, 12)
        del p, notes, master

    def test_changed_notes_are_written_in_the_placeholder_read(self):
        p = loaded(self.data)
        notes_of(p).notes_text_frame.text = "New words"
        part = resave_support.parts_of(saved(p))[NOTES_PART]
        self.assertEqual(placeholders(part), placeholders(notes_slide("").encode()))
        self.assertEqual(re.findall(rb"<a:t>([^<]*)</a:t>", part), [b"New words", b"1"])
        self.assertEqual(notes_of(loaded(saved(p))).notes_text_frame.text, "New words")
        del p

    def test_a_new_notes_page_takes_the_masters_slide_image_and_body(self):
        p = loaded(self.data)
        slide = p.dudeze.add_empty_slide(p.dudeze[0].layout_slide)
        slide.notes_slide_manager.add_notes_slide().notes_text_frame.text = "Second words"
        parts = resave_support.parts_of(saved(p))
        master = {ph["type"]: box for _, ph, box in placeholders(parts[NOTES_MASTER_PART])}
        page = placeholders(parts["ppt/notesSlides/notesSlide2.xml"])
        self.assertEqual([(ph["type"], box) for _, ph, box in page],
                         [("sldImg", master["sldImg"]), ("body", master["body"])])
        del p, slide


class NewNotesTest(velmora_support.LiveHandlesTestCase):
    """A new deck's notes master and notes page."""

    def test_a_new_notes_master_has_the_standard_placeholders(self):
        parts = resave_support.parts_of(saved(new_deck("Words")))
        master = placeholders(parts[NOTES_MASTER_PART])
        self.assertEqual([ph["type"] for _, ph, _ in master], ["hdr", "dt", "sldImg", "body", "ftr", "sldNum"])
        # the notes page (540 x 720 points): the slide's picture above the notes, both inside the page
        boxes = {ph["type"]: box for _, ph, box in master}
        image, body = boxes["sldImg"], boxes["body"]
        self.assertAlmostEqual(image[2] / image[3], 720 / 540, places=3)
        self.assertLessEqual(image[1] + image[3], body[1])
        for x, y, w, h in boxes.values():
            self.assertTrue(0 <= x and x + w <= 540 * f.EMU + 1 and 0 <= y and y + h <= 720 * f.EMU + 1)
        page = placeholders(parts[NOTES_PART])
        self.assertEqual([(ph["type"], box) for _, ph, box in page], [("sldImg", image), ("body", body)])


@unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
class LibreOfficeNotesTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice prints the notes of velmora's saves."""

    def test_notes_pages_show_the_notes(self):
        decks = {"resaved": saved(loaded(notes_package("Resaved speaker words"))),
                 "new": saved(new_deck("Fresh speaker words"))}
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name, data in decks.items():
                paths.append(os.path.join(folder, name + ".pptx"))
                with open(paths[-1], "wb") as out:
                    out.write(data)
            pdfs = office_support.convert(*paths, to=office_support.NOTES_PDF)
            texts = {name: subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True,
                                          timeout=60).stdout.decode()
                     for name, pdf in zip(decks, pdfs)}
        self.assertIn("Resaved speaker words", texts["resaved"])
        # the slide's picture on the notes page shows the slide's title
        self.assertGreaterEqual(texts["resaved"].count("Slide Title"), 2)
        self.assertIn("Fresh speaker words", texts["new"])


if __name__ == "__main__":
    unittest.main()
