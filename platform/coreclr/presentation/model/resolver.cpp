// The inherited properties' table and the walk along their chains.
#include "presentation/model/resolver.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "presentation/model/model.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::model {

namespace {

gen::Value none() { return {}; }

// A slide size holder of the default size (a SizeF record {double width;
// double height} of 720 x 540 points).
gen::Value default_slide_size() {
    const double record[2] = {720, 540};
    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    auto size = std::make_shared<gen::GenObject>("Velmora.Dudeze.DudezEize");
    size->set(prop::Size, std::vector<uint8_t>(bytes, bytes + sizeof record));
    size->set(prop::Type, int64_t{101});         // DudezEizeType.OnScreen
    size->set(prop::Orientation, int64_t{101});  // SlideOrientation.Landscape
    return ObjectPtr(size);
}

const gen::GenObject* held(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    auto* object_value = std::get_if<ObjectPtr>(&value);
    // the holder keeps the object alive: the pointer outlives the copy of the value
    return object_value ? dynamic_cast<const gen::GenObject*>(object_value->get()) : nullptr;
}

// The page a page takes what it does not set from (null: none).
const gen::GenObject* next_page(const gen::GenObject& page) {
    const Node* typed = node(&page);
    if (!typed) return nullptr;
    switch (typed->kind()) {
    case Kind::slide: return held(page, prop::LayoutSlide);
    case Kind::layout: {
        const gen::GenObject* list = page.owner();
        const gen::GenObject* master = list ? list->owner() : nullptr;
        if (master && node(master) && node(master)->kind() == Kind::master) return master;
        return held(page, prop::MasterSlide);
    }
    case Kind::notes_slide: {
        const Presentation* document = document_of(page);
        const gen::GenObject* manager = document ? held(*document, prop::MasterNotesSlideManager) : nullptr;
        return manager ? held(*manager, prop::MasterNotesSlide) : nullptr;
    }
    default: return nullptr;
    }
}

// What identifies the placeholder a shape fills: its type and index.
struct Slot {
    gen::Value type, index;
    bool operator==(const Slot& other) const { return type == other.type && index == other.index; }
};

bool slot_of(const gen::GenObject& shape, Slot& slot) {
    const gen::GenObject* placeholder = held(shape, prop::Placeholder);
    if (!placeholder) return false;
    slot = {placeholder->get(prop::Type), placeholder->get(prop::Index)};
    return true;
}

namespace en = velmora::standin::enums::Velmora::Dudeze;

// The kind of master placeholder a type follows: a centred title the title,
// a subtitle and the content kinds (object, chart, table, clip art, diagram,
// media, picture) the body, every other kind its own.
gen::Value master_kind(const gen::Value& type) {
    const int64_t* value = std::get_if<int64_t>(&type);
    if (!value) return type;
    if (*value == en::PlaceholderType::CenteredTitle) return en::PlaceholderType::Title;
    for (int64_t content : {en::PlaceholderType::Subtitle, en::PlaceholderType::Object, en::PlaceholderType::Chart,
                            en::PlaceholderType::Table, en::PlaceholderType::ClipArt, en::PlaceholderType::Diagram,
                            en::PlaceholderType::Media, en::PlaceholderType::Picture})
        if (*value == content) return en::PlaceholderType::Body;
    return type;
}

bool indexed(const gen::Value& index) {
    if (const uint64_t* value = std::get_if<uint64_t>(&index)) return *value > 0;
    const int64_t* value = std::get_if<int64_t>(&index);
    return value && *value > 0;
}

// The shape of `page` (its own list, not its groups') that fills `slot`: the
// same type and index; on a layout, else the same index; else the same type;
// on a master, else the kind of master placeholder the type follows.
const gen::GenObject* filling(const gen::GenObject& page, const Slot& slot) {
    const gen::GenObject* list = held(page, prop::Shapes);
    if (!list) return nullptr;
    const Node* typed = node(&page);
    const bool master = typed && (typed->kind() == Kind::master || typed->kind() == Kind::notes_master);
    const gen::GenObject *same_index = nullptr, *same_type = nullptr, *same_kind = nullptr;
    gen::Value item;
    for (std::size_t i = 0; list->item(i, item); ++i) {
        auto* object = std::get_if<ObjectPtr>(&item);
        auto* shape = object ? dynamic_cast<const gen::GenObject*>(object->get()) : nullptr;
        Slot other;
        if (!shape || !slot_of(*shape, other)) continue;
        if (other == slot) return shape;
        if (!master && !same_index && indexed(slot.index) && other.index == slot.index) same_index = shape;
        if (!same_type && other.type == slot.type) same_type = shape;
        if (master && !same_kind && master_kind(other.type) == master_kind(slot.type)) same_kind = shape;
    }
    return same_index ? same_index : same_type ? same_type : same_kind;
}

gen::Value zero() { return 0.0; }
gen::Value not_flipped() { return int64_t{0}; }

}  // namespace

const std::vector<Inherited>& inherited_properties() {
    static const std::vector<Inherited> rows = {
        // A frame is inherited whole: X stands for all of it (frame_of).
        {prop::X, Chain::shape, zero},
        {prop::Y, Chain::shape, zero},
        {prop::Width, Chain::shape, zero},
        {prop::Height, Chain::shape, zero},
        {prop::Rotation, Chain::shape, zero},
        {prop::FlipH, Chain::shape, not_flipped},
        {prop::FlipV, Chain::shape, not_flipped},
        {prop::ShapeType, Chain::shape, none},
        {prop::FillFormat, Chain::shape, none},
        {prop::LineFormat, Chain::shape, none},
        {prop::TextFrame, Chain::shape, none},
        {prop::Background, Chain::page, none},
        {prop::ColorMapping, Chain::page, none},
        {prop::DudezEhowTransition, Chain::page, none},
        {prop::DudezEize, Chain::document, default_slide_size},
    };
    return rows;
}

const Inherited* find_inherited(std::string_view property) {
    for (const Inherited& row : inherited_properties())
        if (property == row.property) return &row;
    return nullptr;
}

std::vector<const gen::GenObject*> chain_of(const gen::GenObject& start, Chain chain) {
    std::vector<const gen::GenObject*> out{&start};
    std::unordered_set<const gen::GenObject*> seen{&start};
    auto add = [&](const gen::GenObject* object) {
        if (!object || !seen.insert(object).second) return false;
        out.push_back(object);
        return true;
    };
    switch (chain) {
    case Chain::page:
        for (const gen::GenObject* page = next_page(start); add(page); page = next_page(*page)) {
        }
        break;
    case Chain::shape: {
        Slot slot;
        const Page* page = page_of(start);
        if (!page || !slot_of(start, slot)) break;
        // each page's placeholder is matched from the one found before it
        for (const gen::GenObject* next = next_page(*page); next && seen.insert(next).second; next = next_page(*next))
            if (const gen::GenObject* shape = filling(*next, slot)) {
                out.push_back(shape);
                slot_of(*shape, slot);
            }
        break;
    }
    case Chain::document:
        if (const Presentation* document = document_of(start); document && document != &start) add(document);
        break;
    }
    return out;
}

const gen::GenObject* holder_of(const gen::GenObject& start, std::string_view property) {
    const Inherited* row = find_inherited(property);
    std::string name(property);
    if (!row) return start.has(name) ? &start : nullptr;
    if (start.has(name)) return &start;
    for (const gen::GenObject* object : chain_of(start, row->chain))
        if (object->has(name)) return object;
    return nullptr;
}

gen::Value effective(const gen::GenObject& start, std::string_view property) {
    const Inherited* row = find_inherited(property);
    if (!row) return start.get(std::string(property));
    if (const gen::GenObject* holder = holder_of(start, property)) return holder->get(std::string(property));
    return row->fallback();
}

}  // namespace velmora::standin::model
