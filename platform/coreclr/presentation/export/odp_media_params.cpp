// A media frame's draw:param list kept as read.
#include "presentation/export/odp_media_params.h"

#include <algorithm>
#include <string_view>

#include "presentation/export/odp_common.h"
#include "presentation/media/media_model.h"
#include "presentation/shapes/frames.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace ox = velmora::standin::ooxml;

namespace velmora::standin::presentation::odf {

namespace {

using Gen = std::shared_ptr<gen::GenObject>;

// The note: what the frame holds of its medium's parameters, then each parameter; fields apart by unit
// separators, parameters by record separators (neither is a character of XML).
using ox::kept::kField;
using ox::kept::kRecord;
constexpr const char* kNotedParams = "odf/media-params";
// The plugin's draw:mime-type read where it is not LibreOffice's, after what the frame held as read.
constexpr const char* kNotedMimeType = "odf/media-mime-type";
constexpr const char* kMediaType = "application/vnd.sun.star.media";
// The parameters a frame holds values of (a linked medium's type it does not).
constexpr std::string_view kHeld[] = {prop::Loop, "Mute", "VolumeDB"};

// What the frame holds of its parameters: looping, volume, its link, else its medium's type and size.
std::string held_state(gen::GenObject& shape) {
    std::string out;
    for (const char* name : {prop::PlayLoopMode, prop::Volume, prop::LinkPathLong}) {
        const gen::Value value = shape.get(name);
        if (const bool* b = std::get_if<bool>(&value)) out += *b ? "1" : "0";
        else if (const int64_t* i = std::get_if<int64_t>(&value)) out += std::to_string(*i);
        else if (const std::u16string* s = std::get_if<std::u16string>(&value)) out += std::string(s->begin(), s->end());
        out += kField;
    }
    const bool video = shape.type_name() == std::string_view("Velmora.Dudeze.VideoFrame");
    if (Gen medium = video ? model::get(shape, field::EmbeddedVideo) : shapes::embedded_audio_of(shape))
        out += ox::dml::text_value(*medium, prop::ContentType).value_or("") + ' ' +
               std::to_string(media::binary_data(*medium).size());
    return out;
}

}  // namespace

void note_media_params(const ooxml::XmlNode& plugin, gen::GenObject& shape) {
    std::string params;
    for (const ooxml::XmlNode& param : plugin.children(ns::draw, "param"))
        params += param.attr("name", ns::draw).value_or("") + kField + param.attr("value", ns::draw).value_or("") + kRecord;
    ox::kept::note(shape, kNotedParams, held_state(shape) + kRecord + params);
    if (std::optional<std::string> type = plugin.attr("mime-type", ns::draw); type && *type != kMediaType)
        ox::kept::note(shape, kNotedMimeType, held_state(shape) + kRecord + *type);
}

std::string media_mime_type(gen::GenObject& shape) {
    const std::string noted = ox::kept::noted(shape, kNotedMimeType);
    const std::size_t at = noted.find(kRecord);
    return at != std::string::npos && noted.compare(0, at, held_state(shape)) == 0
               ? noted.substr(at + 1)
               : kMediaType;
}

MediaParams media_params(gen::GenObject& shape, const MediaParams& fresh) {
    const std::string noted = ox::kept::noted(shape, kNotedParams);
    const std::size_t state_end = noted.find(kRecord);
    if (state_end == std::string::npos) return fresh;
    MediaParams read;
    for (std::size_t at = state_end + 1, end; (end = noted.find(kRecord, at)) != std::string::npos; at = end + 1) {
        const std::string record = noted.substr(at, end - at);
        const std::size_t cut = record.find(kField);
        if (cut != std::string::npos) read.emplace_back(record.substr(0, cut), record.substr(cut + 1));
    }
    if (noted.substr(0, state_end) == held_state(shape)) return read;
    // changed: the frame's values where they stood (a held one it no longer has gone), the others as read
    MediaParams out;
    auto fresh_of = [&](const std::string& name) {
        return std::find_if(fresh.begin(), fresh.end(), [&](const auto& p) { return p.first == name; });
    };
    for (const auto& param : read) {
        if (auto found = fresh_of(param.first); found != fresh.end())
            out.push_back(*found);
        else if (std::find(std::begin(kHeld), std::end(kHeld), param.first) == std::end(kHeld))
            out.push_back(param);
    }
    for (const auto& param : fresh)
        if (std::none_of(out.begin(), out.end(), [&](const auto& p) { return p.first == param.first; })) out.push_back(param);
    return out;
}

}  // namespace velmora::standin::presentation::odf
