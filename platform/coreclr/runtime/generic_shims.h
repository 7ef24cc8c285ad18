// The shim classes of the typed arrays: Velmora.Tessfold.Generic.SiApiArray_<tag>,
// SiApiEnumerable_<tag> and SiApiEnumerator_<tag> over one-dimensional .NET
// arrays of a fixed length with typed elements, as the drawing module's
// typed array wrappers drive them. The generated shims of the generic
// collections declare them per tag with the macros at the end; an element
// type that only crosses into .NET has only the assignability test.
#pragma once

#include <algorithm>

#include "runtime/generic_kinds.h"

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

// The generated collection of .NET objects (a presentation's sections,
// slides ...) IEnumerable<T>.GetEnumerator enumerates (null: a typed array).
template <class K>
std::shared_ptr<gen::GenObject> collection_of(void* handle) {
    if constexpr (std::is_same_v<typename K::Item, ObjectPtr>) {
        ObjectPtr object = deref(handle);
        if (!std::dynamic_pointer_cast<TypedArray<K>>(object)) return std::dynamic_pointer_cast<gen::GenObject>(object);
    }
    return nullptr;
}

// What IEnumerable<T>.GetEnumerator enumerates: a typed array, or the items
// of a generated collection as they are when the enumeration starts.
template <class K>
std::shared_ptr<TypedArray<K>> enumerable_of(void* handle) {
    if constexpr (std::is_same_v<typename K::Item, ObjectPtr>) {
        ObjectPtr object = deref(handle);
        if (!std::dynamic_pointer_cast<TypedArray<K>>(object)) {
            if (auto collection = std::dynamic_pointer_cast<gen::GenObject>(object)) {
                gen::refresh_items(*collection);
                std::vector<ObjectPtr> items;
                for (const gen::Value& value : collection->items()) {
                    const auto* item = std::get_if<ObjectPtr>(&value);
                    items.push_back(item ? *item : nullptr);
                }
                return std::make_shared<TypedArray<K>>(std::move(items));
            }
        }
    }
    return array_of<K>(handle);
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
// so a change made while enumerating shows at the next step. Over the copy
// of a generated collection's items, a change of the collection ends the
// enumeration with InvalidOperationException, as .NET's collections do.
template <class K>
class Enumerator : public interop::InteropObject {
public:
    explicit Enumerator(std::shared_ptr<TypedArray<K>> array, std::shared_ptr<gen::GenObject> source = nullptr)
        : InteropObject(std::string("System.SZGenericArrayEnumerator`1[") + K::element + "]",
                        interop::kEnumerator | interop::kDisposable),
          array_(std::move(array)),
          source_(std::move(source)),
          version_(source_ ? source_->items_version() : 0) {}

    // The next element; false at the end (and after disposal).
    bool move_next(typename K::Item& item) {
        if (array_ && source_ && source_->items_version() != version_)
            throw DotNetException{"System.InvalidOperationException",
                                  "Collection was modified; enumeration operation may not execute."};
        if (!array_ || position_ >= array_->items.size()) return false;
        item = array_->items[position_++];
        return true;
    }
    void dispose() override {
        Object::dispose();
        array_.reset();
        source_.reset();
    }

private:
    std::shared_ptr<TypedArray<K>> array_;
    std::shared_ptr<gen::GenObject> source_;
    uint64_t version_;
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
            auto enumerator = std::make_shared<Enumerator<K>>(enumerable_of<K>(handle), collection_of<K>(handle));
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

// IEnumerable<T>.IsAssignableTo of a wrapped .NET object {0 or 1, handle}:
// a typed array or list of the element type.
template <class K>
bool enumerable_assignable(Call&, VariantArg* candidate) {
    if (!candidate || (candidate->kind != interop::kParamObject && candidate->kind != interop::kParamStruct))
        return false;
    return std::dynamic_pointer_cast<TypedArray<K>>(try_deref(candidate->value)) != nullptr;
}

template <class K>
std::shared_ptr<TypedList<K>> list_of(void* handle) {
    ObjectPtr object = deref(handle);
    auto list = std::dynamic_pointer_cast<TypedList<K>>(object);
    if (!list)
        throw DotNetException{"System.InvalidCastException",
                              "Unable to cast object of type '" + object->type_name() +
                                  "' to type 'System.Collections.Generic.IList`1[" + K::element + "]'."};
    return list;
}

[[noreturn]] inline void list_outside() {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          "Index was out of range. Must be non-negative and less than the size of the collection. "
                          "(Parameter 'index')"};
}

// ICollection<T> and IList<T> over a List<T> of the element kind.
template <class K>
struct ListShims {
    using Item = typename K::Item;
    using In = typename K::In;
    using Out = typename K::Out;
    using Array = ArrayShims<K>;

    // The elements of a wrapped source {0 or 1, handle} of the element type;
    // false when it is none (the Python side then goes on by itself).
    static bool source_items(const VariantArg* source, std::vector<Item>& items) {
        if (!source || (source->kind != interop::kParamObject && source->kind != interop::kParamStruct)) return false;
        auto from = std::dynamic_pointer_cast<TypedArray<K>>(try_deref(source->value));
        if (!from) return false;
        items = from->items;
        return true;
    }

    // A generated collection (a picture's operations ...) is an ICollection<T>
    // of its items.
    static constexpr bool kObjects = std::is_same_v<Item, ObjectPtr>;
    static int32_t generated_count(const gen::GenObject& collection, const Item& wanted) {
        int32_t n = 0;
        for (const gen::Value& value : collection.items()) {
            const auto* item = std::get_if<ObjectPtr>(&value);
            if (K::equal(item ? *item : Item{}, wanted)) ++n;
        }
        return n;
    }

    static int32_t length(Call& call, void* handle) {
        return guarded<int32_t>(call, -1, [&] {
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle)) return static_cast<int32_t>(collection->item_count());
            return static_cast<int32_t>(list_of<K>(handle)->items.size());
        });
    }
    static void add(Call& call, void* handle, In value) {
        guarded<int>(call, 0, [&] {
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle)) {
                collection->add_item(K::from_in(call, value, true));
                return 0;
            }
            auto list = list_of<K>(handle);
            list->items.push_back(K::from_in(call, value, true));
            return 0;
        });
    }
    static int32_t remove(Call& call, void* handle, In value) {
        return guarded<int32_t>(call, 0, [&] {
            Item wanted = K::from_in(call, value, false);
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle)) {
                std::vector<gen::Value> items = collection->items();
                for (std::size_t i = 0; i < items.size(); ++i) {
                    const auto* item = std::get_if<ObjectPtr>(&items[i]);
                    if (K::equal(item ? *item : Item{}, wanted)) return collection->erase_item(i) ? 1 : 0;
                }
                return 0;
            }
            auto list = list_of<K>(handle);
            for (auto it = list->items.begin(); it != list->items.end(); ++it)
                if (K::equal(*it, wanted)) {
                    list->items.erase(it);
                    return 1;
                }
            return 0;
        });
    }
    static void clear(Call& call, void* handle) {
        guarded<int>(call, 0, [&] {
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle)) {
                collection->set_items({});
                return 0;
            }
            list_of<K>(handle)->items.clear();
            return 0;
        });
    }
    static int32_t inplace_concat(Call& call, void* handle, VariantArg* source) {
        return guarded<int32_t>(call, -1, [&] {
            std::vector<Item> items;
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle)) {
                if (!source_items(source, items)) return 0;
                for (Item& item : items) collection->add_item(std::move(item));
                return 1;
            }
            auto list = list_of<K>(handle);
            if (!source_items(source, items)) return 0;
            list->items.insert(list->items.end(), items.begin(), items.end());
            return 1;
        });
    }
    static void inplace_repeat(Call& call, void* handle, int32_t count) {
        guarded<int>(call, 0, [&] {
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle)) {
                std::vector<gen::Value> once = collection->items(), items;
                for (int32_t k = 0; k < count; ++k) items.insert(items.end(), once.begin(), once.end());
                collection->set_items(std::move(items));
                return 0;
            }
            auto list = list_of<K>(handle);
            std::vector<Item> once = list->items;
            list->items.clear();
            for (int32_t k = 0; k < count; ++k) list->items.insert(list->items.end(), once.begin(), once.end());
            return 0;
        });
    }
    static int32_t contains(Call& call, void* handle, In value) {
        return guarded<int32_t>(call, 0, [&] {
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle))
                return generated_count(*collection, K::from_in(call, value, false)) > 0 ? 1 : 0;
            auto list = list_of<K>(handle);
            return Array::count(*list, K::from_in(call, value, false)) > 0 ? 1 : 0;
        });
    }
    static int32_t count_of(Call& call, void* handle, In value) {
        return guarded<int32_t>(call, 0, [&] {
            if constexpr (kObjects) if (auto collection = collection_of<K>(handle))
                return generated_count(*collection, K::from_in(call, value, false));
            auto list = list_of<K>(handle);
            return Array::count(*list, K::from_in(call, value, false));
        });
    }

    static int32_t list_get_item(Call& call, void* handle, int32_t index, Out* out) {
        list_of<K>(handle);
        return Array::get_item(call, handle, index, out);
    }
    static void list_get_item_nocheck(Call& call, void* handle, int32_t index, Out* out) {
        Array::get_record_nocheck(call, handle, index, out);
    }
    static int32_t list_set_item(Call& call, void* handle, int32_t index, In value) {
        return Array::set_item(call, handle, index, value);
    }
    static void list_set_item_nocheck(Call& call, void* handle, int32_t index, In value) {
        Array::set_item_nocheck(call, handle, index, value);
    }
    // As list.insert: a position counts from the end when negative, clamped.
    static void list_insert(Call& call, void* handle, int32_t index, In value) {
        guarded<int>(call, 0, [&] {
            auto list = list_of<K>(handle);
            Item item = K::from_in(call, value, true);
            list->items.insert(list->items.begin() + clamp_position(list->items.size(), index), item);
            return 0;
        });
    }
    static int32_t list_remove_at(Call& call, void* handle, int32_t index) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = list_of<K>(handle);
            if (!in_range(*list, index)) return 2;
            list->items.erase(list->items.begin() + index);
            return 0;
        });
    }
    // As list.pop: the last element unless a position is given (negative
    // ones count from the end); 1 when empty, 2 outside.
    static int32_t list_pop(Call& call, void* handle, int32_t given, int32_t index, Out* out) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = list_of<K>(handle);
            int64_t n = static_cast<int64_t>(list->items.size());
            if (n == 0) return 1;
            int64_t at = given ? index : n - 1;
            if (at < 0) at += n;
            if (at < 0 || at >= n) return 2;
            Item item = list->items[static_cast<std::size_t>(at)];
            list->items.erase(list->items.begin() + at);
            K::to_out(call, item, out);
            return 0;
        });
    }
    static int32_t list_set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count,
                             int32_t step) {
        list_of<K>(handle);
        return Array::set_items(call, handle, source, start, count, step);
    }
    // `count` elements from `start` downwards by `-step` (step < 0).
    static void list_remove_items(Call& call, void* handle, int32_t start, int32_t count, int32_t step) {
        guarded<int>(call, 0, [&] {
            auto list = list_of<K>(handle);
            if (step >= 0) throw DotNetException{"System.ArgumentException", "The step must be negative."};
            for (int64_t k = 0; k < count; ++k) {
                int64_t at = start + k * static_cast<int64_t>(step);
                if (!in_range(*list, at)) list_outside();
                list->items.erase(list->items.begin() + at);
            }
            return 0;
        });
    }

    // IList<T> on a generated collection (a behaviour's properties ...): the
    // operation runs on a list of its items behind a handle of its own, and
    // the items it leaves are written back.
    template <typename F>
    static auto through_items(void* handle, F&& operation) {
        std::shared_ptr<gen::GenObject> collection;
        if constexpr (kObjects) {
            try {
                collection = collection_of<K>(handle);
            } catch (...) {  // a handle the operation itself refuses
            }
        }
        if (!collection) return operation(handle);
        gen::refresh_items(*collection);
        auto copy = std::make_shared<TypedList<K>>(0);
        for (const gen::Value& value : collection->items()) {
            const auto* item = std::get_if<ObjectPtr>(&value);
            copy->items.push_back(item ? *item : nullptr);
        }
        const std::vector<Item> before = copy->items;
        struct Held {
            void* handle;
            ~Held() { free_handle(handle); }
        } held{make_handle(copy)};
        auto write_back = [&] {
            if (copy->items == before) return;
            std::vector<gen::Value> items(copy->items.begin(), copy->items.end());
            collection->set_items(std::move(items));
        };
        if constexpr (std::is_void_v<decltype(operation(held.handle))>) {
            operation(held.handle);
            write_back();
        } else {
            auto result = operation(held.handle);
            write_back();
            return result;
        }
    }

    static int32_t get_item(Call& call, void* handle, int32_t index, Out* out) {
        return through_items(handle, [&](void* h) { return list_get_item(call, h, index, out); });
    }
    static void get_item_nocheck(Call& call, void* handle, int32_t index, Out* out) {
        through_items(handle, [&](void* h) { list_get_item_nocheck(call, h, index, out); });
    }
    static int32_t set_item(Call& call, void* handle, int32_t index, In value) {
        return through_items(handle, [&](void* h) { return list_set_item(call, h, index, value); });
    }
    static void set_item_nocheck(Call& call, void* handle, int32_t index, In value) {
        through_items(handle, [&](void* h) { list_set_item_nocheck(call, h, index, value); });
    }
    static void insert(Call& call, void* handle, int32_t index, In value) {
        through_items(handle, [&](void* h) { list_insert(call, h, index, value); });
    }
    static int32_t remove_at(Call& call, void* handle, int32_t index) {
        return through_items(handle, [&](void* h) { return list_remove_at(call, h, index); });
    }
    static int32_t pop(Call& call, void* handle, int32_t given, int32_t index, Out* out) {
        return through_items(handle, [&](void* h) { return list_pop(call, h, given, index, out); });
    }
    static int32_t set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count,
                             int32_t step) {
        return through_items(handle, [&](void* h) { return list_set_items(call, h, source, start, count, step); });
    }
    static void remove_items(Call& call, void* handle, int32_t start, int32_t count, int32_t step) {
        through_items(handle, [&](void* h) { list_remove_items(call, h, start, count, step); });
    }
    static void reverse(Call& call, void* handle) {
        through_items(handle, [&](void* h) { Array::reverse(call, h); });
    }
    static void sort(Call& call, void* handle, int32_t descending) {
        through_items(handle, [&](void* h) { Array::sort(call, h, descending); });
    }
    static int32_t index_by(Call& call, void* handle, int32_t has_start, int32_t start, int32_t has_stop,
                            int32_t stop, In value) {
        return through_items(handle,
                             [&](void* h) { return Array::index_by(call, h, has_start, start, has_stop, stop, value); });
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
#define VELMORA_GENERIC_ARRAY_SHIMS(K, tag_text)                                                      \
    VELMORA_SHIM_CLASS(K##_array, "Velmora.Tessfold.Generic.SiApiArray_" tag_text,                      \
        VELMORA_GENERIC_ARRAY_ENTRIES(K), VELMORA_GENERIC_ARRAY_ASSIGNABLE(K))                           \
    VELMORA_SHIM_CLASS(K##_enumerable, "Velmora.Tessfold.Generic.SiApiEnumerable_" tag_text,            \
        VELMORA_GENERIC_ENUMERABLE_ENTRIES(K))                                                           \
    VELMORA_SHIM_CLASS(K##_enumerator, "Velmora.Tessfold.Generic.SiApiEnumerator_" tag_text,            \
        VELMORA_GENERIC_ENUMERATOR_ENTRIES(K))                                                           \
    VELMORA_GENERIC_ELEMENT(K)

// The array shim class of an element type that only crosses into .NET.
#define VELMORA_GENERIC_INPUT_ARRAY_SHIMS(K, tag_text)                           \
    VELMORA_SHIM_CLASS(K##_array, "Velmora.Tessfold.Generic.SiApiArray_" tag_text, \
        VELMORA_GENERIC_ARRAY_ASSIGNABLE(K))                                       \
    VELMORA_GENERIC_ELEMENT(K)

#define VELMORA_GENERIC_ELEMENT(K)                                                                       \
    namespace {                                                                                          \
    ::velmora::standin::generic::ElementType K##_element = ::velmora::standin::generic::element_type_of<K>(); \
    const ::velmora::standin::generic::ElementTypeRegistrar K##_element_registrar{K##_element};           \
    }

// The entries of the shim classes, for the generated ones of each profile.
#define VELMORA_GENERIC_ARRAY_ENTRIES(K)                                                                      \
    VELMORA_SHIM("SqLength", ::velmora::standin::generic::shims::ArrayShims<K>::length),                       \
        VELMORA_SHIM("SqContains", ::velmora::standin::generic::shims::ArrayShims<K>::contains),               \
        VELMORA_SHIM("SqGetItem", ::velmora::standin::generic::shims::ArrayShims<K>::get_item),                \
        VELMORA_SHIM("SqGetItemNoCheck", ::velmora::standin::generic::shims::nocheck_entry<K>()),              \
        VELMORA_SHIM("SqSetItem", ::velmora::standin::generic::shims::ArrayShims<K>::set_item),                \
        VELMORA_SHIM("SqSetItemNoChek", ::velmora::standin::generic::shims::ArrayShims<K>::set_item_nocheck),  \
        VELMORA_SHIM("MpSetItems", ::velmora::standin::generic::shims::ArrayShims<K>::set_items),              \
        VELMORA_SHIM("Reverse", ::velmora::standin::generic::shims::ArrayShims<K>::reverse),                   \
        VELMORA_SHIM("Sort", ::velmora::standin::generic::shims::ArrayShims<K>::sort),                         \
        VELMORA_SHIM("IndexBy", ::velmora::standin::generic::shims::ArrayShims<K>::index_by),                  \
        VELMORA_SHIM("CountOf", ::velmora::standin::generic::shims::ArrayShims<K>::count_of)
#define VELMORA_GENERIC_ARRAY_ASSIGNABLE(K) \
    VELMORA_SHIM("IsAssignableTo", ::velmora::standin::generic::shims::assignable<K>)
#define VELMORA_GENERIC_ENUMERABLE_ENTRIES(K) \
    VELMORA_SHIM("GetEnumerator", ::velmora::standin::generic::shims::ArrayShims<K>::get_enumerator)
#define VELMORA_GENERIC_ENUMERABLE_ASSIGNABLE(K) \
    VELMORA_SHIM("IsAssignableTo", ::velmora::standin::generic::shims::enumerable_assignable<K>)
#define VELMORA_GENERIC_ENUMERATOR_ENTRIES(K) \
    VELMORA_SHIM("MoveNext", ::velmora::standin::generic::shims::ArrayShims<K>::move_next)
#define VELMORA_GENERIC_COLLECTION_ENTRIES(K)                                                            \
    VELMORA_SHIM("SqLength", ::velmora::standin::generic::shims::ListShims<K>::length),                   \
        VELMORA_SHIM("Add", ::velmora::standin::generic::shims::ListShims<K>::add),                       \
        VELMORA_SHIM("Remove", ::velmora::standin::generic::shims::ListShims<K>::remove),                 \
        VELMORA_SHIM("Clear", ::velmora::standin::generic::shims::ListShims<K>::clear),                   \
        VELMORA_SHIM("SqInplaceConcat", ::velmora::standin::generic::shims::ListShims<K>::inplace_concat), \
        VELMORA_SHIM("SqInplaceRepeat", ::velmora::standin::generic::shims::ListShims<K>::inplace_repeat), \
        VELMORA_SHIM("SqContains", ::velmora::standin::generic::shims::ListShims<K>::contains),           \
        VELMORA_SHIM("CountOf", ::velmora::standin::generic::shims::ListShims<K>::count_of)
#define VELMORA_GENERIC_LIST_ENTRIES(K)                                                                    \
    VELMORA_SHIM("SqGetItem", ::velmora::standin::generic::shims::ListShims<K>::get_item),                  \
        VELMORA_SHIM("SqGetItemNoCheck", ::velmora::standin::generic::shims::ListShims<K>::get_item_nocheck), \
        VELMORA_SHIM("SqSetItem", ::velmora::standin::generic::shims::ListShims<K>::set_item),              \
        VELMORA_SHIM("SqSetItemNoChek", ::velmora::standin::generic::shims::ListShims<K>::set_item_nocheck), \
        VELMORA_SHIM("Insert", ::velmora::standin::generic::shims::ListShims<K>::insert),                   \
        VELMORA_SHIM("RemoveAt", ::velmora::standin::generic::shims::ListShims<K>::remove_at),              \
        VELMORA_SHIM("Pop", ::velmora::standin::generic::shims::ListShims<K>::pop),                         \
        VELMORA_SHIM("SqInplaceConcat", ::velmora::standin::generic::shims::ListShims<K>::inplace_concat),  \
        VELMORA_SHIM("SqInplaceRepeat", ::velmora::standin::generic::shims::ListShims<K>::inplace_repeat),  \
        VELMORA_SHIM("MpSetItems", ::velmora::standin::generic::shims::ListShims<K>::set_items),            \
        VELMORA_SHIM("MpRemoveItems", ::velmora::standin::generic::shims::ListShims<K>::remove_items),      \
        VELMORA_SHIM("Reverse", ::velmora::standin::generic::shims::ListShims<K>::reverse),                 \
        VELMORA_SHIM("Sort", ::velmora::standin::generic::shims::ListShims<K>::sort),                       \
        VELMORA_SHIM("IndexBy", ::velmora::standin::generic::shims::ListShims<K>::index_by),                \
        VELMORA_SHIM("CountOf", ::velmora::standin::generic::shims::ListShims<K>::count_of)
