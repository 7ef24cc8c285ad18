// Stacked vertical text: each character upright below the one before it,
// columns following one another left to right or right to left.
#pragma once

#include <cairo.h>

#include "gen/shim_support.h"

namespace velmora::standin::render {

// The frame's text stacked in a box of `width` x `height` at the origin;
// `effective` is the frame format's effective data.
void draw_stacked(cairo_t* cr, gen::GenObject& frame, const gen::GenObject& effective, double width, double height,
                  bool right_to_left);

}  // namespace velmora::standin::render
