"""Fonts: Font and FontFamily over the machine's fonts (only DejaVu is relied
on), the font collections of velmora.mirotal.text, the font converters,
SystemFonts, StringFormat and CharacterRange; each overload group by the
delegate a call reaches, what .NET keeps and refuses."""
import math
import os
import tempfile
import unittest

import velmora_support as support
import velmora.mirotal as mirotal
from velmora.mirotal import (Bitmap, CharacterRange, Font, FontConverter, FontFamily, FontStyle, Graphics,
                             GraphicsUnit, StringAlignment, StringFormat, StringFormatFlags, StringTrimming,
                             SystemFonts, text)

DEJAVU = "/usr/share/fonts/truetype/dejavu/"

SHIMS = {
    "Font": "WrpNs_System.WrpNs_Drawing.WrpCs_Font_238358F8",
    "FontFamily": "WrpNs_System.WrpNs_Drawing.WrpCs_FontFami_3D48B6B2",
    "StringFormat": "WrpNs_System.WrpNs_Drawing.WrpCs_StringFo_FE6DFA8E",
    "SystemFonts": "WrpNs_System.WrpNs_Drawing.WrpCs_SystemFo_BDC8800F",
}

SYSTEM_FONTS = ["caption_font", "default_font", "dialog_font", "icon_title_font", "menu_font",
                "message_box_font", "small_caption_font", "status_font"]


def graphics():
    return Graphics.from_image(Bitmap(10, 10))


class FontTestCase(support.LiveHandlesTestCase, support.DotNetAssertions):

    def setUp(self):
        self.standin = support.standin()
        self.standin.journal_clear()

    def reached(self, type_name):
        methods = [entry[2] for entry in self.standin.calls(SHIMS[type_name])]
        self.standin.journal_clear()
        return [m for m in methods if not m.startswith(("get_", "btp_"))]



class FontConstructionTest(FontTestCase):

    def test_overloads(self):
        family = FontFamily("DejaVu Serif")
        proto = Font("DejaVu Sans Mono", 20, FontStyle.BOLD, GraphicsUnit.PIXEL)
        self.standin.journal_clear()
        # (args, kwargs, delegate, (name, size, style, unit))
        cases = [
            ((proto, FontStyle.ITALIC), {}, "ctor_000_Font", ("DejaVu Sans Mono", 20, 2, 2)),
            ((proto, 1.0), {}, "ctor_000_Font", ("DejaVu Sans Mono", 20, 1, 2)),
            ((family, 12, 2), {}, "ctor_001_Font", ("DejaVu Serif", 12, 0, 2)),
            (("DejaVu Sans", 12, 3), {}, "ctor_002_Font", ("DejaVu Sans", 12, 0, 3)),
            ((family, 12), {}, "ctor_003_Font", ("DejaVu Serif", 12, 0, 3)),
            ((), {"family": family, "em_size": 12, "style": 1}, "ctor_004_Font", ("DejaVu Serif", 12, 1, 3)),
            ((family, 9, 4, 6), {}, "ctor_005_Font", ("DejaVu Serif", 9, 4, 6)),
            ((family, 9, 0, 3, 2), {}, "ctor_006_Font", ("DejaVu Serif", 9, 0, 3)),
            ((family, 9, 0, 3, 2, True), {}, "ctor_007_Font", ("DejaVu Serif", 9, 0, 3)),
            (("DejaVu Sans", 12), {}, "ctor_008_Font", ("DejaVu Sans", 12, 0, 3)),
            ((), {"family_name": "DejaVu Sans", "em_size": 12}, "ctor_008_Font", ("DejaVu Sans", 12, 0, 3)),
            (("DejaVu Sans", 12), {"style": 1}, "ctor_009_Font", ("DejaVu Sans", 12, 1, 3)),
            (("DejaVu Sans", 12, 1, 3), {}, "ctor_010_Font", ("DejaVu Sans", 12, 1, 3)),
            (("DejaVu Sans", 12, 0, 3, 0), {}, "ctor_011_Font", ("DejaVu Sans", 12, 0, 3)),
            (("DejaVu Sans", 12, 0, 3, 0, True), {}, "ctor_012_Font", ("DejaVu Sans", 12, 0, 3)),
        ]
        for args, kwargs, delegate, (name, size, style, unit) in cases:
            with self.subTest(args=args, kwargs=kwargs):
                font = Font(*args, **kwargs)
                self.assertEqual(self.reached("Font"), [delegate])
                self.assertEqual((font.name, font.size, font.style, font.unit), (name, size, style, unit))

    def test_enumeration_member_selects_its_overload(self):
        family = FontFamily("DejaVu Serif")
        # (args, delegate, (style, unit)); a plain int keeps the listed order
        cases = [
            (("DejaVu Sans", 16, FontStyle.BOLD), "ctor_009_Font", (1, 3)),
            (("DejaVu Sans", 16, FontStyle.ITALIC), "ctor_009_Font", (2, 3)),
            (("DejaVu Sans", 16, FontStyle.UNDERLINE), "ctor_009_Font", (4, 3)),
            (("DejaVu Sans", 16, FontStyle.BOLD | FontStyle.ITALIC), "ctor_002_Font", (0, 3)),  # a plain int 3
            (("DejaVu Sans", 16, GraphicsUnit.PIXEL), "ctor_002_Font", (0, 2)),
            (("DejaVu Sans", 16, 3), "ctor_002_Font", (0, 3)),
            ((family, 16, FontStyle.STRIKEOUT), "ctor_004_Font", (8, 3)),
            ((family, 16, GraphicsUnit.INCH), "ctor_001_Font", (0, 4)),
            ((family, 16, 2), "ctor_001_Font", (0, 2)),
        ]
        self.standin.journal_clear()
        for args, delegate, (style, unit) in cases:
            with self.subTest(args=args):
                font = Font(*args)
                self.assertEqual(self.reached("Font"), [delegate])
                self.assertEqual((font.style, font.unit), (style, unit))

    def test_settings_read_back(self):
        font = Font("DejaVu Sans", 10.5, FontStyle.BOLD | FontStyle.UNDERLINE, GraphicsUnit.POINT, 238, True)
        self.assertEqual((font.bold, font.italic, font.underline, font.strikeout), (True, False, True, False))
        self.assertEqual((font.gdi_char_set, font.gdi_vertical_font), (238, True))
        self.assertEqual(type(font.style), int)
        plain = Font("DejaVu Sans", 10)
        self.assertEqual((plain.gdi_char_set, plain.gdi_vertical_font, plain.is_system_font), (1, False, False))
        self.assertEqual(plain.system_font_name, "")
        self.assertEqual(str(plain), "[Font: Name=DejaVu Sans, Size=10, Units=3, GdiCharSet=1, GdiVerticalFont=False]")
        with self.assertRaises(AttributeError):
            plain.size = 3

    def test_no_overload_fits(self):
        for args, kwargs in [(("DejaVu Sans", True), {}), (("DejaVu Sans", 12, 0, 3, 0, 1), {}),
                             (("DejaVu Sans", 12, 0, 3, 256, True), {}), ((), {"family": "DejaVu Sans", "em_size": 12})]:
            with self.subTest(args=args, kwargs=kwargs):
                texts = self.assertNoFormMatched(13, Font, *args, **kwargs)
                self.assertEqual(self.reached("Font"), [])
        texts = self.assertNoFormMatched(13, Font, "DejaVu Sans", 12, 0, 3, 256, True)
        self.assertEqual(texts[12], "value too big to convert to 'Byte'")

    def test_family_that_is_not_installed_falls_back(self):
        font = Font("No Such Family", 11)
        self.assertEqual(font.original_font_name, "No Such Family")
        self.assertIn(font.name, [f.name for f in FontFamily.families])
        self.assertEqual(font.name, FontFamily.generic_sans_serif.name)
        self.assertEqual(Font(family_name=None, em_size=11).name, font.name)
        self.assertEqual(Font("dejavu serif", 11).name, "DejaVu Serif")  # names match case-insensitively
        self.assertIsNone(Font(FontFamily("DejaVu Sans"), 11).original_font_name)

    def test_dotnet_refusals(self):
        family = FontFamily("DejaVu Sans")
        for args in ((family, 0), (family, -1.5), ("DejaVu Sans", math.inf), ("DejaVu Sans", math.nan)):
            with self.subTest(args=args):
                self.assertIn("is not valid for 'emSize'", self.assertDotNetError("System.ArgumentException", Font, *args))
        self.assertDotNetError("System.ArgumentException", Font, "DejaVu Sans", 12, GraphicsUnit.DISPLAY)
        self.assertDotNetError("System.ArgumentException", Font, "DejaVu Sans", 12, 0, 7)
        self.assertDotNetError("System.NullReferenceException", Font, None, 12)  # a null prototype
        self.assertDotNetError("System.ArgumentNullException", Font, family=None, em_size=12)


class FontMetricsTest(FontTestCase):

    def test_sizes_by_unit(self):
        # (unit, size, points)
        for unit, size, points in [(GraphicsUnit.POINT, 12, 12), (GraphicsUnit.PIXEL, 16, 12),
                                   (GraphicsUnit.WORLD, 16, 12), (GraphicsUnit.INCH, 0.5, 36),
                                   (GraphicsUnit.DOCUMENT, 50, 12), (GraphicsUnit.MILLIMETER, 25.4, 72)]:
            with self.subTest(unit=unit):
                font = Font("DejaVu Sans", size, unit)
                self.assertAlmostEqual(font.size_in_points, points, places=4)

    def test_height_follows_the_line_spacing(self):
        family = FontFamily("DejaVu Sans")
        font = Font(family, 12)
        spacing = family.get_line_spacing(0) / family.get_em_height(0)
        self.assertAlmostEqual(font.get_height(), 16 * spacing, places=4)  # 12 pt at 96 dpi
        self.assertAlmostEqual(font.get_height(192), 32 * spacing, places=4)
        self.assertAlmostEqual(font.get_height(dpi=72), 12 * spacing, places=4)
        self.assertEqual(font.get_height(graphics()), font.get_height())
        self.assertEqual(font.height, math.ceil(font.get_height()))
        self.assertLess(Font(family, 8).height, font.height)
        self.assertDotNetError("System.ArgumentNullException", font.get_height, None)
        self.assertEqual(self.reached("Font")[-1], "call_000_GetHeight")

    def test_clone_and_equality(self):
        font = Font("DejaVu Sans", 12, FontStyle.ITALIC)
        copy = font.clone()
        self.assertIsInstance(copy, Font)
        self.assertEqual(copy, font)
        self.assertNotEqual(Font("DejaVu Sans", 13, FontStyle.ITALIC), font)
        self.assertNotEqual(Font("DejaVu Serif", 12, FontStyle.ITALIC), font)
        self.assertIsNot(font.font_family, font.font_family)
        self.assertEqual(font.font_family, FontFamily("DejaVu Sans"))

    def test_log_fonts(self):
        font = Font("DejaVu Serif", 14, style=FontStyle.BOLD)
        self.assertIsNone(font.to_log_font(font))
        self.assertIsNone(font.to_log_font("lf", graphics()))
        self.assertDotNetError("System.ArgumentNullException", font.to_log_font, None)
        made = Font.from_log_font(font)
        self.assertEqual((made.name, made.size, made.style), ("DejaVu Serif", 14, 1))
        self.assertDotNetError("System.ArgumentException", Font.from_log_font, 3.5)
        with self.assertRaises(TypeError) as caught:
            Font.from_log_font({})
        self.assertEqual(str(caught.exception), "unknown variant type")

    def test_disposal(self):
        with Font("DejaVu Sans", 12) as font:
            self.assertEqual(font.name, "DejaVu Sans")


class FontFamilyTest(FontTestCase):

    def test_overloads(self):
        installed = text.InstalledFontCollection()
        self.standin.journal_clear()
        cases = [
            (("DejaVu Sans",), {}, "ctor_000_FontFamily", "DejaVu Sans"),
            (("DejaVu Sans Mono", installed), {}, "ctor_001_FontFamily", "DejaVu Sans Mono"),
            (("DejaVu Serif", None), {}, "ctor_001_FontFamily", "DejaVu Serif"),
            ((), {"name": "DejaVu Sans", "font_collection": installed}, "ctor_001_FontFamily", "DejaVu Sans"),
            ((text.GenericFontFamilies.SERIF,), {}, "ctor_002_FontFamily", FontFamily.generic_serif.name),
            ((), {"generic_family": 1}, "ctor_002_FontFamily", FontFamily.generic_sans_serif.name),
            ((2.0,), {}, "ctor_002_FontFamily", FontFamily.generic_monospace.name),
            ((7,), {}, "ctor_002_FontFamily", FontFamily.generic_monospace.name),
        ]
        for args, kwargs, delegate, name in cases:
            with self.subTest(args=args, kwargs=kwargs):
                self.standin.journal_clear()
                family = FontFamily(*args, **kwargs)
                self.assertEqual(self.reached("FontFamily"), [delegate])
                self.assertEqual((family.name, family.get_name(0)), (name, name))
        self.assertNoFormMatched(3, FontFamily, True)

    def test_unknown_families_are_refused(self):
        self.assertEqual(self.assertDotNetError("System.ArgumentException", FontFamily, "No Such Family"),
                         "Proxy error(System.ArgumentException): Font 'No Such Family' cannot be found.")
        self.assertDotNetError("System.ArgumentNullException", FontFamily, None)
        self.assertDotNetError("System.ArgumentException", FontFamily, "DejaVu Sans", text.PrivateFontCollection())

    def test_listings(self):
        names = [f.name for f in FontFamily.families]
        self.assertEqual(names, sorted(set(names)))
        for name in ("DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"):
            self.assertIn(name, names)
        self.assertEqual([f.name for f in FontFamily.get_families(graphics())], names)
        self.assertEqual([f.name for f in text.InstalledFontCollection().families], names)
        self.assertDotNetError("System.ArgumentNullException", FontFamily.get_families, None)
        for generic in (FontFamily.generic_serif, FontFamily.generic_sans_serif, FontFamily.generic_monospace):
            self.assertIn(generic.name, names)
        self.assertIsNot(FontFamily.generic_serif, FontFamily.generic_serif)

    def test_styles_and_design_metrics(self):
        family = FontFamily("DejaVu Sans")
        self.assertTrue(family.is_style_available(FontStyle.REGULAR))
        self.assertTrue(family.is_style_available(FontStyle.BOLD))
        # DejaVu Sans 2.37: 2048 units per em, Windows ascent 1901 and descent 483.
        self.assertEqual([family.get_em_height(0), family.get_cell_ascent(0), family.get_cell_descent(0),
                          family.get_line_spacing(0)], [2048, 1901, 483, 2384])
        self.assertEqual(family.get_em_height(style=1.0), 2048)
        with self.assertRaises(TypeError) as caught:
            family.is_style_available("x")
        self.assertEqual(str(caught.exception), "can't build 'Int32' from 'str'")
        with self.assertRaises(AttributeError):
            family.name = "x"
        self.assertEqual(str(family), "[FontFamily: Name=DejaVu Sans]")


class FontCollectionTest(FontTestCase):

    def test_private_collection_of_font_files(self):
        with text.PrivateFontCollection() as collection:
            self.assertEqual(len(collection.families), 0)
            collection.add_font_file(DEJAVU + "DejaVuSans-Bold.ttf")
            collection.add_font_file(DEJAVU + "DejaVuSansMono.ttf")
            collection.add_font_file(DEJAVU + "DejaVuSans-Bold.ttf")
            self.assertEqual([f.name for f in collection.families], ["DejaVu Sans", "DejaVu Sans Mono"])
            self.assertIsInstance(collection, text.FontCollection)
            family = FontFamily("dejavu sans", collection)
            # Only the bold face was added: a regular font of it is made bold by cairo.
            self.assertEqual((family.is_style_available(FontStyle.BOLD), family.is_style_available(0)),
                             (True, False))
            self.assertEqual(family.get_em_height(FontStyle.BOLD), 2048)
            self.assertEqual(Font(family, 10).name, "DejaVu Sans")
            self.assertDotNetError("System.ArgumentException", FontFamily, "DejaVu Serif", collection)

    def test_files_that_are_not_fonts(self):
        collection = text.PrivateFontCollection()
        self.assertDotNetError("System.IO.FileNotFoundException", collection.add_font_file,
                               os.path.join(tempfile.gettempdir(), "velmora-no-such-font.ttf"))
        self.assertDotNetError("System.ArgumentNullException", collection.add_font_file, None)
        with tempfile.NamedTemporaryFile(suffix=".ttf") as junk:
            junk.write(b"not a font")
            junk.flush()
            self.assertDotNetError("System.ArgumentException", collection.add_font_file, junk.name)
        with self.assertRaises(TypeError):
            collection.add_font_file(1)
        self.assertEqual(len(collection.families), 0)

    def test_abstract_collection(self):
        with self.assertRaises(TypeError) as caught:
            text.FontCollection()
        self.assertEqual(str(caught.exception), "type has no available constructor")
        with self.assertRaises(TypeError):
            text.InstalledFontCollection(x=1)


class FontConverterTest(FontTestCase):

    def test_nested_types(self):
        for name in ("FontNameConverter", "FontUnitConverter"):
            with self.subTest(name=name):
                nested = getattr(FontConverter, name)
                self.assertEqual(repr(nested), "<class 'velmora.mirotal.FontConverter.%s'>" % name)
                self.assertFalse(hasattr(mirotal, name))
                capsule = getattr(mirotal, "_C_APIT_FontConverter+" + name)
                self.assertIn('"velmora.mirotal._C_APIT_FontConverter+%s"' % name, repr(capsule))
                first, second = nested(), nested()
                self.assertNotEqual(first, second)
                self.assertEqual(first.__eq__(1), NotImplemented)
                with self.assertRaises(TypeError):
                    nested(1)
        with FontConverter.FontNameConverter() as converter:
            self.assertIsInstance(converter, FontConverter.FontNameConverter)
        self.assertFalse(hasattr(FontConverter(), "__enter__"))
        self.assertFalse(hasattr(FontConverter.FontUnitConverter(), "__enter__"))


class SystemFontsTest(FontTestCase):

    def test_members(self):
        names = [k for k, v in SystemFonts.__dict__.items() if type(v).__name__ == "_FieldDescrType"]
        self.assertEqual(names, SYSTEM_FONTS)
        for name in SYSTEM_FONTS:
            with self.subTest(name=name):
                font = getattr(SystemFonts, name)
                member = "".join(part.capitalize() for part in name.split("_"))
                self.assertEqual((font.is_system_font, font.system_font_name), (True, member))
                self.assertEqual(font.name, FontFamily.generic_sans_serif.name)
                self.assertEqual(SystemFonts.get_font_by_name(member), font)
                self.assertIsNot(getattr(SystemFonts, name), font)

    def test_get_font_by_name(self):
        self.assertEqual(SystemFonts.get_font_by_name(system_font_name="MenuFont").system_font_name, "MenuFont")
        for name in ("menufont", "Nothing", "", None):
            self.assertIsNone(SystemFonts.get_font_by_name(name))
        with self.assertRaises(TypeError) as caught:
            SystemFonts.get_font_by_name(1)
        self.assertEqual(str(caught.exception), "can't build String from 'int'")
        with self.assertRaises(TypeError):
            SystemFonts()


class StringFormatTest(FontTestCase):

    def test_overloads(self):
        source = StringFormat(StringFormatFlags.NO_WRAP)
        source.alignment = StringAlignment.FAR
        self.standin.journal_clear()
        cases = [
            ((), "ctor_000_StringFormat", 0),
            ((StringFormatFlags.NO_CLIP,), "ctor_001_StringFormat", 16384),
            ((StringFormatFlags.LINE_LIMIT, 1033), "ctor_002_StringFormat", 8192),
            ((source,), "ctor_003_StringFormat", 4096),
        ]
        for args, delegate, flags in cases:
            with self.subTest(args=args):
                fmt = StringFormat(*args)
                self.assertEqual(self.reached("StringFormat"), [delegate])
                self.assertEqual(fmt.format_flags, flags)
        self.assertEqual(StringFormat(source).alignment, StringAlignment.FAR)
        self.assertDotNetError("System.ArgumentNullException", StringFormat, None)
        self.assertNoFormMatched(4, StringFormat, "x")

    def test_settings(self):
        fmt = StringFormat()
        self.assertEqual([fmt.alignment, fmt.line_alignment, fmt.hotkey_prefix, fmt.trimming],
                         [0, 0, 0, StringTrimming.CHARACTER])
        fmt.format_flags = StringFormatFlags.NO_WRAP | StringFormatFlags.FIT_BLACK_BOX
        fmt.alignment = StringAlignment.CENTER
        fmt.line_alignment = StringAlignment.FAR
        fmt.hotkey_prefix = text.HotkeyPrefix.SHOW
        fmt.trimming = StringTrimming.ELLIPSIS_WORD
        self.assertEqual([fmt.format_flags, fmt.alignment, fmt.line_alignment, fmt.hotkey_prefix, fmt.trimming],
                         [4100, 1, 2, 1, 4])
        self.assertEqual(type(fmt.hotkey_prefix), int)
        self.assertEqual(str(fmt), "[StringFormat, FormatFlags=FitBlackBox, NoWrap]")
        for name, value in (("alignment", 3), ("line_alignment", -1), ("hotkey_prefix", 3), ("trimming", 6)):
            with self.subTest(name=name):
                self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, fmt, name, value)
        fmt.set_digit_substitution(1031, 2)
        self.assertEqual((fmt.digit_substitution_language, fmt.digit_substitution_method), (1031, 2))
        copy = fmt.clone()
        self.assertIsInstance(copy, StringFormat)
        copy.alignment = StringAlignment.NEAR
        self.assertEqual((fmt.alignment, copy.format_flags), (1, 4100))
        with self.assertRaises(TypeError):
            del fmt.alignment

    def test_generic_formats(self):
        typographic = StringFormat.generic_typographic
        self.assertEqual((typographic.format_flags, typographic.trimming), (4 | 8192 | 16384, StringTrimming.NONE))
        default = StringFormat.generic_default
        self.assertEqual((default.format_flags, default.trimming), (0, StringTrimming.CHARACTER))
        default.alignment = StringAlignment.FAR  # each read is a new format
        self.assertEqual(StringFormat.generic_default.alignment, 0)

    def test_tab_stops_by_reference(self):
        fmt = StringFormat()
        out = []
        self.assertEqual(list(fmt.get_tab_stops(out)), [])
        self.assertEqual(out, [0.0])
        fmt.set_tab_stops(12.5, [20, 30.25])
        # (list passed, list afterwards)
        for passed, after in (([], [12.5]), ([None], [12.5]), ([7, 9], [12.5, 9])):
            with self.subTest(passed=list(passed)):
                self.assertEqual(list(fmt.get_tab_stops(passed)), [20.0, 30.25])
                self.assertEqual(passed, after)
        with self.assertRaises(TypeError):
            fmt.get_tab_stops((1.0,))
        self.assertDotNetError("System.ArgumentNullException", fmt.set_tab_stops, 0, None)

    def test_character_ranges(self):
        fmt = StringFormat()
        fmt.set_measurable_character_ranges([CharacterRange(0, 2), CharacterRange(3, 1)])
        fmt.set_measurable_character_ranges([])
        self.assertDotNetError("System.OverflowException", fmt.set_measurable_character_ranges,
                               [CharacterRange(i, 1) for i in range(33)])
        with self.assertRaises(TypeError):
            fmt.set_measurable_character_ranges([CharacterRange(0, 1), 5])
        r = CharacterRange(3, 4)
        self.assertEqual((r.first, r.length), (3, 4))
        self.assertEqual((CharacterRange().first, CharacterRange().length), (0, 0))
        r.length = 9
        self.assertEqual(r.length, 9)


if __name__ == "__main__":
    unittest.main()
