#pragma once

// _IColWrapper (a .NET ICollection) and _IListWrapper (a .NET IList): Python
// sequence behaviour over the .NET collection. The slot and method functions
// are shared by pointer with _ColBaseWrapper, _RoColBaseWrapper and every
// generated collection class.

#include <Python.h>

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"

// "Velmora.Tessfold.Interop.SiApiCntCollection".
class PyHost_ph_ICol : public HostSingleton<PyHost_ph_ICol> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiCntCollection";

    int32_t sq_length(void* handle) const { return m_sq_length(handle); }
    int32_t sq_contains(void* handle, VariantArg* value) const { return m_sq_contains(handle, value); }
    int32_t count_of(void* handle, VariantArg* value) const { return m_count_of(handle, value); }
    void* create_instance_from_py_list(void* pointer) const { return m_create_instance_from_py_list(pointer); }
    void* create_instance_from_py_iterable(void* pointer) const { return m_create_instance_from_py_iterable(pointer); }
    bool is_assignable_to(VariantArg* arg) const { return m_is_assignable_to(arg); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_ICol>;
    PyHost_ph_ICol();

    HostDelegate<int32_t(void*)> m_sq_length;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_contains;
    HostDelegate<int32_t(void*, VariantArg*)> m_count_of;
    HostDelegate<void*(void*)> m_create_instance_from_py_list;
    HostDelegate<void*(void*)> m_create_instance_from_py_iterable;
    HostDelegate<bool(VariantArg*)> m_is_assignable_to;
    HostClassState m_host;
};

// "Velmora.Tessfold.Interop.SiApiCntList". Indices, counts and steps are int32.
class PyHost_ph_IList : public HostSingleton<PyHost_ph_IList> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiCntList";

    // Statuses: 0 done (item stored), 2 index out of range, other failed.
    int32_t sq_item(void* handle, int32_t index, PyObject** item) const { return m_sq_get_item(handle, index, item); }
    PyObject* sq_item_nocheck(void* handle, int32_t index) const { return m_sq_get_item_nocheck(handle, index); }
    int32_t sq_ssitem(void* handle, int32_t index, VariantArg* value) const { return m_sq_set_item(handle, index, value); }
    void sq_ssitem_nocheck(void* handle, int32_t index, VariantArg* value) const {
        m_sq_set_item_nocheck(handle, index, value);
    }
    void add(void* handle, VariantArg* value) const { m_add(handle, value); }
    void insert(void* handle, int32_t index, VariantArg* value) const { m_insert(handle, index, value); }
    // 0: not found.
    int32_t remove(void* handle, VariantArg* value) const { return m_remove(handle, value); }
    int32_t remove_at(void* handle, int32_t index) const { return m_remove_at(handle, index); }
    // 0 item stored, 1 empty list, 2 index out of range, other failed.
    int32_t pop(void* handle, int32_t argc, int32_t index, PyObject** item) const {
        return m_pop(handle, argc, index, item);
    }
    void clear(void* handle) const { m_clear(handle); }
    // 1: done by .NET.
    int32_t sq_inplace_concat(void* handle, VariantArg* other) const { return m_sq_inplace_concat(handle, other); }
    void sq_inplace_repeat(void* handle, int32_t count) const { m_sq_inplace_repeat(handle, count); }
    // 1: done by .NET.
    int32_t mp_subscript(void* handle, VariantArg* source, int32_t start, int32_t length, int32_t step) const {
        return m_mp_set_items(handle, source, start, length, step);
    }
    void mp_remove(void* handle, int32_t start, int32_t length, int32_t step) const {
        m_mp_remove_items(handle, start, length, step);
    }
    void reverse(void* handle) const { m_reverse(handle); }
    void sort(void* handle, int32_t reverse) const { m_sort(handle, reverse); }
    // Negative: not found.
    int32_t index_by(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                     VariantArg* value) const {
        return m_index_by(handle, has_start, start, has_stop, stop, value);
    }
    int32_t sq_contains(void* handle, VariantArg* value) const { return m_sq_contains(handle, value); }
    int32_t count_of(void* handle, VariantArg* value) const { return m_count_of(handle, value); }
    void* create_instance_from_py_list(void* pointer) const { return m_create_instance_from_py_list(pointer); }
    void* create_instance_from_py_sequence(void* pointer) const { return m_create_instance_from_py_sequence(pointer); }
    bool is_assignable_to(VariantArg* arg) const { return m_is_assignable_to(arg); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_IList>;
    PyHost_ph_IList();

    HostDelegate<int32_t(void*, int32_t, PyObject**)> m_sq_get_item;
    HostDelegate<PyObject*(void*, int32_t)> m_sq_get_item_nocheck;
    HostDelegate<int32_t(void*, int32_t, VariantArg*)> m_sq_set_item;
    HostDelegate<void(void*, int32_t, VariantArg*)> m_sq_set_item_nocheck;
    HostDelegate<void(void*, VariantArg*)> m_add;
    HostDelegate<void(void*, int32_t, VariantArg*)> m_insert;
    HostDelegate<int32_t(void*, VariantArg*)> m_remove;
    HostDelegate<int32_t(void*, int32_t)> m_remove_at;
    HostDelegate<int32_t(void*, int32_t, int32_t, PyObject**)> m_pop;
    HostDelegate<void(void*)> m_clear;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_inplace_concat;
    HostDelegate<void(void*, int32_t)> m_sq_inplace_repeat;
    HostDelegate<int32_t(void*, VariantArg*, int32_t, int32_t, int32_t)> m_mp_set_items;
    HostDelegate<void(void*, int32_t, int32_t, int32_t)> m_mp_remove_items;
    HostDelegate<void(void*)> m_reverse;
    HostDelegate<void(void*, int32_t)> m_sort;
    HostDelegate<int32_t(void*, int32_t, int32_t, int32_t, int32_t, VariantArg*)> m_index_by;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_contains;
    HostDelegate<int32_t(void*, VariantArg*)> m_count_of;
    HostDelegate<void*(void*)> m_create_instance_from_py_list;
    HostDelegate<void*(void*)> m_create_instance_from_py_sequence;
    HostDelegate<bool(VariantArg*)> m_is_assignable_to;
    HostClassState m_host;
};

extern PyTypeObject wrpPye_tyds_IColWrapper;
extern PyTypeObject wrpPye_tyds_IListWrapper;

// Validity of the kinds (their own host class only).
bool wrpPye_is_not_valid_icollection(std::string& error);
bool wrpPye_is_not_valid_ilist(std::string& error);

// "O&" converters: ICollection takes a Python object with a length that is
// iterable (kind 2); IList a list or list subclass (kind 2) or a sequence
// with a length slot (kind 3).
int wrpPye_conv_py_to_clr_icollection(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_ilist(PyObject* value, VariantArg* out);

// Object-list callback: a new _IListWrapper owning `handle` (released when
// the wrapper cannot be made).
PyObject* fn_clbk_olist_write_clr_ilist(void* handle);

// ICollection: length, membership, counting, repetition and concatenation
// into new lists (by enumeration).
Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self);
PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count);
int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_length(PyObject* self, void* closure);

// IList: the above by index, item and slice access, and the list methods.
PyObject* wrpPye_bltp_ilist_sq_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_ilist_sq_repeat(PyObject* self, Py_ssize_t count);
PyObject* wrpPye_bltp_ilist_sq_item(PyObject* self, Py_ssize_t index);
int wrpPye_bltp_ilist_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value);
int wrpPye_bltp_ilist_sq_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_sq_inplace_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_ilist_sq_inplace_repeat(PyObject* self, Py_ssize_t count);
PyObject* wrpPye_bltp_ilist_mp_subscript(PyObject* self, PyObject* key);
int wrpPye_bltp_ilist_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value);
PyObject* wrpPye_bltp_ilist_append(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_insert(PyObject* self, PyObject* args);
PyObject* wrpPye_bltp_ilist_extend(PyObject* self, PyObject* values);
PyObject* wrpPye_bltp_ilist_remove(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_pop(PyObject* self, PyObject* args);
PyObject* wrpPye_bltp_ilist_clear(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_ilist_index_by(PyObject* self, PyObject* args);
PyObject* wrpPye_bltp_ilist_count(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_ilist_sort(PyObject* self, PyObject* args, PyObject* kwargs);
PyObject* wrpPye_bltp_ilist_reverse(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_ilist_copy(PyObject* self, PyObject* unused);

// The tables of the two types, for types that take them over by pointer
// (_RoColBaseWrapper and _ColBaseWrapper).
extern PySequenceMethods wrpPye_icol_as_sequence;
extern PyMappingMethods wrpPye_icol_as_mapping;
extern PyMethodDef wrpPye_icol_methods[];
extern PyGetSetDef wrpPye_icol_getset[];
extern PySequenceMethods wrpPye_ilist_as_sequence;
extern PyMappingMethods wrpPye_ilist_as_mapping;
extern PyMethodDef wrpPye_ilist_methods[];
