// The table grid: a table's rows own its cells, row by row; its columns keep
// their widths and see the cells of their position. Merged cells: the first
// cell of a merge keeps the spans, the cells it covers name it by offsets.
// Everything lives in the generated objects' properties and items, so a
// document file stores a table as it stores any object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::tables {

using Gen = std::shared_ptr<gen::GenObject>;

inline constexpr const char* kTable = "Velmora.Dudeze.Table";
inline constexpr const char* kRow = "Velmora.Dudeze.Row";
inline constexpr const char* kColumn = "Velmora.Dudeze.Column";
inline constexpr const char* kCell = "Velmora.Dudeze.Cell";
// What a new cell holds: its margins (points) and its text's anchor (top).
inline constexpr double kCellMarginLeftRight = 7.2, kCellMarginTopBottom = 3.6;
inline constexpr int64_t kCellAnchor = -47;
inline constexpr const char* kRows = "Velmora.Dudeze.RowCollection";
inline constexpr const char* kColumns = "Velmora.Dudeze.ColumnCollection";

// Fills a new table with a grid of the given column widths and row heights.
void build_grid(gen::GenObject& table, const std::vector<double>& widths, const std::vector<double>& heights);

Gen rows_of(gen::GenObject& table);
Gen columns_of(gen::GenObject& table);
std::vector<Gen> rows(gen::GenObject& table);
std::vector<Gen> columns(gen::GenObject& table);

// The table of a row, column, cell or their collections (null: none).
gen::GenObject* table_of(const gen::GenObject& part);
// A cell's place in its table (false when it is in none).
bool place_of(const gen::GenObject& cell, std::size_t& row, std::size_t& column);
// The cell at a place (null when outside).
Gen cell_at(gen::GenObject& table, std::size_t row, std::size_t column);
// A column's position among its table's columns (-1: none).
std::ptrdiff_t column_index(const gen::GenObject& column);

double column_width(const gen::GenObject& column);
double row_height(const gen::GenObject& row);
int32_t row_span(const gen::GenObject& cell);
int32_t col_span(const gen::GenObject& cell);
// The cell that covers this one (itself when it is not covered).
Gen anchor_of(gen::GenObject& table, const Gen& cell, std::size_t row, std::size_t column);

// Grid changes; each keeps the other cells and their text, the spans and the
// table's frame in step. `attached`: a clone takes the lines the template
// is merged with along (with their merges), a removal removes them too.
std::vector<Gen> insert_rows(gen::GenObject& table, std::size_t index, const gen::GenObject& templ, bool attached);
std::vector<Gen> insert_columns(gen::GenObject& table, std::size_t index, const gen::GenObject& templ, bool attached);
void remove_rows(gen::GenObject& table, std::size_t index, bool attached);
void remove_columns(gen::GenObject& table, std::size_t index, bool attached);
// Merges the rectangle the two cells span (ArgumentException when it would
// cut an existing merge and splitting is not allowed); gives the first cell.
Gen merge(gen::GenObject& table, const Gen& a, const Gen& b, bool allow_splitting);
// Splits a merged cell at a column or row offset within its span.
void split_columns(gen::GenObject& table, const Gen& cell, int32_t at);
void split_rows(gen::GenObject& table, const Gen& cell, int32_t at);
// Splits a cell so that its first part is `size` wide (high): at a line of
// its merge, else through a line cut in two there, the cells across that line
// merged over both halves (ArgumentOutOfRangeException unless 0 < size < the
// cell's width or height).
void split_at_size(gen::GenObject& table, const Gen& cell, double size, bool by_rows);

// After a change of widths or heights: the table's frame is their sum.
void fit_frame(gen::GenObject& table);
// Marks again the cells every merge covers (after a structural change).
void mark_merges(gen::GenObject& table);
// Gives anchor cells their spans as a document read holds them, then marks
// every merge once: an anchor an earlier merge covers is covered by it.
struct SpanAt {
    std::size_t row, column;
    int64_t rows, columns;
};
void set_merges(gen::GenObject& table, const std::vector<SpanAt>& spans);
// Every cell, row by row.
std::vector<Gen> cells(gen::GenObject& table);

}  // namespace velmora::standin::tables
