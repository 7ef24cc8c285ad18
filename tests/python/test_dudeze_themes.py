"""Themes, their colour, font and format schemes, the style lists and the
theme managers of velmora.dudeze.theme: their tables against
themes_tables.py, the theme chain of a page (a master's theme, a layout's
and a slide's override themes) as the effective colours and fonts of what
stands on it, overrides and their scope, save and load, and the slide
picture following a scheme colour."""
import io
import unittest

import velmora_support
from dudeze_generic_support import handle_of
from dudeze_shape_support import _C, dotnet
from test_dudeze_render import argb as pixel
from themes_tables import BINDINGS, MEMBERS, NAMES, SLOTS, TYPES, WRITABLE
from velmora import dudeze, mirotal

theme = dudeze.theme
SC = dudeze.SchemeColor


def colour(r, g, b):
    return mirotal.Color.from_argb(255, r, g, b)


def rgb(c):
    return (c.r, c.g, c.b)


def rectangle(slide, scheme_colour=SC.ACCENT1, x=100):
    shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, x, 100, 100, 100)
    shape.fill_format.fill_type = dudeze.FillType.SOLID
    shape.fill_format.solid_fill_color.scheme_color = scheme_colour
    return shape


def fill_of(shape):
    return rgb(shape.fill_format.get_effective().solid_fill_color)


def body_text(slide, font=None):
    shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50)
    shape.text_frame.text = "text"
    portion = shape.text_frame.paragraphs[0].portions[0]
    if font is not None:
        portion.portion_format.latin_font = dudeze.FontData(font)
    return portion


def latin_of(portion):
    return portion.portion_format.get_effective().latin_font.font_name


class Deck(object):
    """A presentation with a second slide on the first slide's layout and a
    slide on another layout of the same master."""

    def __init__(self):
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.layout = self.slide.layout_slide
        self.master = self.deck.masters[0]
        self.same_layout = self.deck.dudeze.add_empty_slide(self.layout)
        other = [layout for layout in self.master.layout_dudeze if layout != self.layout][0]
        self.other_layout = self.deck.dudeze.add_empty_slide(other)


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        self.assertEqual([name for name in vars(theme) if not name.startswith("_")], NAMES)
        for name, (base, markers) in TYPES.items():
            with self.subTest(name):
                t = getattr(theme, name)
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze.theme." + name)
                self.assertIs(t.__base__, getattr(theme, base) if base else object)
                if markers is None:
                    self.assertNotIn("_additional_interfaces", vars(t))
                else:
                    for attribute in ("_additional_interfaces", "_implicit_interfaces"):
                        self.assertEqual({m.__name__ for m in vars(t)[attribute]}, set(markers))
                with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                    t()

    def test_binding_order(self):
        prefix = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Theme."
        code = ["from velmora import dudeze"] + ["dudeze.theme.{0}.__new__(dudeze.theme.{0})".format(n) for n in BINDINGS]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), "WrpInterop.Velmora.Dudeze",
                                                           [prefix + shim for shim, _ in BINDINGS.values()])
        for name, (shim, stubs) in BINDINGS.items():
            with self.subTest(name):
                self.assertEqual(bound[prefix + shim], stubs)

    def test_members_in_table_order(self):
        self.assertEqual(set(MEMBERS), set(NAMES))
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                t = getattr(theme, name)
                velmora_support.assert_members_in_order(self, t, methods, properties)
                for prop in properties:
                    writable = vars(t)[prop].__set__ is not None and prop in WRITABLE.get(name, [])
                    self.assertEqual(prop in WRITABLE.get(name, []), writable, prop)

    def test_read_only_properties_refuse_values(self):
        deck = dudeze.Presentation()
        cases = [(deck.master_theme, "color_scheme"), (deck.master_theme.color_scheme, "dark1"),
                 (deck.dudeze[0].theme_manager, "is_override_theme_enabled"),
                 (deck.master_theme.format_scheme, "fill_styles")]
        for obj, prop in cases:
            with self.subTest(prop):
                with self.assertRaises(AttributeError):
                    setattr(obj, prop, None)

    def test_results_are_of_their_classes(self):
        deck = Deck()
        master_theme = deck.deck.master_theme
        cases = [
            (master_theme, theme.MasterTheme), (master_theme.color_scheme, theme.ColorScheme),
            (master_theme.color_scheme.accent1, dudeze.ColorFormat), (master_theme.font_scheme, theme.FontScheme),
            (master_theme.font_scheme.major, dudeze.Fonts), (master_theme.format_scheme, theme.FormatScheme),
            (master_theme.format_scheme.fill_styles, theme.FillFormatCollection),
            (master_theme.format_scheme.line_styles, theme.LineFormatCollection),
            (master_theme.format_scheme.effect_styles, theme.EffectStyleCollection),
            (master_theme.extra_color_schemes, theme.ExtraColorSchemeCollection),
            (master_theme.as_i_theme, theme.MasterTheme),
            (deck.master.theme_manager, theme.MasterThemeManager),
            (deck.layout.theme_manager, theme.LayoutSlideThemeManager),
            (deck.slide.theme_manager, theme.SlideThemeManager),
            (deck.slide.notes_slide_manager.add_notes_slide().theme_manager, theme.NotesSlideThemeManager),
            (deck.slide.theme_manager.override_theme, theme.OverrideTheme),
            (deck.slide.theme_manager.as_i_theme_manager, theme.SlideThemeManager),
            (deck.slide.create_theme_effective(), theme.IThemeEffectiveData),
            (master_theme.get_effective().font_scheme, theme.IFontSchemeEffectiveData),
            (master_theme.get_effective().format_scheme, theme.IFormatSchemeEffectiveData),
            (master_theme.get_effective().font_scheme.minor, dudeze.IFontsEffectiveData),
            (master_theme.get_effective().get_color_scheme(colour(0, 0, 0)), theme.IColorSchemeEffectiveData),
        ]
        for value, cls in cases:
            with self.subTest(cls.__name__):
                self.assertIs(type(value), cls)

    def test_arguments_refused(self):
        deck = Deck()
        override = deck.slide.theme_manager.override_theme
        manager = deck.slide.theme_manager
        cases = [(override.init_color_scheme_from, 5, "can't build IColorScheme value from 'int'"),
                 (override.init_font_scheme_from, "x", "can't build IFontScheme value from 'str'"),
                 (override.init_format_scheme_from, 1.5, "can't build IFormatScheme value from 'float'"),
                 (manager.apply_color_scheme, 5, "can't build IExtraColorScheme value from 'int'"),
                 (deck.deck.master_theme.get_effective().get_color_scheme, 5, "argument should be Color, not 'int'")]
        for method, value, text in cases:
            with self.subTest(text):
                with self.assertRaises(TypeError) as caught:
                    method(value)
                self.assertEqual(str(caught.exception), text)
        with self.assertRaises(TypeError):
            override.init_color_scheme_from(scheme=deck.deck.master_theme.color_scheme)
        with self.assertRaises(TypeError):
            manager.override_theme = deck.deck.master_theme.color_scheme
        with self.assertRaises(TypeError):
            deck.master.theme_manager.is_override_theme_enabled = 1
        with self.assertRaises(TypeError):
            deck.deck.master_theme.name = 5
        with self.assertRaises(Exception):
            del deck.deck.master_theme.name


class ListsTest(velmora_support.LiveHandlesTestCase):
    def test_style_lists_hold_their_styles(self):
        deck = dudeze.Presentation()
        scheme = dotnet("Velmora.Dudeze.Theme.FormatScheme")  # its lists empty, unlike a new theme's
        cases = [("fill_styles", "Velmora.Dudeze.FillFormat", dudeze.FillFormat),
                 ("background_fill_styles", "Velmora.Dudeze.FillFormat", dudeze.FillFormat),
                 ("line_styles", "Velmora.Dudeze.LineFormat", dudeze.LineFormat),
                 ("effect_styles", "Velmora.Dudeze.Theme.EffectStyle", theme.EffectStyle)]
        for prop, type_name, cls in cases:
            with self.subTest(prop):
                styles = getattr(scheme, prop)
                items = [dotnet(type_name) for _ in range(5)]
                for item in items:
                    self.assertEqual(_C["add_item"](handle_of(styles), handle_of(item)), 0)
                styles = getattr(scheme, prop)
                self.assertEqual((len(styles), styles.length), (5, 5))
                self.assertEqual(list(styles), items)
                self.assertEqual([type(s) for s in styles], [cls] * 5)
                self.assertEqual(styles[-1], items[4])
                self.assertEqual(styles[::2], items[::2])
                self.assertEqual(styles[5:9], [])
                self.assertEqual(len(styles + [1]), 6)
                self.assertTrue(styles.contains(items[1]) and items[2] in styles)
                self.assertEqual(styles.count(items[3]), 1)
                for index in (5, -6, 2 ** 32):
                    with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                        styles[index]
                with self.assertRaisesRegex(TypeError, "^list indices must be integers or slices, not str$"):
                    styles["0"]
                with self.assertRaises(TypeError):
                    styles[0] = items[0]
                self.assertIs(type(styles.as_i_collection), type(styles))
        effect = scheme.effect_styles[0]
        self.assertIs(type(effect.effect_format), dudeze.EffectFormat)
        self.assertIs(type(effect.three_d_format), dudeze.ThreeDFormat)

    def test_effective_fill_styles_take_the_style_colour(self):
        deck = dudeze.Presentation()
        scheme = deck.master_theme.format_scheme
        # (list, the fill's scheme colour or RGB, the effective colour with style colour (9, 9, 9))
        cases = [("fill_styles", SC.STYLE_COLOR, (9, 9, 9)), ("fill_styles", (1, 2, 3), (1, 2, 3)),
                 ("background_fill_styles", SC.ACCENT1, (68, 114, 196))]
        for prop, given, _ in cases:
            fill = dotnet("Velmora.Dudeze.FillFormat")
            fill.fill_type = dudeze.FillType.SOLID
            if isinstance(given, tuple):
                fill.solid_fill_color.color = colour(*given)
            else:
                fill.solid_fill_color.scheme_color = given
            styles = getattr(scheme, prop)
            self.assertEqual(_C["add_item"](handle_of(styles), handle_of(fill)), 0)
        effective = deck.master_theme.get_effective().format_scheme
        got = {"fill_styles": effective.get_fill_styles(colour(9, 9, 9)),
               "background_fill_styles": effective.get_background_fill_styles(style_color=colour(9, 9, 9))}
        # after a new theme's three solid fills in the style colour
        self.assertEqual([len(got[p]) for p in ("fill_styles", "background_fill_styles")], [5, 4])
        self.assertIs(type(got["fill_styles"]), theme.IFillFormatCollectionEffectiveData)
        wanted = {"fill_styles": [(9, 9, 9)] * 3 + [c for p, _, c in cases if p == "fill_styles"],
                  "background_fill_styles": [(9, 9, 9)] * 3 + [c for p, _, c in cases if p == "background_fill_styles"]}
        for prop, styles in got.items():
            with self.subTest(prop):
                self.assertEqual([rgb(s.solid_fill_color) for s in styles], wanted[prop])
                self.assertEqual([s.fill_type for s in styles], [dudeze.FillType.SOLID] * len(styles))

    def test_extra_colour_schemes_and_apply(self):
        deck = Deck()
        extras = deck.deck.master_theme.extra_color_schemes
        extra = dotnet("Velmora.Dudeze.Theme.ExtraColorScheme")
        extra.color_scheme.accent1.color = colour(9, 8, 7)
        self.assertEqual(_C["add_item"](handle_of(extras), handle_of(extra)), 0)
        self.assertEqual(list(deck.deck.master_theme.extra_color_schemes), [extra])
        self.assertIs(type(extras[0].color_scheme), theme.ColorScheme)
        self.assertEqual(extras[0].name, "")
        shape, elsewhere = rectangle(deck.slide), rectangle(deck.same_layout)
        deck.slide.theme_manager.apply_color_scheme(extra)
        self.assertEqual(fill_of(shape), (9, 8, 7))
        self.assertNotEqual(fill_of(elsewhere), (9, 8, 7))
        deck.master.theme_manager.apply_color_scheme(scheme=extra)
        self.assertEqual(fill_of(elsewhere), (9, 8, 7))
        with self.assertRaises(RuntimeError):
            deck.slide.theme_manager.apply_color_scheme(None)


class ThemeChainTest(velmora_support.LiveHandlesTestCase):
    def test_scheme_colours_through_the_theme_hierarchy(self):
        # where the colour is changed -> which of the slides follow it
        cases = [
            ("master theme", lambda d: d.deck.master_theme, ("slide", "same_layout", "other_layout")),
            ("master's manager", lambda d: d.master.theme_manager.override_theme,
             ("slide", "same_layout", "other_layout")),
            ("layout override", lambda d: d.layout.theme_manager.override_theme, ("slide", "same_layout")),
            ("slide override", lambda d: d.slide.theme_manager.override_theme, ("slide",)),
        ]
        pages = ("slide", "same_layout", "other_layout")
        for label, where, followers in cases:
            for slot, member in SLOTS:
                with self.subTest(label, slot=slot):
                    deck = Deck()
                    shapes = {page: rectangle(getattr(deck, page), getattr(SC, member)) for page in pages}
                    before = {page: fill_of(shapes[page]) for page in pages}
                    target = where(deck)
                    if isinstance(target, theme.OverrideTheme):
                        target.init_color_scheme_from_inherited()
                    getattr(target.color_scheme, slot).color = colour(1, 2, 3)
                    for page in pages:
                        wanted = (1, 2, 3) if page in followers else before[page]
                        self.assertEqual(fill_of(shapes[page]), wanted, page)
                    effective = getattr(deck.slide.create_theme_effective().get_color_scheme(colour(0, 0, 0)), slot)
                    self.assertEqual(rgb(effective), (1, 2, 3))

    def test_theme_fonts_through_the_theme_hierarchy(self):
        # (major or minor, where, the font of text that names none, of "+mj-lt", of "+mn-lt")
        cases = [("major", "master", "Calibri", "Georgia", "Calibri"),
                 ("minor", "master", "Georgia", "Calibri Light", "Georgia"),
                 ("minor", "slide", "Georgia", "Calibri Light", "Georgia"),
                 ("major", "layout", "Calibri", "Georgia", "Calibri")]
        for which, where, plain, major, minor in cases:
            with self.subTest(which=which, where=where):
                deck = Deck()
                portions = [body_text(deck.slide), body_text(deck.slide, "+mj-lt"), body_text(deck.slide, "+mn-lt")]
                elsewhere = body_text(deck.other_layout)
                if where == "master":
                    scheme = deck.deck.master_theme.font_scheme
                else:
                    override = getattr(deck, where).theme_manager.override_theme
                    override.init_font_scheme_from_inherited()
                    scheme = override.font_scheme
                getattr(scheme, which).latin_font = dudeze.FontData("Georgia")
                self.assertEqual([latin_of(p) for p in portions], [plain, major, minor])
                self.assertEqual(latin_of(elsewhere), "Georgia" if where == "master" and which == "minor"
                                 else "Calibri")
                effective = getattr(deck.slide.create_theme_effective().font_scheme, which)
                self.assertEqual(effective.latin_font.font_name, "Georgia")

    def test_override_scope_and_clear(self):
        deck = Deck()
        shape, same, other = rectangle(deck.slide), rectangle(deck.same_layout), rectangle(deck.other_layout)
        default = fill_of(shape)
        manager = deck.slide.theme_manager
        override = manager.override_theme
        self.assertTrue(override.is_empty)
        self.assertFalse(manager.is_override_theme_enabled)
        self.assertIsNone(override.color_scheme)
        override.init_color_scheme()
        self.assertFalse(override.is_empty)
        self.assertTrue(manager.is_override_theme_enabled)
        self.assertEqual(fill_of(shape), default)  # an empty scheme inherits every colour
        override.color_scheme.accent1.color = colour(5, 6, 7)
        self.assertEqual((fill_of(shape), fill_of(same), fill_of(other)), ((5, 6, 7), default, default))
        override.clear()
        self.assertTrue(override.is_empty)
        self.assertEqual(fill_of(shape), default)
        # a scheme copied from another is a copy
        source = deck.deck.master_theme.color_scheme
        override.init_color_scheme_from(color_scheme=source)
        source.accent1.color = colour(40, 50, 60)
        self.assertEqual(fill_of(same), (40, 50, 60))
        self.assertEqual(fill_of(shape), default)
        # an override theme given to another slide applies there
        deck.same_layout.theme_manager.override_theme = override
        self.assertEqual(fill_of(same), default)
        manager.override_theme = None
        self.assertIsNone(manager.override_theme)
        self.assertFalse(manager.is_override_theme_enabled)
        self.assertEqual(fill_of(shape), (40, 50, 60))

    def test_master_theme_manager(self):
        deck = Deck()
        manager = deck.master.theme_manager
        self.assertEqual(manager.override_theme, deck.deck.master_theme)
        self.assertTrue(manager.is_override_theme_enabled)
        self.assertEqual(manager.as_i_theme_manager, manager)
        shape = rectangle(deck.slide)
        deck.deck.master_theme.color_scheme.accent1.color = colour(1, 1, 1)
        self.assertEqual(fill_of(shape), (1, 1, 1))
        manager.is_override_theme_enabled = False
        self.assertFalse(manager.is_override_theme_enabled)
        self.assertEqual(fill_of(shape), (1, 1, 1))  # the document's theme stays the master's

    def test_effective_data_is_a_snapshot(self):
        deck = dudeze.Presentation()
        effective = deck.master_theme.get_effective()
        before = rgb(effective.get_color_scheme(style_color=colour(0, 0, 0)).accent2)
        deck.master_theme.color_scheme.accent2.color = colour(3, 3, 3)
        self.assertEqual(rgb(effective.get_color_scheme(colour(0, 0, 0)).accent2), before)
        self.assertEqual(rgb(deck.master_theme.get_effective().get_color_scheme(colour(0, 0, 0)).accent2), (3, 3, 3))
        self.assertEqual(deck.master_theme.get_effective().font_scheme.major.latin_font.font_name, "Calibri Light")
        deck.master_theme.font_scheme.name = "Mine"
        self.assertEqual(deck.master_theme.get_effective().font_scheme.name, "Mine")


    def test_a_new_theme_is_the_office_theme(self):
        deck = dudeze.Presentation()
        scheme = deck.master_theme.color_scheme
        fonts = deck.master_theme.font_scheme
        self.assertEqual((deck.master_theme.name, fonts.name), ("Office Theme", "Office"))
        self.assertEqual((fonts.major.latin_font.font_name, fonts.minor.latin_font.font_name),
                         ("Calibri Light", "Calibri"))
        effective = deck.master_theme.get_effective().get_color_scheme(colour(0, 0, 0))
        for slot, _ in SLOTS:
            with self.subTest(slot):
                self.assertEqual(getattr(scheme, slot).color_type, dudeze.ColorType.RGB)
                self.assertEqual(rgb(getattr(scheme, slot).color), rgb(getattr(effective, slot)))
        self.assertEqual(rgb(scheme.accent1.color), (68, 114, 196))

    def test_font_data_names_through_effective_data(self):
        deck = dudeze.Presentation()
        before = deck.dudeze[0].create_theme_effective()
        deck.master_theme.font_scheme.major.latin_font = dudeze.FontData("Georgia")
        deck.master_theme.font_scheme.minor.latin_font = dudeze.FontData("Verdana")
        after = deck.dudeze[0].create_theme_effective()
        cases = [("+mj-lt", before, "Calibri Light"), ("+mj-lt", after, "Georgia"), ("+mn-lt", after, "Verdana"),
                 ("+mn-lt", None, "Calibri"), ("Arial", after, "Arial")]
        for name, data, wanted in cases:
            with self.subTest(name, given=data is not None):
                self.assertEqual(dudeze.FontData(name).get_font_name(data), wanted)


class SaveAndLoadTest(velmora_support.LiveHandlesTestCase):
    def test_themes_and_overrides_kept(self):
        deck = Deck()
        rectangle(deck.slide)
        rectangle(deck.same_layout)
        master_theme = deck.deck.master_theme
        master_theme.name = "Mine"
        master_theme.color_scheme.accent1.color = colour(10, 20, 30)
        master_theme.font_scheme.minor.latin_font = dudeze.FontData("Georgia")
        override = deck.slide.theme_manager.override_theme
        override.init_color_scheme()
        override.color_scheme.accent1.color = colour(70, 80, 90)
        layout_override = deck.layout.theme_manager.override_theme
        layout_override.init_font_scheme()
        layout_override.font_scheme.major.latin_font = dudeze.FontData("Arial")

        def snapshot(d):
            slides = d.dudeze
            return (d.master_theme.name, rgb(d.master_theme.color_scheme.accent1.color),
                    d.master_theme.font_scheme.minor.latin_font.font_name,
                    fill_of(list(slides[0].shapes)[-1]), fill_of(list(slides[1].shapes)[-1]),
                    slides[0].theme_manager.is_override_theme_enabled,
                    slides[1].theme_manager.override_theme.is_empty,
                    slides[0].layout_slide.theme_manager.override_theme.font_scheme.major.latin_font.font_name)

        before = snapshot(deck.deck)
        self.assertEqual(before, ("Mine", (10, 20, 30), "Georgia", (70, 80, 90), (10, 20, 30), True, True, "Arial"))
        buffer = io.BytesIO()
        deck.deck.save(buffer, 0)
        buffer.seek(0)
        self.assertEqual(snapshot(dudeze.Presentation(buffer)), before)


class PixelsTest(velmora_support.LiveHandlesTestCase):
    def test_thumbnail_follows_the_scheme_colour(self):
        deck = Deck()
        deck.slide.shapes.clear()
        rectangle(deck.slide)
        first = pixel(deck.slide.get_thumbnail(1, 1), 150, 150)
        deck.deck.master_theme.color_scheme.accent1.color = colour(0, 200, 0)
        self.assertNotEqual(first, 0xFF00C800)
        self.assertEqual(pixel(deck.slide.get_thumbnail(1, 1), 150, 150), 0xFF00C800)
        override = deck.slide.theme_manager.override_theme
        override.init_color_scheme()
        override.color_scheme.accent1.color = colour(200, 0, 0)
        self.assertEqual(pixel(deck.slide.get_thumbnail(1, 1), 150, 150), 0xFFC80000)


if __name__ == "__main__":
    unittest.main()
