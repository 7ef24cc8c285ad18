// The fonts a document's text names: its portion formats' and text styles'
// Latin, East Asian, complex script and symbol fonts, for the fonts manager.
#pragma once

#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::fonts {

// Each font name once (case-insensitive).
std::vector<std::u16string> text_font_names(const gen::GenObject& document);
// Every font of the text named `from` (case-insensitive) becomes `to`.
void replace_text_font(gen::GenObject& document, const std::u16string& from, const std::u16string& to);

}  // namespace velmora::standin::fonts
