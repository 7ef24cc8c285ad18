// Where a shape's text lies as the text layer draws it: the same layout,
// its runs handed over instead of drawn, measured in the shape's box.
#pragma once

#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::render {

// A rectangle in the coordinates of the shape's box: points from its
// top-left corner, before the shape turns or flips.
struct TextBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// The boxes of the runs `portion` is drawn in, in drawing order; none when
// it is not drawn (no shape holds it, or nothing of it is shown).
std::vector<TextBox> portion_boxes(const gen::GenObject& portion);
// The box around everything drawn of `paragraph`: its runs and bullets.
// Empty (zero) when nothing of it is drawn.
TextBox paragraph_box(const gen::GenObject& paragraph);
// The smallest box holding all of `boxes` (zero for none).
TextBox bounds_of(const std::vector<TextBox>& boxes);

}  // namespace velmora::standin::render
