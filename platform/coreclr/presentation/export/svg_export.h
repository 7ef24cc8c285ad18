// SVG documents of slides and shapes as SVG options ask them: each shape in
// a group of its own that the shape-formatting controller shapes, text as
// text elements or as glyph outlines, fonts linked or embedded, pictures at
// the resolution and JPEG quality asked.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::presentation::exporting {

// What a page that holds a slide's picture asks of it.
struct SvgPageParts {
    // set: the font faces are left to the page, the families the text names added here
    std::set<std::string>* families = nullptr;
    // formats the shapes' elements when the options name no controller
    const gen::GenObject* controller = nullptr;
};

// The slide's picture of `width` x `height` points under `options` (an
// SVGOptions object, or options of the same names; null: the defaults).
std::vector<uint8_t> slide_svg(const gen::GenObject& slide, double width, double height,
                               const gen::GenObject* options, const SvgPageParts& parts = {});

// The shape's picture under `options`: over its frame when there are none or
// they ask the frame's size, else over what it covers on the slide; turned
// with its frame unless they ask otherwise.
std::vector<uint8_t> shape_svg(const gen::GenObject& shape, const gen::GenObject* options);

}  // namespace velmora::standin::presentation::exporting
