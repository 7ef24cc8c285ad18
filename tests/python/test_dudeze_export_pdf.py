"""Saving a presentation as PDF: one page per slide at the slide size, drawn
as the slide's thumbnail is (read back with pdftoppm), its text kept as text
(pdftotext), hidden slides left out unless asked, the chosen slides only,
and bad paths and streams refused with the .NET exception."""
import datetime
import io
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

import velmora_support
from image_support import png_chunk, png_file, png_idat
from velmora import dudeze, mirotal

export = dudeze.export
T = dudeze.ShapeType
POPPLER = shutil.which("pdftoppm") and shutil.which("pdftotext") and shutil.which("pdfinfo")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, timeout=60).stdout


def ppm_pixels(data):
    """(width, height, rows of (r, g, b)) of a binary PPM."""
    fields, rest = [], data
    while len(fields) < 4:
        rest = rest.lstrip()
        if rest.startswith(b"#"):
            rest = rest.split(b"\n", 1)[1]
            continue
        field, rest = rest.split(None, 1) if len(fields) < 3 else (rest.split(b"\n", 1)[0], b"")
        fields.append(field)
    width, height = int(fields[1]), int(fields[2])
    body = data[-width * height * 3:]
    return width, height, body


@unittest.skipUnless(POPPLER, "poppler-utils is not installed")
class PdfExportTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.path = os.path.join(self.folder, "deck.pdf")
        self.deck = dudeze.Presentation()
        slide = self.deck.dudeze[0]
        shape = slide.shapes.add_auto_shape(T.RECTANGLE, 100, 80, 300, 150)
        shape.add_text_frame("Velmora first page")
        second = self.deck.dudeze.add_empty_slide(slide.layout_slide)
        second.shapes.add_auto_shape(T.ELLIPSE, 50, 50, 360, 200).add_text_frame("Second page words")
        del slide, shape, second

    def tearDown(self):
        del self.deck
        shutil.rmtree(self.folder, ignore_errors=True)

    def pages(self, path):
        info = run("pdfinfo", path).decode()
        return int([line for line in info.splitlines() if line.startswith("Pages:")][0].split()[1])

    def page_text(self, path, page):
        return run("pdftotext", "-f", str(page), "-l", str(page), path, "-").decode()

    def test_one_page_per_slide_with_its_text(self):
        self.deck.save(self.path, export.SaveFormat.PDF)
        self.assertEqual(self.pages(self.path), 2)
        self.assertIn("Velmora first page", self.page_text(self.path, 1))
        self.assertIn("Second page words", self.page_text(self.path, 2))
        size = [line for line in run("pdfinfo", self.path).decode().splitlines() if line.startswith("Page size:")][0]
        self.assertIn("720 x 540 pts", size)

    def test_pages_look_like_the_thumbnails(self):
        self.deck.save(self.path, export.SaveFormat.PDF, export.PdfOptions())
        thumbnails = self.deck.get_thumbnails(None)
        for number in (1, 2):
            with self.subTest(number):
                width, height, body = ppm_pixels(run("pdftoppm", "-r", "72", "-f", str(number), "-l", str(number),
                                                     self.path))
                self.assertEqual((width, height), (720, 540))
                image = thumbnails[number - 1]
                differing = 0
                samples = 0
                for y in range(5, height, 15):
                    for x in range(5, width, 15):
                        argb = image.get_pixel(x, y).to_argb() & 0xFFFFFFFF
                        want = (argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF)
                        got = tuple(body[(y * width + x) * 3:(y * width + x) * 3 + 3])
                        samples += 1
                        if max(abs(a - b) for a, b in zip(want, got)) > 40:
                            differing += 1
                self.assertLess(differing, samples * 0.03)
                del image
        del thumbnails

    def test_slide_frame(self):
        for framed in (False, True):
            with self.subTest(framed=framed):
                options = export.PdfOptions()
                options.draw_dudeze_frame = framed
                self.deck.save(self.path, export.SaveFormat.PDF, options)
                width, height, body = ppm_pixels(run("pdftoppm", "-r", "72", "-f", "2", "-l", "2", self.path))
                corners = [(0, 0), (width - 1, height // 2), (width // 2, height - 1)]
                dark = [max(body[(y * width + x) * 3:(y * width + x) * 3 + 3]) < 128 for x, y in corners]
                self.assertEqual(dark, [framed] * 3)

    def test_hidden_slides_and_chosen_slides(self):
        self.deck.dudeze[1].hidden = True
        self.deck.save(self.path, export.SaveFormat.PDF)
        self.assertEqual(self.pages(self.path), 1)
        options = export.PdfOptions()
        options.show_hidden_dudeze = True
        self.deck.save(self.path, export.SaveFormat.PDF, options)
        self.assertEqual(self.pages(self.path), 2)
        self.deck.save(self.path, [2, 1], export.SaveFormat.PDF, options)
        self.assertIn("Second page words", self.page_text(self.path, 1))

    def test_stream_gets_the_same_document(self):
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.PDF)
        self.assertTrue(stream.getvalue().startswith(b"%PDF-"))
        with open(self.path, "wb") as f:
            f.write(stream.getvalue())
        self.assertEqual(self.pages(self.path), 2)

    def test_bad_paths_and_streams(self):
        cases = [("missing folder", (os.path.join(self.folder, "no", "such.pdf"),), "System.IO.IOException"),
                 ("empty path", ("",), "System.ArgumentException"),
                 ("closed stream", (io.BytesIO(),), None)]
        for label, target, exception in cases:
            with self.subTest(label):
                if exception is None:
                    target[0].close()
                    with self.assertRaises(Exception):
                        self.deck.save(target[0], export.SaveFormat.PDF)
                else:
                    self.assertDotNetError(exception, self.deck.save, target[0], export.SaveFormat.PDF)

    def test_what_cannot_be_written_soundly_is_refused(self):
        secret = "Opal-93-Secret"
        C = export.PdfCompliance
        for compliance in (int(C.PDF_A1B), int(C.PDF_A1A), int(C.PDF_UA), 12345):
            with self.subTest(compliance=compliance):
                options = export.PdfOptions()
                options.password = secret
                options.compliance = compliance
                message = self.assertDotNetError("System.NotSupportedException", self.deck.save, self.path,
                                                 export.SaveFormat.PDF, options)
                self.assertNotIn(secret, message)
                self.assertFalse(os.path.exists(self.path))
        options = export.PdfOptions()
        options.compliance = int(export.PdfCompliance.PDF15)
        options.password = ""
        self.deck.save(self.path, export.SaveFormat.PDF, options)
        self.assertEqual(self.pages(self.path), 2)

    def test_notes_under_the_slide(self):
        notes = self.deck.dudeze[0].notes_slide_manager.add_notes_slide()
        long_notes = " ".join("word%d" % i for i in range(600))
        notes.notes_text_frame.text = "Speaker notes here " + long_notes
        del notes
        N = export.NotesPositions
        cases = [(None, False, 540), (N.NONE, False, 540), (N.BOTTOM_FULL, True, None), (N.BOTTOM_TRUNCATED, True, 1080)]
        for position, shown, height in cases:
            with self.subTest(position=position):
                options = export.PdfOptions()
                if position is not None:
                    options.notes_comments_layouting.notes_position = int(position)
                self.deck.save(self.path, export.SaveFormat.PDF, options)
                text = self.page_text(self.path, 1)
                self.assertEqual("Speaker notes here" in text, shown)
                self.assertEqual("word599" in text, position == N.BOTTOM_FULL)
                size = run("pdfinfo", "-f", "1", "-l", "1", self.path).decode()
                page_height = float([l for l in size.splitlines() if l.startswith("Page    1 size:")][0].split()[5])
                if height is None:
                    self.assertGreater(page_height, 1080)
                else:
                    self.assertAlmostEqual(page_height, height, delta=0.5)
                self.assertNotIn("Speaker notes here", self.page_text(self.path, 2))

    def test_slide_number_out_of_range(self):
        self.assertDotNetError("System.ArgumentOutOfRangeException", self.deck.save, self.path, [3],
                               export.SaveFormat.PDF)
        self.assertFalse(os.path.exists(self.path))


def picture_bytes(image_format, colour):
    bitmap = mirotal.Bitmap(64, 48)
    with mirotal.Graphics.from_image(bitmap) as g:
        g.clear(colour)
        g.fill_ellipse(mirotal.SolidBrush(mirotal.Color.white), 8, 8, 30, 20)
    stream = io.BytesIO()
    bitmap.save(stream, image_format)
    return stream.getvalue()


def deck_of_slides(count):
    """A new presentation of `count` slides on its first layout."""
    deck = dudeze.Presentation()
    layout = deck.dudeze[0].layout_slide
    for _ in range(count - 1):
        deck.dudeze.add_empty_slide(layout)
    return deck


def pdf_image_rows(deck):
    """The images of the deck's PDF as pdfimages lists them, each row split into its columns: page num type width
    height color comp bpc enc interp object ID ..."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "deck.pdf")
        deck.save(path, export.SaveFormat.PDF)
        return [line.split() for line in run("pdfimages", "-list", path).decode().splitlines()[2:]]


@unittest.skipUnless(POPPLER and shutil.which("pdfimages"), "poppler-utils is not installed")
class PicturesTest(velmora_support.LiveHandlesTestCase):
    """A picture is written once however many slides show it, and a JPEG
    file as it is (DCT), not decoded and compressed again."""

    def test_written_once_and_jpeg_as_it_is(self):
        imaging = mirotal.imaging.ImageFormat
        jpeg, png = picture_bytes(imaging.jpeg, mirotal.Color.navy), picture_bytes(imaging.png, mirotal.Color.red)
        deck = deck_of_slides(3)
        pictures = [deck.images.add_image(jpeg), deck.images.add_image(png)]
        for slide in deck.dudeze:
            for k, picture in enumerate(pictures):
                slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 50 + 300 * k, 100, 256, 192, picture)
        rows = pdf_image_rows(deck)
        by_object = {}
        for row in rows:  # page num type width height color comp bpc enc interp object ID ...
            if row[2] == "image":
                by_object.setdefault((row[10], row[11]), []).append((int(row[0]), row[8], int(row[3])))
        self.assertEqual(len(by_object), 2, rows)
        for uses in by_object.values():
            self.assertEqual(sorted(page for page, _, _ in uses), [1, 2, 3])
        encodings = sorted({(enc, width) for uses in by_object.values() for _, enc, width in uses})
        self.assertEqual(encodings, [("image", 64), ("jpeg", 64)])
        del pictures, deck

    def test_a_picture_fill_is_written_once_and_jpeg_as_it_is(self):
        """However many shapes, paths (a can's two, a cube's three) and
        pages it fills, a picture fill is one image of the picture's size."""
        imaging = mirotal.imaging.ImageFormat
        files = {"jpeg": picture_bytes(imaging.jpeg, mirotal.Color.navy),
                 "image": picture_bytes(imaging.png, mirotal.Color.red)}
        deck = deck_of_slides(3)
        pictures = {enc: deck.images.add_image(data) for enc, data in files.items()}
        for slide in deck.dudeze:
            for k, picture in enumerate(pictures.values()):
                for n, kind in enumerate((T.RECTANGLE, T.CAN, T.CUBE)):
                    fill = slide.shapes.add_auto_shape(kind, 40 + 220 * n, 40 + 240 * k, 200, 200).fill_format
                    fill.fill_type = dudeze.FillType.PICTURE
                    fill.picture_fill_format.picture.image = picture
                    del fill
        rows = pdf_image_rows(deck)
        uses = {}
        for row in rows:  # page num type width height color comp bpc enc interp object ID ...
            uses.setdefault((row[10], row[11]), []).append((int(row[0]), row[2], row[8], row[3], row[4]))
        self.assertEqual(len(uses), 2, rows)
        self.assertEqual(sorted({use[1:] for shown in uses.values() for use in shown}),
                         [("image", "image", "64", "48"), ("image", "jpeg", "64", "48")], rows)
        for shown in uses.values():
            self.assertEqual({use[0] for use in shown}, {1, 2, 3})
        del pictures, deck

    def test_rasters_the_pages_repeat_are_written_once(self):
        """Shadows, glows and soft edges are drawn on pixels: the same ones on
        every page are one image each (their soft masks too)."""
        effects = {
            "shadow": lambda f: (f.enable_outer_shadow_effect(), setattr(f.outer_shadow_effect, "blur_radius", 6)),
            "hard shadow": lambda f: f.enable_outer_shadow_effect(),
            "glow": lambda f: (f.enable_glow_effect(), setattr(f.glow_effect, "radius", 6)),
            "soft edges": lambda f: (f.enable_soft_edge_effect(), setattr(f.soft_edge_effect, "radius", 6)),
        }
        pages = 30
        deck = deck_of_slides(pages)
        picture = deck.images.add_image(picture_bytes(mirotal.imaging.ImageFormat.png, mirotal.Color.red))
        for slide in deck.dudeze:
            slide.shapes.add_picture_frame(T.RECTANGLE, 20, 20, 128, 96, picture)
            for k, effect in enumerate(effects.values()):
                effect(slide.shapes.add_auto_shape(T.RECTANGLE, 180 + 130 * k, 200, 100, 80).effect_format)
        rows = pdf_image_rows(deck)
        pages_of = {}
        for row in rows:  # page num type width height color comp bpc enc interp object ID ...
            pages_of.setdefault((row[2], row[10], row[11]), set()).add(int(row[0]))
        first_page = [key for key, shown in pages_of.items() if 1 in shown]
        self.assertGreaterEqual(len([key for key in first_page if key[0] != "smask"]), 1 + len(effects), rows[:12])
        self.assertEqual(len(pages_of), len(first_page), "streams of all pages against the first page's")
        for key, shown in pages_of.items():
            self.assertEqual(shown, set(range(1, pages + 1)), key)
        del picture, deck


def ppm_pages(data):
    """The pages pdftoppm wrote to standard output: (width, height, RGB bytes) each."""
    pages = []
    while data:
        magic, size, top, rest = data.split(b"\n", 3)
        width, height = map(int, size.split())
        pages.append((width, height, rest[:width * height * 3]))
        data = rest[width * height * 3:]
    return pages


def pdf_object(document, number):
    """(dictionary text, stream bytes) of an indirect stream object written
    with a direct /Length."""
    start = document.index(b"\n%d 0 obj" % number)
    head_end = document.index(b"stream\n", start)
    head = document[start:head_end].decode("latin-1")
    length = int(re.search(r"/Length (\d+)", head).group(1))
    return head, document[head_end + 7:head_end + 7 + length]


def expanded(depth, colour, samples, palette=()):
    """The RGBA rows a decoder shows of PNG samples (16 bits cut to their high byte)."""
    if colour == 3:
        return [[tuple(palette[v]) + (255,) if v < len(palette) else (0, 0, 0, 255) for v in row] for row in samples]
    level = (lambda v: v >> 8) if depth == 16 else (lambda v: v * 255 // ((1 << depth) - 1))
    channels = 3 if colour == 2 else 1
    return [[tuple(level(v) for v in row[x:x + channels]) * (3 // channels) + (255,)
             for x in range(0, len(row), channels)] for row in samples]


@unittest.skipUnless(POPPLER and shutil.which("pdfimages"), "poppler-utils is not installed")
class PngSamplesTest(velmora_support.LiveHandlesTestCase):
    """A PNG picture of grey, RGB or palette samples, not interlaced, without
    alpha (a palette may have a transparency: a soft mask), drawn whole and
    unchanged, is embedded as its file's compressed samples (Flate with PNG
    predictors), not decoded and compressed again; it draws as the same
    pixels decoded (an RGBA file of them) do."""

    W, H = 24, 18
    PALETTE = ((200, 30, 40), (10, 180, 90), (30, 40, 220), (250, 250, 0), (0, 0, 0), (255, 255, 255))

    def samples(self, depth, channels, seed):
        top = 1 << depth
        return [[(x * 2917 + y * 131 + c * 7771 + seed) * (seed | 1) % top for x in range(self.W) for c in range(channels)]
                for y in range(self.H)]

    def indices(self, count, seed):
        return [[(x + 2 * y + seed) % count for x in range(self.W)] for y in range(self.H)]

    def export(self, files, frame=None):
        """The PDF of a slide per file, the file's picture drawn large and
        small, and (width, height, RGB) of each page at 72 dpi."""
        deck = dudeze.Presentation()
        layout = deck.dudeze[0].layout_slide
        for k, data in enumerate(files):
            slide = deck.dudeze[0] if k == 0 else deck.dudeze.add_empty_slide(layout)
            picture = deck.images.add_image(data)
            for box in ((50, 50, 400, 300), (500, 60, 40, 30)):
                shape = slide.shapes.add_picture_frame(T.RECTANGLE, *box, picture)
                if frame:
                    frame(shape)
            del slide, picture
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "pictures.pdf")
            deck.save(path, export.SaveFormat.PDF)
            rows = [line.split() for line in run("pdfimages", "-list", path).decode().splitlines()[2:]]
            with open(path, "rb") as f:
                document = f.read()
            pages = ppm_pages(run("pdftoppm", "-r", "72", path))
        del deck
        images = {}  # page: the object number of its image
        for row in rows:  # page num type width height color comp bpc enc interp object ID ...
            if row[2] == "image":
                images.setdefault(int(row[0]), int(row[10]))
        return document, images, pages

    def assert_same_pixels(self, page, reference, name):
        self.assertEqual(page[:2], reference[:2], name)
        worst = max((abs(a - b) for a, b in zip(page[2], reference[2])), default=0)
        self.assertLessEqual(worst, 1, name)

    def test_embedded_as_they_are_and_drawn_as_decoded(self):
        W, H = self.W, self.H
        plte = lambda n: (b"PLTE", bytes(c for p in self.PALETTE[:n] for c in p))
        cases = []  # name, file, the RGBA rows it shows, (colours, bits[, its soft mask's bits]) when embedded as it is
        for depth in (1, 2, 4, 8, 16):
            samples = self.samples(depth, 1, depth)
            cases.append(("grey %d" % depth, png_file(W, H, depth, 0, samples), expanded(depth, 0, samples), (1, depth)))
        for depth, pieces in ((8, 1), (8, 3), (16, 2)):
            samples = self.samples(depth, 3, depth + pieces)
            cases.append(("RGB %d in %d IDAT" % (depth, pieces), png_file(W, H, depth, 2, samples, pieces=pieces),
                          expanded(depth, 2, samples), (3, depth)))
        for depth in (1, 2, 4, 8):
            n = min(len(self.PALETTE), 1 << depth)
            samples = self.indices(n, depth)
            cases.append(("palette %d" % depth, png_file(W, H, depth, 3, samples, [plte(n)]),
                          expanded(depth, 3, samples, self.PALETTE[:n]), (1, depth)))
        samples = self.indices(9, 1)  # indices past its four entries show black
        cases.append(("palette past its entries", png_file(W, H, 8, 3, samples, [plte(4)]),
                      expanded(8, 3, samples, self.PALETTE[:4]), (1, 8)))
        # decoded as before: interlaced, an alpha channel, a transparency
        samples = self.samples(8, 3, 40)
        cases.append(("interlaced", png_file(W, H, 8, 2, samples, interlaced=True), expanded(8, 2, samples), None))
        rgba = [[c for x in range(W) for c in (x * 9, y * 13, 90, (x * y * 7) % 256)] for y in range(H)]
        cases.append(("RGBA", png_file(W, H, 8, 6, rgba), [[tuple(r[i:i + 4]) for i in range(0, len(r), 4)] for r in rgba], None))
        grey_alpha = [[c for x in range(W) for c in (x * 9, 255 - y * 13)] for y in range(H)]
        cases.append(("grey and alpha", png_file(W, H, 8, 4, grey_alpha),
                      [[(r[i],) * 3 + (r[i + 1],) for i in range(0, len(r), 2)] for r in grey_alpha], None))
        for name, alphas, bits in (("palette with transparent entries", b"\xff\x00\xff\x00", 1),
                                   ("palette with translucent entries", b"\x00\x01\x07\x40\x80\xc8", 8)):
            samples = self.indices(6, 5)
            shown = [[p[:3] + (alphas[v] if v < len(alphas) else 255,) for p, v in zip(row, indices)]
                     for row, indices in zip(expanded(8, 3, samples, self.PALETTE), samples)]
            cases.append((name, png_file(W, H, 8, 3, samples, [plte(6), (b"tRNS", alphas)]), shown, (1, 8, bits)))
        samples = self.samples(8, 1, 77)
        cases.append(("grey with a transparency", png_file(W, H, 8, 0, samples, [(b"tRNS", struct.pack(">H", samples[0][0]))]),
                      [[p[:3] + (0 if p[0] == samples[0][0] else 255,) for p in row] for row in expanded(8, 0, samples)],
                      None))
        files = []
        for _, data, shown, _ in cases:
            files += [data, png_file(W, H, 8, 6, [[c for p in row for c in p] for row in shown])]
        document, images, pages = self.export(files)
        for k, (name, data, _, embedded) in enumerate(cases):
            with self.subTest(name):
                head, stream = pdf_object(document, images[2 * k + 1])
                if embedded:
                    colours, bits = embedded[:2]
                    self.assertIn("/Filter /FlateDecode", head)
                    self.assertIn("/DecodeParms << /BitsPerComponent %d /Colors %d /Columns %d /Predictor 15 >>"
                                  % (bits, colours, W), head)
                    self.assertIn("/BitsPerComponent %d " % bits, head)
                    self.assertEqual(stream, png_idat(data))
                    mask = re.search(r"/SMask (\d+) 0 R", head)
                    self.assertEqual(bool(mask), len(embedded) > 2)
                    if mask:
                        self.assertIn("/BitsPerComponent %d " % embedded[2], pdf_object(document, int(mask.group(1)))[0])
                else:
                    self.assertNotIn("/DecodeParms", head)
                self.assert_same_pixels(pages[2 * k], pages[2 * k + 1], name)

    def test_cropped_or_recoloured_pictures_are_decoded(self):
        files = [png_file(self.W, self.H, 8, 2, self.samples(8, 3, seed)) for seed in (3, 4)]

        def crop(shape):
            shape.picture_format.crop_left = 25

        def recolour(shape):
            shape.picture_format.picture.image_transform.add_gray_scale_effect()

        for name, frame in (("cropped", crop), ("recoloured", recolour)):
            with self.subTest(name):
                document, images, _ = self.export(files, frame)
                for page in (1, 2):
                    self.assertNotIn("/DecodeParms", pdf_object(document, images[page])[0])

    def test_malformed_files_are_drawn_as_before(self):
        """Files whose image data the decoder refuses draw nothing, as before;
        data past the samples' end is kept and read as the decoder reads it."""
        samples = self.samples(8, 3, 9)
        good = png_file(self.W, self.H, 8, 2, samples)
        idat = png_idat(good)
        header = good[:8 + 25]
        broken = bytearray(idat)
        broken[len(broken) // 2] ^= 0xFF
        broken[len(broken) // 2 + 1] ^= 0x55
        bad_crc = bytearray(good)
        bad_crc[8 + 25 + 10] ^= 1
        cases = (  # name, file, embedded as it is
            ("bad compressed data", header + png_chunk(b"IDAT", bytes(broken)) + png_chunk(b"IEND", b""), False),
            ("compressed data cut short", header + png_chunk(b"IDAT", idat[:len(idat) // 2]) + png_chunk(b"IEND", b""),
             False),
            ("bad IDAT checksum", bytes(bad_crc), False),
            ("data past the samples", header + png_chunk(b"IDAT", idat + b"past") + png_chunk(b"IEND", b""), True),
        )
        reference = png_file(self.W, self.H, 8, 6, [[c for p in row for c in p] for row in expanded(8, 2, samples)])
        document, images, pages = self.export([data for _, data, _ in cases] + [reference])
        blank = bytes([255]) * len(pages[0][2])
        for k, (name, data, embedded) in enumerate(cases):
            with self.subTest(name):
                if embedded:
                    self.assertEqual(pdf_object(document, images[k + 1])[1], png_idat(data))
                    self.assert_same_pixels(pages[k], pages[-1], name)
                else:
                    self.assertNotIn(k + 1, images)
                    self.assertEqual(pages[k][2], blank)


@unittest.skipUnless(POPPLER, "poppler-utils is not installed")
class TextStaysTextTest(velmora_support.LiveHandlesTestCase):
    """What a document cannot draw as vectors is drawn on pixels alone: the
    words of a shape whose outline is a compound line stay text."""

    def test_words_of_shapes_with_compound_outlines(self):
        L = dudeze.LineStyle
        styles = [L.SINGLE, L.THIN_THIN, L.THICK_THIN, L.THIN_THICK, L.THICK_BETWEEN_THIN]
        deck = dudeze.Presentation()
        layout = deck.dudeze[0].layout_slide
        for k, style in enumerate(styles):
            slide = deck.dudeze[0] if k == 0 else deck.dudeze.add_empty_slide(layout)
            box = slide.shapes.add_auto_shape(T.RECTANGLE, 100, 100, 400, 120)
            box.text_frame.text = "outline%d words" % k
            box.line_format.width, box.line_format.style = 8, style
            del box, slide
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "outlined.pdf")
            deck.save(path, export.SaveFormat.PDF)
            for k in range(len(styles)):
                with self.subTest(style=styles[k]):
                    text = run("pdftotext", "-f", str(k + 1), "-l", str(k + 1), path, "-").decode()
                    self.assertIn("outline%d words" % k, text)
        del deck

    @unittest.skipUnless(POPPLER, "poppler-utils is not installed")
    def test_words_read_back_as_the_runs_hold_them(self):
        # (a box's text, what the page's text reads): a ligature ("ffi", "ff" in DejaVu Sans) keeps its letters,
        # a lone surrogate reads as U+FFFD and leaves the boxes drawn after it on the page
        cases = [("office affine staff", "office affine staff"), ("ab\ud800cd", "ab\ufffdcd"),
                 ("\udc00 low half", "\ufffd low half"), ("drawn after", "drawn after")]
        deck = dudeze.Presentation()
        for k, (text, _) in enumerate(cases):
            box = deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 20, 20 + 100 * k, 400, 80)
            box.text_frame.text = text
            del box
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "words.pdf")
            deck.save(path, export.SaveFormat.PDF)
            lines = run("pdftotext", path, "-").decode().split("\n")
        for _, read in cases:
            with self.subTest(read=read):
                self.assertIn(read, lines)
        del deck


@unittest.skipUnless(POPPLER, "poppler-utils is not installed")
class FieldsTest(velmora_support.LiveHandlesTestCase):
    """Fields show their values where a slide is drawn: the number of the
    slide they are drawn on, the date of drawing, the page's footer text,
    in the thumbnail and the PDF alike (not the text they were stored with)."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.path = os.path.join(self.folder, "fields.pdf")
        self.deck = deck_of_slides(3)
        for slide in self.deck.dudeze:
            frame = slide.shapes.add_auto_shape(T.RECTANGLE, 50, 50, 600, 300).add_text_frame("")
            paragraph = frame.paragraphs[0]
            for stored, kind in [("Page ", None), ("1", dudeze.FieldType.slide_number), (" on ", None),
                                 ("01/01/2000", dudeze.FieldType.date_time1), (" by ", None),
                                 ("stored footer", dudeze.FieldType.footer)]:
                portion = dudeze.Portion(stored)
                paragraph.portions.add(portion)
                if kind is not None:
                    portion.add_field(kind)
            slide.header_footer_manager.set_footer_text("Footer %d" % (slide.slide_number * 10))

    def tearDown(self):
        del self.deck
        shutil.rmtree(self.folder, ignore_errors=True)

    def words(self, page):
        return " ".join(run("pdftotext", "-f", str(page), "-l", str(page), self.path, "-").decode().split())

    def test_values_drawn(self):
        self.deck.first_slide_number = 5
        before = time.strftime("%m/%d/%Y")
        self.deck.save(self.path, export.SaveFormat.PDF)
        after = time.strftime("%m/%d/%Y")
        for page, number in [(1, 5), (3, 7)]:
            with self.subTest(page=page):
                self.assertRegex(self.words(page), r"Page %d on (%s|%s) by Footer %d" % (number, before, after, page * 10))
        self.assertEqual(self.deck.dudeze[2].shapes[-1].text_frame.text, "Page 1 on 01/01/2000 by stored footer")

    def test_date_formats(self):
        """Every date and time kind, at the presentation's current date and time."""
        self.deck.current_date_time = datetime.datetime(2026, 3, 4, 16, 5, 6)
        kinds = [("date_time", "03/04/2026"), ("date_time1", "03/04/2026"), ("date_time2", "Wednesday, March 4, 2026"),
                 ("date_time3", "4 March 2026"), ("date_time4", "March 4, 2026"), ("date_time5", "4-Mar-26"),
                 ("date_time6", "March 26"), ("date_time7", "Mar-26"), ("date_time8", "03/04/2026 4:05 PM"),
                 ("date_time9", "03/04/2026 4:05:06 PM"), ("date_time10", "16:05"), ("date_time11", "16:05:06"),
                 ("date_time12", "4:05 PM"), ("date_time13", "4:05:06 PM")]
        frame = self.deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 10, 700, 500).add_text_frame("")
        for name, _ in kinds:
            paragraph = dudeze.Paragraph()
            portion = dudeze.Portion("stored")
            paragraph.portions.add(portion)
            portion.add_field(getattr(dudeze.FieldType, name))
            frame.paragraphs.add(paragraph)
        self.deck.save(self.path, export.SaveFormat.PDF)
        lines = run("pdftotext", "-f", "1", "-l", "1", "-layout", self.path, "-").decode().splitlines()
        shown = [line.strip() for line in lines if line.strip()]
        for name, expected in kinds:
            with self.subTest(name):
                self.assertIn(expected, shown)

if __name__ == "__main__":
    unittest.main()
