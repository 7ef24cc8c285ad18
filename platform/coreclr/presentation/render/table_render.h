// A table frame drawn as its grid (table_render.cpp).
#pragma once

#include <cairo.h>

#include "gen/shim_support.h"
#include "presentation/render/layers.h"

namespace velmora::standin::render {

// Draws the table's cells inside its box (the transform in force maps the
// table's box to the page): fills, borders and text, a merged cell as one.
void draw_table(cairo_t* cr, const gen::GenObject& table, const Box& box);

}  // namespace velmora::standin::render
