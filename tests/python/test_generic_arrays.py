"""The drawing module's generic collections: the typed array wrappers of
velmora.mirotal._tessfold._generic over .NET arrays of every element kind
(numbers, value types, GUIDs, byte arrays, class handles), their iterators,
the array argument converters, the element readers through which .NET reads
a Python list or sequence handed over for a typed array. Every test leaves the stand-in's live-handle count
where it found it."""
import ctypes
import gc
import re
import sys
import unittest
import uuid

from generic_support import (ASSEMBLY, COPY, COPY_ASSEMBLY, COPY_GENERIC, KIND_HANDLE, KIND_LIST, KIND_SEQUENCE, M,
                             NS, READER_TAGS, TYPE_TAGS, Generic, array_type, iter_type, list_reader, new_object,
                             probe, sequence_reader)
from velmora_support import assert_unusable_keys_fail, control_library, run_python, standin

GENERIC = Generic()
IMAGING, PRINTING = M.imaging, M.printing


def color(a, r, g, b, module=M):
    return module.Color.from_argb(a, r, g, b)


def encoder_parameter(module=M):
    return new_object(module.imaging.EncoderParameter, "System.Drawing.Imaging.EncoderParameter")


class Kind(object):
    """An element type of a typed array: three distinct sample elements (made
    fresh per test), a value the element converter refuses with its message,
    and how two elements are compared."""

    def __init__(self, tag, samples, bad, error, message, same=lambda a, b: a == b):
        self.tag, self.samples, self.bad, self.error, self.message, self.same = (
            tag, samples, bad, error, message, same)


def class_kind(tag, type_, dotnet_name):
    """Elements of a class: wrappers of .NET objects, and null."""
    return Kind(tag, lambda: [new_object(type_, dotnet_name), None, new_object(type_, dotnet_name)], 1,
                TypeError, "can't build %s value from 'int'" % type_.__name__)


KINDS = [
    Kind("FCB07591", lambda: [1.5, -2.0, 3.25], "x", TypeError, "can't build 'Single' from 'str'"),
    Kind("A4A29720", lambda: [1, -2, 7], 0.5, TypeError, "can't build 'Int32' from 'float'"),
    Kind("ADFCB9C9", lambda: [color(255, 1, 2, 3), color(0, 9, 8, 7), color(1, 1, 1, 1)], M.PointF(1, 2),
         TypeError, "argument should be Color, not 'velmora.mirotal.PointF'"),
    Kind("2A1D6ECF", lambda: [M.PointF(1.5, 2), M.PointF(-1, 0), M.PointF(3, 4)], M.Point(1, 2),
         TypeError, "argument should be PointF, not 'velmora.mirotal.Point'"),
    Kind("37056592", lambda: [M.RectangleF(1, 2, 3, 4), M.RectangleF(0, 0, 0.5, 0), M.RectangleF(9, 9, 9, 9)],
         M.Rectangle(1, 2, 3, 4), TypeError, "argument should be RectangleF, not 'velmora.mirotal.Rectangle'"),
    Kind("59F49626", lambda: [uuid.UUID(int=1), uuid.UUID(int=2 ** 127), uuid.UUID(int=3)], "x",
         TypeError, "can't build Guid from 'str'"),
    Kind("8A028265", lambda: [b"ab", bytearray(b"\x00\x01"), None], 5, TypeError, "can't build byte[] from 'int'",
         same=lambda a, b: (a is None and b is None) or (a is not None and b is not None and bytes(a) == bytes(b))),
    class_kind("91E140D8", IMAGING.EncoderParameter, "System.Drawing.Imaging.EncoderParameter"),
    class_kind("3D48B6B2", M.FontFamily, "System.Drawing.FontFamily"),
    class_kind("0B12C88A", IMAGING.ImageCodecInfo, "System.Drawing.Imaging.ImageCodecInfo"),
    class_kind("8606C0B8", IMAGING.PropertyItem, "System.Drawing.Imaging.PropertyItem"),
    class_kind("90ED2467", M.Region, "System.Drawing.Region"),
    class_kind("B0C6ACAA", PRINTING.PreviewPageInfo, "System.Drawing.Printing.PreviewPageInfo"),
]

KIND = {kind.tag: kind for kind in KINDS}

ARRAY_SHIM = "Velmora.Tessfold.Generic.SiApiArray_"


def exactly(message):
    return "^" + re.escape(message) + "$"


def filled(kind):
    """A three-element .NET array of the kind holding its samples, and the samples."""
    samples = kind.samples()
    array = GENERIC.new_array(kind.tag, 3)
    for i, value in enumerate(samples):
        array[i] = value
    return array, samples


def shim_calls(tag, method=None):
    return standin().calls(ARRAY_SHIM + tag, method)


class LeakCheck(unittest.TestCase):
    def setUp(self):
        gc.collect()
        self.handles_at_start = standin().live_handles()

    def tearDown(self):
        gc.collect()
        self.assertEqual(standin().live_handles(), self.handles_at_start, "a .NET handle leaked")


class NamespaceTest(unittest.TestCase):
    def test_holds_exactly_the_arrays_and_iterators_of_the_table(self):
        names = sorted(n for n in dir(NS) if not n.startswith("__"))
        expected = sorted(["_ArrayWrapper_" + t for t in TYPE_TAGS] + ["_IterWrapper_" + t for t in TYPE_TAGS])
        self.assertEqual(names, expected)
        self.assertEqual(NS.__name__, "velmora.mirotal._tessfold._generic")
        self.assertIs(M._tessfold._generic, NS)

    def test_types_are_added_in_table_order(self):
        added = [n for n in NS.__dict__ if n.startswith(("_ArrayWrapper_", "_IterWrapper_"))]
        self.assertEqual(added, ["_ArrayWrapper_" + t for t in TYPE_TAGS] + ["_IterWrapper_" + t for t in TYPE_TAGS])

    def test_types_names_bases_and_markers(self):
        interop = M._tessfold._interop
        arrays = {interop._IListWrapper, interop._IColWrapper, interop._IterableWrapper}
        iterators = {interop._IDisposableWrapper, interop._IterWrapper}
        for tag in TYPE_TAGS:
            with self.subTest(tag=tag):
                array, iterator = array_type(tag), iter_type(tag)
                self.assertEqual(array.__module__ + "." + array.__name__,
                                 "velmora.mirotal._tessfold._generic._ArrayWrapper_" + tag)
                self.assertEqual(array.__bases__, (interop._ArrayWrapper,))
                self.assertEqual(iterator.__bases__, (object,))
                self.assertFalse(issubclass(iterator, interop._IterWrapper))
                self.assertEqual(set(array.__dict__["_additional_interfaces"]), arrays)
                self.assertEqual(set(array.__dict__["_implicit_interfaces"]), arrays)
                self.assertEqual(set(iterator.__dict__["_additional_interfaces"]), iterators)
                self.assertEqual(set(iterator.__dict__["_implicit_interfaces"]), iterators)
                for t in (array, iterator):
                    self.assertIsNone(t.__dict__["_velmora_clr_host"])
                    with self.assertRaises(TypeError):
                        class Sub(t):  # noqa: F841 (not subclassable)
                            pass

    def test_types_have_no_constructor(self):
        for t in (array_type("FCB07591"), iter_type("FCB07591")):
            with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                t()


class ElementKindsTest(LeakCheck):
    """The same operations on an array of every element kind."""

    def check_elements(self, kind, array, expected):
        self.assertEqual(len(array), len(expected))
        for got, want in zip(list(array), expected):
            self.assertTrue(kind.same(got, want), (got, want))

    def test_read_write_round_trip(self):
        for kind in KINDS:
            with self.subTest(tag=kind.tag):
                array, samples = filled(kind)
                self.assertIsInstance(array, M._tessfold._interop._ArrayWrapper)
                self.assertEqual((len(array), array.length), (3, 3))
                self.check_elements(kind, array, samples)
                self.assertTrue(kind.same(array[-1], samples[2]))
                self.assertTrue(kind.same(array[1], samples[1]))
                self.check_elements(kind, array[::-1], samples[::-1])
                self.check_elements(kind, array[0:2], samples[0:2])
                self.assertEqual(array[1:1], [])
                self.assertEqual(array[5:2], [])
                self.check_elements(kind, array.copy(), samples)
                self.check_elements(kind, array * 2, samples * 2)
                self.assertEqual(array * 0, [])
                self.check_elements(kind, array + [None], samples + [None])
                array[0:2] = [samples[1], samples[0]]
                self.check_elements(kind, array, [samples[1], samples[0], samples[2]])

    def test_membership_count_and_index(self):
        for kind in KINDS:
            with self.subTest(tag=kind.tag):
                array, samples = filled(kind)
                probe_value = samples[2]
                self.assertIn(probe_value, array)
                self.assertTrue(array.contains(probe_value))
                self.assertGreaterEqual(array.count(probe_value), 1)
                self.assertEqual(array.index(probe_value), 2)
                with self.assertRaisesRegex(kind.error, exactly(kind.message)):
                    kind.bad in array
                with self.assertRaisesRegex(kind.error, exactly(kind.message)):
                    array.count(kind.bad)

    def test_errors(self):
        for kind in KINDS:
            with self.subTest(tag=kind.tag):
                array, samples = filled(kind)
                before = GENERIC.describe(array)
                for index in (3, -4, 2 ** 40):
                    with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                        array[index]
                with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                    array[3] = samples[0]
                with self.assertRaises(IndexError):
                    array[2 ** 70]
                with self.assertRaisesRegex(TypeError, "^list indices must be integers or slices, not str$"):
                    array["a"]
                with self.assertRaisesRegex(kind.error, exactly(kind.message)):
                    array[0] = kind.bad
                for key in (0, slice(None)):
                    with self.assertRaisesRegex(ValueError, "^elements removing not supported$"):
                        del array[key]
                # A key that cannot be used fails as it does for reading, whether
                # a value is given or not.
                assert_unusable_keys_fail(self, array, samples)
                with self.assertRaisesRegex(ValueError, "^attempt to assign sequence of size 1 to extended slice "
                                                        "of size 2$"):
                    array[0:2] = [samples[0]]
                with self.assertRaisesRegex(TypeError, "^must assign iterable to extended slice$"):
                    array[0:2] = 5
                self.assertEqual(GENERIC.describe(array), before)

    def test_a_bad_element_in_a_slice_writes_nothing(self):
        for kind in KINDS:
            with self.subTest(tag=kind.tag):
                array, samples = filled(kind)
                before = GENERIC.describe(array)
                standin().journal_clear()
                for source in ([samples[1], kind.bad, samples[0]], (samples[1], kind.bad, samples[0])):
                    with self.assertRaisesRegex(kind.error, exactly(kind.message)):
                        array[:] = source
                self.assertEqual(GENERIC.describe(array), before)
                self.assertEqual(shim_calls(kind.tag, "SqSetItemNoChek"), [])

    def test_elements_are_copies_and_fresh_objects(self):
        points = GENERIC.new_array("2A1D6ECF", 1)
        point = points[0]
        point.x = 5
        self.assertEqual(points[0].x, 0)
        points[0] = point
        self.assertEqual(points[0].x, 5)
        parameters, _ = filled(KIND["91E140D8"])
        self.assertIsNot(parameters[0], parameters[0])
        self.assertEqual(parameters[0], parameters[0])
        self.assertIsNone(parameters[1])

    def test_int32_takes_the_unsigned_upper_half(self):
        array = GENERIC.new_array("A4A29720", 2)
        array[0] = 2 ** 32 - 1
        self.assertEqual(array[0], -1)
        with self.assertRaisesRegex(OverflowError, "^value too big to convert to 'Int32'$"):
            array[1] = 2 ** 32
        self.assertEqual(GENERIC.describe(array), "-1;0")


class ArrayOperationsTest(LeakCheck):
    def test_sort_reverse_and_search_arguments(self):
        array = GENERIC.new_array("FCB07591", 4)
        array[:] = [3, 1, 2, 1]
        array.sort()
        self.assertEqual(list(array), [1, 1, 2, 3])
        for call in (lambda: array.sort(reverse=True), lambda: array.sort(None, True)):
            array.sort()
            call()
            self.assertEqual(list(array), [3, 2, 1, 1])
        with self.assertRaisesRegex(ValueError, "^custom sorting key is not supported$"):
            array.sort(key=abs)
        array.reverse()
        self.assertEqual(list(array), [1, 1, 2, 3])
        self.assertEqual((array.index(1), array.index(1, 1), array.index(2, 0, 3)), (0, 1, 2))
        with self.assertRaisesRegex(ValueError, "^value is not in list$"):
            array.index(1, 2)
        with self.assertRaises(TypeError):
            array.index(1, start=2)
        standin().journal_clear()
        array.index(2, 2)
        self.assertEqual(shim_calls("FCB07591", "IndexBy")[0][4:8], ["1", "2", "0", "0"])

    def test_sorting_unordered_elements_raises_the_dotnet_error(self):
        colors, _ = filled(KIND["ADFCB9C9"])
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.InvalidOperationException\)"):
            colors.sort()

    def test_concatenation_and_repetition(self):
        array = GENERIC.new_array("A4A29720", 2)
        array[:] = [1, 2]
        self.assertEqual(array + (3, 4), [1, 2, 3, 4])
        self.assertEqual(array + iter([5]), [1, 2, 5])
        self.assertEqual(array + range(2), [1, 2, 0, 1])
        with self.assertRaisesRegex(ValueError, "^argument must be iterable or sequence$"):
            array + 5
        with self.assertRaises(TypeError):
            [1] + array
        self.assertEqual(array * -3, [])
        alias = array
        alias += [3]
        self.assertEqual(alias, [1, 2, 3])
        self.assertEqual(list(array), [1, 2])
        twice = array * 2
        self.assertIs(twice[0], twice[2])

    def test_slice_assignment_from_another_array_is_one_dotnet_call(self):
        source = GENERIC.new_array("FCB07591", 2)
        source[:] = [7, 8]
        target = GENERIC.new_array("FCB07591", 4)
        standin().journal_clear()
        target[1:5:2] = source
        self.assertEqual(list(target), [0, 7, 0, 8])
        self.assertEqual(len(shim_calls("FCB07591", "MpSetItems")), 1)
        self.assertEqual(shim_calls("FCB07591", "SqSetItemNoChek"), [])
        # Not an array of this element type: .NET declines, items are written one by one.
        integers = GENERIC.new_array("A4A29720", 2)
        integers[:] = [5, 6]
        target[0:2] = integers
        self.assertEqual(list(target), [5, 6, 0, 8])

    def test_equality_and_hash(self):
        array = GENERIC.new_array("FCB07591", 1)
        same = GENERIC.same_array(array)
        other = GENERIC.new_array("FCB07591", 1)
        self.assertTrue(array == same)
        self.assertFalse(array != same)
        self.assertNotEqual(array, other)
        self.assertNotEqual(array, [0.0])
        self.assertEqual(hash(array), hash(same))
        with self.assertRaises(TypeError):
            array < same
        with self.assertRaises(AttributeError):
            array.length = 3

    def test_a_dotnet_exception_reaches_the_caller(self):
        array = GENERIC.new_array("FCB07591", 1)
        standin().throw_next(b"Velmora.Tessfold.Generic.SiApiArray_FCB07591", b"SqLength", b"System.Exception",
                             b"boom")
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.Exception\): boom$"):
            len(array)
        self.assertEqual(len(array), 1)


class GeneratedMembersTest(LeakCheck):
    """A T[] property of a generated drawing type, through its array kind."""

    def test_array_property(self):
        pen = M.Pen(color(255, 0, 0, 0))
        self.assertEqual(list(pen.dash_pattern), [])
        pen.dash_pattern = (1, 2.5)
        self.assertIsInstance(pen.dash_pattern, array_type("FCB07591"))
        self.assertEqual(list(pen.dash_pattern), [1.0, 2.5])
        for bad, message in (([3, "x"], "can't build 'Single' from 'str'"), ("ab", "can't build Array value from 'str'")):
            with self.assertRaisesRegex(TypeError, exactly(message)):
                pen.dash_pattern = bad
        self.assertEqual(list(pen.dash_pattern), [1.0, 2.5])


class IteratorTest(LeakCheck):
    def test_iterators_of_every_kind(self):
        for kind in KINDS:
            with self.subTest(tag=kind.tag):
                array, samples = filled(kind)
                iterator = iter(array)
                self.assertIs(type(iterator), iter_type(kind.tag))
                self.assertIs(iter(iterator), iterator)
                for got, want in zip(iterator, samples):
                    self.assertTrue(kind.same(got, want))
                with self.assertRaises(StopIteration):
                    next(iterator)

    def test_empty_array_stops_at_once(self):
        with self.assertRaises(StopIteration):
            next(iter(GENERIC.new_array("FCB07591", 0)))

    def test_context_manager_disposes_the_enumerator(self):
        array = GENERIC.new_array("A4A29720", 3)
        with iter(array) as iterator:
            self.assertEqual(next(iterator), 0)
        self.assertEqual(list(iterator), [])

    def test_iterators_compare_through_dotnet(self):
        array = GENERIC.new_array("A4A29720", 1)
        first, second = iter(array), iter(array)
        self.assertEqual(first, first)
        self.assertNotEqual(first, second)
        self.assertFalse(first == 5)


class ArrayConverterTest(LeakCheck):
    """wrpPygn_conv_py_to_clr_array_<tag>: what a generated member hands .NET
    for a typed array parameter (the test module's copy: values of COPY)."""

    def test_accepted_arguments(self):
        array = COPY_GENERIC.new_array("FCB07591", 1)

        class Floats(list):
            pass

        items = [1, 2.5]
        cases = [
            (None, (KIND_HANDLE, 0)),
            (array, (KIND_HANDLE, probe.handle_of(array))),
            (items, (KIND_LIST, id(items))),
            (Floats(items), KIND_LIST),
            ((1, 2), KIND_SEQUENCE),
            (range(3), KIND_SEQUENCE),
        ]
        for value, expected in cases:
            with self.subTest(value=type(value).__name__):
                got = probe.array_arg("FCB07591", value)
                self.assertEqual(got if isinstance(expected, tuple) else got[0], expected)
                self.assertTrue(probe.maybe_array("FCB07591", value))

    def test_refused_arguments(self):
        floats = COPY_GENERIC.new_array("FCB07591", 1)
        cases = [
            ("FCB07591", {}, TypeError, "can't build Array value from 'dict'"),
            ("FCB07591", (x for x in [1]), TypeError, "can't build Array value from 'generator'"),
            ("FCB07591", {1.0}, TypeError, "can't build Array value from 'set'"),
            ("FCB07591", COPY_GENERIC.new_array("A4A29720", 1), TypeError,
             "can't build Array value from 'velmora.mirotal._tessfold._generic._ArrayWrapper_A4A29720'"),
            # A str is not a sequence of strings (nor of anything else).
            ("CBE911FC", "abc", TypeError, "can't build Array value from 'str'"),
            ("FCB07591", "abc", TypeError, "can't build Array value from 'str'"),
            # An item that does not fit is refused with its converter's error.
            ("FCB07591", [1, "x", 2], TypeError, "can't build 'Single' from 'str'"),
            ("A4A29720", [1, 0.5], TypeError, "can't build 'Int32' from 'float'"),
            ("A2718E40", (1, 2 ** 15), OverflowError, "value too big to convert to 'Int16'"),
            ("E7C32114", [-2 ** 63 - 1], OverflowError, "int too big to convert"),
            ("2A1D6ECF", [COPY.PointF(1, 2), COPY.Point(1, 2)], TypeError,
             "argument should be PointF, not 'velmora.mirotal.Point'"),
            ("DC6A195F", [COPY.PointF(1, 2)], TypeError, "argument should be Point, not 'velmora.mirotal.PointF'"),
            ("CBE911FC", ["a", 1], TypeError, "can't build String from 'int'"),
            ("8A028265", [b"a", 1], TypeError, "can't build byte[] from 'int'"),
            ("64F1E5C1", [1], TypeError, "can't build PaperSize value from 'int'"),
            ("F25B175D", [[1, 2], {}], TypeError, "can't build Array value from 'dict'"),
            ("F25B175D", [[1, "x"]], TypeError, "can't build 'Single' from 'str'"),
            ("F25B175D", [floats, "ab"], TypeError, "can't build Array value from 'str'"),
        ]
        for tag, value, error, message in cases:
            with self.subTest(tag=tag, value=repr(value)):
                with self.assertRaisesRegex(error, exactly(message)):
                    probe.array_arg(tag, value)
                self.assertFalse(probe.maybe_array(tag, value))

    def test_overload_choice_follows_the_items(self):
        # A list of floats with fractions fits Single[] but not Int32[]; a
        # list of Point fits Point[] but not PointF[].
        self.assertFalse(probe.maybe_array("A4A29720", [1, 0.5]))
        self.assertTrue(probe.maybe_array("FCB07591", [1, 0.5]))
        self.assertTrue(probe.maybe_array("A4A29720", [1, 2.0]))
        self.assertFalse(probe.maybe_array("2A1D6ECF", [COPY.Point(1, 2)]))
        self.assertTrue(probe.maybe_array("DC6A195F", [COPY.Point(1, 2)]))
        self.assertFalse(probe.maybe_array("A2718E40", [2 ** 15]))
        self.assertTrue(probe.maybe_array("A4A29720", [2 ** 15]))


class UntypedArraysTest(LeakCheck):
    def untyped(self, element_type, items):
        lib = control_library(ctypes.PyDLL)
        new_array = lib.velmora_standin_streams_new_array
        new_array.restype = ctypes.c_void_p
        new_array.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.py_object]
        handle = new_array(COPY_ASSEMBLY.encode(), element_type.encode(), items)
        return probe.wrap_object(COPY._tessfold._interop._ArrayWrapper, handle)

    def test_an_untyped_array_passes_when_dotnet_finds_it_assignable(self):
        untyped = self.untyped("System.Int32", [4, 5])
        self.assertEqual(COPY_GENERIC.passed("A4A29720", untyped), "4;5")
        self.assertEqual(probe.array_arg("A4A29720", untyped)[0], KIND_HANDLE)
        with self.assertRaisesRegex(TypeError, exactly(
                "can't build Array value from 'velmora.mirotal._tessfold._interop._ArrayWrapper'")):
            probe.array_arg("FCB07591", untyped)
        self.assertEqual(COPY_GENERIC.passed("CBE911FC", self.untyped("System.String", ["a", None])), "a;null")


class ElementReadersTest(LeakCheck):
    """How .NET reads a list or sequence handed over for a typed array."""

    def readers_table(self, m, generic):
        struct = m.CharacterRange(1, 2)
        return [
            ("8A028265", [b"ab", None, bytearray(b"\x01")], "b6162;null;b01"),
            ("C678D6A4", [struct], "System.Drawing.CharacterRange"),
            ("ADFCB9C9", [color(1, 2, 3, 4, m)], "(1,2,3,4:0)"),
            ("8D7E2A03", [m.imaging.ColorMap(), None], "System.Drawing.Imaging.ColorMap;null"),
            ("91E140D8", [encoder_parameter(m)], "System.Drawing.Imaging.EncoderParameter"),
            ("DC6A195F", [m.Point(1, -2)], "(1,-2)"),
            ("2A1D6ECF", [m.PointF(1.5, 2)], "(1.5,2)"),
            ("64F1E5C1", [m.printing.PaperSize(), None], "System.Drawing.Printing.PaperSize;null"),
            ("AC7C9D35", [None], "null"),
            ("7758351C", [None], "null"),
            ("D94E3781", [m.Rectangle(1, 2, 3, 4)], "(1,2,3,4)"),
            ("37056592", [m.RectangleF(0.5, 2, 3, 4)], "(0.5,2,3,4)"),
            ("A2718E40", [1, -2 ** 15, 2 ** 15 - 1], "1;-32768;32767"),
            ("A4A29720", [1, 2 ** 32 - 1, 3.0], "1;-1;3"),
            ("E7C32114", [2 ** 63 - 1, -2 ** 63], "9223372036854775807;-9223372036854775808"),
            ("FCB07591", [1.5, 2], "1.5;2"),
            ("F25B175D", [[1, 2], (3,), None, generic.new_array("FCB07591", 1)], "[1,2];[3];null;[0]"),
            ("CBE911FC", ["a", None, "\u00e9\U0001f600"], "a;null;\u00e9\U0001f600"),
        ]

    def test_lists_and_sequences_of_every_element_type(self):
        # Through the converter of the test module's copy, then the readers.
        table = self.readers_table(COPY, COPY_GENERIC)
        self.assertEqual([t for t, _, _ in table], READER_TAGS)
        for tag, items, text in table:
            with self.subTest(tag=tag):
                self.assertEqual(COPY_GENERIC.passed(tag, list(items)), text)
                self.assertEqual(COPY_GENERIC.passed(tag, tuple(items)), text)
                self.assertEqual(COPY_GENERIC.passed(tag, None), "null")

    def test_the_drawing_modules_readers(self):
        # velmora.mirotal's own readers, handed a list and a sequence as its
        # converters hand them over.
        for tag, items, text in self.readers_table(M, GENERIC):
            with self.subTest(tag=tag):
                self.assertEqual(GENERIC.read_raw(tag, KIND_LIST, list(items)), text)
                self.assertEqual(GENERIC.read_raw(tag, KIND_SEQUENCE, tuple(items)), text)
                self.assertEqual(GENERIC.read_raw(tag, KIND_HANDLE, 0), "null")

    def test_dotnet_reads_a_typed_array_by_handle(self):
        for generic in (GENERIC, COPY_GENERIC):
            with self.subTest(assembly=generic.assembly):
                array = generic.new_array("A4A29720", 2)
                array[:] = [4, 5]
                self.assertEqual(generic.read_raw("A4A29720", KIND_HANDLE, probe.handle_of(array)), "4;5")
                if generic is COPY_GENERIC:  # and as the converter hands it over
                    self.assertEqual(generic.passed("A4A29720", array), "4;5")

    def test_a_bad_element_fails_the_call_with_the_readers_error(self):
        # Handed over without the converter's test, the item that does not
        # convert ends .NET's read with the reader's own error.
        cases = [
            ("2A1D6ECF", [M.PointF(1, 2), 5, M.PointF(3, 4)], TypeError, "argument should be PointF, not 'int'"),
            ("A2718E40", (1, 2 ** 20), OverflowError, "value too big to convert to 'Int16'"),
            ("CBE911FC", ["a", b"b"], TypeError, "can't build String from 'bytes'"),
            ("F25B175D", [[1], {}], TypeError, "can't build Array value from 'dict'"),
        ]
        for tag, items, error, message in cases:
            for kind in (KIND_LIST, KIND_SEQUENCE):
                with self.subTest(tag=tag, kind=kind):
                    source = list(items) if kind == KIND_LIST else tuple(items)
                    with self.assertRaisesRegex(error, exactly(message)):
                        GENERIC.read_raw(tag, kind, source)

    def test_reader_codes(self):
        points = [M.PointF(1, 2), 5]
        cases = [
            (list_reader("A4A29720"), [1, 2, 3], 3, -2, "IndexError"),
            (sequence_reader("A4A29720"), (1, 2, 3), 3, -2, "IndexError"),
            (list_reader("A4A29720"), [1, 2, 3], -1, -2, "IndexError"),
            (sequence_reader("A4A29720"), (1, 2, 3), -1, 0, "3"),
            (list_reader("2A1D6ECF"), points, 1, -1, "TypeError: argument should be PointF, not 'int'"),
            (sequence_reader("2A1D6ECF"), tuple(points), 1, -1, "TypeError: argument should be PointF, not 'int'"),
            (list_reader("64F1E5C1"), [None], 0, 0, "null"),
            (list_reader("A4A29720"), (1,), 0, -1, "SystemError"),
        ]
        for position, source, index, code, text in cases:
            with self.subTest(position=position, index=index):
                got, item, error = GENERIC.read_item(position, source, index)
                self.assertEqual(got, code)
                self.assertIn(text, item if code == 0 else error)

    def test_sequence_readers_hand_the_item_reference_to_dotnet(self):
        text = "".join(["gen", "eric"])  # not interned
        data = bytearray(b"xyz")
        for tag, item in (("CBE911FC", text), ("8A028265", data)):
            with self.subTest(tag=tag):
                source = (item,)
                before = sys.getrefcount(item)
                self.assertEqual(GENERIC.read_item(sequence_reader(tag), source, 0, keep=True)[0], 0)
                self.assertEqual(sys.getrefcount(item), before + 1)
                self.assertEqual(GENERIC.release_kept(), 1)
                self.assertEqual(sys.getrefcount(item), before)
                # A list reader borrows the item; a failed read keeps nothing.
                self.assertEqual(GENERIC.read_item(list_reader(tag), [item], 0)[0], 0)
                self.assertEqual(GENERIC.read_item(sequence_reader("A4A29720"), source, 0)[0], -1)
                self.assertEqual(sys.getrefcount(item), before)

    def test_the_module_hands_over_the_generic_table(self):
        table = standin().callback(ASSEMBLY.encode(), b"SetPyGenericCallbacks")
        self.assertTrue(table)
        entries = ctypes.cast(table, ctypes.POINTER(ctypes.POINTER(ctypes.c_void_p)))
        self.assertTrue(all(entries[i][0] for i in range(2 * len(READER_TAGS))))


class DrawingModuleTest(unittest.TestCase):
    def test_velmora_mirotal_carries_the_generic_collections(self):
        code = """
            import ctypes
            import velmora.mirotal as m
            from velmora_support import standin
            ns = m._tessfold._generic
            print(len([n for n in dir(ns) if n.startswith("_ArrayWrapper_") or n.startswith("_IterWrapper_")]))
            table = standin().callback(b"WrpInterop.Velmora.Mirotal", b"SetPyGenericCallbacks")
            entries = ctypes.cast(table, ctypes.POINTER(ctypes.POINTER(ctypes.c_void_p)))
            print(all(entries[i][0] for i in range(36)))
            print(issubclass(ns._ArrayWrapper_FCB07591, m._tessfold._interop._ArrayWrapper))
            """
        result = run_python(code)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.split(), ["26", "True", "True"])


class ValidityTest(unittest.TestCase):
    """A shim method that does not bind makes the type unusable, with its
    binding message (in a fresh process each: binding happens once)."""

    CODE = """
        import generic_support as gs
        try:
            {action}
        except TypeError as e:
            chained = e.__cause__ or e.__context__
            print("TypeError", e)
            print("chained", chained)
        else:
            print("ok")
        """

    def run_case(self, missing, action):
        result = run_python(self.CODE.format(action=action), env={"VELMORA_STANDIN_MISSING_METHODS": missing})
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.splitlines()

    def test_binding_failures(self):
        wrap = "gs.Generic().new_array('FCB07591', 1)"
        cases = [
            ("Velmora.Tessfold.Generic.SiApiArray_FCB07591::SqLength", wrap, "'SqLength' not found", None),
            ("Velmora.Tessfold.Generic.SiApiEnumerable_FCB07591::GetEnumerator", wrap,
             "'GetEnumerator' not found", "one or more refereced type is not initialized"),
            ("Velmora.Tessfold.Interop.SiApiArray::SqLength", wrap, "'SqLength' not found",
             "one or more refereced type is not initialized"),
            ("Velmora.Tessfold.Generic.SiApiEnumerator_FCB07591::MoveNext",
             "iter(gs.Generic().new_array('FCB07591', 1))", "'MoveNext' not found", None),
            # An input-only array whose test did not bind refuses wrappers
            # (it cannot ask .NET) but still takes lists.
            ("Velmora.Tessfold.Generic.SiApiArray_CBE911FC::IsAssignableTo",
             "gs.probe.array_arg('CBE911FC', ['a']); gs.probe.array_arg('CBE911FC', gs.COPY_GENERIC.new_array("
             "'FCB07591', 1))", "'IsAssignableTo' not found", None),
        ]
        for missing, action, message, dependency in cases:
            with self.subTest(missing=missing):
                lines = self.run_case(missing, action)
                if dependency:
                    # The dependency's binding error is the cause of the chained one.
                    self.assertEqual(lines[0], "TypeError " + dependency, lines)
                    self.assertIn(message, lines[1])
                else:
                    self.assertTrue(lines[0].startswith("TypeError "), lines)
                    self.assertIn(message, lines[0])

if __name__ == "__main__":
    unittest.main()
