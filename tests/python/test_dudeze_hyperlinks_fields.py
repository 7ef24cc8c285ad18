"""Hyperlinks and fields: the types' tables and bindings, hyperlinks made
each way and as the predefined actions, what they keep and refuse, the
manager of a shape or portion, the queries of a presentation, slide, layout,
master, notes slide and text frame over a small deck, field kinds and fields,
and what save and load keep."""
import io
import unittest

import velmora_support
from dudeze_structure_support import check_enums, check_no_constructor, check_types
from dudeze_generic_support import handle_of, same_object_as
from dudeze_hyperlinks_fields_tables import (ASSEMBLY, ENUMS, FIELD_TYPE_STATICS, HYPERLINK_STATICS,
                                             NO_CONSTRUCTOR, NS, TYPES)
from dudeze_shape_support import _C as controls, dotnet, held, wrapped
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from velmora import dudeze as d

H = d.HyperlinkActionType
C = d.HyperlinkColorSource


def add_rectangle(shapes, y=10):
    return shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, y, 100, 40)


def portions(shape, count):
    """`count` portions in one paragraph of the shape's text frame (as the
    text tree holds them): the frame and the portions."""
    frame = held(shape, "TextFrame", "Velmora.Dudeze.TextFrame")
    paragraph = dotnet("Velmora.Dudeze.Paragraph")
    paragraphs = held(frame, "Paragraphs", "Velmora.Dudeze.ParagraphCollection")
    assert controls["add_item"](handle_of(paragraphs), handle_of(paragraph)) == 0
    collection = held(paragraph, "Portions", "Velmora.Dudeze.PortionCollection")
    out = []
    for _ in range(count):
        portion = dotnet("Velmora.Dudeze.Portion")
        assert controls["add_item"](handle_of(collection), handle_of(portion)) == 0
        out.append(portion)
    return frame, out


def portion_formats(shape, count):
    """As portions(); their portion formats as hyperlink containers."""
    frame, items = portions(shape, count)
    return frame, [same_object_as(d.IHyperlinkContainer, held(p, "PortionFormat", "Velmora.Dudeze.PortionFormat"))
                   for p in items]


def child(owner, name):
    """The object the owner's property holds, wrapped."""
    return wrapped(controls["property_object"](handle_of(owner), name.encode()))


class Case(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def assertNull(self, parameter, function, *args):
        text = self.assertDotNetError("System.ArgumentNullException", function, *args)
        self.assertTrue(text.endswith("Value cannot be null. (Parameter '%s')" % parameter), text)


def urls(containers):
    out = []
    for c in containers:
        c = same_object_as(d.IHyperlinkContainer, c)  # a portion format's own members come with its text
        click, over = c.hyperlink_click, c.hyperlink_mouse_over
        out.append((click.external_url if click else None, over.external_url if over else None))
    return out


class StructureTest(Case):
    """Tables in order, binding orders, bases, marker sets, constructors, statics and enumerations."""

    def test_tables_and_bindings(self):
        check_types(self, ASSEMBLY, NS, TYPES)

    def test_no_constructor(self):
        check_no_constructor(self, NO_CONSTRUCTOR)

    def test_statics(self):
        own = [n for n in vars(d.Hyperlink) if n in dict(HYPERLINK_STATICS)]
        self.assertEqual(own, [n for n, _ in HYPERLINK_STATICS])
        own = [n for n in vars(d.FieldType) if n in dict(FIELD_TYPE_STATICS)]
        self.assertEqual(own, [n for n, _ in FIELD_TYPE_STATICS])
        for t in (d.IHyperlink, d.IFieldType):
            self.assertFalse(set(vars(t)) & {"no_action", "slide_number"})

    def test_enumerations(self):
        check_enums(self, ENUMS)


class HyperlinkTest(Case):
    """Hyperlinks made each way, the predefined actions, kept and refused values."""

    def setUp(self):
        self.deck = d.Presentation()
        self.slide = self.deck.dudeze[0]

    def test_constructor_overloads(self):
        link = d.Hyperlink("https://example.org/a")
        self.assertEqual((link.action_type, link.external_url, link.target_slide),
                         (H.HYPERLINK, "https://example.org/a", None))
        self.assertIs(type(link.action_type), int)
        to_slide = d.Hyperlink(self.slide)
        self.assertEqual((to_slide.action_type, to_slide.external_url), (H.JUMP_SPECIFIC_SLIDE, None))
        self.assertEqual(to_slide.target_slide, self.slide)
        self.assertEqual(d.Hyperlink(slide=self.slide).target_slide, self.slide)
        self.assertEqual(d.Hyperlink(url="x").external_url, "x")
        copy = d.Hyperlink(link, "_blank", "tip", True, False, True)
        self.assertEqual((copy.action_type, copy.external_url, copy.target_frame, copy.tooltip),
                         (H.HYPERLINK, "https://example.org/a", "_blank", "tip"))
        self.assertEqual((copy.history, copy.highlight_click, copy.stop_sound_on_click), (True, False, True))
        self.assertEqual((link.target_frame, link.tooltip, link.history), ("", "", False))
        keywords = dict(source=to_slide, target_frame=None, tooltip=None, history=False, highlight_click=True,
                        stop_sounds_on_click=False)
        self.assertEqual(d.Hyperlink(**keywords).target_slide, self.slide)

    def test_constructor_errors(self):
        self.assertNull("url", d.Hyperlink, None)
        with self.assertRaises(TypeError) as caught:
            d.Hyperlink(d.Hyperlink("a"), "f", "t", True, True, 1)
        self.assertEqual(len(caught.exception.args[0]), 3)
        self.assertIn("can't build bool from 'int'", caught.exception.args[0][2])
        with self.assertRaises(TypeError):
            d.Hyperlink(d.Hyperlink("a"), "f", "t", True, True, stop_sound_on_click=True)
        self.assertNull("source", d.Hyperlink, None, "f", "t", True, True, True)

    def test_predefined_actions(self):
        for name, action in HYPERLINK_STATICS:
            with self.subTest(name):
                first, second = getattr(d.Hyperlink, name), getattr(d.Hyperlink, name)
                self.assertIs(type(first), d.Hyperlink)
                self.assertIsNot(first, second)
                self.assertEqual(first.action_type, H[action])
                self.assertEqual(first, second)
                first.tooltip = "changed"  # every read is a hyperlink of its own
                self.assertEqual(getattr(d.Hyperlink, name).tooltip, "")

    def test_settings(self):
        link = d.Hyperlink("u")
        settings = [("target_frame", "_top"), ("tooltip", "Go"), ("history", True), ("highlight_click", True),
                    ("stop_sound_on_click", True), ("color_source", C.PORTION_FORMAT)]
        view = same_object_as(d.IHyperlink, link)
        self.assertEqual(link.color_source, C.STYLES)
        for name, value in settings:
            with self.subTest(name):
                setattr(link, name, value)
                self.assertEqual(getattr(view, name), value)
        self.assertIs(type(link.color_source), int)
        for name, value, message in (("history", 1, "can't build bool from 'int'"),
                                     ("tooltip", 5, "can't build String from 'int'")):
            with self.subTest(name), self.assertRaises(TypeError) as caught:
                setattr(link, name, value)
            self.assertEqual(str(caught.exception), message)
        for name in ("action_type", "external_url", "target_slide"):
            with self.subTest(name), self.assertRaises(AttributeError):
                setattr(link, name, None)

    def test_equality(self):
        a, b = d.Hyperlink("u"), d.Hyperlink("u")
        self.assertTrue(a.equals(b))
        self.assertEqual(a, b)
        b.tooltip = "t"
        self.assertFalse(a.equals(b))
        self.assertFalse(a.equals(None))
        self.assertTrue(d.Hyperlink(self.slide).equals(same_object_as(d.IHyperlink, d.Hyperlink(self.slide))))
        self.assertFalse(d.Hyperlink(self.slide).equals(d.Hyperlink(self.deck.dudeze.add_empty_slide(
            self.deck.layout_dudeze[0]))))


class ManagerTest(Case):
    """A container's manager sets and removes the container's own hyperlinks."""

    def setUp(self):
        self.deck = d.Presentation()
        self.slide = self.deck.dudeze[0]
        self.shape = add_rectangle(self.slide.shapes)

    def test_shape_hyperlinks(self):
        shape = self.shape
        self.assertIsNone(shape.hyperlink_click)
        manager = shape.hyperlink_manager
        self.assertIs(type(manager), d.HyperlinkManager)
        link = manager.set_external_hyperlink_click("https://example.org")
        self.assertIs(type(link), d.Hyperlink)
        self.assertEqual(shape.hyperlink_click, link)
        self.assertEqual((link.slide, link.presentation), (self.slide, self.deck))
        over = manager.set_internal_hyperlink_mouse_over(self.slide)
        self.assertEqual((shape.hyperlink_mouse_over.action_type, shape.hyperlink_mouse_over.target_slide),
                         (H.JUMP_SPECIFIC_SLIDE, self.slide))
        self.assertEqual(over, shape.hyperlink_mouse_over)
        macro = manager.set_macro_hyperlink_click("Module1.Run")
        self.assertEqual((shape.hyperlink_click.action_type, macro.external_url), (H.START_MACRO, "Module1.Run"))
        manager.remove_hyperlink_click()
        self.assertIsNone(shape.hyperlink_click)
        self.assertIsNotNone(shape.hyperlink_mouse_over)
        manager.remove_hyperlink_mouse_over()
        self.assertIsNone(shape.hyperlink_mouse_over)
        shape.hyperlink_click = d.Hyperlink.next_slide
        self.assertEqual(shape.hyperlink_click.action_type, H.JUMP_NEXT_SLIDE)
        shape.hyperlink_click = None
        self.assertIsNone(shape.hyperlink_click)

    def test_manager_errors(self):
        manager = self.shape.hyperlink_manager
        for call, parameter in ((lambda: manager.set_external_hyperlink_click(None), "url"),
                                (lambda: manager.set_internal_hyperlink_click(None), "targetSlide"),
                                (lambda: manager.set_macro_hyperlink_click(None), "macroName")):
            with self.subTest(parameter):
                self.assertNull(parameter, call)
        self.assertIsNone(self.shape.hyperlink_click)
        with self.assertRaises(TypeError) as caught:
            self.shape.hyperlink_click = "https://example.org"
        self.assertEqual(str(caught.exception), "can't build IHyperlink value from 'str'")
        with self.assertRaises(AttributeError):
            self.shape.hyperlink_manager = manager

    def test_portion_hyperlinks(self):
        _, (first, second) = portion_formats(self.shape, 2)
        first.hyperlink_manager.set_external_hyperlink_click("a")
        second.hyperlink_manager.set_external_hyperlink_mouse_over("b")
        self.assertEqual(urls([first, second]), [("a", None), (None, "b")])
        self.assertIsNone(self.shape.hyperlink_click)


class QueriesTest(Case):
    """The queries list what their scope holds, in one walk, and remove it."""

    def setUp(self):
        deck = self.deck = d.Presentation()
        self.slide = deck.dudeze[0]
        self.second = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        self.at = len(self.slide.shapes)  # after the layout's placeholders
        self.a = add_rectangle(self.slide.shapes)
        self.a.hyperlink_manager.set_external_hyperlink_click("a")
        self.frame, (self.p1, self.p2) = portion_formats(add_rectangle(self.slide.shapes, 60), 2)
        self.p1.hyperlink_manager.set_external_hyperlink_click("p1")
        self.p2.hyperlink_manager.set_external_hyperlink_mouse_over("p2")
        group = self.slide.shapes.add_group_shape()
        add_rectangle(group.shapes).hyperlink_manager.set_external_hyperlink_click("g")
        add_rectangle(self.second.shapes).hyperlink_manager.set_external_hyperlink_mouse_over("b")
        add_rectangle(deck.masters[0].shapes).hyperlink_manager.set_external_hyperlink_click("m")
        add_rectangle(deck.layout_dudeze[0].shapes).hyperlink_manager.set_external_hyperlink_click("l")
        self.slide.notes_slide_manager.add_notes_slide()
        notes = self.slide.notes_slide_manager.notes_slide
        add_rectangle(notes.shapes).hyperlink_manager.set_external_hyperlink_click("n")

    def test_scopes(self):
        queries = self.deck.hyperlink_queries
        self.assertIs(type(queries), d.HyperlinkQueries)
        cases = [(self.slide.hyperlink_queries, [("a", None), ("p1", None), (None, "p2"), ("g", None), ("n", None)]),
                 (self.second.hyperlink_queries, [(None, "b")]),
                 (self.deck.masters[0].hyperlink_queries, [("m", None), ("l", None)]),
                 (self.deck.layout_dudeze[0].hyperlink_queries, [("l", None)])]
        for scope, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(urls(scope.get_any_hyperlinks()), expected)
        everything = urls(queries.get_any_hyperlinks())
        self.assertEqual(sorted(everything, key=str),
                         sorted([("a", None), ("p1", None), (None, "p2"), ("g", None), ("n", None), (None, "b"),
                                 ("m", None), ("l", None)], key=str))
        self.assertEqual(everything[:5], [("a", None), ("p1", None), (None, "p2"), ("g", None), ("n", None)])

    def test_clicks_and_mouse_overs(self):
        queries = same_object_as(d.IHyperlinkQueries, self.slide.hyperlink_queries)
        clicks = queries.get_hyperlink_clicks()
        self.assertIs(type(clicks), d._tessfold._generic._IListWrapper_0A61B97E)
        self.assertEqual(urls(clicks), [("a", None), ("p1", None), ("g", None), ("n", None)])
        self.assertIs(type(clicks[0]), d.AutoShape)
        self.assertIs(type(clicks[1]), d.PortionFormat)
        self.assertEqual(urls(queries.get_hyperlink_mouse_overs()), [(None, "p2")])

    def test_remove_all(self):
        self.slide.hyperlink_queries.remove_all_hyperlinks()
        self.assertEqual(len(self.slide.hyperlink_queries.get_any_hyperlinks()), 0)
        self.assertEqual(len(self.deck.hyperlink_queries.get_any_hyperlinks()), 3)  # the other slide, master, layout
        self.deck.hyperlink_queries.remove_all_hyperlinks()
        self.assertEqual(len(self.deck.hyperlink_queries.get_any_hyperlinks()), 0)

    def test_text_frame_scope(self):
        queries = held(self.frame, "HyperlinkQueries", "Velmora.Dudeze.HyperlinkQueries")
        self.assertEqual(urls(queries.get_any_hyperlinks()), [("p1", None), (None, "p2")])

    def test_save_and_load(self):
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = d.Presentation(buffer)
        self.assertEqual(sorted(urls(back.hyperlink_queries.get_any_hyperlinks()), key=str),
                         sorted(urls(self.deck.hyperlink_queries.get_any_hyperlinks()), key=str))
        link = back.dudeze[0].shapes[self.at].hyperlink_click
        self.assertEqual((link.action_type, link.external_url), (H.HYPERLINK, "a"))
        shape = back.dudeze[0].shapes[self.at]
        shape.hyperlink_manager.set_internal_hyperlink_click(back.dudeze[1])
        buffer = io.BytesIO()
        back.save(buffer, 0)
        buffer.seek(0)
        again = d.Presentation(buffer)
        self.assertEqual(again.dudeze[0].shapes[self.at].hyperlink_click.target_slide, again.dudeze[1])


class TextFrameTest(Case):
    """Hyperlinks of the portions of a shape's text frame."""

    def test_portions_hyperlinks_through_the_text(self):
        deck = d.Presentation()
        shape = add_rectangle(deck.dudeze[0].shapes)
        frame = shape.add_text_frame("Go there\rStay")
        first, second = frame.paragraphs[0].portions[0], frame.paragraphs[1].portions[0]
        first.portion_format.hyperlink_manager.set_external_hyperlink_click("https://example.org")
        second.portion_format.hyperlink_mouse_over = d.Hyperlink.next_slide
        self.assertEqual(urls(frame.hyperlink_queries.get_any_hyperlinks()),
                         [("https://example.org", None), (None, None)])
        self.assertEqual(len(deck.dudeze[0].hyperlink_queries.get_hyperlink_clicks()), 1)
        self.assertIsNone(shape.hyperlink_click)
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        back = d.Presentation(buffer).dudeze[0].shapes[-1].text_frame
        link = back.paragraphs[0].portions[0].portion_format.hyperlink_click
        self.assertEqual((link.action_type, link.external_url), (H.HYPERLINK, "https://example.org"))
        self.assertEqual(back.paragraphs[1].portions[0].portion_format.hyperlink_mouse_over.action_type,
                         H.JUMP_NEXT_SLIDE)
        back.hyperlink_queries.remove_all_hyperlinks()
        self.assertEqual(len(back.hyperlink_queries.get_any_hyperlinks()), 0)

    def test_a_portions_field(self):
        deck = d.Presentation()
        portion = add_rectangle(deck.dudeze[0].shapes).add_text_frame("x").paragraphs[0].portions[0]
        portion.add_field(d.FieldType.slide_number)
        self.assertEqual(portion.field.type, d.FieldType.slide_number)
        portion.field.type = d.FieldType.date_time2
        self.assertEqual(portion.field.type.internal_string, "datetime2")


class FieldTest(Case):
    """Field kinds, the predefined kinds, and a field's kind."""

    def test_kinds(self):
        kind = d.FieldType("datetime5")
        self.assertEqual(kind.internal_string, "datetime5")
        kind.internal_string = "slidenum"
        self.assertEqual(kind, d.FieldType.slide_number)
        self.assertEqual(d.FieldType(str="x").internal_string, "x")
        for args in ((), ("a", "b")):
            with self.subTest(args=args), self.assertRaises(TypeError):
                d.FieldType(*args)
        with self.assertRaises(TypeError) as caught:
            d.FieldType(5)
        self.assertEqual(str(caught.exception), "can't build String from 'int'")
        self.assertNull("str", d.FieldType, None)

    def test_predefined_kinds(self):
        instance = d.FieldType("x")
        for name, internal in FIELD_TYPE_STATICS:
            with self.subTest(name):
                on_class, on_instance = getattr(d.FieldType, name), getattr(instance, name)
                self.assertIs(type(on_class), d.FieldType)
                self.assertIsNot(on_class, on_instance)
                self.assertEqual(on_class, on_instance)
                self.assertEqual(on_class.internal_string, internal)
        with self.assertRaises(AttributeError):
            instance.footer = d.FieldType.header
        with self.assertRaises(TypeError):
            d.FieldType.footer = d.FieldType.header

    def test_a_field_keeps_a_kind_of_its_own(self):
        field = dotnet("Velmora.Dudeze.Field")
        self.assertIs(type(field), d.Field)
        self.assertIsNone(field.type)
        kind = d.FieldType.footer
        field.type = kind
        kind.internal_string = "changed"
        self.assertIs(type(field.type), d.FieldType)
        self.assertEqual(field.type.internal_string, "footer")
        view = same_object_as(d.IField, field)
        view.type = same_object_as(d.IFieldType, d.FieldType.date_time13)
        self.assertEqual(field.type, d.FieldType.date_time13)
        with self.assertRaises(TypeError) as caught:
            field.type = "footer"
        self.assertEqual(str(caught.exception), "can't build IFieldType value from 'str'")
        self.assertNull("value", setattr, field, "type", None)
        self.assertEqual(field.type.internal_string, "datetime13")


if __name__ == "__main__":
    unittest.main()

    def test_save_and_load(self):
        deck = d.Presentation()
        shape = add_rectangle(deck.dudeze[0].shapes)
        _, (portion,) = portions(shape, 1)
        held(portion, "Field", "Velmora.Dudeze.Field").type = d.FieldType.date_time3
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        back = d.Presentation(buffer)
        paragraphs = child(child(back.dudeze[0].shapes[-1], "TextFrame"), "Paragraphs")
        portion_list = child(wrapped(controls["item"](handle_of(paragraphs), 0)), "Portions")
        field = child(wrapped(controls["item"](handle_of(portion_list), 0)), "Field")
        self.assertIs(type(field), d.Field)
        self.assertEqual(field.type, d.FieldType.date_time3)


class ValidityTest(FailureTestCase):
    """What creation and the static members check, in a child whose stand-in lacks a method."""

    def test_checks(self):
        shims = {name: NS + shim for name, shim, *_ in TYPES}
        missing = [("FieldType", "getsa_DateTime13"), ("IHyperlink", "set_ColorSource"),
                   ("Hyperlink", "getsa_EndShow")]
        code = ("result['made'] = [made(getattr(m, t)) for t in ('FieldType', 'IFieldType', 'Field', 'IHyperlink', "
                "'Hyperlink')]\n"
                "result['static'] = []\n"
                "for t, name in (('FieldType', 'slide_number'), ('Hyperlink', 'no_action')):\n"
                "    try:\n"
                "        getattr(getattr(m, t), name)\n"
                "        result['static'].append(None)\n"
                "    except TypeError as e:\n"
                "        result['static'].append(str(e))")
        env = {"VELMORA_STANDIN_MISSING_METHODS": ",".join("%s/%s::%s" % (ASSEMBLY, shims[t], m) for t, m in missing)}
        result = run_child(self, env, after="exec(%r)" % (CHILD_MADE + code))
        self.assertIsNone(result["chain"])
        kind, link, hyperlink = (missing_method(shims[t], m) for t, m in missing)
        self.assertEqual(result["made"], [[kind, None], None, None, [link, None], [hyperlink, None]])
        self.assertEqual(result["static"], [kind, hyperlink])
