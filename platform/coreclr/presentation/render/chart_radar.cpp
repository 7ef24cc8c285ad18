// Radar charts: a spoke per category from the centre, rings at the value
// axis' major unit, each series a closed line through its points (with
// markers), or a filled polygon for a filled radar.
#include <algorithm>
#include <cmath>

#include "presentation/render/chart_plot.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

using ChartTypes = struct enums::Velmora::Dudeze::Charts::ChartType;

// Paints back to front: rings, spokes and category names, then the series, then their data labels.
// Values become distances from the centre and point indexes become angles.
void draw_radar(cairo_t* cr, const Plot& p, Area plot) {
    std::size_t n = point_count(p);
    // Also keeps the angle formula below from dividing by zero.
    if (n < 1) return;
    double cx = plot.x + plot.w / 2, cy = plot.y + plot.h / 2;
    // (as LibreOffice sizes it, with room for the category names outside)
    double r = 0.88 * (std::min(plot.w, plot.h) / 2 - 2 * label_size());
    // Too little room is left once the names' margin is taken: a 200 by 200 plot with 10 point
    // labels gives 0.88 * (100 - 20) = 70.4, but a 40 by 40 one gives 0.
    if (r <= 2) return;
    Gen axis = axis_of(p, prop::VerticalAxis);
    Mapping map = mapping_for(p, value_range(p), axis.get(), 0, r);
    const int64_t at = p.type;
    bool filled = at == ChartTypes::FilledRadar, markers = at == ChartTypes::RadarWithMarkers;
    // Index 0 points straight up and later ones go clockwise, since y grows downwards: with n = 4,
    // index 1 has angle 0 and lies right of the centre.
    auto point = [&](std::size_t i, double distance, double& x, double& y) {
        double a = -M_PI / 2 + 2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        x = cx + distance * std::cos(a);
        y = cy + distance * std::sin(a);
    };
    // Rings and spokes, the value labels up the first spoke, the category names outside.
    cairo_set_line_width(cr, 0.75);
    std::u16string source = source_format(p);
    // A zero major unit would never step past the maximum.
    if (map.s.major > 0 && map.s.max > map.s.min) {
        Mapping labels = map;
        // The same scale turned upright for the labels: the minimum at the centre, the maximum r
        // above it.
        labels.from = cy, labels.span = -r;
        // Caps the rings at 201, however small the major unit is against the range.
        for (int step = 0; step <= 200; ++step) {
            double v = map.s.min + step * map.s.major;
            // The tolerance keeps the outermost ring when rounding overshoots: 3 * 0.1 comes out
            // slightly above 0.3.
            if (v > map.s.max + map.s.major * 1e-9) break;
            double d = map.at(v), x, y;
            colour(cr, kGrid);
            for (std::size_t i = 0; i < n; ++i) point(i, d, x, y), (i ? cairo_line_to : cairo_move_to)(cr, x, y);
            cairo_close_path(cr);
            cairo_stroke(cr);
        }
        // the value labels right of the first spoke
        value_axis(cr, labels, Area{cx, cy - r, 0, r}, true, axis.get(), source, true);
    }
    for (std::size_t i = 0; i < n; ++i) {
        double x, y;
        colour(cr, kGrid);
        cairo_move_to(cr, cx, cy);
        point(i, r, x, y);
        cairo_line_to(cr, x, y);
        cairo_stroke(cr);
        point(i, r * 1.165, x, y);
        double a = -M_PI / 2 + 2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        colour(cr, text_style(TextRole::labels).colour);
        // The anchor follows the spoke so that names grow outwards: the top one is centred above
        // its point (0.5, 1), one at the right starts at it (0, 0.5). A point without a category
        // shows its number, from 1.
        text_at(cr, i < p.categories.size() ? p.categories[i] : std::to_string(i + 1), x, y, label_size(),
                0.5 - 0.5 * std::cos(a), 0.5 - 0.5 * std::sin(a));
    }
    // Last series first, so the first ends up on top.
    for (std::size_t k = p.values.size(); k-- > 0;) {
        const auto& vs = p.values[k];
        if (vs.empty()) continue;
        colour(cr, p.colour_of(k));
        double x, y;
        for (std::size_t i = 0; i < vs.size(); ++i) point(i, map.at(vs[i]), x, y), (i ? cairo_line_to : cairo_move_to)(cr, x, y);
        cairo_close_path(cr);
        if (filled) {
            fill_with(cr, p.series_paint(k));
        } else {
            // Set anew because the grid left the width at 0.75.
            cairo_set_line_width(cr, 2.25);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
        // Drawn after the series' own outline, so its line doesn't cross them.
        if (markers)
            for (std::size_t i = 0; i < vs.size(); ++i) {
                point(i, map.at(vs[i]), x, y);
                colour(cr, p.marker_at(k, i));
                draw_marker(cr, p.marker_symbol(k, i), MarkerShape::automatic, x, y, p.marker_half(k, i, kMarkerHalf),
                            p.place_of(k));
            }
    }
    // A separate pass, so that no series' fill or line covers another's labels.
    for (std::size_t k = 0; k < p.values.size(); ++k)
        for (std::size_t i = 0; i < p.values[k].size(); ++i) {
            double x, y;
            point(i, map.at(p.values[k][i]), x, y);
            label_at(cr, p.label_of(k, i), label_text(p, k, i), x, y - 5, 0.5, 1);
        }
}

}  // namespace velmora::standin::render::chart
