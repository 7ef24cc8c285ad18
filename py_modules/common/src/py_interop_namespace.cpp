/*
 * Builds the _tessfold module with its _interop and _generic children under a carrying module, and
 * fills _interop from one table of wrapper types. All names derive from the first carrying module
 * seen and are shared through g_names, since the static types and module definitions point into
 * those strings. The naming function may run ahead of the rest; the later build then finds the
 * same names and applies them again.
 */
#include "py_interop_namespace.h"

#include <new>
#include <string>

#include "py_array_wrappers.h"
#include "py_colbase_wrappers.h"
#include "py_errors.h"
#include "py_generic_callbacks.h"
#include "py_idisposable_wrapper.h"
#include "py_ilist_conv.h"
#include "py_interop_wrapper_base.h"
#include "py_module_protocol.h"
#include "py_iter_wrappers.h"
#include "py_module_init.h"
#include "py_stream_wrappers.h"
#include "py_types_map.h"

namespace {

struct InteropType {
    PyTypeObject* type;
    const char* name;
    bool host_marker;
    int interface_count;  // the additional and implicit interface sets hold the same types
    // Slots past interface_count are null, which lets set_markers pass all three whatever the
    // count. A type with a fourth interface needs a larger array and longer marker calls.
    PyTypeObject* interfaces[3];
};

// The order is the namespace's contract.
const InteropType kInteropTypes[] = {
    {&wrpPye_tyds_IDisposableWrapper, "_IDisposableWrapper", true, 0, {}},
    {&wrpPye_tyds_IterWrapper, "_IterWrapper", true, 0, {}},
    {&wrpPye_tyds_IterableWrapper, "_IterableWrapper", true, 0, {}},
    {&wrpPye_tyds_IColWrapper, "_IColWrapper", true, 1, {&wrpPye_tyds_IterableWrapper}},
    {&wrpPye_tyds_IListWrapper, "_IListWrapper", true, 2, {&wrpPye_tyds_IterableWrapper, &wrpPye_tyds_IColWrapper}},
    {&wrpPye_tyds_RoColBaseWrapper, "_RoColBaseWrapper", true, 2,
     {&wrpPye_tyds_IterableWrapper, &wrpPye_tyds_IColWrapper}},
    {&wrpPye_tyds_ColBaseWrapper, "_ColBaseWrapper", true, 3,
     {&wrpPye_tyds_IterableWrapper, &wrpPye_tyds_IColWrapper, &wrpPye_tyds_IListWrapper}},
    {&wrpPye_tyds_ArrayWrapper, "_ArrayWrapper", true, 3,
     {&wrpPye_tyds_IterableWrapper, &wrpPye_tyds_IColWrapper, &wrpPye_tyds_IListWrapper}},
    {&wrpPye_tyds_ArrListWrapper, "_ArrListWrapper", true, 3,
     {&wrpPye_tyds_IterableWrapper, &wrpPye_tyds_IColWrapper, &wrpPye_tyds_IListWrapper}},
    {&wrpPye_tyds_ShlBufferView, "_ShlBufferView", false, 0, {}},
    {&wrpPye_tyds_StreamWrapper, "_StreamWrapper", true, 1, {&wrpPye_tyds_IDisposableWrapper}},
};
constexpr int kInteropTypeCount = sizeof(kInteropTypes) / sizeof(kInteropTypes[0]);

// Names of the modules and types, kept for the life of the process.
struct Names {
    std::string tessfold;
    std::string interop;
    std::string types[kInteropTypeCount];
};
// Set once and then left in place: tp_name and m_name hold pointers into these strings, which
// would dangle if the object were freed or rebuilt.
Names* g_names = nullptr;

// Builds the names once, from the carrying module's name; NULL with
// MemoryError.
Names* names_for(const char* carrying_module) {
    // Later calls ignore their argument, which is why wrpPye_mlit_FFFFFFFF_interop_wrappers can
    // pass an empty name.
    if (g_names) return g_names;
    try {
        auto* names = new Names;
        // A carrying module "pkg.mod" leads to "pkg.mod._tessfold._interop._IListWrapper"; an
        // empty name gives no leading dot.
        names->tessfold = *carrying_module ? std::string(carrying_module) + "._tessfold" : "_tessfold";
        names->interop = names->tessfold + "._interop";
        for (int i = 0; i < kInteropTypeCount; ++i) names->types[i] = names->interop + "." + kInteropTypes[i].name;
        // Published only once all strings are built, so after a MemoryError the next call starts
        // again instead of finding half-filled names.
        g_names = names;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    }
    return g_names;
}

PyModuleDef wrpPye_mlds_FFFFFF_common_wrappers = {PyModuleDef_HEAD_INIT, nullptr, nullptr, -1, nullptr};
PyModuleDef wrpPye_mlds_FFFFFF_interop_wrappers = {PyModuleDef_HEAD_INIT, nullptr, nullptr, -1, nullptr};

bool set_markers(const InteropType& entry) {
    PyTypeObject* type = entry.type;
    if (entry.interface_count > 0) {
        PyTypeObject* const* ifc = entry.interfaces;
        if (!fn_set_additional_ifcs_markattr(type, entry.interface_count, ifc[0], ifc[1], ifc[2])) {
            PyShlErr_TypeInitializationInternalError(-1017, type->tp_name);
            return false;
        }
        if (!fn_set_implicit_ifcs_markattr(type, entry.interface_count, ifc[0], ifc[1], ifc[2])) {
            PyShlErr_TypeInitializationInternalError(-1018, type->tp_name);
            return false;
        }
    }
    if (entry.host_marker && !fn_set_obj_type_host_markattr(type)) {
        PyShlErr_TypeInitializationInternalError(-1016, type->tp_name);
        return false;
    }
    // Invalidates the interpreter's cached attribute lookups for the type, so it has to follow the
    // last marker.
    PyType_Modified(type);
    return true;
}

const char* module_name(PyObject* module) {
    const char* name = PyModule_GetName(module);
    return name ? name : "?";
}

// The full name of a static type is its tp_name (its __module__ and
// __name__ are read from it), so it may be given after the type was readied:
// the carrying module may ready _IDisposableWrapper for its own classes first.
void set_name(PyTypeObject* type, const std::string& full_name) {
    // Keeps a pointer and not a copy, so full_name must live as long as the type; the callers pass
    // strings owned by g_names.
    type->tp_name = full_name.c_str();
    if (type->tp_flags & Py_TPFLAGS_READY) PyType_Modified(type);
}

// Names, readies and marks the type before adding it to the module, so that it becomes reachable
// there only when complete. The name comes first also because the error reports below read
// tp_name.
bool add_type(PyObject* module, const InteropType& entry, const std::string& full_name) {
    PyTypeObject* type = entry.type;
    set_name(type, full_name);
    if (PyShType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return false;
    }
    if (!set_markers(entry)) return false;
    if (module_init::add_ref(module, entry.name, reinterpret_cast<PyObject*>(type)) < 0) {
        PyShlErr_TypeInitializationInternalError(-1014, module_name(module), type->tp_name);
        return false;
    }
    return true;
}

// Consumes the caller's reference to `child` on success and on failure. The error is reported
// before the release, because it still reads the child's name.
bool add_module(PyObject* parent, const char* name, PyObject* child) {
    const bool added = module_init::add_ref(parent, name, child) == 0;
    if (!added) PyShlErr_ModuleInitializationInternalError(-1002, module_name(parent), module_name(child));
    Py_DECREF(child);
    return added;
}

}  // namespace

PyObject* wrpPye_mlit_FFFFFFFF_common_wrappers(PyObject* module) {
    const char* carrying = PyModule_GetName(module);
    if (!carrying) return nullptr;
    Names* names = names_for(carrying);
    if (!names) return nullptr;

    // The static definition starts without a name, so this has to be set before PyModule_Create2
    // reads it.
    wrpPye_mlds_FFFFFF_common_wrappers.m_name = names->tessfold.c_str();
    PyObject* tessfold = PyModule_Create2(&wrpPye_mlds_FFFFFF_common_wrappers, 1013);
    if (!tessfold) return PyShlErr_ModuleInitializationInternalError(-1003, names->tessfold.c_str());
    if (!add_module(module, "_tessfold", tessfold)) return nullptr;

    // From here the module owns _tessfold, also on the failure paths.
    PyObject* interop = wrpPye_mlit_FFFFFFFF_interop_wrappers();
    // add_module is reached only with a non-null child and then takes over its reference, so
    // neither failure leaves anything to release here.
    if (!interop || !add_module(tessfold, "_interop", interop)) return nullptr;
    PyObject* generic = wrpPygn_mlit_FFFFFFFF_generic_wrappers();
    if (!generic || !add_module(tessfold, "_generic", generic)) return nullptr;
    return tessfold;
}

int wrpPye_name_interop_types(const char* carrying_module) {
    Names* names = names_for(carrying_module);
    if (!names) return -1;
    for (int i = 0; i < kInteropTypeCount; ++i) set_name(kInteropTypes[i].type, names->types[i]);
    return 0;
}

PyObject* wrpPye_mlit_FFFFFFFF_interop_wrappers() {
    // If this were the first call in the process, the names would be fixed without a prefix, as
    // "_tessfold._interop"; the carrying module's name has to be given beforehand.
    Names* names = names_for("");
    if (!names) return nullptr;

    wrpPye_mlds_FFFFFF_interop_wrappers.m_name = names->interop.c_str();
    PyObject* interop = PyModule_Create2(&wrpPye_mlds_FFFFFF_interop_wrappers, 1013);
    if (!interop) return PyShlErr_ModuleInitializationInternalError(-1003, names->interop.c_str());
    for (int i = 0; i < kInteropTypeCount; ++i) {
        if (!add_type(interop, kInteropTypes[i], names->types[i])) {
            // Only the module is dropped. The types handled so far are static and keep their names
            // and markers, and a later attempt runs the same steps on them again.
            Py_DECREF(interop);
            return nullptr;
        }
    }
    return interop;
}
