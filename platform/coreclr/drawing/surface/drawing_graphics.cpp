// System.Drawing.Graphics: the 196 delegates of its shim class over the
// surface model. Drawing calls build a path and stroke or fill it; clip,
// transform, state and property calls change the surface's state.
#include <cmath>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "drawing/surface/surface_links.h"
#include "drawing/surface/surface_ops.h"
#include "drawing/surface/surface_shapes.h"

namespace velmora::standin::drawing {
namespace {

namespace gs = gen;
using P = const PointFRec*;
using Pi = const PointRec*;
using R = const RectangleFRec*;
using Ri = const RectangleRec*;
using Arr = const gs::VariantArg*;

const gs::TypeInfo graphics_type{kGraphicsType, nullptr, {"System.Drawing.IDeviceContext"}};
// Save and BeginContainer both return a SavedStateObject; these names are what sets their results
// apart on the .NET side.
constexpr const char* kStateType = "System.Drawing.Drawing2D.GraphicsState";
constexpr const char* kContainerType = "System.Drawing.Drawing2D.GraphicsContainer";

// The usual first step of a shim. Some shims call it and drop the result, just so that a bad
// surface is reported before their other arguments are looked at.
std::shared_ptr<GraphicsObject> G(void* handle) { return graphics_of(handle); }
// Braced initialisers run left to right, so record_at sees the pointer before p->y reads through
// it. An int32_t fits a double exactly, so integer coordinates lose nothing.
PointFRec F(const PointRec* p) { return {double(record_at(p).x), double(p->y)}; }
RectangleFRec F(const RectangleRec* r) {
    const RectangleRec& v = record_at(r);
    return {double(v.x), double(v.y), double(v.width), double(v.height)};
}
// The floating records are already in the working type and are only copied. With these overloads a
// shim can write F(r) for either kind of argument, and the helpers need just one version, in
// doubles.
RectangleFRec F(const RectangleFRec* r) { return record_at(r); }
PointFRec F(const PointFRec* p) { return record_at(p); }

// ---------------------------------------------------------------- clip

// An area given in world coordinates, in the surface's device pixels.
Area to_device(const GraphicsObject& g, const Area& world) { return world.transformed(g.device()); }

// CombineMode runs from Replace (0) to Complement (5) without gaps, so a range test is enough. The
// shims below use 0 to replace, 1 to intersect and 4 to exclude.
void check_combine(int32_t mode) {
    if (mode < 0 || mode > 5) throw_invalid_enum("combineMode", mode, "CombineMode");
}
// Clip changes given as a rectangle, path or region end here. The clip is kept in device pixels,
// so the area goes through the transform in force at this moment and a later change of transform
// does not move it. The mode is checked before the clip is touched.
void clip_with(void* handle, const Area& world, int32_t mode) {
    auto g = G(handle);
    check_combine(mode);
    g->state.clip.combine(to_device(*g, world), mode);
}
void clip_rect(void* handle, const RectangleFRec& r, int32_t mode) { clip_with(handle, Area::of_rect(r), mode); }
void clip_path(void* handle, void* path, int32_t mode) {
    // The outline carries its own fill mode, which decides whether overlapping figures leave holes
    // in the clip. The path is read before clip_with resolves the surface.
    Outline o = path_outline(path, "path");
    clip_with(handle, Area::of_polygons(o.figures, o.fill_mode), mode);
}
// The region's area is in world coordinates, as clip_with expects. The object that region_of
// returns lives until the whole expression ends, so the area stays valid throughout the call.
void clip_region(void* handle, void* region, int32_t mode) { clip_with(handle, region_of(region, "region")->area, mode); }
// Takes over another surface's clip. That clip is already in device pixels, so it is combined as
// it stands, without to_device; sending it through this surface's transform would apply a
// transform twice.
void clip_graphics(void* handle, void* other, int32_t mode) {
    auto g = G(handle);
    if (!other) throw_argument_null("g");
    check_combine(mode);
    // A copy, because both handles may name the same surface, and combine would then be reading
    // the very clip it is changing.
    Area clip = G(other)->state.clip;
    g->state.clip.combine(clip, mode);
}

void call_000_Flush(Call&, void* h) { cairo_surface_flush(G(h)->target->surface); }
void call_001_Flush(Call&, void* h, int32_t intention) {
    // Flush and Sync are both accepted and lead to the same complete cairo flush; other values are
    // refused.
    if (intention != 0 && intention != 1) throw_invalid_enum("intention", intention, "FlushIntention");
    cairo_surface_flush(G(h)->target->surface);
}
// Overloads without a mode replace the clip, which is mode 0. The remaining SetClip shims differ
// only in the form of the area and in whether the caller names the mode.
void call_000_SetClip(Call&, void* h, void* g) { clip_graphics(h, g, 0); }
void call_001_SetClip(Call&, void* h, void* g, int32_t mode) { clip_graphics(h, g, mode); }
void call_002_SetClip(Call&, void* h, Ri r) { clip_rect(h, F(r), 0); }
void call_003_SetClip(Call&, void* h, Ri r, int32_t mode) { clip_rect(h, F(r), mode); }
void call_004_SetClip(Call&, void* h, R r) { clip_rect(h, F(r), 0); }
void call_005_SetClip(Call&, void* h, R r, int32_t mode) { clip_rect(h, F(r), mode); }
void call_006_SetClip(Call&, void* h, void* path) { clip_path(h, path, 0); }
void call_007_SetClip(Call&, void* h, void* path, int32_t mode) { clip_path(h, path, mode); }
void call_008_SetClip(Call&, void* h, void* region, int32_t mode) { clip_region(h, region, mode); }
// Mode 1 intersects, so these can only shrink the clip. The rectangle or region is in world
// coordinates, as for SetClip.
void call_000_IntersectClip(Call&, void* h, Ri r) { clip_rect(h, F(r), 1); }
void call_001_IntersectClip(Call&, void* h, R r) { clip_rect(h, F(r), 1); }
void call_002_IntersectClip(Call&, void* h, void* region) { clip_region(h, region, 1); }
// Mode 4 removes the given area from the present clip.
void call_000_ExcludeClip(Call&, void* h, Ri r) { clip_rect(h, F(r), 4); }
void call_001_ExcludeClip(Call&, void* h, void* region) { clip_region(h, region, 4); }
// The offset is in world units and the clip in device pixels, so it must be converted first.
// transform_distance leaves out the matrix's translation, which would otherwise be added to the
// move. Under a device scale of 2, an offset of 10 shifts the clip by 20 pixels.
void translate_clip(void* h, double dx, double dy) {
    auto g = G(h);
    cairo_matrix_t d = g->device();
    cairo_matrix_transform_distance(&d, &dx, &dy);
    g->state.clip.translate(dx, dy);
}
void call_000_TranslateClip(Call&, void* h, float dx, float dy) { translate_clip(h, dx, dy); }
void call_001_TranslateClip(Call&, void* h, int32_t dx, int32_t dy) { translate_clip(h, dx, dy); }

// The point is taken to device pixels and tested there. visible_clip is used instead of
// state.clip; get_IsVisibleClipEmpty and get_IsClipEmpty keep the same two apart.
uint8_t visible_point(void* h, double x, double y) {
    auto g = G(h);
    cairo_matrix_t d = g->device();
    cairo_matrix_transform_point(&d, &x, &y);
    return g->visible_clip().contains(x, y);
}
// Any overlap counts: a rectangle is visible as soon as part of it is left after intersecting with
// the visible clip, even if the rest lies outside. Under a rotation the transformed shape itself
// is tested, not its bounding box.
uint8_t visible_rect(void* h, const RectangleFRec& r) {
    auto g = G(h);
    Area device = to_device(*g, Area::of_rect(r));
    // Combining changes only the local area. The surface's clip is just read, so asking has no
    // side effect.
    device.combine(g->visible_clip(), int32_t(Combine::intersect));
    return !device.empty();
}
uint8_t call_000_IsVisible(Call&, void* h, int32_t x, int32_t y) { return visible_point(h, x, y); }
uint8_t call_001_IsVisible(Call&, void* h, Pi p) { return visible_point(h, F(p).x, F(p).y); }
uint8_t call_002_IsVisible(Call&, void* h, float x, float y) { return visible_point(h, x, y); }
uint8_t call_003_IsVisible(Call&, void* h, P p) { return visible_point(h, F(p).x, F(p).y); }
uint8_t call_004_IsVisible(Call&, void* h, int32_t x, int32_t y, int32_t w, int32_t ht) {
    // An int32_t variable needs the explicit double() inside braces, where C++ forbids the
    // implicit conversion. The float overloads can pass theirs directly, because float to double
    // is a widening.
    return visible_rect(h, {double(x), double(y), double(w), double(ht)});
}
uint8_t call_005_IsVisible(Call&, void* h, Ri r) { return visible_rect(h, F(r)); }
uint8_t call_006_IsVisible(Call&, void* h, float x, float y, float w, float ht) { return visible_rect(h, {x, y, w, ht}); }
uint8_t call_007_IsVisible(Call&, void* h, R r) { return visible_rect(h, F(r)); }

// ---------------------------------------------------------------- transform

// MatrixOrder Prepend (0) applies `m` before the world transform, Append (1) after.
void combine_world(void* h, const cairo_matrix_t& m, int32_t order) {
    auto g = G(h);
    // The order is checked before the matrices are combined, so a wrong value leaves the transform
    // as it was.
    if (order != 0 && order != 1) throw_invalid_enum("order", order, "MatrixOrder");
    cairo_matrix_t out;
    // cairo_matrix_multiply applies its first operand first. With a world that moves by 10 and an
    // m that scales by 2, prepending takes x = 1 to 2 and then 12, while appending takes it to 11
    // and then 22. Swapping the operands would exchange the two orders.
    if (order == 0)
        cairo_matrix_multiply(&out, &m, &g->state.world);
    else
        cairo_matrix_multiply(&out, &g->state.world, &m);
    g->state.world = out;
}
// This and the next two return a matrix by value, so that a shim can build one and combine it in a
// single expression.
cairo_matrix_t translation(double dx, double dy) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, dx, dy);
    return m;
}
cairo_matrix_t scaling(double sx, double sy) {
    cairo_matrix_t m;
    // A factor of 0 is not refused. It leaves a world transform without an inverse, which shows
    // later: space_matrix throws for it when asked to go back to world coordinates, and
    // world_bounds answers with an empty rectangle.
    cairo_matrix_init_scale(&m, sx, sy);
    return m;
}
// cairo wants radians, so 90 degrees becomes half of pi. Since y grows downwards on the surface, a
// positive angle turns clockwise on screen, as in .NET.
cairo_matrix_t rotation(double degrees) {
    cairo_matrix_t m;
    cairo_matrix_init_rotate(&m, degrees * 3.14159265358979323846 / 180);
    return m;
}
// Overloads without an order prepend, which is .NET's default: the new transform then acts on
// coordinates before what is already there. Translate, scale and rotate below keep to the same
// rule.
void call_000_MultiplyTransform(Call&, void* h, void* m) { combine_world(h, matrix_of(m, "matrix"), 0); }
void call_001_MultiplyTransform(Call&, void* h, void* m, int32_t order) { combine_world(h, matrix_of(m, "matrix"), order); }
void call_000_TranslateTransform(Call&, void* h, float dx, float dy) { combine_world(h, translation(dx, dy), 0); }
void call_001_TranslateTransform(Call&, void* h, float dx, float dy, int32_t order) {
    combine_world(h, translation(dx, dy), order);
}
void call_000_ScaleTransform(Call&, void* h, float sx, float sy) { combine_world(h, scaling(sx, sy), 0); }
void call_001_ScaleTransform(Call&, void* h, float sx, float sy, int32_t order) { combine_world(h, scaling(sx, sy), order); }
void call_000_RotateTransform(Call&, void* h, float angle) { combine_world(h, rotation(angle), 0); }
void call_001_RotateTransform(Call&, void* h, float angle, int32_t order) { combine_world(h, rotation(angle), order); }

// ---------------------------------------------------------------- lines, curves and shapes

void arc(void* h, void* pen, const RectangleFRec& r, double start, double sweep) {
    // The helpers in this section share one plan: stroke or fill receives the handles, and the
    // lambda adds only the path, in world coordinates. The last argument of add_arc separates an
    // open arc (false) from a pie closed through its centre (true).
    stroke(h, pen, [&](cairo_t* cr) { add_arc(cr, r.x, r.y, r.width, r.height, start, sweep, false); });
}
void pie(void* h, void* pen, const RectangleFRec& r, double start, double sweep) {
    stroke(h, pen, [&](cairo_t* cr) { add_arc(cr, r.x, r.y, r.width, r.height, start, sweep, true); });
}
// Uses the same closed wedge as pie, so the filled area and the stroked outline of equal arguments
// match.
void fill_pie(void* h, void* brush, const RectangleFRec& r, double start, double sweep) {
    fill(h, brush, [&](cairo_t* cr) { add_arc(cr, r.x, r.y, r.width, r.height, start, sweep, true); });
}
void bezier(void* h, void* pen, const std::vector<PointFRec>& pts) {
    stroke(h, pen, [&](cairo_t* cr) { add_beziers(cr, pts); });
}
void rectangle(void* h, void* pen, const RectangleFRec& r) {
    stroke(h, pen, [&](cairo_t* cr) { add_rectangle(cr, r.x, r.y, r.width, r.height); });
}
// The rectangles go into a single path that is stroked once, so a translucent pen does not darken
// places where two outlines cross. One stroke per rectangle would.
void rectangles(void* h, void* pen, const std::vector<RectangleFRec>& rs) {
    stroke(h, pen, [&](cairo_t* cr) {
        for (const auto& r : rs) add_rectangle(cr, r.x, r.y, r.width, r.height);
    });
}
void ellipse(void* h, void* pen, const RectangleFRec& r) {
    stroke(h, pen, [&](cairo_t* cr) { add_ellipse(cr, r.x, r.y, r.width, r.height); });
}
void fill_rectangle(void* h, void* brush, const RectangleFRec& r) {
    fill(h, brush, [&](cairo_t* cr) { add_rectangle(cr, r.x, r.y, r.width, r.height); });
}
// One path and one fill, so an overlap of two rectangles is painted at most once, which matters
// for a translucent brush.
void fill_rectangles(void* h, void* brush, const std::vector<RectangleFRec>& rs) {
    fill(h, brush, [&](cairo_t* cr) {
        for (const auto& r : rs) add_rectangle(cr, r.x, r.y, r.width, r.height);
    });
}
void fill_ellipse(void* h, void* brush, const RectangleFRec& r) {
    fill(h, brush, [&](cairo_t* cr) { add_ellipse(cr, r.x, r.y, r.width, r.height); });
}
// DrawPolygon and DrawLines share this helper. The closed flag alone tells them apart, by adding
// the edge from the last point back to the first.
void lines(void* h, void* pen, const std::vector<PointFRec>& pts, bool closed) {
    stroke(h, pen, [&](cairo_t* cr) { add_lines(cr, pts, closed); });
}
// The outline is closed here whether or not the caller repeated the first point. The mode is the
// FillMode: 0 alternate, 1 winding.
void fill_polygon(void* h, void* brush, const std::vector<PointFRec>& pts, int32_t mode) {
    fill(h, brush, [&](cairo_t* cr) { add_lines(cr, pts, true); }, mode);
}
// Draws part of an open curve: the given number of segments, starting at the point with index
// offset. The points outside that part are still passed on, as the neighbours of a segment shape
// its ends.
void curve(void* h, void* pen, const std::vector<PointFRec>& pts, int32_t offset, int32_t segments, double tension) {
    stroke(h, pen, [&](cairo_t* cr) { add_curve(cr, pts, offset, segments, tension, false); });
}
// The whole curve as a case of curve: n points are joined by n - 1 segments, so 4 points give
// offset 0 and 3 segments.
void open_curve(void* h, void* pen, const std::vector<PointFRec>& pts, double tension) {
    curve(h, pen, pts, 0, int32_t(pts.size()) - 1, tension);
}
// A closed curve has one segment more than an open one, because the last point is joined to the
// first: 4 points give 4 segments, not 3. fill_closed_curve counts in the same way.
void closed_curve(void* h, void* pen, const std::vector<PointFRec>& pts, double tension) {
    stroke(h, pen, [&](cairo_t* cr) { add_curve(cr, pts, 0, int32_t(pts.size()), tension, true); });
}
void fill_closed_curve(void* h, void* brush, const std::vector<PointFRec>& pts, int32_t mode, double tension) {
    fill(h, brush, [&](cairo_t* cr) { add_curve(cr, pts, 0, int32_t(pts.size()), tension, true); }, mode);
}
// An open path of one segment. The .NET overloads that take points and those that take coordinates
// all arrive here as four doubles.
void line(void* h, void* pen, double x1, double y1, double x2, double y2) {
    stroke(h, pen, [&](cairo_t* cr) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
    });
}
// The tension .NET applies when a curve overload takes none. 0 would give straight segments, and
// larger values bend more.
constexpr double kTension = 0.5;

void call_000_DrawArc(Call&, void* h, void* pen, float x, float y, float w, float ht, float a, float s) {
    arc(h, pen, {x, y, w, ht}, a, s);
}
void call_001_DrawArc(Call&, void* h, void* pen, R r, float a, float s) { arc(h, pen, F(r), a, s); }
void call_002_DrawArc(Call&, void* h, void* pen, int32_t x, int32_t y, int32_t w, int32_t ht, int32_t a, int32_t s) {
    arc(h, pen, {double(x), double(y), double(w), double(ht)}, a, s);
}
void call_003_DrawArc(Call&, void* h, void* pen, Ri r, float a, float s) { arc(h, pen, F(r), a, s); }
void call_000_DrawBezier(Call&, void* h, void* pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                         float y4) {
    bezier(h, pen, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}
void call_001_DrawBezier(Call&, void* h, void* pen, P p1, P p2, P p3, P p4) { bezier(h, pen, {F(p1), F(p2), F(p3), F(p4)}); }
void call_002_DrawBezier(Call&, void* h, void* pen, Pi p1, Pi p2, Pi p3, Pi p4) {
    bezier(h, pen, {F(p1), F(p2), F(p3), F(p4)});
}
void call_000_DrawRectangle(Call&, void* h, void* pen, Ri r) { rectangle(h, pen, F(r)); }
void call_001_DrawRectangle(Call&, void* h, void* pen, float x, float y, float w, float ht) { rectangle(h, pen, {x, y, w, ht}); }
void call_002_DrawRectangle(Call&, void* h, void* pen, int32_t x, int32_t y, int32_t w, int32_t ht) {
    rectangle(h, pen, {double(x), double(y), double(w), double(ht)});
}
// The last argument of read_rects gives the element type of the caller's array: false for floating
// rectangles, true for integer ones. It must agree with the overload that the shim is bound to.
void call_000_DrawRectangles(Call& c, void* h, void* pen, Arr rs) { rectangles(h, pen, read_rects(c, rs, false)); }
void call_001_DrawRectangles(Call& c, void* h, void* pen, Arr rs) { rectangles(h, pen, read_rects(c, rs, true)); }
void call_000_DrawEllipse(Call&, void* h, void* pen, R r) { ellipse(h, pen, F(r)); }
void call_001_DrawEllipse(Call&, void* h, void* pen, float x, float y, float w, float ht) { ellipse(h, pen, {x, y, w, ht}); }
void call_002_DrawEllipse(Call&, void* h, void* pen, Ri r) { ellipse(h, pen, F(r)); }
void call_003_DrawEllipse(Call&, void* h, void* pen, int32_t x, int32_t y, int32_t w, int32_t ht) {
    ellipse(h, pen, {double(x), double(y), double(w), double(ht)});
}
void call_000_DrawPie(Call&, void* h, void* pen, R r, float a, float s) { pie(h, pen, F(r), a, s); }
void call_001_DrawPie(Call&, void* h, void* pen, float x, float y, float w, float ht, float a, float s) {
    pie(h, pen, {x, y, w, ht}, a, s);
}
void call_002_DrawPie(Call&, void* h, void* pen, Ri r, float a, float s) { pie(h, pen, F(r), a, s); }
void call_003_DrawPie(Call&, void* h, void* pen, int32_t x, int32_t y, int32_t w, int32_t ht, int32_t a, int32_t s) {
    pie(h, pen, {double(x), double(y), double(w), double(ht)}, a, s);
}
// read_points takes the same flag: false for PointF elements, true for Point. Nearly all the
// overload pairs in this section differ in this flag alone, so it is the thing to check when
// adding or moving one.
void call_000_DrawPolygon(Call& c, void* h, void* pen, Arr pts) { lines(h, pen, read_points(c, pts, false), true); }
void call_001_DrawPolygon(Call& c, void* h, void* pen, Arr pts) { lines(h, pen, read_points(c, pts, true), true); }
void call_000_DrawCurve(Call& c, void* h, void* pen, Arr pts) { open_curve(h, pen, read_points(c, pts, false), kTension); }
void call_001_DrawCurve(Call& c, void* h, void* pen, Arr pts, float t) { open_curve(h, pen, read_points(c, pts, false), t); }
// The offset and count are handed on as the caller gave them, unlike open_curve, which derives the
// count from the number of points.
void call_002_DrawCurve(Call& c, void* h, void* pen, Arr pts, int32_t offset, int32_t n) {
    curve(h, pen, read_points(c, pts, false), offset, n, kTension);
}
void call_003_DrawCurve(Call& c, void* h, void* pen, Arr pts, int32_t offset, int32_t n, float t) {
    curve(h, pen, read_points(c, pts, false), offset, n, t);
}
void call_004_DrawCurve(Call& c, void* h, void* pen, Arr pts) { open_curve(h, pen, read_points(c, pts, true), kTension); }
void call_005_DrawCurve(Call& c, void* h, void* pen, Arr pts, float t) { open_curve(h, pen, read_points(c, pts, true), t); }
void call_006_DrawCurve(Call& c, void* h, void* pen, Arr pts, int32_t offset, int32_t n, float t) {
    curve(h, pen, read_points(c, pts, true), offset, n, t);
}
// The fill mode of a closed outline changes nothing for a pen.
void call_000_DrawClosedCurve(Call& c, void* h, void* pen, Arr pts) {
    closed_curve(h, pen, read_points(c, pts, false), kTension);
}
// Tension comes before the fill mode in this overload, while in call_002_FillClosedCurve the mode
// comes first.
void call_001_DrawClosedCurve(Call& c, void* h, void* pen, Arr pts, float t, int32_t mode) {
    // The mode is checked although it plays no part in the stroke, so that an undefined value
    // throws as it would for a fill. This happens before the surface and the points are read.
    if (mode != 0 && mode != 1) throw_invalid_enum("fillmode", mode, "FillMode");
    closed_curve(h, pen, read_points(c, pts, false), t);
}
void call_002_DrawClosedCurve(Call& c, void* h, void* pen, Arr pts) {
    closed_curve(h, pen, read_points(c, pts, true), kTension);
}
void call_003_DrawClosedCurve(Call& c, void* h, void* pen, Arr pts, float t, int32_t mode) {
    if (mode != 0 && mode != 1) throw_invalid_enum("fillmode", mode, "FillMode");
    closed_curve(h, pen, read_points(c, pts, true), t);
}
void call_000_FillRectangle(Call&, void* h, void* b, R r) { fill_rectangle(h, b, F(r)); }
void call_001_FillRectangle(Call&, void* h, void* b, float x, float y, float w, float ht) { fill_rectangle(h, b, {x, y, w, ht}); }
void call_002_FillRectangle(Call&, void* h, void* b, Ri r) { fill_rectangle(h, b, F(r)); }
void call_003_FillRectangle(Call&, void* h, void* b, int32_t x, int32_t y, int32_t w, int32_t ht) {
    fill_rectangle(h, b, {double(x), double(y), double(w), double(ht)});
}
void call_000_FillRectangles(Call& c, void* h, void* b, Arr rs) { fill_rectangles(h, b, read_rects(c, rs, false)); }
void call_001_FillRectangles(Call& c, void* h, void* b, Arr rs) { fill_rectangles(h, b, read_rects(c, rs, true)); }
// Without a mode the fill is alternate (0). A five-pointed star drawn in one stroke of the pen
// then keeps an empty centre, while winding (1) would fill it.
void call_000_FillPolygon(Call& c, void* h, void* b, Arr pts) { fill_polygon(h, b, read_points(c, pts, false), 0); }
void call_001_FillPolygon(Call& c, void* h, void* b, Arr pts, int32_t m) { fill_polygon(h, b, read_points(c, pts, false), m); }
void call_002_FillPolygon(Call& c, void* h, void* b, Arr pts) { fill_polygon(h, b, read_points(c, pts, true), 0); }
void call_003_FillPolygon(Call& c, void* h, void* b, Arr pts, int32_t m) { fill_polygon(h, b, read_points(c, pts, true), m); }
void call_000_FillEllipse(Call&, void* h, void* b, R r) { fill_ellipse(h, b, F(r)); }
void call_001_FillEllipse(Call&, void* h, void* b, float x, float y, float w, float ht) { fill_ellipse(h, b, {x, y, w, ht}); }
void call_002_FillEllipse(Call&, void* h, void* b, Ri r) { fill_ellipse(h, b, F(r)); }
void call_003_FillEllipse(Call&, void* h, void* b, int32_t x, int32_t y, int32_t w, int32_t ht) {
    fill_ellipse(h, b, {double(x), double(y), double(w), double(ht)});
}
void call_000_FillPie(Call&, void* h, void* b, Ri r, float a, float s) { fill_pie(h, b, F(r), a, s); }
void call_001_FillPie(Call&, void* h, void* b, float x, float y, float w, float ht, float a, float s) {
    fill_pie(h, b, {x, y, w, ht}, a, s);
}
void call_002_FillPie(Call&, void* h, void* b, int32_t x, int32_t y, int32_t w, int32_t ht, int32_t a, int32_t s) {
    fill_pie(h, b, {double(x), double(y), double(w), double(ht)}, a, s);
}
// Again alternate mode and the default tension unless the overload names them. The six shims are
// three pairs that differ in the element type of the points.
void call_000_FillClosedCurve(Call& c, void* h, void* b, Arr pts) {
    fill_closed_curve(h, b, read_points(c, pts, false), 0, kTension);
}
void call_001_FillClosedCurve(Call& c, void* h, void* b, Arr pts, int32_t m) {
    fill_closed_curve(h, b, read_points(c, pts, false), m, kTension);
}
// The mode precedes the tension here, the reverse of call_001_DrawClosedCurve. Both are numbers,
// so exchanging them would still compile.
void call_002_FillClosedCurve(Call& c, void* h, void* b, Arr pts, int32_t m, float t) {
    fill_closed_curve(h, b, read_points(c, pts, false), m, t);
}
void call_003_FillClosedCurve(Call& c, void* h, void* b, Arr pts) {
    fill_closed_curve(h, b, read_points(c, pts, true), 0, kTension);
}
void call_004_FillClosedCurve(Call& c, void* h, void* b, Arr pts, int32_t m) {
    fill_closed_curve(h, b, read_points(c, pts, true), m, kTension);
}
void call_005_FillClosedCurve(Call& c, void* h, void* b, Arr pts, int32_t m, float t) {
    fill_closed_curve(h, b, read_points(c, pts, true), m, t);
}

// ---------------------------------------------------------------- text

using S = const gs::StringArg*;
// Text at a point is laid out as text in a rectangle of size zero at that point, where a zero
// width or height stands for no limit. Both kinds of DrawString thus share draw_text.
void text_at(void* h, S s, void* font, void* brush, double x, double y, void* format) {
    draw_text(h, s, font, brush, {x, y, 0, 0}, format);
}
void call_000_DrawString(Call&, void* h, S s, void* f, void* b, float x, float y) { text_at(h, s, f, b, x, y, nullptr); }
void call_001_DrawString(Call&, void* h, S s, void* f, void* b, P p) { text_at(h, s, f, b, F(p).x, F(p).y, nullptr); }
void call_002_DrawString(Call&, void* h, S s, void* f, void* b, float x, float y, void* fmt) { text_at(h, s, f, b, x, y, fmt); }
void call_003_DrawString(Call&, void* h, S s, void* f, void* b, P p, void* fmt) { text_at(h, s, f, b, F(p).x, F(p).y, fmt); }
// The overloads with a rectangle pass it whole, so the text is laid out within its width and
// height instead of running on from a point.
void call_004_DrawString(Call&, void* h, S s, void* f, void* b, R r) { draw_text(h, s, f, b, F(r), nullptr); }
void call_005_DrawString(Call&, void* h, S s, void* f, void* b, R r, void* fmt) { draw_text(h, s, f, b, F(r), fmt); }

// The layout area of a measure: a size, a width alone, or none (an origin).
using SizeOut = SizeFRec*;
// The character and line counts are optional outputs. Only the overload that reports them passes
// pointers, and for the others they stay null.
void measured(void* h, S s, void* font, SizeFRec area, void* fmt, SizeOut out, int32_t* chars = nullptr,
              int32_t* lines = nullptr) {
    record_at(out) = measure_text(h, s, font, area, fmt, chars, lines);
}
// A size of zero on both sides means no limit, the same convention that text_at uses.
const SizeFRec kUnbounded{0, 0};
SizeFRec area_of(const SizeFRec* a) { return record_at(a); }
// The unnamed int32_t before each count pointer belongs to the delegate's signature and is not
// read. It has to stay, or the arguments after it would shift.
void call_000_MeasureString(Call&, void* h, S s, void* f, const SizeFRec* a, void* fmt, int32_t, int32_t* chars, int32_t,
                            int32_t* lines, SizeOut out) {
    measured(h, s, f, area_of(a), fmt, out, chars, lines);
}
// The origin is not used, since the size of unbounded text does not depend on where it starts.
void call_001_MeasureString(Call&, void* h, S s, void* f, P, void* fmt, SizeOut out) { measured(h, s, f, kUnbounded, fmt, out); }
void call_002_MeasureString(Call&, void* h, S s, void* f, const SizeFRec* a, SizeOut out) { measured(h, s, f, area_of(a), nullptr, out); }
void call_003_MeasureString(Call&, void* h, S s, void* f, const SizeFRec* a, void* fmt, SizeOut out) { measured(h, s, f, area_of(a), fmt, out); }
void call_004_MeasureString(Call&, void* h, S s, void* f, SizeOut out) { measured(h, s, f, kUnbounded, nullptr, out); }
// Only the width is limited; the height of 0 lets the text wrap onto as many lines as it needs. A
// width of 0 would count as no limit either.
void call_005_MeasureString(Call&, void* h, S s, void* f, int32_t w, SizeOut out) { measured(h, s, f, {double(w), 0}, nullptr, out); }
void call_006_MeasureString(Call&, void* h, S s, void* f, int32_t w, void* fmt, SizeOut out) { measured(h, s, f, {double(w), 0}, fmt, out); }
void* call_000_MeasureCharacterRanges(Call&, void* h, S s, void* font, R r, void* fmt) {
    return measure_ranges(h, s, font, F(r), fmt);
}

// ---------------------------------------------------------------- images

void image_rect(void* h, void* img, const RectangleFRec& dest, const RectangleFRec& src, int32_t unit) {
    // Top left, top right and bottom left, in that order; the fourth corner follows from them. A
    // rectangle at 10, 20 of 30 by 40 gives 10, 20 then 40, 20 then 10, 60. Rectangles and slanted
    // images thus share the three-corner form.
    const PointFRec d[3] = {{dest.x, dest.y}, {dest.x + dest.width, dest.y}, {dest.x, dest.y + dest.height}};
    draw_image(h, img, &src, d, unit);
}
// The destination takes over the source's width and height as plain numbers, so the piece appears
// at x, y without a stretch between the two rectangles. The unit is passed on together with the
// source.
void image_at_src(void* h, void* img, double x, double y, const RectangleFRec& src, int32_t unit) {
    image_rect(h, img, {x, y, src.width, src.height}, src, unit);
}
using IA = void*;
// Two helpers serve the simple overloads: draw_image_at places the image at a point in its own
// size, while draw_image_in stretches it to fill a rectangle.
void call_000_DrawImage(Call&, void* h, void* img, P p) { draw_image_at(h, img, F(p).x, F(p).y); }
void call_001_DrawImage(Call&, void* h, void* img, float x, float y) { draw_image_at(h, img, x, y); }
void call_002_DrawImage(Call&, void* h, void* img, R r) { draw_image_in(h, img, F(r)); }
void call_003_DrawImage(Call&, void* h, void* img, float x, float y, float w, float ht) { draw_image_in(h, img, {x, y, w, ht}); }
void call_004_DrawImage(Call&, void* h, void* img, Pi p) { draw_image_at(h, img, F(p).x, F(p).y); }
void call_005_DrawImage(Call&, void* h, void* img, int32_t x, int32_t y) { draw_image_at(h, img, x, y); }
void call_006_DrawImage(Call&, void* h, void* img, Ri r) { draw_image_in(h, img, F(r)); }
void call_007_DrawImage(Call&, void* h, void* img, int32_t x, int32_t y, int32_t w, int32_t ht) {
    draw_image_in(h, img, {double(x), double(y), double(w), double(ht)});
}
// A null source means the whole image, and unit 2 is GraphicsUnit.Pixel. The points are the three
// corners described in image_rect, here free to form a slanted shape.
void call_008_DrawImage(Call& c, void* h, void* img, Arr pts) {
    draw_image_parallelogram(h, img, read_points(c, pts, false), nullptr, 2);
}
void call_009_DrawImage(Call& c, void* h, void* img, Arr pts) {
    draw_image_parallelogram(h, img, read_points(c, pts, true), nullptr, 2);
}
void call_010_DrawImage(Call&, void* h, void* img, float x, float y, R src, int32_t unit) {
    image_at_src(h, img, x, y, F(src), unit);
}
void call_011_DrawImage(Call&, void* h, void* img, int32_t x, int32_t y, Ri src, int32_t unit) {
    image_at_src(h, img, x, y, F(src), unit);
}
void call_012_DrawImage(Call&, void* h, void* img, R dest, R src, int32_t unit) { image_rect(h, img, F(dest), F(src), unit); }
void call_013_DrawImage(Call&, void* h, void* img, Ri dest, Ri src, int32_t unit) { image_rect(h, img, F(dest), F(src), unit); }
// Common end of the overloads that map a source rectangle onto three points. The integer flag
// concerns only the points, since the source has already been widened to doubles.
void parallelogram_src(const Call& c, void* h, void* img, Arr pts, bool integer, const RectangleFRec& src, int32_t unit,
                       IA attrs) {
    if (attrs) deref(attrs);
    draw_image_parallelogram(h, img, read_points(c, pts, integer), &src, unit);
}
void call_014_DrawImage(Call& c, void* h, void* img, Arr pts, R src, int32_t unit) {
    parallelogram_src(c, h, img, pts, false, F(src), unit, nullptr);
}
void call_015_DrawImage(Call& c, void* h, void* img, Arr pts, R src, int32_t unit, IA attrs) {
    parallelogram_src(c, h, img, pts, false, F(src), unit, attrs);
}
void call_016_DrawImage(Call& c, void* h, void* img, Arr pts, Ri src, int32_t unit) {
    parallelogram_src(c, h, img, pts, true, F(src), unit, nullptr);
}
void call_017_DrawImage(Call& c, void* h, void* img, Arr pts, Ri src, int32_t unit, IA attrs) {
    parallelogram_src(c, h, img, pts, true, F(src), unit, attrs);
}
// The source comes as four separate numbers. Taking them as double lets the float and the int32_t
// overloads call this without casts, which they could not leave out inside braces.
void rect_src(void* h, void* img, Ri dest, double x, double y, double w, double ht, int32_t unit, IA attrs) {
    if (attrs) deref(attrs);
    image_rect(h, img, F(dest), {x, y, w, ht}, unit);
}
void call_018_DrawImage(Call&, void* h, void* img, Ri d, float x, float y, float w, float ht, int32_t unit) {
    rect_src(h, img, d, x, y, w, ht, unit, nullptr);
}
void call_019_DrawImage(Call&, void* h, void* img, Ri d, float x, float y, float w, float ht, int32_t unit, IA a) {
    rect_src(h, img, d, x, y, w, ht, unit, a);
}
void call_020_DrawImage(Call&, void* h, void* img, Ri d, int32_t x, int32_t y, int32_t w, int32_t ht, int32_t unit) {
    rect_src(h, img, d, x, y, w, ht, unit, nullptr);
}
void call_021_DrawImage(Call&, void* h, void* img, Ri d, int32_t x, int32_t y, int32_t w, int32_t ht, int32_t unit, IA a) {
    rect_src(h, img, d, x, y, w, ht, unit, a);
}
// Unscaled: the image at its own size; a size given is not used.
void call_000_DrawImageUnscaled(Call&, void* h, void* img, Pi p) { draw_image_at(h, img, F(p).x, F(p).y); }
void call_001_DrawImageUnscaled(Call&, void* h, void* img, int32_t x, int32_t y) { draw_image_at(h, img, x, y); }
// Only the rectangle's corner matters here. call_000_DrawImageUnscaledAndClipped is the one that
// also respects its size.
void call_002_DrawImageUnscaled(Call&, void* h, void* img, Ri r) { draw_image_at(h, img, F(r).x, F(r).y); }
void call_003_DrawImageUnscaled(Call&, void* h, void* img, int32_t x, int32_t y, int32_t, int32_t) {
    draw_image_at(h, img, x, y);
}
void call_000_DrawImageUnscaledAndClipped(Call&, void* h, void* img, Ri r) {
    RectangleFRec dest = F(r);
    // A null image is not dereferenced here: its size counts as 0 and the call goes on to
    // image_rect with the null handle.
    auto model = img ? bitmap_model(img) : nullptr;
    // The smaller of the image and the rectangle on each side. An image of 100 by 50 in a
    // rectangle of 60 by 80 draws its top left 60 by 50. The explicit double is needed because
    // std::min wants both arguments of one type.
    double w = model ? std::min<double>(model->width(), dest.width) : 0;
    double ht = model ? std::min<double>(model->height(), dest.height) : 0;
    // Source and destination have equal sizes, so cutting replaces scaling. Unit 2 makes the
    // source count in pixels.
    image_rect(h, img, {dest.x, dest.y, w, ht}, {0, 0, w, ht}, 2);
}

// An icon draws its current image: stretched into a rectangle, at its own
// size at a point, or unstretched and clipped to a rectangle.
void call_000_DrawIcon(Call&, void* h, void* icon, Ri r) {
    G(h);
    RectangleFRec dest = F(r);
    // Needed because draw_image_in also takes ordinary images; the check confirms that the handle
    // is an icon before it goes down the shared path.
    check_icon(icon);
    draw_image_in(h, icon, dest);
}
void call_001_DrawIcon(Call&, void* h, void* icon, int32_t x, int32_t y) {
    G(h);
    check_icon(icon);
    draw_image_at(h, icon, x, y);
}
void call_000_DrawIconUnstretched(Call&, void* h, void* icon, Ri r) {
    G(h);
    RectangleFRec dest = F(r);
    check_icon(icon);
    auto model = bitmap_model(icon);
    double w = std::min<double>(model->width(), dest.width), ht = std::min<double>(model->height(), dest.height);
    // Draws nothing when either side is zero or negative, as with an empty rectangle. Otherwise
    // source and destination are equal in size, so the icon is cut off at the rectangle's edges
    // and not shrunk.
    if (w > 0 && ht > 0) image_rect(h, icon, {dest.x, dest.y, w, ht}, {0, 0, w, ht}, 2);
}

// There is no screen to copy from.
[[noreturn]] void no_screen(void* h) {
    // A bad surface is reported ahead of the missing screen. As the function never returns, the
    // four overloads consist of this call alone and leave their other arguments unread.
    G(h);
    throw DotNetException{"System.ComponentModel.Win32Exception", "The handle is invalid."};
}
void call_000_CopyFromScreen(Call&, void* h, Pi, Pi, const SizeRec*) { no_screen(h); }
void call_001_CopyFromScreen(Call&, void* h, int32_t, int32_t, int32_t, int32_t, const SizeRec*) { no_screen(h); }
void call_002_CopyFromScreen(Call&, void* h, Pi, Pi, const SizeRec*, int32_t) { no_screen(h); }
void call_003_CopyFromScreen(Call&, void* h, int32_t, int32_t, int32_t, int32_t, const SizeRec*, int32_t) { no_screen(h); }

// ---------------------------------------------------------------- lines

void call_000_DrawLine(Call&, void* h, void* pen, P a, P b) { line(h, pen, F(a).x, F(a).y, F(b).x, F(b).y); }
void call_001_DrawLine(Call&, void* h, void* pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    line(h, pen, x1, y1, x2, y2);
}
void call_002_DrawLine(Call&, void* h, void* pen, Pi a, Pi b) { line(h, pen, F(a).x, F(a).y, F(b).x, F(b).y); }
void call_003_DrawLine(Call&, void* h, void* pen, float x1, float y1, float x2, float y2) { line(h, pen, x1, y1, x2, y2); }
void call_000_DrawLines(Call& c, void* h, void* pen, Arr pts) { lines(h, pen, read_points(c, pts, false), false); }
void call_001_DrawLines(Call& c, void* h, void* pen, Arr pts) { lines(h, pen, read_points(c, pts, true), false); }
// The order is reversed from the other point arrays: overload 000 takes integer points and 001
// floating ones. A chain of Bezier curves needs one starting point and three more for each curve,
// so 4 points make one and 7 make two.
void call_000_DrawBeziers(Call& c, void* h, void* pen, Arr pts) { bezier(h, pen, read_points(c, pts, true)); }
void call_001_DrawBeziers(Call& c, void* h, void* pen, Arr pts) { bezier(h, pen, read_points(c, pts, false)); }
void call_000_DrawPath(Call&, void* h, void* pen, void* path) {
    // Surface, pen and path are checked in this order before anything is drawn. The pen is tested
    // here because the path is read before stroke gets to see it.
    G(h);
    if (!pen) throw_argument_null("pen");
    // The outline is read once, ahead of the lambda, so a path that cannot be used throws before
    // stroke has started.
    Outline o = path_outline(path, "path");
    stroke(h, pen, [&](cairo_t* cr) { add_outline(cr, o); });
}
void call_000_FillPath(Call&, void* h, void* brush, void* path) {
    G(h);
    if (!brush) throw_argument_null("brush");
    Outline o = path_outline(path, "path");
    // The path's own fill mode goes to fill. FillPath takes no mode argument, so this is the only
    // way the path's setting reaches the drawing.
    fill(h, brush, [&](cairo_t* cr) { add_outline(cr, o); }, o.fill_mode);
}
void call_000_FillRegion(Call&, void* h, void* brush, void* region) {
    auto g = G(h);
    if (!brush) throw_argument_null("brush");
    // The region is in world coordinates and is transformed now, with the present transform. The
    // lambda must then reset cairo's matrix, or the transform would be applied a second time.
    Area device = to_device(*g, region_of(region, "region")->area);
    // The region's pixels are device pixels already: fill them untransformed.
    fill(h, brush, [&](cairo_t* cr) {
        cairo_identity_matrix(cr);
        device.add_to(cr);
    });
}
void call_000_Clear(Call&, void* h, const ColorRec* color) {
    const ColorRec c = record_at(color);
    auto g = G(h);
    // The caller's mode is read before it is overwritten, so that Back can restore it.
    int32_t mode = g->state.compositing_mode;
    g->state.compositing_mode = 1;  // SourceCopy: the colour replaces what was there
    // A scope guard: its destructor restores the compositing mode even when paint throws. It holds
    // a reference to the surface and is declared after g, so it is destroyed while the surface is
    // still alive.
    struct Back {
        GraphicsObject& g;
        int32_t mode;
        ~Back() { g.state.compositing_mode = mode; }
    } back{*g, mode};
    g->paint([&](cairo_t* cr) {
        // With the identity matrix the rectangle below covers the bitmap in pixels, however the
        // caller has scaled or moved the world.
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, 0, 0, g->target->width(), g->target->height());
        // cairo takes components from 0 to 1, so 255 becomes 1.0 and 128 about 0.502. The colour
        // is passed without multiplying by alpha, since cairo does that itself.
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
        cairo_fill(cr);
    });
}

// ---------------------------------------------------------------- coordinate spaces

// CoordinateSpace World (0), Page (1), Device (2): the matrix from `from` to `to`.
cairo_matrix_t space_matrix(const GraphicsObject& g, int32_t to, int32_t from) {
    // The destination is checked before the source, so with two bad values the exception names
    // destSpace.
    if (to < 0 || to > 2) throw_invalid_enum("destSpace", to, "CoordinateSpace");
    if (from < 0 || from > 2) throw_invalid_enum("srcSpace", from, "CoordinateSpace");
    cairo_matrix_t page = g.page(), world = g.state.world;
    // Entry i takes space i to device pixels: world through the world and page matrices, page
    // through the page matrix, and device unchanged. Any pair of spaces then needs only two of the
    // three entries.
    cairo_matrix_t to_device[3];
    cairo_matrix_multiply(&to_device[0], &world, &page);
    to_device[1] = page;
    cairo_matrix_init_identity(&to_device[2]);
    // Goes from the source to device pixels and back into the target. If the world moves by 10 and
    // the page scales by 2, world x = 1 becomes 22 in device pixels, and halving that gives 11 in
    // page units.
    cairo_matrix_t back = to_device[to], out;
    // Only the target's matrix is inverted, so a world transform flattened by a zero scale matters
    // just when world is the destination. Going to device always works, since its matrix is the
    // identity.
    if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS) throw_invalid_parameter();
    cairo_matrix_multiply(&out, &to_device[from], &back);
    return out;
}
// The results are written back into the caller's own array, since the .NET method returns nothing.
// Both overloads share this, with the flag choosing the record type of the elements.
void transform_points(Call& c, void* h, int32_t to, int32_t from, Arr pts, bool integer) {
    auto g = G(h);
    // The spaces are checked before the points are looked at, so an undefined space throws
    // whatever the array holds.
    cairo_matrix_t m = space_matrix(*g, to, from);
    ObjectPtr array = argument_array(pts, integer);
    if (!array) {
        // The values read here are dropped. The call is made for its checks on the argument, so
        // faulty points still throw.
        read_points(c, pts, integer);  // .NET reads a list or sequence and keeps its own copy
        return;
    }
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    std::size_t count = 0;
    if (integer) {
        // raw_items gives direct access to the elements and sets count. The loop condition also
        // tests the pointer, so an array without storage is passed over.
        auto* items = static_cast<PointRec*>(typed->raw_items(sizeof(PointRec), count));
        for (std::size_t i = 0; items && i < count; ++i) {
            // cairo works on doubles, so integer coordinates go through temporaries instead of
            // being changed in place.
            double x = items[i].x, y = items[i].y;
            cairo_matrix_transform_point(&m, &x, &y);
            // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. unchecked_int then
            // takes the value to int32_t without an overflow exception.
            items[i] = {unchecked_int(round_half_even(x)), unchecked_int(round_half_even(y))};
        }
    } else {
        auto* items = static_cast<PointFRec*>(typed->raw_items(sizeof(PointFRec), count));
        for (std::size_t i = 0; items && i < count; ++i) {
            cairo_matrix_transform_point(&m, &items[i].x, &items[i].y);
            // A .NET PointF holds single precision, while the record has doubles. Going through
            // float drops the extra digits, so that the caller sees the value a PointF could hold.
            items[i] = {double(float(items[i].x)), double(float(items[i].y))};
        }
    }
}
void call_000_TransformPoints(Call& c, void* h, int32_t to, int32_t from, Arr pts) { transform_points(c, h, to, from, pts, false); }
void call_001_TransformPoints(Call& c, void* h, int32_t to, int32_t from, Arr pts) { transform_points(c, h, to, from, pts, true); }

// ---------------------------------------------------------------- states and containers

void* saved(const char* type, int32_t id) { return make_handle(std::make_shared<SavedStateObject>(type, id)); }
// A container maps its source rectangle onto the destination rectangle.
void* container(void* h, const RectangleFRec& dst, const RectangleFRec& src, int32_t unit) {
    // The surface, unit and source size are checked before push, so a refused call leaves no saved
    // state behind.
    auto g = G(h);
    if (unit < 0 || unit > 6) throw_invalid_enum("unit", unit, "GraphicsUnit");
    // The matrix below divides by both sides of the source, so neither may be 0. An empty
    // destination is allowed.
    if (!(src.width != 0 && src.height != 0)) throw_invalid_parameter();
    // Saves the state before the world transform changes, so that EndContainer with this id
    // returns to the transform from outside the container.
    int32_t id = g->push();
    cairo_matrix_t m;
    // Scales by the ratio of the sizes and then moves the source's corner onto the destination's.
    // A source at x = 5, width 10, onto a destination at x = 100, width 20, scales by 2 and moves
    // by 100 - 5 * 2 = 90, so 5 goes to 100 and 15 to 120.
    cairo_matrix_init(&m, dst.width / src.width, 0, 0, dst.height / src.height, dst.x - src.x * dst.width / src.width,
                      dst.y - src.y * dst.height / src.height);
    cairo_matrix_t out;
    // The mapping is the first operand, so it acts before the existing world transform: drawings
    // go from container coordinates into those outside it, and from there on as before.
    cairo_matrix_multiply(&out, &m, &g->state.world);
    g->state.world = out;
    return saved(kContainerType, id);
}
void* call_000_BeginContainer(Call&, void* h) { return saved(kContainerType, G(h)->push()); }
void* call_001_BeginContainer(Call&, void* h, Ri d, Ri s, int32_t unit) { return container(h, F(d), F(s), unit); }
void* call_002_BeginContainer(Call&, void* h, R d, R s, int32_t unit) { return container(h, F(d), F(s), unit); }
// Restore and EndContainer both come here, since their tokens are the same class. Only the id is
// used; the type name in the token is not compared.
void back_to(void* h, void* state) {
    auto g = G(h);
    if (!state) throw_null_reference();
    // An object of another class gives a null pointer here and is passed over without an
    // exception.
    auto s = std::dynamic_pointer_cast<SavedStateObject>(deref(state));
    if (s) g->pop(s->id);  // a state of another surface changes nothing
}
void call_000_EndContainer(Call&, void* h, void* c) {
    // A null container is a null argument error, whereas a null state given to Restore gets the
    // null reference exception from back_to.
    if (!c) throw_argument_null("container");
    back_to(h, c);
}
void call_000_Restore(Call&, void* h, void* state) { back_to(h, state); }
void* call_000_Save(Call&, void* h) { return saved(kStateType, G(h)->push()); }

// ---------------------------------------------------------------- device context

void call_000_ReleaseHdc(Call&, void* h) { G(h); }
// The clip becomes infinite and not the size of the bitmap, so get_ClipBounds afterwards returns
// infinite_rect.
void call_000_ResetClip(Call&, void* h) { G(h)->state.clip = Area::infinite(); }
// Resets the world transform alone. The page unit and scale are separate state and stay as they
// are.
void call_000_ResetTransform(Call&, void* h) { cairo_matrix_init_identity(&G(h)->state.world); }
// Comments belong to metafiles; a bitmap surface keeps none.
void call_000_AddMetafileComment(Call&, void* h, const gs::BytesArg*) { G(h); }
// A 32-bit surface shows every colour as it is.
void call_000_GetNearestColor(Call&, void* h, const ColorRec* color, ColorRec* out) {
    G(h);
    const ColorRec& c = record_at(color);
    // The four components are carried over, and the last field is set to 0 instead of being taken
    // from the input.
    record_at(out) = ColorRec{c.a, c.r, c.g, c.b, 0};
}
// The surface's cumulative transform, as a Matrix.
PyObject* call_000_GetContextInfo(Call& c, void* h) {
    // The result has to be written as an object and not returned as a handle. matrix_handle yields
    // a handle, so the object is taken out of it and the handle is freed. The order matters:
    // object holds its own reference, so the matrix outlives the handle.
    void* m = matrix_handle(G(h)->state.world);
    ObjectPtr object = deref(m);
    free_handle(m);
    return gs::write_object(c, object);
}
void* call_000_FromImage(Call&, void* image) {
    if (!image) throw_argument_null("image");
    auto model = bitmap_model(image);  // InvalidCastException for what is no image, ArgumentException when disposed
    // An indexed image stores palette positions instead of colours, so it cannot be drawn on and
    // is refused, as .NET does.
    if (pixel_format::is_indexed(model->pixel_format))
        throw DotNetException{"System.Exception", "A Graphics object cannot be created from an image that has an indexed pixel format."};
    // The Graphics receives the image's own model and not a copy, so what is drawn appears in the
    // image.
    return make_handle(std::make_shared<GraphicsObject>(std::move(model)));
}

// ---------------------------------------------------------------- properties

void check_range(int32_t value, int32_t low, int32_t high, const char* name) {
    // Both ends are included. The name is the enum type's, used in the message.
    if (value < low || value > high) throw_invalid_enum("value", value, name);
}
// Gives a new region in world coordinates, converted from the device clip. Reading it again after
// a transform change gives different numbers for the same pixels.
void* get_Clip(Call&, void* h) { return new_region(G(h)->world_clip()); }
// Replaces the clip (mode 0) and takes the region through the present transform. The name "value"
// is what an exception calls the argument, as in a .NET property setter.
void set_Clip(Call&, void* h, void* region) { clip_with(h, region_of(region, "value")->area, 0); }
// Serves both clip bounds properties by taking a device area back to world coordinates. The result
// is the enclosing upright box, so it may be larger than the clip: a 10 by 10 pixel square seen
// under a 45 degree turn has a box of about 14.1 on each side.
RectangleFRec world_bounds(const GraphicsObject& g, const Area& device) {
    // An infinite area has no edges to transform, so it is answered directly.
    if (device.is_infinite()) return infinite_rect();
    cairo_matrix_t inverse = g.device();
    // A transform without an inverse, such as one with a zero scale, gives an empty rectangle
    // here, where space_matrix would throw. Reading a property thus still works.
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return {0, 0, 0, 0};
    return device.transformed(inverse).bounds();
}
// Reports the clip that was set, even where it reaches beyond the bitmap. get_VisibleClipBounds
// uses visible_clip for the other question.
void get_ClipBounds(Call&, void* h, RectangleFRec* out) {
    auto g = G(h);
    record_at(out) = world_bounds(*g, g->state.clip);
}
int32_t get_CompositingMode(Call&, void* h) { return G(h)->state.compositing_mode; }
void set_CompositingMode(Call&, void* h, int32_t v) {
    auto g = G(h);
    check_range(v, 0, 1, "CompositingMode");
    g->state.compositing_mode = v;
}
int32_t get_CompositingQuality(Call&, void* h) { return G(h)->state.compositing_quality; }
void set_CompositingQuality(Call&, void* h, int32_t v) {
    auto g = G(h);
    check_range(v, -1, 4, "CompositingQuality");
    // -1 is the enum's Invalid member. It passes the range check because it is defined, and is
    // then refused with a different exception from the one for an undefined value such as 5. The
    // setters for interpolation, pixel offset and smoothing treat -1 in the same way.
    if (v == -1) throw_invalid_parameter();
    g->state.compositing_quality = v;
}
// The resolution belongs to the bitmap and not to the drawing state, so Save and Restore do not
// affect it.
float get_DpiX(Call&, void* h) { return G(h)->target->dpi_x; }
float get_DpiY(Call&, void* h) { return G(h)->target->dpi_y; }
int32_t get_InterpolationMode(Call&, void* h) { return G(h)->state.interpolation_mode; }
void set_InterpolationMode(Call&, void* h, int32_t v) {
    auto g = G(h);
    check_range(v, -1, 7, "InterpolationMode");
    if (v == -1) throw_invalid_parameter();
    g->state.interpolation_mode = v;
}
// Asks about the clip as set, and the next property about the visible part.
uint8_t get_IsClipEmpty(Call&, void* h) { return G(h)->state.clip.empty(); }
uint8_t get_IsVisibleClipEmpty(Call&, void* h) { return G(h)->visible_clip().empty(); }
float get_PageScale(Call&, void* h) { return G(h)->state.page_scale; }
void set_PageScale(Call&, void* h, float v) {
    auto g = G(h);
    // Written as a negated range so that NaN, which fails every comparison, is refused along with
    // 0 and negative values. Floats of this size lie 64 apart, so the literal rounds to
    // 1000000000: that scale passes, and the next float above it does not.
    if (!(v > 0 && v <= 1000000032.0f)) throw_invalid_parameter();
    g->state.page_scale = v;
}
int32_t get_PageUnit(Call&, void* h) { return G(h)->state.page_unit; }
void set_PageUnit(Call&, void* h, int32_t v) {
    auto g = G(h);
    // The range starts at 0 although 0 is refused next: World is a defined member, so it gets the
    // invalid parameter exception and not the one for undefined enum values.
    check_range(v, 0, 6, "GraphicsUnit");
    if (v == 0) throw_invalid_parameter();  // World is no page unit
    g->state.page_unit = v;
}
int32_t get_PixelOffsetMode(Call&, void* h) { return G(h)->state.pixel_offset_mode; }
void set_PixelOffsetMode(Call&, void* h, int32_t v) {
    auto g = G(h);
    check_range(v, -1, 4, "PixelOffsetMode");
    if (v == -1) throw_invalid_parameter();
    g->state.pixel_offset_mode = v;
}
void get_RenderingOrigin(Call&, void* h, PointRec* out) { record_at(out) = G(h)->state.rendering_origin; }
void set_RenderingOrigin(Call&, void* h, const PointRec* v) {
    auto g = G(h);
    g->state.rendering_origin = record_at(v);
}
int32_t get_SmoothingMode(Call&, void* h) { return G(h)->state.smoothing_mode; }
void set_SmoothingMode(Call&, void* h, int32_t v) {
    auto g = G(h);
    check_range(v, -1, 6, "SmoothingMode");
    if (v == -1) throw_invalid_parameter();
    g->state.smoothing_mode = v;
}
int32_t get_TextContrast(Call&, void* h) { return G(h)->state.text_contrast; }
void set_TextContrast(Call&, void* h, int32_t v) {
    auto g = G(h);
    // Contrast is a plain number and not an enum, so a value outside 0 to 12 raises the invalid
    // parameter exception instead of going through check_range.
    if (v < 0 || v > 12) throw_invalid_parameter();
    g->state.text_contrast = v;
}
int32_t get_TextRenderingHint(Call&, void* h) { return G(h)->state.text_rendering_hint; }
void set_TextRenderingHint(Call&, void* h, int32_t v) {
    auto g = G(h);
    // Here 0 is a valid choice, the system default, and there is no Invalid member to single out.
    check_range(v, 0, 5, "TextRenderingHint");
    g->state.text_rendering_hint = v;
}
// Only the world transform, without the page unit and scale that take part in device().
void* get_Transform(Call&, void* h) { return matrix_handle(G(h)->state.world); }
void set_Transform(Call&, void* h, void* m) {
    auto g = G(h);
    // Replaces the whole world transform, while the shims for multiply, translate, scale and
    // rotate combine with it. The clip is kept in device pixels, so it stays where it is on the
    // bitmap.
    g->state.world = matrix_of(m, "value");
}
void get_VisibleClipBounds(Call&, void* h, RectangleFRec* out) {
    auto g = G(h);
    // Differs from get_ClipBounds in the area alone; the conversion to world coordinates is the
    // same.
    record_at(out) = world_bounds(*g, g->visible_clip());
}

uint8_t btp_IsAssignableTo(Call&, void* handle) { return gs::assignable(handle, graphics_type); }

}  // namespace
}  // namespace velmora::standin::drawing

namespace graphics_shims = velmora::standin::drawing;
// Binds delegate names to the shims, which bear the same names apart from their namespace. The
// pairing is by hand: a name set against another overload's function would hand it arguments of
// the wrong kind, so keep both halves of an entry identical.
VELMORA_SHIM_CLASS(graphics, "WrpNs_System.WrpNs_Drawing.WrpCs_Graphics_8D427901",
    VELMORA_SHIM("call_000_Flush", graphics_shims::call_000_Flush),
    VELMORA_SHIM("call_001_Flush", graphics_shims::call_001_Flush),
    VELMORA_SHIM("call_000_SetClip", graphics_shims::call_000_SetClip),
    VELMORA_SHIM("call_001_SetClip", graphics_shims::call_001_SetClip),
    VELMORA_SHIM("call_002_SetClip", graphics_shims::call_002_SetClip),
    VELMORA_SHIM("call_003_SetClip", graphics_shims::call_003_SetClip),
    VELMORA_SHIM("call_004_SetClip", graphics_shims::call_004_SetClip),
    VELMORA_SHIM("call_005_SetClip", graphics_shims::call_005_SetClip),
    VELMORA_SHIM("call_006_SetClip", graphics_shims::call_006_SetClip),
    VELMORA_SHIM("call_007_SetClip", graphics_shims::call_007_SetClip),
    VELMORA_SHIM("call_008_SetClip", graphics_shims::call_008_SetClip),
    VELMORA_SHIM("call_000_IntersectClip", graphics_shims::call_000_IntersectClip),
    VELMORA_SHIM("call_001_IntersectClip", graphics_shims::call_001_IntersectClip),
    VELMORA_SHIM("call_002_IntersectClip", graphics_shims::call_002_IntersectClip),
    VELMORA_SHIM("call_000_ExcludeClip", graphics_shims::call_000_ExcludeClip),
    VELMORA_SHIM("call_001_ExcludeClip", graphics_shims::call_001_ExcludeClip),
    VELMORA_SHIM("call_000_TranslateClip", graphics_shims::call_000_TranslateClip),
    VELMORA_SHIM("call_001_TranslateClip", graphics_shims::call_001_TranslateClip),
    VELMORA_SHIM("call_000_IsVisible", graphics_shims::call_000_IsVisible),
    VELMORA_SHIM("call_001_IsVisible", graphics_shims::call_001_IsVisible),
    VELMORA_SHIM("call_002_IsVisible", graphics_shims::call_002_IsVisible),
    VELMORA_SHIM("call_003_IsVisible", graphics_shims::call_003_IsVisible),
    VELMORA_SHIM("call_004_IsVisible", graphics_shims::call_004_IsVisible),
    VELMORA_SHIM("call_005_IsVisible", graphics_shims::call_005_IsVisible),
    VELMORA_SHIM("call_006_IsVisible", graphics_shims::call_006_IsVisible),
    VELMORA_SHIM("call_007_IsVisible", graphics_shims::call_007_IsVisible),
    VELMORA_SHIM("call_000_MultiplyTransform", graphics_shims::call_000_MultiplyTransform),
    VELMORA_SHIM("call_001_MultiplyTransform", graphics_shims::call_001_MultiplyTransform),
    VELMORA_SHIM("call_000_TranslateTransform", graphics_shims::call_000_TranslateTransform),
    VELMORA_SHIM("call_001_TranslateTransform", graphics_shims::call_001_TranslateTransform),
    VELMORA_SHIM("call_000_ScaleTransform", graphics_shims::call_000_ScaleTransform),
    VELMORA_SHIM("call_001_ScaleTransform", graphics_shims::call_001_ScaleTransform),
    VELMORA_SHIM("call_000_RotateTransform", graphics_shims::call_000_RotateTransform),
    VELMORA_SHIM("call_001_RotateTransform", graphics_shims::call_001_RotateTransform),
    VELMORA_SHIM("call_000_DrawArc", graphics_shims::call_000_DrawArc),
    VELMORA_SHIM("call_001_DrawArc", graphics_shims::call_001_DrawArc),
    VELMORA_SHIM("call_002_DrawArc", graphics_shims::call_002_DrawArc),
    VELMORA_SHIM("call_003_DrawArc", graphics_shims::call_003_DrawArc),
    VELMORA_SHIM("call_000_DrawBezier", graphics_shims::call_000_DrawBezier),
    VELMORA_SHIM("call_001_DrawBezier", graphics_shims::call_001_DrawBezier),
    VELMORA_SHIM("call_002_DrawBezier", graphics_shims::call_002_DrawBezier),
    VELMORA_SHIM("call_000_DrawRectangle", graphics_shims::call_000_DrawRectangle),
    VELMORA_SHIM("call_001_DrawRectangle", graphics_shims::call_001_DrawRectangle),
    VELMORA_SHIM("call_002_DrawRectangle", graphics_shims::call_002_DrawRectangle),
    VELMORA_SHIM("call_000_DrawRectangles", graphics_shims::call_000_DrawRectangles),
    VELMORA_SHIM("call_001_DrawRectangles", graphics_shims::call_001_DrawRectangles),
    VELMORA_SHIM("call_000_DrawEllipse", graphics_shims::call_000_DrawEllipse),
    VELMORA_SHIM("call_001_DrawEllipse", graphics_shims::call_001_DrawEllipse),
    VELMORA_SHIM("call_002_DrawEllipse", graphics_shims::call_002_DrawEllipse),
    VELMORA_SHIM("call_003_DrawEllipse", graphics_shims::call_003_DrawEllipse),
    VELMORA_SHIM("call_000_DrawPie", graphics_shims::call_000_DrawPie),
    VELMORA_SHIM("call_001_DrawPie", graphics_shims::call_001_DrawPie),
    VELMORA_SHIM("call_002_DrawPie", graphics_shims::call_002_DrawPie),
    VELMORA_SHIM("call_003_DrawPie", graphics_shims::call_003_DrawPie),
    VELMORA_SHIM("call_000_DrawPolygon", graphics_shims::call_000_DrawPolygon),
    VELMORA_SHIM("call_001_DrawPolygon", graphics_shims::call_001_DrawPolygon),
    VELMORA_SHIM("call_000_DrawCurve", graphics_shims::call_000_DrawCurve),
    VELMORA_SHIM("call_001_DrawCurve", graphics_shims::call_001_DrawCurve),
    VELMORA_SHIM("call_002_DrawCurve", graphics_shims::call_002_DrawCurve),
    VELMORA_SHIM("call_003_DrawCurve", graphics_shims::call_003_DrawCurve),
    VELMORA_SHIM("call_004_DrawCurve", graphics_shims::call_004_DrawCurve),
    VELMORA_SHIM("call_005_DrawCurve", graphics_shims::call_005_DrawCurve),
    VELMORA_SHIM("call_006_DrawCurve", graphics_shims::call_006_DrawCurve),
    VELMORA_SHIM("call_000_DrawClosedCurve", graphics_shims::call_000_DrawClosedCurve),
    VELMORA_SHIM("call_001_DrawClosedCurve", graphics_shims::call_001_DrawClosedCurve),
    VELMORA_SHIM("call_002_DrawClosedCurve", graphics_shims::call_002_DrawClosedCurve),
    VELMORA_SHIM("call_003_DrawClosedCurve", graphics_shims::call_003_DrawClosedCurve),
    VELMORA_SHIM("call_000_FillRectangle", graphics_shims::call_000_FillRectangle),
    VELMORA_SHIM("call_001_FillRectangle", graphics_shims::call_001_FillRectangle),
    VELMORA_SHIM("call_002_FillRectangle", graphics_shims::call_002_FillRectangle),
    VELMORA_SHIM("call_003_FillRectangle", graphics_shims::call_003_FillRectangle),
    VELMORA_SHIM("call_000_FillRectangles", graphics_shims::call_000_FillRectangles),
    VELMORA_SHIM("call_001_FillRectangles", graphics_shims::call_001_FillRectangles),
    VELMORA_SHIM("call_000_FillPolygon", graphics_shims::call_000_FillPolygon),
    VELMORA_SHIM("call_001_FillPolygon", graphics_shims::call_001_FillPolygon),
    VELMORA_SHIM("call_002_FillPolygon", graphics_shims::call_002_FillPolygon),
    VELMORA_SHIM("call_003_FillPolygon", graphics_shims::call_003_FillPolygon),
    VELMORA_SHIM("call_000_FillEllipse", graphics_shims::call_000_FillEllipse),
    VELMORA_SHIM("call_001_FillEllipse", graphics_shims::call_001_FillEllipse),
    VELMORA_SHIM("call_002_FillEllipse", graphics_shims::call_002_FillEllipse),
    VELMORA_SHIM("call_003_FillEllipse", graphics_shims::call_003_FillEllipse),
    VELMORA_SHIM("call_000_FillPie", graphics_shims::call_000_FillPie),
    VELMORA_SHIM("call_001_FillPie", graphics_shims::call_001_FillPie),
    VELMORA_SHIM("call_002_FillPie", graphics_shims::call_002_FillPie),
    VELMORA_SHIM("call_000_FillClosedCurve", graphics_shims::call_000_FillClosedCurve),
    VELMORA_SHIM("call_001_FillClosedCurve", graphics_shims::call_001_FillClosedCurve),
    VELMORA_SHIM("call_002_FillClosedCurve", graphics_shims::call_002_FillClosedCurve),
    VELMORA_SHIM("call_003_FillClosedCurve", graphics_shims::call_003_FillClosedCurve),
    VELMORA_SHIM("call_004_FillClosedCurve", graphics_shims::call_004_FillClosedCurve),
    VELMORA_SHIM("call_005_FillClosedCurve", graphics_shims::call_005_FillClosedCurve),
    VELMORA_SHIM("call_000_DrawString", graphics_shims::call_000_DrawString),
    VELMORA_SHIM("call_001_DrawString", graphics_shims::call_001_DrawString),
    VELMORA_SHIM("call_002_DrawString", graphics_shims::call_002_DrawString),
    VELMORA_SHIM("call_003_DrawString", graphics_shims::call_003_DrawString),
    VELMORA_SHIM("call_004_DrawString", graphics_shims::call_004_DrawString),
    VELMORA_SHIM("call_005_DrawString", graphics_shims::call_005_DrawString),
    VELMORA_SHIM("call_000_MeasureString", graphics_shims::call_000_MeasureString),
    VELMORA_SHIM("call_001_MeasureString", graphics_shims::call_001_MeasureString),
    VELMORA_SHIM("call_002_MeasureString", graphics_shims::call_002_MeasureString),
    VELMORA_SHIM("call_003_MeasureString", graphics_shims::call_003_MeasureString),
    VELMORA_SHIM("call_004_MeasureString", graphics_shims::call_004_MeasureString),
    VELMORA_SHIM("call_005_MeasureString", graphics_shims::call_005_MeasureString),
    VELMORA_SHIM("call_006_MeasureString", graphics_shims::call_006_MeasureString),
    VELMORA_SHIM("call_000_DrawImage", graphics_shims::call_000_DrawImage),
    VELMORA_SHIM("call_001_DrawImage", graphics_shims::call_001_DrawImage),
    VELMORA_SHIM("call_002_DrawImage", graphics_shims::call_002_DrawImage),
    VELMORA_SHIM("call_003_DrawImage", graphics_shims::call_003_DrawImage),
    VELMORA_SHIM("call_004_DrawImage", graphics_shims::call_004_DrawImage),
    VELMORA_SHIM("call_005_DrawImage", graphics_shims::call_005_DrawImage),
    VELMORA_SHIM("call_006_DrawImage", graphics_shims::call_006_DrawImage),
    VELMORA_SHIM("call_007_DrawImage", graphics_shims::call_007_DrawImage),
    VELMORA_SHIM("call_008_DrawImage", graphics_shims::call_008_DrawImage),
    VELMORA_SHIM("call_009_DrawImage", graphics_shims::call_009_DrawImage),
    VELMORA_SHIM("call_010_DrawImage", graphics_shims::call_010_DrawImage),
    VELMORA_SHIM("call_011_DrawImage", graphics_shims::call_011_DrawImage),
    VELMORA_SHIM("call_012_DrawImage", graphics_shims::call_012_DrawImage),
    VELMORA_SHIM("call_013_DrawImage", graphics_shims::call_013_DrawImage),
    VELMORA_SHIM("call_014_DrawImage", graphics_shims::call_014_DrawImage),
    VELMORA_SHIM("call_015_DrawImage", graphics_shims::call_015_DrawImage),
    VELMORA_SHIM("call_016_DrawImage", graphics_shims::call_016_DrawImage),
    VELMORA_SHIM("call_017_DrawImage", graphics_shims::call_017_DrawImage),
    VELMORA_SHIM("call_018_DrawImage", graphics_shims::call_018_DrawImage),
    VELMORA_SHIM("call_019_DrawImage", graphics_shims::call_019_DrawImage),
    VELMORA_SHIM("call_020_DrawImage", graphics_shims::call_020_DrawImage),
    VELMORA_SHIM("call_021_DrawImage", graphics_shims::call_021_DrawImage),
    VELMORA_SHIM("call_000_DrawImageUnscaled", graphics_shims::call_000_DrawImageUnscaled),
    VELMORA_SHIM("call_001_DrawImageUnscaled", graphics_shims::call_001_DrawImageUnscaled),
    VELMORA_SHIM("call_002_DrawImageUnscaled", graphics_shims::call_002_DrawImageUnscaled),
    VELMORA_SHIM("call_003_DrawImageUnscaled", graphics_shims::call_003_DrawImageUnscaled),
    VELMORA_SHIM("call_000_DrawLine", graphics_shims::call_000_DrawLine),
    VELMORA_SHIM("call_001_DrawLine", graphics_shims::call_001_DrawLine),
    VELMORA_SHIM("call_002_DrawLine", graphics_shims::call_002_DrawLine),
    VELMORA_SHIM("call_003_DrawLine", graphics_shims::call_003_DrawLine),
    VELMORA_SHIM("call_000_DrawLines", graphics_shims::call_000_DrawLines),
    VELMORA_SHIM("call_001_DrawLines", graphics_shims::call_001_DrawLines),
    VELMORA_SHIM("call_000_CopyFromScreen", graphics_shims::call_000_CopyFromScreen),
    VELMORA_SHIM("call_001_CopyFromScreen", graphics_shims::call_001_CopyFromScreen),
    VELMORA_SHIM("call_002_CopyFromScreen", graphics_shims::call_002_CopyFromScreen),
    VELMORA_SHIM("call_003_CopyFromScreen", graphics_shims::call_003_CopyFromScreen),
    VELMORA_SHIM("call_000_TransformPoints", graphics_shims::call_000_TransformPoints),
    VELMORA_SHIM("call_001_TransformPoints", graphics_shims::call_001_TransformPoints),
    VELMORA_SHIM("call_000_BeginContainer", graphics_shims::call_000_BeginContainer),
    VELMORA_SHIM("call_001_BeginContainer", graphics_shims::call_001_BeginContainer),
    VELMORA_SHIM("call_002_BeginContainer", graphics_shims::call_002_BeginContainer),
    VELMORA_SHIM("call_000_DrawBeziers", graphics_shims::call_000_DrawBeziers),
    VELMORA_SHIM("call_001_DrawBeziers", graphics_shims::call_001_DrawBeziers),
    VELMORA_SHIM("call_000_DrawIcon", graphics_shims::call_000_DrawIcon),
    VELMORA_SHIM("call_001_DrawIcon", graphics_shims::call_001_DrawIcon),
    VELMORA_SHIM("call_000_ReleaseHdc", graphics_shims::call_000_ReleaseHdc),
    VELMORA_SHIM("call_000_ResetClip", graphics_shims::call_000_ResetClip),
    VELMORA_SHIM("call_000_ResetTransform", graphics_shims::call_000_ResetTransform),
    VELMORA_SHIM("call_000_DrawPath", graphics_shims::call_000_DrawPath),
    VELMORA_SHIM("call_000_Clear", graphics_shims::call_000_Clear),
    VELMORA_SHIM("call_000_MeasureCharacterRanges", graphics_shims::call_000_MeasureCharacterRanges),
    VELMORA_SHIM("call_000_DrawImageUnscaledAndClipped", graphics_shims::call_000_DrawImageUnscaledAndClipped),
    VELMORA_SHIM("call_000_AddMetafileComment", graphics_shims::call_000_AddMetafileComment),
    VELMORA_SHIM("call_000_DrawIconUnstretched", graphics_shims::call_000_DrawIconUnstretched),
    VELMORA_SHIM("call_000_EndContainer", graphics_shims::call_000_EndContainer),
    VELMORA_SHIM("call_000_FillPath", graphics_shims::call_000_FillPath),
    VELMORA_SHIM("call_000_FillRegion", graphics_shims::call_000_FillRegion),
    VELMORA_SHIM("call_000_FromImage", graphics_shims::call_000_FromImage),
    VELMORA_SHIM("call_000_GetNearestColor", graphics_shims::call_000_GetNearestColor),
    VELMORA_SHIM("call_000_Restore", graphics_shims::call_000_Restore),
    VELMORA_SHIM("call_000_Save", graphics_shims::call_000_Save),
    VELMORA_SHIM("call_000_GetContextInfo", graphics_shims::call_000_GetContextInfo),
    VELMORA_SHIM("get_Clip", graphics_shims::get_Clip),
    VELMORA_SHIM("set_Clip", graphics_shims::set_Clip),
    VELMORA_SHIM("get_ClipBounds", graphics_shims::get_ClipBounds),
    VELMORA_SHIM("get_CompositingMode", graphics_shims::get_CompositingMode),
    VELMORA_SHIM("set_CompositingMode", graphics_shims::set_CompositingMode),
    VELMORA_SHIM("get_CompositingQuality", graphics_shims::get_CompositingQuality),
    VELMORA_SHIM("set_CompositingQuality", graphics_shims::set_CompositingQuality),
    VELMORA_SHIM("get_DpiX", graphics_shims::get_DpiX),
    VELMORA_SHIM("get_DpiY", graphics_shims::get_DpiY),
    VELMORA_SHIM("get_InterpolationMode", graphics_shims::get_InterpolationMode),
    VELMORA_SHIM("set_InterpolationMode", graphics_shims::set_InterpolationMode),
    VELMORA_SHIM("get_IsClipEmpty", graphics_shims::get_IsClipEmpty),
    VELMORA_SHIM("get_IsVisibleClipEmpty", graphics_shims::get_IsVisibleClipEmpty),
    VELMORA_SHIM("get_PageScale", graphics_shims::get_PageScale),
    VELMORA_SHIM("set_PageScale", graphics_shims::set_PageScale),
    VELMORA_SHIM("get_PageUnit", graphics_shims::get_PageUnit),
    VELMORA_SHIM("set_PageUnit", graphics_shims::set_PageUnit),
    VELMORA_SHIM("get_PixelOffsetMode", graphics_shims::get_PixelOffsetMode),
    VELMORA_SHIM("set_PixelOffsetMode", graphics_shims::set_PixelOffsetMode),
    VELMORA_SHIM("get_RenderingOrigin", graphics_shims::get_RenderingOrigin),
    VELMORA_SHIM("set_RenderingOrigin", graphics_shims::set_RenderingOrigin),
    VELMORA_SHIM("get_SmoothingMode", graphics_shims::get_SmoothingMode),
    VELMORA_SHIM("set_SmoothingMode", graphics_shims::set_SmoothingMode),
    VELMORA_SHIM("get_TextContrast", graphics_shims::get_TextContrast),
    VELMORA_SHIM("set_TextContrast", graphics_shims::set_TextContrast),
    VELMORA_SHIM("get_TextRenderingHint", graphics_shims::get_TextRenderingHint),
    VELMORA_SHIM("set_TextRenderingHint", graphics_shims::set_TextRenderingHint),
    VELMORA_SHIM("get_Transform", graphics_shims::get_Transform),
    VELMORA_SHIM("set_Transform", graphics_shims::set_Transform),
    VELMORA_SHIM("get_VisibleClipBounds", graphics_shims::get_VisibleClipBounds),
    VELMORA_SHIM("btp_IsAssignableTo", graphics_shims::btp_IsAssignableTo));
