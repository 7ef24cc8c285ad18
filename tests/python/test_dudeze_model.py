"""The presentation model behind the stand-in: what a document holds knows
where it stands (after add, insert, clone across presentations, a move
between groups, removal and load), a copy is deep, nothing outlives its
presentation, and hostile documents (a very long chain of objects, slide ids
at the top of their range) are refused or read without harm."""
import io
import struct
import unittest

import velmora_support
from dudeze_shape_support import _C as controls
from dudeze_generic_support import handle_of
from velmora import dudeze

T = dudeze.ShapeType
live = velmora_support.live_model


def saved(deck):
    buffer = io.BytesIO()
    deck.save(buffer, 0)
    buffer.seek(0)
    return buffer


def blank_layout(deck):
    return deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.BLANK)


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation whose first slide holds shapes a and b and a group
    holding a group holding shape c."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()  # the fixture starts without the title slide's placeholders
        self.shapes = self.slide.shapes
        self.a = self.shapes.add_auto_shape(T.RECTANGLE, 10, 20, 100, 50)
        self.b = self.shapes.add_auto_shape(T.ELLIPSE, 210, 20, 100, 50)
        self.outer = self.shapes.add_group_shape()
        self.inner = self.outer.shapes.add_group_shape()
        self.c = self.inner.shapes.add_auto_shape(T.TRIANGLE, 5, 5, 10, 10)
        for shape, name in ((self.a, "a"), (self.b, "b"), (self.outer, "outer"), (self.inner, "inner"),
                            (self.c, "c")):
            shape.name = name

    def tearDown(self):
        del self.deck, self.slide, self.shapes, self.a, self.b, self.outer, self.inner, self.c
        super().tearDown()

    def where(self, shape):
        """Where a shape stands: its slide, its group and its place in its list."""
        return shape.slide, shape.parent_group, shape.z_order_position


class OwnersTest(Deck):
    def test_owners_after_each_change(self):
        other = dudeze.Presentation()
        other.dudeze[0].shapes.clear()  # the clone is that slide's only shape
        group = self.shapes.add_group_shape()
        first = self.shapes.insert_auto_shape(0, T.RECTANGLE, 0, 0, 1, 1)
        copy = other.dudeze[0].shapes.add_clone(self.outer)
        target = group.shapes
        self.assertEqual(controls["add_item"](handle_of(target), handle_of(self.c)), 0)
        self.inner.shapes.remove(self.c)
        cases = [
            ("added", self.b, (self.slide, None, 2)),
            ("inserted", first, (self.slide, None, 0)),
            ("shifted by the insert", self.a, (self.slide, None, 1)),
            ("in a nested group", self.inner, (self.slide, self.outer, 0)),
            ("cloned into another presentation", copy, (other.dudeze[0], None, 0)),
            ("inside that clone", copy.shapes[0].shapes[0], (other.dudeze[0], copy.shapes[0], 0)),
            ("moved between groups", self.c, (self.slide, group, 0)),
        ]
        for name, shape, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.where(shape), expected)
        self.assertEqual(len(self.inner.shapes), 0)
        self.assertEqual(copy.shapes[0].shapes[0].name, "c")

    def test_removed_shapes_and_slides_stand_nowhere(self):
        slide = self.deck.dudeze.add_empty_slide(blank_layout(self.deck))
        kept = slide.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1)
        self.shapes.remove(self.outer)
        self.deck.dudeze.remove(slide)
        for name, shape in (("removed group", self.outer), ("in the removed group", self.inner),
                            ("on the removed slide", kept)):
            with self.subTest(name):
                self.assertIsNone(shape.slide)
                self.assertIsNone(shape.parent_group)
        self.assertNotEqual(slide.presentation, self.deck)
        self.assertEqual(self.slide.presentation, self.deck)

    def test_slides_cloned_across_presentations(self):
        other = dudeze.Presentation()
        clone = other.dudeze.add_clone(self.slide)
        self.assertEqual(clone.presentation, other)
        self.assertEqual([s.name for s in clone.shapes], ["a", "b", "outer"])
        for shape in (clone.shapes[0], clone.shapes[2].shapes[0].shapes[0]):
            self.assertEqual(shape.slide, clone)
        self.assertEqual(self.where(self.c), (self.slide, self.inner, 0))

    def test_owners_after_load(self):
        self.slide.notes_slide_manager.add_notes_slide()
        back = dudeze.Presentation(saved(self.deck))
        slide = back.dudeze[0]
        outer = slide.shapes[2]
        inner = outer.shapes[0]
        self.assertEqual(self.where(slide.shapes[1]), (slide, None, 1))
        self.assertEqual(self.where(inner.shapes[0]), (slide, inner, 0))
        self.assertEqual(inner.parent_group, outer)
        self.assertEqual(slide.presentation, back)
        self.assertEqual(slide.notes_slide_manager.notes_slide.parent_slide, slide)
        self.assertEqual(slide.layout_slide.master_slide, back.masters[0])
        ids = [s.unique_id for s in (slide.shapes[0], slide.shapes[1], outer, inner, inner.shapes[0])]
        self.assertEqual(ids, [s.unique_id for s in (self.a, self.b, self.outer, self.inner, self.c)])
        added = slide.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1)
        self.assertNotIn(added.unique_id, ids)


class DeepCopyTest(Deck):
    """A copy of anything a document owns is a copy all the way down: changing
    the copy changes nothing of its source."""

    def state(self, shape):
        """What a change to a copy must leave alone."""
        inner = [self.state(s) for s in shape.shapes] if isinstance(shape, dudeze.GroupShape) else []
        return (shape.name, shape.x, shape.width, shape.shape_lock.select_locked, inner)

    def change(self, shape):
        shape.name += " (copy)"
        shape.x += 1
        shape.shape_lock.select_locked = True
        if isinstance(shape, dudeze.GroupShape):
            for inner in shape.shapes:
                self.change(inner)
            shape.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1)

    def test_shapes_of_every_kind(self):
        s = self.shapes
        kinds = [
            ("auto shape", self.a),
            ("connector", s.add_connector(T.BENT_CONNECTOR3, 0, 0, 10, 10)),
            ("table", s.add_table(0, 0, [10.0, 20.0], [5.0])),
            ("chart", s.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)),
            ("video frame", s.add_video_frame(0, 0, 10, 10, "movie.mp4")),
            ("zoom frame", s.add_zoom_frame(0, 0, 10, 10, self.slide)),
            ("group with a group", self.outer),
        ]
        for name, source in kinds:
            with self.subTest(name):
                before = self.state(source)
                self.change(s.add_clone(source))
                self.assertEqual(self.state(source), before)

    def test_adjustments_are_copied(self):
        arrow = self.shapes.add_auto_shape(T.RIGHT_ARROW, 0, 0, 100, 50)
        before = [v.raw_value for v in arrow.adjustments]
        copy = self.shapes.add_clone(arrow)
        copy.adjustments[0].raw_value = before[0] + 1000
        self.assertEqual([v.raw_value for v in arrow.adjustments], before)

    def test_pages_of_every_kind(self):
        master = self.deck.masters[0]
        layout = master.layout_dudeze[0]
        layout.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1).name = "on the layout"
        self.slide.notes_slide_manager.add_notes_slide().name = "notes"

        def pages(of):
            return [(p.name, [s.name for s in p.shapes]) for p in of]

        cases = [
            ("slide", lambda: self.deck.dudeze.add_clone(self.slide), lambda: pages([self.slide])),
            ("slide in another presentation", lambda: dudeze.Presentation().dudeze.add_clone(self.slide),
             lambda: pages([self.slide])),
            ("layout", lambda: master.layout_dudeze.add_clone(layout), lambda: pages([layout])),
            ("master", lambda: self.deck.masters.add_clone(master),
             lambda: pages([master] + list(master.layout_dudeze))),
        ]
        for name, clone, source in cases:
            with self.subTest(name):
                before = source()
                copy = clone()
                copy.name = "changed"
                for page in [copy] + (list(copy.layout_dudeze) if hasattr(copy, "layout_dudeze") else []):
                    page.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 1, 1)
                    for shape in page.shapes:
                        shape.name = "changed"
                self.assertEqual(source(), before)
        copy = self.deck.dudeze.add_clone(self.slide)
        copy.notes_slide_manager.notes_slide.name = "changed"
        self.assertEqual(self.slide.notes_slide_manager.notes_slide.name, "notes")
        self.assertNotEqual(copy.slide_id, self.slide.slide_id)


class NothingKeptTest(velmora_support.LiveHandlesTestCase):
    def cycle(self):
        with dudeze.Presentation() as deck:
            for _ in range(2):
                slide = deck.dudeze.add_empty_slide(blank_layout(deck))
                group = slide.shapes.add_group_shape()
                group.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 5, 5)
                slide.shapes.add_auto_shape(T.ELLIPSE, 0, 0, 5, 5)
            with dudeze.Presentation(saved(deck)) as back:
                self.assertEqual(len(back.dudeze), 3)

    def test_build_save_load_dispose_keeps_nothing(self):
        for _ in range(50):
            self.cycle()
        start = live()
        for _ in range(2000):
            self.cycle()
        self.assertEqual(live(), start)


# ---------------------------------------------------------------- crafted documents

MAGIC = b"VLMPRES\x1a" + struct.pack("<HB", 1, 0)


def text(s):
    data = s.encode()
    return struct.pack("<I", len(data)) + data


def document(objects):
    """A document file of `objects`: (type, {name: value}, [items]) with values
    ("obj", index), ("uint", n) or ("str", text)."""
    def value(v):
        kind, payload = v
        if kind == "obj":
            return struct.pack("<BI", 6, payload)
        if kind == "uint":
            return struct.pack("<BQ", 2, payload)
        units = payload.encode("utf-16-le")
        return struct.pack("<BI", 5, len(units) // 2) + units
    parts = [struct.pack("<I", len(objects))]
    for type_name, properties, items in objects:
        parts.append(text(type_name) + struct.pack("<I", len(properties)))
        for name in sorted(properties):
            parts.append(text(name) + value(properties[name]))
        parts.append(struct.pack("<I", len(items)) + b"".join(value(i) for i in items))
    graph = b"".join(parts)
    checksum = 1469598103934665603
    for byte in graph:
        checksum = ((checksum ^ byte) * 1099511628211) % (1 << 64)
    return MAGIC + graph + struct.pack("<Q", checksum)


def chain(length, through_items):
    """A presentation at the head of a chain of `length` objects."""
    objects = [("Velmora.Dudeze.Presentation", {}, [])]
    for i in range(1, length + 1):
        objects.append(("Velmora.Dudeze.Link", {}, []))
        if through_items:
            objects[i - 1][2].append(("obj", i))
        else:
            objects[i - 1][1]["Next"] = ("obj", i)
    return document(objects)


def one_slide(slide_id):
    """A presentation whose one slide has the id `slide_id`."""
    return document([
        ("Velmora.Dudeze.Presentation", {"Dudeze": ("obj", 1), "Masters": ("obj", 3), "LayoutDudeze": ("obj", 7)},
         []),
        ("Velmora.Dudeze.SlideCollection", {}, [("obj", 2)]),
        ("Velmora.Dudeze.Slide", {"SlideId": ("uint", slide_id), "LayoutSlide": ("obj", 5)}, []),
        ("Velmora.Dudeze.MasterSlideCollection", {}, [("obj", 4)]),
        ("Velmora.Dudeze.MasterSlide", {"SlideId": ("uint", 0xFFFFFFFF), "LayoutDudeze": ("obj", 6)}, []),
        ("Velmora.Dudeze.LayoutSlide", {"Name": ("str", "Blank"), "LayoutType": ("uint", 3)}, []),
        ("Velmora.Dudeze.MasterLayoutSlideCollection", {}, [("obj", 5)]),
        ("Velmora.Dudeze.GlobalLayoutSlideCollection", {}, [("obj", 5)]),
    ])


class HostileDocumentTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_a_very_deep_chain_is_refused(self):
        for through_items in (False, True):
            with self.subTest(through_items=through_items):
                self.assertDotNetError("Velmora.Dudeze.PptxCorruptFileException", dudeze.Presentation,
                                       io.BytesIO(chain(200000, through_items)))
        with dudeze.Presentation(io.BytesIO(chain(1000, False))) as deck:
            self.assertEqual(len(deck.dudeze), 0)

    def test_ids_at_the_top_of_their_range_stop_nothing(self):
        for slide_id in (0x7FFFFFFF, 0xFFFFFFFF):
            with self.subTest(slide_id=hex(slide_id)):
                with dudeze.Presentation(io.BytesIO(one_slide(slide_id))) as deck:
                    layout = deck.layout_dudeze[0]
                    added = [deck.dudeze.add_empty_slide(layout) for _ in range(3)]
                    ids = [s.slide_id for s in deck.dudeze]
                    self.assertEqual(len(set(ids)), 4)
                    self.assertTrue(all(0 < i < 1 << 32 for i in ids))
                    self.assertTrue(all(s.slide_id < 1 << 31 for s in added))
                    self.assertEqual(deck.get_slide_by_id(added[-1].slide_id), added[-1])
                    clone = deck.masters.add_clone(deck.masters[0])
                    self.assertNotEqual(clone.slide_id, deck.masters[0].slide_id)
                with dudeze.Presentation() as fresh:
                    slide = fresh.dudeze.add_empty_slide(blank_layout(fresh))
                    self.assertEqual((fresh.dudeze[0].slide_id, slide.slide_id), (256, 257))


if __name__ == "__main__":
    unittest.main()
