// Shims of System.Drawing.Rectangle and RectangleF. The int rectangle uses
// .NET's unchecked arithmetic; the float rectangle computes in double, the
// width of its records.
#include <algorithm>

#include "standin.h"
#include "drawing/values/drawing_values.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

// Implements hit testing, intersection, union, inflation and offsetting for integer and
// floating-point rectangles from one template that is instantiated twice. A rectangle is stored as
// a corner plus a size, so most operations first derive the right and bottom edges, work on edges,
// and convert back to a size. The overloaded add and sub pick wrapping or plain arithmetic from
// the component type. Pointers pass through at(), which raises the null reference error, and
// results go to self, to out or back as a bool. The two tables at the end bind names to each
// instantiation.
template <typename T>
T& at(T* record) {
    if (!record) throw_null_reference();
    return *record;
}

// .NET's arithmetic of each component type: unchecked for int, plain for
// double.
int32_t add(int32_t a, int32_t b) { return wrap_add(a, b); }
int32_t sub(int32_t a, int32_t b) { return wrap_sub(a, b); }
double add(double a, double b) { return a + b; }
double sub(double a, double b) { return a - b; }

// What Rectangle and RectangleF share: `Rec` the record, `Arg` the scalar
// parameters (int or float), `Point` and `Size` the records of the same
// component type.
template <typename Rec, typename Arg, typename Point, typename Size>
struct RectShapes {
    using T = decltype(Rec::x);

    // For int records the edge can wrap: x 2147483640 with width 10 gives -2147483646, and
    // contains_xy then finds no point inside.
    static T right_of(const Rec& r) { return add(r.x, r.width); }
    static T bottom_of(const Rec& r) { return add(r.y, r.height); }

    static bool contains_xy(const Rec& r, T x, T y) {
        // Left and top edges are inside, right and bottom are not. With x 0 and width 10, 0 and 9
        // are inside and 10 is outside, so a rectangle of zero width contains no point.
        return r.x <= x && x < right_of(r) && r.y <= y && y < bottom_of(r);
    }

    static Rec intersection(const Rec& a, const Rec& b) {
        T x1 = std::max(a.x, b.x), x2 = std::min(right_of(a), right_of(b));
        T y1 = std::max(a.y, b.y), y2 = std::min(bottom_of(a), bottom_of(b));
        // The comparison is >= so that touching rectangles keep their shared edge: {0,0,10,10} and
        // {10,0,5,10} give {10,0,0,10}. Rectangles that are apart give all zeros.
        if (x2 >= x1 && y2 >= y1) return {x1, y1, sub(x2, x1), sub(y2, y1)};
        return {};
    }

    // Grows the rectangle on both sides of each axis, keeping its centre: {10,10,20,20} by 5 and 3
    // becomes {5,7,30,26}. Negative amounts shrink it without clamping, so a width of 20 inflated
    // by -15 ends at -10.
    static void inflate_by(Rec& r, T width, T height) {
        r.x = sub(r.x, width);
        r.y = sub(r.y, height);
        // Doubling goes through add so that the int version wraps, where a plain signed
        // multiplication could overflow, which is undefined in C++.
        r.width = add(r.width, add(width, width));
        r.height = add(r.height, add(height, height));
    }

    static void move_by(Rec& r, T x, T y) {
        r.x = add(r.x, x);
        r.y = add(r.y, y);
    }

    static bool contains(Call&, const Rec* self, Arg x, Arg y) { return contains_xy(at(self), x, y); }

    static bool contains_point(Call&, const Rec* self, const Point* pt) {
        return contains_xy(at(self), at(pt).x, at(pt).y);
    }

    static bool contains_rect(Call&, const Rec* self, const Rec* rect) {
        const Rec& r = at(self);
        const Rec& o = at(rect);
        // The far edges are compared with <=, so a rectangle contains itself. This differs from
        // contains_xy: {0,0,10,10} contains the empty rectangle {10,10,0,0} but not the point
        // (10,10).
        return r.x <= o.x && right_of(o) <= right_of(r) && r.y <= o.y && bottom_of(o) <= bottom_of(r);
    }

    static void inflate(Call&, Rec* self, Arg width, Arg height) { inflate_by(at(self), width, height); }

    static void inflate_size(Call&, Rec* self, const Size* size) {
        inflate_by(at(self), at(size).width, at(size).height);
    }

    static void inflate_static(Call&, const Rec* rect, Arg x, Arg y, Rec* out) {
        // Works on a copy, so the caller's rect stays unchanged unless out points to the same
        // record.
        Rec r = at(rect);
        inflate_by(r, x, y);
        at(out) = r;
    }

    // The intersection is returned by value before self is overwritten, so rect may be self.
    static void intersect(Call&, Rec* self, const Rec* rect) { at(self) = intersection(at(rect), at(self)); }

    static void intersect_static(Call&, const Rec* a, const Rec* b, Rec* out) {
        at(out) = intersection(at(a), at(b));
    }

    static void offset_point(Call&, Rec* self, const Point* pos) { move_by(at(self), at(pos).x, at(pos).y); }

    static void offset(Call&, Rec* self, Arg x, Arg y) { move_by(at(self), x, y); }

    static void from_ltrb(Call&, Arg left, Arg top, Arg right, Arg bottom, Rec* out) {
        // Edges are converted to T first, so float edges are subtracted in double. Edges 10, 20,
        // 15, 50 give {10,20,5,30}; a right edge below the left one gives a negative width.
        at(out) = {left, top, sub(T(right), T(left)), sub(T(bottom), T(top))};
    }

    static bool intersects_with(Call&, const Rec* self, const Rec* rect) {
        const Rec& r = at(self);
        const Rec& o = at(rect);
        // Strict comparisons mean touching edges do not count, although intersection returns a
        // zero-width result for them. An empty rectangle strictly inside another does count:
        // {5,5,0,0} against {0,0,10,10} is true.
        return o.x < right_of(r) && r.x < right_of(o) && o.y < bottom_of(r) && r.y < bottom_of(o);
    }

    // Takes the smallest rectangle around both inputs, so {0,0,10,10} and {20,5,5,5} give
    // {0,0,25,10}. Empty inputs are not skipped: joining {5,5,10,10} with all zeros stretches it
    // to {0,0,15,15}.
    static void union_of(Call&, const Rec* a, const Rec* b, Rec* out) {
        const Rec& p = at(a);
        const Rec& q = at(b);
        T x1 = std::min(p.x, q.x), x2 = std::max(right_of(p), right_of(q));
        T y1 = std::min(p.y, q.y), y2 = std::max(bottom_of(p), bottom_of(q));
        at(out) = {x1, y1, sub(x2, x1), sub(y2, y1)};
    }
};

using Rect = RectShapes<RectangleRec, int32_t, PointRec, SizeRec>;
using RectF = RectShapes<RectangleFRec, float, PointFRec, SizeFRec>;

// ---------------------------------------------------------------- Rectangle only

void rect_ceiling(Call&, const RectangleFRec* value, RectangleRec* out) { at(out) = to_int(at(value), ceiling_to_int); }
void rect_truncate(Call&, const RectangleFRec* value, RectangleRec* out) { at(out) = to_int(at(value), unchecked_int); }
void rect_round(Call&, const RectangleFRec* value, RectangleRec* out) { at(out) = to_int(at(value), round_to_int); }

// All four fields must be zero, so {5,0,0,0} is not empty here, while rectf_is_empty, which looks
// just at the size, reports the same values as empty.
bool rect_is_empty(Call&, const RectangleRec* self) {
    const RectangleRec& r = at(self);
    return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
}

// As .NET's RectangleF.IsEmpty: no positive area.
bool rectf_is_empty(Call&, const RectangleFRec* self) { return at(self).width <= 0 || at(self).height <= 0; }

}  // namespace

// The Offset overloads are numbered the other way round from the Point table: here call_000_Offset
// takes a point and call_001_Offset takes two scalars.
VELMORA_SHIM_CLASS(drawing_rectangle, "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_D94E3781",
    VELMORA_SHIM("call_000_Contains", Rect::contains),
    VELMORA_SHIM("call_001_Contains", Rect::contains_point),
    VELMORA_SHIM("call_002_Contains", Rect::contains_rect),
    VELMORA_SHIM("call_000_Inflate", Rect::inflate),
    VELMORA_SHIM("call_001_Inflate", Rect::inflate_size),
    VELMORA_SHIM("call_002_Inflate", Rect::inflate_static),
    VELMORA_SHIM("call_000_Intersect", Rect::intersect),
    VELMORA_SHIM("call_001_Intersect", Rect::intersect_static),
    VELMORA_SHIM("call_000_Offset", Rect::offset_point),
    VELMORA_SHIM("call_001_Offset", Rect::offset),
    VELMORA_SHIM("call_000_FromLTRB", Rect::from_ltrb),
    VELMORA_SHIM("call_000_Ceiling", rect_ceiling),
    VELMORA_SHIM("call_000_Truncate", rect_truncate),
    VELMORA_SHIM("call_000_Round", rect_round),
    VELMORA_SHIM("call_000_IntersectsWith", Rect::intersects_with),
    VELMORA_SHIM("call_000_Union", Rect::union_of),
    VELMORA_SHIM("get_IsEmpty", rect_is_empty))

VELMORA_SHIM_CLASS(drawing_rectanglef, "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_37056592",
    VELMORA_SHIM("call_000_Contains", RectF::contains),
    VELMORA_SHIM("call_001_Contains", RectF::contains_point),
    VELMORA_SHIM("call_002_Contains", RectF::contains_rect),
    VELMORA_SHIM("call_000_Inflate", RectF::inflate),
    VELMORA_SHIM("call_001_Inflate", RectF::inflate_size),
    VELMORA_SHIM("call_002_Inflate", RectF::inflate_static),
    VELMORA_SHIM("call_000_Intersect", RectF::intersect),
    VELMORA_SHIM("call_001_Intersect", RectF::intersect_static),
    VELMORA_SHIM("call_000_Offset", RectF::offset_point),
    VELMORA_SHIM("call_001_Offset", RectF::offset),
    VELMORA_SHIM("call_000_FromLTRB", RectF::from_ltrb),
    VELMORA_SHIM("call_000_IntersectsWith", RectF::intersects_with),
    VELMORA_SHIM("call_000_Union", RectF::union_of),
    VELMORA_SHIM("get_IsEmpty", rectf_is_empty))
