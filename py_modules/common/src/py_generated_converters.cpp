// Python-to-.NET converters of generated classes, interfaces and structs.
#include "py_generated_converters.h"

#include <string>

#include "py_ilist_conv.h"
#include "py_iter_wrappers.h"

namespace pygen {

namespace {

// Runs an assignability test: 1 / 0, or -1 with the error set (the binding
// error of a host that cannot ask, as TypeError).
template <typename Test, typename Arg>
int ask_assignable(Test assignable, Arg arg) {
    if (!assignable) return 0;
    std::string binding_error;
    int answer;
    try {
        answer = assignable(arg, &binding_error);
    } catch (...) {
        PyErr_NoMemory();
        return -1;
    }
    if (answer < 0 && !PyErr_Occurred()) PyErr_SetString(PyExc_TypeError, binding_error.c_str());
    return answer;
}

int refuse(PyObject* obj, const char* format) {
    PyErr_Format(PyExc_TypeError, format, Py_TYPE(obj)->tp_name);
    return 0;
}

}  // namespace

int class_to_clr(PyObject* obj, PyTypeObject* type, AssignableTest assignable, void** handle) {
    if (obj == Py_None) {
        *handle = nullptr;
        return 1;
    }
    if (PyObject_TypeCheck(obj, type)) {
        *handle = fn_clr_handle(obj);
        return 1;
    }
    if (!fn_is_object_has_host_markattr(obj)) return 0;
    const int answer = ask_assignable(assignable, fn_clr_handle(obj));
    if (answer == 1) *handle = fn_clr_handle(obj);
    return answer;
}

int class_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                    void** handle) {
    switch (class_to_clr(obj, type, assignable, handle)) {
    case 1:
        return 1;
    case 0:
        return refuse(obj, format);
    default:
        return 0;
    }
}

int interface_converter(PyObject* obj, PyTypeObject* type, VariantAssignableTest assignable, const char* format,
                        VariantArg* record) {
    if (obj == Py_None) {
        *record = VariantArg{0, nullptr};
        return 1;
    }
    int kind = kClrObjectHandle;
    if (Py_TYPE(obj) == type ||
        (fn_is_this_module_clr_instance(obj, &kind) && fn_contains_additional_ifc_markattr(obj, type))) {
        *record = VariantArg{Py_TYPE(obj) == type ? kClrObjectHandle : kind, fn_clr_handle(obj)};
        return 1;
    }
    if (!fn_is_instance_has_host_markattr(obj, &kind)) return refuse(obj, format);
    VariantArg candidate{kind, fn_clr_handle(obj)};
    switch (ask_assignable(assignable, &candidate)) {
    case 1:
        *record = candidate;
        return 1;
    case 0:
        return refuse(obj, format);
    default:
        return 0;
    }
}

int struct_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                     VariantArg* record) {
    if (Py_TYPE(obj) == type) {
        *record = VariantArg{kClrStructHandle, fn_clr_handle(obj)};
        return 1;
    }
    int kind = kClrObjectHandle;
    if (!fn_is_instance_has_host_markattr(obj, &kind)) return refuse(obj, format);
    switch (ask_assignable(assignable, fn_clr_handle(obj))) {
    case 1:
        *record = VariantArg{kind, fn_clr_handle(obj)};
        return 1;
    case 0:
        return refuse(obj, format);
    default:
        return 0;
    }
}

PyObject* interface_result(const PyObjectOutArg& result, PyTypeObject* interface) {
    PyObjectOutArg copy = result;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(&copy, interface);
}

}  // namespace pygen
