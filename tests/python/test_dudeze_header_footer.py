"""Header and footer managers: the types' shapes and bindings, the argument
checks of their setters, the flags reaching the pages they apply to (a
layout's or master's children, every page through the presentation's
manager) and the flags kept through save and load."""
import io
import json
import re
import sys
import textwrap
import unittest

import velmora_support
from dudeze_header_footer_tables import BINDINGS, MEMBERS, SHIM, TYPES
from velmora import dudeze

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
FLAGS = ("is_footer_visible", "is_slide_number_visible", "is_date_time_visible")


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, base, markers, _) in TYPES.items():
            with self.subTest(name):
                velmora_support.assert_wrapped_type(
                    self, getattr(dudeze, name), "velmora.dudeze." + name, getattr(dudeze, base) if base else object,
                    [getattr(dudeze, m) for m in markers] if markers else None)

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                velmora_support.assert_members_in_order(self, getattr(dudeze, name), methods, properties, only=True)

    def test_class_levels_share_their_functions(self):
        # (class, member, the type whose function it is)
        cases = [
            ("LayoutSlideHeaderFooterManager", "set_footer_visibility", "BaseSlideHeaderFooterManager"),
            ("NotesSlideHeaderFooterManager", "set_header_visibility", "BaseHandoutNotesSlideHeaderFooterManager"),
            ("NotesSlideHeaderFooterManager", "is_footer_visible", "BaseSlideHeaderFooterManager"),
            ("MasterHandoutSlideHeaderFooterManager", "set_header_text", "BaseHandoutNotesSlideHeaderFooterManager"),
        ]
        for name, member, owner in cases:
            with self.subTest(name=name, member=member):
                self.assertNotIn(member, vars(getattr(dudeze, name)))
                self.assertIs(getattr(getattr(dudeze, name), member), vars(getattr(dudeze, owner))[member])

    def test_cut_names_and_absent_members(self):
        self.assertEqual(len("IBaseHandoutNotesSlideHeaderFooterManag"), 39)
        self.assertEqual(dudeze.IBaseHandoutNotesSlideHeaderFooterManag.__name__,
                         "IBaseHandoutNotesSlideHeaderFooterManag")
        self.assertFalse(hasattr(dudeze, "IBaseHandoutNotesSlideHeaderFooterManager"))
        absent = [
            ("BaseSlideHeaderFooterManager", "as_i_base_header_footer_manager"),
            ("SlideHeaderFooterManager", "set_footer_and_child_footers_visibility"),
            ("MasterHandoutSlideHeaderFooterManager", "set_header_and_child_headers_visibility"),
            ("PresentationHeaderFooterManager", "set_footer_visibility"),
            ("PresentationHeaderFooterManager", "is_footer_visible"),
            ("NotesSlideHeaderFooterManager", "as_i_base_handout_notes_slide_header_footer_manager"),
        ]
        for name, member in absent:
            with self.subTest(name=name, member=member):
                self.assertFalse(hasattr(getattr(dudeze, name), member))


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order; the hosts
    without a shim class bind nothing."""

    def test_binding_order(self):
        code = ["from velmora import dudeze"]
        for name in TYPES:
            code.append("try:\n    dudeze.%s.__new__(dudeze.%s)\nexcept TypeError:\n    pass" % (name, name))
        shims = [SHIM + shim for (_, _, _, shim) in TYPES.values() if shim]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, shims)
        for name, (_, _, _, shim) in TYPES.items():
            if shim:
                with self.subTest(name):
                    self.assertEqual(bound[SHIM + shim], BINDINGS[name])
        self.assertEqual(set(BINDINGS), {n for n, t in TYPES.items() if t[3]})

    _FAILING = """
        import json, sys
        sys.path.insert(0, %r)
        import velmora_support
        from velmora import dudeze
        deck = dudeze.Presentation()
        start = velmora_support.standin().live_handles()
        results = []
        for read in (lambda: deck.dudeze[0].header_footer_manager, lambda: deck.header_footer_manager):
            try:
                read()
                results.append(None)
            except TypeError as e:
                results.append([str(e), str(e.__cause__)])
        print(json.dumps([results, velmora_support.standin().live_handles() - start]))
        """

    def test_a_failed_slide_level_host_refuses_the_slide_managers_only(self):
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%sBaseSlid_3191B50A::get_IsDateTimeVisible" % (ASSEMBLY, SHIM)}
        result = velmora_support.run_python(textwrap.dedent(self._FAILING % sys.path[0]), env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        (slide, presentation), leaked = json.loads(result.stdout.splitlines()[-1])
        self.assertEqual(slide[0], "one or more refereced type is not initialized")
        self.assertRegex(slide[1], "^" + re.escape("While initializing the host for the '%sBaseSlid_3191B50A "
                                                   "(Assembly=%s)' type, an error occurred - Method "
                                                   "'get_IsDateTimeVisible' not found" % (SHIM, ASSEMBLY)))
        self.assertIsNone(presentation)
        self.assertEqual(leaked, 0)


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation with three slides on its first layout, the third with notes."""

    def setUp(self):
        super().setUp()
        self.make()

    def tearDown(self):
        self.drop()
        super().tearDown()

    def make(self):
        self.deck = dudeze.Presentation()
        self.slides = self.deck.dudeze
        self.layout = self.slides[0].layout_slide
        self.slides.add_empty_slide(self.layout)
        self.slides.add_empty_slide(self.deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.BLANK))
        self.notes = self.slides[2].notes_slide_manager.add_notes_slide()
        self.notes_master = self.deck.master_notes_slide_manager.set_default_master_notes_slide()
        self.handout = self.deck.master_handout_slide_manager.set_default_master_handout_slide()

    def drop(self):
        del self.deck, self.slides, self.layout, self.notes, self.notes_master, self.handout

    def flags(self, page, names=FLAGS):
        manager = page.header_footer_manager
        return tuple(getattr(manager, name) for name in names)


class ManagerTest(Deck):
    def test_each_page_has_its_own_kind(self):
        cases = [
            (lambda: self.slides[0], dudeze.SlideHeaderFooterManager),
            (lambda: self.slides[0].as_i_base_slide, None),
            (lambda: self.layout, dudeze.LayoutSlideHeaderFooterManager),
            (lambda: self.deck.masters[0], dudeze.MasterSlideHeaderFooterManager),
            (lambda: self.notes, dudeze.NotesSlideHeaderFooterManager),
            (lambda: self.notes_master, dudeze.MasterNotesSlideHeaderFooterManager),
            (lambda: self.handout, dudeze.MasterHandoutSlideHeaderFooterManager),
            (lambda: self.deck, dudeze.PresentationHeaderFooterManager),
        ]
        for page, kind in cases:
            if kind is None:
                continue
            with self.subTest(kind.__name__):
                manager = page().header_footer_manager
                self.assertIs(type(manager), kind)
                self.assertIsInstance(manager, dudeze.BaseHeaderFooterManager)
                for view in ("as_i_base_header_footer_manager", "as_i_base_slide_header_footer_manager",
                             "as_i_base_handout_notes_slide_header_footer_manag"):
                    if hasattr(kind, view):
                        self.assertIs(type(getattr(manager, view)), kind)
                with self.assertRaises(AttributeError):
                    manager.as_i_base_header_footer_manager = None

    def test_a_page_keeps_its_manager(self):
        manager = self.slides[0].header_footer_manager
        manager.set_footer_visibility(True)
        self.assertTrue(self.slides[0].header_footer_manager.is_footer_visible)
        self.assertFalse(self.slides[1].header_footer_manager.is_footer_visible)

    def test_setters_check_their_argument(self):
        slide = self.slides[0].header_footer_manager
        notes = self.notes.header_footer_manager
        whole = self.deck.header_footer_manager
        # (setter, argument, TypeError text or None: accepted)
        cases = [
            (slide.set_footer_visibility, True, None),
            (slide.set_footer_visibility, 1, "can't build bool from 'int'"),
            (slide.set_date_time_visibility, None, "can't build bool from 'NoneType'"),
            (slide.set_footer_text, None, None),
            (slide.set_footer_text, "page", None),
            (slide.set_footer_text, 5, "can't build String from 'int'"),
            (notes.set_header_text, None, None),
            (notes.set_header_visibility, 0.0, "can't build bool from 'float'"),
            (whole.set_all_footers_visibility, 0, "can't build bool from 'int'"),
            (whole.set_all_headers_text, b"x", "can't build String from 'bytes'"),
        ]
        for setter, argument, error in cases:
            with self.subTest(setter=setter.__name__, argument=argument):
                if error is None:
                    self.assertIsNone(setter(argument))
                else:
                    with self.assertRaises(TypeError) as caught:
                        setter(argument)
                    self.assertEqual(str(caught.exception), error)

    def test_keywords_and_counts(self):
        whole = self.deck.header_footer_manager
        self.assertIsNone(whole.set_visibility_on_all_title_dudeze(is_visible=True))
        self.assertIsNone(self.slides[0].header_footer_manager.set_date_time_text(text="today"))
        for call in (lambda: whole.set_all_footers_text(), lambda: whole.set_all_footers_text("a", "b"),
                     lambda: whole.set_all_footers_text(value="a")):
            with self.assertRaises(TypeError):
                call()
        with self.assertRaises(AttributeError):
            self.slides[0].header_footer_manager.is_footer_visible = True

    def test_a_dotnet_exception_surfaces(self):
        manager = self.slides[0].header_footer_manager
        velmora_support.standin().throw_next((SHIM + "BaseSlid_3191B50A").encode(), b"call_000_SetFooterVisibility",
                                             b"System.InvalidOperationException", b"refused")
        text = self.assertDotNetError("System.InvalidOperationException", manager.set_footer_visibility, True)
        self.assertTrue(text.endswith("refused"))
        self.assertFalse(manager.is_footer_visible)


class ReachTest(Deck):
    """What a setting reaches: (page whose manager is set, setter, pages that
    show it, pages that do not)."""

    def pages(self):
        return {
            "slide0": self.slides[0], "slide1": self.slides[1], "slide2": self.slides[2],
            "layout": self.layout, "master": self.deck.masters[0],
            "blank": self.deck.layout_dudeze.get_by_type(dudeze.SlideLayoutType.BLANK),
            "notes": self.notes, "notes_master": self.notes_master, "handout": self.handout,
        }

    CASES = [
        ("slide0", "set_footer_visibility", "is_footer_visible", ["slide0"], ["slide1", "layout", "master"]),
        ("layout", "set_footer_visibility", "is_footer_visible", ["layout"], ["slide0", "slide1", "master"]),
        ("layout", "set_footer_and_child_footers_visibility", "is_footer_visible", ["layout", "slide0", "slide1"],
         ["slide2", "blank", "master"]),
        ("layout", "set_slide_number_and_child_slide_numbers_visibility", "is_slide_number_visible",
         ["layout", "slide0", "slide1"], ["slide2"]),
        ("master", "set_date_time_and_child_date_times_visibility", "is_date_time_visible",
         ["master", "layout", "blank", "slide0", "slide1", "slide2"], ["notes", "notes_master"]),
        ("master", "set_footer_visibility", "is_footer_visible", ["master"], ["layout", "slide0"]),
        ("notes_master", "set_header_and_child_headers_visibility", "is_header_visible", ["notes_master", "notes"],
         ["handout"]),
        ("notes_master", "set_footer_and_child_footers_visibility", "is_footer_visible", ["notes_master", "notes"],
         ["slide2", "handout"]),
        ("notes", "set_header_visibility", "is_header_visible", ["notes"], ["notes_master"]),
        ("handout", "set_header_visibility", "is_header_visible", ["handout"], ["notes", "notes_master"]),
        ("deck", "set_all_footers_visibility", "is_footer_visible",
         ["slide0", "slide1", "slide2", "layout", "blank", "master", "notes", "notes_master", "handout"], []),
        ("deck", "set_all_headers_visibility", "is_header_visible", ["notes", "notes_master", "handout"], []),
        ("deck", "set_all_date_times_visibility", "is_date_time_visible",
         ["slide0", "slide2", "master", "notes", "handout"], []),
    ]

    def test_settings_reach_their_pages(self):
        for owner, setter, flag, shown, hidden in self.CASES:
            with self.subTest(owner=owner, setter=setter):
                self.drop()
                self.make()
                pages = self.pages()
                target = self.deck if owner == "deck" else pages[owner]
                getattr(target.header_footer_manager, setter)(True)
                self.assertEqual({p: getattr(pages[p].header_footer_manager, flag) for p in shown + hidden},
                                 dict([(p, True) for p in shown] + [(p, False) for p in hidden]))
                del pages, target

    def test_hiding_again_reaches_the_same_pages(self):
        master = self.deck.masters[0].header_footer_manager
        master.set_footer_and_child_footers_visibility(True)
        self.layout.header_footer_manager.set_footer_and_child_footers_visibility(False)
        self.assertEqual([s.header_footer_manager.is_footer_visible for s in self.slides], [False, False, True])
        self.assertTrue(master.is_footer_visible)

    def test_title_slides(self):
        # slides 0 and 1 are on the title layout, slide 2 on the blank one
        self.deck.header_footer_manager.set_visibility_on_all_title_dudeze(True)
        self.assertEqual([self.flags(s) for s in self.slides], [(True,) * 3, (True,) * 3, (False,) * 3])
        self.assertEqual(self.flags(self.layout), (False,) * 3)

    def test_a_clone_takes_the_flags_and_keeps_them_apart(self):
        self.slides[0].header_footer_manager.set_footer_visibility(True)
        clone = self.slides.add_clone(self.slides[0])
        self.assertTrue(clone.header_footer_manager.is_footer_visible)
        clone.header_footer_manager.set_footer_visibility(False)
        self.assertTrue(self.slides[0].header_footer_manager.is_footer_visible)


class RoundTripTest(Deck):
    def test_flags_come_back(self):
        self.deck.masters[0].header_footer_manager.set_slide_number_and_child_slide_numbers_visibility(True)
        self.deck.header_footer_manager.set_all_footers_text("confidential")
        self.slides[1].header_footer_manager.set_date_time_visibility(True)
        self.notes_master.header_footer_manager.set_header_and_child_headers_visibility(True)
        self.handout.header_footer_manager.set_footer_visibility(True)
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        self.assertEqual([self.flags(s) for s in back.dudeze],
                         [(False, True, False), (False, True, True), (False, True, False)])
        self.assertEqual(self.flags(back.masters[0]), (False, True, False))
        notes = back.dudeze[2].notes_slide_manager.notes_slide
        self.assertTrue(notes.header_footer_manager.is_header_visible)
        self.assertTrue(back.master_notes_slide_manager.master_notes_slide.header_footer_manager.is_header_visible)
        handout = back.master_handout_slide_manager.master_handout_slide.header_footer_manager
        self.assertEqual((handout.is_footer_visible, handout.is_header_visible), (True, False))
        # what was read keeps reaching its pages
        back.layout_dudeze[0].header_footer_manager.set_footer_and_child_footers_visibility(True)
        self.assertEqual([s.header_footer_manager.is_footer_visible for s in back.dudeze], [True, True, False])


if __name__ == "__main__":
    unittest.main()
