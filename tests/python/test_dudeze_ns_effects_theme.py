"""The effects and theme namespaces of velmora.dudeze: their attributes in
registration order, names, bases, registry entries, marker sets and shim
classes against the tables of dudeze_ns_effects_theme_tables.py, and every
failure code of their inits in a fresh interpreter, with the state a failed
init leaves behind and a second import in the same process."""
import unittest

import velmora_support
import velmora.dudeze as dudeze
from dudeze_ns_effects_theme_tables import NAMESPACES, OPERATIONS, READY_FIRST, SHAPE_EFFECTS
from themes_tables import CHAINS as THEME_CHAINS, NO_STUBS as THEME_NO_STUBS
from test_dudeze_import_failures import (import_error, injected, module_error, nth_marked, run_child, strike,
                                         type_error)

ASSEMBLY = b"WrpInterop.Velmora.Dudeze"
# The three types with a constructor (tested with their namespace's types).
CONSTRUCTIBLE = {"EffectFactory", "ImageTransformOperationFactory", "ImageTransformOCollectionEffectiveData"}


def byte_order(names):
    return sorted(names, key=lambda name: name.encode())


def resolve(ns, name):
    """A marker or base named in the tables: the runtime's wrapper types,
    the namespace's own types, else the root's."""
    if name.startswith("_"):
        return getattr(dudeze._tessfold._interop, name)
    return getattr(getattr(dudeze, ns), name, None) or getattr(dudeze, name)


def dotnet_name(ns, name):
    return "Velmora.Dudeze.%s.%s" % (NAMESPACES[ns][0], name)


class TablesTest(unittest.TestCase):
    """What the inits state about their own tables."""

    def test_counts_and_orders(self):
        self.assertEqual((len(OPERATIONS), len(SHAPE_EFFECTS)), (17, 6))
        for ns, (_, types, bases, markers, unmarked, count, marked) in NAMESPACES.items():
            with self.subTest(ns):
                names = [name for name, _ in types]
                self.assertEqual((len(names), len(set(names)), len(markers)), (count, count, marked))
                self.assertEqual(names, byte_order(names))
                self.assertEqual(set(markers) | set(unmarked), set(names))
                self.assertFalse(set(markers) & set(unmarked))
                # The foreign types readied first are exactly those the sets name.
                foreign = {m for ms in markers.values() for m in ms} - set(names)
                self.assertEqual(foreign, set(READY_FIRST))
                self.assertTrue(set(bases) <= set(names))
        effects = [name for name, _ in NAMESPACES["effects"][1]]
        self.assertLess(effects.index("ITintEffectiveData"), effects.index("ImageTransformOCollectionEffectiveData"))


class NamespaceTest(velmora_support.LiveHandlesTestCase):

    def test_attributes_in_registration_order(self):
        for ns, (_, types, *_) in NAMESPACES.items():
            with self.subTest(ns):
                module = getattr(dudeze, ns)
                self.assertEqual(module.__name__, "velmora.dudeze." + ns)
                attributes = [k for k in vars(module) if not k.startswith("__")]
                self.assertEqual(attributes, [name for name, _ in types])
                self.assertTrue(all(isinstance(getattr(module, k), type) for k in attributes))

    def test_names_and_bases(self):
        for ns, (_, types, bases, *_) in NAMESPACES.items():
            for name, _ in types:
                with self.subTest(name):
                    t = getattr(getattr(dudeze, ns), name)
                    self.assertEqual((t.__module__, t.__name__, t.__qualname__), ("velmora.dudeze." + ns, name, name))
                    self.assertIs(t.__base__, resolve(ns, bases[name]) if name in bases else object)
        chains = [(dudeze.theme.SlideThemeManager, ["SlideThemeManager", "BaseOverrideThemeManager",
                                                    "BaseThemeManager", "object"]),
                  (dudeze.effects.Tint, ["Tint", "ImageTransformOperation", "PVIObject", "object"])]
        for t, mro in chains:
            self.assertEqual([c.__name__ for c in t.__mro__], mro)

    def test_registered_under_their_dotnet_names(self):
        for ns, (_, types, *_) in NAMESPACES.items():
            for name, _ in types:
                with self.subTest(name):
                    written = velmora_support.write_object(ASSEMBLY, dotnet_name(ns, name))
                    self.assertIs(type(written), getattr(getattr(dudeze, ns), name))
        # The namespace word is capitalised in the keys only.
        with self.assertRaises(TypeError):
            velmora_support.write_object(ASSEMBLY, "Velmora.Dudeze.effects.Tint")

    def test_marker_sets(self):
        for ns, (_, types, _, markers, unmarked, *_) in NAMESPACES.items():
            for name, _ in types:
                with self.subTest(name):
                    own = vars(getattr(getattr(dudeze, ns), name))
                    self.assertIs(own["_velmora_clr_host"], None)
                    if name in unmarked:
                        self.assertNotIn("_additional_interfaces", own)
                        self.assertNotIn("_implicit_interfaces", own)
                        continue
                    expected = {resolve(ns, m) for m in markers[name]}
                    self.assertEqual(len(expected), len(markers[name]))
                    self.assertEqual((own["_additional_interfaces"], own["_implicit_interfaces"]),
                                     (expected, expected))
        # Never read from a base or an interface: the subclass lists its own.
        self.assertNotIn(dudeze.effects.IAlphaBiLevel, vars(dudeze.effects.Tint)["_implicit_interfaces"])
        self.assertNotIn("_additional_interfaces", vars(dudeze.theme.BaseThemeManager))

    def test_hosts_bind_their_shim_classes(self):
        # Bases first, IThemeable before the themeable interfaces whose
        # validity includes its host, and interfaces before the classes whose
        # validity includes theirs.
        prefix = {ns: "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_%s." % word for ns, (word, *_) in NAMESPACES.items()}
        rows = [(ns, name, shim) for ns, (_, types, *_) in NAMESPACES.items() for name, shim in types]
        rows.sort(key=lambda row: (len(getattr(getattr(dudeze, row[0]), row[1]).__mro__), row[1] != "IThemeable",
                                   not (row[1][0] == "I" and row[1][1].isupper())))
        # A type's validity chain binds the hosts it names that are not bound
        # yet; a host with no stubs binds nothing.
        shims = {name: prefix[ns] + "WrpCs_%s_%s" % (name[:8], shim) for ns, name, shim in rows}
        empty = {"ImageTransformOperation", "IEffectEffectiveData"}
        standin = velmora_support.standin()
        seen = set()
        for ns, name, shim in rows:
            with self.subTest(name):
                standin.journal_clear()
                velmora_support.write_object(ASSEMBLY, dotnet_name(ns, name))
                bound = {entry[2] for entry in standin.journal()
                         if entry[:2] == ["coreclr_create_delegate", ASSEMBLY.decode()]
                         and entry[2].startswith(tuple(prefix.values()))}
                chain = [name] + (THEME_CHAINS.get(name, []) if ns == "theme" else [])
                wanted = {shims[link] for link in chain if link not in THEME_NO_STUBS | empty} - seen
                self.assertEqual(bound, wanted)
                seen |= bound

    def test_no_constructor(self):
        for ns, (_, types, *_) in NAMESPACES.items():
            for name in sorted({name for name, _ in types} - CONSTRUCTIBLE):
                with self.subTest(name):
                    with self.assertRaises(TypeError) as caught:
                        getattr(getattr(dudeze, ns), name)()
                    self.assertEqual(str(caught.exception), "type has no available constructor")


# Defined in the child before its first import: what the registry and the
# type's own dictionary hold for a .NET name (None: not registered).
LEFT_BEHIND = r'''
import velmora_support
def left(name):
    try:
        t = type(velmora_support.write_object(b"WrpInterop.Velmora.Dudeze", name))
    except TypeError:
        return None
    return [t.__name__] + [k for k in ("_additional_interfaces", "_implicit_interfaces", "_velmora_clr_host")
                           if k in vars(t)]
'''
ALL_MARKS = ["_additional_interfaces", "_implicit_interfaces", "_velmora_clr_host"]


class InitFailureTest(unittest.TestCase):
    """Each failure of the two inits ends the import beneath the root's code
    -1006 with the init's own error; what the init did before the failure
    stays, and a second import in the process builds both namespaces."""

    @classmethod
    def setUpClass(cls):
        effects, theme = "velmora.dudeze.effects", "velmora.dudeze.theme"
        # (fault, error beneath -1006, .NET name looked up after the
        # failure, what the registry and that type held then)
        cls.CASES = [
            ("create:" + effects, module_error(-1003, effects), "Velmora.Dudeze.Effects.AlphaBiLevel", None),
            ("create:" + theme, module_error(-1003, theme), "Velmora.Dudeze.Theme.BaseOverrideThemeManager", None),
            # Nothing is registered before every type is ready.
            ("ready:%s.Tint" % effects, type_error(-1015, effects + ".Tint"),
             "Velmora.Dudeze.Effects.AlphaBiLevel", None),
            ("ready:%s.Theme" % theme, type_error(-1015, theme + ".Theme"),
             "Velmora.Dudeze.Theme.BaseOverrideThemeManager", None),
            # The failing type's registry entry precedes its marks.
            (nth_marked("_additional_interfaces", effects + ".Tint"), type_error(-1017, effects + ".Tint"),
             "Velmora.Dudeze.Effects.Tint", ["Tint"]),
            (nth_marked("_implicit_interfaces", theme + ".MasterTheme"), type_error(-1018, theme + ".MasterTheme"),
             "Velmora.Dudeze.Theme.MasterTheme", ["MasterTheme", "_additional_interfaces"]),
            (nth_marked("_velmora_clr_host", effects + ".IEffectFactory"),
             type_error(-1016, effects + ".IEffectFactory"), "Velmora.Dudeze.Effects.IEffectFactory",
             ["IEffectFactory"]),
            (nth_marked("_velmora_clr_host", theme + ".FontScheme"), type_error(-1016, theme + ".FontScheme"),
             "Velmora.Dudeze.Theme.FontScheme", ["FontScheme", "_additional_interfaces", "_implicit_interfaces"]),
            ("add:ImageTransformOperation", type_error(-1014, effects, effects + ".ImageTransformOperation"),
             "Velmora.Dudeze.Effects.ImageTransformOperation", ["ImageTransformOperation"] + ALL_MARKS),
            ("add:MasterTheme", type_error(-1014, theme, theme + ".MasterTheme"),
             "Velmora.Dudeze.Theme.MasterTheme", ["MasterTheme"] + ALL_MARKS),
        ]

    def test_every_failure_code(self):
        for spec, error, name, left in self.CASES:
            with self.subTest(spec):
                env, prepare = strike(self, spec)
                after = ("result['after'] = left(%r)\n"
                         "    result['counts'] = [len([k for k in vars(ns) if not k.startswith('__')]) "
                         "for ns in (m.effects, m.theme)]" % name)
                # The helper first: compiling velmora_support stores its string
                # constants, which an armed setitem fault would count.
                result = run_child(self, env, prepare=LEFT_BEHIND + prepare,
                                   cleanup="result['left'] = left(%r)" % name, after=after)
                velmora_support.assert_import_chain(self, result, [["ImportError", import_error(-1006)],
                                                                   ["ImportError", error], injected(spec)])
                self.assertEqual(result["left"], left)
                # The second import replaces what the first left behind.
                self.assertIsNone(result["again"])
                short = name.rsplit(".", 1)[1]
                marked = any(short in markers for _, _, _, markers, *_ in NAMESPACES.values())
                self.assertEqual(result["after"], [short] + (ALL_MARKS if marked else ALL_MARKS[2:]))
                self.assertEqual(result["counts"], [NAMESPACES["effects"][5], NAMESPACES["theme"][5]])


if __name__ == "__main__":
    unittest.main()
