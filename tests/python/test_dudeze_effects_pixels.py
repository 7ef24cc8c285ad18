"""Slide pictures show a shape's effects and a picture's operations: an outer
or preset shadow darkens the background at its offset and nowhere else,
an inner shadow darkens the inside of the edge it comes from, a glow
colours a band around the outline, a soft edge fades the outline and keeps
the middle, a reflection mirrors the shape below it, and a picture's image
transform operations change its pixels in their order."""
import unittest

import velmora_support
from dudeze_shape_support import OneRectangleCase
from test_dudeze_render import argb, image_of, png_of
from velmora import dudeze, mirotal

WHITE, STYLE = 0xFFFFFFFF, 0xFF4472C4
RED, GREEN = 0xFFFF0000, 0xFF00FF00
BOX = (100, 100, 200, 100)  # x, y, width, height: pixels of a thumbnail at scale 1


def channels(colour):
    return [colour >> s & 255 for s in (24, 16, 8, 0)]


def near(got, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(channels(got), channels(wanted)))


class EffectPixelsTest(OneRectangleCase):
    BOX = BOX

    def setUp(self):
        super().setUp()
        self.effects = self.shape.effect_format

    def tearDown(self):
        del self.effects
        super().tearDown()

    def assert_pixels(self, picture, cases):
        for (x, y), wanted in cases:
            got = argb(picture, x, y)
            self.assertTrue(near(got, wanted), "%r: %08X, not near %08X" % ((x, y), got, wanted))

    def test_outer_shadow_darkens_the_background_at_its_offset(self):
        cases = [  # direction, distance, where the shadow shows, where it does not
            (0, 20, [(310, 150)], [(90, 150), (200, 90), (200, 210)]),
            (90, 20, [(200, 210)], [(310, 150), (200, 90)]),
            (180, 20, [(90, 150)], [(310, 150)]),
            (45, 28.28, [(310, 210)], [(90, 90), (310, 95)]),
        ]
        self.effects.enable_outer_shadow_effect()
        shadow = self.effects.outer_shadow_effect
        shadow.shadow_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
        shadow.blur_radius = 2
        for direction, distance, dark, clear in cases:
            with self.subTest(direction=direction):
                shadow.direction, shadow.distance = direction, distance
                picture = self.slide.get_thumbnail()
                for x, y in dark:
                    self.assertLess(max(channels(argb(picture, x, y))[1:]), 96, (x, y))
                self.assert_pixels(picture, [(p, WHITE) for p in clear] + [((200, 150), STYLE)])
        self.effects.disable_outer_shadow_effect()
        self.assert_pixels(self.slide.get_thumbnail(), [((310, 150), WHITE)])

    def test_preset_shadow_at_its_offset(self):
        self.effects.enable_preset_shadow_effect()
        shadow = self.effects.preset_shadow_effect
        shadow.direction, shadow.distance = 90, 20
        shadow.shadow_color.color = mirotal.Color.from_argb(255, 0, 128, 0)
        self.assert_pixels(self.slide.get_thumbnail(), [((200, 210), 0xFF008000), ((310, 150), WHITE)])

    def test_inner_shadow_inside_the_edge_it_comes_from(self):
        self.effects.enable_inner_shadow_effect()
        shadow = self.effects.inner_shadow_effect
        shadow.direction, shadow.distance, shadow.blur_radius = 0, 20, 0
        shadow.shadow_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
        # moved right, the outline leaves its left band uncovered: dark there
        self.assert_pixels(self.slide.get_thumbnail(),
                           [((105, 150), 0xFF000000), ((200, 150), STYLE), ((295, 150), STYLE), ((90, 150), WHITE)])

    def test_values_beyond_reason_draw_no_effect_and_spoil_nothing(self):
        self.effects.enable_outer_shadow_effect()
        self.effects.enable_inner_shadow_effect()
        self.effects.enable_reflection_effect()
        self.effects.enable_glow_effect()
        self.effects.enable_soft_edge_effect()
        effects = (self.effects.outer_shadow_effect, self.effects.inner_shadow_effect,
                   self.effects.reflection_effect)
        for value in (float("nan"), float("inf"), -1e300, 1e300):
            with self.subTest(value=value):
                for effect in effects:
                    effect.distance = effect.blur_radius = effect.direction = value
                self.effects.glow_effect.radius = self.effects.soft_edge_effect.radius = value
                self.slide.get_thumbnail()
        for name in ("outer_shadow", "inner_shadow", "reflection", "glow", "soft_edge"):
            getattr(self.effects, "disable_%s_effect" % name)()
        self.assert_pixels(self.slide.get_thumbnail(), [((200, 150), STYLE), ((310, 150), WHITE)])

    def test_shadow_colour_and_blur(self):
        self.effects.enable_outer_shadow_effect()
        shadow = self.effects.outer_shadow_effect
        shadow.direction, shadow.distance, shadow.blur_radius = 0, 30, 0
        shadow.shadow_color.color = mirotal.Color.from_argb(255, 0, 0, 255)
        self.assert_pixels(self.slide.get_thumbnail(), [((320, 150), 0xFF0000FF), ((331, 150), WHITE)])
        shadow.blur_radius = 20  # spreads past the sharp edge, lighter at it
        edge = argb(self.slide.get_thumbnail(), 334, 150)
        self.assertNotEqual(edge, WHITE)
        self.assertGreater(channels(edge)[1], 0)

    def test_glow_soft_edge_and_reflection(self):
        self.effects.enable_glow_effect()
        self.effects.glow_effect.radius = 10
        self.effects.glow_effect.color.color = mirotal.Color.from_argb(255, 255, 0, 0)
        picture = self.slide.get_thumbnail()
        self.assertGreater(channels(argb(picture, 304, 150))[1] - channels(argb(picture, 304, 150))[3], 100)
        self.assert_pixels(picture, [((330, 150), WHITE), ((200, 150), STYLE)])
        self.effects.disable_glow_effect()

        self.effects.enable_soft_edge_effect()
        self.effects.soft_edge_effect.radius = 20
        picture = self.slide.get_thumbnail()
        self.assert_pixels(picture, [((200, 150), STYLE)])
        edge = argb(picture, 101, 150)
        self.assertFalse(near(edge, STYLE), "%08X" % edge)
        self.effects.disable_soft_edge_effect()

        self.effects.enable_reflection_effect()
        reflection = self.effects.reflection_effect
        reflection.start_reflection_opacity, reflection.end_reflection_opacity = 60, 0
        picture = self.slide.get_thumbnail()
        below = argb(picture, 200, 205)
        self.assertFalse(near(below, WHITE) or near(below, STYLE), "%08X" % below)
        self.assert_pixels(picture, [((200, 298), WHITE), ((200, 150), STYLE)])


    def test_reflection_scale_skew_and_direction(self):
        # the box spans x 100..300, y 100..200; an opaque reflection, (settings, shown, clear)
        cases = (
            ({}, [(200, 210), (200, 290)], [(200, 310), (90, 250)]),
            ({"scale_vertical": -50}, [(200, 240)], [(200, 270)]),
            ({"scale_vertical": -100, "scale_horizontal": 50}, [(200, 240)], [(120, 240), (280, 240)]),
            ({"direction": 0, "distance": 50}, [(320, 240)], [(120, 240)]),
            ({"skew_horizontal": 30}, [(70, 290)], [(290, 290)]),
        )
        for settings, shown, clear in cases:
            with self.subTest(settings):
                self.effects.enable_reflection_effect()
                reflection = self.effects.reflection_effect
                reflection.start_reflection_opacity = reflection.end_reflection_opacity = 100
                reflection.end_pos_alpha = 100
                for name, value in settings.items():
                    setattr(reflection, name, value)
                del reflection
                picture = self.slide.get_thumbnail()
                for x, y in shown:
                    self.assertTrue(near(argb(picture, x, y), STYLE), (x, y, hex(argb(picture, x, y))))
                for x, y in clear:
                    self.assertEqual(argb(picture, x, y), WHITE, (x, y))
                del picture
                self.effects.disable_reflection_effect()

class PictureOperationPixelsTest(velmora_support.LiveHandlesTestCase):
    def picture(self, *operations, left=RED, right=GREEN):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        slide.shapes.clear()
        frame = slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, *BOX, image_of(png_of(left, right)))
        transform = frame.picture_format.picture.image_transform
        for add, arguments, *setup in operations:
            added = getattr(transform, add)(*arguments)
            for prop, colour in setup:
                getattr(added, prop).color = mirotal.Color.from_argb(colour)
        thumbnail = slide.get_thumbnail()
        return argb(thumbnail, 150, 150), argb(thumbnail, 250, 150)

    def test_operations_change_the_pixels(self):
        cases = [  # operations, left half, right half
            ([], RED, GREEN),
            ([("add_gray_scale_effect", ())], 0xFF4C4C4C, 0xFF969696),
            ([("add_bi_level_effect", (0.5,))], 0xFF000000, 0xFFFFFFFF),
            ([("add_alpha_replace_effect", (0.0,))], WHITE, WHITE),
            ([("add_alpha_inverse_effect", ())], WHITE, WHITE),
            ([("add_luminance_effect", (0.0, 0.0))], RED, GREEN),
            ([("add_luminance_effect", (1.0, 0.0))], WHITE, WHITE),
            ([("add_tint_effect", (240.0, 1.0))], 0xFF00004C, 0xFF000096),
            ([("add_gray_scale_effect", ()), ("add_bi_level_effect", (0.5,))], 0xFF000000, 0xFFFFFFFF),
            ([("add_duotone_effect", ())], 0xFF4C4C4C, 0xFF969696),
            ([("add_duotone_effect", (), ("color1", 0xFF0000FF), ("color2", 0xFFFFFF00))], 0xFF4C4CB3, 0xFF969669),
            ([("add_color_replace_effect", (), ("color", 0xFF0000FF))], 0xFF0000FF, 0xFF0000FF),
            ([("add_color_change_effect", (), ("from_color", RED), ("to_color", 0xFF0000FF))], 0xFF0000FF, GREEN),
            ([("add_hsl_effect", (120.0, 0.0, 0.0))], GREEN, 0xFF0000FF),
            ([("add_hsl_effect", (0.0, -1.0, 0.0))], 0xFF808080, 0xFF808080),
        ]
        for operations, left, right in cases:
            with self.subTest(operations=operations):
                got = self.picture(*operations)
                self.assertTrue(near(got[0], left) and near(got[1], right),
                                "%08X %08X, not %08X %08X" % (got + (left, right)))

    def test_grayscale_has_equal_channels(self):
        for colour in (RED, GREEN, 0xFF123456, 0xFFFFFF00):
            with self.subTest("%08X" % colour):
                left, _ = self.picture(("add_gray_scale_effect", ()), left=colour)
                _, r, g, b = channels(left)
                self.assertTrue(r == g == b, "%08X" % left)


if __name__ == "__main__":
    unittest.main()
