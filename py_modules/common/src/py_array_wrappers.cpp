#include "py_array_wrappers.h"

#include "py_descriptors.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"
#include "py_list_protocol.h"
#include "py_module_protocol.h"
#include "py_variant_convert.h"

PyHost_ph_Array::PyHost_ph_Array() {
    m_host.bind(shim_type_name, {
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
                                    {"CreateInstanceFromPyList", m_create_instance_from_py_list.slot()},
                                    {"CreateInstanceFromPySequence", m_create_instance_from_py_sequence.slot()},
                                    {"IsAssignableTo", m_is_assignable_to.slot()},
                                });
}

PyHost_ph_ArrList::PyHost_ph_ArrList() {
    m_host.bind(shim_type_name, {
                                    {"SqLength", m_sq_length.slot()},
                                    {"Add", m_add.slot()},
                                    {"Remove", m_remove.slot()},
                                    {"Clear", m_clear.slot()},
                                    {"SqContains", m_sq_contains.slot()},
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
                                    {"EnsureCapacity", m_ensure_capacity.slot()},
                                    {"CreateInstanceFromPyList", m_create_instance_from_py_list.slot()},
                                    {"CreateInstanceFromPySequence", m_create_instance_from_py_sequence.slot()},
                                    {"IsAssignableTo", m_is_assignable_to.slot()},
                                });
}

namespace {

using ArrayValidity = PyClrTypeValidity<PyHost_ph_Array, wrpPye_is_not_valid_iterable>;
using ArrListValidity = PyClrTypeValidity<PyHost_ph_ArrList, wrpPye_is_not_valid_iterable>;

const char kNotIterableOrSequence[] = "argument must be iterable or sequence";

bool to_variant(PyObject* value, VariantArg* out) { return fn_conv_py_variant_to_clr_variant(value, out) == 1; }

int index_error() {
    PyErr_SetString(PyExc_IndexError, "list index out of range");
    return -1;
}

PyObject* bool_result(int answer) {
    if (answer < 0) return nullptr;
    return PyBool_FromLong(answer);
}

// ------------------------------------------------------------------ shared by both kinds
//
// Host is PyHost_ph_Array or PyHost_ph_ArrList; both name their common
// delegates alike.

template <class Host>
Py_ssize_t length_of(PyObject* self) {
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t length = host->sq_length(fn_clr_handle(self));
    if (PyErr_Occurred()) return -1;
    if (length < 0) return fn_clr_call_failed_int("SqLength");
    return length;
}

template <class Host>
PyObject* length_property(PyObject* self, void*) {
    Py_ssize_t length = length_of<Host>(self);
    return length < 0 ? nullptr : PyLong_FromSsize_t(length);
}

// Items 0 ... n-1 into the first n slots (and their copies) of `list`.
template <class Host>
int fill(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies) {
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* item = fn_take_clr_item(host->sq_item_nocheck(fn_clr_handle(self), static_cast<int32_t>(i)));
        if (!item) return -1;
        fn_seq_place(list, i, n, copies, item);
    }
    return 0;
}

template <class Host>
PyObject* repeat(PyObject* self, Py_ssize_t count) {
    Py_ssize_t n = length_of<Host>(self);
    if (n < 0) return nullptr;
    Py_ssize_t copies = count > 0 ? count : 0;
    if (n == 0 || copies == 0) return PyList_New(0);
    if (n > PY_SSIZE_T_MAX / copies) return PyErr_NoMemory();
    PyObject* list = PyList_New(n * copies);
    if (list && fill<Host>(self, n, list, copies) < 0) Py_CLEAR(list);
    return list;
}

template <class Host>
PyObject* copy(PyObject* self, PyObject*) {
    return repeat<Host>(self, 1);
}

template <class Host>
PyObject* concat(PyObject* self, PyObject* other) {
    Py_ssize_t n = length_of<Host>(self);
    if (n < 0) return nullptr;
    bool known = fn_seq_is_list_or_tuple(other) || fn_seq_has_length(other);
    if (!known && !PyShlObject_HasIter(other)) {
        PyErr_SetString(PyExc_ValueError, kNotIterableOrSequence);
        return nullptr;
    }
    // Items of a list, tuple or sized sequence are read first; those of a
    // plain iterable after the wrapper's own.
    PyObject* tail = known ? fn_seq_items_of(other) : nullptr;
    if (known && !tail) return nullptr;
    Py_ssize_t m = tail ? PyTuple_GET_SIZE(tail) : 0;
    PyObject* list = PyList_New(n + m);
    if (list && fill<Host>(self, n, list, 1) == 0) {
        for (Py_ssize_t k = 0; k < m; ++k) {
            PyObject* item = PyTuple_GET_ITEM(tail, k);
            Py_INCREF(item);
            PyList_SET_ITEM(list, n + k, item);
        }
        if (!known) tail = fn_seq_items_of(other);
        if (known || (tail && PyList_SetSlice(list, n, n, tail) == 0)) {
            Py_XDECREF(tail);
            return list;
        }
    }
    Py_XDECREF(tail);
    Py_XDECREF(list);
    return nullptr;
}

template <class Host>
PyObject* sq_item(PyObject* self, Py_ssize_t index) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    PyObject* item = nullptr;
    int32_t status = host->sq_item(fn_clr_handle(self), narrowed, &item);
    if (status == 0) return fn_take_clr_item(item);
    Py_XDECREF(item);
    if (PyErr_Occurred()) return nullptr;
    if (status == 2) {
        index_error();
        return nullptr;
    }
    return fn_clr_call_failed("SqGetItem");
}

template <class Host>
PyObject* mp_subscript(PyObject* self, PyObject* key) {
    Py_ssize_t n = length_of<Host>(self);
    if (n < 0) return nullptr;
    if (PyIndex_Check(key)) {
        Py_ssize_t index;
        if (!fn_seq_key_index(key, n, &index)) return nullptr;
        return sq_item<Host>(self, index);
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
        PyObject* item =
            fn_take_clr_item(host->sq_item_nocheck(fn_clr_handle(self), static_cast<int32_t>(start + k * step)));
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, k, item);
    }
    return list;
}

// Item assignment with a value (not a deletion).
template <class Host>
int assign_item(PyObject* self, Py_ssize_t index, PyObject* value) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return -1;
    VariantArg arg;
    if (!to_variant(value, &arg)) return -1;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t status = host->sq_ssitem(fn_clr_handle(self), narrowed, &arg);
    if (PyErr_Occurred()) return -1;
    if (status == 0) return 0;
    if (status == 2) return index_error();
    return fn_clr_call_failed_int("SqSetItem");
}

// Slice assignment; the slice never changes size. Every item is converted
// before the first is written.
template <class Host>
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
    PyVariantBatch converted;
    if (PyTuple_GET_SIZE(items) != count) {
        fn_seq_size_mismatch(PyTuple_GET_SIZE(items), count);
    } else if (converted.convert(items)) {
        result = converted.write([&](Py_ssize_t k, VariantArg* arg) {
            host->sq_ssitem_nocheck(handle, static_cast<int32_t>(start + k * step), arg);
        });
    }
    Py_DECREF(items);
    return result;
}

template <class Host>
int sq_contains(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return -1;
    auto* host = fn_bound_host<Host>();
    if (!host) return -1;
    int32_t found = host->sq_contains(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return -1;
    return found != 0 ? 1 : 0;
}

template <class Host>
PyObject* contains(PyObject* self, PyObject* value) {
    return bool_result(sq_contains<Host>(self, value));
}

template <class Host>
PyObject* count(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return nullptr;
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    int32_t found = host->count_of(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(found);
}

template <class Host>
PyObject* index(PyObject* self, PyObject* args) {
    VariantArg arg;
    Py_ssize_t start = 0, stop = 0;
    if (!PyArg_ParseTuple(args, "O&|nn:index", fn_conv_py_variant_to_clr_variant, &arg, &start, &stop)) return nullptr;
    Py_ssize_t argc = PyTuple_GET_SIZE(args);
    auto* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    int32_t found = host->index_by(fn_clr_handle(self), argc > 1, fn_clamp_to_int32(start), argc > 2,
                                   fn_clamp_to_int32(stop), &arg);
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

// ------------------------------------------------------------------ array: fixed length

int refuse_removal() {
    PyErr_SetString(PyExc_ValueError, "elements removing not supported");
    return -1;
}

int array_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {
    if (!value) return refuse_removal();
    return assign_item<PyHost_ph_Array>(self, index, value);
}

int array_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value) {
    bool is_index = PyIndex_Check(key);
    if (!is_index && !PySlice_Check(key)) return fn_seq_bad_key(key);
    if (!value) return refuse_removal();
    Py_ssize_t n = length_of<PyHost_ph_Array>(self);
    if (n < 0) return -1;
    if (is_index) {
        Py_ssize_t index;
        if (!fn_seq_key_index(key, n, &index)) return -1;
        return assign_item<PyHost_ph_Array>(self, index, value);
    }
    Py_ssize_t start, step, count;
    if (!fn_seq_slice_indices(key, n, &start, &step, &count)) return -1;
    return assign_slice<PyHost_ph_Array>(self, value, start, count, step);
}

// ------------------------------------------------------------------ array list

using ArrList = PyHost_ph_ArrList;

int arrlist_remove_at(PyObject* self, Py_ssize_t index) {
    int32_t narrowed;
    if (!fn_index_to_int32(index, &narrowed)) return -1;
    auto* host = fn_bound_host<ArrList>();
    if (!host) return -1;
    int32_t status = host->remove_at(fn_clr_handle(self), narrowed);
    if (PyErr_Occurred()) return -1;
    if (status == 0) return 0;
    if (status == 2) return index_error();
    return fn_clr_call_failed_int("RemoveAt");
}

// .NET receives a contiguous run as (lowest index, length, -1) and a strided
// slice as (highest index, length, negative step).
int arrlist_delete_slice(PyObject* self, Py_ssize_t start, Py_ssize_t count, Py_ssize_t step) {
    if (count <= 0) return 0;
    if (step > 0) {
        start += (count - 1) * step;
        step = -step;
    }
    if (step == -1) start = start - count + 1;
    if (start < 0) start = 0;
    auto* host = fn_bound_host<ArrList>();
    if (!host) return -1;
    host->mp_remove(fn_clr_handle(self), static_cast<int32_t>(start), static_cast<int32_t>(count),
                    fn_seq_narrow_step(step));
    return PyErr_Occurred() ? -1 : 0;
}

int arrlist_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {
    if (!value) return arrlist_remove_at(self, index);
    return assign_item<ArrList>(self, index, value);
}

int arrlist_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value) {
    Py_ssize_t n = length_of<ArrList>(self);
    if (n < 0) return -1;
    if (PyIndex_Check(key)) {
        Py_ssize_t index;
        if (!fn_seq_key_index(key, n, &index)) return -1;
        return arrlist_sq_ssitem(self, index, value);
    }
    if (!PySlice_Check(key)) return fn_seq_bad_key(key);
    Py_ssize_t start, step, count;
    if (!fn_seq_slice_indices(key, n, &start, &step, &count)) return -1;
    if (!value) return arrlist_delete_slice(self, start, count, step);
    return assign_slice<ArrList>(self, value, start, count, step);
}

PyObject* arrlist_append(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return nullptr;
    auto* host = fn_bound_host<ArrList>();
    if (!host) return nullptr;
    host->add(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* arrlist_insert(PyObject* self, PyObject* args) {
    Py_ssize_t index;
    VariantArg arg;
    if (!PyArg_ParseTuple(args, "nO&:insert", &index, fn_conv_py_variant_to_clr_variant, &arg)) return nullptr;
    auto* host = fn_bound_host<ArrList>();
    if (!host) return nullptr;
    host->insert(fn_clr_handle(self), fn_clamp_to_int32(index), &arg);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* arrlist_extend(PyObject* self, PyObject* values) {
    auto* host = fn_bound_host<ArrList>();
    if (!host) return nullptr;
    void* handle = fn_clr_handle(self);
    int kind;
    if (fn_interop_wrapper_kind(values, &kind)) {
        VariantArg other = {kind, fn_clr_handle(values)};
        int32_t status = host->sq_inplace_concat(handle, &other);
        if (PyErr_Occurred()) return nullptr;
        if (status == 1) Py_RETURN_NONE;
    }
    // .NET learns the number of items first when it is known up front.
    bool sized = fn_seq_is_list_or_tuple(values) || fn_seq_has_length(values);
    PyObject* items = fn_seq_items_of(values);
    if (!items) return nullptr;
    PyVariantBatch converted;
    int result = -1;
    if (converted.convert(items)) {
        int32_t capacity = 0;
        if (sized && fn_count_to_int32(converted.count(), &capacity)) host->ensure_capacity(handle, capacity);
        if (!PyErr_Occurred())
            result = converted.write([&](Py_ssize_t, VariantArg* arg) { host->add(handle, arg); });
    }
    Py_DECREF(items);
    if (result < 0) return nullptr;
    Py_RETURN_NONE;
}

PyObject* arrlist_remove(PyObject* self, PyObject* value) {
    VariantArg arg;
    if (!to_variant(value, &arg)) return nullptr;
    auto* host = fn_bound_host<ArrList>();
    if (!host) return nullptr;
    int32_t removed = host->remove(fn_clr_handle(self), &arg);
    if (PyErr_Occurred()) return nullptr;
    if (removed == 0) {
        PyErr_SetString(PyExc_ValueError, "list.remove(x): x not in list");
        return nullptr;
    }
    Py_RETURN_NONE;
}

PyObject* arrlist_pop(PyObject* self, PyObject* args) {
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
        if (!fn_fits_int32(wide)) {
            PyErr_SetString(PyExc_IndexError, "pop index out of range");
            return nullptr;
        }
        index = static_cast<int32_t>(wide);
    }
    auto* host = fn_bound_host<ArrList>();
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

PyObject* arrlist_clear(PyObject* self, PyObject*) {
    auto* host = fn_bound_host<ArrList>();
    if (!host) return nullptr;
    host->clear(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* arrlist_inplace_concat(PyObject* self, PyObject* other) {
    PyObject* done = arrlist_extend(self, other);
    if (!done) return nullptr;
    Py_DECREF(done);
    Py_INCREF(self);
    return self;
}

PyObject* arrlist_inplace_repeat(PyObject* self, Py_ssize_t count) {
    int32_t narrowed;
    if (!fn_count_to_int32(count, &narrowed)) return nullptr;
    auto* host = fn_bound_host<ArrList>();
    if (!host) return nullptr;
    host->sq_inplace_repeat(fn_clr_handle(self), narrowed);
    if (PyErr_Occurred()) return nullptr;
    Py_INCREF(self);
    return self;
}

// ------------------------------------------------------------------ tables

template <typename F>
PyCFunction method(F* function) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

using Array = PyHost_ph_Array;

PySequenceMethods array_as_sequence = [] {
    PySequenceMethods methods = {};
    methods.sq_length = length_of<Array>;
    methods.sq_concat = concat<Array>;
    methods.sq_repeat = repeat<Array>;
    methods.sq_item = sq_item<Array>;
    methods.sq_ass_item = array_sq_ssitem;
    methods.sq_contains = sq_contains<Array>;
    return methods;
}();

PyMappingMethods array_as_mapping = {length_of<Array>, mp_subscript<Array>, array_mp_ssubscript};

PyMethodDef array_methods[] = {
    {"index", index<Array>, METH_VARARGS, nullptr},
    {"count", count<Array>, METH_O, nullptr},
    {"sort", method(sort<Array>), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"reverse", reverse<Array>, METH_NOARGS, nullptr},
    {"copy", copy<Array>, METH_NOARGS, nullptr},
    {"contains", contains<Array>, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef array_getset[] = {
    {const_cast<char*>("length"), length_property<Array>, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PySequenceMethods arrlist_as_sequence = [] {
    PySequenceMethods methods = {};
    methods.sq_length = length_of<ArrList>;
    methods.sq_concat = concat<ArrList>;
    methods.sq_repeat = repeat<ArrList>;
    methods.sq_item = sq_item<ArrList>;
    methods.sq_ass_item = arrlist_sq_ssitem;
    methods.sq_contains = sq_contains<ArrList>;
    methods.sq_inplace_concat = arrlist_inplace_concat;
    methods.sq_inplace_repeat = arrlist_inplace_repeat;
    return methods;
}();

PyMappingMethods arrlist_as_mapping = {length_of<ArrList>, mp_subscript<ArrList>, arrlist_mp_ssubscript};

PyMethodDef arrlist_methods[] = {
    {"extend", arrlist_extend, METH_O, nullptr},
    {"append", arrlist_append, METH_O, nullptr},
    {"insert", arrlist_insert, METH_VARARGS, nullptr},
    {"remove", arrlist_remove, METH_O, nullptr},
    {"pop", arrlist_pop, METH_VARARGS, nullptr},
    {"clear", arrlist_clear, METH_NOARGS, nullptr},
    {"index", index<ArrList>, METH_VARARGS, nullptr},
    {"count", count<ArrList>, METH_O, nullptr},
    {"sort", method(sort<ArrList>), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"reverse", reverse<ArrList>, METH_NOARGS, nullptr},
    {"copy", copy<ArrList>, METH_NOARGS, nullptr},
    {"contains", contains<ArrList>, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef arrlist_getset[] = {
    {const_cast<char*>("length"), length_property<ArrList>, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_ArrayWrapper = [] {
    PyTypeObject type = fn_interop_wrapper_type<&wrpPye_tyds_ArrayWrapper, ArrayValidity>("_ArrayWrapper");
    type.tp_as_sequence = &array_as_sequence;
    type.tp_as_mapping = &array_as_mapping;
    type.tp_iter = wrpPye_bltp_iterable_iter;
    type.tp_methods = array_methods;
    type.tp_getset = array_getset;
    return type;
}();

PyTypeObject wrpPye_tyds_ArrListWrapper = [] {
    PyTypeObject type = fn_interop_wrapper_type<&wrpPye_tyds_ArrListWrapper, ArrListValidity>("_ArrListWrapper");
    type.tp_as_sequence = &arrlist_as_sequence;
    type.tp_as_mapping = &arrlist_as_mapping;
    type.tp_iter = wrpPye_bltp_iterable_iter;
    type.tp_methods = arrlist_methods;
    type.tp_getset = arrlist_getset;
    return type;
}();

bool wrpPye_is_not_valid_array(std::string& error) { return ArrayValidity::is_not_valid(error); }
bool wrpPye_is_not_valid_arrlist(std::string& error) { return ArrListValidity::is_not_valid(error); }

int wrpPye_conv_py_to_clr_array(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_class_shape(value, out, &wrpPye_tyds_ArrayWrapper,
                                         fn_host_assignable_handle<PyHost_ph_Array>,
                                         "can't build Array value from '%s'");
}

int wrpPye_conv_py_to_clr_arrlist(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_class_shape(value, out, &wrpPye_tyds_ArrListWrapper,
                                         fn_host_assignable_handle<PyHost_ph_ArrList>,
                                         "can't build ArrayList value from '%s'");
}

PyObject* fn_clbk_olist_write_clr_arrlist(void* handle) noexcept {
    if (!handle) Py_RETURN_NONE;
    return fn_interop_wrap_handle(handle, &wrpPye_tyds_ArrListWrapper);
}

PyObject* fn_clbk_olist_write_clr_array(void* handle) noexcept {
    if (!handle) Py_RETURN_NONE;
    return fn_interop_wrap_handle(handle, &wrpPye_tyds_ArrayWrapper);
}
