#pragma once

#include <Python.h>

// Sets up the runtime module's maintenance host: hands .NET the GIL
// callbacks, starts the GC host and arranges for it to be joined at
// interpreter exit (adds _PyFinalizeTriggerType to the module). Returns 0, or
// -1 with a Python error set; after a failure the GC host has been joined.
int initialize_maintenance_host(PyObject* module);
