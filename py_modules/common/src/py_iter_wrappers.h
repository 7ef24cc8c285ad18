#pragma once

// _IterableWrapper (a .NET IEnumerable) and _IterWrapper (a .NET IEnumerator).

#include <Python.h>

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"
#include "py_clr_object.h"
#include "py_types_map.h"

// "Velmora.Tessfold.Interop.SiApiEnumerable".
class PyHost_ph_Iterable : public HostSingleton<PyHost_ph_Iterable> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiEnumerable";

    // Status below zero: failed (an error is pending); else `out` holds the
    // enumerator's handle (owned by the caller) and type key.
    int32_t get_enumerator(void* handle, PyObjectOutArg* out) const { return m_get_enumerator(handle, out); }
    void* create_instance_from_py_iterable(void* pointer) const { return m_create_instance_from_py_iterable(pointer); }
    bool is_assignable_to(VariantArg* arg) const { return m_is_assignable_to(arg); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_Iterable>;
    PyHost_ph_Iterable();

    HostDelegate<int32_t(void*, PyObjectOutArg*)> m_get_enumerator;
    HostDelegate<void*(void*)> m_create_instance_from_py_iterable;
    HostDelegate<bool(VariantArg*)> m_is_assignable_to;
    HostClassState m_host;
};

// "Velmora.Tessfold.Interop.SiApiEnumerator".
class PyHost_ph_Iter : public HostSingleton<PyHost_ph_Iter> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiEnumerator";

    // 0: *item holds the next element (a new reference); 1: exhausted;
    // other: failed.
    int32_t move_next(void* handle, PyObject** item) const { return m_move_next(handle, item); }
    bool is_assignable_to(VariantArg* arg) const { return m_is_assignable_to(arg); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_Iter>;
    PyHost_ph_Iter();

    HostDelegate<int32_t(void*, PyObject**)> m_move_next;
    HostDelegate<bool(VariantArg*)> m_is_assignable_to;
    HostClassState m_host;
};

// The instance layout of the enumerator wrappers (_IterWrapper and the
// drawing generics' _IterWrapper_<H>): a wrapper that remembers raising
// StopIteration, so that it keeps raising it without calling .NET again, as
// Python's iterators do (a .NET enumerator whose collection changed since
// would throw instead).
struct PyClrIterObject {
    PyClrObject base;
    bool exhausted;
};

// The enumerator wrapper has raised StopIteration before (false for a
// wrapper without the iterator layout).
bool fn_iter_exhausted(PyObject* self);
// Raises StopIteration and remembers it; NULL.
PyObject* fn_iter_finish(PyObject* self);

extern PyTypeObject wrpPye_tyds_IterableWrapper;
extern PyTypeObject wrpPye_tyds_IterWrapper;

// Validity of the kinds (their own host class only).
bool wrpPye_is_not_valid_iterable(std::string& error);
bool wrpPye_is_not_valid_iter(std::string& error);

// "O&" converters for IEnumerable and IEnumerator parameters: a Python
// iterable (resp. iterator) is handed over as kind 2.
int wrpPye_conv_py_to_clr_iterable(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_iter(PyObject* value, VariantArg* out);

// iter() of every .NET enumerable wrapper: an _IterWrapper (or the most
// derived registered enumerator type that lists it), None for a null one.
PyObject* wrpPye_bltp_iterable_iter(PyObject* self);
// iter() of an enumerator: the enumerator itself.
PyObject* wrpPye_bltp_iter_iter(PyObject* self);
PyObject* wrpPye_bltp_iter_iternext(PyObject* self);
