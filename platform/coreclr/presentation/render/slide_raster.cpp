// Slides drawn into pixel images for the raster exports.
#include "presentation/render/slide_raster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/images/bitmap_model.h"
#include "drawing/images/image_codecs.h"
#include "presentation/render/slide_renderer.h"
#include "presentation/shapes/shapes_model.h"

namespace velmora::standin::presentation::exporting {

// Each side is capped before the product is tested, so columns * rows cannot overflow int64_t.
// Both limits matter: 32767 x 512 is 16,776,704 pixels and passes, 32767 x 513 exceeds 2^24 and
// throws.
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
    // Lets `draw` work in page points: 720 points over 960 columns scale by 4/3. The axes scale
    // separately, so other proportions stretch the page; width and height must not be zero.
    cairo_scale(cr, columns / width, rows / height);
    draw(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before callers read them directly, as pixel_at does.
    cairo_surface_flush(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException", "The slide could not be drawn."};
    return surface;
}

Surface raster_slide(const gen::GenObject& slide, double width, double height, int32_t columns, int32_t rows) {
    return raster_page(width, height, columns, rows,
                       [&](cairo_t* cr) { render::paint_page(cr, slide, width, height); });
}

std::vector<uint8_t> shape_png(gen::GenObject& shape) {
    shapes::Frame f = shapes::frame_of(shape);
    constexpr double kMaxPixels = double(int64_t{1} << 22);
    // Two pixels a point holds up to 2^20 square points; a 2048 x 2048 frame gets scale 1. The
    // floor of 1 avoids dividing by zero.
    double area = std::max(1.0, f.width * f.height), scale = std::min(2.0, std::sqrt(kMaxPixels / area));
    int w = std::clamp(static_cast<int>(std::ceil(f.width * scale)), 1, 8192);
    int h = std::clamp(static_cast<int>(std::ceil(f.height * scale)), 1, 8192);
    drawing::BitmapModel picture(w, h);
    {
        cairo_t* cr = cairo_create(picture.surface);
        struct Release {
            cairo_t* cr;
            ~Release() { cairo_destroy(cr); }
        } release{cr};
        // Taken from the rounded, clamped size, so the box fills the image exactly.
        cairo_scale(cr, w / std::max(f.width, 1e-6), h / std::max(f.height, 1e-6));
        // the frame turns it
        cairo_translate(cr, f.width / 2, f.height / 2);
        // Cancels the shape's own rotation, which paint_shape applies again, about the box's
        // centre.
        cairo_rotate(cr, -f.rotation * M_PI / 180);
        cairo_translate(cr, -(f.x + f.width / 2), -(f.y + f.height / 2));
        render::paint_shape(cr, shape);
    }
    picture.mark_dirty();
    return drawing::encode_png(picture);
}

}  // namespace velmora::standin::presentation::exporting
