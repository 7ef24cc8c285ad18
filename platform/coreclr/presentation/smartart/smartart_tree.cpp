// The node tree of a SmartArt diagram and the layout of its node shapes.
#include "presentation/smartart/smartart_tree.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "gen_ns_smartart_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "presentation/model/model.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "presentation/model/values.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::smartart {

namespace {

namespace en = enums::Velmora::Dudeze;
namespace ens = enums::Velmora::Dudeze::SmartArt;
using model::int_of;
using model::objects;
using model::property;

// A node's shape: a shape of the slide's model whose text frame is its
// node's (held, not owned: the node owns it).
class NodeShape : public model::NodeOf<NodeShape, model::Shape> {
public:
    NodeShape() : NodeOf(kShape, model::Kind::auto_shape) {}
    bool owns_named(const gen::PropertyName& name) const override {
        return name.name != prop::TextFrame && model::Shape::owns_named(name);
    }
};

Gen new_shape() { return std::make_shared<NodeShape>(); }

Gen new_collection(const char* type) { return std::make_shared<gen::GenObject>(type); }
Gen new_nodes() { return new_collection(kNodes); }
Gen new_shapes() { return new_collection(kShapes); }

// ORGANIZATION_CHART_LAYOUT's Initial; a node is neither assistant nor hidden.
Gen make_node() {
    auto node = std::make_shared<gen::GenObject>(kNode);
    model::set(*node, field::OrganizationChartLayout, ens::OrganizationChartLayoutType::Initial);
    model::set(*node, field::IsAssistant, false);
    model::set(*node, field::IsHidden, false);
    return node;
}

const bool registered = [] {
    gen::register_object_maker(kShape, &new_shape);
    gen::register_object_maker(kNode, &make_node);
    gen::register_object_maker("Velmora.Dudeze.SmartArt.ISmartArtNode", &make_node);
    gen::register_object_maker("Velmora.Dudeze.SmartArt.ISmartArtNodeCollection", &new_nodes);
    gen::register_object_maker("Velmora.Dudeze.SmartArt.ISmartArtShapeCollection", &new_shapes);
    return true;
}();

Gen held_or_made(gen::GenObject& owner, const char* name, Gen (*make)()) {
    if (Gen held = property(owner, name)) return held;
    Gen made = make();
    owner.set(name, ObjectPtr(made));
    return made;
}

// Follows only what each collection and node owns: owners form a tree, so
// a damaged document whose collections name one another cannot loop here.
// Depth first with a stack of its own, at most `limit` levels below
// `collection`; `visit` takes each node with its level, parent and place.
template <typename Visit>
void walk(gen::GenObject& collection, int32_t level, gen::GenObject* parent, int32_t limit, Visit&& visit) {
    struct Open {
        std::vector<Gen> items;
        std::size_t next;
        gen::GenObject* collection;
        gen::GenObject* parent;
        int32_t level;
    };
    std::vector<Open> stack;
    stack.push_back({objects(collection), 0, &collection, parent, level});
    while (!stack.empty()) {
        Open& open = stack.back();
        if (open.next == open.items.size()) {
            stack.pop_back();
            continue;
        }
        const std::size_t position = open.next++;
        Gen node = open.items[position];
        if (node->owner() != open.collection) continue;
        const int32_t at = open.level;
        visit(node, at, open.parent, position);
        Gen children = model::get(*node, field::ChildNodes);
        if (children && children->owner() == node.get() && at < limit)
            stack.push_back({objects(*children), 0, children.get(), node.get(), at + 1});
    }
}

void walk(gen::GenObject& collection, std::vector<Gen>& out, int32_t level) {
    walk(collection, level, nullptr, kMaxSmartArtDepth, [&](const Gen& node, int32_t, gen::GenObject*, std::size_t) {
        out.push_back(node);
    });
}

using Layout = struct ens::SmartArtLayoutType;

// The layouts that stack their nodes as a list.
constexpr int64_t kListLayouts[] = {Layout::HierarchyList, Layout::LinedList, Layout::StackedList, Layout::TableList,
    Layout::VerticalAccentList, Layout::VerticalArrowList, Layout::VerticalBendingProcess, Layout::VerticalBlockList,
    Layout::VerticalBoxList, Layout::VerticalBulletList, Layout::VerticalChevronList, Layout::VerticalCircleList,
    Layout::VerticalCurvedList, Layout::VerticalEquation, Layout::VerticalPictureAccentList,
    Layout::VerticalPictureList, Layout::VerticalProcess};

// The hierarchies and organisation charts.
constexpr int64_t kTreeLayouts[] = {Layout::CirclePictureHierarchy, Layout::HalfCircleOrganizationChart,
    Layout::Hierarchy, Layout::HorizontalHierarchy, Layout::HorizontalLabeledHierarchy,
    Layout::HorizontalMultiLevelHierarchy, Layout::HorizontalOrganizationChart, Layout::LabeledHierarchy,
    Layout::NameandTitleOrganizationChart, Layout::OrganizationChart, Layout::TableHierarchy,
    Layout::PictureOrganizationChart};

template <std::size_t N>
bool one_of(const int64_t (&layouts)[N], int64_t layout) {
    return std::find(std::begin(layouts), std::end(layouts), layout) != std::end(layouts);
}

// A ROUND_CORNER_RECTANGLE until the caller gives another type.

Gen shape_of(gen::GenObject& node) {
    Gen shapes = held_or_made(node, prop::Shapes, &new_shapes);
    std::vector<Gen> list = objects(*shapes);
    Gen shape = list.empty() ? nullptr : list.front();
    if (!shape || !dynamic_cast<NodeShape*>(shape.get())) {
        shape = new_shape();
        model::set(*shape, field::ShapeType, en::ShapeType::RoundCornerRectangle);
        shapes->set_items({ObjectPtr(shape)});
    } else if (list.size() > 1) {
        shapes->set_items({ObjectPtr(shape)});
    }
    Gen frame = text::ensure_frame(node);
    if (model::get(*shape, field::TextFrame) != frame) model::set(*shape, field::TextFrame, ObjectPtr(frame));
    return shape;
}

void place(gen::GenObject& shape, double x, double y, double width, double height) {
    model::set(shape, of::SmartArt::SmartArtShape::X, x);
    model::set(shape, of::SmartArt::SmartArtShape::Y, y);
    model::set(shape, of::SmartArt::SmartArtShape::Width, std::max(0.0, width));
    model::set(shape, of::SmartArt::SmartArtShape::Height, std::max(0.0, height));
}

// A tree's boxes: one row per level, every leaf a slot of its own across,
// each node centred over the slots of its leaves; walked with a stack of
// its own, nodes below depth_limit levels counted as leaves.
struct TreeRows {
    double slot, row, gap, width;
    bool mirrored;  // a reversed diagram: right to left
    std::size_t depth_limit;

    // Depth first, each node after its children: `done(node, first, next,
    // depth)` with the slots [first, next) of its leaves.
    template <typename Done>
    void walk(const std::vector<Gen>& roots, Done&& done) const {
        struct Open {
            Gen node;
            std::vector<Gen> children;
            std::size_t next_child;
            double first;
            std::size_t depth;
        };
        double next = 0;
        for (const Gen& root : roots) {
            std::vector<Open> stack;
            stack.push_back({root, owned_children(*root), 0, next, 0});
            while (!stack.empty()) {
                Open& top = stack.back();
                const bool leaf = top.children.empty() || top.depth >= depth_limit;
                if (!leaf && top.next_child < top.children.size()) {
                    Gen child = top.children[top.next_child++];
                    const std::size_t depth = top.depth + 1;
                    stack.push_back({child, owned_children(*child), 0, next, depth});
                    continue;
                }
                if (leaf) next += 1;
                done(*top.node, top.first, next, top.depth);
                stack.pop_back();
            }
        }
    }
    // The slots (leaves) and rows (levels) the roots take.
    void measure(const std::vector<Gen>& roots, std::size_t& slots, std::size_t& rows) const {
        double used = 0;
        rows = 1;
        walk(roots, [&](gen::GenObject&, double, double next, std::size_t depth) {
            used = next;
            rows = std::max(rows, depth + 1);
        });
        slots = static_cast<std::size_t>(used);
    }
    void lay(const std::vector<Gen>& roots) const {
        walk(roots, [&](gen::GenObject& node, double first, double next, std::size_t depth) {
            const double centre = (first + next) / 2 * slot;
            const double x = centre - slot / 2 + gap, w = slot - 2 * gap;
            place(*shape_of(node), mirrored ? width - x - w : x, row * static_cast<double>(depth) + gap, w, row - 2 * gap);
        });
    }
    static std::vector<Gen> owned_children(gen::GenObject& node) {
        std::vector<Gen> out;
        Gen children = model::get(node, field::ChildNodes);
        if (children && children->owner() == &node)
            for (const Gen& child : objects(*children))
                if (child->owner() == children.get()) out.push_back(child);
        return out;
    }
};

}  // namespace

bool is_diagram(const gen::GenObject& object) { return gen::is_assignable(object.type_name(), "Velmora.Dudeze.SmartArt.ISmartArt"); }
bool is_node(const gen::GenObject& object) { return gen::is_assignable(object.type_name(), "Velmora.Dudeze.SmartArt.ISmartArtNode"); }

Gen new_node() { return make_node(); }

Gen roots_of(gen::GenObject& diagram) {
    if (Gen held = model::get(diagram, field::Nodes)) return held;
    Gen roots = new_nodes();
    for (int i = 0; i < kDefaultRoots; ++i) roots->add_item(ObjectPtr(make_node()));
    model::set(diagram, field::Nodes, ObjectPtr(roots));
    return roots;
}

Gen children_of(gen::GenObject& node) { return held_or_made(node, prop::ChildNodes, &new_nodes); }

gen::GenObject* collection_holding(const gen::GenObject& node) {
    gen::GenObject* list = node.owner();
    return list && list->type_name() == kNodes && model::position_of(*list, &node) >= 0 ? list : nullptr;
}

gen::GenObject* parent_of(const gen::GenObject& node) {
    gen::GenObject* list = collection_holding(node);
    gen::GenObject* up = list ? list->owner() : nullptr;
    if (!up) return nullptr;
    const char* name = is_diagram(*up) ? prop::Nodes : is_node(*up) ? prop::ChildNodes : nullptr;
    return name && property(*up, name).get() == list ? up : nullptr;
}

gen::GenObject* diagram_of(const gen::GenObject& node) {
    const gen::GenObject* at = &node;
    for (std::size_t depth = 0; at && depth <= model::kMaxDepth; ++depth) {
        gen::GenObject* up = parent_of(*at);
        if (up && is_diagram(*up)) return up;
        at = up;
    }
    return nullptr;
}

int32_t level_of(const gen::GenObject& node) {
    const gen::GenObject* at = &node;
    for (int32_t level = 1; at && level <= static_cast<int32_t>(model::kMaxDepth); ++level) {
        gen::GenObject* up = parent_of(*at);
        if (!up) return 0;
        if (is_diagram(*up)) return level;
        at = up;
    }
    return 0;
}

std::vector<Gen> all_nodes(gen::GenObject& diagram) {
    std::vector<Gen> out;
    walk(*roots_of(diagram), out, 1);
    return out;
}

std::vector<PlacedNode> placed_nodes(gen::GenObject& diagram) {
    std::vector<PlacedNode> out;
    walk(*roots_of(diagram), 1, nullptr, kMaxSmartArtDepth,
         [&](const Gen& node, int32_t level, gen::GenObject* parent, std::size_t position) {
             out.push_back({node, level, parent, position});
         });
    return out;
}

void check_savable(gen::GenObject& diagram) {
    auto refuse = [](const std::string& why) {
        throw DotNetException{"System.InvalidOperationException", "A SmartArt diagram's nodes " + why + " and cannot be saved."};
    };
    if (depth_of(diagram) > kMaxSmartArtDepth) refuse("nest more than " + std::to_string(kMaxSmartArtDepth) + " deep");
    if (placed_nodes(diagram).size() > kMaxSmartArtNodes)
        refuse("number more than " + std::to_string(kMaxSmartArtNodes));
}

int32_t depth_of(gen::GenObject& diagram) {
    int32_t most = 0;
    walk(*roots_of(diagram), 1, nullptr, kMaxSmartArtDepth + 1,
         [&](const Gen&, int32_t level, gen::GenObject*, std::size_t) { most = std::max(most, level); });
    return most;
}

void arrange(gen::GenObject& diagram) {
    shapes::Frame f = shapes::frame_of(diagram);
    const double width = f.width, height = f.height;
    std::vector<PlacedNode> nodes = placed_nodes(diagram);
    if (nodes.empty()) return;
    const int64_t layout = model::get_or(diagram, of::SmartArt::SmartArt::Layout, 0);
    if (one_of(kListLayouts, layout)) {
        const double row = height / static_cast<double>(nodes.size()), gap = row * 0.05;
        const double step = std::min(width * 0.08, width / 2 / 8);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            double indent = std::min(width / 2, step * std::max(0, nodes[i].level - 1));
            place(*shape_of(*nodes[i].node), indent, row * static_cast<double>(i) + gap, width - indent, row - 2 * gap);
        }
        return;
    }
    Gen held = roots_of(diagram);
    std::vector<Gen> roots = objects(*held);
    roots.erase(std::remove_if(roots.begin(), roots.end(), [&](const Gen& n) { return n->owner() != held.get(); }),
                roots.end());
    if (roots.empty()) return;
    const bool reversed = model::get(diagram, of::SmartArt::SmartArt::IsReversed);
    if (one_of(kTreeLayouts, layout)) {
        TreeRows tree{0, 0, 0, width, reversed, kMaxSmartArtDepth - 1};
        std::size_t slots = 0, depth = 1;
        tree.measure(roots, slots, depth);
        tree.slot = width / static_cast<double>(slots);
        tree.row = height / static_cast<double>(depth);
        tree.gap = std::min(tree.slot, tree.row) * 0.05;
        tree.lay(roots);
        return;
    }
    // the same gap between the boxes across and down, and at the edges
    const double column = width / static_cast<double>(roots.size());
    const double gap = std::min(column, height) * 0.05;
    for (std::size_t j = 0; j < roots.size(); ++j) {
        std::vector<Gen> stack{roots[j]};
        Gen children = model::get(*roots[j], field::ChildNodes);
        if (children && children->owner() == roots[j].get()) walk(*children, stack, 2);
        const std::size_t at = reversed ? roots.size() - 1 - j : j;
        const double count = static_cast<double>(stack.size());
        const double item = (height - gap * (count + 1)) / count, x = column * static_cast<double>(at) + gap;
        for (std::size_t i = 0; i < stack.size(); ++i)
            place(*shape_of(*stack[i]), x, gap + (item + gap) * static_cast<double>(i), column - 2 * gap, item);
    }
}

Gen shapes_of(gen::GenObject& node) {
    if (gen::GenObject* diagram = diagram_of(node)) arrange(*diagram);
    else shape_of(node);
    return model::get(node, field::Shapes);
}

std::vector<Gen> node_shapes(gen::GenObject& diagram) {
    arrange(diagram);
    std::vector<Gen> out;
    for (const Gen& node : all_nodes(diagram)) out.push_back(shape_of(*node));
    return out;
}

gen::GenObject* node_of_shape(const gen::GenObject& shape) {
    gen::GenObject* list = shape.owner();
    gen::GenObject* node = list ? list->owner() : nullptr;
    return node && is_node(*node) && model::get(*node, field::Shapes).get() == list ? node : nullptr;
}

std::u16string drawn_state(gen::GenObject& diagram) {
    std::u16string out;
    auto number = [&](double v) {
        std::string t = std::to_string(v);
        out.append(t.begin(), t.end());
        out += u'|';
    };
    const shapes::Frame f = shapes::frame_of(diagram);
    number(f.width);
    number(f.height);
    for (const char* name : {prop::Layout, prop::QuickStyle, prop::ColorStyle}) number(static_cast<double>(int_of(diagram, name)));
    out += model::get(diagram, of::SmartArt::SmartArt::IsReversed) ? u'R' : u'-';
    for (const PlacedNode& placed : placed_nodes(diagram)) {
        number(placed.level);
        if (Gen frame = text::frame_of(*placed.node)) out += text::frame_text(*frame);
        out += u'\n';
    }
    return out;
}

Gen stored_drawing(gen::GenObject& diagram) {
    Gen shapes = property(diagram, kStoredDrawing);
    if (!shapes) return nullptr;
    gen::Value state = diagram.get(kStoredState);
    auto* text = std::get_if<std::u16string>(&state);
    return text && *text == drawn_state(diagram) ? shapes : nullptr;
}

}  // namespace velmora::standin::smartart
