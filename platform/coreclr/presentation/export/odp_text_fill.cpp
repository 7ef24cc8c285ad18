// A shape's text style's fill copy kept for an ODP save (odp_text_fill.h).
#include "presentation/export/odp_text_fill.h"

#include <cstdio>

#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/fill/fill_model.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf::keep {

namespace {

namespace ox = velmora::standin::ooxml;

// On a shape: what it filled with when read, then the loext:graphic-properties of its text style.
constexpr const char* kNotedTextStyleFill = "odf/text-style-fill";

std::string fill_shown(const gen::GenObject& shape) {
    const fill::Fill paint = fill::shape_fill(shape);
    char out[64];
    std::snprintf(out, sizeof out, "%d %u,%u,%u,%u ", static_cast<int>(paint.kind), paint.colour.a, paint.colour.r,
                  paint.colour.g, paint.colour.b);
    return out;
}

}  // namespace

void note_text_style_fill(const ooxml::XmlNode& style, gen::GenObject& shape) {
    const ooxml::XmlNode properties = style ? style.child(ns::loext, "graphic-properties") : ooxml::XmlNode();
    if (properties) ox::kept::note(shape, kNotedTextStyleFill, fill_shown(shape) + ox::kept::kField + bare(properties));
}

std::string kept_text_style_fill(const gen::GenObject& shape) {
    const std::string noted = ox::kept::noted(shape, kNotedTextStyleFill);
    const std::size_t at = noted.find(ox::kept::kField);
    return at != std::string::npos && noted.compare(0, at, fill_shown(shape)) == 0 ? noted.substr(at + 1) : "";
}

}  // namespace velmora::standin::presentation::odf::keep
