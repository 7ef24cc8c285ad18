// What a slide picture shows of a shape's effects and a picture's image
// transform operations: the outer and preset shadows and the glow behind the
// shape, the inner shadow over its fill, the fill overlay, blur, soft edge
// and reflection over its drawing, and a picture's pixels changed by its
// operations.
#pragma once

#include <cairo.h>

#include <functional>

#include "drawing/images/bitmap_model.h"
#include "presentation/fill/colour_model.h"
#include "gen/shim_support.h"
#include "presentation/render/layers.h"

namespace velmora::standin::render {

// Whether the shape has an effect format with an effect in it (none: the
// painters below draw nothing for it).
bool has_effects(const gen::GenObject& shape);

// Whether the shape casts an outer or preset shadow or a glow.
bool casts_effects(const gen::GenObject& shape);
// Paints the shape's outer and preset shadows and its glow, cast by what
// `draw` draws (given a context of the same transform, drawing into a mask),
// about the current path's extents (kept), under the transform in force;
// `page` maps page points to the target, the space a shadow's offset is
// measured in.
void paint_effects_behind(cairo_t* cr, const gen::GenObject& shape, const cairo_matrix_t& page,
                          const std::function<void(cairo_t*)>& draw);

// Fills the current path (cleared) in `colour` moved by (dx, dy), blurred by
// `radius`, all in user space: a run's shadow under its glyphs.
void fill_shadow(cairo_t* cr, double dx, double dy, double radius, const fill::Argb& colour);

// Paints the shape's inner shadow inside the current path (kept), over its fill.
void paint_effects_inside(cairo_t* cr, const gen::GenObject& shape, const cairo_matrix_t& page);

// Whether the shape asks for a soft edge, a reflection, a blur or a fill
// overlay: its drawing then goes to a group that finish_effects ends.
bool effects_over(const gen::GenObject& shape);
// Ends the group begun for effects_over: the drawing with its fill overlay,
// blurred, its edge softened by the soft edge's radius, and its reflection
// below the box.
void finish_effects(cairo_t* cr, const gen::GenObject& shape, const Box& box);

// A copy of the picture with the frame's image transform operations applied
// in their order (null: it has none that change pixels). The caller destroys it.
cairo_surface_t* transformed_picture(const gen::GenObject& shape, const drawing::BitmapModel& image);
// The same for the `w` by `h` pixels of a picture fill's `picture` (its image transform operations), its file
// stored as `stored`.
cairo_surface_t* transformed_fill_picture(const gen::GenObject& picture, cairo_surface_t* pixels, int w, int h,
                                          drawing::RawFormat stored);

}  // namespace velmora::standin::render
