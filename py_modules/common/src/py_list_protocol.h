#pragma once

// The Python side of the list protocol that the runtime's list wrappers
// share, whatever shim class they call: slice and key handling, the items
// of a right-hand operand, and items converted for .NET before any is
// written.

#include <Python.h>

#include <cstdint>
#include <memory>

#include "interop_args.h"

// Exactly a list or a tuple.
bool fn_seq_is_list_or_tuple(PyObject* obj);
// Supports the sequence protocol and its type has a sequence length slot.
bool fn_seq_has_length(PyObject* obj);

// Unpacks a slice and adjusts it to `length` items: true, or false with the
// error set.
bool fn_seq_slice_indices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* step,
                          Py_ssize_t* count);
// A slice step for .NET: beyond int32 it only occurs in slices of at most
// one item, where only its sign counts.
int32_t fn_seq_narrow_step(Py_ssize_t step);
// An index key of the mapping slots, negative values counted from the end:
// true, or false with IndexError (a value beyond Py_ssize_t).
bool fn_seq_key_index(PyObject* key, Py_ssize_t length, Py_ssize_t* index);

// TypeError "list indices must be integers or slices, not <type>"; -1.
int fn_seq_bad_key(PyObject* key);
// ValueError "attempt to assign sequence of size <given> to extended slice
// of size <count>"; -1.
int fn_seq_size_mismatch(Py_ssize_t given, Py_ssize_t count);

// The items of `values` as a new tuple: exactly a list or tuple, a sequence
// with a length read by index, or any iterable ("argument must be iterable"
// when it gives no iterator); else ValueError "argument must be iterable or
// sequence".
PyObject* fn_seq_items_of(PyObject* values);

// Stores `item` (its reference) at slot i of a new list and new references
// at i + n, i + 2n, ... for `copies` copies in all.
void fn_seq_place(PyObject* list, Py_ssize_t i, Py_ssize_t n, Py_ssize_t copies, PyObject* item);

// Items converted to System.Object variants, all of them before any is
// handed to .NET. The variants borrow from the tuple they were made from,
// which the caller keeps until .NET has used them.
class PyVariantBatch {
public:
    // True, or false with the converter's error set.
    bool convert(PyObject* items);

    // Hands each variant to `write` in order; -1 at the first call that
    // leaves an error pending, else 0.
    template <typename Write>
    int write(Write write) {
        for (Py_ssize_t k = 0; k < m_count; ++k) {
            write(k, &m_args[k]);
            if (PyErr_Occurred()) return -1;
        }
        return 0;
    }

    Py_ssize_t count() const { return m_count; }

private:
    std::unique_ptr<VariantArg[]> m_args;
    Py_ssize_t m_count = 0;
};
