#include "py_callbacks_object.h"

#include "py_fast_lists.h"

void fn_xinc_ref(PyObject* obj) noexcept { Py_XINCREF(obj); }

void fn_xdec_ref(PyObject* obj) noexcept {
    fast_list_releasing(obj);
    Py_XDECREF(obj);
}

PyObject* fn_get_py_none() noexcept { Py_RETURN_NONE; }
