// The model's objects read and changed through their property bag (access.h).
#include "presentation/model/access.h"

#include "presentation/model/model.h"
#include "gen_model_keys.h"

namespace velmora::standin::model {

// Gives null for a value of any other kind, so callers need one null test for both "unset" and
// "not an object".
Gen object_of(const gen::Value& value) {
    auto* object = std::get_if<ObjectPtr>(&value);
    return object ? gen::generated_ptr(*object) : nullptr;
}

Gen property(const gen::GenObject& object, const char* name) { return object_of(object.get(name)); }

Gen collection(gen::GenObject& owner, const char* name, const char* type) {
    Gen held = property(owner, name);
    // The new collection is stored in the owner before it is returned, so changes made through the
    // result belong to the owner and later calls find it again.
    if (!held) {
        held = gen::make_object(type);
        owner.set(name, ObjectPtr(held));
    }
    return held;
}

std::vector<Gen> objects(const gen::GenObject& collection) {
    std::vector<Gen> out;
    // Items that are not objects are left out, so an index into the result need not be a position
    // in the collection.
    for (const auto& item : collection.items())
        if (Gen object = object_of(item)) out.push_back(object);
    return out;
}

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
    // The sign is tested before the cast, since a negative "not found" would turn into a huge
    // index.
    return at >= 0 && collection.erase_item(static_cast<std::size_t>(at));
}

Gen copy_of(const gen::GenObject& source) { return object_of(source.clone()); }

// Follows ownership and nothing else: a held object whose owner is `source` is copied in turn,
// while one that is merely referred to, such as a slide's layout, is not duplicated.
Gen deep_copy(const gen::GenObject& source) {
    Gen copy = source.copy_alone();
    for (const auto& [name, value] : source.held_properties()) {
        Gen object = object_of(value);
        if (object && object->owner() == &source) copy->set(name->name, ObjectPtr(deep_copy(*object)));
    }
    // A list of its own, so swapping in the copies leaves the source's items alone.
    std::vector<gen::Value> items = source.items();
    bool owned = false;
    for (gen::Value& item : items) {
        Gen object = object_of(item);
        if (object && object->owner() == &source) {
            item = ObjectPtr(deep_copy(*object));
            owned = true;
        }
    }
    // The full list is set, items not owned included, which keeps the order. With nothing owned
    // the copy stays as copy_alone made it.
    if (owned) copy->set_items(std::move(items));
    return copy;
}

std::vector<Gen> slides_on_layout(const gen::GenObject& document, const gen::GenObject& layout) {
    std::vector<Gen> out;
    if (Gen slides = property(document, prop::Dudeze))
        for (const Gen& slide : objects(*slides))
            if (property(*slide, prop::LayoutSlide).get() == &layout) out.push_back(slide);
    return out;
}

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
    gen::GenObject* master = list ? list->owner() : nullptr;
    // A layout outside any list has no owner to climb to, and an owner of another kind or from
    // another document is not accepted. All these cases give null.
    if (!master || !node(master) || node(master)->kind() != Kind::master ||
        document_of(*master) != document_of(document))
        return nullptr;
    return master->shared_from_this();
}

namespace {
KeptPageRenamer g_kept_page_renamer = nullptr;
}  // namespace

// There is one slot: a later registration replaces the earlier one, and until the first,
// rename_kept_pages does nothing.
void register_kept_page_renamer(KeptPageRenamer renamer) { g_kept_page_renamer = renamer; }

void rename_kept_pages(gen::GenObject& copy, const gen::GenObject& from, const Counterpart& counterpart) {
    if (g_kept_page_renamer) g_kept_page_renamer(copy, from, counterpart);
}

}  // namespace velmora::standin::model
