// What a table's style preset gives its cells (table_style.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "gen/shim_support.h"
#include "presentation/fill/colour_model.h"

namespace velmora::standin::render {

// A line the style draws on a cell's edge (none where it sets nothing).
struct GridLine {
    bool drawn = false;
    fill::Argb colour{255, 0, 0, 0};
    double width = 1.0;  // points
};

enum Edge { kTop, kBottom, kLeft, kRight, kEdges };

struct StyledCell {
    bool filled = false;
    fill::Argb colour;
    bool light_text = false;  // the part sets its text's colour...
    fill::Argb text;          // ...to this one
    bool bold = false;        // the part's text is bold
    std::array<GridLine, kEdges> edges;  // the style's line on each edge of the cell
};

// What the table's preset and its flags (first and last row and column,
// horizontal and vertical banding) give the cell spanning rows [r0, r1) and
// columns [c0, c1) of a table of `rows` by `columns`.
StyledCell styled_cell(const gen::GenObject& table, std::size_t r0, std::size_t c0, std::size_t r1,
                       std::size_t c1, std::size_t rows, std::size_t columns);

// A style's parts as a package's table style defines them: each part's fill
// where it sets one, its text colour where it sets one, whether its text is
// bold, the line it draws toward the table's body (the first row's bottom,
// the last row's top, the first column's right, the last column's left),
// and the whole table's outside and inside lines, across (top and bottom)
// and down (left and right). kBand is the banded rows', kBandColumn the
// banded columns' (a preset's are alike).
enum StylePart { kWholeTable, kBand, kFirstRow, kLastRow, kFirstColumn, kLastColumn, kBandColumn, kStyleParts };
struct StyleParts {
    bool set[kStyleParts] = {};
    fill::Argb fills[kStyleParts];
    bool light[kStyleParts] = {};  // the part sets its text colour, in texts[part]
    fill::Argb texts[kStyleParts];
    bool bold[kStyleParts] = {};
    GridLine rule[kStyleParts];
    GridLine outer_h, outer_v, inner_h, inner_v;
};
// False when the table has no preset (none set, or not a member) and no
// style of its package's own (a Custom preset naming one its presentation holds).
bool style_parts(const gen::GenObject& table, StyleParts& out);

}  // namespace velmora::standin::render
