"""LibreOffice's own presentation templates, converted by LibreOffice to PPTX
(decks of another program, whole), loaded by velmora and saved back: every
element and attribute kept, the same words, the re-save drawn by LibreOffice
as the original, and velmora's picture of each slide close to LibreOffice's
picture of the original. One LibreOffice run converts the templates, one
more draws the originals and the re-saves."""
import concurrent.futures
import glob
import os
import re
import shutil
import tempfile
import unittest
import zipfile

import office_support
import velmora_support
from pptx_dml_support import loaded, saved

OFFICE = office_support.OFFICE and shutil.which("pdftotext") and shutil.which("pdftoppm")
WHY = office_support.WHY + " or poppler is not"

# Pages velmora draws apart from LibreOffice's picture of the original: (deck, page) -> why.
LINES = ("LibreOffice's lines of DejaVu Sans stand 1.2 of their size apart, velmora's by the font's ascent and "
         "descent")
DRAWN_APART = {
    ("Freshes", 6): LINES,
    ("Freshes", 8): LINES + "; a chart",
    ("Freshes", 12): LINES,
    ("debian-presentation", 3): "LibreOffice's glyphs of the shrunk text advance 0.1% less, so a line that velmora "
                                "wraps by 0.1 point fits",
}
# Pages whose re-save LibreOffice draws apart from the original: (deck, page) -> why.
RESAVE_APART = {}
# Decks whose re-save loses what the original held: deck -> why.
KEPT_WHY = {}


def templates():
    """The presentation templates of the LibreOffice installation: name -> (path, its number of pages)."""
    if not OFFICE:
        return {}
    share = os.path.join(os.path.dirname(os.path.dirname(os.path.realpath(office_support.OFFICE))), "share", "template")
    found = {}
    for path in sorted(glob.glob(os.path.join(share, "*", "presnt", "*.otp"))):
        with zipfile.ZipFile(path) as package:
            pages = len(re.findall(rb"<draw:page[\s>]", package.read("content.xml")))
        found.setdefault(os.path.splitext(os.path.basename(path))[0], (path, pages))
    return found


TEMPLATES = templates()


@unittest.skipUnless(OFFICE and TEMPLATES, WHY if not OFFICE else "LibreOffice holds no presentation templates")
class LibreOfficeTemplatesResavedTest(office_support.ResaveChecks, velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="velmora-templates-")
        sources = []
        for name, (path, _) in TEMPLATES.items():
            sources.append(os.path.join(cls.folder, name + ".odp"))
            shutil.copyfile(path, sources[-1])
        decks = office_support.convert(*sources, to="pptx", folder=cls.folder)
        cls.thumbnails, cls.packages = {}, {}
        paths = []
        for name, path in zip(TEMPLATES, decks):
            with open(path, "rb") as source:
                data = source.read()
            cls.packages[name] = data, saved(loaded(data))
            paths.append(os.path.join(cls.folder, name + "-again.pptx"))
            with open(paths[-1], "wb") as out:
                out.write(cls.packages[name][1])
        # velmora draws the slides while LibreOffice draws the decks
        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            drawn = pool.submit(office_support.convert, *decks, *paths, folder=cls.folder)
            for name, (data, _) in cls.packages.items():
                deck = loaded(data)
                cls.thumbnails[name] = [office_support.thumbnail_pixels(slide) for slide in deck.dudeze]
                del deck
            drawn.result()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def test_each_deck_has_its_templates_pages(self):
        self.assertEqual({name: len(pictures) for name, pictures in self.thumbnails.items()},
                         {name: pages for name, (_, pages) in TEMPLATES.items()})


def _case(name, check, why, *args, title):
    def test(self):
        getattr(self, check + "_case")(name, *args)
    test.__name__ = "test_%s_%s" % (re.sub(r"\W", "_", name), title)
    return unittest.expectedFailure(test) if why else test


for _name, (_, _pages) in TEMPLATES.items():
    _tests = [_case(_name, "kept", KEPT_WHY.get(_name), office_support.LIBREOFFICE_IDS,
                    title="resave_keeps_every_element_and_attribute"),
              _case(_name, "words", None, title="the_same_words_on_every_page_of_the_resave")]
    for _page in range(1, _pages + 1):
        _tests += [_case(_name, "resave_page", RESAVE_APART.get((_name, _page)), _page,
                         title="page_%d_libreoffice_draws_the_resave_alike" % _page),
                   _case(_name, "thumbnail_page", DRAWN_APART.get((_name, _page)), _page,
                         title="page_%d_velmora_draws_the_original_as_libreoffice" % _page)]
    for _test in _tests:
        setattr(LibreOfficeTemplatesResavedTest, _test.__name__, _test)


if __name__ == "__main__":
    unittest.main()
