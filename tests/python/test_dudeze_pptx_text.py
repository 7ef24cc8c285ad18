"""Text saved as PPTX: a text frame's body properties and list style, its
paragraphs with their properties, bullets and tabs, runs with their
character properties, line breaks and fields, and a master's text styles,
written as DrawingML (pptx_text_tables.py), read back with the same values
and drawn the same."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import image_support
import velmora_support
from pptx_dml_support import loaded, picture, plain, saved
from pptx_text_tables import NS, STYLE_ROWS, TEXT_ROWS
from velmora import dudeze as d, mirotal as m

NB = d.NullableBool
PNG = image_support.png_bytes(2, 2, [[(0, 128, 255, 255)] * 2] * 2)


def deck():
    """A shape whose text uses every property the writer knows, and a master with text styles."""
    p = d.Presentation()
    shape = p.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 20, 20, 600, 300)
    shape.name = "Body"
    frame = shape.text_frame
    frame.text = "Bold \rNumbered\rPlain\rPictured"
    body = frame.text_frame_format
    body.margin_left, body.margin_top, body.margin_right, body.margin_bottom = 9, 2, 0, 5
    body.anchoring_type, body.center_text, body.wrap_text = d.TextAnchorType.BOTTOM, NB.TRUE, NB.FALSE
    body.text_vertical_type, body.rotation_angle = d.TextVerticalType.VERTICAL, 10
    body.column_count, body.column_spacing, body.autofit_type = 2, 10, d.TextAutofitType.NORMAL
    body.transform = d.TextShapeType.ARCH_UP
    level1 = body.text_style.get_level(0)
    level1.alignment = d.TextAlignment.JUSTIFY
    level1.default_portion_format.font_height = 20

    first, second, third, fourth = frame.paragraphs
    pf = first.paragraph_format
    pf.alignment, pf.margin_left, pf.indent, pf.right_to_left = d.TextAlignment.CENTER, 18, -9, NB.FALSE
    pf.default_tab_size, pf.space_within, pf.space_before, pf.space_after = 40, 120, -12, 50
    pf.bullet.type, pf.bullet.char, pf.bullet.height = d.BulletType.SYMBOL, "\u2022", 75
    pf.bullet.font, pf.bullet.is_bullet_hard_font = d.FontData("Symbol"), NB.TRUE
    pf.bullet.color.color, pf.bullet.is_bullet_hard_color = m.Color.from_argb(255, 255, 128, 0), NB.TRUE
    pf.tabs.add(36, d.TabAlignment.CENTER)
    pf.tabs.add(100, d.TabAlignment.RIGHT)
    bold = first.portions[0].portion_format
    bold.font_bold, bold.font_height, bold.language_id = NB.TRUE, 28.5, "de-DE"
    bold.latin_font, bold.east_asian_font = d.FontData("DejaVu Serif"), d.FontData("Noto Sans CJK")
    bold.complex_script_font = d.FontData("DejaVu Sans")
    bold.fill_format.fill_type = d.FillType.SOLID
    bold.fill_format.solid_fill_color.scheme_color = d.SchemeColor.ACCENT3
    styled = d.Portion("and <italic> & underlined\vafter the break")
    first.portions.add(styled)
    f = styled.portion_format
    f.font_italic, f.font_underline, f.strikethrough_type = NB.TRUE, d.TextUnderlineType.DOUBLE, d.TextStrikethroughType.DOUBLE
    f.escapement, f.text_cap_type, f.spacing, f.kerning_minimal_size = -25, d.TextCapType.SMALL, -1.5, 12
    f.highlight_color.color = m.Color.from_argb(255, 255, 255, 0)
    f.hyperlink_manager.set_external_hyperlink_click("https://example.com/more").tooltip = "More"
    number = d.Portion("7")
    first.portions.add(number)
    number.add_field(d.FieldType.slide_number)

    sf = second.paragraph_format
    sf.depth = 1
    sf.bullet.type, sf.bullet.numbered_bullet_style = d.BulletType.NUMBERED, d.NumberedBulletStyle.BULLET_ALPHA_UC_PAREN_RIGHT
    sf.bullet.numbered_bullet_start_with = 3
    second.end_paragraph_portion_format = d.PortionFormat()
    second.end_paragraph_portion_format.font_height = 9
    third.paragraph_format.bullet.type = d.BulletType.NONE
    fourth.paragraph_format.bullet.type = d.BulletType.PICTURE
    fourth.paragraph_format.bullet.picture.image = p.images.add_image(PNG)

    master = p.masters[0]
    title = master.title_style.get_level(0)
    title.alignment = d.TextAlignment.RIGHT
    title.default_portion_format.font_height, title.default_portion_format.font_bold = 50, NB.TRUE
    body_level2 = master.body_style.get_level(1)
    body_level2.margin_left = 45
    body_level2.bullet.type, body_level2.bullet.char = d.BulletType.SYMBOL, "-"
    master.body_style.get_level(8).default_portion_format.latin_font = d.FontData("DejaVu Sans Mono")
    master.other_style.default_paragraph_format.right_to_left = NB.TRUE
    return p


def shape_element(tree, name):
    for sp in tree.iter("{%s}sp" % NS["p"]):
        if sp.find("p:nvSpPr/p:cNvPr", NS).get("name") == name:
            return sp
    raise AssertionError("no shape named %r" % name)


def portion_values(f):
    fonts = [font.font_name if font is not None else None
             for font in (f.latin_font, f.east_asian_font, f.complex_script_font)]
    link = f.hyperlink_click
    return [plain(v) for v in (f.font_bold, f.font_italic, f.font_underline, f.strikethrough_type, f.font_height,
                               f.escapement, f.text_cap_type, f.spacing, f.kerning_minimal_size, f.language_id,
                               f.fill_format.fill_type)] + fonts + [
        link.external_url if link is not None else None, link.tooltip if link is not None else None]


def paragraph_values(pf):
    b = pf.bullet
    return [plain(v) for v in (pf.alignment, pf.depth, pf.margin_left, pf.indent, pf.right_to_left, pf.default_tab_size,
                               pf.space_within, pf.space_before, pf.space_after, b.type, b.numbered_bullet_style,
                               b.numbered_bullet_start_with, b.height, b.is_bullet_hard_font, b.is_bullet_hard_color)] + [
        b.char if b.type == d.BulletType.SYMBOL else None,
        bytes(b.picture.image.binary_data) if b.type == d.BulletType.PICTURE else None,
        [(t.position, t.alignment) for t in pf.tabs]]


def text_values(shape):
    frame = shape.text_frame
    body = frame.text_frame_format
    out = {"text": frame.text,
           "body": [plain(v) for v in (body.margin_left, body.margin_top, body.margin_right, body.margin_bottom,
                                       body.anchoring_type, body.center_text, body.wrap_text, body.text_vertical_type,
                                       body.rotation_angle, body.column_count, body.column_spacing, body.autofit_type,
                                       body.transform)],
           "list style": paragraph_values(body.text_style.get_level(0)) +
                         portion_values(body.text_style.get_level(0).default_portion_format)}
    for i, paragraph in enumerate(frame.paragraphs):
        out["paragraph %d" % i] = paragraph_values(paragraph.paragraph_format)
        out["portions %d" % i] = [(portion.text, portion_values(portion.portion_format),
                                   portion.field.type.internal_string if portion.field is not None else None)
                                  for portion in paragraph.portions]
    return out


def style_values(master):
    out = {}
    for name in ("title_style", "body_style", "other_style"):
        style = getattr(master, name)
        levels = [style.default_paragraph_format] + [style.get_level(i) for i in range(9)]
        out[name] = [paragraph_values(level) + portion_values(level.default_portion_format) for level in levels]
    return out


class TextXmlTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with zipfile.ZipFile(io.BytesIO(saved(deck()))) as package:
            cls.slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            cls.master = ET.fromstring(package.read("ppt/slideMasters/slideMaster1.xml"))

    def test_text_rows(self):
        for name, path, attribute, value in TEXT_ROWS:
            with self.subTest(path=path, attribute=attribute):
                node = shape_element(self.slide, name).find("p:txBody/" + path, NS)
                self.assertIsNotNone(node)
                if attribute == "#text":
                    self.assertEqual(node.text, value)
                elif attribute is not None:
                    self.assertEqual(node.get(attribute), value)

    def test_master_text_styles(self):
        styles = self.master.find("p:txStyles", NS)
        self.assertIsNotNone(styles)
        for path, attribute, value in STYLE_ROWS:
            with self.subTest(path=path, attribute=attribute):
                node = styles.find(path, NS)
                self.assertIsNotNone(node)
                self.assertEqual(node.get(attribute), value)

    def test_a_field_has_a_guid(self):
        field = shape_element(self.slide, "Body").find("p:txBody/a:p[1]/a:fld", NS)
        self.assertRegex(field.get("id"), r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")


class TextRoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_values_come_back(self):
        original = deck()
        back = loaded(saved(original))
        shape = [s for s in original.dudeze[0].shapes if s.name == "Body"][0]
        read = [s for s in back.dudeze[0].shapes if s.name == "Body"][0]
        before, after = text_values(shape), text_values(read)
        for key in before:
            with self.subTest(key):
                self.assertEqual(after[key], before[key])
        self.assertEqual(style_values(back.masters[0]), style_values(original.masters[0]))
        bullet = read.text_frame.paragraphs[3].paragraph_format.bullet
        self.assertIn(bullet.picture.image, list(back.images))

    def test_a_second_round_writes_the_same_parts(self):
        once = saved(loaded(saved(deck())))
        twice = saved(loaded(once))
        for part in ("ppt/slides/slide1.xml", "ppt/slideMasters/slideMaster1.xml"):
            with self.subTest(part):
                read = lambda data: zipfile.ZipFile(io.BytesIO(data)).read(part)
                self.assertEqual(read(twice), read(once))

    def test_the_slide_draws_the_same(self):
        original = deck()
        back = loaded(saved(original))
        self.assertEqual(picture(back.dudeze[0]), picture(original.dudeze[0]))


if __name__ == "__main__":
    unittest.main()
