"""What a presentation holds besides its slides: document properties with
typed custom properties and their by-reference reads, view properties,
slide show settings, slide and notes sizes, the protection manager and the
sections."""
import ctypes
import datetime
import io
import json
import re
import sys
import textwrap
import unittest
import uuid

import dudeze_generic_support as support
import velmora_support
from dudeze_presentation_tables import ASSEMBLY, SHIM, TYPES
from velmora import dudeze, mirotal

standin = velmora_support.standin()
DOC_SHIM = SHIM + TYPES["DocumentProperties"][3]
SIZE_SHIM = SHIM + TYPES["DudezEize"][3]

UTC = datetime.timezone.utc


def calls(shim, method=None):
    return [c[2:] for c in standin.calls(shim, method) if c[0] == ASSEMBLY]


class CustomPropertyTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    # value given to set_custom_property_value, the overload it reaches, a
    # typed seed that reads it back, the value read back
    SET_CASES = [
        ("bool", True, "call_000_SetCustomPropertyValue", [False], True),
        ("int", 7, "call_001_SetCustomPropertyValue", [0], 7),
        ("datetime", datetime.datetime(2020, 1, 2, 3, 4, 5), "call_002_SetCustomPropertyValue",
         [datetime.datetime(1, 1, 1)], datetime.datetime(2020, 1, 2, 3, 4, 5)),
        ("aware datetime", datetime.datetime(2020, 1, 2, 3, 4, 5, tzinfo=UTC), "call_002_SetCustomPropertyValue",
         [datetime.date(1, 1, 1)], datetime.datetime(2020, 1, 2, 3, 4, 5, tzinfo=UTC)),
        ("str", "text", "call_003_SetCustomPropertyValue", ["seed"], "text"),
        ("None", None, "call_003_SetCustomPropertyValue", ["seed"], None),
        ("fractional float", 2.75, "call_004_SetCustomPropertyValue", [2 ** 40], 2.75),
        # Int32 takes -2**31 ... 2**32-1, the upper half as the int32 of the same bits
        ("Int32 lowest", -2 ** 31, "call_001_SetCustomPropertyValue", [0], -2 ** 31),
        ("Int32 upper half", 2 ** 31, "call_001_SetCustomPropertyValue", [0], -2 ** 31),
        ("Int32 highest", 2 ** 32 - 1, "call_001_SetCustomPropertyValue", [0], -1),
        ("just beyond Int32", 2 ** 32, "call_004_SetCustomPropertyValue", [2 ** 40], float(2 ** 32)),
        ("int beyond Int32", 2 ** 63, "call_004_SetCustomPropertyValue", [2 ** 40], float(2 ** 63)),
        # a float that a Single cannot hold exactly reaches the Double overloads
        ("float beyond Single", 0.1, "call_005_SetCustomPropertyValue", [0.1], 0.1),
        ("third", 1 / 3, "call_005_SetCustomPropertyValue", [0.5 ** 30 + 0.1], 1 / 3),
    ]

    def test_typed_values(self):
        props = dudeze.DocumentProperties()
        for label, value, delegate, seed, back in self.SET_CASES:
            with self.subTest(label):
                standin.journal_clear()
                self.assertIsNone(props.set_custom_property_value(label, value))
                self.assertEqual([c[0] for c in calls(DOC_SHIM) if "Set" in c[0]], [delegate])
                out = list(seed)
                self.assertIsNone(props.get_custom_property_value(name=label, value=out))
                self.assertEqual(out, [back])
                if back is not None:
                    self.assertIs(type(out[0]), type(back))
        self.assertEqual(props.count_of_custom_properties, len(self.SET_CASES))
        self.assertEqual([props.get_custom_property_name(i) for i in range(len(self.SET_CASES))],
                         [case[0] for case in self.SET_CASES])

    def test_by_reference_lists(self):
        props = dudeze.DocumentProperties()
        props.set_custom_property_value("flag", True)
        props.set_custom_property_value("name", "x")
        for label, out, after in (("empty", [], [True]), ("None", [None], [True]), ("bool", [False, "kept"], [True, "kept"])):
            with self.subTest(label):
                props.get_custom_property_value("flag", out)
                self.assertEqual(out, after)
        out = ["a", "b"]
        props.get_custom_property_value("name", out)
        self.assertEqual(out, ["x", "b"])
        for bad in ((True,), type("Sub", (list,), {})([True])):
            with self.subTest(bad=type(bad).__name__):
                texts = self.assertNoFormMatched(6, props.get_custom_property_value, "flag", bad)
                self.assertTrue(texts[0].startswith("argument should be empty list or list contains default value"))

    def test_wrong_type_and_missing(self):
        props = dudeze.DocumentProperties()
        props.set_custom_property_value("count", 3)
        out = []
        self.assertDotNetError("System.InvalidCastException", props.get_custom_property_value, "count", out)
        self.assertEqual(out, [])
        self.assertDotNetError("System.ArgumentException", props.get_custom_property_value, "absent", [0])
        self.assertDotNetError("System.ArgumentOutOfRangeException", props.get_custom_property_name, 1)
        self.assertNoFormMatched(6, props.set_custom_property_value, 1, 2)

    def test_remove_contains_clear(self):
        props = dudeze.DocumentProperties()
        for name in ("a", "b", "c"):
            props.set_custom_property_value(name, name)
        props.title = "kept apart"
        self.assertIs(props.remove_custom_property("b"), True)
        self.assertIs(props.remove_custom_property("b"), False)
        self.assertIs(props.contains_custom_property("c"), True)
        self.assertEqual([props.get_custom_property_name(i) for i in range(2)], ["a", "c"])
        props.clear_built_in_properties()
        self.assertEqual(props.title, "")
        self.assertEqual(props.count_of_custom_properties, 2)
        props.clear_custom_properties()
        self.assertEqual(props.count_of_custom_properties, 0)

    def test_clones(self):
        props = dudeze.DocumentProperties()
        props.author = "Ada"
        props.set_custom_property_value("n", 1)
        for clone in (props.clone(), props.clone_t()):
            with self.subTest(type(clone).__name__):
                self.assertIs(type(clone), dudeze.DocumentProperties)
                self.assertEqual(clone.author, "Ada")
                clone.set_custom_property_value("n", 2)
                out = [0]
                props.get_custom_property_value("n", out)
                self.assertEqual(out, [1])
        with self.assertRaises(TypeError):
            dudeze.DocumentProperties(1)

    def test_built_in_values(self):
        props = dudeze.DocumentProperties()
        naive = datetime.datetime(2021, 3, 4, 5, 6, 7)
        aware = datetime.datetime(2021, 3, 4, 5, 6, 7, tzinfo=datetime.timezone(datetime.timedelta(hours=2)))
        props.created_time = naive
        props.last_saved_time = aware
        self.assertEqual(props.created_time, naive)
        self.assertIsNone(props.created_time.tzinfo)
        self.assertEqual(props.last_saved_time, aware)
        self.assertIs(props.last_saved_time.tzinfo, UTC)
        props.total_editing_time = datetime.timedelta(hours=1, microseconds=3)
        self.assertEqual(props.total_editing_time, datetime.timedelta(hours=1, microseconds=3))
        props.shared_doc = True
        self.assertIs(props.shared_doc, True)
        with self.assertRaises(TypeError):
            del props.title
        with self.assertRaises(AttributeError):
            props.app_version = "1"


class ViewAndShowTest(velmora_support.LiveHandlesTestCase):
    def test_view_properties(self):
        view = dudeze.Presentation().view_properties
        self.assertIs(type(view), dudeze.ViewProperties)
        view.last_view = dudeze.ViewType.SLIDE_SORTER_VIEW
        self.assertEqual(view.last_view, dudeze.ViewType.SLIDE_SORTER_VIEW)
        self.assertIs(type(view.last_view), int)
        view.show_comments = -1
        self.assertEqual(view.show_comments, -1)
        with self.assertRaises(OverflowError):
            view.show_comments = 128
        with self.assertRaises(TypeError):
            view.last_view = True
        restored = view.normal_view_properties.restored_left
        self.assertIs(type(restored), dudeze.NormalViewRestoredProperties)
        restored.dimension_size = 0.1
        self.assertEqual(view.normal_view_properties.restored_left.dimension_size, 0.10000000149011612)
        view.slide_view_properties.scale = 66
        self.assertEqual(view.slide_view_properties.scale, 66)
        self.assertEqual(view.notes_view_properties.scale, 0)

    def test_slide_show_settings(self):
        show = dudeze.Presentation().slide_show_settings
        kinds = (dudeze.PresentedBySpeaker, dudeze.BrowsedByIndividual, dudeze.BrowsedAtKiosk)
        for kind in kinds:
            with self.subTest(kind.__name__):
                show.slide_show_type = kind()
                back = show.slide_show_type
                self.assertIs(type(back), dudeze.DudezEhowType)  # class results are the declared class
                show.slide_show_type = back
        with self.assertRaises(TypeError) as caught:
            show.slide_show_type = dudeze.DudezeRange()
        self.assertEqual(str(caught.exception), "can't build DudezEhowType value from 'velmora.dudeze.DudezeRange'")
        individual = dudeze.BrowsedByIndividual()
        individual.show_scrollbar = True
        self.assertIs(individual.show_scrollbar, True)
        span = show.dudeze
        span.start, span.end = 2, 2 ** 32 - 1
        self.assertEqual((show.dudeze.start, show.dudeze.end), (2, 2 ** 32 - 1))
        self.assertEqual(show.dudeze, span)
        with self.assertRaises(OverflowError):
            span.start = -1
        with self.assertRaises(TypeError):
            span.start = True
        with self.assertRaises(TypeError):
            dudeze.BrowsedAtKiosk(1)


class SizeTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_set_size_overloads(self):
        size = dudeze.Presentation().slide_size
        cases = [
            ((dudeze.DudezEizeType.A4_PAPER, dudeze.DudezEizeScaleType.ENSURE_FIT), {}, "call_000_SetSize"),
            ((720.0, 540.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE), {}, "call_001_SetSize"),
            ((), {"width": 720, "height": 540, "scale_type": 0}, "call_001_SetSize"),
            ((), {"type": int(dudeze.DudezEizeType.LETTER_PAPER), "scale_type": 0}, "call_000_SetSize"),
        ]
        for args, kwargs, delegate in cases:
            with self.subTest(delegate=delegate, args=args, kwargs=kwargs):
                standin.journal_clear()
                self.assertIsNone(size.set_size(*args, **kwargs))
                self.assertEqual([c[0] for c in calls(SIZE_SHIM)], [delegate])
        self.assertNoFormMatched(2, size.set_size, True, 0)
        size.orientation = dudeze.SlideOrientation.PORTRAIT
        self.assertEqual(size.orientation, dudeze.SlideOrientation.PORTRAIT)
        with self.assertRaises(AttributeError):
            size.type = 1
        self.assertIs(type(dudeze.NotesSize()), dudeze.NotesSize)
        with self.assertRaises(TypeError):
            dudeze.NotesSize(1)


    def test_new_size_type_and_orientation(self):
        size = dudeze.Presentation().slide_size
        self.assertEqual((size.type, size.orientation), (dudeze.DudezEizeType.ON_SCREEN, dudeze.SlideOrientation.LANDSCAPE))

    # (type, scale rule, the new size, the frame of a shape at (60, 90, 120, 180) on 720 x 540)
    TYPED_SIZES = [
        ("A4_PAPER", "DO_NOT_SCALE", (780, 540), (60, 90, 120, 180)),
        ("A4_PAPER", "ENSURE_FIT", (780, 540), (90, 90, 120, 180)),
        ("ON_SCREEN_16X9", "ENSURE_FIT", (720, 405), (135, 67.5, 90, 135)),
        ("ON_SCREEN_16X9", "MAXIMIZE", (720, 405), (60, 22.5, 120, 180)),
        ("WIDESCREEN", "MAXIMIZE", (960, 540), (80, 30, 160, 240)),
        ("CUSTOM", "ENSURE_FIT", (720, 540), (60, 90, 120, 180)),
    ]

    def test_set_size_by_type(self):
        from dudeze_shape_support import add_shape, box
        for type_name, rule, (width, height), frame in self.TYPED_SIZES:
            with self.subTest(type=type_name, scale=rule):
                p = dudeze.Presentation()
                shape = add_shape(p.dudeze[0].shapes, frame=(60, 90, 120, 180))
                size = p.slide_size
                self.assertIsNone(size.set_size(getattr(dudeze.DudezEizeType, type_name),
                                                getattr(dudeze.DudezEizeScaleType, rule)))
                self.assertEqual(size.type, getattr(dudeze.DudezEizeType, type_name))
                self.assertEqual((size.size.width, size.size.height), (width, height))
                self.assertEqual(tuple(round(v, 3) for v in box(shape)), frame)
        p = dudeze.Presentation()
        p.slide_size.orientation = dudeze.SlideOrientation.PORTRAIT
        p.slide_size.set_size(dudeze.DudezEizeType.A4_PAPER, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        self.assertEqual((p.slide_size.size.width, p.slide_size.size.height), (540, 780))
        self.assertDotNetError("System.ArgumentOutOfRangeException", p.slide_size.set_size, 12345, 0)
        self.assertEqual(p.slide_size.type, dudeze.DudezEizeType.A4_PAPER)

    def test_sizes_as_sizef(self):
        p = dudeze.Presentation()
        # name: the holder as the presentation hands it out, and through its interface
        holders = [("slide size", p.slide_size, (720.0, 540.0)), ("notes size", p.notes_size, (540.0, 720.0))]
        holders += [(label + " as interface", support.same_object_as(getattr(dudeze, "I" + type(h).__name__), h), wh)
                    for label, h, wh in holders]
        for label, holder, (width, height) in holders:
            with self.subTest(label):
                size = holder.size
                self.assertIs(type(size), mirotal.SizeF)
                self.assertEqual((size.width, size.height), (width, height))
                self.assertIsNot(holder.size, size)  # a new value each read
        p.slide_size.set_size(1024.5, 768.25, dudeze.DudezEizeScaleType.MAXIMIZE)
        self.assertEqual((p.slide_size.size.width, p.slide_size.size.height), (1024.5, 768.25))
        self.assertEqual(p.slide_size.type, dudeze.DudezEizeType.CUSTOM)
        self.assertDotNetError("System.ArgumentException", p.slide_size.set_size, 0.0, 10.0, 0)
        with self.assertRaises(AttributeError):
            p.slide_size.size = mirotal.SizeF(1, 2)
        for notes in (p.notes_size, support.same_object_as(dudeze.INotesSize, p.notes_size), dudeze.NotesSize()):
            with self.subTest(type(notes).__name__):
                notes.size = mirotal.SizeF(100.5, 200.25)
                self.assertEqual((notes.size.width, notes.size.height), (100.5, 200.25))
                for value, name in (((1.0, 2.0), "tuple"), (mirotal.Size(1, 2), "velmora.mirotal.Size"),
                                    (None, "NoneType")):
                    with self.assertRaises(TypeError) as caught:
                        notes.size = value
                    self.assertEqual(str(caught.exception), "argument should be SizeF, not '%s'" % name)
                self.assertEqual(notes.size.width, 100.5)

    def test_sizes_saved(self):
        p = dudeze.Presentation()
        p.slide_size.set_size(960.0, 540.0, 0)
        p.notes_size.size = mirotal.SizeF(300.0, 400.0)
        stream = io.BytesIO()
        p.save(stream, 0)
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue()))
        self.assertEqual((loaded.slide_size.size.width, loaded.slide_size.size.height), (960.0, 540.0))
        self.assertEqual((loaded.notes_size.size.width, loaded.notes_size.size.height), (300.0, 400.0))


class ProtectionTest(velmora_support.LiveHandlesTestCase):
    def test_write_protection(self):
        p = dudeze.Presentation()
        manager = p.protection_manager
        self.assertIs(type(manager), dudeze.ProtectionManager)
        self.assertIs(manager.is_write_protected, False)
        manager.set_write_protection(password="pen")
        self.assertIs(manager.check_write_protection("pen"), True)
        self.assertIs(manager.check_write_protection("ink"), False)
        self.assertIs(manager.check_write_protection(None), False)
        stream = io.BytesIO()
        p.save(stream, 0)
        self.assertNotIn(b"pen", stream.getvalue())
        self.assertNotIn("pen".encode("utf-16-le"), stream.getvalue())
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue())).protection_manager
        self.assertIs(loaded.is_write_protected, True)
        self.assertIs(loaded.check_write_protection("pen"), True)
        loaded.remove_write_protection()
        self.assertIs(loaded.is_write_protected, False)
        self.assertIs(loaded.check_write_protection("pen"), False)

    def test_flags_and_refusals(self):
        manager = dudeze.Presentation().protection_manager
        manager.read_only_recommended = True
        self.assertIs(manager.read_only_recommended, True)
        for bad in (1, 0):
            with self.assertRaises(TypeError) as caught:
                manager.read_only_recommended = bad
            self.assertEqual(str(caught.exception), "can't build bool from 'int'")
        with self.assertRaises(TypeError):
            manager.remove_encryption(1)
        with self.assertRaises(TypeError) as caught:
            manager.encrypt(5)
        self.assertEqual(str(caught.exception), "can't build String from 'int'")
        with self.assertRaises(RuntimeError):
            manager.encrypt(encryption_password=None)
        manager.encrypt("k")
        self.assertEqual((manager.is_encrypted, manager.encryption_password), (True, "k"))
        for name in ("is_encrypted", "is_write_protected", "encryption_password"):
            with self.assertRaises(AttributeError):
                setattr(manager, name, True)


def a_slide():
    """A slide of the stand-in's, in a Slide wrapper that owns its handle."""
    slide = dudeze.Slide.__new__(dudeze.Slide)
    handle = standin.gen_new_object(b"Velmora.Dudeze.Slide")
    ctypes.c_void_p.from_address(id(slide) + object.__basicsize__).value = handle
    return slide


class SectionTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def names(self, sections):
        return [s.name for s in sections]

    def test_changes(self):
        p = dudeze.Presentation()
        sections = p.sections
        self.assertIs(type(sections), dudeze.SectionCollection)
        self.assertEqual(len(sections), 0)
        intro = sections.add_section("Intro", a_slide())
        self.assertIs(type(intro), dudeze.Section)
        body = sections.append_empty_section(name="Body")
        start = sections.add_empty_section("Start", 0)
        self.assertEqual(self.names(sections), ["Start", "Intro", "Body"])
        self.assertEqual((sections.index_of(body), sections.index_of(None)), (2, -1))
        self.assertIsNone(sections.reorder_section_with_dudeze(start, 2))
        self.assertEqual(self.names(sections), ["Intro", "Body", "Start"])
        sections.remove_section(body)
        sections.remove_section_with_dudeze(start)
        self.assertEqual(self.names(sections), ["Intro"])
        self.assertDotNetError("System.ArgumentException", sections.remove_section, body)
        self.assertDotNetError("System.ArgumentOutOfRangeException", sections.add_empty_section, "Far", 9)
        with self.assertRaises(TypeError):
            sections.add_section("Intro only")
        with self.assertRaises(TypeError) as caught:
            sections.add_empty_section("x", True)
        self.assertEqual(str(caught.exception), "can't build 'Int32' from 'bool'")
        sections.clear()
        self.assertEqual(len(sections), 0)

    def test_sequence(self):
        sections = dudeze.Presentation().sections
        for name in ("a", "b", "c"):
            sections.append_empty_section(name)
        self.assertEqual((len(sections), sections.length, len(list(sections))), (3, 3, 3))
        self.assertEqual(sections[-1].name, "c")
        self.assertEqual(self.names(sections[::-1]), ["c", "b", "a"])
        self.assertEqual(sections[1:1], [])
        for index in (3, -4, 2 ** 32):
            with self.assertRaises(IndexError) as caught:
                sections[index]
            self.assertEqual(str(caught.exception), "list index out of range")
        with self.assertRaises(TypeError) as caught:
            sections["a"]
        self.assertEqual(str(caught.exception), "list indices must be integers or slices, not str")
        self.assertIs(sections.contains(sections[0]), True)
        self.assertIs(type(sections.as_i_collection), dudeze.SectionCollection)

    def test_sections_hold_runs_of_slides(self):
        p = dudeze.Presentation()
        layout = p.dudeze[0].layout_slide
        for _ in range(4):
            p.dudeze.add_empty_slide(layout)
        s = list(p.dudeze)
        sections = p.sections
        first, second, third = (sections.add_section(name, s[i]) for name, i in (("1", 0), ("2", 2), ("3", 4)))
        empty = sections.append_empty_section("empty")

        def runs():
            return [[s.index(slide) for slide in section.get_dudeze_list_of_section()] for section in sections]

        def order():
            return [s.index(slide) for slide in p.dudeze]

        self.assertEqual(runs(), [[0, 1], [2, 3], [4], []])
        sections.reorder_section_with_dudeze(first, 2)
        self.assertEqual((self.names(sections), order()), (["2", "3", "1", "empty"], [2, 3, 4, 0, 1]))
        sections.reorder_section_with_dudeze(second, 3)
        self.assertEqual((self.names(sections), order()), (["3", "1", "empty", "2"], [4, 0, 1, 2, 3]))
        self.assertEqual(runs(), [[4], [0, 1], [], [2, 3]])
        self.assertEqual([slide.slide_number for slide in p.dudeze], [1, 2, 3, 4, 5])
        sections.remove_section(first)  # its slides join the section before
        self.assertEqual((self.names(sections), order()), (["3", "empty", "2"], [4, 0, 1, 2, 3]))
        self.assertEqual(runs(), [[4, 0, 1], [], [2, 3]])
        sections.remove_section_with_dudeze(third)
        self.assertEqual((self.names(sections), order()), (["empty", "2"], [2, 3]))
        self.assertEqual([slide.slide_number for slide in p.dudeze], [1, 2])
        sections.remove_section_with_dudeze(empty)
        self.assertEqual((self.names(sections), order()), (["2"], [2, 3]))

    def test_reading_a_section_leaves_its_slides_in_the_deck(self):
        def new_deck():
            return dudeze.Presentation()

        def loaded_deck():
            stream = io.BytesIO()
            dudeze.Presentation().save(stream, 0)
            return dudeze.Presentation(io.BytesIO(stream.getvalue()))

        for label, make in (("new", new_deck), ("loaded", loaded_deck)):
            with self.subTest(label):
                p = make()
                p.sections.add_section("A", p.dudeze[0])
                listed = p.sections[0].get_dudeze_list_of_section()
                self.assertEqual(list(listed), [p.dudeze[0]])
                del listed
                self.assertIs(type(p.dudeze[0].get_thumbnail(1, 1)), mirotal.Bitmap)
                self.assertEqual(p.dudeze.index_of(p.dudeze[0]), 0)

    def test_clone_goes_to_the_end_of_its_section(self):
        # section cloned into, where the clone lands, each section's slides
        # after (by the names of the slides: a0 a1 b0 c0, e for empty, x the clone)
        cases = [
            ("first", "a", 2, [["a0", "a1", "x"], ["b0"], [], ["c0"]]),
            ("middle", "b", 3, [["a0", "a1"], ["b0", "x"], [], ["c0"]]),
            ("last", "c", 4, [["a0", "a1"], ["b0"], [], ["c0", "x"]]),
            ("empty", "e", 3, [["a0", "a1"], ["b0"], ["x"], ["c0"]]),
            ("none", None, 4, [["a0", "a1"], ["b0"], [], ["c0", "x"]]),
        ]
        for label, into, index, runs in cases:
            with self.subTest(label):
                p = dudeze.Presentation()
                layout = p.dudeze[0].layout_slide
                for _ in range(4):
                    p.dudeze.add_empty_slide(layout)
                p.dudeze.remove_at(0)
                names = ["a0", "a1", "b0", "c0"]
                for slide, name in zip(p.dudeze, names):
                    slide.name = name
                sections = {"a": p.sections.add_section("a", p.dudeze[0]),
                            "b": p.sections.add_section("b", p.dudeze[2]),
                            "e": p.sections.append_empty_section("e"),
                            "c": p.sections.add_section("c", p.dudeze[3]),
                            None: None}
                source = p.dudeze[1]
                clone = p.dudeze.add_clone(source, sections[into])
                clone.name = "x"
                self.assertEqual(p.dudeze.index_of(clone), index)
                self.assertEqual([[slide.name for slide in s.get_dudeze_list_of_section()] for s in p.sections], runs)
                self.assertEqual([slide.slide_number for slide in p.dudeze], [1, 2, 3, 4, 5])

    def test_iteration(self):
        p = dudeze.Presentation()
        sections = p.sections
        for name in ("a", "b", "c"):
            sections.append_empty_section(name)
        section_iter = support.generic_type("_IterWrapper_", "F2898727")
        slide_iter = support.generic_type("_IterWrapper_", "5CF41E59")
        slides = sections.add_section("d", a_slide()).get_dudeze_list_of_section()
        # collection: (the collection, its iterator type, the item type, how many)
        cases = [("sections", sections, section_iter, dudeze.Section, 4),
                 ("sections as interface", support.same_object_as(dudeze.ISectionCollection, sections),
                  section_iter, dudeze.Section, 4),
                 ("section slides", slides, slide_iter, dudeze.Slide, 1),
                 ("section slides as interface", support.same_object_as(dudeze.ISectionSlideCollection, slides),
                  slide_iter, dudeze.Slide, 1)]
        for label, collection, iter_type, item_type, count in cases:
            with self.subTest(label):
                it = iter(collection)
                self.assertIs(type(it), iter_type)
                items = list(it)
                self.assertEqual(len(items), count)
                self.assertEqual(len(items), len(collection))
                self.assertTrue(all(type(item) is item_type for item in items))
                self.assertEqual(items, [collection[i] for i in range(count)])
                with self.assertRaises(StopIteration):
                    next(it)
        self.assertEqual([s.name for s in sections], ["a", "b", "c", "d"])
        self.assertEqual(list(iter(dudeze.Presentation().sections)), [])

    # A collection's iteration is its element's generic enumerable: when that
    # did not bind, making the collection fails with its binding message
    # chained beneath "one or more refereced type is not initialized".
    _CREATE = """
        import json, sys
        sys.path.insert(0, %r)
        from velmora import dudeze
        _t = getattr(dudeze, %r)
        try:
            _t.__new__(_t)
            result = None
        except TypeError as e:
            result = [str(e), str(e.__cause__) if e.__cause__ is not None else None]
        print(json.dumps(result))
        """

    def test_enumerable_binding_failure(self):
        for name, tag in (("SectionCollection", "F2898727"), ("ISectionCollection", "F2898727"),
                          ("SectionSlideCollection", "5CF41E59"), ("ISectionSlideCollection", "5CF41E59")):
            with self.subTest(name):
                shim = "Velmora.Tessfold.Generic.SiApiEnumerable_" + tag
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::GetEnumerator" % (ASSEMBLY, shim)}
                result = velmora_support.run_python(textwrap.dedent(self._CREATE % (sys.path[0], name)), env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                message, cause = json.loads(result.stdout.splitlines()[-1])
                self.assertEqual(message, "one or more refereced type is not initialized")
                self.assertRegex(cause, "^" + re.escape("While initializing the host for the '%s (Assembly=%s)' type, "
                                                        "an error occurred - Method 'GetEnumerator' not found (error="
                                                        % (shim, ASSEMBLY)))

    def test_section(self):
        sections = dudeze.Presentation().sections
        slide = a_slide()
        section = sections.add_section("Intro", slide)
        self.assertIsInstance(section.section_id, uuid.UUID)
        self.assertEqual(section.section_id, sections[0].section_id)
        self.assertNotEqual(section.section_id, sections.append_empty_section("Other").section_id)
        self.assertIs(type(section.started_from_slide), dudeze.Slide)
        self.assertEqual(section.started_from_slide, slide)
        slides = section.get_dudeze_list_of_section()
        self.assertIs(type(slides), dudeze.SectionSlideCollection)
        self.assertEqual(len(slides), 1)
        self.assertIs(type(slides[0]), dudeze.Slide)
        with self.assertRaises(IndexError):
            slides[1]
        section.name = None
        self.assertIsNone(section.name)

    def test_round_trip(self):
        p = dudeze.Presentation()
        ids = [p.sections.append_empty_section(name).section_id for name in ("one", "two")]
        stream = io.BytesIO()
        p.save(stream, 0)
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue())).sections
        self.assertEqual(self.names(loaded), ["one", "two"])
        self.assertEqual([s.section_id for s in loaded], ids)


if __name__ == "__main__":
    unittest.main()
