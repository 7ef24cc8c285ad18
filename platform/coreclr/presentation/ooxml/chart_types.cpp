// The ChartType members and the chart part elements that hold them.
#include "presentation/ooxml/chart_types.h"

#include <cstring>
#include <iterator>

#include "gen/member_table.h"
#include "gen_ns_charts_enums_delegates.h"

namespace velmora::standin::ooxml::charts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

// Translates both ways between ChartType values and the chart part elements that express them,
// with the constant table kTypes serving both directions. type_xml looks up a member's row and
// returns a copy, while type_of scores the rows of the element that was read and returns the
// closest member. The row builders fill in what a family of elements has in common, so a row
// states only what sets it apart. Stock charts differ in their series rather than in these
// attributes, so stock_type settles them from the series count.
constexpr const char *kCol = "col", *kBar = "bar";
// bar3d and area compare a grouping with kStd by address, so a row that wants the series axis must
// pass this constant and not a literal with the same text.
constexpr const char *kCl = "clustered", *kSt = "stacked", *kPc = "percentStacked", *kStd = "standard";

// Leaves markers, exploded and flag false and axes at 2, the defaults of TypeXml.
TypeXml bar(const char* dir, const char* grouping) { return {"barChart", dir, grouping, nullptr, nullptr}; }
// A standard grouping sets the series behind one another and needs a third axis for them; the
// other groupings stay at two. So bar3d(kCol, kStd, "cone") has axes 3 and bar3d(kCol, kSt,
// "cone") has axes 2.
TypeXml bar3d(const char* dir, const char* grouping, const char* shape) {
    return {"bar3DChart", dir, grouping, shape, nullptr, false, false, false, grouping == kStd ? 3 : 2};
}
// Markers are the one thing that separates Line from LineWithMarkers, as both have the same
// element and grouping.
TypeXml line(const char* grouping, bool markers) { return {"lineChart", nullptr, grouping, nullptr, nullptr, markers}; }
// Needs both the 3D element and the standard grouping for a third axis: area3DChart with kStd
// gives 3, area3DChart with kSt gives 2, and areaChart gives 2 with any grouping.
TypeXml area(const char* element, const char* grouping) {
    return {element, nullptr, grouping, nullptr, nullptr, false, false, false, std::strcmp(element, "area3DChart") == 0 && grouping == kStd ? 3 : 2};
}
// Pie, doughnut and pie-of-pie elements have no axes, hence the 0. The style is null except for
// ofPieChart, where it tells "pie" from "bar".
TypeXml pie(const char* element, const char* style, bool exploded) {
    return {element, nullptr, nullptr, nullptr, style, false, exploded, false, 0};
}
// For elements told apart by a style or by the flag alone; axes stays at 2. In the table only
// BubbleWith3D passes the flag as true.
TypeXml styled(const char* element, const char* style, bool flag = false) {
    return {element, nullptr, nullptr, nullptr, style, false, false, flag};
}

// The chart part element and attributes of each ChartType member a chart part holds.
const gen::MemberRow<TypeXml> kTypes[] = {
    {en::ChartType::ClusteredColumn, bar(kCol, kCl)},
    {en::ChartType::StackedColumn, bar(kCol, kSt)},
    {en::ChartType::PercentsStackedColumn, bar(kCol, kPc)},
    {en::ChartType::ClusteredColumn3D, bar3d(kCol, kCl, "box")},
    {en::ChartType::StackedColumn3D, bar3d(kCol, kSt, "box")},
    {en::ChartType::PercentsStackedColumn3D, bar3d(kCol, kPc, "box")},
    {en::ChartType::Column3D, bar3d(kCol, kStd, "box")},
    {en::ChartType::ClusteredCylinder, bar3d(kCol, kCl, "cylinder")},
    {en::ChartType::StackedCylinder, bar3d(kCol, kSt, "cylinder")},
    {en::ChartType::PercentsStackedCylinder, bar3d(kCol, kPc, "cylinder")},
    {en::ChartType::Cylinder3D, bar3d(kCol, kStd, "cylinder")},
    {en::ChartType::ClusteredCone, bar3d(kCol, kCl, "cone")},
    {en::ChartType::StackedCone, bar3d(kCol, kSt, "cone")},
    {en::ChartType::PercentsStackedCone, bar3d(kCol, kPc, "cone")},
    {en::ChartType::Cone3D, bar3d(kCol, kStd, "cone")},
    {en::ChartType::ClusteredPyramid, bar3d(kCol, kCl, "pyramid")},
    {en::ChartType::StackedPyramid, bar3d(kCol, kSt, "pyramid")},
    {en::ChartType::PercentsStackedPyramid, bar3d(kCol, kPc, "pyramid")},
    {en::ChartType::Pyramid3D, bar3d(kCol, kStd, "pyramid")},
    {en::ChartType::Line, line(kStd, false)},
    {en::ChartType::StackedLine, line(kSt, false)},
    {en::ChartType::PercentsStackedLine, line(kPc, false)},
    {en::ChartType::LineWithMarkers, line(kStd, true)},
    {en::ChartType::StackedLineWithMarkers, line(kSt, true)},
    {en::ChartType::PercentsStackedLineWithMarkers, line(kPc, true)},
    {en::ChartType::Line3D, {"line3DChart", nullptr, kStd, nullptr, nullptr, false, false, false, 3}},
    {en::ChartType::Pie, pie("pieChart", nullptr, false)},
    {en::ChartType::Pie3D, pie("pie3DChart", nullptr, false)},
    {en::ChartType::PieOfPie, pie("ofPieChart", "pie", false)},
    {en::ChartType::ExplodedPie, pie("pieChart", nullptr, true)},
    {en::ChartType::ExplodedPie3D, pie("pie3DChart", nullptr, true)},
    {en::ChartType::BarOfPie, pie("ofPieChart", "bar", false)},
    {en::ChartType::PercentsStackedBar, bar(kBar, kPc)},
    {en::ChartType::ClusteredBar3D, bar3d(kBar, kCl, "box")},
    {en::ChartType::ClusteredBar, bar(kBar, kCl)},
    {en::ChartType::StackedBar, bar(kBar, kSt)},
    {en::ChartType::StackedBar3D, bar3d(kBar, kSt, "box")},
    {en::ChartType::PercentsStackedBar3D, bar3d(kBar, kPc, "box")},
    {en::ChartType::ClusteredHorizontalCylinder, bar3d(kBar, kCl, "cylinder")},
    {en::ChartType::StackedHorizontalCylinder, bar3d(kBar, kSt, "cylinder")},
    {en::ChartType::PercentsStackedHorizontalCylinder, bar3d(kBar, kPc, "cylinder")},
    {en::ChartType::ClusteredHorizontalCone, bar3d(kBar, kCl, "cone")},
    {en::ChartType::StackedHorizontalCone, bar3d(kBar, kSt, "cone")},
    {en::ChartType::PercentsStackedHorizontalCone, bar3d(kBar, kPc, "cone")},
    {en::ChartType::ClusteredHorizontalPyramid, bar3d(kBar, kCl, "pyramid")},
    {en::ChartType::StackedHorizontalPyramid, bar3d(kBar, kSt, "pyramid")},
    {en::ChartType::PercentsStackedHorizontalPyramid, bar3d(kBar, kPc, "pyramid")},
    {en::ChartType::Area, area("areaChart", kStd)},
    {en::ChartType::StackedArea, area("areaChart", kSt)},
    {en::ChartType::PercentsStackedArea, area("areaChart", kPc)},
    {en::ChartType::Area3D, area("area3DChart", kStd)},
    {en::ChartType::StackedArea3D, area("area3DChart", kSt)},
    {en::ChartType::PercentsStackedArea3D, area("area3DChart", kPc)},
    {en::ChartType::ScatterWithMarkers, styled("scatterChart", "marker")},
    {en::ChartType::ScatterWithSmoothLinesAndMarkers, styled("scatterChart", "smoothMarker")},
    {en::ChartType::ScatterWithSmoothLines, styled("scatterChart", "smooth")},
    {en::ChartType::ScatterWithStraightLinesAndMarkers, styled("scatterChart", "lineMarker")},
    {en::ChartType::ScatterWithStraightLines, styled("scatterChart", "line")},
    {en::ChartType::HighLowClose, styled("stockChart", nullptr)},
    {en::ChartType::OpenHighLowClose, styled("stockChart", nullptr)},
    {en::ChartType::VolumeHighLowClose, styled("stockChart", nullptr)},
    {en::ChartType::VolumeOpenHighLowClose, styled("stockChart", nullptr)},
    {en::ChartType::Surface3D, {"surface3DChart", nullptr, nullptr, nullptr, nullptr, false, false, false, 3}},
    {en::ChartType::WireframeSurface3D, {"surface3DChart", nullptr, nullptr, nullptr, nullptr, false, false, true, 3}},
    {en::ChartType::Contour, {"surfaceChart", nullptr, nullptr, nullptr, nullptr, false, false, false, 3}},
    {en::ChartType::WireframeContour, {"surfaceChart", nullptr, nullptr, nullptr, nullptr, false, false, true, 3}},
    {en::ChartType::Doughnut, pie("doughnutChart", nullptr, false)},
    {en::ChartType::ExplodedDoughnut, pie("doughnutChart", nullptr, true)},
    {en::ChartType::Bubble, styled("bubbleChart", nullptr)},
    {en::ChartType::BubbleWith3D, styled("bubbleChart", nullptr, true)},
    {en::ChartType::Radar, styled("radarChart", "standard")},
    {en::ChartType::RadarWithMarkers, styled("radarChart", "marker")},
    {en::ChartType::FilledRadar, styled("radarChart", "filled")},
};

// Null means the attribute is absent: two absent attributes agree, an absent and a present one do
// not, and strcmp is reached only with both present.
bool same(const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); }

}  // namespace

// A member without a row gives a null element, which callers have to test before using the other
// fields.
TypeXml type_xml(int64_t chart_type) {
    const TypeXml* held = gen::member_row(kTypes, chart_type);
    return held ? *held : TypeXml{nullptr, nullptr, nullptr, nullptr, nullptr};
}

bool is_stock(int64_t chart_type) {
    return chart_type == en::ChartType::HighLowClose || chart_type == en::ChartType::OpenHighLowClose ||
           has_volume(chart_type);
}
bool has_volume(int64_t chart_type) {
    return chart_type == en::ChartType::VolumeHighLowClose || chart_type == en::ChartType::VolumeOpenHighLowClose;
}
// The volume series is taken off before counting prices, and four or more prices mean there is an
// open series. With volume, 5 series leave 4 and give VolumeOpenHighLowClose, while 4 leave 3 and
// give VolumeHighLowClose. The series > 0 test keeps the unsigned subtraction from wrapping round
// when there are no series.
int64_t stock_type(std::size_t series, bool volume) {
    bool open = (volume && series > 0 ? series - 1 : series) >= 4;
    if (volume) return open ? en::ChartType::VolumeOpenHighLowClose : en::ChartType::VolumeHighLowClose;
    return open ? en::ChartType::OpenHighLowClose : en::ChartType::HighLowClose;
}

int64_t type_of(const TypeXml& read) {
    if (!read.element) return -1;
    // The four stock rows are identical, so scoring could not separate them. The plain type is
    // returned here, and stock_type can refine it once the series are known.
    if (std::strcmp(read.element, "stockChart") == 0) return en::ChartType::HighLowClose;
    // The best match: the element first, then as many telling attributes as agree.
    int64_t best = -1;
    // Starts below the lowest possible score of 0, so that a row with the right element wins even
    // when no attribute agrees.
    int best_score = -1;
    for (const auto& [member, t] : kTypes) {
        if (std::strcmp(t.element, read.element) != 0) continue;
        // Direction and grouping weigh 8 each, more than the three booleans together (6). For a
        // barChart read with "col" and no grouping, a column row scores 8 + 0 + 4 + 4 + 6 = 22 and
        // a horizontal bar row 14.
        int score = same(t.bar_dir, read.bar_dir) * 8 + same(t.grouping, read.grouping) * 8 +
                    same(t.shape, read.shape) * 4 + same(t.style, read.style) * 4 + (t.markers == read.markers) * 2 +
                    (t.exploded == read.exploded) * 2 + (t.flag == read.flag) * 2;
        // A tie keeps the earlier row, so the order of kTypes matters. In the barChart example the
        // three column rows all score 22 and ClusteredColumn, the first of them, is chosen.
        if (score > best_score) best_score = score, best = member;
    }
    return best;
}

}  // namespace velmora::standin::ooxml::charts
