// The copy of a shape's fill LibreOffice writes in the paragraph style its draw:text-style-name names, kept for
// an ODP save.
#pragma once

#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf::keep {

// The loext:graphic-properties of the paragraph style `style` a shape read as `shape` names, noted; the markup
// kept while the shape's fill is as read (empty: none).
void note_text_style_fill(const ooxml::XmlNode& style, gen::GenObject& shape);
std::string kept_text_style_fill(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf::keep
