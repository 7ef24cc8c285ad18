// System.Object-typed properties of generated objects: the values they keep
// and the Python objects read back, through the runtime's boxing of values.
#include <type_traits>

#include "gen/boxed_values.h"

namespace velmora::standin::gen {

namespace {

// A System.Object value as .NET boxes it: a .NET object, or a text, Boolean
// or number read from Python (the number's width is not kept). Other Python
// values (bytes, decimals, dates, lists...) are not kept: null.
Value object_value(const VariantArg* arg) {
    if (!arg || !arg->value) return ObjectPtr();
    switch (arg->kind) {
    case interop::kObjectClass:
    case interop::kObjectStruct:
        return deref(arg->value);
    case interop::kObjectString:
    case interop::kObjectBool:
    case interop::kObjectInt:
    case interop::kObjectFloat:
        break;
    default:
        return ObjectPtr();
    }
    Assembly* assembly = calling_assembly();
    if (!assembly) return ObjectPtr();
    const interop::VariantArg read{arg->kind, arg->value};
    return std::visit(
        [](auto&& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>)
                return int64_t{v};
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> ||
                               std::is_same_v<T, double> || std::is_same_v<T, std::u16string> ||
                               std::is_same_v<T, ObjectPtr>)
                return std::move(v);
            else
                return ObjectPtr();
        },
        interop::value_from_object_variant(*assembly, &read));
}

}  // namespace

interop::Value boxed(const Value& value) {
    return std::visit(
        [](const auto& v) -> interop::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::vector<uint8_t>> || std::is_same_v<T, Unheld>)
                return std::monostate{};
            else
                return v;
        },
        value);
}

PyObject* boxed_to_python(const Call& call, const Value& value) {
    return interop::value_to_python(call.assembly, boxed(value));
}

PyObject* get_object(const Call& call, void* handle, const char* name) {
    Value value = self(handle)->get(name);
    if (auto* object = std::get_if<ObjectPtr>(&value)) return write_object(call, *object);
    if (std::holds_alternative<std::monostate>(value)) return py_none(call);
    return boxed_to_python(call, value);
}

void set_object(void* handle, const char* name, const VariantArg* value) { self(handle)->set(name, object_value(value)); }
void init_object(void* object, const char* name, const VariantArg* value) { set_object(object, name, value); }

}  // namespace velmora::standin::gen
