// Runs of text as the text layers draw them: a portion's effective style
// and one run shown in it, or handed to a writer that takes text as text.
#include "presentation/render/text_runs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "drawing/text/font_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/fonts/symbol_fonts.h"
#include "presentation/render/output_hooks.h"
#include "presentation/render/text_shaping.h"
#include "presentation/text/text_effective.h"
#include "presentation/render/effects_render.h"
#include "presentation/render/fill_source.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/text/text_model.h"
#include "presentation/warnings/warnings.h"
#include "presentation/model/values.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace fonts = velmora::standin::fonts;

namespace velmora::standin::render::text_runs {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
using tx::Gen;

// The installed family a font name draws with; a name not installed is
// substituted by the family fontconfig matches it with (a symbol font's
// characters by the sans-serif family), and the operation's warning
// callback is told.
std::string family_for(const std::u16string& name) {
    std::optional<std::string> installed = drawing::installed_family(name);
    std::string family = installed                       ? *installed
                         : fonts::is_symbol_font(name) ? drawing::generic_family_name(drawing::kGenericSansSerif)
                                                       : drawing::substitute_family(name);
    if (!installed)
        warnings::warn(warnings::current(), warnings::Type::minor_formatting_loss,
                       u"Font '" + name + u"' is not installed; it was substituted by '" + utf8_to_utf16(family) + u"'.");
    return family;
}

// Gives `style` the face of its family in its boldness and slant, and that face's shaping font.
void set_face(Style& style) {
    auto object = drawing::new_family(style.family);
    const int32_t kind = (style.bold ? drawing::kFontBold : 0) | (style.italic ? drawing::kFontItalic : 0);
    style.face = std::shared_ptr<cairo_font_face_t>(drawing::font_face(*object, kind), cairo_font_face_destroy);
    style.shaping = text_shaping::font_of(style.face.get(), [&] { return drawing::font_file(*object, kind); });
}

// The colour of the text's effective fill when it is solid; black otherwise.
Rgba rgba(const fill::Argb& c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

// The colour a run's glyphs are filled with (clear: none, its fill "no fill"); `paint` the fill where it is a
// gradient, a pattern or a picture, which the plain runs are painted with (the colour then black: what a
// writer taking the text as text and a warped run are drawn in).
Rgba colour_of(gen::GenObject& portion, std::shared_ptr<const fill::Fill>* paint = nullptr) {
    fill::Fill shown = tx::effective_text_fill(portion);
    if (shown.kind == fill::FillKind::none) return {0, 0, 0, 0};
    if (paint && ((shown.kind == fill::FillKind::gradient && !shown.stops.empty()) ||
                  shown.kind == fill::FillKind::pattern || shown.kind == fill::FillKind::picture))
        *paint = std::make_shared<const fill::Fill>(shown);
    if (shown.kind != fill::FillKind::solid) return {};
    return rgba(shown.colour);
}

// The outline of the nearest of the portion's formats (its own, its paragraph's, its styles') whose line sets a
// fill: a solid line's colour and width (clear: none).
void outline_of(gen::GenObject& portion, Style& style) {
    for (const Gen& format : tx::portion_chain(portion)) {
        Gen line = format ? model::get(*format, field::LineFormat) : nullptr;
        Gen line_fill = line ? model::get(*line, field::FillFormat) : nullptr;
        if (!line_fill) continue;
        fill::Fill shown = fill::format_fill(*line_fill, fill::Context{format.get(), nullptr});
        if (shown.kind == fill::FillKind::not_defined) continue;
        if (shown.kind != fill::FillKind::solid) return;
        const double width = model::get_or(*line, velmora::standin::of::LineFormat::Width, 0.75);
        style.outline = rgba(shown.colour);
        style.outline_width = std::isfinite(width) && width > 0 ? width : 0.75;
        return;
    }
}

// How LibreOffice draws an underline of each kind (its heavy long dashes as the long dashes of a single line).
Style::Underline underline_form_of(int64_t kind) {
    const std::vector<double> dotted{1, 1}, dashed{4, 2}, long_dashed{8, 2}, dot_dash{4, 2, 1, 2},
        dot_dot_dash{4, 2, 1, 2, 1, 2};
    switch (kind) {
        case en::TextUnderlineType::Double: return {1, true, {}, false};
        case en::TextUnderlineType::Heavy: return {2, false, {}, false};
        case en::TextUnderlineType::Dotted: return {1, false, dotted, false};
        case en::TextUnderlineType::HeavyDotted: return {2, false, dotted, false};
        case en::TextUnderlineType::Dashed: return {1, false, dashed, false};
        case en::TextUnderlineType::HeavyDashed: return {2, false, dashed, false};
        case en::TextUnderlineType::LongDashed:
        case en::TextUnderlineType::HeavyLongDashed: return {1, false, long_dashed, false};
        case en::TextUnderlineType::DotDash: return {1, false, dot_dash, false};
        case en::TextUnderlineType::HeavyDotDash: return {2, false, dot_dash, false};
        case en::TextUnderlineType::DotDotDash: return {1, false, dot_dot_dash, false};
        case en::TextUnderlineType::HeavyDotDotDash: return {2, false, dot_dot_dash, false};
        case en::TextUnderlineType::Wavy: return {1, false, {}, true};
        case en::TextUnderlineType::HeavyWavy: return {2, false, {}, true};
        case en::TextUnderlineType::DoubleWavy: return {1, true, {}, true};
        default: return {};
    }
}

// The solid colour of the underline's own fill, or else of its own line, the nearest of the portion's formats
// that sets either (clear: the text's, where the nearest takes the text's or none sets one).
Rgba underline_colour_of(gen::GenObject& portion) {
    std::optional<Rgba> fill, line;
    for (const Gen& format : tx::portion_chain(portion)) {
        auto own = [&](const char* flag, const auto& field_name, bool line_format) -> std::optional<Rgba> {
            const int64_t hard = int_of(format->get(flag), en::NullableBool::NotDefined);
            if (hard == en::NullableBool::NotDefined) return std::nullopt;
            if (hard != en::NullableBool::True) return Rgba{0, 0, 0, 0};
            Gen held = model::get(*format, field_name);
            Gen paint = held && line_format ? model::get(*held, field::FillFormat) : held;
            if (!paint) return Rgba{0, 0, 0, 0};
            fill::Fill shown = fill::format_fill(*paint, fill::Context{format.get(), nullptr});
            return shown.kind == fill::FillKind::solid ? rgba(shown.colour) : Rgba{0, 0, 0, 0};
        };
        if (!fill) fill = own(prop::IsHardUnderlineFill, field::UnderlineFillFormat, false);
        if (!line) line = own(prop::IsHardUnderlineLine, field::UnderlineLineFormat, true);
        if (fill && line) break;
    }
    if (fill && fill->a > 0) return *fill;
    return line ? *line : Rgba{0, 0, 0, 0};
}

thread_local std::vector<Outline>* g_outlines = nullptr;
thread_local bool g_hidden = false;

// The least alpha a PDF keeps a run at (cairo leaves out what is drawn clearer).
constexpr double kHiddenAlpha = 1.0 / 250;

// Whether a run's underline is one line of the text's colour, as a writer taking text as text underlines it (others
// are drawn beside the text handed over).
bool plain_underline(const Style& style) {
    const Style::Underline& form = style.underline_form;
    return style.underline && form.weight == 1 && !form.twice && !form.wave && form.dashes.empty() &&
           !(style.underline_colour.a > 0);
}

// A writer that takes text as text is handed the run instead.
bool hand_over(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text,
               double width, const gen::GenObject* frame, bool bullet) {
    const OutputHooks* hooks = output_hooks();
    if (!hooks || !hooks->text) return false;
    TextRun run;
    run.text = text;
    run.family = style.family;
    run.size = style.size * scale;
    run.bold = style.bold, run.italic = style.italic, run.underline = plain_underline(style);
    // a run of no fill (outlined only) is kept as text all but clear, as hidden text is
    run.r = style.colour.r, run.g = style.colour.g, run.b = style.colour.b;
    run.a = g_hidden ? kHiddenAlpha : std::max(style.colour.a, kHiddenAlpha);
    run.x = x, run.y = y, run.width = width;
    font_extents(cr, style, scale, run.ascent, run.descent);
    if (style.paint && !g_hidden) {
        // a gradient over the run's box, from its ascent to its descent; a pattern in its foreground colour
        const fill::Fill& paint = *style.paint;
        const fill::Argb first = paint.kind == fill::FillKind::gradient ? paint.stops.front().colour
                                 : paint.kind == fill::FillKind::pattern ? paint.fore
                                                                         : fill::Argb{255, 0, 0, 0};
        run.r = first.r / 255.0, run.g = first.g / 255.0, run.b = first.b / 255.0;
        if (paint.kind == fill::FillKind::gradient)
            if (cairo_pattern_t* made = fill_source(cr, paint, Box{x, y - run.ascent, width, run.ascent + run.descent}))
                run.paint.reset(made, cairo_pattern_destroy);
    }
    cairo_get_matrix(cr, &run.matrix);
    run.portion = bullet ? nullptr : style.portion;
    run.frame = frame;
    hooks->text(run);
    return true;
}

}  // namespace

char16_t capital_of(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs, capital first, but for those whose capital is odd
    if (c >= 0x100 && c <= 0x17F) {
        const bool odd_pairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131) return u'I';
        if (c == 0x17F) return u'S';
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
        if (odd_pairs) return c % 2 == 0 ? static_cast<char16_t>(c - 1) : c;
        return c % 2 == 1 ? static_cast<char16_t>(c - 1) : c;
    }
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return static_cast<char16_t>(c - 0x20);
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return static_cast<char16_t>(c - 0x25);
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return static_cast<char16_t>(c - 0x3F);
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
    return c;
}

std::u16string shown_in(const Style& style, const std::u16string& text) {
    std::u16string shown = text;
    // a lone surrogate shown as U+FFFD: as UTF-8 it would stop cairo drawing the rest of the slide
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool high = shown[i] >= 0xD800 && shown[i] < 0xDC00, low = shown[i] >= 0xDC00 && shown[i] < 0xE000;
        if (high && i + 1 < shown.size() && shown[i + 1] >= 0xDC00 && shown[i + 1] < 0xE000)
            ++i;
        else if (high || low)
            shown[i] = u'\uFFFD';
    }
    if (!style.symbols.empty() && !style.private_codes_only) shown = fonts::symbol_text(style.symbols, text, false);
    if (style.private_codes_only)
        for (char16_t& c : shown)
            if (c >= 0xF020 && c <= 0xF0FF) c = fonts::symbol_text(style.symbols, std::u16string(1, c), false)[0];
    if (style.all_caps)
        for (char16_t& c : shown) c = capital_of(c);
    return shown;
}

bool bool_of(const gen::Value& value, bool fallback) {
    auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

// The outer shadow of the first of the portion's formats (its own, its paragraph's, its styles') that casts one.
Style::Shadow shadow_of(gen::GenObject& portion) {
    Style::Shadow out;
    for (const Gen& format : tx::portion_chain(portion)) {
        Gen effects = format ? model::get(*format, field::EffectFormat) : nullptr;
        Gen shadow = effects ? model::get(*effects, field::OuterShadowEffect) : nullptr;
        if (!shadow) continue;
        const double distance = float_of(shadow->get(prop::Distance), 0);
        const double direction = float_of(shadow->get(prop::Direction), 0) * M_PI / 180;
        const double blur = float_of(shadow->get(prop::BlurRadius), 0);
        if (!std::isfinite(distance) || !std::isfinite(direction)) break;
        Gen colour = model::property(*shadow, prop::ShadowColor);
        const fill::Argb c = colour ? fill::effective_colour(*colour) : fill::Argb{255, 0, 0, 0};
        out.colour = {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0};
        out.dx = distance * std::cos(direction), out.dy = distance * std::sin(direction);
        out.blur = std::isfinite(blur) ? std::max(0.0, blur) : 0;
        break;
    }
    return out;
}

Style style_of(gen::GenObject& portion) {
    Gen effective = tx::effective_of(portion, prop::PortionFormat, tx::kPortionFormat, tx::effective_portion);
    Style style;
    style.size = float_of(effective->get(prop::FontHeight), 18);
    if (const double escapement = float_of(effective->get(prop::Escapement), 0); escapement != 0 && std::isfinite(escapement)) {
        style.rise = style.size * std::clamp(escapement, -100.0, 100.0) / 100.0;
        style.size *= 2.0 / 3.0;
    }
    int64_t underline = int_of(effective->get(prop::FontUnderline), en::TextUnderlineType::None);
    style.underline = underline != en::TextUnderlineType::NotDefined && underline != en::TextUnderlineType::None;
    style.underline_form = underline_form_of(underline);
    const int64_t strike = int_of(effective->get(prop::StrikethroughType), en::TextStrikethroughType::None);
    style.strikes = strike == en::TextStrikethroughType::Single ? 1 : strike == en::TextStrikethroughType::Double ? 2 : 0;
    style.bold = bool_of(effective->get(prop::FontBold), false);
    style.italic = bool_of(effective->get(prop::FontItalic), false);
    const std::u16string requested = tx::effective_latin_font(portion);
    style.family = family_for(requested);
    set_face(style);
    // pairs are kerned from the kerning's least size up (0, unset: at every size)
    style.kerning = !(style.size < float_of(effective->get(prop::KerningMinimalSize), 0));
    // small capitals drawn as LibreOffice draws them: capitals at the run's size
    const int64_t caps = int_of(effective->get(prop::TextCapType), en::TextCapType::None);
    style.all_caps = caps == en::TextCapType::All || caps == en::TextCapType::Small;
    if (const double spacing = float_of(effective->get(prop::Spacing), 0); std::isfinite(spacing))
        style.spacing = spacing;
    auto drawn_elsewhere = [](const std::u16string& font) {
        return fonts::is_symbol_font(font) && !drawing::installed_family(font);
    };
    const gen::Value symbol_font = effective->get(prop::SymbolFont);
    if (drawn_elsewhere(requested)) {
        style.symbols = requested;
    } else if (auto* symbol = std::get_if<ObjectPtr>(&symbol_font)) {
        std::optional<std::u16string> name = fonts::font_name_of(symbol->get());
        if (name && drawn_elsewhere(*name)) {
            style.symbols = *name;
            style.private_codes_only = true;
        }
    }
    style.portion = &portion;
    style.colour = colour_of(portion, &style.paint);
    outline_of(portion, style);
    style.underline_colour = underline_colour_of(portion);
    // the effective highlight's colour record: a, r, g, b, then its state (1: empty)
    const gen::Value highlight = effective->get(prop::HighlightColor);
    if (auto* record = std::get_if<std::vector<uint8_t>>(&highlight);
        record && record->size() == 8 && !(record->at(4) == 1 && !record->at(5) && !record->at(6) && !record->at(7)))
        style.highlight = {record->at(1) / 255.0, record->at(2) / 255.0, record->at(3) / 255.0, record->at(0) / 255.0};
    style.shadow = shadow_of(portion);
    // a run that links somewhere is drawn in the theme's hyperlink colour, underlined, unless
    // its link takes the colour of its text
    const gen::Value own = portion.get(prop::PortionFormat);
    auto* format = std::get_if<ObjectPtr>(&own);
    auto* object = format ? dynamic_cast<gen::GenObject*>(format->get()) : nullptr;
    const gen::Value link = object ? object->get(prop::HyperlinkClick) : gen::Value{};
    auto* held = std::get_if<ObjectPtr>(&link);
    if (auto* hyperlink = held ? dynamic_cast<gen::GenObject*>(held->get()) : nullptr;
        hyperlink && int_of(hyperlink->get(prop::ColorSource), en::HyperlinkColorSource::Styles) !=
                         en::HyperlinkColorSource::PortionFormat) {
        fill::Argb shown = fill::scheme_colour(en::SchemeColor::Hyperlink, fill::Context{&portion, nullptr});
        style.colour = {shown.r / 255.0, shown.g / 255.0, shown.b / 255.0, style.colour.a};
        style.underline = true;
    }
    return style;
}

// The family a symbol font's bullet is drawn in, recoded, where installed.
constexpr const char16_t* kRecodedFamily = u"OpenSymbol";

Style bullet_style(const Style& text, const std::u16string& font, double size, const Rgba& colour, bool symbol,
                   std::u16string& shown) {
    Style style = text;
    style.size = size;
    style.colour = colour;
    style.underline = style.all_caps = false;
    style.strikes = 0;
    style.rise = 0;
    style.paint.reset();
    style.outline.a = 0;
    style.highlight.a = 0;
    style.spacing = 0;
    style.shadow.colour.a = 0;
    style.portion = nullptr;
    if (!font.empty()) {
        style.family = family_for(font);
        set_face(style);
        style.symbols.clear();
        if (fonts::is_symbol_font(font) && !drawing::installed_family(font)) style.symbols = font;
        style.private_codes_only = false;
    }
    if (symbol && !style.symbols.empty() && !style.private_codes_only) {
        shown = fonts::symbol_text(style.symbols, shown, true);
        style.recoded = true;
        // in LibreOffice's symbol font where it is installed, as LibreOffice draws a symbol font's bullet
        if (drawing::installed_family(kRecodedFamily)) {
            style.family = family_for(kRecodedFamily);
            set_face(style);
        }
    }
    style.symbols.clear();
    return style;
}

Style plain_style(double size) {
    Style style;
    style.size = size;
    style.family = family_for(u"");
    set_face(style);
    return style;
}

namespace {

// How many characters (code points) UTF-8 `text` holds.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double plain_advance(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    const double spaced = style.spacing * scale * static_cast<double>(characters(text));
    if (style.shaping)
        return text_shaping::shaped(*style.shaping, text, style.kerning)->advance * style.size * scale + spaced;
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance + spaced;
}

// The code point of the UTF-8 sequence at `at`, moving `at` past it.
char32_t decode(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size()) {
        at = text.size();
        return 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

// `text` cut where characters change between upright and turned.
struct Segment {
    std::string text;
    bool upright;
};
std::vector<Segment> segments_of(const std::string& text) {
    std::vector<Segment> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const bool upright = stands_upright(decode(text, at));
        if (upright || out.empty() || out.back().upright) out.push_back({std::string(), upright});
        out.back().text.append(text, start, at - start);
    }
    return out;
}

}  // namespace

bool stands_upright(char32_t c) {
    if (c >= 0x3008 && c <= 0x3011) return false;  // brackets
    if (c >= 0x3014 && c <= 0x301F) return false;
    if (c == 0x3030 || c == 0x30A0 || c == 0x30FC) return false;  // wavy dash, double hyphen, long vowel mark
    if (c == 0xFF08 || c == 0xFF09 || c == 0xFF0D || c == 0xFF1A || c == 0xFF1B || c == 0xFF1C || c == 0xFF1D ||
        c == 0xFF1E || c == 0xFF3B || c == 0xFF3D || c == 0xFF3F || (c >= 0xFF5B && c <= 0xFF60) || c == 0xFFE3)
        return false;  // fullwidth brackets, dashes and relations turn
    static constexpr char32_t kRanges[][2] = {
        {0x1100, 0x11FF},   {0x2E80, 0x2FFF},   {0x3000, 0x303F},   {0x3040, 0x31FF},  {0x3200, 0x33FF},
        {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},  {0xAC00, 0xD7FF},
        {0xF900, 0xFAFF},   {0xFE10, 0xFE1F},   {0xFE30, 0xFE4F},   {0xFF00, 0xFFEF},  {0x1F200, 0x1F2FF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const auto& range : kRanges)
        if (c >= range[0] && c <= range[1]) return true;
    return false;
}

void unhinted(cairo_t* cr) {
    static cairo_font_options_t* const options = [] {
        cairo_font_options_t* made = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
        return made;
    }();
    cairo_set_font_options(cr, options);
}

double advance(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    if (!style.upright) return plain_advance(cr, style, scale, text);
    double total = 0;
    for (const Segment& segment : segments_of(text))
        total += segment.upright ? style.size * scale : plain_advance(cr, style, scale, segment.text);
    return total;
}

std::vector<double> code_point_advances(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    if (style.shaping && !style.upright) {
        std::vector<double> out =
            text_shaping::code_point_advances(*text_shaping::shaped(*style.shaping, text, style.kerning), text);
        for (double& each : out) each = each * style.size * scale + style.spacing * scale;
        return out;
    }
    std::vector<double> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        decode(text, at);
        out.push_back(advance(cr, style, scale, text.substr(start, at - start)));
    }
    return out;
}

void font_extents(cairo_t* cr, const Style& style, double scale, double& ascent, double& descent) {
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    ascent = extents.ascent, descent = extents.descent;
}

double ink_middle(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.y_bearing + extents.height / 2;
}

namespace {

// The path `cr` holds, flattened, kept in `colour` and cleared; a glyph's with its size and pen origin.
void keep_outline(cairo_t* cr, const Rgba& colour, double size = 0, double x = 0, double y = 0) {
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    if (flat->status == CAIRO_STATUS_SUCCESS && flat->num_data > 0)
        g_outlines->push_back({std::vector<cairo_path_data_t>(flat->data, flat->data + flat->num_data), colour, size, x, y});
    cairo_path_destroy(flat);
    cairo_new_path(cr);
}

// A run's underline as the current path, filled: `t` a single line's width, `top` its top, `width` long from `x`.
// Its measures are LibreOffice's, in a single line's widths: two lines of two thirds of one, a line and a quarter
// apart, a third above where the one would stand; dashes of the line's own width; a wave a line's width below
// the one's top (two, a line's two thirds apart, a third lower), hairlines, half a device pixel wide where pixels
// are drawn.
void underline_path(cairo_t* cr, const Style& style, double t, double x, double top, double width) {
    const Style::Underline& form = style.underline_form;
    if (form.wave) {
        const bool document = cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE;
        const double hair = (document ? t / 20 : device_pixel(cr) / 2) * form.weight;
        struct Wave {
            double middle, amplitude, period;
        };
        const std::vector<Wave> waves = form.twice ? std::vector<Wave>{{top + 1.3 * t, 0.58 * t, 5.25 * t},
                                                                       {top + 2.0 * t, 0.58 * t, 5.25 * t}}
                                                   : std::vector<Wave>{{top + t, 0.87 * t, 8 * t}};
        for (const Wave& wave : waves) {
            const double step = wave.period / 16;
            const int count = static_cast<int>(std::min(std::ceil(width / step), 100000.0));
            auto edge = [&](int k, double side) {
                const double along = std::min(width, k * step);
                cairo_line_to(cr, x + along, wave.middle - wave.amplitude * std::sin(2 * M_PI * along / wave.period) + side);
            };
            cairo_move_to(cr, x, wave.middle - hair / 2);
            for (int k = 1; k <= count; ++k) edge(k, -hair / 2);
            for (int k = count; k >= 0; --k) edge(k, hair / 2);
            cairo_close_path(cr);
        }
        return;
    }
    if (form.twice) {
        const double h = t * 0.63, first = top - 0.3 * t;
        cairo_rectangle(cr, x, first, width, h);
        cairo_rectangle(cr, x, first + h + 1.26 * t, width, h);
        return;
    }
    const double h = t * form.weight;
    double period = 0;
    for (double length : form.dashes) period += length;
    if (!(period > 0) || width / (period * h) > 100000) return cairo_rectangle(cr, x, top, width, h);
    double along = 0;  // dashes from the run's start, the last cut at its end
    for (std::size_t n = 0; along < width; ++n) {
        const double length = form.dashes[n % form.dashes.size()] * h;
        if (n % 2 == 0) cairo_rectangle(cr, x + along, top, std::min(length, width - along), h);
        along += length;
    }
}

// A run's underline and the lines struck through it, `width` long from (x, y) on its baseline, where its style
// has them: struck once across the middle of its small letters, twice a line's width either side of it.
void underline(cairo_t* cr, const Style& style, double scale, double x, double y, double width) {
    if ((!style.underline && !style.strikes) || g_hidden) return;
    const double thickness = std::max(0.5, style.size * scale / 18.0), middle = y - 0.27 * style.size * scale;
    cairo_new_path(cr);
    if (style.underline) {
        // as LibreOffice underlines: a line of 0.06 em, as far below the baseline
        const double line = std::max(0.5, style.size * scale / 16.8);
        underline_path(cr, style, line, x, y + line, width);
        const Rgba& colour = style.underline_colour.a > 0 ? style.underline_colour : style.colour;
        if (g_outlines) {
            keep_outline(cr, colour);
        } else {
            cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
            cairo_fill(cr);
        }
    }
    if (style.strikes == 1) cairo_rectangle(cr, x, middle - thickness / 2, width, thickness);
    for (int side : {-1, 1})
        if (style.strikes == 2) cairo_rectangle(cr, x, middle + side * thickness * 1.5 - thickness / 2, width, thickness);
    if (!style.strikes) return;
    if (g_outlines) return keep_outline(cr, style.colour);
    cairo_set_source_rgba(cr, style.colour.r, style.colour.g, style.colour.b, style.colour.a);
    cairo_fill(cr);
}

// The glyphs of a run, shaped where its style shapes them, as the current path (after what it holds).
void glyph_path(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text) {
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    if (style.shaping) {
        std::shared_ptr<const text_shaping::Shaped> run = text_shaping::shaped(*style.shaping, text, style.kerning);
        std::vector<cairo_glyph_t> glyphs = text_shaping::placed(*run, style.size * scale, x, y);
        cairo_glyph_path(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    } else {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
    }
}

// A run's outline stroked about its glyphs, where its style has one.
void stroke_outline(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text) {
    if (style.outline.a <= 0 || !(style.outline_width > 0) || g_hidden || g_outlines) return;
    cairo_save(cr);
    cairo_new_path(cr);
    glyph_path(cr, style, scale, x, y, text);
    cairo_set_line_width(cr, style.outline_width * scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b, style.outline.a);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The glyphs of a run as outlines, one a glyph, finely flattened, for the collector.
void outline_run(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text) {
    cairo_save(cr);
    cairo_set_tolerance(cr, 0.01);
    cairo_new_path(cr);
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    std::vector<cairo_glyph_t> glyphs;
    if (style.shaping) {
        glyphs = text_shaping::placed(*text_shaping::shaped(*style.shaping, text, style.kerning), style.size * scale, x, y);
    } else {
        cairo_glyph_t* list = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), x, y, text.data(), static_cast<int>(text.size()),
                                             &list, &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS)
            glyphs.assign(list, list + count);
        cairo_glyph_free(list);
    }
    for (const cairo_glyph_t& glyph : glyphs) {
        cairo_glyph_path(cr, &glyph, 1);
        const std::size_t kept = g_outlines->size();
        keep_outline(cr, style.colour, style.size * scale, glyph.x, glyph.y);
        if (g_outlines->size() > kept) g_outlines->back().paint = style.paint;
    }
    cairo_restore(cr);
}

// The run's shadow: its glyphs' outlines filled in the shadow's colour, moved and blurred.
void shadow_run(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text) {
    cairo_save(cr);
    cairo_new_path(cr);
    glyph_path(cr, style, scale, x, y, text);
    const Rgba& c = style.shadow.colour;
    fill_shadow(cr, style.shadow.dx * scale, style.shadow.dy * scale, style.shadow.blur * scale,
                fill::to_argb(fill::Rgba{c.r, c.g, c.b, c.a}));
    cairo_restore(cr);
}

}  // namespace

std::vector<Outline>* collect_outlines(std::vector<Outline>* into) {
    std::vector<Outline>* before = g_outlines;
    g_outlines = into;
    return before;
}

bool drawing_shown() { return !g_outlines && !g_hidden; }

bool hide_text(bool hidden) {
    const bool before = g_hidden;
    g_hidden = hidden;
    return before;
}

void show(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text, double width,
          const gen::GenObject* frame, bool bullet) {
    if (style.rise != 0) {  // raised or lowered, its highlight and lines with it
        Style level = style;
        level.rise = 0;
        return show(cr, level, scale, x, y - style.rise * scale, text, width, frame, bullet);
    }
    if (style.highlight.a > 0 && !g_outlines && !g_hidden) {
        double ascent = 0, descent = 0;
        font_extents(cr, style, scale, ascent, descent);
        cairo_set_source_rgba(cr, style.highlight.r, style.highlight.g, style.highlight.b, style.highlight.a);
        cairo_rectangle(cr, x, y - ascent, width, ascent + descent);
        cairo_fill(cr);
    }
    if (style.upright) {
        // Turned runs as they are; each upright character turned back about
        // the centre of its em along the line, the underline along the run.
        Style plain = style;
        plain.upright = false;
        plain.underline = false;
        plain.strikes = 0;
        plain.highlight.a = 0;
        double ascent = 0, descent = 0;
        font_extents(cr, style, scale, ascent, descent);
        const double em = style.size * scale;
        double at = x;
        for (const Segment& segment : segments_of(text)) {
            const double w = plain_advance(cr, plain, scale, segment.text);
            if (!segment.upright) {
                show(cr, plain, scale, at, y, segment.text, w, frame, bullet);
                at += w;
                continue;
            }
            cairo_save(cr);
            cairo_translate(cr, at + em / 2, y + (descent - ascent) / 2);
            cairo_rotate(cr, -M_PI / 2);
            show(cr, plain, scale, -w / 2, (ascent - descent) / 2, segment.text, w, frame, bullet);
            cairo_restore(cr);
            at += em;
        }
        underline(cr, style, scale, x, y, width);
        return;
    }
    if (style.spacing != 0) {
        // each character at its shaped advance and the spacing after it, the underline along the run; the
        // characters a shaped cluster (a ligature) advances on its first one shown with it, as one
        Style plain = style;
        plain.spacing = 0;
        plain.underline = false;
        plain.strikes = 0;
        plain.highlight.a = 0;
        const std::vector<double> widths = code_point_advances(cr, plain, scale, text);
        double at = x;
        std::size_t n = 0;
        for (std::size_t from = 0, to = 0; from < text.size(); from = to) {
            decode(text, to);
            double w = n < widths.size() ? widths[n] : 0;
            std::size_t count = 1;
            for (std::size_t next = to; to < text.size() && n + count < widths.size() && widths[n + count] == 0;
                 ++count, to = next)
                decode(text, next);
            show(cr, plain, scale, at, y, text.substr(from, to - from), w, frame, bullet);
            at += w + style.spacing * scale * static_cast<double>(count);
            n += count;
        }
        underline(cr, style, scale, x, y, width);
        return;
    }
    if (g_outlines) {
        // kept as filled outlines: a run of no fill in its outline's colour
        Style kept = style;
        if (kept.colour.a <= 0 && kept.outline.a > 0) kept.colour = kept.outline;
        outline_run(cr, kept, scale, x, y, text);
        underline(cr, kept, scale, x, y, width);
        return;
    }
    if (style.shadow.colour.a > 0 && !g_hidden) shadow_run(cr, style, scale, x, y, text);
    if (hand_over(cr, style, scale, x, y, text, width, frame, bullet)) {
        // the writer draws the text and its underline; its outline and the lines struck through it drawn here
        Style struck = style;
        struck.underline = !plain_underline(style) && style.underline;
        stroke_outline(cr, style, scale, x, y, text);
        return underline(cr, struck, scale, x, y, width);
    }
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    // a run of no fill (outlined only) stays in a document as text, all but clear, as hidden text does
    const bool document = cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE;
    cairo_set_source_rgba(cr, style.colour.r, style.colour.g, style.colour.b,
                          g_hidden ? kHiddenAlpha : document ? std::max(style.colour.a, kHiddenAlpha) : style.colour.a);
    cairo_pattern_t* painted = nullptr;
    if (style.paint && !g_hidden) {
        // the fill over the run's box, from its ascent to its descent
        double ascent = 0, descent = 0;
        font_extents(cr, style, scale, ascent, descent);
        if ((painted = fill_source(cr, *style.paint, Box{x, y - ascent, width, ascent + descent}))) cairo_set_source(cr, painted);
    }
    if (style.shaping) {
        // glyphs where the shaping puts them, their clusters keeping the text a document's reader finds
        std::shared_ptr<const text_shaping::Shaped> run = text_shaping::shaped(*style.shaping, text, style.kerning);
        std::vector<cairo_glyph_t> glyphs = text_shaping::placed(*run, style.size * scale, x, y);
        if (run->clusters.empty())
            cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        else
            cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs.data(),
                                   static_cast<int>(glyphs.size()), run->clusters.data(),
                                   static_cast<int>(run->clusters.size()), static_cast<cairo_text_cluster_flags_t>(0));
    } else {
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, text.c_str());
    }
    if (painted) cairo_pattern_destroy(painted);
    stroke_outline(cr, style, scale, x, y, text);
    underline(cr, style, scale, x, y, width);
}

std::string next_char(const std::u16string& text, std::size_t& at) {
    std::size_t length = (text[at] >= 0xD800 && text[at] < 0xDC00 && at + 1 < text.size()) ? 2 : 1;
    std::string out = utf16_to_utf8(std::u16string_view(text).substr(at, length));
    at += length;
    return out;
}

}  // namespace velmora::standin::render::text_runs
