// A connector's route as read (its ends' places, svg:viewBox and svg:d), kept for an ODP save: written back
// while the connector and the shapes its ends are glued to stand where they stood, glued at the same sites.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf::keep {

// Reading: the route of the connector `node` read as `connector`; once its ends are glued, what it stands on.
void note_route(const ooxml::XmlNode& node, gen::GenObject& connector);
void note_route_glued(gen::GenObject& connector);

// Writing: the attributes of the route kept (empty: none, or the connector or its ends moved).
std::vector<std::pair<std::string, std::string>> kept_route(const gen::GenObject& connector);

}  // namespace velmora::standin::presentation::odf::keep
