#pragma once

// The drawing module's generic instantiations, one per element type (tag):
// the host classes of the typed shims "Velmora.Tessfold.Generic.SiApiArray_<H>",
// "SiApiEnumerable_<H>" and "SiApiEnumerator_<H>", the Python types
// `_ArrayWrapper_<H>` (a live, fixed-length view of a .NET T[]; its Python
// base is the runtime's `_ArrayWrapper`) and `_IterWrapper_<H>`, and the
// array argument converter. Everything is a template over a tag's traits;
// the generator writes the instantiations from the element table
// (idl/generic/drawing_generics.vidl) into gen_drawing_generics.{h,cpp}.
//
// A tag's traits:
//   struct pygn_tag_FCB07591 {
//       using element = pygn::SingleElement;           // pygn_generic_elements.h
//       static constexpr pygn::Shape shape = pygn::Shape::full;
//       static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_FCB07591";
//       static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_FCB07591";
//       static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_FCB07591";
//       static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_FCB07591;
//       static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_FCB07591;
//   };
// Input-only tags have an item type as `element` and no types or iterators.

#include <Python.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "host_class.h"
#include "interop_args.h"
#include "py_array_wrappers.h"
#include "py_clr_object.h"
#include "py_idisposable_wrapper.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"
#include "py_list_protocol.h"
#include "py_module_protocol.h"
#include "py_types_map.h"

namespace pygn {

// Which pieces an instantiation has: full (type, converter, twelve
// delegates), result (type, the first eleven delegates), input (converter,
// "IsAssignableTo" only).
enum class Shape { full, result, input };

// ------------------------------------------------------------------ host classes

template <class T, Shape S = T::shape>
class ArrayHost : public HostClassState, public HostSingleton<ArrayHost<T, S>> {
    using E = typename T::element;
    using In = typename E::In;
    using Out = typename E::Out;

public:
    static constexpr const char* shim_class = T::array_shim;

    // int32 element count; negative with an error pending.
    int32_t sq_length(void* handle) const { return m_sq_length(handle); }
    int32_t sq_contains(void* handle, In value) const { return m_sq_contains(handle, value); }
    // 0 done, 2 index out of range, other failed.
    int32_t sq_item(void* handle, int32_t index, Out* out) const { return m_sq_item(handle, index, out); }
    template <typename... A>
    auto sq_item_nocheck(void* handle, int32_t index, A... out) const {
        return m_sq_item_nocheck(handle, index, out...);
    }
    int32_t sq_ssitem(void* handle, int32_t index, In value) const { return m_sq_ssitem(handle, index, value); }
    void sq_ssitem_nocheck(void* handle, int32_t index, In value) const { m_sq_ssitem_nocheck(handle, index, value); }
    // "MpSetItems"; 1: .NET copied the source into the slice itself.
    int32_t mp_subscript(void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) const {
        return m_mp_subscript(handle, source, start, count, step);
    }
    void reverse(void* handle) const { m_reverse(handle); }
    void sort(void* handle, int32_t reverse) const { m_sort(handle, reverse); }
    // Negative: absent.
    int32_t index_by(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                     In value) const {
        return m_index_by(handle, has_start, start, has_stop, stop, value);
    }
    int32_t count_of(void* handle, In value) const { return m_count_of(handle, value); }
    // Full instantiations only.
    bool is_assignable_to(void* handle) const { return m_is_assignable_to(handle); }

private:
    friend class HostSingleton<ArrayHost<T, S>>;
    ArrayHost() {
        bool bound = bind(shim_class, {
                                          {"SqLength", m_sq_length.slot()},
                                          {"SqContains", m_sq_contains.slot()},
                                          {"SqGetItem", m_sq_item.slot()},
                                          {"SqGetItemNoCheck", m_sq_item_nocheck.slot()},
                                          {"SqSetItem", m_sq_ssitem.slot()},
                                          {"SqSetItemNoChek", m_sq_ssitem_nocheck.slot()},
                                          {"MpSetItems", m_mp_subscript.slot()},
                                          {"Reverse", m_reverse.slot()},
                                          {"Sort", m_sort.slot()},
                                          {"IndexBy", m_index_by.slot()},
                                          {"CountOf", m_count_of.slot()},
                                      });
        if (bound && S == Shape::full) bind(shim_class, {{"IsAssignableTo", m_is_assignable_to.slot()}});
    }

    HostDelegate<int32_t(void*)> m_sq_length;
    HostDelegate<int32_t(void*, In)> m_sq_contains;
    HostDelegate<int32_t(void*, int32_t, Out*)> m_sq_item;
    HostDelegate<typename E::NoCheck> m_sq_item_nocheck;
    HostDelegate<int32_t(void*, int32_t, In)> m_sq_ssitem;
    HostDelegate<void(void*, int32_t, In)> m_sq_ssitem_nocheck;
    HostDelegate<int32_t(void*, VariantArg*, int32_t, int32_t, int32_t)> m_mp_subscript;
    HostDelegate<void(void*)> m_reverse;
    HostDelegate<void(void*, int32_t)> m_sort;
    HostDelegate<int32_t(void*, int32_t, int32_t, int32_t, int32_t, In)> m_index_by;
    HostDelegate<int32_t(void*, In)> m_count_of;
    HostDelegate<bool(void*)> m_is_assignable_to;
};

// Input-only: no drawing method returns such an array, so only the
// assignability test of the converter is bound.
template <class T>
class ArrayHost<T, Shape::input> : public HostClassState, public HostSingleton<ArrayHost<T, Shape::input>> {
public:
    static constexpr const char* shim_class = T::array_shim;

    bool is_assignable_to(void* handle) const { return m_is_assignable_to(handle); }

private:
    friend class HostSingleton<ArrayHost<T, Shape::input>>;
    ArrayHost() { bind(shim_class, {{"IsAssignableTo", m_is_assignable_to.slot()}}); }

    HostDelegate<bool(void*)> m_is_assignable_to;
};

// IEnumerable<T>.GetEnumerator, and for the elements with an IEnumerable<T>
// argument converter (T::iterable_assignable) IsAssignableTo.
template <class T>
class IterableHost : public HostClassState, public HostSingleton<IterableHost<T>> {
public:
    static constexpr const char* shim_class = T::iterable_shim;

    // Negative: failed with an error pending; else `out` holds the
    // enumerator's handle (owned by the caller) and type key.
    int32_t get_enumerator(void* handle, PyObjectOutArg* out) const { return m_get_enumerator(handle, out); }
    bool is_assignable_to(VariantArg* candidate) const { return m_is_assignable_to(candidate); }

private:
    friend class HostSingleton<IterableHost<T>>;
    IterableHost() {
        if constexpr (T::iterable_assignable)
            bind(shim_class, {{"GetEnumerator", m_get_enumerator.slot()}, {"IsAssignableTo", m_is_assignable_to.slot()}});
        else
            bind(shim_class, {{"GetEnumerator", m_get_enumerator.slot()}});
    }

    HostDelegate<int32_t(void*, PyObjectOutArg*)> m_get_enumerator;
    HostDelegate<bool(VariantArg*)> m_is_assignable_to;
};

// IEnumerator<T>.MoveNext, writing the current element.
template <class T>
class IterHost : public HostClassState, public HostSingleton<IterHost<T>> {
    using Out = typename T::element::Out;

public:
    static constexpr const char* shim_class = T::iter_shim;

    // 0 an element was written, 1 finished, other failed with an error pending.
    int32_t move_next(void* handle, Out* slot) const { return m_move_next(handle, slot); }

private:
    friend class HostSingleton<IterHost<T>>;
    IterHost() { bind(shim_class, {{"MoveNext", m_move_next.slot()}}); }

    HostDelegate<int32_t(void*, Out*)> m_move_next;
};

// ICollection<T> of an interface element (T::col_shim).
template <class T>
class IColHost : public HostClassState, public HostSingleton<IColHost<T>> {
    using In = typename T::element::In;

public:
    static constexpr const char* shim_class = T::col_shim;

    int32_t sq_length(void* handle) const { return m_sq_length(handle); }
    void add(void* handle, In value) const { m_add(handle, value); }
    // Non-zero: an element was removed.
    int32_t remove(void* handle, In value) const { return m_remove(handle, value); }
    void clear(void* handle) const { m_clear(handle); }
    // 1: .NET appended every element of the wrapped source itself.
    int32_t sq_inplace_concat(void* handle, VariantArg* source) const { return m_sq_inplace_concat(handle, source); }
    void sq_inplace_repeat(void* handle, int32_t count) const { m_sq_inplace_repeat(handle, count); }
    int32_t sq_contains(void* handle, In value) const { return m_sq_contains(handle, value); }
    int32_t count_of(void* handle, In value) const { return m_count_of(handle, value); }

private:
    friend class HostSingleton<IColHost<T>>;
    IColHost() {
        bind(shim_class, {
                             {"SqLength", m_sq_length.slot()},
                             {"Add", m_add.slot()},
                             {"Remove", m_remove.slot()},
                             {"Clear", m_clear.slot()},
                             {"SqInplaceConcat", m_sq_inplace_concat.slot()},
                             {"SqInplaceRepeat", m_sq_inplace_repeat.slot()},
                             {"SqContains", m_sq_contains.slot()},
                             {"CountOf", m_count_of.slot()},
                         });
    }

    HostDelegate<int32_t(void*)> m_sq_length;
    HostDelegate<void(void*, In)> m_add;
    HostDelegate<int32_t(void*, In)> m_remove;
    HostDelegate<void(void*)> m_clear;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_inplace_concat;
    HostDelegate<void(void*, int32_t)> m_sq_inplace_repeat;
    HostDelegate<int32_t(void*, In)> m_sq_contains;
    HostDelegate<int32_t(void*, In)> m_count_of;
};

// IList<T> of an interface element (T::list_shim); its length, Add, Remove,
// Clear and membership are the ICollection's.
template <class T>
class IListHost : public HostClassState, public HostSingleton<IListHost<T>> {
    using In = typename T::element::In;
    using Out = typename T::element::Out;

public:
    static constexpr const char* shim_class = T::list_shim;

    // 0 done, 2 index out of range, other failed.
    int32_t sq_item(void* handle, int32_t index, Out* out) const { return m_sq_item(handle, index, out); }
    void sq_item_nocheck(void* handle, int32_t index, Out* out) const { m_sq_item_nocheck(handle, index, out); }
    int32_t sq_ssitem(void* handle, int32_t index, In value) const { return m_sq_ssitem(handle, index, value); }
    void sq_ssitem_nocheck(void* handle, int32_t index, In value) const { m_sq_ssitem_nocheck(handle, index, value); }
    void insert(void* handle, int32_t index, In value) const { m_insert(handle, index, value); }
    int32_t remove_at(void* handle, int32_t index) const { return m_remove_at(handle, index); }
    // 0 popped into `out`, 1 empty, 2 index out of range, other failed.
    int32_t pop(void* handle, int32_t given, int32_t index, Out* out) const { return m_pop(handle, given, index, out); }
    int32_t sq_inplace_concat(void* handle, VariantArg* source) const { return m_sq_inplace_concat(handle, source); }
    void sq_inplace_repeat(void* handle, int32_t count) const { m_sq_inplace_repeat(handle, count); }
    // "MpSetItems"; 1: .NET copied the source into the slice itself.
    int32_t mp_subscript(void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) const {
        return m_mp_subscript(handle, source, start, count, step);
    }
    // "MpRemoveItems": from `start` downwards when step < 0.
    void mp_remove(void* handle, int32_t start, int32_t count, int32_t step) const {
        m_mp_remove(handle, start, count, step);
    }
    void reverse(void* handle) const { m_reverse(handle); }
    void sort(void* handle, int32_t reverse) const { m_sort(handle, reverse); }
    int32_t index_by(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                     In value) const {
        return m_index_by(handle, has_start, start, has_stop, stop, value);
    }
    int32_t count_of(void* handle, In value) const { return m_count_of(handle, value); }

private:
    friend class HostSingleton<IListHost<T>>;
    IListHost() {
        bind(shim_class, {
                             {"SqGetItem", m_sq_item.slot()},
                             {"SqGetItemNoCheck", m_sq_item_nocheck.slot()},
                             {"SqSetItem", m_sq_ssitem.slot()},
                             {"SqSetItemNoChek", m_sq_ssitem_nocheck.slot()},
                             {"Insert", m_insert.slot()},
                             {"RemoveAt", m_remove_at.slot()},
                             {"Pop", m_pop.slot()},
                             {"SqInplaceConcat", m_sq_inplace_concat.slot()},
                             {"SqInplaceRepeat", m_sq_inplace_repeat.slot()},
                             {"MpSetItems", m_mp_subscript.slot()},
                             {"MpRemoveItems", m_mp_remove.slot()},
                             {"Reverse", m_reverse.slot()},
                             {"Sort", m_sort.slot()},
                             {"IndexBy", m_index_by.slot()},
                             {"CountOf", m_count_of.slot()},
                         });
    }

    HostDelegate<int32_t(void*, int32_t, Out*)> m_sq_item;
    HostDelegate<void(void*, int32_t, Out*)> m_sq_item_nocheck;
    HostDelegate<int32_t(void*, int32_t, In)> m_sq_ssitem;
    HostDelegate<void(void*, int32_t, In)> m_sq_ssitem_nocheck;
    HostDelegate<void(void*, int32_t, In)> m_insert;
    HostDelegate<int32_t(void*, int32_t)> m_remove_at;
    HostDelegate<int32_t(void*, int32_t, int32_t, Out*)> m_pop;
    HostDelegate<int32_t(void*, VariantArg*)> m_sq_inplace_concat;
    HostDelegate<void(void*, int32_t)> m_sq_inplace_repeat;
    HostDelegate<int32_t(void*, VariantArg*, int32_t, int32_t, int32_t)> m_mp_subscript;
    HostDelegate<void(void*, int32_t, int32_t, int32_t)> m_mp_remove;
    HostDelegate<void(void*)> m_reverse;
    HostDelegate<void(void*, int32_t)> m_sort;
    HostDelegate<int32_t(void*, int32_t, int32_t, int32_t, int32_t, In)> m_index_by;
    HostDelegate<int32_t(void*, In)> m_count_of;
};

// ------------------------------------------------------------------ shared pieces

namespace detail {

// TypeError "can't build Array value from '%s'"; -1.
int cant_build_array(PyObject* obj);

}  // namespace detail

// ------------------------------------------------------------------ array argument converter

template <class T>
int array_converter(PyObject* obj, VariantArg* out);

namespace detail {

// The items of a list or sequence all fit the element type: 1; 0 with the
// first item that does not fit in *bad (a new reference); -1 with the error.
template <class Element>
int items_fit(PyObject* obj, bool is_list, PyObject** bad) {
    Py_ssize_t n = is_list ? PyList_GET_SIZE(obj) : PySequence_Size(obj);
    if (n < 0) return -1;
    for (Py_ssize_t i = 0; i < (is_list ? PyList_GET_SIZE(obj) : n); ++i) {
        PyObject* item;
        if (is_list) {
            item = PyList_GET_ITEM(obj, i);
            Py_INCREF(item);
        } else {
            item = PySequence_GetItem(obj, i);
            if (!item) return -1;
        }
        int fit = Element::fits(item);
        if (fit == 1) {
            Py_DECREF(item);
            continue;
        }
        if (fit == 0 && bad)
            *bad = item;
        else
            Py_DECREF(item);
        return fit;
    }
    return 1;
}

// 0 with the element converter's TypeError for `bad`, the item that does
// not fit (a reference this takes), or with `refuse(obj)`'s when it gives none.
template <class Element>
int refuse_item(PyObject* obj, PyObject* bad, int (*refuse)(PyObject*)) {
    if (!bad || Element::check(bad) == 1) {
        if (PyErr_Occurred()) PyErr_Clear();
        refuse(obj);
    }
    Py_XDECREF(bad);
    return 0;
}

}  // namespace detail

// Classifies an array argument: None {0, null}; a wrapper of this array
// type {0, handle}; a host-marked wrapper that .NET finds assignable
// {0, handle}; a list {2, it} or a sized sequence {3, it} whose items all
// fit the element type (a str is not a sequence of elements). 1 accepted,
// 0 refused (no error; *bad gets the first item that does not fit, if that
// was the reason), -1 error (a .NET failure, or a host that cannot ask).
template <class T>
int classify_array(PyObject* obj, VariantArg* out, PyObject** bad) {
    static_assert(T::shape != Shape::result, "result-only arrays have no converter");
    if (obj == Py_None) {
        *out = {0, nullptr};
        return 1;
    }
    if constexpr (T::shape == Shape::full) {
        if (PyObject_TypeCheck(obj, T::array_type)) {
            *out = {0, fn_clr_handle(obj)};
            return 1;
        }
    }
    if (fn_is_object_has_host_markattr(obj)) {
        auto* host = fn_bound_host<ArrayHost<T>>();
        if (!host) return -1;
        void* handle = fn_clr_handle(obj);
        bool assignable = host->is_assignable_to(handle);
        if (PyErr_Occurred()) return -1;
        if (!assignable) return 0;
        *out = {0, handle};
        return 1;
    }
    if (PyUnicode_Check(obj)) return 0;
    bool is_list = PyList_Check(obj);
    if (!is_list && !fn_seq_has_length(obj)) return 0;
    int fit = detail::items_fit<typename T::element>(obj, is_list, bad);
    if (fit != 1) return fit;
    *out = {is_list ? 2 : 3, obj};
    return 1;
}

// The "O&" converter `wrpPygn_conv_py_to_clr_array_<H>`: 1 with the record,
// or 0 with TypeError "can't build Array value from '%s'", the element
// converter's error for the first item that does not fit, or the error
// .NET raised while asked.
template <class T>
int array_converter(PyObject* obj, VariantArg* out) {
    PyObject* bad = nullptr;
    VariantArg arg{};
    int accepted = classify_array<T>(obj, &arg, &bad);
    if (accepted == 1) {
        *out = arg;
        return 1;
    }
    // The element converter tells why the item does not fit.
    if (accepted == 0) return detail::refuse_item<typename T::element>(obj, bad, detail::cant_build_array);
    return 0;
}

// The cheap test before the converter in an overload group: false only
// when the converter would refuse the argument with TypeError.
template <class T>
bool array_prefilter(PyObject* obj) {
    PyObject* bad = nullptr;
    VariantArg arg{};
    int accepted = classify_array<T>(obj, &arg, &bad);
    Py_XDECREF(bad);
    if (accepted < 0) PyErr_Clear();  // the converter raises it again
    return accepted != 0;
}

// Items that are arrays themselves (T[][]): what the array converter of
// the inner tag accepts.
template <class T>
struct ArrayItem {
    static int fits(PyObject* obj) {
        PyObject* bad = nullptr;
        VariantArg arg{};
        int accepted = classify_array<T>(obj, &arg, &bad);
        Py_XDECREF(bad);
        return accepted;
    }
    static int check(PyObject* obj) {
        VariantArg arg{};
        return array_converter<T>(obj, &arg);
    }
};

// ------------------------------------------------------------------ _IterWrapper_<H>

template <class T>
struct IterType {
    using E = typename T::element;
    using Host = IterHost<T>;
    using Validity = PyClrTypeValidity<Host, wrpPye_is_not_valid_idisposable>;

    static bool is_not_valid(std::string& error) { return fn_host_is_not_valid<Host>(error); }

    static PyObject* iter(PyObject* self) {
        Py_INCREF(self);
        return self;
    }

    static PyObject* iternext(PyObject* self) {
        if (fn_iter_exhausted(self)) return fn_iter_finish(self);
        auto* host = fn_bound_host<Host>();
        if (!host) return nullptr;
        typename E::Out slot{};
        int32_t status = host->move_next(fn_clr_handle(self), &slot);
        if (status == 0 && !PyErr_Occurred()) return E::make(slot);
        E::discard(slot);
        if (PyErr_Occurred()) return nullptr;
        if (status == 1) return fn_iter_finish(self);
        return fn_clr_call_failed("MoveNext");
    }

    static PyObject* richcompare(PyObject* self, PyObject* other, int op) {
        return fn_clr_object_richcompare(self, other, op, T::iter_type);
    }

    static inline PyMethodDef methods[] = {
        {"__enter__", wrpPye_bltp_idisposable_enter, METH_NOARGS, nullptr},
        {"__exit__", wrpPye_bltp_idisposable_exit, METH_VARARGS, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };

    static PyTypeObject make_type(const char* name) {
        PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
        type.tp_name = name;
        type.tp_basicsize = sizeof(PyClrIterObject);
        type.tp_dealloc = wrapClrObject_tp_dealloc;
        type.tp_hash = wrapClrObject_hash;
        type.tp_flags = Py_TPFLAGS_DEFAULT;
        type.tp_richcompare = richcompare;
        type.tp_iter = iter;
        type.tp_iternext = iternext;
        type.tp_methods = methods;
        type.tp_init = wrapClrObject_tp_init_fault;
        type.tp_new = Validity::tp_new;
        return type;
    }
};

// iter() of an array: a new .NET enumerator in its `_IterWrapper_<H>` (or
// the registered type of the enumerator that lists it), None for null.
template <class T>
PyObject* iterable_iter(PyObject* self) {
    auto* host = fn_bound_host<IterableHost<T>>();
    if (!host) return nullptr;
    PyObjectOutArg out = {nullptr, 0};
    int32_t status = host->get_enumerator(fn_clr_handle(self), &out);
    if (status < 0 || PyErr_Occurred()) {
        fn_release_clr_handle(out.handle, kClrObjectHandle);
        return fn_clr_call_failed("GetEnumerator");
    }
    if (out.handle && fn_interop_type_ready(T::iter_type) < 0) {
        fn_release_clr_handle(out.handle, kClrObjectHandle);
        return nullptr;
    }
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(&out, T::iter_type);
}

// ------------------------------------------------------------------ _IterableWrapper_<H>

// A .NET IEnumerable<T> result: it can only be iterated, compared, hashed
// and released. Its creation checks its own table only.
template <class T>
struct IterableType {
    using Host = IterableHost<T>;
    using Validity = PyClrTypeValidity<Host>;

    static PyObject* richcompare(PyObject* self, PyObject* other, int op) {
        return fn_clr_object_richcompare(self, other, op, T::iterable_type);
    }

    static PyTypeObject make_type(const char* name) {
        PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
        type.tp_name = name;
        type.tp_basicsize = sizeof(PyClrObject);
        type.tp_dealloc = wrapClrObject_tp_dealloc;
        type.tp_hash = wrapClrObject_hash;
        type.tp_flags = Py_TPFLAGS_DEFAULT;
        type.tp_richcompare = richcompare;
        type.tp_iter = iterable_iter<T>;
        type.tp_init = wrapClrObject_tp_init_fault;
        type.tp_new = Validity::tp_new;
        return type;
    }
};

namespace detail {

// TypeError "can't build IEnumerable value from '%s'"; 0.
int cant_build_iterable(PyObject* obj);

}  // namespace detail

// The "O&" converter `wrpPygn_conv_py_to_clr_iterable_<H>` of IEnumerable<T>
// arguments: None {0, null}; a host-marked wrapper .NET finds assignable
// {0 or 1, handle}; a list or sized sequence whose items all fit the
// element type, or any other iterable, {2, it} (read back through the
// iterator reader); else TypeError (the element converter's for the first
// item of a list or sequence that does not fit).
template <class T>
int iterable_converter(PyObject* obj, VariantArg* out) {
    if (obj == Py_None) {
        *out = {0, nullptr};
        return 1;
    }
    int kind = 0;
    if (fn_interop_wrapper_kind(obj, &kind)) {
        auto* host = fn_bound_host<IterableHost<T>>();
        if (!host) return 0;
        VariantArg candidate = {kind, fn_clr_handle(obj)};
        bool assignable = host->is_assignable_to(&candidate);
        if (PyErr_Occurred()) return 0;
        if (!assignable) return detail::cant_build_iterable(obj);
        *out = candidate;
        return 1;
    }
    if (!PyShlObject_HasIter(obj)) return detail::cant_build_iterable(obj);
    const bool is_list = PyList_Check(obj);
    if (is_list || fn_seq_has_length(obj)) {
        PyObject* bad = nullptr;
        const int fit = detail::items_fit<typename T::element>(obj, is_list, &bad);
        if (fit < 0) return 0;
        if (fit == 0) return detail::refuse_item<typename T::element>(obj, bad, detail::cant_build_iterable);
    }
    *out = {2, obj};
    return 1;
}

// ------------------------------------------------------------------ _ArrayWrapper_<H>

template <class T>
struct ArrayType {
    using E = typename T::element;
    using Host = ArrayHost<T>;
    using Validity = PyClrTypeValidity<Host, wrpPye_is_not_valid_array, fn_host_is_not_valid<IterableHost<T>>>;

    static bool is_not_valid(std::string& error) { return Validity::is_not_valid(error); }

    // The list operations are the runtime's (py_list_protocol.h), over this
    // tag's element kind. The array must be the left operand of a
    // concatenation.
    static constexpr auto sq_length = list_ops::length<Host>;
    static constexpr auto length = list_ops::length_property<Host>;
    static constexpr auto sq_item = list_ops::sq_item<Host, E>;
    static constexpr auto mp_subscript = list_ops::mp_subscript<Host, Host, E>;
    static constexpr auto sq_repeat = list_ops::repeat<Host, Host, E>;
    static constexpr auto sq_concat = list_ops::concat<Host, Host, E>;
    static constexpr auto copy = list_ops::copy<Host, Host, E>;
    static constexpr auto sq_ass_item = list_ops::fixed_sq_ssitem<Host, E>;
    static constexpr auto mp_ass_subscript = list_ops::fixed_mp_ssubscript<Host, E, true>;
    static constexpr auto sq_contains = list_ops::sq_contains<Host, E>;
    static constexpr auto contains = list_ops::contains<Host, E>;
    static constexpr auto count = list_ops::count<Host, E>;
    static constexpr auto index = list_ops::index<Host, E>;
    static constexpr auto sort = list_ops::sort<Host>;
    static constexpr auto reverse = list_ops::reverse<Host>;

    static PyObject* richcompare(PyObject* self, PyObject* other, int op) {
        return fn_clr_object_richcompare(self, other, op, T::array_type);
    }

    // ---------------------------------------------------------------- tables

    template <typename F>
    static PyCFunction method(F* function) {
        return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
    }

    static inline PyMethodDef methods[] = {
        {"index", index, METH_VARARGS, nullptr},
        {"count", count, METH_O, nullptr},
        {"sort", method(sort), METH_VARARGS | METH_KEYWORDS, nullptr},
        {"reverse", reverse, METH_NOARGS, nullptr},
        {"copy", copy, METH_NOARGS, nullptr},
        {"contains", contains, METH_O, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };

    static inline PyGetSetDef getset[] = {
        {const_cast<char*>("length"), length, nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    };

    static inline PySequenceMethods as_sequence = [] {
        PySequenceMethods slots = {};
        slots.sq_length = sq_length;
        slots.sq_concat = sq_concat;
        slots.sq_repeat = sq_repeat;
        slots.sq_item = sq_item;
        slots.sq_ass_item = sq_ass_item;
        slots.sq_contains = sq_contains;
        return slots;
    }();

    static inline PyMappingMethods as_mapping = {sq_length, mp_subscript, mp_ass_subscript};

    static PyTypeObject make_type(const char* name) {
        PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
        type.tp_name = name;
        type.tp_basicsize = sizeof(PyClrObject);
        type.tp_dealloc = wrapClrObject_tp_dealloc;
        type.tp_hash = wrapClrObject_hash;
        type.tp_flags = Py_TPFLAGS_DEFAULT;
        type.tp_richcompare = richcompare;
        type.tp_iter = iterable_iter<T>;
        type.tp_methods = methods;
        type.tp_getset = getset;
        type.tp_base = &wrpPye_tyds_ArrayWrapper;
        type.tp_init = wrapClrObject_tp_init_fault;
        type.tp_new = Validity::tp_new;
        type.tp_as_sequence = &as_sequence;
        type.tp_as_mapping = &as_mapping;
        return type;
    }
};

// ------------------------------------------------------------------ collections and lists

// The functions of an ICollection<T> (`c`): length, membership, counting,
// append, remove, clear, extend and the in-place forms over its own table;
// concatenation, repetition and copy read its items through its own
// iteration (an iteration that yields more or fewer items than its length
// fails). The wrapped collection types of other descriptions install them.
template <class T>
struct CollectionOps {
    using E = typename T::element;
    using Host = IColHost<T>;

    static PyObject* fill_list(PyObject* self, Py_ssize_t count, PyObject* other) {
        Py_ssize_t n = list_ops::length<Host>(self);
        return other ? fn_list_concat(self, n, other, fn_list_fill_by_enumeration)
                     : fn_list_repeat(self, n, count, fn_list_fill_by_enumeration);
    }

    static constexpr auto sq_length = list_ops::length<Host>;
    static constexpr auto length = list_ops::length_property<Host>;
    static constexpr auto sq_contains = list_ops::sq_contains<Host, E>;
    static constexpr auto contains = list_ops::contains<Host, E>;
    static constexpr auto count = list_ops::count<Host, E>;
    static constexpr auto append = list_ops::append<Host, E>;
    static constexpr auto remove = list_ops::remove<Host, E>;
    static constexpr auto clear = list_ops::clear<Host>;
    static constexpr auto extend = list_ops::extend<Host, false, E>;
    static constexpr auto sq_inplace_concat = list_ops::inplace_concat<Host, false, E>;
    static constexpr auto sq_inplace_repeat = list_ops::inplace_repeat<Host>;
    static PyObject* sq_concat(PyObject* self, PyObject* other) { return fill_list(self, 0, other); }
    static PyObject* sq_repeat(PyObject* self, Py_ssize_t count) { return fill_list(self, count, nullptr); }
    static PyObject* copy(PyObject* self, PyObject*) { return fill_list(self, 1, nullptr); }
};

// The functions of an IList<T> over its own table, with the length of its
// ICollection<T> table; single elements of extend() and += are appended
// through the collection's Add. Items are read by position.
template <class T>
struct ListOps {
    using E = typename T::element;
    using Host = IListHost<T>;
    using Col = IColHost<T>;

    static constexpr auto sq_item = list_ops::sq_item<Host, E>;
    static constexpr auto mp_subscript = list_ops::mp_subscript<Host, Col, E>;
    static constexpr auto sq_concat = list_ops::concat<Host, Col, E>;
    static constexpr auto sq_repeat = list_ops::repeat<Host, Col, E>;
    static constexpr auto copy = list_ops::copy<Host, Col, E>;
    static constexpr auto sq_ssitem = list_ops::sq_ssitem<Host, E>;
    static constexpr auto mp_ssubscript = list_ops::mp_ssubscript<Host, false, Col, E>;
    static constexpr auto insert = list_ops::insert<Host, E>;
    static constexpr auto pop = list_ops::pop<Host, E, true, true>;
    static constexpr auto index = list_ops::index<Host, E>;
    static constexpr auto count = list_ops::count<Host, E>;
    static constexpr auto sort = list_ops::sort<Host>;
    static constexpr auto reverse = list_ops::reverse<Host>;
    static constexpr auto extend = list_ops::extend<Host, false, E, Col>;
    static constexpr auto sq_inplace_concat = list_ops::inplace_concat<Host, false, E, Col>;
    static constexpr auto sq_inplace_repeat = list_ops::inplace_repeat<Host>;
};

// `_IListWrapper_<H>`: a .NET IList<T> result behaving as a Python list.
template <class T>
struct ListType {
    using C = CollectionOps<T>;
    using L = ListOps<T>;
    using Validity = PyClrTypeValidity<IListHost<T>, fn_host_is_not_valid<IColHost<T>>,
                                       fn_host_is_not_valid<IterableHost<T>>>;

    static PyObject* richcompare(PyObject* self, PyObject* other, int op) {
        return fn_clr_object_richcompare(self, other, op, T::list_type);
    }

    template <typename F>
    static PyCFunction method(F* function) {
        return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
    }

    static inline PyMethodDef methods[] = {
        {"extend", L::extend, METH_O, nullptr},
        {"insert", L::insert, METH_VARARGS, nullptr},
        {"pop", L::pop, METH_VARARGS, nullptr},
        {"index", L::index, METH_VARARGS, nullptr},
        {"count", L::count, METH_O, nullptr},
        {"sort", method(L::sort), METH_VARARGS | METH_KEYWORDS, nullptr},
        {"reverse", L::reverse, METH_NOARGS, nullptr},
        {"copy", L::copy, METH_NOARGS, nullptr},
        {"append", C::append, METH_O, nullptr},
        {"remove", C::remove, METH_O, nullptr},
        {"clear", C::clear, METH_NOARGS, nullptr},
        {"contains", C::contains, METH_O, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };

    static inline PyGetSetDef getset[] = {
        {const_cast<char*>("length"), C::length, nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    };

    static inline PySequenceMethods as_sequence = [] {
        PySequenceMethods slots = {};
        slots.sq_length = C::sq_length;
        slots.sq_concat = L::sq_concat;
        slots.sq_repeat = L::sq_repeat;
        slots.sq_item = L::sq_item;
        slots.sq_ass_item = L::sq_ssitem;
        slots.sq_contains = C::sq_contains;
        slots.sq_inplace_concat = L::sq_inplace_concat;
        slots.sq_inplace_repeat = L::sq_inplace_repeat;
        return slots;
    }();

    static inline PyMappingMethods as_mapping = {C::sq_length, L::mp_subscript, L::mp_ssubscript};

    static PyTypeObject make_type(const char* name) {
        PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
        type.tp_name = name;
        type.tp_basicsize = sizeof(PyClrObject);
        type.tp_dealloc = wrapClrObject_tp_dealloc;
        type.tp_hash = wrapClrObject_hash;
        type.tp_flags = Py_TPFLAGS_DEFAULT;
        type.tp_richcompare = richcompare;
        type.tp_iter = iterable_iter<T>;
        type.tp_methods = methods;
        type.tp_getset = getset;
        type.tp_init = wrapClrObject_tp_init_fault;
        type.tp_new = Validity::tp_new;
        type.tp_as_sequence = &as_sequence;
        type.tp_as_mapping = &as_mapping;
        return type;
    }
};

}  // namespace pygn
