// The SmartArt delegates the stand-in gives itself: a diagram's node
// collections (its roots, and every node as it stands when read), a node's
// place in its tree (level, position, removal), its children and shapes, the
// collections' edits, and a node shape's text frame (its node's).
#include <cmath>

#include "gen_ns_smartart_delegates.h"
#include "gen_smartart_diagrams_delegates.h"
#include "gen_smartart_shapes_delegates.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/smartart/smartart_tree.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sa = velmora::standin::smartart;
namespace ens = velmora::standin::enums::Velmora::Dudeze::SmartArt;
namespace of = velmora::standin::of;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::drop;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::set_objects;

// A diagram's nodes, depth first, as they stand when the view is made: it
// owns none of them; its edits act on the tree and renew it.
class AllNodes : public gs::GenObject {
public:
    explicit AllNodes(const Gen& diagram) : GenObject(sa::kNodes), m_diagram(diagram) { renew(); }
    AllNodes(const AllNodes&) = default;
    bool owns_items() const override { return false; }
    std::shared_ptr<gs::GenObject> copy_alone() const override { return std::make_shared<AllNodes>(*this); }
    Gen diagram() const { return m_diagram.lock(); }
    void renew() {
        Items items;
        if (Gen d = diagram())
            for (const Gen& node : sa::all_nodes(*d)) items.emplace_back(std::in_place_type<ObjectPtr>, node);
        set_items(std::move(items));
    }

private:
    std::weak_ptr<gs::GenObject> m_diagram;
};

// The collection a new node of `collection` goes into: itself, or for the
// view of all nodes its diagram's roots.
Gen target_of(const Gen& collection) {
    if (auto* view = dynamic_cast<AllNodes*>(collection.get())) {
        Gen diagram = view->diagram();
        return diagram ? sa::roots_of(*diagram) : nullptr;
    }
    return collection;
}

void renew_view(const Gen& collection) {
    if (auto* view = dynamic_cast<AllNodes*>(collection.get())) view->renew();
}

void add_node(Call& c, void* h, int32_t position, bool at_end, Out* r) {
    guarded(c, [&] {
        Gen self = gs::self(h);
        Gen into = target_of(self);
        if (!into) throw DotNetException{"System.InvalidOperationException", "The diagram of these nodes is gone."};
        std::size_t count = into->item_count();
        if (!at_end) check_index(position, count, true);
        Gen node = sa::new_node();
        into->insert_item(at_end ? count : static_cast<std::size_t>(position), ObjectPtr(node));
        renew_view(self);
        set_result(r, node);
    });
}

// Takes the node out of whatever collection holds it; false when none does.
bool take_out(const gs::GenObject& node) {
    gs::GenObject* list = sa::collection_holding(node);
    return list && drop(*list, &node);
}

void own_text_frame(Call& c, void* h, Out* r) {
    guarded(c, [&] {
        Gen shape = gs::self(h);
        gs::GenObject* node = sa::node_of_shape(*shape);
        if (!node) {
            set_result(r, velmora::standin::text::ensure_frame(*shape));
            return;
        }
        sa::shapes_of(*node);
        set_result(r, velmora::standin::text::frame_of(*node));
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArt {
void get_AllNodes(Call& c, void* h, Out* r) {
    guarded(c, [&] { set_result(r, std::make_shared<AllNodes>(gs::self(h))); });
}
void get_Nodes(Call& c, void* h, Out* r) {
    guarded(c, [&] { set_result(r, sa::roots_of(*gs::self(h))); });
}
void set_Layout(Call& c, void* h, int32_t value) {
    guarded(c, [&] {
        Gen diagram = gs::self(h);
        model::set(*diagram, of::SmartArt::SmartArt::Layout, static_cast<int64_t>(value));
        sa::arrange(*diagram);
    });
}
int32_t get_QuickStyle(Call& c, void* h) {
    return guarded(c, int32_t{0}, [&] {
        return static_cast<int32_t>(model::get(*gs::self(h), of::SmartArt::SmartArt::QuickStyle));
    });
}
int32_t get_ColorStyle(Call& c, void* h) {
    return guarded(c, int32_t{0}, [&] {
        return static_cast<int32_t>(
            model::get_or(*gs::self(h), of::SmartArt::SmartArt::ColorStyle, ens::SmartArtColorType::ColoredFillAccent1));
    });
}
void set_IsReversed(Call& c, void* h, bool value) {
    guarded(c, [&] {
        Gen diagram = gs::self(h);
        model::set(*diagram, field::IsReversed, value);
        sa::arrange(*diagram);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArt

namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArtNode {
uint8_t call_000_Remove(Call& c, void* h) {
    return guarded(c, uint8_t{0}, [&] { return static_cast<uint8_t>(take_out(*gs::self(h))); });
}
void get_ChildNodes(Call& c, void* h, Out* r) {
    guarded(c, [&] { set_result(r, sa::children_of(*gs::self(h))); });
}
void get_Shapes(Call& c, void* h, Out* r) {
    guarded(c, [&] { set_result(r, sa::shapes_of(*gs::self(h))); });
}
int32_t get_Level(Call& c, void* h) {
    return guarded(c, int32_t{0}, [&] { return sa::level_of(*gs::self(h)); });
}
int32_t get_Position(Call& c, void* h) {
    return guarded(c, int32_t{0}, [&] {
        Gen node = gs::self(h);
        gs::GenObject* list = sa::collection_holding(*node);
        return static_cast<int32_t>(list ? position_of(*list, node.get()) : -1);
    });
}
// Moves the node among its siblings; the others keep their order.
void set_Position(Call& c, void* h, int32_t value) {
    guarded(c, [&] {
        Gen node = gs::self(h);
        gs::GenObject* list = sa::collection_holding(*node);
        if (!list) throw DotNetException{"System.InvalidOperationException", "The node is in no collection."};
        check_index(value, list->item_count(), false);
        std::vector<Gen> siblings = objects(*list);
        siblings.erase(siblings.begin() + position_of(*list, node.get()));
        siblings.insert(siblings.begin() + value, node);
        set_objects(*list, siblings);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArtNode

namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArtNodeCollection {
void call_000_RemoveNode(Call& c, void* h, int32_t index) {
    guarded(c, [&] {
        Gen self = gs::self(h);
        check_index(index, self->item_count(), false);
        take_out(*objects(*self)[static_cast<std::size_t>(index)]);
        renew_view(self);
    });
}
void call_001_RemoveNode(Call& c, void* h, const gs::VariantArg* node) {
    guarded(c, [&] {
        Gen self = gs::self(h);
        Gen which = required(node, "node");
        if (position_of(*self, which.get()) < 0)
            throw DotNetException{"System.ArgumentException", "The node is not in this collection. (Parameter 'node')"};
        take_out(*which);
        renew_view(self);
    });
}
void call_000_AddNode(Call& c, void* h, Out* r) { add_node(c, h, 0, true, r); }
void call_000_AddNodeByPosition(Call& c, void* h, int32_t position, Out* r) { add_node(c, h, position, false, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArtNodeCollection

namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArtShape {
void get_TextFrame(Call& c, void* h, Out* r) { own_text_frame(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SmartArt::SmartArtShape
