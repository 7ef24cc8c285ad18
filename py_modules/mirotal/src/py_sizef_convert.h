#pragma once

// velmora.mirotal.SizeF: System.Drawing.SizeF held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: float64 width, height, little-endian, no padding.
struct ShlSizeFObject {
    double width;
    double height;
};
static_assert(sizeof(ShlSizeFObject) == 16, "ShlSizeFObject is a binary contract");

using PyShSizeFObject = PyShValueObject<ShlSizeFObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_SizeF;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be SizeF, not '<type>'" and return 0.
int fn_conv_py_size_f_to_clr_size_f_v1(PyObject* obj, ShlSizeFObject* out);
int fn_conv_py_size_f_to_clr_size_f_v0(PyObject* obj, ShlSizeFObject** out);
// A new SizeF holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_size_f_to_py_size_f(const ShlSizeFObject& value);

// True, with the host's binding message in `message`, when SizeF cannot call .NET.
bool wrpPy_is_not_valid_3C9568BB_SizeF(std::string& message);
