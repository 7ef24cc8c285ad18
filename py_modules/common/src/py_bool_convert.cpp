#include "py_bool_convert.h"

int fn_conv_py_bool_to_clr_bool(PyObject* obj, bool* out) {
    if (!PyBool_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build bool from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = obj == Py_True;
    return 1;
}

uint8_t fn_read_py_bool(PyObject* obj) noexcept {
    const int truth = PyObject_IsTrue(obj);
    if (truth < 0)
        return kPyBoolReadError;
    return truth ? 1 : 0;
}

PyObject* fn_write_py_bool(uint8_t value) noexcept { return PyBool_FromLong(value != 0); }
