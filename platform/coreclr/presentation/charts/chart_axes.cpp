// An axis's scale as .NET keeps it: each bound automatic until it is set,
// the actual bounds and units computed from the chart's data (sums for
// stacked series, 0 to 1 for percent-stacked ones, powers of the base on a
// logarithmic axis) where they are automatic.
#include "presentation/charts/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "presentation/charts/chart_kinds.h"
#include "presentation/charts/chart_parts.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/model/access.h"
#include "gen_ns_charts_axes_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

using velmora::standin::Call;

namespace velmora::standin::charts {

// The raw step is split into a power of ten and a factor from 1 up to 10, and the factor is
// rounded up: 30 gives 10 and 3, hence 50, while 70 gives 100. `raw` must be above zero, since its
// logarithm is taken.
double nice_step(double raw) {
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double f = raw / power;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * power;
}

// A point without the property counts as 0, so it still takes its place in the series and the
// later points keep their positions.
double number_at(gs::GenObject& point, const char* name) {
    Gen value = model::property(point, name);
    return value ? number_of(chart_value_now(*value)) : 0.0;
}

// A property held as another type than bool also gives the fallback; nothing is converted.
bool flag(const gs::GenObject& object, const char* name, bool fallback) {
    gs::Value v = object.get(name);
    auto* b = std::get_if<bool>(&v);
    return b ? *b : fallback;
}

// A Type held on the chart itself wins over the ChartType field, which is read only when Type is
// absent.
bool kind_of_chart(const gs::GenObject& chart, ChartKind& kind) {
    return chart_kind(chart.has(prop::Type) ? model::get_or(chart, of::Charts::Chart::Type, 0) : model::get(chart, field::ChartType), kind);
}

namespace {

// For a family not listed here, scale_of adds no room, so a bound can fall exactly on the largest
// value.
bool value_room(const ChartKind& kind) {
    switch (kind.family) {
        case Family::column: case Family::bar: case Family::line: case Family::area:
        case Family::scatter: case Family::stock: return true;
        default: return false;
    }
}

}  // namespace

bool running_stack(Family family) { return family == Family::line || family == Family::area; }

Range data_range(const std::vector<std::vector<double>>& values, Stacking stacking, const gs::GenObject* chart,
                 bool running) {
    // The range starts inverted so that the first value replaces both ends. With no values the
    // ends stay infinite, which scale_of recognises and replaces with its defaults.
    Range r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            stacking == Stacking::percent};
    ChartKind kind{};
    r.room = chart && kind_of_chart(*chart, kind) && value_room(kind);
    std::vector<double> above, below;
    for (const auto& series : values)
        for (std::size_t i = 0; i < series.size(); ++i) {
            double v = series[i];
            // Unstacked values go straight into the range and leave `above` and `below` empty, so
            // the closing loop has nothing to add.
            if (stacking == Stacking::none) {
                r.low = std::min(r.low, v);
                r.high = std::max(r.high, v);
            } else if (running) {
                // `above` holds the running sums
                if (above.size() <= i) above.resize(i + 1, 0.0), below.resize(i + 1, 0.0);
                above[i] += stacking == Stacking::percent ? std::fabs(v) : v;
                // `below` starts at 0 and keeps the lowest running sum at the point. Values 5, -8
                // and 4 give the sums 5, -3 and 1, so it ends at -3.
                below[i] = std::min(below[i], above[i]);
                // The peak must be taken at each step, because `above` ends as the last sum only:
                // 1 in the example of 5, -8 and 4, whose peak is 5.
                r.high = std::max(r.high, above[i]);
            } else {
                // Here positive and negative values pile up apart: 5, -8 and 4 at one point give 9
                // above and -8 below. Both vectors grow together, so the closing loop can index
                // them with one counter.
                if (above.size() <= i) above.resize(i + 1, 0.0), below.resize(i + 1, 0.0);
                (v >= 0 ? above : below)[i] += v;
            }
        }
    // Since `below` is never above 0 and takes part for each point, a stacked range reaches down
    // to 0 at least.
    for (std::size_t i = 0; i < above.size(); ++i) {
        r.low = std::min(r.low, below[i]);
        r.high = std::max(r.high, above[i]);
    }
    return r;
}

// Collects the numbers by series and then point, and leaves the stacking to the overload above. A
// chart of unknown kind is given no data, so its range stays empty.
Range data_range(const gs::GenObject& chart, bool x_axis) {
    ChartKind kind{};
    std::vector<std::vector<double>> values;
    Gen data =
        kind_of_chart(chart, kind) ? model::get(const_cast<gs::GenObject&>(chart), field::ChartData) : nullptr;
    const char* name = x_axis ? prop::XValue
                       : kind.family == Family::scatter || kind.family == Family::bubble ? prop::YValue : prop::Value;
    if (data)
        for (const Gen& series : model::objects(*model::collection(*data, prop::Series, kSeriesList))) {
            Gen points = model::get(*series, field::DataPoints);
            // A series without a point list is left out entirely. For the others the index in the
            // list is the point's position, so stacking adds up points of equal index across the
            // series.
            if (!points) continue;
            values.emplace_back();
            for (const Gen& point : model::objects(*points)) values.back().push_back(number_at(*point, name));
        }
    return data_range(values, kind.stacking, &chart, running_stack(kind.family));
}

// An axis outside a chart gets the scale of an empty range: 0 to 1 in steps of 0.2, unless the
// axis is logarithmic or fixes some parts itself.
Scale axis_scale(const gs::GenObject& axis) {
    Gen chart = chart_holding(axis);
    if (!chart) return scale_of(Range{0, 0, false}, &axis);
    ChartKind kind{};
    bool x_axis = false;
    if (kind_of_chart(*chart, kind) && (kind.family == Family::scatter || kind.family == Family::bubble)) {
        // Only scatter and bubble charts have numeric x values. The axis is recognised by
        // identity, as the very object its owning manager holds as HorizontalAxis; any other axis
        // is scaled by the y values.
        const gs::GenObject* manager = axis.owner();
        Gen h = manager ? model::get(*const_cast<gs::GenObject*>(manager), field::HorizontalAxis) : nullptr;
        x_axis = h.get() == &axis;
    }
    return scale_of(data_range(*chart, x_axis), &axis);
}

bool shows_gridlines(const gs::GenObject& axis, bool major) {
    gs::Value held = axis.get(major ? prop::ShowMajorGridLines : prop::ShowMinorGridLines);
    if (auto* shown = std::get_if<bool>(&held)) return *shown;
    const gs::GenObject* manager = axis.owner();
    if (!major || !manager) return false;
    // Without a held setting the answer depends on which axis this is, found by comparing it with
    // the manager's VerticalAxis. An axis with no manager shows none.
    Gen vertical = model::get(*const_cast<gs::GenObject*>(manager), field::VerticalAxis);
    return vertical.get() == &axis;
}

// `axis` may be null, which gives the marks of a new axis.
int64_t tick_mark(const gs::GenObject* axis, bool major) {
    const char* name = major ? prop::MajorTickMark : prop::MinorTickMark;
    if (axis && axis->has(name)) return model::int_of(*axis, name);
    if (axis && model::get_or(*axis, major ? field::MajorTicksLeftOut : field::MinorTicksLeftOut, false))
        return en::TickMarkType::Cross;
    return major ? en::TickMarkType::Outside : en::TickMarkType::None;
}

// Works in two passes: first a fully automatic scale from the range, then the parts the axis fixes
// laid over it. With a null axis each lookup gives its fallback, so the second pass changes
// nothing.
Scale scale_of(const Range& r, const gs::GenObject* axis) {
    auto flag = [&](BoolField field, bool fallback) { return axis ? model::get_or(*axis, field, fallback) : fallback; };
    auto real = [&](FloatField field, double fallback) { return axis ? model::get_or(*axis, field, fallback) : fallback; };
    Scale s{};
    bool log = flag(of::Charts::Axis::IsLogarithmic, false);
    double base = real(of::Charts::Axis::LogBase, 10.0);
    // Percent stacking is tested first, so it takes the 0 to 1 scale even on an axis marked
    // logarithmic.
    if (r.percent) {
        s = Scale{0.0, 1.0, 0.1, 0.02};
    } else if (log) {
        // A logarithm needs positive ends, so a low end that is zero, negative or infinite becomes
        // 1 and such a high end becomes the base.
        double lo = r.low > 0 && std::isfinite(r.low) ? r.low : 1.0;
        double hi = r.high > 0 && std::isfinite(r.high) ? r.high : base;
        double l = std::log(base);
        // The ends move outwards to whole powers of the base: 3 to 250 with base 10 becomes 1 to
        // 1000.
        s.min = std::pow(base, std::floor(std::log(lo) / l));
        s.max = std::pow(base, std::ceil(std::log(hi) / l));
        // Data lying on a single power would give equal ends, so the top is raised by one power:
        // 10 to 10 becomes 10 to 100.
        if (s.max <= s.min) s.max = s.min * base;
        s.major = base;
        s.minor = base;
    } else {
        // Zero is always part of an automatic linear scale, and missing data gives 0 to 1. If all
        // values are 0, the next check widens the range to 1 so that the step below is not taken
        // from zero.
        double lo = std::isfinite(r.low) ? std::min(r.low, 0.0) : 0.0;
        double hi = std::isfinite(r.high) ? std::max(r.high, 0.0) : 1.0;
        if (hi <= lo) hi = lo + 1.0;
        // The ends away from zero get a twentieth of the range as room, so
        // a value at a tick does not touch the plot's edge.
        const double room = r.room ? (hi - lo) / 20.0 : 0.0;
        // About five steps are aimed at, then each end moves outwards to a multiple of the step.
        // Data from 0 to 100 gives a step of 20; with room the top is 105 rounded up to 120,
        // without room it stays at 100.
        s.major = nice_step((hi - lo) / 5.0);
        s.min = std::floor((lo < 0 ? lo - room : lo) / s.major) * s.major;
        s.max = std::ceil((hi > 0 ? hi + room : hi) / s.major) * s.major;
        s.minor = s.major / 5.0;
    }
    bool fixed_bounds = false;
    if (!flag(of::Charts::Axis::IsAutomaticMinValue, true)) s.min = real(of::Charts::Axis::MinValue, 0.0), fixed_bounds = true;
    if (!flag(of::Charts::Axis::IsAutomaticMaxValue, true)) s.max = real(of::Charts::Axis::MaxValue, 0.0), fixed_bounds = true;
    // A fixed bound changes the span, so the units are worked out again: a minimum of 0 with the
    // maximum fixed at 50 gives steps of 10 and 2. The test for max above min keeps a zero or
    // negative span out of nice_step.
    if (fixed_bounds && !log && !r.percent && s.max > s.min) {
        s.major = nice_step((s.max - s.min) / 5.0);
        s.minor = s.major / 5.0;
    }
    // Fixed units come last, or the recalculation above would overwrite them. Fixing the major
    // unit does not change an automatic minor unit, which keeps the value already computed.
    if (!flag(of::Charts::Axis::IsAutomaticMajorUnit, true)) s.major = real(of::Charts::Axis::MajorUnit, s.major);
    if (!flag(of::Charts::Axis::IsAutomaticMinorUnit, true)) s.minor = real(of::Charts::Axis::MinorUnit, s.minor);
    return s;
}

}  // namespace velmora::standin::charts

namespace {

using namespace velmora::standin::charts;
namespace sh = velmora::standin::shapes;

// The scale is computed anew on each call and the member pointer picks one part of it, so the four
// getters agree with each other and follow changes in the data.
double actual(Call& call, void* h, double Scale::*member) {
    return guarded<double>(call, 0.0, [&] { return axis_scale(*gs::self(h)).*member; });
}
// Setting a bound or unit makes it fixed.
void set_fixed(Call& call, void* h, const char* name, const char* automatic, double value) {
    guarded(call, [&] {
        auto axis = gs::self(h);
        // Both properties are needed: scale_of reads the stored number only when the automatic
        // flag is false.
        axis->set(name, value);
        axis->set(automatic, false);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::Axis {
double get_ActualMaxValue(Call& c, void* h) { return actual(c, h, &Scale::max); }
double get_ActualMinValue(Call& c, void* h) { return actual(c, h, &Scale::min); }
double get_ActualMajorUnit(Call& c, void* h) { return actual(c, h, &Scale::major); }
double get_ActualMinorUnit(Call& c, void* h) { return actual(c, h, &Scale::minor); }
// The default of 1 in these four getters must match the `true` fallback in scale_of, or an
// untouched axis would report a fixed part while being scaled automatically.
uint8_t get_IsAutomaticMaxValue(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::IsAutomaticMaxValue, 1); }
uint8_t get_IsAutomaticMinValue(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::IsAutomaticMinValue, 1); }
uint8_t get_IsAutomaticMajorUnit(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::IsAutomaticMajorUnit, 1); }
uint8_t get_IsAutomaticMinorUnit(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::IsAutomaticMinorUnit, 1); }
void set_MaxValue(Call& c, void* h, double v) { set_fixed(c, h, prop::MaxValue, prop::IsAutomaticMaxValue, v); }
void set_MinValue(Call& c, void* h, double v) { set_fixed(c, h, prop::MinValue, prop::IsAutomaticMinValue, v); }
void set_MajorUnit(Call& c, void* h, double v) { set_fixed(c, h, prop::MajorUnit, prop::IsAutomaticMajorUnit, v); }
void set_MinorUnit(Call& c, void* h, double v) { set_fixed(c, h, prop::MinorUnit, prop::IsAutomaticMinorUnit, v); }
// Base 10 is also the fallback scale_of uses for an axis that holds no base.
double get_LogBase(Call& c, void* h) { return sh::value_or<double>(c, h, prop::LogBase, 10.0); }
uint8_t get_IsVisible(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::IsVisible, 1); }
int32_t get_MajorTickMark(Call& c, void* h) {
    return guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(tick_mark(gs::self(h).get(), true)); });
}
int32_t get_MinorTickMark(Call& c, void* h) {
    return guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(tick_mark(gs::self(h).get(), false)); });
}
// Goes through shows_gridlines instead of a constant default, because the default differs between
// the value axis and the others.
uint8_t get_ShowMajorGridLines(Call& c, void* h) {
    return guarded<uint8_t>(c, 0, [&]() -> uint8_t { return shows_gridlines(*gs::self(h), true); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::Axis
