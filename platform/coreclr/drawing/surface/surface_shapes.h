// The outlines of .NET's drawing calls as cairo paths in world coordinates:
// rectangles, GDI+ arcs and pies (angles measured on the ellipse, clockwise),
// Bézier chains, polylines and cardinal splines.
#pragma once

#include <cairo.h>

#include <vector>

#include "drawing/values/drawing_values.h"
#include "drawing/surface/surface_links.h"

namespace velmora::standin::drawing {

void add_rectangle(cairo_t* cr, double x, double y, double w, double h);
void add_ellipse(cairo_t* cr, double x, double y, double w, double h);
// An arc of the ellipse in the rectangle; `pie` joins its ends to the centre.
void add_arc(cairo_t* cr, double x, double y, double w, double h, double start, double sweep, bool pie);
// 1 + 3n points; ArgumentException otherwise.
void add_beziers(cairo_t* cr, const std::vector<PointFRec>& pts);
void add_lines(cairo_t* cr, const std::vector<PointFRec>& pts, bool closed);
// A cardinal spline through the points, from segment `offset` for
// `segments` segments (an open curve) or through all of them (closed).
void add_curve(cairo_t* cr, const std::vector<PointFRec>& pts, int offset, int segments, double tension, bool closed);
void add_outline(cairo_t* cr, const Outline& outline);

}  // namespace velmora::standin::drawing
