// What one import of a PDF document may cost, checked by walking the
// document with qpdf before poppler draws any of it; the walk
// (plugins/pdf_limits.cpp) is part of the PDF pages plugin library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::standin::pdf {

// Pages of one document.
constexpr std::size_t kMaxPages = 1000;
// Decoded content stream bytes: every page's contents and every form
// XObject each time it is drawn.
constexpr std::size_t kMaxContentBytes = std::size_t{128} << 20;
// Form XObjects drawn inside each other, and form XObjects drawn in all.
constexpr int kMaxFormDepth = 12;
constexpr std::size_t kMaxFormInvocations = 50000;
// Path construction operators of one page, its forms included.
constexpr std::size_t kMaxPathOperators = 500000;
// Tiling patterns drawn inside each other, and their tiles drawn in all:
// each fill or stroke in a pattern covers its page (inside a pattern: the
// pattern's cell) with tiles of the pattern's step, every tile drawing the
// pattern's content again.
constexpr int kMaxPatternDepth = 8;
constexpr double kMaxPatternTiles = double(1 << 22);
// Graphics states saved (q) and not yet restored, on a page with the forms
// and patterns it draws: each holds a copy of the state while it lasts.
constexpr std::size_t kMaxSavedStates = 4096;
// Pixels of one image (its soft mask apart), and of every image each time
// it is drawn.
constexpr int64_t kMaxImagePixels = int64_t{1} << 28;
constexpr int64_t kMaxImportImagePixels = int64_t{1} << 31;
// Pixels of every page picture of one import together; past it the pages
// are drawn smaller.
constexpr int64_t kMaxRenderedPixels = int64_t{1} << 29;

// Refuses (System.IO.InvalidDataException) a document past any limit above,
// or one qpdf cannot read.
void check_limits(const std::vector<uint8_t>& data);

}  // namespace velmora::standin::pdf
