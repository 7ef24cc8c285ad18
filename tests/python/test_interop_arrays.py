"""The Array and ArrayList wrappers against Python lists of the same content:
each operation of a table is applied to both, and results, errors and the
contents afterwards are compared. Where the wrappers answer differently by
design, the table states the wrapper's own answer."""
import ast
import gc
import operator
import sys
import unittest

import _velmora_probe_peer as peer
from interop_support import (COLLECTION_READS, NS, NUMBERS, SAMPLE, HandleLeakChecks, answer, concatenated, outcome,
                             sized_assign)
from streams_support import ARRAY_LIST_SHIM, ARRAY_SHIM, Streams, probe
from velmora_support import run_python, standin

def augmented(tail):
    """An array has no in-place slots: a += b builds a new list, the .NET
    array stays as it was."""
    return lambda items: (("ok", list(items) + list(tail)), list(items))


INDEX_ERROR = answer(IndexError, "list index out of range")
NOT_REMOVABLE = answer(ValueError, "elements removing not supported")

# Reading operations of both kinds: (label, operation, the wrapper's answer where it differs).
READS = COLLECTION_READS + [
    ("item 0", lambda s: s[0], None),
    ("item -1", lambda s: s[-1], None),
    ("item -7", lambda s: s[-7], None),
    ("item len", lambda s: s[7], None),
    ("item -8", lambda s: s[-8], None),
    ("item 2**32", lambda s: s[2 ** 32], None),
    ("item -2**32", lambda s: s[-2 ** 32], None),
    ("item 2**70", lambda s: s[2 ** 70], None),
    ("item str", lambda s: s["a"], None),
    ("slice step 2", lambda s: s[::2], None),
    ("slice step -1", lambda s: s[::-1], None),
    ("slice 5:2", lambda s: s[5:2], None),
    ("slice -2:", lambda s: s[-2:], None),
    ("slice 6:0:-2", lambda s: s[6:0:-2], None),
    ("slice huge bounds", lambda s: s[-2 ** 70:2 ** 70:3], None),
    ("index", lambda s: [s.index(x) for x in (3, None, 2 ** 40)], None),
    ("index start", lambda s: s.index(3, 1), None),
    ("index start stop", lambda s: s.index(3, -3, -1), None),
    ("index missing", lambda s: s.index(7), answer(ValueError, "value is not in list")),
    ("index outside", lambda s: s.index(3, 1, 4), answer(ValueError, "value is not in list")),
]

# Writes both kinds support (an array keeps its length).
ITEM_WRITES = [
    ("set 0", lambda s: s.__setitem__(0, "set"), None),
    ("set -1", lambda s: s.__setitem__(-1, "set"), None),
    ("set len", lambda s: s.__setitem__(7, "set"), INDEX_ERROR),
    ("set 2**32", lambda s: s.__setitem__(2 ** 32, "set"), INDEX_ERROR),
    ("set str", lambda s: s.__setitem__("a", 1), None),
    ("set unconvertible", lambda s: s.__setitem__(0, {}), answer(TypeError, "unknown variant type")),
    ("assign step 2", lambda s: s.__setitem__(slice(None, None, 2), ["a", "b", "c", "d"]), None),
    ("assign step -3", lambda s: s.__setitem__(slice(None, None, -3), ("r", "s", "t")), None),
    ("assign 0:2", lambda s: s.__setitem__(slice(0, 2), ["p", "q"]), sized_assign(slice(0, 2), ["p", "q"])),
    ("assign range", lambda s: s.__setitem__(slice(0, 3), range(3)), sized_assign(slice(0, 3), range(3))),
    ("assign resize", lambda s: s.__setitem__(slice(0, 2), [1]), sized_assign(slice(0, 2), [1])),
    ("assign short", lambda s: s.__setitem__(slice(None, None, 2), [1]), None),
    ("assign int", lambda s: s.__setitem__(slice(None, None, 2), 5), None),
    ("assign generator", lambda s: s.__setitem__(slice(0, 2), (x for x in "ab")),
     answer(TypeError, "must assign iterable to extended slice")),
    ("assign unconvertible", lambda s: s.__setitem__(slice(0, 2), [9, {}]), answer(TypeError, "unknown variant type")),
    ("reverse", lambda s: s.reverse(), None),
]

# The array refuses every removal before calling .NET.
ARRAY_WRITES = ITEM_WRITES + [
    ("delete 0", lambda s: s.__delitem__(0), NOT_REMOVABLE),
    ("delete -1", lambda s: s.__delitem__(-1), NOT_REMOVABLE),
    ("delete len", lambda s: s.__delitem__(7), NOT_REMOVABLE),
    ("delete 0:2", lambda s: s.__delitem__(slice(0, 2)), NOT_REMOVABLE),
    ("delete step 2", lambda s: s.__delitem__(slice(None, None, 2)), NOT_REMOVABLE),
    ("augmented add", lambda s: operator.iadd(s, [1]), augmented([1])),
    ("augmented repeat", lambda s: operator.imul(s, 2), lambda items: (("ok", list(items) * 2), list(items))),
]

# The array list has the whole list protocol.
LIST_WRITES = ITEM_WRITES + [
    ("append", lambda s: s.append("new"), None),
    ("insert 0", lambda s: s.insert(0, "x"), None),
    ("insert -1", lambda s: s.insert(-1, "x"), None),
    ("insert 100", lambda s: s.insert(100, "x"), None),
    ("insert 2**40", lambda s: s.insert(2 ** 40, "x"), None),
    ("insert -2**40", lambda s: s.insert(-2 ** 40, "x"), None),
    ("extend list", lambda s: s.extend([1.25, "q"]), None),
    ("extend tuple", lambda s: s.extend((8,)), None),
    ("extend range", lambda s: s.extend(range(3)), None),
    ("extend generator", lambda s: s.extend(x for x in "ab"), None),
    ("extend int", lambda s: s.extend(5), answer(ValueError, "argument must be iterable or sequence")),
    ("extend unconvertible", lambda s: s.extend([9, {}]), answer(TypeError, "unknown variant type")),
    ("remove", lambda s: s.remove(3), None),
    ("remove missing", lambda s: s.remove(7), None),
    ("pop", lambda s: s.pop(), None),
    ("pop 0", lambda s: s.pop(0), None),
    ("pop -1", lambda s: s.pop(-1), None),
    ("pop 7", lambda s: s.pop(7), None),
    ("pop 2**32", lambda s: s.pop(2 ** 32), None),
    ("pop None", lambda s: s.pop(None), answer(TypeError, "argument should be integer or None, not 'NoneType'")),
    ("pop 2**70", lambda s: s.pop(2 ** 70), answer(OverflowError, "cannot fit 'int' into an index-sized integer")),
    ("pop two", lambda s: s.pop(1, 2), answer(TypeError, "pop() takes at most 1 argument (2 given)")),
    ("clear", lambda s: s.clear(), None),
    ("delete 0", lambda s: s.__delitem__(0), None),
    ("delete -1", lambda s: s.__delitem__(-1), None),
    ("delete len", lambda s: s.__delitem__(7), INDEX_ERROR),
    ("delete step 2", lambda s: s.__delitem__(slice(None, None, 2)), None),
    ("delete step -2", lambda s: s.__delitem__(slice(None, None, -2)), None),
    ("delete 1:4", lambda s: s.__delitem__(slice(1, 4)), None),
    ("delete 4:1:-1", lambda s: s.__delitem__(slice(4, 1, -1)), None),
    ("delete 5:2", lambda s: s.__delitem__(slice(5, 2)), None),
    ("delete all", lambda s: s.__delitem__(slice(None)), None),
    ("inplace concat", lambda s: s.__iadd__([4, 5]), None),
    ("inplace repeat 2", lambda s: s.__imul__(2), None),
    ("inplace repeat 0", lambda s: s.__imul__(0), None),
]

SORTS = [
    ("sort", lambda s: s.sort(), None),
    ("sort reverse", lambda s: s.sort(reverse=True), None),
    ("sort key", lambda s: s.sort(key=abs), answer(ValueError, "custom sorting key is not supported")),
]


class WrapperChecks(HandleLeakChecks):
    """What both kinds share, checked against a Python list."""
    kind = None
    shim = None

    @classmethod
    def setUpClass(cls):
        cls.streams = Streams()
        super().setUpClass()

    def make(self, items, element="System.Object"):
        if self.kind == "array":
            return self.streams.array(items, element)
        return self.streams.array_list(items)

    def check_table(self, table, items, element="System.Object"):
        for label, operation, differs in table:
            with self.subTest(operation=label):
                wrapped = self.make(items, element)
                after = list(items)
                want = outcome(operation, after)
                if differs is not None:
                    want, after = differs(items)
                got = outcome(operation, wrapped)
                self.assertEqual(got, want)
                self.assertEqual(list(wrapped), after)
                self.assertEqual(self.streams.items(wrapped), after)

    def journal(self, wrapped, action, shim):
        """What `action` asked of .NET for the wrapper: [method, args...]
        with the handle left out."""
        log = standin()
        log.journal_clear()
        action(wrapped)
        handle = "0x%x" % probe.handle_of(wrapped)
        return [[entry[2]] + entry[4:] for entry in log.calls(shim) if len(entry) > 3 and entry[3] == handle]

    def test_reads(self):
        self.check_table(READS, SAMPLE)

    def test_reads_of_an_empty_collection(self):
        self.check_table(READS[:13], [])

    def test_sorts(self):
        for items in (NUMBERS, ["b", "a", "c", "a"], [2.5, -1.0, 0.0]):
            with self.subTest(items=items):
                self.check_table(SORTS, items)

    def test_sort_of_mixed_items_fails_in_dotnet(self):
        wrapped = self.make(SAMPLE)
        with self.assertRaisesRegex(RuntimeError, r"Proxy error\(System.InvalidOperationException\)"):
            wrapped.sort()
        self.assertEqual(list(wrapped), SAMPLE)

    def test_indices_beyond_int32_never_reach_dotnet(self):
        actions = [lambda s: s[2 ** 32], lambda s: s[-2 ** 32 - 1], lambda s: s.__setitem__(2 ** 32, "x")]
        for action in actions:
            wrapped = self.make([1, 2])
            with self.subTest(action=action):
                def attempt(s):
                    with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                        action(s)
                calls = self.journal(wrapped, attempt, self.shim)
                self.assertEqual([call[0] for call in calls if call[0] != "SqLength"], [])
                self.assertEqual(list(wrapped), [1, 2])

    def test_slice_assignment_writes_in_slice_order(self):
        wrapped = self.make(NUMBERS)
        calls = self.journal(wrapped, lambda s: s.__setitem__(slice(None, None, -2), "abc"), self.shim)
        self.assertEqual([call[:2] for call in calls if call[0] == "SqSetItemNoChek"],
                         [["SqSetItemNoChek", "4"], ["SqSetItemNoChek", "2"], ["SqSetItemNoChek", "0"]])
        self.assertEqual(list(wrapped), ["c", 1, "b", 1, "a"])

    def test_failed_conversion_writes_nothing(self):
        wrapped = self.make(NUMBERS)

        def attempt(s):
            with self.assertRaisesRegex(TypeError, "^unknown variant type$"):
                s[0:3] = [7, 8, {}]
        self.assertEqual([call[0] for call in self.journal(wrapped, attempt, self.shim)], ["SqLength"])
        self.assertEqual(list(wrapped), NUMBERS)

    def test_slice_from_another_wrapper_is_one_call(self):
        for module in (probe, peer):
            with self.subTest(module=module.__name__):
                handle = self.streams._new_array(self.streams.assembly, b"System.Object", ["x", "y"])
                source = module.streams_wrap("array", handle)
                wrapped = self.make(NUMBERS)
                calls = self.journal(wrapped, lambda s: s.__setitem__(slice(0, 4, 2), source), self.shim)
                self.assertEqual([call[0] for call in calls if call[0] != "SqLength"], ["MpSetItems"])
                self.assertEqual(calls[-1][2:], ["0", "2", "2"])
                self.assertEqual(list(wrapped), ["x", 1, "y", 1, 3])

    def test_index_and_sort_arguments(self):
        wrapped = self.make([2, 1, 2])
        self.assertEqual(self.journal(wrapped, lambda s: s.index(2, 1), self.shim)[-1][:5],
                         ["IndexBy", "1", "1", "0", "0"])
        self.assertEqual(self.journal(wrapped, lambda s: s.index(2, -2, 3), self.shim)[-1][:5],
                         ["IndexBy", "1", "-2", "1", "3"])
        self.assertEqual(self.journal(wrapped, lambda s: s.sort(reverse=True), self.shim), [["Sort", "1"]])

    def test_dotnet_failure_surfaces(self):
        wrapped = self.make([1, 2])
        standin().throw_next(self.shim.encode(), b"SqGetItem", b"System.InvalidOperationException", b"broken")
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.InvalidOperationException\): broken$"):
            wrapped[0]
        self.assertEqual(wrapped[0], 1)

    def test_dotnet_keeps_python_objects_alive(self):
        kept = (1, "kept")  # a value .NET holds as the Python object itself
        before = sys.getrefcount(kept)
        wrapped = self.make([None, None, None])
        wrapped[0:3] = [kept, kept, kept]
        self.assertEqual(sys.getrefcount(kept), before + 3)
        self.assertIs(wrapped[1], kept)
        self.assertEqual(wrapped.count(kept), 3)
        wrapped[0] = None
        self.assertEqual(sys.getrefcount(kept), before + 2)
        for _ in range(50):
            wrapped.index(kept)
            wrapped.copy()
            self.assertIn(kept, wrapped)
        self.assertEqual(sys.getrefcount(kept), before + 2)
        del wrapped
        gc.collect()
        self.assertEqual(sys.getrefcount(kept), before)

    def test_type_shape(self):
        wrapper_type = type(self.make([]))
        with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
            wrapper_type()
        self.assertIsNone(probe.streams_invalid(self.kind))
        self.assertFalse(isinstance(self.make([]), NS._IListWrapper))
        self.assertIsNone(probe.streams_wrap(self.kind, None))


class ArrayWrapperTest(WrapperChecks, unittest.TestCase):
    kind = "array"
    shim = ARRAY_SHIM

    def test_writes(self):
        self.check_table(ARRAY_WRITES, SAMPLE)

    def test_no_resizing_members(self):
        wrapped = self.make(NUMBERS)
        self.assertIsInstance(wrapped, NS._ArrayWrapper)
        for name in ("append", "insert", "extend", "remove", "pop", "clear", "__iadd__", "__imul__"):
            self.assertFalse(hasattr(wrapped, name), name)

    def test_removals_never_reach_dotnet(self):
        for key in (0, slice(0, 2), slice(None, None, 2), "x"):
            wrapped = self.make(NUMBERS)
            with self.subTest(key=key):
                def attempt(s):
                    with self.assertRaises(ValueError if key != "x" else TypeError):
                        del s[key]
                self.assertEqual(self.journal(wrapped, attempt, self.shim), [])
                self.assertEqual(list(wrapped), NUMBERS)

    def test_augmented_assignment_rebinds_to_a_list(self):
        wrapped = self.make(NUMBERS)
        name = wrapped
        name += [1]
        self.assertIs(type(name), list)
        self.assertEqual(name, NUMBERS + [1])
        self.assertEqual(list(wrapped), NUMBERS)

    def test_typed_elements(self):
        cases = [
            ("System.Int32", [3, 1, 2], [(0, 7, 7), (0, None, 0), (0, 2.5, "cast"), (0, "x", "cast"),
                                         (0, 2 ** 40, "cast")]),
            ("System.Int64", [3, 1], [(0, 2 ** 40, 2 ** 40), (1, 5, 5), (0, 1.0, "cast")]),
            ("System.Double", [0.5, 2.0], [(0, 2, 2.0), (0, True, "cast"), (1, None, 0.0)]),
            ("System.String", ["a", "b"], [(0, None, None), (0, "z", "z"), (0, 1, "cast")]),
            ("System.Boolean", [True], [(0, False, False), (0, 1, "cast")]),
        ]
        for element, items, writes in cases:
            for index, value, stored in writes:
                with self.subTest(element=element, value=value):
                    wrapped = self.make(items, element)
                    if stored == "cast":
                        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.InvalidCastException\): "
                                                                  r"Object cannot be stored in an array of this type.$"):
                            wrapped[index] = value
                        self.assertEqual(list(wrapped), items)
                    else:
                        wrapped[index] = value
                        self.assertEqual(wrapped[index], stored)
                        self.assertIs(type(wrapped[index]), type(stored))

    def test_typed_probes_compare_after_conversion(self):
        doubles = self.make([1.0, 2.5, 1.0], "System.Double")
        self.assertIn(1, doubles)
        self.assertEqual(doubles.count(1), 2)
        self.assertEqual(doubles.index(2.5), 1)
        self.assertNotIn("1", doubles)
        self.assertNotIn(None, self.make([0.0], "System.Double"))
        self.assertIn(None, self.make(["a", None], "System.String"))
        ints = self.make([5, 1, 4], "System.Int32")
        ints.sort()
        self.assertEqual(list(ints), [1, 4, 5])
        ints[::-1] = [7, 8, 9]
        self.assertEqual(list(ints), [9, 8, 7])


class ArrListWrapperTest(WrapperChecks, unittest.TestCase):
    kind = "arrlist"
    shim = ARRAY_LIST_SHIM

    def test_writes(self):
        self.check_table(LIST_WRITES, SAMPLE)

    def test_writes_on_empty(self):
        # the interpreter words some errors on empty lists its own way
        for label, operation, differs in LIST_WRITES:
            if not label.startswith(("pop", "delete", "inplace")):
                continue
            with self.subTest(operation=label):
                wrapped, expected = self.make([]), []
                want, got = outcome(operation, expected), outcome(operation, wrapped)
                self.assertEqual(got[:2], want[:2])
                self.assertEqual(list(wrapped), expected)

    def test_pop_messages(self):
        # As list.pop: an empty list is reported first, whatever the index.
        cases = [([], (), "pop from empty list"), ([], (2 ** 32,), "pop from empty list"),
                 ([1], (5,), "pop index out of range"), ([1], (-2 ** 32,), "pop index out of range")]
        for items, args, message in cases:
            with self.subTest(items=items, args=args):
                with self.assertRaisesRegex(IndexError, "^%s$" % message):
                    self.make(items).pop(*args)
                with self.assertRaisesRegex(IndexError, "^%s$" % message):
                    list(items).pop(*args)

    def test_augmented_assignment_keeps_the_wrapper(self):
        wrapped = self.make(NUMBERS)
        name = wrapped
        name += [1]
        self.assertIs(name, wrapped)
        self.assertEqual(list(wrapped), NUMBERS + [1])
        name *= 2
        self.assertIs(name, wrapped)
        self.assertEqual(len(wrapped), 12)

    def test_slice_deletion_calls(self):
        cases = [
            (slice(1, 4), ["1", "3", "-1"]),
            (slice(None, None, 2), ["4", "3", "-2"]),
            (slice(4, 1, -1), ["2", "3", "-1"]),
            (slice(None, None, -2), ["5", "3", "-2"]),
            (slice(None), ["0", "6", "-1"]),
        ]
        for key, arguments in cases:
            with self.subTest(key=key):
                items = list(range(6))
                wrapped = self.make(items)
                calls = self.journal(wrapped, lambda s: s.__delitem__(key), self.shim)
                self.assertEqual([call for call in calls if call[0] == "MpRemoveItems"],
                                 [["MpRemoveItems"] + arguments])
                del items[key]
                self.assertEqual(list(wrapped), items)

    def test_extend_announces_the_number_of_items(self):
        cases = [
            ("tuple", (1, 2, 3, 4, 5), 5, True),
            ("list", [1, 2], 2, True),
            ("range", range(3), 3, True),
            ("generator", (x for x in (1, 2)), 2, False),
        ]
        for label, values, count, announced in cases:
            with self.subTest(values=label):
                wrapped = self.make(["a"])
                calls = self.journal(wrapped, lambda s: s.extend(values), self.shim)
                if announced:
                    self.assertEqual(calls[0], ["EnsureCapacity", str(count)])
                    calls = calls[1:]
                self.assertEqual([call[0] for call in calls], ["Add"] * count)
                self.assertEqual(len(wrapped), 1 + count)

    def test_failing_ensure_capacity_adds_nothing(self):
        wrapped = self.make(["a"])
        standin().throw_next(self.shim.encode(), b"EnsureCapacity", b"System.OutOfMemoryException", b"full")
        calls = self.journal(wrapped, lambda s: self.assertRaises(RuntimeError, s.extend, (1, 2)), self.shim)
        self.assertEqual([call[0] for call in calls], ["EnsureCapacity"])
        self.assertEqual(list(wrapped), ["a"])

    def test_extend_with_a_wrapper_is_one_call(self):
        wrapped = self.make([1])
        other = self.make([2, 3])
        calls = self.journal(wrapped, lambda s: s.extend(other), self.shim)
        self.assertEqual([call[0] for call in calls], ["SqInplaceConcat"])
        wrapped.extend(wrapped)
        self.assertEqual(list(wrapped), [1, 2, 3, 1, 2, 3])
        wrapped += self.streams.array(["x"])
        self.assertEqual(wrapped[-1], "x")

    def test_list_methods_reach_dotnet(self):
        wrapped = self.make([1, 2, 3])
        calls = self.journal(wrapped, lambda s: (s.insert(-1, 9), s.pop(), s.pop(0), s.remove(9), s.clear()),
                             self.shim)
        expected = [["Insert", "-1"], ["Pop", "0", "0"], ["Pop", "1", "0"], ["Remove"], ["Clear"]]
        self.assertEqual([call[:len(e)] for call, e in zip(calls, expected)], expected)
        self.assertEqual(len(calls), len(expected))


class ConverterTest(HandleLeakChecks, unittest.TestCase):
    """What an Array or ArrayList parameter hands .NET."""

    @classmethod
    def setUpClass(cls):
        cls.streams = Streams()
        super().setUpClass()

    def test_values(self):
        array, array_list = self.streams.array([1]), self.streams.array_list([1])
        items, sequence = [1, 2], (1, 2)

        def name(value):
            return "%s.%s" % (type(value).__module__, type(value).__name__)
        cases = [
            ("array", array, (0, probe.handle_of(array))),
            ("array", None, (0, None)),
            ("array", items, (2, items)),
            ("array", sequence, (3, sequence)),
            ("array", array_list, (TypeError, "can't build Array value from '%s'" % name(array_list))),
            ("array", 5, (TypeError, "can't build Array value from 'int'")),
            ("array", {1: 2}, (TypeError, "can't build Array value from 'dict'")),
            ("arrlist", array_list, (0, probe.handle_of(array_list))),
            ("arrlist", items, (2, items)),
            ("arrlist", range(3), (3, range(3))),
            ("arrlist", array, (TypeError, "can't build ArrayList value from '%s'" % name(array))),
            ("arrlist", 5.0, (TypeError, "can't build ArrayList value from 'float'")),
        ]
        for kind, value, expected in cases:
            with self.subTest(kind=kind, value=value):
                if expected[0] is TypeError:
                    with self.assertRaises(TypeError) as caught:
                        probe.streams_convert(kind, value)
                    self.assertEqual(str(caught.exception), expected[1])
                else:
                    kind_got, value_got = probe.streams_convert(kind, value)
                    self.assertEqual(kind_got, expected[0])
                    if kind_got in (2, 3):
                        self.assertIs(value_got, value)
                    else:
                        self.assertEqual(value_got, expected[1])

    def test_wrappers_of_another_module(self):
        handles = {"array": self.streams._new_array(self.streams.assembly, b"System.Object", [1]),
                   "arrlist": self.streams._new_array_list(self.streams.assembly, [1])}
        for kind, handle in handles.items():
            with self.subTest(kind=kind):
                wrapper = peer.streams_wrap(kind, handle)
                self.assertEqual(probe.streams_convert(kind, wrapper), (0, handle))
                other = "arrlist" if kind == "array" else "array"
                with self.assertRaises(TypeError):
                    probe.streams_convert(other, wrapper)


class BindingFailureTest(unittest.TestCase):
    """A shim method that does not bind makes its kind unusable for the life
    of the process (each case in a fresh interpreter)."""

    CHILD = """
        from streams_support import Streams, probe
        from velmora_support import standin
        streams = Streams()
        makers = {"array": lambda: streams._new_array(streams.assembly, b"System.Object", [1]),
                  "arrlist": lambda: streams._new_array_list(streams.assembly, [1])}
        for kind, make in sorted(makers.items()):
            outcomes = []
            for _ in range(2):
                try:
                    outcomes.append(type(probe.streams_wrap(kind, make())).__name__)
                except TypeError as error:
                    outcomes.append((str(error), str(error.__cause__)))
            assert outcomes[0] == outcomes[1], outcomes
            print(kind, repr(outcomes[0]), probe.streams_convert(kind, [1])[0])
        print("live", standin().live_handles())
    """

    def run_child(self, missing):
        result = run_python(self.CHILD, env={"VELMORA_STANDIN_MISSING_METHODS": missing})
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = dict(line.split(" ", 1) for line in result.stdout.splitlines())
        self.assertEqual(lines.pop("live"), "0")
        outcomes = {}
        for kind, text in lines.items():
            outcome_text, converted = text.rsplit(" ", 1)
            self.assertEqual(converted, "2")  # a Python list needs no shim method
            outcomes[kind] = ast.literal_eval(outcome_text)
        return outcomes

    def test_missing_dependency(self):
        got = self.run_child("Velmora.Tessfold.Interop.SiApiEnumerable::GetEnumerator")
        for kind in ("array", "arrlist"):
            message, cause = got[kind]
            self.assertEqual(message, "one or more refereced type is not initialized")
            self.assertIn("'Velmora.Tessfold.Interop.SiApiEnumerable (Assembly=WrpInterop.Velmora.Probe)'", cause)
            self.assertIn("Method 'GetEnumerator' not found", cause)

    def test_missing_own_method(self):
        got = self.run_child("Velmora.Tessfold.Interop.SiApiArrayList::IsAssignableTo")
        self.assertEqual(got["array"], "_ArrayWrapper")
        message, cause = got["arrlist"]
        self.assertIn("'Velmora.Tessfold.Interop.SiApiArrayList (Assembly=WrpInterop.Velmora.Probe)'", message)
        self.assertIn("Method 'IsAssignableTo' not found", message)
        self.assertEqual(cause, "None")


if __name__ == "__main__":
    unittest.main()
