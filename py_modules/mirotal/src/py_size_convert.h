#pragma once

// velmora.mirotal.Size: System.Drawing.Size held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: int32 width, height, little-endian, no padding.
struct ShlSizeObject {
    int32_t width;
    int32_t height;
};
static_assert(sizeof(ShlSizeObject) == 8, "ShlSizeObject is a binary contract");

using PyShSizeObject = PyShValueObject<ShlSizeObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_Size;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be Size, not '<type>'" and return 0.
int fn_conv_py_size_to_clr_size_v1(PyObject* obj, ShlSizeObject* out);
int fn_conv_py_size_to_clr_size_v0(PyObject* obj, ShlSizeObject** out);
// A new Size holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_size_to_py_size(const ShlSizeObject& value);

// True, with the host's binding message in `message`, when Size cannot call .NET.
bool wrpPy_is_not_valid_9AEB81BC_Size(std::string& message);
