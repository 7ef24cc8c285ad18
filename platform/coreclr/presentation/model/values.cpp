// A property's value read as a kind (values.h).
#include "presentation/model/values.h"

namespace velmora::standin::model {

std::optional<int64_t> integer_of(const gen::Value& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return *i;
    // The largest uint64 therefore reads as -1, whereas number_of keeps it positive.
    if (auto* u = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*u);
    // A double ends here too: 2.0 is not converted, so int_of gives its fallback.
    return std::nullopt;
}

std::optional<double> number_of(const gen::Value& value) {
    if (auto* d = std::get_if<double>(&value)) return *d;
    // Magnitudes above 2^53 may be rounded to a neighbouring double.
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&value)) return static_cast<double>(*u);
    return std::nullopt;
}

}  // namespace velmora::standin::model
