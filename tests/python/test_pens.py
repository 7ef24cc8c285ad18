"""Pen, Pens and SystemPens: the overload groups by the delegate each call
reaches, what a pen keeps, what .NET refuses, disposal, the stock pens and
binding failures."""
import math
import unittest

import paint_support
from paint_support import PaintTestCase, model
from paint_tables import SHIMS, STOCK_COLORS, SYSTEM_PENS, snake
from velmora.mirotal import (Brush, Color, Pen, Pens, SolidBrush, SystemColors, SystemPens,
                             drawing2d)

IDENTITY = [1, 0, 0, 1, 0, 0]


def rounded(values, digits=4):
    return [round(v, digits) + 0.0 for v in values]


class PenConstructionTest(PaintTestCase):

    def test_overloads(self):
        red = Color.red
        brush = SolidBrush(Color.blue)
        cases = [
            ((red,), {}, "ctor_000_Pen", 1.0),
            ((red, 2), {}, "ctor_001_Pen", 2.0),
            ((), {"color": red, "width": 2.5}, "ctor_001_Pen", 2.5),
            ((brush,), {}, "ctor_002_Pen", 1.0),
            ((brush, 3.5), {}, "ctor_003_Pen", 3.5),
            ((), {"brush": brush, "width": 1}, "ctor_003_Pen", 1.0),
        ]
        for args, kwargs, delegate, width in cases:
            with self.subTest(args=args, kwargs=kwargs):
                pen = Pen(*args, **kwargs)
                self.assertEqual(self.reached("Pen"), [delegate])
                self.assertEqual(model(pen)["width"], width)

    def test_no_overload_fits(self):
        for args in ((), ("x",), (Color.red, True), (Color.red, 1, 2)):
            with self.subTest(args=args):
                texts = self.assertNoFormMatched(4, Pen, *args)
                self.assertEqual(self.reached("Pen"), [])
        texts = self.assertNoFormMatched(4, Pen, "x")
        self.assertEqual(texts[0], "argument should be Color, not 'str'")
        self.assertEqual(texts[2], "can't build Brush value from 'str'")

    def test_dotnet_refusals_end_the_group(self):
        # None reaches the Brush overload (the colour converter refuses it).
        self.assertDotNetError("System.ArgumentNullException", Pen, None)
        self.assertEqual(self.reached("Pen"), ["ctor_002_Pen"])
        for args in ((Color.red, -1), (Color.red, math.nan), (SolidBrush(Color.red), -0.5)):
            with self.subTest(args=args):
                self.assertDotNetError("System.ArgumentException", Pen, *args)

    def test_pen_from_a_brush(self):
        solid = SolidBrush(Color.green)
        pen = Pen(solid, 2)
        self.assertEqual((pen.pen_type, pen.color), (int(drawing2d.PenType.SOLID_COLOR), Color.green))
        solid.color = Color.red  # the pen keeps its own colour
        self.assertEqual(pen.color, Color.green)
        self.assertIs(type(pen.brush), Brush)


class PenTransformTest(PaintTestCase):

    def setUp(self):
        super().setUp()
        self.pen = Pen(Color.black)
        self.reached("Pen")

    def tearDown(self):
        del self.pen

    def test_groups(self):
        moved = Pen(Color.red)
        moved.translate_transform(1, 2)
        matrix = moved.transform
        self.reached("Pen")
        cases = [
            ("multiply_transform", (matrix,), {}, "call_000_MultiplyTransform"),
            ("multiply_transform", (matrix, 1), {}, "call_001_MultiplyTransform"),
            ("multiply_transform", (), {"matrix": matrix, "order": 0}, "call_001_MultiplyTransform"),
            ("translate_transform", (1, 2), {}, "call_000_TranslateTransform"),
            ("translate_transform", (1, 2, 1), {}, "call_001_TranslateTransform"),
            ("scale_transform", (2, 3), {}, "call_000_ScaleTransform"),
            ("scale_transform", (), {"sx": 2, "sy": 3, "order": 1}, "call_001_ScaleTransform"),
            ("rotate_transform", (30,), {}, "call_000_RotateTransform"),
            ("rotate_transform", (30, 1), {}, "call_001_RotateTransform"),
            ("rotate_transform", (), {"angle": 30, "order": 1}, "call_001_RotateTransform"),
        ]
        for name, args, kwargs, delegate in cases:
            with self.subTest(name=name, args=args, kwargs=kwargs):
                self.assertIsNone(getattr(self.pen, name)(*args, **kwargs))
                self.assertEqual(self.reached("Pen"), [delegate])
        for name, args in (("rotate_transform", ("x",)), ("rotate_transform", (30, True)),
                           ("translate_transform", (1,)), ("multiply_transform", (5,)), ("scale_transform", ())):
            with self.subTest(name=name, args=args):
                self.assertNoFormMatched(2, getattr(self.pen, name), *args)
                self.assertEqual(self.reached("Pen"), [])

    def test_composition(self):
        pen = self.pen
        pen.translate_transform(10, 20)
        pen.scale_transform(2, 3)  # prepended: scales before translating
        self.assertEqual(model(pen)["transform"], [2, 0, 0, 3, 10, 20])
        pen.scale_transform(2, 2, 1)  # appended: scales the translation too
        self.assertEqual(model(pen)["transform"], [4, 0, 0, 6, 20, 40])
        pen.reset_transform()
        pen.rotate_transform(90)
        self.assertEqual(rounded(model(pen)["transform"]), [0, 1, -1, 0, 0, 0])
        pen.reset_transform()
        self.assertEqual(model(pen)["transform"], IDENTITY)

    def test_matrix_property_and_multiply(self):
        source = Pen(Color.red)
        source.translate_transform(3, 4)
        matrix = source.transform
        self.assertIsInstance(matrix, drawing2d.Matrix)
        self.assertEqual(model(matrix)["elements"], [1, 0, 0, 1, 3, 4])
        self.pen.transform = matrix
        self.pen.multiply_transform(matrix, 1)
        self.assertEqual(model(self.pen)["transform"], [1, 0, 0, 1, 6, 8])
        self.assertEqual(model(drawing2d.Matrix())["elements"], IDENTITY)
        # a matrix built from its elements carries them into the pen and back
        self.pen.transform = drawing2d.Matrix(1, 0, 0, 1, 5, 7)
        self.assertEqual(model(self.pen)["transform"], [1, 0, 0, 1, 5, 7])
        self.assertEqual(list(self.pen.transform.elements), [1, 0, 0, 1, 5, 7])

    def test_refusals(self):
        self.assertDotNetError("System.ArgumentNullException", self.pen.multiply_transform, None)
        self.assertDotNetError("System.ArgumentNullException", setattr, self.pen, "transform", None)
        self.assertDotNetError("System.ArgumentException", self.pen.rotate_transform, 30, 2)
        self.assertEqual(model(self.pen)["transform"], IDENTITY)


class PenPropertyTest(PaintTestCase):

    def test_values_are_kept(self):
        D = drawing2d
        pen = Pen(Color.red)
        cases = [
            ("width", 2.5, 2.5), ("width", 1, 1.0), ("start_cap", D.LineCap.ROUND, 2),
            ("end_cap", D.LineCap.ARROW_ANCHOR, 20), ("dash_cap", D.DashCap.TRIANGLE, 3),
            ("line_join", D.LineJoin.BEVEL, 1), ("miter_limit", 4.0, 4.0), ("miter_limit", 0.5, 1.0),
            ("alignment", D.PenAlignment.INSET, 1), ("dash_style", D.DashStyle.DASH_DOT, 3),
            ("dash_offset", 1.5, 1.5), ("start_cap", 2.0, 2),
        ]
        for name, value, expected in cases:
            with self.subTest(name=name, value=value):
                setattr(pen, name, value)
                self.assertEqual(getattr(pen, name), expected)
                self.assertIs(type(getattr(pen, name)), type(expected))
        self.assertEqual(model(pen)["caps"], [2, 20, 3])
        self.assertEqual(model(pen)["dashes"], [3, 1, 1, 1])

    def test_colour_and_brush(self):
        pen = Pen(Color.red)
        pen.color = Color.blue
        self.assertEqual((pen.color, model(pen)["color"]), (Color.blue, [255, 0, 0, 255]))
        self.assertIsNot(pen.color, pen.color)
        pen.brush = SolidBrush(Color.green)
        self.assertEqual(pen.color, Color.green)
        self.assertDotNetError("System.ArgumentNullException", setattr, pen, "brush", None)
        self.assertEqual(pen.color, Color.green)

    def test_dash_pattern(self):
        pen = Pen(Color.red)
        self.assertEqual(list(pen.dash_pattern), [])
        for value in ([2, 1.5], (3, 1, 1, 1), range(1, 3)):
            with self.subTest(value=value):
                pen.dash_pattern = value
                self.assertEqual(list(pen.dash_pattern), [float(v) for v in value])
                self.assertEqual(pen.dash_style, int(drawing2d.DashStyle.CUSTOM))
        other = Pen(Color.blue)
        other.dash_pattern = pen.dash_pattern  # a .NET array passes as it is
        self.assertEqual(model(other)["dashes"], [1, 2])
        self.assertIsNot(pen.dash_pattern, pen.dash_pattern)

    def test_float_arrays_refused(self):
        pen = Pen(Color.red)
        pen.dash_pattern = [4, 2]
        for value, error in ((None, "System.ArgumentException"), ([], "System.ArgumentException"),
                             ([1, 0], "System.ArgumentException"), ([1, -2], "System.ArgumentException")):
            with self.subTest(value=value):
                self.assertDotNetError(error, setattr, pen, "dash_pattern", value)
                self.assertEqual(list(pen.dash_pattern), [4, 2])
        with self.assertRaises(TypeError):
            pen.dash_pattern = ["x"]
        for value in (5, {1.0}):
            with self.subTest(value=value):
                with self.assertRaises(TypeError) as caught:
                    pen.dash_pattern = value
                self.assertEqual(str(caught.exception), "can't build Array value from '%s'" % type(value).__name__)

    def test_compound_array(self):
        pen = Pen(Color.red)
        self.assertEqual(list(pen.compound_array), [])
        pen.compound_array = [0, 0.25, 0.75, 1]
        self.assertEqual(list(pen.compound_array), [0, 0.25, 0.75, 1])
        for value, error in ((None, "System.ArgumentNullException"), ([0.5], "System.ArgumentException"),
                             ([0.5, 0.25], "System.ArgumentException"), ([0, 2], "System.ArgumentException")):
            with self.subTest(value=value):
                self.assertDotNetError(error, setattr, pen, "compound_array", value)
        self.assertEqual(model(pen)["compound"], [0, 0.25, 0.75, 1])

    def test_enumeration_values_refused(self):
        pen = Pen(Color.red)
        cases = [("dash_style", 99, "DashStyle"), ("start_cap", 7, "LineCap"), ("end_cap", -1, "LineCap"),
                 ("dash_cap", 1, "DashCap"), ("line_join", 4, "LineJoin"), ("alignment", 5, "PenAlignment")]
        for name, value, enum_name in cases:
            with self.subTest(name=name):
                before = getattr(pen, name)
                text = self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException",
                                              setattr, pen, name, value)
                self.assertIn("(%d) is invalid for Enum type '%s'" % (value, enum_name), text)
                self.assertEqual(getattr(pen, name), before)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", pen.set_line_cap, 0, 0, 1)
        self.assertIsNone(pen.set_line_cap(1, 2, 2))
        self.assertEqual(model(pen)["caps"], [1, 2, 2])
        with self.assertRaises(TypeError) as caught:
            pen.set_line_cap(1, 2)
        self.assertNotIsInstance(caught.exception.args[0], list)

    def test_width_refused(self):
        pen = Pen(Color.red, 3)
        for value in (-1, -0.001, math.nan):
            with self.subTest(value=value):
                self.assertDotNetError("System.ArgumentException", setattr, pen, "width", value)
        self.assertEqual(pen.width, 3.0)

    def test_read_only_and_deletion(self):
        pen = Pen(Color.red)
        with self.assertRaises(AttributeError):
            pen.pen_type = 1
        with self.assertRaises(TypeError):
            del pen.width
        self.assertEqual(pen.width, 1.0)

    def test_clone_keeps_everything(self):
        pen = Pen(Color.red, 4)
        pen.dash_pattern = [2, 1]
        pen.rotate_transform(90)
        clone = pen.clone()
        self.assertIs(type(clone), Pen)
        self.assertEqual(model(clone), model(pen))
        clone.width = 1
        self.assertEqual(pen.width, 4.0)


class PenDisposalTest(PaintTestCase):

    def test_with_disposes(self):
        with Pen(Color.red) as pen:
            self.assertIsInstance(pen, Pen)
            self.assertEqual(pen.width, 1.0)
        uses = [lambda: pen.width, lambda: setattr(pen, "width", 2), pen.clone, pen.reset_transform,
                lambda: pen.dash_pattern, lambda: pen.color]
        for use in uses:
            with self.subTest(use=use):
                self.assertDotNetError("System.ArgumentException", use)
        pen.__exit__(None, None, None)  # disposing twice is allowed

    def test_exception_in_block_propagates(self):
        with self.assertRaises(KeyError):
            with Pen(Color.red) as pen:
                raise KeyError("x")
        self.assertDotNetError("System.ArgumentException", lambda: pen.width)

    def test_wrapper_without_a_pen(self):
        blank = Pen.__new__(Pen)
        for use in (lambda: blank.width, blank.clone, lambda: Pen(Color.red).multiply_transform(blank)):
            with self.subTest(use=use):
                self.assertDotNetError("System.NullReferenceException", use)

    def test_disposed_brush_is_refused(self):
        with SolidBrush(Color.red) as brush:
            pass
        self.assertDotNetError("System.ArgumentException", Pen, brush)


class StockPenTest(PaintTestCase):

    def test_names_in_order(self):
        for cls, names in ((Pens, STOCK_COLORS), (SystemPens, SYSTEM_PENS)):
            with self.subTest(cls=cls.__name__):
                self.assertEqual(paint_support.static_names(cls), [snake(n) for n in names])

    def test_stock_pens(self):
        for name in STOCK_COLORS:
            with self.subTest(name=name):
                pen = getattr(Pens, snake(name))
                self.assertIs(type(pen), Pen)
                self.assertEqual(pen.color, getattr(Color, snake(name)))
                self.assertEqual(self.reached("Pens"), ["getsa_" + name])
        self.assertEqual(Pens.red, Pens.red)  # one .NET pen, two wrappers
        self.assertIsNot(Pens.red, Pens.red)

    def test_system_pens(self):
        for name in SYSTEM_PENS:
            with self.subTest(name=name):
                pen = getattr(SystemPens, snake(name))
                self.assertEqual(pen.color, getattr(SystemColors, snake(name)))
                self.assertEqual(SystemPens.from_system_color(getattr(SystemColors, snake(name))), pen)

    def test_from_system_color_refusals(self):
        self.assertEqual(SystemPens.from_system_color(c=SystemColors.window).width, 1.0)
        self.assertDotNetError("System.ArgumentException", SystemPens.from_system_color, Color.red)
        self.assertDotNetError("System.ArgumentException", SystemPens.from_system_color, Color.from_argb(1, 2, 3))
        for args, kwargs in (((5,), {}), ((), {"color": SystemColors.window}), ((), {})):
            with self.subTest(args=args, kwargs=kwargs):
                with self.assertRaises(TypeError):
                    SystemPens.from_system_color(*args, **kwargs)

    def test_stock_pens_refuse_changes(self):
        pen = Pens.red
        changes = [lambda: setattr(pen, "width", 2), lambda: setattr(pen, "color", Color.blue),
                   lambda: pen.rotate_transform(5), pen.reset_transform, lambda: pen.__exit__(None, None, None)]
        for change in changes:
            with self.subTest(change=change):
                text = self.assertDotNetError("System.ArgumentException", change)
                self.assertIn("Changes cannot be made to Pen", text)
        self.assertEqual((Pens.red.width, model(Pens.red)["transform"]), (1.0, IDENTITY))
        clone = pen.clone()
        clone.width = 5  # a clone is the program's own
        self.assertFalse(model(clone)["stock"])


class PenBindingFailureTest(unittest.TestCase):
    """A missing shim method, each in a fresh interpreter."""

    CODE = paint_support.REPORT + """
print(json.dumps([report(lambda: m.Pen(m.Color.red)), report(lambda: m.Pens.red),
                  report(lambda: m.SystemPens.window), report(lambda: m.Pen(m.Color.red).width)]))
"""

    def test_own_host(self):
        message = paint_support.binding_message("Pen", "get_Width")
        result = paint_support.run_with_missing([SHIMS["Pen"] + "::get_Width"], self.CODE)
        self.assertEqual(result, [["TypeError", message, None]] * 4)

    def test_idisposable_host(self):
        shim = "Velmora.Tessfold.Interop.SiApiDisposable"
        message = paint_support.binding_message(None, "IsAssignableTo", shim)
        result = paint_support.run_with_missing([shim + "::IsAssignableTo"], self.CODE)
        chained = ["TypeError", "one or more refereced type is not initialized", message]
        self.assertEqual(result, [chained] * 4)

    def test_stock_host_alone(self):
        message = paint_support.binding_message("Pens", "getsa_Red")
        result = paint_support.run_with_missing([SHIMS["Pens"] + "::getsa_Red"], self.CODE)
        self.assertEqual(result, [["ok", "Pen"], ["TypeError", message, None], ["ok", "Pen"], ["ok", "float"]])


if __name__ == "__main__":
    unittest.main()
