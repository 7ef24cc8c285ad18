// The stand-in's 2-D geometry: affine arithmetic in double precision stored
// as .NET's floats, path building as .NET's GraphicsPath does it, and curve
// flattening and text outlines through cairo.
#include "drawing/geometry/geometry.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace velmora::standin::geometry {

namespace {

// Keeps affine matrices as six floats and paths as parallel point and type arrays, and computes on
// both in double precision. Building methods mostly go through Path::add, which decides from
// start_new whether the points open a figure or continue the last one. Path::figures later
// recovers the figures from the type bytes alone. Widening, warping, bounds and hit tests first
// turn curves into lines with flattened, and widening and hit tests then split the result into
// figures with polylines. Points and types must stay equally long, since every reader indexes both
// with the same position.
constexpr double kPi = 3.14159265358979323846;

// Results are computed in double and rounded to float once here, so rounding doesn't build up
// within a single operation.
MatrixRec make(double m11, double m12, double m21, double m22, double dx, double dy) {
    return {static_cast<float>(m11), static_cast<float>(m12), static_cast<float>(m21),
            static_cast<float>(m22), static_cast<float>(dx), static_cast<float>(dy)};
}

PointFRec plus(PointFRec a, PointFRec b) { return {a.x + b.x, a.y + b.y}; }
PointFRec minus(PointFRec a, PointFRec b) { return {a.x - b.x, a.y - b.y}; }
PointFRec mul(PointFRec a, double k) { return {a.x * k, a.y * k}; }
// Exact comparison without tolerance: only bit-for-bit repeated coordinates, such as a shared end
// point, count as the same point.
bool same(PointFRec a, PointFRec b) { return a.x == b.x && a.y == b.y; }

// cairo works in 24.8 fixed point: curves go through it relative to their
// first point and scaled up, so that their points keep 1/4096 of a unit.
constexpr double kCairoScale = 16.0;

// Owns a cairo context on a one-pixel surface. Nothing is painted: the context only serves to
// flatten curves and to produce font metrics and text paths. Copying is disabled because two
// copies would destroy the same handles.
struct Cairo {
    Cairo() {
        surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cr = cairo_create(surface);
    }
    ~Cairo() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Cairo(const Cairo&) = delete;
    Cairo& operator=(const Cairo&) = delete;
    cairo_surface_t* surface;
    cairo_t* cr;
};

// The points after p0 of the flattened cubic curve, p3 exact.
void flatten_bezier(Cairo& c, PointFRec p0, PointFRec p1, PointFRec p2, PointFRec p3, double flatness,
                    std::vector<PointFRec>& out) {
    auto rel = [&](PointFRec p) { return mul(minus(p, p0), kCairoScale); };
    cairo_new_path(c.cr);
    // The tolerance is scaled like the points: a flatness of 0.25 becomes 4 in cairo's enlarged
    // space. The floor of 1e-4 keeps a zero or negative flatness from reaching cairo.
    cairo_set_tolerance(c.cr, std::max(flatness, 1e-4) * kCairoScale);
    cairo_move_to(c.cr, 0, 0);
    PointFRec a = rel(p1), b = rel(p2), e = rel(p3);
    cairo_curve_to(c.cr, a.x, a.y, b.x, b.y, e.x, e.y);
    cairo_path_t* flat = cairo_copy_path_flat(c.cr);
    std::vector<PointFRec> inner;
    // Each cairo element is a header followed by its points, and header.length counts both, so
    // adding it lands on the next header. A failed path is skipped, which leaves just p3 in the
    // output.
    for (int i = 0; flat && flat->status == CAIRO_STATUS_SUCCESS && i < flat->num_data;
         i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        if (d->header.type == CAIRO_PATH_LINE_TO)
            inner.push_back(plus(p0, mul(PointFRec{d[1].point.x, d[1].point.y}, 1.0 / kCairoScale)));
    }
    cairo_path_destroy(flat);
    // The last line ends at cairo's fixed-point version of p3. It is replaced by p3 itself, so
    // adjoining segments still meet exactly and at least one point is always appended, which
    // flattened relies on.
    if (!inner.empty()) inner.pop_back();
    out.insert(out.end(), inner.begin(), inner.end());
    out.push_back(p3);
}

// The cubic pieces of an elliptical arc, at most 90 degrees each; angles
// are measured on the ellipse, clockwise from the x axis.
std::vector<PointFRec> arc_points(const RectangleFRec& r, double start_deg, double sweep_deg) {
    double a = r.width / 2, b = r.height / 2, cx = r.x + a, cy = r.y + b;
    sweep_deg = std::clamp(sweep_deg, -360.0, 360.0);
    auto param = [&](double deg) {
        double t = deg * kPi / 180;
        // the parametric angle of the point at that polar angle
        double u = std::atan2(a * std::sin(t), b * std::cos(t));
        // atan2 only returns angles within half a turn of zero, so whole turns are added back. For
        // a circle and 270 degrees, atan2 gives -90, turns is floor(450 / 360) = 1, and the result
        // is 270 again. The two checks below correct a rounding slip at the half-turn boundary.
        double turns = std::floor((t + kPi) / (2 * kPi));  // keep the branch of t
        u += 2 * kPi * turns;
        if (u - t > kPi) u -= 2 * kPi;
        if (t - u > kPi) u += 2 * kPi;
        return u;
    };
    double t0 = param(start_deg), t1 = param(start_deg + sweep_deg);
    // A full circle is set to exactly one turn, so that rounding in the two param calls can't make
    // it slightly shorter or longer.
    if (std::fabs(sweep_deg) == 360.0) t1 = t0 + (sweep_deg > 0 ? 2 * kPi : -2 * kPi);
    // The small subtraction keeps rounding noise from adding a piece: a full turn gives 4 pieces
    // and not 5. The minimum of 1 avoids dividing by zero below.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(t1 - t0) / (kPi / 2) - 1e-9)));
    double step = (t1 - t0) / pieces;
    auto at = [&](double t) { return PointFRec{cx + a * std::cos(t), cy + b * std::sin(t)}; };
    auto tangent = [&](double t) { return PointFRec{-a * std::sin(t), b * std::cos(t)}; };
    std::vector<PointFRec> pts{at(t0)};
    // Handle length for a cubic that approximates an arc, about 0.5523 of the radius for a
    // 90-degree piece. It takes the sign of step, so the handles also point the right way on a
    // negative sweep.
    double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        double s = t0 + i * step, e = s + step;
        pts.push_back(plus(at(s), mul(tangent(s), k)));
        pts.push_back(minus(at(e), mul(tangent(e), k)));
        pts.push_back(at(e));
    }
    return pts;
}

// Shoelace formula with the last point joined to the first. The sign gives the direction: (0,0),
// (1,0), (1,1), (0,1) yields +1 and the reverse order -1. An empty polygon gives 0.
double signed_area(const std::vector<PointFRec>& poly) {
    double area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const PointFRec& p = poly[i];
        const PointFRec& q = poly[(i + 1) % poly.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area / 2;
}

// The points of each figure of a flattened path, each figure closed or not.
struct Polyline {
    std::vector<PointFRec> points;
    bool closed;
};

// Flattens the path and splits it into figures, dropping consecutive equal points. Callers can
// thus rely on neighbours in a line being distinct, though the first and last point of a closed
// figure may still be equal.
std::vector<Polyline> polylines(const Path& path, double flatness) {
    Path flat = flattened(path, flatness);
    std::vector<Polyline> out;
    for (const Figure& f : flat.figures()) {
        Polyline line{{}, f.closed};
        for (std::size_t i = f.first; i <= f.last; ++i)
            if (line.points.empty() || !same(line.points.back(), flat.points[i])) line.points.push_back(flat.points[i]);
        out.push_back(std::move(line));
    }
    return out;
}

double segment_distance(PointFRec p, PointFRec a, PointFRec b) {
    PointFRec ab = minus(b, a), ap = minus(p, a);
    double len2 = ab.x * ab.x + ab.y * ab.y;
    // Projects p onto the line and clamps to the segment's ends. For p (5,3) and a segment from
    // (0,0) to (4,0), t is 20 / 16 = 1.25, clamped to 1, so the distance is measured to (4,0). A
    // segment of zero length is treated as its point a.
    double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0.0;
    PointFRec d = minus(p, plus(a, mul(ab, t)));
    return std::hypot(d.x, d.y);
}

}  // namespace

// ---------------------------------------------------------------- matrices

MatrixRec multiply(const MatrixRec& a, const MatrixRec& b) {
    return make(double(a.m11) * b.m11 + double(a.m12) * b.m21, double(a.m11) * b.m12 + double(a.m12) * b.m22,
                double(a.m21) * b.m11 + double(a.m22) * b.m21, double(a.m21) * b.m12 + double(a.m22) * b.m22,
                double(a.dx) * b.m11 + double(a.dy) * b.m21 + b.dx, double(a.dx) * b.m12 + double(a.dy) * b.m22 + b.dy);
}

void combine(MatrixRec& m, const MatrixRec& other, int32_t order) {
    // Any order value other than append is treated as prepend.
    m = order == static_cast<int32_t>(Order::append) ? multiply(m, other) : multiply(other, m);
}

MatrixRec translation(double dx, double dy) { return make(1, 0, 0, 1, dx, dy); }
MatrixRec scaling(double sx, double sy) { return make(sx, 0, 0, sy, 0, 0); }

// In y-down coordinates positive angles turn clockwise: 90 degrees takes (1,0) to (0,1). fmod
// drops whole turns first, which keeps large angles accurate.
MatrixRec rotation(double degrees) {
    double t = std::fmod(degrees, 360.0) * kPi / 180;
    double c = std::cos(t), s = std::sin(t);
    return make(c, s, -s, c, 0, 0);
}

MatrixRec rotation_at(double degrees, PointFRec center) {
    // Moves the centre to the origin, rotates, and moves it back, so the centre itself stays
    // fixed.
    return multiply(multiply(translation(-center.x, -center.y), rotation(degrees)), translation(center.x, center.y));
}

MatrixRec shearing(double shx, double shy) { return make(1, shy, shx, 1, 0, 0); }

// The products are taken in double, so that small scales don't underflow: 1e-30 in both directions
// gives 1e-60, which a float would round to zero.
double determinant(const MatrixRec& m) { return double(m.m11) * m.m22 - double(m.m12) * m.m21; }

bool is_identity(const MatrixRec& m) {
    return m.m11 == 1 && m.m12 == 0 && m.m21 == 0 && m.m22 == 1 && m.dx == 0 && m.dy == 0;
}

bool is_invertible(const MatrixRec& m) {
    double det = determinant(m);
    // The finite test also rejects matrices with infinite or NaN elements, whose determinant would
    // pass the comparison with zero.
    return det != 0 && std::isfinite(det);
}

bool invert(MatrixRec& m) {
    if (!is_invertible(m)) return false;
    double det = determinant(m);
    // All elements are computed from the old m before the assignment happens. The offsets are the
    // old ones carried through the inverse linear part and negated, so that the old translation is
    // undone.
    m = make(m.m22 / det, -m.m12 / det, -m.m21 / det, m.m11 / det, (double(m.m21) * m.dy - double(m.m22) * m.dx) / det,
             (double(m.m12) * m.dx - double(m.m11) * m.dy) / det);
    return true;
}

bool from_parallelogram(const RectangleFRec& r, const PointFRec plg[3], MatrixRec& out) {
    if (r.width == 0 || r.height == 0) return false;
    double m11 = (plg[1].x - plg[0].x) / r.width, m12 = (plg[1].y - plg[0].y) / r.width;
    double m21 = (plg[2].x - plg[0].x) / r.height, m22 = (plg[2].y - plg[0].y) / r.height;
    // The offset is chosen so that the rectangle's corner lands on plg[0]. With r at x 10 and
    // width 2, and an upper edge from (0,0) to (4,0), m11 is 2 and dx is 0 - 20 = -20: x 10 maps
    // to 0 and x 12 to 4.
    out = make(m11, m12, m21, m22, plg[0].x - m11 * r.x - m21 * r.y, plg[0].y - m12 * r.x - m22 * r.y);
    return true;
}

PointFRec apply(const MatrixRec& m, PointFRec p) {
    return {m.m11 * p.x + m.m21 * p.y + m.dx, m.m12 * p.x + m.m22 * p.y + m.dy};
}

// Leaves out the offset, as a vector is a difference of points and doesn't move with a
// translation.
PointFRec apply_vector(const MatrixRec& m, PointFRec v) { return {m.m11 * v.x + m.m21 * v.y, m.m12 * v.x + m.m22 * v.y}; }

// ---------------------------------------------------------------- building

std::vector<Figure> Path::figures() const {
    std::vector<Figure> out;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if ((types[i] & point_type::mask) == point_type::start || out.empty()) out.push_back({i, i, false});
        out.back().last = i;
        out.back().closed = (types[i] & point_type::close) != 0;
    }
    return out;
}

void Path::add(const std::vector<PointFRec>& pts, uint8_t type, bool closed) {
    if (pts.empty()) return;
    std::size_t from = 0;
    uint8_t first = point_type::start;
    if (!start_new && !points.empty()) {
        first = point_type::line;
        // A first point that repeats the current end is dropped, so that joined pieces don't leave
        // a zero-length line. A lone bezier point is exempt from this.
        if (same(points.back(), pts[0]) && (type != point_type::bezier || pts.size() > 1)) from = 1;
    }
    for (std::size_t i = from; i < pts.size(); ++i) {
        points.push_back(pts[i]);
        types.push_back(i == 0 ? first : type);
    }
    // The only point was dropped as a duplicate, so nothing was added, and the flags and start_new
    // stay as they were.
    if (from == 1 && pts.size() == 1) return;
    if (closed) types.back() |= point_type::close;
    // After a closed figure the next point must start a new one; otherwise the figure stays open
    // for joining.
    start_new = closed;
}

void Path::add_beziers(const std::vector<PointFRec>& pts) { add(pts, point_type::bezier, false); }

void Path::add_arc(const RectangleFRec& r, double start_deg, double sweep_deg) {
    add(arc_points(r, start_deg, sweep_deg), point_type::bezier, false);
}

void Path::add_ellipse(const RectangleFRec& r) {
    start_new = true;
    add(arc_points(r, 0, 360), point_type::bezier, true);
}

void Path::add_pie(const RectangleFRec& r, double start_deg, double sweep_deg) {
    start_new = true;
    add(std::vector<PointFRec>{PointFRec{r.x + r.width / 2, r.y + r.height / 2}}, point_type::line, false);
    std::vector<PointFRec> arc = arc_points(r, start_deg, sweep_deg);
    // The arc is pushed directly rather than through add, which would drop its first point if it
    // equalled the centre. That point is the end of the line from the centre, and the rest are
    // curve points.
    points.push_back(arc[0]);
    types.push_back(point_type::line);
    for (std::size_t i = 1; i < arc.size(); ++i) {
        points.push_back(arc[i]);
        types.push_back(point_type::bezier);
    }
    close_figure();
}

void Path::add_rectangle(const RectangleFRec& r) {
    if (r.width == 0 || r.height == 0) return;
    start_new = true;
    add({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}, point_type::line,
        true);
}

// Each segment becomes one cubic whose handles run parallel to the chord between the neighbouring
// points. offset must be a valid index into pts, and an open curve should have offset + segments
// below the number of points.
void Path::add_curve(const std::vector<PointFRec>& pts, std::size_t offset, std::size_t segments, double tension,
                     bool closed) {
    std::size_t n = pts.size();
    if (n < 2) return;
    auto at = [&](std::ptrdiff_t i) {
        // Closed curves wrap around. The remainder is shifted by n because C++ keeps the sign: for
        // n = 3, index -1 becomes 2. Open curves instead repeat the end point as its own missing
        // neighbour.
        if (closed) return pts[static_cast<std::size_t>((i % std::ptrdiff_t(n) + std::ptrdiff_t(n)) % std::ptrdiff_t(n))];
        return pts[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(n) - 1))];
    };
    // A cubic's handle is a third of its tangent. With tension 0.5 and collinear points at 0, 3
    // and 6, k is 1/6 and the first segment's handles lie at 0.5 and 2.
    double k = tension / 3;
    std::vector<PointFRec> bez{pts[offset]};
    for (std::size_t s = 0; s < segments; ++s) {
        std::ptrdiff_t i = std::ptrdiff_t(offset + s);
        bez.push_back(plus(at(i), mul(minus(at(i + 1), at(i - 1)), k)));
        bez.push_back(minus(at(i + 1), mul(minus(at(i + 2), at(i)), k)));
        bez.push_back(at(i + 1));
    }
    if (closed) start_new = true;
    add(bez, point_type::bezier, closed);
}

void Path::add_path(const Path& other, bool connect) {
    if (other.points.empty()) return;
    // Joining is possible only while the current figure is open. Then just the first copied point
    // changes, from a start to a line that keeps its flags; the later figures of other stay
    // separate.
    bool join = connect && !start_new && !points.empty();
    for (std::size_t i = 0; i < other.points.size(); ++i) {
        points.push_back(other.points[i]);
        uint8_t t = other.types[i];
        if (i == 0 && join) t = static_cast<uint8_t>((t & ~point_type::mask) | point_type::line);
        types.push_back(t);
    }
    // Takes over the end state of other, so that later points continue its last figure if that one
    // is still open.
    start_new = (types.back() & point_type::close) != 0 || other.start_new;
}

void Path::close_figure() {
    if (!types.empty()) types.back() |= point_type::close;
    start_new = true;
}

void Path::close_all_figures() {
    // The flag belongs on the last point of each figure, since figures ignores it elsewhere.
    for (const Figure& f : figures()) types[f.last] |= point_type::close;
    start_new = true;
}

void Path::set_marker() {
    if (!types.empty()) types.back() |= point_type::marker;
}

void Path::clear_markers() {
    for (uint8_t& t : types) t &= static_cast<uint8_t>(~point_type::marker);
}

void Path::transform(const MatrixRec& m) {
    // An affine map takes a cubic to the cubic of its mapped control points, so curves needn't be
    // flattened and the types stay valid.
    for (PointFRec& p : points) p = apply(m, p);
}

// Reverses both the order of the figures and the points within each, so the whole path is
// traversed backwards.
void Path::reverse() {
    std::vector<PointFRec> pts;
    std::vector<uint8_t> tys;
    std::vector<Figure> figs = figures();
    for (auto f = figs.rbegin(); f != figs.rend(); ++f) {
        for (std::size_t j = 0; j <= f->last - f->first; ++j) {
            std::size_t src = f->last - j;
            // A type byte describes the segment that arrives at its point. Going backwards, the
            // segment arriving at src is the one that used to arrive at src + 1, so its type is
            // taken from there: 0, 1, 3, 3, 3 becomes 0, 3, 3, 3, 1. Markers belong to the point
            // and stay with it, while the closing flag goes to the new last point.
            uint8_t t = j == 0 ? point_type::start
                               : static_cast<uint8_t>(types[src + 1] & (point_type::mask | point_type::dash_mode));
            t |= types[src] & point_type::marker;
            pts.push_back(points[src]);
            tys.push_back(t);
        }
        if (f->closed) tys.back() |= point_type::close;
    }
    points = std::move(pts);
    types = std::move(tys);
}

// ---------------------------------------------------------------- computing

Path flattened(const Path& path, double flatness) {
    Cairo c;
    Path out;
    out.fill_mode = path.fill_mode;
    out.start_new = path.start_new;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        uint8_t t = path.types[i];
        // A curve needs the point before it and three points of its own. Bezier points that don't
        // form a complete group fall through and become plain line points below.
        if ((t & point_type::mask) == point_type::bezier && i + 2 < path.points.size() && i > 0) {
            std::vector<PointFRec> pts;
            flatten_bezier(c, path.points[i - 1], path.points[i], path.points[i + 1], path.points[i + 2], flatness, pts);
            for (const PointFRec& p : pts) {
                out.points.push_back(p);
                out.types.push_back(point_type::line);
            }
            // The curve's end point passes its flags, such as marker and close, to the last line
            // that replaces the curve.
            out.types.back() = static_cast<uint8_t>((path.types[i + 2] & ~point_type::mask) | point_type::line);
            // Skips the two further points of this curve; the loop itself advances past the first.
            i += 2;
            continue;
        }
        out.points.push_back(path.points[i]);
        out.types.push_back((t & point_type::mask) == point_type::bezier
                                ? static_cast<uint8_t>((t & ~point_type::mask) | point_type::line)
                                : t);
    }
    return out;
}

Path widened(const Path& path, double width, double flatness) {
    // Pens thinner than one unit are widened as if they were one unit wide.
    double hw = std::max(width, 1.0) / 2;
    Path out;
    out.fill_mode = kFillWinding;
    double orientation = 0;
    // The first polygon with an area sets the direction, and later ones are reversed to match.
    // Overlapping quads and triangles then add up under the winding rule instead of cancelling
    // out. Polygons without area are dropped, such as the joint triangles between two collinear
    // segments.
    auto emit = [&](std::vector<PointFRec> poly) {
        double area = signed_area(poly);
        if (area == 0) return;
        if (orientation == 0) orientation = area;
        if ((area > 0) != (orientation > 0)) std::reverse(poly.begin(), poly.end());
        out.start_new = true;
        out.add(poly, point_type::line, true);
    };
    for (const Polyline& line : polylines(path, flatness)) {
        std::vector<PointFRec> p = line.points;
        std::vector<PointFRec> normals;
        if (line.closed && p.size() > 1 && same(p.front(), p.back())) p.pop_back();
        // Repeating the first point makes the closing edge an ordinary segment. A closing point
        // equal to the first was removed above, so this edge can't have zero length.
        if (line.closed && p.size() > 2) p.push_back(p.front());
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            PointFRec d = minus(p[i + 1], p[i]);
            double len = std::hypot(d.x, d.y);
            // The segment's unit normal times half the width. For a line from (0,0) to (4,0) and
            // hw 1 it is (0,1), and the quad spans y from -1 to 1. len isn't zero because
            // polylines drops repeated points.
            PointFRec n{-d.y / len * hw, d.x / len * hw};
            normals.push_back(n);
            emit({plus(p[i], n), plus(p[i + 1], n), minus(p[i + 1], n), minus(p[i], n)});
        }
        // An open line has a joint between each two segments, a closed one also where it ends:
        // four corners give 3 segments and 2 joints when open, 4 and 4 when closed.
        std::size_t joints = normals.size() < 2 ? 0 : normals.size() - (line.closed ? 0 : 1);
        for (std::size_t j = 0; j < joints; ++j) {
            const PointFRec& n1 = normals[j];
            const PointFRec& n2 = normals[(j + 1) % normals.size()];
            PointFRec v = p[j + 1];
            // One triangle fills the wedge on the outer side of the bend, and the other falls on
            // the inner side. Emitting both saves finding out which way the line turns.
            emit({v, plus(v, n1), plus(v, n2)});
            emit({v, minus(v, n1), minus(v, n2)});
        }
    }
    return out;
}

Path warped(const Path& path, const std::vector<PointFRec>& dest, const RectangleFRec& src, bool perspective,
            double flatness) {
    // Flattening comes first because only the points are mapped, and a perspective or bilinear map
    // doesn't in general carry a curve's control points to those of the mapped curve.
    Path out = flattened(path, flatness);
    auto unit = [&](PointFRec p) { return PointFRec{(p.x - src.x) / src.width, (p.y - src.y) / src.height}; };
    PointFRec p0 = dest[0], p1 = dest[1], p2 = dest[2];
    // The corners come as upper left, upper right, lower left, lower right. With three points the
    // fourth completes the parallelogram, for which the bilinear formula below is an affine map.
    // dest must hold at least three points and src must have a nonzero width and height.
    PointFRec p3 = dest.size() > 3 ? dest[3] : minus(plus(p1, p2), p0);
    if (dest.size() == 3 || !perspective) {
        for (PointFRec& p : out.points) {
            PointFRec u = unit(p);
            p = plus(plus(mul(p0, (1 - u.x) * (1 - u.y)), mul(p1, u.x * (1 - u.y))),
                    plus(mul(p2, (1 - u.x) * u.y), mul(p3, u.x * u.y)));
        }
        return out;
    }
    // The projective map of the unit square onto p0 p1 p3 p2 (clockwise).
    double sx = p0.x - p1.x + p3.x - p2.x, sy = p0.y - p1.y + p3.y - p2.y;
    double a, b, c = p0.x, d, e, f = p0.y, g = 0, h = 0;
    // Both sums are zero exactly when the target is a parallelogram. The map is then affine and g
    // and h stay 0, so w is 1 for every point.
    if (sx == 0 && sy == 0) {
        a = p1.x - p0.x, b = p2.x - p0.x, d = p1.y - p0.y, e = p2.y - p0.y;
    } else {
        double dx1 = p1.x - p3.x, dx2 = p2.x - p3.x, dy1 = p1.y - p3.y, dy2 = p2.y - p3.y;
        double det = dx1 * dy2 - dx2 * dy1;
        g = (sx * dy2 - dx2 * sy) / det;
        h = (dx1 * sy - sx * dy1) / det;
        // The terms with g and h make up for the division by w. At the unit corner (1,0) the
        // numerator is p1.x + g * p1.x and w is g + 1, which gives p1.x.
        a = p1.x - p0.x + g * p1.x, b = p2.x - p0.x + h * p2.x;
        d = p1.y - p0.y + g * p1.y, e = p2.y - p0.y + h * p2.y;
    }
    for (PointFRec& p : out.points) {
        PointFRec u = unit(p);
        double w = g * u.x + h * u.y + 1;
        p = {(a * u.x + b * u.y + c) / w, (d * u.x + e * u.y + f) / w};
    }
    return out;
}

Path text_outline(const std::string& utf8, double em_size, PointFRec origin) {
    Cairo c;
    Path out;
    // Written as a negation so that a NaN size is rejected as well.
    if (utf8.empty() || !(em_size > 0)) return out;
    cairo_select_font_face(c.cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(c.cr, em_size);
    cairo_font_extents_t extents;
    cairo_font_extents(c.cr, &extents);
    // cairo places text by its baseline, so the font's ascent is added to make origin.y the top of
    // the line.
    cairo_move_to(c.cr, origin.x, origin.y + extents.ascent);
    cairo_text_path(c.cr, utf8.c_str());
    cairo_path_t* path = cairo_copy_path(c.cr);
    for (int i = 0; path && path->status == CAIRO_STATUS_SUCCESS && i < path->num_data;
         i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            out.start_new = true;
            out.add(std::vector<PointFRec>{PointFRec{d[1].point.x, d[1].point.y}}, point_type::line, false);
            break;
        case CAIRO_PATH_LINE_TO:
            out.add(std::vector<PointFRec>{PointFRec{d[1].point.x, d[1].point.y}}, point_type::line, false);
            break;
        case CAIRO_PATH_CURVE_TO:
            // The curve's start is already the last stored point, so only the two control points
            // and the end are appended.
            for (int k = 1; k <= 3; ++k) {
                out.points.push_back({d[k].point.x, d[k].point.y});
                out.types.push_back(point_type::bezier);
            }
            break;
        case CAIRO_PATH_CLOSE_PATH:
            out.close_figure();
            break;
        }
    }
    cairo_path_destroy(path);
    // a trailing move without a figure
    std::vector<Figure> figs = out.figures();
    // cairo follows a closed subpath with a move to its start. After the last glyph this leaves a
    // figure of a single point, which is cut off so that it doesn't count as part of the text.
    if (!figs.empty() && figs.back().first == figs.back().last) {
        out.points.resize(figs.back().first);
        out.types.resize(figs.back().first);
    }
    out.start_new = true;
    return out;
}

RectangleFRec bounds(const Path& path, double pen_width) {
    if (path.points.empty()) return {0, 0, 0, 0};
    Path flat = flattened(path, kDefaultFlatness);
    // The infinite start values let the first point set all four edges; the early return for an
    // empty path keeps them out of the result.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const PointFRec& p : flat.points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    double grow = pen_width > 0 ? pen_width / 2 : 0;
    auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    // The size is taken from the unrounded edges, and each value is then rounded to float. Points
    // from x 0 to 10 with a pen width of 4 give x -2 and width 14.
    return {f(x0 - grow), f(y0 - grow), f(x1 - x0 + 2 * grow), f(y1 - y0 + 2 * grow)};
}

// Casts a ray from p towards larger x and counts the edges it meets, both by number and by
// direction.
bool contains(const Path& path, PointFRec p) {
    int winding = 0, crossings = 0;
    for (const Polyline& line : polylines(path, kDefaultFlatness)) {
        const std::vector<PointFRec>& v = line.points;
        for (std::size_t i = 0; i < v.size() && v.size() > 2; ++i) {  // every figure closed for filling
            PointFRec a = v[i], b = v[(i + 1) % v.size()];
            // Treating one end as inclusive counts a vertex on the ray once where the outline
            // passes through it. Horizontal edges never satisfy the test, so the division below
            // can't be by zero.
            if ((a.y <= p.y) != (b.y <= p.y)) {
                double x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
                if (x > p.x) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // For two nested squares drawn in the same direction, a point in the inner one has winding 2
    // and 2 crossings: inside under the winding rule, outside under the alternate one.
    return path.fill_mode == kFillWinding ? winding != 0 : (crossings % 2) == 1;
}

bool outline_contains(const Path& path, PointFRec p, double pen_width) {
    // Hits are tested by distance to the centre line rather than on the widened outline, so the
    // reach is rounded at corners and open ends. A pen narrower than one unit still reaches 0.5.
    double reach = std::max(pen_width, 1.0) / 2;
    for (const Polyline& line : polylines(path, kDefaultFlatness)) {
        const std::vector<PointFRec>& v = line.points;
        // A figure of a single point has no segment for the loop below, so it is tested as a dot.
        if (v.size() == 1 && segment_distance(p, v[0], v[0]) <= reach) return true;
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            if (segment_distance(p, v[i], v[i + 1]) <= reach) return true;
        // The closing edge isn't stored as a segment, so it is tested separately; with two points
        // it would only repeat the one already checked.
        if (line.closed && v.size() > 2 && segment_distance(p, v.back(), v.front()) <= reach) return true;
    }
    return false;
}

}  // namespace velmora::standin::geometry
