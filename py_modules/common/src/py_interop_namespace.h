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
