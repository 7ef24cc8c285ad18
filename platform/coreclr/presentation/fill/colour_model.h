// The colour model of the presentation formats: the effective ARGB colour of
// a colour format (its kind and value, then its colour operations in their
// order), the colour schemes scheme colours resolve through, and the HSL
// arithmetic the operations use. What the renderer and the line and text
// layers ask of a colour format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::fill {

// A straight (unpremultiplied) colour with channels in 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour as 8-bit channels.
struct Argb {
    uint8_t a = 255, r = 0, g = 0, b = 0;
    bool operator==(const Argb& o) const { return a == o.a && r == o.r && g == o.g && b == o.b; }
};

Argb to_argb(const Rgba& c);  // channels clamped, rounded half up
// The six uppercase hexadecimal digits of the red, green and blue channels, as packages write colours.
std::string rgb_hex(const Argb& c);
Rgba to_rgba(const Argb& c);

// HSL with every part in 0..1 (hue a fraction of the circle).
struct Hsl {
    double h = 0, s = 0, l = 0;
};
Hsl to_hsl(const Rgba& c);
Rgba from_hsl(const Hsl& hsl, double alpha);

// One colour operation: a ColorTransformOperation value and its parameter
// (fractions: 0.5 is 50%; hue parameters in degrees).
struct Operation {
    int64_t type = 0;
    double parameter = 0;
};
// Operations in their order. Tint, shade, inverse, gamma and the red, green
// and blue ones work on linear RGB, the others on the colour as it is
// (gray from its weighted channels, HSL parts in HSL).
Rgba apply(const Rgba& colour, const std::vector<Operation>& ops);
Rgba apply(const Rgba& colour, const Operation& op);

// Linear RGB as those operations and scRGB colours hold it: a channel
// expanded by kGamma, and compressed back to its 8-bit step (the one at or
// below), as office readers draw them.
inline constexpr double kGamma = 2.3;
double to_linear(double channel);
double from_linear(double channel);

// What a colour is resolved in: the object a scheme colour finds its scheme
// through (its presentation's theme) and the style colour a scheme colour of
// kind StyleColor stands for.
struct Context {
    const gen::GenObject* anchor = nullptr;
    const Argb* style_colour = nullptr;
};

// The colour a colour format gives: its base colour, then its operations.
Argb effective_colour(const gen::GenObject& format, const Context& context);
Argb effective_colour(const gen::GenObject& format);  // anchored at the format itself
// Its base colour alone (no operations).
Rgba base_colour(const gen::GenObject& format, const Context& context);
std::vector<Operation> operations(const gen::GenObject& format);

// The colour of a SchemeColor value in the scheme of the document holding
// `anchor` (the default scheme when it has none).
Argb scheme_colour(int64_t scheme_value, const Context& context);
// The colour of a theme slot ("Dark1" ... "FollowedHyperlink") for `context`.
Argb theme_colour(const char* slot, const Context& context);
// The colour of the scheme colour that stands for a slot in the standard
// map (Dark1: text 1, Light1: background 1, Accent1: accent 1 ...), through
// the colour map of `context`'s page.
Argb mapped_colour(const char* slot, const Context& context);
// The colour of a PresetColor or SystemColor value (black for none).
Argb preset_colour(int64_t preset_value);
// A PresetColor value's member name ("AliceBlue"; empty for none or not a
// member), and the value of a member name (nullopt: none).
std::string_view preset_name(int64_t preset_value);
std::optional<int64_t> preset_value(std::string_view name);
Argb system_colour(int64_t system_value);

// ColorType values, as the enumeration gives them.
int64_t colour_type_of(const gen::GenObject& format);

// Makes `format` the given scheme colour (a style's default references).
void set_scheme(gen::GenObject& format, int64_t scheme, std::vector<Operation> ops = {});

}  // namespace velmora::standin::fill
