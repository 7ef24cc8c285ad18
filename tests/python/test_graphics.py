"""Graphics: the type and its tables, which delegate each overload group
reaches, what the drawing calls paint into the bitmap, clip and transform
round trips, the properties, and disposal."""
import decimal
import os
import subprocess
import sys
import tempfile
import unittest

import velmora_support
import velmora.mirotal as mirotal
from surface_support import BLUE, EMPTY, RED, SurfaceTestCase, argb, colour

D = decimal.Decimal
d2 = mirotal.drawing2d
Graphics = mirotal.Graphics

# The method table after the IDisposable pair, and the property table, in
# table order.
METHODS = """flush set_clip intersect_clip exclude_clip translate_clip is_visible multiply_transform
translate_transform scale_transform rotate_transform draw_arc draw_bezier draw_rectangle draw_rectangles
draw_ellipse draw_pie draw_polygon draw_curve draw_closed_curve fill_rectangle fill_rectangles fill_polygon
fill_ellipse fill_pie fill_closed_curve draw_string measure_string draw_image draw_image_unscaled draw_line
draw_lines copy_from_screen transform_points begin_container draw_beziers draw_icon release_hdc reset_clip
reset_transform draw_path clear measure_character_ranges draw_image_unscaled_and_clipped add_metafile_comment
draw_icon_unstretched end_container fill_path fill_region from_image get_nearest_color restore save
get_context_info""".split()
PROPERTIES = """clip clip_bounds compositing_mode compositing_quality dpi_x dpi_y interpolation_mode
is_clip_empty is_visible_clip_empty page_scale page_unit pixel_offset_mode rendering_origin smoothing_mode
text_contrast text_rendering_hint transform visible_clip_bounds""".split()
READ_ONLY = ["clip_bounds", "dpi_x", "dpi_y", "is_clip_empty", "is_visible_clip_empty", "visible_clip_bounds"]


def P(x, y):
    return mirotal.PointF(x, y)


def Pi(x, y):
    return mirotal.Point(x, y)


def R(*v):
    return mirotal.RectangleF(*v)


def Ri(*v):
    return mirotal.Rectangle(*v)


def rect(r):
    return (r.x, r.y, r.width, r.height)


class TypeTest(SurfaceTestCase):

    def test_tables(self):
        names = [n for n in vars(Graphics) if not n.startswith("_") or n in ("__enter__", "__exit__")]
        self.assertEqual(names[:2], ["__enter__", "__exit__"])
        self.assertEqual(names[2:2 + len(METHODS)], METHODS)
        self.assertEqual(names[2 + len(METHODS):], PROPERTIES)

    def test_no_constructor_and_from_image(self):
        with self.assertRaises(TypeError) as caught:
            Graphics(self.bitmap)
        self.assertEqual(str(caught.exception), "type has no available constructor")
        by_keyword = Graphics.from_image(image=self.bitmap)
        self.assertIs(type(by_keyword), Graphics)
        self.assertIsNot(by_keyword, Graphics.from_image(self.bitmap))
        with self.assertRaises(TypeError) as caught:
            Graphics.from_image(1)
        self.assertEqual(str(caught.exception), "can't build Image value from 'int'")
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.ArgumentNullException\)"):
            Graphics.from_image(None)

    def test_disposal(self):
        with Graphics.from_image(self.bitmap) as g:
            g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertEqual(self.at(0, 0), RED)
        with self.assertRaisesRegex(RuntimeError, r"Parameter is not valid\."):
            g.fill_rectangle(self.brush, 0, 0, 2, 2)
        self.assertEqual(self.at(1, 1), EMPTY)

    def test_null_handle_is_refused_by_dotnet(self):
        g = Graphics.__new__(Graphics)
        with self.assertRaisesRegex(RuntimeError, r"NullReferenceException"):
            g.clear(colour(RED))

    def test_device_context_markers(self):
        self.assertIn(mirotal.IDeviceContext, Graphics._additional_interfaces)
        self.assertIn(mirotal.IDeviceContext, Graphics._implicit_interfaces)
        self.assertNotIsInstance(self.g, mirotal.IDeviceContext)


class OverloadTest(SurfaceTestCase):
    """Which delegate each call reaches (floats with a fraction are no int32
    and a list reaches the array overload its items fit)."""

    def cases(self):
        pen, brush, img = self.pen, self.brush, mirotal.Bitmap(2, 2)
        pts_f, pts_i = [P(0, 0), P(5, 5), P(9, 2)], [Pi(0, 0), Pi(5, 5), Pi(9, 2)]
        bez_f = [P(0, 0), P(1, 5), P(4, 5), P(9, 0)]
        return [
            ("draw_line", (pen, 1, 2, 3, 4), {}, "call_001_DrawLine"),
            ("draw_line", (pen, 1.5, 2.5, 3.5, 4.5), {}, "call_003_DrawLine"),
            ("draw_line", (pen, 2.0, 3.0, 4.0, 5.0), {}, "call_001_DrawLine"),
            ("draw_line", (pen, P(1, 2), P(3, 4)), {}, "call_000_DrawLine"),
            ("draw_line", (pen, Pi(1, 2), Pi(3, 4)), {}, "call_002_DrawLine"),
            ("draw_arc", (pen, 0, 0, 10, 10, 0, 90), {}, "call_000_DrawArc"),
            ("draw_arc", (pen,) + tuple(D(v) for v in (0, 0, 10, 10, 0, 90)), {}, "call_002_DrawArc"),
            ("draw_arc", (pen, Ri(0, 0, 9, 9), 0, 90), {}, "call_003_DrawArc"),
            ("draw_arc", (pen,), {"rect": R(0, 0, 9, 9), "start_angle": 0, "sweep_angle": 9}, "call_001_DrawArc"),
            ("draw_rectangle", (pen, Ri(1, 1, 5, 5)), {}, "call_000_DrawRectangle"),
            ("draw_rectangle", (pen, 1, 1, 5, 5), {}, "call_001_DrawRectangle"),
            ("draw_ellipse", (pen, Ri(1, 1, 5, 5)), {}, "call_002_DrawEllipse"),
            ("draw_bezier", (pen,) + tuple(bez_f), {}, "call_001_DrawBezier"),
            ("draw_lines", (pen, pts_f), {}, "call_000_DrawLines"),
            ("draw_lines", (pen, tuple(pts_f)), {}, "call_000_DrawLines"),
            ("draw_lines", (pen, pts_i), {}, "call_001_DrawLines"),
            ("draw_beziers", (pen, bez_f), {}, "call_001_DrawBeziers"),
            ("draw_polygon", (pen, pts_i), {}, "call_001_DrawPolygon"),
            ("draw_curve", (pen, pts_f, 0.8), {}, "call_001_DrawCurve"),
            ("draw_curve", (pen, pts_f, 0, 2), {}, "call_002_DrawCurve"),
            ("draw_curve", (pen, pts_i, 0, 1, 0.5), {}, "call_006_DrawCurve"),
            ("draw_closed_curve", (pen, pts_f, 0.5, 1), {}, "call_001_DrawClosedCurve"),
            ("fill_rectangle", (brush, 1, 1, 5, 5), {}, "call_001_FillRectangle"),
            ("fill_rectangle", (brush, Ri(1, 1, 5, 5)), {}, "call_002_FillRectangle"),
            ("fill_rectangle", (brush,) + tuple(D(v) for v in (1, 1, 5, 5)), {}, "call_003_FillRectangle"),
            ("fill_rectangles", (brush, [Ri(0, 0, 2, 2)]), {}, "call_001_FillRectangles"),
            ("fill_polygon", (brush, pts_f), {"fill_mode": 1}, "call_001_FillPolygon"),
            ("fill_closed_curve", (brush, pts_i), {"fillmode": 0}, "call_004_FillClosedCurve"),
            ("fill_closed_curve", (brush, pts_f, 1, 0.5), {}, "call_002_FillClosedCurve"),
            ("fill_pie", (brush, Ri(0, 0, 9, 9), 0, 90), {}, "call_000_FillPie"),
            ("draw_image", (img, 10, 20), {}, "call_001_DrawImage"),
            ("draw_image", (img, D(10), D(20)), {}, "call_005_DrawImage"),
            ("draw_image", (img, Pi(1, 2)), {}, "call_004_DrawImage"),
            ("draw_image", (img, P(1, 2)), {}, "call_000_DrawImage"),
            ("draw_image", (img, Ri(0, 0, 4, 4)), {}, "call_006_DrawImage"),
            ("draw_image", (img, R(0, 0, 4, 4)), {}, "call_002_DrawImage"),
            ("draw_image", (img, [P(0, 0), P(4, 0), P(0, 4)]), {}, "call_008_DrawImage"),
            ("draw_image", (img, [Pi(0, 0), Pi(4, 0), Pi(0, 4)]), {}, "call_009_DrawImage"),
            ("draw_image", (img, Ri(0, 0, 4, 4), Ri(0, 0, 2, 2), 2), {}, "call_013_DrawImage"),
            ("draw_image", (img, Ri(0, 0, 4, 4), 0, 0, 2, 2, 2, None), {}, "call_019_DrawImage"),
            ("draw_image", (img, Ri(0, 0, 4, 4), 0, 0, 2, 2, 2), {"image_attr": None}, "call_021_DrawImage"),
            ("draw_image_unscaled", (img, 1, 2), {}, "call_001_DrawImageUnscaled"),
            ("is_visible", (1, 2), {}, "call_000_IsVisible"),
            ("is_visible", (1.5, 2.5), {}, "call_002_IsVisible"),
            ("is_visible", (Pi(1, 2),), {}, "call_001_IsVisible"),
            ("is_visible", (R(1, 2, 3, 4),), {}, "call_007_IsVisible"),
            ("translate_clip", (1, 2), {}, "call_000_TranslateClip"),
            ("translate_clip", (D(1), D(2)), {}, "call_001_TranslateClip"),
            ("set_clip", (Ri(0, 0, 5, 5),), {}, "call_002_SetClip"),
            ("set_clip", (R(0, 0, 5, 5),), {}, "call_004_SetClip"),
            ("set_clip", (mirotal.Region(), d2.CombineMode.REPLACE), {}, "call_008_SetClip"),
            ("rotate_transform", (30,), {}, "call_000_RotateTransform"),
            ("rotate_transform", (30, d2.MatrixOrder.APPEND), {}, "call_001_RotateTransform"),
            ("flush", (), {}, "call_000_Flush"),
            ("flush", (), {"intention": 1}, "call_001_Flush"),
            ("begin_container", (), {}, "call_000_BeginContainer"),
            ("begin_container", (R(0, 0, 1, 1), R(0, 0, 1, 1), 2), {}, "call_002_BeginContainer"),
            ("transform_points", (0, 2, [P(1, 2)]), {}, "call_000_TransformPoints"),
            ("transform_points", (0, 2, [Pi(1, 2)]), {}, "call_001_TransformPoints"),
        ]

    def test_delegate_reached(self):
        for name, args, kwargs, expected in self.cases():
            with self.subTest(name=name, args=args, kwargs=kwargs):
                velmora_support.standin().journal_clear()
                getattr(self.g, name)(*args, **kwargs)
                self.assertEqual(self.delegates(), [expected])

    def test_no_overload_fits(self):
        pen, brush = self.pen, self.brush
        cases = [
            ("draw_line", (pen, Pi(1, 2), P(3, 4)), {}, 4),
            ("draw_line", (pen, True, 0, 0, 0), {}, 4),
            ("draw_rectangle", (pen, R(0, 0, 1, 1)), {}, 3),
            ("fill_pie", (brush, R(0, 0, 1, 1), 0, 90), {}, 3),
            ("fill_polygon", (brush, [P(0, 0)]), {"fillmode": 0}, 4),
            ("fill_closed_curve", (brush, [P(0, 0)]), {"fill_mode": 0}, 6),
            ("fill_closed_curve", (brush, [P(0, 0)], 0.5), {}, 6),
            ("draw_lines", (pen, [P(0, 0), Pi(1, 1)]), {}, 2),
            ("draw_curve", (pen, "ab"), {}, 7),
            ("set_clip", (mirotal.Region(),), {}, 9),
            ("begin_container", (), {"unit": 0}, 3),
            ("draw_icon", (None, 1.5, 2.5), {}, 2),
            ("draw_image", (mirotal.Bitmap(1, 1), Ri(0, 0, 1, 1), R(0, 0, 1, 1), 2), {}, 22),
        ]
        for name, args, kwargs, count in cases:
            with self.subTest(name=name, args=args):
                velmora_support.standin().journal_clear()
                with self.assertRaises(TypeError) as caught:
                    getattr(self.g, name)(*args, **kwargs)
                errors = caught.exception.args[0]
                self.assertIsInstance(errors, list)
                self.assertEqual(len(errors), count)
                self.assertTrue(all(isinstance(e, str) for e in errors))
                self.assertEqual(self.delegates(), [])

    def test_single_signatures_raise_their_own_error(self):
        with self.assertRaises(TypeError) as caught:
            self.g.clear(1)
        self.assertEqual(str(caught.exception), "argument should be Color, not 'int'")
        with self.assertRaises(TypeError) as caught:
            self.g.fill_region(self.brush, 1)
        self.assertEqual(str(caught.exception), "can't build Region value from 'int'")
        with self.assertRaises(TypeError) as caught:
            self.g.add_metafile_comment("text")
        self.assertEqual(str(caught.exception), "can't build byte[] from 'str'")

    def test_dotnet_refusals(self):
        cases = [
            (self.g.draw_line, (None, 0, 0, 1, 1), "ArgumentNullException"),
            (self.g.fill_rectangle, (None, 0, 0, 1, 1), "ArgumentNullException"),
            (self.g.draw_lines, (self.pen, None), "ArgumentNullException"),
            (self.g.draw_lines, (self.pen, [P(0, 0)]), "Parameter is not valid"),
            (self.g.draw_beziers, (self.pen, [Pi(0, 0), Pi(1, 1)]), "Parameter is not valid"),
            (self.g.fill_polygon, (self.brush, [P(0, 0), P(1, 1), P(0, 1)], 7), "InvalidEnumArgumentException"),
            (self.g.set_clip, (Ri(0, 0, 1, 1), 9), "InvalidEnumArgumentException"),
            (self.g.rotate_transform, (30, 5), "InvalidEnumArgumentException"),
            (self.g.copy_from_screen, (1, 2, 3, 4, mirotal.Size(5, 6)), "Win32Exception"),
            (self.g.restore, (None,), "NullReferenceException"),
            (self.g.set_clip, (None,), "ArgumentNullException"),
        ]
        for method, args, text in cases:
            with self.subTest(method=method.__name__, args=args):
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(.*" + text):
                    method(*args)


class PaintTest(SurfaceTestCase):
    """Drawing calls, then the pixels they painted."""

    def expect(self, inside, outside, colour_=RED):
        for p in inside:
            self.assertEqual(self.at(*p), colour_, p)
        for p in outside:
            self.assertEqual(self.at(*p), EMPTY, p)

    def test_table_of_drawing_calls(self):
        pen, brush = self.pen, self.brush
        square = mirotal.Bitmap(4, 4)
        with Graphics.from_image(square) as sg:
            sg.clear(colour(RED))
        cases = [
            ("fill_rectangle", (brush, 2, 2, 5, 5), [(2, 2), (6, 6)], [(1, 1), (7, 7), (7, 2)], RED),
            ("fill_rectangle", (brush, Ri(2, 2, 5, 5)), [(2, 2), (6, 6)], [(1, 1), (7, 7)], RED),
            ("fill_rectangle", (brush, R(2, 2, 5, 5)), [(2, 2), (6, 6)], [(1, 1), (7, 7)], RED),
            ("fill_rectangles", (brush, [Ri(0, 0, 2, 2), Ri(10, 10, 2, 2)]), [(1, 1), (11, 11)], [(5, 5)], RED),
            ("fill_ellipse", (brush, 0, 0, 20, 10), [(10, 5), (1, 5)], [(0, 0), (19, 0), (10, 12)], RED),
            ("fill_polygon", (brush, [P(0, 0), P(10, 0), P(0, 10)]), [(2, 2)], [(8, 8)], RED),
            ("fill_pie", (brush, Ri(0, 0, 20, 20), 0, 90), [(14, 14)], [(5, 5), (14, 5), (5, 14)], RED),
            ("fill_closed_curve", (brush, [P(2, 2), P(16, 2), P(16, 16), P(2, 16)]), [(9, 9)], [(0, 19)], RED),
            ("draw_line", (pen, 0, 5, 19, 5), [(0, 5), (10, 5), (18, 5)], [(10, 4), (10, 6)], BLUE),
            ("draw_line", (pen, P(5, 0), P(5, 19)), [(5, 10)], [(4, 10), (6, 10)], BLUE),
            ("draw_rectangle", (pen, 2, 2, 10, 5), [(2, 4), (12, 4), (6, 2), (6, 7)], [(6, 4), (13, 4)], BLUE),
            ("draw_lines", (pen, [Pi(0, 0), Pi(19, 0), Pi(19, 19)]), [(10, 0), (19, 10)], [(10, 10)], BLUE),
            ("draw_polygon", (pen, [Pi(0, 0), Pi(19, 0), Pi(0, 19)]), [(10, 0), (0, 10)], [(15, 15)], BLUE),
            ("draw_ellipse", (pen, 0, 0, 19, 19), [(0, 9), (19, 9)], [(9, 9)], BLUE),
            ("draw_image", (square, 5, 5), [(5, 5), (8, 8)], [(4, 4), (9, 9)], RED),
            ("draw_image", (square, Ri(0, 0, 8, 8)), [(0, 0), (7, 7)], [(8, 8)], RED),
            ("draw_image", (square, 10, 10, R(0, 0, 2, 2), 2), [(10, 10), (11, 11)], [(12, 12)], RED),
            ("draw_image_unscaled_and_clipped", (square, Ri(0, 0, 2, 2)), [(1, 1)], [(2, 2), (3, 3)], RED),
        ]
        for name, args, inside, outside, expected in cases:
            with self.subTest(name=name, args=args):
                self.g.clear(colour(EMPTY))
                getattr(self.g, name)(*args)
                self.expect(inside, outside, expected)

    def test_clear_and_compositing(self):
        self.g.clear(colour(0xFF102030))
        self.assertEqual(self.painted(), {(x, y) for x in range(20) for y in range(20)})
        half_red = mirotal.SolidBrush(colour(0x80FF0000))
        self.g.clear(colour(EMPTY))
        self.g.fill_rectangle(half_red, 0, 0, 2, 2)
        self.assertEqual(self.at(0, 0) >> 24, 0x80)
        self.g.clear(colour(BLUE))
        self.g.compositing_mode = d2.CompositingMode.SOURCE_COPY
        self.g.fill_rectangle(half_red, 0, 0, 2, 2)
        self.assertEqual(self.at(0, 0), 0x80FF0000)
        self.g.compositing_mode = d2.CompositingMode.SOURCE_OVER
        self.g.fill_rectangle(half_red, 5, 5, 2, 2)
        blended = self.at(5, 5)
        self.assertEqual(blended >> 24, 0xFF)
        self.assertNotIn(blended, (RED, BLUE))

    def test_smoothing_mode_turns_antialiasing_on(self):
        def partial():
            return [v for v in (self.at(x, y) >> 24 for x in range(20) for y in range(20)) if 0 < v < 255]
        self.assertEqual(self.g.smoothing_mode, d2.SmoothingMode.NONE)
        self.g.fill_ellipse(self.brush, 1, 1, 17, 13)
        self.assertEqual(partial(), [])
        self.g.clear(colour(EMPTY))
        self.g.smoothing_mode = d2.SmoothingMode.ANTI_ALIAS
        self.g.fill_ellipse(self.brush, 1, 1, 17, 13)
        self.assertNotEqual(partial(), [])

    def test_fill_region(self):
        region = mirotal.Region(Ri(0, 0, 10, 10))
        region.exclude(Ri(0, 0, 5, 5))
        self.g.fill_region(self.brush, region)
        self.assertEqual(self.painted(), {(x, y) for x in range(10) for y in range(10) if x >= 5 or y >= 5})


class ClipTransformTest(SurfaceTestCase):

    def fill_all(self):
        self.g.fill_rectangle(self.brush, -100, -100, 300, 300)

    def test_clip_round_trip(self):
        self.assertEqual(rect(self.g.clip_bounds), (-4194304.0, -4194304.0, 8388608.0, 8388608.0))
        self.assertEqual(rect(self.g.visible_clip_bounds), (0.0, 0.0, 20.0, 20.0))
        self.g.set_clip(Ri(2, 3, 5, 4))
        self.assertEqual(rect(self.g.clip_bounds), (2.0, 3.0, 5.0, 4.0))
        self.assertEqual(rect(self.g.clip.get_bounds(self.g)), (2.0, 3.0, 5.0, 4.0))
        self.assertTrue(self.g.is_visible(2, 3))
        self.assertFalse(self.g.is_visible(7, 3))
        self.fill_all()
        self.assertEqual(self.painted(), {(x, y) for x in range(2, 7) for y in range(3, 7)})
        self.g.exclude_clip(Ri(2, 3, 5, 2))
        self.assertEqual(rect(self.g.clip_bounds), (2.0, 5.0, 5.0, 2.0))
        self.g.intersect_clip(Ri(100, 100, 1, 1))
        self.assertTrue(self.g.is_clip_empty)
        self.g.reset_clip()
        self.assertFalse(self.g.is_clip_empty)
        self.g.clip = mirotal.Region(Ri(0, 0, 1, 1))
        self.assertEqual(rect(self.g.clip_bounds), (0.0, 0.0, 1.0, 1.0))
        self.g.translate_clip(3, 4)
        self.assertEqual(rect(self.g.clip_bounds), (3.0, 4.0, 1.0, 1.0))
        self.g.set_clip(Graphics.from_image(mirotal.Bitmap(1, 1)))
        self.assertEqual(rect(self.g.clip_bounds)[2], 8388608.0)

    def test_transforms_apply_to_what_is_drawn(self):
        cases = [
            ("translate_transform", (5, 5), (0, 0, 2, 2), {(5, 5), (6, 5), (5, 6), (6, 6)}),
            ("scale_transform", (2, 3), (1, 1, 1, 1), {(2, 3), (3, 3), (2, 4), (3, 4), (2, 5), (3, 5)}),
            ("rotate_transform", (90,), (2, -6, 2, 1), {(5, 2), (5, 3)}),
        ]
        for name, args, fill, expected in cases:
            with self.subTest(name):
                self.g.clear(colour(EMPTY))
                self.g.reset_transform()
                getattr(self.g, name)(*args)
                self.g.fill_rectangle(self.brush, *fill)
                self.assertEqual(self.painted(), expected)

    def test_clip_is_kept_in_world_coordinates(self):
        self.g.translate_transform(5, 5)
        self.g.set_clip(Ri(0, 0, 4, 4))
        self.assertEqual(rect(self.g.clip_bounds), (0.0, 0.0, 4.0, 4.0))
        self.g.reset_transform()
        self.assertEqual(rect(self.g.clip_bounds), (5.0, 5.0, 4.0, 4.0))
        self.fill_all()
        self.assertEqual(self.painted(), {(x, y) for x in range(5, 9) for y in range(5, 9)})

    def test_order_of_transforms(self):
        # Scale then translate (append) against translate then scale (prepend).
        self.g.scale_transform(2, 2)
        self.g.translate_transform(1, 1, d2.MatrixOrder.APPEND)
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertEqual(self.painted(), {(1, 1), (2, 1), (1, 2), (2, 2)})
        self.g.clear(colour(EMPTY))
        self.g.reset_transform()
        self.g.scale_transform(2, 2)
        self.g.translate_transform(1, 1)
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertEqual(self.painted(), {(2, 2), (3, 2), (2, 3), (3, 3)})

    def test_save_restore_and_containers(self):
        self.g.translate_transform(5, 0)
        state = self.g.save()
        self.assertIs(type(state), d2.GraphicsState)
        self.g.translate_transform(5, 0)
        self.g.set_clip(Ri(0, 0, 1, 1))
        self.g.restore(state)
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertEqual(self.painted(), {(5, 0)})
        container = self.g.begin_container(Ri(0, 10, 10, 10), Ri(0, 0, 5, 5), 2)
        self.assertIs(type(container), d2.GraphicsContainer)
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertIn((5, 10), self.painted())
        self.assertIn((6, 11), self.painted())
        self.g.end_container(container)
        self.g.clear(colour(EMPTY))
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertEqual(self.painted(), {(5, 0)})

    def test_page_unit_and_scale(self):
        self.g.page_scale = 2
        self.assertEqual(self.g.page_scale, 2.0)
        self.g.fill_rectangle(self.brush, 1, 1, 1, 1)
        self.assertEqual(self.painted(), {(2, 2), (3, 2), (2, 3), (3, 3)})
        self.g.page_scale = 1
        self.g.page_unit = mirotal.GraphicsUnit.INCH
        self.g.clear(colour(EMPTY))
        self.g.fill_rectangle(self.brush, 0, 0, 0.1, 0.1)
        self.assertEqual(len(self.painted()), 100)  # 9.6 pixels square at 96 dpi


class PropertyTest(SurfaceTestCase):

    def test_round_trips(self):
        cases = [
            ("page_unit", mirotal.GraphicsUnit.PIXEL, 2),
            ("page_unit", 3, 3),
            ("page_scale", 2, 2.0),
            ("smoothing_mode", d2.SmoothingMode.HIGH_QUALITY, 2),
            ("compositing_mode", 1, 1),
            ("compositing_quality", 2, 2),
            ("interpolation_mode", 5, 5),
            ("pixel_offset_mode", 4, 4),
            ("text_contrast", 7, 7),
            ("text_rendering_hint", 3, 3),
        ]
        for name, value, expected in cases:
            with self.subTest(name=name, value=value):
                setattr(self.g, name, value)
                got = getattr(self.g, name)
                self.assertEqual(got, expected)
                self.assertIs(type(got), type(expected))
        origin = mirotal.Point(3, 4)
        self.g.rendering_origin = origin
        self.assertEqual((self.g.rendering_origin.x, self.g.rendering_origin.y), (3, 4))
        self.assertEqual((self.g.dpi_x, self.g.dpi_y), (96.0, 96.0))

    def test_refusals(self):
        cases = [
            ("page_unit", True, TypeError, "can't build 'Int32' from 'bool'"),
            ("page_unit", 2.9, TypeError, None),
            ("page_scale", "2", TypeError, "can't build 'Single' from 'str'"),
            ("rendering_origin", (1, 2), TypeError, "argument should be Point, not 'tuple'"),
            ("page_unit", 0, RuntimeError, None),
            ("page_scale", 0, RuntimeError, None),
            ("smoothing_mode", 9, RuntimeError, None),
            ("clip", None, RuntimeError, None),
            ("transform", None, RuntimeError, None),
        ]
        for name, value, error, text in cases:
            with self.subTest(name=name, value=value):
                with self.assertRaises(error) as caught:
                    setattr(self.g, name, value)
                if text:
                    self.assertEqual(str(caught.exception), text)
        for name in READ_ONLY:
            with self.subTest(name):
                with self.assertRaises(AttributeError):
                    setattr(self.g, name, getattr(self.g, name))
        with self.assertRaises(TypeError):
            del self.g.page_unit
        self.assertEqual(self.g.page_unit, 1)

    def test_results_are_new_objects(self):
        for name in ("clip", "transform", "clip_bounds"):
            with self.subTest(name):
                self.assertIsNot(getattr(self.g, name), getattr(self.g, name))
        self.assertIs(type(self.g.clip), mirotal.Region)
        self.assertIs(type(self.g.transform), d2.Matrix)
        c = colour(0xFF123456)
        nearest = self.g.get_nearest_color(c)
        self.assertIsNot(nearest, c)
        self.assertEqual(argb(nearest), 0xFF123456)
        self.assertIsNone(self.g.add_metafile_comment(b"note"))
        self.assertIsNone(self.g.add_metafile_comment(None))
        self.assertIs(type(self.g.get_context_info()), d2.Matrix)
        self.assertEqual(len(self.g.measure_character_ranges("ab", mirotal.SystemFonts.status_font, R(0, 0, 9, 9), None)), 0)


class ExampleTest(SurfaceTestCase):
    """examples/draw_shapes.py draws on a bitmap and saves it; the file loads
    back as a bitmap with the same pixels."""

    def test_draw_and_save(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "draw_shapes.py")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "shapes.png")
            done = subprocess.run([sys.executable, script, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  universal_newlines=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("(255, 255, 200, 40)", done.stdout)
            with open(path, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
            loaded = mirotal.Bitmap(path)
            self.assertEqual(argb(loaded.get_pixel(190, 40)), 0xFFFFC828)
            with self.assertRaisesRegex(RuntimeError, "ArgumentOutOfRangeException"):
                loaded.get_pixel(240, 0)
        with self.assertRaisesRegex(RuntimeError, "FileNotFoundException"):
            mirotal.Bitmap(path)


if __name__ == "__main__":
    unittest.main()
