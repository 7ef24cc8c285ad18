#pragma once

#include <Python.h>

// Adds the namespace "<module>._tessfold" (holding "_interop" and "_generic")
// to the module being initialised and returns it (borrowed: the module owns
// it), or NULL with ImportError set. Called by the drawing and presentation
// modules once their root namespace is built; they fail with -1005 on NULL.
PyObject* wrpPye_mlit_FFFFFFFF_common_wrappers(PyObject* module);

// A new "<module>._tessfold._interop" holding the eleven runtime wrapper
// types, or NULL with ImportError set.
PyObject* wrpPye_mlit_FFFFFFFF_interop_wrappers();

// Gives the runtime wrapper types their names in "<module>._tessfold._interop"
// before any of them is readied: a module whose namespaces ready some of them
// before its _tessfold exists calls this first. 0, or -1 with MemoryError.
int wrpPye_name_interop_types(const char* carrying_module);
