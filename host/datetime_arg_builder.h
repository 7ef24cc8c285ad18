#pragma once

#include <cstdint>

#include "utils.h"

// .NET DateTime values as they cross to the shims: an int64 whose bits 0 to 61 are ticks
// (100 ns since 0001-01-01 00:00:00, proleptic Gregorian) and whose bits 62 and 63 are the kind.
constexpr int64_t ticks_per_microsecond = 10;
constexpr int64_t ticks_per_second = 10000000;
constexpr int64_t ticks_per_minute = 60 * ticks_per_second;
constexpr int64_t ticks_per_hour = 60 * ticks_per_minute;
constexpr int64_t ticks_per_day = 24 * ticks_per_hour;
constexpr int64_t datetime_max_ticks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
constexpr int64_t datetime_ticks_mask = (int64_t(1) << 62) - 1;

enum DateTimeKind : int32_t {
    datetime_kind_unspecified = 0,
    datetime_kind_utc = 1,
    datetime_kind_local = 2,  // 3 is read as local too
};

// A DateTime result: the value, then the local offset from UTC in ticks (read for local kinds).
struct DateTimeResult {
    int64_t value;
    int64_t offset;
};

// A DateTimeOffset: the wall-clock time as a DateTime value, then the offset from UTC in ticks.
struct DateTimeOffset {
    int64_t value;
    int64_t offset;
};

// Calendar fields of a DateTime and their conversion to and from ticks.
struct VELMORA_HOST_LOCAL DateTimeArgBuilder {
    int32_t kind = datetime_kind_unspecified;
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t microsecond = 0;

    static const int32_t m_days_to_month365[13];
    static const int32_t m_days_to_month366[13];

    DateTimeArgBuilder() = default;
    // Splits a DateTime value.
    explicit DateTimeArgBuilder(int64_t value) { from_ticks(value); }

    static bool is_leap_year(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    // The value with `kind` in its top two bits.
    static int64_t add_shift(int64_t ticks, int32_t kind) {
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind & 3) << 62));
    }

    // Ticks of the fields; false when they do not make a .NET date and time.
    bool to_ticks_non_kind(int64_t& ticks) const;
    // The value with the builder's kind.
    bool to_ticks(int64_t& value) const;
    // The fields taken as local time `offset` ticks ahead of UTC, moved to UTC, with the kind;
    // false when the UTC time is outside the .NET range.
    bool to_utc_ticks(int64_t offset, int64_t& value) const;
    // The time of day of the fields moved to UTC and wrapped into one day (on 0001-01-01),
    // with the kind.
    bool to_time_ticks(int64_t offset, int64_t& value) const;
    // Sets every field, the kind included, from a DateTime value; the last 100 ns digit is
    // dropped.
    void from_ticks(int64_t value);

private:
    bool time_of_day_ticks(int64_t& ticks) const;
};
