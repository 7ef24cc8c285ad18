// Start-up of an extension module: the guard around its PyInit and the helpers every init uses.
#include "py_module_init.h"

#include <new>

#include "py_descriptors.h"
#include "py_errors.h"
#include "py_interop_namespace.h"
#include "py_module_protocol.h"

namespace module_init {

PyObject* guard(const char* module_name, PyObject* (*init)()) noexcept {
    try {
        return init();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        PyErr_Format(PyExc_SystemError, "%s: unexpected failure during initialization", module_name);
    }
    return nullptr;
}

PyObject* fail(const char* module_name, PyObject* module, int code) {
    Py_XDECREF(module);
    return PyShlErr_ModulePyInitError(module_name, code);
}

int add_ref(PyObject* module, const char* name, PyObject* value) {
#if PY_VERSION_HEX >= 0x030A0000
    return PyModule_AddObjectRef(module, name, value);
#else
    if (!value) {
        if (!PyErr_Occurred())
            PyErr_SetString(PyExc_SystemError,
                            "PyModule_AddObjectRef() must be called with an exception raised if value is NULL");
        return -1;
    }
    // PyModule_AddObject takes the reference over only when it succeeds.
    Py_INCREF(value);
    if (PyModule_AddObject(module, name, value) == 0) return 0;
    Py_DECREF(value);
    return -1;
#endif
}

int add_new(PyObject* module, const char* name, PyObject* value) {
    const int added = add_ref(module, name, value);
    Py_XDECREF(value);
    return added;
}

int add_version(PyObject* module, const char* name, int32_t major, int32_t minor, const char* text) {
    return add_new(module, name, PyShVersionAttr_Create(major, minor, 0, 0, text));
}

int name_runtime_types(const char* module_name) {
    PyShVersionType_SetModuleName(module_name);
    if (PyShDescr_SetModuleName(module_name) < 0) return -1;
    return wrpPye_name_interop_types(module_name);
}

PyObject* add_module_tail(const char* module_name, PyObject* module, Version version, Version threshold) {
    if (!wrpPye_mlit_FFFFFFFF_common_wrappers(module)) return fail(module_name, module, -1005);
    if (PyShModule_AddType(module, &PyShModuleVersionType, "_ModuleVersionType") < 0)
        return fail(module_name, module, -1004);
    if (add_version(module, "VERSION", version.major, version.minor, version.text) < 0)
        return fail(module_name, module, -1001);
    if (add_version(module, "_BACKWARD_COMPATIBILITY_THRESHOLD", threshold.major, threshold.minor, threshold.text) < 0)
        return fail(module_name, module, -1019);
    return module;
}

}  // namespace module_init
