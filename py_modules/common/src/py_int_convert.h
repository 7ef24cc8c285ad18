#pragma once

#include <Python.h>

#include <cstdint>

// Python numbers to the .NET integer types and back.
//
// The "O&" converters accept, in this order: an int (not bool; IntEnum
// members included), a float without a fractional part, a decimal.DecimalTuple
// and a decimal.Decimal (truncated toward zero). They return 1 after storing,
// or 0 with one exception set:
//   OverflowError "value too big to convert to '<T>'" / "value too small to
//   convert to '<T>'" outside the target's range (an int beyond 64 bits, or a
//   negative int for an unsigned target, keeps the interpreter's own
//   OverflowError), "value is not a number" for NaN;
//   TypeError "can't build '<T>' from '<type>'" for anything else, a float
//   with a fraction included.
// Int32 takes -2^31 ... 2^32-1 from ints and floats: the upper half arrives as
// the int32 with the same bits (ARGB values written as unsigned literals).
int fn_conv_py_long_to_clr_int8(PyObject* obj, int8_t* out);
int fn_conv_py_ulong_to_clr_uint8(PyObject* obj, uint8_t* out);
int fn_conv_py_long_to_clr_int16(PyObject* obj, int16_t* out);
int fn_conv_py_ulong_to_clr_uint16(PyObject* obj, uint16_t* out);
int fn_conv_py_long_to_clr_int32(PyObject* obj, int32_t* out);
int fn_conv_py_ulong_to_clr_uint32(PyObject* obj, uint32_t* out);
int fn_conv_py_long_to_clr_int64(PyObject* obj, int64_t* out);
int fn_conv_py_ulong_to_clr_uint64(PyObject* obj, uint64_t* out);

// A decimal.DecimalTuple, or any object with sign, digits and exponent of
// that shape, truncated toward zero into the exact range of T (one of the
// eight integer types above). 1, or 0 with OverflowError "value too large for
// '<T>'" / "value too small for '<T>'" (a negative sign for an unsigned target
// fails whatever the digits), the special-exponent errors below, or
// ValueError for malformed fields.
template <typename T>
int fn_conv_py_decimal_tuple_to_clr_int(PyObject* tuple, T* out);

// The exponent of a decimal tuple: false when it is an int; true after
// raising OverflowError "value too large for .Net '<T>'" (infinity "F"),
// OverflowError "value is not a number" (NaN "n" or "N"), TypeError "can't
// build '<T>' from exponent value '<text>'" or TypeError "unknown exponent
// type '<type>'".
bool is_non_convertable_py_decimal(PyObject* exponent, const char* type_name);

// The decimal tuple of a value: 1 with *tuple a new reference (obj itself
// for a decimal.DecimalTuple, obj.as_tuple() for a decimal.Decimal), 0 when
// obj is neither, -1 with the error set (the ImportError of the decimal module
// included).
int fn_get_py_decimal_tuple(PyObject* obj, PyObject** tuple);

// The fields of a decimal tuple, read in the order exponent, sign, digits.
struct PyDecimalFields {
    int32_t sign;        // 0 or 1
    int64_t exponent;    // clamped to +-2^40, which changes no result
    PyObject* digits;    // owned: the digits as a list or tuple
    Py_ssize_t count;    // number of digits
};

// 1 with `fields` filled (release fields->digits), or 0 with the error set.
int fn_read_py_decimal_fields(PyObject* tuple, const char* type_name, PyDecimalFields* fields);
// Digit `index` of fields->digits: 0 to 9, or -1 with ValueError.
int fn_get_py_decimal_digit(const PyDecimalFields* fields, Py_ssize_t index);

// Read callback for .NET (static table, read group): the width the value
// needs, 1 Int32 (stored sign-extended), 2 Int64, 3 UInt64 (the unsigned bit
// pattern), or 0 with TypeError "can't build integer value from '<type>'".
int fn_read_py_vers_long(PyObject* obj, int64_t* out) noexcept;

// Write callbacks for .NET: a new int, or NULL with the error set.
PyObject* fn_write_py_long(int32_t value) noexcept;
PyObject* fn_write_py_ulong(uint32_t value) noexcept;
PyObject* fn_write_py_longlong(int64_t value) noexcept;
PyObject* fn_write_py_ulonglong(uint64_t value) noexcept;
