// The test-only conversion probe: starts like every velmora module, then
// offers one function per crossing form. Each converts its argument with the
// runtime's converter, calls the stand-in's echo shim through the host class
// and converts the echoed value back, exactly as a generated member does.
#include <Python.h>

#include <new>

#include "convprobe_host.h"
#include "py_bool_convert.h"
#include "py_char_convert.h"
#include "py_clr_host_init.h"
#include "py_datetime_convert.h"
#include "py_decimal_convert.h"
#include "py_errors.h"
#include "py_float_convert.h"
#include "py_identifiers.h"
#include "py_int_convert.h"
#include "py_module_protocol.h"

namespace {

constexpr const char* kModuleName = "_velmora_convprobe";
constexpr const char* kAssembly = "WrpInterop.Velmora.ConvProbe";

// An object result: NULL when .NET left an error pending, None for null.
PyObject* object_result(PyObject* result) {
    // The error test comes before the null test because null is also a valid .NET result. An
    // object that arrives together with a pending error is released and the error wins.
    if (PyErr_Occurred()) {
        Py_XDECREF(result);
        return nullptr;
    }
    if (!result)
        Py_RETURN_NONE;
    return result;
}

// A value parameter and a value result.
template <typename Arg, auto Convert, auto Slot, auto Result>
PyObject* echo_value(PyObject*, PyObject* arg) {
    // The host is checked before the argument, so an unbound shim reports its TypeError even when
    // the argument is wrong too.
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    Arg value{};
    if (!Convert(arg, &value))
        return nullptr;
    // result has the delegate's own return type, which need not be Arg: the echo_bool entry
    // converts into a bool, passes it as a uint8_t of 0 or 1 and gets a uint8_t back.
    const auto result = (host->*Slot)(value);
    // Every bit pattern may be a real echoed value, so only the error indicator tells a failed
    // call from a good one.
    if (PyErr_Occurred())
        return nullptr;
    return Result(result);
}

// A record passed by address and a record result.
template <typename Record, auto Convert, auto Slot, auto Result>
PyObject* echo_record(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    Record value{};
    if (!Convert(arg, &value))
        return nullptr;
    // The delegate returns nothing and fills this record through its address, so the record means
    // something only once the error check below has passed.
    Record result{};
    (host->*Slot)(&value, &result);
    if (PyErr_Occurred())
        return nullptr;
    return Result(&result);
}

// Fits neither template: the argument crosses as a plain int64_t by value, while the result comes
// back in a DateTimeResult filled by address.
PyObject* echo_datetime(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    int64_t value = 0;
    if (!fn_conv_py_datetime_to_clr_datetime(arg, &value))
        return nullptr;
    DateTimeResult result{};
    host->echo_datetime(value, &result);
    if (PyErr_Occurred())
        return nullptr;
    return fn_conv_clr_datetime_to_py_datetime(&result);
}

PyObject* echo_string(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    PyStringArg value{-1, 0, nullptr};
    if (!fn_conv_py_string_to_clr_string(arg, &value))
        return nullptr;
    return object_result(host->echo_string(&value));
}

PyObject* echo_bytes(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    // The builder is a local so that it outlives the .NET call; get_info gives a pointer that must
    // not be used after the builder is gone.
    PyBytesArgBuilder value;
    if (!fn_conv_py_bytes_to_clr_bytes(arg, &value))
        return nullptr;
    return object_result(host->echo_bytes(value.get_info()));
}

PyObject* echo_object(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    VariantArg value{};
    if (!fn_conv_py_variant_to_clr_variant(arg, &value))
        return nullptr;
    return object_result(host->echo_object(&value));
}

PyObject* echo_nullable_int32(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    int32_t target = 0;
    // The record carries the int32 converter and the address of target, so a number given by the
    // caller lands in target while .NET receives the record. target must therefore live until the
    // call returns.
    PyNullableArg value{0, fn_py_arg_converter<int32_t, fn_conv_py_long_to_clr_int32>, &target};
    if (!fn_conv_py_nullable_to_clr_nullable(arg, &value))
        return nullptr;
    return object_result(host->echo_nullable_int32(&value));
}

// An out/ref Int32 parameter, passed as a list.
PyObject* increment_byref(PyObject*, PyObject* arg) {
    EchoHost* host = echo_host();
    if (!host)
        return nullptr;
    int32_t target = 0;
    // The converter stores the number from the list in target and the list itself in value.list.
    // Given [5], target holds 5 before the call; .NET then works on target directly and never sees
    // the list.
    PyParamByRef value{nullptr, fn_py_arg_converter<int32_t, fn_conv_py_long_to_clr_int32>, &target};
    if (!fn_conv_py_parbyref_to_clr_parbyref(arg, &value))
        return nullptr;
    host->increment_by_ref(&target);
    if (PyErr_Occurred())
        return nullptr;
    // Runs only after the error check, so a failed .NET call pushes nothing to the caller's list.
    if (fn_push_parbyref_outvalue(value.list, fn_write_py_long(target)) < 0)
        return nullptr;
    Py_RETURN_NONE;
}

// ------------------------------------------------------------------ direct access

// (kind, value is the object itself) of a System.Object argument.
PyObject* variant_kind(PyObject*, PyObject* arg) {
    // Needs no host, since only the converter is examined. The identity test in the result shows
    // whether the record points to the argument itself or to some other object.
    VariantArg value{};
    if (!fn_conv_py_variant_to_clr_variant(arg, &value))
        return nullptr;
    return Py_BuildValue("(iO)", value.kind, value.value == arg ? Py_True : Py_False);
}

// fn_write_py_tpo(handle, type_key): the handle is taken over.
PyObject* write_tpo(PyObject*, PyObject* args) {
    PyObject* handle = nullptr;
    long long type_key = 0;
    if (!PyArg_ParseTuple(args, "OL:write_tpo", &handle, &type_key))
        return nullptr;
    // None stands for a null handle. PyLong_AsVoidPtr returns null both for 0 and on failure, so
    // the error check that follows is what separates the two.
    void* pointer = handle == Py_None ? nullptr : PyLong_AsVoidPtr(handle);
    if (PyErr_Occurred())
        return nullptr;
    return fn_write_py_tpo(pointer, type_key);
}

// (code, wrapper or None) of fn_try_write_py_tpo(handle, type_key).
PyObject* try_write_tpo(PyObject*, PyObject* args) {
    PyObject* handle = nullptr;
    long long type_key = 0;
    if (!PyArg_ParseTuple(args, "OL:try_write_tpo", &handle, &type_key))
        return nullptr;
    void* pointer = handle == Py_None ? nullptr : PyLong_AsVoidPtr(handle);
    if (PyErr_Occurred())
        return nullptr;
    PyObject* result = nullptr;
    const int32_t code = fn_try_write_py_tpo(pointer, type_key, &result);
    // Only a negative code is an error. Any other code is returned to the caller, with None in
    // place of a wrapper that was not produced.
    if (code < 0)
        return nullptr;
    // N hands its reference over to the tuple, so a wrapper passes through without an extra count,
    // and None must be given a reference first.
    return Py_BuildValue("(iN)", code, result ? result : (Py_INCREF(Py_None), Py_None));
}

// The handle of a wrapper of any module, as an int.
PyObject* unknown_handle(PyObject*, PyObject* arg) {
    void* handle = nullptr;
    if (!fn_py_unknown_to_clr_unknown(arg, &handle))
        return nullptr;
    // PyLong_FromVoidPtr is the inverse of the PyLong_AsVoidPtr used by write_tpo, so the number
    // stands for exactly the same pointer.
    return PyLong_FromVoidPtr(handle);
}

// (count, code units as UTF-16-LE bytes, the handed-out object starts at the
// data) of fn_clbk_ucol_get_unicode_bytes.
PyObject* unicode_units(PyObject*, PyObject* arg) {
    PyObject* encoded = nullptr;
    int32_t count = 0;
    const void* data = nullptr;
    if (!fn_clbk_ucol_get_unicode_bytes(arg, &encoded, &count, &data))
        return nullptr;
    // Must be worked out while encoded is still held, because the data may lie inside that object.
    const bool at_start = PyBytes_Check(encoded) && data == PyBytes_AS_STRING(encoded);
    // count is in UTF-16 code units of two bytes each: "abc" has 3 units and gives 6 bytes, and
    // one character beyond U+FFFF has 2 units and gives 4. The bytes are copied here, before the
    // reference that may keep them alive is dropped.
    PyObject* units = PyBytes_FromStringAndSize(static_cast<const char*>(data), Py_ssize_t(count) * 2);
    Py_DECREF(encoded);
    if (!units)
        return nullptr;
    return Py_BuildValue("(iNO)", count, units, at_start ? Py_True : Py_False);
}

// (length, kind, data address) of the PyStringArg a String parameter gets.
PyObject* string_arg(PyObject*, PyObject* arg) {
    PyStringArg value{-1, 0, nullptr};
    if (!fn_conv_py_string_to_clr_string(arg, &value))
        return nullptr;
    // The address is returned as a number for comparison only; nothing in the tuple keeps the data
    // alive.
    return Py_BuildValue("(iiN)", value.length, value.kind, PyLong_FromVoidPtr(const_cast<void*>(value.data)));
}

// (acquired, length, data address, export count seen by the exporter) of the
// PyBytesArg a byte[] parameter gets, taken while the builder holds it; the
// builder releases the buffer when this function returns.
PyObject* bytes_arg(PyObject*, PyObject* args) {
    PyObject* value = nullptr;
    PyObject* probe_export = nullptr;
    if (!PyArg_ParseTuple(args, "OO:bytes_arg", &value, &probe_export))
        return nullptr;
    PyBytesArgBuilder builder;
    if (!fn_conv_py_bytes_to_clr_bytes(value, &builder))
        return nullptr;
    // The callback runs between acquiring the buffer and the builder's destruction, which is the
    // one moment when the exporter can see the export as active. If it raises, the builder still
    // releases the buffer on the way out.
    PyObject* during = PyObject_CallFunctionObjArgs(probe_export, nullptr);
    if (!during)
        return nullptr;
    const PyBytesArg* info = builder.get_info();
    // during is a new reference, so N passes it to the tuple; the integers are copied out of info
    // before the builder goes away.
    return Py_BuildValue("(iiNN)", info->acquired, info->length, PyLong_FromVoidPtr(info->data), during);
}

// (code, pending exception or None) of fn_read_py_bool.
PyObject* read_bool(PyObject*, PyObject* arg) {
    // The code is reported together with any error, so that a test can look at both; the error is
    // returned as a value and not raised.
    const uint8_t code = fn_read_py_bool(arg);
    PyObject* error = Py_None;
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    if (PyErr_Occurred()) {
        // Fetching clears the indicator and gives this function its own references; without it
        // Py_BuildValue would run with an error pending. Normalizing makes sure that value is an
        // exception instance.
        PyErr_Fetch(&type, &value, &traceback);
        PyErr_NormalizeException(&type, &value, &traceback);
        error = value;
    }
    // O adds a reference of its own, so the fetched ones can all be released afterwards. With no
    // error the three pointers are still null, which Py_XDECREF accepts.
    PyObject* result = Py_BuildValue("(iO)", code, error);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return result;
}

// slot is the bare name of an EchoHost member, turned into a member pointer here. Each use
// instantiates its own function with the signature METH_O needs, so nothing has to be looked up at
// run time.
#define ECHO_VALUE(name, Arg, convert, slot, result) \
    {name, echo_value<Arg, convert, &EchoHost::slot, result>, METH_O, nullptr}
#define ECHO_RECORD(name, Record, convert, slot, result) \
    {name, echo_record<Record, convert, &EchoHost::slot, result>, METH_O, nullptr}

// METH_O functions receive the argument itself, METH_VARARGS ones a tuple that they parse; a
// function's flag must match how it reads its second parameter.
PyMethodDef convprobe_functions[] = {
    ECHO_VALUE("echo_sbyte", int8_t, fn_conv_py_long_to_clr_int8, echo_sbyte, fn_write_py_long),
    ECHO_VALUE("echo_byte", uint8_t, fn_conv_py_ulong_to_clr_uint8, echo_byte, fn_write_py_ulong),
    ECHO_VALUE("echo_int16", int16_t, fn_conv_py_long_to_clr_int16, echo_int16, fn_write_py_long),
    ECHO_VALUE("echo_uint16", uint16_t, fn_conv_py_ulong_to_clr_uint16, echo_uint16, fn_write_py_ulong),
    ECHO_VALUE("echo_int32", int32_t, fn_conv_py_long_to_clr_int32, echo_int32, fn_write_py_long),
    ECHO_VALUE("echo_uint32", uint32_t, fn_conv_py_ulong_to_clr_uint32, echo_uint32, fn_write_py_ulong),
    ECHO_VALUE("echo_int64", int64_t, fn_conv_py_long_to_clr_int64, echo_int64, fn_write_py_longlong),
    ECHO_VALUE("echo_uint64", uint64_t, fn_conv_py_ulong_to_clr_uint64, echo_uint64, fn_write_py_ulonglong),
    ECHO_VALUE("echo_single", float, fn_conv_py_float_to_clr_float<float>, echo_single, fn_write_py_double),
    ECHO_VALUE("echo_double", double, fn_conv_py_float_to_clr_float<double>, echo_double, fn_write_py_double),
    ECHO_VALUE("echo_bool", bool, fn_conv_py_bool_to_clr_bool, echo_boolean, fn_write_py_bool),
    ECHO_VALUE("echo_char", uint16_t, fn_conv_py_string_to_clr_char, echo_char, fn_write_py_char),
    ECHO_VALUE("echo_timespan", int64_t, fn_conv_py_datetimedelta_to_clr_timespan, echo_timespan,
               fn_write_py_datetimedelta),
    ECHO_RECORD("echo_decimal", Decimal, fn_conv_py_decimal_to_clr_decimal, echo_decimal, fn_write_py_decimal),
    ECHO_RECORD("echo_guid", Guid, fn_conv_py_uuid_to_clr_guid, echo_guid, fn_write_py_guid),
    ECHO_RECORD("echo_datetimeoffset", DateTimeOffset, fn_conv_py_datetime_to_clr_datetimeoffset, echo_datetimeoffset,
                fn_write_py_date_time_offset),
    {"echo_datetime", echo_datetime, METH_O, nullptr},
    {"echo_string", echo_string, METH_O, nullptr},
    {"echo_bytes", echo_bytes, METH_O, nullptr},
    {"echo_object", echo_object, METH_O, nullptr},
    {"echo_nullable_int32", echo_nullable_int32, METH_O, nullptr},
    {"increment_byref", increment_byref, METH_O, nullptr},
    {"variant_kind", variant_kind, METH_O, nullptr},
    {"write_tpo", write_tpo, METH_VARARGS, nullptr},
    {"try_write_tpo", try_write_tpo, METH_VARARGS, nullptr},
    {"unknown_handle", unknown_handle, METH_O, nullptr},
    {"unicode_units", unicode_units, METH_O, nullptr},
    {"read_bool", read_bool, METH_O, nullptr},
    {"string_arg", string_arg, METH_O, nullptr},
    {"bytes_arg", bytes_arg, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 says that the module keeps its state in globals, here the static types and the
// host singleton, so it does not support sub-interpreters.
PyModuleDef convprobe_definition = {
    PyModuleDef_HEAD_INIT, kModuleName, "Test-only probe of the velmora value conversions.", -1,
    convprobe_functions,
};

constexpr int32_t kRuntimeReference[4] = {22, 9, 0, 0};

// Drops the half-built module, if there is one, and gives callers a value to return directly. The
// code tells which step failed: -1008 the runtime import, -1007 the host start, -1003 module
// creation, -1006 filling the module.
PyObject* fail(PyObject* module, int code) {
    Py_XDECREF(module);
    return PyShlErr_ModulePyInitError(kModuleName, code);
}

// The order matters: identifiers, then the runtime module, then the .NET host, and only then the
// module object and its types. Failures before PyModule_Create2 have no module to release, hence
// the nullptr passed to fail.
PyObject* create_module() {
    if (fn_intern_identifiers() < 0)
        return nullptr;
    PyShVersionType_SetModuleName(kModuleName);
    PyObject* runtime = PyShImport_ImportRefModule(kModuleName, "velmora.kelvane", kRuntimeReference);
    if (!runtime)
        return fail(nullptr, -1008);
    // Only the import and its check against kRuntimeReference are needed; the module object is not
    // used again.
    Py_DECREF(runtime);
    if (initialize_clr_host(kAssembly, false, "velmora") < 0)
        return fail(nullptr, -1007);

    // The second argument is the C API version the module claims; Python warns on import if its
    // own differs.
    PyObject* module = PyModule_Create2(&convprobe_definition, 1013);
    if (!module)
        return fail(nullptr, -1003);
    if (add_echo_types(module) < 0 || PyModule_AddStringConstant(module, "ASSEMBLY", kAssembly) < 0)
        return fail(module, -1006);
    return module;
}

}  // namespace

// Called by the interpreter through C, so no C++ exception may leave it. Both handlers set a
// Python error and fall through to the null return, because null without an error set would itself
// be reported as a SystemError.
extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_convprobe() {
    try {
        return create_module();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        PyErr_SetString(PyExc_SystemError, "_velmora_convprobe: unexpected failure during initialization");
    }
    return nullptr;
}
