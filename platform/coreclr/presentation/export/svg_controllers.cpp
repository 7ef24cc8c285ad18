// The SVG formatting controllers .NET makes. The video player controller
// names each video frame's element after the frame ("video-<unique id>")
// and starts the frame's player ("player-video-<unique id>") on a click;
// no controller the stand-in makes formats text spans, so they keep the
// writer's own ids.
#include "presentation/export/svg_controllers.h"

#include <algorithm>
#include <iterator>

#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::exporting {

namespace {

// Stands in for formatting controllers by looking at their type name: a video player controller
// changes the SvgShape of a video frame, and every other pairing leaves the element as it was
// made. Event handlers sit in a child object under EventHandlers, keyed by the event's number as
// text. set_event_handler writes that form and event_handlers reads it back, so both must build
// the key alike.
constexpr const char* kSvgShape = "Velmora.Dudeze.Export.SvgShape";
constexpr const char* kSvgTSpan = "Velmora.Dudeze.Export.SvgTSpan";
constexpr const char* kVideoPlayer = "Velmora.Dudeze.Export.IVideoPlayerHtmlController";
constexpr const char* kTextController = "Velmora.Dudeze.Export.ISvgShapeAndTextFormattingController";
constexpr const char* kVideoFrame = "Velmora.Dudeze.VideoFrame";
constexpr const char* kHandlers = "EventHandlers";

using Events = struct enums::Velmora::Dudeze::Export::SvgEvent;

}  // namespace

std::shared_ptr<gen::GenObject> new_svg_shape() { return std::make_shared<gen::GenObject>(kSvgShape); }

std::shared_ptr<gen::GenObject> new_svg_tspan() { return std::make_shared<gen::GenObject>(kSvgTSpan); }

void format_shape(const gen::GenObject& controller, gen::GenObject& svg_shape, const gen::GenObject& shape) {
    if (!gen::is_assignable(controller.type_name(), kVideoPlayer)) return;
    // An exact type match, unlike the assignable test above. A frame with unique id 7 gets the
    // element id "video-7" and a script that plays 'player-video-7'.
    if (shape.type_name() != kVideoFrame) return;
    model::set(svg_shape, field::Id, utf8_to_utf16(video_element_id(shape)));
    set_event_handler(svg_shape, Events::OnClick,
                      utf8_to_utf16("document.getElementById('" + player_id(shape) + "').play()"));
}

std::string video_element_id(const gen::GenObject& frame) {
    // So this call may change the frame, although the parameter is const.
    auto& shape = const_cast<gen::GenObject&>(frame);  // the unique id is given on first read
    return "video-" + std::to_string(shapes::unique_id(shape));
}

std::string player_id(const gen::GenObject& frame) { return "player-" + video_element_id(frame); }

void set_event_handler(gen::GenObject& svg_shape, int64_t event, const std::u16string& handler) {
    // Checked before the child object is made, so a refused event leaves the shape untouched.
    if (!gen::is_member(enums::Velmora::Dudeze::Export::SvgEvent, event))
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Specified argument was out of the range of valid values. (Parameter 'eventType')"};
    auto handlers = model::property(svg_shape, kHandlers);
    // The child object is made with the first handler; a shape without one has no such property,
    // which event_handlers takes as an empty list.
    if (!handlers) {
        handlers = std::make_shared<gen::GenObject>("Velmora.Dudeze.Export.SvgEventHandlers");
        svg_shape.set(kHandlers, ObjectPtr(handlers));
    }
    handlers->set(std::to_string(event).c_str(), handler);  // one handler an event, the last set
}

std::vector<std::pair<std::string, std::string>> event_handlers(const gen::GenObject& svg_shape) {
    std::vector<std::pair<std::string, std::string>> out;
    auto handlers = model::property(svg_shape, kHandlers);
    if (!handlers) return out;
    for (const gen::EnumToken& event : Events::xml_rows) {  // each member's SVG attribute, in member order
        gen::Value value = handlers->get(std::to_string(event.value).c_str());
        // An event with no string under its key is left out.
        if (auto* script = std::get_if<std::u16string>(&value)) out.emplace_back(event.token, utf16_to_utf8(*script));
    }
    return out;
}

// TextRuns::add asks this first, so no span object is made for a controller that does not format
// text.
bool formats_text(const gen::GenObject& controller) {
    return gen::is_assignable(controller.type_name(), kTextController);
}

// The span's id stays unset, so element_id gives an empty string and the tspan is written without
// an id.
void format_text(const gen::GenObject&, gen::GenObject&, const gen::GenObject*, const gen::GenObject*) {}

std::string element_id(const gen::GenObject& element) {
    gen::Value value = element.get(prop::Id);
    auto* id = std::get_if<std::u16string>(&value);
    // An unset id and one set to empty come out the same; callers test for empty.
    return id ? utf16_to_utf8(*id) : std::string();
}

}  // namespace velmora::standin::presentation::exporting
