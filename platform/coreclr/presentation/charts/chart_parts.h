// What the chart formatting shims share: the chart that holds a part, the
// interface views that are the object itself, a layout's far edges.
#pragma once

#include "presentation/charts/chart_model.h"

namespace velmora::standin::charts {

inline constexpr const char* kChart = "Velmora.Dudeze.Charts.Chart";

// The chart whose tree holds `object` (null: none).
Gen chart_holding(const gs::GenObject& object);

// Shim bodies: the part's chart; the object as one of its interfaces; the
// right and bottom edges of a layout (x plus width, y plus height).
void chart_of_part(Call& call, void* h, Out* out);
void same_view(Call& call, void* h, Out* out);
float layout_right(Call& call, void* h);
float layout_bottom(Call& call, void* h);
// The text frame whose text replaces a part's generated text, made with that text.
void override_text(Call& call, void* h, const gs::StringArg* text, Out* out);

}  // namespace velmora::standin::charts
