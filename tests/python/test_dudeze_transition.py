"""A slide's slide show transition and its transition values: the member
tables and binding orders of the dudezehow types, the validity each type
checks, every setting's conversions and errors, the value that follows the
transition type, the interface twin, clones and save and load."""
import ctypes
import io
import unittest

import velmora_support
from dudeze_generic_support import handle_of, same_object_as, wrap
from dudeze_transition_tables import (AS_BASE, AS_BASE_DELEGATE, ASSEMBLY, KINDS, MEMBERLESS, NS, ROOT_SHIM,
                                      TRANSITION_BINDING, TRANSITION_PROPERTIES, TRANSITION_SHIM, VALUE_KINDS)
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from velmora import dudeze

show = dudeze.dudezehow
TT = show.TransitionType
standin = velmora_support.standin()
_gen = standin.lib
_gen.velmora_standin_gen_set_property_object.restype = ctypes.c_void_p
_gen.velmora_standin_gen_set_property_object.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]

NOT_INITIALIZED = "one or more refereced type is not initialized"
ENUM_OWNERS = {"Orientation": dudeze}
# Values each value type round-trips (the enumeration's members where it has one).
PLAIN_VALUES = {"int32": [0, -5, 2 ** 31 - 1, -2 ** 31], "int8": [127, -128, 0], "uint32": [0, 2 ** 31, 2 ** 32 - 1],
                "bool": [True, False]}


def properties_of(t):
    """The type's own property descriptors, in table order."""
    return [k for k, v in vars(t).items() if type(v).__name__ == "getset_descriptor" and not k.startswith("__")]


def bound(shim):
    return [e[3] for e in standin.journal() if e[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]


def called(shim):
    return [c[2] for c in standin.calls(shim) if c[0] == ASSEMBLY]


def new_audio():
    """An Audio wrapper of a new .NET audio object (one a document can hold)."""
    return wrap(dudeze.Audio, standin.gen_new_object(b"Velmora.Dudeze.Audio"))


def kind_values(value_type, enum_name):
    if enum_name:
        return [int(m) for m in getattr(ENUM_OWNERS.get(enum_name, show), enum_name)]
    return PLAIN_VALUES[value_type]


class Deck(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.transition = self.slide.slide_show_transition

    def tearDown(self):
        del self.transition, self.slide, self.deck


class StructureTest(velmora_support.LiveHandlesTestCase):
    """Property tables in order and the host's delegates in binding order."""

    def test_transition_twins(self):
        names = [p for p, _, _ in TRANSITION_PROPERTIES]
        for t, shim in ((show.DudezEhowTransition, NS + TRANSITION_SHIM), (dudeze.IDudezEhowTransition, ROOT_SHIM)):
            with self.subTest(t.__name__):
                self.assertEqual(properties_of(t), names)
                self.assertIs(type(t.__new__(t)), t)
                self.assertEqual(bound(shim), TRANSITION_BINDING)
        self.assertFalse([k for k in vars(show.DudezEhowTransition) if k.startswith("as_i_")])

    def test_kinds(self):
        for name, class_shim, interface_shim, props in KINDS:
            cls, interface = getattr(show, name), getattr(show, "I" + name)
            delegates = [d for _, net, _, _ in props for d in ("get_" + net, "set_" + net)]
            with self.subTest(name):
                self.assertIs(cls.__base__, show.TransitionValueBase)
                for t in (cls, interface):
                    self.assertEqual(properties_of(t), [p for p, _, _, _ in props] + [AS_BASE])
                    self.assertIs(type(t.__new__(t)), t)
                self.assertEqual(bound(NS + class_shim), delegates)
                self.assertEqual(bound(NS + interface_shim), delegates + [AS_BASE_DELEGATE])

    def test_memberless_types_bind_nothing(self):
        for name, shim in MEMBERLESS:
            with self.subTest(name):
                t = getattr(show, name)
                self.assertEqual(properties_of(t), [])
                self.assertIs(type(t.__new__(t)), t)
                self.assertEqual(bound(NS + shim), [])
        self.assertEqual(bound(NS + KINDS[2][1]), [])  # EmptyTransition's class host

    def test_no_constructor(self):
        for t in (show.DudezEhowTransition, show.WheelTransition, show.ITransitionValueBase, show.TransitionValueBase,
                  dudeze.IDudezEhowTransition):
            with self.subTest(t.__name__), self.assertRaises(TypeError) as caught:
                t()
            self.assertEqual(str(caught.exception), "type has no available constructor")


class TransitionTest(Deck):

    def test_a_page_has_one_transition_of_the_class(self):
        pages = [self.slide, self.slide.as_i_base_slide, self.deck.layout_dudeze[0], self.deck.masters[0]]
        for page in pages:
            with self.subTest(type(page).__name__):
                t = page.slide_show_transition
                self.assertIs(type(t), show.DudezEhowTransition)
                self.assertNotIsInstance(t, dudeze.IDudezEhowTransition)
        again = self.slide.as_i_base_slide.slide_show_transition
        self.assertIsNot(again, self.transition)
        self.assertEqual(again, self.transition)
        again.speed = show.TransitionSpeed.SLOW
        self.assertEqual(self.transition.speed, show.TransitionSpeed.SLOW)
        self.assertNotEqual(self.deck.layout_dudeze[0].slide_show_transition, self.transition)

    def test_defaults(self):
        expected = {"sound": None, "sound_mode": show.TransitionSoundMode.NOT_DEFINED, "sound_loop": False,
                    "advance_on_click": True, "advance_after": False, "advance_after_time": 0,
                    "speed": show.TransitionSpeed.FAST, "value": None, "type": TT.NONE, "sound_is_built_in": False,
                    "sound_name": ""}
        for name, value in expected.items():
            with self.subTest(name):
                got = getattr(self.transition, name)
                self.assertEqual(got, value)
                self.assertIs(type(got), type(value) if not isinstance(value, int) or isinstance(value, bool)
                              else int)

    def test_round_trips(self):
        cases = [
            ("sound_mode", [int(m) for m in show.TransitionSoundMode] + [-1]),
            ("sound_loop", [True, False]), ("advance_on_click", [False, True]), ("advance_after", [True, False]),
            ("advance_after_time", [1500, 2 ** 31, 2 ** 32 - 1, 0]),
            ("speed", [int(m) for m in show.TransitionSpeed]),
            ("type", [TT.MORPH, TT.NONE]), ("sound_is_built_in", [True, False]),
            ("sound_name", ["applause", "", "\u00e9cho \U0001f50a", None]),
        ]
        for name, values in cases:
            for value in values:
                with self.subTest(name, value=value):
                    setattr(self.transition, name, value)
                    got = getattr(self.slide.slide_show_transition, name)
                    self.assertEqual(got, value)
                    self.assertIs(type(got), type(value) if not isinstance(value, int) or isinstance(value, bool)
                                  else int)

    def test_sound_keeps_an_audio_or_nothing(self):
        audio = new_audio()
        self.transition.sound = audio
        sound = self.transition.sound
        self.assertIs(type(sound), dudeze.Audio)
        self.assertEqual(sound, audio)
        self.transition.sound = None
        self.assertIsNone(self.transition.sound)

    def test_conversion_errors_leave_the_setting(self):
        cases = [
            ("advance_after_time", -1, OverflowError, None),
            ("advance_after_time", 2 ** 32, OverflowError, "value too big to convert to 'UInt32'"),
            ("advance_after_time", "10", TypeError, "can't build 'UInt32' from 'str'"),
            ("advance_after_time", True, TypeError, "can't build 'UInt32' from 'bool'"),
            ("speed", True, TypeError, "can't build 'Int32' from 'bool'"),
            ("type", None, TypeError, "can't build 'Int32' from 'NoneType'"),
            ("sound_loop", 1, TypeError, "can't build bool from 'int'"),
            ("advance_on_click", None, TypeError, "can't build bool from 'NoneType'"),
            ("sound_name", 5, TypeError, "can't build String from 'int'"),
            ("sound", 3, TypeError, "can't build IAudio value from 'int'"),
            ("sound", self.slide, TypeError, "can't build IAudio value from 'velmora.dudeze.Slide'"),
            ("sound", self.transition, TypeError,
             "can't build IAudio value from 'velmora.dudeze.dudezehow.DudezEhowTransition'"),
        ]
        for name, value, error, message in cases:
            with self.subTest(name, value=value):
                velmora_support.assert_set_refused(self, self.transition, name, value, error, message or None)
        with self.assertRaises(AttributeError):
            self.transition.value = None
        with self.assertRaises(TypeError):
            del self.transition.speed

    def test_a_dotnet_exception_fails_the_call(self):
        standin.throw_next((NS + TRANSITION_SHIM).encode(), b"get_Speed", b"System.InvalidOperationException",
                           b"refused")
        with self.assertRaises(RuntimeError) as caught:
            self.transition.speed
        self.assertEqual(str(caught.exception), "Proxy error(System.InvalidOperationException): refused")
        self.assertEqual(self.transition.speed, show.TransitionSpeed.FAST)


class ValueTest(Deck):
    """The value follows the transition type: an object of the kind that type has."""

    def test_kind_per_type(self):
        for member, kind in VALUE_KINDS:
            with self.subTest(member):
                self.transition.type = getattr(TT, member)
                value = self.transition.value
                if kind is None:
                    self.assertIsNone(value)
                    continue
                self.assertIs(type(value), getattr(show, kind))
                self.assertIsInstance(value, show.TransitionValueBase)
                self.assertNotIsInstance(value, getattr(show, "I" + kind))
        for member in TT:
            with self.subTest(member.name):
                self.transition.type = member
                self.assertIsInstance(self.transition.value, (show.TransitionValueBase, type(None)))

    def test_kind_properties_round_trip(self):
        types = {kind: getattr(TT, member) for member, kind in reversed(VALUE_KINDS) if kind}
        for name, _, _, props in KINDS:
            self.transition.type = types[name]
            for prop, _, value_type, enum_name in props:
                for value in kind_values(value_type, enum_name):
                    with self.subTest(name, prop=prop, value=value):
                        setattr(self.transition.value, prop, value)
                        got = getattr(self.slide.slide_show_transition.value, prop)
                        self.assertEqual(got, value)
                        self.assertIs(type(got), bool if value_type == "bool" else int)

    def test_kind_conversion_errors(self):
        self.transition.type = TT.SPLIT
        split = self.transition.value
        cases = [("orientation", 128, OverflowError, "value too big to convert to 'SByte'"),
                 ("orientation", -129, OverflowError, "value too small to convert to 'SByte'"),
                 ("orientation", "1", TypeError, "can't build 'SByte' from 'str'"),
                 ("direction", True, TypeError, "can't build 'Int32' from 'bool'")]
        for prop, value, error, message in cases:
            with self.subTest(prop, value=value):
                velmora_support.assert_set_refused(self, split, prop, value, error, message)
        for value in (127, -128):
            split.orientation = value
            self.assertEqual(split.orientation, value)
        self.transition.type = TT.WHEEL
        wheel = self.transition.value
        with self.assertRaises(OverflowError):
            wheel.spokes = -1
        for view in (split, wheel):
            with self.subTest(type(view).__name__), self.assertRaises(AttributeError):
                setattr(view, AS_BASE, None)

    def test_type_changes_the_kind(self):
        self.transition.type = TT.PUSH
        self.transition.value.direction = show.TransitionSideDirectionType.DOWN
        self.transition.type = TT.WIPE  # the same kind keeps its settings
        self.assertEqual(self.transition.value.direction, show.TransitionSideDirectionType.DOWN)
        self.transition.type = TT.ZOOM
        self.assertIs(type(self.transition.value), show.InOutTransition)
        self.transition.type = TT.PUSH  # another kind starts anew
        self.assertEqual(self.transition.value.direction, show.TransitionSideDirectionType.LEFT)
        self.transition.type = TT.NONE
        self.assertIsNone(self.transition.value)

    def test_reads_and_views(self):
        self.transition.type = TT.WHEEL
        first, second = self.transition.value, self.transition.value
        self.assertIsNot(first, second)
        self.assertEqual(first, second)
        self.assertEqual((first == 3, first != 3), (False, True))
        self.assertIs(first.__eq__(3), NotImplemented)
        self.assertGreaterEqual(first.spokes, 0)
        view = first.as_i_transition_value_base
        self.assertIs(type(view), show.WheelTransition)
        self.assertEqual(view, first)
        # The class's view is the interface's getter, calling the interface host.
        self.assertIn(AS_BASE_DELEGATE, called(NS + KINDS[-1][2]))
        self.assertNotIn(AS_BASE_DELEGATE, called(NS + KINDS[-1][1]))

    def test_an_unregistered_value_is_the_bare_interface(self):
        held = _gen.velmora_standin_gen_set_property_object(handle_of(self.transition), b"Value",
                                                            b"Velmora.Dudeze.DudezEhow.CustomTransition")
        value = self.transition.value
        self.assertIs(type(value), show.ITransitionValueBase)
        self.assertEqual(properties_of(type(value)), [])
        del value
        wrap(show.ITransitionValueBase, held)  # released with the wrapper


class InterfaceTwinTest(Deck):
    """The interface wrapper of the same .NET object calls its own host."""

    def test_same_values_through_the_interface(self):
        self.transition.type = TT.SPLIT
        self.transition.advance_after_time = 2 ** 31 + 7
        self.transition.sound_name = "chime"
        twin = same_object_as(dudeze.IDudezEhowTransition, self.transition)
        before = called(ROOT_SHIM)
        for name, _, _ in TRANSITION_PROPERTIES:
            with self.subTest(name):
                self.assertEqual(getattr(twin, name), getattr(self.transition, name))
        self.assertEqual(called(ROOT_SHIM)[len(before):], ["get_" + net for _, net, _ in TRANSITION_PROPERTIES])
        self.assertIs(type(twin.value), show.SplitTransition)
        self.assertNotEqual(twin, self.transition)  # wrappers of two types never compare equal
        twin.type = TT.REVEAL
        twin.sound = new_audio()
        self.assertIs(type(self.transition.value), show.RevealTransition)
        self.assertIs(type(self.transition.sound), dudeze.Audio)
        with self.assertRaises(TypeError) as caught:
            twin.advance_after_time = "1"
        self.assertEqual(str(caught.exception), "can't build 'UInt32' from 'str'")
        with self.assertRaises(AttributeError):
            twin.value = None


class KeptTest(Deck):
    """Clones get a transition of their own; save and load keep every setting."""

    SETTINGS = {"sound_mode": show.TransitionSoundMode.START_SOUND, "sound_loop": True, "advance_on_click": False,
                "advance_after": True, "advance_after_time": 2 ** 31 + 3, "speed": show.TransitionSpeed.MEDIUM,
                "type": TT.SPLIT, "sound_is_built_in": True, "sound_name": "drum roll"}

    def configure(self, transition):
        for name, value in self.SETTINGS.items():
            setattr(transition, name, value)
        transition.value.orientation = dudeze.Orientation.VERTICAL
        transition.value.direction = 7

    def assert_configured(self, transition):
        self.assertEqual({name: getattr(transition, name) for name in self.SETTINGS}, self.SETTINGS)
        self.assertEqual((transition.value.orientation, transition.value.direction), (dudeze.Orientation.VERTICAL, 7))

    def test_a_clone_has_its_own_copy(self):
        self.configure(self.transition)
        clone = self.deck.dudeze.add_clone(self.slide)
        copy = clone.slide_show_transition
        self.assert_configured(copy)
        copy.speed = show.TransitionSpeed.SLOW
        copy.value.direction = 9
        self.assertEqual((self.transition.speed, self.transition.value.direction), (show.TransitionSpeed.MEDIUM, 7))

    def test_save_and_load(self):
        self.configure(self.transition)
        self.transition.sound = new_audio()
        layout = self.deck.layout_dudeze[1].slide_show_transition
        layout.type = TT.WHEEL
        layout.value.spokes = 2 ** 32 - 1
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        self.assert_configured(back.dudeze[0].slide_show_transition)
        self.assertIs(type(back.dudeze[0].slide_show_transition.sound), dudeze.Audio)
        self.assertEqual(back.layout_dudeze[1].slide_show_transition.value.spokes, 2 ** 32 - 1)
        self.assertIsNone(back.layout_dudeze[0].slide_show_transition.value)


class ValidityTest(FailureTestCase):
    """What each type's creation checks, in a child whose stand-in lacks a method."""

    def run_missing(self, missing, code):
        env = {"VELMORA_STANDIN_MISSING_METHODS": ",".join("%s/%s%s::%s" % (ASSEMBLY, "" if s.startswith("WrpNs_")
                                                                           else NS, s, m) for s, m in missing)}
        result = run_child(self, env, after="exec(%r)" % (CHILD_MADE + code))
        self.assertIsNone(result["chain"])
        return result

    def test_checks_in_order(self):
        split, split_i = KINDS[14][1], KINDS[14][2]
        own = missing_method(NS + split, "get_Orientation")
        interface = missing_method(NS + split_i, AS_BASE_DELEGATE)
        code = ("s = m.dudezehow\n"
                "result['made'] = [made(t) for t in (s.SplitTransition, s.ISplitTransition, s.WheelTransition, "
                "s.TransitionValueBase)]")
        cases = [
            ([(split, "get_Orientation")], [[own, None], None, None, None]),
            ([(split_i, AS_BASE_DELEGATE)], [[NOT_INITIALIZED, interface], [interface, None], None, None]),
            ([(split, "get_Orientation"), (split_i, AS_BASE_DELEGATE)],
             [[own, None], [interface, None], None, None]),
        ]
        for missing, expected in cases:
            with self.subTest(missing):
                self.assertEqual(self.run_missing(missing, code)["made"], expected)

    def test_the_class_does_not_consult_its_interface(self):
        code = ("p = m.Presentation()\n"
                "t = p.dudeze[0].slide_show_transition\n"
                "t.type = m.dudezehow.TransitionType.SPLIT\n"
                "result['read'] = [type(t).__name__, t.sound_name, made(m.IDudezEhowTransition)]\n"
                "try:\n"
                "    t.value\n"
                "except TypeError as e:\n"
                "    result['value'] = [str(e), str(e.__cause__)]")
        result = self.run_missing([(ROOT_SHIM, "get_SoundName"), (KINDS[14][2], "set_Orientation")], code)
        self.assertEqual(result["read"], ["DudezEhowTransition", "",
                                          [missing_method(ROOT_SHIM, "get_SoundName"), None]])
        self.assertEqual(result["value"], [NOT_INITIALIZED, missing_method(NS + KINDS[14][2], "set_Orientation")])

    def test_a_transition_whose_host_cannot_bind(self):
        code = ("try:\n"
                "    m.Presentation().dudeze[0].slide_show_transition\n"
                "except TypeError as e:\n"
                "    result['read'] = str(e)")
        result = self.run_missing([(TRANSITION_SHIM, "get_SoundName")], code)
        self.assertEqual(result["read"], missing_method(NS + TRANSITION_SHIM, "get_SoundName"))


if __name__ == "__main__":
    unittest.main()
