// Runs of a paragraph written bare, as LibreOffice writes them: a
// paragraph's style then holds its runs' text properties too.
#pragma once

#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// The text properties (markup) a paragraph's style takes of its runs', each
// given as its span's style:text-properties: the first run's, where each
// other run's sets every property that one sets (its span then overrides
// them whole, so each run reads back as it was); empty: none, every run in
// a span. The runs of exactly those properties are written bare.
std::string paragraph_text_properties(const std::vector<std::string>& runs);

// A paragraph style's style:writing-mode, which the model holds no field for, of its paragraph properties
// `props`, noted on the paragraph's format; the noted one as markup (after a space; empty: none).
void note_writing_mode(const ooxml::XmlNode& props, gen::GenObject& format);
std::string noted_writing_mode(const gen::GenObject* format);
// Of paragraph properties `props` alone (null: none).
std::string writing_mode_of(const ooxml::XmlNode& props);

}  // namespace velmora::standin::presentation::odf
