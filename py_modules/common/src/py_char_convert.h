#pragma once

#include <Python.h>

#include <cstdint>

// Python one-character strings to the .NET Char (one UTF-16 code unit) and
// back, and a str read by .NET as UTF-16 code units.

// "O&" converter: a str (or subclass) of exactly one code point up to U+FFFF,
// lone surrogates included. 0 with TypeError "can't build Char from '<type>'",
// "unicode object is not ready" or "string must contain one UTF-16 code unit"
// (empty strings, longer strings and characters beyond U+FFFF).
int fn_conv_py_string_to_clr_char(PyObject* obj, uint16_t* out);

// A new one-character str (a lone surrogate passes); NULL with the error set.
PyObject* fn_conv_clr_char_to_py_string(uint16_t unit) noexcept;
// Write callback for .NET: as fn_conv_clr_char_to_py_string.
PyObject* fn_write_py_char(uint16_t unit) noexcept;

// Untyped-collection callback for .NET: the UTF-16 code units of a str.
// *encoded receives a new bytes object that .NET keeps while it reads and then
// releases; *data points to its first code unit and *count is the number of
// code units. 1, or 0 with TypeError "can't build Char from '<type>'",
// "unicode object is not ready", or OverflowError for more code units than an
// int32 counts (nothing is handed out then).
int fn_clbk_ucol_get_unicode_bytes(PyObject* obj, PyObject** encoded, int32_t* count, const void** data) noexcept;
