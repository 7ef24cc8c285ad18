"""Fill formats with their gradients, stops, patterns and picture fills: the
types' shapes and member tables, every setting each keeps, the stops as a
list in their order, the effective fill of a shape through its own fill, its
style and the theme, pattern tiles in their two colours, and all of it kept
through save and load."""
import io
import unittest

import velmora_support
from dudeze_fills_tables import ACCENT1, DEFAULTS, MEMBERS, SETTINGS, TYPES
from velmora import dudeze
from velmora import mirotal

FT = dudeze.FillType


def argb(color):
    return (color.a, color.r, color.g, color.b)


def part(fill, path):
    return getattr(fill, path) if path else fill


def new_deck():
    deck = dudeze.Presentation()
    return deck, deck.dudeze[0].shapes


def rectangle(shapes, x=10):
    return shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, x, 10, 100, 50)


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (base, markers) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze." + name)
                self.assertIs(t.__base__, getattr(dudeze, base) if base else object)
                if markers is not None:
                    self.assertEqual({getattr(m, "__name__", m) for m in t._additional_interfaces}, set(markers))
                with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                    t()

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(dudeze, name), methods, properties)

    def test_formats_are_of_their_classes(self):
        _, shapes = new_deck()
        fill = rectangle(shapes).fill_format
        for path, cls in [("", dudeze.FillFormat), ("solid_fill_color", dudeze.ColorFormat),
                          ("gradient_format", dudeze.GradientFormat), ("pattern_format", dudeze.PatternFormat),
                          ("picture_fill_format", dudeze.PictureFillFormat)]:
            with self.subTest(path or "fill_format"):
                self.assertIs(type(part(fill, path)), cls)
        self.assertIs(type(fill.gradient_format.gradient_stops), dudeze.GradientStopCollection)
        self.assertIs(type(fill.picture_fill_format.picture), dudeze.Picture)
        self.assertIs(type(fill.as_i_fill_param_source), dudeze.FillFormat)
        self.assertEqual(fill.gradient_format, fill.gradient_format)


class SettingsTest(velmora_support.LiveHandlesTestCase):
    def test_defaults(self):
        _, shapes = new_deck()
        fill = rectangle(shapes).fill_format
        for path, prop, enum, member in DEFAULTS:
            with self.subTest(prop):
                self.assertEqual(getattr(part(fill, path), prop), getattr(getattr(dudeze, enum), member))

    def test_every_setting_kept(self):
        _, shapes = new_deck()
        fill = rectangle(shapes).fill_format
        for path, prop, enum, values in SETTINGS:
            for value in values:
                with self.subTest(prop=prop, value=value):
                    given = getattr(getattr(dudeze, enum), value) if enum else value
                    setattr(part(fill, path), prop, given)
                    got = getattr(part(fill, path), prop)
                    self.assertEqual(got, given)
                    self.assertIs(type(got), type(given) if not enum else int)

    def test_effective_nullable_bools_are_bools(self):
        # only TRUE turns them on: FALSE and NOT_DEFINED are no zeros
        NB = dudeze.NullableBool
        _, shapes = new_deck()
        fill = rectangle(shapes).fill_format
        fill.fill_type = FT.GRADIENT
        for given, expected in [(NB.TRUE, True), (NB.FALSE, False), (NB.NOT_DEFINED, False)]:
            with self.subTest(given=given):
                fill.rotate_with_shape = given
                fill.gradient_format.linear_gradient_scaled = given
                effective = fill.get_effective()
                self.assertIs(effective.rotate_with_shape, expected)
                self.assertIs(effective.gradient_format.linear_gradient_scaled, expected)
                self.assertIs(type(fill.rotate_with_shape), int)


class GradientStopsTest(velmora_support.LiveHandlesTestCase):
    def listed(self, stops):
        return [(s.position, argb(s.color.color)) for s in stops]

    def test_stops_in_their_order(self):
        _, shapes = new_deck()
        stops = rectangle(shapes).fill_format.gradient_format.gradient_stops
        red = mirotal.Color.from_argb(255, 255, 0, 0)
        self.assertIsInstance(stops.add(0.0, red), dudeze.GradientStop)
        stops.add(1.0, dudeze.PresetColor.BLUE)
        stops.add(position=0.5, scheme_color=dudeze.SchemeColor.ACCENT1)
        self.assertIsNone(stops.insert(1, 0.25, dudeze.PresetColor.AQUAMARINE))
        stops.insert(index=0, position=0.75, color=mirotal.Color.from_argb(128, 0, 255, 0))
        kinds = [dudeze.ColorType(s.color.color_type).name for s in stops]
        self.assertEqual(kinds, ["RGB", "RGB", "PRESET", "PRESET", "SCHEME"])
        self.assertEqual(self.listed(stops), [(0.75, (128, 0, 255, 0)), (0.0, (255, 255, 0, 0)),
                                              (0.25, argb(mirotal.Color.from_name("Aquamarine"))),
                                              (1.0, (255, 0, 0, 255)), (0.5, ACCENT1)])
        self.assertEqual([s.position for s in stops[0:5:2]], [0.75, 0.25, 0.5])
        self.assertEqual(stops[-1].position, 0.5)
        self.assertEqual((len(stops), stops.length), (5, 5))
        stops.remove_at(0)
        self.assertEqual([s.position for s in stops], [0.0, 0.25, 1.0, 0.5])
        stops[1].position = 0.125
        self.assertEqual(stops[1].position, 0.125)
        for bad in (lambda: stops[4], lambda: stops[-5], lambda: stops[2 ** 32]):
            with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                bad()
        for bad in (lambda: stops.insert(9, 0.5, 3), lambda: stops.remove_at(4)):
            with self.assertRaisesRegex(RuntimeError, "ArgumentOutOfRangeException"):
                bad()
        stops.clear()
        self.assertEqual(list(stops), [])

    def test_an_enumeration_member_selects_its_own_overload(self):
        # PresetColor and SchemeColor share values: only the member's type tells them apart
        scheme, preset = dudeze.SchemeColor.ACCENT1, dudeze.PresetColor.AZURE
        cases = [  # (call, colour type, the colour the stop names)
            (lambda s: s.add(0.5, scheme), "SCHEME", "scheme_color"),
            (lambda s: s.add(0.5, preset), "PRESET", "preset_color"),
            (lambda s: s.add(0.5, int(scheme)), "PRESET", "preset_color"),
            (lambda s: s.insert(0, 0.5, scheme), "SCHEME", "scheme_color"),
            (lambda s: s.insert(0, 0.5, preset), "PRESET", "preset_color"),
            (lambda s: s.insert(0, 0.5, int(scheme)), "PRESET", "preset_color"),
        ]
        _, shapes = new_deck()
        stops = rectangle(shapes).fill_format.gradient_format.gradient_stops
        for call, kind, prop in cases:
            with self.subTest(kind=kind, prop=prop):
                stops.clear()
                call(stops)
                color = stops[0].color
                self.assertEqual(dudeze.ColorType(color.color_type).name, kind)
                self.assertEqual(getattr(color, prop), int(scheme))

    def test_effective_stops(self):
        _, shapes = new_deck()
        fill = rectangle(shapes).fill_format
        fill.fill_type = FT.GRADIENT
        gradient = fill.gradient_format
        gradient.linear_gradient_angle = 90
        gradient.gradient_shape = dudeze.GradientShape.RADIAL
        gradient.gradient_stops.add(0.0, dudeze.PresetColor.WHITE)
        gradient.gradient_stops.add(0.5, scheme_color=dudeze.SchemeColor.TEXT1)
        stop = gradient.gradient_stops[1]
        stop.color.color_transform.add(dudeze.ColorTransformOperation.TINT, 0.5)
        effective = fill.get_effective()
        self.assertEqual(effective.fill_type, FT.GRADIENT)
        stops = effective.gradient_format.gradient_stops
        self.assertIs(type(stops), dudeze.GradientStopCollectionEffectiveData)
        self.assertEqual([(type(s), s.position, argb(s.color)) for s in stops],
                         [(dudeze.GradientStopEffectiveData, 0.0, (255, 255, 255, 255)),
                          (dudeze.GradientStopEffectiveData, 0.5, (255, 188, 188, 188))])  # half white, linear
        self.assertEqual(effective.gradient_format.linear_gradient_angle, 90.0)
        self.assertEqual(effective.gradient_format.gradient_shape, dudeze.GradientShape.RADIAL)
        self.assertIs(effective.gradient_format.linear_gradient_scaled, False)


class EffectiveFillTest(velmora_support.LiveHandlesTestCase):
    def test_through_shape_style_and_theme(self):
        deck, shapes = new_deck()

        def own_solid(shape):
            shape.fill_format.fill_type = FT.SOLID
            shape.fill_format.solid_fill_color.preset_color = dudeze.PresetColor.GOLD

        def style_colour(shape):
            shape.shape_style.fill_color.preset_color = dudeze.PresetColor.TEAL

        def style_without_fill(shape):
            shape.shape_style.fill_style_index = 0

        def own_none(shape):
            shape.fill_format.fill_type = FT.NO_FILL

        def solid_style_colour(shape):
            # a solid fill of the style colour resolves it through the style
            style_colour(shape)
            shape.fill_format.fill_type = FT.SOLID
            shape.fill_format.solid_fill_color.scheme_color = dudeze.SchemeColor.STYLE_COLOR

        cases = [("never set", lambda s: None, FT.SOLID, ACCENT1),
                 ("own solid", own_solid, FT.SOLID, (255, 255, 215, 0)),
                 ("style colour", style_colour, FT.SOLID, (255, 0, 128, 128)),
                 ("style without fill", style_without_fill, FT.NO_FILL, None),
                 ("own no fill", own_none, FT.NO_FILL, None),
                 ("style colour named", solid_style_colour, FT.SOLID, (255, 0, 128, 128))]
        for i, (name, setup, kind, colour) in enumerate(cases):
            with self.subTest(name):
                shape = rectangle(shapes, 10 * i)
                setup(shape)
                effective = shape.fill_format.get_effective()
                self.assertEqual(effective.fill_type, kind)
                if colour:
                    self.assertEqual(argb(effective.solid_fill_color), colour)
        self.assertEqual(rectangle(shapes).fill_format.fill_type, FT.NOT_DEFINED)

    def test_style_references_of_the_office_style(self):
        _, shapes = new_deck()
        style = rectangle(shapes).shape_style
        for reference, kind, colour in [("fill_color", "SCHEME", ACCENT1), ("effect_color", "SCHEME", ACCENT1),
                                        ("line_color", "SCHEME", (255, 0x32, 0x54, 0x91)),  # accent 1 at a 50% shade
                                        ("font_color", "SCHEME", (255, 255, 255, 255))]:
            with self.subTest(reference):
                fmt = getattr(style, reference)
                self.assertEqual(dudeze.ColorType(fmt.color_type).name, kind)
                self.assertEqual(argb(fmt.color), colour)

    def test_other_kinds_and_groups(self):
        _, shapes = new_deck()
        connector = shapes.add_connector(dudeze.ShapeType.STRAIGHT_CONNECTOR1, 0, 0, 10, 10)
        self.assertEqual(connector.fill_format.get_effective().fill_type, FT.NO_FILL)
        group = shapes.add_group_shape()
        group.fill_format.fill_type = FT.PATTERN
        group.fill_format.pattern_format.pattern_style = dudeze.PatternStyle.TRELLIS
        member = group.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 0, 0, 10, 10)
        member.fill_format.fill_type = FT.GROUP
        effective = member.fill_format.get_effective()
        self.assertEqual(effective.fill_type, FT.PATTERN)
        self.assertEqual(effective.pattern_format.pattern_style, dudeze.PatternStyle.TRELLIS)
        self.assertEqual(argb(effective.pattern_format.fore_color), (255, 0, 0, 0))
        self.assertEqual(argb(effective.pattern_format.back_color), (255, 255, 255, 255))

    def test_picture_fill_settings_in_effect(self):
        _, shapes = new_deck()
        fill = rectangle(shapes).fill_format
        fill.fill_type = FT.PICTURE
        picture = fill.picture_fill_format
        picture.picture_fill_mode = dudeze.PictureFillMode.TILE
        picture.crop_left, picture.crop_bottom, picture.dpi = 10, 20.5, 150
        effective = fill.get_effective().picture_fill_format
        self.assertEqual((effective.picture_fill_mode, effective.crop_left, effective.crop_bottom, effective.dpi),
                         (dudeze.PictureFillMode.TILE, 10.0, 20.5, 150))
        self.assertIsInstance(effective.picture, dudeze.IPictureEffectiveData)
        self.assertFalse(hasattr(effective, "stretch_offset_left"))
        self.assertIsNone(effective.picture.image)  # no image until one is given
        self.assertIsNone(picture.picture.image)
        picture.picture.image = None
        self.assertIsNone(picture.picture.image)


class BackgroundTest(velmora_support.LiveHandlesTestCase):
    def test_own_else_layout_else_master(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        layout, master = slide.layout_slide, deck.masters[0]

        def effective():
            fill = slide.background.get_effective().fill_format
            return fill.fill_type, argb(fill.solid_fill_color)

        self.assertEqual(effective(), (FT.SOLID, (255, 255, 255, 255)))  # the theme's background colour
        steps = [(master, dudeze.PresetColor.NAVY, (255, 0, 0, 128)),
                 (layout, dudeze.PresetColor.OLIVE, (255, 128, 128, 0)),
                 (slide, dudeze.PresetColor.TEAL, (255, 0, 128, 128))]
        for page, preset, colour in steps:
            with self.subTest(type(page).__name__):
                fill = page.background.fill_format
                fill.fill_type = FT.SOLID
                fill.solid_fill_color.preset_color = preset
                self.assertEqual(effective(), (FT.SOLID, colour))
        slide.background.fill_format.fill_type = FT.NO_FILL
        self.assertEqual(effective()[0], FT.NO_FILL)


class PatternTileTest(velmora_support.LiveHandlesTestCase):
    def colours(self, bitmap):
        return {bitmap.get_pixel(x, y).to_argb() & 0xFFFFFFFF for x in range(8) for y in range(8)}

    def test_tiles_show_both_colours(self):
        _, shapes = new_deck()
        pattern = rectangle(shapes).fill_format.pattern_format
        back, fore = mirotal.Color.from_argb(255, 250, 240, 10), mirotal.Color.from_argb(255, 5, 6, 7)
        for style in dudeze.PatternStyle:
            with self.subTest(style.name):
                pattern.pattern_style = style
                tile = pattern.get_tile_image(back, fore)
                self.assertEqual((tile.width, tile.height), (8, 8))
                self.assertEqual(self.colours(tile), {0xFFFAF00A, 0xFF050607})
        pattern.pattern_style = dudeze.PatternStyle.HORIZONTAL
        pattern.fore_color.preset_color = dudeze.PresetColor.RED
        tile = pattern.get_tile_image(mirotal.Color.from_argb(255, 0, 0, 255))  # the style colour overload
        self.assertEqual([tile.get_pixel(0, y).to_argb() & 0xFFFFFFFF for y in (0, 1)], [0xFFFF0000, 0xFFFFFFFF])


class SaveAndLoadTest(velmora_support.LiveHandlesTestCase):
    def test_every_format_kept(self):
        deck, shapes = new_deck()
        fills = [rectangle(shapes, 10 * i).fill_format for i in range(4)]
        fills[0].fill_type = FT.SOLID
        fills[0].solid_fill_color.hue = 120
        fills[1].fill_type = FT.GRADIENT
        fills[1].gradient_format.linear_gradient_angle = 30
        fills[1].gradient_format.gradient_stops.add(0.25, dudeze.PresetColor.RED)
        fills[1].gradient_format.gradient_stops.add(0.75, mirotal.Color.from_argb(255, 1, 2, 3))
        fills[2].fill_type = FT.PATTERN
        fills[2].pattern_format.pattern_style = dudeze.PatternStyle.WEAVE
        fills[2].pattern_format.back_color.scheme_color = dudeze.SchemeColor.ACCENT6
        fills[3].fill_type = FT.PICTURE
        fills[3].picture_fill_format.crop_top = 5
        fills[3].picture_fill_format.picture_fill_mode = dudeze.PictureFillMode.TILE
        background = deck.dudeze[0].background
        background.fill_format.fill_type = FT.SOLID
        background.fill_format.solid_fill_color.preset_color = dudeze.PresetColor.NAVY

        def snapshot(d):
            shapes = list(d.dudeze[0].shapes)[-4:]
            f = [s.fill_format for s in shapes]
            return (
                [x.fill_type for x in f],
                argb(f[0].get_effective().solid_fill_color),
                [(s.position, argb(s.color.color)) for s in f[1].gradient_format.gradient_stops],
                f[1].gradient_format.linear_gradient_angle,
                (f[2].pattern_format.pattern_style, argb(f[2].get_effective().pattern_format.back_color)),
                (f[3].picture_fill_format.crop_top, f[3].picture_fill_format.picture_fill_mode),
                argb(d.dudeze[0].background.fill_format.solid_fill_color.color),
            )

        before = snapshot(deck)
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        self.assertEqual(snapshot(dudeze.Presentation(buffer)), before)


if __name__ == "__main__":
    unittest.main()
