#pragma once

// _IterableWrapper (a .NET IEnumerable) and _IterWrapper (a .NET IEnumerator).

#include <Python.h>

#include <cstdint>
#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"
#include "py_clr_object.h"
#include "py_types_map.h"

// The instance layout of the enumerator wrappers (_IterWrapper and the
// drawing generics' _IterWrapper_<H>): a wrapper that remembers raising
// StopIteration, so that it keeps raising it without calling .NET again, as
// Python's iterators do (a .NET enumerator whose collection changed since
// would throw instead).
struct PyClrIterObject {
    PyClrObject base;
    bool exhausted;
};

// The enumerator wrapper has raised StopIteration before (false for a
// wrapper without the iterator layout).
bool fn_iter_exhausted(PyObject* self);
// Raises StopIteration and remembers it; NULL.
PyObject* fn_iter_finish(PyObject* self);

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
