// A chart's data object as .NET keeps it: its workbook, series, categories
// and series groups; the range of the workbook the series and categories
// are read from (set, read, switched between rows and columns); the default
// data of a new chart of each type; the chart types and their series groups.
#include <algorithm>

#include "presentation/charts/chart_model.h"
#include "gen/member_table.h"
#include "presentation/model/access.h"
#include "presentation/shapes/frames.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_chart_axes_delegates.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::charts {

namespace {

namespace en = enums::Velmora::Dudeze::Charts;

// Per ChartType member: the series group of its series (a
// CombinableSeriesTypesGroup member, kNoGroup: none) and what its points hold.
constexpr int64_t kNoGroup = -1;
// Several types share one group: ClusteredColumn3D, ClusteredCylinder, ClusteredCone and
// ClusteredPyramid all map to Bar3DChart_VertClustered. A group therefore does not lead back to a
// single type. The shape steers both build, which decides what a point refers to, and
// fill_new_chart, which decides how many default columns there are.
constexpr gs::MemberRow<TypeInfo> kTypes[] = {
    {en::ChartType::ClusteredColumn, {en::CombinableSeriesTypesGroup::BarChart_VertClustered, Shape::value}},
    {en::ChartType::StackedColumn, {en::CombinableSeriesTypesGroup::BarChart_VertStacked, Shape::value}},
    {en::ChartType::PercentsStackedColumn, {en::CombinableSeriesTypesGroup::BarChart_VertPercentsStacked, Shape::value}},
    {en::ChartType::ClusteredColumn3D, {en::CombinableSeriesTypesGroup::Bar3DChart_VertClustered, Shape::value}},
    {en::ChartType::StackedColumn3D, {en::CombinableSeriesTypesGroup::Bar3DChart_VertStackedColumn3D, Shape::value}},
    {en::ChartType::PercentsStackedColumn3D, {en::CombinableSeriesTypesGroup::Bar3DChart_VertPercentsStackedColumn3D, Shape::value}},
    {en::ChartType::Column3D, {en::CombinableSeriesTypesGroup::Bar3DChart_Vert, Shape::value}},
    {en::ChartType::ClusteredCylinder, {en::CombinableSeriesTypesGroup::Bar3DChart_VertClustered, Shape::value}},
    {en::ChartType::StackedCylinder, {en::CombinableSeriesTypesGroup::Bar3DChart_VertStackedCylinder, Shape::value}},
    {en::ChartType::PercentsStackedCylinder, {en::CombinableSeriesTypesGroup::Bar3DChart_VertPercentsStackedCylinder, Shape::value}},
    {en::ChartType::Cylinder3D, {en::CombinableSeriesTypesGroup::Bar3DChart_Vert, Shape::value}},
    {en::ChartType::ClusteredCone, {en::CombinableSeriesTypesGroup::Bar3DChart_VertClustered, Shape::value}},
    {en::ChartType::StackedCone, {en::CombinableSeriesTypesGroup::Bar3DChart_VertStackedCone, Shape::value}},
    {en::ChartType::PercentsStackedCone, {en::CombinableSeriesTypesGroup::Bar3DChart_VertPercentsStackedCone, Shape::value}},
    {en::ChartType::Cone3D, {en::CombinableSeriesTypesGroup::Bar3DChart_Vert, Shape::value}},
    {en::ChartType::ClusteredPyramid, {en::CombinableSeriesTypesGroup::Bar3DChart_VertClustered, Shape::value}},
    {en::ChartType::StackedPyramid, {en::CombinableSeriesTypesGroup::Bar3DChart_VertStackedPyramid, Shape::value}},
    {en::ChartType::PercentsStackedPyramid, {en::CombinableSeriesTypesGroup::Bar3DChart_VertPercentsStackedPyramid, Shape::value}},
    {en::ChartType::Pyramid3D, {en::CombinableSeriesTypesGroup::Bar3DChart_Vert, Shape::value}},
    {en::ChartType::Line, {en::CombinableSeriesTypesGroup::LineChart_Line, Shape::value}},
    {en::ChartType::StackedLine, {en::CombinableSeriesTypesGroup::LineChart_StackedLine, Shape::value}},
    {en::ChartType::PercentsStackedLine, {en::CombinableSeriesTypesGroup::LineChart_PercentsStackedLine, Shape::value}},
    {en::ChartType::LineWithMarkers, {en::CombinableSeriesTypesGroup::LineChart_Line, Shape::value}},
    {en::ChartType::StackedLineWithMarkers, {en::CombinableSeriesTypesGroup::LineChart_StackedLine, Shape::value}},
    {en::ChartType::PercentsStackedLineWithMarkers, {en::CombinableSeriesTypesGroup::LineChart_PercentsStackedLine, Shape::value}},
    {en::ChartType::Line3D, {en::CombinableSeriesTypesGroup::Line3DChart, Shape::value}},
    {en::ChartType::Pie, {en::CombinableSeriesTypesGroup::PieChart, Shape::pie}},
    {en::ChartType::Pie3D, {en::CombinableSeriesTypesGroup::Pie3DChart, Shape::pie}},
    {en::ChartType::PieOfPie, {en::CombinableSeriesTypesGroup::PieOfPieChart, Shape::pie}},
    {en::ChartType::ExplodedPie, {en::CombinableSeriesTypesGroup::PieChart, Shape::pie}},
    {en::ChartType::ExplodedPie3D, {en::CombinableSeriesTypesGroup::Pie3DChart, Shape::pie}},
    {en::ChartType::BarOfPie, {en::CombinableSeriesTypesGroup::BarOfPieChart, Shape::pie}},
    {en::ChartType::PercentsStackedBar, {en::CombinableSeriesTypesGroup::BarChart_HorizPercentsStacked, Shape::value}},
    {en::ChartType::ClusteredBar3D, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizClustered, Shape::value}},
    {en::ChartType::ClusteredBar, {en::CombinableSeriesTypesGroup::BarChart_HorizClustered, Shape::value}},
    {en::ChartType::StackedBar, {en::CombinableSeriesTypesGroup::BarChart_HorizStacked, Shape::value}},
    {en::ChartType::StackedBar3D, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizStackedBar3D, Shape::value}},
    {en::ChartType::PercentsStackedBar3D, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizPercentsStackedBar3D, Shape::value}},
    {en::ChartType::ClusteredHorizontalCylinder, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizClustered, Shape::value}},
    {en::ChartType::StackedHorizontalCylinder, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizStackedCylinder, Shape::value}},
    {en::ChartType::PercentsStackedHorizontalCylinder, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizPercentsStackedCylinder, Shape::value}},
    {en::ChartType::ClusteredHorizontalCone, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizClustered, Shape::value}},
    {en::ChartType::StackedHorizontalCone, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizStackedCone, Shape::value}},
    {en::ChartType::PercentsStackedHorizontalCone, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizPercentsStackedCone, Shape::value}},
    {en::ChartType::ClusteredHorizontalPyramid, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizClustered, Shape::value}},
    {en::ChartType::StackedHorizontalPyramid, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizStackedPyramid, Shape::value}},
    {en::ChartType::PercentsStackedHorizontalPyramid, {en::CombinableSeriesTypesGroup::Bar3DChart_HorizPercentsStackedPyramid, Shape::value}},
    {en::ChartType::Area, {en::CombinableSeriesTypesGroup::AreaChart_Area, Shape::value}},
    {en::ChartType::StackedArea, {en::CombinableSeriesTypesGroup::AreaChart_StackedArea, Shape::value}},
    {en::ChartType::PercentsStackedArea, {en::CombinableSeriesTypesGroup::AreaChart_PercentsStackedArea, Shape::value}},
    {en::ChartType::Area3D, {en::CombinableSeriesTypesGroup::AreaChart_Area3D, Shape::value}},
    {en::ChartType::StackedArea3D, {en::CombinableSeriesTypesGroup::AreaChart_StackedArea3D, Shape::value}},
    {en::ChartType::PercentsStackedArea3D, {en::CombinableSeriesTypesGroup::AreaChart_PercentsStackedArea3D, Shape::value}},
    {en::ChartType::ScatterWithMarkers, {en::CombinableSeriesTypesGroup::ScatterStraightMarker, Shape::scatter}},
    {en::ChartType::ScatterWithSmoothLinesAndMarkers, {en::CombinableSeriesTypesGroup::ScatterSmoothMarker, Shape::scatter}},
    {en::ChartType::ScatterWithSmoothLines, {en::CombinableSeriesTypesGroup::ScatterSmoothMarker, Shape::scatter}},
    {en::ChartType::ScatterWithStraightLinesAndMarkers, {en::CombinableSeriesTypesGroup::ScatterStraightMarker, Shape::scatter}},
    {en::ChartType::ScatterWithStraightLines, {en::CombinableSeriesTypesGroup::ScatterStraightMarker, Shape::scatter}},
    {en::ChartType::HighLowClose, {en::CombinableSeriesTypesGroup::StockHighLowClose, Shape::stock}},
    {en::ChartType::OpenHighLowClose, {en::CombinableSeriesTypesGroup::StockOpenHighLowClose, Shape::stock}},
    {en::ChartType::VolumeHighLowClose, {en::CombinableSeriesTypesGroup::StockVolumeHighLowClose, Shape::stock}},
    {en::ChartType::VolumeOpenHighLowClose, {en::CombinableSeriesTypesGroup::StockVolumeOpenHighLowClose, Shape::stock}},
    {en::ChartType::Surface3D, {en::CombinableSeriesTypesGroup::SurfaceChart_Surface3D, Shape::value}},
    {en::ChartType::WireframeSurface3D, {en::CombinableSeriesTypesGroup::SurfaceChart_WireframeSurface3D, Shape::value}},
    {en::ChartType::Contour, {en::CombinableSeriesTypesGroup::SurfaceChart_Contour, Shape::value}},
    {en::ChartType::WireframeContour, {en::CombinableSeriesTypesGroup::SurfaceChart_WireframeContour, Shape::value}},
    {en::ChartType::Doughnut, {en::CombinableSeriesTypesGroup::DoughnutChart, Shape::pie}},
    {en::ChartType::ExplodedDoughnut, {en::CombinableSeriesTypesGroup::DoughnutChart, Shape::pie}},
    {en::ChartType::Bubble, {en::CombinableSeriesTypesGroup::BubbleChart, Shape::bubble}},
    {en::ChartType::BubbleWith3D, {en::CombinableSeriesTypesGroup::BubbleChart, Shape::bubble}},
    {en::ChartType::Radar, {en::CombinableSeriesTypesGroup::RadarChart, Shape::value}},
    {en::ChartType::RadarWithMarkers, {en::CombinableSeriesTypesGroup::RadarChart, Shape::value}},
    {en::ChartType::FilledRadar, {en::CombinableSeriesTypesGroup::FilledRadarChart, Shape::value}},
    {en::ChartType::SeriesOfMixedTypes, {kNoGroup, Shape::value}},
    {en::ChartType::Treemap, {en::CombinableSeriesTypesGroup::TreemapChart, Shape::single}},
    {en::ChartType::Sunburst, {en::CombinableSeriesTypesGroup::SunburstChart, Shape::single}},
    {en::ChartType::Histogram, {en::CombinableSeriesTypesGroup::HistogramChart, Shape::single}},
    {en::ChartType::ParetoLine, {en::CombinableSeriesTypesGroup::ParetoLineChart, Shape::single}},
    {en::ChartType::BoxAndWhisker, {en::CombinableSeriesTypesGroup::BoxAndWhiskerChart, Shape::single}},
    {en::ChartType::Waterfall, {en::CombinableSeriesTypesGroup::WaterfallChart, Shape::single}},
    {en::ChartType::Funnel, {en::CombinableSeriesTypesGroup::FunnelChart, Shape::single}},
    {en::ChartType::Map, {en::CombinableSeriesTypesGroup::MapChart, Shape::single}},
};
// Stops the build when a chart type is added to the enum without a row here, so a gap shows at
// compile time and not as a failed lookup.
static_assert(gs::one_row_per_member(kTypes, en::ChartType));

}  // namespace

// The strict lookup: check_member has to raise an exception for an unknown type, since the row is
// dereferenced right after it. build and fill_new_chart call member_row themselves because they
// carry on without a row.
TypeInfo type_info(int64_t chart_type) {
    const TypeInfo* info = gs::member_row(kTypes, chart_type);
    gs::check_member(info != nullptr, "type", chart_type, prop::ChartType);
    return *info;
}

// ---------------------------------------------------------------- building from a range

namespace {

// Zero-based corners, both inclusive, with row0 and column0 not above row1 and column1. The first
// row and the first column are the headings, so the values begin one further in each direction.
struct Range {
    int32_t sheet, row0, column0, row1, column1;
};

// The type belongs to the chart, which is reached as the owner of the data. Type is preferred to
// ChartType, and data without a chart, or a chart with neither property, counts as
// ClusteredColumn.
int64_t chart_type_of(const gs::GenObject& chart_data) {
    const gs::GenObject* chart = chart_data.owner();
    if (!chart) return en::ChartType::ClusteredColumn;
    if (chart->has(prop::Type)) return model::get_or(*chart, of::Charts::Chart::Type, 0);
    if (chart->has(prop::ChartType)) return model::get(*chart, field::ChartType);
    return en::ChartType::ClusteredColumn;
}

// The name is stored as one packed cell reference and not as text, so the series is named by
// whatever that cell holds. The data source type records that the item is a reference.
Gen named_by(gs::GenObject& series, const CellRef& ref) {
    Gen name = model::get(series, of::Charts::ChartSeries::Name);
    name->set_items({gs::Value(encode(ref))});
    model::set(*name, of::Charts::StringChartValue::DataSourceType, en::DataSourceType::Worksheet);
    return name;
}

// Makes one slot of a point (x, y, size or value) refer to a cell. The literal is removed first,
// or the slot would carry both a fixed value and a reference.
void refer(gs::GenObject& point, const char* slot, const CellRef& ref) {
    Gen value = model::property(point, slot);
    value->remove(prop::Literal);
    model::set(*value, field::CellRef, encode(ref));
    value->set(prop::DataSourceType, en::DataSourceType::Worksheet);
}

// The series and categories of a range: the first column (row) names the
// categories, the first row (column) the series; scatter series take their
// x values from the first column, bubble series pair y values and sizes.
void build(gs::GenObject& data, const Range& r, bool by_rows) {
    // A type without a row in the table is built with the plain value shape instead of failing,
    // unlike in type_info.
    int64_t type = chart_type_of(data);
    const TypeInfo* info = gs::member_row(kTypes, type);
    Shape shape = info ? info->shape : Shape::value;
    Gen series_list = model::collection(data, prop::Series, kSeriesList);
    Gen categories = model::collection(data, prop::Categories, kCategories);
    // The lists are emptied and refilled, not replaced, so a caller who already holds the series
    // or categories list sees the new contents.
    series_list->set_items({});
    categories->set_items({});
    // Lets the rest of the method ignore the direction. Major 2, minor 3 is row 3, column 2 when
    // series stand in columns, and row 2, column 3 when they stand in rows.
    auto at = [&](int32_t major, int32_t minor) {
        return by_rows ? CellRef{r.sheet, major, minor} : CellRef{r.sheet, minor, major};
    };
    // major: the series' line (a column, or a row when by rows); minor: across it.
    int32_t major0 = by_rows ? r.row0 : r.column0, major1 = by_rows ? r.row1 : r.column1;
    // For A1:D5 by columns, major runs from 0 to 3 and minor from 0 to 4: three series with four
    // points each. By rows the same range gives four series with three points. Index 0 is the
    // heading in both directions.
    int32_t minor0 = by_rows ? r.column0 : r.row0, minor1 = by_rows ? r.column1 : r.row1;
    // Scatter and bubble charts take x values from the first line, so they get no categories and
    // their list stays empty.
    if (shape != Shape::scatter && shape != Shape::bubble)
        for (int32_t m = minor0 + 1; m <= minor1; ++m) {
            Gen category = gs::make_object(kCategory);
            // Each category gets a levels list of its own, empty at first, so adding a level to
            // one does not touch the others.
            model::set(*category, field::GroupingLevels, ObjectPtr(gs::make_object(kCategoryLevels)));
            model::set(*category, field::CellRef, encode(at(major0, m)));
            categories->add_item(ObjectPtr(category));
        }
    int32_t step = shape == Shape::bubble ? 2 : 1;
    // A pie reads one series however wide the range is. If the range holds the heading line alone,
    // last equals major0 and no series is made.
    int32_t last = shape == Shape::pie ? std::min(major1, major0 + 1) : major1;
    for (int32_t s = major0 + 1; s + step - 1 <= last; s += step) {
        Gen series = new_series(type);
        named_by(*series, at(s, minor0));
        Gen points = model::get(*series, field::DataPoints);
        for (int32_t m = minor0 + 1; m <= minor1; ++m) {
            Gen point = new_point();
            if (shape == Shape::scatter || shape == Shape::bubble) {
                // Every series takes its x values from the same first line; only y, and for
                // bubbles the size one line further on, depend on s.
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
    // Has to come last: the groups are worked out from the series, which are complete only now.
    series_groups(data);
}

// Text without a colon is refused before parsing, because parse_range_ref would accept a single
// cell. Going through workbook_of reads a kept package first, so that a sheet named in the formula
// can be found.
Range parse_range(gs::GenObject& data, std::u16string formula) {
    if (formula.find(u':') == std::u16string::npos) invalid_reference(formula);
    RangeRef r = parse_range_ref(*workbook_of(data), formula, 0, true);
    return Range{r.first.sheet, r.first.row, r.first.column, r.last.row, r.last.column};
}

// Writes the range back in the form parse_range reads, such as "Sheet1!$A$1:$D$5". The second
// address is cut after its exclamation mark, so the sheet is named once.
std::u16string range_text(gs::GenObject& data, const Range& r) {
    auto sheet = worksheet_at(*workbook_of(data), r.sheet);
    std::u16string first = cell_address(*sheet, CellRef{r.sheet, r.row0, r.column0});
    std::u16string last = cell_address(*sheet, CellRef{r.sheet, r.row1, r.column1});
    return first + u":" + last.substr(last.find(u'!') + 1);
}

// Both corners are packed with their sheet. They are always written together, which lets
// stored_range test RangeFirst alone.
void store_range(gs::GenObject& data, const Range& r) {
    model::set(data, field::RangeSheet, static_cast<int64_t>(r.sheet));
    model::set(data, field::RangeFirst, encode(CellRef{r.sheet, r.row0, r.column0}));
    model::set(data, field::RangeLast, encode(CellRef{r.sheet, r.row1, r.column1}));
}

// Data whose range was never stored gives nullopt, which GetRange shows as empty text and
// SwitchRowColumn refuses. The sheet is taken from the first corner, as a range never spans two
// sheets.
std::optional<Range> stored_range(const gs::GenObject& data) {
    if (!data.has(prop::RangeFirst)) return std::nullopt;
    CellRef a = decode(model::get(data, field::RangeFirst)), b = decode(model::get(data, field::RangeLast));
    return Range{a.sheet, a.row, a.column, b.row, b.column};
}

// Builds the whole tree for a chart without data: a workbook with one worksheet, and empty lists
// for series, both kinds of categories and groups. The one sheet is index 0, the index
// fill_new_chart writes to and range text without a sheet name falls back on.
Gen new_chart_data() {
    Gen data = gs::make_object(kChartData);
    Gen workbook = gs::make_object(kWorkbook);
    Gen sheets = gs::make_object(kWorksheets);
    Gen sheet = gs::make_object(kWorksheet);
    model::set(*sheet, of::Charts::ChartDataWorksheet::Name, std::u16string(u"Sheet1"));
    sheets->add_item(ObjectPtr(sheet));
    model::set(*workbook, field::Worksheets, ObjectPtr(sheets));
    model::set(*data, field::ChartDataWorkbook, ObjectPtr(workbook));
    model::set(*data, field::Series, ObjectPtr(gs::make_object(kSeriesList)));
    model::set(*data, field::Categories, ObjectPtr(gs::make_object(kCategories)));
    model::set(*data, field::SecondaryCategories, ObjectPtr(gs::make_object(kCategories)));
    model::set(*data, field::SeriesGroups, ObjectPtr(gs::make_object(kSeriesGroups)));
    model::set(*data, of::Charts::ChartData::DataSourceType, en::ChartDataSourceType::InternalWorkbook);
    model::set(*data, field::UseSecondaryCategories, false);
    // The list is fetched back from the data and marked in place. Only the main categories are set
    // to read from cells here, not the secondary ones.
    model::set(*model::get(*data, field::Categories), field::UseCells, true);
    return data;
}

// No bounds check: the only rows and columns passed in are the small fixed ones of the default
// data.
void put(Worksheet& sheet, int32_t row, int32_t column, gs::Value value) {
    set_cell_value(*sheet.cell(row, column, true), std::move(value));
}

std::u16string numbered(const char16_t* stem, int n) {
    std::string digits = std::to_string(n);
    return std::u16string(stem) + std::u16string(digits.begin(), digits.end());
}

}  // namespace

// Replaces whatever data the chart had. The type and the data are both in place afterwards, which
// build needs, since it finds the type through the owner of the data.
void empty_chart(gs::GenObject& chart, int64_t chart_type) {
    model::set(chart, of::Charts::Chart::Type, chart_type);
    model::set(chart, field::ChartData, ObjectPtr(new_chart_data()));
}

void fill_new_chart(gs::GenObject& chart, int64_t chart_type) {
    empty_chart(chart, chart_type);
    Gen data = model::get(chart, field::ChartData);
    // A chart of mixed types, or of a type this library does not know, starts without series.
    const TypeInfo* known = gs::member_row(kTypes, chart_type);
    // The type and the empty data are already set by now, so such a chart still has a workbook and
    // lists to fill by hand, but no stored range.
    if (!known || known->group == kNoGroup) return;
    const TypeInfo info = *known;
    auto sheet = worksheet_at(*workbook_of(*data), 0);
    // One row per series, one column per category, so kValues[0] fills "Series 1" downwards from
    // B2.
    constexpr double kValues[3][4] = {{4.3, 2.5, 3.5, 4.5}, {2.4, 4.4, 1.8, 2.8}, {2, 2, 3, 5}};
    int series = 3;
    switch (info.shape) {
    case Shape::pie:
    case Shape::single: series = 1; break;
    case Shape::scatter: series = 2; break;
    case Shape::bubble: series = 2; break;  // each a column of y values and one of sizes
    case Shape::stock:  // high, low and close; then open before them, volume before all
        // Each comparison adds 1 when true: HighLowClose has 3 series, OpenHighLowClose and
        // VolumeHighLowClose have 4, and VolumeOpenHighLowClose has 5.
        series = 3 + (chart_type == en::ChartType::OpenHighLowClose || chart_type == en::ChartType::VolumeOpenHighLowClose) +
                 (chart_type == en::ChartType::VolumeHighLowClose || chart_type == en::ChartType::VolumeOpenHighLowClose);
        break;
    case Shape::value: break;
    }
    // Counts sheet columns, not series: two bubble series need four, a y and a size column each.
    int columns = info.shape == Shape::bubble ? 2 * series : series;
    // Row 0 is the heading row, so the data fills rows 1 to 4. Scatter and bubble charts get x
    // values from 0.7 to 2.8 in the first column where the others get "Category 1" to "Category
    // 4".
    for (int r = 1; r <= 4; ++r) {
        if (info.shape == Shape::scatter || info.shape == Shape::bubble) put(*sheet, r, 0, 0.7 * r);
        else put(*sheet, r, 0, numbered(u"Category ", r));
    }
    for (int c = 1; c <= columns; ++c) {
        bool size_column = info.shape == Shape::bubble && c % 2 == 0;
        // Two bubble columns share one series number: columns 1 and 2 give 1 ("Series 1", "Size
        // 1"), columns 3 and 4 give 2.
        int s = info.shape == Shape::bubble ? (c + 1) / 2 : c;
        put(*sheet, 0, c, size_column ? numbered(u"Size ", s) : numbered(u"Series ", s));
        // Three rows of figures serve up to five series: from the fourth on they repeat with the
        // series number added, so series 4 is 8.3, 6.5, 7.5, 8.5 and does not lie on top of series
        // 1. Size columns simply hold 2, 3, 4 and 5.
        for (int r = 1; r <= 4; ++r) put(*sheet, r, c, size_column ? 1.0 + r : kValues[(s - 1) % 3][r - 1] + (s > 3 ? s : 0));
    }
    // The last corner has to match what was just written, headings included: three series make it
    // row 4, column 3, which is A1:D5.
    Range r{0, 0, 0, 4, columns};
    // Stored as well as built from, so that GetRange can report the default range and
    // SwitchRowColumn has something to turn.
    store_range(*data, r);
    build(*data, r, false);
    // opens drawn as candlesticks: the up-down bars shown
    if (chart_type == en::ChartType::OpenHighLowClose || chart_type == en::ChartType::VolumeOpenHighLowClose)
        for (const Gen& group : series_groups(*data)) {
            // A group may have no bars object yet. It is made and attached before the flag is set,
            // so the flag lands on the object the group keeps.
            Gen bars = model::get(*group, field::UpDownBars);
            if (!bars) {
                bars = gs::make_object("Velmora.Dudeze.Charts.UpDownBarsManager");
                model::set(*group, field::UpDownBars, ObjectPtr(bars));
            }
            model::set(*bars, field::HasUpDownBars, true);
        }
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
    // Records the path and marks the source as external, nothing more: no workbook is opened, and
    // the cells, series and stored range stay as they were. A null path is refused before either
    // property is written.
    static void external(Call& call, void* h, const gs::StringArg* path) {
        guarded(call, [&] {
            if (!path || path->length < 0) sl::null_argument("workbookPath");
            auto data = gs::self(h);
            model::set(*data, field::ExternalWorkbookPath, gs::text_of(path));
            model::set(*data, of::Charts::ChartData::DataSourceType, en::ChartDataSourceType::ExternalWorkbook);
        });
    }
    // Data without a stored range gives empty text and not an error.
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
            // Parsed before anything is stored, so a bad formula leaves the old range and its
            // series in place.
            Range r = parse_range(*data, gs::text_of(formula));
            store_range(*data, r);
            // The direction comes from SeriesInRows, so a chart switched earlier reads its new
            // range the same way round.
            build(*data, r, model::get(*data, field::SeriesInRows));
        });
    }
    // The series become the categories and the categories the series.
    static void switch_row_column(Call& call, void* h) {
        guarded(call, [&] {
            auto data = gs::self(h);
            auto r = stored_range(*data);
            // Tested before the flag is turned, so a refused call leaves the direction as it was.
            if (!r) throw DotNetException{"System.InvalidOperationException", "The chart has no data range to switch."};
            bool by_rows = !model::get(*data, field::SeriesInRows);
            model::set(*data, field::SeriesInRows, by_rows);
            // The range stays and is read the other way: A1:D5 goes from three series of four
            // points to four series of three. build makes new series objects, so settings made on
            // the old ones are not carried over, even when a second switch brings the first layout
            // back.
            build(*data, *r, by_rows);
        });
    }
    static void groups(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto data = gs::self(h);
            // The groups are brought up to date with the series before the list is handed out, so
            // a caller sees changes made since the last call.
            series_groups(*data);
            set_result(out, model::get(*data, field::SeriesGroups));
        });
    }
};

struct ChartShims {
    // A chart made before it kept data (a read older document) gets its default data.
    static void data(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto chart = gs::self(h);
            Gen data = model::get(*chart, field::ChartData);
            if (!data) {
                // The same order of preference as in chart_type_of, read from the chart itself
                // because there is no data yet to start from.
                int64_t type = chart->has(prop::Type) ? model::get_or(*chart, of::Charts::Chart::Type, 0)
                                                  : (chart->has(prop::ChartType) ? model::get(*chart, field::ChartType) : en::ChartType::ClusteredColumn);
                fill_new_chart(*chart, type);
                // fill_new_chart attaches its data to the chart and returns nothing, so the data
                // has to be fetched again.
                data = model::get(*chart, field::ChartData);
            }
            // Asked for, the data reads its workbook (a package's kept as read
            // till now): its values then say which still read cells.
            workbook_of(*data);
            set_result(out, data);
        });
    }
    static int32_t type(Call& call, void* h) {
        return guarded<int32_t>(call, 0, [&] {
            auto chart = gs::self(h);
            return static_cast<int32_t>(chart->has(prop::Type) ? model::get_or(*chart, of::Charts::Chart::Type, 0) : model::get(*chart, field::ChartType));
        });
    }
    // A new chart type is the type of every series.
    static void set_type(Call& call, void* h, int32_t value) {
        guarded(call, [&] {
            // Called for its check alone: an unknown number raises its exception here, before
            // either property or a series has been changed.
            type_info(value);
            auto chart = gs::self(h);
            // Both properties are written because the readers look at Type first and fall back on
            // ChartType; changing one alone would leave an old type behind in the other.
            model::set(*chart, of::Charts::Chart::Type, static_cast<int64_t>(value));
            model::set(*chart, field::ChartType, static_cast<int64_t>(value));
            // A chart without data just keeps the new type, and the default data made on the first
            // request for ChartData is then of that type.
            if (Gen data = model::get(*chart, field::ChartData)) {
                for (const Gen& series : model::objects(*model::collection(*data, prop::Series, kSeriesList)))
                    model::set(*series, of::Charts::ChartSeries::Type, static_cast<int64_t>(value));
                // The groups follow from the types of the series, so they are worked out again
                // after the last series has its new type.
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

// Chart and IChart each need the same three entries in their own namespace; the macro sends both
// to ChartShims, so a call through the interface behaves like one on the class.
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
