// Velmora.Tessfold.Interop.SiApiArray: a one-dimensional System.Array of a
// fixed length with typed elements, as the array wrapper drives it; and the
// list operations the array and array-list shims share.
#include <algorithm>
#include <vector>

#include "runtime/interop_streams.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace velmora::standin::interop {

namespace {

[[noreturn]] void out_of_range(const char* parameter) {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          std::string("Index was out of range. Must be non-negative and less than the size of the "
                                      "collection. (Parameter '") +
                              parameter + "')"};
}

}  // namespace

ArrayObject::ArrayObject(const std::string& element_type, std::size_t length)
    : ListObject(element_type + "[]", kEnumerable | kCollection | kList | kArray), element_type_(element_type) {
    static const struct {
        const char* name;
        Element element;
        Value empty;
    } kElements[] = {
        {"System.Object", Element::object, std::monostate{}},
        {"System.Boolean", Element::boolean, false},
        {"System.Int32", Element::int32, int32_t{0}},
        {"System.Int64", Element::int64, int64_t{0}},
        {"System.Double", Element::float64, 0.0},
        {"System.String", Element::string, std::monostate{}},
    };
    for (const auto& known : kElements) {
        if (element_type == known.name) {
            element_ = known.element;
            items().assign(length, known.empty);
            return;
        }
    }
    throw DotNetException{"System.ArgumentException", "The stand-in has no arrays of '" + element_type + "'."};
}

bool ArrayObject::try_coerce(const Value& value, Value& out) const {
    if (element_ == Element::object) {
        out = value;
        return true;
    }
    if (std::holds_alternative<std::monostate>(value)) {
        // null clears an element of a value type to its default.
        switch (element_) {
            case Element::boolean: out = false; break;
            case Element::int32: out = int32_t{0}; break;
            case Element::int64: out = int64_t{0}; break;
            case Element::float64: out = 0.0; break;
            default: out = value; break;
        }
        return true;
    }
    const auto* i32 = std::get_if<int32_t>(&value);
    const auto* i64 = std::get_if<int64_t>(&value);
    const auto* u64 = std::get_if<uint64_t>(&value);
    switch (element_) {
        case Element::boolean:
            if (!std::holds_alternative<bool>(value)) return false;
            out = value;
            return true;
        case Element::int32:
            if (!i32) return false;
            out = value;
            return true;
        case Element::int64:
            if (i32) out = static_cast<int64_t>(*i32);
            else if (i64) out = *i64;
            else return false;
            return true;
        case Element::float64:
            if (i32) out = static_cast<double>(*i32);
            else if (i64) out = static_cast<double>(*i64);
            else if (u64) out = static_cast<double>(*u64);
            else if (std::holds_alternative<double>(value)) out = value;
            else return false;
            return true;
        case Element::string:
            if (!std::holds_alternative<std::u16string>(value)) return false;
            out = value;
            return true;
        default:
            return false;
    }
}

Value ArrayObject::coerce(const Value& value) const {
    Value stored;
    if (!try_coerce(value, stored))
        throw DotNetException{"System.InvalidCastException", "Object cannot be stored in an array of this type."};
    return stored;
}

std::shared_ptr<ListObject> new_array_list() { return std::make_shared<ListObject>(kArrayListType, kArrayListInterfaces); }

std::shared_ptr<ArrayObject> array_object(void* handle) {
    ObjectPtr object = deref(handle);
    auto array = std::dynamic_pointer_cast<ArrayObject>(object);
    if (!array)
        throw DotNetException{"System.InvalidCastException",
                              "Unable to cast object of type '" + object->type_name() + "' to type 'System.Array'."};
    return array;
}

namespace seq {

int64_t size_of(const ListObject& list) { return static_cast<int64_t>(list.items().size()); }

bool in_range(const ListObject& list, int64_t index) { return index >= 0 && index < size_of(list); }

std::size_t clamp_position(const ListObject& list, int64_t position) {
    int64_t n = size_of(list);
    if (position < 0) position += n;
    return static_cast<std::size_t>(std::clamp<int64_t>(position, 0, n));
}

std::vector<int64_t> slice_positions(const ListObject& list, int32_t start, int32_t count, int32_t step) {
    if (count < 0)
        throw DotNetException{"System.ArgumentOutOfRangeException", "Non-negative number required. (Parameter 'count')"};
    if (step == 0 && count > 1)
        throw DotNetException{"System.ArgumentException", "Step cannot be zero. (Parameter 'step')"};
    std::vector<int64_t> positions;
    for (int64_t k = 0; k < count; ++k) {
        int64_t index = start + k * static_cast<int64_t>(step);
        if (!in_range(list, index)) out_of_range("start");
        positions.push_back(index);
    }
    return positions;
}

int32_t index_of(const ListObject& list, const Value& value, bool has_start, int32_t start, bool has_stop,
                 int32_t stop) {
    std::size_t first = has_start ? clamp_position(list, start) : 0;
    std::size_t last = has_stop ? clamp_position(list, stop) : list.items().size();
    for (std::size_t i = first; i < last; ++i)
        if (values_equal(list.items()[i], value)) return static_cast<int32_t>(i);
    return -1;
}

int32_t count_of(const ListObject& list, const Value& value) {
    return static_cast<int32_t>(std::count_if(list.items().begin(), list.items().end(),
                                              [&](const Value& item) { return values_equal(item, value); }));
}

void sort(ListObject& list, bool descending) {
    std::vector<Value> items = list.items();
    std::stable_sort(items.begin(), items.end(), [descending](const Value& a, const Value& b) {
        return descending ? compare_values(b, a) < 0 : compare_values(a, b) < 0;
    });
    list.items() = std::move(items);
    list.changed();
}

std::shared_ptr<ListObject> list_argument(const VariantArg* arg) {
    if (!arg || (arg->kind != kParamObject && arg->kind != kParamStruct) || !arg->value) return nullptr;
    auto list = std::dynamic_pointer_cast<ListObject>(try_deref(arg->value));
    return list && list->implements(kEnumerable) ? list : nullptr;
}

}  // namespace seq

}  // namespace velmora::standin::interop

namespace {

// The value a typed array would hold for a probe, or false when no element
// can equal it (null in an array of a value type included).
bool probe(const ArrayObject& array, Call& call, const VariantArg* arg, Value& out) {
    Value value = value_from_object_variant(call.assembly, arg);
    if (std::holds_alternative<std::monostate>(value)) {
        out = value;
        return array.nullable();
    }
    return array.try_coerce(value, out);
}

int32_t length(Call& call, void* handle) {
    return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(array_object(handle)->items().size()); });
}

int32_t contains(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto array = array_object(handle);
        Value item;
        return probe(*array, call, value, item) && seq::count_of(*array, item) > 0 ? 1 : 0;
    });
}

int32_t get_item(Call& call, void* handle, int32_t index, PyObject** item) {
    return guarded<int32_t>(call, -1, [&] {
        auto array = array_object(handle);
        if (!seq::in_range(*array, index)) return 2;
        *item = value_to_python(call.assembly, array->items()[index]);
        return 0;
    });
}

PyObject* get_item_nocheck(Call& call, void* handle, int32_t index) {
    return guarded<PyObject*>(call, nullptr, [&] {
        auto array = array_object(handle);
        if (!seq::in_range(*array, index))
            throw DotNetException{"System.IndexOutOfRangeException", "Index was outside the bounds of the array."};
        return value_to_python(call.assembly, array->items()[index]);
    });
}

void store(Call& call, ArrayObject& array, int32_t index, const VariantArg* value) {
    array.items()[index] = array.coerce(value_from_object_variant(call.assembly, value));
    array.changed();
}

int32_t set_item(Call& call, void* handle, int32_t index, VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        auto array = array_object(handle);
        if (!seq::in_range(*array, index)) return 2;
        store(call, *array, index, value);
        return 0;
    });
}

void set_item_nocheck(Call& call, void* handle, int32_t index, VariantArg* value) {
    guarded<int>(call, 0, [&] {
        auto array = array_object(handle);
        if (!seq::in_range(*array, index))
            throw DotNetException{"System.IndexOutOfRangeException", "Index was outside the bounds of the array."};
        store(call, *array, index, value);
        return 0;
    });
}

// Copies a .NET collection of the slice's length into the slice; 0 when the
// source is not one (the runtime then writes item by item).
int32_t set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) {
    return guarded<int32_t>(call, -1, [&] {
        auto array = array_object(handle);
        auto from = seq::list_argument(source);
        if (!from || seq::size_of(*from) != count) return 0;
        std::vector<Value> items;
        for (const Value& item : from->items()) items.push_back(array->coerce(item));
        std::vector<int64_t> positions = seq::slice_positions(*array, start, count, step);
        for (std::size_t k = 0; k < positions.size(); ++k) array->items()[positions[k]] = items[k];
        array->changed();
        return 1;
    });
}

void reverse(Call& call, void* handle) {
    guarded<int>(call, 0, [&] {
        auto array = array_object(handle);
        std::reverse(array->items().begin(), array->items().end());
        array->changed();
        return 0;
    });
}

void sort(Call& call, void* handle, int32_t descending) {
    guarded<int>(call, 0, [&] {
        seq::sort(*array_object(handle), descending != 0);
        return 0;
    });
}

int32_t index_by(Call& call, void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                 VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        auto array = array_object(handle);
        Value item;
        if (!probe(*array, call, value, item)) return -1;
        return seq::index_of(*array, item, has_start != 0, start, has_stop != 0, stop);
    });
}

int32_t count_of(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto array = array_object(handle);
        Value item;
        return probe(*array, call, value, item) ? seq::count_of(*array, item) : 0;
    });
}

bool assignable(Call&, void* handle) { return handle_implements(handle, kArray); }

// An object[] of the items .NET reads from a Python list or sequence.
void* create_from(Call& call, int32_t kind, PyObject* source) {
    return guarded<void*>(call, nullptr, [&] {
        auto items = collect(call.assembly, VariantArg{kind, source}, ReadAs::list);
        auto array = std::make_shared<ArrayObject>("System.Object", items->items().size());
        array->items() = items->items();
        return make_handle(array);
    });
}

void* create_from_py_list(Call& call, PyObject* list) { return create_from(call, kParamPython, list); }
void* create_from_py_sequence(Call& call, PyObject* sequence) { return create_from(call, kParamSequence, sequence); }

}  // namespace

VELMORA_SHIM_CLASS(interop_array, "Velmora.Tessfold.Interop.SiApiArray",
    VELMORA_SHIM("SqLength", length),
    VELMORA_SHIM("SqContains", contains),
    VELMORA_SHIM("SqGetItem", get_item),
    VELMORA_SHIM("SqGetItemNoCheck", get_item_nocheck),
    VELMORA_SHIM("SqSetItem", set_item),
    VELMORA_SHIM("SqSetItemNoChek", set_item_nocheck),
    VELMORA_SHIM("MpSetItems", set_items),
    VELMORA_SHIM("Reverse", reverse),
    VELMORA_SHIM("Sort", sort),
    VELMORA_SHIM("IndexBy", index_by),
    VELMORA_SHIM("CountOf", count_of),
    VELMORA_SHIM("IsAssignableTo", assignable),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence))
