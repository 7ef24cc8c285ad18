#pragma once

// Iterator, untyped-collection, object-list and object-sequence groups of the
// static callback table, through which .NET walks and changes the Python
// objects it was handed (kinds 2 and 3, lists and tuples as System.Object).
//
// All run with the GIL held and leave a failure's Python error pending for
// .NET to collect. A new reference handed in is taken over on every path.
// Items of the iterator group handed out as a new reference go to the `out`
// object, which .NET releases with fn_xdec_ref once it has read the
// VariantArg.

#include <Python.h>

#include <cstdint>

#include "interop_args.h"

// Iterator group. 0: the next item is in *out (a new reference) and
// classified in *arg; 1: exhausted (no error); 2: error.
int32_t fn_clbk_iter_next(PyObject* iterator, PyObject** out, VariantArg* arg) noexcept;

// Untyped-collection group. The 32-bit counts raise OverflowError beyond int32.
int32_t fn_clbk_ucol_list_length(PyObject* list) noexcept;
int64_t fn_clbk_ucol_list_longlength(PyObject* list) noexcept;
// obj.pop(index): 0; -2 IndexError; -1 other error.
int32_t fn_clbk_ucol_remove_at(PyObject* obj, int32_t index) noexcept;
// obj.clear(): 0; -1 error.
int32_t fn_clbk_ucol_clear(PyObject* obj) noexcept;
int32_t fn_clbk_ucol_sequence_length(PyObject* obj) noexcept;
int64_t fn_clbk_ucol_sequence_longlength(PyObject* obj) noexcept;
// iter(obj) as a new reference; NULL with TypeError "No iterator in '%s'"
// when the iteration method gives something that is not an iterator.
PyObject* fn_clbk_ucol_get_enumerator(PyObject* obj) noexcept;
int64_t fn_clbk_ucol_object_length(PyObject* obj) noexcept;
// A new list of `count` empty slots in *out (a reference .NET owns) and its
// item array as the result (null for 0 items). .NET fills every slot with
// fn_clbk_olist_set_fast_item before the list reaches Python, and releases
// the list if it cannot. NULL with the error and *out null on failure
// (py_fast_lists.h).
PyObject** fn_clbk_ucol_create_fast_list(int32_t count, PyObject** out) noexcept;
PyObject** fn_clbk_ucol_create_fast_longlist(int64_t count, PyObject** out) noexcept;

// Object-list group; `list` is a Python list. Indices are not counted from
// the end.
int32_t fn_clbk_olist_get_item(PyObject* list, int32_t index, VariantArg* arg) noexcept;  // item borrowed
int32_t fn_clbk_olist_set_item(PyObject* list, int32_t index, PyObject* item) noexcept;
int32_t fn_clbk_olist_add(PyObject* list, PyObject* item) noexcept;  // the new length, -1
int32_t fn_clbk_olist_insert(PyObject* list, int32_t index, PyObject* item) noexcept;
int32_t fn_clbk_olist_remove(PyObject* list, PyObject* value) noexcept;    // 0; -1 (absent included)
int32_t fn_clbk_olist_contains(PyObject* list, PyObject* value) noexcept;  // 1; 0; -1
int32_t fn_clbk_olist_index_of(PyObject* list, PyObject* value) noexcept;  // index; -1 absent; -2 error
// Fills slot `index` of an item array made by fn_clbk_ucol_create_fast_list.
// An array the runtime did not hand out (or whose list is full) or an index
// outside the list writes nothing: the item is released and SystemError or
// IndexError left pending.
void fn_clbk_olist_set_fast_item(PyObject** items, int32_t index, PyObject* item) noexcept;

// Object-sequence group; any object with the sequence protocol.
// get_item: 0 with item `index` classified in *arg; -2 IndexError; -1 other
// error. The item's reference passes to .NET with the record, whose value is
// the item itself (released with fn_xdec_ref), except for a wrapper (kinds 1
// and 2), whose value is its handle: the runtime keeps such an item alive
// itself, while the sequence holds it or until Python code runs again.
int32_t fn_clbk_oseq_get_item(PyObject* sequence, int32_t index, VariantArg* arg) noexcept;
int32_t fn_clbk_oseq_contains(PyObject* sequence, PyObject* value) noexcept;  // 1; 0; -1
int32_t fn_clbk_oseq_index_of(PyObject* sequence, PyObject* value) noexcept;  // index; -1 absent; -2 error
