// An ARGB32 image reduced to a palette of a few colours, for the indexed
// image files (GIF frames, TIFF pages).
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <vector>

namespace velmora::standin::drawing {

// An image in `colours` colours (a power of two up to 256) by giflib's
// median cut, each palette entry then made the mean of the pixels it stands
// for (so that flat colours stay exact).
struct IndexedImage {
    std::vector<uint8_t> indices;                // row by row
    std::vector<std::array<uint8_t, 3>> palette;  // `colours` entries of (r, g, b)
};
IndexedImage indexed_image(cairo_surface_t* surface, int colours);

}  // namespace velmora::standin::drawing
