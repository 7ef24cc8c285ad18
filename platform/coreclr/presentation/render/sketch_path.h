// A hand-drawn look for a line: the current path redrawn with a wobble
// along it, the same every time for the same path.
#pragma once

#include <cairo.h>

#include <cstddef>

namespace velmora::standin::render {

enum class Sketch { curved, freehand, scribble };

// Replaces the current path by its sketched form for a line `width` wide:
// curved (long gentle waves), freehand (shorter, uneven wobbles) or
// scribble (a jagged stroke drawn twice over).
void sketch_current_path(cairo_t* cr, Sketch sketch, double width);

}  // namespace velmora::standin::render
