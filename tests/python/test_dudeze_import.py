"""The import of velmora.dudeze: the module's attributes in the order they
are added, its versions and runtime namespace, every root type and
enumeration with its name, base, registry entry, marker attributes and
static members. The tables are the module's contract, written out
independently of the type descriptions that build it (the failures of the
import: test_dudeze_import_failures.py)."""
import enum
import sys
import unittest

import velmora_support
import velmora.dudeze as dudeze
from dudeze_tables import BASES, ENUMS, ENUM_NAMES, ROWS

# The drawing capsules the module imports, in their order.
CAPSULES = [
    "velmora.mirotal._C_APITV1_SizeF", "velmora.mirotal._C_APIT_Image", "velmora.mirotal._C_APIT_Bitmap",
    "velmora.mirotal._C_APITV1_Color", "velmora.mirotal._C_APITV1_PointF", "velmora.mirotal._C_APITV1_Size",
    "velmora.mirotal.imaging._C_APIT_ImageFormat", "velmora.mirotal.drawing2d._C_APIT_GraphicsPath",
    "velmora.mirotal.printing._C_APIT_PrinterSettings", "velmora.mirotal._C_APITV1_RectangleF",
    "velmora.mirotal._C_APIT_Graphics",
]
ENTRY_ATTRIBUTES = ["_tessfold", "_ModuleVersionType", "VERSION", "_BACKWARD_COMPATIBILITY_THRESHOLD"]
ASSEMBLY = b"WrpInterop.Velmora.Dudeze"
SUB_NAMESPACES = ["animation", "charts", "dom", "effects", "export", "import", "ink", "lowcode", "mathtext",
                  "dudezehow", "smartart", "spreadsheet", "theme", "util", "vba", "warnings"]
NESTED_NAMESPACES = {"dom": ["ole"], "export": ["web", "xaml"]}
# The types outside the root that the root readies first, in that order.
READY_FIRST = ["_IColWrapper", "_IterableWrapper", "IThemeable", "_IDisposableWrapper", "IOverrideThemeable",
               "IMasterThemeable", "IChartParagraphFormat", "IChartTextBlockFormat"]
OUTSIDE = {"IThemeable": "theme", "IOverrideThemeable": "theme", "IMasterThemeable": "theme",
           "IChartParagraphFormat": "charts", "IChartTextBlockFormat": "charts"}
# Rows per group: enumerations, classes, interfaces, rows with a marker set,
# static installers.
COUNTS = {"PRESENTATION": (9, 43, 25, 25, 3), "SLIDES": (6, 30, 35, 57, 0), "SHAPES": (10, 31, 31, 55, 0),
          "TEXT": (19, 35, 45, 45, 4), "FORMATTING": (30, 22, 38, 41, 0), "TABLES_MEDIA": (8, 29, 36, 50, 0)}
STATICS = {
    "BuildVersionInfo": ["ASSEMBLY_VERSION", "FILE_VERSION", "PRODUCT", "PRODUCT_MAJOR", "PRODUCT_MINOR",
                         "RELEASE_DATE"],
    "InterruptionToken": ["none"],
    "PresentationFactory": ["instance"],
    "FieldType": ["slide_number", "footer", "header", "date_time"] + ["date_time%d" % i for i in range(1, 14)],
    "Hyperlink": ["no_action", "media", "next_slide", "previous_slide", "first_slide", "last_slide",
                  "last_vieved_slide", "end_show"],
    "FormatFactory": ["instance"],
    "TextStyle": ["MAX_LEVEL_COUNT"],
}


def byte_order(names):
    return sorted(names, key=lambda name: name.encode())


def marker_type(name):
    if name.startswith("_"):
        return getattr(dudeze._tessfold._interop, name)
    if name in OUTSIDE:
        return getattr(getattr(dudeze, OUTSIDE[name]), name)
    return getattr(dudeze, name)


def write_object(type_name):
    """The wrapper the module's object writer makes (the type the registry
    gives the .NET type name) for a new .NET object of that type."""
    return velmora_support.write_object(ASSEMBLY, type_name)


class DudezeTestCase(velmora_support.LiveHandlesTestCase):
    """Leaves the stand-in's live handles as it found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = velmora_support.standin()
        super().setUpClass()


class RegistrationTablesTest(unittest.TestCase):
    """The tables themselves: the counts the root's rows must add up to."""

    def test_counts_per_group(self):
        import dudeze_tables
        for group, (enums, classes, interfaces, marked, installers) in COUNTS.items():
            with self.subTest(group):
                rows = [tuple(line.split(" ")) for line in getattr(dudeze_tables, group + "_ROWS").strip().splitlines()]
                self.assertEqual(len(getattr(dudeze_tables, group + "_ENUMS").split()), enums)
                self.assertEqual(sum(r[1] == "class" for r in rows), classes)
                self.assertEqual(sum(r[1] == "interface" for r in rows), interfaces)
                self.assertEqual(sum(r[2] != "-" for r in rows), marked)
                self.assertEqual(sum(len(r) == 4 for r in rows), installers)
        self.assertEqual((len(ROWS), len(set(r[0] for r in ROWS)), len(ENUM_NAMES)), (400, 400, 82))
        self.assertTrue(all(1 <= len(r[2].split(",")) <= 8 for r in ROWS if r[2] != "-"))


class ModuleTreeTest(DudezeTestCase):

    def test_attributes_in_the_order_they_are_added(self):
        enums = byte_order(ENUM_NAMES)
        self.assertEqual(set(ENUMS), set(ENUM_NAMES))
        self.assertEqual((enums[0], enums[-1]), ("AudioPlayModePreset", "ZoomLayout"))
        expected = (["_FieldDescrType", "_MixMethodDescrType"] + SUB_NAMESPACES + enums +
                    byte_order(r[0] for r in ROWS) + ENTRY_ATTRIBUTES)
        self.assertEqual([k for k in vars(dudeze) if not k.startswith("__")], expected)
        # Places the byte order fixes.
        names = list(vars(dudeze))
        self.assertLess(names.index("DocumentProperties"), names.index("DudezEhowSettings"))
        self.assertLess(names.index("DudezeRange"), names.index("EffectFormat"))
        self.assertLess(names.index("IPPImage"), names.index("IParagraph"))
        self.assertLess(names.index("PVIObject"), names.index("ParagraphCollection"))
        self.assertEqual(names.index("AdjustValue"), names.index(enums[-1]) + 1)
        self.assertEqual(names.index("ZoomObject") + 1, names.index("_tessfold"))

    def test_sub_namespaces_are_attributes_only(self):
        # Their contents: the suites test_dudeze_ns_<name>*.py.
        for ns in SUB_NAMESPACES:
            with self.subTest(ns):
                module = getattr(dudeze, ns)
                self.assertEqual(module.__name__, "velmora.dudeze." + ns)
                self.assertNotIn("velmora.dudeze." + ns, sys.modules)
                nested = NESTED_NAMESPACES.get(ns, [])
                names = [k for k in vars(module) if not k.startswith("__")]
                self.assertEqual(names[:len(nested)], nested)
                for name in nested:
                    self.assertEqual(getattr(module, name).__name__, "velmora.dudeze.%s.%s" % (ns, name))
        from velmora.dudeze import animation
        self.assertIs(animation, dudeze.animation)
        with self.assertRaises(ImportError):
            __import__("velmora.dudeze.animation")

    def test_types_readied_first(self):
        for name in READY_FIRST:
            with self.subTest(name):
                t = marker_type(name)
                module = ("velmora.dudeze._tessfold._interop" if name.startswith("_")
                          else "velmora.dudeze." + OUTSIDE[name])
                self.assertEqual((t.__module__, t.__name__), (module, name))
                self.assertIsNotNone(t.__dict__)


class RootTypesTest(DudezeTestCase):

    def test_names_and_kinds(self):
        for name, kind, _, *_ in ROWS:
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertIsInstance(t, type)
                self.assertEqual((t.__module__, t.__name__, t.__qualname__), ("velmora.dudeze", name, name))
        self.assertTrue(hasattr(dudeze, "IBaseHandoutNotesSlideHeaderFooterManag"))
        self.assertTrue(hasattr(dudeze, "BaseHandoutNotesSlideHeaderFooterManager"))

    def test_python_bases(self):
        for name, *_ in ROWS:
            with self.subTest(name):
                base = getattr(dudeze, BASES[name]) if name in BASES else object
                self.assertIs(getattr(dudeze, name).__base__, base)
        self.assertEqual([t.__name__ for t in dudeze.SummaryZoomSection.__mro__],
                         ["SummaryZoomSection", "SectionZoomFrame", "ZoomObject", "GraphicalObject", "Shape",
                          "object"])

    def test_marker_attributes(self):
        for name, _, markers, *_ in ROWS:
            with self.subTest(name):
                velmora_support.assert_marker_sets(
                    self, getattr(dudeze, name),
                    None if markers == "-" else [marker_type(m) for m in markers.split(",")])
        # Sets are never read from a base: a class without a set of its own
        # has none even where its base has one.
        self.assertNotIn("_additional_interfaces", vars(dudeze.PptxException))
        self.assertEqual(vars(dudeze.BaseSlideHeaderFooterManager)["_additional_interfaces"],
                         {dudeze.IBaseHeaderFooterManager})

    def test_registered_under_their_dotnet_names(self):
        for name, *_ in ROWS:
            with self.subTest(name):
                self.assertIs(type(write_object("Velmora.Dudeze." + name)), getattr(dudeze, name))
        with self.assertRaises(TypeError):
            write_object("Velmora.Dudeze.LoadFormat")  # enumerations are not registered

    def test_static_members(self):
        installed = {r[0] for r in ROWS if len(r) == 4}
        self.assertEqual(installed, set(STATICS))
        for name, expected in STATICS.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual([k for k, v in vars(t).items() if type(v) is dudeze._FieldDescrType], expected)
        self.assertIs(type(dudeze.PresentationFactory.instance), dudeze.PresentationFactory)
        self.assertIs(type(dudeze.Hyperlink.last_vieved_slide), dudeze.Hyperlink)
        self.assertIs(type(dudeze.BuildVersionInfo.PRODUCT), str)

    def test_no_constructor(self):
        for name in ("IPresentation", "BaseSlide", "PVIObject"):
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    getattr(dudeze, name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")


INT_RANGES = {"int8": (-128, 127), "uint8": (0, 255), "int32": (-2 ** 31, 2 ** 31 - 1)}


class EnumerationsTest(DudezeTestCase):

    def test_members_in_dotnet_order(self):
        for name, (_, width, members) in ENUMS.items():
            with self.subTest(name):
                e = getattr(dudeze, name)
                self.assertTrue(issubclass(e, enum.IntEnum))
                self.assertEqual(e.__name__, name)
                self.assertEqual(list(e.__members__), [python for python, _ in members])
                values = [int(m) for m in e]
                low, high = INT_RANGES[width]
                self.assertTrue(all(low <= v <= high for v in values))
                self.assertEqual(len(set(values)), len(values), "values are distinct")

    def test_values_are_read_through_each_members_delegate(self):
        journal = self.standin.journal()
        for name in ("LoadFormat", "ColorSchemeIndex", "FillType", "PPImageFormat"):
            _, _, members = ENUMS[name]
            with self.subTest(name):
                bound = [entry[3] for entry in journal
                         if entry[:2] == ["coreclr_create_delegate", "WrpInterop.Velmora.Dudeze"]
                         and ".WrpCs_%s_" % name[:8] in entry[2]]
                self.assertEqual(bound, ["getsa_" + net for _, net in members])

    def test_values_are_not_sequential(self):
        self.assertNotEqual([int(m) for m in dudeze.LoadFormat], list(range(len(dudeze.LoadFormat))))

    def test_widths_decide_the_sign(self):
        # The stand-in's values use the whole range of each width: an 8-bit
        # value read with the wrong signedness would come out changed.
        for name, (_, width, _) in ENUMS.items():
            with self.subTest(name):
                values = [int(m) for m in getattr(dudeze, name)]
                if width == "uint8" and len(values) > 2:
                    self.assertTrue(any(v > 127 for v in values))
                if width == "int8":
                    self.assertTrue(any(v < 0 for v in values))
        self.assertEqual(sum(w == "uint8" for _, w, _ in ENUMS.values()), 6)


class EntryTest(DudezeTestCase):

    def test_the_entry_point_adds_its_attributes_last(self):
        names = [k for k in vars(dudeze) if not k.startswith("__")]
        self.assertEqual(names[:2], ["_FieldDescrType", "_MixMethodDescrType"])
        self.assertEqual(names[-4:], ENTRY_ATTRIBUTES)

    def test_versions(self):
        for name, numbers, view in [("VERSION", (22, 10, 0, 0), "22.10.0.0"),
                                    ("_BACKWARD_COMPATIBILITY_THRESHOLD", (22, 6, 0, 0), "22.6.0.0")]:
            with self.subTest(name):
                version = getattr(dudeze, name)
                self.assertIs(type(version), dudeze._ModuleVersionType)
                self.assertEqual((version.major, version.minor, version.patch, version.sub), numbers)
                self.assertEqual(version.view, view)
        for t in (dudeze._ModuleVersionType, dudeze._FieldDescrType, dudeze._MixMethodDescrType):
            self.assertEqual(t.__module__, "velmora.dudeze")

    def test_runtime_namespace(self):
        self.assertEqual(dudeze._tessfold.__name__, "velmora.dudeze._tessfold")
        self.assertEqual(dudeze._tessfold._interop.__name__, "velmora.dudeze._tessfold._interop")
        self.assertEqual(dudeze._tessfold._generic.__name__, "velmora.dudeze._tessfold._generic")
        for name in ("_IDisposableWrapper", "_IColWrapper", "_IterableWrapper"):
            t = getattr(dudeze._tessfold._interop, name)
            self.assertEqual((t.__module__, t.__name__), ("velmora.dudeze._tessfold._interop", name))
        self.assertNotIn("velmora.dudeze._tessfold", sys.modules)

    def test_the_drawing_module_publishes_every_capsule_taken(self):
        import velmora.mirotal
        for name in CAPSULES:
            with self.subTest(name):
                owner, attribute = name.rsplit(".", 1)
                module = velmora.mirotal
                for part in owner.split(".")[2:]:
                    module = getattr(module, part)
                capsule = getattr(module, attribute)
                self.assertEqual(type(capsule).__name__, "PyCapsule")
                self.assertIn('"%s"' % name, repr(capsule))


if __name__ == "__main__":
    unittest.main()
