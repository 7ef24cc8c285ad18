// The renderer's output hooks, one set a thread.
#include "presentation/render/output_hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "drawing/images/image_codecs.h"

namespace velmora::standin::render {

namespace {
// A borrowed pointer, null while the thread has no hooks in force.
thread_local const OutputHooks* current = nullptr;
}  // namespace

const OutputHooks* output_hooks() { return current; }

// Only the address is kept, so the hooks must outlive this object. Remembering the previous set
// lets scopes nest, provided they end in reverse order and on the thread that opened them.
ScopedOutputHooks::ScopedOutputHooks(const OutputHooks& hooks) : previous_(current) { current = &hooks; }

ScopedOutputHooks::~ScopedOutputHooks() { current = previous_; }

namespace {

// Pixels across `length` user units at `dpi`, as the target measures them
// (points: the SVG and PDF surfaces' device units).
int pixels_for(cairo_t* cr, double dx, double dy, double dpi) {
    // Transforming a distance applies scale and rotation but not translation, and the hypotenuse
    // keeps the length right when the picture is turned. 10 points at 150 dpi is 20.8, rounded up
    // to 21 pixels.
    cairo_user_to_device_distance(cr, &dx, &dy);
    double points = std::hypot(dx, dy);
    double pixels = std::ceil(points / 72.0 * dpi);
    // The cap is applied before the cast, so a huge value cannot overflow the int. A NaN fails the
    // comparison and gives 1.
    return pixels >= 1 ? static_cast<int>(std::min(pixels, 1e6)) : 1;
}

}  // namespace

cairo_filter_t picture_filter(cairo_t* cr) {
    return cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_PDF ? CAIRO_FILTER_FAST
                                                                                    : CAIRO_FILTER_GOOD;
}

// Null means the source can be used as it is; otherwise the caller receives a reference it has to
// destroy.
cairo_surface_t* prepared_picture(cairo_t* cr, cairo_surface_t* source, int pixels_w, int pixels_h, double width,
                                  double height, bool photo) {
    const OutputHooks* hooks = current;
    if (!hooks) return nullptr;
    const bool jpeg = photo && hooks->jpeg_quality > 0;
    const int from_w = pixels_w, from_h = pixels_h;
    int to_w = from_w, to_h = from_h;
    if (hooks->picture_dpi > 0) {
        // The minimum means a picture is only ever reduced. 3000 pixels drawn 144 points wide at
        // 150 dpi become 300.
        to_w = std::min(from_w, pixels_for(cr, width, 0, hooks->picture_dpi));
        to_h = std::min(from_h, pixels_for(cr, 0, height, hooks->picture_dpi));
    }
    // Empty sizes must leave here, as the scale below divides by them. A photo bound for JPEG goes
    // on even at an unchanged size.
    if (from_w <= 0 || from_h <= 0 || (to_w == from_w && to_h == from_h && !jpeg)) return nullptr;
    drawing::BitmapModel model(to_w, to_h);
    cairo_t* paint = cairo_create(model.surface);
    cairo_scale(paint, double(to_w) / from_w, double(to_h) / from_h);
    cairo_surface_flush(source);
    cairo_set_source_surface(paint, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(paint), CAIRO_FILTER_GOOD);
    cairo_paint(paint);
    cairo_destroy(paint);
    cairo_surface_flush(model.surface);
    model.mark_dirty();
    if (jpeg) {
        drawing::Bytes data = drawing::encode_jpeg(model, std::clamp(hooks->jpeg_quality, 1, 100));
        // The copy comes from malloc because cairo releases it with std::free. When attaching
        // fails cairo does not take it over, so it is freed here.
        auto* copy = static_cast<unsigned char*>(std::malloc(data.size()));
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, data.data(), data.size());
        if (cairo_surface_set_mime_data(model.surface, CAIRO_MIME_TYPE_JPEG, copy, data.size(), std::free, copy) !=
            CAIRO_STATUS_SUCCESS)
            std::free(copy);
    }
    // The added reference lets the surface outlive the local model.
    return cairo_surface_reference(model.surface);
}

cairo_surface_t* shared_pixels(std::shared_ptr<const drawing::BitmapModel> picture, int x, int y, int width,
                               int height) {
    // Subtracting x instead of adding it to width avoids integer overflow. In a picture 100 wide,
    // x 80 with width 30 is refused, since 30 > 20.
    if (!picture || x < 0 || y < 0 || width <= 0 || height <= 0 || width > picture->width() - x ||
        height > picture->height() - y)
        return nullptr;
    auto held = std::make_unique<std::shared_ptr<const drawing::BitmapModel>>(std::move(picture));
    const drawing::BitmapModel& image = **held;
    cairo_surface_flush(image.surface);
    // The new surface points into the picture's own pixels and steps by its full stride. With
    // stride 400, x 2 and y 3 start at byte 1208.
    unsigned char* data = cairo_image_surface_get_data(image.surface) + std::ptrdiff_t(y) * image.stride() +
                          std::ptrdiff_t(x) * 4;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height,
                                                                   image.stride());
    // Cairo tells user data apart by the key's address, so the key is static.
    static const cairo_user_data_key_t kHeld{};
    auto release = [](void* p) { delete static_cast<std::shared_ptr<const drawing::BitmapModel>*>(p); };
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kHeld, held.get(), release) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Ownership is given up only after cairo has accepted the holder; on the failure path above,
    // held still deletes it.
    held.release();
    return surface;
}

// The bytes are not copied, so they must stay valid as long as owner lives; the surface holds
// owner until it drops the data. If attaching fails, the holder is deleted and the surface simply
// goes without the data.
void attach_mime(cairo_surface_t* surface, const char* type, std::shared_ptr<const void> owner, const void* bytes,
                 std::size_t size) {
    auto keep = std::make_unique<std::shared_ptr<const void>>(std::move(owner));
    if (cairo_surface_set_mime_data(surface, type, static_cast<const unsigned char*>(bytes), size,
                                    [](void* p) { delete static_cast<std::shared_ptr<const void>*>(p); },
                                    keep.get()) == CAIRO_STATUS_SUCCESS)
        keep.release();
}

}  // namespace velmora::standin::render
