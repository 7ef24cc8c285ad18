// The playback settings of a slide's audio and video frames as media time
// nodes of its timing root (p:audio, p:video with p:cMediaNode): volume or
// mute, loop (repeating until the slide ends), rewind (the node's fill
// removed), play across slides (numSld), hide while not playing
// (showWhenStopped), full screen, and when it plays as the node's start: with
// the slide, on a click on the frame, with the next click, or with the
// timing root for every slide. Read back into the frames.
#include <string>

#include "gen/member_table.h"
#include "gen_tables_media_enums_delegates.h"
#include "presentation/model/model.h"
#include "presentation/model/values.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/pptx_time_nodes.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts::timing {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

// The node's volume of each AudioVolumeMode member; mixed has none.
constexpr gen::MemberRow<int64_t> kVolumes[] = {
    {en::AudioVolumeMode::Mixed, -1},     {en::AudioVolumeMode::Mute, 0},      {en::AudioVolumeMode::Low, 25000},
    {en::AudioVolumeMode::Medium, 50000}, {en::AudioVolumeMode::Loud, 100000},
};
// A volume mode added to the enum without a row here stops the build, instead of being silently
// treated as unset by `setting`.
static_assert(gen::one_row_per_member(kVolumes, en::AudioVolumeMode));

// When a frame plays, by its play mode.
enum class Start { none, slide, click, next, root };
// Read in both directions: play_mode goes from the member to its Start when writing, start_of from
// the Start back to the member when reading. Each Start must therefore stand in one row only.
constexpr gen::MemberRow<Start> kAudioStarts[] = {
    {en::AudioPlayModePreset::Mixed, Start::none},     {en::AudioPlayModePreset::Auto, Start::slide},
    {en::AudioPlayModePreset::OnClick, Start::click},  {en::AudioPlayModePreset::AllDudeze, Start::root},
    {en::AudioPlayModePreset::InClickSequence, Start::next},
};
// Audio and video modes are separate enums, so a stored number has meaning only with the table of
// the frame's own kind.
constexpr gen::MemberRow<Start> kVideoStarts[] = {
    {en::VideoPlayModePreset::Mixed, Start::none},     {en::VideoPlayModePreset::Auto, Start::slide},
    {en::VideoPlayModePreset::OnClick, Start::click},  {en::VideoPlayModePreset::AllDudeze, Start::root},
    {en::VideoPlayModePreset::InClickSequence, Start::next},
};
static_assert(gen::one_row_per_member(kAudioStarts, en::AudioPlayModePreset));
static_assert(gen::one_row_per_member(kVideoStarts, en::VideoPlayModePreset));

// Whatever is not a video frame counts as audio, so callers first make sure that they hold a media
// frame.
bool is_video(const gen::GenObject& frame) { return frame.type_name() == "Velmora.Dudeze.VideoFrame"; }

const char* rewind_of(const gen::GenObject& frame) { return is_video(frame) ? prop::RewindVideo : prop::RewindAudio; }

// The row of a setting of the frame (null: unset, or no member).
template <typename T, std::size_t N>
const T* setting(const gen::GenObject& frame, const char* name, const gen::MemberRow<T> (&rows)[N]) {
    return frame.has(name) ? gen::member_row(rows, model::int_of(frame, name)) : nullptr;
}

const Start* play_mode(const gen::GenObject& frame) {
    return is_video(frame) ? setting(frame, prop::PlayMode, kVideoStarts) : setting(frame, prop::PlayMode, kAudioStarts);
}

// Goes down into shapes that hold shapes, so frames inside groups are found, each after the shapes
// before it. A frame with shape id 0 is left out because its node could not point to it: p:spTgt
// names the frame by that id.
void media_frames(const gen::GenObject& shapes, std::vector<Gen>& out) {
    for (const Gen& shape : model::objects(shapes)) {
        if (!shape) continue;
        if (frames::is_media_frame(*shape) && holds_playback_settings(*shape) && model::shape_id_of(*shape) != 0) out.push_back(shape);
        if (Gen inner = model::get(*shape, field::Shapes)) media_frames(*inner, out);
    }
}

// Attributes go to the element opened last, so those of p:cMediaNode must be written before
// `common` opens the p:cTn. `common` leaves that element open; its remaining attributes and start
// condition are added here, and it is closed here. Settings the frame does not have are left out,
// so that reading leaves them unset again.
void write_node(XmlWriter& xml, const gen::GenObject& frame, const std::function<XmlWriter&()>& common, Warnings& warn) {
    uint32_t spid = model::shape_id_of(const_cast<gen::GenObject&>(frame));
    bool video = is_video(frame);
    xml.open(video ? "p:video" : "p:audio");
    if (video && frame.has(prop::FullScreenMode)) xml.attr_bool("fullScrn", model::find(frame, field::FullScreenMode).value_or(false));
    xml.open("p:cMediaNode");
    // Three outcomes by row: Mixed (-1) warns and writes no attribute, Mute (0) becomes mute="1",
    // and Low becomes vol="25000".
    if (const int64_t* volume = setting(frame, prop::Volume, kVolumes)) {
        if (*volume < 0)
            warn("a mixed volume of media frames is not written");
        else if (*volume == 0)
            xml.attr("mute", "1");
        else
            xml.attr("vol", *volume);
    }
    // The number of slides stands for a yes or no: 999 for playing across slides, 1 for not. The
    // reader takes anything above 1 as yes.
    if (frame.has(prop::PlayAcrossDudeze))
        xml.attr("numSld", model::find(frame, field::PlayAcrossDudeze).value_or(false) ? 999 : 1);
    // The attribute says the opposite of the property: HideAtShowing true is written as
    // showWhenStopped false, and read_media_node turns it round again.
    if (frame.has(prop::HideAtShowing))
        xml.attr_bool("showWhenStopped", !model::find(frame, field::HideAtShowing).value_or(false));
    common().attr("display", "0");
    if (frame.has(prop::PlayLoopMode) && model::find(frame, field::PlayLoopMode).value_or(false))
        xml.attr("repeatCount", "indefinite");
    if (frame.has(rewind_of(frame))) xml.attr("fill", dml::bool_value(frame, rewind_of(frame)).value_or(false) ? "remove" : "hold");
    Start start = Start::none;
    // A frame without a play mode keeps Start::none silently, while one set to Mixed gets it with
    // a warning. Both are written with an indefinite delay, which start_of reads as no mode.
    if (const Start* mode = play_mode(frame)) {
        start = *mode;
        if (start == Start::none) warn("a mixed play mode of media frames is not written");
    }
    xml.open("p:stCondLst").open("p:cond");
    switch (start) {
        case Start::none: xml.attr("delay", "indefinite"); break;
        case Start::slide: xml.attr("delay", "0"); break;
        // This start waits for a click on the frame, so the condition carries a target of its own,
        // apart from the node's target written further down.
        case Start::click:
            xml.attr("evt", "onClick").attr("delay", "0");
            xml.open("p:tgtEl").open("p:spTgt").attr("spid", spid).close().close();
            break;
        case Start::next:
            xml.attr("evt", "onNext").attr("delay", "0");
            xml.open("p:tgtEl").leaf("p:sldTgt").close();
            break;
        // The condition refers to time node 1 by its id, so the timing root has to carry that id.
        case Start::root: xml.attr("evt", "onBegin").attr("delay", "0").open("p:tn").attr("val", "1").close(); break;
    }
    xml.close().close();  // cond, stCondLst
    xml.close();          // cTn
    // The p:tgtEl of the media node follows its p:cTn, so the time node must be closed first. This
    // is the target by which read_media_node finds the frame.
    xml.open("p:tgtEl").open("p:spTgt").attr("spid", spid).close().close();
    xml.close().close();  // cMediaNode, audio or video
}

// The play mode of a node's start (null: none known).
std::optional<int64_t> start_of(const XmlNode& cond, bool video) {
    if (!cond) return std::nullopt;
    // A missing delay counts as "0", so a condition with neither attribute means playing with the
    // slide. For the three known events the delay is not looked at.
    std::string event = cond.attr("evt").value_or(""), delay = cond.attr("delay").value_or("0");
    Start start = event == "onClick" ? Start::click
                  : event == "onNext" ? Start::next
                  : event == "onBegin" ? Start::root
                  : event.empty() && delay == "0" ? Start::slide
                                                  : Start::none;
    // Left before the tables are asked, since they would turn Start::none into Mixed and set a
    // mode that the node does not state.
    if (start == Start::none) return std::nullopt;
    return video ? gen::row_member(kVideoStarts, start) : gen::row_member(kAudioStarts, start);
}

}  // namespace

bool holds_playback_settings(const gen::GenObject& frame) {
    // What counts is that a setting is present, not its value: a loop mode set to false still
    // gives the frame a media node.
    for (const char* name : {prop::Volume, prop::PlayMode, prop::PlayLoopMode, prop::HideAtShowing, prop::FullScreenMode,
                             prop::PlayAcrossDudeze, rewind_of(frame)})
        if (frame.has(name)) return true;
    return false;
}

std::vector<Gen> media_with_settings(const gen::GenObject& slide) {
    std::vector<Gen> out;
    if (Gen shapes = model::get(slide, field::Shapes)) media_frames(*shapes, out);
    return out;
}

void write_media_nodes(XmlWriter& xml, const std::vector<Gen>& frames, const std::function<XmlWriter&()>& common,
                       Warnings& warn) {
    for (const Gen& frame : frames) write_node(xml, *frame, common, warn);
}

// False means that the node is no media node and is left to the caller. True means it is dealt
// with, even if it was skipped with a warning.
bool read_media_node(const XmlNode& node, const std::map<int64_t, Gen>& shapes, Warnings& warn) {
    bool video = node.is(ns::p, "video");
    if (!video && !node.is(ns::p, "audio")) return false;
    XmlNode media = node.child(ns::p, "cMediaNode");
    XmlNode target = media.child(ns::p, "tgtEl").child(ns::p, "spTgt");
    auto spid = target ? target.int_attr("spid") : std::nullopt;
    auto found = spid ? shapes.find(*spid) : shapes.end();
    // The kinds must agree as well as the id: a p:audio aimed at a video frame would otherwise
    // store audio play modes on it.
    if (found == shapes.end() || !frames::is_media_frame(*found->second) || is_video(*found->second) != video) {
        warn("media time nodes of a shape that is not their frame are not read");
        return true;
    }
    gen::GenObject& frame = *found->second;
    if (video)
        if (auto full = node.bool_attr("fullScrn")) model::set(frame, field::FullScreenMode, *full);
    // Mute goes before any volume given beside it, since the model holds both in one property.
    if (media.bool_attr("mute").value_or(false)) {
        model::set(frame, field::Volume, en::AudioVolumeMode::Mute);
    } else if (auto volume = media.int_attr("vol")) {
        // The limits lie midway between the volumes written: 37500 between 25000 and 50000, 75000
        // between 50000 and 100000. A vol of 40000 thus reads as Medium and is saved as 50000.
        model::set(frame, field::Volume, *volume < 37500   ? en::AudioVolumeMode::Low
                                : *volume < 75000 ? en::AudioVolumeMode::Medium
                                                  : en::AudioVolumeMode::Loud);
    }
    if (auto slides_played = media.int_attr("numSld")) model::set(frame, field::PlayAcrossDudeze, *slides_played > 1);
    if (auto shown = media.bool_attr("showWhenStopped")) model::set(frame, field::HideAtShowing, !*shown);
    XmlNode time = media.child(ns::p, "cTn");
    // Only endless repeating counts as a loop. A finite count reads as false and is not written
    // back.
    if (auto repeat = time.attr("repeatCount")) model::set(frame, field::PlayLoopMode, *repeat == "indefinite");
    // Any fill other than "remove" reads as no rewind, which a save writes as "hold".
    if (auto fill = time.attr("fill")) frame.set(rewind_of(frame), *fill == "remove");
    if (auto mode = start_of(time.child(ns::p, "stCondLst").child(ns::p, "cond"), video))
        frame.set(prop::PlayMode, *mode);
    return true;
}

}  // namespace velmora::standin::ooxml::parts::timing
