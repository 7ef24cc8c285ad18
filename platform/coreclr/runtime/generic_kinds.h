// Element kinds of the typed arrays: how the stand-in stores an element,
// receives it from the Python side (In), hands it back (Out), compares and
// orders it, and reads it from a Python list or sequence through an element
// reader of the calling module. The generated shims declare one struct per
// tag on a kind, naming its tag, its .NET element type and the position of
// its readers (-1: none):
//   struct gn_FCB07591 : NumberKind<float> {
//       static constexpr const char* tag = "FCB07591";
//       static constexpr const char* element = "System.Single";
//       static constexpr int position = 15;
//   };
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "runtime/interop_streams.h"

namespace velmora::standin::generic {

namespace detail {

[[noreturn]] inline void not_comparable() {
    throw DotNetException{"System.InvalidOperationException", "Failed to compare two elements in the array."};
}

std::string describe_float(double value);
std::string describe_record(const drawing::ColorRec& r);
std::string describe_record(const drawing::PointRec& r);
std::string describe_record(const drawing::PointFRec& r);
std::string describe_record(const drawing::RectangleRec& r);
std::string describe_record(const drawing::RectangleFRec& r);
std::string describe_record(const GuidRec& r);
std::string describe_object(const ObjectPtr& object);

// Calls a reader with one out record: the list form, the sequence form
// that also hands over the item's reference, or the iterator form (no index).
template <typename Record>
int32_t call_reader(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element,
                    Record* out) {
    if (family == ReaderFamily::sequence)
        return reinterpret_cast<int32_t (*)(PyObject*, int32_t, PyObject**, Record*)>(reader)(source, index, element,
                                                                                             out);
    if (family == ReaderFamily::iterator)
        return reinterpret_cast<int32_t (*)(PyObject*, PyObject**, Record*)>(reader)(source, element, out);
    return reinterpret_cast<int32_t (*)(PyObject*, int32_t, Record*)>(reader)(source, index, out);
}

}  // namespace detail

// Numbers: crossing by value.
template <typename T>
struct NumberKind {
    using Item = T;
    using In = T;
    using Out = T;
    static constexpr bool by_record = false;
    struct Slot {
        T value{};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };

    static Item empty() { return T{}; }
    static Item from_in(Call&, In value, bool) { return value; }
    static void to_out(Call&, const Item& item, Out* out) { *out = item; }
    static Item take(const Assembly&, Slot& slot) { return slot.value; }
    static bool equal(const Item& a, const Item& b) { return a == b; }
    static bool less(const Item& a, const Item& b) { return a < b; }
    static std::string describe(const Item& item) {
        if constexpr (std::is_floating_point_v<T>)
            return detail::describe_float(item);
        else
            return std::to_string(item);
    }
};

// Records .NET reads and writes by address (inline value types, GUIDs).
template <typename R, bool Ordered = false>
struct RecordKind {
    using Item = R;
    using In = const R*;
    using Out = R;
    static constexpr bool by_record = true;
    struct Slot {
        R value{};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };

    static Item empty() { return R{}; }
    static Item from_in(Call&, In value, bool) {
        if (!value) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'value')"};
        return *value;
    }
    static void to_out(Call&, const Item& item, Out* out) {
        if (!out) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'result')"};
        *out = item;
    }
    static Item take(const Assembly&, Slot& slot) { return slot.value; }
    static bool equal(const Item& a, const Item& b) { return std::memcmp(&a, &b, sizeof(R)) == 0; }
    static bool less(const Item& a, const Item& b) {
        if constexpr (!Ordered) detail::not_comparable();
        return std::memcmp(&a, &b, sizeof(R)) < 0;
    }
    static std::string describe(const Item& item) { return detail::describe_record(item); }
};

// .NET objects of a class: the Python side passes the handle of the
// element's wrapper (borrowed) and receives a fresh handle per element.
template <class Self>
struct ObjectKind {
    using Item = ObjectPtr;
    using In = void*;
    using Out = void*;
    static constexpr bool by_record = false;
    struct Slot {
        void* value = nullptr;
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };

    static Item empty() { return nullptr; }
    // An element to store must be of the element type (or derive from it);
    // a probe for equality may be anything.
    static Item from_in(Call&, In handle, bool store) {
        if (!handle) return nullptr;
        ObjectPtr object = deref(handle);
        if (store && object->type_name() != Self::element && !gen::is_assignable(object->type_name(), Self::element))
            throw DotNetException{"System.ArrayTypeMismatchException",
                                  "Attempted to access an element as a type incompatible with the array."};
        return object;
    }
    static void to_out(Call&, const Item& item, Out* out) { *out = item ? make_handle(item) : nullptr; }
    static Item take(const Assembly&, Slot& slot) { return slot.value ? deref(slot.value) : nullptr; }
    static bool equal(const Item& a, const Item& b) { return a == b || (a && b && a->equals(*b)); }
    static bool less(const Item&, const Item&) { detail::not_comparable(); }
    static std::string describe(const Item& item) { return detail::describe_object(item); }
};

// Structs held by handle (CharacterRange): a reader hands over {1, handle};
// the array keeps its own boxed copy.
template <class Self>
struct StructKind : ObjectKind<Self> {
    struct Slot {
        VariantArg value{0, nullptr};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };
    static ObjectPtr take(const Assembly&, Slot& slot) {
        if (slot.value.kind != interop::kParamStruct && slot.value.kind != interop::kParamObject)
            throw DotNetException{"System.ArgumentException", "A struct element is not a .NET value."};
        return deref(slot.value.value)->clone();
    }
};

// .NET objects of an interface: the Python side passes a variant {0 object or
// 1 struct, handle} (borrowed) and receives {a fresh handle, its type key}
// per element.
template <class Self>
struct InterfaceKind {
    using Item = ObjectPtr;
    using In = const VariantArg*;
    using Out = interop::PyObjectOutArg;
    static constexpr bool by_record = true;
    struct Slot {
        VariantArg value{0, nullptr};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };

    static Item empty() { return nullptr; }
    // An element to store must implement the interface; a probe for equality
    // may be anything.
    static Item from_in(Call&, In value, bool store) {
        if (!value || !value->value) return nullptr;
        if (value->kind != interop::kParamObject && value->kind != interop::kParamStruct)
            throw DotNetException{"System.ArgumentException", "An element is not a .NET object."};
        ObjectPtr object = deref(value->value);
        if (store && !gen::is_assignable(object->type_name(), Self::element))
            throw DotNetException{"System.ArrayTypeMismatchException",
                                  "Attempted to access an element as a type incompatible with the array."};
        return object;
    }
    static void to_out(Call&, const Item& item, Out* out) {
        if (!out) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'result')"};
        out->handle = item ? make_handle(item) : nullptr;
        out->type_key = item ? item->type_key() : 0;
    }
    static Item take(const Assembly&, Slot& slot) { return slot.value.value ? deref(slot.value.value) : nullptr; }
    static bool equal(const Item& a, const Item& b) { return a == b || (a && b && a->equals(*b)); }
    static bool less(const Item&, const Item&) { detail::not_comparable(); }
    static std::string describe(const Item& item) { return detail::describe_object(item); }
};

// byte[] elements.
struct BytesKind {
    using Item = Bytes;
    using In = const BytesArg*;
    using Out = PyObject*;
    static constexpr bool by_record = false;
    // A reader fills the module's Py_buffer (80 bytes, released through the
    // buffer group of its static table) and the lent bytes.
    struct Slot {
        alignas(16) unsigned char view[80] = {};
        BytesArg info{0, -1, nullptr};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            if (family == ReaderFamily::sequence)
                return reinterpret_cast<int32_t (*)(PyObject*, int32_t, PyObject**, void*, BytesArg*)>(reader)(
                    source, index, element, view, &info);
            return reinterpret_cast<int32_t (*)(PyObject*, int32_t, void*, BytesArg*)>(reader)(source, index, view,
                                                                                              &info);
        }
    };

    static Item empty() { return std::nullopt; }
    static Item from_in(Call&, In value, bool);
    static void to_out(Call& call, const Item& item, Out* out);
    static Item take(const Assembly& assembly, Slot& slot);
    static bool equal(const Item& a, const Item& b) { return a == b; }
    static bool less(const Item&, const Item&) { detail::not_comparable(); }
    static std::string describe(const Item& item);
};

// String elements: lent to .NET as a str's storage, handed back as a new str
// made by the module's str builder.
struct TextKind {
    using Item = Text;
    using In = const interop::PyStringArg*;
    using Out = PyObject*;
    static constexpr bool by_record = false;
    struct Slot {
        interop::PyStringArg value{-1, 0, nullptr};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };

    static Item empty() { return std::nullopt; }
    static Item from_in(Call&, In value, bool) {
        if (!value || value->length < 0) return std::nullopt;
        return interop::read_string(*value);
    }
    static void to_out(Call& call, const Item& item, Out* out);
    static Item take(const Assembly&, Slot& slot) {
        if (slot.value.length < 0) return std::nullopt;
        return interop::read_string(slot.value);
    }
    static bool equal(const Item& a, const Item& b) { return a == b; }
    static bool less(const Item& a, const Item& b) { return a < b; }
    static std::string describe(const Item& item) { return item ? utf16_to_utf8(*item) : "null"; }
};

// Arrays of arrays: each element is itself a T[] argument {0 handle, 2 list,
// 3 sequence}, read with the inner tag's readers.
template <class Inner>
struct NestedKind {
    using Item = ObjectPtr;
    struct Slot {
        VariantArg value{0, nullptr};
        int32_t read(void* reader, ReaderFamily family, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, family, source, index, element, &value);
        }
    };

    static Item empty() { return nullptr; }
    static Item take(const Assembly& assembly, Slot& slot);
    static bool equal(const Item& a, const Item& b) { return a == b; }
    static bool less(const Item&, const Item&) { detail::not_comparable(); }
    static std::string describe(const Item& item) {
        auto array = std::dynamic_pointer_cast<ArrayBase>(item);
        if (!array) return "null";
        std::string text = array->describe();
        std::replace(text.begin(), text.end(), ';', ',');
        return "[" + text + "]";
    }
};

// ---------------------------------------------------------------- the tags

// GUIDs are ordered (by their bytes), the other records are not.
using GuidKind = RecordKind<GuidRec, true>;


// ---------------------------------------------------------------- reading

// The elements of an untyped System.Array of the same element type (the
// runtime's _ArrayWrapper holds those): true when the element type matches
// and every element converts.
template <class K>
bool from_untyped(const interop::ArrayObject& array, std::vector<typename K::Item>& out) {
    using Item = typename K::Item;
    if (array.element_type() != K::element) return false;
    for (const interop::Value& value : array.items()) {
        if constexpr (std::is_same_v<Item, int32_t> || std::is_same_v<Item, int64_t>) {
            if (auto* i32 = std::get_if<int32_t>(&value))
                out.push_back(*i32);
            else if (auto* i64 = std::get_if<int64_t>(&value); i64 && std::is_same_v<Item, int64_t>)
                out.push_back(static_cast<Item>(*i64));
            else
                return false;
        } else if constexpr (std::is_same_v<Item, Text>) {
            if (auto* text = std::get_if<std::u16string>(&value))
                out.push_back(*text);
            else if (std::holds_alternative<std::monostate>(value))
                out.push_back(std::nullopt);
            else
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// Whether .NET can use the object behind a handle as a K[]: a typed array of
// that tag, or an untyped array of the same element type.
template <class K>
bool is_array_of(void* handle) {
    ObjectPtr object = try_deref(handle);
    if (!object) return false;
    if (auto array = std::dynamic_pointer_cast<TypedArray<K>>(object)) return array->implements(interop::kArray);
    auto untyped = std::dynamic_pointer_cast<interop::ArrayObject>(object);
    std::vector<typename K::Item> items;
    return untyped && from_untyped<K>(*untyped, items);
}

// The elements .NET reads from a T[] argument of kind K: a typed array of
// that tag (kind 0/1), a Python list (2) or sequence (3), one item per
// reader call; a reader's failure leaves its Python error pending and ends
// the read at once (PythonErrorPending).
template <class K>
std::vector<typename K::Item> read_elements(const Assembly& assembly, const VariantArg& arg) {
    using Item = typename K::Item;
    if (arg.kind == interop::kParamObject || arg.kind == interop::kParamStruct) {
        ObjectPtr object = deref(arg.value);
        if (auto array = std::dynamic_pointer_cast<TypedArray<K>>(object)) return array->items;
        std::vector<Item> items;
        if (auto untyped = std::dynamic_pointer_cast<interop::ArrayObject>(object))
            if (from_untyped<K>(*untyped, items)) return items;
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" +
                                                                 object->type_name() + "' to type '" + K::element +
                                                                 "[]'."};
    }
    if (arg.kind != interop::kParamPython && arg.kind != interop::kParamSequence)
        throw DotNetException{"System.ArgumentException", "Unknown kind of array argument."};
    if (K::position < 0)
        throw DotNetException{"System.NotSupportedException",
                              std::string("No element reader reads '") + K::element + "' items."};
    bool sequence = arg.kind == interop::kParamSequence;
    ReaderFamily family = sequence ? ReaderFamily::sequence : ReaderFamily::list;
    interop::PyApi api = interop::py_api(assembly);
    int32_t count = api.get<int32_t (*)(PyObject*)>(interop::kUcol, sequence ? 4 : 0)(arg.value);
    if (count < 0) throw interop::PythonErrorPending{};
    void* reader = element_reader(assembly, sequence ? K::seq_position : K::position);
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        typename K::Slot slot;
        TakenRef element(assembly);
        if (slot.read(reader, family, arg.value, i, element.slot()) != 0) throw interop::PythonErrorPending{};
        items.push_back(K::take(assembly, slot));
    }
    return items;
}

template <class Inner>
ObjectPtr NestedKind<Inner>::take(const Assembly& assembly, Slot& slot) {
    const VariantArg& arg = slot.value;
    if ((arg.kind == interop::kParamObject || arg.kind == interop::kParamStruct) && !arg.value) return nullptr;
    return std::make_shared<TypedArray<Inner>>(read_elements<Inner>(assembly, arg));
}

// ---------------------------------------------------------------- registration

template <class K>
ObjectPtr make_array_of(std::size_t length) {
    return std::make_shared<TypedArray<K>>(length);
}

template <class K>
ObjectPtr make_list_of(std::size_t length) {
    return std::make_shared<TypedList<K>>(length);
}

template <class K>
ObjectPtr read_array_of(const Assembly& assembly, const VariantArg& arg) {
    if ((arg.kind == interop::kParamObject || arg.kind == interop::kParamStruct) && !arg.value) return nullptr;
    return std::make_shared<TypedArray<K>>(read_elements<K>(assembly, arg));
}

template <class K>
int32_t read_one_of(const Assembly& assembly, void* reader, ReaderFamily family, PyObject* source, int32_t index,
                    PyObject** element, std::string& item) {
    typename K::Slot slot;
    int32_t code = slot.read(reader, family, source, index, element);
    if (code == 0) item = K::describe(K::take(assembly, slot));
    return code;
}

template <class K>
ElementType element_type_of() {
    return ElementType{K::tag,           K::assembly,       K::position,        K::seq_position,
                       K::iter_position, &make_array_of<K>, &make_list_of<K>,   &read_array_of<K>,
                       &read_one_of<K>};
}

}  // namespace velmora::standin::generic
