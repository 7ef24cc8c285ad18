// The paragraph style a shape of an OpenDocument presentation names by
// draw:text-style-name: LibreOffice writes there what the shape's own style
// sets of its text (its alignment, its words' size and weight), and the
// reader sets it over the shape's style (Masters::frame_style). An ODP save
// names one again for a shape read with one, of its text style as it stands.
#pragma once

#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// The markup of the paragraph style (style:paragraph-properties, then
// style:text-properties where the first level of the shape's text style
// sets its words' size, weight or slant; of a frame, whose words do not take
// it, those it was read with); empty: the shape was read with no
// draw:text-style-name.
std::string text_style_markup(const gen::GenObject& shape, bool frame);
// A table cell's style's style:text-properties (markup; empty: none) of what the first level of its text's
// text style sets of its words (their colour, size, weight and slant), as LibreOffice writes a cell's style.
std::string cell_text_properties(const gen::GenObject& cell);
// Notes the opacity and luminance (loext) the style text properties `text` of a cell, as read, set of its
// words' colour: written back while the colour is as read.
void note_cell_colour(const ooxml::XmlNode& text, gen::GenObject& cell);

// What a shape read of `node`, which names a draw:text-style-name of paragraph properties `paragraph` and text
// properties `text` (null: none), notes of it, written back as read: the paragraph's writing mode and, of a
// frame, whose words do not take them, the text properties' markup.
std::string text_style_note(const ooxml::XmlNode& node, const ooxml::XmlNode& paragraph, const ooxml::XmlNode& text);

}  // namespace velmora::standin::presentation::odf
