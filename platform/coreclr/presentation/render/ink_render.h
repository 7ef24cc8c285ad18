// An ink shape drawn as the strokes of its InkML part (ink_render.cpp).
#pragma once

#include <cairo.h>

#include "gen/shim_support.h"
#include "presentation/render/layers.h"

namespace velmora::standin::render {

// Draws the ink's traces, their bounds fitted to its box (the transform in
// force maps the shape's box to the page), each with its brush's colour and
// width. Ink that cannot be read draws nothing.
void draw_ink(cairo_t* cr, const gen::GenObject& ink, const Box& box);

}  // namespace velmora::standin::render
