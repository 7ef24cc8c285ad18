"""Math text: the namespace's types and member tables, the fluent builder and
the constructors building a real element tree, blocks and paragraphs as
lists, linear text and MathML, and math portions kept through save and load."""
import collections
import io
import unittest

import velmora_support
from velmora import dudeze, mirotal
from velmora.dudeze import mathtext as m

import mathtext_tables as tables


def t(text):
    return m.MathematicalText(text)


def shape_of(tree):
    """An element tree as nested (class name, text or children) pairs."""
    name = type(tree).__name__
    if name == "MathematicalText":
        return (name, tree.value)
    return (name, [shape_of(child) for child in tree.get_children()])


def reloaded(p):
    buffer = io.BytesIO()
    p.save(buffer, 0)  # the stand-in's own document: a package keeps a math portion as its linear text
    buffer.seek(0)
    return dudeze.Presentation(buffer)


def formula_box(*blocks):
    p = dudeze.Presentation()
    shape = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 400, 200)
    frame = shape.add_text_frame("")
    portion = m.MathPortion()
    for block in blocks:
        portion.math_paragraph.add(block)
    frame.paragraphs[0].portions.add(portion)
    return p, frame


X = ("MathematicalText", "x")


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_member_tables_in_table_order(self):
        for name, methods, properties in tables.MEMBERS:
            with self.subTest(type=name):
                velmora_support.assert_members_in_order(self, getattr(m, name), methods, properties, only=True)

    def test_element_interfaces_hold_the_builder(self):
        for name, properties in tables.ELEMENT_INTERFACES:
            with self.subTest(type=name):
                velmora_support.assert_members_in_order(self, getattr(m, name), tables.INTERFACE_METHODS,
                                                        properties, only=True)

    def test_script_base_and_operator_settings_views(self):
        a, b = t("a"), t("b")
        base_of = vars(m.BaseScript)["base"].__get__
        for script in (m.MathSubscriptElement(a, b), m.MathSuperscriptElement(a, b),
                       m.MathRightSubSuperscriptElement(a, b, t("c")), m.MathLeftSubSuperscriptElement(a, b, t("c"))):
            with self.subTest(type(script).__name__):
                self.assertEqual(base_of(script).value, "a")
        nary = m.MathNaryOperator("∑", a, b)
        settings = nary.as_i_math_nary_operator_properties
        self.assertIs(type(settings), m.MathNaryOperator)
        settings.hide_subscript = True
        self.assertIs(nary.hide_subscript, True)

    def test_delimiter_interface(self):
        velmora_support.assert_members_in_order(self, m.IMathDelimiter, tables.DELIMITER_METHODS,
                                                tables.DELIMITER_PROPERTIES, only=True)

    def test_enumerations(self):
        for name, members in tables.ENUMS:
            with self.subTest(enum=name):
                velmora_support.assert_enum_members(self, getattr(m, name), members)

    def test_types_without_constructor(self):
        for name in ("IMathElement", "MathElementBase", "IMathBlock", "IMathParagraph", "IMathFraction",
                     "IMathematicalText", "IMathPortion", "IMathElementCollection"):
            with self.subTest(type=name):
                with self.assertRaises(TypeError) as caught:
                    getattr(m, name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_bases(self):
        for name, base in [("MathFraction", m.MathElementBase), ("MathBlock", m.MathElementBase),
                           ("MathSubscriptElement", m.BaseScript), ("MathPortion", dudeze.Portion)]:
            with self.subTest(type=name):
                self.assertIs(getattr(m, name).__base__, base)


class BuilderTest(velmora_support.LiveHandlesTestCase):
    def test_builder_results_hold_their_operands(self):
        cases = [
            (lambda: t("x").join("y"), "MathBlock", [X, ("MathematicalText", "y")], "xy"),
            (lambda: t("x").divide("2"), "MathFraction", [X, ("MathematicalText", "2")], "x/2"),
            (lambda: t("x").divide(t("2"), m.MathFractionTypes.LINEAR), "MathFraction",
             [X, ("MathematicalText", "2")], "x∕2"),
            (lambda: t("x").enclose(), "MathDelimiter", [X], "(x)"),
            (lambda: t("x").enclose("[", "]"), "MathDelimiter", [X], "[x]"),
            (lambda: t("f").function("x"), "MathFunction", [("MathematicalText", "f"), X], "f\u2061x"),
            (lambda: t("x").as_argument_of_function(m.MathFunctionsOfOneArgument.SIN), "MathFunction",
             [("MathematicalText", "sin"), X], "sin\u2061x"),
            (lambda: t("x").as_argument_of_function("g"), "MathFunction", [("MathematicalText", "g"), X],
             "g\u2061x"),
            (lambda: t("x").set_subscript("i"), "MathSubscriptElement", [X, ("MathematicalText", "i")], "x_i"),
            (lambda: t("x").set_superscript("2"), "MathSuperscriptElement", [X, ("MathematicalText", "2")],
             "x^2"),
            (lambda: t("x").set_sub_superscript_on_the_right("i", "2"), "MathRightSubSuperscriptElement",
             [X, ("MathematicalText", "i"), ("MathematicalText", "2")], "x_i^2"),
            (lambda: t("x").set_sub_superscript_on_the_left("i", "2"), "MathLeftSubSuperscriptElement",
             [X, ("MathematicalText", "i"), ("MathematicalText", "2")], "_i^2x"),
            (lambda: t("x").radical("3"), "MathRadical", [X, ("MathematicalText", "3")], "√(3&x)"),
            (lambda: t("x").radical(None), "MathRadical", [X], "√(x)"),
            (lambda: t("x").set_upper_limit("n"), "MathLimit", [X, ("MathematicalText", "n")], "x┴n"),
            (lambda: t("lim").set_lower_limit("n"), "MathLimit",
             [("MathematicalText", "lim"), ("MathematicalText", "n")], "lim┬n"),
            (lambda: t("x").nary(m.MathNaryOperatorTypes.SUMMATION, "i", "n"), "MathNaryOperator",
             [X, ("MathematicalText", "i"), ("MathematicalText", "n")], "∑_i^n▒x"),
            (lambda: t("x").integral(m.MathIntegralTypes.SIMPLE), "MathNaryOperator", [X], "∫▒x"),
            (lambda: t("x").integral(m.MathIntegralTypes.DOUBLE, "a", "b", m.MathLimitLocations.UNDER_OVER),
             "MathNaryOperator", [X, ("MathematicalText", "a"), ("MathematicalText", "b")], "∬_a^b▒x"),
            (lambda: t("x").group(), "MathGroupingCharacter", [X], "⏟(x)"),
            (lambda: t("x").to_border_box(), "MathBorderBox", [X], "▭(x)"),
            (lambda: t("x").to_math_array(), "MathArray", [X], "■(x)"),
            (lambda: t("x").accent("\u0303"), "MathAccent", [X], "x\u0303"),
            (lambda: t("x").overbar(), "MathBar", [X], "¯(x)"),
            (lambda: t("x").underbar(), "MathBar", [X], "▁(x)"),
            (lambda: t("x").to_box(), "MathBox", [X], "□(x)"),
            (lambda: m.MathBlock([t("a"), t("+"), t("b")]).divide("2"), "MathFraction",
             [("MathBlock", [("MathematicalText", "a"), ("MathematicalText", "+"), ("MathematicalText", "b")]),
              ("MathematicalText", "2")], "(a+b)/2"),
        ]
        for index, (build, kind, children, linear) in enumerate(cases):
            with self.subTest(case=index, linear=linear):
                built = build()
                self.assertEqual(type(built).__name__, kind)
                self.assertEqual(shape_of(built)[1], children)
                self.assertEqual(formula_text(built), linear)

    def test_receiver_is_left_as_it_was(self):
        x = t("x")
        first, second = x.join("y"), x.join("y")
        self.assertIsNot(first, second)
        self.assertEqual(x.value, "x")
        self.assertEqual(len(x.get_children()), 0)
        self.assertEqual(first.count, 2)

    def test_builder_properties(self):
        nary = t("x").nary(m.MathNaryOperatorTypes.PRODUCT, None, "n")
        self.assertEqual((nary.operator, nary.hide_subscript, nary.hide_superscript), ("∏", True, False))
        self.assertIsNone(nary.subscript)
        box = t("x").to_border_box(True, False, True, False, False, True, False, True)
        self.assertEqual([box.hide_top, box.hide_bottom, box.hide_left, box.hide_right, box.strikethrough_horizontal,
                          box.strikethrough_vertical, box.strikethrough_bottom_left_to_top_right,
                          box.strikethrough_top_left_to_bottom_right],
                         [True, False, True, False, False, True, False, True])
        group = t("x").group("⏞", m.MathTopBotPositions.TOP, m.MathTopBotPositions.BOTTOM)
        self.assertEqual((group.character, group.position, group.vertical_justification),
                         ("⏞", int(m.MathTopBotPositions.TOP), int(m.MathTopBotPositions.BOTTOM)))
        delimiter = t("x").enclose("[", "]")
        self.assertEqual((delimiter.beginning_character, delimiter.ending_character), ("[", "]"))
        self.assertEqual([e.value for e in delimiter.arguments], ["x"])
        self.assertTrue(t("x").set_upper_limit("n").upper_limit)
        self.assertFalse(t("x").set_lower_limit("n").upper_limit)

    def test_overloads_none_takes(self):
        for method, args, kwargs, messages in tables.OVERLOAD_FAILURES:
            with self.subTest(method=method, args=args):
                with self.assertRaises(TypeError) as caught:
                    getattr(t("x"), method)(*args, **kwargs)
                reported = caught.exception.args[0]
                self.assertIsInstance(reported, list)
                self.assertEqual(len(reported), tables.GROUP_SIZES[method])
                if messages is not None:
                    self.assertEqual(reported, messages)

    def test_single_methods_refuse_directly(self):
        with self.assertRaises(TypeError) as caught:
            t("x").accent("")
        self.assertEqual(str(caught.exception), "string must contain one UTF-16 code unit")
        with self.assertRaises(TypeError):
            t("x").overbar(1)

    def test_unknown_function_type_is_refused_by_dotnet(self):
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.ArgumentOutOfRangeException\)"):
            t("x").as_argument_of_function(7)

    def test_as_interface_view(self):
        fraction = t("x").divide("2")
        view = fraction.as_i_math_element
        self.assertIsInstance(view, m.MathFraction)
        self.assertEqual(view, fraction)


def formula_text(element):
    p, frame = formula_box(m.MathBlock(element))
    return frame.paragraphs[0].portions[frame.paragraphs[0].portions.count - 1].text


class ConstructorTest(velmora_support.LiveHandlesTestCase):
    def test_constructors_build_the_tree(self):
        a, b = t("a"), t("b")
        cases = [
            (lambda: m.MathFraction(a, b), "MathFraction", ["a", "b"]),
            (lambda: m.MathFraction(numerator=a, denominator=b, fraction_type=m.MathFractionTypes.SKEWED),
             "MathFraction", ["a", "b"]),
            (lambda: m.MathFunction("sin", b), "MathFunction", ["sin", "b"]),
            (lambda: m.MathFunction(None, b), "MathFunction", ["b"]),
            (lambda: m.MathRadical(a, b), "MathRadical", ["a", "b"]),
            (lambda: m.MathLimit(a, b, True), "MathLimit", ["a", "b"]),
            (lambda: m.MathNaryOperator("∑", a, b), "MathNaryOperator", ["a", "b"]),
            (lambda: m.MathNaryOperator("∑", a), "MathNaryOperator", ["a"]),
            (lambda: m.MathSubscriptElement(a, b), "MathSubscriptElement", ["a", "b"]),
            (lambda: m.MathSuperscriptElement(a, b), "MathSuperscriptElement", ["a", "b"]),
            (lambda: m.MathRightSubSuperscriptElement(a, b, t("c")), "MathRightSubSuperscriptElement",
             ["a", "b", "c"]),
            (lambda: m.MathLeftSubSuperscriptElement(a, b, t("c")), "MathLeftSubSuperscriptElement",
             ["a", "b", "c"]),
            (lambda: m.MathAccent(a, "\u0301"), "MathAccent", ["a"]),
            (lambda: m.MathBar(a, m.MathTopBotPositions.TOP), "MathBar", ["a"]),
            (lambda: m.MathBox(a), "MathBox", ["a"]),
            (lambda: m.MathBorderBox(a), "MathBorderBox", ["a"]),
            (lambda: m.MathDelimiter(a), "MathDelimiter", ["a"]),
            (lambda: m.MathGroupingCharacter(a), "MathGroupingCharacter", ["a"]),
            (lambda: m.MathArray([a, b]), "MathArray", ["a", "b"]),
            (lambda: m.MathArray(a), "MathArray", ["a"]),
            (lambda: m.MathBlock(), "MathBlock", []),
            (lambda: m.MathBlock(a), "MathBlock", ["a"]),
            (lambda: m.MathBlock((a, b)), "MathBlock", ["a", "b"]),
            (lambda: m.MathBlock(e for e in [a, b]), "MathBlock", ["a", "b"]),
        ]
        for index, (build, kind, texts) in enumerate(cases):
            with self.subTest(case=index, kind=kind):
                made = build()
                self.assertEqual(type(made).__name__, kind)
                self.assertEqual([child.value for child in made.get_children()], texts)

    def test_mathematical_text_constructors(self):
        cases = [((), {}, ""), (("x",), {}, "x"), (("xy",), {}, "xy"), ((None,), {}, ""),
                 ((), {"math_text": "x"}, "x"), (("x", None), {}, "x")]
        for args, kwargs, value in cases:
            with self.subTest(args=args, kwargs=kwargs):
                self.assertEqual(m.MathematicalText(*args, **kwargs).value, value)
        with self.assertRaises(TypeError) as caught:
            m.MathematicalText(math_symbol="xy")
        self.assertEqual(len(caught.exception.args[0]), 4)

    def test_iterable_of_no_elements_is_refused(self):
        # A list or sized sequence is tested item by item before .NET sees
        # it: the element converter's TypeError, last of the group's messages.
        a = t("a")
        cases = [("list", [a, 5], "int"), ("tuple", (a, 2.5), "float"), ("str", "ab", "str"),
                 ("sized sequence", collections.UserList([a, b"x"]), "bytes")]
        for kind in (m.MathBlock, m.MathArray):
            for label, items, bad in cases:
                with self.subTest(kind.__name__, items=label):
                    with self.assertRaises(TypeError) as caught:
                        kind(items)
                    self.assertEqual(caught.exception.args[0][-1], "can't build IMathElement value from '%s'" % bad)
            with self.subTest(kind.__name__, items="generator"):  # read only as .NET enumerates it
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.InvalidCastException\)"):
                    kind(x for x in [a, 5])

    def test_block_copy_to_takes_a_list(self):
        block = m.MathBlock([t("a"), t("b")])
        target = [None] * 3
        self.assertIsNone(block.copy_to(target, 1))
        self.assertEqual(target, [None] * 3)  # read into an array of its own
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.ArgumentException\)"):
            block.copy_to([None] * 2, 1)

    def test_value_is_kept(self):
        text = t("x")
        text.value = "abc"
        self.assertEqual(text.value, "abc")
        with self.assertRaises(TypeError):
            text.value = 5
        self.assertEqual(text.value, "abc")


class FactoryTest(velmora_support.LiveHandlesTestCase):
    def test_factories_create_elements(self):
        for name, method, arguments, kind, texts in tables.FACTORIES:
            with self.subTest(factory=name):
                made = getattr(getattr(m, name)(), method)(*arguments(t))
                self.assertEqual(type(made).__name__, kind)
                self.assertEqual([child.value for child in made.get_children()], texts)
                for factory_type in (getattr(m, name), getattr(m, "I" + name)):
                    velmora_support.assert_members_in_order(self, factory_type, (method,), (), only=True)

    def test_collection_overloads(self):
        block = m.MathBlock([t("a"), t("b")])
        collection = block.as_i_math_element_collection
        for factory, method, kind in [(m.MathArrayFactory(), "create_math_array", "MathArray"),
                                      (m.MathDelimiterFactory(), "create_math_delimiter", "MathDelimiter"),
                                      (m.MathBlockFactory(), "create_math_block", "MathBlock")]:
            with self.subTest(method=method):
                made = getattr(factory, method)(collection)
                self.assertEqual(type(made).__name__, kind)
        self.assertEqual(m.MathParagraphFactory().create_math_paragraph(block).count, 1)
        self.assertEqual(m.MathematicalTextFactory().create_mathematical_text("x").value, "x")

    def test_argument_errors(self):
        with self.assertRaises(TypeError) as caught:
            m.MathArrayFactory().create_math_array([t("a")])
        self.assertEqual(caught.exception.args[0], ["can't build IMathElement value from 'list'",
                                                    "can't build IMathElementCollection value from 'list'"])
        with self.assertRaises(TypeError) as caught:
            m.MathBoxFactory().create_math_box(t("a"), t("b"))
        self.assertNotIsInstance(caught.exception.args[0], list)
        with self.assertRaises(TypeError) as caught:
            m.MathAccentFactory().create_math_accent(t("a"), "ab")
        self.assertEqual(caught.exception.args[0][1], "string must contain one UTF-16 code unit")
        with self.assertRaises(TypeError):
            m.MathAccentFactory(1)
        with self.assertRaises(TypeError) as caught:
            m.IMathAccentFactory()
        self.assertEqual(str(caught.exception), "type has no available constructor")


class ListsTest(velmora_support.LiveHandlesTestCase):
    def test_block_as_list(self):
        a, b, c = t("a"), t("b"), t("c")
        block = m.MathBlock([a, b])
        block.add(c)
        block.insert(0, t("z"))
        self.assertEqual([e.value for e in block], ["z", "a", "b", "c"])
        self.assertEqual((block.count, block.index_of(b), block.contains(c), block.is_read_only), (4, 2, True, False))
        self.assertTrue(block.remove(a))
        self.assertFalse(block.remove(a))
        block.remove_at(0)
        block[0] = t("B")
        self.assertEqual([e.value for e in block], ["B", "c"])
        block.clear()
        self.assertEqual(block.count, 0)

    def test_index_errors(self):
        block = m.MathBlock([t("a")])
        paragraph = m.MathParagraph(m.MathBlock())
        for read in (lambda: block[1], lambda: block[-1], lambda: block[2 ** 32], lambda: paragraph[1],
                     lambda: block.as_i_math_element_collection[3]):
            with self.subTest(read=read):
                with self.assertRaises(IndexError) as caught:
                    read()
                self.assertEqual(str(caught.exception), "list index out of range")
        for write in (lambda: block.__setitem__(1, t("b")), lambda: paragraph.__setitem__(1, m.MathBlock())):
            with self.assertRaises(IndexError):
                write()
        with self.assertRaises(ValueError) as caught:
            del block[0]
        self.assertEqual(str(caught.exception), "elements removing not supported")
        for call in (lambda: block.insert(5, t("b")), lambda: block.remove_at(1), lambda: paragraph.remove_at(-1),
                     lambda: paragraph.insert(2, m.MathBlock())):
            with self.subTest(call=call):
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.ArgumentOutOfRangeException\)"):
                    call()
        for call in (lambda: block.add(None), lambda: paragraph.add(None)):
            with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.ArgumentNullException\)"):
                call()
        with self.assertRaises(TypeError) as caught:
            block.add("x")
        self.assertEqual(str(caught.exception), "can't build IMathElement value from 'str'")
        with self.assertRaises(TypeError) as caught:
            paragraph.add(t("x"))
        self.assertEqual(str(caught.exception),
                         "can't build IMathBlock value from 'velmora.dudeze.mathtext.MathematicalText'")
        with self.assertRaises(TypeError):
            len(block)

    def test_paragraph_as_list(self):
        first, second = m.MathBlock([t("a")]), m.MathBlock([t("b")])
        paragraph = m.MathParagraph()
        paragraph.add(math_block=first)
        paragraph.add(second)
        self.assertEqual([[e.value for e in block] for block in paragraph], [["a"], ["b"]])
        self.assertEqual((paragraph.count, paragraph.index_of(second), paragraph.contains(first)), (2, 1, True))
        paragraph.justification = m.MathJustification.CENTERED
        self.assertEqual(paragraph.justification, int(m.MathJustification.CENTERED))
        self.assertTrue(paragraph.remove(first))
        self.assertEqual(paragraph.count, 1)

    def test_block_builders(self):
        block = m.MathBlock([t("a"), t("b")])
        joined = block.join_block(m.MathBlock([t("c")]))
        self.assertEqual([e.value for e in joined], ["a", "b", "c"])
        delimited = block.enclose("[", "]", ";")
        self.assertEqual((delimited.beginning_character, delimited.separator_character), ("[", ";"))
        self.assertEqual([e.value for e in delimited.arguments], ["a", "b"])
        self.assertEqual(type(block.enclose()).__name__, "MathDelimiter")
        self.assertEqual(block.delimit(",").separator_character, ",")
        self.assertEqual([e.value for e in block.to_math_array().arguments], ["a", "b"])

    def test_math_ml(self):
        fraction = t("x").divide("2")
        buffer = io.BytesIO()
        m.MathBlock(fraction).write_as_math_ml(buffer)
        self.assertEqual(buffer.getvalue(),
                         b'<math xmlns="http://www.w3.org/1998/Math/MathML"><mfrac><mrow><mi>x</mi></mrow>'
                         b'<mrow><mn>2</mn></mrow></mfrac></math>')
        paragraph = m.MathParagraph(m.MathBlock(t("<")))
        buffer = io.BytesIO()
        paragraph.write_as_math_ml(buffer)
        self.assertIn(b"<mo>&lt;</mo>", buffer.getvalue())
        with self.assertRaises(TypeError):
            paragraph.write_as_math_ml(io.StringIO())


class MatrixTest(velmora_support.LiveHandlesTestCase):
    def test_rows_and_columns(self):
        matrix = m.MathMatrix(2, 3)
        self.assertEqual((matrix.row_count, matrix.column_count, len(matrix.get_children())), (2, 3, 6))
        matrix.set_column_alignment(2, m.MathHorizontalAlignment.LEFT)
        matrix.insert_column_before(0)
        self.assertEqual(matrix.get_column_alignment(3), int(m.MathHorizontalAlignment.LEFT))
        matrix.insert_row_after(1)
        matrix.delete_column(1)
        self.assertEqual((matrix.row_count, matrix.column_count, len(matrix.get_children())), (3, 3, 9))
        matrix.set_columns_alignment(0, 3, m.MathHorizontalAlignment.RIGHT)
        self.assertEqual([matrix.get_column_alignment(i) for i in range(3)], [int(m.MathHorizontalAlignment.RIGHT)] * 3)

    def test_index_errors(self):
        matrix = m.MathMatrix(1, 2)
        for call in (lambda: matrix.get_column_alignment(2), lambda: matrix.set_column_alignment(-1, 0),
                     lambda: matrix.set_columns_alignment(1, 2, 0), lambda: matrix.insert_row_before(1),
                     lambda: matrix.insert_column_after(2), lambda: matrix.delete_row(1),
                     lambda: matrix.delete_column(5), lambda: m.MathMatrix(0, 1)):
            with self.subTest(call=call):
                with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.ArgumentOutOfRangeException\)"):
                    call()
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(System.InvalidOperationException\)"):
            matrix.delete_row(0)


class PortionTest(velmora_support.LiveHandlesTestCase):
    def test_portion_text_is_the_linear_form(self):
        formula = t("x").divide("2").join("+").join(t("y").set_superscript("2"))
        p, frame = formula_box(formula, m.MathBlock(t("z")))
        portion = frame.paragraphs[0].portions[frame.paragraphs[0].portions.count - 1]
        self.assertIsInstance(portion, m.MathPortion)
        self.assertEqual(portion.text, "x/2+y^2\vz")
        self.assertIsInstance(portion.math_paragraph, m.MathParagraph)

    def test_save_and_load_keep_the_tree(self):
        formula = t("x").divide("2").join("+").join(t("y").set_sub_superscript_on_the_right("i", "2"))
        p, _ = formula_box(formula)
        again = reloaded(p)
        shapes = again.dudeze[0].shapes
        portions = shapes[shapes.length - 1].text_frame.paragraphs[0].portions
        portion = portions[portions.count - 1]
        self.assertIsInstance(portion, m.MathPortion)
        self.assertEqual(shape_of(portion.math_paragraph[0]), shape_of(formula))
        self.assertEqual(portion.text, "x/2+y_i^2")


class DeepTreeTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Elements nest without limit: a deep tree's text, picture and save never
    exhaust the stack."""

    @staticmethod
    def nested(depth):
        element = m.MathematicalText("x")
        for _ in range(depth):
            element = element.divide("y")
        return element

    def test_a_deep_tree_is_read_drawn_and_refused_by_save(self):
        p, frame = formula_box(m.MathBlock(self.nested(20000)))
        text = frame.text
        self.assertTrue(text.endswith("/y"), text[-20:])
        self.assertIn("\u2026", text)  # operands past the written depth
        self.assertLess(len(text), 20000)
        p.dudeze[0].get_thumbnail(0.25, 0.25)
        self.assertDotNetError("System.InvalidOperationException", p.save, io.BytesIO(), 0)
        del p, frame

    def test_a_tree_within_the_limits_round_trips(self):
        p, frame = formula_box(m.MathBlock(self.nested(300)))
        buffer = io.BytesIO()
        p.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        self.assertEqual(back.dudeze[0].shapes[len(back.dudeze[0].shapes) - 1].text_frame.text, frame.text)
        self.assertNotIn("\u2026", frame.text)
        del p, frame, back


if __name__ == "__main__":
    unittest.main()


class PictureTest(velmora_support.LiveHandlesTestCase):
    """A math portion is drawn in its text frame: a fraction stacks its
    numerator over its denominator, where the same text in a line runs across."""

    @staticmethod
    def ink_box(*blocks):
        p, _ = formula_box(*blocks)
        shape = p.dudeze[0].shapes[len(p.dudeze[0].shapes) - 1]
        shape.fill_format.fill_type = dudeze.FillType.NO_FILL
        shape.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL
        shape.shape_style.font_color.color = mirotal.Color.from_argb(255, 0, 0, 0)  # dark text
        image = p.dudeze[0].get_thumbnail(1.0, 1.0)
        dark = [(x, y) for y in range(12, 208) for x in range(12, 408)
                if image.get_pixel(x, y).to_argb() & 0xFFFFFF < 0x808080]
        xs, ys = [x for x, _ in dark], [y for _, y in dark]
        return (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if dark else (0, 0)

    def test_a_fraction_is_stacked(self):
        fraction = self.ink_box(m.MathBlock(m.MathematicalText("a").divide("b")))
        linear = self.ink_box(m.MathBlock(m.MathematicalText("a/b")))
        self.assertGreater(fraction[1], 1.5 * linear[1], (fraction, linear))
        self.assertLess(fraction[0], linear[0], (fraction, linear))
