#pragma once

// Element readers: how .NET reads the items of a Python list or sequence
// handed over for a typed array (VariantArg kind 2 or 3), one item per call,
// during the .NET call that received it. The drawing module hands them to
// .NET in its generic callback table (get_all_pygn_generic_callbacks).
//
// Results: 0 converted into the out record(s); -2 index error (IndexError
// pending); -1 any other failure (the converter's or the interpreter's
// error pending). A reader never raises an error of its own over those.

#include <Python.h>

#include <cstdint>
#include <new>

#include "py_bytes_convert.h"

namespace pygn {

namespace detail {

inline int32_t reader_failed() {
    if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "element conversion failed without an error");
    return -1;
}

inline int32_t item_missing() { return PyErr_ExceptionMatches(PyExc_IndexError) ? -2 : -1; }

// Converts one item; C++ failures become Python errors.
template <auto Convert, typename... Out>
bool convert_item(PyObject* item, Out... out) noexcept {
    try {
        return Convert(item, out...) == 1;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        PyErr_SetString(PyExc_SystemError, "unexpected failure while converting an element");
    }
    return false;
}

}  // namespace detail

// The list reader: item `index` of the list (borrowed: the list keeps it
// alive; no negative indices).
template <auto Convert, typename... Out>
int32_t list_item(PyObject* list, int32_t index, Out... out) noexcept {
    PyObject* item = PyList_GetItem(list, index);
    if (!item) return detail::item_missing();
    if (!detail::convert_item<Convert>(item, out...)) return detail::reader_failed();
    return 0;
}

// The sequence reader: item `index` as the sequence defines it. On success
// the item's new reference goes to *element and belongs to .NET, which
// releases it (object API, fn_xdec_ref) once it is done with the converted
// value, which may point into the item.
template <auto Convert, typename... Out>
int32_t sequence_item(PyObject* sequence, int32_t index, PyObject** element, Out... out) noexcept {
    PyObject* item = PySequence_GetItem(sequence, index);
    if (!item) return detail::item_missing();
    if (!detail::convert_item<Convert>(item, out...)) {
        Py_DECREF(item);
        return detail::reader_failed();
    }
    *element = item;
    return 0;
}

// The iterator reader: the next item of an iterator .NET obtained for an
// IEnumerable<T> argument (kind 2). 0 converted, the item's new reference in
// *element (released by .NET as for the sequence reader); 1 the iterator is
// exhausted; 2 failure with the error pending (also for an object that is
// not an iterator).
template <auto Convert, typename... Out>
int32_t iterator_item(PyObject* iterator, PyObject** element, Out... out) noexcept {
    if (!PyIter_Check(iterator)) {
        PyErr_Format(PyExc_TypeError, "'%.200s' object is not an iterator", Py_TYPE(iterator)->tp_name);
        return 2;
    }
    PyObject* item = PyIter_Next(iterator);
    if (!item) return PyErr_Occurred() ? 2 : 1;
    if (!detail::convert_item<Convert>(item, out...)) {
        Py_DECREF(item);
        detail::reader_failed();
        return 2;
    }
    *element = item;
    return 0;
}

// The byte-array readers' converter: as fn_conv_py_bytes_to_clr_bytes_value,
// but a failure after the buffer was acquired releases it, so .NET owns a
// buffer (released with the buffer group's release function) only on success.
int read_bytes_item(PyObject* obj, Py_buffer* view, PyBytesArg* info);

}  // namespace pygn
