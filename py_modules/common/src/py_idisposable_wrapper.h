#pragma once

// _IDisposableWrapper: a .NET IDisposable, usable as a context manager.

#include <Python.h>

#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"

extern PyTypeObject wrpPye_tyds_IDisposableWrapper;

bool wrpPye_is_not_valid_idisposable(std::string& error);
int wrpPye_conv_py_to_clr_idisposable(PyObject* value, VariantArg* out);

struct PyObjectOutArg;
// An as_i_disposable view: an _IDisposableWrapper of the object (None for null).
PyObject* wrpPye_conv_clr_to_py_idisposable(const PyObjectOutArg& result);

// __enter__: the object itself. __exit__(*args): disposes the .NET object
// (the handle stays owned until deallocation) and returns None, so an
// exception that ended the with-block propagates.
PyObject* wrpPye_bltp_idisposable_enter(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_idisposable_exit(PyObject* self, PyObject* args);
