// The presentation's stored pictures and their collection: a PPImage keeps
// the encoded bytes it was given (from bytes, a stream, a drawing image, an
// SVG image or another picture) and answers its size and content type from
// them. A picture is checked by its header when stored and decoded when
// first drawn, once per content, into a cache bounded in bytes.
#include <openssl/evp.h>

#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

#include "presentation/media/media_model.h"
#include "presentation/media/media_shims.h"
#include "runtime/hex.h"
#include "drawing/images/image_codecs.h"
#include "drawing/images/image_files.h"
#include "drawing/images/media_types.h"
#include "drawing/images/image_load.h"
#include "drawing/images/metafile_player.h"
#include "drawing/images/png_stream.h"
#include "presentation/warnings/warnings.h"
#include "gen_media_images_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;

// Null stands for both "no bytes" and "not an image", so callers need one test. Only
// DotNetException is turned into null; anything else, such as a failed allocation, goes on to the
// caller.
std::shared_ptr<const d::BitmapModel> decode(const Bytes& data) {
    if (data.empty()) return nullptr;
    try {
        void* handle = d::load_image(data);
        std::shared_ptr<d::BitmapModel> model = d::bitmap_model(handle);
        // The shared pointer taken above keeps the model alive, so the temporary handle can go at
        // once.
        free_handle(handle);
        return model;
    } catch (const DotNetException&) {
        return nullptr;
    }
}

// The decoded pictures most recently drawn, by content, within a budget of
// their pixels' bytes (one picture larger than the budget is not kept).
class DecodedPictures {
public:
    // 256 << 20 is 268,435,456 bytes. With kEntryCost at 256, even entries without pixels are
    // bounded: at most 1,048,576 of them fit.
    static constexpr std::size_t kBudget = std::size_t{256} << 20;
    // What an entry costs beside its pixels (and all a picture that is no image costs).
    static constexpr std::size_t kEntryCost = 256;

    // Looks the content up under the lock, decodes without it on a miss, then takes the lock again
    // to store the result. The returned DrawnPicture shares its parts with the cache entry, so
    // evicting the entry later does not take them from a caller still drawing.
    DrawnPicture get(const Bytes& data) {
        std::string key = content_digest(data);
        {
            std::lock_guard lock(m_mutex);
            if (auto found = m_index.find(key); found != m_index.end()) {
                // splice relinks the node without copying it, so the iterators held in m_index
                // stay valid.
                m_recent.splice(m_recent.begin(), m_recent, found->second);
                return found->second->picture;
            }
        }
        // The key is the raw digest; the id handed out is the same digest in hex, 64 characters
        // for 32 bytes. A picture that fails to decode gets its id too, and is cached with a null
        // model so that it is not tried again at each use.
        DrawnPicture picture{decode(data), nullptr, nullptr, hex(key)};  // decoded outside the lock: it may be long
        std::size_t cost = kEntryCost;
        if (picture.model) {
            // A model with a stride of 4,000 bytes and a height of 800 costs 3,200,000 + 256 =
            // 3,200,256. What is kept beside the pixels is added below, so the budget covers the
            // embedded forms as well.
            cost += static_cast<std::size_t>(picture.model->stride()) * static_cast<std::size_t>(picture.model->height());
            if (d::sniff(data) == d::RawFormat::jpeg) {
                picture.jpeg = std::make_shared<const Bytes>(data);
                cost += data.size();
            } else if (picture.model->raw_format == d::RawFormat::png) {
                picture.png = d::png_stream(data);
                if (picture.png) cost += picture.png->data.size() + picture.png->palette.size();
            }
            const d::RawFormat format = picture.model->raw_format;
            if (format == d::RawFormat::emf || format == d::RawFormat::wmf) {
                // Filled in by the recording with the pixels of the bitmaps it holds, counted at
                // four bytes each below: 1,000 pixels add 4,000 bytes.
                int64_t bitmap_pixels = 0;
                if (cairo_surface_t* vectors = d::record_metafile(data, picture.metafile_problem, &bitmap_pixels)) {
                    // The shared pointer takes over the surface's reference and releases it with
                    // cairo's own function when the last copy of the picture goes.
                    picture.vectors.reset(vectors, &cairo_surface_destroy);
                    // a recording holds about what its records do, and its bitmaps
                    cost += data.size() + static_cast<std::size_t>(bitmap_pixels) * 4;
                }
            }
        }
        // Storing such a picture would push out every other entry and then itself. It is returned
        // uncached and decoded again next time.
        if (cost > kBudget) return picture;
        std::lock_guard lock(m_mutex);
        // Another thread may have decoded the same content while the lock was free. Its entry wins
        // and this result is dropped, so m_recent never holds two entries for one key.
        if (auto found = m_index.find(key); found != m_index.end()) return found->second->picture;
        m_recent.push_front(Entry{key, picture, cost});
        // The entry above already copied the key, so it may be moved from here.
        m_index.emplace(std::move(key), m_recent.begin());
        m_bytes += cost;
        // Evicts from the least recently used end. The new entry is at the front and costs no more
        // than the budget, so the loop stops before reaching it. Cost and key are read from the
        // back entry before it is popped.
        while (m_bytes > kBudget) {
            m_bytes -= m_recent.back().cost;
            m_index.erase(m_recent.back().key);
            m_recent.pop_back();
        }
        return picture;
    }

private:
    static std::string hex(const std::string& digest) {
        std::string out;
        for (unsigned char c : digest) append_hex(out, c);
        return out;
    }

    struct Entry {
        std::string key;
        DrawnPicture picture;
        std::size_t cost;
    };
    std::mutex m_mutex;
    // Owns the entries; m_index only points into it, so both must change together under m_mutex,
    // and m_bytes must stay the sum of the entries' costs.
    std::list<Entry> m_recent;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::size_t m_bytes = 0;
};

DecodedPictures& decoded_pictures() {
    static auto* cache = new DecodedPictures;  // outlives every drawing thread
    return *cache;
}

// A stored picture's bytes are checked by their header where the format
// has one the decoders check, else by decoding them.
bool acceptable_picture(const Bytes& data) {
    // Empty data is refused here, before a decoder sees it.
    if (data.empty()) return false;
    try {
        // There are three outcomes: true accepts the picture, an exception refuses it, and false
        // means only that the header settles nothing, so the full decode below decides.
        if (d::check_image_header(data)) return true;
    } catch (const DotNetException&) {
        return false;
    }
    return decode(data) != nullptr;
}

// A stored picture or OLE object's data whose bytes, held packed, are
// inflated into their property when it is first read.
class PackedHolder : public gen::GenObject {
public:
    // The table is kept by address, so it must outlive the object; packed_object passes
    // function-level statics.
    PackedHolder(std::string_view type, const gen::UnsetTable& table, Unpacker unpack)
        : GenObject(type), m_table(&table), m_unpack(unpack) {}
    // The copy has to be a PackedHolder again: the casts in unpack() and stored_bytes() rely on
    // it, and a plain GenObject could not inflate its packed bytes.
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<PackedHolder>(*this); }
    const gen::UnsetTable* unset() const override { return m_table; }
    Bytes unpacked(const Bytes& packed) const { return m_unpack(packed); }

    // The table row takes the address of this function, which leaves no room for a captured
    // property name. The name therefore comes in as a template argument, through the address of a
    // constant.
    template <const char* const* Property>
    static void unpack(gen::GenObject& object) {
        Bytes packed = model::get(object, field::PackedData);
        // With nothing packed the property is left unset.
        if (packed.empty()) return;
        // The property is set before the packed bytes are removed. If the unpacker raises, the
        // object still holds its packed data and the next read meets the same error rather than an
        // empty picture.
        object.set(*Property, static_cast<const PackedHolder&>(object).unpacked(packed));
        object.remove(prop::PackedData);
    }

private:
    const gen::UnsetTable* m_table;
    Unpacker m_unpack;
};

// A template argument needs an object with a fixed address, which these two constants provide;
// unpack() reads the name through it.
constexpr const char* const kBinaryData = prop::BinaryData;
constexpr const char* const kEmbeddedFileData = prop::EmbeddedFileData;

}  // namespace

// Follows the same path as read_picture() but answers false where that one raises. The two must be
// changed together, or a picture would pass here and then be refused when read.
bool readable_picture(const Bytes& data) {
    try {
        const d::RawFormat format = d::sniff(data);
        if (format == d::RawFormat::emf || format == d::RawFormat::wmf) {
            d::MetafileFrame frame = d::metafile_frame(data);
            // A metafile whose frame has no positive width and height is not refused yet; it falls
            // through to the full check.
            if (frame.width > 0 && frame.height > 0) return true;
        }
        return acceptable_picture(data);
    } catch (const DotNetException&) {
        return false;
    }
}

namespace {

// A missing argument is reported by required() first; an object of a type not assignable to
// IPPImage then gives InvalidCastException.
Gen picture_argument(const gs::VariantArg* arg, const char* name) {
    Gen picture = required(arg, name);
    if (!gs::is_assignable(picture->type_name(), "Velmora.Dudeze.IPPImage"))
        throw DotNetException{"System.InvalidCastException", "The object is not a picture."};
    return picture;
}

}  // namespace

Bytes binary_data(const gen::GenObject& object) { return stored_bytes(object, prop::BinaryData); }

// A holder has one packed value and no record of which property it is for, so callers must pass
// the property the object was made with. Once that property is stored itself, the packed value is
// ignored.
Bytes packed_data(const gen::GenObject& object, const char* property) {
    auto* holder = dynamic_cast<const PackedHolder*>(&object);
    return holder && !object.stores(property) ? model::get(object, field::PackedData) : Bytes{};
}

// The object is const and stays packed, so each call on packed data inflates it again; a caller
// needing the bytes twice should keep the result.
Bytes stored_bytes(const gen::GenObject& object, const char* property) {
    Bytes packed = packed_data(object, property);
    if (!packed.empty()) return static_cast<const PackedHolder&>(object).unpacked(packed);
    gen::Value value = object.get(property);
    // A property that is unset or holds another kind of value gives empty bytes, not an error.
    auto* bytes = std::get_if<Bytes>(&value);
    return bytes ? std::move(*bytes) : Bytes{};
}

// The property is compared by its text, and any name other than BinaryData selects the OLE table.
// The unpacker is not run here, so a damaged part raises only on first read.
std::shared_ptr<gen::GenObject> packed_object(std::string_view type, const char* property, Bytes packed,
                                              Unpacker unpack) {
    static const gen::UnsetTable picture{{prop::BinaryData, {}, &PackedHolder::unpack<&kBinaryData>}};
    static const gen::UnsetTable ole{{prop::EmbeddedFileData, {}, &PackedHolder::unpack<&kEmbeddedFileData>}};
    auto object =
        std::make_shared<PackedHolder>(type, std::string_view(property) == prop::BinaryData ? picture : ole, unpack);
    model::set(*object, field::PackedData, std::move(packed));
    // Stored pictures start with a null SVG source here as in kept_picture(), so both kinds carry
    // the same properties.
    if (std::string_view(type) == kPictureType) model::set(*object, field::SvgImage, ObjectPtr());
    return object;
}

// The result is raw bytes, not text, and may contain zero bytes; its length must be taken from the
// string.
std::string content_digest(const Bytes& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr)) throw std::bad_alloc();
    return std::string(reinterpret_cast<const char*>(digest), length);
}

// Without bytes the result is blank, its id included, and the cache is not touched. Bytes that do
// not decode give a null model but still an id, so callers test the model, not the id.
DrawnPicture drawn_picture(const gen::GenObject& picture) {
    Bytes data = binary_data(picture);
    if (data.empty()) return {};
    return decoded_pictures().get(data);
}

// The problem text is cached with the picture, so a drawing served from the cache can warn just as
// the first one did.
void warn_if_cut(const DrawnPicture& picture) {
    if (!picture.metafile_problem.empty())
        warnings::warn(warnings::current(), warnings::Type::minor_formatting_loss,
                       "A metafile picture is drawn only up to a malformed record (" + picture.metafile_problem + ").");
}

std::shared_ptr<const d::BitmapModel> decoded_picture(const gen::GenObject& picture) {
    return drawn_picture(picture).model;
}

// Only the signature is looked at, so a damaged file with an intact start still gets its image
// type. Unrecognized data is named as a plain byte stream.
std::string image_content_type(const Bytes& data) {
    const char* type = d::media_type_of(d::sniff(data));
    return type ? type : "application/octet-stream";
}

// The check comes before any object is made, and the bytes are moved only once they have passed.
std::shared_ptr<gen::GenObject> new_picture(Bytes data) {
    if (!acceptable_picture(data)) d::throw_invalid_parameter();
    return kept_picture(std::move(data));
}

// Unlike readable_picture(), this lets an exception from reading the metafile's frame reach the
// caller.
std::shared_ptr<gen::GenObject> read_picture(Bytes data) {
    const d::RawFormat format = d::sniff(data);
    if (format == d::RawFormat::emf || format == d::RawFormat::wmf) {
        d::MetafileFrame frame = d::metafile_frame(data);
        if (frame.width > 0 && frame.height > 0) return kept_picture(std::move(data));
    }
    return new_picture(std::move(data));
}

// The common end of new_picture() and read_picture(). The SVG source starts as null; add_svg()
// overwrites it afterwards.
std::shared_ptr<gen::GenObject> kept_picture(Bytes data) {
    auto picture = gen::make_object(kPictureType);
    model::set(*picture, field::BinaryData, std::move(data));
    model::set(*picture, field::SvgImage, ObjectPtr());
    return picture;
}

// ---------------------------------------------------------------- shims

namespace {

// The bodies behind the overloads at the end. They keep no state: each resolves the handle it gets
// and works within guarded().
struct PictureShims {
    // Adds a picture of `data` to the collection and hands it out.
    static void add(Call& call, void* handle, Out* out, const std::function<Gen()>& make) {
        // make() runs before add_item(), so when it raises, because of a null argument or bytes
        // that are no image, the collection is unchanged.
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
        // A drawing image has no stored file to copy, so image_bytes() encodes it; the bytes kept
        // may differ from the file it was loaded from.
        add(call, handle, out, [&] { return new_picture(image_bytes(image)); });
    }
    static void add_svg(Call& call, void* handle, const gs::VariantArg* svg, Out* out) {
        add(call, handle, out, [&] {
            Gen source = required(svg, "svgImage");
            // The picture holds the PNG drawn from the SVG, so whoever draws it needs only pixels.
            // The source object is attached afterwards because new_picture() sets that field to
            // null.
            Gen picture = new_picture(svg_to_png(svg_bytes(*source)));
            model::set(*picture, field::SvgImage, ObjectPtr(source));
            return picture;
        });
    }
    // A picture of this collection is handed back as it is; another is copied in.
    static void add_picture(Call& call, void* handle, const gs::VariantArg* source, Out* out) {
        guarded(call, [&] {
            auto pictures = gs::self(handle);
            Gen picture = picture_argument(source, "imageSource");
            // The search is for this very object, not for equal content: a different picture with
            // the same bytes is copied in and becomes a second item.
            if (pictures->find_item(picture.get()) < 0) {
                // binary_data() inflates a packed source, so the copy holds plain bytes.
                // new_picture() checks them, which means a picture kept although undecodable
                // cannot be added this way.
                Gen copy = new_picture(binary_data(*picture));
                model::copy(*copy, *picture, field::SvgImage);
                pictures->add_item(ObjectPtr(copy));
                picture = copy;
            }
            set_result(out, picture);
        });
    }

    // The picture object stays the same, so whatever refers to it shows the new content. make()
    // comes first; if it raises, the old picture is untouched.
    static void replace(Call& call, void* handle, const std::function<Gen()>& make) {
        guarded(call, [&] {
            auto picture = gs::self(handle);
            Gen other = make();
            // The bytes are taken out as a separate value before the property is written, so
            // replacing a picture with itself works, even one still packed.
            model::set(*picture, field::BinaryData, binary_data(*other));
            // Any packed bytes belong to the old picture; they are dropped now that the property
            // holds its own.
            picture->remove(prop::PackedData);
            // This also clears: a replacement made from bytes or a drawing image has a null SVG
            // source, so the old source does not stay with the new pixels.
            model::copy(*picture, *other, field::SvgImage);
        });
    }

    // The size comes from the decoded model, so the first call may decode the picture; asking for
    // width and then height decodes once while the cache keeps it. Undecodable bytes give 0.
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
        // The return type is spelled out because the lambda returns both nullptr and a void*.
        // Bytes that are present but no image raise from load_image() instead of giving null.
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
// The overload numbers are not the same as in IImageCollection below: 000 takes a picture here and
// a drawing image there. Match them by parameter type when changing either list.
void call_000_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_picture(c, h, s, r); }
void call_001_AddImage(Call& c, void* h, void* i, MOut* r) { m::PictureShims::add_image(c, h, i, r); }
void call_002_AddImage(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::PictureShims::add_stream(c, h, s, r); }
// The int32_t is the loading behaviour; it has no effect, as the stream is read at once.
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
// No new picture is made: replace() copies the bytes and the SVG source out of the given one,
// which is left unchanged.
void call_002_ReplaceImage(Call& c, void* h, const gsn::VariantArg* p) {
    m::PictureShims::replace(c, h, [&] { return m::required(p, "newImage"); });
}
void* get_SystemImage(Call& c, void* h) { return m::PictureShims::system_image(c, h); }
PyObject* get_ContentType(Call& c, void* h) { return m::PictureShims::content_type(c, h); }
int32_t get_Width(Call& c, void* h) { return m::PictureShims::dimension(c, h, true); }
int32_t get_Height(Call& c, void* h) { return m::PictureShims::dimension(c, h, false); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PPImage
