/*
 * Turns Python arguments into records .NET can read and .NET handles into Python wrappers. An
 * argument adapter returns 1 on success and 0 with a Python error set, as the "O&" protocol
 * expects. The nullable and by-reference adapters do no conversion themselves but pass the value
 * to the converter stored in their record. A by-reference list is remembered while arguments are
 * parsed, and its out value is stored after the .NET call.
 */
#include "py_variant_convert.h"

#include "py_clr_object.h"
#include "py_datetime_convert.h"
#include "py_identifiers.h"
#include "py_named_types.h"
#include "py_types_map.h"

namespace {

int set_kind(VariantArg* arg, int32_t kind) {
    arg->kind = kind;
    return 1;
}

// The handle kind of a wrapper of any module, or -1 when obj is no wrapper.
int wrapper_kind(PyObject* obj) {
    int kind = 0;
    if (fn_is_this_module_clr_instance(obj, &kind) || fn_is_instance_has_host_markattr(obj, &kind))
        return kind;
    return -1;
}

}  // namespace

int fn_conv_py_variant_to_clr_variant(PyObject* obj, VariantArg* arg) {
    // The wrapper branch below replaces this with a handle; every other kind leaves the borrowed
    // Python object here.
    arg->value = obj;
    if (obj == Py_None)
        return set_kind(arg, kObjectNone);
    // bool is a subclass of int, so this test must come first: True gives kObjectBool (5), where
    // the int test would give kObjectInt (6).
    if (PyBool_Check(obj))
        return set_kind(arg, kObjectBool);
    if (PyLong_Check(obj))
        return set_kind(arg, kObjectInt);
    if (PyFloat_Check(obj))
        return set_kind(arg, kObjectFloat);

    struct Named {
        const char* module;
        PyObject* type_name;
        int32_t kind;
    };
    const Named named[] = {
        {"decimal", PyWrpIdTypeName_DecimalTuple, kObjectDecimalTuple},
        {"decimal", PyWrpIdTypeName_Decimal, kObjectDecimal},
        {"uuid", PyWrpIdTypeName_Uuid, kObjectUuid},
    };
    for (const Named& type : named) {
        const int is_instance = fn_is_instance_of_named_type(obj, type.module, type.type_name);
        if (is_instance < 0)
            return 0;
        if (is_instance)
            return set_kind(arg, type.kind);
    }
    // Negative means an error is set, 0 means no datetime type, and a positive result is itself
    // the kind to store.
    const int datetime_kind = fn_py_datetime_variant_kind(obj);
    if (datetime_kind < 0)
        return 0;
    if (datetime_kind > 0)
        return set_kind(arg, datetime_kind);

    if (PyUnicode_Check(obj))
        return set_kind(arg, kObjectString);
    if ((PyBytes_Check(obj) || PyByteArray_Check(obj) || Py_TYPE(obj) == &PyMemoryView_Type) && PyObject_CheckBuffer(obj))
        return set_kind(arg, kObjectBytes);
    // Only exact lists and tuples match; an instance of a subclass goes on to the wrapper test and
    // normally ends in the TypeError.
    if (PyList_CheckExact(obj))
        return set_kind(arg, kObjectList);
    if (PyTuple_CheckExact(obj))
        return set_kind(arg, kObjectTuple);

    const int handle_kind = wrapper_kind(obj);
    if (handle_kind >= 0) {
        void* handle = fn_clr_handle(obj);
        // A wrapper whose handle is null is refused with the same TypeError as an unknown type.
        if (handle) {
            arg->value = handle;
            return set_kind(arg, handle_kind == kClrStructHandle ? kObjectClrStruct : kObjectClrClass);
        }
    }
    PyErr_SetString(PyExc_TypeError, "unknown variant type");
    return 0;
}

int32_t fn_try_write_py_tpo(void* handle, int64_t type_key, PyObject** out) noexcept {
    *out = nullptr;
    if (!handle) {
        Py_INCREF(Py_None);
        *out = Py_None;
        return 1;
    }
    PyTypeObject* type = nullptr;
    // The function is noexcept, so a C++ exception that left it would end the process; it becomes
    // MemoryError instead.
    try {
        type = get_py_type_object_by_obj(handle, type_key);
    } catch (...) {
        PyErr_NoMemory();
    }
    if (!type) {
        // Tells a failed lookup (-1) from an unregistered type (0), and is read before the release
        // so that the release cannot affect the answer.
        const bool failed = PyErr_Occurred() != nullptr;
        fn_release_clr_handle(handle, kClrObjectHandle);
        return failed ? -1 : 0;
    }
    *out = fn_py_clr_type_generic_new(handle, type);
    return *out ? 1 : -1;
}

PyObject* fn_write_py_tpo(void* handle, int64_t type_key) noexcept {
    PyObject* result = nullptr;
    // A result of -1 already carries its own error, so only 0 needs one here.
    if (fn_try_write_py_tpo(handle, type_key, &result) == 0)
        PyErr_SetString(PyExc_TypeError, "unknown wrapper type");
    return result;
}

int fn_py_unknown_to_clr_unknown(PyObject* obj, void** out) {
    if (wrapper_kind(obj) < 0) {
        PyErr_Format(PyExc_TypeError, "can't build Object from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = fn_clr_handle(obj);
    return 1;
}

PyObject* fn_py_return_none() noexcept { Py_RETURN_NONE; }

int fn_conv_py_nullable_to_clr_nullable(PyObject* obj, PyNullableArg* arg) {
    // has_value is not cleared here, so the caller must start it at 0.
    if (obj == Py_None)
        return 1;
    if (arg->converter(obj, arg->target) != 1)
        return 0;
    arg->has_value = 1;
    return 1;
}

int fn_conv_py_parbyref_to_clr_parbyref(PyObject* obj, PyParamByRef* arg) {
    if (!PyList_CheckExact(obj)) {
        PyErr_Format(PyExc_TypeError, "argument should be empty list or list contains default value, not '%.200s'",
                     Py_TYPE(obj)->tp_name);
        return 0;
    }
    arg->list = obj;
    if (PyList_GET_SIZE(obj) == 0)
        return 1;
    PyObject* item = PyList_GET_ITEM(obj, 0);
    if (item == Py_None)
        return 1;
    // The list only lends its item, and a converter that runs Python code could change the list,
    // so a reference is held across the call.
    Py_INCREF(item);
    const int result = arg->converter(item, arg->target);
    Py_DECREF(item);
    return result == 1 ? 1 : 0;
}

int fn_push_parbyref_outvalue(PyObject* list, PyObject* value) noexcept {
    if (!value)
        return -1;
    const Py_ssize_t size = PyList_Size(list);
    if (size < 0) {
        Py_DECREF(value);
        return -1;
    }
    // PyList_SetItem takes over the reference even when it fails, while PyList_Append adds its
    // own, hence the release only after the append.
    if (size > 0)
        return PyList_SetItem(list, 0, value);
    const int result = PyList_Append(list, value);
    Py_DECREF(value);
    return result;
}
