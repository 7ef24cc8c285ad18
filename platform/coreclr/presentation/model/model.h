// The typed presentation model: the classes of a document's tree (the
// presentation, its pages, shapes by kind, their lists and the parts that
// hold pages), each knowing its owner, with the ids kept on the object.
//
// The classes are generated objects too (gen::GenObject): what nobody models
// stays in the property bag, and the document file stores them as it stores
// any object. A new object of a modelled .NET type, and one a document read
// makes, is of its class (gen::register_object_maker).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::warnings {
class Context;
enum class Type : std::size_t;
}  // namespace velmora::standin::warnings

namespace velmora::standin::model {

enum class Kind : uint8_t {
    presentation,
    master,
    layout,
    slide,
    notes_slide,
    notes_master,
    handout_master,
    auto_shape,
    group,
    connector,
    frame,        // picture, media, OLE, zoom frames, tables, charts, SmartArt
    graphic,      // other graphical objects
    shape_list,   // a slide's or group's shapes
    page_list,    // slides, masters, a master's layouts
    layout_view,  // the presentation's layouts: a view of its masters' layouts
    part,         // a notes slide manager, notes or handout master manager
};

class Presentation;
class Page;

// What every model object is: a generated object of a kind, that copies what
// it owns (clone()) and is counted while alive.
class Node : public gen::GenObject {
public:
    Node(std::string_view type_name, Kind kind);
    Node(const Node& other);
    ~Node() override;

    Kind kind() const { return m_kind; }
    bool model_node() const override { return true; }

    // A deep copy: copies of everything this object owns, owned by the copy,
    // with no ids until the copy enters a document.
    ObjectPtr clone() const override;
    std::shared_ptr<gen::GenObject> copy_alone() const override = 0;

    // Live model objects in the process.
    static long long live();

private:
    Kind m_kind;
};

template <typename Self, typename Base = Node>
class NodeOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

// A page: a slide, layout, master, notes slide, notes or handout master.
// Its slide id is given as it enters its presentation, unique there.
class Page : public NodeOf<Page> {
public:
    Page(std::string type_name, Kind kind) : NodeOf(std::move(type_name), kind) {}
    Page(const Page& other);

    uint64_t slide_id() const { return m_slide_id; }
    void set_slide_id(uint64_t id);
    // Masters and layouts count from 2^31, the other pages below it.
    bool counts_as_master() const { return kind() == Kind::master || kind() == Kind::layout; }
    // The next id among the shapes of this page (from 2: 1 is the page's shape tree).
    uint32_t next_shape_id();
    void saw_shape_id(uint32_t id);

private:
    uint64_t m_slide_id = 0;
    uint32_t m_next_shape_id = 0;  // 0: not counted yet
};

// A shape of any kind; its unique id is given as it enters its presentation.
class Shape : public NodeOf<Shape> {
public:
    Shape(std::string type_name, Kind kind) : NodeOf(std::move(type_name), kind) {}
    Shape(const Shape& other);

    uint32_t unique_id() const { return m_unique_id; }
    void set_unique_id(uint32_t id);
    uint32_t shape_id() const;  // the id among its page's shapes (0: none yet)
    void set_shape_id(uint32_t id);
    void clear_shape_id();
    // Where the shape was last found in its list (a hint, checked before use).
    mutable std::size_t index_hint = 0;

private:
    uint32_t m_unique_id = 0;
};

// A list of shapes, pages or layouts; a view owns none of its items.
class List : public NodeOf<List> {
public:
    using NodeOf::NodeOf;
    bool owns_items() const override { return kind() != Kind::layout_view; }
};

// A part that holds a page (a slide's notes slide manager...).
class Part : public NodeOf<Part> {
public:
    using NodeOf::NodeOf;
};

// The presentation: the root of its document, the giver of its ids.
class Presentation : public NodeOf<Presentation> {
public:
    explicit Presentation(std::string type_name) : NodeOf(std::move(type_name), Kind::presentation) {}
    Presentation(const Presentation& other);
    // What its objects only refer to is let go first: a reference inside the
    // document (a zoom frame's own slide) holds nothing in a cycle.
    ~Presentation() override;
    bool closes_on_dispose() const override { return true; }
    // Disposed: every object of the document refuses its members from now on.
    void dispose() override;

    // A fresh slide id of the page's range, never held in this presentation.
    uint64_t new_slide_id(bool master);
    uint32_t new_unique_id();
    // Ids a read document holds: the counters move past them.
    void saw_slide_id(uint64_t id);
    void saw_unique_id(uint32_t id);

    // The warnings of the load that read it, kept for what it reads later (a
    // chart's workbook, read when its cells are asked for); let go when
    // disposed. (Both in warnings.cpp.)
    void keep_load_warnings(warnings::Context context);
    // Sends a warning of what is read later through the load's callback (none
    // kept: the current operation's). Whether one was kept.
    bool warn_as_loaded(warnings::Type type, std::string_view description_utf8);

private:
    std::recursive_mutex m_load_warnings_lock;  // a callback may read another workbook
    std::shared_ptr<warnings::Context> m_load_warnings;
    uint64_t m_last_slide = 255;
    uint64_t m_last_master = (uint64_t{1} << 31) - 1;
    uint32_t m_last_unique = 0;
};

// ---------------------------------------------------------------- the tree

// The model object behind a generated object (null: not modelled).
Node* node(gen::GenObject* object);
const Node* node(const gen::GenObject* object);

// The presentation whose tree holds `object`, by its owners (null: none).
Presentation* document_of(const gen::GenObject& object);
std::shared_ptr<gen::GenObject> document_holding(const gen::GenObject& object);
// The page whose tree holds `object` (itself for a page; null: none).
Page* page_of(const gen::GenObject& object);

// Every page of a document that has a slide id, in the document's order: its
// masters and their layouts, the layouts of no master, its slides and their
// notes slides, the notes master and the handout master.
std::vector<std::shared_ptr<gen::GenObject>> pages_of(const gen::GenObject& document);

// The slide size in points, as the presentation's slide size keeps it
// (720 x 540 without one).
void slide_size(const gen::GenObject& presentation, double& width, double& height);

// Gives the owners a document read left unset (the objects are filled, not
// yet owned), and the ids its pages and shapes lack or hold twice; a
// document whose tree is deeper than kMaxDepth is damaged.
constexpr std::size_t kMaxDepth = 4096;
void attach_read_document(Presentation& document);
// Whether some object of the graph is more than `limit` references away from `root`.
bool deeper_than(const gen::GenObject& root, std::size_t limit);

// ---------------------------------------------------------------- ids

uint64_t slide_id_of(const gen::GenObject& page);
uint32_t unique_id_of(gen::GenObject& shape);
uint32_t shape_id_of(gen::GenObject& shape);
// A shape placed anew in its list takes the next id of its page.
void renew_shape_id(gen::GenObject& shape);

}  // namespace velmora::standin::model
