// Sequence and mapping slots generated from count and item delegates.
#pragma once

#include <Python.h>

#include <cstdint>

namespace pygen {

// A count from .NET as a length: -1 when a Python error is pending.
Py_ssize_t length_result(int32_t count);
// An item index outside Int32 raises IndexError "list index out of range"
// without asking .NET.
bool item_index_fits(Py_ssize_t index);
// The status of a checked item read: 0 found; 2 IndexError "list index out of
// range"; any other value a failure whose .NET error is pending.
bool item_found(int32_t status);
// Subscript of a sized collection: an index (negative ones count from the
// end, once) through `item`; a slice as a new list read with `nocheck`;
// anything else TypeError "list indices must be integers or slices, not %.200s".
PyObject* mp_subscript(PyObject* self, PyObject* key, PyObject* (*item)(PyObject*, Py_ssize_t),
                       PyObject* (*nocheck)(PyObject*, Py_ssize_t));

}  // namespace pygen
