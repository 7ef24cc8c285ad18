"""Zoom frames, section zoom frames and summary zoom frames with their
sections and section collection: the types' shapes and bindings, the hosts
their rows call, each kind added through every form of the shape collection,
a zoom's image, settings and target (None once the target has left its
presentation), a summary zoom's sections following the presentation's
sections, the collection as a sequence, and all of it kept through save and
load."""
import io
import os
import subprocess
import sys
import tempfile
import unittest

import velmora_support
from dudeze_frames_support import (OWN, REFERENCED, check_binding_order, check_members, check_missing_methods,
                                   check_types, property_bytes, set_property_bytes, shim_calls, standin)
from dudeze_generic_support import same_object_as
from dudeze_shape_support import dotnet
from dudeze_zoom_frames_tables import BINDING_COUNTS, BINDINGS, ENUMS, FOREIGN_ROWS, MEMBERS, TYPES
from velmora import dudeze, mirotal

INDEX_ERROR = "list index out of range"


def png_bytes(colour):
    bitmap = mirotal.Bitmap(4, 4)
    for y in range(4):
        for x in range(4):
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(colour))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        check_types(self, TYPES)

    def test_members_in_table_order(self):
        check_members(self, MEMBERS)

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)

    def test_bases(self):
        self.assertEqual([t.__name__ for t in dudeze.SummaryZoomSection.__mro__],
                         ["SummaryZoomSection", "SectionZoomFrame", "ZoomObject", "GraphicalObject", "Shape",
                          "object"])
        self.assertIs(dudeze.SummaryZoomFrame.__base__, dudeze.GraphicalObject)


class BindingTest(unittest.TestCase):
    def test_binding_order(self):
        check_binding_order(self, TYPES, BINDINGS, BINDING_COUNTS)

    def test_missing_methods(self):
        shim = {name: shim for name, (_, _, _, shim) in TYPES.items()}
        sections = ("SectionZoomFrame", "SummaryZoomSection", "ISummaryZoomSection")
        cases = [
            ((shim["IZoomObject"], "get_AsIGraphicalObject"),
             dict(dict.fromkeys(("ZoomObject", "ZoomFrame", "IZoomFrame", "ISectionZoomFrame") + sections, REFERENCED),
                  IZoomObject=OWN)),
            ((shim["ISectionZoomFrame"], "get_AsIZoomObject"),
             dict(dict.fromkeys(sections, REFERENCED), ISectionZoomFrame=OWN)),
            ((shim["ZoomFrame"], "set_TargetSlide"), {"ZoomFrame": OWN}),
            ((shim["SummaryZoomSection"], "set_Description"), {"SummaryZoomSection": OWN}),
            ((shim["ISummaryZoomSection"], "btp_IsAssignableTo"),
             {"ISummaryZoomSection": OWN, "SummaryZoomSection": REFERENCED}),
            ((shim["ISummaryZoomFrame"], "get_AsIGraphicalObject"),
             {"ISummaryZoomFrame": OWN, "SummaryZoomFrame": REFERENCED}),
            ((shim["ISummaryZoomSectionCollection"], "get_AsIEnumerable"),
             {"ISummaryZoomSectionCollection": OWN, "SummaryZoomSectionCollection": REFERENCED}),
            ((shim["SummaryZoomSectionCollection"], "btp_SqGetItemNoCheck"), {"SummaryZoomSectionCollection": OWN}),
            # the sections' generic enumerable: both collections iterate through it
            (("Velmora.Tessfold.Generic.SiApiEnumerable_098BA409", "GetEnumerator"),
             dict.fromkeys(("SummaryZoomSectionCollection", "ISummaryZoomSectionCollection"), REFERENCED)),
        ]
        check_missing_methods(self, TYPES, cases)


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation of three slides in sections "A" (the first two) and
    "B" (the third); the first slide holds no shapes."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slides = self.deck.dudeze
        for _ in range(2):
            self.slides.add_empty_slide(self.slides[0].layout_slide)
        self.shapes = self.slides[0].shapes
        self.shapes.clear()
        self.sections = self.deck.sections
        self.a = self.sections.add_section("A", self.slides[0])
        self.b = self.sections.add_section("B", self.slides[2])

    def tearDown(self):
        del self.deck, self.slides, self.shapes, self.sections, self.a, self.b
        super().tearDown()

    def image(self):
        image = dotnet("Velmora.Dudeze.PPImage")
        set_property_bytes(image, "BinaryData", b"\x89PNG....")
        return image


class AddTest(Deck):
    def test_every_form_makes_its_class(self):
        s, slide, image = self.shapes, self.slides[1], self.image()
        forms = [  # (form, class, index, target property, target, image)
            (lambda: s.add_zoom_frame(1, 2, 3, 4, slide), dudeze.ZoomFrame, -1, "target_slide", slide, None),
            (lambda: s.add_zoom_frame(1, 2, 3, 4, slide, image), dudeze.ZoomFrame, -1, "target_slide", slide, image),
            (lambda: s.insert_zoom_frame(0, 1, 2, 3, 4, None), dudeze.ZoomFrame, 0, "target_slide", None, None),
            (lambda: s.insert_zoom_frame(1, 1, 2, 3, 4, slide, image), dudeze.ZoomFrame, 1, "target_slide", slide,
             image),
            (lambda: s.add_section_zoom_frame(1, 2, 3, 4, self.b), dudeze.SectionZoomFrame, -1, "target_section",
             self.b, None),
            (lambda: s.add_section_zoom_frame(1, 2, 3, 4, self.a, image), dudeze.SectionZoomFrame, -1,
             "target_section", self.a, image),
            (lambda: s.insert_section_zoom_frame(2, 1, 2, 3, 4, self.a), dudeze.SectionZoomFrame, 2,
             "target_section", self.a, None),
            (lambda: s.insert_section_zoom_frame(0, 1, 2, 3, 4, None, None), dudeze.SectionZoomFrame, 0,
             "target_section", None, None),
            (lambda: s.add_summary_zoom_frame(1, 2, 3, 4), dudeze.SummaryZoomFrame, -1, None, None, None),
            (lambda: s.insert_summary_zoom_frame(1, 1, 2, 3, 4), dudeze.SummaryZoomFrame, 1, None, None, None),
        ]
        for number, (form, cls, index, prop, target, shown) in enumerate(forms):
            with self.subTest(form=number):
                frame = form()
                self.assertIs(type(frame), cls)
                self.assertEqual(self.shapes[index], frame)
                self.assertEqual((frame.x, frame.y, frame.width, frame.height), (1, 2, 3, 4))
                if prop:
                    self.assertEqual(getattr(frame, prop), target)
                    self.assertEqual(frame.image, shown)


class ZoomTest(Deck):
    def test_rows_call_their_hosts(self):
        zoom = self.shapes.add_zoom_frame(0, 0, 10, 10, self.slides[1])
        section = self.shapes.add_summary_zoom_frame(0, 0, 10, 10).summary_zoom_collection[0]
        views = {"ZoomObject": zoom, "ZoomFrame": zoom,
                 "SectionZoomFrame": self.shapes.add_section_zoom_frame(0, 0, 10, 10, self.a), "IZoomFrame": same_object_as(dudeze.IZoomFrame, zoom),
                 "SummaryZoomSection": section,
                 "ISummaryZoomSection": same_object_as(dudeze.ISummaryZoomSection, section),
                 "SummaryZoomFrame": self.shapes[1],
                 "SummaryZoomSectionCollection": self.shapes[1].summary_zoom_collection}
        for (name, prop), call in FOREIGN_ROWS.items():
            with self.subTest(name=name, prop=prop):
                standin.journal_clear()
                getattr(views[name], prop)
                self.assertEqual(shim_calls()[0], call)

    def test_settings_and_image(self):
        zoom = self.shapes.add_zoom_frame(0, 0, 10, 10, self.slides[1])
        self.assertEqual((zoom.image_type, zoom.return_to_parent, zoom.show_background, zoom.transition_duration,
                          zoom.image), (dudeze.ZoomImageType.PREVIEW, False, True, 1.0, None))
        self.assertIs(type(zoom.image_type), int)
        for prop, value, back in (("image_type", dudeze.ZoomImageType.COVER, dudeze.ZoomImageType.COVER),
                                  ("image_type", int(dudeze.ZoomImageType.PREVIEW), dudeze.ZoomImageType.PREVIEW),
                                  ("return_to_parent", True, True), ("show_background", False, False),
                                  ("transition_duration", 0.3, 0.30000001192092896)):
            with self.subTest(prop=prop, value=value):
                setattr(zoom, prop, value)
                self.assertEqual(getattr(zoom, prop), back)
        image = self.image()
        zoom.image = image
        self.assertEqual(property_bytes(zoom.image, "BinaryData"), b"\x89PNG....")
        zoom.image = None
        self.assertIsNone(zoom.image)
        with self.assertRaises(TypeError) as caught:
            zoom.target_slide = self.a
        self.assertEqual(str(caught.exception), "can't build ISlide value from 'velmora.dudeze.Section'")
        self.assertIs(type(zoom.as_i_zoom_object), dudeze.ZoomFrame)
        self.assertIs(type(zoom.shape_lock), dudeze.GraphicalObjectLock)

    def test_targets_are_kept_until_they_leave(self):
        zoom = self.shapes.add_zoom_frame(0, 0, 10, 10, self.slides[2])
        section_zoom = self.shapes.add_section_zoom_frame(0, 0, 10, 10, self.b)
        self.assertEqual((zoom.target_slide, section_zoom.target_section), (self.slides[2], self.b))
        self.assertIs(type(zoom.target_slide), dudeze.Slide)
        self.assertIs(type(section_zoom.target_section), dudeze.Section)
        zoom.target_slide = self.slides[1]
        self.assertEqual(zoom.target_slide, self.slides[1])
        self.slides.remove(self.slides[1])
        self.sections.remove_section(self.b)
        self.assertEqual((zoom.target_slide, section_zoom.target_section), (None, None))
        zoom.target_slide = None
        self.assertIsNone(zoom.target_slide)
        other = dudeze.Presentation()
        zoom.target_slide = other.dudeze[0]
        self.assertIsNone(zoom.target_slide)
        del other


class SummaryTest(Deck):
    def setUp(self):
        super().setUp()
        self.summary = self.shapes.add_summary_zoom_frame(0, 0, 400, 200)
        self.items = self.summary.summary_zoom_collection

    def tearDown(self):
        del self.summary, self.items
        super().tearDown()

    def targets(self):
        return [s.target_section for s in self.items]

    def test_sections_follow_the_presentation(self):
        self.assertEqual(self.summary.layout, dudeze.ZoomLayout.GRID_LAYOUT)
        self.assertIs(type(self.items), dudeze.SummaryZoomSectionCollection)
        self.assertEqual(self.targets(), [self.a, self.b])
        self.assertEqual([(s.title, type(s)) for s in self.items], [("A", dudeze.SummaryZoomSection),
                                                                    ("B", dudeze.SummaryZoomSection)])
        # laid out side by side over the frame
        self.assertEqual([(s.x, s.y, s.width, s.height) for s in self.items], [(0, 0, 200, 200), (200, 0, 200, 200)])
        self.sections.remove_section(self.a)
        self.assertEqual(self.targets(), [self.b])
        self.assertEqual(len(self.items), 1)
        c = self.sections.append_empty_section("C")
        self.assertEqual(self.targets(), [self.b])
        added = self.items.add_summary_zoom_section(c)
        self.assertIs(type(added), dudeze.SummaryZoomSection)
        self.assertEqual(self.items.add_summary_zoom_section(c), added)
        self.assertEqual(self.targets(), [self.b, c])
        self.assertEqual(self.items.get_summary_section(c), added)
        self.assertEqual(self.items.index_of(added), 1)
        self.assertEqual(self.items.index_of(summary_zoom_section=added), 1)
        self.items.remove_summary_zoom_section(c)
        self.assertEqual((self.targets(), self.items.get_summary_section(c), self.items.index_of(added)),
                         ([self.b], None, -1))
        self.items.clear()
        self.assertEqual(len(self.items), 0)
        other = dudeze.Presentation()
        foreign = other.sections.add_section("X", other.dudeze[0])
        self.assertDotNetError("System.ArgumentException", self.items.add_summary_zoom_section, foreign)
        self.assertDotNetError("System.ArgumentNullException", self.items.add_summary_zoom_section, None)
        del foreign, other

    def test_sections_keep_what_is_set(self):
        first = self.items[0]
        first.title, first.description = "Start", "The first part"
        first.transition_duration = 2.5
        self.assertEqual((first.title, first.description, first.transition_duration), ("Start", "The first part", 2.5))
        first.title = None
        self.assertIsNone(first.title)
        self.assertIs(type(first.as_i_section_zoom_frame), dudeze.SummaryZoomSection)
        self.assertEqual(first.target_section, self.a)

    def test_sequence(self):
        items = self.items
        self.assertEqual(items[-1].target_section, self.b)
        self.assertEqual([s.target_section for s in items[0:5]], [self.a, self.b])
        self.assertEqual([s.target_section for s in items[::-1]], [self.b, self.a])
        self.assertEqual(items[5:2], [])
        self.assertEqual([s.target_section for s in reversed(items)], [self.b, self.a])
        for key, error, text in ((2, IndexError, INDEX_ERROR), (2 ** 40, IndexError, None),
                                 ("0", TypeError, "list indices must be integers or slices, not str")):
            with self.subTest(key=key):
                with self.assertRaises(error) as caught:
                    items[key]
                if text:
                    self.assertEqual(str(caught.exception), text)
        with self.assertRaises(TypeError):
            items[0] = items[1]
        with self.assertRaises(TypeError):
            del items[0]
        self.assertEqual(len(items + [1]), 3)
        self.assertEqual(len(items * 2), 4)
        self.assertEqual(len(items.copy()), 2)
        self.assertTrue(items.contains(items[0]))
        self.assertIn(items[1], items)
        self.assertEqual(items.length, 2)
        zoom = self.shapes.add_zoom_frame(0, 0, 1, 1, self.slides[1])
        with self.assertRaises(TypeError) as caught:
            items.index_of(zoom)
        self.assertEqual(str(caught.exception), "can't build ISummaryZoomSection value from 'velmora.dudeze.ZoomFrame'")
        with self.assertRaises(TypeError):
            items.index_of(section=items[0])
        self.items.clear()
        with self.assertRaises(IndexError):
            items[-1]


class PictureTest(Deck):
    """A zoom without an image of its own shows its target's picture."""

    RED, BLUE, WHITE = 0xFFFF0000, 0xFF0000FF, 0xFFFFFFFF

    def paint(self, slide, colour):
        shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 720, 540)
        shape.fill_format.fill_type = dudeze.FillType.SOLID
        shape.fill_format.solid_fill_color.color = mirotal.Color.from_argb(colour)
        shape.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL

    def at(self, x, y):
        return self.slides[0].get_thumbnail(1, 1).get_pixel(x, y).to_argb() & 0xFFFFFFFF

    def test_each_zoom_kind_shows_its_target(self):
        self.paint(self.slides[1], self.RED)
        self.paint(self.slides[2], self.BLUE)
        zoom = self.shapes.add_zoom_frame(20, 20, 200, 150, self.slides[1])
        self.shapes.add_section_zoom_frame(300, 20, 200, 150, self.b)
        self.assertEqual([self.at(120, 95), self.at(400, 95), self.at(600, 300)], [self.RED, self.BLUE, self.WHITE])
        # an image of its own takes the preview's place
        zoom.image = self.deck.images.add_image(png_bytes(0xFF00FF00))
        self.assertEqual(self.at(120, 95), 0xFF00FF00)
        del zoom

    def test_a_summary_shows_each_sections_first_slide_and_stops_at_itself(self):
        self.paint(self.slides[2], self.BLUE)
        self.shapes.add_summary_zoom_frame(0, 300, 400, 200)  # cells: A (this slide) and B
        self.assertEqual(self.at(300, 400), self.BLUE)
        self.assertEqual(self.at(600, 100), self.WHITE)

    def test_a_target_gone_shows_nothing(self):
        self.paint(self.slides[1], self.RED)
        self.shapes.add_zoom_frame(20, 20, 200, 150, self.slides[1])
        self.slides.remove_at(1)
        self.assertEqual(self.at(120, 95), self.WHITE)


class SaveLoadTest(Deck):
    def test_kept_through_save_and_load(self):
        zoom = self.shapes.add_zoom_frame(0, 0, 10, 10, self.slides[2], self.image())
        zoom.image_type = dudeze.ZoomImageType.COVER
        self.shapes.add_section_zoom_frame(0, 0, 10, 10, self.b)
        summary = self.shapes.add_summary_zoom_frame(0, 0, 100, 100)
        summary.summary_zoom_collection[1].title = "Second"
        buffer = io.BytesIO()
        self.deck.save(buffer, dudeze.export.SaveFormat.PPT)  # a package holds no zoom frame
        buffer.seek(0)
        loaded = dudeze.Presentation(buffer)
        z, s, m = loaded.dudeze[0].shapes
        self.assertEqual([type(x) for x in (z, s, m)], [dudeze.ZoomFrame, dudeze.SectionZoomFrame,
                                                        dudeze.SummaryZoomFrame])
        self.assertEqual((z.target_slide, z.image_type), (loaded.dudeze[2], dudeze.ZoomImageType.COVER))
        self.assertEqual(property_bytes(z.image, "BinaryData"), b"\x89PNG....")
        sections = list(loaded.sections)
        self.assertEqual(s.target_section, sections[1])
        self.assertEqual([(x.target_section, x.title) for x in m.summary_zoom_collection],
                         [(sections[0], "A"), (sections[1], "Second")])
        del z, s, m, sections, loaded, zoom, summary


class ExampleTest(unittest.TestCase):
    """examples/frames_and_zooms.py saves a slide with every kind of frame,
    loads it back and prints what each kept."""

    def test_every_frame_comes_back(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                              "frames_and_zooms.py")
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([sys.executable, script, os.path.join(folder, "deck.vlmp")],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [
            "PictureFrame     ELLIPSE, width scale 0.5",
            "AudioFrame       embedded",
            "AudioFrame       linked to music/theme.mp3",
            "VideoFrame       linked to clips/demo.mp4, full screen True",
            "OleObjectFrame   Figures (Excel.Sheet) linked to figures.xlsx",
            "ZoomFrame        zooms to slide 3",
            "SectionZoomFrame zooms to section Results",
            "SummaryZoomFrame sections Start here (Introduction), Results (Results)",
        ])


if __name__ == "__main__":
    unittest.main()
