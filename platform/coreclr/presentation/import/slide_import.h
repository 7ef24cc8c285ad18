// What slides made from other documents hold: a PDF page's picture in a
// picture frame, an HTML document's blocks as the paragraphs of a text box
// and its images in picture frames.
#pragma once

#include <memory>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/document/pdf_pages.h"
#include "presentation/import/html_reader.h"

namespace velmora::standin::import {

// Puts a picture frame showing the page (its picture added to the
// document's images) onto `slide`, a slide of `document`. An empty picture
// adds nothing.
void add_page_picture(gen::GenObject& document, gen::GenObject& slide, const pdf::PagePicture& page);

// The paragraphs of HTML blocks: runs bold, italic and underlined as read,
// list items bulleted at their depth, headings bold. `sized` gives each
// portion its size too (headings larger), else the paragraphs take the
// sizes of the frame they go into.
std::vector<std::shared_ptr<gen::GenObject>> html_paragraphs(const std::vector<html::Block>& blocks, bool sized);

// Puts an HTML document's content onto a slide of `width` x `height`
// points, inside a margin: a text box holding one paragraph a block
// (headings bold and larger, list items bulleted at their depth, runs bold,
// italic and underlined as read), then the images (encoded bytes; those no
// decoder reads, and those past one kMaxDecodedPixels budget for them all,
// are left out) side by side below it, each fitted to its
// cell keeping its aspect and added to the document's images. Nothing to
// show adds nothing.
void add_html_content(gen::GenObject& document, gen::GenObject& slide, const std::vector<html::Block>& blocks,
                      const std::vector<std::vector<uint8_t>>& images, double width, double height);

}  // namespace velmora::standin::import
