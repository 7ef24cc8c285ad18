"""The drawing module's Color value type: components held inline with the
state word .NET owns, and everything .NET computes about a colour."""
import enum
import struct
import unittest

import velmora_support as support
from value_types_support import Converters, SHIMS, ValueTestCase, missing_method_message
from velmora.mirotal import Color

NAMED_COLORS = (
    "transparent alice_blue antique_white aqua aquamarine azure beige bisque black blanched_almond blue "
    "blue_violet brown burly_wood cadet_blue chartreuse chocolate coral cornflower_blue cornsilk crimson cyan "
    "dark_blue dark_cyan dark_goldenrod dark_gray dark_green dark_khaki dark_magenta dark_olive_green "
    "dark_orange dark_orchid dark_red dark_salmon dark_sea_green dark_slate_blue dark_slate_gray "
    "dark_turquoise dark_violet deep_pink deep_sky_blue dim_gray dodger_blue firebrick floral_white "
    "forest_green fuchsia gainsboro ghost_white gold goldenrod gray green green_yellow honeydew hot_pink "
    "indian_red indigo ivory khaki lavender lavender_blush lawn_green lemon_chiffon light_blue light_coral "
    "light_cyan light_goldenrod_yellow light_green light_gray light_pink light_salmon light_sea_green "
    "light_sky_blue light_slate_gray light_steel_blue light_yellow lime lime_green linen magenta maroon "
    "medium_aquamarine medium_blue medium_orchid medium_purple medium_sea_green medium_slate_blue "
    "medium_spring_green medium_turquoise medium_violet_red midnight_blue mint_cream misty_rose moccasin "
    "navajo_white navy old_lace olive olive_drab orange orange_red orchid pale_goldenrod pale_green "
    "pale_turquoise pale_violet_red papaya_whip peach_puff peru pink plum powder_blue purple red rosy_brown "
    "royal_blue saddle_brown salmon sandy_brown sea_green sea_shell sienna silver sky_blue slate_blue "
    "slate_gray snow spring_green steel_blue tan teal thistle tomato turquoise violet wheat white "
    "white_smoke yellow yellow_green").split()

STATE_EMPTY = 1
STATE_FROM_COMPONENTS = 0


def argb(c):
    return (c.a, c.r, c.g, c.b)


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


class ColorTestCase(ValueTestCase):

    @classmethod
    def setUpClass(cls):
        super(ColorTestCase, cls).setUpClass()
        cls.conv = Converters("Color")

    def state(self, c):
        return self.conv.copy(c).state


class ConstructionTest(ColorTestCase):

    def test_forms(self):
        cases = [
            ((), (0, 0, 0, 0), STATE_EMPTY),
            ((1, 2, 3), (255, 1, 2, 3), STATE_FROM_COMPONENTS),
            ((4, 1, 2, 3), (4, 1, 2, 3), STATE_FROM_COMPONENTS),
            ((0, 0, 0, 0), (0, 0, 0, 0), STATE_FROM_COMPONENTS),
            ((True, 0, 255), (255, 1, 0, 255), STATE_FROM_COMPONENTS),
        ]
        for args, components, state in cases:
            with self.subTest(args=args):
                c = Color(*args)
                self.assertEqual(argb(c), components)
                self.assertEqual(self.state(c), state)

    def test_empty_and_equality_of_forms(self):
        self.assertEqual(Color(), Color.empty())
        self.assertEqual(Color().empty(), Color.empty())
        self.assertNotEqual(Color(), Color(0, 0, 0, 0))
        self.assertEqual(Color(1, 2, 3), Color(255, 1, 2, 3))
        self.assertEqual(argb(Color(r=1, g=2, b=3)), (0, 0, 0, 0))
        self.assertEqual(Color(r=1, g=2, b=3), Color.empty())

    def test_errors(self):
        cases = [
            ((256, 0, 0), OverflowError, None),
            ((-1, 0, 0), OverflowError, None),
            ((0, 0, 0, 256), OverflowError, None),
            ((1.0, 2, 3), TypeError, None),
            (("1", 2, 3), TypeError, None),
            ((1, 2), AttributeError, "0, 3 or 4 arguments is required (2 given)"),
            ((1,), AttributeError, "0, 3 or 4 arguments is required (1 given)"),
            ((1, 2, 3, 4, 5), AttributeError, "0, 3 or 4 arguments is required (5 given)"),
        ]
        for args, error, text in cases:
            with self.subTest(args=args):
                with self.assertRaises(error) as caught:
                    Color(*args)
                if text:
                    self.assertEqual(str(caught.exception), text)

    def test_failed_init_leaves_the_colour(self):
        c = Color(1, 2, 3)
        with self.assertRaises(OverflowError):
            c.__init__(9, 9, 300)
        with self.assertRaises(TypeError):
            c.__init__(9, 9, 9, "x")
        self.assertEqual(c, Color(1, 2, 3))

    def test_init_again(self):
        c = Color.empty()
        c.__init__(1, 2, 3)
        self.assertEqual(c, Color(1, 2, 3))
        self.assertFalse(c.is_empty)
        red = Color.red
        red.__init__(5, 6, 7, 8)
        self.assertEqual(red, Color(5, 6, 7, 8))
        self.assertFalse(red.is_known_color)
        c.__init__()
        self.assertEqual(argb(c), (255, 1, 2, 3))
        self.assertEqual(self.state(c), STATE_EMPTY)


class ValueBehaviourTest(ColorTestCase):

    def test_components_are_read_only(self):
        c = Color(1, 2, 3)
        for name in ("a", "r", "g", "b", "name", "is_empty", "is_known_color", "is_named_color",
                     "is_system_color"):
            with self.subTest(name=name):
                with self.assertRaises(AttributeError):
                    setattr(c, name, 5)
                with self.assertRaises(AttributeError):
                    delattr(c, name)
        self.assertEqual(c, Color(1, 2, 3))

    def test_comparison(self):
        self.assertFalse(Color(1, 2, 3) == 5)
        self.assertTrue(Color(1, 2, 3) != 5)
        self.assertFalse(Color() == (0, 0, 0, 0))
        with self.assertRaises(TypeError):
            Color() < Color()
        with self.assertRaises(TypeError):
            hash(Color())
        with self.assertRaises(TypeError):
            {Color.red}
        with self.assertRaises(TypeError):
            type("Derived", (Color,), {})

    def test_state_is_compared_and_carried(self):
        self.assertNotEqual(Color.red, Color(255, 255, 0, 0))
        self.assertEqual(argb(Color.red), argb(Color(255, 255, 0, 0)))
        rec = self.conv.record(10, 20, 30, 40, 0x12345678)
        c = self.conv.to_py(rec)
        self.assertEqual(argb(c), (10, 20, 30, 40))
        self.assertEqual(self.state(c), 0x12345678)
        self.assertEqual(self.conv.address(c).state, 0x12345678)
        twin = self.conv.to_py(self.conv.copy(c))
        self.assertEqual(twin, c)
        rec.state = 7
        self.assertNotEqual(self.conv.to_py(rec), c)

    def test_converters(self):
        c = Color(1, 2, 3)
        self.conv.address(c).r = 200
        self.assertEqual(c.r, 200)
        copy = self.conv.copy(c)
        copy.g = 99
        self.assertEqual(c.g, 2)
        self.assertRaisesText(TypeError, "argument should be Color, not 'NoneType'", self.conv.copy, None)
        self.assertRaisesText(TypeError, "argument should be Color, not 'int'", self.conv.address, 5)


class NamedColorTest(ColorTestCase):

    def test_all_named_colours_are_installed(self):
        for name in NAMED_COLORS:
            with self.subTest(name=name):
                descriptor = Color.__dict__[name]
                self.assertEqual(type(descriptor).__name__, "_FieldDescrType")
                c = getattr(Color, name)
                self.assertIs(type(c), Color)
                self.assertTrue(c.is_known_color)
                self.assertTrue(c.is_named_color)
                self.assertFalse(c.is_system_color)
                self.assertFalse(c.is_empty)
                self.assertEqual(c.name, "".join(w.capitalize() for w in name.split("_")))
        self.assertEqual(len(NAMED_COLORS), 141)

    def test_known_colour_numbers(self):
        numbers = [getattr(Color, name).to_known_color() for name in NAMED_COLORS]
        self.assertEqual(sorted(numbers), list(range(27, 168)))
        self.assertEqual(Color.transparent.to_known_color(), 27)
        self.assertEqual(Color.red.to_known_color(), 141)

    def test_values(self):
        cases = [("red", 0xFFFF0000), ("transparent", 0x00FFFFFF), ("black", 0xFF000000),
                 ("light_goldenrod_yellow", 0xFFFAFAD2), ("dark_sea_green", 0xFF8FBC8B), ("sea_shell", 0xFFFFF5EE)]
        for name, expected in cases:
            with self.subTest(name=name):
                c = getattr(Color, name)
                self.assertEqual(c.to_argb() & 0xFFFFFFFF, expected)
                self.assertEqual(argb(c), tuple(expected >> s & 0xFF for s in (24, 16, 8, 0)))

    def test_new_object_on_every_read(self):
        self.assertIsNot(Color.red, Color.red)
        self.assertEqual(Color.red, Color.red)
        self.assertEqual(Color().red, Color.red)
        self.assertEqual(self.shim_calls("Color", lambda: (Color.red, Color.red)), ["getsa_Red", "getsa_Red"])

    def test_descriptor(self):
        descriptor = Color.__dict__["red"]
        self.assertEqual(descriptor.__get__(None, Color), Color.red)
        with self.assertRaises(TypeError):
            descriptor.__get__(Color(), 5)
        with self.assertRaises(TypeError):
            Color.red = Color()
        self.assertEqual(Color.__dict__["red"], descriptor)


class FromArgbTest(ColorTestCase):

    def test_forms(self):
        cases = [
            ((0xFF102030,), {}, "call_000_FromArgb", (255, 0x10, 0x20, 0x30)),
            ((-1,), {}, "call_000_FromArgb", (255, 255, 255, 255)),
            ((), {"argb": 0x7F000001}, "call_000_FromArgb", (0x7F, 0, 0, 1)),
            ((128, 1, 2, 3), {}, "call_001_FromArgb", (128, 1, 2, 3)),
            ((), {"alpha": 1, "red": 2, "green": 3, "blue": 4}, "call_001_FromArgb", (1, 2, 3, 4)),
            ((), {"alpha": 128, "base_color": Color.red}, "call_002_FromArgb", (128, 255, 0, 0)),
            ((7, Color(1, 2, 3)), {}, "call_002_FromArgb", (7, 1, 2, 3)),
            ((1, 2, 3), {}, "call_003_FromArgb", (255, 1, 2, 3)),
            ((1.0, 2.0, 3.0), {}, "call_003_FromArgb", (255, 1, 2, 3)),
        ]
        for args, kwargs, method, components in cases:
            with self.subTest(args=args, kwargs=kwargs):
                made = []
                self.assertEqual(self.shim_calls("Color", lambda: made.append(Color.from_argb(*args, **kwargs))),
                                 [method])
                self.assertEqual(argb(made[0]), components)
                self.assertEqual(made[0], Color(*components))

    def test_round_trips(self):
        for value in (0xFF102030, 0x80FFFFFF, 0x00000000, 0xFFFFFFFF, 0x7F000001, 0x01020304):
            with self.subTest(value=hex(value)):
                c = Color.from_argb(value)
                signed = value - (1 << 32) if value >= 1 << 31 else value
                self.assertEqual(c.to_argb(), signed)
                self.assertEqual(Color.from_argb(c.to_argb()), c)
        self.assertLess(Color.red.to_argb(), 0)
        self.assertEqual(Color.from_argb(Color.red.to_argb()), Color(255, 255, 0, 0))

    def test_no_form_matches(self):
        texts = self.assertNoFormMatched(4, Color.from_argb, 1, 2)
        self.assertEqual(texts[2], "argument should be Color, not 'int'")
        texts = self.assertNoFormMatched(4, Color.from_argb, 2 ** 32)
        self.assertEqual(texts[0], "value too big to convert to 'Int32'")
        texts = self.assertNoFormMatched(4, Color.from_argb, 0.5)
        self.assertEqual(texts[0], "can't build 'Int32' from 'float'")
        self.assertNoFormMatched(4, Color.from_argb)

    def test_dotnet_checks_the_bytes(self):
        with self.assertRaises(RuntimeError) as caught:
            Color.from_argb(256, 0, 0, 0)
        self.assertEqual(str(caught.exception),
                         "Proxy error(System.ArgumentException): Value of '256' is not valid for 'alpha'. "
                         "'alpha' should be greater than or equal to 0 and less than or equal to 255.")
        with self.assertRaises(RuntimeError):
            Color.from_argb(0, 0, -1)


class KnownColorTest(ColorTestCase):

    def test_from_known_color(self):
        class KnownColor(enum.IntEnum):
            ActiveBorder = 1
            Red = 141
        self.assertEqual(Color.from_known_color(141), Color.red)
        self.assertEqual(Color.from_known_color(color=KnownColor.Red), Color.red)
        border = Color.from_known_color(KnownColor.ActiveBorder)
        self.assertEqual((border.name, border.is_system_color, border.is_known_color), ("ActiveBorder", True, True))
        highlight = Color.from_known_color(174)
        self.assertEqual((highlight.name, highlight.is_system_color), ("MenuHighlight", True))
        self.assertRaisesText(TypeError, "can't build 'Int32' from 'str'", Color.from_known_color, "red")

    def test_undefined_number_is_a_named_colour(self):
        c = Color.from_known_color(999)
        self.assertEqual((c.name, c.is_named_color, c.is_known_color, c.to_known_color()), ("999", True, False, 0))
        self.assertEqual(argb(c), (0, 0, 0, 0))

    def test_from_name(self):
        self.assertEqual(Color.from_name("Red"), Color.red)
        self.assertEqual(Color.from_name(name="light_goldenrod_yellow".replace("_", "")),
                         Color.light_goldenrod_yellow)
        self.assertEqual(Color.from_name("rEd").name, "Red")
        control = Color.from_name("Control")
        self.assertEqual((control.is_system_color, control.to_known_color()), (True, 5))
        self.assertRaisesText(TypeError, "can't build String from 'int'", Color.from_name, 5)

    def test_unknown_name(self):
        for name in ("NoSuchColour", "\u2603\U0001d11e", ""):
            with self.subTest(name=name):
                c = Color.from_name(name)
                self.assertEqual(c.name, name)
                self.assertEqual((c.is_named_color, c.is_known_color, c.is_empty), (True, False, False))
                self.assertEqual(argb(c), (0, 0, 0, 0))
                self.assertEqual(Color.from_name(name), c)
        self.assertNotEqual(Color.from_name("One"), Color.from_name("Two"))

    def test_from_name_none(self):
        with self.assertRaises(RuntimeError) as caught:
            Color.from_name(None)
        self.assertIn("System.ArgumentNullException", str(caught.exception))


class DotNetMembersTest(ColorTestCase):

    def test_flags(self):
        cases = [
            (Color(), (True, False, False, False)),
            (Color.empty(), (True, False, False, False)),
            (Color(0, 0, 0, 0), (False, False, False, False)),
            (Color(1, 2, 3), (False, False, False, False)),
            (Color.transparent, (False, True, True, False)),
            (Color.from_known_color(5), (False, True, True, True)),
        ]
        for c, (empty, known, named, system) in cases:
            with self.subTest(c=(argb(c), self.state(c))):
                self.assertIs(c.is_empty, empty)
                self.assertIs(c.is_known_color, known)
                self.assertIs(c.is_named_color, named)
                self.assertIs(c.is_system_color, system)

    def test_names_of_unnamed_colours(self):
        cases = [(Color(1, 2, 3), "ff010203"), (Color(0, 0, 0, 5), "5"), (Color(), "0"),
                 (Color.from_argb(0x80FFFFFF), "80ffffff")]
        for c, name in cases:
            with self.subTest(name=name):
                self.assertEqual(c.name, name)

    def test_to_known_color(self):
        self.assertEqual(Color(1, 2, 3).to_known_color(), 0)
        self.assertEqual(Color.from_argb(Color.red.to_argb()).to_known_color(), 0)
        self.assertEqual(Color.yellow_green.to_known_color(), 167)

    def test_brightness_hue_saturation(self):
        cases = [
            (Color.red, 0.5, 0.0, 1.0),
            (Color(0, 255, 0), 0.5, 120.0, 1.0),
            (Color(0, 0, 255), 0.5, 240.0, 1.0),
            (Color(128, 128, 128), single(256 / 510.0), 0.0, 0.0),
            (Color(0x33, 0x66, 0x99), single(0.4), 210.0, 0.5),
            (Color(255, 0, 128), 0.5, single(329.88235), 1.0),
            (Color(200, 220, 240), single(440 / 510.0), 210.0, single(40 / 70.0)),
        ]
        for c, brightness, hue, saturation in cases:
            with self.subTest(c=argb(c)):
                self.assertEqual(c.get_brightness(), brightness)
                self.assertAlmostEqual(c.get_hue(), hue, places=4)
                self.assertEqual(c.get_hue(), single(c.get_hue()))
                self.assertEqual(c.get_saturation(), saturation)
        self.assertEqual(Color(0x33, 0x66, 0x99).get_brightness(), 0.4000000059604645)

    def test_no_arguments(self):
        for name in ("to_argb", "to_known_color", "get_brightness", "get_hue", "get_saturation"):
            with self.subTest(name=name):
                with self.assertRaises(TypeError):
                    getattr(Color(), name)(1)

    def test_members_do_not_change_the_colour(self):
        c = Color(1, 2, 3)
        c.get_hue(), c.name, c.is_empty, c.to_argb()
        self.assertEqual(c, Color(1, 2, 3))
        self.assertEqual(self.state(c), STATE_FROM_COMPONENTS)

    def test_dotnet_exception(self):
        self.standin.throw_next(SHIMS["Color"].encode(), b"get_Name", b"System.InvalidOperationException", b"bad")
        self.assertRaisesText(RuntimeError, "Proxy error(System.InvalidOperationException): bad",
                              getattr, Color.red, "name")
        self.standin.throw_next(SHIMS["Color"].encode(), b"getsa_Red", b"System.Exception", b"bad")
        with self.assertRaises(RuntimeError):
            Color.red
        self.assertEqual(Color.red.name, "Red")


class HostTest(unittest.TestCase):
    """Each scenario runs in a fresh interpreter: a host binds once per process."""

    def test_binding_order(self):
        bound = support.bound_in_fresh_interpreter("""
            from velmora.mirotal import Color
            Color()
            """, "WrpInterop.Velmora.Mirotal", [SHIMS["Color"]])
        expected = ["call_000_FromArgb", "call_001_FromArgb", "call_002_FromArgb", "call_003_FromArgb",
                    "call_000_FromKnownColor", "call_000_FromName", "call_000_GetBrightness", "call_000_GetHue",
                    "call_000_GetSaturation", "call_000_ToArgb", "call_000_ToKnownColor", "get_IsKnownColor",
                    "get_IsEmpty", "get_IsNamedColor", "get_IsSystemColor", "get_Name"]
        expected += ["getsa_" + "".join(w.capitalize() for w in name.split("_")) for name in NAMED_COLORS]
        self.assertEqual(bound, {SHIMS["Color"]: expected})
        self.assertEqual(len(expected), 157)

    def test_missing_static_getter(self):
        code = """
            from velmora.mirotal import Color
            c = Color.empty()
            for action in (Color, lambda: Color.red, lambda: Color.transparent, lambda: Color.from_argb(1),
                           lambda: Color.from_name("Red"), lambda: c.name, lambda: c.is_empty, c.to_argb):
                try:
                    action()
                    print("ok")
                except TypeError as e:
                    print(str(e))
            print(c == Color.empty(), c.a, c.r, c.g, c.b)
            """
        result = support.run_python(code, env={"VELMORA_STANDIN_MISSING_METHODS": SHIMS["Color"] + "::getsa_Red"})
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.split("\n")
        self.assertEqual(lines[:8], [missing_method_message("Color", "getsa_Red")] * 8)
        self.assertEqual(lines[8], "True 0 0 0 0")


if __name__ == "__main__":
    unittest.main()
