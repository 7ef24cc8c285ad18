// Shapes' 3-D drawn under their camera and light rig: an oblique camera
// sweeps the extrusion's sides back along its direction (smaller at the back
// in perspective), a turned one (its rotation, else its preset's) projects the
// whole shape, its front and text among it; each side shaded flat by how it
// faces the light rig's direction (the rig's rotation turning it); the bottom
// bevel a rim around the back, the top bevel a rim inside the front lit from
// the rig's side; the contour a band of its width and colour around the faces.
#pragma once

#include <cairo.h>

#include <optional>

#include "presentation/model/model.h"

namespace velmora::standin::render {

// How a turned camera (or its zoom) shows the shape's front: a device-space
// map to follow the shape's transform (the current one, over a box of width
// by height); none where the front is drawn as it is. Not shown: the front
// seen edge-on, or from behind a shape with depth.
struct CameraTurn {
    cairo_matrix_t map;
    bool shown = true;
};
std::optional<CameraTurn> camera_turn(cairo_t* cr, const gen::GenObject& shape, double width, double height);
// The contour and the extrusion behind the shape's filled outlines (the
// current path, under the shape's transform, over a box of width by height);
// the path is kept.
void paint_extrusion(cairo_t* cr, const gen::GenObject& shape, double width, double height);
// The top bevel inside the outline (the current path, kept).
void paint_bevel(cairo_t* cr, const gen::GenObject& shape);

}  // namespace velmora::standin::render
