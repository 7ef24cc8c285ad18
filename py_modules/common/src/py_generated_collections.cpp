// Sequence and mapping slots generated from count and item delegates.
#include "py_generated_collections.h"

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

}  // namespace pygen
