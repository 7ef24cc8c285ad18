// The settable properties a package does not hold (gen_package_unheld.h, from
// idl/presentation/package.unheld): one walk of the document's objects warns
// of each one set away from its default, but of none its context holds or not;
// no walk while no object of the document holds such a value. The same watch
// counts the sets of fonts, so that what a document uses is known unchanged
// without a walk, tells the pages kept_text_font_names() keeps, and notes what
// a read sets.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "gen/object_counts.h"
#include "gen_model_keys.h"
#include "gen_package_unheld.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/fonts/text_fonts.h"
#include "presentation/ooxml/pptx_parts.h"

namespace velmora::standin::ooxml::parts {
namespace {

namespace pu = package_unheld;
namespace prop = velmora::standin::prop;

// True when `value` is not the never-set default of `row`.
bool away_from_default(const gen::Value& value, const pu::Row& row) {
    auto differs = [&](double number) {
        return row.kind == pu::Default::real ? number != row.real : number != static_cast<double>(row.integer);
    };
    if (auto* b = std::get_if<bool>(&value)) return (*b ? 1 : 0) != row.integer;
    if (auto* i = std::get_if<int64_t>(&value))
        return row.kind == pu::Default::real ? static_cast<double>(*i) != row.real : *i != row.integer;
    if (auto* u = std::get_if<uint64_t>(&value))
        return row.kind == pu::Default::real ? static_cast<double>(*u) != row.real
                                             : row.integer < 0 || *u != static_cast<uint64_t>(row.integer);
    if (auto* d = std::get_if<double>(&value)) return differs(*d);
    if (auto* s = std::get_if<std::u16string>(&value)) return !s->empty();
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value)) return !bytes->empty();
    return false;  // never set, or an object
}

// The rows of one .NET type (the table is sorted by type, then key).
std::pair<const pu::Row*, const pu::Row*> rows_of(std::string_view type) {
    auto less = [](const pu::Row& row, std::string_view name) { return std::string_view(row.type) < name; };
    auto greater = [](std::string_view name, const pu::Row& row) { return name < std::string_view(row.type); };
    const pu::Row* first = std::lower_bound(std::begin(pu::kRows), std::end(pu::kRows), type, less);
    return {first, std::upper_bound(first, std::end(pu::kRows), type, greater)};
}

std::atomic<uint64_t> walks{0};
std::atomic<uint64_t> font_sets{0}, font_walks{0};

// True for the properties that name a font of text or of a theme.
bool names_font(const std::string& name) {
    switch (name.size()) {
        case sizeof(prop::LatinFont) - 1: return name == prop::LatinFont;
        case sizeof(prop::SymbolFont) - 1: return name == prop::SymbolFont;
        case sizeof(prop::EastAsianFont) - 1: return name == prop::EastAsianFont;
        case sizeof(prop::ComplexScriptFont) - 1: return name == prop::ComplexScriptFont;
        default: return false;
    }
}

// What a read on this thread set fonts of (null: no read).
struct FontSets {
    std::vector<std::weak_ptr<gen::GenObject>> sets;
    uint64_t copies;  // gen::object_copies() when the read began
};
thread_local FontSets* read_sets = nullptr;

void font_changed() {
    font_sets.fetch_add(1, std::memory_order_acq_rel);
    gen::GenObject* object = gen::watched_object();
    if (!object) return;
    fonts::fonts_changed_in(*object);
    if (read_sets) read_sets->sets.push_back(object->weak_from_this());
}

// The keys of the rows the walk warns of.
const std::unordered_set<std::string_view>& unheld_keys() {
    static const std::unordered_set<std::string_view> keys = [] {
        std::unordered_set<std::string_view> out;
        for (const pu::Row& row : pu::kRows)
            if (!row.in_context && *row.key) out.insert(row.key);
        return out;
    }();
    return keys;
}

// Whether unheld_change() does anything for a property of `name` (each name
// is asked once, not each set).
bool watches(std::string_view name) { return names_font(std::string(name)) || unheld_keys().count(name); }

// The values the walk warns of, counted as they are set: those away from the
// default of a key of one row (most keys are of none) of the object's type.
int unheld_change(const std::string& type, const std::string& name, const gen::Value& before,
                  const gen::Value& after) {
    if (names_font(name)) font_changed();
    if (!unheld_keys().count(name)) return 0;
    // the type is an object's, the process's one copy of its name (never
    // freed): a thread's last rows of a type are found by its address
    struct Seen {
        const std::string* type = nullptr;
        std::pair<const pu::Row*, const pu::Row*> rows;
    };
    thread_local Seen seen[16];
    Seen& held = seen[(reinterpret_cast<uintptr_t>(&type) >> 5) & 15];
    if (held.type != &type) held = {&type, rows_of(type)};
    auto [first, last] = held.rows;
    for (const pu::Row* row = first; row != last; ++row)
        if (!row->in_context && name == row->key)
            return (away_from_default(after, *row) ? 1 : 0) - (away_from_default(before, *row) ? 1 : 0);
    return 0;
}
const bool watch_registered = (gen::set_property_watch(&unheld_change, &watches), true);

}  // namespace

uint64_t unheld_walks() { return walks.load(std::memory_order_acquire); }

uint64_t font_stamp() {
    return font_sets.load(std::memory_order_acquire) + gen::ownership_changes() + gen::object_copies();
}
FontsRead::FontsRead() : m_outer(read_sets) {
    read_sets = new FontSets{{}, gen::object_copies()};
}
FontsRead::~FontsRead() {
    auto* outer = static_cast<FontSets*>(m_outer);
    if (outer)  // a read within a read: the outer one notes them too
        outer->sets.insert(outer->sets.end(), read_sets->sets.begin(), read_sets->sets.end());
    delete read_sets;
    read_sets = outer;
}

std::optional<std::vector<std::u16string>> fonts_read(const gen::GenObject& document) {
    FontSets* read = read_sets;
    // a copy holds its source's fonts without a set
    if (!read || read->copies != gen::object_copies()) return std::nullopt;
    std::vector<std::u16string> names;
    std::unordered_set<const gen::GenObject*> seen;
    for (const auto& held : read->sets) {
        std::shared_ptr<gen::GenObject> object = held.lock();
        if (!object || !seen.insert(object.get()).second) continue;
        const gen::GenObject* up = object.get();
        while (up && up != &document) up = up->owner();
        if (!up) continue;  // not the document's
        for (const std::u16string& name : fonts::own_font_names(*object)) {
            if (name.empty()) continue;
            bool known = false;
            for (const auto& other : names) {
                if (!fonts::same_name(other, name)) continue;
                if (other != name) return std::nullopt;  // which spelling a walk meets first is the walk's
                known = true;
            }
            if (!known) names.push_back(name);
        }
    }
    return names;
}

uint64_t fonts_walked(bool walked) {
    return walked ? font_walks.fetch_add(1, std::memory_order_acq_rel) + 1 : font_walks.load(std::memory_order_acquire);
}

void warn_unheld(const gen::GenObject& presentation, Warnings& warn) {
    // No object of this document holds such a value: nothing to warn of, and no walk.
    const bool held = gen::any_watched_holder([&](const gen::GenObject& holder) {
        for (const gen::GenObject* up = &holder; up; up = up->owner())
            if (up == &presentation) return true;
        return false;
    });
    if (!held) return;
    walks.fetch_add(1, std::memory_order_acq_rel);
    std::unordered_set<const gen::GenObject*> seen{&presentation};
    std::vector<std::shared_ptr<gen::GenObject>> pending = presentation.owned_objects();
    auto check = [&](const gen::GenObject& object) {
        auto [first, last] = rows_of(object.type_name());
        for (const pu::Row* row = first; row != last; ++row)
            if (!row->in_context && *row->key && away_from_default(object.get(row->key), *row)) warn(row->warning);
    };
    check(presentation);
    while (!pending.empty()) {
        std::shared_ptr<gen::GenObject> object = std::move(pending.back());
        pending.pop_back();
        if (!object || !seen.insert(object.get()).second) continue;
        check(*object);
        // contents read later were read from a package: all of them held
        for (auto& owned : object->owned_objects(false)) pending.push_back(std::move(owned));
    }
}

}  // namespace velmora::standin::ooxml::parts

namespace velmora::standin::ooxml {

std::string clamped_warning(const gen::GenObject& object, std::string_view key) {
    return object.type_name() + "." + std::string(key) + " (not kept as set: a package does not hold the value)";
}

}  // namespace velmora::standin::ooxml
