// Colour-reduced images: giflib's median cut with exact palette entries.
#include "drawing/images/image_palette.h"

#include <gif_lib.h>

#include "standin.h"

namespace velmora::standin::drawing {

// Turns a surface into palette indices plus a colour table in three passes. The first splits the
// pixels into separate red, green and blue planes, leaving alpha out, because that is the form
// giflib's quantiser takes. The quantiser then gives every pixel an index and proposes a palette.
// The last pass sums the original pixels by index and replaces the proposed entries with the
// rounded means, so the indices have to exist before the palette can be finished.
IndexedImage indexed_image(cairo_surface_t* surface, int colours) {
    const int32_t columns = cairo_image_surface_get_width(surface), rows = cairo_image_surface_get_height(surface);
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < columns; ++x) {
            const uint32_t argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface))[x];
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + x;
            red[at] = argb >> 16 & 0xFF, green[at] = argb >> 8 & 0xFF, blue[at] = argb & 0xFF;
        }
    IndexedImage image;
    image.indices.resize(count);
    std::vector<GifColorType> palette(256);
    // The quantiser writes the number of entries it made back through this pointer, so it gets a
    // copy; `colours` stays the length of the palette.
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
        // An entry that no pixel uses has no mean, and dividing by its count would divide by zero,
        // so it keeps giflib's colour.
        if (sum[3] == 0) {
            image.palette[i] = {palette[i].Red, palette[i].Green, palette[i].Blue};
            continue;
        }
        // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3,
        // where plain division gives 2.
        for (int channel = 0; channel < 3; ++channel)
            image.palette[i][channel] = static_cast<uint8_t>((sum[channel] + sum[3] / 2) / sum[3]);
    }
    return image;
}

}  // namespace velmora::standin::drawing
