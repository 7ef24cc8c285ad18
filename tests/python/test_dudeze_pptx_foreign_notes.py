"""Notes pages of decks other programs write, and of velmora's own new
decks: a python-pptx notes master (six placeholders, a themed background,
the notes style) and notes slide (slide image, notes and slide number
placeholders) come back whole from a re-save; a new notes page is written
with its notes master's slide image and body, and a new notes master with
the standard placeholders, so that LibreOffice prints the notes."""
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile

import office_support
import pptx_foreign_support as f
import resave_support
import velmora_support
from pptx_dml_support import loaded, saved
from velmora import dudeze

E = f.EMU
_PML = "application/vnd.openxmlformats-officedocument.presentationml."


def _ph_sp(shape_id, name, ph, locks, sp_pr, body):
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr><a:spLocks %s/></p:cNvSpPr>'
            '<p:nvPr><p:ph %s/></p:nvPr></p:nvSpPr><p:spPr>%s</p:spPr>%s</p:sp>'
            % (shape_id, name, locks, ph, sp_pr, body))


def _box(x, y, w, h, more=""):
    return ('<a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>%s' % (x, y, w, h, more))


def _text(lst, paragraphs):
    return ('<p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/>'
            '<a:lstStyle>%s</a:lstStyle>%s</p:txBody>' % (lst, paragraphs))


_LEVELS = "".join(
    '<a:lvl%dpPr marL="%d" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1">'
    '<a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>'
    '<a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl%dpPr>'
    % (n, (n - 1) * 457200, n) for n in range(1, 10))

MASTER_PLACEHOLDERS = [
    _ph_sp(2, "Header Placeholder 1", 'type="hdr" sz="quarter"', 'noGrp="1"', _box(0, 0, 2971800, 458788),
           _text('<a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr>', '<a:p><a:endParaRPr lang="en-US"/></a:p>')),
    _ph_sp(3, "Date Placeholder 2", 'type="dt" idx="1"', 'noGrp="1"', _box(3884613, 0, 2971800, 458788),
           _text('<a:lvl1pPr algn="r"><a:defRPr sz="1200"/></a:lvl1pPr>',
                 '<a:p><a:fld id="{A1B2C3D4-0000-4000-8000-000000000001}" type="datetimeFigureOut">'
                 '<a:rPr lang="en-US"/><a:t>1/1/2024</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>')),
    _ph_sp(4, "Slide Image Placeholder 3", 'type="sldImg" idx="2"', 'noGrp="1" noRot="1" noChangeAspect="1"',
           _box(685800, 1143000, 5486400, 3086100,
                '<a:noFill/><a:ln w="12700"><a:solidFill><a:prstClr val="black"/></a:solidFill></a:ln>'), ""),
    _ph_sp(5, "Notes Placeholder 4", 'type="body" sz="quarter" idx="3"', 'noGrp="1"',
           _box(685800, 4400550, 5486400, 3600450),
           _text("", '<a:p><a:pPr lvl="0"/><a:r><a:rPr lang="en-US"/><a:t>Click to edit Master text styles</a:t>'
                     '</a:r></a:p><a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US"/><a:t>Second level</a:t></a:r></a:p>')),
    _ph_sp(6, "Footer Placeholder 5", 'type="ftr" sz="quarter" idx="4"', 'noGrp="1"',
           _box(0, 8685213, 2971800, 458787),
           _text('<a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr>', '<a:p><a:endParaRPr lang="en-US"/></a:p>')),
    _ph_sp(7, "Slide Number Placeholder 6", 'type="sldNum" sz="quarter" idx="5"', 'noGrp="1"',
           _box(3884613, 8685213, 2971800, 458787),
           _text('<a:lvl1pPr algn="r"><a:defRPr sz="1200"/></a:lvl1pPr>',
                 '<a:p><a:fld id="{A1B2C3D4-0000-4000-8000-000000000002}" type="slidenum"><a:rPr lang="en-US"/>'
                 '<a:t>&lt;#&gt;</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>')),
]

NOTES_MASTER = f._CT + (
    '<p:notesMaster %s><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg><p:spTree>'
    '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>'
    '<a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>'
    '%s</p:spTree></p:cSld><p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" '
    'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
    '<p:notesStyle>%s</p:notesStyle></p:notesMaster>' % (f.NS_DECL, "".join(MASTER_PLACEHOLDERS), _LEVELS))


def notes_slide(words):
    return f._CT + (
        '<p:notes %s><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
        '</p:nvGrpSpPr><p:grpSpPr/>%s%s%s</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
        '</p:notes>' % (
            f.NS_DECL,
            _ph_sp(2, "Slide Image Placeholder 1", 'type="sldImg"', 'noGrp="1" noRot="1" noChangeAspect="1"', "", ""),
            _ph_sp(3, "Notes Placeholder 2", 'type="body" idx="1"', 'noGrp="1"', "",
                   '<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r></a:p>'
                   '</p:txBody>' % words),
            _ph_sp(4, "Slide Number Placeholder 3", 'type="sldNum" sz="quarter" idx="5"', 'noGrp="1"', "",
                   '<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:fld id="{A1B2C3D4-0000-4000-8000-000000000003}" '
                   'type="slidenum"><a:rPr lang="en-US"/><a:t>1</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>'
                   '</p:txBody>')))


def notes_package(words="Speaker words of the first slide"):
    data = f.package([(1, f.placeholder(2, "Title 1", 'type="title"', text="Slide Title"))],
                     extra_parts={
                         "ppt/notesMasters/notesMaster1.xml": NOTES_MASTER,
                         "ppt/notesMasters/_rels/notesMaster1.xml.rels": f.rels(("rId1", "theme", "../theme/theme1.xml")),
                         "ppt/notesSlides/notesSlide1.xml": notes_slide(words),
                         "ppt/notesSlides/_rels/notesSlide1.xml.rels": f.rels(
                             ("rId1", "notesMaster", "../notesMasters/notesMaster1.xml"),
                             ("rId2", "slide", "../slides/slide1.xml")),
                         "slide rels": [(1, ("rId9", "notesSlide", "../notesSlides/notesSlide1.xml"))]},
                     content_types={"ppt/notesMasters/notesMaster1.xml": _PML + "notesMaster+xml",
                                    "ppt/notesSlides/notesSlide1.xml": _PML + "notesSlide+xml"})
    parts = f.parts_of(data)
    parts["ppt/presentation.xml"] = parts["ppt/presentation.xml"].replace(
        b"</p:sldMasterIdLst>", b'</p:sldMasterIdLst><p:notesMasterIdLst><p:notesMasterId r:id="rId9"/></p:notesMasterIdLst>')
    parts["ppt/_rels/presentation.xml.rels"] = parts["ppt/_rels/presentation.xml.rels"].replace(
        b"</Relationships>", b'<Relationship Id="rId9" Type="%snotesMaster" Target="notesMasters/notesMaster1.xml"/>'
        b"</Relationships>" % f._R.encode())
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, body in parts.items():
            z.writestr(name, body)
    return out.getvalue()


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
    NOTES_PDF = 'pdf:impress_pdf_Export:{"ExportNotesPages":{"type":"boolean","value":"true"}}'

    def test_notes_pages_show_the_notes(self):
        decks = {"resaved": saved(loaded(notes_package("Resaved speaker words"))),
                 "new": saved(new_deck("Fresh speaker words"))}
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name, data in decks.items():
                paths.append(os.path.join(folder, name + ".pptx"))
                with open(paths[-1], "wb") as out:
                    out.write(data)
            pdfs = office_support.convert(*paths, to=self.NOTES_PDF)
            texts = {name: subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True,
                                          timeout=60).stdout.decode()
                     for name, pdf in zip(decks, pdfs)}
        self.assertIn("Resaved speaker words", texts["resaved"])
        # the slide's picture on the notes page shows the slide's title
        self.assertGreaterEqual(texts["resaved"].count("Slide Title"), 2)
        self.assertIn("Fresh speaker words", texts["new"])


if __name__ == "__main__":
    unittest.main()
