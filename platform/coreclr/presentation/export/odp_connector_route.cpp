// A connector's route kept for an ODP save (odp_connector_route.h).
#include "presentation/export/odp_connector_route.h"

#include <cstdio>

#include "presentation/export/odp_common.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shapes_model.h"
#include "gen_model_keys.h"
#include "standin.h"

namespace velmora::standin::presentation::odf::keep {

namespace {

namespace ox = velmora::standin::ooxml;
namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace sh = velmora::standin::shapes;

// On a connector: its route's attributes (name, value pairs), then what it stood on.
constexpr const char* kNotedRoute = "odf/connector-route";
// The value noted here comes from standing() and is only ever compared as a whole string, never
// parsed.
constexpr const char* kNotedRouteGlued = "odf/connector-route-on";
constexpr const char* kAttributes[][2] = {{"svg", "x1"}, {"svg", "y1"}, {"svg", "x2"},
                                          {"svg", "y2"}, {"svg", "viewBox"}, {"svg", "d"}};

// Two frames count as the same place when these strings match, so a change that does not show in
// the third decimal is no move. A frame at 10, 20 sized 100 by 50, neither turned nor flipped,
// gives "10.000 20.000 100.000 50.000 0.000 0 0;".
std::string frame_numbers(const sh::Frame& f) {
    char out[160];
    std::snprintf(out, sizeof out, "%.3f %.3f %.3f %.3f %.3f %d %d;", f.x, f.y, f.width, f.height, f.rotation,
                  static_cast<int>(f.flip_h), static_cast<int>(f.flip_v));
    return out;
}

// The connector's place and each glued end's shape's place and site.
std::string standing(const gen::GenObject& connector) {
    std::string out = frame_numbers(sh::frame_of(connector));
    for (auto [target, site] : {std::pair{field::StartShapeConnectedTo, prop::StartShapeConnectionSiteIndex},
                                std::pair{field::EndShapeConnectedTo, prop::EndShapeConnectionSiteIndex}}) {
        auto shape = model::get(connector, target);
        // A free end still adds its mark, so gluing or freeing an end changes the string even if
        // nothing moves.
        if (!shape) {
            out += "-;";
            continue;
        }
        const gen::Value value = connector.get(site);
        // A site that is unset or held as another type counts as 0.
        const uint64_t* index = std::get_if<uint64_t>(&value);
        out += frame_numbers(sh::frame_of(*shape)) + std::to_string(index ? *index : 0) + ";";
    }
    return out;
}

}  // namespace

void note_route(const ooxml::XmlNode& node, gen::GenObject& connector) {
    std::string fields;
    int count = 0;
    for (const auto& [prefix, local] : kAttributes)
        if (std::optional<std::string> value = node.attr(local, ns::svg)) {
            // Names and values alternate with the same separator between them all, so four
            // attributes make eight fields for kept_route to pair up again.
            fields += (count++ ? std::string(1, ox::kept::kField) : std::string()) + prefix + ":" + local +
                      ox::kept::kField + *value;
        }
    if (count < 4) return;  // its ends' coordinates at least
    ox::kept::note(connector, kNotedRoute, fields);
    // Covers a connector with free ends; once ends are glued, note_route_glued has to run again,
    // or kept_route finds a different standing and gives nothing.
    note_route_glued(connector);
}

void note_route_glued(gen::GenObject& connector) {
    if (!ox::kept::noted(connector, kNotedRoute).empty()) ox::kept::note(connector, kNotedRouteGlued, standing(connector));
}

std::vector<std::pair<std::string, std::string>> kept_route(const gen::GenObject& connector) {
    const std::string noted = ox::kept::noted(connector, kNotedRoute);
    if (noted.empty() || ox::kept::noted(connector, kNotedRouteGlued) != standing(connector)) return {};
    std::vector<std::string> fields = split(noted, ox::kept::kField);
    std::vector<std::pair<std::string, std::string>> out;
    // Steps by pairs; a last name without a value is dropped.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) out.emplace_back(fields[i], fields[i + 1]);
    return out;
}

}  // namespace velmora::standin::presentation::odf::keep
