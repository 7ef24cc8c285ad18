"""The animation and dudezehow namespaces of velmora.dudeze: each module's
attributes in the order its init adds them, every type's name, base,
registry entry, marker attributes and shim class, the enumerations with
their members, widths and values as the stand-in gives them, the static
members of BehaviorProperty, and every failure code of the two inits in a
fresh interpreter. The tables are copied from the namespaces' contract
(dudeze_ns_animation_tables.py), not from the descriptions."""
import enum
import sys
import types
import unittest

import velmora.dudeze as dudeze
from dudeze_ns_animation_tables import (ANIMATION_ENUMS, ANIMATION_NS, ANIMATION_READY_FIRST, ANIMATION_ROWS,
                                        BEHAVIOR_PROPERTY_STATICS, DUDEZEHOW_ENUMS, DUDEZEHOW_NS,
                                        DUDEZEHOW_READY_FIRST, DUDEZEHOW_ROWS, rows)
from test_dudeze_import import DudezeTestCase, write_object
from test_dudeze_import_failures import (FailureTestCase, assert_chain, import_error, injected, missing_method,
                                         module_error, nth_marked, run_child, strike, type_error)

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
# attribute, .NET namespace of the registry keys, shim namespace, types, enumerations
NAMESPACES = [
    ("animation", "Velmora.Dudeze.Animation", ANIMATION_NS, rows(ANIMATION_ROWS), ANIMATION_ENUMS),
    ("dudezehow", "Velmora.Dudeze.DudezEhow", DUDEZEHOW_NS, rows(DUDEZEHOW_ROWS), DUDEZEHOW_ENUMS),
]
# Counts the namespaces' contract states: classes, interfaces, enumerations, members.
COUNTS = {"animation": (25, 24, 23, 331), "dudezehow": (18, 17, 12, 95)}
# Root interfaces the namespaces ready first and name in marker sets.
ROOT_INTERFACES = {"IAnimationTimeLine", "IDudezEhowTransition"}
INT_RANGES = {"int8": (-128, 127), "int32": (-2 ** 31, 2 ** 31 - 1)}
# Hosts that name their shim class but look no method up in it.
BIND_NOTHING = {"TransitionValueBase", "ITransitionValueBase", "EmptyTransition"}


def named_type(ns, name):
    """The type a marker set or ready list names: a runtime wrapper, a root
    interface or a type of the namespace."""
    if name.startswith("_"):
        return getattr(dudeze._tessfold._interop, name)
    if name in ROOT_INTERFACES:
        return getattr(dudeze, name)
    return getattr(getattr(dudeze, ns), name)


def bound(journal, shim):
    """The delegates bound in shim class `shim`, in binding order."""
    return [e[3] for e in journal if e[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]


def called(journal, shim):
    return [e[3] for e in journal if e[:3] == ["call", ASSEMBLY, shim]]


class TablesTest(unittest.TestCase):

    def test_counts(self):
        for ns, _, _, type_rows, enums in NAMESPACES:
            with self.subTest(ns):
                self.assertEqual((sum(r[1] == "class" for r in type_rows), sum(r[1] == "interface" for r in type_rows),
                                  len(enums), sum(len(e[4]) for e in enums)), COUNTS[ns])
                self.assertEqual(len({r[0] for r in type_rows}), len(type_rows))
        self.assertEqual(len(BEHAVIOR_PROPERTY_STATICS), 119)
        self.assertEqual([e[0] for e in ANIMATION_ENUMS + DUDEZEHOW_ENUMS if e[2] != "int32"], ["CommandEffectType"])


class NamespaceTest(DudezeTestCase):

    def test_attributes_in_the_order_they_are_added(self):
        for ns, _, _, type_rows, enums in NAMESPACES:
            with self.subTest(ns):
                module = getattr(dudeze, ns)
                self.assertEqual([k for k in vars(module) if not k.startswith("__")],
                                 [e[0] for e in enums] + [r[0] for r in type_rows])
                # Readied and registered in the byte order of the names.
                self.assertEqual([r[0] for r in type_rows], sorted(r[0] for r in type_rows))
        self.assertEqual(len([k for k in vars(dudeze.animation) if not k.startswith("__")]), 72)

    def test_modules(self):
        for ns, *_ in NAMESPACES:
            with self.subTest(ns):
                module = getattr(dudeze, ns)
                self.assertIsInstance(module, types.ModuleType)
                self.assertEqual(module.__name__, "velmora.dudeze." + ns)
                self.assertNotIn(module.__name__, sys.modules)
                self.assertFalse([v for v in vars(module).values() if isinstance(v, types.ModuleType)])

    def test_root_interfaces_readied_first(self):
        # Readied by the namespace, added and registered by the root only.
        for ns, ready in [("animation", ANIMATION_READY_FIRST), ("dudezehow", DUDEZEHOW_READY_FIRST)]:
            for name in ready:
                with self.subTest(name):
                    t = named_type(ns, name)
                    self.assertTrue(t.__flags__ & (1 << 12), "ready")
                    if name in ROOT_INTERFACES:
                        self.assertEqual(t.__module__, "velmora.dudeze")
                        self.assertNotIn(name, vars(getattr(dudeze, ns)))
                        self.assertIs(type(write_object("Velmora.Dudeze." + name)), t)
                        self.assertNotIn("_additional_interfaces", vars(t))
        self.assertIn(dudeze.IAnimationTimeLine, vars(dudeze.animation.AnimationTimeLine)["_implicit_interfaces"])
        self.assertIn(dudeze.IDudezEhowTransition,
                      vars(dudeze.dudezehow.DudezEhowTransition)["_implicit_interfaces"])


# Every type: namespace, .NET namespace, shim namespace, name, base, marker set, shim class.
TYPES = [(ns, dotnet_ns, shim_ns, name, base, markers, shim)
         for ns, dotnet_ns, shim_ns, type_rows, _ in NAMESPACES for name, _, base, markers, shim in type_rows]
# Every enumeration: namespace, shim namespace, name, width, shim class, members.
ENUMS = [(ns, shim_ns, name, width, shim, members)
         for ns, _, shim_ns, _, enums in NAMESPACES for name, _, width, shim, members in enums]


class TypesTest(DudezeTestCase):

    def test_names_and_bases(self):
        for ns, _, _, name, base, _, _ in TYPES:
            with self.subTest(name):
                t = getattr(getattr(dudeze, ns), name)
                self.assertIsInstance(t, type)
                self.assertEqual((t.__module__, t.__name__, t.__qualname__), ("velmora.dudeze." + ns, name, name))
                self.assertIs(t.__base__, object if base == "-" else named_type(ns, base))
        self.assertEqual([t.__name__ for t in dudeze.dudezehow.WheelTransition.__mro__],
                         ["WheelTransition", "TransitionValueBase", "object"])
        self.assertFalse(issubclass(dudeze.animation.ColorEffect, dudeze.animation.IColorEffect))

    def test_registered_under_their_dotnet_names(self):
        for ns, dotnet_ns, _, name, *_ in TYPES:
            with self.subTest(name):
                self.assertIs(type(write_object("%s.%s" % (dotnet_ns, name))), getattr(getattr(dudeze, ns), name))
        # The animation Point is not the drawing one.
        import velmora.mirotal
        self.assertIsNot(dudeze.animation.Point, velmora.mirotal.Point)

    def test_marker_attributes(self):
        for ns, _, _, name, _, markers, _ in TYPES:
            with self.subTest(name):
                own = vars(getattr(getattr(dudeze, ns), name))
                self.assertIs(own["_velmora_clr_host"], None)
                if markers == "-":
                    self.assertNotIn("_additional_interfaces", own)
                    self.assertNotIn("_implicit_interfaces", own)
                else:
                    expected = {named_type(ns, m) for m in markers.split(",")}
                    self.assertEqual(len(expected), len(markers.split(",")))
                    self.assertEqual((own["_additional_interfaces"], own["_implicit_interfaces"]),
                                     (expected, expected))
                    self.assertIsNot(own["_additional_interfaces"], own["_implicit_interfaces"])
        # Never taken from a base: a kind class has its own two members.
        self.assertEqual(len(vars(dudeze.dudezehow.SplitTransition)["_additional_interfaces"]), 2)

    def test_each_host_binds_in_its_shim_class(self):
        for ns, _, _, name, *_ in TYPES:
            t = getattr(getattr(dudeze, ns), name)
            self.assertIs(type(t.__new__(t)), t)  # the validity check binds the host
        journal = self.standin.journal()
        for _, _, shim_ns, name, *_, shim in TYPES:
            if name not in BIND_NOTHING:
                with self.subTest(name):
                    self.assertTrue(bound(journal, shim_ns + shim))

    def test_no_constructor(self):
        for ns, name in [("dudezehow", "WheelTransition"), ("dudezehow", "ITransitionValueBase"),
                         ("dudezehow", "DudezEhowTransition"), ("animation", "Sequence"), ("animation", "IEffect")]:
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    getattr(getattr(dudeze, ns), name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")


class EnumerationsTest(DudezeTestCase):

    def test_members_in_dotnet_order(self):
        for ns, _, name, width, _, members in ENUMS:
            with self.subTest(name):
                e = getattr(getattr(dudeze, ns), name)
                self.assertTrue(issubclass(e, enum.IntEnum))
                self.assertEqual((e.__module__, e.__name__, e.__qualname__), ("velmora.dudeze." + ns, name, name))
                self.assertEqual(list(e.__members__), [python for python, _ in members])
                values = [int(m) for m in e]
                self.assertEqual(len(set(values)), len(values), "values are distinct")
                self.assertNotEqual(values, list(range(len(values))))
                low, high = INT_RANGES[width]
                self.assertTrue(all(low <= v <= high for v in values))
                if width == "int8":
                    self.assertTrue(any(v < 0 for v in values), "read as signed 8-bit values")
        animation, show = dudeze.animation, dudeze.dudezehow
        self.assertEqual(list(animation.EffectType.__members__)[:3], ["APPEAR", "CURVE_UP_DOWN", "ASCEND"])
        self.assertEqual(list(show.TransitionType.__members__)[::56], ["NONE", "MORPH"])
        self.assertIn("STOP_PREVOIUS_SOUND", show.TransitionSoundMode.__members__)

    def test_values_are_read_through_each_members_delegate(self):
        journal = self.standin.journal()
        for _, shim_ns, name, _, shim, members in ENUMS:
            with self.subTest(name):
                delegates = ["getsa_" + net for _, net in members]
                self.assertEqual(bound(journal, shim_ns + shim), delegates)
                self.assertEqual(called(journal, shim_ns + shim), delegates)


class StaticMembersTest(DudezeTestCase):

    def test_behavior_property_statics(self):
        t = dudeze.animation.BehaviorProperty
        descriptors = [k for k, v in vars(t).items() if type(v) is dudeze._FieldDescrType]
        self.assertEqual(descriptors, [python for python, _ in BEHAVIOR_PROPERTY_STATICS])
        self.assertIs(type(t.ppt_x), t)  # binds the host
        # The method and the two properties bind before the 119 static members.
        self.assertEqual(bound(self.standin.journal(), ANIMATION_NS + "WrpCs_Behavior_89E1D321"),
                         ["call_000_GetOrCreateByValue", "get_Value", "get_IsCustom"]
                         + ["getsa_" + net for _, net in BEHAVIOR_PROPERTY_STATICS])
        for name in ("ppt_x", "shadow_offset_2x", "shadow_matrix_xto_y", "extrusion_color_mode"):
            with self.subTest(name):
                first, second = getattr(t, name), getattr(t, name)
                self.assertIs(type(first), t)
                self.assertIsNot(first, second)
                self.assertIs(type(getattr(first, "r")), t)  # through an instance
        for other in ("IBehaviorProperty", "BehaviorPropertyCollection"):
            self.assertFalse([v for v in vars(getattr(dudeze.animation, other)).values()
                              if type(v) is dudeze._FieldDescrType])


ANIMATION = "velmora.dudeze.animation"
DUDEZEHOW = "velmora.dudeze.dudezehow"


class InitFailureTest(FailureTestCase):
    """Each failure code of the two inits beneath the root's -1006; the fault
    strikes once, so a second import in the same process builds the whole
    module."""

    def test_a_step_fails(self):
        cases = [
            ("create:" + ANIMATION, module_error(-1003, ANIMATION)),
            ("ready:velmora.dudeze.IAnimationTimeLine", type_error(-1015, "velmora.dudeze.IAnimationTimeLine")),
            ("ready:%s.Sequence" % ANIMATION, type_error(-1015, ANIMATION + ".Sequence")),
            ("unicode:EffectType", type_error(-1013, ANIMATION + ".EffectType")),
            ("add:EffectSubtype", type_error(-1014, ANIMATION, ANIMATION + ".EffectSubtype")),
            (nth_marked("_additional_interfaces", ANIMATION + ".TextAnimationCollection"),
             type_error(-1017, ANIMATION + ".TextAnimationCollection")),
            (nth_marked("_implicit_interfaces", ANIMATION + ".ColorEffect"),
             type_error(-1018, ANIMATION + ".ColorEffect")),
            (nth_marked("_velmora_clr_host", ANIMATION + ".IBehavior"), type_error(-1016, ANIMATION + ".IBehavior")),
            ("add:TextAnimationCollection", type_error(-1014, ANIMATION, ANIMATION + ".TextAnimationCollection")),
            ("setitemstring:shadow_offset_2x", type_error(-1020, ANIMATION + ".BehaviorProperty", "shadow_offset_2x")),
            ("create:" + DUDEZEHOW, module_error(-1003, DUDEZEHOW)),
            ("ready:velmora.dudeze.IDudezEhowTransition", type_error(-1015, "velmora.dudeze.IDudezEhowTransition")),
            ("ready:%s.TransitionValueBase" % DUDEZEHOW, type_error(-1015, DUDEZEHOW + ".TransitionValueBase")),
            ("unicode:TransitionSoundMode", type_error(-1013, DUDEZEHOW + ".TransitionSoundMode")),
            ("add:TransitionType", type_error(-1014, DUDEZEHOW, DUDEZEHOW + ".TransitionType")),
            (nth_marked("_additional_interfaces", DUDEZEHOW + ".DudezEhowTransition"),
             type_error(-1017, DUDEZEHOW + ".DudezEhowTransition")),
            (nth_marked("_implicit_interfaces", DUDEZEHOW + ".IWheelTransition"),
             type_error(-1018, DUDEZEHOW + ".IWheelTransition")),
            (nth_marked("_velmora_clr_host", DUDEZEHOW + ".ITransitionValueBase"),
             type_error(-1016, DUDEZEHOW + ".ITransitionValueBase")),
            ("add:WheelTransition", type_error(-1014, DUDEZEHOW, DUDEZEHOW + ".WheelTransition")),
        ]
        after = ("result['sizes'] = [len([k for k in vars(getattr(m, ns)) if not k.startswith('__')])"
                 " for ns in ('animation', 'dudezehow')]\n"
                 "    result['statics'] = m.animation.BehaviorProperty.shadow_offset_2x.__class__.__name__")
        for spec, error in cases:
            with self.subTest(spec):
                env, prepare = strike(self, spec)
                result = run_child(self, env, prepare=prepare, after=after)
                assert_chain(self, result, [["ImportError", import_error(-1006)], ["ImportError", error],
                                            injected(spec)])
                self.assertIsNone(result["again"])
                self.assertEqual((result["sizes"], result["statics"]), ([72, 47], "BehaviorProperty"))

    def test_an_enumeration_whose_host_cannot_bind(self):
        cases = [(ANIMATION + ".BehaviorAccumulateType", ANIMATION_NS + "WrpCs_Behavior_862E0514", "getsa_Always"),
                 (ANIMATION + ".CommandEffectType", ANIMATION_NS + "WrpCs_CommandE_6A176282", "getsa_Verb"),
                 (DUDEZEHOW + ".TransitionType", DUDEZEHOW_NS + "WrpCs_Transiti_073C2665", "getsa_Morph")]
        for full_name, shim, method in cases:
            with self.subTest(full_name):
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
                result = run_child(self, env)
                assert_chain(self, result, [
                    ["ImportError", import_error(-1006)],
                    ["ImportError", type_error(-1013, full_name)],
                    ["ImportError", "enum type '%s' is not initialized" % full_name],
                    ["TypeError", missing_method(shim, method)]])
                # The host stays unbound: a second import fails the same way.
                self.assertEqual(result["again"], import_error(-1006))

    def test_an_enumeration_value_that_dotnet_refuses(self):
        # The first error ends the build; once .NET answers, a second import
        # reads every value again.
        cases = [(ANIMATION + ".BehaviorAccumulateType", ANIMATION_NS + "WrpCs_Behavior_862E0514", "getsa_Always"),
                 (DUDEZEHOW + ".TransitionSpeed", DUDEZEHOW_NS + "WrpCs_Transiti_202182EF", "getsa_Slow")]
        for full_name, shim, method in cases:
            with self.subTest(full_name):
                prepare = ("import velmora.mirotal, velmora_support\n"
                           "standin = velmora_support.control_library()\n"
                           "standin.velmora_standin_throw_next(%r, %r, b'System.InvalidOperationException', "
                           "b'refused')" % (shim.encode(), method.encode()))
                short = full_name.rsplit(".", 1)[1]
                ns = full_name.split(".")[2]
                result = run_child(self, prepare=prepare,
                                   after="result['members'] = len(getattr(m.%s, %r).__members__)" % (ns, short))
                assert_chain(self, result, [
                    ["ImportError", import_error(-1006)],
                    ["ImportError", type_error(-1013, full_name)],
                    ["RuntimeError", "Proxy error(System.InvalidOperationException): refused"]])
                self.assertIsNone(result["again"])
                self.assertEqual(result["members"], 3)

    def test_a_type_whose_host_cannot_bind_does_not_fail_the_import(self):
        shim = DUDEZEHOW_NS + "WrpCs_WheelTra_AC6EAE84"
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::set_Spokes" % (ASSEMBLY, shim)}
        after = ("t = m.dudezehow.WheelTransition\n"
                 "    try:\n"
                 "        t.__new__(t)\n"
                 "    except TypeError as e:\n"
                 "        result['new'] = str(e)")
        result = run_child(self, env, after=after)
        self.assertIsNone(result["chain"])
        self.assertEqual(result["new"], missing_method(shim, "set_Spokes"))


if __name__ == "__main__":
    unittest.main()
