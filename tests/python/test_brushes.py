"""Brush, SolidBrush, TextureBrush, Brushes and SystemBrushes: construction
by the delegate each call reaches, what a brush keeps, what .NET refuses,
disposal, the stock brushes and binding failures."""
import unittest

import paint_support
from paint_support import PaintTestCase, model
from paint_tables import SHIMS, STOCK_COLORS, SYSTEM_BRUSHES, snake
from velmora.mirotal import (Bitmap, Brush, Brushes, Color, Image, Pen, Rectangle, RectangleF, SolidBrush,
                             SystemBrushes, SystemColors, TextureBrush, drawing2d)

IDENTITY = [1, 0, 0, 1, 0, 0]


class SolidBrushTest(PaintTestCase):

    def test_colour_is_kept(self):
        brush = SolidBrush(color=Color.red)
        self.assertEqual(self.reached("SolidBrush"), ["ctor_000_SolidBrush"])
        self.assertEqual(brush.color, Color.red)
        brush.color = Color.from_argb(10, 20, 30, 40)
        self.assertEqual(brush.color, Color.from_argb(10, 20, 30, 40))
        self.assertEqual(model(brush)["color"], [10, 20, 30, 40])
        self.assertIsNot(brush.color, brush.color)

    def test_refused_arguments(self):
        for args, kwargs in (((), {}), ((Color.red, Color.red), {}), ((), {"colour": Color.red})):
            with self.subTest(args=args, kwargs=kwargs):
                with self.assertRaises(TypeError) as caught:
                    SolidBrush(*args, **kwargs)
                self.assertNotIsInstance(caught.exception.args[0], list)
        with self.assertRaises(TypeError) as caught:
            SolidBrush(None)
        self.assertEqual(str(caught.exception), "argument should be Color, not 'NoneType'")
        brush = SolidBrush(Color.red)
        with self.assertRaises(TypeError):
            brush.color = 5
        self.assertEqual(self.reached("SolidBrush"), ["ctor_000_SolidBrush"])

    def test_clone_and_brush_results(self):
        brush = SolidBrush(Color.blue)
        clone = brush.clone()
        self.assertIs(type(clone), SolidBrush)
        self.assertEqual(self.reached("SolidBrush")[-1], "call_000_Clone")
        clone.color = Color.red
        self.assertEqual(brush.color, Color.blue)
        declared = Pen(brush).brush  # the declared type, not SolidBrush
        self.assertIs(type(declared), Brush)
        self.assertIs(type(declared.clone()), SolidBrush)  # the shim builds the registered type
        self.assertEqual(self.reached("Brush"), ["call_000_Clone"])
        self.assertFalse(hasattr(declared, "color"))

    def test_disposal(self):
        with SolidBrush(Color.red) as brush:
            self.assertEqual(brush.color, Color.red)
        for use in (lambda: brush.color, lambda: setattr(brush, "color", Color.blue), brush.clone):
            with self.subTest(use=use):
                self.assertDotNetError("System.ArgumentException", use)


class StockBrushTest(PaintTestCase):

    def test_names_in_order(self):
        for cls, names in ((Brushes, STOCK_COLORS), (SystemBrushes, SYSTEM_BRUSHES)):
            with self.subTest(cls=cls.__name__):
                self.assertEqual(paint_support.static_names(cls), [snake(n) for n in names])

    def test_stock_brushes_have_their_colour(self):
        for name in STOCK_COLORS:
            with self.subTest(name=name):
                brush = getattr(Brushes, snake(name))
                self.assertIs(type(brush), Brush)
                self.assertEqual(self.reached("Brushes"), ["getsa_" + name])
                self.assertEqual(brush.clone().color, getattr(Color, snake(name)))
        self.assertEqual(Pen(Brushes.red).color, Color.red)
        self.assertEqual(Brushes.red, Brushes.red)

    def test_system_brushes(self):
        for name in SYSTEM_BRUSHES:
            with self.subTest(name=name):
                system = getattr(SystemColors, snake(name))
                self.assertEqual(getattr(SystemBrushes, snake(name)).clone().color, system)
                self.assertEqual(SystemBrushes.from_system_color(c=system), getattr(SystemBrushes, snake(name)))
        self.assertDotNetError("System.ArgumentException", SystemBrushes.from_system_color, Color.red)
        with self.assertRaises(TypeError) as caught:
            SystemBrushes.from_system_color(5)
        self.assertEqual(str(caught.exception), "argument should be Color, not 'int'")

    def test_stock_brushes_refuse_changes(self):
        solid = Brushes.red.clone()
        solid.color = Color.blue  # the clone is the program's own
        text = self.assertDotNetError("System.ArgumentException", Brushes.red.__exit__, None, None, None)
        self.assertIn("Changes cannot be made to Brush", text)
        self.assertEqual(Brushes.red.clone().color, Color.red)


class TextureBrushTest(PaintTestCase):

    def setUp(self):
        super().setUp()
        self.image = Bitmap(4, 4)

    def tearDown(self):
        del self.image

    def test_overloads(self):
        img, rect, rect_f = self.image, Rectangle(0, 0, 2, 2), RectangleF(0, 0, 1.5, 2)
        wrap = drawing2d.WrapMode
        cases = [
            ((img,), {}, "ctor_000_TextureBrush", 0, None),
            ((), {"bitmap": img}, "ctor_000_TextureBrush", 0, None),
            ((img, 2), {}, "ctor_001_TextureBrush", 2, None),
            ((img, wrap.TILE_FLIP_X), {}, "ctor_001_TextureBrush", int(wrap.TILE_FLIP_X), None),
            ((img, 2.0), {}, "ctor_001_TextureBrush", 2, None),
            ((img, 1, rect_f), {}, "ctor_002_TextureBrush", 1, [0, 0, 1.5, 2]),
            ((img, 0, rect), {}, "ctor_003_TextureBrush", 0, [0, 0, 2, 2]),
            ((img, rect_f), {}, "ctor_004_TextureBrush", 0, [0, 0, 1.5, 2]),
            ((img, rect_f, None), {}, "ctor_005_TextureBrush", 0, [0, 0, 1.5, 2]),
            ((img, rect), {}, "ctor_006_TextureBrush", 0, [0, 0, 2, 2]),
            ((), {"image": img, "dst_rect": rect, "image_attr": None}, "ctor_007_TextureBrush", 0, [0, 0, 2, 2]),
        ]
        for args, kwargs, delegate, wrap_mode, destination in cases:
            with self.subTest(args=args, kwargs=kwargs):
                brush = TextureBrush(*args, **kwargs)
                self.assertEqual(self.reached("TextureBrush"), [delegate])
                self.assertEqual(model(brush)["wrap_mode"], wrap_mode)
                self.assertEqual(model(brush)["destination"], destination)

    def test_no_overload_fits(self):
        img = self.image
        for args, kwargs in (((), {"image": img}), ((img, True), {}), ((img, 2.7), {}), (("x",), {}),
                             ((img, Rectangle(0, 0, 1, 1), Pen(Color.red)), {})):
            with self.subTest(args=args, kwargs=kwargs):
                self.assertNoFormMatched(8, TextureBrush, *args, **kwargs)
                self.assertEqual(self.reached("TextureBrush"), [])

    def test_dotnet_refusals(self):
        self.assertDotNetError("System.ArgumentNullException", TextureBrush, None)
        self.assertEqual(self.reached("TextureBrush"), ["ctor_000_TextureBrush"])
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", TextureBrush, self.image, 9)
        self.assertDotNetError("System.ArgumentException", TextureBrush, self.image, Rectangle(0, 0, 0, 2))
        brush = TextureBrush(self.image)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, brush, "wrap_mode", 5)
        self.assertEqual(brush.wrap_mode, 0)

    def test_transform_groups(self):
        brush = TextureBrush(self.image)
        cases = [
            ("translate_transform", (10, 20), "call_000_TranslateTransform", [1, 0, 0, 1, 10, 20]),
            ("scale_transform", (2, 3), "call_000_ScaleTransform", [2, 0, 0, 3, 10, 20]),
            ("scale_transform", (2, 2, 1), "call_001_ScaleTransform", [4, 0, 0, 6, 20, 40]),
            ("translate_transform", (1, 1, 0), "call_001_TranslateTransform", [4, 0, 0, 6, 24, 46]),
            ("rotate_transform", (180,), "call_000_RotateTransform", [-4, 0, 0, -6, 24, 46]),
            ("reset_transform", (), "call_000_ResetTransform", IDENTITY),
        ]
        self.reached("TextureBrush")
        for name, args, delegate, elements in cases:
            with self.subTest(name=name, args=args):
                getattr(brush, name)(*args)
                self.assertEqual(self.reached("TextureBrush"), [delegate])
                self.assertEqual([round(v, 4) + 0.0 for v in model(brush)["transform"]], elements)
        self.assertNoFormMatched(2, brush.rotate_transform, "x")
        self.assertNoFormMatched(2, brush.multiply_transform, 1)
        brush.translate_transform(5, 6)
        other = TextureBrush(self.image)
        other.transform = brush.transform
        other.multiply_transform(brush.transform, 1)
        self.assertEqual(model(other)["transform"], [1, 0, 0, 1, 10, 12])

    def test_properties(self):
        brush = TextureBrush(self.image, 1)
        brush.wrap_mode = 4
        self.assertEqual(brush.wrap_mode, 4)
        self.assertIs(type(brush.image), Image)
        self.assertIsNot(brush.image, brush.image)
        with self.assertRaises(AttributeError):
            brush.image = self.image
        self.assertIsInstance(brush, Brush)
        pen = Pen(brush, 2)
        self.assertEqual(pen.pen_type, int(drawing2d.PenType.TEXTURE_FILL))
        self.assertDotNetError("System.ArgumentException", lambda: pen.color)  # a texture pen has no colour
        clone = brush.clone()
        self.assertIs(type(clone), TextureBrush)
        self.assertEqual(model(clone), model(brush))

    def test_disposal(self):
        with TextureBrush(self.image) as brush:
            brush.rotate_transform(10)
        for use in (lambda: brush.wrap_mode, lambda: brush.image, brush.reset_transform, brush.clone,
                    lambda: Pen(brush)):
            with self.subTest(use=use):
                self.assertDotNetError("System.ArgumentException", use)


class BrushBindingFailureTest(unittest.TestCase):
    """A missing shim method, each in a fresh interpreter."""

    CODE = paint_support.REPORT + """
print(json.dumps([report(lambda: m.SolidBrush(m.Color.red)), report(lambda: m.TextureBrush(m.Bitmap(2, 2))),
                  report(lambda: m.Brushes.red), report(lambda: m.SystemBrushes.window),
                  report(lambda: m.Pen(m.Color.red).brush)]))
"""

    def test_base_host(self):
        message = paint_support.binding_message("Brush", "btp_IsAssignableTo")
        result = paint_support.run_with_missing([SHIMS["Brush"] + "::btp_IsAssignableTo"], self.CODE)
        chained = ["TypeError", "one or more refereced type is not initialized", message]
        own = ["TypeError", message, None]
        self.assertEqual(result, [chained, chained, own, own, own])

    def test_own_host(self):
        message = paint_support.binding_message("TextureBrush", "get_Image")
        result = paint_support.run_with_missing([SHIMS["TextureBrush"] + "::get_Image"], self.CODE)
        self.assertEqual(result, [["ok", "SolidBrush"], ["TypeError", message, None], ["ok", "Brush"],
                                  ["ok", "Brush"], ["ok", "Brush"]])

    def test_idisposable_host(self):
        shim = "Velmora.Tessfold.Interop.SiApiDisposable"
        message = paint_support.binding_message(None, "IsAssignableTo", shim)
        result = paint_support.run_with_missing([shim + "::IsAssignableTo"], self.CODE)
        self.assertEqual(result, [["TypeError", "one or more refereced type is not initialized", message]] * 5)


if __name__ == "__main__":
    unittest.main()
