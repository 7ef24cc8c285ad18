// The layers of a slide picture that other parts of the model draw: a
// shape's fill and line, a page's background and a shape's text. The slide
// renderer builds each shape's outline as cairo's current path, under a
// transform that maps the shape's box (points) to the page, then asks these
// layers; a layer that answers false leaves the renderer's default (the
// shape style's colours, a white background).
#pragma once

#include <cairo.h>

#include <optional>

#include "presentation/lines/line_model.h"
#include "presentation/model/model.h"
#include "presentation/shapes/shape_geometry.h"

namespace velmora::standin::render {

// A shape's box in the coordinates the renderer draws it in (points).
using Box = shapes::Rect;

// A shape's effective fill and line, resolved once for all its outlines;
// `adjusted` where a filled rectangle takes whole pixels (an OpenDocument's
// polygon or path, whose points LibreOffice's documents give as they stand).
struct Look {
    fill::Fill fill;
    lines::Line line;
    bool adjusted = false;
};
Look look_of(const model::Shape& shape);
// A grey laid translucently over what a fill paints (a path's shading):
// 0 black, 1 white; `alpha` 0 lays nothing.
struct Overlay {
    double grey = 0, alpha = 0;
};
// Fills the current path (kept) with the shape's effective fill, then the
// overlay over it where the fill painted; true when the shape's fill decided
// what to draw (a "no fill" draws nothing).
bool paint_fill(cairo_t* cr, const Look& look, const Box& box, Overlay overlay = {});
// Strokes the current path (kept) with the shape's effective line, arrow
// heads included; true when the shape's line decided what to draw.
bool paint_line(cairo_t* cr, const Look& look, const Box& box);
// A device pixel's width in user space: a hairline's (a line of width 0).
double device_pixel(cairo_t* cr);
// Sets a line's preset or custom dashes (in multiples of its width), solid
// where it has none.
void set_dashes(cairo_t* cr, const lines::Line& line);
// Paints the page's own background over (0, 0, width, height); true when
// the page (or what it follows) has one.
bool paint_background(cairo_t* cr, const model::Page& page, double width, double height);
// Whether a shape comes from an OpenDocument presentation.
bool from_odp_document(const model::Shape& shape);
// The label's width an OpenDocument's listed paragraph was read with, while
// its margin and indent are those read (nullopt: none), as the OpenDocument
// reader installs it.
using ListedLabel = std::optional<double> (*)(gen::GenObject& paragraph);
void install_listed_label(ListedLabel reader);
std::optional<double> listed_label_of(gen::GenObject& paragraph);
// Draws the shape's text inside its box. The transform in force turns with
// the shape but is not mirrored by its flips.
void draw_text(cairo_t* cr, const model::Shape& shape, const Box& box);
// How far the text layer shrinks the shape's text to fit in its box when
// its autofit asks it: the font's scale and the line spacing's reduction,
// each a fraction (1 and 0: not shrunk).
struct Shrink {
    double font_scale = 1, spacing_reduction = 0;
};
Shrink text_shrink(const model::Shape& shape, const Box& box);
// Whether a text frame's shape is the size it was read at, its package's
// shrink scale holding for it (true when none was read).
bool shrink_frame_as_read(const gen::GenObject& frame);
// The height the shape's horizontal text takes laid out in a box `width`
// wide, its top and bottom margins included (0: no such text).
double text_height(cairo_t* cr, const model::Shape& shape, double width);

}  // namespace velmora::standin::render
