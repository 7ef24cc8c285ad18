// The fonts a document's text names: its portion formats' and text styles'
// Latin, East Asian, complex script and symbol fonts, for the fonts manager.
#pragma once

#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::fonts {

// Each font name once (case-insensitive).
std::vector<std::u16string> text_font_names(const gen::GenObject& document);
// The same, each page's names kept from one call to the next and found anew
// only for the pages something changed in since (a font of their text set
// or removed, an object of theirs gone or come, fonts_changed_in()).
std::vector<std::u16string> kept_text_font_names(const gen::GenObject& document);
// The fonts set with a name on `object` itself (not on what it owns).
std::vector<std::u16string> own_font_names(const gen::GenObject& object);
// A font of the text of `object` was set or removed.
void fonts_changed_in(const gen::GenObject& object);
// Every font of the text named `from` (case-insensitive) becomes `to`.
void replace_text_font(gen::GenObject& document, const std::u16string& from, const std::u16string& to);

}  // namespace velmora::standin::fonts
