"""Math portions in a PPTX package: every element kind written as Office Math
with its settings and read back, the linear text as the fallback other
programs read, and MathML naming every element kind."""
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import office_support
import velmora_support
from velmora import dudeze
from velmora.dudeze import export
from velmora.dudeze import mathtext as m

from test_dudeze_mathtext import shape_of, t

NS = {"mc": "http://schemas.openxmlformats.org/markup-compatibility/2006",
      "a14": "http://schemas.microsoft.com/office/drawing/2010/main",
      "m": "http://schemas.openxmlformats.org/officeDocument/2006/math",
      "a": "http://schemas.openxmlformats.org/drawingml/2006/main"}
MATHML = "{http://www.w3.org/1998/Math/MathML}"
# The presentation and token elements of MathML 3 (W3C, chapter 3).
MATHML3_ELEMENTS = {
    "math", "mi", "mn", "mo", "mtext", "mspace", "ms", "mglyph", "mrow", "mfrac", "msqrt", "mroot", "mstyle",
    "merror", "mpadded", "mphantom", "mfenced", "menclose", "msub", "msup", "msubsup", "munder", "mover",
    "munderover", "mmultiscripts", "mprescripts", "none", "mtable", "mlabeledtr", "mtr", "mtd", "maligngroup",
    "malignmark", "mstack", "mlongdiv", "msgroup", "msrow", "mscarries", "mscarry", "msline", "maction",
    "semantics", "annotation", "annotation-xml"}


def matrix():
    made = m.MathMatrix(2, 2)
    for cell, text in zip(made.get_children(), "abcd"):
        cell.add(t(text))
    made.set_column_alignment(1, m.MathHorizontalAlignment.RIGHT)
    made.hide_placeholders = True
    made.row_gap_rule = m.MathSpacingRules.EXACTLY
    made.row_gap = 12
    return made


def with_settings(element, **settings):
    for name, value in settings.items():
        setattr(element, name, value)
    return element


# (case, element maker, settings read back)
KINDS = [
    ("fraction", lambda: t("x").divide("2", m.MathFractionTypes.SKEWED), ["fraction_type"]),
    ("fraction without bar", lambda: t("n").divide("k", m.MathFractionTypes.NO_BAR), ["fraction_type"]),
    ("function", lambda: t("x").as_argument_of_function(m.MathFunctionsOfOneArgument.SIN), []),
    ("subscript", lambda: t("x").set_subscript("i"), []),
    ("superscript", lambda: t("x").set_superscript("2"), []),
    ("right scripts", lambda: with_settings(t("x").set_sub_superscript_on_the_right("i", "2"), align_scripts=True),
     ["align_scripts"]),
    ("left scripts", lambda: t("C").set_sub_superscript_on_the_left("n", "k"), []),
    ("square root", lambda: t("x").radical(None), ["hide_degree"]),
    ("radical", lambda: t("x").radical("3"), ["hide_degree"]),
    ("delimiter", lambda: with_settings(m.MathBlock(t("a")).join("b").enclose("[", "]", ";"),
                                        grow_to_match_operand_height=True,
                                        delimiter_shape=m.MathDelimiterShape.MATCH),
     ["beginning_character", "ending_character", "separator_character", "grow_to_match_operand_height",
      "delimiter_shape"]),
    ("n-ary product", lambda: t("k").nary(m.MathNaryOperatorTypes.PRODUCT, "k=1", "n"),
     ["operator", "limit_location", "hide_subscript", "hide_superscript"]),
    ("integral", lambda: t("f").integral(m.MathIntegralTypes.CONTOUR, "0", "1",
                                         m.MathLimitLocations.SUBSCRIPT_SUPERSCRIPT),
     ["operator", "limit_location"]),
    ("lower limit", lambda: t("lim").set_lower_limit("n→∞"), ["upper_limit"]),
    ("upper limit", lambda: t("x").set_upper_limit("def"), ["upper_limit"]),
    ("matrix", matrix, ["row_count", "column_count", "hide_placeholders", "row_gap_rule", "row_gap"]),
    ("equation array", lambda: with_settings(m.MathBlock(t("a=1")).join("b=2").to_math_array(),
                                             maximum_distribution=True, row_spacing=6,
                                             row_spacing_rule=m.MathRowSpacingRule.EXACTLY),
     ["maximum_distribution", "row_spacing", "row_spacing_rule"]),
    ("accent", lambda: t("v").accent("\u20d7"), ["character"]),
    ("overbar", lambda: t("z").overbar(), ["position"]),
    ("underbar", lambda: t("z").underbar(), ["position"]),
    ("box", lambda: with_settings(t("dx").to_box(), differential=True, no_break=True), ["differential", "no_break"]),
    ("border box", lambda: t("E").to_border_box(False, True, False, False, True, False, False, True),
     ["hide_bottom", "strikethrough_horizontal", "strikethrough_top_left_to_bottom_right", "hide_top"]),
    ("grouping character", lambda: t("abc").group("\u23de", m.MathTopBotPositions.TOP, m.MathTopBotPositions.BOTTOM),
     ["character", "position", "vertical_justification"]),
]


def math_ml(element):
    buffer = io.BytesIO()
    m.MathBlock(element).write_as_math_ml(buffer)
    return buffer.getvalue()


def deck(*formulas, justification=None, lead=""):
    p = dudeze.Presentation()
    shape = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 600, 300)
    frame = shape.add_text_frame(lead)
    portion = m.MathPortion()
    for formula in formulas:
        portion.math_paragraph.add(m.MathBlock(formula))
    if justification is not None:
        portion.math_paragraph.justification = justification
    portion.portion_format.font_height = 28
    frame.paragraphs[0].portions.add(portion)
    return p


def last_portion(p):
    shapes = p.dudeze[0].shapes
    portions = shapes[len(shapes) - 1].text_frame.paragraphs[0].portions
    return portions[portions.count - 1]


def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, export.SaveFormat.PPTX)
    return buffer.getvalue()


def math_portion(data):
    again = dudeze.Presentation(io.BytesIO(data))
    shapes = again.dudeze[0].shapes
    portions = shapes[len(shapes) - 1].text_frame.paragraphs[0].portions
    return again, [portions[i] for i in range(portions.count) if portions[i].text]


class RoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_every_element_kind_with_its_settings(self):
        for case, make, settings in KINDS:
            with self.subTest(case=case):
                element = make()
                p = deck(element)
                before = last_portion(p).text
                again, portions = math_portion(saved(p))
                self.assertEqual([type(p).__name__ for p in portions], ["MathPortion"])
                self.assertEqual(portions[0].text, before)
                back = portions[0].math_paragraph[0]
                self.assertEqual(shape_of(back), shape_of(m.MathBlock(element)))
                read = back.get_children()[0]
                for name in settings:
                    self.assertEqual(getattr(read, name), getattr(element, name), name)
                self.assertEqual(math_ml(read), math_ml(element))
                del p, again, portions, back, read

    def test_text_blocks_format_and_justification(self):
        formula = t("E").join("=").join(t("m").join(t("c").set_superscript("2")))
        p = deck(formula, t("a").divide("b"), justification=m.MathJustification.LEFT_JUSTIFIED)
        before = last_portion(p).text
        again, portions = math_portion(saved(p))
        paragraph = portions[0].math_paragraph
        self.assertEqual((paragraph.count, portions[0].text), (2, before))
        self.assertEqual(paragraph.justification, m.MathJustification.LEFT_JUSTIFIED)
        self.assertEqual(portions[0].portion_format.font_height, 28)
        del again, portions, paragraph

    def test_a_second_round_writes_the_same_slide(self):
        p = deck(*[make() for _, make, _ in KINDS])
        first, _ = math_portion(saved(p))
        once = saved(first)
        again, _ = math_portion(once)
        twice = saved(again)
        read = lambda data: zipfile.ZipFile(io.BytesIO(data)).read("ppt/slides/slide1.xml")
        self.assertEqual(read(twice), read(once))
        del p, first, again

    def test_a_deep_tree_keeps_its_text(self):
        element = t("x")
        for _ in range(200):
            element = element.divide("y")
        p = deck(element)
        before = last_portion(p).text
        again, portions = math_portion(saved(p))
        # past the written depth an operand is its linear text: bracketed once more, nothing lost
        bare = str.maketrans("", "", "()")
        self.assertEqual(portions[0].text.translate(bare), before.translate(bare))
        self.assertEqual(type(portions[0].math_paragraph[0].get_children()[0]).__name__, "MathFraction")
        del again, portions


class PackageTest(velmora_support.LiveHandlesTestCase):
    """What other programs read: the a14 choice holding Office Math, and the
    linear text as the fallback's run."""

    def test_choice_and_fallback(self):
        formula = t("x").divide("2").join("+").join(t("y").set_superscript("2"))
        p = deck(formula)
        text = last_portion(p).text
        with zipfile.ZipFile(io.BytesIO(saved(p))) as package:
            root = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        alternates = root.findall(".//a:p/mc:AlternateContent", NS)
        self.assertEqual(len(alternates), 1)
        choice = alternates[0].find("mc:Choice", NS)
        self.assertEqual(choice.get("Requires"), "a14")
        o_math = choice.findall("a14:m/m:oMathPara/m:oMath", NS)
        self.assertEqual(len(o_math), 1)
        self.assertEqual([e.tag.split("}")[1] for e in o_math[0]], ["f", "r", "sSup"])
        self.assertEqual(o_math[0].find("m:f/m:num/m:r/m:t", NS).text, "x")
        fallback = alternates[0].findall("mc:Fallback/a:r/a:t", NS)
        self.assertEqual("".join(e.text for e in fallback), text)
        del p


class MathMlTest(velmora_support.LiveHandlesTestCase):
    """MathML of each element kind: its marks, signs and layout, in MathML 3 names."""

    EXPECTED = {
        "fraction": [b'<mfrac bevelled="true">'],
        "fraction without bar": [b'<mfrac linethickness="0">'],
        "function": [b"<mi>sin</mi>", b"<mo>&#x2061;</mo>"],
        "left scripts": [b"<mmultiscripts>", b"<mprescripts/>"],
        "radical": [b"<mroot>"],
        "square root": [b"<msqrt>"],
        "delimiter": [b"<mo>[</mo>", b"<mo>;</mo>", b"<mo>]</mo>"],
        "n-ary product": [b"<munderover>", "\u220f".encode()],
        "integral": [b"<msubsup>", "\u222e".encode()],
        "lower limit": [b"<munder>", b"<mi>lim</mi>"],
        "upper limit": [b"<mover>"],
        "matrix": [b"<mtable><mtr><mtd>", b"<mi>d</mi>"],
        "equation array": [b"<mtable>", b"<mtd>"],
        "accent": [b'<mover accent="true">', "\u20d7".encode()],
        "overbar": [b"<mover", b"&#x00AF;"],
        "underbar": [b"<munder", b"&#x005F;"],
        "border box": [b'<menclose notation="top left right horizontalstrike downdiagonalstrike">'],
        "grouping character": [b"<mover>", "\u23de".encode()],
    }

    def test_a_deep_tree_is_written_to_a_depth(self):
        element = t("x")
        for _ in range(20000):
            element = element.divide("y")
        written = math_ml(element)
        self.assertTrue(written.endswith(b"</mfrac></math>"))
        self.assertIn(b"<mi>&#x2026;</mi>", written)
        del element

    def test_each_kind(self):
        for case, make, _ in KINDS:
            with self.subTest(case=case):
                written = math_ml(make())
                names = {e.tag[len(MATHML):] for e in ET.fromstring(written).iter()}
                self.assertLessEqual(names, MATHML3_ELEMENTS, written)
                self.assertNotIn(b"<mrow></mrow>", written)
                for part in self.EXPECTED.get(case, []):
                    self.assertIn(part, written)


POPPLER = shutil.which("pdftotext")


@unittest.skipUnless(office_support.OFFICE and POPPLER, office_support.WHY + " or poppler-utils is not installed")
class OfficeTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice takes the a14 choice (it reads that namespace) and draws no
    text for Office Math in a paragraph: the deck opens with the text beside
    the equation kept."""

    def test_libreoffice_opens_a_deck_with_an_equation(self):
        p = deck(t("speed").join("=").join(t("distance").divide("time")), lead="Velocity ")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "equation.pptx")
            with open(path, "wb") as out:
                out.write(saved(p))
            (pdf,) = office_support.convert(path)
            words = subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True).stdout.decode()
        self.assertEqual(words.count("\f"), 1)
        self.assertIn("Velocity", words)
        del p


if __name__ == "__main__":
    unittest.main()
