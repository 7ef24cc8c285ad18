// The effective colour of a colour format: the base colour of its kind (RGB,
// RGB percentage, HSL, a scheme colour through the document's theme or the
// default scheme, a system or preset colour by its standard value), then its
// colour operations in the order they are listed, each as the DrawingML
// colour transforms define it (tint mixes with white, shade with black, both
// in linear RGB as the channel operations are; modulations multiply, offsets
// add, HSL parts are changed in HSL space).
#include "presentation/fill/colour_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "drawing/values/known_colors.h"
#include "gen/member_table.h"
#include "gen_formatting_enums_delegates.h"
#include "presentation/fill/colour_map.h"
#include "presentation/model/model.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/values.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace velmora::standin::fill {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using gen::GenObject;
using gen::Value;

namespace {

// The colour scheme's slot of each scheme colour that names one (the
// backgrounds, texts, accents and hyperlinks go through the page's colour
// map first: colour_map.h).
constexpr std::pair<int64_t, const char*> kSchemeSlots[] = {
    {en::SchemeColor::Accent1, prop::Accent1},     {en::SchemeColor::Accent2, prop::Accent2},
    {en::SchemeColor::Accent3, prop::Accent3},     {en::SchemeColor::Accent4, prop::Accent4},
    {en::SchemeColor::Accent5, prop::Accent5},     {en::SchemeColor::Accent6, prop::Accent6},
    {en::SchemeColor::Hyperlink, prop::Hyperlink}, {en::SchemeColor::FollowedHyperlink, prop::FollowedHyperlink},
    {en::SchemeColor::Dark1, prop::Dark1},         {en::SchemeColor::Light1, prop::Light1},
    {en::SchemeColor::Dark2, prop::Dark2},         {en::SchemeColor::Light2, prop::Light2},
};
// The scheme colour that stands for a slot in the standard colour map.
constexpr std::pair<int64_t, const char*> kMappedSlots[] = {
    {en::SchemeColor::Background1, prop::Light1}, {en::SchemeColor::Text1, prop::Dark1},
    {en::SchemeColor::Background2, prop::Light2}, {en::SchemeColor::Text2, prop::Dark2},
    {en::SchemeColor::Accent1, prop::Accent1},     {en::SchemeColor::Accent2, prop::Accent2},
    {en::SchemeColor::Accent3, prop::Accent3},     {en::SchemeColor::Accent4, prop::Accent4},
    {en::SchemeColor::Accent5, prop::Accent5},     {en::SchemeColor::Accent6, prop::Accent6},
    {en::SchemeColor::Hyperlink, prop::Hyperlink}, {en::SchemeColor::FollowedHyperlink, prop::FollowedHyperlink},
};

// Linear search of a scheme colour's slot name; null when the table has no such member, which
// callers take as no slot.
template <std::size_t N>
const char* slot_in(const std::pair<int64_t, const char*> (&rows)[N], int64_t scheme_colour) {
    for (const auto& [member, slot] : rows)
        if (member == scheme_colour) return slot;
    return nullptr;
}

// The slots of a colour scheme (ColorScheme's properties) and the colours
// of the default scheme, the Office theme's.
struct Slot {
    // A slot name and its colour as 0xRRGGBB. There is no alpha part; from_rgb makes the colour
    // opaque.
    const char* name;
    uint32_t rgb;
};
// The last resort of theme_colour, reached when no theme of the anchor gives the slot a colour.
constexpr Slot kDefaultScheme[] = {
    {prop::Dark1, 0x000000},   {prop::Light1, 0xFFFFFF},  {prop::Dark2, 0x44546A},     {prop::Light2, 0xE7E6E6},
    {prop::Accent1, 0x4472C4}, {prop::Accent2, 0xED7D31}, {prop::Accent3, 0xA5A5A5},   {prop::Accent4, 0xFFC000},
    {prop::Accent5, 0x5B9BD5}, {prop::Accent6, 0x70AD47}, {prop::Hyperlink, 0x0563C1}, {prop::FollowedHyperlink, 0x954F72},
};

// Each preset colour but NotDefined by the known colour of its name.
#define PRESET(member) {en::PresetColor::member, #member}
// The member names do double duty: they are the keys for the known colour lookup and the names
// that preset_name and preset_value translate. NotDefined has no row, which yields an empty name
// and from there a default Argb.
constexpr gen::MemberRow<const char*> kPresetColors[] = {
    PRESET(AliceBlue), PRESET(AntiqueWhite), PRESET(Aqua), PRESET(Aquamarine), PRESET(Azure), PRESET(Beige),
    PRESET(Bisque), PRESET(Black), PRESET(BlanchedAlmond), PRESET(Blue), PRESET(BlueViolet), PRESET(Brown),
    PRESET(BurlyWood), PRESET(CadetBlue), PRESET(Chartreuse), PRESET(Chocolate), PRESET(Coral),
    PRESET(CornflowerBlue), PRESET(Cornsilk), PRESET(Crimson), PRESET(Cyan), PRESET(DarkBlue), PRESET(DarkCyan),
    PRESET(DarkGoldenrod), PRESET(DarkGray), PRESET(DarkGreen), PRESET(DarkKhaki), PRESET(DarkMagenta),
    PRESET(DarkOliveGreen), PRESET(DarkOrange), PRESET(DarkOrchid), PRESET(DarkRed), PRESET(DarkSalmon),
    PRESET(DarkSeaGreen), PRESET(DarkSlateBlue), PRESET(DarkSlateGray), PRESET(DarkTurquoise), PRESET(DarkViolet),
    PRESET(DeepPink), PRESET(DeepSkyBlue), PRESET(DimGray), PRESET(DodgerBlue), PRESET(Firebrick),
    PRESET(FloralWhite), PRESET(ForestGreen), PRESET(Fuchsia), PRESET(Gainsboro), PRESET(GhostWhite), PRESET(Gold),
    PRESET(Goldenrod), PRESET(Gray), PRESET(Green), PRESET(GreenYellow), PRESET(Honeydew), PRESET(HotPink),
    PRESET(IndianRed), PRESET(Indigo), PRESET(Ivory), PRESET(Khaki), PRESET(Lavender), PRESET(LavenderBlush),
    PRESET(LawnGreen), PRESET(LemonChiffon), PRESET(LightBlue), PRESET(LightCoral), PRESET(LightCyan),
    PRESET(LightGoldenrodYellow), PRESET(LightGray), PRESET(LightGreen), PRESET(LightPink), PRESET(LightSalmon),
    PRESET(LightSeaGreen), PRESET(LightSkyBlue), PRESET(LightSlateGray), PRESET(LightSteelBlue), PRESET(LightYellow),
    PRESET(Lime), PRESET(LimeGreen), PRESET(Linen), PRESET(Magenta), PRESET(Maroon), PRESET(MediumAquamarine),
    PRESET(MediumBlue), PRESET(MediumOrchid), PRESET(MediumPurple), PRESET(MediumSeaGreen), PRESET(MediumSlateBlue),
    PRESET(MediumSpringGreen), PRESET(MediumTurquoise), PRESET(MediumVioletRed), PRESET(MidnightBlue),
    PRESET(MintCream), PRESET(MistyRose), PRESET(Moccasin), PRESET(NavajoWhite), PRESET(Navy), PRESET(OldLace),
    PRESET(Olive), PRESET(OliveDrab), PRESET(Orange), PRESET(OrangeRed), PRESET(Orchid), PRESET(PaleGoldenrod),
    PRESET(PaleGreen), PRESET(PaleTurquoise), PRESET(PaleVioletRed), PRESET(PapayaWhip), PRESET(PeachPuff),
    PRESET(Peru), PRESET(Pink), PRESET(Plum), PRESET(PowderBlue), PRESET(Purple), PRESET(Red), PRESET(RosyBrown),
    PRESET(RoyalBlue), PRESET(SaddleBrown), PRESET(Salmon), PRESET(SandyBrown), PRESET(SeaGreen), PRESET(SeaShell),
    PRESET(Sienna), PRESET(Silver), PRESET(SkyBlue), PRESET(SlateBlue), PRESET(SlateGray), PRESET(Snow),
    PRESET(SpringGreen), PRESET(SteelBlue), PRESET(Tan), PRESET(Teal), PRESET(Thistle), PRESET(Tomato),
    PRESET(Turquoise), PRESET(Violet), PRESET(Wheat), PRESET(White), PRESET(WhiteSmoke), PRESET(Yellow),
    PRESET(YellowGreen),
};
#undef PRESET

// Each system colour but NotDefined by the known colour that stands for it.
constexpr gen::MemberRow<const char*> kSystemColors[] = {
    {en::SystemColor::ScrollBar, "ScrollBar"}, {en::SystemColor::Background, "Desktop"},
    {en::SystemColor::ActiveCaption, "ActiveCaption"}, {en::SystemColor::InactiveCaption, "InactiveCaption"},
    {en::SystemColor::Menu, "Menu"}, {en::SystemColor::Window, "Window"},
    {en::SystemColor::WindowFrame, "WindowFrame"}, {en::SystemColor::MenuText, "MenuText"},
    {en::SystemColor::WindowText, "WindowText"}, {en::SystemColor::CaptionText, "ActiveCaptionText"},
    {en::SystemColor::ActiveBorder, "ActiveBorder"}, {en::SystemColor::InactiveBorder, "InactiveBorder"},
    {en::SystemColor::AppWorkspace, "AppWorkspace"}, {en::SystemColor::Highlight, "Highlight"},
    {en::SystemColor::HighlightText, "HighlightText"}, {en::SystemColor::BtnFace, "Control"},
    {en::SystemColor::BtnShadow, "ControlDark"}, {en::SystemColor::GrayText, "GrayText"},
    {en::SystemColor::BtnText, "ControlText"}, {en::SystemColor::InactiveCaptionText, "InactiveCaptionText"},
    {en::SystemColor::BtnHighlight, "ControlLightLight"}, {en::SystemColor::ThreeDDkShadow, "ControlDarkDark"},
    {en::SystemColor::ThreeDLight, "ControlLight"}, {en::SystemColor::InfoText, "InfoText"},
    {en::SystemColor::InfoBk, "Info"}, {en::SystemColor::HotLight, "HotTrack"},
    {en::SystemColor::GradientActiveCaption, "GradientActiveCaption"},
    {en::SystemColor::GradientInactiveCaption, "GradientInactiveCaption"},
    {en::SystemColor::MenuHighlight, "MenuHighlight"}, {en::SystemColor::MenuBar, "MenuBar"},
};

// Each colour transform operation by its name.
#define OPERATION(member) {en::ColorTransformOperation::member, #member}
// apply_one branches on these names, and for the red, green and blue operations it reads the
// action from the first letter and the channel from the word inside, so the spelling matters.
constexpr gen::MemberRow<const char*> kOperations[] = {
    OPERATION(Tint), OPERATION(Shade), OPERATION(Complement), OPERATION(Inverse), OPERATION(Grayscale),
    OPERATION(SetAlpha), OPERATION(AddAlpha), OPERATION(MultiplyAlpha), OPERATION(SetHue), OPERATION(AddHue),
    OPERATION(MultiplyHue), OPERATION(SetSaturation), OPERATION(AddSaturation), OPERATION(MultiplySaturation),
    OPERATION(SetLuminance), OPERATION(AddLuminance), OPERATION(MultiplyLuminance), OPERATION(SetRed),
    OPERATION(AddRed), OPERATION(MultiplyRed), OPERATION(SetGreen), OPERATION(AddGreen), OPERATION(MultiplyGreen),
    OPERATION(SetBlue), OPERATION(AddBlue), OPERATION(MultiplyBlue), OPERATION(Gamma), OPERATION(InverseGamma),
};
#undef OPERATION
// apply skips an operation that has no row, so a missing one would go unnoticed at run time.
static_assert(gen::one_row_per_member(kOperations, en::ColorTransformOperation));

// NaN becomes 0, so the byte conversions and powers built on this get a number from 0 to 1.
double clamp01(double v) { return std::isnan(v) ? 0.0 : std::min(1.0, std::max(0.0, v)); }

// Python's float modulo by 1 (the result is never negative).
double wrap01(double v) {
    // fmod keeps the sign of its argument, so a negative remainder is moved up by one turn: -0.25
    // becomes 0.75, and 1.25 becomes 0.25.
    double m = std::fmod(v, 1.0);
    return m < 0 ? m + 1.0 : m;
}

Argb from_rgb(uint32_t rgb) {
    // The casts keep the low byte of each shift: 0x4472C4 splits into 0x44, 0x72 and 0xC4.
    return Argb{255, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// Both an empty name, which the table lookups give for a value without a row, and a name that is
// no known colour end as a default Argb.
Argb known(const char* name) {
    if (!*name) return Argb{};
    std::u16string text(name, name + std::strlen(name));
    int32_t number = drawing::known_color_named(text);
    if (!number) return Argb{};
    drawing::ColorRec c = drawing::known_color(number);
    return Argb{c.a, c.r, c.g, c.b};
}

using model::float_of;
using model::int_of;

// Null when the property holds no object or an object of another kind, so callers can chain
// lookups with one test.
std::shared_ptr<GenObject> object_of(const GenObject& object, const char* name) {
    Value v = object.get(name);
    if (auto* p = std::get_if<ObjectPtr>(&v)) return std::dynamic_pointer_cast<GenObject>(*p);
    return nullptr;
}

// The theme's own colour of a scheme slot, when a theme of the anchor (its
// page's override themes, then its master's) defines it.
bool theme_slot(const Context& context, const char* slot, int depth, Argb& out) {
    // Depths 0 to 4 are followed. Slots that name each other in a circle thus end after five
    // lookups with false, and theme_colour then uses the default scheme for the slot first asked
    // for.
    if (!context.anchor || depth > 4) return false;
    for (const auto& theme : theme::themes_for(*context.anchor)) {
        auto scheme = object_of(*theme, theme::kColorScheme);
        auto format = scheme ? object_of(*scheme, slot) : nullptr;
        // A theme that leaves the slot out or undefined passes the question to the next theme; the
        // first one that defines it wins.
        if (!format || colour_type_of(*format) == en::ColorType::NotDefined) continue;
        int64_t type = colour_type_of(*format);
        if (type == en::ColorType::Scheme) {
            // A scheme slot that names a scheme colour: resolved once more, at
            // most a few levels deep.
            const char* named = slot_in(kSchemeSlots, model::get_or(*format, field::SchemeColor, 0));
            // The search for the named slot starts again from the first theme. Names go through
            // the direct table, not the page's colour map, so Background1 or Text1 finds no slot
            // here and gives false.
            return named && theme_slot(context, named, depth + 1, out);
        }
        // The slot's colour is not a scheme colour at this point, so it needs neither the page nor
        // a style colour. Its own operations are still applied.
        Context plain{nullptr, nullptr};
        out = effective_colour(*format, plain);
        return true;
    }
    return false;
}

}  // namespace

// Six upper-case digits without the alpha: red 68, green 114, blue 196 gives 4472C4.
std::string rgb_hex(const Argb& c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t channel : {c.r, c.g, c.b}) {
        out += kDigits[channel >> 4];
        out += kDigits[channel & 15];
    }
    return out;
}

Argb to_argb(const Rgba& c) {
    // Rounds to the nearest step: 0.5 becomes floor(127.5 + 0.5) = 128. Clamping first keeps the
    // cast within a byte.
    auto byte = [](double v) { return static_cast<uint8_t>(std::floor(clamp01(v) * 255.0 + 0.5)); };
    return Argb{byte(c.a), byte(c.r), byte(c.g), byte(c.b)};
}

// Dividing by 255 is undone exactly by to_argb, so a colour without operations comes back with the
// same bytes.
Rgba to_rgba(const Argb& c) { return Rgba{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

// Hue is a fraction of a turn, not degrees. Orange (1, 0.5, 0) has luminance 0.5 and saturation 1;
// its hue is (1 - 0.5) / 6 = 1/12, or 30 degrees.
Hsl to_hsl(const Rgba& c) {
    double maxc = std::max({c.r, c.g, c.b});
    double minc = std::min({c.r, c.g, c.b});
    double sumc = maxc + minc;
    double rangec = maxc - minc;
    double l = sumc / 2.0;
    // Greys have no hue, and leaving here avoids dividing by a zero range, as well as by a zero
    // sum for black or a zero 2 - sum for white.
    if (minc == maxc) return Hsl{0.0, 0.0, l};
    double s = l <= 0.5 ? rangec / sumc : rangec / (2.0 - sumc);
    // How far each channel lies below the largest, as a share of the range; the largest channel
    // has 0. The branches below pick the third of the circle by the largest channel and use the
    // other two as the offset in it.
    double rc = (maxc - c.r) / rangec, gc = (maxc - c.g) / rangec, bc = (maxc - c.b) / rangec;
    double h;
    if (c.r == maxc)
        h = bc - gc;
    else if (c.g == maxc)
        h = 2.0 + rc - bc;
    else
        h = 4.0 + gc - rc;
    // Hues just below red come out negative: magenta (1, 0, 1) gives -1/6, which wraps to 5/6, or
    // 300 degrees.
    return Hsl{wrap01(h / 6.0), s, l};
}

// The inverse of to_hsl. Hsl carries no alpha, so the caller passes it along.
Rgba from_hsl(const Hsl& hsl, double alpha) {
    if (hsl.s == 0.0) return Rgba{hsl.l, hsl.l, hsl.l, alpha};
    // m2 is the highest and m1 the lowest value a channel can take. For hue 1/12, saturation 1 and
    // luminance 0.5 they are 1 and 0, and the channels become red 1, green 0.5, blue 0: the orange
    // above again.
    double m2 = hsl.l <= 0.5 ? hsl.l * (1.0 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
    double m1 = 2.0 * hsl.l - m2;
    // One channel's value round the circle: rising over the first sixth, high up to a half,
    // falling until two thirds, then low. The three channels read the same curve a third of a turn
    // apart.
    auto v = [&](double hue) {
        hue = wrap01(hue);
        if (hue < 1.0 / 6.0) return m1 + (m2 - m1) * hue * 6.0;
        if (hue < 0.5) return m2;
        if (hue < 2.0 / 3.0) return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6.0;
        return m1;
    };
    return Rgba{v(hsl.h + 1.0 / 3.0), v(hsl.h), v(hsl.h - 1.0 / 3.0), alpha};
}

namespace {

// Where an operation works: on linear RGB (the channels expanded by kGamma:
// tint and shade, inverse, gamma and inverse gamma, setting, offsetting or
// scaling a red, green or blue channel), on the alpha alone, or on the
// colour as it is.
enum class Space { linear, alpha, plain };
// Decides when apply has to switch between linear and stored channels, so an operation listed
// under the wrong space would be computed on the wrong values.
Space space_of(int64_t type) {
    using op = struct en::ColorTransformOperation;
    switch (type) {
        case op::Tint: case op::Shade: case op::Inverse: case op::Gamma: case op::InverseGamma:
        case op::SetRed: case op::AddRed: case op::MultiplyRed: case op::SetGreen: case op::AddGreen:
        case op::MultiplyGreen: case op::SetBlue: case op::AddBlue: case op::MultiplyBlue: return Space::linear;
        case op::SetAlpha: case op::AddAlpha: case op::MultiplyAlpha: return Space::alpha;
        // Hue, saturation and luminance changes, Complement and Grayscale end up here.
        default: return Space::plain;
    }
}

// One operation on `c`: its channels linear for the linear operations, as
// they are else.
Rgba apply_one(const Rgba& colour, const std::string& name, double p) {
    // The parameter is a fraction or factor except for SetHue and AddHue, which take degrees.
    // Complement, Inverse, Grayscale and the two gamma operations ignore it.
    Rgba c = colour;
    // Runs a change in HSL space and converts back with the alpha kept. Saturation and luminance
    // are clamped here, so the callers may overshoot; hue is not, so each change that touches it
    // wraps or clamps it itself.
    auto in_hsl = [&](auto change) {
        Hsl hsl = to_hsl(c);
        change(hsl);
        hsl.s = clamp01(hsl.s);
        hsl.l = clamp01(hsl.l);
        return from_hsl(hsl, c.a);
    };
    // The kinds are the first letters of Set, Add and Multiply.
    auto channel = [&](double& v, char kind) {
        if (kind == 'S') v = p;
        if (kind == 'A') v += p;
        if (kind == 'M') v *= p;
        v = clamp01(v);
    };
    if (name == "Tint") {
        // a share of the colour over white; beyond 0..1, as far as it goes
        for (double* v : {&c.r, &c.g, &c.b}) *v = 1.0 - (1.0 - *v) * clamp01(p);
    } else if (name == "Shade") {
        // A parameter of 1 keeps the colour and 0 gives black.
        for (double* v : {&c.r, &c.g, &c.b}) *v = *v * clamp01(p);
    } else if (name == "Complement") {
        // Half a turn: hue 0.75 becomes 0.25. A grey stays as it is because its saturation is 0.
        return in_hsl([](Hsl& h) { h.h = wrap01(h.h + 0.5); });
    } else if (name == "Inverse") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = 1.0 - *v;
    } else if (name == "Grayscale") {
        // The weights add up to 1, so white stays white. They are applied to the stored channels,
        // since Grayscale is not a linear operation.
        double gray = 0.22 * c.r + 0.72 * c.g + 0.06 * c.b;
        c.r = c.g = c.b = gray;
    } else if (name == "SetAlpha") {
        channel(c.a, 'S');
    } else if (name == "AddAlpha") {
        channel(c.a, 'A');
    } else if (name == "MultiplyAlpha") {
        channel(c.a, 'M');
    } else if (name == "SetHue") {
        // Setting a hue wraps, unlike adding or multiplying: 390 degrees becomes 30.
        return in_hsl([&](Hsl& h) { h.h = wrap01(p / 360.0); });
    } else if (name == "AddHue") {
        // a shift or modulation past either end of the circle stops there
        return in_hsl([&](Hsl& h) { h.h = clamp01(h.h + p / 360.0); });
    } else if (name == "MultiplyHue") {
        // A hue of 0.6 doubled stops at 1, which from_hsl draws as red, the same as 0.
        return in_hsl([&](Hsl& h) { h.h = clamp01(h.h * p); });
    } else if (name == "SetSaturation") {
        return in_hsl([&](Hsl& h) { h.s = p; });
    } else if (name == "AddSaturation") {
        return in_hsl([&](Hsl& h) { h.s += p; });
    } else if (name == "MultiplySaturation") {
        return in_hsl([&](Hsl& h) { h.s *= p; });
    } else if (name == "SetLuminance") {
        return in_hsl([&](Hsl& h) { h.l = p; });
    } else if (name == "AddLuminance") {
        return in_hsl([&](Hsl& h) { h.l += p; });
    } else if (name == "MultiplyLuminance") {
        // Luminance 0.5 with a factor of 0.75 becomes 0.375; a factor of 3 would give 1.5, which
        // in_hsl cuts to 1.
        return in_hsl([&](Hsl& h) { h.l *= p; });
    } else if (name == "Gamma") {
        // Works on channels that apply has already expanded, and the run is compressed afterwards
        // as for the other linear operations.
        for (double* v : {&c.r, &c.g, &c.b}) *v = std::pow(clamp01(*v), 1.0 / kGamma);
    } else if (name == "InverseGamma") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = std::pow(clamp01(*v), kGamma);
    } else {
        // SetRed ... MultiplyBlue: the channel named, as set, add or multiply.
        double* v = name.find("Red") != std::string::npos     ? &c.r
                    : name.find("Green") != std::string::npos ? &c.g
                                                               : &c.b;
        // The first letter of the name, S, A or M, selects the action.
        channel(*v, name[0]);
    }
    // Covers the branches that change channels directly; the HSL ones have returned by now. Alpha
    // is left out because its operations clamp it in channel.
    for (double* v : {&c.r, &c.g, &c.b}) *v = clamp01(*v);
    return c;
}

// Alpha is coverage, not light, so neither this nor compressed touches it.
Rgba expanded(Rgba c) {
    for (double* v : {&c.r, &c.g, &c.b}) *v = to_linear(*v);
    return c;
}
Rgba compressed(Rgba c) {
    for (double* v : {&c.r, &c.g, &c.b}) *v = from_linear(*v);
    return c;
}

}  // namespace

// A plain power curve, without the straight part near black that the sRGB curve has.
double to_linear(double channel) { return std::pow(clamp01(channel), kGamma); }

// Rounds down where to_argb rounds to nearest. A channel at 127.6 steps becomes 127 / 255 here,
// and to_argb then returns exactly 127.
double from_linear(double channel) {
    // the 8-bit step at or below; the margin keeps a channel that comes back unchanged on its own step
    return std::floor(std::pow(clamp01(channel), 1.0 / kGamma) * 255.0 + 1e-6) / 255.0;
}

// Runs the operations in list order and tracks which form the channels are in. Tint, SetAlpha,
// Shade needs one expansion and one compression; Tint, SetHue, Shade needs two of each, because
// the hue change wants stored channels.
Rgba apply(const Rgba& colour, const std::vector<Operation>& ops) {
    Rgba c = colour;
    bool linear = false;
    for (const Operation& op : ops) {
        const char* const* named = gen::member_row(kOperations, op.type);
        // An unknown operation type is passed over, and the rest of the list still applies.
        if (!named) continue;
        // linear operations in a row share one expansion, compressed once after them
        const Space space = space_of(op.type);
        // Alpha operations work in either form, so they don't interrupt a linear run. Otherwise
        // the form changes just when the operation's need differs from the present one.
        if (space != Space::alpha && (space == Space::linear) != linear) {
            c = linear ? compressed(c) : expanded(c);
            linear = !linear;
        }
        c = apply_one(c, *named, op.parameter);
    }
    // A list that ends on a linear operation still has to be compressed, or the caller would
    // receive linear channels as a colour.
    return linear ? compressed(c) : c;
}

// Compresses right after the one operation. Since from_linear rounds down, two calls can differ by
// a step from one call with both operations in a list.
Rgba apply(const Rgba& colour, const Operation& op) { return fill::apply(colour, std::vector<Operation>(1, op)); }

int64_t colour_type_of(const GenObject& format) { return model::get(format, field::ColorType); }

// Empty for a value without a row, such as NotDefined; preset_value goes the other way and gives
// nullopt for an unknown name.
std::string_view preset_name(int64_t preset_value) {
    return gen::member_row_or(kPresetColors, preset_value, "");
}

std::optional<int64_t> preset_value(std::string_view name) {
    return gen::row_member(kPresetColors, name);
}

Argb preset_colour(int64_t preset_value) {
    return known(gen::member_row_or(kPresetColors, preset_value, ""));
}

Argb system_colour(int64_t system_value) {
    return known(gen::member_row_or(kSystemColors, system_value, ""));
}

// The style colour comes from the context, not from a theme. Other members go through the page's
// map to a slot, then to the theme: Background1 is Light1 in the standard map, but Dark1 on a page
// whose map sends bg1 to dk1.
Argb scheme_colour(int64_t value, const Context& context) {
    if (value == en::SchemeColor::StyleColor) return context.style_colour ? *context.style_colour : Argb{};
    const char* slot = mapped_slot(value, context.anchor);
    // Dark1, Light1, Dark2 and Light2 are not in the map; they name their slot directly.
    if (!slot) slot = slot_in(kSchemeSlots, value);
    return slot ? theme_colour(slot, context) : Argb{};
}

// Takes a slot as the standard map would name it and sends it through the page's map: Light1 is
// looked up as Background1 and may come back as the page's Dark1. theme_colour reads the slot
// without that step.
Argb mapped_colour(const char* slot, const Context& context) {
    for (const auto& [member, name] : kMappedSlots)
        if (std::strcmp(name, slot) == 0) return scheme_colour(member, context);
    return theme_colour(slot, context);
}

// The anchor's themes come first, then the default scheme. A name that neither has gives a default
// Argb.
Argb theme_colour(const char* slot, const Context& context) {
    Argb out;
    if (theme_slot(context, slot, 0, out)) return out;
    for (const Slot& s : kDefaultScheme)
        if (std::strcmp(slot, s.name) == 0) return from_rgb(s.rgb);
    return Argb{};
}

// Copies the format's operations in list order, which apply depends on. Items that are not model
// objects are skipped, and a format without a list has no operations.
std::vector<Operation> operations(const GenObject& format) {
    std::vector<Operation> out;
    auto list = model::get(format, of::ColorFormat::ColorTransform);
    if (!list) return out;
    for (const Value& item : list->items()) {
        auto* p = std::get_if<ObjectPtr>(&item);
        auto op = p ? std::dynamic_pointer_cast<GenObject>(*p) : nullptr;
        if (op) out.push_back(Operation{model::get_or(*op, field::OperationType, 0), model::get(*op, field::Parameter)});
    }
    return out;
}

// The colour before its operations. Kinds without a colour and unreadable RGB bytes both give
// opaque black.
Rgba base_colour(const GenObject& format, const Context& context) {
    switch (colour_type_of(format)) {
        case en::ColorType::RGB:
        case en::ColorType::RGBPercentage: {
            // Four bytes in the order alpha, red, green, blue, read the same way for RGB and RGB
            // percentage.
            Value v = format.get(prop::Color);
            auto* bytes = std::get_if<std::vector<uint8_t>>(&v);
            if (!bytes || bytes->size() < 4) return Rgba{0, 0, 0, 1};
            return to_rgba(Argb{(*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]});
        }
        case en::ColorType::HSL:
            // Hue is stored in degrees and wraps, so 390 counts as 30, while saturation and
            // luminance are clamped. The colour is opaque until an operation changes its alpha.
            return from_hsl(Hsl{wrap01(model::get(format, field::Hue) / 360.0), clamp01(model::get(format, field::Saturation)),
                                clamp01(model::get(format, field::Luminance))},
                            1.0);
        case en::ColorType::Scheme:
            return to_rgba(scheme_colour(model::get_or(format, field::SchemeColor, 0), context));
        case en::ColorType::System: {
            int64_t system = model::get_or(format, field::SystemColor, 0);
            // the colour the file last gave it, while it is that system colour
            if (std::optional<uint64_t> last = model::find(format, field::SystemColorLast);
                last && static_cast<int32_t>(*last >> 32) == static_cast<int32_t>(system)) {
                // The upper 32 bits hold the system colour this value was recorded for, the lower
                // 32 its ARGB. Once SystemColor is changed the upper half no longer matches, and
                // the standard value is used instead.
                auto argb = static_cast<uint32_t>(*last);
                return to_rgba(Argb{static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16),
                                    static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)});
            }
            return to_rgba(system_colour(system));
        }
        case en::ColorType::Preset:
            return to_rgba(preset_colour(model::get_or(format, field::PresetColor, 0)));
        default:
            return Rgba{0, 0, 0, 1};
    }
}

// A context without an anchor gets the format itself, so that a scheme colour can still find its
// page's map and themes. The caller's context is not changed.
Argb effective_colour(const GenObject& format, const Context& context) {
    Context here = context;
    if (!here.anchor) here.anchor = &format;
    return to_argb(fill::apply(base_colour(format, here), operations(format)));
}

// Has no style colour to offer, so a StyleColor format starts from a default Argb here.
Argb effective_colour(const GenObject& format) { return effective_colour(format, Context{&format, nullptr}); }

// Turns the format into a scheme colour, storing the operations in the order given, which is the
// order they are later applied in.
void set_scheme(GenObject& format, int64_t scheme, std::vector<Operation> ops) {
    model::set(format, field::ColorType, en::ColorType::Scheme);
    model::set(format, field::SchemeColor, scheme);
    // With no operations the format's present ColorTransform is left untouched.
    if (ops.empty()) return;
    auto list = gen::make_object("Velmora.Dudeze.ColorOperationCollection");
    for (const Operation& op : ops) {
        auto item = gen::make_object("Velmora.Dudeze.ColorOperation");
        model::set(*item, field::OperationType, op.type);
        model::set(*item, field::Parameter, op.parameter);
        list->add_item(ObjectPtr(item));
    }
    // Attached once the list is filled, replacing the list the format had.
    model::set(format, field::ColorTransform, ObjectPtr(list));
}

}  // namespace velmora::standin::fill
