// Shims of System.Drawing.Point, PointF, Size and SizeF.
#include "standin.h"
#include "drawing/values/drawing_values.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

// Implements arithmetic, conversion and emptiness tests for integer and floating-point points and
// sizes, then lists them in four shim tables. Operands and results are passed by pointer, and at()
// turns each pointer into a reference or raises the null reference error before it is used.
// Integer sums and differences go through wrap_add and wrap_sub, while the floating ones use plain
// operators. The two offset functions change self in place; the other operations leave their
// inputs alone and write to out or return a bool. No state is kept between calls.
template <typename T>
T& at(T* record) {
    if (!record) throw_null_reference();
    return *record;
}

// ---------------------------------------------------------------- Point

void point_offset(Call&, PointRec* self, int32_t dx, int32_t dy) {
    PointRec& p = at(self);
    p.x = wrap_add(p.x, dx);
    p.y = wrap_add(p.y, dy);
}

// A null by is caught while the new x is being computed, before the first store, so self is left
// unchanged. Passing self as by also works and doubles the point, since each component reads just
// its own axis: (3, 4) becomes (6, 8).
void point_offset_point(Call&, PointRec* self, const PointRec* by) {
    PointRec& p = at(self);
    p.x = wrap_add(p.x, at(by).x);
    p.y = wrap_add(p.y, at(by).y);
}

// The sum wraps as unchecked .NET int arithmetic does: x 2147483647 plus width 1 gives -2147483648
// and no exception.
void point_add(Call&, const PointRec* pt, const SizeRec* sz, PointRec* out) {
    at(out) = {wrap_add(at(pt).x, at(sz).width), wrap_add(at(pt).y, at(sz).height)};
}

void point_subtract(Call&, const PointRec* pt, const SizeRec* sz, PointRec* out) {
    at(out) = {wrap_sub(at(pt).x, at(sz).width), wrap_sub(at(pt).y, at(sz).height)};
}

// The three conversions from PointF differ just in the function handed to to_int, so a change in
// rounding belongs in that function and then reaches the Size and Rectangle versions too.
void point_ceiling(Call&, const PointFRec* value, PointRec* out) { at(out) = to_int(at(value), ceiling_to_int); }
void point_truncate(Call&, const PointFRec* value, PointRec* out) { at(out) = to_int(at(value), unchecked_int); }
void point_round(Call&, const PointFRec* value, PointRec* out) { at(out) = to_int(at(value), round_to_int); }

bool point_is_empty(Call&, const PointRec* self) { return at(self).x == 0 && at(self).y == 0; }

// ---------------------------------------------------------------- PointF

void pointf_add_size(Call&, const PointFRec* pt, const SizeRec* sz, PointFRec* out) {
    at(out) = {at(pt).x + at(sz).width, at(pt).y + at(sz).height};
}

void pointf_add_sizef(Call&, const PointFRec* pt, const SizeFRec* sz, PointFRec* out) {
    at(out) = {at(pt).x + at(sz).width, at(pt).y + at(sz).height};
}

void pointf_subtract_size(Call&, const PointFRec* pt, const SizeRec* sz, PointFRec* out) {
    at(out) = {at(pt).x - at(sz).width, at(pt).y - at(sz).height};
}

void pointf_subtract_sizef(Call&, const PointFRec* pt, const SizeFRec* sz, PointFRec* out) {
    at(out) = {at(pt).x - at(sz).width, at(pt).y - at(sz).height};
}

// Exact comparison without tolerance: 0.0 and -0.0 both count as empty, while a tiny value such as
// 1e-30 or a NaN does not.
bool pointf_is_empty(Call&, const PointFRec* self) { return at(self).x == 0.0 && at(self).y == 0.0; }

// ---------------------------------------------------------------- Size

void size_add(Call&, const SizeRec* a, const SizeRec* b, SizeRec* out) {
    at(out) = {wrap_add(at(a).width, at(b).width), wrap_add(at(a).height, at(b).height)};
}

void size_subtract(Call&, const SizeRec* a, const SizeRec* b, SizeRec* out) {
    at(out) = {wrap_sub(at(a).width, at(b).width), wrap_sub(at(a).height, at(b).height)};
}

void size_ceiling(Call&, const SizeFRec* value, SizeRec* out) { at(out) = to_int(at(value), ceiling_to_int); }
void size_truncate(Call&, const SizeFRec* value, SizeRec* out) { at(out) = to_int(at(value), unchecked_int); }
void size_round(Call&, const SizeFRec* value, SizeRec* out) { at(out) = to_int(at(value), round_to_int); }

// Both dimensions must be zero. A size of 0 by 5 is not empty, although it covers no area.
bool size_is_empty(Call&, const SizeRec* self) { return at(self).width == 0 && at(self).height == 0; }

// ---------------------------------------------------------------- SizeF

void sizef_add(Call&, const SizeFRec* a, const SizeFRec* b, SizeFRec* out) {
    at(out) = {at(a).width + at(b).width, at(a).height + at(b).height};
}

void sizef_subtract(Call&, const SizeFRec* a, const SizeFRec* b, SizeFRec* out) {
    at(out) = {at(a).width - at(b).width, at(a).height - at(b).height};
}

void sizef_to_pointf(Call&, const SizeFRec* self, PointFRec* out) { at(out) = {at(self).width, at(self).height}; }

// Applies the same unchecked_int conversion as size_truncate, so the two must keep giving equal
// results for the same input.
void sizef_to_size(Call&, const SizeFRec* self, SizeRec* out) {
    at(out) = {unchecked_int(at(self).width), unchecked_int(at(self).height)};
}

bool sizef_is_empty(Call&, const SizeFRec* self) { return at(self).width == 0.0 && at(self).height == 0.0; }

}  // namespace

// Each entry ties a name string to a function above, and the number in the name separates
// overloads: call_000_Offset takes two ints, call_001_Offset takes a point. Swapping two such
// entries would still compile but bind callers to the wrong parameter list.
VELMORA_SHIM_CLASS(drawing_point, "WrpNs_System.WrpNs_Drawing.WrpCs_Point_DC6A195F",
    VELMORA_SHIM("call_000_Offset", point_offset),
    VELMORA_SHIM("call_001_Offset", point_offset_point),
    VELMORA_SHIM("call_000_Add", point_add),
    VELMORA_SHIM("call_000_Subtract", point_subtract),
    VELMORA_SHIM("call_000_Ceiling", point_ceiling),
    VELMORA_SHIM("call_000_Truncate", point_truncate),
    VELMORA_SHIM("call_000_Round", point_round),
    VELMORA_SHIM("get_IsEmpty", point_is_empty))

VELMORA_SHIM_CLASS(drawing_pointf, "WrpNs_System.WrpNs_Drawing.WrpCs_PointF_2A1D6ECF",
    VELMORA_SHIM("call_000_Add", pointf_add_size),
    VELMORA_SHIM("call_001_Add", pointf_add_sizef),
    VELMORA_SHIM("call_000_Subtract", pointf_subtract_size),
    VELMORA_SHIM("call_001_Subtract", pointf_subtract_sizef),
    VELMORA_SHIM("get_IsEmpty", pointf_is_empty))

VELMORA_SHIM_CLASS(drawing_size, "WrpNs_System.WrpNs_Drawing.WrpCs_Size_CD3898A9",
    VELMORA_SHIM("call_000_Add", size_add),
    VELMORA_SHIM("call_000_Ceiling", size_ceiling),
    VELMORA_SHIM("call_000_Subtract", size_subtract),
    VELMORA_SHIM("call_000_Truncate", size_truncate),
    VELMORA_SHIM("call_000_Round", size_round),
    VELMORA_SHIM("get_IsEmpty", size_is_empty))

VELMORA_SHIM_CLASS(drawing_sizef, "WrpNs_System.WrpNs_Drawing.WrpCs_SizeF_036F772D",
    VELMORA_SHIM("call_000_Add", sizef_add),
    VELMORA_SHIM("call_000_Subtract", sizef_subtract),
    VELMORA_SHIM("call_000_ToPointF", sizef_to_pointf),
    VELMORA_SHIM("call_000_ToSize", sizef_to_size),
    VELMORA_SHIM("get_IsEmpty", sizef_is_empty))
