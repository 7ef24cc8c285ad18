// A custom shape's draw:enhanced-geometry as LibreOffice wrote it (its view
// box, path, equations, handles, text areas, glue points, stretch points,
// type and modifiers) and the shape's own draw:glue-point elements, noted
// by the reader so that an ODP save writes them back while the shape draws
// the geometry read: its type, adjustments and outlines as read, at any
// place and size. And a turned shape's angle as read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// Notes the geometry of the draw:custom-shape `node`, once the shape's type and geometry are read.
void note_geometry(const ooxml::XmlNode& node, gen::GenObject& shape);

struct KeptGeometry {
    // draw:enhanced-geometry's attributes (qualified name, value) but its mirroring and extrusion, which
    // the writer writes of the shape's flips and 3-D format
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string children;  // its draw:equation and draw:handle elements' markup
};
// The geometry noted while the shape draws what it was read drawing.
std::optional<KeptGeometry> kept_geometry(const gen::GenObject& shape);

// The insets a custom shape's text area (draw:text-areas) gave its text as read (left, top, right,
// bottom, points), which the reader adds to its padding as its margins; while the text area is written
// again, each margin is written less its inset (all 0: none kept).
void note_text_insets(gen::GenObject& shape, const double (&insets)[4]);
std::array<double, 4> kept_text_insets(const gen::GenObject& shape);

// The markup of the shape's own draw:glue-point elements (empty: none).
std::string kept_glue_points(const gen::GenObject& shape);

// A connector's end (`start` or its end) glued to the glue point `point` of a shape's own, read as the
// shape's connection site `site`: written naming that point again while glued to that site of a shape
// that keeps it.
void note_glue_point(gen::GenObject& connector, bool start, int64_t point, uint64_t site);
std::optional<int64_t> kept_glue_point(const gen::GenObject& connector, bool start, const gen::GenObject& target,
                                       uint64_t site);

// The angle of a shape's draw:transform "rotate" as read (radians, as written), noted with its frame; an
// ODP save writes it again while the shape is turned by `radians` (its counter-clockwise turn) as read.
void note_turn(const ooxml::XmlNode& node, gen::GenObject& shape);
std::string kept_turn(const gen::GenObject& shape, double radians);

// A draw:enhanced-geometry's mirroring set to "false" (which leaves a flip not defined, as a new shape's),
// noted on the shape; an ODP save writes it again while the shape is not flipped that way.
void note_unmirrored(const ooxml::XmlNode& geometry, gen::GenObject& shape);
bool kept_unmirrored(const gen::GenObject& shape, bool horizontal);

}  // namespace velmora::standin::presentation::odf
