/*
 * Checks conversion between days, seconds and microseconds and a signed 64-bit count of 100 ns
 * ticks. Input fields may have mixed signs, with negative days and positive remainders, while
 * normalized fields and fields split from ticks share one sign. The tests concentrate on the ends
 * of the 64-bit range, where one microsecond decides between a result and a refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "datetime_arg_builder.h"
#include "timespan_arg_builder.h"

namespace {

TEST(TimeSpanBuilderTest, TicksOfTimedeltaFields) {
    struct Case {
        int32_t days, seconds, microseconds;
        bool fits;
        int64_t ticks;
    };
    // Minus one day plus 86399.999999 seconds is -1 microsecond, or -10 ticks. At the top,
    // 9223372036854775800 is the last multiple of 10 that fits, so one more microsecond is
    // refused; the negative limit mirrors it.
    const Case cases[] = {
        {0, 0, 0, true, 0},
        {-1, 0, 0, true, -ticks_per_day},
        {-1, 86399, 999999, true, -10},
        {0, 1, 5, true, 10000050},
        {10675199, 10085, 477580, true, 9223372036854775800},
        {10675199, 10085, 477581, false, 0},
        {-10675200, 76314, 522420, true, -9223372036854775800},
        {-10675200, 76314, 522419, false, 0},
        {999999999, 86399, 999999, false, 0},
        {-999999999, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        int64_t ticks = 42;
        EXPECT_EQ(TimeSpanArgBuilder(c.days, c.seconds, c.microseconds).to_ticks(ticks), c.fits)
            << c.days << " " << c.seconds << " " << c.microseconds;
        // On refusal the output must still hold its starting 42.
        EXPECT_EQ(ticks, c.fits ? c.ticks : 42);
    }
}

TEST(TimeSpanBuilderTest, NormalizeGivesAllFieldsTheSignOfTheSpan) {
    struct Case {
        int32_t days, seconds, microseconds;
        int32_t normal_days, normal_seconds, normal_microseconds;
    };
    // For -2 days plus 3600.5 seconds the total is -169199.5 seconds, which becomes -1 day, -82799
    // seconds and -500000 microseconds. A whole day may remain in the seconds: -1 day turns into 0
    // days and -86400 seconds.
    const Case cases[] = {
        {-1, 0, 0, 0, -86400, 0},
        {-1, 86399, 999999, 0, 0, -1},
        {-2, 3600, 500000, -1, -82799, -500000},
        {3, 5, 7, 3, 5, 7},
    };
    for (const Case& c : cases) {
        TimeSpanArgBuilder b(c.days, c.seconds, c.microseconds);
        b.normalize();
        EXPECT_EQ(b.days, c.normal_days) << c.days;
        EXPECT_EQ(b.seconds, c.normal_seconds) << c.days;
        EXPECT_EQ(b.microseconds, c.normal_microseconds) << c.days;
    }
}

// Takes total seconds and microseconds of the same sign. The microseconds matter only when the
// seconds are exactly at the limit, so 999999 is fine one second below it.
TEST(TimeSpanBuilderTest, OverflowAtTheLimitsOfSignedTicks) {
    EXPECT_FALSE(TimeSpanArgBuilder::is_overflow(922337203685, 477580));
    EXPECT_TRUE(TimeSpanArgBuilder::is_overflow(922337203685, 477581));
    EXPECT_FALSE(TimeSpanArgBuilder::is_overflow(-922337203685, -477580));
    EXPECT_TRUE(TimeSpanArgBuilder::is_overflow(-922337203685, -477581));
    EXPECT_TRUE(TimeSpanArgBuilder::is_overflow(922337203686, 0));
    EXPECT_TRUE(TimeSpanArgBuilder::is_overflow(-922337203686, 0));
    EXPECT_FALSE(TimeSpanArgBuilder::is_overflow(922337203684, 999999));
}

TEST(TimeSpanBuilderTest, FromTicksTruncatesTowardZero) {
    struct Case {
        int64_t ticks;
        int32_t days, seconds, microseconds;
    };
    // Division drops the odd ticks, so -15 becomes -1 microsecond and not -2. The smallest 64-bit
    // value has no positive counterpart, yet must split into the same magnitudes as the largest.
    const Case cases[] = {
        {15, 0, 0, 1},
        {-15, 0, 0, -1},
        {9, 0, 0, 0},
        {ticks_per_day + ticks_per_second + 10, 1, 1, 1},
        {-ticks_per_day - ticks_per_second - 10, -1, -1, -1},
        {std::numeric_limits<int64_t>::max(), 10675199, 10085, 477580},
        {std::numeric_limits<int64_t>::min(), -10675199, -10085, -477580},
    };
    for (const Case& c : cases) {
        TimeSpanArgBuilder b(c.ticks);
        EXPECT_EQ(b.days, c.days) << c.ticks;
        EXPECT_EQ(b.seconds, c.seconds) << c.ticks;
        EXPECT_EQ(b.microseconds, c.microseconds) << c.ticks;
    }
}

}  // namespace
