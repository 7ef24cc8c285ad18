/*
 * Converts Python decimal, int and float values to a .NET Decimal and back. The general converter
 * picks a route by type: a decimal goes through its (sign, digits, exponent) tuple, an int through
 * 64-bit halves when it is large, a float by its value. Each route feeds a DecimalArgOutBuilder,
 * whose target is copied to *out only once the value was accepted. The way back rebuilds such a
 * tuple and calls the Python Decimal type with it.
 */
#include "py_decimal_convert.h"

#include "decimal_arg_in_builder.h"
#include "py_identifiers.h"
#include "py_int_convert.h"
#include "py_named_types.h"

namespace {

int raise_too_large() {
    PyErr_SetString(PyExc_OverflowError, "value too large for .Net decimal");
    return 0;
}

}  // namespace

int fn_conv_py_decimal_to_clr_decimal(PyObject* obj, Decimal* out) {
    PyObject* tuple = nullptr;
    // A negative result is an error already raised, 0 means the object is not a decimal, and a
    // positive one leaves in tuple a reference that must be released here.
    const int found = fn_get_py_decimal_tuple(obj, &tuple);
    if (found < 0)
        return 0;
    if (found) {
        const int result = fn_conv_py_decimal_tuple_to_clr_decimal(tuple, out);
        Py_DECREF(tuple);
        return result;
    }
    // bool is a subclass of int, so without the second test True would convert to 1. Instead it
    // falls through to the TypeError.
    if (PyLong_Check(obj) && !PyBool_Check(obj))
        return fn_conv_py_long_to_clr_decimal(obj, out);
    if (PyFloat_Check(obj))
        return fn_conv_py_float_to_clr_decimal(obj, out);
    PyErr_Format(PyExc_TypeError, "can't build Decimal from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

int fn_conv_py_decimal_tuple_to_clr_decimal(PyObject* tuple, Decimal* out) {
    PyDecimalFields fields;
    if (!fn_read_py_decimal_fields(tuple, "Decimal", &fields))
        return 0;
    DecimalDigits digits;
    for (Py_ssize_t i = 0; i < fields.count; ++i) {
        const int digit = fn_get_py_decimal_digit(&fields, i);
        if (digit < 0) {
            // The digits reference is owned by this function, so the early exit has to release it
            // as well.
            Py_DECREF(fields.digits);
            return 0;
        }
        digits.push(static_cast<uint32_t>(digit));
    }
    Py_DECREF(fields.digits);
    DecimalArgOutBuilder builder;
    // For 12.50 the sign is 0, the digits are 1, 2, 5, 0 and the exponent is -2.
    if (!builder.accept_decimal(fields.sign, digits, fields.exponent))
        return raise_too_large();
    *out = builder.target();
    return 1;
}

int fn_conv_py_decimal_obj_to_clr_decimal(PyObject* decimal, Decimal* out) {
    PyObject* tuple = PyObject_CallMethodObjArgs(decimal, PyWrpIdDecimal_AsTuple, nullptr);
    if (!tuple)
        return 0;
    const int result = fn_conv_py_decimal_tuple_to_clr_decimal(tuple, out);
    Py_DECREF(tuple);
    return result;
}

int fn_conv_py_long_to_clr_decimal(PyObject* obj, Decimal* out) {
    DecimalArgOutBuilder builder;
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(obj, &overflow);
    // -1 is also a valid value, and it is returned without an exception when the int does not fit,
    // so only a pending error means failure.
    if (value == -1 && PyErr_Occurred())
        return 0;
    if (overflow == 0) {
        // Subtracting from an unsigned zero avoids signed overflow for the smallest value:
        // -9223372036854775808 gives the magnitude 9223372036854775808.
        const unsigned long long magnitude =
            value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        builder.accept_long(magnitude, value < 0);
        *out = builder.target();
        return 1;
    }
    // Beyond 64 bits: split |value| into its low 64 bits and the rest.
    PyObject* magnitude = PyNumber_Absolute(obj);
    if (!magnitude)
        return 0;
    // The mask variant reduces modulo 2^64 instead of raising. For 2^64 + 5 it gives low 5, and
    // the shift below gives high 1.
    const unsigned long long low = PyLong_AsUnsignedLongLongMask(magnitude);
    PyObject* shift = PyLong_FromLong(64);
    PyObject* high_part = shift ? PyNumber_Rshift(magnitude, shift) : nullptr;
    Py_XDECREF(shift);
    Py_DECREF(magnitude);
    if (!high_part)
        return 0;
    const unsigned long long high = PyLong_AsUnsignedLongLong(high_part);
    Py_DECREF(high_part);
    // All bits set can be a genuine high half, hence the check for a pending error. An
    // OverflowError means the magnitude needs more than 128 bits, and it is replaced by the
    // message about .NET decimal.
    if (high == static_cast<unsigned long long>(-1) && PyErr_Occurred()) {
        if (!PyErr_ExceptionMatches(PyExc_OverflowError))
            return 0;
        PyErr_Clear();
        return raise_too_large();
    }
    // The magnitude has lost its sign, but overflow still holds it: negative when the int lay
    // below the 64-bit range.
    if (!builder.accept_wide_long(high, low, overflow < 0))
        return raise_too_large();
    *out = builder.target();
    return 1;
}

// The argument must already be a float, as PyFloat_AS_DOUBLE does not check.
int fn_conv_py_float_to_clr_decimal(PyObject* obj, Decimal* out) {
    DecimalArgOutBuilder builder;
    switch (builder.accept_double(PyFloat_AS_DOUBLE(obj))) {
    case 0:
        *out = builder.target();
        return 1;
    case -1:
        PyErr_SetString(PyExc_TypeError, "can't build Decimal from NaN");
        return 0;
    default:
        return raise_too_large();
    }
}

PyObject* fn_conv_clr_decimal_to_py_decimal(const Decimal* record) {
    DecimalArgInBuilder in(*record);
    PyObject* digits = PyTuple_New(in.mantissa_length());
    if (!digits)
        return nullptr;
    for (int32_t i = 0; i < in.mantissa_length(); ++i) {
        PyObject* digit = PyLong_FromLong(in.mantissa_cbegin()[i]);
        if (!digit) {
            Py_DECREF(digits);
            return nullptr;
        }
        // The tuple takes over the digit reference, so releasing the tuple after a later failure
        // frees the digits stored so far.
        PyTuple_SET_ITEM(digits, i, digit);
    }
    // Decimal takes one argument that is itself a triple, hence the doubled parentheses, and N
    // passes ownership of digits to it. The builder's exponent counts decimal places, so it is
    // negated: digits 1250 with exponent 2 become (0, (1, 2, 5, 0), -2), which is 12.50.
    return fn_call_named_type("decimal", PyWrpIdTypeName_Decimal,
                              Py_BuildValue("((iNi))", in.sign(), digits, -in.exponent()), nullptr);
}

int fn_read_py_decimal_tuple(PyObject* obj, Decimal* out) noexcept {
    return fn_conv_py_decimal_tuple_to_clr_decimal(obj, out);
}

int fn_read_py_decimal(PyObject* obj, Decimal* out) noexcept { return fn_conv_py_decimal_to_clr_decimal(obj, out); }

PyObject* fn_write_py_decimal(const Decimal* record) noexcept {
    if (!record) {
        PyErr_SetString(PyExc_SystemError, "null Decimal record passed from .NET");
        return nullptr;
    }
    return fn_conv_clr_decimal_to_py_decimal(record);
}
