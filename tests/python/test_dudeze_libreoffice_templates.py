"""LibreOffice's own presentation templates, converted by LibreOffice to PPTX
(decks of another program, whole), loaded by velmora and saved back: every
element and attribute kept, the same words, the re-save drawn by LibreOffice
as the original, and velmora's picture of each slide close to LibreOffice's
picture of the original. One LibreOffice run converts the templates, one
more draws the originals and the re-saves."""
import glob
import os
import re
import shutil
import unittest
import zipfile

import office_support
import velmora_support
from test_dudeze_pptx_held import loaded, saved_warned

OFFICE, WHY = office_support.DRAWN, office_support.DRAWN_WHY

# Pages velmora draws apart from LibreOffice's picture of the original: (deck, page) -> why.
DRAWN_APART = {}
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
class LibreOfficeTemplatesResavedTest(office_support.ResavedDecksTestCase):
    PREFIX = "velmora-templates-"

    @classmethod
    def decks(cls, folder):
        sources = []
        for name, (path, _) in TEMPLATES.items():
            sources.append(os.path.join(folder, name + ".odp"))
            shutil.copyfile(path, sources[-1])
        return dict(zip(TEMPLATES, office_support.convert(*sources, to="pptx", folder=folder)))

    def test_each_deck_has_its_templates_pages(self):
        self.assertEqual({name: len(pictures) for name, pictures in self.thumbnails.items()},
                         {name: pages for name, (_, pages) in TEMPLATES.items()})

    def test_a_read_sets_no_value_a_package_does_not_hold(self):
        """What the reader sets is what the package holds: the save neither
        looks through the deck for unheld values nor warns of one."""
        control = velmora_support.standin()
        for name, (data, _) in sorted(self.packages.items()):
            with self.subTest(name):
                before = control.gen_unheld_values()
                deck = loaded(data)
                counted, walks = control.gen_unheld_values() - before, control.gen_unheld_walks()
                warnings = [w for w in saved_warned(deck)[1] if "a package does not hold" in w]
                self.assertEqual((counted, control.gen_unheld_walks() - walks, warnings), (0, 0, []))
                del deck


office_support.add_resave_cases(LibreOfficeTemplatesResavedTest,
                                {name: pages for name, (_, pages) in TEMPLATES.items()},
                                KEPT_WHY, RESAVE_APART, DRAWN_APART)


if __name__ == "__main__":
    unittest.main()
