#pragma once

// The builder of a module's generic namespace ("<module>._tessfold._generic"):
// the typed array and iterator types only, with their marker attributes.

#include <Python.h>

namespace pygn {

// One element type's two Python types and their short names.
struct NamespaceTypes {
    PyTypeObject* array_type;
    const char* array_name;  // "_ArrayWrapper_<H>"
    PyTypeObject* iter_type;
    const char* iter_name;  // "_IterWrapper_<H>"
};

// Creates the module from `definition` (API version 1013), readies every
// array type in table order and then every iterator type, then marks and
// adds them in the same order (arrays: _IListWrapper, _IColWrapper,
// _IterableWrapper as both marker sets; iterators: _IDisposableWrapper,
// _IterWrapper as additional and _IterWrapper, _IDisposableWrapper as
// implicit interfaces; _velmora_clr_host None). A new reference, or NULL
// with ImportError -1003, -1015, -1017, -1018, -1016 or -1014 after
// releasing the module.
PyObject* build_generic_namespace(PyModuleDef* definition, const NamespaceTypes* types, int count);

}  // namespace pygn
