// Drawing-call outlines as cairo paths.
#include "drawing/surface/surface_shapes.h"

#include <cmath>

#include "drawing/surface/surface_model.h"

namespace velmora::standin::drawing {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The parametric angle of the ellipse point seen at `degrees` from the
// centre (GDI+ measures arcs by the visible angle, not the parameter).
double ellipse_parameter(double degrees, double rx, double ry) {
    double a = degrees * kPi / 180;
    return std::atan2(rx * std::sin(a), ry * std::cos(a)) + 2 * kPi * std::floor((a + kPi) / (2 * kPi));
}

}  // namespace

void add_rectangle(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void add_ellipse(cairo_t* cr, double x, double y, double w, double h) { add_arc(cr, x, y, w, h, 0, 360, false); }

void add_arc(cairo_t* cr, double x, double y, double w, double h, double start, double sweep, bool pie) {
    // Written as a negation so that NaN sizes are turned away along with zero and negative ones. A
    // zero radius would also make the matrix set by cairo_scale below singular, which puts the
    // context in an error state.
    if (!(w > 0 && h > 0)) return;
    double rx = w / 2, ry = h / 2;
    // No arc goes round more than once: a sweep of 500 becomes 360 and is then drawn as a closed
    // ellipse.
    if (sweep > 360) sweep = 360;
    if (sweep < -360) sweep = -360;
    double t0 = ellipse_parameter(start, rx, ry);
    double t1 = std::fabs(sweep) >= 360 ? t0 + (sweep > 0 ? 2 * kPi : -2 * kPi) : ellipse_parameter(start + sweep, rx, ry);
    if (sweep > 0 && t1 < t0) t1 += 2 * kPi;
    if (sweep < 0 && t1 > t0) t1 -= 2 * kPi;
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    // Without a new sub-path cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_translate(cr, x + rx, y + ry);
    // The arc is drawn as a unit circle stretched to the radii, which is why t0 and t1 have to be
    // parametric angles.
    cairo_scale(cr, rx, ry);
    // With the centre as current point, cairo_arc itself adds the first straight side of the pie;
    // closing the path adds the second.
    if (pie) cairo_move_to(cr, 0, 0);
    if (sweep >= 0)
        cairo_arc(cr, 0, 0, 1, t0, t1);
    else
        cairo_arc_negative(cr, 0, 0, 1, t0, t1);
    if (pie || std::fabs(sweep) >= 360) cairo_close_path(cr);
    // The path already holds transformed points, so restoring the matrix leaves the shape alone
    // but keeps a later stroke from being stretched by the radii.
    cairo_set_matrix(cr, &saved);
}

void add_beziers(cairo_t* cr, const std::vector<PointFRec>& pts) {
    // A single point passes the remainder test and is caught by the size test. Valid counts are 4,
    // 7, 10 and so on: with 7 points the loop runs for i = 1 and 4, and point 3 ends the first
    // curve and starts the second.
    if (pts.size() < 4 || (pts.size() - 1) % 3 != 0) throw_invalid_parameter();
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i + 2 < pts.size(); i += 3)
        cairo_curve_to(cr, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y);
}

void add_lines(cairo_t* cr, const std::vector<PointFRec>& pts, bool closed) {
    if (pts.size() < 2) throw_invalid_parameter();
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    if (closed) cairo_close_path(cr);
}

void add_curve(cairo_t* cr, const std::vector<PointFRec>& pts, int offset, int segments, double tension, bool closed) {
    int n = int(pts.size());
    // An open curve of n points has n - 1 segments: with 4 points, offset 1 and 2 segments pass,
    // offset 2 and 2 segments throw. A closed curve draws all n segments, whatever valid offset
    // and segments it is given.
    if (n < (closed ? 3 : 2) || offset < 0 || segments < 1 || (!closed && offset + segments > n - 1)) throw_invalid_parameter();
    auto at = [&](int i) -> const PointFRec& {
        // Neighbours wrap round on a closed curve (index -1 of 4 points is point 3). On an open
        // one they stop at the end points, so an end tangent rests on one neighbour alone.
        if (closed) return pts[std::size_t(((i % n) + n) % n)];
        return pts[std::size_t(i < 0 ? 0 : i >= n ? n - 1 : i)];
    };
    double t = tension / 3;
    int first = closed ? 0 : offset, count = closed ? n : segments;
    cairo_move_to(cr, at(first).x, at(first).y);
    for (int i = first; i < first + count; ++i) {
        const PointFRec &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        // Each control point lies along the line between the neighbours of its end point. With
        // tension 0.5, t is 1/6: for p0 (0,0), p1 (6,0) and p2 (12,6) the first one is (8,1).
        // Tension 0 puts the controls on the end points and gives straight lines.
        cairo_curve_to(cr, p1.x + t * (p2.x - p0.x), p1.y + t * (p2.y - p0.y), p2.x - t * (p3.x - p1.x),
                       p2.y - t * (p3.y - p1.y), p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void add_outline(cairo_t* cr, const Outline& outline) {
    for (std::size_t f = 0; f < outline.figures.size(); ++f) {
        const Polygon& poly = outline.figures[f];
        if (poly.empty()) continue;
        cairo_move_to(cr, poly[0].x, poly[0].y);
        for (std::size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
        // A figure without an entry in closed stays open.
        if (f < outline.closed.size() && outline.closed[f]) cairo_close_path(cr);
    }
}

}  // namespace velmora::standin::drawing
