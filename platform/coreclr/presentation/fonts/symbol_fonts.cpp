// Symbol fonts' codes as the Unicode characters they show: the Symbol
// encoding (Greek letters, mathematical signs, card suits), and the codes of
// Wingdings and its kin that bullets use most. LibreOffice's StarBats bullets
// (its U+2022 written as 0x95) show as the bullet.
#include "presentation/fonts/symbol_fonts.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace velmora::standin::fonts {

namespace {

using Row = std::pair<char16_t, char16_t>;  // the font's code, the character it shows

// The Symbol font: its Greek letters by their Latin keys, and its signs.
constexpr char16_t kSymbolGreekUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                            u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t kSymbolGreekLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                            u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
constexpr Row kSymbol[] = {
    {0x22, u'∀'}, {0x24, u'∃'}, {0x27, u'∋'}, {0x2A, u'∗'}, {0x2D, u'−'}, {0x40, u'≅'}, {0x5C, u'∴'}, {0x5E, u'⊥'},
    {0xA1, u'ϒ'}, {0xA2, u'′'}, {0xA3, u'≤'}, {0xA4, u'⁄'}, {0xA5, u'∞'}, {0xA6, u'ƒ'}, {0xA7, u'♣'}, {0xA8, u'♦'},
    {0xA9, u'♥'}, {0xAA, u'♠'}, {0xAB, u'↔'}, {0xAC, u'←'}, {0xAD, u'↑'}, {0xAE, u'→'}, {0xAF, u'↓'}, {0xB0, u'°'},
    {0xB1, u'±'}, {0xB2, u'″'}, {0xB3, u'≥'}, {0xB4, u'×'}, {0xB5, u'∝'}, {0xB6, u'∂'}, {0xB7, u'•'}, {0xB8, u'÷'},
    {0xB9, u'≠'}, {0xBA, u'≡'}, {0xBB, u'≈'}, {0xBC, u'…'}, {0xC4, u'⊗'}, {0xC5, u'⊕'}, {0xC6, u'∅'}, {0xC7, u'∩'},
    {0xC8, u'∪'}, {0xC9, u'⊃'}, {0xCA, u'⊇'}, {0xCB, u'⊄'}, {0xCC, u'⊂'}, {0xCD, u'⊆'}, {0xCE, u'∈'}, {0xCF, u'∉'},
    {0xD0, u'∠'}, {0xD1, u'∇'}, {0xD5, u'∏'}, {0xD6, u'√'}, {0xD7, u'⋅'}, {0xD8, u'¬'}, {0xD9, u'∧'}, {0xDA, u'∨'},
    {0xDB, u'⇔'}, {0xDC, u'⇐'}, {0xDD, u'⇑'}, {0xDE, u'⇒'}, {0xDF, u'⇓'}, {0xE0, u'◊'}, {0xE5, u'∑'}, {0xF2, u'∫'},
};
// Wingdings (and the bullets Wingdings 2, Wingdings 3 and Webdings share
// codes for, read as Wingdings').
constexpr Row kWingdings[] = {
    {0x21, u'✏'}, {0x22, u'✂'}, {0x23, u'✁'}, {0x28, u'☎'}, {0x2A, u'✉'}, {0x36, u'⌛'}, {0x37, u'⌨'}, {0x3E, u'✇'},
    {0x3F, u'✍'}, {0x41, u'✌'}, {0x4A, u'☺'}, {0x4C, u'☹'}, {0x4E, u'☠'}, {0x52, u'☼'}, {0x54, u'❄'}, {0x56, u'✞'},
    {0x58, u'✠'}, {0x59, u'✡'}, {0x5A, u'☪'}, {0x5B, u'☯'}, {0x5C, u'ॐ'}, {0x5D, u'☸'}, {0x5E, u'♈'}, {0x6C, u'●'},
    {0x6D, u'❍'}, {0x6E, u'■'}, {0x6F, u'□'}, {0x70, u'◻'}, {0x71, u'❑'}, {0x72, u'❒'}, {0x73, u'⬧'}, {0x74, u'⧫'},
    {0x75, u'◆'}, {0x76, u'❖'}, {0x77, u'⬥'}, {0x78, u'⌧'}, {0x79, u'⍓'}, {0x7A, u'⌘'}, {0x7B, u'❀'}, {0x7C, u'✿'},
    {0x7D, u'❝'}, {0x7E, u'❞'}, {0x9E, u'·'}, {0x9F, u'•'}, {0xA1, u'○'}, {0xA4, u'◉'}, {0xA5, u'◎'},
    {0xA7, u'▪'}, {0xA8, u'◻'}, {0xAA, u'✦'}, {0xAB, u'★'}, {0xAC, u'✶'}, {0xAD, u'✴'}, {0xAE, u'✹'}, {0xAF, u'✵'},
    {0xB1, u'⌖'}, {0xB2, u'✧'}, {0xB4, u'⍰'}, {0xB5, u'✪'}, {0xB6, u'✰'}, {0xD5, u'⌫'}, {0xD6, u'⌦'}, {0xD8, u'➢'},
    {0xE8, u'➔'}, {0xEF, u'⇦'}, {0xF0, u'⇨'}, {0xF1, u'⇧'},
    {0xF2, u'⇩'}, {0xFB, u'✗'}, {0xFC, u'✓'}, {0xFD, u'☒'}, {0xFE, u'☑'},
};

std::string lower_ascii(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 128 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '?';
    return out;
}

bool is_symbol(std::u16string_view family) { return lower_ascii(family) == "symbol"; }

template <std::size_t N>
char16_t look_up(const Row (&rows)[N], char16_t code) {
    for (const Row& row : rows)
        if (row.first == code) return row.second;
    return 0;
}

}  // namespace

bool is_symbol_font(std::u16string_view family) {
    const std::string name = lower_ascii(family);
    return name == "symbol" || name == "wingdings" || name == "wingdings 2" || name == "wingdings 3" ||
           name == "webdings" || name == "starbats";
}

std::u16string symbol_text(std::u16string_view family, std::u16string_view text, bool bullet) {
    const bool symbol = is_symbol(family);
    std::u16string out;
    for (char16_t c : text) {
        const char16_t code = c >= 0xF020 && c <= 0xF0FF ? static_cast<char16_t>(c - 0xF000) : c;
        char16_t shown = 0;
        if (code >= 0x20 && code <= 0xFF) {
            if (symbol && code >= u'A' && code <= u'Z') shown = kSymbolGreekUpper[code - u'A'];
            else if (symbol && code >= u'a' && code <= u'z') shown = kSymbolGreekLower[code - u'a'];
            else if (lower_ascii(family) != "starbats") shown = symbol ? look_up(kSymbol, code) : look_up(kWingdings, code);
        }
        if (!shown) shown = bullet ? u'•' : code;
        out += shown;
    }
    return out;
}

}  // namespace velmora::standin::fonts
