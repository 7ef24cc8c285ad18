#pragma once

#include <Python.h>

#include "decimal_arg_out_builder.h"

// Python decimal.Decimal, decimal.DecimalTuple, int and float to the .NET
// System.Decimal record and back. Values with more digits or places than .NET
// holds are rounded half to even (every discarded digit counts); the scale is
// reduced as far as the 96-bit mantissa needs.

// "O&" converter for Decimal parameters: a DecimalTuple, a Decimal, an int
// (not bool) or a float, in that order; else TypeError
// "can't build Decimal from '<type>'". 1, or 0 with one exception set.
int fn_conv_py_decimal_to_clr_decimal(PyObject* obj, Decimal* out);
// OverflowError "value too large for .Net decimal" beyond the .NET range, the
// special-exponent errors (Infinity, NaN), ValueError for malformed fields.
int fn_conv_py_decimal_tuple_to_clr_decimal(PyObject* tuple, Decimal* out);
int fn_conv_py_decimal_obj_to_clr_decimal(PyObject* decimal, Decimal* out);
// Exact for magnitudes below 2^96; else OverflowError "value too large for .Net decimal".
int fn_conv_py_long_to_clr_decimal(PyObject* obj, Decimal* out);
// The double form of the record (flags 1, the double's bits in lo and mid);
// TypeError "can't build Decimal from NaN", OverflowError "value too large for
// .Net decimal" for magnitudes of 2^96 and more.
int fn_conv_py_float_to_clr_decimal(PyObject* obj, Decimal* out);

// A new decimal.Decimal with the record's digits, scale and sign (trailing
// zeros kept, negative zero kept); NULL with the error set. The record is
// only read.
PyObject* fn_conv_clr_decimal_to_py_decimal(const Decimal* record);

// Static-table callbacks for .NET.
int fn_read_py_decimal_tuple(PyObject* obj, Decimal* out) noexcept;  // the tuple conversion
int fn_read_py_decimal(PyObject* obj, Decimal* out) noexcept;        // fn_conv_py_decimal_to_clr_decimal
PyObject* fn_write_py_decimal(const Decimal* record) noexcept;        // fn_conv_clr_decimal_to_py_decimal
