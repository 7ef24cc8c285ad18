// Slides drawn into pixel images for the raster exports.
#include "presentation/export/slide_raster.h"

#include <gif_lib.h>

#include <string>

#include "presentation/render/slide_renderer.h"

namespace velmora::standin::presentation::exporting {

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
    cairo_scale(cr, columns / width, rows / height);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException", "The slide could not be drawn."};
    return surface;
}

Surface raster_slide(const gen::GenObject& slide, double width, double height, int32_t columns, int32_t rows) {
    return raster_page(width, height, columns, rows,
                       [&](cairo_t* cr) { render::paint_page(cr, slide, width, height); });
}

IndexedImage indexed_image(cairo_surface_t* surface, int colours) {
    const int32_t columns = cairo_image_surface_get_width(surface), rows = cairo_image_surface_get_height(surface);
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < columns; ++x) {
            const uint32_t argb = pixel_at(surface, x, y);
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + x;
            red[at] = argb >> 16 & 0xFF, green[at] = argb >> 8 & 0xFF, blue[at] = argb & 0xFF;
        }
    IndexedImage image;
    image.indices.resize(count);
    std::vector<GifColorType> palette(256);
    int size = colours;
    if (GifQuantizeBuffer(static_cast<unsigned>(columns), static_cast<unsigned>(rows), &size, red.data(), green.data(),
                          blue.data(), image.indices.data(), palette.data()) == GIF_ERROR)
        throw DotNetException{"System.OutOfMemoryException", "Insufficient memory to continue the execution of the program."};
    // giflib's entries are averages of colours cut to five bits: the mean of
    // the pixels each entry stands for is the exact colour.
    std::vector<std::array<uint64_t, 4>> sums(static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < count; ++i) {
        auto& sum = sums[image.indices[i] % colours];
        sum[0] += red[i], sum[1] += green[i], sum[2] += blue[i], sum[3] += 1;
    }
    image.palette.resize(static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < image.palette.size(); ++i) {
        const auto& sum = sums[i];
        if (sum[3] == 0) {
            image.palette[i] = {palette[i].Red, palette[i].Green, palette[i].Blue};
            continue;
        }
        for (int channel = 0; channel < 3; ++channel)
            image.palette[i][channel] = static_cast<uint8_t>((sum[channel] + sum[3] / 2) / sum[3]);
    }
    return image;
}

}  // namespace velmora::standin::presentation::exporting
