// The stand-in's System.Drawing.Image and Bitmap: loading, saving, pixel
// formats, rotation, pixels, locked bits, tag and property items over the
// bitmap model.
#include <cmath>

#include "runtime/generic.h"
#include "runtime/interop.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_identities.h"
#include "drawing/images/image_load.h"
#include "gen_images_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;

constexpr int kDefaultJpegQuality = 75;
constexpr int32_t kGraphicsUnitPixel = 2;
constexpr int64_t kEncoderValueMultiFrame = 18;

// All Save overloads end here, passing either a file or a stream and null for the other. The null
// result only gives the guarded calls a value to return.
void* save_to(Call& call, void* handle, d::RawFormat format, void* params, const gs::StringArg* file,
              const gs::VariantArg* stream) {
    auto model = d::bitmap_model(handle);
    if (format == d::RawFormat::tiff) {
        d::TiffOptions options = d::tiff_options(params);
        // This save flag hands the whole job to begin_multi_frame_save, so nothing is encoded or
        // written below.
        if (options.save_flag == kEncoderValueMultiFrame) {
            d::begin_multi_frame_save(call, *d::image_object(handle), options, file, stream);
            return nullptr;
        }
    }
    // The image is encoded completely in memory before the target is touched, so an exception from
    // the encoder leaves an existing file or stream as it was.
    d::Bytes data = format == d::RawFormat::tiff ? d::encode_tiff(*model, d::tiff_options(params))
                                                 : d::encode(*model, format, d::jpeg_quality(params, kDefaultJpegQuality));
    if (stream)
        d::write_stream(call, stream, data);
    else
        d::write_file(file, data);
    return nullptr;
}

d::RawFormat own_format(void* handle) { return d::bitmap_model(handle)->raw_format; }

// RotateFlipType values: (flip << 2) | quarter turns clockwise, flip 1 X, 2 Y, 3 XY.
void rotate_flip(d::BitmapModel& model, int32_t type) {
    if (type < 0 || type > 15) d::throw_invalid_enum("rotateFlipType", type, "RotateFlipType");
    // Type 5 splits into one quarter turn (5 & 3 = 1) and an X flip (5 >> 2 = 1).
    int turns = type & 3, flip = type >> 2;
    int32_t w = model.width(), h = model.height();
    // An odd number of quarter turns exchanges the sides: 3 by 2 becomes 2 by 3.
    int32_t nw = turns % 2 ? h : w, nh = turns % 2 ? w : h;
    d::BitmapModel turned(nw, nh);
    const uint8_t* from = model.data();
    uint8_t* to = turned.data();
    for (int32_t y = 0; y < nh; ++y)
        for (int32_t x = 0; x < nw; ++x) {
            // The loop visits each target pixel and works back to its source. The flip is undone
            // first and the turn second, which means the image is turned and then flipped;
            // swapping these steps would change the combined types.
            int32_t tx = (flip & 1) ? nw - 1 - x : x, ty = (flip & 2) ? nh - 1 - y : y;
            int32_t sx, sy;
            // For a 3 by 2 image and type 1, target (0, 0) gives sx = 0, sy = 2 - 1 - 0 = 1: the
            // bottom left pixel moves to the top left, a clockwise turn. With type 5 the flip
            // makes tx = 1, so sy = 0 and the top left pixel stays in its corner.
            switch (turns) {
            case 1: sx = ty; sy = h - 1 - tx; break;
            case 2: sx = w - 1 - tx; sy = h - 1 - ty; break;
            case 3: sx = w - 1 - ty; sy = tx; break;
            default: sx = tx; sy = ty; break;
            }
            reinterpret_cast<uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * turned.stride())[x] =
                reinterpret_cast<const uint32_t*>(from + static_cast<std::ptrdiff_t>(sy) * model.stride())[sx];
            // The straight colour moves with its pixel; otherwise get_pixel would compare the
            // surface with another pixel's colour and lose the exact value. These indexes count
            // pixels by width, while the surface rows above step by stride in bytes.
            turned.straight[static_cast<std::size_t>(y) * nw + x] = model.straight[static_cast<std::size_t>(sy) * w + sx];
        }
    turned.mark_dirty();
    // Swapping the contents keeps the model object that the image and its frame list share, along
    // with its format and resolution. Width and height follow because they are read from the
    // surface, and the old surface is destroyed with turned.
    std::swap(model.surface, turned.surface);
    std::swap(model.straight, turned.straight);
}

constexpr const char* kPropertyItemArray = "8606C0B8";  // PropertyItem[]
constexpr const char* kInt32Array = "A4A29720";         // Int32[]

// An item that is no GenObject, or whose Id is not held as an integer, counts as id 0.
int64_t property_id(const ObjectPtr& item) {
    auto object = std::dynamic_pointer_cast<gs::GenObject>(item);
    gs::Value id = object ? object->get("Id") : gs::Value{};
    const auto* value = std::get_if<int64_t>(&id);
    return value ? *value : 0;
}

// The stored PropertyItem of an id; ArgumentException, as GDI+ reports an
// id the image does not hold.
std::vector<ObjectPtr>::iterator property_item(d::ImageObject& image, int32_t id) {
    // Returns the first match as an iterator into the image's own list, so it is valid only until
    // that list changes.
    for (auto it = image.property_items.begin(); it != image.property_items.end(); ++it)
        if (property_id(*it) == id) return it;
    throw DotNetException{"System.ArgumentException", "Property cannot be found."};
}

// The bits add up: an image made in memory as 32bppArgb gives 16 + 2 = 18, and the same format
// read from a PNG gives 18 + 4096 + 8192 = 12306.
int32_t image_flags(const d::BitmapModel& model) {
    constexpr int32_t kHasAlpha = 2, kColorSpaceRgb = 16, kHasRealDpi = 4096, kHasRealPixelSize = 8192;
    int32_t flags = kColorSpaceRgb;
    if (d::pixel_format::has_alpha(model.pixel_format)) flags |= kHasAlpha;
    if (model.raw_format != d::RawFormat::memory_bmp) flags |= kHasRealDpi | kHasRealPixelSize;
    return flags;
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::Image {
void* call_000_FromFile(Call&, const gs::StringArg* filename) { return d::load_image(d::read_image_file(filename, "filename")); }
// The flag is ignored, as are those of the FromStream overloads below.
void* call_001_FromFile(Call& call, const gs::StringArg* filename, bool) { return call_000_FromFile(call, filename); }
void* call_000_FromStream(Call& call, const gs::VariantArg* stream) {
    return guarded(call, static_cast<void*>(nullptr), [&] { return d::load_image(d::read_image_stream(call, stream, "stream")); });
}
void* call_001_FromStream(Call& call, const gs::VariantArg* stream, bool) { return call_000_FromStream(call, stream); }
void* call_002_FromStream(Call& call, const gs::VariantArg* stream, bool, bool) { return call_000_FromStream(call, stream); }

// With no format given, the image is saved in the one recorded in its model.
void call_000_Save(Call& call, void* handle, const gs::StringArg* filename) {
    save_to(call, handle, own_format(handle), nullptr, filename, nullptr);
}
void call_001_Save(Call& call, void* handle, const gs::StringArg* filename, void* format) {
    save_to(call, handle, d::format_of(format, false), nullptr, filename, nullptr);
}
// The second argument of format_of tells it that the object is an encoder and not an image format.
// Only the overloads with encoder parameters pass any on to save_to; the others pass null.
void call_002_Save(Call& call, void* handle, const gs::StringArg* filename, void* encoder, void* encoder_params) {
    save_to(call, handle, d::format_of(encoder, true), encoder_params, filename, nullptr);
}
void call_003_Save(Call& call, void* handle, const gs::VariantArg* stream, void* format) {
    guarded(call, static_cast<void*>(nullptr), [&] { return save_to(call, handle, d::format_of(format, false), nullptr, nullptr, stream); });
}
void call_004_Save(Call& call, void* handle, const gs::VariantArg* stream, void* encoder, void* encoder_params) {
    guarded(call, static_cast<void*>(nullptr),
            [&] { return save_to(call, handle, d::format_of(encoder, true), encoder_params, nullptr, stream); });
}

int32_t call_000_GetFrameCount(Call&, void* handle, void* dimension) {
    // A dimension may be null. One that is given is resolved as a handle, but its value does not
    // affect the count.
    if (dimension) velmora::standin::deref(dimension);
    return d::bitmap_model(handle)->frames;
}
// The frames of a GIF; other images have one.
int32_t call_000_SelectActiveFrame(Call&, void* handle, void* dimension, int32_t frame_index) {
    if (dimension) velmora::standin::deref(dimension);
    auto image = d::image_object(handle);
    // An icon keeps several images in the same list, but they are not frames to select, so it
    // counts as one, like an image with an empty list.
    std::size_t count = image->images.empty() || image->type_name() == d::kIconType ? 1 : image->images.size();
    // The negative test comes first because the cast would turn -1 into a huge index. With three
    // frames, 0 to 2 pass.
    if (frame_index < 0 || static_cast<std::size_t>(frame_index) >= count) d::throw_invalid_parameter();
    // Only the pointer changes, so edits made to the earlier frame stay in images and return when
    // it is selected again. A model fetched before this call still refers to the earlier frame.
    if (count > 1) image->model = image->images[static_cast<std::size_t>(frame_index)];
    return 0;
}
void call_000_RotateFlip(Call&, void* handle, int32_t rotate_flip_type) { rotate_flip(*d::bitmap_model(handle), rotate_flip_type); }
uint8_t call_000_IsExtendedPixelFormat(Call&, int32_t pixfmt) { return d::pixel_format::is_extended(pixfmt); }
uint8_t call_000_IsCanonicalPixelFormat(Call&, int32_t pixfmt) { return d::pixel_format::is_canonical(pixfmt); }
int32_t call_000_GetPixelFormatSize(Call&, int32_t pixfmt) { return d::pixel_format::bits(pixfmt); }
uint8_t call_000_IsAlphaPixelFormat(Call&, int32_t pixfmt) { return d::pixel_format::has_alpha(pixfmt); }

void call_000_GetBounds(Call&, void* handle, int32_t, int32_t* page_unit_out, void* result) {
    auto model = d::bitmap_model(handle);
    *static_cast<d::RectangleFRec*>(result) = {0, 0, static_cast<double>(model->width()), static_cast<double>(model->height())};
    // The unit is written, not read, and a null pointer means that the caller does not want it.
    // The bounds are in pixels and start at 0, 0.
    if (page_unit_out) *page_unit_out = kGraphicsUnitPixel;
}
void get_PhysicalDimension(Call&, void* handle, void* result) {
    auto model = d::bitmap_model(handle);
    *static_cast<d::SizeFRec*>(result) = {static_cast<double>(model->width()), static_cast<double>(model->height())};
}
void get_Size(Call&, void* handle, void* result) {
    auto model = d::bitmap_model(handle);
    *static_cast<d::SizeRec*>(result) = {model->width(), model->height()};
}
int32_t get_Width(Call&, void* handle) { return d::bitmap_model(handle)->width(); }
int32_t get_Height(Call&, void* handle) { return d::bitmap_model(handle)->height(); }
float get_HorizontalResolution(Call&, void* handle) { return d::bitmap_model(handle)->dpi_x; }
float get_VerticalResolution(Call&, void* handle) { return d::bitmap_model(handle)->dpi_y; }
int32_t get_Flags(Call&, void* handle) { return image_flags(*d::bitmap_model(handle)); }
void* get_RawFormat(Call&, void* handle) { return d::format_object(own_format(handle)); }
int32_t get_PixelFormat(Call&, void* handle) { return d::bitmap_model(handle)->pixel_format; }
// Property items: the image keeps its own copies and hands out copies.
void call_000_RemovePropertyItem(Call&, void* handle, int32_t propid) {
    auto image = d::image_object(handle);
    // An unknown id throws from property_item before erase runs, so the list is left unchanged.
    image->property_items.erase(property_item(*image, propid));
}
void* call_000_GetPropertyItem(Call&, void* handle, int32_t propid) {
    auto image = d::image_object(handle);
    return velmora::standin::make_handle((*property_item(*image, propid))->clone());
}
void call_000_SetPropertyItem(Call&, void* handle, void* propitem) {
    auto image = d::image_object(handle);
    if (!propitem) velmora::standin::throw_null_reference();
    // The copy is taken before the search, so later changes to the caller's object do not reach
    // the image.
    ObjectPtr item = velmora::standin::deref(propitem)->clone();
    int64_t id = property_id(item);
    for (auto& held : image->property_items)
        if (property_id(held) == id) {
            // Replacing in place keeps the order: after setting ids 1, 2 and then 1 again, the
            // list is still 1, 2. The return matters because item has been moved from and must not
            // be appended below.
            held = std::move(item);
            return;
        }
    image->property_items.push_back(std::move(item));
}
void* get_PropertyIdList(Call&, void* handle) {
    std::vector<double> ids;
    // number_array is given doubles, which hold any 32-bit id exactly. The ids come out in the
    // same order as the items of get_PropertyItems.
    for (const auto& item : d::image_object(handle)->property_items) ids.push_back(static_cast<double>(property_id(item)));
    return velmora::standin::make_handle(velmora::standin::generic::number_array(kInt32Array, ids));
}
void* get_PropertyItems(Call&, void* handle) {
    std::vector<ObjectPtr> items;
    for (const auto& item : d::image_object(handle)->property_items) items.push_back(item->clone());
    return velmora::standin::make_handle(velmora::standin::generic::object_array(kPropertyItemArray, std::move(items)));
}
velmora::standin::PyObject* get_Tag(Call& call, void* handle) {
    return guarded(call, static_cast<velmora::standin::PyObject*>(nullptr),
                   [&] { return velmora::standin::interop::value_to_python(call.assembly, d::image_object(handle)->tag); });
}
void set_Tag(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        auto image = d::image_object(handle);
        // The cast treats one VariantArg type as the other, so the two declarations must keep the
        // same layout.
        image->tag = velmora::standin::interop::value_from_object_variant(
            call.assembly, reinterpret_cast<const velmora::standin::interop::VariantArg*>(value));
    });
}
}  // namespace velmora::standin::delegates::System::Drawing::Image

// ---------------------------------------------------------------- Bitmap

namespace {

void* new_bitmap(std::shared_ptr<d::BitmapModel> model) { return d::new_image(d::kBitmapType, std::move(model)); }

std::shared_ptr<d::BitmapModel> original_of(void* original) {
    if (!original) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'image')"};
    return d::bitmap_model(original);
}

}  // namespace

namespace velmora::standin::drawing {

// The result has the default 32bppArgb format whatever the source had, and takes over its
// resolution. A size outside the allowed range throws from the BitmapModel constructor before any
// drawing.
std::shared_ptr<BitmapModel> scaled(const BitmapModel& source, int32_t width, int32_t height) {
    auto model = std::make_shared<BitmapModel>(width, height);
    // Going through get_pixel and set_pixel carries the straight colours over, which painting with
    // cairo would lose to rounding.
    if (width == source.width() && height == source.height()) {  // the colours exactly as read
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) model->set_pixel(x, y, source.get_pixel(x, y));
        model->dpi_x = source.dpi_x;
        model->dpi_y = source.dpi_y;
        return model;
    }
    cairo_t* cr = cairo_create(model->surface);
    // The scale must be set before the source, because cairo fixes a source pattern to the
    // coordinate system in force when it is set. Going from 100 to 50 pixels wide gives a factor
    // of 0.5. The divisors cannot be 0, since no model has an empty side.
    cairo_scale(cr, static_cast<double>(width) / source.width(), static_cast<double>(height) / source.height());
    cairo_surface_flush(source.surface);
    cairo_set_source_surface(cr, source.surface, 0, 0);
    // The filter belongs to the source pattern, so it can be set only after
    // cairo_set_source_surface has created that pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Painting changes the surface but not the straight colours, which stay 0. get_pixel then
    // finds that a painted pixel no longer matches and derives its colour from the surface.
    cairo_paint(cr);
    cairo_destroy(cr);
    model->dpi_x = source.dpi_x;
    model->dpi_y = source.dpi_y;
    return model;
}

}  // namespace velmora::standin::drawing

namespace {

void check_format(int32_t format) {
    // This refuses the flag members, the last enumeration member and any value outside the table,
    // all of which have 0 bits.
    if (!d::pixel_format::is_pixel_format(format)) d::throw_invalid_parameter();
}

// The part `rect` of `source` in `format`; OutOfMemoryException outside it,
// as .NET answers.
void* cropped(void* handle, d::RectangleRec rect, int32_t format) {
    auto source = d::bitmap_model(handle);
    check_format(format);
    // Each limit is compared with the side minus the rectangle's size, because x + width could
    // overflow for huge values. For a 100 pixel wide source and a width of 40, x may be at most
    // 60. The positive size test before it keeps the subtraction in range.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x > source->width() - rect.width ||
        rect.y > source->height() - rect.height)
        throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    auto model = std::make_shared<d::BitmapModel>(rect.width, rect.height);
    // The format must be set before the pixels, since set_pixel consults it: 0x80C80000 copied
    // into a 24bpp image becomes 0xFFC80000.
    model->pixel_format = format;
    for (int32_t y = 0; y < rect.height; ++y)
        for (int32_t x = 0; x < rect.width; ++x) model->set_pixel(x, y, source->get_pixel(rect.x + x, rect.y + y));
    model->dpi_x = source->dpi_x;
    model->dpi_y = source->dpi_y;
    return new_bitmap(model);
}

uint32_t argb_of(const void* color) {
    const auto* c = static_cast<const d::ColorRec*>(color);
    // Widening to uint32_t comes before the shift; a plain byte would be promoted to int, where an
    // alpha of 128 or more shifted by 24 does not fit.
    return (uint32_t{c->a} << 24) | (uint32_t{c->r} << 16) | (uint32_t{c->g} << 8) | c->b;
}

void make_transparent(d::BitmapModel& model, uint32_t argb) {
    // Switching the format first lets the cleared pixels keep alpha 0. In a 24bpp image, set_pixel
    // would turn 0 into opaque black, 0xFF000000. The format changes even when no pixel matches.
    model.pixel_format = d::pixel_format::kFormat32bppArgb;
    for (int32_t y = 0; y < model.height(); ++y)
        for (int32_t x = 0; x < model.width(); ++x)
            if (model.get_pixel(x, y) == argb) model.set_pixel(x, y, 0);
}

// A rectangle locked in `format`: the description .NET hands out, with the
// stride of rows of that format.
void* lock_bits(void* handle, const void* rect_record, int32_t flags, int32_t format, void* data) {
    auto model = d::bitmap_model(handle);
    const auto& rect = *static_cast<const d::RectangleRec*>(rect_record);
    check_format(format);
    // The rectangle must lie inside the image, tested without sums that could overflow as in
    // cropped, and flags must have at least one of its three low bits set and no others.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x > model->width() - rect.width ||
        rect.y > model->height() - rect.height || flags < 1 || flags > 7)
        d::throw_invalid_parameter();
    // The lock covers the whole model and not just the rectangle, so a second lock is refused even
    // where the two do not overlap.
    if (model->locked) throw DotNetException{"System.InvalidOperationException", "Bitmap region is already locked."};
    // A BitmapData passed in is filled and returned as the same object; without one, a new object
    // is made.
    void* result = data ? gs::same_object(data) : gs::new_object("System.Drawing.Imaging.BitmapData");
    // Rows are rounded up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // = 4 units, so 16 bytes. The division must come before the multiplication by 4, or the
    // rounding is lost.
    int64_t stride = (static_cast<int64_t>(rect.width) * d::pixel_format::bits(format) + 31) / 32 * 4;
    gs::set_int(result, "Width", rect.width);
    gs::set_int(result, "Height", rect.height);
    gs::set_int(result, "Stride", stride);
    gs::set_int(result, "PixelFormat", format);
    gs::set_int(result, "Reserved", 0);
    // Set last, so that an exception while the description is being filled does not leave the
    // image locked.
    model->locked = true;
    return result;
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::Bitmap {
void* ctor_000_Bitmap(Call&, const gs::StringArg* filename) { return d::load_bitmap(d::read_image_file(filename, "filename")); }
void* ctor_001_Bitmap(Call& call, const gs::StringArg* filename, bool) { return ctor_000_Bitmap(call, filename); }
void* ctor_002_Bitmap(Call& call, const gs::VariantArg* stream) {
    return guarded(call, static_cast<void*>(nullptr), [&] { return d::load_bitmap(d::read_image_stream(call, stream, "stream")); });
}
void* ctor_003_Bitmap(Call&, int32_t width, int32_t height) { return new_bitmap(std::make_shared<d::BitmapModel>(width, height)); }
void* ctor_004_Bitmap(Call&, int32_t width, int32_t height, void* g) {
    if (!g) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'g')"};
    // Resolves the handle for its checks only; the object itself is not used.
    velmora::standin::deref(g);
    auto model = std::make_shared<d::BitmapModel>(width, height);
    // With this format, get_pixel reports colours as the premultiplied surface gives them,
    // rounding included.
    model->pixel_format = d::pixel_format::kFormat32bppPArgb;
    return new_bitmap(model);
}
void* ctor_005_Bitmap(Call&, int32_t width, int32_t height, int32_t format) {
    // The format is checked and recorded, but the pixels are kept in the same ARGB32 surface for
    // every format.
    check_format(format);
    auto model = std::make_shared<d::BitmapModel>(width, height);
    model->pixel_format = format;
    return new_bitmap(model);
}
void* ctor_006_Bitmap(Call&, void* original) {
    auto source = original_of(original);
    // Asking for the source's own size takes the exact copy path in scaled.
    return new_bitmap(d::scaled(*source, source->width(), source->height()));
}
void* ctor_007_Bitmap(Call&, void* original, const void* new_size) {
    const auto& size = *static_cast<const d::SizeRec*>(new_size);
    return new_bitmap(d::scaled(*original_of(original), size.width, size.height));
}
void* ctor_008_Bitmap(Call&, void* original, int32_t width, int32_t height) {
    return new_bitmap(d::scaled(*original_of(original), width, height));
}
void* ctor_009_Bitmap(Call& call, const gs::VariantArg* stream, bool) { return ctor_002_Bitmap(call, stream); }

void* call_000_Clone(Call&, void* handle, const void* rect, int32_t format) {
    const auto& r = *static_cast<const d::RectangleFRec*>(rect);
    // The four values become integers before cropped runs, so its limits are tested on whole
    // pixels.
    return cropped(handle, {d::unchecked_int(r.x), d::unchecked_int(r.y), d::unchecked_int(r.width), d::unchecked_int(r.height)}, format);
}
void* call_001_Clone(Call&, void* handle, const void* rect, int32_t format) {
    return cropped(handle, *static_cast<const d::RectangleRec*>(rect), format);
}
void call_000_MakeTransparent(Call&, void* handle) {
    auto model = d::bitmap_model(handle);
    // The colour to clear is that of the bottom left pixel, (0, 9) in an image 10 pixels high. It
    // is passed by value, so clearing that pixel does not change what the rest are compared with.
    make_transparent(*model, model->get_pixel(0, model->height() - 1));
}
void call_001_MakeTransparent(Call&, void* handle, const void* transparent_color) {
    make_transparent(*d::bitmap_model(handle), argb_of(transparent_color));
}
void* call_000_LockBits(Call&, void* handle, const void* rect, int32_t flags, int32_t format) {
    return lock_bits(handle, rect, flags, format, nullptr);
}
void* call_001_LockBits(Call&, void* handle, const void* rect, int32_t flags, int32_t format, void* bitmap_data) {
    // Null has to be refused here because lock_bits takes it as a request for a new object.
    if (!bitmap_data) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'bitmapData')"};
    return lock_bits(handle, rect, flags, format, bitmap_data);
}
void call_000_UnlockBits(Call&, void* handle, void* bitmapdata) {
    if (!bitmapdata) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'bitmapdata')"};
    // The object is only resolved; whether the image is locked is recorded in the model, so the
    // values in the description play no part.
    velmora::standin::deref(bitmapdata);
    auto model = d::bitmap_model(handle);
    if (!model->locked)
        throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
    model->locked = false;
}
void call_000_GetPixel(Call&, void* handle, int32_t x, int32_t y, void* result) {
    // The casts keep the low byte of each shift: 0x80C80A05 splits into alpha 0x80, red 0xC8,
    // green 0x0A and blue 0x05.
    uint32_t p = d::bitmap_model(handle)->get_pixel(x, y);
    *static_cast<d::ColorRec*>(result) = {static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16),
                                          static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 0};
}
void call_000_SetPixel(Call&, void* handle, int32_t x, int32_t y, const void* color) {
    auto model = d::bitmap_model(handle);
    // Tested before the coordinates, so an indexed image gives this exception even for a point
    // outside it.
    if (d::pixel_format::is_indexed(model->pixel_format))
        throw DotNetException{"System.InvalidOperationException", "SetPixel is not supported for images with indexed pixel formats."};
    model->set_pixel(x, y, argb_of(color));
}
void call_000_SetResolution(Call&, void* handle, float x_dpi, float y_dpi) {
    // The negated form also refuses NaN, which x_dpi <= 0 would let through. Both values are
    // tested before either is stored, so a refused call changes nothing.
    if (!(x_dpi > 0) || !(y_dpi > 0)) d::throw_invalid_parameter();
    auto model = d::bitmap_model(handle);
    model->dpi_x = x_dpi;
    model->dpi_y = y_dpi;
}
}  // namespace velmora::standin::delegates::System::Drawing::Bitmap
