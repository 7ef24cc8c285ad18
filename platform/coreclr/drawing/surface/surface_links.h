// What the drawing surface reads of the objects it is handed: matrices,
// paths, brushes and pens, whose models live with their own shims.
// Each function refuses a null handle as .NET does (ArgumentNullException
// naming `parameter`).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "drawing/surface/surface_area.h"

namespace velmora::standin::drawing {

cairo_matrix_t matrix_of(void* matrix, const char* parameter);
void* matrix_handle(const cairo_matrix_t& m);

// A path flattened into polygons (each figure, closed or not, as its points).
struct Outline {
    std::vector<Polygon> figures;
    std::vector<bool> closed;
    int32_t fill_mode = 0;
};
Outline path_outline(void* path, const char* parameter);

// Makes the brush the source of `cr`.
void use_brush(cairo_t* cr, void* brush);
// Makes the pen's colour the source of `cr` and its width, caps, joins and
// dashes the stroke settings.
void use_pen(cairo_t* cr, void* pen);

}  // namespace velmora::standin::drawing
