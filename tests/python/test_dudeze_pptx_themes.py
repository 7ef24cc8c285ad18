"""Themes read whole from a package and written back: the format scheme's
fill, line, effect and background style lists (which shapes' style
references draw from) and the extra colour schemes."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from pptx_package_tables import FOREIGN_PACKAGE
from velmora import dudeze, mirotal

A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"

SCHEME = ('<a:clrScheme name="Extra">' + "".join(
    '<a:%s><a:srgbClr val="%s"/></a:%s>' % (slot, value, slot) for slot, value in [
        ("dk1", "101010"), ("lt1", "F0F0F0"), ("dk2", "202020"), ("lt2", "E0E0E0"), ("accent1", "AA0000"),
        ("accent2", "00AA00"), ("accent3", "0000AA"), ("accent4", "AAAA00"), ("accent5", "00AAAA"),
        ("accent6", "AA00AA"), ("hlink", "0000FF"), ("folHlink", "800080")]) + "</a:clrScheme>")

FORMAT = (
    '<a:fmtScheme name="Rich"><a:fillStyleLst>'
    '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    '<a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs>'
    '<a:gs pos="100000"><a:srgbClr val="0000FF"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill>'
    '<a:solidFill><a:srgbClr val="00FF00"/></a:solidFill></a:fillStyleLst>'
    '<a:lnStyleLst><a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
    '<a:ln w="25400"/><a:ln w="38100"/></a:lnStyleLst>'
    '<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle>'
    '<a:effectStyle><a:effectLst><a:outerShdw blurRad="38100" dist="25400" dir="5400000" rotWithShape="0">'
    '<a:srgbClr val="000000"><a:alpha val="35000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle>'
    '<a:effectStyle><a:effectLst/><a:scene3d><a:camera prst="orthographicFront"/>'
    '<a:lightRig rig="threePt" dir="t"/></a:scene3d></a:effectStyle></a:effectStyleLst>'
    '<a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    '<a:solidFill><a:srgbClr val="FFFF00"/></a:solidFill><a:solidFill><a:srgbClr val="00FFFF"/></a:solidFill>'
    '</a:bgFillStyleLst></a:fmtScheme>')

# A shape with no fill of its own, whose style takes the third fill style.
STYLED = ('<p:sp><p:nvSpPr><p:cNvPr id="3" name="Styled"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm>'
          '<a:off x="2540000" y="2540000"/><a:ext cx="1270000" cy="1270000"/></a:xfrm><a:prstGeom prst="rect">'
          '<a:avLst/></a:prstGeom></p:spPr><p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef>'
          '<a:fillRef idx="3"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0">'
          '<a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef>'
          '</p:style></p:sp>')


def package():
    parts = dict(FOREIGN_PACKAGE)
    theme = parts["ppt/theme/theme1.xml"]
    theme = theme.replace('<a:fmtScheme name="Other"/>', FORMAT)
    theme = theme.replace("</a:themeElements>", "</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst>"
                          "<a:extraClrScheme>%s</a:extraClrScheme></a:extraClrSchemeLst>" % SCHEME)
    parts["ppt/theme/theme1.xml"] = theme
    parts["ppt/slides/slide1.xml"] = parts["ppt/slides/slide1.xml"].replace("</p:sp></p:spTree>",
                                                                          "</p:sp>" + STYLED + "</p:spTree>")
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w") as z:
        for name, data in parts.items():
            z.writestr(name, data)
    return stream.getvalue()


def theme_part(data):
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        return ET.fromstring(z.read("ppt/theme/theme1.xml"))


def rgb(colour_format):
    return colour_format.color.to_argb() & 0xFFFFFF


class ThemeTest(velmora_support.LiveHandlesTestCase):
    def check(self, deck):
        theme = deck.master_theme
        formats = theme.format_scheme
        fills = formats.fill_styles
        self.assertEqual([f.fill_type for f in fills],
                         [dudeze.FillType.SOLID, dudeze.FillType.GRADIENT, dudeze.FillType.SOLID])
        self.assertEqual(rgb(fills[2].solid_fill_color), 0x00FF00)
        stops = fills[1].gradient_format.gradient_stops
        self.assertEqual([(s.position, rgb(s.color)) for s in stops], [(0.0, 0xFF0000), (1.0, 0x0000FF)])
        self.assertEqual([round(line.width, 2) for line in formats.line_styles], [0.75, 2.0, 3.0])
        shadow = formats.effect_styles[1].effect_format.outer_shadow_effect
        self.assertEqual((round(shadow.blur_radius, 2), round(shadow.distance, 2)), (3.0, 2.0))
        self.assertEqual([rgb(f.solid_fill_color) for f in formats.background_fill_styles][1:], [0xFFFF00, 0x00FFFF])
        (extra,) = list(theme.extra_color_schemes)
        self.assertEqual((extra.name, rgb(extra.color_scheme.accent1), rgb(extra.color_scheme.followed_hyperlink)),
                         ("Extra", 0xAA0000, 0x800080))

    def test_read(self):
        self.check(dudeze.Presentation(io.BytesIO(package())))

    def test_a_style_reference_draws_the_theme_style(self):
        deck = dudeze.Presentation(io.BytesIO(package()))
        bitmap = deck.dudeze[0].get_thumbnail(1, 1)
        colour = bitmap.get_pixel(250, 250)  # the styled square's middle, at 200 to 300 points
        self.assertEqual((colour.r, colour.g, colour.b), (0, 255, 0))

    def test_written_back(self):
        deck = dudeze.Presentation(io.BytesIO(package()))
        stream = io.BytesIO()
        deck.save(stream, dudeze.export.SaveFormat.PPTX)
        data = stream.getvalue()
        root = theme_part(data)
        fills = root.find("%sthemeElements/%sfmtScheme/%sfillStyleLst" % (A, A, A))
        self.assertEqual([child.tag[len(A):] for child in fills], ["solidFill", "gradFill", "solidFill"])
        effects = root.findall("%sthemeElements/%sfmtScheme/%seffectStyleLst/%seffectStyle" % (A, A, A, A))
        self.assertIsNotNone(effects[1].find("%seffectLst/%souterShdw" % (A, A)))
        self.assertIsNotNone(effects[2].find("%sscene3d" % A))
        self.assertTrue(all(e.find("%seffectLst" % A) is not None for e in effects))
        extra = root.find("%sextraClrSchemeLst/%sextraClrScheme/%sclrScheme" % (A, A, A))
        self.assertEqual(extra.get("name"), "Extra")
        self.assertEqual(extra.find("%saccent1/%ssrgbClr" % (A, A)).get("val"), "AA0000")
        self.check(dudeze.Presentation(io.BytesIO(data)))


class OverrideThemeTest(velmora_support.LiveHandlesTestCase):
    """A slide's or layout's override theme is a theme override part of its
    own, read back as the page's override theme."""

    def test_round_trip(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        box = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 100, 100, 100, 100)
        box.fill_format.fill_type = dudeze.FillType.SOLID
        box.fill_format.solid_fill_color.scheme_color = dudeze.SchemeColor.ACCENT1
        override = slide.theme_manager.override_theme
        override.init_color_scheme_from_inherited()
        override.color_scheme.accent1.color = mirotal.Color.from_argb(255, 255, 0, 0)
        layout = slide.layout_slide.theme_manager.override_theme
        layout.init_font_scheme_from_inherited()
        layout.font_scheme.major.latin_font = dudeze.FontData("Georgia")
        stream = io.BytesIO()
        deck.save(stream, dudeze.export.SaveFormat.PPTX)
        data = stream.getvalue()
        with zipfile.ZipFile(io.BytesIO(data)) as z:
            names = [n for n in z.namelist() if "themeOverride" in n]
            self.assertEqual(len([n for n in names if n.endswith(".xml") and "_rels" not in n]), 2)
            slide_rels = z.read("ppt/slides/_rels/slide1.xml.rels").decode()
            self.assertIn("relationships/themeOverride", slide_rels)
            types = z.read("[Content_Types].xml").decode()
            self.assertIn("themeOverride+xml", types)
        back = dudeze.Presentation(io.BytesIO(data))
        theme = back.dudeze[0].theme_manager.override_theme
        self.assertFalse(theme.is_empty)
        self.assertEqual(rgb(theme.color_scheme.accent1), 0xFF0000)
        self.assertEqual(back.dudeze[0].layout_slide.theme_manager.override_theme.font_scheme.major.latin_font.font_name,
                         "Georgia")
        colour = back.dudeze[0].get_thumbnail(1, 1).get_pixel(150, 150)
        self.assertEqual((colour.r, colour.g, colour.b), (255, 0, 0))


if __name__ == "__main__":
    unittest.main()
