/*
 * Common groundwork for the wrapper types: it prepares their type objects, turns results and
 * errors of .NET calls into Python conventions, narrows sizes to Int32 and decides which Python
 * values may stand for a .NET interface or class. The two shape converters answer through a
 * VariantArg that holds either a .NET handle or the Python object itself. The object is stored
 * without a new reference, so it must outlive the VariantArg.
 */
#include "py_interop_wrapper_base.h"

#include "py_module_protocol.h"
#include "py_types_map.h"

// Fills the shared slots only and returns the type by value. Readying is left for the object at
// its final address, because the interpreter keeps pointers to a readied type.
PyTypeObject fn_interop_wrapper_type(const char* short_name, newfunc tp_new, richcmpfunc tp_richcompare,
                                     Py_ssize_t basicsize) {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = short_name;
    type.tp_basicsize = basicsize;
    type.tp_dealloc = wrapClrObject_tp_dealloc;
    type.tp_hash = wrapClrObject_hash;
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    type.tp_richcompare = tp_richcompare;
    type.tp_init = wrapClrObject_tp_init_fault;
    type.tp_new = tp_new;
    return type;
}

int fn_interop_type_ready(PyTypeObject* type) {
    if (type->tp_flags & Py_TPFLAGS_READY) return 0;
    return PyShType_Ready(type);
}

// Takes over `handle`: when the type cannot be readied no wrapper will own it, so it is released
// here.
PyObject* fn_interop_wrap_handle(void* handle, PyTypeObject* type) {
    if (fn_interop_type_ready(type) < 0) {
        fn_release_clr_handle(handle, kClrObjectHandle);
        return nullptr;
    }
    return fn_py_clr_type_generic_new(handle, type);
}

// An exception already pending is kept, as it tells more than the generic one.
PyObject* fn_clr_call_failed(const char* method) {
    if (!PyErr_Occurred()) PyErr_Format(PyExc_SystemError, "'%s' failed without reporting an error", method);
    return nullptr;
}

int fn_clr_call_failed_int(const char* method) {
    fn_clr_call_failed(method);
    return -1;
}

// Null alone is ambiguous, so the pending exception is checked first: with one the call failed,
// without one the item is a .NET null and becomes None. An item that arrives together with an
// exception is dropped, because Python does not allow a result with an error set.
PyObject* fn_take_clr_item(PyObject* item) {
    if (PyErr_Occurred()) {
        Py_XDECREF(item);
        return nullptr;
    }
    if (!item) Py_RETURN_NONE;
    return item;
}

bool fn_index_to_int32(Py_ssize_t index, int32_t* out) {
    if (!fn_fits_int32(index)) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
        return false;
    }
    *out = static_cast<int32_t>(index);
    return true;
}

// Saturates and never fails, unlike the checks around it: 2^31 becomes 2147483647.
int32_t fn_clamp_to_int32(Py_ssize_t value) {
    if (value < kInt32Min) return INT32_MIN;
    if (value > kInt32Max) return INT32_MAX;
    return static_cast<int32_t>(value);
}

bool fn_count_to_int32(Py_ssize_t count, int32_t* out) {
    if (!fn_fits_int32(count)) {
        PyErr_SetString(PyExc_OverflowError, count < 0 ? "count too small to convert to 'Int32'"
                                                       : "count too big to convert to 'Int32'");
        return false;
    }
    *out = static_cast<int32_t>(count);
    return true;
}

bool fn_interop_wrapper_kind(PyObject* value, int* kind) {
    return fn_is_this_module_clr_instance(value, kind) || fn_is_instance_has_host_markattr(value, kind);
}

namespace {

// `message` is used as a format and must hold exactly one %s, for the type name.
int refuse(PyObject* value, const char* message) {
    PyErr_Format(PyExc_TypeError, message, Py_TYPE(value)->tp_name);
    return 0;
}

int accept(VariantArg* out, int kind, void* value) {
    out->kind = kind;
    out->value = value;
    return 1;
}

}  // namespace

int fn_conv_py_to_clr_interface_shape(PyObject* value, VariantArg* out, PyTypeObject* type,
                                      PyInteropAssignableVariant assignable, PyInteropFallback fallback,
                                      const char* message) {
    if (value == Py_None) return accept(out, 0, nullptr);
    if (Py_TYPE(value) == type) return accept(out, 0, fn_clr_handle(value));

    int kind = 0;
    if (fn_is_this_module_clr_instance(value, &kind) && fn_contains_additional_ifc_markattr(value, type))
        return accept(out, kind, fn_clr_handle(value));

    if (fn_is_instance_has_host_markattr(value, &kind)) {
        VariantArg candidate = {kind, fn_clr_handle(value)};
        int answer = assignable(&candidate);
        // A negative answer means the question itself failed, so its error is passed on and not
        // replaced by the TypeError.
        if (answer < 0) return 0;
        // A host object that does not fit is refused at once and never offered to the Python
        // fallback, even if it behaves like a sequence.
        if (answer == 0) return refuse(value, message);
        *out = candidate;
        return 1;
    }

    if (fallback) {
        int python_kind = fallback(value);
        if (python_kind >= 0) return accept(out, python_kind, value);
    }
    return refuse(value, message);
}

int fn_conv_py_to_clr_class_shape(PyObject* value, VariantArg* out, PyTypeObject* type,
                                  PyInteropAssignableHandle assignable, const char* message) {
    if (value == Py_None) return accept(out, 0, nullptr);
    // Subclasses are accepted here, whereas the interface converter's shortcut wants the exact
    // type.
    if (PyObject_TypeCheck(value, type)) return accept(out, 0, fn_clr_handle(value));

    if (fn_is_object_has_host_markattr(value)) {
        void* handle = fn_clr_handle(value);
        int answer = assignable(handle);
        if (answer < 0) return 0;
        if (answer == 0) return refuse(value, message);
        return accept(out, 0, handle);
    }

    // Lists are tested first because they would also pass the sequence test and be sent as kind 3.
    if (PyList_Check(value)) return accept(out, 2, value);
    // PySequence_Check succeeds only when tp_as_sequence is set, so the length slot can be read
    // after it.
    if (PySequence_Check(value) && Py_TYPE(value)->tp_as_sequence->sq_length) return accept(out, 3, value);
    return refuse(value, message);
}
