#include "py_char_convert.h"

#include <climits>

#include "py_str_convert.h"

namespace {

bool check_str(PyObject* obj) {
    if (!PyUnicode_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build Char from '%s'", Py_TYPE(obj)->tp_name);
        return false;
    }
    if (PyUnicode_READY(obj) != 0) {
        PyErr_Clear();
        PyErr_SetString(PyExc_TypeError, "unicode object is not ready");
        return false;
    }
    return true;
}

}  // namespace

int fn_conv_py_string_to_clr_char(PyObject* obj, uint16_t* out) {
    if (!check_str(obj))
        return 0;
    const Py_UCS4 code_point = PyUnicode_GET_LENGTH(obj) == 1 ? PyUnicode_READ_CHAR(obj, 0) : 0x110000;
    if (code_point > 0xffff) {
        PyErr_SetString(PyExc_TypeError, "string must contain one UTF-16 code unit");
        return 0;
    }
    *out = static_cast<uint16_t>(code_point);
    return 1;
}

PyObject* fn_conv_clr_char_to_py_string(uint16_t unit) noexcept { return fn_conv_clr_string_to_py_string(&unit, 1); }

PyObject* fn_write_py_char(uint16_t unit) noexcept { return fn_conv_clr_char_to_py_string(unit); }

int fn_clbk_ucol_get_unicode_bytes(PyObject* obj, PyObject** encoded, int32_t* count, const void** data) noexcept {
    if (!check_str(obj))
        return 0;
    PyObject* bytes = PyUnicode_AsEncodedString(obj, "utf-16-le", "surrogatepass");
    if (!bytes)
        return 0;
    if (!PyBytes_Check(bytes)) {
        PyErr_Format(PyExc_TypeError, "converted string must be bytes-like object, not '%s'",
                     Py_TYPE(bytes)->tp_name);
        Py_DECREF(bytes);
        return 0;
    }
    const Py_ssize_t units = PyBytes_GET_SIZE(bytes) / 2;
    if (units > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "string is too long to convert to 'Char[]'");
        Py_DECREF(bytes);
        return 0;
    }
    *encoded = bytes;
    *count = static_cast<int32_t>(units);
    *data = PyBytes_AS_STRING(bytes);
    return 1;
}
