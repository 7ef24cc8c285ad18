// Installer of static fields and mixed static/instance methods in a readied type.
#pragma once

#include <Python.h>

namespace pygen {

// Stores a static-field descriptor per row (null-name terminated) in the
// type's dictionary under the row's name: 0, or -1 with ImportError -1020.
int install_static_fields(PyTypeObject* type, PyGetSetDef* rows);

// A mixed static and instance method: one descriptor under `name`.
int install_mixed_method(PyTypeObject* type, PyMethodDef* static_definition, PyMethodDef* instance_definition);

}  // namespace pygen
