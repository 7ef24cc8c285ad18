#include "py_ilist_conv.h"

#include "py_descriptors.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"
#include "py_list_protocol.h"
#include "py_module_protocol.h"
#include "py_types_map.h"
#include "py_variant_convert.h"

namespace {

using IColValidity = PyClrTypeValidity<PyHost_ph_ICol, wrpPye_is_not_valid_iterable>;
using IListValidity = PyClrTypeValidity<PyHost_ph_IList, wrpPye_is_not_valid_icollection, wrpPye_is_not_valid_iterable>;

using ICol = PyHost_ph_ICol;
using IList = PyHost_ph_IList;

int ilist_fallback(PyObject* value) {
    if (PyList_Check(value)) return 2;
    return fn_seq_has_length(value) ? 3 : -1;
}

int icol_fallback(PyObject* value) { return PyShlObject_HasLength(value) && PyShlObject_HasIter(value) ? 2 : -1; }

}  // namespace

// Items of an ICollection by enumeration of the wrapper itself (a
// PyListFiller): more or fewer items than n mean the collection changed.
int fn_list_fill_by_enumeration(PyObject* self, Py_ssize_t n, PyObject* list, Py_ssize_t copies) {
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
            PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
            return -1;
        }
        fn_seq_place(list, i++, n, copies, item);
    }
    Py_DECREF(iterator);
    if (PyErr_Occurred()) return -1;
    if (i < n) {
        PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
        return -1;
    }
    return 0;
}


// ------------------------------------------------------------------ ICollection

Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self) { return list_ops::length<ICol>(self); }

PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other) {
    return fn_list_concat(self, list_ops::length<ICol>(self), other, fn_list_fill_by_enumeration);
}

PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count) {
    return fn_list_repeat(self, list_ops::length<ICol>(self), count, fn_list_fill_by_enumeration);
}

int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value) { return list_ops::sq_contains<ICol>(self, value); }

PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value) { return list_ops::count<ICol>(self, value); }

PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject*) { return wrpPye_bltp_icol_sq_repeat(self, 1); }

PyObject* wrpPye_conv_clr_to_py_icollection_view(const PyCollectionArg& result) {
    PyCollectionArg record = result;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(&record, &wrpPye_tyds_IColWrapper);
}

PyObject* wrpPye_conv_clr_to_py_iterable_view(const PyCollectionArg& result) {
    PyCollectionArg record = result;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(&record, &wrpPye_tyds_IterableWrapper);
}

PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value) { return list_ops::contains<ICol>(self, value); }

PyObject* wrpPye_bltp_icol_length(PyObject* self, void* closure) {
    return list_ops::length_property<ICol>(self, closure);
}

// ------------------------------------------------------------------ IList

PyObject* wrpPye_bltp_ilist_sq_concat(PyObject* self, PyObject* other) {
    return list_ops::concat<IList, ICol>(self, other);
}

PyObject* wrpPye_bltp_ilist_sq_repeat(PyObject* self, Py_ssize_t count) {
    return list_ops::repeat<IList, ICol>(self, count);
}

PyObject* wrpPye_bltp_ilist_sq_item(PyObject* self, Py_ssize_t index) { return list_ops::sq_item<IList>(self, index); }

int wrpPye_bltp_ilist_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {
    return list_ops::sq_ssitem<IList>(self, index, value);
}

int wrpPye_bltp_ilist_sq_contains(PyObject* self, PyObject* value) {
    return list_ops::sq_contains<IList>(self, value);
}

PyObject* wrpPye_bltp_ilist_sq_inplace_concat(PyObject* self, PyObject* other) {
    return list_ops::inplace_concat<IList, false>(self, other);
}

PyObject* wrpPye_bltp_ilist_sq_inplace_repeat(PyObject* self, Py_ssize_t count) {
    return list_ops::inplace_repeat<IList>(self, count);
}

PyObject* wrpPye_bltp_ilist_mp_subscript(PyObject* self, PyObject* key) {
    return list_ops::mp_subscript<IList, ICol>(self, key);
}

// Slice deletion hands .NET the highest index of the slice, contiguous or not.
int wrpPye_bltp_ilist_mp_ssubscript(PyObject* self, PyObject* key, PyObject* value) {
    return list_ops::mp_ssubscript<IList, false, ICol>(self, key, value);
}

PyObject* wrpPye_bltp_ilist_append(PyObject* self, PyObject* value) { return list_ops::append<IList>(self, value); }

PyObject* wrpPye_bltp_ilist_insert(PyObject* self, PyObject* args) { return list_ops::insert<IList>(self, args); }

PyObject* wrpPye_bltp_ilist_extend(PyObject* self, PyObject* values) {
    return list_ops::extend<IList, false>(self, values);
}

PyObject* wrpPye_bltp_ilist_remove(PyObject* self, PyObject* value) { return list_ops::remove<IList>(self, value); }

PyObject* wrpPye_bltp_ilist_pop(PyObject* self, PyObject* args) { return list_ops::pop<IList>(self, args); }

PyObject* wrpPye_bltp_ilist_clear(PyObject* self, PyObject* unused) { return list_ops::clear<IList>(self, unused); }

PyObject* wrpPye_bltp_ilist_index_by(PyObject* self, PyObject* args) { return list_ops::index<IList>(self, args); }

PyObject* wrpPye_bltp_ilist_count(PyObject* self, PyObject* value) { return list_ops::count<IList>(self, value); }

PyObject* wrpPye_bltp_ilist_contains(PyObject* self, PyObject* value) {
    return list_ops::contains<IList>(self, value);
}

PyObject* wrpPye_bltp_ilist_sort(PyObject* self, PyObject* args, PyObject* kwargs) {
    return list_ops::sort<IList>(self, args, kwargs);
}

PyObject* wrpPye_bltp_ilist_reverse(PyObject* self, PyObject* unused) {
    return list_ops::reverse<IList>(self, unused);
}

PyObject* wrpPye_bltp_ilist_copy(PyObject* self, PyObject* unused) { return list_ops::copy<IList, ICol>(self, unused); }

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
