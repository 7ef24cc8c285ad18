// System.Drawing.Bitmap over the bitmap model: the constructors make a
// model of the size asked for (or copy another image's pixels), and the
// pixel accessors read and write it.
#include <cairo.h>

#include <string>

#include "../gen/shim_support.h"
#include "bitmap_model.h"
#include "drawing_paint.h"
#include "drawing_values.h"

namespace velmora::standin::drawing {
namespace {

namespace gs = gen;

// Backs the constructors and pixel accessors of System.Drawing.Bitmap. A constructor that succeeds
// gets its model from new_bitmap_model, which checks the size, paints a source into it if there is
// one, and turns it into a handle with make_bitmap. The pixel calls go from the handle back to the
// model through pixels_at, which makes the checks the model leaves to its caller. The shim table
// at the end binds the functions to the names they are called by.
const gs::TypeInfo bitmap_type{"System.Drawing.Bitmap", "System.Drawing.Image", {}};

void* make_bitmap(std::shared_ptr<BitmapModel> model) { return make_handle(std::make_shared<BitmapObject>(std::move(model))); }


// A null image and an object that is not a bitmap raise different errors. The shared pointer
// returned keeps the pixels alive while the caller draws from them.
std::shared_ptr<BitmapModel> source_of(void* image) {
    if (!image) throw_argument_null("image");
    auto model = bitmap_model(image);
    if (!model) throw_invalid_parameter();
    return model;
}

// A copy of `source` scaled to the new size.
void* scaled_copy(void* original, int32_t width, int32_t height) {
    auto source = source_of(original);
    // The copy is 32bpp ARGB whatever the source's format, and keeps the model's default
    // resolution.
    auto model = new_bitmap_model(width, height, kFormat32bppArgb);
    cairo_t* cr = cairo_create(model->surface);
    // The scale must be set before the source, because cairo fixes a source to the coordinates in
    // force when it is set. The division is done in double: 50 over 100 gives 0.5, where integers
    // would give 0.
    cairo_scale(cr, double(width) / source->width, double(height) / source->height);
    cairo_set_source_surface(cr, source->surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return make_bitmap(std::move(model));
}

// A file holds a bitmap only when cairo reads it as PNG.
void* from_file(const gs::StringArg* filename) {
    // A negative length is refused like a null pointer, before the text is read.
    if (!filename || filename->length < 0)
        throw_argument_null("path");
    std::string path = utf16_to_utf8(gs::text_of(filename));
    // Cairo returns a surface even on failure, so the outcome is read from its status, and a
    // failed surface still has to be destroyed.
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(png);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        // A missing file gets an error of its own; every other failure, such as a file that is not
        // PNG, is an invalid parameter.
        if (status == CAIRO_STATUS_FILE_NOT_FOUND) throw DotNetException{"System.IO.FileNotFoundException", path};
        throw_invalid_parameter();
    }
    // Cairo may load a PNG in another pixel format, for instance one without alpha. Painting it
    // into a new model brings it to the ARGB32 layout that get_pixel and set_pixel rely on.
    auto model = new_bitmap_model(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png),
                                  kFormat32bppArgb);
    cairo_t* cr = cairo_create(model->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return make_bitmap(std::move(model));
}

void* ctor_000_Bitmap(Call&, const gs::StringArg* filename) { return from_file(filename); }
// The flag is ignored, so both file constructors act alike.
void* ctor_001_Bitmap(Call&, const gs::StringArg* filename, bool) { return from_file(filename); }
// No image codec reads streams on this side.
void* ctor_002_Bitmap(Call&, const gs::VariantArg*) { throw_invalid_parameter(); }
void* ctor_003_Bitmap(Call&, int32_t width, int32_t height) {
    return make_bitmap(new_bitmap_model(width, height, kFormat32bppArgb));
}
void* ctor_004_Bitmap(Call&, int32_t width, int32_t height, void* g) {
    if (!g) throw_argument_null("g");
    deref(g);
    return make_bitmap(new_bitmap_model(width, height, kFormat32bppArgb));
}
// The one constructor that records a format chosen by the caller; the surface behind it is ARGB32
// all the same.
void* ctor_005_Bitmap(Call&, int32_t width, int32_t height, int32_t format) {
    return make_bitmap(new_bitmap_model(width, height, format));
}
void* ctor_006_Bitmap(Call&, void* original) {
    // Fetched here only for its size: scaled_copy looks the source up again and paints it at scale
    // 1.
    auto source = source_of(original);
    return scaled_copy(original, source->width, source->height);
}
void* ctor_007_Bitmap(Call&, void* original, const SizeRec* new_size) {
    return scaled_copy(original, record_at(new_size).width, new_size->height);
}
void* ctor_008_Bitmap(Call&, void* original, int32_t width, int32_t height) {
    return scaled_copy(original, width, height);
}
void* ctor_009_Bitmap(Call&, const gs::VariantArg*, bool) { throw_invalid_parameter(); }

// The checks run in a fixed order: not a bitmap, disposed, x, then y, so the first that fails
// decides the exception. The upper bounds are exclusive: a width of 10 allows x from 0 to 9.
std::shared_ptr<BitmapModel> pixels_at(void* handle, int32_t x, int32_t y) {
    auto model = bitmap_model(handle);
    if (!model) throw_null_reference();
    if (deref(handle)->disposed()) throw_invalid_parameter();
    if (x < 0 || x >= model->width)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Parameter must be positive and < Width. (Parameter 'x')"};
    if (y < 0 || y >= model->height)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Parameter must be positive and < Height. (Parameter 'y')"};
    return model;
}

void call_000_GetPixel(Call&, void* handle, int32_t x, int32_t y, ColorRec* result) {
    // The pixel is read before the result record is touched, so a refused call leaves the record
    // as it was. The final 0 in the record marks a colour made from components.
    uint32_t argb = pixels_at(handle, x, y)->get_pixel(x, y);
    record_at(result) = ColorRec{static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16),
                                 static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb), 0};
}

void call_000_SetPixel(Call&, void* handle, int32_t x, int32_t y, const ColorRec* color) {
    const ColorRec& c = record_at(color);
    // Only the components are used, not the state word. They are widened to unsigned first, since
    // a byte shifted by 24 as an int could reach the sign bit.
    pixels_at(handle, x, y)->set_pixel(x, y, (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
}

uint8_t btp_IsAssignableTo(Call&, void* handle) { return gs::assignable(handle, bitmap_type); }

}  // namespace
}  // namespace velmora::standin::drawing

namespace bitmap_shims = velmora::standin::drawing;
// The number in a name tells overloads apart, so each name must stay paired with the function that
// has its parameters.
VELMORA_SHIM_CLASS(bitmap, "WrpNs_System.WrpNs_Drawing.WrpCs_Bitmap_DB30973A",
                   VELMORA_SHIM("ctor_000_Bitmap", bitmap_shims::ctor_000_Bitmap),
                   VELMORA_SHIM("ctor_001_Bitmap", bitmap_shims::ctor_001_Bitmap),
                   VELMORA_SHIM("ctor_002_Bitmap", bitmap_shims::ctor_002_Bitmap),
                   VELMORA_SHIM("ctor_003_Bitmap", bitmap_shims::ctor_003_Bitmap),
                   VELMORA_SHIM("ctor_004_Bitmap", bitmap_shims::ctor_004_Bitmap),
                   VELMORA_SHIM("ctor_005_Bitmap", bitmap_shims::ctor_005_Bitmap),
                   VELMORA_SHIM("ctor_006_Bitmap", bitmap_shims::ctor_006_Bitmap),
                   VELMORA_SHIM("ctor_007_Bitmap", bitmap_shims::ctor_007_Bitmap),
                   VELMORA_SHIM("ctor_008_Bitmap", bitmap_shims::ctor_008_Bitmap),
                   VELMORA_SHIM("ctor_009_Bitmap", bitmap_shims::ctor_009_Bitmap),
                   VELMORA_SHIM("call_000_GetPixel", bitmap_shims::call_000_GetPixel),
                   VELMORA_SHIM("call_000_SetPixel", bitmap_shims::call_000_SetPixel),
                   VELMORA_SHIM("btp_IsAssignableTo", bitmap_shims::btp_IsAssignableTo));
