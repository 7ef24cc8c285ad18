// What the frame shims share: a property's number with .NET's default until
// set, and a property that holds an object or none.
#pragma once

#include "presentation/calls/calls.h"
#include "presentation/model/access.h"

namespace velmora::standin::shapes {

// The number the property holds (an int, a float or a bool), else `fallback`.
template <typename T>
T value_or(Call& call, void* handle, const char* name, T fallback) {
    return slides::guarded<T>(call, fallback, [&] {
        gen::Value value = gen::self(handle)->get(name);
        if (auto* i = std::get_if<int64_t>(&value)) return static_cast<T>(*i);
        if (auto* f = std::get_if<double>(&value)) return static_cast<T>(*f);
        if (auto* b = std::get_if<bool>(&value)) return static_cast<T>(*b);
        return fallback;
    });
}

// The object the property holds, or none (never a fresh one).
inline void held_object(Call& call, void* handle, const char* name, slides::Out* out) {
    slides::guarded(call, [&] { slides::set_result(out, model::property(*gen::self(handle), name)); });
}

}  // namespace velmora::standin::shapes
