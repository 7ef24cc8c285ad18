#include "py_errors.h"

#include <cstdarg>

#include "py_identifiers.h"
#include "py_str_convert.h"

// Step codes of module and type initialisation, shared by all modules:
//   -1001 adding VERSION                  -1011 setting up the maintenance host
//   -1002 adding a sub-module             -1012 adding a capsule
//   -1003 creating a module object        -1013 building an enumeration type
//   -1004 adding _ModuleVersionType       -1014 adding a type to a module
//   -1005 building _tessfold              -1015 readying a type
//   -1006 building the namespace tree     -1016 setting the host marker
//   -1007 starting the CLR host           -1017 setting _additional_interfaces
//   -1008 importing a dependency          -1018 setting _implicit_interfaces
//   -1009 importing capsules              -1019 adding _BACKWARD_COMPATIBILITY_THRESHOLD
//   -1010 creating the runtime module     -1020 installing a static-field descriptor

namespace {

struct FetchedError {
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;

    // Takes the pending error, normalised, its traceback attached to the value.
    void fetch() {
        PyErr_Fetch(&type, &value, &traceback);
        PyErr_NormalizeException(&type, &value, &traceback);
        if (value && traceback) PyException_SetTraceback(value, traceback);
    }
    void restore() {
        PyErr_Restore(type, value, traceback);
        type = value = traceback = nullptr;
    }
    ~FetchedError() {
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
    }
};

enum class Link { cause_and_context, context };

// Raises the formatted error; an error that was pending becomes its context
// (and its cause with Link::cause_and_context).
void raise_linked(Link link, PyObject* exception, const char* format, va_list args) {
    if (!PyErr_Occurred()) {
        PyErr_FormatV(exception, format, args);
        return;
    }
    FetchedError earlier;
    earlier.fetch();
    PyErr_FormatV(exception, format, args);
    FetchedError raised;
    raised.fetch();
    if (earlier.value && raised.value && PyExceptionInstance_Check(raised.value)) {
        if (link == Link::cause_and_context) {
            Py_INCREF(earlier.value);
            PyException_SetCause(raised.value, earlier.value);
        }
        Py_INCREF(earlier.value);
        PyException_SetContext(raised.value, earlier.value);
    }
    raised.restore();
}

PyObject* chain_import_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    raise_linked(Link::cause_and_context, PyExc_ImportError, format, args);
    va_end(args);
    return nullptr;
}

}  // namespace

PyObject* PyShlErr_ChainFormat(PyObject* exception, const char* format, ...) {
    va_list args;
    va_start(args, format);
    raise_linked(Link::cause_and_context, exception, format, args);
    va_end(args);
    return nullptr;
}

PyObject* PyShlErr_ChainOrFormat(PyObject* exception, const char* message) {
    return PyShlErr_ChainFormat(exception, "%s", message);
}

PyObject* PyShlErr_ModulePyInitError(const char* module_name, int code) {
    return chain_import_error("One or more errors occurred while loading the module '%s' (%i)",
                              module_name, code);
}

PyObject* PyShlErr_ModuleInitializationInternalError(int code) {
    return chain_import_error("Module initialization internal error (%i)", code);
}

PyObject* PyShlErr_ModuleInitializationInternalError(int code, const char* module_name) {
    return chain_import_error("Module initialization internal error (%i) <%s>", code, module_name);
}

PyObject* PyShlErr_ModuleInitializationInternalError(int code, const char* module_name,
                                                     const char* second_name) {
    return chain_import_error("Module initialization internal error (%i) <%s,%s>", code, module_name,
                              second_name);
}

PyObject* PyShlErr_TypeInitializationInternalError(int code, const char* type_name) {
    return chain_import_error("Type initialization internal error (%i) <%s>", code, type_name);
}

PyObject* PyShlErr_TypeInitializationInternalError(int code, const char* first_name,
                                                   const char* second_name) {
    return chain_import_error("Type initialization internal error (%i) <%s,%s>", code, first_name,
                              second_name);
}

PyObject* PyShlErr_DependencyImportError(const char* module_name) {
    return chain_import_error(
        "Unable to import module dependencies. Cannot import the %s module. The module not found or "
        "errors occurred while initializing it.",
        module_name);
}

PyObject* PyShlErr_UnableToImportModule(const char* module_name) {
    return chain_import_error(
        "Unable to import the specified module %s. The module not found or errors occurred while "
        "initializing it.",
        module_name);
}

PyObject* PyShlErr_UnableToImportType(PyObject* type_name, const char* module_name) {
    return chain_import_error(
        "Unable to import the specified type %U from the module %s. The type not found or errors "
        "occurred while initializing it.",
        type_name, module_name);
}

PyObject* PyShlErr_CapsuleImportError(const char* capsule_name) {
    return chain_import_error("can't import capsule '%s'", capsule_name);
}

PyObject* PyShlErr_EnumTypeInitialization(const char* binding_error, const char* enum_name) {
    PyErr_SetString(PyExc_TypeError, binding_error);
    return chain_import_error("enum type '%s' is not initialized", enum_name);
}

void on_clr_exception(PyObject* type_name, PyObject* message) noexcept {
    PyObject* type_text = type_name && PyUnicode_Check(type_name) ? type_name : PyWrpIdTraceBack_Unknown;
    PyObject* message_text = message && PyUnicode_Check(message) ? message : PyWrpIdTraceBack_Unknown;
    FetchedError earlier;
    earlier.fetch();
    PyErr_Format(PyExc_RuntimeError, "Proxy error(%U): %U", type_text, message_text);
    if (earlier.value) {
        FetchedError raised;
        raised.fetch();
        if (raised.value && PyExceptionInstance_Check(raised.value)) {
            PyException_SetContext(raised.value, earlier.value);
            earlier.value = nullptr;
        }
        raised.restore();
    }
    Py_XDECREF(type_name);
    Py_XDECREF(message);
}

namespace {

// "".join(traceback.format_exception(type, value, tb)), or format_exception_only
// without a traceback; NULL, usually with an error set, when that fails.
PyObject* traceback_text(const FetchedError& error) {
    PyObject* module = PyImport_ImportModule("traceback");
    if (!module) {
        if (!PyErr_Occurred()) PyShlErr_UnableToImportModule("traceback");
        return nullptr;
    }
    PyObject* name = error.traceback ? PyWrpIdTraceBack_FormatException : PyWrpIdTraceBack_FormatExceptionOnly;
    PyObject* format = PyObject_GetAttr(module, name);
    Py_DECREF(module);
    if (!format) return nullptr;
    PyObject* lines = nullptr;
    if (!PyCallable_Check(format)) {
        PyErr_Format(PyExc_TypeError, "'traceback.%U' is not callable", name);
    } else if (error.traceback) {
        lines = PyObject_CallFunctionObjArgs(format, error.type, error.value, error.traceback, nullptr);
    } else {
        lines = PyObject_CallFunctionObjArgs(format, error.type, error.value, nullptr);
    }
    Py_DECREF(format);
    if (!lines) return nullptr;
    PyObject* text = PyUnicode_Join(PyWrpIdStr_Empty, lines);
    Py_DECREF(lines);
    return text;
}

// The exception type's __qualname__ when it is a str, else str(type).
PyObject* type_display_name(PyObject* type) {
    PyObject* name = PyObject_GetAttr(type, PyWrpIdType_Qualname);
    if (name && PyUnicode_Check(name)) return name;
    Py_XDECREF(name);
    PyErr_Clear();
    return PyObject_Str(type);
}

// "<name>: <str(value)>", "<name>:" when str(value) fails without an error,
// "<name>" without a value; NULL when a part cannot be made.
PyObject* short_text(const FetchedError& error) {
    PyObject* name = type_display_name(error.type);
    if (!name) return nullptr;
    PyObject* text = nullptr;
    if (!error.value) {
        text = name;
        Py_INCREF(text);
    } else if (PyObject* value_text = PyObject_Str(error.value)) {
        text = PyUnicode_FromFormat("%U: %U", name, value_text);
        Py_DECREF(value_text);
    } else if (!PyErr_Occurred()) {
        text = PyUnicode_FromFormat("%U:", name);
    }
    Py_DECREF(name);
    return text;
}

}  // namespace

int32_t fn_catch_and_clear_py_error(PyObject** holder, PyStringArg* arg) noexcept {
    if (!PyErr_Occurred()) return -1;
    PyObject* text = nullptr;
    FetchedError secondary;
    {
        FetchedError error;
        error.fetch();
        if (error.value) {
            text = traceback_text(error);
            if (!text && PyErr_Occurred()) secondary.fetch();
        }
        if (!text && error.type) text = short_text(error);
    }
    int32_t result = -1;
    if (text) {
        if (fn_conv_py_string_to_clr_string_value(text, arg)) {
            *holder = text;
            result = 0;
        } else {
            Py_DECREF(text);
        }
    }
    if (secondary.type && !PyErr_Occurred()) secondary.restore();
    if (PyErr_Occurred()) PyErr_WriteUnraisable(PyWrpIdTraceBack_FormatExceptionWarning);
    return result;
}
