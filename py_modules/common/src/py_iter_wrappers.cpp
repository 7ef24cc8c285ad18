/*
 * Lets Python loop over .NET enumerables and enumerators. Calling iter() on an enumerable asks its
 * host class for an enumerator handle and wraps it; next() on that wrapper makes one MoveNext call
 * that brings back both a status and the item. The flag inside the iterator instance is set when
 * the end is reached and read before .NET is asked again. The two converters serve the other
 * direction and turn a Python argument into a kind and a pointer for .NET.
 */
#include "py_iter_wrappers.h"

#include "py_interop_wrapper_base.h"
#include "py_module_protocol.h"

namespace {

using IterableValidity = PyClrTypeValidity<PyHost_ph_Iterable>;
using IterValidity = PyClrTypeValidity<PyHost_ph_Iter>;

int iterable_fallback(PyObject* value) { return PyShlObject_HasIter(value) ? 2 : -1; }
// PyIter_Check needs a tp_iternext slot, so a list is accepted as an IEnumerable but not as an
// IEnumerator; iter(list) is accepted as both.
int iter_fallback(PyObject* value) { return PyIter_Check(value) ? 2 : -1; }

}  // namespace

PyTypeObject wrpPye_tyds_IterableWrapper = [] {
    PyTypeObject type = fn_interop_wrapper_type<&wrpPye_tyds_IterableWrapper, IterableValidity>("_IterableWrapper");
    type.tp_iter = wrpPye_bltp_iterable_iter;
    return type;
}();

PyTypeObject wrpPye_tyds_IterWrapper = [] {
    // The larger basicsize makes room for the exhausted flag, and it is also how the two functions
    // below recognise the layout.
    PyTypeObject type =
        fn_interop_wrapper_type<&wrpPye_tyds_IterWrapper, IterValidity>("_IterWrapper", sizeof(PyClrIterObject));
    type.tp_iter = wrpPye_bltp_iter_iter;
    type.tp_iternext = wrpPye_bltp_iter_iternext;
    return type;
}();

bool fn_iter_exhausted(PyObject* self) {
    // The size is compared before the cast because a type with plain PyClrObject instances has no
    // flag, and reading it would run past the object.
    return Py_TYPE(self)->tp_basicsize >= static_cast<Py_ssize_t>(sizeof(PyClrIterObject)) &&
           reinterpret_cast<PyClrIterObject*>(self)->exhausted;
}

PyObject* fn_iter_finish(PyObject* self) {
    if (Py_TYPE(self)->tp_basicsize >= static_cast<Py_ssize_t>(sizeof(PyClrIterObject)))
        reinterpret_cast<PyClrIterObject*>(self)->exhausted = true;
    PyErr_SetNone(PyExc_StopIteration);
    return nullptr;
}

bool wrpPye_is_not_valid_iterable(std::string& error) { return fn_host_is_not_valid<PyHost_ph_Iterable>(error); }
bool wrpPye_is_not_valid_iter(std::string& error) { return fn_host_is_not_valid<PyHost_ph_Iter>(error); }

int wrpPye_conv_py_to_clr_iterable(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_interface_shape(value, out, &wrpPye_tyds_IterableWrapper,
                                             fn_host_assignable_variant<PyHost_ph_Iterable>, iterable_fallback,
                                             "can't build IEnumerable value from '%s'");
}

int wrpPye_conv_py_to_clr_iter(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_interface_shape(value, out, &wrpPye_tyds_IterWrapper,
                                             fn_host_assignable_variant<PyHost_ph_Iter>, iter_fallback,
                                             "can't build IEnumerator value from '%s'");
}

PyObject* wrpPye_bltp_iterable_iter(PyObject* self) {
    auto* host = fn_bound_host<PyHost_ph_Iterable>();
    if (!host) return nullptr;
    PyObjectOutArg out = {nullptr, 0};
    int32_t status = host->get_enumerator(fn_clr_handle(self), &out);
    if (status < 0 || PyErr_Occurred()) {
        fn_release_clr_handle(out.handle, kClrObjectHandle);
        return fn_clr_call_failed("GetEnumerator");
    }
    // No wrapper owns the handle yet, so a failure here has to release it. A null handle needs no
    // type, since it becomes None.
    if (out.handle && fn_interop_type_ready(&wrpPye_tyds_IterWrapper) < 0) {
        fn_release_clr_handle(out.handle, kClrObjectHandle);
        return nullptr;
    }
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(&out, &wrpPye_tyds_IterWrapper);
}

PyObject* wrpPye_bltp_iter_iter(PyObject* self) {
    Py_INCREF(self);
    return self;
}

PyObject* wrpPye_bltp_iter_iternext(PyObject* self) {
    if (fn_iter_exhausted(self)) return fn_iter_finish(self);
    auto* host = fn_bound_host<PyHost_ph_Iter>();
    if (!host) return nullptr;
    PyObject* item = nullptr;
    int32_t status = host->move_next(fn_clr_handle(self), &item);
    if (status == 0) return fn_take_clr_item(item);
    Py_XDECREF(item);
    // A pending error is tested before the end status, so an enumerator that threw is not marked
    // exhausted and the following next() asks .NET again.
    if (PyErr_Occurred()) return nullptr;
    if (status == 1) return fn_iter_finish(self);
    return fn_clr_call_failed("MoveNext");
}
