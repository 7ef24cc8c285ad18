"""The typed arrays of velmora.dudeze._tessfold._generic over every element
family (interfaces of both array profiles, strings, byte arrays, floats, the
drawing module's PointF and Bitmap): a live view of a fixed-length .NET T[]
that behaves like a Python list where it can, with the messages of a list,
and whose element conversions leave nothing half-written."""
import re
import unittest

import velmora.mirotal as M

from dudeze_generic_support import G, describe, dotnet, new_array
from velmora_support import LiveHandlesTestCase, assert_unusable_keys_fail


class Family(object):
    """An element type: three distinct sample elements (made fresh), a value
    its converter refuses, with the error and message, and how two elements
    compare."""

    def __init__(self, name, tag, samples, bad, message, same=lambda a, b: a == b, error=TypeError, ordered=False):
        self.name, self.tag, self.samples, self.bad, self.message = name, tag, samples, bad, message
        self.same, self.error, self.ordered = same, error, ordered


def _bytes_equal(a, b):
    return (a is None and b is None) or (a is not None and b is not None and bytes(a) == bytes(b))


FAMILIES = [
    Family("interface, full with assignability", "5CF41E59",
           lambda: [dotnet("Velmora.Dudeze.Slide"), None, dotnet("Velmora.Dudeze.Slide")], 1,
           "can't build ISlide value from 'int'"),
    Family("interface, full", "B84FC619",
           lambda: [dotnet("Velmora.Dudeze.Comment"), dotnet("Velmora.Dudeze.Comment"), None], "x",
           "can't build IComment value from 'str'"),
    Family("string", "CBE911FC", lambda: ["alpha", None, "\u00e9t\u00e9"], 5, "can't build String from 'int'",
           ordered=True),
    Family("byte[]", "8A028265", lambda: [b"ab", None, bytearray(b"\x00\x01")], 5, "can't build byte[] from 'int'",
           same=_bytes_equal),
    Family("float", "FCB07591", lambda: [1.5, -2.0, 0.25], "x", "can't build 'Single' from 'str'", ordered=True),
    Family("PointF", "2A1D6ECF", lambda: [M.PointF(1.5, 2), M.PointF(-1, 0), M.PointF(3, 4)], M.Point(1, 2),
           "argument should be PointF, not 'velmora.mirotal.Point'",
           same=lambda a, b: (a.x, a.y) == (b.x, b.y)),
    Family("Bitmap", "DB30973A", lambda: [M.Bitmap(2, 2), None, M.Bitmap(3, 1)], 1,
           "can't build Bitmap value from 'int'"),
]


def filled(family):
    samples = family.samples()
    array = new_array(family.tag, len(samples))
    for i, item in enumerate(samples):
        array[i] = item
    return array, samples


class FamilyTestCase(LiveHandlesTestCase):
    def assertSameItems(self, family, got, expected):
        self.assertEqual(len(got), len(expected))
        for a, b in zip(got, expected):
            self.assertTrue((a is None and b is None) or family.same(a, b), (a, b))


class ItemsTest(FamilyTestCase):
    def test_items_round_trip(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                self.assertEqual((len(array), array.length), (3, 3))
                self.assertSameItems(family, list(array), samples)
                self.assertSameItems(family, [array[-1], array[-3]], [samples[2], samples[0]])
                for index in (3, -4, 2 ** 31, -2 ** 63):
                    with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                        array[index]
                    with self.assertRaisesRegex(IndexError, "^list index out of range$"):
                        array[index] = samples[0]

    def test_slices_read_and_write(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                for key in (slice(None, None, -1), slice(1, None), slice(None, None, 2), slice(5, 9)):
                    self.assertSameItems(family, array[key], samples[key])
                array[::-1] = array  # a live source reversed into itself
                self.assertSameItems(family, list(array), samples[::-1])
                array[0:2] = (samples[0], samples[1])
                self.assertSameItems(family, list(array), [samples[0], samples[1], samples[0]])

    def test_slice_assignment_refusals(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                before = describe(array)
                with self.assertRaisesRegex(ValueError, "^attempt to assign sequence of size 1 to extended slice of size 3$"):
                    array[:] = [samples[0]]
                with self.assertRaisesRegex(TypeError, "^must assign iterable to extended slice$"):
                    array[0:1] = 5
                with self.assertRaisesRegex(TypeError, "^list indices must be integers or slices, not str$"):
                    array["0"]
                self.assertEqual(describe(array), before)

    def test_bad_elements_leave_nothing_half_written(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                before = describe(array)
                with self.assertRaisesRegex(family.error, "^%s$" % re.escape(family.message)):
                    array[1] = family.bad
                with self.assertRaises(family.error):
                    array[0:3] = [samples[1], samples[2], family.bad]
                self.assertEqual(describe(array), before)

    def test_arrays_keep_their_length(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                for key in (0, -1, slice(0, 2), slice(None)):
                    with self.assertRaisesRegex(ValueError, "^elements removing not supported$"):
                        del array[key]
                self.assertEqual(len(array), 3)

    def test_a_zero_step_fails_first(self):
        # Reading, writing and deleting alike raise the interpreter's zero-step error.
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                before = describe(array)
                assert_unusable_keys_fail(self, array, samples)
                self.assertEqual(describe(array), before)


class ListOperationsTest(FamilyTestCase):
    def test_membership_count_and_index(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                first = samples[0]
                self.assertTrue(first in array and array.contains(first))
                self.assertEqual(array.count(first), 1)
                self.assertEqual((array.index(first), array.index(samples[2], 1), array.index(samples[2], -1, 3)),
                                 (0, 2, 2))
                for args in ((first, 1), (first, 0, 0), (samples[2], 0, 2)):
                    with self.assertRaisesRegex(ValueError, "^value is not in list$"):
                        array.index(*args)
                self.assertEqual(array.index(first, -2 ** 40, 2 ** 40), 0)  # windows beyond Int32 are clamped

    def test_concatenation_repetition_and_copy(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                self.assertSameItems(family, array + [samples[0]], samples + [samples[0]])
                self.assertSameItems(family, array + (samples[1],), samples + [samples[1]])
                self.assertSameItems(family, array + iter([samples[2]]), samples + [samples[2]])
                self.assertSameItems(family, array * 2, samples * 2)
                self.assertSameItems(family, 2 * array, samples * 2)
                self.assertEqual((array * 0, array * -3), ([], []))
                copy = array.copy()
                self.assertIs(type(copy), list)
                self.assertSameItems(family, copy, samples)
                with self.assertRaisesRegex(ValueError, "^argument must be iterable or sequence$"):
                    array + 5
                alias = array
                alias += [samples[0]]  # rebinds the name to a new list
                self.assertIs(type(alias), list)
                self.assertEqual(len(array), 3)

    def test_reverse_and_sort(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                array.reverse()
                self.assertSameItems(family, list(array), samples[::-1])
                with self.assertRaisesRegex(ValueError, "^custom sorting key is not supported$"):
                    array.sort(key=len)
                if family.ordered:
                    array.sort()
                    present = [s for s in samples if s is not None]
                    expected = [None] * (len(samples) - len(present)) + sorted(present)
                    self.assertSameItems(family, list(array), expected)
                    array.sort(reverse=True)
                    self.assertSameItems(family, list(array), expected[::-1])
                else:
                    with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.InvalidOperationException\)"):
                        array.sort()

    def test_iteration(self):
        for family in FAMILIES:
            with self.subTest(family.name):
                array, samples = filled(family)
                iterator = iter(array)
                self.assertIs(type(iterator), getattr(G, "_IterWrapper_" + family.tag))
                self.assertIs(iter(iterator), iterator)
                self.assertSameItems(family, list(iterator), samples)
                for _ in range(2):
                    with self.assertRaises(StopIteration):
                        next(iterator)
                first, second = iter(array), iter(array)
                next(first)
                self.assertSameItems(family, [next(second)], samples[:1])


class ElementFormsTest(LiveHandlesTestCase):
    """Irregular element forms: how each crosses back to Python."""

    def test_element_objects(self):
        strings, _ = filled(FAMILIES[2])
        self.assertEqual([type(s) for s in strings], [str, type(None), str])
        byte_arrays, _ = filled(FAMILIES[3])
        self.assertEqual([type(b) for b in byte_arrays], [bytearray, type(None), bytearray])
        floats = new_array("FCB07591", 1)
        floats[0] = 0.1
        self.assertEqual(floats[0], 0.10000000149011612)
        points, samples = filled(FAMILIES[5])
        self.assertIs(type(points[0]), M.PointF)
        self.assertIsNot(points[0], samples[0])
        bitmaps, _ = filled(FAMILIES[6])
        self.assertIs(type(bitmaps[0]), M.Bitmap)
        # An interface element comes back as the registered type of its object.
        slides = new_array("5CF41E59", 1)
        slides[0] = dotnet("Velmora.Dudeze.Slide")
        self.assertEqual(type(slides[0]).__name__, "Slide")
        self.assertEqual(describe(slides), "Velmora.Dudeze.Slide")


if __name__ == "__main__":
    unittest.main()
