// What the chart formatting shims share: the chart that holds a part.
#pragma once

#include "presentation/charts/chart_model.h"

namespace velmora::standin::charts {

inline constexpr const char* kChart = "Velmora.Dudeze.Charts.Chart";

// The chart whose tree holds `object` (null: none).
Gen chart_holding(const gs::GenObject& object);

}  // namespace velmora::standin::charts
