// Stacked vertical text: each character upright below the one before it,
// a column per paragraph (and per line break), a new column where one
// reaches the bottom; columns left to right or right to left, each
// anchored top, middle or bottom, shrunk when the frame's autofit asks it of
// columns wider than the box.
#include "presentation/render/text_stacked.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "presentation/render/text_runs.h"
#include "presentation/text/field_text.h"
#include "presentation/text/text_model.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
using namespace text_runs;

// Lays a frame's characters out as cells in columns, then draws the columns side by side. stack
// measures and breaks the text at one font scale, and draw_stacked calls it again at smaller
// scales while shrinking is asked for and width_of finds the columns too wide. Cells point to
// styles owned by a separate list, so that list must outlive the columns built with it. Drawing
// reuses the measures kept in the cells, so layout and output agree.
struct Cell {
    const Style* style;
    std::string text;
    double advance, ascent, descent;
};

struct Column {
    std::vector<Cell> cells;
    double width = 0, height = 0;
};

// The frame's characters stacked in columns at a font scale.
std::vector<Column> stack(cairo_t* cr, gen::GenObject& frame, double height, double scale,
                          std::vector<std::unique_ptr<Style>>& styles) {
    std::vector<Column> columns;
    // A new column starts as wide as one line is high, so an empty paragraph or a doubled line
    // break still takes up room.
    auto empty_column = [&](const Style& style) {
        double ascent = 0, descent = 0;
        font_extents(cr, style, scale, ascent, descent);
        columns.push_back({});
        columns.back().width = ascent + descent;
    };
    for (const tx::Gen& paragraph : tx::items_of(*tx::paragraphs_of(frame))) {
        std::vector<tx::Gen> portions = tx::items_of(*tx::portions_of(*paragraph));
        if (portions.empty()) {
            styles.push_back(std::make_unique<Style>(plain_style(18)));
            empty_column(*styles.back());
            continue;
        }
        // Just the first portion opens a column; later ones carry on below it. A first portion
        // without text still leaves its blank column.
        bool fresh = true;
        for (const tx::Gen& portion : portions) {
            styles.push_back(std::make_unique<Style>(style_of(*portion)));
            const Style& style = *styles.back();
            if (fresh) empty_column(style);
            fresh = false;
            std::u16string text = shown_in(style, tx::shown_text(*portion));
            // The loop has no step of its own: both the line break branch and next_char have to
            // move `at` on.
            for (std::size_t at = 0; at < text.size();) {
                if (text[at] == u'\v') {  // a line break starts a column
                    ++at;
                    empty_column(style);
                    continue;
                }
                Cell cell{&style, next_char(text, at), 0, 0, 0};
                if (cell.text == "\t") cell.text = " ";  // a tab stacks as a blank
                cell.advance = advance(cr, style, scale, cell.text);
                font_extents(cr, style, scale, cell.ascent, cell.descent);
                const double step = cell.ascent + cell.descent;
                // In a height of 100 with steps of 30, three cells reach 90 and the fourth, at
                // 120, opens a new column. An empty column takes its first cell even when that is
                // taller than the box, so no column is skipped over.
                if (!columns.back().cells.empty() && columns.back().height + step > height) empty_column(style);
                Column& column = columns.back();
                column.cells.push_back(cell);
                column.height += step;
                column.width = std::max({column.width, step, cell.advance});
            }
        }
    }
    return columns;
}

double width_of(const std::vector<Column>& columns) {
    double total = 0;
    for (const Column& column : columns) total += column.width;
    return total;
}

}  // namespace

void draw_stacked(cairo_t* cr, gen::GenObject& frame, const gen::GenObject& effective, double width, double height,
                  bool right_to_left) {
    const int64_t anchor = int_of(effective.get(prop::AnchoringType), en::TextAnchorType::Top);
    const bool shrink = int_of(effective.get(prop::AutofitType), en::TextAutofitType::None) == en::TextAutofitType::Normal;
    std::vector<std::unique_ptr<Style>> styles;
    double scale = 1;
    std::vector<Column> columns = stack(cr, frame, height, scale, styles);
    // Each try takes a tenth off the scale, and after 20 tries it stands near 0.12; text still too
    // wide is then drawn as it is. Height needs no test here, since stack breaks columns by it.
    for (int tries = 0; shrink && width_of(columns) > width && tries < 20; ++tries) {
        scale *= 0.9;
        // The old cells' style pointers dangle from here until the next line replaces the columns,
        // so nothing may read them in between. The text is stacked afresh because smaller cells
        // can fit more to a column.
        styles.clear();
        columns = stack(cr, frame, height, scale, styles);
    }
    double x = right_to_left ? width : 0;
    for (const Column& column : columns) {
        // x is the column's left edge while drawing, so it moves before the column here and after
        // it when running left to right. Widths of 20 and 30 in a box of 100 give left edges of 80
        // and 50, against 0 and 20.
        if (right_to_left) x -= column.width;
        double y = 0;
        if (anchor == en::TextAnchorType::Center)
            y = (height - column.height) / 2;
        else if (anchor == en::TextAnchorType::Bottom)
            y = height - column.height;
        for (const Cell& cell : column.cells) {
            // Each cell is centred in its column by its advance, and its baseline lies one ascent
            // below the cell's top.
            show(cr, *cell.style, scale, x + (column.width - cell.advance) / 2, y + cell.ascent, cell.text,
                 cell.advance, &frame);
            y += cell.ascent + cell.descent;
        }
        if (!right_to_left) x += column.width;
    }
}

}  // namespace velmora::standin::render
