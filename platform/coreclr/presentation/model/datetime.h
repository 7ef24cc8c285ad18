// .NET DateTime values as the model keeps them: ticks of 100 ns from
// 0001-01-01 in the low 62 bits, the kind (UTC, local) in the top two.
#pragma once

#include <cstdint>

namespace velmora::standin::datetime {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
constexpr int64_t kUtcKind = int64_t{1} << 62;
// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochSeconds = int64_t{719162} * 86400;

// The value's wall clock as seconds since 1970-01-01 (its kind set aside).
constexpr int64_t unix_seconds(int64_t value) { return (value & kTicksMask) / kTicksPerSecond - kUnixEpochSeconds; }
// A UTC value of `seconds` since 1970-01-01.
constexpr int64_t utc_value(int64_t seconds) { return (seconds + kUnixEpochSeconds) * kTicksPerSecond | kUtcKind; }

}  // namespace velmora::standin::datetime
