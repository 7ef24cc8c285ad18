// Shapes in the stand-in's documents: where a shape stands (the slide or
// group whose shape list holds it, and its place in that list), its
// identifiers, its frame, and copies of shape lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

using Gen = std::shared_ptr<gen::GenObject>;

// The object whose "Shapes" list holds a shape, that list and the shape's
// index in it, found through the shape's owners (in time proportional to its
// depth); no owner when the shape is in no list of a presentation's tree.
struct Place {
    Gen owner;
    Gen list;
    std::size_t index = 0;
};
Place place_of(const gen::GenObject& shape);

bool is_group(const gen::GenObject& object);
// The group that holds the shape (null: none) and the slide it is on,
// through its groups (null: none).
Gen parent_group(const gen::GenObject& shape);
Gen slide_of(const gen::GenObject& shape);

// Identifiers, kept on the shape: the unique id, given as the shape enters
// its presentation and unique there, and the id among the shapes of its
// slide (from 2: 1 is the slide's own shape tree), given as it is placed.
uint32_t unique_id(gen::GenObject& shape);
uint32_t interop_shape_id(gen::GenObject& shape);

// What a frame holds, read from a frame object or a shape, written to either.
// A group with shapes covers them (its place and size are their bounds), and
// a new frame moves and scales them with it.
struct Frame {
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;
    int64_t flip_h = 0, flip_v = 0;
};
Frame frame_of(const gen::GenObject& object);

// The space a group read from a package stores its shapes' frames in
// (a:chOff and a:chExt), kept with the group: such a group's frame is its
// own, not its shapes' bounds, and its shapes' frames map from that space
// into its frame.
struct ChildSpace {
    double x = 0, y = 0, width = 0, height = 0;
};
std::optional<ChildSpace> child_space(const gen::GenObject& group);
void set_child_space(gen::GenObject& group, const ChildSpace& space);
// The scale from a child space's span to its group's span (1 when either is empty).
double child_scale(double group_span, double child_span);
// ArgumentException for a negative or undefined size; nothing is written then.
void set_frame(gen::GenObject& shape, const Frame& frame);
void check_size(double value, const char* name);

// The object whose "Shapes" list is `list` (null: none in a presentation).
Gen owner_of_list(const gen::GenObject& list);

// A deep copy of a shape (what it owns is copied too, a group's shapes
// included), with no unique id until it enters a presentation.
Gen copy_shape(const gen::GenObject& shape);


}  // namespace velmora::standin::shapes
