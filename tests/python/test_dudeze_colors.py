"""Colour formats and colour operations: the types' shapes and member
tables, the effective colour of every colour kind under every colour
operation against a colorsys reference, kinds switched by their setters,
scheme colours through the default scheme and the document's theme, the
operations' constructor, list and copies, and all of it kept through save and
load."""
import collections
import ctypes
import io
import unittest

import velmora_support
from dudeze_colors_tables import (DEFAULT_SCHEME, MEMBERS, OPERATIONS, SYSTEM_COLORS, TYPES, apply, f32, from_hsl,
                                  from_rgb, to_argb, transformed)
from dudeze_generic_support import handle_of
from dudeze_shape_support import wrapped
from velmora import dudeze
from velmora import mirotal

OP = dudeze.ColorTransformOperation


def argb(color):
    """A drawing Color's (a, r, g, b)."""
    return (color.a, color.r, color.g, color.b)


def new_shape(deck=None):
    deck = deck or dudeze.Presentation()
    return deck, deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50)


# Every colour kind: how a format is given it and the reference of its base colour.
def _rgb(fmt):
    fmt.color = mirotal.Color.from_argb(255, 200, 60, 30)
    return from_rgb(0xC83C1E)


def _rgb_percentage(fmt):
    fmt.float_r, fmt.float_g, fmt.float_b = 0.2, 0.5, 1.0
    return from_rgb(0x3380FF)


def _hsl(fmt):
    fmt.hue, fmt.saturation, fmt.luminance = 200, 0.75, 0.375
    return from_hsl(200, 0.75, 0.375)


def _scheme(fmt):
    fmt.scheme_color = dudeze.SchemeColor.ACCENT2
    return from_rgb(DEFAULT_SCHEME["ACCENT2"])


def _preset(fmt):
    fmt.preset_color = dudeze.PresetColor.CORNFLOWER_BLUE
    return from_rgb(0x6495ED)


def _system(fmt):
    fmt.system_color = dudeze.SystemColor.HIGHLIGHT
    c = mirotal.SystemColors.highlight
    return (c.r / 255, c.g / 255, c.b / 255, c.a / 255)


KINDS = [("RGB", _rgb), ("RGB_PERCENTAGE", _rgb_percentage), ("HSL", _hsl), ("SCHEME", _scheme),
         ("PRESET", _preset), ("SYSTEM", _system)]


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (base, markers) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze." + name)
                if markers is not None:
                    self.assertEqual({getattr(m, "__name__", m) for m in t._additional_interfaces}, set(markers))
                self.assertIs(t.__base__, getattr(dudeze, base) if base else object)
                if name != "ColorOperation":
                    with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                        t()

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(dudeze, name), methods, properties)

    def test_format_classes_are_pvi_objects(self):
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        self.assertIsInstance(fmt, dudeze.ColorFormat)
        self.assertIsInstance(fmt, dudeze.PVIObject)
        self.assertNotIn("as_i_presentation_component", vars(dudeze.ColorFormat))
        self.assertIsInstance(fmt.as_i_presentation_component, dudeze.ColorFormat)
        self.assertIsInstance(fmt.as_i_fill_param_source, dudeze.ColorFormat)
        self.assertIsInstance(fmt.color_transform, dudeze.ColorOperationCollection)
        self.assertIsNot(fmt.color_transform, fmt.color_transform)


    def test_unregistered_classes_come_back_as_the_interface(self):
        _, shape = new_shape()
        lib = velmora_support.control_library(ctypes.PyDLL)
        set_object = lib.velmora_standin_gen_set_property_object
        set_object.restype, set_object.argtypes = ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
        fill = shape.fill_format
        handle = set_object(handle_of(fill), b"SolidFillColor", b"Velmora.Dudeze.OtherColorFormat")
        with self.assertRaisesRegex(TypeError, "^unknown wrapper type$"):
            wrapped(handle)  # no type of its own: the writer frees the handle
        fmt = fill.solid_fill_color
        self.assertIs(type(fmt), dudeze.IColorFormat)
        for absent in ("slide", "presentation", "as_i_presentation_component"):
            self.assertFalse(hasattr(fmt, absent), absent)
        fmt.preset_color = dudeze.PresetColor.RED  # the same colour model behind it
        self.assertEqual(argb(fmt.color), (255, 255, 0, 0))


class ColourArithmeticTest(velmora_support.LiveHandlesTestCase):
    def test_every_kind_and_operation(self):
        _, shape = new_shape()
        for kind, give in KINDS:
            for operation, parameter in OPERATIONS:
                with self.subTest(kind=kind, operation=operation):
                    fmt = shape.fill_format.solid_fill_color
                    fmt.color_transform.clear()
                    base = give(fmt)
                    self.assertEqual(dudeze.ColorType(fmt.color_type).name, kind)
                    fmt.color_transform.add(getattr(OP, operation), parameter)
                    expected = to_argb(apply(base, operation, f32(parameter)))
                    self.assertEqual(argb(fmt.color), expected)
                    self.assertEqual((fmt.r, fmt.g, fmt.b), expected[1:])

    def test_operations_apply_in_their_order(self):
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        base = _rgb(fmt)
        steps = [("SET_LUMINANCE", 0.25), ("TINT", 0.5), ("MULTIPLY_SATURATION", 0.5), ("SET_ALPHA", 0.25),
                 ("COMPLEMENT", 0.0), ("INVERSE", 0.0), ("GRAYSCALE", 0.0), ("GAMMA", 0.0)]
        # linear operations in a row share one expansion
        runs = [("TINT", 0.5), ("SHADE", 0.75), ("INVERSE", 0.0), ("MULTIPLY_SATURATION", 1.5), ("TINT", 0.4),
                ("SET_ALPHA", 0.5), ("MULTIPLY_LUMINANCE", 0.75)]
        for order in (steps, list(reversed(steps)), runs):
            with self.subTest(first=order[0][0]):
                fmt.color_transform.clear()
                for operation, parameter in order:
                    fmt.color_transform.add(getattr(OP, operation), parameter)
                expected = transformed(base, [(operation, f32(parameter)) for operation, parameter in order])
                self.assertEqual(argb(fmt.color), to_argb(expected))

    def test_hsl_parts_read_from_the_effective_colour(self):
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        fmt.color = mirotal.Color.from_argb(255, 0, 128, 255)
        import colorsys
        h, l, s = colorsys.rgb_to_hls(0, 128 / 255, 1.0)
        self.assertAlmostEqual(fmt.hue, f32(h * 360), places=4)
        self.assertAlmostEqual(fmt.saturation, f32(s), places=6)
        self.assertAlmostEqual(fmt.luminance, f32(l), places=6)
        self.assertEqual(fmt.float_g, f32(128 / 255))

    def test_hsl_colour_keeps_its_parts(self):
        # part set, value, what it reads back (the float32 nearest), from a fresh shape
        cases = [("hue", 0.1, 0.10000000149011612), ("hue", 200, 200.0), ("hue", 359.5, 359.5),
                 ("saturation", 1, 1.0), ("saturation", 0.1, 0.10000000149011612),
                 ("luminance", 0.1, 0.10000000149011612), ("luminance", 0, 0.0)]
        for prop, value, back in cases:
            with self.subTest(prop, value=value):
                _, shape = new_shape()
                fmt = shape.fill_format.solid_fill_color
                setattr(fmt, prop, value)
                self.assertEqual(fmt.color_type, dudeze.ColorType.HSL)
                self.assertEqual(getattr(fmt, prop), back)
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        fmt.hue, fmt.saturation, fmt.luminance = 120, 1, 0.25
        self.assertEqual((fmt.hue, fmt.saturation, fmt.luminance), (120.0, 1.0, 0.25))
        self.assertEqual(argb(fmt.color), (255, 0, 128, 0))


class ColourKindsTest(velmora_support.LiveHandlesTestCase):
    def test_setters_switch_the_kind(self):
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        self.assertEqual(fmt.color_type, dudeze.ColorType.NOT_DEFINED)
        cases = [("preset_color", dudeze.PresetColor.GOLD, "PRESET", (255, 255, 215, 0)),
                 ("scheme_color", dudeze.SchemeColor.TEXT2, "SCHEME", (255, 0x44, 0x54, 0x6A)),
                 ("r", 9, "RGB", (255, 9, 0x54, 0x6A)),
                 ("system_color", dudeze.SystemColor.WINDOW_TEXT, "SYSTEM",
                  argb(mirotal.SystemColors.window_text)),
                 ("luminance", 1.0, "HSL", (255, 255, 255, 255))]
        for prop, value, kind, expected in cases:
            with self.subTest(prop):
                setattr(fmt, prop, value)
                self.assertEqual(fmt.color_type, getattr(dudeze.ColorType, kind))
                self.assertIs(type(fmt.color_type), int)
                self.assertEqual(argb(fmt.color), expected)

    def test_scheme_colours_of_the_default_scheme(self):
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        for name, rgb in DEFAULT_SCHEME.items():
            with self.subTest(name):
                fmt.scheme_color = getattr(dudeze.SchemeColor, name)
                self.assertEqual(argb(fmt.color), to_argb(from_rgb(rgb)))

    def test_system_and_preset_colours_by_their_standard_values(self):
        _, shape = new_shape()
        fmt = shape.fill_format.solid_fill_color
        for name, member in SYSTEM_COLORS.items():
            with self.subTest(name):
                fmt.system_color = getattr(dudeze.SystemColor, name)
                self.assertEqual(argb(fmt.color), argb(getattr(mirotal.SystemColors, member)))
        for preset in dudeze.PresetColor:
            if preset is dudeze.PresetColor.NOT_DEFINED:
                continue
            with self.subTest(preset.name):
                fmt.preset_color = preset
                known = mirotal.Color.from_name(preset.name.title().replace("_", ""))
                self.assertEqual(argb(fmt.color), argb(known))

    def test_scheme_colour_through_the_theme(self):
        deck, shape = new_shape()
        lib = velmora_support.control_library(ctypes.PyDLL)
        set_object = lib.velmora_standin_gen_set_property_object
        set_object.restype, set_object.argtypes = ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
        theme = deck.master_theme
        scheme = wrapped(set_object(handle_of(theme), b"ColorScheme", b"Velmora.Dudeze.Theme.ColorScheme"))
        accent = wrapped(set_object(handle_of(scheme), b"Accent1", b"Velmora.Dudeze.ColorFormat"))
        accent.color = mirotal.Color.from_argb(255, 1, 2, 3)
        fmt = shape.fill_format.solid_fill_color
        fmt.scheme_color = dudeze.SchemeColor.ACCENT1
        self.assertEqual(argb(fmt.color), (255, 1, 2, 3))
        fmt.scheme_color = dudeze.SchemeColor.ACCENT2  # not in the theme: the default
        self.assertEqual(argb(fmt.color), to_argb(from_rgb(DEFAULT_SCHEME["ACCENT2"])))
        # a shape's effective fill follows its style's colour, accent 1
        self.assertEqual(argb(shape.fill_format.get_effective().solid_fill_color), (255, 1, 2, 3))

    def test_copy_from_and_to_string(self):
        _, shape = new_shape()
        source = shape.fill_format.solid_fill_color
        source.preset_color = dudeze.PresetColor.RED
        source.color_transform.add(OP.SHADE, 0.5)
        target = shape.shape_style.fill_color
        self.assertIsNone(target.copy_from(color=source))
        self.assertEqual(argb(target.color), (255, 188, 0, 0))  # half of red's linear value
        source.color_transform.clear()  # the copy holds its own operations
        self.assertEqual(len(target.color_transform), 1)
        self.assertEqual(target.to_string(dudeze.ColorStringFormat.VML), "#bc0000")
        with self.assertRaisesRegex(TypeError, "^can't build IColorFormat value from 'int'$"):
            target.copy_from(5)
        with self.assertRaisesRegex(RuntimeError, "ArgumentNullException"):
            target.copy_from(None)


class ColourOperationsTest(velmora_support.LiveHandlesTestCase):
    def test_constructor_overloads(self):
        for args, kwargs, expected in [((OP.TINT,), {}, (OP.TINT, 0.0)), ((OP.SHADE, 0.5), {}, (OP.SHADE, 0.5)),
                                       ((), {"op": OP.GAMMA, "parameter": 0.1}, (OP.GAMMA, f32(0.1)))]:
            with self.subTest(args=args, kwargs=kwargs):
                op = dudeze.ColorOperation(*args, **kwargs)
                self.assertEqual((op.operation_type, op.parameter), expected)
                self.assertIs(type(op.operation_type), int)
        with self.assertRaises(TypeError) as caught:
            dudeze.ColorOperation(True)
        self.assertEqual(len(caught.exception.args[0]), 2)

    def test_list_keeps_its_order(self):
        _, shape = new_shape()
        ops = shape.fill_format.solid_fill_color.color_transform
        self.assertIsInstance(ops.add(OP.TINT, 0.5), dudeze.ColorOperation)
        ops.add(operation=OP.INVERSE)
        self.assertIsInstance(ops.insert(0, OP.SHADE, 0.25), dudeze.ColorOperation)
        ops.insert(3, OP.GRAYSCALE)
        listed = lambda: [(o.operation_type, o.parameter) for o in ops]
        self.assertEqual(listed(), [(OP.SHADE, 0.25), (OP.TINT, 0.5), (OP.INVERSE, 0.0), (OP.GRAYSCALE, 0.0)])
        self.assertEqual([o.operation_type for o in ops[1:4:2]], [OP.TINT, OP.GRAYSCALE])
        self.assertEqual(ops[-1].operation_type, OP.GRAYSCALE)
        ops.remove_at(1)
        self.assertEqual([t for t, _ in listed()], [OP.SHADE, OP.INVERSE, OP.GRAYSCALE])
        copy = ops.clone_t()
        self.assertIsInstance(copy, dudeze.ColorOperationCollection)
        ops.clear()
        self.assertEqual((len(ops), ops.length, len(copy)), (0, 0, 3))
        for bad in (lambda: ops.insert(1, OP.TINT), lambda: ops.remove_at(0), lambda: ops.insert(-1, OP.TINT)):
            with self.assertRaisesRegex(RuntimeError, "ArgumentOutOfRangeException"):
                bad()
        with self.assertRaisesRegex(IndexError, "^list index out of range$"):
            ops[0]


class OperationAssignmentTest(velmora_support.LiveHandlesTestCase):
    SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_ColorOpe_AC0AA08F"

    def operations(self):
        _, shape = new_shape()
        ops = shape.fill_format.solid_fill_color.color_transform
        for op in (OP.TINT, OP.SHADE, OP.INVERSE):
            ops.add(op, 0.5)
        return ops

    def types(self, ops):
        return [o.operation_type for o in ops]

    def stores(self):
        calls = velmora_support.standin().calls()
        return [c[2] for c in calls if c[1] == self.SHIM and c[2].startswith("btp_") and "Set" in c[2]]

    def test_items_and_slices_replaced_in_place(self):
        ops = self.operations()
        ops[0] = dudeze.ColorOperation(OP.GAMMA)
        ops[-1] = dudeze.ColorOperation(OP.GRAYSCALE)
        self.assertEqual(self.types(ops), [OP.GAMMA, OP.SHADE, OP.GRAYSCALE])
        ops[0:2] = [dudeze.ColorOperation(OP.COMPLEMENT), dudeze.ColorOperation(OP.TINT, 0.25)]
        ops[::2] = (dudeze.ColorOperation(OP.SET_HUE, 30), dudeze.ColorOperation(OP.ADD_HUE, 10))
        self.assertEqual(self.types(ops), [OP.SET_HUE, OP.TINT, OP.ADD_HUE])
        self.assertEqual(ops[1].parameter, 0.25)
        ops[1:1] = []
        self.assertEqual(len(ops), 3)

    def test_refusals(self):
        ops = self.operations()
        cases = [
            (lambda: ops.__delitem__(0), ValueError, "^elements removing not supported$"),
            (lambda: ops.__delitem__(slice(0, 2)), ValueError, "^elements removing not supported$"),
            (lambda: ops.__setitem__(0, 5), TypeError, "^can't build IColorOperation value from 'int'$"),
            (lambda: ops.__setitem__(3, dudeze.ColorOperation(OP.TINT)), IndexError, "^list index out of range$"),
            (lambda: ops.__setitem__(-4, dudeze.ColorOperation(OP.TINT)), IndexError, "^list index out of range$"),
            (lambda: ops.__setitem__(2 ** 32 + 1, dudeze.ColorOperation(OP.TINT)), IndexError,
             "^list index out of range$"),
            (lambda: ops.__setitem__("a", dudeze.ColorOperation(OP.TINT)), TypeError,
             "^list indices must be integers or slices, not str$"),
            (lambda: ops.__setitem__(slice(0, 2), [dudeze.ColorOperation(OP.TINT)]), ValueError,
             "^attempt to assign sequence of size 1 to extended slice of size 2$"),
            (lambda: ops.__setitem__(slice(3, 3), [dudeze.ColorOperation(OP.TINT)]), ValueError,
             "^attempt to assign sequence of size 1 to extended slice of size 0$"),
            (lambda: ops.__setitem__(slice(0, 1), (x for x in [dudeze.ColorOperation(OP.TINT)])), TypeError,
             "^must assign iterable to extended slice$"),
            # every item is converted before the first is written
            (lambda: ops.__setitem__(slice(0, 2), [dudeze.ColorOperation(OP.GAMMA), 5]), TypeError,
             "^can't build IColorOperation value from 'int'$"),
            (lambda: ops.__setitem__(slice(None, None, 2), (dudeze.ColorOperation(OP.GAMMA), 1.5)), TypeError,
             "^can't build IColorOperation value from 'float'$"),
            (lambda: ops.__setitem__(slice(1, 3), collections.UserList([dudeze.ColorOperation(OP.GAMMA), "x"])),
             TypeError, "^can't build IColorOperation value from 'str'$"),
        ]
        for i, (call, error, text) in enumerate(cases):
            with self.subTest(i):
                with self.assertRaisesRegex(error, text):
                    call()
        self.assertEqual(self.types(ops), [OP.TINT, OP.SHADE, OP.INVERSE])

    def test_slice_from_another_collection(self):
        ops, source = self.operations(), self.operations()
        source[0] = dudeze.ColorOperation(OP.GAMMA)
        velmora_support.standin().journal_clear()
        ops[:] = source  # .NET copies the whole slice
        self.assertEqual(self.stores(), ["btp_MpSetItemsSizable"])
        self.assertEqual(self.types(ops), [OP.GAMMA, OP.SHADE, OP.INVERSE])
        velmora_support.standin().journal_clear()
        ops[1:] = source.clone_t()[:2]  # a list: item by item
        self.assertEqual(self.stores(), ["btp_SqSetItemNoChek"] * 2)
        self.assertEqual(self.types(ops), [OP.GAMMA, OP.GAMMA, OP.SHADE])
        # a wrapped collection .NET does not copy: its items, one by one
        _, shape = new_shape()
        stops = shape.fill_format.gradient_format.gradient_stops
        stops.add(0.5, 3)
        with self.assertRaisesRegex(TypeError, "^can't build IColorOperation value from 'velmora.dudeze.GradientStop'$"):
            ops[0:1] = stops


class SaveAndLoadTest(velmora_support.LiveHandlesTestCase):
    def test_every_kind_kept(self):
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        for i, (kind, give) in enumerate(KINDS):
            shape = shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10 * i, 10, 50, 50)
            fmt = shape.fill_format.solid_fill_color
            give(fmt)
            fmt.color_transform.add(OP.SHADE, 0.75)
            fmt.color_transform.add(OP.SET_ALPHA, 0.5)
        shapes = list(shapes)[-len(KINDS):]
        before = [argb(s.fill_format.solid_fill_color.color) for s in shapes]
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        shapes = list(back.dudeze[0].shapes)[-len(KINDS):]
        after = [argb(s.fill_format.solid_fill_color.color) for s in shapes]
        self.assertEqual(after, before)
        kinds = [dudeze.ColorType(s.fill_format.solid_fill_color.color_type).name for s in shapes]
        self.assertEqual(kinds, [k for k, _ in KINDS])


if __name__ == "__main__":
    unittest.main()
