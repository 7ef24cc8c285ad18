// Element kinds of the typed arrays: how the stand-in stores an element,
// receives it from the Python side (In), hands it back (Out), compares and
// orders it, and reads it from a Python list or sequence through an element
// reader of the calling module. One struct per tag names its kind, its .NET
// element type and the position of its readers.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "gen/shim_support.h"
#include "generic.h"
#include "interop_streams.h"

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

// Calls a reader with one out record: the list form, or the sequence form
// that also hands over the item's reference.
template <typename Record>
int32_t call_reader(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element, Record* out) {
    if (sequence)
        return reinterpret_cast<int32_t (*)(PyObject*, int32_t, PyObject**, Record*)>(reader)(source, index, element,
                                                                                             out);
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
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, sequence, source, index, element, &value);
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
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, sequence, source, index, element, &value);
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
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, sequence, source, index, element, &value);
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
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, sequence, source, index, element, &value);
        }
    };
    static ObjectPtr take(const Assembly&, Slot& slot) {
        if (slot.value.kind != interop::kParamStruct && slot.value.kind != interop::kParamObject)
            throw DotNetException{"System.ArgumentException", "A struct element is not a .NET value."};
        return deref(slot.value.value)->clone();
    }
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
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            if (sequence)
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

// String elements (read through the readers only).
struct TextKind {
    using Item = Text;
    struct Slot {
        interop::PyStringArg value{-1, 0, nullptr};
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, sequence, source, index, element, &value);
        }
    };

    static Item empty() { return std::nullopt; }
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
        int32_t read(void* reader, bool sequence, PyObject* source, int32_t index, PyObject** element) {
            return detail::call_reader(reader, sequence, source, index, element, &value);
        }
    };

    static Item empty() { return nullptr; }
    static Item take(const Assembly& assembly, Slot& slot) { return read_array(assembly, Inner::tag, slot.value); }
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

#define VELMORA_GENERIC_TAG(name, base, tag_text, element_text, reader)   \
    struct name : base {                                                \
        static constexpr const char* tag = tag_text;                    \
        static constexpr const char* element = element_text;           \
        static constexpr int position = reader;                         \
    }

// Full and result-only element types (position -1: no readers).
VELMORA_GENERIC_TAG(Single, NumberKind<float>, "FCB07591", "System.Single", 15);
VELMORA_GENERIC_TAG(Int32, NumberKind<int32_t>, "A4A29720", "System.Int32", 13);
VELMORA_GENERIC_TAG(Color, RecordKind<drawing::ColorRec>, "ADFCB9C9", "System.Drawing.Color", 2);
VELMORA_GENERIC_TAG(PointF, RecordKind<drawing::PointFRec>, "2A1D6ECF", "System.Drawing.PointF", 6);
VELMORA_GENERIC_TAG(RectangleF, RecordKind<drawing::RectangleFRec>, "37056592", "System.Drawing.RectangleF", 11);
VELMORA_GENERIC_TAG(EncoderParameter, ObjectKind<EncoderParameter>, "91E140D8",
                    "System.Drawing.Imaging.EncoderParameter", 4);
VELMORA_GENERIC_TAG(ByteArray, BytesKind, "8A028265", "System.Byte[]", 0);
VELMORA_GENERIC_TAG(FontFamily, ObjectKind<FontFamily>, "3D48B6B2", "System.Drawing.FontFamily", -1);
VELMORA_GENERIC_TAG(ImageCodecInfo, ObjectKind<ImageCodecInfo>, "0B12C88A", "System.Drawing.Imaging.ImageCodecInfo",
                    -1);
VELMORA_GENERIC_TAG(Guid, GuidKind, "59F49626", "System.Guid", -1);
VELMORA_GENERIC_TAG(PropertyItem, ObjectKind<PropertyItem>, "8606C0B8", "System.Drawing.Imaging.PropertyItem", -1);
VELMORA_GENERIC_TAG(Region, ObjectKind<Region>, "90ED2467", "System.Drawing.Region", -1);
VELMORA_GENERIC_TAG(PreviewPageInfo, ObjectKind<PreviewPageInfo>, "B0C6ACAA",
                    "System.Drawing.Printing.PreviewPageInfo", -1);

// Input-only element types: read through the readers only.
VELMORA_GENERIC_TAG(SingleArray, NestedKind<Single>, "F25B175D", "System.Single[]", 16);
VELMORA_GENERIC_TAG(Int16, NumberKind<int16_t>, "A2718E40", "System.Int16", 12);
VELMORA_GENERIC_TAG(Int64, NumberKind<int64_t>, "E7C32114", "System.Int64", 14);
VELMORA_GENERIC_TAG(ColorMap, ObjectKind<ColorMap>, "8D7E2A03", "System.Drawing.Imaging.ColorMap", 3);
VELMORA_GENERIC_TAG(PaperSource, ObjectKind<PaperSource>, "AC7C9D35", "System.Drawing.Printing.PaperSource", 8);
VELMORA_GENERIC_TAG(PaperSize, ObjectKind<PaperSize>, "64F1E5C1", "System.Drawing.Printing.PaperSize", 7);
VELMORA_GENERIC_TAG(PrinterResolution, ObjectKind<PrinterResolution>, "7758351C",
                    "System.Drawing.Printing.PrinterResolution", 9);
VELMORA_GENERIC_TAG(String, TextKind, "CBE911FC", "System.String", 17);
VELMORA_GENERIC_TAG(CharacterRange, StructKind<CharacterRange>, "C678D6A4", "System.Drawing.CharacterRange", 1);
VELMORA_GENERIC_TAG(Rectangle, RecordKind<drawing::RectangleRec>, "D94E3781", "System.Drawing.Rectangle", 10);
VELMORA_GENERIC_TAG(Point, RecordKind<drawing::PointRec>, "DC6A195F", "System.Drawing.Point", 5);

#undef VELMORA_GENERIC_TAG

// Calls `f` with a value of the kind named by `tag` (f(Kind{})); false for
// an unknown tag.
template <typename F>
bool with_kind(std::string_view tag, F&& f) {
#define VELMORA_GENERIC_CASE(kind) \
    if (tag == kind::tag) {         \
        f(kind{});                  \
        return true;                \
    }
    VELMORA_GENERIC_CASE(Single) VELMORA_GENERIC_CASE(Int32) VELMORA_GENERIC_CASE(Color)
    VELMORA_GENERIC_CASE(PointF) VELMORA_GENERIC_CASE(RectangleF) VELMORA_GENERIC_CASE(EncoderParameter)
    VELMORA_GENERIC_CASE(ByteArray) VELMORA_GENERIC_CASE(FontFamily) VELMORA_GENERIC_CASE(ImageCodecInfo)
    VELMORA_GENERIC_CASE(Guid) VELMORA_GENERIC_CASE(PropertyItem) VELMORA_GENERIC_CASE(Region)
    VELMORA_GENERIC_CASE(PreviewPageInfo) VELMORA_GENERIC_CASE(SingleArray) VELMORA_GENERIC_CASE(Int16)
    VELMORA_GENERIC_CASE(Int64) VELMORA_GENERIC_CASE(ColorMap) VELMORA_GENERIC_CASE(PaperSource)
    VELMORA_GENERIC_CASE(PaperSize) VELMORA_GENERIC_CASE(PrinterResolution) VELMORA_GENERIC_CASE(String)
    VELMORA_GENERIC_CASE(CharacterRange) VELMORA_GENERIC_CASE(Rectangle) VELMORA_GENERIC_CASE(Point)
#undef VELMORA_GENERIC_CASE
    return false;
}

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
    if (std::dynamic_pointer_cast<TypedArray<K>>(object)) return true;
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
    interop::PyApi api = interop::py_api(assembly);
    int32_t count = api.get<int32_t (*)(PyObject*)>(interop::kUcol, sequence ? 4 : 0)(arg.value);
    if (count < 0) throw interop::PythonErrorPending{};
    void* reader = element_reader(assembly, K::position + (sequence ? kReaderCount : 0));
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        typename K::Slot slot;
        TakenRef element(assembly);
        if (slot.read(reader, sequence, arg.value, i, element.slot()) != 0) throw interop::PythonErrorPending{};
        items.push_back(K::take(assembly, slot));
    }
    return items;
}

}  // namespace velmora::standin::generic
