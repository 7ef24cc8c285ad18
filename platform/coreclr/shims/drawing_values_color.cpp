// Shim of System.Drawing.Color.
//
// The record carries a, r, g, b and a state word that only this side
// interprets:
//   0                  a colour made from its components (FromArgb)
//   1                  Color.Empty
//   (number << 8) | 2  the known colour `number` (KnownColor)
//   (index << 8) | 4   the unknown name `index` of the name table (FromName)
// Any other value is read as a colour made from its components.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "../standin.h"
#include "drawing_values.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

// Implements System.Drawing.Color over a plain record whose state word says where the colour came
// from. The factory shims fill a record from components, a known number or a name; the queries
// decode the state word again and look names up in the fixed table or in the process-wide name
// table. A row's position in the fixed table is its colour's number, so the order of rows is part
// of the data. The 141 getters for web colours are generated from the same table and joined to the
// hand-written methods when the class is registered.
struct KnownColorRow {
    const char* name;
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

constexpr int kKnownColorCount = static_cast<int>(sizeof(kKnownColors) / sizeof(kKnownColors[0]));
constexpr int kFirstWebColor = 27;  // Transparent
constexpr int kLastWebColor = 167;  // YellowGreen
constexpr int kWebColorCount = kLastWebColor - kFirstWebColor + 1;
// Stops the build when a row is added or lost, which would shift the number of every row after it.
// Two swapped rows would still pass.
static_assert(kKnownColorCount == 174 && kWebColorCount == 141);

constexpr int32_t kStateArgb = 0;
constexpr int32_t kStateEmpty = 1;
constexpr int32_t kKindKnown = 2;
constexpr int32_t kKindNamed = 4;

// The low byte alone tells the kind, so kind and payload can be read independently.
int32_t kind_of(int32_t state) { return state & 0xFF; }
// Shifting as unsigned keeps the result from 0 to 0xFFFFFF even for a negative state word.
int32_t payload_of(int32_t state) { return static_cast<int32_t>(static_cast<uint32_t>(state) >> 8); }

// The range is checked as well as the kind, because the state word comes from the caller and the
// number goes on to index kKnownColors. State 8962 is 35 * 256 + 2, known colour 35 (Black); a
// number of 0 or 175 is not known.
bool is_known(const ColorRec& c) {
    int32_t number = payload_of(c.state);
    return kind_of(c.state) == kKindKnown && number >= 1 && number <= kKnownColorCount;
}

// System colours lie on both sides of the web colours, 1 to 26 and 168 to 174. Any number outside
// the web range counts, so callers check is_known first.
bool is_system(int32_t number) { return number < kFirstWebColor || number > kLastWebColor; }

// Names given to FromName that are not known colours; an index stays valid
// for the life of the process, and equal names share one.
class NameTable {
public:
    int32_t index_of(const std::u16string& name) {
        std::lock_guard lock(mutex_);
        // The current size is the index a new name will get. When the name is already there,
        // try_emplace changes nothing and the earlier index is returned.
        auto [it, added] = index_.try_emplace(name, static_cast<int32_t>(names_.size()));
        if (added) names_.push_back(name);
        return it->second;
    }

    // False for an index this table never gave out.
    bool name_at(int32_t index, std::u16string& out) {
        // The lock is needed for reading too: another thread's push_back may move the strings,
        // which is also why the name is copied out and not returned by reference.
        std::lock_guard lock(mutex_);
        if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return false;
        out = names_[static_cast<std::size_t>(index)];
        return true;
    }

private:
    // Guards both containers, which must change together: names_[i] is the name that index_ maps
    // to i.
    std::mutex mutex_;
    // Entries are never removed, so the table grows with each distinct unknown name.
    std::vector<std::u16string> names_;
    std::map<std::u16string, int32_t> index_;
};

NameTable& name_table() {
    static auto* table = new NameTable;  // never destroyed: used at process exit
    return *table;
}

// The shims reach the caller's records through this pair of overloads, so a null record becomes a
// .NET exception instead of a crash.
ColorRec& at(ColorRec* record) {
    if (!record) throw_null_reference();
    return *record;
}

const ColorRec& at(const ColorRec* record) {
    if (!record) throw_null_reference();
    return *record;
}

// Splits 0xAARRGGBB into its bytes, each cast dropping the bits above: 0xFF6495ED gives 255, 100,
// 149, 237.
ColorRec from_argb_value(uint32_t argb, int32_t state = kStateArgb) {
    return {static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb), state};
}

uint32_t argb_of(const ColorRec& c) {
    // The components are widened to unsigned before shifting, so an alpha of 128 or more does not
    // run into the sign bit of an int.
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

ColorRec known_color(int32_t number) {
    // The number must be from 1 to kKnownColorCount, which callers make sure of. It counts from 1
    // while rows count from 0, hence the - 1; the shift binds tighter than the |, so 35 gives
    // state 8962.
    return from_argb_value(kKnownColors[number - 1].argb, number << 8 | kKindKnown);
}

// Returns the value as a byte or throws with the parameter's name in the message; 0 and 255 are
// both accepted.
uint8_t check_byte(int32_t value, const char* name) {
    if (value < 0 || value > 255) {
        std::string n(name), v = std::to_string(value);
        throw DotNetException{"System.ArgumentException",
                              "Value of '" + v + "' is not valid for '" + n + "'. '" + n +
                                  "' should be greater than or equal to 0 and less than or equal to 255."};
    }
    return static_cast<uint8_t>(value);
}

// Folds the letters A to Z only and leaves the rest alone, whatever the locale. That is enough
// because the known names are plain ASCII.
char16_t ascii_lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// The known colour of that name, compared without regard to case; 0 if none.
int32_t known_color_named(const std::u16string& name) {
    for (int32_t i = 0; i < kKnownColorCount; ++i) {
        std::u16string known = utf8_to_utf16(kKnownColors[i].name);
        // Equal lengths are required before the loop, which indexes both strings by the same k. An
        // empty name therefore matches no row.
        if (known.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) same = ascii_lower(known[k]) == ascii_lower(name[k]);
        // Row i holds number i + 1, which leaves 0 free to mean no match.
        if (same) return i + 1;
    }
    return 0;
}

ColorRec from_name(const std::u16string& name) {
    // Known names win, so "red" becomes the known colour and later reports its table spelling,
    // "Red".
    if (int32_t number = known_color_named(name)) return known_color(number);
    // An unknown name has zero for every component, alpha included; only the index in the state
    // word identifies it. Index 3 gives 3 * 256 + 4 = 772.
    return {0, 0, 0, 0, name_table().index_of(name) << 8 | kKindNamed};
}

// The string lent by the module: its PEP 393 storage, 1, 2 or 4 bytes a code
// point; length -1 stands for None.
struct StringArg {
    int32_t length;
    int32_t kind;
    const void* data;
};

// Converts the lent string to UTF-16. False means None, which the caller turns into its own
// exception; malformed input throws here.
bool read_string(const StringArg& arg, std::u16string& out) {
    if (arg.length < 0) return false;
    // An empty string may come without data, since the loop below then reads nothing.
    if (arg.length > 0 && !arg.data) throw DotNetException{"System.ArgumentException", "The string has no data."};
    out.clear();
    for (int32_t i = 0; i < arg.length; ++i) {
        uint32_t c;
        switch (arg.kind) {
        case 1: c = static_cast<const uint8_t*>(arg.data)[i]; break;
        case 2: c = static_cast<const uint16_t*>(arg.data)[i]; break;
        case 4: c = static_cast<const uint32_t*>(arg.data)[i]; break;
        default: throw DotNetException{"System.ArgumentException", "Unknown string kind."};
        }
        // Code points above U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
        // give 0xD83D and whose low ten bits give 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return true;
}

// ---------------------------------------------------------------- shims

void from_argb(Call&, int32_t argb, ColorRec* out) { at(out) = from_argb_value(static_cast<uint32_t>(argb)); }

void from_argb_components(Call&, int32_t alpha, int32_t red, int32_t green, int32_t blue, ColorRec* out) {
    // Braces evaluate from left to right, so with several bad components alpha is reported first,
    // then red, green and blue. The record is built apart from out, which stays untouched when a
    // check throws.
    ColorRec c{check_byte(alpha, "alpha"), check_byte(red, "red"), check_byte(green, "green"),
               check_byte(blue, "blue"), kStateArgb};
    at(out) = c;
}

void from_argb_alpha(Call&, int32_t alpha, const ColorRec* base, ColorRec* out) {
    // Working on a copy lets base and out be the same record.
    ColorRec c = at(base);
    c.a = check_byte(alpha, "alpha");
    // The result counts as made from components, so a known or named base loses its name here,
    // even if the alpha is unchanged.
    c.state = kStateArgb;
    at(out) = c;
}

void from_rgb(Call&, int32_t red, int32_t green, int32_t blue, ColorRec* out) {
    // Without an alpha argument the colour is fully opaque.
    ColorRec c{255, check_byte(red, "red"), check_byte(green, "green"), check_byte(blue, "blue"), kStateArgb};
    at(out) = c;
}

// An undefined number becomes a named colour whose name is the number, as
// the enumeration's text form gives it.
void from_known_color(Call&, int32_t number, ColorRec* out) {
    if (number >= 1 && number <= kKnownColorCount) {
        at(out) = known_color(number);
    } else {
        // For 175 this looks up the text "175", which matches no known name and so gets an entry
        // in the name table.
        at(out) = from_name(utf8_to_utf16(std::to_string(number)));
    }
}

void from_name_shim(Call&, const StringArg* name, ColorRec* out) {
    if (!name) throw_null_reference();
    std::u16string text;
    if (!read_string(*name, text))
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'name')"};
    at(out) = from_name(text);
}

void min_max(const ColorRec& c, int& min, int& max) {
    min = std::min<int>(c.r, std::min<int>(c.g, c.b));
    max = std::max<int>(c.r, std::max<int>(c.g, c.b));
}

float get_brightness(Call&, const ColorRec* self) {
    int min, max;
    min_max(at(self), min, max);
    // The mean of the largest and smallest component, scaled to 0 to 1: pure red gives 255 / 510 =
    // 0.5. Alpha plays no part.
    return static_cast<float>(max + min) / (255 * 2.0f);
}

float get_hue(Call&, const ColorRec* self) {
    const ColorRec& c = at(self);
    int r = c.r, g = c.g, b = c.b;
    // Greys have no hue, and their delta of zero would be a division by zero below.
    if (r == g && g == b) return 0.0f;
    int min, max;
    min_max(c, min, max);
    float delta = static_cast<float>(max - min);
    float hue;
    // The largest component picks the sector of the colour wheel, counted in units of 60 degrees:
    // red around 0, green around 2, blue around 4. On a tie red is taken before green, which does
    // not change the result: yellow gives 1, so 60 degrees, either way.
    if (r == max) {
        hue = static_cast<float>(g - b) / delta;
    } else if (g == max) {
        hue = static_cast<float>(b - r) / delta + 2.0f;
    } else {
        hue = static_cast<float>(r - g) / delta + 4.0f;
    }
    hue *= 60.0f;
    // Reds that lean to blue come out negative: magenta gives -1, then -60, and is brought round
    // to 300.
    if (hue < 0.0f) hue += 360.0f;
    return hue;
}

float get_saturation(Call&, const ColorRec* self) {
    const ColorRec& c = at(self);
    // Returning here for greys also keeps the divisor below above zero, as black and white would
    // make it 0.
    if (c.r == c.g && c.g == c.b) return 0.0f;
    int min, max;
    min_max(c, min, max);
    int div = max + min;
    // Light colours are measured by their distance from white, dark ones from black. For 255, 128,
    // 128 the sum 383 becomes 127 and the saturation is 127 / 127 = 1; for 128, 0, 0 it is 128 /
    // 128 = 1.
    if (div > 255) div = 255 * 2 - max - min;
    return static_cast<float>(max - min) / static_cast<float>(div);
}

// The 32 bits are kept and read as signed, so opaque colours are negative: opaque black is
// -16777216.
int32_t to_argb(Call&, const ColorRec* self) { return static_cast<int32_t>(argb_of(at(self))); }

// Only the state word counts: a colour built from the components of Red still gives 0.
int32_t to_known_color(Call&, const ColorRec* self) { return is_known(at(self)) ? payload_of(at(self).state) : 0; }

bool is_known_color(Call&, const ColorRec* self) { return is_known(at(self)); }

// Compares the whole state word, so a colour made from four zero components is not empty.
bool is_empty(Call&, const ColorRec* self) { return at(self).state == kStateEmpty; }

bool is_named_color(Call&, const ColorRec* self) {
    std::u16string name;
    // A named colour counts only while its index is found in the table; the name copied out by the
    // lookup is dropped.
    return is_known(at(self)) ||
           (kind_of(at(self).state) == kKindNamed && name_table().name_at(payload_of(at(self).state), name));
}

// The known check must come first, as is_system would accept the payload 0 of a colour made from
// components.
bool is_system_color(Call&, const ColorRec* self) { return is_known(at(self)) && is_system(payload_of(at(self).state)); }

// The known or given name; otherwise the ARGB value in lower-case hex ("0"
// for the empty colour).
PyObject* get_name(Call& call, const ColorRec* self) {
    const ColorRec& c = at(self);
    std::u16string name;
    if (is_known(c)) {
        name = utf8_to_utf16(kKnownColors[payload_of(c.state) - 1].name);
    } else if (!(kind_of(c.state) == kKindNamed && name_table().name_at(payload_of(c.state), name))) {
        char hex[16];
        // No padding is added, so 0x00FF0000 prints as "ff0000". Eight digits at most and the
        // terminator fit the buffer.
        std::snprintf(hex, sizeof hex, "%x", c.state == kStateEmpty ? 0u : argb_of(c));
        name = utf8_to_utf16(hex);
    }
    return call.make_str(name);
}

// A static getter receives no colour number at run time, so the number is fixed as a template
// argument and each web colour gets a function of its own.
template <int Number>
void get_static_color(Call&, ColorRec* out) {
    at(out) = known_color(Number);
}

// ---------------------------------------------------------------- table

// "getsa_<Name>" of every web colour, in enumeration order.
const std::array<std::string, kWebColorCount>& static_getter_names() {
    // Built once and kept in a static, so the pointers that static_getters takes from these
    // strings stay valid afterwards.
    static const auto names = [] {
        std::array<std::string, kWebColorCount> out;
        // The row is one less than the number: i = 0 reads row 26, Transparent, and i = 140 reads
        // row 166, YellowGreen.
        for (int i = 0; i < kWebColorCount; ++i) out[i] = std::string("getsa_") + kKnownColors[kFirstWebColor - 1 + i].name;
        return out;
    }();
    return names;
}

// Every getter is a function of its own, so one tag serves them all.
struct StaticGetterTag {};

template <std::size_t... I>
std::vector<ShimMethod> static_getters(std::index_sequence<I...>) {
    return {shim_method<get_static_color<kFirstWebColor + static_cast<int>(I)>, StaticGetterTag>(
        static_getter_names()[I].c_str())...};
}

std::vector<ShimMethod> color_methods() {
    // The numbered FromArgb names stand for overloads with different parameters, so a name must
    // not be moved to another function.
    std::vector<ShimMethod> methods = {
        VELMORA_SHIM("call_000_FromArgb", from_argb),
        VELMORA_SHIM("call_001_FromArgb", from_argb_components),
        VELMORA_SHIM("call_002_FromArgb", from_argb_alpha),
        VELMORA_SHIM("call_003_FromArgb", from_rgb),
        VELMORA_SHIM("call_000_FromKnownColor", from_known_color),
        VELMORA_SHIM("call_000_FromName", from_name_shim),
        VELMORA_SHIM("call_000_GetBrightness", get_brightness),
        VELMORA_SHIM("call_000_GetHue", get_hue),
        VELMORA_SHIM("call_000_GetSaturation", get_saturation),
        VELMORA_SHIM("call_000_ToArgb", to_argb),
        VELMORA_SHIM("call_000_ToKnownColor", to_known_color),
        VELMORA_SHIM("get_IsKnownColor", is_known_color),
        VELMORA_SHIM("get_IsEmpty", is_empty),
        VELMORA_SHIM("get_IsNamedColor", is_named_color),
        VELMORA_SHIM("get_IsSystemColor", is_system_color),
        VELMORA_SHIM("get_Name", get_name),
    };
    std::vector<ShimMethod> getters = static_getters(std::make_index_sequence<kWebColorCount>{});
    methods.insert(methods.end(), getters.begin(), getters.end());
    return methods;
}

ShimClass& color_class() {
    // The class below holds a pointer into this vector, so the vector is made first, lives as long
    // as the process runs and is const, which rules out a reallocation.
    static const std::vector<ShimMethod> methods = color_methods();
    static ShimClass cls{"WrpNs_System.WrpNs_Drawing.WrpCs_Color_ADFCB9C9", methods.data(), methods.size()};
    return cls;
}

// Its construction while the library loads is what first calls color_class, and with it builds the
// method table.
const ShimClassRegistrar color_registrar{color_class()};

}  // namespace
