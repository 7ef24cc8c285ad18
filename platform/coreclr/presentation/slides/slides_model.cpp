// The documents alive in the process and the model helpers of the slide shims.
#include "presentation/slides/slides_model.h"
#include "presentation/slides/slides_transition.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "runtime/generic.h"
#include "presentation/shapes/shapes_model.h"

namespace velmora::standin::slides {

namespace {

class Documents {
public:
    static Documents& instance() {
        static auto* documents = new Documents;
        return *documents;
    }
    void remember(const Gen& document) {
        std::lock_guard lock(m_mutex);
        m_documents.erase(std::remove_if(m_documents.begin(), m_documents.end(),
                                         [](const std::weak_ptr<gen::GenObject>& d) { return d.expired(); }),
                          m_documents.end());
        m_documents.push_back(document);
    }
    std::vector<Gen> live() {
        std::lock_guard lock(m_mutex);
        std::vector<Gen> out;
        for (const auto& document : m_documents)
            if (Gen d = document.lock()) out.push_back(d);
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<std::weak_ptr<gen::GenObject>> m_documents;
};

// The two id counters: slides and notes slides below 2^31, masters and
// layouts from 2^31 up.
class SlideIds {
public:
    static SlideIds& instance() {
        static auto* ids = new SlideIds;
        return *ids;
    }
    uint64_t next(bool master) {
        std::lock_guard lock(m_mutex);
        uint64_t& last = master ? m_master : m_slide;
        if (last + 1 >= (master ? kEnd : kMasterFirst))
            throw DotNetException{"System.InvalidOperationException", "No slide id is left to give."};
        return ++last;
    }
    // A document read holds `id`: the counters move past it.
    void reserve(uint64_t id) {
        if (id == 0 || id >= kEnd) return;
        std::lock_guard lock(m_mutex);
        uint64_t& last = id >= kMasterFirst ? m_master : m_slide;
        last = std::max(last, id);
    }

private:
    static constexpr uint64_t kMasterFirst = uint64_t{1} << 31;
    static constexpr uint64_t kEnd = uint64_t{1} << 32;
    std::mutex m_mutex;
    uint64_t m_slide = 255;
    uint64_t m_master = kMasterFirst - 1;
};

bool holds(const gen::GenObject& node, const gen::GenObject* wanted, std::set<const gen::GenObject*>& seen) {
    if (&node == wanted) return true;
    if (!seen.insert(&node).second) return false;
    for (const auto& [name, value] : node.properties())
        if (Gen child = object_of(value); child && holds(*child, wanted, seen)) return true;
    for (const auto& value : node.items())
        if (Gen child = object_of(value); child && holds(*child, wanted, seen)) return true;
    return false;
}

}  // namespace

void remember_document(const Gen& presentation) {
    std::vector<Gen> pages = pages_of(*presentation);
    for (const Gen& page : pages) SlideIds::instance().reserve(slide_id_of(*page));
    std::set<uint64_t> seen;  // a page without an id, or with one an earlier page holds, gets its own
    for (const Gen& page : pages)
        if (uint64_t id = slide_id_of(*page); id == 0 || !seen.insert(id).second) give_slide_id(*page);
    Documents::instance().remember(presentation);
}

Gen document_holding(const gen::GenObject& object) {
    for (const Gen& document : Documents::instance().live()) {
        std::set<const gen::GenObject*> seen;
        if (holds(*document, &object, seen)) return document;
    }
    return nullptr;
}

Gen object_of(const gen::Value& value) {
    auto* object = std::get_if<ObjectPtr>(&value);
    return object ? std::dynamic_pointer_cast<gen::GenObject>(*object) : nullptr;
}

Gen property(const gen::GenObject& object, const char* name) { return object_of(object.get(name)); }

Gen collection(gen::GenObject& owner, const char* name, const char* type) {
    Gen held = property(owner, name);
    if (!held) {
        held = std::make_shared<gen::GenObject>(type);
        owner.set(name, ObjectPtr(held));
    }
    return held;
}

std::vector<Gen> objects(const gen::GenObject& collection) {
    std::vector<Gen> out;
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
    std::vector<Gen> all = objects(collection);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == item) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

bool drop(gen::GenObject& collection, const gen::GenObject* item) {
    std::vector<Gen> all = objects(collection);
    auto at = std::find_if(all.begin(), all.end(), [&](const Gen& o) { return o.get() == item; });
    if (at == all.end()) return false;
    all.erase(at);
    set_objects(collection, all);
    return true;
}

std::vector<Gen> slides_on_layout(const gen::GenObject& document, const gen::GenObject& layout) {
    std::vector<Gen> out;
    if (Gen slides = property(document, "Dudeze"))
        for (const Gen& slide : objects(*slides))
            if (property(*slide, "LayoutSlide").get() == &layout) out.push_back(slide);
    return out;
}

std::vector<Gen> slides_on_master(const gen::GenObject& document, const gen::GenObject& master) {
    std::vector<Gen> out;
    if (Gen layouts = property(master, "LayoutDudeze"))
        for (const Gen& layout : objects(*layouts))
            for (const Gen& slide : slides_on_layout(document, *layout)) out.push_back(slide);
    return out;
}

Gen master_of(const gen::GenObject& document, const gen::GenObject& layout) {
    if (Gen masters = property(document, "Masters"))
        for (const Gen& master : objects(*masters))
            if (Gen layouts = property(*master, "LayoutDudeze"); layouts && position_of(*layouts, &layout) >= 0)
                return master;
    return nullptr;
}

Gen copy_of(const gen::GenObject& source) {
    auto copy = std::make_shared<gen::GenObject>(source);
    if (Gen shapes = property(source, "Shapes")) copy->set("Shapes", ObjectPtr(shapes::copy_shapes(*shapes)));
    if (Gen manager = property(source, "NotesSlideManager")) {
        auto notes = std::make_shared<gen::GenObject>(*manager);
        if (Gen slide = property(*manager, "NotesSlide")) notes->set("NotesSlide", copy_of(*slide));
        copy->set("NotesSlideManager", ObjectPtr(notes));
    }
    if (Gen manager = property(source, "HeaderFooterManager"))
        copy->set("HeaderFooterManager", ObjectPtr(std::make_shared<gen::GenObject>(*manager)));
    if (Gen transition = property(source, "DudezEhowTransition"))
        copy->set("DudezEhowTransition", ObjectPtr(copy_of_transition(*transition)));
    give_slide_id(*copy);
    return copy;
}

std::vector<Gen> pages_of(const gen::GenObject& document) {
    std::vector<Gen> pages;
    auto add = [&](const Gen& page) {
        if (page && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    };
    auto add_all = [&](const Gen& collection) {
        if (collection)
            for (const Gen& page : objects(*collection)) add(page);
    };
    if (Gen masters = property(document, "Masters"))
        for (const Gen& master : objects(*masters)) {
            add(master);
            add_all(property(*master, "LayoutDudeze"));
        }
    add_all(property(document, "LayoutDudeze"));
    if (Gen slides = property(document, "Dudeze"))
        for (const Gen& slide : objects(*slides)) {
            add(slide);
            if (Gen notes = property(*slide, "NotesSlideManager")) add(property(*notes, "NotesSlide"));
        }
    if (Gen manager = property(document, "MasterNotesSlideManager")) add(property(*manager, "MasterNotesSlide"));
    if (Gen manager = property(document, "MasterHandoutSlideManager")) add(property(*manager, "MasterHandoutSlide"));
    return pages;
}

void give_slide_id(gen::GenObject& page) {
    const std::string& type = page.type_name();
    bool master = gen::is_assignable(type, "Velmora.Dudeze.IMasterSlide") ||
                  gen::is_assignable(type, "Velmora.Dudeze.ILayoutSlide");
    page.set("SlideId", SlideIds::instance().next(master));
}

uint64_t slide_id_of(const gen::GenObject& page) {
    gen::Value id = page.get("SlideId");
    if (auto* value = std::get_if<uint64_t>(&id)) return *value;
    if (auto* value = std::get_if<int64_t>(&id)) return *value > 0 ? static_cast<uint64_t>(*value) : 0;
    return 0;
}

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

void check_index(int32_t index, std::size_t count, bool at_end_allowed) {
    if (index < 0 || static_cast<std::size_t>(index) > count ||
        (!at_end_allowed && static_cast<std::size_t>(index) == count))
        index_out_of_range();
}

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

int32_t item(Call& call, void* handle, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        std::vector<Gen> all = objects(*gen::self(handle));
        if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return 2;
        set_result(out, all[index]);
        return 0;
    });
}

int32_t item_nocheck(Call& call, void* handle, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        std::vector<Gen> all = objects(*gen::self(handle));
        if (index < 0 || static_cast<std::size_t>(index) >= all.size()) index_out_of_range();
        set_result(out, all[index]);
        return 0;
    });
}

void collection_view(Call& call, void* handle, gen::CollectionOutArg* out) {
    guarded(call, [&] {
        Gen object = gen::self(handle);
        out->kind = 0;
        out->type_key = object->type_key();
        out->value = make_handle(object);
    });
}

}  // namespace velmora::standin::slides
