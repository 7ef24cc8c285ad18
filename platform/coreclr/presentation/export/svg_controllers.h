// The SVG formatting controllers .NET makes, as the SVG writer calls them:
// a shape's element (an SvgShape) and a text span (an SvgTSpan) handed to
// the controller before they are written.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::presentation::exporting {

// A new SvgShape or SvgTSpan object, its id unset.
std::shared_ptr<gen::GenObject> new_svg_shape();
std::shared_ptr<gen::GenObject> new_svg_tspan();

// The controller's format_shape: `svg_shape` of `shape` as `controller` sets it.
void format_shape(const gen::GenObject& controller, gen::GenObject& svg_shape, const gen::GenObject& shape);
// Whether the controller also formats text spans (an
// ISvgShapeAndTextFormattingController), and its format_text.
bool formats_text(const gen::GenObject& controller);
void format_text(const gen::GenObject& controller, gen::GenObject& svg_tspan, const gen::GenObject* portion,
                 const gen::GenObject* text_frame);

// The element's id as set (empty: none set).
std::string element_id(const gen::GenObject& element);

// An SvgShape's handler of an SvgEvent value (an event that is none is
// refused with ArgumentOutOfRangeException); and the handlers set, each as
// the SVG attribute it is written in ("onclick") and its script.
void set_event_handler(gen::GenObject& svg_shape, int64_t event, const std::u16string& handler);
std::vector<std::pair<std::string, std::string>> event_handlers(const gen::GenObject& svg_shape);

// The ids the video player gives a video frame's element and its player.
std::string video_element_id(const gen::GenObject& frame);
std::string player_id(const gen::GenObject& frame);

}  // namespace velmora::standin::presentation::exporting
