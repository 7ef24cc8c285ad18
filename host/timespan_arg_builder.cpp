#include "timespan_arg_builder.h"

#include "datetime_arg_builder.h"

namespace {
constexpr int64_t max_seconds = INT64_MAX / ticks_per_second;                                   // 922337203685
constexpr int64_t max_microseconds = INT64_MAX % ticks_per_second / ticks_per_microsecond;      // 477580
constexpr int64_t microseconds_per_second = 1000000;
}  // namespace

void TimeSpanArgBuilder::normalize() {
    if (days >= 0)
        return;
    ++days;
    const int64_t rest = seconds * microseconds_per_second + microseconds - 86400 * microseconds_per_second;
    seconds = static_cast<int32_t>(rest / microseconds_per_second);
    microseconds = static_cast<int32_t>(rest % microseconds_per_second);
}

bool TimeSpanArgBuilder::is_overflow(int64_t total_seconds, int32_t microseconds) {
    const int64_t magnitude = total_seconds < 0 ? -total_seconds : total_seconds;
    const int64_t fraction = microseconds < 0 ? -int64_t(microseconds) : microseconds;
    return magnitude > max_seconds || (magnitude == max_seconds && fraction > max_microseconds);
}

bool TimeSpanArgBuilder::to_ticks(int64_t& ticks) const {
    TimeSpanArgBuilder span = *this;
    span.normalize();
    const int64_t total = int64_t(span.days) * 86400 + span.seconds;
    if (is_overflow(total, span.microseconds))
        return false;
    ticks = (total * microseconds_per_second + span.microseconds) * ticks_per_microsecond;
    return true;
}

void TimeSpanArgBuilder::from_ticks(int64_t ticks) {
    days = static_cast<int32_t>(ticks / ticks_per_day);
    seconds = static_cast<int32_t>(ticks / ticks_per_second - int64_t(days) * 86400);
    microseconds = static_cast<int32_t>(ticks / ticks_per_microsecond - (ticks / ticks_per_second) * microseconds_per_second);
}
