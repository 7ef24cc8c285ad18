/*
 * Binds the delegate that passes the GIL callbacks to .NET.
 */
#include "py_gil_host.h"

PyGilHost::PyGilHost() { m_host.bind(shim_type_name, {{"SetPyGilCallbacks", m_set_py_gil_callbacks.slot()}}); }
