// Drawing a chart shape: its plot from its data and formats.
#pragma once

#include <cairo.h>

#include "gen/shim_support.h"

namespace velmora::standin::render {

inline constexpr const char* kChartShape = "Velmora.Dudeze.Charts.Chart";

// Draws the chart over (0, 0, width, height) in the current transform.
void draw_chart(cairo_t* cr, const gen::GenObject& chart, double width, double height);

}  // namespace velmora::standin::render
