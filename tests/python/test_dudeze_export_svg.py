"""SVG documents of slides and shapes under SVG options: text as text or as
outlines, fonts linked or embedded, pictures at the resolution and JPEG
quality asked, the frame's size and turn, the shape-formatting
controller's ids, and the low-code conversion to SVG files."""
import base64
import io
import math
import os
import re
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import velmora_support
from export_svg_tables import PICTURES, SHAPE_FRAMES, TEXT
from test_dudeze_render import image_of, png_of
from velmora import dudeze, mirotal

ex = dudeze.export
lowcode = dudeze.lowcode
NS = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}href"


def options(**settings):
    chosen = ex.SVGOptions()
    for name, value in settings.items():
        setattr(chosen, name, value)
    return chosen


def svg_of(target, chosen=None):
    stream = io.BytesIO()
    if chosen is None:
        target.write_as_svg(stream)
    else:
        target.write_as_svg(stream, chosen)
    return ElementTree.fromstring(stream.getvalue())


def jpeg_of(width, height):
    bitmap = mirotal.Bitmap(width, height)
    for y in range(height):
        for x in range(width):
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(0xFF000000 | (x * 255 // width) << 16 | y % 256))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.jpeg)
    return stream.getvalue()


def images(svg):
    return [(int(float(e.get("width"))), e.get(XLINK) or e.get("href")) for e in svg.iter(NS + "image")]


class Case(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):

    def text_slide(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        box = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 300, 80)
        box.text_frame.text = "Hello <SVG> & text"
        box.text_frame.paragraphs[0].portions[0].portion_format.font_bold = dudeze.NullableBool.TRUE
        return deck, slide


class TextTest(Case):

    def test_text_as_text_or_outlines(self):
        deck, slide = self.text_slide()
        for settings, as_text, outlines, faces in TEXT:
            with self.subTest(settings=settings):
                svg = svg_of(slide, options(**settings))
                texts = ["".join(t.itertext()) for t in svg.iter(NS + "text")]
                self.assertEqual("Hello <SVG> & text" in texts, as_text)
                self.assertEqual(any(e.get("id", "").split("-", 1)[-1].startswith("glyph")
                                     for e in svg.iter()), outlines)
                style = "".join("".join(s.itertext()) for s in svg.iter(NS + "style"))
                if faces is None:
                    self.assertNotIn("@font-face", style)
                else:
                    source = re.search(r'src: (\w+)\(', style)
                    self.assertEqual(source and {"local": "local", "url": "data"}[source.group(1)], faces)
                if faces == "data":
                    data = re.search(r"base64,([A-Za-z0-9+/=]+)", style).group(1)
                    self.assertIn(base64.b64decode(data)[:4], (b"\x00\x01\x00\x00", b"OTTO", b"true"))

    def test_outlined_text_is_shaped(self):
        # DejaVu Sans draws "ffi" as one ligature: o, ffi, c, e, the space, A and V
        deck = dudeze.Presentation()
        box = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 300, 80)
        box.text_frame.text = "office AV"
        svg = svg_of(deck.dudeze[0], options(vectorize_text=True))
        uses = [e for e in svg.iter(NS + "use") if "glyph" in (e.get(XLINK) or e.get("href") or "")]
        self.assertEqual(len(uses), 7)

    def test_a_text_element_carries_the_run_s_format(self):
        deck, slide = self.text_slide()
        text = next(t for t in svg_of(slide, ex.SVGOptions()).iter(NS + "text")
                    if "".join(t.itertext()).startswith("Hello"))
        self.assertEqual(text.get("font-weight"), "bold")
        self.assertEqual(float(text.get("font-size")), 18)
        self.assertEqual(text.get("fill"), "rgb(255,255,255)")  # the shape style's font colour
        self.assertTrue(text.get("font-family"))
        # the run lies inside its shape: the shape's transform puts it at (10, 10)
        self.assertRegex(text.get("transform"), r"^matrix\(1 0 0 1 10 10\)$")
        self.assertLess(float(text.get("y")), 80)

    def test_without_options_text_is_text(self):
        deck, slide = self.text_slide()
        shape = slide.shapes[len(slide.shapes) - 1]
        for target in (slide, shape):
            with self.subTest(target=type(target).__name__):
                self.assertIn("Hello <SVG> & text", ["".join(t.itertext()) for t in svg_of(target).iter(NS + "text")])

    def test_far_away_text_keeps_its_place(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1e17, 10, 100, 60).text_frame.text = "far"
        [text] = [t for t in svg_of(slide, ex.SVGOptions()).iter(NS + "text") if "".join(t.itertext()) == "far"]
        self.assertEqual(float(re.findall(r"[-\d.e+]+", text.get("transform"))[4]), 1e17)

    def test_ids_of_separate_drawings_do_not_collide(self):
        deck, slide = self.text_slide()
        slide.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 10, 100, 50, 50).text_frame.text = "more"
        svg = svg_of(slide, options(vectorize_text=True))
        ids = [e.get("id") for e in svg.iter() if e.get("id")]
        self.assertEqual(len(ids), len(set(ids)))
        known = set(ids)
        for e in svg.iter(NS + "use"):
            self.assertIn((e.get(XLINK) or e.get("href"))[1:], known)


class PresetsTest(Case):

    def test_presets_are_new_option_sets(self):
        F, P = ex.SvgExternalFontsHandling, ex.PicturesCompression
        expected = {"default": (False, 0, None), "simple": (False, F.ADD_LINKS_TO_FONT_FILES, P.DPI96),
                    "wysiwyg": (True, F.VECTORIZE, None)}
        deck, slide = self.text_slide()
        for name, (vectorized, fonts, compression) in expected.items():
            with self.subTest(preset=name):
                preset = getattr(ex.SVGOptions, name)
                self.assertIsNot(preset, getattr(ex.SVGOptions, name))
                self.assertEqual((preset.vectorize_text, preset.use_frame_rotation, preset.jpeg_quality),
                                 (vectorized, True, 95))
                if fonts:
                    self.assertEqual(preset.external_fonts_handling, fonts)
                if compression:
                    self.assertEqual(preset.pictures_compression, compression)
                texts = list(svg_of(slide, preset).iter(NS + "text"))
                self.assertEqual(bool(texts), not vectorized)
                preset.vectorize_text = not vectorized
                self.assertEqual(getattr(ex.SVGOptions, name).vectorize_text, vectorized)


class PicturesTest(Case):

    def test_resolution_follows_the_compression(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 72, 72,
                                       image_of(png_of(0xFFFF0000, 0xFF0000FF, 400, 400)))
        for compression, pixels in PICTURES:
            with self.subTest(compression=compression):
                chosen = options() if compression is None else options(pictures_compression=compression)
                [(width, href)] = images(svg_of(slide, chosen))
                self.assertEqual(width, pixels)
                self.assertTrue(href.startswith("data:image/png;base64,"))

    def test_picture_fills_keep_their_visible_part_at_the_resolution_asked(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 100)
        shape.fill_format.fill_type = dudeze.FillType.PICTURE
        fill = shape.fill_format.picture_fill_format
        fill.picture.image = deck.images.add_image(png_of(0xFFFF0000, 0xFF0000FF, 200, 200))
        fill.crop_left = 50  # the blue half, 100 x 200 pixels, over 100 x 100 points
        for chosen, size in ((options(), (100, 200)), (options(pictures_compression=ex.PicturesCompression.DPI72),
                                                       (100, 100)),
                             (options(pictures_compression=ex.PicturesCompression.DPI150), (100, 200))):
            with self.subTest(compression=chosen.pictures_compression):
                [image] = list(svg_of(slide, chosen).iter(NS + "image"))
                self.assertEqual((int(float(image.get("width"))), int(float(image.get("height")))), size)

    def test_photos_carry_a_jpeg_of_the_quality_asked(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 200, image_of(jpeg_of(64, 64)))
        sizes = {}
        for quality in (10, 95):
            [(width, href)] = images(svg_of(slide, options(jpeg_quality=quality)))
            self.assertTrue(href.startswith("data:image/jpeg;base64,"))
            data = base64.b64decode(href.split(",", 1)[1])
            self.assertEqual(data[:2], b"\xff\xd8")
            sizes[quality] = len(data)
        self.assertLess(sizes[10], sizes[95])
        self.assertEqual(ex.SVGOptions().jpeg_quality, 95)


class ShapeFramesTest(Case):

    def test_frame_size_and_turn(self):
        deck = dudeze.Presentation()
        shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 100, 100, 100, 50)
        shape.rotation = 30
        a = math.radians(30)
        covered = (100 * math.cos(a) + 50 * math.sin(a), 100 * math.sin(a) + 50 * math.cos(a))
        self.assertTrue(ex.SVGOptions().use_frame_rotation)
        for settings, size, turned in SHAPE_FRAMES:
            with self.subTest(settings=settings):
                svg = svg_of(shape, None if settings is None else options(**settings))
                width, height = (float(svg.get(k)[:-2]) for k in ("width", "height"))
                self.assertAlmostEqual(width, (size or covered)[0], places=1)
                self.assertAlmostEqual(height, (size or covered)[1], places=1)
                matrix = next(p.get("transform") for p in svg.iter(NS + "path") if p.get("transform"))
                xx, yx = (float(v) for v in re.findall(r"-?[\d.]+", matrix)[:2])
                self.assertAlmostEqual(xx, math.cos(a) if turned else 1, places=3)
                self.assertAlmostEqual(yx, math.sin(a) if turned else 0, places=3)


class ControllersTest(Case):

    def test_the_video_player_names_video_frames(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        box = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 50)
        video = slide.shapes.add_video_frame(100, 100, 80, 60, "movie.mp4")
        for target, expected in ((slide, ["video-%d" % video.unique_id]), (video, ["video-%d" % video.unique_id]),
                                 (box, [])):
            chosen = options(shape_formatting_controller=ex.VideoPlayerHtmlController("p", "movie.mp4", "u"))
            with self.subTest(target=type(target).__name__):
                named = [g for g in svg_of(target, chosen).findall(NS + "g") if g.get("id")]
                self.assertEqual([g.get("id") for g in named], expected)
                self.assertEqual([g.get("onclick") for g in named],
                                 ["document.getElementById('player-%s').play()" % id for id in expected])
                self.assertEqual([g.get("id") for g in svg_of(target, ex.SVGOptions()).findall(NS + "g")
                                  if g.get("id")], [])

    def test_each_shown_shape_has_its_group(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        for i in range(3):
            slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10 + 60 * i, 10, 50, 50)
        slide.shapes[len(slide.shapes) - 1].hidden = True
        groups = svg_of(slide, ex.SVGOptions()).findall(NS + "g")
        self.assertEqual(len(groups), 1 + len(slide.shapes) - 1)  # what lies under the shapes, then each shown


class StreamsTest(Case):

    def test_bad_streams(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 50)
        for target in (slide, shape):
            with self.subTest(target=type(target).__name__):
                self.assertDotNetError("System.ArgumentNullException", target.write_as_svg, None, ex.SVGOptions())
                closed = io.BytesIO()
                closed.close()
                with self.assertRaises(ValueError):
                    target.write_as_svg(closed, ex.SVGOptions())
                texts = self.assertNoFormMatched(2, target.write_as_svg, io.BytesIO(), ex.PdfOptions())
                self.assertIn("can't build ISVGOptions value from 'velmora.dudeze.export.PdfOptions'", texts)


class ConvertTest(Case):

    def deck(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 50).text_frame.text = "first"
        hidden = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        hidden.hidden = True
        third = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        third.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 10, 10, 200, 100).text_frame.text = "third"
        return deck

    def texts_of(self, path):
        return ["".join(t.itertext()) for t in ElementTree.parse(path).getroot().iter(NS + "text")]

    def test_a_file_converts_beside_itself(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "talk.v1.pptx")
            self.deck().save(source, ex.SaveFormat.PPTX)
            lowcode.Convert.to_svg(source)
            self.assertEqual(sorted(os.listdir(folder)), ["talk.v1.pptx", "talk.v1_1.svg", "talk.v1_3.svg"])
            self.assertIn("first", self.texts_of(os.path.join(folder, "talk.v1_1.svg")))
            self.assertIn("third", self.texts_of(os.path.join(folder, "talk.v1_3.svg")))

    def test_a_presentation_converts_into_the_working_folder(self):
        here = os.getcwd()
        with tempfile.TemporaryDirectory() as folder:
            os.chdir(folder)
            try:
                lowcode.Convert.to_svg(self.deck(), options(vectorize_text=True))
                self.assertEqual(sorted(os.listdir(folder)), ["slide_1.svg", "slide_3.svg"])
                self.assertEqual(self.texts_of("slide_1.svg"), [])
                lowcode.Convert.to_svg(pres=self.deck(), options=None)
                self.assertIn("first", self.texts_of("slide_1.svg"))
            finally:
                os.chdir(here)

    def test_failures(self):
        with tempfile.TemporaryDirectory() as folder:
            for call, error in ((lambda: lowcode.Convert.to_svg(os.path.join(folder, "none.pptx")),
                                 "System.IO.FileNotFoundException"),
                                (lambda: lowcode.Convert.to_svg(None), "System.ArgumentNullException"),
                                (lambda: lowcode.Convert.to_svg(None, None), "System.ArgumentNullException")):
                with self.subTest(error=error):
                    self.assertDotNetError(error, call)
            source = os.path.join(folder, "in.pptx")
            self.deck().save(source, ex.SaveFormat.PPTX)
            os.chmod(folder, 0o500)
            try:
                if not os.access(folder, os.W_OK):  # root writes anyway
                    self.assertDotNetError("System.IO.IOException", lowcode.Convert.to_svg, source)
            finally:
                os.chmod(folder, 0o700)
        self.assertNoFormMatched(2, lowcode.Convert.to_svg, 1)


if __name__ == "__main__":
    unittest.main()
