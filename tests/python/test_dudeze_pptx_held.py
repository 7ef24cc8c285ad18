"""Settings a package holds in the forms ECMA-376 and its published
extensions give them: modern comments with their threads, section and
summary zooms with their fallback pictures, a line's sketch style, the
fill-overlay and preset-shadow effects, a shrunk text's scale, the
hyperlink kinds, hyperlinks of table frames and a table's background fill. Each is set, saved
without a warning, loaded and compared; the XML keeps the schema's order;
what a package still cannot hold stays warned; LibreOffice opens the deck."""
import datetime
import io
import math
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import office_support
import velmora_support
from image_support import png_bytes
import pptx_foreign_support as foreign
from pptx_graphics_support import repackaged
from test_dudeze_warnings import received, recorder
from velmora import dudeze, mirotal

export = dudeze.export
T = dudeze.ShapeType
NS = {"a": "http://schemas.openxmlformats.org/drawingml/2006/main",
      "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
      "p188": "http://schemas.microsoft.com/office/powerpoint/2018/8/main",
      "ac": "http://schemas.microsoft.com/office/drawing/2013/main/command",
      "pc": "http://schemas.microsoft.com/office/powerpoint/2013/main/command",
      "psez": "http://schemas.microsoft.com/office/powerpoint/2016/sectionzoom",
      "psuz": "http://schemas.microsoft.com/office/powerpoint/2016/summaryzoom",
      "ask": "http://schemas.microsoft.com/office/drawing/2018/sketchyshapes",
      "mc": "http://schemas.openxmlformats.org/markup-compatibility/2006",
      "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
      "ct": "http://schemas.openxmlformats.org/package/2006/content-types"}
WHEN = datetime.datetime(2024, 5, 6, 7, 8, 9, tzinfo=datetime.timezone.utc)
RED = mirotal.Color.from_argb(255, 200, 30, 40)
BLUE = mirotal.Color.from_argb(255, 20, 60, 220)


def saved_warned(deck, save_format=export.SaveFormat.PPTX):
    """The deck as PPTX bytes (of `save_format`'s package) and the warnings its save sent."""
    options = export.PptxOptions()
    callback = recorder()
    options.warning_callback = callback
    stream = io.BytesIO()
    deck.save(stream, save_format, options)
    texts = [text for _, text in received(callback)]
    del options, callback
    return stream.getvalue(), texts


def loaded(data):
    return dudeze.Presentation(io.BytesIO(data))


def box(deck, kind=T.RECTANGLE):
    return deck.dudeze[0].shapes.add_auto_shape(kind, 40, 40, 200, 80)


def colour(format_):
    return format_.color.to_argb() & 0xFFFFFFFF


# ---------------------------------------------------------------- the cases: (what, set(deck), read(deck))

def sketch(kind):
    def make(deck):
        box(deck).line_format.sketch_format.sketch_type = kind
    return make, lambda deck: deck.dudeze[0].shapes[2].line_format.sketch_format.sketch_type


def preset_shadow(deck):
    effects = box(deck).effect_format
    effects.enable_preset_shadow_effect()
    shadow = effects.preset_shadow_effect
    shadow.preset = dudeze.PresetShadowType.FRONT_BOTTOM_SHADOW
    shadow.distance = 6.0
    shadow.direction = 45.0
    shadow.shadow_color.color = RED


def read_preset_shadow(deck):
    shadow = deck.dudeze[0].shapes[2].effect_format.preset_shadow_effect
    return shadow.preset, shadow.distance, shadow.direction, colour(shadow.shadow_color)


def fill_overlay(blend):
    def make(deck):
        effects = box(deck).effect_format
        effects.enable_fill_overlay_effect()
        overlay = effects.fill_overlay_effect
        overlay.blend = blend
        overlay.fill_format.fill_type = dudeze.FillType.SOLID
        overlay.fill_format.solid_fill_color.color = BLUE

    def read(deck):
        overlay = deck.dudeze[0].shapes[2].effect_format.fill_overlay_effect
        return overlay.blend, overlay.fill_format.fill_type, colour(overlay.fill_format.solid_fill_color)
    return make, read


def every_effect(deck):
    effects = box(deck).effect_format
    effects.set_blur_effect(2.0, True)
    for kind in ("fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"):
        getattr(effects, "enable_%s_effect" % kind)()
    effects.fill_overlay_effect.fill_format.fill_type = dudeze.FillType.SOLID
    effects.fill_overlay_effect.fill_format.solid_fill_color.color = BLUE


def read_effect_kinds(deck):
    effects = deck.dudeze[0].shapes[2].effect_format
    return tuple(getattr(effects, "%s_effect" % kind) is not None
                 for kind in ("blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow",
                              "reflection", "soft_edge"))


def macro_link(deck):
    box(deck).hyperlink_manager.set_macro_hyperlink_click("Module1.Tally")
    shape = box(deck)
    shape.text_frame.text = "run"
    shape.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_manager.set_macro_hyperlink_click("Run")


def media_link(deck):
    box(deck).hyperlink_click = dudeze.Hyperlink.media


def read_links(deck):
    shapes = deck.dudeze[0].shapes
    links = []
    for shape in list(shapes)[2:]:
        for link in (shape.hyperlink_click, shape.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click
                     if shape.text_frame.paragraphs[0].portions.count else None):
            links.append(None if link is None else (link.action_type, link.external_url))
    return links


def table_links(deck):
    table = deck.dudeze[0].shapes.add_table(40, 200, [80.0, 90.0], [30.0, 30.0])
    table.hyperlink_manager.set_external_hyperlink_click("https://example.com/click")
    table.hyperlink_manager.set_internal_hyperlink_mouse_over(deck.dudeze[0])
    table.rows[0][0].text_frame.text = "cell"
    table.rows[0][0].text_frame.paragraphs[0].portions[0].portion_format.hyperlink_manager.set_external_hyperlink_click(
        "https://example.com/cell")


def read_table_links(deck):
    table = deck.dudeze[0].shapes[2]
    portion = table.rows[0][0].text_frame.paragraphs[0].portions[0]
    return (table.hyperlink_click.external_url, table.hyperlink_mouse_over.target_slide.slide_id,
            portion.portion_format.hyperlink_click.external_url)


def table_fill(which):
    """The table's own fill, its table format's, or both the same: the table's
    background, each read back as set."""
    def make(deck):
        table = deck.dudeze[0].shapes.add_table(40, 200, [80.0], [30.0])
        for fill in {"own": [table.fill_format], "format": [table.table_format.fill_format],
                     "both": [table.fill_format, table.table_format.fill_format]}[which]:
            fill.fill_type = dudeze.FillType.SOLID
            fill.solid_fill_color.color = RED

    def read(deck):
        table = deck.dudeze[0].shapes[2]
        fills = {"own": [table.fill_format], "format": [table.table_format.fill_format],
                 "both": [table.fill_format, table.table_format.fill_format]}[which]
        return [(f.fill_type, colour(f.solid_fill_color)) for f in fills]
    return make, read


def modern_comments(deck):
    slide = deck.dudeze[0]
    deck.dudeze.add_empty_slide(deck.layout_dudeze[6])
    shape = box(deck)
    ann = deck.comment_authors.add_author("Ann Lee", "AL")
    bo = deck.comment_authors.add_author("Bo", "B")
    first = ann.comments.add_modern_comment("first line\nsecond line", slide, shape, mirotal.PointF(12, 34), WHEN)
    first.status = dudeze.ModernCommentStatus.RESOLVED
    first.text_selection_start = 2
    first.text_selection_length = 5
    reply = bo.comments.add_modern_comment("a reply", slide, None, mirotal.PointF(0, 0), WHEN)
    reply.parent_comment = first
    reply.status = dudeze.ModernCommentStatus.ACTIVE
    ann.comments.add_comment("a legacy one", slide, mirotal.PointF(1, 2), WHEN)
    closed = bo.comments.add_modern_comment("on the slide", deck.dudeze[1], None, mirotal.PointF(5, 6),
                                            WHEN + datetime.timedelta(hours=1))
    closed.status = dudeze.ModernCommentStatus.CLOSED


def read_comments(deck):
    """Each comment as its author holds it (None for no parent or no shape)."""
    out = []
    for author in deck.comment_authors:
        for c in author.comments:
            modern = isinstance(c, dudeze.ModernComment)
            out.append((author.name, author.initials, modern, c.text, c.slide.slide_id, c.position.x, c.position.y,
                        c.created_time, c.parent_comment.text if c.parent_comment is not None else None,
                        c.status if modern else None, c.shape.name if modern and c.shape is not None else None,
                        (c.text_selection_start, c.text_selection_length) if modern else None))
    return out


def sectioned(deck):
    layout = deck.layout_dudeze[6]
    for _ in range(3):
        deck.dudeze.add_empty_slide(layout)
    for name, at in (("Intro", 0), ("Middle", 1), ("End", 3)):
        deck.sections.add_section(name, deck.dudeze[at])


def section_zoom(deck):
    sectioned(deck)
    zoom = deck.dudeze[0].shapes.add_section_zoom_frame(20, 20, 160, 90, deck.sections[1])
    zoom.return_to_parent = True
    zoom.transition_duration = 2.5
    zoom.show_background = False
    cover = deck.dudeze[0].shapes.add_section_zoom_frame(200, 20, 160, 90, deck.sections[2],
                                                         deck.images.add_image(_png()))
    cover.image_type = dudeze.ZoomImageType.COVER


def read_section_zooms(deck):
    return [(z.target_section.name, z.x, z.y, z.width, z.height, z.return_to_parent, z.transition_duration,
             z.show_background, z.image_type, bytes(z.image.binary_data) if z.image is not None else None)
            for z in list(deck.dudeze[0].shapes)[2:]]


def summary_zoom(deck):
    sectioned(deck)
    frame = deck.dudeze[0].shapes.add_summary_zoom_frame(200, 200, 300, 150)
    sections = frame.summary_zoom_collection
    sections.remove_summary_zoom_section(deck.sections[0])
    sections[0].title = "The middle"
    sections[0].description = "What happens"
    sections[1].return_to_parent = True
    sections[1].transition_duration = 0.5


def read_summary_zoom(deck):
    frame = deck.dudeze[0].shapes[2]
    return (frame.layout, frame.x, frame.y, frame.width, frame.height,
            [(s.target_section.name, s.title, s.description, s.x, s.y, s.width, s.height, s.return_to_parent,
              s.transition_duration) for s in frame.summary_zoom_collection])


def _png(rgb=(0, 160, 80)):
    bitmap = mirotal.Bitmap(8, 6)
    with mirotal.Graphics.from_image(bitmap) as g:
        g.clear(mirotal.Color.from_argb(255, *rgb))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


CASES = [("sketch %s" % name.lower(),) + sketch(getattr(dudeze.LineSketchType, name))
         for name in ("NONE", "CURVED", "FREEHAND", "SCRIBBLE")] + [
    ("preset shadow", preset_shadow, read_preset_shadow),
    ("fill overlay multiply",) + fill_overlay(dudeze.FillBlendMode.MULTIPLY),
    ("fill overlay screen",) + fill_overlay(dudeze.FillBlendMode.SCREEN),
    ("every effect", every_effect, read_effect_kinds),
    ("macro hyperlinks", macro_link, read_links),
    ("media hyperlink", media_link, read_links),
    ("table hyperlinks", table_links, read_table_links),
    ("a table's own fill",) + table_fill("own"),
    ("a table format's fill",) + table_fill("format"),
    ("both, the same",) + table_fill("both"),
    ("modern comments", modern_comments, read_comments),
    ("section zooms", section_zoom, read_section_zooms),
    ("summary zoom", summary_zoom, read_summary_zoom),
]


class RoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_each_setting_comes_back_as_set_without_a_warning(self):
        strict = export.PptxOptions()
        strict.conformance = export.Conformance.ISO_29500_2008_STRICT
        for what, make, read in CASES:
            with self.subTest(what):
                deck = dudeze.Presentation()
                make(deck)
                expected = read(deck)
                data, warnings = saved_warned(deck)
                self.assertEqual(warnings, [])
                back = loaded(data)
                self.assertEqual(read(back), expected)
                # and once more: the package the reader made is the same
                self.assertEqual(read(loaded(saved_warned(back)[0])), expected)
                # and in the strict form
                stream = io.BytesIO()
                deck.save(stream, export.SaveFormat.PPTX, strict)
                self.assertEqual(read(loaded(stream.getvalue())), expected)
                del deck, back
        del strict

    def test_a_shrunk_text_carries_the_scale_it_is_drawn_at(self):
        deck = dudeze.Presentation()
        shape = deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 10, 120, 40)
        shape.text_frame.text = "A long text that cannot fit in so small a box without its font made smaller"
        shape.text_frame.text_frame_format.autofit_type = dudeze.TextAutofitType.NORMAL
        roomy = deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 100, 400, 300)
        roomy.text_frame.text = "Short"
        roomy.text_frame.text_frame_format.autofit_type = dudeze.TextAutofitType.NORMAL
        data, warnings = saved_warned(deck)
        self.assertEqual(warnings, [])
        root = _part(data, "ppt/slides/slide1.xml")
        fits = root.findall(".//a:bodyPr/a:normAutofit", NS)
        self.assertEqual(len(fits), 2)
        # the font and its spacing by one scale, as LibreOffice shrinks text: the line spacing is not reduced
        self.assertIsNone(fits[0].get("lnSpcReduction"))
        self.assertLess(int(fits[0].get("fontScale")), 100000)
        self.assertEqual((fits[1].get("fontScale"), fits[1].get("lnSpcReduction")), (None, None))
        # Read back, the frame shrinks again as it did.
        back = loaded(data)
        self.assertEqual(back.dudeze[0].shapes[2].text_frame.text_frame_format.autofit_type,
                         dudeze.TextAutofitType.NORMAL)
        self.assertEqual(back.dudeze[0].get_thumbnail(1, 1).get_pixel(60, 30).to_argb(),
                         deck.dudeze[0].get_thumbnail(1, 1).get_pixel(60, 30).to_argb())
        del deck, back, shape, roomy


def _shrunk_text_deck(fit):
    """A package of a text box holding two lines of 24 point text shrunk by its `fit` (a:normAutofit's
    attributes), 300 x 150 points: the text fits it unshrunk."""
    paragraphs = "".join('<a:p><a:r><a:rPr lang="en-US" sz="2400"/><a:t>%s</a:t></a:r></a:p>' % words
                         for words in ("Alpha words", "Beta"))
    return foreign.package([(1, '<p:sp><p:nvSpPr><p:cNvPr id="2" name="TextBox 1"/><p:cNvSpPr txBox="1"/><p:nvPr/>'
                                '</p:nvSpPr><p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody>'
                                '<a:bodyPr wrap="square"><a:normAutofit %s/></a:bodyPr><a:lstStyle/>%s</p:txBody></p:sp>'
                                % (foreign.xfrm(20, 20, 300, 150), fit, paragraphs))])


class KeptShrinkTest(velmora_support.LiveHandlesTestCase):
    """A shrunk text's scale as its package gave it holds while its frame is the size it was read at; in a
    frame resized it is drawn and saved as it fits there, as the same text read without a scale is."""

    def test_a_resized_frame_draws_and_saves_the_shrink_it_needs(self):
        read = {"fontScale": "50000", "lnSpcReduction": "20000"}
        # the frame's new size (None: as read), the scale written (None: as the same text read unscaled has)
        cases = [("as read", None, read), ("made larger", (320, 160), {}), ("made lower", (300, 40), None)]
        for what, size, wanted in cases:
            with self.subTest(what):
                pictures = None
                decks = [loaded(_shrunk_text_deck(fit)) for fit in ('fontScale="50000" lnSpcReduction="20000"', "")]
                if size:
                    for deck in decks:
                        deck.dudeze[0].shapes[0].width, deck.dudeze[0].shapes[0].height = size
                fits = [dict(_part(saved_warned(deck)[0], "ppt/slides/slide1.xml").find(
                    ".//a:bodyPr/a:normAutofit", NS).attrib) for deck in decks]
                self.assertEqual(fits[0], fits[1] if wanted is None else wanted)
                if size:  # and drawn alike
                    pictures = [deck.dudeze[0].get_thumbnail(1, 1) for deck in decks]
                    pixels = [[p.get_pixel(x, y).to_argb() for x in range(20, 340, 2) for y in range(20, 180, 2)]
                              for p in pictures]
                    self.assertEqual(pixels[0], pixels[1])
                del decks, pictures


def _part(data, name):
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        return ET.fromstring(package.read(name))


def _names(element):
    return [child.tag.rpartition("}")[2] for child in element]


def _in_order(names, sequence):
    """Whether `names` follow the schema's `sequence` (each name at or after the last)."""
    at = 0
    for name in names:
        if name not in sequence[at:]:
            return False
        at = sequence.index(name, at)
    return True


EFFECT_SEQUENCE = ["blur", "fillOverlay", "glow", "innerShdw", "outerShdw", "prstShdw", "reflection", "softEdge"]
LINE_SEQUENCE = ["noFill", "solidFill", "gradFill", "pattFill", "prstDash", "custDash", "round", "bevel", "miter",
                 "headEnd", "tailEnd", "extLst"]
COMMENT_SEQUENCE = ["sldMkLst", "deMkLst", "txMkLst", "pos", "replyLst", "txBody", "extLst"]
SLIDE_SEQUENCE = ["cSld", "clrMapOvr", "transition", "timing", "extLst"]
DRAWING_SEQUENCE = ["hlinkClick", "hlinkHover", "extLst"]


class PackageFormTest(velmora_support.LiveHandlesTestCase):
    """The parts, relationships and content types, in the schemas' order."""

    def test_elements_follow_their_schemas_sequence(self):
        deck = dudeze.Presentation()
        every_effect(deck)
        line = deck.dudeze[0].shapes[2].line_format
        line.sketch_format.sketch_type = dudeze.LineSketchType.CURVED
        line.dash_style = dudeze.LineDashStyle.DASH
        line.join_style = dudeze.LineJoinStyle.ROUND
        line.end_arrowhead_style = dudeze.LineArrowheadStyle.TRIANGLE
        modern_comments(deck)
        table_links(deck)
        data, _ = saved_warned(deck)
        slide = _part(data, "ppt/slides/slide1.xml")
        self.assertTrue(_in_order(_names(slide.find(".//a:effectLst", NS)), EFFECT_SEQUENCE))
        self.assertEqual(len(slide.find(".//a:effectLst", NS)), 8)
        ln = slide.find(".//p:spPr/a:ln/a:extLst/../.", NS)
        self.assertTrue(_in_order(_names(ln), LINE_SEQUENCE), _names(ln))
        self.assertEqual(ln.find("a:extLst/a:ext", NS).get("uri"), "{C807C97D-BFC1-408E-A445-0C87EB9F89A2}")
        self.assertIsNotNone(ln.find("a:extLst/a:ext/ask:lineSketchStyleProps/ask:type/ask:lineSketchCurved", NS))
        self.assertTrue(_in_order(_names(slide), SLIDE_SEQUENCE), _names(slide))
        frame = slide.find(".//p:graphicFrame/p:nvGraphicFramePr/p:cNvPr", NS)
        self.assertEqual(_names(frame), ["hlinkClick", "hlinkHover"])
        # The modern comments: their part, its relationship from the slide's extension, the authors part.
        relation = slide.find("p:extLst/p:ext/p188:commentRel", NS)
        self.assertEqual(slide.find("p:extLst/p:ext", NS).get("uri"), "{6950BFC3-D8DA-4A85-94F7-54DA5524770B}")
        rels = _part(data, "ppt/slides/_rels/slide1.xml.rels")
        target = [r for r in rels if r.get("Id") == relation.get("{%s}id" % NS["r"])][0]
        self.assertEqual(target.get("Type"), "http://schemas.microsoft.com/office/2018/10/relationships/comments")
        part = "ppt/" + target.get("Target").replace("../", "")
        comments = _part(data, part)
        for cm in comments.findall("p188:cm", NS):
            self.assertTrue(_in_order(_names(cm), COMMENT_SEQUENCE), _names(cm))
        first = comments.find("p188:cm", NS)
        self.assertEqual(first.get("status"), "resolved")
        self.assertEqual(first.find("ac:txMkLst/ac:spMk", NS).get("id"), "3")  # the second box
        self.assertEqual(first.find("ac:txMkLst/pc:sldMk", NS).get("sldId"), "256")
        self.assertEqual(first.find("ac:txMkLst/ac:txMk", NS).attrib, {"cp": "2", "len": "5"})
        self.assertEqual(_names(first.find("ac:txMkLst", NS)), ["docMk", "sldMk", "spMk", "txMk"])
        self.assertEqual(first.find("p188:pos", NS).attrib, {"x": str(12 * 12700), "y": str(34 * 12700)})
        self.assertEqual([r.find("p188:txBody/a:p/a:r/a:t", NS).text for r in first.findall("p188:replyLst/p188:reply", NS)],
                         ["a reply"])
        authors = _part(data, "ppt/authors.xml")
        ids = {a.get("id"): a.get("name") for a in authors.findall("p188:author", NS)}
        self.assertEqual(ids[first.get("authorId")], "Ann Lee")
        types = _part(data, "[Content_Types].xml")
        overrides = {o.get("PartName"): o.get("ContentType") for o in types.findall("ct:Override", NS)}
        self.assertEqual(overrides["/" + part], "application/vnd.ms-powerpoint.comments+xml")
        self.assertEqual(overrides["/ppt/authors.xml"], "application/vnd.ms-powerpoint.authors+xml")
        main = _part(data, "ppt/_rels/presentation.xml.rels")
        self.assertIn("http://schemas.microsoft.com/office/2018/10/relationships/authors", [r.get("Type") for r in main])
        # The legacy comment keeps its own parts.
        self.assertIn("ppt/commentAuthors.xml", zipfile.ZipFile(io.BytesIO(data)).namelist())
        del deck, line

    def test_zooms_are_choices_with_pictures_as_their_fallback(self):
        deck = dudeze.Presentation()
        section_zoom(deck)
        deck.dudeze[1].shapes.add_summary_zoom_frame(100, 100, 300, 150)
        data, _ = saved_warned(deck)
        first = _part(data, "ppt/slides/slide1.xml")
        relationships = _part(data, "ppt/slides/_rels/slide1.xml.rels")
        rels = {r.get("Id"): r.get("Target") for r in relationships}
        pairs = [(r.get("Type"), r.get("Target")) for r in relationships if r.get("Type").endswith("/slide")]
        self.assertEqual(sorted(pairs), sorted(set(pairs)))  # each target slide related once
        alternates = first.findall(".//mc:AlternateContent", NS)
        self.assertEqual(len(alternates), 2)
        for alternate in alternates:
            choice = alternate.find("mc:Choice", NS)
            self.assertEqual(choice.get("Requires"), "psez")
            zoom = choice.find(".//psez:sectionZm/psez:sectionZmObj", NS)
            self.assertRegex(zoom.get("sectionId"), r"^\{[0-9A-F-]{36}\}$")
            picture = alternate.find("mc:Fallback/p:pic", NS)
            link = picture.find("p:nvPicPr/p:cNvPr/a:hlinkClick", NS)
            self.assertEqual(link.get("action"), "ppaction://hlinksldjump")
            self.assertIn(rels[link.get("{%s}id" % NS["r"])], ("slide2.xml", "slide4.xml"))
            self.assertIn(picture.find("p:blipFill/a:blip", NS).get("{%s}embed" % NS["r"]), rels)
        summary = _part(data, "ppt/slides/slide2.xml").find(".//mc:AlternateContent", NS)
        self.assertEqual(_names(summary.find(".//psuz:summaryZm", NS)),
                         ["summaryZmObj", "summaryZmObj", "summaryZmObj", "gridLayout"])
        pictures = summary.findall("mc:Fallback/p:grpSp/p:pic", NS)
        self.assertEqual(len(pictures), 3)
        ids = [p.find("p:nvPicPr/p:cNvPr", NS).get("id") for p in pictures]
        self.assertEqual(len(set(ids)), 3)
        del deck

    def test_the_hyperlink_kinds_other_programs_write_are_read_and_written_again(self):
        rows = [  # action, relationship target (None: none), the action type read
            ("ppaction://program", "C:\\Tools\\calc.exe", dudeze.HyperlinkActionType.START_PROGRAM),
            ("ppaction://hlinkfile", "notes.txt", dudeze.HyperlinkActionType.OPEN_FILE),
            ("ppaction://hlinkpres?slideindex=1&slidetitle=", "other.pptx", dudeze.HyperlinkActionType.OPEN_PRESENTATION),
            ("ppaction://customshow?id=0&return=true", None, dudeze.HyperlinkActionType.START_CUSTOM_SLIDE_SHOW),
            ("ppaction://macro?name=Module1.Go", None, dudeze.HyperlinkActionType.START_MACRO),
            ("ppaction://media", None, dudeze.HyperlinkActionType.START_STOP_MEDIA),
        ]
        deck = dudeze.Presentation()
        for _ in rows:
            box(deck)

        def edit(parts):
            slide = parts["ppt/slides/slide1.xml"].decode()
            rels = parts["ppt/slides/_rels/slide1.xml.rels"].decode()
            for n, (action, target, _) in enumerate(rows):
                rid = "rIdL%d" % n if target else ""
                marker = 'name="AutoShape %d"' % (66 + n)
                assert marker in slide, marker
                slide = slide.replace(marker + "/>", marker + '><a:hlinkClick r:id="%s" action="%s"/></p:cNvPr>'
                                      % (rid, action.replace("&", "&amp;")))
                if target:
                    rels = rels.replace("</Relationships>", '<Relationship Id="%s" Type="http://schemas.openxmlformats.'
                                        'org/officeDocument/2006/relationships/hyperlink" Target="%s" '
                                        'TargetMode="External"/></Relationships>' % (rid, target))
            parts["ppt/slides/slide1.xml"] = slide.encode()
            parts["ppt/slides/_rels/slide1.xml.rels"] = rels.encode()

        back = dudeze.Presentation(repackaged(deck, edit))
        links = [s.hyperlink_click for s in list(back.dudeze[0].shapes)[2:]]
        expected_urls = [target if target else ("Module1.Go" if "macro" in action else None)
                         for action, target, _ in rows]
        self.assertEqual([(l.action_type, l.external_url or None) for l in links],
                         [(kind, url) for (_, _, kind), url in zip(rows, expected_urls)])
        data, warnings = saved_warned(back)
        self.assertEqual(warnings, [])
        slide = _part(data, "ppt/slides/slide1.xml")
        rels = {r.get("Id"): r for r in _part(data, "ppt/slides/_rels/slide1.xml.rels")}
        written = slide.findall(".//p:cNvPr/a:hlinkClick", NS)
        for (action, target, _), link in zip(rows, written):
            with self.subTest(action):
                self.assertEqual(link.get("action").split("?")[0], action.split("?")[0])
                rid = link.get("{%s}id" % NS["r"])
                if target:
                    self.assertEqual((rels[rid].get("Target"), rels[rid].get("TargetMode")), (target, "External"))
                else:
                    self.assertEqual(rid, "")
        del deck, back, links

    def test_modern_comments_of_another_program_are_read(self):
        deck = dudeze.Presentation()
        box(deck)
        author = "{9D15D246-2D30-1376-E7B2-A74C58067C45}"
        comments = (
            '<p188:cmLst xmlns:a="%s" xmlns:r="%s" xmlns:p188="%s">'
            '<p188:cm id="{3F2504E0-4F89-41D3-9A0C-0305E82C3301}" authorId="%s" created="2026-11-21T21:30:00.000">'
            '<ac:txMkLst xmlns:ac="%s" xmlns:pc="%s"><pc:docMk/><pc:sldMk cId="1234567890" sldId="256"/>'
            '<ac:spMk id="2" creationId="{11111111-2222-3333-4444-555555555555}"/><ac:txMk cp="3" len="4">'
            '<ac:context len="9" hash="1234"/></ac:txMk></ac:txMkLst>'
            '<p188:pos x="254000" y="127000"/><p188:replyLst><p188:reply id="{3F2504E0-4F89-41D3-9A0C-0305E82C3302}" '
            'authorId="%s" status="resolved" created="2026-11-22T08:00:00.000"><p188:txBody><a:bodyPr/><a:lstStyle/>'
            '<a:p><a:r><a:t>Agreed</a:t></a:r></a:p></p188:txBody></p188:reply></p188:replyLst>'
            '<p188:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>Look </a:t></a:r><a:r>'
            '<a:t>here</a:t></a:r></a:p></p188:txBody></p188:cm></p188:cmLst>'
            % (NS["a"], NS["r"], NS["p188"], author, NS["ac"], NS["pc"], author))
        authors = ('<p188:authorLst xmlns:p188="%s"><p188:author id="%s" name="Probe User" initials="PU" '
                   'userId="probe@example.com" providerId="AD"/></p188:authorLst>' % (NS["p188"], author))

        def edit(parts):
            parts["ppt/comments/modernComment_100_499602D2.xml"] = comments.encode()
            parts["ppt/authors.xml"] = authors.encode()
            parts["ppt/slides/slide1.xml"] = parts["ppt/slides/slide1.xml"].replace(
                b"</p:sld>", ('<p:extLst><p:ext uri="{6950BFC3-D8DA-4A85-94F7-54DA5524770B}"><p188:commentRel '
                              'xmlns:p188="%s" r:id="rIdC"/></p:ext></p:extLst></p:sld>' % NS["p188"]).encode())
            parts["ppt/slides/_rels/slide1.xml.rels"] = parts["ppt/slides/_rels/slide1.xml.rels"].replace(
                b"</Relationships>", b'<Relationship Id="rIdC" Type="http://schemas.microsoft.com/office/2018/10/'
                b'relationships/comments" Target="../comments/modernComment_100_499602D2.xml"/></Relationships>')
            parts["ppt/_rels/presentation.xml.rels"] = parts["ppt/_rels/presentation.xml.rels"].replace(
                b"</Relationships>", b'<Relationship Id="rIdA" Type="http://schemas.microsoft.com/office/2018/10/'
                b'relationships/authors" Target="authors.xml"/></Relationships>')
            parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(
                b"</Types>", b'<Override PartName="/ppt/comments/modernComment_100_499602D2.xml" ContentType='
                b'"application/vnd.ms-powerpoint.comments+xml"/><Override PartName="/ppt/authors.xml" '
                b'ContentType="application/vnd.ms-powerpoint.authors+xml"/></Types>')

        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        back = dudeze.Presentation(repackaged(deck, edit), options)
        self.assertEqual(received(callback), [])
        self.assertEqual(read_comments(back), [
            ("Probe User", "PU", True, "Look here", 256, 20.0, 10.0,
             datetime.datetime(2026, 11, 21, 21, 30, tzinfo=datetime.timezone.utc), None,
             dudeze.ModernCommentStatus.NOT_DEFINED, "AutoShape 66", (3, 4)),
            ("Probe User", "PU", True, "Agreed", 256, 0.0, 0.0,
             datetime.datetime(2026, 11, 22, 8, 0, tzinfo=datetime.timezone.utc), "Look here",
             dudeze.ModernCommentStatus.RESOLVED, None, (0, 0))])
        del deck, back, options, callback


class StillWarnedTest(velmora_support.LiveHandlesTestCase):
    """What a package cannot hold is written without it and warned."""

    def test_what_has_no_form_is_warned(self):
        def two_fills(deck):
            table = deck.dudeze[0].shapes.add_table(10, 10, [50.0], [20.0])
            for fill, shade in ((table.fill_format, RED), (table.table_format.fill_format, BLUE)):
                fill.fill_type = dudeze.FillType.SOLID
                fill.solid_fill_color.color = shade
            return lambda back: [colour(f.solid_fill_color) for f in (back.dudeze[0].shapes[2].fill_format,
                                                                      back.dudeze[0].shapes[2].table_format.fill_format)]

        def selection(deck):
            comment = deck.comment_authors.add_author("A", "A").comments.add_modern_comment(
                "c", deck.dudeze[0], None, mirotal.PointF(0, 0), WHEN)
            comment.text_selection_start = 2
            comment.text_selection_length = 3
            return lambda back: back.comment_authors[0].comments[0].text

        def reply_place(deck):
            comments = deck.comment_authors.add_author("A", "A").comments
            first = comments.add_modern_comment("c", deck.dudeze[0], None, mirotal.PointF(3, 4), WHEN)
            reply = comments.add_modern_comment("r", deck.dudeze[0], None, mirotal.PointF(7, 8), WHEN)
            reply.parent_comment = first
            return lambda back: [c.text for c in back.comment_authors[0].comments]

        def mixed_thread(deck):
            comments = deck.comment_authors.add_author("A", "A").comments
            first = comments.add_modern_comment("m", deck.dudeze[0], None, mirotal.PointF(3, 4), WHEN)
            comments.add_comment("l", deck.dudeze[0], mirotal.PointF(7, 8), WHEN).parent_comment = first
            return lambda back: sorted(c.text for c in back.comment_authors[0].comments)

        rows = [
            (mixed_thread, "a comment's parent that is a modern comment (not written)", ["l", "m"]),
            (two_fills, "a table format's fill beside another fill of the table's own (the table's own written)",
             [RED.to_argb() & 0xFFFFFFFF] * 2),
            (selection, "a modern comment's text selection without a shape or in range (not written)", "c"),
            (reply_place, "a modern comment reply's own position and shape (not written)", ["c", "r"]),
        ]
        for make, warning, kept in rows:
            with self.subTest(warning):
                deck = dudeze.Presentation()
                read = make(deck)
                data, warnings = saved_warned(deck)
                self.assertEqual(warnings, [warning])
                self.assertEqual(read(loaded(data)), kept)
                del deck, read


def unheld(what):
    return "Velmora.Dudeze.%s (not written: a package does not hold it)" % what


class UnheldWalkTest(velmora_support.LiveHandlesTestCase):
    """A save looks through the document for values a package does not hold
    only while one of its objects holds one: a read deck holds none (what its
    reader sets is their defaults), one set on it is warned of, one set back to
    its default is not looked for again, and one another deck holds is not
    looked for in this one."""

    def deck(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze.add_empty_slide(deck.layout_dudeze[1])
        for shape in slide.shapes:
            shape.text_frame.text = "Quarter review\rCosts flat"
        table = slide.shapes.add_table(480, 120, [100.0] * 4, [30.0] * 4)
        table.rows[1][1].text_frame.text = "1.1"
        slide.shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 480, 260, 400, 240)
        for i, kind in enumerate((T.RECTANGLE, T.ELLIPSE, T.RIGHT_ARROW)):
            slide.shapes.add_auto_shape(kind, 40 + 120 * i, 420, 100, 60).text_frame.text = "step"
        deck.dudeze.remove(deck.dudeze[0])
        data, warnings = saved_warned(deck)
        self.assertEqual(warnings, [])
        return data

    def test_a_read_deck_is_looked_through_only_while_it_holds_such_a_value(self):
        control = velmora_support.standin()
        shapes = lambda back: back.dudeze[0].shapes
        rows = [  # (what, the object, property, a value the package does not hold)
            ("AutoShape.UseBackgroundFill", lambda back: shapes(back)[4], "use_background_fill", True),
            ("Table.BlackWhiteMode", lambda back: shapes(back)[2], "black_white_mode", dudeze.BlackWhiteMode.GRAY),
            ("PortionFormat.SmartTagClean",
             lambda back: shapes(back)[5].text_frame.paragraphs[0].portions[0].portion_format, "smart_tag_clean", True),
            ("MasterSlide.ShowMasterShapes", lambda back: back.masters[0], "show_master_shapes", False),
        ]
        data = self.deck()
        back = loaded(data)
        self.assertEqual(control.gen_unheld_values(), 0)
        walks = control.gen_unheld_walks()
        self.assertEqual(saved_warned(back)[1], [])
        self.assertEqual(control.gen_unheld_walks(), walks)
        for what, holder, name, value in rows:
            with self.subTest(what):
                target = holder(back)
                default = getattr(target, name)
                setattr(target, name, value)
                self.assertEqual(control.gen_unheld_values(), 1)
                saved, warnings = saved_warned(back)
                self.assertEqual(warnings, [unheld(what)])
                self.assertEqual(getattr(holder(loaded(saved)), name), default)
                setattr(target, name, default)
                self.assertEqual(control.gen_unheld_values(), 0)
                walks = control.gen_unheld_walks()
                self.assertEqual(saved_warned(back)[1], [])
                self.assertEqual(control.gen_unheld_walks(), walks)
                del target
        # a value held by a disposed deck's object is not counted, though the object lives on
        target = rows[0][1](back)
        target.use_background_fill = True
        copy = loaded(data)
        copy.dudeze.add_clone(back.dudeze[0])
        self.assertEqual(control.gen_unheld_values(), 2)
        self.assertEqual(saved_warned(copy)[1], [unheld(rows[0][0])])
        with back:
            pass
        self.assertEqual(control.gen_unheld_values(), 1)
        with copy:
            pass
        self.assertEqual(control.gen_unheld_values(), 0)
        del target, back, copy


    def test_a_value_is_looked_for_only_in_the_deck_that_holds_it(self):
        control = velmora_support.standin()
        what = "AutoShape.UseBackgroundFill"
        data = self.deck()
        holder, other = loaded(data), loaded(data)
        shape = holder.dudeze[0].shapes[4]
        shape.use_background_fill = True
        walks = control.gen_unheld_walks()
        self.assertEqual((saved_warned(other)[1], control.gen_unheld_walks()), ([], walks))
        self.assertEqual((saved_warned(holder)[1], control.gen_unheld_walks()), ([unheld(what)], walks + 1))
        # a clone of its slide holds it in the other deck
        other.dudeze.add_clone(holder.dudeze[0])
        self.assertEqual((saved_warned(other)[1], control.gen_unheld_walks()), ([unheld(what)], walks + 2))
        other.dudeze.remove(other.dudeze[1])
        self.assertEqual((saved_warned(other)[1], control.gen_unheld_walks()), ([], walks + 2))
        # a slide removed takes it along, though the shape lives on
        holder.dudeze.add_empty_slide(holder.layout_dudeze[1])
        holder.dudeze.remove(holder.dudeze[0])
        self.assertTrue(shape.use_background_fill)
        self.assertEqual((saved_warned(holder)[1], control.gen_unheld_walks()), ([], walks + 2))
        del shape, holder, other

    def test_a_read_of_values_a_package_holds_counts_none(self):
        """A preset text warp and an underline's fill (the text's, or one of
        its own) are written, read back and saved again without a walk or a
        warning; a custom warp and an own underline fill of no fill are
        warned of by the writer, still without a walk."""
        control = velmora_support.standin()
        N = dudeze.NullableBool
        # the last three shapes: a warp, the text's underline fill, one of its own
        portion = lambda deck, i: deck.dudeze[0].shapes[i].text_frame.paragraphs[0].portions[0].portion_format
        frame = lambda deck: deck.dudeze[0].shapes[-3].text_frame.text_frame_format
        deck = dudeze.Presentation()
        for i in range(3):
            deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 40 + 120 * i, 40, 100, 60).text_frame.text = "warped"
        frame(deck).transform = dudeze.TextShapeType.PLAIN
        portion(deck, -2).is_hard_underline_fill = N.FALSE
        own = portion(deck, -1)
        own.font_underline = dudeze.TextUnderlineType.SINGLE
        own.underline_fill_format.fill_type = dudeze.FillType.SOLID
        own.underline_fill_format.solid_fill_color.color = RED
        own.is_hard_underline_fill = N.TRUE
        data, warnings = saved_warned(deck)
        self.assertEqual(warnings, [])
        del own, deck
        back = loaded(data)
        self.assertEqual(control.gen_unheld_values(), 0)
        walks = control.gen_unheld_walks()
        again, warnings = saved_warned(back)
        self.assertEqual((warnings, control.gen_unheld_walks()), ([], walks))
        slide = _part(again, "ppt/slides/slide1.xml")
        self.assertEqual([w.get("prst") for w in slide.iterfind(".//a:bodyPr/a:prstTxWarp", NS)], ["textPlain"])
        self.assertEqual(len(slide.findall(".//a:rPr/a:uFillTx", NS)), 1)
        self.assertEqual(len(slide.findall(".//a:rPr/a:uFill/a:solidFill", NS)), 1)
        rows = [  # (what, a value set that the package has no form for)
            ("TextFrameFormat.Transform", lambda: setattr(frame(back), "transform", dudeze.TextShapeType.CUSTOM)),
            ("PortionFormat.IsHardUnderlineFill",
             lambda: setattr(portion(back, -2), "is_hard_underline_fill", N.TRUE)),
        ]
        for what, change in rows:
            with self.subTest(what):
                change()
                self.assertEqual(control.gen_unheld_values(), 0)
                saved, warnings = saved_warned(back)
                self.assertEqual((warnings, control.gen_unheld_walks()), ([unheld(what)], walks))
                back = loaded(again)
        del back


def clamped(what):
    return "Velmora.Dudeze.%s (not kept as set: a package does not hold the value)" % what


class ClampedTest(velmora_support.LiveHandlesTestCase):
    """A value beyond what its attribute holds is written as the writer holds
    it to the attribute's range, and the save warns of it once per property
    and type, however many objects hold one."""

    def test_a_value_beyond_its_attribute_is_warned(self):
        an = dudeze.animation

        def cells(deck):
            table = deck.dudeze[0].shapes.add_table(10, 10, [50.0, 50.0], [20.0])
            return [table.rows[0][0], table.rows[0][1]]

        def lines(deck):
            return [box(deck).line_format, box(deck, T.ELLIPSE).line_format]

        def timings(deck):
            shape = box(deck)
            return [deck.dudeze[0].timeline.main_sequence.add_effect(
                shape, an.EffectType.FADE, an.EffectSubtype.NONE, an.EffectTriggerType.ON_CLICK).timing]

        def axes(deck):
            chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200)
            return [chart.axes.horizontal_axis]

        def portions(deck):
            shape = box(deck)
            shape.text_frame.text = "Words"
            return [shape.text_frame.paragraphs[0].portions[0].portion_format]

        def crops(deck):
            image = deck.images.add_image(png_bytes(2, 2, [[(255, 0, 0, 255)] * 2] * 2))
            return [deck.dudeze[0].shapes.add_picture_frame(T.RECTANGLE, 10, 10, 50, 50, image).picture_format]

        def legends(deck):
            return [deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200).legend]

        def bullets(deck):
            return [box(deck).text_frame.paragraphs[0].paragraph_format.bullet]

        def first_portion(back):
            return back.dudeze[0].shapes[2].text_frame.paragraphs[0].portions[0].portion_format

        huge = 3.4e38
        rows = [  # (what, the objects, property, a value beyond, what reads back (None: a fresh object's), one in range)
            ("PortionFormat.FontHeight", portions, first_portion, "font_height", huge, None, 20.0),
            ("PortionFormat.Escapement", portions, first_portion, "escapement", -huge, None, 30.0),
            ("PictureFillFormat.CropLeft", crops, lambda back: back.dudeze[0].shapes[2].picture_format, "crop_left",
             huge, None, 10.0),
            ("Charts.Legend.X", legends, lambda back: back.dudeze[0].shapes[2].legend, "x", huge, None, 0.5),
            ("BulletFormat.Height", bullets, lambda back: back.dudeze[0].shapes[2].text_frame.paragraphs[0]
             .paragraph_format.bullet, "height", huge, None, 120.0),
            ("Animation.Timing.Speed", timings, lambda back: back.dudeze[0].timeline.main_sequence[0].timing,
             "speed", huge, 21474.8359375, 2.0),
            ("Cell.MarginLeft", cells, lambda back: back.dudeze[0].shapes[2].rows[0][0], "margin_left", -5.0, None,
             3.0),
            ("LineFormat.Width", lines, lambda back: back.dudeze[0].shapes[2].line_format, "width", -2.0, None, 2.0),
            ("Animation.Timing.Duration", timings, lambda back: back.dudeze[0].timeline.main_sequence[0].timing,
             "duration", -1.0, 0.001, 2.0),
            ("Charts.Axis.LabelOffset", axes, lambda back: back.dudeze[0].shapes[2].axes.horizontal_axis,
             "label_offset", 5000, None, 300),
        ]
        for what, holders, back_of, name, beyond, read, inside in rows:
            with self.subTest(what):
                fresh = dudeze.Presentation()
                if read is None:
                    read = getattr(holders(fresh)[0], name)
                deck = dudeze.Presentation()
                targets = holders(deck)
                for target in targets:
                    setattr(target, name, inside)
                self.assertEqual(saved_warned(deck)[1], [])
                for target in targets:
                    setattr(target, name, beyond)
                data, warnings = saved_warned(deck)
                self.assertEqual(warnings, [clamped(what)])
                got = getattr(back_of(loaded(data)), name)
                self.assertTrue(math.isclose(got, read, abs_tol=1e-5) or math.isnan(got) and math.isnan(read), (got, read))
                del fresh, deck, targets


    def test_a_value_held_only_under_another_setting_is_warned_without_it(self):
        def background(deck):
            return deck.dudeze[0].background

        def bullet(deck):
            paragraph = box(deck).text_frame.paragraphs[0]
            paragraph.paragraph_format.bullet.type = dudeze.BulletType.SYMBOL
            return paragraph.paragraph_format.bullet

        def connector(deck):
            return deck.dudeze[0].shapes.add_connector(T.STRAIGHT_CONNECTOR1, 0, 0, 50, 50)

        def axis(deck):
            return deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200) \
                .axes.vertical_axis

        def connected(end):
            end.start_shape_connected_to = box(end.slide.presentation)

        def overlay(deck):
            effects = box(deck).effect_format
            effects.enable_fill_overlay_effect()
            return effects.fill_overlay_effect

        rows = [  # (what, the object, property, a value, what makes it held, a value never held there)
            ("Background.StyleIndex", background, "style_index", 1002,
             lambda b: setattr(b, "type", dudeze.BackgroundType.THEMED), None),
            ("BulletFormat.NumberedBulletStartWith", bullet, "numbered_bullet_start_with", 5,
             lambda b: setattr(b, "type", dudeze.BulletType.NUMBERED), -1),
            ("Connector.StartShapeConnectionSiteIndex", connector, "start_shape_connection_site_index", 2, connected,
             None),
            ("Slide.SlideNumber", lambda deck: deck.dudeze[0], "slide_number", 4, None, None),
            ("Charts.Axis.CrossAt", axis, "cross_at", 2.5,
             lambda a: setattr(a, "cross_type", dudeze.charts.CrossesType.CUSTOM), None),
            ("DudezEhow.DudezEhowTransition.AdvanceAfterTime", lambda deck: deck.dudeze[0].slide_show_transition,
             "advance_after_time", 3000, lambda t: setattr(t, "advance_after", True), None),
            ("Effects.FillOverlay.Blend", overlay, "blend", -1, None, None),
        ]
        for what, target, name, value, held, never in rows:
            with self.subTest(what):
                deck = dudeze.Presentation()
                obj = target(deck)
                setattr(obj, name, value)
                self.assertEqual(saved_warned(deck)[1], [clamped(what)])
                if held:
                    held(obj)
                    self.assertEqual(saved_warned(deck)[1], [])
                if never is not None:
                    setattr(obj, name, never)
                    self.assertEqual(saved_warned(deck)[1], [clamped(what)])
                del deck, obj


class DamagedTest(velmora_support.LiveHandlesTestCase):
    """Parts of these forms that other programs damaged read as far as they
    make sense, warned, or fail as a damaged file."""

    def test_damaged_parts(self):
        deck = dudeze.Presentation()
        section_zoom(deck)
        deck.dudeze[1].shapes.add_summary_zoom_frame(100, 100, 300, 150)
        modern_comments(deck)
        with zipfile.ZipFile(io.BytesIO(saved_warned(deck)[0])) as package:
            parts = {name: package.read(name) for name in package.namelist()}
        modern = [name for name in parts if "modernComment" in name][0]
        rows = [  # what, part, pattern, replacement, the warning (None: none; an exception's name), comments read
            ("no author", modern, r'authorId="[^"]*"', "",
             "modern comments of authors the package does not list are not read", 2),
            ("no authors part", "ppt/authors.xml", None, None,
             "modern comments of authors the package does not list are not read", 1),
            ("an author twice", "ppt/authors.xml", r"(<p188:author [^>]*/>)", r"\1\1", "PptxCorruptFileException", 0),
            ("not a comment list", modern, r"<p188:cmLst.*", '<p188:x xmlns:p188="%s"/>' % NS["p188"],
             "PptxCorruptFileException", 0),
            ("a shape not on the slide", modern, r'<ac:spMk id="\d+"/>', '<ac:spMk id="77"/>',
             "a modern comment on a shape not on its slide is read as on its slide", 4),
            ("an unknown status", modern, r'status="resolved"', 'status="pending"', "unknown value of status dropped", 4),
            ("no text", modern, r"<p188:txBody>.*?</p188:txBody>", "", None, 4),
            ("no position", modern, r"<p188:pos [^>]*/>", "", None, 4),
            ("an unknown section", "ppt/slides/slide1.xml", r'sectionId="[^"]*"', 'sectionId="{0}"',
             "a section zoom whose target section is not in the package dropped", 4),
            ("no zoom properties", "ppt/slides/slide1.xml", r"<psez:zmPr.*?</psez:zmPr>", "", None, 4),
            ("a tile of no size", "ppt/slides/slide2.xml", r'<a:ext cx="\d+" cy="\d+"/></a:xfrm><a:prstGeom',
             '<a:ext cx="-5" cy="x"/></a:xfrm><a:prstGeom', None, 4),
        ]
        for what, part, pattern, replacement, expected, count in rows:
            with self.subTest(what):
                changed = dict(parts)
                if pattern is None:
                    del changed[part]
                else:
                    changed[part] = re.sub(pattern, replacement, parts[part].decode(), flags=re.S).encode()
                stream = io.BytesIO()
                with zipfile.ZipFile(stream, "w") as package:
                    for name, content in changed.items():
                        package.writestr(name, content)
                options = dudeze.LoadOptions()
                callback = recorder()
                options.warning_callback = callback
                try:
                    back = dudeze.Presentation(io.BytesIO(stream.getvalue()), options)
                except RuntimeError as error:
                    self.assertIn(expected, str(error))
                else:
                    texts = [text for _, text in received(callback)]
                    self.assertEqual(texts, [] if expected is None else [expected])
                    self.assertEqual(sum(len(list(author.comments)) for author in back.comment_authors), count)
                    del back
                del options, callback
        del deck


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeTest(velmora_support.LiveHandlesTestCase):
    def test_libreoffice_opens_the_deck_with_its_text_and_zoom_pictures(self):
        deck = dudeze.Presentation()
        sectioned(deck)
        shapes = deck.dudeze[0].shapes
        sketched = shapes.add_auto_shape(T.RECTANGLE, 20, 300, 200, 60)
        sketched.text_frame.text = "Sketched"
        sketched.line_format.sketch_format.sketch_type = dudeze.LineSketchType.SCRIBBLE
        shadowed = shapes.add_auto_shape(T.RECTANGLE, 250, 300, 200, 60)
        shadowed.text_frame.text = "Shadowed"
        shadowed.effect_format.enable_preset_shadow_effect()
        shadowed.hyperlink_manager.set_macro_hyperlink_click("Module1.Go")
        shrunk = shapes.add_auto_shape(T.RECTANGLE, 480, 300, 120, 40)
        shrunk.text_frame.text = "Shrunk " * 12
        shrunk.text_frame.text_frame_format.autofit_type = dudeze.TextAutofitType.NORMAL
        shapes.add_section_zoom_frame(20, 20, 160, 120, deck.sections[1], deck.images.add_image(_png((220, 0, 0))))
        shapes[len(shapes) - 1].image_type = dudeze.ZoomImageType.COVER
        table_links(deck)
        modern_comments(deck)
        data, _ = saved_warned(deck)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "held.pptx")
            with open(path, "wb") as out:
                out.write(data)
            pdf, = office_support.convert(path)
            text = subprocess.run(["pdftotext", "-f", "1", "-l", "1", pdf, "-"], check=True,
                                  stdout=subprocess.PIPE).stdout.decode()
            pages = subprocess.run(["pdfinfo", pdf], check=True, stdout=subprocess.PIPE).stdout.decode()
            png = os.path.join(folder, "page")
            subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "36", "-png", pdf, png], check=True)
            page = mirotal.Bitmap(io.BytesIO(open(png + "-1.png", "rb").read()))
            with open(pdf, "rb") as made:
                document = made.read()
        # the table cell's hyperlink is the page's link
        self.assertIn(b"/URI(https://example.com/cell)", document)
        for word in ("Sketched", "Shadowed", "cell", "Shrunk"):
            self.assertIn(word, text)
        self.assertRegex(pages, r"Pages:\s+5\b")
        # the cover picture of the section zoom, its fallback, is drawn red (beside the commented box)
        pixel = page.get_pixel(int(30 * 36 / 72), int(130 * 36 / 72))
        self.assertGreater(pixel.r, 150)
        self.assertLess(pixel.g, 80)
        del deck, shapes, sketched, shadowed, shrunk, page


if __name__ == "__main__":
    unittest.main()
