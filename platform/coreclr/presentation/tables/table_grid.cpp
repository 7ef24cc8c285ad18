// The table grid of table_grid.h: rows, columns, cells, spans and the frame.
#include "presentation/tables/table_grid.h"

#include <algorithm>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <string>
#include <variant>

#include "presentation/shapes/frames.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/model/values.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::tables {

namespace {

namespace sl = velmora::standin::slides;
namespace sh = velmora::standin::shapes;

constexpr const char* kRowsKey = prop::Rows;
constexpr const char* kColumnsKey = prop::Columns;
// mark_merges() sets both keys together, even when one is 0, so having either marks a cell as
// covered. In a 2 by 2 merge at row 1, column 1, the cell at row 2, column 1 holds 1 up and 0
// left.
constexpr const char* kCoverUp = "CoveredFromRow";     // rows up to the cell that covers this one
constexpr const char* kCoverLeft = "CoveredFromColumn";  // columns left to it

// A column sees the cells its rows own: it holds them without owning them.
class ColumnObject : public gen::GenObject {
public:
    ColumnObject() : gen::GenObject(kColumn) {}
    // A copy sees the cells of its own table, once it is in one.
    ColumnObject(const ColumnObject& other) : gen::GenObject(other) { set_items({}); }
    // The cells keep their row as owner, which place_of() and table_of() rely on when they climb
    // from a cell.
    bool owns_items() const override { return false; }
    // Copying through the derived type keeps both overrides in the copy; a plain GenObject would
    // own the cells put in it.
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<ColumnObject>(*this); }
};

using model::float_of;
using model::int_of;

Gen new_cell() {
    Gen cell = gen::make_object(kCell);
    // in the order the properties are held (by name): each set appends
    model::set(*cell, field::MarginBottom, kCellMarginTopBottom);
    model::set(*cell, field::MarginLeft, kCellMarginLeftRight);
    model::set(*cell, field::MarginRight, kCellMarginLeftRight);
    model::set(*cell, field::MarginTop, kCellMarginTopBottom);
    model::set(*cell, field::TextAnchorType, kCellAnchor);
    return cell;
}

// The caller passes the number of columns as the cell count, so that the row fits the grid it goes
// into.
Gen new_row(double height, std::size_t cells) {
    Gen row = gen::make_object(kRow);
    model::set(*row, of::Row::MinimalHeight, height);
    for (std::size_t i = 0; i < cells; ++i) row->add_item(ObjectPtr(new_cell()));
    return row;
}

// The column starts without items; refresh_columns() fills it once it stands in a table whose rows
// have their cells.
Gen new_column(double width) {
    Gen column = std::make_shared<ColumnObject>();
    model::set(*column, of::Column::Width, width);
    return column;
}

// A column's items are the cells at its position, row by row.
void refresh_column(gen::GenObject& column) {
    // A column outside a table, or not found in its list, ends up with no items instead of keeping
    // cells it saw earlier.
    gen::GenObject* table = table_of(column);
    std::ptrdiff_t at = column_index(column);
    std::vector<gen::Value> seen;
    if (table && at >= 0)
        for (const Gen& row : rows(*table)) {
            gen::Value cell;
            // A row too short to reach this column is skipped and leaves no gap in the items.
            if (row->item(static_cast<std::size_t>(at), cell)) seen.push_back(cell);
        }
    column.set_items(std::move(seen));
}

// Every column's items at once: each row's cells read once, as refresh_column() gives them.
void refresh_columns(gen::GenObject& table) {
    const std::vector<Gen> all = columns(table);
    std::vector<std::vector<gen::Value>> seen(all.size());
    for (const Gen& row : rows(table)) {
        std::vector<gen::Value> cells = row->items();
        // Both bounds are needed: a short row adds nothing to the columns past its end, and cells
        // beyond the last column are ignored. The moves empty only this local copy of the row's
        // items.
        for (std::size_t c = 0; c < seen.size() && c < cells.size(); ++c) seen[c].push_back(std::move(cells[c]));
    }
    for (std::size_t c = 0; c < all.size(); ++c) all[c]->set_items(std::move(seen[c]));
}

// After a structural change: merges marked again, columns and frame in step.
void settle(gen::GenObject& table) {
    // Every change that adds or removes lines ends here, since it leaves cover marks, column items
    // and the frame size behind the grid.
    mark_merges(table);
    refresh_columns(table);
    fit_frame(table);
}

// Where an item was last found in its list: find_item looks there first, so a
// cell finds its place in constant time while the grid stands still. A hint
// is only a hint (an address reused by another object costs one search).
std::ptrdiff_t position(const gen::GenObject& list, const gen::GenObject& item) {
    constexpr std::size_t kMaxHints = 1 << 16;
    static std::mutex mutex;
    // Keyed by bare address and shared by all tables, so an entry may outlive its item;
    // find_item() confirms the place, and the hint only says where to start.
    static std::unordered_map<const gen::GenObject*, std::size_t> hints;
    std::size_t hint = 0;
    {
        // The lock covers the map alone; the search below runs without it, so a long list does not
        // hold up other threads.
        std::lock_guard lock(mutex);
        auto it = hints.find(&item);
        if (it != hints.end()) hint = it->second;
    }
    std::ptrdiff_t at = list.find_item(&item, hint);
    // Only a place that differs from the hint is written. An item at 0 with no entry needs none,
    // because 0 is the default hint.
    if (at >= 0 && static_cast<std::size_t>(at) != hint) {
        std::lock_guard lock(mutex);
        // Dropping all hints at 65536 entries keeps the map bounded; each item then costs at most
        // one more search before its hint is back.
        if (hints.size() >= kMaxHints) hints.clear();
        hints[&item] = static_cast<std::size_t>(at);
    }
    return at;
}

[[noreturn]] void argument_error(const std::string& message) {
    throw DotNetException{"System.ArgumentException", message};
}

struct Rect {
    std::size_t r0, c0, r1, c1;  // inclusive
};

// Spans are at least 1, so the subtraction cannot go below the anchor. An anchor at row 1, column
// 2 with 2 rows and 3 columns gives rows 1 to 2 and columns 2 to 4.
Rect span_rect(const gen::GenObject& anchor, std::size_t r, std::size_t c) {
    return {r, c, r + static_cast<std::size_t>(row_span(anchor)) - 1, c + static_cast<std::size_t>(col_span(anchor)) - 1};
}

// An absent span reads as 1, so removing both turns the cell back into a single one without
// storing a value.
void clear_spans(gen::GenObject& cell) {
    cell.remove(prop::RowSpan);
    cell.remove(prop::ColSpan);
}

}  // namespace

// ---------------------------------------------------------------- structure

Gen rows_of(gen::GenObject& table) { return model::collection(table, kRowsKey, kRows); }
Gen columns_of(gen::GenObject& table) { return model::collection(table, kColumnsKey, kColumns); }
// The result is a list of its own, so callers may insert or erase lines in the table while they
// walk it.
std::vector<Gen> rows(gen::GenObject& table) { return model::objects(*rows_of(table)); }
std::vector<Gen> columns(gen::GenObject& table) { return model::objects(*columns_of(table)); }

// Replaces whatever rows and columns the table had. The frame is left as it is, unlike after the
// later structural changes.
void build_grid(gen::GenObject& table, const std::vector<double>& widths, const std::vector<double>& heights) {
    std::vector<Gen> made_rows, made_columns;
    made_rows.reserve(heights.size());
    made_columns.reserve(widths.size());
    for (double h : heights) made_rows.push_back(new_row(h, widths.size()));
    for (double w : widths) made_columns.push_back(new_column(w));
    model::set_objects(*rows_of(table), made_rows);
    model::set_objects(*columns_of(table), made_columns);
    // This must follow both lists being set: the cells are read from the rows and handed to the
    // columns.
    refresh_columns(table);
}

namespace {
// A new table of a shape list is filled here.
const bool grid_registered = (sh::register_table_grid(&build_grid), true);
}  // namespace

gen::GenObject* table_of(const gen::GenObject& part) {
    const gen::GenObject* at = &part;
    // Four steps are just enough for the longest way up: cell, row, row collection, table. A table
    // passed in is returned itself.
    for (int depth = 0; at && depth < 4; ++depth, at = at->owner())
        if (at->type_name() == kTable) return const_cast<gen::GenObject*>(at);
    return nullptr;
}

// Writes row and column only when it returns true, so callers must not read them after a false
// result.
bool place_of(const gen::GenObject& cell, std::size_t& row, std::size_t& column) {
    gen::GenObject* owner_row = cell.owner();
    // A row that is in no collection has no index, so its cells have no place either.
    if (!owner_row || owner_row->type_name() != kRow || !owner_row->owner()) return false;
    std::ptrdiff_t c = position(*owner_row, cell);
    std::ptrdiff_t r = position(*owner_row->owner(), *owner_row);
    if (c < 0 || r < 0) return false;
    row = static_cast<std::size_t>(r);
    column = static_cast<std::size_t>(c);
    return true;
}

// Gives null for a row or column outside the grid, which lets callers probe the line after a merge
// without checking bounds first.
Gen cell_at(gen::GenObject& table, std::size_t row, std::size_t column) {
    gen::Value held;
    if (!rows_of(table)->item(row, held)) return nullptr;
    Gen r = model::object_of(held);
    if (!r || !r->item(column, held)) return nullptr;
    return model::object_of(held);
}

std::ptrdiff_t column_index(const gen::GenObject& column) {
    gen::GenObject* list = column.owner();
    return list ? position(*list, column) : -1;
}

double column_width(const gen::GenObject& column) { return model::get(column, of::Column::Width); }
double row_height(const gen::GenObject& row) { return model::get(row, of::Row::MinimalHeight); }
// A missing, zero or negative span reads as 1; the code that computes a last line as start plus
// span minus 1 depends on it.
int32_t row_span(const gen::GenObject& cell) { return static_cast<int32_t>(std::max<int64_t>(1, model::get_or(cell, of::Cell::RowSpan, 1))); }
int32_t col_span(const gen::GenObject& cell) { return static_cast<int32_t>(std::max<int64_t>(1, model::get_or(cell, of::Cell::ColSpan, 1))); }

Gen anchor_of(gen::GenObject& table, const Gen& cell, std::size_t row, std::size_t column) {
    // The marks count straight back to the anchor, so one step is enough. A cell at row 4, column
    // 3 marked 2 up and 1 left belongs to the anchor at row 2, column 2.
    int64_t up = int_of(*cell, kCoverUp, 0), left = int_of(*cell, kCoverLeft, 0);
    if (up == 0 && left == 0) return cell;
    Gen anchor = cell_at(table, row - static_cast<std::size_t>(up), column - static_cast<std::size_t>(left));
    return anchor ? anchor : cell;
}

// Covered cells are included, row by row, so the count is that of the grid and not of the visible
// cells.
std::vector<Gen> cells(gen::GenObject& table) {
    std::vector<Gen> all;
    for (const Gen& row : rows(table))
        for (const Gen& cell : model::objects(*row)) all.push_back(cell);
    return all;
}

// Rebuilds the cover marks from the anchors' spans alone. Code that changes a span must come
// through here before the marks are read again.
void mark_merges(gen::GenObject& table) {
    std::vector<Gen> grid_rows = rows(table);
    std::vector<std::vector<Gen>> grid;
    for (const Gen& row : grid_rows) grid.push_back(model::objects(*row));
    // All old marks go before any new one is set; one left from an earlier layout would make the
    // walk below pass over a real anchor.
    for (auto& row : grid)
        for (const Gen& cell : row) {
            cell->remove(kCoverUp);
            cell->remove(kCoverLeft);
        }
    // Going row by row from the top left means that, where spans collide, the anchor met first
    // takes the cell and the later one is treated as covered.
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            Gen& anchor = grid[r][c];
            if (anchor->has(kCoverUp) || anchor->has(kCoverLeft)) continue;  // covered by an earlier merge
            std::size_t rs = static_cast<std::size_t>(row_span(*anchor)), cs = static_cast<std::size_t>(col_span(*anchor));
            // Spans are cut to what the grid holds: a row span of 5 starting at row 2 of 4 rows
            // becomes 2.
            rs = std::min(rs, grid.size() - r);
            cs = std::min(cs, grid[r].size() - c);
            if (rs <= 1 && cs <= 1) {
                // A merge cut down to one cell is no merge, so its spans are removed rather than
                // stored as 1.
                clear_spans(*anchor);
                continue;
            }
            model::set(*anchor, of::Cell::RowSpan, static_cast<int64_t>(rs));
            model::set(*anchor, of::Cell::ColSpan, static_cast<int64_t>(cs));
            for (std::size_t i = 0; i < rs; ++i)
                for (std::size_t j = 0; j < cs; ++j) {
                    if (i == 0 && j == 0) continue;
                    // Rows can differ in length, and cs was measured on the anchor's row only.
                    if (c + j >= grid[r + i].size()) continue;
                    Gen& covered = grid[r + i][c + j];
                    // A covered cell must not keep spans of its own, or it would turn into a merge
                    // again once its marks are cleared.
                    clear_spans(*covered);
                    covered->set(kCoverUp, static_cast<int64_t>(i));
                    covered->set(kCoverLeft, static_cast<int64_t>(j));
                }
        }
}

void set_merges(gen::GenObject& table, const std::vector<SpanAt>& spans) {
    // All spans are stored before the marks are made once for the whole grid; a span whose start
    // lies outside the table is passed over.
    for (const SpanAt& s : spans)
        if (Gen anchor = cell_at(table, s.row, s.column)) {
            model::set(*anchor, of::Cell::RowSpan, std::max<int64_t>(s.rows, 1));
            model::set(*anchor, of::Cell::ColSpan, std::max<int64_t>(s.columns, 1));
        }
    mark_merges(table);
}

void fit_frame(gen::GenObject& table) {
    double width = 0, height = 0;
    for (const Gen& column : columns(table)) width += column_width(*column);
    for (const Gen& row : rows(table)) height += row_height(*row);
    // The present frame is read first so that only the size changes and its other values are kept.
    sh::Frame frame = sh::frame_of(table);
    frame.width = width;
    frame.height = height;
    sh::set_frame(table, frame);
}

// ---------------------------------------------------------------- rows and columns

namespace {

// Calls `f(cell, row, column)` for the first cell of every merge.
template <typename F>
void for_each_merge(gen::GenObject& table, F f) {
    // Relies on the cover marks being up to date. Spans are read as each cell is reached, so
    // changes that f makes to a later cell are seen by the same walk.
    std::vector<Gen> grid_rows = rows(table);
    for (std::size_t r = 0; r < grid_rows.size(); ++r) {
        std::vector<Gen> row = model::objects(*grid_rows[r]);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const Gen& cell = row[c];
            if (cell->has(kCoverUp) || cell->has(kCoverLeft)) continue;
            if (row_span(*cell) <= 1 && col_span(*cell) <= 1) continue;
            f(cell, r, c);
        }
    }
}

// The anchors whose span crosses line `index` of an axis (rows: true).
void grow_spans(gen::GenObject& table, std::size_t index, bool by_rows, int64_t delta) {
    // Must run before the lines are inserted or erased, since index and the cells looked up are
    // those of the old grid.
    for_each_merge(table, [&](const Gen& cell, std::size_t r, std::size_t c) {
        std::size_t start = by_rows ? r : c;
        int64_t span = by_rows ? row_span(*cell) : col_span(*cell);
        // A merge that is one line deep on this axis cannot be crossed; when its line is removed,
        // it goes with it.
        if (span <= 1) return;
        bool crosses = start < index && index < start + static_cast<std::size_t>(span);
        if (!crosses && !(delta < 0 && start == index)) return;
        if (delta < 0 && start == index) {
            // The first line goes: the span passes to the cell after it.
            Gen next = by_rows ? cell_at(table, r + 1, c) : cell_at(table, r, c + 1);
            if (next) {
                // The heir takes one line less along the axis and the full span across it: 3 rows
                // by 2 columns becomes 2 by 2. The walk will still reach it, but it starts at
                // index + 1, so it is not changed again.
                model::set(*next, of::Cell::RowSpan, static_cast<int64_t>(by_rows ? span - 1 : row_span(*cell)));
                model::set(*next, of::Cell::ColSpan, static_cast<int64_t>(by_rows ? col_span(*cell) : span - 1));
                // Without its marks gone, the heir would still count as covered by the cell about
                // to be erased.
                next->remove(kCoverUp);
                next->remove(kCoverLeft);
            }
            return;
        }
        // With the delta of an insert the merge takes in all new lines: a span of 3 with 2 lines
        // added becomes 5. A removal inside it leaves 2.
        model::set(*cell, by_rows ? of::Cell::RowSpan : of::Cell::ColSpan, span + delta);
    });
}

}  // namespace

namespace {

// The lines merges across it attach a line to: [first, last].
std::pair<std::size_t, std::size_t> attached_lines(gen::GenObject& table, std::size_t line, bool by_rows) {
    std::size_t first = line, last = line;
    for (bool grew = true; grew;) {
        grew = false;
        for_each_merge(table, [&](const Gen& cell, std::size_t r, std::size_t c) {
            std::size_t start = by_rows ? r : c;
            std::size_t end = start + static_cast<std::size_t>(by_rows ? row_span(*cell) : col_span(*cell)) - 1;
            if (end < first || start > last) return;
            if (start < first) first = start, grew = true;
            if (end > last) last = end, grew = true;
        });
    }
    return {first, last};
}

// Lines are counted from the first cloned one, so the same record fits wherever the clones are
// inserted.
struct MergeAt {
    std::size_t line, other;  // along the axis (from the first cloned line), across it
    int64_t row_span, col_span;
};

// The templates to clone (with the lines merged with the template when
// `attached`) and the merges among them.
std::vector<Gen> templates(gen::GenObject& table, const gen::GenObject& templ, bool attached, bool by_rows,
                           std::vector<MergeAt>& merges) {
    Gen list = by_rows ? rows_of(table) : columns_of(table);
    // A template from another table, or in no table, gives -1 and is cloned alone, even when
    // attached lines are asked for.
    std::ptrdiff_t at = templ.owner() == list.get() ? position(*list, templ) : -1;
    // Here merges stays empty, so copy_merges() later has nothing to do.
    if (!attached || at < 0) return {std::const_pointer_cast<gen::GenObject>(templ.shared_from_this())};
    auto [first, last] = attached_lines(table, static_cast<std::size_t>(at), by_rows);
    for_each_merge(table, [&](const Gen& cell, std::size_t r, std::size_t c) {
        std::size_t line = by_rows ? r : c;
        if (line >= first && line <= last)
            merges.push_back({line - first, by_rows ? c : r, row_span(*cell), col_span(*cell)});
    });
    std::vector<Gen> all = model::objects(*list);
    return std::vector<Gen>(all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

// Runs after the clones are in the grid, because it addresses them by their new index. It sets
// spans only; the cover marks come from the settle() that follows.
void copy_merges(gen::GenObject& table, std::size_t index, const std::vector<MergeAt>& merges, bool by_rows) {
    for (const MergeAt& m : merges)
        if (Gen cell = by_rows ? cell_at(table, index + m.line, m.other) : cell_at(table, m.other, index + m.line)) {
            model::set(*cell, of::Cell::RowSpan, m.row_span);
            model::set(*cell, of::Cell::ColSpan, m.col_span);
        }
}

Gen cloned_row(const gen::GenObject& templ, std::size_t width) {
    // Only the height and cell layout are taken over; text and spans of the template are not.
    // Properties that the template's cell lacks keep the new cell's defaults.
    Gen row = new_row(row_height(templ), width);
    std::vector<Gen> from = model::objects(templ);
    for (std::size_t c = 0; c < width && c < from.size(); ++c) {
        gen::Value cell;
        if (!row->item(c, cell)) continue;
        Gen made = model::object_of(cell);
        for (const char* name : {prop::MarginLeft, prop::MarginRight, prop::MarginTop, prop::MarginBottom, prop::TextAnchorType,
                                 prop::TextVerticalType, prop::AnchorCenter})
            if (from[c]->has(name)) made->set(name, from[c]->get(name));
    }
    return row;
}

}  // namespace

std::vector<Gen> insert_rows(gen::GenObject& table, std::size_t index, const gen::GenObject& templ, bool attached) {
    Gen list = rows_of(table);
    sl::check_index(static_cast<int32_t>(index), list->item_count(), true);
    std::vector<MergeAt> merges;
    // The templates and their merges must be read before grow_spans() changes any span.
    std::vector<Gen> sources = templates(table, templ, attached, true, merges), made;
    // The new rows are as wide as this table, whatever the width of the template's row.
    std::size_t width = columns_of(table)->item_count();
    for (const Gen& source : sources) made.push_back(cloned_row(*source, width));
    // Spans grow first, on the old indices, then the rows go in, then the clones receive their
    // merges; another order would look up the wrong cells.
    grow_spans(table, index, true, static_cast<int64_t>(made.size()));
    for (std::size_t i = 0; i < made.size(); ++i) list->insert_item(index + i, ObjectPtr(made[i]));
    copy_merges(table, index, merges, true);
    settle(table);
    return made;
}

std::vector<Gen> insert_columns(gen::GenObject& table, std::size_t index, const gen::GenObject& templ, bool attached) {
    Gen list = columns_of(table);
    sl::check_index(static_cast<int32_t>(index), list->item_count(), true);
    std::vector<MergeAt> merges;
    std::vector<Gen> sources = templates(table, templ, attached, false, merges), made;
    // A column clone takes the width alone; its cells are new ones with the default layout.
    for (const Gen& source : sources) made.push_back(new_column(column_width(*source)));
    grow_spans(table, index, false, static_cast<int64_t>(made.size()));
    // Rows own the cells, so each row gets one for every new column. The new column objects stay
    // empty until settle() refreshes them.
    for (const Gen& row : rows(table))
        for (std::size_t i = 0; i < made.size(); ++i) row->insert_item(index + i, ObjectPtr(new_cell()));
    for (std::size_t i = 0; i < made.size(); ++i) list->insert_item(index + i, ObjectPtr(made[i]));
    copy_merges(table, index, merges, false);
    settle(table);
    return made;
}

namespace {

// Removes a line, or the lines merged with it when `attached`, the last first.
void remove_lines(gen::GenObject& table, std::size_t index, bool attached, bool by_rows) {
    Gen list = by_rows ? rows_of(table) : columns_of(table);
    sl::check_index(static_cast<int32_t>(index), list->item_count(), false);
    auto [first, last] = attached ? attached_lines(table, index, by_rows) : std::pair{index, index};
    // Going from the last line down keeps the indices of the lines still to be removed valid. For
    // 1 to 3 the body runs with 3, 2, 1, and the test comes before the decrement, so a first of 0
    // ends properly too.
    for (std::size_t i = last + 1; i-- > first;) {
        // The line must still be in the grid here, since the span of a removed anchor is passed to
        // the cell after it.
        grow_spans(table, i, by_rows, -1);
        if (!by_rows)
            for (const Gen& row : rows(table)) row->erase_item(i);
        list->erase_item(i);
        // The next turn of the loop finds merges by their marks, which the erased line has just
        // shifted.
        mark_merges(table);
    }
    settle(table);
}

}  // namespace

void remove_rows(gen::GenObject& table, std::size_t index, bool attached) { remove_lines(table, index, attached, true); }
void remove_columns(gen::GenObject& table, std::size_t index, bool attached) {
    remove_lines(table, index, attached, false);
}

// ---------------------------------------------------------------- merges

Gen merge(gen::GenObject& table, const Gen& a, const Gen& b, bool allow_splitting) {
    std::size_t ra, ca, rb, cb;
    // Comparing the table's address rejects a cell that has a valid place in some other table.
    if (!place_of(*a, ra, ca) || table_of(*a) != &table) argument_error("The cell is not in this table. (Parameter 'cell1')");
    if (!place_of(*b, rb, cb) || table_of(*b) != &table) argument_error("The cell is not in this table. (Parameter 'cell2')");
    // The two cells may be any opposite corners: row 3, column 1 with row 1, column 2 gives rows 1
    // to 3 and columns 1 to 2.
    Rect want{std::min(ra, rb), std::min(ca, cb), std::max(ra, rb), std::max(ca, cb)};
    // Widen over the merges the cells belong to.
    for (auto [cell, r, c] : {std::tuple{a, ra, ca}, std::tuple{b, rb, cb}}) {
        Gen anchor = anchor_of(table, cell, r, c);
        std::size_t ar, ac;
        // A covered cell stands for its whole merge, so the area is widened by its anchor's span;
        // an anchor is widened by its own span in the branch below.
        if (anchor != cell && place_of(*anchor, ar, ac)) {
            Rect s = span_rect(*anchor, ar, ac);
            want = {std::min(want.r0, s.r0), std::min(want.c0, s.c0), std::max(want.r1, s.r1), std::max(want.c1, s.c1)};
        } else if (row_span(*cell) > 1 || col_span(*cell) > 1) {
            Rect s = span_rect(*cell, r, c);
            want = {std::min(want.r0, s.r0), std::min(want.c0, s.c0), std::max(want.r1, s.r1), std::max(want.c1, s.c1)};
        }
    }
    // Merges that stand partly outside: split them, or refuse.
    for_each_merge(table, [&](const Gen& cell, std::size_t r, std::size_t c) {
        Rect s = span_rect(*cell, r, c);
        bool overlaps = !(s.r1 < want.r0 || s.r0 > want.r1 || s.c1 < want.c0 || s.c0 > want.c1);
        // A merge wholly inside the area is absorbed without asking; only one that reaches past
        // its edge needs allow_splitting.
        bool inside = s.r0 >= want.r0 && s.r1 <= want.r1 && s.c0 >= want.c0 && s.c1 <= want.c1;
        if (!overlaps) return;
        if (!inside && !allow_splitting)
            argument_error("The cells cannot be merged: a merged cell would be split. (Parameter 'allowSplitting')");
        // Without its spans the old merge falls apart into single cells once the marks are
        // rebuilt, including those outside the wanted area.
        clear_spans(*cell);
    });
    Gen anchor = cell_at(table, want.r0, want.c0);
    // The bounds are inclusive, hence the 1 added. For a single unmerged cell both spans are 1,
    // and mark_merges() removes them again.
    model::set(*anchor, of::Cell::RowSpan, static_cast<int64_t>(want.r1 - want.r0 + 1));
    model::set(*anchor, of::Cell::ColSpan, static_cast<int64_t>(want.c1 - want.c0 + 1));
    mark_merges(table);
    return anchor;
}

namespace {

void split(gen::GenObject& table, const Gen& cell, int32_t at, bool by_rows) {
    std::size_t r, c;
    if (!place_of(*cell, r, c)) return;
    int32_t span = by_rows ? row_span(*cell) : col_span(*cell);
    // Both parts need at least one line, so the allowed range is 1 to span - 1; a cell that is not
    // merged on this axis is refused for every value.
    if (at <= 0 || at >= span)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Specified argument was out of the range of valid values. (Parameter 'index')"};
    // The cell at the cut becomes the second anchor. A row span of 4 at row 2, split at 1, leaves
    // one row there and gives row 3 a span of 3; the span across the axis is kept by both.
    Gen rest = by_rows ? cell_at(table, r + static_cast<std::size_t>(at), c) : cell_at(table, r, c + static_cast<std::size_t>(at));
    if (rest) {
        model::set(*rest, of::Cell::RowSpan, static_cast<int64_t>(by_rows ? span - at : row_span(*cell)));
        model::set(*rest, of::Cell::ColSpan, static_cast<int64_t>(by_rows ? col_span(*cell) : span - at));
        rest->remove(kCoverUp);
        rest->remove(kCoverLeft);
    }
    model::set(*cell, by_rows ? of::Cell::RowSpan : of::Cell::ColSpan, static_cast<int64_t>(at));
    mark_merges(table);
}

}  // namespace

void split_columns(gen::GenObject& table, const Gen& cell, int32_t at) { split(table, cell, at, false); }
void split_rows(gen::GenObject& table, const Gen& cell, int32_t at) { split(table, cell, at, true); }

namespace {

// The cell's layout properties a cell made beside it takes.
void copy_layout(const gen::GenObject& from, gen::GenObject& to) {
    for (const char* name : {prop::MarginLeft, prop::MarginRight, prop::MarginTop, prop::MarginBottom, prop::TextAnchorType,
                             prop::TextVerticalType, prop::AnchorCenter})
        if (from.has(name)) to.set(name, from.get(name));
}

// Cuts line `line` of an axis in two at `first` from its start: a new line
// after it takes the rest, and every cell across the line spans both
// halves, so nothing else moves.
void cut_line(gen::GenObject& table, std::size_t line, double first, bool by_rows) {
    std::vector<Gen> lines = by_rows ? rows(table) : columns(table);
    // Read before the line is shortened, because the new line's size is what remains: 100 cut at
    // 30 gives 30 and 70, and the total stays the same.
    const double whole = by_rows ? row_height(*lines[line]) : column_width(*lines[line]);
    for_each_merge(table, [&](const Gen& anchor, std::size_t r, std::size_t c) {
        std::size_t start = by_rows ? r : c;
        int64_t span = by_rows ? row_span(*anchor) : col_span(*anchor);
        // Merges one line deep on this axis but wider across it are caught as well and go from 1
        // to 2.
        if (start <= line && line < start + static_cast<std::size_t>(span))
            model::set(*anchor, by_rows ? of::Cell::RowSpan : of::Cell::ColSpan, span + 1);
    });
    std::vector<Gen> grid_rows = rows(table);
    std::vector<Gen> across;  // the cells of the line no merge covers
    for (std::size_t r = 0; r < grid_rows.size(); ++r) {
        std::vector<Gen> row = model::objects(*grid_rows[r]);
        // Gathered before anything is inserted. Covered cells are taken too, as sources for the
        // layout of the new cells; the loop at the end leaves them unmerged.
        if (!by_rows && line < row.size()) across.push_back(row[line]);
        if (by_rows && r == line) across = row;
    }
    if (by_rows) {
        model::set(*lines[line], of::Row::MinimalHeight, first);
        Gen made = new_row(whole - first, columns_of(table)->item_count());
        std::vector<Gen> cells_made = model::objects(*made);
        for (std::size_t c = 0; c < cells_made.size() && c < across.size(); ++c) copy_layout(*across[c], *cells_made[c]);
        rows_of(table)->insert_item(line + 1, ObjectPtr(made));
    } else {
        model::set(*lines[line], of::Column::Width, first);
        // Every row gets a cell right after the cut column, so the rows stay as long as the column
        // list.
        for (std::size_t r = 0; r < grid_rows.size(); ++r) {
            Gen made = new_cell();
            if (r < across.size()) copy_layout(*across[r], *made);
            grid_rows[r]->insert_item(line + 1, ObjectPtr(made));
        }
        columns_of(table)->insert_item(line + 1, ObjectPtr(new_column(whole - first)));
    }
    // The marks still describe the grid before the cut. They keep out covered cells, and the test
    // for 1 keeps out merges already grown above, so only single cells become spans of 2.
    for (const Gen& cell : across)
        if (!cell->has(kCoverUp) && !cell->has(kCoverLeft) && (by_rows ? row_span(*cell) : col_span(*cell)) == 1)
            model::set(*cell, by_rows ? of::Cell::RowSpan : of::Cell::ColSpan, int64_t{2});
    settle(table);
}

}  // namespace

// The size is measured from the cell's own start, not from the table's edge.
void split_at_size(gen::GenObject& table, const Gen& cell, double size, bool by_rows) {
    std::size_t r, c;
    if (!place_of(*cell, r, c)) return;
    const std::size_t start = by_rows ? r : c;
    const int32_t span = by_rows ? row_span(*cell) : col_span(*cell);
    std::vector<Gen> lines = by_rows ? rows(table) : columns(table);
    double before = 0;
    for (int32_t k = 0; k < span && start + static_cast<std::size_t>(k) < lines.size(); ++k) {
        const std::size_t line = start + static_cast<std::size_t>(k);
        const double length = by_rows ? row_height(*lines[line]) : column_width(*lines[line]);
        // With columns of 40 and 60, a size of 70 falls in the second, 30 from its start. That
        // column becomes 30 and 30, and the cell is split after its second column.
        if (size > before && size < before + length) {  // inside this line: cut it there
            cut_line(table, line, size - before, by_rows);
            // The cut has raised the cell's span by one, so k + 1 is below it even when the cut
            // line was the cell's last.
            split(table, cell, k + 1, by_rows);
            return;
        }
        before += length;
        // The edge of a line needs no cut. The far edge of the cell is excluded, as nothing would
        // be left for the second part.
        if (size == before && k + 1 < span) {  // on a line between two of the cell's
            split(table, cell, k + 1, by_rows);
            return;
        }
    }
    // Reached when the size is zero, negative, or not less than the cell's whole extent.
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          std::string("Specified argument was out of the range of valid values. (Parameter '") +
                              (by_rows ? "height" : "width") + "')"};
}

namespace {

// Registered when the program's static objects are set up, so that a column made by type name is a
// ColumnObject too and does not own its cells.
[[maybe_unused]] const bool kColumnMaker =
    gen::register_object_maker(kColumn, []() -> std::shared_ptr<gen::GenObject> { return std::make_shared<ColumnObject>(); });
// Lets one column be brought up to date by itself, while structural changes here refresh all of
// them in one pass.
[[maybe_unused]] const bool kColumnFollows = gen::register_items_refresher(kColumn, [](gen::GenObject& column) { refresh_column(column); });

}  // namespace


}  // namespace velmora::standin::tables
