#include "py_array_wrappers.h"

#include "py_descriptors.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"
#include "py_list_protocol.h"
#include "py_module_protocol.h"
#include "py_variant_convert.h"

namespace {

using ArrayValidity = PyClrTypeValidity<PyHost_ph_Array, wrpPye_is_not_valid_iterable>;
using ArrListValidity = PyClrTypeValidity<PyHost_ph_ArrList, wrpPye_is_not_valid_iterable>;

using Array = PyHost_ph_Array;
using ArrList = PyHost_ph_ArrList;

// ------------------------------------------------------------------ array: fixed length

constexpr auto wrpPye_bltp_array_sq_ssitem = list_ops::fixed_sq_ssitem<Array>;
constexpr auto wrpPye_bltp_array_mp_ssubscript = list_ops::fixed_mp_ssubscript<Array>;
constexpr auto wrpPye_bltp_array_sq_length = list_ops::length<Array>;
constexpr auto wrpPye_bltp_array_length = list_ops::length_property<Array>;
constexpr auto wrpPye_bltp_array_sq_contains = list_ops::sq_contains<Array>;
constexpr auto wrpPye_bltp_array_contains = list_ops::contains<Array>;
constexpr auto wrpPye_bltp_array_count = list_ops::count<Array>;
constexpr auto wrpPye_bltp_array_index = list_ops::index<Array>;
constexpr auto wrpPye_bltp_array_sq_item = list_ops::sq_item<Array>;
constexpr auto wrpPye_bltp_array_sq_repeat = list_ops::repeat<Array>;
constexpr auto wrpPye_bltp_array_copy = list_ops::copy<Array>;
constexpr auto wrpPye_bltp_array_sq_concat = list_ops::concat<Array>;
constexpr auto wrpPye_bltp_array_mp_subscript = list_ops::mp_subscript<Array>;
constexpr auto wrpPye_bltp_array_sort = list_ops::sort<Array>;
constexpr auto wrpPye_bltp_array_reverse = list_ops::reverse<Array>;

// ------------------------------------------------------------------ array list
//
// extend() announces the number of items (EnsureCapacity) when it is known up
// front; slice deletion hands .NET a contiguous run by its lowest index.

constexpr auto wrpPye_bltp_arrlist_sq_length = list_ops::length<ArrList>;
constexpr auto wrpPye_bltp_arrlist_length = list_ops::length_property<ArrList>;
constexpr auto wrpPye_bltp_arrlist_sq_contains = list_ops::sq_contains<ArrList>;
constexpr auto wrpPye_bltp_arrlist_contains = list_ops::contains<ArrList>;
constexpr auto wrpPye_bltp_arrlist_count = list_ops::count<ArrList>;
constexpr auto wrpPye_bltp_arrlist_index = list_ops::index<ArrList>;
constexpr auto wrpPye_bltp_arrlist_sq_item = list_ops::sq_item<ArrList>;
constexpr auto wrpPye_bltp_arrlist_sq_ssitem = list_ops::sq_ssitem<ArrList>;
constexpr auto wrpPye_bltp_arrlist_sq_repeat = list_ops::repeat<ArrList>;
constexpr auto wrpPye_bltp_arrlist_copy = list_ops::copy<ArrList>;
constexpr auto wrpPye_bltp_arrlist_sq_concat = list_ops::concat<ArrList>;
constexpr auto wrpPye_bltp_arrlist_mp_subscript = list_ops::mp_subscript<ArrList>;
constexpr auto wrpPye_bltp_arrlist_mp_ssubscript = list_ops::mp_ssubscript<ArrList, true>;
constexpr auto wrpPye_bltp_arrlist_sort = list_ops::sort<ArrList>;
constexpr auto wrpPye_bltp_arrlist_reverse = list_ops::reverse<ArrList>;
constexpr auto wrpPye_bltp_arrlist_pop = list_ops::pop<ArrList>;
constexpr auto wrpPye_bltp_arrlist_append = list_ops::append<ArrList>;
constexpr auto wrpPye_bltp_arrlist_insert = list_ops::insert<ArrList>;
constexpr auto wrpPye_bltp_arrlist_remove = list_ops::remove<ArrList>;
constexpr auto wrpPye_bltp_arrlist_clear = list_ops::clear<ArrList>;
constexpr auto wrpPye_bltp_arrlist_extend = list_ops::extend<ArrList, true>;
constexpr auto wrpPye_bltp_arrlist_sq_inplace_concat = list_ops::inplace_concat<ArrList, true>;
constexpr auto wrpPye_bltp_arrlist_sq_inplace_repeat = list_ops::inplace_repeat<ArrList>;

// ------------------------------------------------------------------ tables

template <typename F>
PyCFunction method(F* function) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

PySequenceMethods array_as_sequence = [] {
    PySequenceMethods methods = {};
    methods.sq_length = wrpPye_bltp_array_sq_length;
    methods.sq_concat = wrpPye_bltp_array_sq_concat;
    methods.sq_repeat = wrpPye_bltp_array_sq_repeat;
    methods.sq_item = wrpPye_bltp_array_sq_item;
    methods.sq_ass_item = wrpPye_bltp_array_sq_ssitem;
    methods.sq_contains = wrpPye_bltp_array_sq_contains;
    return methods;
}();

PyMappingMethods array_as_mapping = {wrpPye_bltp_array_sq_length, wrpPye_bltp_array_mp_subscript,
                                     wrpPye_bltp_array_mp_ssubscript};

PyMethodDef array_methods[] = {
    {"index", wrpPye_bltp_array_index, METH_VARARGS, nullptr},
    {"count", wrpPye_bltp_array_count, METH_O, nullptr},
    {"sort", method(wrpPye_bltp_array_sort), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"reverse", wrpPye_bltp_array_reverse, METH_NOARGS, nullptr},
    {"copy", wrpPye_bltp_array_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_array_contains, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef array_getset[] = {
    {const_cast<char*>("length"), wrpPye_bltp_array_length, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PySequenceMethods arrlist_as_sequence = [] {
    PySequenceMethods methods = {};
    methods.sq_length = wrpPye_bltp_arrlist_sq_length;
    methods.sq_concat = wrpPye_bltp_arrlist_sq_concat;
    methods.sq_repeat = wrpPye_bltp_arrlist_sq_repeat;
    methods.sq_item = wrpPye_bltp_arrlist_sq_item;
    methods.sq_ass_item = wrpPye_bltp_arrlist_sq_ssitem;
    methods.sq_contains = wrpPye_bltp_arrlist_sq_contains;
    methods.sq_inplace_concat = wrpPye_bltp_arrlist_sq_inplace_concat;
    methods.sq_inplace_repeat = wrpPye_bltp_arrlist_sq_inplace_repeat;
    return methods;
}();

PyMappingMethods arrlist_as_mapping = {wrpPye_bltp_arrlist_sq_length, wrpPye_bltp_arrlist_mp_subscript,
                                       wrpPye_bltp_arrlist_mp_ssubscript};

PyMethodDef arrlist_methods[] = {
    {"extend", wrpPye_bltp_arrlist_extend, METH_O, nullptr},
    {"append", wrpPye_bltp_arrlist_append, METH_O, nullptr},
    {"insert", wrpPye_bltp_arrlist_insert, METH_VARARGS, nullptr},
    {"remove", wrpPye_bltp_arrlist_remove, METH_O, nullptr},
    {"pop", wrpPye_bltp_arrlist_pop, METH_VARARGS, nullptr},
    {"clear", wrpPye_bltp_arrlist_clear, METH_NOARGS, nullptr},
    {"index", wrpPye_bltp_arrlist_index, METH_VARARGS, nullptr},
    {"count", wrpPye_bltp_arrlist_count, METH_O, nullptr},
    {"sort", method(wrpPye_bltp_arrlist_sort), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"reverse", wrpPye_bltp_arrlist_reverse, METH_NOARGS, nullptr},
    {"copy", wrpPye_bltp_arrlist_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_arrlist_contains, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef arrlist_getset[] = {
    {const_cast<char*>("length"), wrpPye_bltp_arrlist_length, nullptr, nullptr, nullptr},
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
