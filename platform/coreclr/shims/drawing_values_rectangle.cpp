// Shims of System.Drawing.Rectangle and RectangleF. The int rectangle uses
// .NET's unchecked arithmetic; the float rectangle computes in double, the
// width of its records.
#include <algorithm>

#include "../standin.h"
#include "drawing_values.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

template <typename T>
T& at(T* record) {
    if (!record) throw_null_reference();
    return *record;
}

// ---------------------------------------------------------------- Rectangle

int32_t right_of(const RectangleRec& r) { return wrap_add(r.x, r.width); }
int32_t bottom_of(const RectangleRec& r) { return wrap_add(r.y, r.height); }

bool rect_contains_xy(const RectangleRec& r, int32_t x, int32_t y) {
    return r.x <= x && x < right_of(r) && r.y <= y && y < bottom_of(r);
}

RectangleRec rect_intersection(const RectangleRec& a, const RectangleRec& b) {
    int32_t x1 = std::max(a.x, b.x), x2 = std::min(right_of(a), right_of(b));
    int32_t y1 = std::max(a.y, b.y), y2 = std::min(bottom_of(a), bottom_of(b));
    if (x2 >= x1 && y2 >= y1) return {x1, y1, wrap_sub(x2, x1), wrap_sub(y2, y1)};
    return {};
}

void rect_inflate_by(RectangleRec& r, int32_t width, int32_t height) {
    r.x = wrap_sub(r.x, width);
    r.y = wrap_sub(r.y, height);
    r.width = wrap_add(r.width, wrap_add(width, width));
    r.height = wrap_add(r.height, wrap_add(height, height));
}

bool rect_contains(Call&, const RectangleRec* self, int32_t x, int32_t y) { return rect_contains_xy(at(self), x, y); }

bool rect_contains_point(Call&, const RectangleRec* self, const PointRec* pt) {
    return rect_contains_xy(at(self), at(pt).x, at(pt).y);
}

bool rect_contains_rect(Call&, const RectangleRec* self, const RectangleRec* rect) {
    const RectangleRec& r = at(self);
    const RectangleRec& o = at(rect);
    return r.x <= o.x && right_of(o) <= right_of(r) && r.y <= o.y && bottom_of(o) <= bottom_of(r);
}

void rect_inflate(Call&, RectangleRec* self, int32_t width, int32_t height) { rect_inflate_by(at(self), width, height); }

void rect_inflate_size(Call&, RectangleRec* self, const SizeRec* size) {
    rect_inflate_by(at(self), at(size).width, at(size).height);
}

void rect_inflate_static(Call&, const RectangleRec* rect, int32_t x, int32_t y, RectangleRec* out) {
    RectangleRec r = at(rect);
    rect_inflate_by(r, x, y);
    at(out) = r;
}

void rect_intersect(Call&, RectangleRec* self, const RectangleRec* rect) { at(self) = rect_intersection(at(rect), at(self)); }

void rect_intersect_static(Call&, const RectangleRec* a, const RectangleRec* b, RectangleRec* out) {
    at(out) = rect_intersection(at(a), at(b));
}

void rect_offset_point(Call&, RectangleRec* self, const PointRec* pos) {
    RectangleRec& r = at(self);
    r.x = wrap_add(r.x, at(pos).x);
    r.y = wrap_add(r.y, at(pos).y);
}

void rect_offset(Call&, RectangleRec* self, int32_t x, int32_t y) {
    RectangleRec& r = at(self);
    r.x = wrap_add(r.x, x);
    r.y = wrap_add(r.y, y);
}

void rect_from_ltrb(Call&, int32_t left, int32_t top, int32_t right, int32_t bottom, RectangleRec* out) {
    at(out) = {left, top, wrap_sub(right, left), wrap_sub(bottom, top)};
}

void rect_ceiling(Call&, const RectangleFRec* value, RectangleRec* out) {
    const RectangleFRec& v = at(value);
    at(out) = {unchecked_int(std::ceil(v.x)), unchecked_int(std::ceil(v.y)), unchecked_int(std::ceil(v.width)),
               unchecked_int(std::ceil(v.height))};
}

void rect_truncate(Call&, const RectangleFRec* value, RectangleRec* out) {
    const RectangleFRec& v = at(value);
    at(out) = {unchecked_int(v.x), unchecked_int(v.y), unchecked_int(v.width), unchecked_int(v.height)};
}

void rect_round(Call&, const RectangleFRec* value, RectangleRec* out) {
    const RectangleFRec& v = at(value);
    at(out) = {unchecked_int(round_half_even(v.x)), unchecked_int(round_half_even(v.y)),
               unchecked_int(round_half_even(v.width)), unchecked_int(round_half_even(v.height))};
}

bool rect_intersects_with(Call&, const RectangleRec* self, const RectangleRec* rect) {
    const RectangleRec& r = at(self);
    const RectangleRec& o = at(rect);
    return o.x < right_of(r) && r.x < right_of(o) && o.y < bottom_of(r) && r.y < bottom_of(o);
}

void rect_union(Call&, const RectangleRec* a, const RectangleRec* b, RectangleRec* out) {
    int32_t x1 = std::min(at(a).x, at(b).x), x2 = std::max(right_of(at(a)), right_of(at(b)));
    int32_t y1 = std::min(at(a).y, at(b).y), y2 = std::max(bottom_of(at(a)), bottom_of(at(b)));
    at(out) = {x1, y1, wrap_sub(x2, x1), wrap_sub(y2, y1)};
}

bool rect_is_empty(Call&, const RectangleRec* self) {
    const RectangleRec& r = at(self);
    return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
}

// ---------------------------------------------------------------- RectangleF

bool rectf_contains_xy(const RectangleFRec& r, double x, double y) {
    return r.x <= x && x < r.x + r.width && r.y <= y && y < r.y + r.height;
}

RectangleFRec rectf_intersection(const RectangleFRec& a, const RectangleFRec& b) {
    double x1 = std::max(a.x, b.x), x2 = std::min(a.x + a.width, b.x + b.width);
    double y1 = std::max(a.y, b.y), y2 = std::min(a.y + a.height, b.y + b.height);
    if (x2 >= x1 && y2 >= y1) return {x1, y1, x2 - x1, y2 - y1};
    return {};
}

void rectf_inflate_by(RectangleFRec& r, double x, double y) {
    r.x -= x;
    r.y -= y;
    r.width += 2 * x;
    r.height += 2 * y;
}

bool rectf_contains(Call&, const RectangleFRec* self, float x, float y) { return rectf_contains_xy(at(self), x, y); }

bool rectf_contains_point(Call&, const RectangleFRec* self, const PointFRec* pt) {
    return rectf_contains_xy(at(self), at(pt).x, at(pt).y);
}

bool rectf_contains_rect(Call&, const RectangleFRec* self, const RectangleFRec* rect) {
    const RectangleFRec& r = at(self);
    const RectangleFRec& o = at(rect);
    return r.x <= o.x && o.x + o.width <= r.x + r.width && r.y <= o.y && o.y + o.height <= r.y + r.height;
}

void rectf_inflate(Call&, RectangleFRec* self, float x, float y) { rectf_inflate_by(at(self), x, y); }

void rectf_inflate_size(Call&, RectangleFRec* self, const SizeFRec* size) {
    rectf_inflate_by(at(self), at(size).width, at(size).height);
}

void rectf_inflate_static(Call&, const RectangleFRec* rect, float x, float y, RectangleFRec* out) {
    RectangleFRec r = at(rect);
    rectf_inflate_by(r, x, y);
    at(out) = r;
}

void rectf_intersect(Call&, RectangleFRec* self, const RectangleFRec* rect) {
    at(self) = rectf_intersection(at(rect), at(self));
}

void rectf_intersect_static(Call&, const RectangleFRec* a, const RectangleFRec* b, RectangleFRec* out) {
    at(out) = rectf_intersection(at(a), at(b));
}

void rectf_offset_point(Call&, RectangleFRec* self, const PointFRec* pos) {
    at(self).x += at(pos).x;
    at(self).y += at(pos).y;
}

void rectf_offset(Call&, RectangleFRec* self, float x, float y) {
    at(self).x += x;
    at(self).y += y;
}

void rectf_from_ltrb(Call&, float left, float top, float right, float bottom, RectangleFRec* out) {
    at(out) = {left, top, static_cast<double>(right) - left, static_cast<double>(bottom) - top};
}

bool rectf_intersects_with(Call&, const RectangleFRec* self, const RectangleFRec* rect) {
    const RectangleFRec& r = at(self);
    const RectangleFRec& o = at(rect);
    return o.x < r.x + r.width && r.x < o.x + o.width && o.y < r.y + r.height && r.y < o.y + o.height;
}

void rectf_union(Call&, const RectangleFRec* a, const RectangleFRec* b, RectangleFRec* out) {
    const RectangleFRec& p = at(a);
    const RectangleFRec& q = at(b);
    double x1 = std::min(p.x, q.x), x2 = std::max(p.x + p.width, q.x + q.width);
    double y1 = std::min(p.y, q.y), y2 = std::max(p.y + p.height, q.y + q.height);
    at(out) = {x1, y1, x2 - x1, y2 - y1};
}

// As .NET's RectangleF.IsEmpty: no positive area.
bool rectf_is_empty(Call&, const RectangleFRec* self) { return at(self).width <= 0 || at(self).height <= 0; }

}  // namespace

VELMORA_SHIM_CLASS(drawing_rectangle, "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_D94E3781",
    VELMORA_SHIM("call_000_Contains", rect_contains),
    VELMORA_SHIM("call_001_Contains", rect_contains_point),
    VELMORA_SHIM("call_002_Contains", rect_contains_rect),
    VELMORA_SHIM("call_000_Inflate", rect_inflate),
    VELMORA_SHIM("call_001_Inflate", rect_inflate_size),
    VELMORA_SHIM("call_002_Inflate", rect_inflate_static),
    VELMORA_SHIM("call_000_Intersect", rect_intersect),
    VELMORA_SHIM("call_001_Intersect", rect_intersect_static),
    VELMORA_SHIM("call_000_Offset", rect_offset_point),
    VELMORA_SHIM("call_001_Offset", rect_offset),
    VELMORA_SHIM("call_000_FromLTRB", rect_from_ltrb),
    VELMORA_SHIM("call_000_Ceiling", rect_ceiling),
    VELMORA_SHIM("call_000_Truncate", rect_truncate),
    VELMORA_SHIM("call_000_Round", rect_round),
    VELMORA_SHIM("call_000_IntersectsWith", rect_intersects_with),
    VELMORA_SHIM("call_000_Union", rect_union),
    VELMORA_SHIM("get_IsEmpty", rect_is_empty))

VELMORA_SHIM_CLASS(drawing_rectanglef, "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_37056592",
    VELMORA_SHIM("call_000_Contains", rectf_contains),
    VELMORA_SHIM("call_001_Contains", rectf_contains_point),
    VELMORA_SHIM("call_002_Contains", rectf_contains_rect),
    VELMORA_SHIM("call_000_Inflate", rectf_inflate),
    VELMORA_SHIM("call_001_Inflate", rectf_inflate_size),
    VELMORA_SHIM("call_002_Inflate", rectf_inflate_static),
    VELMORA_SHIM("call_000_Intersect", rectf_intersect),
    VELMORA_SHIM("call_001_Intersect", rectf_intersect_static),
    VELMORA_SHIM("call_000_Offset", rectf_offset_point),
    VELMORA_SHIM("call_001_Offset", rectf_offset),
    VELMORA_SHIM("call_000_FromLTRB", rectf_from_ltrb),
    VELMORA_SHIM("call_000_IntersectsWith", rectf_intersects_with),
    VELMORA_SHIM("call_000_Union", rectf_union),
    VELMORA_SHIM("get_IsEmpty", rectf_is_empty))
