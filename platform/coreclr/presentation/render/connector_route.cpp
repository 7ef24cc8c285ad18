// Connector routes laid between their ends: the standard route's corners and
// the Bezier curves a curved connector makes of them.
#include "presentation/render/connector_route.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace velmora::standin::render {

namespace {

namespace sh = shapes;
namespace cmd = geometry_paths::command;
using sh::Point;

// A box by its sides.
struct Sides {
    double left = 0, top = 0, right = 0, bottom = 0;
};

Sides sides_of(const sh::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// The ways out of a shape, in the order they are tried.
enum Dir { right, up, left, down };

// A curved connector keeps 5 mm off the shapes it joins.
constexpr double kCurveMargin = 500 / 2540.0 * 72;
// Two lengths this close are one (a hundredth of a millimetre, twice).
constexpr double kAlike = 2 * 72 / 2540.0;
// What a route's corners and crossings cost against its length.
constexpr double kCornerCost = 16777216, kCrossingCost = 268435456;

bool horizontal(Dir d) { return d == right || d == left; }

double side(const Sides& s, Dir d) {
    switch (d) {
    case right: return s.right;
    case left: return s.left;
    case up: return s.top;
    default: return s.bottom;
    }
}

// The farther side of the two boxes the way `d` goes.
double outer(const Sides& a, const Sides& b, Dir d) {
    switch (d) {
    case right: return std::max(a.right, b.right);
    case left: return std::min(a.left, b.left);
    case up: return std::min(a.top, b.top);
    default: return std::max(a.bottom, b.bottom);
    }
}

// Whether box `b` lies wholly beyond box `a` the way `d` goes.
bool beyond(const Sides& a, const Sides& b, Dir d) {
    switch (d) {
    case right: return b.left >= a.right;
    case left: return b.right <= a.left;
    case up: return b.bottom <= a.top;
    default: return b.top >= a.bottom;
    }
}

bool point_beyond(Point p, const Sides& s, Dir d) {
    switch (d) {
    case right: return p.x >= s.right;
    case left: return p.x <= s.left;
    case up: return p.y <= s.top;
    default: return p.y >= s.bottom;
    }
}

// A point's coordinate on the x axis (`x`) or the y axis.
double& along(Point& p, bool x) { return x ? p.x : p.y; }
double coordinate(Point p, bool x) { return x ? p.x : p.y; }

// From an end out of its box the way `d` goes, then on towards `meeting`,
// round the box where the meeting lies behind it.
std::vector<Point> out_to(Point p, Dir d, const Sides& s, Point meeting) {
    std::vector<Point> way{p};
    Point at = p;
    along(at, horizontal(d)) = side(s, d);
    if ((d == left && meeting.x <= at.x) || (d == right && meeting.x >= at.x)) at.x = meeting.x;
    if ((d == up && meeting.y <= at.y) || (d == down && meeting.y >= at.y)) at.y = meeting.y;
    way.push_back(at);
    if ((d == left && meeting.x > at.x) || (d == right && meeting.x < at.x)) {
        Point round = at;
        round.y = meeting.y < at.y ? std::min(s.top, meeting.y) : std::max(s.bottom, meeting.y);
        way.push_back(round);
        if (round.y != meeting.y) way.push_back({meeting.x, round.y});
    }
    if ((d == up && meeting.y > at.y) || (d == down && meeting.y < at.y)) {
        Point round = at;
        round.x = meeting.x < at.x ? std::min(s.left, meeting.x) : std::max(s.right, meeting.x);
        way.push_back(round);
        if (round.x != meeting.x) way.push_back({round.x, meeting.y});
    }
    return way;
}

// The corners with repeated points and the middles of straight runs left out.
std::vector<Point> reduced(const std::vector<Point>& points) {
    std::vector<Point> out;
    for (Point p : points) {
        if (!out.empty() && std::fabs(out.back().x - p.x) < 1e-9 && std::fabs(out.back().y - p.y) < 1e-9) continue;
        out.push_back(p);
    }
    for (std::size_t i = 1; i + 1 < out.size();) {
        Point a = out[i - 1], b = out[i], c = out[i + 1];
        bool straight = (std::fabs(a.x - b.x) < 1e-9 && std::fabs(b.x - c.x) < 1e-9) ||
                        (std::fabs(a.y - b.y) < 1e-9 && std::fabs(b.y - c.y) < 1e-9);
        if (straight) out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
    return out;
}

struct Track {
    std::vector<Point> points;
    bool facing = false;  // ends facing each other across a gap (a Z)
};

// The route leaving the first end the way `d1` goes and the second `d2`:
// both run out to a meeting point, midway between the boxes on each axis
// where there is room, on the boxes' outer sides where they must go round.
Track track(Point p1, Dir d1, const Sides& s1, Point p2, Dir d2, const Sides& s2) {
    bool x_gap = !(s1.left <= s2.right && s1.right >= s2.left);
    bool y_gap = !(s1.top <= s2.bottom && s1.bottom >= s2.top);
    Point middle;
    middle.x = !x_gap ? (std::max(s1.left, s2.left) + std::min(s1.right, s2.right)) / 2
               : (s1.left + s1.right < s2.left + s2.right) ? (s1.right + s2.left) / 2
                                                           : (s1.left + s2.right) / 2;
    middle.y = !y_gap ? (std::max(s1.top, s2.top) + std::min(s1.bottom, s2.bottom)) / 2
               : (s1.top + s1.bottom < s2.top + s2.bottom) ? (s1.bottom + s2.top) / 2
                                                           : (s1.top + s2.bottom) / 2;
    Point meeting = middle;
    const bool x1 = horizontal(d1), x2 = horizontal(d2);
    Track out;
    if (d1 == d2) {
        // both the same way: out beyond both boxes, unless one box stands in
        // the other end's way, then through the gap and round its nearer side
        along(meeting, x1) = outer(s1, s2, d1);
        for (auto [p, mine, other] : {std::tuple{p1, &s1, &s2}, std::tuple{p2, &s2, &s1}}) {
            double low = x1 ? other->top : other->left, high = x1 ? other->bottom : other->right;
            double at = coordinate(p, !x1);
            if (beyond(*mine, *other, d1) && low <= at && at <= high) {
                along(meeting, x1) = coordinate(middle, x1);
                along(meeting, !x1) = at - low <= high - at ? low : high;
            }
        }
    } else if (x1 != x2) {
        // at right angles: one corner where each end reaches past the other box
        if (point_beyond(p2, s1, d1) && point_beyond(p1, s2, d2)) {
            along(meeting, x1) = coordinate(p2, x1);
            along(meeting, x2) = coordinate(p1, x2);
        } else {
            bool clear1 = beyond(s1, s2, d1), clear2 = beyond(s2, s1, d2);
            if (!clear1 && !clear2) {
                along(meeting, x1) = outer(s1, s2, d1);
                along(meeting, x2) = outer(s1, s2, d2);
            } else if (!clear1) {
                along(meeting, x1) = side(s1, d1);
            } else if (!clear2) {
                along(meeting, x2) = side(s2, d2);
            }
        }
    } else {
        // opposite ways: a Z through the gap when they face each other, else
        // round, across on the side the ends are nearer
        out.facing = beyond(s1, s2, d1);
        if (!out.facing) {
            along(meeting, x1) = x_gap || y_gap ? side(s1, d1) : outer(s1, s2, d1);
            if (!(x1 ? y_gap : x_gap)) {
                double low = outer(s1, s2, x1 ? up : left), high = outer(s1, s2, x1 ? down : right);
                double a = coordinate(p1, !x1), b = coordinate(p2, !x1);
                along(meeting, !x1) =
                    std::fabs(a - low) + std::fabs(b - low) <= std::fabs(a - high) + std::fabs(b - high) ? low : high;
            }
        }
    }
    std::vector<Point> first = out_to(p1, d1, s1, meeting), second = out_to(p2, d2, s2, meeting);
    Point e1 = first.back(), e2 = second.back();
    if (e1.x != e2.x && e1.y != e2.y) first.push_back(meeting);
    first.insert(first.end(), second.rbegin(), second.rend());
    out.points = reduced(first);
    return out;
}

// The ways an end may leave its box: the way the side it lies nearest
// faces, both at a corner, every way from the middle or from a free end.
std::vector<Dir> ways_out(Point p, const std::optional<sh::Rect>& box) {
    if (!box) return {right, up, left, down};
    const Sides s = sides_of(*box);
    double to_left = p.x - s.left, to_right = s.right - p.x, to_top = p.y - s.top, to_bottom = s.bottom - p.y;
    bool mid_x = std::fabs(to_left - to_right) < kAlike, mid_y = std::fabs(to_top - to_bottom) < kAlike;
    double dx = std::min(to_left, to_right), dy = std::min(to_top, to_bottom);
    if (mid_x && mid_y) return {right, up, left, down};
    if (std::fabs(dx - dy) < kAlike) {
        Dir h = to_left < to_right ? left : right, v = to_top < to_bottom ? up : down;
        return h < v ? std::vector<Dir>{h, v} : std::vector<Dir>{v, h};
    }
    if (dx < dy) return mid_x ? std::vector<Dir>{right, left} : std::vector<Dir>{to_left < to_right ? left : right};
    return mid_y ? std::vector<Dir>{up, down} : std::vector<Dir>{to_top < to_bottom ? up : down};
}

bool crosses(Point a, Point b, const Sides& s) {
    constexpr double e = 0.01;
    if (std::fabs(a.x - b.x) < 1e-9)
        return s.left + e < a.x && a.x < s.right - e && std::min(a.y, b.y) < s.bottom - e &&
               std::max(a.y, b.y) > s.top + e;
    return s.top + e < a.y && a.y < s.bottom - e && std::min(a.x, b.x) < s.right - e &&
           std::max(a.x, b.x) > s.left + e;
}

// What a route costs: crossings of the boxes first, then corners (none for
// a Z), then length, a Z of even runs or leaving sideways a little less.
double cost(const Track& t, const Sides& s1, const Sides& s2) {
    const std::vector<Point>& p = t.points;
    std::vector<double> runs;
    for (std::size_t i = 1; i < p.size(); ++i) runs.push_back(std::fabs(p[i].x - p[i - 1].x) + std::fabs(p[i].y - p[i - 1].y));
    double total = 0;
    for (double r : runs) total += r;
    std::size_t corners = p.size();
    if (t.facing && p.size() == 4) {
        corners = 2;
        double ends = runs[0] + runs[2], middle = runs[1], quarter = runs[1] / 4;
        double better = ends >= middle ? 6 : ends >= 3 * quarter ? 4 : ends >= 2 * quarter ? 2 : 0;
        if (p[0].y == p[1].y) better += 1;  // a horizontal start is favoured
        total = std::max(0.0, total - better * 72 / 2540.0);
    }
    if (corners >= 3) total += static_cast<double>(corners) * kCornerCost;
    int hits = 0;
    for (std::size_t i = 1; i < p.size(); ++i) hits += crosses(p[i - 1], p[i], s1) + crosses(p[i - 1], p[i], s2);
    return total + hits * kCrossingCost;
}

Sides grown(const ConnectorEnd& end, double by) {
    Sides s = end.shape ? sides_of(*end.shape) : Sides{end.at.x, end.at.y, end.at.x, end.at.y};
    if (end.shape) s = {s.left - by, s.top - by, s.right + by, s.bottom + by};
    return s;
}

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void curve_to(sh::Outline& o, Point a, Point b, Point c) {
    o.segments.push_back({cmd::cubic_bezier_to, {float(a.x), float(a.y), float(b.x), float(b.y), float(c.x), float(c.y)}});
}

// The standard route's corners from `from` to `to` (ends included), `margin`
// off the shapes: of the ways each end may leave, the cheapest.
std::vector<Point> standard_route(const ConnectorEnd& from, const ConnectorEnd& to, double margin) {
    const Sides s1 = grown(from, margin), s2 = grown(to, margin);
    std::vector<Point> best;
    double least = std::numeric_limits<double>::infinity();
    for (Dir d1 : ways_out(from.at, from.shape))
        for (Dir d2 : ways_out(to.at, to.shape)) {
            Track t = track(from.at, d1, s1, to.at, d2, s2);
            double c = cost(t, s1, s2);
            if (c < least) least = c, best = std::move(t.points);
        }
    return best;
}

}  // namespace

sh::Outline routed_outline(Routing routing, const ConnectorEnd& from, const ConnectorEnd& to) {
    sh::Outline o;
    o.fill = sh::fill_mode::none;
    std::vector<Point> p;
    if (routing == Routing::straight) p = {from.at, to.at};
    else p = standard_route(from, to, routing == Routing::curved ? kCurveMargin : 0);
    if (p.size() < 2) p = {from.at, to.at};
    o.segments.push_back({cmd::move_to, {float(p[0].x), float(p[0].y)}});
    const std::size_t n = p.size();
    if (routing != Routing::curved || n == 2 || n > 6) {
        for (std::size_t i = 1; i < n; ++i) o.segments.push_back({cmd::line_to, {float(p[i].x), float(p[i].y)}});
        return o;
    }
    // the curve leaves and reaches its ends along the route's first and last runs
    if (n == 3) {
        curve_to(o, lerp(p[0], p[1], 2.0 / 3), lerp(p[2], p[1], 2.0 / 3), p[2]);
    } else if (n == 4) {
        curve_to(o, lerp(p[0], p[1], 1.5), lerp(p[3], p[2], 1.5), p[3]);
    } else {
        Point first = lerp(p[0], p[1], 1.5), last = lerp(p[n - 1], p[n - 2], 1.5), a, b;
        if (n == 5) {
            Point m12 = lerp(p[1], p[2], 0.5), m23 = lerp(p[2], p[3], 0.5);
            a = {m12.x + (p[1].x - p[0].x) / 4, m12.y + (p[1].y - p[0].y) / 4};
            b = {m23.x + (p[3].x - p[4].x) / 4, m23.y + (p[3].y - p[4].y) / 4};
        } else {
            a = p[2], b = p[3];
        }
        curve_to(o, first, a, lerp(a, b, 0.5));
        curve_to(o, b, last, p[n - 1]);
    }
    return o;
}

}  // namespace velmora::standin::render
