// Probe functions that reach the array, array-list and stream wrappers where
// no public type does yet: wrapping a stand-in handle as a .NET result is
// wrapped, what their parameter converters hand .NET, and their validity.
#include <Python.h>

#include <cstring>
#include <string>

#include "probe_types.h"
#include "py_array_wrappers.h"
#include "py_stream_wrappers.h"

namespace {

struct Kind {
    const char* name;
    int (*convert)(PyObject*, VariantArg*);
    bool (*is_not_valid)(std::string&);
    PyObject* (*wrap)(void* handle);
};

// A Stream result, as generated methods convert one.
PyObject* wrap_stream(void* handle) {
    PyCollectionArg arg{0, handle, 0};
    return fn_conv_clr_absobj_to_py_absobj(&arg, &wrpPye_tyds_StreamWrapper);
}

const Kind kKinds[] = {
    {"array", wrpPye_conv_py_to_clr_array, wrpPye_is_not_valid_array, fn_clbk_olist_write_clr_array},
    {"arrlist", wrpPye_conv_py_to_clr_arrlist, wrpPye_is_not_valid_arrlist, fn_clbk_olist_write_clr_arrlist},
    {"stream", wrpPye_conv_py_to_clr_stream, wrpPye_is_not_valid_stream, wrap_stream},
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

// streams_wrap(kind, handle): the wrapper .NET hands back for the handle
// (taken over): the object-list callbacks for arrays and array lists, the
// Stream result conversion for streams.
PyObject* streams_wrap(PyObject*, PyObject* args) {
    const Kind* kind = nullptr;
    void* handle = nullptr;
    if (!PyArg_ParseTuple(args, "O&O&:streams_wrap", conv_kind, &kind, conv_handle, &handle)) return nullptr;
    return kind->wrap(handle);
}

// streams_convert(kind, value): what the kind's parameter converter hands
// .NET, as (kind, the handle as an int or None) or (kind, the object).
PyObject* streams_convert(PyObject*, PyObject* args) {
    const Kind* kind = nullptr;
    PyObject* value = nullptr;
    if (!PyArg_ParseTuple(args, "O&O:streams_convert", conv_kind, &kind, &value)) return nullptr;
    VariantArg arg = {-1, nullptr};
    if (!kind->convert(value, &arg)) return nullptr;
    if (arg.kind == 2 || arg.kind == 3) return Py_BuildValue("(iO)", arg.kind, static_cast<PyObject*>(arg.value));
    if (!arg.value) return Py_BuildValue("(iO)", arg.kind, Py_None);
    return Py_BuildValue("(iN)", arg.kind, PyLong_FromVoidPtr(arg.value));
}

// streams_invalid(kind): the kind's binding error text, or None.
PyObject* streams_invalid(PyObject*, PyObject* name) {
    const Kind* kind = nullptr;
    if (!conv_kind(name, &kind)) return nullptr;
    std::string error;
    if (!kind->is_not_valid(error)) Py_RETURN_NONE;
    return PyUnicode_FromStringAndSize(error.data(), static_cast<Py_ssize_t>(error.size()));
}

PyMethodDef streams_functions[] = {
    {"streams_wrap", streams_wrap, METH_VARARGS, nullptr},
    {"streams_convert", streams_convert, METH_VARARGS, nullptr},
    {"streams_invalid", streams_invalid, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

int probe_streams_init(PyObject* module) { return PyModule_AddFunctions(module, streams_functions); }
