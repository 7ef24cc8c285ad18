#pragma once

// _IterableWrapper (a .NET IEnumerable) and _IterWrapper (a .NET IEnumerator).

#include <Python.h>

#include <cstdint>
#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"
#include "py_types_map.h"

extern PyTypeObject wrpPye_tyds_IterableWrapper;
extern PyTypeObject wrpPye_tyds_IterWrapper;

// Validity of the kinds (their own host class only).
bool wrpPye_is_not_valid_iterable(std::string& error);
bool wrpPye_is_not_valid_iter(std::string& error);

// "O&" converters for IEnumerable and IEnumerator parameters: a Python
// iterable (resp. iterator) is handed over as kind 2.
int wrpPye_conv_py_to_clr_iterable(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_iter(PyObject* value, VariantArg* out);

// iter() of every .NET enumerable wrapper: an _IterWrapper (or the most
// derived registered enumerator type that lists it), None for a null one.
PyObject* wrpPye_bltp_iterable_iter(PyObject* self);
// iter() of an enumerator: the enumerator itself.
PyObject* wrpPye_bltp_iter_iter(PyObject* self);
PyObject* wrpPye_bltp_iter_iternext(PyObject* self);
