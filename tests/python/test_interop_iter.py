"""The `_tessfold._interop` namespace, the iterable, iterator and disposable
wrappers, the parameter converters of the runtime wrappers with .NET reading
what they hand over, and the wrappers whose shim classes fail to bind."""
import gc
import textwrap
import tracemalloc
import unittest

from interop_support import (AS_COLLECTION, AS_LIST, COLLECTION_BASE, DISPOSABLE, ENUMERABLE, NS, PEER_NS,
                             READ_ONLY_COLLECTION_BASE, HandleLeakChecks, Interop, live_handles, probe)
import velmora_support as support
from velmora_support import run_python, standin

NAMES = ["_IDisposableWrapper", "_IterWrapper", "_IterableWrapper", "_IColWrapper", "_IListWrapper",
         "_RoColBaseWrapper", "_ColBaseWrapper", "_ArrayWrapper", "_ArrListWrapper", "_ShlBufferView",
         "_StreamWrapper"]
MINE = NAMES[:7]


def full_name(cls):
    """A static type's name as the interpreter's messages give it."""
    return "%s.%s" % (cls.__module__, cls.__name__)


class InteropTest(HandleLeakChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.interop = Interop()
        super().setUpClass()

    def wrap(self, items, name, interfaces=AS_LIST, namespace=NS):
        return self.interop.wrap(items, getattr(namespace, name), interfaces, namespace)


class NamespaceTest(InteropTest):
    def test_names(self):
        self.assertEqual(sorted(n for n in vars(probe._tessfold) if not n.startswith("__")), ["_generic", "_interop"])
        self.assertEqual([n for n in vars(NS) if not n.startswith("__")], NAMES)
        self.assertEqual(NS.__name__, "_velmora_probe._tessfold._interop")
        self.assertEqual(probe._tessfold._generic.__name__, "_velmora_probe._tessfold._generic")
        for name in MINE:
            self.assertEqual(getattr(NS, name).__name__, name)
            self.assertEqual(getattr(NS, name).__module__, "_velmora_probe._tessfold._interop")

    def test_markers(self):
        expected = {
            "_IColWrapper": {"_IterableWrapper"},
            "_IListWrapper": {"_IterableWrapper", "_IColWrapper"},
            "_RoColBaseWrapper": {"_IterableWrapper", "_IColWrapper"},
            "_ColBaseWrapper": {"_IterableWrapper", "_IColWrapper", "_IListWrapper"},
            "_ArrayWrapper": {"_IterableWrapper", "_IColWrapper", "_IListWrapper"},
            "_ArrListWrapper": {"_IterableWrapper", "_IColWrapper", "_IListWrapper"},
            "_StreamWrapper": {"_IDisposableWrapper"},
        }
        for name in NAMES:
            with self.subTest(name):
                own = vars(getattr(NS, name))
                interfaces = expected.get(name)
                for marker in ("_additional_interfaces", "_implicit_interfaces"):
                    if interfaces is None:
                        self.assertNotIn(marker, own)
                    else:
                        self.assertEqual(own[marker], {getattr(NS, n) for n in interfaces})
                if name == "_ShlBufferView":
                    self.assertNotIn("_velmora_clr_host", own)
                else:
                    self.assertIs(own["_velmora_clr_host"], None)

    def test_no_type_derives_from_another(self):
        items = self.wrap([1], "_IListWrapper")
        for name in MINE:
            self.assertEqual(getattr(NS, name).__bases__, (object,))
        self.assertNotIsInstance(items, NS._IColWrapper)
        self.assertNotIsInstance(items, NS._IterableWrapper)

    def test_no_constructor(self):
        for name in MINE:
            with self.subTest(name):
                for attempt in range(2):
                    with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                        getattr(NS, name)()
                with self.assertRaises(TypeError):
                    class Derived(getattr(NS, name)):
                        pass

    def test_default_repr(self):
        iterator = iter(self.wrap([1], "_IterableWrapper", ENUMERABLE))
        self.assertRegex(repr(iterator), r"^<_velmora_probe\._tessfold\._interop\._IterWrapper object at 0x")


class IterationTest(InteropTest):
    def test_iterable(self):
        for items in ([1, "x", None, 2.5], []):
            with self.subTest(items=items):
                iterable = self.wrap(items, "_IterableWrapper", ENUMERABLE)
                self.assertEqual(list(iterable), items)
                self.assertEqual(list(iterable), items)  # a new enumerator each time
                iterator = iter(iterable)
                self.assertIs(type(iterator), NS._IterWrapper)
                self.assertIs(iter(iterator), iterator)
                self.assertEqual(list(iterator), items)
                for _ in range(2):
                    with self.assertRaises(StopIteration):
                        next(iterator)

    def test_enumerators_of_one_collection_are_independent(self):
        items = self.wrap([1, 2, 3], "_IListWrapper")
        first, second = iter(items), iter(items)
        self.assertEqual((next(first), next(first), next(second)), (1, 2, 1))

    def test_change_during_iteration(self):
        items = self.wrap([1, 2], "_IListWrapper")
        with self.assertRaisesRegex(RuntimeError, r"Proxy error\(System.InvalidOperationException\): "
                                                  "Collection was modified"):
            for item in items:
                items.append(item)
        self.assertEqual(list(items), [1, 2, 1])

    def test_dotnet_failures(self):
        cases = [
            ("Velmora.Tessfold.Interop.SiApiEnumerable", "GetEnumerator", iter),
            ("Velmora.Tessfold.Interop.SiApiEnumerator", "MoveNext", lambda items: next(iter(items))),
        ]
        for shim, method, action in cases:
            with self.subTest(method):
                items = self.wrap([1], "_IterableWrapper", ENUMERABLE)
                standin().throw_next(shim.encode(), method.encode(), b"System.IO.IOException", b"gone")
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.IO.IOException\): gone$"):
                    action(items)

    def test_not_enumerable(self):
        # a .NET object that is no IEnumerable, wrapped as one anyway
        wrapper = probe.interop_wrap(self.interop.new_object(DISPOSABLE), NS._IterableWrapper)
        with self.assertRaisesRegex(RuntimeError, r"System.InvalidCastException"):
            iter(wrapper)

    def test_null_handles(self):
        for name, action in [("_IterableWrapper", iter), ("_IterWrapper", next), ("_IListWrapper", len)]:
            with self.subTest(name):
                empty = getattr(NS, name).__new__(getattr(NS, name))
                with self.assertRaisesRegex(RuntimeError, r"System.NullReferenceException"):
                    action(empty)
                self.assertEqual(empty, empty)


class DisposableTest(InteropTest):
    def disposable(self):
        handle = self.interop.new_object(DISPOSABLE)
        return probe.interop_wrap(handle, NS._IDisposableWrapper), handle

    def test_with_block(self):
        resource, handle = self.disposable()
        with resource as entered:
            self.assertIs(entered, resource)
            self.assertEqual(self.interop.disposed(handle), 0)
        self.assertEqual(self.interop.disposed(handle), 1)

    def test_with_block_raising(self):
        resource, handle = self.disposable()
        with self.assertRaisesRegex(KeyError, "inside"):
            with resource:
                raise KeyError("inside")
        self.assertEqual(self.interop.disposed(handle), 1)

    def test_exit_ignores_its_arguments(self):
        resource, handle = self.disposable()
        self.assertIsNone(resource.__exit__())
        self.assertIsNone(resource.__exit__(1, 2, 3, 4))
        self.assertEqual(self.interop.disposed(handle), 1)
        # the handle stays owned until the wrapper goes
        count = live_handles()
        del resource
        self.assertEqual(live_handles(), count - 1)

    def test_dispose_failing(self):
        resource, _ = self.disposable()
        standin().throw_next(b"Velmora.Tessfold.Interop.ObjectHost", b"Dispose", b"System.ObjectDisposedException",
                             b"twice")
        with self.assertRaisesRegex(RuntimeError, r"System.ObjectDisposedException\): twice"):
            with resource:
                pass
        empty = NS._IDisposableWrapper.__new__(NS._IDisposableWrapper)
        with self.assertRaisesRegex(RuntimeError, "System.NullReferenceException"):
            empty.__exit__(None, None, None)


class ConverterTest(InteropTest):
    def test_kinds(self):
        items = self.wrap([1], "_IListWrapper")
        colbase = self.wrap([1], "_ColBaseWrapper", AS_LIST | COLLECTION_BASE)
        rocolbase = self.wrap([1], "_RoColBaseWrapper", AS_COLLECTION | READ_ONLY_COLLECTION_BASE)
        collection = self.wrap([1], "_IColWrapper", AS_COLLECTION)
        peer_items = self.wrap([1], "_IListWrapper", namespace=PEER_NS)
        resource = probe.interop_wrap(self.interop.new_object(DISPOSABLE), NS._IDisposableWrapper)
        generator = (x for x in "ab")
        iterator = iter([1])

        def handle(wrapper):
            return probe.handle_of(wrapper)

        cases = [
            ("ilist", [1, 2], (2, "same")),
            ("ilist", (1, 2), (3, "same")),
            ("ilist", type("Sub", (list,), {})([1]), (2, "same")),
            ("ilist", "ab", (3, "same")),
            ("ilist", None, (0, None)),
            ("ilist", items, (0, handle(items))),
            ("ilist", colbase, (0, handle(colbase))),  # lists _IListWrapper
            ("ilist", peer_items, (0, handle(peer_items))),  # host-marked, and .NET says it is an IList
            ("ilist", collection, "can't build List value from '%s'" % full_name(NS._IColWrapper)),
            ("ilist", generator, "can't build List value from 'generator'"),
            ("ilist", {1: 2}, "can't build List value from 'dict'"),
            ("iterable", generator, (2, "same")),
            ("iterable", [1], (2, "same")),
            ("iterable", items, (0, handle(items))),
            ("iterable", resource, "can't build IEnumerable value from '%s'" % full_name(NS._IDisposableWrapper)),
            ("iterable", 5, "can't build IEnumerable value from 'int'"),
            ("iter", iterator, (2, "same")),
            ("iter", generator, (2, "same")),
            ("iter", [1], "can't build IEnumerator value from 'list'"),
            ("icollection", {1, 2}, (2, "same")),
            ("icollection", {1: 2}, (2, "same")),
            ("icollection", items, (0, handle(items))),
            ("icollection", rocolbase, (0, handle(rocolbase))),
            ("icollection", generator, "can't build List value from 'generator'"),
            ("colbase", [1], (2, "same")),
            ("colbase", (1,), (3, "same")),
            ("colbase", colbase, (0, handle(colbase))),
            ("colbase", items, "can't build CollectionBase value from '%s'" % full_name(NS._IListWrapper)),
            ("colbase", {1}, "can't build CollectionBase value from 'set'"),
            ("rocolbase", rocolbase, (0, handle(rocolbase))),
            ("rocolbase", (1,), (3, "same")),
            ("rocolbase", collection, "can't build ReadOnlyCollectionBase value from '%s'" % full_name(NS._IColWrapper)),
            ("idisposable", resource, (0, handle(resource))),
            ("idisposable", None, (0, None)),
            ("idisposable", [1], "can't build IDisposable value from 'list'"),
            ("idisposable", items, "can't build IDisposable value from '%s'" % full_name(NS._IListWrapper)),
        ]
        for kind, value, expected in cases:
            with self.subTest(kind=kind, value=type(value).__name__):
                if isinstance(expected, str):
                    with self.assertRaises(TypeError) as caught:
                        probe.interop_convert(kind, value)
                    self.assertEqual(str(caught.exception), expected)
                    continue
                got = probe.interop_convert(kind, value)
                self.assertEqual(got[0], expected[0])
                if expected[1] == "same":
                    self.assertIs(got[1], value)
                else:
                    self.assertEqual(got[1], expected[1])

    def test_enumerator_is_disposable_by_dotnet(self):
        iterator = iter(self.wrap([1], "_IterableWrapper", ENUMERABLE))
        self.assertEqual(probe.interop_convert("idisposable", iterator)[0], 0)
        self.assertEqual(probe.interop_dispose(iterator), 1)
        self.assertEqual(probe.interop_dispose(None), 0)

    def test_dotnet_reads_what_it_is_given(self):
        items = self.wrap(["w", 2], "_IListWrapper")

        class Sized(object):
            def __len__(self):
                return 2

            def __getitem__(self, index):
                if index >= 2:
                    raise IndexError(index)
                return index * 10

        cases = [
            # kind, value, what .NET copies, the kind it received
            ("iterable", (x * 2 for x in range(3)), [0, 2, 4], 2),
            ("iterable", "ab", ["a", "b"], 2),
            ("iterable", items, ["w", 2], 0),
            ("iter", iter([None, True]), [None, True], 2),
            ("icollection", {7: "a", 8: "b"}, [7, 8], 2),
            ("ilist", [1.5, "s", None], [1.5, "s", None], 2),
            ("ilist", (1, "t"), [1, "t"], 3),
            ("ilist", Sized(), [0, 10], 3),
            ("ilist", items, ["w", 2], 0),
            ("colbase", ("c",), ["c"], 3),
            ("rocolbase", ["r"], ["r"], 2),
        ]
        for kind, value, expected, received in cases:
            with self.subTest(kind=kind, value=type(value).__name__):
                standin().journal_clear()
                copied = probe.interop_collect(kind, value)
                self.assertIs(type(copied), NS._IListWrapper)
                self.assertEqual(list(copied), expected)
                sinks = [entry for entry in standin().journal() if entry[0] == "sink"]
                self.assertEqual([entry[2] for entry in sinks], [str(received)])

    def test_reading_failures_surface(self):
        def failing():
            yield 1
            raise LookupError("midway")

        cases = [
            ("ilist", [1, {}], TypeError, "unknown variant type"),
            ("ilist", (1, {}), TypeError, "unknown variant type"),
            ("iterable", failing(), LookupError, "midway"),
            ("icollection", {1: 2, 3: {}}, None, None),  # keys only: fine
            ("iter", iter([{}]), TypeError, "unknown variant type"),
        ]
        for kind, value, error, text in cases:
            with self.subTest(kind=kind, value=value):
                if error is None:
                    probe.interop_collect(kind, value)
                    continue
                with self.assertRaisesRegex(error, text):
                    probe.interop_collect(kind, value)

    def test_repeated_use_keeps_memory_flat(self):
        items = self.wrap(list(range(20)), "_IListWrapper")

        def exercise():
            list(items)
            list(probe.interop_collect("iterable", (x for x in range(5))))
            list(probe.interop_collect("ilist", (1, "a", None)))
            with probe.interop_wrap(self.interop.new_object(DISPOSABLE), NS._IDisposableWrapper):
                pass

        standin().lib.velmora_standin_journal_set_enabled(0)
        try:
            for _ in range(30):
                exercise()
            gc.collect()
            handles = live_handles()
            tracemalloc.start()
            before = tracemalloc.get_traced_memory()[0]
            for _ in range(300):
                exercise()
            gc.collect()
            grown = tracemalloc.get_traced_memory()[0] - before
            tracemalloc.stop()
        finally:
            standin().lib.velmora_standin_journal_set_enabled(1)
        self.assertLess(grown, 64 * 1024)
        self.assertEqual(live_handles(), handles)


class HostBindingOrderTest(unittest.TestCase):
    """Each runtime host class binds its shim methods in a fixed order, which
    decides the method a binding failure names; creating each wrapper type of
    a product module binds them all, in a fresh interpreter."""

    SHIM = "Velmora.Tessfold.Interop."
    ORDER = {
        "SiApiEnumerable": ["GetEnumerator", "CreateInstanceFromPyIterable", "IsAssignableTo"],
        "SiApiEnumerator": ["MoveNext", "IsAssignableTo"],
        "SiApiDisposable": ["IsAssignableTo"],
        "SiApiCntCollection": ["SqLength", "SqContains", "CountOf", "CreateInstanceFromPyList",
                               "CreateInstanceFromPyIterable", "IsAssignableTo"],
        "SiApiCntList": ["SqGetItem", "SqGetItemNoCheck", "SqSetItem", "SqSetItemNoCheck", "Add", "Insert", "Remove",
                         "RemoveAt", "Pop", "Clear", "SqInplaceConcat", "SqInplaceRepeat", "MpSetItems",
                         "MpRemoveItems", "Reverse", "Sort", "IndexBy", "SqContains", "CountOf",
                         "CreateInstanceFromPyList", "CreateInstanceFromPySequence", "IsAssignableTo"],
        "SiApiArray": ["SqLength", "SqContains", "SqGetItem", "SqGetItemNoCheck", "SqSetItem", "SqSetItemNoChek",
                       "MpSetItems", "Reverse", "Sort", "IndexBy", "CountOf", "CreateInstanceFromPyList",
                       "CreateInstanceFromPySequence", "IsAssignableTo"],
        "SiApiArrayList": ["SqLength", "Add", "Remove", "Clear", "SqContains", "SqGetItem", "SqGetItemNoCheck",
                           "SqSetItem", "SqSetItemNoChek", "Insert", "RemoveAt", "Pop", "SqInplaceConcat",
                           "SqInplaceRepeat", "MpSetItems", "MpRemoveItems", "Reverse", "Sort", "IndexBy", "CountOf",
                           "EnsureCapacity", "CreateInstanceFromPyList", "CreateInstanceFromPySequence",
                           "IsAssignableTo"],
        "SiApiCollectionBase": ["CreateInstanceFromPyList", "CreateInstanceFromPySequence", "IsAssignableTo"],
        "SiApiReadOnlyCollectionBase": ["CreateInstanceFromPyList", "CreateInstanceFromPySequence", "IsAssignableTo"],
        "SiApiStream": ["CanRead", "CanSeek", "CanWrite", "Length", "Position", "Close", "Flush", "Read", "Seek",
                        "SetLength", "Write", "IsAssignableTo"],
    }

    def test_binding_order(self):
        bound = support.bound_in_fresh_interpreter("""
            import velmora.mirotal as mirotal
            for name in %r:
                try:
                    getattr(mirotal._tessfold._interop, name)()
                except TypeError as error:
                    assert str(error) == "type has no available constructor", error
            """ % [n for n in NAMES if n != "_ShlBufferView"], "WrpInterop.Velmora.Mirotal",
            [self.SHIM + shim for shim in self.ORDER])
        self.assertEqual(bound, {self.SHIM + shim: order for shim, order in self.ORDER.items()})
        self.assertEqual(sum(map(len, self.ORDER.values())), 90)


class UnboundShimTest(unittest.TestCase):
    """Wrapper types whose shim class lacks a method, each in a fresh process
    (binding results last for the life of the process)."""

    SCRIPT = """
        import velmora_support, interop_support as s
        ns = s.NS
        def attempt(call):
            try:
                call()
            except TypeError as e:
                cause = e.__cause__
                return "%s | %s" % (e, cause if cause is not None else "-")
            return "created"
        start = s.live_handles()
        journal = velmora_support.standin()
        for name in NAMES:
            print(name, "->", attempt(lambda: getattr(ns, name)()))
        journal.journal_clear()
        for name in NAMES:
            print(name, "again ->", attempt(lambda: getattr(ns, name)()))
        handle = s.Interop().new_list([1])
        print("wrap ->", attempt(lambda: s.probe.interop_wrap(handle, ns._IListWrapper)))
        print("convert ->", attempt(lambda: s.probe.interop_convert(
            "ilist", s.Interop().wrap([1], ns._IColWrapper, s.AS_COLLECTION))))
        print("bindings again:", len([e for e in journal.journal() if e[0] == "coreclr_create_delegate"]))
        print("leaked:", s.live_handles() - start)
    """

    def run_with_missing(self, missing, names):
        result = run_python("NAMES = %r\n" % (names,) + textwrap.dedent(self.SCRIPT),
                            env={"VELMORA_STANDIN_MISSING_METHODS": missing})
        self.assertEqual(result.returncode, 0, result.stderr)
        return dict(line.split(" -> ", 1) for line in result.stdout.splitlines() if " -> " in line), result.stdout

    def test_missing_list_method(self):
        names = ["_IListWrapper", "_ColBaseWrapper", "_RoColBaseWrapper", "_IColWrapper"]
        lines, output = self.run_with_missing("Velmora.Tessfold.Interop.SiApiCntList::Pop", names)
        binding = ("While initializing the host for the 'Velmora.Tessfold.Interop.SiApiCntList "
                   "(Assembly=WrpInterop.Velmora.Probe)' type, an error occurred - Method 'Pop' not found "
                   "(error=-2146233069)")
        self.assertEqual(lines["_IListWrapper"], binding + " | -")
        self.assertEqual(lines["_ColBaseWrapper"], "one or more refereced type is not initialized | " + binding)
        self.assertEqual(lines["_RoColBaseWrapper"], "type has no available constructor | -")
        self.assertEqual(lines["_IColWrapper"], "type has no available constructor | -")
        for name in names:
            self.assertEqual(lines[name + " again"], lines[name])
        self.assertEqual(lines["wrap"], binding + " | -")
        self.assertIn("bindings again: 0", output)
        self.assertIn("leaked: 0", output)

    def test_missing_enumerable_method(self):
        names = ["_IterableWrapper", "_IColWrapper", "_IListWrapper", "_IterWrapper"]
        lines, output = self.run_with_missing("Velmora.Tessfold.Interop.SiApiEnumerable::IsAssignableTo", names)
        binding = ("While initializing the host for the 'Velmora.Tessfold.Interop.SiApiEnumerable "
                   "(Assembly=WrpInterop.Velmora.Probe)' type, an error occurred - Method 'IsAssignableTo' not found "
                   "(error=-2146233069)")
        self.assertEqual(lines["_IterableWrapper"], binding + " | -")
        self.assertEqual(lines["_IColWrapper"], "one or more refereced type is not initialized | " + binding)
        self.assertEqual(lines["_IListWrapper"], "one or more refereced type is not initialized | " + binding)
        self.assertEqual(lines["_IterWrapper"], "type has no available constructor | -")
        self.assertIn("leaked: 0", output)

    def test_unbound_assignability_is_never_called(self):
        lines, _ = self.run_with_missing("Velmora.Tessfold.Interop.SiApiCntList::IsAssignableTo", ["_IListWrapper"])
        self.assertIn("Method 'IsAssignableTo' not found", lines["convert"])


if __name__ == "__main__":
    unittest.main()
