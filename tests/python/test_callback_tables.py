"""The object API, iterator, untyped-collection, object-list and
object-sequence groups of the static callback table, called as .NET calls
them: return codes, references taken over, errors left pending."""
import ctypes
import datetime
import decimal
import sys
import uuid
import unittest

from interop_support import (BUFFER, READ, WRITE, ITER, KIND_CLASS, KIND_INT, KIND_NONE, KIND_STR, NS, OBJ_API, OLIST, OSEQ, UCOL,
                             HandleLeakChecks, Interop, Obj, VariantArg, borrowed, live_handles, new_ref, probe, take)
from velmora_support import standin


# Python objects are passed by address; ints stand for int arguments.
NOT_SIZED = object()


def fresh(text):
    """A str equal to text that nothing else refers to (literals and one-letter
    strings are shared), so that its reference count changes only through the
    call under test."""
    return "".join(list(text))


class Raising(object):
    """Compares and iterates with errors."""

    def __eq__(self, other):
        raise ArithmeticError("no comparison")

    __hash__ = object.__hash__


class BadIterable(object):
    def __iter__(self):
        return 42


class Failing(object):
    def __iter__(self):
        return self

    def __next__(self):
        raise KeyError("broken")


class CallbackTest(HandleLeakChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.interop = Interop()
        super().setUpClass()

    def call(self, group, entry, *args):
        return self.interop.call(group, entry, *args)

    def assertPending(self, error, text):
        self.assertIsNotNone(error, "no error was left pending")
        self.assertIn(text, error)


class ObjectApiTest(CallbackTest):
    def test_references(self):
        obj = object()
        before = sys.getrefcount(obj)
        self.assertEqual(self.call(OBJ_API, 0, obj), (0, None))
        self.assertEqual(sys.getrefcount(obj), before + 1)
        self.assertEqual(self.call(OBJ_API, 1, obj), (0, None))
        self.assertEqual(sys.getrefcount(obj), before)
        # null is ignored by both
        self.assertEqual(self.call(OBJ_API, 0, 0), (0, None))
        self.assertEqual(self.call(OBJ_API, 1, 0), (0, None))

    def test_none(self):
        result, error = self.call(OBJ_API, 2)
        self.assertIsNone(error)
        self.assertIs(take(result), None)

    def test_try_write_typed_object(self):
        lib = standin().lib
        lib.velmora_standin_type_key.restype = ctypes.c_longlong
        lib.velmora_standin_type_key.argtypes = [ctypes.c_char_p]
        lib.velmora_standin_probe_new_object.restype = ctypes.c_void_p
        lib.velmora_standin_probe_new_object.argtypes = [ctypes.c_char_p, ctypes.c_int]
        cases = [
            # a registered type: 1 and the wrapper
            (b"Velmora.Probe.Widget", 1, "Widget(4)"),
            # none registered: 0, the handle freed, no error
            (b"Velmora.Testing.Unregistered", 0, None),
        ]
        for type_name, expected, text in cases:
            with self.subTest(type_name=type_name):
                handle = lib.velmora_standin_probe_new_object(type_name, 4)
                out = ctypes.c_void_p()
                result, error = self.call(OBJ_API, 3, handle, lib.velmora_standin_type_key(type_name), out)
                self.assertEqual((result, error), (expected, None))
                made = take(out.value)
                self.assertEqual(made if made is None else str(made), text)


class IteratorTest(CallbackTest):
    def next(self, iterator):
        out, arg = ctypes.c_void_p(), VariantArg()
        result, error = self.call(ITER, 0, iterator, out, arg)
        return result, error, out, arg

    def test_walk(self):
        item = fresh("text")
        iterator = iter([7, item])
        result, error, out, arg = self.next(iterator)
        self.assertEqual((result, error, arg.kind), (0, None, KIND_INT))
        self.assertEqual(take(out.value), 7)
        before = sys.getrefcount(item)
        result, error, out, arg = self.next(iterator)
        self.assertEqual((result, error, arg.kind), (0, None, KIND_STR))
        # the out object holds the item as a new reference for .NET to release
        self.assertIs(borrowed(out.value), item)
        self.assertEqual(arg.value, id(item))
        self.assertEqual(sys.getrefcount(item), before + 1)
        take(out.value)
        # exhausted: 1, no error, twice
        self.assertEqual(self.next(iterator)[:2], (1, None))
        self.assertEqual(self.next(iterator)[:2], (1, None))

    def test_failures(self):
        cases = [
            (Failing(), "KeyError: 'broken'"),
            (iter([{}]), "TypeError: unknown variant type"),
            ([1, 2], "TypeError: 'list' object is not an iterator"),
        ]
        for iterator, text in cases:
            with self.subTest(text=text):
                result, error, out, _ = self.next(iterator)
                self.assertEqual(result, 2)
                self.assertPending(error, text)
                self.assertIsNone(out.value)

    def test_unclassifiable_item_is_released(self):
        item = {}
        before = sys.getrefcount(item)
        self.assertEqual(self.next(iter([item]))[0], 2)
        self.assertEqual(sys.getrefcount(item), before)


class UntypedCollectionTest(CallbackTest):
    def test_lengths(self):
        cases = [
            (0, [1, 2, 3], 3, None),
            (1, [1, 2, 3], 3, None),
            (0, (1, 2), -1, "SystemError"),  # the list entries take lists only
            (4, (1, 2), 2, None),
            (5, "abc", 3, None),
            (4, NOT_SIZED, -1, "TypeError"),
            (7, {1: 2}, 1, None),
            (7, NOT_SIZED, -1, "TypeError: object of type 'object' has no len()"),
        ]
        for entry, obj, expected, text in cases:
            with self.subTest(entry=entry, obj=obj):
                result, error = self.call(UCOL, entry, obj)
                self.assertEqual(result, expected)
                if text:
                    self.assertPending(error, text)
                else:
                    self.assertIsNone(error)

    def test_remove_at_and_clear(self):
        items = [1, 2, 3]
        self.assertEqual(self.call(UCOL, 2, items, 1), (0, None))
        self.assertEqual(items, [1, 3])
        result, error = self.call(UCOL, 2, items, 5)
        self.assertEqual(result, -2)
        self.assertPending(error, "IndexError: pop index out of range")
        result, error = self.call(UCOL, 2, (1,), 0)
        self.assertEqual(result, -1)
        self.assertPending(error, "AttributeError")
        self.assertEqual(self.call(UCOL, 3, items), (0, None))
        self.assertEqual(items, [])
        self.assertEqual(self.call(UCOL, 3, (1,))[0], -1)

    def test_get_enumerator(self):
        result, error = self.call(UCOL, 6, [1, 2])
        self.assertIsNone(error)
        self.assertEqual(list(take(result)), [1, 2])
        result, error = self.call(UCOL, 6, "ab")
        self.assertEqual(list(take(result)), ["a", "b"])
        cases = [
            (Obj(5), "TypeError: 'int' object is not iterable"),
            (BadIterable(), "TypeError: No iterator in 'BadIterable'"),
        ]
        for obj, text in cases:
            with self.subTest(text=text):
                result, error = self.call(UCOL, 6, obj)
                self.assertEqual(result, 0)
                self.assertPending(error, text)

    def test_fast_list(self):
        items = [fresh("item%d" % index) for index in range(3)]
        before = [sys.getrefcount(item) for item in items]
        for entry in (8, 9):
            with self.subTest(entry=entry):
                out = ctypes.c_void_p()
                array, error = self.call(UCOL, entry, 3, out)
                self.assertIsNone(error)
                self.assertNotEqual(array, 0)
                for index in range(len(items)):
                    self.assertEqual(self.call(OLIST, 7, array, index, new_ref(items[index])), (0, None))
                made = take(out.value)
                self.assertEqual(made, items)
                del made
        self.assertEqual([sys.getrefcount(item) for item in items], before)

    def test_fast_list_writes_only_into_arrays_it_handed_out(self):
        # set_fast_item gets the bare item array: the runtime knows its list
        # and length, refuses what it did not hand out, and takes the
        # reference over on every path
        out = ctypes.c_void_p()
        array, _ = self.call(UCOL, 8, 2, out)
        other = ctypes.c_void_p()
        other_array, _ = self.call(UCOL, 8, 1, other)
        foreign = (ctypes.c_void_p * 4)()
        item = fresh("slot")
        before = sys.getrefcount(item)
        cases = [
            # array, index, error text
            (array, 2, "IndexError: list assignment index out of range"),
            (array, -1, "IndexError: list assignment index out of range"),
            (array, 2 ** 31 - 1, "IndexError"),
            (ctypes.addressof(foreign), 0, "SystemError"),
            (0, 0, "SystemError"),
        ]
        for target, index, text in cases:
            with self.subTest(index=index, known=target == array):
                result, error = self.call(OLIST, 7, target, index, new_ref(item))
                self.assertEqual(result, 0)
                self.assertPending(error, text)
                self.assertEqual(sys.getrefcount(item), before)
        self.assertEqual(list(foreign), [None] * 4)  # nothing written
        # a slot filled twice releases what it held; the list is then full
        # and its array no longer taken
        first, second = fresh("first"), fresh("second")
        for value in (first, second):
            self.assertEqual(self.call(OLIST, 7, array, 0, new_ref(value)), (0, None))
        self.assertEqual(sys.getrefcount(first), before)
        self.assertEqual(self.call(OLIST, 7, array, 1, new_ref(item)), (0, None))
        result, error = self.call(OLIST, 7, array, 1, new_ref(item))
        self.assertPending(error, "SystemError")
        self.assertEqual(take(out.value), [second, item])
        # .NET giving up on a half-filled list releases it
        self.assertEqual(self.call(OBJ_API, 1, other.value), (0, None))
        result, error = self.call(OLIST, 7, other_array, 0, new_ref(item))
        self.assertPending(error, "SystemError")
        self.assertEqual(sys.getrefcount(item), before)

    def test_fast_list_empty_and_negative(self):
        out = ctypes.c_void_p()
        result, error = self.call(UCOL, 8, 0, out)
        self.assertEqual((result, error), (0, None))
        self.assertEqual(take(out.value), [])
        result, error = self.call(UCOL, 8, -1, out)
        self.assertEqual(result, 0)
        self.assertIsNone(out.value)
        self.assertPending(error, "ValueError")


class ObjectListTest(CallbackTest):
    def get_item(self, items, index):
        arg = VariantArg()
        result, error = self.call(OLIST, 0, items, index, arg)
        return result, error, arg

    def test_get_item(self):
        item = fresh("text")
        items = [None, item, 3]
        before = sys.getrefcount(item)
        result, error, arg = self.get_item(items, 1)
        self.assertEqual((result, error, arg.kind, arg.value), (0, None, KIND_STR, id(item)))
        self.assertEqual(sys.getrefcount(item), before)  # borrowed from the list
        self.assertEqual(self.get_item(items, 0)[2].kind, KIND_NONE)
        for index in (3, 5, -1):
            with self.subTest(index=index):
                result, error, _ = self.get_item(items, index)
                self.assertEqual(result, -2)
                self.assertPending(error, "IndexError: list index out of range")
        result, error, _ = self.get_item([{}], 0)
        self.assertEqual(result, -1)
        self.assertPending(error, "TypeError: unknown variant type")

    def test_get_item_of_a_wrapper(self):
        inner = self.interop.wrap([1])
        result, error, arg = self.get_item([inner], 0)
        self.assertEqual((result, arg.kind, arg.value), (0, KIND_CLASS, probe.handle_of(inner)))

    def test_writes_take_the_reference_over(self):
        value = object()
        old = object()
        items = [old, 2]
        cases = [
            # entry, args, result, error text, list afterwards
            (1, (0, value), 0, None, [value, 2]),
            (1, (5, value), -2, "IndexError", [value, 2]),
            (2, (value,), 3, None, [value, 2, value]),
            (3, (-100, value), 0, None, [value, value, 2, value]),
            (3, (100, value), 0, None, [value, value, 2, value, value]),
        ]
        old_count = sys.getrefcount(old)
        before = sys.getrefcount(value)
        for entry, args, expected, text, after in cases:
            with self.subTest(entry=entry, args=args[:-1]):
                result, error = self.call(OLIST, entry, items, *args[:-1], new_ref(args[-1]))
                self.assertEqual(result, expected)
                if text:
                    self.assertPending(error, text)
                else:
                    self.assertIsNone(error)
                self.assertEqual(items, after)
                self.assertEqual(sys.getrefcount(value), before + items.count(value))
        self.assertEqual(sys.getrefcount(old), old_count - 1)  # replaced and released
        result, error = self.call(OLIST, 2, (1,), new_ref(value))
        self.assertEqual(result, -1)
        self.assertPending(error, "SystemError")
        self.assertEqual(sys.getrefcount(value), before + items.count(value))

    def test_searches(self):
        items = [1, 2]
        two, three = float("2"), float("3")  # equal to the items, referred to by nothing else
        cases = [
            # entry, value, result, error text
            (4, three, -1, "ValueError"),  # remove: absent
            (5, two, 1, None),  # contains
            (5, three, 0, None),
            (6, two, 1, None),  # index_of
            (6, three, -1, None),
            (5, Raising(), -1, "ArithmeticError"),
            (6, Raising(), -2, "ArithmeticError"),
        ]
        for entry, value, expected, text in cases:
            with self.subTest(entry=entry, value=value):
                before = sys.getrefcount(value)
                result, error = self.call(OLIST, entry, items, new_ref(value))
                self.assertEqual(result, expected)
                if text:
                    self.assertPending(error, text)
                else:
                    self.assertIsNone(error)
                self.assertEqual(sys.getrefcount(value), before)
        self.assertEqual(self.call(OLIST, 4, items, new_ref(float("1"))), (0, None))
        self.assertEqual(items, [2])

    def test_write_clr_ilist(self):
        handle = self.interop.new_list([1, 2])
        result, error = self.call(OLIST, 8, handle)
        self.assertIsNone(error)
        wrapper = take(result)
        self.assertIs(type(wrapper), NS._IListWrapper)
        self.assertEqual(list(wrapper), [1, 2])
        result, error = self.call(OLIST, 8, 0)
        self.assertIs(take(result), None)


class Fresh(object):
    """A sequence that makes a new item on every read."""

    def __init__(self, make, count=1):
        self.make, self.count = make, count

    def __len__(self):
        return self.count

    def __getitem__(self, index):
        if index >= self.count:
            raise IndexError(index)
        return self.make()


class ObjectSequenceTest(CallbackTest):
    def get_item(self, sequence, index):
        arg = VariantArg()
        result, error = self.call(OSEQ, 0, sequence, index, arg)
        return result, error, arg

    def test_get_item(self):
        item = fresh("last")
        sequence = (1, item)
        before = sys.getrefcount(item)
        result, error, arg = self.get_item(sequence, -1)  # counts from the end
        self.assertEqual((result, error, arg.kind, arg.value), (0, None, KIND_STR, id(item)))
        self.assertEqual(sys.getrefcount(item), before + 1)  # the record's reference is .NET's
        take(arg.value)
        result, error, arg = self.get_item((None,), 0)
        self.assertEqual((result, arg.kind, arg.value), (0, KIND_NONE, id(None)))
        take(arg.value)
        result, error, _ = self.get_item(sequence, 2)
        self.assertEqual(result, -2)
        self.assertPending(error, "IndexError")
        value = {}
        before = sys.getrefcount(value)
        result, error, _ = self.get_item((value,), 0)
        self.assertEqual(result, -1)
        self.assertPending(error, "TypeError: unknown variant type")
        self.assertEqual(sys.getrefcount(value), before)

    def test_wrapper_items_give_their_handle(self):
        # the record carries the handle, so .NET has no reference to release:
        # the runtime keeps the wrapper alive while .NET takes the object
        held = self.interop.wrap([5])
        before = sys.getrefcount(held)
        result, error, arg = self.get_item((held,), 0)
        self.assertEqual((result, error, arg.kind, arg.value), (0, None, KIND_CLASS, probe.handle_of(held)))
        self.assertEqual(sys.getrefcount(held), before)  # the tuple keeps it
        start = live_handles()
        made = Fresh(lambda: self.interop.wrap([6]))
        result, error, arg = self.get_item(made, 0)
        self.assertEqual((result, error, arg.kind), (0, None, KIND_CLASS))
        # kept until Python code runs again (reading it through .NET is
        # test_sequences_reach_dotnet_whole): by now it is let go
        self.assertEqual(live_handles(), start)

    def test_sequences_reach_dotnet_whole(self):
        # a sequence parameter is read item by item through get_item, wrappers
        # made on the fly included
        start = live_handles()
        made = Fresh(lambda: self.interop.wrap([7]), count=3)
        for sequence, expected in [((1, "a", None), [1, "a", None]), (made, [[7], [7], [7]])]:
            with self.subTest(sequence=type(sequence).__name__):
                copied = list(probe.interop_collect("ilist", sequence))
                self.assertEqual([item if isinstance(item, (int, str, type(None))) else list(item)
                                  for item in copied], expected)
                del copied
        self.assertEqual(live_handles(), start)

    def test_searches(self):
        value = float("2")
        cases = [
            (1, (1, 2, 3), value, 1, None),
            (1, (1, 3), value, 0, None),
            (1, (Raising(),), value, -1, "ArithmeticError: no comparison"),
            (1, NOT_SIZED, value, -1, "TypeError"),
            (2, (1, 2, 3), value, 1, None),
            (2, (), value, -1, None),
            (2, (1, 3), value, -1, None),
            (2, (Raising(),), value, -2, "ArithmeticError: no comparison"),
            (2, NOT_SIZED, value, -2, "TypeError"),
        ]
        for entry, sequence, value, expected, text in cases:
            with self.subTest(entry=entry, sequence=sequence):
                before = sys.getrefcount(value)
                result, error = self.call(OSEQ, entry, sequence, new_ref(value))
                self.assertEqual(result, expected)
                if text:
                    self.assertPending(error, text)
                else:
                    self.assertIsNone(error)
                self.assertEqual(sys.getrefcount(value), before)


class Words(ctypes.Structure):
    """A record of two 64-bit words (DateTime result, DateTimeOffset)."""
    _fields_ = [("value", ctypes.c_int64), ("offset", ctypes.c_int64)]


class Record16(ctypes.Structure):
    """A 16-byte record (Decimal, Guid)."""
    _fields_ = [("words", ctypes.c_uint32 * 4)]


class PyStringArg(ctypes.Structure):
    _fields_ = [("length", ctypes.c_int32), ("kind", ctypes.c_int32), ("data", ctypes.c_void_p)]


class PyBytesArg(ctypes.Structure):
    _fields_ = [("acquired", ctypes.c_int32), ("length", ctypes.c_int32), ("data", ctypes.c_void_p)]


class Falsy(object):
    def __bool__(self):
        raise ArithmeticError("no truth")


UTC2 = datetime.timezone(datetime.timedelta(hours=2))


class ValueGroupsTest(CallbackTest):
    """The read, write and buffer groups called by position with their exact
    signatures: what .NET reads from a Python value, and what it makes of it
    again."""

    def test_read_then_write(self):
        # read entry, value, out record, code, write entry (record by address,
        # or its first word by value), what comes back
        moment = datetime.datetime(2020, 1, 2, 3, 4, 5, 6)
        cases = [
            (2, 5, ctypes.c_int64, 1, 4, 5),
            (2, 2 ** 40, ctypes.c_int64, 2, 4, 2 ** 40),
            (2, 2 ** 63, ctypes.c_int64, 3, 5, 2 ** 63),
            (3, 1.5, ctypes.c_double, 1, None, 1.5),
            (3, 7, ctypes.c_double, 1, None, 7.0),
            (4, decimal.Decimal("-1.25"), Record16, 1, 7, decimal.Decimal("-1.25")),
            (5, decimal.Decimal("3.5").as_tuple(), Record16, 1, 7, decimal.Decimal("3.5")),
            (6, moment, Words, 1, 8, moment),
            (6, moment.replace(tzinfo=UTC2), Words, 2, 9, moment.replace(tzinfo=UTC2)),
            (7, datetime.date(2020, 1, 2), ctypes.c_int64, 1, None, None),
            (8, datetime.time(3, 4, 5), Words, 1, 8, datetime.datetime(1, 1, 1, 3, 4, 5)),
            (8, datetime.time(3, 4, 5, tzinfo=UTC2), Words, 2, 9,
             datetime.datetime(1, 1, 1, 3, 4, 5, tzinfo=UTC2)),
            (9, datetime.timedelta(days=-1, microseconds=5), ctypes.c_int64, 1, 10,
             datetime.timedelta(days=-1, microseconds=5)),
            (10, uuid.UUID(int=2 ** 100 + 7), Record16, 1, 11, uuid.UUID(int=2 ** 100 + 7)),
        ]
        for read, value, record, code, write, back in cases:
            with self.subTest(read=read, value=value):
                out = record()
                self.assertEqual(self.call(READ, read, Obj(value), out), (code, None))
                if write is None:
                    if back is not None:
                        self.assertEqual(out.value, back)
                    continue
                argument = out if issubclass(record, ctypes.Structure) else out.value
                result, error = self.call(WRITE, write, argument)
                self.assertIsNone(error)
                self.assertEqual(take(result), back)
        words = Words()
        self.assertEqual(self.call(READ, 7, Obj(datetime.date(2020, 1, 2)), words), (1, None))
        self.assertEqual(words.offset, 0)  # one word only

    def test_reads_that_fail(self):
        cases = [
            (1, Falsy(), 0xFF, "ArithmeticError: no truth"),
            (2, 2 ** 64, 0, "TypeError: can't build integer value from 'int'"),
            (3, "x", 0, "TypeError"),
            (6, "x", 0, "TypeError"),
        ]
        for entry, value, code, text in cases:
            with self.subTest(entry=entry):
                out = () if entry == 1 else (Words(),)
                result, error = self.call(READ, entry, Obj(value), *out)
                self.assertEqual(result, code)
                self.assertPending(error, text)

    def test_read_string_and_bool(self):
        text = fresh("h\u00e9llo")
        arg = PyStringArg(-1, 0, None)
        self.assertEqual(self.call(READ, 0, text, arg), (1, None))
        self.assertEqual((arg.length, arg.kind), (5, 1))
        self.assertEqual(ctypes.string_at(arg.data, 5).decode("latin-1"), text)
        self.assertEqual([self.call(READ, 1, Obj(value))[0] for value in (True, [], 3)], [1, 0, 1])

    def test_writes_by_value(self):
        cases = [
            (0, (0, 0), None),  # a null handle
            (1, (1,), True),
            (1, (0,), False),
            (2, (-1,), -1),
            (3, (2 ** 32 - 1,), 2 ** 32 - 1),
            (4, (-2 ** 40,), -2 ** 40),
            (5, (-1,), 2 ** 64 - 1),  # the bits of UInt64.MaxValue
            (6, (-0.5,), -0.5),
            (12, (0xD800,), "\ud800"),
            (12, (0x41,), "A"),
        ]
        for entry, args, back in cases:
            with self.subTest(entry=entry, args=args):
                result, error = self.call(WRITE, entry, *args)
                self.assertIsNone(error)
                self.assertEqual(take(result), back)

    def test_buffer_group(self):
        self.assertEqual(self.call(BUFFER, 0), (80, None))
        view = (ctypes.c_ubyte * 80)(*([0xFF] * 80))
        self.assertEqual(self.call(BUFFER, 1, view), (0, None))
        self.assertEqual(bytes(view), bytes(80))
        data = bytearray(b"abc")
        info = PyBytesArg()
        self.assertEqual(self.call(BUFFER, 2, data, view, info), (1, None))
        self.assertEqual((info.acquired, info.length, ctypes.string_at(info.data, 3)), (1, 3, b"abc"))
        self.assertRaises(BufferError, data.append, 0)  # exported until released
        self.assertEqual(self.call(BUFFER, 3, view), (0, None))
        data.append(0)
        result, error = self.call(BUFFER, 2, Obj(3), view, info)
        self.assertEqual(result, 0)
        self.assertIsNotNone(error)


class TableShapeTest(CallbackTest):
    def test_bad_calls_are_refused(self):
        for group, entry, args in [(OBJ_API, 4, ()), (9, 0, ()), (OLIST, 0, (1,)), (BUFFER, 0, (1,)), (8, 0, ())]:
            with self.subTest(group=group, entry=entry):
                result, error = self.call(group, entry, *args)
                self.assertEqual(result, 0)
                self.assertTrue(error.startswith("bad call"), error)


if __name__ == "__main__":
    unittest.main()
