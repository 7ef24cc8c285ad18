// Velmora.Tessfold.Interop.SiApiArrayList: a System.Collections.ArrayList of
// System.Object values, as the array-list wrapper drives it. Written for
// Python callers: negative positions given to Insert, Pop and IndexBy count
// from the end and clamp as Python's list does.
#include <algorithm>
#include <vector>

#include "../interop_streams.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

// Nearly all shims below fetch their list here, so a handle to a list of some other type ends in
// InvalidCastException before any item is touched. The two exceptions are assignable, which only
// answers yes or no, and create_from, which has no list yet. The returned shared_ptr holds the
// list for the rest of the call.
std::shared_ptr<ListObject> array_list(void* handle) {
    auto list = list_object(handle);
    if (!list->implements(kArrayList))
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + list->type_name() +
                                                                 "' to type 'System.Collections.ArrayList'."};
    return list;
}

// Used by the NoCheck accessors, whose return types have no room for a status. The checked
// accessors report a bad index by returning 2 instead.
[[noreturn]] void out_of_range() {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          "Index was out of range. Must be non-negative and less than the size of the collection. "
                          "(Parameter 'index')"};
}

Value read(Call& call, const VariantArg* value) { return value_from_object_variant(call.assembly, value); }

// Runs `body` on the list and marks it changed.
template <typename F>
void change(Call& call, void* handle, F&& body) {
    // The 0 is a dummy, since guarded needs a value type and these shims return nothing. changed()
    // comes after body, so a body that throws, for example on a bad index or a value that does not
    // convert, leaves the list unmarked.
    guarded<int>(call, 0, [&] {
        auto list = array_list(handle);
        body(*list);
        list->changed();
        return 0;
    });
}

int32_t length(Call& call, void* handle) {
    return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(array_list(handle)->items().size()); });
}

void add(Call& call, void* handle, VariantArg* value) {
    // The value is converted before push_back runs, so a failing conversion adds nothing.
    change(call, handle, [&](ListObject& list) { list.items().push_back(read(call, value)); });
}

int32_t remove(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = array_list(handle);
        // Converted once, ahead of the search, so each comparison uses the same Value.
        Value item = read(call, value);
        auto& items = list->items();
        auto it = std::find_if(items.begin(), items.end(), [&](const Value& v) { return values_equal(v, item); });
        // Only the first equal item goes: removing 2 from [1, 2, 2] leaves [1, 2] and returns 1.
        // With no match the list is neither altered nor marked changed.
        if (it == items.end()) return 0;
        items.erase(it);
        list->changed();
        return 1;
    });
}

void clear(Call& call, void* handle) {
    change(call, handle, [](ListObject& list) { list.items().clear(); });
}

int32_t contains(Call& call, void* handle, VariantArg* value) {
    // Any positive number of matches is folded into 1, so callers get a flag and not the count.
    return guarded<int32_t>(call, 0, [&] { return seq::count_of(*array_list(handle), read(call, value)) > 0 ? 1 : 0; });
}

int32_t get_item(Call& call, void* handle, int32_t index, PyObject** item) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = array_list(handle);
        // Status 2 means a bad index, and *item is then left unwritten. Status 0 means *item holds
        // the converted value.
        if (!seq::in_range(*list, index)) return 2;
        *item = value_to_python(call.assembly, list->items()[index]);
        return 0;
    });
}

PyObject* get_item_nocheck(Call& call, void* handle, int32_t index) {
    return guarded<PyObject*>(call, nullptr, [&] {
        auto list = array_list(handle);
        // Despite the name, the index is still checked here; a bad one becomes an exception
        // because the return value is the object itself.
        if (!seq::in_range(*list, index)) out_of_range();
        return value_to_python(call.assembly, list->items()[index]);
    });
}

int32_t set_item(Call& call, void* handle, int32_t index, VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = array_list(handle);
        // The index is tested first, so a bad one returns 2 without converting the value or
        // marking the list.
        if (!seq::in_range(*list, index)) return 2;
        list->items()[index] = read(call, value);
        list->changed();
        return 0;
    });
}

void set_item_nocheck(Call& call, void* handle, int32_t index, VariantArg* value) {
    change(call, handle, [&](ListObject& list) {
        // Throwing inside the body also skips the changed() call that change would make
        // afterwards.
        if (!seq::in_range(list, index)) out_of_range();
        list.items()[index] = read(call, value);
    });
}

void insert(Call& call, void* handle, int32_t index, VariantArg* value) {
    change(call, handle, [&](ListObject& list) {
        Value item = read(call, value);
        // The position is worked out after the value is converted, so it is clamped against the
        // size the list has at insertion. A position equal to the size is valid for vector insert
        // and appends.
        list.items().insert(list.items().begin() + seq::clamp_position(list, index), std::move(item));
    });
}

int32_t remove_at(Call& call, void* handle, int32_t index) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = array_list(handle);
        if (!seq::in_range(*list, index)) return 2;
        list->items().erase(list->items().begin() + index);
        list->changed();
        return 0;
    });
}

int32_t pop(Call& call, void* handle, int32_t argc, int32_t index, PyObject** item) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = array_list(handle);
        int64_t n = seq::size_of(*list);
        // Status 1 is kept for an empty list, apart from 2 for a bad index, so the caller can tell
        // the two failures apart.
        if (n == 0) return 1;
        // argc == 0 means no index was passed, and the last item is taken. With three items, no
        // argument and index -1 both give position 2. Adding the 64-bit n also keeps the sum from
        // overflowing.
        int64_t position = argc == 0 ? n - 1 : (index < 0 ? index + n : index);
        if (!seq::in_range(*list, position)) return 2;
        *item = value_to_python(call.assembly, list->items()[position]);
        // Erased only after the item has been converted for the caller, so a conversion that
        // throws does not lose the item.
        list->items().erase(list->items().begin() + position);
        list->changed();
        return 0;
    });
}

int32_t inplace_concat(Call& call, void* handle, VariantArg* other) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = array_list(handle);
        auto source = seq::list_argument(other);
        // 0 tells the caller that the argument is not a usable list and nothing was added; 1 means
        // the items were appended.
        if (!source) return 0;
        // Inserting a vector's own range into itself is not allowed, as growth can invalidate the
        // iterators being read. With the copy, [a, b] added to itself gives [a, b, a, b].
        std::vector<Value> items = source->items();  // the list may be its own source
        list->items().insert(list->items().end(), items.begin(), items.end());
        list->changed();
        return 1;
    });
}

void inplace_repeat(Call& call, void* handle, int32_t count) {
    change(call, handle, [&](ListObject& list) {
        std::vector<Value> repeated;
        // Built in a separate vector so that the source does not grow while it is read. [a, b]
        // with count 3 gives six items; a zero or negative count skips the loop and leaves the
        // list empty.
        for (int32_t i = 0; i < count; ++i) repeated.insert(repeated.end(), list.items().begin(), list.items().end());
        list.items() = std::move(repeated);
    });
}

int32_t set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) {
    return guarded<int32_t>(call, -1, [&] {
        auto list = array_list(handle);
        auto from = seq::list_argument(source);
        // The source must supply exactly count items, because this assignment never resizes the
        // list. Otherwise 0 is returned and nothing is written.
        if (!from || seq::size_of(*from) != count) return 0;
        // Copied because the source may be the list being written, and later reads would then see
        // items already overwritten.
        std::vector<Value> items = from->items();
        std::vector<int64_t> positions = seq::slice_positions(*list, start, count, step);
        for (std::size_t k = 0; k < positions.size(); ++k) list->items()[positions[k]] = items[k];
        list->changed();
        return 1;
    });
}

// A contiguous run comes as (lowest index, count, -1), a strided slice as
// (highest index, count, negative step).
void remove_items(Call& call, void* handle, int32_t start, int32_t count, int32_t step) {
    change(call, handle, [&](ListObject& list) {
        // For a contiguous run the -1 is only a marker: (2, 3, -1) is passed on as start 2, count
        // 3, step 1, so the run is walked upwards from its lowest index.
        std::vector<int64_t> positions = step == -1 ? seq::slice_positions(list, start, count, 1)
                                                    : seq::slice_positions(list, start, count, step);
        // Highest index first, since each erase shifts only the items after it. Removing 1 and 3
        // in rising order would take the wrong second item.
        std::sort(positions.begin(), positions.end(), std::greater<>());
        // std::unique drops only adjacent repeats, so it depends on the sort above.
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        for (int64_t index : positions) list.items().erase(list.items().begin() + index);
    });
}

void reverse(Call& call, void* handle) {
    change(call, handle, [](ListObject& list) { std::reverse(list.items().begin(), list.items().end()); });
}

void sort(Call& call, void* handle, int32_t descending) {
    guarded<int>(call, 0, [&] {
        // Any nonzero flag asks for descending order. This runs under guarded and not change, so
        // no changed() call is made here.
        seq::sort(*array_list(handle), descending != 0);
        return 0;
    });
}

int32_t index_by(Call& call, void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                 VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        // The has_ flags keep a bound that was not given apart from one given as 0.
        return seq::index_of(*array_list(handle), read(call, value), has_start != 0, start, has_stop != 0, stop);
    });
}

int32_t count_of(Call& call, void* handle, VariantArg* value) {
    return guarded<int32_t>(call, 0, [&] { return seq::count_of(*array_list(handle), read(call, value)); });
}

// Only checked: the items of the stand-in's lists grow as they are added.
void ensure_capacity(Call& call, void* handle, int32_t count) {
    guarded<int>(call, 0, [&] {
        // Called only for its type check; the result is dropped.
        array_list(handle);
        // Zero is accepted; only negative counts throw.
        if (count < 0)
            throw DotNetException{"System.ArgumentOutOfRangeException", "Non-negative number required. (Parameter 'capacity')"};
        return 0;
    });
}

bool assignable(Call&, void* handle) { return handle_implements(handle, kArrayList); }

void* create_from(Call& call, int32_t kind, PyObject* source) {
    return guarded<void*>(call, nullptr, [&] {
        auto items = collect(call.assembly, VariantArg{kind, source}, ReadAs::list);
        // The collected items are copied into a fresh array list because array_list accepts only
        // objects that implement kArrayList.
        auto list = new_array_list();
        list->items() = items->items();
        return make_handle(list);
    });
}

// Both creators read their source as a list and differ only in the kind that tells collect how to
// treat the Python object.
void* create_from_py_list(Call& call, PyObject* list) { return create_from(call, kParamPython, list); }
void* create_from_py_sequence(Call& call, PyObject* sequence) { return create_from(call, kParamSequence, sequence); }

}  // namespace

// Binds each method name to its function. The argument order and the status numbers returned above
// are what callers of these names rely on.
VELMORA_SHIM_CLASS(interop_arraylist, "Velmora.Tessfold.Interop.SiApiArrayList",
    VELMORA_SHIM("SqLength", length),
    VELMORA_SHIM("Add", add),
    VELMORA_SHIM("Remove", remove),
    VELMORA_SHIM("Clear", clear),
    VELMORA_SHIM("SqContains", contains),
    VELMORA_SHIM("SqGetItem", get_item),
    VELMORA_SHIM("SqGetItemNoCheck", get_item_nocheck),
    VELMORA_SHIM("SqSetItem", set_item),
    VELMORA_SHIM("SqSetItemNoChek", set_item_nocheck),
    VELMORA_SHIM("Insert", insert),
    VELMORA_SHIM("RemoveAt", remove_at),
    VELMORA_SHIM("Pop", pop),
    VELMORA_SHIM("SqInplaceConcat", inplace_concat),
    VELMORA_SHIM("SqInplaceRepeat", inplace_repeat),
    VELMORA_SHIM("MpSetItems", set_items),
    VELMORA_SHIM("MpRemoveItems", remove_items),
    VELMORA_SHIM("Reverse", reverse),
    VELMORA_SHIM("Sort", sort),
    VELMORA_SHIM("IndexBy", index_by),
    VELMORA_SHIM("CountOf", count_of),
    VELMORA_SHIM("EnsureCapacity", ensure_capacity),
    VELMORA_SHIM("IsAssignableTo", assignable),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence))
