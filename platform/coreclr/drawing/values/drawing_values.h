// System.Drawing value types as the interop shims of the drawing module see
// them: records passed by address, little-endian, no padding. An instance
// method receives the record of `this` writable, as a .NET struct method
// receives `ref this`.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "standin.h"

namespace velmora::standin::drawing {

struct PointRec {
    int32_t x, y;
};
struct PointFRec {
    double x, y;
};
struct SizeRec {
    int32_t width, height;
};
struct SizeFRec {
    double width, height;
};
struct RectangleRec {
    int32_t x, y, width, height;
};
struct RectangleFRec {
    double x, y, width, height;
};
struct ColorRec {
    uint8_t a, r, g, b;
    int32_t state;
};

static_assert(sizeof(PointRec) == 8 && sizeof(SizeRec) == 8);
static_assert(sizeof(PointFRec) == 16 && sizeof(SizeFRec) == 16);
static_assert(sizeof(RectangleRec) == 16 && sizeof(RectangleFRec) == 32);
static_assert(sizeof(ColorRec) == 8);

// The record behind a pointer .NET was given; null is a NullReferenceException.
template <typename T>
T& record_at(T* record) {
    if (!record) throw_null_reference();
    return *record;
}

// .NET's unchecked int arithmetic: wraps around.
inline int32_t wrap_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrap_sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// .NET's unchecked (int) of a double on x64: truncation toward zero, and
// int.MinValue for NaN and for values outside the int range.
inline int32_t unchecked_int(double value) {
    double t = std::trunc(value);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

// Math.Round: to the nearest, halves to the even neighbour (the default
// floating-point rounding mode).
inline double round_half_even(double value) { return std::nearbyint(value); }

// Ceiling, Truncate and Round of Point, Size and Rectangle: each field of a
// float record to int.
inline int32_t ceiling_to_int(double value) { return unchecked_int(std::ceil(value)); }
inline int32_t round_to_int(double value) { return unchecked_int(round_half_even(value)); }

using ToInt = int32_t (*)(double);
inline PointRec to_int(const PointFRec& v, ToInt f) { return {f(v.x), f(v.y)}; }
inline SizeRec to_int(const SizeFRec& v, ToInt f) { return {f(v.width), f(v.height)}; }
inline RectangleRec to_int(const RectangleFRec& v, ToInt f) { return {f(v.x), f(v.y), f(v.width), f(v.height)}; }

}  // namespace velmora::standin::drawing
