"""The enumerators, the two typed enumerables and the typed list of
velmora.dudeze._tessfold._generic, and the element readers through which
.NET reads the items of Python lists, sequences and iterators (the generic
callback table)."""
import re
import unittest

import velmora.mirotal as M

from dudeze_generic_support import G, describe, dotnet, new_array, new_list, put_object, read_item
from dudeze_generic_tables import CALLBACKS
from velmora_support import LiveHandlesTestCase, standin


def shape():
    return dotnet("Velmora.Dudeze.Shape")


class EnumeratorTest(LiveHandlesTestCase):
    def test_exhausted_enumerator_stays_exhausted(self):
        # Once it has raised StopIteration it does not ask .NET again.
        s = standin()
        array = new_array("E4915DEF", 1)
        iterator = iter(array)
        self.assertEqual(len(list(iterator)), 1)
        s.journal_clear()
        self.assertEqual(list(iterator), [])
        with self.assertRaises(StopIteration):
            next(iterator)
        self.assertEqual(s.calls("Velmora.Tessfold.Generic.SiApiEnumerator_E4915DEF"), [])

    def test_with_statement_disposes(self):
        array = new_array("89C90871", 2)
        with iter(array) as iterator:
            self.assertIs(type(iterator), G._IterWrapper_89C90871)
            next(iterator)
        # The disposed .NET enumerator reports its end.
        self.assertEqual(list(iterator), [])
        with self.assertRaisesRegex(KeyError, "raised"):
            with iter(array):
                raise KeyError("raised")


class EnumerableTest(LiveHandlesTestCase):
    def test_enumerables_iterate_exactly_their_class(self):
        for tag, element, derived in (("AD806D64", "Shape", "AutoShape"),
                                      ("58A30D0C", "FontSubstitutionInfo", "FontSubstitutionInfo")):
            with self.subTest(element):
                enumerable = new_list(tag, 2, "_IterableWrapper_")
                put_object(enumerable, 0, dotnet("Velmora.Dudeze." + derived))
                items = list(enumerable)
                self.assertEqual([type(item).__name__ for item in items], [element, "NoneType"])
                self.assertEqual(describe(enumerable), "Velmora.Dudeze.%s;null" % derived)
                self.assertEqual(len(list(enumerable)), 2)  # iterated again
                self.assertFalse(hasattr(enumerable, "__len__"))
        self.assertEqual(list(new_list("AD806D64", 0, "_IterableWrapper_")), [])

    def test_interface_elements_come_as_their_registered_type(self):
        links = new_list("0A61B97E", 1)
        put_object(links, 0, dotnet("Velmora.Dudeze.AutoShape"))
        self.assertEqual(type(links[0]).__name__, "AutoShape")


class ListTest(LiveHandlesTestCase):
    def filled(self, n=3):
        items = [shape() for _ in range(n)]
        links = new_list("0A61B97E", 0)
        for item in items:
            links.append(item)
        return links, items

    def test_growing_and_shrinking(self):
        links, items = self.filled()
        self.assertEqual((len(links), links.length), (3, 3))
        links.insert(0, None)
        links.insert(2 ** 40, items[0])  # beyond Int32: at the end
        links.insert(-2 ** 40, items[1])  # at the front
        self.assertEqual(list(links), [items[1], None] + items + [items[0]])
        self.assertEqual(links.pop(), items[0])
        self.assertEqual(links.pop(0), items[1])
        self.assertEqual(links.pop(-1), items[2])
        links.append(items[1])
        self.assertEqual(links.pop(None), items[1])  # as pop(): the last one
        with self.assertRaisesRegex(IndexError, "^pop index out of range$"):
            links.pop(10)
        # A position no .NET list holds is refused without asking .NET.
        s = standin()
        s.journal_clear()
        for position in (2 ** 40, 2 ** 31, -2 ** 31 - 1, -2 ** 40):
            with self.subTest(position=position):
                with self.assertRaisesRegex(IndexError, "^pop index out of range$"):
                    links.pop(position)
        self.assertEqual(s.calls("Velmora.Tessfold.Generic.SiApiCntList_0A61B97E"), [])
        self.assertEqual(len(links), 3)
        links.remove(None)
        with self.assertRaisesRegex(ValueError, r"^list.remove\(x\): x not in list$"):
            links.remove(None)
        links.clear()
        with self.assertRaisesRegex(IndexError, "^pop from empty list$"):
            links.pop()
        self.assertEqual(len(links), 0)

    def test_items_and_slices(self):
        links, items = self.filled(4)
        self.assertEqual(links[-1], items[3])
        links[0] = None
        self.assertIsNone(links[0])
        del links[0]
        self.assertEqual(list(links), items[1:])
        del links[::2]
        self.assertEqual(list(links), [items[2]])
        links.extend(items)
        links[1:3] = [items[3], items[2]]
        self.assertEqual(list(links), [items[2], items[3], items[2], items[2], items[3]])
        with self.assertRaisesRegex(ValueError, "^attempt to assign sequence of size 1 to extended slice of size 2$"):
            links[0:2] = [None]
        with self.assertRaisesRegex(IndexError, "^list index out of range$"):
            links[5]

    def test_in_place_and_new_lists(self):
        links, items = self.filled(2)
        links += [None]
        self.assertIs(type(links), G._IListWrapper_0A61B97E)
        self.assertEqual(list(links), items + [None])
        links *= 2
        self.assertEqual(len(links), 6)
        links *= 0
        self.assertEqual(len(links), 0)
        links.extend(items)
        self.assertEqual(links + [None], items + [None])
        self.assertEqual(links * 2, items * 2)
        self.assertEqual(links.copy(), items)
        self.assertEqual((links.index(items[1]), links.count(items[0])), (1, 1))
        self.assertTrue(items[0] in links and links.contains(items[0]))
        links.reverse()
        self.assertEqual(list(links), items[::-1])
        with self.assertRaisesRegex(OverflowError, ""):
            links *= 2 ** 40

    def test_bad_elements_leave_nothing_half_written(self):
        links, items = self.filled(2)
        before = describe(links)
        message = "^can't build IHyperlinkContainer value from 'int'$"
        for operation in (lambda: links.append(1), lambda: links.insert(0, 1), lambda: links.extend([None, 1]),
                          lambda: links.__iadd__([items[0], 1]), lambda: links.__setitem__(0, 1),
                          lambda: links.__setitem__(slice(0, 2), [None, 1])):
            with self.assertRaisesRegex(TypeError, message):
                operation()
            self.assertEqual(describe(links), before)
        with self.assertRaisesRegex(TypeError, "^can't build IHyperlinkContainer value from 'velmora.dudeze.Slide'$"):
            links.append(dotnet("Velmora.Dudeze.Slide"))


class ReaderTest(LiveHandlesTestCase):
    """Every entry of the generic callback table read as .NET reads it."""

    # One item each family's reader converts, what .NET then holds, and one
    # it refuses with the converter's message.
    ITEMS = {
        "D72F2413": (None, "null", 1, "can't build IBehavior value from 'int'"),
        "CCD332E7": (None, "null", "x", "can't build IGeometryPath value from 'str'"),
        "4D3484D7": (None, "null", 1.5, "can't build IParagraph value from 'float'"),
        "CA80CAA3": (None, "null", b"", "can't build IPortion value from 'bytes'"),
        "E4915DEF": ("shape", "Velmora.Dudeze.Shape", 1, "can't build IShape value from 'int'"),
        "5CF41E59": ("slide", "Velmora.Dudeze.Slide", "shape", "can't build ISlide value from 'velmora.dudeze.Shape'"),
        "2652F50E": (None, "null", 1, "can't build IMathElement value from 'int'"),
        "8A028265": (b"\x01\xff", "b01ff", 1, None),
        "A6D8D2A5": ("x", "120", "xy", None),
        "1BA766B5": (2, "2", "2", None),
        "2A1D6ECF": ("point", "(1.5,2)", None, "argument should be PointF, not 'NoneType'"),
        "A4A29720": (7, "7", 2 ** 40, None),
        "FCB07591": (0.5, "0.5", "x", "can't build 'Single' from 'str'"),
        "CBE911FC": ("\u00e9", "\u00e9", 5, None),
    }

    def make(self, value):
        return {"shape": shape, "slide": lambda: dotnet("Velmora.Dudeze.Slide"),
                "point": lambda: M.PointF(1.5, 2)}.get(value, lambda: value)() if isinstance(value, str) else value

    def test_every_reader(self):
        for position, (family, tag) in enumerate(CALLBACKS):
            good, held, bad, message = self.ITEMS[tag]
            with self.subTest(position=position, family=family, tag=tag):
                item, refused = self.make(good), self.make(bad)
                if family == "pyiter":
                    sources = (iter([item]), iter([refused]))
                elif family == "pylist":
                    sources = ([item], [refused])
                else:
                    sources = ((item,), (refused,))
                self.assertEqual(read_item(position, sources[0], 0), (0, held, ""))
                code, _, error = read_item(position, sources[1], 0)
                self.assertEqual(code, 2 if family == "pyiter" else -1)
                if message:
                    self.assertEqual(error, "TypeError: %s\n" % message)
                else:
                    self.assertRegex(error, r"^(TypeError|OverflowError|ValueError): ")

    def test_ends_and_bad_sources(self):
        iterator_position = CALLBACKS.index(("pyiter", "2652F50E"))
        list_position = CALLBACKS.index(("pylist", "2652F50E"))
        sequence_position = CALLBACKS.index(("pyseq", "2652F50E"))
        self.assertEqual(read_item(iterator_position, iter([]), 0)[0], 1)
        code, _, error = read_item(iterator_position, [None], 0)  # not an iterator
        self.assertEqual((code, error), (2, "TypeError: 'list' object is not an iterator\n"))
        self.assertEqual(read_item(list_position, [None], 1)[0], -2)
        self.assertEqual(read_item(sequence_position, (None,), 5)[0], -2)
        self.assertRegex(read_item(sequence_position, (None,), 5)[2], re.escape("IndexError"))


if __name__ == "__main__":
    unittest.main()
