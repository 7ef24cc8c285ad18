// The stand-in's System.Drawing.Icon: the images of an .ico file (PNG or BMP
// entries), one of them current, saved back as an .ico file; and how .NET
// makes an Image from file bytes.
#include <cstdlib>

#include "runtime/interop.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_load.h"
#include "gen_images_delegates.h"

namespace velmora::standin::drawing {

// Metafile formats are refused here as well as routed away in load_image, because load_bitmap can
// be called directly with any bytes. The handle is made only after both the frames and the
// property items have been read, so a throw from either leaves no half-filled image behind.
void* load_bitmap(const Bytes& data) {
    RawFormat format = sniff(data);
    if (format == RawFormat::wmf || format == RawFormat::emf) throw_invalid_parameter();
    auto frames = decode_frames(data);
    auto items = property_items_of(data);
    void* handle = new_image(kBitmapType, std::move(frames));
    image_object(handle)->property_items = std::move(items);
    return handle;
}

void* load_image(const Bytes& data) {
    RawFormat format = sniff(data);
    if (format == RawFormat::wmf || format == RawFormat::emf) return load_metafile(data);
    return load_bitmap(data);
}

}  // namespace velmora::standin::drawing

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::interop::guarded;

// Serves as both width and height wherever the caller gives no size.
constexpr int32_t kDefaultSize = 32;

// The image closest to width x height.
std::shared_ptr<d::BitmapModel> closest(const std::vector<std::shared_ptr<d::BitmapModel>>& images, int32_t width,
                                        int32_t height) {
    // Stays null for an empty list, so new_icon then builds its icon around a null current image.
    std::shared_ptr<d::BitmapModel> best;
    long best_distance = 0;
    for (const auto& image : images) {
        // The distance is the sum of the width and height differences. Asked for 40 x 40 among 16,
        // 32 and 48 pixel squares, the distances are 48, 16 and 16.
        long distance = std::labs(long{image->width()} - width) + std::labs(long{image->height()} - height);
        // The strict comparison keeps the earlier image on a tie, so in that example the 32 pixel
        // image wins over the 48 pixel one and the order of the entries matters.
        if (!best || distance < best_distance) best = image, best_distance = distance;
    }
    return best;
}

void* new_icon(std::vector<std::shared_ptr<d::BitmapModel>> images, int32_t width, int32_t height) {
    // Must run before the list is moved below, which empties it. The result points at an element
    // of the list and is not a copy of it.
    auto current = closest(images, width, height);
    auto icon = std::make_shared<d::ImageObject>(d::kIconType, current);
    icon->images = std::move(images);
    return velmora::standin::make_handle(icon);
}

// Bytes that sniff as anything but an icon get this ArgumentException before decode_icon sees
// them.
std::vector<std::shared_ptr<d::BitmapModel>> icon_images(const d::Bytes& data) {
    if (d::sniff(data) != d::RawFormat::icon)
        throw DotNetException{"System.ArgumentException", "Argument 'picture' must be a picture that can be used as a Icon."};
    return d::decode_icon(data);
}

// The new icon takes its image list from a clone of the original and picks the current image
// afresh for the requested size. It can therefore settle on another entry than the original had
// current.
void* from_icon(void* original, int32_t width, int32_t height) {
    if (!original) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'original')"};
    auto copy = std::static_pointer_cast<d::ImageObject>(d::image_object(original)->clone());
    return new_icon(copy->images, width, height);
}

// Shared by the three stream constructors, which differ only in how `size` yields the wanted width
// and height. It runs inside the guarded body, before the stream is read, so lambdas that capture
// a constructor's parameters by reference are still valid.
template <typename F>
void* from_stream(Call& call, const gs::VariantArg* stream, F&& size) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        auto [width, height] = size();
        return new_icon(icon_images(d::read_image_stream(call, stream, "stream")), width, height);
    });
}

// `record` must point to a SizeRec, since it is read in place with that layout.
std::pair<int32_t, int32_t> size_of(const void* record) {
    const auto& size = *static_cast<const d::SizeRec*>(record);
    return {size.width, size.height};
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::Icon {
void* ctor_000_Icon(Call&, void* original, int32_t width, int32_t height) { return from_icon(original, width, height); }
void* ctor_001_Icon(Call&, void* original, const void* size) {
    auto [width, height] = size_of(size);
    return from_icon(original, width, height);
}
void* ctor_002_Icon(Call& call, const gs::VariantArg* stream) {
    return from_stream(call, stream, [] { return std::pair{kDefaultSize, kDefaultSize}; });
}
void* ctor_003_Icon(Call& call, const gs::VariantArg* stream, int32_t width, int32_t height) {
    return from_stream(call, stream, [&] { return std::pair{width, height}; });
}
void* ctor_004_Icon(Call&, const gs::StringArg* file_name) {
    return new_icon(icon_images(d::read_image_file(file_name, "path")), kDefaultSize, kDefaultSize);
}
void* ctor_005_Icon(Call& call, const gs::VariantArg* stream, const void* size) {
    return from_stream(call, stream, [&] { return size_of(size); });
}
void* ctor_006_Icon(Call&, const gs::StringArg* file_name, int32_t width, int32_t height) {
    return new_icon(icon_images(d::read_image_file(file_name, "path")), width, height);
}
void* ctor_007_Icon(Call&, const gs::StringArg* file_name, const void* size) {
    auto [width, height] = size_of(size);
    return new_icon(icon_images(d::read_image_file(file_name, "path")), width, height);
}
// The icon of a file is the stand-in's plain application icon; the file must exist.
void* call_000_ExtractAssociatedIcon(Call&, const gs::StringArg* file_path) {
    d::read_file(file_path, "filePath", 0);  // it must exist; nothing of it is read
    auto image = std::make_shared<d::BitmapModel>(kDefaultSize, kDefaultSize);
    // Set by hand because this image does not come from a decoder. Nothing is drawn into it
    // either.
    image->raw_format = d::RawFormat::icon;
    return new_icon({image}, kDefaultSize, kDefaultSize);
}
void call_000_Save(Call& call, void* handle, const gs::VariantArg* output_stream) {
    guarded(call, 0, [&] {
        auto icon = d::image_object(handle);
        // Every image of the icon is encoded, not just the current one. The encoding is complete
        // before write_stream starts, so an encoder failure writes nothing to the stream.
        d::write_stream(call, output_stream, d::encode_icon(icon->images));
        return 0;
    });
}
void* call_000_ToBitmap(Call&, void* handle) {
    // The two formats below are set on a copy of the model, so the icon's own current image keeps
    // its icon format.
    auto model = std::make_shared<d::BitmapModel>(*d::bitmap_model(handle));
    model->pixel_format = d::pixel_format::kFormat32bppArgb;
    model->raw_format = d::RawFormat::memory_bmp;
    return d::new_image(d::kBitmapType, model);
}
// The size reported is that of the image chosen by closest, not the size asked for: a file holding
// only a 16 x 16 entry gives 16 even when opened at 32 x 32.
int32_t get_Height(Call&, void* handle) { return d::bitmap_model(handle)->height(); }
int32_t get_Width(Call&, void* handle) { return d::bitmap_model(handle)->width(); }
void get_Size(Call&, void* handle, void* result) {
    auto model = d::bitmap_model(handle);
    *static_cast<d::SizeRec*>(result) = {model->width(), model->height()};
}
}  // namespace velmora::standin::delegates::System::Drawing::Icon
