// Drawing shapes written back as the element kind they were read of.
#include "presentation/export/odp_write_kinds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <string_view>

#include "gen_model_keys.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_read_geometry.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_placement.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace sh = velmora::standin::shapes;

// Three or more lines: the element's qualified name, the guard, then each kept attribute as "a" (the
// element's) or "b" (its text box's), its qualified name, a space and its value.
constexpr const char* kNotedKind = "odf/kind";

struct Kind {
    const char* local;
    std::vector<const char*> attributes;  // draw: or svg: names after their prefix
};
const Kind kKinds[] = {
    {"line", {}},
    {"polyline", {"svg:viewBox", "draw:points"}},
    {"polygon", {"svg:viewBox", "draw:points"}},
    {"path", {"svg:viewBox", "svg:d"}},
    {"rect", {"draw:corner-radius"}},
    {"ellipse", {"draw:kind", "draw:start-angle", "draw:end-angle"}},
    {"circle", {"draw:kind", "draw:start-angle", "draw:end-angle"}},
    {"frame", {}},
};

// What the shape is drawn as: its type, flips, turn (of a line, written by its ends), the outlines of its
// geometry in a box of 100 x 100 points and, where `sized`, its frame's size.
std::string guard(const gen::GenObject& shape, bool line, bool sized) {
    const sh::Frame f = sh::frame_of(shape);
    std::string out = std::to_string(sh::shape_type_of(shape)) + (sh::flipped(f.flip_h) ? " h" : " -") +
                      (sh::flipped(f.flip_v) ? "v" : "-");
    char number[64];
    if (line) std::snprintf(number, sizeof number, " %.3f", std::fmod(f.rotation, 360.0)), out += number;
    if (sized) std::snprintf(number, sizeof number, " %.2f %.2f", f.width, f.height), out += number;
    return out + outlines_guard(shape);
}

// An arc's angles turn about its box's ellipse as drawn at any size (LibreOffice lays them on the circle its
// box stretches); a circle's arc is kept while its size is as read (it stays a circle).
bool sized_kind(std::string_view local, bool has_attributes) { return has_attributes && local == "circle"; }

// The corner radius a rounded rectangle draws (points): its adjustment's share of the shorter side.
std::optional<double> drawn_radius(const gen::GenObject& shape) {
    const sh::Frame f = sh::frame_of(shape);
    if (auto list = model::get(shape, field::Adjustments))
        for (const auto& value : model::objects(*list))
            return std::clamp(model::get(*value, field::RawValue) / 100000.0, 0.0, 0.5) * std::min(f.width, f.height);
    return std::nullopt;
}

// A rectangle's corner radius as read while it draws that radius, else the one it draws.
void corner_radius(const gen::GenObject& shape, std::string& value) {
    const std::optional<double> drawn = drawn_radius(shape);
    const std::optional<double> read = odf_length(value);
    const sh::Frame f = sh::frame_of(shape);
    if (!drawn || !read || std::fabs(std::min(*read, std::min(f.width, f.height) / 2) - *drawn) < 0.01) return;
    value = decimal(*drawn, 3) + "pt";
}

std::string kept_attributes(const ooxml::XmlNode& node, char tag, const std::vector<const char*>* only) {
    std::string out;
    for (const auto& a : node.attributes()) {
        const char* prefix = prefix_of(a.ns_uri);
        if (!prefix || a.value.find_first_of("\r\n") != std::string::npos) continue;
        const std::string name = std::string(prefix) + ":" + a.local;
        bool wanted = !only;
        if (only)
            for (const char* n : *only) wanted = wanted || name == n;
        if (wanted) out += std::string(1, tag) + name + " " + a.value + "\n";
    }
    return out;
}

}  // namespace

void note_kind(const ooxml::XmlNode& node, gen::GenObject& shape) {
    if (node.namespace_uri() != ns::draw) return;
    const std::string_view local = node.local_name();
    for (const Kind& kind : kKinds) {
        if (local != kind.local) continue;
        std::string kept = kept_attributes(node, 'a', &kind.attributes);
        if (local == "frame") {
            const ooxml::XmlNode box = node.child(ns::draw, "text-box");
            if (!box) return;
            kept = kept_attributes(box, 'b', nullptr);
        }
        ox::kept::note(shape, kNotedKind,
                       "draw:" + std::string(local) + "\n" + guard(shape, local == "line", sized_kind(local, !kept.empty())) +
                           "\n" + kept);
        return;
    }
}

std::string outlines_guard(const gen::GenObject& shape) {
    std::string out;
    char number[64];
    for (const sh::Outline& outline : sh::geometry_of(shape, 100, 100).outlines) {
        out += " |" + std::to_string(outline.fill) + (outline.stroked ? "s" : "-");
        for (const auto& segment : outline.segments) {
            out += " " + std::to_string(segment.command);
            for (float v : segment.data) std::snprintf(number, sizeof number, ",%.2f", v), out += number;
        }
    }
    return out;
}

KeptKind kept_kind(const gen::GenObject& shape) {
    KeptKind out;
    const std::string noted = ox::kept::noted(shape, kNotedKind);
    const std::size_t first = noted.find('\n'), second = first == std::string::npos ? first : noted.find('\n', first + 1);
    if (second == std::string::npos) return out;
    const std::string element = noted.substr(0, first);
    const bool line = element == "draw:line", text_box = element == "draw:frame";
    const bool sized = sized_kind(std::string_view(element).substr(5), second + 1 < noted.size());
    if (noted.substr(first + 1, second - first - 1) != guard(shape, line, sized)) return out;
    for (std::size_t at = second + 1; at < noted.size();) {
        std::size_t end = noted.find('\n', at);
        if (end == std::string::npos) end = noted.size();
        const std::string entry = noted.substr(at, end - at);
        at = end + 1;
        const std::size_t space = entry.find(' ');
        if (entry.size() < 2 || space == std::string::npos) continue;
        (entry[0] == 'b' ? out.box_attributes : out.attributes).emplace_back(entry.substr(1, space - 1), entry.substr(space + 1));
        if (out.attributes.size() && out.attributes.back().first == "draw:corner-radius")
            corner_radius(shape, out.attributes.back().second);
    }
    out.element = element, out.line = line, out.text_box = text_box;
    return out;
}

std::vector<std::pair<std::string, double>> line_ends(const gen::GenObject& shape) {
    const sh::Frame f = sh::frame_of(shape);
    const bool h = sh::flipped(f.flip_h), v = sh::flipped(f.flip_v);
    return {{"svg:x1", h ? f.x + f.width : f.x},
            {"svg:y1", v ? f.y + f.height : f.y},
            {"svg:x2", h ? f.x : f.x + f.width},
            {"svg:y2", v ? f.y : f.y + f.height}};
}

}  // namespace velmora::standin::presentation::odf
