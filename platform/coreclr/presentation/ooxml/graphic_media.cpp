// Audio and video frames as p:pic: the medium a part of its own (related as
// the frame's audio or video and as its media) or a linked file, the poster
// picture as the frame's picture fill. Their playback settings are media
// time nodes of the slide's timing (pptx_media_nodes.cpp).
#include <algorithm>
#include <string>
#include <tuple>

#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/shapes/frames.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::frames {

namespace {

namespace md = velmora::standin::media;
namespace sh = velmora::standin::shapes;

constexpr const char* kMediaExt = "{DAA4B4D4-6D71-4841-9C94-3DE7FCFB9230}";
// The reader's note on a frame read (whose locks stand as read).
constexpr const char* kReadLocks = "picLocks";
// What p14:media holds (trims, fades, bookmarks), kept while the frame plays what it played.
constexpr const char* kKeptMedia = "nvPr/media";
// The reader's note of the media extension read of a linked medium (the guard of its file).
constexpr const char* kReadLinkedMedia = "nvPr/media link";

// The poster: the picture of the frame's picture fill, else the image it was made with.
Gen poster_of(const gen::GenObject& frame) {
    if (Gen format = model::get(frame, field::PictureFormat))
        if (Gen picture = model::get(*format, field::Picture))
            if (Gen image = model::get(*picture, field::Image)) return image;
    return model::get(frame, field::Image);
}

// The guard of what the media extension keeps: the medium's bytes, else its file.
std::string media_guard(gen::GenObject& frame) {
    bool video = frame.type_name() == "Velmora.Dudeze.VideoFrame";
    Gen medium = video ? model::get(frame, field::EmbeddedVideo) : sh::embedded_audio_of(frame);
    if (medium) return std::string(video ? "video " : "audio ") + kept::fingerprint(md::binary_data(*medium));
    std::string path = text_of(frame, prop::LinkPathLong);
    return path.empty() ? std::string() : "link " + path;
}

}  // namespace

bool is_media_frame(const gen::GenObject& shape) {
    return shape.type_name() == "Velmora.Dudeze.VideoFrame" || shape.type_name() == "Velmora.Dudeze.AudioFrame";
}

void write_media(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    auto& frame = const_cast<gen::GenObject&>(shape);
    bool video = shape.type_name() == "Velmora.Dudeze.VideoFrame";
    const char* medium_rel = video ? rel::video : rel::audio;
    Gen medium = video ? model::get(frame, field::EmbeddedVideo) : sh::embedded_audio_of(frame);
    std::string link_id, media_id;
    if (medium) {
        md::Bytes data = md::binary_data(*medium);
        std::string content_type = text_of(*medium, prop::ContentType);
        if (content_type.empty()) content_type = video ? "video/unknown" : "audio/unknown";
        link_id = sink.add_media(data, content_type, medium_rel);
        media_id = sink.add_media(data, content_type, rel::media);
    } else if (std::string path = text_of(frame, prop::LinkPathLong); !path.empty()) {
        link_id = sink.add_external(medium_rel, path);
    }
    std::string poster_id;
    if (Gen poster = poster_of(frame)) {
        md::Bytes data = md::binary_data(*poster);
        if (!data.empty()) poster_id = sink.add_media(data, md::image_content_type(data), rel::image);
    }
    xml.open("p:pic").open("p:nvPicPr");
    write_c_nv_pr(xml, shape, &sink);
    xml.open("p:cNvPicPr");
    // the locks as read or set; a new frame's aspect locked
    Gen lock = model::get(shape, field::ShapeLock);
    if (kept::noted(shape, kReadLocks).empty() && (!lock || lock->properties().empty()))
        xml.open("a:picLocks").attr_bool("noChangeAspect", true).close();
    else
        write_locks(xml, shape, "a:picLocks");
    xml.close();
    xml.open("p:nvPr");
    if (!link_id.empty()) {
        xml.open(video ? "a:videoFile" : "a:audioFile").attr("r:link", link_id).close();
    } else if (!video) {
        // An audio frame of neither medium nor file plays a CD's tracks.
        xml.open("a:audioCd");
        for (auto [element, track, time] : {std::tuple{"a:st", prop::AudioCdStartTrack, prop::AudioCdStartTrackTime},
                                            std::tuple{"a:end", prop::AudioCdEndTrack, prop::AudioCdEndTrackTime}}) {
            int64_t t = std::clamp<int64_t>(integer(frame, track, 0), 0, 255);
            int64_t at = std::clamp<int64_t>(integer(frame, time, 0), 0, 0xFFFFFFFF);
            xml.open(element).attr("track", t).attr("time", at).close();
        }
        xml.close();
    }
    // a linked medium's extension is written where it keeps what was read of it
    std::string guard = media_guard(frame);
    bool kept_media = !guard.empty() && kept::holds(shape, kKeptMedia, guard);
    bool linked = media_id.empty() && !link_id.empty() &&
                  (kept_media || (!guard.empty() && kept::noted(shape, kReadLinkedMedia) == guard));
    kept::write_extensions(xml, sink, shape, "nvPr/extLst", "p:extLst", !media_id.empty() || linked, [&] {
        xml.open("p:ext").attr("uri", kMediaExt);
        xml.open("p14:media").attr("xmlns:p14", ns::p14);
        if (linked) xml.attr("r:link", sink.add_external(rel::media, text_of(frame, prop::LinkPathLong)));
        else xml.attr("r:embed", media_id);
        if (kept_media) kept::write(xml, sink, shape, kKeptMedia, guard);
        xml.close();
        xml.close();
    });
    xml.close().close();  // nvPr, nvPicPr
    xml.open("p:blipFill");
    if (!poster_id.empty()) xml.open("a:blip").attr("r:embed", poster_id).close();
    xml.open("a:stretch").leaf("a:fillRect").close();
    xml.close();
    xml.open("p:spPr");
    write_xfrm(xml, shape, "a:xfrm");
    xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
    if (Gen fill = model::get(shape, field::FillFormat)) write_fill(xml, sink, *fill);
    if (Gen line = model::get(shape, field::LineFormat)) write_line(xml, sink, *line);
    xml.close();  // spPr
    xml.close();  // pic
}

}  // namespace velmora::standin::ooxml::frames

namespace velmora::standin::ooxml {

bool read_media_frame(const XmlNode& pic, PartSource& source, gen::GenObject& shapes) {
    XmlNode nv = pic.child(ns::p, "nvPicPr");
    XmlNode nv_pr = nv ? nv.child(ns::p, "nvPr") : XmlNode{};
    if (!nv_pr) return false;
    XmlNode file = nv_pr.child(ns::a, "videoFile");
    bool video = bool(file);
    if (!file) file = nv_pr.child(ns::a, "audioFile");
    XmlNode cd = nv_pr.child(ns::a, "audioCd");
    if (!file && !cd) return false;
    frames::Gen frame = gen::make_object(video ? "Velmora.Dudeze.VideoFrame" : "Velmora.Dudeze.AudioFrame");
    XmlNode media_node;
    std::string content_type;  // the medium part's, as the program set it
    if (!file) {
        for (auto [element, track, time] : {std::tuple{"st", prop::AudioCdStartTrack, prop::AudioCdStartTrackTime},
                                            std::tuple{"end", prop::AudioCdEndTrack, prop::AudioCdEndTrackTime}})
            if (XmlNode at = cd.child(ns::a, element)) {
                frame->set(track, std::clamp<int64_t>(at.int_attr("track").value_or(0), 0, 255));
                frame->set(time, std::clamp<int64_t>(at.int_attr("time").value_or(0), 0, 0xFFFFFFFF));
            }
    } else {
        // The embedded medium: the media extension's part, else the file's own when it is in the package.
        std::optional<std::string> embed;
        if (XmlNode list = nv_pr.child(ns::p, "extLst"))
            for (const XmlNode& ext : list.children(ns::p, "ext"))
                if (XmlNode media = ext.child(nullptr, "media")) {
                    embed = media.attr("embed", ns::r);
                    media_node = media;
                }
        std::optional<std::string> link = file.attr("link", ns::r);
        if (!embed) embed = file.attr("embed", ns::r);
        std::optional<Bytes> data;
        for (const auto& id : {embed, link})
            if (!data && id) data = source.related_part(*id, &content_type);
        // the relationships the writer writes again are read, so that none is kept beside them
        for (const auto& id : {link, media_node ? media_node.attr("link", ns::r) : std::nullopt})
            if (id) source.relationship_type(*id);
        if (data) {
            if (video) model::set(*frame, field::EmbeddedVideoData, *data);
            else model::set(*frame, field::EmbeddedAudioData, *data);
        } else if (auto target = link ? source.external_target(*link) : std::nullopt) {
            model::set(*frame, field::LinkPathLong, utf8_to_utf16(*target));
        } else {
            source.warn("media frame without its medium");
        }
    }
    bool typed = !content_type.empty() && content_type != "application/octet-stream" &&
                 content_type != (video ? "video/unknown" : "audio/unknown");
    // the poster, a CD's icon as a file's
    XmlNode fill = pic.child(ns::p, "blipFill");
    XmlNode blip = fill ? fill.child(ns::a, "blip") : XmlNode{};
    if (auto id = blip ? blip.attr("embed", ns::r) : std::nullopt)
        if (auto packed = source.related_packed_medium(*id))
            model::set(*frame, field::Image, ObjectPtr(dml::read_packed_image(std::move(*packed), source)));
    frames::place_shape(shapes, frame, pic, source);
    if (XmlNode sp_pr = pic.child(ns::p, "spPr")) {
        if (dml::holds_fill(sp_pr)) read_fill(sp_pr, source, *dml::sub(*frame, prop::FillFormat, "Velmora.Dudeze.FillFormat"));
        if (XmlNode ln = sp_pr.child(ns::a, "ln"))
            read_line(ln, source, *dml::sub(*frame, prop::LineFormat, "Velmora.Dudeze.LineFormat"));
    }
    read_locks(nv.child(ns::p, "cNvPicPr"), *frame, "picLocks");
    kept::note(*frame, frames::kReadLocks, "read");
    kept::keep_extensions(*frame, "nvPr/extLst", nv_pr.child(ns::p, "extLst"), source, {frames::kMediaExt});
    if (!video) {
        if (frames::Gen audio = shapes::embedded_audio_of(*frame); audio && typed)
            model::set(*audio, field::ContentType, utf8_to_utf16(content_type));
    } else if (std::holds_alternative<Bytes>(frame->get(prop::EmbeddedVideoData))) {
        Bytes bytes = std::get<Bytes>(frame->get(prop::EmbeddedVideoData));
        frame->remove(prop::EmbeddedVideoData);
        shapes::set_embedded_video(*frame, std::move(bytes), typed ? content_type : std::string());
    }
    if (std::string guard = frames::media_guard(*frame); media_node && !guard.empty()) {
        kept::keep(*frame, frames::kKeptMedia, media_node.children(), source, guard);
        if (media_node.attr("link", ns::r)) kept::note(*frame, frames::kReadLinkedMedia, guard);
    }
    return true;
}

}  // namespace velmora::standin::ooxml
