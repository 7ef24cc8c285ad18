// Layers and draw:display of OpenDocument shapes, kept as read.
#include "presentation/export/odp_layers.h"

#include "presentation/export/odp_common.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf {

namespace ox = velmora::standin::ooxml;

namespace {

// "screen" (its own), "printer" (its own or its layer's), "screen-layer"
constexpr const char* kNotedDisplay = "odf/display";

}  // namespace

bool hides_shapes(const std::string& display) { return display == "none" || display == "printer"; }

// A layer without a draw:display gets no entry, so a lookup that misses means the layer sets
// nothing. Of two layers with one name, the later one's display stands.
std::map<std::string, std::string> layer_displays(const ooxml::XmlNode& layer_set) {
    std::map<std::string, std::string> out;
    if (!layer_set) return out;
    for (const ooxml::XmlNode& layer : layer_set.children(ns::draw, "layer"))
        if (std::optional<std::string> display = layer.attr("display", ns::draw))
            out[layer.attr("name", ns::draw).value_or("")] = *display;
    return out;
}

// The shape's own draw:display goes before its layer's, which counts only where the shape has
// none: "always" on a "printer" layer notes nothing and returns false.
bool note_display(const ooxml::XmlNode& node, const std::map<std::string, std::string>& displays, gen::GenObject& shape) {
    const std::string layer = node.attr("layer", ns::draw).value_or(""), own = node.attr("display", ns::draw).value_or("");
    auto found = displays.find(layer);
    const std::string by_layer = found == displays.end() ? "" : found->second;
    std::string noted;
    // An own "none" needs no note, since display_of gives "none" for a hidden shape without one.
    if (own == "screen" || own == "printer") noted = own;
    else if (own.empty() && by_layer == "printer") noted = "printer";
    else if (own.empty() && by_layer == "screen") noted = "screen-layer";
    ox::kept::note(shape, kNotedDisplay, noted);
    return own == "none" || own == "printer" || (own.empty() && hides_shapes(by_layer));
}

// `hidden` is the shape's present state and outranks the note: one noted "printer" gives "printer"
// while hidden, but an empty string once shown. "screen-layer" gives an empty string too, as that
// display was the layer's.
std::string display_of(const gen::GenObject& shape, bool hidden) {
    const std::string noted = ox::kept::noted(shape, kNotedDisplay);
    if (hidden) return noted == "printer" ? "printer" : "none";
    return noted == "screen" ? "screen" : "";
}

bool screen_only(const gen::GenObject& shape) { return ox::kept::noted(shape, kNotedDisplay) == "screen-layer"; }

}  // namespace velmora::standin::presentation::odf
