#pragma once

// velmora.mirotal.Rectangle: System.Drawing.Rectangle held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: int32 x, y, width, height, little-endian, no padding.
struct ShlRectangleObject {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
static_assert(sizeof(ShlRectangleObject) == 16, "ShlRectangleObject is a binary contract");

using PyShRectangleObject = PyShValueObject<ShlRectangleObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_Rectangle;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be Rectangle, not '<type>'" and return 0.
int fn_conv_py_rectangle_to_clr_rectangle_v1(PyObject* obj, ShlRectangleObject* out);
int fn_conv_py_rectangle_to_clr_rectangle_v0(PyObject* obj, ShlRectangleObject** out);
// A new Rectangle holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_rectangle_to_py_rectangle(const ShlRectangleObject& value);

// Installs the mixed descriptors "inflate" and "intersect" in the type's
// dictionary (after the type is ready): 0, or -1 with ImportError -1020.
int wrpPy_eypi_56D518C3_Rectangle();

// True, with the host's binding message in `message`, when Rectangle cannot call .NET.
bool wrpPy_is_not_valid_56D518C3_Rectangle(std::string& message);
