#pragma once

// velmora.mirotal.Color: System.Drawing.Color held inline in the Python object.

#include <Python.h>

#include <cstdint>
#include <string>

#include "py_value_type.h"

// The record .NET reads and writes by address: the bytes a, r, g, b in that
// order (not a packed ARGB integer) and the state word .NET owns (1 marks
// the empty colour, 0 a colour made from components; any other value is
// .NET's and carried unchanged). Little-endian, no padding.
struct ShlColorObject {
    uint8_t a;
    uint8_t r;
    uint8_t g;
    uint8_t b;
    int32_t state;
};
static_assert(sizeof(ShlColorObject) == 8, "ShlColorObject is a binary contract");

using PyShColorObject = PyShValueObject<ShlColorObject>;

extern PyTypeObject wrpPye_tyds_FFFFFFFF_Color;

// "O&" converters: the copying one writes a copy of the record, the in-place
// one the address of the record inside the object (borrowed: valid while the
// caller holds the object). Both refuse any other object with TypeError
// "argument should be Color, not '<type>'" and return 0.
int fn_conv_py_color_to_clr_color_v1(PyObject* obj, ShlColorObject* out);
int fn_conv_py_color_to_clr_color_v0(PyObject* obj, ShlColorObject** out);
// A new Color holding a copy of the record, or NULL with the error set.
PyObject* fn_conv_clr_color_to_py_color(const ShlColorObject& value);

// Installs the 141 named colours as static fields in the type's dictionary
// (after the type is ready): 0, or -1 with ImportError -1020.
int wrpPy_eypi_52DA2AC5_Color();

// True, with the host's binding message in `message`, when Color cannot call .NET.
bool wrpPy_is_not_valid_52DA2AC5_Color(std::string& message);
