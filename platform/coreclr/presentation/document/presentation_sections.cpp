// The hand-written delegates of a presentation's sections: the section
// collection's additions, removals and moves, and a section's slides (from
// the slide it starts from up to the next section's first slide).
#include <optional>
#include <random>

#include "runtime/interop.h"
#include "presentation/document/presentation_model.h"
#include "presentation/model/model.h"
#include "gen_presentation_document_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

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
    model::set(*section, of::Section::Name, gs::text_of(name));
    section->set(prop::SectionId, new_section_id());
    model::set(*section, field::StartedFromSlide, std::move(slide));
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

// A section's slides: the presentation's own, which the list only shows.
class SectionSlides : public gs::GenObject {
public:
    SectionSlides() : GenObject("Velmora.Dudeze.SectionSlideCollection") {}
    bool owns_items() const override { return false; }
    std::shared_ptr<gs::GenObject> copy_alone() const override { return std::make_shared<SectionSlides>(*this); }
};

ObjectPtr object_in(const gs::Value& value) {
    auto* held = std::get_if<ObjectPtr>(&value);
    return held ? *held : nullptr;
}

// The slide collection of the presentation that holds `object` (null: none).
std::shared_ptr<gs::GenObject> slides_of(const gs::GenObject& object) {
    auto document = velmora::standin::model::document_holding(object);
    if (!document) return nullptr;
    return model::get(*document, field::Dudeze);
}

// Where a section's run of slides lies in the slide list: [begin, end).
struct Run {
    std::size_t begin = 0, end = 0;
};

std::ptrdiff_t start_in(const std::vector<gs::Value>& slides, const gs::GenObject& section) {
    ObjectPtr start = model::get(section, field::StartedFromSlide);
    return start ? position_of(slides, start) : -1;
}

// The slides from the section's first slide up to the first slide of the
// section that starts next; none for an empty section.
Run run_of(const std::vector<gs::Value>& sections, const std::vector<gs::Value>& slides, const gs::GenObject& section) {
    std::ptrdiff_t begin = start_in(slides, section);
    if (begin < 0) return {};
    std::size_t end = slides.size();
    for (const auto& item : sections) {
        auto other = std::dynamic_pointer_cast<gs::GenObject>(object_in(item));
        if (!other || other.get() == &section) continue;
        std::ptrdiff_t at = start_in(slides, *other);
        if (at > begin && static_cast<std::size_t>(at) < end) end = static_cast<std::size_t>(at);
    }
    return {static_cast<std::size_t>(begin), end};
}

// Slide numbers follow the slides' order.
void store_slides(gs::GenObject& collection, std::vector<gs::Value> slides) {
    for (std::size_t i = 0; i < slides.size(); ++i)
        if (auto slide = std::dynamic_pointer_cast<gs::GenObject>(object_in(slides[i])))
            model::set(*slide, field::SlideNumber, static_cast<int64_t>(i + 1));
    collection.set_items(std::move(slides));
}

std::shared_ptr<gs::GenObject> section_at(const std::vector<gs::Value>& items, std::size_t at) {
    return std::dynamic_pointer_cast<gs::GenObject>(object_in(items[at]));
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
    // Removes the section; with its slides, they leave the presentation too.
    static void remove(Call& call, void* h, const gs::VariantArg* section, bool with_slides) {
        guarded(call, 0, [&] {
            auto sections = gs::self(h);
            auto items = sections->items();
            std::size_t at = checked_position(items, section);
            if (auto slides = with_slides ? slides_of(*sections) : nullptr) {
                auto list = slides->items();
                Run run = run_of(items, list, *section_at(items, at));
                if (run.end > run.begin) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(run.begin),
                               list.begin() + static_cast<std::ptrdiff_t>(run.end));
                    store_slides(*slides, std::move(list));
                }
            }
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
            sections->set_items(std::move(items));
            return 0;
        });
    }
    // Moves the section to `index` and its slides with it: before the first
    // slide of the next section that has slides, else to the end.
    static void reorder(Call& call, void* h, const gs::VariantArg* section, int32_t index) {
        guarded(call, 0, [&] {
            auto sections = gs::self(h);
            auto items = sections->items();
            std::size_t at = checked_position(items, section);
            check_index(index, items.size() - 1);
            auto moved_section = section_at(items, at);
            gs::Value moved = items[at];
            auto slides = slides_of(*sections);
            std::vector<gs::Value> list = slides ? slides->items() : std::vector<gs::Value>{};
            Run run = run_of(items, list, *moved_section);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
            items.insert(items.begin() + index, std::move(moved));
            if (slides && run.end > run.begin) {
                std::vector<gs::Value> taken(list.begin() + static_cast<std::ptrdiff_t>(run.begin),
                                             list.begin() + static_cast<std::ptrdiff_t>(run.end));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(run.begin),
                           list.begin() + static_cast<std::ptrdiff_t>(run.end));
                std::size_t to = list.size();
                for (std::size_t i = static_cast<std::size_t>(index) + 1; i < items.size(); ++i) {
                    auto next = section_at(items, i);
                    std::ptrdiff_t start = next ? start_in(list, *next) : -1;
                    if (start >= 0) {
                        to = static_cast<std::size_t>(start);
                        break;
                    }
                }
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), taken.begin(), taken.end());
                store_slides(*slides, std::move(list));
            }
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
    // The slides of a section, as they stand now; a section that starts
    // from a slide of no presentation's slides holds that slide alone.
    static void slides(Call& call, void* h, Out* result) {
        *result = Out{nullptr, 0};
        guarded(call, 0, [&] {
            auto section = gs::self(h);
            auto list = std::make_shared<SectionSlides>();
            gs::GenObject* collection = section->owner();
            auto slides = collection ? slides_of(*collection) : nullptr;
            std::vector<gs::Value> all = slides ? slides->items() : std::vector<gs::Value>{};
            if (start_in(all, *section) >= 0) {
                Run run = run_of(collection->items(), all, *section);
                for (std::size_t i = run.begin; i < run.end; ++i) list->add_item(all[i]);
            } else if (ObjectPtr start = model::get(*section, field::StartedFromSlide)) {
                list->add_item(start);
            }
            set_result(result, list);
            return 0;
        });
    }
};

}  // namespace

namespace velmora::standin::presentation {

std::optional<SectionEnd> section_end(const gen::GenObject& slides, const gen::GenObject& section) {
    gen::GenObject* collection = section.owner();
    auto own = collection ? slides_of(*collection) : nullptr;
    if (!own || own.get() != &slides) return std::nullopt;
    std::vector<gs::Value> sections = collection->items();
    std::vector<gs::Value> list = slides.items();
    if (start_in(list, section) >= 0) return SectionEnd{run_of(sections, list, section).end, false};
    // An empty section: before the first slide of a section after it.
    bool after = false;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        auto next = section_at(sections, i);
        std::ptrdiff_t start = after && next ? start_in(list, *next) : -1;
        if (start >= 0) return SectionEnd{static_cast<std::size_t>(start), true};
        after = after || next.get() == &section;
    }
    return SectionEnd{list.size(), true};
}

}  // namespace velmora::standin::presentation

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
        Sections::remove(call, h, section, true);                                                                       \
    }                                                                                                                   \
    void call_000_RemoveSection(Call& call, void* h, const gs::VariantArg* section) {                                   \
        Sections::remove(call, h, section, false);                                                                      \
    }                                                                                                                   \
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
