// The drawing operations of a Graphics that the shims share: outlines
// stroked with a pen or filled with a brush, images drawn onto a
// parallelogram, text, and the typed-array arguments they read.
#pragma once

#include <functional>
#include <vector>

#include "gen/shim_support.h"
#include "drawing/surface/surface_model.h"

namespace velmora::standin::drawing {

using PathBuilder = std::function<void(cairo_t*)>;

void stroke(void* graphics, void* pen, const PathBuilder& build);
// fill_mode: FillMode Alternate (0) or Winding (1).
void fill(void* graphics, void* brush, const PathBuilder& build, int32_t fill_mode = 0);

// The points of a PointF[] or Point[] argument as .NET reads them.
std::vector<PointFRec> read_points(const Call& call, const void* arg, bool integer);
std::vector<RectangleFRec> read_rects(const Call& call, const void* arg, bool integer);
// The .NET PointF[] or Point[] array an argument designates (changed in
// place by TransformPoints); null for a Python list or sequence.
ObjectPtr argument_array(const void* arg, bool integer);

// The part `src` (pixels) of an image mapped onto the parallelogram of its
// upper-left, upper-right and lower-left corners.
void draw_image(void* graphics, void* image, const RectangleFRec* src, const PointFRec dest[3], int32_t src_unit = 2);
// The image at its own size with its upper-left corner at (x, y).
void draw_image_at(void* graphics, void* image, double x, double y);
void draw_image_in(void* graphics, void* image, const RectangleFRec& dest);
void draw_image_parallelogram(void* graphics, void* image, const std::vector<PointFRec>& dest, const RectangleFRec* src,
                              int32_t src_unit);
void check_icon(void* icon);

// Text with a font and a string format (null: the default format), laid out
// in `layout` (a zero width or height leaves that way unbounded).
void draw_text(void* graphics, const gen::StringArg* s, void* font, void* brush, const RectangleFRec& layout,
               void* format);
// The size a text needs within `area`, and how many characters and lines fit.
SizeFRec measure_text(void* graphics, const gen::StringArg* s, void* font, const SizeFRec& area, void* format,
                      int32_t* characters, int32_t* lines);
// A .NET Region[] of the format's character ranges laid out in `layout`.
void* measure_ranges(void* graphics, const gen::StringArg* s, void* font, const RectangleFRec& layout, void* format);

}  // namespace velmora::standin::drawing
