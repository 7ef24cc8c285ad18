// The test-only probe module: starts like every velmora module (identifiers,
// the runtime module and its version, the CLR host under its own interop
// assembly), builds its namespace of wrapper types as a generated namespace
// init does, and exposes the runtime pieces that no public type reaches yet.
#include <Python.h>

#include <new>
#include <string>

#include "probe_types.h"
#include "py_clr_host_init.h"
#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_init.h"
#include "py_module_protocol.h"

#ifndef VELMORA_PROBE_ASSEMBLY
#define VELMORA_PROBE_ASSEMBLY "WrpInterop.Velmora.Probe"
#endif

#define VELMORA_PROBE_CONCAT2(a, b) a##b
#define VELMORA_PROBE_CONCAT(a, b) VELMORA_PROBE_CONCAT2(a, b)

// ------------------------------------------------------------------ shared helpers

int probe_conv_py_string(PyObject* obj, void* arg) {
    if (!PyUnicode_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build String value from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return fn_conv_py_string_to_clr_string_value(obj, static_cast<PyStringArg*>(arg));
}

bool probe_failed(void* handle, int kind) {
    if (!PyErr_Occurred()) return false;
    fn_release_clr_handle(handle, kind);
    return true;
}

PyObject* probe_object_result(PyObject* result) {
    if (PyErr_Occurred()) {
        Py_XDECREF(result);
        return nullptr;
    }
    if (!result) Py_RETURN_NONE;
    return result;
}

namespace {

// ------------------------------------------------------------------ namespace init

// One wrapper type of the namespace, in registration order.
int add_wrapper_type(PyObject* module, PyTypeObject* type, const char* name, const char16_t* dotnet_name,
                     int kind, PyTypeObject* interface) {
    if (PyType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return -1;
    }
    if (interface && !fn_set_additional_ifcs_markattr(type, 1, interface)) {
        PyShlErr_TypeInitializationInternalError(-1017, type->tp_name);
        return -1;
    }
    if (interface && !fn_set_implicit_ifcs_markattr(type, 1, interface)) {
        PyShlErr_TypeInitializationInternalError(-1018, type->tp_name);
        return -1;
    }
    bool marked = kind == kClrStructHandle ? fn_set_stc_type_host_markattr(type) : fn_set_obj_type_host_markattr(type);
    if (!marked) {
        PyShlErr_TypeInitializationInternalError(-1016, type->tp_name);
        return -1;
    }
    if (fn_register_py_wrapper_type(dotnet_name, type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return -1;
    }
    return PyShModule_AddType(module, type, name);
}

int build_namespace(PyObject* module) {
    if (PyShModule_AddType(module, &PyShFieldDescrType, "_FieldDescrType") < 0 ||
        PyShModule_AddType(module, &PyShMixMethodDescrType, "_MixMethodDescrType") < 0)
        return -1;
    if (add_wrapper_type(module, &wrpPy_tyds_61C0B2A4_IShape, "IShape", u"Velmora.Probe.IShape", kClrObjectHandle,
                         nullptr) < 0 ||
        add_wrapper_type(module, &wrpPy_tyds_3F2A9C11_Widget, "Widget", u"Velmora.Probe.Widget", kClrObjectHandle,
                         nullptr) < 0 ||
        add_wrapper_type(module, &wrpPy_tyds_8B41D207_Gadget, "Gadget", u"Velmora.Probe.Gadget", kClrObjectHandle,
                         &wrpPy_tyds_61C0B2A4_IShape) < 0 ||
        add_wrapper_type(module, &wrpPy_tyds_4D0E6F33_Sprocket, "Sprocket", u"Velmora.Probe.Sprocket",
                         kClrObjectHandle, nullptr) < 0 ||
        add_wrapper_type(module, &wrpPy_tyds_27F4E9B6_Span, "Span", u"Velmora.Probe.Span", kClrStructHandle,
                         nullptr) < 0)
        return -1;
    return wrpPy_eypi_3F2A9C11_Widget();
}

// ------------------------------------------------------------------ exposed runtime pieces

// A handle given as an int (None: null).
int conv_handle(PyObject* obj, void* out) {
    void* handle = nullptr;
    if (obj != Py_None) {
        handle = PyLong_AsVoidPtr(obj);
        if (!handle && PyErr_Occurred()) return 0;
    }
    *static_cast<void**>(out) = handle;
    return 1;
}

int conv_type(PyObject* obj, void* out) {
    if (!PyType_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "a type is required, not '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    *static_cast<PyTypeObject**>(out) = reinterpret_cast<PyTypeObject*>(obj);
    return 1;
}

// (kind, pointer) of a collection record: the object itself for kind 2, else a handle.
bool collection_arg(PyObject* args, const char* format, PyCollectionArg* arg, PyTypeObject** type) {
    PyObject* pointer = nullptr;
    long long key = 0;
    if (!PyArg_ParseTuple(args, format, &arg->kind, &pointer, &key, conv_type, type)) return false;
    arg->type_key = key;
    if (arg->kind == kCollectionArgPyObject) {
        arg->pointer = pointer;
        return true;
    }
    return conv_handle(pointer, &arg->pointer) == 1;
}

PyObject* wrap_class(PyObject*, PyObject* args) {
    void* handle = nullptr;
    PyTypeObject* type = nullptr;
    if (!PyArg_ParseTuple(args, "O&O&:wrap_class", conv_handle, &handle, conv_type, &type)) return nullptr;
    return fn_conv_clr_clsobj_to_py_clsobj(handle, type);
}

PyObject* wrap_interface(PyObject*, PyObject* args) {
    PyObjectOutArg arg{nullptr, 0};
    long long key = 0;
    PyTypeObject* type = nullptr;
    if (!PyArg_ParseTuple(args, "O&LO&:wrap_interface", conv_handle, &arg.handle, &key, conv_type, &type))
        return nullptr;
    arg.type_key = key;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(&arg, type);
}

PyObject* wrap_collection(PyObject*, PyObject* args) {
    PyCollectionArg arg{};
    PyTypeObject* type = nullptr;
    if (!collection_arg(args, "iOLO&:wrap_collection", &arg, &type)) return nullptr;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(&arg, type);
}

PyObject* wrap_abstract(PyObject*, PyObject* args) {
    PyCollectionArg arg{};
    PyTypeObject* type = nullptr;
    if (!collection_arg(args, "iOLO&:wrap_abstract", &arg, &type)) return nullptr;
    return fn_conv_clr_absobj_to_py_absobj(&arg, type);
}

PyObject* wrap_struct_or_object(PyObject*, PyObject* args) {
    PyCollectionArg arg{};
    PyTypeObject* type = nullptr;
    if (!collection_arg(args, "iOLO&:wrap_struct_or_object", &arg, &type)) return nullptr;
    return fn_conv_clr_btpobj_to_py_btpobj(&arg, type);
}

PyObject* wrap_variant(PyObject*, PyObject* args) {
    VariantArg arg{0, nullptr};
    PyObject* value = nullptr;
    PyTypeObject *type0 = nullptr, *type1 = nullptr;
    if (!PyArg_ParseTuple(args, "iOO&O&:wrap_variant", &arg.kind, &value, conv_type, &type0, conv_type, &type1))
        return nullptr;
    if (arg.kind == 2 || arg.kind == 3)
        arg.value = value;
    else if (!conv_handle(value, &arg.value))
        return nullptr;
    return fn_conv_clr_vlarr_to_py_vlarr(&arg, type0, type1);
}

PyObject* registered_type(PyObject*, PyObject* args) {
    void* handle = nullptr;
    long long key = 0;
    if (!PyArg_ParseTuple(args, "O&L:registered_type", conv_handle, &handle, &key)) return nullptr;
    PyTypeObject* type = get_py_type_object_by_obj(handle, key);
    if (!type) {
        if (PyErr_Occurred()) return nullptr;
        Py_RETURN_NONE;
    }
    Py_INCREF(type);
    return reinterpret_cast<PyObject*>(type);
}

PyObject* register_type(PyObject*, PyObject* args) {
    PyObject* name = nullptr;
    PyTypeObject* type = nullptr;
    if (!PyArg_ParseTuple(args, "UO&:register_type", &name, conv_type, &type)) return nullptr;
    try {
        std::u16string text;
        for (Py_ssize_t i = 0, n = PyUnicode_GET_LENGTH(name); i < n; ++i) {
            Py_UCS4 c = PyUnicode_READ_CHAR(name, i);
            if (c >= 0x10000) {
                text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                text += static_cast<char16_t>(c);
            }
        }
        PyWrpTypesMap::get_instance()->add(text, type);
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    }
    Py_RETURN_NONE;
}

PyObject* registry_sizes(PyObject*, PyObject*) {
    auto* map = PyWrpTypesMap::get_instance();
    return Py_BuildValue("(nnn)", static_cast<Py_ssize_t>(map->name_count()),
                         static_cast<Py_ssize_t>(map->strong_cache_size()),
                         static_cast<Py_ssize_t>(map->weak_cache_size()));
}

PyObject* handle_of(PyObject*, PyObject* obj) {
    int kind = 0;
    if (!fn_is_this_module_clr_instance(obj, &kind) && !fn_is_instance_has_host_markattr(obj, &kind)) {
        PyErr_Format(PyExc_TypeError, "'%s' is not a wrapper of a .NET object", Py_TYPE(obj)->tp_name);
        return nullptr;
    }
    void* handle = fn_clr_handle(obj);
    if (!handle) Py_RETURN_NONE;
    return PyLong_FromVoidPtr(handle);
}

PyObject* kind_or_none(bool found, int kind) {
    if (!found) Py_RETURN_NONE;
    return PyLong_FromLong(kind);
}

PyObject* is_this_module_object(PyObject*, PyObject* obj) { return PyBool_FromLong(fn_is_this_module_clr_object(obj)); }

PyObject* this_module_instance_kind(PyObject*, PyObject* obj) {
    int kind = -1;
    bool found = fn_is_this_module_clr_instance(obj, &kind);
    return kind_or_none(found, kind);
}

PyObject* has_host_mark(PyObject*, PyObject* obj) { return PyBool_FromLong(fn_is_object_has_host_markattr(obj)); }

PyObject* host_mark_kind(PyObject*, PyObject* obj) {
    int kind = -1;
    bool found = fn_is_instance_has_host_markattr(obj, &kind);
    return kind_or_none(found, kind);
}

PyObject* lists_additional(PyObject*, PyObject* args) {
    PyObject* obj = nullptr;
    PyTypeObject* interface = nullptr;
    if (!PyArg_ParseTuple(args, "OO&:lists_additional", &obj, conv_type, &interface)) return nullptr;
    return PyBool_FromLong(fn_contains_additional_ifc_markattr(obj, interface));
}

PyObject* lists_implicit(PyObject*, PyObject* args) {
    PyTypeObject *type = nullptr, *interface = nullptr;
    if (!PyArg_ParseTuple(args, "O&O&:lists_implicit", conv_type, &type, conv_type, &interface)) return nullptr;
    return PyBool_FromLong(fn_contains_implicit_ifc_markattr(type, interface));
}

PyObject* has_external_ancestor(PyObject*, PyObject* args) {
    PyObject* obj = nullptr;
    PyTypeObject* type = nullptr;
    if (!PyArg_ParseTuple(args, "OO&:has_external_ancestor", &obj, conv_type, &type)) return nullptr;
    return PyBool_FromLong(fn_has_external_ancestor_markattr(obj, type));
}

PyObject* widget_handle(PyObject*, PyObject* obj) {
    void* handle = nullptr;
    if (!wrpPy_conv_py_to_clr_3F2A9C11_Widget(obj, &handle)) return nullptr;
    if (!handle) Py_RETURN_NONE;
    return PyLong_FromVoidPtr(handle);
}

// The text form called while a ValueError("pending") is pending: (text or
// None, the error pending afterwards).
PyObject* text_form_while_error_pending(PyObject*, PyObject* obj) {
    PyErr_SetString(PyExc_ValueError, "pending");
    PyObject* text = Py_TYPE(obj)->tp_repr(obj);
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    Py_XDECREF(type);
    Py_XDECREF(traceback);
    if (!text) {
        Py_INCREF(Py_None);
        text = Py_None;
    }
    if (!value) {
        Py_INCREF(Py_None);
        value = Py_None;
    }
    return Py_BuildValue("(NN)", text, value);
}

PyObject* check_args_count(PyObject*, PyObject* args) {
    Py_ssize_t given = 0;
    const char* name = nullptr;
    int minimum = 0, maximum = 0;
    if (!PyArg_ParseTuple(args, "nzii:check_args_count", &given, &name, &minimum, &maximum)) return nullptr;
    if (fn_check_args_count_out_of_range(given, name, minimum, maximum)) return nullptr;
    Py_RETURN_FALSE;
}

PyObject* to_ssize_t(PyObject*, PyObject* obj) {
    Py_ssize_t value = 0;
    if (!fn_conv_py_obj_to_ssize_t(obj, &value)) return nullptr;
    return PyLong_FromSsize_t(value);
}

PyObject* optional_ssize_t(PyObject*, PyObject* args) {
    PyObject* items = nullptr;
    Py_ssize_t value = 0;
    if (!PyArg_ParseTuple(args, "O!n:optional_ssize_t", &PyTuple_Type, &items, &value)) return nullptr;
    if (PyTuple_GET_SIZE(items) == 0) {
        PyErr_SetString(PyExc_ValueError, "at least one argument is required");
        return nullptr;
    }
    if (!fn_conv_py_optional_to_ssize_t(items, &value)) return nullptr;
    return PyLong_FromSsize_t(value);
}

// Method objects over C functions that echo what they received.
PyObject* echo_with_args(PyObject* self, PyObject* args, PyObject* kwargs) {
    return Py_BuildValue("(OOO)", self ? self : Py_None, args ? args : Py_None, kwargs ? kwargs : Py_None);
}

PyObject* echo_no_args(PyObject* self, PyObject* arg) {
    return Py_BuildValue("(OO)", self ? self : Py_None, arg ? arg : Py_None);
}

PyMethodDef echo_with_args_definition = {
    "echo_with_args", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(echo_with_args)),
    METH_VARARGS | METH_KEYWORDS, "Echoes what the method received."};
PyMethodDef echo_no_args_definition = {"echo_no_args", echo_no_args, METH_NOARGS, ""};
PyMethodDef echo_one_arg_definition = {"echo_one_arg", echo_no_args, METH_O, nullptr};

PyObject* make_method(PyObject*, PyObject* args) {
    PyTypeObject* owner = nullptr;
    PyObject* bound = nullptr;
    const char* convention = nullptr;
    if (!PyArg_ParseTuple(args, "O&Os:make_method", conv_type, &owner, &bound, &convention)) return nullptr;
    std::string which(convention);
    PyMethodDef* definition = which == "noargs" ? &echo_no_args_definition
                              : which == "o"    ? &echo_one_arg_definition
                                                : &echo_with_args_definition;
    return PyShCMethod_New(owner, definition, bound == Py_None ? nullptr : bound);
}

PyObject* make_mixed(PyObject*, PyObject* args) {
    PyTypeObject* owner = nullptr;
    if (!PyArg_ParseTuple(args, "O&:make_mixed", conv_type, &owner)) return nullptr;
    return PyShDescr_NewMethod(owner, &echo_with_args_definition, &echo_no_args_definition);
}

#define PROBE_FN(name, flags) {#name, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(name)), flags, nullptr}

PyMethodDef probe_functions[] = {
    PROBE_FN(wrap_class, METH_VARARGS),
    PROBE_FN(wrap_interface, METH_VARARGS),
    PROBE_FN(wrap_collection, METH_VARARGS),
    PROBE_FN(wrap_abstract, METH_VARARGS),
    PROBE_FN(wrap_struct_or_object, METH_VARARGS),
    PROBE_FN(wrap_variant, METH_VARARGS),
    PROBE_FN(registered_type, METH_VARARGS),
    PROBE_FN(register_type, METH_VARARGS),
    PROBE_FN(registry_sizes, METH_NOARGS),
    PROBE_FN(handle_of, METH_O),
    PROBE_FN(is_this_module_object, METH_O),
    PROBE_FN(this_module_instance_kind, METH_O),
    PROBE_FN(has_host_mark, METH_O),
    PROBE_FN(host_mark_kind, METH_O),
    PROBE_FN(lists_additional, METH_VARARGS),
    PROBE_FN(lists_implicit, METH_VARARGS),
    PROBE_FN(has_external_ancestor, METH_VARARGS),
    PROBE_FN(widget_handle, METH_O),
    PROBE_FN(text_form_while_error_pending, METH_O),
    PROBE_FN(check_args_count, METH_VARARGS),
    PROBE_FN(to_ssize_t, METH_O),
    PROBE_FN(optional_ssize_t, METH_VARARGS),
    PROBE_FN(make_method, METH_VARARGS),
    PROBE_FN(make_mixed, METH_VARARGS),
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef probe_definition = {
    PyModuleDef_HEAD_INIT, VELMORA_PROBE_MODULE, "Test-only probe of the velmora interop runtime.", -1,
    probe_functions,
};

constexpr int32_t kRuntimeReference[4] = {22, 9, 0, 0};

}  // namespace

// probe_interop.cpp: the probe's "_tessfold" namespace and interop functions.
int probe_interop_init(PyObject* module);
// probe_streams.cpp: functions reaching the array, array-list and stream wrappers.
int probe_streams_init(PyObject* module);

namespace {

PyObject* fail(PyObject* module, int code) {
    Py_XDECREF(module);
    return PyShlErr_ModulePyInitError(VELMORA_PROBE_MODULE, code);
}

PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    PyShVersionType_SetModuleName(VELMORA_PROBE_MODULE);
    if (PyShDescr_SetModuleName(VELMORA_PROBE_MODULE) < 0) return nullptr;

    PyObject* runtime = PyShImport_ImportRefModule(VELMORA_PROBE_MODULE, "velmora.kelvane", kRuntimeReference);
    if (!runtime) return fail(nullptr, -1008);
    Py_DECREF(runtime);
    if (initialize_clr_host(VELMORA_PROBE_ASSEMBLY, false, "velmora") < 0) return fail(nullptr, -1007);

    PyObject* module = PyModule_Create2(&probe_definition, 1013);
    if (!module) return fail(nullptr, -1003);
    if (build_namespace(module) < 0) return fail(module, -1006);
    if (probe_interop_init(module) < 0) return fail(module, -1005);
    if (probe_streams_init(module) < 0) return fail(module, -1006);
    if (PyModule_AddStringConstant(module, "ASSEMBLY", VELMORA_PROBE_ASSEMBLY) < 0) return fail(module, -1006);
    return module;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) PyObject* VELMORA_PROBE_CONCAT(PyInit_, VELMORA_PROBE_NAME)() noexcept {
    return module_init::guard(VELMORA_PROBE_MODULE, create_module);
}
