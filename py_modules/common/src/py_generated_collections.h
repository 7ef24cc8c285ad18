// Sequence and mapping slots generated from count and item delegates.
#pragma once

#include <Python.h>

#include <cstdint>
#include <vector>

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
// Stores a slice's items, held by the caller until it returns, at start,
// start + step ... (0, or -1 with an error set).
using StoreItems = int (*)(PyObject* self, PyObject* const* items, Py_ssize_t start, Py_ssize_t step,
                           Py_ssize_t count);
// Subscript assignment of a sized collection that never grows or shrinks: an
// index (negative ones count from the end, once) through `store`; a slice of
// the same length from a wrapped .NET collection by .NET when it can, else
// from the items of the sequence through `store_items`; deletion refused.
int mp_ass_subscript(PyObject* self, PyObject* key, PyObject* value, StoreItem store, StoreItems store_items,
                     StoreSlice sizable);

// The body of a StoreItems: every item is converted before the first is
// written (`write(index, converted)`: 0, or -1 with an error set), so an
// item that does not convert leaves the collection as it was.
template <typename Storage, typename Convert, typename Write>
int store_converted(PyObject* const* items, Py_ssize_t start, Py_ssize_t step, Py_ssize_t count, Convert convert,
                    Write write) {
    std::vector<Storage> converted(static_cast<std::size_t>(count));
    for (Py_ssize_t i = 0; i < count; ++i)
        if (!convert(items[i], &converted[static_cast<std::size_t>(i)])) return -1;
    for (Py_ssize_t i = 0; i < count; ++i) {
        const Py_ssize_t index = start + i * step;
        if (!item_index_fits(index) || write(index, converted[static_cast<std::size_t>(i)]) < 0) return -1;
    }
    return 0;
}

}  // namespace pygen
