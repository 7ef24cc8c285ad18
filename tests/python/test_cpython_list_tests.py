"""CPython's own list and sequence tests (test.list_tests.CommonTest, which
includes test.seq_tests.CommonTest) run against the runtime's list wrappers
(a .NET ArrayList behind `_ArrListWrapper` and `_IListWrapper`, an object[]
behind the untyped `_ArrayWrapper`) and the drawing module's Int32 and
Single typed arrays, each over a .NET collection that the stand-in builds
for `type2test`.

A wrapper compares equal only to a wrapper of the same .NET object, so the
tests' assertEqual and assertNotEqual compare wrappers by their items. Every
other difference is a test that cannot hold because the wrappers are fixed
to behave otherwise; EXPECTED lists them with the reason and the error that
shows it, and such a test must fail with that error: a listed test that
passes, an unlisted one that fails, or a listed one failing otherwise is a
regression. Skipped where the interpreter ships no `test` package."""
import inspect
import os
import sys
import traceback
import unittest

try:
    from test import list_tests, seq_tests
except ImportError:  # an interpreter without its test package
    list_tests = seq_tests = None

from generic_support import Generic, array_type
from interop_support import NS, HandleLeakChecks, Interop
from streams_support import Streams
from velmora_support import standin

# ---------------------------------------------------------------- the wrappers

STREAMS = Streams()
INTEROP = Interop()
GENERIC = Generic()

INTEROP_ENUMERATOR = "Velmora.Tessfold.Interop.SiApiEnumerator"


def _typed_array(tag):
    def make(items):
        array = GENERIC.new_array(tag, len(items))
        array[:] = items
        return array
    return make


class Peer(object):
    """`type2test` of one wrapper: called with an optional iterable, a new
    .NET collection of its items in the wrapper; used as a base class, the
    wrapper type itself (which refuses subclasses). `enumerator` is the shim
    class of its iterators."""

    def __init__(self, name, wrapper_type, make, enumerator=INTEROP_ENUMERATOR):
        self.name, self.wrapper_type, self.make, self.enumerator = name, wrapper_type, make, enumerator
        self.resizable = hasattr(wrapper_type, "append")

    def __call__(self, items=()):
        return self.make(list(items))

    def __mro_entries__(self, bases):
        return (self.wrapper_type,)


ARRAY_LIST = Peer("ArrayList", NS._ArrListWrapper, STREAMS.array_list)
ILIST = Peer("IList", NS._IListWrapper, INTEROP.wrap)
OBJECT_ARRAY = Peer("ObjectArray", NS._ArrayWrapper, STREAMS.array)
INT32_ARRAY = Peer("Int32Array", array_type("A4A29720"), _typed_array("A4A29720"),
                   "Velmora.Tessfold.Generic.SiApiEnumerator_A4A29720")
SINGLE_ARRAY = Peer("SingleArray", array_type("FCB07591"), _typed_array("FCB07591"),
                    "Velmora.Tessfold.Generic.SiApiEnumerator_FCB07591")

PEERS = ALL = (ARRAY_LIST, ILIST, OBJECT_ARRAY, INT32_ARRAY, SINGLE_ARRAY)
WRAPPER_TYPES = tuple(peer.wrapper_type for peer in PEERS)

# ---------------------------------------------------------------- tests that cannot hold

LISTS = (ARRAY_LIST, ILIST)
ARRAYS = (OBJECT_ARRAY, INT32_ARRAY, SINGLE_ARRAY)
TYPED = (INT32_ARRAY, SINGLE_ARRAY)
VARIANTS = (ARRAY_LIST, ILIST, OBJECT_ARRAY)

NO_CONSTRUCTOR = "a wrapper is made by .NET only: its type has no constructor from Python"
NO_SUBCLASS = "wrapper types cannot be subclassed"
CONVERTS = "items must convert to .NET values (a variant, or the array's element type)"
NO_RESIZE = "slice assignment never resizes: the value needs exactly as many items as the slice"
FIXED_LENGTH = "an array has a fixed length: no methods that add or remove items, no deletion, no in-place operators"
OWN_ERRORS = ("the wrappers' own errors: ValueError for an extend or += operand that is not iterable, "
              "and for any sorting key but None")
CONCAT = "concatenation makes a Python list, which does not concatenate a wrapper"
DEFAULT_REPR = "a wrapper's repr is the default object text, not its items"
NO_PICKLE = "a wrapper owns a .NET handle and does not pickle"
ENUMERATOR = "a live .NET enumerator over a changed collection raises .NET's error"

CONVERT_ERROR = TypeError, r"^(unknown variant type|can't build '(Int32|Single)' from '[\w.]+')$"
NO_MEMBER = AttributeError, r"object has no attribute '(append|insert|extend|remove|pop|clear)'$"
NOT_REMOVABLE = ValueError, r"^elements removing not supported$"
SIZE_MISMATCH = ValueError, r"^attempt to assign sequence of size \d+ to extended slice of size \d+$"
NOT_A_BASE = TypeError, r"is not an acceptable base type$"

# test: [(wrappers, reason, (error, message pattern), the statement the test
# fails at, as each CPython's copy writes it)]; the first row that names the
# wrapper and whose statement the test holds applies.
EXPECTED = {
    "test_addmul": [(ALL, CONCAT, (TypeError, r"^can only concatenate list \(not \"[\w.]+\"\) to list$"),
                     ("self.assertEqual(u2+u2+u2, u2*3)",))],
    "test_append": [(ARRAYS, FIXED_LENGTH, NO_MEMBER, ("a.append(0)",))],
    "test_clear": [(ARRAYS, FIXED_LENGTH, NO_MEMBER, ("u.clear()",))],
    "test_constructors": [(TYPED, CONVERTS, CONVERT_ERROR, ("vv = self.type2test(s)",))],
    "test_contains_fake": [(ALL, CONVERTS, CONVERT_ERROR, ("self.assertNotIn(ALWAYS_EQ, self.type2test([]))",
                                                           "self.assertNotIn(AllEq(), self.type2test([]))"))],
    "test_contains_order": [(ALL, CONVERTS, CONVERT_ERROR, ("checkfirst = self.type2test([1, StopCompares()])",))],
    "test_copy": [(TYPED, CONVERTS, CONVERT_ERROR, ("u = self.type2test(['a', 'b'])",))],
    "test_count": [(ALL, CONVERTS, CONVERT_ERROR,
                    ("self.assertEqual(self.type2test([ALWAYS_EQ, ALWAYS_EQ]).count(1), 2)",))],
    "test_delitem": [(ARRAYS, FIXED_LENGTH, NOT_REMOVABLE, ("del a[1]",))],
    "test_delslice": [(ARRAYS, FIXED_LENGTH, NOT_REMOVABLE, ("del a[1:2]",))],
    "test_exhausted_iterator": [
        (LISTS, ENUMERATOR, (RuntimeError, r"^Proxy error\(System\.InvalidOperationException\): Collection was "
                                           r"modified; enumeration operation may not execute\.$"),
         ("self.assertEqual(list(empit), [9])",)),
        (ARRAYS, FIXED_LENGTH, NO_MEMBER, ("a.append(9)",))],
    "test_extend": [(LISTS, OWN_ERRORS, (ValueError, r"^argument must be iterable or sequence$"),
                     ("self.assertRaises(TypeError, a.extend, None)",)),
                    ((OBJECT_ARRAY,), FIXED_LENGTH, NO_MEMBER, ('a.extend("eggs")',)),
                    (TYPED, CONVERTS, CONVERT_ERROR, ('a = self.type2test("spam")',))],
    "test_extendedslicing": [(LISTS, NO_RESIZE, SIZE_MISMATCH, ('a[2:3] = self.type2test(["two", "elements"])',)),
                             (ARRAYS, FIXED_LENGTH, NOT_REMOVABLE, ("del a[::2]",))],
    "test_free_after_iterating": [(ALL, NO_SUBCLASS, NOT_A_BASE,
                                   ("support.check_free_after_iterating(self, iter, self.type2test)",))],
    "test_getitemoverwriteiter": [(ALL, NO_SUBCLASS, NOT_A_BASE, ("class T(self.type2test):",))],
    "test_iadd": [(LISTS, OWN_ERRORS, (ValueError, r"^argument must be iterable or sequence$"),
                   ("self.assertRaises(TypeError, u.__iadd__, None)",)),
                  ((OBJECT_ARRAY,), FIXED_LENGTH, (AssertionError, r" is not <"), ("self.assertIs(u, u2)",)),
                  (TYPED, CONVERTS, CONVERT_ERROR, ('u = self.type2test("spam")',))],
    "test_imul": [(ARRAYS, FIXED_LENGTH, (AssertionError, r"^\d+ != \d+$"), ("self.assertEqual(id(s), oldid)",))],
    "test_index": [(ALL, CONVERTS, CONVERT_ERROR, ("self.assertEqual(u.index(ALWAYS_EQ), 0)",
                                                   "self.assertRaises(BadExc, a.index, BadCmp())"))],
    "test_init": [(ALL, NO_CONSTRUCTOR, (TypeError, r"^type has no available constructor$"), ("a.__init__()",))],
    "test_insert": [(ARRAYS, FIXED_LENGTH, NO_MEMBER, ("a.insert(0, -2)",))],
    "test_pickle": [(ALL, NO_PICKLE, (TypeError, r"^(cannot pickle '\w+' object|can't pickle \w+ objects)$"),
                     ("lst2 = pickle.loads(pickle.dumps(lst, proto))",))],
    "test_pop": [(ARRAYS, FIXED_LENGTH, NO_MEMBER, ("a.pop()",))],
    "test_print": [(ARRAYS, FIXED_LENGTH, NO_MEMBER, ("d.append(d)",))],
    "test_remove": [(LISTS, CONVERTS, CONVERT_ERROR, ("self.assertRaises(ValueError, a.remove, NEVER_EQ)",
                                                      "self.assertRaises(BadExc, a.remove, BadCmp())")),
                    (ARRAYS, FIXED_LENGTH, NO_MEMBER, ("a.remove(1)",))],
    "test_repr": [(ALL, DEFAULT_REPR, (AssertionError, r" object at 0x|<[\w.]+\[\d+ chars\]"),
                   ("self.assertEqual(str(a0), str(l0))",))],
    "test_repr_deep": [(VARIANTS, DEFAULT_REPR, (AssertionError, r"^RecursionError not raised by repr$"),
                        ("self.assertRaises(RecursionError, repr, a)",)),
                       (TYPED, CONVERTS, CONVERT_ERROR, ("a = self.type2test([a])",))],
    "test_setslice": [(ALL, NO_RESIZE, SIZE_MISMATCH, ("a[:-1] = a",))],
    "test_slice": [(VARIANTS, NO_RESIZE, SIZE_MISMATCH, ('u[:2] = "h"',)),
                   (TYPED, CONVERTS, CONVERT_ERROR, ('u = self.type2test("spam")',))],
    "test_sort": [(ALL, OWN_ERRORS, (ValueError, r"^custom sorting key is not supported$"),
                   ("self.assertRaises(TypeError, u.sort, 42, 42)",))],
}


# ---------------------------------------------------------------- the suites

_TEST_FILES = ("list_tests.py", "seq_tests.py")


def _items(value):
    return list(value) if isinstance(value, WRAPPER_TYPES) else value


def _failing_statement(error):
    """The innermost statement of CPython's tests that raised."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__)
              if os.path.basename(frame.filename) in _TEST_FILES]
    return frames[-1].line.strip() if frames else None


def _statements_of(name):
    """The statements of test `name` as this CPython's copy writes it."""
    lines = set()
    for base in (list_tests.CommonTest, seq_tests.CommonTest):
        if name in vars(base):
            lines.update(line.strip() for line in inspect.getsource(vars(base)[name]).splitlines())
    return lines


def _expect_failure(test, reason, error_type, pattern, statement):
    def run(self):
        try:
            test(self)
        except error_type as error:
            self.assertEqual(_failing_statement(error), statement, "fails elsewhere than listed (%s): %s"
                             % (reason, error))
            self.assertRegex(str(error), pattern, "fails otherwise than listed: " + reason)
        else:
            self.fail("passes, though listed as failing: " + reason)
    run.__name__ = test.__name__
    return run


class PeerChecks(HandleLeakChecks):
    type2test = None

    def assertEqual(self, first, second, msg=None):
        super().assertEqual(_items(first), _items(second), msg)

    def assertNotEqual(self, first, second, msg=None):
        super().assertNotEqual(_items(first), _items(second), msg)


def _suite(peer):
    """The suite of one wrapper; a row of EXPECTED applies where this
    CPython's copy of the test holds the statement it fails at."""
    namespace = {"type2test": peer}
    for name, rows in EXPECTED.items():
        present = _statements_of(name)
        for peers, reason, (error_type, pattern), statements in rows:
            statement = next((line for line in statements if line in present), None)
            if peer in peers and statement is not None:
                test = getattr(list_tests.CommonTest, name)
                namespace[name] = _expect_failure(test, reason, error_type, pattern, statement)
                break
    return type(peer.name + "Test", (PeerChecks, list_tests.CommonTest), namespace)


# ---------------------------------------------------------------- what the suites found


class LyingHint(object):
    """An iterator over `items` whose __length_hint__ claims sys.maxsize."""

    def __init__(self, items):
        self._items = iter(items)

    def __iter__(self):
        return self

    def __next__(self):
        return next(self._items)

    def __length_hint__(self):
        return sys.maxsize


class FoundFaultsTest(HandleLeakChecks, unittest.TestCase):

    def test_a_length_hint_is_not_trusted(self):
        for peer in PEERS:
            for tail in ([], [7, 8]):
                with self.subTest(peer.name, tail=tail):
                    a = peer([1, 2])
                    self.assertEqual(a + LyingHint(tail), [1, 2] + tail)
                    b = a
                    b += LyingHint(tail)
                    if peer.resizable:
                        self.assertIs(b, a)
                        a.extend(LyingHint(tail))
                        self.assertEqual(list(a), [1, 2] + tail + tail)
                    else:
                        self.assertEqual(b, [1, 2] + tail)
                        self.assertEqual(list(a), [1, 2])

    def test_an_exhausted_iterator_stays_exhausted_without_asking_dotnet(self):
        log = standin()
        for peer in PEERS:
            with self.subTest(peer.name):
                a = peer([1, 2])
                iterator = iter(a)
                self.assertEqual(list(iterator), [1, 2])
                if peer.resizable:
                    a.append(9)
                else:
                    a[0] = 5
                log.journal_clear()
                for _ in range(2):
                    with self.assertRaises(StopIteration):
                        next(iterator)
                self.assertEqual(log.calls(peer.enumerator, "MoveNext"), [])
                if hasattr(iterator, "__exit__"):  # the typed ones still dispose their enumerator
                    with iterator:
                        pass

    def test_a_live_iterator_over_a_changed_list_raises_dotnets_error(self):
        message = (r"^Proxy error\(System\.InvalidOperationException\): "
                   r"Collection was modified; enumeration operation may not execute\.$")
        for peer in PEERS:
            if not peer.resizable:
                continue
            with self.subTest(peer.name):
                a = peer([1, 2])
                for started in (False, True):
                    iterator = iter(a)
                    if started:
                        next(iterator)
                    a.append(9)
                    for _ in range(2):
                        with self.assertRaisesRegex(RuntimeError, message):
                            next(iterator)


if list_tests is not None:
    for _peer in PEERS:
        _case = _suite(_peer)
        globals()[_case.__name__] = _case
    del _peer, _case
else:
    @unittest.skip("this interpreter ships no test package")
    class CPythonListTests(unittest.TestCase):
        def test_list_tests(self):
            pass


if __name__ == "__main__":
    unittest.main()
