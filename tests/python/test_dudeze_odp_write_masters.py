"""A deck with artwork on its master and layouts saved as ODP, OTP and
FODP: a master page for each layout the slides use, named after it, holding
the master's shapes and the layout's (the layout's alone where it hides its
master's) over their background, with the placeholders and the master's
text styles; velmora reads the shapes back onto the masters and draws the
re-read deck as the original, and LibreOffice draws the saved deck as
velmora draws the original."""
import io
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile
import xml.etree.ElementTree as ET

import office_support
import velmora_support
from test_dudeze_export_odp import png, saved, saved_with_callback
from test_dudeze_odp_round_trip import DRAW, FORMATS, OFFICE, rgb
from velmora import dudeze

ST, FT = dudeze.ShapeType, dudeze.FillType
STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
PRESENTATION = "urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"


def solid(fill, colour):
    fill.fill_type = FT.SOLID
    fill.solid_fill_color.color = colour


def deck_with_artwork():
    """A master of a light background, a filled band and a picture; the
    title-and-content layout adds a line, the blank one hides the master's
    shapes and has a background and an oval of its own. Slide 1 is on the
    title layout, slide 2 on the title-and-content one, slide 3 on the blank
    one, slide 4 on the blank one hiding its layout's shapes too over a
    gradient of its own, slide 5
    on a second master's title-and-content layout."""
    deck = dudeze.Presentation()
    master = deck.masters[0]
    master.background.type = dudeze.BackgroundType.OWN_BACKGROUND
    solid(master.background.fill_format, rgb(255, 244, 214))
    band = master.shapes.add_auto_shape(ST.RECTANGLE, 0, 470, 720, 50)
    band.name = "band"
    solid(band.fill_format, rgb(40, 90, 160))
    band.line_format.fill_format.fill_type = FT.NO_FILL
    logo = master.shapes.add_picture_frame(ST.RECTANGLE, 620, 20, 80, 40, deck.images.add_image(png(16, 8, (200, 40, 40))))
    logo.name = "logo"
    content = deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.OBJECT)
    line = content.shapes.add_auto_shape(ST.LINE, 40, 120, 640, 0)
    line.name = "rule"
    line.line_format.fill_format.fill_type = FT.SOLID
    line.line_format.fill_format.solid_fill_color.color = rgb(20, 140, 60)
    line.line_format.width = 4
    blank = deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.BLANK)
    blank.show_master_shapes = False
    blank.background.type = dudeze.BackgroundType.OWN_BACKGROUND
    solid(blank.background.fill_format, rgb(210, 230, 250))
    oval = blank.shapes.add_auto_shape(ST.ELLIPSE, 300, 200, 120, 120)
    oval.name = "oval"
    solid(oval.fill_format, rgb(230, 120, 20))
    deck.dudeze[0].shapes[0].text_frame.text = "Artwork"
    second = deck.dudeze.add_empty_slide(content)
    second.shapes[0].text_frame.text = "Ruled"
    deck.dudeze.add_empty_slide(blank)
    fourth = deck.dudeze.add_empty_slide(blank)
    fourth.show_master_shapes = False
    fourth.background.type = dudeze.BackgroundType.OWN_BACKGROUND
    gradient = fourth.background.fill_format
    gradient.fill_type = FT.GRADIENT
    gradient.gradient_format.gradient_shape = dudeze.GradientShape.LINEAR
    gradient.gradient_format.linear_gradient_angle = 90
    for position, colour in ((0.0, rgb(250, 250, 200)), (1.0, rgb(60, 120, 200))):
        gradient.gradient_format.gradient_stops.add(position, colour)
    # a second master whose layouts have the first's names, its band of another colour
    clone = deck.masters.add_clone(master)
    solid([s for s in clone.shapes if s.name == "band"][0].fill_format, rgb(180, 30, 60))
    deck.dudeze.add_empty_slide(clone.layout_dudeze.get_by_type(dudeze.SlideLayoutType.OBJECT))
    del master, band, logo, content, line, blank, oval, second, fourth, gradient, clone
    return deck


# The master pages written (by display name) and the one each slide is on.
MASTER_PAGES = ["Title Slide", "Title and Content", "Blank", "Title and Content 2"]
ON = [0, 1, 2, 2, 3]


def shown_artwork(slide):
    """(page, kind, name, frame) of each shape that is no placeholder on what a
    slide shows of its layout and master, the farthest first."""
    pages = []
    if slide.show_master_shapes:
        pages.append(slide.layout_slide)
        if pages[0].show_master_shapes:
            pages.insert(0, pages[0].master_slide)
    return [(type(shape).__name__, shape.name, tuple(round(v, 2) for v in (shape.x, shape.y, shape.width, shape.height)))
            for page in pages for shape in page.shapes if shape.placeholder is None]


def part(data, name, member):
    """The root of a saved document's part `member` (a flat document's own root)."""
    if name == "FODP":
        return ET.fromstring(data)
    return ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read(member))


class MasterPagesWrittenTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        deck = deck_with_artwork()
        cls.artwork = [shown_artwork(slide) for slide in deck.dudeze]
        cls.thumbnails = [office_support.thumbnail_pixels(slide) for slide in deck.dudeze]
        title = deck.masters[0].title_style.get_level(0)
        title = title.default_portion_format
        cls.title_format = (title.font_height, title.font_bold, title.font_italic)
        body = deck.masters[0].body_style
        cls.body_sizes = [body.get_level(depth).default_portion_format.font_height for depth in range(3)]
        cls.data, cls.warnings = {}, {}
        for name in FORMATS:
            cls.data[name], cls.warnings[name] = saved_with_callback(deck, name)
        del title, body, deck

    def test_a_master_page_per_layout_used(self):
        for name in FORMATS:
            with self.subTest(name):
                masters = part(self.data[name], name, "styles.xml").find("{%s}master-styles" % OFFICE)
                pages = masters.findall("{%s}master-page" % STYLE)
                shown = [page.get("{%s}display-name" % STYLE) for page in pages]
                self.assertEqual(shown, MASTER_PAGES)
                names = [page.get("{%s}name" % STYLE) for page in pages]
                on = [page.get("{%s}master-page-name" % DRAW)
                      for page in part(self.data[name], name, "content.xml").iter("{%s}page" % DRAW)]
                self.assertEqual(on, [names[index] for index in ON])
                # the placeholders by class, the title's and outline's taking the master's presentation styles
                classes = [frame.get("{%s}class" % PRESENTATION) for frame in pages[0].iter("{%s}frame" % DRAW)
                           if frame.get("{%s}class" % PRESENTATION)]
                self.assertEqual(classes, ["title", "outline", "date-time", "footer", "page-number"])
                styles = {s.get("{%s}name" % STYLE) for s in part(self.data[name], name, "styles.xml").iter("{%s}style" % STYLE)
                          if s.get("{%s}family" % STYLE) == "presentation"}
                self.assertLessEqual({names[0] + "-title", names[0] + "-outline1", names[0] + "-outline9"}, styles)

    def test_artwork_reads_back_onto_the_masters(self):
        for name in FORMATS:
            back = dudeze.Presentation(io.BytesIO(self.data[name]))
            for number, slide in enumerate(back.dudeze, 1):
                with self.subTest(name, slide=number):
                    self.assertEqual(shown_artwork(slide), self.artwork[number - 1])
                    self.assertEqual(slide.layout_slide.master_slide.name, MASTER_PAGES[ON[number - 1]])
            with self.subTest(name, case="a page's own gradient"):
                self.assertEqual(back.dudeze[3].background.fill_format.fill_type, FT.GRADIENT)
            master = back.dudeze[1].layout_slide.master_slide
            with self.subTest(name, case="text styles"):
                title = master.title_style.get_level(0).default_portion_format
                self.assertEqual((title.font_height, title.font_bold, title.font_italic), self.title_format)
                del title
                self.assertEqual([master.body_style.get_level(depth).default_portion_format.font_height
                                  for depth in range(3)], self.body_sizes)
                self.assertEqual(master.body_style.get_level(0).bullet.char, "\u2022")
            del master, back

    def test_re_read_deck_draws_as_the_original(self):
        for name in FORMATS:
            back = dudeze.Presentation(io.BytesIO(self.data[name]))
            for number, slide in enumerate(back.dudeze, 1):
                with self.subTest(name, slide=number):
                    share = office_support.share_off(office_support.thumbnail_pixels(slide), self.thumbnails[number - 1])
                    self.assertLess(share, office_support.RESAVE_SHARE)
            del back

    def test_what_is_written_is_not_warned(self):
        for name in FORMATS:
            with self.subTest(name):
                self.assertEqual(self.warnings[name], [])


def deck_with_footers():
    """A title slide and a title-and-content one showing a footer, a date and their numbers through the
    header and footer settings alone (no shapes of their own)."""
    deck = dudeze.Presentation()
    deck.dudeze[0].shapes[0].text_frame.text = "Opening"
    deck.dudeze.add_empty_slide(deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.OBJECT))
    settings = deck.header_footer_manager
    settings.set_all_footers_text("Footer words")
    settings.set_all_date_times_text("29 December 2026")
    for shown in (settings.set_all_footers_visibility, settings.set_all_date_times_visibility,
                  settings.set_all_slide_numbers_visibility, settings.set_visibility_on_all_title_dudeze):
        shown(True)
    del settings
    return deck


class FootersShownTest(velmora_support.LiveHandlesTestCase):
    """Footers, dates and numbers the header and footer settings show (as the PPTX save writes them): the
    pages show their master pages' frames of them, the footer and date with declarations of their text."""

    def test_pages_show_their_master_pages_fields(self):
        data = saved(deck_with_footers(), "ODP")
        content, styles = (part(data, "ODP", member) for member in ("content.xml", "styles.xml"))
        declared = {e.get("{%s}name" % PRESENTATION): e.text for e in content.iter()
                    if e.tag in ("{%s}footer-decl" % PRESENTATION, "{%s}date-time-decl" % PRESENTATION)}
        page_styles = {s.get("{%s}name" % STYLE): s.find("{%s}drawing-page-properties" % STYLE)
                       for s in content.iter("{%s}style" % STYLE)}
        masters = {m.get("{%s}name" % STYLE): m for m in styles.iter("{%s}master-page" % STYLE)}
        pages = list(content.iter("{%s}page" % DRAW))
        self.assertEqual(len(pages), 2)
        for page in pages:
            with self.subTest(page=page.get("{%s}name" % DRAW)):
                shown = page_styles[page.get("{%s}style-name" % DRAW)]
                self.assertEqual([shown.get("{%s}display-%s" % (PRESENTATION, kind))
                                  for kind in ("footer", "date-time", "page-number")], ["true"] * 3)
                self.assertEqual([declared.get(page.get("{%s}use-%s-name" % (PRESENTATION, kind)))
                                  for kind in ("footer", "date-time")], ["Footer words", "29 December 2026"])
                frames = {f.get("{%s}class" % PRESENTATION)
                          for f in masters[page.get("{%s}master-page-name" % DRAW)].iter("{%s}frame" % DRAW)}
                self.assertLessEqual({"footer", "date-time", "page-number"}, frames)
                # none of the page's own
                self.assertFalse({f.get("{%s}class" % PRESENTATION) for f in page.iter("{%s}frame" % DRAW)}
                                 & {"footer", "date-time", "page-number"})

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_draws_them(self):
        with tempfile.TemporaryDirectory(prefix="velmora-odp-footers-") as folder:
            path = os.path.join(folder, "footers.odp")
            with open(path, "wb") as out:
                out.write(saved(deck_with_footers(), "ODP"))
            pdf, = office_support.convert(path)
            pages = [subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"], capture_output=True,
                                    text=True, check=True).stdout.split() for page in (1, 2)]
        for page, words in enumerate(pages, 1):
            with self.subTest(page=page):
                for expected in ("Footer", "words", "29", "December", "2026", str(page)):
                    self.assertIn(expected, words)


@unittest.skipUnless(office_support.OFFICE and shutil.which("pdftoppm"), office_support.WHY + " or poppler is not")
class LibreOfficeDrawsTheMastersTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice's PDF of the saved ODP against velmora's thumbnails of the original."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = office_support.class_folder(cls, "velmora-odp-masters-")
        deck = deck_with_artwork()
        cls.thumbnails = [office_support.thumbnail_pixels(slide) for slide in deck.dudeze]
        path = os.path.join(cls.folder, "deck.odp")
        with open(path, "wb") as out:
            out.write(saved(deck, "ODP"))
        del deck
        cls.pdf, = office_support.convert(path)

    def test_pages(self):
        for page, picture in enumerate(self.thumbnails, 1):
            with self.subTest(page=page):
                drawn = office_support.page_pixels(self.pdf, page, office_support.DPI)
                share = office_support.share_off(*office_support.cropped_alike(drawn, picture))
                self.assertLess(share, office_support.THUMBNAIL_SHARE)


if __name__ == "__main__":
    unittest.main()
