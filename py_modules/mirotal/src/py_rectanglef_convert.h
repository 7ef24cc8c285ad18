#pragma once

// velmora.mirotal.RectangleF: System.Drawing.RectangleF held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: float64 x, y, width, height, little-endian, no padding.
struct ShlRectangleFObject {
    double x;
    double y;
    double width;
    double height;
};
static_assert(sizeof(ShlRectangleFObject) == 32, "ShlRectangleFObject is a binary contract");

using PyShRectangleFObject = PyShValueObject<ShlRectangleFObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_RectangleF;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be RectangleF, not '<type>'" and return 0.
int fn_conv_py_rectangle_f_to_clr_rectangle_f_v1(PyObject* obj, ShlRectangleFObject* out);
int fn_conv_py_rectangle_f_to_clr_rectangle_f_v0(PyObject* obj, ShlRectangleFObject** out);
// A new RectangleF holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_rectangle_f_to_py_rectangle_f(const ShlRectangleFObject& value);

// Installs the mixed descriptors "inflate" and "intersect" in the type's
// dictionary (after the type is ready): 0, or -1 with ImportError -1020.
int wrpPy_eypi_9003D9E4_RectangleF();

// True, with the host's binding message in `message`, when RectangleF cannot call .NET.
bool wrpPy_is_not_valid_9003D9E4_RectangleF(std::string& message);
