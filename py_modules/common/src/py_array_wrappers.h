#pragma once

// _ArrayWrapper (a .NET System.Array of any element type: fixed length) and
// _ArrListWrapper (a .NET ArrayList): Python list behaviour through their own
// shim classes. _ArrayWrapper is also the Python base of every generated
// typed array.

#include <Python.h>

#include <cstdint>
#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"

extern PyTypeObject wrpPye_tyds_ArrayWrapper;
extern PyTypeObject wrpPye_tyds_ArrListWrapper;

// The cached aggregate validity: own host class, then iterable.
bool wrpPye_is_not_valid_array(std::string& error);
bool wrpPye_is_not_valid_arrlist(std::string& error);

// "O&" converters of the class shape: "can't build Array value from '%s'",
// "can't build ArrayList value from '%s'".
int wrpPye_conv_py_to_clr_array(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_arrlist(PyObject* value, VariantArg* out);

// Object-list callbacks: a new wrapper owning `handle` (None for null; the
// handle is released when the wrapper cannot be made).
PyObject* fn_clbk_olist_write_clr_arrlist(void* handle) noexcept;
PyObject* fn_clbk_olist_write_clr_array(void* handle) noexcept;
