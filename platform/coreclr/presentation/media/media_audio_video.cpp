// Embedded audio and video: a medium keeps the bytes it was given exactly,
// with a content type read from their signature (the audio's can be set),
// and gives them back as a byte array or a read-only memory stream.
#include <cstring>
#include <functional>

#include "presentation/media/media_shims.h"
#include "drawing/images/image_files.h"
#include "runtime/interop_streams.h"
#include "gen_media_images_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;
namespace io = velmora::standin::interop;

// Turns bytes from an array, a stream or another medium into medium objects held by a collection.
// The entry points at the end pass a fixed video flag to shared helpers, which fetch the bytes,
// build the object and append it within one guarded call. The flag picks the object's type and the
// parameter names, and settles signatures that fit both sound and pictures. Reading goes the other
// way: the stored bytes are wrapped in a new memory stream object.
bool starts(const Bytes& data, std::size_t at, const char* magic) {
    std::size_t n = std::strlen(magic);
    return data.size() >= at + n && std::memcmp(data.data() + at, magic, n) == 0;
}

// The MIME type of media bytes by their signature.
std::string media_content_type(const Bytes& data, bool video) {
    static const uint8_t kAsf[] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11};
    // RIFF is a shared container, so the form name at offset 8 decides. Other RIFF forms go on to
    // the later tests.
    if (starts(data, 0, "RIFF") && starts(data, 8, "WAVE")) return "audio/wav";
    if (starts(data, 0, "RIFF") && starts(data, 8, "AVI ")) return "video/avi";
    // MP3 data starts with an ID3 tag or directly with a frame, whose sync is eleven set bits:
    // 0xFF, then the top three bits of the next byte. FF FB passes, since FB & E0 is E0.
    if (starts(data, 0, "ID3") || (data.size() >= 2 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0)) return "audio/mpeg";
    if (starts(data, 0, "OggS")) return video ? "video/ogg" : "audio/ogg";
    if (starts(data, 0, "fLaC")) return "audio/flac";
    if (starts(data, 0, "MThd")) return "audio/midi";
    // A four-byte box size comes first, which puts "ftyp" at 4 and the brand at 8. The M4A brand
    // gives audio/mp4 even when the flag says video; any other brand follows the flag.
    if (starts(data, 4, "ftyp")) return starts(data, 8, "M4A ") ? "audio/mp4" : (video ? "video/mp4" : "audio/mp4");
    if (data.size() >= sizeof kAsf && std::memcmp(data.data(), kAsf, sizeof kAsf) == 0)
        return video ? "video/x-ms-wmv" : "audio/x-ms-wma";
    if (data.size() >= 4 && data[0] == 0x1A && data[1] == 0x45 && data[2] == 0xDF && data[3] == 0xA3)
        return video ? "video/webm" : "audio/webm";
    if (data.size() >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 1 && (data[3] == 0xBA || data[3] == 0xB3))
        return "video/mpeg";
    // Unknown data, empty data included, is not refused but gets the generic type.
    return "application/octet-stream";
}

}  // namespace

std::shared_ptr<gen::GenObject> new_medium(Bytes data, bool video) {
    auto medium = gen::make_object(video ? kVideoType : kAudioType);
    // The type has to be read before the next line moves the bytes away.
    model::set(*medium, field::ContentType, utf16(media_content_type(data, video)));
    model::set(*medium, field::BinaryData, std::move(data));
    return medium;
}

struct MediaShims {
    // The bytes come through a callback so that fetching them happens inside the guarded lambda
    // and before add_item; if it throws, the collection is unchanged.
    static void add(Call& call, void* handle, Out* out, bool video, const std::function<Bytes()>& data) {
        guarded(call, [&] {
            Gen medium = new_medium(data(), video);
            gs::self(handle)->add_item(ObjectPtr(medium));
            set_result(out, medium);
        });
    }
    static void add_bytes(Call& call, void* handle, const gs::BytesArg* data, bool video, Out* out) {
        add(call, handle, out, video, [&] { return bytes_of(data, video ? "videoData" : "audioData"); });
    }
    // Read at once whatever the loading behaviour: nothing keeps the caller's stream.
    static void add_stream(Call& call, void* handle, const gs::VariantArg* stream, bool video, Out* out) {
        add(call, handle, out, video, [&] { return d::read_stream(call, stream, "stream"); });
    }
    // A medium of this collection is handed back as it is; another is copied in.
    static void add_medium(Call& call, void* handle, const gs::VariantArg* source, bool video, Out* out) {
        guarded(call, [&] {
            auto media = gs::self(handle);
            Gen medium = required(source, video ? "video" : "audio");
            // The search goes by object, not by content: a medium from elsewhere with the same
            // bytes is still added as a new item.
            if (media->find_item(medium.get()) < 0) {
                // The copy takes the kind of this collection from the flag, whatever the source
                // object's type.
                Gen copy = new_medium(binary_data(*medium), video);
                // new_medium has just set a type from the signature; the source's own type may
                // have been set by hand, so it replaces that one.
                model::copy(*copy, *medium, field::ContentType);
                media->add_item(ObjectPtr(copy));
                medium = copy;
            }
            set_result(out, medium);
        });
    }
    static void stream(Call& call, void* handle, gs::CollectionOutArg* out) {
        guarded(call, [&] {
            auto stream = std::make_shared<io::MemoryStreamObject>(binary_data(*gs::self(handle)), true, false, true);
            set_object(out, stream);
        });
    }
};

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;
using MOut = gsn::ObjectOutArg;

// Each use defines four entry points with the method name pasted in: AddAudio gives
// call_000_AddAudio to call_003_AddAudio. It must be expanded inside the namespace of its
// collection, below the aliases m, gsn, Call and MOut that its text uses.
#define VELMORA_MEDIA_COLLECTION_SHIMS(Add, video)                                                                  \
    void call_000_##Add(Call& c, void* h, const gsn::VariantArg* a, MOut* r) { m::MediaShims::add_medium(c, h, a, video, r); } \
    void call_001_##Add(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { m::MediaShims::add_stream(c, h, s, video, r); } \
    void call_002_##Add(Call& c, void* h, const gsn::VariantArg* s, int32_t, MOut* r) {                          \
        m::MediaShims::add_stream(c, h, s, video, r);                                                               \
    }                                                                                                               \
    void call_003_##Add(Call& c, void* h, const gsn::BytesArg* b, MOut* r) { m::MediaShims::add_bytes(c, h, b, video, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::AudioCollection {
VELMORA_MEDIA_COLLECTION_SHIMS(AddAudio, false)
}  // namespace velmora::standin::delegates::Velmora::Dudeze::AudioCollection
namespace velmora::standin::delegates::Velmora::Dudeze::VideoCollection {
VELMORA_MEDIA_COLLECTION_SHIMS(AddVideo, true)
}  // namespace velmora::standin::delegates::Velmora::Dudeze::VideoCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Audio {
void call_000_GetStream(Call& c, void* h, gsn::CollectionOutArg* r) { m::MediaShims::stream(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Audio
namespace velmora::standin::delegates::Velmora::Dudeze::Video {
// Audio and video share one helper, which reads the bytes without looking at the kind of medium.
void call_000_GetStream(Call& c, void* h, gsn::CollectionOutArg* r) { m::MediaShims::stream(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Video
