"""The ink, util, smartart, dom (with dom.ole), vba and spreadsheet namespaces
of velmora.dudeze: their attributes in the order their inits add them, their
types' names, bases, registry entries and marker sets, their enumerations
and static members, against the tables of dudeze_ns_small_tables.py; then
every failure code of their inits in child interpreters, each followed by a
further import in the same process."""
import enum
import json
import sys
import unittest

import velmora_support
import velmora.dudeze as dudeze
from dudeze_ns_small_tables import (BIND_NOTHING, CONSTRUCTIBLE, ENUM_COUNTS, ENUMS, NAMESPACES, READY_FIRST,
                                    SHIM_NAMESPACES, SHIMS, STATICS, rows)
from test_dudeze_import import write_object
from test_dudeze_import_failures import (FAULT_LIBRARY, import_error, injected, missing_method, module_error,
                                         nth_marked, type_error)

ROOT = "velmora.dudeze"
ASSEMBLY = "WrpInterop.Velmora.Dudeze"
INT_RANGES = {"int8": (-128, 127), "uint8": (0, 255), "int32": (-2 ** 31, 2 ** 31 - 1)}


def namespace(path):
    module = dudeze
    for part in path.split(".") if path else ():
        module = getattr(module, part)
    return module


def full(path, name=None):
    return ".".join(p for p in (ROOT, path, name) if p)


def marker_type(name):
    """A marker set's member: a runtime wrapper type, a type of the root, or
    one of the namespaces' own."""
    if name.startswith("_"):
        return getattr(dudeze._tessfold._interop, name)
    if hasattr(dudeze, name):
        return getattr(dudeze, name)
    return next(getattr(namespace(path), name) for path in NAMESPACES if hasattr(namespace(path), name))


def own_attributes(module):
    return [k for k in vars(module) if not k.startswith("__")]


def all_rows():
    return [(path, row) for path in NAMESPACES for row in rows(path)]


class NamespaceTestCase(velmora_support.LiveHandlesTestCase):
    """Leaves the stand-in's live handles as it found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = velmora_support.standin()
        super().setUpClass()


class NamespaceTreeTest(NamespaceTestCase):

    def test_attributes_in_the_order_they_are_added(self):
        for path, (nested, enums, _) in NAMESPACES.items():
            with self.subTest(path):
                module = namespace(path)
                self.assertEqual(module.__name__, full(path))
                self.assertNotIn(full(path), sys.modules)
                self.assertEqual(own_attributes(module), nested + enums + [r[0] for r in rows(path)])

    def test_nested_namespaces(self):
        self.assertIs(dudeze.dom.ole, vars(dudeze.dom)["ole"])
        with self.assertRaises(ImportError):
            __import__("velmora.dudeze.dom.ole")
        # The ole namespace names the root interface in its class's marker
        # sets without holding it.
        self.assertNotIn("IOleEmbeddedDataInfo", vars(dudeze.dom.ole))
        self.assertEqual(dudeze.IOleEmbeddedDataInfo.__module__, ROOT)
        self.assertIs(type(write_object("Velmora.Dudeze.IOleEmbeddedDataInfo")), dudeze.IOleEmbeddedDataInfo)

    def test_types_readied_first_stay_outside(self):
        for path, names in READY_FIRST.items():
            for name in names:
                with self.subTest(path, type=name):
                    t = marker_type(name)
                    self.assertNotIn(name, vars(namespace(path)))
                    self.assertIsNotNone(t.__mro__)


class TypesTest(NamespaceTestCase):

    def test_names_bases_and_registry_entries(self):
        for path, (name, kind, key, base, _, _) in all_rows():
            with self.subTest(name):
                t = getattr(namespace(path), name)
                self.assertEqual((t.__module__, t.__name__, t.__qualname__), (full(path), name, name))
                self.assertIs(t.__base__, getattr(dudeze, base) if base else object)
                self.assertIs(type(write_object(key)), t)
        self.assertEqual([t.__name__ for t in dudeze.smartart.SmartArtShape.__mro__],
                         ["SmartArtShape", "GeometryShape", "Shape", "object"])
        self.assertEqual([t.__name__ for t in dudeze.spreadsheet.CellInvalidFormulaException.__mro__],
                         ["CellInvalidFormulaException", "PptxEditException", "PptxException", "OOXMLException",
                          "object"])
        self.assertTrue(issubclass(dudeze.ink.Ink, dudeze.Shape))
        self.assertFalse(issubclass(dudeze.ink.Ink, dudeze.ink.IInk))
        self.assertFalse(issubclass(dudeze.spreadsheet.CellUnsupportedDataException, BaseException))

    def test_marker_sets(self):
        for path, (name, _, _, _, additional, implicit) in all_rows():
            with self.subTest(name):
                own = vars(getattr(namespace(path), name))
                self.assertIs(own["_velmora_clr_host"], None)
                for attribute, names in (("_additional_interfaces", additional), ("_implicit_interfaces", implicit)):
                    if names is None:
                        self.assertNotIn(attribute, own)
                    else:
                        expected = {marker_type(n) for n in names}
                        self.assertEqual(len(expected), len(names))
                        self.assertEqual(own[attribute], expected)

    def test_hosts_bind_their_shim_classes(self):
        for path, (name, kind, *_) in all_rows():
            with self.subTest(name):
                t = getattr(namespace(path), name)
                if name not in CONSTRUCTIBLE:
                    with self.assertRaises(TypeError) as caught:
                        t()
                    self.assertEqual(str(caught.exception), "type has no available constructor")
                else:
                    t.__new__(t)  # binds the host as every construction does
        bound = {entry[2] for entry in self.standin.journal()
                 if entry[:2] == ["coreclr_create_delegate", ASSEMBLY]}
        for path, (name, *_) in all_rows():
            with self.subTest(name):
                shim = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_%s.%s" % (SHIM_NAMESPACES[path], SHIMS[name])
                if name in BIND_NOTHING:
                    self.assertNotIn(shim, bound)
                else:
                    self.assertIn(shim, bound)

    def test_static_members(self):
        for qualified, expected in STATICS.items():
            with self.subTest(qualified):
                path, name = qualified.rsplit(".", 1)
                t = getattr(namespace(path), name)
                self.assertEqual([k for k, v in vars(t).items() if type(v) is dudeze._FieldDescrType], expected)
                first, second = t.instance, t.instance
                self.assertIs(type(first), t)
                self.assertIsNot(first, second)
                self.assertEqual(first, second)
                self.assertIs(type(t.__new__(t).instance), t)
                with self.assertRaises((AttributeError, TypeError)):
                    t.instance = None
                del first, second


class EnumerationsTest(NamespaceTestCase):

    def test_members_in_dotnet_order(self):
        for qualified, (_, width, _, members) in ENUMS.items():
            path, _, name = qualified.rpartition(".")
            with self.subTest(qualified):
                e = getattr(namespace(path), name)
                self.assertTrue(issubclass(e, enum.IntEnum))
                self.assertEqual((e.__name__, e.__module__), (name, full(path)))
                self.assertEqual(len(members), ENUM_COUNTS[qualified])
                self.assertEqual(list(e.__members__), [python for python, _ in members])
                values = [int(m) for m in e]
                low, high = INT_RANGES[width]
                self.assertTrue(all(low <= v <= high for v in values))
                self.assertEqual(len(set(values)), len(values), "values are distinct")
                self.assertNotEqual(values, list(range(len(values))))
                # Read at 32 bits: a value beyond 8 bits comes out whole.
                self.assertTrue(any(v > 255 for v in values))
        self.assertEqual(dudeze.smartart.SmartArtLayoutType.__members__["PLUSAND_MINUS"].name, "PLUSAND_MINUS")
        self.assertEqual(list(dudeze.smartart.SmartArtLayoutType)[-2:],
                         [dudeze.smartart.SmartArtLayoutType.CUSTOM,
                          dudeze.smartart.SmartArtLayoutType.PICTURE_ORGANIZATION_CHART])

    def test_values_are_read_through_each_members_delegate(self):
        journal = self.standin.journal()
        for qualified, (_, _, shim, members) in ENUMS.items():
            with self.subTest(qualified):
                bound = [entry[3] for entry in journal
                         if entry[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]
                self.assertEqual(bound, ["getsa_" + net for _, net in members])


# A child that imports the module once per spec, each time with the fault
# library armed for it, reports each import's chain of errors, then imports
# the module once more and lists what the namespaces hold.
FAILING_IMPORTS = r'''
import ctypes, json, sys
import velmora.mirotal
arm = ctypes.CDLL(None).velmora_fault_arm
chains = []
for spec in %(specs)r:
    arm(spec.encode())
    try:
        import velmora.dudeze
    except ImportError as e:
        chain, error = [], e
        while error is not None:
            chain.append([type(error).__name__, str(error), error.__context__ is error.__cause__])
            error = error.__cause__
        chains.append(chain)
    else:
        chains.append(None)
        break
arm(b"")
import velmora.dudeze as m
paths = %(paths)r
result = {"chains": chains, "tree": {}}
for path in paths:
    module = m
    for part in path.split("."):
        module = getattr(module, part)
    result["tree"][path] = [k for k in vars(module) if not k.startswith("__")]
print(json.dumps(result))
'''

def failure_cases():
    """(namespace, [(fault spec, the chain beneath the entry point's -1006)])."""
    ink, util, smart, ole, vba, sheet = (full(p) for p in ("ink", "util", "smartart", "dom.ole", "vba",
                                                          "spreadsheet"))
    return [
        ("ink", [
            ("create:" + ink, [module_error(-1003, ink)]),
            ("ready:%s.Ink" % ink, [type_error(-1015, ink + ".Ink")]),
            (nth_marked("_additional_interfaces", ink + ".IInk"), [type_error(-1017, ink + ".IInk")]),
            (nth_marked("_implicit_interfaces", ink + ".Ink"), [type_error(-1018, ink + ".Ink")]),
            (nth_marked("_velmora_clr_host", ink + ".Ink"), [type_error(-1016, ink + ".Ink")]),
            ("add:IInk", [type_error(-1014, ink, ink + ".IInk")]),
            # The root cannot add the namespace.
            ("add:ink", [module_error(-1002, ROOT, ink)]),
        ]),
        ("util", [
            ("create:" + util, [module_error(-1003, util)]),
            ("ready:%s.SlideUtil" % util, [type_error(-1015, util + ".SlideUtil")]),
            (nth_marked("_velmora_clr_host", util + ".ShapeUtil"), [type_error(-1016, util + ".ShapeUtil")]),
            ("add:SlideUtil", [type_error(-1014, util, util + ".SlideUtil")]),
        ]),
        ("smartart", [
            ("create:" + smart, [module_error(-1003, smart)]),
            ("ready:%s.ISmartArt" % smart, [type_error(-1015, smart + ".ISmartArt")]),
            # The enumeration's name, made into a str to build it.
            ("unicode:SmartArtColorType", [type_error(-1013, smart + ".SmartArtColorType")]),
            ("add:SmartArtQuickStyleType", [type_error(-1014, smart, smart + ".SmartArtQuickStyleType")]),
            (nth_marked("_additional_interfaces", smart + ".SmartArtShape"),
             [type_error(-1017, smart + ".SmartArtShape")]),
            (nth_marked("_implicit_interfaces", smart + ".ISmartArtShapeCollection"),
             [type_error(-1018, smart + ".ISmartArtShapeCollection")]),
            (nth_marked("_velmora_clr_host", smart + ".ISmartArtNode"), [type_error(-1016, smart + ".ISmartArtNode")]),
            ("add:SmartArtShapeCollection", [type_error(-1014, smart, smart + ".SmartArtShapeCollection")]),
        ]),
        ("dom", [
            ("create:" + full("dom"), [module_error(-1003, full("dom"))]),
            # The nested init's own error stands.
            ("create:" + ole, [module_error(-1003, ole)]),
            ("add:ole", [module_error(-1002, full("dom"), ole)]),
            ("ready:%s.IOleEmbeddedDataInfo" % ROOT, [type_error(-1015, ROOT + ".IOleEmbeddedDataInfo")]),
            ("ready:%s.OleEmbeddedDataInfo" % ole, [type_error(-1015, ole + ".OleEmbeddedDataInfo")]),
            (nth_marked("_additional_interfaces", ole + ".OleEmbeddedDataInfo"),
             [type_error(-1017, ole + ".OleEmbeddedDataInfo")]),
            (nth_marked("_implicit_interfaces", ole + ".OleEmbeddedDataInfo"),
             [type_error(-1018, ole + ".OleEmbeddedDataInfo")]),
            (nth_marked("_velmora_clr_host", ole + ".OleEmbeddedDataInfo"),
             [type_error(-1016, ole + ".OleEmbeddedDataInfo")]),
            ("add:OleEmbeddedDataInfo", [type_error(-1014, ole, ole + ".OleEmbeddedDataInfo")]),
            ("add:dom", [module_error(-1002, ROOT, full("dom"))]),
        ]),
        ("vba", [
            ("create:" + vba, [module_error(-1003, vba)]),
            ("ready:%s.IVbaModule" % vba, [type_error(-1015, vba + ".IVbaModule")]),
            (nth_marked("_additional_interfaces", vba + ".VbaReferenceOleTypeLib"),
             [type_error(-1017, vba + ".VbaReferenceOleTypeLib")]),
            (nth_marked("_implicit_interfaces", vba + ".IVbaModuleCollection"),
             [type_error(-1018, vba + ".IVbaModuleCollection")]),
            (nth_marked("_velmora_clr_host", vba + ".IVbaModule"), [type_error(-1016, vba + ".IVbaModule")]),
            ("add:VbaProject", [type_error(-1014, vba, vba + ".VbaProject")]),
            (nth_installed("instance", vba + ".VbaReferenceFactory"),
             [type_error(-1020, vba + ".VbaReferenceFactory", "instance")]),
        ]),
        ("spreadsheet", [
            ("create:" + sheet, [module_error(-1003, sheet)]),
            ("ready:%s.CellInvalidFormulaException" % sheet,
             [type_error(-1015, sheet + ".CellInvalidFormulaException")]),
            (nth_marked("_velmora_clr_host", sheet + ".CellUnsupportedDataException"),
             [type_error(-1016, sheet + ".CellUnsupportedDataException")]),
            ("add:CellCircularReferenceException",
             [type_error(-1014, sheet, sheet + ".CellCircularReferenceException")]),
        ]),
    ]


def nth_installed(member, full_name):
    """The fault setting that fails the store of the static member into the class
    full_name (the n-th store of that name by an installer of the import)."""
    from test_dudeze_import_failures import marking_order
    classes = ["%s.%s" % (c.__module__, c.__name__) for c in marking_order(dudeze)
               if type(vars(c).get(member)) is dudeze._FieldDescrType]
    return "setitemstring:%s:%d" % (member, classes.index(full_name) + 1)


class InitFailureTest(NamespaceTestCase):
    """Each failure ends the import beneath the entry point's code -1006; the
    import after it, in the same process, builds every namespace whole."""

    def run_failing_imports(self, specs):
        self.assertIsNotNone(FAULT_LIBRARY, "libvelmora_fault_inject.so is not built")
        code = FAILING_IMPORTS % {"specs": specs, "paths": list(NAMESPACES)}
        process = velmora_support.run_python(code, env=velmora_support.fault_preload_env(FAULT_LIBRARY))
        self.assertEqual(process.returncode, 0, process.stderr)
        return json.loads(process.stdout.strip().splitlines()[-1])

    def test_every_code_of_each_init(self):
        tree = {path: own_attributes(namespace(path)) for path in NAMESPACES}
        for path, cases in failure_cases():
            with self.subTest(path):
                result = self.run_failing_imports([spec for spec, _ in cases])
                self.assertEqual(len(result["chains"]), len(cases), result["chains"])
                for (spec, chain), got in zip(cases, result["chains"]):
                    with self.subTest(spec):
                        self.assertIsNotNone(got, "the import did not fail")
                        expected = [["ImportError", import_error(-1006)]] + [["ImportError", c] for c in chain]
                        self.assertEqual([entry[:2] for entry in got], expected + [injected(spec)])
                        self.assertTrue(all(entry[2] for entry in got[:-1]))
                self.assertEqual(result["tree"], tree)

    def test_an_enumeration_whose_host_cannot_bind(self):
        for qualified, member in (("smartart.OrganizationChartLayoutType", "Standart"),
                                  ("ShapesAlignmentType", "AlignTop")):
            shim = ENUMS[qualified][2]
            with self.subTest(qualified):
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::getsa_%s" % (shim, member)}
                result = velmora_support.import_in_child(self, ROOT, env)
                velmora_support.assert_import_chain(self, result, [
                    ["ImportError", import_error(-1006)],
                    ["ImportError", type_error(-1013, full(qualified))],
                    ["ImportError", "enum type '%s' is not initialized" % full(qualified)],
                    ["TypeError", missing_method(shim, "getsa_" + member)]])
                self.assertEqual(result["again"], import_error(-1006))

    def test_an_enumeration_value_read_fails(self):
        # The .NET error of one member's read fails the builder; it is not
        # folded into the enumeration.
        name = full("smartart.OrganizationChartLayoutType")
        shim = ENUMS["smartart.OrganizationChartLayoutType"][2]
        prepare = ("import velmora.mirotal, velmora_support\n"
                   "standin = velmora_support.control_library()\n"
                   "standin.velmora_standin_throw_next(b'%s', b'getsa_BothHanging', "
                   "b'System.InvalidOperationException', b'refused')" % shim)
        result = velmora_support.import_in_child(self, ROOT, prepare=prepare,
                                                 after="result['member'] = int(m.smartart.%s.BOTH_HANGING)"
                                                 % name.rsplit(".", 1)[1])
        velmora_support.assert_import_chain(self, result, [
            ["ImportError", import_error(-1006)],
            ["ImportError", type_error(-1013, name)],
            ["RuntimeError", "Proxy error(System.InvalidOperationException): refused"]])
        self.assertIsNone(result["again"])
        self.assertEqual(result["member"], int(dudeze.smartart.OrganizationChartLayoutType.BOTH_HANGING))


if __name__ == "__main__":
    unittest.main()
