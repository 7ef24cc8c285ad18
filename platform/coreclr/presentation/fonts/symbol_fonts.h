// Symbol fonts (Symbol, Wingdings, Webdings) drawn where they are not
// installed: their characters, written as the font's own codes (U+0020 to
// U+00FF) or as the private-use codes U+F020 to U+F0FF, as the Unicode
// characters those fonts show.
#pragma once

#include <string>
#include <string_view>

namespace velmora::standin::fonts {

// Whether `family` is a symbol font whose codes stand for other characters.
bool is_symbol_font(std::u16string_view family);

// `text` in symbol font `family` as the characters it shows; a code with no
// known character is kept (a bullet's shows as U+2022, the bullet it stands
// for most often).
std::u16string symbol_text(std::u16string_view family, std::u16string_view text, bool bullet);

}  // namespace velmora::standin::fonts
