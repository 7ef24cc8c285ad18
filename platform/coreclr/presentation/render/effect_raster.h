// Effects computed on pixels: a box-filter blur of an alpha mask or an ARGB
// image, a drawing blurred on the target's pixel grid, a drawing blended
// with a fill.
#pragma once

#include <cairo.h>

#include "presentation/fill/fill_model.h"
#include "presentation/render/layers.h"

namespace velmora::standin::render {

// A mask no larger than this many pixels a side (a huge blur draws nothing).
inline constexpr int kMaxRasterSide = 4096;

// Names a finished raster by its content (CAIRO_MIME_TYPE_UNIQUE_ID) when `cr`
// draws into a document, so that a PDF embeds the same pixels once however
// many pages show them. Leave `image` unchanged after.
void name_by_content(cairo_t* cr, cairo_surface_t* image);

// The device-space bounds (left, top, right, bottom) of the user-space box
// from (x1, y1) to (x2, y2) under the context's transformation.
void device_bounds(cairo_t* cr, double x1, double y1, double x2, double y2, double& left, double& top,
                   double& right, double& bottom);

// Blurs an A8 or ARGB32 image surface in place: three box passes each way,
// close to a Gaussian of about `radius` pixels.
void blur_surface(cairo_surface_t* surface, double radius);

// The drawing (a source in the context's user space) blurred by `radius`
// device pixels, as a new source in that space; kept within `box` unless it
// grows. Null when the blur cannot be made (too large): the caller keeps the
// drawing. The caller destroys the result.
cairo_pattern_t* blurred_drawing(cairo_t* cr, cairo_pattern_t* drawing, const Box& box, double radius, bool grow);

// The drawing with `fill` blended over it by `op` wherever the drawing
// shows, as a new source (null: the fill draws nothing).
cairo_pattern_t* overlaid_drawing(cairo_t* cr, cairo_pattern_t* drawing, const fill::Fill& fill, const Box& box,
                                  cairo_operator_t op);

}  // namespace velmora::standin::render
