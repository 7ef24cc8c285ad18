// The test-only module _velmora_gen_probe: starts like a module of the package
// (the runtime module first, identifiers, the CLR host under its own interop
// assembly) and then runs the generated namespace init of gen_probe_types.vidl,
// which registers the test types and the drawing types the tests use.
#include <Python.h>

#include <new>

#include "gen_gen_probe_types.h"
#include "gen_probe_handwritten.h"
#include "py_clr_host_init.h"
#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_protocol.h"

namespace {

constexpr const char kModuleName[] = "_velmora_gen_probe";
constexpr int32_t kRuntimeReference[4] = {22, 9, 0, 0};

PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    if (PyShDescr_SetModuleName(kModuleName) < 0) return nullptr;
    PyObject* runtime = PyShImport_ImportRefModule(kModuleName, "velmora.kelvane", kRuntimeReference);
    if (!runtime) return PyShlErr_ModulePyInitError(kModuleName, -1008);
    Py_DECREF(runtime);
    if (initialize_clr_host("WrpInterop.Velmora.GenProbe", false, "velmora") < 0)
        return PyShlErr_ModulePyInitError(kModuleName, -1007);
    PyObject* module = wrpPy_mlit_0A0A00FF_gen_probe();
    if (!module) return PyShlErr_ModulePyInitError(kModuleName, -1006);
    return module;
}

}  // namespace

PyObject* probe_gizmo_tag(PyObject* self, PyObject*) { return Py_BuildValue("(ss)", "tag", Py_TYPE(self)->tp_name); }

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_gen_probe() {
    try {
        return create_module();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        PyErr_SetString(PyExc_SystemError, "_velmora_gen_probe: unexpected failure during initialization");
    }
    return nullptr;
}
