#pragma once

#include <Python.h>

#include <cstdint>

// Python uuid.UUID to the .NET System.Guid and back.

// The 16 bytes of a Guid in .NET's memory order, which is uuid.UUID.bytes_le.
struct Guid {
    uint8_t bytes[16];
};

// "O&" converter: an instance of uuid.UUID (looked up on every call); else
// TypeError "can't build Guid from '<type>'". 1, or 0 with one exception set.
int fn_conv_py_uuid_to_clr_guid(PyObject* obj, Guid* out);
// Copies a UUID's bytes_le: 1, or 0 with the error of reading it (TypeError
// "can't build Guid from '<type>'" when it is not 16 bytes).
int fn_conv_py_uuid_to_clr_guid_value(PyObject* uuid, Guid* out);
// A new uuid.UUID(bytes_le=...), or NULL with the error set.
PyObject* fn_conv_clr_guid_to_py_uuid(const Guid* record);

// Static-table callbacks for .NET. The reader checks the type itself: 1, or 0
// with the converter's error.
int fn_read_py_guid(PyObject* obj, Guid* out) noexcept;
PyObject* fn_write_py_guid(const Guid* record) noexcept;
