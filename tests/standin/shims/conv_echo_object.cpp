// Velmora.Testing.Echo.EchoObject: a System.Object argument as .NET reads it.
// The kind says how: a handle, or a Python object read through the static
// callback table of the calling module. When a read callback fails, its
// Python error stays pending and the shim returns at once, so that the
// caller sees the original error.
#include <cstring>
#include <vector>

#include "../conv_echo.h"

namespace velmora::standin::conv {

namespace {

// Sub-tables of the static callback table.
constexpr int kRead = 0;
constexpr int kWrite = 1;
constexpr int kBuffer = 2;
constexpr int kObjectApi = 3;

std::string ticks_text(int64_t value) {
    const uint64_t bits = static_cast<uint64_t>(value);
    return std::to_string(bits & ((uint64_t(1) << 62) - 1)) + "|" + std::to_string(bits >> 62);
}

PyObject* failed(const std::string& prefix) {
    record(prefix + "|error");
    return nullptr;
}

PyObject* echo_handle(Call& call, const VariantArg& arg, const std::string& prefix) {
    ObjectPtr object = deref(arg.value);
    record(prefix + "|" + object->type_name());
    ObjectPtr result = arg.kind == 2 ? object->clone() : object;
    const int64_t key = result->type_key();
    return static_callback<PyObject* (*)(void*, int64_t)>(call, kWrite, 0)(make_handle(std::move(result)), key);
}

PyObject* echo_string(Call& call, PyObject* value, const std::string& prefix) {
    PyStringArg text{-1, 0, nullptr};
    if (!static_callback<int (*)(PyObject*, PyStringArg*)>(call, kRead, 0)(value, &text))
        return failed(prefix);
    record(prefix + "|" + std::to_string(text.length) + "|" + std::to_string(text.kind) + "|" +
           hex(text.data, static_cast<std::size_t>(text.length) * static_cast<std::size_t>(text.kind)));
    return call.make_str(utf16_of(&text));
}

PyObject* echo_buffer(Call& call, PyObject* value, const std::string& prefix) {
    const int32_t size = static_callback<int32_t (*)()>(call, kBuffer, 0)();
    std::vector<unsigned char> view(static_cast<std::size_t>(size));
    static_callback<void (*)(void*)>(call, kBuffer, 1)(view.data());
    auto release = static_callback<void (*)(void*)>(call, kBuffer, 3);
    PyBytesArg info{0, -1, nullptr};
    if (!static_callback<int (*)(PyObject*, void*, PyBytesArg*)>(call, kBuffer, 2)(value, view.data(), &info)) {
        if (info.acquired) release(view.data());
        return failed(prefix);
    }
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(info.data),
                              static_cast<const uint8_t*>(info.data) + info.length);
    release(view.data());
    record(prefix + "|" + std::to_string(info.acquired) + "|" + std::to_string(info.length) + "|" +
           hex(copy.data(), copy.size()));
    auto builder = reinterpret_cast<PyObject* (*)(const uint8_t*, int32_t)>(
        call.assembly.callback(Callback::bytes_builder));
    if (!builder) throw DotNetException{"System.InvalidOperationException", "No bytes builder was handed over."};
    return builder(copy.data(), static_cast<int32_t>(copy.size()));
}

PyObject* echo_integer(Call& call, PyObject* value, const std::string& prefix) {
    int64_t number = 0;
    const int width = static_callback<int (*)(PyObject*, int64_t*)>(call, kRead, 2)(value, &number);
    switch (width) {
    case 1:
        record(prefix + "|1|" + std::to_string(number));
        return static_callback<PyObject* (*)(int32_t)>(call, kWrite, 2)(static_cast<int32_t>(number));
    case 2:
        record(prefix + "|2|" + std::to_string(number));
        return static_callback<PyObject* (*)(int64_t)>(call, kWrite, 4)(number);
    case 3:
        record(prefix + "|3|" + std::to_string(static_cast<uint64_t>(number)));
        return static_callback<PyObject* (*)(uint64_t)>(call, kWrite, 5)(static_cast<uint64_t>(number));
    default:
        return failed(prefix);
    }
}

PyObject* echo_decimal(Call& call, PyObject* value, int reader, const std::string& prefix) {
    DecimalRec d{0, 0, 0, 0};
    if (!static_callback<int (*)(PyObject*, DecimalRec*)>(call, kRead, reader)(value, &d))
        return failed(prefix);
    record(prefix + "|" + std::to_string(d.lo) + "|" + std::to_string(d.mid) + "|" + std::to_string(d.hi) + "|" +
           std::to_string(d.flags));
    if (d.flags == 1) {
        double number;
        const uint64_t bits = (static_cast<uint64_t>(d.mid) << 32) | d.lo;
        std::memcpy(&number, &bits, sizeof number);
        d = decimal_from_double(number);
    }
    return static_callback<PyObject* (*)(const DecimalRec*)>(call, kWrite, 7)(&d);
}

// datetime (reader 6) and time (reader 8): a DateTime, or a DateTimeOffset
// for aware values.
PyObject* echo_moment(Call& call, PyObject* value, int reader, const std::string& prefix) {
    DateTimePair pair{0, 0};
    const int form = static_callback<int (*)(PyObject*, int64_t*, int64_t*)>(call, kRead, reader)(
        value, &pair.value, &pair.offset);
    if (form == 1) {
        record(prefix + "|1|" + ticks_text(pair.value));
        pair.offset = 0;
        return static_callback<PyObject* (*)(const DateTimePair*)>(call, kWrite, 8)(&pair);
    }
    if (form == 2) {
        record(prefix + "|2|" + ticks_text(pair.value) + "|" + std::to_string(pair.offset));
        return static_callback<PyObject* (*)(const DateTimePair*)>(call, kWrite, 9)(&pair);
    }
    return failed(prefix);
}

PyObject* echo_date(Call& call, PyObject* value, const std::string& prefix) {
    DateTimePair pair{0, 0};
    if (!static_callback<int (*)(PyObject*, int64_t*)>(call, kRead, 7)(value, &pair.value))
        return failed(prefix);
    record(prefix + "|1|" + ticks_text(pair.value));
    return static_callback<PyObject* (*)(const DateTimePair*)>(call, kWrite, 8)(&pair);
}

PyObject* echo_timedelta(Call& call, PyObject* value, const std::string& prefix) {
    int64_t ticks = 0;
    if (!static_callback<int (*)(PyObject*, int64_t*)>(call, kRead, 9)(value, &ticks))
        return failed(prefix);
    record(prefix + "|1|" + std::to_string(ticks));
    return static_callback<PyObject* (*)(int64_t)>(call, kWrite, 10)(ticks);
}

PyObject* echo_guid(Call& call, PyObject* value, const std::string& prefix) {
    GuidRec guid{};
    if (!static_callback<int (*)(PyObject*, GuidRec*)>(call, kRead, 10)(value, &guid))
        return failed(prefix);
    record(prefix + "|" + hex(guid.bytes, sizeof guid.bytes));
    return static_callback<PyObject* (*)(const GuidRec*)>(call, kWrite, 11)(&guid);
}

}  // namespace

PyObject* echo_object(Call& call, const VariantArg* arg) {
    if (!arg) throw_null_reference();
    const std::string prefix = "EchoObject|" + std::to_string(arg->kind);
    PyObject* value = arg->value;
    switch (arg->kind) {
    case 0: {
        PyObject* none = static_callback<PyObject* (*)()>(call, kObjectApi, 2)();
        record(prefix + (value == none ? "|None" : "|" + detail::format_pointer(value)));
        return none;
    }
    case 1:
    case 2:
        return echo_handle(call, *arg, prefix);
    case 3:
        return echo_string(call, value, prefix);
    case 4:
        return echo_buffer(call, value, prefix);
    case 5: {
        const uint8_t truth = static_callback<uint8_t (*)(PyObject*)>(call, kRead, 1)(value);
        if (truth > 1) return failed(prefix);
        record(prefix + "|" + std::to_string(truth));
        return static_callback<PyObject* (*)(uint8_t)>(call, kWrite, 1)(truth);
    }
    case 6:
        return echo_integer(call, value, prefix);
    case 7: {
        double number = 0;
        if (!static_callback<int (*)(PyObject*, double*)>(call, kRead, 3)(value, &number)) return failed(prefix);
        record(prefix + "|" + hex(&number, sizeof number));
        return static_callback<PyObject* (*)(double)>(call, kWrite, 6)(number);
    }
    case 8:
        return echo_decimal(call, value, 4, prefix);
    case 9:
        return echo_decimal(call, value, 5, prefix);
    case 10:
        return echo_moment(call, value, 6, prefix);
    case 11:
        return echo_date(call, value, prefix);
    case 12:
        return echo_moment(call, value, 8, prefix);
    case 13:
        return echo_timedelta(call, value, prefix);
    case 14:
        return echo_guid(call, value, prefix);
    case 15:
    case 16:
        record(prefix);
        static_callback<void (*)(PyObject*)>(call, kObjectApi, 0)(value);
        return value;
    default:
        throw DotNetException{"System.ArgumentException", "Unknown variant kind " + std::to_string(arg->kind) + "."};
    }
}

}  // namespace velmora::standin::conv
