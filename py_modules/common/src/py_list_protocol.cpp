/*
 * Implements the parts of the list protocol that depend on neither a host class nor an element
 * kind, so the templates in the header can share them. Keys and slices are reduced to plain
 * indices, and right-hand operands are gathered into a tuple before use. Repeat and concat
 * allocate the result list and let the caller's filler read the wrapped items into it. Failures
 * leave a Python error pending and are reported as false, -1 or NULL.
 */
#include "py_list_protocol.h"

#include <new>

#include "py_descriptors.h"
#include "py_interop_wrapper_base.h"
#include "py_module_protocol.h"
#include "py_variant_convert.h"

bool fn_seq_is_list_or_tuple(PyObject* obj) { return PyList_CheckExact(obj) || PyTuple_CheckExact(obj); }

bool fn_seq_has_length(PyObject* obj) {
    return PySequence_Check(obj) && Py_TYPE(obj)->tp_as_sequence->sq_length != nullptr;
}

bool fn_seq_slice_indices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* step,
                          Py_ssize_t* count) {
    Py_ssize_t stop;
#if PY_VERSION_HEX >= 0x03060100
    // A zero step fails here with ValueError. For [::-2] over 5 items the result is start 4, step
    // -2 and count 3, which selects items 4, 2 and 0.
    if (PySlice_Unpack(slice, start, &stop, step) < 0) return false;
    *count = PySlice_AdjustIndices(length, start, &stop, *step);
#else
    if (PySlice_GetIndicesEx(slice, length, start, &stop, step, count) < 0) return false;
#endif
    return true;
}

int32_t fn_seq_narrow_step(Py_ssize_t step) {
    if (fn_fits_int32(step)) return static_cast<int32_t>(step);
    return step < 0 ? -1 : 1;
}

bool fn_seq_key_index(PyObject* key, Py_ssize_t length, Py_ssize_t* index) {
    Py_ssize_t i = PyNumber_AsSsize_t(key, PyExc_IndexError);
    // -1 is also a valid index, so only a pending error tells a failure apart. The range is not
    // checked: with 5 items, -2 becomes 3, while -7 becomes -2 and is passed on as it is.
    if (i == -1 && PyErr_Occurred()) return false;
    *index = i < 0 ? i + length : i;
    return true;
}

int fn_seq_bad_key(PyObject* key) {
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return -1;
}

int fn_seq_size_mismatch(Py_ssize_t given, Py_ssize_t count) {
    PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd", given,
                 count);
    return -1;
}

// The items of an iterator, one by one: its __length_hint__ is not trusted
// to pre-size anything (a hint may lie, and a huge one fails the
// allocation), as Python's list does not trust it either.
static PyObject* fn_seq_gather(PyObject* iterator) {
    PyObject* gathered = PyList_New(0);
    if (!gathered) return nullptr;
    PyObject* item;
    while ((item = PyIter_Next(iterator))) {
        int appended = PyList_Append(gathered, item);
        Py_DECREF(item);
        if (appended < 0) break;
    }
    // PyIter_Next returns NULL both at the end and on an error, and a failed append also leaves
    // the loop, so the pending error decides whether the items are complete.
    PyObject* items = PyErr_Occurred() ? nullptr : PyList_AsTuple(gathered);
    Py_DECREF(gathered);
    return items;
}

PyObject* fn_seq_items_of(PyObject* values) {
    if (fn_seq_is_list_or_tuple(values)) return PySequence_Tuple(values);
    if (fn_seq_has_length(values)) {
        // The length is read once. A sequence that shrinks during the loop fails in
        // PySequence_GetItem and the whole result is dropped; items added meanwhile are not read.
        Py_ssize_t m = PySequence_Size(values);
        if (m < 0) return nullptr;
        PyObject* items = PyTuple_New(m);
        if (!items) return nullptr;
        for (Py_ssize_t k = 0; k < m; ++k) {
            PyObject* item = PySequence_GetItem(values, k);
            if (!item) {
                Py_DECREF(items);
                return nullptr;
            }
            PyTuple_SET_ITEM(items, k, item);
        }
        return items;
    }
    if (PyShlObject_HasIter(values)) {
        PyObject* iterator = PyObject_GetIter(values);
        if (!iterator) {
            if (!PyErr_Occurred()) PyErr_SetString(PyExc_ValueError, "argument must be iterable");
            return nullptr;
        }
        PyObject* items = fn_seq_gather(iterator);
        Py_DECREF(iterator);
        return items;
    }
    PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
    return nullptr;
}

void fn_seq_place(PyObject* list, Py_ssize_t i, Py_ssize_t n, Py_ssize_t copies, PyObject* item) {
    // The first slot takes over the caller's reference and the others need their own. With n = 3
    // and copies = 2, item 1 goes to slots 1 and 4.
    PyList_SET_ITEM(list, i, item);
    for (Py_ssize_t c = 1; c < copies; ++c) {
        Py_INCREF(item);
        PyList_SET_ITEM(list, i + c * n, item);
    }
}

// ------------------------------------------------------------------ list operations

PyObject* fn_list_repeat(PyObject* self, Py_ssize_t n, Py_ssize_t count, PyListFiller fill) {
    if (n < 0) return nullptr;
    Py_ssize_t copies = count > 0 ? count : 0;
    if (n == 0 || copies == 0) return PyList_New(0);
    // Dividing avoids overflow in n * copies; copies cannot be zero after the test above.
    if (n > PY_SSIZE_T_MAX / copies) return PyErr_NoMemory();
    PyObject* list = PyList_New(n * copies);
    // Slots the filler did not reach are still NULL, which list deallocation accepts, so a partly
    // filled list can be dropped but must not be returned.
    if (list && fill(self, n, list, copies) < 0) Py_CLEAR(list);
    return list;
}

PyObject* fn_list_concat(PyObject* self, Py_ssize_t n, PyObject* other, PyListFiller fill) {
    if (n < 0) return nullptr;
    bool known = fn_seq_is_list_or_tuple(other) || fn_seq_has_length(other);
    // An operand that cannot be iterated is refused before any wrapped item is read.
    if (!known && !PyShlObject_HasIter(other)) {
        PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
        return nullptr;
    }
    PyObject* tail = known ? fn_seq_items_of(other) : nullptr;
    if (known && !tail) return nullptr;
    PyObject* list = PyList_New(n);
    bool done = list && fill(self, n, list, 1) == 0;
    if (done && !known) done = (tail = fn_seq_items_of(other)) != nullptr;
    // Assigning to the empty slice [n:n] appends the tail: 3 wrapped items and a tail of 2 give a
    // list of 5.
    if (done) done = PyList_SetSlice(list, n, n, tail) == 0;
    Py_XDECREF(tail);
    if (!done) Py_CLEAR(list);
    return list;
}

PyObject* fn_list_bool_result(int answer) {
    if (answer < 0) return nullptr;
    return PyBool_FromLong(answer);
}

bool fn_list_pop_index(PyObject* given, int32_t* index, bool refuse_beyond_int32) {
    // None is not an index here; an index beyond Py_ssize_t overflows.
    Py_ssize_t wide = 0;
    if (!fn_conv_py_obj_to_ssize_t(given, &wide)) return false;
    // This must come before the clamp, which would hide the overflow: 2**40 is either refused here
    // or handed on as 2147483647.
    if (refuse_beyond_int32 && !fn_fits_int32(wide)) {
        PyErr_SetString(PyExc_IndexError, "pop index out of range");
        return false;
    }
    *index = fn_clamp_to_int32(wide);
    return true;
}

// Int slots can return this call directly; functions that return an object call it and then return
// NULL.
int fn_list_index_error() {
    PyErr_SetString(PyExc_IndexError, "list index out of range");
    return -1;
}

int fn_list_refuse_removal() {
    PyErr_SetString(PyExc_ValueError, "elements removing not supported");
    return -1;
}
