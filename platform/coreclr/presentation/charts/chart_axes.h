// An axis's scale: the data range it shows and its actual bounds and units.
#pragma once

#include "presentation/charts/chart_kinds.h"
#include "presentation/charts/chart_model.h"

namespace velmora::standin::charts {

struct Range {
    double low, high;  // infinite when there is no data
    bool percent;      // percent-stacked: 0 to 1
};
struct Scale {
    double min, max, major, minor;
};

// Whether the axis shows values (not categories) for a chart of that kind.
bool is_value_axis(const gs::GenObject& axis, const ChartKind& kind);
// The values the axis's chart shows on it.
Range data_range(const gs::GenObject& axis);
// The actual scale: automatic parts from the data, fixed parts as set.
Scale axis_scale(const gs::GenObject& axis);

}  // namespace velmora::standin::charts
