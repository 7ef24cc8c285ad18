// The SVG formatting controllers .NET makes. The video player controller
// names each video frame's element after the frame ("video-<unique id>"),
// so that its page finds the frame it plays over; no controller the
// stand-in makes formats text spans, so they keep the writer's own ids.
#include "presentation/export/svg_controllers.h"

#include "presentation/shapes/shapes_model.h"
#include "presentation/slides/slides_model.h"

namespace velmora::standin::presentation::exporting {

namespace {

constexpr const char* kSvgShape = "Velmora.Dudeze.Export.SvgShape";
constexpr const char* kSvgTSpan = "Velmora.Dudeze.Export.SvgTSpan";
constexpr const char* kVideoPlayer = "Velmora.Dudeze.Export.IVideoPlayerHtmlController";
constexpr const char* kTextController = "Velmora.Dudeze.Export.ISvgShapeAndTextFormattingController";
constexpr const char* kVideoFrame = "Velmora.Dudeze.VideoFrame";

}  // namespace

std::shared_ptr<gen::GenObject> new_svg_shape() { return std::make_shared<gen::GenObject>(kSvgShape); }

std::shared_ptr<gen::GenObject> new_svg_tspan() { return std::make_shared<gen::GenObject>(kSvgTSpan); }

void format_shape(const gen::GenObject& controller, gen::GenObject& svg_shape, const gen::GenObject& shape) {
    if (!gen::is_assignable(controller.type_name(), kVideoPlayer)) return;
    if (shape.type_name() != kVideoFrame) return;
    auto& mutable_shape = const_cast<gen::GenObject&>(shape);  // the unique id is given on first read
    svg_shape.set("Id", u"video-" + utf8_to_utf16(std::to_string(shapes::unique_id(mutable_shape))));
}

bool formats_text(const gen::GenObject& controller) {
    return gen::is_assignable(controller.type_name(), kTextController);
}

void format_text(const gen::GenObject&, gen::GenObject&, const gen::GenObject*, const gen::GenObject*) {}

std::string element_id(const gen::GenObject& element) {
    gen::Value value = element.get("Id");
    auto* id = std::get_if<std::u16string>(&value);
    return id ? utf16_to_utf8(*id) : std::string();
}

}  // namespace velmora::standin::presentation::exporting
