// A PDF document's pages (poppler reads them): how many, and each drawn as a
// picture that fits a slide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::standin::pdf {

// System.IO.InvalidDataException when `data` is no PDF document,
// Velmora.Dudeze.InvalidPasswordException when it cannot be opened without
// a password; System.IO.InvalidDataException too for a document past the
// limits of pdf_limits.h.
std::size_t page_count(const std::vector<uint8_t>& data);

// A page drawn as PNG bytes, and the box (points) it takes on the slide:
// the page scaled to fit the slide, keeping its aspect, centred.
struct PagePicture {
    std::vector<uint8_t> png;
    double x = 0, y = 0, width = 0, height = 0;
};

// Pixels a point of the slide gets in a page's picture, and the most
// pixels on a picture's longer side.
constexpr double kPixelsPerPoint = 2.0;
constexpr int kMaxPicturePixels = 4096;

// Every page of the document (errors as page_count), drawn for a slide of
// `slide_width` x `slide_height` points. A page poppler cannot draw gives
// an empty picture. Past kMaxRenderedPixels together, every picture is
// drawn smaller.
std::vector<PagePicture> page_pictures(const std::vector<uint8_t>& data, double slide_width, double slide_height);

// The plugin library that implements both (plugin_library.h), and the table
// it returns (plugin_functions).
inline constexpr char kPagesPlugin[] = "libcoreclr_pdfpages.so";
struct PageFunctions {
    std::size_t (*page_count)(const std::vector<uint8_t>& data);
    std::vector<PagePicture> (*page_pictures)(const std::vector<uint8_t>& data, double slide_width,
                                              double slide_height);
};

}  // namespace velmora::standin::pdf
