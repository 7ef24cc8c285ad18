#pragma once

// The builder of a module's generic namespace ("<module>._tessfold._generic"):
// its array, enumerator, enumerable and list types with their marker
// attributes.

#include <Python.h>

namespace pygn {

// What a type of the namespace stands for; it decides its marker sets.
enum class Form { array, iter, iterable, list };

// One Python type and its short name ("_ArrayWrapper_<H>", ...).
struct NamespaceType {
    PyTypeObject* type;
    const char* name;
    Form form;
};

// Creates the module from `definition` (API version 1013), readies every
// type in table order, then marks and adds them in the same order (arrays:
// _IListWrapper, _IColWrapper, _IterableWrapper as both marker sets;
// enumerators: _IDisposableWrapper, _IterWrapper as additional and
// _IterWrapper, _IDisposableWrapper as implicit interfaces; enumerables and
// lists: _IterableWrapper; _velmora_clr_host None). A new reference, or NULL
// with ImportError -1003, -1015, -1017, -1018, -1016 or -1014 after
// releasing the module.
PyObject* build_generic_namespace(PyModuleDef* definition, const NamespaceType* types, int count);

}  // namespace pygn
