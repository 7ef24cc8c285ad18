// A shape's text laid out in its box. Until text frames are modelled, a
// shape draws no text.
#include "presentation/render/layers.h"

namespace velmora::standin::render {

void draw_text(cairo_t*, const model::Shape&, const Box&) {}

}  // namespace velmora::standin::render
