// The model helpers of the slide shims: a part's document, the pages of a
// document, and the collections' items, results, arguments and errors.
#include "presentation/slides/slides_model.h"

#include <algorithm>

#include "runtime/generic.h"
#include "presentation/model/model.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::slides {

Gen document_holding(const gen::GenObject& object) { return model::document_holding(object); }

// Null has two sources: the value holds something other than an object, or the object is not a
// GenObject. Callers can't tell them apart and treat both as unset.
Gen object_of(const gen::Value& value) {
    auto* object = std::get_if<ObjectPtr>(&value);
    return object ? std::dynamic_pointer_cast<gen::GenObject>(*object) : nullptr;
}

Gen property(const gen::GenObject& object, const char* name) { return object_of(object.get(name)); }

// The type name matters only on the first call for an unset property; a collection already held is
// returned as it is, whatever its type.
Gen collection(gen::GenObject& owner, const char* name, const char* type) {
    Gen held = property(owner, name);
    if (!held) {
        held = gen::make_object(type);
        // Stored on the owner before it is returned, so items the caller adds belong to the owner
        // and the next call finds the same collection.
        owner.set(name, ObjectPtr(held));
    }
    return held;
}

// The result is a snapshot of shared pointers: the caller may drop items from the collection while
// walking it. Items that are not GenObjects are skipped, so a position in the vector can differ
// from one in the collection.
std::vector<Gen> objects(const gen::GenObject& collection) {
    std::vector<Gen> out;
    for (const auto& item : collection.items())
        if (Gen object = object_of(item)) out.push_back(object);
    return out;
}

// Replaces the whole item list. The ObjectPtr alternative of the value is named outright, so each
// pointer is stored as an object that object_of can read back.
void set_objects(gen::GenObject& collection, const std::vector<Gen>& objects) {
    Items items;
    items.reserve(objects.size());
    for (const Gen& object : objects) items.emplace_back(std::in_place_type<ObjectPtr>, object);
    collection.set_items(std::move(items));
}

std::ptrdiff_t position_of(const gen::GenObject& collection, const gen::GenObject* item) {
    return collection.find_item(item);
}

bool drop(gen::GenObject& collection, const gen::GenObject* item) {
    std::ptrdiff_t at = collection.find_item(item);
    // The sign is tested before the cast, because a negative "not found" would turn into a huge
    // unsigned position.
    return at >= 0 && collection.erase_item(static_cast<std::size_t>(at));
}

// Layouts are matched by address, so a slide on a copy of this layout is not counted, however
// alike the two are.
std::vector<Gen> slides_on_layout(const gen::GenObject& document, const gen::GenObject& layout) {
    std::vector<Gen> out;
    if (Gen slides = property(document, prop::Dudeze))
        for (const Gen& slide : objects(*slides))
            if (property(*slide, prop::LayoutSlide).get() == &layout) out.push_back(slide);
    return out;
}

// Slides come grouped by layout, not in document order: with layouts A and B, slide 1 on B and
// slide 2 on A, the result is slide 2, then slide 1.
std::vector<Gen> slides_on_master(const gen::GenObject& document, const gen::GenObject& master) {
    std::vector<Gen> out;
    if (Gen layouts = property(master, prop::LayoutDudeze))
        for (const Gen& layout : objects(*layouts))
            for (const Gen& slide : slides_on_layout(document, *layout)) out.push_back(slide);
    return out;
}

Gen master_of(const gen::GenObject& document, const gen::GenObject& layout) {
    // a layout's owner is its master's layout list, whose owner is the master
    gen::GenObject* list = layout.owner();
    // The list may have no owner, and a layout may have no list, so each step up is tested. The
    // node must then be of kind master and in the same document; a layout that hangs elsewhere
    // gives null.
    gen::GenObject* master = list ? list->owner() : nullptr;
    if (!master || !model::node(master) || model::node(master)->kind() != model::Kind::master ||
        model::document_of(*master) != model::document_of(document))
        return nullptr;
    return master->shared_from_this();
}

Gen copy_of(const gen::GenObject& source) { return object_of(source.clone()); }

std::vector<Gen> pages_of(const gen::GenObject& document) { return model::pages_of(document); }

uint64_t slide_id_of(const gen::GenObject& page) { return model::slide_id_of(page); }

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

// With a count of 3, indexes 0 to 2 pass, 3 passes only where the end is allowed (as for an
// insertion), and -1 and 4 are refused.
void check_index(int32_t index, std::size_t count, bool at_end_allowed) {
    if (index < 0 || static_cast<std::size_t>(index) > count ||
        (!at_end_allowed && static_cast<std::size_t>(index) == count))
        index_out_of_range();
}

// A missing argument and a null value both give null, while an object of a foreign kind raises
// InvalidCastException rather than passing for null.
Gen argument(const gen::VariantArg* arg) {
    if (!arg || !arg->value) return nullptr;
    auto object = std::dynamic_pointer_cast<gen::GenObject>(deref(arg->value));
    if (!object) throw DotNetException{"System.InvalidCastException", "Specified cast is not valid."};
    return object;
}

// The result is never null, as null_argument does not return. A wrongly typed object fails in
// argument first, with the cast error.
Gen required(const gen::VariantArg* arg, const char* name) {
    Gen object = argument(arg);
    if (!object) null_argument(name);
    return object;
}

// A null object is a valid result, written as a null handle with type key 0; both fields are set
// either way, so nothing stale stays in the caller's struct.
void set_result(Out* out, const Gen& object) {
    out->handle = object ? make_handle(object) : nullptr;
    out->type_key = object ? object->type_key() : 0;
}

// The tag picks the element type, a zero-length array is made from it, and the assignment then
// gives it its contents.
void* object_array(const Call& call, const char* tag, const std::vector<Gen>& objects) {
    auto array = std::dynamic_pointer_cast<generic::ArrayBase>(generic::element_type_for(call.assembly, tag).new_array(0));
    std::vector<ObjectPtr> items(objects.begin(), objects.end());
    array->assign_objects(std::move(items));
    return make_handle(array);
}

// The checks run in .NET's order and all come before the first write, so a refused copy leaves the
// target as it was.
void copy_items(const Call& call, const gen::VariantArg* array, int32_t index, const char* tag,
                const std::vector<Gen>& items) {
    if (!array || !array->value) null_argument("array");
    auto target = std::dynamic_pointer_cast<generic::ArrayBase>(
        generic::read_array(call.assembly, tag, *reinterpret_cast<const generic::VariantArg*>(array)));
    if (!target) null_argument("array");
    if (index < 0) index_out_of_range();
    // Three items from index 2 need a length of 5; a length of 4 is refused. No items at an index
    // equal to the length are accepted.
    if (static_cast<std::size_t>(index) + items.size() > target->length())
        throw DotNetException{"System.ArgumentException",
                              "Destination array was not long enough. Check the destination index, length, and "
                              "the array's lower bounds. (Parameter 'destinationArray')"};
    for (std::size_t i = 0; i < items.size(); ++i) target->set_object_at(static_cast<std::size_t>(index) + i, items[i]);
}

// Out of range is an ordinary answer here: 2 is returned, no exception is raised and out is left
// unwritten. Status 1 comes from guarded when the body throws.
int32_t item(Call& call, void* handle, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        gen::Value held;
        if (index < 0 || !gen::self(handle)->item(static_cast<std::size_t>(index), held)) return 2;
        set_result(out, object_of(held));
        return 0;
    });
}

int32_t item_nocheck(Call& call, void* handle, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        gen::Value held;
        if (index < 0 || !gen::self(handle)->item(static_cast<std::size_t>(index), held)) index_out_of_range();
        set_result(out, object_of(held));
        return 0;
    });
}

// The view is the collection itself under a new handle, not a copy, so later changes to the
// collection show through it.
void collection_view(Call& call, void* handle, gen::CollectionOutArg* out) {
    guarded(call, [&] {
        Gen object = gen::self(handle);
        out->kind = 0;
        out->type_key = object->type_key();
        out->value = make_handle(object);
    });
}

}  // namespace velmora::standin::slides
