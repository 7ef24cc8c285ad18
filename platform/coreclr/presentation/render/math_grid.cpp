// Matrices and equation arrays: cells in rows and columns, each column as
// wide as its widest cell and aligned by its column's alignment, rows apart
// by their spacing rule, the whole placed on the line by its justification.
// An empty matrix cell shows a dotted square unless placeholders are hidden;
// an equation array's rows line up at their alignment points ('&'), its
// equations may be spread over the width it has and each row's parts apart
// by equal gaps.
#include <algorithm>
#include <string>
#include <vector>

#include "presentation/render/math_layout.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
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

// What a cell holds: elements and pieces of text laid out in a row.
struct Atom {
    Gen element;
    std::u16string text;
};
using Cell = std::vector<Atom>;

struct Grid {
    std::vector<std::vector<Cell>> rows;
    std::vector<int64_t> alignments;  // per column, MathHorizontalAlignment
    double row_gap = 0, column_gap = 0, min_width = 0;
    int64_t justification = 0;  // MathVerticalAlignment
    bool placeholders = false;  // empty cells show a dotted square
    double room = 0;            // the width to spread the equations over (0: none)
    bool spread_parts = false;  // each row's parts apart by equal gaps
};

bool empty_cell(const gen::GenObject& element) {
    if (kind_of(element) != "MathBlock") return false;
    for (const Gen& child : mathtext::children_of(element))
        if (!child || kind_of(*child) != "MathematicalText" || !mathtext::linear_form(*child).empty()) return false;
    return true;
}

// A cell's box, drawn at (x, y) when asked; an empty one as its placeholder.
MathExtent lay_cell(Layout& layout, const Cell& cell, bool placeholder, double size, double x, double y, bool draw) {
    if (placeholder) {
        const double width = size * 0.6, ascent = size * 0.7, descent = size * 0.1;
        if (draw) {
            cairo_t* cr = layout.cr();
            cairo_save(cr);
            const double dot = std::max(0.5, size * 0.04);
            const double dashes[] = {dot, dot * 2};
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_set_line_width(cr, dot);
            cairo_rectangle(cr, x + size * 0.05, y - ascent, width - size * 0.1, ascent + descent);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        return {width, ascent, descent};
    }
    MathExtent total;
    for (const Atom& atom : cell) {
        MathExtent part = atom.element ? layout.run(atom.element, size, x + total.width, y, draw)
                                       : layout.text(atom.text, size, x + total.width, y, draw);
        total.width += part.width;
        total.ascent = std::max(total.ascent, part.ascent);
        total.descent = std::max(total.descent, part.descent);
    }
    return total;
}

// An equation array's row cut at its alignment points: the '&' of the texts
// at its top level, which are not drawn.
std::vector<Cell> cut_at_alignment_points(const Gen& row) {
    std::vector<Cell> cells(1);
    std::vector<Gen> items = row && kind_of(*row) == "MathBlock" ? mathtext::children_of(*row) : std::vector<Gen>{row};
    for (const Gen& item : items) {
        if (!item || kind_of(*item) != "MathematicalText") {
            cells.back().push_back({item, {}});
            continue;
        }
        const std::u16string text = mathtext::linear_form(*item);
        if (text.find(u'&') == std::u16string::npos) {
            cells.back().push_back({item, {}});
            continue;
        }
        std::size_t start = 0;
        for (std::size_t at = text.find(u'&'); at != std::u16string::npos; at = text.find(u'&', start)) {
            if (at > start) cells.back().push_back({nullptr, text.substr(start, at - start)});
            cells.emplace_back();
            start = at + 1;
        }
        if (start < text.size()) cells.back().push_back({nullptr, text.substr(start)});
    }
    return cells;
}

MathExtent place(Layout& layout, const Grid& grid, double size, double x, double y, bool draw) {
    std::size_t columns = grid.alignments.size();
    std::vector<double> widths(columns, grid.min_width), ascents, descents;
    std::vector<std::vector<MathExtent>> extents;
    auto placeholder = [&](const Cell& cell) {
        return grid.placeholders && cell.size() == 1 && cell[0].element && empty_cell(*cell[0].element);
    };
    for (const auto& cells : grid.rows) {
        extents.emplace_back();
        double ascent = size * 0.75, descent = size * 0.25;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            MathExtent e = lay_cell(layout, cells[c], placeholder(cells[c]), size, 0, 0, false);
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
    // Where each column starts; the room left over goes between the
    // equations (pairs of columns around an alignment point), or around a
    // row's only equation.
    std::vector<double> starts(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        starts[c] = width + (c ? grid.column_gap : 0);
        width = starts[c] + widths[c];
    }
    if (grid.room > width) {
        const double extra = grid.room - width;
        const std::size_t gaps = columns > 2 ? (columns - 1) / 2 : 0;
        for (std::size_t c = 0; c < columns; ++c)
            starts[c] += gaps ? extra / static_cast<double>(gaps) * static_cast<double>(c / 2) : extra / 2;
        width = grid.room;
    }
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
            const double baseline = row_top + ascents[r];
            const std::size_t parts = std::min(columns, grid.rows[r].size());
            double used = 0;
            for (std::size_t c = 0; c < parts; ++c) used += extents[r][c].width;
            const double even_gap = parts > 1 ? (width - used) / static_cast<double>(parts - 1) : 0;
            double part_x = x + (parts == 1 ? (width - used) / 2 : 0);
            for (std::size_t c = 0; c < parts; ++c) {
                double cell_x = part_x;
                if (!grid.spread_parts) {
                    double room = widths[c] - extents[r][c].width;
                    int64_t align = grid.alignments[c];
                    cell_x = x + starts[c] + (align == kAlignLeft ? 0 : align == kAlignRight ? room : room / 2);
                }
                lay_cell(layout, grid.rows[r][c], placeholder(grid.rows[r][c]), size, cell_x, baseline, true);
                part_x += extents[r][c].width + even_gap;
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
        std::clamp<int64_t>(model::get_or(element, field::ColumnCount, 1), 1, std::max<int64_t>(1, static_cast<int64_t>(cells.size()))));
    Grid grid;
    for (std::size_t i = 0; i < cells.size(); i += columns) {
        grid.rows.emplace_back();
        for (std::size_t c = i; c < std::min(cells.size(), i + columns); ++c) grid.rows.back().push_back({{cells[c], {}}});
    }
    grid.placeholders = !flag_of(element, prop::HidePlaceholders, false);
    for (std::size_t c = 0; c < columns; ++c)
        grid.alignments.push_back(int_of(element, ("ColumnAlignment." + std::to_string(c)).c_str(), 0));
    grid.column_gap = spaced(model::get_or(element, field::ColumnGapRule, 0), int_of(element, prop::ColumnGap, 0), size, size, px(), size);
    grid.row_gap = spaced(model::get_or(element, field::RowGapRule, 0), int_of(element, prop::RowGap, 0), size * 0.2, size * 1.2, px(), size);
    grid.min_width = std::min(size * 50, static_cast<double>(std::max<int64_t>(0, int_of(element, prop::MinColumnWidth, 0))) * px());
    grid.justification = int_of(element, prop::BaseJustification, 0);
    return place(*this, grid, size, x, y, draw);
}

MathExtent Layout::array(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Grid grid;
    if (flag_of(element, prop::MaximumDistribution, false) && &element == roomy_) grid.room = room_;
    grid.spread_parts = flag_of(element, prop::ObjectDistribution, false);
    std::size_t columns = 1;
    for (const Gen& item : mt::children_of(element)) {
        grid.rows.push_back(cut_at_alignment_points(item));
        columns = std::max(columns, grid.rows.back().size());
    }
    // Rows without alignment points are centred; with them, the parts
    // before each odd point close to it and those after start from it.
    if (columns == 1)
        grid.alignments = {kAlignCenter};
    else
        for (std::size_t c = 0; c < columns; ++c) grid.alignments.push_back(c % 2 ? kAlignLeft : kAlignRight);
    grid.row_gap = spaced(model::get_or(element, field::RowSpacingRule, 0), int_of(element, prop::RowSpacing, 0), size * 0.2,
                          size * 1.2, px(), size);
    grid.justification = int_of(element, prop::BaseJustification, 0);
    return place(*this, grid, size, x, y, draw);
}

}  // namespace velmora::standin::render::math
