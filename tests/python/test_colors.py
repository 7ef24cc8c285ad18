"""KnownColor, SystemColors, ColorTranslator and the surface enumerations:
literal names and orders against the tables, every host's binding order in
the stand-in's journal, the colours .NET gives, and the round trips of the
HTML, OLE and Win32 forms."""
import enum
import json
import unittest

import paint_support
import paint_tables
import velmora_support as support
from paint_support import PaintTestCase
from paint_tables import KNOWN_COLOR, SHIMS, STOCK_COLORS, SURFACE_ENUMS, SYSTEM_COLORS, snake
import velmora.mirotal as mirotal
from velmora.mirotal import Color, ColorTranslator, KnownColor, SystemColors


class EnumerationTest(PaintTestCase):

    def test_members_in_order(self):
        for name, members in [("KnownColor", [(m, None) for m in KNOWN_COLOR])] + SURFACE_ENUMS:
            with self.subTest(name=name):
                t = getattr(mirotal, name)
                self.assertTrue(issubclass(t, enum.IntEnum))
                self.assertEqual((t.__name__, t.__module__), (name, "velmora.mirotal"))
                self.assertEqual(list(t.__members__), [m for m, _ in members])
                self.assertEqual(len({int(v) for v in t}), len(members), "values are distinct")

    def test_known_color(self):
        self.assertEqual((len(KnownColor), list(KnownColor)[26].name), (174, "TRANSPARENT"))
        for absent in ("FIRE_BRICK", "SEASHELL", "BURLYWOOD"):
            self.assertFalse(hasattr(KnownColor, absent))
        self.assertIs(type(KnownColor.RED + 0), int)
        for name in STOCK_COLORS:
            with self.subTest(name=name):
                member = KnownColor[snake(name).upper()]
                colour = Color.from_known_color(member)
                self.assertEqual(colour, getattr(Color, snake(name)))
                self.assertEqual(Color.from_known_color(int(member)), colour)
                self.assertEqual(KnownColor(colour.to_known_color()), member)
        for name in SYSTEM_COLORS:
            with self.subTest(name=name):
                member = KnownColor[snake(name).upper()]
                self.assertEqual(Color.from_known_color(member), getattr(SystemColors, snake(name)))

    def test_flags_combine_as_plain_ints(self):
        flags = mirotal.StringFormatFlags
        combined = flags.NO_WRAP | flags.NO_CLIP
        self.assertEqual(combined, int(flags.NO_WRAP) | int(flags.NO_CLIP))
        self.assertNotIn(combined, list(flags))


class BindingOrderTest(unittest.TestCase):
    """Every host binds its delegates in the listed order (a fresh process,
    whose journal shows each delegate the host asked for)."""

    CODE = """
import json
import velmora.mirotal as m
import velmora_support as support
c = m.Color.red
touch = [lambda: m.Brushes.red, lambda: m.SolidBrush(c), lambda: m.Pen(c), lambda: m.Pens.red,
         lambda: m.SystemPens.window, lambda: m.SystemBrushes.window, lambda: m.SystemColors.window,
         lambda: m.ColorTranslator.to_win32(c), lambda: m.TextureBrush(m.Bitmap(1, 1)), m.IDeviceContext]
for f in touch:
    try:
        f()
    except TypeError:
        pass
bound = {}
for entry in support.standin().journal():
    if entry[0] == "coreclr_create_delegate" and entry[1] == "WrpInterop.Velmora.Mirotal":
        bound.setdefault(entry[2], []).append(entry[3])
print(json.dumps(bound))
"""

    def test_binding_orders(self):
        result = support.run_python(self.CODE)
        self.assertEqual(result.returncode, 0, result.stderr)
        bound = json.loads(result.stdout.strip().splitlines()[-1])
        for name, delegates in paint_tables.BINDING.items():
            with self.subTest(name=name):
                self.assertEqual(bound.get(SHIMS[name]), delegates)


_TRANSFORMS = ["multiply_transform", "translate_transform", "scale_transform", "rotate_transform"]
_DISPOSABLE = ["__enter__", "__exit__"]

# Method and property tables, in table order.
MEMBER_TABLES = {
    "Brush": (_DISPOSABLE + ["clone"], []),
    "SolidBrush": (_DISPOSABLE + ["clone"], ["color"]),
    "Pen": (_DISPOSABLE + _TRANSFORMS + ["clone", "set_line_cap", "reset_transform"],
            ["width", "start_cap", "end_cap", "dash_cap", "line_join", "miter_limit", "alignment", "transform",
             "pen_type", "color", "brush", "dash_style", "dash_offset", "dash_pattern", "compound_array",
             "custom_start_cap", "custom_end_cap"]),
    "TextureBrush": (_DISPOSABLE + _TRANSFORMS + ["clone", "reset_transform"], ["transform", "wrap_mode", "image"]),
    "ColorTranslator": (["to_win32", "to_ole", "from_ole", "from_win32", "from_html", "to_html"], []),
    "SystemBrushes": (["from_system_color"], []),
    "SystemPens": (["from_system_color"], []),
    "IDeviceContext": (_DISPOSABLE + ["release_hdc"], []),
    "Brushes": ([], []), "Pens": ([], []), "SystemColors": ([], []),
}


class MemberTableTest(PaintTestCase):

    def test_tables(self):
        kinds = {"method_descriptor": 0, "staticmethod": 0, "getset_descriptor": 1}
        for name, tables in MEMBER_TABLES.items():
            with self.subTest(name=name):
                found = ([], [])
                for key, value in getattr(mirotal, name).__dict__.items():
                    kind = kinds.get(type(value).__name__)
                    if kind is not None:
                        found[kind].append(key)
                self.assertEqual(found, tables)


class SystemColorsTest(PaintTestCase):

    def test_names_values_and_delegates(self):
        self.assertEqual(paint_support.static_names(SystemColors), [snake(n) for n in SYSTEM_COLORS])
        for name in SYSTEM_COLORS:
            with self.subTest(name=name):
                first, second = getattr(SystemColors, snake(name)), getattr(SystemColors, snake(name))
                self.assertIs(type(first), Color)
                self.assertIsNot(first, second)
                self.assertEqual(first, second)
                self.assertTrue(first.is_system_color)
                self.assertEqual(first.name, name)
                self.assertEqual(self.reached("SystemColors"), ["getsa_" + name] * 2)

    def test_no_instance_and_no_setter(self):
        with self.assertRaises(TypeError) as caught:
            SystemColors()
        self.assertEqual(str(caught.exception), "type has no available constructor")
        with self.assertRaises(Exception):
            SystemColors.window = Color.red
        self.assertEqual(SystemColors.window, Color.from_known_color(KnownColor.WINDOW))


class ColorTranslatorTest(PaintTestCase):

    def test_win32_and_ole(self):
        cases = [(Color.red, 0x0000FF, 0x0000FF), (Color.from_argb(1, 2, 3), 0x030201, 0x030201),
                 (Color.from_argb(128, 16, 32, 64), 0x402010, 0x402010),
                 (SystemColors.window, 0xFFFFFF, -0x7FFFFFFB), (SystemColors.control, 0xF0F0F0, -0x7FFFFFF1),
                 (SystemColors.scroll_bar, 0xC8C8C8, -0x80000000)]
        for colour, win32, ole in cases:
            with self.subTest(colour=colour.name):
                self.assertEqual(ColorTranslator.to_win32(colour), win32)
                self.assertEqual(ColorTranslator.to_ole(c=colour), ole)
                self.assertEqual(ColorTranslator.to_win32(ColorTranslator.from_win32(win32)), win32)
                self.assertEqual(ColorTranslator.to_ole(ColorTranslator.from_ole(ole)), ole)
        self.assertEqual(ColorTranslator.from_win32(win_32_color=0x0000FF), Color.red)  # a named colour again
        self.assertEqual(ColorTranslator.from_ole(0x030201), Color.from_argb(1, 2, 3))
        for name in SYSTEM_COLORS:
            with self.subTest(name=name):
                colour = getattr(SystemColors, snake(name))
                back = ColorTranslator.from_ole(ColorTranslator.to_ole(colour))
                self.assertTrue(back.is_system_color)
                self.assertEqual(back.to_argb(), colour.to_argb())

    def test_html(self):
        cases = [(Color.red, "Red"), (Color.light_gray, "LightGrey"), (Color.from_argb(1, 2, 3), "#010203"),
                 (Color.from_argb(0, 171, 205, 239), "#ABCDEF"), (Color.empty(), ""),
                 (SystemColors.window, "window"), (SystemColors.control_light_light, "buttonhighlight"),
                 (SystemColors.desktop, "background")]
        for colour, html in cases:
            with self.subTest(html=html):
                self.assertEqual(ColorTranslator.to_html(colour), html)
        parsed = [("#ff0000", Color.from_argb(255, 255, 0, 0)), ("#F00", Color.from_argb(255, 0, 0)),
                  ("Red", Color.red), ("rEd", Color.red), ("LightGrey", Color.light_gray),
                  ("threedface", SystemColors.control), ("", Color.empty()), (None, Color.empty())]
        for html, colour in parsed:
            with self.subTest(html=html):
                self.assertEqual(ColorTranslator.from_html(html_color=html), colour)
        for name in STOCK_COLORS:
            with self.subTest(name=name):
                colour = getattr(Color, snake(name))
                self.assertEqual(ColorTranslator.from_html(ColorTranslator.to_html(colour)), colour)
        opaque = Color.from_argb(255, 12, 34, 56)
        self.assertEqual(ColorTranslator.from_html(ColorTranslator.to_html(opaque)), opaque)

    def test_html_refused(self):
        self.assertDotNetError("System.ArgumentException", ColorTranslator.from_html, "no such colour")
        self.assertDotNetError("System.FormatException", ColorTranslator.from_html, "#12345G")

    def test_argument_errors(self):
        cases = [
            (ColorTranslator.to_html, (KnownColor.RED,), {}, "argument should be Color, not 'KnownColor'"),
            (ColorTranslator.to_win32, (5,), {}, "argument should be Color, not 'int'"),
            (ColorTranslator.from_ole, (True,), {}, "can't build 'Int32' from 'bool'"),
            (ColorTranslator.from_html, (b"Red",), {}, "can't build String from 'bytes'"),
        ]
        for function, args, kwargs, text in cases:
            with self.subTest(function=function.__name__):
                with self.assertRaises(TypeError) as caught:
                    function(*args, **kwargs)
                self.assertEqual(str(caught.exception), text)
        for function, kwargs in ((ColorTranslator.to_win32, {"color": Color.red}),
                                 (ColorTranslator.from_win32, {"win32_color": 255})):
            with self.subTest(function=function.__name__, kwargs=kwargs):
                with self.assertRaises(TypeError):
                    function(**kwargs)
        self.assertEqual(ColorTranslator.from_ole(KnownColor.RED), ColorTranslator.from_ole(int(KnownColor.RED)))
        with self.assertRaises(TypeError) as caught:
            ColorTranslator()
        self.assertEqual(str(caught.exception), "type has no available constructor")


class ColorBindingFailureTest(unittest.TestCase):
    """The import succeeds; the unbound type refuses every use."""

    CODE = paint_support.REPORT + """
print(json.dumps([report(lambda: m.SystemColors.window), report(lambda: m.ColorTranslator.to_ole(m.Color.red)),
                  report(m.SystemColors), report(lambda: m.KnownColor.RED)]))
"""

    def test_system_colors(self):
        message = paint_support.binding_message("SystemColors", "getsa_Window")
        result = paint_support.run_with_missing([SHIMS["SystemColors"] + "::getsa_Window"], self.CODE)
        self.assertEqual(result, [["TypeError", message, None], ["ok", "int"], ["TypeError", message, None],
                                  ["ok", "KnownColor"]])

    def test_color_translator(self):
        message = paint_support.binding_message("ColorTranslator", "call_000_ToOle")
        result = paint_support.run_with_missing([SHIMS["ColorTranslator"] + "::call_000_ToOle"], self.CODE)
        self.assertEqual(result[:2], [["ok", "Color"], ["TypeError", message, None]])

    def test_enumeration_fails_the_import(self):
        result = support.run_python("import velmora.mirotal",
                                    env={"VELMORA_STANDIN_MISSING_METHODS": SHIMS["StringTrimming"] + "::getsa_Word"})
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("ImportError", result.stderr)
        self.assertIn(paint_support.binding_message("StringTrimming", "getsa_Word"), result.stderr)


if __name__ == "__main__":
    unittest.main()
