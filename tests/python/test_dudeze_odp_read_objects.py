"""Objects of ODP documents beyond plain shapes: captions read as callouts
with their pointer, regular polygons and stars as their outlines,
captions' pointers as their styles run them, audio and video frames
(draw:plugin) with their media, posters, mute and volume,
connectors glued to their shapes' glue points, measures as the lines
LibreOffice draws of them, hatches of their own
distance, angle and lines, and a 3-D chart's camera. The model holds each,
LibreOffice's PDF of each document draws its pages as velmora draws them,
and saves as ODP and PPTX keep them."""
import io
import math
import os
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import office_support
import pptx_foreign_support as foreign
import surface_support
import velmora_support
from test_dudeze_odp_chart_fills import THREE_D
from test_dudeze_render import png_of
from velmora import dudeze, mirotal
from velmora.dudeze import export

ST = dudeze.ShapeType
PS = dudeze.PatternStyle
CM = 72 / 2.54
DRAW = "{%s}" % fodp.NS["draw"]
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


# (caption properties of its style, its point from its box's top left in cm, more of the caption)
STYLED_CAPTIONS = [
    ('draw:caption-type="angled-line"', (5.5, 4.5), ""),
    ('draw:caption-type="angled-connector-line" draw:caption-escape-direction="vertical"', (5.5, 4.5), ""),
    ('draw:caption-type="angled-connector-line" draw:caption-fit-line-length="false" draw:caption-line-length="0.5cm"',
     (5.5, 4.5), ""),
    ('draw:caption-type="angled-connector-line" draw:caption-gap="0.4cm" draw:caption-escape="20%"', (-2, 4), ""),
    ('draw:caption-type="angled-line" draw:caption-escape-direction="auto"', (2, 5), ""),
    ('draw:caption-type="angled-connector-line" draw:caption-escape-direction="vertical" draw:caption-gap="0.3cm"',
     (1, -3), ' draw:corner-radius="0.4cm"'),
    ('draw:caption-type="angled-connector-line" draw:caption-escape="0.5cm"', (6, 1), ""),
    ('draw:caption-type="angled-line" draw:caption-escape-direction="vertical" draw:caption-escape="80%"', (3, 5), ""),
    # straight lines level along the way they leave, their points where LibreOffice keeps them
    ('draw:caption-type="straight-line"', (5.5, 2), ""),
    ('draw:caption-type="straight-line" draw:caption-escape-direction="vertical" draw:caption-gap="0.3cm"', (4.3, 4.5), ""),
    ('draw:caption-type="straight-line" draw:caption-gap="0.5cm" draw:caption-escape="25%"', (-3, -0.5), "")]


def styled_captions_document():
    styles = "".join(fodp.graphic_style("c%d" % i, 'draw:fill="solid" draw:fill-color="#ffff99" draw:stroke="solid" '
                                        'svg:stroke-color="#000000" svg:stroke-width="0.05cm" ' + properties)
                     for i, (properties, _, _) in enumerate(STYLED_CAPTIONS))
    shapes = ['<draw:caption draw:style-name="c%d" draw:layer="layout" %s draw:caption-point-x="%scm" '
              'draw:caption-point-y="%scm"%s><text:p>Note %d</text:p></draw:caption>'
              % (i, fodp.box(2 + (i % 4) * 7, 4 + (i // 4 % 2) * 7, 4, 2), *point, extra, i + 1)
              for i, (_, point, extra) in enumerate(STYLED_CAPTIONS)]
    return fodp.document([fodp.page(1, "".join(shapes[:8])), fodp.page(2, "".join(shapes[8:]))], fodp.page_style() + styles)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class StyledCaptionsTest(office_support.DrawnFlatDocumentTestCase):
    """Captions whose styles run their pointers otherwise than the default: straight to their point or level
    along the way they leave, leaving vertically or as their point lies, off their box, of a line length of their own, from elsewhere along their side; drawn as
    LibreOffice draws them, written back by an ODP save as those captions."""
    PREFIX = "velmora-odp-captions-"

    @staticmethod
    def document():
        return styled_captions_document()

    def test_pointers_run_as_their_styles_say(self):
        with self.opened() as deck:
            shapes = list(deck.dudeze[0].shapes)
            self.assertEqual([s.shape_type for s in shapes[:3]],
                             [ST.CALLOUT_1_WITH_BORDER, ST.CALLOUT_2_WITH_BORDER, ST.CALLOUT_2_WITH_BORDER])
            # leaving the bottom's middle, down half the way, then to the point
            self.assertEqual([a.raw_value for a in shapes[1].adjustments],
                             [100000, 50000, round(3.25 / 2 * 100000), 50000, round(4.5 / 2 * 100000), round(5.5 / 4 * 100000)])
            # 0.4 cm off the left side at a fifth of its height, out half the way to the point
            self.assertEqual([a.raw_value for a in shapes[3].adjustments],
                             [20000, -10000, 20000, round(-1.2 / 4 * 100000), 200000, -50000])
            del shapes

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(["captions", "straight captions"])

    def test_odp_save_keeps_each_caption(self):
        saved = content_of(self.saved_by_velmora("captions.odp", export.SaveFormat.ODP))
        style = "{%s}" % fodp.NS["style"]
        graphic = {s.get(style + "name"): s.find(style + "graphic-properties") for s in saved.iter(style + "style")}
        captions = list(saved.iter(DRAW + "caption"))
        kept = [({name.split("}")[1]: value for name, value in graphic[c.get(DRAW + "style-name")].attrib.items()
                  if "caption" in name},
                 (c.get(DRAW + "caption-point-x"), c.get(DRAW + "caption-point-y"), c.get(DRAW + "corner-radius")))
                for c in captions]
        self.assertEqual(kept, [(dict(re.findall(r'draw:([\w-]+)="([^"]*)"', props)),
                                 ("%scm" % x, "%scm" % y, re.search(r'"(.*)"', extra).group(1) if extra else None))
                                for props, (x, y), extra in STYLED_CAPTIONS])

    def test_saves_drawn_as_the_original(self):
        for name, save_format in (("resaved.odp", export.SaveFormat.ODP), ("resaved.pptx", export.SaveFormat.PPTX)):
            with self.subTest(name):
                self.assert_resave_drawn_alike(["captions", "straight captions"], name, save_format)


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
        cls.folder = office_support.class_folder(cls, "velmora-odp-media-")
        source = os.path.join(cls.folder, "media.pptx")
        with open(source, "wb") as out:
            out.write(media_deck())
        cls.odp, = office_support.convert(source, to="odp")
        cls.pdf, = office_support.convert(cls.odp)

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


def content_of(path, part="content.xml"):
    with zipfile.ZipFile(path) as package:
        return ET.fromstring(package.read(part))


def connectors_of(root):
    """Each connector of a content part: (its kind, then its start's and end's shape names and glue points)."""
    named = {e.get(DRAW + "id"): e.get(DRAW + "name") for e in root.iter() if e.get(DRAW + "id")}
    return [(c.get(DRAW + "type"), named.get(c.get(DRAW + "start-shape")), c.get(DRAW + "start-glue-point"),
             named.get(c.get(DRAW + "end-shape")), c.get(DRAW + "end-glue-point"))
            for c in root.iter(DRAW + "connector")]


GLUE_STYLES = "".join(fodp.graphic_style(name, properties) for name, properties in (
    ("box", 'draw:fill="solid" draw:fill-color="#77bc65" draw:stroke="solid" svg:stroke-color="#000000"'),
    ("wire", 'draw:fill="none" draw:stroke="solid" svg:stroke-color="#c9211e" svg:stroke-width="0.08cm" '
             'draw:marker-end="Arrow" draw:marker-end-width="0.4cm"')))
# (name, kind, box); then connectors (kind, start, end): a side of a box, an ellipse's side and a diamond's corner
GLUED = [("a", "rectangle", (1.5, 2.5, 5, 2.5)), ("b", "ellipse", (11, 2, 5, 3)), ("c", "diamond", (20, 2, 5, 3.5)),
         ("d", "rectangle", (1.5, 10, 5, 2.5)), ("e", "rectangle", (20, 10.5, 5, 2.5))]
WIRES = [("standard", ("a", 1), ("b", 3)), ("curve", ("b", 2), ("d", 0)), ("line", ("c", 2), ("e", 0)),
         ("standard", ("d", 1), ("e", 3))]


def glued_document():
    """Boxes joined by connectors whose stored ends are stale: LibreOffice lays them between their glue points."""
    shapes = "".join(fodp.glued(fodp.custom_shape(kind, at, "box", name=name), name) for name, kind, at in GLUED)
    wires = "".join(fodp.connector("wire", *wire) for wire in WIRES)
    return fodp.document([fodp.page(1, shapes + wires)], fodp.page_style() + GLUE_STYLES)


def glued_pptx():
    """A PPTX deck of boxes and an ellipse joined at their sites: the ellipse's between its sides and a box's."""
    def box(shape_id, preset, at):
        return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Box %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
                '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom>%s<a:ln w="6350">%s</a:ln></p:spPr></p:sp>'
                % (shape_id, shape_id, foreign.xfrm(*at), preset, foreign.solid("77BC65"), foreign.solid("000000")))

    def wire(shape_id, preset, start, end):
        return ('<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="%d" name="Wire %d"/><p:cNvCxnSpPr><a:stCxn id="%d" idx="%d"/>'
                '<a:endCxn id="%d" idx="%d"/></p:cNvCxnSpPr><p:nvPr/></p:nvCxnSpPr><p:spPr>%s<a:prstGeom prst="%s">'
                '<a:avLst/></a:prstGeom><a:ln w="19050">%s</a:ln></p:spPr></p:cxnSp>'
                % (shape_id, shape_id, *start, *end, foreign.xfrm(40, 40, 30, 30), preset, foreign.solid("C00000")))
    tree = (box(2, "rect", (100, 100, 120, 70)) + box(3, "ellipse", (350, 200, 140, 100)) + box(4, "rect", (100, 380, 120, 70))
            + box(5, "rect", (560, 60, 100, 60)) + wire(6, "bentConnector3", (2, 3), (3, 1))
            + wire(7, "straightConnector1", (3, 3), (4, 3)) + wire(8, "curvedConnector3", (3, 7), (5, 2)))
    return foreign.package([(1, tree)])


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class GluedConnectorsTest(office_support.DrawnFlatDocumentTestCase):
    """Connectors glued to their shapes stay glued in an ODP save: of a LibreOffice document, where LibreOffice
    lays them again as it laid the original, and of a PPTX deck, glued where LibreOffice's own ODP export glues
    them."""
    PREFIX = "velmora-odp-glue-"

    @staticmethod
    def document():
        return glued_document()

    def test_odp_save_glues_each_connector_to_its_shapes(self):
        saved = content_of(self.saved_by_velmora("glued.odp", export.SaveFormat.ODP))
        self.assertEqual(connectors_of(saved), [(kind, start, str(at), end, str(to))
                                                for kind, (start, at), (end, to) in WIRES])
        # each id once in the document
        ids = [e.get("{http://www.w3.org/XML/1998/namespace}id") for e in saved.iter()]
        ids = [i for i in ids if i]
        self.assertEqual(len(ids), len(set(ids)))

    def test_odp_save_drawn_as_the_original(self):
        self.assert_resave_drawn_alike(["connectors"], "resaved.odp", export.SaveFormat.ODP)

    def test_pptx_deck_saved_as_odp_glued_as_libreoffice_glues_it(self):
        source = os.path.join(self.folder, "glued.pptx")
        with open(source, "wb") as out:
            out.write(glued_pptx())
        theirs, = office_support.convert(source, to="odp", folder=os.path.join(self.folder))
        os.rename(theirs, os.path.join(self.folder, "libreoffice.odp"))
        mine = os.path.join(self.folder, "velmora.odp")
        with dudeze.Presentation(source) as deck:
            deck.save(mine, export.SaveFormat.ODP)
        expected = connectors_of(content_of(os.path.join(self.folder, "libreoffice.odp")))
        self.assertEqual([glue[2::2] for glue in connectors_of(content_of(mine))], [glue[2::2] for glue in expected])
        self.assertEqual([glue[0] for glue in connectors_of(content_of(mine))], ["standard", "line", "curve"])
        pdfs = office_support.convert(source, mine)
        self.assertLess(office_support.share_off(*office_support.cropped_alike(
            *(office_support.page_pixels(pdf, 1, self.DPI) for pdf in pdfs))), self.SHARE)


# (x1, y1, x2, y2 in cm, more of the measure's style, the length it shows: none without LibreOffice's fields)
MEASURES = [(3, 5, 13, 5, ' draw:unit="cm" draw:show-unit="true"', "10cm"),
            (18, 3, 22, 12, ' draw:line-distance="0.5cm" draw:unit="mm" draw:decimal-places="1"', "98.5"),
            (12, 12, 4, 9, ' draw:placing="below" draw:guide-overhang="0.4cm" draw:guide-distance="0.3cm"', "3.36"),
            (4, 14.5, 10, 14.5, "", None)]
# A second page's measures of their own guide lengths and text sides: (x1, y1, x2, y2 in cm, more of the style,
# the length shown, the side of the dimension line its label lies on: "up", "down" as the label reads, "on" it,
# the line broken around it)
ALIGNED = [(2, 3, 10, 3, ' draw:start-guide="0.5cm" draw:end-guide="1cm" draw:unit="cm"', "8", "up"),
           (14, 3, 22, 3, ' draw:measure-vertical-align="below" draw:unit="cm"', "8", "down"),
           (2, 7, 10, 7, ' draw:measure-vertical-align="center" draw:unit="cm" draw:show-unit="true"', "8cm", "on"),
           (14, 7, 22, 7, ' draw:placing="below" draw:unit="cm"', "8", "up"),
           (10, 11, 2, 11, ' draw:placing="below" draw:measure-vertical-align="above" draw:unit="cm"', "8", "down"),
           (25, 2, 25, 13, ' draw:measure-vertical-align="center" draw:parallel="false" draw:measure-align="inside" '
            'draw:unit="cm"', "11", "on"),
           (14, 14, 22, 12, ' draw:measure-vertical-align="below" draw:end-guide="0.4cm" draw:unit="mm"', "82.46",
            "down")]
# A third page's measures of their text outside a guide: (x1, y1, x2, y2 in cm, more of the style, the length shown,
# the guide it lies past: "start", "end")
OUTSIDE = [(3, 4, 11, 4, ' draw:measure-align="left-outside" draw:unit="cm"', "8", "start"),
           (15, 4, 23, 4, ' draw:measure-align="right-outside" draw:unit="cm"', "8", "end"),
           (3, 8, 11, 8, ' draw:measure-align="left-outside" draw:measure-vertical-align="center" draw:unit="cm"', "8",
            "start"),
           (15, 8, 23, 8, ' draw:measure-align="right-outside" draw:placing="below" draw:unit="cm"', "8", "end"),
           (3, 12, 11.5, 12, ' draw:measure-align="right-outside" draw:unit="mm"', "85", "end"),
           (26, 3, 26, 13, ' draw:measure-align="left-outside" draw:unit="cm"', "10", "start")]
# A fourth page's measures of their text placed automatically, short enough that LibreOffice turns their
# arrowheads round outside the guides (where the arrowheads with the text's ink between them do not fit; on the
# line, the text takes the room of the line broken around it), or too short for the text, which it puts
# outside the start's guide: (x1, y1, x2, y2 in cm, more of the style, the length shown, where the arrowheads
# stand: "in", "out", where the text stands: "between", "start")
AUTOMATIC = [(3, 4, 4, 4, ' draw:unit="cm" draw:decimal-places="0"', "1", "in", "between"),
             (7, 4, 7.8, 4, ' draw:unit="cm" draw:decimal-places="0"', "1", "out", "between"),
             (11, 4, 11.9, 4, ' draw:unit="cm" draw:decimal-places="0" draw:measure-vertical-align="center"', "1", "out",
              "between"),
             (15, 4, 16.5, 4, ' draw:unit="mm"', "15", "in", "between"),
             (19, 4, 20.35, 4, ' draw:unit="mm" draw:measure-align="automatic"', "13.5", "out", "between"),
             (7, 9, 7.9, 9, ' draw:unit="mm" draw:show-unit="true"', "9mm", "out", "start"),
             (11, 9, 11.8, 9, ' draw:unit="cm" draw:decimal-places="0" draw:placing="below"', "1", "out", "between"),
             (24, 3, 24, 3.8, ' draw:unit="cm" draw:decimal-places="0"', "1", "out", "between")]
FIELDS = '<text:p><text:measure text:kind="value">1</text:measure><text:measure text:kind="unit"/></text:p>'
MEASURED_PAGES = ["measures", "aligned", "outside", "automatic"]


def measured_document():
    measures = [MEASURES] + [[case[:6] for case in cases] for cases in (ALIGNED, OUTSIDE, AUTOMATIC)]
    styles = "".join(fodp.graphic_style("m%d_%d" % (n, i), 'draw:stroke="solid" svg:stroke-color="#000000" draw:fill="none" '
                                        'draw:marker-start="Arrow" draw:marker-start-width="0.2cm" draw:marker-end="Arrow" '
                                        'draw:marker-end-width="0.2cm"' + more, text='fo:font-size="14pt"')
                     for n, cases in enumerate(measures) for i, (*_, more, _) in enumerate(cases))
    pages = ["".join('<draw:measure draw:style-name="m%d_%d" draw:layer="layout" svg:x1="%scm" svg:y1="%scm" svg:x2="%scm" '
                     'svg:y2="%scm">%s</draw:measure>' % (n, i, *ends, FIELDS if shown else "<text:p/>")
                     for i, (*ends, _, shown) in enumerate(cases)) for n, cases in enumerate(measures)]
    return fodp.document([fodp.page(n, shapes) for n, shapes in enumerate(pages, 1)], fodp.page_style() + styles)


def ends_of(shape):
    """A line shape's ends in cm, as drawn (its flips)."""
    x0, y0, x1, y1 = (v / CM for v in (shape.x, shape.y, shape.x + shape.width, shape.y + shape.height))
    if shape.frame.flip_h == dudeze.NullableBool.TRUE:
        x0, x1 = x1, x0
    if shape.frame.flip_v == dudeze.NullableBool.TRUE:
        y0, y1 = y1, y0
    return tuple(round(v, 2) for v in (x0, y0, x1, y1))


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class MeasuresTest(office_support.DrawnFlatDocumentTestCase):
    """Measures read as what LibreOffice draws of them, their length in their unit, their guides as long and their
    text on the side their style says, an ODP save writing each as the measure it was."""
    PREFIX = "velmora-odp-measures-"
    VELMORA_PDF = True

    @staticmethod
    def document():
        return measured_document()

    def test_read_as_a_dimension_line_its_guides_and_its_length(self):
        with self.opened() as deck:
            groups = list(deck.dudeze[0].shapes)
            first = list(groups[0].shapes)
            # the dimension line 0.8 cm above the points, the guides from 0.1 cm off them to 0.2 cm past it
            self.assertEqual([tuple(round(v / CM, 2) for v in (s.x, s.y, s.width, s.height)) for s in first[:3]],
                             [(3, 4.2, 10, 0), (3, 4, 0, 0.9), (13, 4, 0, 0.9)])
            self.assertEqual([(s.line_format.begin_arrowhead_style, s.line_format.end_arrowhead_style)
                              for s in first[:3]], [(dudeze.LineArrowheadStyle.TRIANGLE,) * 2]
                             + [(dudeze.LineArrowheadStyle.NONE,) * 2] * 2)
            labels = [[s.text_frame.text for s in group.shapes][3:] for group in groups]
            self.assertEqual(labels, [[shown] if shown else [] for *_, shown in MEASURES])
            del first, groups

    def test_guides_and_text_as_their_styles_say(self):
        arrow, none = dudeze.LineArrowheadStyle.TRIANGLE, dudeze.LineArrowheadStyle.NONE
        with self.opened() as deck:
            groups = [list(group.shapes) for group in deck.dudeze[1].shapes]
            # the guides 0.5 cm and 1 cm longer towards the points
            self.assertEqual([ends_of(s) for s in groups[0][:3]], [(2, 2.2, 10, 2.2), (2, 3.4, 2, 2), (10, 3.9, 10, 2)])
            # a line broken around its text, an arrowhead at each end
            broken = groups[2][:2]
            self.assertEqual([(s.line_format.begin_arrowhead_style, s.line_format.end_arrowhead_style) for s in broken],
                             [(arrow, none), (none, arrow)])
            self.assertEqual([ends_of(s)[::2] for s in broken], [(2, 5.43), (6.57, 10)])
            sides = []
            for group, (x1, y1, x2, y2, *_) in zip(groups, ALIGNED):
                line, label = group[0], group[-1]
                angle = math.atan2(-(y2 - y1), x2 - x1)
                if angle < -1e-9 or angle >= math.pi - 1e-9:
                    angle += math.pi if angle < 0 else -math.pi
                up = (-math.sin(angle), -math.cos(angle))
                mid = [(a + b) / 2 for a, b in zip(ends_of(line)[:2], ends_of(group[1 if len(group) == 5 else 0])[2:])]
                centre = ((label.x + label.width / 2) / CM - mid[0], (label.y + label.height / 2) / CM - mid[1])
                along = centre[0] * up[0] + centre[1] * up[1]
                sides.append("on" if abs(along) < 0.01 else "up" if along > 0 else "down")
                self.assertEqual(label.text_frame.text, ALIGNED[len(sides) - 1][5])
            self.assertEqual(sides, [side for *_, side in ALIGNED])
            del groups, broken

    def assert_lengths_placed(self, page):
        """Each length on page `page` (from 1) where LibreOffice draws it."""
        for theirs, ours in zip(*(office_support.page_boxes(each)[page - 1] for each in (self.pdf, self.velmora_pdf))):
            with self.subTest(theirs[0]):
                self.assertEqual(ours[0], theirs[0])
                for a, b in ((1, 3), (2, 4)):
                    self.assertAlmostEqual((ours[a] + ours[b]) / 2 / CM, (theirs[a] + theirs[b]) / 2 / CM, delta=0.1)

    def test_arrowheads_turned_round_outside_the_guides_by_the_text(self):
        arrow, none = dudeze.LineArrowheadStyle.TRIANGLE, dudeze.LineArrowheadStyle.NONE
        with self.opened() as deck:
            groups = [list(group.shapes) for group in deck.dudeze[2].shapes]
            for group, (x1, y1, x2, y2, _, shown, past) in zip(groups, OUTSIDE):
                with self.subTest(shown=shown, past=past):
                    # the whole dimension line, its guides, then a stub out from each of its ends with the arrowhead
                    self.assertEqual(len(group), 6)
                    self.assertEqual([(s.line_format.begin_arrowhead_style, s.line_format.end_arrowhead_style)
                                      for s in group[:5]], [(none, none)] * 3 + [(arrow, none), (none, arrow)])
                    line, start, end = ends_of(group[0]), ends_of(group[3]), ends_of(group[4])
                    self.assertEqual((start[:2], end[2:]), (line[:2], line[2:]))
                    length = math.hypot(x2 - x1, y2 - y1)
                    unit = ((x2 - x1) / length, (y2 - y1) / length)
                    label = group[5]
                    centre = ((label.x + label.width / 2) / CM, (label.y + label.height / 2) / CM)
                    along = (centre[0] - line[0]) * unit[0] + (centre[1] - line[1]) * unit[1]
                    self.assertEqual("start" if along < 0 else "end" if along > length else "between", past)
                    self.assertEqual(label.text_frame.text, shown)
            del groups
        self.assert_lengths_placed(3)

    def test_arrowheads_outside_where_the_text_leaves_no_room(self):
        arrow, none = dudeze.LineArrowheadStyle.TRIANGLE, dudeze.LineArrowheadStyle.NONE
        with self.opened() as deck:
            groups = [list(group.shapes) for group in deck.dudeze[3].shapes]
            for group, (x1, y1, x2, y2, more, shown, arrows, past) in zip(groups, AUTOMATIC):
                with self.subTest(more, length=math.hypot(x2 - x1, y2 - y1)):
                    heads = [(s.line_format.begin_arrowhead_style, s.line_format.end_arrowhead_style) for s in group[:-1]]
                    # inside: the dimension line's; outside: the stubs' (on the line, no line between the guides)
                    self.assertEqual(heads, [(arrow, arrow), (none, none), (none, none)] if arrows == "in" else
                                     [(none, none)] * (len(group) - 3) + [(arrow, none), (none, arrow)])
                    if "center" in more:
                        self.assertEqual([ends_of(s)[:2] == ends_of(s)[2:] for s in group[:2]], [True, True])
                    length = math.hypot(x2 - x1, y2 - y1)
                    line, label = ends_of(group[0]), group[-1]
                    centre = ((label.x + label.width / 2) / CM, (label.y + label.height / 2) / CM)
                    along = ((centre[0] - line[0]) * (x2 - x1) + (centre[1] - line[1]) * (y2 - y1)) / length
                    self.assertEqual("start" if along < 0 else "between", past)
                    self.assertEqual(label.text_frame.text, shown)
            del groups
        self.assert_lengths_placed(4)

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(MEASURED_PAGES)

    def test_odp_save_keeps_each_measure(self):
        path = self.saved_by_velmora("measures.odp", export.SaveFormat.ODP)
        saved, styles = content_of(path), {}
        for style in saved.iter("{%s}style" % fodp.NS["style"]):
            props = style.find("{%s}graphic-properties" % fodp.NS["style"])
            styles[style.get("{%s}name" % fodp.NS["style"])] = {} if props is None else props.attrib
        svg, text = "{%s}" % fodp.NS["svg"], "{%s}" % fodp.NS["text"]
        measures = list(saved.iter(DRAW + "measure"))
        cases = MEASURES + [case[:6] for case in ALIGNED + OUTSIDE + AUTOMATIC]
        ends = [tuple(round(float(m.get(svg + a).rstrip("pt")) / CM, 3) for a in ("x1", "y1", "x2", "y2")) for m in measures]
        self.assertEqual(ends, [tuple(float(v) for v in measure[:4]) for measure in cases])
        self.assertEqual([[f.get(text + "kind") for f in m.iter(text + "measure")] for m in measures],
                         [["value", "unit"] if shown else [] for *_, shown in cases])
        self.assertEqual(list(saved.iter(DRAW + "g")), [])
        # the style's settings of each as read (lengths in cm, to a thousandth)
        for measure, (*_, more, _) in zip(measures, cases):
            with self.subTest(more):
                props = styles[measure.get(DRAW + "style-name")]
                for name, value in re.findall(r'draw:([\w-]+)="([^"]*)"', more):
                    got = props.get(DRAW + name)
                    if re.fullmatch(r"[\d.]+cm", value):
                        got, value = round(float(got.rstrip("pt")) / CM, 3), float(value[:-2])
                    self.assertEqual(got, value, name)
                self.assertEqual((props.get(DRAW + "marker-start") is not None, props.get(DRAW + "marker-end") is not None),
                                 (True, True))

    def test_saves_drawn_as_the_original(self):
        for name, save_format in (("resaved.odp", export.SaveFormat.ODP), ("resaved.pptx", export.SaveFormat.PPTX)):
            with self.subTest(name):
                self.assert_resave_drawn_alike(MEASURED_PAGES, name, save_format)


HATCHES = (
    '<draw:hatch draw:name="Thirty" draw:style="single" draw:color="#c9211e" draw:distance="0.3cm" '
    'draw:rotation="300"/>'
    '<draw:hatch draw:name="Wide_20_grid" draw:display-name="Wide grid" draw:style="double" draw:color="#2a6099" '
    'draw:distance="0.5cm" draw:rotation="150"/>'
    '<draw:hatch draw:name="Triple" draw:style="triple" draw:color="#000000" draw:distance="0.4cm" '
    'draw:rotation="0"/>'
    # a preset's hatch, named after it, under a name of its own to show
    '<draw:hatch draw:name="Pattern_dotGrid" draw:display-name="Dotted grid" draw:style="double" '
    'draw:color="#00a933" draw:distance="0.399cm" draw:rotation="0"/>')
# (style, hatch, its background: none when not solid)
HATCHED = [("h1", "Thirty", "#ffffd7"), ("h2", "Wide_20_grid", None), ("h3", "Triple", "#dddddd"),
           ("h4", "Pattern_dotGrid", "#ffffff")]


def hatched_document():
    styles = "".join(fodp.graphic_style(name, 'draw:fill="hatch" draw:fill-hatch-name="%s" draw:fill-hatch-solid="%s"%s '
                                        'draw:stroke="none"' % (hatch, "true" if back else "false",
                                                               ' draw:fill-color="%s"' % back if back else ""))
                     for name, hatch, back in HATCHED)
    shapes = "".join('<draw:rect draw:style-name="%s" draw:layer="layout" %s><text:p/></draw:rect>'
                     % (name, fodp.box(1 + 6.75 * i, 2, 6, 10)) for i, (name, _, _) in enumerate(HATCHED))
    return fodp.document([fodp.page(1, shapes)], fodp.page_style() + styles, common=HATCHES)


def pattern_deck():
    """A deck of preset patterns of one line, two and three, on a background and without one."""
    deck = dudeze.Presentation()
    shapes = deck.dudeze[0].shapes
    shapes.clear()
    for i, (style, back) in enumerate(((PS.PERCENT20, (255, 255, 255, 204)), (PS.DIAGONAL_CROSS, (255, 255, 255, 255)),
                                       (PS.PERCENT70, (255, 221, 221, 255)), (PS.DARK_HORIZONTAL, (255, 230, 245, 230)))):
        shape = shapes.add_auto_shape(ST.RECTANGLE, 30 + 170 * i, 80, 150, 300)
        fill = shape.fill_format
        fill.fill_type = dudeze.FillType.PATTERN
        fill.pattern_format.pattern_style = style
        fill.pattern_format.fore_color.color = mirotal.Color.from_argb(255, 192, 0, 0)
        fill.pattern_format.back_color.color = mirotal.Color.from_argb(*back)
        shape.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL
        del fill, shape
    del shapes
    return deck


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class HatchesTest(office_support.DrawnFlatDocumentTestCase):
    """Hatches of their own distance, angle, lines and colour: read as the nearest pattern drawn as the hatch,
    an ODP save keeping each; a deck's patterns saved as ODP as the hatches LibreOffice draws them as."""
    PREFIX = "velmora-odp-hatches-"

    @staticmethod
    def document():
        return hatched_document()

    def test_read_as_the_nearest_patterns(self):
        with self.opened() as deck:
            patterns = [(s.fill_format.pattern_format.pattern_style,
                         s.fill_format.pattern_format.fore_color.color.to_argb() & 0xFFFFFFFF,
                         s.fill_format.pattern_format.back_color.color.to_argb() & 0xFFFFFFFF)
                        for s in deck.dudeze[0].shapes]
        self.assertEqual(patterns, [(PS.UPWARD_DIAGONAL, 0xFFC9211E, 0xFFFFFFD7), (PS.CROSS, 0xFF2A6099, 0x00FFFFFF),
                                    (PS.CROSS, 0xFF000000, 0xFFDDDDDD), (PS.DOTTED_GRID, 0xFF00A933, 0xFFFFFFFF)])

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(["hatches"])

    def test_odp_save_keeps_each_hatch(self):
        path = self.saved_by_velmora("hatches.odp", export.SaveFormat.ODP)
        hatches = {h.get(DRAW + "name"): h for h in content_of(path, "styles.xml").iter(DRAW + "hatch")}
        graphic = {s.get("{%s}name" % fodp.NS["style"]): s.find("{%s}graphic-properties" % fodp.NS["style"])
                   for s in content_of(path).iter("{%s}style" % fodp.NS["style"])}
        fills = [props for props in graphic.values() if props is not None and props.get(DRAW + "fill") == "hatch"]
        def centimetres(length):
            return float(length[:-2]) if length.endswith("cm") else float(length.rstrip("pt")) / CM
        kept = [(h.get(DRAW + "style"), round(centimetres(h.get(DRAW + "distance")), 3), h.get(DRAW + "rotation"),
                 h.get(DRAW + "color"), props.get(DRAW + "fill-hatch-solid"), props.get(DRAW + "fill-color"))
                for props in fills for h in [hatches[props.get(DRAW + "fill-hatch-name")]]]
        self.assertEqual(kept, [("single", 0.3, "300", "#c9211e", "true", "#ffffd7"),
                                ("double", 0.5, "150", "#2a6099", "false", None),
                                ("triple", 0.4, "0", "#000000", "true", "#dddddd"),
                                ("double", 0.399, "0", "#00a933", "true", "#ffffff")])
        # under the names read, then the document's hatches no shape takes
        self.assertEqual([(h.get(DRAW + "name"), h.get(DRAW + "display-name")) for h in hatches.values()],
                         [("Thirty", None), ("Wide_20_grid", "Wide grid"), ("Triple", None),
                          ("Pattern_dotGrid", "Dotted grid"), ("Slant", None), ("Grid", None)])

    def test_odp_save_names_hatches_apart(self):
        # a copied page's hatch of another colour under a name of its own, a new pattern's named as before
        with self.opened() as deck:
            deck.dudeze.add_clone(deck.dudeze[0])
            shapes = deck.dudeze[1].shapes
            shapes[0].fill_format.pattern_format.pattern_style = PS.DIAGONAL_BRICK
            shapes[2].fill_format.pattern_format.fore_color.color = mirotal.Color.from_argb(255, 0, 128, 0)
            del shapes
            path = os.path.join(self.folder, "named.odp")
            deck.save(path, export.SaveFormat.ODP)
        hatches = {(h.get(DRAW + "name"), h.get(DRAW + "display-name"), h.get(DRAW + "color"))
                   for h in content_of(path, "styles.xml").iter(DRAW + "hatch")}
        self.assertEqual(hatches, {("Thirty", None, "#c9211e"), ("Wide_20_grid", "Wide grid", "#2a6099"),
                                   ("Triple", None, "#000000"), ("Triple_2", None, "#008000"),
                                   ("Pattern_dotGrid", "Dotted grid", "#00a933"),
                                   ("Pattern_diagBrick", None, "#c9211e"), ("Slant", None, "#000000"),
                                   ("Grid", None, "#2a6099")})

    def test_odp_save_drawn_as_the_original(self):
        self.assert_resave_drawn_alike(["hatches"], "resaved.odp", export.SaveFormat.ODP)

    def test_patterns_saved_as_odp_drawn_as_libreoffice_draws_the_pptx(self):
        deck = pattern_deck()
        paths = [os.path.join(self.folder, "patterns." + suffix) for suffix in ("pptx", "odp")]
        for path, save_format in zip(paths, (export.SaveFormat.PPTX, export.SaveFormat.ODP)):
            deck.save(path, save_format)
        with dudeze.Presentation(paths[1]) as back:
            self.assertEqual([s.fill_format.pattern_format.pattern_style for s in back.dudeze[0].shapes],
                             [PS.PERCENT20, PS.DIAGONAL_CROSS, PS.PERCENT70, PS.DARK_HORIZONTAL])
        del deck
        pptx, odp = office_support.convert(*paths)
        self.assertLess(office_support.share_off(*office_support.cropped_alike(
            office_support.page_pixels(pptx, 1, self.DPI), office_support.page_pixels(odp, 1, self.DPI))), 0.002)


# Each linked medium's parameters, as read: (name, value)
PLUGIN_PARAMS = [[("Loop", "false"), ("Mute", "true"), ("VolumeDB", "0"), ("MediaMimeType", "audio/wav")],
                 [("MediaMimeType", "audio/wav"), ("Zoom", "fit"), ("Loop", "false"), ("Mute", "false"),
                  ("VolumeDB", "-10")],
                 [("Loop", "false"), ("Mute", "false"), ("VolumeDB", "-3"), ("StartTime", "1.5")]]


def plugin_document():
    """Linked media of LibreOffice's parameters and others: muted, and quieter by 10 and by 3 decibels."""
    def plugin(x, params):
        return ('<draw:frame draw:style-name="plain" draw:layer="layout" %s><draw:plugin xlink:href="file:///media/clip.wav" '
                'xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad" draw:mime-type="application/vnd.sun.star.media">'
                '%s</draw:plugin></draw:frame>' % (fodp.box(x, 2, 2, 2), "".join(
                    '<draw:param draw:name="%s" draw:value="%s"/>' % param for param in params)))
    return fodp.document([fodp.page(1, "".join(plugin(2 + 4 * n, params) for n, params in enumerate(PLUGIN_PARAMS)))],
                         fodp.page_style() + fodp.graphic_style("plain", 'draw:fill="none" draw:stroke="none"'))


def plugin_params(data):
    """Each draw:plugin's parameters in an ODP package's content: (name, value)."""
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        content = ET.fromstring(package.read("content.xml"))
    return [[(p.get(DRAW + "name"), p.get(DRAW + "value")) for p in plugin.iter(DRAW + "param")]
            for plugin in content.iter(DRAW + "plugin")]


class MediaParametersTest(velmora_support.LiveHandlesTestCase):
    """A medium's mute and volume read as its frame's volume; its parameters written back by an ODP save as
    read, those of what the user changed anew and the others in their places."""

    def saved(self, change=None):
        with dudeze.Presentation(io.BytesIO(plugin_document().encode())) as deck:
            shapes = list(deck.dudeze[0].shapes)
            self.assertEqual([s.volume for s in shapes],
                             [dudeze.AudioVolumeMode.MUTE, dudeze.AudioVolumeMode.LOW, dudeze.AudioVolumeMode.MEDIUM])
            if change:
                change(shapes)
            del shapes
            out = io.BytesIO()
            deck.save(out, export.SaveFormat.ODP)
            del deck
        return out.getvalue()

    def test_parameters_kept_as_read(self):
        self.assertEqual(plugin_params(self.saved()), PLUGIN_PARAMS)

    def test_changed_ones_written_anew_in_their_places(self):
        def change(shapes):
            shapes[1].play_loop_mode = True
            shapes[2].volume = dudeze.AudioVolumeMode.MUTE
        expected = [PLUGIN_PARAMS[0], [("MediaMimeType", "audio/wav"), ("Zoom", "fit"), ("Loop", "true"),
                                       ("Mute", "false"), ("VolumeDB", "-10")],
                    [("Loop", "false"), ("Mute", "true"), ("StartTime", "1.5")]]
        self.assertEqual(plugin_params(self.saved(change)), expected)


class ChartCameraTest(velmora_support.LiveHandlesTestCase):
    """A 3-D chart's focal length and distance kept by an ODP save."""

    def test_focal_length_and_distance_kept(self):
        scene = THREE_D.replace('chart:right-angled-axes="true"', 'chart:right-angled-axes="false"').replace(
            'dr3d:projection="parallel"', 'dr3d:projection="perspective" dr3d:distance="4.2cm" dr3d:focal-length="8cm"')
        document = fodp.document([fodp.page(1, scene)], fodp.page_style())
        with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
            out = io.BytesIO()
            deck.save(out, export.SaveFormat.ODP)
            del deck
        with zipfile.ZipFile(out) as package:
            chart = ET.fromstring(package.read("Object 1/content.xml"))
        plot = chart.find(".//{%s}plot-area" % fodp.NS["chart"])
        dr3d = "{%s}" % fodp.NS["dr3d"]
        self.assertEqual((plot.get(dr3d + "projection"), plot.get(dr3d + "focal-length"), plot.get(dr3d + "distance")),
                         ("perspective", "8cm", "4.2cm"))


if __name__ == "__main__":
    unittest.main()
