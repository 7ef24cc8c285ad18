// The node tree of a SmartArt diagram: the diagram's "Nodes" collection of
// root nodes, each node's "ChildNodes", its place (level, position) read
// from its owners, and the shapes that draw the nodes, laid out by the
// diagram's layout family inside the diagram's frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::smartart {

using Gen = std::shared_ptr<gen::GenObject>;

inline constexpr const char* kDiagram = "Velmora.Dudeze.SmartArt.SmartArt";
inline constexpr const char* kNode = "Velmora.Dudeze.SmartArt.SmartArtNode";
inline constexpr const char* kNodes = "Velmora.Dudeze.SmartArt.SmartArtNodeCollection";
inline constexpr const char* kShape = "Velmora.Dudeze.SmartArt.SmartArtShape";
inline constexpr const char* kShapes = "Velmora.Dudeze.SmartArt.SmartArtShapeCollection";

// A new diagram's root nodes (empty nodes, until it is given others).
inline constexpr int kDefaultRoots = 3;

bool is_diagram(const gen::GenObject& object);
bool is_node(const gen::GenObject& object);

// The diagram's root nodes (made with kDefaultRoots nodes when first read),
// a node's children (made empty when first read).
Gen roots_of(gen::GenObject& diagram);
Gen children_of(gen::GenObject& node);
Gen new_node();

// Where a node stands: the collection holding it, the node or diagram
// holding that collection (null when the node is in no tree).
gen::GenObject* collection_holding(const gen::GenObject& node);
gen::GenObject* parent_of(const gen::GenObject& node);   // a node or the diagram
gen::GenObject* diagram_of(const gen::GenObject& node);
// 1 for a root node; 0 for a node in no diagram.
int32_t level_of(const gen::GenObject& node);

// Levels of nodes a diagram holds at the most: a package whose nodes nest
// deeper is damaged, a diagram nested deeper is not saved as one.
inline constexpr int32_t kMaxSmartArtDepth = 256;
// Nodes a diagram holds at the most, the same way (each node, its text and
// its shape take some 20 KB once read).
inline constexpr std::size_t kMaxSmartArtNodes = 4096;

// Every node, depth first, parents before their children (down to
// kMaxSmartArtDepth levels).
std::vector<Gen> all_nodes(gen::GenObject& diagram);
// The same nodes with their level (1 for a root), their parent (null for a
// root) and their place in their collection, found in one walk.
struct PlacedNode {
    Gen node;
    int32_t level;
    gen::GenObject* parent;
    std::size_t position;
};
std::vector<PlacedNode> placed_nodes(gen::GenObject& diagram);
// The most levels the diagram's nodes nest (0: no node), counted past
// kMaxSmartArtDepth up to kMaxSmartArtDepth + 1.
int32_t depth_of(gen::GenObject& diagram);
// Refuses (InvalidOperationException) to save a diagram a reader would
// refuse: nested deeper than kMaxSmartArtDepth or of more than
// kMaxSmartArtNodes nodes.
void check_savable(gen::GenObject& diagram);

// Gives every node its one shape (their text frame the node's) and lays the
// shapes out in the diagram's frame (coordinates relative to the diagram):
// layouts named VERTICAL..., and the stacked, lined, hierarchy and table
// lists stack the nodes as a list, indented by level; the hierarchies and
// organisation charts put each level in a row, every node centred over its
// leaves; every other layout sets the root nodes side by side, each root's
// descendants stacked under it. A reversed diagram runs its rows from right
// to left.
void arrange(gen::GenObject& diagram);
// The node's shapes collection, arranged with its diagram first.
Gen shapes_of(gen::GenObject& node);
// The shapes of the diagram's nodes, arranged, in node order.
std::vector<Gen> node_shapes(gen::GenObject& diagram);
// The node a SmartArt shape draws (null: none).
gen::GenObject* node_of_shape(const gen::GenObject& shape);

// A diagram read from a package keeps the drawing its producer stored with
// it (a shape list, kStoredDrawing) and what that drawing was drawn from
// (kStoredState, drawn_state() at the read).
inline constexpr const char* kStoredDrawing = "StoredDrawing";
inline constexpr const char* kStoredState = "StoredDrawingState";
// The nodes' levels and texts, the layout, styles, direction and size.
std::u16string drawn_state(gen::GenObject& diagram);
// The stored drawing's shapes while the diagram is as it was read (null:
// none stored, or the diagram has changed since).
Gen stored_drawing(gen::GenObject& diagram);

}  // namespace velmora::standin::smartart
