// The 2-D geometry model of the stand-in's System.Drawing.Drawing2D: affine
// matrices, paths of points with their .NET point-type bytes, and the
// operations .NET performs on them (transform, bounds, flattening, widening,
// warping, reversing, hit tests). Plain C++ without any .NET or Python
// type, so that a renderer can read a path (points and types in figure
// order) and a matrix and draw them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/values/drawing_values.h"

namespace velmora::standin::geometry {

using drawing::PointFRec;
using drawing::RectangleFRec;

// The six elements in .NET's order: a point (x, y) maps to
// (m11 x + m21 y + dx, m12 x + m22 y + dy). .NET keeps them as float.
struct MatrixRec {
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};

enum class Order : int32_t { prepend = 0, append = 1 };

MatrixRec multiply(const MatrixRec& first, const MatrixRec& then);  // first applied, then `then`
// `m` combined with `other`: prepend applies `other` first, append last.
void combine(MatrixRec& m, const MatrixRec& other, int32_t order);
MatrixRec translation(double dx, double dy);
MatrixRec scaling(double sx, double sy);
MatrixRec rotation(double degrees);
MatrixRec rotation_at(double degrees, PointFRec center);
MatrixRec shearing(double shx, double shy);
double determinant(const MatrixRec& m);
bool is_identity(const MatrixRec& m);
bool is_invertible(const MatrixRec& m);
// False for a singular matrix (left unchanged).
bool invert(MatrixRec& m);
// The matrix that maps `rect` onto the parallelogram of its upper-left,
// upper-right and lower-left corners `plg`; false for an empty rectangle.
bool from_parallelogram(const RectangleFRec& rect, const PointFRec plg[3], MatrixRec& out);
PointFRec apply(const MatrixRec& m, PointFRec p);
PointFRec apply_vector(const MatrixRec& m, PointFRec v);

// .NET's PathPointType bytes.
namespace point_type {
constexpr uint8_t start = 0;
constexpr uint8_t line = 1;
constexpr uint8_t bezier = 3;
constexpr uint8_t mask = 7;
constexpr uint8_t dash_mode = 0x10;
constexpr uint8_t marker = 0x20;
constexpr uint8_t close = 0x80;
}  // namespace point_type

constexpr float kDefaultFlatness = 0.25f;
constexpr int32_t kFillAlternate = 0;
constexpr int32_t kFillWinding = 1;

// A figure of a path: the index range [first, last] of its points.
struct Figure {
    std::size_t first, last;
    bool closed;
};

struct Path {
    std::vector<PointFRec> points;
    std::vector<uint8_t> types;  // one per point
    int32_t fill_mode = kFillAlternate;
    bool start_new = true;  // the next point added starts a figure

    std::vector<Figure> figures() const;

    // Points joined to the current figure (`types` of the points after the
    // first; the first is a start or a line from the figure's last point).
    void add(const std::vector<PointFRec>& pts, uint8_t type, bool closed);
    void add_beziers(const std::vector<PointFRec>& pts);  // 1 + 3n points
    void add_arc(const RectangleFRec& r, double start_deg, double sweep_deg);
    void add_ellipse(const RectangleFRec& r);
    void add_pie(const RectangleFRec& r, double start_deg, double sweep_deg);
    void add_rectangle(const RectangleFRec& r);
    // A cardinal spline through the points (segments from `offset`).
    void add_curve(const std::vector<PointFRec>& pts, std::size_t offset, std::size_t segments, double tension,
                   bool closed);
    void add_path(const Path& other, bool connect);
    void close_figure();
    void close_all_figures();
    void set_marker();
    void clear_markers();

    void transform(const MatrixRec& m);
    void reverse();
};

// Curves replaced by line segments no farther than `flatness` from them
// (cairo's flattening); markers and closing flags stay.
Path flattened(const Path& path, double flatness);
// The outline of the path stroked with a pen of that width: per flattened
// segment a closed quadrilateral, per joint a bevel triangle, all filled
// with the winding rule.
Path widened(const Path& path, double width, double flatness);
// Maps the flattened path from `src` onto the quadrilateral of `dest` (three
// points: a parallelogram; four: perspective or bilinear).
Path warped(const Path& path, const std::vector<PointFRec>& dest, const RectangleFRec& src, bool perspective,
            double flatness);
// The outlines of a text in cairo's sans face at `em_size`, its origin at
// the top-left corner.
Path text_outline(const std::string& utf8, double em_size, PointFRec origin);

// Bounds of the flattened path, grown by half the pen width; an empty path
// gives an empty rectangle at the origin.
RectangleFRec bounds(const Path& path, double pen_width);
bool contains(const Path& path, PointFRec p);
bool outline_contains(const Path& path, PointFRec p, double pen_width);

}  // namespace velmora::standin::geometry
