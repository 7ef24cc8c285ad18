"""Slides made from other documents: each PDF page a slide showing the page
as a picture that fits the slide (drawn as pdftoppm draws the page), and an
HTML document a slide whose text box holds its headings, paragraphs,
formatted runs and list items, read safely from hostile input."""
import io
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import zlib

import velmora_support
from velmora import dudeze, mirotal
from import_documents_tables import HTML_CASES, HOSTILE_CASES
from pdf_fixtures import pdf_document

T = dudeze.ShapeType
NB = dudeze.NullableBool
POPPLER = shutil.which("pdftoppm")


def png_file(width, height, rgb=(0, 128, 255)):
    """The bytes of a PNG file of one colour."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def ppm_body(data):
    """(width, height, RGB bytes) of a binary PPM as pdftoppm writes it."""
    magic, width, height, depth, body = data.split(maxsplit=4)
    assert magic == b"P6" and depth == b"255"
    return int(width), int(height), body


def drawn_deck():
    """A presentation of two slides with coloured shapes and text, as PDF bytes."""
    deck = dudeze.Presentation()
    first = deck.dudeze[0]
    box = first.shapes.add_auto_shape(T.RECTANGLE, 60, 60, 300, 200)
    box.fill_format.fill_type = dudeze.FillType.SOLID
    box.fill_format.solid_fill_color.color = mirotal.Color.red
    box.add_text_frame("Imported words")
    second = deck.dudeze.add_empty_slide(first.layout_slide)
    ellipse = second.shapes.add_auto_shape(T.ELLIPSE, 400, 200, 250, 250)
    ellipse.fill_format.fill_type = dudeze.FillType.SOLID
    ellipse.fill_format.solid_fill_color.color = mirotal.Color.blue
    stream = io.BytesIO()
    deck.save(stream, dudeze.export.SaveFormat.PDF)
    return stream.getvalue()


class PdfImportTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = dudeze.Presentation()

    def tearDown(self):
        del self.deck

    def frame_box(self, shape):
        return (round(shape.x, 3), round(shape.y, 3), round(shape.width, 3), round(shape.height, 3))

    def test_each_page_a_picture_that_fits_the_slide(self):
        # the slide is 720 x 540 points
        cases = [
            ("same aspect", (360, 270), (0, 0, 720, 540)),
            ("tall page", (200, 400), (225, 0, 270, 540)),
            ("wide page", (800, 200), (0, 180, 720, 180)),
        ]
        for name, size, box in cases:
            with self.subTest(name):
                made = self.deck.dudeze.add_from_pdf(io.BytesIO(pdf_document(size)))
                self.assertEqual(len(made), 1)
                shapes = made[0].shapes
                self.assertEqual(len(shapes), 1)
                frame = shapes[0]
                self.assertIsInstance(frame, dudeze.PictureFrame)
                self.assertEqual(self.frame_box(frame), box)
                image = frame.picture_format.picture.image
                self.assertEqual(image.content_type, "image/png")
                self.assertAlmostEqual(image.width / image.height, size[0] / size[1], places=2)
                self.assertEqual(max(image.width, image.height), max(box[2], box[3]) * 2)
                del made, shapes, frame, image

    def test_pictures_join_the_document_images(self):
        before = len(self.deck.images)
        made = self.deck.dudeze.add_from_pdf(io.BytesIO(pdf_document((200, 100), (100, 200), (50, 50))))
        self.assertEqual(len(made), 3)
        self.assertEqual(len(self.deck.images), before + 3)
        for slide in made:
            self.assertEqual(len(slide.shapes), 1)
        del made, slide

    def test_imported_slides_survive_save_and_load(self):
        self.deck.dudeze.add_from_pdf(io.BytesIO(pdf_document((300, 300))))
        stream = io.BytesIO()
        self.deck.save(stream, dudeze.export.SaveFormat.PPTX)
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue()))
        frame = loaded.dudeze[1].shapes[0]
        self.assertIsInstance(frame, dudeze.PictureFrame)
        self.assertEqual(frame.picture_format.picture.image.width, 1080)
        del loaded, frame

    @unittest.skipUnless(POPPLER, "poppler-utils is not installed")
    def test_thumbnails_look_like_the_pages(self):
        data = drawn_deck()
        made = self.deck.dudeze.add_from_pdf(io.BytesIO(data))
        self.assertEqual(len(made), 2)
        for number, slide in enumerate(made, 1):
            with self.subTest(number):
                page = subprocess.run(["pdftoppm", "-r", "72", "-f", str(number), "-l", str(number), "-"],
                                      input=data, check=True, capture_output=True, timeout=60).stdout
                width, height, body = ppm_body(page)
                self.assertEqual((width, height), (720, 540))
                thumbnail = slide.get_thumbnail(1.0, 1.0)
                differing = samples = coloured = 0
                for y in range(4, height, 12):
                    for x in range(4, width, 12):
                        argb = thumbnail.get_pixel(x, y).to_argb() & 0xFFFFFFFF
                        got = (argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF)
                        want = tuple(body[(y * width + x) * 3:(y * width + x) * 3 + 3])
                        samples += 1
                        coloured += max(want) - min(want) > 100
                        differing += max(abs(a - b) for a, b in zip(want, got)) > 40
                self.assertGreater(coloured, samples * 0.05)  # the page shows its shapes
                self.assertLess(differing, samples * 0.03)
                del thumbnail
        del made, slide

    def test_refusals_leave_the_slides(self):
        cases = [
            ("not a PDF", b"plain text", "System.IO.InvalidDataException"),
            ("cut document", pdf_document((100, 100))[:60], "System.IO.InvalidDataException"),
        ]
        for name, data, error in cases:
            with self.subTest(name):
                self.assertDotNetError(error, self.deck.dudeze.add_from_pdf, io.BytesIO(data))
                self.assertEqual(len(self.deck.dudeze), 1)


class HtmlImportTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = dudeze.Presentation()

    def tearDown(self):
        del self.deck

    def paragraphs(self, slide):
        """What the slide's text box shows: (kind, text, runs) per paragraph,
        kind "h<level>", "p", "*<depth>" (bullet) or "#<depth>" (numbered), a
        run (text, "b"/"i"/"u" flags)."""
        shapes = slide.shapes
        if len(shapes) == 0:
            return []
        self.assertEqual(len(shapes), 1)
        return self.shown(shapes[0].text_frame)

    def shown(self, frame):
        shown = []
        for paragraph in frame.paragraphs:
            runs = []
            size = None
            for portion in paragraph.portions:
                f = portion.portion_format
                flags = "".join(flag for flag, on in (("b", f.font_bold == NB.TRUE), ("i", f.font_italic == NB.TRUE),
                                                      ("u", f.font_underline == dudeze.TextUnderlineType.SINGLE))
                                if on)
                runs.append((portion.text, flags))
                size = f.font_height
            bullet = paragraph.paragraph_format.bullet.type
            depth = paragraph.paragraph_format.depth + 1
            if bullet == dudeze.BulletType.SYMBOL:
                kind = "*%d" % depth
            elif bullet == dudeze.BulletType.NUMBERED:
                kind = "#%d" % depth
            else:
                kind = "p" if size == 18 else "h"
            shown.append((kind, paragraph.text, runs))
        return shown

    def test_blocks_and_runs(self):
        for name, html, expected in HTML_CASES:
            with self.subTest(name):
                made = self.deck.dudeze.add_from_html(html)
                self.assertEqual(len(made), 1)
                self.assertEqual(self.paragraphs(made[0]), expected)
                del made

    def test_paragraph_collection_takes_the_same_reading(self):
        shape = dudeze.Presentation().dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 0, 0, 400, 300)
        shape.add_text_frame("first")
        paragraphs = shape.text_frame.paragraphs
        for name, html, expected in HTML_CASES:
            with self.subTest(name):
                while paragraphs.count > 1:
                    paragraphs.remove_at(1)
                paragraphs.add_from_html(html)
                shown = self.shown(shape.text_frame)[1:]
                # the frame's own sizes stay: no paragraph is given one
                self.assertEqual([(kind if kind[0] in "*#" else "-", text, runs) for kind, text, runs in shown],
                                 [(kind if kind[0] in "*#" else "-", text, runs) for kind, text, runs in expected])
                sizes = [portion.portion_format.font_height for paragraph in list(paragraphs)[1:]
                         for portion in paragraph.portions]
                self.assertTrue(all(size != size for size in sizes), sizes)  # NaN: not set
        del shape, paragraphs

    def test_headings_are_larger_than_text(self):
        made = self.deck.dudeze.add_from_html("<h1>Big</h1><h3>Less</h3><p>text</p>")
        sizes = [p.portions[0].portion_format.font_height for p in made[0].shapes[0].text_frame.paragraphs]
        self.assertEqual(sorted(sizes, reverse=True), sizes)
        self.assertGreater(sizes[0], sizes[1])
        self.assertGreater(sizes[1], sizes[2])
        del made

    def test_stream_is_read_as_utf8(self):
        html = "<p>caf\u00e9 \u2013 \U0001F600</p>"
        for name, data in [("plain", html.encode()), ("with a byte-order mark", b"\xef\xbb\xbf" + html.encode()),
                           ("bad bytes", b"<p>a\xffb</p>")]:
            with self.subTest(name):
                made = self.deck.dudeze.add_from_html(io.BytesIO(data))
                text = made[0].shapes[0].text_frame.paragraphs[0].text
                self.assertEqual(text, "a\ufffdb" if name == "bad bytes" else "caf\u00e9 \u2013 \U0001F600")
                del made

    def test_inserted_slide_holds_the_text(self):
        made = self.deck.dudeze.insert_from_html(0, "<h2>First</h2>")
        self.assertEqual(self.deck.dudeze.index_of(made[0]), 0)
        self.assertEqual(made[0].shapes[0].text_frame.text, "First")
        del made

    def test_text_box_draws_its_text(self):
        made = self.deck.dudeze.add_from_html("<h1>" + "W" * 12 + "</h1>")
        thumbnail = made[0].get_thumbnail(0.5, 0.5)
        dark = sum(1 for y in range(0, 270, 3) for x in range(0, 360, 3)
                   if thumbnail.get_pixel(x, y).get_brightness() < 0.4)
        self.assertGreater(dark, 20)
        del made, thumbnail

    def test_hostile_documents(self):
        for name, html, first, count in HOSTILE_CASES:
            with self.subTest(name):
                made = self.deck.dudeze.add_from_html(html)
                self.assertEqual(len(made), 1)
                shown = self.paragraphs(made[0])
                self.assertEqual(len(shown), count)
                if first is not None:
                    self.assertEqual(shown[0][1], first)
                del made

    def test_one_import_keeps_bounded_blocks_and_runs(self):
        # text past 10000 paragraphs or 50000 runs in all is left out
        cases = [
            ("paragraphs at the count", "<p>x</p>" * 10000, 10000, 10000),
            ("paragraphs past the count", "<p>x</p>" * 10001 + "<p>last</p>", 10000, 10000),
            ("runs past the count", "<p>" + "<b>x</b>y" * 25001 + "</p><p>after</p>", 1, 50000),
        ]
        for name, html, paragraphs, runs in cases:
            with self.subTest(name):
                made = self.deck.dudeze.add_from_html(html)
                frame = made[0].shapes[0].text_frame
                self.assertEqual(frame.paragraphs.count, paragraphs)
                self.assertEqual(sum(paragraph.portions.count for paragraph in frame.paragraphs), runs)
                self.assertNotIn("last", frame.paragraphs[paragraphs - 1].text)
                del made, frame


class HtmlImageTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    """Images of an HTML document come only through the resolver the caller gives."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        with open(os.path.join(self.folder, "wide.png"), "wb") as f:
            f.write(png_file(40, 20))
        with open(os.path.join(self.folder, "notes.txt"), "wb") as f:
            f.write(b"no image")
        self.base = "file://" + self.folder + "/"
        self.deck = dudeze.Presentation()

    def tearDown(self):
        del self.deck
        shutil.rmtree(self.folder, ignore_errors=True)

    def shapes_of(self, made):
        return [(type(shape).__name__, round(shape.x), round(shape.y), round(shape.width), round(shape.height))
                for shape in made[0].shapes]

    def test_images_through_the_resolver(self):
        resolver = getattr(dudeze, "import").ExternalResourceResolver()
        long_source = "x" * 5000 + ".png"
        html = ('<h1>Pictures</h1><img src="wide.png"><img src="missing.png"><img src="notes.txt">'
                '<img src="/dev/zero">'
                '<img src="%s"><img alt="no source">' % long_source)
        cases = [
            # the text box above, the one readable image in the row below, fitted keeping its 2:1 aspect
            ("with a resolver", lambda: self.deck.dudeze.add_from_html(html, resolver, self.base),
             [("AutoShape", 36, 36, 648, 257), ("PictureFrame", 149, 293, 421, 211)], 1),
            ("without a resolver", lambda: self.deck.dudeze.add_from_html(html, None, self.base),
             [("AutoShape", 36, 36, 648, 468)], 0),
            ("text only form", lambda: self.deck.dudeze.add_from_html(html), [("AutoShape", 36, 36, 648, 468)], 0),
            ("an image alone", lambda: self.deck.dudeze.add_from_html('<img src="wide.png">', resolver, self.base),
             [("PictureFrame", 36, 108, 648, 324)], 1),
        ]
        for name, call, expected, added in cases:
            with self.subTest(name):
                images = len(self.deck.images)
                made = call()
                got = self.shapes_of(made)
                self.assertEqual([g[0] for g in got], [e[0] for e in expected])
                for g, e in zip(got, expected):
                    for a, b in zip(g[1:], e[1:]):
                        self.assertAlmostEqual(a, b, delta=1)
                self.assertEqual(len(self.deck.images), images + added)
                del made
        del resolver

    def test_only_regular_files_inside_the_folder(self):
        """A document brings in only the regular files of its own folder: no
        file above it, elsewhere or behind a link out of it, and no FIFO (which
        would block the import)."""
        outside = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, outside, True)
        secret = os.path.join(outside, "secret.png")
        with open(secret, "wb") as f:
            f.write(png_file(10, 10))
        inner = os.path.join(self.folder, "inner")
        os.mkdir(inner)
        os.symlink(secret, os.path.join(inner, "link.png"))
        os.symlink(os.path.join(self.folder, "wide.png"), os.path.join(inner, "near.png"))
        os.mkfifo(os.path.join(inner, "pipe.png"))
        shutil.copy(os.path.join(self.folder, "wide.png"), os.path.join(inner, "own.png"))
        base = "file://" + inner + "/page.html"
        resolver = getattr(dudeze, "import").ExternalResourceResolver()
        cases = [
            ("its own file", "own.png", base, 1),
            ("a dot segment staying inside", "./sub/../own.png", base, 1),
            ("the folder above", "../wide.png", base, 0),
            ("a link to the folder above", "near.png", base, 0),
            ("a link out", "link.png", base, 0),
            ("an absolute path", secret, base, 0),
            ("a file URI", "file://" + secret, base, 0),
            ("a FIFO", "pipe.png", base, 0),
            ("a folder", ".", base, 0),
            ("no base", os.path.join(inner, "own.png"), "", 0),
            ("a base of another scheme", "own.png", "http://example.com/", 0),
        ]
        for name, source, given, added in cases:
            with self.subTest(name):
                images = len(self.deck.images)
                made = self.deck.dudeze.add_from_html('<img src="%s">' % source, resolver, given)
                self.assertEqual(len(self.deck.images), images + added)
                del made
        self.assertDotNetError("System.IO.IOException", resolver.get_entity, os.path.join(inner, "pipe.png"))
        del resolver


if __name__ == "__main__":
    unittest.main()
