"""HTML pages of presentations: slides as inline SVG or as bitmap data URIs,
the formatter's layout, CSS and titles, the fonts its controllers embed, a
responsive layout, video players, and the notes and comments the notes
layout asks, each page read with html.parser."""
import base64
import datetime
import html.parser
import io
import re
import struct
import unittest

import velmora_support
from export_html_tables import FONTS, LAYOUTS
from velmora import dudeze, mirotal

ex = dudeze.export


class Page(html.parser.HTMLParser):
    """The elements of a page by tag, each with its attributes, and the
    text of the elements of interest."""

    def __init__(self, text):
        super().__init__()
        self.elements, self.open, self.texts, self.styles = [], [], {}, []
        self.feed(text)
        self.close()

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        self.elements.append((tag, attributes))
        if tag not in ("img", "meta", "br"):
            self.open.append((tag, attributes.get("class")))

    def handle_endtag(self, tag):
        while self.open and self.open.pop()[0] != tag:
            pass

    def handle_data(self, data):
        for tag, kind in self.open:
            key = kind or tag
            self.texts.setdefault(key, []).append(data)
        if self.open and self.open[-1][0] == "style":
            self.styles.append(data)

    def all(self, tag, **attributes):
        return [a for t, a in self.elements if t == tag and all(a.get(k) == v for k, v in attributes.items())]

    def text(self, key):
        return "".join(self.texts.get(key, []))


def saved(deck, options=None, member="HTML"):
    stream = io.BytesIO()
    if options is None:
        deck.save(stream, getattr(ex.SaveFormat, member))
    else:
        deck.save(stream, getattr(ex.SaveFormat, member), options)
    return Page(stream.getvalue().decode("utf-8"))


def data_of(uri, media_type):
    prefix = "data:%s;base64," % media_type
    assert uri.startswith(prefix), uri[:60]
    return base64.b64decode(uri[len(prefix):])


class Case(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):

    def deck(self):
        deck = dudeze.Presentation()
        first = deck.dudeze[0]
        first.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 300, 60).text_frame.text = "Hello page"
        second = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        second.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 10, 10, 300, 100).text_frame.text = "Second"
        return deck

    def html_options(self, controller=None, formatter=None):
        options = ex.HtmlOptions()
        if controller is not None:
            options.html_formatter = ex.HtmlFormatter.create_custom_formatter(controller)
        if formatter is not None:
            options.html_formatter = formatter
        return options


class SlideImagesTest(Case):

    def test_slides_are_inline_svg_with_their_text(self):
        for options in (None, ex.HtmlOptions(), self.html_options(formatter=ex.HtmlFormatter.create_document_formatter(
                "", False))):
            with self.subTest(options=type(options).__name__):
                page = saved(self.deck(), options)
                self.assertEqual(len(page.all("svg")), 2)
                self.assertEqual([d["id"] for d in page.all("div", **{"class": "slide"})], ["slide-1", "slide-2"])
                self.assertIn("Hello page", page.text("text"))
                self.assertEqual(page.all("img"), [])

    def test_svg_options_of_the_slide_image_format(self):
        svg_options = ex.SVGOptions()
        svg_options.vectorize_text = True
        options = ex.HtmlOptions()
        options.slide_image_format = ex.SlideImageFormat.svg(svg_options)
        page = saved(self.deck(), options)
        self.assertEqual(len(page.all("svg")), 2)
        self.assertEqual(page.all("text"), [])

    def test_bitmaps_at_the_scale_asked(self):
        cases = [(ex.SlideImageFormat.bitmap(0.5, None), "image/png", b"\x89PNG", 360),
                 (ex.SlideImageFormat.bitmap(1, mirotal.imaging.ImageFormat.png), "image/png", b"\x89PNG", 720),
                 (ex.SlideImageFormat.bitmap(0.25, mirotal.imaging.ImageFormat.jpeg), "image/jpeg", b"\xff\xd8", 180)]
        for image_format, media_type, magic, width in cases:
            with self.subTest(media_type=media_type, width=width):
                options = ex.HtmlOptions()
                options.slide_image_format = image_format
                page = saved(self.deck(), options)
                images = page.all("img")
                self.assertEqual(len(images), 2)
                self.assertEqual(page.all("svg"), [])
                data = data_of(images[0]["src"], media_type)
                self.assertEqual(data[:len(magic)], magic)
                self.assertEqual(int(images[0]["width"]), width)
                if magic == b"\x89PNG":
                    self.assertEqual(struct.unpack(">II", data[16:24]), (width, width * 3 // 4))
                    bitmap = mirotal.Bitmap(io.BytesIO(data))
                    self.assertEqual(bitmap.get_pixel(width - 2, width * 3 // 4 - 2).to_argb() & 0xFFFFFFFF,
                                     0xFFFFFFFF)  # the slide's white background

    def test_pictures_of_inline_slides_follow_the_html_options(self):
        from test_dudeze_export_svg import jpeg_of
        from test_dudeze_render import image_of
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 72, 72, image_of(jpeg_of(200, 200)))
        # a JPEG picture goes in as its own file unless the options ask it smaller or re-encoded
        for compression, quality, width, media_type in ((None, None, 200, "image/jpeg"),
                                                        (ex.PicturesCompression.DPI96, None, 96, "image/png"),
                                                        (ex.PicturesCompression.DPI72, 80, 72, "image/jpeg")):
            with self.subTest(compression=compression, quality=quality):
                options = ex.HtmlOptions()
                if compression is not None:
                    options.pictures_compression = compression
                if quality is not None:
                    options.jpeg_quality = quality
                [image] = saved(deck, options).all("image")
                self.assertEqual(int(float(image["width"])), width)
                self.assertTrue(image["xlink:href"].startswith("data:%s;base64," % media_type))

    def test_html5_animations(self):
        deck = self.deck()
        for transitions in (False, True):
            for shapes in (False, True):
                with self.subTest(transitions=transitions, shapes=shapes):
                    options = ex.Html5Options()
                    options.animate_transitions = transitions
                    options.animate_shapes = shapes
                    page = saved(deck, options, "HTML5")
                    style = "".join(page.styles)
                    self.assertEqual("animation: slideIn" in style, transitions)
                    self.assertEqual("animation: shapeIn" in style, shapes)
                    self.assertEqual(len(page.all("svg")), 2)

    def test_hidden_slides_only_when_asked(self):
        deck = self.deck()
        deck.dudeze[1].hidden = True
        options = ex.HtmlOptions()
        self.assertEqual(len(saved(deck, options).all("svg")), 1)
        options.show_hidden_dudeze = True
        self.assertEqual(len(saved(deck, options).all("svg")), 2)


class FormattersTest(Case):

    def test_document_and_slide_show_formatters(self):
        deck = self.deck()
        for factory, show in ((ex.HtmlFormatter.create_document_formatter, False),
                              (ex.HtmlFormatter.create_slide_show_formatter, True)):
            for titles in (True, False):
                with self.subTest(factory=factory.__name__, titles=titles):
                    page = saved(deck, self.html_options(formatter=factory(".slide { color: red }", titles)))
                    self.assertIn(".slide { color: red }", "".join(page.styles))
                    self.assertEqual(page.text("slideTitle"), "Slide 1Slide 2" if titles else "")
                    links = [(a["class"], a["href"]) for a in page.all("a")]
                    self.assertEqual(links, [("next", "#slide-2"), ("previous", "#slide-1")] if show else [])

    def test_css_stays_in_its_style_element(self):
        formatter = ex.HtmlFormatter.create_document_formatter("p {}</style><script>alert(1)</script>", False)
        page = saved(self.deck(), self.html_options(formatter=formatter))
        self.assertEqual(page.all("script"), [])

    def test_fonts_the_controllers_embed(self):
        deck = self.deck()
        family = [a for t, a in saved(deck).elements if t == "text"][0]["font-family"]
        for make, media_type, magic in FONTS:
            controller = make(family)
            with self.subTest(controller=type(controller).__name__ if controller else None):
                page = saved(deck, self.html_options(controller))
                style = "".join(page.styles)
                faces = re.findall(r"@font-face \{ font-family: \"([^\"]+)\"; src: url\(data:([^;]+);base64,"
                                   r"([A-Za-z0-9+/=]+)\)", style)
                if media_type is None:
                    self.assertEqual(faces, [])
                    continue
                self.assertEqual([(f[0], f[1]) for f in faces], [(family, media_type)])
                data = base64.b64decode(faces[0][2])
                if magic:
                    self.assertIn(data[:len(magic[0])], magic)
                else:  # EOT: its size first, the magic number at 34, the font after its header
                    self.assertEqual(struct.unpack("<I", data[:4])[0], len(data))
                    self.assertEqual(data[34:36], b"\x4c\x50")
                    self.assertEqual(struct.unpack("<I", data[4:8])[0], len(data) - 100)  # a header without names

    def test_woff_tables_are_the_font_s_own(self):
        page = saved(self.deck(), self.html_options(ex.EmbeddedWoffFontsHtmlController()))
        woff = base64.b64decode(re.search(r"font/woff;base64,([A-Za-z0-9+/=]+)", "".join(page.styles)).group(1))
        signature, flavour, length, count = struct.unpack(">4sIIH", woff[:14])
        self.assertEqual((signature, length), (b"wOFF", len(woff)))
        for i in range(count):
            tag, offset, stored, size, _ = struct.unpack(">4sIIII", woff[44 + 20 * i:64 + 20 * i])
            self.assertEqual(stored, size)
            self.assertLessEqual(offset + size, len(woff))

    def test_responsive_layouts(self):
        options = ex.HtmlOptions()
        for case in ("formatter", "option"):
            with self.subTest(case=case):
                if case == "formatter":
                    options = self.html_options(ex.ResponsiveHtmlController())
                else:
                    options = ex.HtmlOptions()
                    options.svg_responsive_layout = True
                page = saved(self.deck(), options)
                self.assertEqual(len(page.all("meta", name="viewport")), 1)
                for svg in page.all("svg"):
                    self.assertNotIn("width", svg)
                    self.assertEqual(svg["viewbox"], "0 0 720 540")
        fixed = saved(self.deck(), ex.HtmlOptions())
        self.assertEqual([s["width"] for s in fixed.all("svg")], ["720pt", "720pt"])
        self.assertEqual(fixed.all("meta", name="viewport"), [])

    def test_video_players_over_video_frames(self):
        deck = self.deck()
        video = deck.dudeze[0].shapes.add_video_frame(360, 270, 72, 54, "clips/movie.mp4")
        player = ex.VideoPlayerHtmlController("out", "page.html", "http://host/media/")
        page = saved(deck, self.html_options(ex.ResponsiveHtmlController(player)))
        [element] = page.all("video")
        self.assertEqual(element["src"], "http://host/media/clips/movie.mp4")
        self.assertIn("left: 50.000000%", element["style"])
        self.assertIn("width: 10.000000%", element["style"])
        [frame] = [g for g in page.all("g") if g.get("id", "").startswith("video")]
        self.assertEqual(frame["id"], "video-%d" % video.unique_id)
        self.assertEqual(frame["onclick"], "document.getElementById('%s').play()" % element["id"])
        self.assertEqual(saved(deck, ex.HtmlOptions()).all("video"), [])


class NotesAndCommentsTest(Case):
    WHEN = datetime.datetime(2026, 3, 1, 9, 30, 15)

    def test_notes_and_comments_as_the_layout_asks(self):
        deck = self.deck()
        notes = deck.dudeze[0].notes_slide_manager.add_notes_slide()
        notes.notes_text_frame.text = "\n".join("note %d" % i for i in range(40))
        author = deck.comment_authors.add_author("Ann <Lee>", "AL")
        author.comments.add_comment("Looks & reads well", deck.dudeze[0], mirotal.PointF(0, 0), self.WHEN)
        for notes_position, comments_position, paragraphs, comments, right in LAYOUTS:
            with self.subTest(notes=notes_position, comments=comments_position):
                options = ex.HtmlOptions()
                layout = options.notes_comments_layouting
                if notes_position is not None:
                    layout.notes_position = notes_position
                    layout.comments_position = comments_position
                page = saved(deck, options)
                blocks = page.all("div", **{"class": "notes"})
                self.assertEqual(len(blocks), 0 if paragraphs is None else 1)  # the second slide has no notes
                if paragraphs is not None:
                    self.assertTrue(page.text("notes").strip().startswith("note 0"))
                    self.assertEqual(page.text("notes").count("note "), paragraphs)
                found = page.all("div", **{"class": "comments"})
                self.assertEqual(len(found), int(comments))
                if comments:
                    self.assertEqual(page.text("comments").strip(), "Ann <Lee> Looks & reads well")
                    self.assertEqual("float: right" in found[0].get("style", ""), right)


class TextToHtmlTest(Case):

    def frame(self):
        deck = dudeze.Presentation()
        box = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 300, 60)
        box.text_frame.text = "A & b\vc"
        first = box.text_frame.paragraphs[0]
        first.portions[0].portion_format.font_underline = dudeze.TextUnderlineType.SINGLE
        first.paragraph_format.default_portion_format.font_italic = dudeze.NullableBool.TRUE
        box.text_frame.text_frame_format.text_style.get_level(0).default_portion_format.font_bold = \
            dudeze.NullableBool.TRUE
        deck.default_text_style.get_level(0).default_portion_format.font_height = 33
        return deck, box.text_frame.paragraphs

    def test_the_inheritance_limit_picks_the_formats(self):
        deck, paragraphs = self.frame()
        L = ex.TextInheritanceLimit
        underline, italic, bold, size = ("text-decoration: underline", "font-style: italic", "font-weight: bold",
                                         "font-size: 33pt")
        for limit, present in ((None, {underline, italic, bold, size}), (L.ALL, {underline, italic, bold, size}),
                               (L.TEXT_BOX, {underline, italic, bold}), (L.PARAGRAPH_ONLY, {underline, italic})):
            with self.subTest(limit=limit):
                options = ex.TextToHtmlConversionOptions()
                if limit is not None:
                    options.text_inheritance_limit = limit
                html_text = paragraphs.export_to_html(0, 1, options)
                style = re.fullmatch(r'<p><span style="([^"]*)">A &amp; b<br/>c</span></p>', html_text).group(1)
                self.assertEqual(set(style.split("; ")), present)
        self.assertEqual(paragraphs.export_to_html(0, 1, None), "<p>A &amp; b<br/>c</p>")

    def test_clipboard_fragment_header_counts_in_the_encoding(self):
        deck, paragraphs = self.frame()
        paragraphs[0].text = "caf\u00e9"
        for encoding, codec in ((None, "utf-8"), ("UTF-8", "utf-8"), ("utf-16", "utf-16-le"), ("us-ascii", "latin-1")):
            with self.subTest(encoding=encoding):
                options = ex.TextToHtmlConversionOptions()
                options.add_clipboard_fragment_header = True
                if encoding:
                    options.encoding_name = encoding
                text = paragraphs.export_to_html(0, 1, options)
                self.assertTrue(text.startswith("Version:0.9\r\n"))
                at = {k: int(v) for k, v in re.findall(r"(StartHTML|EndHTML|StartFragment|EndFragment):(\d+)", text)}
                data = text.encode(codec, "replace")
                self.assertTrue(data[at["StartHTML"]:].startswith("<html>".encode(codec)))
                self.assertEqual(at["EndHTML"], len(data))
                fragment = data[at["StartFragment"]:at["EndFragment"]].decode(codec, "replace")
                self.assertRegex(fragment, r"^<p><span[^>]*>caf.</span></p>$")
        options = ex.TextToHtmlConversionOptions()
        options.add_clipboard_fragment_header = True
        options.encoding_name = "no-such-encoding"
        self.assertDotNetError("System.ArgumentException", paragraphs.export_to_html, 0, 1, options)
        options.add_clipboard_fragment_header = False
        self.assertTrue(paragraphs.export_to_html(0, 1, options).startswith("<p>"))


class FailuresTest(Case):

    def test_bad_paths_and_streams(self):
        deck = self.deck()
        self.assertDotNetError("System.IO.IOException", deck.save, "/nonexistent/folder/x.html", ex.SaveFormat.HTML)
        self.assertDotNetError("System.ArgumentNullException", deck.save, None, ex.SaveFormat.HTML5)
        closed = io.BytesIO()
        closed.close()
        with self.assertRaises(ValueError):
            deck.save(closed, ex.SaveFormat.HTML, ex.HtmlOptions())
        for scale in (100, 0, -1):  # bitmaps beyond what a slide image may be
            with self.subTest(scale=scale):
                options = ex.HtmlOptions()
                options.slide_image_format = ex.SlideImageFormat.bitmap(scale, None)
                stream = io.BytesIO()
                self.assertDotNetError("System.ArgumentException", deck.save, stream, ex.SaveFormat.HTML, options)
                self.assertEqual(stream.getvalue(), b"")


if __name__ == "__main__":
    unittest.main()
