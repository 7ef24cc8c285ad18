"""System.Object arguments (variant kinds), handles turned into wrappers,
nullable and by-reference parameters."""
import collections
import datetime as dt
import decimal
import enum
import sys
import unittest
import uuid

from conv_support import ConvTestCase, live_handles, new_object, probe, received

try:
    import _velmora_probe as other_module
except ImportError:  # built by the wrapper-base suite; its cases are skipped without it
    other_module = None

ECHO_OBJECT = "Velmora.Testing.EchoObject"
ECHO_RECORD = "Velmora.Testing.EchoRecord"


class Level(enum.IntEnum):
    HIGH = 3


class Text(str):
    pass


class Items(list):
    pass


# Subclasses are classified as their base, except for list and tuple.
class Ratio(float):
    pass


class Blob(bytes):
    pass


class Buffer(bytearray):
    pass


class Money(decimal.Decimal):
    pass


class Id(uuid.UUID):
    pass


class Stamp(dt.datetime):
    pass


class Span(dt.timedelta):
    pass


class Pair(tuple):
    pass


class Lookalike(object):
    """Claims to be a wrapper without being one."""
    _velmora_clr_host = None


def wrapper(type_name):
    """A wrapper of this module for a new .NET object of a registered type."""
    handle, key = new_object(type_name)
    return probe.write_tpo(handle, key)


class VariantKindTest(ConvTestCase):

    def test_python_values_are_classified_in_order(self):
        cases = [
            (None, 0), (True, 5), (False, 5), (1, 6), (Level.HIGH, 6), (2 ** 70, 6), (1.0, 7),
            (decimal.Decimal("1.5"), 8), (decimal.Decimal("1.5").as_tuple(), 9), (dt.datetime(2020, 1, 1), 10),
            (dt.date(2020, 1, 1), 11), (dt.time(1, 2), 12), (dt.timedelta(1), 13), (uuid.UUID(int=5), 14),
            ("text", 3), (Text("sub"), 3), (b"raw", 4), (bytearray(b"raw"), 4), (memoryview(b"raw"), 4),
            ([1, 2], 15), ((1, 2), 16),
            (Ratio(0.5), 7), (Blob(b"x"), 4), (Buffer(b"x"), 4), (Money("1"), 8), (Id(int=1), 14),
            (Stamp(2020, 1, 1), 10), (Span(1), 13),
        ]
        for value, kind in cases:
            with self.subTest(value=value):
                self.assertEqual(probe.variant_kind(value), (kind, True), "the value is the object itself")

    def test_unclassified_values_are_refused(self):
        point = collections.namedtuple("Point", "x y")(1, 2)
        for value in ({}, set(), Items([1]), Pair((1,)), point, object(), Lookalike(), 1j, range(3)):
            with self.subTest(value=value):
                self.assertFails(TypeError, "unknown variant type", probe.variant_kind, value)
                self.assertFails(TypeError, "unknown variant type", probe.echo_object, value)

    def test_values_dotnet_reads_and_what_comes_back(self):
        cases = [
            (None, ["0", "None"], None),
            (True, ["5", "1"], True),
            (5, ["6", "1", "5"], 5),
            (-2 ** 31 - 1, ["6", "2", str(-2 ** 31 - 1)], -2 ** 31 - 1),
            (2 ** 63, ["6", "3", str(2 ** 63)], 2 ** 63),
            (Level.HIGH, ["6", "1", "3"], 3),
            ("h\xe9", ["3", "2", "1", "68e9"], "h\xe9"),
            (b"\x01\x02", ["4", "1", "2", "0102"], bytearray(b"\x01\x02")),
            (decimal.Decimal("-1.25"), ["8", "125", "0", "0", str((2 << 16) | 0x80000000)], decimal.Decimal("-1.25")),
            (decimal.Decimal("2.50").as_tuple(), ["9", "250", "0", "0", str(2 << 16)], decimal.Decimal("2.50")),
            ([1, "a"], ["15"], [1, "a"]),
            ((1,), ["16"], (1,)),
        ]
        for value, fields, back in cases:
            with self.subTest(value=value):
                result = probe.echo_object(value)
                self.assertEqual(received(), fields)
                self.assertEqual(result, back)
                self.assertIs(type(result), type(back))

    def test_read_failures_reach_the_caller_unchanged(self):
        self.assertFails(TypeError, "can't build integer value from 'int'", probe.echo_object, 2 ** 64)
        self.assertEqual(received(), ["6", "error"])
        self.assertFails(OverflowError, "value too large for .Net decimal", probe.echo_object,
                         decimal.Decimal("1E+40"))
        self.assertFails(OverflowError, "value too large or too small for .Net TimeSpan", probe.echo_object,
                         dt.timedelta.max)


class WrapperVariantTest(ConvTestCase):

    def test_wrappers_of_this_module_pass_their_handle(self):
        for type_name, kind, wrapper_type in ((ECHO_OBJECT, 1, probe.EchoObject), (ECHO_RECORD, 2, probe.EchoRecord)):
            with self.subTest(type=type_name):
                value = wrapper(type_name)
                self.assertIs(type(value), wrapper_type)
                self.assertEqual(probe.variant_kind(value), (kind, False))
                self.assertNotEqual(probe.unknown_handle(value), 0)
                result = probe.echo_object(value)
                self.assertEqual(received(), [str(kind), type_name])
                self.assertIs(type(result), wrapper_type)
                self.assertIsNot(result, value)

    def test_wrapper_without_handle_is_refused(self):
        empty = probe.EchoObject.__new__(probe.EchoObject)
        self.assertFails(TypeError, "unknown variant type", probe.echo_object, empty)

    @unittest.skipIf(other_module is None, "the wrapper-base probe module is not built")
    def test_wrappers_of_another_module_are_recognised_by_their_marker(self):
        for value, kind, type_name in ((other_module.Widget(5), 1, "Velmora.Probe.Widget"),
                                       (other_module.Span(1, 2), 2, "Velmora.Probe.Span")):
            with self.subTest(type=type_name):
                self.assertEqual(probe.variant_kind(value), (kind, False))
                self.assertEqual(probe.unknown_handle(value), other_module.handle_of(value))
                before = live_handles()
                # This module registers no wrapper for that .NET type: the fresh
                # handle .NET returns is freed.
                self.assertFails(TypeError, "unknown wrapper type", probe.echo_object, value)
                self.assertEqual(received(), [str(kind), type_name])
                self.assertEqual(live_handles(), before)

    def test_unknown_handle_needs_a_wrapper(self):
        for value in (5, Lookalike(), None):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build Object from '%s'" % type(value).__name__,
                                 probe.unknown_handle, value)


class WriteWrapperTest(ConvTestCase):

    def test_registered_types_get_their_wrapper(self):
        handle, key = new_object(ECHO_OBJECT)
        result = probe.write_tpo(handle, key)
        self.assertIs(type(result), probe.EchoObject)
        self.assertEqual(probe.unknown_handle(result), handle)
        code, made = probe.try_write_tpo(*new_object(ECHO_RECORD))
        self.assertEqual(code, 1)
        self.assertIs(type(made), probe.EchoRecord)

    def test_unregistered_types_free_the_handle(self):
        before = live_handles()
        self.assertFails(TypeError, "unknown wrapper type", probe.write_tpo, *new_object("Velmora.Testing.Unknown"))
        self.assertEqual(probe.try_write_tpo(*new_object("Velmora.Testing.Unknown")), (0, None))
        self.assertEqual(live_handles(), before)

    def test_null_handle_is_none(self):
        self.assertIsNone(probe.write_tpo(None, 0))
        self.assertEqual(probe.try_write_tpo(None, 0), (1, None))


class MissingStandardModuleTest(ConvTestCase):
    """A standard module that cannot be imported fails the conversions that
    look its types up, with its ImportError; the others are unaffected."""

    def test_conversions_without_the_module(self):
        when = dt.datetime(2000, 1, 1)
        guid = uuid.UUID(int=1)
        five = decimal.Decimal(5)
        # module, (echo, value) failing with ImportError, (echo, value) still converting
        cases = [
            ("decimal", [(probe.echo_int32, "x"), (probe.echo_decimal, 5), (probe.echo_object, "text")],
             [(probe.echo_int32, 7), (probe.echo_double, 7.5), (probe.echo_guid, guid), (probe.echo_datetime, when)]),
            ("uuid", [(probe.echo_guid, guid), (probe.echo_object, b"raw")],
             [(probe.echo_decimal, five), (probe.echo_int32, 7)]),
            ("datetime", [(probe.echo_datetime, when), (probe.echo_datetimeoffset, when),
                          (probe.echo_timespan, dt.timedelta(1)), (probe.echo_object, "text")],
             [(probe.echo_decimal, five), (probe.echo_guid, guid), (probe.echo_object, 7)]),
        ]
        for module, failing, working in cases:
            saved = sys.modules[module]
            sys.modules[module] = None
            try:
                for echo, value in failing:
                    with self.subTest(module=module, echo=echo.__name__, value=value):
                        self.assertRaises(ImportError, echo, value)
                results = [(echo(value), value) for echo, value in working]
            finally:
                sys.modules[module] = saved
            for result, value in results:
                with self.subTest(module=module, value=value):
                    self.assertEqual(result, value)


class NullableTest(ConvTestCase):

    def test_none_has_no_value(self):
        self.assertIsNone(probe.echo_nullable_int32(None))
        self.assertEqual(received(), ["0"])

    def test_values_go_through_the_inner_converter(self):
        for value, stored in ((7, 7), (-1, -1), (2 ** 32 - 1, -1), (3.0, 3), (Level.HIGH, 3)):
            with self.subTest(value=value):
                self.assertEqual(probe.echo_nullable_int32(value), stored)
                self.assertEqual(received(), ["1", str(stored)])
        self.assertFails(TypeError, "can't build 'Int32' from 'str'", probe.echo_nullable_int32, "7")
        self.assertFails(OverflowError, "value too big to convert to 'Int32'", probe.echo_nullable_int32, 2 ** 40)


class ByRefTest(ConvTestCase):

    def test_lists_carry_the_value_in_and_out(self):
        cases = [([], "0", [1]), ([7], "7", [8]), ([None], "0", [1]), ([7, "kept"], "7", [8, "kept"]),
                 ([2 ** 31 - 1], str(2 ** 31 - 1), [-2 ** 31])]
        for argument, passed, after in cases:
            with self.subTest(argument=list(argument)):
                self.assertIsNone(probe.increment_byref(argument))
                self.assertEqual(received(), [passed])
                self.assertEqual(argument, after)

    def test_refused_arguments_leave_the_list_alone(self):
        for value, type_name in ((7, "int"), ((7,), "tuple"), (Items([7]), "Items"), (None, "NoneType")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "argument should be empty list or list contains default value, "
                                 "not '%s'" % type_name, probe.increment_byref, value)
        argument = ["7"]
        self.assertFails(TypeError, "can't build 'Int32' from 'str'", probe.increment_byref, argument)
        self.assertEqual(argument, ["7"])


if __name__ == "__main__":
    unittest.main()
