// The shim classes of the typed arrays: Velmora.Tessfold.Generic.SiApiArray_<tag>,
// SiApiEnumerable_<tag> and SiApiEnumerator_<tag> over one-dimensional .NET
// arrays of a fixed length with typed elements, as the drawing module's
// typed array wrappers drive them. The generated shims of the generic
// collections declare them per tag with the macros at the end; an element
// type that only crosses into .NET has only the assignability test.
#pragma once

#include <algorithm>

#include "generic_kinds.h"

namespace velmora::standin::generic::shims {

using interop::guarded;

template <class K>
std::shared_ptr<TypedArray<K>> array_of(void* handle) {
    ObjectPtr object = deref(handle);
    auto array = std::dynamic_pointer_cast<TypedArray<K>>(object);
    if (!array)
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + object->type_name() +
                                                                 "' to type '" + K::element + "[]'."};
    return array;
}

[[noreturn]] inline void outside_bounds() {
    throw DotNetException{"System.IndexOutOfRangeException", "Index was outside the bounds of the array."};
}

template <class K>
bool in_range(const TypedArray<K>& array, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(array.items.size());
}

// A Python position (negative ones count from the end) clamped to [0, size].
inline std::size_t clamp_position(std::size_t size, int64_t position) {
    int64_t n = static_cast<int64_t>(size);
    if (position < 0) position += n;
    return static_cast<std::size_t>(std::clamp<int64_t>(position, 0, n));
}

// IEnumerator<T> over a typed array; arrays do not version their elements,
// so a change made while enumerating shows at the next step.
template <class K>
class Enumerator : public interop::InteropObject {
public:
    explicit Enumerator(std::shared_ptr<TypedArray<K>> array)
        : InteropObject(std::string("System.SZGenericArrayEnumerator`1[") + K::element + "]",
                        interop::kEnumerator | interop::kDisposable),
          array_(std::move(array)) {}

    // The next element; false at the end (and after disposal).
    bool move_next(typename K::Item& item) {
        if (!array_ || position_ >= array_->items.size()) return false;
        item = array_->items[position_++];
        return true;
    }
    void dispose() override {
        Object::dispose();
        array_.reset();
    }

private:
    std::shared_ptr<TypedArray<K>> array_;
    std::size_t position_ = 0;
};

template <class K>
struct ArrayShims {
    using Item = typename K::Item;
    using In = typename K::In;
    using Out = typename K::Out;

    static int32_t length(Call& call, void* handle) {
        return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(array_of<K>(handle)->items.size()); });
    }

    static int32_t count(const TypedArray<K>& array, const Item& value) {
        return static_cast<int32_t>(std::count_if(array.items.begin(), array.items.end(),
                                                  [&](const Item& item) { return K::equal(item, value); }));
    }

    static int32_t contains(Call& call, void* handle, In value) {
        return guarded<int32_t>(call, 0, [&] {
            auto array = array_of<K>(handle);
            return count(*array, K::from_in(call, value, false)) > 0 ? 1 : 0;
        });
    }

    static int32_t count_of(Call& call, void* handle, In value) {
        return guarded<int32_t>(call, 0, [&] {
            auto array = array_of<K>(handle);
            return count(*array, K::from_in(call, value, false));
        });
    }

    static int32_t get_item(Call& call, void* handle, int32_t index, Out* out) {
        return guarded<int32_t>(call, -1, [&] {
            auto array = array_of<K>(handle);
            if (!in_range(*array, index)) return 2;
            K::to_out(call, array->items[index], out);
            return 0;
        });
    }

    // "SqGetItemNoCheck" of elements returned by value, and of records.
    static Out get_item_nocheck(Call& call, void* handle, int32_t index) {
        return guarded<Out>(call, Out{}, [&] {
            auto array = array_of<K>(handle);
            if (!in_range(*array, index)) outside_bounds();
            Out out{};
            K::to_out(call, array->items[index], &out);
            return out;
        });
    }
    static void get_record_nocheck(Call& call, void* handle, int32_t index, Out* out) {
        guarded<int>(call, 0, [&] {
            auto array = array_of<K>(handle);
            if (!in_range(*array, index)) outside_bounds();
            K::to_out(call, array->items[index], out);
            return 0;
        });
    }

    static int32_t set_item(Call& call, void* handle, int32_t index, In value) {
        return guarded<int32_t>(call, -1, [&] {
            auto array = array_of<K>(handle);
            if (!in_range(*array, index)) return 2;
            array->items[index] = K::from_in(call, value, true);
            return 0;
        });
    }

    static void set_item_nocheck(Call& call, void* handle, int32_t index, In value) {
        guarded<int>(call, 0, [&] {
            auto array = array_of<K>(handle);
            if (!in_range(*array, index)) outside_bounds();
            array->items[index] = K::from_in(call, value, true);
            return 0;
        });
    }

    // Copies another array of this element type and of the slice's length
    // into the slice; 0 when the source is not one (the Python side then
    // writes item by item).
    static int32_t set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count,
                             int32_t step) {
        return guarded<int32_t>(call, -1, [&] {
            auto array = array_of<K>(handle);
            if (!source || (source->kind != interop::kParamObject && source->kind != interop::kParamStruct))
                return 0;
            auto from = std::dynamic_pointer_cast<TypedArray<K>>(try_deref(source->value));
            if (!from || static_cast<int64_t>(from->items.size()) != count) return 0;
            std::vector<Item> items = from->items;  // the source may be the array itself
            for (int64_t k = 0; k < count; ++k)
                if (!in_range(*array, start + k * static_cast<int64_t>(step))) outside_bounds();
            for (int64_t k = 0; k < count; ++k) array->items[start + k * static_cast<int64_t>(step)] = items[k];
            return 1;
        });
    }

    static void reverse(Call& call, void* handle) {
        guarded<int>(call, 0, [&] {
            auto array = array_of<K>(handle);
            std::reverse(array->items.begin(), array->items.end());
            return 0;
        });
    }

    static void sort(Call& call, void* handle, int32_t descending) {
        guarded<int>(call, 0, [&] {
            auto array = array_of<K>(handle);
            std::vector<Item> items = array->items;
            std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
                return descending ? K::less(b, a) : K::less(a, b);
            });
            array->items = std::move(items);
            return 0;
        });
    }

    static int32_t index_by(Call& call, void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                            In value) {
        return guarded<int32_t>(call, -1, [&] {
            auto array = array_of<K>(handle);
            Item wanted = K::from_in(call, value, false);
            std::size_t size = array->items.size();
            std::size_t first = has_start ? clamp_position(size, start) : 0;
            std::size_t last = has_stop ? clamp_position(size, stop) : size;
            for (std::size_t i = first; i < last; ++i)
                if (K::equal(array->items[i], wanted)) return static_cast<int32_t>(i);
            return -1;
        });
    }

    static int32_t get_enumerator(Call& call, void* handle, interop::PyObjectOutArg* out) {
        return guarded<int32_t>(call, -1, [&] {
            auto enumerator = std::make_shared<Enumerator<K>>(array_of<K>(handle));
            out->type_key = enumerator->type_key();
            out->handle = make_handle(enumerator);
            return 0;
        });
    }

    static int32_t move_next(Call& call, void* handle, Out* out) {
        return guarded<int32_t>(call, -1, [&] {
            ObjectPtr object = deref(handle);
            auto enumerator = std::dynamic_pointer_cast<Enumerator<K>>(object);
            if (!enumerator)
                throw DotNetException{"System.InvalidCastException",
                                      "Unable to cast object of type '" + object->type_name() +
                                          "' to type 'System.Collections.Generic.IEnumerator`1[" + K::element +
                                          "]'."};
            Item item;
            if (!enumerator->move_next(item)) return 1;
            K::to_out(call, item, out);
            return 0;
        });
    }
};

template <class K>
bool assignable(Call&, void* handle) {
    return is_array_of<K>(handle);
}

// The "SqGetItemNoCheck" entry of the kind: records are written into the
// caller's record, other elements returned.
template <class K>
constexpr auto nocheck_entry() {
    if constexpr (K::by_record)
        return &ArrayShims<K>::get_record_nocheck;
    else
        return &ArrayShims<K>::get_item_nocheck;
}

}  // namespace velmora::standin::generic::shims

// The array shim class of an element type that the module has a Python type
// for (with its enumerable and enumerator), and its element type entry.
#define VELMORA_GENERIC_ARRAY_SHIMS(K, tag_text)                                                          \
    VELMORA_SHIM_CLASS(K##_array, "Velmora.Tessfold.Generic.SiApiArray_" tag_text,                          \
        VELMORA_SHIM("SqLength", ::velmora::standin::generic::shims::ArrayShims<K>::length),                \
        VELMORA_SHIM("SqContains", ::velmora::standin::generic::shims::ArrayShims<K>::contains),            \
        VELMORA_SHIM("SqGetItem", ::velmora::standin::generic::shims::ArrayShims<K>::get_item),             \
        VELMORA_SHIM("SqGetItemNoCheck", ::velmora::standin::generic::shims::nocheck_entry<K>()),           \
        VELMORA_SHIM("SqSetItem", ::velmora::standin::generic::shims::ArrayShims<K>::set_item),             \
        VELMORA_SHIM("SqSetItemNoChek", ::velmora::standin::generic::shims::ArrayShims<K>::set_item_nocheck), \
        VELMORA_SHIM("MpSetItems", ::velmora::standin::generic::shims::ArrayShims<K>::set_items),           \
        VELMORA_SHIM("Reverse", ::velmora::standin::generic::shims::ArrayShims<K>::reverse),                \
        VELMORA_SHIM("Sort", ::velmora::standin::generic::shims::ArrayShims<K>::sort),                      \
        VELMORA_SHIM("IndexBy", ::velmora::standin::generic::shims::ArrayShims<K>::index_by),               \
        VELMORA_SHIM("CountOf", ::velmora::standin::generic::shims::ArrayShims<K>::count_of),               \
        VELMORA_SHIM("IsAssignableTo", ::velmora::standin::generic::shims::assignable<K>))                  \
    VELMORA_SHIM_CLASS(K##_enumerable, "Velmora.Tessfold.Generic.SiApiEnumerable_" tag_text,                \
        VELMORA_SHIM("GetEnumerator", ::velmora::standin::generic::shims::ArrayShims<K>::get_enumerator))   \
    VELMORA_SHIM_CLASS(K##_enumerator, "Velmora.Tessfold.Generic.SiApiEnumerator_" tag_text,                \
        VELMORA_SHIM("MoveNext", ::velmora::standin::generic::shims::ArrayShims<K>::move_next))             \
    VELMORA_GENERIC_ELEMENT(K)

// The array shim class of an element type that only crosses into .NET.
#define VELMORA_GENERIC_INPUT_ARRAY_SHIMS(K, tag_text)                                  \
    VELMORA_SHIM_CLASS(K##_array, "Velmora.Tessfold.Generic.SiApiArray_" tag_text,        \
        VELMORA_SHIM("IsAssignableTo", ::velmora::standin::generic::shims::assignable<K>)) \
    VELMORA_GENERIC_ELEMENT(K)

#define VELMORA_GENERIC_ELEMENT(K)                                                                       \
    namespace {                                                                                          \
    ::velmora::standin::generic::ElementType K##_element = ::velmora::standin::generic::element_type_of<K>(); \
    const ::velmora::standin::generic::ElementTypeRegistrar K##_element_registrar{K##_element};           \
    }
