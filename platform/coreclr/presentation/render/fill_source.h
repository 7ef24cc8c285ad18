// A fill as a cairo source over a box: what the fill layer paints shapes
// with, and what lines and fill overlays paint with.
#pragma once

#include <cairo.h>

#include "presentation/fill/fill_model.h"
#include "presentation/render/layers.h"

namespace velmora::standin::render {

// The source that draws `fill` over `box` under the transform in force
// (null: a fill that draws nothing, or one of no kind). The caller destroys it.
cairo_pattern_t* fill_source(cairo_t* cr, const fill::Fill& fill, const Box& box);

}  // namespace velmora::standin::render
