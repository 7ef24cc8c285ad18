#pragma once

// The Python side of the list protocol that the runtime's list wrappers and
// the drawing generics' typed arrays share, whatever shim class they call:
// slice and key handling, the items of a right-hand operand, items converted
// for .NET before any is written, and the list operations over a host class
// and an element kind.

#include <Python.h>

#include <cstdint>
#include <memory>
#include <new>

#include "interop_args.h"
#include "py_descriptors.h"
#include "py_interop_wrapper_base.h"
#include "py_variant_convert.h"

// Exactly a list or a tuple.
bool fn_seq_is_list_or_tuple(PyObject* obj);
// Supports the sequence protocol and its type has a sequence length slot.
bool fn_seq_has_length(PyObject* obj);

// Unpacks a slice and adjusts it to `length` items: true, or false with the
// error set.
bool fn_seq_slice_indices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* step,
                          Py_ssize_t* count);
// A slice step for .NET: beyond int32 it only occurs in slices of at most
// one item, where only its sign counts.
int32_t fn_seq_narrow_step(Py_ssize_t step);
// An index key of the mapping slots, negative values counted from the end:
// true, or false with IndexError (a value beyond Py_ssize_t).
bool fn_seq_key_index(PyObject* key, Py_ssize_t length, Py_ssize_t* index);

// TypeError "list indices must be integers or slices, not <type>"; -1.
int fn_seq_bad_key(PyObject* key);
// ValueError "attempt to assign sequence of size <given> to extended slice
// of size <count>"; -1.
int fn_seq_size_mismatch(Py_ssize_t given, Py_ssize_t count);

// The items of `values` as a new tuple: exactly a list or tuple, a sequence
// with a length read by index, or any iterable ("argument must be iterable"
// when it gives no iterator); else ValueError "argument must be iterable or
// sequence".
PyObject* fn_seq_items_of(PyObject* values);

// Stores `item` (its reference) at slot i of a new list and new references
// at i + n, i + 2n, ... for `copies` copies in all.
void fn_seq_place(PyObject* list, Py_ssize_t i, Py_ssize_t n, Py_ssize_t copies, PyObject* item);

// ------------------------------------------------------------------ element kinds
//
// How one item of a list wrapper crosses to .NET and back. The list
// operations below take the kind as a parameter; ObjectItems, the default,
// is the runtime's System.Object item (a variant in, a new reference out).
// The drawing generics pass their typed kinds (pygn_generic_elements.h),
// which have the same members:
//   Temp      what a conversion fills; arg() is what the delegate receives
//   convert   the item converter into a Temp ("O&" result)
//   Out       what .NET writes for an item ("SqGetItem")
//   make      the Python item of what .NET wrote (takes it over)
//   discard   releases what .NET wrote when no item is made
//   read      one "SqGetItemNoCheck" call and its Python item, or NULL

struct ObjectItems {
    using Out = PyObject*;
    struct Temp {
        VariantArg value;
        VariantArg* arg() { return &value; }
    };

    static int convert(PyObject* obj, Temp* temp) {
        return fn_conv_py_variant_to_clr_variant(obj, &temp->value) == 1 ? 1 : 0;
    }
    static PyObject* make(Out& item) {
        PyObject* taken = item;
        item = nullptr;
        return fn_take_clr_item(taken);
    }
    static void discard(Out& item) { Py_CLEAR(item); }
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        return fn_take_clr_item(host.sq_item_nocheck(handle, index));
    }
};

// Items converted for .NET, all of them before any is handed over. The
// converted items borrow from the tuple they were made from, which the
// caller keeps until .NET has used them.
template <class El>
class ItemBatch {
public:
    // True, or false with the converter's error set.
    bool convert(PyObject* items) {
        m_count = PyTuple_GET_SIZE(items);
        if (m_count == 0) return true;
        m_temps.reset(new (std::nothrow) typename El::Temp[m_count]);
        if (!m_temps) {
            PyErr_NoMemory();
            return false;
        }
        for (Py_ssize_t k = 0; k < m_count; ++k)
            if (!El::convert(PyTuple_GET_ITEM(items, k), &m_temps[k])) return false;
        return true;
    }

    // Hands each converted item to `write` in order; -1 at the first call
    // that leaves an error pending, else 0.
    template <typename Write>
    int write(Write write) {
        for (Py_ssize_t k = 0; k < m_count; ++k) {
            write(k, m_temps[k].arg());
            if (PyErr_Occurred()) return -1;
        }
        return 0;
    }

    Py_ssize_t count() const { return m_count; }

private:
    std::unique_ptr<typename El::Temp[]> m_temps;
    Py_ssize_t m_count = 0;
};

using PyVariantBatch = ItemBatch<ObjectItems>;

// ------------------------------------------------------------------ list operations
//
// The list operations the list wrappers share, over a host class whose
// delegates follow one naming: sq_length, sq_item, sq_item_nocheck,
// sq_ssitem, sq_ssitem_nocheck, mp_subscript (MpSetItems), sq_contains,
// count_of, index_by, sort, reverse and, for resizable lists, add, insert,
// remove, remove_at, pop, clear, sq_inplace_concat, sq_inplace_repeat and
// mp_remove (MpRemoveItems). Each function has the signature of the slot or
// method it serves.

// Fills the first n slots (and their copies) of `list` with the n items of
// the wrapped collection: 0, or -1 with the error set. The list is at least
// n×copies long and copies is at least 1.
using PyListFiller = int (*)(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies);

// A new list of the n items of `self` repeated max(count, 0) times; n < 0
// passes the length error on.
PyObject* fn_list_repeat(PyObject* self, Py_ssize_t n, Py_ssize_t count, PyListFiller fill);
// A new list of the n items of `self` followed by the items of `other`
// (those of a list, tuple or sized sequence read first, those of a plain
// iterable after the wrapper's own); n < 0 passes the length error on.
PyObject* fn_list_concat(PyObject* self, Py_ssize_t n, PyObject* other, PyListFiller fill);
// Items of an ICollection by enumeration of the wrapper itself (a
// PyListFiller): more or fewer items than n mean the collection changed
// (ValueError "argument must be iterable or sequence"; "the collection was
// modified during the operation" when it gives no iterator).
int fn_list_fill_by_enumeration(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies);
// The bool of a membership slot's answer (-1: NULL, the error pending).
PyObject* fn_list_bool_result(int answer);
// The index argument of pop(): true with it clamped to int32 (beyond int32
// no .NET list holds the position, so .NET answers as for any position
// outside the list), or false with TypeError "argument should be integer or
// None, not '...'" (None included) or OverflowError beyond Py_ssize_t; with
// `refuse_beyond_int32`, IndexError "pop index out of range" beyond int32.
bool fn_list_pop_index(PyObject* given, int32_t* index, bool refuse_beyond_int32);
// IndexError "list index out of range"; -1.
int fn_list_index_error();
// ValueError "elements removing not supported" (fixed-length lists); -1.
int fn_list_refuse_removal();

namespace list_ops {

template <class Host>
Py_ssize_t length(PyObject* self) {
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t n = host->sq_length(fn_clr_handle(self));
    if (PyErr_Occurred()) return -1;
    if (n < 0) return fn_clr_call_failed_int("SqLength");
    return n;
}

template <class Host>
PyObject* length_property(PyObject* self, void*) {
    Py_ssize_t n = length<Host>(self);
    return n < 0 ? nullptr : PyLong_FromSsize_t(n);
}

// Items 0 ... n-1 read by index (a PyListFiller).
template <class Host, class El = ObjectItems>
int fill_by_index(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies) {
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* item = El::read(*host, fn_clr_handle(self), static_cast<int32_t>(i));
        if (!item) return -1;
        fn_seq_place(list, i, n, copies, item);
    }
    return 0;
}

// `Len` is the host class whose SqLength gives the length: the list's own,
// or the ICollection's for an IList.
template <class Host, class Len = Host, class El = ObjectItems>
PyObject* repeat(PyObject* self, Py_ssize_t count) {
    return fn_list_repeat(self, length<Len>(self), count, fill_by_index<Host, El>);
}

template <class Host, class Len = Host, class El = ObjectItems>
PyObject* copy(PyObject* self, PyObject*) {
    return repeat<Host, Len, El>(self, 1);
}

template <class Host, class Len = Host, class El = ObjectItems>
PyObject* concat(PyObject* self, PyObject* other) {
    return fn_list_concat(self, length<Len>(self), other, fill_by_index<Host, El>);
}

template <class Host, class El = ObjectItems>
PyObject* sq_item(PyObject* self, Py_ssize_t index) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    typename El::Out item{};
    int32_t status = host->sq_item(fn_clr_handle(self), narrowed, &item);
    if (status == 0 && !PyErr_Occurred()) return El::make(item);
    El::discard(item);
    if (PyErr_Occurred()) return nullptr;
    if (status == 2) {
        fn_list_index_error();
        return nullptr;
    }
    return fn_clr_call_failed("SqGetItem");
}

template <class Host, class Len = Host, class El = ObjectItems>
PyObject* mp_subscript(PyObject* self, PyObject* key) {
    Py_ssize_t n = length<Len>(self);
    if (n < 0) return nullptr;
    if (PyIndex_Check(key)) {
        Py_ssize_t index;
        if (!fn_seq_key_index(key, n, &index)) return nullptr;
        return sq_item<Host, El>(self, index);
    }
    if (!PySlice_Check(key)) {
        fn_seq_bad_key(key);
        return nullptr;
    }
    Py_ssize_t start, step, count;
    if (!fn_seq_slice_indices(key, n, &start, &step, &count)) return nullptr;
    if (count <= 0) return PyList_New(0);
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    PyObject* list = PyList_New(count);
    if (!list) return nullptr;
    for (Py_ssize_t k = 0; k < count; ++k) {
        PyObject* item = El::read(*host, fn_clr_handle(self), static_cast<int32_t>(start + k * step));
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, k, item);
    }
    return list;
}

// Item assignment with a value (not a deletion).
template <class Host, class El = ObjectItems>
int assign_item(PyObject* self, Py_ssize_t index, PyObject* value) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return -1;
    typename El::Temp temp;
    if (!El::convert(value, &temp)) return -1;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t status = host->sq_ssitem(fn_clr_handle(self), narrowed, temp.arg());
    if (PyErr_Occurred()) return -1;
    if (status == 0) return 0;
    if (status == 2) return fn_list_index_error();
    return fn_clr_call_failed_int("SqSetItem");
}

// Slice assignment; the slice never changes size. Every item is converted
// before the first is written.
template <class Host, class El = ObjectItems>
int assign_slice(PyObject* self, PyObject* value, Py_ssize_t start, Py_ssize_t count, Py_ssize_t step) {
    bool fast = fn_seq_is_list_or_tuple(value);
    if (!fast && !fn_seq_has_length(value)) {
        PyErr_SetString(PyExc_TypeError, "must assign iterable to extended slice");
        return -1;
    }
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    void* handle = fn_clr_handle(self);
    if (!fast) {
        Py_ssize_t m = PySequence_Size(value);
        if (m < 0) return -1;
        if (m != count) return fn_seq_size_mismatch(m, count);
        int kind;
        if (fn_interop_wrapper_kind(value, &kind)) {
            VariantArg source = {kind, fn_clr_handle(value)};
            int32_t status = host->mp_subscript(handle, &source, static_cast<int32_t>(start),
                                                static_cast<int32_t>(count), fn_seq_narrow_step(step));
            if (PyErr_Occurred()) return -1;
            if (status == 1) return 0;
        }
    }
    PyObject* items = fn_seq_items_of(value);
    if (!items) return -1;
    int result = -1;
    ItemBatch<El> converted;
    if (PyTuple_GET_SIZE(items) != count) {
        fn_seq_size_mismatch(PyTuple_GET_SIZE(items), count);
    } else if (converted.convert(items)) {
        result = converted.write([&](Py_ssize_t k, auto arg) {
            host->sq_ssitem_nocheck(handle, static_cast<int32_t>(start + k * step), arg);
        });
    }
    Py_DECREF(items);
    return result;
}

template <class Host, class El = ObjectItems>
int sq_contains(PyObject* self, PyObject* value) {
    typename El::Temp temp;
    if (!El::convert(value, &temp)) return -1;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t found = host->sq_contains(fn_clr_handle(self), temp.arg());
    if (PyErr_Occurred()) return -1;
    return found != 0 ? 1 : 0;
}

template <class Host, class El = ObjectItems>
PyObject* contains(PyObject* self, PyObject* value) {
    return fn_list_bool_result(sq_contains<Host, El>(self, value));
}

template <class Host, class El = ObjectItems>
PyObject* count(PyObject* self, PyObject* value) {
    typename El::Temp temp;
    if (!El::convert(value, &temp)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    int32_t found = host->count_of(fn_clr_handle(self), temp.arg());
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(found);
}

// The item converter as an "O&" converter.
template <class El>
int parse_item(PyObject* obj, void* temp) {
    return El::convert(obj, static_cast<typename El::Temp*>(temp));
}

template <class Host, class El = ObjectItems>
PyObject* index(PyObject* self, PyObject* args) {
    typename El::Temp temp;
    Py_ssize_t start = 0, stop = 0;
    if (!PyArg_ParseTuple(args, "O&|nn:index", parse_item<El>, &temp, &start, &stop)) return nullptr;
    Py_ssize_t argc = PyTuple_GET_SIZE(args);
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    int32_t found = host->index_by(fn_clr_handle(self), argc > 1, fn_clamp_to_int32(start), argc > 2,
                                   fn_clamp_to_int32(stop), temp.arg());
    if (PyErr_Occurred()) return nullptr;
    if (found < 0) {
        PyErr_SetString(PyExc_ValueError, "value is not in list");
        return nullptr;
    }
    return PyLong_FromLong(found);
}

template <class Host>
PyObject* sort(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"key", "reverse", nullptr};
    PyObject* key = Py_None;
    int reverse = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|Op:sort", const_cast<char**>(keywords), &key, &reverse))
        return nullptr;
    if (key != Py_None) {
        PyErr_SetString(PyExc_ValueError, "custom sorting key is not supported");
        return nullptr;
    }
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    host->sort(fn_clr_handle(self), reverse ? 1 : 0);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

template <class Host>
PyObject* reverse(PyObject* self, PyObject*) {
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    host->reverse(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

// ---- fixed-length lists: items are replaced, never removed

template <class Host, class El = ObjectItems>
int fixed_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {
    if (!value) return fn_list_refuse_removal();
    return assign_item<Host, El>(self, index, value);
}

// With kKeyFirst (the typed arrays) the length is read and the key taken
// apart before a deletion is refused, so a key that cannot be used (a zero
// slice step, an index beyond Py_ssize_t) raises its own error whether a
// value is given or not; without it (the runtime's array) a deletion is
// refused before anything is called.
template <class Host, class El = ObjectItems, bool kKeyFirst = false>
int fixed_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value) {
    bool is_index = PyIndex_Check(key);
    if (!kKeyFirst) {
        if (!is_index && !PySlice_Check(key)) return fn_seq_bad_key(key);
        if (!value) return fn_list_refuse_removal();
    }
    Py_ssize_t n = length<Host>(self);
    if (n < 0) return -1;
    if (is_index) {
        Py_ssize_t index;
        if (!fn_seq_key_index(key, n, &index)) return -1;
        if (!value) return fn_list_refuse_removal();
        return assign_item<Host, El>(self, index, value);
    }
    if (!PySlice_Check(key)) return fn_seq_bad_key(key);
    Py_ssize_t start, step, count;
    if (!fn_seq_slice_indices(key, n, &start, &step, &count)) return -1;
    if (!value) return fn_list_refuse_removal();
    return assign_slice<Host, El>(self, value, start, count, step);
}

// ---- resizable lists

template <class Host>
int remove_at(PyObject* self, Py_ssize_t index) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return -1;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t status = host->remove_at(fn_clr_handle(self), narrowed);
    if (PyErr_Occurred()) return -1;
    if (status == 0) return 0;
    if (status == 2) return fn_list_index_error();
    return fn_clr_call_failed_int("RemoveAt");
}

// Slice deletion. .NET always receives the slice from its highest index
// downwards (negative step); with kLowestForRuns a contiguous run goes as
// (lowest index, length, -1) instead.
template <class Host, bool kLowestForRuns>
int delete_slice(PyObject* self, Py_ssize_t start, Py_ssize_t count, Py_ssize_t step) {
    if (count <= 0) return 0;
    if (step > 0) {
        start += (count - 1) * step;
        step = -step;
    }
    if (kLowestForRuns && step == -1) start = start - count + 1;
    if (start < 0) start = 0;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    host->mp_remove(fn_clr_handle(self), static_cast<int32_t>(start), static_cast<int32_t>(count),
                    fn_seq_narrow_step(step));
    return PyErr_Occurred() ? -1 : 0;
}

template <class Host, class El = ObjectItems>
int sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {
    if (!value) return remove_at<Host>(self, index);
    return assign_item<Host, El>(self, index, value);
}

template <class Host, bool kLowestForRuns, class Len = Host, class El = ObjectItems>
int mp_ssubscript(PyObject* self, PyObject* key, PyObject* value) {
    Py_ssize_t n = length<Len>(self);
    if (n < 0) return -1;
    if (PyIndex_Check(key)) {
        Py_ssize_t index;
        if (!fn_seq_key_index(key, n, &index)) return -1;
        return sq_ssitem<Host, El>(self, index, value);
    }
    if (!PySlice_Check(key)) return fn_seq_bad_key(key);
    Py_ssize_t start, step, count;
    if (!fn_seq_slice_indices(key, n, &start, &step, &count)) return -1;
    if (!value) return delete_slice<Host, kLowestForRuns>(self, start, count, step);
    return assign_slice<Host, El>(self, value, start, count, step);
}

template <class Host, class El = ObjectItems>
PyObject* append(PyObject* self, PyObject* value) {
    typename El::Temp temp;
    if (!El::convert(value, &temp)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    host->add(fn_clr_handle(self), temp.arg());
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

template <class Host, class El = ObjectItems>
PyObject* insert(PyObject* self, PyObject* args) {
    Py_ssize_t index;
    typename El::Temp temp;
    if (!PyArg_ParseTuple(args, "nO&:insert", &index, parse_item<El>, &temp)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    host->insert(fn_clr_handle(self), fn_clamp_to_int32(index), temp.arg());
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

// extend(): one SqInplaceConcat call for a wrapper .NET concatenates itself,
// else every item converted first, then added one by one. With
// kEnsureCapacity .NET learns the number of items first when it is known up
// front (a list, tuple or sized sequence).
// `Add` is the host class whose Add appends one item: the list's own, or the
// ICollection's for an IList.
template <class Host, bool kEnsureCapacity, class El = ObjectItems, class Add = Host>
PyObject* extend(PyObject* self, PyObject* values) {
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    void* handle = fn_clr_handle(self);
    int kind;
    if (fn_interop_wrapper_kind(values, &kind)) {
        VariantArg other = {kind, fn_clr_handle(values)};
        int32_t status = host->sq_inplace_concat(handle, &other);
        if (PyErr_Occurred()) return nullptr;
        if (status == 1) Py_RETURN_NONE;
    }
    bool sized = kEnsureCapacity && (fn_seq_is_list_or_tuple(values) || fn_seq_has_length(values));
    PyObject* items = fn_seq_items_of(values);
    if (!items) return nullptr;
    ItemBatch<El> converted;
    int result = -1;
    auto* adder = fn_bound_host<Add>();
    if (adder && converted.convert(items)) {
        int32_t capacity = 0;
        if constexpr (kEnsureCapacity) {
            if (sized && fn_count_to_int32(converted.count(), &capacity)) host->ensure_capacity(handle, capacity);
        }
        if (!PyErr_Occurred())
            result = converted.write([&](Py_ssize_t, auto arg) { adder->add(handle, arg); });
    }
    Py_DECREF(items);
    if (result < 0) return nullptr;
    Py_RETURN_NONE;
}

template <class Host, class El = ObjectItems>
PyObject* remove(PyObject* self, PyObject* value) {
    typename El::Temp temp;
    if (!El::convert(value, &temp)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    int32_t removed = host->remove(fn_clr_handle(self), temp.arg());
    if (PyErr_Occurred()) return nullptr;
    if (removed == 0) {
        PyErr_SetString(PyExc_ValueError, "list.remove(x): x not in list");
        return nullptr;
    }
    Py_RETURN_NONE;
}

// With kNoneIsLast, pop(None) is pop(): .NET is told no position was given.
// With kRangeFirst a position beyond int32 raises IndexError "pop index out
// of range" without asking .NET (which would otherwise see it clamped and
// report an empty list first, as Python's list does).
template <class Host, class El = ObjectItems, bool kNoneIsLast = false, bool kRangeFirst = false>
PyObject* pop(PyObject* self, PyObject* args) {
    Py_ssize_t argc = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(argc, "pop", 0, 1)) return nullptr;
    if (kNoneIsLast && argc == 1 && PyTuple_GET_ITEM(args, 0) == Py_None) argc = 0;
    int32_t index = 0;
    if (argc == 1 && !fn_list_pop_index(PyTuple_GET_ITEM(args, 0), &index, kRangeFirst)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    typename El::Out item{};
    int32_t status = host->pop(fn_clr_handle(self), static_cast<int32_t>(argc), index, &item);
    if (status == 0) return El::make(item);
    El::discard(item);
    if (PyErr_Occurred()) return nullptr;
    if (status == 1 || status == 2) {
        PyErr_SetString(PyExc_IndexError, status == 1 ? "pop from empty list" : "pop index out of range");
        return nullptr;
    }
    return fn_clr_call_failed("Pop");
}

template <class Host>
PyObject* clear(PyObject* self, PyObject*) {
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    host->clear(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

template <class Host, bool kEnsureCapacity, class El = ObjectItems, class Add = Host>
PyObject* inplace_concat(PyObject* self, PyObject* other) {
    PyObject* done = extend<Host, kEnsureCapacity, El, Add>(self, other);
    if (!done) return nullptr;
    Py_DECREF(done);
    Py_INCREF(self);
    return self;
}

template <class Host>
PyObject* inplace_repeat(PyObject* self, Py_ssize_t count) {
    int32_t narrowed;
    if (!fn_count_to_int32(count, &narrowed)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    host->sq_inplace_repeat(fn_clr_handle(self), narrowed);
    if (PyErr_Occurred()) return nullptr;
    Py_INCREF(self);
    return self;
}

}  // namespace list_ops
