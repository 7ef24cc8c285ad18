#pragma once

// velmora.mirotal.Point: System.Drawing.Point held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: int32 x, y, little-endian, no padding.
struct ShlPointObject {
    int32_t x;
    int32_t y;
};
static_assert(sizeof(ShlPointObject) == 8, "ShlPointObject is a binary contract");

using PyShPointObject = PyShValueObject<ShlPointObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_Point;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be Point, not '<type>'" and return 0.
int fn_conv_py_point_to_clr_point_v1(PyObject* obj, ShlPointObject* out);
int fn_conv_py_point_to_clr_point_v0(PyObject* obj, ShlPointObject** out);
// A new Point holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_point_to_py_point(const ShlPointObject& value);

// True, with the host's binding message in `message`, when Point cannot call .NET.
bool wrpPy_is_not_valid_A31206A9_Point(std::string& message);
