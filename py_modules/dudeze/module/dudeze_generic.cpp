// The presentation module's "_generic" namespace of _tessfold. Its generic
// collections are not described yet: the namespace exists, empty, under this
// module's name (the runtime's default would carry the runtime module's).
#include <Python.h>

#include "py_errors.h"
#include "py_generic_callbacks.h"

PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    static PyModuleDef definition = {
        PyModuleDef_HEAD_INIT, "velmora.dudeze._tessfold._generic", nullptr, -1, nullptr,
    };
    PyObject* module = PyModule_Create2(&definition, 1013);
    if (!module) PyShlErr_ModuleInitializationInternalError(-1003, definition.m_name);
    return module;
}
