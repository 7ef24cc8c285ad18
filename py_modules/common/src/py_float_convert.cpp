/*
 * Converts Python numbers to C float or double and back. The templated converter branches on the
 * object's type: floats pass through from_double, which narrows them for a float target, and ints
 * are read as 64-bit values. The double reader leaves the choice of accepted objects to
 * PyFloat_AsDouble.
 */
#include "py_float_convert.h"

#include <cfloat>
#include <cmath>
#include <type_traits>

namespace {

template <typename T>
constexpr const char* clr_float_name() {
    return std::is_same_v<T, float> ? "Single" : "Double";
}

// Nearest single of a double, with finite values beyond the single range
// rounded as IEEE 754 rounds them (to FLT_MAX below the half-way point, else
// to infinity) without a floating-point conversion whose result is undefined.
float to_single(double value) {
    const double magnitude = std::fabs(value);
    if (std::isfinite(value) && magnitude > FLT_MAX) {
        // FLT_MAX is 2^128 - 2^104, so the midpoint to 2^128 lies 2^103 above it; 3.5e38 is past
        // that and becomes infinity.
        const double halfway = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
        const float rounded = magnitude < halfway ? FLT_MAX : HUGE_VALF;
        return value < 0 ? -rounded : rounded;
    }
    return static_cast<float>(value);
}

template <typename T>
T from_double(double value) {
    if constexpr (std::is_same_v<T, float>)
        return to_single(value);
    else
        return value;
}

}  // namespace

template <typename T>
int fn_conv_py_float_to_clr_float(PyObject* obj, T* out) {
    if (PyFloat_Check(obj)) {
        *out = from_double<T>(PyFloat_AS_DOUBLE(obj));
        return 1;
    }
    // bool is a subclass of int, so it needs its own test to end in the TypeError.
    if (PyLong_Check(obj) && !PyBool_Check(obj)) {
        const long long value = PyLong_AsLongLong(obj);
        if (!(value == -1 && PyErr_Occurred())) {
            *out = static_cast<T>(value);
            return 1;
        }
        // The signed read's error must go before the unsigned retry: 2^63 then succeeds, while
        // -2^63 - 1 fails again and leaves a new OverflowError.
        PyErr_Clear();
        const unsigned long long unsigned_value = PyLong_AsUnsignedLongLong(obj);
        if (unsigned_value == static_cast<unsigned long long>(-1) && PyErr_Occurred())
            return 0;
        *out = static_cast<T>(unsigned_value);
        return 1;
    }
    PyErr_Format(PyExc_TypeError, "can't build '%s' from '%s'", clr_float_name<T>(), Py_TYPE(obj)->tp_name);
    return 0;
}

template int fn_conv_py_float_to_clr_float<float>(PyObject*, float*);
template int fn_conv_py_float_to_clr_float<double>(PyObject*, double*);

int fn_read_py_double(PyObject* obj, double* out) noexcept {
    const double value = PyFloat_AsDouble(obj);
    // -1.0 is also a valid value; only a pending error marks failure.
    if (value == -1.0 && PyErr_Occurred())
        return 0;
    *out = value;
    return 1;
}

PyObject* fn_write_py_double(double value) noexcept { return PyFloat_FromDouble(value); }
