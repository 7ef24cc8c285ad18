// A chart drawn from its data and formats: the title, the legend, the plot
// area with its value axis (ticks, labels, major grid lines) and category
// axis; columns and bars (clustered, stacked, 100 %), lines and areas, pie
// and doughnut slices, scatter and bubble points; value data labels. Other
// chart types show as a framed, labelled box.
#include "presentation/render/chart_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "presentation/charts/chart_axes.h"
#include "presentation/charts/chart_kinds.h"
#include "presentation/charts/chart_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/text/text_model.h"
#include "presentation/warnings/warnings.h"

namespace velmora::standin::render {

namespace {

using namespace velmora::standin::charts;

struct Rgb {
    double r, g, b;
};
// The default theme's six accent colours, series by series (points by
// point in a pie), where a part's format sets no solid fill.
constexpr Rgb kAccents[] = {{0x44 / 255.0, 0x72 / 255.0, 0xC4 / 255.0}, {0xED / 255.0, 0x7D / 255.0, 0x31 / 255.0},
                            {0xA5 / 255.0, 0xA5 / 255.0, 0xA5 / 255.0}, {0xFF / 255.0, 0xC0 / 255.0, 0x00 / 255.0},
                            {0x5B / 255.0, 0x9B / 255.0, 0xD5 / 255.0}, {0x70 / 255.0, 0xAD / 255.0, 0x47 / 255.0}};
constexpr Rgb kGrid{0xD9 / 255.0, 0xD9 / 255.0, 0xD9 / 255.0};
constexpr Rgb kText{0x59 / 255.0, 0x59 / 255.0, 0x59 / 255.0};
constexpr double kLabelSize = 9, kTitleSize = 14, kPad = 6;

const Rgb& accent(std::size_t i) { return kAccents[i % std::size(kAccents)]; }
void colour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

struct Area {
    double x, y, w, h;
};

// What the chart shows, read once.
struct Plot {
    ChartKind kind{};
    std::vector<std::string> series_names, categories;
    std::vector<std::vector<double>> values, xs;  // by series, then point
    std::vector<bool> show_values;                // by series
    std::vector<Rgb> colours;                     // by series (by point for a pie or doughnut)
    Gen chart;
    const Rgb& colour_of(std::size_t i) const { return i < colours.size() ? colours[i] : accent(i); }
};

// The solid fill a part's format sets, else the accent colour of its place.
Rgb fill_colour(gs::GenObject& part, std::size_t index) {
    Gen format = sl::property(part, "Format");
    Gen fill_format = format ? sl::property(*format, "Fill") : nullptr;
    if (fill_format) {
        fill::Fill f = fill::effective_fill(*fill_format);
        if (f.kind == fill::FillKind::solid) return Rgb{f.colour.r / 255.0, f.colour.g / 255.0, f.colour.b / 255.0};
    }
    return accent(index);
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
std::string number_text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", std::fabs(v) < 1e-12 ? 0.0 : v);
    return buffer;
}
bool shows_value(gs::GenObject& series) {
    Gen labels = sl::property(series, "Labels");
    Gen format = labels ? sl::property(*labels, "DefaultDataLabelFormat") : nullptr;
    return format && flag(*format, "ShowValue", false);
}

Plot read_plot(const gs::GenObject& chart_object) {
    Plot p;
    auto& chart = const_cast<gs::GenObject&>(chart_object);
    p.chart = chart.shared_from_this();
    kind_of_chart(chart, p.kind);
    Gen data = sl::property(chart, "ChartData");
    if (!data) return p;
    bool xy = p.kind.family == Family::scatter || p.kind.family == Family::bubble;
    for (const Gen& series : sl::objects(*sl::collection(*data, "Series", kSeriesList))) {
        Gen name = sl::property(*series, "Name");
        p.series_names.push_back(name ? utf8(text_of_value(chart_value_now(*name))) : "");
        p.values.emplace_back();
        p.xs.emplace_back();
        p.show_values.push_back(shows_value(*series));
        bool by_point = p.kind.family == Family::pie || p.kind.family == Family::doughnut;
        if (!by_point) p.colours.push_back(fill_colour(*series, p.colours.size()));
        if (Gen points = sl::property(*series, "DataPoints"))
            for (const Gen& point : sl::objects(*points)) {
                if (by_point && p.values.size() == 1) p.colours.push_back(fill_colour(*point, p.colours.size()));
                p.values.back().push_back(number_at(*point, xy ? "YValue" : "Value"));
                p.xs.back().push_back(xy ? number_at(*point, "XValue") : 0.0);
            }
    }
    for (const Gen& category : sl::objects(*sl::collection(*data, "Categories", kCategories)))
        p.categories.push_back(utf8(text_of_value(category_value(*category))));
    return p;
}

Gen axis_of(const Plot& p, const char* slot) {
    Gen axes = sl::property(*p.chart, "Axes");
    return axes ? sl::property(*axes, slot) : nullptr;
}

void text_at(cairo_t* cr, const std::string& text, double x, double y, double size, double align_x, double align_y) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.width * align_x - e.x_bearing, y - e.height * align_y - e.y_bearing);
    cairo_show_text(cr, text.c_str());
}

std::string title_text(const Plot& p) {
    Gen title = sl::property(*p.chart, "ChartTitle");
    Gen frame = title ? sl::property(*title, "TextFrameForOverriding") : nullptr;
    if (frame) return utf8(text::frame_text(*frame));
    if (p.series_names.size() == 1) return p.series_names.front();
    return "Chart Title";
}

// The legend's entries beside or under the plot; returns the area left.
Area draw_legend(cairo_t* cr, const Plot& p, Area a, bool by_point) {
    const std::vector<std::string>& names = by_point ? p.categories : p.series_names;
    if (names.empty()) return a;
    Gen legend = sl::property(*p.chart, "Legend");
    gs::Value pos = legend ? legend->get("Position") : gs::Value{};
    auto* at = std::get_if<int64_t>(&pos);
    bool row = at && (*at == 101 || *at == 23858);  // BOTTOM or TOP
    double entry = kLabelSize + 4;
    if (!row) {
        double widest = 0;
        cairo_set_font_size(cr, kLabelSize);
        for (const auto& n : names) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, n.c_str(), &e);
            widest = std::max(widest, e.x_advance);
        }
        double w = widest + kLabelSize + 3 * kPad;
        bool left = at && *at == 8020;
        double x = left ? a.x + kPad : a.x + a.w - w + kPad;
        double y = a.y + a.h / 2 - entry * names.size() / 2;
        for (std::size_t i = 0; i < names.size(); ++i) {
            colour(cr, p.colour_of(i));
            cairo_rectangle(cr, x, y + i * entry + 2, kLabelSize - 2, kLabelSize - 2);
            cairo_fill(cr);
            colour(cr, kText);
            text_at(cr, names[i], x + kLabelSize + 2, y + i * entry + kLabelSize / 2 + 1, kLabelSize, 0, 0.5);
        }
        return left ? Area{a.x + w, a.y, a.w - w, a.h} : Area{a.x, a.y, a.w - w, a.h};
    }
    bool top = *at == 23858;
    double y = top ? a.y + kPad : a.y + a.h - entry - kPad;
    double x = a.x + kPad;
    for (std::size_t i = 0; i < names.size(); ++i) {
        colour(cr, p.colour_of(i));
        cairo_rectangle(cr, x, y + 2, kLabelSize - 2, kLabelSize - 2);
        cairo_fill(cr);
        colour(cr, kText);
        cairo_set_font_size(cr, kLabelSize);
        cairo_text_extents_t e;
        cairo_text_extents(cr, names[i].c_str(), &e);
        text_at(cr, names[i], x + kLabelSize + 2, y + kLabelSize / 2 + 1, kLabelSize, 0, 0.5);
        x += kLabelSize + 2 + e.x_advance + 2 * kPad;
    }
    double h = entry + 2 * kPad;
    return top ? Area{a.x, a.y + h, a.w, a.h - h} : Area{a.x, a.y, a.w, a.h - h};
}

// Values as the chart stacks them: running sums, or shares of the category's total.
std::vector<std::vector<double>> stacked(const Plot& p, std::vector<std::vector<double>>* bases) {
    std::vector<std::vector<double>> tops = p.values;
    if (p.kind.stacking == Stacking::none) return tops;
    std::size_t n = 0;
    for (const auto& s : p.values) n = std::max(n, s.size());
    bases->assign(p.values.size(), std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        double total = 0, up = 0, down = 0;
        for (const auto& s : p.values) total += i < s.size() ? std::fabs(s[i]) : 0;
        for (std::size_t k = 0; k < p.values.size(); ++k) {
            double v = i < p.values[k].size() ? p.values[k][i] : 0;
            if (p.kind.stacking == Stacking::percent) v = total > 0 ? v / total : 0;
            double& run = v >= 0 ? up : down;
            (*bases)[k][i] = run;
            run += v;
            if (i < tops[k].size()) tops[k][i] = run;
        }
    }
    return tops;
}

struct Mapping {
    Scale s;
    double from, span;  // where min lies on the page and the extent to max (negative upward)
    bool reversed;
    double at(double v) const {
        double t = s.max > s.min ? (std::clamp(v, s.min, s.max) - s.min) / (s.max - s.min) : 0;
        if (reversed) t = 1 - t;
        return from + span * t;
    }
};

// Grid lines at the major unit, labelled unless the axis is hidden.
void value_axis(cairo_t* cr, const Mapping& m, const Area& plot, bool vertical, const gs::GenObject* axis) {
    if (!(m.s.major > 0) || !(m.s.max > m.s.min)) return;
    bool labelled = !axis || flag(*axis, "IsVisible", true);
    cairo_set_line_width(cr, 0.75);
    int steps = 0;
    for (double v = m.s.min; v <= m.s.max + m.s.major * 1e-9 && steps < 200; v += m.s.major, ++steps) {
        double at = m.at(v);
        colour(cr, kGrid);
        if (vertical) cairo_move_to(cr, plot.x, at), cairo_line_to(cr, plot.x + plot.w, at);
        else cairo_move_to(cr, at, plot.y), cairo_line_to(cr, at, plot.y + plot.h);
        cairo_stroke(cr);
        if (!labelled) continue;
        colour(cr, kText);
        if (vertical) text_at(cr, number_text(v), plot.x - 3, at, kLabelSize, 1, 0.5);
        else text_at(cr, number_text(v), at, plot.y + plot.h + 3, kLabelSize, 0.5, 0);
    }
}

void category_axis(cairo_t* cr, const Plot& p, std::size_t n, const Area& plot, bool vertical) {
    colour(cr, kGrid);
    cairo_set_line_width(cr, 0.75);
    if (vertical) cairo_move_to(cr, plot.x, plot.y), cairo_line_to(cr, plot.x, plot.y + plot.h);
    else cairo_move_to(cr, plot.x, plot.y + plot.h), cairo_line_to(cr, plot.x + plot.w, plot.y + plot.h);
    cairo_stroke(cr);
    colour(cr, kText);
    for (std::size_t i = 0; i < n; ++i) {
        std::string name = i < p.categories.size() ? p.categories[i] : std::to_string(i + 1);
        double c = (i + 0.5) / n;
        if (vertical) text_at(cr, name, plot.x - 3, plot.y + plot.h * (1 - c), kLabelSize, 1, 0.5);
        else text_at(cr, name, plot.x + plot.w * c, plot.y + plot.h + 3, kLabelSize, 0.5, 0);
    }
}

std::size_t point_count(const Plot& p) {
    std::size_t n = 0;
    for (const auto& s : p.values) n = std::max(n, s.size());
    return n;
}

void draw_bars(cairo_t* cr, const Plot& p, Area plot) {
    bool horizontal = p.kind.family == Family::bar;
    std::size_t n = point_count(p), m = p.values.size();
    if (!n || !m) return;
    Gen axis = axis_of(p, horizontal ? "HorizontalAxis" : "VerticalAxis");
    Mapping map{scale_of(data_range(*p.chart, false), axis.get()), 0, 0, axis && flag(*axis, "IsPlotOrderReversed", false)};
    if (horizontal) map.from = plot.x, map.span = plot.w;
    else map.from = plot.y + plot.h, map.span = -plot.h;
    value_axis(cr, map, plot, !horizontal, axis.get());
    category_axis(cr, p, n, plot, horizontal);
    std::vector<std::vector<double>> bases;
    auto tops = stacked(p, &bases);
    bool clustered = p.kind.stacking == Stacking::none;
    double band = (horizontal ? plot.h : plot.w) / n;
    double bar = clustered ? band / (m + 1.5) : band / 2.5;
    for (std::size_t k = 0; k < m; ++k)
        for (std::size_t i = 0; i < p.values[k].size(); ++i) {
            double base = clustered ? 0.0 : bases[k][i];
            double a = map.at(base), b = map.at(tops[k][i]);
            double offset = clustered ? (band - m * bar) / 2 + k * bar : (band - bar) / 2;
            double along = i * band + offset;
            colour(cr, p.colour_of(k));
            if (horizontal)
                cairo_rectangle(cr, std::min(a, b), plot.y + plot.h - along - bar, std::fabs(b - a), bar);
            else
                cairo_rectangle(cr, plot.x + along, std::min(a, b), bar, std::fabs(b - a));
            cairo_fill(cr);
            if (p.show_values[k]) {
                colour(cr, kText);
                if (horizontal) text_at(cr, number_text(p.values[k][i]), b + 2, plot.y + plot.h - along - bar / 2, kLabelSize, 0, 0.5);
                else text_at(cr, number_text(p.values[k][i]), plot.x + along + bar / 2, b - 2, kLabelSize, 0.5, 1);
            }
        }
}

void draw_lines(cairo_t* cr, const Plot& p, Area plot, bool area) {
    std::size_t n = point_count(p), m = p.values.size();
    if (!n || !m) return;
    Gen axis = axis_of(p, "VerticalAxis");
    Mapping map{scale_of(data_range(*p.chart, false), axis.get()), plot.y + plot.h, -plot.h,
                axis && flag(*axis, "IsPlotOrderReversed", false)};
    value_axis(cr, map, plot, true, axis.get());
    category_axis(cr, p, n, plot, false);
    std::vector<std::vector<double>> bases;
    auto tops = stacked(p, &bases);
    auto x_at = [&](std::size_t i) { return plot.x + plot.w * (i + 0.5) / n; };
    for (std::size_t k = m; k-- > 0;) {
        const auto& ys = tops[k];
        if (ys.empty()) continue;
        colour(cr, p.colour_of(k));
        for (std::size_t i = 0; i < ys.size(); ++i) (i ? cairo_line_to : cairo_move_to)(cr, x_at(i), map.at(ys[i]));
        if (area) {
            for (std::size_t i = ys.size(); i-- > 0;)
                cairo_line_to(cr, x_at(i), map.at(bases.empty() ? std::max(map.s.min, 0.0) : bases[k][i]));
            cairo_close_path(cr);
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, 2.25);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    }
}

void draw_pie(cairo_t* cr, const Plot& p, Area plot, bool doughnut) {
    if (p.values.empty()) return;
    const auto& vs = p.values.front();
    double total = 0;
    for (double v : vs) total += std::max(v, 0.0);
    if (total <= 0) return;
    double r = std::min(plot.w, plot.h) / 2, cx = plot.x + plot.w / 2, cy = plot.y + plot.h / 2;
    double angle = -M_PI / 2;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        double sweep = 2 * M_PI * std::max(vs[i], 0.0) / total;
        colour(cr, p.colour_of(i));
        cairo_new_path(cr);
        if (doughnut) {
            cairo_arc(cr, cx, cy, r, angle, angle + sweep);
            cairo_arc_negative(cr, cx, cy, r / 2, angle + sweep, angle);
        } else {
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, angle, angle + sweep);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        angle += sweep;
    }
}

void draw_scatter(cairo_t* cr, const Plot& p, Area plot) {
    Gen haxis = axis_of(p, "HorizontalAxis"), vaxis = axis_of(p, "VerticalAxis");
    Mapping mx{scale_of(data_range(*p.chart, true), haxis.get()), plot.x, plot.w, false};
    Mapping my{scale_of(data_range(*p.chart, false), vaxis.get()), plot.y + plot.h, -plot.h, false};
    value_axis(cr, my, plot, true, vaxis.get());
    value_axis(cr, mx, plot, false, haxis.get());
    for (std::size_t k = 0; k < p.values.size(); ++k) {
        colour(cr, p.colour_of(k));
        for (std::size_t i = 0; i < p.values[k].size(); ++i) {
            double x = mx.at(p.xs[k][i]), y = my.at(p.values[k][i]);
            double half = p.kind.family == Family::bubble ? 6 : 3;
            cairo_arc(cr, x, y, half, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void draw_chart(cairo_t* cr, const gen::GenObject& chart, double width, double height) {
    if (!(width > 0) || !(height > 0)) return;
    cairo_save(cr);
    Plot p = read_plot(chart);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    colour(cr, kGrid);
    cairo_set_line_width(cr, 0.75);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Area a{kPad, kPad, width - 2 * kPad, height - 2 * kPad};
    if (flag(chart, "HasTitle", false)) {
        colour(cr, kText);
        text_at(cr, title_text(p), width / 2, a.y, kTitleSize, 0.5, 0);
        a.y += kTitleSize + kPad;
        a.h -= kTitleSize + kPad;
    }
    bool round = p.kind.family == Family::pie || p.kind.family == Family::doughnut;
    if (flag(chart, "HasLegend", true)) a = draw_legend(cr, p, a, round);
    bool drawn = true;
    Area plot = round ? a : Area{a.x + 36, a.y + kPad, a.w - 36 - kPad, a.h - kLabelSize - 3 * kPad};
    if (plot.w > 1 && plot.h > 1) {
        switch (p.kind.family) {
            case Family::column: case Family::bar: draw_bars(cr, p, plot); break;
            case Family::line: draw_lines(cr, p, plot, false); break;
            case Family::area: draw_lines(cr, p, plot, true); break;
            case Family::pie: draw_pie(cr, p, plot, false); break;
            case Family::doughnut: draw_pie(cr, p, plot, true); break;
            case Family::scatter: case Family::bubble: draw_scatter(cr, p, plot); break;
            default: drawn = false;
        }
    }
    if (!drawn) {
        warnings::warn(warnings::current(), warnings::Type::major_formatting_loss,
                       std::string_view("A chart of a type the renderer does not draw is shown as a labelled frame."),
                       warnings::Record::not_implemented);
        colour(cr, kText);
        text_at(cr, "Chart", width / 2, height / 2, kTitleSize, 0.5, 0.5);
    }
    cairo_restore(cr);
}

}  // namespace velmora::standin::render
