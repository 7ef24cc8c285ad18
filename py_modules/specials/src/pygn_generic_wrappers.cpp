#include "pygn_generic_wrappers.h"

#include <cmath>
#include <limits>

#include "pygn_generic_elements.h"
#include "py_identifiers.h"
#include "py_named_types.h"

namespace pygn {

// ------------------------------------------------------------------ item tests

int fits_single(PyObject* obj) {
    if (PyFloat_Check(obj)) return 1;
    if (!PyLong_Check(obj) || PyBool_Check(obj)) return 0;
    int overflow = 0;
    PyLong_AsLongLongAndOverflow(obj, &overflow);
    if (PyErr_Occurred()) return -1;
    if (overflow <= 0) return overflow == 0 ? 1 : 0;
    PyLong_AsUnsignedLongLong(obj);
    if (!PyErr_Occurred()) return 1;
    if (!PyErr_ExceptionMatches(PyExc_OverflowError)) return -1;
    PyErr_Clear();
    return 0;
}

namespace {

template <typename T>
struct IntegerRange {
    static constexpr long long min = std::numeric_limits<T>::min();
    static constexpr unsigned long long max = std::numeric_limits<T>::max();
};
// Int32 takes the unsigned upper half too (ARGB values written as unsigned literals).
template <>
struct IntegerRange<int32_t> {
    static constexpr long long min = INT32_MIN;
    static constexpr unsigned long long max = UINT32_MAX;
};

int is_decimal(PyObject* obj) {
    int found = fn_is_instance_of_named_type(obj, "decimal", PyWrpIdTypeName_DecimalTuple);
    if (found != 0) return found;
    return fn_is_instance_of_named_type(obj, "decimal", PyWrpIdTypeName_Decimal);
}

}  // namespace

template <typename T>
int fits_integer(PyObject* obj) {
    using Range = IntegerRange<T>;
    if (PyBool_Check(obj)) return 0;
    if (PyLong_Check(obj)) {
        int overflow = 0;
        long long value = PyLong_AsLongLongAndOverflow(obj, &overflow);
        if (PyErr_Occurred()) return -1;
        if (overflow < 0) return 0;
        if (overflow > 0) {
            unsigned long long wide = PyLong_AsUnsignedLongLong(obj);
            if (PyErr_Occurred()) {
                if (!PyErr_ExceptionMatches(PyExc_OverflowError)) return -1;
                PyErr_Clear();
                return 0;
            }
            return wide <= Range::max ? 1 : 0;
        }
        if (value < Range::min) return 0;
        return value < 0 || static_cast<unsigned long long>(value) <= Range::max ? 1 : 0;
    }
    if (PyFloat_Check(obj)) {
        double value = PyFloat_AS_DOUBLE(obj);
        // max + 1 is a power of two, exact as a double.
        constexpr double upper = static_cast<double>(Range::max / 2 + 1) * 2.0;
        return std::isfinite(value) && std::trunc(value) == value && value >= static_cast<double>(Range::min) &&
                       value < upper
                   ? 1
                   : 0;
    }
    return is_decimal(obj);
}

template int fits_integer<int16_t>(PyObject*);
template int fits_integer<int32_t>(PyObject*);
template int fits_integer<int64_t>(PyObject*);

int fits_bytes(PyObject* obj) { return obj == Py_None || PyObject_CheckBuffer(obj) ? 1 : 0; }

int fits_string(PyObject* obj) { return obj == Py_None || PyUnicode_Check(obj) ? 1 : 0; }

// ------------------------------------------------------------------ shared pieces

namespace detail {

int cant_build_array(PyObject* obj) {
    PyErr_Format(PyExc_TypeError, "can't build Array value from '%s'", Py_TYPE(obj)->tp_name);
    return -1;
}

int cant_build_iterable(PyObject* obj) {
    PyErr_Format(PyExc_TypeError, "can't build IEnumerable value from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

}  // namespace detail

}  // namespace pygn
