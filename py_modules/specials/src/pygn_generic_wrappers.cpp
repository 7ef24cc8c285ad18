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

bool slice_indices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* step, Py_ssize_t* count) {
    Py_ssize_t stop;
    if (PySlice_Unpack(slice, start, &stop, step) < 0) return false;
    *count = PySlice_AdjustIndices(length, start, &stop, *step);
    return true;
}

bool key_index(PyObject* key, Py_ssize_t length, Py_ssize_t* index) {
    Py_ssize_t i = PyNumber_AsSsize_t(key, PyExc_IndexError);
    if (i == -1 && PyErr_Occurred()) return false;
    *index = i < 0 ? i + length : i;
    return true;
}

int32_t narrow_step(Py_ssize_t step) {
    if (fn_fits_int32(step)) return static_cast<int32_t>(step);
    return step < 0 ? -1 : 1;
}

bool is_list_or_tuple(PyObject* obj) { return PyList_CheckExact(obj) || PyTuple_CheckExact(obj); }

bool has_sequence_length(PyObject* obj) {
    return PySequence_Check(obj) && Py_TYPE(obj)->tp_as_sequence->sq_length != nullptr;
}

int bad_key(PyObject* key) {
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return -1;
}

int refuse_removal() {
    PyErr_SetString(PyExc_ValueError, "elements removing not supported");
    return -1;
}

int index_error() {
    PyErr_SetString(PyExc_IndexError, "list index out of range");
    return -1;
}

int size_mismatch(Py_ssize_t given, Py_ssize_t count) {
    PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd", given,
                 count);
    return -1;
}

int cant_build_array(PyObject* obj) {
    PyErr_Format(PyExc_TypeError, "can't build Array value from '%s'", Py_TYPE(obj)->tp_name);
    return -1;
}

PyObject* slice_source(PyObject* value) {
    if (is_list_or_tuple(value)) return PySequence_Tuple(value);
    Py_ssize_t m = PySequence_Size(value);
    if (m < 0) return nullptr;
    PyObject* items = PyTuple_New(m);
    if (!items) return nullptr;
    for (Py_ssize_t k = 0; k < m; ++k) {
        PyObject* item = PySequence_GetItem(value, k);
        if (!item) {
            Py_DECREF(items);
            return nullptr;
        }
        PyTuple_SET_ITEM(items, k, item);
    }
    return items;
}

void place(PyObject* list, Py_ssize_t i, Py_ssize_t n, Py_ssize_t copies, PyObject* item) {
    PyList_SET_ITEM(list, i, item);
    for (Py_ssize_t c = 1; c < copies; ++c) {
        Py_INCREF(item);
        PyList_SET_ITEM(list, i + c * n, item);
    }
}

bool ConcatTail::open(PyObject* other) {
    m_other = other;
    if (is_list_or_tuple(other)) {
        m_items = PySequence_Tuple(other);
        if (!m_items) return false;
        m_size = PyTuple_GET_SIZE(m_items);
        return true;
    }
    if (has_sequence_length(other)) {
        m_size = PySequence_Size(other);
        return m_size >= 0;
    }
    if (PyShlObject_HasIter(other)) {
        m_iterable = true;
        return true;
    }
    PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
    return false;
}

bool ConcatTail::append_to(PyObject* list, Py_ssize_t n) {
    if (m_items) {
        for (Py_ssize_t k = 0; k < m_size; ++k) {
            PyObject* item = PyTuple_GET_ITEM(m_items, k);
            Py_INCREF(item);
            PyList_SET_ITEM(list, n + k, item);
        }
        return true;
    }
    if (!m_iterable) {
        for (Py_ssize_t k = 0; k < m_size; ++k) {
            PyObject* item = PySequence_GetItem(m_other, k);
            if (!item) return false;
            PyList_SET_ITEM(list, n + k, item);
        }
        return true;
    }
    PyObject* iterator = PyObject_GetIter(m_other);
    if (!iterator) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_ValueError, "argument must be iterable");
        return false;
    }
    PyObject* item;
    while ((item = PyIter_Next(iterator))) {
        int appended = PyList_Append(list, item);
        Py_DECREF(item);
        if (appended < 0) break;
    }
    Py_DECREF(iterator);
    return !PyErr_Occurred();
}

}  // namespace detail

}  // namespace pygn
