// Image wrappers: an ImageWrapper holds a drawing image (one it was given, or
// one read from a stream or file) and saves it in the format asked; the
// factory makes them.
#include <cstring>
#include <iterator>

#include "presentation/media/media_shims.h"
#include "gen/member_table.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_load.h"
#include "gen_media_images_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;
constexpr const char* kWrapperType = "Velmora.Dudeze.ImageWrapper";

// Two steps can come up empty: get_if when the property holds no object, and the cast when the
// object is null or not an ImageObject. Both end in the same NullReferenceException, so callers
// may use the result unchecked.
std::shared_ptr<d::ImageObject> wrapped(void* handle) {
    Gen wrapper = gs::self(handle);
    gen::Value value = wrapper->get(prop::Image);
    auto* object = std::get_if<ObjectPtr>(&value);
    auto image = object ? std::dynamic_pointer_cast<d::ImageObject>(*object) : nullptr;
    if (!image) throw DotNetException{"System.NullReferenceException", "Object reference not set to an instance of an object."};
    return image;
}

// The format a PPImageFormat value names.
d::RawFormat format_of(int32_t value) {
    namespace e = velmora::standin::enums::Velmora::Dudeze;
    static constexpr gs::MemberRow<d::RawFormat> formats[] = {
        {e::PPImageFormat::Bmp, d::RawFormat::bmp},   {e::PPImageFormat::Emf, d::RawFormat::emf},
        {e::PPImageFormat::Exif, d::RawFormat::exif}, {e::PPImageFormat::Gif, d::RawFormat::gif},
        {e::PPImageFormat::Icon, d::RawFormat::icon}, {e::PPImageFormat::Jpeg, d::RawFormat::jpeg},
        {e::PPImageFormat::MemoryBmp, d::RawFormat::memory_bmp}, {e::PPImageFormat::Png, d::RawFormat::png},
        {e::PPImageFormat::Tiff, d::RawFormat::tiff}, {e::PPImageFormat::Wmf, d::RawFormat::wmf}};
    // Checked at compile time, so the table and the enum are kept in step when either changes.
    static_assert(gs::one_row_per_member(formats, e::PPImageFormat));
    if (const d::RawFormat* format = gs::member_row(formats, value)) return *format;
    // Reached only by a value with no row, such as an undefined number cast to the enum. The png
    // below is returned only if this call comes back.
    gs::check_member(false, "imageFormat", value, "PPImageFormat");
    return d::RawFormat::png;
}

// A null format means the image's own raw_format, so an image is saved as the kind it was loaded
// or marked as.
Bytes encoded(void* handle, const d::RawFormat* format) {
    auto image = wrapped(handle);
    return d::encode(*image->model, format ? *format : image->model->raw_format, 75);
}

void make_wrapper(Out* out, ObjectPtr image) {
    auto wrapper = gen::make_object(kWrapperType);
    // The wrapper holds the image object it is given, not a copy of its pixels.
    model::set(*wrapper, field::Image, std::move(image));
    set_result(out, wrapper);
}

// load_image hands out a handle, while the wrapper needs an ObjectPtr. deref must come before
// free_handle, so that the image has another owner when the handle goes; without the free, the
// handle would stay behind.
ObjectPtr loaded(const Bytes& data) {
    void* handle = d::load_image(data);
    ObjectPtr image = deref(handle);
    free_handle(handle);
    return image;
}

}  // namespace

struct WrapperShims {
    static void save(Call& call, void* handle, const gs::StringArg* path, const int32_t* format) {
        guarded(call, [&] {
            // memory_bmp is only a filler for the case without a format: encoded then gets a null
            // pointer and never sees it.
            d::RawFormat raw = format ? format_of(*format) : d::RawFormat::memory_bmp;
            // The bytes are complete before write_file starts, so a missing image or a failed
            // encoding leaves the file untouched.
            d::write_file(path, encoded(handle, format ? &raw : nullptr));
        });
    }
    static void save_stream(Call& call, void* handle, const gs::VariantArg* stream, int32_t format) {
        guarded(call, [&] {
            d::RawFormat raw = format_of(format);
            // Format and encoding are settled first here too, so nothing reaches the stream if
            // either fails.
            Bytes data = encoded(handle, &raw);
            d::write_stream(call, stream, data);
        });
    }
    static void* image(Call& call, void* handle) {
        // The caller gets a new handle to the image the wrapper itself holds, so changes made
        // through it show in later saves.
        return guarded<void*>(call, nullptr, [&] { return make_handle(wrapped(handle)); });
    }
    static void size(Call& call, void* handle, void* out) {
        guarded(call, [&] {
            auto image = wrapped(handle);
            // Width, then height: a 640 by 480 image gives {640, 480}. The 8 bytes are copied with
            // memcpy because `out` is untyped, and it must have room for both.
            int32_t size[2] = {image->model->width(), image->model->height()};
            std::memcpy(out, size, sizeof size);
        });
    }
    static void create(Call& call, void* image, Out* out) {
        guarded(call, [&] {
            if (!image) null_argument("image");
            // Called for its check alone; the result is not used. It runs before make_wrapper, so
            // no wrapper is made around another kind of object.
            d::image_object(image);  // InvalidCastException for anything but an image
            make_wrapper(out, deref(image));
        });
    }
    static void create_stream(Call& call, const gs::VariantArg* stream, Out* out) {
        // Reading, loading and wrapping run innermost first, so `out` is set only once the image
        // has loaded.
        guarded(call, [&] { make_wrapper(out, loaded(d::read_image_stream(call, stream, "stream"))); });
    }
    static void create_file(Call& call, const gs::StringArg* path, Out* out) {
        guarded(call, [&] { make_wrapper(out, loaded(d::read_image_file(path, "fileName"))); });
    }
};

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;

namespace velmora::standin::delegates::Velmora::Dudeze::ImageWrapper {
// The null format selects the image's own format, unlike the overloads below, which name one.
void call_000_Save(Call& c, void* h, const gsn::StringArg* f) { m::WrapperShims::save(c, h, f, nullptr); }
void call_001_Save(Call& c, void* h, const gsn::VariantArg* s, int32_t f) { m::WrapperShims::save_stream(c, h, s, f); }
// The address is that of this call's own parameter, so save must not keep it beyond the call; it
// reads the value while running.
void call_002_Save(Call& c, void* h, const gsn::StringArg* p, int32_t f) { m::WrapperShims::save(c, h, p, &f); }
void* get_Image(Call& c, void* h) { return m::WrapperShims::image(c, h); }
void get_Size(Call& c, void* h, void* r) { m::WrapperShims::size(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ImageWrapper

namespace velmora::standin::delegates::Velmora::Dudeze::ImageWrapperFactory {
void call_000_CreateImageWrapper(Call& c, void*, void* i, gsn::ObjectOutArg* r) { m::WrapperShims::create(c, i, r); }
// This overload and the next differ only in where the bytes come from; both pass through loaded
// and end in make_wrapper, as the image overload does.
void call_001_CreateImageWrapper(Call& c, void*, const gsn::VariantArg* s, gsn::ObjectOutArg* r) {
    m::WrapperShims::create_stream(c, s, r);
}
void call_002_CreateImageWrapper(Call& c, void*, const gsn::StringArg* f, gsn::ObjectOutArg* r) {
    m::WrapperShims::create_file(c, f, r);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ImageWrapperFactory
