"""Saving a presentation as XPS: a package of fixed pages, one per shown
slide at the slide size, each painting its slide as a PNG image; read back
with zipfile and each part parsed as XML."""
import io
import os
import posixpath
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from export_readers import sample_deck, stray_share
from image_support import read_png
from velmora import dudeze, mirotal

export = dudeze.export
XPS = "{http://schemas.openxps.org/oxps/v1.0}"
RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"
START = "http://schemas.openxps.org/oxps/v1.0/fixedrepresentation"
RESOURCE = "http://schemas.openxps.org/oxps/v1.0/required-resource"
PAGE_TYPE = "application/vnd.ms-package.xps-fixedpage+xml"
VIEWER = shutil.which("xpstopng")


class XpsPackage(object):
    """The parts of an XPS package, each XML part parsed."""

    def __init__(self, data):
        self.zip = zipfile.ZipFile(io.BytesIO(data))
        self.names = set(self.zip.namelist())
        types = ET.fromstring(self.zip.read("[Content_Types].xml"))
        self.defaults = {d.get("Extension").lower(): d.get("ContentType") for d in types.iter(TYPES + "Default")}
        self.overrides = {o.get("PartName"): o.get("ContentType") for o in types.iter(TYPES + "Override")}

    def content_type(self, name):
        return self.overrides.get("/" + name, self.defaults.get(name.rsplit(".", 1)[-1].lower()))

    def xml(self, name):
        return ET.fromstring(self.zip.read(name))

    def relationships(self, source):
        """[(type, target part name without the leading slash)] of a part ("" for the package)."""
        folder, base = posixpath.split(source)
        name = posixpath.join(folder, "_rels", base + ".rels")
        if name not in self.names:
            return []
        out = []
        for r in self.xml(name).iter(RELS + "Relationship"):
            target = r.get("Target")
            target = target[1:] if target.startswith("/") else posixpath.normpath(posixpath.join(folder, target))
            out.append((r.get("Type"), target))
        return out

    def pages(self):
        """Each page's (name, root element), in document order, checked along the way."""
        (start,) = [t for kind, t in self.relationships("") if kind == START]
        sequence = self.xml(start)
        self.check_root(sequence, "FixedDocumentSequence")
        (reference,) = sequence.iter(XPS + "DocumentReference")
        document_name = reference.get("Source").lstrip("/")
        document = self.xml(document_name)
        self.check_root(document, "FixedDocument")
        pages = []
        for content in document.iter(XPS + "PageContent"):
            name = content.get("Source").lstrip("/")
            page = self.xml(name)
            self.check_root(page, "FixedPage")
            assert (content.get("Width"), content.get("Height")) == (page.get("Width"), page.get("Height"))
            pages.append((name, page))
        return pages

    @staticmethod
    def check_root(element, name):
        assert element.tag == XPS + name, element.tag


class XpsExportTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = sample_deck()

    def tearDown(self):
        del self.deck

    def saved(self, *args, **settings):
        options = None
        if settings:
            options = export.XpsOptions()
            for name, value in settings.items():
                setattr(options, name, value)
        stream = io.BytesIO()
        if args:
            self.deck.save(stream, args[0], export.SaveFormat.XPS, *([options] if options else []))
        else:
            self.deck.save(stream, export.SaveFormat.XPS, *([options] if options else []))
        return XpsPackage(stream.getvalue())

    def test_package_parts_types_and_relationships(self):
        package = self.saved()
        for name in package.names:
            with self.subTest(name):
                if name.endswith((".rels", ".xml", ".fdseq", ".fdoc", ".fpage")):
                    package.xml(name)
                if name != "[Content_Types].xml":
                    self.assertIsNotNone(package.content_type(name), name)
        self.assertEqual(package.content_type("FixedDocumentSequence.fdseq"),
                         "application/vnd.ms-package.xps-fixeddocumentsequence+xml")
        self.assertEqual(package.content_type("Documents/1/FixedDocument.fdoc"),
                         "application/vnd.ms-package.xps-fixeddocument+xml")
        pages = package.pages()
        self.assertEqual(len(pages), 2)
        for name, page in pages:
            self.assertEqual(package.content_type(name), PAGE_TYPE)
            self.assertEqual((page.get("Width"), page.get("Height")), ("960", "720"))
            self.assertEqual(page.get("{http://www.w3.org/XML/1998/namespace}lang"), "und")
            (brush,) = page.iter(XPS + "ImageBrush")
            image = brush.get("ImageSource").lstrip("/")
            self.assertIn((RESOURCE, image), package.relationships(name))
            self.assertEqual(package.content_type(image), "image/png")
            width, height = struct.unpack(">II", package.zip.read(image)[16:24])
            self.assertEqual((width, height), (1440, 1080))
            self.assertEqual(brush.get("Viewbox"), "0,0,1440,1080")
            self.assertEqual(brush.get("Viewport"), "0,0,960,720")

    def test_page_image_is_the_thumbnail(self):
        package = self.saved()
        for number, (name, page) in enumerate(package.pages()):
            with self.subTest(number=number):
                (brush,) = page.iter(XPS + "ImageBrush")
                width, height, rows = read_png(package.zip.read(brush.get("ImageSource").lstrip("/")))
                image = self.deck.dudeze[number].get_thumbnail(mirotal.Size(720, 540))
                self.assertLess(stray_share(image, lambda x, y: rows[2 * y + 1][2 * x + 1], 720, 540, 12), 0.03)
                del image

    @unittest.skipUnless(VIEWER, "libgxps-utils is not installed")
    def test_a_viewer_shows_the_slides(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "deck.xps")
        self.deck.save(path, export.SaveFormat.XPS)
        subprocess.run([VIEWER, "-r", "72", path, os.path.join(folder, "page")], check=True, capture_output=True,
                       timeout=60)
        shown = sorted(n for n in os.listdir(folder) if n.startswith("page"))
        self.assertEqual(len(shown), 2)
        for number, name in enumerate(shown):
            with self.subTest(name):
                with open(os.path.join(folder, name), "rb") as f:
                    width, height, rows = read_png(f.read())
                self.assertEqual((width, height), (720, 540))
                image = self.deck.dudeze[number].get_thumbnail(mirotal.Size(720, 540))
                self.assertLess(stray_share(image, lambda x, y: rows[y][x], 720, 540, 15), 0.03)
                del image

    def test_options(self):
        cases = [("defaults", (), {}, 2, False),
                 ("hidden shown", (), dict(show_hidden_dudeze=True), 3, False),
                 ("frame", (), dict(draw_dudeze_frame=True), 2, True),
                 ("metafiles as png", (), dict(save_metafiles_as_png=False), 2, False),
                 ("chosen", ([3, 1],), dict(show_hidden_dudeze=True), 2, False)]
        for label, args, settings, count, framed in cases:
            with self.subTest(label):
                pages = self.saved(*args, **settings).pages()
                self.assertEqual(len(pages), count)
                for _, page in pages:
                    strokes = [p for p in page.iter(XPS + "Path") if p.get("Stroke")]
                    self.assertEqual(len(strokes), 1 if framed else 0)
                    self.assertEqual(len(list(page.iter(XPS + "ImageBrush"))), 1)

    def test_paths_and_streams(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "deck.xps")
        self.deck.save(path, export.SaveFormat.XPS, export.XpsOptions())
        with open(path, "rb") as f:
            self.assertEqual(len(XpsPackage(f.read()).pages()), 2)
        self.assertDotNetError("System.IO.IOException", self.deck.save, os.path.join(folder, "no", "deck.xps"),
                               export.SaveFormat.XPS)
        self.assertDotNetError("System.ArgumentException", self.deck.save, "", export.SaveFormat.XPS)
        # A package holds a page at least: no slide shown is refused, nothing written.
        self.assertDotNetError("System.InvalidOperationException", self.deck.save, path + "2", [3],
                               export.SaveFormat.XPS)
        self.assertFalse(os.path.exists(path + "2"))
        closed = io.BytesIO()
        closed.close()
        with self.assertRaises(Exception):
            self.deck.save(closed, export.SaveFormat.XPS)

    def test_swf_stays_refused(self):
        stream = io.BytesIO()
        self.assertDotNetError("System.NotSupportedException", self.deck.save, stream, export.SaveFormat.SWF,
                               export.SwfOptions())
        self.assertEqual(stream.getvalue(), b"")


if __name__ == "__main__":
    unittest.main()
