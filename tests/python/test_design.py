"""velmora.mirotal.design.CategoryNameCollection against the stand-in: made
from a list of names or from another collection, read as a Python
sequence, searched with index_of."""
import unittest

import velmora_support as support
from velmora.mirotal import design

CategoryNameCollection = design.CategoryNameCollection


class CategoryNameCollectionTest(support.LiveHandlesTestCase):

    NAMES = ["Layout", "Misc", "Appearance"]

    def test_made_from_names_or_another_collection(self):
        names = CategoryNameCollection(self.NAMES)
        for made in (names, CategoryNameCollection(names), CategoryNameCollection(tuple(self.NAMES))):
            with self.subTest(made=made):
                self.assertEqual((len(made), made.length, list(made)), (3, 3, self.NAMES))
        self.assertEqual(list(CategoryNameCollection([])), [])
        with self.assertRaises(TypeError):
            CategoryNameCollection("Layout")  # a str is no array of names
        with self.assertRaises(RuntimeError) as caught:
            CategoryNameCollection(None)  # the first form: a null collection
        self.assertTrue(str(caught.exception).startswith("Proxy error(System.ArgumentNullException): "))

    def test_sequence(self):
        names = CategoryNameCollection(self.NAMES)
        self.assertEqual((names[-1], names[::2], names[5:1]), ("Appearance", ["Layout", "Appearance"], []))
        self.assertEqual(names + ["x"], self.NAMES + ["x"])
        self.assertEqual(names * 2, self.NAMES * 2)
        self.assertIn("Misc", names)
        self.assertEqual((names.count("Misc"), names.copy()), (1, self.NAMES))
        with self.assertRaises(IndexError):
            names[3]
        with self.assertRaises(TypeError):
            names["0"]

    def test_index_of_and_copy_to(self):
        names = CategoryNameCollection(self.NAMES + [None])
        self.assertEqual([names.index_of(n) for n in ("Misc", "Appearance", "Nope", None)], [1, 2, -1, 3])
        with self.assertRaises(TypeError):
            names.index_of(1)
        names.copy_to([None] * 5, 1)
        with self.assertRaises(RuntimeError):
            names.copy_to([None] * 3, 0)


if __name__ == "__main__":
    unittest.main()
