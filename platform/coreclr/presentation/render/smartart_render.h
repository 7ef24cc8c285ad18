// SmartArt on a slide picture: a diagram is drawn through the shapes of its
// nodes, laid out in the diagram's box.
#pragma once

#include <cairo.h>

#include <functional>

#include "gen/shim_support.h"

namespace velmora::standin::render {

// Calls `leaf` for each shape that draws a node of the SmartArt diagram
// `shape` (nothing for any other shape), with the transform that maps the
// shape's coordinates (relative to the diagram) to the target: the diagram's
// box under `base`.
using LeafDrawer = std::function<void(const gen::GenObject& shape, const cairo_matrix_t& base)>;
void draw_smart_art(const gen::GenObject& shape, const cairo_matrix_t& base, const LeafDrawer& leaf);

}  // namespace velmora::standin::render
