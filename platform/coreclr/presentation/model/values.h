// A property's value read as a kind, whichever of the generated objects'
// kinds holds it: unsigned properties are kept as uint64 (an integer reads
// the int64 of its bits), integers are numbers too. An unset property, or
// one of another kind, reads the fallback.
#pragma once

#include <cstdint>
#include <optional>

#include "gen/shim_support.h"

namespace velmora::standin::model {

std::optional<int64_t> integer_of(const gen::Value& value);
std::optional<double> number_of(const gen::Value& value);

inline std::optional<int64_t> integer_of(const gen::GenObject& object, const char* key) {
    return integer_of(object.get(key));
}
inline std::optional<double> number_of(const gen::GenObject& object, const char* key) {
    return number_of(object.get(key));
}
inline int64_t int_of(const gen::Value& value, int64_t fallback) { return integer_of(value).value_or(fallback); }
inline int64_t int_of(const gen::GenObject& object, const char* key, int64_t fallback = 0) {
    return integer_of(object.get(key)).value_or(fallback);
}
inline double float_of(const gen::Value& value, double fallback) { return number_of(value).value_or(fallback); }
inline double float_of(const gen::GenObject& object, const char* key, double fallback = 0) {
    return number_of(object.get(key)).value_or(fallback);
}

}  // namespace velmora::standin::model
