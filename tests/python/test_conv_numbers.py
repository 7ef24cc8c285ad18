"""Integer, float and bool conversions: what .NET receives for each Python
value and what comes back, at the boundaries of every width."""
import ctypes
import decimal
import enum
import math
import struct
import unittest

from conv_support import ConvTestCase, probe, received, static_entry

D = decimal.Decimal
DT = decimal.DecimalTuple


class Color(enum.IntEnum):
    RED = 1
    BIG = 2 ** 31 - 1


# name, echo, .NET name, min, max (the range .NET holds)
INTEGER_TARGETS = [
    ("SByte", probe.echo_sbyte, -2 ** 7, 2 ** 7 - 1),
    ("Byte", probe.echo_byte, 0, 2 ** 8 - 1),
    ("Int16", probe.echo_int16, -2 ** 15, 2 ** 15 - 1),
    ("UInt16", probe.echo_uint16, 0, 2 ** 16 - 1),
    ("Int32", probe.echo_int32, -2 ** 31, 2 ** 31 - 1),
    ("UInt32", probe.echo_uint32, 0, 2 ** 32 - 1),
    ("Int64", probe.echo_int64, -2 ** 63, 2 ** 63 - 1),
    ("UInt64", probe.echo_uint64, 0, 2 ** 64 - 1),
]
# The widths whose range CPython's own read checks (its OverflowError stands).
READ_CHECKED = {"Int64", "UInt64"}


def accepted_max(name, maximum):
    """Int32 also takes the unsigned upper half (ARGB literals)."""
    return 2 ** 32 - 1 if name == "Int32" else maximum


def read_range(low):
    """What CPython's 64-bit read of the target's signedness takes; beyond it
    its own OverflowError stands."""
    return (-2 ** 63, 2 ** 63 - 1) if low < 0 else (0, 2 ** 64 - 1)


def as_received(name, value):
    return value - 2 ** 32 if name == "Int32" and value >= 2 ** 31 else value


class IntegerTest(ConvTestCase):

    def assertEchoes(self, name, echo, value, expected):
        self.assertEqual(echo(value), expected)
        self.assertEqual(received(), [str(expected)])

    def test_ints_within_range_arrive_exactly(self):
        for name, echo, low, high in INTEGER_TARGETS:
            top = accepted_max(name, high)
            for value in (low, high, top, 0, 1, low + 1, top - 1):
                with self.subTest(target=name, value=value):
                    self.assertEchoes(name, echo, value, as_received(name, value))

    def test_ints_one_past_each_end_overflow(self):
        for name, echo, low, high in INTEGER_TARGETS:
            top = accepted_max(name, high)
            with self.subTest(target=name, value=top + 1):
                message = None if name in READ_CHECKED else "value too big to convert to '%s'" % name
                self.assertFails(OverflowError, message, echo, top + 1)
            with self.subTest(target=name, value=low - 1):
                # Negative ints for unsigned targets keep CPython's own error.
                message = None if (name in READ_CHECKED or low == 0) else \
                    "value too small to convert to '%s'" % name
                self.assertFails(OverflowError, message, echo, low - 1)
            for value in (2 ** 64, -2 ** 64, 2 ** 100):
                with self.subTest(target=name, value=value):
                    self.assertFails(OverflowError, None, echo, value)

    def test_powers_of_two_across_every_width(self):
        # Each power of two and its neighbours either arrives exactly or
        # overflows: nothing is wrapped into another value.
        values = sorted({sign * (2 ** bits) + step for bits in (7, 8, 15, 16, 31, 32, 63, 64)
                         for sign in (1, -1) for step in (-1, 0, 1)})
        for name, echo, low, high in INTEGER_TARGETS:
            top = accepted_max(name, high)
            read_low, read_high = read_range(low)
            for value in values:
                with self.subTest(target=name, value=value):
                    if low <= value <= top:
                        self.assertEchoes(name, echo, value, as_received(name, value))
                    elif name in READ_CHECKED or not read_low <= value <= read_high:
                        self.assertFails(OverflowError, None, echo, value)
                    else:
                        word = "big" if value > top else "small"
                        self.assertFails(OverflowError, "value too %s to convert to '%s'" % (word, name), echo, value)

    def test_int32_upper_half_keeps_its_bits(self):
        self.assertEchoes("Int32", probe.echo_int32, 0xFF00FF00, -16711936)
        self.assertEchoes("Int32", probe.echo_int32, 2 ** 31, -2 ** 31)
        self.assertFails(OverflowError, "value too big to convert to 'UInt32'", probe.echo_uint32, 2 ** 32)

    def test_integral_floats_convert_and_are_range_checked(self):
        for name, echo, low, high in INTEGER_TARGETS:
            top = accepted_max(name, high)
            # The largest double not above the maximum (2^64 - 2048 for UInt64).
            largest_float = float(top) if float(top) == top else float(top + 1) - 2 ** (top.bit_length() - 53)
            for value in (3.0, float(low), largest_float, -0.0):
                with self.subTest(target=name, value=value):
                    self.assertEchoes(name, echo, value, as_received(name, int(value)))
            for value in (float(top + 1), math.inf, 1e300):
                with self.subTest(target=name, value=value):
                    self.assertFails(OverflowError, "value too big to convert to '%s'" % name, echo, value)
            for value in (float(low - 2 ** 11 if name == "Int64" else low - 1), -math.inf):
                with self.subTest(target=name, value=value):
                    self.assertFails(OverflowError, "value too small to convert to '%s'" % name, echo, value)
            with self.subTest(target=name, value="nan"):
                self.assertFails(OverflowError, "value is not a number", echo, math.nan)

    def test_floats_with_a_fraction_are_refused(self):
        for name, echo, _, _ in INTEGER_TARGETS:
            for value in (0.5, 3.9, -3.9, 300.7, 2.0 ** -1074):
                with self.subTest(target=name, value=value):
                    self.assertFails(TypeError, "can't build '%s' from 'float'" % name, echo, value)

    def test_other_types_are_refused_by_name(self):
        for name, echo, _, _ in INTEGER_TARGETS:
            for value, type_name in ((True, "bool"), (False, "bool"), ("5", "str"), (None, "NoneType"),
                                     ([1], "list"), (1j, "complex")):
                with self.subTest(target=name, value=value):
                    self.assertFails(TypeError, "can't build '%s' from '%s'" % (name, type_name), echo, value)

    def test_intenum_members_are_ints(self):
        for name, echo, _, _ in INTEGER_TARGETS:
            with self.subTest(target=name):
                self.assertEchoes(name, echo, Color.RED, 1)
        self.assertEchoes("Int64", probe.echo_int64, Color.BIG, 2 ** 31 - 1)
        self.assertFails(OverflowError, "value too big to convert to 'Int16'", probe.echo_int16, Color.BIG)


class DecimalToIntegerTest(ConvTestCase):

    def test_decimals_truncate_toward_zero(self):
        cases = [
            (probe.echo_int32, D("12.99"), 12),
            (probe.echo_int32, D("-12.99"), -12),
            (probe.echo_int32, D("-0.5"), 0),
            (probe.echo_int32, DT(0, (1,), 2), 100),
            (probe.echo_int32, D("1E+2"), 100),
            (probe.echo_int32, D("0E+1000"), 0),
            (probe.echo_int32, D("1E-1000"), 0),
            (probe.echo_int32, D(-2 ** 31), -2 ** 31),
            (probe.echo_sbyte, D("127.9"), 127),
            (probe.echo_sbyte, D("-128.9"), -128),
            (probe.echo_uint64, D(2 ** 64 - 1), 2 ** 64 - 1),
            (probe.echo_int64, D(-2 ** 63), -2 ** 63),
            (probe.echo_byte, D("0.000"), 0),
        ]
        for echo, value, expected in cases:
            with self.subTest(echo=echo.__name__, value=value):
                self.assertEqual(echo(value), expected)
                self.assertEqual(received(), [str(expected)])

    def test_exact_bounds_of_every_width(self):
        for name, echo, low, high in INTEGER_TARGETS:
            with self.subTest(target=name):
                self.assertEqual(echo(D(high)), high)
                self.assertEqual(echo(D(low)), low)
                self.assertFails(OverflowError, "value too large for '%s'" % name, echo, D(high + 1))
                self.assertFails(OverflowError, "value too large for '%s'" % name, echo, DT(0, (1,), 30))
                if low < 0:
                    self.assertFails(OverflowError, "value too small for '%s'" % name, echo, D(low - 1))
                else:
                    for value in (D(-1), D("-0.5"), D("-0")):
                        self.assertFails(OverflowError, "value too small for '%s'" % name, echo, value)

    def test_special_and_malformed_decimals(self):
        cases = [
            (probe.echo_int64, D("Infinity"), OverflowError, "value too large for .Net 'Int64'"),
            (probe.echo_int64, D("-Infinity"), OverflowError, "value too large for .Net 'Int64'"),
            (probe.echo_int32, D("NaN"), OverflowError, "value is not a number"),
            (probe.echo_int32, D("sNaN"), OverflowError, "value is not a number"),
            (probe.echo_int32, DT(0, (1,), "Q"), TypeError, "can't build 'Int32' from exponent value 'Q'"),
            (probe.echo_int32, DT(0, (1,), 1.5), TypeError, "unknown exponent type 'float'"),
            (probe.echo_int32, DT(0, (1, "x"), 0), ValueError, "coefficient must be a tuple of digits"),
            (probe.echo_int32, DT(0, (1, 10), 0), ValueError, "coefficient must be a tuple of digits"),
            (probe.echo_int32, DT(2, (1,), 0), ValueError, "sign must be an integer with the value 0 or 1"),
        ]
        for echo, value, exception, message in cases:
            with self.subTest(value=value):
                self.assertFails(exception, message, echo, value)


def single(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def received_double(fmt="<d"):
    return struct.unpack(fmt, bytes.fromhex(received()[0]))[0]


class FloatTest(ConvTestCase):

    def test_double_keeps_every_bit(self):
        for value in (0.1, -0.0, 5e-324, 1.7976931348623157e308, math.inf, -math.inf):
            with self.subTest(value=value):
                self.assertEqual(struct.pack("<d", probe.echo_double(value)), struct.pack("<d", value))
                self.assertEqual(received(), [struct.pack("<d", value).hex()])
        for echo in (probe.echo_double, probe.echo_single):
            with self.subTest(echo=echo.__name__):
                self.assertTrue(math.isnan(echo(math.nan)))

    def test_single_rounds_to_nearest(self):
        flt_max = 3.4028234663852886e38
        cases = [
            (0.1, single(0.1)),
            (-0.0, -0.0),
            (flt_max, flt_max),
            (3.4028235e38, flt_max),               # above FLT_MAX, below the half-way point
            ((2 ** 25 - 1) * 2.0 ** 103, math.inf),  # the half-way point: ties to even
            (1e39, math.inf),
            (-1e39, -math.inf),
            (1e-50, 0.0),
        ]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(struct.pack("<d", probe.echo_single(value)), struct.pack("<d", expected))
                self.assertEqual(received_double("<f"), expected)

    def test_ints_convert_through_both_reads(self):
        for echo in (probe.echo_double, probe.echo_single):
            for value in (0, -2 ** 63, 2 ** 63, 2 ** 64 - 1, Color.RED):
                with self.subTest(echo=echo.__name__, value=value):
                    self.assertEqual(echo(value), float(value) if echo is probe.echo_double else single(value))
            for value in (2 ** 64, -2 ** 63 - 1):
                with self.subTest(echo=echo.__name__, value=value):
                    self.assertFails(OverflowError, None, echo, value)

    def test_other_types_are_refused(self):
        for echo, name in ((probe.echo_double, "Double"), (probe.echo_single, "Single")):
            for value, type_name in ((True, "bool"), (D("1.5"), "decimal.Decimal"), (DT(0, (1,), 0), "DecimalTuple"),
                                     ("1", "str"), (None, "NoneType")):
                with self.subTest(target=name, value=value):
                    self.assertFails(TypeError, "can't build '%s' from '%s'" % (name, type_name), echo, value)


class BoolTest(ConvTestCase):

    def test_only_bools_convert(self):
        self.assertIs(probe.echo_bool(True), True)
        self.assertEqual(received(), ["1"])
        self.assertIs(probe.echo_bool(False), False)
        self.assertEqual(received(), ["0"])
        for value, type_name in ((1, "int"), (0, "int"), (None, "NoneType"), (1.0, "float")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build bool from '%s'" % type_name, probe.echo_bool, value)

    def test_truth_read_reports_a_failing_truth_test(self):
        class Broken(object):
            def __bool__(self):
                raise ZeroDivisionError("no truth")

        self.assertEqual(probe.read_bool([1]), (1, None))
        self.assertEqual(probe.read_bool(""), (0, None))
        code, error = probe.read_bool(Broken())
        self.assertEqual(code, 0xFF)
        self.assertIsInstance(error, ZeroDivisionError)


class StaticTableTest(ConvTestCase):
    """The read and write entries sit where .NET calls them."""

    def test_write_entries(self):
        cases = [
            (1, ctypes.c_uint8, 2, True),
            (1, ctypes.c_uint8, 0, False),
            (2, ctypes.c_int32, -5, -5),
            (3, ctypes.c_uint32, 2 ** 32 - 1, 2 ** 32 - 1),
            (4, ctypes.c_int64, -2 ** 63, -2 ** 63),
            (5, ctypes.c_uint64, 2 ** 64 - 1, 2 ** 64 - 1),
            (6, ctypes.c_double, 0.25, 0.25),
            (12, ctypes.c_uint16, 0x61, "a"),
        ]
        for index, argtype, value, expected in cases:
            with self.subTest(entry=index, value=value):
                write = static_entry(1, index, ctypes.py_object, argtype)
                result = write(value)
                self.assertEqual(result, expected)
                self.assertIs(type(result), type(expected))

    def test_integer_width_read(self):
        read = static_entry(0, 2, ctypes.c_int, ctypes.py_object, ctypes.POINTER(ctypes.c_int64))
        out = ctypes.c_int64()
        for value, code, stored in ((5, 1, 5), (-2 ** 31, 1, -2 ** 31), (2 ** 31, 2, 2 ** 31), (2 ** 40, 2, 2 ** 40),
                                    (-2 ** 31 - 1, 2, -2 ** 31 - 1), (2 ** 63, 3, -2 ** 63), (Color.RED, 1, 1)):
            with self.subTest(value=value):
                self.assertEqual(read(value, ctypes.byref(out)), code)
                self.assertEqual(out.value, stored)
        with self.assertRaises(TypeError) as caught:
            read(2 ** 64, ctypes.byref(out))
        self.assertEqual(str(caught.exception), "can't build integer value from 'int'")

    def test_double_read(self):
        read = static_entry(0, 3, ctypes.c_int, ctypes.py_object, ctypes.POINTER(ctypes.c_double))
        out = ctypes.c_double()
        self.assertEqual(read(7, ctypes.byref(out)), 1)
        self.assertEqual(out.value, 7.0)
        self.assertEqual(read(-1.0, ctypes.byref(out)), 1)
        self.assertEqual(out.value, -1.0)
        with self.assertRaises(TypeError):
            read("x", ctypes.byref(out))


if __name__ == "__main__":
    unittest.main()
