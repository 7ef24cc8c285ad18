#pragma once

// Lists that .NET fills slot by slot. fn_clbk_ucol_create_fast_list hands
// .NET a new list with empty slots and its item array; .NET then stores one
// new reference per slot through fn_clbk_olist_set_fast_item, which is given
// only the array. The runtime remembers every array it handed out, with its
// list and length, until the list is full or released, so that a write to an
// unknown array or outside the list touches no memory.
//
// All run with the GIL held.

#include <Python.h>

#include <cstdint>

// A new list of `count` empty slots in *out (a reference .NET owns) and its
// item array (null for 0 items, which needs no filling). NULL with the error
// and *out null when the list cannot be made or remembered.
PyObject** fast_list_make(Py_ssize_t count, PyObject** out) noexcept;

// Stores the new reference `item` in slot `index` of a remembered array,
// releasing what the slot held. An unknown array (SystemError) or an index
// outside the list (IndexError) leaves the memory untouched and releases the
// item; the error is left pending.
void fast_list_fill(PyObject** items, int32_t index, PyObject* item) noexcept;

// Called before .NET releases a reference to `obj`: when that is the last
// reference outside the runtime to a list still being filled, the runtime
// forgets the list and lets it go.
void fast_list_releasing(PyObject* obj) noexcept;
