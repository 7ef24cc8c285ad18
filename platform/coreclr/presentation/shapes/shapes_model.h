// Shapes in the stand-in's documents: where a shape stands (the slide or
// group whose shape list holds it, and its place in that list), its
// identifiers, its frame, and copies of shape lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

using Gen = std::shared_ptr<gen::GenObject>;

// The object whose "Shapes" list holds a shape, that list and the shape's
// index in it; no owner when no live document holds the shape in a list.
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

// Identifiers, given on first read and kept: the unique id, unique in the
// shape's document, and the id among the shapes of its slide (from 2: 1 is
// the slide's own shape tree).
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
// ArgumentException for a negative or undefined size; nothing is written then.
void set_frame(gen::GenObject& shape, const Frame& frame);
void check_size(double value, const char* name);

// The object whose "Shapes" list is `list` (null: none in a live document).
Gen owner_of_list(const gen::GenObject& list);

// A copy of a shape with no identifiers of its own yet: its adjustments are
// copies, and a group's shapes are copies too.
Gen copy_shape(const gen::GenObject& shape);

// A copy of a shape list whose shapes (and the shapes of its groups) are
// copies too, each with an id of its own.
Gen copy_shapes(const gen::GenObject& list);

}  // namespace velmora::standin::shapes
