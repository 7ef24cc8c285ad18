"""Generated wrapper types against their generated stand-in shims: the test
types of tests/python/ext_gen/gen_probe_types.vidl (the test module
_velmora_gen_probe) and the drawing types of idl/drawing (velmora.mirotal)."""
import ctypes
import datetime
import decimal
import functools
import gc
import pickle
import unittest
import uuid

import velmora_support as support
import _velmora_gen_probe as probe
from _velmora_gen_probe import Doohickey, Gizmo, IThing, Mode, Shade, Span
from velmora.mirotal import Brush, Brushes, Color, KnownColor, SolidBrush

GIZMO = "Velmora.Testing.Gen.WrpCs_Gizmo_1B0B0002"
DOOHICKEY = "Velmora.Testing.Gen.WrpCs_Doohicke_1B0B0004"
SOLID_BRUSH = "WrpNs_System.WrpNs_Drawing.WrpCs_SolidBru_43898902"


class GeneratedTestCase(unittest.TestCase):
    """Journal helpers; every class leaves the stand-in's live handles as it
    found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = support.standin()
        gc.collect()
        cls.handles_before = cls.standin.live_handles()

    @classmethod
    def tearDownClass(cls):
        gc.collect()
        assert cls.standin.live_handles() == cls.handles_before, "a handle leaked"

    def setUp(self):
        self.standin.journal_clear()

    def called(self, shim_class=GIZMO):
        """Methods of `shim_class` called since the test began, with their arguments."""
        return [entry[2:] for entry in self.standin.calls(shim_class)]

    def methods_called(self, shim_class=GIZMO):
        return [entry[0] for entry in self.called(shim_class)]


class ConstructionTest(GeneratedTestCase):

    def test_overloads_by_count_and_keyword(self):
        cases = [
            ((), {}, "ctor_000_Gizmo", "", 0),
            (("abc",), {}, "ctor_001_Gizmo", "abc", 0),
            ((), {"name": "k"}, "ctor_001_Gizmo", "k", 0),
            (("abc", 3), {}, "ctor_002_Gizmo", "abc", 3),
            (("abc",), {"size": 4}, "ctor_002_Gizmo", "abc", 4),
        ]
        for args, kwargs, ctor, name, size in cases:
            with self.subTest(args=args, kwargs=kwargs):
                self.standin.journal_clear()
                g = Gizmo(*args, **kwargs)
                self.assertEqual(self.methods_called(), [ctor])
                # constructor arguments initialise the matching properties
                self.assertEqual((g.name, g.size), (name, size))

    def test_no_overload_fits(self):
        with self.assertRaises(TypeError) as caught:
            Gizmo(1, 2, 3)
        (messages,) = caught.exception.args
        self.assertIsInstance(messages, list)
        self.assertEqual(len(messages), 3)
        self.assertTrue(all(isinstance(m, str) for m in messages))
        self.assertEqual(self.methods_called(), [])

    def test_type_has_no_available_constructor(self):
        for t in (Brush, Brushes, IThing):
            with self.subTest(t=t.__name__):
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_not_subclassable(self):
        for t in (Gizmo, Brush, SolidBrush, Brushes):
            with self.subTest(t=t.__name__):
                with self.assertRaises(TypeError):
                    type("Sub", (t,), {})

    def test_init_again_replaces_the_handle(self):
        g = Gizmo("first")
        before = self.standin.live_handles()
        g.__init__("second")
        self.assertEqual(self.standin.live_handles(), before)
        self.assertEqual(g.name, "second")

    def test_single_constructor_reports_its_own_error(self):
        red = Color.red
        self.assertIsInstance(SolidBrush(red), SolidBrush)
        self.assertIsInstance(SolidBrush(color=red), SolidBrush)
        for args, kwargs in (((), {}), ((red, red), {}), ((), {"colour": red})):
            with self.subTest(args=args, kwargs=kwargs):
                with self.assertRaises(TypeError) as caught:
                    SolidBrush(*args, **kwargs)
                self.assertIsInstance(caught.exception.args[0], str)  # the parser's, not a list
        with self.assertRaises(TypeError) as caught:
            SolidBrush(None)
        self.assertEqual(str(caught.exception), "argument should be Color, not 'NoneType'")

    def test_markers(self):
        self.assertIsNone(Gizmo.__dict__["_velmora_clr_host"])
        self.assertIs(Span.__dict__["_velmora_clr_host"], Ellipsis)
        # Each module has its own copy of the runtime's disposable wrapper type.
        (brush_wrapper,) = Brush.__dict__["_additional_interfaces"]
        (wrapper,) = Gizmo.__dict__["_additional_interfaces"] - {IThing}
        self.assertEqual((wrapper.__name__, brush_wrapper.__name__), ("_IDisposableWrapper",) * 2)
        self.assertIsNot(wrapper, brush_wrapper)
        self.assertEqual(Gizmo.__dict__["_additional_interfaces"], {IThing, wrapper})
        self.assertEqual(Gizmo.__dict__["_implicit_interfaces"], {IThing, wrapper})
        for name in ("_additional_interfaces", "_implicit_interfaces"):
            self.assertNotIn(name, Brushes.__dict__)  # absent, not empty
            self.assertNotIn(name, Span.__dict__)

    def test_type_names_and_nesting(self):
        self.assertEqual(Gizmo.__module__, "_velmora_gen_probe")
        self.assertEqual(SolidBrush.__module__, "velmora.mirotal")
        self.assertEqual(Gizmo.Part.__qualname__, "Part")
        self.assertEqual(Gizmo.Part.__module__, "_velmora_gen_probe.Gizmo")
        self.assertFalse(hasattr(probe, "Part"))
        capsule = getattr(probe, "_C_APIT_Gizmo+Part")
        self.assertIn('"_velmora_gen_probe._C_APIT_Gizmo+Part"', repr(capsule))
        self.assertTrue(issubclass(SolidBrush, Brush))
        self.assertTrue(issubclass(Doohickey, Gizmo))


class GizmoTestCase(GeneratedTestCase):
    """A live Gizmo `self.g` for each test, the journal cleared after making it."""

    def setUp(self):
        super().setUp()
        self.g = Gizmo("g")
        self.standin.journal_clear()

    def tearDown(self):
        del self.g


class MethodTest(GizmoTestCase):

    def test_single_methods(self):
        other = Gizmo()
        self.standin.journal_clear()
        self.assertEqual(self.g.describe(), "")
        self.assertEqual(self.g.tag(), ("tag", "_velmora_gen_probe.Gizmo"))  # hand-written
        attached = self.g.attach(other)
        self.assertIs(type(attached), Gizmo)
        self.assertIsNot(attached, other)
        self.assertEqual(self.methods_called(), ["call_000_Describe", "call_000_Attach"])
        with self.assertRaises(TypeError) as caught:
            self.g.describe(1)
        self.assertIsInstance(caught.exception.args[0], str)

    def test_group_picks_the_first_overload_that_converts(self):
        cases = [
            ((2,), {}, "call_000_Scale", 0),
            ((2.5,), {}, "call_001_Scale", 0.0),
            ((2.0,), {}, "call_000_Scale", 0),   # an integral float is an Int32
            ((2 ** 40,), {}, "call_001_Scale", 0.0),  # too big for Int32: the Single overload
            ((decimal.Decimal(3),), {}, "call_000_Scale", 0),
            ((1.0, 2.0), {}, "call_002_Scale", None),
            ((), {"x": 1.0, "y": 2.0}, "call_002_Scale", None),
            ((), {"factor": 1.5}, "call_001_Scale", 0.0),
        ]
        for args, kwargs, method, result in cases:
            with self.subTest(args=args, kwargs=kwargs):
                self.standin.journal_clear()
                self.assertEqual(self.g.scale(*args, **kwargs), result)
                self.assertEqual(self.methods_called(), [method])

    def test_group_lists_every_message_when_none_fits(self):
        with self.assertRaises(TypeError) as caught:
            self.g.scale("x")
        (messages,) = caught.exception.args
        self.assertEqual(messages[:2], ["can't build 'Int32' from 'str'", "can't build 'Single' from 'str'"])
        self.assertEqual(len(messages), 3)
        with self.assertRaises(TypeError) as caught:
            self.g.scale(True)  # bool is neither an Int32 nor a Single
        self.assertEqual(len(caught.exception.args[0]), 3)
        self.assertEqual(self.methods_called(), [])

    def test_group_ends_with_an_error_other_than_a_mismatch(self):
        class Failing(decimal.Decimal):
            def as_tuple(self):
                raise KeyError("no digits")
        with self.assertRaises(KeyError):
            self.g.scale(Failing(1))
        self.assertEqual(self.methods_called(), [])

    def test_dotnet_error_ends_the_group(self):
        self.standin.throw_next(GIZMO.encode(), b"call_000_Scale", b"System.ArgumentException", b"bad factor")
        with self.assertRaises(RuntimeError) as caught:
            self.g.scale(2)
        self.assertEqual(str(caught.exception), "Proxy error(System.ArgumentException): bad factor")
        self.assertEqual(self.methods_called(), ["call_000_Scale"])

    def test_derived_group_tries_the_base_overload_with_the_base_host(self):
        d = Doohickey(1)
        self.standin.journal_clear()
        self.assertEqual(d.scale(1, 2), 0)
        self.assertEqual(d.scale(1.5), 0.0)
        self.assertEqual([e[0] for e in self.called(DOOHICKEY)], ["call_000_Scale"])
        self.assertEqual(self.methods_called(GIZMO), ["call_001_Scale"])
        with self.assertRaises(TypeError) as caught:
            d.scale("x")
        self.assertEqual(len(caught.exception.args[0]), 2)

    def test_borrowed_row_calls_the_owner_host(self):
        part = Gizmo.Part()
        self.standin.journal_clear()
        self.assertEqual(part.describe(), "")
        self.assertEqual(self.methods_called(GIZMO), ["call_000_Describe"])

    def test_static_and_mixed_methods(self):
        made = Gizmo.create("made")
        self.assertIs(type(made), Gizmo)
        self.assertIs(type(self.g.create("x")), Gizmo)
        self.assertIs(type(self.g.combine(made)), Gizmo)
        self.assertIs(type(Gizmo.combine(made, self.g)), Gizmo)
        self.assertEqual(self.methods_called(), ["call_000_Create", "call_000_Create",
                                                 "call_000_Combine", "call_001_Combine"])
        self.assertEqual(type(Gizmo.__dict__["combine"]).__name__, "_MixMethodDescrType")

    def test_class_parameters(self):
        cases = [
            (None, "null"),
            (Gizmo(), None),
            (Doohickey(2), None),  # a subtype passes
        ]
        for value, journaled in cases:
            with self.subTest(value=value):
                self.standin.journal_clear()
                self.g.attach(value)
                (call,) = self.called()
                if journaled:
                    self.assertEqual(call[-1], journaled)
        for value, name in ((5, "int"), (SolidBrush(Color.red), "velmora.mirotal.SolidBrush")):
            with self.subTest(value=value):
                with self.assertRaises(TypeError) as caught:
                    self.g.attach(value)
                self.assertEqual(str(caught.exception), "can't build Gizmo value from '%s'" % name)

    def test_interface_parameter_and_result(self):
        result = self.g.accept(self.g)  # a Gizmo lists IThing in _additional_interfaces
        self.assertIsInstance(result, IThing)
        self.assertEqual(result.ping(), 0)
        with self.assertRaises(TypeError) as caught:
            self.g.accept(Color.red)
        self.assertEqual(str(caught.exception), "can't build IThing value from 'velmora.mirotal.Color'")

    def test_by_ref_parameters(self):
        cases = [
            # (count list, label list) -> (count list, label list) after the call
            (([], []), ([0], [""])),          # empty lists get the out value appended
            (([5], [None]), ([5], [""])),     # element 0 is replaced
            (([None, 9], ["x"]), ([0, 9], ["x"])),  # the stand-in gives the in-values back
        ]
        for (count, label), expected in cases:
            with self.subTest(count=list(count), label=list(label)):
                self.assertEqual(self.g.measure("t", count, label), 0.0)
                self.assertEqual((count, label), expected)
        for bad in ((1,), 1, None):
            with self.subTest(bad=bad):
                with self.assertRaises(TypeError) as caught:
                    self.g.measure("t", bad, [])
                self.assertEqual(str(caught.exception), "argument should be empty list or list contains "
                                 "default value, not '%s'" % type(bad).__name__)

    def test_by_ref_overloads_by_element(self):
        cases = [([], "call_000_Swap", [0]), ([7], "call_000_Swap", [7]), (["s"], "call_001_Swap", ["s"])]
        for value, method, expected in cases:
            with self.subTest(value=list(value)):
                self.standin.journal_clear()
                self.assertIsNone(self.g.swap(value))
                self.assertEqual(self.methods_called(), [method])
                self.assertEqual(value, expected)

    def test_struct_held_by_handle(self):
        span = Span(3, 4)
        self.assertEqual((span.first, span.length), (3, 4))
        covered = self.g.cover(span)
        self.assertIs(type(covered), Span)
        for bad in (None, self.g):
            with self.subTest(bad=bad):
                with self.assertRaises(TypeError) as caught:
                    self.g.cover(bad)
                self.assertEqual(str(caught.exception), "can't build Span value from '%s'" % type(bad).__name__
                                 if bad is None else "can't build Span value from '_velmora_gen_probe.Gizmo'")

    def test_null_handle_reaches_dotnet(self):
        empty = Gizmo.__new__(Gizmo)
        with self.assertRaises(RuntimeError) as caught:
            empty.describe()
        self.assertIn("System.NullReferenceException", str(caught.exception))

    def test_context_manager_disposes(self):
        with Gizmo() as g:
            self.assertIsInstance(g, Gizmo)
        disposed = self.standin.calls("Velmora.Tessfold.Interop.ObjectHost", "Dispose")
        self.assertEqual(len(disposed), 1)


class KeywordCallTest(GizmoTestCase):
    """Calls with keywords: those that name every parameter once take the
    tables' direct path; every other call gives the parser's own message."""

    @staticmethod
    def non_str_key(function, **kwargs):
        """`function` called with a keyword dictionary holding an int key (as
        functools.partial passes its own dictionary on)."""
        call = functools.partial(function, **kwargs)
        call.keywords[1] = 1
        return call()

    def test_calls_that_name_every_parameter(self):
        g = self.g
        cases = [
            (lambda: g.attach(other=g), ["call_000_Attach"]),
            (lambda: g.scale(x=1.0, y=2.0), ["call_002_Scale"]),
            (lambda: g.scale(y=2.0, x=1.0), ["call_002_Scale"]),
            (lambda: g.scale(**{"".join(["fac", "tor"]): 1.5}), ["call_001_Scale"]),  # a key made at run time
            (lambda: g.scale(1.0, y=2.0), ["call_002_Scale"]),
            (lambda: g.scale(factor=2 ** 40), ["call_001_Scale"]),
            (lambda: Gizmo(size=1, name="a"), ["ctor_002_Gizmo"]),
            # a str subclass as the key: the parser's path, same outcome
            (lambda: Gizmo(**{type("Key", (str,), {})("name"): "a"}), ["ctor_001_Gizmo"]),
        ]
        for k, (call, methods) in enumerate(cases):
            with self.subTest(case=k):
                self.standin.journal_clear()
                call()
                self.assertEqual(self.methods_called(), methods)

    def test_failures_keep_the_parsers_messages(self):
        g = self.g
        at_most_1 = "function takes at most 1 argument (2 given)"
        one_keyword = "function takes at most 1 keyword argument (2 given)"
        missing_factor = "function missing required argument 'factor' (pos 1)"
        missing_name = "function missing required argument 'name' (pos 1)"
        none_keyword = "function takes at most 0 keyword arguments (1 given)"
        cases = [
            # single methods: the message itself
            (lambda: g.describe(x=1), "describe() takes no keyword arguments"),
            (lambda: g.attach(g, other=g), at_most_1),  # by position and by keyword
            (lambda: g.attach(othr=g), "function missing required argument 'other' (pos 1)"),
            (lambda: g.attach(other=1), "can't build Gizmo value from 'int'"),  # wrong kind
            (lambda: g.attach(other=g, extra=1), one_keyword),
            (lambda: self.non_str_key(g.attach), "function missing required argument 'other' (pos 1)"),
            (lambda: self.non_str_key(g.attach, other=g), one_keyword),
            # groups: the list of every overload's message
            (lambda: g.scale(1.0, x=2.0), [at_most_1, at_most_1, "function missing required argument 'y' (pos 2)"]),
            (lambda: g.scale(x="a", y=2.0), [one_keyword, one_keyword, "can't build 'Single' from 'str'"]),
            (lambda: g.scale(factor="a"), ["can't build 'Int32' from 'str'", "can't build 'Single' from 'str'",
                                           "function missing required argument 'x' (pos 1)"]),
            (lambda: g.scale(fctor=1), [missing_factor, missing_factor, "function missing required argument 'x' (pos 1)"]),
            (lambda: self.non_str_key(g.scale), [missing_factor, missing_factor,
                                                 "function missing required argument 'x' (pos 1)"]),
            (lambda: self.non_str_key(g.scale, x=1.0), [one_keyword, one_keyword,
                                                        "function missing required argument 'y' (pos 2)"]),
            (lambda: Gizmo(name=1), [none_keyword, "can't build String from 'int'", "can't build String from 'int'"]),
            (lambda: Gizmo(nme="a"), [none_keyword, missing_name, missing_name]),
            (lambda: Gizmo("a", name="b"), ["function takes at most 0 arguments (2 given)", at_most_1,
                                            "function missing required argument 'size' (pos 2)"]),
            (lambda: self.non_str_key(Gizmo), [none_keyword, missing_name, missing_name]),
        ]
        for k, (call, message) in enumerate(cases):
            with self.subTest(case=k, message=message):
                with self.assertRaises(TypeError) as caught:
                    call()
                self.assertEqual(caught.exception.args, (message,))
                self.assertEqual(self.methods_called(), [])
        # a keyword given twice: the interpreter refuses the call itself (its text varies by version)
        with self.assertRaisesRegex(TypeError, r"attach\(\) got multiple values for keyword argument 'other'$"):
            g.attach(other=g, **{"other": g})
        self.assertEqual(self.methods_called(), [])


class OverloadChoiceTest(GizmoTestCase):
    """What a group asks of an argument before converting it: its
    enumeration, whether a Single holds it; and what it converts once."""

    def test_enumeration_member_selects_its_own_overload(self):
        cases = [
            ((Mode.FAST, 2), "call_000_Paint"),
            ((Shade.LIGHT, 2), "call_001_Paint"),   # same value as Mode.FAST
            ((Shade.DARK, 2), "call_001_Paint"),
            ((1, 2), "call_000_Paint"),             # a plain int keeps the listed order
            ((True, 2), None),                      # a bool is no Int32
            ((Shade.DARK,), "call_002_Paint"),
            ((4,), "call_002_Paint"),
            ((Mode.SAFE_AND_SOUND,), "call_002_Paint"),  # no overload of its own: as an int
        ]
        for args, method in cases:
            with self.subTest(args=args):
                self.standin.journal_clear()
                if method is None:
                    with self.assertRaises(TypeError):
                        self.g.paint(*args)
                    continue
                self.assertIsNone(self.g.paint(*args))
                (call,) = self.called()
                self.assertEqual(call[0], method)
                self.assertEqual(call[2:], [str(int(a)) for a in args])
        self.standin.journal_clear()
        self.g.paint(shade=Shade.LIGHT, times=3)
        self.assertEqual(self.methods_called(), ["call_001_Paint"])

    def test_float_that_single_cannot_hold_takes_the_double(self):
        cases = [
            (0.5, "call_000_Weigh", "0.5"),
            (0.1, "call_002_Weigh", "0.10000000000000001"),
            (1 / 3, "call_002_Weigh", "0.33333333333333331"),
            (1e300, "call_002_Weigh", "1.0000000000000001e+300"),
            (2.0, "call_000_Weigh", "2"),
            (3, "call_000_Weigh", "3"),
            (float("inf"), "call_000_Weigh", "inf"),
            (float("nan"), "call_000_Weigh", "nan"),
        ]
        for value, method, journaled in cases:
            with self.subTest(value=value):
                self.standin.journal_clear()
                self.g.weigh("w", value)
                (call,) = self.called()
                self.assertEqual((call[0], call[-1]), (method, journaled))
        self.standin.journal_clear()
        self.g.weigh(name="w", value=0.1)
        self.assertEqual(self.methods_called(), ["call_002_Weigh"])

    def test_argument_converted_once_for_overloads_that_share_its_kind(self):
        class Counted(decimal.Decimal):
            conversions = 0

            def as_tuple(self):
                Counted.conversions += 1
                return decimal.Decimal.as_tuple(self)
        for args, kwargs in (((Counted(3), 2 ** 40), {}), ((), {"count": Counted(3), "amount": 2 ** 40})):
            with self.subTest(kwargs=kwargs):
                Counted.conversions = 0
                self.standin.journal_clear()
                self.g.tally(*args, **kwargs)  # the Int32 overflow moves the group on to the Int64 overload
                (call,) = self.called()
                self.assertEqual([call[0]] + call[2:], ["call_001_Tally", "3", "1099511627776"])
                self.assertEqual(Counted.conversions, 1)


class PropertyTest(GeneratedTestCase):

    def test_values_are_kept(self):
        g = Gizmo()
        other = Gizmo()
        cases = [
            ("name", "abc", "abc"),
            ("name", "\u20ac\U0001f600", "\u20ac\U0001f600"),
            ("size", -5, -5),
            ("ratio", 2.5, 2.5),
            ("enabled", True, True),
            ("mode", Mode.SAFE_AND_SOUND, 4),
            ("mode", 1, 1),
            ("stamp", datetime.datetime(2020, 5, 17, 10, 30), datetime.datetime(2020, 5, 17, 10, 30)),
            ("duration", datetime.timedelta(seconds=90), datetime.timedelta(seconds=90)),
            ("key", uuid.UUID(int=0x1234), uuid.UUID(int=0x1234)),
            ("price", decimal.Decimal("12.34"), decimal.Decimal("12.34")),
            ("initial", "Q", "Q"),
            ("data", b"abc", bytearray(b"abc")),
        ]
        for name, value, expected in cases:
            with self.subTest(name=name, value=value):
                setattr(g, name, value)
                self.assertEqual(getattr(g, name), expected)
        self.assertIs(type(g.mode), int)  # an enumeration property reads back as a plain int
        g.partner = other
        self.assertEqual(g.partner, other)  # .NET Equals: the same object
        g.partner = None
        self.assertIsNone(g.partner)

    def test_refused_values(self):
        g = Gizmo("kept")
        for name, value in (("name", 5), ("size", "5"), ("enabled", 1), ("mode", True), ("partner", 5)):
            with self.subTest(name=name, value=value):
                with self.assertRaises(TypeError):
                    setattr(g, name, value)
        self.assertEqual(g.name, "kept")

    def test_delete_is_refused_before_conversion(self):
        g = Gizmo("kept")
        self.standin.journal_clear()
        with self.assertRaises(TypeError) as caught:
            del g.name
        self.assertEqual(str(caught.exception), "can't delete attribute")
        self.assertEqual(self.methods_called(), [])
        self.assertEqual(g.name, "kept")

    def test_read_only_property(self):
        g = Gizmo()
        self.assertEqual(g.serial, 0)
        with self.assertRaises(AttributeError):
            g.serial = 1

    def test_value_type_property(self):
        b = SolidBrush(Color.red)
        first = b.color
        self.assertEqual(first, Color.red)
        b.color = Color.blue
        self.assertEqual(b.color, Color.blue)
        self.assertIsNot(b.color, b.color)
        with self.assertRaises(TypeError):
            b.color = None


class StaticMemberTest(GeneratedTestCase):

    def test_static_reads(self):
        first, second = Gizmo.default, Gizmo.default
        self.assertIs(type(first), Gizmo)
        self.assertIsNot(first, second)
        self.assertEqual(first, second)  # one stock .NET object
        self.assertEqual(Gizmo().LIMIT, Gizmo.LIMIT)
        with self.assertRaises(TypeError):
            Gizmo.LIMIT = 3

    def test_brushes(self):
        names = [n for n, v in vars(Brushes).items() if type(v).__name__ == "_FieldDescrType"]
        self.assertEqual(len(names), 141)
        self.assertEqual((names[0], names[-1]), ("transparent", "yellow_green"))
        self.assertLess(names.index("light_green"), names.index("light_gray"))
        red = Brushes.red
        self.assertIs(type(red), Brush)  # the declared type, not SolidBrush
        self.assertFalse(hasattr(red, "color"))
        self.assertEqual(red, Brushes.red)
        self.assertFalse(hasattr(Brushes, "AliceBlue"))

    def test_clone_gives_the_registered_type(self):
        b = SolidBrush(Color.green)
        clone = b.clone()
        self.assertIs(type(clone), SolidBrush)
        self.assertNotEqual(clone, b)
        self.assertEqual(clone.color, Color.green)


class EnumerationTest(GeneratedTestCase):

    def test_members(self):
        import enum
        self.assertTrue(issubclass(Mode, enum.IntEnum))
        self.assertEqual(list(Mode.__members__), ["NONE", "FAST", "SAFE_AND_SOUND", "LEGACY_FAST"])
        self.assertIs(Mode.LEGACY_FAST, Mode.FAST)  # equal values are aliases
        self.assertEqual((Mode.NONE, Mode.FAST, Mode.SAFE_AND_SOUND), (0, 1, 4))
        members = list(KnownColor.__members__)
        self.assertEqual((len(members), members[0], members[26], members[-1]),
                         (174, "ACTIVE_BORDER", "TRANSPARENT", "MENU_HIGHLIGHT"))
        self.assertEqual(KnownColor.RED + 0, int(KnownColor.RED))
        self.assertFalse(hasattr(KnownColor, "FIRE_BRICK"))

    def test_module_is_the_namespace(self):
        self.assertEqual(Mode.__module__, "_velmora_gen_probe")
        self.assertEqual(KnownColor.__module__, "velmora.mirotal")
        self.assertIs(pickle.loads(pickle.dumps(Mode.FAST)), Mode.FAST)


class CollectionTest(GeneratedTestCase):
    """Generated item slots over stand-in collections."""

    def make(self, type_name, items):
        """A wrapper of a new stand-in collection holding `items` (wrappers,
        None or str), made through the type's own result converter."""
        lib = support.control_library()
        lib.velmora_standin_gen_new_object.restype = ctypes.c_void_p
        lib.velmora_standin_gen_new_object.argtypes = [ctypes.c_char_p]
        lib.velmora_standin_gen_add_item.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        lib.velmora_standin_gen_add_text_item.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        handle = lib.velmora_standin_gen_new_object(("Velmora.Testing.Gen." + type_name).encode())
        for item in items:
            if isinstance(item, str):
                self.assertEqual(lib.velmora_standin_gen_add_text_item(handle, item.encode()), 0)
            else:
                address = None if item is None else ctypes.c_void_p.from_address(id(item) + 2 * ctypes.sizeof(
                    ctypes.c_void_p)).value  # the wrapper's handle, after the object header
                self.assertEqual(lib.velmora_standin_gen_add_item(handle, address), 0)
        capsule = getattr(probe, "_C_APIT_" + type_name)
        get_pointer = ctypes.pythonapi.PyCapsule_GetPointer
        get_pointer.restype = ctypes.c_void_p
        get_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]
        items_table = get_pointer(capsule, ("_velmora_gen_probe._C_APIT_" + type_name).encode())
        clr_to_py = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)(
            ctypes.c_void_p.from_address(items_table + ctypes.sizeof(ctypes.c_void_p)).value)
        return clr_to_py(handle)

    def test_items_by_index_and_slice(self):
        gizmos = [Gizmo("a"), Gizmo("b"), Gizmo("c")]
        coll = self.make("GizmoCollection", gizmos + [None])
        self.assertEqual((len(coll), coll.count), (4, 4))
        self.assertEqual(coll[0], gizmos[0])
        self.assertIs(type(coll[0]), Gizmo)
        self.assertEqual(coll[-2], gizmos[2])
        self.assertIsNone(coll[3])
        self.assertEqual(coll[1:3], gizmos[1:3])
        self.assertEqual(coll[::-1], [None] + gizmos[::-1])
        self.assertEqual(coll[3:1], [])
        self.assertEqual([g.name for g in list(coll)[:3]], ["a", "b", "c"])

    def test_index_errors(self):
        coll = self.make("GizmoCollection", [Gizmo()])
        for index in (1, -2, 2 ** 32, -2 ** 40):
            with self.subTest(index=index):
                self.standin.journal_clear()
                with self.assertRaises(IndexError) as caught:
                    coll[index]
                self.assertEqual(str(caught.exception), "list index out of range")
                if abs(index) > 2 ** 31:  # refused before .NET is asked
                    self.assertEqual(self.standin.calls("Velmora.Testing.Gen.WrpCs_GizmoCol_1B0B0006", "btp_SqGetItem"), [])
        with self.assertRaises(IndexError):
            coll[2 ** 70]
        with self.assertRaises(TypeError) as caught:
            coll["0"]
        self.assertEqual(str(caught.exception), "list indices must be integers or slices, not str")

    def test_string_items_and_borrowed_slots(self):
        for type_name in ("NameList", "SortedNameList"):
            with self.subTest(type_name=type_name):
                names = self.make(type_name, ["x", "\u20ac", "z"])
                self.assertEqual(len(names), 3)
                self.assertEqual((names[0], names[-1], names[:2]), ("x", "z", ["x", "\u20ac"]))
                self.assertEqual(type(getattr(probe, type_name).__dict__.get("__len__")).__name__, "wrapper_descriptor")


class BindingFailureTest(unittest.TestCase):
    """A missing shim method, each in a fresh interpreter."""

    def run_probe(self, missing, code):
        result = support.run_python(code, env={"VELMORA_STANDIN_MISSING_METHODS": missing})
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.splitlines()

    def binding_message(self, shim_class, method, assembly="WrpInterop.Velmora.GenProbe"):
        return ("While initializing the host for the '%s (Assembly=%s)' type, "
                "an error occurred - Method '%s' not found (error=-2146233069)" % (shim_class, assembly, method))

    def test_class_and_its_dependents(self):
        lines = self.run_probe(GIZMO + "::get_Serial", """
            import _velmora_gen_probe as p
            import velmora.mirotal as m
            def report(f):
                try:
                    f()
                    print("ok")
                except TypeError as e:
                    print("%s|%s" % (e, e.__cause__))
            for f in (p.Gizmo, lambda: p.Gizmo.default, lambda: p.Gizmo.create("x"), lambda: p.Doohickey(1),
                      p.Gizmo, lambda: m.SolidBrush(m.Color.red)):
                report(f)
        """)
        message = self.binding_message(GIZMO, "get_Serial")
        self.assertEqual(lines, ["%s|None" % message] * 3 +
                         ["one or more refereced type is not initialized|%s" % message,
                          "%s|None" % message, "ok"])

    def test_unbound_assignability_test_is_never_called(self):
        # Gizmo's host stops binding before btp_IsAssignableTo: its converter
        # (the capsule's first entry) refuses another wrapper with the binding
        # message instead of calling the unbound delegate.
        lines = self.run_probe(GIZMO + "::get_Serial", """
            import ctypes
            import _velmora_gen_probe as p
            import velmora.mirotal as m
            import velmora_support as support
            get = ctypes.pythonapi.PyCapsule_GetPointer
            get.restype, get.argtypes = ctypes.c_void_p, [ctypes.py_object, ctypes.c_char_p]
            items = get(p._C_APIT_Gizmo, b"_velmora_gen_probe._C_APIT_Gizmo")
            to_clr = ctypes.PYFUNCTYPE(ctypes.c_int, ctypes.py_object, ctypes.POINTER(ctypes.c_void_p))(
                ctypes.c_void_p.from_address(items).value)
            handle = ctypes.c_void_p()
            print(to_clr(None, ctypes.byref(handle)), handle.value)
            brush = m.SolidBrush(m.Color.red)
            support.standin().journal_clear()
            try:
                to_clr(brush, ctypes.byref(handle))
            except TypeError as e:
                print(e)
            print(support.standin().calls(method="btp_IsAssignableTo"))
        """)
        self.assertEqual(lines, ["1 None", self.binding_message(GIZMO, "get_Serial"), "[]"])

    def test_first_missing_method_is_named(self):
        lines = self.run_probe(SOLID_BRUSH + "::set_Color," + SOLID_BRUSH + "::get_Color", """
            import velmora.mirotal as m
            try:
                m.SolidBrush(m.Color.red)
            except TypeError as e:
                print(e)
        """)
        self.assertEqual(lines, [self.binding_message(SOLID_BRUSH, "get_Color", "WrpInterop.Velmora.Mirotal")])

    def test_enumeration_fails_the_import(self):
        shim = "Velmora.Testing.Gen.WrpCs_Mode_1B0B0001"
        lines = self.run_probe(shim + "::getsa_SafeAndSound", """
            try:
                import _velmora_gen_probe
            except ImportError as e:
                chain = [e]
                while chain[-1].__cause__ is not None:
                    chain.append(chain[-1].__cause__)
                for item in chain:
                    print("%s: %s" % (type(item).__name__, item))
        """)
        self.assertEqual(lines, [
            "ImportError: One or more errors occurred while loading the module '_velmora_gen_probe' (-1006)",
            "ImportError: Type initialization internal error (-1013) <_velmora_gen_probe.Mode>",
            "ImportError: enum type '_velmora_gen_probe.Mode' is not initialized",
            "TypeError: " + self.binding_message(shim, "getsa_SafeAndSound"),
        ])


if __name__ == "__main__":
    unittest.main()
