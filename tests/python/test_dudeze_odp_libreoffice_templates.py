"""LibreOffice's own presentation templates, as installed with it, read by
velmora: each page's thumbnail against LibreOffice's PDF of the template
(one conversion for them all). The pages still drawn apart are expected
failures, each with what parts them; one drawn alike fails the suite until
it leaves the list. Each template's ODP save, read back, saves again alike
(no LibreOffice run needed)."""
import glob
import os
import re
import unittest
import zipfile

import fodp_support as fodp
import office_support
import velmora_support
from velmora import dudeze

FOLDERS = ("/usr/lib/libreoffice/share/template/common/presnt", "/usr/lib/libreoffice/share/template/en-US/presnt")
TEMPLATES = {os.path.splitext(os.path.basename(p))[0]: p
             for folder in FOLDERS for p in sorted(glob.glob(os.path.join(folder, "*.otp")))}
# Thumbnails at a quarter of a pixel per point, LibreOffice's pages at the same 18 dpi.
SCALE, DPI, SHARE = 0.25, 18, 0.02

# {template: {page: what still draws it apart}}
APART = {}


def page_count(path):
    try:
        with zipfile.ZipFile(path) as package:
            return len(re.findall(rb"<draw:page[\s>]", package.read("content.xml")))
    except (OSError, KeyError, zipfile.BadZipFile):
        return 0


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
@unittest.skipUnless(TEMPLATES, "LibreOffice's presentation templates are not installed")
class TemplatesDrawnAsLibreOfficeTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = office_support.class_folder(cls, "velmora-templates-")
        pdfs = office_support.convert(*TEMPLATES.values(), folder=cls.folder)
        cls.pdfs = dict(zip(TEMPLATES, pdfs))
        cls.thumbnails = {}
        for name, path in TEMPLATES.items():
            deck = dudeze.Presentation(path)
            cls.thumbnails[name] = [office_support.thumbnail_pixels(slide, SCALE) for slide in deck.dudeze]
            del deck

    def page_case(self, name, page):
        pictures = self.thumbnails[name]
        self.assertLessEqual(page, len(pictures))
        drawn = office_support.page_pixels(self.pdfs[name], page, DPI)
        self.assertLess(office_support.share_off(*office_support.cropped_alike(drawn, pictures[page - 1])), SHARE)


# {template: why its ODP save, read back, saves again otherwise}
SAVED_AGAIN_WHY = {}


@unittest.skipUnless(TEMPLATES, "LibreOffice's presentation templates are not installed")
class TemplatesSavedAgainTest(velmora_support.LiveHandlesTestCase):
    """Each template saved as ODP, read back and saved again: written alike."""

    def saved_again_case(self, path):
        once = fodp.saved_as_odp(path)
        fodp.assert_saved_again_alike(self, once, fodp.saved_as_odp(once))


def _saved_again(name, path):
    def test(self):
        self.saved_again_case(path)
    test.__name__ = "test_%s_odp_save_read_back_saves_again_alike" % re.sub(r"\W", "_", name)
    return unittest.expectedFailure(test) if name in SAVED_AGAIN_WHY else test


def _case(name, page):
    def test(self):
        self.page_case(name, page)
    test.__name__ = "test_%s_page_%d" % (re.sub(r"\W", "_", name), page)
    return unittest.expectedFailure(test) if page in APART.get(name, {}) else test


for _name, _path in TEMPLATES.items():
    _test = _saved_again(_name, _path)
    setattr(TemplatesSavedAgainTest, _test.__name__, _test)
    for _page in range(1, page_count(_path) + 1):
        _test = _case(_name, _page)
        setattr(TemplatesDrawnAsLibreOfficeTest, _test.__name__, _test)


if __name__ == "__main__":
    unittest.main()
