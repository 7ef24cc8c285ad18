"""The import of velmora.mirotal: the module tree with its sub-namespaces,
every type and enumeration with its name, registry entry, marker attributes
and static members, and the failure codes of the start-up, each failure in a
fresh interpreter. The tables below are the module's contract, written out
independently of the type descriptions that build it."""
import ctypes
import enum
import os
import subprocess
import sys
import unittest

import velmora_support
import velmora.mirotal as mirotal

ASSEMBLY = b"WrpInterop.Velmora.Mirotal"
MISSING = -2146233069  # COR_E_MISSINGMETHOD
DISPOSABLE = ("_IDisposableWrapper",)
COLLECTION = ("_IColWrapper", "_IterableWrapper")

SUB_NAMESPACES = ["text", "drawing2d", "design", "printing", "imaging"]

# Python name, .NET full name, interface markers (None: neither set), host
# marker ("object" None, "struct" Ellipsis), outer type.
ROOT_CLASSES = [
    ("Bitmap", "System.Drawing.Bitmap", DISPOSABLE, "object", None),
    ("BitmapSuffixInSameAssemblyAttribute", "System.Drawing.BitmapSuffixInSameAssemblyAttribute", None, "object", None),
    ("BitmapSuffixInSatelliteAssemblyAttribute", "System.Drawing.BitmapSuffixInSatelliteAssemblyAttribute", None,
     "object", None),
    ("BufferedGraphics", "System.Drawing.BufferedGraphics", DISPOSABLE, "object", None),
    ("BufferedGraphicsContext", "System.Drawing.BufferedGraphicsContext", DISPOSABLE, "object", None),
    ("Brushes", "System.Drawing.Brushes", None, "object", None),
    ("CharacterRange", "System.Drawing.CharacterRange", None, "struct", None),
    ("IDeviceContext", "System.Drawing.IDeviceContext", DISPOSABLE, "object", None),
    ("Graphics", "System.Drawing.Graphics", ("IDeviceContext",) + DISPOSABLE, "object", None),
    ("IconConverter", "System.Drawing.IconConverter", None, "object", None),
    ("Image", "System.Drawing.Image", DISPOSABLE, "object", None),
    ("ImageConverter", "System.Drawing.ImageConverter", None, "object", None),
    ("ImageFormatConverter", "System.Drawing.ImageFormatConverter", None, "object", None),
    ("Pen", "System.Drawing.Pen", DISPOSABLE, "object", None),
    ("Pens", "System.Drawing.Pens", None, "object", None),
    ("StringFormat", "System.Drawing.StringFormat", DISPOSABLE, "object", None),
    ("SystemFonts", "System.Drawing.SystemFonts", None, "object", None),
    ("SystemPens", "System.Drawing.SystemPens", None, "object", None),
    ("Region", "System.Drawing.Region", DISPOSABLE, "object", None),
    ("Brush", "System.Drawing.Brush", DISPOSABLE, "object", None),
    ("Font", "System.Drawing.Font", DISPOSABLE, "object", None),
    ("FontConverter", "System.Drawing.FontConverter", None, "object", None),
    ("FontNameConverter", "System.Drawing.FontConverter+FontNameConverter", DISPOSABLE, "object", "FontConverter"),
    ("FontUnitConverter", "System.Drawing.FontConverter+FontUnitConverter", None, "object", "FontConverter"),
    ("FontFamily", "System.Drawing.FontFamily", DISPOSABLE, "object", None),
    ("SolidBrush", "System.Drawing.SolidBrush", DISPOSABLE, "object", None),
    ("SystemBrushes", "System.Drawing.SystemBrushes", None, "object", None),
    ("TextureBrush", "System.Drawing.TextureBrush", DISPOSABLE, "object", None),
    ("Icon", "System.Drawing.Icon", DISPOSABLE, "object", None),
    ("BufferedGraphicsManager", "System.Drawing.BufferedGraphicsManager", None, "object", None),
    ("ImageAnimator", "System.Drawing.ImageAnimator", None, "object", None),
    ("SystemIcons", "System.Drawing.SystemIcons", None, "object", None),
    ("ToolboxBitmapAttribute", "System.Drawing.ToolboxBitmapAttribute", None, "object", None),
    ("ColorTranslator", "System.Drawing.ColorTranslator", None, "object", None),
    ("SystemColors", "System.Drawing.SystemColors", None, "object", None),
]
VALUE_TYPES = ["Point", "PointF", "Rectangle", "RectangleF", "Size", "SizeF", "Color"]


def classes_of(namespace, names, markers=None, disposable=(), collections=(), outer=None):
    dotnet_ns = {"text": "Text", "drawing2d": "Drawing2D", "design": "Design", "printing": "Printing",
                 "imaging": "Imaging"}[namespace]
    rows = []
    for name in names.split():
        nested_in = (outer or {}).get(name)
        dotnet = "System.Drawing.%s.%s%s" % (dotnet_ns, nested_in + "+" if nested_in else "", name)
        marks = DISPOSABLE if name in disposable else COLLECTION if name in collections else markers
        rows.append((name, dotnet, marks, "object", nested_in))
    return rows


NESTED_PRINTING = {n: "PrinterSettings" for n in
                   ("PaperSourceCollection", "PaperSizeCollection", "PrinterResolutionCollection", "StringCollection")}
SUB_CLASSES = {
    "text": classes_of("text", "PrivateFontCollection FontCollection InstalledFontCollection", DISPOSABLE),
    "drawing2d": classes_of(
        "drawing2d", "Blend ColorBlend GraphicsContainer HatchBrush LinearGradientBrush Matrix PathData "
        "PathGradientBrush RegionData AdjustableArrowCap CustomLineCap GraphicsPathIterator GraphicsState GraphicsPath",
        disposable="HatchBrush LinearGradientBrush Matrix PathGradientBrush AdjustableArrowCap CustomLineCap "
                   "GraphicsPathIterator GraphicsPath".split()),
    "design": classes_of("design", "CategoryNameCollection", COLLECTION),
    "printing": classes_of(
        "printing", "PreviewPageInfo PreviewPrintController PrintController QueryPageSettingsEventArgs "
        "InvalidPrinterException Margins MarginsConverter PaperSize PaperSource PrinterResolution "
        "PrinterUnitConvert PageSettings PrintDocument PrinterSettings PaperSourceCollection PaperSizeCollection "
        "PrinterResolutionCollection StringCollection PrintEventArgs PrintPageEventArgs StandardPrintController",
        disposable=["PrintDocument"], collections=list(NESTED_PRINTING), outer=NESTED_PRINTING),
    "imaging": classes_of(
        "imaging", "Metafile ColorMap Encoder FrameDimension ImageFormat PropertyItem WmfPlaceableFileHeader "
        "BitmapData ColorMatrix ColorPalette EncoderParameter EncoderParameters ImageAttributes ImageCodecInfo "
        "MetafileHeader MetaHeader",
        disposable="Metafile EncoderParameter EncoderParameters ImageAttributes".split()),
}

# Enumerations per namespace in build order, with their member counts.
ENUMS = {
    "": [("ContentAlignment", 9), ("GraphicsUnit", 7), ("RotateFlipType", 16), ("CopyPixelOperation", 17),
         ("FontStyle", 5), ("StringAlignment", 3), ("StringDigitSubstitute", 4), ("StringFormatFlags", 9),
         ("StringTrimming", 6), ("StringUnit", 8), ("KnownColor", 174)],
    "text": [("GenericFontFamilies", 3), ("HotkeyPrefix", 3), ("TextRenderingHint", 6)],
    "drawing2d": [("CombineMode", 6), ("CompositingMode", 2), ("CompositingQuality", 6), ("CoordinateSpace", 3),
                  ("DashStyle", 6), ("FillMode", 2), ("FlushIntention", 2), ("HatchStyle", 56),
                  ("InterpolationMode", 9), ("LinearGradientMode", 4), ("LineCap", 11), ("LineJoin", 4),
                  ("MatrixOrder", 2), ("PathPointType", 8), ("PenAlignment", 5), ("PenType", 5),
                  ("PixelOffsetMode", 6), ("QualityMode", 4), ("SmoothingMode", 6), ("WrapMode", 5),
                  ("WarpMode", 2), ("DashCap", 3)],
    "design": [],
    "printing": [("PrinterUnit", 4), ("PrintAction", 3), ("Duplex", 4), ("PaperKind", 117),
                 ("PaperSourceKind", 14), ("PrinterResolutionKind", 5), ("PrintRange", 4)],
    "imaging": [("ColorAdjustType", 7), ("ColorChannelFlag", 5), ("ColorMapType", 2), ("ColorMatrixFlag", 3),
                ("ColorMode", 2), ("EmfPlusRecordType", 253), ("EmfType", 3), ("EncoderParameterValueType", 9),
                ("EncoderValue", 24), ("ImageCodecFlags", 9), ("ImageFlags", 14), ("ImageLockMode", 4),
                ("MetafileType", 6), ("PaletteFlags", 3), ("PixelFormat", 23), ("MetafileFrameUnit", 6)],
}

# Member lists that the tests check name by name (the literal names).
# .NET's aliases among the drawing2d enumerations: alias -> the member it names.
ALIASES = {
    "PathPointType": {"BEZIER3": "BEZIER"},
    "HatchStyle": {"LARGE_GRID": "CROSS", "MIN": "HORIZONTAL", "MAX": "CROSS"},
}

MEMBERS = {
    "ContentAlignment": "TOP_LEFT TOP_CENTER TOP_RIGHT MIDDLE_LEFT MIDDLE_CENTER MIDDLE_RIGHT BOTTOM_LEFT "
                        "BOTTOM_CENTER BOTTOM_RIGHT",
    "GraphicsUnit": "WORLD DISPLAY PIXEL POINT INCH DOCUMENT MILLIMETER",
    "CopyPixelOperation": "BLACKNESS CAPTURE_BLT DESTINATION_INVERT MERGE_COPY MERGE_PAINT NO_MIRROR_BITMAP "
                          "NOT_SOURCE_COPY NOT_SOURCE_ERASE PAT_COPY PAT_INVERT PAT_PAINT SOURCE_AND SOURCE_COPY "
                          "SOURCE_ERASE SOURCE_INVERT SOURCE_PAINT WHITENESS",
    "FontStyle": "REGULAR BOLD ITALIC UNDERLINE STRIKEOUT",
    "StringAlignment": "NEAR CENTER FAR",
    "StringDigitSubstitute": "USER NONE NATIONAL TRADITIONAL",
    "StringFormatFlags": "DIRECTION_RIGHT_TO_LEFT DIRECTION_VERTICAL FIT_BLACK_BOX DISPLAY_FORMAT_CONTROL "
                         "NO_FONT_FALLBACK MEASURE_TRAILING_SPACES NO_WRAP LINE_LIMIT NO_CLIP",
    "StringTrimming": "NONE CHARACTER WORD ELLIPSIS_CHARACTER ELLIPSIS_WORD ELLIPSIS_PATH",
    "StringUnit": "WORLD DISPLAY PIXEL POINT INCH DOCUMENT MILLIMETER EM",
    "GenericFontFamilies": "SERIF SANS_SERIF MONOSPACE",
    "TextRenderingHint": "SYSTEM_DEFAULT SINGLE_BIT_PER_PIXEL_GRID_FIT SINGLE_BIT_PER_PIXEL ANTI_ALIAS_GRID_FIT "
                         "ANTI_ALIAS CLEAR_TYPE_GRID_FIT",
    "WrapMode": "TILE TILE_FLIP_X TILE_FLIP_Y TILE_FLIP_XY CLAMP",
    "PrintRange": "ALL_PAGES SOME_PAGES SELECTION CURRENT_PAGE",
    "EncoderValue": "COLOR_TYPE_CMYK COLOR_TYPE_YCCK COMPRESSION_LZW COMPRESSION_CCITT3 COMPRESSION_CCITT4 "
                    "COMPRESSION_RLE COMPRESSION_NONE SCAN_METHOD_INTERLACED SCAN_METHOD_NON_INTERLACED "
                    "VERSION_GIF87 VERSION_GIF89 RENDER_PROGRESSIVE RENDER_NON_PROGRESSIVE TRANSFORM_ROTATE90 "
                    "TRANSFORM_ROTATE180 TRANSFORM_ROTATE270 TRANSFORM_FLIP_HORIZONTAL TRANSFORM_FLIP_VERTICAL "
                    "MULTI_FRAME LAST_FRAME FLUSH FRAME_DIMENSION_TIME FRAME_DIMENSION_RESOLUTION "
                    "FRAME_DIMENSION_PAGE",
}
# Irregular literal names that must exist exactly so.
LITERAL_NAMES = [
    ("RotateFlipType", ["ROTATE_90_FLIP_NONE", "ROTATE_NONE_FLIP_XY"]),
    ("PaperKind", ["JAPANESE_ENVELOPE_KAKU_NUMBER2", "JAPANESE_ENVELOPE_KAKU_NUMBER_2_ROTATED", "PRC_16K",
                   "NUMBER_9_ENVELOPE", "STANDARD_10X14", "PRC_ENVELOPE_NUMBER1", "PRC_ENVELOPE_NUMBER_1_ROTATED"]),
    ("EmfPlusRecordType", ["WMF_OFFSET_CILP_RGN", "EMF_NAMED_ESCPAE", "EMF_POLY_LINE_TO", "EMF_POLYLINE_TO16",
                           "EMF_RESERVED069", "WMF_SET_ROP2"]),
    ("PixelFormat", ["FORMAT_16BPP_RGB_555", "FORMAT_1BPP_INDEXED", "P_ALPHA"]),
    ("ColorMode", ["ARGB_32_MODE", "ARGB_64_MODE"]),
]

SYSTEM_COLORS = ("active_border active_caption active_caption_text app_workspace button_face button_highlight "
                 "button_shadow control control_dark control_dark_dark control_light control_light_light "
                 "control_text desktop gradient_active_caption gradient_inactive_caption gray_text highlight "
                 "highlight_text hot_track inactive_border inactive_caption inactive_caption_text info info_text "
                 "menu menu_bar menu_highlight menu_text scroll_bar window window_frame window_text").split()


def reordered(names, *moves):
    """`names` with each (name, after) moved to follow `after`."""
    names = list(names)
    for name, after in moves:
        names.remove(name)
        names.insert(names.index(after) + 1, name)
    return names


# Static members per type: the full list, or (count, first, second, last).
STATICS = {
    "Brushes": (141, "transparent", "alice_blue", "yellow_green"),
    "Pens": (141, "transparent", "alice_blue", "yellow_green"),
    "SystemColors": SYSTEM_COLORS,
    "SystemBrushes": reordered(SYSTEM_COLORS, ("control_light_light", "control"),
                               ("control_light", "control_light_light"), ("inactive_caption", "hot_track")),
    "SystemPens": reordered(SYSTEM_COLORS, ("control_text", "control")),
    "StringFormat": ["generic_default", "generic_typographic"],
    "SystemFonts": ["caption_font", "default_font", "dialog_font", "icon_title_font", "menu_font",
                    "message_box_font", "small_caption_font", "status_font"],
    "FontFamily": ["families", "generic_sans_serif", "generic_serif", "generic_monospace"],
    "BufferedGraphicsManager": ["current"],
    "SystemIcons": ["application", "asterisk", "error", "exclamation", "hand", "information", "question",
                    "warning", "win_logo", "shield"],
    "ToolboxBitmapAttribute": ["DEFAULT"],
    "Color": (141, "transparent", "alice_blue", "yellow_green"),
    "imaging.ImageFormat": ["memory_bmp", "bmp", "emf", "wmf", "gif", "jpeg", "png", "tiff", "exif", "icon"],
    "imaging.FrameDimension": ["time", "resolution", "page"],
    "imaging.Encoder": ["COMPRESSION", "COLOR_DEPTH", "SCAN_METHOD", "VERSION", "RENDER_METHOD", "QUALITY",
                        "TRANSFORMATION", "LUMINANCE_TABLE", "CHROMINANCE_TABLE", "SAVE_FLAG", "COLOR_SPACE",
                        "IMAGE_ITEMS", "SAVE_AS_CMYK"],
    "printing.PrinterSettings": ["installed_printers"],
}


def namespace(name):
    return getattr(mirotal, name) if name else mirotal


def lookup(path):
    """A type by its path below the root ("imaging.ImageFormat", "FontConverter.FontNameConverter")."""
    obj = mirotal
    for part in path.split("."):
        obj = getattr(obj, part)
    return obj


def all_classes():
    """(namespace, row) of every class and interface of the module."""
    rows = [("", row) for row in ROOT_CLASSES]
    for ns in SUB_NAMESPACES:
        rows += [(ns, row) for row in SUB_CLASSES[ns]]
    return rows


def type_of(ns, row):
    name, _, _, _, outer = row
    owner = getattr(namespace(ns), outer) if outer else namespace(ns)
    return getattr(owner, name)


def tp_name(ns, row):
    name, _, _, _, outer = row
    return ".".join(p for p in ("velmora.mirotal", ns, outer, name) if p)


def write_object(type_name):
    """A wrapper made by the drawing module's object writer (the type the
    registry gives the .NET type name) for a new .NET object of that type."""
    standin = velmora_support.standin()
    table = standin.callback(ASSEMBLY, b"SetPyStaticCallbacks")
    groups = ctypes.cast(table, ctypes.POINTER(ctypes.c_void_p))
    write_group = ctypes.cast(groups[1], ctypes.POINTER(ctypes.c_void_p))
    write_tpo = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p, ctypes.c_int64)(write_group[0])
    name = type_name.encode()
    return write_tpo(standin.new_object(name), standin.type_key(name))


class MirotalTestCase(velmora_support.LiveHandlesTestCase):
    """Leaves the stand-in's live handles as it found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = velmora_support.standin()
        super().setUpClass()


class ModuleTreeTest(MirotalTestCase):

    def test_root_attributes_in_the_order_they_are_added(self):
        expected = ["_FieldDescrType", "_MixMethodDescrType"] + SUB_NAMESPACES + [e for e, _ in ENUMS[""]]
        for name, _, _, _, outer in ROOT_CLASSES:
            if outer:
                expected.append("_C_APIT_%s+%s" % (outer, name))
            else:
                expected += [name, "_C_APIT_" + name]
        for name in VALUE_TYPES:
            expected += [name, "_C_APITV1_" + name, "_C_APIT_" + name]
        expected += ["_tessfold", "_ModuleVersionType", "VERSION", "_BACKWARD_COMPATIBILITY_THRESHOLD"]
        self.assertEqual([k for k in vars(mirotal) if not k.startswith("__")], expected)

    def test_sub_namespace_attributes_in_the_order_they_are_added(self):
        for ns in SUB_NAMESPACES:
            with self.subTest(ns):
                expected = [e for e, _ in ENUMS[ns]]
                for name, _, _, _, outer in SUB_CLASSES[ns]:
                    if outer:
                        expected.append("_C_APIT_%s+%s" % (outer, name))
                    else:
                        expected += [name, "_C_APIT_" + name]
                self.assertEqual([k for k in vars(namespace(ns)) if not k.startswith("__")], expected)

    def test_sub_namespaces_are_attributes_only(self):
        for ns in SUB_NAMESPACES:
            with self.subTest(ns):
                module = namespace(ns)
                self.assertEqual(module.__name__, "velmora.mirotal." + ns)
                self.assertNotIn("velmora.mirotal." + ns, sys.modules)
                with self.assertRaises(ImportError):
                    __import__("velmora.mirotal." + ns)
        from velmora.mirotal import text
        self.assertIs(text, mirotal.text)
        self.assertEqual(mirotal._tessfold.__name__, "velmora.mirotal._tessfold")
        self.assertEqual(mirotal._tessfold._generic.__name__, "velmora.mirotal._tessfold._generic")
        # The runtime types that the namespaces ready first carry their names too.
        for name in ("_IDisposableWrapper", "_IColWrapper", "_IterableWrapper", "_RoColBaseWrapper"):
            t = getattr(mirotal._tessfold._interop, name)
            self.assertEqual((t.__module__, t.__name__), ("velmora.mirotal._tessfold._interop", name))

    def test_versions(self):
        self.assertEqual(str(mirotal.VERSION), "22.9.0.0")
        self.assertEqual(str(mirotal._BACKWARD_COMPATIBILITY_THRESHOLD), "22.6.0.0")
        self.assertIs(type(mirotal.VERSION), mirotal._ModuleVersionType)
        for t in (mirotal._ModuleVersionType, mirotal._FieldDescrType, mirotal._MixMethodDescrType):
            self.assertEqual(t.__module__, "velmora.mirotal")

    def test_nested_types_belong_to_their_outer_type(self):
        cases = [("", "FontConverter", ["FontNameConverter", "FontUnitConverter"]),
                 ("printing", "PrinterSettings", list(NESTED_PRINTING))]
        for ns, outer, nested in cases:
            owner = getattr(namespace(ns), outer)
            for name in nested:
                with self.subTest(name):
                    self.assertIsInstance(vars(owner)[name], type)
                    self.assertFalse(hasattr(namespace(ns), name))


class TypesTest(MirotalTestCase):

    def test_every_type_has_its_name(self):
        for ns, row in all_classes():
            with self.subTest(row[0]):
                t = type_of(ns, row)
                self.assertEqual("%s.%s" % (t.__module__, t.__name__), tp_name(ns, row))
                with self.assertRaises(TypeError):  # not subclassable
                    type("Sub", (t,), {})

    def test_python_bases(self):
        cases = [("Bitmap", "Image"), ("SolidBrush", "Brush"), ("TextureBrush", "Brush"),
                 ("drawing2d.HatchBrush", "Brush"), ("drawing2d.LinearGradientBrush", "Brush"),
                 ("drawing2d.PathGradientBrush", "Brush"), ("drawing2d.AdjustableArrowCap", "drawing2d.CustomLineCap"),
                 ("imaging.Metafile", "Image"), ("text.PrivateFontCollection", "text.FontCollection"),
                 ("text.InstalledFontCollection", "text.FontCollection"),
                 ("printing.PreviewPrintController", "printing.PrintController"),
                 ("printing.StandardPrintController", "printing.PrintController"),
                 ("printing.QueryPageSettingsEventArgs", "printing.PrintEventArgs"),
                 ("design.CategoryNameCollection", "_tessfold._interop._RoColBaseWrapper")]
        derived = {path for path, _ in cases}
        for path, base in cases:
            with self.subTest(path):
                self.assertIs(lookup(path).__base__, lookup(base))
        for ns, row in all_classes():
            path = (ns + "." if ns else "") + row[0]
            if path not in derived:
                self.assertIs(type_of(ns, row).__base__, object, path)

    def test_each_class_is_registered_under_its_dotnet_name(self):
        for ns, row in all_classes():
            with self.subTest(row[1]):
                self.assertIs(type(write_object(row[1])), type_of(ns, row))

    def test_enumerations_and_value_types_are_not_registered(self):
        for name in ["System.Drawing.KnownColor", "System.Drawing.Drawing2D.DashCap", "System.Drawing.Point",
                     "System.Drawing.Color"]:
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    write_object(name)
                self.assertEqual(str(caught.exception), "unknown wrapper type")

    def test_marker_attributes(self):
        interop = mirotal._tessfold._interop
        for ns, row in all_classes():
            name, _, markers, host, _ = row
            with self.subTest(name):
                own = vars(type_of(ns, row))
                self.assertIs(own["_velmora_clr_host"], Ellipsis if host == "struct" else None)
                if markers is None:
                    self.assertNotIn("_additional_interfaces", own)
                    self.assertNotIn("_implicit_interfaces", own)
                else:
                    expected = {getattr(interop, m, None) or getattr(mirotal, m) for m in markers}
                    self.assertEqual(own["_additional_interfaces"], expected)
                    self.assertEqual(own["_implicit_interfaces"], expected)
        for name in VALUE_TYPES:
            own = vars(getattr(mirotal, name))
            for marker in ("_velmora_clr_host", "_additional_interfaces", "_implicit_interfaces"):
                self.assertNotIn(marker, own, name)

    def test_static_members(self):
        for path, expected in STATICS.items():
            with self.subTest(path):
                t = lookup(path)
                names = [k for k, v in vars(t).items() if type(v) is mirotal._FieldDescrType]
                if isinstance(expected, tuple):
                    count, first, second, last = expected
                    self.assertEqual((len(names), names[0], names[1], names[-1]), (count, first, second, last))
                else:
                    self.assertEqual(names, expected)
        colours = [k for k, v in vars(mirotal.Brushes).items() if type(v) is mirotal._FieldDescrType]
        for other in (mirotal.Pens, mirotal.Color):
            self.assertEqual([k for k, v in vars(other).items() if type(v) is mirotal._FieldDescrType], colours)
        self.assertLess(colours.index("light_green"), colours.index("light_gray"))

    def test_static_members_read_dotnet(self):
        cases = [(mirotal.Brushes, "red", mirotal.Brush), (mirotal.Pens, "yellow_green", mirotal.Pen),
                 (mirotal.SystemPens, "window_text", mirotal.Pen), (mirotal.SystemFonts, "status_font", mirotal.Font),
                 (mirotal.SystemIcons, "shield", mirotal.Icon),
                 (mirotal.ToolboxBitmapAttribute, "DEFAULT", mirotal.ToolboxBitmapAttribute),
                 (mirotal.BufferedGraphicsManager, "current", mirotal.BufferedGraphicsContext),
                 (mirotal.imaging.ImageFormat, "png", mirotal.imaging.ImageFormat),
                 (mirotal.printing.PrinterSettings, "installed_printers",
                  mirotal.printing.PrinterSettings.StringCollection)]
        for owner, name, result in cases:
            with self.subTest(name):
                first, second = getattr(owner, name), getattr(owner, name)
                self.assertIs(type(first), result)
                self.assertIsNot(first, second)
        self.assertIs(type(mirotal.SystemColors.window), mirotal.Color)

    def test_types_without_constructor(self):
        for t in (mirotal.Brushes, mirotal.Image, mirotal.IDeviceContext, mirotal.Graphics,
                  mirotal.text.FontCollection, mirotal.printing.PrintController):
            with self.subTest(t.__name__):
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_the_value_types_are_the_inline_ones(self):
        p = mirotal.Point(1, 2)
        self.assertEqual((p.x, p.y), (1, 2))
        self.assertEqual(mirotal.Point.__module__, "velmora.mirotal")


class EnumerationsTest(MirotalTestCase):

    def test_aliases(self):
        d2 = namespace("drawing2d")
        for name, aliases in ALIASES.items():
            for alias, member in aliases.items():
                with self.subTest(alias):
                    self.assertIs(getattr(d2, name)[alias], getattr(d2, name)[member])

    def test_every_enumeration(self):
        for ns, table in ENUMS.items():
            module = namespace(ns)
            for name, count in table:
                with self.subTest(name):
                    e = getattr(module, name)
                    self.assertTrue(issubclass(e, enum.IntEnum))
                    self.assertEqual(e.__name__, name)
                    self.assertEqual(e.__module__, module.__name__)
                    self.assertEqual(len(e.__members__), count)
                    # .NET gave every member a value of its own, but for its aliases.
                    self.assertEqual(len(e), count - len(ALIASES.get(name, ())))

    def test_member_names(self):
        all_enums = {name: getattr(namespace(ns), name) for ns, table in ENUMS.items() for name, _ in table}
        for name, members in MEMBERS.items():
            with self.subTest(name):
                self.assertEqual(list(all_enums[name].__members__), members.split())
        for name, literal in LITERAL_NAMES:
            with self.subTest(name):
                for member in literal:
                    self.assertIn(member, all_enums[name].__members__)
        self.assertNotIn("JAPANESE_ENVELOPE_KAKU_NUMBER_2", all_enums["PaperKind"].__members__)

    def test_values_are_plain_ints(self):
        import pickle
        for member in (mirotal.FontStyle.BOLD, mirotal.drawing2d.DashCap.ROUND, mirotal.printing.Duplex.VERTICAL):
            with self.subTest(member):
                self.assertIs(type(member.value), int)
        # Root members pickle; the sub-namespaces cannot be imported by name.
        self.assertIs(pickle.loads(pickle.dumps(mirotal.KnownColor.RED)), mirotal.KnownColor.RED)
        # CopyPixelOperation holds a value with the sign bit set.
        self.assertLess(mirotal.CopyPixelOperation.NO_MIRROR_BITMAP, 0)


def import_error(code):
    return "One or more errors occurred while loading the module 'velmora.mirotal' (%d)" % code


def type_error(code, *names):
    return "Type initialization internal error (%d) <%s>" % (code, ",".join(names))


def missing_method(shim, method):
    return ("While initializing the host for the '%s (Assembly=WrpInterop.Velmora.Mirotal)' type, an error "
            "occurred - Method '%s' not found (error=%d)" % (shim, method, MISSING))


class PackageBindingTest(unittest.TestCase):

    def test_a_submodule_left_unbound_on_the_package_is_still_reached(self):
        # An allocation failure inside the import machinery's setattr leaves
        # the module in sys.modules but not on the package.
        code = ("import sys, velmora, velmora.mirotal\n"
                "del velmora.mirotal\n"
                "import velmora.mirotal as again\n"
                "assert again is sys.modules['velmora.mirotal'], again\n"
                "assert velmora.mirotal.Color.from_argb(1, 2, 3, 4).b == 4\n"
                "import velmora.dudeze\n"
                "print(velmora.dudeze.Presentation().dudeze.__len__())\n"
                "try:\n"
                "    velmora.nothing\n"
                "except AttributeError as e:\n"
                "    print(e)\n")
        out = subprocess.run([sys.executable, "-c", code], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             universal_newlines=True, timeout=120)
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(out.stdout.splitlines(), ["1", "module 'velmora' has no attribute 'nothing'"])


class ImportFailureTest(unittest.TestCase):

    # The failure scenarios run in a child interpreter each.
    def run_child(self, env=None, prepare="", cleanup="", after="pass"):
        return velmora_support.import_in_child(self, "velmora.mirotal", env, prepare, cleanup, after)

    def assert_chain(self, result, expected):
        velmora_support.assert_import_chain(self, result, expected)

    def test_an_enumeration_that_cannot_be_built(self):
        cases = [
            ("WrpNs_System.WrpNs_Drawing.WrpCs_ContentA_EE4AA52C", "getsa_MiddleLeft",
             "velmora.mirotal.ContentAlignment"),
            ("WrpNs_System.WrpNs_Drawing.WrpCs_KnownCol_564A99CD", "getsa_MenuHighlight",
             "velmora.mirotal.KnownColor"),
            ("WrpNs_System.WrpNs_Drawing.WrpNs_Text.WrpCs_HotkeyPr_F7D8B9A5", "getsa_Hide",
             "velmora.mirotal.text.HotkeyPrefix"),
            ("WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_DashCap_24162AE0", "getsa_Flat",
             "velmora.mirotal.drawing2d.DashCap"),
            ("WrpNs_System.WrpNs_Drawing.WrpNs_Imaging.WrpCs_EmfPlusR_B58F0111", "getsa_Min",
             "velmora.mirotal.imaging.EmfPlusRecordType"),
            ("WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperKin_51D65EF7", "getsa_A4",
             "velmora.mirotal.printing.PaperKind"),
        ]
        for shim, method, full_name in cases:
            with self.subTest(full_name):
                result = self.run_child({"VELMORA_STANDIN_MISSING_METHODS": "%s::%s" % (shim, method)})
                self.assert_chain(result, [
                    ["ImportError", import_error(-1006)],
                    ["ImportError", type_error(-1013, full_name)],
                    ["ImportError", "enum type '%s' is not initialized" % full_name],
                    ["TypeError", missing_method(shim, method)]])
                # A later attempt runs every step again and fails the same way.
                self.assertEqual(result["again"], import_error(-1006))

    def test_enum_module_without_int_enum(self):
        prepare = ("import velmora.kelvane, types\n"
                   "saved = sys.modules['enum']; sys.modules['enum'] = types.ModuleType('enum')")
        cleanup = "sys.modules['enum'] = saved"
        result = self.run_child(prepare=prepare, cleanup=cleanup, after="result['ok'] = len(m.text.HotkeyPrefix)")
        self.assert_chain(result, [
            ["ImportError", import_error(-1006)],
            ["ImportError", type_error(-1013, "velmora.mirotal.text.GenericFontFamilies")],
            ["ImportError", "Unable to import the specified type IntEnum from the module enum. The type not found "
                            "or errors occurred while initializing it."],
            ["AttributeError", "module 'enum' has no attribute 'IntEnum'"]])
        self.assertIsNone(result["again"])
        self.assertEqual(result["ok"], 3)

    def test_runtime_module_unavailable_or_incompatible(self):
        fake = ("import types, velmora\n"
                "fake = types.ModuleType('velmora.kelvane')\n"
                "sys.modules['velmora.kelvane'] = fake\n")
        cases = [("absent", "sys.modules['velmora.kelvane'] = None", "ModuleNotFoundError"),
                 ("no version", fake, None)]
        for name, prepare, innermost in cases:
            with self.subTest(name):
                result = self.run_child(prepare=prepare, cleanup="sys.modules.pop('velmora.kelvane')")
                chain = result["chain"]
                self.assertEqual(chain[0][:2], ["ImportError", import_error(-1008)])
                self.assertIn("velmora.kelvane", chain[1][1])
                if innermost:
                    self.assertEqual(chain[-1][0], innermost)
                # The CLR was never joined for the drawing module; with the
                # runtime module back the import succeeds.
                self.assertIsNone(result["again"])

    def test_clr_join_refused(self):
        prepare = ("import velmora.kelvane, velmora_support\n"
                   "standin = velmora_support.control_library()\n"
                   "standin.velmora_standin_throw_next(b'Velmora.Tessfold.Interop.ExchangeHost', b'InitServices', "
                   "b'System.InvalidOperationException', b'refused')")
        result = self.run_child(prepare=prepare)
        self.assert_chain(result, [["ImportError", import_error(-1007)],
                                   ["RuntimeError", "Proxy error(System.InvalidOperationException): refused"]])
        self.assertIsNone(result["again"])

    def test_a_class_that_cannot_bind_fails_when_used(self):
        pen = "WrpNs_System.WrpNs_Drawing.WrpCs_Pen_337548DB"
        brushes = "WrpNs_System.WrpNs_Drawing.WrpCs_Brushes_30B03D40"
        after = (
            "errors = []\n"
            "    for f in (lambda: m.Pen(m.Color()), lambda: m.Pens.red, lambda: m.Brushes.red,\n"
            "              lambda: m.SystemPens.from_system_color(m.SystemColors.window), lambda: m.Brush):\n"
            "        try:\n"
            "            errors.append(['ok', f().__class__.__name__])\n"
            "        except TypeError as e:\n"
            "            errors.append(['TypeError', str(e)])\n"
            "    result['errors'] = errors")
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::btp_IsAssignableTo,%s::getsa_Red" % (pen, brushes)}
        result = self.run_child(env, after=after)
        self.assertIsNone(result["chain"])  # the import succeeds
        pen_error = ["TypeError", missing_method(pen, "btp_IsAssignableTo")]
        self.assertEqual(result["errors"], [
            pen_error, pen_error,
            ["TypeError", missing_method(brushes, "getsa_Red")],
            pen_error,
            ["ok", "type"]])


if __name__ == "__main__":
    unittest.main()
