// Builder of a generated namespace module: types, enumerations, markers, capsules.
#pragma once

#include <Python.h>

#include <cstdint>

#include "py_generated_types.h"

namespace pygen {

constexpr int kAbsentMarkers = -1;

struct NsAddType {
    PyTypeObject* type;
    const char* name;
};
struct NsSubmodule {
    const char* attribute;
    PyObject* (*init)();
};
struct NsEnum {
    const char* name;
    const char* full_name;
    PyObject* (*build)();
};
struct NsClass {
    PyTypeObject* type;
    const char16_t* registry_key;
    PyTypeObject* const* additional;  // kAbsentMarkers count: the set is not made
    int additional_count;
    PyTypeObject* const* implicit;
    int implicit_count;
    HandleKind host_marker;
    PyTypeObject* outer;  // a nested type is stored in its outer type's dictionary
    const char* attribute;
    int (*installer)();  // static members, or null
    const char* capsule;  // full name: the module's name, a dot and its attribute; null: none
    void* py_to_clr;
    void* clr_to_py;
};
struct NsValue {
    PyTypeObject* type;
    const char* attribute;
    int (*installer)();
    const char* capsule_v1;  // full names, as for classes
    void* py_to_clr_v1;
    const char* capsule;
    void* py_to_clr;
    void* clr_to_py;
};
struct Namespace {
    PyModuleDef* definition;
    const NsAddType* add_types;
    int add_type_count;
    const NsSubmodule* submodules;
    int submodule_count;
    PyTypeObject* const* ready_first;
    int ready_first_count;
    const NsEnum* enums;
    int enum_count;
    const NsClass* classes;
    int class_count;
    const NsValue* values;
    int value_count;
    void* (*capsule_items)[2];  // one record per capsule, in creation order
};

// Creates the namespace module: adds the runtime types, the sub-namespaces,
// readies every type, builds and adds the enumerations, registers, marks and
// adds each class (a nested one to its outer type) with its static members
// and capsule, then the value types with their two capsules. A new
// reference, or NULL with ImportError (the internal-error codes of the
// runtime) after releasing the module. Runs under the module's start-up
// guard (module_init::guard).
PyObject* build_namespace(const Namespace& ns);

}  // namespace pygen
