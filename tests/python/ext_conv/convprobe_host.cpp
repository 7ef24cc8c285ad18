/*
 * Binds the delegates of the echo shim and sets up the two wrapper types that the probe module
 * exposes. The probe functions reach the delegates through echo_host, which turns a failed
 * creation or binding into a Python error, so a caller only has to test for null. The wrapper
 * types are static objects that stay incomplete until add_echo_types has run on the new module
 * during its initialization.
 */
#include "convprobe_host.h"

#include "py_clr_object.h"
#include "py_errors.h"
#include "py_module_protocol.h"
#include "py_types_map.h"

EchoHost::EchoHost() {
    bind(shim_type_name, {
                             {"EchoSByte", echo_sbyte.slot()},
                             {"EchoByte", echo_byte.slot()},
                             {"EchoInt16", echo_int16.slot()},
                             {"EchoUInt16", echo_uint16.slot()},
                             {"EchoInt32", echo_int32.slot()},
                             {"EchoUInt32", echo_uint32.slot()},
                             {"EchoInt64", echo_int64.slot()},
                             {"EchoUInt64", echo_uint64.slot()},
                             {"EchoSingle", echo_single.slot()},
                             {"EchoDouble", echo_double.slot()},
                             {"EchoBoolean", echo_boolean.slot()},
                             {"EchoChar", echo_char.slot()},
                             {"EchoString", echo_string.slot()},
                             {"EchoBytes", echo_bytes.slot()},
                             {"EchoDecimal", echo_decimal.slot()},
                             {"EchoGuid", echo_guid.slot()},
                             {"EchoDateTime", echo_datetime.slot()},
                             {"EchoDateTimeOffset", echo_datetimeoffset.slot()},
                             {"EchoTimeSpan", echo_timespan.slot()},
                             {"EchoObject", echo_object.slot()},
                             {"EchoNullableInt32", echo_nullable_int32.slot()},
                             {"IncrementByRef", increment_by_ref.slot()},
                         });
}

// Creating the singleton may throw, and a C++ exception must not pass into Python's C code, so
// whatever is thrown here becomes MemoryError. Callers return null at once on a null host, since
// the error is already set.
EchoHost* echo_host() {
    EchoHost* host = nullptr;
    try {
        host = EchoHost::get_instance();
    } catch (...) {
        PyErr_NoMemory();
        return nullptr;
    }
    // The validity test runs on each call, so a host that did not bind raises TypeError every time
    // and not just on first use.
    if (host->is_not_valid()) {
        PyErr_SetString(PyExc_TypeError, host->error_msg().c_str());
        return nullptr;
    }
    return host;
}

namespace {

using wrpPy_validity = PyClrTypeValidity<EchoHost>;

}  // namespace

// tp_init points to a fault handler because Python code is not meant to construct these objects;
// they wrap handles that come from .NET.
PyTypeObject wrpPy_tyds_EchoObject = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "_velmora_convprobe.EchoObject",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrObject_tp_dealloc,
    .tp_repr = wrapClrObject_str,
    .tp_hash = wrapClrObject_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrObject_richcompare_slot<&wrpPy_tyds_EchoObject>,
    .tp_init = wrapClrObject_tp_init_fault,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

// Shares the PyClrObject layout with EchoObject, as the struct is also held by handle, but takes
// its dealloc, repr, hash and comparison from the wrapClrStruct family. The two families should
// not be mixed within one type.
PyTypeObject wrpPy_tyds_EchoRecord = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "_velmora_convprobe.EchoRecord",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrStruct_tp_dealloc,
    .tp_repr = wrapClrStruct_str,
    .tp_hash = wrapClrStruct_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrStruct_richcompare_slot<&wrpPy_tyds_EchoRecord>,
    .tp_init = wrapClrObject_tp_init_fault,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

int add_echo_types(PyObject* module) {
    struct Entry {
        PyTypeObject* type;
        const char* name;
        const char16_t* dotnet_name;
        bool is_struct;
    };
    const Entry entries[] = {
        {&wrpPy_tyds_EchoObject, "EchoObject", u"Velmora.Testing.EchoObject", false},
        {&wrpPy_tyds_EchoRecord, "EchoRecord", u"Velmora.Testing.EchoRecord", true},
    };
    // The steps are ordered: a type is made ready, then marked as a class or struct, then
    // registered under its .NET name and added to the module. The first failure ends the loop with
    // -1.
    for (const Entry& entry : entries) {
        if (PyType_Ready(entry.type) < 0) {
            PyShlErr_TypeInitializationInternalError(-1015, entry.type->tp_name);
            return -1;
        }
        // is_struct picks the marker function and must agree with the slot family used in the
        // type's definition above.
        const bool marked = entry.is_struct ? fn_set_stc_type_host_markattr(entry.type)
                                            : fn_set_obj_type_host_markattr(entry.type);
        if (!marked) {
            PyShlErr_TypeInitializationInternalError(-1016, entry.type->tp_name);
            return -1;
        }
        if (fn_register_py_wrapper_type(entry.dotnet_name, entry.type) < 0 ||
            PyShModule_AddType(module, entry.type, entry.name) < 0)
            return -1;
    }
    return 0;
}
