// The test-only module _velmora_protocol_probe: the runtime's module protocol
// (its own _ModuleVersionType, named "_velmora_protocol_probe._ModuleVersionType"),
// the import-error family with an optional pending error, and the interned
// identifiers of this module's copy of the runtime.
#include <Python.h>

#include <cstring>

#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_init.h"
#include "py_module_protocol.h"

namespace {

// Exposes the runtime's version, import, type registration and error helpers as Python functions,
// so that their results and exceptions can be observed directly. Most functions parse their
// arguments, call one helper and hand back its result. The error functions instead go through a
// table keyed by name and argument count, with their arguments unpacked beforehand into a common
// record. Initialization interns the identifiers and names the version type before the module is
// created and the type added to it.
constexpr const char kModuleName[] = "_velmora_protocol_probe";

// PyArg_ParseTuple demands a real tuple, so callers check that with O! first. The text after the
// semicolon replaces the standard message when the number of items or a type is wrong; an int out
// of range raises OverflowError.
bool parse_reference(PyObject* tuple, int32_t out[4]) {
    return PyArg_ParseTuple(tuple, "iiii;reference must be four ints", &out[0], &out[1], &out[2], &out[3]);
}

// Takes four ints and a str in one flat argument list, unlike compare, which takes its four
// numbers as a tuple.
PyObject* probe_version(PyObject*, PyObject* args) {
    int32_t n[4];
    const char* text;
    if (!PyArg_ParseTuple(args, "iiiis", &n[0], &n[1], &n[2], &n[3], &text)) return nullptr;
    return PyShVersionAttr_Create(n[0], n[1], n[2], n[3], text);
}

PyObject* probe_compare(PyObject*, PyObject* args) {
    PyObject *reference, *version;
    int32_t n[4];
    // The type check on version runs before the tuple is unpacked, so a wrong object raises
    // TypeError and never reaches the comparison.
    if (!PyArg_ParseTuple(args, "O!O!", &PyTuple_Type, &reference, &PyShModuleVersionType, &version) ||
        !parse_reference(reference, n)) {
        return nullptr;
    }
    // The C result is handed over as a number, so a caller sees its sign and value and not just a
    // truth value.
    return PyLong_FromLong(PyShVersionAttr_Compare(n, version));
}

// The importing name is an argument here, so the import can be run on behalf of a module other
// than this one.
PyObject* probe_import_ref_module(PyObject*, PyObject* args) {
    const char *importing, *dependency;
    PyObject* reference;
    int32_t n[4];
    if (!PyArg_ParseTuple(args, "ssO!", &importing, &dependency, &PyTuple_Type, &reference) ||
        !parse_reference(reference, n)) {
        return nullptr;
    }
    return PyShImport_ImportRefModule(importing, dependency, n);
}

PyObject* probe_import_type(PyObject*, PyObject* args) {
    const char* module_name;
    PyObject* name;
    // U accepts only a str and gives the object itself, borrowed from args, because the type name
    // is passed on as an object while the module name goes as C text.
    if (!PyArg_ParseTuple(args, "sU", &module_name, &name)) return nullptr;
    return PyShImport_ImportType(module_name, name);
}

// Filled in once when the library is loaded; fields not assigned here stay zero. It is a single
// static object, so repeated add_type calls register the same type, whatever name or module they
// give.
PyTypeObject probe_type = [] {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = "_velmora_protocol_probe.Probe";
    type.tp_basicsize = sizeof(PyObject);
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    return type;
}();

// add_type(module, name): PyShModule_AddType with a small static type.
PyObject* probe_add_type(PyObject*, PyObject* args) {
    PyObject* module;
    const char* name;
    if (!PyArg_ParseTuple(args, "Os", &module, &name)) return nullptr;
    if (PyShModule_AddType(module, &probe_type, name) < 0) return nullptr;
    Py_RETURN_NONE;
}

PyObject* probe_has_length(PyObject*, PyObject* obj) { return PyBool_FromLong(PyShlObject_HasLength(obj)); }

PyObject* probe_has_iter(PyObject*, PyObject* obj) { return PyBool_FromLong(PyShlObject_HasIter(obj)); }

// The arguments after the function name: each as text, as int and as object.
struct ErrorArgs {
    // The full number of arguments, which may exceed the three slots below. Four arguments give 4,
    // which matches no row of the table, so the dropped item is never missed.
    Py_ssize_t count = 0;
    // Null where the argument is not a str. The text belongs to the str object and lives as long
    // as it does.
    const char* text[3] = {};
    int number[3] = {};
    // Borrowed references, set for whatever type the argument has.
    PyObject* object[3] = {};
};

// Name and args together form the key, so a function with optional trailing parameters has one row
// for each length: ModuleInternal has rows for 1, 2 and 3.
struct ErrorFunction {
    const char* name;
    Py_ssize_t args;
    PyObject* (*call)(const ErrorArgs& a);
};

// The lambdas capture nothing and so convert to plain function pointers. Each row reads only slots
// below its own args, and picks text, number or object by the parameter's type: ModulePyInitError
// takes text[0] and number[1]. A new row must keep its pair of name and count unique.
const ErrorFunction error_functions[] = {
    {"ChainFormat", 1, [](const ErrorArgs& a) { return PyShlErr_ChainFormat(PyExc_ValueError, "%s!", a.text[0]); }},
    {"ChainOrFormat", 1, [](const ErrorArgs& a) { return PyShlErr_ChainOrFormat(PyExc_TypeError, a.text[0]); }},
    {"ModulePyInitError", 2,
     [](const ErrorArgs& a) { return PyShlErr_ModulePyInitError(a.text[0], a.number[1]); }},
    {"ModuleInternal", 1,
     [](const ErrorArgs& a) { return PyShlErr_ModuleInitializationInternalError(a.number[0]); }},
    {"ModuleInternal", 2,
     [](const ErrorArgs& a) { return PyShlErr_ModuleInitializationInternalError(a.number[0], a.text[1]); }},
    {"ModuleInternal", 3, [](const ErrorArgs& a) {
         return PyShlErr_ModuleInitializationInternalError(a.number[0], a.text[1], a.text[2]);
     }},
    {"TypeInternal", 2,
     [](const ErrorArgs& a) { return PyShlErr_TypeInitializationInternalError(a.number[0], a.text[1]); }},
    {"TypeInternal", 3, [](const ErrorArgs& a) {
         return PyShlErr_TypeInitializationInternalError(a.number[0], a.text[1], a.text[2]);
     }},
    {"DependencyImportError", 1, [](const ErrorArgs& a) { return PyShlErr_DependencyImportError(a.text[0]); }},
    {"UnableToImportModule", 1, [](const ErrorArgs& a) { return PyShlErr_UnableToImportModule(a.text[0]); }},
    {"UnableToImportType", 2,
     [](const ErrorArgs& a) { return PyShlErr_UnableToImportType(a.object[0], a.text[1]); }},
    {"CapsuleImportError", 1, [](const ErrorArgs& a) { return PyShlErr_CapsuleImportError(a.text[0]); }},
    {"EnumTypeInitialization", 2,
     [](const ErrorArgs& a) { return PyShlErr_EnumTypeInitialization(a.text[0], a.text[1]); }},
};

// raise_error(pending, name, *args): makes `pending` (an exception instance
// or None) the pending error, then raises through the named error function.
PyObject* probe_raise_error(PyObject*, PyObject* args) {
    PyObject *pending, *rest;
    const char* name;
    if (PyTuple_GET_SIZE(args) < 2) {
        PyErr_SetString(PyExc_TypeError, "raise_error(pending, name, *args)");
        return nullptr;
    }
    // The first two items are split off because the format "Os" rejects a longer tuple. The
    // pointers parsed from head stay valid after it is released, since args still holds the same
    // objects.
    PyObject* head = PyTuple_GetSlice(args, 0, 2);
    if (!head) return nullptr;
    const int parsed = PyArg_ParseTuple(head, "Os", &pending, &name);
    Py_DECREF(head);
    if (!parsed) return nullptr;
    rest = PyTuple_GetSlice(args, 2, PyTuple_GET_SIZE(args));
    if (!rest) return nullptr;
    ErrorArgs a;
    a.count = PyTuple_GET_SIZE(rest);
    // Only the first three items are unpacked, which keeps the writes inside the arrays.
    for (Py_ssize_t i = 0; i < a.count && i < 3; ++i) {
        PyObject* item = PyTuple_GET_ITEM(rest, i);
        a.object[i] = item;
        // Fails with null and a pending error for text that has no UTF-8 form, such as a lone
        // surrogate; the check before the call catches it.
        if (PyUnicode_Check(item)) a.text[i] = PyUnicode_AsUTF8(item);
        // An int too large for a C long leaves OverflowError pending, also caught below. True and
        // False pass the test as 1 and 0.
        if (PyLong_Check(item)) a.number[i] = static_cast<int>(PyLong_AsLong(item));
    }
    PyObject* result = nullptr;
    const ErrorFunction* function = nullptr;
    for (const ErrorFunction& f : error_functions) {
        // The loop does not stop at a match, but the pairs in the table are unique, so at most one
        // row is taken.
        if (std::strcmp(f.name, name) == 0 && f.args == a.count) function = &f;
    }
    // An unknown pair is reported first, and its LookupError replaces any error left by the
    // unpacking.
    if (!function) {
        PyErr_Format(PyExc_LookupError, "no error function %s with %zd arguments", name, a.count);
    } else if (!PyErr_Occurred()) {
        // The pending error is set last, just before the call. Set any earlier, it would look like
        // a failed conversion to the check above and the function would not be run.
        if (pending != Py_None) PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(pending)), pending);
        result = function->call(a);
    }
    Py_DECREF(rest);
    return result;
}

// The identifiers of this module's runtime copy, in table order.
PyObject* probe_identifiers(PyObject*, PyObject*) {
    PyObject* const ids[] = {
        PyWrpIdStr_Empty, PyWrpIdRawIo_Write, PyWrpIdRawIo_ReadInto, PyWrpIdRawIo_Seek,
        PyWrpIdRawIo_Flush, PyWrpIdRawIo_Close, PyWrpIdRawIo_Closed, PyWrpIdRawIo_Readable,
        PyWrpIdRawIo_Writable, PyWrpIdRawIo_Seekable, PyWrpIdRawIo_Tell,
        PyWrpIdMarkattr_VelmoraClrHost, PyWrpIdMarkattr_ExternalAncestor,
        PyWrpIdMarkattr_AdditionalInterfaces, PyWrpIdMarkattr_ImplicitInterfaces,
        PyWrpIdTypeName_IntEnum, PyWrpIdTypeName_Enum, PyWrpIdTypeName_Uuid, PyWrpIdTypeName_Decimal,
        PyWrpIdTypeName_DecimalTuple, PyWrpIdTypeName_RawIOBase, PyWrpIdTypeName_BufferedIOBase,
        PyWrpIdTypeName_BufferStream, PyWrpIdTypeName_DateTime, PyWrpIdTypeName_TimeZone,
        PyWrpIdUuid_BytesLe, PyWrpIdDecimal_Exponent, PyWrpIdDecimal_Sign, PyWrpIdDecimal_Digits,
        PyWrpIdDecimal_AsTuple, PyWrpIdDateTime_Tzinfo, PyWrpIdDateTime_UtcOffset, PyWrpIdDateTime_Utc,
        PyWrpIdList_Extend, PyWrpIdList_Pop, PyWrpIdList_Clear, PyWrpIdList_Remove, PyWrpIdList_Index,
        PyWrpIdTraceBack_FormatException, PyWrpIdTraceBack_FormatExceptionOnly,
        PyWrpIdTraceBack_FormatExceptionWarning, PyWrpIdTraceBack_Unknown, PyWrpIdType_Qualname,
        PyWrpIdWeakref_Finalize, PyWrpIdOwn_Version, PyWrpIdOwn_BackwardCompatibilityThreshold,
    };
    const Py_ssize_t count = sizeof(ids) / sizeof(ids[0]);
    PyObject* list = PyList_New(count);
    if (!list) return nullptr;
    for (Py_ssize_t i = 0; i < count; ++i) {
        // An identifier that is null is listed as None, so the later ones keep their positions.
        PyObject* id = ids[i] ? ids[i] : Py_None;
        // PyList_SET_ITEM takes over a reference, while the identifier variable must keep its own.
        Py_INCREF(id);
        PyList_SET_ITEM(list, i, id);
    }
    return list;
}

PyMethodDef probe_methods[] = {
    {"version", probe_version, METH_VARARGS, nullptr},
    {"compare", probe_compare, METH_VARARGS, nullptr},
    {"import_ref_module", probe_import_ref_module, METH_VARARGS, nullptr},
    {"import_type", probe_import_type, METH_VARARGS, nullptr},
    {"add_type", probe_add_type, METH_VARARGS, nullptr},
    {"has_length", probe_has_length, METH_O, nullptr},
    {"has_iter", probe_has_iter, METH_O, nullptr},
    {"raise_error", probe_raise_error, METH_VARARGS, nullptr},
    {"identifiers", probe_identifiers, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef probe_definition = {
    PyModuleDef_HEAD_INIT, kModuleName, nullptr, -1, probe_methods,
};

// The identifiers come first, and a failure there returns before anything has been created that
// would need releasing.
PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    PyShVersionType_SetModuleName(kModuleName);
    PyObject* module = PyModule_Create(&probe_definition);
    // Py_CLEAR drops the module and sets the pointer to null, so the common return reports the
    // failure with the error already pending.
    if (module && PyShModule_AddType(module, &PyShModuleVersionType, "_ModuleVersionType") < 0) {
        Py_CLEAR(module);
    }
    return module;
}

}  // namespace

// With noexcept, an exception that got past the guard would end the process instead of unwinding
// into the interpreter.
extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_protocol_probe() noexcept {
    return module_init::guard(kModuleName, create_module);
}
