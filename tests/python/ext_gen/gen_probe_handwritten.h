// Hand-written members that gen_probe_types.vidl names with '@'.
#pragma once

#include <Python.h>

// Gizmo.tag(): ("tag", the object's type name); the generator places it in
// Gizmo's method table as written.
PyObject* probe_gizmo_tag(PyObject* self, PyObject* unused);
