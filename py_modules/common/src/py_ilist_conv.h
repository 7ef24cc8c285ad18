#pragma once

// _IColWrapper (a .NET ICollection) and _IListWrapper (a .NET IList): Python
// sequence behaviour over the .NET collection. The slot and method functions
// are shared by pointer with _ColBaseWrapper, _RoColBaseWrapper and every
// generated collection class.

#include <Python.h>

#include <cstdint>
#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"

extern PyTypeObject wrpPye_tyds_IColWrapper;
extern PyTypeObject wrpPye_tyds_IListWrapper;

// Validity of the kinds (their own host class only).
bool wrpPye_is_not_valid_icollection(std::string& error);
bool wrpPye_is_not_valid_ilist(std::string& error);

// "O&" converters: ICollection takes a Python object with a length that is
// iterable (kind 2); IList a list or list subclass (kind 2) or a sequence
// with a length slot (kind 3).
int wrpPye_conv_py_to_clr_icollection(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_ilist(PyObject* value, VariantArg* out);

// Object-list callback: a new _IListWrapper owning `handle` (released when
// the wrapper cannot be made).
PyObject* fn_clbk_olist_write_clr_ilist(void* handle);

// ICollection: length, membership, counting, repetition and concatenation
// into new lists (by enumeration).
Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self);
PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count);
int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_length(PyObject* self, void* closure);

// The as_i_collection and as_i_enumerable views of a .NET collection: the
// registered type of the object when it lists _IColWrapper (_IterableWrapper)
// among its implicit interfaces, else that runtime type; None for null.
struct PyCollectionArg;
PyObject* wrpPye_conv_clr_to_py_icollection_view(const PyCollectionArg& result);
PyObject* wrpPye_conv_clr_to_py_iterable_view(const PyCollectionArg& result);

// IList: the above by index, item and slice access, and the list methods.
PyObject* wrpPye_bltp_ilist_sq_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_ilist_sq_repeat(PyObject* self, Py_ssize_t count);
PyObject* wrpPye_bltp_ilist_sq_item(PyObject* self, Py_ssize_t index);
int wrpPye_bltp_ilist_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value);
int wrpPye_bltp_ilist_sq_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_sq_inplace_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_ilist_sq_inplace_repeat(PyObject* self, Py_ssize_t count);
PyObject* wrpPye_bltp_ilist_mp_subscript(PyObject* self, PyObject* key);
int wrpPye_bltp_ilist_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value);
PyObject* wrpPye_bltp_ilist_append(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_insert(PyObject* self, PyObject* args);
PyObject* wrpPye_bltp_ilist_extend(PyObject* self, PyObject* values);
PyObject* wrpPye_bltp_ilist_remove(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_pop(PyObject* self, PyObject* args);
PyObject* wrpPye_bltp_ilist_clear(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_ilist_index_by(PyObject* self, PyObject* args);
PyObject* wrpPye_bltp_ilist_count(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_sort(PyObject* self, PyObject* args, PyObject* kwargs);
PyObject* wrpPye_bltp_ilist_reverse(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_ilist_copy(PyObject* self, PyObject* unused);

// The tables of the two types, for types that take them over by pointer
// (_RoColBaseWrapper and _ColBaseWrapper).
extern PySequenceMethods wrpPye_icol_as_sequence;
extern PyMappingMethods wrpPye_icol_as_mapping;
extern PyMethodDef wrpPye_icol_methods[];
extern PyGetSetDef wrpPye_icol_getset[];
extern PySequenceMethods wrpPye_ilist_as_sequence;
extern PyMappingMethods wrpPye_ilist_as_mapping;
extern PyMethodDef wrpPye_ilist_methods[];
