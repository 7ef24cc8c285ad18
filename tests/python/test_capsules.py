"""The C-API capsules of velmora.mirotal: their count, order and names per
namespace, their records, and both conversions of every shape as another
extension (_velmora_capsule_probe) reaches them through PyCapsule_Import."""
import ctypes
import gc
import re
import struct
import unittest

import velmora_support
import velmora.mirotal as mirotal
import _velmora_capsule_probe as importer

# The capsules of each namespace in the order they are made (104 in all).
ROOT_CLASS_CAPSULES = (
    "Bitmap BitmapSuffixInSameAssemblyAttribute BitmapSuffixInSatelliteAssemblyAttribute BufferedGraphics "
    "BufferedGraphicsContext Brushes CharacterRange IDeviceContext Graphics IconConverter Image ImageConverter "
    "ImageFormatConverter Pen Pens StringFormat SystemFonts SystemPens Region Brush Font FontConverter "
    "FontConverter+FontNameConverter FontConverter+FontUnitConverter FontFamily SolidBrush SystemBrushes "
    "TextureBrush Icon BufferedGraphicsManager ImageAnimator SystemIcons ToolboxBitmapAttribute ColorTranslator "
    "SystemColors").split()
VALUE_TYPES = "Point PointF Rectangle RectangleF Size SizeF Color".split()
CAPSULES = {
    "": ["_C_APIT_" + n for n in ROOT_CLASS_CAPSULES] +
        [c for v in VALUE_TYPES for c in ("_C_APITV1_" + v, "_C_APIT_" + v)],
    "text": ["_C_APIT_" + n for n in "PrivateFontCollection FontCollection InstalledFontCollection".split()],
    "drawing2d": ["_C_APIT_" + n for n in (
        "Blend ColorBlend GraphicsContainer HatchBrush LinearGradientBrush Matrix PathData PathGradientBrush "
        "RegionData AdjustableArrowCap CustomLineCap GraphicsPathIterator GraphicsState GraphicsPath").split()],
    "design": ["_C_APIT_CategoryNameCollection"],
    "printing": ["_C_APIT_" + n for n in (
        "PreviewPageInfo PreviewPrintController PrintController QueryPageSettingsEventArgs InvalidPrinterException "
        "Margins MarginsConverter PaperSize PaperSource PrinterResolution PrinterUnitConvert PageSettings "
        "PrintDocument PrinterSettings PrinterSettings+PaperSourceCollection PrinterSettings+PaperSizeCollection "
        "PrinterSettings+PrinterResolutionCollection PrinterSettings+StringCollection PrintEventArgs "
        "PrintPageEventArgs StandardPrintController").split()],
    "imaging": ["_C_APIT_" + n for n in (
        "Metafile ColorMap Encoder FrameDimension ImageFormat PropertyItem WmfPlaceableFileHeader BitmapData "
        "ColorMatrix ColorPalette EncoderParameter EncoderParameters ImageAttributes ImageCodecInfo MetafileHeader "
        "MetaHeader").split()],
}
# The capsules the presentation module imports at its start-up.
PRESENTATION_IMPORTS = [
    "velmora.mirotal._C_APITV1_SizeF", "velmora.mirotal._C_APIT_Image", "velmora.mirotal._C_APIT_Bitmap",
    "velmora.mirotal._C_APITV1_Color", "velmora.mirotal._C_APITV1_PointF", "velmora.mirotal._C_APITV1_Size",
    "velmora.mirotal.imaging._C_APIT_ImageFormat", "velmora.mirotal.drawing2d._C_APIT_GraphicsPath",
    "velmora.mirotal.printing._C_APIT_PrinterSettings", "velmora.mirotal._C_APITV1_RectangleF",
    "velmora.mirotal._C_APIT_Graphics",
]
HANDLE = 8       # a bare handle slot
VARIANT = 16     # {int32 kind; handle}
POINTER = 8      # the address of a value held in its object


def module_of(ns):
    return getattr(mirotal, ns) if ns else mirotal


def full_name(ns, attribute):
    return "%s.%s" % (module_of(ns).__name__, attribute)


def handle_of(record):
    return struct.unpack("<Q", record[:8])[0]


def variant_of(record):
    kind, _, handle = struct.unpack("<iiQ", record)
    return kind, handle


class CapsuleTestCase(velmora_support.LiveHandlesTestCase):
    """Leaves the stand-in's live handles as it found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = velmora_support.standin()
        super().setUpClass()

    def new_handle(self, type_name):
        return self.standin.new_object(type_name.encode())

    def type_name(self, handle):
        return self.standin.handle_type_name(ctypes.c_void_p(handle)).decode()


class CapsuleTableTest(CapsuleTestCase):

    def test_count_order_and_names(self):
        self.assertEqual(sum(len(c) for c in CAPSULES.values()), 104)
        for ns, expected in CAPSULES.items():
            with self.subTest(ns or "root"):
                module = module_of(ns)
                found = [k for k in vars(module) if k.startswith("_C_API")]
                self.assertEqual(found, expected)
                for attribute in found:
                    capsule = vars(module)[attribute]
                    name = re.match(r'<capsule object "([^"]+)"', repr(capsule)).group(1)
                    self.assertEqual(name, full_name(ns, attribute))

    def test_records_are_numbered_in_creation_order(self):
        # One 16-byte record {py_to_clr, clr_to_py} per capsule, in creation
        # order; the import by full name reaches the same record.
        for ns, expected in CAPSULES.items():
            with self.subTest(ns or "root"):
                module = module_of(ns)
                records = [importer.pointer(vars(module)[a]) for a in expected]
                self.assertEqual([b - a for a, b in zip(records, records[1:])], [16] * (len(records) - 1))
                self.assertEqual([importer.record(full_name(ns, a))[0] for a in expected], records)

    def test_records_hold_distinct_converters_and_value_types_share_their_second(self):
        classes = [importer.record(full_name(ns, a)) for ns, names in CAPSULES.items() for a in names
                   if not any(a.endswith("_" + v) for v in VALUE_TYPES)]
        self.assertEqual(len({r[1] for r in classes}), len(classes))
        self.assertEqual(len({r[2] for r in classes}), len(classes))
        for v in VALUE_TYPES:
            with self.subTest(v):
                copying = importer.record("velmora.mirotal._C_APITV1_" + v)
                in_place = importer.record("velmora.mirotal._C_APIT_" + v)
                self.assertNotEqual(copying[1], in_place[1])
                self.assertEqual(copying[2], in_place[2])

    def test_the_presentation_modules_imports(self):
        for name in PRESENTATION_IMPORTS:
            with self.subTest(name):
                self.assertTrue(all(importer.record(name)))
        self.assertTrue(all(importer.record("velmora.mirotal.printing._C_APIT_PrinterSettings+StringCollection")))

    def test_enumerations_and_misspelt_names_have_no_capsule(self):
        for name in ["velmora.mirotal._C_APIT_KnownColor", "velmora.mirotal.drawing2d._C_APIT_DashCap",
                     "velmora.mirotal._C_APIT_Bitmapp", "velmora.mirotal._C_APIT_FontNameConverter"]:
            with self.subTest(name):
                with self.assertRaises(AttributeError):
                    importer.record(name)


class ClassCapsuleTest(CapsuleTestCase):
    IMAGE = "velmora.mirotal._C_APIT_Image"
    PEN = "velmora.mirotal._C_APIT_Pen"

    def test_round_trip_of_a_handle(self):
        handle = self.new_handle("System.Drawing.Pen")
        pen = importer.to_py_handle(self.PEN, handle)
        self.assertIs(type(pen), mirotal.Pen)
        self.assertEqual(handle_of(importer.to_clr(self.PEN, pen, HANDLE)), handle)
        del pen
        gc.collect()
        self.assertIsNone(self.standin.handle_type_name(ctypes.c_void_p(handle)))  # released with the wrapper

    def test_python_to_dotnet(self):
        bitmap = mirotal.Bitmap(2, 3)
        handle = handle_of(importer.to_clr(self.IMAGE, bitmap, HANDLE))
        self.assertEqual(self.type_name(handle), "System.Drawing.Bitmap")  # a subtype passes
        self.assertEqual(handle_of(importer.to_clr(self.IMAGE, None, HANDLE)), 0)
        # A wrapper of another type passes when .NET calls it assignable.
        image = importer.to_py_handle("velmora.mirotal._C_APIT_Bitmap", self.new_handle("System.Drawing.Bitmap"))
        self.assertIs(type(image), mirotal.Bitmap)
        metafile_handle = self.new_handle("System.Drawing.Imaging.Metafile")
        metafile = importer.to_py_handle("velmora.mirotal.imaging._C_APIT_Metafile", metafile_handle)
        self.assertEqual(handle_of(importer.to_clr(self.IMAGE, metafile, HANDLE)), metafile_handle)
        for wrong, type_name in [(1, "int"), (mirotal.Pen(mirotal.Color()), "velmora.mirotal.Pen"),
                                 (mirotal.Point(), "velmora.mirotal.Point")]:
            with self.subTest(type_name):
                with self.assertRaises(TypeError) as caught:
                    importer.to_clr(self.IMAGE, wrong, HANDLE)
                self.assertEqual(str(caught.exception), "can't build Image value from '%s'" % type_name)

    def test_dotnet_to_python(self):
        self.assertIsNone(importer.to_py_handle(self.IMAGE, 0))
        # The declared type, whatever the object's .NET type.
        image = importer.to_py_handle(self.IMAGE, self.new_handle("System.Drawing.Bitmap"))
        self.assertIs(type(image), mirotal.Image)
        nested = importer.to_py_handle("velmora.mirotal._C_APIT_FontConverter+FontNameConverter",
                                       self.new_handle("System.Drawing.FontConverter+FontNameConverter"))
        self.assertIs(type(nested), mirotal.FontConverter.FontNameConverter)


class InterfaceAndStructCapsuleTest(CapsuleTestCase):
    DEVICE_CONTEXT = "velmora.mirotal._C_APIT_IDeviceContext"
    CHARACTER_RANGE = "velmora.mirotal._C_APIT_CharacterRange"

    def test_interface_python_to_dotnet(self):
        graphics = importer.to_py_handle("velmora.mirotal._C_APIT_Graphics", self.new_handle("System.Drawing.Graphics"))
        kind, handle = variant_of(importer.to_clr(self.DEVICE_CONTEXT, graphics, VARIANT))
        self.assertEqual((kind, self.type_name(handle)), (0, "System.Drawing.Graphics"))
        self.assertEqual(variant_of(importer.to_clr(self.DEVICE_CONTEXT, None, VARIANT)), (0, 0))
        with self.assertRaises(TypeError) as caught:
            importer.to_clr(self.DEVICE_CONTEXT, "hdc", VARIANT)
        self.assertEqual(str(caught.exception), "can't build IDeviceContext value from 'str'")

    def test_interface_dotnet_to_python_is_typed_by_the_registry(self):
        cases = [("System.Drawing.Graphics", mirotal.Graphics),        # lists IDeviceContext
                 ("System.Drawing.Pen", mirotal.IDeviceContext),       # registered, does not list it
                 ("Velmora.Testing.NotWrapped", mirotal.IDeviceContext)]
        for type_name, expected in cases:
            with self.subTest(type_name):
                key = self.standin.type_key(type_name.encode())
                record = struct.pack("<Qq", self.new_handle(type_name), key)
                self.assertIs(type(importer.to_py(self.DEVICE_CONTEXT, record)), expected)
        self.assertIsNone(importer.to_py(self.DEVICE_CONTEXT, struct.pack("<Qq", 0, 0)))

    def test_struct_by_handle(self):
        r = mirotal.CharacterRange(1, 2)
        kind, handle = variant_of(importer.to_clr(self.CHARACTER_RANGE, r, VARIANT))
        self.assertEqual((kind, self.type_name(handle)), (1, "System.Drawing.CharacterRange"))
        with self.assertRaises(TypeError) as caught:
            importer.to_clr(self.CHARACTER_RANGE, None, VARIANT)
        self.assertEqual(str(caught.exception), "can't build CharacterRange value from 'NoneType'")
        back = importer.to_py_handle(self.CHARACTER_RANGE, self.new_handle("System.Drawing.CharacterRange"))
        self.assertIs(type(back), mirotal.CharacterRange)


class ValueCapsuleTest(CapsuleTestCase):
    # (type, constructor arguments, record format)
    CASES = [("Point", (1, -2), "<ii"), ("PointF", (1.5, -2.25), "<dd"), ("Size", (3, 4), "<ii"),
             ("SizeF", (0.5, 8.0), "<dd"), ("Rectangle", (1, 2, 3, 4), "<iiii"),
             ("RectangleF", (1.5, 2.5, 3.5, 4.5), "<dddd")]

    def test_in_place_pointer_writes_into_the_object(self):
        for name, args, fmt in self.CASES:
            with self.subTest(name):
                value = getattr(mirotal, name)(*args)
                changed = tuple(a * 10 for a in args)
                importer.write_through("velmora.mirotal._C_APIT_" + name, value, struct.pack(fmt, *changed))
                self.assertEqual(struct.unpack(fmt, importer.to_clr("velmora.mirotal._C_APITV1_" + name, value,
                                                                    struct.calcsize(fmt))), changed)

    def test_copying_converter_and_the_way_back(self):
        for name, args, fmt in self.CASES:
            with self.subTest(name):
                value = getattr(mirotal, name)(*args)
                record = importer.to_clr("velmora.mirotal._C_APITV1_" + name, value, struct.calcsize(fmt))
                self.assertEqual(struct.unpack(fmt, record), args)
                made = [importer.to_py("velmora.mirotal._C_APIT" + v + "_" + name, record) for v in ("V1", "")]
                for new in made:
                    self.assertIs(type(new), type(value))
                    self.assertIsNot(new, value)
                    self.assertEqual(importer.to_clr("velmora.mirotal._C_APITV1_" + name, new, len(record)), record)
                self.assertIsNot(made[0], made[1])

    def test_colour_record(self):
        c = mirotal.Color.from_argb(10, 20, 30, 40)
        record = importer.to_clr("velmora.mirotal._C_APITV1_Color", c, 8)
        self.assertEqual(record[:4], bytes([10, 20, 30, 40]))
        back = importer.to_py("velmora.mirotal._C_APIT_Color", record)
        self.assertEqual((back.a, back.r, back.g, back.b), (10, 20, 30, 40))

    def test_value_converters_refuse_other_objects(self):
        for name, wrong, type_name in [("Point", None, "NoneType"), ("Point", (1, 2), "tuple"),
                                       ("PointF", mirotal.Point(), "velmora.mirotal.Point"),
                                       ("Color", 0, "int")]:
            for variant, size in (("V1", 32), ("", POINTER)):
                with self.subTest(name=name, variant=variant, wrong=type_name):
                    with self.assertRaises(TypeError) as caught:
                        importer.to_clr("velmora.mirotal._C_APIT%s_%s" % (variant, name), wrong, size)
                    self.assertEqual(str(caught.exception), "argument should be %s, not '%s'" % (name, type_name))


if __name__ == "__main__":
    unittest.main()
