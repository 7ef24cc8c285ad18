"""Objects of ODP documents beyond plain shapes: captions read as callouts
with their pointer, regular polygons and stars as their outlines, video and
audio frames (draw:plugin) with their media and posters. The model holds
each, LibreOffice's PDF of each document draws its pages as velmora draws
them, and saves as ODP and PPTX keep them."""
import io
import math
import os
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import office_support
import surface_support
import velmora_support
from test_dudeze_render import png_of
from velmora import dudeze, mirotal
from velmora.dudeze import export

ST = dudeze.ShapeType
CM = 72 / 2.54
STYLES = "".join(fodp.graphic_style(name, properties) for name, properties in (
    ("note", 'draw:fill="solid" draw:fill-color="#ffff99" draw:stroke="solid" svg:stroke-color="#000000" '
             'svg:stroke-width="0.05cm" draw:textarea-vertical-align="top"'),
    ("red", 'draw:fill="solid" draw:fill-color="#c9211e" draw:stroke="solid" svg:stroke-color="#000000" '
            'svg:stroke-width="0.05cm"')))


def caption(at, point, words, extra=""):
    """A caption at `at` (cm) pointing at `point` (cm from its top left corner)."""
    return ('<draw:caption draw:style-name="note" draw:layer="layout" %s draw:caption-point-x="%scm" '
            'draw:caption-point-y="%scm"%s><text:p>%s</text:p></draw:caption>' % (fodp.box(*at), *point, extra, words))


def regular_polygon(at, corners, concave=False, sharpness=None):
    return ('<draw:regular-polygon draw:style-name="red" draw:layer="layout" %s draw:corners="%d" draw:concave="%s"%s>'
            '<text:p/></draw:regular-polygon>' % (fodp.box(*at), corners, "true" if concave else "false",
                                                  ' draw:sharpness="%s"' % sharpness if sharpness else ""))


# pointers to each side, above, below and level; one of rounded corners
CAPTIONS = [caption((2, 2, 6, 3), (3, 8), "Below"), caption((10, 2, 6, 3), (8, 1), "Right"),
            caption((18, 2, 6, 3), (-4, -1.5), "Above"), caption((2, 11, 6, 3), (2, -4), "Up"),
            caption((12, 11, 6, 3), (-3, 1.5), "Level"),
            caption((20, 10, 6, 3), (2, 5), "Round", ' draw:corner-radius="0.5cm"')]
# (corners, a star, its sharpness, the outline's corners)
POLYGONS = [(5, False, None, 5), (6, False, None, 6), (5, True, "50%", 10), (8, True, "20%", 16), (3, False, None, 3)]


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class CaptionsAndPolygonsTest(office_support.DrawnFlatDocumentTestCase):
    PREFIX = "velmora-odp-objects-"

    @staticmethod
    def document():
        polygons = [regular_polygon((1 + 5 * i, 2, 4, 4 + i % 2), corners, concave, sharpness)
                    for i, (corners, concave, sharpness, _) in enumerate(POLYGONS)]
        return fodp.document([fodp.page(1, "".join(CAPTIONS)), fodp.page(2, "".join(polygons))], STYLES)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.deck = dudeze.Presentation(os.path.join(cls.folder, "document.fodp"))

    @classmethod
    def tearDownClass(cls):
        del cls.deck
        super().tearDownClass()

    def test_captions_read_as_callouts_pointing_where_they_point(self):
        shapes = list(self.deck.dudeze[0].shapes)
        self.assertEqual([s.shape_type for s in shapes], [ST.CALLOUT_2_WITH_BORDER] * 5 + [ST.CUSTOM])
        self.assertEqual([s.text_frame.text for s in shapes], ["Below", "Right", "Above", "Up", "Level", "Round"])
        # from the middle of the side nearer the point, level half the way, then to the point
        below = [a.raw_value for a in shapes[0].adjustments]
        self.assertEqual(below, [50000, 100000, 50000, 75000, round(8 / 3 * 100000), 50000])
        above = [a.raw_value for a in shapes[2].adjustments]
        self.assertEqual(above, [50000, 0, 50000, round(-2 / 6 * 100000), -50000, round(-4 / 6 * 100000)])
        # the rounded one: its box, then its pointer unfilled
        box, pointer = shapes[5].get_geometry_paths()
        self.assertEqual(pointer.fill_mode, dudeze.PathFillModeType.NONE)
        self.assertEqual([round(v / CM, 2) for s in pointer.path_data for v in s.segment_data],
                         [0, 1.5, 1, 1.5, 2, 5])

    def test_regular_polygons_read_as_their_corners(self):
        shapes = list(self.deck.dudeze[1].shapes)
        self.assertEqual([s.shape_type for s in shapes], [ST.CUSTOM] * len(POLYGONS))
        for shape, (corners, concave, sharpness, drawn) in zip(shapes, POLYGONS):
            with self.subTest(corners=corners, concave=concave):
                path = shape.get_geometry_paths()[0].path_data
                points = [tuple(s.segment_data) for s in path if s.segment_data]
                self.assertEqual(len(points), drawn)
                # the first corner at the top of the box
                self.assertAlmostEqual(points[0][0], shape.width / 2, places=2)
                self.assertAlmostEqual(points[0][1], 0, places=2)
                if concave:
                    inner = 1 - float(sharpness.rstrip("%")) / 100
                    x, y = points[1]
                    half_width, half_height = shape.width / 2, shape.height / 2
                    self.assertAlmostEqual(math.hypot(x / half_width - 1, y / half_height - 1), inner, places=3)

    def test_captions_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(["captions"])

    def test_saves_drawn_as_read(self):
        for name, save_format in (("resaved.pptx", export.SaveFormat.PPTX), ("resaved.odp", export.SaveFormat.ODP)):
            with self.subTest(name):
                self.assert_resave_drawn_alike(["captions"], name, save_format)

    def test_polygons_saved_drawn_as_velmora_draws_them(self):
        # LibreOffice does not read regular polygons: its drawing of them saved as PPTX
        saved, = office_support.convert(self.saved_by_velmora("polygons.pptx", export.SaveFormat.PPTX))
        self.assertLess(office_support.share_off(*office_support.cropped_alike(
            office_support.page_pixels(saved, 2, self.DPI), self.thumbnails[1])), self.SHARE)


WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))
MP4 = b"\x00\x00\x00\x18ftypmp42" + bytes(range(200))
POSTER = png_of(0xFF2040C0, 0xFFC04020)


def pixels(png):
    bitmap = mirotal.Bitmap(io.BytesIO(bytes(png)))
    return surface_support.pixels(bitmap, bitmap.width, bitmap.height)


def media_deck():
    """A PPTX deck of an embedded video with its poster, an embedded audio and a linked video."""
    with dudeze.Presentation() as deck:
        shapes = deck.dudeze[0].shapes
        shapes.clear()
        video = shapes.add_video_frame(40, 40, 320, 180, deck.videos.add_video(MP4))
        video.picture_format.picture.image = deck.images.add_image(POSTER)
        del video
        shapes.add_audio_frame_embedded(420, 60, 60, 60, io.BytesIO(WAV))
        del shapes
        out = io.BytesIO()
        deck.save(out, export.SaveFormat.PPTX)
    return out.getvalue()


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class MediaFramesTest(velmora_support.LiveHandlesTestCase):
    """Media frames of an ODP package LibreOffice writes of a deck holding them."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="velmora-odp-media-")
        source = os.path.join(cls.folder, "media.pptx")
        with open(source, "wb") as out:
            out.write(media_deck())
        cls.odp, = office_support.convert(source, to="odp")
        cls.pdf, = office_support.convert(cls.odp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def assert_media(self, shapes):
        self.assertEqual([type(s).__name__ for s in shapes], ["VideoFrame", "AudioFrame"])
        video, audio = shapes
        self.assertEqual(bytes(video.embedded_video.binary_data), MP4)
        self.assertEqual(bytes(audio.embedded_audio.binary_data), WAV)
        # the poster's pixels (LibreOffice writes the picture anew)
        self.assertEqual(pixels(video.picture_format.picture.image.binary_data), pixels(POSTER))
        self.assertAlmostEqual(video.width, 320, delta=0.5)

    def test_read_as_frames_of_their_media(self):
        with dudeze.Presentation(self.odp) as deck:
            self.assert_media(list(deck.dudeze[0].shapes))

    def test_saves_keep_the_media(self):
        for save_format in (export.SaveFormat.PPTX, export.SaveFormat.ODP):
            with self.subTest(save_format), dudeze.Presentation(self.odp) as deck:
                out = io.BytesIO()
                deck.save(out, save_format)
                with dudeze.Presentation(io.BytesIO(out.getvalue())) as back:
                    self.assert_media(list(back.dudeze[0].shapes))

    def test_odp_save_holds_plugins_of_media_files(self):
        with dudeze.Presentation(self.odp) as deck:
            out = io.BytesIO()
            deck.save(out, export.SaveFormat.ODP)
        with zipfile.ZipFile(out) as package:
            content = ET.fromstring(package.read("content.xml"))
            plugins = content.findall(".//{%s}plugin" % fodp.NS["draw"])
            media = [package.read(p.get("{%s}href" % fodp.NS["xlink"])) for p in plugins]
            self.assertEqual(media, [MP4, WAV])
            manifest = package.read("META-INF/manifest.xml").decode()
            for p in plugins:
                self.assertIn('manifest:full-path="%s"' % p.get("{%s}href" % fodp.NS["xlink"]), manifest)

    def test_drawn_as_libreoffice_draws_them(self):
        with dudeze.Presentation(self.odp) as deck:
            thumbnail = office_support.thumbnail_pixels(deck.dudeze[0], 0.5)
        self.assertLess(office_support.share_off(*office_support.cropped_alike(
            office_support.page_pixels(self.pdf, 1, 36), thumbnail)), office_support.THUMBNAIL_SHARE)


if __name__ == "__main__":
    unittest.main()
