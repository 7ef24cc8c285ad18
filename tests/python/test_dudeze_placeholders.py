"""The placeholders of a new presentation: its master and every layout carry
the ones of their layout type, a slide made on a layout (the first slide,
add_empty_slide, insert_empty_slide) gets copies of its title and content
placeholders but not of its date, footer and slide number, and save and load
keep them."""
import io
import unittest

import velmora_support
from velmora import dudeze

P = dudeze.PlaceholderType
L = dudeze.SlideLayoutType
FOOT = ["DATE_AND_TIME", "FOOTER", "SLIDE_NUMBER"]

# Per layout of a new master: its type, its placeholders, those of a slide made on it.
LAYOUTS = [
    ("Title Slide", "TITLE", ["CENTERED_TITLE", "SUBTITLE"]),
    ("Title and Content", "OBJECT", ["TITLE", "OBJECT"]),
    ("Section Header", "SECTION_HEADER", ["TITLE", "BODY"]),
    ("Two Content", "TWO_OBJECTS", ["TITLE", "OBJECT", "OBJECT"]),
    ("Comparison", "TWO_TEXT_AND_TWO_OBJECTS", ["TITLE", "BODY", "OBJECT", "BODY", "OBJECT"]),
    ("Title Only", "TITLE_ONLY", ["TITLE"]),
    ("Blank", "BLANK", []),
    ("Content with Caption", "TITLE_OBJECT_AND_CAPTION", ["TITLE", "OBJECT", "BODY"]),
    ("Picture with Caption", "PICTURE_AND_CAPTION", ["TITLE", "PICTURE", "BODY"]),
    ("Title and Vertical Text", "VERTICAL_TEXT", ["TITLE", "BODY"]),
    ("Vertical Title and Text", "VERTICAL_TITLE_AND_TEXT", ["TITLE", "BODY"]),
]


def kinds(page):
    return [P(shape.placeholder.type).name for shape in page.shapes]


def slots(page):
    return [(shape.placeholder.type, shape.placeholder.index, shape.x, shape.y, shape.width, shape.height)
            for shape in page.shapes]


def saved_and_loaded(deck):
    buffer = io.BytesIO()
    deck.save(buffer, 0)
    buffer.seek(0)
    return dudeze.Presentation(buffer)


class PlaceholderTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()

    def tearDown(self):
        del self.deck
        super().tearDown()

    def test_master_placeholders(self):
        self.assertEqual(kinds(self.deck.masters[0]), ["TITLE", "BODY"] + FOOT)

    def test_layouts_and_slides_made_on_them(self):
        layouts = self.deck.layout_dudeze
        self.assertEqual([layout.name for layout in layouts], [name for name, _, _ in LAYOUTS])
        for (name, layout_type, content), layout in zip(LAYOUTS, layouts):
            with self.subTest(name):
                self.assertEqual(layout.layout_type, L[layout_type])
                self.assertEqual(kinds(layout), content + FOOT)
                for shape in layout.shapes:
                    self.assertIsInstance(shape, dudeze.AutoShape)
                    self.assertTrue(0 <= shape.x and shape.x + shape.width <= 720, shape.name)
                    self.assertTrue(0 <= shape.y and shape.y + shape.height <= 540, shape.name)
                own = [slot for slot in slots(layout) if P(slot[0]).name not in FOOT]
                self.assertEqual(len({slot[:2] for slot in own}), len(own))  # each slot once
                added = self.deck.dudeze.add_empty_slide(layout)
                inserted = self.deck.dudeze.insert_empty_slide(0, layout)
                for slide in (added, inserted):
                    self.assertEqual(kinds(slide), content)
                    self.assertEqual(slots(slide), own)  # the layout's slots, where the layout has them
                    self.assertEqual(len({shape.unique_id for shape in slide.shapes}), len(content))

    def test_title_slide(self):
        slide = self.deck.dudeze[0]
        self.assertEqual(slide.layout_slide.layout_type, L.TITLE)
        self.assertEqual(kinds(slide), ["CENTERED_TITLE", "SUBTITLE"])
        # a slide's placeholders are its own copies
        slide.shapes[0].x = 1
        self.assertEqual(slide.layout_slide.shapes[0].x, 54)

    def test_text_holders_are_the_placeholders_of_layouts_and_masters(self):
        slide = self.deck.dudeze[0]
        box = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 1, 5, 5)
        for page, holds in ((self.deck.masters[0], True), (slide.layout_slide, True), (slide, False)):
            with self.subTest(page=page.name):
                self.assertEqual({shape.is_text_holder for shape in page.shapes if shape.placeholder}, {holds})
        self.assertIs(box.is_text_holder, False)

    def test_save_and_load_keep_them(self):
        self.deck.dudeze.add_empty_slide(self.deck.layout_dudeze.get_by_type(L.TWO_TEXT_AND_TWO_OBJECTS))
        back = saved_and_loaded(self.deck)
        self.assertEqual([slots(slide) for slide in back.dudeze], [slots(slide) for slide in self.deck.dudeze])
        self.assertEqual([slots(layout) for layout in back.layout_dudeze],
                         [slots(layout) for layout in self.deck.layout_dudeze])
        self.assertEqual(slots(back.masters[0]), slots(self.deck.masters[0]))


if __name__ == "__main__":
    unittest.main()
