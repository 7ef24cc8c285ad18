// Surface and contour charts, seen from above: the categories across, the
// series up, the values between the points interpolated and coloured by the
// value axis' band (one accent colour per major unit); the wireframe types
// draw the grid's lines in their bands' colours instead.
#include <algorithm>
#include <cmath>

#include "presentation/render/chart_number_format.h"
#include "presentation/render/chart_plot.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

namespace {

Scale bands_of(const Plot& p) { return charts::scale_of(value_range(p), axis_of(p, prop::VerticalAxis).get()); }

std::size_t band(const Scale& s, double v) {
    if (!(s.major > 0)) return 0;
    double at = std::floor((std::clamp(v, s.min, s.max) - s.min) / s.major);
    std::size_t last = static_cast<std::size_t>(std::max(0.0, std::ceil((s.max - s.min) / s.major) - 1));
    return std::min(static_cast<std::size_t>(std::max(at, 0.0)), last);
}

}  // namespace

void surface_legend(Plot& p) {
    Scale s = bands_of(p);
    if (!(s.major > 0) || !(s.max > s.min)) return;
    std::u16string code = source_format(p);
    for (std::size_t i = 0; s.min + i * s.major < s.max - s.major * 1e-9 && i < 50; ++i) {
        double a = s.min + i * s.major;
        p.legend.push_back(utf8(format_number(a, code)) + "-" + utf8(format_number(a + s.major, code)));
        p.legend_colours.push_back(p.accent(i));
    }
}

void draw_surface(cairo_t* cr, const Plot& p, Area plot) {
    std::size_t n = point_count(p), m = p.values.size();
    if (!n || !m) return;
    Scale s = bands_of(p);
    std::ptrdiff_t at = type_position(p.type);
    bool wire = at == types::wireframe_surface || at == types::wireframe_contour;
    auto value = [&](std::size_t k, std::size_t i) { return i < p.values[k].size() ? p.values[k][i] : s.min; };
    // Points at the centres of the category and series bands.
    double cw = plot.w / n, ch = plot.h / m;
    auto x_of = [&](double i) { return plot.x + (i + 0.5) * cw; };
    auto y_of = [&](double k) { return plot.y + plot.h - (k + 0.5) * ch; };
    category_axis(cr, p, n, plot, false);
    for (std::size_t k = 0; k < m; ++k)
        text_at(cr, k < p.series_names.size() ? p.series_names[k] : std::to_string(k + 1), plot.x - 3, y_of(k),
                label_size(), 1, 0.5);
    if (wire) {
        cairo_set_line_width(cr, 2);
        auto segment = [&](double x0, double y0, double x1, double y1, double v) {
            colour(cr, p.accent(band(s, v)));
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_stroke(cr);
        };
        for (std::size_t k = 0; k < m; ++k)
            for (std::size_t i = 0; i + 1 < n; ++i)
                segment(x_of(i), y_of(k), x_of(i + 1), y_of(k), (value(k, i) + value(k, i + 1)) / 2);
        for (std::size_t k = 0; k + 1 < m; ++k)
            for (std::size_t i = 0; i < n; ++i)
                segment(x_of(i), y_of(k), x_of(i), y_of(k + 1), (value(k, i) + value(k + 1, i)) / 2);
        return;
    }
    // Each cell of the plot in small squares, the value at a square's centre
    // interpolated between the four nearest points.
    constexpr int kSteps = 8;
    double sw = cw / kSteps, sh = ch / kSteps;
    for (std::size_t row = 0; row < m * kSteps; ++row)
        for (std::size_t col = 0; col < n * kSteps; ++col) {
            double fi = std::clamp((col + 0.5) / kSteps - 0.5, 0.0, n - 1.0);
            double fk = std::clamp((row + 0.5) / kSteps - 0.5, 0.0, m - 1.0);
            std::size_t i0 = static_cast<std::size_t>(fi), k0 = static_cast<std::size_t>(fk);
            std::size_t i1 = std::min(i0 + 1, n - 1), k1 = std::min(k0 + 1, m - 1);
            double ti = fi - i0, tk = fk - k0;
            double v = (1 - tk) * ((1 - ti) * value(k0, i0) + ti * value(k0, i1)) +
                       tk * ((1 - ti) * value(k1, i0) + ti * value(k1, i1));
            colour(cr, p.accent(band(s, v)));
            cairo_rectangle(cr, plot.x + col * sw, plot.y + plot.h - (row + 1) * sh, sw + 0.5, sh + 0.5);
            cairo_fill(cr);
        }
}

}  // namespace velmora::standin::render::chart
