// Typed arrays and element readers of the drawing module's generic collections.
#include "generic.h"

#include <cstdio>

#include "generic_kinds.h"

namespace velmora::standin::generic {

ArrayBase::ArrayBase(const char* tag, std::string element_type)
    : InteropObject(element_type + "[]", interop::kEnumerable | interop::kCollection | interop::kList |
                                             interop::kArray),
      tag_(tag),
      element_type_(std::move(element_type)) {}

std::shared_ptr<ArrayBase> typed_array(void* handle, std::string_view tag) noexcept {
    auto array = std::dynamic_pointer_cast<ArrayBase>(try_deref(handle));
    return array && tag == array->tag() ? array : nullptr;
}

ObjectPtr new_array(std::string_view tag, std::size_t length) {
    ObjectPtr array;
    with_kind(tag, [&](auto kind) { array = std::make_shared<TypedArray<decltype(kind)>>(length); });
    return array;
}

ObjectPtr read_array(const Assembly& assembly, std::string_view tag, const VariantArg& arg) {
    if ((arg.kind == interop::kParamObject || arg.kind == interop::kParamStruct) && !arg.value) return nullptr;
    ObjectPtr array;
    bool known = with_kind(tag, [&](auto kind) {
        using K = decltype(kind);
        array = std::make_shared<TypedArray<K>>(read_elements<K>(assembly, arg));
    });
    if (!known) throw DotNetException{"System.ArgumentException", "Unknown element type tag '" + std::string(tag) + "'."};
    return array;
}

void* element_reader(const Assembly& assembly, int position) {
    auto table = reinterpret_cast<void***>(assembly.callback(Callback::generic_table));
    if (!table || position < 0 || position >= 2 * kReaderCount || !table[position] || !table[position][0])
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
    char hex[3];
    for (uint8_t byte : *item) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        text += hex;
    }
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
    char hex[3];
    for (uint8_t byte : r.bytes) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        text += hex;
    }
    return text;
}

std::string describe_object(const ObjectPtr& object) { return object ? object->type_name() : "null"; }

}  // namespace detail

}  // namespace velmora::standin::generic
