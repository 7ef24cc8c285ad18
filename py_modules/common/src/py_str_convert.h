#pragma once

#include <Python.h>

#include <cstdint>
#include <string>

// A Python str as a shim reads it: the string's own PEP 393 storage, borrowed
// for the duration of the call. length -1 means None (the other fields are
// then not read).
struct PyStringArg {
    int32_t length;    // code points, or -1 for None
    int32_t kind;      // bytes per code point: 1, 2 or 4
    const void* data;  // the string's character storage; never written
};

// The runtime's string type for UTF-16 text that .NET hands over (type names).
// Made by fn_create_u16_buffer; whoever receives one owns it and deletes it.
using PyU16String = std::u16string;

// Fills arg from a str (or subclass) without copying: 1, or 0 with TypeError
// ("unicode object is not ready", "unknown unicode encoding '%i'") or
// OverflowError (more code points than a .NET String holds) set.
int fn_conv_py_string_to_clr_string_value(PyObject* str, PyStringArg* arg);

// Builders handed to .NET at start-up. All assume the GIL is held and never
// throw. A negative count, or a null pointer with a count above 0, is refused
// with SystemError (the unraisable builder reports it instead).

// A new PyU16String holding a copy of count UTF-16 code units; nullptr with
// the error set on failure.
PyU16String* fn_create_u16_buffer(const uint16_t* units, int32_t count) noexcept;
// A new str decoded from count UTF-16 code units (little-endian, a leading
// U+FEFF is kept, lone surrogates pass through); NULL with the error set.
PyObject* fn_conv_clr_string_to_py_string(const uint16_t* units, int32_t count) noexcept;
// As above; on failure the error is reported as unraisable and NULL is
// returned with no error pending.
PyObject* fn_conv_clr_string_to_py_unraisable(const uint16_t* units, int32_t count) noexcept;
// A new bytearray holding a copy of count bytes; NULL with the error set.
PyObject* fn_conv_clr_bytes_to_py_bytes(const uint8_t* data, int32_t count) noexcept;

// The converters of Python values into shim arguments follow here.

// Read callback for .NET: as fn_conv_py_string_to_clr_string_value, for a str
// (or subclass) only; anything else fails with TypeError.
int fn_read_py_string(PyObject* obj, PyStringArg* arg) noexcept;

// "O&" converter for String parameters: None gives length -1; a str (or
// subclass) is described without copying by
// fn_conv_py_string_to_clr_string_value; anything else fails with TypeError
// "can't build String from '<type>'".
int fn_conv_py_string_to_clr_string(PyObject* obj, PyStringArg* arg);
