// The hand-written delegates of a presentation's sections: the section
// collection's additions, removals and moves, and a section's slides.
#include <random>

#include "runtime/interop.h"
#include "presentation/document/presentation_model.h"
#include "gen_presentation_document_delegates.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;
using Out = gs::ObjectOutArg;

constexpr const char* kSectionType = "Velmora.Dudeze.Section";


void set_result(Out* out, const ObjectPtr& object) {
    out->type_key = object->type_key();
    out->handle = velmora::standin::make_handle(object);
}

// A Guid of version 4, as 16 bytes in .NET's layout.
gs::Value new_section_id() {
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard lock(mutex);
    std::vector<uint8_t> id(16);
    for (auto& byte : id) byte = static_cast<uint8_t>(random());
    id[7] = static_cast<uint8_t>((id[7] & 0x0F) | 0x40);
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);
    return id;
}

ObjectPtr new_section(const gs::StringArg* name, ObjectPtr slide) {
    auto section = std::make_shared<gs::GenObject>(kSectionType);
    if (!name || name->length < 0) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'name')"};
    section->set("Name", gs::text_of(name));
    section->set("SectionId", new_section_id());
    section->set("StartedFromSlide", std::move(slide));
    return section;
}

ObjectPtr object_of(const gs::VariantArg* arg) { return arg && arg->value ? velmora::standin::deref(arg->value) : nullptr; }

// The position of a section among the items, or -1.
int32_t position_of(const std::vector<gs::Value>& items, const ObjectPtr& section) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* held = std::get_if<ObjectPtr>(&items[i]);
        if (held && section && held->get() == section.get()) return static_cast<int32_t>(i);
    }
    return -1;
}

std::size_t checked_position(const std::vector<gs::Value>& items, const gs::VariantArg* arg) {
    ObjectPtr section = object_of(arg);
    if (!section) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'section')"};
    int32_t at = position_of(items, section);
    if (at < 0) throw DotNetException{"System.ArgumentException", "The section does not belong to this collection."};
    return static_cast<std::size_t>(at);
}

void check_index(int32_t index, std::size_t limit) {
    if (index < 0 || static_cast<std::size_t>(index) > limit)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Index was out of range. Must be non-negative and less than or equal to the size of the "
                              "collection. (Parameter 'index')"};
}

struct Sections {
    static void add(Call& call, void* h, const gs::StringArg* name, const gs::VariantArg* slide, Out* result) {
        *result = Out{nullptr, 0};
        guarded(call, 0, [&] {
            ObjectPtr start = object_of(slide);
            if (!start)
                throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'startedFromSlide')"};
            ObjectPtr section = new_section(name, start);
            gs::self(h)->add_item(section);
            set_result(result, section);
            return 0;
        });
    }
    static void append_empty(Call& call, void* h, const gs::StringArg* name, Out* result) {
        *result = Out{nullptr, 0};
        guarded(call, 0, [&] {
            ObjectPtr section = new_section(name, nullptr);
            gs::self(h)->add_item(section);
            set_result(result, section);
            return 0;
        });
    }
    static void add_empty(Call& call, void* h, const gs::StringArg* name, int32_t index, Out* result) {
        *result = Out{nullptr, 0};
        guarded(call, 0, [&] {
            auto sections = gs::self(h);
            auto items = sections->items();
            check_index(index, items.size());
            ObjectPtr section = new_section(name, nullptr);
            items.insert(items.begin() + index, section);
            sections->set_items(std::move(items));
            set_result(result, section);
            return 0;
        });
    }
    static int32_t index_of(Call& call, void* h, const gs::VariantArg* section) {
        return guarded(call, int32_t{-1}, [&] { return position_of(gs::self(h)->items(), object_of(section)); });
    }
    static void remove(Call& call, void* h, const gs::VariantArg* section) {
        guarded(call, 0, [&] {
            auto sections = gs::self(h);
            auto items = sections->items();
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(checked_position(items, section)));
            sections->set_items(std::move(items));
            return 0;
        });
    }
    static void reorder(Call& call, void* h, const gs::VariantArg* section, int32_t index) {
        guarded(call, 0, [&] {
            auto sections = gs::self(h);
            auto items = sections->items();
            std::size_t at = checked_position(items, section);
            check_index(index, items.size() - 1);
            gs::Value moved = items[at];
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
            items.insert(items.begin() + index, std::move(moved));
            sections->set_items(std::move(items));
            return 0;
        });
    }
    static void clear(Call& call, void* h) {
        guarded(call, 0, [&] {
            gs::self(h)->set_items({});
            return 0;
        });
    }
    // The slides of a section: those it starts from.
    static void slides(Call& call, void* h, Out* result) {
        *result = Out{nullptr, 0};
        guarded(call, 0, [&] {
            auto list = std::make_shared<gs::GenObject>("Velmora.Dudeze.SectionSlideCollection");
            gs::Value start = gs::self(h)->get("StartedFromSlide");
            if (auto* slide = std::get_if<ObjectPtr>(&start); slide && *slide) list->add_item(*slide);
            set_result(result, list);
            return 0;
        });
    }
};

}  // namespace

#define VELMORA_SECTION_COLLECTION_DELEGATES                                                                            \
    void call_000_AddSection(Call& call, void* h, const gs::StringArg* name, const gs::VariantArg* started_from_slide,  \
                             Out* result) {                                                                             \
        Sections::add(call, h, name, started_from_slide, result);                                                       \
    }                                                                                                                   \
    void call_000_AppendEmptySection(Call& call, void* h, const gs::StringArg* name, Out* result) {                     \
        Sections::append_empty(call, h, name, result);                                                                  \
    }                                                                                                                   \
    void call_000_AddEmptySection(Call& call, void* h, const gs::StringArg* name, int32_t index, Out* result) {         \
        Sections::add_empty(call, h, name, index, result);                                                              \
    }                                                                                                                   \
    int32_t call_000_IndexOf(Call& call, void* h, const gs::VariantArg* section) {                                      \
        return Sections::index_of(call, h, section);                                                                    \
    }                                                                                                                   \
    void call_000_RemoveSectionWithDudeze(Call& call, void* h, const gs::VariantArg* section) {                         \
        Sections::remove(call, h, section);                                                                             \
    }                                                                                                                   \
    void call_000_RemoveSection(Call& call, void* h, const gs::VariantArg* section) { Sections::remove(call, h, section); } \
    void call_000_ReorderSectionWithDudeze(Call& call, void* h, const gs::VariantArg* section, int32_t index) {         \
        Sections::reorder(call, h, section, index);                                                                     \
    }                                                                                                                   \
    void call_000_Clear(Call& call, void* h) { Sections::clear(call, h); }

namespace velmora::standin::delegates::Velmora::Dudeze::SectionCollection {
VELMORA_SECTION_COLLECTION_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SectionCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Section {
void call_000_GetDudezeListOfSection(Call& call, void* h, Out* result) { Sections::slides(call, h, result); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Section
