// A PDF document's pages through poppler: counted, and drawn by its page
// renderer onto white for the slides made of them, once the document passed
// the walk of pdf_limits.h. A plugin library: the runtime loads it, and
// poppler and qpdf with it, on the first PDF document it reads.
#include "presentation/document/pdf_pages.h"

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page.h>
#include <poppler-page-renderer.h>

#include "presentation/document/pdf_limits.h"
#include "runtime/byte_sink.h"
#include "standin.h"

namespace velmora::standin::pdf {

namespace {

// poppler reports what it finds wrong in a document on standard error; the
// caller gets the .NET exception instead.
void quiet(const std::string&, void*) {}

[[noreturn]] void not_a_pdf() {
    throw DotNetException{"System.IO.InvalidDataException", "The data is not a PDF document."};
}

using Document = std::unique_ptr<poppler::document>;

// Both plugin functions get their document here, so neither counts nor draws pages before the
// limits are checked. poppler does not copy the bytes: `data` must stay alive and unchanged as
// long as the returned document.
Document open(const std::vector<uint8_t>& data) {
    // The error function is one setting for the whole process, so it is set once even if several
    // threads open documents.
    static std::once_flag silenced;
    std::call_once(silenced, [] { poppler::set_debug_error_function(quiet, nullptr); });
    // poppler takes the length as an int, so larger data is turned away before the cast.
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX)) not_a_pdf();
    Document document(poppler::document::load_from_raw_data(reinterpret_cast<const char*>(data.data()),
                                                            static_cast<int>(data.size())));
    if (!document) not_a_pdf();
    // Asked before check_limits, where qpdf would fail on the missing password and the caller
    // would be told that the data is not a PDF.
    if (document->is_locked())
        throw DotNetException{"Velmora.Dudeze.InvalidPasswordException", "The PDF document is protected by a password."};
    check_limits(data);
    return document;
}

// The rendered page's pixels (opaque ARGB32 rows) as PNG bytes.
std::vector<uint8_t> png_of(poppler::image& image) {
    std::vector<uint8_t> png;
    ByteSink sink(png);
    int width = image.width(), height = image.height();
    // An empty result means no picture; the row copy below relies on four bytes per pixel.
    if (width <= 0 || height <= 0 || image.format() != poppler::image::format_argb32) return png;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
        cairo_surface_flush(surface);
        unsigned char* to = cairo_image_surface_get_data(surface);
        int to_stride = cairo_image_surface_get_stride(surface);
        const char* from = image.const_data();
        int from_stride = image.bytes_per_row();
        // Copied row by row because the two images may pad their rows differently.
        for (int y = 0; y < height; ++y)
            std::memcpy(to + static_cast<std::ptrdiff_t>(y) * to_stride,
                        from + static_cast<std::ptrdiff_t>(y) * from_stride, static_cast<std::size_t>(width) * 4);
        cairo_surface_mark_dirty(surface);
        if (cairo_surface_write_to_png_stream(surface, &sink_write<CAIRO_STATUS_SUCCESS, CAIRO_STATUS_WRITE_ERROR>,
                                              &sink) != CAIRO_STATUS_SUCCESS)
            png.clear();
    }
    // Comes before rethrow(), so that an exception thrown there does not leak the surface.
    cairo_surface_destroy(surface);
    sink.rethrow();
    return png;
}

std::size_t count_pages(const std::vector<uint8_t>& data) {
    int pages = open(data)->pages();
    return pages > 0 ? static_cast<std::size_t>(pages) : 0;
}

// Works in two passes: the first measures every page, because the common scale depends on their
// total, and the second draws them. A page that cannot be measured or drawn still has its entry,
// with an empty png, so index i is always page i.
std::vector<PagePicture> draw_pages(const std::vector<uint8_t>& data, double slide_width, double slide_height) {
    Document document = open(data);
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    renderer.set_image_format(poppler::image::format_argb32);
    renderer.set_paper_color(0xFFFFFFFF);
    // Each page's box on the slide and the pixels on its picture's longer
    // side; past the import's pixel budget every picture is drawn smaller.
    std::vector<PagePicture> pictures;
    // Declared after `document`, so the pages are destroyed before the document they belong to.
    std::vector<std::unique_ptr<poppler::page>> pages;
    std::vector<double> sides, longest;
    double rendered = 0;
    for (int i = 0, n = document->pages(); i < n; ++i) {
        PagePicture picture;
        std::unique_ptr<poppler::page> page(document->create_page(i));
        poppler::rectf box = page ? page->page_rect(poppler::crop_box) : poppler::rectf();
        double w = box.width(), h = box.height(), pixels = 0;
        // The crop box is given without the page's rotation, so a page turned sideways has its
        // sides swapped.
        if (page && (page->orientation() == poppler::page::landscape || page->orientation() == poppler::page::seascape))
            std::swap(w, h);
        if (page && w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h) && slide_width > 0 && slide_height > 0) {
            // The largest size that fits the slide with its proportions kept, then centred. A 612
            // x 792 page on a 960 x 540 slide is scaled by 0.682 to about 417 x 540, with x about
            // 271 and y 0.
            double fit = std::min(slide_width / w, slide_height / h);
            picture.width = w * fit;
            picture.height = h * fit;
            picture.x = (slide_width - picture.width) / 2;
            picture.y = (slide_height - picture.height) / 2;
            pixels = std::min(std::max(picture.width, picture.height) * kPixelsPerPoint,
                              static_cast<double>(kMaxPicturePixels));
            // Longer side times shorter side in pixels: 1000 on the longer side of a 612 x 792
            // page makes about 772727.
            rendered += pixels * pixels * std::min(w, h) / std::max(w, h);
        }
        pictures.push_back(std::move(picture));
        pages.push_back(std::move(page));
        sides.push_back(pixels);
        longest.push_back(std::max(w, h));
    }
    // The pixel count grows with the square of the side, hence the root: at twice the budget each
    // side shrinks to about 0.71.
    double scale = rendered > static_cast<double>(kMaxRenderedPixels)
                       ? std::sqrt(static_cast<double>(kMaxRenderedPixels) / rendered)
                       : 1.0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Unusable pages kept 0 here; skipping them also avoids a null page and a division by
        // zero.
        if (sides[i] <= 0) continue;
        // A page is measured in points, 72 to the inch: 1584 pixels along 792 points means 144
        // dpi. The lower bound keeps the longer side at one pixel or more.
        double dpi = 72.0 * std::max(1.0, sides[i] * scale) / longest[i];
        poppler::image image = renderer.render_page(pages[i].get(), dpi, dpi);
        if (image.is_valid()) pictures[i].png = png_of(image);
        // Frees each page as soon as it is drawn instead of holding them all to the end.
        pages[i].reset();
    }
    return pictures;
}

const PageFunctions kFunctions{count_pages, draw_pages};

}  // namespace

}  // namespace velmora::standin::pdf

// C linkage keeps the exported name unmangled, so it can be looked up by this plain name. The
// table is static: the caller must not free it, and the pointer holds only while the library stays
// loaded.
extern "C" const velmora::standin::pdf::PageFunctions* velmora_plugin_functions() {
    return &velmora::standin::pdf::kFunctions;
}
