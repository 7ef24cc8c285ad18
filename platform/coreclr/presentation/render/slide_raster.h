// Slides drawn into pixel images for the raster exports (GIF, TIFF, XPS) and
// the fallback pictures packages keep (charts, zoom frames).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/images/image_palette.h"
#include "gen/shim_support.h"

namespace velmora::standin::presentation::exporting {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// The largest image a raster export draws (4096 x 4096 pixels).
constexpr int64_t kMaxRasterPixels = int64_t{1} << 24;

// Checks `columns` x `rows` against the raster limits: System.ArgumentException otherwise.
void check_raster_size(int64_t columns, int64_t rows);

// What `draw` paints on white in a page of `width` x `height` points, in an
// opaque ARGB32 image of `columns` x `rows` pixels.
Surface raster_page(double width, double height, int32_t columns, int32_t rows,
                    const std::function<void(cairo_t*)>& draw);

// `slide` of a `width` x `height` points page drawn on white into an opaque
// ARGB32 image of `columns` x `rows` pixels.
Surface raster_slide(const gen::GenObject& slide, double width, double height, int32_t columns, int32_t rows);

// A shape drawn upright in its own box, two pixels a point (fewer for a
// large frame), on a transparent ground: its picture as PNG.
std::vector<uint8_t> shape_png(gen::GenObject& shape);

// The pixel of an ARGB32 image at (x, y) as 0xAARRGGBB.
inline uint32_t pixel_at(cairo_surface_t* surface, int32_t x, int32_t y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

using drawing::IndexedImage;
using drawing::indexed_image;

}  // namespace velmora::standin::presentation::exporting
