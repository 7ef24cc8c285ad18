#pragma once

#include <cstdint>

#include "utils.h"

// A .NET TimeSpan (int64 signed ticks of 100 ns) as the fields of a Python timedelta.
struct VELMORA_HOST_LOCAL TimeSpanArgBuilder {
    int32_t days = 0;
    int32_t seconds = 0;
    int32_t microseconds = 0;

    TimeSpanArgBuilder() = default;
    TimeSpanArgBuilder(int32_t days_, int32_t seconds_, int32_t microseconds_)
        : days(days_), seconds(seconds_), microseconds(microseconds_) {}
    // Splits ticks, truncating toward zero: the last 100 ns digit is dropped. The fields then
    // share the sign of the ticks (a timedelta made from them normalises them).
    explicit TimeSpanArgBuilder(int64_t ticks) { from_ticks(ticks); }

    // The ticks of the fields, exact for any field values; false when they do not fit a signed
    // 64-bit tick count.
    bool to_ticks(int64_t& ticks) const;
    void from_ticks(int64_t ticks);
};
