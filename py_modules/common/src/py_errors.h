#pragma once

#include <Python.h>

#include <cstdint>

struct PyStringArg;

// Chaining. PyShlErr_ChainFormat requires a pending error: it raises
// `exception` with the printf-style message and makes the earlier error both
// its __cause__ and its __context__. PyShlErr_ChainOrFormat chains when an
// error is pending, else raises plainly; its message is a format without
// arguments. Both return NULL so that callers can `return PyShlErr_...`.
PyObject* PyShlErr_ChainFormat(PyObject* exception, const char* format, ...);
PyObject* PyShlErr_ChainOrFormat(PyObject* exception, const char* message);

// Import errors of module and type initialisation, all ImportError, chained to
// the pending error when there is one. Codes: see the table in py_errors.cpp.
// "One or more errors occurred while loading the module '%s' (%i)"
PyObject* PyShlErr_ModulePyInitError(const char* module_name, int code);
// "Module initialization internal error (%i)" [" <%s>" | " <%s,%s>"]
PyObject* PyShlErr_ModuleInitializationInternalError(int code);
PyObject* PyShlErr_ModuleInitializationInternalError(int code, const char* module_name);
PyObject* PyShlErr_ModuleInitializationInternalError(int code, const char* module_name,
                                                     const char* second_name);
// "Type initialization internal error (%i) <%s>" | " <%s,%s>"
PyObject* PyShlErr_TypeInitializationInternalError(int code, const char* type_name);
PyObject* PyShlErr_TypeInitializationInternalError(int code, const char* first_name,
                                                   const char* second_name);
PyObject* PyShlErr_DependencyImportError(const char* module_name);
PyObject* PyShlErr_UnableToImportModule(const char* module_name);
PyObject* PyShlErr_UnableToImportType(PyObject* type_name, const char* module_name);
PyObject* PyShlErr_CapsuleImportError(const char* capsule_name);
// Sets TypeError(binding_error), then ImportError "enum type '%s' is not
// initialized" chained to it.
PyObject* PyShlErr_EnumTypeInitialization(const char* binding_error, const char* enum_name);

// The exception bridge, handed to .NET at start-up; both assume the GIL is held.

// A .NET exception escaped a shim method: raises RuntimeError
// "Proxy error(<type name>): <message>" ("<unknown>" for a null part). Takes
// over both references. An error already pending becomes the new error's
// __context__.
void on_clr_exception(PyObject* type_name, PyObject* message) noexcept;

// Takes the pending Python error for .NET: its text (traceback.format_exception
// output, or "<qualname>: <str(value)>" when that fails) goes to *text, borrowed
// from the str stored in *holder (a new reference the caller releases after
// reading). Returns 0 with a text, -1 without (holder untouched when nothing
// was pending). No error is pending afterwards.
int32_t fn_catch_and_clear_py_error(PyObject** holder, PyStringArg* text) noexcept;
