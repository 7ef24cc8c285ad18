"""Parts a deck holds that velmora does not model, in the forms PowerPoint
writes them: custom XML, tags on the presentation, slides and shapes, the
package thumbnail, printer settings, legacy (VML) drawings with the previews
of OLE objects and of a legacy drawing frame. A re-save keeps each with its
relationships; the previews are drawn; a removed slide takes its own."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import image_support
import office_support
import resave_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import zipped, EMU, package, parts_of, xfrm
from velmora.dudeze import export

_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
_PML = "application/vnd.openxmlformats-officedocument.presentationml."
TAGS_CT = _PML + "tags+xml"
RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}Relationship"
VML_NS = ('xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" '
          'xmlns:p="urn:schemas-microsoft-com:office:powerpoint"')

RED, BLUE, GREEN = (255, 0, 0), (0, 0, 255), (0, 255, 0)
OLE_FRAME = (100, 300, 200, 150)     # points
LEGACY_FRAME = (300, 150, 240, 180)


def png(colour):
    return image_support.png_bytes(8, 8, [[colour + (255,)] * 8] * 8)


def tags_part(*pairs):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<p:tagLst %s>%s</p:tagLst>'
            % ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
               'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
               'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"',
               "".join('<p:tag name="%s" val="%s"/>' % pair for pair in pairs)))


def tags_ref(rid):
    return '<p:custDataLst><p:tags r:id="%s"/></p:custDataLst>' % rid


def vml(*shapes):
    """A legacy drawing as PowerPoint writes it: for each (shape id, image
    relationship id), a picture shape whose image is the preview of the
    object with that shape id."""
    return ('<xml %s><o:shapelayout v:ext="edit"><o:idmap v:ext="edit" data="1"/></o:shapelayout>'
            '<v:shapetype id="_x0000_t75" coordsize="21600,21600" o:spt="75" o:preferrelative="t" '
            'path="m@4@5l@4@11@9@11@9@5xe" filled="f" stroked="f"><v:stroke joinstyle="miter"/></v:shapetype>%s</xml>'
            % (VML_NS, "".join('<v:shape id="%s" type="#_x0000_t75" style="position:absolute;left:0;text-align:left;'
                               'margin-left:0;margin-top:0;width:1pt;height:1pt;z-index:1"><v:imagedata o:relid="%s" '
                               'o:title=""/></v:shape>' % shape for shape in shapes)))


def frame_xfrm(frame):
    x, y, w, h = frame
    return ('<p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm>' % (x * EMU, y * EMU, w * EMU, h * EMU))


TAGGED_BOX = ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="Tagged Box"/><p:cNvSpPr/><p:nvPr>%s</p:nvPr></p:nvSpPr>'
              '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:sp>'
              % (tags_ref("rId12"), xfrm(20, 20, 100, 50)))
TAGGED_TABLE = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Tagged Table"/><p:cNvGraphicFramePr/>'
                '<p:nvPr>%s</p:nvPr></p:nvGraphicFramePr>%s<a:graphic><a:graphicData '
                'uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/><a:tblGrid>'
                '<a:gridCol w="1270000"/></a:tblGrid><a:tr h="370840"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/>'
                '<a:p><a:r><a:rPr lang="en-US"/><a:t>Cell</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc></a:tr>'
                '</a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
                % (tags_ref("rId13"), frame_xfrm((200, 20, 100, 29))))
# PowerPoint 2007: the object's preview only in the legacy drawing.
OLE_OBJECT = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Object 3"/><p:cNvGraphicFramePr>'
              '<a:graphicFrameLocks noChangeAspect="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>%s'
              '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/presentationml/2006/ole">'
              '<p:oleObj spid="_x0000_s1026" name="Worksheet" r:id="rId3" imgW="2540000" imgH="1905000" '
              'progId="Excel.Sheet.8"><p:embed/></p:oleObj></a:graphicData></a:graphic></p:graphicFrame>'
              % frame_xfrm(OLE_FRAME))
# An old organisation chart: a frame whose drawing is the legacy drawing's shape.
LEGACY_DRAWING = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Organization Chart 3"/>'
                  '<p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>%s<a:graphic><a:graphicData '
                  'uri="http://schemas.openxmlformats.org/drawingml/2006/compatibility"><com:legacyDrawing '
                  'xmlns:com="http://schemas.openxmlformats.org/drawingml/2006/compatibility" spid="_x0000_s2050"/>'
                  '</a:graphicData></a:graphic></p:graphicFrame>' % frame_xfrm(LEGACY_FRAME))
TAGGED_GROUP = ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="5" name="Tagged Group"/><p:cNvGrpSpPr/><p:nvPr>%s</p:nvPr>'
                '</p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="127000" cy="127000"/>'
                '<a:chOff x="0" y="0"/><a:chExt cx="127000" cy="127000"/></a:xfrm></p:grpSpPr>'
                '<p:sp><p:nvSpPr><p:cNvPr id="6" name="Inner"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
                '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:sp></p:grpSp>'
                % (tags_ref("rId15"), xfrm(0, 0, 10, 10)))

SLIDE_TAG = tags_ref("rId11")
# PowerPoint 2007: an ActiveX control whose picture is in the legacy drawing alone.
CONTROLS = ('<p:controls><p:control spid="_x0000_s1030" name="CheckBox1" r:id="rId5" imgW="914400" imgH="228600"/>'
            '</p:controls>')
CONTROL_PART = ('<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n<ax:ocx '
                'ax:classid="{8BD21D40-EC42-11CE-9E0D-00AA006002F3}" ax:persistence="persistPropertyBag" '
                'xmlns:ax="http://schemas.microsoft.com/office/2006/activeX" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<ax:ocxPr ax:name="Caption" ax:value="Tick"/></ax:ocx>')
TAGS = {  # part: its tags, as PowerPoint names them
    "ppt/tags/tag1.xml": (("PRESENTATION", "deck"),),
    "ppt/tags/tag2.xml": (("SLIDE", "one"), ("REVIEW", "yes")),
    "ppt/tags/tag3.xml": (("SHAPE", "box"),),
    "ppt/tags/tag4.xml": (("FRAME", "table"),),
    "ppt/tags/tag5.xml": (("GROUP", "two"),),
    "ppt/tags/tag6.xml": (("ORPHAN", "related only"),),
}
CUSTOM_XML = b'<?xml version="1.0" encoding="UTF-8"?>\n<b:Sources xmlns:b="urn:example:sources"><b:Source/></b:Sources>'
ITEM_PROPS = (b'<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n<ds:datastoreItem '
              b'ds:itemID="{6A3C2E3B-0C39-4C53-9D4B-2D1F3C2B0A11}" '
              b'xmlns:ds="http://schemas.openxmlformats.org/officeDocument/2006/customXml"><ds:schemaRefs>'
              b'<ds:schemaRef ds:uri="urn:example:sources"/></ds:schemaRefs></ds:datastoreItem>')
THUMBNAIL = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xd9"
PRINTER_SETTINGS = bytes(range(256)) * 4


def add_rels(text, *entries):
    extra = "".join('<Relationship Id="%s" Type="%s" Target="%s"/>'
                    % (rid, kind if kind.startswith("http") else _R + kind, target) for rid, kind, target in entries)
    return text.replace("</Relationships>", extra + "</Relationships>")


def deck():
    """Two slides: tags on the presentation, slide 1, a shape, a table frame
    and a group, one tags part related and named by nothing; an OLE object
    whose preview is in slide 1's legacy drawing; a legacy drawing frame on
    slide 2; custom XML and printer settings of the presentation; the
    package thumbnail."""
    slides = [(1, TAGGED_BOX + TAGGED_TABLE + OLE_OBJECT), (1, LEGACY_DRAWING + TAGGED_GROUP)]
    types = {name: TAGS_CT for name in TAGS}
    types.update({"ppt/activeX/activeX1.xml": "application/vnd.ms-office.activeX+xml",
                  "ppt/drawings/vmlDrawing1.vml": "application/vnd.openxmlformats-officedocument.vmlDrawing",
                  "ppt/drawings/vmlDrawing2.vml": "application/vnd.openxmlformats-officedocument.vmlDrawing",
                  "customXml/itemProps1.xml": "application/vnd.openxmlformats-officedocument.customXmlProperties+xml",
                  "ppt/printerSettings/printerSettings1.bin": _PML + "printerSettings",
                  "docProps/thumbnail.jpeg": "image/jpeg"})
    extra = {name: tags_part(*pairs) for name, pairs in TAGS.items()}
    extra.update({
        "ppt/drawings/vmlDrawing1.vml": vml(("_x0000_s1026", "rId1"), ("_x0000_s1030", "rId2")),
        "ppt/drawings/vmlDrawing2.vml": vml(("_x0000_s2050", "rId1")),
        "ppt/drawings/_rels/vmlDrawing1.vml.rels": add_rels(_rels(), ("rId1", "image", "../media/image1.png"),
                                                            ("rId2", "image", "../media/image3.png")),
        "ppt/media/image3.png": png(GREEN),
        "ppt/activeX/activeX1.xml": CONTROL_PART,
        "ppt/drawings/_rels/vmlDrawing2.vml.rels": add_rels(_rels(), ("rId1", "image", "../media/image2.png")),
        "ppt/media/image1.png": png(RED),
        "ppt/media/image2.png": png(BLUE),
        "ppt/embeddings/oleObject1.bin": b"an OLE compound file" * 8,
        "customXml/item1.xml": CUSTOM_XML,
        "customXml/itemProps1.xml": ITEM_PROPS,
        "customXml/_rels/item1.xml.rels": add_rels(_rels(), ("rId1", "customXmlProps", "itemProps1.xml")),
        "ppt/printerSettings/printerSettings1.bin": PRINTER_SETTINGS,
        "docProps/thumbnail.jpeg": THUMBNAIL,
        "slide rels": [
            (1, ("rId11", "tags", "../tags/tag2.xml")), (1, ("rId12", "tags", "../tags/tag3.xml")),
            (1, ("rId13", "tags", "../tags/tag4.xml")), (1, ("rId3", "oleObject", "../embeddings/oleObject1.bin")),
            (1, ("rId4", "vmlDrawing", "../drawings/vmlDrawing1.vml")),
            (1, ("rId5", "control", "../activeX/activeX1.xml")),
            (2, ("rId2", "vmlDrawing", "../drawings/vmlDrawing2.vml")), (2, ("rId15", "tags", "../tags/tag5.xml")),
        ],
    })
    parts = parts_of(package(slides, extra_parts=extra, content_types=types))
    slide1 = parts["ppt/slides/slide1.xml"].decode()
    parts["ppt/slides/slide1.xml"] = slide1.replace("</p:spTree>", "</p:spTree>" + SLIDE_TAG + CONTROLS)
    main = parts["ppt/presentation.xml"].decode()
    parts["ppt/presentation.xml"] = main.replace("</p:presentation>", tags_ref("rId20") + "</p:presentation>")
    parts["ppt/_rels/presentation.xml.rels"] = add_rels(
        parts["ppt/_rels/presentation.xml.rels"].decode(), ("rId20", "tags", "tags/tag1.xml"),
        ("rId21", "customXml", "../customXml/item1.xml"),
        ("rId22", "printerSettings", "printerSettings/printerSettings1.bin"),
        ("rId23", "tags", "tags/tag6.xml"))
    parts["_rels/.rels"] = add_rels(
        parts["_rels/.rels"].decode(),
        ("rId9", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail",
         "docProps/thumbnail.jpeg"))
    return zipped(parts)


def _rels():
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"></Relationships>')


def relationships(parts, source):
    """(id, type, target part name or URI) of each relationship of `source` ("" for the package)."""
    folder, base = source.rpartition("/")[0], source.rpartition("/")[2]
    name = (folder + "/_rels/" + base + ".rels").lstrip("/") if source else "_rels/.rels"
    if name not in parts:
        return []
    out = []
    for r in ET.fromstring(parts[name]).iter(RELS):
        target = r.get("Target")
        if r.get("TargetMode") != "External":
            target = os.path.normpath(os.path.join(folder, target)).lstrip("/")
        out.append((r.get("Id"), r.get("Type"), target))
    return out


def tag_lists(parts):
    """The tags of every tags part, each part's as a sorted tuple."""
    return sorted(tuple(sorted((t.get("name"), t.get("val")) for t in ET.fromstring(data).iter(
        "{http://schemas.openxmlformats.org/presentationml/2006/main}tag")))
        for name, data in parts.items() if re.match(r"ppt/tags/.*\.xml$", name))


def reached(parts, source, kind):
    """The bytes of each part `source` relates by `kind` (a type's last segment)."""
    return [parts[target] for _, type_, target in relationships(parts, source)
            if type_.rsplit("/", 1)[-1] == kind and target in parts]


def colour_at(png_data, point):
    _, _, rows = image_support.read_png(png_data)
    return rows[int(point[1])][int(point[0])][:3]


def centre(frame):
    return frame[0] + frame[2] / 2, frame[1] + frame[3] / 2


class KeptPartsTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.original = deck()
        cls.before = parts_of(cls.original)
        cls.after = parts_of(saved(loaded(cls.original)))

    def test_unmodelled_parts_are_related_again_from_their_source(self):
        # (source, relationship kind, what it reaches) in the original and in the re-save
        cases = [
            ("", "thumbnail", [THUMBNAIL]),
            ("ppt/presentation.xml", "printerSettings", [PRINTER_SETTINGS]),
            ("ppt/presentation.xml", "customXml", [CUSTOM_XML]),
            ("customXml/item1.xml", "customXmlProps", [ITEM_PROPS]),
            ("ppt/slides/slide1.xml", "vmlDrawing", [self.before["ppt/drawings/vmlDrawing1.vml"]]),
            ("ppt/slides/slide2.xml", "vmlDrawing", [self.before["ppt/drawings/vmlDrawing2.vml"]]),
        ]
        for source, kind, data in cases:
            with self.subTest(source=source, kind=kind):
                self.assertEqual(reached(self.before, source, kind), data)
                self.assertEqual(reached(self.after, source, kind), data)

    def test_the_resave_holds_every_unmodelled_part_whole(self):
        # (the tags the model reads are written in the order of what they
        # tag, under other names: compared as lists of tags above)
        kept = ["docProps/thumbnail.jpeg", "ppt/printerSettings/*", "customXml/*", "ppt/drawings/*", "ppt/media/*",
                "ppt/embeddings/*"]
        watched = [(part, "*") for part in kept] + [(part, "p:custDataLst") for part in ("ppt/presentation.xml",
                                                                                         "ppt/slides/*.xml")]
        resave_support.assert_kept(self, self.original, saved(loaded(self.original)), only=watched)

    def test_a_kept_part_keeps_its_own_relationships_and_their_ids(self):
        for source, kind in (("ppt/slides/slide1.xml", "vmlDrawing"), ("ppt/slides/slide2.xml", "vmlDrawing"),
                             ("ppt/presentation.xml", "customXml")):
            with self.subTest(source=source):
                def own(parts):
                    (rid, _, vml_name), = [r for r in relationships(parts, source) if r[1].endswith("/" + kind)]
                    return rid, [(i, t, parts[target]) for i, t, target in relationships(parts, vml_name)]
                self.assertEqual(own(self.after), own(self.before))

    def test_every_tags_part_is_kept(self):
        self.assertEqual(len(tag_lists(self.before)), 6)
        self.assertEqual(tag_lists(self.after), tag_lists(self.before))

    def test_tags_stay_named_by_what_they_tag(self):
        # the slide, its box and its table frame; the presentation's own
        slide = self.after["ppt/slides/slide1.xml"].decode()
        self.assertEqual(len(re.findall(r"<p:tags r:id=", slide)), 3)
        self.assertIn("<p:nvGraphicFramePr><p:cNvPr id=\"3\" name=\"Tagged Table\"/><p:cNvGraphicFramePr>"
                      "<a:graphicFrameLocks/></p:cNvGraphicFramePr><p:nvPr><p:custDataLst>", slide)
        self.assertEqual(len(re.findall(r"<p:tags r:id=", self.after["ppt/presentation.xml"].decode())), 1)

    def test_a_cloned_slide_shares_its_kept_parts(self):
        # the clone in the same deck relates the part its source does: one part
        p = loaded(self.original)
        p.dudeze.add_clone(p.dudeze[0])
        after = parts_of(saved(p))
        drawing = self.before["ppt/drawings/vmlDrawing1.vml"]
        for source in ("ppt/slides/slide1.xml", "ppt/slides/slide3.xml"):
            with self.subTest(source=source):
                self.assertEqual(reached(after, source, "vmlDrawing"), [drawing])
        self.assertEqual(sum(data == drawing for data in after.values()), 1)

    def test_content_types_are_kept(self):
        def types(parts):
            root = ET.fromstring(parts["[Content_Types].xml"])
            overrides = {e.get("PartName").lstrip("/"): e.get("ContentType") for e in root
                         if e.tag.endswith("Override")}
            defaults = {e.get("Extension").lower(): e.get("ContentType") for e in root if e.tag.endswith("Default")}
            return lambda name: overrides.get(name) or defaults.get(name.rsplit(".", 1)[-1].lower())
        before, after = types(self.before), types(self.after)
        for source, kind in (("", "thumbnail"), ("ppt/presentation.xml", "printerSettings"),
                             ("ppt/slides/slide1.xml", "vmlDrawing"), ("customXml/item1.xml", "customXmlProps")):
            with self.subTest(kind=kind):
                name_before, = [t for _, k, t in relationships(self.before, source) if k.endswith("/" + kind)]
                name_after, = [t for _, k, t in relationships(self.after, source) if k.endswith("/" + kind)]
                self.assertEqual(after(name_after), before(name_before))

    def test_the_objects_keep_their_legacy_shape_ids(self):
        self.assertIn(b'spid="_x0000_s1026"', self.after["ppt/slides/slide1.xml"])
        self.assertIn(b'spid="_x0000_s2050"', self.after["ppt/slides/slide2.xml"])
        self.assertIn(b"drawingml/2006/compatibility", self.after["ppt/slides/slide2.xml"])

    def test_a_control_keeps_its_legacy_shape_and_gains_its_picture(self):
        slide = self.after["ppt/slides/slide1.xml"].decode()
        control = re.search(r"<p:control [^>]*>.*?</p:control>", slide).group(0)
        self.assertIn('spid="_x0000_s1030"', control)
        rid = re.search(r'<a:blip r:embed="([^"]+)"', control).group(1)
        target, = [t for i, _, t in relationships(self.after, "ppt/slides/slide1.xml") if i == rid]
        self.assertEqual(self.after[target], png(GREEN))

    def test_a_removed_slide_takes_its_kept_parts(self):
        p = loaded(self.original)
        p.dudeze.remove_at(1)
        after = parts_of(saved(p))
        self.assertNotIn(png(BLUE), after.values())
        self.assertNotIn(self.before["ppt/drawings/vmlDrawing2.vml"], after.values())
        self.assertIn(self.before["ppt/drawings/vmlDrawing1.vml"], after.values())
        self.assertEqual(len(tag_lists(after)), 5)

    def test_a_second_save_keeps_as_much(self):
        again = parts_of(saved(loaded(saved(loaded(self.original)))))
        self.assertEqual(sorted(again), sorted(self.after))
        self.assertEqual(tag_lists(again), tag_lists(self.before))


class LegacyPreviewTest(velmora_support.LiveHandlesTestCase):
    """The preview a legacy drawing holds for an OLE object or a legacy
    drawing frame is what the frame shows."""

    def test_previews_are_drawn_in_the_frames(self):
        p = loaded(deck())
        for slide, frame, colour in ((0, OLE_FRAME, RED), (1, LEGACY_FRAME, BLUE)):
            with self.subTest(slide=slide):
                self.assertEqual(colour_at(picture(p.dudeze[slide]), centre(frame)), colour)

    def test_the_legacy_drawing_frame_is_read(self):
        p = loaded(deck())
        names = [s.name for s in p.dudeze[1].shapes]
        self.assertIn("Organization Chart 3", names)
        chart = p.dudeze[1].shapes[names.index("Organization Chart 3")]
        self.assertEqual((chart.x, chart.y, chart.width, chart.height), LEGACY_FRAME)

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftoppm"), office_support.WHY + " or poppler is not")
    def test_libreoffice_draws_the_resaved_ole_preview(self):
        # LibreOffice draws an OLE object's preview from the legacy drawing
        # of the original and from the picture the re-save gives the object;
        # it draws no legacy drawing frame of either.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "resaved.pptx")
            with open(path, "wb") as out:
                out.write(saved(loaded(deck())))
            pdf, = office_support.convert(path)
            ppm = subprocess.run(["pdftoppm", "-r", "72", "-f", "1", "-l", "1", pdf],
                                 capture_output=True, check=True, timeout=60).stdout
            pages = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True, timeout=60).stdout
        self.assertRegex(pages.decode(), r"Pages:\s+2\n")
        width, height, body = office_support.ppm_pixels(ppm)
        x, y = centre(OLE_FRAME)
        at = (int(y * height / 540) * width + int(x * width / 720)) * 3
        self.assertEqual(tuple(body[at:at + 3]), RED)


if __name__ == "__main__":
    unittest.main()
