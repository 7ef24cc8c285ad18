#pragma once

#include <Python.h>

// Object API group of the static callback table: .NET's hold on Python
// references. Null objects are ignored.
void fn_xinc_ref(PyObject* obj) noexcept;
void fn_xdec_ref(PyObject* obj) noexcept;
// A new reference to None.
PyObject* fn_get_py_none() noexcept;
