// The presentation's stored pictures and their collection: a PPImage keeps
// the encoded bytes it was given (from bytes, a stream, a drawing image, an
// SVG image or another picture) and answers its size and content type from
// them, decoded by the drawing stand-in's decoders once per content.
#include <functional>
#include <mutex>

#include "presentation/media/media_model.h"
#include "presentation/media/media_shims.h"
#include "drawing/images/image_files.h"
#include "drawing/images/media_types.h"
#include "drawing/images/image_load.h"
#include "gen_media_images_delegates.h"

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;

// A stored picture with its decoded form cached beside its bytes.
class PictureObject : public gen::GenObject {
public:
    PictureObject() : gen::GenObject(kPictureType) {}
    PictureObject(const PictureObject& other) : gen::GenObject(other) {}
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<PictureObject>(*this); }

    std::shared_ptr<const d::BitmapModel> decoded() const {
        Bytes data = binary_data(*this);
        std::lock_guard lock(m_mutex);
        if (!m_decoded_once || data != m_decoded_from) {
            m_decoded = decode(data);
            m_decoded_from = std::move(data);
            m_decoded_once = true;
        }
        return m_decoded;
    }

    static std::shared_ptr<const d::BitmapModel> decode(const Bytes& data) {
        if (data.empty()) return nullptr;
        try {
            void* handle = d::load_image(data);
            std::shared_ptr<d::BitmapModel> model = d::bitmap_model(handle);
            free_handle(handle);
            return model;
        } catch (const DotNetException&) {
            return nullptr;
        }
    }

private:
    mutable std::mutex m_mutex;
    mutable bool m_decoded_once = false;
    mutable Bytes m_decoded_from;
    mutable std::shared_ptr<const d::BitmapModel> m_decoded;
};

const bool registered = [] {
    gen::register_object_maker(kPictureType, [] { return std::shared_ptr<gen::GenObject>(std::make_shared<PictureObject>()); });
    return true;
}();

Gen picture_argument(const gs::VariantArg* arg, const char* name) {
    Gen picture = required(arg, name);
    if (!gs::is_assignable(picture->type_name(), "Velmora.Dudeze.IPPImage"))
        throw DotNetException{"System.InvalidCastException", "The object is not a picture."};
    return picture;
}

}  // namespace

Bytes binary_data(const gen::GenObject& object) {
    gen::Value value = object.get("BinaryData");
    if (auto* data = std::get_if<Bytes>(&value)) return std::move(*data);
    return {};
}

std::shared_ptr<const d::BitmapModel> decoded_picture(const gen::GenObject& picture) {
    if (auto* cached = dynamic_cast<const PictureObject*>(&picture)) return cached->decoded();
    return PictureObject::decode(binary_data(picture));
}

std::string image_content_type(const Bytes& data) {
    const char* type = d::media_type_of(d::sniff(data));
    return type ? type : "application/octet-stream";
}

std::shared_ptr<gen::GenObject> new_picture(Bytes data) {
    if (!PictureObject::decode(data)) d::throw_invalid_parameter();
    return kept_picture(std::move(data));
}

std::shared_ptr<gen::GenObject> kept_picture(Bytes data) {
    auto picture = gen::make_object(kPictureType);
    picture->set("BinaryData", std::move(data));
    picture->set("SvgImage", ObjectPtr());
    return picture;
}

// ---------------------------------------------------------------- shims

namespace {

struct PictureShims {
    // Adds a picture of `data` to the collection and hands it out.
    static void add(Call& call, void* handle, Out* out, const std::function<Gen()>& make) {
        guarded(call, [&] {
            auto pictures = gs::self(handle);
            Gen picture = make();
            pictures->add_item(ObjectPtr(picture));
            set_result(out, picture);
        });
    }
    static void add_bytes(Call& call, void* handle, const gs::BytesArg* data, Out* out) {
        add(call, handle, out, [&] { return new_picture(bytes_of(data, "buffer")); });
    }
    static void add_stream(Call& call, void* handle, const gs::VariantArg* stream, Out* out) {
        // Read at once whatever the loading behaviour: nothing keeps the caller's stream.
        add(call, handle, out, [&] { return new_picture(d::read_image_stream(call, stream, "stream")); });
    }
    static void add_image(Call& call, void* handle, void* image, Out* out) {
        add(call, handle, out, [&] { return new_picture(image_bytes(image)); });
    }
    static void add_svg(Call& call, void* handle, const gs::VariantArg* svg, Out* out) {
        add(call, handle, out, [&] {
            Gen source = required(svg, "svgImage");
            Gen picture = new_picture(svg_to_png(svg_bytes(*source)));
            picture->set("SvgImage", ObjectPtr(source));
            return picture;
        });
    }
    // A picture of this collection is handed back as it is; another is copied in.
    static void add_picture(Call& call, void* handle, const gs::VariantArg* source, Out* out) {
        guarded(call, [&] {
            auto pictures = gs::self(handle);
            Gen picture = picture_argument(source, "imageSource");
            if (pictures->find_item(picture.get()) < 0) {
                Gen copy = new_picture(binary_data(*picture));
                copy->set("SvgImage", picture->get("SvgImage"));
                pictures->add_item(ObjectPtr(copy));
                picture = copy;
            }
            set_result(out, picture);
        });
    }

    static void replace(Call& call, void* handle, const std::function<Gen()>& make) {
        guarded(call, [&] {
            auto picture = gs::self(handle);
            Gen other = make();
            picture->set("BinaryData", binary_data(*other));
            picture->set("SvgImage", other->get("SvgImage"));
        });
    }

    static int32_t dimension(Call& call, void* handle, bool width) {
        return guarded<int32_t>(call, 0, [&] {
            auto model = decoded_picture(*gs::self(handle));
            return model ? (width ? model->width() : model->height()) : 0;
        });
    }
    static PyObject* content_type(Call& call, void* handle) {
        return guarded<PyObject*>(call, nullptr, [&] {
            std::string type = image_content_type(binary_data(*gs::self(handle)));
            return gs::make_str(call, utf16(type));
        });
    }
    // A new drawing image of the picture's bytes (null when they hold none).
    static void* system_image(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&]() -> void* {
            Bytes data = binary_data(*gs::self(handle));
            if (data.empty()) return nullptr;
            return d::load_image(data);
        });
    }
};

}  // namespace

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;
using MOut = gsn::ObjectOutArg;

namespace velmora::standin::delegates::Velmora::Dudeze::ImageCollection {
void call_000_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_picture(c, h, s, r); }
void call_001_AddImage(Call& c, void* h, void* i, MOut* r) { m::PictureShims::add_image(c, h, i, r); }
void call_002_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_stream(c, h, s, r); }
void call_003_AddImage(Call& c, void* h, const gsn::VariantArg* s, int32_t, MOut* r) { m::PictureShims::add_stream(c, h, s, r); }
void call_004_AddImage(Call& c, void* h, const gsn::BytesArg* b, MOut* r) { m::PictureShims::add_bytes(c, h, b, r); }
void call_005_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_svg(c, h, s, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ImageCollection

namespace velmora::standin::delegates::Velmora::Dudeze::IImageCollection {
void call_000_AddImage(Call& c, void* h, void* i, MOut* r) { m::PictureShims::add_image(c, h, i, r); }
void call_001_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_stream(c, h, s, r); }
void call_002_AddImage(Call& c, void* h, const gsn::VariantArg* s, int32_t, MOut* r) { m::PictureShims::add_stream(c, h, s, r); }
void call_003_AddImage(Call& c, void* h, const gsn::BytesArg* b, MOut* r) { m::PictureShims::add_bytes(c, h, b, r); }
void call_004_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_picture(c, h, s, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IImageCollection

namespace velmora::standin::delegates::Velmora::Dudeze::PPImage {
void call_000_ReplaceImage(Call& c, void* h, const gsn::BytesArg* b) {
    m::PictureShims::replace(c, h, [&] { return m::new_picture(m::bytes_of(b, "newImageData")); });
}
void call_001_ReplaceImage(Call& c, void* h, void* i) {
    m::PictureShims::replace(c, h, [&] { return m::new_picture(m::image_bytes(i)); });
}
void call_002_ReplaceImage(Call& c, void* h, const gsn::VariantArg* p) {
    m::PictureShims::replace(c, h, [&] { return m::required(p, "newImage"); });
}
void* get_SystemImage(Call& c, void* h) { return m::PictureShims::system_image(c, h); }
PyObject* get_ContentType(Call& c, void* h) { return m::PictureShims::content_type(c, h); }
int32_t get_Width(Call& c, void* h) { return m::PictureShims::dimension(c, h, true); }
int32_t get_Height(Call& c, void* h) { return m::PictureShims::dimension(c, h, false); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PPImage
