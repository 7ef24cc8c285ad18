// Stock charts: per category a high-low line and the close as a tick to its
// right; with an open, up-down bars between open and close (in the up bars'
// format when the close is higher, the down bars' when lower); with volumes,
// the volume columns on the primary value axis and the prices on a secondary
// one at the right.
#include <algorithm>
#include <cmath>
#include <limits>

#include "presentation/render/chart_plot.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

using ChartTypes = struct enums::Velmora::Dudeze::Charts::ChartType;

namespace {

// A close's tick beside its high-low line, a share of the category's slot.
constexpr double kCloseTick = 0.25;

// An up or down bar's body: filled and outlined as its format sets them, else in `fallback` with a black hairline
// (as LibreOffice draws them).
void draw_body(cairo_t* cr, const gs::GenObject* format, const Area& body, const Rgb& fallback) {
    Gen inside = format ? model::get(*format, field::Fill) : nullptr;
    std::optional<int64_t> kind = inside ? model::find(*inside, field::FillType) : std::nullopt;
    if (kind && *kind != enums::Velmora::Dudeze::FillType::NotDefined) {
        fill_area(cr, format, body);
    } else {
        colour(cr, fallback);
        cairo_rectangle(cr, body.x, body.y, body.w, body.h);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, body.x, body.y, body.w, body.h);
    stroke_own_line(cr, format, Rgb{0, 0, 0});
}

}  // namespace

bool stock_volumes(const Plot& p) { return p.type == ChartTypes::VolumeHighLowClose || p.type == ChartTypes::VolumeOpenHighLowClose; }

Range stock_range(const Plot& p, bool volumes) {
    Range r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
    const bool volume = stock_volumes(p);
    const std::size_t first = volumes || !volume ? 0 : 1, last = volumes ? (volume ? 1 : 0) : p.values.size();
    for (std::size_t k = first; k < last && k < p.values.size(); ++k)
        for (double v : p.values[k])
            if (std::isfinite(v)) r.low = std::min(r.low, v), r.high = std::max(r.high, v);
    r.room = volumes;
    return r;
}

void draw_stock(cairo_t* cr, const Plot& p, Area plot) {
    const int64_t at = p.type;
    bool volume = stock_volumes(p);
    bool open = at == ChartTypes::OpenHighLowClose || at == ChartTypes::VolumeOpenHighLowClose;
    std::size_t first = (volume ? 1 : 0) + (open ? 1 : 0);
    std::size_t n = point_count(p);
    if (!n || p.values.size() < first + 3) return;
    auto value = [&](std::size_t series, std::size_t i) {
        return i < p.values[series].size() ? p.values[series][i] : std::numeric_limits<double>::quiet_NaN();
    };
    Gen axis = axis_of(p, prop::VerticalAxis);
    Gen second = axis_of(p, prop::SecondaryVerticalAxis);
    Mapping price = mapping_for(p, stock_range(p, false), (volume ? second : axis).get(), plot.y + plot.h, -plot.h);
    // a category's slot (on a date axis, a base unit's): its place's width, from the right where reversed
    double band = plot.w / p.slot_count(n);
    auto middle = [&](std::size_t i) {
        double along = (p.slot_of(i) + 0.5) * band;
        return p.reversed ? plot.x + plot.w - along : plot.x + along;
    };
    if (volume) {
        Mapping vm = mapping_for(p, stock_range(p, true), axis.get(), plot.y + plot.h, -plot.h);
        value_axis(cr, vm, plot, true, axis.get(), source_format(p), false, true);
        value_axis(cr, price, plot, true, second.get(), u"General", true);
        // the columns a gap (a share of their width) apart, outlined in their line where it sets one
        const double width = band / (1 + (p.gaps.empty() ? 1.5 : p.gaps.front()));
        double zero = vm.at(std::clamp(0.0, vm.s.min, vm.s.max));
        for (std::size_t i = 0; i < p.values[0].size(); ++i) {
            if (!std::isfinite(p.values[0][i])) continue;
            double top = vm.at(p.values[0][i]);
            cairo_rectangle(cr, middle(i) - width / 2, std::min(top, zero), width, std::fabs(zero - top));
            colour(cr, p.colour_of(0));
            cairo_fill_preserve(cr);
            outline_path(cr, p.line_at(0, i));
            cairo_new_path(cr);
        }
    } else {
        // where the categories cross it: at the right where they run from the right
        Crossing values = value_crossing(p, plot, true);
        value_axis(cr, price, plot, true, axis.get(), source_format(p), false, true, &values, side_label_gap(axis.get()));
    }
    category_axis(cr, p, n, plot, false);
    std::size_t high = first, low = first + 1, close = first + 2;
    // the bodies a gap (a share of their width) apart
    const double gap = std::clamp(real_of(p.up_down_bars.get(), prop::GapWidth, 150), 0.0, 500.0) / 100;
    const double half = band / (1 + gap) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        double x = middle(i);
        double h = value(high, i), l = value(low, i), c = value(close, i);
        // the high-low line, and without up-down bars the close's tick (a quarter of the slot long, from the line),
        // in the high-low lines' own line, a black hairline where they set none (as LibreOffice draws them)
        if (std::isfinite(h) && std::isfinite(l)) {
            cairo_move_to(cr, x, price.at(h));
            cairo_line_to(cr, x, price.at(l));
        }
        if (!open && std::isfinite(c)) {
            cairo_move_to(cr, x, price.at(c));
            cairo_line_to(cr, x + (p.reversed ? -band : band) * kCloseTick, price.at(c));
        }
        stroke_own_line(cr, p.hi_low_format.get(), Rgb{0, 0, 0});
        if (open) {
            double o = value(first - 1, i);
            if (std::isfinite(o) && std::isfinite(c)) {
                double a = price.at(o), b = price.at(c);
                Gen format = !p.up_down_bars ? nullptr
                             : c >= o ? model::get(*p.up_down_bars, field::UpBarsFormat) : model::get(*p.up_down_bars, field::DownBarsFormat);
                draw_body(cr, format.get(), Area{x - half, std::min(a, b), 2 * half, std::max(std::fabs(a - b), 1.0)},
                          c >= o ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
            }
        }
        for (std::size_t k = first; k < p.values.size(); ++k)
            if (i < p.values[k].size()) label_at(cr, p.label_of(k, i), label_text(p, k, i), x + 4, price.at(p.values[k][i]), 0, 0.5);
    }
}

}  // namespace velmora::standin::render::chart
