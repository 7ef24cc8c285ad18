// The probe's "_tessfold" namespace (the runtime wrapper types of
// "_tessfold._interop" and an empty "_generic"), built as the drawing module
// builds its own, and functions that reach what no public type does yet:
// wrapping a stand-in handle in a runtime wrapper type, the parameter
// converters of the runtime wrappers, and a .NET method taking each kind of
// parameter (the shim class "Velmora.Testing.InteropSink"); for the array,
// array-list and stream wrappers, the wrapper .NET hands back for a handle.
#include <Python.h>

#include <cstring>
#include <new>
#include <string>

#include "probe_types.h"
#include "py_array_wrappers.h"
#include "py_colbase_wrappers.h"
#include "py_errors.h"
#include "py_generic_callbacks.h"
#include "py_idisposable_wrapper.h"
#include "py_ilist_conv.h"
#include "py_interop_namespace.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"
#include "py_stream_wrappers.h"

// The probe has no generic instantiations: an empty "_generic", named after it.
PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    static PyModuleDef definition = {PyModuleDef_HEAD_INIT, VELMORA_PROBE_MODULE "._tessfold._generic", nullptr, -1,
                                     nullptr};
    PyObject* module = PyModule_Create2(&definition, 1013);
    if (!module) PyShlErr_ModuleInitializationInternalError(-1003, definition.m_name);
    return module;
}

namespace {

// "Velmora.Testing.InteropSink": .NET methods with parameters of each kind.
class PyHost_ph_InteropSink : public HostSingleton<PyHost_ph_InteropSink> {
public:
    static constexpr const char* shim_type_name = "Velmora.Testing.InteropSink";

    void* collect_enumerable(VariantArg* arg) const { return m_collect_enumerable(arg); }
    void* collect_enumerator(VariantArg* arg) const { return m_collect_enumerator(arg); }
    void* collect_collection(VariantArg* arg) const { return m_collect_collection(arg); }
    void* collect_list(VariantArg* arg) const { return m_collect_list(arg); }
    int32_t dispose(VariantArg* arg) const { return m_dispose(arg); }

    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_InteropSink>;
    PyHost_ph_InteropSink() {
        m_host.bind(shim_type_name, {
                                        {"CollectEnumerable", m_collect_enumerable.slot()},
                                        {"CollectEnumerator", m_collect_enumerator.slot()},
                                        {"CollectCollection", m_collect_collection.slot()},
                                        {"CollectList", m_collect_list.slot()},
                                        {"Dispose", m_dispose.slot()},
                                    });
    }

    HostDelegate<void*(VariantArg*)> m_collect_enumerable;
    HostDelegate<void*(VariantArg*)> m_collect_enumerator;
    HostDelegate<void*(VariantArg*)> m_collect_collection;
    HostDelegate<void*(VariantArg*)> m_collect_list;
    HostDelegate<int32_t(VariantArg*)> m_dispose;
    HostClassState m_host;
};

using Converter = int (*)(PyObject*, VariantArg*);
using Collector = void* (PyHost_ph_InteropSink::*)(VariantArg*) const;

// A Stream result, as generated methods convert one.
PyObject* wrap_stream(void* handle) {
    PyCollectionArg arg{0, handle, 0};
    return fn_conv_clr_absobj_to_py_absobj(&arg, &wrpPye_tyds_StreamWrapper);
}

// The runtime wrapper kinds: converter, validity, wrapper type, the sink
// method that takes a parameter of the kind, and how a .NET result of the
// kind becomes a wrapper.
struct Kind {
    const char* name;
    Converter convert;
    bool (*is_not_valid)(std::string&);
    PyTypeObject* type;
    Collector collect;
    PyObject* (*wrap)(void* handle);
};

const Kind kKinds[] = {
    {"idisposable", wrpPye_conv_py_to_clr_idisposable, wrpPye_is_not_valid_idisposable,
     &wrpPye_tyds_IDisposableWrapper, nullptr},
    {"iterable", wrpPye_conv_py_to_clr_iterable, wrpPye_is_not_valid_iterable, &wrpPye_tyds_IterableWrapper,
     &PyHost_ph_InteropSink::collect_enumerable},
    {"iter", wrpPye_conv_py_to_clr_iter, wrpPye_is_not_valid_iter, &wrpPye_tyds_IterWrapper,
     &PyHost_ph_InteropSink::collect_enumerator},
    {"icollection", wrpPye_conv_py_to_clr_icollection, wrpPye_is_not_valid_icollection, &wrpPye_tyds_IColWrapper,
     &PyHost_ph_InteropSink::collect_collection},
    {"ilist", wrpPye_conv_py_to_clr_ilist, wrpPye_is_not_valid_ilist, &wrpPye_tyds_IListWrapper,
     &PyHost_ph_InteropSink::collect_list},
    {"colbase", wrpPye_conv_py_to_clr_colbase, wrpPye_is_not_valid_colbase, &wrpPye_tyds_ColBaseWrapper,
     &PyHost_ph_InteropSink::collect_list},
    {"rocolbase", wrpPye_conv_py_to_clr_rocolbase, wrpPye_is_not_valid_rocolbase, &wrpPye_tyds_RoColBaseWrapper,
     &PyHost_ph_InteropSink::collect_list},
    {"array", wrpPye_conv_py_to_clr_array, wrpPye_is_not_valid_array, &wrpPye_tyds_ArrayWrapper, nullptr,
     fn_clbk_olist_write_clr_array},
    {"arrlist", wrpPye_conv_py_to_clr_arrlist, wrpPye_is_not_valid_arrlist, &wrpPye_tyds_ArrListWrapper, nullptr,
     fn_clbk_olist_write_clr_arrlist},
    {"stream", wrpPye_conv_py_to_clr_stream, wrpPye_is_not_valid_stream, &wrpPye_tyds_StreamWrapper, nullptr,
     wrap_stream},
};

int conv_kind(PyObject* obj, void* out) {
    const char* name = PyUnicode_Check(obj) ? PyUnicode_AsUTF8(obj) : nullptr;
    if (!name) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_TypeError, "a kind name is required");
        return 0;
    }
    for (const Kind& kind : kKinds) {
        if (std::strcmp(kind.name, name) == 0) {
            *static_cast<const Kind**>(out) = &kind;
            return 1;
        }
    }
    PyErr_Format(PyExc_ValueError, "unknown kind '%s'", name);
    return 0;
}

// One of the runtime wrapper types (no other type's memory is written).
int conv_wrapper_type(PyObject* obj, void* out) {
    for (const Kind& kind : kKinds) {
        if (obj == reinterpret_cast<PyObject*>(kind.type)) {
            *static_cast<PyTypeObject**>(out) = kind.type;
            return 1;
        }
    }
    PyErr_Format(PyExc_TypeError, "a runtime wrapper type is required, not '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

// An int handle; None is null.
int conv_handle(PyObject* obj, void* out) {
    void* handle = nullptr;
    if (obj != Py_None) {
        handle = PyLong_AsVoidPtr(obj);
        if (!handle && PyErr_Occurred()) return 0;
    }
    *static_cast<void**>(out) = handle;
    return 1;
}

// wrap(handle, type): a new wrapper of a runtime type taking over the handle.
PyObject* interop_wrap(PyObject*, PyObject* args) {
    void* handle = nullptr;
    PyTypeObject* type = nullptr;
    if (!PyArg_ParseTuple(args, "O&O&:interop_wrap", conv_handle, &handle, conv_wrapper_type, &type)) return nullptr;
    return fn_interop_wrap_handle(handle, type);
}

// convert(kind, value): what the kind's parameter converter hands .NET, as
// (kind, the handle as an int or None) or (kind, the object itself).
PyObject* interop_convert(PyObject*, PyObject* args) {
    const Kind* kind = nullptr;
    PyObject* value = nullptr;
    if (!PyArg_ParseTuple(args, "O&O:interop_convert", conv_kind, &kind, &value)) return nullptr;
    VariantArg arg = {-1, nullptr};
    if (!kind->convert(value, &arg)) return nullptr;
    if (arg.kind == 2 || arg.kind == 3) return Py_BuildValue("(iO)", arg.kind, static_cast<PyObject*>(arg.value));
    if (!arg.value) return Py_BuildValue("(iO)", arg.kind, Py_None);
    return Py_BuildValue("(iN)", arg.kind, PyLong_FromVoidPtr(arg.value));
}

// streams_wrap(kind, handle): the wrapper .NET hands back for the handle
// (taken over): the object-list callbacks for arrays and array lists, the
// Stream result conversion for streams.
PyObject* streams_wrap(PyObject*, PyObject* args) {
    const Kind* kind = nullptr;
    void* handle = nullptr;
    if (!PyArg_ParseTuple(args, "O&O&:streams_wrap", conv_kind, &kind, conv_handle, &handle)) return nullptr;
    if (!kind->wrap) {
        PyErr_Format(PyExc_ValueError, "no .NET result converts to '%s'", kind->name);
        return nullptr;
    }
    return kind->wrap(handle);
}

// collect(kind, value): passes the value to a .NET method taking a parameter
// of the kind, which copies it into a new .NET list (an _IListWrapper).
PyObject* interop_collect(PyObject*, PyObject* args) {
    const Kind* kind = nullptr;
    PyObject* value = nullptr;
    if (!PyArg_ParseTuple(args, "O&O:interop_collect", conv_kind, &kind, &value)) return nullptr;
    if (!kind->collect) {
        PyErr_Format(PyExc_ValueError, "no collecting method takes '%s'", kind->name);
        return nullptr;
    }
    VariantArg arg = {-1, nullptr};
    if (!kind->convert(value, &arg)) return nullptr;
    auto* sink = fn_bound_host<PyHost_ph_InteropSink>();
    if (!sink) return nullptr;
    void* handle = (sink->*(kind->collect))(&arg);
    if (PyErr_Occurred()) {
        fn_release_clr_handle(handle, kClrObjectHandle);
        return nullptr;
    }
    return fn_clbk_olist_write_clr_ilist(handle);
}

// dispose(value): passes the value to a .NET method taking an IDisposable,
// which disposes it; its result (1 disposed, 0 null).
PyObject* interop_dispose(PyObject*, PyObject* value) {
    VariantArg arg = {-1, nullptr};
    if (!wrpPye_conv_py_to_clr_idisposable(value, &arg)) return nullptr;
    auto* sink = fn_bound_host<PyHost_ph_InteropSink>();
    if (!sink) return nullptr;
    int32_t result = sink->dispose(&arg);
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(result);
}

// invalid(kind): the kind's binding error text, or None when it is usable.
PyObject* interop_invalid(PyObject*, PyObject* name) {
    const Kind* kind = nullptr;
    if (!conv_kind(name, &kind)) return nullptr;
    try {
        std::string error;
        if (!kind->is_not_valid(error)) Py_RETURN_NONE;
        return PyUnicode_FromStringAndSize(error.data(), static_cast<Py_ssize_t>(error.size()));
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    }
}

#define INTEROP_FN(name, flags) {#name, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(name)), flags, nullptr}

PyMethodDef interop_functions[] = {
    INTEROP_FN(interop_wrap, METH_VARARGS),
    INTEROP_FN(interop_convert, METH_VARARGS),
    INTEROP_FN(interop_collect, METH_VARARGS),
    INTEROP_FN(interop_dispose, METH_O),
    INTEROP_FN(interop_invalid, METH_O),
    {nullptr, nullptr, 0, nullptr},
};

// The array, array-list and stream kinds under the names their tests use.
PyMethodDef streams_functions[] = {
    INTEROP_FN(streams_wrap, METH_VARARGS),
    {"streams_convert", interop_convert, METH_VARARGS, nullptr},
    {"streams_invalid", interop_invalid, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Adds "_tessfold" and the interop functions to the probe: 0, or -1 with
// ImportError (the probe's import then fails with -1005).
int probe_interop_init(PyObject* module) {
    if (!wrpPye_mlit_FFFFFFFF_common_wrappers(module)) return -1;
    return PyModule_AddFunctions(module, interop_functions);
}

// Adds the functions reaching the array, array-list and stream wrappers: 0,
// or -1 with the error set.
int probe_streams_init(PyObject* module) { return PyModule_AddFunctions(module, streams_functions); }
