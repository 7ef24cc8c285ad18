#pragma once

#include <Python.h>

#include <cstddef>
#include <new>
#include <string>

// The instance layout of every wrapper of a .NET object or of a .NET struct
// held by handle. Only the stream and enumerator wrappers add fields.
struct PyClrObject {
    PyObject_HEAD
    void* handle;  // owned; null until a constructor or a result stores one
};

// Kinds of handle, a property of the wrapper type.
constexpr int kClrObjectHandle = 0;  // released with ExchangeHost::free_instance
constexpr int kClrStructHandle = 1;  // released with ExchangeHost::free_struct

inline void* fn_clr_handle(PyObject* wrapper) { return reinterpret_cast<PyClrObject*>(wrapper)->handle; }

// ------------------------------------------------------------------ slots

// Release the handle (if any) and free the object.
void wrapClrObject_tp_dealloc(PyObject* self);
void wrapClrStruct_tp_dealloc(PyObject* self);

// Equality of two handles through .NET: True/False/NotImplemented (ordering),
// or NULL with the .NET error. The same pointer (both null included) is equal
// without asking .NET; a null handle never equals a live one.
PyObject* wrapClrObject_tp_richcompare(void* left, void* right, int op);
PyObject* wrapClrStruct_tp_richcompare(void* left, void* right, int op);

// The .NET hash code (-1 becomes -2); -1 with the .NET error. A wrapper
// without a handle hashes by identity.
Py_hash_t wrapClrObject_hash(PyObject* self);
Py_hash_t wrapClrStruct_hash(PyObject* self);

// The .NET ToString text, or "<T object at 0x...>" when .NET gives none (and
// for a wrapper without a handle). Installed as tp_repr.
PyObject* wrapClrObject_str(PyObject* self);
PyObject* wrapClrStruct_str(PyObject* self);

// tp_init of interfaces and of classes without a public constructor.
int wrapClrObject_tp_init_fault(PyObject* self, PyObject* args, PyObject* kwargs);

// The tp_richcompare of a wrapper type whose instances are `type`: operands
// that are not real instances of it give NotImplemented; wrappers without a
// handle compare by identity; the rest go to the handle-level comparison.
PyObject* fn_clr_object_richcompare(PyObject* self, PyObject* other, int op, PyTypeObject* type);
PyObject* fn_clr_struct_richcompare(PyObject* self, PyObject* other, int op, PyTypeObject* type);

template <PyTypeObject* Type>
PyObject* wrapClrObject_richcompare_slot(PyObject* self, PyObject* other, int op) {
    return fn_clr_object_richcompare(self, other, op, Type);
}
template <PyTypeObject* Type>
PyObject* wrapClrStruct_richcompare_slot(PyObject* self, PyObject* other, int op) {
    return fn_clr_struct_richcompare(self, other, op, Type);
}

// ------------------------------------------------------------------ wrappers of this module

// A wrapper of an object handle made by this module's runtime (by its
// deallocation slot; another module's wrappers are recognised by the host
// marker instead).
bool fn_is_this_module_clr_object(PyObject* obj);
// A wrapper made by this module; *kind is written only when true.
bool fn_is_this_module_clr_instance(PyObject* obj, int* kind);

// The kind of handle the instances of a wrapper type (or of a Python
// subclass of one) hold.
int fn_clr_type_handle_kind(PyTypeObject* type);

// Releases a handle of that kind. An error the release raises is reported as
// unraisable; an error pending before is kept.
void fn_release_clr_handle(void* handle, int kind) noexcept;

// A new wrapper of `type` holding `handle` (taken over) without running a
// .NET constructor; when the type refuses the instance (see the validity
// check below) or memory runs out, the handle is released and NULL returned.
PyObject* fn_py_clr_type_generic_new(void* handle, PyTypeObject* type);

// Stores the handle a constructor returned and releases the one held before,
// so that calling __init__ again leaks nothing.
void fn_py_clr_object_store_handle(PyObject* self, void* handle) noexcept;

// ------------------------------------------------------------------ validity

// Cached validity of one wrapper type, filled on the first attempt to create
// an instance and never recomputed.
struct PyHostState {
    bool not_valid = false;
    bool dependency_not_valid = false;  // the failure lies in a type it depends on
    std::string error;                  // binding error text of the failed table
};

// Validity test of a type another type depends on: true when it cannot be
// used, with its binding error text copied into `error`. It may throw
// std::bad_alloc (copying the text); the validity check below catches it.
using PyHostProbe = bool (*)(std::string& error);

// Raises the state's failure (TypeError with the binding text, chained
// "one or more refereced type is not initialized" for a dependency); NULL.
PyObject* fn_raise_host_state(const PyHostState& state);

// True when the state says the type can be used; else false with its failure
// raised (MemoryError for a missing state).
bool fn_py_clr_type_ensure_valid(const PyHostState* state);

// tp_new of a wrapper type after its validity check: NULL (raised) when the
// state is not valid or missing, else a new instance without a handle.
PyObject* fn_py_clr_type_checked_new(const PyHostState* state, PyTypeObject* type, PyObject* args,
                                     PyObject* kwargs);

namespace velmora_detail {
void fill_host_state(PyHostState& state, bool own_not_valid, const std::string& own_error,
                     const PyHostProbe* probes, std::size_t count);
bool report_host_state(const PyHostState* state, std::string& error);
}  // namespace velmora_detail

// Raises the binding failure of a host that is not valid: MemoryError when
// its binding ran out of memory (it binds again on its next use), else
// TypeError with the binding message.
template <class Host>
void fn_raise_host_binding(const Host* host) {
    if (Host::binding_interrupted())
        PyErr_NoMemory();
    else
        PyErr_SetString(PyExc_TypeError, host->error_msg().c_str());
}

// The probe of a type that reports its own delegate table only (interfaces).
template <class Host>
bool fn_host_is_not_valid(std::string& error) {
    auto* host = Host::get_instance();
    if (!host->is_not_valid()) return false;
    if (Host::binding_interrupted()) throw std::bad_alloc();
    error = host->error_msg();
    return true;
}

// The aggregate host state of a wrapper type: its own host class `Host`
// first, then `Dependencies` in order (for a class its base class's probe,
// then its interfaces'; for an interface the interfaces it extends; for a
// runtime wrapper the runtime wrappers it builds on). A generated type names
// it once,
//     using wrpPy_validity = PyClrTypeValidity<PyHost_cs_H_T, &wrpPy_is_not_valid_Base>;
// sets `.tp_new = wrpPy_validity::tp_new`, and exports its probe
// (`wrpPy_validity::is_not_valid` for a class, whose record is transitive;
// fn_host_is_not_valid<PyHost_cs_H_T> for an interface).
template <class Host, PyHostProbe... Dependencies>
struct PyClrTypeValidity {
    // The record, made on first use; null only when it could not be made
    // (no memory), in which case it is tried again next time.
    static const PyHostState* get_aggregate_host_state() noexcept {
        try {
            static const PyHostState state = make();
            return &state;
        } catch (...) {
            return nullptr;
        }
    }

    static bool is_not_valid(std::string& error) {
        return velmora_detail::report_host_state(get_aggregate_host_state(), error);
    }

    static PyObject* tp_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
        return fn_py_clr_type_checked_new(get_aggregate_host_state(), type, args, kwargs);
    }

    // For static getters and static methods: true, or false with the
    // state's failure raised.
    static bool ensure_valid() { return fn_py_clr_type_ensure_valid(get_aggregate_host_state()); }

private:
    static PyHostState make() {
        PyHostState state;
        auto* host = Host::get_instance();
        if (Host::binding_interrupted()) throw std::bad_alloc();  // not .NET's answer: not kept
        static constexpr PyHostProbe probes[] = {Dependencies..., nullptr};
        velmora_detail::fill_host_state(state, host->is_not_valid(), host->error_msg(), probes,
                                        sizeof...(Dependencies));
        return state;
    }
};
