"""The member tables of the image and imaging types in table order, and the
crossings their members make (GUID, Object, Byte[], float[][] arrays)."""
import re
import unittest
import uuid

import velmora_support as support
from generic_support import probe
from velmora.mirotal import Bitmap, Color, Icon, Image, imaging

ImageAttributes, ColorMatrix, ColorMap = imaging.ImageAttributes, imaging.ColorMatrix, imaging.ColorMap
IMAGE_ATTRIBUTES = "WrpNs_System.WrpNs_Drawing.WrpNs_Imaging.WrpCs_ImageAtt_0C843815"


def proxy_error(exception_type, message):
    return "Proxy error(%s): %s" % (exception_type, message)


def own_names(t):
    return [n for n in t.__dict__ if not n.startswith("_C_") and n not in ("__new__", "__init__", "__doc__", "__module__",
                                                                            "__repr__", "__hash__", "__eq__", "__ne__",
                                                                            "__lt__", "__le__", "__gt__", "__ge__",
                                                                            "__dealloc__", "_velmora_clr_host",
                                                                            "_additional_interfaces",
                                                                            "_implicit_interfaces")]


class MemberTableTest(support.LiveHandlesTestCase):
    # Methods, then properties, in the order of the types' tables.
    TABLES = {
        Image: "__enter__ __exit__ from_file from_stream save save_add get_frame_count select_active_frame "
               "rotate_flip remove_property_item get_encoder_parameter_list is_extended_pixel_format "
               "is_canonical_pixel_format get_pixel_format_size is_alpha_pixel_format get_bounds get_property_item "
               "set_property_item clone tag physical_dimension size width height horizontal_resolution "
               "vertical_resolution flags raw_format pixel_format frame_dimensions_list palette property_id_list "
               "property_items",
        Bitmap: "__enter__ __exit__ clone make_transparent lock_bits unlock_bits get_pixel set_pixel set_resolution",
        Icon: "__enter__ __exit__ extract_associated_icon clone save to_bitmap height size width",
        imaging.PropertyItem: "id len type value",
        imaging.ColorPalette: "flags entries",
        imaging.EncoderParameter: "__enter__ __exit__ encoder type value_type number_of_values",
        imaging.EncoderParameters: "__enter__ __exit__ param",
        imaging.ImageCodecInfo: "get_image_decoders get_image_encoders clsid format_id codec_name dll_name "
                                "format_description filename_extension mime_type flags version signature_patterns "
                                "signature_masks",
        ImageAttributes: "__enter__ __exit__ set_color_matrix clear_color_matrix set_color_matrices set_threshold "
                         "clear_threshold set_gamma clear_gamma set_no_op clear_no_op set_color_key clear_color_key "
                         "set_output_channel clear_output_channel set_output_channel_color_profile "
                         "clear_output_channel_color_profile set_remap_table clear_remap_table set_wrap_mode clone "
                         "set_brush_remap_table clear_brush_remap_table get_adjusted_palette",
        ColorMatrix: " ".join("matrix%d%d" % (r, c) for r in range(5) for c in range(5)),
    }

    def test_tables(self):
        for t, names in self.TABLES.items():
            with self.subTest(type=t.__name__):
                self.assertEqual(own_names(t), names.split())


class CrossingTest(support.LiveHandlesTestCase):

    def test_object_tag(self):
        image = Bitmap(2, 2)
        self.assertIsNone(image.tag)
        image.tag = Bitmap(3, 1)  # an Object crosses as a wrapper of the registered run-time type
        self.assertIs(type(image.tag), Bitmap)
        self.assertEqual(image.tag.width, 3)
        image.tag = None
        self.assertIsNone(image.tag)
        with self.assertRaises(TypeError):
            image.tag = object()
        # Python values are kept as .NET keeps a System.Object: read back equal.
        for value in ("abc", "", 7, -2 ** 40, 2 ** 63, 2.5, True, False):
            with self.subTest(value=value):
                image.tag = value
                self.assertEqual((type(image.tag), image.tag), (type(value), value))
        kept = [1, "two"]
        image.tag = kept
        self.assertIs(image.tag, kept)
        self.assertIsNone(image.clone().tag)  # a clone starts without a tag

    def test_colour_matrix(self):
        rows = tuple(tuple(float(r == c) for c in range(5)) for r in range(5))
        matrix = ColorMatrix(rows)
        matrix.matrix34 = 0.1
        self.assertEqual(matrix.matrix34, 0.10000000149011612)
        with self.assertRaises(TypeError) as caught:
            ColorMatrix(1)
        self.assertEqual(len(caught.exception.args[0]), 2)

    def test_property_items_are_kept(self):
        # The image keeps copies of the items set and hands out copies; an id it
        # does not hold is refused, as GDI+ refuses it.
        missing = proxy_error("System.ArgumentException", "Property cannot be found.")
        image = Bitmap(2, 2)
        self.assertEqual((list(image.property_id_list), list(image.property_items)), ([], []))
        for operation in (image.get_property_item, image.remove_property_item):
            with self.assertRaisesRegex(RuntimeError, "^%s$" % re.escape(missing)):
                operation(0x010F)
        item = probe.wrap_object(imaging.PropertyItem,
                                 support.standin().gen_new_object(b"System.Drawing.Imaging.PropertyItem"))
        for propid, value in ((0x010F, b"maker\0"), (0x0110, b"model\0"), (0x010F, b"other\0")):
            item.id, item.value, item.len, item.type = propid, value, len(value), 2
            image.set_property_item(item)
        item.value = b"changed"  # the image holds its own copy
        self.assertEqual(list(image.property_id_list), [0x010F, 0x0110])
        self.assertEqual([p.value for p in image.property_items], [b"other\0", b"model\0"])
        got = image.get_property_item(0x0110)
        self.assertEqual((got.id, got.len, got.type, got.value), (0x0110, 6, 2, b"model\0"))
        got.value = b"x"
        self.assertEqual(image.get_property_item(0x0110).value, b"model\0")
        copy = image.clone()
        image.remove_property_item(0x010F)
        self.assertEqual(list(image.property_id_list), [0x0110])
        self.assertEqual(list(copy.property_id_list), [0x010F, 0x0110])
        with self.assertRaises(RuntimeError):
            image.set_property_item(None)

    def test_colour_matrix_keeps_its_rows(self):
        def elements(matrix):
            return [[getattr(matrix, "matrix%d%d" % (r, c)) for c in range(5)] for r in range(5)]
        numbers = [[r * 5 + c + 0.5 for c in range(5)] for r in range(5)]
        wider = [row + [99.0] for row in numbers] + [[99.0] * 6]  # .NET reads five of each
        for label, rows in (("lists", numbers), ("tuples", tuple(tuple(row) for row in numbers)),
                            ("list of tuples", [tuple(row) for row in numbers]), ("wider", wider)):
            with self.subTest(label):
                self.assertEqual(elements(ColorMatrix(rows)), numbers)
                self.assertEqual(elements(ColorMatrix(new_color_matrix=rows)), numbers)
        self.assertEqual(elements(ColorMatrix()), [[float(r == c) for c in range(5)] for r in range(5)])
        short = proxy_error("System.IndexOutOfRangeException", "Index was outside the bounds of the array.")
        null = proxy_error("System.NullReferenceException", "Object reference not set to an instance of an object.")
        for rows, message in ((numbers[:4], short), ([row[:4] for row in numbers], short), (None, null),
                              (numbers[:2] + [None] + numbers[3:], null)):
            with self.subTest(rows=rows):
                with self.assertRaisesRegex(RuntimeError, "^%s$" % re.escape(message)):
                    ColorMatrix(rows)

    def test_image_attribute_overloads(self):
        # arguments, keywords, delegate reached
        cases = [((ColorMatrix(),), {}, "call_000_SetColorMatrix"),
                 ((ColorMatrix(), 1), {}, "call_001_SetColorMatrix"),
                 ((ColorMatrix(), 0, 1), {}, "call_002_SetColorMatrix"),
                 ((), {"new_color_matrix": None, "mode": 0, "type": 1}, "call_002_SetColorMatrix")]
        with ImageAttributes() as attributes:
            for positional, keywords, delegate in cases:
                with self.subTest(delegate=delegate, keywords=keywords):
                    support.standin().journal_clear()
                    attributes.set_color_matrix(*positional, **keywords)
                    self.assertEqual([c[2] for c in support.standin().calls(IMAGE_ATTRIBUTES)], [delegate])
            with self.assertRaises(TypeError) as caught:
                attributes.set_color_matrix(ColorMatrix(), flags=0, type=1)
            self.assertEqual(len(caught.exception.args[0]), 3)
            attributes.set_remap_table([ColorMap(), ColorMap()])
            self.assertIs(type(attributes.clone()), ImageAttributes)

    def test_guid_crossing(self):
        made = uuid.uuid4()
        fmt = imaging.ImageFormat(guid=made)
        self.assertEqual(fmt.guid, made)
        with self.assertRaises(TypeError) as caught:
            imaging.ImageFormat(str(made))
        self.assertEqual(str(caught.exception), "can't build Guid from 'str'")


if __name__ == "__main__":
    unittest.main()
