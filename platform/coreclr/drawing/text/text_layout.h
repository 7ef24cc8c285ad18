// Laying out, measuring and drawing a string with a font and a string format,
// as .NET's DrawString, MeasureString and MeasureCharacterRanges do: lines
// broken at line feeds and, within a layout width, at spaces; aligned in the
// layout box; glyphs drawn with cairo from the font's real face.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/values/drawing_values.h"
#include "drawing/text/font_model.h"
#include "drawing/text/string_format.h"

namespace velmora::standin::drawing {

struct TextLine {
    std::size_t begin;  // UTF-16 offsets into the laid-out text
    std::size_t end;    // the visible characters end here
    std::size_t next;   // the next line starts here (after a break or spaces)
    double width;       // advance of the visible characters, in pixels
};

struct TextLayout {
    std::u16string text;  // after hotkey prefixes were taken out
    std::vector<TextLine> lines;  // the lines that fit
    double em = 0;            // em size in pixels
    double line_height = 0;   // in pixels
    double ascent = 0;        // in pixels
    double padding = 0;       // left and right of every line
    SizeFRec size{0, 0};      // what MeasureString reports
    int32_t characters_fitted = 0;
    int32_t lines_filled = 0;
};

// Lays a text out in a box of `width` by `height` pixels (0: unbounded).
TextLayout layout_text(const FontObject& font, std::u16string_view text, double width, double height,
                       const StringFormatObject& format, double dpi);

// Draws a layout into `box` (a zero width or height: at its corner) with the
// current source of `cr`; clips to the box unless the format says NoClip.
void draw_layout(cairo_t* cr, const FontObject& font, const TextLayout& layout, const RectangleFRec& box,
                 const StringFormatObject& format, double dpi);

// The boxes of each character range of the format, one list per range (the
// parts of a range on different lines are separate boxes).
std::vector<std::vector<RectangleFRec>> character_range_boxes(const FontObject& font, const TextLayout& layout,
                                                              const RectangleFRec& box,
                                                              const StringFormatObject& format, double dpi);

}  // namespace velmora::standin::drawing
