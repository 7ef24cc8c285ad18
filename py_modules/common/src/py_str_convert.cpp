/*
 * Moves text and bytes between Python and .NET. Towards .NET, a str is described in place by
 * length, kind and data pointer, without a copy; towards Python, UTF-16 units or bytes are checked
 * by check_input and copied into a new object. The noexcept functions turn failures into a pending
 * Python error or, in the unraisable variant, a report.
 */
#include "py_str_convert.h"

#include <climits>
#include <new>

#include "py_identifiers.h"

int fn_conv_py_string_to_clr_string_value(PyObject* str, PyStringArg* arg) {
    if (PyUnicode_READY(str) != 0) {
        // Whatever error PyUnicode_READY set is replaced by one fixed TypeError.
        PyErr_Clear();
        PyErr_SetString(PyExc_TypeError, "unicode object is not ready");
        return 0;
    }
    const int kind = PyUnicode_KIND(str);
    if (kind != PyUnicode_1BYTE_KIND && kind != PyUnicode_2BYTE_KIND && kind != PyUnicode_4BYTE_KIND) {
        PyErr_Format(PyExc_TypeError, "unknown unicode encoding '%i'", kind);
        return 0;
    }
    const Py_ssize_t length = PyUnicode_GET_LENGTH(str);
    if (length > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "string is too long to convert to 'String'");
        return 0;
    }
    // Filled in after the last check, so a refused string leaves arg untouched. "a" followed by
    // U+20AC gives length 2 and kind 2, that is 4 bytes of data.
    arg->length = static_cast<int32_t>(length);
    arg->kind = kind;
    arg->data = PyUnicode_DATA(str);
    return 1;
}

namespace {

bool check_input(const void* data, int32_t count) {
    if (count < 0) {
        PyErr_Format(PyExc_SystemError, "negative length %d passed from .NET", static_cast<int>(count));
        return false;
    }
    // A null pointer is accepted with a count of 0, the empty string or array.
    if (count > 0 && !data) {
        PyErr_SetString(PyExc_SystemError, "null data passed from .NET");
        return false;
    }
    return true;
}

PyObject* decode_utf16(const uint16_t* units, int32_t count) {
    if (!check_input(units, count)) return nullptr;
    int byte_order = -1;  // little-endian; a leading U+FEFF stays a character
    // The count is widened before doubling, since 2 * count can exceed an int32.
    return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(units), Py_ssize_t(count) * 2,
                                 "surrogatepass", &byte_order);
}

}  // namespace

PyU16String* fn_create_u16_buffer(const uint16_t* units, int32_t count) noexcept {
    if (!check_input(units, count)) return nullptr;
    try {
        // An empty input may come with a null pointer, which the copying constructor is not given.
        if (count == 0) return new PyU16String();
        return new PyU16String(reinterpret_cast<const char16_t*>(units), size_t(count));
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        // An exception leaving this noexcept function would terminate the process.
        PyErr_SetString(PyExc_SystemError, "can't build a UTF-16 string");
    }
    return nullptr;
}

PyObject* fn_conv_clr_string_to_py_string(const uint16_t* units, int32_t count) noexcept {
    return decode_utf16(units, count);
}

PyObject* fn_conv_clr_string_to_py_unraisable(const uint16_t* units, int32_t count) noexcept {
    PyObject* result = decode_utf16(units, count);
    // PyErr_WriteUnraisable also clears the error.
    if (!result && PyErr_Occurred()) PyErr_WriteUnraisable(PyWrpIdTraceBack_FormatExceptionWarning);
    return result;
}

PyObject* fn_conv_clr_bytes_to_py_bytes(const uint8_t* data, int32_t count) noexcept {
    if (!check_input(data, count)) return nullptr;
    return PyByteArray_FromStringAndSize(reinterpret_cast<const char*>(data), count);
}

int fn_read_py_string(PyObject* obj, PyStringArg* arg) noexcept {
    // The check must come first: the PyUnicode macros read the object's memory as a str.
    if (!PyUnicode_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build String from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return fn_conv_py_string_to_clr_string_value(obj, arg);
}

int fn_conv_py_string_to_clr_string(PyObject* obj, PyStringArg* arg) {
    if (obj == Py_None) {
        arg->length = -1;
        return 1;
    }
    return fn_read_py_string(obj, arg);
}
