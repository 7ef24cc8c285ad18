/*
 * Turns Python ints, floats and decimals into fixed-width integers, reporting failure as 0 with a
 * Python exception set. The exported converters share one template that picks a path by the
 * object's type. Ints and floats are checked against the range in ClrInt, while decimals are first
 * brought to a sign, digits and exponent and then accumulated digit by digit against the exact
 * range of the target. So 4294967295 is accepted for Int32 as an int but not as a Decimal.
 */
#include "py_int_convert.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "py_identifiers.h"
#include "py_named_types.h"

namespace {

// The .NET name of each target.
template <typename T>
constexpr const char* clr_int_type_name();
template <>
constexpr const char* clr_int_type_name<int8_t>() { return "SByte"; }
template <>
constexpr const char* clr_int_type_name<uint8_t>() { return "Byte"; }
template <>
constexpr const char* clr_int_type_name<int16_t>() { return "Int16"; }
template <>
constexpr const char* clr_int_type_name<uint16_t>() { return "UInt16"; }
template <>
constexpr const char* clr_int_type_name<int32_t>() { return "Int32"; }
template <>
constexpr const char* clr_int_type_name<uint32_t>() { return "UInt32"; }
template <>
constexpr const char* clr_int_type_name<int64_t>() { return "Int64"; }
template <>
constexpr const char* clr_int_type_name<uint64_t>() { return "UInt64"; }

// The range the converters accept from ints and floats: that of the target,
// except that Int32 also takes the unsigned upper half.
template <typename T>
struct ClrInt {
    static constexpr const char* name = clr_int_type_name<T>();
    // The minimum is held signed and the maximum unsigned, because no single 64-bit type can hold
    // both the Int64 minimum and the UInt64 maximum.
    static constexpr long long min = std::numeric_limits<T>::min();
    static constexpr unsigned long long max =
        std::is_same_v<T, int32_t> ? UINT32_MAX : static_cast<unsigned long long>(std::numeric_limits<T>::max());
};

// The raise helpers return 0, the failure value of the converters, so that a caller can raise and
// return in one statement.
int raise_too_big(const char* type_name) {
    PyErr_Format(PyExc_OverflowError, "%s too big to convert to '%s'", "value", type_name);
    return 0;
}

int raise_too_small(const char* type_name) {
    PyErr_Format(PyExc_OverflowError, "%s too small to convert to '%s'", "value", type_name);
    return 0;
}

int raise_cant_build(const char* type_name, PyObject* obj) {
    PyErr_Format(PyExc_TypeError, "can't build '%s' from '%s'", type_name, Py_TYPE(obj)->tp_name);
    return 0;
}

// Reads the int at 64 bits in the signedness of the target and checks the range before the
// narrowing cast. For SByte, 128 is read without error and then refused as too big; for Int32,
// 4294967295 passes and is stored as -1.
template <typename T>
int convert_int(PyObject* obj, T* out) {
    using Range = ClrInt<T>;
    if constexpr (std::is_signed_v<T>) {
        const long long value = PyLong_AsLongLong(obj);
        // -1 is both a valid value and the error return, so only a pending exception tells them
        // apart. No exception may therefore be pending when a conversion starts.
        if (value == -1 && PyErr_Occurred())
            return 0;
        if (value < Range::min)
            return raise_too_small(Range::name);
        // The sign test has to come first: cast to unsigned, -1 would become 2^64 - 1 and be
        // refused as too big.
        if (value > 0 && static_cast<unsigned long long>(value) > Range::max)
            return raise_too_big(Range::name);
        *out = static_cast<T>(value);  // modulo 2^N: the Int32 upper half keeps its bits
    } else {
        const unsigned long long value = PyLong_AsUnsignedLongLong(obj);
        if (value == static_cast<unsigned long long>(-1) && PyErr_Occurred())
            return 0;
        if (value > Range::max)
            return raise_too_big(Range::name);
        *out = static_cast<T>(value);
    }
    return 1;
}

// A float converts only when it is integral and in range; no out-of-range
// float-to-integer conversion is ever executed.
template <typename T>
int convert_float(PyObject* obj, T* out) {
    using Range = ClrInt<T>;
    // Every max is 2^k - 1, so max + 1 is exact as a double.
    constexpr double upper_exclusive = static_cast<double>(Range::max / 2 + 1) * 2.0;
    const double value = PyFloat_AS_DOUBLE(obj);
    // NaN differs from its own trunc, so without this test it would end in the TypeError meant for
    // fractions.
    if (std::isnan(value)) {
        PyErr_SetString(PyExc_OverflowError, "value is not a number");
        return 0;
    }
    if (std::isinf(value))
        return value > 0 ? raise_too_big(Range::name) : raise_too_small(Range::name);
    // The fraction is tested before the range, so 300.5 for a Byte is a TypeError and not an
    // OverflowError.
    if (std::trunc(value) != value)
        return raise_cant_build(Range::name, obj);
    if (value < static_cast<double>(Range::min))
        return raise_too_small(Range::name);
    // Comparing with max itself would fail for 64-bit targets: 2^64 - 1 rounds to 2^64 as a
    // double, and the value 2^64 would slip through to an undefined cast. The bound is built by
    // halving, adding one and doubling because max + 1 would wrap to 0 for UInt64.
    if (value >= upper_exclusive)
        return raise_too_big(Range::name);
    // The cast goes through a 64-bit integer because the Int32 upper half does not fit int32_t:
    // 4294967295.0 first becomes a long long and then -1, where a direct cast from double would be
    // undefined.
    if constexpr (std::is_signed_v<T>)
        *out = static_cast<T>(static_cast<long long>(value));
    else
        *out = static_cast<T>(static_cast<unsigned long long>(value));
    return 1;
}

// The built-in types are tested first, so only other objects pay for the decimal lookup, which can
// fail with an error of its own. bool is a subclass of int and has to be excluded by name; it
// matches none of the later cases either and ends in the TypeError.
template <typename T>
int convert_integer(PyObject* obj, T* out) {
    if (PyLong_Check(obj) && !PyBool_Check(obj))
        return convert_int(obj, out);
    if (PyFloat_Check(obj))
        return convert_float(obj, out);
    PyObject* tuple = nullptr;
    const int found = fn_get_py_decimal_tuple(obj, &tuple);
    if (found < 0)
        return 0;
    if (found) {
        const int result = fn_conv_py_decimal_tuple_to_clr_int(tuple, out);
        Py_DECREF(tuple);
        return result;
    }
    return raise_cant_build(ClrInt<T>::name, obj);
}

// Clamping to this bound is harmless because a digit tuple is far shorter than 2^40: a clamped
// negative exponent still drops all digits, and a clamped positive one still overflows for a
// non-zero value.
constexpr int64_t exponent_limit = int64_t(1) << 40;

int raise_bad_digits() {
    PyErr_SetString(PyExc_ValueError, "coefficient must be a tuple of digits");
    return 0;
}

int raise_decimal_too_large(const char* type_name) {
    PyErr_Format(PyExc_OverflowError, "value too large for '%s'", type_name);
    return 0;
}

int raise_decimal_too_small(const char* type_name) {
    PyErr_Format(PyExc_OverflowError, "value too small for '%s'", type_name);
    return 0;
}

}  // namespace

int fn_conv_py_long_to_clr_int8(PyObject* obj, int8_t* out) { return convert_integer(obj, out); }
int fn_conv_py_ulong_to_clr_uint8(PyObject* obj, uint8_t* out) { return convert_integer(obj, out); }
int fn_conv_py_long_to_clr_int16(PyObject* obj, int16_t* out) { return convert_integer(obj, out); }
int fn_conv_py_ulong_to_clr_uint16(PyObject* obj, uint16_t* out) { return convert_integer(obj, out); }
int fn_conv_py_long_to_clr_int32(PyObject* obj, int32_t* out) { return convert_integer(obj, out); }
int fn_conv_py_ulong_to_clr_uint32(PyObject* obj, uint32_t* out) { return convert_integer(obj, out); }
int fn_conv_py_long_to_clr_int64(PyObject* obj, int64_t* out) { return convert_integer(obj, out); }
int fn_conv_py_ulong_to_clr_uint64(PyObject* obj, uint64_t* out) { return convert_integer(obj, out); }

bool is_non_convertable_py_decimal(PyObject* exponent, const char* type_name) {
    if (PyUnicode_Check(exponent)) {
        if (PyUnicode_CompareWithASCIIString(exponent, "F") == 0) {
            // Only the exponent is known here, so negative infinity gets the same message as
            // positive infinity.
            PyErr_Format(PyExc_OverflowError, "value too large for .Net '%s'", type_name);
        } else if (PyUnicode_CompareWithASCIIString(exponent, "n") == 0 ||
                   PyUnicode_CompareWithASCIIString(exponent, "N") == 0) {
            PyErr_SetString(PyExc_OverflowError, "value is not a number");
        } else {
            PyErr_Format(PyExc_TypeError, "can't build '%s' from exponent value '%U'", type_name, exponent);
        }
        return true;
    }
    if (PyLong_Check(exponent))
        return false;
    PyErr_Format(PyExc_TypeError, "unknown exponent type '%s'", Py_TYPE(exponent)->tp_name);
    return true;
}

int fn_get_py_decimal_tuple(PyObject* obj, PyObject** tuple) {
    // A negative answer is an error and is passed up unchanged; only an exact 0 goes on to the
    // test for Decimal.
    const int is_tuple = fn_is_instance_of_named_type(obj, "decimal", PyWrpIdTypeName_DecimalTuple);
    if (is_tuple) {
        if (is_tuple > 0) {
            Py_INCREF(obj);
            *tuple = obj;
        }
        return is_tuple;
    }
    const int is_decimal = fn_is_instance_of_named_type(obj, "decimal", PyWrpIdTypeName_Decimal);
    if (is_decimal <= 0)
        return is_decimal;
    *tuple = PyObject_CallMethodObjArgs(obj, PyWrpIdDecimal_AsTuple, nullptr);
    return *tuple ? 1 : -1;
}

// The exponent comes first because it marks infinity and NaN, which are turned away before the
// sign and digits are looked at. fields->digits is filled last, so after a failure the caller has
// nothing to release.
int fn_read_py_decimal_fields(PyObject* tuple, const char* type_name, PyDecimalFields* fields) {
    PyObject* exponent = PyObject_GetAttr(tuple, PyWrpIdDecimal_Exponent);
    if (!exponent)
        return 0;
    if (is_non_convertable_py_decimal(exponent, type_name)) {
        Py_DECREF(exponent);
        return 0;
    }
    int overflow = 0;
    long long value = PyLong_AsLongLongAndOverflow(exponent, &overflow);
    Py_DECREF(exponent);
    if (value == -1 && PyErr_Occurred())
        return 0;
    // On overflow the call returns -1 without an exception, so the direction is taken from
    // `overflow`: an exponent of 10**30 becomes 2^40, one of -10**30 becomes -2^40.
    if (overflow != 0 || value > exponent_limit || value < -exponent_limit)
        value = (overflow > 0 || value > 0) ? exponent_limit : -exponent_limit;
    fields->exponent = value;

    PyObject* sign = PyObject_GetAttr(tuple, PyWrpIdDecimal_Sign);
    if (!sign)
        return 0;
    // A sign that is not an int becomes -1 with no exception pending and so falls through to the
    // ValueError below; an int too large for a long keeps its own error.
    const long sign_value = PyLong_Check(sign) ? PyLong_AsLong(sign) : -1;
    Py_DECREF(sign);
    if (sign_value == -1 && PyErr_Occurred())
        return 0;
    if (sign_value != 0 && sign_value != 1) {
        PyErr_SetString(PyExc_ValueError, "sign must be an integer with the value 0 or 1");
        return 0;
    }
    fields->sign = static_cast<int32_t>(sign_value);

    PyObject* digits = PyObject_GetAttr(tuple, PyWrpIdDecimal_Digits);
    if (!digits)
        return 0;
    fields->digits = PySequence_Fast(digits, "coefficient must be a tuple of digits");
    Py_DECREF(digits);
    if (!fields->digits)
        return 0;
    fields->count = PySequence_Fast_GET_SIZE(fields->digits);
    return 1;
}

int fn_get_py_decimal_digit(const PyDecimalFields* fields, Py_ssize_t index) {
    PyObject* item = PySequence_Fast_GET_ITEM(fields->digits, index);
    const long digit = PyLong_Check(item) && !PyBool_Check(item) ? PyLong_AsLong(item) : -1;
    if (digit >= 0 && digit <= 9)
        return static_cast<int>(digit);
    // An int too large for a long leaves an OverflowError pending, which is dropped so that a bad
    // digit is reported in one way.
    PyErr_Clear();
    raise_bad_digits();
    return -1;
}

// Truncation works by never reading the digits after the decimal point. Digits (1, 2, 9) with
// exponent -1 give integer_digits 2 and the result 12; digits (1, 2) with exponent 1 give 12 and
// then one multiplication by ten, 120.
template <typename T>
int fn_conv_py_decimal_tuple_to_clr_int(PyObject* tuple, T* out) {
    const char* type_name = clr_int_type_name<T>();
    PyDecimalFields fields;
    if (!fn_read_py_decimal_fields(tuple, type_name, &fields))
        return 0;
    // Drops the owned digits on each return below, including the error returns inside the loops.
    struct Release {
        PyObject* digits;
        ~Release() { Py_DECREF(digits); }
    } release{fields.digits};

    // This runs before truncation, so Decimal('-0.5') is refused for an unsigned target and does
    // not become 0.
    if (std::is_unsigned_v<T> && fields.sign == 1)
        return raise_decimal_too_small(type_name);
    *out = 0;
    const int64_t e = fields.exponent;
    const int64_t n = fields.count;
    // All digits lie after the decimal point, as in 0.05 with digits (5,) and exponent -2, so the
    // result is the 0 already stored.
    if (e < 0 && -e >= n)
        return 1;
    const int64_t integer_digits = e < 0 ? n + e : n;

    // Accumulated toward the sign, so that the minimum of a signed type is
    // reached exactly.
    using Acc = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
    constexpr Acc max = std::numeric_limits<T>::max();
    constexpr Acc min = std::numeric_limits<T>::min();
    Acc value = 0;
    for (int64_t i = 0; i < integer_digits; ++i) {
        const int digit = fn_get_py_decimal_digit(&fields, static_cast<Py_ssize_t>(i));
        if (digit < 0)
            return 0;
        const Acc d = fields.sign ? static_cast<Acc>(-digit) : static_cast<Acc>(digit);
        if (!fields.sign) {
            // The test comes before the multiplication because a 64-bit accumulator could not hold
            // the overflowed value. For SByte, max / 10 is 12 and max % 10 is 7: after the digits
            // 1 and 2, a 7 gives 127 and an 8 is refused.
            if (value > max / 10 || (value == max / 10 && d > max % 10))
                return raise_decimal_too_large(type_name);
        } else if constexpr (std::is_signed_v<T>) {
            // Division truncates toward zero, so for SByte the limits are -12 and -8: -128 is
            // reached and -129 is refused.
            if (value < min / 10 || (value == min / 10 && d < min % 10))
                return raise_decimal_too_small(type_name);
        }
        value = value * 10 + d;
    }
    // Applies a positive exponent. A non-zero value overflows within twenty steps, but zero never
    // would, so the test for 0 keeps something like 0E+999999999 from looping up to the exponent
    // limit.
    for (int64_t i = 0; value != 0 && i < e; ++i) {
        if (value > 0 && value > max / 10)
            return raise_decimal_too_large(type_name);
        if constexpr (std::is_signed_v<T>) {
            if (value < min / 10)
                return raise_decimal_too_small(type_name);
        }
        value *= 10;
    }
    *out = static_cast<T>(value);
    return 1;
}

// The template is defined in this source only, so other sources can link against just the
// instantiations listed here; a new target type needs its own line.
template int fn_conv_py_decimal_tuple_to_clr_int<int8_t>(PyObject*, int8_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<uint8_t>(PyObject*, uint8_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<int16_t>(PyObject*, int16_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<uint16_t>(PyObject*, uint16_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<int32_t>(PyObject*, int32_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<uint32_t>(PyObject*, uint32_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<int64_t>(PyObject*, int64_t*);
template int fn_conv_py_decimal_tuple_to_clr_int<uint64_t>(PyObject*, uint64_t*);

// Tries the signed read first, so 3 is returned only for values from 2^63 to 2^64 - 1: 5 gives 1,
// 3000000000 gives 2 and 2^63 gives 3. An int outside both ranges, such as 2^64, ends in the same
// TypeError as an object that is no number.
int fn_read_py_vers_long(PyObject* obj, int64_t* out) noexcept {
    const long long value = PyLong_AsLongLong(obj);
    if (!(value == -1 && PyErr_Occurred())) {
        *out = value;
        return (value >= INT32_MIN && value <= INT32_MAX) ? 1 : 2;
    }
    PyErr_Clear();
    const unsigned long long unsigned_value = PyLong_AsUnsignedLongLong(obj);
    if (!(unsigned_value == static_cast<unsigned long long>(-1) && PyErr_Occurred())) {
        *out = static_cast<int64_t>(unsigned_value);
        return 3;
    }
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "can't build integer value from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

// The unsigned widths use the unsigned constructors, so that a uint32_t of 4294967295 reaches
// Python as that number and not as -1.
PyObject* fn_write_py_long(int32_t value) noexcept { return PyLong_FromLong(value); }
PyObject* fn_write_py_ulong(uint32_t value) noexcept { return PyLong_FromUnsignedLong(value); }
PyObject* fn_write_py_longlong(int64_t value) noexcept { return PyLong_FromLongLong(value); }
PyObject* fn_write_py_ulonglong(uint64_t value) noexcept { return PyLong_FromUnsignedLongLong(value); }
