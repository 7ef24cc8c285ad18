// The .NET side of the test-only probe module: the small type family
// "Velmora.Probe" (Widget, its derived Gadget and Sprocket, the interface
// IShape and the struct Span), shared by the probe shims and the
// test-control functions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "standin.h"

namespace velmora::standin::probe {

// A probe object: one or two int32 fields. ToString gives "<Name>(<a>)" or
// "<Name>(<a>, <b>)" (Name: the last segment of the type name), GetHashCode
// the first field (mixed with the second for pairs), and Equals compares the
// type and the fields, as a .NET type that overrides them by value would.
class ProbeObject : public Object {
public:
    ProbeObject(std::string type_name, int32_t first);
    ProbeObject(std::string type_name, int32_t first, int32_t second);

    int32_t first() const { return first_; }
    int32_t second() const { return second_; }

    std::u16string to_string() const override;
    int32_t hash_code() const override;
    bool equals(const Object& other) const override;
    std::shared_ptr<Object> clone() const override;

private:
    int32_t first_;
    int32_t second_ = 0;
    bool pair_ = false;
};

std::shared_ptr<ProbeObject> probe_object(void* handle);  // NullReferenceException / InvalidCastException

// Whether an object of .NET type `from` can be used as `to` (its base
// classes and interfaces, as the probe family declares them).
bool is_assignable(std::string_view from, std::string_view to);

// A PyStringArg as the runtime lends it for one call.
struct PyStringArg {
    int32_t length;  // -1: None
    int32_t kind;    // 1, 2 or 4 bytes per code point
    const void* data;
};
std::string utf8_of(const PyStringArg* arg);  // ArgumentNullException for None

// The out-record of interface-typed results.
struct PyObjectOutArg {
    void* handle;
    int64_t type_key;
};

}  // namespace velmora::standin::probe
