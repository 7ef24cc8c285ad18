// The local transform members that Pen and TextureBrush share (multiply,
// translate, scale and rotate, each with and without a MatrixOrder, reset,
// and the Transform property), over one accessor of the object's transform.
#pragma once

#include "standin.h"
#include "drawing/paint/drawing_paint.h"

namespace velmora::standin::drawing {

// `Of(handle, changing)` gives the transform of the live object behind the
// handle; `changing` refuses a stock object.
template <Transform& (*Of)(void*, bool)>
struct TransformShims {
    static void multiply(Call& c, void* h, void* matrix) { multiply_in(c, h, matrix, 0); }
    static void multiply_in(Call&, void* h, void* matrix, int32_t order) {
        Transform& t = Of(h, true);
        combine(t, matrix_elements(matrix, "matrix"), order);
    }
    static void translate(Call& c, void* h, float dx, float dy) { translate_in(c, h, dx, dy, 0); }
    static void translate_in(Call&, void* h, float dx, float dy, int32_t order) {
        combine(Of(h, true), translation(dx, dy), order);
    }
    static void scale(Call& c, void* h, float sx, float sy) { scale_in(c, h, sx, sy, 0); }
    static void scale_in(Call&, void* h, float sx, float sy, int32_t order) { combine(Of(h, true), scaling(sx, sy), order); }
    static void rotate(Call& c, void* h, float angle) { rotate_in(c, h, angle, 0); }
    static void rotate_in(Call&, void* h, float angle, int32_t order) { combine(Of(h, true), rotation(angle), order); }
    static void reset(Call&, void* h) { Of(h, true) = Transform{}; }
    static void* get(Call&, void* h) { return new_matrix(Of(h, false)); }
    static void set(Call&, void* h, void* matrix) {
        Transform& t = Of(h, true);
        t = matrix_elements(matrix, "value");
    }
};

}  // namespace velmora::standin::drawing

// The shim rows of the eight transform methods, in binding order.
#define VELMORA_TRANSFORM_METHOD_SHIMS(S)                                                             \
    VELMORA_SHIM("call_000_MultiplyTransform", S::multiply),                                         \
        VELMORA_SHIM("call_001_MultiplyTransform", S::multiply_in),                                  \
        VELMORA_SHIM("call_000_TranslateTransform", S::translate),                                   \
        VELMORA_SHIM("call_001_TranslateTransform", S::translate_in),                                \
        VELMORA_SHIM("call_000_ScaleTransform", S::scale), VELMORA_SHIM("call_001_ScaleTransform", S::scale_in), \
        VELMORA_SHIM("call_000_RotateTransform", S::rotate), VELMORA_SHIM("call_001_RotateTransform", S::rotate_in)
