#pragma once

// _ArrayWrapper (a .NET System.Array of any element type: fixed length) and
// _ArrListWrapper (a .NET ArrayList): Python list behaviour through their own
// shim classes. _ArrayWrapper is also the Python base of every generated
// typed array.

#include <Python.h>

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"

// "Velmora.Tessfold.Interop.SiApiArray". Indices, counts and steps are int32.
// Item statuses: 0 done (item stored), 2 index out of range, other failed.
class PyHost_ph_Array : public HostSingleton<PyHost_ph_Array> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiArray";

    int32_t sq_length(void* handle) const { return m_sq_length(handle); }
    int32_t sq_contains(void* handle, VariantArg* value) const { return m_sq_contains(handle, value); }
    int32_t sq_item(void* handle, int32_t index, PyObject** item) const { return m_sq_item(handle, index, item); }
    PyObject* sq_item_nocheck(void* handle, int32_t index) const { return m_sq_item_nocheck(handle, index); }
    int32_t sq_ssitem(void* handle, int32_t index, VariantArg* value) const { return m_sq_ssitem(handle, index, value); }
    void sq_ssitem_nocheck(void* handle, int32_t index, VariantArg* value) const {
        m_sq_ssitem_nocheck(handle, index, value);
    }
    // MpSetItems; 1: done by .NET.
    int32_t mp_subscript(void* handle, VariantArg* source, int32_t start, int32_t length, int32_t step) const {
        return m_mp_subscript(handle, source, start, length, step);
    }
    void reverse(void* handle) const { m_reverse(handle); }
    void sort(void* handle, int32_t reverse) const { m_sort(handle, reverse); }
    // Negative: not found.
    int32_t index_by(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                     VariantArg* value) const {
        return m_index_by(handle, has_start, start, has_stop, stop, value);
    }
    int32_t count_of(void* handle, VariantArg* value) const { return m_count_of(handle, value); }
    bool is_assignable_to(void* handle) const { return m_is_assignable_to(handle); }
    void* create_instance_from_py_list(void* pointer) const { return m_create_instance_from_py_list(pointer); }
    void* create_instance_from_py_sequence(void* pointer) const { return m_create_instance_from_py_sequence(pointer); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_Array>;
    PyHost_ph_Array();

    HostDelegate<int32_t(void*)> m_sq_length;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_contains;
    HostDelegate<int32_t(void*, int32_t, PyObject**)> m_sq_item;
    HostDelegate<PyObject*(void*, int32_t)> m_sq_item_nocheck;
    HostDelegate<int32_t(void*, int32_t, VariantArg*)> m_sq_ssitem;
    HostDelegate<void(void*, int32_t, VariantArg*)> m_sq_ssitem_nocheck;
    HostDelegate<int32_t(void*, VariantArg*, int32_t, int32_t, int32_t)> m_mp_subscript;
    HostDelegate<void(void*)> m_reverse;
    HostDelegate<void(void*, int32_t)> m_sort;
    HostDelegate<int32_t(void*, int32_t, int32_t, int32_t, int32_t, VariantArg*)> m_index_by;
    HostDelegate<int32_t(void*, VariantArg*)> m_count_of;
    HostDelegate<bool(void*)> m_is_assignable_to;
    HostDelegate<void*(void*)> m_create_instance_from_py_list;
    HostDelegate<void*(void*)> m_create_instance_from_py_sequence;
    HostClassState m_host;
};

// "Velmora.Tessfold.Interop.SiApiArrayList". Indices, counts and steps are int32.
class PyHost_ph_ArrList : public HostSingleton<PyHost_ph_ArrList> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiArrayList";

    int32_t sq_length(void* handle) const { return m_sq_length(handle); }
    void add(void* handle, VariantArg* value) const { m_add(handle, value); }
    // 0: not found.
    int32_t remove(void* handle, VariantArg* value) const { return m_remove(handle, value); }
    void clear(void* handle) const { m_clear(handle); }
    int32_t sq_contains(void* handle, VariantArg* value) const { return m_sq_contains(handle, value); }
    int32_t sq_item(void* handle, int32_t index, PyObject** item) const { return m_sq_item(handle, index, item); }
    PyObject* sq_item_nocheck(void* handle, int32_t index) const { return m_sq_item_nocheck(handle, index); }
    int32_t sq_ssitem(void* handle, int32_t index, VariantArg* value) const { return m_sq_ssitem(handle, index, value); }
    void sq_ssitem_nocheck(void* handle, int32_t index, VariantArg* value) const {
        m_sq_ssitem_nocheck(handle, index, value);
    }
    void insert(void* handle, int32_t index, VariantArg* value) const { m_insert(handle, index, value); }
    int32_t remove_at(void* handle, int32_t index) const { return m_remove_at(handle, index); }
    // 0 item stored, 1 empty list, 2 index out of range, other failed.
    int32_t pop(void* handle, int32_t argc, int32_t index, PyObject** item) const {
        return m_pop(handle, argc, index, item);
    }
    // 1: done by .NET.
    int32_t sq_inplace_concat(void* handle, VariantArg* other) const { return m_sq_inplace_concat(handle, other); }
    void sq_inplace_repeat(void* handle, int32_t count) const { m_sq_inplace_repeat(handle, count); }
    // MpSetItems; 1: done by .NET.
    int32_t mp_subscript(void* handle, VariantArg* source, int32_t start, int32_t length, int32_t step) const {
        return m_mp_subscript(handle, source, start, length, step);
    }
    // MpRemoveItems.
    void mp_remove(void* handle, int32_t start, int32_t length, int32_t step) const {
        m_mp_remove(handle, start, length, step);
    }
    void reverse(void* handle) const { m_reverse(handle); }
    void sort(void* handle, int32_t reverse) const { m_sort(handle, reverse); }
    int32_t index_by(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                     VariantArg* value) const {
        return m_index_by(handle, has_start, start, has_stop, stop, value);
    }
    int32_t count_of(void* handle, VariantArg* value) const { return m_count_of(handle, value); }
    void ensure_capacity(void* handle, int32_t count) const { m_ensure_capacity(handle, count); }
    bool is_assignable_to(void* handle) const { return m_is_assignable_to(handle); }
    void* create_instance_from_py_list(void* pointer) const { return m_create_instance_from_py_list(pointer); }
    void* create_instance_from_py_sequence(void* pointer) const { return m_create_instance_from_py_sequence(pointer); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_ArrList>;
    PyHost_ph_ArrList();

    HostDelegate<int32_t(void*)> m_sq_length;
    HostDelegate<void(void*, VariantArg*)> m_add;
    HostDelegate<int32_t(void*, VariantArg*)> m_remove;
    HostDelegate<void(void*)> m_clear;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_contains;
    HostDelegate<int32_t(void*, int32_t, PyObject**)> m_sq_item;
    HostDelegate<PyObject*(void*, int32_t)> m_sq_item_nocheck;
    HostDelegate<int32_t(void*, int32_t, VariantArg*)> m_sq_ssitem;
    HostDelegate<void(void*, int32_t, VariantArg*)> m_sq_ssitem_nocheck;
    HostDelegate<void(void*, int32_t, VariantArg*)> m_insert;
    HostDelegate<int32_t(void*, int32_t)> m_remove_at;
    HostDelegate<int32_t(void*, int32_t, int32_t, PyObject**)> m_pop;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_inplace_concat;
    HostDelegate<void(void*, int32_t)> m_sq_inplace_repeat;
    HostDelegate<int32_t(void*, VariantArg*, int32_t, int32_t, int32_t)> m_mp_subscript;
    HostDelegate<void(void*, int32_t, int32_t, int32_t)> m_mp_remove;
    HostDelegate<void(void*)> m_reverse;
    HostDelegate<void(void*, int32_t)> m_sort;
    HostDelegate<int32_t(void*, int32_t, int32_t, int32_t, int32_t, VariantArg*)> m_index_by;
    HostDelegate<int32_t(void*, VariantArg*)> m_count_of;
    HostDelegate<void(void*, int32_t)> m_ensure_capacity;
    HostDelegate<bool(void*)> m_is_assignable_to;
    HostDelegate<void*(void*)> m_create_instance_from_py_list;
    HostDelegate<void*(void*)> m_create_instance_from_py_sequence;
    HostClassState m_host;
};

extern PyTypeObject wrpPye_tyds_ArrayWrapper;
extern PyTypeObject wrpPye_tyds_ArrListWrapper;

// The cached aggregate validity: own host class, then iterable.
bool wrpPye_is_not_valid_array(std::string& error);
bool wrpPye_is_not_valid_arrlist(std::string& error);

// "O&" converters of the class shape: "can't build Array value from '%s'",
// "can't build ArrayList value from '%s'".
int wrpPye_conv_py_to_clr_array(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_arrlist(PyObject* value, VariantArg* out);

// Object-list callbacks: a new wrapper owning `handle` (None for null; the
// handle is released when the wrapper cannot be made).
PyObject* fn_clbk_olist_write_clr_arrlist(void* handle) noexcept;
PyObject* fn_clbk_olist_write_clr_array(void* handle) noexcept;
