"""The mathtext namespace of velmora.dudeze: its attributes in the order they
are added, every type with its name, base, registry entry and marker
attributes, every enumeration with its members, and every failure code of
its init in a fresh interpreter, followed by a second import in the same
process. The tables (dudeze_ns_mathtext_tables.py) are written out
independently of the type descriptions that build the namespace."""
import enum
import re
import types
import unittest

import velmora_support
import velmora.dudeze as dudeze
import test_dudeze_import_failures as failures
from dudeze_ns_mathtext_tables import ENUMS, READY_FIRST, SHIMS, TYPE_ROWS

NS = "velmora.dudeze.mathtext"
KEY_PREFIX = "Velmora.Dudeze.MathText."
mathtext = dudeze.mathtext
TYPE_NAMES = [row[0] for row in TYPE_ROWS]
ENUM_NAMES = [name for name, _, _ in ENUMS]
INT32 = (-2 ** 31, 2 ** 31 - 1)


def marker_type(name):
    if name.startswith("_"):
        return getattr(dudeze._tessfold._interop, name)
    if name in ("IPortion", "ISlideComponent", "IPresentationComponent"):
        return getattr(dudeze, name)
    return getattr(mathtext, name)


def write_object(type_name):
    return velmora_support.write_object(failures.ASSEMBLY.encode(), type_name)


def bound_delegates(journal, shim):
    return [entry[3] for entry in journal
            if entry[:3] == ["coreclr_create_delegate", failures.ASSEMBLY, shim]]


class MathtextTestCase(velmora_support.LiveHandlesTestCase):
    """Leaves the stand-in's live handles as it found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = velmora_support.standin()
        super().setUpClass()


class TablesTest(unittest.TestCase):
    """The tables against the counts and the order the namespace states."""

    def test_counts_and_order(self):
        interfaces = [n for n in TYPE_NAMES if re.match("I[A-Z]", n)]
        self.assertEqual((len(TYPE_NAMES), len(interfaces), len(set(TYPE_NAMES))), (86, 44, 86))
        self.assertEqual(TYPE_NAMES, sorted(TYPE_NAMES, key=lambda n: n.encode()))
        self.assertEqual(sum(row[2] != "-" for row in TYPE_ROWS), 64)
        self.assertEqual((len(ENUMS), sum(len(members) for _, _, members in ENUMS)), (13, 77))
        self.assertEqual(TYPE_NAMES.index("MathElementBase") - 1, TYPE_NAMES.index("MathDelimiterFactory"))
        self.assertEqual(TYPE_NAMES[-2:], ["MathematicalText", "MathematicalTextFactory"])


class NamespaceTest(MathtextTestCase):

    def test_attributes_in_the_order_they_are_added(self):
        # The enumerations are built and added before the first type is.
        self.assertEqual([k for k in vars(mathtext) if not k.startswith("__")], ENUM_NAMES + TYPE_NAMES)
        self.assertEqual(mathtext.__name__, NS)
        self.assertFalse([v for v in vars(mathtext).values()
                          if isinstance(v, (types.ModuleType, types.BuiltinFunctionType))])

    def test_types_readied_first_are_the_outside_ones(self):
        # The types of other namespaces that the marker sets name, in the
        # order the registration first names them.
        outside = []
        for _, _, markers in TYPE_ROWS:
            for name in markers.split(","):
                if name != "-" and name not in TYPE_NAMES and name not in outside:
                    outside.append(name)
        self.assertEqual(outside, READY_FIRST)
        for name in READY_FIRST:
            with self.subTest(name):
                self.assertNotIn(name, vars(mathtext))
                self.assertNotEqual(marker_type(name).__module__, NS)


class TypesTest(MathtextTestCase):

    def test_names(self):
        for name in TYPE_NAMES:
            with self.subTest(name):
                t = getattr(mathtext, name)
                self.assertIsInstance(t, type)
                self.assertEqual((t.__module__, t.__name__, t.__qualname__), (NS, name, name))

    def test_python_bases(self):
        for name, base, _ in TYPE_ROWS:
            with self.subTest(name):
                expected = {"-": object, "Portion": dudeze.Portion}.get(base) or getattr(mathtext, base)
                self.assertIs(getattr(mathtext, name).__base__, expected)
        self.assertEqual([t.__name__ for t in mathtext.MathSubscriptElement.__mro__],
                         ["MathSubscriptElement", "BaseScript", "MathElementBase", "object"])
        self.assertEqual([t.__name__ for t in mathtext.MathPortion.__mro__],
                         ["MathPortion", "Portion", "object"])

    def test_registered_under_their_dotnet_names(self):
        for name in TYPE_NAMES:
            with self.subTest(name):
                self.assertIs(type(write_object(KEY_PREFIX + name)), getattr(mathtext, name))
        for name in ("Velmora.Dudeze.MathText.MathDelimiterShape", "Velmora.Dudeze.mathtext.MathBlock"):
            with self.subTest(name):
                with self.assertRaises(TypeError):
                    write_object(name)  # enumerations and Python names are not registered

    def test_marker_attributes(self):
        for name, _, markers in TYPE_ROWS:
            with self.subTest(name):
                velmora_support.assert_marker_sets(
                    self, getattr(mathtext, name),
                    None if markers == "-" else [marker_type(m) for m in markers.split(",")])
        # A set is never taken from a base: BaseScript's is its own and the
        # script classes name their own interface besides IMathElement.
        self.assertEqual(vars(mathtext.MathParagraph)["_implicit_interfaces"],
                         {mathtext.IMathParagraph, mathtext.IMathBlockCollection,
                          dudeze._tessfold._interop._IterableWrapper})
        self.assertNotIn(mathtext.IMathElement, vars(mathtext.MathParagraph)["_implicit_interfaces"])

    def test_no_constructor(self):
        for name in ("IMathElement", "MathElementBase", "IMathAccentFactory"):
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    getattr(mathtext, name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")


class EnumerationsTest(MathtextTestCase):

    def test_members_in_dotnet_order(self):
        for name, _, members in ENUMS:
            with self.subTest(name):
                e = getattr(mathtext, name)
                self.assertTrue(issubclass(e, enum.IntEnum))
                self.assertEqual((e.__name__, e.__module__), (name, NS))
                self.assertEqual(list(e.__members__), [python for python, _ in members])
                values = [int(m) for m in e]
                self.assertTrue(all(INT32[0] <= v <= INT32[1] for v in values))
                self.assertEqual(len(set(values)), len(values), "values are distinct")
                self.assertNotEqual(values, list(range(len(values))))
                self.assertTrue(all(type(m.value) is int for m in e))
        self.assertIsNot(type(mathtext.MathJustification.CENTERED), type(mathtext.MathDelimiterShape.CENTERED))
        self.assertIn("ONE_AND_A_HALF_LINE_GAP", mathtext.MathRowSpacingRule.__members__)
        self.assertIn("ONE_AND_HALF_SPACING_GAP", mathtext.MathSpacingRules.__members__)

    def test_values_are_read_through_each_members_delegate(self):
        journal = self.standin.journal()
        for name, shim, members in ENUMS:
            with self.subTest(name):
                self.assertEqual(bound_delegates(journal, SHIMS + shim), ["getsa_" + net for _, net in members])

    def test_enumerations_are_not_registered_or_marked(self):
        for name in ENUM_NAMES:
            with self.subTest(name):
                own = vars(getattr(mathtext, name))
                for key in ("_velmora_clr_host", "_additional_interfaces", "_implicit_interfaces"):
                    self.assertNotIn(key, own)


def init_error(code, *names):
    return ["ImportError", failures.type_error(code, *names)]


# Reports, between the failed import and the second one, which of the
# namespace's types the registry knows and which enumerations were bound.
PROBE = """
import velmora_support as _support
_known = []
for _name in %r:
    try:
        _support.write_object(%r, %r + _name)
        _known.append(_name)
    except TypeError:
        pass
result['registered'] = _known
_journal = _support.standin().journal()
result['bound'] = [_name for _name, _shim in %r
                   if any(_e[:3] == ['coreclr_create_delegate', %r, %r + _shim] for _e in _journal)]
""" % (["BaseScript", "MathematicalTextFactory"], failures.ASSEMBLY.encode(), KEY_PREFIX,
       [(n, s) for n, s, _ in ENUMS], failures.ASSEMBLY, SHIMS)
AFTER = ("result['names'] = [k for k in vars(m.mathtext) if not k.startswith('__')]\n    "
         "result['markers'] = [t.__name__ for t in vars(m.mathtext.BaseScript)['_implicit_interfaces']]")


class InitFailureTest(failures.FailureTestCase):
    """Every failure code of the namespace's init, beneath the root's -1006."""

    def run_failure(self, env, chain, prepare=""):
        result = velmora_support.import_in_child(self, failures.MODULE, env, prepare, PROBE, AFTER)
        velmora_support.assert_import_chain(self, result, [["ImportError", failures.import_error(-1006)]] + chain)
        return result

    def test_a_step_fails(self):
        cases = [
            # spec, chain, types registered by the failed import, enumerations bound
            ("create:" + NS, [["ImportError", failures.module_error(-1003, NS)]], [], []),
            ("ready:velmora.dudeze.IPortion", [init_error(-1015, "velmora.dudeze.IPortion")], [], []),
            ("ready:%s.BaseScript" % NS, [init_error(-1015, NS + ".BaseScript")], [], []),
            ("ready:%s.MathematicalTextFactory" % NS, [init_error(-1015, NS + ".MathematicalTextFactory")], [], []),
            # The enumeration's name, made into a str to build it.
            ("unicode:MathIntegralTypes", [init_error(-1013, NS + ".MathIntegralTypes")], [], ENUM_NAMES[:6]),
            ("add:MathDelimiterShape", [init_error(-1014, NS, NS + ".MathDelimiterShape")], [], ENUM_NAMES[:1]),
            ("add:MathVerticalAlignment", [init_error(-1014, NS, NS + ".MathVerticalAlignment")], [],
             ENUM_NAMES),
            (failures.nth_marked("_additional_interfaces", NS + ".BaseScript"),
             [init_error(-1017, NS + ".BaseScript")], ["BaseScript"], ENUM_NAMES),
            (failures.nth_marked("_implicit_interfaces", NS + ".MathematicalTextFactory"),
             [init_error(-1018, NS + ".MathematicalTextFactory")], ["BaseScript", "MathematicalTextFactory"],
             ENUM_NAMES),
            (failures.nth_marked("_velmora_clr_host", NS + ".IMathElement"),
             [init_error(-1016, NS + ".IMathElement")], ["BaseScript"], ENUM_NAMES),
            ("add:BaseScript", [init_error(-1014, NS, NS + ".BaseScript")], ["BaseScript"], ENUM_NAMES),
            ("add:MathematicalTextFactory", [init_error(-1014, NS, NS + ".MathematicalTextFactory")],
             ["BaseScript", "MathematicalTextFactory"], ENUM_NAMES),
        ]
        for spec, chain, registered, bound in cases:
            with self.subTest(spec):
                env, prepare = failures.strike(self, spec)
                result = self.run_failure(env, chain + [failures.injected(spec)], prepare)
                self.assertEqual((result["registered"], result["bound"]), (registered, bound))
                # The fault strikes once: a second import builds the whole
                # namespace in the same process.
                self.assertIsNone(result["again"])
                self.assertEqual(result["names"], ENUM_NAMES + TYPE_NAMES)
                self.assertEqual(result["markers"], ["IMathElement"])

    def test_an_enumeration_whose_host_cannot_bind(self):
        for position, net in [(0, "Match"), (5, "Contour"), (12, "NotDefined")]:
            name, shim, _ = ENUMS[position]
            with self.subTest(name):
                full = NS + "." + name
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s%s::getsa_%s" % (SHIMS, shim, net)}
                result = self.run_failure(env, [
                    init_error(-1013, full),
                    ["ImportError", "enum type '%s' is not initialized" % full],
                    ["TypeError", failures.missing_method(SHIMS + shim, "getsa_" + net)]])
                # Every type is ready, none is registered, the enumerations
                # before it were built; the binding fails again the same way.
                self.assertEqual((result["registered"], result["bound"]), ([], ENUM_NAMES[:position + 1]))
                self.assertEqual(result["again"], failures.import_error(-1006))


if __name__ == "__main__":
    unittest.main()
