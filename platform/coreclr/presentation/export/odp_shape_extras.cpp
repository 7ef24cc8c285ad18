// A drawing shape's shear and extrusion noted for the renderer and the ODP writer.
#include "presentation/export/odp_shape_extras.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "presentation/export/odp_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shape_placement.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;

constexpr const char* kNotedShear = "odf/shear";
constexpr const char* kNotedExtrusion = "odf/extrusion";
constexpr const char* kDr3d = "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0";

double kept_shear(const gen::GenObject& shape) {
    std::optional<double> angle = noted_shear(shape);
    return angle ? -std::tan(*angle) : 0;
}
const bool shear_registered = (shapes::register_kept_shear(&kept_shear), true);

}  // namespace

void note_shear(gen::GenObject& shape, double angle) {
    // a shear of a right angle or more flattens the box
    if (!std::isfinite(angle) || angle == 0 || std::fabs(angle) >= M_PI / 2 - 1e-6) return;
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", angle);
    ox::kept::note(shape, kNotedShear, text);
}

std::optional<double> noted_shear(const gen::GenObject& shape) {
    const std::string text = ox::kept::noted(shape, kNotedShear);
    if (text.empty()) return std::nullopt;
    double angle = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(angle) || angle == 0 || std::fabs(angle) >= M_PI / 2 - 1e-6) return std::nullopt;
    return angle;
}

void note_extrusion(const ox::XmlNode& geometry, gen::GenObject& shape) {
    std::string text;
    for (const ox::XmlNode::Attribute& a : geometry.attributes()) {
        const bool extrusion = a.ns_uri == ns::draw && std::string_view(a.local).rfind("extrusion", 0) == 0;
        if (!extrusion && a.ns_uri != kDr3d) continue;
        std::string value = a.value;
        for (char& c : value)
            if (c == '\n' || c == '\r') c = ' ';
        text += std::string(a.ns_uri == kDr3d ? "dr3d:" : "draw:") + a.local + "=" + value + "\n";
    }
    ox::kept::note(shape, kNotedExtrusion, text);
}

std::vector<std::pair<std::string, std::string>> noted_extrusion(const gen::GenObject& shape) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string text = ox::kept::noted(shape, kNotedExtrusion);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (std::size_t equals = line.find('='); equals != std::string::npos)
            out.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        at = end + 1;
    }
    return out;
}

void write_extrusion(ox::XmlWriter& xml, const gen::GenObject& shape) {
    std::vector<std::pair<std::string, std::string>> noted = noted_extrusion(shape);
    for (const auto& [name, value] : noted)
        if (name.rfind("dr3d:", 0) == 0) {
            xml.attr("xmlns:dr3d", kDr3d);
            break;
        }
    for (const auto& [name, value] : noted) xml.attr(name, value);
}

std::string noted_skew(const gen::GenObject& shape) {
    std::optional<double> angle = noted_shear(shape);
    if (!angle) return {};
    char number[40];
    std::snprintf(number, sizeof number, "%.17g", *angle);
    return std::string("skewX(") + number + ") ";
}

}  // namespace velmora::standin::presentation::odf
