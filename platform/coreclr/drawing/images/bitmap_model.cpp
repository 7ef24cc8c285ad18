// The stand-in's raster images over cairo image surfaces.
#include "drawing/images/bitmap_model.h"

#include <cstring>

namespace velmora::standin::drawing {

namespace pixel_format {
namespace {
// Per member position: bits per pixel, then flags.
enum : unsigned { kAlpha = 1, kExtended = 2, kCanonical = 4 };
struct Info {
    int32_t bits;
    unsigned flags;
};
// The index is the format value itself, so rows must keep their positions: row 17, 32 bits with
// alpha and canonical, is kFormat32bppArgb. Rows with 0 bits mark values that is_pixel_format
// rejects.
constexpr Info kInfo[kMax + 1] = {
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},  // flag members, Undefined, DontCare
    {1, 0}, {4, 0}, {8, 0},                                          // indexed
    {16, kExtended}, {16, 0}, {16, 0}, {16, kAlpha},                 // 16bpp
    {24, 0}, {32, 0}, {32, kAlpha | kCanonical}, {32, kAlpha},       // 24, 32bpp
    {48, kExtended}, {64, kAlpha | kExtended | kCanonical}, {64, kAlpha | kExtended},
    {0, 0},                                                          // Max
};
// Null for a value outside 0 to kMax; the queries below turn that into 0 bits or false, so they
// accept any integer.
const Info* info(int32_t format) { return format >= 0 && format <= kMax ? &kInfo[format] : nullptr; }
}  // namespace

int32_t bits(int32_t format) { return info(format) ? info(format)->bits : 0; }
bool has_alpha(int32_t format) { return info(format) && (info(format)->flags & kAlpha); }
bool is_indexed(int32_t format) { return format >= 8 && format <= 10; }
bool is_extended(int32_t format) { return info(format) && (info(format)->flags & kExtended); }
bool is_canonical(int32_t format) { return info(format) && (info(format)->flags & kCanonical); }
bool is_pixel_format(int32_t format) { return bits(format) != 0; }
}  // namespace pixel_format

namespace {

constexpr int32_t kMaxSide = 1 << 15;  // cairo's image surfaces stop at 32767

// The size is checked before cairo is asked. cairo reports failure through an error surface rather
// than a null pointer, so the status is tested and that surface is still destroyed.
cairo_surface_t* new_surface(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width >= kMaxSide || height >= kMaxSide) throw_invalid_parameter();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    }
    return surface;
}

}  // namespace

// Members initialise in declaration order, surface before straight. new_surface therefore rejects
// a negative side before the casts here could turn it into a huge element count.
BitmapModel::BitmapModel(int32_t width, int32_t height)
    : surface(new_surface(width, height)), straight(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

// The lock flag is not in the list, so a copy of a locked model starts unlocked.
BitmapModel::BitmapModel(const BitmapModel& other)
    : surface(new_surface(other.width(), other.height())),
      pixel_format(other.pixel_format),
      dpi_x(other.dpi_x),
      dpi_y(other.dpi_y),
      raw_format(other.raw_format),
      frames(other.frames),
      straight(other.straight) {
    const uint8_t* from = other.data();
    uint8_t* to = data();
    // Rows are copied one at a time because each surface has its own stride, which may exceed
    // width * 4.
    for (int32_t y = 0; y < height(); ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * stride(), from + static_cast<std::ptrdiff_t>(y) * other.stride(),
                    static_cast<std::size_t>(width()) * 4);
    mark_dirty();
}

BitmapModel::~BitmapModel() { cairo_surface_destroy(surface); }

int32_t BitmapModel::width() const { return cairo_image_surface_get_width(surface); }
int32_t BitmapModel::height() const { return cairo_image_surface_get_height(surface); }
int32_t BitmapModel::stride() const { return cairo_image_surface_get_stride(surface); }

// The flush completes pending cairo drawing before memory is touched directly. Code that then
// writes through the pointer must call mark_dirty, or cairo may go on using what it cached.
uint8_t* BitmapModel::data() const {
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface);
}

void BitmapModel::mark_dirty() { cairo_surface_mark_dirty(surface); }

namespace {

void check_point(const BitmapModel& model, int32_t x, int32_t y) {
    if (x < 0 || x >= model.width())
        throw DotNetException{"System.ArgumentOutOfRangeException", "Parameter must be positive and < Width. (Parameter 'x')"};
    if (y < 0 || y >= model.height())
        throw DotNetException{"System.ArgumentOutOfRangeException", "Parameter must be positive and < Height. (Parameter 'y')"};
}

uint32_t* pixel_at(const BitmapModel& model, int32_t x, int32_t y) {
    return reinterpret_cast<uint32_t*>(model.data() + static_cast<std::ptrdiff_t>(y) * model.stride()) + x;
}

uint32_t premultiplied(uint32_t argb) {
    uint32_t a = argb >> 24;
    // Rounds to a whole byte, which loses detail: 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100, and unpremultiplied turns 100 into (25500 + 64) / 128 = 199.
    auto multiplied = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (multiplied((argb >> 16) & 0xFF) << 16) | (multiplied((argb >> 8) & 0xFF) << 8) |
           multiplied(argb & 0xFF);
}

uint32_t unpremultiplied(uint32_t p) {
    uint32_t a = p >> 24;
    // Alpha 0 keeps no colour in premultiplied form, and the division below needs a nonzero alpha.
    if (a == 0) return 0;
    auto straight = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
}

// The straight colours have no row padding, so the index uses the width and not the stride.
std::size_t index_of(const BitmapModel& model, int32_t x, int32_t y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(model.width()) + static_cast<std::size_t>(x);
}

}  // namespace

uint32_t BitmapModel::get_pixel(int32_t x, int32_t y) const {
    check_point(*this, x, y);
    uint32_t p = *pixel_at(*this, x, y);
    uint32_t set = straight[index_of(*this, x, y)];
    // A stored 0x80C80000 has the surface form 0x80640000. While the surface still holds that, the
    // exact colour is returned; once drawing has changed it, the answer comes from the surface. A
    // 32bppPArgb image skips the stored colour and reads 0x80C70000.
    if (pixel_format != pixel_format::kFormat32bppPArgb && premultiplied(set) == p) return set;
    return unpremultiplied(p);
}

void BitmapModel::set_pixel(int32_t x, int32_t y, uint32_t argb) {
    check_point(*this, x, y);
    // A format without alpha holds opaque pixels only: 0x00112233 is stored as 0xFF112233.
    if (!pixel_format::has_alpha(pixel_format)) argb |= 0xFF000000u;
    // Both forms are written together, since get_pixel trusts the straight colour only when it
    // matches the surface.
    straight[index_of(*this, x, y)] = argb;
    *pixel_at(*this, x, y) = premultiplied(argb);
    mark_dirty();
}

ImageObject::ImageObject(std::string type_name, std::shared_ptr<BitmapModel> model_)
    : gen::GenObject(std::move(type_name)), model(std::move(model_)) {}

ImageObject::ImageObject(const ImageObject& other) : gen::GenObject(other) {
    for (const auto& image : other.images) {
        images.push_back(std::make_shared<BitmapModel>(*image));
        // The current image must be the same object as its entry in images, so the copy's model
        // points at the copied entry and not at a second copy.
        if (image == other.model) model = images.back();
    }
    // Reached when images is empty or does not hold the current model, as for a single image.
    if (!model && other.model) model = std::make_shared<BitmapModel>(*other.model);
    for (const auto& item : other.property_items) property_items.push_back(item->clone());
}

ObjectPtr ImageObject::clone() const { return std::make_shared<ImageObject>(*this); }

void* new_image(const char* type_name, std::shared_ptr<BitmapModel> model) {
    return make_handle(std::make_shared<ImageObject>(type_name, std::move(model)));
}

void* new_image(const char* type_name, std::vector<std::shared_ptr<BitmapModel>> frames) {
    auto image = std::make_shared<ImageObject>(type_name, frames.front());
    // The list must not be empty, since front() is read above. The object already shares the first
    // frame, so moving the list keeps model and images[0] the same object; a single frame leaves
    // images empty.
    if (frames.size() > 1) image->images = std::move(frames);
    return make_handle(image);
}

std::shared_ptr<ImageObject> image_object(void* handle) { return deref_as<ImageObject>(handle); }

// Unlike image_object, this also refuses a disposed image, so callers that go through it get that
// check.
std::shared_ptr<BitmapModel> bitmap_model(void* handle) {
    auto image = image_object(handle);
    if (image->disposed()) throw_invalid_parameter();
    return image->model;
}

}  // namespace velmora::standin::drawing
