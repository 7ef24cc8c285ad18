// .NET array results of drawing members whose typed array wrappers do not
// exist yet: the array is wrapped in the runtime's untyped _ArrayWrapper.
#pragma once

#include <Python.h>

// Takes over the handle: None for null, else a new _ArrayWrapper owning it;
// NULL with the error set (the handle released) when it cannot be made.
PyObject* pymirotal_untyped_array_to_py(void* handle);
