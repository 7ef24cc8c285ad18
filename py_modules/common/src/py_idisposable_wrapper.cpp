#include "py_idisposable_wrapper.h"

#include "object_host.h"
#include "py_interop_wrapper_base.h"
#include "py_generated_converters.h"

namespace {

using DisposableValidity = PyClrTypeValidity<PyHost_ph_Disposable>;

PyMethodDef disposable_methods[] = {
    {"__enter__", wrpPye_bltp_idisposable_enter, METH_NOARGS, nullptr},
    {"__exit__", wrpPye_bltp_idisposable_exit, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_IDisposableWrapper = [] {
    PyTypeObject type =
        fn_interop_wrapper_type<&wrpPye_tyds_IDisposableWrapper, DisposableValidity>("_IDisposableWrapper");
    type.tp_methods = disposable_methods;
    return type;
}();

bool wrpPye_is_not_valid_idisposable(std::string& error) { return fn_host_is_not_valid<PyHost_ph_Disposable>(error); }

int wrpPye_conv_py_to_clr_idisposable(PyObject* value, VariantArg* out) {
    return fn_conv_py_to_clr_interface_shape(value, out, &wrpPye_tyds_IDisposableWrapper,
                                             fn_host_assignable_variant<PyHost_ph_Disposable>, nullptr,
                                             "can't build IDisposable value from '%s'");
}

PyObject* wrpPye_conv_clr_to_py_idisposable(const PyObjectOutArg& result) {
    return pygen::interface_result(result, &wrpPye_tyds_IDisposableWrapper);
}

PyObject* wrpPye_bltp_idisposable_enter(PyObject* self, PyObject*) {
    Py_INCREF(self);
    return self;
}

PyObject* wrpPye_bltp_idisposable_exit(PyObject* self, PyObject*) {
    ObjectHost::get_instance()->dispose(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}
