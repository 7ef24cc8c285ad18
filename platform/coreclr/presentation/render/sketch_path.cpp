// Sketched lines: each figure of the current path, flattened, is resampled
// at even steps and every sample is moved across the path by a value of a
// fixed noise sequence; the samples are joined by smooth curves (curved,
// freehand) or straight strokes (scribble, twice with different noise).
#include "presentation/render/sketch_path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gen_formatting_enums_delegates.h"

namespace velmora::standin::render {

namespace {

struct Point {
    double x, y;
};

struct Figure {
    std::vector<Point> points;
    bool closed = false;
};

// How a sketch moves its samples: their spacing and the largest offset
// across the path, in points plus a part of the line's width.
struct Wobble {
    double step, amplitude, per_width;
    bool smooth;
    int passes;
};

Wobble wobble_of(Sketch sketch) {
    switch (sketch) {
    case Sketch::curved: return {36, 2.5, 0.5, true, 1};
    case Sketch::freehand: return {14, 1.8, 0.5, true, 1};
    default: return {9, 2.5, 0.75, false, 2};
    }
}

// A value in [-1, 1] for a sample: an integer hash, the same for the same input.
double noise(uint32_t seed, uint32_t index) {
    uint32_t h = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0xFFFFFF) * 2 - 1;
}

std::vector<Figure> figures_of(cairo_t* cr) {
    std::vector<Figure> figures;
    cairo_path_t* path = cairo_copy_path_flat(cr);
    if (!path) return figures;
    if (path->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            const cairo_path_data_t* d = &path->data[i];
            switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO: figures.push_back({{{d[1].point.x, d[1].point.y}}, false}); break;
            case CAIRO_PATH_LINE_TO:
                if (figures.empty()) figures.push_back({});
                figures.back().points.push_back({d[1].point.x, d[1].point.y});
                break;
            case CAIRO_PATH_CLOSE_PATH:
                if (!figures.empty() && !figures.back().points.empty()) {
                    figures.back().points.push_back(figures.back().points.front());
                    figures.back().closed = true;
                    // cairo goes on from the closed figure's start
                    figures.push_back({{figures.back().points.front()}, false});
                }
                break;
            default: break;
            }
        }
    }
    cairo_path_destroy(path);
    return figures;
}

// Samples `step` apart along the figure (its ends kept), each with the
// direction across the path there.
void resample(const Figure& figure, double step, std::vector<Point>& at, std::vector<Point>& across) {
    const std::vector<Point>& p = figure.points;
    double length = 0;
    for (std::size_t i = 1; i < p.size(); ++i) length += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    std::size_t count = std::max<std::size_t>(2, static_cast<std::size_t>(std::ceil(length / step)) + 1);
    count = std::min<std::size_t>(count, 20000);
    double spacing = length / double(count - 1), walked = 0;
    std::size_t segment = 1;
    for (std::size_t k = 0; k < count; ++k) {
        double target = k * spacing;
        while (segment + 1 < p.size() &&
               walked + std::hypot(p[segment].x - p[segment - 1].x, p[segment].y - p[segment - 1].y) < target) {
            walked += std::hypot(p[segment].x - p[segment - 1].x, p[segment].y - p[segment - 1].y);
            ++segment;
        }
        const Point& a = p[segment - 1];
        const Point& b = p[std::min(segment, p.size() - 1)];
        double d = std::hypot(b.x - a.x, b.y - a.y);
        double t = d > 0 ? std::clamp((target - walked) / d, 0.0, 1.0) : 0;
        at.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        across.push_back(d > 0 ? Point{-(b.y - a.y) / d, (b.x - a.x) / d} : Point{0, 0});
    }
}

// A smooth curve through the points (Catmull-Rom as cubic Beziers).
void smooth_through(cairo_t* cr, const std::vector<Point>& q) {
    cairo_move_to(cr, q[0].x, q[0].y);
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const Point& p0 = q[i ? i - 1 : 0];
        const Point& p1 = q[i];
        const Point& p2 = q[i + 1];
        const Point& p3 = q[std::min(i + 2, q.size() - 1)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

}  // namespace

std::optional<Sketch> sketch_of(const lines::Line& line) {
    using Sketches = struct velmora::standin::enums::Velmora::Dudeze::LineSketchType;
    switch (line.sketch_type) {
    case Sketches::Curved: return Sketch::curved;
    case Sketches::Freehand: return Sketch::freehand;
    case Sketches::Scribble: return Sketch::scribble;
    default: return std::nullopt;
    }
}

void sketch_current_path(cairo_t* cr, Sketch sketch, double width, bool once) {
    std::vector<Figure> figures = figures_of(cr);
    Wobble w = wobble_of(sketch);
    double amplitude = w.amplitude + w.per_width * (std::isfinite(width) ? std::min(width, 20.0) : 0);
    cairo_new_path(cr);
    uint32_t figure_number = 0;
    for (const Figure& figure : figures) {
        ++figure_number;
        if (figure.points.size() < 2) continue;
        for (int pass = 0; pass < (once ? 1 : w.passes); ++pass) {
            // the same noise for a figure's first pass whether filled or drawn
            uint32_t seed = figure_number * 4 + static_cast<uint32_t>(pass);
            std::vector<Point> at, across;
            resample(figure, w.step, at, across);
            std::vector<Point> moved(at.size());
            for (std::size_t k = 0; k < at.size(); ++k) {
                // a closed figure ends where it starts
                std::size_t n = figure.closed && k + 1 == at.size() ? 0 : k;
                double offset = amplitude * noise(seed, static_cast<uint32_t>(n));
                moved[k] = {at[k].x + across[n].x * offset, at[k].y + across[n].y * offset};
            }
            if (w.smooth) {
                smooth_through(cr, moved);
            } else {
                cairo_move_to(cr, moved[0].x, moved[0].y);
                for (std::size_t k = 1; k < moved.size(); ++k) cairo_line_to(cr, moved[k].x, moved[k].y);
            }
            if (figure.closed) cairo_close_path(cr);
        }
    }
}

}  // namespace velmora::standin::render
