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

// IEnumerable<T>.GetEnumerator of an array.
template <class T>
class IterableHost : public HostClassState, public HostSingleton<IterableHost<T>> {
public:
    static constexpr const char* shim_class = T::iterable_shim;

    // Negative: failed with an error pending; else `out` holds the
    // enumerator's handle (owned by the caller) and type key.
    int32_t get_enumerator(void* handle, PyObjectOutArg* out) const { return m_get_enumerator(handle, out); }

private:
    friend class HostSingleton<IterableHost<T>>;
    IterableHost() { bind(shim_class, {{"GetEnumerator", m_get_enumerator.slot()}}); }

    HostDelegate<int32_t(void*, PyObjectOutArg*)> m_get_enumerator;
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
    if (accepted == 0) {
        // The element converter tells why the item does not fit.
        if (!bad || T::element::check(bad) == 1) {
            if (PyErr_Occurred()) PyErr_Clear();
            detail::cant_build_array(obj);
        }
        Py_XDECREF(bad);
    }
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
    static constexpr auto mp_ass_subscript = list_ops::fixed_mp_ssubscript<Host, E>;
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

}  // namespace pygn
