// What the chart data shims share: a chart's data object and its workbook,
// worksheets as grids of cells found by row and column, cell references as
// the chart values and categories keep them, the chart types' series groups,
// and the .NET errors of the spreadsheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "presentation/calls/calls.h"
#include "presentation/model/values.h"
#include "runtime/interop.h"

namespace velmora::standin::charts {

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using slides::Gen;
using slides::guarded;
using slides::Out;
using slides::set_result;
namespace gs = gen;
namespace sl = slides;

inline constexpr const char* kChartData = "Velmora.Dudeze.Charts.ChartData";
inline constexpr const char* kWorkbook = "Velmora.Dudeze.Charts.ChartDataWorkbook";
inline constexpr const char* kWorksheet = "Velmora.Dudeze.Charts.ChartDataWorksheet";
inline constexpr const char* kWorksheets = "Velmora.Dudeze.Charts.ChartDataWorksheetCollection";
inline constexpr const char* kCell = "Velmora.Dudeze.Charts.ChartDataCell";
inline constexpr const char* kCells = "Velmora.Dudeze.Charts.ChartCellCollection";
inline constexpr const char* kCategory = "Velmora.Dudeze.Charts.ChartCategory";
inline constexpr const char* kCategories = "Velmora.Dudeze.Charts.ChartCategoryCollection";
inline constexpr const char* kCategoryLevels = "Velmora.Dudeze.Charts.ChartCategoryLevelsManager";
inline constexpr const char* kSeries = "Velmora.Dudeze.Charts.ChartSeries";
inline constexpr const char* kSeriesList = "Velmora.Dudeze.Charts.ChartSeriesCollection";
inline constexpr const char* kSeriesGroup = "Velmora.Dudeze.Charts.ChartSeriesGroup";
inline constexpr const char* kSeriesGroups = "Velmora.Dudeze.Charts.ChartSeriesGroupCollection";
inline constexpr const char* kGroupSeries = "Velmora.Dudeze.Charts.ChartSeriesReadonlyCollection";
inline constexpr const char* kPoint = "Velmora.Dudeze.Charts.ChartDataPoint";
inline constexpr const char* kPoints = "Velmora.Dudeze.Charts.ChartDataPointCollection";
inline constexpr const char* kPointLevels = "Velmora.Dudeze.Charts.ChartDataPointLevelsManager";
inline constexpr const char* kDoubleValue = "Velmora.Dudeze.Charts.DoubleChartValue";
inline constexpr const char* kStringValue = "Velmora.Dudeze.Charts.StringChartValue";
inline constexpr const char* kStringOrDoubleValue = "Velmora.Dudeze.Charts.StringOrDoubleChartValue";
inline constexpr const char* kErrorBarValues = "Velmora.Dudeze.Charts.ErrorBarsCustomValues";
inline constexpr const char* kErrorBarSources = "Velmora.Dudeze.Charts.DataSourceTypeForErrorBarsCustomValues";
inline constexpr const char* kPieSplitPoints = "Velmora.Dudeze.Charts.PieSplitCustomPointCollection";

// ---------------------------------------------------------------- cells

// Where a cell is: its worksheet's index, its row and column (from 0).
struct CellRef {
    int32_t sheet = 0;
    int32_t row = 0;
    int32_t column = 0;
    bool operator==(const CellRef& other) const {
        return sheet == other.sheet && row == other.row && column == other.column;
    }
};

// The grid's limits, as the workbook format has them.
inline constexpr int32_t kMaxRows = 1 << 20;
inline constexpr int32_t kMaxColumns = 1 << 14;

// What a chart read from a file (a package's chart part, an OpenDocument
// chart object) holds at the most: the points of all its series, and its
// series (each an object tree of its own; 16 times the 255 a workbook's
// chart takes). Past either the file is damaged.
inline constexpr std::size_t kMaxChartPoints = std::size_t{1} << 18;
inline constexpr std::size_t kMaxChartSeries = 4096;

// An integer property (0 when unset).
using model::int_of;

// A reference kept in one int64 (a chart value's or category's cell).
int64_t encode(const CellRef& ref);
CellRef decode(int64_t packed);

// "B3" (or "$B$3") as a row and column; CellInvalidReferenceException for
// a name that names no cell of the grid.
CellRef parse_cell_name(std::u16string_view name, int32_t sheet);
std::u16string cell_name(int32_t row, int32_t column);
// "Sheet1!$B$3", the address a chart value gives of its cells.
std::u16string cell_address(const gs::GenObject& worksheet, const CellRef& ref);

// "Sheet1!$A$1:$B$3", "A1:B3", "B2" or "'My sheet'!B2" (a leading "=" is
// passed over): the sheet named (`sheet` when none is) and the corners, the
// first above and left of the last; CellInvalidReferenceException for a
// sheet the workbook lacks or a name of no cell, and for a range of more
// than 2^20 cells when `limited`.
struct RangeRef {
    CellRef first, last;
};
RangeRef parse_range_ref(gs::GenObject& workbook, std::u16string text, int32_t sheet, bool limited);

// A worksheet: its cells are its items, found by row and column through an
// index kept beside them (rebuilt when the items changed another way, as
// after a read), so a cell costs the same in a big sheet as in a small one.
class Worksheet : public gs::GenObject {
public:
    Worksheet() : GenObject(kWorksheet) {}
    Worksheet(const Worksheet& other) : GenObject(other) {}
    std::shared_ptr<gs::GenObject> copy_alone() const override { return std::make_shared<Worksheet>(*this); }

    // The cell at row and column; made when `create` and absent (null otherwise).
    Gen cell(int32_t row, int32_t column, bool create);
    // Forgets every cell.
    void clear_cells();

private:
    static uint64_t key(int32_t row, int32_t column) {
        return (static_cast<uint64_t>(row) << 20) | static_cast<uint32_t>(column);
    }
    std::mutex m_index_mutex;
    uint64_t m_indexed_version = ~uint64_t{0};
    std::unordered_map<uint64_t, std::weak_ptr<gs::GenObject>> m_index;
};

// A list that refers to objects others own (cells of a worksheet, series of
// a collection, points of a series): its items keep their owners.
class View : public gs::GenObject {
public:
    using GenObject::GenObject;
    bool owns_items() const override { return false; }
    std::shared_ptr<gs::GenObject> copy_alone() const override { return std::make_shared<View>(*this); }
};

// The chart data object whose tree holds `object` (null: none; the second
// form: InvalidOperationException).
Gen chart_data_of(const gs::GenObject& object);
Gen data_or_fail(const gs::GenObject& object);
// The chart data's workbook; one a package read kept as read (KeptWorkbook)
// is read into it first, by the reader the package code registers.
Gen workbook_of(gs::GenObject& chart_data);
// Set on a chart data read without a workbook, until the workbook is asked
// for: a save then writes none.
inline constexpr const char* kReadWithoutWorkbook = "Velmora.Standin.ReadWithoutWorkbook";
// Reads `package`, a chart data's workbook as read, into its cells (the
// values its chart values read stay what they were).
using WorkbookReader = void (*)(gs::GenObject& chart_data, const std::vector<uint8_t>& package);
void set_workbook_reader(WorkbookReader reader);
// The workbook and a cell as the chart data holds them now, a workbook kept
// as read not read for them: for reading what its values read (the caches'
// values, which reading the workbook leaves as they are), never for a change.
Gen workbook_held(gs::GenObject& chart_data);
Gen cell_held(gs::GenObject& chart_data, const CellRef& ref);
std::vector<Gen> worksheets_of(gs::GenObject& workbook);
// The worksheet of that index; ArgumentOutOfRangeException when there is none.
std::shared_ptr<Worksheet> worksheet_at(gs::GenObject& workbook, int32_t index);
std::shared_ptr<Worksheet> worksheet_named(gs::GenObject& workbook, std::u16string_view name);
// The cell a reference designates in the chart data's workbook (made when absent).
Gen cell_at(gs::GenObject& chart_data, const CellRef& ref);
// A cell's own reference: its worksheet's index, its row and column.
CellRef ref_of_cell(const gs::GenObject& cell);
// The cell an argument designates, which must be a cell of `chart_data`'s
// workbook; ArgumentException for a cell of another chart.
CellRef ref_of_argument(gs::GenObject& chart_data, const gs::GenObject& cell);

// ---------------------------------------------------------------- values

// A System.Object argument as a cell (or a literal value) holds it: null, a
// bool, an integer, a float or a text; CellUnsupportedDataException for any
// other value (a .NET object is never taken over as a value).
gs::Value cell_value_of(Call& call, const gs::VariantArg* arg);
PyObject* python_of(Call& call, const gs::Value& value);
// A value read as a number (0 for what is none), as a text.
double number_of(const gs::Value& value);
std::u16string text_of_value(const gs::Value& value);
// A cell's value (its formula's last result for a formula cell).
gs::Value cell_value(const gs::GenObject& cell);
void set_cell_value(gs::GenObject& cell, gs::Value value);
// A chart value's current value (its cells' or its literal).
gs::Value chart_value_now(gs::GenObject& value);
// A category's current value (its cell's or its literal).
gs::Value category_value(gs::GenObject& category);

// ---------------------------------------------------------------- chart types

// The series group a chart type's series share (an index of
// CombinableSeriesTypesGroup; -1: none), and the values of its points.
enum class Shape : uint8_t { value, pie, scatter, bubble, stock, single };
struct TypeInfo {
    int64_t group;  // a CombinableSeriesTypesGroup member, -1: none
    Shape shape;
};
// The info of a ChartType value; ArgumentException for a value of no member.
TypeInfo type_info(int64_t chart_type);

// Fills a new chart's data for its type, as .NET does: categories, series
// and their values in the workbook's first sheet.
void fill_new_chart(gs::GenObject& chart, int64_t chart_type);
// A chart of a type with its data's collections and one empty sheet, and no
// series, categories or cells: what a reader fills from a file.
void empty_chart(gs::GenObject& chart, int64_t chart_type);

// A new series of a chart type (its name a literal, its points none), and a
// new data point with its values.
Gen new_series(int64_t chart_type);
Gen new_point();

// The chart's series groups, brought up to date with its series (each
// group keeps its settings while series of its kind remain).
std::vector<Gen> series_groups(gs::GenObject& chart_data);
Gen group_of_series(gs::GenObject& series);

// ---------------------------------------------------------------- errors

[[noreturn]] void invalid_reference(std::u16string_view reference);
[[noreturn]] void unsupported_data();
[[noreturn]] void argument_error(const std::string& message, const char* parameter);

}  // namespace velmora::standin::charts
