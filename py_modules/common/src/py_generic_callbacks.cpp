#include "py_generic_callbacks.h"

#include "py_errors.h"

// The runtime module's defaults. A module with generic instantiations links
// its own definitions, which take precedence over these weak ones.

namespace {
void** m_pygn_generic_callbacks[1] = {nullptr};
}

__attribute__((weak)) void*** get_all_pygn_generic_callbacks() {
    return m_pygn_generic_callbacks;
}

__attribute__((weak)) PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    static PyModuleDef definition = {
        PyModuleDef_HEAD_INIT, "velmora.kelvane._tessfold._generic", nullptr, -1, nullptr,
    };
    PyObject* module = PyModule_Create2(&definition, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, definition.m_name);
    }
    return module;
}
