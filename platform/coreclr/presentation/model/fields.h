// Reading and writing a property through its typed field (gen_model_fields.h):
// a read answers the field's never-set value, or the value of its kind that
// is set (an integer field reads the int64 of a stored uint64, a float field
// a stored integer); a write stores the field's own kind and takes no value
// of another (a bool for a number, a number for a bool).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "gen/shim_support.h"
#include "gen_model_fields.h"

namespace velmora::standin::model {

int64_t get(const gen::GenObject& object, IntField field);
uint64_t get(const gen::GenObject& object, UintField field);
double get(const gen::GenObject& object, FloatField field);
bool get(const gen::GenObject& object, BoolField field);
std::u16string get(const gen::GenObject& object, TextField field);
std::vector<uint8_t> get(const gen::GenObject& object, BytesField field);
std::shared_ptr<gen::GenObject> get(const gen::GenObject& object, ObjectField field);

// The value set, if one of the field's kind is.
std::optional<int64_t> find(const gen::GenObject& object, IntField field);
std::optional<uint64_t> find(const gen::GenObject& object, UintField field);
std::optional<double> find(const gen::GenObject& object, FloatField field);
std::optional<bool> find(const gen::GenObject& object, BoolField field);
std::optional<std::u16string> find(const gen::GenObject& object, TextField field);

// A read with a fallback other than the field's own (an effective value, a
// file format's default).
template <typename Field, typename Fallback>
auto get_or(const gen::GenObject& object, Field field, Fallback fallback) {
    using Result = decltype(get(object, field));
    auto found = find(object, field);
    return found ? Result(*found) : Result(fallback);
}

template <typename V>
inline constexpr bool is_number_v = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;

template <typename V, std::enable_if_t<is_number_v<V> && std::is_integral_v<V>, int> = 0>
void set(gen::GenObject& object, IntField field, V value) {
    object.set(gen::literal_name(field.name), static_cast<int64_t>(value));
}
template <typename V, std::enable_if_t<is_number_v<V> && std::is_integral_v<V>, int> = 0>
void set(gen::GenObject& object, UintField field, V value) {
    object.set(gen::literal_name(field.name), static_cast<uint64_t>(value));
}
template <typename V, std::enable_if_t<is_number_v<V>, int> = 0>
void set(gen::GenObject& object, FloatField field, V value) {
    object.set(gen::literal_name(field.name), static_cast<double>(value));
}
template <typename V, std::enable_if_t<std::is_same_v<V, bool>, int> = 0>
void set(gen::GenObject& object, BoolField field, V value) {
    object.set(gen::literal_name(field.name), value);
}
void set(gen::GenObject& object, TextField field, std::u16string value);
// A string argument as .NET keeps it: None is a null string, not an empty one.
void set(gen::GenObject& object, TextField field, const gen::StringArg* text);
// A null string (set, and read back as None).
void set(gen::GenObject& object, TextField field, std::nullptr_t);
void set(gen::GenObject& object, BytesField field, std::vector<uint8_t> value);
void set(gen::GenObject& object, ObjectField field, ObjectPtr value);

// `to` holds what `from` holds under the field, as `from` holds it (a null
// string stays null, a never-set property never set).
template <typename Field>
void copy(gen::GenObject& to, const gen::GenObject& from, Field field) {
    if (from.has(field.name))
        to.set(field.name, from.get(field.name));
    else
        to.remove(field.name);
}

}  // namespace velmora::standin::model
