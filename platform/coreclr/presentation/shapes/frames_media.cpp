// Picture, audio and video frames as .NET keeps them: a picture frame's
// locks, shape type, picture fill format (holding its image) and relative
// scales; a media frame's playback settings (with .NET's defaults until set)
// and its medium, an embedded one read from its stream kept byte for byte.
#include "presentation/media/media_model.h"
#include "presentation/shapes/frames.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shapes_adjustments.h"
#include "presentation/calls/calls.h"
#include "standin.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "gen_shapes_frames_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
namespace media = velmora::standin::enums::Velmora::Dudeze;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::document_holding;
using velmora::standin::model::property;

// The media enumerations' members by .NET order.
constexpr int64_t kVolumeMedium = media::AudioVolumeMode::Medium;
// Audio and video presets are separate enumerations, so each frame kind needs its own on-click
// fallback.
constexpr int64_t kAudioOnClick = media::AudioPlayModePreset::OnClick;
constexpr int64_t kVideoOnClick = media::VideoPlayModePreset::OnClick;

// Where an audio frame keeps the medium read from a stream until it is asked for.
constexpr const char* kAudioData = prop::EmbeddedAudioData;
// Holds the medium object itself. The raw bytes under kAudioData are a stage before it: once a
// medium is made from them or assigned, that key is removed.
constexpr const char* kAudio = prop::EmbeddedAudio;
constexpr const char* kFormat = prop::PictureFormat;
constexpr const char* kImage = prop::Image;

void lock(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::lock_of(*gs::self(handle))); });
}

void set_shape_type(Call& call, void* handle, int32_t value) {
    guarded(call, [&] { sh::set_shape_type(*gs::self(handle), value); });
}

// The frame's picture fill format, made on first read; the image the frame
// was made with becomes its picture's image (one image, whichever way it is
// changed later).
void picture_format(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        Gen frame = gs::self(handle);
        // Must be read before collection() below, which creates the format; read afterwards it
        // would be false every time and the frame's image would never move into the picture.
        bool made = !model::get(*frame, field::PictureFormat);
        Gen format = collection(*frame, kFormat, "Velmora.Dudeze.PictureFillFormat");
        // A format that already existed is left as it is, so a picture changed through it is not
        // overwritten by the frame's image on a later read.
        if (Gen image = made ? model::get(*frame, field::Image) : nullptr) {
            Gen picture = gs::make_object("Velmora.Dudeze.Picture");
            model::set(*picture, field::Image, ObjectPtr(image));
            model::set(*format, field::Picture, ObjectPtr(picture));
            // The image now hangs from the picture. Leaving it on the frame too would give two
            // places to change, which could drift apart.
            frame->remove(kImage);
        }
        set_result(out, format);
    });
}

void embedded_audio(Call& call, void* handle, Out* out) {
    // Reading can change the frame: the first read of an audio frame that holds bytes turns them
    // into a medium, and may add it to the presentation's audios.
    guarded(call, [&] { set_result(out, sh::embedded_audio_of(*gs::self(handle))); });
}

void set_embedded_audio(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        Gen frame = gs::self(handle);
        Gen audio = argument(value);
        // A null argument stores an empty value, after which the frame holds no medium.
        frame->set(kAudio, audio ? gs::Value(ObjectPtr(audio)) : gs::Value());
        // The bytes go even when the new value is null. If they stayed, the next read would find
        // no medium, build one from them and bring back the replaced sound.
        frame->remove(kAudioData);
    });
}

// Answers without building the medium, so asking leaves the frame and the presentation's audios
// unchanged. Pending bytes count as embedded, even an empty vector of them.
uint8_t embedded(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen frame = gs::self(handle);
        return static_cast<uint8_t>(model::get(*frame, field::EmbeddedAudio) ||
                                    std::holds_alternative<std::vector<uint8_t>>(frame->get(kAudioData)));
    });
}

}  // namespace

namespace velmora::standin::shapes {
Gen embedded_audio_of(gen::GenObject& frame) {
    Gen audio = model::get(frame, field::EmbeddedAudio);
    gs::Value data = frame.get(kAudioData);
    // A medium already held wins over pending bytes, so repeated calls return the same object and
    // list it once.
    if (audio || !std::holds_alternative<std::vector<uint8_t>>(data)) return audio;
    // The flag tells new_medium which kind to make: false here for audio, true in
    // set_embedded_video.
    audio = velmora::standin::media::new_medium(std::get<std::vector<uint8_t>>(std::move(data)), false);
    if (Gen document = document_holding(frame))
        collection(*document, prop::Audios, "Velmora.Dudeze.AudioCollection")->add_item(ObjectPtr(audio));
    model::set(frame, field::EmbeddedAudio, ObjectPtr(audio));
    // Removed last, when the frame already holds the finished medium. If making or listing it
    // throws, the bytes are still there for another try.
    frame.remove(kAudioData);
    return audio;
}

void set_embedded_video(gen::GenObject& frame, std::vector<uint8_t> bytes, const std::string& content_type) {
    Gen document = document_holding(frame);
    // Outside a presentation there is no list to search or extend, so the frame gets a medium of
    // its own.
    Gen videos = document ? collection(*document, prop::Videos, "Velmora.Dudeze.VideoCollection") : nullptr;
    Gen medium;
    // Media are matched by their whole content, not by name or type. The loop runs to the end, so
    // with two equal entries the later one is used.
    for (const Gen& kept : videos ? model::objects(*videos) : std::vector<Gen>{})
        if (velmora::standin::media::binary_data(*kept) == bytes) medium = kept;
    if (!medium) {
        // The bytes are moved away here, which is possible because the comparisons above are
        // finished.
        medium = velmora::standin::media::new_medium(std::move(bytes), true);
        // Applies to a new medium; a video found in the list keeps its own content type, whatever
        // was passed in.
        if (!content_type.empty()) model::set(*medium, field::ContentType, velmora::standin::utf8_to_utf16(content_type));
        if (videos) videos->add_item(ObjectPtr(medium));
    }
    model::set(frame, field::EmbeddedVideo, ObjectPtr(medium));
}
}  // namespace velmora::standin::shapes

namespace velmora::standin::delegates::Velmora::Dudeze::PictureFrame {
void get_ShapeLock(Call& c, void* h, Out* r) { lock(c, h, r); }
void get_PictureFrameLock(Call& c, void* h, Out* r) { lock(c, h, r); }
void set_ShapeType(Call& c, void* h, int32_t v) { set_shape_type(c, h, v); }
void get_PictureFormat(Call& c, void* h, Out* r) { picture_format(c, h, r); }
// The fallback is returned but not stored, so reading leaves the property unset.
float get_RelativeScaleHeight(Call& c, void* h) { return sh::value_or<float>(c, h, prop::RelativeScaleHeight, 1.0f); }
float get_RelativeScaleWidth(Call& c, void* h) { return sh::value_or<float>(c, h, prop::RelativeScaleWidth, 1.0f); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PictureFrame

namespace velmora::standin::delegates::Velmora::Dudeze::AudioFrame {
int32_t get_Volume(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::Volume, kVolumeMedium); }
int32_t get_PlayMode(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::PlayMode, kAudioOnClick); }
uint8_t get_Embedded(Call& c, void* h) { return embedded(c, h); }
void get_EmbeddedAudio(Call& c, void* h, Out* r) { embedded_audio(c, h, r); }
void set_EmbeddedAudio(Call& c, void* h, const gs::VariantArg* v) { set_embedded_audio(c, h, v); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::AudioFrame

namespace velmora::standin::delegates::Velmora::Dudeze::VideoFrame {
int32_t get_Volume(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::Volume, kVolumeMedium); }
int32_t get_PlayMode(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::PlayMode, kVideoOnClick); }
// Gives none when no video was set, unlike the picture format above, which is made on first read.
void get_EmbeddedVideo(Call& c, void* h, Out* r) { sh::held_object(c, h, prop::EmbeddedVideo, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::VideoFrame
