// What OpenDocument gives a drawing shape that the model holds no field
// for, noted on the shape by the reader for the renderer and the ODP writer:
// a shear (draw:transform's skewX) and a custom shape's extrusion (the 3-D
// attributes of draw:enhanced-geometry).
#pragma once

#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// A shape's skewX angle (radians, as draw:transform gives it) noted; none
// of a zero or non-finite angle. The renderer shears the shape's box by it
// as LibreOffice does: x' = x - tan(angle) * y before the frame turns it.
void note_shear(gen::GenObject& shape, double angle);
std::optional<double> noted_shear(const gen::GenObject& shape);

// A draw:enhanced-geometry's extrusion attributes (draw:extrusion*, dr3d:*)
// noted on the shape, each as its qualified name and value.
void note_extrusion(const ooxml::XmlNode& geometry, gen::GenObject& shape);
// The noted attributes (qualified name, value) in their order.
std::vector<std::pair<std::string, std::string>> noted_extrusion(const gen::GenObject& shape);
// Writes them on the open draw:enhanced-geometry (declaring dr3d there).
void write_extrusion(ooxml::XmlWriter& xml, const gen::GenObject& shape);

// The skewX operation a draw:transform opens with for the shape's noted
// shear, followed by a space (empty: none noted).
std::string noted_skew(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf
