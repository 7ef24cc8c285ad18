// Stock charts: per category a high-low line and the close as a tick to its
// right; with an open, up-down bars between open and close (light when the
// close is higher, dark when lower); with volumes, the volume columns on the
// primary value axis and the prices on a secondary one at the right.
#include <algorithm>
#include <cmath>
#include <limits>

#include "presentation/render/chart_plot.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

using ChartTypes = struct enums::Velmora::Dudeze::Charts::ChartType;

namespace {

// A close's tick beside its high-low line, a share of the category's slot.
constexpr double kCloseTick = 0.25;

}  // namespace

void draw_stock(cairo_t* cr, const Plot& p, Area plot) {
    const int64_t at = p.type;
    bool volume = at == ChartTypes::VolumeHighLowClose || at == ChartTypes::VolumeOpenHighLowClose;
    bool open = at == ChartTypes::OpenHighLowClose || at == ChartTypes::VolumeOpenHighLowClose;
    std::size_t first = (volume ? 1 : 0) + (open ? 1 : 0);
    std::size_t n = point_count(p);
    if (!n || p.values.size() < first + 3) return;
    auto value = [&](std::size_t series, std::size_t i) {
        return i < p.values[series].size() ? p.values[series][i] : std::numeric_limits<double>::quiet_NaN();
    };
    Range prices{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
    for (std::size_t k = volume ? 1 : 0; k < p.values.size(); ++k)
        for (double v : p.values[k]) prices.low = std::min(prices.low, v), prices.high = std::max(prices.high, v);
    Gen axis = axis_of(p, prop::VerticalAxis);
    Gen second = axis_of(p, prop::SecondaryVerticalAxis);
    Mapping price = mapping_for(p, prices, (volume ? second : axis).get(), plot.y + plot.h, -plot.h);
    // a category's slot (on a date axis, a base unit's): its place's width, from the right where reversed
    double band = plot.w / p.slot_count(n);
    auto middle = [&](std::size_t i) {
        double along = (p.slot_of(i) + 0.5) * band;
        return p.reversed ? plot.x + plot.w - along : plot.x + along;
    };
    if (volume) {
        Range volumes{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
        for (double v : p.values[0]) volumes.low = std::min(volumes.low, v), volumes.high = std::max(volumes.high, v);
        Mapping vm = mapping_for(p, volumes, axis.get(), plot.y + plot.h, -plot.h);
        value_axis(cr, vm, plot, true, axis.get(), source_format(p));
        value_axis(cr, price, plot, true, second.get(), u"General", true);
        colour(cr, p.colour_of(0));
        double zero = vm.at(std::clamp(0.0, vm.s.min, vm.s.max));
        for (std::size_t i = 0; i < p.values[0].size(); ++i) {
            double top = vm.at(p.values[0][i]);
            cairo_rectangle(cr, middle(i) - band * 0.3, std::min(top, zero), band * 0.6, std::fabs(zero - top));
            cairo_fill(cr);
        }
    } else {
        // where the categories cross it: at the right where they run from the right
        Crossing values = value_crossing(p, plot, true);
        value_axis(cr, price, plot, true, axis.get(), source_format(p), false, true, &values, side_label_gap(axis.get()));
    }
    category_axis(cr, p, n, plot, false);
    std::size_t high = first, low = first + 1, close = first + 2;
    for (std::size_t i = 0; i < n; ++i) {
        double x = middle(i);
        double h = value(high, i), l = value(low, i), c = value(close, i);
        if (!open) {
            // without up-down bars as LibreOffice draws them: the high-low line and the close's tick (a quarter of
            // the slot long, from the line) in the high-low lines' own line, a black hairline where they set none
            if (std::isfinite(h) && std::isfinite(l)) {
                cairo_move_to(cr, x, price.at(h));
                cairo_line_to(cr, x, price.at(l));
            }
            if (std::isfinite(c)) {
                cairo_move_to(cr, x, price.at(c));
                cairo_line_to(cr, x + (p.reversed ? -band : band) * kCloseTick, price.at(c));
            }
            stroke_own_line(cr, p.hi_low_format.get(), Rgb{0, 0, 0});
        } else if (std::isfinite(h) && std::isfinite(l) && !line_unfilled(p.hi_low_format.get())) {
            colour(cr, kDark);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, x, price.at(h));
            cairo_line_to(cr, x, price.at(l));
            cairo_stroke(cr);
        }
        if (open) {
            double o = value(first - 1, i);
            if (std::isfinite(o) && std::isfinite(c)) {
                double a = price.at(o), b = price.at(c), half = band * 0.2;
                cairo_rectangle(cr, x - half, std::min(a, b), 2 * half, std::max(std::fabs(a - b), 1.0));
                if (c >= o) cairo_set_source_rgb(cr, 1, 1, 1);
                else colour(cr, kDark);
                cairo_fill_preserve(cr);
                colour(cr, kDark);
                cairo_set_line_width(cr, 0.75);
                cairo_stroke(cr);
            }
        }
        for (std::size_t k = first; k < p.values.size(); ++k)
            if (i < p.values[k].size()) label_at(cr, p.label_of(k, i), label_text(p, k, i), x + 4, price.at(p.values[k][i]), 0, 0.5);
    }
}

}  // namespace velmora::standin::render::chart
