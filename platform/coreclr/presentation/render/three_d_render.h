// Shapes' 3-D drawn under their camera and light rig: the extrusion's sides
// swept back along the direction the camera's preset or rotation sees the
// shape from (smaller at the back under a perspective camera), each side
// shaded flat by how it faces the light rig's direction; the bottom bevel a
// rim around the back, the top bevel a rim inside the front lit from the
// rig's side; the contour a band of its width and colour around the faces.
#pragma once

#include <cairo.h>

#include "presentation/model/model.h"

namespace velmora::standin::render {

// The contour and the extrusion behind the shape's filled outlines (the
// current path, under the shape's transform); the path is kept.
void paint_extrusion(cairo_t* cr, const gen::GenObject& shape);
// The top bevel inside the outline (the current path, kept).
void paint_bevel(cairo_t* cr, const gen::GenObject& shape);

}  // namespace velmora::standin::render
