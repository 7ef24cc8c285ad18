// Matrices and equation arrays: cells in rows and columns, each column as
// wide as its widest cell and aligned by its column's alignment, rows apart
// by their spacing rule, the whole placed on the line by its justification.
#include <algorithm>
#include <string>
#include <vector>

#include "presentation/render/math_layout.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace velmora::standin::render::math {

namespace {

namespace mt = mathtext;

// The gap a spacing rule gives: `single`, 1.5 or 2 times `unit` more, an
// exact distance in points, or a multiple of `unit`.
double spaced(int64_t rule, int64_t value, double single, double unit, double px, double size) {
    double limit = size * 50;
    value = std::clamp<int64_t>(value, 0, 1000);
    if (rule == kOneAndHalf) return single + unit * 0.5;
    if (rule == kDouble) return single + unit;
    if (rule == kExactly) return std::min(limit, static_cast<double>(value) * px);
    if (rule == kMultiple) return std::min(limit, single + unit * std::max<double>(0, static_cast<double>(value) - 1));
    return single;
}

struct Grid {
    std::vector<std::vector<Gen>> rows;
    std::vector<int64_t> alignments;  // per column, MathHorizontalAlignment
    double row_gap = 0, column_gap = 0, min_width = 0;
    int64_t justification = 0;  // MathVerticalAlignment
};

MathExtent place(Layout& layout, const Grid& grid, double size, double x, double y, bool draw) {
    std::size_t columns = grid.alignments.size();
    std::vector<double> widths(columns, grid.min_width), ascents, descents;
    std::vector<std::vector<MathExtent>> extents;
    for (const auto& cells : grid.rows) {
        extents.emplace_back();
        double ascent = size * 0.75, descent = size * 0.25;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            MathExtent e = layout.run(cells[c], size, 0, 0, false);
            extents.back().push_back(e);
            widths[c] = std::max(widths[c], e.width);
            ascent = std::max(ascent, e.ascent);
            descent = std::max(descent, e.descent);
        }
        ascents.push_back(ascent);
        descents.push_back(descent);
    }
    double height = 0, width = 0;
    for (std::size_t r = 0; r < grid.rows.size(); ++r) height += (r ? grid.row_gap : 0) + ascents[r] + descents[r];
    for (std::size_t c = 0; c < columns; ++c) width += (c ? grid.column_gap : 0) + widths[c];
    // Where the top of the grid lies against the baseline.
    double top;
    if (grid.rows.empty())
        top = 0;
    else if (grid.justification == kJustifyTop)
        top = -ascents.front();
    else if (grid.justification == kJustifyBottom)
        top = descents.back() - height;
    else
        top = -size * kAxis - height / 2;
    if (draw) {
        double row_top = y + top;
        for (std::size_t r = 0; r < grid.rows.size(); ++r) {
            double baseline = row_top + ascents[r], cell_x = x;
            for (std::size_t c = 0; c < columns; ++c) {
                if (c < grid.rows[r].size()) {
                    double room = widths[c] - extents[r][c].width;
                    int64_t align = grid.alignments[c];
                    double offset = align == kAlignLeft ? 0 : align == kAlignRight ? room : room / 2;
                    layout.run(grid.rows[r][c], size, cell_x + offset, baseline, true);
                }
                cell_x += widths[c] + grid.column_gap;
            }
            row_top += ascents[r] + descents[r] + grid.row_gap;
        }
    }
    return {width, std::max(0.0, -top), std::max(0.0, top + height)};
}

}  // namespace

MathExtent Layout::matrix(const gen::GenObject& element, double size, double x, double y, bool draw) {
    std::vector<Gen> cells = model::objects(element);
    // The cells are kept row by row; a stored count larger than the cells is not trusted.
    std::size_t columns = static_cast<std::size_t>(
        std::clamp<int64_t>(int_of(element, prop::ColumnCount, 1), 1, std::max<int64_t>(1, static_cast<int64_t>(cells.size()))));
    Grid grid;
    for (std::size_t i = 0; i < cells.size(); i += columns)
        grid.rows.emplace_back(cells.begin() + static_cast<std::ptrdiff_t>(i),
                               cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), i + columns)));
    for (std::size_t c = 0; c < columns; ++c)
        grid.alignments.push_back(int_of(element, ("ColumnAlignment." + std::to_string(c)).c_str(), 0));
    grid.column_gap = spaced(int_of(element, prop::ColumnGapRule, 0), int_of(element, prop::ColumnGap, 0), size, size, px(), size);
    grid.row_gap = spaced(int_of(element, prop::RowGapRule, 0), int_of(element, prop::RowGap, 0), size * 0.2, size * 1.2, px(), size);
    grid.min_width = std::min(size * 50, static_cast<double>(std::max<int64_t>(0, int_of(element, prop::MinColumnWidth, 0))) * px());
    grid.justification = int_of(element, prop::BaseJustification, 0);
    return place(*this, grid, size, x, y, draw);
}

MathExtent Layout::array(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Grid grid;
    for (const Gen& item : mt::children_of(element)) grid.rows.push_back({item});
    grid.alignments = {kAlignCenter};
    grid.row_gap = spaced(int_of(element, prop::RowSpacingRule, 0), int_of(element, prop::RowSpacing, 0), size * 0.2,
                          size * 1.2, px(), size);
    grid.justification = int_of(element, prop::BaseJustification, 0);
    return place(*this, grid, size, x, y, draw);
}

}  // namespace velmora::standin::render::math
