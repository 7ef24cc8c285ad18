#pragma once

#include <Python.h>

// The module's generic callback table handed to .NET, and the builder of its
// "<module>._tessfold._generic" namespace. A module with generic instantiations
// of its own defines both; the runtime's default (a one-entry null table and
// an empty velmora.kelvane._tessfold._generic) serves every other module.
void*** get_all_pygn_generic_callbacks();
PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers();
