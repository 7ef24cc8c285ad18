// The .NET side of the conversion probe: the records every value crosses
// in, what the shim class "Velmora.Testing.Echo" last received, and the
// module's static callback table as .NET reads Python values through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "standin.h"

namespace velmora::standin::conv {

struct PyStringArg {
    int32_t length;  // code points; -1: None
    int32_t kind;    // bytes per code point: 1, 2 or 4
    const void* data;
};

struct PyBytesArg {
    int32_t acquired;
    int32_t length;  // -1: None
    void* data;
};

struct VariantArg {
    int32_t kind;
    void* value;
};

// System.Decimal as decimal.GetBits gives it; flags == 1 is the double form
// (lo and mid hold an IEEE double), which .NET converts itself.
struct DecimalRec {
    uint32_t lo, mid, hi, flags;
};

struct GuidRec {
    uint8_t bytes[16];
};

// A DateTime result (value, local offset) and a DateTimeOffset (wall clock, offset).
struct DateTimePair {
    int64_t value;
    int64_t offset;
};

struct NullableArg {
    int32_t has_value;
    void* converter;
    void* target;
};

static_assert(sizeof(PyStringArg) == 16 && sizeof(PyBytesArg) == 16 && sizeof(VariantArg) == 16);
static_assert(sizeof(DecimalRec) == 16 && sizeof(GuidRec) == 16 && sizeof(DateTimePair) == 16);

// What the last echo call received, as "<method>|<field>|...", and the
// number of echo calls so far.
void record(std::string text);
std::string last_record();
int call_count();
void reset();

// The offset from UTC (ticks) that DateTime values of kind Local carry back.
int64_t local_offset();
void set_local_offset(int64_t ticks);

std::string hex(const void* data, std::size_t size);

// The UTF-16 text of a lent string (its code points, each above U+FFFF as a
// surrogate pair); ArgumentNullException for None.
std::u16string utf16_of(const PyStringArg* arg);

// The calling module's static callback table: entry `index` of sub-table
// `group`, as a function of type F; InvalidOperationException when it was not
// handed over.
void* static_entry(const Call& call, int group, int index);
template <typename F>
F static_callback(const Call& call, int group, int index) {
    return reinterpret_cast<F>(static_entry(call, group, index));
}

// System.Decimal from a double as .NET converts one: 15 significant digits,
// at most 28 decimal places; OverflowException beyond the decimal range.
DecimalRec decimal_from_double(double value);

// Velmora.Testing.Echo.EchoObject: reads a System.Object argument through the
// module's read callbacks and returns it rebuilt through its write callbacks.
PyObject* echo_object(Call& call, const VariantArg* arg);

}  // namespace velmora::standin::conv
