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

bool paint_line(cairo_t* cr, const Look& look, const Box& box) {
    if (!look.line.defined) return false;
    if (look.line.paint.kind == fill::FillKind::none || !(look.line.width >= 0) || !std::isfinite(look.line.width))
        return true;
    // a width of 0 is a hairline: a device pixel wide
    ln::Line hairline;
    if (look.line.width == 0) {
        hairline = look.line;
        double dx = 1, dy = 0;
        cairo_device_to_user_distance(cr, &dx, &dy);
        hairline.width = std::hypot(dx, dy);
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
