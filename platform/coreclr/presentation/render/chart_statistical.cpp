// Histogram, pareto and box-and-whisker charts: a histogram as adjacent
// columns of the counts of the values in bins (by the horizontal axis' bin
// width or number of bins, else the normal reference rule's width, with its
// overflow and underflow bins), or of the sums by category; a
// pareto as its categories' columns in descending order with the
// cumulative percentage as a line on a secondary 0 to 100 % axis; a box per
// series from the first to the third quartile, its median and mean, and
// whiskers to the extremes within 1.5 interquartile ranges.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "presentation/charts/chart_number_format.h"
#include "presentation/render/chart_plot.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

// `count` holds either a tally or, for bins by category, a sum, so it is a double and may be
// fractional or negative.
struct Bin {
    std::string name;
    double count;
};

// Rounding to two decimals affects the label only: 3.14159 shows as 3.14, while values are still
// sorted into bins by the unrounded bound.
std::string bound(double v) { return utf8(charts::format_number(std::round(v * 100) / 100, u"General")); }

// An overflow or underflow bin's bound, where the axis sets one.
bool edge_bin(const gs::GenObject* axis, const char* on, const char* automatic, const char* value, double& at) {
    // The automatic flag counts as set when absent, so a bound applies only where the axis turns
    // the bin on, turns automatic off and holds a value. `at` is meaningful only when the result
    // is true.
    if (!axis || !charts::flag(*axis, on, false) || charts::flag(*axis, automatic, true) || !axis->has(value)) return false;
    at = real_of(axis, value, 0);
    return std::isfinite(at);
}

// The columns of a histogram: by category, its values' sums; else bins of
// the values, the first holding its lower bound and each its upper one,
// with the values beyond the axis' overflow and underflow bounds in bins
// of their own at the ends.
std::vector<Bin> bins_of(const Plot& p, const gs::GenObject* axis) {
    std::vector<Bin> out;
    const std::vector<double>& all = p.values[0];
    gs::Value type = axis ? axis->get(prop::AggregationType) : gs::Value{};
    auto* t = std::get_if<int64_t>(&type);
    if (t && *t == en::AxisAggregationType::ByCategory) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            std::string name = i < p.categories.size() ? p.categories[i] : std::to_string(i + 1);
            // Repeated names merge into the bin of their first appearance, which also fixes the
            // order: A, B, A with 1, 2, 3 gives A 4, B 2.
            auto same = std::find_if(out.begin(), out.end(), [&](const Bin& b) { return b.name == name; });
            if (same == out.end()) out.push_back({name, all[i]});
            else same->count += all[i];
        }
        return out;
    }
    double under = 0, over = 0;
    bool has_under = edge_bin(axis, prop::IsUnderflowBin, prop::IsAutomaticUnderflowBin, prop::UnderflowBin, under);
    bool has_over = edge_bin(axis, prop::IsOverflowBin, prop::IsAutomaticOverflowBin, prop::OverflowBin, over);
    std::vector<double> vs;
    double below = 0, above = 0;
    for (double v : all) {
        if (!std::isfinite(v)) continue;
        // A value equal to the underflow bound belongs to the underflow bin, one equal to the
        // overflow bound stays in the regular bins. This matches the "≤" and ">" in their names.
        if (has_under && v <= under) ++below;
        else if (has_over && v > over) ++above;
        else vs.push_back(v);
    }
    if (has_under) out.push_back({"\xE2\x89\xA4" + bound(under), below});  // "≤"
    if (!vs.empty()) {
        double lo = *std::min_element(vs.begin(), vs.end()), hi = *std::max_element(vs.begin(), vs.end());
        double mean = std::accumulate(vs.begin(), vs.end(), 0.0) / vs.size(), var = 0;
        for (double v : vs) var += (v - mean) * (v - mean);
        // This is the sample deviation, dividing by one less than the count, so a single value is
        // given 0 instead of a division by zero. The width then falls to the fallback below.
        double sd = vs.size() > 1 ? std::sqrt(var / (vs.size() - 1)) : 0;
        // With 8 values and a deviation of 2, the width is 3.5 * 2 / 2 = 3.5.
        double width = 3.5 * sd / std::cbrt(static_cast<double>(vs.size()));
        if (t && *t == en::AxisAggregationType::ByBinWidth) width = real_of(axis, prop::BinWidth, width);
        if (t && *t == en::AxisAggregationType::ByNumberOfBins) {
            double count = real_of(axis, prop::NumberOfBins, 0);
            // A fractional number of bins is rounded down: 4.7 over values from 0 to 20 gives 20 /
            // 4 = 5.
            if (count >= 1) width = (hi - lo) / std::floor(std::min(count, 1000.0));
        }
        // The negated test also catches NaN. When all values are equal the width becomes 1, so
        // three 5s end in the one bin [5, 6].
        if (!(width > 0) || !std::isfinite(width)) width = hi > lo ? hi - lo : 1;
        // The small subtraction keeps a quotient that rounding left just above a whole number from
        // adding an empty bin. The result stays between 1 and 1000 bins.
        std::size_t n = static_cast<std::size_t>(std::clamp(std::ceil((hi - lo) / width - 1e-9), 1.0, 1000.0));
        std::vector<double> counts(n, 0);
        for (double v : vs) {
            // Taking the ceiling less one puts a value on a boundary into the lower bin: from 0
            // with width 5, the value 5 gives 0 and 5.1 gives 1. The lowest value gives -1, which
            // the clamp below lifts to 0.
            double at = std::ceil((v - lo) / width - 1e-9) - 1;
            // Where the limit of 1000 bins cuts the range short, the values beyond it are counted
            // in the last bin.
            counts[std::min(n - 1, static_cast<std::size_t>(std::clamp(at, 0.0, 1000.0)))] += 1;
        }
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({(i ? "(" : "[") + bound(lo + i * width) + ", " + bound(lo + (i + 1) * width) + "]", counts[i]});
    }
    if (has_over) out.push_back({">" + bound(over), above});
    return out;
}

// Interpolates linearly between neighbours; `sorted` must be ascending and not empty. For 1, 2, 3,
// 4 and q 0.25, the position is 0.75, giving 1 + 0.75 * 1 = 1.75.
double quantile(const std::vector<double>& sorted, double q) {
    double at = q * (sorted.size() - 1);
    std::size_t i = static_cast<std::size_t>(at);
    return i + 1 < sorted.size() ? sorted[i] + (at - i) * (sorted[i + 1] - sorted[i]) : sorted.back();
}

// Columns side by side without gaps, their values on a value axis; returns the mapping.
Mapping adjacent_columns(cairo_t* cr, const Plot& columns, const Area& plot, const Rgb& fill) {
    Gen axis = axis_of(columns, prop::VerticalAxis);
    // Starting at the bottom edge with a negative extent makes larger values map to smaller y.
    Mapping map = mapping_for(columns, value_range(columns), axis.get(), plot.y + plot.h, -plot.h);
    value_axis(cr, map, plot, true, axis.get(), u"General");
    std::size_t n = point_count(columns);
    category_axis(cr, columns, n, plot, false);
    // Columns grow from zero or, where the scale leaves zero out, from its nearest end, so they
    // stay within the plot.
    double band = plot.w / std::max<std::size_t>(n, 1), zero = map.at(std::clamp(0.0, map.s.min, map.s.max));
    for (std::size_t i = 0; i < n; ++i) {
        double top = map.at(columns.values[0][i]);
        cairo_rectangle(cr, plot.x + i * band, std::min(top, zero), band, std::fabs(zero - top));
        colour(cr, fill);
        // The path is kept so that the white outline can follow the same rectangle; it is what
        // separates the touching columns.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        label_at(cr, columns.label_of(0, i), label_text(columns, 0, i), plot.x + (i + 0.5) * band, top - 2, 0.5, 1);
    }
    return map;
}

}  // namespace

void draw_histogram(cairo_t* cr, const Plot& p, Area plot, bool pareto) {
    if (p.values.empty() || p.values[0].empty()) return;
    // The bins or sorted categories become a one-series plot of their own, so both chart kinds
    // share the column drawing.
    Plot columns;
    columns.chart = p.chart;
    columns.kind = ChartKind{Family::column, false, Stacking::none};
    columns.labels = {p.labels.empty() ? Labels{} : p.labels[0]};
    columns.formats = {u"General"};
    columns.values.emplace_back();
    if (pareto) {
        std::vector<std::size_t> order(p.values[0].size());
        std::iota(order.begin(), order.end(), 0);
        // Indices are sorted rather than values, so each category can follow its value; ties keep
        // their source order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return p.values[0][a] > p.values[0][b]; });
        for (std::size_t i : order) {
            columns.values[0].push_back(p.values[0][i]);
            columns.categories.push_back(i < p.categories.size() ? p.categories[i] : std::to_string(i + 1));
        }
    } else {
        for (const Bin& bin : bins_of(p, axis_of(p, prop::HorizontalAxis).get())) {
            columns.values[0].push_back(bin.count);
            columns.categories.push_back(bin.name);
        }
    }
    // This has to precede the columns, as the line reuses the narrowed width to sit on their
    // centres.
    if (pareto) plot.w -= 30;  // room for the percentages at the right
    adjacent_columns(cr, columns, plot, p.colour_of(0));
    if (!pareto) return;
    const auto& vs = columns.values[0];
    double total = 0;
    // Negative values count as nothing here and in the running sum, so the line never falls and
    // ends at 100 %.
    for (double v : vs) total += std::max(v, 0.0);
    if (total <= 0) return;
    Mapping share{Scale{0, 1, 0.1, 0.02}, plot.y + plot.h, -plot.h, false};
    value_axis(cr, share, plot, true, nullptr, u"0%", true);
    colour(cr, p.accent(1));
    cairo_set_line_width(cr, 2.25);
    // Values 5, 3, 2 put the line's points at 0.5, 0.8 and 1.
    double run = 0, band = plot.w / vs.size();
    for (std::size_t i = 0; i < vs.size(); ++i) {
        run += std::max(vs[i], 0.0);
        (i ? cairo_line_to : cairo_move_to)(cr, plot.x + (i + 0.5) * band, share.at(run / total));
    }
    cairo_stroke(cr);
}

void draw_box_whisker(cairo_t* cr, const Plot& p, Area plot) {
    std::size_t m = p.values.size();
    Range r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
    for (const auto& s : p.values)
        for (double v : s) r.low = std::min(r.low, v), r.high = std::max(r.high, v);
    // The low end is still infinite when no series holds a value, and then nothing is drawn.
    if (!m || !std::isfinite(r.low)) return;
    Gen axis = axis_of(p, prop::VerticalAxis);
    Mapping map = mapping_for(p, r, axis.get(), plot.y + plot.h, -plot.h);
    value_axis(cr, map, plot, true, axis.get(), source_format(p));
    double band = plot.w / m;
    for (std::size_t k = 0; k < m; ++k) {
        std::vector<double> sorted = p.values[k];
        // An empty series is skipped but keeps its slot, so the others don't move.
        if (sorted.empty()) continue;
        std::sort(sorted.begin(), sorted.end());
        double q1 = quantile(sorted, 0.25), q2 = quantile(sorted, 0.5), q3 = quantile(sorted, 0.75);
        // For 1, 2, 3, 4, 20 the quartiles are 2 and 4 and the reach is 3, so the whiskers end at
        // 1 and 4, and 20 becomes a dot. Starting from the quartiles keeps a whisker from ending
        // inside the box.
        double reach = 1.5 * (q3 - q1), low = q1, high = q3;
        for (double v : sorted) {
            if (v >= q1 - reach) low = std::min(low, v);
            if (v <= q3 + reach) high = std::max(high, v);
        }
        double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
        double cx = plot.x + (k + 0.5) * band, half = band * 0.25;
        colour(cr, kDark);
        cairo_set_line_width(cr, 1);
        // One line runs from whisker to whisker; the box filled afterwards hides its middle part.
        cairo_move_to(cr, cx, map.at(low)), cairo_line_to(cr, cx, map.at(high));
        cairo_move_to(cr, cx - half / 2, map.at(low)), cairo_line_to(cr, cx + half / 2, map.at(low));
        cairo_move_to(cr, cx - half / 2, map.at(high)), cairo_line_to(cr, cx + half / 2, map.at(high));
        cairo_stroke(cr);
        colour(cr, p.colour_of(k));
        cairo_rectangle(cr, cx - half, map.at(q3), 2 * half, map.at(q1) - map.at(q3));
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1.5);
        // The median line and the mean's cross are white, so they must come after the box's fill.
        cairo_move_to(cr, cx - half, map.at(q2)), cairo_line_to(cr, cx + half, map.at(q2));
        double my = map.at(mean);
        cairo_move_to(cr, cx - 3, my - 3), cairo_line_to(cr, cx + 3, my + 3);
        cairo_move_to(cr, cx + 3, my - 3), cairo_line_to(cr, cx - 3, my + 3);
        cairo_stroke(cr);
        colour(cr, kDark);
        for (double v : sorted)
            if (v < low || v > high) cairo_arc(cr, cx, map.at(v), 2.5, 0, 2 * M_PI), cairo_fill(cr);
        colour(cr, text_style(TextRole::labels).colour);
        text_at(cr, k < p.series_names.size() ? p.series_names[k] : std::to_string(k + 1), cx, plot.y + plot.h + 3,
                label_size(), 0.5, 0);
    }
}

}  // namespace velmora::standin::render::chart
