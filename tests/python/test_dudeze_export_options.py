"""Save options: the base and its interface, rendering and notes-layout
options, PDF, XPS, PPT and PPTX options and the save options factory: their
members, every setting's round trip to .NET and its refusals, the views and
the layout object the options own, and the options passed to a save."""
import io
import struct
import unittest
import uuid

import velmora_support
from export_options_tables import MEMBERS, NO_CONSTRUCTOR, OPTION_CLASSES, SETTINGS
from velmora import dudeze
from velmora import mirotal

export = dudeze.export
standin = velmora_support.standin()


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


# kind: (value set, value read back or a function of what is read, refused values)
def _color_back(c):
    return (c.a, c.r, c.g, c.b)


KINDS = {
    "bool": (True, True, [1, 0, None, "yes"]),
    "int32": (-7, -7, ["1", None, True]),
    "uint8": (75, 75, [True, "1", None]),
    "float32": (0.1, f32(0.1), ["0.1", None, True]),
    "str": ("Liberation Sans", "Liberation Sans", [5, b"x"]),
    "Color": (mirotal.Color.from_argb(200, 10, 20, 30), (200, 10, 20, 30), [None, 0x11223344, "red"]),
    "guid": (uuid.UUID("0be35203-8f91-11ce-9de3-00aa004bb851"), uuid.UUID("0be35203-8f91-11ce-9de3-00aa004bb851"),
             [None, "0be35203-8f91-11ce-9de3-00aa004bb851", 5]),
    "str_array": (["Arial", "Courier New"], ["Arial", "Courier New"], [5]),
    "uint32": (2 ** 31 + 5, 2 ** 31 + 5, [True, "1", None, 2.5]),
    "Size": (mirotal.Size(320, 240), (320, 240), [None, (320, 240), 5]),
    "bytes": (b"\x89PNG", bytearray(b"\x89PNG"), [5, "text"]),
}


def read(value, kind):
    if kind == "Color":
        return _color_back(value)
    if kind == "str_array":
        return list(value)
    if kind == "Size":
        return (value.width, value.height)
    return value


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(export, name), methods, properties, only=True)

    def test_option_classes_derive_from_save_options(self):
        for name in OPTION_CLASSES:
            with self.subTest(name):
                options = getattr(export, name)()
                self.assertIsInstance(options, export.SaveOptions)
                self.assertNotIsInstance(options, export.ISaveOptions)
                view = options.as_i_save_options
                self.assertIs(type(view), type(options))
                with self.assertRaises(AttributeError):
                    options.as_i_save_options = view

    def test_no_constructor(self):
        for name in NO_CONSTRUCTOR:
            with self.subTest(name):
                with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                    getattr(export, name)()

    def test_constructors_take_no_arguments(self):
        for name in list(SETTINGS) + ["RenderingOptions", "SaveOptionsFactory"]:
            with self.subTest(name):
                with self.assertRaises(TypeError):
                    getattr(export, name)(1)


class SettingsTest(velmora_support.LiveHandlesTestCase):
    def test_round_trip_reaches_dotnet(self):
        for cls, rows in SETTINGS.items():
            for prop, net, kind in rows:
                with self.subTest(cls=cls, prop=prop):
                    options = getattr(export, cls)()
                    value, back, _ = KINDS[kind]
                    standin.journal_clear()
                    setattr(options, prop, value)
                    self.assertTrue(any(c[2] == "set_" + net for c in standin.calls()), net)
                    self.assertEqual(read(getattr(options, prop), kind), back)

    def test_refused_values_leave_the_setting(self):
        for cls, rows in SETTINGS.items():
            for prop, _, kind in rows:
                value, back, refused = KINDS[kind]
                options = getattr(export, cls)()
                setattr(options, prop, value)
                for bad in refused:
                    with self.subTest(cls=cls, prop=prop, bad=bad):
                        with self.assertRaises(TypeError):
                            setattr(options, prop, bad)
                        self.assertEqual(read(getattr(options, prop), kind), back)

    def test_messages(self):
        pdf = export.PdfOptions()
        cases = [("show_hidden_dudeze", 1, "can't build bool from 'int'"),
                 ("jpeg_quality", True, "can't build 'Byte' from 'bool'"),
                 ("sufficient_resolution", "x", "can't build 'Single' from 'str'"),
                 ("password", 5, "can't build String from 'int'"),
                 ("image_transparent_color", None, "argument should be Color, not 'NoneType'")]
        for prop, bad, message in cases:
            with self.subTest(prop):
                with self.assertRaises(TypeError) as caught:
                    setattr(pdf, prop, bad)
                self.assertEqual(str(caught.exception), message)
        with self.assertRaisesRegex(TypeError, "can't build Guid from 'NoneType'"):
            export.PptOptions().root_directory_clsid = None

    def test_byte_and_single_conversions(self):
        pdf = export.PdfOptions()
        pdf.jpeg_quality = 75
        with self.assertRaisesRegex(OverflowError, "too big to convert to 'Byte'"):
            pdf.jpeg_quality = 256
        with self.assertRaises(OverflowError):
            pdf.jpeg_quality = -1
        self.assertEqual(pdf.jpeg_quality, 75)
        pdf.sufficient_resolution = 96
        self.assertEqual(pdf.sufficient_resolution, 96.0)

    def test_enumerations_travel_as_integers(self):
        pdf = export.PdfOptions()
        pdf.compliance = export.PdfCompliance.PDF_A1B
        self.assertIs(type(pdf.compliance), int)
        self.assertEqual(pdf.compliance, int(export.PdfCompliance.PDF_A1B))
        pptx = export.PptxOptions()
        pptx.conformance = 12345
        self.assertEqual(pptx.conformance, 12345)

    def test_none_values(self):
        pdf = export.PdfOptions()
        pdf.password = "secret"
        pdf.password = None
        pdf.default_regular_font = None
        pdf.warning_callback = None
        pdf.progress_callback = None
        self.assertIsNone(pdf.warning_callback)
        pdf.additional_common_font_families = ("A", "B")
        self.assertEqual(list(pdf.additional_common_font_families), ["A", "B"])

    def test_password_never_in_the_journal(self):
        pdf = export.PdfOptions()
        standin.journal_clear()
        pdf.password = "Sesame-4711"
        self.assertEqual(pdf.password, "Sesame-4711")
        self.assertFalse(any("Sesame-4711" in "|".join(e) for e in standin.journal()))

    def test_common_settings_through_the_base_and_the_interface(self):
        for name in OPTION_CLASSES:
            with self.subTest(name):
                options = getattr(export, name)()
                options.default_regular_font = "DejaVu Serif"
                self.assertEqual(options.default_regular_font, "DejaVu Serif")
                with self.assertRaisesRegex(TypeError, "can't build String from 'int'"):
                    options.default_regular_font = 3
                self.assertEqual(options.as_i_save_options.default_regular_font, "DejaVu Serif")


class LayoutTest(velmora_support.LiveHandlesTestCase):
    def test_layout_is_owned_by_the_options(self):
        for name in ["RenderingOptions", "PdfOptions"]:
            with self.subTest(name):
                options = getattr(export, name)()
                layout = options.notes_comments_layouting
                self.assertIs(type(layout), export.NotesCommentsLayoutingOptions)
                layout.notes_position = int(export.NotesPositions.BOTTOM_FULL)
                again = options.notes_comments_layouting
                self.assertIsNot(again, layout)
                self.assertEqual(again.notes_position, int(export.NotesPositions.BOTTOM_FULL))
                with self.assertRaises(AttributeError):
                    options.notes_comments_layouting = layout

    def test_factory_makes_pptx_options(self):
        for factory in [export.SaveOptionsFactory()]:
            made = factory.create_pptx_options()
            self.assertIs(type(made), export.PptxOptions)
            made.conformance = int(export.Conformance.ISO_29500_2008_STRICT)
            self.assertEqual(made.conformance, int(export.Conformance.ISO_29500_2008_STRICT))


class SlideImageFormatTest(velmora_support.LiveHandlesTestCase):
    def test_factories_are_static_and_make_formats(self):
        png = mirotal.imaging.ImageFormat.png
        cases = [(export.SlideImageFormat.svg, (None,)),
                 (export.SlideImageFormat.bitmap, (1.5, png)), (export.SlideImageFormat.bitmap, (2, None)),
                 (export.SlideImageFormat().svg, (None,)), (export.SlideImageFormat().bitmap, (1.0, None))]
        for make, args in cases:
            with self.subTest(make=make.__name__, args=args):
                self.assertIs(type(make(*args)), export.SlideImageFormat)
        self.assertIs(type(export.SlideImageFormat.bitmap(scale=0.5, img_format=png)), export.SlideImageFormat)
        del png

    def test_refusals(self):
        cases = [(export.SlideImageFormat.svg, ("x",), TypeError, "can't build SVGOptions value from 'str'"),
                 (export.SlideImageFormat.bitmap, (True, None), TypeError, "can't build 'Single' from 'bool'"),
                 (export.SlideImageFormat.bitmap, (1.0, "png"), TypeError, "can't build ImageFormat value from 'str'"),
                 (export.SlideImageFormat.bitmap, (1.0,), TypeError, None),
                 (export.SlideImageFormat, (1,), TypeError, None)]
        for make, args, error, message in cases:
            with self.subTest(args=args):
                with self.assertRaises(error) as caught:
                    make(*args)
                if message:
                    self.assertEqual(str(caught.exception), message)


class SaveWithOptionsTest(velmora_support.LiveHandlesTestCase):
    def test_options_accepted_or_refused(self):
        deck = dudeze.Presentation()
        stream = io.BytesIO()
        deck.save(stream, export.SaveFormat.PPTX, None)
        deck.save(stream, export.SaveFormat.PPTX, export.PptxOptions())
        for bad, name in [("x", "str"), (export.NotesCommentsLayoutingOptions(),
                                          "velmora.dudeze.export.NotesCommentsLayoutingOptions")]:
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    deck.save(stream, export.SaveFormat.PPTX, bad)
                self.assertIn("can't build ISaveOptions value from '%s'" % name, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
