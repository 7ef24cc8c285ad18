// The fills a table's style preset gives its cells (table_style.cpp).
#pragma once

#include <cstddef>

#include "gen/shim_support.h"
#include "presentation/fill/colour_model.h"

namespace velmora::standin::render {

struct StyledCell {
    bool filled = false;
    fill::Argb colour;
    bool light_text = false;  // the part's text is light (on a dark or accent fill)...
    fill::Argb text;          // ...in this colour
};

// What the table's preset and its flags (first and last row and column,
// horizontal and vertical banding) give the cell at row `r`, column `c` of
// a table of `rows` by `columns`.
StyledCell styled_cell(const gen::GenObject& table, std::size_t r, std::size_t c, std::size_t rows,
                       std::size_t columns);

// The line a cell border takes where it sets nothing of its own: a thin
// black one without a style, else the style's grid (none, accent or light).
struct GridLine {
    bool drawn = true;
    fill::Argb colour{255, 0, 0, 0};
};
GridLine style_grid(const gen::GenObject& table);

// A preset's parts as a package's table style defines them, each part's fill
// where it sets one and whether its text is light (in `text`), the grid.
enum StylePart { kWholeTable, kBand, kFirstRow, kLastRow, kFirstColumn, kLastColumn, kStyleParts };
struct StyleParts {
    bool set[kStyleParts] = {};
    fill::Argb fills[kStyleParts];
    bool light[kStyleParts] = {};
    fill::Argb text;
    GridLine grid;
};
// False when the table has no preset (none set, or not a member).
bool style_parts(const gen::GenObject& table, StyleParts& out);

}  // namespace velmora::standin::render
