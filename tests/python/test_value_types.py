"""The drawing module's geometric value types: Point, PointF, Size, SizeF,
Rectangle and RectangleF, held inline in their Python objects."""
import ctypes
import json
import math
import struct
import unittest

import velmora_support as support
from value_types_support import (Converters, RECORDS, SHIMS, ValueTestCase,
                                 missing_method_message)
import velmora.mirotal as values
from velmora.mirotal import Point, PointF, Rectangle, RectangleF, Size, SizeF

ALL_TYPES = (Point, PointF, Size, SizeF, Rectangle, RectangleF)
FIELDS = {
    Point: ("x", "y"), PointF: ("x", "y"), Size: ("width", "height"), SizeF: ("width", "height"),
    Rectangle: ("x", "y", "width", "height"), RectangleF: ("x", "y", "width", "height"),
}
INT_TYPES = (Point, Size, Rectangle)
FLOAT_TYPES = (PointF, SizeF, RectangleF)


def fields(obj):
    return tuple(getattr(obj, f) for f in FIELDS[type(obj)])


def single(value):
    """The value rounded to single precision."""
    return struct.unpack("f", struct.pack("f", value))[0]


class TypeObjectTest(ValueTestCase):
    # Methods, then attributes, in table order; the installed mixed names last.
    RECTANGLE_ATTRIBUTES = ("x", "y", "width", "height", "location", "size", "left", "top", "right",
                            "bottom", "is_empty")
    TABLES = {
        Point: ("empty", "offset", "add", "subtract", "ceiling", "truncate", "round", "x", "y", "is_empty"),
        PointF: ("empty", "add", "subtract", "x", "y", "is_empty"),
        Size: ("empty", "add", "ceiling", "subtract", "truncate", "round", "width", "height", "is_empty"),
        SizeF: ("empty", "add", "subtract", "to_point_f", "to_size", "width", "height", "is_empty"),
        Rectangle: ("empty", "contains", "offset", "from_ltrb", "ceiling", "truncate", "round",
                    "intersects_with", "union") + RECTANGLE_ATTRIBUTES + ("inflate", "intersect"),
        RectangleF: ("empty", "contains", "offset", "from_ltrb", "intersects_with", "union")
        + RECTANGLE_ATTRIBUTES + ("inflate", "intersect"),
    }

    def test_table_order(self):
        for t, names in self.TABLES.items():
            with self.subTest(t=t.__name__):
                self.assertEqual(tuple(n for n in vars(t) if not n.startswith("__")), names)


    def test_names_and_shape(self):
        for t in ALL_TYPES:
            with self.subTest(t=t.__name__):
                self.assertEqual(t.__module__, "velmora.mirotal")
                self.assertEqual(getattr(values, t.__name__), t)
                obj = t()
                self.assertIn("<velmora.mirotal.%s object at 0x" % t.__name__, repr(obj))
                self.assertFalse(hasattr(obj, "__dict__"))
                with self.assertRaises(AttributeError):
                    obj.extra = 1

    def test_not_subclassable_and_unhashable(self):
        for t in ALL_TYPES:
            with self.subTest(t=t.__name__):
                with self.assertRaises(TypeError):
                    type("Derived", (t,), {})
                with self.assertRaises(TypeError):
                    hash(t())

    def test_class_attribute_does_not_make_a_value(self):
        class Impostor(object):
            __class__ = Point
        self.assertRaisesText(TypeError, "argument should be Size, not 'Impostor'",
                              Size.add, Size(), Impostor())
        self.assertRaisesText(TypeError, "integer or \"Size\" is required (got type 'Impostor')",
                              Point, Impostor())


class ConstructionTest(ValueTestCase):

    def test_forms(self):
        cases = [
            (Point, (), (0, 0)),
            (Point, (7,), (7, 7)),
            (Point, (True,), (1, 1)),
            (Point, (Size(3, 4),), (3, 4)),
            (Point, (1, 2), (1, 2)),
            (Point, (2 ** 31,), (-2 ** 31, -2 ** 31)),
            (Point, (2 ** 32 - 1,), (-1, -1)),
            (Size, (), (0, 0)),
            (Size, (Point(3, 4),), (3, 4)),
            (Size, (5, 6), (5, 6)),
            (PointF, (), (0.0, 0.0)),
            (PointF, (1, 2), (1.0, 2.0)),
            (PointF, (1.5, -2.5), (1.5, -2.5)),
            (SizeF, (PointF(1.5, 2.5),), (1.5, 2.5)),
            (SizeF, (SizeF(3.5, 4.5),), (3.5, 4.5)),
            (SizeF, (1, 2.5), (1.0, 2.5)),
            (Rectangle, (1, 2, 3, 4), (1, 2, 3, 4)),
            (Rectangle, (Point(1, 2), Size(3, 4)), (1, 2, 3, 4)),
            (RectangleF, (PointF(1.5, 2), SizeF(3, 4.5)), (1.5, 2.0, 3.0, 4.5)),
            (RectangleF, (1, 2, 3, 4.5), (1.0, 2.0, 3.0, 4.5)),
        ]
        for t, args, expected in cases:
            with self.subTest(t=t.__name__, args=args):
                obj = t(*args)
                self.assertEqual(fields(obj), expected)
                for value in fields(obj):
                    self.assertIs(type(value), float if t in FLOAT_TYPES else int)

    def test_keywords_are_ignored(self):
        self.assertEqual(fields(Point(x=1, y=2)), (0, 0))
        self.assertEqual(fields(RectangleF(x=1.0, y=2.0, width=3.0, height=4.0)), (0.0,) * 4)

    def test_count_errors(self):
        cases = [
            (Point, 3, "0, 1 or 2 arguments is required (3 given)"),
            (Size, 3, "0, 1 or 2 arguments is required (3 given)"),
            (SizeF, 3, "0, 1 or 2 arguments is required (3 given)"),
            (PointF, 1, "0 or 2 arguments is required (1 given)"),
            (PointF, 3, "0 or 2 arguments is required (3 given)"),
            (Rectangle, 3, "0, 2 or 4 arguments is required (3 given)"),
            (Rectangle, 1, "0, 2 or 4 arguments is required (1 given)"),
            (RectangleF, 3, "function takes 0 () or 4 (x y width height) arguments (3 given)"),
            (RectangleF, 5, "function takes 0 () or 4 (x y width height) arguments (5 given)"),
        ]
        for t, count, text in cases:
            with self.subTest(t=t.__name__, count=count):
                self.assertRaisesText(AttributeError, text, t, *range(count))

    def test_kind_errors(self):
        cases = [
            (Point, (1.5,), "integer or \"Size\" is required (got type 'float')"),
            (Point, (PointF(),), "integer or \"Size\" is required (got type 'velmora.mirotal.PointF')"),
            (Size, (5,), "\"Point\" is required (got type 'int')"),
            (SizeF, (Size(1, 2),), "\"SizeF\" or \"PointF\" is required (got type 'velmora.mirotal.Size')"),
            (Rectangle, (1, 2), "\"Point\" and \"Size\" is required (got type 'int and int')"),
            (Rectangle, (Size(), Point()),
             "\"Point\" and \"Size\" is required (got type 'velmora.mirotal.Size and velmora.mirotal.Point')"),
            (RectangleF, (PointF(), Size()),
             "\"PointF\" and \"SizeF\" is required (got type 'velmora.mirotal.PointF and velmora.mirotal.Size')"),
        ]
        for t, args, text in cases:
            with self.subTest(t=t.__name__, args=args):
                self.assertRaisesText(TypeError, text, t, *args)

    def test_number_errors(self):
        cases = [
            (Point, (2 ** 31, 0), OverflowError),
            (Rectangle, (0, 0, 0, -2 ** 31 - 1), OverflowError),
            (Point, (1.5, 2), TypeError),
            (Point, ("1", 2), TypeError),
            (PointF, ("a", 1), TypeError),
            (RectangleF, (1, 2, 3, None), TypeError),
        ]
        for t, args, error in cases:
            with self.subTest(t=t.__name__, args=args):
                with self.assertRaises(error):
                    t(*args)

    def test_single_int_is_range_checked(self):
        self.assertRaisesText(OverflowError, "value too big to convert to 'Int32'", Point, 2 ** 32)
        self.assertRaisesText(OverflowError, "value too small to convert to 'Int32'", Point, -2 ** 31 - 1)
        with self.assertRaises(OverflowError):
            Point(2 ** 64)

    def test_init_again(self):
        p = Point(1, 2)
        p.__init__()
        self.assertEqual(fields(p), (1, 2))
        p.__init__(5)
        self.assertEqual(fields(p), (5, 5))
        r = RectangleF(1, 2, 3, 4)
        r.__init__(PointF(9, 8), SizeF(7, 6))
        self.assertEqual(fields(r), (9.0, 8.0, 7.0, 6.0))

    def test_failed_init_leaves_the_value(self):
        cases = [(Point(1, 2), (3, "x")), (Rectangle(1, 2, 3, 4), (5, 6, 7, 2 ** 40)),
                 (PointF(1, 2), (3.5, "x")), (RectangleF(1, 2, 3, 4), (5, 6, 7, "x"))]
        for obj, args in cases:
            with self.subTest(obj=obj, args=args):
                before = fields(obj)
                with self.assertRaises((TypeError, OverflowError)):
                    obj.__init__(*args)
                self.assertEqual(fields(obj), before)


class FieldTest(ValueTestCase):

    INT32_VALUES = [
        (5, 5), (-7, -7), (True, 1), (False, 0),
        (2 ** 31 - 1, 2 ** 31 - 1), (-2 ** 31, -2 ** 31),
        (2 ** 31, -2 ** 31), (2 ** 32 - 1, -1),
    ]
    INT32_ERRORS = [
        (2 ** 32, OverflowError, "value too big to convert to 'Int32'"),
        (2 ** 32 + 5, OverflowError, "value too big to convert to 'Int32'"),
        (-2 ** 31 - 1, OverflowError, "value too small to convert to 'Int32'"),
        (2 ** 64, OverflowError, None),
        (1.5, TypeError, "integer is required (got type 'float')"),
        (3.0, TypeError, "integer is required (got type 'float')"),
        ("1", TypeError, "integer is required (got type 'str')"),
        (None, TypeError, "integer is required (got type 'NoneType')"),
    ]
    FLOAT64_VALUES = [(3, 3.0), (True, 1.0), (-0.5, -0.5), (2 ** 60, float(2 ** 60)), (1e308, 1e308)]
    FLOAT64_ERRORS = [
        ("a", TypeError, "real is required (got type 'str')"),
        (None, TypeError, "real is required (got type 'NoneType')"),
        (PointF(), TypeError, "real is required (got type 'velmora.mirotal.PointF')"),
        (10 ** 400, OverflowError, None),
    ]

    def check_errors(self, obj, name, errors):
        for value, error, text in errors:
            with self.subTest(field=name, value=value):
                before = fields(obj)
                with self.assertRaises(error) as caught:
                    setattr(obj, name, value)
                if text is not None:
                    self.assertEqual(str(caught.exception), text)
                self.assertEqual(fields(obj), before)

    def test_int32_fields(self):
        for t in INT_TYPES:
            for name in FIELDS[t]:
                obj = t()
                for value, stored in self.INT32_VALUES:
                    with self.subTest(t=t.__name__, field=name, value=value):
                        setattr(obj, name, value)
                        self.assertEqual(getattr(obj, name), stored)
                        self.assertIs(type(getattr(obj, name)), int)
                setattr(obj, name, 9)
                self.check_errors(obj, name, self.INT32_ERRORS)

    def test_float64_fields(self):
        for t in FLOAT_TYPES:
            for name in FIELDS[t]:
                obj = t()
                for value, stored in self.FLOAT64_VALUES:
                    with self.subTest(t=t.__name__, field=name, value=value):
                        setattr(obj, name, value)
                        self.assertEqual(getattr(obj, name), stored)
                        self.assertIs(type(getattr(obj, name)), float)
                self.check_errors(obj, name, self.FLOAT64_ERRORS)

    def test_other_fields_keep_their_value(self):
        r = Rectangle(1, 2, 3, 4)
        r.width = 30
        self.assertEqual(fields(r), (1, 2, 30, 4))

    def test_delete_is_refused(self):
        settable = [(t, name) for t in ALL_TYPES for name in FIELDS[t]]
        settable += [(Rectangle, "location"), (Rectangle, "size"), (RectangleF, "location"),
                     (RectangleF, "size")]
        for t, name in settable:
            with self.subTest(t=t.__name__, field=name):
                obj = t()
                for f in FIELDS[t]:
                    setattr(obj, f, 1)
                before = fields(obj)
                self.assertRaisesText(TypeError, "can't delete attribute", delattr, obj, name)
                self.assertEqual(fields(obj), before)

    def test_read_only_attributes(self):
        for t in ALL_TYPES:
            names = ["is_empty"]
            if t in (Rectangle, RectangleF):
                names += ["left", "top", "right", "bottom"]
            for name in names:
                with self.subTest(t=t.__name__, name=name):
                    with self.assertRaises(AttributeError):
                        setattr(t(), name, 1)


class ComparisonTest(ValueTestCase):

    def test_equality(self):
        cases = [
            (Point(1, 2), Point(1, 2), True),
            (Point(1, 2), Point(2, 1), False),
            (Size(3, 4), Size(3, 4), True),
            (PointF(0.0, 1.5), PointF(-0.0, 1.5), True),
            (PointF(float("nan"), 0), PointF(float("nan"), 0), False),
            (SizeF(1, 2), SizeF(1, 2.000001), False),
            (Rectangle(1, 2, 3, 4), Rectangle(Point(1, 2), Size(3, 4)), True),
            (Rectangle(1, 2, 3, 4), Rectangle(1, 2, 3, 5), False),
            (RectangleF(1, 2, 3, 4), RectangleF(1, 2, 3, 4), True),
            (RectangleF(float("nan"), 2, 3, 4), RectangleF(float("nan"), 2, 3, 4), False),
        ]
        for left, right, equal in cases:
            with self.subTest(left=fields(left), right=fields(right)):
                self.assertIs(left == right, equal)
                self.assertIs(left != right, not equal)

    def test_nan_is_unequal_to_itself(self):
        p = PointF(float("nan"), 0)
        self.assertFalse(p == p)
        self.assertTrue(p != p)

    def test_other_types_are_unequal(self):
        cases = [(Point(1, 2), (1, 2)), (Point(1, 2), Size(1, 2)), (PointF(1, 2), SizeF(1, 2)),
                 (Rectangle(), RectangleF()), (Size(), None)]
        for left, right in cases:
            with self.subTest(left=left, right=right):
                self.assertFalse(left == right)
                self.assertTrue(left != right)

    def test_no_ordering(self):
        for t in ALL_TYPES:
            with self.subTest(t=t.__name__):
                with self.assertRaises(TypeError):
                    t() < t()
                with self.assertRaises(TypeError):
                    t() >= t()


class EmptyTest(ValueTestCase):

    def test_empty(self):
        for t in ALL_TYPES:
            with self.subTest(t=t.__name__):
                a, b = t.empty(), t().empty()
                self.assertIsNot(a, b)
                self.assertIs(type(a), t)
                self.assertEqual(a, t())
                self.assertEqual(b, t())

    def test_is_empty(self):
        cases = [
            (Point(), True), (Point(0, 1), False),
            (PointF(), True), (PointF(0.5, 0), False),
            (Size(), True), (Size(1, 0), False),
            (SizeF(), True), (SizeF(0, -1), False),
            (Rectangle(), True), (Rectangle(0, 0, 0, 1), False), (Rectangle(1, 0, 0, 0), False),
            (RectangleF(), True), (RectangleF(5, 5, 0, 3), True), (RectangleF(0, 0, 1, 1), False),
        ]
        for obj, empty in cases:
            with self.subTest(obj=fields(obj)):
                self.assertIs(obj.is_empty, empty)


class PointSizeOperationsTest(ValueTestCase):

    def test_point_add_and_subtract(self):
        self.assertEqual(Point.add(Point(1, 2), Size(10, 20)), Point(11, 22))
        self.assertEqual(Point.add(sz=Size(10, 20), pt=Point(1, 2)), Point(11, 22))
        self.assertEqual(Point(5, 5).subtract(Point(1, 2), Size(10, 20)), Point(-9, -18))
        self.assertEqual(Point.add(Point(2 ** 31 - 1, 0), Size(1, 0)), Point(-2 ** 31, 0))
        self.assertRaisesText(TypeError, "argument should be Size, not 'velmora.mirotal.Point'",
                              Point.add, Point(), Point())
        with self.assertRaises(TypeError):
            Point.add(Point())
        with self.assertRaises(TypeError):
            Point.add(pt=Point(), size=Size())

    def test_point_rounding(self):
        value = PointF(1.5, -1.5)
        self.assertEqual(Point.ceiling(value), Point(2, -1))
        self.assertEqual(Point.truncate(value=value), Point(1, -1))
        self.assertEqual(Point.round(value), Point(2, -2))
        self.assertEqual(Point.round(PointF(2.5, 0.5)), Point(2, 0))
        self.assertEqual(Point.truncate(PointF(float("nan"), 1e12)), Point(-2 ** 31, -2 ** 31))
        self.assertRaisesText(TypeError, "argument should be PointF, not 'velmora.mirotal.Point'",
                              Point.ceiling, Point())

    def test_point_offset_moves_the_point(self):
        p = Point(1, 2)
        self.assertIsNone(p.offset(10, 20))
        self.assertEqual(p, Point(11, 22))
        self.assertIsNone(p.offset(p=Point(1, 1)))
        self.assertEqual(p, Point(12, 23))
        p.offset(dy=-3, dx=-2)
        self.assertEqual(p, Point(10, 20))

    def test_point_offset_forms(self):
        p = Point(1, 2)
        self.assertEqual(self.shim_calls("Point", lambda: p.offset(1, 1)), ["call_000_Offset"])
        self.assertEqual(self.shim_calls("Point", lambda: p.offset(Point(1, 1))), ["call_001_Offset"])
        texts = self.assertNoFormMatched(2, p.offset, "a")
        self.assertEqual(texts[1], "argument should be Point, not 'str'")
        self.assertEqual(p, Point(3, 4))

    def test_int32_arguments(self):
        p = Point()
        p.offset(2 ** 32 - 1, 3.0)
        self.assertEqual(p, Point(-1, 3))
        texts = self.assertNoFormMatched(2, p.offset, 2 ** 32, 0)
        self.assertEqual(texts[0], "value too big to convert to 'Int32'")
        texts = self.assertNoFormMatched(2, p.offset, 0.5, 0)
        self.assertEqual(texts[0], "can't build 'Int32' from 'float'")
        self.assertEqual(p, Point(-1, 3))

    def test_pointf_add_tries_size_then_size_f(self):
        pt = PointF(0.5, 1)
        self.assertEqual(self.shim_calls("PointF", lambda: PointF.add(pt, Size(1, 2))), ["call_000_Add"])
        self.assertEqual(self.shim_calls("PointF", lambda: PointF.add(pt, SizeF(1, 2))), ["call_001_Add"])
        self.assertEqual(PointF.add(pt, SizeF(0.25, 2)), PointF(0.75, 3))
        self.assertEqual(PointF.subtract(pt=pt, sz=Size(1, 1)), PointF(-0.5, 0))
        self.assertEqual(PointF.subtract(pt, SizeF(0.5, 0.5)), PointF(0, 0.5))

    def test_pointf_add_failure_lists_both_forms(self):
        texts = self.assertNoFormMatched(2, PointF.add, 1, 2)
        self.assertEqual(texts, ["argument should be PointF, not 'int'"] * 2)
        texts = self.assertNoFormMatched(2, PointF.add, PointF(), Point())
        self.assertEqual(texts, ["argument should be Size, not 'velmora.mirotal.Point'",
                                 "argument should be SizeF, not 'velmora.mirotal.Point'"])

    def test_size_operations(self):
        self.assertEqual(Size.add(Size(1, 2), Size(3, 4)), Size(4, 6))
        self.assertEqual(Size.subtract(sz1=Size(1, 2), sz2=Size(3, 4)), Size(-2, -2))
        self.assertEqual(Size.ceiling(SizeF(1.2, -1.2)), Size(2, -1))
        self.assertEqual(Size.truncate(SizeF(1.7, -1.7)), Size(1, -1))
        self.assertEqual(Size.round(SizeF(1.5, 3.5)), Size(2, 4))
        self.assertRaisesText(TypeError, "argument should be SizeF, not 'velmora.mirotal.Size'",
                              Size.round, Size())

    def test_size_f_operations(self):
        self.assertEqual(SizeF.add(SizeF(1, 2), SizeF(0.5, 0.5)), SizeF(1.5, 2.5))
        self.assertEqual(SizeF.subtract(SizeF(1, 2), sz2=SizeF(0.5, 0.5)), SizeF(0.5, 1.5))
        s = SizeF(1.7, -1.7)
        self.assertEqual(s.to_point_f(), PointF(1.7, -1.7))
        self.assertEqual(s.to_size(), Size(1, -1))
        self.assertEqual(s, SizeF(1.7, -1.7))
        with self.assertRaises(TypeError):
            s.to_size(1)


class RectangleTest(ValueTestCase):

    def test_derived_attributes(self):
        r = Rectangle(1, 2, 3, 4)
        self.assertEqual((r.left, r.top, r.right, r.bottom), (1, 2, 4, 6))
        self.assertEqual(r.location, Point(1, 2))
        self.assertEqual(r.size, Size(3, 4))
        self.assertEqual(Rectangle(2 ** 31 - 1, 0, 1, 0).right, -2 ** 31)
        self.assertEqual(Rectangle(0, -2 ** 31, 0, -1).bottom, 2 ** 31 - 1)
        rf = RectangleF(0.5, 1, 0.25, 2)
        self.assertEqual((rf.left, rf.top, rf.right, rf.bottom), (0.5, 1.0, 0.75, 3.0))
        self.assertTrue(math.isnan(RectangleF(float("nan"), 0, 1, 1).right))
        self.assertEqual(RectangleF(1e308, 0, 1e308, 0).right, float("inf"))

    def test_location_and_size_are_copies(self):
        for r, point, size in [(Rectangle(1, 2, 3, 4), Point(9, 9), Size(8, 8)),
                               (RectangleF(1, 2, 3, 4), PointF(9, 9), SizeF(8, 8))]:
            with self.subTest(r=type(r).__name__):
                before = fields(r)
                loc = r.location
                loc.x = 100
                r.size.height = 100
                self.assertEqual(fields(r), before)
                r.location = point
                self.assertEqual(fields(r), (9, 9) + before[2:])
                r.size = size
                self.assertEqual(fields(r), (9, 9, 8, 8))

    def test_location_and_size_setters_check_the_kind(self):
        cases = [
            (Rectangle(1, 2, 3, 4), "location", PointF(), "\"Point\" is required (got type 'velmora.mirotal.PointF')"),
            (Rectangle(1, 2, 3, 4), "size", SizeF(), "\"Size\" is required (got type 'velmora.mirotal.SizeF')"),
            (RectangleF(1, 2, 3, 4), "location", (1, 2), "\"PointF\" is required (got type 'tuple')"),
            (RectangleF(1, 2, 3, 4), "size", Size(), "\"SizeF\" is required (got type 'velmora.mirotal.Size')"),
        ]
        for r, name, value, text in cases:
            with self.subTest(r=type(r).__name__, name=name):
                before = fields(r)
                self.assertRaisesText(TypeError, text, setattr, r, name, value)
                self.assertEqual(fields(r), before)

    def test_contains(self):
        r = Rectangle(0, 0, 10, 10)
        cases = [((5, 5), {}, True), ((10, 5), {}, False), ((), {"x": 0, "y": 9}, True),
                 ((Point(9, 9),), {}, True), ((), {"pt": Point(-1, 0)}, False),
                 ((Rectangle(1, 1, 9, 9),), {}, True), ((), {"rect": Rectangle(1, 1, 10, 9)}, False)]
        for args, kwargs, expected in cases:
            with self.subTest(args=args, kwargs=kwargs):
                self.assertIs(r.contains(*args, **kwargs), expected)

    def test_contains_failure_lists_three_forms(self):
        for r in (Rectangle(), RectangleF()):
            with self.subTest(r=type(r).__name__):
                texts = self.assertNoFormMatched(3, r.contains, "a")
                name = type(r).__name__
                self.assertEqual(texts[1], "argument should be %s, not 'str'" % ("Point" if name == "Rectangle" else "PointF"))
                self.assertEqual(texts[2], "argument should be %s, not 'str'" % name)

    def test_offset_moves_the_rectangle(self):
        r = Rectangle(1, 2, 3, 4)
        self.assertIsNone(r.offset(Point(10, 10)))
        self.assertIsNone(r.offset(x=-1, y=-2))
        self.assertEqual(r, Rectangle(10, 10, 3, 4))
        rf = RectangleF(0, 0, 1, 1)
        rf.offset(pos=PointF(0.1, 0.1))
        self.assertEqual((rf.x, rf.y), (0.1, 0.1))
        rf.offset(0.1, 0.1)
        self.assertEqual(rf.x, 0.1 + single(0.1))

    def test_rectangle_statics(self):
        self.assertEqual(Rectangle.from_ltrb(1, 2, 5, 7), Rectangle(1, 2, 4, 5))
        self.assertEqual(Rectangle.from_ltrb(left=1.0, top=2, right=3, bottom=4), Rectangle(1, 2, 2, 2))
        self.assertRaisesText(TypeError, "can't build 'Int32' from 'float'", Rectangle.from_ltrb, 0.5, 0, 0, 0)
        value = RectangleF(0.5, 1.5, 2.5, -0.5)
        self.assertEqual(Rectangle.ceiling(value), Rectangle(1, 2, 3, 0))
        self.assertEqual(Rectangle.truncate(value), Rectangle(0, 1, 2, 0))
        self.assertEqual(Rectangle.round(value=value), Rectangle(0, 2, 2, 0))
        self.assertEqual(Rectangle.union(Rectangle(0, 0, 1, 1), b=Rectangle(5, 5, 1, 1)), Rectangle(0, 0, 6, 6))
        self.assertTrue(Rectangle(0, 0, 2, 2).intersects_with(Rectangle(1, 1, 2, 2)))
        self.assertFalse(Rectangle(0, 0, 2, 2).intersects_with(rect=Rectangle(2, 2, 2, 2)))
        for name in ("ceiling", "truncate", "round"):
            self.assertFalse(hasattr(RectangleF, name))

    def test_rectangle_f_statics(self):
        self.assertEqual(RectangleF.from_ltrb(0.5, 1, 2, 3), RectangleF(0.5, 1, 1.5, 2))
        self.assertEqual(RectangleF.from_ltrb(0.1, 0, 0, 0).x, single(0.1))
        self.assertEqual(RectangleF.union(RectangleF(0, 0, 1, 1), RectangleF(2, 2, 1, 1)), RectangleF(0, 0, 3, 3))
        self.assertTrue(RectangleF(0, 0, 1, 1).intersects_with(RectangleF(0.5, 0.5, 1, 1)))
        self.assertTrue(RectangleF(0, 0, 1, 1).contains(0.5, 0.999))
        self.assertTrue(RectangleF(0, 0, 1, 1).contains(PointF(0, 0)))
        self.assertRaisesText(TypeError, "can't build 'Single' from 'str'", RectangleF.from_ltrb, "a", 0, 0, 0)

    def test_inflate_through_type_and_object(self):
        r = Rectangle(10, 10, 4, 4)
        grown = Rectangle.inflate(r, 1, 2)
        self.assertEqual(grown, Rectangle(9, 8, 6, 8))
        self.assertEqual(r, Rectangle(10, 10, 4, 4))
        self.assertIsNone(r.inflate(1, 1))
        self.assertEqual(r, Rectangle(9, 9, 6, 6))
        r.inflate(size=Size(1, 0))
        self.assertEqual(r, Rectangle(8, 9, 8, 6))
        r.inflate(width=-1, height=-1)
        self.assertEqual(r, Rectangle(9, 10, 6, 4))
        self.assertNoFormMatched(2, r.inflate, Rectangle(), 1, 1)
        self.assertEqual(r, Rectangle(9, 10, 6, 4))

    def test_inflate_keywords_of_rectangle_f(self):
        rf = RectangleF(0, 0, 2, 2)
        rf.inflate(x=0.5, y=1)
        self.assertEqual(rf, RectangleF(-0.5, -1, 3, 4))
        self.assertNoFormMatched(2, rf.inflate, width=1, height=1)
        rf.inflate(SizeF(0.5, 0.5))
        self.assertEqual(rf, RectangleF(-1, -1.5, 4, 5))
        self.assertEqual(RectangleF.inflate(rect=RectangleF(0, 0, 1, 1), x=1, y=1), RectangleF(-1, -1, 3, 3))

    def test_intersect_through_type_and_object(self):
        for t in (Rectangle, RectangleF):
            with self.subTest(t=t.__name__):
                a, b = t(0, 0, 4, 4), t(2, 2, 4, 4)
                self.assertEqual(t.intersect(a, b), t(2, 2, 2, 2))
                self.assertEqual(t.intersect(a=a, b=t(10, 10, 1, 1)), t())
                self.assertEqual(a, t(0, 0, 4, 4))
                self.assertIsNone(a.intersect(b))
                self.assertEqual(a, t(2, 2, 2, 2))
                a.intersect(rect=t(100, 100, 1, 1))
                self.assertEqual(a, t())

    def test_mixed_descriptors(self):
        r = Rectangle()
        for name in ("inflate", "intersect"):
            with self.subTest(name=name):
                descriptor = Rectangle.__dict__[name]
                self.assertEqual(type(descriptor).__name__, "_MixMethodDescrType")
                self.assertEqual(type(descriptor).__module__, "velmora.mirotal")
                self.assertNotEqual(getattr(Rectangle, name), getattr(r, name))
                self.assertIsNot(getattr(r, name), getattr(r, name))
                self.assertEqual(getattr(r, name), getattr(r, name))
                with self.assertRaises(TypeError):
                    descriptor.__get__(Point(), Point)


class ConverterTest(ValueTestCase):

    SAMPLES = {
        "Point": (Point(1, -2), (1, -2)),
        "PointF": (PointF(0.5, -1e300), (0.5, -1e300)),
        "Size": (Size(3, 4), (3, 4)),
        "SizeF": (SizeF(1.25, 2.5), (1.25, 2.5)),
        "Rectangle": (Rectangle(1, 2, 3, 4), (1, 2, 3, 4)),
        "RectangleF": (RectangleF(0.5, 1.5, 2.5, 3.5), (0.5, 1.5, 2.5, 3.5)),
    }

    def test_record_sizes(self):
        sizes = {"Point": 8, "PointF": 16, "Size": 8, "SizeF": 16, "Rectangle": 16, "RectangleF": 32}
        for name, size in sizes.items():
            with self.subTest(name=name):
                self.assertEqual(ctypes.sizeof(RECORDS[name]), size)
                self.assertEqual(getattr(values, name).__basicsize__, object.__basicsize__ + size)

    def test_copy_and_address(self):
        for name, (obj, expected) in self.SAMPLES.items():
            with self.subTest(name=name):
                conv = Converters(name)
                names = FIELDS[type(obj)]
                rec = conv.copy(obj)
                self.assertEqual(tuple(getattr(rec, f) for f in names), expected)
                setattr(rec, names[0], 42)
                self.assertEqual(fields(obj), expected)
                inside = conv.address(obj)
                setattr(inside, names[0], 42)
                self.assertEqual(getattr(obj, names[0]), 42)
                setattr(obj, names[0], expected[0])

    def test_result_converter(self):
        for name, (obj, expected) in self.SAMPLES.items():
            with self.subTest(name=name):
                conv = Converters(name)
                self.assertEqual(conv.items["_C_APITV1_"][1], conv.items["_C_APIT_"][1])
                rec = conv.copy(obj)
                made = conv.to_py(rec)
                self.assertIs(type(made), type(obj))
                self.assertEqual(made, obj)
                setattr(rec, FIELDS[type(obj)][0], 7)
                self.assertEqual(made, obj)

    def test_refusal_leaves_the_record(self):
        for name, (obj, expected) in self.SAMPLES.items():
            with self.subTest(name=name):
                conv = Converters(name)
                rec = conv.copy(obj)
                other = Point() if name != "Point" else Size()
                for wrong, type_name in ((None, "NoneType"), (5, "int"), (other, type(other).__module__ + "." +
                                                                           type(other).__name__)):
                    text = "argument should be %s, not '%s'" % (name, type_name)
                    self.assertRaisesText(TypeError, text, conv.copy, wrong, into=rec)
                    self.assertRaisesText(TypeError, text, conv.address, wrong)
                self.assertEqual(tuple(getattr(rec, f) for f in FIELDS[type(obj)]), expected)

    def test_type_name_is_cut(self):
        long_type = type("T" * 300, (object,), {})
        with self.assertRaises(TypeError) as caught:
            Converters("Point").copy(long_type())
        self.assertEqual(str(caught.exception), "argument should be Point, not '%s'" % ("T" * 200))


class DotNetFailureTest(ValueTestCase):

    def test_exception_reaches_python(self):
        self.standin.throw_next(SHIMS["Point"].encode(), b"call_000_Add", b"System.OverflowException", b"boom")
        self.assertRaisesText(RuntimeError, "Proxy error(System.OverflowException): boom",
                              Point.add, Point(), Size())

    def test_failed_mutation_leaves_the_object(self):
        r = Rectangle(1, 2, 3, 4)
        self.standin.throw_next(SHIMS["Rectangle"].encode(), b"call_000_Inflate", b"System.Exception", b"no")
        with self.assertRaises(RuntimeError):
            r.inflate(5, 5)
        self.assertEqual(r, Rectangle(1, 2, 3, 4))

    def test_failed_getter(self):
        self.standin.throw_next(SHIMS["SizeF"].encode(), b"get_IsEmpty", b"System.Exception", b"no")
        with self.assertRaises(RuntimeError):
            SizeF().is_empty
        self.assertTrue(SizeF().is_empty)


class BindingOrderTest(unittest.TestCase):
    """Each host binds its shim methods in a fixed order (which decides the
    method a binding failure names); seen in a fresh interpreter's journal."""

    ORDER = {
        "Point": ["call_000_Offset", "call_001_Offset", "call_000_Add", "call_000_Subtract", "call_000_Ceiling",
                  "call_000_Truncate", "call_000_Round", "get_IsEmpty"],
        "PointF": ["call_000_Add", "call_001_Add", "call_000_Subtract", "call_001_Subtract", "get_IsEmpty"],
        "Size": ["call_000_Add", "call_000_Ceiling", "call_000_Subtract", "call_000_Truncate", "call_000_Round",
                 "get_IsEmpty"],
        "SizeF": ["call_000_Add", "call_000_Subtract", "call_000_ToPointF", "call_000_ToSize", "get_IsEmpty"],
        "Rectangle": ["call_000_Contains", "call_001_Contains", "call_002_Contains", "call_000_Inflate",
                      "call_001_Inflate", "call_002_Inflate", "call_000_Intersect", "call_001_Intersect",
                      "call_000_Offset", "call_001_Offset", "call_000_FromLTRB", "call_000_Ceiling",
                      "call_000_Truncate", "call_000_Round", "call_000_IntersectsWith", "call_000_Union",
                      "get_IsEmpty"],
        "RectangleF": ["call_000_Contains", "call_001_Contains", "call_002_Contains", "call_000_Inflate",
                       "call_001_Inflate", "call_002_Inflate", "call_000_Intersect", "call_001_Intersect",
                       "call_000_Offset", "call_001_Offset", "call_000_FromLTRB", "call_000_IntersectsWith",
                       "call_000_Union", "get_IsEmpty"],
    }

    def test_binding_order(self):
        bound = support.bound_in_fresh_interpreter("""
            import velmora.mirotal as values
            for name in %r:
                getattr(values, name)()
            """ % list(self.ORDER), "WrpInterop.Velmora.Mirotal", [SHIMS[name] for name in self.ORDER])
        self.assertEqual(bound, {SHIMS[name]: order for name, order in self.ORDER.items()})


class HostNotValidTest(unittest.TestCase):
    """A shim method missing from the interop assembly: each scenario runs in
    a fresh interpreter, since a host binds once per process."""

    def run_scenario(self, missing, code):
        result = support.run_python(code, env={"VELMORA_STANDIN_MISSING_METHODS": missing})
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.split("\n")

    def test_point(self):
        lines = self.run_scenario(SHIMS["Point"] + "::call_000_Ceiling", """
            import velmora_support as support
            from velmora.mirotal import Point, PointF, Size
            def outcome(action):
                try:
                    action()
                except TypeError as e:
                    return str(e)
                return "ok"
            print(outcome(Point))
            print(outcome(lambda: Point.add(Point.empty(), Size.empty())))
            print(outcome(lambda: Point.empty().is_empty))
            print(outcome(lambda: Point.empty().offset(1, 1)))
            p = Point.empty()
            print(p == Point.empty(), p.x, Size(1, 2).width, PointF.add(PointF(), Size()).x,
                  repr(p).startswith("<velmora.mirotal.Point object at 0x"))
            s = support.standin()
            bound = [e[3] for e in s.journal() if e[0] == "coreclr_create_delegate" and e[2] == %r]
            print(",".join(bound))
            print(len(s.calls(%r)))
            """ % (SHIMS["Point"], SHIMS["Point"]))
        message = missing_method_message("Point", "call_000_Ceiling")
        self.assertEqual(lines[:4], [message] * 4)
        self.assertEqual(lines[4], "True 0 1 0.0 True")
        self.assertEqual(lines[5], "call_000_Offset,call_001_Offset,call_000_Add,call_000_Subtract,call_000_Ceiling")
        self.assertEqual(lines[6], "0")

    def test_rectangle(self):
        lines = self.run_scenario(SHIMS["Rectangle"] + "::get_IsEmpty", """
            from velmora.mirotal import Rectangle
            r = Rectangle.empty()
            for action in (lambda: Rectangle.inflate(r, 1, 1), lambda: r.inflate(1, 1),
                           lambda: r.intersect(r), lambda: r.contains(1, 1), lambda: Rectangle(1, 2, 3, 4)):
                try:
                    action()
                    print("ok")
                except TypeError as e:
                    print(str(e))
            print(r.right, r.location.x, r == Rectangle.empty())
            """)
        self.assertEqual(lines[:5], [missing_method_message("Rectangle", "get_IsEmpty")] * 5)
        self.assertEqual(lines[5], "0 0 True")


if __name__ == "__main__":
    unittest.main()
