"""Slide pictures of theme styles, inherited placeholder formats, lines and
effects: a shape style's fill, line and effect references draw the theme's
styles; a placeholder without a fill or line of its own shows its layout's
(then master's); pattern, sketched and one-side-thick compound lines; blur,
fill overlay, shadow scale and skew and reflection fade positions."""
import unittest

import velmora_support
from dudeze_generic_support import handle_of
from dudeze_shape_support import _C, OneRectangleCase, dotnet
import test_dudeze_effects_pixels as effects_pixels
from test_dudeze_effects_pixels import channels, near
from test_dudeze_render import argb
from velmora import dudeze, mirotal

FT = dudeze.FillType
WHITE, STYLE = 0xFFFFFFFF, 0xFF4472C4
RED, BLUE, BLACK = 0xFFFF0000, 0xFF0000FF, 0xFF000000
BOX = (100, 100, 200, 100)  # x, y, width, height: pixels of a thumbnail at scale 1


def inked(colour):
    return min(channels(colour)[1:]) < 200


def rgb(r, g, b):
    return mirotal.Color.from_argb(255, r, g, b)


class PixelAsserts(object):
    def assert_table(self, picture, ink, blank):
        """Points `ink` differ from the white background, points `blank` do not."""
        for x, y in ink:
            self.assertTrue(inked(argb(picture, x, y)), "%r: %08X is blank" % ((x, y), argb(picture, x, y)))
        for x, y in blank:
            self.assertTrue(near(argb(picture, x, y), WHITE), "%r: %08X is inked" % ((x, y), argb(picture, x, y)))

    def assert_colours(self, picture, points):
        for (x, y), wanted in points:
            got = argb(picture, x, y)
            self.assertTrue(near(got, wanted), "%r: %08X, not near %08X" % ((x, y), got, wanted))


class PixelCase(PixelAsserts, OneRectangleCase):
    BOX = BOX


# The styles of each list of a new theme, before those a test adds.
NEW = 3


class ThemeStylesTest(PixelCase):
    def scheme(self):
        return self.deck.master_theme.format_scheme

    def add_style(self, styles, item):
        self.assertEqual(_C["add_item"](handle_of(styles), handle_of(item)), 0)

    def test_a_fill_reference_draws_the_theme_fill_style(self):
        solid = dotnet("Velmora.Dudeze.FillFormat")
        solid.fill_type = FT.SOLID
        solid.solid_fill_color.scheme_color = dudeze.SchemeColor.STYLE_COLOR
        gradient = dotnet("Velmora.Dudeze.FillFormat")
        gradient.fill_type = FT.GRADIENT
        gradient.gradient_format.linear_gradient_angle = 0
        gradient.gradient_format.gradient_stops.add(0.0, rgb(255, 0, 0))
        gradient.gradient_format.gradient_stops.add(1.0, rgb(0, 0, 255))
        pattern = dotnet("Velmora.Dudeze.FillFormat")
        pattern.fill_type = FT.PATTERN
        pattern.pattern_format.pattern_style = dudeze.PatternStyle.DARK_VERTICAL
        pattern.pattern_format.fore_color.color = rgb(0, 0, 0)
        pattern.pattern_format.back_color.color = rgb(255, 255, 255)
        for item in (solid, gradient, pattern):
            self.add_style(self.scheme().fill_styles, item)
        cases = [  # fill style index, (point, colour) shown
            (NEW + 1, [((200, 150), STYLE)]),
            (NEW + 2, [((102, 150), RED), ((297, 150), BLUE)]),
            (0, [((200, 150), WHITE)]),
        ]
        for index, points in cases:
            with self.subTest(index=index):
                self.shape.shape_style.fill_style_index = index
                self.assert_colours(self.slide.get_thumbnail(), points)
        self.shape.shape_style.fill_style_index = NEW + 3
        # its lines a quarter of a millimetre apart: a few pixels at three times the size
        row = [argb(self.slide.get_thumbnail(3, 3), x, 450) for x in range(450, 510)]
        self.assertTrue(any(near(c, BLACK) for c in row) and any(near(c, WHITE) for c in row), row)
        self.assertEqual(self.shape.fill_format.get_effective().fill_type, FT.PATTERN)

    def test_a_line_reference_draws_the_theme_line_style(self):
        thick = dotnet("Velmora.Dudeze.LineFormat")
        thick.width = 10
        dashed = dotnet("Velmora.Dudeze.LineFormat")
        dashed.width = 4
        dashed.dash_style = dudeze.LineDashStyle.LARGE_DASH
        for item in (thick, dashed):
            self.add_style(self.scheme().line_styles, item)
        self.shape.shape_style.line_style_index = NEW + 1
        self.assert_table(self.slide.get_thumbnail(), [(200, 96), (200, 104)], [(200, 92)])
        self.shape.shape_style.line_style_index = NEW + 2
        row = [inked(argb(self.slide.get_thumbnail(), x, 98)) for x in range(120, 280)]
        self.assertTrue(any(row) and not all(row))

    def test_an_effect_reference_draws_the_theme_effect_style(self):
        plain, shadowed = dotnet("Velmora.Dudeze.Theme.EffectStyle"), dotnet("Velmora.Dudeze.Theme.EffectStyle")
        shadowed.effect_format.enable_outer_shadow_effect()
        shadow = shadowed.effect_format.outer_shadow_effect
        shadow.shadow_color.color = rgb(0, 0, 0)
        shadow.direction, shadow.distance, shadow.blur_radius = 0, 30, 0
        for item in (plain, shadowed):
            self.add_style(self.scheme().effect_styles, item)
        cases = [(0, [], [(315, 150)]), (NEW + 1, [], [(315, 150)]), (NEW + 2, [(315, 150)], [(200, 210)])]
        for index, ink, blank in cases:
            with self.subTest(index=index):
                self.shape.shape_style.effect_style_index = index
                self.assert_table(self.slide.get_thumbnail(), ink, blank)
        # the shape's own effects replace the style's
        self.shape.effect_format.enable_glow_effect()
        self.shape.effect_format.glow_effect.radius = 0
        self.assert_table(self.slide.get_thumbnail(), [], [(315, 150)])


class PlaceholderFormatsTest(PixelAsserts, velmora_support.LiveHandlesTestCase):
    def test_a_placeholder_follows_the_layout_and_master_fill_and_line(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze.add_empty_slide(deck.layout_dudeze[1])  # its title is the master's kind
        title = slide.shapes[0]
        layout_title = slide.layout_slide.shapes[0]
        master_title = slide.layout_slide.master_slide.shapes[0]
        x, y, w, h = title.x, title.y, title.width, title.height
        middle = (int(x + w / 2), int(y + h / 4))
        outside = (int(x + w / 2), int(y - 8))
        edge = (int(x + w / 2), int(y))
        cases = [  # where a fill and a line are set, what the slide's title shows
            ("master", master_title, [(middle, BLUE), (edge, RED)]),
            ("layout over master", layout_title, [(middle, 0xFF00FF00), (edge, BLACK)]),
        ]
        master_title.fill_format.fill_type = FT.SOLID
        master_title.fill_format.solid_fill_color.color = rgb(0, 0, 255)
        master_title.line_format.fill_format.fill_type = FT.SOLID
        master_title.line_format.fill_format.solid_fill_color.color = rgb(255, 0, 0)
        master_title.line_format.width = 6
        for label, shape, points in cases:
            with self.subTest(label):
                if shape is layout_title:
                    shape.fill_format.fill_type = FT.SOLID
                    shape.fill_format.solid_fill_color.color = rgb(0, 255, 0)
                    shape.line_format.fill_format.fill_type = FT.SOLID
                    shape.line_format.fill_format.solid_fill_color.color = rgb(0, 0, 0)
                picture = slide.get_thumbnail()
                self.assert_colours(picture, points + [(outside, WHITE)])
        effective = title.fill_format.get_effective()
        colour = effective.solid_fill_color
        self.assertEqual((effective.fill_type, (colour.r, colour.g, colour.b)), (FT.SOLID, (0, 255, 0)))
        line = title.line_format.get_effective()
        self.assertEqual((line.width, line.fill_format.fill_type), (6, FT.SOLID))
        # its own fill replaces what it follows
        title.fill_format.fill_type = FT.NO_FILL
        self.assert_colours(slide.get_thumbnail(), [(middle, WHITE)])


class LinePixelsTest(PixelCase):
    def setUp(self):
        super().setUp()
        self.shape.fill_format.fill_type = FT.NO_FILL
        self.line = self.shape.line_format
        self.line.fill_format.fill_type = FT.SOLID
        self.line.fill_format.solid_fill_color.color = rgb(0, 0, 0)

    def tearDown(self):
        del self.line
        super().tearDown()

    def test_a_pattern_line_shows_both_colours(self):
        self.line.width = 12
        self.line.fill_format.fill_type = FT.PATTERN
        pattern = self.line.fill_format.pattern_format
        pattern.pattern_style = dudeze.PatternStyle.DARK_VERTICAL
        pattern.fore_color.color = rgb(255, 0, 0)
        pattern.back_color.color = rgb(0, 0, 255)
        row = [argb(self.slide.get_thumbnail(3, 3), x, 300) for x in range(450, 510)]
        self.assertTrue(any(near(c, RED) for c in row) and any(near(c, BLUE) for c in row), row)

    def test_sketched_lines_wobble_about_the_path(self):
        self.line.width = 2
        for sketch in (dudeze.LineSketchType.NONE, dudeze.LineSketchType.CURVED, dudeze.LineSketchType.FREEHAND,
                       dudeze.LineSketchType.SCRIBBLE):
            with self.subTest(sketch=sketch):
                self.line.sketch_format.sketch_type = sketch
                picture = self.slide.get_thumbnail()
                on_path = [inked(argb(picture, x, 100)) for x in range(120, 280)]
                off_path = [inked(argb(picture, x, y)) for x in range(120, 280) for y in (96, 97, 102, 103)]
                if sketch == dudeze.LineSketchType.NONE:
                    self.assertTrue(all(on_path) and not any(off_path))
                else:
                    self.assertTrue(any(off_path) and not all(on_path))
                    # the same drawing each time
                    again = self.slide.get_thumbnail()
                    self.assertEqual([argb(again, x, 97) for x in range(120, 280)],
                                     [argb(picture, x, 97) for x in range(120, 280)])

    def test_a_sketched_outline_is_filled_along_its_sketch(self):
        self.shape.fill_format.fill_type = FT.SOLID
        self.shape.fill_format.solid_fill_color.color = rgb(255, 0, 0)
        self.line.fill_format.fill_type = FT.NO_FILL
        for sketch, moved in ((dudeze.LineSketchType.NONE, False), (dudeze.LineSketchType.CURVED, True)):
            with self.subTest(sketch=sketch):
                self.line.sketch_format.sketch_type = sketch
                picture = self.slide.get_thumbnail()
                outside = [inked(argb(picture, x, y)) for x in range(120, 280) for y in (98, 99)]
                inside = [near(argb(picture, x, y), WHITE) for x in range(120, 280) for y in (100, 101)]
                self.assertEqual((any(outside), any(inside)), (moved, moved))

    def test_a_compound_line_thick_on_one_side(self):
        self.line.width = 12
        cases = [  # style, alignment, inked rows at the top edge (y), blank rows
            (dudeze.LineStyle.THICK_THIN, dudeze.LineAlignment.CENTER, [95, 97, 99, 104], [101]),
            (dudeze.LineStyle.THIN_THICK, dudeze.LineAlignment.CENTER, [95, 101, 103, 105], [98]),
            (dudeze.LineStyle.THICK_THIN, dudeze.LineAlignment.INSET, [101, 103, 105, 110], [107]),
            (dudeze.LineStyle.THIN_THICK, dudeze.LineAlignment.INSET, [101, 108, 110], [104]),
            (dudeze.LineStyle.THIN_THIN, dudeze.LineAlignment.CENTER, [95, 105], [100]),
        ]
        for style, alignment, ink, blank in cases:
            with self.subTest(style=style, alignment=alignment):
                self.line.style, self.line.alignment = style, alignment
                self.assert_table(self.slide.get_thumbnail(), [(200, y) for y in ink], [(200, y) for y in blank])

    def test_a_compound_line_thick_on_one_side_of_an_open_path(self):
        line = self.slide.shapes.add_auto_shape(dudeze.ShapeType.LINE, 100, 250, 200, 0).line_format
        line.width = 12
        line.fill_format.fill_type = FT.SOLID
        line.fill_format.solid_fill_color.color = rgb(0, 0, 0)
        cases = [  # style, inked rows across the line (y), blank rows: "outside" is above a rightward line
            (dudeze.LineStyle.THICK_THIN, [245, 247, 249, 254], [251]),
            (dudeze.LineStyle.THIN_THICK, [245, 251, 253, 255], [248]),
        ]
        for style, ink, blank in cases:
            with self.subTest(style=style):
                line.style = style
                self.assert_table(self.slide.get_thumbnail(), [(200, y) for y in ink], [(200, y) for y in blank])


class EffectPixelsTest(PixelCase):
    def setUp(self):
        super().setUp()
        self.effects = self.shape.effect_format
        self.shape.line_format.fill_format.fill_type = FT.NO_FILL

    def tearDown(self):
        del self.effects
        super().tearDown()

    def test_blur_spreads_the_drawing_and_grows_when_asked(self):
        cases = [(True, [(97, 150), (200, 150)], []), (False, [(200, 150)], [(97, 150)])]
        for grow, ink, blank in cases:
            with self.subTest(grow=grow):
                self.effects.set_blur_effect(10, grow)
                picture = self.slide.get_thumbnail()
                self.assert_table(picture, ink, blank)
                # the edge is softened: lighter than the middle
                self.assertGreater(channels(argb(picture, 101, 150))[1], channels(STYLE)[1] + 24)
        self.effects.disable_blur_effect()
        self.assert_colours(self.slide.get_thumbnail(), [((101, 150), STYLE), ((97, 150), WHITE)])

    def test_fill_overlay_blends_its_fill_with_the_drawing(self):
        self.effects.enable_fill_overlay_effect()
        overlay = self.effects.fill_overlay_effect
        overlay.fill_format.fill_type = FT.SOLID
        overlay.fill_format.solid_fill_color.color = rgb(255, 0, 0)
        B = dudeze.FillBlendMode
        cases = [(B.MULTIPLY, 0xFF440000), (B.SCREEN, 0xFFFF72C4), (B.DARKEN, 0xFF440000),
                 (B.LIGHTEN, 0xFFFF72C4), (B.OVERLAY, 0xFF88008A)]
        for blend, colour in cases:
            with self.subTest(blend=blend):
                overlay.blend = int(blend)
                self.assert_colours(self.slide.get_thumbnail(), [((200, 150), colour), ((90, 150), WHITE)])

    def test_shadow_scale_and_skew(self):
        self.effects.enable_outer_shadow_effect()
        shadow = self.effects.outer_shadow_effect
        shadow.shadow_color.color = rgb(0, 0, 0)
        shadow.direction, shadow.distance, shadow.blur_radius = 0, 300, 0
        A = dudeze.RectangleAlignment
        cases = [  # scale, skew (x, y), alignment, shadow points, clear points
            ((100, 100), (0, 0), A.BOTTOM, [(410, 105), (590, 195)], [(390, 150)]),
            ((50, 50), (0, 0), A.TOP_LEFT, [(410, 105), (490, 145)], [(510, 150), (450, 160), (590, 195)]),
            ((100, 100), (45, 0), A.BOTTOM, [(320, 103), (590, 195)], [(590, 103), (390, 195)]),
        ]
        for scale, skew, alignment, dark, clear in cases:
            with self.subTest(scale=scale, skew=skew):
                shadow.scale_horizontal, shadow.scale_vertical = scale
                shadow.skew_horizontal, shadow.skew_vertical = skew
                shadow.rectangle_align = alignment
                self.assert_table(self.slide.get_thumbnail(), dark, clear)

    def test_reflection_fades_between_its_positions(self):
        self.effects.enable_reflection_effect()
        reflection = self.effects.reflection_effect
        reflection.distance = 0
        reflection.start_reflection_opacity, reflection.end_reflection_opacity = 100, 100
        cases = [((0, 100), [(200, 225), (200, 290)], []), ((0, 50), [(200, 225)], [(200, 275)]),
                 ((40, 60), [(200, 205)], [(200, 275)])]
        for (start, end), ink, blank in cases:
            with self.subTest(start=start, end=end):
                reflection.start_pos_alpha, reflection.end_pos_alpha = start, end
                self.assert_table(self.slide.get_thumbnail(), ink, blank)

    def test_values_beyond_reason_draw_nothing_wrong(self):
        self.effects.enable_outer_shadow_effect()
        self.effects.enable_reflection_effect()
        self.effects.enable_fill_overlay_effect()
        shadow, reflection = self.effects.outer_shadow_effect, self.effects.reflection_effect
        for value in (float("nan"), float("inf"), -1e300, 1e300, 0.0):
            with self.subTest(value=value):
                self.effects.set_blur_effect(value, True)
                shadow.scale_horizontal = shadow.scale_vertical = value
                shadow.skew_horizontal = shadow.skew_vertical = value
                reflection.start_pos_alpha = reflection.end_pos_alpha = value
                reflection.blur_radius = value
                self.slide.get_thumbnail()
        for name in ("outer_shadow", "reflection", "fill_overlay", "blur"):
            getattr(self.effects, "disable_%s_effect" % name)()
        self.assert_colours(self.slide.get_thumbnail(), [((200, 150), STYLE), ((310, 150), WHITE)])


class PictureOperationsTest(velmora_support.LiveHandlesTestCase):
    """A red-and-green picture (left and right halves) with operations."""
    picture = effects_pixels.PictureOperationPixelsTest.picture

    def test_blur_mixes_the_halves(self):
        left, right = self.picture(("add_blur_effect", (4.0, True)))
        self.assertTrue(channels(left)[2] > 16 and channels(right)[1] > 16, "%08X %08X" % (left, right))

    def test_a_blur_beyond_reason_leaves_the_picture(self):
        for value in (float("nan"), float("inf"), -1e300, 1e300):
            with self.subTest(value=value):
                self.picture(("add_blur_effect", (value, True)))

    def test_fill_overlay_blends_its_colour(self):
        B = dudeze.FillBlendMode
        cases = [(B.SCREEN, 0xFFFF00FF, 0xFF00FFFF), (B.MULTIPLY, BLACK, BLACK), (B.LIGHTEN, 0xFFFF00FF, 0xFF00FFFF)]
        for blend, wanted_left, wanted_right in cases:
            with self.subTest(blend=blend):
                deck = dudeze.Presentation()
                slide = deck.dudeze[0]
                slide.shapes.clear()
                frame = slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, *BOX,
                                                       effects_pixels.image_of(effects_pixels.png_of(RED, 0xFF00FF00)))
                overlay = frame.picture_format.picture.image_transform.add_fill_overlay_effect()
                overlay.blend = int(blend)
                overlay.fill_format.fill_type = FT.SOLID
                overlay.fill_format.solid_fill_color.color = rgb(0, 0, 255)
                picture = slide.get_thumbnail()
                got = argb(picture, 150, 150), argb(picture, 250, 150)
                self.assertTrue(near(got[0], wanted_left) and near(got[1], wanted_right), "%08X %08X" % got)


if __name__ == "__main__":
    unittest.main()
