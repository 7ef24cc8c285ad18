// System.Drawing.Drawing2D.GraphicsPath over the geometry model: points
// and point types as .NET keeps them, built, transformed, flattened,
// widened and warped for real.
#include "drawing/geometry/drawing2d_support.h"
#include "standin.h"

namespace velmora::standin::drawing2d {

// Implements graphics paths as entry points over a geometry path made of points, a type byte for
// each point, a fill mode and a flag that says whether the next segment starts a new figure.
// Overloads for integers, floats, points and rectangles convert their arguments to double records
// and meet in one shared worker for each shape. The workers resolve the handle inside guard, check
// counts and sizes, and then let the geometry code change the path. Queries that take a matrix
// work on a transformed copy. Points are handed back to .NET cut to single precision, which is
// done here.
std::vector<PointFRec> single_points(const geo::Path& path) {
    std::vector<PointFRec> out;
    // The path keeps doubles, while .NET callers expect the values of a PointF: 0.1 held as a
    // double comes out as the nearest float, about 0.100000001.
    for (const PointFRec& p : path.points) out.push_back({double(float(p.x)), double(float(p.y))});
    return out;
}

}  // namespace velmora::standin::drawing2d

namespace {

namespace gs = velmora::standin::gen;
namespace geo = velmora::standin::geometry;
namespace pt = velmora::standin::geometry::point_type;
using namespace velmora::standin::drawing2d;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using velmora::standin::make_handle;

const gs::TypeInfo type{kPathType, nullptr, {"System.IDisposable"}};

// Runs `body` on the path behind the handle.
template <typename R = void, typename F>
R on(Call& call, void* handle, F&& body) {
    // The body gets the path by reference, so what it assigns stays in the object. Resolving the
    // handle inside guard turns a bad handle into a reported error. The temporary pointer keeps
    // the path object alive until the body returns.
    return guard<R>(call, [&]() -> R { return body(path_of(handle)->path); });
}

// In these readers the suffix f means the pointer leads to float records and i to integer records.
// The pointer is untyped, so a reader that does not match its overload would misread the memory
// without any error.
RectangleFRec rect_f(const void* r) { return *static_cast<const RectangleFRec*>(r); }
RectangleFRec rect_i(const void* r) { return widen_rect(*static_cast<const RectangleRec*>(r)); }
PointFRec point_f(const void* p) { return *static_cast<const PointFRec*>(p); }
PointFRec point_i(const void* p) { return widen_point(*static_cast<const PointRec*>(p)); }
// Takes doubles so that the integer and the float overloads can both use it; both kinds convert
// exactly.
RectangleFRec rect_of(double x, double y, double w, double h) { return {x, y, w, h}; }

// This and points_i share one signature on purpose: the templates below take either of them as
// their Read argument.
std::vector<PointFRec> points_f(const Call& call, const void* arg) { return read_records<PointFRec>(call, kPointFTag, arg); }
std::vector<PointFRec> points_i(const Call& call, const void* arg) {
    return widen_points(read_records<PointRec>(call, kPointTag, arg));
}

// Shared by the constructors and set_FillMode, so a path cannot get another mode through either.
void check_fill_mode(int32_t mode) {
    if (mode != geo::kFillAlternate && mode != geo::kFillWinding) invalid_parameter();
}

// ---------------------------------------------------------------- constructors

void* new_path(const std::vector<PointFRec>& pts, const gs::BytesArg* types, int32_t fill_mode) {
    // Comes first, so a bad mode is reported before the types are looked at.
    check_fill_mode(fill_mode);
    auto object = std::make_shared<PathObject>();
    object->path.fill_mode = fill_mode;
    // A null pointer means the constructor has no types argument, and the path starts empty. This
    // differs from a null array passed by the caller, which arrives with a negative length.
    if (types) {
        if (types->length < 0) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'types')"};
        // Each point needs exactly one type byte: 4 points with 3 types fail. The other methods
        // count on both lists having the same length.
        if (static_cast<std::size_t>(types->length) != pts.size()) invalid_parameter();
        auto* bytes = static_cast<const uint8_t*>(types->data);
        object->path.points = pts;
        object->path.types.assign(bytes, bytes + types->length);
        // If the last point closes its figure, the next segment must begin a new one; otherwise it
        // continues the open figure. The empty test has to stand first, because back() may not be
        // called on an empty list.
        object->path.start_new = pts.empty() || (object->path.types.back() & pt::close) != 0;
    }
    return make_handle(object);
}

void* ctor_000_GraphicsPath(Call& call) {
    return guard<void*>(call, [] { return new_path({}, nullptr, geo::kFillAlternate); });
}
void* ctor_001_GraphicsPath(Call& call, int32_t fill_mode) {
    return guard<void*>(call, [&] { return new_path({}, nullptr, fill_mode); });
}
void* ctor_002_GraphicsPath(Call& call, const gs::VariantArg* pts, const gs::BytesArg* types) {
    // The points are read before new_path runs, so a wrong item in them is reported before any
    // problem with the types.
    return guard<void*>(call, [&] { return new_path(points_i(call, pts), types, geo::kFillAlternate); });
}
void* ctor_003_GraphicsPath(Call& call, const gs::VariantArg* pts, const gs::BytesArg* types) {
    return guard<void*>(call, [&] { return new_path(points_f(call, pts), types, geo::kFillAlternate); });
}
void* ctor_004_GraphicsPath(Call& call, const gs::VariantArg* pts, const gs::BytesArg* types, int32_t fill_mode) {
    return guard<void*>(call, [&] { return new_path(points_i(call, pts), types, fill_mode); });
}
void* ctor_005_GraphicsPath(Call& call, const gs::VariantArg* pts, const gs::BytesArg* types, int32_t fill_mode) {
    return guard<void*>(call, [&] { return new_path(points_f(call, pts), types, fill_mode); });
}

// ---------------------------------------------------------------- figures

void arc(Call& call, void* handle, RectangleFRec r, float start, float sweep) {
    on(call, handle, [&](geo::Path& p) {
        // A rectangle without a positive width and height is refused before the path is touched.
        if (r.width <= 0 || r.height <= 0) invalid_parameter();
        p.add_arc(r, start, sweep);
    });
}
void call_000_AddArc(Call& call, void* h, const void* r, float s, float w) { arc(call, h, rect_i(r), s, w); }
void call_001_AddArc(Call& call, void* h, const void* r, float s, float w) { arc(call, h, rect_f(r), s, w); }
// The order of the overloads is integer rectangle, float rectangle, integers, floats. AddPie and
// AddEllipse number theirs differently, so check the parameter types before reusing a reader.
void call_002_AddArc(Call& call, void* h, int32_t x, int32_t y, int32_t wd, int32_t ht, float s, float w) {
    arc(call, h, rect_of(x, y, wd, ht), s, w);
}
void call_003_AddArc(Call& call, void* h, float x, float y, float wd, float ht, float s, float w) {
    arc(call, h, rect_of(x, y, wd, ht), s, w);
}

// Makes no count check, because its callers pass exactly four points. Lists of any length go
// through beziers instead.
void bezier(Call& call, void* handle, std::vector<PointFRec> pts) {
    on(call, handle, [&](geo::Path& p) { p.add_beziers(pts); });
}
void call_000_AddBezier(Call& call, void* h, const void* a, const void* b, const void* c, const void* d) {
    bezier(call, h, {point_i(a), point_i(b), point_i(c), point_i(d)});
}
void call_001_AddBezier(Call& call, void* h, const void* a, const void* b, const void* c, const void* d) {
    bezier(call, h, {point_f(a), point_f(b), point_f(c), point_f(d)});
}
void call_002_AddBezier(Call& call, void* h, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                        int32_t x4, int32_t y4) {
    // The casts are required: braces do not allow an int variable to become a double implicitly.
    // The float overload below needs none, since float to double is a widening conversion.
    bezier(call, h, {{double(x1), double(y1)}, {double(x2), double(y2)}, {double(x3), double(y3)}, {double(x4), double(y4)}});
}
void call_003_AddBezier(Call& call, void* h, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4) {
    bezier(call, h, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

template <std::vector<PointFRec> (*Read)(const Call&, const void*)>
void beziers(Call& call, void* h, const gs::VariantArg* points) {
    on(call, h, [&](geo::Path& p) {
        std::vector<PointFRec> pts = Read(call, points);
        // The first curve takes 4 points and each further one 3, as it starts where the last
        // ended: 4, 7 and 10 pass, 6 fails because 5 % 3 is 2. The size test comes first, so the
        // unsigned size() - 1 cannot wrap on an empty list.
        if (pts.size() < 4 || (pts.size() - 1) % 3) invalid_parameter();
        p.add_beziers(pts);
    });
}

void ellipse(Call& call, void* handle, RectangleFRec r) {
    on(call, handle, [&](geo::Path& p) { p.add_ellipse(r); });
}
// Here overload 000 takes the float rectangle and 002 the integer one, the reverse of AddArc.
void call_000_AddEllipse(Call& call, void* h, const void* r) { ellipse(call, h, rect_f(r)); }
void call_001_AddEllipse(Call& call, void* h, float x, float y, float w, float ht) { ellipse(call, h, rect_of(x, y, w, ht)); }
void call_002_AddEllipse(Call& call, void* h, const void* r) { ellipse(call, h, rect_i(r)); }
void call_003_AddEllipse(Call& call, void* h, int32_t x, int32_t y, int32_t w, int32_t ht) {
    ellipse(call, h, rect_of(x, y, w, ht));
}

void line(Call& call, void* handle, std::vector<PointFRec> pts) {
    // The false leaves the figure open, so segments added later can continue from the last point.
    on(call, handle, [&](geo::Path& p) { p.add(pts, pt::line, false); });
}
void call_000_AddLine(Call& call, void* h, const void* a, const void* b) { line(call, h, {point_i(a), point_i(b)}); }
void call_001_AddLine(Call& call, void* h, const void* a, const void* b) { line(call, h, {point_f(a), point_f(b)}); }
void call_002_AddLine(Call& call, void* h, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    line(call, h, {{double(x1), double(y1)}, {double(x2), double(y2)}});
}
void call_003_AddLine(Call& call, void* h, float x1, float y1, float x2, float y2) { line(call, h, {{x1, y1}, {x2, y2}}); }

template <std::vector<PointFRec> (*Read)(const Call&, const void*)>
void lines(Call& call, void* h, const gs::VariantArg* points) {
    on(call, h, [&](geo::Path& p) {
        std::vector<PointFRec> pts = Read(call, points);
        // One point is enough here; only an empty list is refused.
        if (pts.empty()) invalid_parameter();
        p.add(pts, pt::line, false);
    });
}

void pie(Call& call, void* handle, RectangleFRec r, float start, float sweep) {
    on(call, handle, [&](geo::Path& p) {
        // The same size rule as for arcs, again checked before anything is added.
        if (r.width <= 0 || r.height <= 0) invalid_parameter();
        p.add_pie(r, start, sweep);
    });
}
void call_000_AddPie(Call& call, void* h, const void* r, float s, float w) { pie(call, h, rect_i(r), s, w); }
void call_001_AddPie(Call& call, void* h, int32_t x, int32_t y, int32_t wd, int32_t ht, float s, float w) {
    pie(call, h, rect_of(x, y, wd, ht), s, w);
}
void call_002_AddPie(Call& call, void* h, float x, float y, float wd, float ht, float s, float w) {
    pie(call, h, rect_of(x, y, wd, ht), s, w);
}

template <std::vector<PointFRec> (*Read)(const Call&, const void*)>
void polygon(Call& call, void* h, const gs::VariantArg* points) {
    on(call, h, [&](geo::Path& p) {
        std::vector<PointFRec> pts = Read(call, points);
        // Two points enclose nothing, so a polygon needs at least three.
        if (pts.size() < 3) invalid_parameter();
        // Must be set before add, or the polygon would be joined to a figure that is still open.
        p.start_new = true;
        p.add(pts, pt::line, true);
    });
}

void call_000_AddRectangle(Call& call, void* h, const void* r) {
    on(call, h, [&](geo::Path& p) { p.add_rectangle(rect_i(r)); });
}
void call_001_AddRectangle(Call& call, void* h, const void* r) {
    on(call, h, [&](geo::Path& p) { p.add_rectangle(rect_f(r)); });
}
void call_000_AddRectangles(Call& call, void* h, const gs::VariantArg* rects) {
    on(call, h, [&](geo::Path& p) {
        // The whole list is read before the loop starts, so a wrong item fails without adding the
        // rectangles in front of it. An empty list adds nothing and is no error.
        for (const RectangleRec& r : read_records<RectangleRec>(call, kRectangleTag, rects)) p.add_rectangle(widen_rect(r));
    });
}
void call_001_AddRectangles(Call& call, void* h, const gs::VariantArg* rects) {
    on(call, h, [&](geo::Path& p) {
        for (const RectangleFRec& r : read_records<RectangleFRec>(call, kRectangleFTag, rects)) p.add_rectangle(r);
    });
}

// A cardinal spline; open curves may start at `offset` for `segments`.
template <std::vector<PointFRec> (*Read)(const Call&, const void*)>
void curve(Call& call, void* h, const gs::VariantArg* points, bool closed, int32_t offset, int32_t segments,
           float tension) {
    // The points are read and the range settled before add_curve is called, so a refused argument
    // leaves the path unchanged.
    on(call, h, [&](geo::Path& p) {
        std::vector<PointFRec> pts = Read(call, points);
        int32_t n = static_cast<int32_t>(pts.size());
        // An open curve needs two points, a closed one three.
        if (n < (closed ? 3 : 2)) invalid_parameter();
        // The wrappers for whole curves pass -1 to mean all segments. A closed curve has one
        // segment for each point, as the last leads back to the first; an open one has one fewer.
        // Five points give 5 closed or 4 open.
        if (segments < 0) segments = closed ? n : n - 1;
        // Keeps the requested part within the curve. For an open curve of 5 points, offset 1 with
        // 3 segments ends at 4 and passes; offset 2 with 3 segments would end at 5 and fails.
        if (offset < 0 || segments < 1 || offset + segments > (closed ? n : n - 1)) invalid_parameter();
        p.add_curve(pts, static_cast<std::size_t>(offset), static_cast<std::size_t>(segments), tension, closed);
    });
}
template <auto Read>
void closed_curve(Call& call, void* h, const gs::VariantArg* points) {
    // Without a tension argument the curve uses 0.5, the same as the open curve.
    curve<Read>(call, h, points, true, 0, -1, 0.5f);
}
template <auto Read>
void closed_curve_t(Call& call, void* h, const gs::VariantArg* points, float tension) {
    curve<Read>(call, h, points, true, 0, -1, tension);
}
template <auto Read>
void open_curve(Call& call, void* h, const gs::VariantArg* points) {
    curve<Read>(call, h, points, false, 0, -1, 0.5f);
}
template <auto Read>
void open_curve_t(Call& call, void* h, const gs::VariantArg* points, float tension) {
    curve<Read>(call, h, points, false, 0, -1, tension);
}
// The one wrapper that lets the caller choose the part of the curve; the others start at 0 and
// take it all.
template <auto Read>
void open_curve_part(Call& call, void* h, const gs::VariantArg* points, int32_t offset, int32_t segments, float tension) {
    curve<Read>(call, h, points, false, offset, segments, tension);
}

// Text outlines in cairo's sans face; the layout rectangle places the text
// at its top-left corner.
void text(Call& call, void* h, const gs::StringArg* s, void* family, float em_size, PointFRec origin) {
    on(call, h, [&](geo::Path& p) {
        // A null .NET string can arrive as a null pointer or as a negative length. An empty string
        // has length 0 and passes.
        if (!s || s->length < 0) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 's')"};
        // The family is only tested for null. It does not select the outline's typeface.
        if (!family) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'family')"};
        // The outline is made from UTF-8, so the .NET text is converted first. The false keeps the
        // glyphs from being connected to the current figure.
        p.add_path(geo::text_outline(velmora::standin::utf16_to_utf8(gs::text_of(s)), em_size, origin), false);
        // Keeps the next segment from being joined to the last glyph.
        p.start_new = true;
    });
}
// The unnamed integer and the trailing pointer are accepted to match the .NET signature but have
// no effect on the outline. The same holds for the other three overloads.
void call_000_AddString(Call& call, void* h, const gs::StringArg* s, void* family, int32_t, float em, const void* o, void*) {
    text(call, h, s, family, em, point_i(o));
}
void call_001_AddString(Call& call, void* h, const gs::StringArg* s, void* family, int32_t, float em, const void* o, void*) {
    text(call, h, s, family, em, point_f(o));
}
void call_002_AddString(Call& call, void* h, const gs::StringArg* s, void* family, int32_t, float em, const void* r, void*) {
    RectangleFRec rect = rect_i(r);
    // Only the corner is passed on; the rectangle's width and height neither wrap nor clip the
    // text.
    text(call, h, s, family, em, {rect.x, rect.y});
}
void call_003_AddString(Call& call, void* h, const gs::StringArg* s, void* family, int32_t, float em, const void* r, void*) {
    RectangleFRec rect = rect_f(r);
    text(call, h, s, family, em, {rect.x, rect.y});
}

// ---------------------------------------------------------------- changing

void flatten(Call& call, void* h, void* matrix, float flatness) {
    on(call, h, [&](geo::Path& p) {
        // Resolved before the path is changed, so a bad matrix handle leaves the path as it was. A
        // null handle is allowed.
        geo::MatrixRec m = matrix_of(matrix, true);
        p.transform(m);
        // Flattening comes after the transform, so the flatness applies to the transformed
        // coordinates. With the order reversed, a matrix that enlarges would enlarge the error
        // too.
        p = geo::flattened(p, flatness);
    });
}
// The shorter overloads differ only in what they fill in: no matrix, and the default flatness.
void call_000_Flatten(Call& call, void* h) { flatten(call, h, nullptr, geo::kDefaultFlatness); }
void call_001_Flatten(Call& call, void* h, void* m) { flatten(call, h, m, geo::kDefaultFlatness); }
void call_002_Flatten(Call& call, void* h, void* m, float flatness) { flatten(call, h, m, flatness); }

void warp(Call& call, void* h, const gs::VariantArg* dest, const void* src, void* matrix, int32_t mode, float flatness) {
    on(call, h, [&](geo::Path& p) {
        std::vector<PointFRec> pts = points_f(call, dest);
        RectangleFRec r = rect_f(src);
        // The target is given by three or four points. The source rectangle must have some width
        // and height, though negative values pass this test. The mode must be 0 or 1.
        if ((pts.size() != 3 && pts.size() != 4) || r.width == 0 || r.height == 0 || (mode != 0 && mode != 1))
            invalid_parameter();
        // Works on a copy, so an exception from the matrix or the warp leaves the stored path
        // unchanged.
        geo::Path moved = p;
        moved.transform(matrix_of(matrix, true));
        // The mode becomes a flag that is true for 0, which is WarpMode.Perspective in .NET and
        // also what the shorter overloads use.
        p = geo::warped(moved, pts, r, mode == 0, flatness);
    });
}
void call_000_Warp(Call& call, void* h, const gs::VariantArg* d, const void* s) { warp(call, h, d, s, nullptr, 0, geo::kDefaultFlatness); }
void call_001_Warp(Call& call, void* h, const gs::VariantArg* d, const void* s, void* m) {
    warp(call, h, d, s, m, 0, geo::kDefaultFlatness);
}
void call_002_Warp(Call& call, void* h, const gs::VariantArg* d, const void* s, void* m, int32_t mode) {
    warp(call, h, d, s, m, mode, geo::kDefaultFlatness);
}
void call_003_Warp(Call& call, void* h, const gs::VariantArg* d, const void* s, void* m, int32_t mode, float f) {
    warp(call, h, d, s, m, mode, f);
}

void widen(Call& call, void* h, void* pen, void* matrix, float flatness) {
    on(call, h, [&](geo::Path& p) {
        // Read first, so a null pen fails before any work is done. A pen width of zero or less
        // comes back as 1.
        double width = pen_width(pen);
        geo::Path moved = p;
        moved.transform(matrix_of(matrix, true));
        // The matrix has already been applied to the path, and the pen width is passed on as it
        // is. A matrix that doubles the path therefore does not double the pen. The outline then
        // replaces the path.
        p = geo::widened(moved, width, flatness);
    });
}
void call_000_Widen(Call& call, void* h, void* pen) { widen(call, h, pen, nullptr, geo::kDefaultFlatness); }
void call_001_Widen(Call& call, void* h, void* pen, void* m) { widen(call, h, pen, m, geo::kDefaultFlatness); }
void call_002_Widen(Call& call, void* h, void* pen, void* m, float f) { widen(call, h, pen, m, f); }

// ---------------------------------------------------------------- asking

void bounds(Call& call, void* h, void* matrix, void* pen, void* result) {
    on(call, h, [&](geo::Path& p) {
        // Asking for the bounds must not change the path, so the matrix is applied to a copy. The
        // pen is optional here: null means width 0, and it is tested first because pen_width
        // throws on null.
        geo::Path moved = p;
        moved.transform(matrix_of(matrix, true));
        *static_cast<RectangleFRec*>(result) = geo::bounds(moved, pen ? pen_width(pen) : 0);
    });
}
void call_000_GetBounds(Call& call, void* h, void* result) { bounds(call, h, nullptr, nullptr, result); }
void call_001_GetBounds(Call& call, void* h, void* m, void* result) { bounds(call, h, m, nullptr, result); }
void call_002_GetBounds(Call& call, void* h, void* m, void* pen, void* result) { bounds(call, h, m, pen, result); }

uint8_t outline(Call& call, void* h, PointFRec at, void* pen) {
    // A pen is required here, unlike for the bounds, since pen_width throws on null. The bool
    // becomes the 0 or 1 that the caller expects.
    return on<uint8_t>(call, h, [&](geo::Path& p) { return uint8_t(geo::outline_contains(p, at, pen_width(pen))); });
}
uint8_t call_000_IsOutlineVisible(Call& call, void* h, const void* at, void* pen) { return outline(call, h, point_i(at), pen); }
uint8_t call_001_IsOutlineVisible(Call& call, void* h, const void* at, void* pen) { return outline(call, h, point_f(at), pen); }
uint8_t call_002_IsOutlineVisible(Call& call, void* h, int32_t x, int32_t y, void* pen) { return outline(call, h, {double(x), double(y)}, pen); }
uint8_t call_003_IsOutlineVisible(Call& call, void* h, float x, float y, void* pen) { return outline(call, h, {x, y}, pen); }
// This and the next three overloads ignore their last pointer, so they give the same answer as the
// four above.
uint8_t call_004_IsOutlineVisible(Call& call, void* h, const void* at, void* pen, void*) { return outline(call, h, point_i(at), pen); }
uint8_t call_005_IsOutlineVisible(Call& call, void* h, const void* at, void* pen, void*) { return outline(call, h, point_f(at), pen); }
uint8_t call_006_IsOutlineVisible(Call& call, void* h, int32_t x, int32_t y, void* pen, void*) {
    return outline(call, h, {double(x), double(y)}, pen);
}
uint8_t call_007_IsOutlineVisible(Call& call, void* h, float x, float y, void* pen, void*) { return outline(call, h, {x, y}, pen); }

uint8_t visible(Call& call, void* h, PointFRec at) {
    // Tests the filled area, so no pen is involved.
    return on<uint8_t>(call, h, [&](geo::Path& p) { return uint8_t(geo::contains(p, at)); });
}
uint8_t call_000_IsVisible(Call& call, void* h, const void* at) { return visible(call, h, point_i(at)); }
uint8_t call_001_IsVisible(Call& call, void* h, const void* at) { return visible(call, h, point_f(at)); }
uint8_t call_002_IsVisible(Call& call, void* h, int32_t x, int32_t y) { return visible(call, h, {double(x), double(y)}); }
uint8_t call_003_IsVisible(Call& call, void* h, float x, float y) { return visible(call, h, {x, y}); }
// From here on the last pointer is ignored, as in the longer outline overloads.
uint8_t call_004_IsVisible(Call& call, void* h, const void* at, void*) { return visible(call, h, point_i(at)); }
uint8_t call_005_IsVisible(Call& call, void* h, const void* at, void*) { return visible(call, h, point_f(at)); }
uint8_t call_006_IsVisible(Call& call, void* h, int32_t x, int32_t y, void*) { return visible(call, h, {double(x), double(y)}); }
uint8_t call_007_IsVisible(Call& call, void* h, float x, float y, void*) { return visible(call, h, {x, y}); }

// ---------------------------------------------------------------- single members

PyObject* call_000_Clone(Call& call, void* h) {
    // Returns a Python object made from the copy, not a raw handle as the constructors do.
    return guard<PyObject*>(call, [&] { return gs::write_object(call, path_of(h)->clone()); });
}
void call_000_AddPath(Call& call, void* h, void* adding, bool connect) {
    on(call, h, [&](geo::Path& p) {
        if (!adding) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'addingPath')"};
        // The copy matters when a path is added to itself: add_path would otherwise read from the
        // list it is extending.
        geo::Path other = path_of(adding)->path;
        p.add_path(other, connect);
    });
}
void call_000_GetLastPoint(Call& call, void* h, void* result) {
    on(call, h, [&](geo::Path& p) {
        // An empty path has no last point and is refused; this also keeps back() from being called
        // on an empty list.
        if (p.points.empty()) invalid_parameter();
        *static_cast<PointFRec*>(result) = single_points(p).back();
    });
}
void call_000_Reset(Call& call, void* h) {
    // Assigns a fresh path, so the fill mode and the flag for a new figure return to their
    // defaults along with the points and types.
    on(call, h, [](geo::Path& p) { p = geo::Path{}; });
}
void call_000_Reverse(Call& call, void* h) {
    on(call, h, [](geo::Path& p) { p.reverse(); });
}
void call_000_Transform(Call& call, void* h, void* matrix) {
    // A null matrix is an error here, while Flatten, Warp, Widen and GetBounds accept it.
    on(call, h, [&](geo::Path& p) { p.transform(matrix_of(matrix, false)); });
}
void call_000_ClearMarkers(Call& call, void* h) {
    on(call, h, [](geo::Path& p) { p.clear_markers(); });
}
void call_000_CloseAllFigures(Call& call, void* h) {
    on(call, h, [](geo::Path& p) { p.close_all_figures(); });
}
void call_000_CloseFigure(Call& call, void* h) {
    on(call, h, [](geo::Path& p) { p.close_figure(); });
}
void call_000_SetMarkers(Call& call, void* h) {
    on(call, h, [](geo::Path& p) { p.set_marker(); });
}
void call_000_StartFigure(Call& call, void* h) {
    // Only sets the flag. No point is added, and figures already in the path are neither closed
    // nor changed.
    on(call, h, [](geo::Path& p) { p.start_new = true; });
}

int32_t get_FillMode(Call& call, void* h) {
    return on<int32_t>(call, h, [](geo::Path& p) { return p.fill_mode; });
}
void set_FillMode(Call& call, void* h, int32_t value) {
    on(call, h, [&](geo::Path& p) {
        // Checked before the assignment, so a bad value leaves the old mode in place.
        check_fill_mode(value);
        p.fill_mode = value;
    });
}
void* get_PathData(Call& call, void* h) {
    return on<void*>(call, h, [](geo::Path& p) {
        // A generic object with two named members, filled from the same path in one call, so
        // Points and Types match in length. The points go through single_points, so they equal
        // those from get_PathPoints.
        auto data = std::make_shared<gs::GenObject>(kPathDataType);
        data->set("Points", records_array(kPointFTag, single_points(p)));
        data->set("Types", p.types);
        return make_handle(data);
    });
}
void* get_PathPoints(Call& call, void* h) {
    // Creates a new array on each call; changing its items does not change the path.
    return on<void*>(call, h, [](geo::Path& p) { return new_records(kPointFTag, single_points(p)); });
}
PyObject* get_PathTypes(Call& call, void* h) {
    // The types go out as bytes, one for each point and in the same order as the points.
    return on<PyObject*>(call, h, [&](geo::Path& p) { return gs::make_bytes(call, p.types); });
}
int32_t get_PointCount(Call& call, void* h) {
    return on<int32_t>(call, h, [](geo::Path& p) { return static_cast<int32_t>(p.points.size()); });
}
uint8_t btp_IsAssignableTo(Call&, void* h) { return gs::assignable(h, type); }

}  // namespace

// Uses the function's name as the exported name. Template instances cannot use it, because their
// text would include the angle brackets, so they are registered with an explicit name.
#define PATH_SHIM(name) VELMORA_SHIM(#name, name)

// For the list-based shapes the table decides which reader an overload gets: the integer reader
// goes with the even number and the float reader with the odd one. Exchanging them would still
// compile, but the entry points would then expect the wrong kind of point.
VELMORA_SHIM_CLASS(GraphicsPath, "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_Graphics_E8B9B59C",
    PATH_SHIM(ctor_000_GraphicsPath), PATH_SHIM(ctor_001_GraphicsPath), PATH_SHIM(ctor_002_GraphicsPath),
    PATH_SHIM(ctor_003_GraphicsPath), PATH_SHIM(ctor_004_GraphicsPath), PATH_SHIM(ctor_005_GraphicsPath),
    PATH_SHIM(call_000_AddArc), PATH_SHIM(call_001_AddArc), PATH_SHIM(call_002_AddArc), PATH_SHIM(call_003_AddArc),
    PATH_SHIM(call_000_AddBezier), PATH_SHIM(call_001_AddBezier), PATH_SHIM(call_002_AddBezier),
    PATH_SHIM(call_003_AddBezier),
    VELMORA_SHIM("call_000_AddBeziers", beziers<points_i>), VELMORA_SHIM("call_001_AddBeziers", beziers<points_f>),
    PATH_SHIM(call_000_AddEllipse), PATH_SHIM(call_001_AddEllipse), PATH_SHIM(call_002_AddEllipse),
    PATH_SHIM(call_003_AddEllipse),
    PATH_SHIM(call_000_AddLine), PATH_SHIM(call_001_AddLine), PATH_SHIM(call_002_AddLine), PATH_SHIM(call_003_AddLine),
    VELMORA_SHIM("call_000_AddLines", lines<points_i>), VELMORA_SHIM("call_001_AddLines", lines<points_f>),
    PATH_SHIM(call_000_AddPie), PATH_SHIM(call_001_AddPie), PATH_SHIM(call_002_AddPie),
    VELMORA_SHIM("call_000_AddPolygon", polygon<points_i>), VELMORA_SHIM("call_001_AddPolygon", polygon<points_f>),
    PATH_SHIM(call_000_AddRectangle), PATH_SHIM(call_001_AddRectangle),
    PATH_SHIM(call_000_AddRectangles), PATH_SHIM(call_001_AddRectangles),
    VELMORA_SHIM("call_000_AddClosedCurve", closed_curve<points_i>),
    VELMORA_SHIM("call_001_AddClosedCurve", closed_curve<points_f>),
    VELMORA_SHIM("call_002_AddClosedCurve", closed_curve_t<points_i>),
    VELMORA_SHIM("call_003_AddClosedCurve", closed_curve_t<points_f>),
    VELMORA_SHIM("call_000_AddCurve", open_curve<points_i>), VELMORA_SHIM("call_001_AddCurve", open_curve<points_f>),
    VELMORA_SHIM("call_002_AddCurve", open_curve_t<points_i>), VELMORA_SHIM("call_003_AddCurve", open_curve_t<points_f>),
    VELMORA_SHIM("call_004_AddCurve", open_curve_part<points_i>),
    VELMORA_SHIM("call_005_AddCurve", open_curve_part<points_f>),
    PATH_SHIM(call_000_AddString), PATH_SHIM(call_001_AddString), PATH_SHIM(call_002_AddString),
    PATH_SHIM(call_003_AddString),
    PATH_SHIM(call_000_Flatten), PATH_SHIM(call_001_Flatten), PATH_SHIM(call_002_Flatten),
    PATH_SHIM(call_000_GetBounds), PATH_SHIM(call_001_GetBounds), PATH_SHIM(call_002_GetBounds),
    PATH_SHIM(call_000_IsOutlineVisible), PATH_SHIM(call_001_IsOutlineVisible), PATH_SHIM(call_002_IsOutlineVisible),
    PATH_SHIM(call_003_IsOutlineVisible), PATH_SHIM(call_004_IsOutlineVisible), PATH_SHIM(call_005_IsOutlineVisible),
    PATH_SHIM(call_006_IsOutlineVisible), PATH_SHIM(call_007_IsOutlineVisible),
    PATH_SHIM(call_000_IsVisible), PATH_SHIM(call_001_IsVisible), PATH_SHIM(call_002_IsVisible),
    PATH_SHIM(call_003_IsVisible), PATH_SHIM(call_004_IsVisible), PATH_SHIM(call_005_IsVisible),
    PATH_SHIM(call_006_IsVisible), PATH_SHIM(call_007_IsVisible),
    PATH_SHIM(call_000_Warp), PATH_SHIM(call_001_Warp), PATH_SHIM(call_002_Warp), PATH_SHIM(call_003_Warp),
    PATH_SHIM(call_000_Widen), PATH_SHIM(call_001_Widen), PATH_SHIM(call_002_Widen),
    PATH_SHIM(call_000_Clone), PATH_SHIM(call_000_AddPath), PATH_SHIM(call_000_GetLastPoint), PATH_SHIM(call_000_Reset),
    PATH_SHIM(call_000_Reverse), PATH_SHIM(call_000_Transform), PATH_SHIM(call_000_ClearMarkers),
    PATH_SHIM(call_000_CloseAllFigures), PATH_SHIM(call_000_CloseFigure), PATH_SHIM(call_000_SetMarkers),
    PATH_SHIM(call_000_StartFigure),
    PATH_SHIM(get_FillMode), PATH_SHIM(set_FillMode), PATH_SHIM(get_PathData), PATH_SHIM(get_PathPoints),
    PATH_SHIM(get_PathTypes), PATH_SHIM(get_PointCount), PATH_SHIM(btp_IsAssignableTo))
