#include "py_ilist_conv.h"

#include <memory>
#include <new>

#include "py_descriptors.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"
#include "py_module_protocol.h"
#include "py_variant_convert.h"

PyHost_ph_ICol::PyHost_ph_ICol() {
    m_host.bind(shim_type_name, {
                                    {"SqLength", m_sq_length.slot()},
                                    {"SqContains", m_sq_contains.slot()},
                                    {"CountOf", m_count_of.slot()},
                                    {"CreateInstanceFromPyList", m_create_instance_from_py_list.slot()},
                                    {"CreateInstanceFromPyIterable", m_create_instance_from_py_iterable.slot()},
                                    {"IsAssignableTo", m_is_assignable_to.slot()},
                                });
}

PyHost_ph_IList::PyHost_ph_IList() {
    m_host.bind(shim_type_name, {
                                    {"SqGetItem", m_sq_get_item.slot()},
                                    {"SqGetItemNoCheck", m_sq_get_item_nocheck.slot()},
                                    {"SqSetItem", m_sq_set_item.slot()},
                                    {"SqSetItemNoCheck", m_sq_set_item_nocheck.slot()},
                                    {"Add", m_add.slot()},
                                    {"Insert", m_insert.slot()},
                                    {"Remove", m_remove.slot()},
                                    {"RemoveAt", m_remove_at.slot()},
                                    {"Pop", m_pop.slot()},
                                    {"Clear", m_clear.slot()},
                                    {"SqInplaceConcat", m_sq_inplace_concat.slot()},
                                    {"SqInplaceRepeat", m_sq_inplace_repeat.slot()},
                                    {"MpSetItems", m_mp_set_items.slot()},
                                    {"MpRemoveItems", m_mp_remove_items.slot()},
                                    {"Reverse", m_reverse.slot()},
                                    {"Sort", m_sort.slot()},
                                    {"IndexBy", m_index_by.slot()},
                                    {"SqContains", m_sq_contains.slot()},
                                    {"CountOf", m_count_of.slot()},
                                    {"CreateInstanceFromPyList", m_create_instance_from_py_list.slot()},
                                    {"CreateInstanceFromPySequence", m_create_instance_from_py_sequence.slot()},
                                    {"IsAssignableTo", m_is_assignable_to.slot()},
                                });
}

namespace {

using IColValidity = PyClrTypeValidity<PyHost_ph_ICol, wrpPye_is_not_valid_iterable>;
using IListValidity = PyClrTypeValidity<PyHost_ph_IList, wrpPye_is_not_valid_icollection, wrpPye_is_not_valid_iterable>;

const char kNotIterableOrSequence[] = "argument must be iterable or sequence";

bool has_sequence_length(PyObject* obj) {
    return PySequence_Check(obj) && Py_TYPE(obj)->tp_as_sequence->sq_length != nullptr;
}

bool is_list_or_tuple(PyObject* obj) { return PyList_CheckExact(obj) || PyTuple_CheckExact(obj); }

// ------------------------------------------------------------------ slices

// Unpacks a slice and adjusts it to a sequence of `length` items; false with
// the error set.
bool slice_indices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* step, Py_ssize_t* count) {
    Py_ssize_t stop;
#if PY_VERSION_HEX >= 0x03060100
    if (PySlice_Unpack(slice, start, &stop, step) < 0) return false;
    *count = PySlice_AdjustIndices(length, start, &stop, *step);
#else
    if (PySlice_GetIndicesEx(slice, length, start, &stop, step, count) < 0) return false;
#endif
    return true;
}

// A step for .NET. A step beyond int32 only occurs in slices of at most one
// item, where it selects nothing further: its sign is all that counts.
int32_t narrow_step(Py_ssize_t step) {
    if (fn_fits_int32(step)) return static_cast<int32_t>(step);
    return step < 0 ? -1 : 1;
}

// ------------------------------------------------------------------ reading items

Py_ssize_t icol_length(PyObject* self) {
    auto* host = fn_bound_host<PyHost_ph_ICol>();
    if (!host) return -1;
    int32_t length = host->sq_length(fn_clr_handle(self));
    if (PyErr_Occurred()) return -1;
    if (length < 0) return fn_clr_call_failed_int("SqLength");
    return length;
}

PyObject* ilist_item_nocheck(PyHost_ph_IList* host, PyObject* self, Py_ssize_t index) {
    return fn_take_clr_item(host->sq_get_item_nocheck(fn_clr_handle(self), static_cast<int32_t>(index)));
}

// Stores `item` (its reference) at slot i and a new reference at i + n,
// i + 2n, ... for `copies` copies in all.
void place(PyObject* list, Py_ssize_t i, Py_ssize_t n, Py_ssize_t copies, PyObject* item) {
    PyList_SET_ITEM(list, i, item);
    for (Py_ssize_t c = 1; c < copies; ++c) {
        Py_INCREF(item);
        PyList_SET_ITEM(list, i + c * n, item);
    }
}

// Fills the first n slots (and their copies) of `list` with the n items of
// the collection: 0, or -1 with the error set. The list is at least n×copies
// long and copies is at least 1.
using Filler = int (*)(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies);

int fill_by_enumeration(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies) {
    getiterfunc open = Py_TYPE(self)->tp_iter;
    PyObject* iterator = open ? open(self) : nullptr;
    if (!iterator || !PyIter_Check(iterator)) {
        Py_XDECREF(iterator);
        if (!PyErr_Occurred())
            PyErr_SetString(PyExc_ValueError, "the collection was modified during the operation");
        return -1;
    }
    Py_ssize_t i = 0;
    while (PyObject* item = PyIter_Next(iterator)) {
        if (i == n) {
            Py_DECREF(item);
            Py_DECREF(iterator);
            PyErr_SetString(PyExc_ValueError, kNotIterableOrSequence);
            return -1;
        }
        place(list, i++, n, copies, item);
    }
    Py_DECREF(iterator);
    if (PyErr_Occurred()) return -1;
    if (i < n) {
        PyErr_SetString(PyExc_ValueError, kNotIterableOrSequence);
        return -1;
    }
    return 0;
}

int fill_by_index(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies) {
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return -1;
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* item = ilist_item_nocheck(host, self, i);
        if (!item) return -1;
        place(list, i, n, copies, item);
    }
    return 0;
}

PyObject* repeat(PyObject* self, Py_ssize_t count, Filler fill) {
    Py_ssize_t n = icol_length(self);
    if (n < 0) return nullptr;
    Py_ssize_t copies = count > 0 ? count : 0;
    if (n == 0 || copies == 0) return PyList_New(0);
    if (n > PY_SSIZE_T_MAX / copies) return PyErr_NoMemory();
    PyObject* list = PyList_New(n * copies);
    if (!list) return nullptr;
    if (fill(self, n, list, copies) < 0) {
        Py_DECREF(list);
        return nullptr;
    }
    return list;
}

// The items of `other` as a new tuple, for concatenation and extension:
// exactly a list or tuple, a sequence with a length read by index, or any
// iterable; ValueError for anything else.
PyObject* items_of(PyObject* other) {
    if (is_list_or_tuple(other)) return PySequence_Tuple(other);
    if (has_sequence_length(other)) {
        Py_ssize_t m = PySequence_Size(other);
        if (m < 0) return nullptr;
        PyObject* items = PyTuple_New(m);
        if (!items) return nullptr;
        for (Py_ssize_t k = 0; k < m; ++k) {
            PyObject* item = PySequence_GetItem(other, k);
            if (!item) {
                Py_DECREF(items);
                return nullptr;
            }
            PyTuple_SET_ITEM(items, k, item);
        }
        return items;
    }
    if (PyShlObject_HasIter(other)) {
        PyObject* iterator = PyObject_GetIter(other);
        if (!iterator) {
            if (!PyErr_Occurred()) PyErr_SetString(PyExc_ValueError, "argument must be iterable");
            return nullptr;
        }
        PyObject* items = PySequence_Tuple(iterator);
        Py_DECREF(iterator);
        return items;
    }
    PyErr_SetString(PyExc_ValueError, kNotIterableOrSequence);
    return nullptr;
}

PyObject* concat(PyObject* self, PyObject* other, Filler fill) {
    Py_ssize_t n = icol_length(self);
    if (n < 0) return nullptr;
    // b's items are read before a's when their number is known (a list, a
    // tuple or a sized sequence), after them for a plain iterable.
    bool known = is_list_or_tuple(other) || has_sequence_length(other);
    if (!known && !PyShlObject_HasIter(other)) {
        PyErr_SetString(PyExc_ValueError, kNotIterableOrSequence);
        return nullptr;
    }
    PyObject* tail = known ? items_of(other) : nullptr;
    if (known && !tail) return nullptr;
    PyObject* list = PyList_New(n);
    bool done = list && fill(self, n, list, 1) == 0;
    if (done && !known) done = (tail = items_of(other)) != nullptr;
    if (done) done = PyList_SetSlice(list, n, n, tail) == 0;
    Py_XDECREF(tail);
    if (!done) {
        Py_XDECREF(list);
        return nullptr;
    }
    return list;
}

// ------------------------------------------------------------------ writing items

bool to_variant(PyObject* value, VariantArg* out) { return fn_conv_py_variant_to_clr_variant(value, out) == 1; }

// Converts every item of the tuple first, then hands them to `write` in
// order; nothing reaches .NET when an item does not convert. 0, or -1.
template <typename Write>
int write_all(PyObject* items, Write write) {
    Py_ssize_t m = PyTuple_GET_SIZE(items);
    if (m == 0) return 0;
    std::unique_ptr<VariantArg[]> args(new (std::nothrow) VariantArg[m]);
    if (!args) {
        PyErr_NoMemory();
        return -1;
    }
    for (Py_ssize_t k = 0; k < m; ++k)
        if (!to_variant(PyTuple_GET_ITEM(items, k), &args[k])) return -1;
    for (Py_ssize_t k = 0; k < m; ++k) {
        write(k, &args[k]);
        if (PyErr_Occurred()) return -1;
    }
    return 0;
}

int assign_item(PyObject* self, Py_ssize_t index, PyObject* value) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return -1;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return -1;
    int32_t status;
    if (value) {
        VariantArg arg;
        if (!to_variant(value, &arg)) return -1;
        status = host->sq_set_item(fn_clr_handle(self), narrowed, &arg);
    } else {
        status = host->remove_at(fn_clr_handle(self), narrowed);
    }
    if (PyErr_Occurred()) return -1;
    if (status == 0) return 0;
    if (status == 2) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
        return -1;
    }
    return fn_clr_call_failed_int(value ? "SqSetItem" : "RemoveAt");
}

int delete_slice(PyObject* self, Py_ssize_t start, Py_ssize_t count, Py_ssize_t step) {
    if (count <= 0) return 0;
    // .NET always removes from the highest index downwards.
    if (step > 0) {
        start += (count - 1) * step;
        step = -step;
    }
    if (start < 0) start = 0;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return -1;
    host->mp_remove_items(fn_clr_handle(self), static_cast<int32_t>(start), static_cast<int32_t>(count),
                          narrow_step(step));
    return PyErr_Occurred() ? -1 : 0;
}

int size_mismatch(Py_ssize_t given, Py_ssize_t count) {
    PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd", given,
                 count);
    return -1;
}

int assign_slice(PyObject* self, PyObject* value, Py_ssize_t start, Py_ssize_t count, Py_ssize_t step) {
    bool fast = is_list_or_tuple(value);
    if (!fast && !has_sequence_length(value)) {
        PyErr_SetString(PyExc_TypeError, "must assign iterable to extended slice");
        return -1;
    }
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return -1;
    void* handle = fn_clr_handle(self);

    if (!fast) {
        Py_ssize_t m = PySequence_Size(value);
        if (m < 0) return -1;
        if (m != count) return size_mismatch(m, count);
        int kind;
        if (fn_interop_wrapper_kind(value, &kind)) {
            VariantArg source = {kind, fn_clr_handle(value)};
            int32_t status = host->mp_set_items(handle, &source, static_cast<int32_t>(start),
                                                static_cast<int32_t>(count), narrow_step(step));
            if (PyErr_Occurred()) return -1;
            if (status == 1) return 0;
        }
    }
    PyObject* items = items_of(value);
    if (!items) return -1;
    int result;
    if (PyTuple_GET_SIZE(items) != count) {
        result = size_mismatch(PyTuple_GET_SIZE(items), count);
    } else {
        result = write_all(items, [&](Py_ssize_t k, VariantArg* arg) {
            host->sq_set_item_nocheck(handle, static_cast<int32_t>(start + k * step), arg);
        });
    }
    Py_DECREF(items);
    return result;
}

// Indices of the mapping slots: an index object as Py_ssize_t, negative
// values counted from the end.
bool key_index(PyObject* key, Py_ssize_t length, Py_ssize_t* index) {
    Py_ssize_t i = PyNumber_AsSsize_t(key, PyExc_IndexError);
    if (i == -1 && PyErr_Occurred()) return false;
    *index = i < 0 ? i + length : i;
    return true;
}

PyObject* bad_key(PyObject* key) {
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return nullptr;
}

// ------------------------------------------------------------------ membership

template <class Host>
int contains_value(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return -1;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t found = host->sq_contains(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return -1;
    return found != 0 ? 1 : 0;
}

template <class Host>
PyObject* count_value(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    int32_t count = host->count_of(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(count);
}

PyObject* bool_result(int answer) {
    if (answer < 0) return nullptr;
    return PyBool_FromLong(answer);
}

// Appends the items one by one, all converted first.
PyObject* append_all(PyHost_ph_IList* host, PyObject* self, PyObject* values) {
    PyObject* items = items_of(values);
    if (!items) return nullptr;
    void* handle = fn_clr_handle(self);
    int result = write_all(items, [&](Py_ssize_t, VariantArg* arg) { host->add(handle, arg); });
    Py_DECREF(items);
    if (result < 0) return nullptr;
    Py_RETURN_NONE;
}

int ilist_fallback(PyObject* value) {
    if (PyList_Check(value)) return 2;
    return has_sequence_length(value) ? 3 : -1;
}

int icol_fallback(PyObject* value) { return PyShlObject_HasLength(value) && PyShlObject_HasIter(value) ? 2 : -1; }

}  // namespace

// ------------------------------------------------------------------ ICollection

Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self) { return icol_length(self); }

PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other) {
    return concat(self, other, fill_by_enumeration);
}

PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count) {
    return repeat(self, count, fill_by_enumeration);
}

int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value) {
    return contains_value<PyHost_ph_ICol>(self, value);
}

PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value) { return count_value<PyHost_ph_ICol>(self, value); }

PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject*) { return repeat(self, 1, fill_by_enumeration); }

PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value) {
    return bool_result(contains_value<PyHost_ph_ICol>(self, value));
}

PyObject* wrpPye_bltp_icol_length(PyObject* self, void*) {
    Py_ssize_t length = icol_length(self);
    return length < 0 ? nullptr : PyLong_FromSsize_t(length);
}

// ------------------------------------------------------------------ IList

PyObject* wrpPye_bltp_ilist_sq_concat(PyObject* self, PyObject* other) { return concat(self, other, fill_by_index); }

PyObject* wrpPye_bltp_ilist_sq_repeat(PyObject* self, Py_ssize_t count) { return repeat(self, count, fill_by_index); }

PyObject* wrpPye_bltp_ilist_sq_item(PyObject* self, Py_ssize_t index) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return nullptr;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    PyObject* item = nullptr;
    int32_t status = host->sq_get_item(fn_clr_handle(self), narrowed, &item);
    if (status == 0) return fn_take_clr_item(item);
    Py_XDECREF(item);
    if (PyErr_Occurred()) return nullptr;
    if (status == 2) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
        return nullptr;
    }
    return fn_clr_call_failed("SqGetItem");
}

int wrpPye_bltp_ilist_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {
    return assign_item(self, index, value);
}

int wrpPye_bltp_ilist_sq_contains(PyObject* self, PyObject* value) {
    return contains_value<PyHost_ph_IList>(self, value);
}

PyObject* wrpPye_bltp_ilist_sq_inplace_concat(PyObject* self, PyObject* other) {
    PyObject* done = wrpPye_bltp_ilist_extend(self, other);
    if (!done) return nullptr;
    Py_DECREF(done);
    Py_INCREF(self);
    return self;
}

PyObject* wrpPye_bltp_ilist_sq_inplace_repeat(PyObject* self, Py_ssize_t count) {
    int32_t narrowed;
    if (!fn_count_to_int32(count, &narrowed)) return nullptr;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    host->sq_inplace_repeat(fn_clr_handle(self), narrowed);
    if (PyErr_Occurred()) return nullptr;
    Py_INCREF(self);
    return self;
}

PyObject* wrpPye_bltp_ilist_mp_subscript(PyObject* self, PyObject* key) {
    Py_ssize_t n = icol_length(self);
    if (n < 0) return nullptr;
    if (PyIndex_Check(key)) {
        Py_ssize_t index;
        if (!key_index(key, n, &index)) return nullptr;
        return wrpPye_bltp_ilist_sq_item(self, index);
    }
    if (!PySlice_Check(key)) return bad_key(key);

    Py_ssize_t start, step, count;
    if (!slice_indices(key, n, &start, &step, &count)) return nullptr;
    if (count <= 0) return PyList_New(0);
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    PyObject* list = PyList_New(count);
    if (!list) return nullptr;
    for (Py_ssize_t k = 0; k < count; ++k) {
        PyObject* item = ilist_item_nocheck(host, self, start + k * step);
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, k, item);
    }
    return list;
}

int wrpPye_bltp_ilist_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value) {
    Py_ssize_t n = icol_length(self);
    if (n < 0) return -1;
    if (PyIndex_Check(key)) {
        Py_ssize_t index;
        if (!key_index(key, n, &index)) return -1;
        return assign_item(self, index, value);
    }
    if (!PySlice_Check(key)) {
        bad_key(key);
        return -1;
    }
    Py_ssize_t start, step, count;
    if (!slice_indices(key, n, &start, &step, &count)) return -1;
    if (!value) return delete_slice(self, start, count, step);
    return assign_slice(self, value, start, count, step);
}

PyObject* wrpPye_bltp_ilist_append(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return nullptr;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    host->add(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_ilist_insert(PyObject* self, PyObject* args) {
    Py_ssize_t index;
    VariantArg arg;
    if (!PyArg_ParseTuple(args, "nO&:insert", &index, fn_conv_py_variant_to_clr_variant, &arg)) return nullptr;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    host->insert(fn_clr_handle(self), fn_clamp_to_int32(index), &arg);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_ilist_extend(PyObject* self, PyObject* values) {
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    int kind;
    if (fn_interop_wrapper_kind(values, &kind)) {
        VariantArg other = {kind, fn_clr_handle(values)};
        int32_t status = host->sq_inplace_concat(fn_clr_handle(self), &other);
        if (PyErr_Occurred()) return nullptr;
        if (status == 1) Py_RETURN_NONE;
    }
    return append_all(host, self, values);
}

PyObject* wrpPye_bltp_ilist_remove(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return nullptr;
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    int32_t removed = host->remove(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return nullptr;
    if (removed == 0) {
        PyErr_SetString(PyExc_ValueError, "list.remove(x): x not in list");
        return nullptr;
    }
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_ilist_pop(PyObject* self, PyObject* args) {
    Py_ssize_t argc = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(argc, "pop", 0, 1)) return nullptr;
    int32_t index = 0;
    if (argc == 1) {
        // As list.pop: None is not an index.
        PyObject* given = PyTuple_GET_ITEM(args, 0);
        if (given == Py_None) {
            PyErr_SetString(PyExc_TypeError, "'NoneType' object cannot be interpreted as an integer");
            return nullptr;
        }
        if (!PyIndex_Check(given)) {
            PyErr_Format(PyExc_TypeError, "argument should be integer or None, not '%.200s'", Py_TYPE(given)->tp_name);
            return nullptr;
        }
        Py_ssize_t wide = PyNumber_AsSsize_t(given, PyExc_IndexError);
        if (wide == -1 && PyErr_Occurred()) return nullptr;
        // Beyond int32 the position stays outside any .NET list, so .NET gives
        // the list's own answer ("pop from empty list" or out of range).
        index = fn_clamp_to_int32(wide);
    }
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    PyObject* item = nullptr;
    int32_t status = host->pop(fn_clr_handle(self), static_cast<int32_t>(argc), index, &item);
    if (status == 0) return fn_take_clr_item(item);
    Py_XDECREF(item);
    if (PyErr_Occurred()) return nullptr;
    if (status == 1 || status == 2) {
        PyErr_SetString(PyExc_IndexError, status == 1 ? "pop from empty list" : "pop index out of range");
        return nullptr;
    }
    return fn_clr_call_failed("Pop");
}

PyObject* wrpPye_bltp_ilist_clear(PyObject* self, PyObject*) {
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    host->clear(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_ilist_index_by(PyObject* self, PyObject* args) {
    VariantArg arg;
    Py_ssize_t start = 0, stop = 0;
    if (!PyArg_ParseTuple(args, "O&|nn:index", fn_conv_py_variant_to_clr_variant, &arg, &start, &stop)) return nullptr;
    Py_ssize_t argc = PyTuple_GET_SIZE(args);
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    int32_t index = host->index_by(fn_clr_handle(self), argc > 1, fn_clamp_to_int32(start), argc > 2,
                                   fn_clamp_to_int32(stop), &arg);
    if (PyErr_Occurred()) return nullptr;
    if (index < 0) {
        PyErr_SetString(PyExc_ValueError, "value is not in list");
        return nullptr;
    }
    return PyLong_FromLong(index);
}

PyObject* wrpPye_bltp_ilist_count(PyObject* self, PyObject* value) {
    return count_value<PyHost_ph_IList>(self, value);
}

PyObject* wrpPye_bltp_ilist_contains(PyObject* self, PyObject* value) {
    return bool_result(contains_value<PyHost_ph_IList>(self, value));
}

PyObject* wrpPye_bltp_ilist_sort(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"key", "reverse", nullptr};
    PyObject* key = Py_None;
    int reverse = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|Op:sort", const_cast<char**>(keywords), &key, &reverse))
        return nullptr;
    if (key != Py_None) {
        PyErr_SetString(PyExc_ValueError, "custom sorting key is not supported");
        return nullptr;
    }
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    host->sort(fn_clr_handle(self), reverse ? 1 : 0);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_ilist_reverse(PyObject* self, PyObject*) {
    auto* host = fn_bound_host<PyHost_ph_IList>();
    if (!host) return nullptr;
    host->reverse(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_ilist_copy(PyObject* self, PyObject*) { return repeat(self, 1, fill_by_index); }

// ------------------------------------------------------------------ types

PySequenceMethods wrpPye_icol_as_sequence = [] {
    PySequenceMethods methods = {};
    methods.sq_length = wrpPye_bltp_icol_sq_length;
    methods.sq_concat = wrpPye_bltp_icol_sq_concat;
    methods.sq_repeat = wrpPye_bltp_icol_sq_repeat;
    methods.sq_contains = wrpPye_bltp_icol_sq_contains;
    return methods;
}();

PyMappingMethods wrpPye_icol_as_mapping = {wrpPye_bltp_icol_sq_length, nullptr, nullptr};

PyMethodDef wrpPye_icol_methods[] = {
    {"count", wrpPye_bltp_icol_count, METH_O, nullptr},
    {"copy", wrpPye_bltp_icol_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_icol_contains, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_icol_getset[] = {
    {const_cast<char*>("length"), wrpPye_bltp_icol_length, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PySequenceMethods wrpPye_ilist_as_sequence = [] {
    PySequenceMethods methods = {};
    methods.sq_length = wrpPye_bltp_icol_sq_length;
    methods.sq_concat = wrpPye_bltp_ilist_sq_concat;
    methods.sq_repeat = wrpPye_bltp_ilist_sq_repeat;
    methods.sq_item = wrpPye_bltp_ilist_sq_item;
    methods.sq_ass_item = wrpPye_bltp_ilist_sq_ssitem;
    methods.sq_contains = wrpPye_bltp_ilist_sq_contains;
    methods.sq_inplace_concat = wrpPye_bltp_ilist_sq_inplace_concat;
    methods.sq_inplace_repeat = wrpPye_bltp_ilist_sq_inplace_repeat;
    return methods;
}();

PyMappingMethods wrpPye_ilist_as_mapping = {wrpPye_bltp_icol_sq_length, wrpPye_bltp_ilist_mp_subscript,
                                           wrpPye_bltp_ilist_mp_ssubscript};

PyMethodDef wrpPye_ilist_methods[] = {
    {"append", wrpPye_bltp_ilist_append, METH_O, nullptr},
    {"insert", wrpPye_bltp_ilist_insert, METH_VARARGS, nullptr},
    {"extend", wrpPye_bltp_ilist_extend, METH_O, nullptr},
    {"remove", wrpPye_bltp_ilist_remove, METH_O, nullptr},
    {"pop", wrpPye_bltp_ilist_pop, METH_VARARGS, nullptr},
    {"clear", wrpPye_bltp_ilist_clear, METH_NOARGS, nullptr},
    {"index", wrpPye_bltp_ilist_index_by, METH_VARARGS, nullptr},
    {"count", wrpPye_bltp_ilist_count, METH_O, nullptr},
    {"contains", wrpPye_bltp_ilist_contains, METH_O, nullptr},
    {"sort", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(wrpPye_bltp_ilist_sort)),
     METH_VARARGS | METH_KEYWORDS, nullptr},
    {"reverse", wrpPye_bltp_ilist_reverse, METH_NOARGS, nullptr},
    {"copy", wrpPye_bltp_ilist_copy, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyTypeObject wrpPye_tyds_IColWrapper = [] {
    PyTypeObject type = fn_interop_wrapper_type<&wrpPye_tyds_IColWrapper, IColValidity>("_IColWrapper");
    type.tp_as_sequence = &wrpPye_icol_as_sequence;
    type.tp_as_mapping = &wrpPye_icol_as_mapping;
    type.tp_iter = wrpPye_bltp_iterable_iter;
    type.tp_methods = wrpPye_icol_methods;
    type.tp_getset = wrpPye_icol_getset;
    return type;
}();

PyTypeObject wrpPye_tyds_IListWrapper = [] {
    PyTypeObject type = fn_interop_wrapper_type<&wrpPye_tyds_IListWrapper, IListValidity>("_IListWrapper");
    type.tp_as_sequence = &wrpPye_ilist_as_sequence;
    type.tp_as_mapping = &wrpPye_ilist_as_mapping;
    type.tp_iter = wrpPye_bltp_iterable_iter;
    type.tp_methods = wrpPye_ilist_methods;
    type.tp_getset = wrpPye_icol_getset;
    return type;
}();

bool wrpPye_is_not_valid_icollection(std::string& error) { return fn_host_is_not_valid<PyHost_ph_ICol>(error); }
bool wrpPye_is_not_valid_ilist(std::string& error) { return fn_host_is_not_valid<PyHost_ph_IList>(error); }

int wrpPye_conv_py_to_clr_icollection(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_interface_shape(value, out, &wrpPye_tyds_IColWrapper,
                                             fn_host_assignable_variant<PyHost_ph_ICol>, icol_fallback,
                                             "can't build List value from '%s'");
}

int wrpPye_conv_py_to_clr_ilist(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_interface_shape(value, out, &wrpPye_tyds_IListWrapper,
                                             fn_host_assignable_variant<PyHost_ph_IList>, ilist_fallback,
                                             "can't build List value from '%s'");
}

PyObject* fn_clbk_olist_write_clr_ilist(void* handle) {
    if (!handle) Py_RETURN_NONE;
    return fn_interop_wrap_handle(handle, &wrpPye_tyds_IListWrapper);
}
