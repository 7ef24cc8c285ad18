// Runs of a paragraph written bare, as LibreOffice writes them: a
// paragraph's style then holds its runs' text properties too.
#pragma once

#include <string>
#include <vector>

namespace velmora::standin::presentation::odf {

// The text properties (markup) a paragraph's style takes of its runs', each
// given as its span's style:text-properties: the first run's, where each
// other run's sets every property that one sets (its span then overrides
// them whole, so each run reads back as it was); empty: none, every run in
// a span. The runs of exactly those properties are written bare.
std::string paragraph_text_properties(const std::vector<std::string>& runs);

}  // namespace velmora::standin::presentation::odf
