// A page's colour map as the package holds it: the master's p:clrMap, a
// layout's or slide's p:clrMapOvr; kept as the twelve slot names read.
#include <string>
#include <vector>

#include "presentation/fill/colour_map.h"
#include "presentation/ooxml/pptx_parts.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

// The slot names a page holds (none: it holds no map of its own).
std::vector<std::string> held_map(const gen::GenObject& page) {
    std::optional<std::u16string> text = model::find(page, field::ColorMapping);
    return text ? fill::map_slots(*text) : std::vector<std::string>{};
}

void write_map(XmlWriter& xml, const char* element, const std::vector<std::string>& slots) {
    xml.open(element);
    const std::vector<fill::MappedColour>& rows = fill::mapped_colours();
    for (std::size_t i = 0; i < rows.size(); ++i) xml.attr(rows[i].attribute, slots.empty() ? rows[i].standard : slots[i]);
    xml.close();
}

// The map an element gives, each attribute a slot name (else the standard
// one); nothing when it holds none of them.
std::optional<std::u16string> map_of(const XmlNode& element) {
    if (!element) return std::nullopt;
    std::u16string text;
    bool any = false;
    for (const fill::MappedColour& row : fill::mapped_colours()) {
        std::optional<std::string> slot = element.attr(row.attribute);
        any = any || slot;
        if (!slot || !fill::slot_of_token(*slot)) slot = row.standard;
        if (!text.empty()) text += u' ';
        text.append(slot->begin(), slot->end());
    }
    if (!any) return std::nullopt;
    return text;
}

}  // namespace

void write_colour_map(XmlWriter& xml, const gen::GenObject* master) {
    write_map(xml, "p:clrMap", master ? held_map(*master) : std::vector<std::string>{});
}

void write_colour_override(XmlWriter& xml, const gen::GenObject& page) {
    std::vector<std::string> slots = held_map(page);
    xml.open("p:clrMapOvr");
    if (slots.empty())
        xml.leaf("a:masterClrMapping");
    else
        write_map(xml, "a:overrideClrMapping", slots);
    xml.close();
}

void read_colour_map(const XmlNode& root, gen::GenObject& page) {
    XmlNode element = root.child(ns::p, "clrMap");
    if (!element) element = root.child(ns::p, "clrMapOvr").child(ns::a, "overrideClrMapping");
    if (std::optional<std::u16string> map = map_of(element)) model::set(page, field::ColorMapping, std::move(*map));
}

}  // namespace velmora::standin::ooxml::parts
