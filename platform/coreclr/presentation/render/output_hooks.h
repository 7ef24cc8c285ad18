// What a writer asks of the slide renderer while it draws for it: text runs
// handed over instead of drawn as glyphs, pictures resampled and carried as
// JPEG, PNG pictures' compressed samples passed to a PDF as they are.
// Installed for one thread for the length of a scope.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/images/bitmap_model.h"
#include "drawing/images/png_stream.h"

#include "gen/shim_support.h"

namespace velmora::standin::render {

// One run of a line's text where the renderer would draw it.
struct TextRun {
    std::string text;  // UTF-8
    std::string family;
    double size = 0;  // in user space
    bool bold = false, italic = false, underline = false;
    double r = 0, g = 0, b = 0, a = 1;
    // The glyphs' paint where their fill is a gradient, in user space (null: the colour, which is then the
    // fill's first colour).
    std::shared_ptr<cairo_pattern_t> paint;
    double x = 0, y = 0;  // the baseline's start, in user space
    double width = 0;
    double ascent = 0, descent = 0;  // the font's, in user space
    cairo_matrix_t matrix{};  // user space to the target
    const gen::GenObject* portion = nullptr;  // null for a bullet
    const gen::GenObject* frame = nullptr;    // the text frame it is in
};

// The PNG pictures a PDF writer embeds as their files' compressed samples,
// numbered from 1. cairo writes a picture's samples unchanged as the data of
// a fax image (CAIRO_MIME_TYPE_CCITT_FAX) that names its number as
// /DamagedRowsBeforeError; the writer then gives that image the dictionary
// that reads them (pdf_pictures.h).
struct PassedPngs {
    std::vector<drawing::PngPicture> pictures;                  // number - 1
    std::unordered_map<std::string, std::size_t> numbers;      // by the picture's id
};

struct OutputHooks {
    std::function<void(const TextRun&)> text;  // set: runs are handed over, not drawn
    double picture_dpi = 0;                    // > 0: pictures at most this many pixels an inch of their box
    int jpeg_quality = 0;                      // > 0: pictures carry a JPEG of this quality for the target
    PassedPngs* pngs = nullptr;                // set: PNG pictures drawn whole and unchanged are passed
    // set: the shapes it answers true for are not drawn (a printed page leaves out what shows on screen only)
    std::function<bool(const gen::GenObject&)> left_out;
};

// The hooks in force on this thread (null: none).
const OutputHooks* output_hooks();

// The picture `source` (`pixels_w` x `pixels_h`) as the hooks ask it drawn
// over a box of `width` x `height` in the context's user space: resampled
// to the hooks' resolution, carrying a JPEG when `photo`; a new image
// surface, or null to draw `source`.
cairo_surface_t* prepared_picture(cairo_t* cr, cairo_surface_t* source, int pixels_w, int pixels_h, double width,
                                  double height, bool photo);

// The filter a picture's pixels are sampled with: smoothed where pixels are
// drawn; in a PDF document none asked, its reader sampling them as it does
// (it shows a picture magnified many times as its pixels).
cairo_filter_t picture_filter(cairo_t* cr);

// For a document's writer: an image of the whole pixels (x, y) to (x + width,
// y + height) of a decoded picture, sharing them and holding the picture
// (null: a part outside it, or one cairo refuses).
cairo_surface_t* shared_pixels(std::shared_ptr<const drawing::BitmapModel> picture, int x, int y, int width,
                               int height);
// Attaches the `size` bytes at `bytes` to `surface` as its `type` MIME data,
// `owner` keeping them alive as long as cairo holds them (left off when cairo
// refuses them); throws std::bad_alloc with the surface as it was.
void attach_mime(cairo_surface_t* surface, const char* type, std::shared_ptr<const void> owner, const void* bytes,
                 std::size_t size);

class ScopedOutputHooks {
public:
    explicit ScopedOutputHooks(const OutputHooks& hooks);
    ~ScopedOutputHooks();
    ScopedOutputHooks(const ScopedOutputHooks&) = delete;
    ScopedOutputHooks& operator=(const ScopedOutputHooks&) = delete;

private:
    const OutputHooks* previous_;
};

}  // namespace velmora::standin::render
