// Surface and contour charts. The contour types are seen from above: the
// categories across, the series up. The 3-D types stand in the box their
// view projects: the categories across, the series from the front to the
// back, the values up, each piece shaded flat by its slope across. Between
// the points the values are interpolated and coloured by the value axis'
// band (one series colour per major unit, as the legend lists them); the
// wireframe types draw the grid's lines in their bands' colours instead.
#include <algorithm>
#include <cmath>

#include "presentation/charts/chart_number_format.h"
#include "presentation/render/chart_plot.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

using ChartTypes = struct enums::Velmora::Dudeze::Charts::ChartType;

namespace {

Scale bands_of(const Plot& p) { return charts::scale_of(value_range(p), axis_of(p, prop::VerticalAxis).get()); }

std::size_t band(const Scale& s, double v) {
    if (!(s.major > 0)) return 0;
    double at = std::floor((std::clamp(v, s.min, s.max) - s.min) / s.major);
    std::size_t last = static_cast<std::size_t>(std::max(0.0, std::ceil((s.max - s.min) / s.major) - 1));
    return std::min(static_cast<std::size_t>(std::max(at, 0.0)), last);
}

// The plot's values on the grid of its points, interpolated between them.
struct Grid {
    const Plot& p;
    Scale s;
    std::size_t n, m;
    double value(std::size_t k, std::size_t i) const { return i < p.values[k].size() ? p.values[k][i] : s.min; }
    // at a fractional category fi and series fk
    double at(double fi, double fk) const {
        fi = std::clamp(fi, 0.0, n - 1.0), fk = std::clamp(fk, 0.0, m - 1.0);
        std::size_t i0 = static_cast<std::size_t>(fi), k0 = static_cast<std::size_t>(fk);
        std::size_t i1 = std::min(i0 + 1, n - 1), k1 = std::min(k0 + 1, m - 1);
        double ti = fi - i0, tk = fk - k0;
        return (1 - tk) * ((1 - ti) * value(k0, i0) + ti * value(k0, i1)) +
               tk * ((1 - ti) * value(k1, i0) + ti * value(k1, i1));
    }
    const Rgb& colour(double v) const { return p.colour_of(band(s, v)); }
};

void segment(cairo_t* cr, const Rgb& c, double x0, double y0, double x1, double y1) {
    colour(cr, c);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// Sub-steps per cell of the grid: finer for few points, at most about 40000 pieces in all.
int steps_of(std::size_t n, std::size_t m) {
    double cells = std::max<double>(1, double(n) * double(m));
    return std::clamp(static_cast<int>(std::sqrt(40000 / cells)), 1, 8);
}

void draw_from_above(cairo_t* cr, const Grid& g, Area plot, bool wire) {
    const Plot& p = g.p;
    std::size_t n = g.n, m = g.m;
    // Points at the centres of the category (on a date axis, the base unit's) and series bands.
    double cw = plot.w / p.slot_count(n), ch = plot.h / m;
    auto x_of = [&](double i) {
        double along = (p.slot_between(i) + 0.5) * cw;
        return p.reversed ? plot.x + plot.w - along : plot.x + along;
    };
    auto y_of = [&](double k) { return plot.y + plot.h - (k + 0.5) * ch; };
    category_axis(cr, p, n, plot, false);
    for (std::size_t k = 0; k < m; ++k)
        text_at(cr, k < p.series_names.size() ? p.series_names[k] : std::to_string(k + 1), plot.x - 3, y_of(k),
                label_size(), 1, 0.5);
    if (wire) {
        cairo_set_line_width(cr, 2);
        for (std::size_t k = 0; k < m; ++k)
            for (std::size_t i = 0; i + 1 < n; ++i)
                segment(cr, g.colour((g.value(k, i) + g.value(k, i + 1)) / 2), x_of(i), y_of(k), x_of(i + 1), y_of(k));
        for (std::size_t k = 0; k + 1 < m; ++k)
            for (std::size_t i = 0; i < n; ++i)
                segment(cr, g.colour((g.value(k, i) + g.value(k + 1, i)) / 2), x_of(i), y_of(k), x_of(i), y_of(k + 1));
        return;
    }
    // Each cell of the plot in small squares, coloured by the value at a square's centre.
    const int steps = steps_of(n, m);
    double sh = ch / steps;
    for (std::size_t row = 0; row < m * steps; ++row)
        for (std::size_t col = 0; col < n * steps; ++col) {
            colour(cr, g.colour(g.at((col + 0.5) / steps - 0.5, (row + 0.5) / steps - 0.5)));
            double x0 = x_of(double(col) / steps - 0.5), x1 = x_of(double(col + 1) / steps - 0.5);
            cairo_rectangle(cr, x0, plot.y + plot.h - (row + 1) * sh, x1 - x0 + 0.5, sh + 0.5);
            cairo_fill(cr);
        }
}

// In the view's box: category i across the front, series k from the front
// (z 0) to the back (z 1), the value up; back rows drawn before front ones,
// and across from the side the view turns away.
void draw_in_box(cairo_t* cr, const Grid& g, Area plot, bool wire) {
    const Plot& p = g.p;
    std::size_t n = g.n, m = g.m;
    Area front;
    View view = view_of(p, plot, 0.6 * plot.w, front);
    View::Point a = view.at(front.x, front.y, 1), b = view.at(front.x + front.w, front.y + front.h, 1);
    Area back{a.x, a.y, b.x - a.x, b.y - a.y};
    draw_walls(cr, p, view, front);
    Gen axis = axis_of(p, prop::VerticalAxis);
    Mapping map = mapping_for(p, value_range(p), axis.get(), front.y + front.h, -front.h);
    Crossing wall = back_wall_crossing(p, back, true);
    value_axis(cr, mapping_for(p, value_range(p), axis.get(), back.y + back.h, -back.h), back, true, axis.get(),
               source_format(p), false, true, &wall);
    category_axis(cr, p, n, front, false);
    auto x_of = [&](double i) {
        double along = (p.slot_between(i) + 0.5) * front.w / p.slot_count(n);
        return p.reversed ? front.x + front.w - along : front.x + along;
    };
    auto z_of = [&](double k) { return (k + 0.5) / m; };
    auto point = [&](double fi, double fk) { return view.at(x_of(fi), map.at(g.at(fi, fk)), z_of(fk)); };
    // the series' names beside the floor, front to back, kept inside the plot area
    double floor = view.dy <= 0 ? front.y + front.h : front.y, edge = view.dx >= 0 ? front.x + front.w : front.x;
    colour(cr, text_style(TextRole::labels).colour);
    cairo_set_font_size(cr, label_size());
    for (std::size_t k = 0; k < m; ++k) {
        View::Point at = view.at(edge, floor, z_of(k));
        std::string name = k < p.series_names.size() ? p.series_names[k] : std::to_string(k + 1);
        cairo_text_extents_t e;
        cairo_text_extents(cr, name.c_str(), &e);
        double x = view.dx >= 0 ? std::min(at.x + 3, plot.x + plot.w - e.x_advance)
                                : std::max(at.x - 3 - e.x_advance, plot.x);
        text_at(cr, name, x, at.y, label_size(), 0, 0.5);
    }
    bool rightward = (view.dx >= 0) != p.reversed;  // the columns drawn from the side turned away
    const int steps = steps_of(n, m);
    if (wire) {
        // each line of the grid in pieces, a piece in the band of the value at its middle
        cairo_set_line_width(cr, 2);
        auto line = [&](double i0, double k0, double i1, double k1) {
            for (int step = 0; step < steps; ++step) {
                double a = double(step) / steps, b = double(step + 1) / steps;
                View::Point from = point(i0 + (i1 - i0) * a, k0 + (k1 - k0) * a);
                View::Point to = point(i0 + (i1 - i0) * b, k0 + (k1 - k0) * b);
                double mid = (a + b) / 2;
                segment(cr, g.colour(g.at(i0 + (i1 - i0) * mid, k0 + (k1 - k0) * mid)), from.x, from.y, to.x, to.y);
            }
        };
        for (std::size_t k = m; k-- > 0;)
            for (std::size_t i = 0; i < n; ++i) {
                if (i + 1 < n) line(i, k, i + 1, k);
                if (k + 1 < m) line(i, k, i, k + 1);
            }
        return;
    }
    std::size_t rows = (m - 1) * steps, cols = (n - 1) * steps;
    if (!rows || !cols) {
        // one row or one column of points: a ribbon along it
        rows = std::max<std::size_t>(rows, 1), cols = std::max<std::size_t>(cols, 1);
    }
    auto fi_of = [&](std::size_t c) { return n > 1 ? double(c) / steps : c * 0.5 - 0.25; };
    auto fk_of = [&](std::size_t r) { return m > 1 ? double(r) / steps : r * 0.5 - 0.25; };
    for (std::size_t r = rows; r-- > 0;)
        for (std::size_t step = 0; step < cols; ++step) {
            std::size_t c = rightward ? step : cols - 1 - step;
            double i0 = fi_of(c), i1 = fi_of(c + 1), k0 = fk_of(r), k1 = fk_of(r + 1);
            double v = g.at((i0 + i1) / 2, (k0 + k1) / 2);
            std::vector<View::Point> quad{point(i0, k0), point(i1, k0), point(i1, k1), point(i0, k1)};
            // lit from the left: a piece rising to the right lighter, one falling darker
            double ex = (quad[1].x + quad[2].x - quad[0].x - quad[3].x) / 2;
            double ey = (quad[1].y + quad[2].y - quad[0].y - quad[3].y) / 2;
            double length = std::hypot(ex, ey), rise = length > 0 ? -ey / length : 0;
            Rgb shown = lit(g.colour(v), rise >= 0 ? 1 + 0.25 * rise : 1 + 0.35 * rise);
            face(cr, shown, 1, quad);
            // the seams between pieces closed
            colour(cr, shown);
            cairo_new_path(cr);
            for (const View::Point& q : quad) cairo_line_to(cr, q.x, q.y);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
}

}  // namespace

void surface_legend(Plot& p) {
    Scale s = bands_of(p);
    if (!(s.major > 0) || !(s.max > s.min)) return;
    std::u16string code = source_format(p);
    for (std::size_t i = 0; s.min + i * s.major < s.max - s.major * 1e-9 && i < 50; ++i) {
        double a = s.min + i * s.major;
        p.legend.push_back(utf8(charts::format_number(a, code)) + "-" + utf8(charts::format_number(a + s.major, code)));
        p.legend_colours.push_back(p.colour_of(i));
    }
}

void draw_surface(cairo_t* cr, const Plot& p, Area plot) {
    std::size_t n = point_count(p), m = p.values.size();
    if (!n || !m) return;
    Grid g{p, bands_of(p), n, m};
    const int64_t at = p.type;
    bool wire = at == ChartTypes::WireframeSurface3D || at == ChartTypes::WireframeContour;
    if (p.kind.three_d) draw_in_box(cr, g, plot, wire);
    else draw_from_above(cr, g, plot, wire);
}

}  // namespace velmora::standin::render::chart
