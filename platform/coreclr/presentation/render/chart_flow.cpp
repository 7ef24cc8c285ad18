// Waterfall and funnel charts of a series' points: a waterfall's columns
// float from the running total before each point to the one after it
// (increases, decreases and points set as totals in their own colours,
// totals from zero); a funnel's bars are centred, one under the other,
// their widths following the values.
#include <algorithm>
#include <cmath>
#include <limits>

#include "presentation/render/chart_plot.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

void draw_waterfall(cairo_t* cr, const Plot& p, Area plot) {
    if (p.values.empty() || p.values[0].empty()) return;
    const auto& vs = p.values[0];
    auto total_at = [&](std::size_t i) { return !p.totals.empty() && i < p.totals[0].size() && p.totals[0][i]; };
    std::vector<double> from(vs.size()), to(vs.size());
    double run = 0;
    Range r{0, 0, false};
    for (std::size_t i = 0; i < vs.size(); ++i) {
        if (total_at(i)) from[i] = 0, to[i] = run = vs[i];
        else from[i] = run, to[i] = run += vs[i];
        r.low = std::min({r.low, from[i], to[i]});
        r.high = std::max({r.high, from[i], to[i]});
    }
    Gen axis = axis_of(p, prop::VerticalAxis);
    Mapping map = mapping_for(p, r, axis.get(), plot.y + plot.h, -plot.h);
    value_axis(cr, map, plot, true, axis.get(), source_format(p));
    category_axis(cr, p, vs.size(), plot, false);
    double band = plot.w / vs.size(), bar = band * 0.6;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        double a = map.at(from[i]), b = map.at(to[i]), x = plot.x + i * band + (band - bar) / 2;
        colour(cr, total_at(i) ? p.accent(2) : vs[i] >= 0 ? p.accent(0) : p.accent(1));
        cairo_rectangle(cr, x, std::min(a, b), bar, std::max(std::fabs(a - b), 1.0));
        cairo_fill(cr);
        if (i + 1 < vs.size()) {  // the connector to the next column
            colour(cr, kGrid);
            cairo_set_line_width(cr, 0.75);
            cairo_move_to(cr, x + bar, b), cairo_line_to(cr, x + band, b);
            cairo_stroke(cr);
        }
        label_at(cr, p.label_of(0, i), label_text(p, 0, i), x + bar / 2, std::min(a, b) - 2, 0.5, 1);
    }
}

void draw_funnel(cairo_t* cr, const Plot& p, Area plot) {
    if (p.values.empty() || p.values[0].empty()) return;
    const auto& vs = p.values[0];
    double top = 0;
    for (double v : vs) top = std::max(top, std::fabs(v));
    if (top <= 0) return;
    // The category names at the left, the bars centred in the rest.
    double names = std::min(60.0, plot.w / 4), width = plot.w - names;
    double band = plot.h / vs.size(), bar = band * 0.85, cx = plot.x + names + width / 2;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        double w = width * std::fabs(vs[i]) / top, y = plot.y + i * band + (band - bar) / 2;
        colour(cr, p.colour_of(0));
        cairo_rectangle(cr, cx - w / 2, y, w, bar);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        std::string text = label_text(p, 0, i);
        if (!text.empty()) text_at(cr, text, cx, y + bar / 2, label_size(), 0.5, 0.5);
        colour(cr, text_style(TextRole::labels).colour);
        if (i < p.categories.size()) text_at(cr, p.categories[i], plot.x, y + bar / 2, label_size(), 0, 0.5);
    }
}

}  // namespace velmora::standin::render::chart
