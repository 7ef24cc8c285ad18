// The stand-in's custom line caps as a renderer draws them at a line's end:
// paths in cap units (the line's width), the line ending at the origin and
// running along -y.
#pragma once

#include <cstdint>

#include "drawing/geometry/geometry.h"

namespace velmora::standin::geometry {

constexpr int32_t kLineCapTriangle = 3;

struct CustomCapRec {
    Path fill, stroke;
    int32_t base_cap = 0;  // a LineCap value: flat, square, round or triangle
    int32_t start_cap = 0, end_cap = 0, stroke_join = 0;
    float base_inset = 0, width_scale = 1;
};

// An arrow head `width` wide and `height` long, its back notched by
// `middle_inset`: the fill path when filled, else the stroke path.
struct ArrowCapRec {
    float width = 0, height = 0, middle_inset = 0;
    bool filled = true;
};

Path arrow_outline(const ArrowCapRec& arrow);

}  // namespace velmora::standin::geometry
