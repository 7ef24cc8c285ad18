// velmora.kelvane: the runtime module. Importing it starts the .NET runtime
// of the process; every other velmora module imports it first.
#include <Python.h>

#include "py_clr_host_init.h"
#include "py_descriptors.h"
#include "py_identifiers.h"
#include "py_maintenance_host.h"
#include "py_module_init.h"
#include "py_module_protocol.h"

namespace {

constexpr const char kModuleName[] = "velmora.kelvane";

PyModuleDef kelvane_definition = {
    PyModuleDef_HEAD_INIT, kModuleName, nullptr, -1, nullptr,
};

PyObject* fail(PyObject* module, int code) { return module_init::fail(kModuleName, module, code); }

PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    PyShVersionType_SetModuleName(kModuleName);
    if (PyShDescr_SetModuleName(kModuleName) < 0) return nullptr;

    if (initialize_clr_host("Velmora.Kelvane", false, "velmora") < 0) return fail(nullptr, -1007);
    PyObject* module = PyModule_Create2(&kelvane_definition, 1013);
    if (!module) return fail(nullptr, -1010);
    if (initialize_maintenance_host(module) < 0) return fail(module, -1011);
    if (PyShModule_AddType(module, &PyShModuleVersionType, "_ModuleVersionType") < 0) return fail(module, -1004);
    if (module_init::add_version(module, "VERSION", 22, 9, "22.9.0.0") < 0) return fail(module, -1001);
    if (module_init::add_version(module, "_BACKWARD_COMPATIBILITY_THRESHOLD", 22, 6, "22.6.0.0") < 0)
        return fail(module, -1019);
    return module;
}

}  // namespace

// The module's only exported symbol (PyMODINIT_FUNC of CPython 3.7 leaves the
// visibility to the build, which hides everything).
extern "C" __attribute__((visibility("default"))) PyObject* PyInit_kelvane() noexcept {
    return module_init::guard(kModuleName, create_module);
}
