// Typed arrays and element readers of the drawing module's generic collections.
#include "runtime/generic.h"

#include <cstdio>
#include <variant>

#include "gen/shim_support.h"
#include "runtime/generic_kinds.h"
#include "runtime/hex.h"

namespace velmora::standin::generic {

ArrayBase::ArrayBase(const char* tag, std::string element_type)
    : InteropObject(element_type + "[]", interop::kEnumerable | interop::kCollection | interop::kList |
                                             interop::kArray),
      tag_(tag),
      element_type_(std::move(element_type)) {}

ArrayBase::ArrayBase(const char* tag, std::string element_type, std::string type_name, unsigned interfaces)
    : InteropObject(std::move(type_name), interfaces), tag_(tag), element_type_(std::move(element_type)) {}

std::shared_ptr<ArrayBase> typed_array(void* handle, std::string_view tag) noexcept {
    auto array = std::dynamic_pointer_cast<ArrayBase>(try_deref(handle));
    return array && tag == array->tag() ? array : nullptr;
}

// ---------------------------------------------------------------- registry

namespace {

// Linked at load time, before any call; read without a lock afterwards.
const ElementType* g_element_types = nullptr;

const ElementType& known(std::string_view tag) {
    const ElementType* type = find_element_type(tag);
    if (!type) throw DotNetException{"System.ArgumentException", "Unknown element type tag '" + std::string(tag) + "'."};
    return *type;
}

}  // namespace

ElementTypeRegistrar::ElementTypeRegistrar(ElementType& type) noexcept {
    type.next = g_element_types;
    g_element_types = &type;
}

namespace {

bool same_assembly(const char* a, const char* b) { return a == b || (a && b && std::string_view(a) == b); }

}  // namespace

const ElementType* find_element_type(std::string_view tag, const char* assembly) noexcept {
    for (const ElementType* type = g_element_types; type; type = type->next)
        if (tag == type->tag && same_assembly(type->assembly, assembly)) return type;
    return nullptr;
}

const ElementType* element_type_at(const char* assembly, int position, ReaderFamily* family) noexcept {
    for (const ElementType* type = g_element_types; type; type = type->next) {
        if (!same_assembly(type->assembly, assembly) || position < 0) continue;
        if (type->list_position == position) *family = ReaderFamily::list;
        else if (type->sequence_position == position) *family = ReaderFamily::sequence;
        else if (type->iterator_position == position) *family = ReaderFamily::iterator;
        else continue;
        return type;
    }
    return nullptr;
}

ObjectPtr new_array(std::string_view tag, std::size_t length, const char* assembly) {
    const ElementType* type = find_element_type(tag, assembly);
    return type ? type->new_array(length) : nullptr;
}

ObjectPtr new_list(std::string_view tag, std::size_t length, const char* assembly) {
    const ElementType* type = find_element_type(tag, assembly);
    return type ? type->new_list(length) : nullptr;
}

namespace {

std::shared_ptr<ArrayBase> empty_array(std::string_view tag) {
    const ElementType* type = find_element_type(tag);
    return type ? std::dynamic_pointer_cast<ArrayBase>(type->new_array(0)) : nullptr;
}

}  // namespace

ObjectPtr object_array(std::string_view tag, std::vector<ObjectPtr> objects) {
    auto array = empty_array(tag);
    return array && array->assign_objects(std::move(objects)) ? array : nullptr;
}

ObjectPtr number_array(std::string_view tag, const std::vector<double>& numbers) {
    auto array = empty_array(tag);
    return array && array->assign_numbers(numbers) ? array : nullptr;
}

const ElementType& element_type_for(const Assembly& assembly, std::string_view tag) {
    const ElementType* own = find_element_type(tag, assembly.name().c_str());
    return own ? *own : known(tag);
}

ObjectPtr read_array(const Assembly& assembly, std::string_view tag, const VariantArg& arg) {
    return element_type_for(assembly, tag).read_array(assembly, arg);
}

// ---------------------------------------------------------------- generated members

namespace {

const VariantArg& argument(const void* arg) {
    if (!arg) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'array')"};
    return *static_cast<const VariantArg*>(arg);
}

}  // namespace

void store_array(const Call& call, void* object, const char* property, const char* tag, const void* arg) {
    try {
        gen::self(object)->set(property, read_array(call.assembly, tag, argument(arg)));
    } catch (const interop::PythonErrorPending&) {
    }
}

void* get_array(const Call& call, void* object, const char* property, const char* tag) {
    auto self = gen::self(object);
    if (self->has(property)) {
        gen::Value value = self->get(property);
        auto* held = std::get_if<ObjectPtr>(&value);
        return held && *held ? make_handle(*held) : nullptr;
    }
    ObjectPtr fresh = element_type_for(call.assembly, tag).new_array(0);
    self->set(property, fresh);
    return make_handle(fresh);
}

void read_argument(const Call& call, const char* tag, const void* arg) {
    try {
        read_array(call.assembly, tag, argument(arg));
    } catch (const interop::PythonErrorPending&) {
    }
}

void* fresh_array(const Call& call, const char* tag) {
    return make_handle(element_type_for(call.assembly, tag).new_array(0));
}

// ---------------------------------------------------------------- element readers

void* element_reader(const Assembly& assembly, int position) {
    auto table = reinterpret_cast<void***>(assembly.callback(Callback::generic_table));
    if (!table || position < 0 || !table[position] || !table[position][0])
        throw DotNetException{"System.InvalidOperationException",
                              "The module did not hand over element reader " + std::to_string(position) + "."};
    return table[position][0];
}

void TakenRef::release() {
    if (!object_) return;
    PyObject* object = object_;
    object_ = nullptr;
    api_.get<void (*)(PyObject*)>(interop::kObjApi, 1)(object);
}

// ---------------------------------------------------------------- byte arrays

namespace {

// The buffer group of the static table.
constexpr int kBuffer = 2;

Bytes copy_bytes(int32_t length, const void* data) {
    if (length < 0) return std::nullopt;
    auto* first = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(first, first + (data ? length : 0));
}

}  // namespace

Bytes BytesKind::from_in(Call&, In value, bool) {
    if (!value) return std::nullopt;
    return copy_bytes(value->length, value->data);
}

void BytesKind::to_out(Call& call, const Item& item, Out* out) {
    PyObject* made;
    if (!item) {
        made = interop::py_api(call.assembly).get<PyObject* (*)()>(interop::kObjApi, 2)();
    } else {
        auto builder = reinterpret_cast<PyObject* (*)(const uint8_t*, int32_t)>(
            call.assembly.callback(Callback::bytes_builder));
        if (!builder)
            throw DotNetException{"System.InvalidOperationException", "No bytes builder was handed over."};
        made = builder(item->data(), static_cast<int32_t>(item->size()));
    }
    if (!made) throw interop::PythonErrorPending{};
    *out = made;
}

void TextKind::to_out(Call& call, const Item& item, Out* out) {
    PyObject* made;
    if (!item) {
        made = interop::py_api(call.assembly).get<PyObject* (*)()>(interop::kObjApi, 2)();
    } else {
        made = call.assembly.make_str(*item);
    }
    if (!made) throw interop::PythonErrorPending{};
    *out = made;
}

Bytes BytesKind::take(const Assembly& assembly, Slot& slot) {
    Bytes bytes = copy_bytes(slot.info.length, slot.info.data);
    if (slot.info.acquired) {
        interop::py_api(assembly).get<void (*)(void*)>(kBuffer, 3)(slot.view);
        slot.info.acquired = 0;
    }
    return bytes;
}

std::string BytesKind::describe(const Item& item) {
    if (!item) return "null";
    std::string text = "b";
    for (uint8_t byte : *item) append_hex(text, byte);
    return text;
}

// ---------------------------------------------------------------- text forms

namespace detail {

std::string describe_float(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string describe_record(const drawing::ColorRec& r) {
    return "(" + std::to_string(r.a) + "," + std::to_string(r.r) + "," + std::to_string(r.g) + "," +
           std::to_string(r.b) + ":" + std::to_string(r.state) + ")";
}
std::string describe_record(const drawing::PointRec& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")";
}
std::string describe_record(const drawing::PointFRec& r) {
    return "(" + describe_float(r.x) + "," + describe_float(r.y) + ")";
}
std::string describe_record(const drawing::RectangleRec& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + ")";
}
std::string describe_record(const drawing::RectangleFRec& r) {
    return "(" + describe_float(r.x) + "," + describe_float(r.y) + "," + describe_float(r.width) + "," +
           describe_float(r.height) + ")";
}
std::string describe_record(const GuidRec& r) {
    std::string text;
    for (uint8_t byte : r.bytes) append_hex(text, byte);
    return text;
}

std::string describe_object(const ObjectPtr& object) { return object ? object->type_name() : "null"; }

}  // namespace detail

}  // namespace velmora::standin::generic
