#pragma once

#include <cstdint>

#include "utils.h"

// A .NET TimeSpan (int64 signed ticks of 100 ns) as the fields of a Python timedelta.
struct VELMORA_HOST_LOCAL TimeSpanArgBuilder {
    int32_t days = 0;
    int32_t seconds = 0;
    int32_t microseconds = 0;

    TimeSpanArgBuilder() = default;
    // The fields of a timedelta in its normal form: days signed, 0 <= seconds < 86400,
    // 0 <= microseconds < 1000000.
    TimeSpanArgBuilder(int32_t days_, int32_t seconds_, int32_t microseconds_)
        : days(days_), seconds(seconds_), microseconds(microseconds_) {}
    // Splits ticks, truncating toward zero: the last 100 ns digit is dropped. The fields then
    // share the sign of the ticks (a timedelta made from them normalises them).
    explicit TimeSpanArgBuilder(int64_t ticks) { from_ticks(ticks); }

    // The ticks of the fields (normal form); false when they do not fit a signed 64-bit tick
    // count.
    bool to_ticks(int64_t& ticks) const;
    void from_ticks(int64_t ticks);

    // For negative days, moves one day into seconds and microseconds, so that all three
    // share the sign of the span.
    void normalize();
    // Whether total seconds and microseconds, of one sign, lie beyond a signed 64-bit tick
    // count (922337203685 seconds and 4775807 ticks).
    static bool is_overflow(int64_t total_seconds, int32_t microseconds);
};
