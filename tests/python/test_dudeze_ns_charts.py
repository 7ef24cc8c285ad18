"""The charts namespace of velmora.dudeze: its attributes in the order its
init adds them, every type with its name, base, registry entry, shim class
and marker attributes, every enumeration with its members, and each failure
code of its init in a fresh interpreter, followed by a second import in the
same process. The tables are copied from the namespace's contract
(dudeze_ns_charts_tables.py), independently of the descriptions."""
import enum
import sys
import types
import unittest

import velmora.dudeze as dudeze
from chart_data_tables import BINDINGS as CHART_DATA_BINDINGS, SERVICE_BINDINGS
from dudeze_ns_charts_tables import BASES, ENUMS, READY_FIRST, ROWS, SHIM_PREFIX
from test_dudeze_import import ASSEMBLY, DudezeTestCase, byte_order, write_object
from test_dudeze_import_failures import (FailureTestCase, assert_chain, import_error, injected, missing_method,
                                         module_error, nth_marked, run_child, strike, type_error)

charts = dudeze.charts
NAME = "velmora.dudeze.charts"
KEY = "Velmora.Dudeze.Charts."
OUTSIDE = dict(READY_FIRST)


def marker_type(name):
    module = OUTSIDE.get(name, NAME)
    t = dudeze
    for part in module.split(".")[2:]:
        t = getattr(t, part)
    return getattr(t, name)


def bound(journal, shim):
    """The delegates bound against one shim class, in binding order."""
    return [entry[3] for entry in journal
            if entry[:3] == ["coreclr_create_delegate", ASSEMBLY.decode(), shim]]


class TablesTest(unittest.TestCase):
    """The tables themselves: the counts and orders the init states."""

    def test_counts_and_orders(self):
        names = [r[0] for r in ROWS]
        self.assertEqual((len(ROWS), len(ENUMS), len(READY_FIRST)), (108, 27, 10))
        self.assertEqual(sum(len(members) for _, members in ENUMS.values()), 301)
        self.assertEqual(names, byte_order(names))
        self.assertEqual(list(ENUMS), byte_order(ENUMS))
        self.assertEqual((names.index("Format"), names.index("IUpDownBarsManager")), (38, 96))
        sets = [r[2].split(",") for r in ROWS if r[2] != "-"]
        self.assertTrue(all(len(set(names)) == len(names) for names in sets), "no name twice in a set")
        unmarked = [r[0] for r in ROWS if r[2] == "-"]
        self.assertEqual(len(unmarked), 27)
        self.assertEqual([n for n in unmarked if not n.startswith("I")],
                         ["AxesCompositionNotCombinableException", "CannotCombine2DAnd3DChartsException",
                          "ChartTypeCharacterizer"])

    def test_outside_types_in_the_order_the_marker_sets_first_name_them(self):
        own, first = {r[0] for r in ROWS}, []
        for _, _, markers in ROWS:
            for name in markers.split(","):
                if name != "-" and name not in own and name not in first:
                    first.append(name)
        self.assertEqual(first, [name for name, _ in READY_FIRST])


class NamespaceTest(DudezeTestCase):

    def test_module(self):
        self.assertEqual((charts.__name__, charts.__doc__), (NAME, None))
        self.assertNotIn(NAME, sys.modules)
        self.assertFalse([v for v in vars(charts).values() if isinstance(v, types.BuiltinFunctionType)])
        root = list(vars(dudeze))
        self.assertEqual(root.index("charts"), root.index("animation") + 1)

    def test_attributes_in_the_order_they_are_added(self):
        expected = list(ENUMS) + [r[0] for r in ROWS]
        self.assertEqual([k for k in vars(charts) if not k.startswith("__")], expected)

    def test_outside_types_readied_first(self):
        for name, module in READY_FIRST:
            with self.subTest(name):
                t = marker_type(name)
                self.assertEqual((t.__module__, t.__name__), (module, name))
                self.assertTrue(t.__flags__ & (1 << 12), "ready")  # Py_TPFLAGS_READY


class TypesTest(DudezeTestCase):

    def test_names(self):
        for name, *_ in ROWS:
            with self.subTest(name):
                t = getattr(charts, name)
                self.assertIsInstance(t, type)
                self.assertEqual((t.__module__, t.__name__, t.__qualname__), (NAME, name, name))

    def test_python_bases(self):
        for name, *_ in ROWS:
            with self.subTest(name):
                base = BASES.get(name)
                expected = object if base is None else getattr(charts, base, None) or getattr(dudeze, base)
                self.assertIs(getattr(charts, name).__base__, expected)
        self.assertEqual([t.__name__ for t in charts.Chart.__mro__], ["Chart", "GraphicalObject", "Shape", "object"])
        self.assertEqual([t.__name__ for t in charts.ChartPortionFormat.__mro__],
                         ["ChartPortionFormat", "BasePortionFormat", "PVIObject", "object"])

    def test_marker_attributes(self):
        # Absent sets are None here, never empty ones.
        def marks(t):
            own = vars(t)
            return own.get("_additional_interfaces"), own.get("_implicit_interfaces"), own.get("_velmora_clr_host", 0)

        def expected(markers):
            names = None if markers == "-" else {marker_type(m) for m in markers.split(",")}
            return names, names, None

        self.assertEqual({name: marks(getattr(charts, name)) for name, *_ in ROWS},
                         {name: expected(markers) for name, _, markers in ROWS})
        self.assertEqual(len(vars(charts.Chart)["_additional_interfaces"]), 10)
        self.assertIn(dudeze.theme.IThemeable, vars(charts.Chart)["_implicit_interfaces"])
        # A derived class holds its own set, not its base's.
        self.assertEqual(vars(charts.DoubleChartValue)["_additional_interfaces"],
                         {charts.IBaseChartValue, charts.IDoubleChartValue, charts.ISingleCellChartValue})

    def test_registered_under_their_dotnet_names(self):
        for name, *_ in ROWS:
            with self.subTest(name):
                self.assertIs(type(write_object(KEY + name)), getattr(charts, name))
        for name in ("ChartType", "TrendlineType"):
            with self.subTest(name):
                with self.assertRaises(TypeError):
                    write_object(KEY + name)  # enumerations are not registered

    def test_hosts_bind_their_shim_classes(self):
        journal_start = len(self.standin.journal())
        for name, *_ in ROWS:
            t = getattr(charts, name)
            t.__new__(t)
        journal = self.standin.journal()[journal_start:]
        for name, shim, _ in ROWS:
            with self.subTest(name):
                expected = CHART_DATA_BINDINGS.get(name) or SERVICE_BINDINGS.get(name) or ["btp_IsAssignableTo"]
                self.assertEqual(bound(journal, SHIM_PREFIX + shim), expected)

    def test_no_constructor(self):
        for name in ("Chart", "IChartData", "AxesCompositionNotCombinableException", "ChartTypeCharacterizer"):
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    getattr(charts, name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")


class EnumerationsTest(DudezeTestCase):

    def test_members_in_dotnet_order(self):
        for name, (_, members) in ENUMS.items():
            with self.subTest(name):
                e = getattr(charts, name)
                self.assertTrue(issubclass(e, enum.IntEnum))
                self.assertEqual((e.__name__, e.__module__), (name, NAME))
                self.assertEqual(list(e.__members__), [python for python, _ in members])
                values = [int(m) for m in e]
                self.assertEqual(len(set(values)), len(values), "values are distinct")
                self.assertTrue(all(-2 ** 31 <= v < 2 ** 31 for v in values))
                self.assertNotEqual(values, list(range(len(values))))

    def test_values_are_read_through_each_members_delegate(self):
        journal = self.standin.journal()
        for name, (shim, members) in ENUMS.items():
            with self.subTest(name):
                self.assertEqual(bound(journal, SHIM_PREFIX + shim), ["getsa_" + net for _, net in members])

    def test_members_read_back(self):
        self.assertIs(charts.ChartType(int(charts.ChartType.PIE_3D)), charts.ChartType.PIE_3D)
        self.assertEqual(charts.StyleType.STYLE48.name, "STYLE48")
        self.assertEqual(charts.CombinableSeriesTypesGroup.BAR_3D_CHART_VERT.name, "BAR_3D_CHART_VERT")


CHARTS_ATTRIBUTES = "result['charts'] = [k for k in vars(m.charts) if not k.startswith('__')]"
# Run in the child after the failed import: which of the first and the last
# registrations the registry holds (the wrapper the object writer makes).
FIRST, LAST = ROWS[0][0], ROWS[-1][0]
PROBE = """
import ctypes, velmora_support
standin = velmora_support.standin()
table = ctypes.cast(standin.callback(%r, b"SetPyStaticCallbacks"), ctypes.POINTER(ctypes.c_void_p))
write = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p, ctypes.c_int64)(
    ctypes.cast(table[1], ctypes.POINTER(ctypes.c_void_p))[0])
result["registered"] = []
for name in (%r, %r):
    try:
        key = (%r + name).encode()
        result["registered"].append(type(write(standin.new_object(key), standin.type_key(key))).__name__)
    except TypeError:
        result["registered"].append(None)
""" % (ASSEMBLY, FIRST, LAST, KEY)


class InitFailureTest(FailureTestCase):
    """Failures of the charts init, beneath the root's -1006: the chain, what
    the registry holds after it (the stages run in order, and a type is
    registered before it is marked and added), and a second import in the
    same process, which builds the whole namespace (the fault strikes once)."""

    def test_each_step_fails(self):
        before, partly, after = [None, None], [FIRST, None], [FIRST, LAST]
        cases = [
            ("create:" + NAME, [module_error(-1003, NAME)], before),
            ("add:charts", [module_error(-1002, "velmora.dudeze", NAME)], after),
            # Outside types: readied by this init, ahead of the theme init.
            ("ready:velmora.dudeze.theme.IThemeable", [type_error(-1015, "velmora.dudeze.theme.IThemeable")],
             before),
            ("ready:velmora.dudeze.IBasePortionFormat", [type_error(-1015, "velmora.dudeze.IBasePortionFormat")],
             before),
            ("ready:%s.%s" % (NAME, LAST), [type_error(-1015, "%s.%s" % (NAME, LAST))], before),
            # The enumeration's name, made into a str to build it.
            ("unicode:TrendlineType", [type_error(-1013, NAME + ".TrendlineType")], before),
            ("add:ChartType", [type_error(-1014, NAME, NAME + ".ChartType")], before),
            (nth_marked("_additional_interfaces", NAME + ".Chart"), [type_error(-1017, NAME + ".Chart")], partly),
            (nth_marked("_implicit_interfaces", NAME + ".ChartSeriesCollection"),
             [type_error(-1018, NAME + ".ChartSeriesCollection")], partly),
            (nth_marked("_velmora_clr_host", NAME + ".ChartTypeCharacterizer"),
             [type_error(-1016, NAME + ".ChartTypeCharacterizer")], partly),
            ("add:" + LAST, [type_error(-1014, NAME, "%s.%s" % (NAME, LAST))], after),
        ]
        expected = list(ENUMS) + [r[0] for r in ROWS]
        for spec, chain, registered in cases:
            with self.subTest(spec):
                env, prepare = strike(self, spec)
                result = run_child(self, env, prepare=prepare, cleanup=PROBE, after=CHARTS_ATTRIBUTES)
                assert_chain(self, result, [["ImportError", import_error(-1006)]] +
                             [["ImportError", text] for text in chain] + [injected(spec)])
                self.assertEqual(result["registered"], registered)
                self.assertIsNone(result["again"])
                self.assertEqual(result["charts"], expected)

    def test_an_enumeration_whose_host_cannot_bind(self):
        shim = SHIM_PREFIX + ENUMS["ChartType"][0]
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::getsa_Pie3D" % shim}
        result = run_child(self, env)
        assert_chain(self, result, [
            ["ImportError", import_error(-1006)],
            ["ImportError", type_error(-1013, NAME + ".ChartType")],
            ["ImportError", "enum type '%s.ChartType' is not initialized" % NAME],
            ["TypeError", missing_method(shim, "getsa_Pie3D")]])
        # The shim method stays missing: the second import fails the same way.
        self.assertEqual(result["again"], import_error(-1006))


if __name__ == "__main__":
    unittest.main()
