// The math matrix: its cells are its items, row by row, each an empty block
// until filled; rows and columns are inserted and deleted in place, and each
// column keeps its alignment.
#include <cstdint>
#include <string>

#include "presentation/mathtext/math_tree.h"
#include "presentation/calls/calls.h"
#include "gen_ns_mathtext_elements_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
namespace mt = velmora::standin::mathtext;
using mt::Gen;

constexpr int64_t kCenter = 15939;  // MathHorizontalAlignment.Center

// The counts are a snapshot taken when the grid is read, while the matrix pointer refers to the
// live element. After an insert or delete the snapshot is out of date and must be read again.
struct Grid {
    Gen matrix;
    int64_t rows, columns;
};

// A property that is missing or holds another type counts as 0. Column alignments are read through
// this as well as the two counts.
int64_t count_of(const gs::GenObject& matrix, const char* name) {
    gs::Value value = matrix.get(name);
    auto* count = std::get_if<int64_t>(&value);
    return count ? *count : 0;
}
Grid grid_of(void* handle) {
    Gen matrix = gs::self(handle);
    return {matrix, count_of(*matrix, prop::RowCount), count_of(*matrix, prop::ColumnCount)};
}
[[noreturn]] void out_of_range(const char* parameter) {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          std::string("Specified argument was out of the range of valid values. (Parameter '") +
                              parameter + "')"};
}
// The upper end is exclusive: with 3 rows, 0 to 2 pass while -1 and 3 throw.
void check(int64_t index, int64_t count, const char* parameter) {
    if (index < 0 || index >= count) out_of_range(parameter);
}
// Alignments are kept on the matrix, not on the cells, under one property per column: column 2
// uses "ColumnAlignment.2". Inserting or deleting a column must therefore rename them by copying.
std::string alignment_name(int64_t column) { return "ColumnAlignment." + std::to_string(column); }
Gen cell() { return mt::make_element("MathBlock"); }

// Takes a position from 0 to the row count, where the count itself appends. In a matrix of 2 rows
// by 3 columns, position 1 puts new cells at items 3, 4 and 5, pushing the old second row to 6
// onwards.
void insert_row(void* handle, int64_t at) {
    Grid g = grid_of(handle);
    for (int64_t c = 0; c < g.columns; ++c)
        g.matrix->insert_item(static_cast<std::size_t>(at * g.columns + c), ObjectPtr(cell()));
    model::set(*g.matrix, field::RowCount, g.rows + 1);
}
// Works from the last row up, so an insert does not move the places still to be filled. With 2
// rows, 3 columns and position 1, it inserts at item 4 and then at item 1.
void insert_column(void* handle, int64_t at) {
    Grid g = grid_of(handle);
    for (int64_t r = g.rows - 1; r >= 0; --r)
        g.matrix->insert_item(static_cast<std::size_t>(r * g.columns + at), ObjectPtr(cell()));
    // Copies from the right end down, or one alignment would overwrite the next before it moved.
    // For 3 columns and position 1: 3 takes 2, 2 takes 1, and 1 is then centred.
    for (int64_t c = g.columns; c > at; --c)
        g.matrix->set(alignment_name(c), g.matrix->get(alignment_name(c - 1)));
    g.matrix->set(alignment_name(at), kCenter);
    model::set(*g.matrix, field::ColumnCount, g.columns + 1);
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::MathText::MathMatrix {

void* ctor_000_MathMatrix(Call& c, int32_t rows, int32_t columns) {
    return sl::guarded<void*>(c, nullptr, [&] {
        // Both counts are checked before anything is made, rows first, so two bad counts are
        // reported as rowCount.
        if (rows <= 0) out_of_range("rowCount");
        if (columns <= 0) out_of_range("columnCount");
        Gen matrix = mt::make_element("MathMatrix");
        model::set(*matrix, field::RowCount, int64_t{rows});
        model::set(*matrix, field::ColumnCount, int64_t{columns});
        // The product is taken in 64 bits, since two large 32-bit counts could overflow. Each pass
        // makes its own block, so no two cells share one.
        for (int64_t i = 0; i < int64_t{rows} * columns; ++i) matrix->add_item(ObjectPtr(cell()));
        for (int64_t col = 0; col < columns; ++col) matrix->set(alignment_name(col), kCenter);
        return velmora::standin::make_handle(ObjectPtr(matrix));
    });
}
int32_t call_000_GetColumnAlignment(Call& c, void* h, int32_t column) {
    return sl::guarded<int32_t>(c, 0, [&] {
        Grid g = grid_of(h);
        check(column, g.columns, "columnIndex");
        return static_cast<int32_t>(count_of(*g.matrix, alignment_name(column).c_str()));
    });
}
void call_000_SetColumnAlignment(Call& c, void* h, int32_t column, int32_t value) {
    sl::guarded(c, [&] {
        Grid g = grid_of(h);
        check(column, g.columns, "columnIndex");
        g.matrix->set(alignment_name(column), int64_t{value});
    });
}
void call_000_SetColumnsAlignment(Call& c, void* h, int32_t column, uint32_t count, int32_t value) {
    sl::guarded(c, [&] {
        Grid g = grid_of(h);
        check(column, g.columns, "columnIndex");
        // The sum is widened to 64 bits, so a huge count cannot wrap past the test. With 4
        // columns, start 2 and count 2 passes and count 3 throws. Nothing is set before this test,
        // and a count of 0 changes nothing.
        if (column + int64_t{count} > g.columns) out_of_range("columnsCount");
        for (int64_t i = column; i < column + int64_t{count}; ++i) g.matrix->set(alignment_name(i), int64_t{value});
    });
}
void call_000_InsertRowBefore(Call& c, void* h, int32_t row) {
    sl::guarded(c, [&] {
        check(row, grid_of(h).rows, "rowIndex");
        insert_row(h, row);
    });
}
void call_000_InsertRowAfter(Call& c, void* h, int32_t row) {
    sl::guarded(c, [&] {
        check(row, grid_of(h).rows, "rowIndex");
        // After the last row this is the row count itself, which insert_row treats as an append.
        // The check above is on the row named by the caller, not on this position.
        insert_row(h, row + 1);
    });
}
void call_000_DeleteRow(Call& c, void* h, int32_t row) {
    sl::guarded(c, [&] {
        Grid g = grid_of(h);
        check(row, g.rows, "rowIndex");
        if (g.rows == 1) throw DotNetException{"System.InvalidOperationException", "A matrix keeps at least one row."};
        // The index stays put because each erase moves the next cell of the row into it: for row 1
        // of 3 columns, item 3 is erased three times.
        for (int64_t col = 0; col < g.columns; ++col) g.matrix->erase_item(static_cast<std::size_t>(row * g.columns));
        model::set(*g.matrix, field::RowCount, g.rows - 1);
    });
}
void call_000_InsertColumnBefore(Call& c, void* h, int32_t column) {
    sl::guarded(c, [&] {
        check(column, grid_of(h).columns, "columnIndex");
        insert_column(h, column);
    });
}
void call_000_InsertColumnAfter(Call& c, void* h, int32_t column) {
    sl::guarded(c, [&] {
        check(column, grid_of(h).columns, "columnIndex");
        insert_column(h, column + 1);
    });
}
void call_000_DeleteColumn(Call& c, void* h, int32_t column) {
    sl::guarded(c, [&] {
        Grid g = grid_of(h);
        check(column, g.columns, "columnIndex");
        if (g.columns == 1)
            throw DotNetException{"System.InvalidOperationException", "A matrix keeps at least one column."};
        // Goes from the last row up so that the indexes of the rows above still hold. For column 1
        // of a 2 by 3 matrix, item 4 goes first and then item 1.
        for (int64_t r = g.rows - 1; r >= 0; --r) g.matrix->erase_item(static_cast<std::size_t>(r * g.columns + column));
        // Alignments close the gap from left to right; the last name is then left over and
        // removed, so it cannot linger beyond the new column count.
        for (int64_t col = column; col + 1 < g.columns; ++col)
            g.matrix->set(alignment_name(col), g.matrix->get(alignment_name(col + 1)));
        g.matrix->remove(alignment_name(g.columns - 1));
        model::set(*g.matrix, field::ColumnCount, g.columns - 1);
    });
}
void* call_000_GetChildren(Call& c, void* h) {
    return sl::guarded<void*>(c, nullptr, [&] {
        return sl::object_array(c, mt::kElementArrayTag, mt::children_of(*gs::self(h)));
    });
}
int32_t get_RowCount(Call& c, void* h) { return sl::guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(grid_of(h).rows); }); }
int32_t get_ColumnCount(Call& c, void* h) {
    return sl::guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(grid_of(h).columns); });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::MathText::MathMatrix
