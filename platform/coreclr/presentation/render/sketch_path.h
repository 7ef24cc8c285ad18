// A hand-drawn look for a line (and the fill inside it): the current path
// redrawn with a wobble along it, the same every time for the same path.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <optional>

#include "presentation/lines/line_model.h"

namespace velmora::standin::render {

enum class Sketch { curved, freehand, scribble };

// The sketch an effective line asks for (nullopt: none).
std::optional<Sketch> sketch_of(const lines::Line& line);

// Replaces the current path by its sketched form for a line `width` wide:
// curved (long gentle waves), freehand (shorter, uneven wobbles) or
// scribble (a jagged stroke drawn twice over; once for an outline to fill,
// `once`).
void sketch_current_path(cairo_t* cr, Sketch sketch, double width, bool once = false);

}  // namespace velmora::standin::render
