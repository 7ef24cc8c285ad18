"""Settings saved as PPTX and read back: each is made on a new deck, which
must then answer differently from a deck without it, and answer the same
after the round trip. Where another reader relies on the markup, the part
is checked too."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import image_support
import velmora_support
from pptx_tables_tables import NS
from test_dudeze_pptx_media import WAV
from velmora import dudeze as d, mirotal as m

NB = d.NullableBool
PNG = image_support.png_bytes(2, 2, [[(0, 128, 255, 255)] * 2] * 2)


def saved(deck):
    out = io.BytesIO()
    deck.save(out, d.export.SaveFormat.PPTX)
    return out.getvalue()


def new_deck():
    """A deck with a text box, a table and an embedded audio frame on its first slide."""
    deck = d.Presentation()
    shapes = deck.dudeze[0].shapes
    box = shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, 200, 80)
    box.text_frame.text = "words"
    shapes.add_table(10, 120, [60.0, 60.0], [20.0, 20.0])
    shapes.add_audio_frame_embedded(10, 200, 40, 40, io.BytesIO(WAV))
    return deck


def box(deck):
    return [s for s in deck.dudeze[0].shapes if isinstance(s, d.AutoShape) and s.placeholder is None][0]


def table(deck):
    return [s for s in deck.dudeze[0].shapes if isinstance(s, d.Table)][0]


def audio(deck):
    return [s for s in deck.dudeze[0].shapes if isinstance(s, d.AudioFrame)][0]


def portion(deck):
    return box(deck).text_frame.paragraphs[0].portions[0].portion_format


def link(deck):
    return portion(deck).hyperlink_click


def set_link(deck):
    made = portion(deck).hyperlink_manager.set_external_hyperlink_click("https://example.com/")
    made.target_frame, made.highlight_click, made.stop_sound_on_click, made.history = "_blank", True, True, False


def set_footers(deck):
    manager = deck.header_footer_manager
    manager.set_all_footers_visibility(True)
    manager.set_all_slide_numbers_visibility(True)
    manager.set_all_footers_text("Quarterly review")


def footers(deck):
    manager = deck.dudeze[0].header_footer_manager
    return manager.is_footer_visible, manager.is_slide_number_visible, manager.is_date_time_visible


def picture_fill(deck):
    fill = box(deck).fill_format
    fill.fill_type = d.FillType.PICTURE
    fill.picture_fill_format.picture.image = deck.images.add_image(PNG)
    operations = fill.picture_fill_format.picture.image_transform
    operations.add_hsl_effect(30.0, 0.5, 0.25)
    operations.add_blur_effect(3.0, True)
    operations.add_alpha_bi_level_effect(0.125)
    duotone = operations.add_duotone_effect()
    duotone.color1.color = m.Color.from_argb(255, 255, 0, 0)
    duotone.color2.color = m.Color.from_argb(255, 0, 0, 255)
    operations.add_tint_effect(120.0, 0.5)


def operations(deck):
    fill = box(deck).fill_format
    if fill.fill_type != d.FillType.PICTURE:
        return []
    found = []
    for operation in fill.picture_fill_format.picture.image_transform:
        e = operation.get_effective()
        values = [getattr(e, name) for name in ("hue", "saturation", "luminance", "radius", "grow", "threshold", "amount")
                  if hasattr(e, name)]
        values += [c.to_argb() for c in (getattr(e, "color1", None), getattr(e, "color2", None)) if c is not None]
        found.append((type(operation).__name__, values))
    return found


def hsl(deck):
    fill = box(deck).fill_format
    fill.fill_type = d.FillType.SOLID
    colour = fill.solid_fill_color
    colour.hue, colour.saturation, colour.luminance = 120, 0.5, 0.25


def custom(deck):
    deck.document_properties.set_custom_property_value("ratio", 2.5)


def custom_value(deck):
    """The custom property read as a double (a seed float32 cannot hold picks the double overload)."""
    seed = [0.1]
    deck.document_properties.get_custom_property_value("ratio", seed)
    return seed[0]


# (setting, make it, what the deck answers)
SETTINGS = [
    ("a slide's footer and number", set_footers, footers),
    ("kumimoji", lambda deck: setattr(portion(deck), "kumimoji", NB.TRUE), lambda deck: portion(deck).kumimoji),
    ("normalise height", lambda deck: setattr(portion(deck), "normalise_height", NB.TRUE),
     lambda deck: portion(deck).normalise_height),
    ("proof disabled", lambda deck: setattr(portion(deck), "proof_disabled", NB.TRUE),
     lambda deck: portion(deck).proof_disabled),
    ("bookmark", lambda deck: setattr(portion(deck), "bookmark_id", "mark1"), lambda deck: portion(deck).bookmark_id),
    ("font alignment",
     lambda deck: setattr(box(deck).text_frame.paragraphs[0].paragraph_format, "font_alignment", d.FontAlignment.CENTER),
     lambda deck: box(deck).text_frame.paragraphs[0].paragraph_format.font_alignment),
    ("hyperlink target and flags", set_link,
     lambda deck: link(deck) and (link(deck).target_frame, link(deck).highlight_click, link(deck).stop_sound_on_click,
                                  link(deck).history)),
    ("black and white mode", lambda deck: setattr(box(deck), "black_white_mode", d.BlackWhiteMode.GRAY),
     lambda deck: box(deck).black_white_mode),
    ("text kept flat", lambda deck: setattr(box(deck).text_frame.text_frame_format, "keep_text_flat", True),
     lambda deck: box(deck).text_frame.text_frame_format.keep_text_flat),
    ("picture fill operations", picture_fill, operations),
    ("HSL colour", hsl, lambda deck: (lambda c: (c.color_type, c.hue, c.saturation, c.luminance))(
        box(deck).fill_format.solid_fill_color)),
    ("audio content type", lambda deck: setattr(audio(deck).embedded_audio, "content_type", "audio/x-velmora"),
     lambda deck: audio(deck).embedded_audio.content_type),
]


class SettingsRoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_each_setting_comes_back(self):
        for name, make, answer in SETTINGS:
            with self.subTest(name):
                plain, deck = new_deck(), new_deck()
                make(deck)
                made = answer(deck)
                self.assertNotEqual(made, answer(plain))
                back = d.Presentation(io.BytesIO(saved(deck)))
                self.assertEqual(answer(back), made)
                del plain, deck, back

    def test_what_other_readers_take(self):
        deck = new_deck()
        fill = table(deck).fill_format
        fill.fill_type = d.FillType.SOLID
        fill.solid_fill_color.color = m.Color.from_argb(255, 200, 0, 0)
        custom(deck)
        with zipfile.ZipFile(io.BytesIO(saved(deck))) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            properties = package.read("docProps/custom.xml").decode()
            core = ET.fromstring(package.read("docProps/core.xml"))
        self.assertEqual(slide.find(".//a:tbl/a:tblPr/a:solidFill/a:srgbClr", NS).get("val"), "C80000")  # the table's own
        self.assertIn("<vt:r8>2.5</vt:r8>", properties)  # a single written as a double, read as one
        back = d.Presentation(io.BytesIO(saved(deck)))
        self.assertEqual(custom_value(back), 2.5)
        created = core.find("{http://purl.org/dc/terms/}created")
        self.assertIsNotNone(created)
        self.assertEqual(created.text[:4], str(deck.document_properties.created_time.year))
        self.assertGreater(deck.document_properties.created_time.year, 2000)
        with zipfile.ZipFile(io.BytesIO(saved(deck))) as package, io.BytesIO() as stripped:
            # a package without a creation time reads none, not the time it was read
            with zipfile.ZipFile(stripped, "w") as out:
                for item in package.infolist():
                    data = package.read(item.filename)
                    if item.filename == "docProps/core.xml":
                        data = data.replace(created.text.encode(), b"").replace(
                            b'<dcterms:created xsi:type="dcterms:W3CDTF"></dcterms:created>', b"")
                    out.writestr(item, data)
            read = d.Presentation(io.BytesIO(stripped.getvalue()))
            self.assertEqual(read.document_properties.created_time.year, 1)
        del deck, back, read


if __name__ == "__main__":
    unittest.main()
