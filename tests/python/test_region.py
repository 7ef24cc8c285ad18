"""Region: the set operations checked on the pixels a region fills and on
its bounds, hit tests, the overload forms, region data and scans, and
disposal."""
import decimal
import unittest

import velmora_support
import velmora.mirotal as mirotal
from surface_support import REGION_SHIM, SurfaceTestCase

D = decimal.Decimal
Region = mirotal.Region
Ri = mirotal.Rectangle
R = mirotal.RectangleF
INFINITE = (-4194304.0, -4194304.0, 8388608.0, 8388608.0)


def rect(r):
    return (r.x, r.y, r.width, r.height)


def square(x0, y0, x1, y1):
    return {(x, y) for x in range(x0, x1) for y in range(y0, y1)}


A = square(0, 0, 10, 10)      # Rectangle(0, 0, 10, 10)
B = square(5, 5, 15, 15)      # Rectangle(5, 5, 10, 10)


class SetOperationTest(SurfaceTestCase):
    """A 10 x 10 square at the origin combined with one at (5, 5)."""

    CASES = [
        ("union", A | B, (0.0, 0.0, 15.0, 15.0)),
        ("intersect", A & B, (5.0, 5.0, 5.0, 5.0)),
        ("xor", A ^ B, (0.0, 0.0, 15.0, 15.0)),
        ("exclude", A - B, (0.0, 0.0, 10.0, 10.0)),
        ("complement", B - A, (5.0, 5.0, 10.0, 10.0)),
    ]

    def others(self):
        """The second operand in each form the set operations take."""
        return [("Rectangle", lambda: Ri(5, 5, 10, 10)), ("RectangleF", lambda: R(5, 5, 10, 10)),
                ("Region", lambda: Region(Ri(5, 5, 10, 10)))]

    def test_pixels_and_bounds(self):
        for name, expected, bounds in self.CASES:
            for form, other in self.others():
                with self.subTest(op=name, form=form):
                    region = Region(Ri(0, 0, 10, 10))
                    getattr(region, name)(other())
                    self.g.clear(mirotal.Color.from_argb(0))
                    self.g.fill_region(self.brush, region)
                    self.assertEqual(self.painted(), expected)
                    self.assertEqual(rect(region.get_bounds(self.g)), bounds)
                    for x, y in ((2, 2), (7, 7), (12, 12), (2, 12)):
                        self.assertEqual(region.is_visible(x + 0.5, y + 0.5), (x, y) in expected, (x, y))

    def test_operations_on_a_region_itself(self):
        region = Region(Ri(0, 0, 4, 4))
        region.xor(region)
        self.assertTrue(region.is_empty(self.g))
        region = Region(Ri(0, 0, 4, 4))
        region.union(region)
        self.assertEqual(rect(region.get_bounds(self.g)), (0.0, 0.0, 4.0, 4.0))

    def test_infinite_and_empty(self):
        region = Region()
        self.assertTrue(region.is_infinite(self.g))
        self.assertEqual(rect(region.get_bounds(self.g)), INFINITE)
        region.exclude(Ri(0, 0, 10, 10))
        self.assertFalse(region.is_infinite(self.g))
        self.assertFalse(region.is_visible(5, 5))
        self.assertTrue(region.is_visible(50, 5))
        region.make_empty()
        self.assertTrue(region.is_empty(self.g))
        self.assertEqual(rect(region.get_bounds(self.g)), (0.0, 0.0, 0.0, 0.0))
        region.make_infinite()
        self.assertTrue(region.is_infinite(self.g))
        complement = Region(Ri(0, 0, 5, 5))
        complement.complement(Region())
        self.assertFalse(complement.is_visible(1, 1))
        self.assertTrue(complement.is_visible(6, 1))


class RegionTest(SurfaceTestCase):

    def test_equality_clone_and_translate(self):
        r = Region(Ri(0, 0, 4, 4))
        twin = Region(R(0, 0, 4, 4))
        self.assertTrue(r.equals(twin, self.g))
        copy = r.clone()
        self.assertIsNot(copy, r)
        copy.translate(2, 3)
        self.assertEqual(rect(copy.get_bounds(self.g)), (2.0, 3.0, 4.0, 4.0))
        self.assertEqual(rect(r.get_bounds(self.g)), (0.0, 0.0, 4.0, 4.0))
        self.assertFalse(r.equals(copy, self.g))
        copy.translate(D(-2), D(-3))
        self.assertTrue(r.equals(copy, self.g))

    def test_region_data_and_scans(self):
        r = Region(Ri(0, 0, 10, 10))
        r.exclude(Ri(0, 0, 5, 5))
        data = r.get_region_data()
        self.assertIs(type(data), mirotal.drawing2d.RegionData)
        back = Region(rgn_data=data)
        self.assertTrue(back.equals(r, self.g))
        scans = r.get_region_scans(mirotal.drawing2d.Matrix())
        self.assertEqual(len(scans), 2)
        covered = set()
        for s in scans:
            covered |= square(int(s.x), int(s.y), int(s.x + s.width), int(s.y + s.height))
        self.assertEqual(covered, square(0, 0, 10, 10) - square(0, 0, 5, 5))

    def test_is_visible_forms(self):
        r = Region(Ri(0, 0, 4, 4))
        cases = [
            ((1, 2), {}, "call_000_IsVisible", True),
            ((mirotal.PointF(1, 2),), {}, "call_001_IsVisible", True),
            ((1, 2, self.g), {}, "call_002_IsVisible", True),
            ((mirotal.PointF(9, 2), None), {}, "call_003_IsVisible", False),
            ((1, 2, 3, 4), {}, "call_004_IsVisible", True),
            ((D(1), D(2), self.g), {}, "call_008_IsVisible", True),
            ((mirotal.Point(1, 2),), {}, "call_009_IsVisible", True),
            ((D(5), D(5), D(3), D(4)), {}, "call_011_IsVisible", False),
            ((Ri(3, 3, 4, 4),), {}, "call_012_IsVisible", True),
            ((), {"x": 1, "y": 2, "g": self.g}, "call_002_IsVisible", True),
        ]
        for args, kwargs, delegate, expected in cases:
            with self.subTest(args=args, kwargs=kwargs):
                velmora_support.standin().journal_clear()
                self.assertIs(r.is_visible(*args, **kwargs), expected)
                self.assertEqual(self.delegates(REGION_SHIM), [delegate])
        with self.assertRaises(TypeError) as caught:
            r.is_visible(D(1), D(2))
        self.assertEqual(len(caught.exception.args[0]), 15)

    def test_constructor_forms(self):
        cases = [((), "ctor_000_Region"), ((R(0, 0, 1, 1),), "ctor_001_Region"),
                 ((Ri(0, 0, 1, 1),), "ctor_002_Region")]
        for args, delegate in cases:
            with self.subTest(delegate):
                velmora_support.standin().journal_clear()
                Region(*args)
                self.assertEqual(self.delegates(REGION_SHIM), [delegate])
        velmora_support.standin().journal_clear()
        with self.assertRaisesRegex(RuntimeError, "ArgumentNullException"):
            Region(None)
        self.assertEqual(self.delegates(REGION_SHIM), ["ctor_003_Region"])
        with self.assertRaises(TypeError) as caught:
            Region(1)
        self.assertEqual(len(caught.exception.args[0]), 5)

    def test_dotnet_refusals(self):
        r = Region(Ri(0, 0, 4, 4))
        cases = [(r.get_bounds, (None,), "ArgumentNullException"), (r.is_empty, (None,), "ArgumentNullException"),
                 (r.equals, (None, self.g), "ArgumentNullException"), (r.transform, (None,), "ArgumentNullException"),
                 (r.union, (None,), "ArgumentNullException")]
        for method, args, text in cases:
            with self.subTest(method.__name__):
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(.*" + text):
                    method(*args)

    def test_disposal(self):
        with Region(Ri(0, 0, 4, 4)) as r:
            self.assertTrue(r.is_visible(1, 1))
        with self.assertRaisesRegex(RuntimeError, r"Parameter is not valid\."):
            r.is_visible(1, 1)


if __name__ == "__main__":
    unittest.main()
