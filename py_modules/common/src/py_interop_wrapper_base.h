#pragma once

// The shape every runtime wrapper type of "<module>._tessfold._interop"
// shares: a static type object over PyClrObject with the common slots, its
// validity check (own host class, then the runtime wrappers it builds on), a
// rich comparison limited to instances of the type, the parameter converters
// of the interface and class shapes, and the guards every operation uses
// before it calls a delegate.

#include <Python.h>

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"
#include "py_clr_object.h"

// ------------------------------------------------------------------ type objects

// A runtime wrapper type object with the common slots: PyClrObject instances
// (or `basicsize`), default flags, wrapClrObject_tp_dealloc / _hash /
// _tp_init_fault, the given new and rich comparison slots. The name is the
// short type name until the interop namespace gives it the full one.
PyTypeObject fn_interop_wrapper_type(const char* short_name, newfunc tp_new, richcmpfunc tp_richcompare,
                                     Py_ssize_t basicsize = sizeof(PyClrObject));

// The common type object of a wrapper type `Type` whose validity is
// `Validity` (a PyClrTypeValidity instantiation).
template <PyTypeObject* Type, class Validity>
PyTypeObject fn_interop_wrapper_type(const char* short_name, Py_ssize_t basicsize = sizeof(PyClrObject)) {
    return fn_interop_wrapper_type(short_name, Validity::tp_new, wrapClrObject_richcompare_slot<Type>, basicsize);
}

// Readies a runtime wrapper type that may be used before its namespace was
// built (a result .NET hands back first): 0, or -1 with the error set.
int fn_interop_type_ready(PyTypeObject* type);

// A new wrapper of a runtime type owning `handle` (released on failure).
PyObject* fn_interop_wrap_handle(void* handle, PyTypeObject* type);

// ------------------------------------------------------------------ host guards

// The host class singleton when it is bound, else NULL with TypeError
// carrying its binding message: no unbound delegate is ever called.
template <class Host>
Host* fn_bound_host() {
    Host* host = Host::get_instance();
    if (host->is_not_valid()) {
        fn_raise_host_binding(host);
        return nullptr;
    }
    return host;
}

// The failure of a delegate that reported an error status: the error .NET
// left pending, or SystemError naming the shim method when there is none.
// Always NULL / -1 through the two forms.
PyObject* fn_clr_call_failed(const char* method);
int fn_clr_call_failed_int(const char* method);

// An item a delegate handed back as a new reference: a pending error wins
// (the item is released); a null item is None.
PyObject* fn_take_clr_item(PyObject* item);

// ------------------------------------------------------------------ index narrowing

constexpr Py_ssize_t kInt32Min = INT32_MIN;
constexpr Py_ssize_t kInt32Max = INT32_MAX;

inline bool fn_fits_int32(Py_ssize_t value) { return value >= kInt32Min && value <= kInt32Max; }

// An item index for .NET: true with the narrowed value, or false with
// IndexError "list index out of range" (nothing is asked of .NET).
bool fn_index_to_int32(Py_ssize_t index, int32_t* out);
// A bound such as a start, a stop or an insertion point, clamped to int32:
// .NET clamps it to the list anyway, whose length never exceeds int32.
int32_t fn_clamp_to_int32(Py_ssize_t value);
// A count for .NET: true, or false with OverflowError.
bool fn_count_to_int32(Py_ssize_t count, int32_t* out);

// ------------------------------------------------------------------ parameter converters

// IsAssignableTo through the kind's host class: 1 true, 0 false, -1 with an
// error (host not bound, or .NET failed).
using PyInteropAssignableVariant = int (*)(VariantArg* arg);
using PyInteropAssignableHandle = int (*)(void* handle);
// The Python fallback of an interface kind: the kind to hand over (2 or 3),
// or -1 when the object does not qualify.
using PyInteropFallback = int (*)(PyObject* value);

// Calls the IsAssignableTo delegate of `Host` (taking a VariantArg*).
template <class Host>
int fn_host_assignable_variant(VariantArg* arg) {
    Host* host = fn_bound_host<Host>();
    if (!host) return -1;
    bool assignable = host->is_assignable_to(arg);
    if (PyErr_Occurred()) return -1;
    return assignable ? 1 : 0;
}

// Calls the IsAssignableTo delegate of `Host` (taking the bare handle).
template <class Host>
int fn_host_assignable_handle(void* handle) {
    Host* host = fn_bound_host<Host>();
    if (!host) return -1;
    bool assignable = host->is_assignable_to(handle);
    if (PyErr_Occurred()) return -1;
    return assignable ? 1 : 0;
}

// The interface shape (IDisposable, IEnumerable, IEnumerator, ICollection,
// IList): None {0, null}; exactly the runtime type {0, handle}; a wrapper of
// this module listing it in _additional_interfaces {its kind, handle}; a
// host-marked wrapper that .NET finds assignable {its kind, handle}; then the
// kind's Python fallback; else TypeError `message` % type name. "O&" result.
int fn_conv_py_to_clr_interface_shape(PyObject* value, VariantArg* out, PyTypeObject* type,
                                      PyInteropAssignableVariant assignable, PyInteropFallback fallback,
                                      const char* message);

// The class shape (Array, ArrayList, CollectionBase, ReadOnlyCollectionBase):
// None {0, null}; the runtime type or a subtype {0, handle}; a host-marked
// wrapper that .NET finds assignable {0, handle}; a list or list subclass
// {2, it}; a sequence with a length slot {3, it}; else TypeError.
int fn_conv_py_to_clr_class_shape(PyObject* value, VariantArg* out, PyTypeObject* type,
                                  PyInteropAssignableHandle assignable, const char* message);

// The handle kind of a wrapper of this module or of any module (host
// marker), for handing the wrapper itself to .NET: true with kind 0 or 1.
bool fn_interop_wrapper_kind(PyObject* value, int* kind);
