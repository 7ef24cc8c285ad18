// The bitmap model: a cairo image surface and .NET's view of its pixels.
#include "bitmap_model.h"

#include <new>

#include "drawing_paint.h"

namespace velmora::standin::drawing {

namespace {

// GDI+ refuses bitmaps whose pixel buffer it cannot address.
constexpr int64_t kMaxPixels = int64_t{1} << 28;

}  // namespace

BitmapModel::BitmapModel(int32_t w, int32_t h, int32_t format) : width(w), height(h), pixel_format(format) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports a failed creation through the surface's status, not a null pointer. The
    // destructor does not run when a constructor throws, so the failed surface is let go here.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::bad_alloc();
    }
}

BitmapModel::~BitmapModel() { cairo_surface_destroy(surface); }

uint32_t BitmapModel::get_pixel(int32_t x, int32_t y) const {
    // Cairo may hold pending drawing, which must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    uint32_t a = p >> 24;
    // A fully transparent pixel keeps no colour, and returning here also avoids dividing by zero
    // below.
    if (a == 0) return 0;
    // Undoes the premultiplication, rounded to nearest: with a = 128, a stored 64 gives (16320 +
    // 64) / 128 = 128.
    auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

void BitmapModel::set_pixel(int32_t x, int32_t y, uint32_t argb) {
    cairo_surface_flush(surface);
    unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t a = argb >> 24;
    // Premultiplies with rounding: 128 at alpha 128 gives 16511 / 255 = 64.
    auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
    reinterpret_cast<uint32_t*>(row)[x] =
        (a << 24) | (pre((argb >> 16) & 0xFF) << 16) | (pre((argb >> 8) & 0xFF) << 8) | pre(argb & 0xFF);
    // Tells cairo that the memory changed behind its back, so that later drawing does not use
    // stale contents.
    cairo_surface_mark_dirty(surface);
}

BitmapObject::BitmapObject(std::shared_ptr<BitmapModel> m) : Object("System.Drawing.Bitmap"), model(std::move(m)) {}

ObjectPtr BitmapObject::clone() const {
    auto copy = std::make_shared<BitmapModel>(model->width, model->height, model->pixel_format);
    copy->dpi_x = model->dpi_x;
    copy->dpi_y = model->dpi_y;
    cairo_t* cr = cairo_create(copy->surface);
    // SOURCE replaces the pixels, alpha included, instead of blending them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, model->surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return std::make_shared<BitmapObject>(std::move(copy));
}

std::shared_ptr<BitmapModel> bitmap_model(void* handle) {
    auto bitmap = std::dynamic_pointer_cast<BitmapObject>(try_deref(handle));
    return bitmap ? bitmap->model : nullptr;
}

std::shared_ptr<BitmapModel> new_bitmap_model(int32_t width, int32_t height, int32_t pixel_format) {
    // The product is taken in 64 bits, since 65536 x 65536 would overflow 32; 16384 x 16384 is
    // exactly the limit and passes.
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) throw_invalid_parameter();
    return std::make_shared<BitmapModel>(width, height, pixel_format);
}

}  // namespace velmora::standin::drawing
