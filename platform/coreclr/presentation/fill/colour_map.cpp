// Colour maps: the scheme colours a page's map sends to other theme slots.
#include "presentation/fill/colour_map.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "gen_formatting_enums_delegates.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace velmora::standin::fill {

namespace en = velmora::standin::enums::Velmora::Dudeze;

namespace {

thread_local const gen::GenObject* t_drawn = nullptr;

constexpr std::pair<std::string_view, const char*> kSlots[] = {
    {"dk1", prop::Dark1},         {"lt1", prop::Light1},        {"dk2", prop::Dark2},
    {"lt2", prop::Light2},        {"accent1", prop::Accent1},   {"accent2", prop::Accent2},
    {"accent3", prop::Accent3},   {"accent4", prop::Accent4},   {"accent5", prop::Accent5},
    {"accent6", prop::Accent6},   {"hlink", prop::Hyperlink},   {"folHlink", prop::FollowedHyperlink},
};

constexpr std::size_t kMapped = 12;  // the rows of mapped_colours()

}  // namespace

const std::vector<MappedColour>& mapped_colours() {
    static const std::vector<MappedColour> rows = {
        {en::SchemeColor::Background1, "bg1", "lt1"},   {en::SchemeColor::Text1, "tx1", "dk1"},
        {en::SchemeColor::Background2, "bg2", "lt2"},   {en::SchemeColor::Text2, "tx2", "dk2"},
        {en::SchemeColor::Accent1, "accent1", "accent1"}, {en::SchemeColor::Accent2, "accent2", "accent2"},
        {en::SchemeColor::Accent3, "accent3", "accent3"}, {en::SchemeColor::Accent4, "accent4", "accent4"},
        {en::SchemeColor::Accent5, "accent5", "accent5"}, {en::SchemeColor::Accent6, "accent6", "accent6"},
        {en::SchemeColor::Hyperlink, "hlink", "hlink"}, {en::SchemeColor::FollowedHyperlink, "folHlink", "folHlink"},
    };
    return rows;
}

const char* slot_of_token(const std::string& token) {
    for (const auto& [name, slot] : kSlots)
        if (name == token) return slot;
    return nullptr;
}

namespace {

// The `ColorMapping` in effect for `anchor` (see colour_map_for); empty: none.
gen::Value map_text(const gen::GenObject* anchor) {
    const gen::GenObject* page = t_drawn;
    if (!page && anchor) page = model::page_of(*anchor);
    return page ? model::effective(*page, prop::ColorMapping) : gen::Value{};
}

// A map's text as the model's slots, one per mapped colour (null: a name that
// is no slot); nullopt for a text that is no map. Each text is parsed once
// on a thread (a deck's pages share a few maps).
using ParsedMap = std::optional<std::array<const char*, kMapped>>;
const ParsedMap& parsed_map(const std::u16string& text) {
    thread_local std::unordered_map<std::u16string, ParsedMap> parsed;
    if (auto it = parsed.find(text); it != parsed.end()) return it->second;
    if (parsed.size() >= 256) parsed.clear();  // a file of many distinct maps
    ParsedMap map;
    std::vector<std::string> slots = map_slots(text);
    if (slots.size() == kMapped) {
        map.emplace();
        for (std::size_t i = 0; i < kMapped; ++i) (*map)[i] = slot_of_token(slots[i]);
    }
    return parsed.emplace(text, map).first->second;
}

}  // namespace

std::vector<std::string> colour_map_for(const gen::GenObject* anchor) {
    gen::Value value = map_text(anchor);
    auto* text = std::get_if<std::u16string>(&value);
    return text ? map_slots(*text) : std::vector<std::string>{};
}

std::vector<std::string> map_slots(const std::u16string& text) {
    // the words between white space; slot names are ASCII, anything else matches none
    // (split by hand: a string stream would set up the locale's facets, on a save's path)
    std::vector<std::string> slots;
    std::string word;
    for (char16_t c : text) {
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            if (!word.empty()) slots.push_back(std::move(word));
            word.clear();
        } else {
            word += c < 128 ? static_cast<char>(c) : '?';
        }
    }
    if (!word.empty()) slots.push_back(std::move(word));
    if (slots.size() != mapped_colours().size()) return {};
    return slots;
}

const char* mapped_slot(int64_t scheme_value, const gen::GenObject* anchor) {
    const std::vector<MappedColour>& rows = mapped_colours();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].scheme != scheme_value) continue;
        const char* slot = nullptr;
        gen::Value value = map_text(anchor);
        if (auto* text = std::get_if<std::u16string>(&value))
            if (const ParsedMap& map = parsed_map(*text)) slot = (*map)[i];
        return slot ? slot : slot_of_token(rows[i].standard);
    }
    return nullptr;
}

MappedPage::MappedPage(const gen::GenObject* page) : m_previous(t_drawn) { t_drawn = page; }

MappedPage::~MappedPage() { t_drawn = m_previous; }

}  // namespace velmora::standin::fill
