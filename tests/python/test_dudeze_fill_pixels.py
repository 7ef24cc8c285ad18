"""Slide pictures paint each shape's effective fill and each page's
background: a gradient's ends show its first and last stop colours along
its angle or from its centre, a pattern shows both its colours, its lines
at their distance on the page however large the picture (and in the PDF)
and running their way, a picture
fill its image stretched or tiled, no fill leaves the background, a
picture frame's own or style fill shows behind its transparent pixels and
where negative crops leave its box, and a background follows the layout and
master."""
import io
import os
import shutil
import tempfile
import unittest

import image_support
import office_support
from dudeze_shape_support import OneRectangleCase
from test_dudeze_render import argb, image_of
from velmora import dudeze, mirotal
from velmora.dudeze import export

FT = dudeze.FillType
WHITE = 0xFFFFFFFF
RED, BLUE, YELLOW, BLACK = 0xFFFF0000, 0xFF0000FF, 0xFFFFFF00, 0xFF000000
BOX = (100, 100, 200, 100)  # x, y, width, height: pixels of a thumbnail at scale 1


def close(got, wanted, tolerance=24):
    return all(abs((got >> s & 255) - (wanted >> s & 255)) <= tolerance for s in (0, 8, 16, 24))


class FillPixelsTest(OneRectangleCase):
    BOX = BOX

    def setUp(self):
        super().setUp()
        self.fill = self.shape.fill_format

    def tearDown(self):
        del self.fill
        super().tearDown()

    def gradient(self, angle, shape=dudeze.GradientShape.LINEAR, direction=None):
        self.fill.fill_type = FT.GRADIENT
        gradient = self.fill.gradient_format
        gradient.gradient_shape = shape
        gradient.linear_gradient_angle = angle
        if direction is not None:
            gradient.gradient_direction = direction
        gradient.gradient_stops.add(0.0, mirotal.Color.from_argb(255, 255, 0, 0))
        gradient.gradient_stops.add(1.0, dudeze.PresetColor.BLUE)

    def assert_near(self, picture, points, colour):
        for x, y in points:
            got = argb(picture, x, y)
            self.assertTrue(close(got, colour), "%r: %08X, not near %08X" % ((x, y), got, colour))

    def test_gradient_ends_show_the_first_and_last_stops(self):
        cases = [("left to right", dict(angle=0), [(102, 150)], [(297, 150)]),
                 ("top to bottom", dict(angle=90), [(200, 102)], [(200, 197)]),
                 ("right to left", dict(angle=180), [(297, 150)], [(102, 150)]),
                 ("from the centre", dict(angle=0, shape=dudeze.GradientShape.RADIAL), [(200, 150)],
                  [(101, 101), (298, 198)]),
                 ("from a corner", dict(angle=0, shape=dudeze.GradientShape.PATH,
                                        direction=dudeze.GradientDirection.FROM_CORNER1), [(101, 101)], [(298, 198)])]
        for label, settings, first, last in cases:
            with self.subTest(label):
                self.fill.gradient_format.gradient_stops.clear()
                self.gradient(**settings)
                picture = self.slide.get_thumbnail(1, 1)
                self.assert_near(picture, first, RED)
                self.assert_near(picture, last, BLUE)
                self.assertEqual(argb(picture, 50, 50), WHITE)

    def test_a_pattern_shows_both_colours(self):
        self.fill.fill_type = FT.PATTERN
        pattern = self.fill.pattern_format
        pattern.fore_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
        pattern.back_color.preset_color = dudeze.PresetColor.YELLOW
        for style in (dudeze.PatternStyle.PERCENT50, dudeze.PatternStyle.DARK_VERTICAL, dudeze.PatternStyle.WEAVE):
            with self.subTest(style.name):
                pattern.pattern_style = style
                # at three times the size, where its finest lines lie pixels apart (a hairline across the
                # pixels, as a PDF reader draws one, inks them about half)
                picture = self.slide.get_thumbnail(3, 3)
                seen = {argb(picture, x, y) for x in range(450, 498) for y in range(390, 438)}
                self.assertTrue(any(close(c, YELLOW) for c in seen))
                self.assertLess(min(c >> 16 & 255 for c in seen), 0x90)

    def drawn(self, scale, pdf):
        """The red of each pixel (x, y) of the slide's picture at `scale`: velmora's, or its PDF's drawn by poppler."""
        if not pdf:
            picture = self.slide.get_thumbnail(scale, scale)
            return lambda x, y: argb(picture, x, y) >> 16 & 255
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "slide.pdf")
            self.deck.save(path, export.SaveFormat.PDF)
            width, _, data = office_support.page_pixels(path, 1, 72 * scale)
        return lambda x, y: data[(y * width + x) * 3]

    def black_on_white_pattern(self):
        """The box's pattern format, black on white, the box unlined."""
        self.shape.line_format.fill_format.fill_type = FT.NO_FILL
        self.fill.fill_type = FT.PATTERN
        pattern = self.fill.pattern_format
        pattern.fore_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
        pattern.back_color.color = mirotal.Color.from_argb(255, 255, 255, 255)
        return pattern

    def test_a_pattern_is_drawn_at_its_size_on_the_page(self):
        pattern = self.black_on_white_pattern()
        ps = dudeze.PatternStyle
        # preset, its lines counted down the box (at its columns) or along it (at its rows), their distance
        # there in millimetres
        cases = [(ps.LIGHT_HORIZONTAL, "down", 0.49), (ps.HORIZONTAL, "down", 0.99), (ps.DOTTED_GRID, "down", 3.99),
                 (ps.DOTTED_GRID, "along", 3.99), (ps.DASHED_VERTICAL, "along", 1.52), (ps.NARROW_VERTICAL, "along", 0.49),
                 (ps.WIDE_UPWARD_DIAGONAL, "along", 0.99 * 2 ** 0.5), (ps.PERCENT05, "along", 2.5 * 2 ** 0.5),
                 (ps.SHINGLE, "down", 2.01 * 2 ** 0.5)]
        outputs = [False] + ([True] if shutil.which("pdftoppm") else [])
        for style, way, distance in cases:
            pattern.pattern_style = style
            for pdf in outputs:
                for scale in (2, 4):
                    with self.subTest(style.name, way=way, pdf=pdf, scale=scale):
                        red = self.drawn(scale, pdf)
                        counts = []
                        for at in range(110, 290 if way == "down" else 190, 10):
                            inked = [red(at * scale, v) < 235 if way == "down" else red(v, at * scale) < 235
                                     for v in range(102 * scale, (198 if way == "down" else 298) * scale)]
                            counts.append(sum(1 for i, ink in enumerate(inked) if ink and (i == 0 or not inked[i - 1])))
                        span = 96 if way == "down" else 196
                        wanted = span / (distance * 72 / 25.4)
                        self.assertLessEqual(abs(sorted(counts)[len(counts) // 2] - wanted), 1.5, (counts, wanted))

    def test_a_diagonal_pattern_runs_its_way(self):
        pattern = self.black_on_white_pattern()
        # a row five pixels lower shows what the row above shows that far to the right (lines up the page to
        # the right) or left
        for style, shift in ((dudeze.PatternStyle.WIDE_UPWARD_DIAGONAL, 5), (dudeze.PatternStyle.SHINGLE, -5),
                             (dudeze.PatternStyle.DASHED_UPWARD_DIAGONAL, 5)):
            with self.subTest(style.name):
                pattern.pattern_style = style
                red = self.drawn(4, False)
                rows = [[red(x, y) for x in range(420, 1180)] for y in (580, 585)]
                off = {move: sum(abs(a - b) for a, b in zip(rows[0][20 + move:], rows[1][20:-20]))
                       for move in range(-8, 9)}
                self.assertEqual(min(off, key=off.get), shift, off)

    def test_no_fill_leaves_the_background(self):
        self.fill.fill_type = FT.NO_FILL
        self.assertEqual(argb(self.slide.get_thumbnail(1, 1), 200, 150), WHITE)
        self.slide.background.fill_format.fill_type = FT.SOLID
        self.slide.background.fill_format.solid_fill_color.preset_color = dudeze.PresetColor.NAVY
        picture = self.slide.get_thumbnail(1, 1)
        self.assertEqual((argb(picture, 200, 150), argb(picture, 5, 5)), (0xFF000080, 0xFF000080))

    def test_solid_fill_and_the_style(self):
        picture = self.slide.get_thumbnail(1, 1)
        self.assertEqual(argb(picture, 200, 150), 0xFF4472C4)  # the style's accent 1
        self.shape.shape_style.fill_color.preset_color = dudeze.PresetColor.TEAL
        self.assertEqual(argb(self.slide.get_thumbnail(1, 1), 200, 150), 0xFF008080)
        self.fill.fill_type = FT.SOLID
        self.fill.solid_fill_color.preset_color = dudeze.PresetColor.RED
        self.fill.solid_fill_color.color_transform.add(dudeze.ColorTransformOperation.SHADE, 0.5)
        self.assertEqual(argb(self.slide.get_thumbnail(1, 1), 200, 150), 0xFFBC0000)  # half of red's linear value

    def test_open_figures_are_not_filled(self):
        self.slide.shapes.clear()
        for kind in (dudeze.ShapeType.LINE, dudeze.ShapeType.BENT_CONNECTOR3):
            with self.subTest(kind.name):
                shape = self.slide.shapes.add_auto_shape(kind, *BOX)
                shape.shape_style.fill_color.preset_color = dudeze.PresetColor.TEAL
                self.assertEqual(argb(self.slide.get_thumbnail(1, 1), 250, 190), WHITE)
                self.slide.shapes.remove(shape)

    def test_backgrounds_follow_the_layout_and_master(self):
        master = self.deck.masters[0]
        master.background.fill_format.fill_type = FT.SOLID
        master.background.fill_format.solid_fill_color.preset_color = dudeze.PresetColor.OLIVE
        self.assertEqual(argb(self.slide.get_thumbnail(1, 1), 5, 5), 0xFF808000)
        layout = self.slide.layout_slide.background.fill_format
        layout.fill_type = FT.GRADIENT
        layout.gradient_format.gradient_stops.add(0.0, dudeze.PresetColor.RED)
        layout.gradient_format.gradient_stops.add(1.0, dudeze.PresetColor.BLUE)
        picture = self.slide.get_thumbnail(1, 1)
        self.assert_near(picture, [(2, 270)], RED)
        self.assert_near(picture, [(picture.width - 3, 270)], BLUE)

    def test_picture_fills_stretched_and_tiled(self):
        # a two-colour picture: red left half, blue right half
        bitmap = mirotal.Bitmap(8, 4)
        for y in range(4):
            for x in range(8):
                bitmap.set_pixel(x, y, mirotal.Color.from_argb(255, 255, 0, 0) if x < 4
                                 else mirotal.Color.from_argb(255, 0, 0, 255))
        stream = io.BytesIO()
        bitmap.save(stream, mirotal.imaging.ImageFormat.png)
        image = image_of(stream.getvalue())
        self.fill.fill_type = FT.PICTURE
        picture_fill = self.fill.picture_fill_format
        picture_fill.picture.image = image
        shown = self.slide.get_thumbnail(1, 1)
        self.assert_near(shown, [(110, 150), (165, 120)], RED)
        self.assert_near(shown, [(235, 150), (290, 180)], BLUE)
        picture_fill.crop_right = 50  # only the red half, stretched over the box
        self.assert_near(self.slide.get_thumbnail(1, 1), [(110, 150), (290, 150)], RED)
        picture_fill.crop_right = 0
        picture_fill.picture_fill_mode = dudeze.PictureFillMode.TILE
        tiled = self.slide.get_thumbnail(1, 1)
        colours = {argb(tiled, x, 150) for x in range(101, 299)}
        self.assertTrue(any(close(c, RED, 8) for c in colours) and any(close(c, BLUE, 8) for c in colours))

    def test_a_pictures_fill_shows_behind_it(self):
        """Its left half transparent, its right half red: what the frame's
        fill (its own, else its style's) paints shows through the left half
        and below the picture a negative bottom crop moves up."""
        left = [[(0, 0, 255, 0)] * 4 + [(255, 0, 0, 255)] * 4] * 8
        picture = self.deck.images.add_image(image_support.png_bytes(8, 8, left))

        def own(frame, colour=dudeze.PresetColor.LIME):
            frame.fill_format.fill_type = FT.SOLID
            frame.fill_format.solid_fill_color.preset_color = colour

        def cropped(frame):
            own(frame)
            frame.picture_format.crop_bottom = -100  # the picture over the box's top half

        def styled(frame, colour=None):
            frame.shape_style.fill_style_index = 1
            if colour is not None:
                frame.shape_style.fill_color.preset_color = colour

        GREEN, ACCENT1, TEAL = 0xFF00FF00, 0xFF4472C4, 0xFF008080
        # (what, the frame's settings, {point: colour})
        cases = [("no fill", lambda f: None, {(150, 150): WHITE, (250, 150): RED, (250, 190): RED}),
                 ("its own fill", own, {(150, 150): GREEN, (250, 150): RED}),
                 ("a negative crop", cropped, {(150, 120): GREEN, (250, 120): RED, (250, 180): GREEN,
                                               (150, 180): GREEN}),
                 ("its style's fill", styled, {(150, 150): ACCENT1, (250, 150): RED}),
                 ("its style's fill in a colour of its own", lambda f: styled(f, dudeze.PresetColor.TEAL),
                  {(150, 150): TEAL, (250, 150): RED}),
                 ("its own fill over its style's", lambda f: (styled(f), own(f)), {(150, 150): GREEN})]
        self.slide.shapes.clear()
        for what, settings, points in cases:
            with self.subTest(what):
                frame = self.slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, *BOX, picture)
                try:
                    settings(frame)
                    shown = self.slide.get_thumbnail(1, 1)
                    for (x, y), colour in points.items():
                        got = argb(shown, x, y)
                        self.assertTrue(close(got, colour), "%r: %08X, not %08X" % ((x, y), got, colour))
                finally:
                    self.slide.shapes.remove(frame)
                    del frame


if __name__ == "__main__":
    unittest.main()
