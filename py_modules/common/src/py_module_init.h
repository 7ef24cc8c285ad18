// Start-up of an extension module: the guard around its PyInit and the helpers every init uses.
#pragma once

#include <Python.h>

#include <cstdint>

namespace module_init {

// Runs a module's initialisation function (the body of its PyInit_ or of a
// namespace init it calls) so that no C++ exception leaves it: the one place
// where the start-up catches them. std::bad_alloc becomes MemoryError,
// anything else SystemError "<module>: unexpected failure during
// initialization".
PyObject* guard(const char* module_name, PyObject* (*init)()) noexcept;

// Releases what the start-up made so far (`module` may be NULL) and raises
// ImportError "One or more errors occurred while loading the module '%s'
// (%i)" with the step's code, chained to the pending error; NULL.
PyObject* fail(const char* module_name, PyObject* module, int code);

// Adds `value` to the module under `name` and leaves the caller's reference
// alone, whatever the outcome (the rule of PyModule_AddObjectRef): 0, or -1
// with the error set. A NULL value is -1 with its error pending.
int add_ref(PyObject* module, const char* name, PyObject* value);
// The same, taking the caller's reference over in every case: it is released
// when the module refuses the value.
int add_new(PyObject* module, const char* name, PyObject* value);

// Adds a version object major.minor.0.0 whose view is `text`: 0, or -1 with
// the error set.
int add_version(PyObject* module, const char* name, int32_t major, int32_t minor, const char* text);

// A version major.minor.0.0 with its text, for the module's own attributes.
struct Version {
    int32_t major, minor;
    const char* text;
};

// Names the runtime's own types (version type, descriptors, interop
// wrappers) after the module, before any of them is readied: 0, or -1 with
// the error set.
int name_runtime_types(const char* module_name);

// The last steps of a drawing or presentation module: the `_tessfold`
// namespace (-1005), `_ModuleVersionType` (-1004), VERSION (-1001) and
// _BACKWARD_COMPATIBILITY_THRESHOLD (-1019). The module, or NULL after
// fail() with the step's code.
PyObject* add_module_tail(const char* module_name, PyObject* module, Version version, Version threshold);

}  // namespace module_init
