// An axis's scale: the data range it shows and its actual bounds and units.
#pragma once

#include <vector>

#include "presentation/charts/chart_kinds.h"
#include "presentation/charts/chart_model.h"

namespace velmora::standin::charts {

struct Range {
    double low, high;  // infinite when there is no data
    bool percent;      // percent-stacked: 0 to 1
    bool room = false;  // ends away from zero get room past the data
};
struct Scale {
    double min, max, major, minor;
};

// A point's number under that property (a chart value; 0 when none).
double number_at(gs::GenObject& point, const char* name);
// A bool property, else `fallback`.
bool flag(const gs::GenObject& object, const char* name, bool fallback);
// The chart's kind (false for a type of no member).
bool kind_of_chart(const gs::GenObject& chart, ChartKind& kind);
// The range a value axis shows for values by series, then point, drawn as
// `stacking`: each value, or at each point the sums of the positive and of the
// negative values (`running`: every running sum, as lines and areas stack, by
// magnitude where percent-stacked); with room past the data where the chart's
// kind leaves it.
Range data_range(const std::vector<std::vector<double>>& values, Stacking stacking, const gs::GenObject* chart,
                 bool running = false);
// Whether a family's stacked series add up as one running sum at each point (lines and areas), not as the sums
// of their positive and of their negative values apart (columns and bars).
bool running_stack(Family family);
// The values a chart shows on its value axis, or its x values (scatter, bubble).
Range data_range(const gs::GenObject& chart, bool x_values);
// A scale for that range: automatic parts from the data, the parts `axis`
// fixes (none: all automatic) as set.
Scale scale_of(const Range& range, const gs::GenObject* axis);
// The actual scale of an axis of a chart.
Scale axis_scale(const gs::GenObject& axis);
// Whether an axis shows its major (or minor) gridlines: as it holds it, else
// major ones on the primary value axis only, as a new chart has them.
bool shows_gridlines(const gs::GenObject& axis, bool major);
// A step of 1, 2 or 5 times a power of ten, at least `raw`.
double nice_step(double raw);
// An axis' tick marks of one kind (a TickMarkType value): its own, else crossing where the file it
// was read from left them out, else a new axis' (major ones outside, minor ones none).
int64_t tick_mark(const gs::GenObject* axis, bool major);

}  // namespace velmora::standin::charts
