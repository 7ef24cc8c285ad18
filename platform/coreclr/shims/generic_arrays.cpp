// Velmora.Tessfold.Generic.SiApiArray_<tag>, SiApiEnumerable_<tag> and
// SiApiEnumerator_<tag>: one-dimensional .NET arrays of a fixed length with
// typed elements, as the drawing module's typed array wrappers drive them,
// and their IEnumerable<T> enumerators. Input-only element types have only
// the assignability test of their array class.
#include <algorithm>

#include "../generic_kinds.h"

using namespace velmora::standin;
using namespace velmora::standin::generic;
using interop::guarded;

namespace {

template <class K>
std::shared_ptr<TypedArray<K>> array_of(void* handle) {
    ObjectPtr object = deref(handle);
    auto array = std::dynamic_pointer_cast<TypedArray<K>>(object);
    if (!array)
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + object->type_name() +
                                                                 "' to type '" + K::element + "[]'."};
    return array;
}

[[noreturn]] void outside_bounds() {
    throw DotNetException{"System.IndexOutOfRangeException", "Index was outside the bounds of the array."};
}

template <class K>
bool in_range(const TypedArray<K>& array, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(array.items.size());
}

// A Python position (negative ones count from the end) clamped to [0, size].
std::size_t clamp_position(std::size_t size, int64_t position) {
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

}  // namespace

// Element types that cross both ways or are returned: the array with all its
// operations, its enumerable and its enumerator.
#define VELMORA_GENERIC_ARRAY(K)                                                        \
    VELMORA_SHIM_CLASS(generic_array_##K, "Velmora.Tessfold.Generic.SiApiArray_" K##_tag, \
        VELMORA_SHIM("SqLength", ArrayShims<K>::length),                                \
        VELMORA_SHIM("SqContains", ArrayShims<K>::contains),                            \
        VELMORA_SHIM("SqGetItem", ArrayShims<K>::get_item),                             \
        VELMORA_SHIM("SqGetItemNoCheck", nocheck_entry<K>()),                           \
        VELMORA_SHIM("SqSetItem", ArrayShims<K>::set_item),                             \
        VELMORA_SHIM("SqSetItemNoChek", ArrayShims<K>::set_item_nocheck),               \
        VELMORA_SHIM("MpSetItems", ArrayShims<K>::set_items),                           \
        VELMORA_SHIM("Reverse", ArrayShims<K>::reverse),                                \
        VELMORA_SHIM("Sort", ArrayShims<K>::sort),                                      \
        VELMORA_SHIM("IndexBy", ArrayShims<K>::index_by),                               \
        VELMORA_SHIM("CountOf", ArrayShims<K>::count_of),                               \
        VELMORA_SHIM("IsAssignableTo", assignable<K>))                                  \
    VELMORA_SHIM_CLASS(generic_enumerable_##K, "Velmora.Tessfold.Generic.SiApiEnumerable_" K##_tag, \
        VELMORA_SHIM("GetEnumerator", ArrayShims<K>::get_enumerator))                   \
    VELMORA_SHIM_CLASS(generic_enumerator_##K, "Velmora.Tessfold.Generic.SiApiEnumerator_" K##_tag, \
        VELMORA_SHIM("MoveNext", ArrayShims<K>::move_next))

// Element types that only cross into .NET.
#define VELMORA_GENERIC_INPUT_ARRAY(K)                                                  \
    VELMORA_SHIM_CLASS(generic_array_##K, "Velmora.Tessfold.Generic.SiApiArray_" K##_tag, \
        VELMORA_SHIM("IsAssignableTo", assignable<K>))

// The class names need the tags as literals.
#define Single_tag "FCB07591"
#define Int32_tag "A4A29720"
#define Color_tag "ADFCB9C9"
#define PointF_tag "2A1D6ECF"
#define RectangleF_tag "37056592"
#define EncoderParameter_tag "91E140D8"
#define ByteArray_tag "8A028265"
#define FontFamily_tag "3D48B6B2"
#define ImageCodecInfo_tag "0B12C88A"
#define Guid_tag "59F49626"
#define PropertyItem_tag "8606C0B8"
#define Region_tag "90ED2467"
#define PreviewPageInfo_tag "B0C6ACAA"
#define SingleArray_tag "F25B175D"
#define Int16_tag "A2718E40"
#define Int64_tag "E7C32114"
#define ColorMap_tag "8D7E2A03"
#define PaperSource_tag "AC7C9D35"
#define PaperSize_tag "64F1E5C1"
#define PrinterResolution_tag "7758351C"
#define String_tag "CBE911FC"
#define CharacterRange_tag "C678D6A4"
#define Rectangle_tag "D94E3781"
#define Point_tag "DC6A195F"

VELMORA_GENERIC_ARRAY(Single)
VELMORA_GENERIC_ARRAY(Int32)
VELMORA_GENERIC_ARRAY(Color)
VELMORA_GENERIC_ARRAY(PointF)
VELMORA_GENERIC_ARRAY(RectangleF)
VELMORA_GENERIC_ARRAY(EncoderParameter)
VELMORA_GENERIC_ARRAY(ByteArray)
VELMORA_GENERIC_ARRAY(FontFamily)
VELMORA_GENERIC_ARRAY(ImageCodecInfo)
VELMORA_GENERIC_ARRAY(Guid)
VELMORA_GENERIC_ARRAY(PropertyItem)
VELMORA_GENERIC_ARRAY(Region)
VELMORA_GENERIC_ARRAY(PreviewPageInfo)

VELMORA_GENERIC_INPUT_ARRAY(SingleArray)
VELMORA_GENERIC_INPUT_ARRAY(Int16)
VELMORA_GENERIC_INPUT_ARRAY(Int64)
VELMORA_GENERIC_INPUT_ARRAY(ColorMap)
VELMORA_GENERIC_INPUT_ARRAY(PaperSource)
VELMORA_GENERIC_INPUT_ARRAY(PaperSize)
VELMORA_GENERIC_INPUT_ARRAY(PrinterResolution)
VELMORA_GENERIC_INPUT_ARRAY(String)
VELMORA_GENERIC_INPUT_ARRAY(CharacterRange)
VELMORA_GENERIC_INPUT_ARRAY(Rectangle)
VELMORA_GENERIC_INPUT_ARRAY(Point)
