"""Slide pictures show what the slide holds: each shape kind at its frame,
turned and flipped, in groups that turn and mirror it; the same picture
through a thumbnail, a drawing Graphics and SVG; connectors between their
ends, pictures with their image, a layout's and master's shapes; connection
sites and shape elements following the geometry; extrusions and bevels
under the shape's camera."""
import ctypes
import io
import re
import unittest
import xml.etree.ElementTree as ElementTree

import velmora_support
from dudeze_generic_support import handle_of
from dudeze_shape_support import add_shape, dotnet, held
from render_tables import BOX, FILL, GROUPS, INK, SHAPES, WHITE
from velmora import dudeze, mirotal
from test_dudeze_warnings import export, received, recorder

standin = velmora_support.standin()
_lib = standin.lib
_lib.velmora_standin_gen_set_property_bytes.restype = ctypes.c_int
_lib.velmora_standin_gen_set_property_bytes.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p,
                                                        ctypes.c_int]
T = dudeze.ShapeType
TRUE, FALSE = dudeze.NullableBool.TRUE, dudeze.NullableBool.FALSE
SVG_NS = "{http://www.w3.org/2000/svg}"


def argb(bitmap, x, y):
    return bitmap.get_pixel(x, y).to_argb() & 0xFFFFFFFF


def png_of(left, right=None, width=8, height=8):
    """A PNG file's bytes, its left half of one colour and its right half of
    another, made with the drawing module."""
    bitmap = mirotal.Bitmap(width, height)
    for y in range(height):
        for x in range(width):
            colour = left if right is None or x < width // 2 else right
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(colour))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


def image_of(data):
    """A presentation image holding these bytes, as the image collection keeps one."""
    image = dotnet("Velmora.Dudeze.PPImage")
    assert _lib.velmora_standin_gen_set_property_bytes(handle_of(image), b"BinaryData", data, len(data)) == 0
    return image


def filled_with(element, colour):
    """Whether an SVG element is filled with the colour (cairo writes rgb() in percent)."""
    text = element.get("fill") or ""
    style = element.get("style") or ""
    match = re.search(r"fill:\s*(rgb\([^)]*\))", style)
    text = match.group(1) if match else text
    found = re.fullmatch(r"rgb\(([\d.]+)%,\s*([\d.]+)%,\s*([\d.]+)%\)", text.strip())
    if not found:
        return False
    wanted = [(colour >> shift & 0xFF) / 255 * 100 for shift in (16, 8, 0)]
    return all(abs(float(got) - want) < 0.5 for got, want in zip(found.groups(), wanted))


class Deck(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()  # the title slide's placeholders draw nothing anyway
        self.shapes = self.slide.shapes

    def tearDown(self):
        del self.deck, self.slide, self.shapes
        super().tearDown()

    def place(self, kind, frame, rotation=0, flip_h=FALSE, flip_v=FALSE, shapes=None):
        shape = (self.shapes if shapes is None else shapes).add_auto_shape(kind, *frame)
        shape.frame = dudeze.ShapeFrame(*frame, flip_h, flip_v, rotation)
        return shape

    def join(self, kind, frame, start, end):
        """A connector of `kind` in `frame` joined from shape `start` to shape `end`."""
        connector = self.shapes.add_connector(kind, *frame)
        connector.start_shape_connected_to = start
        connector.end_shape_connected_to = end
        return connector

    def assert_shows(self, picture, colour, inside, outside):
        for x, y in inside:
            got = argb(picture, x, y)
            if colour is INK:
                self.assertNotEqual(got, WHITE, (x, y))
            else:
                self.assertEqual(got, colour, "%r: %08X" % ((x, y), got))
        for x, y in outside:
            self.assertEqual(argb(picture, x, y), WHITE, (x, y))


class ShapePixelsTest(Deck):
    def test_each_shape_where_it_stands(self):
        for label, kind, frame, rotation, flip_h, flip_v, colour, inside, outside in SHAPES:
            with self.subTest(label):
                shape = self.place(kind, frame, rotation, flip_h, flip_v)
                try:
                    self.assert_shows(self.slide.get_thumbnail(), colour, inside, outside)
                finally:
                    self.shapes.remove(shape)

    def test_scaled_to_the_pixels_asked(self):
        self.place(T.ELLIPSE, BOX)
        for scale_x, scale_y in ((0.5, 0.5), (2, 1)):
            with self.subTest(scale=(scale_x, scale_y)):
                picture = self.slide.get_thumbnail(scale_x, scale_y)
                self.assertEqual((picture.width, picture.height), (720 * scale_x, 540 * scale_y))
                self.assertEqual(argb(picture, int(200 * scale_x), int(150 * scale_y)), FILL)
                self.assertEqual(argb(picture, int(106 * scale_x), int(106 * scale_y)), WHITE)
        sized = self.slide.get_thumbnail(mirotal.Size(360, 270))
        self.assertEqual(argb(sized, 100, 75), FILL)

    def test_z_order_and_hidden_shapes(self):
        below = self.place(T.RECTANGLE, BOX)
        above = self.place(T.ELLIPSE, (150, 120, 100, 60))
        hidden = self.place(T.RECTANGLE, (400, 300, 100, 100))
        hidden.hidden = True
        picture = self.slide.get_thumbnail()
        self.assertEqual(argb(picture, 200, 150), FILL)
        # the ellipse's outline lies over the rectangle's fill
        self.assertNotEqual(argb(picture, 150, 150), FILL)
        self.assertEqual(argb(picture, 450, 350), WHITE)
        del below, above, hidden

    def test_custom_geometry(self):
        shape = self.place(T.RECTANGLE, BOX)
        path = dudeze.GeometryPath()
        path.move_to(0, 0)
        path.line_to(200, 0)
        path.line_to(0, 100)
        path.close_figure()
        shape.set_geometry_path(path)
        # the triangle over the top left half of the box, not the rectangle
        self.assert_shows(self.slide.get_thumbnail(), FILL, [(120, 110)], [(280, 190)])
        self.assertEqual(shape.connection_site_count, 0)

    def test_adjustments_change_the_outline(self):
        shape = self.place(T.TRIANGLE, BOX)
        shape.adjustments[0].raw_value = 0  # the apex over the left side: a right triangle
        self.assert_shows(self.slide.get_thumbnail(), FILL, [(110, 120)], [(290, 120)])


class ThreeDPixelsTest(Deck):
    """A rectangle at (200, 150) of 200 by 150 in accent 1, extruded by 40 points."""

    def test_extrusion_shows_its_side_as_the_camera_sees_it(self):
        def side(c):  # accent 1 darkened
            r, g, b = c >> 16 & 255, c >> 8 & 255, c & 255
            return c != WHITE and b > r + 30 and b < 0x90

        above_right, below_left = (410, 145), (190, 310)
        for camera, depth, shown, hidden in (
                ("OBLIQUE_TOP_RIGHT", 40, [above_right, (405, 200)], [below_left]),
                ("OBLIQUE_BOTTOM_LEFT", 40, [below_left, (195, 200)], [above_right]),
                ("ORTHOGRAPHIC_FRONT", 40, [], [above_right, below_left]),
                ("OBLIQUE_TOP_RIGHT", 0, [], [above_right, below_left])):
            with self.subTest((camera, depth)):
                self.shapes.clear()
                shape = self.place(dudeze.ShapeType.RECTANGLE, (200, 150, 200, 150))
                shape.three_d_format.extrusion_height = depth
                shape.three_d_format.camera.camera_type = getattr(dudeze.CameraPresetType, camera)
                del shape
                picture = self.slide.get_thumbnail(1, 1)
                self.assertEqual(argb(picture, 300, 225), 0xFF4472C4)  # the front face over its side
                for x, y in shown:
                    self.assertTrue(side(argb(picture, x, y)), (x, y, hex(argb(picture, x, y))))
                for x, y in hidden:
                    self.assertEqual(argb(picture, x, y), WHITE, (x, y))
                del picture

    def extruded(self, camera="OBLIQUE_TOP_RIGHT", depth=40, rotation=None, light=None, set_up=None, kind="RECTANGLE",
                 text=None):
        self.shapes.clear()
        shape = self.place(getattr(dudeze.ShapeType, kind), (200, 150, 200, 150))
        if text:
            shape.text_frame.text = text
        three_d = shape.three_d_format
        three_d.extrusion_height = depth
        three_d.camera.camera_type = getattr(dudeze.CameraPresetType, camera)
        if rotation:
            three_d.camera.set_rotation(*rotation)
        if light:
            three_d.light_rig.light_type = dudeze.LightRigPresetType.HARSH
            three_d.light_rig.direction = getattr(dudeze.LightingDirection, light)
        if set_up:
            set_up(three_d)
        del three_d, shape
        return self.slide.get_thumbnail(1, 1)

    def test_a_turned_camera_turns_the_whole_shape(self):
        # a front camera turned by (latitude, longitude, revolution): the front foreshortened by the
        # turn's cosine, the depth (40 by the sine) shown on the far side; edge-on only the side shows
        side = self.side_colour
        for rotation, front, shown, hidden in (
                ((0, 330, 0), [(220, 225), (380, 225)], [(397, 225)], [(210, 225), (300, 140), (300, 310)]),
                ((0, 30, 0), [(220, 225), (380, 225)], [(203, 225)], [(390, 225), (300, 140), (300, 310)]),
                ((20, 0, 0), [(300, 160), (300, 290)], [(300, 148)], [(300, 300), (190, 225), (410, 225)]),
                ((340, 0, 0), [(300, 160), (300, 290)], [(300, 302)], [(300, 150), (190, 225), (410, 225)]),
                ((0, 0, 90), [(300, 130), (300, 320), (230, 225)], [], [(210, 225), (390, 225)]),
                ((0, 90, 0), [], [(265, 200), (295, 250)], [(305, 225), (320, 200), (255, 225)]),
                ((0, 270, 0), [], [(305, 200), (335, 250)], [(295, 225), (280, 200), (345, 225)])):
            with self.subTest(rotation):
                picture = self.extruded("ORTHOGRAPHIC_FRONT", rotation=rotation)
                for x, y in front:
                    self.assertEqual(argb(picture, x, y), 0xFF4472C4, (x, y))
                for x, y in shown:
                    self.assertTrue(side(argb(picture, x, y)), (x, y, hex(argb(picture, x, y))))
                for x, y in hidden:
                    self.assertEqual(argb(picture, x, y), WHITE, (x, y))
                if not front:
                    self.assertNotIn(0xFF4472C4, [argb(picture, x, 225) for x in range(250, 350)])
                del picture

    @staticmethod
    def side_colour(c):  # accent 1 darkened
        r, g, b = c >> 16 & 255, c >> 8 & 255, c & 255
        return c != WHITE and c != 0xFF4472C4 and b > r + 30 and b < 0xB0

    def test_a_turned_cameras_zoom_and_preset(self):
        # zoom scales about the centre; an isometric preset turns the front into a parallelogram
        def zoom(three_d):
            three_d.camera.zoom = 0.5

        for camera, set_up, front, outside in (
                ("ORTHOGRAPHIC_FRONT", zoom, [(300, 225), (255, 190)], [(245, 225), (300, 180), (210, 160)]),
                ("ISOMETRIC_TOP_UP", None, [(300, 225), (230, 170), (370, 280)], [(215, 280), (390, 170)])):
            with self.subTest(camera):
                picture = self.extruded(camera, depth=0, set_up=set_up)
                for x, y in front:
                    self.assertEqual(argb(picture, x, y), 0xFF4472C4, (x, y))
                for x, y in outside:
                    self.assertEqual(argb(picture, x, y), WHITE, (x, y))
                del picture

    def test_text_turns_with_the_front(self):
        # the text sits at the frame's top left; turned a quarter clockwise about the line of
        # sight it runs down the right, turned back it runs up the left
        def light(c):
            return all((c >> s & 255) > 200 for s in (0, 8, 16))

        def ink(picture, box):
            x0, y0, x1, y1 = box
            return sum(light(argb(picture, x, y)) for x in range(x0, x1) for y in range(y0, y1))

        # (boxes inside the front however it turns)
        top_left, top_right, bottom_left = (228, 152, 280, 175), (352, 152, 372, 210), (228, 240, 248, 298)
        for rotation, inked, blank in (((0, 0, 0), top_left, [top_right, bottom_left]),
                                       ((0, 0, 90), top_right, [top_left, bottom_left]),
                                       ((0, 0, 270), bottom_left, [top_left, top_right])):
            with self.subTest(rotation):
                picture = self.extruded("ORTHOGRAPHIC_FRONT", depth=0, rotation=rotation, text="MMMMMM")
                self.assertGreater(ink(picture, inked), 40)
                for box in blank:
                    self.assertEqual(ink(picture, box), 0, box)
                del picture

    def test_a_wider_field_of_view_brings_the_camera_nearer(self):
        # seen from above in perspective the bottom side shows under the front; the wider the
        # field of view, the nearer the camera: the front grows past its frame, the back hides
        def field_of_view(angle):
            def set_up(three_d):
                three_d.camera.field_of_view_angle = angle
            return set_up

        for angle, beside, under in ((1, WHITE, "side"), (120, 0xFF4472C4, 0xFF4472C4)):
            with self.subTest(angle):
                picture = self.extruded("PERSPECTIVE_ABOVE", set_up=field_of_view(angle))
                self.assertEqual(argb(picture, 190, 225), beside)
                if under == "side":
                    self.assertTrue(self.side_colour(argb(picture, 300, 300)), hex(argb(picture, 300, 300)))
                else:
                    self.assertEqual(argb(picture, 300, 300), under)
                del picture

    def test_the_light_rigs_direction_shades_the_sides(self):
        # seen from the top right: the top side at (300, 140), the right one at (410, 225)
        def level(c):
            return (c >> 16 & 255) + (c >> 8 & 255) + (c & 255)

        # the rig's rotation (latitude, longitude, revolution) turns its light
        for light, rotation, brighter in (("TOP", None, "top"), ("RIGHT", None, "right"), ("BOTTOM_LEFT", None, None),
                                          ("TOP", (180, 0, 0), None), ("LEFT", (0, 180, 0), "right"),
                                          ("TOP", (0, 0, 90), "right"), ("RIGHT", (0, 0, 270), "top")):
            def rig(three_d):
                three_d.light_rig.set_rotation(*rotation)

            with self.subTest((light, rotation)):
                picture = self.extruded(light=light, set_up=rig if rotation else None)
                top, right = level(argb(picture, 300, 140)), level(argb(picture, 410, 225))
                if brighter == "top":
                    self.assertGreater(top, right + 30)
                elif brighter == "right":
                    self.assertGreater(right, top + 30)
                else:  # lit from behind both: both darker than the unlit shade
                    self.assertLess(max(top, right), level(0xFF4472C4) * 0.55)
                del picture

    def test_a_holes_inner_side_shows_across_it(self):
        # a donut's hole spans y 188 to 262 about x 300; seen from the top right, the hole's lower
        # side faces up into it, lit from the top, as bright as the top side outside
        def level(c):
            return (c >> 16 & 255) + (c >> 8 & 255) + (c & 255)

        picture = self.extruded(light="TOP", kind="DONUT")
        inner, outer = argb(picture, 305, 255), argb(picture, 300, 140)
        self.assertNotEqual(inner, WHITE)
        self.assertLess(abs(level(inner) - level(outer)), 30, (hex(inner), hex(outer)))
        self.assertGreater(level(inner), level(0xFF4472C4) * 0.7)
        del picture

    def test_a_bottom_bevel_rims_the_back(self):
        # the back's right edge at x 420: the rim reaches past it by the bevel's width
        def bevel(three_d):
            three_d.bevel_bottom.bevel_type = dudeze.BevelPresetType.CIRCLE
            three_d.bevel_bottom.width = 8

        for set_up, rimmed in ((None, False), (bevel, True)):
            with self.subTest(rimmed=rimmed):
                picture = self.extruded(set_up=set_up)
                self.assertEqual(argb(picture, 424, 225) != WHITE, rimmed, hex(argb(picture, 424, 225)))
                del picture

    def test_a_contour_bands_the_faces_without_a_warning(self):
        def contour(three_d):
            three_d.contour_width = 6
            three_d.contour_color.color = mirotal.Color.from_argb(255, 200, 0, 0)

        for camera, outside in (("ORTHOGRAPHIC_FRONT", [(197, 225), (300, 147)]),
                                ("OBLIQUE_TOP_RIGHT", [(197, 225), (423, 225), (300, 127)])):
            with self.subTest(camera):
                picture = self.extruded(camera, set_up=contour)
                for x, y in outside:
                    self.assertEqual(argb(picture, x, y), 0xFFC80000, (x, y))
                self.assertEqual(argb(picture, 300, 225), 0xFF4472C4)
                del picture
                callback = recorder()
                options = export.PdfOptions()
                options.warning_callback = callback
                self.deck.save(io.BytesIO(), export.SaveFormat.PDF, options)
                self.assertEqual([w for w in received(callback) if "3-D" in w[1]], [])
                del callback, options

    def test_a_top_bevel_is_lit_on_the_lights_side(self):
        def bevel(three_d):
            three_d.bevel_top.bevel_type = dudeze.BevelPresetType.CIRCLE
            three_d.bevel_top.width = 8

        def level(c):
            return (c >> 16 & 255) + (c >> 8 & 255) + (c & 255)

        for light, lit, shaded in (("LEFT", (204, 225), (396, 225)), ("RIGHT", (396, 225), (204, 225)),
                                   ("TOP", (300, 154), (300, 296))):
            with self.subTest(light):
                picture = self.extruded("ORTHOGRAPHIC_FRONT", depth=0, light=light, set_up=bevel)
                self.assertGreater(level(argb(picture, *lit)), level(argb(picture, *shaded)) + 60)
                self.assertEqual(argb(picture, 300, 225), 0xFF4472C4)
                del picture

    def test_a_top_bevel_lights_a_rim_inside_the_outline(self):
        shape = self.place(dudeze.ShapeType.RECTANGLE, (200, 150, 200, 150))
        bevel = shape.three_d_format.bevel_top
        bevel.bevel_type, bevel.width, bevel.height = dudeze.BevelPresetType.CIRCLE, 8, 4
        del bevel, shape
        picture = self.slide.get_thumbnail(1, 1)
        rim, middle = argb(picture, 204, 225), argb(picture, 300, 225)
        self.assertEqual(middle, 0xFF4472C4)
        self.assertTrue(all((rim >> s & 255) > (middle >> s & 255) for s in (0, 8, 16)), hex(rim))
        self.assertEqual(argb(picture, 195, 225), WHITE)
        del picture


class GroupPixelsTest(Deck):
    def test_groups_turn_and_mirror_their_shapes(self):
        for label, rotation, flip_h, flip_v, shown, gone in GROUPS:
            with self.subTest(label):
                group = self.shapes.add_group_shape()
                self.place(T.RECTANGLE, (100, 100, 100, 50), shapes=group.shapes)
                self.place(T.RECTANGLE, (300, 200, 100, 50), shapes=group.shapes)
                group.frame = dudeze.ShapeFrame(100, 100, 300, 150, flip_h, flip_v, rotation)
                try:
                    self.assert_shows(self.slide.get_thumbnail(), FILL, [shown], [gone, (250, 175)])
                finally:
                    self.shapes.remove(group)

    def test_nested_groups(self):
        outer = self.shapes.add_group_shape()
        inner = outer.shapes.add_group_shape()
        self.place(T.RECTANGLE, (100, 100, 100, 50), shapes=inner.shapes)
        self.place(T.RECTANGLE, (300, 200, 100, 50), shapes=outer.shapes)
        inner.rotation = 180  # about its own centre: no change to a single rectangle
        outer.frame = dudeze.ShapeFrame(100, 100, 300, 150, TRUE, FALSE, 0)
        self.assert_shows(self.slide.get_thumbnail(), FILL, [(350, 125), (150, 225)], [(150, 125), (350, 225)])

    def test_a_shape_thumbnail_and_bounds_follow_the_group(self):
        group = self.shapes.add_group_shape()
        a = self.place(T.RECTANGLE, (100, 100, 100, 50), shapes=group.shapes)
        self.place(T.RECTANGLE, (300, 200, 100, 50), shapes=group.shapes)
        group.rotation = 90
        appearance = a.get_thumbnail(dudeze.ShapeThumbnailBounds.APPEARANCE, 1, 1)
        self.assertEqual((appearance.width, appearance.height), (50, 100))
        self.assertEqual(argb(appearance, 25, 50), FILL)
        on_slide = a.get_thumbnail(dudeze.ShapeThumbnailBounds.SLIDE, 1, 1)
        self.assert_shows(on_slide, FILL, [(300, 75)], [(150, 125), (350, 225)])

    def test_reroute_reaches_the_turned_shape(self):
        group = self.shapes.add_group_shape()
        a = self.place(T.RECTANGLE, (100, 100, 100, 50), shapes=group.shapes)
        self.place(T.RECTANGLE, (300, 200, 100, 50), shapes=group.shapes)
        group.rotation = 180
        far = self.place(T.RECTANGLE, (600, 400, 100, 100))
        connector = self.join(T.STRAIGHT_CONNECTOR1, (0, 0, 10, 10), a, far)
        connector.reroute()
        # the shortest way: from a's left site, turned to (400, 225), to far's left site (600, 450)
        self.assertEqual((connector.x, connector.y, connector.width, connector.height), (400, 225, 200, 225))
        self.assertEqual((connector.start_shape_connection_site_index, connector.end_shape_connection_site_index), (1, 1))


class PicturesAgreeTest(Deck):
    POINTS = [(200, 150), (106, 106), (450, 350), (500, 120), (10, 10)]

    def setUp(self):
        super().setUp()
        self.place(T.ELLIPSE, BOX)
        self.place(T.RIGHT_ARROW, (400, 300, 150, 100), rotation=30)
        self.place(T.RECTANGLE, (450, 80, 100, 80), flip_h=TRUE)

    def test_render_to_graphics_matches_the_thumbnail(self):
        thumbnail = self.slide.get_thumbnail()
        for label, scale in (("at the slide's size", 1), ("scaled", 0.5)):
            with self.subTest(label):
                bitmap = mirotal.Bitmap(int(720 * scale), int(540 * scale))
                with mirotal.Graphics.from_image(bitmap) as graphics:
                    self.slide.render_to_graphics(None, graphics, scale)
                small = self.slide.get_thumbnail(scale, scale)
                for x, y in self.POINTS:
                    px, py = int(x * scale), int(y * scale)
                    self.assertEqual(argb(bitmap, px, py), argb(small, px, py), (x, y))
                    if scale == 1:
                        self.assertEqual(argb(bitmap, x, y), argb(thumbnail, x, y), (x, y))

    def test_render_to_graphics_keeps_its_transform(self):
        bitmap = mirotal.Bitmap(720, 540)
        with mirotal.Graphics.from_image(bitmap) as graphics:
            graphics.translate_transform(100, 50)
            self.slide.render_to_graphics(None, graphics)
        self.assertEqual(argb(bitmap, 300, 200), FILL)  # the ellipse's centre, moved
        self.assertEqual(argb(bitmap, 50, 20), 0)  # left as it was: transparent

    def test_a_flattening_transform_draws_nothing(self):
        bitmap = mirotal.Bitmap(720, 540)
        with mirotal.Graphics.from_image(bitmap) as graphics:
            graphics.scale_transform(0, 1)
            self.slide.render_to_graphics(None, graphics)
            self.assertEqual(argb(bitmap, 200, 150), 0)
            graphics.reset_transform()  # and the Graphics still draws
            self.slide.render_to_graphics(None, graphics)
            graphics.fill_rectangle(mirotal.SolidBrush(mirotal.Color.red), 0, 0, 10, 10)
        self.assertEqual((argb(bitmap, 200, 150), argb(bitmap, 5, 5)), (FILL, 0xFFFF0000))

    def test_a_shape_turned_by_no_number_leaves_the_others(self):
        self.shapes[0].rotation = float("nan")
        bitmap = mirotal.Bitmap(720, 540)
        with mirotal.Graphics.from_image(bitmap) as graphics:
            self.slide.render_to_graphics(None, graphics)
            graphics.fill_rectangle(mirotal.SolidBrush(mirotal.Color.red), 0, 0, 10, 10)
        self.assertEqual((argb(bitmap, 200, 150), argb(bitmap, 500, 120), argb(bitmap, 5, 5)),
                         (WHITE, FILL, 0xFFFF0000))

    def test_presentation_thumbnails(self):
        second = self.deck.dudeze.add_empty_slide(self.deck.layout_dudeze[0])
        second.shapes.clear()
        self.place(T.RECTANGLE, (10, 10, 50, 50), shapes=second.shapes)
        first, other = self.deck.get_thumbnails(None)
        self.assertEqual(argb(first, 200, 150), FILL)
        self.assertEqual(argb(first, 30, 30), WHITE)
        self.assertEqual(argb(other, 30, 30), FILL)
        self.assertEqual(argb(other, 200, 150), WHITE)

    def test_svg_has_one_filled_element_per_visible_shape(self):
        hidden = self.place(T.RECTANGLE, (10, 400, 50, 50))
        hidden.hidden = True
        stream = io.BytesIO()
        self.slide.write_as_svg(stream)
        root = ElementTree.fromstring(stream.getvalue())
        self.assertEqual(root.tag, SVG_NS + "svg")
        filled = [e for e in root.iter() if filled_with(e, FILL)]
        self.assertEqual(len(filled), 3)

    def test_shape_svg(self):
        stream = io.BytesIO()
        self.shapes[0].write_as_svg(stream)
        root = ElementTree.fromstring(stream.getvalue())
        self.assertEqual(root.get("width"), "200pt")
        self.assertEqual(len([e for e in root.iter() if filled_with(e, FILL)]), 1)


class ConnectorsTest(Deck):
    def test_a_joined_connector_runs_between_its_sites(self):
        a = self.place(T.RECTANGLE, (100, 100, 100, 100))
        b = self.place(T.RECTANGLE, (100, 400, 100, 100))
        connector = self.join(T.STRAIGHT_CONNECTOR1, (500, 10, 100, 100), a, b)
        for start, end, on, off in ((2, 0, (150, 300), (550, 60)),  # a's bottom to b's top
                                    (3, 3, (200, 300), (150, 300))):  # both right sides
            with self.subTest(sites=(start, end)):
                connector.start_shape_connection_site_index = start
                connector.end_shape_connection_site_index = end
                picture = self.slide.get_thumbnail()
                self.assertNotEqual(argb(picture, *on), WHITE)
                self.assertEqual(argb(picture, *off), WHITE)

    def test_a_joined_connector_is_laid_anew_to_the_sites_its_indexes_name(self):
        # stored from the box's right side to the ellipse's left, bent halfway; its end's index names the
        # ellipse's top left site (414.6, 314.6), where LibreOffice takes it, bending midway between the shapes
        a = self.place(T.RECTANGLE, (100, 100, 100, 100))
        b = self.place(T.ELLIPSE, (400, 300, 100, 100))
        connector = self.join(T.BENT_CONNECTOR3, (200, 150, 200, 200), a, b)
        connector.start_shape_connection_site_index = 3
        connector.end_shape_connection_site_index = 1
        self.assert_shows(self.slide.get_thumbnail(), INK, [(250, 150), (300, 250), (350, 314)], [(350, 350), (250, 188)])

    def test_a_free_connector_draws_in_its_frame(self):
        self.shapes.add_connector(T.STRAIGHT_CONNECTOR1, 100, 100, 200, 100)
        self.assert_shows(self.slide.get_thumbnail(), INK, [(200, 150)], [(200, 110)])


class SitesAndElementsTest(Deck):
    def test_other_shapes(self):
        # connectors' presets define no sites; a group has no geometry of its own
        connector = self.shapes.add_connector(T.BENT_CONNECTOR3, 0, 0, 100, 100)
        group = self.shapes.add_group_shape()
        self.place(T.ELLIPSE, BOX, shapes=group.shapes)
        self.assertEqual((connector.connection_site_count, group.connection_site_count), (0, 0))

    def test_connectors_attach_to_every_site(self):
        target = self.place(T.OCTAGON, BOX)
        connector = self.shapes.add_connector(T.STRAIGHT_CONNECTOR1, 400, 400, 10, 10)
        connector.start_shape_connected_to = target
        for index in range(target.connection_site_count):
            connector.start_shape_connection_site_index = index
            self.assertEqual(connector.start_shape_connection_site_index, index)

    def test_shape_elements_report_their_sources(self):
        F, S = dudeze.ShapeElementFillSource, dudeze.ShapeElementStrokeSource
        rectangle = self.place(T.RECTANGLE, BOX)
        line = self.place(T.LINE, BOX)
        custom = self.place(T.RECTANGLE, BOX)
        open_path, dark = dudeze.GeometryPath(), dudeze.GeometryPath()
        open_path.move_to(0, 0)
        open_path.line_to(10, 10)
        open_path.fill_mode = dudeze.PathFillModeType.NONE
        dark.move_to(0, 0)
        dark.line_to(10, 0)
        dark.line_to(0, 10)
        dark.close_figure()
        dark.fill_mode = dudeze.PathFillModeType.DARKEN
        dark.stroke = False
        custom.set_geometry_paths([open_path, dark])
        for label, shape, expected in (("rectangle", rectangle, [(F.SHAPE, S.SHAPE, 4)]),
                                       ("line", line, [(F.SHAPE, S.SHAPE, 2)]),  # as its preset's path
                                       ("custom", custom, [(F.NO_FILL, S.SHAPE, 2), (F.DARKEN, S.NO_STROKE, 3)])):
            with self.subTest(label):
                elements = shape.create_shape_elements()
                got = [(e.fill_source, e.stroke_source, e.graphics_path.point_count) for e in elements]
                self.assertEqual(got, expected)
                self.assertTrue(all(e.parent_shape.unique_id == shape.unique_id for e in elements))


class PicturesAndPagesTest(Deck):
    RED, BLUE = 0xFFFF0000, 0xFF0000FF

    def test_a_picture_frame_shows_its_image(self):
        image = image_of(png_of(self.RED))
        self.shapes.add_picture_frame(T.RECTANGLE, 100, 100, 200, 100, image)
        self.assert_shows(self.slide.get_thumbnail(), self.RED, [(110, 110), (200, 150), (290, 190)],
                          [(95, 150), (305, 150)])

    def test_the_image_is_placed_with_its_frame(self):
        frame = self.shapes.add_picture_frame(T.RECTANGLE, 100, 100, 200, 100, image_of(png_of(self.RED, self.BLUE)))
        for label, flip_h, rotation, red, blue in (("as it is", FALSE, 0, (120, 150), (280, 150)),
                                                   ("flipped", TRUE, 0, (280, 150), (120, 150)),
                                                   ("turned a quarter", FALSE, 90, (200, 70), (200, 230))):
            with self.subTest(label):
                frame.frame = dudeze.ShapeFrame(100, 100, 200, 100, flip_h, FALSE, rotation)
                picture = self.slide.get_thumbnail()
                self.assertEqual((argb(picture, *red), argb(picture, *blue)), (self.RED, self.BLUE))

    def test_a_video_frame_shows_its_poster(self):
        video = add_shape(self.shapes, "Velmora.Dudeze.VideoFrame", BOX)
        picture = held(held(video, "PictureFormat", "Velmora.Dudeze.PictureFillFormat"), "Picture",
                       "Velmora.Dudeze.Picture")
        poster = held(picture, "Image", "Velmora.Dudeze.PPImage")
        self.assertEqual(argb(self.slide.get_thumbnail(), 200, 150), WHITE)  # no poster yet
        data = png_of(self.BLUE)
        self.assertEqual(_lib.velmora_standin_gen_set_property_bytes(handle_of(poster), b"BinaryData", data,
                                                                     len(data)), 0)
        self.assert_shows(self.slide.get_thumbnail(), self.BLUE, [(200, 150)], [(95, 150)])

    def test_bytes_no_codec_reads_show_nothing(self):
        self.shapes.add_picture_frame(T.RECTANGLE, 100, 100, 200, 100, image_of(b"not an image"))
        self.assertEqual(argb(self.slide.get_thumbnail(), 200, 150), WHITE)

    def test_layout_and_master_shapes(self):
        layout = self.slide.layout_slide
        master = layout.master_slide
        # pages show what they follow until told otherwise
        self.assertEqual([p.show_master_shapes for p in (self.slide, layout, master)], [True, True, True])
        self.place(T.RECTANGLE, (10, 10, 50, 50), shapes=layout.shapes)
        self.place(T.RECTANGLE, (600, 10, 50, 50), shapes=master.shapes)
        picture = self.slide.get_thumbnail()
        self.assertEqual((argb(picture, 30, 30), argb(picture, 620, 30)), (FILL, FILL))
        layout.show_master_shapes = False
        picture = self.slide.get_thumbnail()
        self.assertEqual((argb(picture, 30, 30), argb(picture, 620, 30)), (FILL, WHITE))
        self.slide.show_master_shapes = False
        picture = self.slide.get_thumbnail()
        self.assertEqual((argb(picture, 30, 30), argb(picture, 620, 30)), (WHITE, WHITE))

    def test_saved_and_loaded_slides_look_the_same(self):
        self.place(T.FIVE_POINTED_STAR, BOX, rotation=20)
        group = self.shapes.add_group_shape()
        self.place(T.HEART, (400, 300, 100, 100), shapes=group.shapes)
        group.rotation = 45
        self.shapes.add_picture_frame(T.RECTANGLE, 40, 380, 120, 120, image_of(png_of(self.RED)))
        before = self.slide.get_thumbnail(0.25, 0.25)
        stream = io.BytesIO()
        self.deck.save(stream, dudeze.export.SaveFormat.PPTX)
        stream.seek(0)
        back = dudeze.Presentation(stream)
        after = back.dudeze[0].get_thumbnail(0.25, 0.25)
        pixels = [(x, y) for x in range(0, 180, 7) for y in range(0, 135, 7)]
        self.assertEqual([argb(before, *p) for p in pixels], [argb(after, *p) for p in pixels])
        self.assertEqual(argb(after, 25, 110), self.RED)  # the picture's centre


if __name__ == "__main__":
    unittest.main()
