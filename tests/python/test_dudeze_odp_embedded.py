"""Embedded documents and OLE objects of ODP decks: a draw:object's folder of
the package (or an office:document of a flat document) and a
draw:object-ole's binary file read as OLE object frames holding the
document as one package, their replacement pictures as previews; ODP saves
write them back as LibreOffice writes them (the folder's files unchanged,
listed in the manifest), PPTX saves as OLE objects; OLE objects read from
PPTX saved to ODP as draw:object-ole of their data."""
import base64
import html
import io
import os
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import image_support
import office_support
import velmora_support
from velmora import dudeze
from velmora.dudeze import export

NS = dict(fodp.NS, manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0",
          p="http://schemas.openxmlformats.org/presentationml/2006/main",
          r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")
HREF = "{%s}href" % NS["xlink"]
SPREADSHEET = "application/vnd.oasis.opendocument.spreadsheet"
GRAPHICS = "application/vnd.oasis.opendocument.graphics"
DECLARED = " ".join('xmlns:%s="%s"' % item for item in fodp.NS.items())


def part(root, body, version=True):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:%s %s%s>%s</office:%s>'
            % (root, DECLARED, ' office:version="1.3"' if version else "", body, root)).encode()


# The embedded spreadsheet's files as LibreOffice writes an object's folder (a picture of its own among them).
LOGO = image_support.png_bytes(4, 4, [[(0, 128, 0, 255)] * 4] * 4)
SHEET_FILES = {
    "content.xml": part("document-content", (
        '<office:body><office:spreadsheet><table:table table:name="Sheet1"><table:table-row>'
        '<table:table-cell office:value-type="string"><text:p>Apples</text:p></table:table-cell>'
        '<table:table-cell office:value-type="float" office:value="42"><text:p>42</text:p></table:table-cell>'
        '</table:table-row></table:table></office:spreadsheet></office:body>')),
    "styles.xml": part("document-styles", '<office:styles/>'),
    "meta.xml": part("document-meta", '<office:meta><meta:generator>LibreOffice</meta:generator></office:meta>'),
    "settings.xml": part("document-settings", '<office:settings/>'),
    "Pictures/logo.png": LOGO,
}
SHEET_TYPES = {name: "image/png" if name.endswith(".png") else "text/xml" for name in SHEET_FILES}
# An OLE object's file (a compound file's start) and the pictures shown in place of the two.
OLE_DATA = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(range(200))
CLASS_ID = "00020820-0000-0000-C000-000000000046"
RANGES = "Sheet1.A1:Sheet1.B1"
SHOWN = {"Object 1": image_support.png_bytes(40, 20, [[(200, 30, 30, 255)] * 20 + [(30, 60, 200, 255)] * 20] * 20),
         "Object 2": image_support.png_bytes(20, 20, [[(240, 200, 0, 255)] * 20] * 20)}


def replacement(name):
    return ('<draw:image xlink:href="./ObjectReplacements/%s" xlink:type="simple" xlink:show="embed" '
            'xlink:actuate="onLoad"/>' % name)


def package_deck():
    """An ODP package in LibreOffice's form: a page with an embedded spreadsheet ("Object 1/") and an OLE object
    ("Object 2"), each with its PNG replacement."""
    frames = (
        '<draw:frame draw:name="Sheet" draw:style-name="gr1" draw:layer="layout" %s>'
        '<draw:object draw:notify-on-update-of-ranges="%s" xlink:href="./Object 1" xlink:type="simple" '
        'xlink:show="embed" xlink:actuate="onLoad"><loext:p/></draw:object>%s</draw:frame>'
        '<draw:frame draw:name="Ole" draw:style-name="gr1" draw:layer="layout" %s>'
        '<draw:object-ole draw:class-id="%s" xlink:href="./Object 2" xlink:type="simple" xlink:show="embed" '
        'xlink:actuate="onLoad"/>%s</draw:frame>'
        % (fodp.box(2, 2, 12, 6), RANGES, replacement("Object 1"), fodp.box(16, 4, 6, 6), CLASS_ID,
           replacement("Object 2")))
    content = part("document-content", (
        '<office:automatic-styles><style:style style:name="gr1" style:family="graphic"><style:graphic-properties '
        'draw:fill="none" draw:stroke="none"/></style:style></office:automatic-styles><office:body>'
        '<office:presentation><draw:page draw:name="page1" draw:master-page-name="Default">%s</draw:page>'
        '</office:presentation></office:body>' % frames))
    styles = part("document-styles", (
        '<office:automatic-styles><style:page-layout style:name="PM1"><style:page-layout-properties '
        'fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout></office:automatic-styles>'
        '<office:master-styles><style:master-page style:name="Default" style:page-layout-name="PM1"/>'
        '</office:master-styles>'))
    entries = [("/", "application/vnd.oasis.opendocument.presentation"), ("content.xml", "text/xml"),
               ("styles.xml", "text/xml"), ("Object 1/", SPREADSHEET), ("Object 2", "application/vnd.sun.star.oleobject")]
    entries += [("Object 1/" + name, media_type) for name, media_type in SHEET_TYPES.items()]
    entries += [("ObjectReplacements/" + name, "image/png") for name in SHOWN]
    files = {"Object 1/" + name: data for name, data in SHEET_FILES.items()}
    files["Object 2"] = OLE_DATA
    files.update({"ObjectReplacements/" + name: data for name, data in SHOWN.items()})
    return fodp.odp_package(content, styles, files, entries)


def drawing_document():
    """A flat ODP document holding an embedded drawing inline (LibreOffice writes it to ODP as a folder)."""
    inner = ('<office:document office:version="1.3" office:mimetype="%s"><office:automatic-styles>'
             '<style:style style:name="g1" style:family="graphic"><style:graphic-properties draw:fill="solid" '
             'draw:fill-color="#ff0000"/></style:style></office:automatic-styles><office:body><office:drawing>'
             '<draw:page draw:name="p1"><draw:rect draw:name="Inner" draw:style-name="g1" %s/></draw:page>'
             '</office:drawing></office:body></office:document>' % (GRAPHICS, fodp.box(0, 0, 4, 2)))
    frame = '<draw:frame draw:name="Drawing" %s><draw:object>%s</draw:object></draw:frame>' % (
        fodp.box(3, 3, 8, 4), inner)
    return fodp.document([fodp.page(1, frame)])


def saved(deck, save_format):
    out = io.BytesIO()
    deck.save(out, save_format)
    return out.getvalue()


def package_files(data):
    with zipfile.ZipFile(io.BytesIO(bytes(data))) as package:
        return {name: package.read(name) for name in package.namelist()}


def manifest_types(package):
    root = ET.fromstring(package.read("META-INF/manifest.xml"))
    return {e.get("{%s}full-path" % NS["manifest"]): e.get("{%s}media-type" % NS["manifest"])
            for e in root.iter("{%s}file-entry" % NS["manifest"])}


def frames_of(package):
    """[(frame name, its object element, its picture's href)] of the frames holding objects in an ODP package."""
    return frames_of_root(ET.fromstring(package.read("content.xml")))


def frames_of_root(content):
    out = []
    for frame in content.iter("{%s}frame" % NS["draw"]):
        held = frame.find("draw:object", NS)
        held = held if held is not None else frame.find("draw:object-ole", NS)
        if held is not None:
            out.append((frame.get("{%s}name" % NS["draw"]), held, frame.find("draw:image", NS).get(HREF, "")))
    return out


def frames_by_name(package):
    return {name: (held, shown) for name, held, shown in frames_of(package)}


def object_files(package, href):
    """The files of an object's folder (an OLE object's one file under "")."""
    name = href[2:] if href.startswith("./") else href
    if name in package.namelist():
        return {"": package.read(name)}
    return {n[len(name) + 1:]: package.read(n) for n in package.namelist() if n.startswith(name + "/")}


class PackageObjectsTest(velmora_support.LiveHandlesTestCase):
    """The objects of an ODP package in LibreOffice's form, read and saved."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = package_deck()

    def assert_objects(self, shapes):
        self.assertEqual([type(s).__name__ for s in shapes], ["OleObjectFrame", "OleObjectFrame"])
        sheet, ole = shapes
        self.assertEqual((sheet.name, sheet.object_prog_id, sheet.embedded_data.embedded_file_extension),
                         ("Sheet", "opendocument.CalcDocument.1", "ods"))
        files = package_files(sheet.embedded_data.embedded_file_data)
        self.assertEqual(files.pop("mimetype"), SPREADSHEET.encode())
        manifest = files.pop("META-INF/manifest.xml")
        self.assertEqual(files, SHEET_FILES)
        with zipfile.ZipFile(io.BytesIO(bytes(sheet.embedded_data.embedded_file_data))) as package:
            self.assertEqual(package.namelist()[0], "mimetype")
            self.assertEqual(manifest_types(package), dict(SHEET_TYPES, **{"/": SPREADSHEET}))
        self.assertEqual(bytes(ole.embedded_data.embedded_file_data), OLE_DATA)
        self.assertEqual(ole.embedded_data.embedded_file_extension, "bin")
        for shape, shown in zip(shapes, SHOWN.values()):
            self.assertEqual(bytes(shape.substitute_picture_format.picture.image.binary_data), shown)
        self.assertAlmostEqual(sheet.width, 12 * 72 / 2.54, delta=0.05)

    def test_read_as_ole_frames_holding_their_documents(self):
        with dudeze.Presentation(io.BytesIO(self.data)) as deck:
            self.assert_objects(list(deck.dudeze[0].shapes))

    def test_odp_saves_write_them_back_as_read(self):
        # saved to ODP, and through a PPTX save to ODP
        with dudeze.Presentation(io.BytesIO(self.data)) as deck:
            direct = saved(deck, export.SaveFormat.ODP)
            with dudeze.Presentation(io.BytesIO(saved(deck, export.SaveFormat.PPTX))) as back:
                self.assert_objects(list(back.dudeze[0].shapes))
                through = saved(back, export.SaveFormat.ODP)
        for name, data in (("odp", direct), ("pptx", through)):
            with self.subTest(name), zipfile.ZipFile(io.BytesIO(data)) as package:
                frames = frames_by_name(package)
                (sheet, sheet_shown), (ole, ole_shown) = frames["Sheet"], frames["Ole"]
                self.assertEqual((sheet.tag, ole.tag), ("{%s}object" % NS["draw"], "{%s}object-ole" % NS["draw"]))
                self.assertEqual(object_files(package, sheet.get(HREF)), SHEET_FILES)
                self.assertEqual(object_files(package, ole.get(HREF)), {"": OLE_DATA})
                types = manifest_types(package)
                folder = sheet.get(HREF)[2:]
                self.assertEqual(types[folder + "/"], SPREADSHEET)
                for file, media_type in SHEET_TYPES.items():
                    self.assertEqual(types[folder + "/" + file], media_type)
                self.assertEqual(types[ole.get(HREF)[2:]], "application/vnd.sun.star.oleobject")
                for href, shown in ((sheet_shown, SHOWN["Object 1"]), (ole_shown, SHOWN["Object 2"])):
                    self.assertTrue(href.startswith("./ObjectReplacements/"), href)
                    self.assertEqual(package.read(href[2:]), shown)
                    self.assertEqual(types[href[2:]], "image/png")
                if name == "odp":
                    self.assertEqual(sheet.get("{%s}notify-on-update-of-ranges" % NS["draw"]), RANGES)
                    self.assertEqual(ole.get("{%s}class-id" % NS["draw"]), CLASS_ID)

    def test_flat_save_keeps_them(self):
        # a document holding a picture of its own as an OLE object of its package
        with dudeze.Presentation(io.BytesIO(self.data)) as deck:
            held = [bytes(s.embedded_data.embedded_file_data) for s in deck.dudeze[0].shapes]
            flat = saved(deck, export.SaveFormat.FODP)
        self.assertEqual([h.tag for _, h, _ in frames_of_root(ET.fromstring(flat))],
                         ["{%s}object-ole" % NS["draw"]] * 2)
        with dudeze.Presentation(io.BytesIO(flat)) as back:
            self.assert_objects(list(back.dudeze[0].shapes))
            self.assertEqual([bytes(s.embedded_data.embedded_file_data) for s in back.dudeze[0].shapes], held)

    def test_pptx_save_holds_them_as_ole_objects(self):
        with dudeze.Presentation(io.BytesIO(self.data)) as deck:
            data = saved(deck, export.SaveFormat.PPTX)
            sheet_package = bytes(deck.dudeze[0].shapes[0].embedded_data.embedded_file_data)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(
                package.read("ppt/slides/_rels/slide1.xml.rels"))}
            objects = slide.findall(".//p:oleObj", NS)
            self.assertEqual([o.get("progId") for o in objects], ["opendocument.CalcDocument.1", None])
            embedded = [package.read("ppt/" + rels[o.get("{%s}id" % NS["r"])].replace("../", "")) for o in objects]
            self.assertEqual(embedded, [sheet_package, OLE_DATA])

    def test_flat_documents_hold_them_inline(self):
        with dudeze.Presentation(io.BytesIO(drawing_document().encode())) as deck:
            frame, = deck.dudeze[0].shapes
            self.assertEqual((type(frame).__name__, frame.embedded_data.embedded_file_extension), ("OleObjectFrame", "odg"))
            files = package_files(frame.embedded_data.embedded_file_data)
            self.assertEqual(files["mimetype"], GRAPHICS.encode())
            self.assertIn(b'draw:name="Inner"', files["content.xml"])
            flat, package = saved(deck, export.SaveFormat.FODP), saved(deck, export.SaveFormat.ODP)
        inline = ET.fromstring(flat).find(".//draw:frame/draw:object/office:document", NS)
        self.assertEqual(inline.get("{%s}mimetype" % NS["office"]), GRAPHICS)
        self.assertIsNotNone(inline.find(".//draw:rect[@draw:name='Inner']", NS))
        with dudeze.Presentation(io.BytesIO(flat)) as back:
            again = package_files(back.dudeze[0].shapes[0].embedded_data.embedded_file_data)
        self.assertEqual(again.keys(), files.keys())
        for name in files:
            canonical = canonical_xml if name.endswith(".xml") else bytes
            self.assertEqual(canonical(again[name]), canonical(files[name]), name)
        with zipfile.ZipFile(io.BytesIO(package)) as written:
            held, _shown = frames_by_name(written)["Drawing"]
            folder = object_files(written, held.get(HREF))
            self.assertEqual(folder, {k: v for k, v in files.items() if k not in ("mimetype", "META-INF/manifest.xml")})
            self.assertEqual(manifest_types(written)[held.get(HREF)[2:] + "/"], GRAPHICS)


def canonical_xml(data):
    """The markup of `data` reparsed, attributes in name order (ElementTree's
    canonicalize is 3.8's)."""
    root = ET.fromstring(data)
    for element in root.iter():
        element.attrib = dict(sorted(element.attrib.items()))
    return ET.tostring(root)


def xlsx_bytes():
    """A small workbook package."""
    main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    rels = "http://schemas.openxmlformats.org/package/2006/relationships"
    kind = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as package:
        package.writestr("[Content_Types].xml", (
            '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" '
            'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" '
            'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>'))
        package.writestr("_rels/.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" Type="%sofficeDocument" '
                                        'Target="xl/workbook.xml"/></Relationships>' % (rels, kind))
        package.writestr("xl/workbook.xml", '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Sheet1" '
                                            'sheetId="1" r:id="rId1"/></sheets></workbook>' % (main, NS["r"]))
        package.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" '
                                                       'Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
                                                       '</Relationships>' % (rels, kind))
        package.writestr("xl/worksheets/sheet1.xml", '<worksheet xmlns="%s"><sheetData><row r="1"><c r="A1"><v>42</v>'
                                                     '</c></row></sheetData></worksheet>' % main)
    return out.getvalue()


XLSX = xlsx_bytes()


def pptx_objects_deck():
    """A PPTX deck of an embedded workbook and an OLE object's binary data, each with its preview."""
    with dudeze.Presentation() as deck:
        shapes = deck.dudeze[0].shapes
        shapes.clear()
        for i, (data, extension, prog_id) in enumerate(((XLSX, "xlsx", "Excel.Sheet.12"), (OLE_DATA, "bin", "Package"))):
            frame = shapes.add_ole_object_frame(40 + 300 * i, 60, 240, 160, dudeze.dom.ole.OleEmbeddedDataInfo(data, extension))
            frame.object_prog_id = prog_id
            frame.substitute_picture_format.picture.image = deck.images.add_image(SHOWN["Object %d" % (i + 1)])
            del frame
        del shapes
        return saved(deck, export.SaveFormat.PPTX)


class PptxObjectsToOdpTest(velmora_support.LiveHandlesTestCase):
    """OLE objects read from PPTX saved to ODP as draw:object-ole of their data, as LibreOffice writes them."""

    def test_saved_as_ole_objects_of_their_data(self):
        with dudeze.Presentation(io.BytesIO(pptx_objects_deck())) as deck:
            data = saved(deck, export.SaveFormat.ODP)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            held = frames_of(package)
            self.assertEqual([h.tag for _, h, _ in held], ["{%s}object-ole" % NS["draw"]] * 2)
            self.assertEqual([object_files(package, h.get(HREF)) for _, h, _ in held], [{"": XLSX}, {"": OLE_DATA}])
            self.assertEqual([package.read(shown[2:]) for _, _, shown in held], list(SHOWN.values()))
        with dudeze.Presentation(io.BytesIO(data)) as back:
            shapes = list(back.dudeze[0].shapes)
            self.assertEqual([(s.embedded_data.embedded_file_extension, s.object_prog_id) for s in shapes],
                             [("xlsx", "Excel.Sheet.12"), ("bin", "")])
            self.assertEqual([bytes(s.embedded_data.embedded_file_data) for s in shapes], [XLSX, OLE_DATA])
            del shapes


# Objects linked to files outside the package: (frame name, element, link, its class-id, the class read of it); a
# path of backslashes (up from the deck's folder, of a drive, of a share, from its own folder) is never the package's
LINKED = [("Sheet", "object", "../Data/sheet.ods", None, "opendocument.CalcDocument.1"),
          ("Ole", "object-ole", "file:///srv/data/chart.xls", CLASS_ID, ""),
          ("Up", "object", "..\\Data\\sheet.ods", None, "opendocument.CalcDocument.1"),
          ("Drive", "object-ole", "C:\\dir\\x.xlsx", CLASS_ID, ""),
          ("Share", "object", "\\\\server\\share\\y.odt", None, "opendocument.WriterDocument.1"),
          ("Here", "object-ole", ".\\Object 1", CLASS_ID, "")]
# A link to a path in the package, which holds no such file.
INSIDE = ("Beside", "object", "sheet.ods", None, "")
# Files at the places a reader taking the backslashes for slashes, or for letters of a name, would open.
LURES = [os.path.join("Data", "sheet.ods"), os.path.join("deck", "sheet.ods"), os.path.join("deck", "..\\Data\\sheet.ods"),
         os.path.join("deck", "C:\\dir\\x.xlsx"), os.path.join("deck", "C:", "dir", "x.xlsx"),
         os.path.join("deck", ".\\Object 1"), os.path.join("deck", "Object 1")]


def linked_document():
    """A flat ODP document of objects linked to files, each with its replacement picture, then one linked to a
    path in the package."""
    frames = "".join(
        '<draw:frame draw:name="%s" draw:layer="layout" %s><draw:%s%s xlink:href="%s" xlink:type="simple" '
        'xlink:show="embed" xlink:actuate="onLoad"/><draw:image><office:binary-data>%s</office:binary-data>'
        '</draw:image></draw:frame>' % (name, fodp.box(1 + 4 * i, 2, 3, 3), element,
                                         ' draw:class-id="%s"' % class_id if class_id else "", html.escape(href),
                                         base64.b64encode(SHOWN["Object 2"]).decode())
        for i, (name, element, href, class_id, _) in enumerate(LINKED + [INSIDE]))
    return fodp.document([fodp.page(1, frames)])


class LinkedObjectsTest(velmora_support.LiveHandlesTestCase):
    """Objects linked to files outside the package read as linked OLE objects of their links (the files never
    read), saved to ODP as objects of the same links and to PPTX as linked OLE objects."""

    def setUp(self):
        super().setUp()
        self.folder = tempfile.mkdtemp(prefix="velmora-odp-linked-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        # the linked files are there to read: the deck in a folder of its own beside "Data"
        for path in LURES:
            os.makedirs(os.path.dirname(os.path.join(self.folder, path)), exist_ok=True)
            with open(os.path.join(self.folder, path), "wb") as out:
                out.write(XLSX)
        self.path = os.path.join(self.folder, "deck", "linked.fodp")
        with open(self.path, "w", encoding="utf-8") as out:
            out.write(linked_document())

    def assert_linked(self, shapes):
        count = len(LINKED)
        self.assertEqual([(type(s).__name__, s.name, s.link_path_long, s.is_object_link, s.object_prog_id,
                           s.embedded_data) for s in shapes[:count]],
                         [("OleObjectFrame", name, href, True, prog_id, None)
                          for name, _, href, _, prog_id in LINKED])
        for shape in shapes[:count]:
            self.assertEqual(bytes(shape.substitute_picture_format.picture.image.binary_data), SHOWN["Object 2"])

    def test_read_as_linked_ole_objects(self):
        with dudeze.Presentation(self.path) as deck:
            shapes = list(deck.dudeze[0].shapes)
            self.assert_linked(shapes)
            # a link in the package to a file it does not hold: its picture
            self.assertEqual(type(shapes[-1]).__name__, "PictureFrame")
            del shapes

    def test_odp_saves_keep_the_links(self):
        with dudeze.Presentation(self.path) as deck:
            saves = {"odp": saved(deck, export.SaveFormat.ODP), "fodp": saved(deck, export.SaveFormat.FODP)}
            with dudeze.Presentation(io.BytesIO(saved(deck, export.SaveFormat.PPTX))) as back:
                saves["pptx odp"] = saved(back, export.SaveFormat.ODP)
        for name, data in saves.items():
            with self.subTest(name):
                if name == "fodp":
                    content, pictures = ET.fromstring(data), None
                else:
                    package = zipfile.ZipFile(io.BytesIO(data))
                    content, pictures = ET.fromstring(package.read("content.xml")), package
                held = frames_of_root(content)[:len(LINKED)]
                self.assertEqual([(n, h.tag.split("}")[1], h.get(HREF)) for n, h, _ in held],
                                 [(n, element, href) for n, element, href, *_ in LINKED])
                if name != "pptx odp":
                    self.assertEqual([h.get("{%s}class-id" % NS["draw"]) for _, h, _ in held],
                                     [class_id for *_, class_id, _ in LINKED])
                if pictures:
                    self.assertEqual([pictures.read(shown) for *_, shown in held], [SHOWN["Object 2"]] * len(LINKED))
                    self.assertFalse([n for n in pictures.namelist() if n.startswith("Object")])
                with dudeze.Presentation(io.BytesIO(data)) as back:
                    self.assert_linked(list(back.dudeze[0].shapes))

    def test_pptx_save_links_them(self):
        with dudeze.Presentation(self.path) as deck:
            data = saved(deck, export.SaveFormat.PPTX)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            rels = {r.get("Id"): (r.get("Target"), r.get("TargetMode")) for r in ET.fromstring(
                package.read("ppt/slides/_rels/slide1.xml.rels"))}
            objects = slide.findall(".//p:oleObj", NS)
            self.assertEqual([(rels[o.get("{%s}id" % NS["r"])], o.find("p:link", NS) is not None) for o in objects],
                             [((href, "External"), True) for _, _, href, *_ in LINKED])
            self.assertFalse([n for n in package.namelist() if n.startswith("ppt/embeddings/")])

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_libreoffice_reads_the_odp_save_as_the_file_read(self):
        # this LibreOffice shows a linked object it does not load as its replacement picture: so it shows those of
        # velmora's ODP save, in their frames
        saved_path = os.path.join(self.folder, "deck", "saved.odp")
        with dudeze.Presentation(self.path) as deck:
            deck.save(saved_path, export.SaveFormat.ODP)
        made = office_support.convert(self.path, saved_path, to="odp", folder=os.path.join(self.folder, "lo"))
        shown = []
        for path in made:
            with zipfile.ZipFile(path) as package:
                frames = ET.fromstring(package.read("content.xml")).iter("{%s}frame" % NS["draw"])
                shown.append([(f.get("{%s}name" % NS["draw"]), [c.tag for c in f],
                               [package.read(c.get(HREF)) for c in f if c.get(HREF)]) for f in frames
                              if f.get("{%s}name" % NS["draw"]) in [name for name, *_ in LINKED]])
        self.assertEqual(len(shown[0]), len(LINKED))
        self.assertEqual(shown[1], shown[0])


def converted_objects(path):
    """[(element name, its files)] of the objects of an ODP package, in page order."""
    with zipfile.ZipFile(path) as package:
        return [(held.tag.split("}")[1], object_files(package, held.get(HREF))) for _, held, _ in frames_of(package)]


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeObjectsTest(velmora_support.LiveHandlesTestCase):
    """The objects as LibreOffice draws them, and velmora's saves as LibreOffice opens them again."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = office_support.class_folder(cls, "velmora-odp-embedded-")
        cls.package = os.path.join(cls.folder, "package.odp")
        with open(cls.package, "wb") as out:
            out.write(package_deck())
        flat = os.path.join(cls.folder, "drawing.fodp")
        with open(flat, "w", encoding="utf-8") as out:
            out.write(drawing_document())
        cls.pdf, = office_support.convert(cls.package)
        # LibreOffice's own ODP of the inline drawing: a folder "Object 1" and its metafile replacement
        cls.drawing, = office_support.convert(flat, to="odp")

    def test_drawn_as_libreoffice_draws_them(self):
        with dudeze.Presentation(self.package) as deck:
            thumbnail = office_support.thumbnail_pixels(deck.dudeze[0], office_support.SCALE)
            self.assertEqual({type(s).__name__ for s in deck.dudeze[0].shapes}, {"OleObjectFrame"})
        self.assertLess(office_support.share_off(*office_support.cropped_alike(
            office_support.page_pixels(self.pdf, 1, office_support.DPI), thumbnail)), office_support.THUMBNAIL_SHARE)

    def test_libreoffice_opens_the_saves_with_the_objects(self):
        # LibreOffice's ODP of velmora's ODP save holds the objects as its ODP of the file read does (a
        # spreadsheet, which this LibreOffice does not load, as an OLE object of the folder as read), so does
        # that of the FODP save of the inline drawing (LibreOffice gives the inline drawing's default style
        # another writing mode: its content compared); of velmora's PPTX save (and the FODP save of a document
        # with a picture of its own), OLE objects of the data velmora holds
        saves = ((export.SaveFormat.ODP, "odp"), (export.SaveFormat.PPTX, "pptx"), (export.SaveFormat.FODP, "fodp"))
        paths, expected = {}, {}
        for name, path in (("package", self.package), ("drawing", self.drawing)):
            paths[name, "read"] = path
            with dudeze.Presentation(path) as deck:
                held = [bytes(s.embedded_data.embedded_file_data) for s in deck.dudeze[0].shapes]
                for save_format, suffix in saves:
                    paths[name, suffix] = os.path.join(self.folder, "%s-%s.%s" % (name, suffix, suffix))
                    deck.save(paths[name, suffix], save_format)
            expected[name, "pptx"] = [("object-ole", {"": data}) for data in held]
        keys = list(paths)
        made = office_support.convert(*(paths[k] for k in keys), to="odp", folder=os.path.join(self.folder, "lo"))
        results = {k: converted_objects(path) for k, path in zip(keys, made)}
        self.assertEqual([len(results[name, "read"]) for name in ("package", "drawing")], [2, 1])
        for name in ("package", "drawing"):
            expected[name, "odp"] = results[name, "read"]
            expected[name, "fodp"] = expected[name, "pptx"]
        contents = {k: [(element, files["content.xml"]) for element, files in results[k]]
                    for k in (("drawing", "fodp"), ("drawing", "read"))}
        results["drawing", "fodp"], expected["drawing", "fodp"] = contents["drawing", "fodp"], contents["drawing", "read"]
        for name, suffix in expected:
            with self.subTest(name=name, saved=suffix):
                self.assertEqual(results[name, suffix], expected[name, suffix])


if __name__ == "__main__":
    unittest.main()
