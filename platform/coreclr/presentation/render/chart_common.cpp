// What the chart families share: colours, text, value mappings (linear or
// logarithmic), value and category axes with their number formats, and
// data label texts.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "presentation/fill/fill_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/charts/chart_number_format.h"
#include "presentation/render/chart_plot.h"
#include "presentation/render/fill_source.h"
#include "presentation/render/layers.h"
#include "presentation/text/text_model.h"
#include "presentation/theme/default_styles.h"
#include "presentation/theme/style_lists.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/access.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render::chart {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

constexpr Rgb kAccents[] = {{0x44 / 255.0, 0x72 / 255.0, 0xC4 / 255.0}, {0xED / 255.0, 0x7D / 255.0, 0x31 / 255.0},
                            {0xA5 / 255.0, 0xA5 / 255.0, 0xA5 / 255.0}, {0xFF / 255.0, 0xC0 / 255.0, 0x00 / 255.0},
                            {0x5B / 255.0, 0x9B / 255.0, 0xD5 / 255.0}, {0x70 / 255.0, 0xAD / 255.0, 0x47 / 255.0}};

// The format an axis sets of its own, else `source`; linked to a source of no format (General) its own still,
// as LibreOffice draws it.
std::u16string own_or_source(const gs::GenObject* part, const std::u16string& source) {
    if (!part) return source;
    std::u16string own = model::get(*part, field::NumberFormat);
    bool general = source.empty() || source == u"General";
    if (own.empty() || (charts::flag(*part, prop::IsNumberFormatLinkedToSource, false) && !general)) return source;
    return own;
}

}  // namespace

double real_of(const gs::GenObject* object, const char* name, double fallback) {
    if (!object) return fallback;
    gs::Value v = object->get(name);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<double>(*u);
    return fallback;
}

std::u16string text_of(const gs::GenObject& object, const char* name) {
    gs::Value v = object.get(name);
    auto* t = std::get_if<std::u16string>(&v);
    return t ? *t : std::u16string();
}

const Rgb& accent(std::size_t i) { return kAccents[i % std::size(kAccents)]; }

namespace {

namespace tn = velmora::standin::enums::Velmora::Dudeze;

// A chart part without text properties: 18 pt bold titles, 10 pt text else,
// all in the theme's text 1 colour.
TextStyle kDefaults[3] = {TextStyle{}, TextStyle{18, true}, TextStyle{}};
thread_local TextStyle t_styles[3] = {kDefaults[0], kDefaults[1], kDefaults[2]};

std::optional<bool> tri_state(const gs::GenObject& format, const char* name) {
    gs::Value v = format.get(name);
    auto* i = std::get_if<int64_t>(&v);
    if (!i) return std::nullopt;
    if (*i == tn::NullableBool::True) return true;
    if (*i == tn::NullableBool::False) return false;
    return std::nullopt;
}

// A style with what a portion format (null: none) sets over `base`.
TextStyle style_over_portion(const TextStyle& base, const Gen& portion) {
    TextStyle out = base;
    if (!portion) return out;
    double size = real_of(portion.get(), prop::FontHeight, 0);
    if (std::isfinite(size) && size >= 1 && size <= 400) out.size = size;
    if (std::optional<bool> bold = tri_state(*portion, prop::FontBold)) out.bold = *bold;
    if (std::optional<bool> italic = tri_state(*portion, prop::FontItalic)) out.italic = *italic;
    if (Gen fill_format = model::get(*portion, field::FillFormat)) {
        fill::Fill f = fill::effective_fill(*fill_format);
        if (f.kind == fill::FillKind::solid) out.colour = Rgb{f.colour.r / 255.0, f.colour.g / 255.0, f.colour.b / 255.0};
    }
    gs::Value latin = portion->get(prop::LatinFont);
    if (auto* font = std::get_if<velmora::standin::ObjectPtr>(&latin))
        if (std::optional<std::u16string> name = fonts::font_name_of(font->get()); name && !name->empty()) {
            std::u16string resolved = theme::resolve_font_reference(portion.get(), *name);
            if (!resolved.empty() && resolved.front() != u'+') out.face = utf8(resolved);
        }
    return out;
}

// The style of a title's own text: what its first paragraph's default portion format and then its first portion's
// format set over `base`.
TextStyle style_over_text(const TextStyle& base, const gs::GenObject* title) {
    Gen frame = title ? model::get(*title, field::TextFrameForOverriding) : nullptr;
    std::vector<Gen> paragraphs = frame ? text::items_of(*text::paragraphs_of(*frame)) : std::vector<Gen>{};
    if (paragraphs.empty()) return base;
    Gen format = model::get(*paragraphs.front(), field::ParagraphFormat);
    TextStyle out = style_over_portion(base, format ? model::get(*format, field::DefaultPortionFormat) : nullptr);
    std::vector<Gen> portions = text::items_of(*text::portions_of(*paragraphs.front()));
    return portions.empty() ? out : style_over_portion(out, model::get(*portions.front(), field::PortionFormat));
}

}  // namespace

TextStyle style_over(const TextStyle& base, const gs::GenObject* text_format) {
    return style_over_portion(base, text_format ? model::get(*text_format, field::PortionFormat) : nullptr);
}

const TextStyle& text_style(TextRole role) { return t_styles[static_cast<int>(role)]; }

TextStyle style_of_part(const gs::GenObject* part, TextRole role) {
    return style_over(text_style(role), part ? model::get(*part, field::TextFormat).get() : nullptr);
}

TextStyle style_of_title(const TextStyle& base, const gs::GenObject* title) {
    return style_over_text(style_over(base, title ? model::get(*title, field::TextFormat).get() : nullptr), title);
}

double label_size() { return text_style(TextRole::labels).size; }

// The chart's text format over every part's defaults; a title without a size
// of its own keeps the defaults' proportion to the chart's size.
ChartText::ChartText(const gs::GenObject& chart) {
    for (int i = 0; i < 3; ++i) m_saved[i] = t_styles[i];
    fill::Argb text1 = fill::mapped_colour(prop::Dark1, fill::Context{&chart, nullptr});
    Gen format = model::get(chart, field::TextFormat);
    for (int i = 0; i < 3; ++i) {
        TextStyle base = kDefaults[i];
        base.colour = Rgb{text1.r / 255.0, text1.g / 255.0, text1.b / 255.0};
        t_styles[i] = style_over(base, format.get());
        if (i == static_cast<int>(TextRole::title))
            t_styles[i].size = t_styles[0].size * kDefaults[1].size / kDefaults[0].size;
    }
    Gen title = model::get(chart, field::ChartTitle);
    TextStyle& own = t_styles[static_cast<int>(TextRole::title)];
    own = style_of_title(own, title.get());
    Gen legend = model::get(chart, field::Legend);
    TextStyle& entries = t_styles[static_cast<int>(TextRole::legend)];
    entries = style_over(entries, legend ? model::get(*legend, field::TextFormat).get() : nullptr);
}

ChartText::~ChartText() {
    for (int i = 0; i < 3; ++i) t_styles[i] = m_saved[i];
}
void colour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void fill_with(cairo_t* cr, const fill::Fill* paint, bool keep) {
    if (paint && paint->kind == fill::FillKind::none) {  // filled with nothing
        if (!keep) cairo_new_path(cr);
        return;
    }
    cairo_pattern_t* source = nullptr;
    if (paint) {
        double x0, y0, x1, y1;
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        source = fill_source(cr, *paint, Box{x0, y0, x1 - x0, y1 - y0});
    }
    if (source) {
        cairo_save(cr);
        cairo_set_source(cr, source);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(source);
        if (!keep) cairo_new_path(cr);
    } else if (keep) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
}

std::string utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
        else out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

namespace {

void select_face(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, style.face.c_str(), style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

}  // namespace

void use_style(cairo_t* cr, const TextStyle& style) {
    select_face(cr, style);
    cairo_set_font_size(cr, style.size);
    colour(cr, style.colour);
}

double text_width(cairo_t* cr, const std::string& text, const TextStyle& style) {
    use_style(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void text_at(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, double align_x,
             double align_y) {
    use_style(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.width * align_x - e.x_bearing, y - e.height * align_y - e.y_bearing);
    cairo_show_text(cr, text.c_str());
}

void text_at(cairo_t* cr, const std::string& text, double x, double y, double size, double align_x, double align_y) {
    select_face(cr, text_style(TextRole::labels));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.width * align_x - e.x_bearing, y - e.height * align_y - e.y_bearing);
    cairo_show_text(cr, text.c_str());
}

Gen axis_of(const Plot& p, const char* slot) {
    Gen axes = model::get(*p.chart, field::Axes);
    return axes ? model::property(*axes, slot) : nullptr;
}

std::size_t point_count(const Plot& p) {
    std::size_t n = 0;
    for (const auto& s : p.values) n = std::max(n, s.size());
    return n;
}

double Mapping::at(double v) const {
    double t = 0;
    if (log && s.min > 0 && s.max > s.min) {
        t = (std::log(std::clamp(v, s.min, s.max)) - std::log(s.min)) / (std::log(s.max) - std::log(s.min));
    } else if (s.max > s.min) {
        t = (std::clamp(v, s.min, s.max) - s.min) / (s.max - s.min);
    }
    if (reversed) t = 1 - t;
    return from + span * t;
}

Range value_range(const Plot& p) {
    Range r = charts::data_range(p.values, p.kind.stacking, p.chart.get(), charts::running_stack(p.kind.family));
    // (a 3-D surface drawn as columns scaled as columns are)
    r.room = r.room || (p.kind.three_d && p.kind.family == Family::column);
    return r;
}

namespace {

// The automatic bounds and major unit LibreOffice gives an axis over values
// from `low` to `high`. Values of one sign stand on zero, but those within a
// sixth of the larger end of each other, whose scale reaches half their range
// past the end nearer zero. The step is the finest of 1, 2 or 5 times a power
// of ten whose multiples just outside that (one step further out where a
// value comes within a twentieth of the range of one, but in a 3-D chart's
// `deep` box) are `most` steps apart at the most.
bool libreoffice_scale(double low, double high, charts::Scale& s, bool deep, int most) {
    if (!std::isfinite(low) || !std::isfinite(high) || high < low) return false;
    double from = std::min(low, 0.0), to = std::max(high, 0.0);
    if (low > 0 && high > low && low * 6 >= high * 5) from = low - (high - low) / 2;
    if (high < 0 && high > low && -high * 6 >= -low * 5) to = high + (high - low) / 2;
    const double range = to - from;
    if (!(range > 0)) return false;
    const double near = range / 20;
    for (double step = charts::nice_step(range / 10 * (1 - 1e-9)), k = 0; k < 8; ++k, step = charts::nice_step(step * 1.5)) {
        double top = std::ceil(to / step - 1e-9) * step, bottom = std::floor(from / step + 1e-9) * step;
        if (top != 0 && top - high < near && !deep) top += step;
        if (bottom != 0 && low - bottom < near && !deep) bottom -= step;
        if ((top - bottom) / step <= most + 1e-9) {
            s.min = bottom, s.max = top, s.major = step;
            return true;
        }
    }
    return false;
}

// The most major steps LibreOffice's automatic unit cuts an axis `length` long into (a length unknown: ten): as
// many as its labels' lines (1.17 of their text's size) fit along it, one at the least, ten at the most (fitted to
// its pictures of plots 24 to 200 points high).
int most_steps(const gs::GenObject* axis, double length) {
    if (!(length > 1)) return 10;
    const double line = 1.17 * style_of_part(axis, TextRole::labels).size;
    return line > 0 ? static_cast<int>(std::clamp(std::floor(length / line), 1.0, 10.0)) : 10;
}

}  // namespace

Mapping mapping_for(const Plot& p, const Range& r, const gs::GenObject* axis, double from, double span, double length) {
    Mapping m{charts::scale_of(r, axis), from, span, axis && charts::flag(*axis, prop::IsPlotOrderReversed, false)};
    m.log = axis && charts::flag(*axis, prop::IsLogarithmic, false) && !r.percent && m.s.min > 0 && m.s.max > m.s.min;
    auto automatic = [&](const char* name) { return !axis || charts::flag(*axis, name, true); };
    // (a radar's radius steps as its own)
    const int most = p.kind.family == Family::radar ? 10 : most_steps(axis, length > 0 ? length : std::fabs(span));
    // Values with room past them on a linear axis whose scale is all automatic: LibreOffice's scale.
    bool whole = r.room && !m.log && !r.percent && automatic(prop::IsAutomaticMinValue) &&
                 automatic(prop::IsAutomaticMaxValue) && automatic(prop::IsAutomaticMajorUnit) &&
                 libreoffice_scale(r.low, r.high, m.s, p.kind.three_d, most);
    if (whole && automatic(prop::IsAutomaticMinorUnit)) m.s.minor = m.s.major / 5;
    // Else an automatic major unit is drawn as LibreOffice draws it: the finest step of 1, 2 or 5
    // times a power of ten that cuts the axis into `most` steps at the most.
    // (a radar's radius into two steps at the most, its automatic ends on steps)
    const bool radar = p.kind.family == Family::radar;
    if (!whole && !m.log && !r.percent && m.s.max > m.s.min && automatic(prop::IsAutomaticMajorUnit)) {
        // (a step a hair finer than a tenth keeps an exact tenth its own)
        if (double step = charts::nice_step((m.s.max - m.s.min) / (radar ? 2 : most) * (1 - 1e-9)); std::isfinite(step) && step > 0) {
            m.s.major = step;
            if (automatic(prop::IsAutomaticMinorUnit)) m.s.minor = m.s.major / 5;
            if (radar && automatic(prop::IsAutomaticMinValue)) m.s.min = std::floor(m.s.min / step + 1e-9) * step;
            if (radar && automatic(prop::IsAutomaticMaxValue)) m.s.max = std::ceil(m.s.max / step - 1e-9) * step;
        }
    }
    m.base = real_of(axis, prop::LogBase, 10.0);
    if (!(m.base > 1)) m.base = 10;
    return m;
}

std::u16string source_format(const Plot& p) {
    if (p.kind.stacking == Stacking::percent) {
        // the value axis' format as the file wrote it, linked to the values or not (as LibreOffice reads it)
        Gen axis = axis_of(p, prop::VerticalAxis);
        std::u16string held = axis ? model::get(*axis, field::NumberFormat) : std::u16string();
        return held.empty() ? u"0%" : held;
    }
    return p.formats.empty() || p.formats.front().empty() ? u"General" : p.formats.front();
}

namespace {

// The values an axis labels, in order (none when its scale has no steps).
template <typename Each>
void each_step(const Mapping& m, Each each) {
    if (!(m.s.max > m.s.min)) return;
    // A logarithmic axis steps by multiples of its base; a linear one by its major unit.
    double factor = m.log ? (m.s.major > 1 ? m.s.major : m.base) : 0;
    if (!m.log && !(m.s.major > 0)) return;
    int steps = 0;
    for (double v = m.s.min; v <= m.s.max + std::fabs(m.s.max) * 1e-9 + (m.log ? 0 : m.s.major * 1e-9) && steps < 200; ++steps,
                v = m.log ? v * factor : m.s.min + steps * m.s.major)
        each(v);
}

std::string step_text(const Mapping& m, double v, const std::u16string& code) {
    return utf8(charts::format_number(std::fabs(v) < 1e-12 * std::max(1.0, std::fabs(m.s.major)) ? 0.0 : v, code));
}

}  // namespace

double below_gap(const TextStyle& style) { return kTickGap + 0.2 * style.size; }

double value_labels_width(cairo_t* cr, const Mapping& m, const gs::GenObject* axis, const std::u16string& source,
                          const TextStyle& style) {
    if (axis && !charts::flag(*axis, prop::IsVisible, true)) return 0;
    std::u16string code = own_or_source(axis, source);
    double widest = 0;
    each_step(m, [&](double v) { widest = std::max(widest, text_width(cr, step_text(m, v, code), style)); });
    return widest;
}

namespace {

// A vertical category axis' grouping levels stand in columns of turned names left of its labels, their middles
// apart by LibreOffice's pitch, shares of their text's size.
constexpr double kGroupColumn = 1.84, kFirstColumn = 1.25;

}  // namespace

double category_labels_width(cairo_t* cr, const Plot& p, const TextStyle& style) {
    double widest = 0;
    for (std::size_t i = 0; i < point_count(p); ++i)
        widest = std::max(widest, text_width(cr, i < p.categories.size() ? p.categories[i] : std::to_string(i + 1), style));
    double columns = static_cast<double>(std::count_if(p.levels.begin(), p.levels.end(), [](const auto& l) { return !l.empty(); }));
    return widest + columns * kGroupColumn * style.size;
}

namespace {

// How an axis draws its gridlines of one kind: shown as the axis holds them
// (an axis never made: as a new chart's, major lines on the primary value
// axis), in their line's colour, width and dash (the renderer's grey, 0.75 pt
// and solid where the line sets none).
struct Gridlines {
    bool shown = false;
    Rgb colour = kGrid;
    double alpha = 1;  // the colour's opacity
    lines::Line line;
    bool hairline = false;  // its width set to 0: a device pixel wide
};

void colour(cairo_t* cr, const Gridlines& g) { cairo_set_source_rgba(cr, g.colour.r, g.colour.g, g.colour.b, g.alpha); }

// Sets the width a part's line is stroked with.
void use_width(cairo_t* cr, const Gridlines& g) {
    cairo_set_line_width(cr, g.hairline ? device_pixel(cr) : g.line.width);
}

// A chart part's line as its format (null: none) holds it: `fallback`, 0.75 pt
// and solid where it sets none, not shown where it has no fill.
Gridlines line_of(const gs::GenObject* format, bool shown, const Rgb& fallback) {
    Gridlines out;
    out.shown = shown;
    out.colour = fallback;
    Gen line = format ? model::get(*format, field::Line) : nullptr;
    out.line = line ? lines::effective_line(*line) : lines::Line{};
    out.hairline = line && real_of(line.get(), prop::Width, NAN) == 0;
    if (!line || !(out.line.width > 0) || !std::isfinite(out.line.width)) out.line.width = 0.75;
    out.line.width = std::min(out.line.width, 64.0);
    if (!line || !out.line.defined) return out;
    if (out.line.paint.kind == fill::FillKind::none) out.shown = false;
    else if (out.line.paint.kind == fill::FillKind::solid)
        out.colour = Rgb{out.line.colour.r / 255.0, out.line.colour.g / 255.0, out.line.colour.b / 255.0},
        out.alpha = out.line.colour.a / 255.0;
    return out;
}

// The colour of the lines the chart style a file leaves out (the second)
// draws where a part sets none: text 1 at a 75% tint.
Rgb styled_line_colour(const gs::GenObject* anchor) {
    fill::Rgba text1 = fill::to_rgba(fill::mapped_colour(prop::Dark1, fill::Context{anchor, nullptr}));
    fill::Argb c = fill::to_argb(fill::apply(text1, fill::Operation{tn::ColorTransformOperation::Tint, 0.75}));
    return Rgb{c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// Whether an axis' line or gridlines that set no line of their own are left undrawn: the theme holds no line
// styles for the chart style's line, as LibreOffice draws them.
bool unstyled_line(const gs::GenObject* anchor, const Gridlines& g) {
    return anchor && !g.line.defined && theme::holds_no_styles(*anchor, theme::kLineStyles);
}

// Gridlines as the axis holds them; where their line sets no colour or
// width, as LibreOffice draws the chart style's: its line colour, in the
// width of the theme's first line style.
Gridlines gridlines_of(const gs::GenObject* axis, bool major, bool primary) {
    Gen format = axis ? model::get(*axis, major ? field::MajorGridLinesFormat : field::MinorGridLinesFormat) : nullptr;
    Gridlines out = line_of(format.get(), axis ? charts::shows_gridlines(*axis, major) : major && primary, styled_line_colour(axis));
    Gen line = format ? model::get(*format, field::Line) : nullptr;
    if (unstyled_line(axis, out)) out.shown = false;
    if (line && real_of(line.get(), prop::Width, NAN) >= 0) return out;
    Gen themed = axis ? theme::style_of_list(*axis, theme::kLineStyles, 1) : nullptr;
    double width = themed ? real_of(themed.get(), prop::Width, NAN) : NAN;
    out.line.width = std::isfinite(width) && width > 0 && width <= 64 ? width : theme::kDefaultLineWidths[0];
    return out;
}

// An axis' line and its ticks, as its format holds them; where it sets no
// line, as the chart style draws one.
Gridlines axis_line_of(const gs::GenObject* axis) {
    Gen format = axis ? model::get(*axis, field::Format) : nullptr;
    Gridlines out = line_of(format.get(), true, styled_line_colour(axis));
    if (unstyled_line(axis, out)) out.shown = false;
    return out;
}

// The values between an axis' steps where its minor gridlines lie: every
// minor unit (a logarithmic axis: each multiple of a power of its base).
template <typename Each>
void each_minor_step(const Mapping& m, Each each) {
    if (!(m.s.max > m.s.min)) return;
    int steps = 0;
    if (m.log) {
        double factor = m.s.major > 1 ? m.s.major : m.base;
        for (double decade = m.s.min; decade < m.s.max && steps < 2000; decade *= factor)
            for (double k = 2; k < factor && k < 64 && steps < 2000; ++k, ++steps)
                if (decade * k < m.s.max) each(decade * k);
        return;
    }
    if (!(m.s.minor > 0) || !((m.s.max - m.s.min) / m.s.minor < 2000)) return;
    for (int k = 1;; ++k) {
        double v = m.s.min + k * m.s.minor;
        if (v >= m.s.max - m.s.minor * 1e-9) return;
        // none where a major line lies
        if (!(m.s.major > 0) || std::fabs(std::remainder(v - m.s.min, m.s.major)) > m.s.minor * 1e-6) each(v);
    }
}

// Ticks of an axis' kind at each of `places` along its line (vertical: at x = `line`, else at
// y = `line`), `length` long on the side its mark says (`out`: the page direction away from the plot),
// in the colour and width of the axis' line `edge`.
template <typename Places>
void stroke_ticks(cairo_t* cr, const Gridlines& edge, int64_t mark, double length, double line, bool vertical, double out,
                  Places places) {
    double from = 0, to = 0;
    if (!edge.shown) return;
    if (mark == en::TickMarkType::Cross) from = -length, to = length;
    else if (mark == en::TickMarkType::Outside) to = length;
    else if (mark == en::TickMarkType::Inside) from = -length;
    else return;
    colour(cr, edge);
    use_width(cr, edge);
    places([&](double at) {
        if (vertical) cairo_move_to(cr, line + out * from, at), cairo_line_to(cr, line + out * to, at);
        else cairo_move_to(cr, at, line + out * from), cairo_line_to(cr, at, line + out * to);
    });
    cairo_stroke(cr);
}
// LibreOffice's lengths of major and minor ticks: 1.5 mm and 1 mm.
constexpr double kMajorTick = 4.25, kMinorTick = 2.83;

void stroke_gridline(cairo_t* cr, const Gridlines& g, const Area& plot, bool vertical, double at) {
    colour(cr, g);
    use_width(cr, g);
    set_dashes(cr, g.line);
    if (vertical) cairo_move_to(cr, plot.x, at), cairo_line_to(cr, plot.x + plot.w, at);
    else cairo_move_to(cr, at, plot.y), cairo_line_to(cr, at, plot.y + plot.h);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// An axis' line from (x0, y0) to (x1, y1), where it is shown.
void stroke_axis_line(cairo_t* cr, const Gridlines& edge, double x0, double y0, double x1, double y1) {
    if (!edge.shown) return;
    colour(cr, edge);
    use_width(cr, edge);
    set_dashes(cr, edge.line);
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 0.75);
}

}  // namespace

bool line_unfilled(const gs::GenObject* format) { return !line_of(format, true, kGrid).shown; }

bool line_rounded(const gs::GenObject* format) {
    return line_of(format, true, kGrid).line.cap_style == enums::Velmora::Dudeze::LineCapStyle::Round;
}

bool line_set(const gs::GenObject* format) { return line_of(format, true, kGrid).line.defined; }

void outline_path(cairo_t* cr, const gs::GenObject* format, double light) {
    Gridlines edge = line_of(format, true, kGrid);
    if (!edge.line.defined || !edge.shown) return;  // no line set, or one of no fill
    edge.colour = lit(edge.colour, light);
    colour(cr, edge);
    use_width(cr, edge);
    set_dashes(cr, edge.line);
    cairo_stroke_preserve(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 0.75);
}

void stroke_own_line(cairo_t* cr, const gs::GenObject* format, const Rgb& fallback) {
    Gridlines edge = line_of(format, true, fallback);
    if (!edge.line.defined) edge.hairline = true;
    if (edge.shown) {
        colour(cr, edge);
        use_width(cr, edge);
        set_dashes(cr, edge.line);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_new_path(cr);
}

std::pair<Rgb, double> line_look(const gs::GenObject* format, const Rgb& fallback) {
    Gridlines edge = line_of(format, true, fallback);
    if (!edge.line.defined || !edge.shown || edge.line.paint.kind != fill::FillKind::solid) return {fallback, 0.0};
    return {edge.colour, edge.hairline ? 0.0 : edge.line.width};
}

void outline(cairo_t* cr, const gs::GenObject* format, const Area& a) {
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    outline_path(cr, format);
    cairo_new_path(cr);
}

void fill_area(cairo_t* cr, const gs::GenObject* format, const Area& a) {
    Gen inside = format ? model::get(*format, field::Fill) : nullptr;
    if (cairo_pattern_t* source = inside ? fill_source(cr, fill::effective_fill(*inside), Box{a.x, a.y, a.w, a.h}) : nullptr) {
        cairo_set_source(cr, source);
        cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        cairo_fill(cr);
        cairo_pattern_destroy(source);
    }
}

double side_label_gap(const gs::GenObject* axis) { return axis_line_of(axis).shown ? kTickGap : kSideLabelGap; }

void value_axis(cairo_t* cr, const Mapping& m, const Area& plot, bool vertical, const gs::GenObject* axis,
                const std::u16string& source, bool far, bool primary, const Crossing* at, double gap) {
    bool labelled = !axis || charts::flag(*axis, prop::IsVisible, true);
    Gridlines major = gridlines_of(axis, true, primary && !far), minor = gridlines_of(axis, false, false);
    if (far) major.shown = minor.shown = false;
    std::u16string code = own_or_source(axis, source);
    TextStyle style = style_of_part(axis, TextRole::labels);
    if (minor.shown) each_minor_step(m, [&](double v) { stroke_gridline(cr, minor, plot, vertical, m.at(v)); });
    if (major.shown) each_step(m, [&](double v) { stroke_gridline(cr, major, plot, vertical, m.at(v)); });
    cairo_set_line_width(cr, 0.75);
    if (!labelled) return;
    // the axis' line along the plot's edge (or where it crosses), its ticks across it
    double line = at ? at->line : vertical ? (far ? plot.x + plot.w : plot.x) : (far ? plot.y : plot.y + plot.h);
    double out = at ? at->ticks : vertical == far ? 1 : -1;
    Gridlines edge = axis_line_of(axis);
    if (vertical) stroke_axis_line(cr, edge, line, plot.y, line, plot.y + plot.h);
    else stroke_axis_line(cr, edge, plot.x, line, plot.x + plot.w, line);
    stroke_ticks(cr, edge, charts::tick_mark(axis, false), kMinorTick, line, vertical, out,
                 [&](auto add) { each_minor_step(m, [&](double v) { add(m.at(v)); }); });
    stroke_ticks(cr, edge, charts::tick_mark(axis, true), kMajorTick, line, vertical, out,
                 [&](auto add) { each_step(m, [&](double v) { add(m.at(v)); }); });
    if (at && !at->shown) return;
    // beside the line on the side away from the plot (or the crossing's side)
    bool after = at ? at->out > 0 : vertical == far;
    double beside = at ? at->labels : line;
    each_step(m, [&](double v) {
        double place = m.at(v);
        std::string text = step_text(m, v, code);
        if (vertical) text_at(cr, text, beside + (after ? gap : -gap), place, style, after ? 0 : 1, 0.5);
        else text_at(cr, text, place, after ? beside + below_gap(style) : beside - kTickGap, style, 0.5, after ? 0 : 1);
    });
}

void side_wall_axis(cairo_t* cr, const View& v, const Mapping& front, double edge, const gs::GenObject* axis,
                    const std::u16string& source, bool vertical, bool labelled, std::optional<double> far,
                    bool before) {
    auto at = [&](double value, double across, double z) {
        return vertical ? v.at(across, front.at(value), z) : v.at(front.at(value), across, z);
    };
    Gridlines major = gridlines_of(axis, true, true);
    if (major.shown)
        each_step(front, [&](double value) {
            const View::Point a = at(value, edge, 0), b = at(value, edge, 1);
            colour(cr, major);
            use_width(cr, major);
            set_dashes(cr, major.line);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            if (far) {
                const View::Point c = at(value, *far, 1);
                cairo_line_to(cr, c.x, c.y);
            }
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        });
    if (!labelled || (axis && !charts::flag(*axis, prop::IsVisible, true))) return;
    std::u16string code = own_or_source(axis, source);
    TextStyle style = style_of_part(axis, TextRole::labels);
    each_step(front, [&](double value) {
        const View::Point a = at(value, edge, 0);
        if (vertical) text_at(cr, step_text(front, value, code), a.x + (before ? -kTickGap : kTickGap), a.y, style,
                              before ? 1 : 0, 0.5);
        else text_at(cr, step_text(front, value, code), a.x, a.y + below_gap(style), style, 0.5, 0);
    });
}

std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, const TextStyle& style, double width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto add = [&](const std::string& w) {
        if (w.empty()) return;
        std::string joined = line.empty() ? w : line + " " + w;
        if (!line.empty() && text_width(cr, joined, style) > width) {
            lines.push_back(line);
            line = w;
        } else {
            line = joined;
        }
    };
    for (char c : text) {
        if (c == ' ') add(word), word.clear();
        else word += c;
    }
    add(word);
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

namespace {

// How a horizontal axis lays its category labels out apart: each label at
// its slot (a category's, or a date axis' label at its major unit) with its
// lines (wrapped at word breaks to the room between labels), every how many
// a label is shown (the axis' own spacing, else as many as it takes for the
// labels to stay apart), and the angle they are turned by (degrees
// clockwise: the axis' own, else 45 up where a label does not fit its room
// even wrapped).
struct CategoryLayout {
    std::vector<std::pair<double, std::string>> labels;
    double slots = 1;
    std::vector<std::vector<std::string>> lines;
    std::size_t every = 1;
    std::size_t rows = 1;  // the most lines of a label
    double angle = 0;
    double widest = 0;     // the widest label's advance (turned labels: unwrapped)
};
constexpr std::size_t kMostLabelLines = 3;

bool upright(double angle) { return std::fabs(std::fabs(angle) - 90) < 1e-6; }

CategoryLayout lay_categories(cairo_t* cr, const Plot& p, std::size_t n, double width, const TextStyle& style,
                              const gs::GenObject* axis) {
    CategoryLayout out;
    out.slots = p.slot_count(n);
    if (p.time) out.labels = p.time->labels;
    else
        for (std::size_t i = 0; i < n; ++i)
            out.labels.emplace_back(p.slot_of(i), i < p.categories.size() ? p.categories[i] : std::to_string(i + 1));
    // the room between neighbouring labels
    double apart = out.slots;
    for (std::size_t i = 1; i < out.labels.size(); ++i) apart = std::min(apart, out.labels[i].first - out.labels[i - 1].first);
    double room = width * std::max(apart, 1.0) / std::max(out.slots, 1.0);
    double spacing = axis && !charts::flag(*axis, prop::IsAutomaticTickLabelSpacing, true) ? real_of(axis, prop::TickLabelSpacing, 0) : 0;
    bool spaced = spacing >= 1 && spacing <= 32767;
    bool turned_own = axis && axis->has(prop::TickLabelRotationAngle);
    double own = turned_own ? real_of(axis, prop::TickLabelRotationAngle, 0) : 0;
    if (!std::isfinite(own)) own = 0;
    own = std::clamp(own, -90.0, 90.0);
    bool fits = true;
    double widest = 0;
    for (const auto& [slot, name] : out.labels) {
        std::vector<std::string> lines{name};
        double w = text_width(cr, name, style);
        out.widest = std::max(out.widest, w);
        if (w > room && own == 0) {
            std::vector<std::string> broken = wrapped(cr, name, style, room);
            if (broken.size() <= kMostLabelLines) lines = std::move(broken);
        }
        for (const std::string& line : lines) {
            double lw = text_width(cr, line, style);
            widest = std::max(widest, lw);
            fits &= lw <= room;
        }
        out.rows = std::max(out.rows, lines.size());
        out.lines.push_back(std::move(lines));
    }
    if (turned_own) out.angle = own;
    else if (!fits && !spaced) out.angle = -45;
    if (out.angle != 0) {
        // labels turned upright wrap at two thirds of the chart's height (as LibreOffice's do); others stay whole
        double limit = upright(out.angle) && p.height > 0 ? p.height * 2 / 3 : 0;
        out.rows = 1, out.widest = 0;
        for (std::size_t i = 0; i < out.labels.size(); ++i) {
            const std::string& name = out.labels[i].second;
            out.lines[i] = {name};
            if (limit > 0 && text_width(cr, name, style) > limit) out.lines[i] = wrapped(cr, name, style, limit);
            for (const std::string& line : out.lines[i]) out.widest = std::max(out.widest, text_width(cr, line, style));
            out.rows = std::max(out.rows, out.lines[i].size());
        }
    }
    std::size_t count = std::max<std::size_t>(out.labels.size(), 1);
    if (spaced) out.every = static_cast<std::size_t>(spacing);
    else if (p.time && p.time->fixed) out.every = 1;
    else if (room > 0 && out.angle != 0) {
        // turned labels stay apart by their lines' height across them
        double across = out.rows * 1.2 * style.size / std::max(std::sin(std::fabs(out.angle) * M_PI / 180), 0.05);
        if (across > room) out.every = std::min(count, static_cast<std::size_t>(std::ceil(across / room)));
    } else if (room > 0 && widest > room) {
        out.every = std::min(count, static_cast<std::size_t>(std::ceil(widest * 1.1 / room)));
    }
    return out;
}

// How far turned labels reach below the line they hang from, at most `most`.
double turned_depth(const CategoryLayout& layout, const TextStyle& style, double most) {
    double a = std::fabs(layout.angle) * M_PI / 180;
    return std::min(layout.widest * std::sin(a) + layout.rows * style.size * std::cos(a), most);
}

// The rows of grouping levels lie apart by LibreOffice's line pitch, a share of their text's size.
constexpr double kGroupPitch = 1.13;

// The grouping levels that hold groups, nearest first.
using GroupRows = std::vector<const std::vector<std::pair<std::size_t, std::string>>*>;
GroupRows group_rows(const Plot& p) {
    GroupRows out;
    for (const auto& level : p.levels)
        if (!level.empty()) out.push_back(&level);
    return out;
}

// Each group of each of `rows` over `n` categories: its row, its first and last category and its name.
template <typename Each>
void each_group(const GroupRows& rows, std::size_t n, Each each) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& groups = *rows[r];
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::size_t first = groups[g].first, last = g + 1 < groups.size() ? groups[g + 1].first - 1 : n - 1;
            if (first < n && last >= first) each(r, first, last, groups[g].second);
        }
    }
}

// The outermost of the grouping levels `rows` whose groups the boundary before category k (of n) parts (the
// plot's edges part all; -1: none, only categories).
int tick_reach(const GroupRows& rows, std::size_t k, std::size_t n) {
    int reach = k == 0 || k == n ? static_cast<int>(rows.size()) - 1 : -1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const auto& group : *rows[r])
            if (group.first == k) reach = std::max(reach, static_cast<int>(r));
    return reach;
}

}  // namespace

double category_rows_height(cairo_t* cr, const Plot& p, double width, double most) {
    std::size_t n = point_count(p);
    if (!n) return 0;
    Gen axis = axis_of(p, prop::HorizontalAxis);
    TextStyle style = style_of_part(axis.get(), TextRole::labels);
    CategoryLayout layout = lay_categories(cr, p, n, width, style, axis.get());
    double groups = static_cast<double>(group_rows(p).size()) * kGroupPitch * style.size;
    // labels turned upright reach as far as their wrapping lets them, as LibreOffice's do
    if (upright(layout.angle) && p.height > 0) most = std::max(most, p.height * 2 / 3);
    if (layout.angle != 0) return std::max(turned_depth(layout, style, most) - 1.2 * style.size, 0.0) + groups;
    return static_cast<double>(layout.rows - 1) * 1.2 * style.size + groups;
}

double category_reach(cairo_t* cr, const Plot& p, double width, bool right) {
    std::size_t n = point_count(p);
    if (!n) return 0;
    Gen axis = axis_of(p, prop::HorizontalAxis);
    TextStyle style = style_of_part(axis.get(), TextRole::labels);
    CategoryLayout layout = lay_categories(cr, p, n, width, style, axis.get());
    // up-turned labels end at their ticks, reaching left; down-turned ones start there, reaching right
    if ((right ? layout.angle <= 0 : layout.angle >= 0) || upright(layout.angle) || layout.labels.empty()) return 0;
    // (as LibreOffice makes room for a label turned about the middle of its line's end: the line's half height
    // turned too)
    double a = std::fabs(layout.angle) * M_PI / 180, reach = 0, half = 0.6 * style.size * std::sin(a);
    for (std::size_t i = 0; i < layout.labels.size(); i += layout.every) {
        double t = (layout.labels[i].first + 0.5) / layout.slots;
        if (p.reversed) t = 1 - t;
        double along = width * (right ? 1 - t : t);
        for (const std::string& line : layout.lines[i])
            reach = std::max(reach, text_width(cr, line, style) * std::cos(a) + half - along);
    }
    return reach;
}

Crossing axis_crossing(const gs::GenObject* axis, const Mapping& m, const Area& plot, bool vertical, double custom) {
    // a crossing at the minimum, which no crossing kind holds, stands until one is set
    int64_t crosses = !axis ? en::CrossesType::AxisCrossesAtZero
                      : axis->has(prop::CrossType) || !model::get_or(*axis, field::CrossesMinimum, false)
                          ? model::get(*axis, field::CrossType)
                          : -1;
    int64_t position = axis && axis->has(prop::TickLabelPosition) ? model::get(*axis, field::TickLabelPosition)
                                                                   : en::TickLabelPositionType::NextTo;
    double low = m.s.min, high = std::max(m.s.max, m.s.min);
    Crossing c;
    c.value = crosses == en::CrossesType::Maximum ? high
              : crosses == en::CrossesType::Custom ? custom
              : crosses < 0 || m.log ? low : 0;
    c.value = std::isfinite(c.value) ? std::clamp(c.value, low, high) : low;
    c.line = m.at(c.value);
    // the page direction from the maximum's end to the minimum's
    double toward_min = m.at(low) >= m.at(high) ? 1 : -1;
    double edge = vertical ? plot.x + (toward_min > 0 ? plot.w : 0) : plot.y + (toward_min > 0 ? plot.h : 0);
    if (!(m.s.max > m.s.min)) c.line = edge;
    c.shown = position != en::TickLabelPositionType::None && (!axis || charts::flag(*axis, prop::IsVisible, true));
    c.ticks = crosses == en::CrossesType::Maximum ? -toward_min : toward_min;
    if (position == en::TickLabelPositionType::Low) {
        c.labels = m.s.max > m.s.min ? m.at(low) : edge, c.out = toward_min;
    } else if (position == en::TickLabelPositionType::High) {
        c.labels = m.at(high), c.out = -toward_min;
    } else {
        bool beyond = crosses == en::CrossesType::Maximum;
        c.labels = c.line, c.out = beyond ? -toward_min : toward_min;
        // beside an axis inside the plot, or at its edge facing in
        c.inside = m.s.max > m.s.min && (beyond ? false : c.value > low);
    }
    return c;
}

Crossing value_axis_crossing(const gs::GenObject* axis, const Mapping& m, const Area& plot, bool vertical) {
    return axis_crossing(axis, m, plot, vertical, axis ? model::get(*axis, field::CrossAt) : 0);
}

Crossing category_crossing(const Plot& p, const Mapping& m, const Area& plot, bool vertical) {
    return value_axis_crossing(axis_of(p, prop::HorizontalAxis).get(), m, plot, vertical);
}

PointMappings point_mappings(const Plot& p, const Area& plot) {
    // bubbles' axes are scaled as points' are, with room past the values (as LibreOffice scales them)
    bool bubbles = p.kind.family == Family::bubble;
    Range rx = charts::data_range(*p.chart, true), ry = value_range(p);
    rx.room |= bubbles, ry.room |= bubbles;
    return {mapping_for(p, rx, axis_of(p, prop::HorizontalAxis).get(), plot.x, plot.w),
            mapping_for(p, ry, axis_of(p, prop::VerticalAxis).get(), plot.y + plot.h, -plot.h)};
}

Crossing value_crossing(const Plot& p, const Area& plot, bool vertical) {
    Gen axis = axis_of(p, prop::VerticalAxis);
    // the categories as a share of their axis from its start; a category a value crosses at from its slot's start
    Mapping m{charts::Scale{0, 1, 1, 1}, vertical ? plot.x : plot.y + plot.h, vertical ? plot.w : -plot.h, p.reversed};
    double slots = p.slot_count(point_count(p));
    double custom = axis && slots > 0 && !p.time ? (model::get(*axis, field::CrossAt) - 1) / slots : 0;
    return axis_crossing(axis.get(), m, plot, vertical, custom);
}

Crossing back_wall_crossing(const Plot& p, const Area& back, bool vertical) {
    Crossing c;
    bool far = p.reversed;
    c.line = c.labels = vertical ? (far ? back.x + back.w : back.x) : (far ? back.y : back.y + back.h);
    c.out = c.ticks = vertical == far ? 1 : -1;
    return c;
}

void category_axis(cairo_t* cr, const Plot& p, std::size_t n, const Area& plot, bool vertical, const Crossing* at,
                   AxisLayer layer) {
    Gen axis = axis_of(p, prop::HorizontalAxis);
    // Along the plot's edge of the minimum, labels beside it, where no crossing is given.
    Crossing edge_crossing;
    edge_crossing.line = edge_crossing.labels = vertical ? plot.x : plot.y + plot.h;
    edge_crossing.out = edge_crossing.ticks = vertical ? -1 : 1;
    edge_crossing.shown = !axis || charts::flag(*axis, prop::IsVisible, true);
    const Crossing& cross = at ? *at : edge_crossing;
    bool under = layer != AxisLayer::over, over = layer != AxisLayer::under;
    // Where a share `t` of the axis lies along it.
    auto along = [&](double t) {
        if (p.reversed) t = 1 - t;
        return vertical ? plot.y + plot.h * (1 - t) : plot.x + plot.w * t;
    };
    // Where the categories meet (on a date axis, where each label's unit starts; categories on the ticks:
    // where they stand): major gridlines and ticks.
    std::vector<double> bounds;
    if (n) {
        double slots = p.slot_count(n);
        if (p.time)
            for (const auto& label : p.time->labels) bounds.push_back(along(label.first / slots));
        else
            for (std::size_t k = 0; k <= static_cast<std::size_t>(slots); ++k) bounds.push_back(along(static_cast<double>(k) / slots));
    }
    Gridlines edge = axis_line_of(axis.get());
    // major ticks between the categories, in the axis' line; grouped categories have theirs drawn with their
    // groups' names
    bool ticked = n && (!axis || charts::flag(*axis, prop::IsVisible, true)) && edge.shown;
    GroupRows rows = group_rows(p);
    if (under) {
        // Its minor gridlines through the categories' middles (as LibreOffice draws them; none on a date axis).
        if (Gridlines grid = gridlines_of(axis.get(), false, false); grid.shown && n && !p.time)
            for (std::size_t k = 0; k < n; ++k) stroke_gridline(cr, grid, plot, vertical, along((k + 0.5) / static_cast<double>(n)));
        if (Gridlines grid = gridlines_of(axis.get(), true, false); grid.shown)
            for (double at : bounds) stroke_gridline(cr, grid, plot, vertical, at);
        if (vertical) stroke_axis_line(cr, edge, cross.line, plot.y, cross.line, plot.y + plot.h);
        else stroke_axis_line(cr, edge, plot.x, cross.line, plot.x + plot.w, cross.line);
        if (ticked && rows.empty())
            stroke_ticks(cr, edge, charts::tick_mark(axis.get(), true), kMajorTick, cross.line, vertical, cross.ticks,
                         [&](auto add) {
                             for (double at : bounds) add(at);
                         });
    }
    if (!over || !cross.shown) return;
    TextStyle style = style_of_part(axis.get(), TextRole::labels);
    if (vertical) {
        double slots = p.slot_count(n);
        // beside the axis, right-aligned left of it or left-aligned right of it
        double x = cross.labels + cross.out * kTickGap, align = cross.out < 0 ? 1 : 0;
        if (p.time)
            for (const auto& [slot, text] : p.time->labels)
                text_at(cr, text, x, along((slot + 0.5) / slots), style, align, 0.5);
        else
            for (std::size_t i = 0; i < n; ++i) {
                std::string name = i < p.categories.size() ? p.categories[i] : std::to_string(i + 1);
                text_at(cr, name, x, along((i + 0.5) / static_cast<double>(n)), style, align, 0.5);
            }
        if (rows.empty() || !n) return;
        // Each level's column left of the labels: its groups' names turned up, centred along their categories.
        double widest = 0;
        for (std::size_t i = 0; i < n; ++i)
            widest = std::max(widest, text_width(cr, i < p.categories.size() ? p.categories[i] : std::to_string(i + 1), style));
        double left = plot.x - kTickGap - widest;
        auto column = [&](std::size_t r) { return left - (kFirstColumn + r * kGroupColumn) * style.size; };
        auto y_at = [&](double slot) { return along(slot / slots); };
        each_group(rows, n, [&](std::size_t r, std::size_t first, std::size_t last, const std::string& name) {
            cairo_save(cr);
            cairo_translate(cr, column(r), (y_at(p.slot_of(first)) + y_at(p.slot_of(last) + 1)) / 2);
            cairo_rotate(cr, -M_PI / 2);
            text_at(cr, name, 0, 0, style, 0.5, 0.5);
            cairo_restore(cr);
        });
        if (!ticked) return;
        // the ticks between categories leftward, as under a horizontal axis
        int64_t mark = charts::tick_mark(axis.get(), true);
        colour(cr, edge);
        use_width(cr, edge);
        for (std::size_t k = 0; k <= n; ++k) {
            int reach = tick_reach(rows, k, n);
            if (mark == en::TickMarkType::None && reach < 0) continue;
            double from = mark == en::TickMarkType::None ? plot.x - kMajorTick
                          : mark == en::TickMarkType::Cross ? plot.x + kMajorTick : plot.x;
            double to = reach < 0 ? left - 0.4 * style.size : column(static_cast<std::size_t>(reach)) - style.size;
            double y = k == n ? along(1) : y_at(p.slot_of(k));
            cairo_move_to(cr, from, y), cairo_line_to(cr, to, y);
        }
        cairo_stroke(cr);
        return;
    }
    if (!n) return;
    CategoryLayout layout = lay_categories(cr, p, n, plot.w, style, axis.get());
    // below the axis (their tops kept from it), or above it (their bottoms), each line a pitch further out
    bool above = cross.out < 0;
    double pitch = 1.2 * style.size, top = above ? cross.labels - kTickGap : cross.labels + below_gap(style);
    double depth = pitch, lift = above ? 1 : 0;
    for (std::size_t i = 0; i < layout.labels.size(); i += layout.every) {
        double c = along((layout.labels[i].first + 0.5) / layout.slots);
        if (layout.angle != 0) {
            // turned about the tick: up-turned text ends there, down-turned text starts there; the lines
            // of a wrapped label side by side, each centred along the longest
            double whole = 0;
            for (const std::string& line : layout.lines[i]) whole = std::max(whole, text_width(cr, line, style));
            double lines = static_cast<double>(layout.lines[i].size());
            cairo_save(cr);
            cairo_translate(cr, c, top + (above ? kTickGap / 2 : -kTickGap / 2));
            cairo_rotate(cr, layout.angle * M_PI / 180);
            // above the axis the turned text starts at its tick instead
            bool ends = (layout.angle < 0) != above;
            for (std::size_t k = 0; k < layout.lines[i].size(); ++k) {
                double across = lines > 1 ? (k - (lines - 1) / 2) * pitch - style.size / 2 : 0;
                if (lines > 1) text_at(cr, layout.lines[i][k], (ends ? -whole : whole) / 2, across, style, 0.5, lift);
                else text_at(cr, layout.lines[i][k], 0, 0, style, ends ? 1 : 0, lift);
            }
            cairo_restore(cr);
            continue;
        }
        for (std::size_t k = 0; k < layout.lines[i].size(); ++k) {
            // inside the chart
            double half = text_width(cr, layout.lines[i][k], style) / 2, at = c;
            if (p.width > 2 * half) at = std::clamp(c, half, p.width - half);
            double further = above ? static_cast<double>(layout.lines[i].size() - 1 - k) : static_cast<double>(k);
            text_at(cr, layout.lines[i][k], at, top + cross.out * further * pitch, style, 0.5, lift);
        }
    }
    if (rows.empty()) return;
    // Each level's row: its groups' names centred under (or over) their categories.
    double below = top + cross.out * (layout.angle != 0 ? std::max(turned_depth(layout, style, plot.h), depth) : layout.rows * pitch);
    double slots = p.slot_count(n);
    auto x_at = [&](double slot) { return along(slot / slots); };
    each_group(rows, n, [&](std::size_t r, std::size_t first, std::size_t last, const std::string& name) {
        double x0 = x_at(p.slot_of(first)), x1 = x_at(p.slot_of(last) + 1);
        text_at(cr, name, (x0 + x1) / 2, below + cross.out * r * kGroupPitch * style.size, style, 0.5, lift);
    });
    if (!ticked || above) return;
    // The ticks between categories in the axis' line, as LibreOffice draws them: each reaching down through the
    // labels' row and the rows of the levels whose groups it parts (the plot's edges through all); an axis of
    // the mark "none" draws only those between groups, below the mark's place.
    int64_t mark = charts::tick_mark(axis.get(), true);
    double line = cross.line;
    colour(cr, edge);
    use_width(cr, edge);
    for (std::size_t k = 0; k <= n; ++k) {
        int reach = tick_reach(rows, k, n);
        if (mark == en::TickMarkType::None && reach < 0) continue;
        double from = mark == en::TickMarkType::None ? line + kMajorTick
                      : mark == en::TickMarkType::Cross ? line - kMajorTick : line;
        double to = (reach < 0 ? below - pitch : below + reach * kGroupPitch * style.size) + 0.75 * style.size;
        double x = k == n ? along(1) : x_at(p.slot_of(k));
        cairo_move_to(cr, x, from), cairo_line_to(cr, x, to);
    }
    cairo_stroke(cr);
}

const Labels& Plot::label_of(std::size_t series, std::size_t point) const {
    static const Labels kNone;
    if (series < point_labels.size() && point < point_labels[series].size() && point_labels[series][point].any())
        return point_labels[series][point];
    return series < labels.size() ? labels[series] : kNone;
}

std::string label_text(const Plot& p, std::size_t series, std::size_t point, double share) {
    const Labels& l = p.label_of(series, point);
    if (!l.any()) return {};
    auto series_name = [&] { return series < p.series_names.size() ? p.series_names[series] : std::string(); };
    auto category = [&] { return point < p.categories.size() ? p.categories[point] : std::string(); };
    auto value = [&] {
        if (series >= p.values.size() || point >= p.values[series].size()) return std::string();
        std::u16string source = series < p.formats.size() && !p.formats[series].empty() ? p.formats[series] : u"General";
        return utf8(charts::format_number(p.values[series][point], l.format.empty() ? source : l.format));
    };
    auto percent = [&] { return share >= 0 ? utf8(charts::format_number(share, u"0%")) : std::string(); };
    if (l.custom) {
        std::string out;
        for (const auto& [piece, text] : l.pieces) {
            switch (piece) {
                case Labels::Piece::value: out += value(); break;
                case Labels::Piece::series: out += series_name(); break;
                case Labels::Piece::category: out += category(); break;
                case Labels::Piece::percent: out += percent(); break;
                default: out += text;
            }
        }
        return out;
    }
    std::vector<std::string> parts;
    if (l.cells && series < p.label_cells.size() && point < p.label_cells[series].size() &&
        !p.label_cells[series][point].empty())
        parts.push_back(p.label_cells[series][point]);
    if (l.series && series < p.series_names.size()) parts.push_back(series_name());
    if (l.category && point < p.categories.size()) parts.push_back(category());
    if (l.value && series < p.values.size() && point < p.values[series].size()) parts.push_back(value());
    if (l.percent && share >= 0) parts.push_back(percent());
    std::string out;
    for (const auto& part : parts) out += (out.empty() ? "" : l.separator) + part;
    return out;
}

// A label's box where its format fills or outlines one: the text's ink and
// a little about it, a line high.
void label_box(cairo_t* cr, const Labels& labels, const std::string& text, double x, double y, double align_x,
               double align_y) {
    Gen fill_format = model::get(*labels.box, field::Fill);
    fill::Fill f = fill_format ? fill::effective_fill(*fill_format) : fill::Fill{};
    Gridlines outline = line_of(labels.box.get(), true, kDark);
    // a solid fill alone, as LibreOffice fills labels
    const bool filled = f.kind == fill::FillKind::solid;
    const bool lined = model::get(*labels.box, field::Line) && outline.shown && outline.line.defined &&
                       outline.line.paint.kind == fill::FillKind::solid;
    if (!filled && !lined) return;
    use_style(cr, labels.style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double size = labels.style.size, pad = size * 0.12, high = size * 1.15;
    const double middle = y - e.height * align_y + e.height / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - e.width * align_x - pad, middle - high / 2, e.width + 2 * pad, high);
    if (filled) {
        cairo_set_source_rgba(cr, f.colour.r / 255.0, f.colour.g / 255.0, f.colour.b / 255.0, f.colour.a / 255.0);
        cairo_fill_preserve(cr);
    }
    if (lined) {
        colour(cr, outline);
        use_width(cr, outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

void label_at(cairo_t* cr, const Labels& labels, const std::string& text, double x, double y, double align_x,
              double align_y) {
    if (text.empty()) return;
    if (labels.box) label_box(cr, labels, text, x, y, align_x, align_y);
    text_at(cr, text, x, y, labels.style, align_x, align_y);
}

void hairline_outline(cairo_t* cr) {
    if (cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) return cairo_new_path(cr);
    cairo_set_line_width(cr, device_pixel(cr));
    cairo_stroke(cr);
}

void draw_marker(cairo_t* cr, int64_t symbol, MarkerShape own, double x, double y, double half,
                 std::size_t series, bool hairline) {
    using M = struct en::MarkerStyleType;
    cairo_new_path(cr);
    auto fill = [&] {
        if (!hairline) return cairo_fill(cr);
        cairo_fill_preserve(cr);
        hairline_outline(cr);
    };
    auto polygon = [&](std::initializer_list<std::pair<double, double>> corners) {
        for (const auto& [u, v] : corners) cairo_line_to(cr, x + u * half, y + v * half);
        cairo_close_path(cr);
        fill();
    };
    if ((!symbol || symbol == M::NotDefined) && own == MarkerShape::automatic) {
        // LibreOffice's symbols in the order it gives them to series
        switch (series % 15) {
            case 0: polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); return;
            case 1: polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}); return;
            case 2: polygon({{-1, -1}, {1, -1}, {0, 1}}); return;   // pointing down
            case 3: polygon({{0, -1}, {1, 1}, {-1, 1}}); return;    // up
            case 4: polygon({{-1, -1}, {1, 0}, {-1, 1}}); return;   // right
            case 5: polygon({{1, -1}, {1, 1}, {-1, 0}}); return;    // left
            case 6: polygon({{-1, -1}, {0, 0}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}}); return;  // a bow tie
            case 7: polygon({{-1, -1}, {1, -1}, {0, 0}, {1, 1}, {-1, 1}, {0, 0}}); return;  // an hourglass
            case 8: cairo_arc(cr, x, y, half, 0, 2 * M_PI), fill(); return;
            case 9: polygon({{0, -1}, {0.2, -0.2}, {1, 0}, {0.2, 0.2}, {0, 1}, {-0.2, 0.2}, {-1, 0}, {-0.2, -0.2}}); return;
            case 13: polygon({{-1, -0.15}, {1, -0.15}, {1, 0.15}, {-1, 0.15}}); return;
            case 14: polygon({{-0.15, -1}, {0.15, -1}, {0.15, 1}, {-0.15, 1}}); return;
            default: break;  // strokes: an X, a plus, an asterisk
        }
        cairo_set_line_width(cr, std::max(0.75, half / 4));
        auto line = [&](double u, double v) {
            cairo_move_to(cr, x - u * half, y - v * half);
            cairo_line_to(cr, x + u * half, y + v * half);
        };
        if (series % 15 == 10) line(1, 1), line(1, -1);
        else if (series % 15 == 11) line(1, 0), line(0, 1);
        else line(0, 1), line(0.87, 0.5), line(0.87, -0.5);
        cairo_stroke(cr);
        return;
    }
    if (!symbol || symbol == M::NotDefined) symbol = own == MarkerShape::circle ? M::Circle : M::Square;
    auto strokes = [&](bool plus, bool cross) {
        cairo_set_line_width(cr, std::max(1.0, half / 2.5));
        auto line = [&](double u0, double v0, double u1, double v1) {
            cairo_move_to(cr, x + u0, y + v0);
            cairo_line_to(cr, x + u1, y + v1);
        };
        if (plus) line(-half, 0, half, 0), line(0, -half, 0, half);
        double d = half * (plus ? 0.75 : 1);
        if (cross) line(-d, -d, d, d), line(-d, d, d, -d);
        cairo_stroke(cr);
    };
    switch (symbol) {
        case M::None: return;
        case M::Circle: cairo_arc(cr, x, y, half, 0, 2 * M_PI), fill(); return;
        case M::Dot: cairo_arc(cr, x, y, half / 2, 0, 2 * M_PI), fill(); return;
        case M::Diamond: polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}); return;
        case M::Triangle: polygon({{0, -1}, {1, 1}, {-1, 1}}); return;
        case M::Dash: polygon({{-1, -0.3}, {1, -0.3}, {1, 0.3}, {-1, 0.3}}); return;
        case M::Plus: strokes(true, false); return;
        case M::X: strokes(false, true); return;
        case M::Star: strokes(true, true); return;
        default: polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); return;  // a square, and a picture's place
    }
}

namespace {

// A direction in the scene (across, up, towards the front) as the view turns and tilts it: across, up and
// towards the viewer.
struct Seen {
    double across, up, near;
};
Seen seen(const View& v, double across, double up, double toward) {
    const double turned = across * v.cos_y - toward * v.sin_y, deep = across * v.sin_y + toward * v.cos_y;
    return {turned, up * v.cos_x - deep * v.sin_x, up * v.sin_x + deep * v.cos_x};
}

}  // namespace

View::Point View::at(double x, double y, double z) const {
    if (camera) {
        const Seen s = seen(*this, ((x - plane.x) / plane.w - 0.5) * size[0], (0.5 - (y - plane.y) / plane.h) * size[1],
                            (0.5 - z) * size[2]);
        const double k = distance > 0 ? distance / (distance - s.near) : 1;
        return {cx + scale * s.across * k, cy - scale * s.up * k};
    }
    double k = 1 - shrink * z;
    return {cx + (x + dx * z - cx) * k, cy + (y + dy * z - cy) * k};
}

View view_of(const Plot& p, const Area& plot, double deep, Area& front, bool exact) {
    View v;
    double rx = p.rot_x * M_PI / 180, ry = p.rot_y * M_PI / 180;
    if (!exact) deep = std::min(deep * p.depth, 0.35 * std::min(plot.w, plot.h));
    v.dx = deep * std::sin(ry), v.dy = -deep * std::sin(rx);
    front = plot;
    if (v.dx > 0) front.w -= v.dx;
    else front.x -= v.dx, front.w += v.dx;
    if (v.dy < 0) front.y -= v.dy, front.h += v.dy;
    else front.h -= v.dy;
    v.cx = front.x + front.w / 2 + v.dx, v.cy = front.y + front.h / 2 + v.dy;
    v.shrink = exact ? 0 : std::clamp(p.perspective, 0.0, 240.0) / 240 * 0.25;
    return v;
}

bool View::sees(int axis, double at, bool upper) const {
    if (!camera) {
        const double toward[3] = {dx, -dy, -1};
        return upper ? toward[axis] > 0 : toward[axis] < 0;
    }
    // the plane and the camera in the scene's units, across, up and towards the front
    const double plane_at = axis == 0   ? ((at - plane.x) / plane.w - 0.5) * size[0]
                            : axis == 1 ? (0.5 - (at - plane.y) / plane.h) * size[1]
                                        : (0.5 - at) * size[2];
    const double seen_from[3] = {cos_x * sin_y, sin_x, cos_x * cos_y};
    const double d = seen_from[axis] * (distance > 0 ? distance : 1e9) - plane_at;
    return upper ? d > 0 : d < 0;
}

double View::brightness(double across, double up, double toward) const {
    const double length = std::sqrt(across * across + up * up + toward * toward);
    if (!(length > 0)) return 1;
    const Seen s = seen(*this, across / length, up / length, toward / length);
    // an ambient share and the light from (0.2, 0.4, 1) of the viewer's right, up and towards it
    const double light = 1 / std::sqrt(0.2 * 0.2 + 0.4 * 0.4 + 1);
    return 0.78 + 0.45 * light * (0.2 * s.across + 0.4 * s.up + s.near);
}

View::Point View::scene_step(double x0, double y0, double x1, double y1) const {
    return {(x1 - x0) / plane.w * size[0], (y0 - y1) / plane.h * size[1]};
}

Rgb scaled(const Rgb& c, double k) {
    return Rgb{std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k)};
}

View camera_view(const Plot& p, const Area& plot, double deep, Area& front) {
    View v;
    v.camera = true;
    front = v.plane = plot;
    const double rx = p.rot_x * M_PI / 180, ry = p.rot_y * M_PI / 180;
    v.sin_x = std::sin(rx), v.cos_x = std::cos(rx), v.sin_y = std::sin(ry), v.cos_y = std::cos(ry);
    // the side marks which side faces the viewer: the back lies up and aside as in the oblique view
    v.dx = v.sin_y, v.dy = -v.sin_x;
    // the picture's bounds of the box `high` times as high as wide, its longest edge a unit, on the page at
    // scale 1 about (0, 0)
    auto bounds = [&](double high, double box[4]) {
        const double longest = std::max({1.0, high, deep});
        v.size[0] = 1 / longest, v.size[1] = high / longest, v.size[2] = deep / longest;
        // the camera's distance in the scene's units as the 3-D pie's, outside the box however near
        const double reach = std::sqrt(v.size[0] * v.size[0] + v.size[1] * v.size[1] + v.size[2] * v.size[2]) / 2;
        v.distance = p.perspective > 0 ? std::max(1 / (0.061 + 0.00616 * p.perspective), 1.2 * reach) : 0;
        v.scale = 1, v.cx = v.cy = 0;
        box[0] = box[2] = HUGE_VAL, box[1] = box[3] = -HUGE_VAL;
        for (double x : {plot.x, plot.x + plot.w})
            for (double y : {plot.y, plot.y + plot.h})
                for (double z : {0.0, 1.0}) {
                    const View::Point q = v.at(x, y, z);
                    box[0] = std::min(box[0], q.x), box[1] = std::max(box[1], q.x);
                    box[2] = std::min(box[2], q.y), box[3] = std::max(box[3], q.y);
                }
    };
    // the box as high for its width as LibreOffice's automatic aspect sets it: the turn and tilt taken as one
    // tilt and a turn about the line of sight (by atan(tan(turn) sin(tilt))), the box's front of the
    // area's aspect seen so turned, between a fifth and five times as high (none: as high as wide)
    const double roll = std::atan2(std::sin(ry) * std::sin(rx), std::cos(ry));
    const double cz = std::fabs(std::cos(roll)), sz = std::fabs(std::sin(roll));
    const double across = p.scene_aspect > 0 ? p.scene_aspect : plot.w / plot.h;
    const double divide = across * cz - sz;
    double high = std::fabs(divide) > 1e-9 ? (cz - across * sz) / divide : 1;
    high = high < 0 ? 1 : std::clamp(high, 0.2, 5.0);
    double box[4];
    bounds(high, box);
    v.scale = std::min(plot.w / (box[1] - box[0]), plot.h / (box[3] - box[2]));
    v.cx = plot.x + plot.w / 2 - v.scale * (box[0] + box[1]) / 2;
    v.cy = plot.y + plot.h / 2 - v.scale * (box[2] + box[3]) / 2;
    return v;
}

Rgb lit(const Rgb& c, double light) {
    auto part = [&](double x) { return light <= 1 ? x * light : x + (1 - x) * (light - 1); };
    return Rgb{part(c.r), part(c.g), part(c.b)};
}

fill::Fill in_depth(const fill::Fill& paint) {
    fill::Fill shown = paint;
    if (shown.kind == fill::FillKind::pattern) shown.back = fill::Argb{255, 255, 255, 255};
    return shown;
}

void face(cairo_t* cr, const Rgb& c, double light, const std::vector<View::Point>& corners, const fill::Fill* paint) {
    colour(cr, lit(c, light));
    cairo_new_path(cr);
    for (const View::Point& pt : corners) cairo_line_to(cr, pt.x, pt.y);
    cairo_close_path(cr);
    if (!paint) {
        cairo_fill(cr);
        return;
    }
    if (paint->kind == fill::FillKind::none) return cairo_new_path(cr);
    // its own fill lit as its colour is
    const fill::Fill shown = in_depth(*paint);
    fill_with(cr, &shown, true);
    const double shade = light > 1 ? 1 : 0, alpha = std::min(std::fabs(light - 1), 1.0);
    if (alpha > 0) {
        cairo_set_source_rgba(cr, shade, shade, shade, alpha);
        cairo_fill_preserve(cr);
    }
    cairo_new_path(cr);
}

constexpr Rgb kWallEdge{0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0};

void draw_walls(cairo_t* cr, const Plot& p, const View& v, const Area& f) {
    double x0 = f.x, x1 = f.x + f.w, y0 = f.y, y1 = f.y + f.h;
    double side = v.dx >= 0 ? x0 : x1, floor = v.dy <= 0 ? y1 : y0;
    const std::vector<View::Point> walls[3] = {
        {v.at(x0, floor, 0), v.at(x1, floor, 0), v.at(x1, floor, 1), v.at(x0, floor, 1)},
        {v.at(side, y0, 0), v.at(side, y1, 0), v.at(side, y1, 1), v.at(side, y0, 1)},
        {v.at(x0, y0, 1), v.at(x1, y0, 1), v.at(x1, y1, 1), v.at(x0, y1, 1)}};
    // (their outlines the chart style's, undrawn where the theme holds no line styles)
    const bool outlined = !(p.chart && theme::holds_no_styles(*p.chart, theme::kLineStyles));
    for (int i = 0; i < 3; ++i) {
        if (p.wall_filled[i]) face(cr, p.walls[i], 1, walls[i], p.wall_paints[i] ? &*p.wall_paints[i] : nullptr);
        if (!outlined) continue;
        cairo_new_path(cr);
        for (const View::Point& pt : walls[i]) cairo_line_to(cr, pt.x, pt.y);
        cairo_close_path(cr);
        // (in perspective a darker grey, as LibreOffice outlines its scene's walls)
        colour(cr, v.camera ? kWallEdge : kGrid);
        cairo_set_line_width(cr, 0.75);
        cairo_stroke(cr);
    }
}

void draw_box(cairo_t* cr, const View& v, const Rgb& c, double x0, double y0, double x1, double y1, double z0,
              double z1, const fill::Fill* paint) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    if (v.camera) {
        // the faces the viewer sees of a side, the top or bottom and the front or back (none of a pair seen
        // edge-on from between its planes)
        auto shown = [&](int axis, double low, double high, auto corners) {
            const bool upper = v.sees(axis, high, true);
            if (!upper && !v.sees(axis, low, false)) return;
            double normal[3] = {0, 0, 0};
            normal[axis] = upper ? 1 : -1;
            face(cr, scaled(c, v.brightness(normal[0], normal[1], normal[2])), 1, corners(upper ? high : low), paint);
        };
        shown(0, x0, x1, [&](double s) {
            return std::vector<View::Point>{v.at(s, y0, z0), v.at(s, y0, z1), v.at(s, y1, z1), v.at(s, y1, z0)};
        });
        shown(1, y1, y0, [&](double s) {
            return std::vector<View::Point>{v.at(x0, s, z0), v.at(x1, s, z0), v.at(x1, s, z1), v.at(x0, s, z1)};
        });
        shown(2, z1, z0, [&](double s) {
            return std::vector<View::Point>{v.at(x0, y0, s), v.at(x1, y0, s), v.at(x1, y1, s), v.at(x0, y1, s)};
        });
        return;
    }
    double side = v.dx >= 0 ? x1 : x0, cap = v.dy <= 0 ? y0 : y1;
    face(cr, c, 0.7, {v.at(side, y0, z0), v.at(side, y0, z1), v.at(side, y1, z1), v.at(side, y1, z0)}, paint);
    face(cr, c, 1.2, {v.at(x0, cap, z0), v.at(x1, cap, z0), v.at(x1, cap, z1), v.at(x0, cap, z1)}, paint);
    face(cr, c, 1, {v.at(x0, y0, z0), v.at(x1, y0, z0), v.at(x1, y1, z0), v.at(x0, y1, z0)}, paint);
}

}  // namespace velmora::standin::render::chart
