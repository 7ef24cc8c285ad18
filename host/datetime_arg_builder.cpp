/*
 * Converts between calendar fields and the packed int64 by integer arithmetic alone. On the way
 * out, fields are checked before the kind is merged in, so rejected fields leave the output value
 * unwritten. On the way in, the day number is peeled into 400-, 100-, 4- and 1-year cycles, and
 * the rest is looked up in the same month tables that the outgoing path uses.
 */
#include "datetime_arg_builder.h"

// Entry m - 1 counts the days before month m and entry m those up to its end, hence 13 entries.
const int32_t DateTimeArgBuilder::m_days_to_month365[13] = {0,   31,  59,  90,  120, 151, 181,
                                                            212, 243, 273, 304, 334, 365};
const int32_t DateTimeArgBuilder::m_days_to_month366[13] = {0,   31,  60,  91,  121, 152, 182,
                                                            213, 244, 274, 305, 335, 366};

namespace {
constexpr int64_t days_per_400_years = 146097;
constexpr int64_t days_per_100_years = 36524;
constexpr int64_t days_per_4_years = 1461;
constexpr int64_t days_per_year = 365;

// Takes the whole cycles of `length` days out of `days`, at most `most` of them (the last day
// of a long cycle belongs to its last short one).
int64_t take_cycles(int64_t& days, int64_t length, int64_t most) {
    int64_t cycles = days / length;
    // Day 146096, the last of a 400-year cycle, divides into 4 centuries. Capped at 3, it goes on
    // to give 24 four-year cycles and 3 years: year 400 with 365 days left, 31 December.
    if (cycles > most)
        cycles = most;
    days -= cycles * length;
    return cycles;
}
}  // namespace

bool DateTimeArgBuilder::time_of_day_ticks(int64_t& ticks) const {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
        microsecond > 999999)
        return false;
    ticks = hour * ticks_per_hour + minute * ticks_per_minute + second * ticks_per_second +
            microsecond * ticks_per_microsecond;
    return true;
}

bool DateTimeArgBuilder::to_ticks_non_kind(int64_t& ticks) const {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return false;
    const int32_t* days_to_month = is_leap_year(year) ? m_days_to_month366 : m_days_to_month365;
    if (day < 1 || day > days_to_month[month] - days_to_month[month - 1])
        return false;
    int64_t time;
    if (!time_of_day_ticks(time))
        return false;
    const int64_t y = year - 1;
    // For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179 days.
    const int64_t days = 365 * y + y / 4 - y / 100 + y / 400 + days_to_month[month - 1] + day - 1;
    ticks = days * ticks_per_day + time;
    return ticks <= datetime_max_ticks;
}

bool DateTimeArgBuilder::to_ticks(int64_t& value) const {
    int64_t ticks;
    if (!to_ticks_non_kind(ticks))
        return false;
    value = add_shift(ticks, kind);
    return true;
}

bool DateTimeArgBuilder::to_utc_ticks(int64_t offset, int64_t& value) const {
    int64_t ticks;
    int64_t utc;
    if (!to_ticks_non_kind(ticks) || __builtin_sub_overflow(ticks, offset, &utc))
        return false;
    // Must precede add_shift: a negative count has its top bits set and would spoil the kind.
    if (utc < 0 || utc > datetime_max_ticks)
        return false;
    value = add_shift(utc, kind);
    return true;
}

bool DateTimeArgBuilder::to_time_ticks(int64_t offset, int64_t& value) const {
    int64_t ticks;
    if (!time_of_day_ticks(ticks))
        return false;
    // Adding a day keeps the left side of % positive: 01:00 at offset +2 h gives 23:00, not -1 h.
    const int64_t utc = (ticks - offset % ticks_per_day + ticks_per_day) % ticks_per_day;
    value = add_shift(utc, kind);
    return true;
}

void DateTimeArgBuilder::from_ticks(int64_t value) {
    // The unsigned shift brings in zeros; a signed one would turn kind 2 into -2.
    kind = static_cast<int32_t>(static_cast<uint64_t>(value) >> 62);
    const int64_t ticks = value & datetime_ticks_mask;

    int64_t n = ticks / ticks_per_day;
    const int64_t y400 = take_cycles(n, days_per_400_years, INT64_MAX);
    const int64_t y100 = take_cycles(n, days_per_100_years, 3);
    const int64_t y4 = take_cycles(n, days_per_4_years, INT64_MAX);
    const int64_t y1 = take_cycles(n, days_per_year, 3);
    year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);

    const int32_t* days_to_month = is_leap_year(year) ? m_days_to_month366 : m_days_to_month365;
    // No month exceeds 31 days, so n / 32 + 1 never overshoots. Day 59 of a common year starts at
    // month 2 and steps to 3, giving 1 March.
    int32_t m = static_cast<int32_t>(n >> 5) + 1;
    while (n >= days_to_month[m])
        ++m;
    month = m;
    day = static_cast<int32_t>(n - days_to_month[m - 1] + 1);

    hour = static_cast<int32_t>(ticks / ticks_per_hour % 24);
    minute = static_cast<int32_t>(ticks / ticks_per_minute % 60);
    second = static_cast<int32_t>(ticks / ticks_per_second % 60);
    microsecond = static_cast<int32_t>(ticks / ticks_per_microsecond % 1000000);
}
