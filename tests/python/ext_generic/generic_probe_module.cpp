// The test-only module _velmora_generic: starts like velmora.mirotal (the
// runtime module first, identifiers, the CLR host, the generated drawing
// tree with its _tessfold namespace, whose _generic holds the typed arrays
// and iterators) under an interop assembly of its own, and exposes what no
// public member reaches: the array argument converters of its copy of the
// drawing types and wrappers of given .NET handles (the runtime's, for the
// types of any module).
#include <Python.h>

#include <cstring>
#include <new>

#include "gen_mirotal.h"
#include "gen_drawing_generics.h"
#include "py_clr_host_init.h"
#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_interop_namespace.h"
#include "py_module_protocol.h"
#include "py_types_map.h"

namespace {

// Builds a module whose functions call straight into the runtime's wrapper and array conversion
// code. Initialization sets the names, imports the runtime module and starts the CLR host before
// it creates the module, then hangs the drawing tree under it as the attribute mirotal. From then
// on each call parses its arguments and either goes to a wrapper helper or picks a row of a tag
// table, whose function pointers do the work. The calls share no mutable state declared here;
// failures travel as a null result with a Python error.
constexpr const char kModuleName[] = "_velmora_generic";
// Given to the version type and the descriptors as their module name, while import and
// initialization errors carry kModuleName.
constexpr const char kDrawingModule[] = "velmora.mirotal";
constexpr const char kAssemblyName[] = "WrpInterop.Velmora.GenericProbe";
constexpr int32_t kRuntimeReference[4] = {22, 9, 0, 0};

// One row ties a tag to its converter and its prefilter, so both can be reached with the same
// string from Python.
struct ArrayArgument {
    const char* tag;
    // Returns zero on failure; array_arg then returns null without setting an error of its own.
    int (*convert)(PyObject* obj, VariantArg* out);
    // A bool leaves no room for a failure value, so maybe_array looks at the pending error as
    // well.
    bool (*maybe)(PyObject* obj);
};

const ArrayArgument kArrayArguments[] = {
    {"FCB07591", wrpPygn_conv_py_to_clr_array_FCB07591, wrpPygn_maybe_array_FCB07591},
    {"A4A29720", wrpPygn_conv_py_to_clr_array_A4A29720, wrpPygn_maybe_array_A4A29720},
    {"ADFCB9C9", wrpPygn_conv_py_to_clr_array_ADFCB9C9, wrpPygn_maybe_array_ADFCB9C9},
    {"2A1D6ECF", wrpPygn_conv_py_to_clr_array_2A1D6ECF, wrpPygn_maybe_array_2A1D6ECF},
    {"37056592", wrpPygn_conv_py_to_clr_array_37056592, wrpPygn_maybe_array_37056592},
    {"91E140D8", wrpPygn_conv_py_to_clr_array_91E140D8, wrpPygn_maybe_array_91E140D8},
    {"8A028265", wrpPygn_conv_py_to_clr_array_8A028265, wrpPygn_maybe_array_8A028265},
    {"F25B175D", wrpPygn_conv_py_to_clr_array_F25B175D, wrpPygn_maybe_array_F25B175D},
    {"A2718E40", wrpPygn_conv_py_to_clr_array_A2718E40, wrpPygn_maybe_array_A2718E40},
    {"E7C32114", wrpPygn_conv_py_to_clr_array_E7C32114, wrpPygn_maybe_array_E7C32114},
    {"8D7E2A03", wrpPygn_conv_py_to_clr_array_8D7E2A03, wrpPygn_maybe_array_8D7E2A03},
    {"AC7C9D35", wrpPygn_conv_py_to_clr_array_AC7C9D35, wrpPygn_maybe_array_AC7C9D35},
    {"64F1E5C1", wrpPygn_conv_py_to_clr_array_64F1E5C1, wrpPygn_maybe_array_64F1E5C1},
    {"7758351C", wrpPygn_conv_py_to_clr_array_7758351C, wrpPygn_maybe_array_7758351C},
    {"CBE911FC", wrpPygn_conv_py_to_clr_array_CBE911FC, wrpPygn_maybe_array_CBE911FC},
    {"C678D6A4", wrpPygn_conv_py_to_clr_array_C678D6A4, wrpPygn_maybe_array_C678D6A4},
    {"D94E3781", wrpPygn_conv_py_to_clr_array_D94E3781, wrpPygn_maybe_array_D94E3781},
    {"DC6A195F", wrpPygn_conv_py_to_clr_array_DC6A195F, wrpPygn_maybe_array_DC6A195F},
};

// Linear search with an exact, case-sensitive match: "FCB07591" finds the first row, "fcb07591"
// finds none. The result points into the caller's table and is not to be freed. On null a KeyError
// is already set, so callers just return.
template <typename Row, int N>
const Row* find(const Row (&rows)[N], const char* tag) {
    for (const Row& row : rows)
        if (std::strcmp(row.tag, tag) == 0) return &row;
    PyErr_Format(PyExc_KeyError, "no such tag: %s", tag);
    return nullptr;
}

// wrap_object(type, handle): a new wrapper of a drawing class owning the handle.
PyObject* wrap_object(PyObject*, PyObject* args) {
    PyTypeObject* type;
    unsigned long long handle;
    // K does not check for overflow: an int wider than 64 bits is cut to its low bits rather than
    // rejected.
    if (!PyArg_ParseTuple(args, "O!K:wrap_object", &PyType_Type, &type, &handle)) return nullptr;
    // O! only proves that the argument is a type; this test must come before the handle is
    // wrapped, since str, for example, would pass the parse.
    if (!fn_is_trusted_wrapper_type(type)) {
        PyErr_SetString(PyExc_TypeError, "not a wrapper type");
        return nullptr;
    }
    return fn_conv_clr_clsobj_to_py_clsobj(reinterpret_cast<void*>(static_cast<uintptr_t>(handle)), type);
}

// handle_of(wrapper): the .NET handle a wrapper holds (borrowed).
PyObject* handle_of(PyObject*, PyObject* obj) {
    // The marker test comes first because METH_O lets an object of any type through to this point.
    if (!fn_is_object_has_host_markattr(obj)) {
        PyErr_SetString(PyExc_TypeError, "not a wrapper");
        return nullptr;
    }
    return PyLong_FromUnsignedLongLong(reinterpret_cast<uintptr_t>(fn_clr_handle(obj)));
}

// array_arg(tag, obj): (kind, value) of the record the array converter fills
// (value: the handle, or the address of the object itself).
PyObject* array_arg(PyObject*, PyObject* args) {
    const char* tag;
    PyObject* obj;
    if (!PyArg_ParseTuple(args, "sO:array_arg", &tag, &obj)) return nullptr;
    const ArrayArgument* row = find(kArrayArguments, tag);
    if (!row) return nullptr;
    // Kind starts at -1, so a converter that succeeds without filling the record shows up as (-1,
    // 0).
    VariantArg arg{-1, nullptr};
    if (!row->convert(obj, &arg)) return nullptr;
    // The value is returned as a plain number and keeps nothing alive. The cast to unsigned long
    // long matches what K reads from the variable arguments.
    return Py_BuildValue("(iK)", arg.kind, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(arg.value)));
}

// maybe_array(tag, obj): the overload prefilter's answer.
PyObject* maybe_array(PyObject*, PyObject* args) {
    const char* tag;
    PyObject* obj;
    if (!PyArg_ParseTuple(args, "sO:maybe_array", &tag, &obj)) return nullptr;
    const ArrayArgument* row = find(kArrayArguments, tag);
    if (!row) return nullptr;
    bool maybe = row->maybe(obj);
    // A false answer with an error pending must become null, or Python would report a result
    // returned with an exception set.
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(maybe);
}

PyMethodDef probe_methods[] = {
    {"wrap_object", wrap_object, METH_VARARGS, nullptr},
    {"handle_of", handle_of, METH_O, nullptr},
    {"array_arg", array_arg, METH_VARARGS, nullptr},
    {"maybe_array", maybe_array, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Size -1 means that the module keeps its state in globals and has no per-module storage.
PyModuleDef probe_definition = {PyModuleDef_HEAD_INIT, kModuleName, nullptr, -1, probe_methods};

// Each later stage reports its own code: -1008 for the runtime import, -1007 for the CLR host,
// -1006 for the drawing tree, -1005 for the final additions.
PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    PyShVersionType_SetModuleName(kDrawingModule);
    if (PyShDescr_SetModuleName(kDrawingModule) < 0) return nullptr;
    PyObject* runtime = PyShImport_ImportRefModule(kModuleName, "velmora.kelvane", kRuntimeReference);
    if (!runtime) return PyShlErr_ModulePyInitError(kModuleName, -1008);
    // The import is needed only for its effect, so the reference is dropped at once.
    Py_DECREF(runtime);
    if (initialize_clr_host(kAssemblyName, false, "velmora") < 0) return PyShlErr_ModulePyInitError(kModuleName, -1007);

    PyObject* module = PyModule_Create2(&probe_definition, 1013);
    if (!module) return nullptr;
    PyObject* drawing = wrpPy_mlit_09723943_mirotal();
    // PyModule_AddObject takes over the reference to drawing only when it succeeds. On failure it
    // is still owned here, and it may be null, hence Py_XDECREF.
    if (!drawing || PyModule_AddObject(module, "mirotal", drawing) < 0) {
        Py_XDECREF(drawing);
        Py_DECREF(module);
        return PyShlErr_ModulePyInitError(kModuleName, -1006);
    }
    // Here drawing is a borrowed pointer kept alive by module, so the failure path releases module
    // alone.
    if (!wrpPye_mlit_FFFFFFFF_common_wrappers(drawing) ||
        PyModule_AddStringConstant(module, "ASSEMBLY", kAssemblyName) < 0) {
        Py_DECREF(module);
        return PyShlErr_ModulePyInitError(kModuleName, -1005);
    }
    return module;
}

}  // namespace

// The interpreter calls this through a C interface, so no C++ exception may leave it. Both
// handlers turn the exception into a Python error and fall through to the null return.
extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_generic() {
    try {
        return create_module();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        PyErr_SetString(PyExc_SystemError, "_velmora_generic: unexpected failure during initialization");
    }
    return nullptr;
}
