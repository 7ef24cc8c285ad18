// SmartArt on a slide picture: the drawing stored with a diagram read from a
// package while the diagram is as read, else the node shapes arranged from
// its node tree; each drawn as a shape of its own in the diagram's box.
#include "presentation/render/smartart_render.h"

#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/smartart/smartart_tree.h"

namespace model = velmora::standin::model;

namespace velmora::standin::render {

using smartart::Gen;

void draw_smart_art(const gen::GenObject& shape, const cairo_matrix_t& base, const LeafDrawer& leaf) {
    if (!smartart::is_diagram(shape)) return;
    // laying the shapes out follows the tree as it stands; it changes no node
    auto& diagram = const_cast<gen::GenObject&>(shape);
    cairo_matrix_t box = shapes::frame_matrix(shapes::frame_of(shape)), inner;
    cairo_matrix_multiply(&inner, &box, &base);
    if (Gen stored = smartart::stored_drawing(diagram)) {
        for (const Gen& part : model::objects(*stored)) leaf(*part, inner);
        return;
    }
    for (const auto& part : smartart::node_shapes(diagram)) leaf(*part, inner);
}

}  // namespace velmora::standin::render
