/*
 * Imports a type by name for one instance check or one constructor call and drops the type
 * reference before returning.
 */
#include "py_named_types.h"

#include "py_module_protocol.h"

int fn_is_instance_of_named_type(PyObject* obj, const char* module_name, PyObject* type_name) {
    PyObject* type = PyShImport_ImportType(module_name, type_name);
    if (!type)
        return -1;
    const int result = PyObject_IsInstance(obj, type);
    Py_DECREF(type);
    return result;
}

PyObject* fn_call_named_type(const char* module_name, PyObject* type_name, PyObject* args, PyObject* kwargs) {
    if (!args)
        return nullptr;
    PyObject* type = PyShImport_ImportType(module_name, type_name);
    // A failed import skips the call but still reaches the release of `args` below.
    PyObject* result = type ? PyObject_Call(type, args, kwargs) : nullptr;
    Py_XDECREF(type);
    Py_DECREF(args);
    return result;
}
