"""Bullets drawn in their own font, colour and size (set on the paragraph or
inherited from the master's body style), numbered bullets in their numbering
style from their start, picture bullets at their size, and shapes whose geometry shades parts of their fill
(a can's top, a cube's faces) drawn as vector fills in a PDF (a picture fill as its picture once under
translucent shades); each checked by
velmora's pixels at known places and beside LibreOffice's drawing of the deck."""
import io
import os
import shutil
import subprocess
import tempfile
import unittest

import image_support
import office_support
import pptx_producer_support as producer
import velmora_support
from pptx_dml_support import loaded
from pptx_foreign_support import package, placeholder, solid, xfrm
from test_dudeze_pptx_styles import svg_texts, text_box
from velmora import mirotal
from velmora.dudeze import export

POPPLER = shutil.which("pdftoppm") and shutil.which("pdfimages") and shutil.which("pdftotext")
OFFICE = office_support.OFFICE and POPPLER
HANG = 'marL="457200" indent="-457200">'  # the text half an inch in, the bullet hanging in front of it
RED = (255, 0, 0)
ACCENT2 = (0xC0, 0x50, 0x4D)  # the package theme's second accent
BLACK = (0, 0, 0)


def symbol_bullet(colour=None, percent=None, font="Wingdings", char="\u00a7"):
    return (HANG + ('<a:buClr><a:srgbClr val="%02X%02X%02X"/></a:buClr>' % colour if colour else "")
            + ('<a:buSzPct val="%d"/>' % (percent * 1000) if percent else "")
            + '<a:buFont typeface="%s" pitchFamily="2" charset="2"/><a:buChar char="%s"/>' % (font, char))


def paragraph(text, p_pr=""):
    """A paragraph of 24 point text; `p_pr` the a:pPr's attributes, '>', then its content."""
    return ('<a:p>%s<a:r><a:rPr lang="en-US" sz="2400"/><a:t>%s</a:t></a:r></a:p>'
            % ("<a:pPr %s</a:pPr>" % p_pr if p_pr else "", text))


def body(paragraphs):
    """The slide's body placeholder (the master's body style's), a plain frame of its own."""
    return placeholder(2, "Content 1", 'idx="1"', xfrm(20, 20, 600, 200) + '<a:prstGeom prst="rect"><a:avLst/>'
                       '</a:prstGeom><a:noFill/>').replace(
        "</p:sp>", "<p:txBody><a:bodyPr/><a:lstStyle/>%s</p:txBody></p:sp>" % "".join(paragraphs))


# Slide 1: a red Wingdings square at 150 % of the 24 point text and the same
# square at the text's size and colour. Slide 2: the master's body style's
# bullet in accent 2 at the layout's 150 %, then a paragraph that takes the
# text's colour, size and font instead.
# Slide 3: a lettered list from c, in blue.
# Slide 4: red over blue stripes as picture bullets at the text's size and twice it.
SLIDES = [
    text_box(2, [paragraph("Large", symbol_bullet(RED, 150))], (20, 20, 600, 80))
    + text_box(3, [paragraph("Plain", symbol_bullet())], (20, 140, 600, 80)),
    body([paragraph("Inherited"), paragraph("Own", '><a:buClrTx/><a:buSzPct val="100000"/><a:buFontTx/>')]),
    text_box(2, [paragraph(word, HANG + '<a:buClr><a:srgbClr val="0000FF"/></a:buClr><a:buAutoNum '
                           'type="alphaLcParenR" startAt="3"/>') for word in ("Third", "Fourth")],
             (20, 20, 600, 120)),
    text_box(2, producer.PICTURE_BULLETS, (20, 20, 600, 160)),
]
MASTER_BULLET = ('<a:lvl1pPr marL="457200" indent="-457200"><a:buClr><a:schemeClr val="accent2"/></a:buClr>'
                 '<a:buFont typeface="Arial"/><a:buChar char="\u25a0"/><a:defRPr sz="2800"/></a:lvl1pPr>')


# The layout's content placeholder sets the size of its first level's bullets.
LAYOUT_SIZE = ('</p:spPr><p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:buSzPct val="150000"/></a:lvl1pPr>'
               '</a:lstStyle><a:p><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp>')


def bullet_deck():
    from pptx_producer_support import LAYOUT, MASTER, edited
    return edited(package([(1, tree) for tree in SLIDES], extra_parts={
        "slide rels": [(4, producer.STRIPES_REL)], "ppt/media/image1.png": producer.STRIPES}),
                  [(MASTER, '<p:bodyStyle><a:lvl1pPr><a:defRPr sz="2800"/></a:lvl1pPr></p:bodyStyle>',
                    "<p:bodyStyle>%s</p:bodyStyle>" % MASTER_BULLET),
                   (LAYOUT, solid("00FF00") + "</p:spPr></p:sp>", solid("00FF00") + LAYOUT_SIZE)])


def preset(shape_id, prst, frame, fill):
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Shape %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom>%s<a:ln><a:noFill/></a:ln></p:spPr></p:sp>'
            % (shape_id, shape_id, xfrm(*frame), prst, fill))


FILL = (0x33, 0x66, 0xCC)
GRADIENT = ('<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs><a:gs pos="100000"><a:srgbClr '
            'val="0000FF"/></a:gs></a:gsLst><a:lin ang="0" scaled="0"/></a:gradFill>')


def shaded_deck():
    """A can and a cube in one colour, and a can in a red to blue gradient."""
    return package([(1, preset(2, "can", (40, 40, 200, 300), solid("3366CC"))
                     + preset(3, "cube", (300, 40, 200, 200), solid("3366CC"))
                     + preset(4, "can", (540, 40, 150, 300), GRADIENT))])


def towards(colour, toward, by):
    return tuple(round(c + (toward - c) * by) for c in colour)


MIDDLE = (128, 0, 127)  # the gradient half way along
# (where (points), the colour there): a can's top lightened, a cube's top
# lightened less and its side darkened less, the gradient's shaded per stop.
SHADES = [((140, 55), towards(FILL, 255, 0.4)), ((140, 200), FILL), ((380, 45), towards(FILL, 255, 0.2)),
          ((350, 150), FILL), ((490, 150), towards(FILL, 0, 0.2)), ((615, 55), towards(MIDDLE, 255, 0.4)),
          ((615, 200), MIDDLE)]


# A picture of two bands, blue over orange, filling a can and a cube.
BLUE_BAND, ORANGE_BAND = (0x33, 0x66, 0xCC), (0xCC, 0x66, 0x33)
BANDS = image_support.png_bytes(16, 12, [[BLUE_BAND + (255,)] * 16] * 6 + [[ORANGE_BAND + (255,)] * 16] * 6)
BLIP = '<a:blipFill><a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch></a:blipFill>'


def shaded_picture_deck():
    return package([(1, preset(2, "can", (40, 40, 200, 300), BLIP) + preset(3, "cube", (300, 40, 200, 200), BLIP))],
                   extra_parts={"slide rels": [(1, ("rId2", "image", "../media/image1.png"))],
                                "ppt/media/image1.png": BANDS})


# (where (points), the colour there, whether shaded): the can's top lightened,
# its body as the picture; the cube's top lightened less, its side darkened
# less, its front as the picture.
PICTURE_SHADES = [((140, 55), towards(BLUE_BAND, 255, 0.4), True), ((140, 150), BLUE_BAND, False),
                  ((140, 300), ORANGE_BAND, False), ((380, 45), towards(BLUE_BAND, 255, 0.2), True),
                  ((490, 100), towards(BLUE_BAND, 0, 0.2), True), ((480, 185), towards(ORANGE_BAND, 0, 0.2), True),
                  ((350, 210), ORANGE_BAND, False)]


def thumbnail(slide):
    stream = io.BytesIO()
    slide.get_thumbnail(1, 1).save(stream, mirotal.imaging.ImageFormat.png)
    width, height, rows = image_support.read_png(stream.getvalue())
    return width, height, bytes(v for row in rows for pixel in row for v in pixel[:3])


def ink(picture, box, colour, within=60):
    """The bounds (x0, y0, x1, y1) of the pixels of `box` within `within` of
    `colour` in every channel (None: none), and their count."""
    width, _, data = picture
    found = []
    for y in range(box[1], box[3]):
        for x in range(box[0], box[2]):
            i = (y * width + x) * 3
            if all(abs(data[i + k] - colour[k]) <= within for k in range(3)):
                found.append((x, y))
    if not found:
        return None, 0
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1), len(found)


def pixel(picture, x, y):
    width, _, data = picture
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


# Where each bullet stands: the room before the text of its frame (pixels, one a point).
LARGE, PLAIN = (20, 20, 62, 100), (20, 140, 62, 220)
FIRST, SECOND = (20, 20, 62, 55), (20, 55, 62, 100)
# Slide 4's lines, and the stripes' sizes in them as LibreOffice draws them:
# 0.708 of the bullet's size (the text's times its percentage) high, twice
# that wide, their middle 0.406 of the text's size above the baseline.
PICTURE_LINES = [((20, 20, 300, 47), 17), ((20, 47, 300, 100), 34)]
PICTURE_RISE = 9.75
BLUE = (0, 0, 255)


class BulletsDrawnTest(velmora_support.LiveHandlesTestCase):
    """Each bullet as velmora draws it (`pictures`, one a slide) and, when
    LibreOffice is installed, as LibreOffice draws the same deck (`office`)."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.deck = loaded(bullet_deck())
        cls.pictures = [thumbnail(slide) for slide in cls.deck.dudeze]
        cls.office = None
        if OFFICE:
            with tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "bullets.pptx")
                with open(path, "wb") as out:
                    out.write(bullet_deck())
                pdf, = office_support.convert(path, folder=folder)
                cls.office = [office_support.page_pixels(pdf, page, 72) for page in (1, 2, 3, 4)]
                cls.office_words = office_support.page_words(pdf)

    @classmethod
    def tearDownClass(cls):
        del cls.deck
        super().tearDownClass()

    def drawings(self):
        yield "velmora", self.pictures
        if self.office:
            yield "LibreOffice", self.office

    def test_a_wingdings_bullet_in_its_own_colour_and_size(self):
        texts = svg_texts(self.deck.dudeze[0])
        self.assertEqual([t for t, _ in texts], ["\u25aa", "Large", "\u25aa", "Plain"])
        for who, pictures in self.drawings():
            with self.subTest(who):
                large, count = ink(pictures[0], LARGE, RED)
                plain, _ = ink(pictures[0], PLAIN, BLACK)
                self.assertIsNotNone(large)
                self.assertIsNotNone(plain)
                self.assertEqual(ink(pictures[0], LARGE, BLACK)[1], 0)  # the square is red, not the text's black
                ratio = (large[3] - large[1]) / (plain[3] - plain[1])
                self.assertAlmostEqual(ratio, 1.5, delta=0.25)
                self.assertGreater(count, 20)
                # the larger bullet leaves its line where the text puts it
                words = [ink(pictures[0], (62, top, 200, top + 80), BLACK)[0] for top in (20, 140)]
                self.assertLessEqual(abs((words[0][1] - 20) - (words[1][1] - 140)), 1)

    def test_a_bullet_colour_inherited_from_the_master_body_style(self):
        for who, pictures in self.drawings():
            with self.subTest(who):
                inherited, _ = ink(pictures[1], FIRST, ACCENT2, 30)
                self.assertIsNotNone(inherited)
                self.assertEqual(ink(pictures[1], FIRST, BLACK, 30)[1], 0)
                # the next paragraph's bullet takes its text's colour
                self.assertEqual(ink(pictures[1], SECOND, ACCENT2, 30)[1], 0)
                own, _ = ink(pictures[1], SECOND, BLACK, 30)
                self.assertIsNotNone(own)
                # its size from the layout's placeholder, its colour from the master
                self.assertAlmostEqual((inherited[3] - inherited[1]) / (own[3] - own[1]), 1.5, delta=0.25)
        # the effective bullets say the same: the nearest level that says whose colour it is decides
        paragraphs = self.deck.dudeze[1].shapes[0].text_frame.paragraphs
        bullets = [paragraphs[n].paragraph_format.get_effective().bullet for n in (0, 1)]
        self.assertEqual([b.is_bullet_hard_color for b in bullets], [True, False])
        self.assertEqual([b.color.to_argb() & 0xFFFFFF for b in bullets], [0xC0504D, 0])

    def test_a_numbered_list_from_its_start_in_its_style(self):
        texts = [t for t, _ in svg_texts(self.deck.dudeze[2])]
        self.assertEqual(texts, ["c)", "Third", "d)", "Fourth"])
        for who, pictures in self.drawings():
            with self.subTest(who):
                self.assertIsNotNone(ink(pictures[2], (20, 20, 62, 140), (0, 0, 255))[0])
        if self.office:
            with tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "velmora.pdf")
                self.deck.save(path, export.SaveFormat.PDF)
                self.assertEqual(office_support.page_words(path)[2], self.office_words[2])

    def test_picture_bullets_at_their_size_in_place_of_a_character(self):
        self.assertEqual([t for t, _ in svg_texts(self.deck.dudeze[3])], ["Picture", "Twice"])
        drawings = list(self.drawings())
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "velmora.pdf")
            self.deck.save(path, export.SaveFormat.PDF)
            drawings.append(("velmora's PDF", [None, None, None, office_support.page_pixels(path, 4, 72)]))
        shown = {}
        for who, pictures in drawings:
            for line, height in PICTURE_LINES:
                with self.subTest(who, height=height):
                    red, _ = ink(pictures[3], line, RED)
                    blue, _ = ink(pictures[3], line, BLUE)
                    self.assertIsNotNone(red)
                    self.assertIsNotNone(blue)
                    box = (min(red[0], blue[0]), red[1], max(red[2], blue[2]), blue[3])
                    self.assertLessEqual(abs(red[3] - blue[1]), 1)  # red over blue, half and half
                    self.assertAlmostEqual(box[0], 27, delta=1)
                    self.assertAlmostEqual(box[3] - box[1], height, delta=1.5)
                    self.assertAlmostEqual(box[2] - box[0], 2 * height, delta=2.5)
                    text, _ = ink(pictures[3], (box[2], line[1], line[2], line[3]), BLACK)
                    self.assertIsNotNone(text)
                    # at the margin, or right after a picture wider than the indent
                    self.assertAlmostEqual(text[0], max(box[2], 63), delta=4)
                    self.assertAlmostEqual(text[3] - (box[1] + box[3]) / 2, PICTURE_RISE, delta=1.5)
                    shown[who, height] = box
        if self.office:
            for height in (17, 34):
                with self.subTest(height=height):
                    mine, theirs = shown["velmora", height], shown["LibreOffice", height]
                    self.assertLessEqual(max(abs(a - b) for a, b in zip(mine, theirs)), 3, (mine, theirs))
            # the pictures' room pixel by pixel (without them, half of it is off)
            crop = [office_support.cropped(pictures[3], (20, 20, 96, 100)) for _, pictures in drawings]
            self.assertLess(office_support.share_off(crop[0], crop[1], reach=2), 0.03)
            self.assertLess(office_support.share_off(crop[2], crop[1], reach=2), 0.03)

    def test_the_effective_font_is_the_one_drawn(self):
        paragraphs = self.deck.dudeze[1].shapes[0].text_frame.paragraphs
        bullets = [paragraphs[n].paragraph_format.get_effective().bullet for n in (0, 1)]
        self.assertEqual([b.is_bullet_hard_font for b in bullets], [True, False])
        # the master's Arial; then, where the level says the text's, the text's font
        text = paragraphs[1].portions[0].portion_format.get_effective().latin_font.font_name
        self.assertNotEqual(text, "Arial")
        self.assertEqual([b.font.font_name for b in bullets], ["Arial", text])

    def test_the_effective_bullet_is_the_one_drawn(self):
        """Its colour and fill are its own, else its text's; a picture bullet's picture is the one drawn."""
        from velmora import dudeze
        blue = ('<a:p><a:pPr %s<a:buClrTx/><a:buChar char="\u25a0"/></a:pPr><a:r><a:rPr lang="en-US" sz="2400">'
                '<a:solidFill><a:srgbClr val="0000FF"/></a:solidFill></a:rPr><a:t>Blue</a:t></a:r></a:p>' % HANG)
        tree = text_box(2, [blue, paragraph("Red", symbol_bullet(RED))] + producer.PICTURE_BULLETS, (20, 20, 600, 300))
        deck = loaded(package([(1, tree)], extra_parts={"slide rels": [(1, producer.STRIPES_REL)],
                                                        "ppt/media/image1.png": producer.STRIPES}))
        slide = deck.dudeze[0]
        self.assertIsNotNone(ink(thumbnail(slide), (20, 20, 62, 55), BLUE)[0])  # drawn in its text's blue
        # (its colour, whether it is a picture bullet) paragraph by paragraph
        expected = [(0x0000FF, False), (0xFF0000, False), (0, True), (0, True)]
        for n, (colour, pictured) in enumerate(expected):
            paragraph_format = slide.shapes[0].text_frame.paragraphs[n].paragraph_format
            for way, bullet in (("bullet", paragraph_format.bullet.get_effective()),
                                ("paragraph", paragraph_format.get_effective().bullet)):
                with self.subTest(paragraph=n, way=way):
                    self.assertEqual(bullet.color.to_argb() & 0xFFFFFF, colour)
                    self.assertEqual(bullet.fill_format.fill_type, dudeze.FillType.SOLID)
                    self.assertEqual(bullet.fill_format.solid_fill_color.to_argb() & 0xFFFFFF, colour)
                    image = bullet.picture.image
                    self.assertEqual(image is not None, pictured)
                    if pictured:
                        self.assertEqual(bytes(image.binary_data), producer.STRIPES)
        del slide, deck

    def test_bullets_from_the_text_and_pictures_come_back_as_they_stood(self):
        from pptx_dml_support import saved
        from pptx_foreign_support import parts_of
        deck = loaded(producer.text_bullets_deck())
        paragraphs = deck.dudeze[0].shapes[0].text_frame.paragraphs
        self.assertEqual(paragraphs[0].paragraph_format.bullet.height, 100.0)
        parts = parts_of(saved(deck))
        slide = parts["ppt/slides/slide1.xml"].decode()
        self.assertIn('<a:buClrTx/><a:buSzTx/><a:buFontTx/><a:buChar char="\u2022"/>', slide)
        self.assertEqual(slide.count("<a:buBlip><a:blip r:embed="), 2)
        self.assertIn(producer.STRIPES, parts.values())
        # a size the user sets is written as a percentage
        paragraphs[0].paragraph_format.bullet.height = 150
        slide = parts_of(saved(deck))["ppt/slides/slide1.xml"].decode()
        self.assertIn('<a:buClrTx/><a:buSzPct val="150000"/><a:buFontTx/>', slide)
        self.assertNotIn("buSzTx", slide)

    def test_bullet_size_in_points_and_from_the_text_survive_a_save(self):
        from pptx_dml_support import saved
        from pptx_foreign_support import parts_of
        tree = text_box(2, [paragraph("Points", HANG + '<a:buClrTx/><a:buSzPts val="3600"/><a:buFontTx/>'
                                      '<a:buChar char="\u25a0"/>')], (20, 20, 600, 80))
        deck = loaded(package([(1, tree)]))
        bullet = deck.dudeze[0].shapes[0].text_frame.paragraphs[0].paragraph_format.bullet
        self.assertEqual(bullet.height, -36.0)
        slide = parts_of(saved(deck))["ppt/slides/slide1.xml"].decode()
        self.assertIn('<a:buClrTx/><a:buSzPts val="3600"/><a:buFontTx/><a:buChar char="\u25a0"/>', slide)
        box, _ = ink(thumbnail(deck.dudeze[0]), LARGE, BLACK)
        self.assertIsNotNone(box)
        self.assertGreater(box[3] - box[1], 14)  # a 36 point square, over the 24 point text's


# Large bullets before 24 point text: (the bullet's a:pPr content, its size in per cent); each on a slide of its own.
LARGE_BULLETS = [(font + '<a:buChar char="%s"/>' % char, percent)
                 for font, char in (('<a:buFont typeface="Arial"/>', "\u25a0"), ('<a:buFont typeface="Arial"/>', "\u2022"),
                                    ('<a:buFont typeface="Wingdings" pitchFamily="2" charset="2"/>', "\u00a7"))
                 for percent in (200, 300, 400)] + [("<a:buAutoNum type=\"arabicPeriod\"/>", 300)]


def large_bullet_deck():
    slides = []
    for bullet, percent in LARGE_BULLETS:
        p_pr = HANG + '<a:buClr><a:srgbClr val="FF0000"/></a:buClr><a:buSzPct val="%d"/>%s' % (percent * 1000, bullet)
        slides.append((1, text_box(2, [paragraph("Text", p_pr)], (20, 200, 600, 100))))
    return package(slides)


def bullet_middle(picture):
    """How far the middle of the red bullet stands below the baseline of the
    black text after it (negative: above), in pixels."""
    red, _ = ink(picture, (0, 0, picture[0], picture[1]), RED)
    text, _ = ink(picture, (red[2] + 1, 0, picture[0], picture[1]), BLACK)
    return (red[1] + red[3]) / 2 - text[3]


@unittest.skipUnless(OFFICE, office_support.WHY + " or poppler is not")
class LargeBulletsTest(velmora_support.LiveHandlesTestCase):
    def test_a_large_bullet_stands_where_libreoffice_draws_it(self):
        """A symbol's font box centred on its text's (a symbol font's character drawn in
        another family where LibreOffice's symbol font puts it), a number on the baseline."""
        deck = loaded(large_bullet_deck())
        mine = [bullet_middle(thumbnail(slide)) for slide in deck.dudeze]
        del deck
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "large.pptx")
            with open(path, "wb") as out:
                out.write(large_bullet_deck())
            pdf, = office_support.convert(path, folder=folder)
            theirs = [bullet_middle(office_support.page_pixels(pdf, page, 72))
                      for page in range(1, len(LARGE_BULLETS) + 1)]
        for (bullet, percent), a, b in zip(LARGE_BULLETS, mine, theirs):
            with self.subTest(bullet, percent=percent):
                self.assertLessEqual(abs(a - b), 2, (a, b))


def pdf_and_drawings(package):
    """The images of velmora's PDF of `package` as pdfimages lists them, and its first page drawn at 72 dpi by
    velmora and, where it is installed, by LibreOffice."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "deck.pdf")
        loaded(package).save(path, export.SaveFormat.PDF)
        listed = subprocess.run(["pdfimages", "-list", path], capture_output=True, check=True,
                                timeout=60).stdout.decode().splitlines()[2:]
        drawings = [("velmora", office_support.page_pixels(path, 1, 72))]
        if OFFICE:
            source = os.path.join(folder, "deck.pptx")
            with open(source, "wb") as out:
                out.write(package)
            office, = office_support.convert(source, folder=folder)
            drawings.append(("LibreOffice", office_support.page_pixels(office, 1, 72)))
    return listed, drawings


@unittest.skipUnless(POPPLER, "poppler-utils is not installed")
class ShadedFillsInPdfTest(velmora_support.LiveHandlesTestCase):
    def test_shaded_parts_of_a_fill_are_vectors_in_the_shaded_colours(self):
        images, drawings = pdf_and_drawings(shaded_deck())
        self.assertEqual(images, [])
        for who, picture in drawings:
            for (x, y), expected in SHADES:
                with self.subTest(who, at=(x, y)):
                    got = pixel(picture, x, y)
                    self.assertLessEqual(max(abs(a - b) for a, b in zip(got, expected)), 3, got)

    def test_a_shaded_picture_fill_is_its_picture_once_under_vector_shades(self):
        listed, drawings = pdf_and_drawings(shaded_picture_deck())
        rows = [line.split() for line in listed]  # page num type width height color comp bpc enc interp object
        self.assertTrue(rows)
        self.assertEqual({(row[2], row[3], row[4], row[10]) for row in rows}, {("image", "16", "12", rows[0][10])})
        for who, picture in drawings:
            for (x, y), expected, shaded in PICTURE_SHADES:
                if shaded and who == "LibreOffice":
                    continue  # LibreOffice draws a picture fill unshaded
                with self.subTest(who, at=(x, y)):
                    got = pixel(picture, x, y)
                    self.assertLessEqual(max(abs(a - b) for a, b in zip(got, expected)), 3, got)


if __name__ == "__main__":
    unittest.main()
