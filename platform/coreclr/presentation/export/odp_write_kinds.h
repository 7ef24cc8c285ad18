// The element kind a drawing shape was read of (draw:line, draw:polyline,
// draw:polygon, draw:path, draw:rect, draw:ellipse, draw:circle, a text
// box's draw:frame), noted by the reader with that element's own attributes
// so that an ODP save writes the shape as that element again while the
// shape's geometry is one the element holds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// Notes the element `node` the shape was read of, once its frame, type and
// geometry are read.
void note_kind(const ooxml::XmlNode& node, gen::GenObject& shape);

struct KeptKind {
    std::string element;  // its qualified name; empty: write the shape as a custom shape
    // the element's own attributes (draw:points, svg:d, draw:kind, ...) and, of a text box, its
    // draw:text-box's, each as qualified name and value
    std::vector<std::pair<std::string, std::string>> attributes, box_attributes;
    bool line = false;      // written by its ends (svg:x1 .. svg:y2)
    bool text_box = false;  // a draw:frame of a draw:text-box
};
// The kind to write the shape as: the one noted while its geometry is as read
// (its frame may have moved and, where the element's attributes do not
// depend on it, been resized).
KeptKind kept_kind(const gen::GenObject& shape);

// The outlines of a shape's geometry in a box of 100 x 100 points, as a guard of what it draws.
std::string outlines_guard(const gen::GenObject& shape);

// A line's ends (svg:x1, svg:y1, svg:x2, svg:y2) from its frame and flips, in points.
std::vector<std::pair<std::string, double>> line_ends(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf
