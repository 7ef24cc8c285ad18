#pragma once

// velmora.mirotal.PointF: System.Drawing.PointF held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: float64 x, y, little-endian, no padding.
struct ShlPointFObject {
    double x;
    double y;
};
static_assert(sizeof(ShlPointFObject) == 16, "ShlPointFObject is a binary contract");

using PyShPointFObject = PyShValueObject<ShlPointFObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_PointF;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be PointF, not '<type>'" and return 0.
int fn_conv_py_point_f_to_clr_point_f_v1(PyObject* obj, ShlPointFObject* out);
int fn_conv_py_point_f_to_clr_point_f_v0(PyObject* obj, ShlPointFObject** out);
// A new PointF holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_point_f_to_py_point_f(const ShlPointFObject& value);

// True, with the host's binding message in `message`, when PointF cannot call .NET.
bool wrpPy_is_not_valid_EDE1485C_PointF(std::string& message);
