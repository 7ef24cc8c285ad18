// Sequence and mapping slots generated from count and item delegates.
#pragma once

#include <Python.h>

#include <cstdint>

#include "interop_args.h"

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

// An item assignment's value: deleting an item raises ValueError "elements
// removing not supported".
bool item_value(PyObject* value);
// Stores one item (0, or -1 with an error set).
using StoreItem = int (*)(PyObject* self, Py_ssize_t index, PyObject* value);
// Lets .NET assign a whole slice from another collection; the status (1:
// done), a pending error after it a failure.
using StoreSlice = int32_t (*)(PyObject* self, const VariantArg* source, int32_t start, int32_t count, int32_t step,
                               int32_t length);
// Subscript assignment of a sized collection that never grows or shrinks: an
// index (negative ones count from the end, once) through `store`; a slice of
// the same length from a list or tuple item by item, from a wrapped .NET
// collection by .NET when it can, else item by item through the sequence
// protocol; deletion refused.
int mp_ass_subscript(PyObject* self, PyObject* key, PyObject* value, StoreItem store, StoreItem store_nocheck,
                     StoreSlice sizable);

}  // namespace pygen
