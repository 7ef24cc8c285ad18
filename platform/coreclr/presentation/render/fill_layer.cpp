// A shape's fill and a page's background as their formats give them. Until
// the fill formats are modelled, nothing here decides.
#include "presentation/render/layers.h"

namespace velmora::standin::render {

bool paint_fill(cairo_t*, const model::Shape&, const Box&) { return false; }
bool paint_background(cairo_t*, const model::Page&, double, double) { return false; }

}  // namespace velmora::standin::render
