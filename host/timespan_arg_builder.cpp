#include "timespan_arg_builder.h"

#include <limits>

#include "datetime_arg_builder.h"

bool TimeSpanArgBuilder::to_ticks(int64_t& ticks) const {
    const __int128 total = (static_cast<__int128>(days) * 86400 + seconds) * 1000000 + microseconds;
    const __int128 exact = total * ticks_per_microsecond;
    if (exact > std::numeric_limits<int64_t>::max() || exact < std::numeric_limits<int64_t>::min())
        return false;
    ticks = static_cast<int64_t>(exact);
    return true;
}

void TimeSpanArgBuilder::from_ticks(int64_t ticks) {
    days = static_cast<int32_t>(ticks / ticks_per_day);
    seconds = static_cast<int32_t>(ticks / ticks_per_second - int64_t(days) * 86400);
    microseconds = static_cast<int32_t>(ticks / ticks_per_microsecond - (ticks / ticks_per_second) * 1000000);
}
