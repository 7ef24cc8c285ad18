// velmora.dudeze: the presentation module. Its entry point takes the drawing
// module's converters from its capsules, makes sure the runtime module is
// loaded in a compatible version, joins the CLR under the presentation
// interop assembly, builds the module tree through the generated root
// namespace init (idl/presentation/dudeze.vidl) and adds the runtime
// namespace _tessfold and the version attributes.
#include <Python.h>

#include "drawing_capsules.h"
#include "gen_dudeze.h"
#include "gen_presentation_generics.h"
#include "py_clr_host_init.h"
#include "py_identifiers.h"
#include "py_module_init.h"
#include "py_module_protocol.h"

namespace {

constexpr const char kModuleName[] = "velmora.dudeze";
constexpr const char kAssemblyName[] = "WrpInterop.Velmora.Dudeze";
// The runtime module's version this module is built against.
constexpr int32_t RefVer_kelvane_15FC0AB4[4] = {22, 9, 0, 0};

// The generic collections (the _generic namespace and the element readers
// handed to .NET) take the place of the runtime's empty defaults; naming
// them here links them in.
[[gnu::used]] void*** (*const kGenericCallbacks)() = get_all_pygn_generic_callbacks;

PyObject* fail(PyObject* module, int code) { return module_init::fail(kModuleName, module, code); }

PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    // The runtime's own types are named after this module before any of
    // them is readied.
    if (module_init::name_runtime_types(kModuleName) < 0) return nullptr;

    if (wrpPyl_ciap_148E3D00_dudeze() < 0) return fail(nullptr, -1009);

    PyObject* runtime = PyShImport_ImportRefModule(kModuleName, "velmora.kelvane", RefVer_kelvane_15FC0AB4);
    if (!runtime) return fail(nullptr, -1008);
    Py_DECREF(runtime);  // it stays in the interpreter's module table

    if (initialize_clr_host(kAssemblyName, false, "velmora") < 0) return fail(nullptr, -1007);

    PyObject* module = wrpPy_mlit_148E3D00_dudeze();
    if (!module) return fail(nullptr, -1006);
    return module_init::add_module_tail(kModuleName, module, {22, 10, "22.10.0.0"}, {22, 6, "22.6.0.0"});
}

}  // namespace

// The module's only exported symbol.
extern "C" __attribute__((visibility("default"))) PyObject* PyInit_dudeze() noexcept {
    return module_init::guard(kModuleName, create_module);
}
