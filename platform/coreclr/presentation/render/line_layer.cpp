// A shape's line as its effective line format gives it: width, preset and
// custom dashes (in multiples of the width), caps, joins and miter limit,
// compound lines (thick on one side where asked),
// inset alignment of closed outlines, sketched lines, and arrow heads at the
// ends of an open path; solid lines in their colour, gradient and pattern
// lines with their fill. A line nothing defines leaves the renderer's
// default; "no fill" draws nothing. A width of 0 draws a hairline.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "presentation/lines/line_model.h"
#include "presentation/render/effect_raster.h"
#include "presentation/render/fill_source.h"
#include "presentation/render/layers.h"
#include "presentation/render/sketch_path.h"

namespace velmora::standin::render {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace ln = velmora::standin::lines;
namespace fill = velmora::standin::fill;

void set_pen(cairo_t* cr, const ln::Line& line, const Box& box) {
    cairo_set_line_width(cr, line.width);
    switch (line.cap_style) {
    case en::LineCapStyle::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case en::LineCapStyle::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    default: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    }
    switch (line.join_style) {
    case en::LineJoinStyle::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    case en::LineJoinStyle::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    default: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    }
    if (line.miter_limit >= 1) cairo_set_miter_limit(cr, line.miter_limit);
    set_dashes(cr, line);
    cairo_pattern_t* source = nullptr;
    if (line.paint.kind == fill::FillKind::gradient || line.paint.kind == fill::FillKind::pattern)
        source = fill_source(cr, line.paint, box);
    if (source) {
        cairo_set_source(cr, source);
        cairo_pattern_destroy(source);
    } else {
        cairo_set_source_rgba(cr, line.colour.r / 255.0, line.colour.g / 255.0, line.colour.b / 255.0,
                              line.colour.a / 255.0);
    }
}

// The bands of a compound line, from the outside in, as strokes over the
// whole width: a part of the stroke's width cleared (or drawn again), on
// both sides of the path or on one. On a closed outline "inside" is the
// outline's own area; on an open path "outside" is left of the way it runs
// (above a line drawn rightwards), "inside" right of it.
enum class Side { both, inside, outside };
struct Band {
    double part;
    bool clear;
    Side side = Side::both;
};
// Widths of thick : gap : thin in the lines thick on one side.
constexpr double kThick = 0.5, kGap = 0.25;
std::vector<Band> bands(int64_t style, bool inset) {
    switch (style) {
    case en::LineStyle::ThinThin: return {{1.0 / 3, true}};
    case en::LineStyle::ThickThin:
    case en::LineStyle::ThinThick: {
        bool thick_outside = style == en::LineStyle::ThickThin;
        // inset, the stroke lies inside, twice as wide: a part p of it reaches p widths in
        if (inset)
            return thick_outside ? std::vector<Band>{{kThick + kGap, true}, {kThick, false}}
                                 : std::vector<Band>{{1 - kThick, true}, {1 - kThick - kGap, false}};
        // the path is the middle of the width: the gap is a band against it
        return {{2 * kGap, true, thick_outside ? Side::inside : Side::outside}};
    }
    case en::LineStyle::ThickBetweenThin: return {{4.0 / 6, true}, {2.0 / 6, false}};
    default: return {};
    }
}

// The strip `depth` wide along one side of the current path's flattened
// segments (left of their way for a positive depth), as the current path:
// one quadrilateral a segment, all turning the same way.
void side_strip(cairo_t* cr, double depth) {
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    double x = 0, y = 0, start_x = 0, start_y = 0;
    auto quad = [&](double to_x, double to_y) {
        double dx = to_x - x, dy = to_y - y, length = std::hypot(dx, dy);
        if (length > 1e-9) {
            double nx = dy / length * depth, ny = -dx / length * depth;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, to_x, to_y);
            cairo_line_to(cr, to_x + nx, to_y + ny);
            cairo_line_to(cr, x + nx, y + ny);
            cairo_close_path(cr);
        }
        x = to_x, y = to_y;
    };
    for (int i = 0; flat && flat->status == CAIRO_STATUS_SUCCESS && i < flat->num_data;
         i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO: x = start_x = d[1].point.x, y = start_y = d[1].point.y; break;
        case CAIRO_PATH_LINE_TO: quad(d[1].point.x, d[1].point.y); break;
        case CAIRO_PATH_CLOSE_PATH: quad(start_x, start_y); break;
        default: break;
        }
    }
    if (flat) cairo_path_destroy(flat);
}

// Strokes the current path (kept), on one side of it only when asked.
void stroke_side(cairo_t* cr, Side side, bool closed) {
    if (side == Side::both) {
        cairo_stroke_preserve(cr);
        return;
    }
    cairo_path_t* path = cairo_copy_path(cr);
    double x1, y1, x2, y2;
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    if (!closed) {
        double reach = cairo_get_line_width(cr);
        side_strip(cr, side == Side::outside ? reach : -reach);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else {
        cairo_new_path(cr);
        if (side == Side::outside) {
            cairo_rectangle(cr, x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        }
        cairo_append_path(cr, path);
    }
    cairo_clip(cr);
    cairo_append_path(cr, path);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

// The whole stroke of the current path (kept), then its bands cleared or
// drawn again, on a target of its own.
void stroke_bands(cairo_t* cr, const std::vector<Band>& inner, bool closed) {
    double whole = cairo_get_line_width(cr);
    cairo_stroke_preserve(cr);
    for (const Band& band : inner) {
        cairo_set_operator(cr, band.clear ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_SOURCE);
        cairo_set_line_width(cr, whole * band.part);
        stroke_side(cr, band.side, closed);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_line_width(cr, whole);
}

// The banded stroke drawn on pixels of a quarter point, then painted.
void stroke_bands_as_picture(cairo_t* cr, const std::vector<Band>& inner, bool closed) {
    constexpr double kPixels = 4;  // a pixel a side per device unit
    double x1, y1, x2, y2;
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    double left, top, right, bottom;
    device_bounds(cr, x1, y1, x2, y2, left, top, right, bottom);
    if (!std::isfinite(left + top + right + bottom)) return;
    double x = std::floor(left) - 1, y = std::floor(top) - 1;
    double w = std::ceil(right) + 1 - x, h = std::ceil(bottom) + 1 - y;
    double scale = std::min(kPixels, kMaxRasterSide / std::max(w, h));
    if (!(w >= 1 && h >= 1 && scale > 0)) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::ceil(w * scale)),
                                                        int(std::ceil(h * scale)));
    cairo_t* m = cairo_create(image);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    cairo_scale(m, scale, scale);
    cairo_translate(m, -x, -y);
    cairo_transform(m, &ctm);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_append_path(m, path);
    cairo_path_destroy(path);
    cairo_set_source(m, cairo_get_source(cr));
    cairo_set_line_width(m, cairo_get_line_width(cr));
    cairo_set_line_cap(m, cairo_get_line_cap(cr));
    cairo_set_line_join(m, cairo_get_line_join(cr));
    cairo_set_miter_limit(m, cairo_get_miter_limit(cr));
    cairo_set_tolerance(m, cairo_get_tolerance(cr));
    cairo_set_fill_rule(m, cairo_get_fill_rule(cr));
    if (int count = cairo_get_dash_count(cr); count > 0) {
        std::vector<double> dashes(static_cast<std::size_t>(count));
        double offset = 0;
        cairo_get_dash(cr, dashes.data(), &offset);
        cairo_set_dash(m, dashes.data(), count, offset);
    }
    stroke_bands(m, inner, closed);
    cairo_destroy(m);
    name_by_content(cr, image);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// Stroke adjustment, as the readers of a document draw it on pixels: a
// stroke whose path runs only along the device's axes is filled as one
// rectangle a straight piece (a dash each where dashed), every edge moved to
// the nearest pixel edge and each piece at least a pixel wide and long, so
// that a line thinner than a pixel, or a dot shorter, shows a whole pixel at
// full strength. Joins and caps are drawn square: where the stroke is wider
// than kSquareAtPixels device pixels only a mitred outline with no round
// caps is adjusted. False (nothing drawn) for any other stroke.
constexpr double kSquareAtPixels = 2;
bool stroke_adjusted(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    constexpr double kFlat = 1e-9;
    const bool straight = std::fabs(m.xy) < kFlat && std::fabs(m.yx) < kFlat;
    const bool turned = std::fabs(m.xx) < kFlat && std::fabs(m.yy) < kFlat;
    if (!straight && !turned) return false;
    // device pixels per user unit along the device's x and y
    const double kx = std::fabs(m.xx) + std::fabs(m.xy), ky = std::fabs(m.yx) + std::fabs(m.yy);
    const double width = cairo_get_line_width(cr);
    if (!(kx > 0) || !(ky > 0) || !(width > 0) || !std::isfinite(width * (kx + ky))) return false;
    const cairo_line_cap_t cap = cairo_get_line_cap(cr);
    if (std::max(kx, ky) * width > kSquareAtPixels &&
        (cap == CAIRO_LINE_CAP_ROUND || cairo_get_line_join(cr) != CAIRO_LINE_JOIN_MITER ||
         cairo_get_miter_limit(cr) < std::sqrt(2.0)))
        return false;
    std::vector<double> dashes(static_cast<std::size_t>(cairo_get_dash_count(cr)));
    double dash_offset = 0;
    if (!dashes.empty()) cairo_get_dash(cr, dashes.data(), &dash_offset);
    double period = 0;
    for (double d : dashes) period += d;
    if (!dashes.empty() && !(period > 0)) dashes.clear();

    // the flattened path in device space, a list of points a subpath
    struct Run {
        std::vector<std::pair<double, double>> points;
        bool closed = false;
    };
    std::vector<Run> runs;
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    bool ok = flat && flat->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; ok && i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        double x = d[1].point.x, y = d[1].point.y;
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            cairo_user_to_device(cr, &x, &y);
            runs.push_back({{{x, y}}});
            break;
        case CAIRO_PATH_LINE_TO:
            cairo_user_to_device(cr, &x, &y);
            // what follows a close starts at the closed subpath's start
            if (runs.empty()) runs.push_back({{{x, y}}});
            else if (runs.back().closed) runs.push_back({{runs.back().points.front()}});
            runs.back().points.emplace_back(x, y);
            break;
        case CAIRO_PATH_CLOSE_PATH:
            if (!runs.empty()) runs.back().closed = true;
            break;
        default: ok = false; break;
        }
    }
    if (flat) cairo_path_destroy(flat);
    if (!ok) return false;
    constexpr double kAxis = 1e-6;
    for (const Run& run : runs)
        for (std::size_t k = 1; k <= run.points.size(); ++k) {
            if (k == run.points.size() && !run.closed) break;
            const auto& a = run.points[k - 1];
            const auto& b = run.points[k % run.points.size()];
            if (std::fabs(a.first - b.first) > kAxis && std::fabs(a.second - b.second) > kAxis) return false;
        }

    // a piece's edges on whole pixels: [round(low), round(high)], a pixel at least
    auto snap = [](double low, double high, double& from, double& to) {
        from = std::round(low);
        to = std::max(std::round(high), from + 1);
    };
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_new_path(cr);
    // one piece from `s` to `e` (device units along a segment of direction
    // (ux, uy)), its ends stretched by `before`, `after` user widths' halves
    auto piece = [&](double ax, double ay, double ux, double uy, double s, double e, bool before, bool after) {
        const bool across_y = std::fabs(ux) > std::fabs(uy);  // a horizontal piece: its width runs along y
        const double half_along = width * (across_y ? kx : ky) / 2, half_across = width * (across_y ? ky : kx) / 2;
        double lo = s - (before ? half_along : 0), hi = e + (after ? half_along : 0);
        double p0 = across_y ? ax + ux * lo : ay + uy * lo, p1 = across_y ? ax + ux * hi : ay + uy * hi;
        if (p1 < p0) std::swap(p0, p1);
        double c = across_y ? ay : ax;
        double a0, a1, b0, b1;
        snap(p0, p1, a0, a1);
        snap(c - half_across, c + half_across, b0, b1);
        double x0 = across_y ? a0 : b0, x1 = across_y ? a1 : b1, y0 = across_y ? b0 : a0, y1 = across_y ? b1 : a1;
        double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (auto& corner : corners) cairo_device_to_user(cr, &corner[0], &corner[1]);
        cairo_move_to(cr, corners[0][0], corners[0][1]);
        for (int i = 1; i < 4; ++i) cairo_line_to(cr, corners[i][0], corners[i][1]);
        cairo_close_path(cr);
    };
    const bool capped = cap != CAIRO_LINE_CAP_BUTT;
    for (const Run& run : runs) {
        const std::size_t count = run.closed ? run.points.size() : run.points.size() - 1;
        if (count == 0) continue;
        // the dash pattern's state at the start of the subpath
        std::size_t dash = 0;
        double left = dashes.empty() ? 0 : dashes[0];
        bool on = true;
        if (!dashes.empty()) {
            double skip = std::fmod(dash_offset, period);
            if (skip < 0) skip += period;
            while (skip > 0 && skip >= left) skip -= left, dash = (dash + 1) % dashes.size(), on = !on,
                                                left = dashes[dash];
            left -= skip;
        }
        if (capped && std::all_of(run.points.begin(), run.points.end(), [&](const auto& p) {
                return p == run.points.front();
            })) {
            // a line of no length with round or square caps: a dot
            piece(run.points[0].first, run.points[0].second, 1, 0, 0, 0, true, true);
            continue;
        }
        for (std::size_t k = 0; k < count; ++k) {
            const auto& a = run.points[k];
            const auto& b = run.points[(k + 1) % run.points.size()];
            const double dx = b.first - a.first, dy = b.second - a.second, length = std::hypot(dx, dy);
            if (!(length > 0)) continue;
            const double ux = dx / length, uy = dy / length;
            // a segment's device length in user units
            const double scale = std::fabs(ux) > std::fabs(uy) ? kx : ky;
            const bool joined_start = run.closed || k > 0, joined_end = run.closed || k + 1 < count;
            if (dashes.empty()) {
                piece(a.first, a.second, ux, uy, 0, length, joined_start || capped, joined_end || capped);
                continue;
            }
            double at = 0;
            while (at < length) {
                const double step = std::min(left * scale, length - at);
                if (on && (step > 0 || capped)) {
                    // a dash carried on from the segment before, or on into the next: joined there
                    const bool carried = at == 0 && left < dashes[dash] - 1e-12;
                    const bool carries = at + step >= length && step < left * scale - 1e-9;
                    piece(a.first, a.second, ux, uy, at, at + step, capped || (carried && joined_start),
                          capped || (carries && joined_end));
                }
                at += step;
                left -= step / scale;
                if (left <= 1e-12) dash = (dash + 1) % dashes.size(), on = !on, left = dashes[dash];
            }
        }
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    return true;
}

void stroke_line(cairo_t* cr, const ln::Line& line, bool closed) {
    bool inset = closed && line.alignment == en::LineAlignment::Inset;
    std::vector<Band> inner = bands(line.style, inset);
    cairo_save(cr);
    if (inset) {
        // half of a stroke twice as wide, inside the outline
        cairo_clip_preserve(cr);
        cairo_set_line_width(cr, 2 * line.width);
    }
    if (inner.empty()) {
        if (cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE || !stroke_adjusted(cr))
            cairo_stroke_preserve(cr);
    } else if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_push_group(cr);
        stroke_bands(cr, inner, closed);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    } else {
        // A document cannot hold the bands' clearing: drawn on pixels, or
        // the document falls back to a picture of all the shape holds, its text too.
        stroke_bands_as_picture(cr, inner, closed);
    }
    cairo_restore(cr);
}

// The end of an open path and the direction it arrives in (unit vector).
struct End {
    double x, y, dx, dy;
};

bool path_ends(cairo_path_t* path, End& begin, End& end, bool& closed) {
    std::vector<std::pair<double, double>> points;
    closed = false;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
        case CAIRO_PATH_LINE_TO: points.emplace_back(d[1].point.x, d[1].point.y); break;
        case CAIRO_PATH_CURVE_TO:
            for (int k = 1; k <= 3; ++k) points.emplace_back(d[k].point.x, d[k].point.y);
            break;
        case CAIRO_PATH_CLOSE_PATH: closed = true; break;
        }
    }
    if (closed || points.size() < 2) return false;
    auto direction = [&](std::size_t from, int step, End& e) {
        e.x = points[from].first;
        e.y = points[from].second;
        for (std::size_t k = from + step; k < points.size(); k += step) {
            double dx = e.x - points[k].first, dy = e.y - points[k].second;
            double length = std::hypot(dx, dy);
            if (length > 1e-9) {
                e.dx = dx / length;
                e.dy = dy / length;
                return true;
            }
            if (k == 0) break;
        }
        return false;
    };
    return direction(0, 1, begin) && direction(points.size() - 1, -1, end);
}

// An arrow head's width and length in line widths (medium when not defined).
double width_factor(int64_t width) {
    return width == en::LineArrowheadWidth::Narrow ? 2 : width == en::LineArrowheadWidth::Wide ? 5 : 3;
}
double length_factor(int64_t length) {
    return length == en::LineArrowheadLength::Short ? 2 : length == en::LineArrowheadLength::Long ? 5 : 3;
}

// One arrow head whose tip is the line's end, pointing along (dx, dy).
void arrow_head(cairo_t* cr, const ln::Line& line, const End& e, int64_t style_value, int64_t width_value,
                int64_t length_value) {
    const int64_t style = style_value;
    if (style == en::LineArrowheadStyle::NotDefined || style == en::LineArrowheadStyle::None) return;
    double base = std::max(line.width, 1.0);
    double half = width_factor(width_value) * base / 2;
    double length = length_factor(length_value) * base;
    cairo_save(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_translate(cr, e.x, e.y);
    cairo_rotate(cr, std::atan2(e.dy, e.dx));
    cairo_new_path(cr);
    switch (style) {
    case en::LineArrowheadStyle::Triangle:
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -length, -half);
        cairo_line_to(cr, -length, half);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case en::LineArrowheadStyle::Stealth:
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -length, -half);
        cairo_line_to(cr, -length * 0.7, 0);
        cairo_line_to(cr, -length, half);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case en::LineArrowheadStyle::Diamond:
        cairo_move_to(cr, length / 2, 0);
        cairo_line_to(cr, 0, -half);
        cairo_line_to(cr, -length / 2, 0);
        cairo_line_to(cr, 0, half);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case en::LineArrowheadStyle::Oval:
        cairo_save(cr);
        cairo_scale(cr, length / 2, half);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        break;
    case en::LineArrowheadStyle::Open:
        cairo_move_to(cr, -length, -half);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, -length, half);
        cairo_set_line_width(cr, line.width);
        cairo_stroke(cr);
        break;
    default: break;
    }
    cairo_restore(cr);
}

}  // namespace

void set_dashes(cairo_t* cr, const ln::Line& line) {
    const int64_t dash = line.dash_style;
    std::vector<double> pattern = dash == en::LineDashStyle::Custom && line.custom_dash ? *line.custom_dash : ln::preset_dashes(dash);
    // round and square caps reach half a width past each dash's ends: the
    // dashes are drawn that much shorter, the gaps that much longer
    double cap = line.cap_style == en::LineCapStyle::Flat ? 0 : line.width;
    double total = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        double d = std::fabs(pattern[i]) * line.width;
        pattern[i] = i % 2 == 0 ? std::max(d - cap, 0.0) : d + cap;
        total += pattern[i];
    }
    if (pattern.empty() || !(total > 0) || !std::isfinite(total)) {
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    cairo_set_dash(cr, pattern.data(), static_cast<int>(pattern.size()), 0);
}

double device_pixel(cairo_t* cr) {
    double dx = 1, dy = 0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

bool paint_line(cairo_t* cr, const Look& look, const Box& box) {
    if (!look.line.defined) return false;
    if (look.line.paint.kind == fill::FillKind::none || !(look.line.width >= 0) || !std::isfinite(look.line.width))
        return true;
    // a width of 0 is a hairline: a device pixel wide
    ln::Line hairline;
    if (look.line.width == 0) {
        hairline = look.line;
        hairline.width = device_pixel(cr);
    }
    const ln::Line& line = look.line.width == 0 ? hairline : look.line;
    cairo_path_t* path = cairo_copy_path(cr);
    if (!path || path->status != CAIRO_STATUS_SUCCESS) {
        if (path) cairo_path_destroy(path);
        return true;
    }
    End begin{}, end{};
    bool closed = false;
    bool open_ends = path_ends(path, begin, end, closed);
    cairo_save(cr);
    set_pen(cr, line, box);
    if (std::optional<Sketch> sketch = sketch_of(line)) sketch_current_path(cr, *sketch, line.width);
    stroke_line(cr, line, closed);
    if (open_ends) {
        arrow_head(cr, line, begin, line.begin_style, line.begin_width, line.begin_length);
        arrow_head(cr, line, end, line.end_style, line.end_width, line.end_length);
    }
    cairo_restore(cr);
    // the outline stays the current path
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    return true;
}

}  // namespace velmora::standin::render
