// What a page's placeholder frame shows that its kept styles stand on (odp_notes_styles.h keeps them), and the
// copy of a shape's fill LibreOffice writes in the paragraph style its draw:text-style-name names.
#pragma once

#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf::keep {

// Its text, place, size, turn and fill: its styles as read are written while this is as read.
std::string placeholder_shown(const gen::GenObject& shape);

// The loext:graphic-properties of the paragraph style `style` a shape read as `shape` names, noted; the markup
// kept while the shape's fill is as read (empty: none).
void note_text_style_fill(const ooxml::XmlNode& style, gen::GenObject& shape);
std::string kept_text_style_fill(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf::keep
