// The preset geometries the stand-in draws, each one function that lays out
// the preset's outline and its connection sites from the box and the
// adjustments (raw values in 100000ths of the box's shorter side, or of a
// side where the preset says so), and custom geometry from a shape's paths.
#include "presentation/shapes/shape_geometry.h"

#include <algorithm>
#include <cmath>

#include "runtime/generic.h"
#include "presentation/model/resolver.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/slides/slides_model.h"

namespace velmora::standin::shapes {

namespace {

namespace cmd = geometry_paths::command;
using geometry_paths::Segment;

constexpr int32_t kLineInverse = 23858;
constexpr double kWhole = 100000;

// What a preset's layout function works with and fills.
struct Layout {
    double w, h, ss;                 // the box and its shorter side
    std::vector<int64_t> adjust;     // the shape's raw adjustment values, in order
    Geometry out;

    double adj(std::size_t i, int64_t fallback) const {
        return static_cast<double>(i < adjust.size() ? adjust[i] : fallback);
    }
    Outline& path() {
        if (out.outlines.empty()) out.outlines.emplace_back();
        return out.outlines.back();
    }
    void move(double x, double y) { path().segments.push_back({cmd::move_to, {float(x), float(y)}}); }
    void line(double x, double y) { path().segments.push_back({cmd::line_to, {float(x), float(y)}}); }
    void cubic(double x1, double y1, double x2, double y2, double x3, double y3) {
        path().segments.push_back(
            {cmd::cubic_bezier_to, {float(x1), float(y1), float(x2), float(y2), float(x3), float(y3)}});
    }
    // An arc of the ellipse of that size from the current point (degrees,
    // clockwise from the x axis as the y axis points down).
    void arc(double width, double height, double start, double sweep) {
        path().segments.push_back({cmd::arc_to, {float(width), float(height), float(start), float(sweep)}});
    }
    void close() { path().segments.push_back({cmd::close, {}}); }
    void polygon(const std::vector<Point>& points) {
        move(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) line(points[i].x, points[i].y);
        close();
    }
    void sites(std::vector<Point> points) { out.sites = std::move(points); }
    void open_line(Point a, Point b) {
        move(a.x, a.y);
        line(b.x, b.y);
        path().fill = fill_mode::none;
        sites({a, b});
    }
};

double clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

void rectangle(Layout& g) {
    g.polygon({{0, 0}, {g.w, 0}, {g.w, g.h}, {0, g.h}});
    g.sites({{g.w / 2, 0}, {0, g.h / 2}, {g.w / 2, g.h}, {g.w, g.h / 2}});
}

void round_rectangle(Layout& g) {
    double r = g.ss * clamp(g.adj(0, 16667), 0, 50000) / kWhole;
    if (r <= 0) return rectangle(g);
    g.move(r, 0);
    g.line(g.w - r, 0);
    g.arc(2 * r, 2 * r, 270, 90);
    g.line(g.w, g.h - r);
    g.arc(2 * r, 2 * r, 0, 90);
    g.line(r, g.h);
    g.arc(2 * r, 2 * r, 90, 90);
    g.line(0, r);
    g.arc(2 * r, 2 * r, 180, 90);
    g.close();
    g.sites({{g.w / 2, 0}, {0, g.h / 2}, {g.w / 2, g.h}, {g.w, g.h / 2}});
}

// An ellipse's eight sites, from the top counter-clockwise.
std::vector<Point> ellipse_sites(const Layout& g) {
    std::vector<Point> sites;
    for (int i = 0; i < 8; ++i) {
        double turn = (-90 - 45.0 * i) * M_PI / 180;
        sites.push_back({g.w / 2 + g.w / 2 * std::cos(turn), g.h / 2 + g.h / 2 * std::sin(turn)});
    }
    return sites;
}

void ellipse(Layout& g) {
    g.move(g.w, g.h / 2);
    g.arc(g.w, g.h, 0, 360);
    g.close();
    g.sites(ellipse_sites(g));
}

void triangle(Layout& g) {
    double apex = g.w * clamp(g.adj(0, 50000), 0, kWhole) / kWhole;
    g.polygon({{apex, 0}, {g.w, g.h}, {0, g.h}});
    g.sites({{apex, 0}, {apex / 2, g.h / 2}, {0, g.h}, {apex, g.h}, {g.w, g.h}, {(apex + g.w) / 2, g.h / 2}});
}

void right_triangle(Layout& g) {
    g.polygon({{0, 0}, {g.w, g.h}, {0, g.h}});
    g.sites({{0, 0}, {0, g.h / 2}, {0, g.h}, {g.w / 2, g.h}, {g.w, g.h}, {g.w / 2, g.h / 2}});
}

void diamond(Layout& g) {
    std::vector<Point> corners{{g.w / 2, 0}, {g.w, g.h / 2}, {g.w / 2, g.h}, {0, g.h / 2}};
    g.polygon(corners);
    g.sites({corners[0], corners[3], corners[2], corners[1]});
}

void parallelogram(Layout& g) {
    double x = g.ss * clamp(g.adj(0, 25000), 0, kWhole * g.w / g.ss) / kWhole;
    g.polygon({{x, 0}, {g.w, 0}, {g.w - x, g.h}, {0, g.h}});
    g.sites({{g.w / 2, 0}, {x / 2, g.h / 2}, {g.w / 2, g.h}, {g.w - x / 2, g.h / 2}});
}

void trapezoid(Layout& g) {
    double x = g.ss * clamp(g.adj(0, 25000), 0, kWhole * g.w / g.ss / 2) / kWhole;
    g.polygon({{0, g.h}, {x, 0}, {g.w - x, 0}, {g.w, g.h}});
    g.sites({{g.w / 2, 0}, {x / 2, g.h / 2}, {g.w / 2, g.h}, {g.w - x / 2, g.h / 2}});
}

// Points of the unit circle's figure stretched to fill the box.
std::vector<Point> stretched(const Layout& g, const std::vector<Point>& unit) {
    double top = INFINITY, bottom = -INFINITY, left = INFINITY, right = -INFINITY;
    for (const Point& p : unit) {
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    std::vector<Point> out;
    for (const Point& p : unit)
        out.push_back({(p.x - left) / (right - left) * g.w, (p.y - top) / (bottom - top) * g.h});
    return out;
}

// A regular polygon of `n` corners, the first at the top, stretched to the box.
void regular(Layout& g, int n) {
    std::vector<Point> unit;
    for (int i = 0; i < n; ++i) {
        double turn = (-90 + 360.0 * i / n) * M_PI / 180;
        unit.push_back({std::cos(turn), std::sin(turn)});
    }
    std::vector<Point> corners = stretched(g, unit);
    g.polygon(corners);
    g.sites(std::move(corners));
}

void pentagon(Layout& g) { regular(g, 5); }

void hexagon(Layout& g) {
    double x = g.ss * clamp(g.adj(0, 25000), 0, kWhole * g.w / g.ss / 2) / kWhole;
    std::vector<Point> corners{{0, g.h / 2}, {x, 0}, {g.w - x, 0}, {g.w, g.h / 2}, {g.w - x, g.h}, {x, g.h}};
    g.polygon(corners);
    g.sites({corners[3], corners[4], corners[5], corners[0], corners[1], corners[2]});
}

void octagon(Layout& g) {
    double x = g.ss * clamp(g.adj(0, 29289), 0, 50000) / kWhole;
    std::vector<Point> corners{{x, 0},         {g.w - x, 0}, {g.w, x},     {g.w, g.h - x},
                               {g.w - x, g.h}, {x, g.h},     {0, g.h - x}, {0, x}};
    g.polygon(corners);
    g.sites(std::move(corners));
}

// An arrow pointing right in a box of length `len` and breadth `across`,
// then turned by `place` into the box.
template <typename Place>
void arrow(Layout& g, double len, double across, Place place) {
    double thick = across * clamp(g.adj(0, 50000), 0, kWhole) / kWhole;
    double head = std::min(len, g.ss * clamp(g.adj(1, 50000), 0, kWhole * len / g.ss) / kWhole);
    double y1 = (across - thick) / 2, y2 = (across + thick) / 2, x1 = len - head;
    std::vector<Point> corners{{0, y1}, {x1, y1}, {x1, 0}, {len, across / 2}, {x1, across}, {x1, y2}, {0, y2}};
    for (Point& p : corners) p = place(p);
    g.polygon(corners);
    g.sites({place({x1, 0}), place({0, across / 2}), place({x1, across}), place({len, across / 2})});
}

void right_arrow(Layout& g) {
    arrow(g, g.w, g.h, [](Point p) { return p; });
}
void left_arrow(Layout& g) {
    arrow(g, g.w, g.h, [&](Point p) { return Point{g.w - p.x, p.y}; });
}
void down_arrow(Layout& g) {
    arrow(g, g.h, g.w, [](Point p) { return Point{p.y, p.x}; });
}
void up_arrow(Layout& g) {
    arrow(g, g.h, g.w, [&](Point p) { return Point{p.y, g.h - p.x}; });
}

void up_down_arrow(Layout& g) {
    double thick = g.w * clamp(g.adj(0, 50000), 0, kWhole) / kWhole;
    double head = std::min(g.h / 2, g.ss * clamp(g.adj(1, 50000), 0, kWhole) / kWhole);
    double x1 = (g.w - thick) / 2, x2 = (g.w + thick) / 2;
    g.polygon({{g.w / 2, 0}, {g.w, head}, {x2, head}, {x2, g.h - head}, {g.w, g.h - head}, {g.w / 2, g.h},
               {0, g.h - head}, {x1, g.h - head}, {x1, head}, {0, head}});
    g.sites({{g.w / 2, 0}, {x1, g.h / 2}, {g.w / 2, g.h}, {x2, g.h / 2}});
}

void left_right_arrow(Layout& g) {
    double thick = g.h * clamp(g.adj(0, 50000), 0, kWhole) / kWhole;
    double head = std::min(g.w / 2, g.ss * clamp(g.adj(1, 50000), 0, kWhole) / kWhole);
    double y1 = (g.h - thick) / 2, y2 = (g.h + thick) / 2;
    g.polygon({{0, g.h / 2}, {head, 0}, {head, y1}, {g.w - head, y1}, {g.w - head, 0}, {g.w, g.h / 2},
               {g.w - head, g.h}, {g.w - head, y2}, {head, y2}, {head, g.h}});
    g.sites({{g.w, g.h / 2}, {g.w / 2, y2}, {0, g.h / 2}, {g.w / 2, y1}});
}

void chevron(Layout& g) {
    double x = std::min(g.w, g.ss * clamp(g.adj(0, 50000), 0, kWhole * g.w / g.ss) / kWhole);
    g.polygon({{0, 0}, {g.w - x, 0}, {g.w, g.h / 2}, {g.w - x, g.h}, {0, g.h}, {x, g.h / 2}});
    g.sites({{(g.w - x) / 2, 0}, {x, g.h / 2}, {(g.w - x) / 2, g.h}, {g.w, g.h / 2}});
}

void home_plate(Layout& g) {
    double x = std::min(g.w, g.ss * clamp(g.adj(0, 50000), 0, kWhole * g.w / g.ss) / kWhole);
    g.polygon({{0, 0}, {g.w - x, 0}, {g.w, g.h / 2}, {g.w - x, g.h}, {0, g.h}});
    g.sites({{(g.w - x) / 2, 0}, {0, g.h / 2}, {(g.w - x) / 2, g.h}, {g.w, g.h / 2}});
}

// A star of `n` points stretched to the box; `inner` is the inner radius
// over the outer one. Its sites are its points.
void star(Layout& g, int n, double inner) {
    std::vector<Point> unit, tips;
    for (int i = 0; i < 2 * n; ++i) {
        double turn = (-90 + 180.0 * i / n) * M_PI / 180, r = i % 2 ? inner : 1;
        unit.push_back({r * std::cos(turn), r * std::sin(turn)});
    }
    std::vector<Point> corners = stretched(g, unit);
    for (std::size_t i = 0; i < corners.size(); i += 2) tips.push_back(corners[i]);
    g.polygon(corners);
    g.sites(std::move(tips));
}

// A star's inner radius from its adjustment (50000: the outer radius).
template <int n, int64_t inner>
void star_of(Layout& g) {
    star(g, n, clamp(g.adj(0, inner), 0, 50000) / 50000);
}

template <int n>
void regular_of(Layout& g) {
    regular(g, n);
}

void plus(Layout& g) {
    double x = g.ss * clamp(g.adj(0, 25000), 0, 50000) / kWhole;
    g.polygon({{x, 0}, {g.w - x, 0}, {g.w - x, x}, {g.w, x}, {g.w, g.h - x}, {g.w - x, g.h - x}, {g.w - x, g.h},
               {x, g.h}, {x, g.h - x}, {0, g.h - x}, {0, x}, {x, x}});
    g.sites({{g.w / 2, 0}, {0, g.h / 2}, {g.w / 2, g.h}, {g.w, g.h / 2}});
}

void heart(Layout& g) {
    double w = g.w, h = g.h;
    g.move(w / 2, h / 4);
    g.cubic(w * 0.6, -h * 0.05, w * 1.05, h * 0.05, w, h * 0.35);
    g.cubic(w * 0.95, h * 0.6, w * 0.65, h * 0.8, w / 2, h);
    g.cubic(w * 0.35, h * 0.8, w * 0.05, h * 0.6, 0, h * 0.35);
    g.cubic(-w * 0.05, h * 0.05, w * 0.4, -h * 0.05, w / 2, h / 4);
    g.close();
    g.sites({{w / 2, h / 4}, {w / 2, h}});
}

void donut(Layout& g) {
    double r = g.ss * clamp(g.adj(0, 25000), 0, 50000) / kWhole;
    g.move(g.w, g.h / 2);
    g.arc(g.w, g.h, 0, 360);
    g.close();
    if (r > 0 && g.w > 2 * r && g.h > 2 * r) {
        g.move(g.w - r, g.h / 2);
        g.arc(g.w - 2 * r, g.h - 2 * r, 0, 360);
        g.close();
    }
    g.sites(ellipse_sites(g));
}

void line(Layout& g) { g.open_line({0, 0}, {g.w, g.h}); }
void line_inverse(Layout& g) { g.open_line({0, g.h}, {g.w, 0}); }

// Elbow connectors: across at the adjustment's share of the width.
void bent_connector(Layout& g) {
    double x = g.w * g.adj(0, 50000) / kWhole;
    g.move(0, 0);
    g.line(x, 0);
    g.line(x, g.h);
    g.line(g.w, g.h);
    g.path().fill = fill_mode::none;
    g.sites({{0, 0}, {g.w, g.h}});
}

void curved_connector(Layout& g) {
    double x = g.w * g.adj(0, 50000) / kWhole;
    g.move(0, 0);
    g.cubic(x, 0, x, g.h, g.w, g.h);
    g.path().fill = fill_mode::none;
    g.sites({{0, 0}, {g.w, g.h}});
}

struct Preset {
    int32_t shape_type;
    void (*lay_out)(Layout&);
};

// ShapeType values as the stand-in's enumeration gives them.
constexpr Preset kPresets[] = {
    {shape_type::line, line},
    {kLineInverse, line_inverse},
    {31777, triangle},            // Triangle
    {39696, right_triangle},      // RightTriangle
    {shape_type::rectangle, rectangle},
    {55534, diamond},             // Diamond
    {63453, parallelogram},       // Parallelogram
    {71372, trapezoid},           // Trapezoid
    {87210, pentagon},            // Pentagon
    {95129, hexagon},             // Hexagon
    {103048, regular_of<7>},      // Heptagon
    {110967, octagon},            // Octagon
    {118886, regular_of<10>},     // Decagon
    {126805, regular_of<12>},     // Dodecagon
    {134724, star_of<4, 12500>},  // FourPointedStar
    {142643, star_of<5, 19098>},  // FivePointedStar
    {150562, star_of<6, 28868>},  // SixPointedStar
    {166400, star_of<8, 38250>},  // EightPointedStar
    {174319, star_of<10, 42533>}, // TenPointedStar
    {182238, star_of<12, 37500>}, // TwelvePointedStar
    {213914, round_rectangle},    // RoundCornerRectangle
    {285185, ellipse},            // Ellipse
    {301023, home_plate},         // HomePlate
    {308942, chevron},            // Chevron
    {340618, donut},              // Donut
    {356456, right_arrow},        // RightArrow
    {364375, left_arrow},         // LeftArrow
    {372294, up_arrow},           // UpArrow
    {380213, down_arrow},         // DownArrow
    {411889, left_right_arrow},   // LeftRightArrow
    {419808, up_down_arrow},      // UpDownArrow
    {609864, heart},              // Heart
    {shape_type::straight_connector, line},
    {776163, line},               // BentConnector2
    {784082, bent_connector},     // BentConnector3
    {792001, bent_connector},     // BentConnector4
    {799920, bent_connector},     // BentConnector5
    {807839, curved_connector},   // CurvedConnector2
    {815758, curved_connector},   // CurvedConnector3
    {823677, curved_connector},   // CurvedConnector4
    {831596, curved_connector},   // CurvedConnector5
    {1045409, plus},              // Plus
    {1053328, rectangle},         // ProcessFlow
    {1061247, diamond},           // DecisionFlow
    {1140437, ellipse},           // ConnectorFlow
};

const Preset* preset(int32_t type) {
    for (const Preset& p : kPresets)
        if (p.shape_type == type) return &p;
    return nullptr;
}

std::vector<int64_t> adjustments(const gen::GenObject& shape) {
    std::vector<int64_t> raw;
    Gen list = slides::property(shape, "Adjustments");
    if (!list) return raw;
    for (const Gen& value : slides::objects(*list)) {
        gen::Value held = value->get("RawValue");
        auto* number = std::get_if<int64_t>(&held);
        raw.push_back(number ? *number : 0);
    }
    return raw;
}

bool is_connector(const gen::GenObject& shape) {
    return gen::is_assignable(shape.type_name(), "Velmora.Dudeze.IConnector");
}

// The custom geometry set on the shape: its paths (none: the preset draws).
std::vector<Outline> custom_outlines(const gen::GenObject& shape) {
    std::vector<Outline> outlines;
    gen::Value value = shape.get("GeometryPaths");
    auto* held = std::get_if<ObjectPtr>(&value);
    auto array = held ? std::dynamic_pointer_cast<generic::ArrayBase>(*held) : nullptr;
    std::vector<ObjectPtr> paths;
    if (!array || !array->objects(paths)) return outlines;
    for (const ObjectPtr& item : paths) {
        auto path = std::dynamic_pointer_cast<gen::GenObject>(item);
        if (!path) continue;
        Outline outline;
        outline.segments = geometry_paths::segments_of(*path);
        gen::Value mode = path->get("FillMode");
        if (auto* m = std::get_if<uint64_t>(&mode)) outline.fill = static_cast<uint8_t>(*m);
        gen::Value stroke = path->get("Stroke");
        if (auto* s = std::get_if<bool>(&stroke)) outline.stroked = *s;
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

}  // namespace

int32_t shape_type_of(const gen::GenObject& shape) {
    // a placeholder of no geometry of its own has the geometry of the one it fills
    gen::Value value = shape.has("GeometryPaths") ? shape.get("ShapeType") : model::effective(shape, "ShapeType");
    if (auto* type = std::get_if<int64_t>(&value)) return static_cast<int32_t>(*type);
    return is_connector(shape) ? shape_type::straight_connector : shape_type::rectangle;
}

bool known_preset(int32_t type) { return preset(type) != nullptr; }

Geometry geometry_of(const gen::GenObject& shape, double width, double height) {
    if (is_group(shape)) return {};
    std::vector<Outline> custom = custom_outlines(shape);
    if (!custom.empty()) return {std::move(custom), {}};
    // a box with no extent still lays out (every length zero)
    Layout g{width, height, std::max(std::min(width, height), 1e-9), adjustments(shape), {}};
    const Preset* found = preset(shape_type_of(shape));
    (found ? found->lay_out : rectangle)(g);
    return std::move(g.out);
}

}  // namespace velmora::standin::shapes
