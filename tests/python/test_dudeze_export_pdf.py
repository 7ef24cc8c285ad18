"""Saving a presentation as PDF: one page per slide at the slide size, drawn
as the slide's thumbnail is (read back with pdftoppm), its text kept as text
(pdftotext), hidden slides left out unless asked, the chosen slides only,
and bad paths and streams refused with the .NET exception."""
import datetime
import io
import os
import shutil
import subprocess
import tempfile
import time
import unittest

import velmora_support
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


@unittest.skipUnless(POPPLER and shutil.which("pdfimages"), "poppler-utils is not installed")
class PicturesTest(velmora_support.LiveHandlesTestCase):
    """A picture is written once however many slides show it, and a JPEG
    file as it is (DCT), not decoded and compressed again."""

    def test_written_once_and_jpeg_as_it_is(self):
        imaging = mirotal.imaging.ImageFormat
        jpeg, png = picture_bytes(imaging.jpeg, mirotal.Color.navy), picture_bytes(imaging.png, mirotal.Color.red)
        deck = dudeze.Presentation()
        layout = deck.dudeze[0].layout_slide
        for _ in range(2):
            deck.dudeze.add_empty_slide(layout)
        pictures = [deck.images.add_image(jpeg), deck.images.add_image(png)]
        for slide in deck.dudeze:
            for k, picture in enumerate(pictures):
                slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 50 + 300 * k, 100, 256, 192, picture)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "pictures.pdf")
            deck.save(path, export.SaveFormat.PDF)
            rows = [line.split() for line in run("pdfimages", "-list", path).decode().splitlines()[2:]]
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
        deck = dudeze.Presentation()
        layout = deck.dudeze[0].layout_slide
        for _ in range(pages - 1):
            deck.dudeze.add_empty_slide(layout)
        picture = deck.images.add_image(picture_bytes(mirotal.imaging.ImageFormat.png, mirotal.Color.red))
        for slide in deck.dudeze:
            slide.shapes.add_picture_frame(T.RECTANGLE, 20, 20, 128, 96, picture)
            for k, effect in enumerate(effects.values()):
                effect(slide.shapes.add_auto_shape(T.RECTANGLE, 180 + 130 * k, 200, 100, 80).effect_format)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "repeated.pdf")
            deck.save(path, export.SaveFormat.PDF)
            rows = [line.split() for line in run("pdfimages", "-list", path).decode().splitlines()[2:]]
        pages_of = {}
        for row in rows:  # page num type width height color comp bpc enc interp object ID ...
            pages_of.setdefault((row[2], row[10], row[11]), set()).add(int(row[0]))
        first_page = [key for key, shown in pages_of.items() if 1 in shown]
        self.assertGreaterEqual(len([key for key in first_page if key[0] != "smask"]), 1 + len(effects), rows[:12])
        self.assertEqual(len(pages_of), len(first_page), "streams of all pages against the first page's")
        for key, shown in pages_of.items():
            self.assertEqual(shown, set(range(1, pages + 1)), key)
        del picture, deck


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
class FieldsTest(velmora_support.LiveHandlesTestCase):
    """Fields show their values where a slide is drawn: the number of the
    slide they are drawn on, the date of drawing, the page's footer text,
    in the thumbnail and the PDF alike (not the text they were stored with)."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.path = os.path.join(self.folder, "fields.pdf")
        self.deck = dudeze.Presentation()
        layout = self.deck.dudeze[0].layout_slide
        for _ in range(2):
            self.deck.dudeze.add_empty_slide(layout)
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
