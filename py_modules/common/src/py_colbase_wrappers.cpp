/*
 * Defines two Python types that present .NET collections through slot tables shared with the IList
 * and ICollection wrappers, together with their validity probes and parameter converters. Each
 * type joins its own host class with the probes of the interfaces whose tables it borrows, so an
 * instance is refused when one of those interfaces cannot be used, even if the type's own host is
 * valid.
 */
#include "py_colbase_wrappers.h"

#include "py_ilist_conv.h"
#include "py_interop_wrapper_base.h"
#include "py_iter_wrappers.h"

namespace {

using ColBaseValidity = PyClrTypeValidity<PyHost_ph_ColBase, wrpPye_is_not_valid_ilist,
                                          wrpPye_is_not_valid_icollection, wrpPye_is_not_valid_iterable>;
using RoColBaseValidity =
    PyClrTypeValidity<PyHost_ph_RoColBase, wrpPye_is_not_valid_icollection, wrpPye_is_not_valid_iterable>;

}  // namespace

// The lambda fills a local PyTypeObject and returns it as the initial value. The address in the
// template argument is a constant, so naming the object inside its own initialiser reads nothing
// from it.
PyTypeObject wrpPye_tyds_ColBaseWrapper = [] {
    PyTypeObject type = fn_interop_wrapper_type<&wrpPye_tyds_ColBaseWrapper, ColBaseValidity>("_ColBaseWrapper");
    type.tp_as_sequence = &wrpPye_ilist_as_sequence;
    type.tp_as_mapping = &wrpPye_ilist_as_mapping;
    type.tp_iter = wrpPye_bltp_iterable_iter;
    type.tp_methods = wrpPye_ilist_methods;
    type.tp_getset = wrpPye_icol_getset;
    return type;
}();

// Iteration and attributes come from the same tables as in the list type; the sequence, mapping
// and method tables are the ICollection ones.
PyTypeObject wrpPye_tyds_RoColBaseWrapper = [] {
    PyTypeObject type =
        fn_interop_wrapper_type<&wrpPye_tyds_RoColBaseWrapper, RoColBaseValidity>("_RoColBaseWrapper");
    type.tp_as_sequence = &wrpPye_icol_as_sequence;
    type.tp_as_mapping = &wrpPye_icol_as_mapping;
    type.tp_iter = wrpPye_bltp_iterable_iter;
    type.tp_methods = wrpPye_icol_methods;
    type.tp_getset = wrpPye_icol_getset;
    return type;
}();

// Reads the same static record that tp_new uses, so whichever is called first settles the answer
// for both.
bool wrpPye_is_not_valid_colbase(std::string& error) { return ColBaseValidity::is_not_valid(error); }
bool wrpPye_is_not_valid_rocolbase(std::string& error) { return RoColBaseValidity::is_not_valid(error); }

int wrpPye_conv_py_to_clr_colbase(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_class_shape(value, out, &wrpPye_tyds_ColBaseWrapper,
                                         fn_host_assignable_handle<PyHost_ph_ColBase>,
                                         "can't build CollectionBase value from '%s'");
}

int wrpPye_conv_py_to_clr_rocolbase(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_class_shape(value, out, &wrpPye_tyds_RoColBaseWrapper,
                                         fn_host_assignable_handle<PyHost_ph_RoColBase>,
                                         "can't build ReadOnlyCollectionBase value from '%s'");
}
