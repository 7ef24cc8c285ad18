#pragma once

#include <Python.h>

// Instance tests against types of standard modules (decimal, uuid), looked up
// by name on every call so that nothing is cached across interpreters.

// 1 when obj is an instance of <module_name>.<type_name>, 0 when it is not,
// -1 with the error set (ImportError when the type cannot be imported).
int fn_is_instance_of_named_type(PyObject* obj, const char* module_name, PyObject* type_name);
