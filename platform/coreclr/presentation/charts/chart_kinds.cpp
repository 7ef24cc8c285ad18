// The chart types' families, 3-D and stacking, and the chart type
// characterizer's answers from them.
#include "presentation/charts/chart_kinds.h"

#include <iterator>

#include "presentation/charts/chart_model.h"
#include "gen_ns_charts_chart_axes_delegates.h"
#include "gen_ns_charts_enums_delegates.h"

using velmora::standin::Call;

namespace velmora::standin::charts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

constexpr Family C = Family::column, L = Family::line, P = Family::pie, B = Family::bar, A = Family::area,
                 S = Family::scatter, K = Family::stock, U = Family::surface, D = Family::doughnut,
                 E = Family::bubble, R = Family::radar, M = Family::mixed, O = Family::other;
constexpr Stacking n = Stacking::none, s = Stacking::stacked, p = Stacking::percent;

// In the order of the ChartType members.
constexpr ChartKind kKinds[] = {
    {C, false, n}, {C, false, s}, {C, false, p}, {C, true, n}, {C, true, s}, {C, true, p}, {C, true, n},
    {C, true, n},  {C, true, s},  {C, true, p},  {C, true, n}, {C, true, n}, {C, true, s}, {C, true, p},
    {C, true, n},  {C, true, n},  {C, true, s},  {C, true, p}, {C, true, n},
    {L, false, n}, {L, false, s}, {L, false, p}, {L, false, n}, {L, false, s}, {L, false, p}, {L, true, n},
    {P, false, n}, {P, true, n},  {P, false, n}, {P, false, n}, {P, true, n},  {P, false, n},
    {B, false, p}, {B, true, n},  {B, false, n}, {B, false, s}, {B, true, s},  {B, true, p},
    {B, true, n},  {B, true, s},  {B, true, p},  {B, true, n},  {B, true, s},  {B, true, p},
    {B, true, n},  {B, true, s},  {B, true, p},
    {A, false, n}, {A, false, s}, {A, false, p}, {A, true, n}, {A, true, s}, {A, true, p},
    {S, false, n}, {S, false, n}, {S, false, n}, {S, false, n}, {S, false, n},
    {K, false, n}, {K, false, n}, {K, false, n}, {K, false, n},
    {U, true, n},  {U, true, n},  {U, false, n}, {U, false, n},
    {D, false, n}, {D, false, n}, {E, false, n}, {E, false, n}, {R, false, n}, {R, false, n}, {R, false, n},
    {M, false, n}, {O, false, n}, {O, false, n}, {O, false, n}, {O, false, n}, {O, false, n}, {O, false, n},
    {O, false, n}, {O, false, n},
};
static_assert(std::size(kKinds) == std::size(en::ChartType), "one kind per chart type");

struct Question {
    static bool kind(int32_t type, ChartKind& k) { return chart_kind(type, k); }
    template <typename F>
    static uint8_t ask(Call& call, int32_t type, F&& answer) {
        return guarded<uint8_t>(call, 0, [&]() -> uint8_t {
            ChartKind k{};
            return kind(type, k) && answer(k) ? 1 : 0;
        });
    }
};

bool is(const ChartKind& k, Family f) { return k.family == f; }
bool xy(const ChartKind& k) { return is(k, Family::scatter) || is(k, Family::bubble); }
bool bar_3d(const ChartKind& k) { return k.three_d && (is(k, Family::column) || is(k, Family::bar)); }
// Trend lines: unstacked 2-D column, bar, line, area, stock, scatter and bubble series.
bool trend(const ChartKind& k) {
    if (k.three_d || k.stacking != Stacking::none) return false;
    switch (k.family) {
        case Family::column: case Family::bar: case Family::line: case Family::area:
        case Family::stock: case Family::scatter: case Family::bubble: return true;
        default: return false;
    }
}
// Y error bars: 2-D column, bar, line, area, scatter and bubble series.
bool y_bars(const ChartKind& k) {
    if (k.three_d) return false;
    switch (k.family) {
        case Family::column: case Family::bar: case Family::line: case Family::area:
        case Family::scatter: case Family::bubble: return true;
        default: return false;
    }
}

}  // namespace

bool chart_kind(int64_t chart_type, ChartKind& kind) {
    for (std::size_t i = 0; i < std::size(en::ChartType); ++i)
        if (en::ChartType[i] == chart_type) {
            kind = kKinds[i];
            return true;
        }
    return false;
}

}  // namespace velmora::standin::charts

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartTypeCharacterizer {
using velmora::standin::charts::ChartKind;
using velmora::standin::charts::Family;
using Q = velmora::standin::charts::Question;
namespace ch = velmora::standin::charts;
#define VELMORA_CHART_QUESTION(name, test) \
    uint8_t call_000_##name(Call& c, int32_t t) { return Q::ask(c, t, [](const ChartKind& k) { return test; }); }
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
