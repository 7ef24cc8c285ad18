// The model classes, how objects of the modelled .NET types are made, their
// deep copies, and the ids a document gives what enters it.
#include "presentation/model/model.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora::standin::model {

namespace {

// Raised by both Node constructors, so copies count too, and lowered by the destructor. It is
// atomic so that the count stays right when nodes are made and destroyed on different threads.
std::atomic<long long> live_nodes{0};

constexpr const char* kSlideId = prop::SlideId;
constexpr const char* kUniqueId = prop::UniqueId;
constexpr const char* kShapeId = prop::OfficeInteropShapeId;
// Splits the ids in two: slides take those below 2147483648, masters and what counts as one take
// that number and up. kIdEnd is the first number past 32 bits and is itself no valid id.
constexpr uint64_t kMasterFirst = uint64_t{1} << 31;
constexpr uint64_t kIdEnd = uint64_t{1} << 32;

// Reads an id whichever integer kind holds it. 0 stands for no id, so an int64 of 257 gives 257,
// while -5, a missing value or a value of another kind gives 0.
uint64_t stored_number(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    if (auto* id = std::get_if<uint64_t>(&value)) return *id;
    if (auto* id = std::get_if<int64_t>(&value)) return *id > 0 ? static_cast<uint64_t>(*id) : 0;
    return 0;
}

// ---------------------------------------------------------------- makers

struct Modelled {
    // Serves twice: it is the key the maker is registered under and the type name the made object
    // carries.
    const char* type;
    Kind kind;
    gen::ObjectMaker maker;
};

// The macro pastes the type name and the kind into the lambda's body, so the lambda captures
// nothing.
#define VELMORA_MODEL_MAKER(Class, type, kind) \
    Modelled { type, Kind::kind, [] { return std::shared_ptr<gen::GenObject>(std::make_shared<Class>(type, Kind::kind)); } }

// In each row the class must fit the kind. give_ids, page_of and document_of look only at the kind
// and then use static_cast, so a Shape registered with a page kind would be used as a Page, which
// is undefined behaviour.
const Modelled kModelled[] = {
    {"Velmora.Dudeze.Presentation", Kind::presentation,
     [] { return std::shared_ptr<gen::GenObject>(std::make_shared<Presentation>("Velmora.Dudeze.Presentation")); }},
    VELMORA_MODEL_MAKER(Page, "Velmora.Dudeze.MasterSlide", master),
    VELMORA_MODEL_MAKER(Page, "Velmora.Dudeze.LayoutSlide", layout),
    VELMORA_MODEL_MAKER(Page, "Velmora.Dudeze.Slide", slide),
    VELMORA_MODEL_MAKER(Page, "Velmora.Dudeze.NotesSlide", notes_slide),
    VELMORA_MODEL_MAKER(Page, "Velmora.Dudeze.MasterNotesSlide", notes_master),
    VELMORA_MODEL_MAKER(Page, "Velmora.Dudeze.MasterHandoutSlide", handout_master),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.AutoShape", auto_shape),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.GroupShape", group),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.Connector", connector),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.PictureFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.AudioFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.VideoFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.OleObjectFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.ZoomFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.SectionZoomFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.SummaryZoomFrame", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.Table", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.Charts.Chart", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.SmartArt.SmartArt", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.GraphicalObject", graphic),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.LegacyDiagram", frame),
    VELMORA_MODEL_MAKER(Shape, "Velmora.Dudeze.Ink.Ink", frame),
    VELMORA_MODEL_MAKER(List, "Velmora.Dudeze.ShapeCollection", shape_list),
    VELMORA_MODEL_MAKER(List, "Velmora.Dudeze.SlideCollection", page_list),
    VELMORA_MODEL_MAKER(List, "Velmora.Dudeze.MasterSlideCollection", page_list),
    VELMORA_MODEL_MAKER(List, "Velmora.Dudeze.MasterLayoutSlideCollection", page_list),
    VELMORA_MODEL_MAKER(List, "Velmora.Dudeze.GlobalLayoutSlideCollection", layout_view),
    VELMORA_MODEL_MAKER(Part, "Velmora.Dudeze.NotesSlideManager", part),
    VELMORA_MODEL_MAKER(Part, "Velmora.Dudeze.MasterNotesSlideManager", part),
    VELMORA_MODEL_MAKER(Part, "Velmora.Dudeze.MasterHandoutSlideManager", part),
};

#undef VELMORA_MODEL_MAKER

// ---------------------------------------------------------------- entering a document

// The class a node's kind is made of: a page's kinds are Pages', a shape's Shapes'.
bool is_page_kind(Kind kind) {
    // A new kind made of Page has to be added here. Without it its pages would get no slide id on
    // entering a document, and page_of would walk past them.
    switch (kind) {
    case Kind::master: case Kind::layout: case Kind::slide: case Kind::notes_slide: case Kind::notes_master:
    case Kind::handout_master: return true;
    default: return false;
    }
}

bool is_shape_kind(Kind kind) {
    switch (kind) {
    case Kind::auto_shape: case Kind::group: case Kind::connector: case Kind::frame: case Kind::graphic: return true;
    default: return false;
    }
}

// Most of what enters is no model node, told without a cast.
void give_ids(Presentation& document, gen::GenObject& object) {
    if (!object.model_node()) return;
    auto* node = static_cast<Node*>(&object);
    if (is_page_kind(node->kind())) {
        auto* page = static_cast<Page*>(node);
        // Only a page without an id gets one, so a page that already holds an id keeps it when it
        // gets a new owner.
        if (page->slide_id() == 0) page->set_slide_id(document.new_slide_id(page->counts_as_master()));
    } else if (is_shape_kind(node->kind())) {
        auto* shape = static_cast<Shape*>(node);
        if (shape->unique_id() == 0) shape->set_unique_id(document.new_unique_id());
        // A shape id already held is left alone; the page's counter is only moved past it so that
        // it is not given out again. A shape without one gets it on first use, in shape_id_of.
        if (uint32_t id = shape->shape_id())
            if (Page* page = page_of(*shape)) page->saw_shape_id(id);
    }
}

// ---------------------------------------------------------------- kept parts

// A part kept as read (ooxml/kept_parts.h) is shared by all that relate it
// within its document. A relationship entering a document from another (a
// slide, master or shape copied from there) takes a copy of its part and of
// all the part relates, each part once however often it is reached (`copies`):
// the copy is this document's, and outlives the other.
constexpr std::string_view kKeptRelation = "Velmora.Standin.KeptRelationship";
using Copies = std::unordered_map<const gen::GenObject*, std::shared_ptr<gen::GenObject>>;

// Copies a part and, through its relationships, what it relates. The reference into `copies` stays
// valid while the recursion adds entries, since an unordered_map does not move its elements on a
// rehash.
std::shared_ptr<gen::GenObject> copied_part(const gen::GenObject& part, Copies& copies) {
    std::shared_ptr<gen::GenObject>& made = copies[&part];
    if (made) return made;
    std::shared_ptr<gen::GenObject> copy = part.copy_alone();
    // Recorded before the relationships are followed. If part A relates B and B relates A, the
    // inner call finds A's copy here and returns; recorded later, the recursion would not end.
    made = copy;
    if (std::shared_ptr<gen::GenObject> relations = get(part, field::KeptParts)) {
        std::shared_ptr<gen::GenObject> own = relations->copy_alone();
        std::vector<gen::Value> items;
        for (const std::shared_ptr<gen::GenObject>& relation : objects(*relations)) {
            std::shared_ptr<gen::GenObject> copied = relation->copy_alone();
            // The copied relationship still points at the source's part until this replaces it
            // with the copy. A relationship without a part is copied as it is.
            if (std::shared_ptr<gen::GenObject> target = get(*relation, field::KeptPart))
                set(*copied, field::KeptPart, ObjectPtr(copied_part(*target, copies)));
            items.emplace_back(std::in_place_type<ObjectPtr>, std::move(copied));
        }
        own->set_items(std::move(items));
        set(*copy, field::KeptParts, ObjectPtr(own));
    }
    return copy;
}

// A part that belongs to no document also differs from `document`, so it is copied as well. A part
// already in this document stays shared.
void own_kept_part(Presentation& document, gen::GenObject& relation, Copies& copies) {
    std::shared_ptr<gen::GenObject> part = get(relation, field::KeptPart);
    if (part && document_of(*part) != &document) set(relation, field::KeptPart, ObjectPtr(copied_part(*part, copies)));
}

// What enters a document (a new owner in its tree) gets the ids it lacks,
// and so does everything it owns.
void entered(gen::GenObject& owner, gen::GenObject& child) {
    // With an owner that is in no document yet there is nothing to do: ids are given once the tree
    // above it enters one, as the walk below then reaches this child too.
    Presentation* document = document_of(owner);
    if (!document) return;
    // One map serves the whole walk, so two relationships in the entering tree that share a part
    // still share one copy afterwards.
    Copies copies;
    // A work list instead of recursion, so a deeply nested tree does not use up the call stack.
    std::vector<std::shared_ptr<gen::GenObject>> pending;
    auto enter = [&](gen::GenObject& object) {
        give_ids(*document, object);
        if (std::string_view(object.type_name()) == kKeptRelation) own_kept_part(*document, object, copies);
        object.add_owned_objects(pending, false);  // contents read later enter as they are read
    };
    // most objects enter as they are made, holding nothing yet
    enter(child);
    while (!pending.empty()) {
        std::shared_ptr<gen::GenObject> object = std::move(pending.back());
        pending.pop_back();
        enter(*object);
    }
}

// The makers and the ownership hook are put in place by initialising this constant. It has to
// stand below kModelled, because variables of one source file are initialised in the order they
// are defined.
const bool registered = [] {
    for (const Modelled& m : kModelled) gen::register_object_maker(m.type, m.maker);
    gen::set_ownership_hook(&entered);
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- Node

Node::Node(std::string_view type_name, Kind kind) : gen::GenObject(type_name), m_kind(kind) { ++live_nodes; }
Node::Node(const Node& other) : gen::GenObject(other), m_kind(other.m_kind) { ++live_nodes; }
Node::~Node() { --live_nodes; }
long long Node::live() { return live_nodes.load(); }

// Copies the node and what it owns, at whatever depth. Each pending pair is a source and its
// shallow copy, which at first shares the source's children; handling the pair puts copies in
// place of the children the source owns and queues those in turn.
ObjectPtr Node::clone() const {
    // Each object once: an owned object's copy replaces it in its holder's copy.
    std::shared_ptr<gen::GenObject> root = copy_alone();
    std::vector<std::pair<const gen::GenObject*, std::shared_ptr<gen::GenObject>>> pending{{this, root}};
    while (!pending.empty()) {
        auto [source, copy] = std::move(pending.back());
        pending.pop_back();
        // Made anew for each holder, which is enough because an object has one owner. A child held
        // both as a property and as an item of that owner gets a single copy, used in both places.
        std::unordered_map<const gen::GenObject*, std::shared_ptr<gen::GenObject>> copies;
        auto copy_of = [&](const gen::Value& value) -> gen::Value {
            auto* held = std::get_if<ObjectPtr>(&value);
            auto* child = held && *held ? (*held)->generated() : nullptr;
            // Plain values, nulls and references to objects owned elsewhere pass through
            // unchanged, so such a reference in the copy still names the original object.
            if (!child || child->owner() != source) return value;
            auto& made = copies[child];
            if (!made) {
                made = child->copy_alone();
                pending.emplace_back(child, made);
            }
            return ObjectPtr(made);
        };
        // Walks the source's properties and writes to the copy, so the collection is not changed
        // while it is being read. Only values that copy_of replaced are written.
        for (const auto& [name, value] : source->held_properties()) {
            gen::Value copied = copy_of(value);
            if (std::get_if<ObjectPtr>(&copied) && std::get<ObjectPtr>(copied) != std::get<ObjectPtr>(value))
                copy->set(name->name, std::move(copied));
        }
        // Works on its own vector of the items and hands it to the copy only if an item was
        // replaced; otherwise the copy keeps what copy_alone gave it.
        std::vector<gen::Value> items = source->items();
        bool changed = false;
        for (gen::Value& item : items) {
            gen::Value copied = copy_of(item);
            if (auto* object = std::get_if<ObjectPtr>(&copied); object && *object != std::get<ObjectPtr>(item)) {
                item = std::move(copied);
                changed = true;
            }
        }
        if (changed) copy->set_items(std::move(items));
    }
    return root;
}

// ---------------------------------------------------------------- Page, Shape, Presentation

Page::Page(const Page& other) : NodeOf(other) { remove(kSlideId); }

// The id lives in the member, which slide_id answers from, and in the property, which
// stored_number reads. Both are written here and must stay equal.
void Page::set_slide_id(uint64_t id) {
    m_slide_id = id;
    set(kSlideId, id);
}

// 0 means not counted yet. The first call walks the page's objects and starts past the highest
// shape id: with shapes 2, 3 and 7 it returns 8, then 9. A page without shapes starts at 2.
uint32_t Page::next_shape_id() {
    if (m_next_shape_id == 0) {
        // counted once: the ids the page's shapes (and their groups' shapes) hold
        m_next_shape_id = 2;
        std::vector<std::shared_ptr<gen::GenObject>> pending = owned_objects();
        while (!pending.empty()) {
            auto object = std::move(pending.back());
            pending.pop_back();
            // A shape without an id reports 0, so it offers 1 and cannot lower the counter below
            // its start of 2.
            if (auto* shape = dynamic_cast<Shape*>(object.get()))
                m_next_shape_id = std::max<uint32_t>(m_next_shape_id, shape->shape_id() + 1);
            // Skips the nested page's contents too, as nothing of it is queued, so its shape ids
            // do not raise this page's counter.
            if (dynamic_cast<Page*>(object.get())) continue;  // a notes slide counts its own
            // contents read later (a chart's) hold no shapes
            for (auto& owned : object->owned_objects(false)) pending.push_back(std::move(owned));
        }
    }
    return m_next_shape_id++;
}

// Before the first count nothing is noted, since the count itself will find the shape. After it,
// with 5 as the next id, seeing 9 makes it 10 and seeing 3 changes nothing.
void Page::saw_shape_id(uint32_t id) {
    if (m_next_shape_id != 0 && id >= m_next_shape_id) m_next_shape_id = id + 1;
}

// The unique id is dropped from a copy, so the copy gets its own on entering a document. The shape
// id is not removed and goes along with the copy.
Shape::Shape(const Shape& other) : NodeOf(other) { remove(kUniqueId); }

void Shape::set_unique_id(uint32_t id) {
    m_unique_id = id;
    set(kUniqueId, uint64_t{id});
}

uint32_t Shape::shape_id() const { return static_cast<uint32_t>(stored_number(*this, kShapeId)); }
void Shape::set_shape_id(uint32_t id) { set(kShapeId, uint64_t{id}); }
void Shape::clear_shape_id() { remove(kShapeId); }

// Only the base is copied. The last ids given and the load warnings are not taken from `other`.
Presentation::Presentation(const Presentation& other) : NodeOf(other) {}

// Objects hold each other by shared_ptr, and a cycle of them would never be freed by counting
// alone. So each owned object is made to drop its references, and what it owned is handled next
// from the list, which also avoids a deep chain of nested destructors.
Presentation::~Presentation() {
    try {
        std::vector<std::shared_ptr<gen::GenObject>> pending = owned_objects();
        while (!pending.empty()) {
            std::shared_ptr<gen::GenObject> object = std::move(pending.back());
            pending.pop_back();
            for (auto& owned : object->drop_references()) pending.push_back(std::move(owned));
        }
    } catch (...) {
        // no room to walk the tree: a cycle through a reference stays
    }
}

void Presentation::dispose() {
    NodeOf::dispose();
    close_tree();
    // Declared before the lock, so it is destroyed after it: locals go in reverse order. Swapping
    // the two lines would let the context go while the lock is still held.
    std::shared_ptr<warnings::Context> kept;  // its callback let go outside the lock
    std::lock_guard lock(m_load_warnings_lock);
    kept.swap(m_load_warnings);
}

// Normally counts up from the highest id given or seen in the range: after 300 a slide gets 301.
// `end` is exclusive, so the last id for a slide is 2147483647.
uint64_t Presentation::new_slide_id(bool master) {
    uint64_t& last = master ? m_last_master : m_last_slide;
    uint64_t end = master ? kIdEnd : kMasterFirst;
    if (last + 1 < end) return ++last;
    // The range's top is taken (a document read may hold any id): the lowest
    // id no page of this presentation holds.
    std::unordered_set<uint64_t> held;
    // Reached, for example, when a read slide holds 2147483647. With 256 and 257 also held, the
    // search gives 258. It leaves `last` alone and reserves nothing, so the id must be set on a
    // page of the document before the next one is asked for.
    for (const auto& page : pages_of(*this)) held.insert(slide_id_of(*page));
    for (uint64_t id = master ? kMasterFirst : 256; id < end; ++id)
        if (!held.count(id)) return id;
    throw DotNetException{"System.InvalidOperationException", "No slide id is left to give."};
}

uint32_t Presentation::new_unique_id() { return ++m_last_unique; }

// The number alone picks the range, whatever page holds it. 0 and numbers past 32 bits are
// ignored, as attach_read_document replaces those. The counter only rises, so the order of the
// calls does not matter.
void Presentation::saw_slide_id(uint64_t id) {
    if (id == 0 || id >= kIdEnd) return;
    uint64_t& last = id >= kMasterFirst ? m_last_master : m_last_slide;
    last = std::max(last, id);
}

void Presentation::saw_unique_id(uint32_t id) { m_last_unique = std::max(m_last_unique, id); }

// ---------------------------------------------------------------- the tree

Node* node(gen::GenObject* object) { return object && object->model_node() ? static_cast<Node*>(object) : nullptr; }
// The static_cast relies on model_node being true for Node objects alone; null gives null.
const Node* node(const gen::GenObject* object) {
    return object && object->model_node() ? static_cast<const Node*>(object) : nullptr;
}

// A node's kind tells its class (only a Presentation is of the presentation
// kind, only a Page of a page's kind): no cast searches the bases.
Presentation* document_of(const gen::GenObject& object) {
    // The walk starts at the object itself, so a presentation is its own document. An object whose
    // owners do not lead to a presentation gives null.
    for (const gen::GenObject* at = &object; at; at = at->owner())
        if (at->closes_on_dispose())
            if (const Node* held = node(at); held && held->kind() == Kind::presentation)
                return const_cast<Presentation*>(static_cast<const Presentation*>(held));
    return nullptr;
}

std::shared_ptr<gen::GenObject> document_holding(const gen::GenObject& object) {
    Presentation* document = document_of(object);
    // A raw pointer would not keep the document alive; this one does. lock gives null once the
    // document's destruction has begun, and also if no shared_ptr ever owned it.
    return document ? document->weak_from_this().lock() : nullptr;
}

Page* page_of(const gen::GenObject& object) {
    // The nearest page wins: a shape on a notes slide answers the notes slide, though that one is
    // owned further up by a slide.
    for (const gen::GenObject* at = &object; at; at = at->owner())
        if (const Node* held = node(at); held && is_page_kind(held->kind()))
            return const_cast<Page*>(static_cast<const Page*>(held));
    return nullptr;
}

namespace {

using Gen = std::shared_ptr<gen::GenObject>;

// Returns its own shared pointers, so the objects stay alive while the caller goes through them. A
// missing list gives an empty vector.
std::vector<Gen> listed(const Gen& list) {
    std::vector<Gen> out;
    if (list)
        for (auto& object : list->held_objects()) out.push_back(std::move(object));
    return out;
}

}  // namespace

// The order is fixed: masters, each followed by its layouts, the document's layout list, slides,
// each followed by its notes, then the notes and handout masters. attach_read_document depends on
// it, because of two pages with the same id the earlier one keeps it.
std::vector<Gen> pages_of(const gen::GenObject& document) {
    std::vector<Gen> pages;
    std::unordered_set<const gen::GenObject*> seen;
    auto add = [&](const Gen& page) {
        // A layout can be reached through its master and again through the document's list; `seen`
        // keeps the first. Objects that are not pages are left out.
        if (page && dynamic_cast<Page*>(page.get()) && seen.insert(page.get()).second) pages.push_back(page);
    };
    for (const Gen& master : listed(model::get(document, field::Masters))) {
        add(master);
        for (const Gen& layout : listed(model::get(*master, field::LayoutDudeze))) add(layout);
    }
    for (const Gen& layout : listed(model::get(document, field::LayoutDudeze))) add(layout);
    for (const Gen& slide : listed(model::get(document, field::Dudeze))) {
        add(slide);
        if (Gen manager = model::get(*slide, field::NotesSlideManager)) add(model::get(*manager, field::NotesSlide));
    }
    if (Gen manager = model::get(document, field::MasterNotesSlideManager)) add(model::get(*manager, field::MasterNotesSlide));
    if (Gen manager = model::get(document, field::MasterHandoutSlideManager)) add(model::get(*manager, field::MasterHandoutSlide));
    return pages;
}

void slide_size(const gen::GenObject& presentation, double& width, double& height) {
    // Stays the answer when the presentation has no size object or its record does not have the
    // expected form.
    width = 720, height = 540;
    auto size = model::get(presentation, field::DudezEize);
    if (!size) return;
    gen::Value record = size->get(prop::Size);
    // The record must be exactly 16 bytes, the width's double and then the height's. memcpy is
    // used because a byte vector may not be read through a double pointer.
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&record); bytes && bytes->size() == 2 * sizeof(double)) {
        std::memcpy(&width, bytes->data(), sizeof(double));
        std::memcpy(&height, bytes->data() + sizeof(double), sizeof(double));
    }
}

namespace {

// Calls `visit(object, child, owned)` for every object `object` holds.
template <typename Visit>
void each_held(gen::GenObject& object, Visit&& visit) {
    // `visit` is called with the child and whether `object` owns it. An object held in two places
    // is visited twice, so callers that walk on need their own set of those seen.
    auto one = [&](const gen::Value& value, bool owned) {
        auto* held = std::get_if<ObjectPtr>(&value);
        if (auto* child = held && *held ? (*held)->generated() : nullptr) visit(*child, owned);
    };
    // Ownership is asked per property name, but once for all items, which are either owned
    // together or not at all.
    for (const auto& [name, value] : object.held_properties()) one(value, object.owns_named(*name));
    bool items = object.owns_items();
    for (const auto& item : object.items()) one(item, items);
}

// The objects a kind of object holds as its own and the stand-in reads
// without asking (a portion's format, a paragraph's portions, the slides):
// never set, each is made on first use; a document that holds something
// else under the name is damaged.
struct Needed {
    const char* owner;  // null: any page
    const char* property;
    const char* type;
};
// The owner column must equal the type name exactly, while the held object may be of a type
// assignable to the one in the last column.
constexpr Needed kNeeded[] = {
    {"Velmora.Dudeze.Presentation", prop::Dudeze, "Velmora.Dudeze.SlideCollection"},
    {"Velmora.Dudeze.Presentation", prop::Masters, "Velmora.Dudeze.MasterSlideCollection"},
    {"Velmora.Dudeze.Presentation", prop::LayoutDudeze, "Velmora.Dudeze.GlobalLayoutSlideCollection"},
    {nullptr, prop::Shapes, "Velmora.Dudeze.ShapeCollection"},
    {"Velmora.Dudeze.AutoShape", prop::TextFrame, "Velmora.Dudeze.TextFrame"},
    {"Velmora.Dudeze.Cell", prop::TextFrame, "Velmora.Dudeze.TextFrame"},
    {"Velmora.Dudeze.TextFrame", prop::TextFrameFormat, "Velmora.Dudeze.TextFrameFormat"},
    {"Velmora.Dudeze.TextFrame", prop::Paragraphs, "Velmora.Dudeze.ParagraphCollection"},
    {"Velmora.Dudeze.Paragraph", prop::ParagraphFormat, "Velmora.Dudeze.ParagraphFormat"},
    {"Velmora.Dudeze.Paragraph", prop::Portions, "Velmora.Dudeze.PortionCollection"},
    {"Velmora.Dudeze.Paragraph", prop::EndParagraphPortionFormat, "Velmora.Dudeze.PortionFormat"},
    {"Velmora.Dudeze.ParagraphFormat", prop::DefaultPortionFormat, "Velmora.Dudeze.PortionFormat"},
    {"Velmora.Dudeze.Portion", prop::PortionFormat, "Velmora.Dudeze.PortionFormat"},
};

// True also when the rule is for another owner or the property was never set. A property that is
// set but holds null, a plain value or an object of an unfitting type gives false.
bool holds_needed(const gen::GenObject& object, const Needed& needed) {
    if (needed.owner ? object.type_name() != needed.owner : !dynamic_cast<const Page*>(&object)) return true;
    if (!object.has(needed.property)) return true;
    gen::Value value = object.get(needed.property);
    auto* held = std::get_if<ObjectPtr>(&value);
    return held && *held && (*held)->generated() &&
           gen::is_assignable((*held)->type_name(), needed.type);
}

[[noreturn]] void damaged() {
    throw DotNetException{"Velmora.Dudeze.PptxCorruptFileException", "The presentation file is damaged and cannot be read."};
}

}  // namespace

// Measures the shortest way from the root over owned and other references alike. With a limit of
// 2, root to a to b passes, and one more object c behind b makes it true. `seen` ends the walk on
// cycles.
bool deeper_than(const gen::GenObject& root, std::size_t limit) {
    // level by level through every reference
    std::vector<gen::GenObject*> level{const_cast<gen::GenObject*>(&root)};
    std::unordered_set<const gen::GenObject*> seen{&root};
    for (std::size_t depth = 0; !level.empty(); ++depth) {
        if (depth > limit) return true;
        std::vector<gen::GenObject*> next;
        for (gen::GenObject* object : level)
            each_held(*object, [&](gen::GenObject& child, bool) {
                if (seen.insert(&child).second) next.push_back(&child);
            });
        level = std::move(next);
    }
    return false;
}

void attach_read_document(Presentation& document) {
    // Comes first, so a document nested too deeply is refused before owners or ids are touched.
    if (deeper_than(document, kMaxDepth)) damaged();
    // The owners, level by level through what objects hold as their own: an
    // object's owner is its nearest such holder, so the owners form a tree.
    std::vector<gen::GenObject*> level{&document};
    std::unordered_set<const gen::GenObject*> seen{&document};
    std::vector<gen::GenObject*> shapes;
    while (!level.empty()) {
        std::vector<gen::GenObject*> next;
        for (gen::GenObject* object : level) {
            // Checked as the walk reaches each object, so the first misfit throws and ends the
            // attaching before new ids are given.
            for (const Needed& needed : kNeeded)
                if (!holds_needed(*object, needed)) damaged();
            if (dynamic_cast<Shape*>(object)) shapes.push_back(object);
            // Copies the stored id into the member now, because the search in new_slide_id asks
            // slide_id_of, which reads the member. Without this it would take the ids of pages not
            // handled yet as free.
            if (auto* page = dynamic_cast<Page*>(object))
                if (uint64_t id = stored_number(*page, kSlideId)) page->set_slide_id(id);
            each_held(*object, [&](gen::GenObject& child, bool owned) {
                // The order of the two tests matters: a mere reference must not enter `seen`, or
                // the true holder, met later, could no longer take ownership.
                if (!owned || !seen.insert(&child).second) return;
                object->take_ownership(child, false);
                next.push_back(&child);
            });
        }
        level = std::move(next);
    }
    // Ids: those held are kept (a page's second holder of an id gets its
    // own), and what has none gets one.
    std::vector<Gen> pages = pages_of(document);
    // Notes the held ids of all pages before the first new one is given. With 256, none and 300,
    // the second page gets 301, which cannot clash with the third.
    for (const Gen& page : pages) document.saw_slide_id(stored_number(*page, kSlideId));
    for (gen::GenObject* shape : shapes) document.saw_unique_id(static_cast<uint32_t>(stored_number(*shape, kUniqueId)));
    std::unordered_set<uint64_t> ids;
    for (const Gen& object : pages) {
        auto& page = static_cast<Page&>(*object);
        uint64_t id = stored_number(page, kSlideId);
        // The first page with an id keeps it. Two slides that both hold 256, with no higher id in
        // the document, end up with 256 and 257.
        if (id == 0 || id >= kIdEnd || !ids.insert(id).second) id = document.new_slide_id(page.counts_as_master());
        page.set_slide_id(id);
        ids.insert(id);
    }
    for (gen::GenObject* object : shapes) {
        auto& shape = static_cast<Shape&>(*object);
        uint32_t id = static_cast<uint32_t>(stored_number(shape, kUniqueId));
        // An id other than 0 stays as read, and the call also fills the member that unique_id
        // answers from. New ids start above the highest one noted earlier.
        shape.set_unique_id(id ? id : document.new_unique_id());
    }
}

// ---------------------------------------------------------------- ids

uint64_t slide_id_of(const gen::GenObject& page) {
    // A page answers from its member, not its property, so the id has to be changed through
    // set_slide_id to be seen here.
    if (auto* typed = dynamic_cast<const Page*>(&page)) return typed->slide_id();
    return stored_number(page, kSlideId);
}

// Asking may write: a shape without an id is given one and keeps it, hence the non-const
// parameter. An object that is not a shape only reports its stored number, 0 if it has none.
uint32_t unique_id_of(gen::GenObject& object) {
    auto* shape = dynamic_cast<Shape*>(&object);
    if (!shape) return static_cast<uint32_t>(stored_number(object, kUniqueId));
    if (uint32_t id = shape->unique_id()) return id;
    // outside a document: the first id, kept
    Presentation* document = document_of(*shape);
    shape->set_unique_id(document ? document->new_unique_id() : 1);
    return shape->unique_id();
}

uint32_t shape_id_of(gen::GenObject& object) {
    auto* shape = dynamic_cast<Shape*>(&object);
    if (!shape) return static_cast<uint32_t>(stored_number(object, kShapeId));
    if (uint32_t id = shape->shape_id()) return id;
    Page* page = page_of(*shape);
    // The page's counter is used only when the page is in a document. A shape on a loose page, or
    // on none, gets 2, and that page's counter stays unstarted.
    uint32_t id = page && document_of(*page) ? page->next_shape_id() : 2;
    shape->set_shape_id(id);
    return id;
}

void renew_shape_id(gen::GenObject& object) {
    if (auto* shape = dynamic_cast<Shape*>(&object)) {
        // Must come first, as shape_id_of returns an id that is still held. It also keeps the old
        // id out of a first count: on a page with shapes 2 and 7, renewing 7 gives 3 if the page
        // was not counted yet, and 8 if it was.
        shape->clear_shape_id();
        shape_id_of(*shape);
    }
}

}  // namespace velmora::standin::model
