"""A deck built through the API saved as ODP, OTP and FODP and loaded back:
what OpenDocument holds (preset shapes and their adjustments, frames,
solid, gradient, picture and no fills, line widths, dashes, caps, joins and
arrowheads, runs of text with their fonts and links, bullets, tables,
pictures, groups, notes) reads back as it was set; and LibreOffice draws the
saved deck as velmora draws it."""
import io
import os
import unittest
import zipfile
import xml.etree.ElementTree as ET

import office_support
import velmora_support
from test_dudeze_export_odp import png, saved, saved_with_callback
from test_dudeze_odp_read_shapes import HALVES
from velmora import dudeze, mirotal

ST, FT, D = dudeze.ShapeType, dudeze.FillType, dudeze.LineDashStyle
AS, AW, AL = dudeze.LineArrowheadStyle, dudeze.LineArrowheadWidth, dudeze.LineArrowheadLength
FORMATS = ("ODP", "OTP", "FODP")
DRAW = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
XLINK = "http://www.w3.org/1999/xlink"
URL = "https://example.org/odp"


def rgb(r, g, b):
    return mirotal.Color.from_argb(255, r, g, b)


def nullable(value):
    return dudeze.NullableBool.TRUE if value else dudeze.NullableBool.FALSE


def argb(color):
    return color.to_argb() & 0xFFFFFFFF


def gradient(fill, shape, stops, angle=None, direction=None):
    fill.fill_type = FT.GRADIENT
    fill.gradient_format.gradient_shape = shape
    if angle is not None:
        fill.gradient_format.linear_gradient_angle = angle
    if direction is not None:
        fill.gradient_format.gradient_direction = direction
    for position, colour in stops:
        fill.gradient_format.gradient_stops.add(position, colour)


def picture_fill(deck, fill, mode):
    fill.fill_type = FT.PICTURE
    fill.picture_fill_format.picture_fill_mode = mode
    fill.picture_fill_format.picture.image = deck.images.add_image(png(16, 8, (30, 160, 90)))


# (name, shape type, adjustments set, rotation, flip h, flip v)
SHAPES = [
    ("round", ST.ROUND_CORNER_RECTANGLE, [30000], 0, False, False),
    ("arrow", ST.RIGHT_ARROW, [30000, 60000], 30, True, False),
    ("star", ST.FIVE_POINTED_STAR, [], 0, False, True),
    ("oval", ST.ELLIPSE, [], 200, True, True),
    ("hexagon", ST.HEXAGON, [20000, 110000], 0, False, False),
    ("can", ST.CAN, [40000], 0, False, False),
    ("moon", ST.MOON, [70000], 0, False, False),
    ("chevron", ST.CHEVRON, [], 45, False, False),
    ("block arc", ST.BLOCK_ARC, [10800000, 0, 20000], 0, False, False),
    ("callout", ST.CALLOUT_WEDGE_RECTANGLE, [-40000, 80000], 0, False, False),
    ("wave", ST.WAVE, [], 0, False, False),
    ("gear", ST.GEAR6, [], 0, False, False),
    ("document", ST.DOCUMENT_FLOW, [], 0, False, False),
    ("cloud", ST.CLOUD, [], 0, False, False),
]
# (name, dash style, custom pattern)
DASHES = [("dash %s" % style.name, style, None) for style in
          (D.DOT, D.DASH, D.LARGE_DASH, D.DASH_DOT, D.LARGE_DASH_DOT, D.LARGE_DASH_DOT_DOT, D.SYSTEM_DASH,
           D.SYSTEM_DOT, D.SYSTEM_DASH_DOT, D.SYSTEM_DASH_DOT_DOT)] + [("dash custom", D.CUSTOM, [5, 2])]
# (name, begin style, width, length, end style, width, length)
ARROWS = [("arrows 1", AS.TRIANGLE, AW.WIDE, AL.LONG, AS.OVAL, AW.NARROW, AL.SHORT),
          ("arrows 2", AS.STEALTH, AW.MEDIUM, AL.SHORT, AS.DIAMOND, AW.WIDE, AL.MEDIUM),
          ("arrows 3", AS.OPEN, AW.NARROW, AL.LONG, AS.NONE, AW.MEDIUM, AL.MEDIUM)]
# (text, font, size, bold, italic, colour, underline)
RUNS = [("Plain words ", "Arial", 14, False, False, (200, 30, 30), False),
        ("bold serif ", "Liberation Serif", 20, True, False, (30, 30, 200), False),
        ("italic mono", "Liberation Mono", 11, False, True, (20, 120, 40), True)]


def deck_of_everything(drawn_alike=False):
    """Slide 1: preset shapes of many kinds, adjusted, turned and mirrored,
    with the fills; slide 2: dashes and arrowheads; slide 3: text, a link,
    bullets, a table, a picture, a group and notes. `drawn_alike` leaves out
    what LibreOffice draws otherwise than velmora: patterns (velmora sets a
    bit a device pixel) and a rectangular gradient from a corner (LibreOffice
    spreads it over a quarter of the shape, its own files alike)."""
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.BLANK)
    first = deck.dudeze[0]
    first.shapes.clear()
    for i, (name, kind, adjustments, rotation, flip_h, flip_v) in enumerate(SHAPES):
        shape = first.shapes.add_auto_shape(kind, 20 + (i % 5) * 140, 20 + (i // 5) * 170, 110, 120)
        shape.name = name
        for at, value in enumerate(adjustments):
            shape.adjustments[at].raw_value = value
        shape.rotation = rotation
        if flip_h or flip_v:
            f = shape.frame
            shape.frame = dudeze.ShapeFrame(f.x, f.y, f.width, f.height, nullable(flip_h), nullable(flip_v), f.rotation)
    shapes = {s.name: s for s in first.shapes}
    shapes["round"].fill_format.fill_type = FT.SOLID
    shapes["round"].fill_format.solid_fill_color.color = rgb(250, 200, 20)
    gradient(shapes["arrow"].fill_format, dudeze.GradientShape.LINEAR, [(0.0, rgb(255, 0, 0)), (1.0, rgb(0, 0, 255))],
             angle=30)
    # the star's and the oval's hold their start colour over a share: an ODF gradient's border
    gradient(shapes["star"].fill_format, dudeze.GradientShape.LINEAR,
             [(0.0, rgb(255, 255, 0)), (0.25, rgb(255, 255, 0)), (1.0, rgb(0, 128, 0))], angle=90)
    gradient(shapes["oval"].fill_format, dudeze.GradientShape.RADIAL,
             [(0.0, rgb(255, 255, 255)), (0.6, rgb(90, 0, 90)), (1.0, rgb(90, 0, 90))],
             direction=dudeze.GradientDirection.FROM_CENTER)
    gradient(shapes["hexagon"].fill_format, dudeze.GradientShape.RECTANGLE,
             [(0.0, rgb(0, 200, 200)), (1.0, rgb(0, 40, 80))],
             direction=dudeze.GradientDirection.FROM_CENTER if drawn_alike else dudeze.GradientDirection.FROM_CORNER4)
    picture_fill(deck, shapes["can"].fill_format, dudeze.PictureFillMode.STRETCH)
    picture_fill(deck, shapes["moon"].fill_format, dudeze.PictureFillMode.TILE)
    for name, style, fore, back in (("document", dudeze.PatternStyle.TRELLIS, (200, 0, 0), (255, 255, 200)),
                                    ("cloud", dudeze.PatternStyle.PERCENT75, (0, 0, 90), (220, 220, 255)))[drawn_alike * 2:]:
        fill = shapes[name].fill_format
        fill.fill_type = FT.PATTERN
        fill.pattern_format.pattern_style = style
        fill.pattern_format.fore_color.color = rgb(*fore)
        fill.pattern_format.back_color.color = rgb(*back)
        del fill
    shapes["chevron"].fill_format.fill_type = FT.NO_FILL
    shapes["chevron"].line_format.width = 4
    shapes["wave"].line_format.fill_format.fill_type = FT.NO_FILL
    line = shapes["gear"].line_format
    line.width, line.cap_style, line.join_style = 6, dudeze.LineCapStyle.ROUND, dudeze.LineJoinStyle.BEVEL
    line.fill_format.fill_type = FT.SOLID
    line.fill_format.solid_fill_color.color = rgb(120, 60, 0)
    del shapes, line

    second = deck.dudeze.add_empty_slide(layout)
    for i, (name, style, custom) in enumerate(DASHES):
        shape = second.shapes.add_auto_shape(ST.LINE, 30, 20 + i * 30, 300, 0)
        shape.name = name
        shape.line_format.width = 2 + i % 3
        shape.line_format.dash_style = style
        if custom:
            shape.line_format.custom_dash_pattern = custom
    for i, (name, begin, begin_width, begin_length, end, end_width, end_length) in enumerate(ARROWS):
        connector = second.shapes.add_connector(ST.STRAIGHT_CONNECTOR1, 400, 40 + i * 120, 250, 60)
        connector.name = name
        line = connector.line_format
        line.width = 3
        line.begin_arrowhead_style, line.begin_arrowhead_width, line.begin_arrowhead_length = begin, begin_width, begin_length
        line.end_arrowhead_style, line.end_arrowhead_width, line.end_arrowhead_length = end, end_width, end_length
        del line, connector

    third = deck.dudeze.add_empty_slide(layout)
    box = third.shapes.add_auto_shape(ST.RECTANGLE, 30, 30, 400, 200)
    box.name = "text"
    box.fill_format.fill_type = FT.NO_FILL
    frame = box.text_frame
    frame.text = ""
    paragraph = frame.paragraphs[0]
    paragraph.portions.clear()
    for text, font, size, bold, italic, colour, underline in RUNS:
        portion = dudeze.Portion(text)
        f = portion.portion_format
        f.latin_font = dudeze.FontData(font)
        f.font_height = size
        f.font_bold, f.font_italic = nullable(bold), nullable(italic)
        f.fill_format.fill_type = FT.SOLID
        f.fill_format.solid_fill_color.color = rgb(*colour)
        if underline:
            f.font_underline = dudeze.TextUnderlineType.SINGLE
        paragraph.portions.add(portion)
    linked = dudeze.Portion(" a link")
    linked.portion_format.fill_format.fill_type = FT.SOLID
    linked.portion_format.fill_format.solid_fill_color.color = rgb(0, 0, 0)
    linked.portion_format.hyperlink_click = dudeze.Hyperlink(URL)
    linked.portion_format.hyperlink_click.tooltip = "Go there"
    paragraph.portions.add(linked)
    paragraph.paragraph_format.alignment = dudeze.TextAlignment.CENTER
    for text, depth in (("First point", 0), ("Inner point", 1)):
        p = dudeze.Paragraph()
        p.text = text
        p.portions[0].portion_format.fill_format.fill_type = FT.SOLID
        p.portions[0].portion_format.fill_format.solid_fill_color.color = rgb(60, 60, 60)
        p.paragraph_format.depth = depth
        p.paragraph_format.bullet.type = dudeze.BulletType.SYMBOL
        p.paragraph_format.bullet.char = "\u2013"
        frame.paragraphs.add(p)
    table = third.shapes.add_table(30, 260, [120, 120], [30, 30])
    table.name = "table"
    table.rows[0][0].text_frame.text = "Cell A"
    table.rows[1][1].text_frame.text = "Cell D"
    table.rows[1][0].cell_format.fill_format.fill_type = FT.SOLID
    table.rows[1][0].cell_format.fill_format.solid_fill_color.color = rgb(10, 200, 100)
    third.shapes.add_picture_frame(ST.RECTANGLE, 500, 30, 96, 48, deck.images.add_image(png(12, 6))).name = "picture"
    # mirrored, turned and cropped: its red and blue halves show which way
    turned = third.shapes.add_picture_frame(ST.RECTANGLE, 560, 150, 96, 48, deck.images.add_image(HALVES))
    turned.name = "turned picture"
    f = turned.frame
    turned.frame = dudeze.ShapeFrame(f.x, f.y, f.width, f.height, nullable(True), nullable(False), 90)
    turned.picture_format.crop_left = 25
    group = third.shapes.add_group_shape()
    group.name = "group"
    inner = group.shapes.add_auto_shape(ST.DIAMOND, 500, 300, 80, 60)
    inner.name = "inner"
    third.notes_slide_manager.add_notes_slide().notes_text_frame.text = "Notes of the third"
    del first, second, third, box, frame, paragraph, table, group, inner, layout, turned
    return deck


def walk(shapes):
    for shape in shapes:
        yield shape
        if isinstance(shape, dudeze.GroupShape):
            yield from walk(shape.shapes)


def fill_row(fill):
    e = fill.get_effective()
    row = {"fill type": e.fill_type}
    if e.fill_type == FT.SOLID:
        row["colour"] = argb(e.solid_fill_color)
    elif e.fill_type == FT.GRADIENT:
        g = e.gradient_format
        row["gradient"] = (g.gradient_shape, [(s.position, argb(s.color)) for s in g.gradient_stops])
        if g.gradient_shape == dudeze.GradientShape.LINEAR:
            row["angle"] = round(g.linear_gradient_angle, 3)
        else:
            row["direction"] = g.gradient_direction
    elif e.fill_type == FT.PATTERN:
        p = e.pattern_format
        row["pattern"] = (p.pattern_style, argb(p.fore_color), argb(p.back_color))
    elif e.fill_type == FT.PICTURE:
        p = e.picture_fill_format
        row["picture"] = (p.picture_fill_mode, bytes(p.picture.image.binary_data))
    return row


def line_row(line):
    e = line.get_effective()
    row = {"line fill": e.fill_format.fill_type}
    if e.fill_format.fill_type == FT.SOLID:
        row.update({"line colour": argb(e.fill_format.solid_fill_color), "width": round(e.width, 3),
                    "dash": e.dash_style, "cap": e.cap_style, "join": e.join_style,
                    "begin": (e.begin_arrowhead_style, e.begin_arrowhead_width, e.begin_arrowhead_length)
                    if e.begin_arrowhead_style != AS.NONE else AS.NONE,
                    "end": (e.end_arrowhead_style, e.end_arrowhead_width, e.end_arrowhead_length)
                    if e.end_arrowhead_style != AS.NONE else AS.NONE})
        if e.dash_style == D.CUSTOM:
            row["custom dash"] = list(e.custom_dash_pattern)
    return row


def text_row(frame):
    paragraphs = []
    for p in frame.paragraphs:
        pf = p.paragraph_format
        bullet = pf.get_effective().bullet
        runs = []
        for portion in p.portions:
            e = portion.portion_format.get_effective()
            link = portion.portion_format.hyperlink_click
            runs.append((portion.text, e.latin_font.font_name, e.font_height, e.font_bold, e.font_italic,
                         argb(e.fill_format.solid_fill_color), e.font_underline != dudeze.TextUnderlineType.NONE,
                         (link.external_url, link.tooltip) if link is not None else None))
        paragraphs.append((pf.get_effective().alignment, pf.get_effective().depth, bullet.type,
                           bullet.char if bullet.type == dudeze.BulletType.SYMBOL else None, runs))
    return paragraphs


def properties(deck):
    """{(slide, shape name, property): value} of what the deck holds."""
    out = {}
    for number, slide in enumerate(deck.dudeze, 1):
        for shape in walk(slide.shapes):
            key = (number, shape.name)

            def put(name, value):
                out[key + (name,)] = value
            put("kind", type(shape).__name__)
            put("frame", tuple(round(v, 2) for v in (shape.x, shape.y, shape.width, shape.height, shape.rotation))
                + (shape.frame.flip_h == dudeze.NullableBool.TRUE, shape.frame.flip_v == dudeze.NullableBool.TRUE))
            if isinstance(shape, dudeze.AutoShape):
                put("shape type", shape.shape_type)
                put("adjustments", [a.raw_value for a in shape.adjustments])
            if isinstance(shape, (dudeze.AutoShape, dudeze.Connector)):
                for name, value in line_row(shape.line_format).items():
                    put(name, value)
            if isinstance(shape, dudeze.AutoShape):
                for name, value in fill_row(shape.fill_format).items():
                    put(name, value)
                if shape.text_frame is not None and shape.text_frame.text:
                    put("text", text_row(shape.text_frame))
            if isinstance(shape, dudeze.PictureFrame):
                put("image", bytes(shape.picture_format.picture.image.binary_data))
                crops = shape.picture_format
                put("crops", tuple(round(v, 1) for v in (crops.crop_left, crops.crop_top, crops.crop_right,
                                                         crops.crop_bottom)))
            if isinstance(shape, dudeze.Table):
                put("cells", [[c.text_frame.text for c in row] for row in shape.rows])
                put("cell fill", fill_row(shape.rows[1][0].cell_format.fill_format))
        manager = slide.notes_slide_manager
        if manager.notes_slide is not None:
            out[(number, "", "notes")] = manager.notes_slide.notes_text_frame.text
    return out


class RoundTripTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        deck = deck_of_everything()
        cls.before = properties(deck)
        cls.data = {}
        cls.warnings = {}
        for name in FORMATS:
            cls.data[name], cls.warnings[name] = saved_with_callback(deck, name)
        del deck

    def test_what_was_set_reads_back(self):
        for name in FORMATS:
            back = dudeze.Presentation(io.BytesIO(self.data[name]))
            after = properties(back)
            del back
            self.assertEqual(sorted(after), sorted(self.before), name)
            for key, value in self.before.items():
                with self.subTest(name, key=key):
                    self.assertEqual(after[key], value)

    def test_nothing_is_warned(self):
        for name in FORMATS:
            with self.subTest(name):
                self.assertEqual(self.warnings[name], [])

    def test_styles_are_opendocument_ones(self):
        # gradients, dashes, markers, hatches and fill images are common styles the graphic styles name; a
        # pattern is the hatch LibreOffice draws its preset as, named after it
        archive = zipfile.ZipFile(io.BytesIO(self.data["ODP"]))
        styles = ET.fromstring(archive.read("styles.xml")).find("{%s}styles" % OFFICE)
        counts = {kind: len(styles.findall("{%s}%s" % (DRAW, kind)))
                  for kind in ("gradient", "stroke-dash", "marker", "hatch", "fill-image")}
        self.assertEqual(counts, {"gradient": 4, "stroke-dash": 11, "marker": 5, "hatch": 2, "fill-image": 1})
        hatches = {h.get("{%s}name" % DRAW): tuple(h.get("{%s}%s" % (DRAW, a)) for a in ("style", "rotation", "color"))
                   for h in styles.findall("{%s}hatch" % DRAW)}
        self.assertEqual(hatches, {"Pattern_trellis": ("double", "450", "#c80000"),
                                   "Pattern_pct75": ("triple", "450", "#00005a")})
        linear = [g for g in styles.findall("{%s}gradient" % DRAW) if g.get("{%s}style" % DRAW) == "linear"]
        self.assertEqual(sorted(g.get("{%s}angle" % DRAW) for g in linear), ["180deg", "270deg"])  # on the page, after flips and turns
        content = ET.fromstring(archive.read("content.xml"))
        links = [(a.get("{%s}href" % XLINK), "".join(a.itertext()).strip()) for a in content.iter("{%s}a" % TEXT)]
        self.assertEqual(links, [(URL, "a link")])


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeDrawsItTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice's PDF of the ODP against velmora's thumbnails of the deck:
    the same words on each page, and pixels within the share the PPTX suite
    allows a thumbnail."""
    DPI, SCALE, SHARE = 36, 0.5, 0.02

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = office_support.class_folder(cls, "velmora-odp-")
        deck = deck_of_everything(drawn_alike=True)
        cls.thumbnails = [office_support.thumbnail_pixels(slide, cls.SCALE) for slide in deck.dudeze]
        own = os.path.join(cls.folder, "own.pdf")
        deck.save(own, dudeze.export.SaveFormat.PDF)
        path = os.path.join(cls.folder, "deck.odp")
        with open(path, "wb") as out:
            out.write(saved(deck, "ODP"))
        del deck
        cls.pdf, = office_support.convert(path)
        cls.own = own

    def test_words(self):
        self.assertEqual(office_support.page_words(self.pdf), office_support.page_words(self.own))

    def test_pixels(self):
        for page, picture in enumerate(self.thumbnails, 1):
            with self.subTest(page=page):
                share = office_support.share_off(office_support.page_pixels(self.pdf, page, self.DPI), picture)
                self.assertLess(share, self.SHARE)


if __name__ == "__main__":
    unittest.main()
