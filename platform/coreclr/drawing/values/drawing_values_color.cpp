// Shim of System.Drawing.Color. The record's state word is described in
// known_colors.h.
#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "standin.h"
#include "drawing/values/drawing_values.h"
#include "drawing/values/known_color_shims.h"
#include "drawing/values/known_colors.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

// Names given to FromName that are not known colours; an index stays valid
// for the life of the process, and equal names share one.
class NameTable {
public:
    // The current size is the next free index, and `try_emplace` stores it only for a new name.
    // The push then puts the name at that position, so `names_[i]` and `index_` stay in step; both
    // steps must be under one lock. Names that differ in case are separate entries.
    int32_t index_of(const std::u16string& name) {
        std::lock_guard lock(mutex_);
        auto [it, added] = index_.try_emplace(name, static_cast<int32_t>(names_.size()));
        if (added) names_.push_back(name);
        return it->second;
    }

    // False for an index this table never gave out.
    bool name_at(int32_t index, std::u16string& out) {
        std::lock_guard lock(mutex_);
        if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return false;
        // Copied while the lock is held, because another thread's `push_back` may move the
        // strings.
        out = names_[static_cast<std::size_t>(index)];
        return true;
    }

private:
    std::mutex mutex_;
    // Only ever grows: removing or reordering entries would change the names of colours already
    // handed out.
    std::vector<std::u16string> names_;
    std::map<std::u16string, int32_t> index_;
};

NameTable& name_table() {
    static auto* table = new NameTable;  // never destroyed: used at process exit
    return *table;
}

ColorRec& at(ColorRec* record) {
    if (!record) throw_null_reference();
    return *record;
}

const ColorRec& at(const ColorRec* record) {
    if (!record) throw_null_reference();
    return *record;
}

uint8_t check_byte(int32_t value, const char* name) {
    if (value < 0 || value > 255) {
        std::string n(name), v = std::to_string(value);
        throw DotNetException{"System.ArgumentException",
                              "Value of '" + v + "' is not valid for '" + n + "'. '" + n +
                                  "' should be greater than or equal to 0 and less than or equal to 255."};
    }
    return static_cast<uint8_t>(value);
}

ColorRec from_name(const std::u16string& name) {
    if (int32_t number = known_color_named(name)) return known_color(number);
    // The table index sits above the kind in the low byte: index 3 gives 0x300 | kKindNamed. Equal
    // names share an index and so give identical records. The components are all 0, as an unknown
    // name has no colour.
    return {0, 0, 0, 0, name_table().index_of(name) << 8 | kKindNamed};
}

// The string lent by the module: its PEP 393 storage, 1, 2 or 4 bytes a code
// point; length -1 stands for None.
struct StringArg {
    int32_t length;
    int32_t kind;
    const void* data;
};

// Copies the lent text into UTF-16. Returns false for None, leaving `out` untouched, so callers
// can tell it from an empty string.
bool read_string(const StringArg& arg, std::u16string& out) {
    if (arg.length < 0) return false;
    // Only a string with characters needs data; an empty one may come with a null pointer.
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
        // Code points beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which gives
        // 0xD83D and 0xDE00.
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
    // Braced initialisers run left to right, so the first bad component in argument order is the
    // one reported. The result is written only after all checks, so a failure leaves `out` as it
    // was.
    ColorRec c{check_byte(alpha, "alpha"), check_byte(red, "red"), check_byte(green, "green"),
               check_byte(blue, "blue"), kStateArgb};
    at(out) = c;
}

void from_argb_alpha(Call&, int32_t alpha, const ColorRec* base, ColorRec* out) {
    // Works on a copy, so `base` and `out` may be the same record. Setting the state drops any
    // name: a known colour given a new alpha is plain ARGB.
    ColorRec c = at(base);
    c.a = check_byte(alpha, "alpha");
    c.state = kStateArgb;
    at(out) = c;
}

void from_rgb(Call&, int32_t red, int32_t green, int32_t blue, ColorRec* out) {
    ColorRec c{255, check_byte(red, "red"), check_byte(green, "green"), check_byte(blue, "blue"), kStateArgb};
    at(out) = c;
}

// An undefined number becomes a named colour whose name is the number, as
// the enumeration's text form gives it.
void from_known_color(Call&, int32_t number, ColorRec* out) {
    if (number >= 1 && number <= kKnownColorCount) {
        at(out) = known_color(number);
    } else {
        at(out) = from_name(utf8_to_utf16(std::to_string(number)));
    }
}

void from_name_shim(Call&, const StringArg* name, ColorRec* out) {
    // A null pointer to the argument and a None inside it are different errors: the first is a
    // null reference, the second a null argument.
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
    // The HSL lightness, from 0 to 1: pure red has max 255 and min 0, giving 255 / 510 = 0.5.
    return static_cast<float>(max + min) / (255 * 2.0f);
}

float get_hue(Call&, const ColorRec* self) {
    const ColorRec& c = at(self);
    int r = c.r, g = c.g, b = c.b;
    // Greys have no hue, and `delta` would be 0 in the divisions below.
    if (r == g && g == b) return 0.0f;
    int min, max;
    min_max(c, min, max);
    float delta = static_cast<float>(max - min);
    float hue;
    // Each branch gives a position within two sixths of the colour wheel around its main colour.
    // On a tie the earlier branch wins: yellow (255, 255, 0) takes the red one and gives 1, thus
    // 60 degrees.
    if (r == max) {
        hue = static_cast<float>(g - b) / delta;
    } else if (g == max) {
        hue = static_cast<float>(b - r) / delta + 2.0f;
    } else {
        hue = static_cast<float>(r - g) / delta + 4.0f;
    }
    hue *= 60.0f;
    // Only the red branch can go below 0, when blue exceeds green: (255, 0, 128) gives about
    // -30.1, which becomes 329.9.
    if (hue < 0.0f) hue += 360.0f;
    return hue;
}

float get_saturation(Call&, const ColorRec* self) {
    const ColorRec& c = at(self);
    // Besides being the right answer for greys, this keeps black and white from dividing by 0
    // below.
    if (c.r == c.g && c.g == c.b) return 0.0f;
    int min, max;
    min_max(c, min, max);
    int div = max + min;
    // Light colours are measured by their distance from white: (255, 128, 128) has the sum 383, so
    // the divisor is 127 and the saturation 1.
    if (div > 255) div = 255 * 2 - max - min;
    return static_cast<float>(max - min) / static_cast<float>(div);
}

int32_t to_argb(Call&, const ColorRec* self) { return static_cast<int32_t>(argb_of(at(self))); }

// The payload is a known colour's number only for known colours; for a named one it is an index
// into the name table, so the check has to come first.
int32_t to_known_color(Call&, const ColorRec* self) { return is_known(at(self)) ? payload_of(at(self).state) : 0; }

bool is_known_color(Call&, const ColorRec* self) { return is_known(at(self)); }

// Decided by the state alone: a colour built from four zero components has kStateArgb and is not
// empty.
bool is_empty(Call&, const ColorRec* self) { return at(self).state == kStateEmpty; }

bool is_named_color(Call&, const ColorRec* self) {
    std::u16string name;
    return color_name(at(self), name);
}

bool get_is_system_color(Call&, const ColorRec* self) { return is_system_color(at(self)); }

// The known or given name; otherwise the ARGB value in lower-case hex ("0"
// for the empty colour).
PyObject* get_name(Call& call, const ColorRec* self) {
    const ColorRec& c = at(self);
    std::u16string name;
    if (!color_name(c, name)) {
        char hex[16];
        // Without padding, so leading zeros vanish: 0xFF112233 gives "ff112233", but a value of
        // 0x10 gives just "10".
        std::snprintf(hex, sizeof hex, "%x", c.state == kStateEmpty ? 0u : argb_of(c));
        name = utf8_to_utf16(hex);
    }
    return call.make_str(name);
}

template <int32_t Number>
struct StaticColor {
    static void get(Call&, ColorRec* out) { at(out) = known_color(Number); }
};

struct StaticColorTag {};

// ---------------------------------------------------------------- table

std::vector<ShimMethod> color_methods() {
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
        VELMORA_SHIM("get_IsSystemColor", get_is_system_color),
        VELMORA_SHIM("get_Name", get_name),
    };
    // Has to happen while the vector is still being built, since `color_class` hands out a pointer
    // to its elements.
    add_known_color_getters<WebColors, StaticColor, StaticColorTag>(methods);
    return methods;
}

ShimClass& color_class() {
    // Static and const because `cls` keeps only the pointer and the size; a temporary or a later
    // growth would leave it dangling. It must be declared before `cls`, which reads it.
    static const std::vector<ShimMethod> methods = color_methods();
    static ShimClass cls{"WrpNs_System.WrpNs_Drawing.WrpCs_Color_ADFCB9C9", methods.data(), methods.size()};
    return cls;
}

// The call builds the table on first use, so it is complete here whatever the order in which
// statics are initialised.
const ShimClassRegistrar color_registrar{color_class()};

}  // namespace

// Covers known colours, system ones included, and names given to `from_name`. For plain ARGB,
// empty and unknown indexes it returns false and leaves `out` alone.
bool velmora::standin::drawing::color_name(const ColorRec& c, std::u16string& out) {
    if (is_known(c)) {
        out = utf8_to_utf16(known_color_name(payload_of(c.state)));
        return true;
    }
    return kind_of(c.state) == kKindNamed && name_table().name_at(payload_of(c.state), out);
}
