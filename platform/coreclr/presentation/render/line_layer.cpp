// A shape's line as its line format gives it. Until the line formats are
// modelled, nothing here decides.
#include "presentation/render/layers.h"

namespace velmora::standin::render {

bool paint_line(cairo_t*, const model::Shape&, const Box&) { return false; }

}  // namespace velmora::standin::render
