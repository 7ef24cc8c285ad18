// Drawing a math paragraph: the two-dimensional layout of its blocks
// (fractions, scripts, radicals, delimiters, n-ary operators, limits,
// functions, matrices and arrays, accents, bars, boxes, grouping characters).
#pragma once

#include <cairo.h>

#include "gen/shim_support.h"

namespace velmora::standin::render {

struct MathExtent {
    double width = 0;
    double ascent = 0;   // above the baseline
    double descent = 0;  // below the baseline
};

// The extent of a math paragraph's blocks, one line each, at `font_size`
// (drawing units); `px_per_point` converts distances the elements give in points;
// `width` is the room the line leaves the paragraph (0 when unknown), which
// an equation array distributed over its width takes.
MathExtent measure_math_paragraph(cairo_t* cr, const gen::GenObject& paragraph, double font_size,
                                  double px_per_point = 1, double width = 0);
// Draws the paragraph's blocks with the current source, the first line's
// baseline at `baseline`, starting at `x`; lines follow each other downwards.
void draw_math_paragraph(cairo_t* cr, const gen::GenObject& paragraph, double x, double baseline, double font_size,
                         double px_per_point = 1, double width = 0);

}  // namespace velmora::standin::render
