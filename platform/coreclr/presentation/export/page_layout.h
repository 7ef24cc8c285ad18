// What an exported page holds round its slide: a frame, and the notes laid
// out under it as the options' notes layout asks (the whole notes, or what
// one slide height below it holds).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "presentation/document/presentation_model.h"

namespace velmora::standin::presentation::exporting {

struct NotesBlock {
    std::vector<std::string> lines;  // empty: no notes under the slide
    double height = 0;               // points added below the slide
};

// The notes block of `slide` on a page `width` x `height` points, measured
// with `cr`'s font machinery; `options` hold the notes layout (null: none).
NotesBlock notes_block(cairo_t* cr, const gen::GenObject& slide, const gen::GenObject* options, double width,
                       double height);

// Draws `block` under a slide of `width` x `height` points.
void draw_notes(cairo_t* cr, const NotesBlock& block, double height);

// Draws a thin black frame round a slide of `width` x `height` points.
void draw_slide_frame(cairo_t* cr, double width, double height);

}  // namespace velmora::standin::presentation::exporting
