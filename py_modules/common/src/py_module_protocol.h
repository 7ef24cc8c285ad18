#pragma once

#include <Python.h>

#include <cstdint>

// Instance layout of the module's _ModuleVersionType.
struct PyShVersionObject {
    PyObject_HEAD
    int32_t major;
    int32_t minor;
    int32_t patch;
    int32_t sub;
    PyObject* view;  // str holding the dotted version text, owned
};

// The module's own _ModuleVersionType. Its full name is the module's name
// followed by "._ModuleVersionType": set it with PyShVersionType_SetModuleName
// before the type is readied (by PyShModule_AddType or the first
// PyShVersionAttr_Create). It may throw std::bad_alloc, which the module's
// start-up guard (module_init::guard) turns into MemoryError.
extern PyTypeObject PyShModuleVersionType;
void PyShVersionType_SetModuleName(const char* module_name);

// The text module_name + suffix (".<type name>"), kept for the life of the
// process: the name of a static type must outlive the interpreter. Throws
// std::bad_alloc.
const char* fn_module_member_name(const char* module_name, const char* suffix);

// A new version object, or NULL with the error set.
PyObject* PyShVersionAttr_Create(int32_t major, int32_t minor, int32_t patch, int32_t sub,
                                 const char* text);
// -1 when reference < version, 1 when reference > version, 0 when equal.
// version must be a version object of this module (PyShVersionAttr_Check).
int32_t PyShVersionAttr_Compare(const int32_t reference[4], PyObject* version);
// The view of a version object (borrowed).
PyObject* PyShVersionAttr_GetView(PyObject* version);
// True when obj is exactly this module's version type.
bool PyShVersionAttr_Check(PyObject* obj);

// Imports `dependency` and checks threshold <= reference <= VERSION; a new
// reference to the module, or NULL with ImportError.
PyObject* PyShImport_ImportRefModule(const char* importing_module, const char* dependency,
                                     const int32_t reference[4]);
// getattr(import(module_name), attribute_name): a new reference, or NULL with
// ImportError.
PyObject* PyShImport_ImportType(const char* module_name, PyObject* attribute_name);
// Readies the type and adds it to the module under name: 0, or -1 with
// ImportError (-1015 readying, -1014 adding).
int PyShModule_AddType(PyObject* module, PyTypeObject* type, const char* name);

// PyType_Ready that a later call can retry. Before CPython 3.10 a readying
// that fails midway (an allocation) leaves the type, and a base it readied
// on demand, with a dictionary but no MRO: every later readying of it or of a
// subclass then fails ("Cannot extend an incomplete type"), so a module whose
// import failed once could never be imported again. The half-made state is
// dropped on failure; the error stays set.
int PyShType_Ready(PyTypeObject* type);

// The type has a sequence or mapping length slot.
bool PyShlObject_HasLength(PyObject* obj);
// The type has an iterator slot, or the object is a sequence.
bool PyShlObject_HasIter(PyObject* obj);
