#pragma once

// The static callback table handed to .NET: nine sub-tables of function
// pointers (read, write, buffer, object API, iterator, untyped collection,
// object list, object sequence, raw I/O). .NET calls the entries by position.
void*** get_all_py_wrapper_callbacks();
