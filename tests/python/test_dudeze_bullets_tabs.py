"""Bullets and tabs: the types' tables and bindings, a bullet format's values
as set and as they resolve (the number a numbered paragraph shows), tab
stops and their collection, a sorted list of tabs with index errors, and
what save and load keep."""
import io
import math
import unittest

import velmora_support
from dudeze_structure_support import check_enums, check_no_constructor, check_types
from dudeze_bullets_tabs_tables import ASSEMBLY, ENUMS, NO_CONSTRUCTOR, NS, NUMBERING, TYPES
from dudeze_generic_support import handle_of, same_object_as
from dudeze_shape_support import _C as controls, dotnet, held, wrapped
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from velmora import dudeze as d, mirotal

B = d.BulletType
S = d.NumberedBulletStyle
N = d.NullableBool
A = d.TabAlignment


def paragraphs(count):
    """A paragraph collection of `count` paragraphs, each with a paragraph
    format and a bullet format (as a text frame holds them); the bullets."""
    collection = dotnet("Velmora.Dudeze.ParagraphCollection")
    bullets = []
    for _ in range(count):
        paragraph = dotnet("Velmora.Dudeze.Paragraph")
        assert controls["add_item"](handle_of(collection), handle_of(paragraph)) == 0
        bullets.append(held(held(paragraph, "ParagraphFormat", "Velmora.Dudeze.ParagraphFormat"), "Bullet",
                            "Velmora.Dudeze.BulletFormat"))
    return collection, bullets


def child(owner, name):
    """The object the owner's property holds, wrapped."""
    return wrapped(controls["property_object"](handle_of(owner), name.encode()))


def positions(tabs):
    return [(t.position, t.alignment) for t in tabs]


class StructureTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Tables in order, binding orders, bases, marker sets, constructors and enumerations."""

    def test_tables_and_bindings(self):
        check_types(self, ASSEMBLY, NS, TYPES)

    def test_no_constructor(self):
        check_no_constructor(self, NO_CONSTRUCTOR)

    def test_enumerations(self):
        check_enums(self, ENUMS)


class BulletTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """What a bullet format keeps, refuses and resolves."""

    def test_unset_values_are_not_defined(self):
        bullet = dotnet("Velmora.Dudeze.BulletFormat")
        self.assertIs(type(bullet), d.BulletFormat)
        self.assertEqual((bullet.type, bullet.numbered_bullet_style), (B.NOT_DEFINED, S.NOT_DEFINED))
        self.assertEqual((bullet.is_bullet_hard_color, bullet.is_bullet_hard_font), (N.NOT_DEFINED, N.NOT_DEFINED))
        self.assertTrue(math.isnan(bullet.height))
        self.assertEqual((bullet.char, bullet.numbered_bullet_start_with), ("\u2022", 1))
        self.assertIsNone(bullet.font)
        self.assertIs(type(bullet.color), d.ColorFormat)
        self.assertIs(type(bullet.picture), d.Picture)

    def test_settings_are_kept_on_both_twins(self):
        bullet = dotnet("Velmora.Dudeze.BulletFormat")
        font = d.FontData("Wingdings")
        settings = [("type", B.NUMBERED), ("char", "*"), ("height", 80.5), ("numbered_bullet_start_with", -32768),
                    ("numbered_bullet_style", S.BULLET_ROMAN_UC_PERIOD), ("is_bullet_hard_color", N.TRUE),
                    ("is_bullet_hard_font", N.FALSE), ("font", font)]
        view = same_object_as(d.IBulletFormat, bullet)
        for name, value in settings:
            with self.subTest(name):
                setattr(bullet, name, value)
                self.assertEqual(getattr(bullet, name), value)
                self.assertEqual(getattr(view, name), value)
        self.assertIs(type(bullet.type), int)
        self.assertIs(type(view.numbered_bullet_style), int)
        bullet.font = None
        self.assertIsNone(view.font)

    def test_refused_values(self):
        bullet = dotnet("Velmora.Dudeze.BulletFormat")
        cases = [("char", "ab", TypeError, "string must contain one UTF-16 code unit"),
                 ("char", "", TypeError, "string must contain one UTF-16 code unit"),
                 ("char", "\U0001F600", TypeError, "string must contain one UTF-16 code unit"),
                 ("char", None, TypeError, "can't build Char from 'NoneType'"),
                 ("char", 42, TypeError, "can't build Char from 'int'"),
                 ("numbered_bullet_start_with", 40000, OverflowError, "value too big to convert to 'Int16'"),
                 ("numbered_bullet_start_with", -40000, OverflowError, "value too small to convert to 'Int16'"),
                 ("is_bullet_hard_color", True, TypeError, "can't build 'SByte' from 'bool'"),
                 ("font", "Arial", TypeError, "can't build IFontData value from 'str'")]
        for name, value, error, message in cases:
            with self.subTest(name=name, value=value), self.assertRaises(error) as caught:
                setattr(bullet, name, value)
            self.assertEqual(str(caught.exception), message)
        self.assertEqual((bullet.char, bullet.numbered_bullet_start_with), ("\u2022", 1))
        with self.assertRaises(TypeError):
            del bullet.type

    def test_effective_symbol_bullet(self):
        bullet = dotnet("Velmora.Dudeze.BulletFormat")
        bullet.type, bullet.char, bullet.is_bullet_hard_color = B.SYMBOL, "\u25a0", N.TRUE
        data = bullet.get_effective()
        self.assertIs(type(data), d.IBulletFormatEffectiveData)
        self.assertEqual((data.type, data.char, data.actual_bullet_value), (B.SYMBOL, "\u25a0", "\u25a0"))
        self.assertEqual((data.height, data.numbered_bullet_start_with), (100.0, 1))
        self.assertIs(data.is_bullet_hard_color, True)
        self.assertIs(data.is_bullet_hard_font, False)
        self.assertEqual(data.color.to_argb(), -16777216)  # black: no colour of its own yet
        bullet.color.color = mirotal.Color.from_argb(255, 200, 10, 20)
        self.assertEqual(bullet.get_effective().color.to_argb() & 0xFFFFFF, 0xC80A14)
        bullet.is_bullet_hard_color = N.FALSE
        self.assertEqual(bullet.get_effective().color.to_argb(), -16777216)
        self.assertEqual(data.font.font_name, "+mn-lt")
        unset = dotnet("Velmora.Dudeze.BulletFormat").get_effective()
        self.assertEqual((unset.type, unset.actual_bullet_value), (B.NONE, ""))

    def test_numbering_follows_the_paragraphs_before(self):
        for style, start, before, shown in NUMBERING:
            with self.subTest(style=style, start=start, before=before):
                _, bullets = paragraphs(before + 1)
                for bullet in bullets:
                    bullet.type, bullet.numbered_bullet_style = B.NUMBERED, S[style]
                    bullet.numbered_bullet_start_with = start
                data = bullets[-1].get_effective()
                self.assertEqual(data.actual_bullet_value, shown)
                expected = S.BULLET_ARABIC_PERIOD if style == "NOT_DEFINED" else S[style]
                self.assertEqual(data.numbered_bullet_style, expected)

    def test_a_paragraph_formats_effective_bullet_is_its_bullets(self):
        shape = d.Presentation().dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, 200, 80)
        shape.text_frame.text = "one\rtwo\rthree"
        for paragraph in shape.text_frame.paragraphs:
            bullet = paragraph.paragraph_format.bullet
            bullet.type, bullet.numbered_bullet_style = B.NUMBERED, S.BULLET_ROMAN_UC_PERIOD
        for paragraph, shown in zip(shape.text_frame.paragraphs, ("I.", "II.", "III.")):
            with self.subTest(shown=shown):
                data = paragraph.paragraph_format.get_effective().bullet
                self.assertEqual((data.type, data.actual_bullet_value), (B.NUMBERED, shown))

    def test_a_paragraph_without_numbering_restarts_the_count(self):
        _, bullets = paragraphs(4)
        for bullet in bullets:
            bullet.type = B.NUMBERED
        bullets[1].type = B.SYMBOL
        self.assertEqual([b.get_effective().actual_bullet_value for b in bullets], ["1.", "\u2022", "1.", "2."])

    def test_default_indents_apply_to_a_paragraph_format(self):
        _, bullets = paragraphs(1)
        bullets[0].type = B.SYMBOL
        self.assertIsNone(bullets[0].apply_default_paragraph_indents_shifts())
        free = dotnet("Velmora.Dudeze.BulletFormat")
        self.assertIsNone(free.apply_default_paragraph_indents_shifts())


class TabTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Tab stops, the factory and comparison."""

    def test_constructor(self):
        tab = d.Tab(72.0, A.RIGHT)
        self.assertEqual((tab.position, tab.alignment), (72.0, A.RIGHT))
        self.assertIs(type(tab.alignment), int)
        self.assertEqual(d.Tab(position=1.5, align=A.CENTER).position, 1.5)
        for args, kwargs in (((72.0,), {}), ((), {"position": 72.0, "alignment": 1}), (("x", 0), {})):
            with self.subTest(args=args, kwargs=kwargs), self.assertRaises(TypeError):
                d.Tab(*args, **kwargs)
        tab.position = 10
        self.assertEqual(tab.position, 10.0)
        self.assertIs(type(tab.position), float)

    def test_factory(self):
        for factory in (d.TabFactory(),):
            tab = factory.create_tab(0.0, A.DECIMAL)
            self.assertIs(type(tab), d.Tab)
            self.assertEqual((tab.position, tab.alignment), (0.0, A.DECIMAL))
        with self.assertRaises(TypeError):
            d.TabFactory(1)

    def test_compare_to(self):
        tab = d.Tab(50.0, A.LEFT)
        cases = [(d.Tab(10.0, A.LEFT), 1), (d.Tab(50.0, A.RIGHT), 0), (d.Tab(90.0, A.LEFT), -1), (None, 1)]
        for other, expected in cases:
            with self.subTest(other=other):
                self.assertEqual(tab.compare_to(other), expected)
        for other in (5, "x", d.TabFactory()):
            with self.subTest(other=other):
                self.assertDotNetError("System.ArgumentException", tab.compare_to, other)
        with self.assertRaises(TypeError):
            sorted([d.Tab(1.0, A.LEFT), d.Tab(2.0, A.LEFT)])


class TabCollectionTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A tab collection is a list of tabs kept in the order of their positions."""

    def setUp(self):
        self.tabs = dotnet("Velmora.Dudeze.TabCollection")

    def test_add_keeps_positions_sorted(self):
        tabs = self.tabs
        self.assertIs(type(tabs), d.TabCollection)
        first = tabs.add(72.0, A.LEFT)
        self.assertIs(type(first), d.Tab)
        tabs.add(position=18.0, align=A.RIGHT)
        self.assertEqual(tabs.add(d.Tab(36.0, A.CENTER)), 1)
        self.assertEqual(tabs.add(value=d.Tab(100.0, A.DECIMAL)), 3)
        self.assertEqual(positions(tabs), [(18.0, A.RIGHT), (36.0, A.CENTER), (72.0, A.LEFT), (100.0, A.DECIMAL)])
        self.assertEqual(len(tabs), tabs.length)
        self.assertEqual(tabs.add(tabs[0]), 0)  # already held: stays
        self.assertEqual(len(tabs), 4)
        first.position = 5.0  # a tab that moves takes its new place
        self.assertEqual([t.position for t in tabs], [5.0, 18.0, 36.0, 100.0])
        self.assertEqual(tabs[0], first)

    def test_a_tab_of_another_collection_is_copied(self):
        other = dotnet("Velmora.Dudeze.TabCollection")
        tab = other.add(40.0, A.LEFT)
        self.assertEqual(self.tabs.add(tab), 0)
        tab.position = 80.0
        self.assertEqual([t.position for t in self.tabs], [40.0])
        self.assertEqual([t.position for t in other], [80.0])

    def test_list_protocol_and_index_errors(self):
        tabs = self.tabs
        for p in (10.0, 20.0, 30.0):
            tabs.add(p, A.LEFT)
        self.assertEqual(tabs[-1].position, 30.0)
        self.assertEqual([t.position for t in tabs[::-1]], [30.0, 20.0, 10.0])
        self.assertEqual(tabs[5:2], [])
        self.assertEqual([t.position for t in reversed(tabs)], [30.0, 20.0, 10.0])
        self.assertTrue(tabs[1] in tabs)
        self.assertEqual(len(tabs + [None]), 4)
        self.assertEqual(len(tabs * 2), 6)
        self.assertEqual(len(tabs), 3)
        for key in (3, -4, 2 ** 32, -2 ** 32):
            with self.subTest(key=key), self.assertRaises(IndexError) as caught:
                tabs[key]
            self.assertEqual(str(caught.exception), "list index out of range")
        with self.assertRaises(TypeError) as caught:
            tabs["a"]
        self.assertEqual(str(caught.exception), "list indices must be integers or slices, not str")
        with self.assertRaises(TypeError):
            tabs[0] = d.Tab(1.0, A.LEFT)
        with self.assertRaises(TypeError):
            del tabs[0]
        for index in (3, -1):
            with self.subTest(remove_at=index):
                self.assertDotNetError("System.ArgumentOutOfRangeException", tabs.remove_at, index)
        tabs.remove_at(1)
        self.assertEqual([t.position for t in tabs], [10.0, 30.0])
        tabs.clear()
        self.assertEqual((len(tabs), list(tabs), tabs[:]), (0, [], []))

    def test_add_overloads(self):
        with self.assertRaises(TypeError) as caught:
            self.tabs.add(1.5)
        self.assertEqual(len(caught.exception.args), 1)
        self.assertEqual(len(caught.exception.args[0]), 2)
        text = self.assertDotNetError("System.ArgumentNullException", self.tabs.add, None)
        self.assertTrue(text.endswith("Value cannot be null. (Parameter 'value')"))

    def test_views(self):
        view = same_object_as(d.ITabCollection, self.tabs)
        view.add(12.0, A.LEFT)
        for v in (self.tabs.as_i_collection, view.as_i_enumerable):
            self.assertIs(type(v), d.TabCollection)
        self.assertEqual([t.position for t in view], [12.0])
        self.assertIs(type(view[0]), d.Tab)


class TextFrameTest(velmora_support.LiveHandlesTestCase):
    """Bullets and tabs of the paragraphs of a shape's text frame."""

    def setUp(self):
        self.deck = d.Presentation()
        shape = self.deck.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, 300, 200)
        self.frame = shape.add_text_frame("one\rtwo\rthree\rfour\rfive")

    def test_numbering_counts_the_paragraphs_at_each_depth(self):
        # depth of each paragraph, its bullet kind, the text it shows
        rows = [(0, B.NUMBERED, "1."), (1, B.NUMBERED, "1."), (1, B.NUMBERED, "2."), (0, B.NUMBERED, "2."),
                (0, B.SYMBOL, "\u2022")]
        for paragraph, (depth, kind, _) in zip(self.frame.paragraphs, rows):
            paragraph.paragraph_format.depth = depth
            paragraph.paragraph_format.bullet.type = kind
        shown = [p.paragraph_format.bullet.get_effective().actual_bullet_value for p in self.frame.paragraphs]
        self.assertEqual(shown, [r[2] for r in rows])

    def test_default_indents(self):
        rows = [(0, B.SYMBOL, (27.0, -27.0)), (1, B.NUMBERED, (54.0, -27.0)), (2, B.PICTURE, (81.0, -27.0)),
                (0, B.NONE, None)]
        for paragraph, (depth, kind, expected) in zip(self.frame.paragraphs, rows):
            with self.subTest(depth=depth, kind=kind):
                pformat = paragraph.paragraph_format
                pformat.depth, pformat.bullet.type = depth, kind
                pformat.bullet.apply_default_paragraph_indents_shifts()
                after = (pformat.margin_left, pformat.indent)
                if expected:
                    self.assertEqual(after, expected)
                else:  # no bullet: left as it was, not defined
                    self.assertTrue(all(math.isnan(v) for v in after), after)

    def test_bullets_follow_the_masters_body_style(self):
        body = self.deck.masters[0].body_style.get_level(0).bullet
        body.type, body.char, body.height = B.SYMBOL, "\u00bb", 90.0
        slide = self.deck.dudeze.add_empty_slide(self.deck.layout_dudeze[1])
        title, content = [s.text_frame for s in list(slide.shapes)[:2]]
        content.text = "a\rb\rc"
        first = content.paragraphs[0].paragraph_format.bullet
        self.assertEqual(first.type, B.NOT_DEFINED)
        data = first.get_effective()
        self.assertEqual((data.type, data.char, data.actual_bullet_value, data.height),
                         (B.SYMBOL, "\u00bb", "\u00bb", 90.0))
        self.assertEqual(title.paragraphs[0].paragraph_format.bullet.get_effective().type, B.NONE)
        first.char = "-"  # its own value comes first
        self.assertEqual(first.get_effective().actual_bullet_value, "-")
        body.type, body.numbered_bullet_style = B.NUMBERED, S.BULLET_ALPHA_UC_PERIOD
        shown = [p.paragraph_format.bullet.get_effective().actual_bullet_value for p in content.paragraphs]
        self.assertEqual(shown, ["A.", "B.", "C."])

    def test_a_new_decks_placeholders_bullets(self):
        # (layout, its placeholder on the slide, depth, bullet shown, left margin, indent)
        rows = [(1, 1, 0, "\u2022", 18.0, -18.0), (1, 1, 1, "\u2022", 54.0, -18.0), (1, 1, 4, "\u2022", 162.0, -18.0),
                (1, 0, 0, "", 0.0, 0.0), (0, 1, 0, "", 0.0, 0.0), (0, 1, 2, "", 0.0, 0.0),  # title, subtitle
                (2, 1, 0, "", 0.0, 0.0), (4, 1, 0, "", 0.0, 0.0), (4, 2, 0, "\u2022", 18.0, -18.0)]  # text, content
        for layout, index, depth, shown, margin, indent in rows:
            with self.subTest(layout=layout, placeholder=index, depth=depth):
                slide = self.deck.dudeze.add_empty_slide(self.deck.layout_dudeze[layout])
                frame = list(slide.shapes)[index].text_frame
                frame.text = "words"
                frame.paragraphs[0].paragraph_format.depth = depth
                data = frame.paragraphs[0].paragraph_format.get_effective()
                self.assertEqual((data.bullet.actual_bullet_value, data.margin_left, data.indent),
                                 (shown, margin, indent))

    def test_tabs_of_a_paragraph(self):
        first, second = self.frame.paragraphs[0], self.frame.paragraphs[1]
        tabs = first.paragraph_format.tabs
        self.assertIs(type(tabs), d.TabCollection)
        tabs.add(40.0, A.RIGHT)
        tabs.add(d.TabFactory().create_tab(20.0, A.LEFT))
        self.assertEqual(positions(first.paragraph_format.tabs), [(20.0, A.LEFT), (40.0, A.RIGHT)])
        self.assertEqual(len(second.paragraph_format.tabs), 0)
        self.assertEqual(second.paragraph_format.tabs.add(tabs[1]), 0)  # a copy: the first keeps its own
        self.assertEqual(len(tabs), 2)


class SaveLoadTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Bullets and tabs held by a shape's text come back from a saved document."""

    def test_round_trip(self):
        deck = d.Presentation()
        shape = deck.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, 200, 100)
        frame = held(shape, "TextFrame", "Velmora.Dudeze.TextFrame")
        paras = held(frame, "Paragraphs", "Velmora.Dudeze.ParagraphCollection")
        paragraph = dotnet("Velmora.Dudeze.Paragraph")
        assert controls["add_item"](handle_of(paras), handle_of(paragraph)) == 0
        pformat = held(paragraph, "ParagraphFormat", "Velmora.Dudeze.ParagraphFormat")
        bullet = held(pformat, "Bullet", "Velmora.Dudeze.BulletFormat")
        bullet.type, bullet.char, bullet.numbered_bullet_style = B.SYMBOL, "-", S.BULLET_ALPHA_UC_PERIOD
        tabs = held(pformat, "Tabs", "Velmora.Dudeze.TabCollection")
        tabs.add(30.0, A.CENTER)
        tabs.add(10.0, A.RIGHT)
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        back = d.Presentation(buffer)
        shape = back.dudeze[0].shapes[-1]
        paras = child(child(shape, "TextFrame"), "Paragraphs")
        pformat = child(wrapped(controls["item"](handle_of(paras), 0)), "ParagraphFormat")
        bullet = child(pformat, "Bullet")
        self.assertEqual((bullet.type, bullet.char, bullet.numbered_bullet_style),
                         (B.SYMBOL, "-", S.BULLET_ALPHA_UC_PERIOD))
        tabs = child(pformat, "Tabs")
        self.assertEqual(positions(tabs), [(10.0, A.RIGHT), (30.0, A.CENTER)])
        tabs.add(20.0, A.LEFT)
        self.assertEqual([t.position for t in tabs], [10.0, 20.0, 30.0])


if __name__ == "__main__":
    unittest.main()


class ValidityTest(FailureTestCase):
    """What creation checks, in a child whose stand-in lacks a method."""

    def test_checks(self):
        shims = {name: NS + shim for name, shim, *_ in TYPES}
        missing = [("ITabCollection", "get_AsIEnumerable"), ("BulletFormat", "get_Picture")]
        code = ("result['made'] = [made(getattr(m, t)) for t in ('TabCollection', 'ITabCollection', 'Tab', "
                "'BulletFormat', 'IBulletFormat')]")
        env = {"VELMORA_STANDIN_MISSING_METHODS": ",".join("%s/%s::%s" % (ASSEMBLY, shims[t], m) for t, m in missing)}
        result = run_child(self, env, after="exec(%r)" % (CHILD_MADE + code))
        self.assertIsNone(result["chain"])
        collection, bullet = (missing_method(shims[t], m) for t, m in missing)
        self.assertEqual(result["made"], [["one or more refereced type is not initialized", collection],
                                          [collection, None], None, [bullet, None], None])
