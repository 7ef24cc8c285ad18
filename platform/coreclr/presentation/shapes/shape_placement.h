// Where a shape's box lies on its slide: its frame (position, size, rotation
// about its centre, flips) under the rotation and flips of every group that
// holds it, each turning and mirroring its shapes about the group's centre.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shapes_model.h"

namespace velmora::standin::shapes {

// The frame's transform: the shape's box (0, 0, width, height) to the
// coordinates its frame is given in.
cairo_matrix_t frame_matrix(const Frame& frame);
// A shape's shear as its reader noted it: the tangent t its box's points
// move along x by, x' = x + t * y, before the frame turns the box (0: none).
using KeptShear = double (*)(const gen::GenObject& shape);
void register_kept_shear(KeptShear read);
double shear_of(const gen::GenObject& shape);
// frame_matrix with the box sheared by `shear` (a tangent) after its flips.
cairo_matrix_t sheared_frame_matrix(const Frame& frame, double shear);
// What the groups holding the shape do to it (slide to slide; the identity
// for a shape in no group).
cairo_matrix_t groups_matrix(const gen::GenObject& shape);
// The shape's box to its slide: frame_matrix (sheared as shear_of gives),
// then groups_matrix.
cairo_matrix_t box_to_slide(const gen::GenObject& shape);

// A connection site of the shape on its slide (had it the frame `frame`
// where given); false when the shape has no site of that index.
bool site_on_slide(const gen::GenObject& shape, uint32_t index, Point& out);
bool site_on_slide(const gen::GenObject& shape, const Frame& frame, uint32_t index, Point& out);
// Every connection site of the shape on its slide, in their order.
std::vector<Point> sites_on_slide(const gen::GenObject& shape);
// The bounds on the slide of the shape's box once placed.
using Bounds = Rect;
Bounds bounds_on_slide(const gen::GenObject& shape);

// The shape's frame as a package stores it: in the child space of the group
// that holds it (that group's own frame mapped so, through its groups), its
// frame on the slide in no group or in groups of no child space of their own.
Frame stored_frame(const gen::GenObject& shape);
// A group's child space as a package stores it: its own, else its frame's.
ChildSpace stored_child_space(const gen::GenObject& group);

bool flipped(int64_t nullable_bool);
// The NullableBool a frame's flip is kept as.
int64_t flip_of(bool flipped);

}  // namespace velmora::standin::shapes
