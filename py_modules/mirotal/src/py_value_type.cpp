/*
 * Converts Python numbers for the inline value types' fields, writing a field only once conversion
 * has succeeded.
 */
#include "py_value_type.h"

#include "py_int_convert.h"

int fn_value_type_int32_from_int(PyObject* value, int32_t* out) {
    // The runtime's Int32 converter refuses bool, which a field takes as 0 or 1.
    if (PyBool_Check(value)) {
        *out = value == Py_True ? 1 : 0;
        return 1;
    }
    return fn_conv_py_long_to_clr_int32(value, out);
}

int fn_value_type_set_int32(PyObject* value, int32_t* field) {
    if (!pygen::setter_value(value)) return -1;
    // Bool passes this check as a subclass of int, so True stores 1.
    if (!PyLong_Check(value)) {
        PyErr_Format(PyExc_TypeError, "integer is required (got type '%s')", Py_TYPE(value)->tp_name);
        return -1;
    }
    // Converted into a local first, so an out-of-range int leaves the field unchanged.
    int32_t converted;
    if (!fn_value_type_int32_from_int(value, &converted)) return -1;
    *field = converted;
    return 0;
}

int fn_value_type_set_float64(PyObject* value, double* field) {
    if (!pygen::setter_value(value)) return -1;
    if (!PyLong_Check(value) && !PyFloat_Check(value)) {
        PyErr_Format(PyExc_TypeError, "real is required (got type '%s')", Py_TYPE(value)->tp_name);
        return -1;
    }
    const double converted = PyFloat_AsDouble(value);
    // -1.0 is also a legitimate value, so only a pending error, such as OverflowError for 10**400,
    // marks failure.
    if (converted == -1.0 && PyErr_Occurred()) return -1;
    *field = converted;
    return 0;
}
