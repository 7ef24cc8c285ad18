// What a chart type is: its family, whether it is drawn in 3-D and how its
// series stack, by the position of its ChartType member.
#pragma once

#include <cstdint>

namespace velmora::standin::charts {

enum class Family : uint8_t {
    column, line, pie, bar, area, scatter, stock, surface, doughnut, bubble, radar, mixed, other
};
enum class Stacking : uint8_t { none, stacked, percent };

struct ChartKind {
    Family family;
    bool three_d;
    Stacking stacking;
};

// The kind of a ChartType value; false for a value of no member.
bool chart_kind(int64_t chart_type, ChartKind& kind);

}  // namespace velmora::standin::charts
