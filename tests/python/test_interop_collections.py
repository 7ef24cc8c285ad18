"""The ICollection, IList, CollectionBase and ReadOnlyCollectionBase
wrappers against Python lists of the same content: each operation of a table
is applied to both, and results, errors and the contents afterwards are
compared. Where the wrappers answer differently by design, the table states
the wrapper's own answer."""
import gc
import sys
import tracemalloc
import unittest

from interop_support import (AS_COLLECTION, AS_LIST, COLLECTION_BASE, COLLECTION_READS, NS, NUMBERS, PEER_NS,
                             READ_ONLY_COLLECTION_BASE, SAMPLE, HandleLeakChecks, Interop, answer, concatenated, live_handles, outcome,
                             probe, sized_assign)
from velmora_support import standin

LIST_SHIM = "Velmora.Tessfold.Interop.SiApiCntList"

TYPE_ONLY = "type only"  # the interpreter's own message varies by version


READS = COLLECTION_READS

# Item access of lists.
ITEM_READS = [
    ("item 0", lambda s: s[0], None),
    ("item 2", lambda s: s[2], None),
    ("item -1", lambda s: s[-1], None),
    ("item -7", lambda s: s[-7], None),
    ("item len", lambda s: s[7], None),
    ("item -8", lambda s: s[-8], None),
    ("item 2**31", lambda s: s[2 ** 31], None),
    ("item 2**32", lambda s: s[2 ** 32], None),
    ("item -2**32", lambda s: s[-2 ** 32], None),
    ("item 2**70", lambda s: s[2 ** 70], None),
    ("item str", lambda s: s["a"], None),
    ("item float", lambda s: s[1.0], None),
    ("slice step 2", lambda s: s[::2], None),
    ("slice step -1", lambda s: s[::-1], None),
    ("slice 5:2", lambda s: s[5:2], None),
    ("slice 1:4", lambda s: s[1:4], None),
    ("slice -2:", lambda s: s[-2:], None),
    ("slice 6:0:-2", lambda s: s[6:0:-2], None),
    ("slice huge step", lambda s: s[1::2 ** 40], None),
    ("slice huge bounds", lambda s: s[-2 ** 70:2 ** 70:3], None),
    ("index", lambda s: [s.index(x) for x in (3, None, 2 ** 40)], None),
    ("index start", lambda s: s.index(3, 1), None),
    ("index start stop", lambda s: s.index(3, -3, -1), None),
    ("index missing", lambda s: s.index(7), answer(ValueError, "value is not in list")),
    ("index outside", lambda s: s.index(3, 1, 4), answer(ValueError, "value is not in list")),
]

# Mutations of lists: the contents afterwards are compared too.
WRITES = [
    ("append", lambda s: s.append("new"), None),
    ("insert 0", lambda s: s.insert(0, "x"), None),
    ("insert -1", lambda s: s.insert(-1, "x"), None),
    ("insert 100", lambda s: s.insert(100, "x"), None),
    ("insert -100", lambda s: s.insert(-100, "x"), None),
    ("insert 2**40", lambda s: s.insert(2 ** 40, "x"), None),
    ("insert -2**40", lambda s: s.insert(-2 ** 40, "x"), None),
    ("insert 2**70", lambda s: s.insert(2 ** 70, "x"), None),
    ("extend list", lambda s: s.extend([1.25, "q"]), None),
    ("extend tuple", lambda s: s.extend((8,)), None),
    ("extend range", lambda s: s.extend(range(3)), None),
    ("extend generator", lambda s: s.extend(x for x in "ab"), None),
    ("extend str", lambda s: s.extend("cd"), None),
    ("extend int", lambda s: s.extend(5), answer(ValueError, "argument must be iterable or sequence")),
    ("remove", lambda s: s.remove(3), None),
    ("remove missing", lambda s: s.remove(7), None),
    ("pop", lambda s: s.pop(), None),
    ("pop 0", lambda s: s.pop(0), None),
    ("pop -1", lambda s: s.pop(-1), None),
    ("pop -7", lambda s: s.pop(-7), None),
    ("pop 7", lambda s: s.pop(7), None),
    ("pop -8", lambda s: s.pop(-8), None),
    ("pop 2**32", lambda s: s.pop(2 ** 32), None),
    ("pop None", lambda s: s.pop(None), answer(TypeError, "argument should be integer or None, not 'NoneType'")),
    ("pop str", lambda s: s.pop("1"), answer(TypeError, "argument should be integer or None, not 'str'")),
    ("pop float", lambda s: s.pop(1.5), answer(TypeError, "argument should be integer or None, not 'float'")),
    ("pop 2**70", lambda s: s.pop(2 ** 70), answer(OverflowError, "cannot fit 'int' into an index-sized integer")),
    ("pop -2**70", lambda s: s.pop(-2 ** 70), answer(OverflowError, "cannot fit 'int' into an index-sized integer")),
    ("pop two", lambda s: s.pop(1, 2), TYPE_ONLY),
    ("clear", lambda s: s.clear(), None),
    ("reverse", lambda s: s.reverse(), None),
    ("set 0", lambda s: s.__setitem__(0, "set"), None),
    ("set -1", lambda s: s.__setitem__(-1, "set"), None),
    ("set len", lambda s: s.__setitem__(7, "set"), TYPE_ONLY),
    ("set 2**32", lambda s: s.__setitem__(2 ** 32, "set"), TYPE_ONLY),
    ("set -2**32", lambda s: s.__setitem__(-2 ** 32, "set"), TYPE_ONLY),
    ("set str", lambda s: s.__setitem__("a", 1), None),
    ("delete 0", lambda s: s.__delitem__(0), None),
    ("delete -1", lambda s: s.__delitem__(-1), None),
    ("delete len", lambda s: s.__delitem__(7), TYPE_ONLY),
    ("delete 2**32", lambda s: s.__delitem__(2 ** 32), TYPE_ONLY),
    ("delete step 2", lambda s: s.__delitem__(slice(None, None, 2)), None),
    ("delete step -2", lambda s: s.__delitem__(slice(None, None, -2)), None),
    ("delete 1:3", lambda s: s.__delitem__(slice(1, 3)), None),
    ("delete 5:2", lambda s: s.__delitem__(slice(5, 2)), None),
    ("delete 4:1:-1", lambda s: s.__delitem__(slice(4, 1, -1)), None),
    ("delete all", lambda s: s.__delitem__(slice(None)), None),
    ("assign step 2", lambda s: s.__setitem__(slice(None, None, 2), ["a", "b", "c", "d"]), None),
    ("assign step -3", lambda s: s.__setitem__(slice(None, None, -3), ("r", "s", "t")), None),
    ("assign 0:2", lambda s: s.__setitem__(slice(0, 2), ["p", "q"]), sized_assign(slice(0, 2), ["p", "q"])),
    ("assign range", lambda s: s.__setitem__(slice(0, 3), range(3)), sized_assign(slice(0, 3), range(3))),
    ("assign empty", lambda s: s.__setitem__(slice(3, 3), []), sized_assign(slice(3, 3), [])),
    ("assign short", lambda s: s.__setitem__(slice(None, None, 2), [1]), None),
    ("assign int", lambda s: s.__setitem__(slice(None, None, 2), 5), None),
    ("assign resize", lambda s: s.__setitem__(slice(0, 2), [1]), sized_assign(slice(0, 2), [1])),
    ("assign generator", lambda s: s.__setitem__(slice(0, 2), (x for x in "ab")),
     answer(TypeError, "must assign iterable to extended slice")),
    ("inplace concat", lambda s: s.__iadd__([4, 5]), None),
    ("inplace concat range", lambda s: s.__iadd__(range(2)), None),
    ("inplace repeat 2", lambda s: s.__imul__(2), None),
    ("inplace repeat 0", lambda s: s.__imul__(0), None),
    ("inplace repeat -1", lambda s: s.__imul__(-1), None),
]

SORTS = [
    ("sort", lambda s: s.sort(), None),
    ("sort reverse", lambda s: s.sort(reverse=True), None),
    ("sort key", lambda s: s.sort(key=abs), answer(ValueError, "custom sorting key is not supported")),
]


class CollectionTest(HandleLeakChecks, unittest.TestCase):
    wrapper = None
    interfaces = AS_LIST
    namespace = NS

    @classmethod
    def setUpClass(cls):
        cls.interop = Interop()
        super().setUpClass()

    def make(self, items):
        wrapper = getattr(self.namespace, self.wrapper)
        return self.interop.wrap(items, wrapper, self.interfaces, self.namespace)

    def check_table(self, table, items, compare_contents, errors_by_type=False):
        for label, operation, differs in table:
            with self.subTest(operation=label):
                expected = list(items)
                wrapped = self.make(items)
                want = outcome(operation, expected)
                got = outcome(operation, wrapped)
                after = expected
                if callable(differs):
                    want, after = differs(items)
                    self.assertEqual(got, want)
                elif differs is TYPE_ONLY or (errors_by_type and want[0] == "error"):
                    self.assertEqual(got[:2], want[:2])
                else:
                    self.assertEqual(got, want)
                if compare_contents:
                    self.assertEqual(list(wrapped), after)
                    self.assertEqual(self.interop.items(wrapped), after)


class ReadsMixin(object):
    def test_reads(self):
        self.check_table(READS, SAMPLE, compare_contents=True)

    def test_empty(self):
        self.check_table(READS[:12], [], compare_contents=True)


class ReadOnlyCollectionMixin(ReadsMixin):
    def test_no_item_access(self):
        wrapped = self.make(SAMPLE)
        with self.assertRaisesRegex(TypeError, "not subscriptable"):
            wrapped[0]
        for name in ("append", "insert", "pop", "sort", "index"):
            self.assertFalse(hasattr(wrapped, name), name)


class ListMixin(ReadsMixin):
    def test_item_reads(self):
        self.check_table(ITEM_READS, SAMPLE, compare_contents=True)

    def test_writes(self):
        self.check_table(WRITES, SAMPLE, compare_contents=True)

    def test_writes_on_empty(self):
        # the interpreter words some errors on empty lists its own way
        self.check_table([w for w in WRITES if w[0].startswith(("pop", "delete", "assign", "inplace"))], [],
                         compare_contents=True, errors_by_type=True)

    def test_sorts(self):
        for items in (NUMBERS, ["b", "a", "c", "a"], [2.5, -1.0, 0.0], [2 ** 40, -2 ** 40]):
            with self.subTest(items=items):
                self.check_table(SORTS, items, compare_contents=True)

    def test_sort_of_mixed_items_fails_in_dotnet(self):
        wrapped = self.make(SAMPLE)
        with self.assertRaisesRegex(RuntimeError, r"Proxy error\(System.InvalidOperationException\)"):
            wrapped.sort()
        self.assertEqual(list(wrapped), SAMPLE)

    def test_other_wrappers_as_values(self):
        # another wrapper of this module or of another one, on the right
        for namespace in (NS, PEER_NS):
            with self.subTest(namespace=namespace.__name__):
                other = self.interop.wrap(["o1", "o2"], namespace._IListWrapper, AS_LIST, namespace)
                wrapped = self.make(NUMBERS)
                self.assertEqual(wrapped + other, NUMBERS + ["o1", "o2"])
                wrapped[1:5:2] = other
                self.assertEqual(list(wrapped), [5, "o1", 4, "o2", 3])
                wrapped += other
                self.assertEqual(list(wrapped), [5, "o1", 4, "o2", 3, "o1", "o2"])
                wrapped.extend(wrapped)
                self.assertEqual(len(wrapped), 14)


class IListTest(ListMixin, CollectionTest):
    wrapper = "_IListWrapper"


class ColBaseTest(ListMixin, CollectionTest):
    wrapper = "_ColBaseWrapper"
    interfaces = AS_LIST | COLLECTION_BASE


class PeerIListTest(ListMixin, CollectionTest):
    wrapper = "_IListWrapper"
    namespace = PEER_NS


class ICollectionTest(ReadOnlyCollectionMixin, CollectionTest):
    wrapper = "_IColWrapper"
    interfaces = AS_COLLECTION


class RoColBaseTest(ReadOnlyCollectionMixin, CollectionTest):
    wrapper = "_RoColBaseWrapper"
    interfaces = AS_COLLECTION | READ_ONLY_COLLECTION_BASE


class DotNetCallsTest(CollectionTest):
    """What reaches .NET: the bulk calls, and nothing for what the runtime refuses."""
    wrapper = "_IListWrapper"

    def calls(self, wrapped, action, method=None):
        journal = standin()
        journal.journal_clear()
        action(wrapped)
        handle = "0x%x" % probe.handle_of(wrapped)
        return [entry[2:] for entry in journal.calls(LIST_SHIM, method) if len(entry) > 3 and entry[3] == handle]

    def test_bulk_calls(self):
        cases = [
            ("delete step 2", [1, 2, 3, 4, 5], lambda s: s.__delitem__(slice(None, None, 2)),
             "MpRemoveItems", [["MpRemoveItems", "0x", "4", "3", "-2"]]),
            ("delete 1:4", [1, 2, 3, 4, 5, 6], lambda s: s.__delitem__(slice(1, 4)),
             "MpRemoveItems", [["MpRemoveItems", "0x", "3", "3", "-1"]]),
            ("sort reverse", [2, 1], lambda s: s.sort(reverse=True), "Sort", [["Sort", "0x", "1"]]),
            ("sort", [2, 1], lambda s: s.sort(), "Sort", [["Sort", "0x", "0"]]),
            ("sort positional", [2, 1], lambda s: s.sort(None, True), "Sort", [["Sort", "0x", "1"]]),
            ("index start", [1, 2, 1], lambda s: s.index(1, 1), "IndexBy", [["IndexBy", "0x", "1", "1", "0", "0"]]),
            ("extend range", [], lambda s: s.extend(range(3)), "Add", [["Add", "0x"]] * 3),
            ("pop", [1], lambda s: s.pop(), "Pop", [["Pop", "0x", "0", "0"]]),
            ("pop -1", [1], lambda s: s.pop(-1), "Pop", [["Pop", "0x", "1", "-1"]]),
        ]
        for label, items, action, method, expected in cases:
            with self.subTest(label):
                got = self.calls(self.make(items), action, method)
                # the handle and the VariantArg addresses vary: keep their prefix
                got = [[part[:2] if part.startswith("0x") else part for part in call[:len(e)]]
                       for call, e in zip(got, expected)] + got[len(expected):]
                self.assertEqual(got, expected)

    def test_extend_and_assign_with_a_wrapper_are_single_calls(self):
        for namespace in (NS, PEER_NS):
            with self.subTest(namespace=namespace.__name__):
                other = self.interop.wrap([7, 8], namespace._IListWrapper, AS_LIST, namespace)
                wrapped = self.make([1, 2, 3, 4])
                calls = self.calls(wrapped, lambda s: s.extend(other))
                self.assertEqual([call[0] for call in calls], ["SqInplaceConcat"])
                calls = self.calls(wrapped, lambda s: s.__setitem__(slice(0, 4, 2), other))
                self.assertEqual([call[0] for call in calls], ["MpSetItems"])
                self.assertEqual(list(wrapped), [7, 2, 8, 4, 7, 8])

    def test_indices_beyond_int32_never_reach_dotnet(self):
        actions = [
            lambda s: s[2 ** 32],
            lambda s: s[-2 ** 32 - 1],
            lambda s: s.__setitem__(2 ** 32, "x"),
            lambda s: s.__delitem__(2 ** 32),
            lambda s: s.__imul__(2 ** 31),  # OverflowError "count too big to convert to 'Int32'"
        ]
        for action in actions:
            wrapped = self.make([1, 2])
            with self.subTest(action=action):
                def attempt(s):
                    with self.assertRaises((IndexError, OverflowError)):
                        action(s)
                calls = self.calls(wrapped, attempt)
                self.assertEqual([call[0] for call in calls if call[0] != "SqLength"], [])
                self.assertEqual(list(wrapped), [1, 2])  # element 0 not overwritten

    def test_count_beyond_int32(self):
        with self.assertRaisesRegex(OverflowError, "^count too big to convert to 'Int32'$"):
            self.make([1]).__imul__(2 ** 31)

    def test_dotnet_keeps_python_objects_alive(self):
        kept = tuple([1, "kept"])  # a value .NET holds as the Python object itself
        before = sys.getrefcount(kept)
        wrapped = self.make([])
        wrapped.append(kept)
        wrapped.extend([kept, kept])
        self.assertEqual(sys.getrefcount(kept), before + 3)
        self.assertIs(wrapped[0], kept)
        self.assertEqual(wrapped.count(kept), 3)
        del wrapped[0]
        self.assertEqual(sys.getrefcount(kept), before + 2)
        del wrapped
        gc.collect()
        self.assertEqual(sys.getrefcount(kept), before)

    def test_failed_bulk_writes_leave_the_list_unchanged(self):
        bad = {}
        actions = [
            lambda s: s.__setitem__(slice(None, None, 2), [9, bad]),
            lambda s: s.__setitem__(slice(0, 2), (9, bad)),
            lambda s: s.__setitem__(slice(0, 2), [bad, 9]),
            lambda s: s.extend([9, bad]),
            lambda s: s.extend(x for x in (9, bad)),
            lambda s: s.__iadd__((9, bad)),
        ]
        for action in actions:
            wrapped = self.make([1, 2, 3])
            with self.subTest(action=action):
                def attempt(s):
                    with self.assertRaisesRegex(TypeError, "unknown variant type"):
                        action(s)
                calls = self.calls(wrapped, attempt)
                self.assertEqual([call[0] for call in calls if call[0] not in ("SqInplaceConcat",)], [])
                self.assertEqual(list(wrapped), [1, 2, 3])

    def test_dotnet_failure_surfaces(self):
        wrapped = self.make([1, 2])
        standin().throw_next(LIST_SHIM.encode(), b"SqGetItem", b"System.InvalidOperationException", b"broken")
        with self.assertRaisesRegex(RuntimeError, r"Proxy error\(System.InvalidOperationException\): broken"):
            wrapped[0]
        self.assertEqual(wrapped[0], 1)

    def test_equality_and_hash(self):
        inner = self.make([1])
        outer = self.make([inner])
        first, second = outer[0], outer[0]  # two wrappers of one .NET object
        self.assertIsNot(first, second)
        self.assertEqual(first, second)
        self.assertEqual(hash(first), hash(second))
        self.assertNotEqual(first, self.make([1]))
        self.assertFalse(first == [1])
        self.assertTrue(first != 5)
        with self.assertRaises(TypeError):
            first < second

    def test_results_are_lists(self):
        wrapped = self.make([1, 2, 3])
        for result in (wrapped[::2], wrapped * 2, wrapped + [4], wrapped.copy(), wrapped[5:2]):
            self.assertIs(type(result), list)


class RepeatedUseTest(CollectionTest):
    wrapper = "_IListWrapper"

    def exercise(self):
        wrapped = self.make(SAMPLE)
        wrapped.extend([1, "x"])
        wrapped[::2] = wrapped[1::2] + [0] * (len(wrapped[::2]) - len(wrapped[1::2]))
        del wrapped[1:3]
        wrapped.insert(0, wrapped.pop())
        list(wrapped), wrapped * 2, wrapped + (1,), wrapped.count(3), "x" in wrapped
        for action in (lambda: wrapped[2 ** 32], lambda: wrapped.extend(5), lambda: wrapped.index(99)):
            try:
                action()
            except (IndexError, ValueError):
                pass

    def test_no_growth(self):
        standin().lib.velmora_standin_journal_set_enabled(0)
        try:
            for _ in range(50):
                self.exercise()
            gc.collect()
            tracemalloc.start()
            before = tracemalloc.get_traced_memory()[0]
            for _ in range(300):
                self.exercise()
            gc.collect()
            grown = tracemalloc.get_traced_memory()[0] - before
            tracemalloc.stop()
        finally:
            standin().lib.velmora_standin_journal_set_enabled(1)
        self.assertLess(grown, 64 * 1024)
        self.assertEqual(live_handles(), self.start_handles)


if __name__ == "__main__":
    unittest.main()
