// The slide renderer: every picture of a page or a shape (thumbnails,
// drawings onto a Graphics, SVG documents) is drawn by these, in the
// context's user space, one unit a point of the page.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::render {

// Draws a page of `width` x `height` points: its background, the shapes of
// the pages it follows that it shows (their placeholders not), then its own
// shapes in z-order.
void paint_page(cairo_t* cr, const gen::GenObject& page, double width, double height);
// What paint_page draws under the page's own shapes.
void paint_page_under(cairo_t* cr, const gen::GenObject& page, double width, double height);

// Draws one shape (a group with its shapes) where it stands on its page,
// under the groups that hold it.
void paint_shape(cairo_t* cr, const gen::GenObject& shape);

// An SVG document of `width` x `height` points of what `draw` paints.
std::vector<uint8_t> svg_document(double width, double height, const std::function<void(cairo_t*)>& draw);

}  // namespace velmora::standin::render
