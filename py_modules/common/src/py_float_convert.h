#pragma once

#include <Python.h>

// Python numbers to the .NET Single (float) and Double (double) and back.

// "O&" converter: a float (rounded to the nearest single for float; values
// beyond the single range become infinities) or an int (not bool); 1, or 0
// with the interpreter's OverflowError for ints below -2^63 or at or above
// 2^64, or TypeError "can't build 'Single|Double' from '<type>'" for anything
// else (decimal.Decimal included).
template <typename T>
int fn_conv_py_float_to_clr_float(PyObject* obj, T* out);

extern template int fn_conv_py_float_to_clr_float<float>(PyObject*, float*);
extern template int fn_conv_py_float_to_clr_float<double>(PyObject*, double*);

// Read callback for .NET: the object's float value (floats, ints and objects
// with __float__); 1, or 0 with the conversion's error set.
int fn_read_py_double(PyObject* obj, double* out) noexcept;

// Write callback for .NET: a new float, or NULL with the error set.
PyObject* fn_write_py_double(double value) noexcept;
