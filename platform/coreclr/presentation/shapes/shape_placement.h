// Where a shape's box lies on its slide: its frame (position, size, rotation
// about its centre, flips) under the rotation and flips of every group that
// holds it, each turning and mirroring its shapes about the group's centre.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "gen/shim_support.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shapes_model.h"

namespace velmora::standin::shapes {

// The frame's transform: the shape's box (0, 0, width, height) to the
// coordinates its frame is given in.
cairo_matrix_t frame_matrix(const Frame& frame);
// What the groups holding the shape do to it (slide to slide; the identity
// for a shape in no group).
cairo_matrix_t groups_matrix(const gen::GenObject& shape);
// The shape's box to its slide: frame_matrix, then groups_matrix.
cairo_matrix_t box_to_slide(const gen::GenObject& shape);

// A connection site of the shape on its slide; false when the shape has no
// site of that index.
bool site_on_slide(const gen::GenObject& shape, uint32_t index, Point& out);
// The bounds on the slide of the shape's box once placed.
struct Bounds {
    double x, y, width, height;
};
Bounds bounds_on_slide(const gen::GenObject& shape);

bool flipped(int64_t nullable_bool);

}  // namespace velmora::standin::shapes
