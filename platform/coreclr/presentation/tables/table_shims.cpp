// What tables, their rows, columns and cells answer: the grid of
// table_grid.h behind the .NET members, and bulk text formatting.
#include <cstdint>
#include <string>
#include <variant>

#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_model.h"
#include "gen_slides_base_delegates.h"
#include "gen_tables_delegates.h"
#include "gen_tables_rows_columns_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
namespace tb = velmora::standin::tables;
namespace tx = velmora::standin::text;
namespace of = velmora::standin::of;
using sl::guarded;
using sl::Out;
using tb::Gen;
using Var = const gs::VariantArg*;

// Answers the .NET members of tables, rows, columns and cells by turning a handle into its object
// and then into a place in the grid of table_grid.h. A cell member goes through where(), which
// finds the table, row and column and refuses a cell that has none. Cloning and removing lines
// share clone_line and remove_line, and bulk formatting runs from cells_of into format_cells.
// Nothing is cached here: positions, offsets and sizes are worked out from the grid on each call,
// so they stay right after lines are inserted, removed or resized.
constexpr const char* kRowArrayTag = "81E9BF8B";
constexpr const char* kColumnArrayTag = "ED2ECF23";

Gen object_at(void* handle) { return gs::self(handle); }

// For callers that cannot go on without a table: the null of table_of becomes an
// InvalidOperationException, so the reference needs no test. The size setters call table_of
// themselves, because a row or column outside a table may still store its size.
gs::GenObject& table_at(const gs::GenObject& part) {
    gs::GenObject* table = tb::table_of(part);
    if (!table)
        throw velmora::standin::DotNetException{"System.InvalidOperationException",
                                                "The object is not part of a table."};
    return *table;
}

// ---------------------------------------------------------------- bulk text formatting

// The set values of a format go onto another (objects as copies of their own).
void apply_format(gs::GenObject& target, const gs::GenObject& source) {
    // Walks just what the source holds, so the formats are merged, not replaced: a source that
    // sets a font height alone leaves the target's bold and colour as they were. A value is taken
    // as stored, even one that means "not defined".
    for (const auto& [name, value] : source.properties()) {
        // A nested format, such as a fill, is copied per target. If the pointer itself were set,
        // the formatted cells would share one object and a change to one would show in the others.
        // A null pointer, or an object that is not a generated one, falls through and is set as it
        // is.
        if (auto* object = std::get_if<ObjectPtr>(&value)) {
            auto generated = std::dynamic_pointer_cast<gs::GenObject>(*object);
            if (generated) {
                target.set(name, ObjectPtr(model::deep_copy(*generated)));
                continue;
            }
        }
        target.set(name, value);
    }
}

// How deep format_cells goes into a cell's text: down to the portions, to the paragraphs, or no
// further than the frame. It also decides which format object receives the values.
enum class Level { portion, paragraph, frame };

void format_cells(const std::vector<Gen>& cells, const gs::VariantArg* arg, Level level) {
    // Read once before the loop, so that if this throws, no cell has been changed yet.
    Gen source = sl::required(arg, "source");
    for (const Gen& cell : cells) {
        // cells_of can hand over nulls for a column, since cell_at gives null where a row has no
        // cell at that position.
        if (!cell) continue;
        Gen frame = tx::ensure_frame(*cell);
        if (level == Level::frame) {
            apply_format(*tx::sub_object(*frame, prop::TextFrameFormat, tx::kTextFrameFormat), *source);
            continue;
        }
        // At portion level a paragraph without portions is left unchanged, because the formats are
        // written to the portions and not to the paragraph's own defaults.
        for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame))) {
            if (level == Level::paragraph) {
                apply_format(*tx::sub_object(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat), *source);
                continue;
            }
            for (const Gen& portion : tx::items_of(*tx::portions_of(*paragraph)))
                apply_format(*tx::sub_object(*portion, prop::PortionFormat, tx::kPortionFormat), *source);
        }
    }
}

// The cells a table, row or column formats in bulk.
std::vector<Gen> cells_of(gs::GenObject& object) {
    // The three kinds of object reach their cells differently. A table lists its whole grid. A
    // column owns no cells, so they are gathered by its position from row to row. A row owns its
    // cells and gives its own items.
    if (object.type_name() == tb::kTable) return tb::cells(object);
    if (object.type_name() == tb::kColumn) {
        std::vector<Gen> found;
        gs::GenObject* table = tb::table_of(object);
        // A column outside a table gives -1 here and so an empty list: bulk formatting then does
        // nothing and raises nothing.
        std::ptrdiff_t at = tb::column_index(object);
        if (table && at >= 0)
            for (std::size_t r = 0, n = tb::rows_of(*table)->item_count(); r < n; ++r)
                found.push_back(tb::cell_at(*table, r, static_cast<std::size_t>(at)));
        return found;
    }
    return model::objects(object);
}

void bulk(Call& call, void* handle, Var source, Level level) {
    guarded(call, [&] { format_cells(cells_of(*object_at(handle)), source, level); });
}

// ---------------------------------------------------------------- cells

struct Where {
    Gen cell;
    // Borrowed, while `cell` is held by a shared pointer. The place below is a snapshot from
    // where(): read it before the grid is changed, since an inserted or removed line can move the
    // cell.
    gs::GenObject* table = nullptr;
    std::size_t row = 0, column = 0;
};

// Gives a cell with its table and place, or throws. Callers can therefore dereference `table` and
// use the place without tests of their own.
Where where(void* handle) {
    Where w{object_at(handle)};
    w.table = tb::table_of(*w.cell);
    // The test of the table comes first. place_of fills the row and column through its reference
    // parameters, and its false ends in the same exception as a missing table.
    if (!w.table || !tb::place_of(*w.cell, w.row, w.column))
        throw velmora::standin::DotNetException{"System.InvalidOperationException", "The cell is not part of a table."};
    return w;
}

// Adds up the lines before `upto`. With widths 50, 70 and 30, upto 2 gives 120. A number past the
// end stops at the last line, so 5 gives 150 and a span that reaches beyond the grid does no harm.
double offset(const std::vector<Gen>& lines, std::size_t upto, bool widths) {
    double sum = 0;
    for (std::size_t i = 0; i < upto && i < lines.size(); ++i)
        sum += widths ? tb::column_width(*lines[i]) : tb::row_height(*lines[i]);
    return sum;
}

// The extent of a cell along an axis: its merge's, when it is the first cell of one.
double extent(const Where& w, bool widths) {
    std::vector<Gen> lines = widths ? tb::columns(*w.table) : tb::rows(*w.table);
    std::size_t at = widths ? w.column : w.row;
    std::size_t span = static_cast<std::size_t>(widths ? tb::col_span(*w.cell) : tb::row_span(*w.cell));
    // The difference of two offsets is the sum of the spanned lines. With widths 50, 70 and 30, a
    // cell in column 1 that spans two columns gets 150 - 50 = 100.
    return offset(lines, at + span, widths) - offset(lines, at, widths);
}

// A covered cell reports the spans of the merge that covers it.
Gen spans_holder(const Where& w) { return tb::anchor_of(*w.table, w.cell, w.row, w.column); }

template <typename T, typename F>
T on_cell(Call& call, void* handle, T fallback, F f) {
    return guarded<T>(call, fallback, [&] { return f(where(handle)); });
}

// ---------------------------------------------------------------- collections

int32_t column_item(Call& call, void* handle, int32_t index, Out* out, bool checked) {
    // Indexes a column as a list of cells, where the index is a row number. 0 means the cell was
    // set and 2 an index outside the column, while 1 is the fallback handed to guarded.
    return guarded<int32_t>(call, 1, [&]() -> int32_t {
        Gen column = object_at(handle);
        gs::GenObject* table = tb::table_of(*column);
        std::ptrdiff_t at = tb::column_index(*column);
        // A negative index must be caught before the cast, which would turn it into a huge row
        // number. Past the last row cell_at itself gives null, so both ends arrive at the same
        // test below.
        Gen cell = (index >= 0 && table && at >= 0)
                       ? tb::cell_at(*table, static_cast<std::size_t>(index), static_cast<std::size_t>(at))
                       : nullptr;
        if (!cell) {
            // The checked form reports a bad index by its status and raises nothing; the unchecked
            // form has no such status and raises the exception.
            if (checked) return 2;
            sl::index_out_of_range();
        }
        sl::set_result(out, cell);
        return 0;
    });
}

int32_t cell_item(Call& call, void* handle, int32_t index, Out* out, bool checked) {
    // One collection type serves rows and columns. A row's cells are its own items and take the
    // general item path, but a column holds none and has to look them up in the rows.
    if (object_at(handle)->type_name() == tb::kColumn) return column_item(call, handle, index, out, checked);
    return checked ? sl::item(call, handle, index, out) : sl::item_nocheck(call, handle, index, out);
}

Gen template_argument(Var arg) { return sl::required(arg, "templ"); }

// A clone of a row or column at the end or at an index; the new lines as a .NET array.
void* clone_line(Call& call, void* handle, int32_t index, Var templ, bool attached, bool at_end, bool rows) {
    return guarded<void*>(call, nullptr, [&] {
        Gen list = object_at(handle);
        gs::GenObject& table = table_at(*list);
        Gen source = template_argument(templ);
        // At the end the passed index is ignored: with three rows the clone goes in at 3.
        std::size_t at = at_end ? list->item_count() : static_cast<std::size_t>(index);
        // `at` has been cast by now, so a negative index is already a huge number there. This
        // check of the signed value has to stay ahead of the insertion that uses `at`.
        if (!at_end) sl::check_index(index, list->item_count(), true);
        // The array tag and the insert function belong together and must be switched by the same
        // flag.
        return rows ? sl::object_array(call, kRowArrayTag, tb::insert_rows(table, at, *source, attached))
                    : sl::object_array(call, kColumnArrayTag, tb::insert_columns(table, at, *source, attached));
    });
}

void remove_line(Call& call, void* handle, int32_t index, bool attached, bool rows) {
    guarded(call, [&] {
        Gen list = object_at(handle);
        // Checked before the casts below, which would hide a negative index.
        sl::check_index(index, list->item_count(), false);
        if (rows) tb::remove_rows(table_at(*list), static_cast<std::size_t>(index), attached);
        else tb::remove_columns(table_at(*list), static_cast<std::size_t>(index), attached);
    });
}

void component_slide(Call& c, void* h, Out* r) { velmora::standin::delegates::Velmora::Dudeze::ISlideComponent::get_Slide(c, h, r); }

void check_size(double value, const char* name) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // together with negative values. Zero passes.
    if (!(value >= 0))
        throw velmora::standin::DotNetException{"System.ArgumentOutOfRangeException",
                                                std::string("The value must not be negative. (Parameter '") + name + "')"};
}

}  // namespace

// The overloads differ in the level they pass on, and cells_of tells a table, row and column apart
// by type name. The same text can therefore be expanded in each of their namespaces.
#define VELMORA_BULK_TEXT_SHIMS                                                                         \
    void call_000_SetTextFormat(Call& c, void* h, Var s) { bulk(c, h, s, Level::portion); }           \
    void call_001_SetTextFormat(Call& c, void* h, Var s) { bulk(c, h, s, Level::paragraph); }         \
    void call_002_SetTextFormat(Call& c, void* h, Var s) { bulk(c, h, s, Level::frame); }

// ROWS is the literal true or false that picks the axis. AddClone passes 0 as its index because
// at_end makes clone_line ignore it.
#define VELMORA_LINE_COLLECTION_SHIMS(ROWS)                                                             \
    void* call_000_AddClone(Call& c, void* h, Var t, bool a) { return clone_line(c, h, 0, t, a, true, ROWS); } \
    void* call_000_InsertClone(Call& c, void* h, int32_t i, Var t, bool a) {                            \
        return clone_line(c, h, i, t, a, false, ROWS);                                                  \
    }                                                                                                   \
    void call_000_RemoveAt(Call& c, void* h, int32_t i, bool a) { remove_line(c, h, i, a, ROWS); }     \
    int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* r) { return sl::item(c, h, i, r); }        \
    int32_t btp_SqGetItemNoCheck(Call& c, void* h, int32_t i, Out* r) { return sl::item_nocheck(c, h, i, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::Table {
VELMORA_BULK_TEXT_SHIMS
void call_000_MergeCells(Call& c, void* h, Var cell1, Var cell2, bool allow_splitting, Out* r) {
    guarded(c, [&] {
        Gen a = sl::required(cell1, "cell1"), b = sl::required(cell2, "cell2");
        sl::set_result(r, tb::merge(*object_at(h), a, b, allow_splitting));
    });
}
void get_Rows(Call& c, void* h, Out* r) { guarded(c, [&] { sl::set_result(r, tb::rows_of(*object_at(h))); }); }
void get_Columns(Call& c, void* h, Out* r) { guarded(c, [&] { sl::set_result(r, tb::columns_of(*object_at(h))); }); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Table

namespace velmora::standin::delegates::Velmora::Dudeze::Cell {
void call_000_SplitByColSpan(Call& c, void* h, int32_t i) {
    guarded(c, [&] { Where w = where(h); tb::split_columns(*w.table, w.cell, i); });
}
void call_000_SplitByRowSpan(Call& c, void* h, int32_t i) {
    guarded(c, [&] { Where w = where(h); tb::split_rows(*w.table, w.cell, i); });
}
// Splits so that the first part has the given width (height).
void split_by_size(Call& c, void* h, double size, bool widths) {
    guarded(c, [&] {
        Where w = where(h);
        // Refuses a negative or NaN size under the name of the caller's parameter. Zero and a size
        // that reaches the cell's own are left to split_at_size, which has the stricter range.
        check_size(size, widths ? "width" : "height");
        // The flag is inverted because split_at_size asks whether to split by rows, the opposite
        // of `widths`.
        tb::split_at_size(*w.table, w.cell, size, !widths);
    });
}
void call_000_SplitByHeight(Call& c, void* h, double height) { split_by_size(c, h, height, false); }
void call_000_SplitByWidth(Call& c, void* h, double width) { split_by_size(c, h, width, true); }
double get_OffsetX(Call& c, void* h) {
    // The widths of the columns to the left, so a cell in the first column answers 0.
    return on_cell<double>(c, h, 0, [](const Where& w) { return offset(tb::columns(*w.table), w.column, true); });
}
double get_OffsetY(Call& c, void* h) {
    return on_cell<double>(c, h, 0, [](const Where& w) { return offset(tb::rows(*w.table), w.row, false); });
}
int32_t get_FirstRowIndex(Call& c, void* h) {
    return on_cell<int32_t>(c, h, 0, [](const Where& w) { return static_cast<int32_t>(w.row); });
}
int32_t get_FirstColumnIndex(Call& c, void* h) {
    return on_cell<int32_t>(c, h, 0, [](const Where& w) { return static_cast<int32_t>(w.column); });
}
double get_Width(Call& c, void* h) { return on_cell<double>(c, h, 0, [](const Where& w) { return extent(w, true); }); }
double get_Height(Call& c, void* h) { return on_cell<double>(c, h, 0, [](const Where& w) { return extent(w, false); }); }
double get_MinimalHeight(Call& c, void* h) {
    return on_cell<double>(c, h, 0, [](const Where& w) {
        // The height of the owning row alone, where get_Height adds up a merge. A cell spanning
        // rows of 20 and 30 answers 20 here and 50 there.
        gs::GenObject* row = w.cell->owner();
        return row ? tb::row_height(*row) : 0.0;
    });
}
void get_FirstRow(Call& c, void* h, Out* r) {
    // The owner of a cell is its row. where() has already refused a cell outside a table, which is
    // why the owner is used without a test.
    guarded(c, [&] { sl::set_result(r, where(h).cell->owner()->shared_from_this()); });
}
void get_FirstColumn(Call& c, void* h, Out* r) {
    guarded(c, [&] {
        Where w = where(h);
        // A column does not own the cell, so unlike the row it must be found by position.
        std::vector<Gen> all = tb::columns(*w.table);
        sl::set_result(r, w.column < all.size() ? all[w.column] : nullptr);
    });
}
// The fallback is 1, the span of a cell that is not merged.
int32_t get_ColSpan(Call& c, void* h) { return on_cell<int32_t>(c, h, 1, [](const Where& w) { return tb::col_span(*spans_holder(w)); }); }
int32_t get_RowSpan(Call& c, void* h) { return on_cell<int32_t>(c, h, 1, [](const Where& w) { return tb::row_span(*spans_holder(w)); }); }
void get_Table(Call& c, void* h, Out* r) {
    // Needs the table but not the cell's place, so it asks table_at and skips the search that
    // where() makes.
    guarded(c, [&] { sl::set_result(r, table_at(*object_at(h)).shared_from_this()); });
}
uint8_t get_IsMergedCell(Call& c, void* h) {
    return on_cell<uint8_t>(c, h, 0, [](const Where& w) {
        Gen holder = spans_holder(w);
        // A cell is part of a merge if another cell covers it, or if it is the first cell and
        // spans more than one line. The pointer comparison works because anchor_of gives the cell
        // itself when nothing covers it.
        return static_cast<uint8_t>(holder != w.cell || tb::row_span(*holder) > 1 || tb::col_span(*holder) > 1);
    });
}
void get_Slide(Call& c, void* h, Out* r) { component_slide(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { sl::owning_presentation(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Cell

namespace velmora::standin::delegates::Velmora::Dudeze::CellCollection {
void get_Slide(Call& c, void* h, Out* r) { component_slide(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { sl::owning_presentation(c, h, r); }
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* r) { return cell_item(c, h, i, r, true); }
int32_t btp_SqGetItemNoCheck(Call& c, void* h, int32_t i, Out* r) { return cell_item(c, h, i, r, false); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CellCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Row {
VELMORA_BULK_TEXT_SHIMS
double get_Height(Call& c, void* h) { return guarded<double>(c, 0, [&] { return tb::row_height(*object_at(h)); }); }
// A row keeps one stored height, which answers both members.
double get_MinimalHeight(Call& c, void* h) { return get_Height(c, h); }
void set_MinimalHeight(Call& c, void* h, double value) {
    guarded(c, [&] {
        check_size(value, "value");
        Gen row = object_at(h);
        model::set(*row, field::MinimalHeight, value);
        // Must follow the set, because the frame is the sum of the stored heights. A row that is
        // in no table just keeps its value.
        if (gs::GenObject* table = tb::table_of(*row)) tb::fit_frame(*table);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Row

namespace velmora::standin::delegates::Velmora::Dudeze::RowCollection {
VELMORA_LINE_COLLECTION_SHIMS(true)
}  // namespace velmora::standin::delegates::Velmora::Dudeze::RowCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Column {
VELMORA_BULK_TEXT_SHIMS
double get_Width(Call& c, void* h) { return guarded<double>(c, 0, [&] { return tb::column_width(*object_at(h)); }); }
void set_Width(Call& c, void* h, double value) {
    guarded(c, [&] {
        check_size(value, "value");
        Gen column = object_at(h);
        model::set(*column, of::Column::Width, value);
        // As with row heights, the new width has to be stored before the frame is summed again.
        if (gs::GenObject* table = tb::table_of(*column)) tb::fit_frame(*table);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Column

namespace velmora::standin::delegates::Velmora::Dudeze::ColumnCollection {
VELMORA_LINE_COLLECTION_SHIMS(false)
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ColumnCollection
