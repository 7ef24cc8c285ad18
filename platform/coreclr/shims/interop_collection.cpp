// Velmora.Tessfold.Interop.SiApiCntCollection and SiApiCntList: a .NET
// collection or list of System.Object values, as the ICollection and IList
// wrappers drive it. The IList shim is written for Python callers: negative
// positions given to Insert, Pop and IndexBy count from the end and clamp as
// Python's list does.
#include <algorithm>
#include <vector>

#include "../interop.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

// The interface name is used only as message text; the test itself is made by the caller.
[[noreturn]] void invalid_cast(const ListObject& list, const char* interface) {
    throw DotNetException{"System.InvalidCastException",
                          "Unable to cast object of type '" + list.type_name() + "' to type '" + interface + "'."};
}

// The parameter name goes into the message: single-item access passes "index", while slice_indices
// passes "start".
[[noreturn]] void out_of_range(const char* parameter) {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          std::string("Index was out of range. Must be non-negative and less than the size of the "
                                      "collection. (Parameter '") +
                              parameter + "')"};
}

// Gate for the col_ shims that read a list: the object must implement kCollection, a separate test
// from the kList one in ilist.
std::shared_ptr<ListObject> collection(void* handle) {
    auto list = list_object(handle);
    if (!list->implements(kCollection)) invalid_cast(*list, "System.Collections.ICollection");
    return list;
}

// The IList shims that read or alter a list start here, so an object without kList is refused
// before any index check or value conversion. The shared_ptr holds the list for the rest of the
// call.
std::shared_ptr<ListObject> ilist(void* handle) {
    auto list = list_object(handle);
    if (!list->implements(kList)) invalid_cast(*list, "System.Collections.IList");
    return list;
}

bool in_range(const ListObject& list, int64_t index) {
    // The size is cast to signed so that a negative index is not compared as a huge unsigned
    // number. Negative indices are rejected and not wrapped; callers that want Python counting
    // convert first. An empty list rejects every index.
    return index >= 0 && index < static_cast<int64_t>(list.items().size());
}

int64_t size_of(const ListObject& list) { return static_cast<int64_t>(list.items().size()); }

// A Python position: negative counts from the end; clamped to [0, size].
std::size_t clamp_position(const ListObject& list, int64_t position) {
    int64_t n = size_of(list);
    // With five items, -2 becomes 3, -9 becomes -4 and is clamped to 0, and 12 is clamped to 5.
    // The result may equal the size, which suits an insertion point or an end bound but is not the
    // index of an item.
    if (position < 0) position += n;
    return static_cast<std::size_t>(std::clamp<int64_t>(position, 0, n));
}

int32_t count_of(const ListObject& list, const Value& value) {
    return static_cast<int32_t>(std::count_if(list.items().begin(), list.items().end(),
                                              [&](const Value& item) { return values_equal(item, value); }));
}

bool contains(const ListObject& list, const Value& value) {
    // Stops at the first match, unlike count_of, which compares the whole list.
    return std::any_of(list.items().begin(), list.items().end(),
                       [&](const Value& item) { return values_equal(item, value); });
}

// The .NET list behind an interface argument {kind 0/1, handle}, or null.
std::shared_ptr<ListObject> list_argument(const VariantArg* arg) {
    // The kind is checked before the value is used, because other kinds carry a Python object
    // there and not a handle.
    if (!arg || (arg->kind != kParamObject && arg->kind != kParamStruct) || !arg->value) return nullptr;
    // The cast gives null for an object that is not a ListObject. The source need only implement
    // kEnumerable, a different demand from the kList one made on the list being altered.
    auto list = std::dynamic_pointer_cast<ListObject>(try_deref(arg->value));
    return list && list->implements(kEnumerable) ? list : nullptr;
}

// ---------------------------------------------------------------- ICollection

int32_t col_length(Call& call, void* handle) {
    return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(collection(handle)->items().size()); });
}

int32_t col_contains(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = collection(handle);
        // The value is converted once, and the 1 or 0 is a plain flag.
        return contains(*list, value_from_object_variant(call.assembly, value)) ? 1 : 0;
    });
}

int32_t col_count_of(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = collection(handle);
        return count_of(*list, value_from_object_variant(call.assembly, value));
    });
}

void* create_from(Call& call, int32_t kind, PyObject* source, ReadAs as) {
    // The handle wraps the list that collect returns, with no second copy of the items.
    return guarded<void*>(call, nullptr,
                          [&] { return make_handle(collect(call.assembly, VariantArg{kind, source}, as)); });
}

void* create_from_py_list(Call& call, PyObject* list) { return create_from(call, kParamPython, list, ReadAs::list); }
// Same kind as create_from_py_list; only the ReadAs mode differs.
void* create_from_py_iterable(Call& call, PyObject* iterable) {
    return create_from(call, kParamPython, iterable, ReadAs::enumerable);
}
// Differs from create_from_py_list in the kind alone, since both read the source as a list.
void* create_from_py_sequence(Call& call, PyObject* sequence) {
    return create_from(call, kParamSequence, sequence, ReadAs::list);
}

bool assignable(const VariantArg* arg, unsigned interfaces) {
    // A null argument or any other kind answers false without looking at the value as a handle.
    return arg && (arg->kind == kParamObject || arg->kind == kParamStruct) && handle_implements(arg->value, interfaces);
}

bool col_assignable(Call&, VariantArg* arg) { return assignable(arg, kCollection); }

// ---------------------------------------------------------------- IList

int32_t get_item(Call& call, void* handle, int32_t index, PyObject** item) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        // Returns 2 without writing *item. Negative indices are not wrapped here: -1 gives 2
        // whatever the size, unlike in pop.
        if (!in_range(*list, index)) return 2;
        *item = value_to_python(call.assembly, list->items()[index]);
        return 0;
    });
}

PyObject* get_item_nocheck(Call& call, void* handle, int32_t index) {
    return guarded<PyObject*>(call, nullptr, [&] {
        auto list = ilist(handle);
        // The index is still checked. A bad one throws, as the return value is the object and
        // leaves no room for a status.
        if (!in_range(*list, index)) out_of_range("index");
        return value_to_python(call.assembly, list->items()[index]);
    });
}

int32_t set_item(Call& call, void* handle, int32_t index, VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        // Tested before the value is converted, so a bad index returns 2 with nothing converted,
        // stored or marked changed.
        if (!in_range(*list, index)) return 2;
        list->items()[index] = value_from_object_variant(call.assembly, value);
        list->changed();
        return 0;
    });
}

void set_item_nocheck(Call& call, void* handle, int32_t index, VariantArg* value) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        // The throw leaves the lambda before the store and before changed(), so a bad index has no
        // effect on the list.
        if (!in_range(*list, index)) out_of_range("index");
        list->items()[index] = value_from_object_variant(call.assembly, value);
        list->changed();
        return 0;
    });
}

void add(Call& call, void* handle, VariantArg* value) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        // Conversion happens before push_back, so a value that fails to convert is not added and
        // the list is not marked.
        list->items().push_back(value_from_object_variant(call.assembly, value));
        list->changed();
        return 0;
    });
}

void insert(Call& call, void* handle, int32_t index, VariantArg* value) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        Value item = value_from_object_variant(call.assembly, value);
        // The clamped position lies between 0 and the size, so begin() plus it is always a valid
        // insertion point. In a list of three, index 10 appends and index -10 inserts at the
        // front.
        list->items().insert(list->items().begin() + clamp_position(*list, index), std::move(item));
        list->changed();
        return 0;
    });
}

int32_t remove(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = ilist(handle);
        Value item = value_from_object_variant(call.assembly, value);
        auto& items = list->items();
        // Finds the first equal item only; later duplicates stay. No match returns 0 and skips
        // changed().
        auto it = std::find_if(items.begin(), items.end(), [&](const Value& v) { return values_equal(v, item); });
        if (it == items.end()) return 0;
        items.erase(it);
        list->changed();
        return 1;
    });
}

int32_t remove_at(Call& call, void* handle, int32_t index) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        // Takes a plain index with no counting from the end, so -1 returns 2.
        if (!in_range(*list, index)) return 2;
        list->items().erase(list->items().begin() + index);
        list->changed();
        return 0;
    });
}

int32_t pop(Call& call, void* handle, int32_t argc, int32_t index, PyObject** item) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        int64_t n = size_of(*list);
        // Empty is reported as 1, ahead of the index check, so that it stays distinct from a bad
        // index, which gives 2.
        if (n == 0) return 1;
        // Without an argument the last item is taken. With three items, -1 becomes 2, while -4
        // becomes -1 and is refused with 2 by the next check; the position is not clamped as in
        // insert.
        int64_t position = argc == 0 ? n - 1 : (index < 0 ? index + n : index);
        if (!in_range(*list, position)) return 2;
        *item = value_to_python(call.assembly, list->items()[position]);
        // Comes after the conversion, so an item that cannot be handed to the caller stays in the
        // list.
        list->items().erase(list->items().begin() + position);
        list->changed();
        return 0;
    });
}

void clear(Call& call, void* handle) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        list->items().clear();
        list->changed();
        return 0;
    });
}

int32_t inplace_concat(Call& call, void* handle, VariantArg* other) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        auto source = list_argument(other);
        // 0 means the argument is not a .NET list that can be read here, and the target is
        // untouched. An empty source still returns 1 and marks the list.
        if (!source) return 0;
        // Vector insert must not read from its own elements, since growth may move them.
        std::vector<Value> items = source->items();  // the list may be its own source
        list->items().insert(list->items().end(), items.begin(), items.end());
        list->changed();
        return 1;
    });
}

void inplace_repeat(Call& call, void* handle, int32_t count) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        std::vector<Value> repeated;
        // Reads the original items on each pass while filling another vector. Count 1 gives the
        // same items back; zero or less never enters the loop, so the list ends up empty.
        for (int32_t i = 0; i < count; ++i) repeated.insert(repeated.end(), list->items().begin(), list->items().end());
        list->items() = std::move(repeated);
        list->changed();
        return 0;
    });
}

// The indices start, start + step, ... (count of them), all within the list.
std::vector<int64_t> slice_indices(const ListObject& list, int32_t start, int32_t count, int32_t step) {
    // Reached from remove_items; set_items has already returned 0 for a negative count, which no
    // source size can equal.
    if (count < 0) throw DotNetException{"System.ArgumentOutOfRangeException", "Non-negative number required. (Parameter 'count')"};
    // With a count of 0 or 1 the step is never needed to reach a second index, so zero is let
    // through.
    if (step == 0 && count > 1) throw DotNetException{"System.ArgumentException", "Step cannot be zero. (Parameter 'step')"};
    std::vector<int64_t> indices;
    for (int64_t k = 0; k < count; ++k) {
        // Start 4, count 3 and step -2 give 4, 2, 0. The product is taken in 64 bits so that a
        // large step cannot wrap round to an index that looks valid.
        int64_t index = start + k * static_cast<int64_t>(step);
        // All indices are checked here before the callers change anything, so a slice that runs
        // off the list throws with the list intact. With count 0 the loop does not run and start
        // is not checked.
        if (!in_range(list, index)) out_of_range("start");
        indices.push_back(index);
    }
    return indices;
}

int32_t set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        auto from = list_argument(source);
        // Sizes must match because the slots are overwritten one for one and the list never
        // changes length. A mismatch returns 0, as does an argument that is not a list.
        if (!from || size_of(*from) != count) return 0;
        // Needed when a list is assigned to its own slice. For [1, 2, 3] with start 2, count 3,
        // step -1, the copy gives [3, 2, 1]; reading the live list would give [1, 2, 1], as item 2
        // is overwritten before it is read.
        std::vector<Value> items = from->items();
        std::vector<int64_t> indices = slice_indices(*list, start, count, step);
        for (std::size_t k = 0; k < indices.size(); ++k) list->items()[indices[k]] = items[k];
        list->changed();
        return 1;
    });
}

void remove_items(Call& call, void* handle, int32_t start, int32_t count, int32_t step) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        std::vector<int64_t> indices = slice_indices(*list, start, count, step);
        // Erasing from the highest index down keeps the remaining indices valid. Start 1, count 3,
        // step 2 gives 1, 3, 5, erased as 5, 3, 1.
        std::sort(indices.begin(), indices.end(), std::greater<>());
        // Relies on the sort, which puts equal indices side by side, so that no position is erased
        // twice.
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        for (int64_t index : indices) list->items().erase(list->items().begin() + index);
        list->changed();
        return 0;
    });
}

void reverse(Call& call, void* handle) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        std::reverse(list->items().begin(), list->items().end());
        list->changed();
        return 0;
    });
}

void sort(Call& call, void* handle, int32_t descending) {
    guarded<int>(call, 0, [&] {
        auto list = ilist(handle);
        // The comparison may throw part-way through the sort, and only the copy is then left half
        // ordered.
        std::vector<Value> items = list->items();  // unchanged when two items do not compare
        std::stable_sort(items.begin(), items.end(), [descending](const Value& a, const Value& b) {
            // Descending swaps the operands and does not reverse an ascending result, so equal
            // items keep their original order in both directions. The strict less-than is what
            // stable_sort requires.
            return descending ? compare_values(b, a) < 0 : compare_values(a, b) < 0;
        });
        // Reached only once the whole sort has succeeded.
        list->items() = std::move(items);
        list->changed();
        return 0;
    });
}

int32_t index_by(Call& call, void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                 VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = ilist(handle);
        Value item = value_from_object_variant(call.assembly, value);
        // Bounds are clamped and never refused: with five items, start -2 searches from 3 and stop
        // 99 ends at 5. The flags distinguish a missing bound from 0.
        std::size_t first = has_start ? clamp_position(*list, start) : 0;
        std::size_t last = has_stop ? clamp_position(*list, stop) : list->items().size();
        // A start at or past the stop runs no steps and gives -1. The index returned counts from
        // the front of the list and not from first.
        for (std::size_t i = first; i < last; ++i)
            if (values_equal(list->items()[i], item)) return static_cast<int32_t>(i);
        return -1;
    });
}

// Same answer as col_contains, but the object must implement kList.
int32_t list_contains(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = ilist(handle);
        return contains(*list, value_from_object_variant(call.assembly, value)) ? 1 : 0;
    });
}

int32_t list_count_of(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = ilist(handle);
        return count_of(*list, value_from_object_variant(call.assembly, value));
    });
}

bool list_assignable(Call&, VariantArg* arg) { return assignable(arg, kList); }

}  // namespace

// The two tables share the list and sequence creators where both offer them, while the col_ and
// list_ functions differ in the interface they demand of the handle.
VELMORA_SHIM_CLASS(interop_collection, "Velmora.Tessfold.Interop.SiApiCntCollection",
    VELMORA_SHIM("SqLength", col_length),
    VELMORA_SHIM("SqContains", col_contains),
    VELMORA_SHIM("CountOf", col_count_of),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPyIterable", create_from_py_iterable),
    VELMORA_SHIM("IsAssignableTo", col_assignable))

VELMORA_SHIM_CLASS(interop_list, "Velmora.Tessfold.Interop.SiApiCntList",
    VELMORA_SHIM("SqGetItem", get_item),
    VELMORA_SHIM("SqGetItemNoCheck", get_item_nocheck),
    VELMORA_SHIM("SqSetItem", set_item),
    VELMORA_SHIM("SqSetItemNoCheck", set_item_nocheck),
    VELMORA_SHIM("Add", add),
    VELMORA_SHIM("Insert", insert),
    VELMORA_SHIM("Remove", remove),
    VELMORA_SHIM("RemoveAt", remove_at),
    VELMORA_SHIM("Pop", pop),
    VELMORA_SHIM("Clear", clear),
    VELMORA_SHIM("SqInplaceConcat", inplace_concat),
    VELMORA_SHIM("SqInplaceRepeat", inplace_repeat),
    VELMORA_SHIM("MpSetItems", set_items),
    VELMORA_SHIM("MpRemoveItems", remove_items),
    VELMORA_SHIM("Reverse", reverse),
    VELMORA_SHIM("Sort", sort),
    VELMORA_SHIM("IndexBy", index_by),
    VELMORA_SHIM("SqContains", list_contains),
    VELMORA_SHIM("CountOf", list_count_of),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence),
    VELMORA_SHIM("IsAssignableTo", list_assignable))
