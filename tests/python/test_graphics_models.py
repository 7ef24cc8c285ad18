"""What a Graphics takes from the geometry and paint models: matrices as
its transform, paths as outlines, clips and regions, hatch, gradient and
texture brushes as cairo patterns, and the pen's width and dashes."""
import unittest

import velmora.mirotal as mirotal
from surface_support import BLUE, EMPTY, RED, SurfaceTestCase, argb, colour

d2 = mirotal.drawing2d
Ri = mirotal.Rectangle
P = mirotal.PointF


def rect(r):
    return (r.x, r.y, r.width, r.height)


def square(x0, y0, x1, y1):
    return {(x, y) for x in range(x0, x1) for y in range(y0, y1)}


class TransformTest(SurfaceTestCase):

    def test_transform_round_trip(self):
        self.g.transform = d2.Matrix(2, 0, 0, 3, 4, 5)
        self.assertEqual(list(self.g.transform.elements), [2.0, 0.0, 0.0, 3.0, 4.0, 5.0])
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        self.assertEqual(self.painted(), square(4, 5, 6, 8))
        self.g.multiply_transform(d2.Matrix(1, 0, 0, 1, 1, 0), d2.MatrixOrder.APPEND)
        self.assertEqual(list(self.g.transform.elements), [2.0, 0.0, 0.0, 3.0, 5.0, 5.0])
        self.g.reset_transform()
        self.assertEqual(list(self.g.transform.elements), [1.0, 0.0, 0.0, 1.0, 0.0, 0.0])

    def test_transform_points_of_a_dotnet_array(self):
        self.g.translate_transform(10, 20)
        path = d2.GraphicsPath()
        path.add_line(P(1, 2), P(3, 4))
        points = path.path_points  # a .NET PointF[] the call changes in place
        self.g.transform_points(d2.CoordinateSpace.DEVICE, d2.CoordinateSpace.WORLD, points)
        self.assertEqual([(p.x, p.y) for p in points], [(11.0, 22.0), (13.0, 24.0)])


class PathTest(SurfaceTestCase):

    def path(self):
        path = d2.GraphicsPath()
        path.add_rectangle(mirotal.RectangleF(2, 2, 6, 6))
        path.add_rectangle(mirotal.RectangleF(4, 4, 2, 2))
        return path

    def test_fill_and_draw_path(self):
        self.g.fill_path(self.brush, self.path())
        self.assertEqual(self.painted(), square(2, 2, 8, 8) - square(4, 4, 6, 6))
        self.g.clear(colour(EMPTY))
        self.g.draw_path(self.pen, self.path())
        self.assertEqual(self.at(2, 5), BLUE)
        self.assertEqual(self.at(3, 3), EMPTY)

    def test_path_regions_and_clips(self):
        region = mirotal.Region(self.path())
        self.assertEqual(rect(region.get_bounds(self.g)), (2.0, 2.0, 6.0, 6.0))
        self.assertFalse(region.is_visible(5, 5))
        self.assertTrue(region.is_visible(3, 3))
        other = mirotal.Region(Ri(0, 0, 20, 20))
        other.exclude(self.path())
        self.assertTrue(other.is_visible(5, 5))
        self.g.set_clip(self.path())
        self.g.fill_rectangle(self.brush, 0, 0, 20, 20)
        self.assertEqual(self.painted(), square(2, 2, 8, 8) - square(4, 4, 6, 6))

    def test_region_transform_and_scans(self):
        region = mirotal.Region(Ri(0, 0, 4, 2))
        region.transform(d2.Matrix(1, 0, 0, 1, 3, 4))
        self.assertEqual(rect(region.get_bounds(self.g)), (3.0, 4.0, 4.0, 2.0))
        scans = region.get_region_scans(d2.Matrix(2, 0, 0, 2, 0, 0))
        self.assertEqual([rect(s) for s in scans], [(6.0, 8.0, 8.0, 4.0)])
        region.transform(d2.Matrix(0, 1, -1, 0, 0, 0))  # a quarter turn
        self.assertEqual(rect(region.get_bounds(self.g)), (-6.0, 3.0, 2.0, 4.0))


class BrushTest(SurfaceTestCase):

    def test_hatch_brush(self):
        hatch = d2.HatchBrush(d2.HatchStyle.HORIZONTAL, colour(RED), colour(BLUE))
        self.g.fill_rectangle(hatch, 0, 0, 16, 16)
        rows = {y: {self.at(x, y) for x in range(16)} for y in range(16)}
        self.assertEqual(rows[0], {RED})
        self.assertEqual(rows[8], {RED})
        self.assertEqual(rows[3], {BLUE})

    def test_linear_gradient(self):
        gradient = d2.LinearGradientBrush(P(0, 0), P(20, 0), colour(0xFF000000), colour(0xFFFFFFFF))
        self.g.fill_rectangle(gradient, 0, 0, 20, 20)
        reds = [(self.at(x, 5) >> 16) & 0xFF for x in range(20)]
        self.assertEqual(reds, sorted(reds))
        self.assertLess(reds[0], 32)
        self.assertGreater(reds[-1], 223)
        self.assertEqual(self.at(10, 0), self.at(10, 19))

    def test_texture_brush(self):
        tile = mirotal.Bitmap(2, 2)
        tile.set_pixel(0, 0, colour(RED))
        texture = mirotal.TextureBrush(tile)
        self.g.fill_rectangle(texture, 0, 0, 6, 6)
        self.assertEqual([self.at(x, 0) for x in range(6)], [RED, EMPTY] * 3)
        self.assertEqual(self.at(4, 4), RED)

    def test_stock_and_disposed_brushes(self):
        self.g.fill_rectangle(mirotal.Brushes.red, 0, 0, 2, 2)
        self.assertEqual(self.at(1, 1), RED)
        brush = mirotal.SolidBrush(colour(BLUE))
        with brush:
            pass
        with self.assertRaisesRegex(RuntimeError, "Parameter is not valid"):
            self.g.fill_rectangle(brush, 0, 0, 2, 2)


class PenTest(SurfaceTestCase):

    def test_width_and_dashes(self):
        wide = mirotal.Pen(colour(BLUE), 5.0)
        self.g.draw_line(wide, 0, 10, 19, 10)
        self.assertEqual({y for (x, y) in self.painted() if x == 10}, set(range(8, 13)))
        self.g.clear(colour(EMPTY))
        dashed = mirotal.Pen(colour(BLUE), 1.0)
        dashed.dash_style = d2.DashStyle.DASH  # 3 on, 1 off
        self.g.draw_line(dashed, 0, 0, 16, 0)
        self.assertEqual([self.at(x, 0) == BLUE for x in range(8)], [True, True, True, False] * 2)

    def test_pen_with_a_brush(self):
        pen = mirotal.Pen(d2.HatchBrush(d2.HatchStyle.VERTICAL, colour(RED), colour(BLUE)), 20.0)
        self.g.draw_line(pen, 0, 10, 19, 10)
        self.assertEqual({self.at(x, 10) for x in (0, 8, 16)}, {RED})
        self.assertEqual(self.at(3, 10), BLUE)


if __name__ == "__main__":
    unittest.main()
