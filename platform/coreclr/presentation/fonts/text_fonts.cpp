// The fonts a document's text names (text_fonts.h), found by a walk over
// what the document owns; a page's names kept until something in it changes.
#include "presentation/fonts/text_fonts.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "gen/object_counts.h"
#include "presentation/fonts/presentation_fonts.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::fonts {

namespace {

constexpr const char* kFontProperties[] = {prop::LatinFont, prop::EastAsianFont, prop::ComplexScriptFont, prop::SymbolFont};

// Calls visit(object, property, name) for the font properties set with a name on `object`.
template <typename Visit>
void visit_fonts(const gen::GenObject& object, Visit& visit) {
    for (const char* property : kFontProperties) {
        gen::Value value = object.get(property);
        auto* font = std::get_if<ObjectPtr>(&value);
        if (!font || !*font) continue;
        auto name = fonts::font_name_of(font->get());
        if (name) visit(const_cast<gen::GenObject&>(object), property, *name);
    }
}

// Calls visit(object, property, name) for every font property set with a
// name on the objects the document owns, itself included. Depth first: what
// an object owns follows it, its last child's first.
template <typename Visit>
void walk_fonts(const gen::GenObject& document, Visit visit) {
    std::vector<const gen::GenObject*> stack{&document};
    std::unordered_set<const gen::GenObject*> seen{&document};
    while (!stack.empty()) {
        const gen::GenObject* object = stack.back();
        stack.pop_back();
        visit_fonts(*object, visit);
        for (const auto& child : object->owned_objects())
            if (seen.insert(child.get()).second) stack.push_back(child.get());
    }
}

void add_name(std::vector<std::u16string>& names, const std::u16string& name) {
    if (name.empty()) return;
    for (const auto& held : names)
        if (fonts::same_name(held, name)) return;
    names.push_back(name);
}

// The pages whose names are kept: the page alive, its names, and whether
// something in it changed since they were found.
struct KeptPage {
    std::weak_ptr<const gen::GenObject> page;
    std::vector<std::u16string> names;
    bool changed = false;
};
std::mutex kept_lock;
std::unordered_map<const gen::GenObject*, KeptPage> kept_pages;
std::atomic<bool> any_kept{false};

bool is_page(const gen::GenObject& object) {
    static const std::unordered_set<std::string_view> pages{
        "Velmora.Dudeze.Slide", "Velmora.Dudeze.LayoutSlide", "Velmora.Dudeze.MasterSlide", "Velmora.Dudeze.NotesSlide",
        "Velmora.Dudeze.MasterNotesSlide", "Velmora.Dudeze.MasterHandoutSlide"};
    return pages.count(object.type_name()) > 0;
}

// Something changed in `object` (or left it, or came): the pages over it
// find their names anew.
void changed_in(const gen::GenObject* object) {
    if (!object || !any_kept.load(std::memory_order_acquire)) return;
    std::lock_guard lock(kept_lock);
    for (const gen::GenObject* up = object; up; up = up->owner())
        if (auto it = kept_pages.find(up); it != kept_pages.end()) it->second.changed = true;
}

const bool owners_hooked = (gen::set_owners_moved_hook([](gen::GenObject* from, gen::GenObject* to) {
    changed_in(from);
    changed_in(to);
}), true);

// The names of `root` and what it owns, in walk_fonts' order; a page below
// it (or `root` itself, when `page`) unchanged since its names were kept
// gives them without a walk, another is walked and its names kept.
void kept_names(const gen::GenObject& root, bool page, std::vector<std::u16string>& names) {
    if (page) {
        std::lock_guard lock(kept_lock);
        auto it = kept_pages.find(&root);
        if (it != kept_pages.end() && !it->second.changed && it->second.page.lock().get() == &root) {
            for (const auto& name : it->second.names) add_name(names, name);
            return;
        }
        // changes from now on count against what this walk finds
        kept_pages[&root] = KeptPage{root.weak_from_this(), {}, false};
        any_kept.store(true, std::memory_order_release);
    }
    std::vector<std::u16string> own;
    auto visit = [&](gen::GenObject&, const char*, const std::u16string& name) { add_name(own, name); };
    std::vector<const gen::GenObject*> stack{&root};
    std::unordered_set<const gen::GenObject*> seen{&root};
    while (!stack.empty()) {
        const gen::GenObject* object = stack.back();
        stack.pop_back();
        if (object != &root && is_page(*object)) {
            kept_names(*object, true, own);
            continue;
        }
        visit_fonts(*object, visit);
        for (const auto& child : object->owned_objects())
            if (seen.insert(child.get()).second) stack.push_back(child.get());
    }
    if (page) {
        std::lock_guard lock(kept_lock);
        auto it = kept_pages.find(&root);
        if (it != kept_pages.end() && it->second.page.lock().get() == &root) it->second.names = own;
    }
    for (const auto& name : own) add_name(names, name);
}

}  // namespace

std::vector<std::u16string> text_font_names(const gen::GenObject& document) {
    std::vector<std::u16string> names;
    walk_fonts(document, [&](gen::GenObject&, const char*, const std::u16string& name) { add_name(names, name); });
    return names;
}

std::vector<std::u16string> kept_text_font_names(const gen::GenObject& document) {
    {
        // pages gone since
        std::lock_guard lock(kept_lock);
        for (auto it = kept_pages.begin(); it != kept_pages.end();)
            it = it->second.page.expired() ? kept_pages.erase(it) : std::next(it);
    }
    std::vector<std::u16string> names;
    kept_names(document, false, names);
    return names;
}

std::vector<std::u16string> own_font_names(const gen::GenObject& object) {
    std::vector<std::u16string> names;
    auto visit = [&](gen::GenObject&, const char*, const std::u16string& name) { names.push_back(name); };
    visit_fonts(object, visit);
    return names;
}

void fonts_changed_in(const gen::GenObject& object) { changed_in(&object); }

void replace_text_font(gen::GenObject& document, const std::u16string& from, const std::u16string& to) {
    walk_fonts(document, [&](gen::GenObject& object, const char* property, const std::u16string& name) {
        if (fonts::same_name(name, from)) object.set(property, ObjectPtr(fonts::new_font_data(to)));
    });
}

}  // namespace velmora::standin::fonts
