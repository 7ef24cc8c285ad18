// Sequence and mapping slots generated from count and item delegates.
#include "py_generated_collections.h"

#include "py_clr_object.h"
#include "py_types_map.h"

namespace pygen {

Py_ssize_t length_result(int32_t count) { return PyErr_Occurred() ? -1 : count; }

bool item_index_fits(Py_ssize_t index) {
    if (index >= INT32_MIN && index <= INT32_MAX) return true;
    PyErr_SetString(PyExc_IndexError, "list index out of range");
    return false;
}

bool item_found(int32_t status) {
    if (status == 0) return true;
    if (status == 2) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
    } else if (!PyErr_Occurred()) {
        PyErr_Format(PyExc_SystemError, "item access failed with status %d", static_cast<int>(status));
    }
    return false;
}

PyObject* mp_subscript(PyObject* self, PyObject* key, PyObject* (*item)(PyObject*, Py_ssize_t),
                       PyObject* (*nocheck)(PyObject*, Py_ssize_t)) {
    const Py_ssize_t length = PyObject_Size(self);
    if (length < 0 && PyErr_Occurred()) return nullptr;
    if (PyIndex_Check(key)) {
        Py_ssize_t index = PyNumber_AsSsize_t(key, PyExc_IndexError);
        if (index == -1 && PyErr_Occurred()) return nullptr;
        if (index < 0) index += length;
        return item(self, index);
    }
    if (PySlice_Check(key)) {
        Py_ssize_t start, stop, step;
        if (PySlice_Unpack(key, &start, &stop, &step) < 0) return nullptr;
        const Py_ssize_t count = PySlice_AdjustIndices(length, &start, &stop, step);
        PyObject* list = PyList_New(count > 0 ? count : 0);
        if (!list) return nullptr;
        for (Py_ssize_t k = 0; k < count; ++k) {
            PyObject* value = nocheck(self, start + k * step);
            if (!value) {
                Py_DECREF(list);
                return nullptr;
            }
            PyList_SET_ITEM(list, k, value);
        }
        return list;
    }
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return nullptr;
}

bool item_value(PyObject* value) {
    if (value) return true;
    PyErr_SetString(PyExc_ValueError, "elements removing not supported");
    return false;
}

namespace {

bool slice_size_fits(Py_ssize_t given, Py_ssize_t wanted) {
    if (given == wanted) return true;
    PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd", given,
                 wanted);
    return false;
}

// The slice's items from the sequence, held in a tuple while they are
// converted and written.
int store_all(PyObject* self, PyObject* value, Py_ssize_t start, Py_ssize_t step, Py_ssize_t count,
              StoreItems store_items) {
    PyObject* items = PyTuple_New(count);
    if (!items) return -1;
    for (Py_ssize_t i = 0; i < count; ++i) {
        PyObject* item = PySequence_GetItem(value, i);
        if (!item) {
            Py_DECREF(items);
            return -1;
        }
        PyTuple_SET_ITEM(items, i, item);
    }
    const int stored = count ? store_items(self, &PyTuple_GET_ITEM(items, 0), start, step, count) : 0;
    Py_DECREF(items);
    return stored;
}

}  // namespace

int mp_ass_subscript(PyObject* self, PyObject* key, PyObject* value, StoreItem store, StoreItems store_items,
                     StoreSlice sizable) {
    const Py_ssize_t length = PyObject_Size(self);
    if (length < 0 && PyErr_Occurred()) return -1;
    if (PyIndex_Check(key)) {
        Py_ssize_t index = PyNumber_AsSsize_t(key, PyExc_IndexError);
        if (index == -1 && PyErr_Occurred()) return -1;
        if (!item_value(value)) return -1;
        if (index < 0) index += length;
        return store(self, index, value);
    }
    if (!PySlice_Check(key)) {
        PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
        return -1;
    }
    Py_ssize_t start, stop, step;
    if (PySlice_Unpack(key, &start, &stop, &step) < 0) return -1;
    const Py_ssize_t count = PySlice_AdjustIndices(length, &start, &stop, step);
    if (!item_value(value)) return -1;
    if (PyList_CheckExact(value) || PyTuple_CheckExact(value)) {
        if (!slice_size_fits(PySequence_Fast_GET_SIZE(value), count)) return -1;
        return store_all(self, value, start, step, count, store_items);
    }
    PySequenceMethods* sequence = Py_TYPE(value)->tp_as_sequence;
    PyMappingMethods* mapping = Py_TYPE(value)->tp_as_mapping;
    if (!PySequence_Check(value) || !((sequence && sequence->sq_length) || (mapping && mapping->mp_length))) {
        PyErr_SetString(PyExc_TypeError, "must assign iterable to extended slice");
        return -1;
    }
    const Py_ssize_t size = PyObject_Size(value);
    if (size < 0) return -1;
    if (!slice_size_fits(size, count)) return -1;
    if (count == 0) return 0;
    int kind = 0;
    if (fn_is_this_module_clr_instance(value, &kind) || fn_is_instance_has_host_markattr(value, &kind)) {
        VariantArg source{kind, fn_clr_handle(value)};
        const int32_t status = sizable(self, &source, static_cast<int32_t>(start), static_cast<int32_t>(count),
                                       static_cast<int32_t>(step), static_cast<int32_t>(length));
        if (PyErr_Occurred()) return -1;
        if (status == 1) return 0;
    }
    return store_all(self, value, start, step, count, store_items);
}

}  // namespace pygen
