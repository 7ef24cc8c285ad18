"""OLE object frames saved as PPTX: the frame's p:oleObj with its class and
name, embedded data in a part of its own of the content type and
relationship its kind has, a linked object's external target; and the frames
read back with their data, class, name, link and icon flag."""
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from pptx_graphics_support import saved
from pptx_tables_tables import NS
from velmora import dudeze

OLE_URI = "http://schemas.openxmlformats.org/presentationml/2006/ole"
RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"

# (extension given, part name, content type, relationship type)
EMBEDDED = (
    ("bin", "/ppt/embeddings/oleObject", "application/vnd.openxmlformats-officedocument.oleObject", REL + "oleObject"),
    ("xlsx", "/ppt/embeddings/package", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
     REL + "package"),
    ("../../evil name", "/ppt/embeddings/oleObject", "application/vnd.openxmlformats-officedocument.oleObject",
     REL + "oleObject"),
)




class OleFrameTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.shapes = self.deck.dudeze[0].shapes
        self.shapes.clear()
        for i, (extension, _name, _type, _rel) in enumerate(EMBEDDED):
            data = dudeze.dom.ole.OleEmbeddedDataInfo(bytes([i]) * (10 + i), extension)
            frame = self.shapes.add_ole_object_frame(10 + 50 * i, 20, 40, 30, data)
            frame.object_prog_id, frame.object_name = "Package.%d" % i, "Object %d" % i
        frame.is_object_icon = True
        linked = self.shapes.add_ole_object_frame(300, 300, 80, 60, "Excel.Sheet.12", "C:/data/book.xlsx")
        linked.update_automatic = True
        del frame, linked

    def tearDown(self):
        del self.deck, self.shapes
        super().tearDown()

    def test_the_package_holds_the_objects(self):
        with zipfile.ZipFile(saved(self.deck)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            rels = {r.get("Id"): r for r in ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
                    .iter(RELS + "Relationship")}
            types = {o.get("PartName"): o.get("ContentType")
                     for o in ET.fromstring(package.read("[Content_Types].xml")).iter(TYPES + "Override")}
            frames = slide.findall(".//p:graphicFrame", NS)
            self.assertEqual(len(frames), len(EMBEDDED) + 1)
            for frame, (extension, name, content_type, rel_type) in zip(frames, EMBEDDED):
                with self.subTest(extension):
                    self.assertEqual(frame.find("a:graphic/a:graphicData", NS).get("uri"), OLE_URI)
                    ole = frame.find("a:graphic/a:graphicData/p:oleObj", NS)
                    self.assertIsNotNone(ole.find("p:embed", NS))
                    rel = rels[ole.get("{%s}id" % NS["r"])]
                    target = "/ppt/" + rel.get("Target").replace("../", "")
                    self.assertEqual(rel.get("Type"), rel_type)
                    self.assertTrue(target.startswith(name), target)
                    self.assertEqual(types.get(target), content_type)
                    self.assertEqual(len(package.read(target.lstrip("/"))), 10 + EMBEDDED.index(
                        (extension, name, content_type, rel_type)))
            ole = frames[-1].find("a:graphic/a:graphicData/p:oleObj", NS)
            self.assertEqual((ole.get("progId"), ole.find("p:link", NS).get("updateAutomatic")), ("Excel.Sheet.12", "1"))
            rel = rels[ole.get("{%s}id" % NS["r"])]
            self.assertEqual((rel.get("Target"), rel.get("TargetMode")), ("C:/data/book.xlsx", "External"))
            self.assertEqual(frames[len(EMBEDDED) - 1].find("a:graphic/a:graphicData/p:oleObj", NS).get("showAsIcon"),
                             "1")

    def test_read_back_the_objects_answer_the_same(self):
        with dudeze.Presentation(saved(self.deck)) as back:
            shapes = back.dudeze[0].shapes
            self.assertEqual(len(shapes), len(self.shapes))
            for before, after in zip(self.shapes, shapes):
                with self.subTest(before.name):
                    self.assertIsInstance(after, dudeze.OleObjectFrame)
                    for name in ("name", "object_prog_id", "object_name", "is_object_icon", "link_path_long",
                                 "update_automatic", "is_object_link", "x", "y", "width", "height"):
                        self.assertEqual(getattr(after, name), getattr(before, name), name)
                    if before.embedded_data is not None:
                        self.assertEqual(bytes(after.embedded_data.embedded_file_data),
                                         bytes(before.embedded_data.embedded_file_data))
            extensions = [s.embedded_data.embedded_file_extension for s in list(shapes)[:len(EMBEDDED)]]
            self.assertEqual(extensions, ["bin", "xlsx", "evilname"])
            del shapes


if __name__ == "__main__":
    unittest.main()
