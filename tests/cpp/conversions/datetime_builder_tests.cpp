/*
 * Checks the conversion between calendar fields and a 64-bit value that holds a count of 100 ns
 * ticks since 0001-01-01 with a two-bit kind above it. The helpers fill a builder field by field
 * and read its ticks back, so a test can state both input and expected result as dates. The first
 * tests go from fields to ticks, with refusals and UTC offsets; the later ones go from ticks to
 * fields and close the loop by walking the whole supported calendar.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "datetime_arg_builder.h"

namespace {

// Fields are stored unchecked, so the same helper can also build impossible dates; validation
// happens only when the ticks are requested. The defaults give midnight with an unspecified kind.
DateTimeArgBuilder make(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0, int32_t microsecond = 0, int32_t kind = datetime_kind_unspecified) {
    DateTimeArgBuilder b;
    b.kind = kind;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.minute = minute;
    b.second = second;
    b.microsecond = microsecond;
    return b;
}

// EXPECT_TRUE is used because a fatal ASSERT cannot appear in a function that returns a value. On
// failure the test goes on, and the starting -1 matches no valid tick count.
int64_t ticks_of(const DateTimeArgBuilder& b) {
    int64_t ticks = -1;
    EXPECT_TRUE(b.to_ticks_non_kind(ticks));
    return ticks;
}

TEST(DateTimeBuilderTest, DefaultIsFirstDayUnspecified) {
    DateTimeArgBuilder b;
    int64_t value = -1;
    ASSERT_TRUE(b.to_ticks(value));
    EXPECT_EQ(value, 0);
}

TEST(DateTimeBuilderTest, KnownTicks) {
    EXPECT_EQ(ticks_of(make(2020, 1, 2, 3, 4, 5, 678901)), 637135310456789010);
    // A microsecond is 10 ticks, so the last microsecond of year 9999 starts 9 ticks before the
    // last tick.
    EXPECT_EQ(ticks_of(make(9999, 12, 31, 23, 59, 59, 999999)), datetime_max_ticks - 9);
    EXPECT_EQ(ticks_of(make(1970, 1, 1)), 621355968000000000);
    // Tick zero is midnight on 0001-01-01, so the second day starts exactly one day of ticks
    // later.
    EXPECT_EQ(ticks_of(make(1, 1, 2)), ticks_per_day);
}

TEST(DateTimeBuilderTest, RefusesFieldsThatMakeNoDate) {
    // Each row breaks a single field, mostly by one step past its limit. Both 2019 and 1900 refuse
    // 29 February: 1900 divides by 4 but is a century not divisible by 400.
    const DateTimeArgBuilder invalid[] = {
        make(0, 1, 1),          make(10000, 1, 1),       make(2020, 0, 1),       make(2020, 13, 1),
        make(2020, 1, 0),       make(2020, 1, 32),       make(2019, 2, 29),      make(1900, 2, 29),
        make(2020, 4, 31),      make(2020, 1, 1, 24),    make(2020, 1, 1, -1),   make(2020, 1, 1, 0, 60),
        make(2020, 1, 1, 0, 0, 60), make(2020, 1, 1, 0, 0, 0, 1000000), make(2020, 1, 1, 0, 0, 0, -1),
    };
    for (const DateTimeArgBuilder& b : invalid) {
        // A refused conversion must leave the caller's output as it was, which this marker value
        // makes visible.
        int64_t ticks = 12345;
        EXPECT_FALSE(b.to_ticks_non_kind(ticks)) << b.year << "-" << b.month << "-" << b.day << " " << b.hour;
        EXPECT_EQ(ticks, 12345);
    }
    // The accepted counterparts of the leap day rows: 2020 divides by 4, and 2000 is a century
    // that divides by 400.
    int64_t ticks;
    EXPECT_TRUE(make(2020, 2, 29).to_ticks_non_kind(ticks));
    EXPECT_TRUE(make(2000, 2, 29).to_ticks_non_kind(ticks));
}

TEST(DateTimeBuilderTest, LeapYears) {
    EXPECT_TRUE(DateTimeArgBuilder::is_leap_year(2000));
    EXPECT_TRUE(DateTimeArgBuilder::is_leap_year(2024));
    EXPECT_FALSE(DateTimeArgBuilder::is_leap_year(1900));
    EXPECT_FALSE(DateTimeArgBuilder::is_leap_year(2023));
}

TEST(DateTimeBuilderTest, KindGoesIntoTheTopBits) {
    int64_t value;
    ASSERT_TRUE(make(2020, 1, 2, 3, 4, 5, 678901, datetime_kind_utc).to_ticks(value));
    // Ticks up to the end of year 9999 stay below 2^62, so the kind can be OR-ed in without
    // touching them.
    EXPECT_EQ(value, 637135310456789010 | (int64_t(1) << 62));
    ASSERT_TRUE(make(2020, 1, 2, 0, 0, 0, 0, datetime_kind_local).to_ticks(value));
    // Kind 2 sets the sign bit and makes the value negative. The unsigned cast makes the shift
    // bring in zeros; a signed shift would give -2.
    EXPECT_EQ(static_cast<uint64_t>(value) >> 62, 2u);
    EXPECT_EQ(DateTimeArgBuilder::add_shift(5, 3), static_cast<int64_t>((uint64_t(3) << 62) | 5));
}

TEST(DateTimeBuilderTest, UtcTicksSubtractTheOffsetWithinRange) {
    int64_t value;
    // 03:00 at an offset of +2 hours is 01:00 UTC. The kind is not part of the subtraction and is
    // put back on the result.
    ASSERT_TRUE(make(2020, 1, 2, 3, 0, 0, 0, datetime_kind_utc).to_utc_ticks(2 * ticks_per_hour, value));
    EXPECT_EQ(value, DateTimeArgBuilder::add_shift(ticks_of(make(2020, 1, 2, 1)), datetime_kind_utc));
    // Both ends of the range are still allowed: 01:00 on the first day minus one hour is tick 0,
    // and 22:59:59.999999 on the last day plus one hour is the last microsecond.
    ASSERT_TRUE(make(1, 1, 1, 1, 0).to_utc_ticks(ticks_per_hour, value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(make(9999, 12, 31, 22, 59, 59, 999999).to_utc_ticks(-ticks_per_hour, value));
    EXPECT_EQ(value, datetime_max_ticks - 9);

    // One variable serves all three refused calls, so finding 77 at the end shows that none of
    // them wrote to it.
    value = 77;
    EXPECT_FALSE(make(1, 1, 1, 0, 30).to_utc_ticks(ticks_per_hour, value));
    EXPECT_FALSE(make(9999, 12, 31, 23, 30).to_utc_ticks(-ticks_per_hour, value));
    // Subtracting INT64_MIN from a non-negative tick count exceeds the signed 64-bit range, so
    // this offset has to be refused without a wrapped sum passing as a date.
    EXPECT_FALSE(make(2020, 1, 1).to_utc_ticks(INT64_MIN, value));
    EXPECT_EQ(value, 77);
}

TEST(DateTimeBuilderTest, TimeTicksWrapIntoOneDay) {
    struct Case {
        int32_t hour, minute;
        int64_t offset;
        int64_t expected;
    };
    // The result is the time of day minus the offset, modulo one day. For example, 23:30 plus one
    // hour gives 00:30, 12:00 minus 25 hours is -13 hours and wraps to 11:00, and 12:00 plus 23:59
    // is 35:59 and wraps to 11:59.
    const Case cases[] = {
        {23, 30, -ticks_per_hour, 30 * ticks_per_minute},
        {0, 30, ticks_per_hour, 23 * ticks_per_hour + 30 * ticks_per_minute},
        {12, 0, 0, 12 * ticks_per_hour},
        {12, 0, ticks_per_day + ticks_per_hour, 11 * ticks_per_hour},
        {12, 0, -(ticks_per_day - ticks_per_minute), 11 * ticks_per_hour + 59 * ticks_per_minute},
    };
    for (const Case& c : cases) {
        int64_t value;
        ASSERT_TRUE(make(1, 1, 1, c.hour, c.minute, 0, 0, datetime_kind_utc).to_time_ticks(c.offset, value));
        EXPECT_EQ(value, DateTimeArgBuilder::add_shift(c.expected, datetime_kind_utc)) << c.hour << ":" << c.minute;
    }
}

TEST(DateTimeBuilderTest, FromTicksSplitsTimeAndKind) {
    struct Case {
        int64_t value;
        DateTimeArgBuilder fields;
    };
    // The last two rows sit on calendar edges. 2000-12-31 is the final day of a 400-year cycle,
    // where plain division by century length yields one century too many, and 2100-03-01 follows a
    // February of 28 days.
    const Case cases[] = {
        // The last 100 ns digit is dropped; kind 3 is kept as it is.
        {DateTimeArgBuilder::add_shift(637135310456789019, 3), make(2020, 1, 2, 3, 4, 5, 678901, 3)},
        {datetime_max_ticks, make(9999, 12, 31, 23, 59, 59, 999999)},
        {DateTimeArgBuilder::add_shift(0, datetime_kind_utc), make(1, 1, 1, 0, 0, 0, 0, datetime_kind_utc)},
        {ticks_of(make(2000, 12, 31, 12)), make(2000, 12, 31, 12)},
        {ticks_of(make(2100, 3, 1)), make(2100, 3, 1)},
    };
    for (const Case& c : cases) {
        const DateTimeArgBuilder b(c.value);
        const DateTimeArgBuilder& e = c.fields;
        EXPECT_EQ(std::tie(b.kind, b.year, b.month, b.day, b.hour, b.minute, b.second, b.microsecond),
                  std::tie(e.kind, e.year, e.month, e.day, e.hour, e.minute, e.second, e.microsecond))
            << c.value;
    }
}

// Every day from 0001-01-01 to 9999-12-31, walked with a plain calendar, splits to the same
// date and assembles back to the same ticks.
TEST(DateTimeBuilderTest, EveryDayRoundTrips) {
    // February has its common length here; the leap day is added when the month length is chosen
    // below.
    static const int32_t month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int32_t year = 1, month = 1, day = 1;
    int64_t n = 0;
    int failures = 0;
    // Five failures end the walk, so a broken conversion does not print millions of messages.
    for (; year <= 9999 && failures < 5; ++n) {
        // The 13 hours keep the time part non-zero, so a day that leaks into the hours, or the
        // reverse, shows up.
        const int64_t ticks = n * ticks_per_day + 13 * ticks_per_hour;
        DateTimeArgBuilder b(ticks);
        if (b.year != year || b.month != month || b.day != day || b.hour != 13) {
            ADD_FAILURE() << "day " << n << ": " << b.year << "-" << b.month << "-" << b.day << ", expected " << year
                          << "-" << month << "-" << day;
            ++failures;
        }
        int64_t back = -1;
        if (!b.to_ticks_non_kind(back) || back != ticks) {
            ADD_FAILURE() << "day " << n << " does not assemble back";
            ++failures;
        }
        // The leap rule is written out again so that the expected calendar does not depend on the
        // code under test.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const int32_t length = month == 2 && leap ? 29 : month_days[month - 1];
        if (++day > length) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // After a full walk n is the number of days in the range, and the tick after its last day is
    // one past the maximum. An early stop fails here as well.
    EXPECT_EQ(n * ticks_per_day, datetime_max_ticks + 1);
}

}  // namespace
