// velmora.kelvane: the runtime module. Importing it starts the .NET runtime
// of the process; every other velmora module imports it first.
#include <Python.h>

#include "py_clr_host_init.h"
#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_maintenance_host.h"
#include "py_module_protocol.h"

namespace {

constexpr const char kModuleName[] = "velmora.kelvane";

PyModuleDef kelvane_definition = {
    PyModuleDef_HEAD_INIT, kModuleName, nullptr, -1, nullptr,
};

PyObject* fail(PyObject* module, int code) {
    Py_XDECREF(module);
    return PyShlErr_ModulePyInitError(kModuleName, code);
}

int add_version(PyObject* module, const char* name, int32_t major, int32_t minor, const char* text) {
    PyObject* version = PyShVersionAttr_Create(major, minor, 0, 0, text);
    if (!version) return -1;
    if (PyModule_AddObject(module, name, version) < 0) {
        Py_DECREF(version);
        return -1;
    }
    return 0;
}

PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    PyShVersionType_SetModuleName(kModuleName);
    if (PyShDescr_SetModuleName(kModuleName) < 0) return nullptr;

    if (initialize_clr_host("Velmora.Kelvane", false, "velmora") < 0) return fail(nullptr, -1007);
    PyObject* module = PyModule_Create2(&kelvane_definition, 1013);
    if (!module) return fail(nullptr, -1010);
    if (initialize_maintenance_host(module) < 0) return fail(module, -1011);
    if (PyShModule_AddType(module, &PyShModuleVersionType, "_ModuleVersionType") < 0) return fail(module, -1004);
    if (add_version(module, "VERSION", 22, 9, "22.9.0.0") < 0) return fail(module, -1001);
    if (add_version(module, "_BACKWARD_COMPATIBILITY_THRESHOLD", 22, 6, "22.6.0.0") < 0) return fail(module, -1019);
    return module;
}

}  // namespace

// The module's only exported symbol (PyMODINIT_FUNC of CPython 3.7 leaves the
// visibility to the build, which hides everything).
extern "C" __attribute__((visibility("default"))) PyObject* PyInit_kelvane() {
    return fn_guard_module_init(kModuleName, create_module);
}
