"""Slide zoom frames in a PPTX package: the slide zoom frame in an mc choice
with its settings, a picture linked to the target slide as the fallback
other programs read, and both read back."""
import io
import os
import posixpath
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import office_support
import velmora_support
from test_dudeze_export_pdf import ppm_pixels
from test_dudeze_render import png_of
from velmora import dudeze, mirotal
from velmora.dudeze import export

NS = {"mc": "http://schemas.openxmlformats.org/markup-compatibility/2006",
      "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
      "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
      "pslz": "http://schemas.microsoft.com/office/powerpoint/2016/slidezoom",
      "p166": "http://schemas.microsoft.com/office/powerpoint/2016/6/main",
      "rel": "http://schemas.openxmlformats.org/package/2006/relationships"}
RED = 0xFFFF0000


def deck(**settings):
    """Two slides, the second red all over, and a zoom to it on the first."""
    p = dudeze.Presentation()
    p.dudeze.add_empty_slide(p.layout_dudeze[0])
    red = p.dudeze[1].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 720, 540)
    red.fill_format.fill_type = dudeze.FillType.SOLID
    red.fill_format.solid_fill_color.color = mirotal.Color.from_argb(RED)
    zoom = p.dudeze[0].shapes.add_zoom_frame(100, 300, 200, 150, p.dudeze[1])
    for name, value in settings.items():
        setattr(zoom, name, value(p) if callable(value) else value)
    return p


def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, export.SaveFormat.PPTX)
    return buffer.getvalue()


def last_shape(p):
    shapes = p.dudeze[0].shapes
    return shapes[len(shapes) - 1]


SETTINGS = [
    ("defaults", {}),
    ("return to parent", {"return_to_parent": True}),
    ("transition", {"transition_duration": 2.5}),
    ("no background", {"show_background": False}),
    ("cover", {"image_type": dudeze.ZoomImageType.COVER,
               "image": lambda p: p.images.add_image(png_of(0xFF0000FF, None, 16, 12))}),
]
READ = ["return_to_parent", "transition_duration", "show_background", "image_type", "x", "y", "width", "height",
        "name"]


class RoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_settings_and_target(self):
        for case, settings in SETTINGS:
            with self.subTest(case=case):
                p = deck(**settings)
                before = last_shape(p)
                again = dudeze.Presentation(io.BytesIO(saved(p)))
                after = last_shape(again)
                self.assertEqual(type(after).__name__, "ZoomFrame")
                self.assertEqual(after.target_slide, again.dudeze[1])
                for name in READ:
                    self.assertEqual(getattr(after, name), getattr(before, name), name)
                if "image" in settings:
                    self.assertEqual(after.image.binary_data, before.image.binary_data)
                del p, before, again, after

    def test_a_zoom_of_its_own_slide_with_gradients(self):
        # the picture of a zoom onto its own slide nests the slide to below a pixel
        for shape in ("RADIAL", "PATH", "LINEAR"):
            with self.subTest(shape=shape):
                p = dudeze.Presentation()
                shapes = p.dudeze[0].shapes
                fill = shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 300, 10, 100, 100).fill_format
                fill.fill_type = dudeze.FillType.GRADIENT
                fill.gradient_format.gradient_stops.add(0.5, dudeze.PresetColor.AZURE)
                fill.gradient_format.gradient_shape = getattr(dudeze.GradientShape, shape)
                shapes.add_zoom_frame(0, 0, 10, 10, p.dudeze[0])
                again = dudeze.Presentation(io.BytesIO(saved(p)))
                self.assertEqual(type(last_shape(again)).__name__, "ZoomFrame")
                del p, shapes, fill, again

    def test_a_zoom_whose_slide_left_is_not_written(self):
        p = deck()
        p.dudeze.remove_at(1)
        again = dudeze.Presentation(io.BytesIO(saved(p)))
        self.assertNotIn("ZoomFrame", [type(s).__name__ for s in again.dudeze[0].shapes])
        del p, again


class PackageTest(velmora_support.LiveHandlesTestCase):
    """What other programs read: the fallback picture, linked to the target."""

    def test_fallback_picture_links_the_target(self):
        with zipfile.ZipFile(io.BytesIO(saved(deck()))) as package:
            root = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            rels = {r.get("Id"): r.get("Target") for r in
                    ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels")).findall("rel:Relationship", NS)}
            (alternate,) = root.findall(".//p:spTree/mc:AlternateContent", NS)
            choice = alternate.find("mc:Choice", NS)
            self.assertEqual(choice.get("Requires"), "pslz")
            zoom = choice.find(".//pslz:sldZm/pslz:sldZmObj", NS)
            self.assertEqual(zoom.get("sldId"), "257")
            picture = alternate.find("mc:Fallback/p:pic", NS)
            link = picture.find("p:nvPicPr/p:cNvPr/a:hlinkClick", NS)
            self.assertEqual(link.get("action"), "ppaction://hlinksldjump")
            self.assertEqual(rels[link.get("{%s}id" % NS["r"])], "slide2.xml")
            blip = picture.find("p:blipFill/a:blip", NS).get("{%s}embed" % NS["r"])
            self.assertEqual(blip, zoom.find("pslz:zmPr/p166:blipFill/a:blip", NS).get("{%s}embed" % NS["r"]))
            image = package.read(posixpath.normpath(posixpath.join("ppt/slides", rels[blip])))
            self.assertTrue(image.startswith(b"\x89PNG\r\n\x1a\n"))
            # the preview is the red target slide
            bitmap = mirotal.Bitmap(io.BytesIO(image))
            self.assertEqual(bitmap.get_pixel(bitmap.width // 2, bitmap.height // 2).to_argb() & 0xFFFFFFFF, RED)
            del bitmap


POPPLER = shutil.which("pdftoppm")


@unittest.skipUnless(office_support.OFFICE and POPPLER, office_support.WHY + " or poppler-utils is not installed")
class OfficeTest(velmora_support.LiveHandlesTestCase):
    def test_libreoffice_draws_the_fallback_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "zoom.pptx")
            with open(path, "wb") as out:
                out.write(saved(deck()))
            (pdf,) = office_support.convert(path)
            ppm = subprocess.run([POPPLER, "-f", "1", "-l", "1", "-r", "72", pdf], check=True,
                                 capture_output=True).stdout
        width, height, body = ppm_pixels(ppm)
        inside = ((300 + 75) * width + (100 + 100)) * 3  # the zoom's centre, in points at 72 dpi
        outside = (20 * width + 20) * 3
        self.assertEqual(tuple(body[inside:inside + 3]), (255, 0, 0))
        self.assertEqual(tuple(body[outside:outside + 3]), (255, 255, 255))


if __name__ == "__main__":
    unittest.main()
