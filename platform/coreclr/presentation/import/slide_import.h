// What slides made from other documents hold: a PDF page's picture in a
// picture frame, an HTML document's blocks as the paragraphs of a text box.
#pragma once

#include <vector>

#include "gen/shim_support.h"
#include "presentation/document/pdf_pages.h"
#include "presentation/import/html_reader.h"

namespace velmora::standin::import {

// Puts a picture frame showing the page (its picture added to the
// document's images) onto `slide`, a slide of `document`. An empty picture
// adds nothing.
void add_page_picture(gen::GenObject& document, gen::GenObject& slide, const pdf::PagePicture& page);

// Puts a text box over the slide (a margin round it) holding one paragraph a
// block: headings bold and larger, list items bulleted at their depth, runs
// bold, italic and underlined as read. No blocks add nothing.
void add_text_box(gen::GenObject& slide, const std::vector<html::Block>& blocks, double slide_width,
                  double slide_height);

}  // namespace velmora::standin::import
