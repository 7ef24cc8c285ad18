// A chart drawn from its data and formats: the title, the legend and the
// plot area, each chart family drawn by its own file (chart_*.cpp); series
// of different types on one plot area draw as a combination, on secondary
// axes where a series asks. A type the renderer does not draw (a map) shows
// as a framed, labelled box.
#include "presentation/render/chart_render.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "presentation/fill/fill_model.h"
#include "presentation/charts/chart_number_format.h"
#include "presentation/render/chart_plot.h"
#include "presentation/render/fill_source.h"
#include "presentation/render/layers.h"
#include "presentation/text/text_model.h"
#include "presentation/theme/style_lists.h"
#include "presentation/warnings/warnings.h"
#include "presentation/model/access.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render {

using ChartTypes = struct enums::Velmora::Dudeze::Charts::ChartType;
namespace ChartEnums = enums::Velmora::Dudeze::Charts;

namespace {

using namespace velmora::standin::render::chart;
namespace ch = velmora::standin::charts;

Rgb rgb_of(const fill::Fill& f) { return Rgb{f.colour.r / 255.0, f.colour.g / 255.0, f.colour.b / 255.0}; }

// The solid fill a part's format sets.
std::optional<Rgb> own_fill(const gs::GenObject& part) {
    Gen format = model::get(part, field::Format);
    Gen fill_format = format ? model::get(*format, field::Fill) : nullptr;
    if (!fill_format) return std::nullopt;
    fill::Fill f = fill::effective_fill(*fill_format);
    return f.kind == fill::FillKind::solid ? std::optional(rgb_of(f)) : std::nullopt;
}

// The gradient, pattern or picture fill a part's format sets.
std::optional<fill::Fill> own_paint(const gs::GenObject& part) {
    Gen format = model::get(part, field::Format);
    Gen fill_format = format ? model::get(*format, field::Fill) : nullptr;
    if (!fill_format) return std::nullopt;
    fill::Fill f = fill::effective_fill(*fill_format);
    bool painted = f.kind == fill::FillKind::gradient || f.kind == fill::FillKind::pattern || f.kind == fill::FillKind::picture;
    return painted ? std::optional(f) : std::nullopt;
}

// Whether a series of bars, areas or pie slices (flat or in 3-D; a pie's point: `point`) that fills nothing of
// its own is left unfilled: its theme's format scheme holds no fill styles for the chart style's fill, as
// LibreOffice draws it.
bool unstyled_fill(const gs::GenObject& series, const ChartKind& kind, const gs::GenObject* point = nullptr) {
    if (kind.family != Family::column && kind.family != Family::bar && kind.family != Family::area &&
        kind.family != Family::pie && kind.family != Family::doughnut)
        return false;
    for (const gs::GenObject* part : {point, &series}) {
        Gen format = part ? model::get(*part, field::Format) : nullptr;
        if (format && model::get(*format, field::Fill)) return false;
    }
    return theme::holds_no_styles(series, theme::kFillStyles);
}

fill::Fill no_fill() {
    fill::Fill none;
    none.kind = fill::FillKind::none;
    return none;
}

// LibreOffice's own series colour, which it draws a series' markers in where the theme holds no fill styles.
constexpr Rgb kOwnSeriesColour{0x99 / 255.0, 0xCC / 255.0, 0xFF / 255.0};

// A marker's size where it sets one the file can hold (2 to 72 points).
std::optional<double> marker_size(const Gen& marker) {
    if (!marker) return std::nullopt;
    gs::Value v = marker->get(prop::Size);
    auto* size = std::get_if<int64_t>(&v);
    return size && *size >= 2 && *size <= 72 ? std::optional(static_cast<double>(*size)) : std::nullopt;
}

using Symbols = struct enums::Velmora::Dudeze::Charts::MarkerStyleType;

// Whether a plot area is placed by hand, its inner rectangle within the chart.
bool inner_layout(const gs::GenObject& plot_area) {
    gs::Value target = plot_area.get(prop::LayoutTargetType);
    auto* held = std::get_if<int64_t>(&target);
    if (!held || *held != ChartEnums::LayoutTargetType::Inner) return false;
    double x = real_of(&plot_area, prop::X, NAN), y = real_of(&plot_area, prop::Y, NAN);
    double w = real_of(&plot_area, prop::Width, NAN), h = real_of(&plot_area, prop::Height, NAN);
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= 1.01 && y + h <= 1.01;
}

// A marker's symbol where it sets one (0: none set).
int64_t marker_symbol(const Gen& marker) {
    if (!marker) return 0;
    gs::Value v = marker->get(prop::Symbol);
    auto* symbol = std::get_if<int64_t>(&v);
    return symbol ? *symbol : 0;
}

// The solid fill a part's format sets, else the accent colour of its place.
Rgb fill_colour(const gs::GenObject& part, const Plot& p, std::size_t index) {
    return own_fill(part).value_or(p.accent(index));
}

// The accents of the theme the chart's slide follows, in order.
std::vector<Rgb> theme_accents(const gs::GenObject& chart) {
    std::vector<Rgb> out;
    const fill::Context context{&chart, nullptr};
    for (const char* slot : {prop::Accent1, prop::Accent2, prop::Accent3, prop::Accent4, prop::Accent5, prop::Accent6}) {
        fill::Argb c = fill::mapped_colour(slot, context);
        out.push_back(Rgb{c.r / 255.0, c.g / 255.0, c.b / 255.0});
    }
    return out;
}

int64_t integer_of(const gs::GenObject& object, const char* name) {
    gs::Value v = object.get(name);
    auto* i = std::get_if<int64_t>(&v);
    return i ? *i : 0;
}

// What a label format shows, and its text in the format's text format over `style`.
Labels labels_of(const Gen& format, const TextStyle& style, const Gen& box = nullptr) {
    Labels l;
    l.style = style;
    if (!format) return l;
    l.style = style_over(style, model::get(*format, field::TextFormat).get());
    // its own box where its format fills or outlines it, else the box it stands in (its series')
    Gen own = model::get(*format, field::Format);
    l.box = own && (model::get(*own, field::Fill) || model::get(*own, field::Line)) ? own : box;
    l.value = ch::flag(*format, prop::ShowValue, false);
    l.category = ch::flag(*format, prop::ShowCategoryName, false);
    l.series = ch::flag(*format, prop::ShowSeriesName, false);
    l.percent = ch::flag(*format, prop::ShowPercentage, false);
    l.cells = ch::flag(*format, prop::ShowLabelValueFromCell, false);
    l.position = integer_of(*format, prop::Position);
    if (format->has(prop::Separator)) l.separator = utf8(model::get(*format, field::Separator));
    if (!ch::flag(*format, prop::IsNumberFormatLinkedToSource, false)) l.format = model::get(*format, field::NumberFormat);
    return l;
}

// A label's own text: its paragraphs' runs joined, each field of a value,
// series name, category name or percentage as a piece the point fills in; a
// cell range field shows the text of the label's cell.
void own_text(gs::GenObject& frame, Labels& l, const gs::GenObject& label) {
    Gen cell = model::get(label, field::ValueFromCell);
    using Piece = Labels::Piece;
    constexpr std::pair<const char*, Piece> kFields[] = {
        {"VALUE", Piece::value}, {"SERIESNAME", Piece::series}, {"CATEGORYNAME", Piece::category}, {"PERCENTAGE", Piece::percent}};
    l.custom = true;
    bool first = true;
    for (const Gen& paragraph : text::items_of(*text::paragraphs_of(frame))) {
        if (!first) l.pieces.emplace_back(Piece::text, " ");
        first = false;
        Gen portions = model::get(*paragraph, field::Portions);
        for (const Gen& portion : portions ? text::items_of(*portions) : std::vector<Gen>{}) {
            Piece piece = Piece::text;
            std::string type;
            Gen shown = model::get(*portion, field::Field);
            if (Gen kind = shown ? model::property(*shown, prop::Type) : nullptr) {
                type = utf8(model::get(*kind, field::InternalString));
                for (const auto& [name, known] : kFields)
                    if (type == name) piece = known;
            }
            std::string said = piece != Piece::text ? std::string()
                               : type == "CELLRANGE" && cell ? utf8(ch::text_of_value(ch::cell_value(*cell)))
                                                             : utf8(text::portion_text(*portion));
            l.pieces.emplace_back(piece, said);
        }
    }
}

// The texts of the cells of a series' label range, by point (none: its labels have no range).
std::vector<std::string> label_cells(gs::GenObject& data, const gs::GenObject& series) {
    std::vector<std::string> out;
    std::string noted = utf8(model::get(series, field::LabelCells));
    for (std::size_t at = 0, end; (end = noted.find(';', at)) != std::string::npos; at = end + 1) {
        int64_t packed = 0;
        std::string_view item(noted.data() + at, end - at);
        out.emplace_back();
        if (item.empty() || std::from_chars(item.data(), item.data() + item.size(), packed).ec != std::errc()) continue;
        try {
            out.back() = utf8(ch::text_of_value(ch::cell_value(*ch::cell_at(data, ch::decode(packed)))));
        } catch (...) {
            // a cell no longer in the workbook shows nothing
        }
    }
    return out;
}

// Kinds whose points, not series, take the accent colours.
bool coloured_by_point(const Plot& p) {
    const int64_t at = p.type;
    return p.kind.family == Family::pie || p.kind.family == Family::doughnut || at == ChartTypes::Treemap ||
           at == ChartTypes::Sunburst;
}

using TimeUnits = struct ChartEnums::TimeUnitType;

// A date's place in a time unit: days, months or years from the year 0.
double unit_index(double serial, int64_t unit) {
    if (unit == TimeUnits::Days) return serial;
    ch::Date d = ch::date_of(serial);
    return unit == TimeUnits::Years ? static_cast<double>(d.year) : static_cast<double>(d.year * 12 + d.month - 1);
}

// A date `steps` units after `serial`, the day kept where the month has it (else its last).
double later(double serial, int64_t unit, int64_t steps) {
    if (unit == TimeUnits::Days) return serial + static_cast<double>(steps);
    ch::Date d = ch::date_of(serial);
    int64_t months = d.year * 12 + d.month - 1 + (unit == TimeUnits::Years ? 12 * steps : steps);
    int64_t year = months / 12;
    int month = static_cast<int>(months % 12) + 1;
    double last_day = ch::serial_of(year, month + 1, 1) - ch::serial_of(year, month, 1);
    return ch::serial_of(year, month, std::min(d.day, static_cast<int>(last_day)));
}

// A date axis' time scale over the categories' dates: its base unit the axis'
// own, else the largest the dates allow (years where they all fall on one day
// of the year, months where on one day of the month); its labels from the
// first date at the axis' major unit in its own time unit, else every base
// unit, formatted by `code`.
Plot::TimeScale time_scale(const gs::GenObject& axis, const std::vector<double>& serials, const std::u16string& code) {
    auto [low, high] = std::minmax_element(serials.begin(), serials.end());
    double first = *low, last = *high;
    int64_t base = model::get(axis, field::BaseUnitScale);
    if (base != TimeUnits::Days && base != TimeUnits::Months && base != TimeUnits::Years) {
        ch::Date a = ch::date_of(first);
        bool same_day = true, same_month = true;
        for (double s : serials) {
            ch::Date d = ch::date_of(s);
            same_day &= d.day == a.day;
            same_month &= d.month == a.month;
        }
        base = same_day && same_month && serials.size() > 1 ? TimeUnits::Years : same_day ? TimeUnits::Months : TimeUnits::Days;
    }
    Plot::TimeScale t;
    double origin = unit_index(first, base);
    for (double s : serials) t.slots.push_back(unit_index(s, base) - origin);
    t.count = unit_index(last, base) - origin + 1;
    // labels start at the first date (in months or years, the first of its unit)
    double start = base == TimeUnits::Days ? first : base == TimeUnits::Months ? first - (ch::date_of(first).day - 1)
                                                                              : ch::serial_of(ch::date_of(first).year, 1, 1);
    int64_t unit = base;
    int64_t step = 1;
    if (!ch::flag(axis, prop::IsAutomaticMajorUnit, true)) {
        double major = real_of(&axis, prop::MajorUnit, 1);
        int64_t scale = model::get(axis, field::MajorUnitScale);
        if (scale == TimeUnits::Days || scale == TimeUnits::Months || scale == TimeUnits::Years) unit = scale;
        // a unit shorter than the base unit steps by the base unit
        if ((unit == TimeUnits::Days && base != TimeUnits::Days) || (unit == TimeUnits::Months && base == TimeUnits::Years))
            unit = base;
        if (std::isfinite(major) && major >= 1) step = static_cast<int64_t>(std::min(std::floor(major), 1e6));
        t.fixed = true;
    }
    // at most a thousand labels: an automatic step grows until they are
    constexpr double kMostLabels = 1000;
    if (!t.fixed && t.count > kMostLabels) step = static_cast<int64_t>(std::ceil(t.count / kMostLabels));
    for (int64_t k = 0; k <= static_cast<int64_t>(kMostLabels); ++k) {
        double date = later(start, unit, k * step);
        if (date >= 2958466) break;
        double slot = unit_index(date, base) - origin;
        if (slot > t.count - 1) break;
        t.labels.emplace_back(slot, utf8(ch::format_number(date, code)));
    }
    return t;
}

Plot read_plot(const gs::GenObject& chart_object) {
    Plot p;
    auto& chart = const_cast<gs::GenObject&>(chart_object);
    p.chart = chart.shared_from_this();
    ch::kind_of_chart(chart, p.kind);
    p.accents = theme_accents(chart);
    p.type = chart.has(prop::Type) ? ch::int_of(chart, prop::Type) : ch::int_of(chart, prop::ChartType);
    Gen data = model::get(chart, field::ChartData);
    if (!data) return p;
    bool by_point = coloured_by_point(p);
    for (const Gen& series : model::objects(*model::collection(*data, prop::Series, ch::kSeriesList))) {
        ChartKind kind{};
        int64_t type = series->has(prop::Type) ? ch::int_of(*series, prop::Type) : p.type;
        if (!ch::chart_kind(type, kind)) kind = p.kind, type = p.type;
        bool xy = kind.family == Family::scatter || kind.family == Family::bubble;
        Gen name = model::property(*series, prop::Name);
        p.series_names.push_back(name ? utf8(ch::text_of_value(ch::chart_value_now(*name))) : "");
        p.values.emplace_back();
        p.xs.emplace_back();
        p.sizes.emplace_back();
        p.totals.emplace_back();
        Gen labels = model::get(*series, field::Labels);
        p.labels.push_back(labels_of(labels ? model::get(*labels, field::DefaultDataLabelFormat) : nullptr,
                                     text_style(TextRole::labels)));
        if (Gen format = labels && p.labels.size() == 1 ? model::get(*labels, field::DefaultDataLabelFormat) : nullptr)
            p.leader_lines = ch::flag(*format, prop::ShowLeaderLines, true);
        p.point_labels.emplace_back();
        p.label_cells.push_back(label_cells(*data, *series));
        p.formats.push_back(text_of(*series, xy ? prop::NumberFormatOfYValues : prop::NumberFormatOfValues));
        p.series_types.push_back(type);
        p.secondary.push_back(ch::flag(*series, prop::PlotOnSecondAxis, false));
        Gen group = ch::group_of_series(*series);
        if (group && kind.family == Family::stock) {
            p.hi_low_format = model::get(*group, field::HiLowLinesFormat);
            p.up_down_bars = model::get(*group, field::UpDownBars);
        }
        p.gaps.push_back(std::clamp(real_of(group.get(), prop::GapWidth, 150), 0.0, 500.0) / 100);
        p.overlaps.push_back(std::clamp(real_of(group.get(), prop::Overlap, 0), -100.0, 100.0) / 100);
        if (!by_point) p.colours.push_back(fill_colour(*series, p, p.colours.size()));
        p.series_paints.push_back(by_point ? std::nullopt : own_paint(*series));
        if (!by_point && unstyled_fill(*series, kind)) p.series_paints.back() = no_fill();
        p.point_paints.emplace_back();
        p.point_colours.emplace_back();
        p.point_lines.emplace_back();
        p.marker_colours.emplace_back();
        p.marker_sizes.emplace_back();
        p.marker_symbols.emplace_back();
        Gen series_marker = model::get(*series, field::Marker);
        std::optional<Rgb> series_marker_fill = series_marker ? own_fill(*series_marker) : std::nullopt;
        if (!series_marker_fill && !own_fill(*series) && theme::holds_no_styles(*series, theme::kFillStyles))
            series_marker_fill = kOwnSeriesColour;
        std::optional<double> series_marker_size = marker_size(series_marker);
        int64_t series_symbol = marker_symbol(series_marker);
        const int64_t at_type = type;
        p.smooth.push_back(ch::flag(*series, prop::Smooth, at_type == ChartTypes::ScatterWithSmoothLinesAndMarkers ||
                                                           at_type == ChartTypes::ScatterWithSmoothLines));
        // (a line of no line of its own not drawn where the theme holds no line styles, as LibreOffice draws it)
        Gen series_format = model::get(*series, field::Format);
        p.unlined.push_back(line_unfilled(series_format.get()) ||
                            (!line_set(series_format.get()) && theme::holds_no_styles(*series, theme::kLineStyles)));
        p.rounded.push_back(line_rounded(model::get(*series, field::Format).get()));
        bool exploded = at_type == ChartTypes::ExplodedPie || at_type == ChartTypes::ExplodedPie3D ||
                        at_type == ChartTypes::ExplodedDoughnut;
        double series_explosion = std::clamp(real_of(series.get(), prop::Explosion, exploded ? 25 : 0), 0.0, 400.0);
        if (p.values.size() == 1 && ch::chart_kind(type, kind))
            if (Gen group = ch::group_of_series(*series)) {
                p.first_slice = real_of(group.get(), prop::FirstSliceAngle, 0);
                p.hole = std::clamp(real_of(group.get(), prop::DoughnutHoleSize, 50), 10.0, 90.0) / 100;
                p.second_size = std::clamp(real_of(group.get(), prop::SecondPieSize, 75), 5.0, 200.0) / 100;
                p.split_gap = std::clamp(real_of(group.get(), prop::GapWidth, 100), 0.0, 500.0) / 100;
                p.split_by = group->has(prop::PieSplitBy) ? integer_of(*group, prop::PieSplitBy) : 0;
                p.split_at = group->has(prop::PieSplitPosition) ? real_of(group.get(), prop::PieSplitPosition, -1) : -1;
            }
        if (Gen points = model::get(*series, field::DataPoints))
            for (const Gen& point : model::objects(*points)) {
                if (by_point && p.values.size() == 1) p.colours.push_back(fill_colour(*point, p, p.colours.size()));
                // a further ring of a doughnut: its points' own fills
                p.point_colours.back().push_back(by_point && p.values.size() == 1 ? std::nullopt : own_fill(*point));
                p.point_paints.back().push_back(own_paint(*point));
                if (by_point && !p.point_paints.back().back() && unstyled_fill(*series, kind, point.get()))
                    p.point_paints.back().back() = no_fill();
                Gen own_format = model::get(*point, field::Format);
                p.point_lines.back().push_back(line_set(own_format.get()) ? own_format : model::get(*series, field::Format));
                Gen marker = model::get(*point, field::Marker);
                std::optional<Rgb> marker_fill = marker ? own_fill(*marker) : std::nullopt;
                if (!marker_fill) marker_fill = p.point_colours.back().back();
                p.marker_colours.back().push_back(marker_fill ? marker_fill : series_marker_fill);
                std::optional<double> size = marker_size(marker);
                p.marker_sizes.back().push_back(size ? size : series_marker_size);
                int64_t symbol = marker_symbol(marker);
                p.marker_symbols.back().push_back(symbol && symbol != Symbols::NotDefined ? symbol : series_symbol);
                // What is no finite number is drawn as 0; magnitudes are kept where their
                // sums stay finite.
                auto finite = [](double v) { return std::isfinite(v) ? std::clamp(v, -1e290, 1e290) : 0.0; };
                p.values.back().push_back(finite(ch::number_at(*point, xy ? prop::YValue : prop::Value)));
                p.xs.back().push_back(xy ? finite(ch::number_at(*point, prop::XValue)) : 0.0);
                p.sizes.back().push_back(kind.family == Family::bubble ? finite(ch::number_at(*point, prop::BubbleSize)) : 0.0);
                p.totals.back().push_back(ch::flag(*point, prop::SetAsTotal, false));
                if (p.values.size() == 1)
                    p.explosion.push_back(std::clamp(real_of(point.get(), prop::Explosion, series_explosion), 0.0, 400.0) / 100);
                Gen label = model::get(*point, field::Label);
                p.point_labels.back().push_back(
                    labels_of(label ? model::get(*label, field::DataLabelFormat) : nullptr, p.labels.back().style,
                              p.labels.back().box));
                if (Gen frame = label ? model::get(*label, field::TextFrameForOverriding) : nullptr) own_text(*frame, p.point_labels.back().back(), *label);
            }
    }
    // Number categories (dates among them) in the category axis' own number
    // format, else in the format their values carry.
    Gen axis = axis_of(p, prop::HorizontalAxis);
    std::u16string code = axis && !ch::flag(*axis, prop::IsNumberFormatLinkedToSource, false) ? model::get(*axis, field::NumberFormat)
                                                                                         : std::u16string();
    if (code.empty()) code = model::get(*data, field::CategoryFormat);
    bool dated = axis && model::get(*axis, field::CategoryAxisType) == ChartEnums::CategoryAxisType::Date;
    // a date axis of no format shows its serial numbers as short dates
    if ((code.empty() || code == u"General") && dated) code = u"m/d/yyyy";
    std::vector<double> serials;
    for (const Gen& category : model::objects(*model::collection(*data, prop::Categories, ch::kCategories))) {
        gs::Value value = ch::category_value(*category);
        auto* number = std::get_if<double>(&value);
        if (dated && number && *number >= 1 && *number < 2958466) serials.push_back(std::floor(*number));
        else dated = false;
        p.categories.push_back(utf8(number && !code.empty() ? ch::format_number(*number, code) : ch::text_of_value(value)));
        // A group starts where a category names one at its nearest grouping level; the
        // categories after it belong to it.
        Gen levels = model::get(*category, field::GroupingLevels);
        std::u16string group;
        for (std::size_t level = 0; levels && group.empty() && level < levels->item_count(); ++level) {
            gs::Value item;
            Gen cell = levels->item(level, item) ? model::object_of(item) : nullptr;
            if (cell) group = ch::text_of_value(ch::cell_value(*cell));
        }
        if (!group.empty()) p.parent_names.push_back(utf8(group));
        p.parents.push_back(static_cast<int>(p.parent_names.size()) - 1);
        // every level's groups, for the axis' rows
        for (std::size_t level = 0; levels && level < levels->item_count(); ++level) {
            gs::Value item;
            Gen cell = levels->item(level, item) ? model::object_of(item) : nullptr;
            std::u16string name = cell ? ch::text_of_value(ch::cell_value(*cell)) : std::u16string();
            if (name.empty()) continue;
            if (p.levels.size() <= level) p.levels.resize(level + 1);
            p.levels[level].emplace_back(p.categories.size() - 1, utf8(name));
        }
    }
    // columns, bars, lines, areas, stock and surfaces stand along the time scale (as LibreOffice places them);
    // the other kinds a category a slot
    bool along_time = p.kind.family == Family::column || p.kind.family == Family::bar || p.kind.family == Family::line ||
                      p.kind.family == Family::area || p.kind.family == Family::mixed || p.kind.family == Family::stock ||
                      p.kind.family == Family::surface;
    if (dated && !serials.empty() && along_time) p.time = time_scale(*axis, serials, code);
    // 2-D lines and areas whose value axis crosses through the categories stand on the category axis' ticks
    p.on_ticks = !p.time && (p.kind.family == Family::line || p.kind.family == Family::area) && !p.kind.three_d && axis &&
                 axis->has(prop::AxisBetweenCategories) && !model::get(*axis, field::AxisBetweenCategories) &&
                 point_count(p) > 1;
    p.reversed = along_time && axis && ch::flag(*axis, prop::IsPlotOrderReversed, false);
    // The 3-D view: a pie seen from 30 degrees up, the others turned 20 degrees and seen from 15 up.
    bool pie = p.kind.family == Family::pie || p.kind.family == Family::doughnut;
    Gen view = model::get(chart, field::Rotation3D);
    p.rot_x = std::clamp(real_of(view.get(), prop::RotationX, pie ? 30 : 15), -90.0, 90.0);
    p.rot_y = real_of(view.get(), prop::RotationY, pie ? 0 : 20);
    p.perspective = std::clamp(real_of(view.get(), prop::Perspective, 30), 0.0, 240.0);
    p.depth = std::clamp(real_of(view.get(), prop::DepthPercents, 100), 20.0, 2000.0) / 100;
    p.right_angled = view && ch::flag(*view, prop::RightAngleAxes, false);
    const char* walls[] = {prop::Floor, prop::SideWall, prop::BackWall};
    for (int i = 0; i < 3; ++i) {
        Gen wall = model::property(chart, walls[i]);
        Gen format = wall ? model::get(*wall, field::Format) : nullptr;
        Gen fill_format = format ? model::get(*format, field::Fill) : nullptr;
        if (!fill_format) continue;
        fill::Fill f = fill::effective_fill(*fill_format);
        if (f.kind != fill::FillKind::solid && !(p.wall_paints[i] = own_paint(*wall))) continue;
        p.wall_filled[i] = true;
        p.walls[i] = Rgb{f.colour.r / 255.0, f.colour.g / 255.0, f.colour.b / 255.0};
    }
    const int64_t at = p.type;
    if (p.kind.family == Family::surface && p.kind.three_d && at == ChartTypes::Surface3D) {
        // LibreOffice draws a 3-D surface as rows of columns, a series a row
        p.type = ChartTypes::Column3D, p.kind.family = Family::column, p.kind.stacking = Stacking::none;
    } else if (p.kind.family == Family::surface) {
        surface_legend(p);
    }
    if (at == ChartTypes::Waterfall) {
        p.legend = {"Increase", "Decrease", "Total"};
        p.legend_colours = {p.accent(0), p.accent(1), p.accent(2)};
    }
    return p;
}

std::string title_text(const Plot& p) {
    Gen title = model::get(*p.chart, field::ChartTitle);
    Gen frame = title ? model::get(*title, field::TextFrameForOverriding) : nullptr;
    if (frame) return utf8(text::frame_text(*frame));
    if (p.series_names.size() == 1) return p.series_names.front();
    return "Chart Title";
}

// A text's lines: its paragraphs ("\r") and the breaks inside them ("\n", "\v").
std::vector<std::string> broken_lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\v') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// An axis' title: its lines, their style and turn (degrees clockwise), the
// side of the plot it stands at and the room its turned lines take.
struct AxisTitle {
    enum class Side { left, right, bottom, top } side = Side::bottom;
    std::vector<std::string> lines;
    TextStyle style;
    double angle = 0, w = 0, h = 0;
    double at = 0;  // its centre across the side: x left or right, y at the bottom or top
    Gen title;      // its fill and outline
};

// A title's box about its text, as shares of the text's size: its width past the widest line, its height of a
// line.
constexpr std::pair<double, double> kTitlePadding{0.35, 1.77};

// A title's rotation where its own text's body or its text format sets one.
std::optional<double> title_rotation(const gs::GenObject& title) {
    Gen frame = model::get(title, field::TextFrameForOverriding);
    Gen text = model::get(title, field::TextFormat);
    for (Gen format : {frame ? model::get(*frame, field::TextFrameFormat) : nullptr,
                       text ? model::get(*text, field::TextBlockFormat) : nullptr}) {
        double angle = real_of(format.get(), prop::RotationAngle, std::numeric_limits<double>::quiet_NaN());
        if (std::isfinite(angle) && std::abs(angle) <= 360) return angle;
    }
    return std::nullopt;
}

// The titles of the visible axes that have one (secondary axes' where a
// series sits on them): a bar chart's categories at the left, its values
// below, the other kinds' the other way round; titles at the sides turned a
// quarter left unless they say otherwise.
std::vector<AxisTitle> axis_titles(cairo_t* cr, const Plot& p) {
    using Side = AxisTitle::Side;
    bool across = p.kind.family == Family::bar;
    bool second = std::find(p.secondary.begin(), p.secondary.end(), true) != p.secondary.end();
    const std::pair<const char*, Side> slots[] = {
        {prop::VerticalAxis, across ? Side::bottom : Side::left},
        {prop::HorizontalAxis, across ? Side::left : Side::bottom},
        {prop::SecondaryVerticalAxis, across ? Side::top : Side::right},
        {prop::SecondaryHorizontalAxis, across ? Side::right : Side::top}};
    std::vector<AxisTitle> out;
    for (const auto& [slot, side] : slots) {
        bool secondary = side == (across ? Side::top : Side::right) || side == (across ? Side::right : Side::top);
        if (secondary && !second) continue;
        Gen axis = axis_of(p, slot);
        if (!axis || !ch::flag(*axis, prop::HasTitle, false) || !ch::flag(*axis, prop::IsVisible, true)) continue;
        Gen title = model::property(*axis, prop::Title);
        Gen frame = title ? model::get(*title, field::TextFrameForOverriding) : nullptr;
        AxisTitle t;
        t.side = side;
        t.title = title;
        t.lines = broken_lines(frame ? utf8(text::frame_text(*frame)) : "Axis Title");
        t.style = style_of_title(text_style(TextRole::labels), title.get());
        bool upright = side == Side::left || side == Side::right;
        t.angle = (title ? title_rotation(*title) : std::nullopt).value_or(upright ? -90 : 0);
        double wide = 0;
        for (const std::string& line : t.lines) wide = std::max(wide, text_width(cr, line, t.style));
        // its box's: the lines and the room about them
        wide += kTitlePadding.first * t.style.size;
        double high = 1.2 * t.style.size * static_cast<double>(t.lines.size() - 1) + kTitlePadding.second * t.style.size;
        double turn = t.angle * M_PI / 180, c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
        t.w = wide * c + high * s, t.h = wide * s + high * c;
        out.push_back(std::move(t));
    }
    return out;
}

// The room between an axis title and the axis' labels, and the least room
// between a title and the chart's edge.
constexpr double kAxisTitleGap = 9, kAxisTitleEdge = 15, kAxisTitleBelow = 6.5;

// Takes each title's room from the sides of `a` (inside a chart of `width` by
// `height`), the title at the edge.
void make_room(std::vector<AxisTitle>& titles, Area& a, double width, double height) {
    using Side = AxisTitle::Side;
    for (AxisTitle& t : titles) {
        bool upright = t.side == Side::left || t.side == Side::right, leading = t.side == Side::left || t.side == Side::top;
        double& start = upright ? a.x : a.y;
        double& length = upright ? a.w : a.h;
        double across = upright ? t.w : t.h, edge = leading ? start : (upright ? width : height) - start - length;
        double out = std::max(0.0, kAxisTitleEdge - edge);
        // A title below the plot takes its lines' room at the chart's edge, and its box's and a little more above
        // what lies under it (a legend), as LibreOffice places it.
        double below = 0;
        if (t.side == Side::bottom && out > 0) across -= (kTitlePadding.second - 1.2) * t.style.size;
        else if (t.side == Side::bottom) below = kAxisTitleBelow;
        double used = out + across + kAxisTitleGap;
        t.at = leading ? start + out + across / 2 : start + length - out - below - across / 2;
        if (leading) start += used;
        length -= used + below;
    }
}

// A title's box where its format fills or outlines one, as LibreOffice draws
// it: about `lines` of text `wide`, their middle at (x, y), of `pitch` apart.
void title_box(cairo_t* cr, const gs::GenObject* title, double x, double y, double wide, std::size_t lines,
               double pitch, double size) {
    Gen format = title ? model::get(*title, field::Format) : nullptr;
    if (!format) return;
    double w = wide + kTitlePadding.first * size, h = static_cast<double>(lines - 1) * pitch + kTitlePadding.second * size;
    Area box{x - w / 2, y - h / 2, w, h};
    fill_area(cr, format.get(), box);
    outline(cr, format.get(), box);
}

// The titles, each centred on the plot along its side, its lines centred on
// one another.
void draw_axis_titles(cairo_t* cr, const std::vector<AxisTitle>& titles, const Area& plot) {
    using Side = AxisTitle::Side;
    for (const AxisTitle& t : titles) {
        bool upright = t.side == Side::left || t.side == Side::right;
        double x = upright ? t.at : plot.x + plot.w / 2, y = upright ? plot.y + plot.h / 2 : t.at;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, t.angle * M_PI / 180);
        double pitch = 1.2 * t.style.size, wide = 0;
        for (const std::string& line : t.lines) wide = std::max(wide, text_width(cr, line, t.style));
        title_box(cr, t.title.get(), 0, 0, wide, t.lines.size(), pitch, t.style.size);
        use_style(cr, t.style);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        for (std::size_t i = 0; i < t.lines.size(); ++i) {
            double middle = (i - (t.lines.size() - 1) / 2.0) * pitch;
            cairo_move_to(cr, -text_width(cr, t.lines[i], t.style) / 2, middle + (fe.ascent - fe.descent) / 2);
            cairo_show_text(cr, t.lines[i].c_str());
        }
        cairo_restore(cr);
    }
}

// The chart's layout, in points: its margins (a share of its width at the
// sides, of its height above and below), the gap under the title (over a plot
// with axes a length and, as LibreOffice leaves it, the margin's share of the
// height; over a round one a length), the legend's distance from the side and
// from the plot, the legend's entries.
constexpr double kMargin = 0.02, kTitleGap = 4, kRoundTitleGap = 12, kLegendSide = 9, kLegendGap = 13.5;
// The room above a 2-D plot for the half of its top value label that stands past its edge, a share of the
// labels' size (LibreOffice's half line).
constexpr double kTopLabel = 0.576;
// How much lower than the margin a flat plot with axes reaches without a legend under it (fitted to
// LibreOffice's pictures over chart heights from 90 to 380 points).
constexpr double kNoLegendFoot = 1.4;
// A bottom legend's middle above the chart's foot: a length and a share of the text's size.
constexpr double kLegendFoot = 2.4, kLegendFootShare = 0.62;
// What a row of category labels outside the plot takes beyond its line's pitch, as LibreOffice leaves it.
constexpr double kLabelsOut = 0.75;
double entry_pitch(const TextStyle& s) { return 1.41 * s.size; }
double key_size(const TextStyle& s) { return 0.6 * s.size; }
// A line series' key: a stretch of its line, as long whatever the text's size (as LibreOffice draws it), with
// the gap to its text and the room between entries in a row.
constexpr double kLineKey = 22.68, kKeyMarker = 0.3;  // the marker's half, a share of the text's size
double key_gap(const TextStyle& s) { return 0.4 * s.size; }
double line_key_gap(const TextStyle& s) { return std::max(2.8, 0.22 * s.size); }
double line_entry_gap(const TextStyle& s) { return 0.65 * s.size; }

// Text whose baseline lies so that its capitals are centred on `y`.
void entry_text(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
    use_style(cr, style);
    cairo_move_to(cr, x, y + 0.36 * style.size);
    cairo_show_text(cr, text.c_str());
}

// A stock chart's legend as LibreOffice lists it: the volumes' columns where the type has them, then the
// closes alone, keyed by a stretch of the high-low line in its own colour and width (a black hairline where it
// sets none, as the plot draws it).
void stock_entries(const Plot& p, std::vector<std::string>& names, std::vector<Rgb>& keys,
                   std::vector<SeriesKey>& looks, std::vector<std::size_t>& series) {
    bool volume = stock_volumes(p);
    bool open = p.type == ChartTypes::OpenHighLowClose || p.type == ChartTypes::VolumeOpenHighLowClose;
    std::size_t close = (volume ? 1 : 0) + (open ? 1 : 0) + 2;
    if (close >= names.size()) return;
    std::vector<std::size_t> kept;
    if (volume) kept.push_back(0);
    kept.push_back(close);
    std::vector<std::string> n;
    std::vector<Rgb> k;
    std::vector<SeriesKey> l;
    const auto [line, width] = line_look(p.hi_low_format.get(), Rgb{0, 0, 0});
    for (std::size_t i : kept) {
        n.push_back(names[i]);
        k.push_back(i == close ? line : keys[i]);
        l.push_back(i == close ? SeriesKey{true, false, width} : SeriesKey{});
    }
    names = std::move(n), keys = std::move(k), looks = std::move(l), series = std::move(kept);
}

// The legend's entries beside, above or under the plot (vertically centred
// on the chart beside it); returns the area left inside `a`.
Area draw_legend(cairo_t* cr, const Plot& p, Area a, double height, bool by_point) {
    std::vector<std::string> names = !p.legend.empty() ? p.legend : by_point ? p.categories : p.series_names;
    if (names.empty()) return a;
    std::vector<Rgb> keys;
    for (std::size_t i = 0; i < names.size(); ++i)
        keys.push_back(!p.legend.empty() ? p.legend_colours[i % p.legend_colours.size()] : p.colour_of(i));
    Gen legend = model::get(*p.chart, field::Legend);
    gs::Value pos = legend ? legend->get(prop::Position) : gs::Value{};
    auto* at = std::get_if<int64_t>(&pos);
    bool row = at && (*at == 101 || *at == 23858);  // BOTTOM or TOP
    const TextStyle& style = text_style(TextRole::legend);
    // each series' key: a square of its colour, else (a series of lines or points) a stretch of its line with
    // its marker in the middle, as LibreOffice draws it
    std::vector<SeriesKey> looks(names.size());
    std::vector<bool> blank(names.size());
    bool lined = false;
    if (!by_point && p.legend.empty())
        for (std::size_t i = 0; i < names.size(); ++i) {
            const SeriesKey own = series_key(i < p.series_types.size() ? p.series_types[i] : p.type);
            looks[i] = own;
            if (!p.lined(i)) looks[i].line = false;
            // a series of lines drawing neither line nor marker: no key, its name spaced as by a box
            blank[i] = !looks[i].line && !looks[i].marker && own.line;
            lined |= looks[i].line || looks[i].marker;
        }
    std::vector<std::size_t> series(names.size());
    for (std::size_t i = 0; i < series.size(); ++i) series[i] = i;
    if (p.kind.family == Family::stock && !by_point && p.legend.empty()) {
        stock_entries(p, names, keys, looks, series);
        blank.assign(names.size(), false);
        lined = true;
    }
    double key = lined ? kLineKey : key_size(style), gap = lined ? line_key_gap(style) : key_gap(style);
    double apart = lined ? line_entry_gap(style) : 2 * gap, pitch = entry_pitch(style);
    // the legend's box where its format fills or outlines it: entries of width `w` from (x, y), the first's
    // middle at y, `rows` of them, and a little about them
    Gen format = legend ? model::get(*legend, field::Format) : nullptr;
    auto backdrop = [&](double x, double y, double w, std::size_t rows) {
        Area box{x - 0.3 * style.size, y - pitch / 2 - 0.14 * style.size, w + 0.6 * style.size,
                 pitch * rows + 0.28 * style.size};
        fill_area(cr, format.get(), box);
        outline(cr, format.get(), box);
    };
    auto entry = [&](std::size_t i, double x, double y) {
        colour(cr, keys[i]);
        const SeriesKey& look = looks[i];
        std::size_t k = series[i];
        if (look.line) {
            cairo_set_line_width(cr, look.width > 0 ? look.width : device_pixel(cr));
            if (k < p.rounded.size() && p.rounded[k]) cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, x, y), cairo_line_to(cr, x + key, y);
            cairo_stroke(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        }
        if (look.marker) {
            colour(cr, p.marker_at(k, 0));
            // of the text's size whatever the series' markers' (as LibreOffice draws it)
            draw_marker(cr, p.marker_symbol(k, 0), MarkerShape::automatic, x + key / 2, y, kKeyMarker * style.size,
                        p.kind.family == Family::scatter ? k + 1 : k, true);
        }
        if (blank[i]) return entry_text(cr, names[i], x + key + gap, y, style);
        ChartKind kind{};
        bool bubble = !by_point && p.legend.empty() && k < p.series_types.size() &&
                      ch::chart_kind(p.series_types[k], kind) && kind.family == Family::bubble;
        // a key of a filled series or point: its gradient, pattern or picture too
        const fill::Fill* paint = !p.legend.empty() ? nullptr : by_point ? p.paint_at(0, k) : p.series_paint(k);
        if (!look.line && !look.marker && bubble) {
            // a bubble series' key: a disc as high as a box
            cairo_new_path(cr);
            cairo_arc(cr, x + key / 2, y, key_size(style) / 2, 0, 2 * M_PI);
            fill_with(cr, paint);
            colour(cr, keys[i]);
            cairo_arc(cr, x + key / 2, y, key_size(style) / 2, 0, 2 * M_PI);
            hairline_outline(cr);
        } else if (!look.line && !look.marker) {
            // a box as wide as the other entries' keys
            double side = key_size(style);
            cairo_rectangle(cr, x, y - side / 2, key, side);
            fill_with(cr, paint);
            colour(cr, keys[i]);
            cairo_rectangle(cr, x, y - side / 2, key, side);
            hairline_outline(cr);
        }
        entry_text(cr, names[i], x + key + gap, y, style);
    };
    // Horizontal bars list their series last first (top down, as the bars lie), in a row too, as LibreOffice does.
    if (p.kind.family == Family::bar && !by_point && p.legend.empty()) {
        std::reverse(names.begin(), names.end());
        std::reverse(keys.begin(), keys.end());
        std::reverse(looks.begin(), looks.end());
        std::reverse(blank.begin(), blank.end());
        std::reverse(series.begin(), series.end());
    }
    if (!row) {
        double widest = 0;
        for (const auto& n : names) widest = std::max(widest, text_width(cr, n, style));
        double w = key + gap + widest;
        bool left = at && *at == 8020;
        double side = std::max(0.0, a.x - kLegendSide);
        double x = left ? a.x - side : a.x + a.w + side - w;
        double y = height / 2 - pitch * (names.size() - 1) / 2;
        backdrop(x, y, w, names.size());
        for (std::size_t i = 0; i < names.size(); ++i) entry(i, x, y + i * pitch);
        double used = w - side + kLegendGap;
        return left ? Area{a.x + used, a.y, a.w - used, a.h} : Area{a.x, a.y, a.w - used, a.h};
    }
    bool top = *at == 23858;
    double total = 0;
    std::vector<double> widths;
    for (const auto& n : names) widths.push_back(key + gap + text_width(cr, n, style)), total += widths.back();
    total += apart * (names.size() - 1);
    // a bottom row's middle a set height above the chart's foot whatever the chart's size, as LibreOffice puts it
    double y = top ? a.y + pitch / 2 : height - kLegendFoot - kLegendFootShare * style.size;
    double x = a.x + std::max(0.0, (a.w - total) / 2);
    backdrop(x, y, total, 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        entry(i, x, y);
        x += widths[i] + apart;
    }
    double h = pitch + kLegendGap / 2;
    return top ? Area{a.x, a.y + h, a.w, a.h - h} : Area{a.x, a.y, a.w, a.h - h};
}

// Whether the series are of more than one kind, or some sit on the secondary axes.
bool combined(const Plot& p) {
    if (p.kind.family == Family::mixed && !p.series_types.empty()) return true;
    for (std::size_t k = 0; k < p.series_types.size(); ++k) {
        ChartKind a{}, b{};
        ch::chart_kind(p.series_types[k], a);
        ch::chart_kind(p.series_types.front(), b);
        if (p.secondary[k] || a.family != b.family || a.stacking != b.stacking) return true;
    }
    return false;
}

// The series of one type and axis side, in the plot's order.
Plot group_of(const Plot& p, int64_t type, bool secondary) {
    Plot g;
    g.chart = p.chart;
    g.width = p.width, g.height = p.height;
    g.accents = p.accents;
    g.type = type;
    ch::chart_kind(type, g.kind);
    g.categories = p.categories;
    g.levels = p.levels;
    g.time = p.time;
    g.on_ticks = p.on_ticks;
    g.reversed = p.reversed;
    for (std::size_t k = 0; k < p.values.size(); ++k) {
        if (p.series_types[k] != type || p.secondary[k] != secondary) continue;
        g.series_names.push_back(p.series_names[k]);
        g.values.push_back(p.values[k]);
        g.xs.push_back(p.xs[k]);
        g.labels.push_back(p.labels[k]);
        g.point_labels.push_back(p.point_labels[k]);
        if (k < p.label_cells.size()) g.label_cells.push_back(p.label_cells[k]);
        else g.label_cells.emplace_back();
        g.formats.push_back(p.formats[k]);
        g.colours.push_back(p.colour_of(k));
        // a series' row of per-point settings, empty where it has none
        auto row = [k](const auto& rows) {
            return k < rows.size() ? rows[k] : typename std::decay_t<decltype(rows)>::value_type{};
        };
        g.point_colours.push_back(row(p.point_colours));
        g.series_paints.push_back(row(p.series_paints));
        g.point_paints.push_back(row(p.point_paints));
        g.point_lines.push_back(row(p.point_lines));
        g.marker_colours.push_back(row(p.marker_colours));
        g.marker_sizes.push_back(row(p.marker_sizes));
        g.marker_symbols.push_back(row(p.marker_symbols));
        g.places.push_back(p.place_of(k));
        g.smooth.push_back(p.smooth[k]);
        g.unlined.push_back(!p.lined(k));
        g.series_types.push_back(type);
        g.secondary.push_back(secondary);
        g.gaps.push_back(p.gaps[k]);
        g.overlaps.push_back(p.overlaps[k]);
    }
    return g;
}

Range joined(Range a, const Range& b) {
    return Range{std::min(a.low, b.low), std::max(a.high, b.high), a.percent && b.percent, a.room || b.room};
}

// A combination's series groups, one of each type and axis side, columns under areas under lines and points.
std::vector<Plot> series_groups(const Plot& p) {
    std::vector<Plot> groups;
    for (bool secondary : {false, true})
        for (std::size_t k = 0; k < p.series_types.size(); ++k) {
            bool seen = false;
            for (const Plot& g : groups) seen |= g.type == p.series_types[k] && g.secondary.front() == secondary;
            if (!seen && p.secondary[k] == secondary) groups.push_back(group_of(p, p.series_types[k], secondary));
        }
    auto depth = [](const Plot& g) {
        switch (g.kind.family) {
            case Family::column: case Family::bar: return 0;
            case Family::area: return 1;
            default: return 2;
        }
    };
    std::stable_sort(groups.begin(), groups.end(), [&](const Plot& a, const Plot& b) { return depth(a) < depth(b); });
    return groups;
}

// The ranges of the primary and secondary value axes over a combination's groups.
struct AxisRanges {
    Range primary, secondary;
    bool any_secondary = false;
};
AxisRanges axis_ranges(const std::vector<Plot>& groups) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    AxisRanges out{{inf, -inf, true}, {inf, -inf, true}};
    for (const Plot& g : groups) {
        Range& r = g.secondary.front() ? out.secondary : out.primary;
        r = joined(r, value_range(g));
        out.any_secondary |= g.secondary.front();
    }
    return out;
}

// The range of the primary value axis: the primary groups' where the plot is a combination.
Range primary_range(const Plot& p) {
    return combined(p) ? axis_ranges(series_groups(p)).primary : value_range(p);
}

// Where a 2-D column, bar, line or area plot's category labels stand against its plot (the plot a unit square),
// and a 3-D one's at right angles against its box's front: none where another kind's.
std::optional<Crossing> label_crossing(const Plot& p) {
    bool across = p.kind.family == Family::bar;
    bool upright = p.kind.family == Family::column || p.kind.family == Family::line || p.kind.family == Family::area ||
                   p.kind.family == Family::mixed;
    if ((!across && !upright) || (p.kind.three_d && !p.right_angled) || p.values.empty())
        return std::nullopt;
    Gen axis = axis_of(p, prop::VerticalAxis);
    Mapping m = mapping_for(p, primary_range(p), axis.get(), across ? 0 : 1, across ? 1 : -1);
    return category_crossing(p, m, Area{0, 0, 1, 1}, across);
}

// Where the value axes' labels stand against a 2-D plot (the plot a unit square): the upright one's and the one
// across (bars' values, scatter points' x values); none where the plot has no such axis.
struct ValueSides {
    std::optional<Crossing> upright, across;
};
ValueSides value_sides(const Plot& p) {
    ValueSides out;
    const Area unit{0, 0, 1, 1};
    if (p.values.empty()) return out;
    if (p.kind.three_d) {
        // at right angles beside the box's side wall (bars': below its floor), or on the back wall's far edge
        // where the categories run reversed
        bool upright = p.kind.family == Family::column || p.kind.family == Family::line || p.kind.family == Family::area;
        if (upright && p.right_angled) out.upright = value_crossing(p, unit, true);
        if (p.kind.family == Family::bar && p.right_angled) out.across = value_crossing(p, unit, false);
        return out;
    }
    switch (p.kind.family) {
        case Family::column: case Family::line: case Family::area: case Family::mixed:
            out.upright = value_crossing(p, unit, true);
            break;
        case Family::bar: out.across = value_crossing(p, unit, false); break;
        case Family::stock:
            // (a volume's stock chart has its value axes at both sides)
            if (!stock_volumes(p)) out.upright = value_crossing(p, unit, true);
            break;
        case Family::scatter: case Family::bubble: {
            auto [mx, my] = point_mappings(p, unit);
            out.upright = value_axis_crossing(axis_of(p, prop::VerticalAxis).get(), mx, unit, true);
            out.across = value_axis_crossing(axis_of(p, prop::HorizontalAxis).get(), my, unit, false);
            break;
        }
        default: break;
    }
    return out;
}

// The room the labels left of an axis plot `high` points high take (negative: unknown).
double left_labels(cairo_t* cr, const Plot& p, double high) {
    const int64_t at = p.type;
    bool statistical = at == ChartTypes::Histogram || at == ChartTypes::ParetoLine || at == ChartTypes::BoxAndWhisker || at == ChartTypes::Waterfall;
    if (p.kind.family == Family::bar) {
        // the category labels where they stand left of the plot, else half the first value label's width
        std::optional<Crossing> c = label_crossing(p);
        if (!c || (c->shown && !c->inside && c->out < 0)) {
            Gen axis = axis_of(p, prop::HorizontalAxis);
            return category_labels_width(cr, p, style_of_part(axis.get(), TextRole::labels));
        }
        Gen axis = axis_of(p, prop::VerticalAxis);
        Mapping m = mapping_for(p, value_range(p), axis.get(), 0, 1);
        double half = value_labels_width(cr, m, axis.get(), source_format(p), style_of_part(axis.get(), TextRole::labels)) / 2;
        return std::max(0.0, half - kTickGap);
    }
    bool valued = p.kind.family == Family::column || p.kind.family == Family::line || p.kind.family == Family::area ||
                  p.kind.family == Family::scatter || p.kind.family == Family::bubble || p.kind.family == Family::mixed ||
                  p.kind.family == Family::stock;
    if (!valued || statistical || p.values.empty()) return -1;
    Gen axis = axis_of(p, prop::VerticalAxis);
    // (a stock chart's volumes on the first where it has them)
    Mapping m = mapping_for(p, p.kind.family == Family::stock && stock_volumes(p) ? stock_range(p, true) : primary_range(p), axis.get(), 1, -1, high);
    return value_labels_width(cr, m, axis.get(), source_format(p), style_of_part(axis.get(), TextRole::labels));
}

}  // namespace

namespace chart {

void draw_combination(cairo_t* cr, const Plot& p, Area plot) {
    std::vector<Plot> groups = series_groups(p);
    AxisRanges ranges = axis_ranges(groups);
    Gen axis = axis_of(p, prop::VerticalAxis), second = axis_of(p, prop::SecondaryVerticalAxis);
    Mapping maps[2] = {mapping_for(p, ranges.primary, axis.get(), plot.y + plot.h, -plot.h),
                       mapping_for(p, ranges.secondary, second.get(), plot.y + plot.h, -plot.h)};
    const Plot* first = groups.empty() ? &p : &groups.front();
    Crossing values = value_crossing(p, plot, true);
    value_axis(cr, maps[0], plot, true, axis.get(), source_format(*first), false, true, &values, side_label_gap(axis.get()));
    if (ranges.any_secondary) value_axis(cr, maps[1], plot, true, second.get(), source_format(groups.back()), true);
    Crossing cross = category_crossing(p, maps[0], plot, false);
    category_axis(cr, p, point_count(p), plot, false, &cross, AxisLayer::under);
    for (const Plot& g : groups) {
        const Mapping* m = &maps[g.secondary.front()];
        switch (g.kind.family) {
            case Family::column: case Family::bar: {
                Plot upright = g;
                upright.kind.family = Family::column;  // bars share the columns' upright axes here
                draw_bars(cr, upright, plot, m);
                break;
            }
            case Family::area: draw_lines(cr, g, plot, true, m); break;
            default: draw_lines(cr, g, plot, false, m);
        }
    }
    category_axis(cr, p, point_count(p), plot, false, &cross, AxisLayer::over);
}

}  // namespace chart

void draw_chart(cairo_t* cr, const gen::GenObject& chart, double width, double height) {
    if (!(width > 0) || !(height > 0)) return;
    cairo_save(cr);
    ChartText looks(chart);
    Plot p = read_plot(chart);
    p.width = width, p.height = height;
    // the chart area: white without an outline unless its own fill and line say otherwise
    Gen area_fill = model::get(chart, field::FillFormat), area_line = model::get(chart, field::LineFormat);
    Gen line_fill = area_line ? model::get(*area_line, field::FillFormat) : nullptr;
    fill::Fill back = area_fill ? fill::effective_fill(*area_fill) : fill::Fill{};
    fill::Fill edge = line_fill ? fill::effective_fill(*line_fill) : fill::Fill{};
    cairo_rectangle(cr, 0, 0, width, height);
    if (back.kind != fill::FillKind::none) {
        // its own fill (a picture, a texture, a gradient...) over white
        colour(cr, back.kind == fill::FillKind::solid ? rgb_of(back) : Rgb{1, 1, 1});
        cairo_fill_preserve(cr);
        if (back.kind != fill::FillKind::solid)
            if (cairo_pattern_t* source = fill_source(cr, back, Box{0, 0, width, height})) {
                cairo_set_source(cr, source);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(source);
            }
    }
    if (edge.kind != fill::FillKind::none && edge.kind != fill::FillKind::not_defined) {
        colour(cr, edge.kind == fill::FillKind::solid ? rgb_of(edge) : kGrid);
        cairo_set_line_width(cr, 0.75);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    const int64_t at = p.type;
    bool by_point = coloured_by_point(p);
    bool round = by_point || p.kind.family == Family::radar || at == ChartTypes::Funnel;
    Area a{kMargin * width, kMargin * height, (1 - 2 * kMargin) * width, (1 - 2 * kMargin) * height};
    if (ch::flag(chart, prop::HasTitle, false)) {
        // the title wrapped at word breaks to 80 % of the chart's width, its lines centred
        const TextStyle& style = text_style(TextRole::title);
        double top = a.y + style.size * 2 / 3;
        std::vector<std::string> lines;
        for (const std::string& broken : broken_lines(title_text(p))) {
            std::vector<std::string> more = wrapped(cr, broken, style, 0.8 * width);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        if (!lines.empty()) {
            // the box about the lines, its middle a third of the size above the lines' middle baseline
            double wide = 0;
            for (const std::string& line : lines) wide = std::max(wide, text_width(cr, line, style));
            use_style(cr, style);
            cairo_text_extents_t e;
            cairo_text_extents(cr, lines.front().c_str(), &e);
            double middle = top - e.y_bearing + (lines.size() - 1) * 0.6 * style.size - 0.33 * style.size;
            title_box(cr, model::get(chart, field::ChartTitle).get(), width / 2, middle, wide, lines.size(),
                      1.2 * style.size, style.size);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) text_at(cr, lines[i], width / 2, top + i * 1.2 * style.size, style, 0.5, 0);
        double below = top + (lines.size() - 1) * 1.2 * style.size + 1.1 * style.size + (round ? kRoundTitleGap : kTitleGap + kMargin * height);
        a.h -= below - a.y;
        a.y = below;
    }
    if (ch::flag(chart, prop::HasLegend, true)) a = draw_legend(cr, p, a, height, by_point);
    else if (!round && !p.kind.three_d) a.h += kNoLegendFoot;
    bool drawn = true;
    Area plot = a;
    std::vector<AxisTitle> titles;
    if (!round) {
        titles = axis_titles(cr, p);
        make_room(titles, a, width, height);
        double left = left_labels(cr, p, a.h - 1.7 * label_size() - kTickGap);
        // upright value labels left of a flat plot stand closer to it, its top a half line of them below the area's
        const bool upright = left > 0 && p.kind.family != Family::bar && !p.kind.three_d;
        left = left < 0 ? 30 : left;
        double labels = label_size(), gap = upright ? side_label_gap(axis_of(p, prop::VerticalAxis).get()) : kTickGap;
        plot = Area{a.x + left + gap, a.y + labels / 2, a.w - left - gap, a.h - labels / 2 - kTickGap - 1.2 * labels};
        if (upright) {
            double head = kTopLabel * style_of_part(axis_of(p, prop::VerticalAxis).get(), TextRole::labels).size;
            plot.h -= head - labels / 2, plot.y += head - labels / 2;
        }
        bool categories_below = p.kind.family == Family::column || p.kind.family == Family::line || p.kind.family == Family::area ||
                                p.kind.family == Family::mixed || p.kind.family == Family::stock;
        // Category labels inside the plot (beside an axis crossing it) or none take no room; those over the plot
        // take theirs above it.
        std::optional<Crossing> cross = label_crossing(p);
        bool outside = !cross || (cross->shown && !cross->inside);
        const bool over = outside && cross && cross->out < 0, under = outside && !over;
        if (categories_below && over) {
            double room = 1.2 * labels + kLabelsOut + category_rows_height(cr, p, plot.w, plot.h / 2);
            plot.y += room, plot.h -= room;
        }
        if (categories_below && (!cross || cross->shown)) {
            // turned labels start (or end) past the chart's sides: the plot moves right (or narrows) to make them
            // room, wherever the labels hang from
            for (int pass = 0; pass < 2; ++pass) {
                double over = category_reach(cr, p, plot.w, false) - (plot.x - a.x);
                if (over > 0 && over < plot.w / 2) plot.x += over, plot.w -= over;
                over = category_reach(cr, p, plot.w, true) - (a.x + a.w - plot.x - plot.w);
                if (over > 0 && over < plot.w / 2) plot.w -= over;
            }
        }
        if (categories_below && under) plot.h -= category_rows_height(cr, p, plot.w, plot.h / 2);
        if (categories_below && !under) plot.h += 1.2 * labels + kLabelsOut;
        if (categories_below && cross && cross->shown && cross->inside && cross->labels > 0) {
            // labels hanging from an axis across the plot stay inside the chart: the plot shrinks to keep them
            double depth = kTickGap + 1.4 * labels + category_rows_height(cr, p, plot.w, plot.h);
            double most = (a.y + a.h - plot.y - depth) / cross->labels;
            if (most < plot.h && most > plot.h / 2) plot.h = most;
        }
        if (p.kind.three_d && p.right_angled && categories_below && !p.values.empty()) {
            // the value labels beside the box's front, lower than the back wall's top: no room above it, the
            // lowest one's below the floor where the categories stand inside (on the back wall where they run
            // reversed: none below)
            if (!p.reversed) plot.y -= labels / 2, plot.h += labels / 2;
            if (cross && cross->shown && cross->inside)
                plot.h = a.y + a.h - plot.y - kTickGap / 2 - (p.reversed ? 0 : labels / 2);
        }
        const bool in_perspective = p.kind.three_d && !p.right_angled && !p.values.empty() &&
                                    (p.kind.family == Family::column || p.kind.family == Family::bar ||
                                     p.kind.family == Family::line || p.kind.family == Family::area);
        // in perspective the box's picture fills the chart's height, its labels drawn inside it
        if (in_perspective) plot.y = a.y, plot.h = a.h, plot.w = a.x + a.w - 2 * kTickGap - plot.x, p.scene_aspect = a.w / a.h;
        if (p.kind.family == Family::bar && !p.values.empty() && !in_perspective) {
            // the last value label, centred on the plot's right edge, stays inside; category labels right of
            // the plot take their room there
            Gen axis = axis_of(p, prop::VerticalAxis);
            Mapping m = mapping_for(p, value_range(p), axis.get(), 0, 1);
            double right = value_labels_width(cr, m, axis.get(), source_format(p), style_of_part(axis.get(), TextRole::labels)) / 2;
            if (outside && cross && cross->out > 0)
                right = std::max(right, kTickGap + category_labels_width(cr, p, style_of_part(axis_of(p, prop::HorizontalAxis).get(), TextRole::labels)));
            // (in 3-D at right angles, but for reversed categories, under the front's right end, short of the
            // plot's right edge by the box's depth aside)
            if (p.kind.three_d && p.right_angled && !p.reversed)
                right -= bar_box_depth(p, plot.h) * std::fabs(std::sin(p.rot_y * M_PI / 180));
            plot.w -= std::max(right, 0.0);
            // no value label centred on the top edge
            plot.y -= labels / 2, plot.h += labels / 2;
        }
        // Value labels right of the plot (or above it) take their room there; those inside it take none.
        ValueSides sides = value_sides(p);
        if (const auto& c = sides.upright; c && c->shown && (c->inside || c->out > 0)) {
            double room = plot.x - a.x;
            plot.x -= room;
            if (c->inside) plot.w += room;
        }
        if (const auto& c = sides.across; c && c->shown && (c->inside || c->out < 0)) {
            // (scatter points' plot keeps half the room below it, as LibreOffice's does)
            double room = kTickGap + 1.2 * labels;
            if (!c->inside) plot.y += room;
            else plot.h += p.kind.family == Family::bar ? room : room / 2;
        }
        if (combined(p)) {
            // the secondary value axis' labels right of the plot
            const std::vector<Plot> groups = series_groups(p);
            if (const AxisRanges ranges = axis_ranges(groups); ranges.any_secondary) {
                Gen second = axis_of(p, prop::SecondaryVerticalAxis);
                Mapping m = mapping_for(p, ranges.secondary, second.get(), 1, -1);
                plot.w -= kTickGap + value_labels_width(cr, m, second.get(), source_format(groups.back()),
                                                        style_of_part(second.get(), TextRole::labels));
            }
        }
        if (p.kind.family == Family::stock && stock_volumes(p)) {
            // the prices' labels right of the plot
            Gen second = axis_of(p, prop::SecondaryVerticalAxis);
            Mapping m = mapping_for(p, stock_range(p, false), second.get(), 1, -1);
            plot.w -= kTickGap + value_labels_width(cr, m, second.get(), u"General", style_of_part(second.get(), TextRole::labels));
        }
    }
    // a plot placed by hand inside its axes' labels stands where it is placed
    if (Gen plot_area = model::get(chart, field::PlotArea); !round && plot_area && inner_layout(*plot_area))
        plot = Area{real_of(plot_area.get(), prop::X, 0) * width, real_of(plot_area.get(), prop::Y, 0) * height,
                    real_of(plot_area.get(), prop::Width, 0) * width, real_of(plot_area.get(), prop::Height, 0) * height};
    if (plot.w > 1 && plot.h > 1) draw_axis_titles(cr, titles, plot);
    if (Gen plot_area = model::get(chart, field::PlotArea); plot_area && plot.w > 1 && plot.h > 1) {
        Gen format = model::get(*plot_area, field::Format);
        fill_area(cr, format.get(), plot);
        if (!round) outline(cr, format.get(), plot);
    }
    if (plot.w > 1 && plot.h > 1) {
        bool combinable = p.kind.family == Family::column || p.kind.family == Family::bar ||
                          p.kind.family == Family::line || p.kind.family == Family::area || p.kind.family == Family::mixed;
        if (combinable && combined(p)) {
            draw_combination(cr, p, plot);
        } else {
            switch (p.kind.family) {
                case Family::column: case Family::bar: draw_bars(cr, p, plot); break;
                case Family::line: draw_lines(cr, p, plot, false); break;
                case Family::area: draw_lines(cr, p, plot, true); break;
                case Family::pie: draw_pie(cr, p, plot, false); break;
                case Family::doughnut: draw_pie(cr, p, plot, true); break;
                case Family::scatter: case Family::bubble: draw_scatter(cr, p, plot); break;
                case Family::radar: draw_radar(cr, p, plot); break;
                case Family::stock: draw_stock(cr, p, plot); break;
                case Family::surface: draw_surface(cr, p, plot); break;
                default:
                    switch (at) {
                        case ChartTypes::Treemap: draw_treemap(cr, p, plot); break;
                        case ChartTypes::Sunburst: draw_sunburst(cr, p, plot); break;
                        case ChartTypes::Histogram: draw_histogram(cr, p, plot, false); break;
                        case ChartTypes::ParetoLine: draw_histogram(cr, p, plot, true); break;
                        case ChartTypes::BoxAndWhisker: draw_box_whisker(cr, p, plot); break;
                        case ChartTypes::Waterfall: draw_waterfall(cr, p, plot); break;
                        case ChartTypes::Funnel: draw_funnel(cr, p, plot); break;
                        default: drawn = p.kind.family == Family::mixed;  // a mixed chart without series
                    }
            }
        }
    }
    if (!drawn) {
        warnings::warn(warnings::current(), warnings::Type::major_formatting_loss,
                       std::string_view("A chart of a type the renderer does not draw is shown as a labelled frame."),
                       warnings::Record::not_implemented);
        text_at(cr, prop::Chart, width / 2, height / 2, text_style(TextRole::title), 0.5, 0.5);
    }
    cairo_restore(cr);
}

}  // namespace velmora::standin::render
