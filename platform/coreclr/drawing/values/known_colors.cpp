// The table of the colours .NET knows by name; see known_colors.h.
#include "drawing/values/known_colors.h"

#include <array>

#include "drawing/values/known_color_shims.h"

#include "standin.h"

namespace velmora::standin::drawing {

namespace {

// Maps known colour numbers to names and ARGB values, and converts between those numbers, packed
// ARGB values and colour records. A number is a row's position plus one, so the order of the table
// is part of its meaning. A record's state holds the number above a low byte with the kind, which
// lets a record be traced back to its row through is_known and known_number. Functions that take a
// bare number index the table directly and rely on the caller for a valid one, while those that
// take a record check it first. The data is constant, apart from the getter names that are built
// once on first use.
struct KnownColorRow {
    // Plain ASCII, which known_color_named relies on when it ignores case. It also becomes the
    // part after "getsa_" in the getter names, so changing the spelling changes those too.
    const char* name;
    // Alpha is in the top byte, then red, green and blue: 0xFF6495ED is alpha FF, red 64, green
    // 95, blue ED.
    uint32_t argb;
};

// KnownColor 1 to 174, in enumeration order (row i is number i + 1).
// The system colours carry the defaults of a standard desktop theme.
constexpr KnownColorRow kKnownColors[] = {
    {"ActiveBorder", 0xFFB4B4B4}, {"ActiveCaption", 0xFF99B4D1}, {"ActiveCaptionText", 0xFF000000},
    {"AppWorkspace", 0xFFABABAB}, {"Control", 0xFFF0F0F0}, {"ControlDark", 0xFFA0A0A0},
    {"ControlDarkDark", 0xFF696969}, {"ControlLight", 0xFFE3E3E3}, {"ControlLightLight", 0xFFFFFFFF},
    {"ControlText", 0xFF000000}, {"Desktop", 0xFF000000}, {"GrayText", 0xFF6D6D6D},
    {"Highlight", 0xFF0078D7}, {"HighlightText", 0xFFFFFFFF}, {"HotTrack", 0xFF0066CC},
    {"InactiveBorder", 0xFFF4F7FC}, {"InactiveCaption", 0xFFBFCDDB}, {"InactiveCaptionText", 0xFF000000},
    {"Info", 0xFFFFFFE1}, {"InfoText", 0xFF000000}, {"Menu", 0xFFF0F0F0},
    {"MenuText", 0xFF000000}, {"ScrollBar", 0xFFC8C8C8}, {"Window", 0xFFFFFFFF},
    {"WindowFrame", 0xFF646464}, {"WindowText", 0xFF000000},
    // 27: the web colours
    {"Transparent", 0x00FFFFFF}, {"AliceBlue", 0xFFF0F8FF}, {"AntiqueWhite", 0xFFFAEBD7},
    {"Aqua", 0xFF00FFFF}, {"Aquamarine", 0xFF7FFFD4}, {"Azure", 0xFFF0FFFF},
    {"Beige", 0xFFF5F5DC}, {"Bisque", 0xFFFFE4C4}, {"Black", 0xFF000000},
    {"BlanchedAlmond", 0xFFFFEBCD}, {"Blue", 0xFF0000FF}, {"BlueViolet", 0xFF8A2BE2},
    {"Brown", 0xFFA52A2A}, {"BurlyWood", 0xFFDEB887}, {"CadetBlue", 0xFF5F9EA0},
    {"Chartreuse", 0xFF7FFF00}, {"Chocolate", 0xFFD2691E}, {"Coral", 0xFFFF7F50},
    {"CornflowerBlue", 0xFF6495ED}, {"Cornsilk", 0xFFFFF8DC}, {"Crimson", 0xFFDC143C},
    {"Cyan", 0xFF00FFFF}, {"DarkBlue", 0xFF00008B}, {"DarkCyan", 0xFF008B8B},
    {"DarkGoldenrod", 0xFFB8860B}, {"DarkGray", 0xFFA9A9A9}, {"DarkGreen", 0xFF006400},
    {"DarkKhaki", 0xFFBDB76B}, {"DarkMagenta", 0xFF8B008B}, {"DarkOliveGreen", 0xFF556B2F},
    {"DarkOrange", 0xFFFF8C00}, {"DarkOrchid", 0xFF9932CC}, {"DarkRed", 0xFF8B0000},
    {"DarkSalmon", 0xFFE9967A}, {"DarkSeaGreen", 0xFF8FBC8B}, {"DarkSlateBlue", 0xFF483D8B},
    {"DarkSlateGray", 0xFF2F4F4F}, {"DarkTurquoise", 0xFF00CED1}, {"DarkViolet", 0xFF9400D3},
    {"DeepPink", 0xFFFF1493}, {"DeepSkyBlue", 0xFF00BFFF}, {"DimGray", 0xFF696969},
    {"DodgerBlue", 0xFF1E90FF}, {"Firebrick", 0xFFB22222}, {"FloralWhite", 0xFFFFFAF0},
    {"ForestGreen", 0xFF228B22}, {"Fuchsia", 0xFFFF00FF}, {"Gainsboro", 0xFFDCDCDC},
    {"GhostWhite", 0xFFF8F8FF}, {"Gold", 0xFFFFD700}, {"Goldenrod", 0xFFDAA520},
    {"Gray", 0xFF808080}, {"Green", 0xFF008000}, {"GreenYellow", 0xFFADFF2F},
    {"Honeydew", 0xFFF0FFF0}, {"HotPink", 0xFFFF69B4}, {"IndianRed", 0xFFCD5C5C},
    {"Indigo", 0xFF4B0082}, {"Ivory", 0xFFFFFFF0}, {"Khaki", 0xFFF0E68C},
    {"Lavender", 0xFFE6E6FA}, {"LavenderBlush", 0xFFFFF0F5}, {"LawnGreen", 0xFF7CFC00},
    {"LemonChiffon", 0xFFFFFACD}, {"LightBlue", 0xFFADD8E6}, {"LightCoral", 0xFFF08080},
    {"LightCyan", 0xFFE0FFFF}, {"LightGoldenrodYellow", 0xFFFAFAD2}, {"LightGray", 0xFFD3D3D3},
    {"LightGreen", 0xFF90EE90}, {"LightPink", 0xFFFFB6C1}, {"LightSalmon", 0xFFFFA07A},
    {"LightSeaGreen", 0xFF20B2AA}, {"LightSkyBlue", 0xFF87CEFA}, {"LightSlateGray", 0xFF778899},
    {"LightSteelBlue", 0xFFB0C4DE}, {"LightYellow", 0xFFFFFFE0}, {"Lime", 0xFF00FF00},
    {"LimeGreen", 0xFF32CD32}, {"Linen", 0xFFFAF0E6}, {"Magenta", 0xFFFF00FF},
    {"Maroon", 0xFF800000}, {"MediumAquamarine", 0xFF66CDAA}, {"MediumBlue", 0xFF0000CD},
    {"MediumOrchid", 0xFFBA55D3}, {"MediumPurple", 0xFF9370DB}, {"MediumSeaGreen", 0xFF3CB371},
    {"MediumSlateBlue", 0xFF7B68EE}, {"MediumSpringGreen", 0xFF00FA9A}, {"MediumTurquoise", 0xFF48D1CC},
    {"MediumVioletRed", 0xFFC71585}, {"MidnightBlue", 0xFF191970}, {"MintCream", 0xFFF5FFFA},
    {"MistyRose", 0xFFFFE4E1}, {"Moccasin", 0xFFFFE4B5}, {"NavajoWhite", 0xFFFFDEAD},
    {"Navy", 0xFF000080}, {"OldLace", 0xFFFDF5E6}, {"Olive", 0xFF808000},
    {"OliveDrab", 0xFF6B8E23}, {"Orange", 0xFFFFA500}, {"OrangeRed", 0xFFFF4500},
    {"Orchid", 0xFFDA70D6}, {"PaleGoldenrod", 0xFFEEE8AA}, {"PaleGreen", 0xFF98FB98},
    {"PaleTurquoise", 0xFFAFEEEE}, {"PaleVioletRed", 0xFFDB7093}, {"PapayaWhip", 0xFFFFEFD5},
    {"PeachPuff", 0xFFFFDAB9}, {"Peru", 0xFFCD853F}, {"Pink", 0xFFFFC0CB},
    {"Plum", 0xFFDDA0DD}, {"PowderBlue", 0xFFB0E0E6}, {"Purple", 0xFF800080},
    {"Red", 0xFFFF0000}, {"RosyBrown", 0xFFBC8F8F}, {"RoyalBlue", 0xFF4169E1},
    {"SaddleBrown", 0xFF8B4513}, {"Salmon", 0xFFFA8072}, {"SandyBrown", 0xFFF4A460},
    {"SeaGreen", 0xFF2E8B57}, {"SeaShell", 0xFFFFF5EE}, {"Sienna", 0xFFA0522D},
    {"Silver", 0xFFC0C0C0}, {"SkyBlue", 0xFF87CEEB}, {"SlateBlue", 0xFF6A5ACD},
    {"SlateGray", 0xFF708090}, {"Snow", 0xFFFFFAFA}, {"SpringGreen", 0xFF00FF7F},
    {"SteelBlue", 0xFF4682B4}, {"Tan", 0xFFD2B48C}, {"Teal", 0xFF008080},
    {"Thistle", 0xFFD8BFD8}, {"Tomato", 0xFFFF6347}, {"Turquoise", 0xFF40E0D0},
    {"Violet", 0xFFEE82EE}, {"Wheat", 0xFFF5DEB3}, {"White", 0xFFFFFFFF},
    {"WhiteSmoke", 0xFFF5F5F5}, {"Yellow", 0xFFFFFF00}, {"YellowGreen", 0xFF9ACD32},
    // 168: the system colours added later
    {"ButtonFace", 0xFFF0F0F0}, {"ButtonHighlight", 0xFFFFFFFF}, {"ButtonShadow", 0xFFA0A0A0},
    {"GradientActiveCaption", 0xFFB9D1EA}, {"GradientInactiveCaption", 0xFFD7E4F2}, {"MenuBar", 0xFFF0F0F0},
    {"MenuHighlight", 0xFF3399FF},
};

// Catches a row added or dropped: 26 system colours, 141 web colours and 7 more system colours
// make 174. It cannot catch two rows in the wrong order, which would silently swap their numbers.
static_assert(sizeof(kKnownColors) / sizeof(kKnownColors[0]) == kKnownColorCount && kWebColorCount == 141);

// Folds just A to Z and returns other characters unchanged, so matching does not depend on a
// locale. The sum is computed as int, hence the cast back.
char16_t ascii_lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

// The number must be from 1 to kKnownColorCount, since it is not checked here; 1 reads row 0,
// "ActiveBorder".
const char* known_color_name(int32_t number) { return kKnownColors[number - 1].name; }

// The payload counts as a colour number just when the kind is kKindKnown. The range test then
// makes the number fit for indexing the table, which is what callers rely on.
bool is_known(const ColorRec& c) {
    int32_t number = payload_of(c.state);
    return kind_of(c.state) == kKindKnown && number >= 1 && number <= kKnownColorCount;
}

// No row has number 0, so 0 can stand for "not a known colour".
int32_t known_number(const ColorRec& c) { return is_known(c) ? payload_of(c.state) : 0; }

// Tests just for being outside the web range, so 26 and 168 are system colours and 27 is not, but
// 0 or 500 would also pass. That is why is_system_color calls is_known first.
bool is_system(int32_t number) { return number < kFirstWebColor || number > kLastWebColor; }

bool is_system_color(const ColorRec& c) { return is_known(c) && is_system(payload_of(c.state)); }

// Each cast keeps the low 8 bits of the shifted value, so no masks are needed. The state is stored
// as given and is not checked against the colour.
ColorRec from_argb_value(uint32_t argb, int32_t state) {
    return {static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb), state};
}

uint32_t argb_of(const ColorRec& c) {
    // The channels are widened to unsigned 32 bits before shifting, because a uint8_t promotes to
    // signed int and an alpha of 0xFF shifted by 24 does not fit there. The state is not part of
    // the result.
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

ColorRec known_color(int32_t number) {
    // The number goes above the low byte, so 27 contributes 6912 to the state. This keeps Aqua
    // (30) and Cyan (48) distinct although both are 0xFF00FFFF.
    return from_argb_value(kKnownColors[number - 1].argb, number << 8 | kKindKnown);
}

// Scans the rows in order and returns the number of the name that matches without regard to ASCII
// case, so u"gray" finds "Gray". Spaces are not trimmed, and an empty or unknown name gives 0.
int32_t known_color_named(const std::u16string& name) {
    for (int32_t i = 0; i < kKnownColorCount; ++i) {
        std::u16string known = utf8_to_utf16(kKnownColors[i].name);
        // Equal lengths are required before the loop below, which uses one index for both strings.
        if (known.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) same = ascii_lower(known[k]) == ascii_lower(name[k]);
        if (same) return i + 1;
    }
    return 0;
}

int32_t system_color_number(const ColorRec* color) {
    if (!color) throw_null_reference();
    // Being a known colour is not enough: a web colour such as Red is refused with the same
    // exception as an arbitrary ARGB colour.
    if (!is_system_color(*color)) {
        std::u16string name;
        std::string text = color_name(*color, name) ? utf16_to_utf8(name) : "Color [A=" + std::to_string(color->a) + "]";
        throw DotNetException{"System.ArgumentException", "The color " + text + " is not a system color."};
    }
    return known_number(*color);
}

const char* static_getter_name(int32_t number) {
    // Built on the first call, which C++ guards against concurrent initialisation. The strings
    // must stay in static storage because the function hands out pointers into them; a local
    // string would leave the caller with a dangling pointer.
    static const auto names = [] {
        std::array<std::string, kKnownColorCount> out;
        for (int32_t i = 0; i < kKnownColorCount; ++i) out[i] = std::string("getsa_") + kKnownColors[i].name;
        return out;
    }();
    // As in known_color_name, the number is not checked and must be a valid one: 35 reads index
    // 34, "getsa_Black".
    return names[number - 1].c_str();
}

}  // namespace velmora::standin::drawing
