"""Font data and fonts, the fonts manager, FontsLoader and font sources, and
the font fall-back and substitution rules with their collections: the
member tables and binding orders, the overloads each call reaches (through
the stand-in's call journal), conversions and their errors, the rules as
lists, the manager's fonts, embedding, replacement and substitutions kept
through save and load, and FontsLoader's process-wide fonts."""
import io
import os
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from dudeze_fonts_tables import ASSEMBLY, ENUMS, NO_CONSTRUCTOR, NS, RULE_COLLECTIONS, TYPES
from dudeze_generic_support import same_object_as, wrap
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from velmora import dudeze as d

standin = velmora_support.standin()
SHIMS = {name: NS + shim for name, shim, *_ in TYPES}
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
MONO_FILE = os.path.join(FONT_DIR, "DejaVuSansMono.ttf")
P = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
NOT_INITIALIZED = "one or more refereced type is not initialized"


def members_of(t, kinds):
    return [k for k, v in vars(t).items() if type(v).__name__ in kinds and not k.startswith("__")]


METHODS = ("method_descriptor", "staticmethod", "classmethod_descriptor")  # a no-argument static method is entered as a class method


def bound(shim):
    return [e[3] for e in standin.journal() if e[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]


def called(type_name):
    """The shim methods called on that type's class, in order."""
    return [c[2] for c in standin.calls(SHIMS[type_name]) if c[0] == ASSEMBLY]


class Calls(object):
    """The shim methods one block of code calls on a type's class."""

    def __init__(self, type_name):
        self.type_name = type_name

    def __enter__(self):
        self.start = len(called(self.type_name))
        return self

    def __exit__(self, *exc):
        self.names = called(self.type_name)[self.start:]
        return False


def font_file():
    with open(MONO_FILE, "rb") as f:
        return f.read()


def names(fonts):
    return [f.font_name for f in fonts]


def new_fonts():
    """A Fonts object of .NET (what a theme's font scheme holds)."""
    return wrap(d.Fonts, standin.gen_new_object(b"Velmora.Dudeze.Fonts"))


class StructureTest(velmora_support.LiveHandlesTestCase):
    """Tables in order, binding orders, marker sets, constructors and enumerations."""

    def test_tables_and_bindings(self):
        for name, shim, binding, methods, properties, markers in TYPES:
            t = getattr(d, name)
            with self.subTest(name):
                self.assertIs(type(t.__new__(t)), t)
                self.assertEqual(bound(NS + shim), binding)
                self.assertEqual(members_of(t, METHODS), methods)
                self.assertEqual(members_of(t, ("getset_descriptor",)), properties)
                self.assertIsNone(t.__base__ if t.__base__ is not object else None)
                if markers is None:
                    velmora_support.assert_marker_sets(self, t, None)
                else:
                    own = vars(t)
                    for attribute, expected in zip(("_additional_interfaces", "_implicit_interfaces"), markers):
                        self.assertEqual({m.__name__ for m in own[attribute]}, set(expected))
                        self.assertEqual(len(own[attribute]), len(expected))

    def test_no_constructor(self):
        for name in NO_CONSTRUCTOR:
            with self.subTest(name), self.assertRaises(TypeError) as caught:
                getattr(d, name)()
            self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_parameterless_constructors_take_nothing(self):
        for t in (d.FontDataFactory, d.FontSources, d.FontFallBackRulesCollection, d.FontSubstRuleCollection):
            with self.subTest(t.__name__):
                self.assertIs(type(t()), t)
                for args, kwargs in (((1,), {}), ((), {"x": 1})):
                    with self.assertRaises(TypeError):
                        t(*args, **kwargs)

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                e = getattr(d, name)
                self.assertEqual([m.name for m in e], members)
                self.assertEqual(e.__module__, "velmora.dudeze")
        self.assertEqual((d.FontSubstCondition.WHEN_INACCESSIBLE, d.FontSubstCondition.ALWAYS), (101, 8020))
        self.assertEqual(list(map(int, d.FontCollectionIndex)), [5, 78, 151])


class FontDataTest(velmora_support.LiveHandlesTestCase):

    def test_constructor_forms(self):
        for args, kwargs in ((("Arial",), {}), ((), {"font_name": "Arial"})):
            with self.subTest(kwargs=kwargs), Calls("FontData") as c:
                font = d.FontData(*args, **kwargs)
            self.assertEqual(c.names, ["ctor_000_FontData"])
            self.assertEqual(font.font_name, "Arial")
        cases = [((), TypeError, None), ((5,), TypeError, "can't build String from 'int'"),
                 ((None,), RuntimeError, "Proxy error(System.ArgumentNullException): Value cannot be null. "
                                         "(Parameter 'fontName')")]
        for args, error, message in cases:
            with self.subTest(args=args), self.assertRaises(error) as caught:
                d.FontData(*args)
            if message:
                self.assertEqual(str(caught.exception), message)
        with self.assertRaises(TypeError):
            d.FontData(name="Arial")

    def test_equality_follows_the_name(self):
        a, b, c = d.FontData("Arial"), d.FontData("Arial"), d.FontData("Verdana")
        self.assertTrue(a == b)
        self.assertFalse(a != b)
        self.assertNotEqual(a, c)
        self.assertEqual(hash(a), hash(b))
        self.assertIs(a.__eq__("Arial"), NotImplemented)
        self.assertEqual(same_object_as(d.IFontData, a), same_object_as(d.IFontData, b))

    def test_theme_fonts_resolve(self):
        cases = [("+mj-lt", "Calibri Light"), ("+mn-lt", "Calibri"), ("+mj-ea", ""), ("Arial", "Arial"),
                 ("", "")]
        for name, resolved in cases:
            with self.subTest(name):
                font = d.FontData(name)
                self.assertEqual(font.get_font_name(None), resolved)
                self.assertEqual(font.get_font_name(theme=None), resolved)
                self.assertEqual(font.font_name, name)
                self.assertEqual(same_object_as(d.IFontData, font).get_font_name(None), resolved)
        with self.assertRaises(TypeError) as caught:
            d.FontData("Arial").get_font_name(3)
        self.assertEqual(str(caught.exception), "can't build IThemeEffectiveData value from 'int'")
        with self.assertRaises(TypeError):
            d.FontData("Arial").get_font_name()

    def test_factory(self):
        for factory in (d.FontDataFactory(), same_object_as(d.IFontDataFactory, d.FontDataFactory())):
            with self.subTest(type(factory).__name__):
                font = factory.create_font_data(font_name="Arial")
                self.assertIs(type(font), d.FontData)
                self.assertEqual(font, d.FontData("Arial"))
                with self.assertRaises(TypeError):
                    factory.create_font_data()
                with self.assertRaises(TypeError) as caught:
                    factory.create_font_data(1.5)
                self.assertEqual(str(caught.exception), "can't build String from 'float'")

    def test_font_slots(self):
        fonts = new_fonts()
        twin = same_object_as(d.IFonts, fonts)
        for name in ("latin_font", "east_asian_font", "complex_script_font"):
            for value in (d.FontData("Arial"), same_object_as(d.IFontData, d.FontData("Tahoma")), None):
                with self.subTest(name, value=value):
                    setattr(fonts, name, value)
                    got = getattr(twin, name)
                    if value is None:
                        self.assertIsNone(got)
                    else:
                        self.assertIs(type(got), d.FontData)
                        self.assertEqual(got.font_name, value.font_name)
                        self.assertEqual(got, getattr(twin, name))
                        self.assertIsNot(got, getattr(twin, name))
            with self.subTest(name, value="str"), self.assertRaises(TypeError) as caught:
                setattr(twin, name, "Arial")
            self.assertEqual(str(caught.exception), "can't build IFontData value from 'str'")
            with self.assertRaises(TypeError):
                delattr(fonts, name)


class FallBackRuleTest(velmora_support.LiveHandlesTestCase):

    def test_constructor_overloads(self):
        cases = [
            ((1, 2, "Arial"), {}, "ctor_000_FontFallBackRule", ["Arial"]),
            ((1, 2, "Arial, Tahoma,,Verdana"), {}, "ctor_000_FontFallBackRule", ["Arial", "Tahoma", "Verdana"]),
            ((1, 2, ["Arial", "Tahoma"]), {}, "ctor_001_FontFallBackRule", ["Arial", "Tahoma"]),
            ((1, 2, ("Arial",)), {}, "ctor_001_FontFallBackRule", ["Arial"]),
            ((), {"start_index": 1, "end_index": 2, "font_names": ["A", "B"]}, "ctor_001_FontFallBackRule", ["A", "B"]),
        ]
        for args, kwargs, delegate, expected in cases:
            with self.subTest(args=args, kwargs=kwargs), Calls("FontFallBackRule") as c:
                rule = d.FontFallBackRule(*args, **kwargs)
            self.assertEqual(c.names, [delegate])
            self.assertEqual(list(rule), expected)
            self.assertEqual((rule.range_start_index, rule.range_end_index), (1, 2))

    def test_constructor_errors(self):
        cases = [
            ((1, 2, 3), ["can't build String from 'int'", "can't build Array value from 'int'"]),
            ((-1, 2, "A"), None),
            ((1, 2), None),
        ]
        for args, messages in cases:
            with self.subTest(args=args), self.assertRaises(TypeError) as caught:
                d.FontFallBackRule(*args)
            self.assertIsInstance(caught.exception.args[0], list)
            self.assertEqual(len(caught.exception.args[0]), 2)
            if messages:
                self.assertEqual(caught.exception.args[0], messages)

    def test_a_rule_is_a_list_of_names(self):
        rule = d.FontFallBackRule(0x400, 0x4FF, ["Arial", "Tahoma", "Verdana"])
        twin = same_object_as(d.IFontFallBackRule, rule)
        for r in (rule, twin):
            with self.subTest(type(r).__name__):
                self.assertEqual([r[0], r[1], r[2]], ["Arial", "Tahoma", "Verdana"])
                self.assertEqual(list(r), ["Arial", "Tahoma", "Verdana"])
                self.assertIn("Tahoma", r)
                self.assertEqual(r.count, 3)
                for index in (3, -1, 2 ** 31, -2 ** 31 - 1):
                    with self.assertRaises(IndexError) as caught:
                        r[index]
                    self.assertEqual(str(caught.exception), "list index out of range")
                with self.assertRaises(TypeError):
                    len(r)
                with self.assertRaises(TypeError):
                    r[0:2]
                with self.assertRaises(TypeError):
                    r[0] = "X"
        with Calls("FontFallBackRule") as c:
            with self.assertRaises(IndexError):
                rule[-1]
        self.assertEqual(c.names, ["btp_SqGetItem"])  # a negative index reaches .NET unchanged

    def test_list_methods(self):
        rule = d.FontFallBackRule(1, 2, "A")
        steps = [
            (lambda: rule.add_fall_back_fonts("B"), "call_000_AddFallBackFonts", ["A", "B"]),
            (lambda: rule.add_fall_back_fonts(font_name="C,A"), "call_000_AddFallBackFonts", ["A", "B", "C"]),
            (lambda: rule.add_fall_back_fonts(["D", "B"]), "call_001_AddFallBackFonts", ["A", "B", "C", "D"]),
            (lambda: rule.add_fall_back_fonts(font_names=("E",)), "call_001_AddFallBackFonts",
             ["A", "B", "C", "D", "E"]),
            (lambda: rule.remove("C"), "call_000_Remove", ["A", "B", "D", "E"]),
            (lambda: rule.remove(font_name="missing"), "call_000_Remove", ["A", "B", "D", "E"]),
            (lambda: rule.remove_at(index=0), "call_000_RemoveAt", ["B", "D", "E"]),
        ]
        for step, delegate, expected in steps:
            with self.subTest(delegate, expected=expected), Calls("FontFallBackRule") as c:
                self.assertIsNone(step())
            self.assertEqual(c.names[0], delegate)
            self.assertEqual(list(rule), expected)
        self.assertEqual([rule.index_of("D"), rule.index_of(font_name="A"), rule.index_of(None)], [1, -1, -1])
        with Calls("FontFallBackRule") as c:
            whole, part = rule.to_array(), rule.to_array(1, 2)
        self.assertEqual(c.names, ["call_000_ToArray", "call_001_ToArray"])
        self.assertEqual((list(whole), list(part)), (["B", "D", "E"], ["D", "E"]))
        self.assertEqual(type(whole).__name__, "_ArrayWrapper_CBE911FC")
        self.assertEqual(list(rule.to_array(start_index=0, count=0)), [])
        with self.assertRaises(TypeError) as caught:
            rule.to_array(1)
        self.assertEqual(len(caught.exception.args[0]), 2)
        for bad in (lambda: rule.to_array(2, 5), lambda: rule.remove_at(3), lambda: rule.remove_at(-1)):
            with self.assertRaises(RuntimeError):
                bad()
        rule.clear()
        self.assertEqual((list(rule), rule.count), ([], 0))

    def test_a_str_is_not_a_list_of_names(self):
        rule = d.FontFallBackRule(1, 2, "A")
        with self.assertRaises(TypeError) as caught:
            rule.add_fall_back_fonts(font_names="AB")
        self.assertEqual(caught.exception.args[0][1], "can't build Array value from 'str'")
        self.assertEqual(list(rule), ["A"])
        self.assertEqual(list(d.FontFallBackRule(1, 2, font_names="AB")), ["AB"])  # the str overload takes it
        with self.assertRaises(TypeError):
            d.FontFallBackRule(1, 2, font_names=b"AB")

    def test_a_wrapper_without_an_object(self):
        cases = [(d.FontData, lambda o: o.font_name), (d.FontFallBackRule, lambda o: o.count),
                 (d.FontSubstRuleCollection, len), (d.FontsManager, lambda o: o.get_fonts()),
                 (d.IFontSources, lambda o: o.font_folders)]
        for t, use in cases:
            with self.subTest(t.__name__), self.assertRaises(RuntimeError) as caught:
                use(t.__new__(t))
            self.assertIn("System.NullReferenceException", str(caught.exception))

    def test_range_indices(self):
        rule = d.FontFallBackRule(1, 2, "A")
        for value in (0, 0x10FFFF, 2 ** 32 - 1):
            rule.range_start_index = value
            rule.range_end_index = value
            self.assertEqual((rule.range_start_index, rule.range_end_index), (value, value))
        for value, error in ((-1, OverflowError), (2 ** 32, OverflowError), ("1", TypeError)):
            with self.subTest(value=value), self.assertRaises(error):
                rule.range_start_index = value
        twin = same_object_as(d.IFontFallBackRule, rule)
        self.assertEqual(twin.range_start_index, 2 ** 32 - 1)
        for name in ("range_start_index", "range_end_index", "count"):
            with self.subTest(name), self.assertRaises(AttributeError):
                setattr(twin, name, 1)


class SubstRuleTest(velmora_support.LiveHandlesTestCase):

    def test_constructor_overloads(self):
        a, b = d.FontData("Arial"), d.FontData("Tahoma")
        cases = [
            ((a, b), {}, "ctor_000_FontSubstRule", d.FontSubstCondition.WHEN_INACCESSIBLE),
            ((a, b, d.FontSubstCondition.ALWAYS), {}, "ctor_001_FontSubstRule", d.FontSubstCondition.ALWAYS),
            ((), {"source_font": a, "dest_font": b, "font_subst_rule": 101}, "ctor_001_FontSubstRule", 101),
        ]
        for args, kwargs, delegate, condition in cases:
            with self.subTest(delegate, kwargs=kwargs), Calls("FontSubstRule") as c:
                rule = d.FontSubstRule(*args, **kwargs)
            self.assertEqual(c.names, [delegate])
            for r in (rule, same_object_as(d.IFontSubstRule, rule)):
                self.assertEqual((r.source_font, r.dest_font), (a, b))
                self.assertIs(type(r.source_font), d.FontData)
                self.assertIs(type(r.replace_font_condition), int)
                self.assertEqual(r.replace_font_condition, condition)

    def test_constructor_errors(self):
        a = d.FontData("Arial")
        cases = [
            ((a,), {"dest_font": a, "replace_font_condition": 8020}),
            ((a, "Tahoma"), {}),
            ((a, a, "8020"), {}),
        ]
        for args, kwargs in cases:
            with self.subTest(args=args, kwargs=kwargs), self.assertRaises(TypeError) as caught:
                d.FontSubstRule(*args, **kwargs)
            self.assertEqual(len(caught.exception.args[0]), 2)
        with self.assertRaises(RuntimeError) as caught:
            d.FontSubstRule(None, a)
        self.assertIn("System.ArgumentNullException", str(caught.exception))

    def test_substitution_info(self):
        for args, kwargs in ((("A", "B"), {}), ((), {"origin_font_name": "A", "subst_font_name": "B"})):
            info = d.FontSubstitutionInfo(*args, **kwargs)
            self.assertEqual((info.original_font_name, info.substituted_font_name), ("A", "B"))
        for kwargs in ({"original_font_name": "A", "substituted_font_name": "B"}, {"origin_font_name": "A"}):
            with self.subTest(kwargs), self.assertRaises(TypeError) as caught:
                d.FontSubstitutionInfo(**kwargs)
            self.assertNotIsInstance(caught.exception.args[0], list)
        with self.assertRaises(TypeError) as caught:
            d.FontSubstitutionInfo("A", 2)
        self.assertEqual(str(caught.exception), "can't build String from 'int'")


class RuleCollectionTest(velmora_support.LiveHandlesTestCase):
    """Both rule collections, class and interface, as Python sequences."""

    def rule(self, element):
        if element == "FontFallBackRule":
            return d.FontFallBackRule(1, 2, "Arial")
        return d.FontSubstRule(d.FontData("Arial"), d.FontData("Tahoma"))

    def test_sequences(self):
        for name, interface, element, add_kw, remove_kw in RULE_COLLECTIONS:
            cls, element_type = getattr(d, name), getattr(d, element)
            collection = cls()
            for view in (collection, same_object_as(getattr(d, interface), collection)):
                with self.subTest(type(view).__name__):
                    rule = self.rule(element)
                    self.assertEqual(len(view), 0)
                    view.add(**{add_kw: rule})
                    self.assertEqual((len(view), view.length), (1, 1))
                    for index in (0, -1):
                        self.assertIs(type(view[index]), element_type)
                        self.assertEqual(view[index], rule)
                    self.assertEqual(view[0:5], [rule])
                    self.assertEqual(view[5:], [])
                    self.assertEqual([type(r) for r in view], [element_type])
                    self.assertIn(rule, view)
                    self.assertTrue(view.contains(rule))
                    self.assertEqual(view.count(rule), 1)
                    self.assertEqual(view.copy(), [rule])
                    self.assertEqual(view + [1], [rule, 1])
                    self.assertEqual(view * 2, [rule, rule])
                    for index in (5, -2):
                        with self.assertRaises(IndexError) as caught:
                            view[index]
                        self.assertEqual(str(caught.exception), "list index out of range")
                    with self.assertRaises(TypeError) as caught:
                        view["0"]
                    self.assertEqual(str(caught.exception), "list indices must be integers or slices, not str")
                    with self.assertRaises(TypeError):
                        view[0] = rule
                    with self.assertRaises(TypeError):
                        view.add(**{"source_rule" if add_kw == "value" else "value": rule})
                    with self.assertRaises(TypeError) as caught:
                        view.add("rule")
                    self.assertEqual(str(caught.exception), "can't build I%s value from 'str'" % element)
                    self.assertIs(type(view.as_i_collection), cls)
                    self.assertIs(type(view.as_i_enumerable), cls)
                    view.remove(**{remove_kw: rule})
                    self.assertEqual(len(view), 0)
                    with self.assertRaises(RuntimeError):
                        view.add(None)


class ManagerTest(velmora_support.LiveHandlesTestCase):

    def setUp(self):
        self.deck = d.Presentation()
        self.manager = self.deck.fonts_manager

    def tearDown(self):
        del self.manager, self.deck

    def test_the_presentation_has_one_manager(self):
        self.assertIs(type(self.manager), d.FontsManager)
        self.assertEqual(self.deck.fonts_manager, self.manager)
        self.assertIs(type(same_object_as(d.IPresentation, self.deck).fonts_manager), d.FontsManager)
        self.assertEqual(names(self.manager.get_fonts()), ["Calibri Light", "Calibri"])
        self.assertEqual(type(self.manager.get_fonts()).__name__, "_ArrayWrapper_C0C7FC3A")
        self.assertEqual(list(self.manager.get_embedded_fonts()), [])

    def test_replace_font_overloads(self):
        arial, dejavu = d.FontData("Calibri"), d.FontData("DejaVu Serif")
        rules = d.FontSubstRuleCollection()
        rules.add(d.FontSubstRule(d.FontData("Calibri Light"), d.FontData("DejaVu Sans"),
                                  d.FontSubstCondition.ALWAYS))
        cases = [
            ((arial, dejavu), {}, "call_000_ReplaceFont", ["Calibri Light", "DejaVu Serif"]),
            ((), {"subst_rule": d.FontSubstRule(dejavu, arial, d.FontSubstCondition.ALWAYS)},
             "call_001_ReplaceFont", ["Calibri Light", "Calibri"]),
            ((rules,), {}, "call_002_ReplaceFont", ["DejaVu Sans", "Calibri"]),
            ((d.FontSubstRule(arial, dejavu),), {}, "call_001_ReplaceFont", ["DejaVu Sans", "DejaVu Serif"]),
            ((d.FontSubstRule(dejavu, arial),), {}, "call_001_ReplaceFont", ["DejaVu Sans", "DejaVu Serif"]),
        ]
        for args, kwargs, delegate, expected in cases:
            with self.subTest(delegate, expected=expected), Calls("FontsManager") as c:
                self.assertIsNone(self.manager.replace_font(*args, **kwargs))
            self.assertEqual(c.names, [delegate])
            self.assertEqual(names(self.manager.get_fonts()), expected)
        with self.assertRaises(TypeError) as caught:
            self.manager.replace_font(arial, d.FontSubstRule(arial, dejavu))
        self.assertEqual(len(caught.exception.args[0]), 3)
        with Calls("FontsManager") as c, self.assertRaises(RuntimeError):
            self.manager.replace_font(None)
        self.assertEqual(c.names, ["call_001_ReplaceFont"])

    def test_embedded_fonts(self):
        with Calls("FontsManager") as c:
            self.manager.add_embedded_font(d.FontData("DejaVu Sans"), 0)
            self.manager.add_embedded_font(font_data=font_file(), embed_font_rule=1)
            self.manager.add_embedded_font(bytearray(font_file()), 1)
        self.assertEqual(c.names, ["call_000_AddEmbeddedFont", "call_001_AddEmbeddedFont", "call_001_AddEmbeddedFont"])
        self.assertEqual(names(self.manager.get_embedded_fonts()), ["DejaVu Sans", "DejaVu Sans Mono"])
        errors = [
            ((None, 0), RuntimeError, "call_000_AddEmbeddedFont"),
            ((b"not a font", 0), RuntimeError, "call_001_AddEmbeddedFont"),
            ((d.FontData("No Such Font Anywhere"), 0), RuntimeError, "call_000_AddEmbeddedFont"),
            (("DejaVu Sans", 0), TypeError, None),
            ((font_file(), 1.5), TypeError, None),
        ]
        for args, error, delegate in errors:
            with self.subTest(args=args[1:]), Calls("FontsManager") as c, self.assertRaises(error):
                self.manager.add_embedded_font(*args)
            self.assertEqual(c.names, [delegate] if delegate else [])
        with self.assertRaises(TypeError) as caught:
            self.manager.add_embedded_font("DejaVu Sans", 0)
        self.assertEqual(len(caught.exception.args[0]), 2)
        self.manager.remove_embedded_font(d.FontData("DejaVu Sans"))
        self.manager.remove_embedded_font(font_data=d.FontData("Missing"))
        self.assertEqual(names(self.manager.get_embedded_fonts()), ["DejaVu Sans Mono"])

    def test_substitutions(self):
        def substitutions():
            return [(s.original_font_name, s.substituted_font_name) for s in self.manager.get_substitutions()]
        fallback = substitutions()[0][1]
        self.assertEqual(substitutions(), [("Calibri Light", fallback), ("Calibri", fallback)])
        result = self.manager.get_substitutions()
        self.assertEqual(type(result).__name__, "_IterableWrapper_58A30D0C")
        self.assertIs(type(next(iter(result))), d.FontSubstitutionInfo)
        with self.assertRaises(TypeError):
            len(result)
        self.manager.replace_font(d.FontData("Calibri"), d.FontData("DejaVu Serif"))
        rules = self.manager.font_subst_rule_list
        self.assertIs(type(rules), d.FontSubstRuleCollection)
        rules.add(d.FontSubstRule(d.FontData("Calibri Light"), d.FontData("Tahoma")))
        rules.add(d.FontSubstRule(d.FontData("DejaVu Serif"), d.FontData("DejaVu Sans"), d.FontSubstCondition.ALWAYS))
        self.assertEqual(substitutions(), [("Calibri Light", "Tahoma"), ("DejaVu Serif", "DejaVu Sans")])

    def test_rule_collections(self):
        cases = [("font_subst_rule_list", d.FontSubstRuleCollection, d.IFontSubstRuleCollection),
                 ("font_fall_back_rules_collection", d.FontFallBackRulesCollection, d.IFontFallBackRulesCollection)]
        for name, cls, interface in cases:
            with self.subTest(name):
                first = getattr(self.manager, name)
                self.assertIs(type(first), cls)
                self.assertEqual(getattr(self.manager, name), first)
                mine = cls()
                setattr(self.manager, name, same_object_as(interface, mine))
                self.assertEqual(getattr(self.manager, name), mine)
                setattr(self.manager, name, None)
                self.assertIsNone(getattr(self.manager, name))
                with self.assertRaises(TypeError) as caught:
                    setattr(self.manager, name, [])
                self.assertEqual(str(caught.exception), "can't build %s value from 'list'" % interface.__name__)
                with self.assertRaises(TypeError):
                    delattr(self.manager, name)

    def test_save_and_load(self):
        self.manager.replace_font(d.FontData("Calibri"), d.FontData("DejaVu Serif"))
        self.manager.add_embedded_font(font_file(), 1)
        self.manager.font_subst_rule_list.add(d.FontSubstRule(d.FontData("Calibri Light"), d.FontData("Tahoma"),
                                                               d.FontSubstCondition.ALWAYS))
        self.manager.font_fall_back_rules_collection.add(d.FontFallBackRule(0x400, 0x4FF, "DejaVu Sans, Tahoma"))
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = d.Presentation(buffer).fonts_manager
        self.assertEqual(names(back.get_fonts()), ["Calibri Light", "DejaVu Serif"])
        self.assertEqual(names(back.get_embedded_fonts()), ["DejaVu Sans Mono"])
        rule = back.font_subst_rule_list[0]
        self.assertEqual((rule.source_font.font_name, rule.dest_font.font_name, rule.replace_font_condition),
                         ("Calibri Light", "Tahoma", d.FontSubstCondition.ALWAYS))
        # font data read back still compares and hashes by its name
        self.assertEqual((rule.dest_font, hash(rule.dest_font)), (d.FontData("Tahoma"), hash(d.FontData("Tahoma"))))
        self.assertNotEqual(rule.source_font, d.FontData("Tahoma"))
        fall_back = back.font_fall_back_rules_collection[0]
        self.assertEqual((fall_back.range_start_index, fall_back.range_end_index, list(fall_back)),
                         (0x400, 0x4FF, ["DejaVu Sans", "Tahoma"]))
        self.assertEqual([s.substituted_font_name for s in back.get_substitutions()], ["Tahoma", "DejaVu Serif"])

    def test_embedded_fonts_in_a_package(self):
        # (rule of the fonts embedded, the package's saveSubsetFonts)
        only_used, every = int(d.export.EmbedFontCharacters.ONLY_USED), int(d.export.EmbedFontCharacters.ALL)
        for rule, subset in ((only_used, "1"), (every, None)):
            with self.subTest(rule=rule):
                deck = d.Presentation()
                deck.fonts_manager.add_embedded_font(font_file(), rule)  # its file as given
                deck.fonts_manager.add_embedded_font(d.FontData("DejaVu Sans"), rule)  # the installed file
                buffer = io.BytesIO()
                deck.save(buffer, d.export.SaveFormat.PPTX)
                with zipfile.ZipFile(io.BytesIO(buffer.getvalue())) as package:
                    main = ET.fromstring(package.read("ppt/presentation.xml"))
                    fonts = sorted(n for n in package.namelist() if n.startswith("ppt/fonts/"))
                    self.assertEqual(len(fonts), 2)
                    self.assertIn(package.read(fonts[0]), (font_file(), package.read(fonts[1])))
                    self.assertEqual(main.get("saveSubsetFonts"), subset)
                    self.assertEqual(main.get("embedTrueTypeFonts"), "1")
                    self.assertEqual([f.get("typeface") for f in main.iter(P + "font")],
                                     ["DejaVu Sans Mono", "DejaVu Sans"])
                back = d.Presentation(io.BytesIO(buffer.getvalue()))
                self.assertEqual(names(back.fonts_manager.get_embedded_fonts()), ["DejaVu Sans Mono", "DejaVu Sans"])
                # read back whole: saved again, the package holds the same fonts
                again = io.BytesIO()
                back.save(again, d.export.SaveFormat.PPTX)
                with zipfile.ZipFile(again) as package:
                    self.assertEqual(sorted(package.read(n) for n in package.namelist() if n.startswith("ppt/fonts/")),
                                     sorted(zipfile.ZipFile(buffer).read(n) for n in fonts))
                    self.assertEqual(ET.fromstring(package.read("ppt/presentation.xml")).get("saveSubsetFonts"), subset)
                del back, deck


class LoaderTest(velmora_support.LiveHandlesTestCase):
    """FontsLoader's fonts are the process's: each test clears them."""

    def tearDown(self):
        d.FontsLoader.clear_cache()

    def test_four_static_methods(self):
        # the method, what a call with one argument too many says
        for name, text in (("load_external_fonts", None), ("load_external_font", None),
                           ("get_font_folders", "get_font_folders() takes no arguments (1 given)"),
                           ("clear_cache", "clear_cache() takes no arguments (1 given)")):
            with self.subTest(name):
                self.assertIs(type(vars(d.FontsLoader)[name]), staticmethod)
                if text:
                    with self.assertRaises(TypeError) as caught:
                        getattr(d.FontsLoader, name)(1)
                    self.assertEqual(str(caught.exception), text)

    def test_folders(self):
        system = list(d.FontsLoader.get_font_folders())
        self.assertEqual(type(d.FontsLoader.get_font_folders()).__name__, "_ArrayWrapper_CBE911FC")
        self.assertNotIn(FONT_DIR, system[:1])
        with Calls("FontsLoader") as c:
            d.FontsLoader.load_external_fonts([FONT_DIR, "/no/such/folder"])
            d.FontsLoader.load_external_fonts(directories=(FONT_DIR,))
            d.FontsLoader.load_external_fonts([])
        self.assertEqual(c.names, ["call_000_LoadExternalFonts"] * 3)
        self.assertEqual(list(d.FontsLoader.get_font_folders())[:2], [FONT_DIR, "/no/such/folder"])
        d.FontsLoader.clear_cache()
        self.assertEqual(list(d.FontsLoader.get_font_folders()), system)
        for value, message in (("abc", "can't build Array value from 'str'"), (3, "can't build Array value from 'int'")):
            with self.subTest(value), self.assertRaises(TypeError) as caught:
                d.FontsLoader.load_external_fonts(value)
            self.assertEqual(str(caught.exception), message)
        with self.assertRaises(RuntimeError):
            d.FontsLoader.load_external_fonts(None)

    def test_a_font_loaded_from_memory_can_be_embedded(self):
        private = d.FontData("DejaVu Sans Mono")
        deck = d.Presentation()
        d.FontsLoader.load_external_font(font_file())
        d.FontsLoader.load_external_font(data=bytearray(font_file()))
        deck.fonts_manager.add_embedded_font(private, 0)
        self.assertEqual(names(deck.fonts_manager.get_embedded_fonts()), ["DejaVu Sans Mono"])
        for value, error in ((b"junk", RuntimeError), (None, RuntimeError), ("text", TypeError)):
            with self.subTest(value=value), self.assertRaises(error) as caught:
                d.FontsLoader.load_external_font(value)
            if error is TypeError:
                self.assertEqual(str(caught.exception), "can't build byte[] from 'str'")
        with self.assertRaises(TypeError):
            d.FontsLoader.load_external_font()
        with self.assertRaises(TypeError):
            d.FontsLoader.clear_cache(1)


class FontSourcesTest(velmora_support.LiveHandlesTestCase):

    def test_kept_and_taken_by_load_options(self):
        sources = d.FontSources()
        self.assertEqual((list(sources.font_folders), list(sources.memory_fonts)), ([], []))
        sources.font_folders = [FONT_DIR, "/tmp"]
        sources.memory_fonts = [font_file()]
        first, second = sources.font_folders, sources.font_folders
        self.assertIsNot(first, second)
        self.assertEqual(list(first), [FONT_DIR, "/tmp"])
        self.assertEqual(type(sources.memory_fonts).__name__, "_ArrayWrapper_8A028265")
        self.assertEqual(bytes(sources.memory_fonts[0]), font_file())
        options = d.LoadOptions()
        options.document_level_font_sources = sources
        twin = options.document_level_font_sources
        self.assertIs(type(twin), d.FontSources)
        self.assertEqual(list(twin.font_folders), [FONT_DIR, "/tmp"])
        options.document_level_font_sources = None
        self.assertIsNone(options.document_level_font_sources)
        with self.assertRaises(TypeError) as caught:
            options.document_level_font_sources = "x"
        self.assertEqual(str(caught.exception), "can't build IFontSources value from 'str'")
        for value, message in (("ab", "can't build Array value from 'str'"), (5, "can't build Array value from 'int'")):
            with self.subTest(value), self.assertRaises(TypeError) as caught:
                same_object_as(d.IFontSources, sources).font_folders = value
            self.assertEqual(str(caught.exception), message)
        sources.font_folders = None
        self.assertIsNone(sources.font_folders)


class ValidityTest(FailureTestCase):
    """What creation and the static methods check, in a child whose stand-in lacks a method."""

    def run_missing(self, missing, code):
        env = {"VELMORA_STANDIN_MISSING_METHODS": ",".join("%s/%s::%s" % (ASSEMBLY, SHIMS[t], m) for t, m in missing)}
        result = run_child(self, env, after="exec(%r)" % (CHILD_MADE + code))
        self.assertIsNone(result["chain"])
        return result

    def test_checks(self):
        code = ("result['made'] = [made(getattr(m, t)) for t in ('FontFallBackRulesCollection', "
                "'IFontFallBackRulesCollection', 'FontFallBackRule', 'FontData')]\n"
                "try:\n"
                "    m.FontsLoader.get_font_folders()\n"
                "except TypeError as e:\n"
                "    result['static'] = str(e)")
        collection = missing_method(SHIMS["IFontFallBackRulesCollection"], "get_AsIEnumerable")
        loader = missing_method(SHIMS["FontsLoader"], "call_000_ClearCache")
        result = self.run_missing([("IFontFallBackRulesCollection", "get_AsIEnumerable"),
                                   ("FontsLoader", "call_000_ClearCache")], code)
        self.assertEqual(result["made"], [[NOT_INITIALIZED, collection], [collection, None], None, None])
        self.assertEqual(result["static"], loader)


if __name__ == "__main__":
    unittest.main()
