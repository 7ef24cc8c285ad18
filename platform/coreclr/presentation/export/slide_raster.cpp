// Slides drawn into pixel images for the raster exports.
#include "presentation/export/slide_raster.h"

#include <string>

#include "presentation/render/slide_renderer.h"

namespace velmora::standin::presentation::exporting {

// Draws a page onto a new white ARGB32 cairo surface of an exact pixel size. raster_slide hands
// the slide's painter to raster_page, which has check_raster_size refuse a bad size before
// anything is allocated. The sides are tested before their product, so the multiplication sees at
// most 32767 x 32767.
void check_raster_size(int64_t columns, int64_t rows) {
    if (columns < 1 || rows < 1 || columns > 32767 || rows > 32767 || columns * rows > kMaxRasterPixels)
        throw DotNetException{"System.ArgumentException",
                              "The image size " + std::to_string(columns) + " x " + std::to_string(rows) +
                                  " is not valid."};
}

Surface raster_page(double width, double height, int32_t columns, int32_t rows,
                    const std::function<void(cairo_t*)>& draw) {
    check_raster_size(columns, rows);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Lets draw work in page units: a 960 wide page on 1920 columns is scaled by 2. Each axis has
    // its own factor.
    cairo_scale(cr, columns / width, rows / height);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    // Read after the flush, so a failed drawing throws instead of returning an image.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException", "The slide could not be drawn."};
    return surface;
}

Surface raster_slide(const gen::GenObject& slide, double width, double height, int32_t columns, int32_t rows) {
    return raster_page(width, height, columns, rows,
                       [&](cairo_t* cr) { render::paint_page(cr, slide, width, height); });
}

}  // namespace velmora::standin::presentation::exporting
