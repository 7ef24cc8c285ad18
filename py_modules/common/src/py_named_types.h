#pragma once

#include <Python.h>

// Types of standard modules (decimal, uuid, datetime), looked up by name on
// every call so that nothing is cached across interpreters.

// 1 when obj is an instance of <module_name>.<type_name>, 0 when it is not,
// -1 with the error set (ImportError when the type cannot be imported).
int fn_is_instance_of_named_type(PyObject* obj, const char* module_name, PyObject* type_name);

// <module_name>.<type_name>(*args, **kwargs): a new reference, or NULL with
// the error set (ImportError when the type cannot be imported). Takes over
// `args`, a new tuple; when it is null (making it failed) its error is passed
// on. `kwargs` is borrowed and may be null.
PyObject* fn_call_named_type(const char* module_name, PyObject* type_name, PyObject* args, PyObject* kwargs);
