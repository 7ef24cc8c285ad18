// Velmora.Testing.Echo: one method per form in which a value crosses from
// Python to .NET. Each records what it received (conv_echo.h) and hands the
// value back the way .NET returns one of that type.
#include <cstring>

#include "../conv_echo.h"

using namespace velmora::standin;
using namespace velmora::standin::conv;

namespace {

template <typename T>
std::string text_of(T value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "1" : "0";
    else
        return std::to_string(value);
}

// Numbers come back unchanged.
template <typename T, const char* const* Name>
T echo_number(Call&, T value) {
    if constexpr (std::is_floating_point_v<T>)
        record(std::string(*Name) + "|" + hex(&value, sizeof value));
    else
        record(std::string(*Name) + "|" + text_of(value));
    return value;
}

constexpr const char* kSByte = "EchoSByte";
constexpr const char* kByte = "EchoByte";
constexpr const char* kInt16 = "EchoInt16";
constexpr const char* kUInt16 = "EchoUInt16";
constexpr const char* kInt32 = "EchoInt32";
constexpr const char* kUInt32 = "EchoUInt32";
constexpr const char* kInt64 = "EchoInt64";
constexpr const char* kUInt64 = "EchoUInt64";
constexpr const char* kSingle = "EchoSingle";
constexpr const char* kDouble = "EchoDouble";
constexpr const char* kChar = "EchoChar";

// A Boolean arrives as one byte; any non-zero byte is true in .NET.
uint8_t echo_boolean(Call&, uint8_t value) {
    record("EchoBoolean|" + std::to_string(value));
    return value != 0;
}

// A String: the lent storage is copied; null comes back for None.
PyObject* echo_string(Call& call, const PyStringArg* arg) {
    if (!arg) throw_null_reference();
    if (arg->length < 0) {
        record("EchoString|-1");
        return nullptr;
    }
    record("EchoString|" + std::to_string(arg->length) + "|" + std::to_string(arg->kind) + "|" +
           hex(arg->data, static_cast<std::size_t>(arg->length) * static_cast<std::size_t>(arg->kind)));
    PyObject* result = call.make_str(utf16_of(arg));
    if (!result) throw DotNetException{"System.InvalidOperationException", "The string could not be returned."};
    return result;
}

// A byte[]: copied, and returned as a new array built by the bytes builder.
PyObject* echo_bytes(Call& call, const PyBytesArg* arg) {
    if (!arg) throw_null_reference();
    if (arg->length < 0) {
        record("EchoBytes|" + std::to_string(arg->acquired) + "|-1");
        return nullptr;
    }
    std::string copy(static_cast<const char*>(arg->data), static_cast<std::size_t>(arg->length));
    record("EchoBytes|" + std::to_string(arg->acquired) + "|" + std::to_string(arg->length) + "|" +
           hex(copy.data(), copy.size()));
    auto builder = reinterpret_cast<PyObject* (*)(const uint8_t*, int32_t)>(
        call.assembly.callback(Callback::bytes_builder));
    if (!builder) throw DotNetException{"System.InvalidOperationException", "No bytes builder was handed over."};
    return builder(reinterpret_cast<const uint8_t*>(copy.data()), arg->length);
}

std::string decimal_text(const DecimalRec& d) {
    return std::to_string(d.lo) + "|" + std::to_string(d.mid) + "|" + std::to_string(d.hi) + "|" +
           std::to_string(d.flags);
}

// A Decimal record; the double form is converted as .NET converts a double.
void echo_decimal(Call&, const DecimalRec* in, DecimalRec* out) {
    if (!in || !out) throw_null_reference();
    record("EchoDecimal|" + decimal_text(*in));
    if (in->flags == 1) {
        double value;
        const uint64_t bits = (static_cast<uint64_t>(in->mid) << 32) | in->lo;
        std::memcpy(&value, &bits, sizeof value);
        *out = decimal_from_double(value);
    } else {
        *out = *in;
    }
}

void echo_guid(Call&, const GuidRec* in, GuidRec* out) {
    if (!in || !out) throw_null_reference();
    record("EchoGuid|" + hex(in->bytes, sizeof in->bytes));
    *out = *in;
}

std::string datetime_text(int64_t value) {
    const uint64_t bits = static_cast<uint64_t>(value);
    return std::to_string(bits & ((uint64_t(1) << 62) - 1)) + "|" + std::to_string(bits >> 62);
}

// A DateTime value comes back as a result record; local kinds carry the
// stand-in's local offset.
void echo_datetime(Call&, int64_t value, DateTimePair* out) {
    if (!out) throw_null_reference();
    record("EchoDateTime|" + datetime_text(value));
    const bool local = (static_cast<uint64_t>(value) >> 62) >= 2;
    *out = DateTimePair{value, local ? local_offset() : 0};
}

void echo_datetimeoffset(Call&, const DateTimePair* in, DateTimePair* out) {
    if (!in || !out) throw_null_reference();
    record("EchoDateTimeOffset|" + datetime_text(in->value) + "|" + std::to_string(in->offset));
    *out = *in;
}

int64_t echo_timespan(Call&, int64_t ticks) {
    record("EchoTimeSpan|" + std::to_string(ticks));
    return ticks;
}

// A Nullable<Int32>: the value is read only when there is one; the result is
// null (None) or a boxed Int32 made by the write group.
PyObject* echo_nullable_int32(Call& call, const NullableArg* arg) {
    if (!arg) throw_null_reference();
    if (!arg->has_value) {
        record("EchoNullableInt32|0");
        return static_callback<PyObject* (*)()>(call, 3, 2)();
    }
    const int32_t value = *static_cast<const int32_t*>(arg->target);
    record("EchoNullableInt32|1|" + std::to_string(value));
    return static_callback<PyObject* (*)(int32_t)>(call, 1, 2)(value);
}

// A ref Int32: reads the value and writes it back incremented (wrapping).
void increment_by_ref(Call&, int32_t* value) {
    if (!value) throw_null_reference();
    record("IncrementByRef|" + std::to_string(*value));
    *value = static_cast<int32_t>(static_cast<uint32_t>(*value) + 1u);
}

}  // namespace

VELMORA_SHIM_CLASS(conv_echo, "Velmora.Testing.Echo",
    VELMORA_SHIM("EchoSByte", (echo_number<int8_t, &kSByte>)),
    VELMORA_SHIM("EchoByte", (echo_number<uint8_t, &kByte>)),
    VELMORA_SHIM("EchoInt16", (echo_number<int16_t, &kInt16>)),
    VELMORA_SHIM("EchoUInt16", (echo_number<uint16_t, &kUInt16>)),
    VELMORA_SHIM("EchoInt32", (echo_number<int32_t, &kInt32>)),
    VELMORA_SHIM("EchoUInt32", (echo_number<uint32_t, &kUInt32>)),
    VELMORA_SHIM("EchoInt64", (echo_number<int64_t, &kInt64>)),
    VELMORA_SHIM("EchoUInt64", (echo_number<uint64_t, &kUInt64>)),
    VELMORA_SHIM("EchoSingle", (echo_number<float, &kSingle>)),
    VELMORA_SHIM("EchoDouble", (echo_number<double, &kDouble>)),
    VELMORA_SHIM("EchoBoolean", echo_boolean),
    VELMORA_SHIM("EchoChar", (echo_number<uint16_t, &kChar>)),
    VELMORA_SHIM("EchoString", echo_string),
    VELMORA_SHIM("EchoBytes", echo_bytes),
    VELMORA_SHIM("EchoDecimal", echo_decimal),
    VELMORA_SHIM("EchoGuid", echo_guid),
    VELMORA_SHIM("EchoDateTime", echo_datetime),
    VELMORA_SHIM("EchoDateTimeOffset", echo_datetimeoffset),
    VELMORA_SHIM("EchoTimeSpan", echo_timespan),
    VELMORA_SHIM("EchoObject", echo_object),
    VELMORA_SHIM("EchoNullableInt32", echo_nullable_int32),
    VELMORA_SHIM("IncrementByRef", increment_by_ref))
