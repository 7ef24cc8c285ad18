// Typed property fields (fields.h).
#include "presentation/model/fields.h"

#include "presentation/model/access.h"
#include "presentation/model/values.h"

namespace velmora::standin::model {

namespace {

// Answers only when the stored alternative is exactly T. Nothing is converted, so a value of
// another kind reads as not found instead of throwing.
template <typename T>
std::optional<T> held_as(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(gen::literal_name(name));
    // `value` is this function's own, so a long string or byte vector is moved out of it, not
    // copied a second time.
    if (auto* v = std::get_if<T>(&value)) return std::move(*v);
    return std::nullopt;
}

}  // namespace

// Goes through integer_of, where the uint64 overload below wants an exact match: an int64 5 stored
// under a UintField is not found, and get then answers the field's unset value.
std::optional<int64_t> find(const gen::GenObject& object, IntField field) {
    return integer_of(object.get(gen::literal_name(field.name)));
}
std::optional<uint64_t> find(const gen::GenObject& object, UintField field) {
    return held_as<uint64_t>(object, field.name);
}
std::optional<double> find(const gen::GenObject& object, FloatField field) {
    return number_of(object.get(gen::literal_name(field.name)));
}
std::optional<bool> find(const gen::GenObject& object, BoolField field) { return held_as<bool>(object, field.name); }
std::optional<std::u16string> find(const gen::GenObject& object, TextField field) {
    return held_as<std::u16string>(object, field.name);
}

// The fallback here is `unset`, not `effective`. An IntField{name, 0, 5} that was never set reads
// 0; a caller that wants 5 passes field.effective to get_or.
int64_t get(const gen::GenObject& object, IntField field) { return find(object, field).value_or(field.unset); }
uint64_t get(const gen::GenObject& object, UintField field) { return find(object, field).value_or(field.unset); }
double get(const gen::GenObject& object, FloatField field) { return find(object, field).value_or(field.unset); }
bool get(const gen::GenObject& object, BoolField field) { return find(object, field).value_or(field.unset); }
// A null string is stored as monostate, not as a u16string, so it reads as empty here and as
// nullopt from find, just as a property never set does.
std::u16string get(const gen::GenObject& object, TextField field) {
    return find(object, field).value_or(std::u16string());
}
std::vector<uint8_t> get(const gen::GenObject& object, BytesField field) {
    return held_as<std::vector<uint8_t>>(object, field.name).value_or(std::vector<uint8_t>());
}
std::shared_ptr<gen::GenObject> get(const gen::GenObject& object, ObjectField field) {
    return property(object, field.name);
}

void set(gen::GenObject& object, TextField field, std::u16string value) {
    object.set(gen::literal_name(field.name), std::move(value));
}
void set(gen::GenObject& object, TextField field, const gen::StringArg* text) {
    object.set(gen::literal_name(field.name), gen::text_value(text));
}
// Stores monostate instead of removing the property, so copy carries the null string over.
void set(gen::GenObject& object, TextField field, std::nullptr_t) {
    object.set(gen::literal_name(field.name), std::monostate{});
}
void set(gen::GenObject& object, BytesField field, std::vector<uint8_t> value) {
    object.set(gen::literal_name(field.name), std::move(value));
}
void set(gen::GenObject& object, ObjectField field, ObjectPtr value) {
    object.set(gen::literal_name(field.name), std::move(value));
}

}  // namespace velmora::standin::model
