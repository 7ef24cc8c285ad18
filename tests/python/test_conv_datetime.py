"""DateTime, DateTimeOffset and TimeSpan conversions: ticks and kinds as .NET
receives them, time-zone-aware values, and the datetimes that come back."""
import ctypes
import datetime as dt
import unittest

from conv_support import (TICKS_PER_DAY, TICKS_PER_HOUR, TICKS_PER_SECOND, ConvTestCase, DateTimePair, control,
                          probe, received, static_entry)

UTC = dt.timezone.utc
MAX_TICKS = 3155378975999999999


def tz(**offset):
    return dt.timezone(dt.timedelta(**offset))


def ticks(*fields):
    """Ticks of a naive datetime, computed independently of the runtime."""
    return (dt.datetime(*fields) - dt.datetime(1, 1, 1)) // dt.timedelta(microseconds=1) * 10


class Stamp(dt.datetime):
    pass


class FailingZone(dt.tzinfo):
    def utcoffset(self, value):
        raise ZeroDivisionError("zone is broken")


class DateTimeTest(ConvTestCase):

    def test_values_dotnet_receives_and_what_comes_back(self):
        cases = [
            (dt.datetime(2020, 1, 2, 3, 4, 5, 678901), 637135310456789010, 0, dt.datetime(2020, 1, 2, 3, 4, 5, 678901)),
            (dt.datetime(1, 1, 1), 0, 0, dt.datetime(1, 1, 1)),
            (dt.datetime.max, MAX_TICKS - 9, 0, dt.datetime.max),
            (Stamp(2001, 2, 3), ticks(2001, 2, 3), 0, dt.datetime(2001, 2, 3)),
            (dt.datetime(2020, 1, 2, 3, 0, tzinfo=tz(hours=2)), ticks(2020, 1, 2, 1), 1,
             dt.datetime(2020, 1, 2, 1, 0, tzinfo=UTC)),
            (dt.datetime(2020, 1, 2, 3, 0, tzinfo=UTC), ticks(2020, 1, 2, 3), 1, dt.datetime(2020, 1, 2, 3, tzinfo=UTC)),
            (dt.datetime(2020, 1, 1, 0, 30, tzinfo=tz(hours=5, minutes=30)), ticks(2019, 12, 31, 19), 1,
             dt.datetime(2019, 12, 31, 19, tzinfo=UTC)),
            (dt.datetime(2020, 1, 1, tzinfo=tz(seconds=-30)), ticks(2020, 1, 1, 0, 0, 30), 1,
             dt.datetime(2020, 1, 1, 0, 0, 30, tzinfo=UTC)),
            (dt.date(2020, 2, 29), ticks(2020, 2, 29), 0, dt.datetime(2020, 2, 29)),
            (dt.date(1, 1, 1), 0, 0, dt.datetime(1, 1, 1)),
            (dt.time(23, 30), 23 * TICKS_PER_HOUR + 30 * 60 * TICKS_PER_SECOND, 0, dt.datetime(1, 1, 1, 23, 30)),
            (dt.time(23, 30, tzinfo=tz(hours=-1)), 30 * 60 * TICKS_PER_SECOND, 1, dt.datetime(1, 1, 1, 0, 30, tzinfo=UTC)),
            (dt.time(0, 30, tzinfo=tz(hours=1)), ticks(1, 1, 1, 23, 30), 1, dt.datetime(1, 1, 1, 23, 30, tzinfo=UTC)),
        ]
        for value, value_ticks, kind, back in cases:
            with self.subTest(value=value):
                result = probe.echo_datetime(value)
                self.assertEqual(received(), [str(value_ticks), str(kind)])
                self.assertEqual(result, back)
                self.assertIs(type(result), dt.datetime)
                self.assertEqual(result.tzinfo, back.tzinfo)

    def test_aware_values_outside_the_range_overflow(self):
        for value in (dt.datetime(1, 1, 1, 0, 30, tzinfo=tz(hours=1)),
                      dt.datetime(9999, 12, 31, 23, 30, tzinfo=tz(hours=-1))):
            with self.subTest(value=value):
                self.assertFails(OverflowError, "value too large or too small for .Net DateTime",
                                 probe.echo_datetime, value)

    def test_refused_values_and_failing_zones(self):
        for value, type_name in (("2020-01-01", "str"), (0, "int"), (dt.timedelta(1), "datetime.timedelta")):
            with self.subTest(value=value):
                self.assertFails(TypeError, "can't build DateTime from '%s'" % type_name, probe.echo_datetime, value)
        self.assertFails(ZeroDivisionError, "zone is broken", probe.echo_datetime,
                         dt.datetime(2020, 1, 1, tzinfo=FailingZone()))
        self.assertFails(ZeroDivisionError, "zone is broken", probe.echo_datetimeoffset,
                         dt.time(1, tzinfo=FailingZone()))

    def test_results_by_kind(self):
        write = static_entry(1, 8, ctypes.py_object, ctypes.POINTER(DateTimePair))
        base = ticks(2020, 5, 6, 7, 8, 9, 123456) + 7
        cases = [
            (0, 0, dt.datetime(2020, 5, 6, 7, 8, 9, 123456)),
            (1, 0, dt.datetime(2020, 5, 6, 7, 8, 9, 123456, tzinfo=UTC)),
            (2, 3 * TICKS_PER_HOUR, dt.datetime(2020, 5, 6, 7, 8, 9, 123456, tzinfo=tz(hours=3))),
            (3, -90 * 60 * TICKS_PER_SECOND, dt.datetime(2020, 5, 6, 7, 8, 9, 123456, tzinfo=tz(minutes=-90))),
        ]
        for kind, offset, expected in cases:
            with self.subTest(kind=kind):
                result = write(ctypes.byref(DateTimePair((kind << 62) | base, offset)))
                self.assertEqual(result, expected)
                self.assertEqual(result.tzinfo, expected.tzinfo)
        self.assertEqual(write(ctypes.byref(DateTimePair(MAX_TICKS, 0))), dt.datetime.max)
        with self.assertRaises(ValueError):  # timezone() refuses a whole day
            write(ctypes.byref(DateTimePair(2 << 62, TICKS_PER_DAY)))

    def test_local_kind_carries_the_dotnet_local_offset(self):
        control.velmora_standin_conv_set_local_offset(-5 * TICKS_PER_HOUR)
        result = probe.echo_datetimeoffset(dt.datetime(2020, 1, 1, 12))
        self.assertEqual(received(), [str(ticks(2020, 1, 1, 12)), "2", "0"])
        self.assertEqual(result, dt.datetime(2020, 1, 1, 12, tzinfo=UTC))


class DateTimeOffsetTest(ConvTestCase):

    def test_values_dotnet_receives_and_what_comes_back(self):
        cases = [
            (dt.datetime(2020, 1, 2, 3, tzinfo=tz(hours=2)), ticks(2020, 1, 2, 3), 0, 2 * TICKS_PER_HOUR),
            (dt.datetime(2020, 1, 2, 3, tzinfo=tz(hours=-9, minutes=-30)), ticks(2020, 1, 2, 3), 0,
             -(9 * 60 + 30) * 60 * TICKS_PER_SECOND),
            (dt.datetime(2020, 1, 2, 3), ticks(2020, 1, 2, 3), 2, 0),
            (dt.date(2020, 2, 29), ticks(2020, 2, 29), 2, 0),
            (dt.time(4, 5, tzinfo=tz(hours=1)), ticks(1, 1, 1, 4, 5), 0, TICKS_PER_HOUR),
            (dt.time(4, 5), ticks(1, 1, 1, 4, 5), 2, 0),
        ]
        for value, wall, kind, offset in cases:
            with self.subTest(value=value):
                result = probe.echo_datetimeoffset(value)
                self.assertEqual(received(), [str(wall), str(kind), str(offset)])
                self.assertEqual(result.utcoffset(), dt.timedelta(microseconds=offset // 10))
                self.assertEqual(result.replace(tzinfo=None), dt.datetime(1, 1, 1) + dt.timedelta(microseconds=wall // 10))

    def test_refused_values(self):
        self.assertFails(TypeError, "can't build DateTime from 'str'", probe.echo_datetimeoffset, "now")


class TimeSpanTest(ConvTestCase):
    MAX = dt.timedelta(days=10675199, seconds=10085, microseconds=477580)
    MIN = dt.timedelta(days=-10675200, seconds=76314, microseconds=522420)

    def test_ticks_dotnet_receives(self):
        cases = [
            (dt.timedelta(0), 0),
            (dt.timedelta(days=-1), -TICKS_PER_DAY),
            (dt.timedelta(microseconds=-1), -10),
            (dt.timedelta(days=1, seconds=1, microseconds=1), TICKS_PER_DAY + TICKS_PER_SECOND + 10),
            (self.MAX, 9223372036854775800),
            (self.MIN, -9223372036854775800),
        ]
        for value, value_ticks in cases:
            with self.subTest(value=value):
                self.assertEqual(probe.echo_timespan(value), value)
                self.assertEqual(received(), [str(value_ticks)])

    def test_beyond_the_range_overflows(self):
        for value in (self.MAX + dt.timedelta(microseconds=1), self.MIN - dt.timedelta(microseconds=1),
                      dt.timedelta.max, dt.timedelta.min):
            with self.subTest(value=value):
                self.assertFails(OverflowError, "value too large or too small for .Net TimeSpan",
                                 probe.echo_timespan, value)
        self.assertFails(TypeError, "can't build TimeSpan from 'int'", probe.echo_timespan, 5)

    def test_ticks_from_dotnet_drop_the_last_digit_toward_zero(self):
        write = static_entry(1, 10, ctypes.py_object, ctypes.c_int64)
        for value_ticks, expected in ((15, dt.timedelta(microseconds=1)), (-15, dt.timedelta(microseconds=-1)),
                                      (9, dt.timedelta(0)), (2 ** 63 - 1, self.MAX), (-2 ** 63, -self.MAX),
                                      (-TICKS_PER_DAY - 10, dt.timedelta(days=-1, microseconds=-1))):
            with self.subTest(ticks=value_ticks):
                self.assertEqual(write(value_ticks), expected)


class ReadCallbackTest(ConvTestCase):
    """What .NET reads from a datetime value held as System.Object."""

    def test_datetime_values_as_objects(self):
        aware = dt.datetime(2020, 1, 2, 3, tzinfo=tz(hours=2))
        cases = [
            (dt.datetime(2020, 1, 2, 3), ["10", "1", str(ticks(2020, 1, 2, 3)), "0"], dt.datetime(2020, 1, 2, 3)),
            (aware, ["10", "2", str(ticks(2020, 1, 2, 3)), "0", str(2 * TICKS_PER_HOUR)], aware),
            (dt.date(2020, 3, 1), ["11", "1", str(ticks(2020, 3, 1)), "0"], dt.datetime(2020, 3, 1)),
            (dt.time(6, 7, 8), ["12", "1", str(ticks(1, 1, 1, 6, 7, 8)), "0"], dt.datetime(1, 1, 1, 6, 7, 8)),
            (dt.time(6, tzinfo=tz(hours=-2)), ["12", "2", str(ticks(1, 1, 1, 6)), "0", str(-2 * TICKS_PER_HOUR)],
             dt.datetime(1, 1, 1, 6, tzinfo=tz(hours=-2))),
            (dt.timedelta(seconds=-1), ["13", "1", str(-TICKS_PER_SECOND)], dt.timedelta(seconds=-1)),
        ]
        for value, fields, back in cases:
            with self.subTest(value=value):
                result = probe.echo_object(value)
                self.assertEqual(received(), fields)
                self.assertEqual(result, back)

    def test_readers_check_the_type(self):
        value, offset = ctypes.c_int64(), ctypes.c_int64()
        read_datetime = static_entry(0, 6, ctypes.c_int, ctypes.py_object, ctypes.POINTER(ctypes.c_int64),
                                     ctypes.POINTER(ctypes.c_int64))
        self.assertEqual(read_datetime(dt.datetime(1, 1, 2), ctypes.byref(value), ctypes.byref(offset)), 1)
        self.assertEqual(value.value, TICKS_PER_DAY)
        for index, args in ((6, 2), (7, 1), (8, 2), (9, 1)):
            with self.subTest(entry=index):
                read = static_entry(0, index, ctypes.c_int, ctypes.py_object,
                                    *([ctypes.POINTER(ctypes.c_int64)] * args))
                with self.assertRaises(TypeError):
                    read("not a date", *[ctypes.byref(v) for v in (value, offset)[:args]])


if __name__ == "__main__":
    unittest.main()
