// State of the conversion probe and the helpers its shims share.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "../conv_echo.h"

namespace velmora::standin::conv {

namespace {

struct EchoState {
    std::mutex mutex;
    std::string last;
    int calls = 0;
    int64_t local_offset = 0;
};

EchoState& echo_state() {
    static EchoState s;
    return s;
}

}  // namespace

void record(std::string text) {
    EchoState& s = echo_state();
    std::lock_guard lock(s.mutex);
    s.last = std::move(text);
    ++s.calls;
}

std::string last_record() {
    EchoState& s = echo_state();
    std::lock_guard lock(s.mutex);
    return s.last;
}

int call_count() {
    EchoState& s = echo_state();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

void reset() {
    EchoState& s = echo_state();
    std::lock_guard lock(s.mutex);
    s.last.clear();
    s.calls = 0;
    s.local_offset = 0;
}

int64_t local_offset() {
    EchoState& s = echo_state();
    std::lock_guard lock(s.mutex);
    return s.local_offset;
}

void set_local_offset(int64_t ticks) {
    EchoState& s = echo_state();
    std::lock_guard lock(s.mutex);
    s.local_offset = ticks;
}

std::string hex(const void* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::u16string utf16_of(const PyStringArg* arg) {
    if (!arg || arg->length < 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'value')"};
    std::u16string out;
    out.reserve(static_cast<std::size_t>(arg->length));
    for (int32_t i = 0; i < arg->length; ++i) {
        uint32_t code_point;
        switch (arg->kind) {
        case 1:
            code_point = static_cast<const uint8_t*>(arg->data)[i];
            break;
        case 2:
            code_point = static_cast<const uint16_t*>(arg->data)[i];
            break;
        case 4:
            code_point = static_cast<const uint32_t*>(arg->data)[i];
            break;
        default:
            throw DotNetException{"System.ArgumentException", "Unknown string width."};
        }
        if (code_point > 0xffff) {
            code_point -= 0x10000;
            out += static_cast<char16_t>(0xd800 + (code_point >> 10));
            out += static_cast<char16_t>(0xdc00 + (code_point & 0x3ff));
        } else {
            out += static_cast<char16_t>(code_point);
        }
    }
    return out;
}

void* static_entry(const Call& call, int group, int index) {
    auto table = static_cast<void***>(call.assembly.callback(Callback::static_table));
    void* entry = table && table[group] ? table[group][index] : nullptr;
    if (!entry)
        throw DotNetException{"System.InvalidOperationException",
                              "Static callback " + std::to_string(group) + "." + std::to_string(index) +
                                  " was not handed over."};
    return entry;
}

DecimalRec decimal_from_double(double value) {
    const DotNetException overflow{"System.OverflowException", "Value was either too large or too small for a Decimal."};
    if (!std::isfinite(value))
        throw overflow;
    DecimalRec result{0, 0, 0, 0};
    if (value == 0.0)
        return result;
    // 15 significant digits: d.dddddddddddddde±x
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    unsigned __int128 mantissa = 0;
    for (const char* p = text; *p && *p != 'e'; ++p)
        if (*p != '.')
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    int exponent = std::atoi(std::strchr(text, 'e') + 1) - 14;
    while (exponent < 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    int scale = 0;
    if (exponent >= 0) {
        for (; exponent > 0; --exponent)
            mantissa *= 10;
    } else if (-exponent > 28) {
        const int drop = -exponent - 28;
        if (drop > 38)
            return result;
        unsigned __int128 divisor = 1;
        for (int i = 0; i < drop; ++i)
            divisor *= 10;
        const unsigned __int128 rest = mantissa % divisor;
        mantissa /= divisor;
        if (rest * 2 > divisor || (rest * 2 == divisor && (mantissa & 1)))
            ++mantissa;
        scale = 28;
    } else {
        scale = -exponent;
    }
    if (mantissa >> 96)
        throw overflow;
    if (mantissa == 0)
        return result;
    result.lo = static_cast<uint32_t>(mantissa);
    result.mid = static_cast<uint32_t>(mantissa >> 32);
    result.hi = static_cast<uint32_t>(mantissa >> 64);
    result.flags = (static_cast<uint32_t>(scale) << 16) | (value < 0 ? 0x80000000u : 0u);
    return result;
}

}  // namespace velmora::standin::conv
