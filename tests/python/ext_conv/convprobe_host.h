// The host class of the echo shim "Velmora.Testing.Echo": one delegate per
// form in which a value crosses to .NET, bound in this order.
#pragma once

#include <Python.h>

#include <cstdint>

#include "datetime_arg_builder.h"
#include "decimal_arg_out_builder.h"
#include "host_class.h"
#include "py_bytes_convert.h"
#include "py_guid_convert.h"
#include "py_str_convert.h"
#include "py_variant_convert.h"

class EchoHost : public HostClassState, public HostSingleton<EchoHost> {
public:
    static constexpr const char* shim_type_name = "Velmora.Testing.Echo";

    HostDelegate<int8_t(int8_t)> echo_sbyte;
    HostDelegate<uint8_t(uint8_t)> echo_byte;
    HostDelegate<int16_t(int16_t)> echo_int16;
    HostDelegate<uint16_t(uint16_t)> echo_uint16;
    HostDelegate<int32_t(int32_t)> echo_int32;
    HostDelegate<uint32_t(uint32_t)> echo_uint32;
    HostDelegate<int64_t(int64_t)> echo_int64;
    HostDelegate<uint64_t(uint64_t)> echo_uint64;
    HostDelegate<float(float)> echo_single;
    HostDelegate<double(double)> echo_double;
    HostDelegate<uint8_t(uint8_t)> echo_boolean;
    HostDelegate<uint16_t(uint16_t)> echo_char;
    HostDelegate<PyObject*(const PyStringArg*)> echo_string;
    HostDelegate<PyObject*(const PyBytesArg*)> echo_bytes;
    HostDelegate<void(const Decimal*, Decimal*)> echo_decimal;
    HostDelegate<void(const Guid*, Guid*)> echo_guid;
    HostDelegate<void(int64_t, DateTimeResult*)> echo_datetime;
    HostDelegate<void(const DateTimeOffset*, DateTimeOffset*)> echo_datetimeoffset;
    HostDelegate<int64_t(int64_t)> echo_timespan;
    HostDelegate<PyObject*(const VariantArg*)> echo_object;
    HostDelegate<PyObject*(const PyNullableArg*)> echo_nullable_int32;
    HostDelegate<void(int32_t*)> increment_by_ref;

private:
    friend class HostSingleton<EchoHost>;
    EchoHost();
};

// The bound host, or null with TypeError (its binding message) when a method
// did not bind.
EchoHost* echo_host();

// Wrapper types of the module, registered under their .NET names
// "Velmora.Testing.EchoObject" (a class) and "Velmora.Testing.EchoRecord" (a
// struct held by handle); neither has a public constructor.
extern PyTypeObject wrpPy_tyds_EchoObject;
extern PyTypeObject wrpPy_tyds_EchoRecord;
int add_echo_types(PyObject* module);
