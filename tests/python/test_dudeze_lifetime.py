"""How long a document lives: an object of a document keeps its whole
document alive after Python dropped the presentation (it still stands where
it stood, and a save of that document loads back whole); a disposed document
is gone at once, and every object of it refuses its members."""
import gc
import io
import unittest

import velmora_support
from velmora import dudeze

T = dudeze.ShapeType
SaveFormat = dudeze.export.SaveFormat
live = velmora_support.live_model


def last_shape(deck):
    return deck.dudeze[0].shapes[-1]


def new_shape(deck):
    return deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 20, 100, 50)


def new_paragraph(deck):
    shape = new_shape(deck)
    shape.text_frame.text = "first"
    return shape.text_frame.paragraphs[0]


def new_cell(deck):
    table = deck.dudeze[0].shapes.add_table(0, 0, [10.0, 20.0], [5.0])
    return table.rows[0][0]


def set_cell_text(cell, text):
    cell.text_frame.text = text


# name, the object taken from a new deck, a change to it, and how the change
# reads back from a deck (the original or one loaded from a file)
KINDS = [
    ("slide", lambda deck: deck.dudeze[0], lambda o: setattr(o, "name", "kept"),
     lambda deck: deck.dudeze[0].name),
    ("layout slide", lambda deck: deck.layout_dudeze[0], lambda o: setattr(o, "name", "kept"),
     lambda deck: deck.layout_dudeze[0].name),
    ("shape", new_shape, lambda o: setattr(o, "name", "kept"), lambda deck: last_shape(deck).name),
    ("paragraph", new_paragraph, lambda o: setattr(o, "text", "kept"),
     lambda deck: last_shape(deck).text_frame.paragraphs[0].text),
    ("fill format", lambda deck: new_shape(deck).fill_format,
     lambda o: setattr(o, "fill_type", dudeze.FillType.SOLID),
     lambda deck: "kept" if last_shape(deck).fill_format.fill_type == dudeze.FillType.SOLID else None),
    ("chart", lambda deck: deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 200, 100),
     lambda o: setattr(o, "name", "kept"), lambda deck: last_shape(deck).name),
    ("table cell", new_cell, lambda o: set_cell_text(o, "kept"),
     lambda deck: last_shape(deck).rows[0][0].text_frame.text),
]


def reloaded(deck, save_format):
    buffer = io.BytesIO()
    deck.save(buffer, save_format)
    buffer.seek(0)
    return dudeze.Presentation(buffer)


def held_without_its_presentation(take):
    """The object `take` gives of a new deck, once Python let go of the deck."""
    deck = dudeze.Presentation()
    held = take(deck)
    del deck
    gc.collect()
    return held


class LifetimeTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_an_object_keeps_its_document(self):
        start = live()
        for name, take, change, read in KINDS:
            for save_format in (SaveFormat.PPTX, 0):
                with self.subTest(name, save_format=save_format):
                    held = held_without_its_presentation(take)
                    change(held)
                    deck = held.presentation
                    self.assertEqual(len(deck.dudeze), 1)
                    self.assertEqual(deck.slide_size.size.width, 720)
                    self.assertEqual(read(deck), "kept")
                    if not isinstance(held, (dudeze.Slide, dudeze.LayoutSlide)):
                        self.assertEqual(held.slide, deck.dudeze[0])
                    if hasattr(held, "master_slide"):
                        self.assertEqual(held.master_slide, deck.masters[0])
                    back = reloaded(deck, save_format)
                    self.assertEqual(len(back.dudeze), 1)
                    self.assertEqual(read(back), "kept")
                    self.assertEqual(len(back.layout_dudeze), len(deck.layout_dudeze))
                    del held, deck, back
        self.assertEqual(live(), start)

    def test_the_document_goes_with_its_last_object(self):
        start = live()
        paragraph = held_without_its_presentation(new_paragraph)
        self.assertGreater(live()[0], start[0])
        del paragraph
        self.assertEqual(live(), start)

    def test_objects_of_a_disposed_document_refuse_their_members(self):
        start = live()
        for name, take, change, read in KINDS:
            with self.subTest(name):
                deck = dudeze.Presentation()
                held = take(deck)
                shapes = deck.dudeze[0].shapes
                with deck:
                    pass
                self.assertDotNetError("System.ObjectDisposedException", len, shapes)
                self.assertDotNetError("System.ObjectDisposedException", list, shapes)
                self.assertDotNetError("System.ObjectDisposedException", change, held)
                self.assertDotNetError("System.ObjectDisposedException", getattr, held, "presentation")
                self.assertDotNetError("System.ObjectDisposedException", read, deck)
                del deck, held, shapes
        self.assertEqual(live(), start)

    def test_dispose_frees_what_nothing_holds(self):
        start = live()
        deck = dudeze.Presentation()
        shape = new_shape(deck)
        for _ in range(20):
            deck.dudeze.add_clone(deck.dudeze[0])
        before = live()[0]
        deck.__exit__(None, None, None)
        self.assertLess(live()[0], before - 20)
        del deck, shape
        self.assertEqual(live(), start)

    def test_references_inside_a_document_keep_nothing_alive(self):
        start = live()
        for held in (False, True):
            with self.subTest(held_shape=held):
                deck = dudeze.Presentation()
                slide = deck.dudeze[0]
                slide.shapes.add_zoom_frame(0, 0, 10, 10, slide)
                shape = new_shape(deck)
                connector = slide.shapes.add_connector(T.BENT_CONNECTOR3, 0, 0, 10, 10)
                connector.start_shape_connected_to = shape
                del deck, slide, connector
                if held:
                    gc.collect()
                    zoom = [s for s in shape.slide.shapes if isinstance(s, dudeze.ZoomFrame)][0]
                    self.assertEqual(zoom.target_slide, shape.slide)
                    del zoom
                del shape
                self.assertEqual(live(), start)

    def test_a_removed_object_lets_its_old_document_go(self):
        start = live()
        deck = dudeze.Presentation()
        shape = new_shape(deck)
        slides = deck.dudeze
        slide = slides.add_empty_slide(deck.layout_dudeze[0])
        del deck
        gc.collect()
        slides.remove(slide)
        self.assertEqual(len(shape.presentation.dudeze), 1)
        del slides, shape
        slide.name = "alone"
        self.assertEqual(slide.name, "alone")
        del slide
        self.assertEqual(live(), start)


if __name__ == "__main__":
    unittest.main()
