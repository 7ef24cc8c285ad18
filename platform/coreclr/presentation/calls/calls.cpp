// The call helpers of the shims: the collections' items, results, arguments
// and errors.
#include "presentation/calls/calls.h"

#include <algorithm>

#include "presentation/model/access.h"
#include "runtime/generic.h"

namespace velmora::standin::slides {
using model::object_of;
using model::objects;

// Argument errors are raised as DotNetException, so a shim may call these helpers only inside a
// guarded body, which turns the exception into its fallback result.
void null_argument(const char* name) {
    throw DotNetException{"System.ArgumentNullException", std::string("Value cannot be null. (Parameter '") + name + "')"};
}

void index_out_of_range() {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          "Index was out of range. Must be non-negative and less than the size of the collection. "
                          "(Parameter 'index')"};
}

void in_use(const char* what) {
    throw DotNetException{"Velmora.Dudeze.PptxEditException",
                          std::string("The ") + what + " is used by slides of the presentation and cannot be removed."};
}

// With a count of 3, index 2 always passes, 3 passes only where the end is allowed (an insert
// position), and -1 and 4 never do. The sign is tested before the cast to an unsigned type.
void check_index(int32_t index, std::size_t count, bool at_end_allowed) {
    if (index < 0 || static_cast<std::size_t>(index) > count ||
        (!at_end_allowed && static_cast<std::size_t>(index) == count))
        index_out_of_range();
}

// Null means that no object was given. An object of another type raises InvalidCastException
// instead, so callers can treat null as None without hiding a wrong type.
Gen argument(const gen::VariantArg* arg) {
    if (!arg || !arg->value) return nullptr;
    auto object = std::dynamic_pointer_cast<gen::GenObject>(deref(arg->value));
    if (!object) throw DotNetException{"System.InvalidCastException", "Specified cast is not valid."};
    return object;
}

Gen required(const gen::VariantArg* arg, const char* name) {
    Gen object = argument(arg);
    if (!object) null_argument(name);
    return object;
}

// Both fields are written even for a null object, so nothing the caller had in `out` before stays
// behind.
void set_result(Out* out, const Gen& object) {
    out->handle = object ? make_handle(object) : nullptr;
    out->type_key = object ? object->type_key() : 0;
}

void* object_array(const Call& call, const char* tag, const std::vector<Gen>& objects) {
    auto array = std::dynamic_pointer_cast<generic::ArrayBase>(generic::element_type_for(call.assembly, tag).new_array(0));
    std::vector<ObjectPtr> items(objects.begin(), objects.end());
    array->assign_objects(std::move(items));
    return make_handle(array);
}

void copy_items(const Call& call, const gen::VariantArg* array, int32_t index, const char* tag,
                const std::vector<Gen>& items) {
    // Every refusal comes before the first write, so a refused copy leaves the target's elements
    // as they were.
    if (!array || !array->value) null_argument("array");
    auto target = std::dynamic_pointer_cast<generic::ArrayBase>(
        generic::read_array(call.assembly, tag, *reinterpret_cast<const generic::VariantArg*>(array)));
    if (!target) null_argument("array");
    if (index < 0) index_out_of_range();
    // Index 2 with 3 items needs a length of at least 5. The negative check above must come first,
    // because the cast would turn -1 into a huge number.
    if (static_cast<std::size_t>(index) + items.size() > target->length())
        throw DotNetException{"System.ArgumentException",
                              "Destination array was not long enough. Check the destination index, length, and "
                              "the array's lower bounds. (Parameter 'destinationArray')"};
    for (std::size_t i = 0; i < items.size(); ++i) target->set_object_at(static_cast<std::size_t>(index) + i, items[i]);
}

// Status 2 is a plain answer with no exception raised and `out` left unwritten; 1 is what guarded
// returns when the body throws.
int32_t item(Call& call, void* handle, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        gen::Value held;
        if (index < 0 || !gen::self(handle)->item(static_cast<std::size_t>(index), held)) return 2;
        set_result(out, model::object_of(held));
        return 0;
    });
}

// Takes the same path as item, but a bad index raises ArgumentOutOfRangeException, so status 2
// never comes back.
int32_t item_nocheck(Call& call, void* handle, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        gen::Value held;
        if (index < 0 || !gen::self(handle)->item(static_cast<std::size_t>(index), held)) index_out_of_range();
        set_result(out, model::object_of(held));
        return 0;
    });
}

// The view is a new handle to the same object, not a copy of its items.
void collection_view(Call& call, void* handle, gen::CollectionOutArg* out) {
    guarded(call, [&] {
        Gen object = gen::self(handle);
        out->kind = 0;
        out->type_key = object->type_key();
        out->value = make_handle(object);
    });
}

}  // namespace velmora::standin::slides
