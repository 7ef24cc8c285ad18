#include "py_clr_object.h"

#include <new>

#include "exchange_host.h"
#include "object_host.h"
#include "py_errors.h"
#include "py_identifiers.h"

namespace {

void dealloc_wrapper(PyObject* self, int kind) {
    auto* wrapper = reinterpret_cast<PyClrObject*>(self);
    if (void* handle = wrapper->handle) {
        wrapper->handle = nullptr;
        fn_release_clr_handle(handle, kind);
    }
    Py_TYPE(self)->tp_free(self);
}

PyObject* compare_handles(void* left, void* right, int op, int kind) {
    if (op != Py_EQ && op != Py_NE) Py_RETURN_NOTIMPLEMENTED;
    bool equal;
    if (left == right) {
        equal = true;
    } else if (!left || !right) {
        equal = false;
    } else {
        auto* host = ObjectHost::get_instance();
        equal = kind == kClrStructHandle ? host->equals_of_stc(left, right) : host->equals_of_obj(left, right);
        if (PyErr_Occurred()) return nullptr;
    }
    return PyBool_FromLong(equal == (op == Py_EQ));
}

PyObject* compare_wrappers(PyObject* self, PyObject* other, int op, PyTypeObject* type, int kind) {
    // The real type, not __class__: only a true wrapper's memory holds a handle.
    if ((op != Py_EQ && op != Py_NE) || !PyObject_TypeCheck(other, type)) Py_RETURN_NOTIMPLEMENTED;
    void* left = fn_clr_handle(self);
    void* right = fn_clr_handle(other);
    if (!left || !right) return PyBool_FromLong((self == other) == (op == Py_EQ));
    return compare_handles(left, right, op, kind);
}

Py_hash_t hash_wrapper(PyObject* self, int kind) {
    void* handle = fn_clr_handle(self);
    if (!handle) return _Py_HashPointer(self);
    auto* host = ObjectHost::get_instance();
    int32_t code = kind == kClrStructHandle ? host->get_hash_code_of_stc(handle) : host->get_hash_code_of_obj(handle);
    if (PyErr_Occurred()) return -1;
    return code == -1 ? -2 : static_cast<Py_hash_t>(code);
}

PyObject* default_text(PyObject* self) {
    return PyUnicode_FromFormat("<%s object at %p>", Py_TYPE(self)->tp_name, self);
}

PyObject* text_of_wrapper(PyObject* self, int kind) {
    void* handle = fn_clr_handle(self);
    if (!handle) return default_text(self);

    PyObject *saved_type, *saved_value, *saved_tb;
    PyErr_Fetch(&saved_type, &saved_value, &saved_tb);

    PyObject* text = nullptr;
    auto* host = ObjectHost::get_instance();
    int32_t status = kind == kClrStructHandle ? host->to_string_of_stc(handle, &text) : host->to_string_of_obj(handle, &text);
    PyObject* result;
    if (status == 1 && text) {
        result = text;
    } else {
        Py_XDECREF(text);
        result = PyErr_Occurred() ? nullptr : default_text(self);
    }

    if (saved_type) {
        if (PyErr_Occurred()) PyErr_WriteUnraisable(PyWrpIdTraceBack_FormatExceptionWarning);
        PyErr_Restore(saved_type, saved_value, saved_tb);
    }
    return result;
}

}  // namespace

void wrapClrObject_tp_dealloc(PyObject* self) { dealloc_wrapper(self, kClrObjectHandle); }
void wrapClrStruct_tp_dealloc(PyObject* self) { dealloc_wrapper(self, kClrStructHandle); }

PyObject* wrapClrObject_tp_richcompare(void* left, void* right, int op) {
    return compare_handles(left, right, op, kClrObjectHandle);
}
PyObject* wrapClrStruct_tp_richcompare(void* left, void* right, int op) {
    return compare_handles(left, right, op, kClrStructHandle);
}

Py_hash_t wrapClrObject_hash(PyObject* self) { return hash_wrapper(self, kClrObjectHandle); }
Py_hash_t wrapClrStruct_hash(PyObject* self) { return hash_wrapper(self, kClrStructHandle); }

PyObject* wrapClrObject_str(PyObject* self) { return text_of_wrapper(self, kClrObjectHandle); }
PyObject* wrapClrStruct_str(PyObject* self) { return text_of_wrapper(self, kClrStructHandle); }

int wrapClrObject_tp_init_fault(PyObject*, PyObject*, PyObject*) {
    PyErr_SetString(PyExc_TypeError, "type has no available constructor");
    return -1;
}

PyObject* fn_clr_object_richcompare(PyObject* self, PyObject* other, int op, PyTypeObject* type) {
    return compare_wrappers(self, other, op, type, kClrObjectHandle);
}
PyObject* fn_clr_struct_richcompare(PyObject* self, PyObject* other, int op, PyTypeObject* type) {
    return compare_wrappers(self, other, op, type, kClrStructHandle);
}

bool fn_is_this_module_clr_object(PyObject* obj) { return Py_TYPE(obj)->tp_dealloc == wrapClrObject_tp_dealloc; }

bool fn_is_this_module_clr_instance(PyObject* obj, int* kind) {
    destructor dealloc = Py_TYPE(obj)->tp_dealloc;
    if (dealloc == wrapClrObject_tp_dealloc) {
        *kind = kClrObjectHandle;
        return true;
    }
    if (dealloc == wrapClrStruct_tp_dealloc) {
        *kind = kClrStructHandle;
        return true;
    }
    return false;
}

int fn_clr_type_handle_kind(PyTypeObject* type) {
    for (PyTypeObject* t = type; t; t = t->tp_base) {
        if (t->tp_dealloc == wrapClrStruct_tp_dealloc) return kClrStructHandle;
        if (t->tp_dealloc == wrapClrObject_tp_dealloc) return kClrObjectHandle;
    }
    return kClrObjectHandle;
}

void fn_release_clr_handle(void* handle, int kind) noexcept {
    if (!handle) return;
    PyObject *saved_type, *saved_value, *saved_tb;
    PyErr_Fetch(&saved_type, &saved_value, &saved_tb);
    auto* host = ExchangeHost::get_instance();
    if (kind == kClrStructHandle)
        host->free_struct(handle);
    else
        host->free_instance(handle);
    if (PyErr_Occurred()) PyErr_WriteUnraisable(nullptr);
    PyErr_Restore(saved_type, saved_value, saved_tb);
}

PyObject* fn_py_clr_type_generic_new(void* handle, PyTypeObject* type) {
    PyObject* obj = nullptr;
    if (type->tp_new)
        obj = type->tp_new(type, nullptr, nullptr);
    else
        PyErr_Format(PyExc_TypeError, "cannot create '%.100s' instances", type->tp_name);
    if (!obj) {
        fn_release_clr_handle(handle, fn_clr_type_handle_kind(type));
        return nullptr;
    }
    reinterpret_cast<PyClrObject*>(obj)->handle = handle;
    return obj;
}

void fn_py_clr_object_store_handle(PyObject* self, void* handle) noexcept {
    auto* wrapper = reinterpret_cast<PyClrObject*>(self);
    void* previous = wrapper->handle;
    wrapper->handle = handle;
    if (previous && previous != handle) fn_release_clr_handle(previous, fn_clr_type_handle_kind(Py_TYPE(self)));
}

PyObject* fn_raise_host_state(const PyHostState& state) {
    PyErr_SetString(PyExc_TypeError, state.error.c_str());
    if (state.dependency_not_valid)
        PyShlErr_ChainFormat(PyExc_TypeError, "one or more refereced type is not initialized");
    return nullptr;
}

bool fn_py_clr_type_ensure_valid(const PyHostState* state) {
    if (!state) {
        PyErr_NoMemory();
        return false;
    }
    if (state->not_valid) {
        fn_raise_host_state(*state);
        return false;
    }
    return true;
}

PyObject* fn_py_clr_type_checked_new(const PyHostState* state, PyTypeObject* type, PyObject* args,
                                     PyObject* kwargs) {
    if (!fn_py_clr_type_ensure_valid(state)) return nullptr;
    PyObject* obj = PyType_GenericNew(type, args, kwargs);
    if (obj) reinterpret_cast<PyClrObject*>(obj)->handle = nullptr;
    return obj;
}

namespace velmora_detail {

void fill_host_state(PyHostState& state, bool own_not_valid, const std::string& own_error,
                     const PyHostProbe* probes, std::size_t count) {
    if (own_not_valid) {
        state.error = own_error;
        state.not_valid = true;
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (probes[i](state.error)) {
            state.not_valid = true;
            state.dependency_not_valid = true;
            return;
        }
    }
}

bool report_host_state(const PyHostState* state, std::string& error) {
    if (!state) throw std::bad_alloc();
    if (!state->not_valid) return false;
    error = state->error;
    return true;
}

}  // namespace velmora_detail
