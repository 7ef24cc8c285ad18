"""Drawing types as callers meet them: the messages of no-argument methods
called with arguments, struct equality by value, and the collection classes
answering len() and iter()."""
import ctypes
import unittest

import velmora_support as support
import velmora.mirotal as mirotal
from velmora.mirotal import CharacterRange, Color, Pen

CategoryNameCollection = mirotal.design.CategoryNameCollection
Metafile = mirotal.imaging.Metafile
PaperSize = mirotal.printing.PaperSize
PrinterSettings = mirotal.printing.PrinterSettings

_lib = support.control_library()
_lib.velmora_standin_gen_add_item.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_lib.velmora_standin_gen_add_text_item.argtypes = [ctypes.c_void_p, ctypes.c_char_p]


def handle_of(wrapper):
    """The .NET handle a wrapper holds, after its object header."""
    return ctypes.c_void_p.from_address(id(wrapper) + 2 * ctypes.sizeof(ctypes.c_void_p)).value


def add_items(collection, items):
    """Puts items (wrappers or str) into the .NET collection behind a wrapper."""
    for item in items:
        if isinstance(item, str):
            assert _lib.velmora_standin_gen_add_text_item(handle_of(collection), item.encode()) == 0
        else:
            assert _lib.velmora_standin_gen_add_item(handle_of(collection), handle_of(item)) == 0


class NoArgumentMethodTest(support.LiveHandlesTestCase):
    def test_arguments_are_refused_with_the_method_name(self):
        pen = Pen(Color(), 1.0)
        metafile = Metafile.__new__(Metafile)
        cases = [
            # label, bound method, name in the message
            ("generated method", pen.clone, "clone"),
            ("runtime method of a generated table", pen.__enter__, "__enter__"),
            ("instance half of a mixed method", metafile.get_metafile_header, "get_metafile_header"),
            ("through the class", lambda *a, **k: Pen.clone(pen, *a, **k), "clone"),
            ("value type method", Color().to_argb, "to_argb"),
            ("static value type method", Color.empty, "empty"),
            ("static method through an instance", Color().empty, "empty"),
        ]
        for label, method, name in cases:
            with self.subTest(label):
                support.standin().journal_clear()
                for args, kwargs, text in [
                    ((1,), {}, "%s() takes no arguments (1 given)" % name),
                    ((1, 2), {}, "%s() takes no arguments (2 given)" % name),
                    ((), {"a": 1}, "%s() takes no keyword arguments" % name),
                ]:
                    with self.assertRaises(TypeError) as caught:
                        method(*args, **kwargs)
                    self.assertEqual(str(caught.exception), text)
                self.assertEqual(support.standin().calls(), [])  # .NET was not called
        self.assertIs(type(pen.clone()), Pen)
        for value_type in (Color, mirotal.Point, mirotal.PointF, mirotal.Size, mirotal.SizeF, mirotal.Rectangle,
                           mirotal.RectangleF):
            with self.subTest(static=value_type.__name__):
                self.assertIs(type(vars(value_type)["empty"]), staticmethod)
        self.assertIs(type(Color.empty()), Color)
        self.assertIs(type(Color().empty()), Color)


class StructEqualityTest(support.LiveHandlesTestCase):
    def test_equal_by_value(self):
        cases = [
            ((1, 2), (1, 2), True),
            ((1, 2), (1, 3), False),
            ((0, 0), (0, 0), True),
            ((2, 1), (1, 2), False),
        ]
        for left, right, equal in cases:
            with self.subTest(left=left, right=right):
                a, b = CharacterRange(*left), CharacterRange(*right)
                self.assertEqual(a == b, equal)
                self.assertEqual(a != b, not equal)
                if equal:
                    self.assertEqual(hash(a), hash(b))
        same = CharacterRange(4, 5)
        self.assertEqual(same, same)
        self.assertNotEqual(CharacterRange(1, 2), Color())


class CollectionClassTest(support.LiveHandlesTestCase):
    def test_len_and_iter(self):
        sizes = [PaperSize("A4", 827, 1169), PaperSize("A5", 583, 827)]
        cases = [
            # label, collection, items put in
            ("PaperSizeCollection", PrinterSettings.PaperSizeCollection([]), sizes),
            ("PaperSourceCollection", PrinterSettings.PaperSourceCollection([]), []),
            ("PrinterResolutionCollection", PrinterSettings.PrinterResolutionCollection([]), []),
            ("StringCollection", PrinterSettings.StringCollection([]), ["printer one", "two"]),
            ("CategoryNameCollection", CategoryNameCollection([]), ["Layout", "Misc"]),
        ]
        for label, collection, items in cases:
            with self.subTest(label):
                self.assertEqual(type(collection).__name__, label)
                self.assertEqual((len(collection), list(collection)), (0, []))
                add_items(collection, items)
                self.assertEqual(len(collection), len(items))
                self.assertEqual(collection.length, len(items))
                self.assertEqual(list(collection), items)
                self.assertEqual([item for item in iter(collection)], items)
                if items:
                    self.assertIn(items[0], collection)


if __name__ == "__main__":
    unittest.main()
