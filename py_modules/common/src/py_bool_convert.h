#pragma once

#include <Python.h>

#include <cstdint>

// Python bool to the .NET Boolean and back.

// "O&" converter: exactly True or False (ints are refused); stores 1 or 0.
// 0 with TypeError "can't build bool from '<type>'".
int fn_conv_py_bool_to_clr_bool(PyObject* obj, bool* out);

// Read callback for .NET: the object's truth value, 1 or 0; when the truth
// test raises, kPyBoolReadError with the exception pending.
constexpr uint8_t kPyBoolReadError = 0xff;
uint8_t fn_read_py_bool(PyObject* obj) noexcept;

// Write callback for .NET: True for any non-zero byte, else False.
PyObject* fn_write_py_bool(uint8_t value) noexcept;
