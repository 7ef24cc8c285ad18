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
