// System.Drawing.Drawing2D.Matrix: affine arithmetic of the geometry model,
// and the helpers the other Drawing2D shims share.
#include <cmath>
#include <cstring>

#include "drawing/geometry/drawing2d_support.h"
#include "drawing/paint/drawing_paint.h"
#include "standin.h"

namespace velmora::standin::drawing2d {

// Holds the matrix object's equality and hash, the argument helpers shared by the drawing shims,
// and the matrix entry points. An entry point resolves its handle inside guard and works on the
// six-value record in the object, so a change is seen through every handle to that object. The
// operations that multiply a matrix go through one combine template, which fixes the order of
// checks. Point transforms write back into a .NET array. Failures are raised as .NET exceptions
// for guard to handle.
bool MatrixObject::equals(const Object& other) const {
    auto* o = dynamic_cast<const MatrixObject*>(&other);
    // Compares raw bytes, not numbers: 0.0 and -0.0 count as different, while two NaNs with the
    // same bits count as equal. An object of another type gives false.
    return o && std::memcmp(&o->m, &m, sizeof m) == 0;
}

// A 32-bit FNV-1a hash over the same bytes that equals compares, so equal matrices have equal
// hashes. The unsigned product wraps by design. Changing the matrix changes its hash.
int32_t MatrixObject::hash_code() const {
    uint32_t h = 2166136261u;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&m);
    for (std::size_t i = 0; i < sizeof m; ++i) h = (h ^ bytes[i]) * 16777619u;
    return static_cast<int32_t>(h);
}

geo::MatrixRec matrix_of(void* handle, bool null_ok) {
    // A null that is allowed yields the default record, the same one that the parameterless
    // constructor and Reset use. Path operations with an optional matrix pass true; Multiply and
    // the path's Transform pass false and get the exception.
    if (!handle && null_ok) return {};
    if (!handle) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'matrix')"};
    return deref_as<MatrixObject>(handle)->m;
}

std::shared_ptr<PathObject> path_of(void* handle) { return deref_as<PathObject>(handle); }

double pen_width(void* pen) {
    if (!pen) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'pen')"};
    // A plain dynamic cast, not deref_as, so that an object of another pen type falls back to
    // width 1 and raises no error.
    auto object = std::dynamic_pointer_cast<drawing::PenObject>(deref(pen));
    if (!object) return 1.0;
    // Runs before the state is read, so a pen that fails its check never yields a width.
    object->check();
    // Zero and negative widths count as 1: a width of 0 gives 1.0, 2.5 stays 2.5.
    return object->state.width > 0 ? object->state.width : 1.0;
}

// Only 0 and 1 are valid. The overloads without an order argument pass 0, which is
// MatrixOrder.Prepend in .NET.
void check_order(int32_t order) {
    if (order != 0 && order != 1) invalid_parameter();
}

// Keeps order and count, so an empty list stays empty and callers can check the size afterwards.
std::vector<PointFRec> widen_points(const std::vector<PointRec>& pts) {
    std::vector<PointFRec> out;
    for (const PointRec& p : pts) out.push_back(widen_point(p));
    return out;
}

RectangleFRec widen_rect(const RectangleRec& r) { return {double(r.x), double(r.y), double(r.width), double(r.height)}; }
// A double holds each 32-bit integer exactly. A float would not: 16777217 would become 16777216.
PointFRec widen_point(const PointRec& p) { return {double(p.x), double(p.y)}; }

}  // namespace velmora::standin::drawing2d

namespace {

namespace gs = velmora::standin::gen;
namespace geo = velmora::standin::geometry;
using namespace velmora::standin::drawing2d;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::deref_as;
using velmora::standin::make_handle;

const gs::TypeInfo type{kMatrixType, nullptr, {"System.IDisposable"}};

std::shared_ptr<MatrixObject> me(void* handle) { return deref_as<MatrixObject>(handle); }

// Each call makes a new object from a record passed by value, so the result shares nothing with
// its source.
void* made(geo::MatrixRec m) { return make_handle(std::make_shared<MatrixObject>(m)); }

void* ctor_000_Matrix(Call& call) {
    return guard<void*>(call, [] { return made({}); });
}

void* ctor_001_Matrix(Call& call, float m11, float m12, float m21, float m22, float dx, float dy) {
    // The order is row by row with the offset last, the same as get_Elements returns.
    return guard<void*>(call, [&] { return made({m11, m12, m21, m22, dx, dy}); });
}

void* from_parallelogram(const RectangleFRec& rect, const std::vector<PointFRec>& plg) {
    // Must come before the call below, which gets only a bare pointer to the points and no count.
    if (plg.size() != 3) invalid_parameter();
    geo::MatrixRec m;
    // A rectangle and points that give no matrix are reported as OutOfMemoryException, not as a
    // bad argument. The record m is used only on success.
    if (!geo::from_parallelogram(rect, plg.data(), m)) throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    return made(m);
}

void* ctor_002_Matrix(Call& call, const void* rect, const gs::VariantArg* plgpts) {
    return guard<void*>(call, [&] {
        return from_parallelogram(*static_cast<const RectangleFRec*>(rect), read_records<PointFRec>(call, kPointFTag, plgpts));
    });
}

void* ctor_003_Matrix(Call& call, const void* rect, const gs::VariantArg* plgpts) {
    return guard<void*>(call, [&] {
        // Integer input is widened first and then takes the same route as the float constructor,
        // so both share its checks.
        return from_parallelogram(widen_rect(*static_cast<const RectangleRec*>(rect)),
                                  widen_points(read_records<PointRec>(call, kPointTag, plgpts)));
    });
}

// The matrix combined with another in the given order.
template <typename Make>
void combine(Call& call, void* handle, int32_t order, Make make) {
    // The order is checked first, then the handle is resolved, and make() runs last. As make()
    // runs inside guard, a null matrix raised there is reported properly, and it finishes before
    // the target matrix is touched.
    guard<void>(call, [&] {
        check_order(order);
        auto self = me(handle);
        geo::combine(self->m, make(), order);
    });
}

void call_000_Multiply(Call& call, void* handle, void* matrix) {
    // matrix_of returns a copy, so multiplying a matrix by itself works on the old values.
    combine(call, handle, 0, [&] { return matrix_of(matrix, false); });
}
void call_001_Multiply(Call& call, void* handle, void* matrix, int32_t order) {
    combine(call, handle, order, [&] { return matrix_of(matrix, false); });
}
void call_000_Translate(Call& call, void* handle, float x, float y) {
    combine(call, handle, 0, [&] { return geo::translation(x, y); });
}
void call_001_Translate(Call& call, void* handle, float x, float y, int32_t order) {
    combine(call, handle, order, [&] { return geo::translation(x, y); });
}
void call_000_Scale(Call& call, void* handle, float x, float y) {
    combine(call, handle, 0, [&] { return geo::scaling(x, y); });
}
void call_001_Scale(Call& call, void* handle, float x, float y, int32_t order) {
    combine(call, handle, order, [&] { return geo::scaling(x, y); });
}
void call_000_Rotate(Call& call, void* handle, float angle) {
    combine(call, handle, 0, [&] { return geo::rotation(angle); });
}
void call_001_Rotate(Call& call, void* handle, float angle, int32_t order) {
    combine(call, handle, order, [&] { return geo::rotation(angle); });
}
void call_000_RotateAt(Call& call, void* handle, float angle, const void* point) {
    // The point is read when combine calls the lambda, so the pointer has to stay valid only for
    // this call.
    combine(call, handle, 0, [&] { return geo::rotation_at(angle, *static_cast<const PointFRec*>(point)); });
}
void call_001_RotateAt(Call& call, void* handle, float angle, const void* point, int32_t order) {
    combine(call, handle, order, [&] { return geo::rotation_at(angle, *static_cast<const PointFRec*>(point)); });
}
void call_000_Shear(Call& call, void* handle, float x, float y) {
    combine(call, handle, 0, [&] { return geo::shearing(x, y); });
}
void call_001_Shear(Call& call, void* handle, float x, float y, int32_t order) {
    combine(call, handle, order, [&] { return geo::shearing(x, y); });
}

// Rounds to the nearest integer with halves going up: 2.5 gives 3, -2.5 gives -2 and -2.6 gives
// -3.
int32_t rounded(double v) { return velmora::standin::drawing::unchecked_int(std::floor(v + 0.5)); }

// Points of a .NET array change in place; a Python list or sequence is
// read as .NET reads it (so a wrong item fails) and left as it is.
template <bool Vectors>
void transform_points_f(Call& call, void* handle, const gs::VariantArg* pts) {
    guard<void>(call, [&] {
        geo::MatrixRec m = me(handle)->m;
        std::size_t n = 0;
        // Declared outside the if so that whatever argument_array stores in it lives as long as p
        // is in use.
        velmora::standin::ObjectPtr keep;
        if (PointFRec* p = argument_array<PointFRec>(pts, kPointFTag, n, keep)) {
            for (std::size_t i = 0; i < n; ++i) {
                // Vectors is fixed at compile time: true is registered for TransformVectors, which
                // in .NET ignores the offset, false for TransformPoints.
                PointFRec r = Vectors ? geo::apply_vector(m, p[i]) : geo::apply(m, p[i]);
                // The record holds doubles but a .NET PointF holds singles, so the result is cut
                // to float precision before it is stored.
                p[i] = {double(float(r.x)), double(float(r.y))};
            }
            return;
        }
        // Reached only when the argument is no .NET array. The result is dropped; the call is made
        // for the errors it raises on wrong items.
        read_records<PointFRec>(call, kPointFTag, pts);
    });
}

template <bool Vectors>
void transform_points_i(Call& call, void* handle, const gs::VariantArg* pts) {
    guard<void>(call, [&] {
        geo::MatrixRec m = me(handle)->m;
        std::size_t n = 0;
        velmora::standin::ObjectPtr keep;
        if (PointRec* p = argument_array<PointRec>(pts, kPointTag, n, keep)) {
            for (std::size_t i = 0; i < n; ++i) {
                // The sum is done in doubles and rounded once at the end: (3,5) scaled by 0.5
                // gives (1.5,2.5) and is stored as (2,3).
                PointFRec r = Vectors ? geo::apply_vector(m, widen_point(p[i])) : geo::apply(m, widen_point(p[i]));
                p[i] = {rounded(r.x), rounded(r.y)};
            }
            return;
        }
        // As in the float version, read only to reject wrong items.
        read_records<PointRec>(call, kPointTag, pts);
    });
}

void* call_000_Clone(Call& call, void* handle) {
    return guard<void*>(call, [&] { return made(me(handle)->m); });
}
void call_000_Reset(Call& call, void* handle) {
    // Replaces the record inside the existing object, so handles to it stay valid.
    guard<void>(call, [&] { me(handle)->m = {}; });
}
void call_000_Invert(Call& call, void* handle) {
    guard<void>(call, [&] {
        // Inverts in place; a matrix without an inverse is reported as an invalid parameter.
        if (!geo::invert(me(handle)->m)) invalid_parameter();
    });
}

void* get_Elements(Call& call, void* handle) {
    return guard<void*>(call, [&] {
        geo::MatrixRec m = me(handle)->m;
        // Builds a new array on each call, so writing to its elements does not change the matrix.
        return new_records<float>(kSingleTag, {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy});
    });
}
float get_OffsetX(Call& call, void* handle) {
    return guard<float>(call, [&] { return me(handle)->m.dx; });
}
float get_OffsetY(Call& call, void* handle) {
    return guard<float>(call, [&] { return me(handle)->m.dy; });
}
uint8_t get_IsInvertible(Call& call, void* handle) {
    return guard<uint8_t>(call, [&] { return uint8_t(geo::is_invertible(me(handle)->m) ? 1 : 0); });
}
uint8_t get_IsIdentity(Call& call, void* handle) {
    return guard<uint8_t>(call, [&] { return uint8_t(geo::is_identity(me(handle)->m) ? 1 : 0); });
}
uint8_t btp_IsAssignableTo(Call&, void* handle) { return gs::assignable(handle, type); }

}  // namespace

// The integer vector transform is registered twice, as call_001_TransformVectors and as
// call_000_VectorTransformPoints, so a change to it affects both.
VELMORA_SHIM_CLASS(Matrix, "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_Matrix_0B05A18F",
    VELMORA_SHIM("ctor_000_Matrix", ctor_000_Matrix),
    VELMORA_SHIM("ctor_001_Matrix", ctor_001_Matrix),
    VELMORA_SHIM("ctor_002_Matrix", ctor_002_Matrix),
    VELMORA_SHIM("ctor_003_Matrix", ctor_003_Matrix),
    VELMORA_SHIM("call_000_Multiply", call_000_Multiply),
    VELMORA_SHIM("call_001_Multiply", call_001_Multiply),
    VELMORA_SHIM("call_000_Translate", call_000_Translate),
    VELMORA_SHIM("call_001_Translate", call_001_Translate),
    VELMORA_SHIM("call_000_Scale", call_000_Scale),
    VELMORA_SHIM("call_001_Scale", call_001_Scale),
    VELMORA_SHIM("call_000_Rotate", call_000_Rotate),
    VELMORA_SHIM("call_001_Rotate", call_001_Rotate),
    VELMORA_SHIM("call_000_RotateAt", call_000_RotateAt),
    VELMORA_SHIM("call_001_RotateAt", call_001_RotateAt),
    VELMORA_SHIM("call_000_Shear", call_000_Shear),
    VELMORA_SHIM("call_001_Shear", call_001_Shear),
    VELMORA_SHIM("call_000_TransformPoints", transform_points_f<false>),
    VELMORA_SHIM("call_001_TransformPoints", transform_points_i<false>),
    VELMORA_SHIM("call_000_TransformVectors", transform_points_f<true>),
    VELMORA_SHIM("call_001_TransformVectors", transform_points_i<true>),
    VELMORA_SHIM("call_000_Clone", call_000_Clone),
    VELMORA_SHIM("call_000_Reset", call_000_Reset),
    VELMORA_SHIM("call_000_Invert", call_000_Invert),
    VELMORA_SHIM("call_000_VectorTransformPoints", transform_points_i<true>),
    VELMORA_SHIM("get_Elements", get_Elements),
    VELMORA_SHIM("get_OffsetX", get_OffsetX),
    VELMORA_SHIM("get_OffsetY", get_OffsetY),
    VELMORA_SHIM("get_IsInvertible", get_IsInvertible),
    VELMORA_SHIM("get_IsIdentity", get_IsIdentity),
    VELMORA_SHIM("btp_IsAssignableTo", btp_IsAssignableTo))
