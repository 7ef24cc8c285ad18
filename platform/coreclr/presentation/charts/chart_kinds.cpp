// The chart types' families, 3-D and stacking, and the chart type
// characterizer's answers from them.
#include "presentation/charts/chart_kinds.h"

#include <iterator>

#include "gen/member_table.h"
#include "presentation/charts/chart_model.h"
#include "gen_ns_charts_chart_axes_delegates.h"
#include "gen_ns_charts_enums_delegates.h"

using velmora::standin::Call;

namespace velmora::standin::charts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

// The one-letter aliases keep each row of the table below on one line, and their case matters:
// capitals name families, small letters name stackings. So S is scatter but s is stacked, and P is
// pie but p is percent. The two sets have different enum types, so a letter put in the wrong place
// does not compile.
constexpr Family C = Family::column, L = Family::line, P = Family::pie, B = Family::bar, A = Family::area,
                 S = Family::scatter, K = Family::stock, U = Family::surface, D = Family::doughnut,
                 E = Family::bubble, R = Family::radar, M = Family::mixed, O = Family::other;
constexpr Stacking n = Stacking::none, s = Stacking::stacked, p = Stacking::percent;

// The kind of each chart type.
constexpr gen::MemberRow<ChartKind> kKinds[] = {
    {en::ChartType::ClusteredColumn, {C, false, n}},
    {en::ChartType::StackedColumn, {C, false, s}},
    {en::ChartType::PercentsStackedColumn, {C, false, p}},
    {en::ChartType::ClusteredColumn3D, {C, true, n}},
    {en::ChartType::StackedColumn3D, {C, true, s}},
    {en::ChartType::PercentsStackedColumn3D, {C, true, p}},
    {en::ChartType::Column3D, {C, true, n}},
    {en::ChartType::ClusteredCylinder, {C, true, n}},
    {en::ChartType::StackedCylinder, {C, true, s}},
    {en::ChartType::PercentsStackedCylinder, {C, true, p}},
    {en::ChartType::Cylinder3D, {C, true, n}},
    {en::ChartType::ClusteredCone, {C, true, n}},
    {en::ChartType::StackedCone, {C, true, s}},
    {en::ChartType::PercentsStackedCone, {C, true, p}},
    {en::ChartType::Cone3D, {C, true, n}},
    {en::ChartType::ClusteredPyramid, {C, true, n}},
    {en::ChartType::StackedPyramid, {C, true, s}},
    {en::ChartType::PercentsStackedPyramid, {C, true, p}},
    {en::ChartType::Pyramid3D, {C, true, n}},
    {en::ChartType::Line, {L, false, n}},
    {en::ChartType::StackedLine, {L, false, s}},
    {en::ChartType::PercentsStackedLine, {L, false, p}},
    {en::ChartType::LineWithMarkers, {L, false, n}},
    {en::ChartType::StackedLineWithMarkers, {L, false, s}},
    {en::ChartType::PercentsStackedLineWithMarkers, {L, false, p}},
    {en::ChartType::Line3D, {L, true, n}},
    {en::ChartType::Pie, {P, false, n}},
    {en::ChartType::Pie3D, {P, true, n}},
    {en::ChartType::PieOfPie, {P, false, n}},
    {en::ChartType::ExplodedPie, {P, false, n}},
    {en::ChartType::ExplodedPie3D, {P, true, n}},
    {en::ChartType::BarOfPie, {P, false, n}},
    {en::ChartType::PercentsStackedBar, {B, false, p}},
    {en::ChartType::ClusteredBar3D, {B, true, n}},
    {en::ChartType::ClusteredBar, {B, false, n}},
    {en::ChartType::StackedBar, {B, false, s}},
    {en::ChartType::StackedBar3D, {B, true, s}},
    {en::ChartType::PercentsStackedBar3D, {B, true, p}},
    {en::ChartType::ClusteredHorizontalCylinder, {B, true, n}},
    {en::ChartType::StackedHorizontalCylinder, {B, true, s}},
    {en::ChartType::PercentsStackedHorizontalCylinder, {B, true, p}},
    {en::ChartType::ClusteredHorizontalCone, {B, true, n}},
    {en::ChartType::StackedHorizontalCone, {B, true, s}},
    {en::ChartType::PercentsStackedHorizontalCone, {B, true, p}},
    {en::ChartType::ClusteredHorizontalPyramid, {B, true, n}},
    {en::ChartType::StackedHorizontalPyramid, {B, true, s}},
    {en::ChartType::PercentsStackedHorizontalPyramid, {B, true, p}},
    {en::ChartType::Area, {A, false, n}},
    {en::ChartType::StackedArea, {A, false, s}},
    {en::ChartType::PercentsStackedArea, {A, false, p}},
    {en::ChartType::Area3D, {A, true, n}},
    {en::ChartType::StackedArea3D, {A, true, s}},
    {en::ChartType::PercentsStackedArea3D, {A, true, p}},
    {en::ChartType::ScatterWithMarkers, {S, false, n}},
    {en::ChartType::ScatterWithSmoothLinesAndMarkers, {S, false, n}},
    {en::ChartType::ScatterWithSmoothLines, {S, false, n}},
    {en::ChartType::ScatterWithStraightLinesAndMarkers, {S, false, n}},
    {en::ChartType::ScatterWithStraightLines, {S, false, n}},
    {en::ChartType::HighLowClose, {K, false, n}},
    {en::ChartType::OpenHighLowClose, {K, false, n}},
    {en::ChartType::VolumeHighLowClose, {K, false, n}},
    {en::ChartType::VolumeOpenHighLowClose, {K, false, n}},
    {en::ChartType::Surface3D, {U, true, n}},
    {en::ChartType::WireframeSurface3D, {U, true, n}},
    {en::ChartType::Contour, {U, false, n}},
    {en::ChartType::WireframeContour, {U, false, n}},
    {en::ChartType::Doughnut, {D, false, n}},
    {en::ChartType::ExplodedDoughnut, {D, false, n}},
    {en::ChartType::Bubble, {E, false, n}},
    {en::ChartType::BubbleWith3D, {E, false, n}},
    {en::ChartType::Radar, {R, false, n}},
    {en::ChartType::RadarWithMarkers, {R, false, n}},
    {en::ChartType::FilledRadar, {R, false, n}},
    {en::ChartType::SeriesOfMixedTypes, {M, false, n}},
    {en::ChartType::Treemap, {O, false, n}},
    {en::ChartType::Sunburst, {O, false, n}},
    {en::ChartType::Histogram, {O, false, n}},
    {en::ChartType::ParetoLine, {O, false, n}},
    {en::ChartType::BoxAndWhisker, {O, false, n}},
    {en::ChartType::Waterfall, {O, false, n}},
    {en::ChartType::Funnel, {O, false, n}},
    {en::ChartType::Map, {O, false, n}},
};
// The build stops here when the table fails the check, so a change to the ChartType members has to
// be matched by a change to the rows above.
static_assert(gen::one_row_per_member(kKinds, en::ChartType), "one kind per chart type");

// Turns a chart type number into the 0 or 1 that each characterizer call returns. It holds no
// state, since everything it needs is in the constant table.
struct Question {
    static bool kind(int32_t type, ChartKind& k) { return chart_kind(type, k); }
    // The test runs only after the type's kind has been found, so a number of no chart type gets 0
    // without the test being called. Two opposite questions can therefore both answer 0: for such
    // a number the chart is neither 2-D nor 3-D.
    template <typename F>
    static uint8_t ask(Call& call, int32_t type, F&& answer) {
        return guarded<uint8_t>(call, 0, [&]() -> uint8_t {
            // Zero-initialised, this reads as a plain 2-D unstacked column chart, which is a real
            // kind. The lookup's result must be checked before k is used, or an unknown type would
            // pass for a column chart.
            ChartKind k{};
            return kind(type, k) && answer(k) ? 1 : 0;
        });
    }
};

bool is(const ChartKind& k, Family f) { return k.family == f; }
// Four answers rest on this pair of families: the X and Y value coordinates, the single value
// coordinate (which is its opposite, mixed charts aside) and the X error bars. Adding a family
// here changes all four.
bool xy(const ChartKind& k) { return is(k, Family::scatter) || is(k, Family::bubble); }
// Cylinders, cones and pyramids are rows of the column and bar families with the 3-D mark, so they
// count too: ClusteredCone gives true, while ClusteredBar (flat) and Area3D (another family) give
// false.
bool bar_3d(const ChartKind& k) { return k.three_d && (is(k, Family::column) || is(k, Family::bar)); }
// Trend lines: unstacked 2-D column, bar, line, area, stock, scatter and bubble series.
bool trend(const ChartKind& k) {
    // These two refusals come before the family is looked at, because the families accepted below
    // also have 3-D and stacked members. StackedLine and Line3D are both of the line family, yet
    // neither gets trend lines.
    if (k.three_d || k.stacking != Stacking::none) return false;
    switch (k.family) {
        case Family::column: case Family::bar: case Family::line: case Family::area:
        case Family::stock: case Family::scatter: case Family::bubble: return true;
        // Pie, surface, doughnut, radar, mixed and other end here, and so would a family added
        // later, until it is listed above.
        default: return false;
    }
}
// Y error bars: 2-D column, bar, line, area, scatter and bubble series.
bool y_bars(const ChartKind& k) {
    // Stacking is not tested here, unlike for trend lines: StackedColumn may have Y error bars but
    // no trend line.
    if (k.three_d) return false;
    switch (k.family) {
        case Family::column: case Family::bar: case Family::line: case Family::area:
        // Stock is left out of this list though it is in the trend line one, so HighLowClose gets
        // trend lines but no Y error bars.
        case Family::scatter: case Family::bubble: return true;
        default: return false;
    }
}

}  // namespace

// When the answer is false, kind keeps what the caller had in it, so the result has to be checked
// before kind is read.
bool chart_kind(int64_t chart_type, ChartKind& kind) {
    const ChartKind* found = gen::member_row(kKinds, chart_type);
    // The row is copied out, so the caller may change its kind without touching the table.
    if (found) kind = *found;
    return found != nullptr;
}

}  // namespace velmora::standin::charts

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartTypeCharacterizer {
using velmora::standin::charts::ChartKind;
using velmora::standin::charts::Family;
using Q = velmora::standin::charts::Question;
namespace ch = velmora::standin::charts;
// Defines one exported call per question, with the name pasted after call_000_: the name Is3DChart
// gives call_000_Is3DChart. The test is pasted into a lambda that captures nothing, so it can use
// only its parameter, which must be spelled k, and names visible at namespace scope. A comma in a
// test has to stand inside parentheses, as in ch::is(k, Family::pie), or the macro would take it
// for a third argument.
#define VELMORA_CHART_QUESTION(name, test) \
    uint8_t call_000_##name(Call& c, int32_t t) { return Q::ask(c, t, [](const ChartKind& k) { return test; }); }
// The coordinate questions split the families: scatter and bubble use X and Y values, mixed uses
// none of the three, and the rest use the single value. SeriesOfMixedTypes thus answers 0 to all
// three, though it still counts as 2-D. BubbleWith3D is kept in the table without the 3-D mark, so
// it also answers as 2-D and is allowed trend lines and both kinds of error bars.
VELMORA_CHART_QUESTION(IsBar3DChart, ch::bar_3d(k))
VELMORA_CHART_QUESTION(Is2DChart, !k.three_d)
VELMORA_CHART_QUESTION(Is3DChart, k.three_d)
VELMORA_CHART_QUESTION(IsChartTypeColumn, ch::is(k, Family::column))
VELMORA_CHART_QUESTION(IsChartTypeLine, ch::is(k, Family::line))
VELMORA_CHART_QUESTION(IsChartTypePie, ch::is(k, Family::pie))
VELMORA_CHART_QUESTION(IsChartTypeBar, ch::is(k, Family::bar))
VELMORA_CHART_QUESTION(IsChartTypeArea, ch::is(k, Family::area))
VELMORA_CHART_QUESTION(IsChartTypeScatter, ch::is(k, Family::scatter))
VELMORA_CHART_QUESTION(IsChartTypeStock, ch::is(k, Family::stock))
VELMORA_CHART_QUESTION(IsChartTypeSurface, ch::is(k, Family::surface))
VELMORA_CHART_QUESTION(IsChartTypeDoughnut, ch::is(k, Family::doughnut))
VELMORA_CHART_QUESTION(IsChartTypeBubble, ch::is(k, Family::bubble))
VELMORA_CHART_QUESTION(IsChartTypeRadar, ch::is(k, Family::radar))
VELMORA_CHART_QUESTION(IsSeriesUsesXValueCoordinate, ch::xy(k))
VELMORA_CHART_QUESTION(IsSeriesUsesYValueCoordinate, ch::xy(k))
VELMORA_CHART_QUESTION(IsSeriesUsesValueCoordinate, !ch::xy(k) && !ch::is(k, Family::mixed))
VELMORA_CHART_QUESTION(IsSeriesUsesBubbleSizeCoordinate, ch::is(k, Family::bubble))
VELMORA_CHART_QUESTION(HasSeriesTrendLines, ch::trend(k))
VELMORA_CHART_QUESTION(IsErrorBarsXAllowed, !k.three_d && ch::xy(k))
VELMORA_CHART_QUESTION(IsErrorBarsYAllowed, ch::y_bars(k))
#undef VELMORA_CHART_QUESTION
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartTypeCharacterizer
