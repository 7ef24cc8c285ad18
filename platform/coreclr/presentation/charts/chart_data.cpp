// A chart's data object as .NET keeps it: its workbook, series, categories
// and series groups; the range of the workbook the series and categories
// are read from (set, read, switched between rows and columns); the default
// data of a new chart of each type; the chart types and their series groups.
#include <algorithm>

#include "presentation/charts/chart_model.h"
#include "presentation/model/access.h"
#include "presentation/shapes/frames.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_chart_axes_delegates.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace velmora::standin::charts {

namespace {

namespace en = enums::Velmora::Dudeze::Charts;

// Per ChartType member, in its order: the series group of its series (an
// index of CombinableSeriesTypesGroup) and what its points hold.
constexpr TypeInfo kTypes[] = {
    {21, Shape::value},   // CLUSTERED_COLUMN
    {22, Shape::value},   // STACKED_COLUMN
    {23, Shape::value},   // PERCENTS_STACKED_COLUMN
    {28, Shape::value},   // CLUSTERED_COLUMN_3D
    {33, Shape::value},   // STACKED_COLUMN_3D
    {29, Shape::value},   // PERCENTS_STACKED_COLUMN_3D
    {27, Shape::value},   // COLUMN_3D
    {28, Shape::value},   // CLUSTERED_CYLINDER
    {35, Shape::value},   // STACKED_CYLINDER
    {31, Shape::value},   // PERCENTS_STACKED_CYLINDER
    {27, Shape::value},   // CYLINDER_3D
    {28, Shape::value},   // CLUSTERED_CONE
    {34, Shape::value},   // STACKED_CONE
    {30, Shape::value},   // PERCENTS_STACKED_CONE
    {27, Shape::value},   // CONE_3D
    {28, Shape::value},   // CLUSTERED_PYRAMID
    {36, Shape::value},   // STACKED_PYRAMID
    {32, Shape::value},   // PERCENTS_STACKED_PYRAMID
    {27, Shape::value},   // PYRAMID_3D
    {6, Shape::value},    // LINE
    {7, Shape::value},    // STACKED_LINE
    {8, Shape::value},    // PERCENTS_STACKED_LINE
    {6, Shape::value},    // LINE_WITH_MARKERS
    {7, Shape::value},    // STACKED_LINE_WITH_MARKERS
    {8, Shape::value},    // PERCENTS_STACKED_LINE_WITH_MARKERS
    {9, Shape::value},    // LINE_3D
    {18, Shape::pie},     // PIE
    {19, Shape::pie},     // PIE_3D
    {47, Shape::pie},     // PIE_OF_PIE
    {18, Shape::pie},     // EXPLODED_PIE
    {19, Shape::pie},     // EXPLODED_PIE_3D
    {46, Shape::pie},     // BAR_OF_PIE
    {26, Shape::value},   // PERCENTS_STACKED_BAR
    {37, Shape::value},   // CLUSTERED_BAR_3D
    {24, Shape::value},   // CLUSTERED_BAR
    {25, Shape::value},   // STACKED_BAR
    {38, Shape::value},   // STACKED_BAR_3D
    {42, Shape::value},   // PERCENTS_STACKED_BAR_3D
    {37, Shape::value},   // CLUSTERED_HORIZONTAL_CYLINDER
    {40, Shape::value},   // STACKED_HORIZONTAL_CYLINDER
    {44, Shape::value},   // PERCENTS_STACKED_HORIZONTAL_CYLINDER
    {37, Shape::value},   // CLUSTERED_HORIZONTAL_CONE
    {39, Shape::value},   // STACKED_HORIZONTAL_CONE
    {43, Shape::value},   // PERCENTS_STACKED_HORIZONTAL_CONE
    {37, Shape::value},   // CLUSTERED_HORIZONTAL_PYRAMID
    {41, Shape::value},   // STACKED_HORIZONTAL_PYRAMID
    {45, Shape::value},   // PERCENTS_STACKED_HORIZONTAL_PYRAMID
    {0, Shape::value},    // AREA
    {2, Shape::value},    // STACKED_AREA
    {1, Shape::value},    // PERCENTS_STACKED_AREA
    {3, Shape::value},    // AREA_3D
    {4, Shape::value},    // STACKED_AREA_3D
    {5, Shape::value},    // PERCENTS_STACKED_AREA_3D
    {16, Shape::scatter}, // SCATTER_WITH_MARKERS
    {17, Shape::scatter}, // SCATTER_WITH_SMOOTH_LINES_AND_MARKERS
    {17, Shape::scatter}, // SCATTER_WITH_SMOOTH_LINES
    {16, Shape::scatter}, // SCATTER_WITH_STRAIGHT_LINES_AND_MARKERS
    {16, Shape::scatter}, // SCATTER_WITH_STRAIGHT_LINES
    {10, Shape::stock},   // HIGH_LOW_CLOSE
    {11, Shape::stock},   // OPEN_HIGH_LOW_CLOSE
    {12, Shape::stock},   // VOLUME_HIGH_LOW_CLOSE
    {13, Shape::stock},   // VOLUME_OPEN_HIGH_LOW_CLOSE
    {50, Shape::value},   // SURFACE_3D
    {51, Shape::value},   // WIREFRAME_SURFACE_3D
    {48, Shape::value},   // CONTOUR
    {49, Shape::value},   // WIREFRAME_CONTOUR
    {20, Shape::pie},     // DOUGHNUT
    {20, Shape::pie},     // EXPLODED_DOUGHNUT
    {52, Shape::bubble},  // BUBBLE
    {52, Shape::bubble},  // BUBBLE_WITH_3D
    {14, Shape::value},   // RADAR
    {14, Shape::value},   // RADAR_WITH_MARKERS
    {15, Shape::value},   // FILLED_RADAR
    {-1, Shape::value},   // SERIES_OF_MIXED_TYPES
    {58, Shape::single},  // TREEMAP
    {60, Shape::single},  // SUNBURST
    {53, Shape::single},  // HISTOGRAM
    {54, Shape::single},  // PARETO_LINE
    {55, Shape::single},  // BOX_AND_WHISKER
    {56, Shape::single},  // WATERFALL
    {57, Shape::single},  // FUNNEL
    {59, Shape::single},  // MAP
};
static_assert(std::size(kTypes) == std::size(en::ChartType));

constexpr std::size_t kStockIndex = 58;  // HIGH_LOW_CLOSE

std::ptrdiff_t type_index(int64_t chart_type) {
    const auto* at = std::find(std::begin(en::ChartType), std::end(en::ChartType), chart_type);
    return at == std::end(en::ChartType) ? -1 : at - std::begin(en::ChartType);
}

}  // namespace

TypeInfo type_info(int64_t chart_type) {
    std::ptrdiff_t at = type_index(chart_type);
    gs::check_member(at >= 0, "type", chart_type, prop::ChartType);
    return kTypes[at];
}

int64_t group_value(int group) { return group < 0 ? -1 : en::CombinableSeriesTypesGroup[group]; }

// ---------------------------------------------------------------- building from a range

namespace {

struct Range {
    int32_t sheet, row0, column0, row1, column1;
};

int64_t chart_type_of(const gs::GenObject& chart_data) {
    const gs::GenObject* chart = chart_data.owner();
    if (!chart) return en::ChartType::ClusteredColumn;
    if (chart->has(prop::Type)) return int_of(*chart, prop::Type);
    if (chart->has(prop::ChartType)) return int_of(*chart, prop::ChartType);
    return en::ChartType::ClusteredColumn;
}

Gen named_by(gs::GenObject& series, const CellRef& ref) {
    Gen name = model::property(series, prop::Name);
    name->set_items({gs::Value(encode(ref))});
    name->set(prop::DataSourceType, en::DataSourceType::Worksheet);
    return name;
}

void refer(gs::GenObject& point, const char* slot, const CellRef& ref) {
    Gen value = model::property(point, slot);
    value->remove(prop::Literal);
    value->set(prop::CellRef, encode(ref));
    value->set(prop::DataSourceType, en::DataSourceType::Worksheet);
}

// The series and categories of a range: the first column (row) names the
// categories, the first row (column) the series; scatter series take their
// x values from the first column, bubble series pair y values and sizes.
void build(gs::GenObject& data, const Range& r, bool by_rows) {
    int64_t type = chart_type_of(data);
    Shape shape = type_index(type) >= 0 ? kTypes[type_index(type)].shape : Shape::value;
    Gen series_list = model::collection(data, prop::Series, kSeriesList);
    Gen categories = model::collection(data, prop::Categories, kCategories);
    series_list->set_items({});
    categories->set_items({});
    auto at = [&](int32_t major, int32_t minor) {
        return by_rows ? CellRef{r.sheet, major, minor} : CellRef{r.sheet, minor, major};
    };
    // major: the series' line (a column, or a row when by rows); minor: across it.
    int32_t major0 = by_rows ? r.row0 : r.column0, major1 = by_rows ? r.row1 : r.column1;
    int32_t minor0 = by_rows ? r.column0 : r.row0, minor1 = by_rows ? r.column1 : r.row1;
    if (shape != Shape::scatter && shape != Shape::bubble)
        for (int32_t m = minor0 + 1; m <= minor1; ++m) {
            Gen category = gs::make_object(kCategory);
            category->set(prop::GroupingLevels, ObjectPtr(gs::make_object(kCategoryLevels)));
            category->set(prop::CellRef, encode(at(major0, m)));
            categories->add_item(ObjectPtr(category));
        }
    int32_t step = shape == Shape::bubble ? 2 : 1;
    int32_t last = shape == Shape::pie ? std::min(major1, major0 + 1) : major1;
    for (int32_t s = major0 + 1; s + step - 1 <= last; s += step) {
        Gen series = new_series(type);
        named_by(*series, at(s, minor0));
        Gen points = model::property(*series, prop::DataPoints);
        for (int32_t m = minor0 + 1; m <= minor1; ++m) {
            Gen point = new_point();
            if (shape == Shape::scatter || shape == Shape::bubble) {
                refer(*point, prop::XValue, at(major0, m));
                refer(*point, prop::YValue, at(s, m));
                if (shape == Shape::bubble) refer(*point, prop::BubbleSize, at(s + 1, m));
            } else {
                refer(*point, prop::Value, at(s, m));
            }
            points->add_item(ObjectPtr(point));
        }
        series_list->add_item(ObjectPtr(series));
    }
    series_groups(data);
}

Range parse_range(gs::GenObject& data, std::u16string formula) {
    if (formula.find(u':') == std::u16string::npos) invalid_reference(formula);
    RangeRef r = parse_range_ref(*workbook_of(data), formula, 0, true);
    return Range{r.first.sheet, r.first.row, r.first.column, r.last.row, r.last.column};
}

std::u16string range_text(gs::GenObject& data, const Range& r) {
    auto sheet = worksheet_at(*workbook_of(data), r.sheet);
    std::u16string first = cell_address(*sheet, CellRef{r.sheet, r.row0, r.column0});
    std::u16string last = cell_address(*sheet, CellRef{r.sheet, r.row1, r.column1});
    return first + u":" + last.substr(last.find(u'!') + 1);
}

void store_range(gs::GenObject& data, const Range& r) {
    data.set(prop::RangeSheet, static_cast<int64_t>(r.sheet));
    data.set(prop::RangeFirst, encode(CellRef{r.sheet, r.row0, r.column0}));
    data.set(prop::RangeLast, encode(CellRef{r.sheet, r.row1, r.column1}));
}

std::optional<Range> stored_range(const gs::GenObject& data) {
    if (!data.has(prop::RangeFirst)) return std::nullopt;
    CellRef a = decode(int_of(data, prop::RangeFirst)), b = decode(int_of(data, prop::RangeLast));
    return Range{a.sheet, a.row, a.column, b.row, b.column};
}

Gen new_chart_data() {
    Gen data = gs::make_object(kChartData);
    Gen workbook = gs::make_object(kWorkbook);
    Gen sheets = gs::make_object(kWorksheets);
    Gen sheet = gs::make_object(kWorksheet);
    sheet->set(prop::Name, std::u16string(u"Sheet1"));
    sheets->add_item(ObjectPtr(sheet));
    workbook->set(prop::Worksheets, ObjectPtr(sheets));
    data->set(prop::ChartDataWorkbook, ObjectPtr(workbook));
    data->set(prop::Series, ObjectPtr(gs::make_object(kSeriesList)));
    data->set(prop::Categories, ObjectPtr(gs::make_object(kCategories)));
    data->set(prop::SecondaryCategories, ObjectPtr(gs::make_object(kCategories)));
    data->set(prop::SeriesGroups, ObjectPtr(gs::make_object(kSeriesGroups)));
    data->set(prop::DataSourceType, en::ChartDataSourceType::InternalWorkbook);
    data->set(prop::UseSecondaryCategories, false);
    model::property(*data, prop::Categories)->set(prop::UseCells, true);
    return data;
}

void put(Worksheet& sheet, int32_t row, int32_t column, gs::Value value) {
    set_cell_value(*sheet.cell(row, column, true), std::move(value));
}

std::u16string numbered(const char16_t* stem, int n) {
    std::string digits = std::to_string(n);
    return std::u16string(stem) + std::u16string(digits.begin(), digits.end());
}

}  // namespace

void fill_new_chart(gs::GenObject& chart, int64_t chart_type) {
    chart.set(prop::Type, chart_type);
    Gen data = new_chart_data();
    chart.set(prop::ChartData, ObjectPtr(data));
    // A chart of mixed types, or of a type this library does not know, starts without series.
    if (type_index(chart_type) < 0) return;
    TypeInfo info = kTypes[type_index(chart_type)];
    if (info.group < 0) return;
    auto sheet = worksheet_at(*workbook_of(*data), 0);
    constexpr double kValues[3][4] = {{4.3, 2.5, 3.5, 4.5}, {2.4, 4.4, 1.8, 2.8}, {2, 2, 3, 5}};
    int series = 3;
    switch (info.shape) {
    case Shape::pie:
    case Shape::single: series = 1; break;
    case Shape::scatter: series = 2; break;
    case Shape::bubble: series = 2; break;  // each a column of y values and one of sizes
    case Shape::stock: series = 3 + static_cast<int>((type_index(chart_type) - kStockIndex) & 1) +
                                (type_index(chart_type) - kStockIndex >= 2 ? 1 : 0);
        break;
    case Shape::value: break;
    }
    int columns = info.shape == Shape::bubble ? 2 * series : series;
    for (int r = 1; r <= 4; ++r) {
        if (info.shape == Shape::scatter || info.shape == Shape::bubble) put(*sheet, r, 0, 0.7 * r);
        else put(*sheet, r, 0, numbered(u"Category ", r));
    }
    for (int c = 1; c <= columns; ++c) {
        bool size_column = info.shape == Shape::bubble && c % 2 == 0;
        int s = info.shape == Shape::bubble ? (c + 1) / 2 : c;
        put(*sheet, 0, c, size_column ? numbered(u"Size ", s) : numbered(u"Series ", s));
        for (int r = 1; r <= 4; ++r) put(*sheet, r, c, size_column ? 1.0 + r : kValues[(s - 1) % 3][r - 1] + (s > 3 ? s : 0));
    }
    Range r{0, 0, 0, 4, columns};
    store_range(*data, r);
    build(*data, r, false);
}

namespace {
// A new chart of a shape list is filled here.
const bool new_chart_registered = (shapes::register_new_chart(&fill_new_chart), true);
}  // namespace

}  // namespace velmora::standin::charts

// ---------------------------------------------------------------- shims

namespace {

using namespace velmora::standin::charts;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

struct ChartDataShims {
    static void external(Call& call, void* h, const gs::StringArg* path) {
        guarded(call, [&] {
            if (!path || path->length < 0) sl::null_argument("workbookPath");
            auto data = gs::self(h);
            data->set(prop::ExternalWorkbookPath, gs::text_of(path));
            data->set(prop::DataSourceType, en::ChartDataSourceType::ExternalWorkbook);
        });
    }
    static PyObject* range(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] {
            auto data = gs::self(h);
            auto r = stored_range(*data);
            return gs::make_str(call, r ? range_text(*data, *r) : std::u16string());
        });
    }
    static void set_range(Call& call, void* h, const gs::StringArg* formula) {
        guarded(call, [&] {
            if (!formula || formula->length < 0) sl::null_argument("formula");
            auto data = gs::self(h);
            Range r = parse_range(*data, gs::text_of(formula));
            store_range(*data, r);
            gs::Value rows = data->get(prop::SeriesInRows);
            build(*data, r, std::holds_alternative<bool>(rows) && std::get<bool>(rows));
        });
    }
    // The series become the categories and the categories the series.
    static void switch_row_column(Call& call, void* h) {
        guarded(call, [&] {
            auto data = gs::self(h);
            auto r = stored_range(*data);
            if (!r) throw DotNetException{"System.InvalidOperationException", "The chart has no data range to switch."};
            gs::Value rows = data->get(prop::SeriesInRows);
            bool by_rows = !(std::holds_alternative<bool>(rows) && std::get<bool>(rows));
            data->set(prop::SeriesInRows, by_rows);
            build(*data, *r, by_rows);
        });
    }
    static void groups(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto data = gs::self(h);
            series_groups(*data);
            set_result(out, model::property(*data, prop::SeriesGroups));
        });
    }
};

struct ChartShims {
    // A chart made before it kept data (a read older document) gets its default data.
    static void data(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto chart = gs::self(h);
            Gen data = model::property(*chart, prop::ChartData);
            if (!data) {
                int64_t type = chart->has(prop::Type) ? int_of(*chart, prop::Type)
                                                  : (chart->has(prop::ChartType) ? int_of(*chart, prop::ChartType) : en::ChartType::ClusteredColumn);
                fill_new_chart(*chart, type);
                data = model::property(*chart, prop::ChartData);
            }
            set_result(out, data);
        });
    }
    static int32_t type(Call& call, void* h) {
        return guarded<int32_t>(call, 0, [&] {
            auto chart = gs::self(h);
            return static_cast<int32_t>(chart->has(prop::Type) ? int_of(*chart, prop::Type) : int_of(*chart, prop::ChartType));
        });
    }
    // A new chart type is the type of every series.
    static void set_type(Call& call, void* h, int32_t value) {
        guarded(call, [&] {
            type_info(value);
            auto chart = gs::self(h);
            chart->set(prop::Type, static_cast<int64_t>(value));
            chart->set(prop::ChartType, static_cast<int64_t>(value));
            if (Gen data = model::property(*chart, prop::ChartData)) {
                for (const Gen& series : model::objects(*model::collection(*data, prop::Series, kSeriesList)))
                    series->set(prop::Type, static_cast<int64_t>(value));
                series_groups(*data);
            }
        });
    }
};

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartData {
void call_000_SetExternalWorkbook(Call& c, void* h, const gs::StringArg* p) { ChartDataShims::external(c, h, p); }
void call_001_SetExternalWorkbook(Call& c, void* h, const gs::StringArg* p, bool) { ChartDataShims::external(c, h, p); }
PyObject* call_000_GetRange(Call& c, void* h) { return ChartDataShims::range(c, h); }
void call_000_SetRange(Call& c, void* h, const gs::StringArg* f) { ChartDataShims::set_range(c, h, f); }
void call_000_SwitchRowColumn(Call& c, void* h) { ChartDataShims::switch_row_column(c, h); }
void get_SeriesGroups(Call& c, void* h, Out* o) { ChartDataShims::groups(c, h, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartData

#define VELMORA_CHART_DATA_ROWS                                                         \
    void get_ChartData(Call& c, void* h, Out* o) { ChartShims::data(c, h, o); }         \
    int32_t get_Type(Call& c, void* h) { return ChartShims::type(c, h); }               \
    void set_Type(Call& c, void* h, int32_t v) { ChartShims::set_type(c, h, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::Charts::Chart {
VELMORA_CHART_DATA_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::Chart
namespace velmora::standin::delegates::Velmora::Dudeze::Charts::IChart {
VELMORA_CHART_DATA_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::IChart
