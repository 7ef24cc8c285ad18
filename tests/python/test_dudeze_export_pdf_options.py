"""PDF options that change the written document, each read back with
poppler's tools: the password and access permissions (AES-256, refused
without the password, read with it), the version header, uncompressed page
contents, pictures stored as JPEG at the quality asked, and the document
information from the presentation's properties."""
import datetime
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import velmora_support
from test_dudeze_export_pdf import ppm_pixels
from test_dudeze_render import image_of, png_of
from velmora import dudeze, mirotal

export = dudeze.export
P = export.PdfAccessPermissions
standin = velmora_support.standin()
POPPLER = all(shutil.which(tool) for tool in ("pdftoppm", "pdftotext", "pdfinfo", "pdfimages"))
SECRET = "Opal-93-Secret"


def run(*args):
    """(exit status, standard output, standard error) of a poppler tool."""
    done = subprocess.run(args, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")


def noise_png(width=96, height=96):
    """A PNG of pseudo-random colours: JPEG at a low quality is much smaller."""
    bitmap = mirotal.Bitmap(width, height)
    seed = 12345
    for y in range(height):
        for x in range(width):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(0xFF000000 | (seed >> 7) & 0xFFFFFF))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


def encryption(info):
    found = re.search(r"^Encrypted:\s+(.*)$", info, re.M)
    return found.group(1) if found else None


# (access permissions, the flags pdfinfo shows as yes). Unset grants all.
PERMISSIONS = [
    (None, {"print", "copy", "change", "addNotes"}),
    (int(P.NONE), set()),
    (int(P.PRINT_DOCUMENT), {"print"}),
    (int(P.COPY_TEXT_AND_GRAPHICS), {"copy"}),
    (int(P.MODIFY_CONTENT), {"change"}),
    (int(P.ADD_OR_MODIFY_FIELDS), {"addNotes"}),
    (int(P.HIGH_QUALITY_PRINT), set()),  # high quality without printing prints nothing
    (int(P.PRINT_DOCUMENT) | int(P.HIGH_QUALITY_PRINT), {"print"}),
]


@unittest.skipUnless(POPPLER, "poppler-utils is not installed")
class PdfOptionsOutputTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.path = os.path.join(self.folder, "deck.pdf")
        self.deck = dudeze.Presentation()
        shape = self.deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 100, 80, 300, 150)
        shape.add_text_frame("Guarded slide words")
        del shape

    def tearDown(self):
        del self.deck
        shutil.rmtree(self.folder, ignore_errors=True)

    def save(self, **settings):
        options = export.PdfOptions()
        for name, value in settings.items():
            setattr(options, name, value)
        self.deck.save(self.path, export.SaveFormat.PDF, options)
        with open(self.path, "rb") as f:
            return f.read()

    def test_password_guards_opening(self):
        for secret in (SECRET, "P\u00e4ssw\u00f6rt-\u20ac-7"):
            with self.subTest(secret=secret):
                standin.journal_clear()
                data = self.save(password=secret)
                self.assertNotIn(secret.encode(), data)
                self.assertFalse(any(secret in "|".join(entry) for entry in standin.journal()))
                for tool in (("pdftotext", self.path, "-"), ("pdftoppm", "-r", "10", self.path)):
                    status, _, error = run(*tool)
                    self.assertNotEqual(status, 0, tool)
                    self.assertIn("Incorrect password", error)
                    self.assertNotEqual(run(tool[0], "-upw", "Opal-93-Wrong", *tool[1:])[0], 0, tool)
                    self.assertEqual(run(tool[0], "-upw", secret, *tool[1:])[0], 0, tool)
                self.assertIn("Guarded slide words", run("pdftotext", "-upw", secret, self.path, "-")[1])
                self.assertIn("algorithm:AES-256", encryption(run("pdfinfo", "-upw", secret, self.path)[1]))
                self.assertTrue(data.startswith(b"%PDF-1.7"))  # AES-256 needs 1.7 (extension level 8)

    def test_low_code_conversion_takes_the_password(self):
        options = export.PdfOptions()
        options.password = SECRET
        dudeze.lowcode.Convert.to_pdf(self.deck, self.path, options)
        del options
        self.assertIn("Incorrect password", run("pdftotext", self.path, "-")[2])
        self.assertIn("Guarded slide words", run("pdftotext", "-upw", SECRET, self.path, "-")[1])

    def test_access_permissions(self):
        for permissions, allowed in PERMISSIONS:
            with self.subTest(permissions=permissions):
                settings = {"password": SECRET}
                if permissions is not None:
                    settings["access_permissions"] = permissions
                self.save(**settings)
                shown = encryption(run("pdfinfo", "-upw", SECRET, self.path)[1])
                flags = dict(re.findall(r"(\w+):(\w+)", shown))
                for flag in ("print", "copy", "change", "addNotes"):
                    self.assertEqual(flags[flag], "yes" if flag in allowed else "no", (flag, shown))

    def test_permissions_without_a_password(self):
        self.save(access_permissions=int(P.PRINT_DOCUMENT))
        status, info, _ = run("pdfinfo", self.path)
        self.assertEqual(status, 0)
        self.assertRegex(encryption(info), r"^yes \(print:yes copy:no change:no addNotes:no algorithm:AES-256\)")
        self.assertIn("Guarded slide words", run("pdftotext", self.path, "-")[1])

    def test_access_permissions_no_members_make_are_refused(self):
        options = export.PdfOptions()
        options.password = SECRET
        options.access_permissions = 3
        message = self.assertDotNetError("System.ArgumentException", self.deck.save, self.path,
                                         export.SaveFormat.PDF, options)
        self.assertNotIn(SECRET, message)
        self.assertFalse(os.path.exists(self.path))
        del options

    def test_version_header(self):
        cases = [({}, b"%PDF-1.5"), ({"compliance": int(export.PdfCompliance.PDF15)}, b"%PDF-1.5"),
                 ({"text_compression": int(export.PdfTextCompression.NONE)}, b"%PDF-1.5"),
                 ({"password": SECRET}, b"%PDF-1.7")]
        for settings, header in cases:
            with self.subTest(settings=settings):
                self.assertTrue(self.save(**settings).startswith(header))

    def test_text_compression(self):
        T = export.PdfTextCompression
        for compression, plain in ((None, False), (T.FLATE, False), (T.NONE, True)):
            with self.subTest(compression=compression):
                settings = {} if compression is None else {"text_compression": int(compression)}
                data = self.save(**settings)
                self.assertEqual(re.search(rb"\bBT\b.*?\bTf\b", data, re.S) is not None, plain)
                self.assertIn("Guarded slide words", run("pdftotext", self.path, "-")[1])

    def test_jpeg_quality_of_pictures(self):
        slide = self.deck.dudeze[0]
        frame = slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 400, 300, 192, 192, image_of(noise_png()))
        del slide, frame
        sizes = {}
        for quality in (None, 10, 95):
            with self.subTest(quality=quality):
                data = self.save(**({} if quality is None else {"jpeg_quality": quality}))
                sizes[quality] = len(data)
                listing = run("pdfimages", "-list", self.path)[1].splitlines()[2:]
                encodings = {line.split()[8] for line in listing}
                self.assertEqual(encodings, {"image"} if quality is None else {"jpeg"})
        self.assertLess(sizes[10], sizes[95])
        status, _, _ = run("pdftoppm", "-r", "10", self.path)
        self.assertEqual(status, 0)

    def test_best_compression_picks_the_smaller_store(self):
        flat, noisy = png_of(0xFFFF0000, 0xFF0000FF, 64, 64), noise_png()
        # (picture, JPEG quality, best ratio, how pdfimages sees it stored)
        cases = [(flat, 90, False, "jpeg"), (flat, 90, True, "image"), (noisy, 10, True, "jpeg"),
                 (noisy, None, True, "image")]
        for picture, quality, best, encoding in cases:
            with self.subTest(flat=picture is flat, quality=quality, best=best):
                shapes = self.deck.dudeze[0].shapes
                frame = shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 400, 300, 96, 96, image_of(picture))
                settings = {"best_images_compression_ratio": best}
                if quality is not None:
                    settings["jpeg_quality"] = quality
                self.save(**settings)
                shapes.remove(frame)
                del shapes, frame
                listing = run("pdfimages", "-list", self.path)[1].splitlines()[2:]
                self.assertEqual([line.split()[8] for line in listing], [encoding])

    def test_pictures_brought_down_to_the_resolution_asked(self):
        shapes = self.deck.dudeze[0].shapes
        # 200 x 100 pixels drawn 72 x 36 points large: 200 pixels an inch
        opaque = shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 400, 300, 72, 36, image_of(noise_png(200, 100)))
        veiled = shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 100, 300, 72, 36,
                                          image_of(png_of(0x80FF0000, 0x800000FF, 200, 100)))
        del shapes, opaque, veiled
        for resolution, size in ((None, (200, 100)), (96, (96, 48)), (50.0, (50, 25)), (1000, (200, 100))):
            with self.subTest(resolution=resolution):
                self.save(**({} if resolution is None else {"sufficient_resolution": resolution}))
                listing = [line.split() for line in run("pdfimages", "-list", self.path)[1].splitlines()[2:]]
                self.assertEqual(sorted(row[2] for row in listing), ["image", "image", "smask"])
                self.assertEqual({(int(row[3]), int(row[4])) for row in listing}, {size})
                self.assertEqual(run("pdftoppm", "-r", "10", self.path)[0], 0)

    def test_transparent_colour_of_pictures(self):
        red, blue, half_red = 0xFFFF0000, 0xFF0000FF, 0x80FF0000
        # (left half of the picture, apply, transparent colour, JPEG quality, left and right halves seen)
        cases = [(red, False, red, None, "red", "blue"), (red, True, red, None, "white", "blue"),
                 (red, True, blue, None, "red", "white"), (red, True, 0xFF00FF00, None, "red", "blue"),
                 (red, True, red, 90, "white", "blue"), (half_red, True, red, None, "white", "blue"),
                 (half_red, False, red, None, "pink", "blue")]
        names = {"red": (255, 0, 0), "blue": (0, 0, 255), "white": (255, 255, 255), "pink": (255, 127, 127)}
        for left_colour, apply, colour, quality, left, right in cases:
            with self.subTest(left=hex(left_colour), apply=apply, colour=hex(colour), quality=quality):
                shapes = self.deck.dudeze[0].shapes
                frame = shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 400, 300, 160, 80,
                                                 image_of(png_of(left_colour, blue)))
                settings = {"apply_image_transparent": apply, "image_transparent_color": mirotal.Color.from_argb(colour)}
                if quality is not None:
                    settings["jpeg_quality"] = quality
                self.save(**settings)
                shapes.remove(frame)
                del shapes, frame
                done = subprocess.run(("pdftoppm", "-r", "72", self.path), capture_output=True, timeout=60)
                width, _, body = ppm_pixels(done.stdout)
                for x, want in ((420, left), (540, right)):
                    got = tuple(body[(340 * width + x) * 3:(340 * width + x) * 3 + 3])
                    self.assertLess(max(abs(a - b) for a, b in zip(got, names[want])), 40, (x, got, want))

    def test_comments_beside_the_slide(self):
        authors = self.deck.comment_authors
        ann, nameless = authors.add_author("Ann Lee", "AL"), authors.add_author("", "")
        when = datetime.datetime(2026, 3, 1, 9, 30)
        slide = self.deck.dudeze[0]
        ann.comments.add_comment("Check the numbers", slide, mirotal.PointF(1, 1), when)
        nameless.comments.add_comment("Anonymous remark", slide, mirotal.PointF(1, 1), when)
        other = self.deck.dudeze.add_empty_slide(slide.layout_slide)
        ann.comments.add_comment("Second slide remark", other, mirotal.PointF(1, 1), when)
        del authors, ann, nameless, slide, other
        C = export.CommentsPositions
        # (position, area width, shown without author, page size, texts on page 1)
        cases = [(None, 0, False, (720, 540), []), (C.NONE, 0, False, (720, 540), []),
                 (C.BOTTOM, 0, False, (720, 591), ["Ann Lee: Check the numbers"]),
                 (C.BOTTOM, 0, True, (720, 606), ["Ann Lee: Check the numbers", "Anonymous remark"]),
                 (C.RIGHT, 0, False, (920, 540), ["Ann Lee: Check the numbers"]),
                 (C.RIGHT, 300, True, (1020, 540), ["Ann Lee: Check the numbers", "Anonymous remark"])]
        for position, area_width, no_author, size, texts in cases:
            with self.subTest(position=position, area_width=area_width, no_author=no_author):
                options = export.PdfOptions()
                layout = options.notes_comments_layouting
                if position is not None:
                    layout.comments_position = int(position)
                layout.comments_area_width = area_width
                layout.show_comments_by_no_author = no_author
                layout.comments_area_color = mirotal.Color.from_argb(0xFFFFE080)
                del layout
                self.deck.save(self.path, export.SaveFormat.PDF, options)
                del options
                info = run("pdfinfo", "-f", "1", "-l", "2", self.path)[1]
                page = re.search(r"Page    1 size:\s+([\d.]+) x ([\d.]+)", info)
                self.assertEqual((round(float(page.group(1))), round(float(page.group(2)))), size)
                second = " ".join(run("pdftotext", "-f", "2", "-l", "2", self.path, "-")[1].split())
                self.assertEqual("Ann Lee: Second slide remark" in second, bool(texts))
                text = " ".join(run("pdftotext", "-f", "1", "-l", "1", self.path, "-")[1].split())
                for expected in ["Ann Lee: Check the numbers", "Anonymous remark"]:
                    self.assertEqual(expected in text, expected in texts, (expected, text))
                self.assertNotIn("Second slide remark", text)
                if position == C.RIGHT:
                    done = subprocess.run(("pdftoppm", "-r", "72", "-f", "1", "-l", "1", self.path),
                                          capture_output=True, timeout=60)
                    width, _, body = ppm_pixels(done.stdout)
                    pixel = tuple(body[(500 * width + width - 5) * 3:(500 * width + width - 5) * 3 + 3])
                    self.assertEqual(pixel, (255, 224, 128))

    def test_every_rewrite_at_once(self):
        shapes = self.deck.dudeze[0].shapes
        frame = shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 400, 300, 72, 36, image_of(noise_png(200, 100)))
        del shapes, frame
        self.save(password=SECRET, access_permissions=int(P.COPY_TEXT_AND_GRAPHICS),
                  text_compression=int(export.PdfTextCompression.NONE), jpeg_quality=50, sufficient_resolution=72,
                  apply_image_transparent=True, image_transparent_color=mirotal.Color.from_argb(0xFF00FF00))
        self.assertIn("Guarded slide words", run("pdftotext", "-upw", SECRET, self.path, "-")[1])
        self.assertIn("copy:yes change:no", encryption(run("pdfinfo", "-upw", SECRET, self.path)[1]))
        listing = [line.split() for line in run("pdfimages", "-upw", SECRET, "-list", self.path)[1].splitlines()[2:]]
        self.assertEqual([(row[2], row[3], row[4], row[8]) for row in listing],
                         [("image", "72", "36", "jpeg"), ("mask", "72", "36", "image")])

    def test_document_information(self):
        properties = self.deck.document_properties
        values = {"title": "Quarterly Words", "author": "Ada Zed", "subject": "Numbers",
                  "keywords": "alpha, beta", "name_of_application": "Velmora Tests"}
        for name, value in values.items():
            setattr(properties, name, value)
        del properties
        self.save()
        info = run("pdfinfo", self.path)[1]
        shown = {"Title": "title", "Author": "author", "Subject": "subject", "Keywords": "keywords",
                 "Creator": "name_of_application"}
        for field, name in shown.items():
            with self.subTest(field=field):
                self.assertRegex(info, r"(?m)^%s:\s+%s$" % (field, re.escape(values[name])))


if __name__ == "__main__":
    unittest.main()
