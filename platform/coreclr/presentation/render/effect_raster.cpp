// Blurs and blends of a shape's drawing on the target's pixel grid: the
// drawing is rendered into an image over its box's device rectangle, blurred
// by box filters and used again as a source locked to its user space.
#include "presentation/render/effect_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include <openssl/evp.h>

#include "presentation/render/fill_source.h"

namespace velmora::standin::render {

namespace {

// One pass of a box filter of half-width r over `count` values `stride` apart.
void box_pass(uint8_t* data, int count, int stride, int r, std::vector<int>& line) {
    // Works from a copy, since the results overwrite the values later windows still have to read.
    // The caller's vector is reused to save an allocation per row and column.
    line.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = data[i * stride];
    int width = 2 * r + 1, sum = 0;
    // The sum starts as the window centred on index 0. Places past either end count as zero but
    // still divide, so the ends fade: 90, 90, 90 with r = 1 becomes 60, 90, 60.
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < count) ? line[static_cast<std::size_t>(i)] : 0;
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<uint8_t>(sum / width);
        // Sliding the window drops one value and takes in one, so the cost per value does not grow
        // with r.
        int out = i - r, in = i + r + 1;
        if (out >= 0) sum -= line[static_cast<std::size_t>(out)];
        if (in < count) sum += line[static_cast<std::size_t>(in)];
    }
}

}  // namespace

void name_by_content(cairo_t* cr, cairo_surface_t* image) {
    if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE) return;  // a picture: no document
    if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_surface_flush(image);
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    int stride = cairo_image_surface_get_stride(image);
    cairo_format_t format = cairo_image_surface_get_format(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // Only the bytes that hold pixels are hashed. A row's stride may add padding, whose content
    // must not change the name.
    int row = format == CAIRO_FORMAT_A8 ? w : format == CAIRO_FORMAT_A1 ? (w + 7) / 8 : 4 * w;
    if (!data || w <= 0 || h <= 0) return;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The size and format go into the digest too, as equal bytes may be a 2 by 8 or a 4 by 4 mask.
    int shape[] = {w, h, static_cast<int>(format)};
    bool ok = digest && EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr) &&
              EVP_DigestUpdate(digest.get(), shape, sizeof shape);
    for (int y = 0; ok && y < h; ++y) ok = EVP_DigestUpdate(digest.get(), data + std::ptrdiff_t(y) * stride, row);
    unsigned char sum[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || !EVP_DigestFinal_ex(digest.get(), sum, &length)) return;  // unnamed: embedded where drawn
    // Allocated with malloc because cairo takes the buffer over and releases it with std::free;
    // when attaching fails, ownership stays here and it is freed below.
    auto* id = static_cast<unsigned char*>(std::malloc(length + 7));
    if (!id) return;
    std::memcpy(id, "raster:", 7);
    std::memcpy(id + 7, sum, length);
    if (cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_UNIQUE_ID, id, length + 7, std::free, id) != CAIRO_STATUS_SUCCESS)
        std::free(id);
}

// All four corners are transformed, since under a rotation or skew any of them may be the
// outermost.
void device_bounds(cairo_t* cr, double x1, double y1, double x2, double y2, double& left, double& top,
                   double& right, double& bottom) {
    double xs[] = {x1, x2, x1, x2}, ys[] = {y1, y1, y2, y2};
    left = top = INFINITY, right = bottom = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        left = std::min(left, xs[i]), right = std::max(right, xs[i]);
        top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
    }
}

void blur_surface(cairo_surface_t* surface, double radius) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // a box wider than the image spreads no further
    double half = std::min(radius / 2, static_cast<double>(std::max(w, h)));
    // Written negated so that a NaN radius returns too. A radius under 1 leaves the surface as it
    // is.
    if (!(half >= 0.5)) return;
    int r = static_cast<int>(std::lround(half));
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // premultiplied ARGB blurs channel by channel as alpha does
    int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 ? 4 : 1;
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass)
        for (int c = 0; c < channels; ++c) {
            // Rows step by the bytes of a pixel and columns by the stride, with `c` picking the
            // byte within the pixel.
            for (int y = 0; y < h; ++y) box_pass(data + y * stride + c, w, channels, r, line);
            for (int x = 0; x < w; ++x) box_pass(data + x * channels + c, h, stride, r, line);
        }
    cairo_surface_mark_dirty(surface);
}

cairo_pattern_t* blurred_drawing(cairo_t* cr, cairo_pattern_t* drawing, const Box& box, double radius, bool grow) {
    // Null makes the caller keep its unblurred drawing, which is also the answer for a zero
    // radius.
    if (!(radius > 0) || !std::isfinite(radius)) return nullptr;
    double xs[] = {box.x, box.x + box.width, box.x, box.x + box.width};
    double ys[] = {box.y, box.y, box.y + box.height, box.y + box.height};
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        left = std::min(left, xs[i]), right = std::max(right, xs[i]);
        top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
    }
    // Three passes of half-width about radius / 2 spread about 1.5 radii, so this padding holds
    // the whole blur. A box from 10.4 to 50.2 with radius 4 is padded by 10 and gives an image
    // from 0 to 61.
    double pad = std::ceil(2 * radius) + 2;
    // One sum tests all four, as an infinity or NaN in any of them leaves it not finite.
    if (!std::isfinite(left + top + right + bottom)) return nullptr;
    double x = std::floor(left - pad), y = std::floor(top - pad);
    double w = std::ceil(right + pad) - x, h = std::ceil(bottom + pad) - y;
    // Checked before the casts to int, which are undefined for values out of range.
    if (!(w >= 1 && h >= 1 && w <= kMaxRasterSide && h <= kMaxRasterSide)) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_matrix_t to_image;
    cairo_get_matrix(cr, &to_image);
    // The origin is a whole pixel, so the image's pixels line up with the target's. The same
    // matrix serves twice: it draws user space into the image, and as the pattern's matrix it maps
    // user space back to those pixels.
    to_image.x0 -= x, to_image.y0 -= y;
    cairo_t* m = cairo_create(image);
    cairo_set_matrix(m, &to_image);
    cairo_set_source(m, drawing);
    cairo_paint(m);
    cairo_destroy(m);
    blur_surface(image, radius);
    // Comes after the blur, since the name is a hash of the final pixels.
    name_by_content(cr, image);
    cairo_pattern_t* blurred = cairo_pattern_create_for_surface(image);
    // The pattern holds its own reference to the image.
    cairo_surface_destroy(image);
    cairo_pattern_set_matrix(blurred, &to_image);
    if (grow) return blurred;
    // kept within the box
    cairo_save(cr);
    // The group turns the clipped result into a new pattern, and its clip ends with it. The
    // context's current path is lost on this branch.
    cairo_push_group(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_set_source(cr, blurred);
    cairo_paint(cr);
    cairo_pattern_t* kept = cairo_pop_group(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(blurred);
    return kept;
}

cairo_pattern_t* overlaid_drawing(cairo_t* cr, cairo_pattern_t* drawing, const fill::Fill& fill, const Box& box,
                                  cairo_operator_t op) {
    cairo_pattern_t* paint = fill_source(cr, fill, box);
    if (!paint) return nullptr;
    cairo_save(cr);
    // Within a group the operator blends the fill with the drawing alone, not with what the target
    // already shows.
    cairo_push_group(cr);
    cairo_set_source(cr, drawing);
    cairo_paint(cr);
    // the fill where the drawing shows, blended with it
    cairo_set_operator(cr, op);
    cairo_set_source(cr, paint);
    // The drawing's alpha weighs the fill, so nothing is added where the drawing is transparent.
    cairo_mask(cr, drawing);
    cairo_pattern_t* overlaid = cairo_pop_group(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(paint);
    return overlaid;
}

}  // namespace velmora::standin::render
