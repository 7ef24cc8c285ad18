// The effective colour of a colour format: the base colour of its kind (RGB,
// RGB percentage, HSL, a scheme colour through the document's theme or the
// default scheme, a system or preset colour by its standard value), then its
// colour operations in the order they are listed, each as the DrawingML
// colour transforms define it (tint mixes with white, shade with black,
// modulations multiply, offsets add, HSL parts are changed in HSL space).
#include "presentation/fill/colour_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "drawing/values/known_colors.h"
#include "gen_formatting_enums_delegates.h"
#include "presentation/model/model.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/values.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::fill {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using gen::GenObject;
using gen::Value;

namespace {

template <std::size_t N>
int index_of(const int64_t (&members)[N], int64_t value) {
    for (std::size_t i = 0; i < N; ++i)
        if (members[i] == value) return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
int index_named(const char* const (&names)[N], const char* name) {
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], name) == 0) return static_cast<int>(i);
    return -1;
}

// The colour scheme's slot of each scheme colour that names one; the
// default colour map's for the backgrounds (the light colours) and texts
// (the dark ones).
constexpr std::pair<int64_t, const char*> kSchemeSlots[] = {
    {en::SchemeColor::Accent1, prop::Accent1},     {en::SchemeColor::Accent2, prop::Accent2},
    {en::SchemeColor::Accent3, prop::Accent3},     {en::SchemeColor::Accent4, prop::Accent4},
    {en::SchemeColor::Accent5, prop::Accent5},     {en::SchemeColor::Accent6, prop::Accent6},
    {en::SchemeColor::Hyperlink, prop::Hyperlink}, {en::SchemeColor::FollowedHyperlink, prop::FollowedHyperlink},
    {en::SchemeColor::Dark1, prop::Dark1},         {en::SchemeColor::Light1, prop::Light1},
    {en::SchemeColor::Dark2, prop::Dark2},         {en::SchemeColor::Light2, prop::Light2},
};
constexpr std::pair<int64_t, const char*> kDefaultColourMap[] = {
    {en::SchemeColor::Background1, prop::Light1}, {en::SchemeColor::Text1, prop::Dark1},
    {en::SchemeColor::Background2, prop::Light2}, {en::SchemeColor::Text2, prop::Dark2},
};

template <std::size_t N>
const char* slot_in(const std::pair<int64_t, const char*> (&rows)[N], int64_t scheme_colour) {
    for (const auto& [member, slot] : rows)
        if (member == scheme_colour) return slot;
    return nullptr;
}

// The slots of a colour scheme (ColorScheme's properties) and the colours
// of the default scheme, the Office theme's.
struct Slot {
    const char* name;
    uint32_t rgb;
};
constexpr Slot kDefaultScheme[] = {
    {prop::Dark1, 0x000000},   {prop::Light1, 0xFFFFFF},  {prop::Dark2, 0x44546A},     {prop::Light2, 0xE7E6E6},
    {prop::Accent1, 0x4472C4}, {prop::Accent2, 0xED7D31}, {prop::Accent3, 0xA5A5A5},   {prop::Accent4, 0xFFC000},
    {prop::Accent5, 0x5B9BD5}, {prop::Accent6, 0x70AD47}, {prop::Hyperlink, 0x0563C1}, {prop::FollowedHyperlink, 0x954F72},
};

// The preset colours in PresetColor's order (the first is NotDefined); each
// is the known colour of the same name.
constexpr const char* kPresetColors[] = {
    "", "AliceBlue", "AntiqueWhite", "Aqua", "Aquamarine", "Azure", "Beige", "Bisque", "Black",
    "BlanchedAlmond", "Blue", "BlueViolet", "Brown", "BurlyWood", "CadetBlue", "Chartreuse", "Chocolate",
    "Coral", "CornflowerBlue", "Cornsilk", "Crimson", "Cyan", "DarkBlue", "DarkCyan", "DarkGoldenrod",
    "DarkGray", "DarkGreen", "DarkKhaki", "DarkMagenta", "DarkOliveGreen", "DarkOrange", "DarkOrchid",
    "DarkRed", "DarkSalmon", "DarkSeaGreen", "DarkSlateBlue", "DarkSlateGray", "DarkTurquoise", "DarkViolet",
    "DeepPink", "DeepSkyBlue", "DimGray", "DodgerBlue", "Firebrick", "FloralWhite", "ForestGreen", "Fuchsia",
    "Gainsboro", "GhostWhite", "Gold", "Goldenrod", "Gray", "Green", "GreenYellow", "Honeydew", "HotPink",
    "IndianRed", "Indigo", "Ivory", "Khaki", "Lavender", "LavenderBlush", "LawnGreen", "LemonChiffon",
    "LightBlue", "LightCoral", "LightCyan", "LightGoldenrodYellow", "LightGray", "LightGreen", "LightPink",
    "LightSalmon", "LightSeaGreen", "LightSkyBlue", "LightSlateGray", "LightSteelBlue", "LightYellow", "Lime",
    "LimeGreen", "Linen", "Magenta", "Maroon", "MediumAquamarine", "MediumBlue", "MediumOrchid",
    "MediumPurple", "MediumSeaGreen", "MediumSlateBlue", "MediumSpringGreen", "MediumTurquoise",
    "MediumVioletRed", "MidnightBlue", "MintCream", "MistyRose", "Moccasin", "NavajoWhite", "Navy", "OldLace",
    "Olive", "OliveDrab", "Orange", "OrangeRed", "Orchid", "PaleGoldenrod", "PaleGreen", "PaleTurquoise",
    "PaleVioletRed", "PapayaWhip", "PeachPuff", "Peru", "Pink", "Plum", "PowderBlue", "Purple", "Red",
    "RosyBrown", "RoyalBlue", "SaddleBrown", "Salmon", "SandyBrown", "SeaGreen", "SeaShell", "Sienna",
    "Silver", "SkyBlue", "SlateBlue", "SlateGray", "Snow", "SpringGreen", "SteelBlue", "Tan", "Teal",
    "Thistle", "Tomato", "Turquoise", "Violet", "Wheat", "White", "WhiteSmoke", "Yellow", "YellowGreen"};
static_assert(std::size(kPresetColors) == std::size(en::PresetColor));

// The system colours in SystemColor's order, by the known colour that
// stands for each.
constexpr const char* kSystemColors[] = {
    "", "ScrollBar", "Desktop", "ActiveCaption", "InactiveCaption", "Menu", "Window", "WindowFrame", "MenuText",
    "WindowText", "ActiveCaptionText", "ActiveBorder", "InactiveBorder", "AppWorkspace", "Highlight",
    "HighlightText", "Control", "ControlDark", "GrayText", "ControlText", "InactiveCaptionText",
    "ControlLightLight", "ControlDarkDark", "ControlLight", "InfoText", "Info", "HotTrack",
    "GradientActiveCaption", "GradientInactiveCaption", "MenuHighlight", "MenuBar"};
static_assert(std::size(kSystemColors) == std::size(en::SystemColor));

constexpr const char* kOperations[] = {
    "Tint", "Shade", "Complement", "Inverse", "Grayscale", "SetAlpha", "AddAlpha", "MultiplyAlpha", "SetHue",
    "AddHue", "MultiplyHue", "SetSaturation", "AddSaturation", "MultiplySaturation", "SetLuminance",
    "AddLuminance", "MultiplyLuminance", "SetRed", "AddRed", "MultiplyRed", "SetGreen", "AddGreen",
    "MultiplyGreen", "SetBlue", "AddBlue", "MultiplyBlue", "Gamma", "InverseGamma"};
static_assert(std::size(kOperations) == std::size(en::ColorTransformOperation));

double clamp01(double v) { return std::isnan(v) ? 0.0 : std::min(1.0, std::max(0.0, v)); }

// Python's float modulo by 1 (the result is never negative).
double wrap01(double v) {
    double m = std::fmod(v, 1.0);
    return m < 0 ? m + 1.0 : m;
}

Argb from_rgb(uint32_t rgb) {
    return Argb{255, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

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

std::shared_ptr<GenObject> object_of(const GenObject& object, const char* name) {
    Value v = object.get(name);
    if (auto* p = std::get_if<ObjectPtr>(&v)) return std::dynamic_pointer_cast<GenObject>(*p);
    return nullptr;
}

// The theme's own colour of a scheme slot, when a theme of the anchor (its
// page's override themes, then its master's) defines it.
bool theme_slot(const Context& context, const char* slot, int depth, Argb& out) {
    if (!context.anchor || depth > 4) return false;
    for (const auto& theme : theme::themes_for(*context.anchor)) {
        auto scheme = object_of(*theme, theme::kColorScheme);
        auto format = scheme ? object_of(*scheme, slot) : nullptr;
        if (!format || colour_type_of(*format) == en::ColorType::NotDefined) continue;
        int64_t type = colour_type_of(*format);
        if (type == en::ColorType::Scheme) {
            // A scheme slot that names a scheme colour: resolved once more, at
            // most a few levels deep.
            const char* named = slot_in(kSchemeSlots, model::get_or(*format, field::SchemeColor, 0));
            return named && theme_slot(context, named, depth + 1, out);
        }
        Context plain{nullptr, nullptr};
        out = effective_colour(*format, plain);
        return true;
    }
    return false;
}

}  // namespace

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
    auto byte = [](double v) { return static_cast<uint8_t>(std::floor(clamp01(v) * 255.0 + 0.5)); };
    return Argb{byte(c.a), byte(c.r), byte(c.g), byte(c.b)};
}

Rgba to_rgba(const Argb& c) { return Rgba{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

Hsl to_hsl(const Rgba& c) {
    double maxc = std::max({c.r, c.g, c.b});
    double minc = std::min({c.r, c.g, c.b});
    double sumc = maxc + minc;
    double rangec = maxc - minc;
    double l = sumc / 2.0;
    if (minc == maxc) return Hsl{0.0, 0.0, l};
    double s = l <= 0.5 ? rangec / sumc : rangec / (2.0 - sumc);
    double rc = (maxc - c.r) / rangec, gc = (maxc - c.g) / rangec, bc = (maxc - c.b) / rangec;
    double h;
    if (c.r == maxc)
        h = bc - gc;
    else if (c.g == maxc)
        h = 2.0 + rc - bc;
    else
        h = 4.0 + gc - rc;
    return Hsl{wrap01(h / 6.0), s, l};
}

Rgba from_hsl(const Hsl& hsl, double alpha) {
    if (hsl.s == 0.0) return Rgba{hsl.l, hsl.l, hsl.l, alpha};
    double m2 = hsl.l <= 0.5 ? hsl.l * (1.0 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
    double m1 = 2.0 * hsl.l - m2;
    auto v = [&](double hue) {
        hue = wrap01(hue);
        if (hue < 1.0 / 6.0) return m1 + (m2 - m1) * hue * 6.0;
        if (hue < 0.5) return m2;
        if (hue < 2.0 / 3.0) return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6.0;
        return m1;
    };
    return Rgba{v(hsl.h + 1.0 / 3.0), v(hsl.h), v(hsl.h - 1.0 / 3.0), alpha};
}

Rgba apply(const Rgba& colour, const Operation& op) {
    int which = index_of(en::ColorTransformOperation, op.type);
    if (which < 0) return colour;
    const std::string name = kOperations[which];
    const double p = op.parameter;
    Rgba c = colour;
    auto in_hsl = [&](auto change) {
        Hsl hsl = to_hsl(c);
        change(hsl);
        hsl.s = clamp01(hsl.s);
        hsl.l = clamp01(hsl.l);
        return from_hsl(hsl, c.a);
    };
    auto channel = [&](double& v, char kind) {
        if (kind == 'S') v = p;
        if (kind == 'A') v += p;
        if (kind == 'M') v *= p;
        v = clamp01(v);
    };
    if (name == "Tint") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = *v * p + (1.0 - p);
    } else if (name == "Shade") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = *v * p;
    } else if (name == "Complement") {
        return in_hsl([](Hsl& h) { h.h = wrap01(h.h + 0.5); });
    } else if (name == "Inverse") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = 1.0 - *v;
    } else if (name == "Grayscale") {
        double gray = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        c.r = c.g = c.b = gray;
    } else if (name == "SetAlpha") {
        channel(c.a, 'S');
    } else if (name == "AddAlpha") {
        channel(c.a, 'A');
    } else if (name == "MultiplyAlpha") {
        channel(c.a, 'M');
    } else if (name == "SetHue") {
        return in_hsl([&](Hsl& h) { h.h = wrap01(p / 360.0); });
    } else if (name == "AddHue") {
        return in_hsl([&](Hsl& h) { h.h = wrap01(h.h + p / 360.0); });
    } else if (name == "MultiplyHue") {
        return in_hsl([&](Hsl& h) { h.h = wrap01(h.h * p); });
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
        return in_hsl([&](Hsl& h) { h.l *= p; });
    } else if (name == "Gamma") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = std::pow(clamp01(*v), 1.0 / 2.2);
    } else if (name == "InverseGamma") {
        for (double* v : {&c.r, &c.g, &c.b}) *v = std::pow(clamp01(*v), 2.2);
    } else {
        // SetRed ... MultiplyBlue: the channel named, as set, add or multiply.
        double* v = name.find("Red") != std::string::npos     ? &c.r
                    : name.find("Green") != std::string::npos ? &c.g
                                                               : &c.b;
        channel(*v, name[0]);
    }
    for (double* v : {&c.r, &c.g, &c.b}) *v = clamp01(*v);
    return c;
}

int64_t colour_type_of(const GenObject& format) { return model::get(format, field::ColorType); }

std::string_view preset_name(int64_t preset_value) {
    int i = index_of(en::PresetColor, preset_value);
    return i <= 0 ? std::string_view() : kPresetColors[i];
}

std::optional<int64_t> preset_value(std::string_view name) {
    for (std::size_t i = 1; i < std::size(kPresetColors); ++i)
        if (name == kPresetColors[i]) return en::PresetColor[i];
    return std::nullopt;
}

Argb preset_colour(int64_t preset_value) {
    int i = index_of(en::PresetColor, preset_value);
    return i <= 0 ? Argb{} : known(kPresetColors[i]);
}

Argb system_colour(int64_t system_value) {
    int i = index_of(en::SystemColor, system_value);
    return i <= 0 ? Argb{} : known(kSystemColors[i]);
}

Argb scheme_colour(int64_t value, const Context& context) {
    if (value == en::SchemeColor::StyleColor) return context.style_colour ? *context.style_colour : Argb{};
    const char* slot = slot_in(kSchemeSlots, value);
    if (!slot) slot = slot_in(kDefaultColourMap, value);
    return slot ? theme_colour(slot, context) : Argb{};
}

Argb theme_colour(const char* slot, const Context& context) {
    Argb out;
    if (theme_slot(context, slot, 0, out)) return out;
    for (const Slot& s : kDefaultScheme)
        if (std::strcmp(slot, s.name) == 0) return from_rgb(s.rgb);
    return Argb{};
}

std::vector<Operation> operations(const GenObject& format) {
    std::vector<Operation> out;
    auto list = object_of(format, prop::ColorTransform);
    if (!list) return out;
    for (const Value& item : list->items()) {
        auto* p = std::get_if<ObjectPtr>(&item);
        auto op = p ? std::dynamic_pointer_cast<GenObject>(*p) : nullptr;
        if (op) out.push_back(Operation{model::get_or(*op, field::OperationType, 0), model::get(*op, field::Parameter)});
    }
    return out;
}

Rgba base_colour(const GenObject& format, const Context& context) {
    int type = index_of(en::ColorType, colour_type_of(format));
    switch (type) {
        case 1:  // RGB
        case 2: {  // RGB percentage
            Value v = format.get(prop::Color);
            auto* bytes = std::get_if<std::vector<uint8_t>>(&v);
            if (!bytes || bytes->size() < 4) return Rgba{0, 0, 0, 1};
            return to_rgba(Argb{(*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]});
        }
        case 3:  // HSL
            return from_hsl(Hsl{wrap01(model::get(format, field::Hue) / 360.0), clamp01(model::get(format, field::Saturation)),
                                clamp01(model::get(format, field::Luminance))},
                            1.0);
        case 4:
            return to_rgba(scheme_colour(model::get_or(format, field::SchemeColor, 0), context));
        case 5:
            return to_rgba(system_colour(model::get_or(format, field::SystemColor, 0)));
        case 6:
            return to_rgba(preset_colour(model::get_or(format, field::PresetColor, 0)));
        default:
            return Rgba{0, 0, 0, 1};
    }
}

Argb effective_colour(const GenObject& format, const Context& context) {
    Context here = context;
    if (!here.anchor) here.anchor = &format;
    Rgba c = base_colour(format, here);
    for (const Operation& op : operations(format)) c = apply(c, op);
    return to_argb(c);
}

Argb effective_colour(const GenObject& format) { return effective_colour(format, Context{&format, nullptr}); }

void set_scheme(GenObject& format, int64_t scheme, std::vector<Operation> ops) {
    model::set(format, field::ColorType, en::ColorType::Scheme);
    model::set(format, field::SchemeColor, scheme);
    if (ops.empty()) return;
    auto list = gen::make_object("Velmora.Dudeze.ColorOperationCollection");
    for (const Operation& op : ops) {
        auto item = gen::make_object("Velmora.Dudeze.ColorOperation");
        model::set(*item, field::OperationType, op.type);
        model::set(*item, field::Parameter, op.parameter);
        list->add_item(ObjectPtr(item));
    }
    model::set(format, field::ColorTransform, ObjectPtr(list));
}

}  // namespace velmora::standin::fill
