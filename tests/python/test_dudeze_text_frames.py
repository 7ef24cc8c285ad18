"""The text model: a shape's text as its paragraphs and portions, set and
read at every level; the paragraph and portion collections as lists;
formats kept through text edits, copies, save and load; highlighting and
HTML paragraphs."""
import io
import unittest

import velmora_support
from velmora import dudeze, mirotal


def text_box(text=None):
    p = dudeze.Presentation()
    shape = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 100)
    frame = shape.add_text_frame(text) if text is not None else shape.text_frame
    return p, shape, frame


def texts(frame):
    return [[portion.text for portion in paragraph.portions] for paragraph in frame.paragraphs]


def reloaded(p):
    buffer = io.BytesIO()
    p.save(buffer, dudeze.export.SaveFormat.PPTX)
    buffer.seek(0)
    return dudeze.Presentation(buffer)


class TextLevelsTest(velmora_support.LiveHandlesTestCase):
    def test_frame_text_splits_paragraphs(self):
        cases = [("", [[]]), ("one", [["one"]]), ("a\rb", [["a"], ["b"]]), ("a\nb", [["a"], ["b"]]),
                 ("a\r\nb", [["a"], ["b"]]), ("a\n\rb", [["a"], [], ["b"]]), ("a\vb", [["a\vb"]]),
                 ("a\r", [["a"], []]), ("\r\n", [[], []])]
        for given, expected in cases:
            with self.subTest(given=given):
                _, _, frame = text_box()
                frame.text = given
                self.assertEqual(texts(frame), expected)
                self.assertEqual(frame.text, "\r".join("".join(p) for p in expected))

    def test_new_frame_holds_one_empty_paragraph(self):
        _, shape, frame = text_box()
        self.assertEqual(frame.paragraphs.count, 1)
        self.assertEqual(frame.text, "")
        self.assertEqual(shape.text_frame.text, "")
        self.assertEqual(shape.add_text_frame("again"), frame)
        self.assertEqual(shape.text_frame.text, "again")

    def test_text_through_every_level(self):
        _, shape, frame = text_box("first\rsecond")
        paragraph = frame.paragraphs[1]
        paragraph.portions.add(dudeze.Portion(" part"))
        self.assertEqual(frame.text, "first\rsecond part")
        paragraph.portions[0].text = "2nd"
        self.assertEqual(shape.text_frame.text, "first\r2nd part")
        frame.paragraphs[0].text = "1st"
        self.assertEqual(texts(frame), [["1st"], ["2nd", " part"]])
        paragraph.text = "whole"
        self.assertEqual(texts(frame), [["1st"], ["whole"]])
        paragraph.text = ""
        self.assertEqual(texts(frame), [["1st"], []])

    def test_formats_kept_through_text_edits(self):
        _, _, frame = text_box("bold")
        portion = frame.paragraphs[0].portions[0]
        portion.portion_format.font_bold = dudeze.NullableBool.TRUE
        portion.portion_format.font_height = 31
        frame.paragraphs[0].paragraph_format.alignment = dudeze.TextAlignment.RIGHT
        frame.paragraphs[0].text = "still bold"
        self.assertEqual(frame.paragraphs[0].portions[0].portion_format.font_height, 31)
        frame.text = "new\rlines"
        for paragraph in frame.paragraphs:
            with self.subTest(paragraph.text):
                self.assertEqual(paragraph.portions[0].portion_format.font_bold, int(dudeze.NullableBool.TRUE))
                self.assertEqual(paragraph.paragraph_format.alignment, int(dudeze.TextAlignment.RIGHT))
        # each new paragraph has formats of its own
        frame.paragraphs[1].portions[0].portion_format.font_height = 12
        self.assertEqual(frame.paragraphs[0].portions[0].portion_format.font_height, 31)

    def test_portions_keep_their_own_formats(self):
        _, _, frame = text_box("a")
        portions = frame.paragraphs[0].portions
        portions.add(dudeze.Portion("b"))
        portions[0].portion_format.font_italic = dudeze.NullableBool.TRUE
        portions[1].portion_format.font_height = 40
        self.assertTrue(portions[0].portion_format.get_effective().font_italic)
        self.assertFalse(portions[1].portion_format.get_effective().font_italic)
        self.assertEqual(portions[1].portion_format.get_effective().font_height, 40)
        self.assertNotEqual(portions[0].portion_format.get_effective().font_height, 40)

    def test_copies_are_deep(self):
        _, _, frame = text_box("x")
        source = frame.paragraphs[0]
        source.portions[0].portion_format.font_height = 20
        copy = dudeze.Paragraph(source)
        copy.portions[0].portion_format.font_height = 30
        copy.portions[0].text = "y"
        self.assertEqual((source.text, source.portions[0].portion_format.font_height), ("x", 20))
        portion = dudeze.Portion(source.portions[0])
        self.assertEqual(portion.portion_format.font_height, 20)

    def test_join_portions_with_same_formatting(self):
        _, _, frame = text_box("a")
        portions = frame.paragraphs[0].portions
        for text in ("b", "c"):
            portions.add(dudeze.Portion(text))
        portions[2].portion_format.font_height = 50
        for portion in (portions[0], portions[1]):  # formats equal by value, each holding a fill format of its own
            portion.portion_format.fill_format.fill_type = dudeze.FillType.SOLID
        frame.join_portions_with_same_formatting()
        self.assertEqual(texts(frame), [["ab", "c"]])


class ComponentsTest(velmora_support.LiveHandlesTestCase):
    def test_text_knows_its_slide_and_presentation(self):
        p, shape, frame = text_box("a")
        slide = p.dudeze[0]
        paragraph = frame.paragraphs[0]
        portion = paragraph.portions[0]
        for name, part in [("frame", frame), ("paragraphs", frame.paragraphs), ("paragraph", paragraph),
                           ("portion", portion), ("portion format", portion.portion_format),
                           ("paragraph format", paragraph.paragraph_format),
                           ("frame format", frame.text_frame_format)]:
            with self.subTest(name):
                self.assertEqual(part.slide, slide)
                self.assertEqual(part.presentation, p)
        free = dudeze.Portion("free")
        self.assertIsNone(free.slide)

    def test_views_and_iteration(self):
        _, _, frame = text_box("a\rb")
        paragraphs = frame.paragraphs
        self.assertIs(type(paragraphs.as_i_enumerable), dudeze.ParagraphCollection)
        self.assertEqual([p.text for p in paragraphs.as_i_enumerable], ["a", "b"])
        portions = paragraphs[0].portions
        self.assertIs(type(portions.as_i_enumerable), dudeze.PortionCollection)
        self.assertEqual([type(x) for x in portions], [dudeze.Portion])
        self.assertFalse(portions.is_read_only)


class CollectionsTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_lists_of_paragraphs_and_portions(self):
        _, _, frame = text_box("p0")
        cases = [(frame.paragraphs, dudeze.Paragraph, lambda item: item.text,
                  lambda text: self._paragraph(text)),
                 (frame.paragraphs[0].portions, dudeze.Portion, lambda item: item.text, dudeze.Portion)]
        for collection, kind, text_of, make in cases:
            with self.subTest(kind.__name__):
                collection.clear()
                self.assertEqual(collection.count, 0)
                self.assertTrue(collection)
                collection.add(make("b"))
                collection.insert(0, make("a"))
                collection.insert(2, make("d"))
                collection.insert(2, make("c"))
                self.assertEqual([text_of(i) for i in collection], ["a", "b", "c", "d"])
                self.assertIs(type(collection[0]), kind)
                second = collection[1]
                self.assertTrue(collection.contains(second))
                self.assertEqual(collection.index_of(second), 1)
                self.assertIn(second, collection)
                self.assertTrue(collection.remove(second))
                self.assertFalse(collection.remove(second))
                collection.remove_at(0)
                self.assertEqual([text_of(i) for i in collection], ["c", "d"])
                with self.assertRaises(IndexError) as caught:
                    collection[collection.count]
                self.assertEqual(str(caught.exception), "list index out of range")
                with self.assertRaises(IndexError):
                    collection[-1]
                with self.assertRaises(TypeError):
                    len(collection)
                with self.assertRaises(TypeError):
                    collection[0:1]
                self.assertDotNetError("System.ArgumentOutOfRangeException", collection.remove_at, 5)
                self.assertDotNetError("System.ArgumentOutOfRangeException", collection.insert, 3, make("x"))
                self.assertDotNetError("System.ArgumentNullException", collection.add, None)

    @staticmethod
    def _paragraph(text):
        paragraph = dudeze.Paragraph()
        paragraph.text = text
        return paragraph

    def test_copy_to(self):
        _, _, frame = text_box("a\rb")
        for collection in (frame.paragraphs, frame.paragraphs[0].portions):
            with self.subTest(type(collection).__name__):
                given = [None] * 3
                collection.copy_to(given, 1)
                self.assertEqual(given, [None] * 3)  # a list is read into an array of its own
                self.assertDotNetError("System.ArgumentException", collection.copy_to, [None] * 3, 3)
                self.assertDotNetError("System.ArgumentOutOfRangeException", collection.copy_to, [None] * 3, -1)
                self.assertDotNetError("System.ArgumentNullException", collection.copy_to, None, 0)
                with self.assertRaises(TypeError):
                    collection.copy_to([1], 0)

    def test_portion_item_assignment(self):
        _, _, frame = text_box("a")
        portions = frame.paragraphs[0].portions
        portions[0] = dudeze.Portion("z")
        self.assertEqual(frame.text, "z")
        with self.assertRaises(TypeError) as caught:
            portions[0] = 1
        self.assertEqual(str(caught.exception), "can't build IPortion value from 'int'")
        with self.assertRaises(IndexError):
            portions[1] = dudeze.Portion("y")
        with self.assertRaises(ValueError) as caught:
            del portions[0]
        self.assertEqual(str(caught.exception), "elements removing not supported")
        self.assertEqual(portions.count, 1)
        with self.assertRaises(TypeError):
            portions[0:1] = [dudeze.Portion("y")]

    def test_an_item_is_in_one_collection(self):
        _, _, frame = text_box("a\rb")
        first, second = frame.paragraphs[0], frame.paragraphs[1]
        second.portions.add(first.portions[0])  # a copy goes in
        second.portions[1].text = "changed"
        self.assertEqual(frame.text, "a\rbchanged")
        frame.paragraphs.add(frame.paragraphs)
        self.assertEqual(frame.text, "a\rbchanged\ra\rbchanged")

    def test_edits_cost_the_same_in_a_long_text(self):
        _, _, frame = text_box("\r".join("line %d" % i for i in range(2000)))
        paragraph = frame.paragraphs[1999]
        for i in range(200):
            paragraph.portions[0].text = "edit %d" % i
        self.assertTrue(frame.text.endswith("\redit 199"))


class KeptTest(velmora_support.LiveHandlesTestCase):
    def test_save_and_load_keep_mixed_formats(self):
        p, _, frame = text_box("Bold")
        portions = frame.paragraphs[0].portions
        portions[0].portion_format.font_bold = dudeze.NullableBool.TRUE
        portions.add(dudeze.Portion(" big"))
        portions[1].portion_format.font_height = 44
        frame.paragraphs.add(dudeze.Paragraph())
        frame.paragraphs[1].text = "second\vline"
        frame.paragraphs[1].paragraph_format.alignment = dudeze.TextAlignment.CENTER
        again = reloaded(p)
        shapes = again.dudeze[0].shapes
        loaded = shapes[shapes.length - 1].text_frame
        self.assertEqual(loaded.text, "Bold big\rsecond\vline")
        self.assertEqual(texts(loaded), [["Bold", " big"], ["second\vline"]])
        runs = loaded.paragraphs[0].portions
        self.assertEqual(runs[0].portion_format.font_bold, int(dudeze.NullableBool.TRUE))
        self.assertEqual(runs[1].portion_format.font_height, 44)
        self.assertEqual(loaded.paragraphs[1].paragraph_format.alignment, int(dudeze.TextAlignment.CENTER))


class FindTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def highlighted(self, frame):
        """(text, highlighted) of each portion, paragraph by paragraph."""
        out = []
        for paragraph in frame.paragraphs:
            for portion in paragraph.portions:
                colour = portion.portion_format.get_effective().highlight_color
                out.append((portion.text, colour.a != 0))
        return out

    def test_highlight_text(self):
        options = dudeze.TextHighlightingOptions()
        whole = dudeze.TextHighlightingOptions()
        whole.whole_words_only = True
        sensitive = dudeze.TextHighlightingOptions()
        sensitive.case_sensitive = True
        every = [("An", True), (" b", False), ("an", True), ("an", True), ("a ", False), ("an", True)]
        cases = [(None, "an", every), (options, "an", every),
                 (whole, "an", [("An", True), (" banana ", False), ("an", True)]),
                 (sensitive, "An", [("An", True), (" banana an", False)])]
        for given, wanted, expected in cases:
            with self.subTest(wanted, options=given):
                _, _, frame = text_box("An banana an")
                frame.highlight_text(wanted, mirotal.Color.yellow, given)
                self.assertEqual(self.highlighted(frame), expected)
                self.assertEqual(frame.text, "An banana an")

    def test_highlight_colour_is_an_rgb_colour_kept_in_pptx(self):
        # how the text is highlighted, the colour asked
        cases = [("text", lambda f, c: f.highlight_text("an", c), mirotal.Color.yellow),
                 ("regex", lambda f, c: f.highlight_regex("a.", c, None), mirotal.Color.from_argb(255, 10, 200, 30))]
        for label, apply, colour in cases:
            with self.subTest(label):
                p, shape, frame = text_box("An banana")
                apply(frame, colour)
                at = p.dudeze[0].shapes.index_of(shape)
                for deck in (p, reloaded(p)):
                    portions = deck.dudeze[0].shapes[at].text_frame.paragraphs[0].portions
                    marked = [q for q in portions if q.text.lower().startswith("an")]
                    self.assertTrue(marked)
                    for portion in portions:
                        kept = portion.portion_format.highlight_color
                        if portion in marked:
                            self.assertEqual(kept.color_type, dudeze.ColorType.RGB, portion.text)
                            self.assertEqual((kept.color.a, kept.color.r, kept.color.g, kept.color.b),
                                             (255, colour.r, colour.g, colour.b))
                        else:
                            self.assertEqual(kept.color_type, dudeze.ColorType.NOT_DEFINED, portion.text)

    def test_highlight_regex(self):
        cases = [("ab12cd345", r"\d+", ["12", "345"]), ("aaa", "a+?", ["a", "a", "a"]), ("aaa", "a*?", []),
                 ("abcabc", "(a|ab)(c|bcd)", ["abc", "abc"]), ("foo bar baz", r"\bba\w", ["bar", "baz"]),
                 ("Hello World", r"o\b", ["o"]), ("The cat sat", "[cs]at", ["cat", "sat"]), ("a.b", r"\.", ["."]),
                 ("aaaaa", "a{2,3}", ["aaa", "aa"]), ("line", "^li|ne$", ["li", "ne"]), ("abab", "(?:ab)+", ["abab"]),
                 ("tel 555-1234", r"\d{3}-\d{4}", ["555-1234"]), ("xAyaz", "a", ["A", "a"]),
                 ("x-y_z", r"[^\w]", ["-"]), ("one two", r"(?<word>\w+)", ["one", "two"])]
        for text, pattern, expected in cases:
            with self.subTest(pattern, text=text):
                _, _, frame = text_box(text)
                frame.highlight_regex(pattern, mirotal.Color.yellow, None)
                self.assertEqual([t for t, on in self.highlighted(frame) if on], expected)
                self.assertEqual(frame.text, text)
        sensitive = dudeze.TextHighlightingOptions()
        sensitive.case_sensitive = True
        _, _, frame = text_box("xAyaz")
        frame.highlight_regex("a", mirotal.Color.yellow, sensitive)
        self.assertEqual(self.highlighted(frame), [("xAy", False), ("a", True), ("z", False)])

    def test_bad_patterns(self):
        _, _, frame = text_box("abc")
        for pattern in ("(", "a)", "[a", "\\", "*a", "a**", "[z-a]", r"\1", "(?=a)"):
            with self.subTest(pattern):
                text = self.assertDotNetError("System.ArgumentException", frame.highlight_regex, pattern,
                                              mirotal.Color.red, None)
                self.assertIn("Invalid pattern '%s' at offset " % pattern, text)
        self.assertEqual(self.highlighted(frame), [("abc", False)])

    def test_long_text_matches_in_bounded_stack(self):  # a backtracking matcher overflows the stack here
        _, _, frame = text_box("a" * 200000)
        frame.highlight_regex("(a|b)*", mirotal.Color.yellow, None)
        self.assertEqual([len(t) for t, on in self.highlighted(frame)], [200000])

    def test_costly_searches_refused(self):
        """A pattern whose matching would take too long on its text is refused,
        and the frame keeps its portions (a lock-step matcher is linear in the
        text, times the program's size)."""
        for text, pattern in [("a" * 100000, "(a{300}){300}"), ("ab" * 100000, "[ab]{1,45000}c")]:
            with self.subTest(pattern):
                _, _, frame = text_box(text)
                message = self.assertDotNetError("System.ArgumentException", frame.highlight_regex, pattern,
                                                 mirotal.Color.yellow, None)
                self.assertIn("too long to match", message)
                self.assertEqual(self.highlighted(frame), [(text, False)])

    def test_html_paragraphs(self):
        _, _, frame = text_box("x")
        paragraphs = frame.paragraphs
        paragraphs.add_from_html("<p>One &amp; <b>two</b></p><p>three<br>four</p>")
        self.assertEqual(frame.text, "x\rOne & two\rthree\vfour")
        self.assertEqual(paragraphs.export_to_html(1, 2, None), "<p>One &amp; two</p><p>three<br/>four</p>")
        self.assertDotNetError("System.ArgumentOutOfRangeException", paragraphs.export_to_html, 2, 5, None)


if __name__ == "__main__":
    unittest.main()
