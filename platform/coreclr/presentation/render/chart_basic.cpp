// Columns and bars (clustered, stacked, 100 %; boxes in 3-D), lines (with markers,
// straight or smooth) and areas, pie and doughnut slices (exploded where
// they say, a pie's smaller points in a second pie or bar), scatter points and bubbles (their areas
// following their sizes, the largest a quarter of the plot across), each with its
// data labels where its series shows them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "presentation/render/chart_plot.h"
#include "presentation/render/layers.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::chart {

using ChartTypes = struct enums::Velmora::Dudeze::Charts::ChartType;

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

// LegendDataLabelPosition's members.
using Position = struct en::LegendDataLabelPosition;
bool at(const Labels& l, int64_t position) { return l.position == position; }

// Values as the chart stacks them: running sums, or shares of the category's total (the sums of the positive
// and the negative values apart for columns and bars; one running sum for lines and areas, of the values'
// magnitudes where percent-stacked, as LibreOffice stacks them).
std::vector<std::vector<double>> stacked(const Plot& p, std::vector<std::vector<double>>* bases) {
    bool running = charts::running_stack(p.kind.family);
    std::vector<std::vector<double>> tops = p.values;
    if (p.kind.stacking == Stacking::none) return tops;
    std::size_t n = point_count(p);
    bases->assign(p.values.size(), std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        double total = 0, up = 0, down = 0;
        for (const auto& s : p.values) total += i < s.size() ? std::fabs(s[i]) : 0;
        for (std::size_t k = 0; k < p.values.size(); ++k) {
            double v = i < p.values[k].size() ? p.values[k][i] : 0;
            if (p.kind.stacking == Stacking::percent) v = total > 0 ? (running ? std::fabs(v) : v) / total : 0;
            double& run = v >= 0 || running ? up : down;
            (*bases)[k][i] = run;
            run += v;
            if (i < tops[k].size()) tops[k][i] = run;
        }
    }
    return tops;
}

bool marked_line(int64_t at) {
    return at == ChartTypes::LineWithMarkers || at == ChartTypes::StackedLineWithMarkers ||
           at == ChartTypes::PercentsStackedLineWithMarkers;
}
}  // namespace

bool with_markers(const Plot& p) { return marked_line(p.type); }

SeriesKey series_key(int64_t type) {
    ChartKind kind{};
    if (!charts::chart_kind(type, kind)) return {};
    if (kind.family == Family::line && !kind.three_d) return {true, marked_line(type)};  // 3-D lines' a square
    if (kind.family != Family::scatter) return {};
    bool lines_only = type == ChartTypes::ScatterWithSmoothLines || type == ChartTypes::ScatterWithStraightLines;
    return {type != ChartTypes::ScatterWithMarkers, !lines_only};
}

namespace {

// A path through the points: straight segments, or a Catmull-Rom curve
// through each point (as cubic Beziers, the ends' neighbours the ends themselves).
// `first` to `last`: the points of one run of the path (the curve's
// neighbours taken from the whole).
void through(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, bool smooth, std::size_t first = 0,
             std::size_t last = SIZE_MAX) {
    last = std::min(last, pts.size() - 1);
    for (std::size_t i = first; i <= last && i < pts.size(); ++i) {
        if (i == first) {
            cairo_move_to(cr, pts[i].first, pts[i].second);
            continue;
        }
        if (!smooth) {
            cairo_line_to(cr, pts[i].first, pts[i].second);
            continue;
        }
        const auto& a = pts[i > 1 ? i - 2 : 0];
        const auto& b = pts[i - 1];
        const auto& c = pts[i];
        const auto& d = pts[i + 1 < pts.size() ? i + 1 : i];
        cairo_curve_to(cr, b.first + (c.first - a.first) / 6, b.second + (c.second - a.second) / 6,
                       c.first - (d.first - b.first) / 6, c.second - (d.second - b.second) / 6, c.first, c.second);
    }
}


// The line through the points, stroked with round joins in runs of a few
// points with a disc where two runs meet (what the join there draws): one
// long path that crosses itself costs the stroker more per point the longer
// it is. A translucent line is drawn whole first, then painted once.
void stroke_series(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, bool smooth, double width) {
    constexpr std::size_t kRun = 8;  // segments a stroke
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (pts.size() <= kRun + 1) {
        cairo_new_path(cr);
        through(cr, pts, smooth);
        cairo_stroke(cr);
        return;
    }
    double r, g, b, a = 1;
    bool translucent = cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a) != CAIRO_STATUS_SUCCESS || a < 1;
    if (translucent) cairo_push_group(cr);
    for (std::size_t first = 0; first + 1 < pts.size(); first += kRun) {
        std::size_t last = std::min(first + kRun, pts.size() - 1);
        cairo_new_path(cr);
        through(cr, pts, smooth, first, last);
        cairo_stroke(cr);
        if (last + 1 < pts.size()) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, pts[last].first, pts[last].second, width / 2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    if (translucent) {
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

// The walls of a 3-D plot's box over `front` and its value axis (`vertical` or across): on the back wall's edge
// at the first category (the grid on the back wall); at right angles, as LibreOffice sets it, the grid carried
// across the side wall (or the floor) and, the categories in order, the labels beside its front edge.
void deep_value_axis(cairo_t* cr, const Plot& p, const View& view, const Area& front, const gs::GenObject* axis,
                     bool vertical) {
    auto on_front = [&] {
        return mapping_for(p, value_range(p), axis, vertical ? front.y + front.h : front.x, vertical ? -front.h : front.w);
    };
    if (view.camera) {
        draw_walls(cr, p, view, front);
        // on the wall behind the side the viewer sees (the floor under the bars), on to the back wall's far side
        const bool left = view.dx >= 0, low = view.dy <= 0;
        const double wall = vertical ? (left ? front.x : front.x + front.w) : (low ? front.y + front.h : front.y);
        const double far = vertical ? (left ? front.x + front.w : front.x) : (low ? front.y : front.y + front.h);
        side_wall_axis(cr, view, on_front(), wall, axis, source_format(p), vertical, true, far, left);
        return;
    }
    View::Point a = view.at(front.x, front.y, 1), b = view.at(front.x + front.w, front.y + front.h, 1);
    Area back{a.x, a.y, b.x - a.x, b.y - a.y};
    draw_walls(cr, p, view, front);
    Mapping on_back = mapping_for(p, value_range(p), axis, vertical ? back.y + back.h : back.x,
                                  vertical ? -back.h : back.w);
    Crossing wall = back_wall_crossing(p, back, vertical);
    bool carried = p.right_angled && (vertical ? view.dx >= 0 : view.dy <= 0);
    wall.shown = !carried || p.reversed;
    value_axis(cr, on_back, back, vertical, axis, source_format(p), false, true, &wall);
    if (carried)
        side_wall_axis(cr, view, on_front(), vertical ? front.x : front.y + front.h, axis, source_format(p), vertical,
                       !p.reversed);
}

// The category labels of a 3-D plot in perspective over the front plane `plane`: each below (left of, `across`)
// the front edge of the plane where the category axis crosses the values at `line`, at its category's middle.
void camera_categories(cairo_t* cr, const Plot& p, std::size_t n, const View& view, const Area& plane, bool across,
                       double line) {
    Gen axis = axis_of(p, prop::HorizontalAxis);
    if (!n || (axis && !charts::flag(*axis, prop::IsVisible, true))) return;
    const TextStyle style = style_of_part(axis.get(), TextRole::labels);
    const double slots = p.slot_count(n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = (p.slot_of(i) + 0.5) / slots;
        if (p.reversed) t = 1 - t;
        const std::string name = i < p.categories.size() ? p.categories[i] : std::to_string(i + 1);
        if (across) {
            const View::Point q = view.at(line, plane.y + plane.h * (1 - t), 0);
            text_at(cr, name, q.x - kTickGap, q.y, style, 1, 0.5);
        } else {
            const View::Point q = view.at(plane.x + plane.w * t, line, 0);
            text_at(cr, name, q.x, q.y + below_gap(style), style, 0.5, 0);
        }
    }
}

// The series' names of a 3-D plot in rows beside its box's far side where the values cross it at `line`, each at
// its row's middle (seen from the right and above).
void series_names(cairo_t* cr, const Plot& p, const View& view, const Area& plane, double line) {
    Gen series_axis = view.dx >= 0 && view.dy <= 0 ? axis_of(p, prop::SeriesAxis) : nullptr;
    if (!series_axis || !charts::flag(*series_axis, prop::IsVisible, true)) return;
    TextStyle style = style_of_part(series_axis.get(), TextRole::labels);
    const double rows = static_cast<double>(p.values.size());
    for (std::size_t k = 0; k < p.values.size() && k < p.series_names.size(); ++k) {
        View::Point at = view.at(plane.x + plane.w, line, (k + 0.5) / rows);
        text_at(cr, p.series_names[k], at.x + kTickGap / 2, at.y + 2, style, 0, 0.5);
    }
}

}  // namespace

bool in_rows(const Plot& p) {
    return p.kind.three_d && (p.type == ChartTypes::Column3D || p.type == ChartTypes::Cylinder3D ||
                              p.type == ChartTypes::Cone3D || p.type == ChartTypes::Pyramid3D);
}

double bar_box_share(const Plot& p) {
    std::size_t n = point_count(p);
    bool clustered = p.kind.stacking == Stacking::none, rows = in_rows(p);
    double gap = p.gaps.empty() ? 1.5 : p.gaps.front();
    double overlap = clustered && !p.overlaps.empty() ? p.overlaps.front() : 1;
    double across = clustered && !rows ? p.values.size() : 1;
    return (rows ? p.values.size() : 1.0) * (1 + gap) / (p.slot_count(n) * (across - (across - 1) * overlap + gap));
}

double oblique_depth(double share, double length, double turn) {
    return share * length / (1 + share * std::fabs(std::sin(turn * M_PI / 180)));
}

double bar_box_depth(const Plot& p, double length) {
    return oblique_depth(bar_box_share(p), length, p.kind.family == Family::bar ? p.rot_x : p.rot_y);
}

// How far a 3-D bar's label stands from its anchor at right angles (points), beside it and over or under it:
// LibreOffice's 2.6 mm and the room its label box keeps about the words
constexpr double kLabelGapAcross = 8.4, kLabelGapUp = 9.8;

void draw_bars(cairo_t* cr, const Plot& p, Area plot, const Mapping* shared) {
    bool horizontal = p.kind.family == Family::bar;
    std::size_t n = point_count(p), m = p.values.size();
    if (!n || !m) return;
    // the value axis, along the bars whichever way they lie
    Gen axis = axis_of(p, prop::VerticalAxis);
    // In 3-D the bars stand in a box: the grid on its back wall, the bars between its front and back.
    bool deep = !shared && p.kind.three_d;
    bool clustered = p.kind.stacking == Stacking::none;
    // A slot a category (on a date axis, a base unit of time) holds its bars and the gap, both
    // in bar widths; neighbouring bars overlap by their share (stacked ones wholly).
    double gap = p.gaps.empty() ? 1.5 : p.gaps.front();
    double overlap = clustered && !p.overlaps.empty() ? p.overlaps.front() : 1;
    // a 3-D column chart of its series in rows, the first in front
    const bool rowed = deep && in_rows(p);
    std::size_t across = clustered && !rowed ? m : 1;
    const std::size_t rows = rowed ? m : 1;
    // In 3-D the bars stand a box deep between its front and back (at right angles, a bar and its gap deep)
    double z0 = 0.25, z1 = 0.75;
    View view;
    if (deep) {
        Area front;
        // at right angles a box of no perspective whatever the chart's depth, as LibreOffice draws it: as deep
        // as a bar and its gap of the front's slots, the bars half as deep as the box in its middle
        double length = horizontal ? plot.h : plot.w;
        if (p.right_angled) view = view_of(p, plot, bar_box_depth(p, length), front, true);
        else view = camera_view(p, plot, bar_box_share(p) * length / plot.w, front);
        deep_value_axis(cr, p, view, front, axis.get(), !horizontal);
        plot = front;
    }
    Mapping map = shared ? *shared
                         : mapping_for(p, value_range(p), axis.get(), horizontal ? plot.x : plot.y + plot.h,
                                       horizontal ? plot.w : -plot.h);
    // In 2-D the category axis crosses the values where it says, its labels drawn over the bars.
    Crossing cross = category_crossing(p, map, plot, horizontal);
    // in 3-D at right angles the category labels stand over the box's front where the values cross it
    bool front_labels = deep && p.right_angled;
    if (!shared) {
        Crossing values = value_crossing(p, plot, !horizontal);
        if (!deep) value_axis(cr, map, plot, !horizontal, axis.get(), source_format(p), false, true, &values, side_label_gap(axis.get()));
        if (!deep) category_axis(cr, p, n, plot, horizontal, &cross, AxisLayer::under);
        else if (!front_labels && !view.camera) category_axis(cr, p, n, plot, horizontal, nullptr, AxisLayer::all);
    }
    std::vector<std::vector<double>> bases;
    auto tops = stacked(p, &bases);
    double band = (horizontal ? plot.h : plot.w) / p.slot_count(n);
    double bar = band / (across - (across - 1) * overlap + gap), pitch = bar * (1 - overlap);
    // clustered bars stand on the category axis
    double zero = deep ? (map.log ? map.s.min : std::clamp(0.0, map.s.min, map.s.max)) : cross.value;
    // category by category from the left (from the bottom), so that a bar's side lies behind the next one's front
    // (in rows the back row's first)
    for (std::size_t step = 0; step < n * rows; ++step)
        for (std::size_t k = rowed ? m - 1 - step / n : 0, i = p.reversed ? n - 1 - step % n : step % n;
             k < (rowed ? m - step / n : m); ++k) {
            if (i >= p.values[k].size()) continue;
            double base = clustered ? zero : bases[k][i];
            double a = map.at(base), b = map.at(tops[k][i]);
            if (rowed) z0 = (k + 0.25) / static_cast<double>(rows), z1 = (k + 0.75) / static_cast<double>(rows);
            double offset = gap * bar / 2 + (clustered && !rowed ? k * pitch : 0);
            double along = p.slot_of(i) * band + offset;
            if (p.reversed) along = (horizontal ? plot.h : plot.w) - along - bar;
            Rgb shown = p.colour_at(k, i);
            colour(cr, shown);
            const fill::Fill* paint = p.paint_at(k, i);
            if (deep && horizontal)
                draw_box(cr, view, shown, a, plot.y + plot.h - along - bar, b, plot.y + plot.h - along, z0, z1, paint);
            else if (deep) draw_box(cr, view, shown, plot.x + along, a, plot.x + along + bar, b, z0, z1, paint);
            else {
                if (horizontal) cairo_rectangle(cr, std::min(a, b), plot.y + plot.h - along - bar, std::fabs(b - a), bar);
                else cairo_rectangle(cr, plot.x + along, std::min(a, b), bar, std::fabs(b - a));
                // a gradient, pattern or picture of its own over the bar
                fill_with(cr, paint);
            }
            std::string text = label_text(p, k, i);
            if (text.empty()) continue;
            // Along the bar: outside its end (the default of clustered bars), inside its end or
            // base, or at its centre (the default of stacked ones).
            const Labels& l = p.label_of(k, i);
            double dir = b >= a ? 1 : -1;  // the page direction from base to end
            bool centred = at(l, Position::Center) || (!clustered && !at(l, Position::OutsideEnd) &&
                                                        !at(l, Position::InsideEnd) && !at(l, Position::InsideBase));
            if (deep) {
                // as LibreOffice places them: an anchor on the bar's front face at its end or base (a centred
                // label's in the bar's middle, halfway deep) seen as the box is (in perspective through its
                // camera), the label a fixed distance from it away from the bar (toward the base inside the end)
                double middle = horizontal ? plot.y + plot.h - along - bar / 2 : plot.x + along + bar / 2;
                double end = at(l, Position::InsideBase) ? a : centred ? (a + b) / 2 : b, z = centred ? 0.5 : z0;
                View::Point anchor = horizontal ? view.at(end, middle, z) : view.at(middle, end, z);
                double away = centred ? 0 : at(l, Position::InsideEnd) ? -dir : dir, align = away > 0 ? 0 : 1;
                if (centred) label_at(cr, l, text, anchor.x, anchor.y, 0.5, 0.5);
                else if (horizontal) label_at(cr, l, text, anchor.x + away * kLabelGapAcross, anchor.y, align, 0.5);
                else label_at(cr, l, text, anchor.x, anchor.y + away * kLabelGapUp, 0.5, align);
                continue;
            }
            double where = b + dir * 2, align = dir > 0 ? 0 : 1;
            if (at(l, Position::InsideEnd)) where = b - dir * 2, align = 1 - align;
            else if (at(l, Position::InsideBase)) where = a + dir * 2;
            else if (centred) where = (a + b) / 2, align = 0.5;
            if (horizontal) label_at(cr, l, text, where, plot.y + plot.h - along - bar / 2, align, 0.5);
            else label_at(cr, l, text, plot.x + along + bar / 2, where, 0.5, align);
        }
    if (!shared && (!deep || front_labels)) category_axis(cr, p, n, plot, horizontal, &cross, AxisLayer::over);
    // in perspective over the bars, as LibreOffice draws them
    if (!shared && view.camera) camera_categories(cr, p, n, view, plot, horizontal, cross.line);
    if (rowed) series_names(cr, p, view, plot, cross.line);
}

// How deep a 3-D line or area series' row stands at right angles: a share of the box front's width.
constexpr double kRowDepth = 0.203;

void draw_lines(cairo_t* cr, const Plot& p, Area plot, bool area, const Mapping* shared) {
    std::size_t n = point_count(p), m = p.values.size();
    if (!n || !m) return;
    Gen axis = axis_of(p, prop::VerticalAxis);
    // In 3-D each series is a ribbon (an area a slab) in its own row of the box, the first in front.
    bool deep = !shared && p.kind.three_d;
    // at right angles each series' row as deep as a fifth of the front's width, the rows touching (as
    // LibreOffice sets them, whatever the chart's depth)
    double rows = m;
    View view;
    if (deep) {
        Area front;
        const double share = kRowDepth * rows;
        if (p.right_angled)
            view = view_of(p, plot, oblique_depth(share, plot.w, p.rot_y), front, true);
        else view = camera_view(p, plot, std::min(share, 1.0), front);
        deep_value_axis(cr, p, view, front, axis.get(), true);
        plot = front;
    }
    Mapping map = shared ? *shared : mapping_for(p, value_range(p), axis.get(), plot.y + plot.h, -plot.h);
    Crossing cross = category_crossing(p, map, plot, false);
    if (!shared) {
        Crossing values = value_crossing(p, plot, true);
        if (!deep) value_axis(cr, map, plot, true, axis.get(), source_format(p), false, true, &values, side_label_gap(axis.get()));
        if (!deep) category_axis(cr, p, n, plot, false, &cross, AxisLayer::under);
        else if (!p.right_angled && !view.camera) category_axis(cr, p, n, plot, false, nullptr, AxisLayer::all);
    }
    std::vector<std::vector<double>> bases;
    auto tops = stacked(p, &bases);
    auto x_at = [&](std::size_t i) {
        double t = (p.slot_of(i) + 0.5) / p.slot_count(n);
        return plot.x + plot.w * (p.reversed ? 1 - t : t);
    };
    // areas reach down (or up) to the category axis; in 3-D at right angles down to the box's floor
    double floor_value = !deep ? cross.value
                         : map.log || p.right_angled || view.camera ? map.s.min
                                                     : std::clamp(0.0, map.s.min, map.s.max);
    // the first series in front, but stacked areas each over the one it stands on (where values of both signs
    // make them overlap), as LibreOffice paints them
    bool upward = area && p.kind.stacking != Stacking::none;
    for (std::size_t step = 0; step < m; ++step) {
        std::size_t k = upward ? step : m - 1 - step;
        const auto& ys = tops[k];
        if (ys.empty()) continue;
        colour(cr, p.colour_of(k));
        std::vector<std::pair<double, double>> pts;
        for (std::size_t i = 0; i < ys.size(); ++i) pts.emplace_back(x_at(i), map.at(ys[i]));
        if (deep) {
            double z0 = k / rows, z1 = (k + 1) / rows;
            const Rgb& c = p.colour_of(k);
            const fill::Fill* paint = p.series_paint(k);
            auto base_at = [&](std::size_t i) { return map.at(bases.empty() ? floor_value : bases[k][i]); };
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                auto [xa, ya] = pts[i];
                auto [xb, yb] = pts[i + 1];
                // a segment's face is lit as it faces up (in perspective by the scene's light)
                const std::vector<View::Point> ribbon{view.at(xa, ya, z0), view.at(xb, yb, z0), view.at(xb, yb, z1),
                                                      view.at(xa, ya, z1)};
                if (view.camera) {
                    const View::Point along = view.scene_step(xa, ya, xb, yb);
                    const double sign = along.x >= 0 ? 1 : -1;
                    face(cr, scaled(c, view.brightness(-sign * along.y, sign * along.x, 0)), 1, ribbon, paint);
                    continue;
                }
                double up = std::fabs(xb - xa) / std::hypot(xb - xa, yb - ya);
                face(cr, c, area ? 1.2 : 0.75 + 0.35 * up, ribbon, paint);
            }
            if (area) {
                std::size_t last = p.reversed ? 0 : pts.size() - 1;  // the rightmost point
                face(cr, view.camera ? scaled(c, view.brightness(1, 0, 0)) : c, view.camera ? 1 : 0.7,
                     {view.at(pts[last].first, pts[last].second, z0), view.at(pts[last].first, pts[last].second, z1),
                      view.at(pts[last].first, base_at(last), z1), view.at(pts[last].first, base_at(last), z0)}, paint);
                std::vector<View::Point> front_face;
                for (const auto& [x, y] : pts) front_face.push_back(view.at(x, y, z0));
                for (std::size_t i = pts.size(); i-- > 0;) front_face.push_back(view.at(pts[i].first, base_at(i), z0));
                face(cr, view.camera ? scaled(c, view.brightness(0, 0, 1)) : c, 1, front_face, paint);
            } else {
                // the ribbon's front edge, so that a ribbon seen edge-on still shows
                colour(cr, c);
                cairo_new_path(cr);
                for (const auto& [x, y] : pts) cairo_line_to(cr, view.at(x, y, z0).x, view.at(x, y, z0).y);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            continue;
        }
        if (area) {
            through(cr, pts, false);
            for (std::size_t i = ys.size(); i-- > 0;)
                cairo_line_to(cr, x_at(i), map.at(bases.empty() ? floor_value : bases[k][i]));
            cairo_close_path(cr);
            fill_with(cr, p.series_paint(k));
        } else {
            if (p.lined(k)) stroke_series(cr, pts, k < p.smooth.size() && p.smooth[k], kSeriesLine);
            if (with_markers(p))
                for (std::size_t i = 0; i < ys.size(); ++i) {
                    colour(cr, p.marker_at(k, i));
                    draw_marker(cr, p.marker_symbol(k, i), MarkerShape::automatic, x_at(i), map.at(ys[i]),
                                p.marker_half(k, i, kMarkerHalf), p.place_of(k));
                }
        }
    }
    for (std::size_t k = 0; k < m; ++k)
        for (std::size_t i = 0; i < tops[k].size(); ++i) {
            std::string text = label_text(p, k, i);
            if (text.empty()) continue;
            double x = x_at(i), y = map.at(tops[k][i]);
            const Labels& l = p.label_of(k, i);
            if (deep && p.right_angled) {
                // in 3-D on the front of the series' row: a line's at its point, an area's halfway down
                double down = area ? map.at(bases.empty() ? floor_value : bases[k][i]) : y;
                View::Point at = view.at(x, (y + down) / 2, k / rows);
                label_at(cr, l, text, at.x, at.y, 0.5, 0.5);
            } else if (area) label_at(cr, l, text, x, (y + map.at(bases.empty() ? floor_value : bases[k][i])) / 2, 0.5, 0.5);
            else if (at(l, Position::Bottom)) label_at(cr, l, text, x, y + 5, 0.5, 0);
            else if (at(l, Position::Left)) label_at(cr, l, text, x - 5, y, 1, 0.5);
            else if (at(l, Position::Right)) label_at(cr, l, text, x + 5, y, 0, 0.5);
            else if (at(l, Position::Center)) label_at(cr, l, text, x, y, 0.5, 0.5);
            else label_at(cr, l, text, x, y - 5, 0.5, 1);
        }
    // (in 3-D at right angles over the box's front where the values cross it)
    if (!shared && (!deep || p.right_angled)) category_axis(cr, p, n, plot, false, &cross, AxisLayer::over);
    if (!shared && view.camera) camera_categories(cr, p, n, view, plot, false, cross.line);
    if (deep && (p.right_angled || view.camera)) series_names(cr, p, view, plot, cross.line);
}

namespace {

// The points a pie of pie or bar of pie moves to its second plot: the last
// ones by position (two unless the chart says), those under a value, or
// those under a percentage of the total.
std::vector<bool> second_plot_points(const Plot& p, const std::vector<double>& vs, double total) {
    namespace ps = velmora::standin::enums::Velmora::Dudeze::Charts;
    std::size_t n = vs.size();
    std::vector<bool> second(n, false);
    if ((p.split_by == ps::PieSplitType::ByValue || p.split_by == ps::PieSplitType::ByPercentage) && p.split_at >= 0) {
        for (std::size_t i = 0; i < n; ++i) {
            double v = std::max(vs[i], 0.0);
            second[i] = (p.split_by == ps::PieSplitType::ByValue ? v : 100 * v / total) < p.split_at;
        }
        return second;
    }
    double wanted = p.split_by == ps::PieSplitType::ByPos && p.split_at >= 0 ? std::floor(p.split_at) : 2;
    std::size_t count = n > 1 ? std::min<std::size_t>(n - 1, static_cast<std::size_t>(std::max(wanted, 0.0))) : 0;
    for (std::size_t i = n - count; i < n; ++i) second[i] = true;
    return second;
}

struct Placed {
    const Labels* labels;
    std::string text;
    // where label_at draws it; a best-fit label past the rim: its line box's top left (ax, ay unused)
    double x, y, ax, ay;
    // a pie's label past the rim: kOutside (outside end) or kMovable (best fit), its slice's middle (c, s)
    // and the point of the rim there (rx, ry); whether move_apart moved it
    int past = 0;
    double c = 0, s = 0, rx = 0, ry = 0;
    bool moved = false;
};
constexpr int kOutside = 1, kMovable = 2;

// A best-fit label's line box as LibreOffice lays a chart's text out: on a 96 dpi device, its font at a whole
// number of pixels per em, each glyph's advance and the font's ascent and descent whole pixels (its text's
// advance and its font's ascent over its descent where the font cannot be measured so); the baseline from its top.
struct LineBox {
    double w, h, ascent;
};
LineBox line_box_of(cairo_t* cr, const Labels& l, const std::string& text) {
    use_style(cr, l.style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_font_extents_t f;
    cairo_font_extents(cr, &f);
    LineBox out{e.x_advance, f.ascent + f.descent, f.ascent};
    constexpr double kPixel = 72.0 / 96;
    const double ppem = std::round(l.style.size / kPixel);
    if (!(ppem > 0) || ppem > 4096) return out;
    cairo_matrix_t size, device;
    cairo_matrix_init_scale(&size, ppem, ppem);
    cairo_matrix_init_identity(&device);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* font = cairo_scaled_font_create(cairo_get_font_face(cr), &size, &device, options);
    cairo_font_options_destroy(options);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS &&
        cairo_scaled_font_text_to_glyphs(font, 0, 0, text.c_str(), static_cast<int>(text.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        double pixels = 0;
        for (int i = 0; i < count; ++i) {
            cairo_text_extents_t g;
            cairo_scaled_font_glyph_extents(font, &glyphs[i], 1, &g);
            pixels += std::round(g.x_advance);
        }
        cairo_font_extents_t m;
        cairo_scaled_font_extents(font, &m);
        out = {pixels * kPixel, (std::round(m.ascent) + std::round(m.descent)) * kPixel, std::round(m.ascent) * kPixel};
    }
    cairo_glyph_free(glyphs);
    cairo_scaled_font_destroy(font);
    return out;
}

// Draws a placed label: by its line box where it stands so, else as label_at places it.
void draw_placed(cairo_t* cr, const Placed& l) {
    if (l.past != kMovable) return label_at(cr, *l.labels, l.text, l.x, l.y, l.ax, l.ay);
    const LineBox b = line_box_of(cr, *l.labels, l.text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, l.text.c_str(), &e);
    // (the point label_at aligns by the ink's top left that starts the pen there)
    label_at(cr, *l.labels, l.text, l.x + e.x_bearing, l.y + b.ascent + e.y_bearing, 0, 0);
}

// A doughnut's ring: series `series`'s, from `inner` (a share of the radius) to the radius.
struct Ring {
    std::size_t series = 0;
    double inner = 0.5;
};

// The path of a slice from `angle` over `sweep` of a pie (a ring from `inner` of the radius) at (cx, cy),
// moved out along its middle by `out` (a share of the radius).
void slice_path(cairo_t* cr, double cx, double cy, double r, double angle, double sweep, double out, double inner) {
    double mid = angle + sweep / 2;
    cx += out * r * std::cos(mid), cy += out * r * std::sin(mid);
    cairo_new_path(cr);
    if (inner > 0) {
        cairo_arc(cr, cx, cy, r, angle, angle + sweep);
        cairo_arc_negative(cr, cx, cy, r * inner, angle + sweep, angle);
    } else {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, angle, angle + sweep);
    }
    cairo_close_path(cr);
}

// How a label past a slice's rim stands: `kOutsideGap` out from the rim on the slice's middle, its box beside
// that point in the quarter the slice points to (centred where it points within 5 degrees of an axis), as
// LibreOffice places it.
constexpr double kOutsideGap = 4;
struct Outside {
    double ax, ay;
};
Outside outside_alignment(double c, double s) {
    const double axis = std::sin(5 * M_PI / 180);
    auto side = [axis](double v) { return v >= axis ? 0.0 : v <= -axis ? 1.0 : 0.5; };
    return {side(c), side(s)};
}

// The box a pie's label takes: its text's advance and size, with its padding.
struct LabelBox {
    double w, h;
};
LabelBox label_box_of(cairo_t* cr, const Labels& l, const std::string& text) {
    const double size = l.style.size, pad = l.box ? size * 0.12 : 0;
    return {text_width(cr, text, l.style) + 2 * pad, size + 2 * pad};
}

// A best-fit label that does not fit its slice, as LibreOffice places it past the rim: its line box beside the
// point `kPastGap` (1.5 mm) out from the rim's point (rx, ry) on the slice's middle (c, s), in the quarter the
// slice points to as outside_alignment gives; within a point of LibreOffice's over start angles and sizes.
constexpr double kPastGap = 4.25;
Placed past_rim(cairo_t* cr, const Labels& l, const std::string& text, double rx, double ry, double c, double s) {
    const LineBox b = line_box_of(cr, l, text);
    const Outside o = outside_alignment(c, s);
    return {&l, text, rx + kPastGap * c - o.ax * b.w, ry + kPastGap * s - o.ay * b.h, 0, 0, kMovable, c, s, rx, ry};
}

struct Box {
    double x0, y0, x1, y1;
};

// LibreOffice's separation of a pie's crowded labels past the rim (where one of them is a best-fit label;
// outside-end ones alone it leaves overlapping): each run of labels that overlap (or touch) their neighbours,
// from its middle label on, moves the later labels the way the slices run and the earlier ones back, each away
// from every label between it and the middle it still overlaps, along the tangent of its slice's middle rounded
// to the nearest of eight directions, by the overlap across that tangent (the height where it runs diagonally)
// and a gap of a fiftieth of the chart (half of the sum for the label after the middle pair of a run of an even
// count); a move that would leave the chart is not made; again while labels overlap, at most 50 times.
// Best-fit labels overlap by their line boxes (within half a point of LibreOffice's pictures over start
// angles); outside-end ones by their text's boxes a point wider, as high as 1.17 of their text's size, 1.1
// points farther out.
void move_apart(cairo_t* cr, const Plot& p, std::vector<Placed>& placed) {
    std::vector<Placed*> run;
    bool movable = false;
    for (Placed& l : placed)
        if (l.past) run.push_back(&l), movable |= l.past == kMovable;
    const std::size_t n = run.size();
    if (n < 2 || !movable) return;
    std::vector<LineBox> sizes;
    for (const Placed* l : run) sizes.push_back(line_box_of(cr, *l->labels, l->text));
    auto box = [&](std::size_t k) {
        const Placed& l = *run[k];
        if (l.past == kMovable) return Box{l.x, l.y, l.x + sizes[k].w, l.y + sizes[k].h};
        const double w = sizes[k].w + 1, high = 1.17 * l.labels->style.size;
        const double x0 = l.x + 1.1 * l.c - l.ax * w, y0 = l.y + 1.1 * l.s - l.ay * high;
        return Box{x0, y0, x0 + w, y0 + high};
    };
    // the overlap of two labels' boxes (touching ones overlap by nothing), none where they stand apart
    auto overlap = [&](std::size_t a, std::size_t b) -> std::optional<std::pair<double, double>> {
        const Box u = box(a), v = box(b);
        const double across = std::min(u.x1, v.x1) - std::max(u.x0, v.x0), down = std::min(u.y1, v.y1) - std::max(u.y0, v.y0);
        if (across < 0 || down < 0) return std::nullopt;
        return std::make_pair(across, down);
    };
    const double gap_x = p.width / 50, gap_y = p.height / 50;
    auto move_away = [&](std::size_t k, std::size_t from, bool forward, bool half) {
        const auto o = overlap(k, from);
        if (!o) return;
        Placed& l = *run[k];
        const double tx = -std::round(l.s), ty = std::round(l.c);
        const bool across = std::fabs(tx) > std::fabs(ty);
        const double shift = (across ? o->first + gap_x : o->second + gap_y) * (forward ? 1 : -1) * (half ? 0.5 : 1);
        const Box b = box(k);
        if (p.width > 0 && (b.x0 + shift * tx < 0 || b.x1 + shift * tx > p.width || b.y0 + shift * ty < 0 ||
                            b.y1 + shift * ty > p.height))
            return;
        l.x += shift * tx, l.y += shift * ty, l.moved = true;
    };
    auto next = [n](std::size_t k) { return (k + 1) % n; };
    auto previous = [n](std::size_t k) { return (k + n - 1) % n; };
    for (int pass = 0; pass < 50; ++pass) {
        // the run's first label: the first from the last on that overlaps its next but not its previous one
        bool found = false;
        std::optional<std::size_t> first, last;
        for (std::size_t k = n - 1, seen = 0; seen < n; k = next(k), ++seen) {
            const bool before = overlap(k, previous(k)).has_value(), after = overlap(k, next(k)).has_value();
            found |= before || after;
            if (!before && after) {
                first = k;
                break;
            }
        }
        if (!found) return;
        if (first)
            for (std::size_t k = *first, seen = 0; seen < n; k = next(k), ++seen)
                if (!overlap(k, next(k))) {
                    last = k;
                    break;
                }
        if (!first || !last) first = n - 1, last = 0;
        std::size_t count = 1;
        for (std::size_t k = *first; k != *last; k = next(k)) ++count;
        const bool single = count % 2 != 0;
        std::size_t middle = *first;
        for (std::size_t m = count / 2 + (single ? 1 : 0); m > 1; --m) middle = next(middle);
        const std::size_t back = single ? previous(middle) : middle, on = next(middle);
        for (std::size_t k = on; previous(k) != *last; k = next(k))
            for (std::size_t fix = previous(on); fix != k; fix = next(fix)) move_away(k, fix, true, !single && k == on);
        for (std::size_t k = back; next(k) != *first; k = previous(k))
            for (std::size_t fix = next(back); fix != k; fix = previous(fix)) move_away(k, fix, false, false);
    }
}

// LibreOffice's leader lines, as its pictures draw them: from each best-fit label past the rim to the rim at its
// slice's middle, the nearest point of the label's line box (its font's ascent over its descent across its
// text's advance) to there, a hairline in the label's text colour (whatever line the file sets), none shorter
// than a hundredth of the chart's diagonal, none from a label left where it stood; outside-end labels none;
// none where the labels' showLeaderLines is off.
constexpr double kLeaderLine = 0.12;  // (on a page; a device pixel on a picture)
void leader_lines(cairo_t* cr, const Plot& p, const std::vector<Placed>& placed) {
    if (!p.leader_lines) return;
    const double shortest = std::hypot(p.width, p.height) / 100;
    for (const Placed& l : placed) {
        if (l.past != kMovable || !l.moved) continue;
        const LineBox b = line_box_of(cr, *l.labels, l.text);
        const double x = std::clamp(l.rx, l.x, l.x + b.w), y = std::clamp(l.ry, l.y, l.y + b.h);
        if (!(std::hypot(x - l.rx, y - l.ry) >= shortest)) continue;
        colour(cr, l.labels->style.colour);
        cairo_new_path(cr);
        cairo_move_to(cr, l.rx, l.ry);
        cairo_line_to(cr, x, y);
        cairo_set_line_width(cr, cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE
                                     ? device_pixel(cr)
                                     : kLeaderLine);
        cairo_stroke(cr);
    }
}

// Whether LibreOffice keeps a best-fit label inside its slice of a pie of radius `r`, by rules found by
// measuring its pictures: the slice's half-chord at the rim at least 1.25 times the box's width and 0.52 times
// its height where it fits the pie to the plot, 0.435 of that where it draws the pie so fitted.
constexpr double kFitting = 1, kDrawn = 0.435;
bool fits_inside(double r, double sweep, const LabelBox& box, double share) {
    return sweep >= M_PI || r * std::sin(sweep / 2) >= share * (1.25 * box.w + 0.52 * box.h);
}

// The plot a flat pie is fitted to, as LibreOffice fits a pie with the labels that stand past its rim: the
// labels placed about the pie fitted to `plot` (outside-end ones past the rim, best-fit ones there too where
// they do not fit their slices), then the plot narrowed on each side by as far as they stand past the pie's
// square there.
Area fitted_to_labels(cairo_t* cr, const Plot& p, Area plot, double total, double farthest) {
    const auto& vs = p.values.front();
    const double reach = std::min(plot.w, plot.h) / 2, r = reach / (1 + farthest);
    const double cx = plot.x + plot.w / 2, cy = plot.y + plot.h / 2;
    if (!(r > 1)) return plot;
    double left = 0, right = 0, top = 0, bottom = 0;
    double angle = -M_PI / 2 + p.first_slice * M_PI / 180;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const double share = std::max(vs[i], 0.0) / total, sweep = 2 * M_PI * share, mid = angle + sweep / 2;
        angle += sweep;
        const std::string text = label_text(p, 0, i, share);
        if (text.empty()) continue;
        const Labels& l = p.label_of(0, i);
        const bool best = !at(l, Position::OutsideEnd) && !at(l, Position::InsideEnd) && !at(l, Position::Center);
        const LabelBox box = label_box_of(cr, l, text);
        if (!at(l, Position::OutsideEnd) && !(best && !fits_inside(r, sweep, box, kFitting))) continue;
        const double c = std::cos(mid), s = std::sin(mid);
        const double out = i < p.explosion.size() ? p.explosion[i] : 0.0, d = r * (1 + out) + kOutsideGap;
        double x0, y0, x1, y1;
        if (best) {
            // what a best-fit label moved past the rim takes, as measured in LibreOffice's pictures: a box on
            // the slice's middle, reaching as far out as the label would on an axis, wider by 6 points
            const double centre = 42.6 + 0.108 * r + out * r, half = d + box.h - centre;
            x0 = cx + centre * c - half - 6, x1 = cx + centre * c + half + 6;
            y0 = cy + centre * s - half, y1 = cy + centre * s + half;
        } else {
            const Outside o = outside_alignment(c, s);
            x0 = cx + d * c - o.ax * box.w, y0 = cy + d * s - o.ay * box.h, x1 = x0 + box.w, y1 = y0 + box.h;
        }
        left = std::max(left, cx - reach - x0), right = std::max(right, x1 - cx - reach);
        top = std::max(top, cy - reach - y0), bottom = std::max(bottom, y1 - cy - reach);
    }
    Area fitted{plot.x + left, plot.y + top, plot.w - left - right, plot.h - top - bottom};
    return fitted.w > 2 && fitted.h > 2 ? fitted : plot;
}

// One slice from `angle` over `sweep` of a pie or doughnut at (cx, cy),
// moved out along its middle by `out` (a share of the radius), its label kept for later.
void slice(cairo_t* cr, const Plot& p, std::size_t i, double cx, double cy, double r, double angle, double sweep,
           double out, double share, bool doughnut, std::vector<Placed>& placed, const Ring& ring = {}) {
    slice_path(cr, cx, cy, r, angle, sweep, out, doughnut ? ring.inner : 0);
    double mid = angle + sweep / 2, c = std::cos(mid), s = std::sin(mid);
    cx += out * r * c, cy += out * r * s;
    // a further ring's point: its own fill, else the accent of its place
    if (ring.series == 0) colour(cr, p.colour_of(i));
    else if (ring.series < p.point_colours.size() && i < p.point_colours[ring.series].size() && p.point_colours[ring.series][i])
        colour(cr, *p.point_colours[ring.series][i]);
    else colour(cr, p.accent(i));
    const fill::Fill* paint = p.paint_at(ring.series, i);
    const fill::Fill deep = paint && p.kind.three_d ? in_depth(*paint) : fill::Fill{};
    fill_with(cr, paint && p.kind.three_d ? &deep : paint);
    std::size_t k = ring.series;
    std::string text = k < p.values.size() && i < p.values[k].size() ? label_text(p, k, i, share) : std::string();
    if (text.empty()) return;
    // Inside the slice (best fit, centre, inside end) or outside its arc.
    const Labels& l = p.label_of(k, i);
    // (a doughnut's labels on its ring's middle wherever they are set to stand, as LibreOffice draws them)
    double d = doughnut ? (1 + ring.inner) / 2 : at(l, Position::InsideEnd) ? 0.8 : at(l, Position::Center) ? 0.5 : 0.65;
    if (doughnut) placed.push_back({&l, text, cx + d * r * c, cy + d * r * s, 0.5, 0.5});
    else if (at(l, Position::OutsideEnd)) {
        const Outside o = outside_alignment(c, s);
        placed.push_back({&l, text, cx + (r + kOutsideGap) * c, cy + (r + kOutsideGap) * s, o.ax, o.ay, kOutside, c, s,
                          cx + r * c, cy + r * s});
    } else if (!at(l, Position::InsideEnd) && !at(l, Position::Center)) {
        // best fit: inside by the rim, the label (its box's padding included) 4 points within it, as
        // LibreOffice places it
        const double size = l.style.size, pad = l.box ? size * 0.12 : 0;
        double reach = std::fabs(c) * (text_width(cr, text, l.style) / 2 + pad) + std::fabs(s) * (l.box ? size * 0.575 : size / 2);
        double along = std::max(r - reach - 4, r / 2);
        // (past the rim where it does not fit its slice)
        if (fits_inside(r, sweep, label_box_of(cr, l, text), kDrawn)) {
            placed.push_back({&l, text, cx + along * c, cy + along * s, 0.5, 0.5});
        } else {
            placed.push_back(past_rim(cr, l, text, cx + r * c, cy + r * s, c, s));
        }
    } else placed.push_back({&l, text, cx + d * r * c, cy + d * r * s, 0.5, 0.5});
}

// A pie whose smaller points go to a second pie or a stacked bar on its
// right, joined to the slice that stands for them (in the colour after the
// points') by two lines.
void draw_pie_of_pie(cairo_t* cr, const Plot& p, Area plot, bool bar) {
    const auto& vs = p.values.front();
    double total = 0;
    for (double v : vs) total += std::max(v, 0.0);
    std::vector<bool> second = second_plot_points(p, vs, total);
    double other = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) other += second[i] ? std::max(vs[i], 0.0) : 0;
    double across = 2 + p.split_gap + 2 * p.second_size;
    double r = 0.95 * std::min(plot.h / 2, plot.w / across), r2 = r * p.second_size;
    if (r <= 1) return;
    double left = plot.x + (plot.w - across * r) / 2, cy = plot.y + plot.h / 2;
    double cx = left + r, cx2 = left + (2 + p.split_gap + p.second_size) * r;
    std::vector<Placed> placed;
    // The slice of the second plot's points faces it, centred on the right.
    double sweep_other = 2 * M_PI * other / total, angle = sweep_other / 2;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        if (second[i]) continue;
        double share = std::max(vs[i], 0.0) / total, sweep = 2 * M_PI * share;
        slice(cr, p, i, cx, cy, r, angle, sweep, i < p.explosion.size() ? p.explosion[i] : 0, share, false, placed);
        angle += sweep;
    }
    if (other <= 0) {
        for (const Placed& l : placed) draw_placed(cr, l);
        return;
    }
    slice(cr, p, vs.size(), cx, cy, r, -sweep_other / 2, sweep_other, 0, 0, false, placed);
    // The joining lines: from the slice's arc ends to the second plot's top and bottom.
    double top_x = cx + r * std::cos(-sweep_other / 2), top_y = cy + r * std::sin(-sweep_other / 2);
    double bottom_y = cy - (top_y - cy);
    double x2 = bar ? cx2 - r2 * 0.35 : cx2;
    cairo_set_source_rgb(cr, kDark.r, kDark.g, kDark.b);
    cairo_set_line_width(cr, 0.75);
    cairo_move_to(cr, top_x, top_y), cairo_line_to(cr, x2, cy - r2);
    cairo_move_to(cr, top_x, bottom_y), cairo_line_to(cr, x2, cy + r2);
    cairo_stroke(cr);
    double along = 0, start = M_PI;  // the second pie's first point faces the first pie
    for (std::size_t i = 0; i < vs.size(); ++i) {
        if (!second[i]) continue;
        double v = std::max(vs[i], 0.0), part = v / other;
        if (bar) {
            // stacked from the bottom, as wide as 0.7 of the second plot's radius
            double h = 2 * r2 * part, y = cy + r2 - along * 2 * r2 - h;
            colour(cr, p.colour_of(i));
            cairo_rectangle(cr, cx2 - 0.35 * r2, y, 0.7 * r2, h);
            fill_with(cr, p.paint_at(0, i));
            std::string text = label_text(p, 0, i, v / total);
            if (!text.empty()) placed.push_back({&p.label_of(0, i), text, cx2, y + h / 2, 0.5, 0.5});
        } else {
            if (along == 0) start = M_PI - M_PI * part;
            slice(cr, p, i, cx2, cy, r2, start, 2 * M_PI * part, 0, v / total, false, placed);
            start += 2 * M_PI * part;
        }
        along += part;
    }
    for (const Placed& l : placed) draw_placed(cr, l);
}

// A pie seen from above at its rotation about x, in LibreOffice's perspective: a disc as deep as a fifth of
// its radius whose scene (the cube around it) fills the plot; the camera's distance in radii follows the
// chart's perspective (none at 0: seen in parallel).
struct PieCamera {
    double sin_x = 0, cos_x = 1, distance = 0, scale = 1, cx = 0, cy = 0;

    // (x right, y up the pie's axis, z towards its front) in radii to the page
    View::Point at(double x, double y, double z) const {
        double up = y * cos_x - z * sin_x, near = y * sin_x + z * cos_x;
        double k = distance > 0 ? distance / (distance - near) : 1;
        return {cx + scale * x * k, cy - scale * up * k};
    }
};

constexpr double kPieHalfDepth = 0.1;
// LibreOffice lights a 3-D pie's lines as it lights its faces: a white line drawn light grey.
constexpr double kPieLineLight = 0.71;

void draw_pie_3d(cairo_t* cr, const Plot& p, Area plot, double total, double farthest, bool outside) {
    const auto& vs = p.values.front();
    const double rx = std::clamp(p.rot_x, 0.0, 90.0) * M_PI / 180;
    PieCamera camera;
    camera.sin_x = std::sin(rx), camera.cos_x = std::cos(rx);
    // the scene's cube, exploded slices' reach included
    const double reach = 1 + farthest;
    // the camera outside the scene, however near the perspective sets it
    if (p.perspective > 0) camera.distance = std::max(1 / (0.0305 + 0.00308 * p.perspective), 1.2 * (reach + kPieHalfDepth));
    if (outside) {
        const double room = 2 * label_size();
        plot = {plot.x + room, plot.y + room, plot.w - 2 * room, plot.h - 2 * room};
    }
    if (plot.w <= 2 || plot.h <= 2) return;
    // the cube fitted to the plot and centred in it
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    for (double x : {-reach, reach})
        for (double y : {-kPieHalfDepth, kPieHalfDepth})
            for (double z : {-reach, reach}) {
                View::Point q = camera.at(x, y, z);
                left = std::min(left, q.x), right = std::max(right, q.x), top = std::min(top, q.y), bottom = std::max(bottom, q.y);
            }
    camera.scale = std::min(plot.w / (right - left), plot.h / (bottom - top));
    if (!(camera.scale > 1)) return;
    camera.cx = plot.x + plot.w / 2 - camera.scale * (left + right) / 2;
    camera.cy = plot.y + plot.h / 2 - camera.scale * (top + bottom) / 2;
    // its rotation about y turns the pie about its axis
    const double start = -M_PI / 2 + (p.first_slice + p.rot_y) * M_PI / 180;
    // each slice: where it starts, its sweep and middle, and how far it is moved out (in radii)
    struct Slice {
        double angle, share, sweep, mid, ox, oz;
    };
    std::vector<Slice> slices;
    double angle = start;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const double share = std::max(vs[i], 0.0) / total, sweep = 2 * M_PI * share, mid = angle + sweep / 2;
        const double out = i < p.explosion.size() ? p.explosion[i] : 0.0;
        slices.push_back({angle, share, sweep, mid, out * std::cos(mid), out * std::sin(mid)});
        angle += sweep;
    }
    auto rim = [&](const Slice& piece, double a, double y) {
        return camera.at(piece.ox + std::cos(a), y, piece.oz + std::sin(a));
    };
    // a face outlined with its point's line, where it sets one
    auto edged = [&](const std::vector<View::Point>& corners, std::size_t point) {
        cairo_new_path(cr);
        for (const View::Point& q : corners) cairo_line_to(cr, q.x, q.y);
        cairo_close_path(cr);
        outline_path(cr, p.line_at(0, point), kPieLineLight);
        cairo_new_path(cr);
    };
    // the cut faces an exploded slice shows, farthest first; the sides facing the viewer (the front half of
    // each slice's arc); then the tops
    if (farthest > 0) {
        struct Wall {
            double near;
            std::size_t point;
            std::vector<View::Point> corners;
        };
        std::vector<Wall> walls;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            const Slice& piece = slices[i];
            if (piece.sweep < 2 * M_PI)
                for (double a : {piece.angle, piece.angle + piece.sweep})
                    walls.push_back({piece.oz + std::sin(a) / 2, i,
                                     {camera.at(piece.ox, kPieHalfDepth, piece.oz), rim(piece, a, kPieHalfDepth),
                                      rim(piece, a, -kPieHalfDepth), camera.at(piece.ox, -kPieHalfDepth, piece.oz)}});
        }
        std::stable_sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.near < b.near; });
        for (const Wall& w : walls) {
            face(cr, p.colour_of(w.point), 0.85, w.corners, p.paint_at(0, w.point));
            edged(w.corners, w.point);
        }
    }
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const Slice& piece = slices[i];
        for (double turn : {-2 * M_PI, 0.0, 2 * M_PI, 4 * M_PI}) {
            double lo = std::max(piece.angle + turn, 0.0), hi = std::min(piece.angle + piece.sweep + turn, M_PI);
            if (hi <= lo) continue;
            std::vector<View::Point> band;
            const int steps = std::max(2, static_cast<int>(std::ceil((hi - lo) / (M_PI / 90))));
            for (int j = 0; j <= steps; ++j) band.push_back(rim(piece, lo + (hi - lo) * j / steps, kPieHalfDepth));
            for (int j = steps; j >= 0; --j) band.push_back(rim(piece, lo + (hi - lo) * j / steps, -kPieHalfDepth));
            face(cr, p.colour_of(i), 0.7, band, p.paint_at(0, i));
            edged(band, i);
        }
    }
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const Slice& piece = slices[i];
        const double c = std::cos(piece.mid), s = std::sin(piece.mid);
        std::vector<View::Point> top_face{camera.at(piece.ox, kPieHalfDepth, piece.oz)};
        const int steps = std::max(2, static_cast<int>(std::ceil(piece.sweep / (M_PI / 90))));
        for (int j = 0; j <= steps; ++j) top_face.push_back(rim(piece, piece.angle + piece.sweep * j / steps, kPieHalfDepth));
        colour(cr, p.colour_of(i));
        cairo_new_path(cr);
        for (const View::Point& q : top_face) cairo_line_to(cr, q.x, q.y);
        cairo_close_path(cr);
        const fill::Fill* paint = p.paint_at(0, i);
        const fill::Fill deep = paint ? in_depth(*paint) : fill::Fill{};
        fill_with(cr, paint ? &deep : nullptr, true);
        outline_path(cr, p.line_at(0, i), kPieLineLight);
        cairo_new_path(cr);
        std::string text = label_text(p, 0, i, piece.share);
        if (text.empty()) continue;
        // inside the slice (best fit, centre, inside end) or outside its arc
        const Labels& l = p.label_of(0, i);
        if (at(l, Position::OutsideEnd)) {
            View::Point q = camera.at(piece.ox + c, kPieHalfDepth, piece.oz + s);
            placed.push_back({&l, text, q.x + 4 * c, q.y + 4 * s, c >= 0 ? 0.0 : 1.0, 0.5 - 0.5 * s});
        } else if (at(l, Position::InsideEnd) || at(l, Position::Center)) {
            double d = at(l, Position::InsideEnd) ? 0.8 : 0.5;
            View::Point q = camera.at(piece.ox + d * c, kPieHalfDepth, piece.oz + d * s);
            placed.push_back({&l, text, q.x, q.y, 0.5, 0.5});
        } else {
            // best fit: on the page's ray from the top's centre at the slice's middle angle, near the rim
            // (inside it seen from high, out past it seen from low), as LibreOffice places them
            View::Point centre = camera.at(piece.ox, kPieHalfDepth, piece.oz), q = centre;
            double reach = 0;
            for (int j = 0; j < 720; ++j) {
                View::Point a = rim(piece, M_PI * j / 360, kPieHalfDepth), b = rim(piece, M_PI * (j + 1) / 360, kPieHalfDepth);
                // where the ray crosses the rim's edge from a to b
                double ex = b.x - a.x, ey = b.y - a.y, det = c * ey - s * ex;
                if (std::fabs(det) < 1e-12) continue;
                double along = ((a.x - centre.x) * ey - (a.y - centre.y) * ex) / det;
                double t = ((a.x - centre.x) * s - (a.y - centre.y) * c) / det;
                if (along > 0 && t >= 0 && t <= 1) reach = std::max(reach, along);
            }
            double flat = camera.sin_x;
            double k = flat >= 0.7 ? 0.92 : flat >= 0.5 ? 0.92 + (0.7 - flat) * 0.4 : 1.0 + (0.5 - flat) * 0.8;
            q.x += k * reach * c, q.y += k * reach * s;
            placed.push_back({&l, text, q.x, q.y, 0.5, 0.5});
        }
    }
    for (const Placed& l : placed) draw_placed(cr, l);
}

}  // namespace

void draw_pie(cairo_t* cr, const Plot& p, Area plot, bool doughnut) {
    if (p.values.empty()) return;
    const auto& vs = p.values.front();
    double total = 0;
    for (double v : vs) total += std::max(v, 0.0);
    if (total <= 0) return;
    const int64_t at_type = p.type;
    if (!doughnut && (at_type == ChartTypes::PieOfPie || at_type == ChartTypes::BarOfPie))
        return draw_pie_of_pie(cr, p, plot, at_type == ChartTypes::BarOfPie);
    bool outside = false;
    for (std::size_t i = 0; i < vs.size(); ++i) outside |= at(p.label_of(0, i), Position::OutsideEnd);
    // exploded slices keep inside the plot: the pie shrinks by the farthest one
    double farthest = 0;
    for (double e : p.explosion) farthest = std::max(farthest, e);
    if (p.kind.three_d && !doughnut) return draw_pie_3d(cr, p, plot, total, farthest, outside);
    // (a doughnut as large as its plot: its labels stand on its rings)
    if (!doughnut) plot = fitted_to_labels(cr, p, plot, total, farthest);
    double r = std::min(plot.w / 2, plot.h / 2) / (1 + farthest),
           cx = plot.x + plot.w / 2, cy = plot.y + plot.h / 2;
    if (r <= 1) return;
    double start = -M_PI / 2 + p.first_slice * M_PI / 180;
    auto out_of = [&](std::size_t i) { return i < p.explosion.size() ? p.explosion[i] : 0.0; };
    std::vector<Placed> placed;
    // A doughnut draws each series as a ring, the first innermost; the hole and the rings share the radius
    // evenly (as LibreOffice draws them); a doughnut of one series keeps its own hole.
    std::size_t rings = doughnut ? p.values.size() : 1;
    for (std::size_t k = 0; k < rings; ++k) {
        const auto& ring_values = p.values[k];
        double sum = 0;
        for (double v : ring_values) sum += std::max(v, 0.0);
        if (!(sum > 0)) continue;
        // ring k from (k + 1) to (k + 2) of (rings + 1) shares of the radius
        double outer = rings > 1 ? r * static_cast<double>(k + 2) / static_cast<double>(rings + 1) : r;
        Ring ring{k, rings > 1 ? static_cast<double>(k + 1) / static_cast<double>(k + 2) : p.hole};
        double angle = start;
        for (std::size_t i = 0; i < ring_values.size(); ++i) {
            double share = std::max(ring_values[i], 0.0) / sum, sweep = 2 * M_PI * share;
            slice(cr, p, i, cx, cy, outer, angle, sweep, out_of(i), share, doughnut, placed, ring);
            angle += sweep;
        }
        // the slices' outlines over their fills
        angle = start;
        for (std::size_t i = 0; i < ring_values.size(); ++i) {
            double sweep = 2 * M_PI * std::max(ring_values[i], 0.0) / sum;
            slice_path(cr, cx, cy, outer, angle, sweep, out_of(i), doughnut ? ring.inner : 0);
            outline_path(cr, p.line_at(k, i));
            cairo_new_path(cr);
            angle += sweep;
        }
    }
    if (!doughnut) {
        move_apart(cr, p, placed);
        leader_lines(cr, p, placed);
    }
    for (const Placed& l : placed) draw_placed(cr, l);
}

void draw_scatter(cairo_t* cr, const Plot& p, Area plot) {
    Gen haxis = axis_of(p, prop::HorizontalAxis), vaxis = axis_of(p, prop::VerticalAxis);
    auto [mx, my] = point_mappings(p, plot);
    // each axis crosses the other where it says (at zero where automatic)
    Crossing across_x = value_axis_crossing(vaxis.get(), mx, plot, true);
    Crossing across_y = value_axis_crossing(haxis.get(), my, plot, false);
    value_axis(cr, my, plot, true, vaxis.get(), source_format(p), false, true, &across_x, side_label_gap(vaxis.get()));
    value_axis(cr, mx, plot, false, haxis.get(), u"General", false, false, &across_y);
    const int64_t at_type = p.type;
    double largest = 0;
    for (const auto& s : p.sizes)
        for (double v : s) largest = std::max(largest, std::fabs(v));
    double widest = std::min(plot.w, plot.h) / 8;  // the largest bubble's radius
    bool lined = at_type == ChartTypes::ScatterWithSmoothLinesAndMarkers || at_type == ChartTypes::ScatterWithSmoothLines ||
                 at_type == ChartTypes::ScatterWithStraightLinesAndMarkers || at_type == ChartTypes::ScatterWithStraightLines;
    for (std::size_t k = 0; k < p.values.size(); ++k) {
        colour(cr, p.colour_of(k));
        if (lined && p.lined(k) && p.values[k].size() > 1) {
            std::vector<std::pair<double, double>> pts;
            for (std::size_t i = 0; i < p.values[k].size(); ++i) pts.emplace_back(mx.at(p.xs[k][i]), my.at(p.values[k][i]));
            through(cr, pts, k < p.smooth.size() && p.smooth[k]);
            cairo_set_line_width(cr, kSeriesLine);
            cairo_stroke(cr);
        }
        for (std::size_t i = 0; i < p.values[k].size(); ++i) {
            double x = mx.at(p.xs[k][i]), y = my.at(p.values[k][i]);
            double half = p.marker_half(k, i, kMarkerHalf);
            bool bubble = p.kind.family == Family::bubble;
            if (bubble) {
                double size = k < p.sizes.size() && i < p.sizes[k].size() ? std::fabs(p.sizes[k][i]) : 0;
                half = largest > 0 ? widest * std::sqrt(size / largest) : 6;
                if (!(half > 0)) continue;
            }
            if (lined && at_type != ChartTypes::ScatterWithSmoothLinesAndMarkers && at_type != ChartTypes::ScatterWithStraightLinesAndMarkers)
                continue;  // lines without markers
            colour(cr, bubble ? p.colour_at(k, i) : p.marker_at(k, i));
            // a path of its own: no line from where the axes' text left the current point
            if (bubble) {
                cairo_new_path(cr);
                cairo_arc(cr, x, y, half, 0, 2 * M_PI);
                fill_with(cr, p.paint_at(k, i));
            } else {
                // (LibreOffice counts the x values as the first of the points' sequences)
                draw_marker(cr, p.marker_symbol(k, i), MarkerShape::automatic, x, y, half, p.place_of(k) + 1);
            }
        }
    }
    for (std::size_t k = 0; k < p.values.size(); ++k)
        for (std::size_t i = 0; i < p.values[k].size(); ++i)
            label_at(cr, p.label_of(k, i), label_text(p, k, i), mx.at(p.xs[k][i]), my.at(p.values[k][i]) - 6, 0.5, 1);
}

}  // namespace velmora::standin::render::chart
