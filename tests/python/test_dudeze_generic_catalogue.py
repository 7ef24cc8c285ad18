"""velmora.dudeze._tessfold._generic as a whole: its 94 types in their order
with their names, bases, markers and flags, the common creation and
comparison slots, the shim methods every generic delegate table binds (the
stand-in's delegate-creation journal) and the binding failures the creation
slots report."""
import json
import os
import re
import sys
import textwrap
import unittest

from dudeze_generic_support import D, G, INTEROP, handle_of, new_array, same_object
from dudeze_generic_tables import (ASSEMBLY, CALLBACKS, KINDS, MARKERS, NAMESPACE, ORDER, PROFILE, SHIM_METHODS, TAGS,
                                   shim_class, tables)
from velmora_support import LiveHandlesTestCase, bound_in_fresh_interpreter, run_python

Py_TPFLAGS_BASETYPE = 1 << 10
Py_TPFLAGS_HAVE_GC = 1 << 14
KINDS_OF_TYPES = ("_ArrayWrapper_", "_IterWrapper_", "_IterableWrapper_", "_IListWrapper_")


def kind_of(name):
    return next(prefix for prefix in KINDS_OF_TYPES if name.startswith(prefix))


def binding_message(shim, method):
    return ("^" + re.escape("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - Method "
                            "'%s' not found (error=" % (shim, ASSEMBLY, method)) + r"-?\d+\)$")


class CatalogueTest(LiveHandlesTestCase):
    def test_namespace_holds_the_types_in_their_order(self):
        self.assertEqual(G.__name__, NAMESPACE)
        self.assertIs(D._tessfold._generic, G)
        self.assertEqual([k for k in vars(G) if not k.startswith("__")], ORDER)

    def test_every_element_has_the_types_of_its_kinds(self):
        expected = []
        for tag in TAGS:
            if PROFILE[tag] in ("full", "full+assign"):
                expected.append("_ArrayWrapper_" + tag)
            if "I" in KINDS[tag]:
                expected.append("_IterWrapper_" + tag)
            if "T" in KINDS[tag]:
                expected.append("_IterableWrapper_" + tag)
            if "Y" in KINDS[tag]:
                expected.append("_IListWrapper_" + tag)
        self.assertEqual(sorted(expected), sorted(ORDER))
        self.assertEqual(len(ORDER), 94)

    def test_structure_of_every_type(self):
        base_of = {"_ArrayWrapper_": INTEROP._ArrayWrapper}
        for name in ORDER:
            with self.subTest(name):
                t = getattr(G, name)
                kind = kind_of(name)
                self.assertEqual((t.__module__, t.__name__, t.__qualname__), (NAMESPACE, name, name))
                self.assertEqual(t.__bases__, (base_of.get(kind, object),))
                self.assertEqual(t.__flags__ & (Py_TPFLAGS_BASETYPE | Py_TPFLAGS_HAVE_GC), 0)
                self.assertIsNone(t.__doc__)
                own = vars(t)
                markers = {getattr(INTEROP, m) for m in MARKERS[kind]}
                self.assertEqual((own["_additional_interfaces"], own["_implicit_interfaces"]), (markers, markers))
                self.assertIs(own["_velmora_clr_host"], None)
                self.assertNotIn("__repr__", own)
                with self.assertRaisesRegex(TypeError, "not an acceptable base type"):
                    type("Derived", (t,), {})

    def test_members_by_kind(self):
        members = {
            "_ArrayWrapper_": ["index", "count", "sort", "reverse", "copy", "contains", "length"],
            "_IterWrapper_": ["__enter__", "__exit__"],
            "_IterableWrapper_": [],
            "_IListWrapper_": ["extend", "insert", "pop", "index", "count", "sort", "reverse", "copy", "append",
                               "remove", "clear", "contains", "length"],
        }
        for name in ORDER:
            kind = kind_of(name)
            with self.subTest(name):
                own = [k for k in vars(getattr(G, name)) if not k.startswith("_") or k in ("__enter__", "__exit__")]
                self.assertEqual(own, members[kind])
                t = getattr(G, name)
                self.assertEqual(hasattr(t, "__next__"), kind == "_IterWrapper_")
                self.assertEqual(hasattr(t, "__len__"), kind in ("_ArrayWrapper_", "_IListWrapper_"))
                self.assertEqual(hasattr(t, "__iadd__"), kind == "_IListWrapper_")

    def test_construction_from_python(self):
        for name in ORDER:
            with self.subTest(name):
                t = getattr(G, name)
                with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                    t()
                obj = t.__new__(t)
                self.assertIsNone(handle_of(obj))
                # Null handles compare by identity, without .NET.
                self.assertTrue(obj == obj and obj != t.__new__(t))
                self.assertTrue(repr(obj).startswith("<%s.%s object at 0x" % (NAMESPACE, name)))


class ComparisonTest(LiveHandlesTestCase):
    def test_comparison_and_hash(self):
        array = new_array("5CF41E59", 2)
        other = new_array("5CF41E59", 2)
        same = same_object(array)
        self.assertTrue(array == array and not array != array)
        self.assertTrue(array == same and not array != same)
        self.assertTrue(array != other and not array == other)
        self.assertEqual(hash(array), hash(same))
        # Another hash or kind is another type: Python's fallback decides.
        foreign = new_array("E4915DEF", 2)
        self.assertFalse(array == foreign)
        self.assertIs(array.__eq__(foreign), NotImplemented)
        self.assertIs(array.__eq__(iter(array)), NotImplemented)
        for op in ("__lt__", "__le__", "__gt__", "__ge__"):
            self.assertIs(getattr(array, op)(other), NotImplemented)
        with self.assertRaises(TypeError):
            array < other


# Makes one object of every type of the namespace, which binds the tables
# their creation checks cover.
_MAKE_EVERY_TYPE = """
    import sys
    sys.path.insert(0, %r)
    from dudeze_generic_support import G
    from dudeze_generic_tables import ORDER
    for _name in ORDER:
        _t = getattr(G, _name)
        _t.__new__(_t)
    """


class BindingTest(unittest.TestCase):
    def test_every_table_binds_its_methods_in_order(self):
        every = tables()
        self.assertEqual((len(every), sum(len(m) for m in every.values())), (173, 448))
        bound = bound_in_fresh_interpreter(_MAKE_EVERY_TYPE % sys.path[0], ASSEMBLY, every)
        # The tables the types' creation checks cover bind; the others (used
        # by converters and by the collection types of other namespaces) wait
        # for their first use.
        covered = set()
        for name in ORDER:
            kind, tag = kind_of(name), name[-8:]
            covered |= {
                "_ArrayWrapper_": {shim_class("Array", tag), shim_class("Enumerable", tag)},
                "_IterWrapper_": {shim_class("Enumerator", tag)},
                "_IterableWrapper_": {shim_class("Enumerable", tag)},
                "_IListWrapper_": {shim_class("CntList", tag), shim_class("CntCollection", tag),
                                   shim_class("Enumerable", tag)},
            }[kind]
        for shim, methods in every.items():
            with self.subTest(shim):
                self.assertEqual(bound[shim], methods if shim in covered else [])

    def test_profiles_and_irregular_tables(self):
        every = tables()
        self.assertEqual(every[shim_class("Array", "5CF41E59")][-1], "IsAssignableTo")
        self.assertEqual(every[shim_class("Array", "B84FC619")][-1], "CountOf")
        self.assertEqual(every[shim_class("Array", "A4A29720")], ["IsAssignableTo"])
        self.assertEqual(every[shim_class("Enumerable", "2652F50E")], ["GetEnumerator", "IsAssignableTo"])
        self.assertEqual(sum(1 for s in every if "SiApiArray_" in s), 27)
        self.assertEqual(sum(1 for s in every if "SiApiCntList_" in s), 2)
        self.assertEqual(sum(1 for s in every if "SiApiCntCollection_" in s), 4)
        self.assertEqual(sum(1 for s in every if "SiApiEnumerable_" in s), 70)


# A child interpreter with one shim method missing: how the creation of one
# type fails, as JSON.
_FAILING_CREATION = """
    import json, sys
    sys.path.insert(0, %r)
    from dudeze_generic_support import G
    _t = getattr(G, %r)
    try:
        _t.__new__(_t)
        result = None
    except TypeError as e:
        cause = e.__cause__
        result = [str(e), str(cause) if cause is not None else None, cause is e.__context__]
    print(json.dumps(result))
    """


class BindingFailureTest(unittest.TestCase):
    # (type created, missing shim class and method, chained: the failing
    # table is one the type only refers to)
    CASES = [
        ("_ArrayWrapper_5CF41E59", "Array", "5CF41E59", "SqLength", False),
        ("_ArrayWrapper_B84FC619", "Array", "B84FC619", "CountOf", False),
        ("_ArrayWrapper_5CF41E59", "Enumerable", "5CF41E59", "GetEnumerator", True),
        ("_ArrayWrapper_2652F50E", "Enumerable", "2652F50E", "IsAssignableTo", True),
        ("_IterWrapper_F2EC58A8", "Enumerator", "F2EC58A8", "MoveNext", False),
        ("_IterableWrapper_58A30D0C", "Enumerable", "58A30D0C", "GetEnumerator", False),
        ("_IListWrapper_0A61B97E", "CntList", "0A61B97E", "Pop", False),
        ("_IListWrapper_0A61B97E", "CntCollection", "0A61B97E", "Add", True),
    ]

    def test_binding_failures(self):
        for type_name, kind, tag, method, chained in self.CASES:
            with self.subTest(type_name=type_name, missing=method):
                shim = shim_class(kind, tag)
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
                result = run_python(textwrap.dedent(_FAILING_CREATION % (sys.path[0], type_name)), env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                message, cause, same = json.loads(result.stdout.splitlines()[-1])
                if chained:
                    self.assertEqual(message, "one or more refereced type is not initialized")
                    self.assertRegex(cause, binding_message(shim, method))
                    self.assertTrue(same)
                else:
                    self.assertRegex(message, binding_message(shim, method))
                    self.assertIsNone(cause)

    def test_binding_stops_at_the_missing_method(self):
        shim = shim_class("Array", "E4915DEF")
        code = _FAILING_CREATION % (sys.path[0], "_ArrayWrapper_E4915DEF")
        os.environ["VELMORA_STANDIN_MISSING_METHODS"] = "%s/%s::SqGetItem" % (ASSEMBLY, shim)
        try:
            bound = bound_in_fresh_interpreter(code, ASSEMBLY, [shim])
        finally:
            del os.environ["VELMORA_STANDIN_MISSING_METHODS"]
        # The journal records each attempt: none after the one that failed.
        self.assertEqual(bound[shim], ["SqLength", "SqContains", "SqGetItem"])


class CallbackTableTest(LiveHandlesTestCase):
    def test_positions(self):
        self.assertEqual(len(CALLBACKS), 29)
        self.assertEqual(CALLBACKS[6], ("pyiter", "2652F50E"))
        lists = [tag for family, tag in CALLBACKS if family == "pylist"]
        sequences = [tag for family, tag in CALLBACKS if family == "pyseq"]
        self.assertEqual(lists, sequences)
        self.assertEqual(sorted(lists), sorted(t for t in TAGS if PROFILE[t] in ("full+assign", "assign")))


if __name__ == "__main__":
    unittest.main()
