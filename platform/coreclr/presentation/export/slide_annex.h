// The notes and comments an exported page shows beside its slide, as the
// options' notes-and-comments layout places them: notes under the slide,
// comments under it or in an area on its right.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "presentation/document/presentation_model.h"

namespace velmora::standin::presentation::exporting {

struct SlideAnnex {
    std::vector<std::string> notes;     // lines under the slide
    std::vector<std::string> comments;  // lines under the notes, or on the right
    bool comments_right = false;
    double notes_height = 0;   // room of the notes under the slide
    double bottom_height = 0;  // room under the slide, notes and comments
    double right_width = 0;    // room on its right
    double page_height = 0;    // the whole page's
    bool fill_comments = false;
    double fill[4] = {0, 0, 0, 0};  // RGBA of the comments area
};

// What the page of `slide` (`width` x `height` points) of `presentation`
// shows beside it under the layout of `options` (null: nothing).
SlideAnnex slide_annex(cairo_t* cr, const gen::GenObject& presentation, const gen::GenObject& slide,
                       const gen::GenObject* options, double width, double height);

// Draws the annex next to the slide drawn at the page's origin.
void draw_slide_annex(cairo_t* cr, const SlideAnnex& annex, double width, double height);

}  // namespace velmora::standin::presentation::exporting
