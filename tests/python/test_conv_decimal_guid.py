"""Decimal and GUID conversions: the 96-bit mantissa and scale .NET receives,
half-even rounding over every discarded digit, and the values that come back."""
import ctypes
import decimal
import struct
import unittest
import uuid

from conv_support import ConvTestCase, DecimalRecord, decimal_words, probe, received, static_entry

D = decimal.Decimal
DT = decimal.DecimalTuple
MAX96 = 2 ** 96 - 1
D28 = "1234567890123456789012345678"


class Money(D):
    pass


class DecimalTest(ConvTestCase):

    def test_values_and_the_record_dotnet_receives(self):
        # value, (mantissa, scale, negative), what comes back
        cases = [
            (D("1.500"), (1500, 3, False), "1.500"),
            (D("-1.5"), (15, 1, True), "-1.5"),
            (D("1E+28"), (10 ** 28, 0, False), "10000000000000000000000000000"),
            (D(MAX96), (MAX96, 0, False), str(MAX96)),
            (D(-MAX96), (MAX96, 0, True), str(-MAX96)),
            (D("7.9228162514264337593543950335"), (MAX96, 28, False), "7.9228162514264337593543950335"),
            (D("1E-28"), (1, 28, False), "1E-28"),
            (D("5E-29"), (0, 0, False), "0"),
            (D("6E-29"), (1, 28, False), "1E-28"),
            (D("-0"), (0, 0, False), "0"),
            (D("0E-5"), (0, 0, False), "0"),
            (D("0E+100"), (0, 0, False), "0"),
            (D("-1E-40"), (0, 0, False), "0"),
            (DT(0, (1, 5, 0, 0), -3), (1500, 3, False), "1.500"),
            (DT(0, (0, 0, 1, 2), -1), (12, 1, False), "1.2"),
            (Money("2.50"), (250, 2, False), "2.50"),
            (-5, (5, 0, True), "-5"),
            (0, (0, 0, False), "0"),
            (2 ** 64 - 1, (2 ** 64 - 1, 0, False), str(2 ** 64 - 1)),
            (2 ** 64, (2 ** 64, 0, False), str(2 ** 64)),
            (-2 ** 63 - 1, (2 ** 63 + 1, 0, True), str(-2 ** 63 - 1)),
            (MAX96, (MAX96, 0, False), str(MAX96)),
            (-MAX96, (MAX96, 0, True), str(-MAX96)),
        ]
        for value, (mantissa, scale, negative), back in cases:
            with self.subTest(value=value):
                result = probe.echo_decimal(value)
                self.assertEqual(received(), decimal_words(mantissa, scale, negative))
                self.assertIs(type(result), D)
                self.assertEqual(str(result), back)

    def test_rounding_is_half_even_over_every_discarded_digit(self):
        # 40 significant digits at exponent -40: 28 places are kept.
        cases = [
            (D28 + "5" + "0" * 11, D28),                         # a tie stays even
            ("1234567890123456789012345677" + "5" + "0" * 11, D28),  # a tie rounds an odd digit up
            (D28 + "5" + "0" * 10 + "1", "1234567890123456789012345679"),  # a late digit breaks the tie
            (D28 + "4" + "9" * 11, D28),
            (D28 + "6" + "0" * 11, "1234567890123456789012345679"),
            ("9" * 40, None),                                    # carries into 1.000...
        ]
        for digits, kept in cases:
            with self.subTest(digits=digits):
                value = D("0." + digits)
                result = probe.echo_decimal(value)
                expected = D("1.0000000000000000000000000000") if kept is None else D("0." + kept)
                self.assertEqual(result, expected)
                self.assertEqual(str(result), str(expected))
                oracle = value.quantize(D("1E-28"), rounding=decimal.ROUND_HALF_EVEN, context=decimal.Context(prec=60))
                self.assertEqual(result, oracle)

    def test_in_range_29_digit_values_lose_one_place_instead_of_failing(self):
        cases = [
            ("9.9999999999999999999999999999", "10.000000000000000000000000000"),
            ("7.9228162514264337593543950336", "7.922816251426433759354395034"),
            ("79228162514264337593543950335.4", str(MAX96)),
        ]
        for text, back in cases:
            with self.subTest(value=text):
                self.assertEqual(str(probe.echo_decimal(D(text))), back)

    def test_beyond_the_dotnet_range(self):
        too_large = "value too large for .Net decimal"
        for value in (D("1E+29"), D(2 ** 96), D(-2 ** 96), D("79228162514264337593543950335.5"),
                      2 ** 96, -2 ** 96, 10 ** 40, 1e30, float("inf"), float("-inf"), 2.0 ** 96):
            with self.subTest(value=value):
                self.assertFails(OverflowError, too_large, probe.echo_decimal, value)
        self.assertFails(OverflowError, "value too large for .Net 'Decimal'", probe.echo_decimal, D("Infinity"))
        self.assertFails(OverflowError, "value is not a number", probe.echo_decimal, D("NaN"))
        self.assertFails(OverflowError, "value is not a number", probe.echo_decimal, D("sNaN"))
        self.assertFails(TypeError, "can't build Decimal from NaN", probe.echo_decimal, float("nan"))

    def test_floats_cross_in_their_double_form(self):
        for value, back in ((0.1, "0.1"), (-0.0, "0"), (1.5, "1.5"), (2.0 ** 95, "39614081257132200000000000000")):
            with self.subTest(value=value):
                bits = struct.unpack("<Q", struct.pack("<d", value))[0]
                result = probe.echo_decimal(value)
                self.assertEqual(received(), [str(bits & 0xFFFFFFFF), str(bits >> 32), "0", "1"])
                self.assertEqual(result, D(back))

    def test_refused_types(self):
        for value, type_name in (("1.5", "str"), (True, "bool"), (None, "NoneType"), (1j, "complex")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build Decimal from '%s'" % type_name, probe.echo_decimal, value)
        self.assertFails(ValueError, "coefficient must be a tuple of digits", probe.echo_decimal, DT(0, (1, "2"), 0))
        self.assertFails(TypeError, "unknown exponent type 'NoneType'", probe.echo_decimal, DT(0, (1,), None))

    def test_records_from_dotnet(self):
        write = static_entry(1, 7, ctypes.py_object, ctypes.POINTER(DecimalRecord))
        cases = [
            ((0, 0, 0, 2 << 16), "0.00"),
            ((0, 0, 0, 0x80000000), "-0"),
            ((150, 0, 0, (2 << 16) | 0x80000000), "-1.50"),
            ((0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 28 << 16), "7.9228162514264337593543950335"),
            ((0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0), str(MAX96)),
        ]
        for words, text in cases:
            with self.subTest(words=words):
                record = DecimalRecord(*words)
                result = write(ctypes.byref(record))
                self.assertEqual(str(result), text)
                self.assertEqual((record.lo, record.mid, record.hi, record.flags), words,
                                 "the .NET record is only read")

    def test_read_entries(self):
        record = DecimalRecord()
        read_decimal = static_entry(0, 4, ctypes.c_int, ctypes.py_object, ctypes.POINTER(DecimalRecord))
        read_tuple = static_entry(0, 5, ctypes.c_int, ctypes.py_object, ctypes.POINTER(DecimalRecord))
        self.assertEqual(read_decimal(D("-2.5"), ctypes.byref(record)), 1)
        self.assertEqual((record.lo, record.flags), (25, (1 << 16) | 0x80000000))
        self.assertEqual(read_tuple(D("3.25").as_tuple(), ctypes.byref(record)), 1)
        self.assertEqual((record.lo, record.flags), (325, 2 << 16))
        with self.assertRaises(OverflowError):
            read_decimal(D("1E+40"), ctypes.byref(record))


class GuidTest(ConvTestCase):

    class Id(uuid.UUID):
        pass

    def test_uuids_round_trip_in_dotnet_byte_order(self):
        for value in (uuid.UUID("00112233-4455-6677-8899-aabbccddeeff"), uuid.UUID(int=0), uuid.uuid4(),
                      self.Id("12345678-1234-5678-1234-567812345678")):
            with self.subTest(value=value):
                result = probe.echo_guid(value)
                self.assertEqual(received(), [value.bytes_le.hex()])
                self.assertEqual(result, value)
                self.assertIs(type(result), uuid.UUID)
        probe.echo_guid(uuid.UUID("00112233-4455-6677-8899-aabbccddeeff"))
        self.assertEqual(received(), ["33221100554477668899aabbccddeeff"])

    def test_non_uuids_are_refused(self):
        for value, type_name in (("00112233-4455-6677-8899-aabbccddeeff", "str"), (b"\0" * 16, "bytes"),
                                 (None, "NoneType")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build Guid from '%s'" % type_name, probe.echo_guid, value)

    def test_read_entry_checks_the_type(self):
        read = static_entry(0, 10, ctypes.c_int, ctypes.py_object, ctypes.c_void_p)
        buffer = (ctypes.c_ubyte * 16)()
        value = uuid.uuid4()
        self.assertEqual(read(value, ctypes.addressof(buffer)), 1)
        self.assertEqual(bytes(buffer), value.bytes_le)
        with self.assertRaises(TypeError) as caught:
            read("not a uuid", ctypes.addressof(buffer))
        self.assertEqual(str(caught.exception), "can't build Guid from 'str'")


if __name__ == "__main__":
    unittest.main()
