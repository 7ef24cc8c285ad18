// Results of generated members: delegate results, by-ref out values, setters and constructors.
#include "py_generated_results.h"

namespace pygen {

PyObject* none_result() {
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* int_result(long value) { return PyErr_Occurred() ? nullptr : PyLong_FromLong(value); }

PyObject* uint_result(unsigned long value) { return PyErr_Occurred() ? nullptr : PyLong_FromUnsignedLong(value); }

PyObject* int64_result(long long value) { return PyErr_Occurred() ? nullptr : PyLong_FromLongLong(value); }

PyObject* uint64_result(unsigned long long value) {
    return PyErr_Occurred() ? nullptr : PyLong_FromUnsignedLongLong(value);
}

PyObject* bool_result(uint8_t value) { return PyErr_Occurred() ? nullptr : PyBool_FromLong(value != 0); }

PyObject* float_result(double value) { return PyErr_Occurred() ? nullptr : PyFloat_FromDouble(value); }

PyObject* object_result(PyObject* value) {
    if (PyErr_Occurred()) return nullptr;
    if (!value) Py_RETURN_NONE;
    return value;
}

bool setter_value(PyObject* value) {
    if (value) return true;
    PyErr_SetString(PyExc_TypeError, "can't delete attribute");
    return false;
}

int setter_result() { return PyErr_Occurred() ? -1 : 0; }

int init_result(PyObject* self, void* handle) {
    if (PyErr_Occurred()) return -1;
    fn_py_clr_object_store_handle(self, handle);
    return 0;
}

}  // namespace pygen
