// Treemap and sunburst charts of a series' points: a treemap as squarified
// rectangles whose areas follow the values, a sunburst as a ring of
// segments whose angles follow them; each point in its accent colour with
// its category name.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "presentation/render/chart_plot.h"

namespace velmora::standin::render::chart {

namespace {

struct Item {
    std::size_t point;
    double value;
};

double worst(const std::vector<Item>& row, double side, double scale) {
    double sum = 0, lo = INFINITY, hi = 0;
    for (const Item& i : row) sum += i.value * scale, lo = std::min(lo, i.value * scale), hi = std::max(hi, i.value * scale);
    if (sum <= 0 || lo <= 0) return INFINITY;
    return std::max(side * side * hi / (sum * sum), sum * sum / (side * side * lo));
}

// Lays out a row of items along the shorter side of `free`, returns their rectangles.
void lay_row(const std::vector<Item>& row, Area& free, double scale, std::vector<std::pair<std::size_t, Area>>& out) {
    double sum = 0;
    for (const Item& i : row) sum += i.value * scale;
    bool across = free.w >= free.h;  // a column at the left, else a row at the top
    double thick = across ? sum / free.h : sum / free.w, along = 0;
    if (!(thick > 0) || !std::isfinite(thick)) return;
    for (const Item& i : row) {
        double length = i.value * scale / thick;
        out.push_back({i.point, across ? Area{free.x, free.y + along, thick, length} : Area{free.x + along, free.y, length, thick}});
        along += length;
    }
    if (across) free.x += thick, free.w -= thick;
    else free.y += thick, free.h -= thick;
}

}  // namespace

void draw_treemap(cairo_t* cr, const Plot& p, Area plot) {
    if (p.values.empty()) return;
    std::vector<Item> items;
    for (std::size_t i = 0; i < p.values[0].size(); ++i)
        if (p.values[0][i] > 0) items.push_back({i, p.values[0][i]});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.value > b.value; });
    double total = 0;
    for (const Item& i : items) total += i.value;
    if (total <= 0) return;
    double scale = plot.w * plot.h / total;
    std::vector<std::pair<std::size_t, Area>> placed;
    Area free = plot;
    std::vector<Item> row;
    for (const Item& item : items) {
        double side = std::min(free.w, free.h);
        std::vector<Item> longer = row;
        longer.push_back(item);
        if (row.empty() || worst(longer, side, scale) <= worst(row, side, scale)) {
            row = std::move(longer);
        } else {
            lay_row(row, free, scale, placed);
            row = {item};
        }
    }
    if (!row.empty()) lay_row(row, free, scale, placed);
    for (const auto& [point, a] : placed) {
        colour(cr, p.colour_of(point));
        cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        if (point < p.categories.size()) text_at(cr, p.categories[point], a.x + 4, a.y + 4, kLabelSize, 0, 0);
        std::string text = label_text(p, 0, point);
        if (!text.empty()) text_at(cr, text, a.x + 4, a.y + 6 + kLabelSize, kLabelSize, 0, 0);
    }
}

void draw_sunburst(cairo_t* cr, const Plot& p, Area plot) {
    if (p.values.empty()) return;
    const auto& vs = p.values[0];
    double total = 0;
    for (double v : vs) total += std::max(v, 0.0);
    double r = std::min(plot.w, plot.h) / 2, cx = plot.x + plot.w / 2, cy = plot.y + plot.h / 2;
    if (total <= 0 || r <= 2) return;
    double angle = -M_PI / 2, inner = r * 0.3;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        double sweep = 2 * M_PI * std::max(vs[i], 0.0) / total;
        colour(cr, p.colour_of(i));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, angle, angle + sweep);
        cairo_arc_negative(cr, cx, cy, inner, angle + sweep, angle);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        double mid = angle + sweep / 2, d = (r + inner) / 2;
        cairo_set_source_rgb(cr, 1, 1, 1);
        std::string text = label_text(p, 0, i, std::max(vs[i], 0.0) / total);
        if (text.empty() && i < p.categories.size()) text = p.categories[i];
        text_at(cr, text, cx + d * std::cos(mid), cy + d * std::sin(mid), kLabelSize, 0.5, 0.5);
        angle += sweep;
    }
}

}  // namespace velmora::standin::render::chart
