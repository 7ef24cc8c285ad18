// Charts as OpenDocument chart objects: the chart's class and the plot
// area's and series' styles that tell its type apart, the title, legend and
// axes, each series with the cell ranges of its values, name and x values in
// the object's own table of the data; read back into a chart of that type
// whose workbook's first sheet holds the table.
#include "presentation/export/odp_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/charts/chart_model.h"
#include "presentation/fill/colour_model.h"
#include "presentation/ooxml/chart_options.h"
#include "presentation/ooxml/chart_types.h"
#include "presentation/fill/fill_model.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_fields.h"
#include "presentation/export/odp_number_format.h"
#include "presentation/export/odp_read_geometry.h"
#include "presentation/export/odp_read_masters.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::odf {

namespace {

namespace ch = velmora::standin::charts;
namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace dz = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
namespace ox = velmora::standin::ooxml;
using ox::XmlNode;
using ox::XmlWriter;
using ox::dml::Gen;

constexpr const char* kChartNs = "urn:oasis:names:tc:opendocument:xmlns:chart:1.0";
constexpr const char* kDr3dNs = "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0";
// A 3-D chart's camera as its scene gives it, noted on its view: "<Perspective> <focal length> <distance>".
constexpr const char* kNotedCamera = "odf/camera";
constexpr const char* kTable = "local-table";
constexpr const char* kChartClass = "Velmora.Dudeze.Charts.Chart";
// The cells a read table may hold, at the most.
constexpr std::size_t kMaxCells = 1 << 16;

enum Stacking { none, stacked, percent };

// A chart type as an OpenDocument chart: its class, whether bars lie
// (vertical), how series stack, 3-D, whether series show symbols, whether
// scatter series draw lines, spline interpolation, exploded slices.
struct OdfType {
    int64_t type;
    const char* cls;
    bool vertical = false;
    Stacking stacking = none;
    bool three_d = false;
    bool symbols = false;
    bool lines = true;
    bool spline = false;
    bool exploded = false;
};

const OdfType kTypes[] = {
    {en::ChartType::ClusteredColumn, "bar"},
    {en::ChartType::StackedColumn, "bar", false, stacked},
    {en::ChartType::PercentsStackedColumn, "bar", false, percent},
    {en::ChartType::ClusteredColumn3D, "bar", false, none, true},
    {en::ChartType::ClusteredBar, "bar", true},
    {en::ChartType::StackedBar, "bar", true, stacked},
    {en::ChartType::PercentsStackedBar, "bar", true, percent},
    {en::ChartType::ClusteredBar3D, "bar", true, none, true},
    {en::ChartType::Line, "line"},
    {en::ChartType::StackedLine, "line", false, stacked},
    {en::ChartType::PercentsStackedLine, "line", false, percent},
    {en::ChartType::LineWithMarkers, "line", false, none, false, true},
    {en::ChartType::StackedLineWithMarkers, "line", false, stacked, false, true},
    {en::ChartType::PercentsStackedLineWithMarkers, "line", false, percent, false, true},
    {en::ChartType::Line3D, "line", false, none, true},
    {en::ChartType::Pie, "circle"},
    {en::ChartType::Pie3D, "circle", false, none, true},
    {en::ChartType::ExplodedPie, "circle", false, none, false, false, true, false, true},
    {en::ChartType::Doughnut, "ring"},
    {en::ChartType::ExplodedDoughnut, "ring", false, none, false, false, true, false, true},
    {en::ChartType::Area, "area"},
    {en::ChartType::StackedArea, "area", false, stacked},
    {en::ChartType::PercentsStackedArea, "area", false, percent},
    {en::ChartType::Area3D, "area", false, none, true},
    {en::ChartType::ScatterWithMarkers, "scatter", false, none, false, true, false},
    {en::ChartType::ScatterWithStraightLinesAndMarkers, "scatter", false, none, false, true, true},
    {en::ChartType::ScatterWithStraightLines, "scatter", false, none, false, false, true},
    {en::ChartType::ScatterWithSmoothLinesAndMarkers, "scatter", false, none, false, true, true, true},
    {en::ChartType::ScatterWithSmoothLines, "scatter", false, none, false, false, true, true},
    {en::ChartType::Radar, "radar"},
    {en::ChartType::RadarWithMarkers, "radar", false, none, false, true},
    {en::ChartType::FilledRadar, "filled-radar"},
    {en::ChartType::Bubble, "bubble"},
    {en::ChartType::HighLowClose, "stock"},
    {en::ChartType::OpenHighLowClose, "stock"},
    {en::ChartType::VolumeHighLowClose, "stock"},
    {en::ChartType::VolumeOpenHighLowClose, "stock"},
};

const OdfType* odf_type(int64_t type) {
    for (const OdfType& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

int64_t type_of_chart(const gen::GenObject& chart) {
    return ox::dml::int_value(chart, prop::Type).value_or(ox::dml::int_value(chart, prop::ChartType).value_or(en::ChartType::ClusteredColumn));
}

// An axis' scale: the value, the flag that says it is set, its chart property.
struct AxisScale {
    const char* value;
    const char* automatic;
    const char* odf;
};
const AxisScale kAxisScale[] = {{prop::MinValue, prop::IsAutomaticMinValue, "minimum"},
                                {prop::MaxValue, prop::IsAutomaticMaxValue, "maximum"},
                                {prop::MajorUnit, prop::IsAutomaticMajorUnit, "interval-major"}};
// The axes an ODF chart names: the model's slot, the axis' style, its dimension and name, whether it is a second one.
struct AxisAs {
    const char* slot;
    const char* style;
    const char* grid;  // its major gridlines' style
    const char* dimension;
    const char* name;
    bool second;
};
const AxisAs kAxes[] = {{prop::HorizontalAxis, "AXx", "GAXx", "x", "primary-x", false},
                        {prop::VerticalAxis, "AXy", "GAXy", "y", "primary-y", false},
                        {prop::SecondaryHorizontalAxis, "AXx2", "GAXx2", "x", "secondary-x", true},
                        {prop::SecondaryVerticalAxis, "AXy2", "GAXy2", "y", "secondary-y", true}};
// What a series' labels show: the label format's flag, the chart property and its value.
struct LabelShown {
    const char* property;
    const char* odf;
    const char* value;
};
const LabelShown kLabelShown[] = {{prop::ShowValue, "data-label-number", "value"},
                                  {prop::ShowPercentage, "data-label-number", "percentage"},
                                  {prop::ShowCategoryName, "data-label-text", "true"},
                                  {prop::ShowLegendKey, "data-label-symbol", "true"}};

std::vector<Gen> series_of(const gen::GenObject& chart) {
    Gen data = model::get(chart, field::ChartData);
    return data ? model::objects(*model::collection(*data, prop::Series, ch::kSeriesList)) : std::vector<Gen>{};
}

std::string number_text(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.17g", v);
    return out;
}

// "local-table.$B$2" and "local-table.$B$2:.$B$5".
std::string cell_address(int32_t row, int32_t column) {
    std::string n = utf16_to_utf8(ch::cell_name(row, column));
    std::size_t digits = n.find_first_of("0123456789");
    return "$" + n.substr(0, digits) + "$" + n.substr(digits);
}
std::string range_address(int32_t row0, int32_t column0, int32_t row1, int32_t column1) {
    std::string out = std::string(kTable) + "." + cell_address(row0, column0);
    if (row1 != row0 || column1 != column0) out += ":." + cell_address(row1, column1);
    return out;
}

std::u16string text_of(const gen::GenObject* part) {
    Gen frame = part ? model::get(*part, field::TextFrameForOverriding) : nullptr;
    return frame ? tx::frame_text(*frame) : std::u16string();
}

void text_p(XmlWriter& xml, const std::u16string& text) { xml.open("text:p").text(utf16_to_utf8(text)).close(); }

// The values of a point's slot now.
gs::Value slot_value(gen::GenObject& point, const char* slot) {
    Gen value = model::property(point, slot);
    return value ? ch::chart_value_now(*value) : gs::Value{};
}

void table_cell(XmlWriter& xml, const gs::Value& v) {
    xml.open("table:table-cell");
    if (std::holds_alternative<std::u16string>(v)) {
        xml.attr("office:value-type", "string");
        text_p(xml, std::get<std::u16string>(v));
    } else if (!std::holds_alternative<std::monostate>(v)) {
        double d = ch::number_of(v);
        xml.attr("office:value-type", "float").attr("office:value", number_text(d));
        text_p(xml, utf8_to_utf16(number_text(d)));
    }
    xml.close();
}

// What a legend position is as chart:legend-position.
struct LegendAt {
    int64_t position;
    const char* odf;
};
const LegendAt kLegend[] = {{en::LegendPositionType::Bottom, "bottom"}, {en::LegendPositionType::Left, "start"},
                            {en::LegendPositionType::Right, "end"},     {en::LegendPositionType::Top, "top"},
                            {en::LegendPositionType::TopRight, "top-end"}};

// A chart style: its chart and graphic properties, each given as "name=value;name=value".
void chart_style(XmlWriter& xml, const std::string& name, const std::string& chart_props, const std::string& graphic_props,
                 const std::string& data_style = {}) {
    auto properties = [&](const char* element, const std::string& list) {
        if (list.empty()) return;
        xml.open(element);
        for (std::size_t at = 0; at < list.size();) {
            std::size_t eq = list.find('=', at), end = std::min(list.find(';', at), list.size());
            if (eq == std::string::npos || eq > end) break;
            xml.attr(list.substr(at, eq - at), list.substr(eq + 1, end - eq - 1));
            at = end + 1;
        }
        xml.close();
    };
    xml.open("style:style").attr("style:name", name).attr("style:family", "chart");
    if (!data_style.empty()) xml.attr("style:data-style-name", data_style);
    properties("style:chart-properties", chart_props);
    properties("style:graphic-properties", graphic_props);
    xml.close();
}

// A part's own number format (an axis', a label format's) as a data style named `name` written beside its style:
// the style's name (empty: none) and the chart properties that unlink it from its source.
std::string number_style(XmlWriter& xml, const gen::GenObject* part, const std::string& name, std::string& props) {
    if (!part || !part->has(prop::NumberFormat)) return {};
    std::string markup = data_style_of(utf16_to_utf8(model::get(*part, field::NumberFormat)), name);
    if (markup.empty()) return {};
    xml.raw(markup);
    if (!model::get(*part, field::IsNumberFormatLinkedToSource)) props += std::string(props.empty() ? "" : ";") + "chart:link-data-style-to-source=false";
    return name;
}

// A series' colour: its format's solid fill, else the theme's accent of its place.
std::string series_colour(const gen::GenObject& chart, const gen::GenObject& series, std::size_t index) {
    fill::Argb c{};
    Gen format = model::get(series, field::Format);
    Gen fill_format = format ? model::get(*format, field::Fill) : nullptr;
    fill::Fill f = fill_format ? fill::effective_fill(*fill_format) : fill::Fill{};
    if (fill_format && f.kind == fill::FillKind::solid) {
        c = f.colour;
    } else {
        const char* accents[] = {prop::Accent1, prop::Accent2, prop::Accent3, prop::Accent4, prop::Accent5, prop::Accent6};
        c = fill::mapped_colour(accents[index % 6], fill::Context{&chart, nullptr});
    }
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
    return out;
}

// Attribute markup (` name="value" ...`) as chart_style's list ("name=value;...").
std::string listed(const std::string& markup) {
    std::string out;
    for (std::size_t at = 0;;) {
        std::size_t eq = markup.find("=\"", at);
        if (eq == std::string::npos) break;
        std::size_t end = markup.find('"', eq + 2);
        if (end == std::string::npos) break;
        std::size_t start = markup.find_first_not_of(' ', at);
        if (!out.empty()) out += ';';
        out += markup.substr(start, eq - start) + "=" + markup.substr(eq + 2, end - eq - 2);
        at = end + 1;
    }
    return out;
}

// A part's fill format (its format's fill).
Gen fill_of_part(const gen::GenObject* part) {
    Gen format = part ? model::get(*part, field::Format) : nullptr;
    return format ? model::get(*format, field::Fill) : nullptr;
}

// A fill format as chart_style's list: none where it sets no kind of fill, or `kinds` leaves its kind out.
std::string own_fill(const ChartFills& fills, const Gen& fill_format, std::initializer_list<fill::FillKind> kinds) {
    std::optional<int64_t> set = fill_format ? model::find(*fill_format, field::FillType) : std::nullopt;
    if (!set || *set == dz::FillType::NotDefined || !fills.properties) return {};
    fill::FillKind kind = fill::effective_fill(*fill_format).kind;
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return {};
    return listed(fills.properties(*fill_format));
}

// A line format as chart_style's list: none where it sets no kind of fill, no stroke where it is of no fill,
// else its solid colour and its width where set.
std::string own_stroke(const gen::GenObject* line) {
    Gen paint = line ? model::get(*line, field::FillFormat) : nullptr;
    std::optional<int64_t> set = paint ? model::find(*paint, field::FillType) : std::nullopt;
    if (!set || *set == dz::FillType::NotDefined) return {};
    if (*set == dz::FillType::NoFill) return "draw:stroke=none";
    fill::Fill f = fill::effective_fill(*paint);
    if (f.kind != fill::FillKind::solid) return {};
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", f.colour.r, f.colour.g, f.colour.b);
    std::string out = std::string("draw:stroke=solid;svg:stroke-color=") + colour;
    if (std::optional<double> width = ox::dml::number_value(*line, prop::Width); width && *width >= 0)
        out += ";svg:stroke-width=" + number_text(*width) + "pt";
    return out;
}

// Classes whose series stand on the same category and value axes, so one chart holds them mixed.
bool mixable(const std::string& cls) { return cls == "bar" || cls == "line" || cls == "area"; }

// A series' own type as an OpenDocument chart: the chart's, or one of a class mixable with it (null: none).
const OdfType* series_type(const OdfType& chart_type, const gen::GenObject& series) {
    const OdfType* own = odf_type(ox::dml::int_value(series, prop::Type).value_or(chart_type.type));
    if (own == &chart_type) return own;
    if (!own || own->three_d != chart_type.three_d || !mixable(own->cls) || !mixable(chart_type.cls)) return nullptr;
    return own;
}

// A stock chart's series between the model's order (an open, then high, low, close) and the file's (an open, then
// low, high, close): the high and low swapped, each way.
// A volume's series stands before them all.
template <typename T>
void stock_order(std::vector<T>& series, bool volume) {
    const std::size_t first = volume && !series.empty() ? 1 : 0;
    std::size_t high = first + (series.size() - first >= 4 ? 1 : 0);
    if (series.size() >= high + 2) std::swap(series[high], series[high + 1]);
}

}  // namespace

bool chart_holdable(const gen::GenObject& chart) {
    const OdfType* t = odf_type(type_of_chart(chart));
    if (!t) return false;
    for (const Gen& s : series_of(chart))
        if (!series_type(*t, *s)) return false;
    return true;
}

void write_chart_document(XmlWriter& xml, const gen::GenObject& shape, const char* root, const ChartFills& fills,
                          const std::function<void(const std::string&)>& warn) {
    auto& chart = const_cast<gen::GenObject&>(shape);
    const OdfType& t = *odf_type(type_of_chart(chart));
    bool scatter = std::string_view(t.cls) == "scatter", bubble = std::string_view(t.cls) == "bubble";
    // series of x and y values (and bubble sizes) of their own, in as many columns each; others a column each
    bool xy = scatter || bubble;
    int32_t per = scatter ? 2 : bubble ? 3 : 1;
    bool pie = std::string_view(t.cls) == "circle" || std::string_view(t.cls) == "ring";
    Gen data = model::get(chart, field::ChartData);
    std::vector<Gen> series = series_of(chart);
    const bool volume = ox::charts::has_volume(t.type);
    if (std::string_view(t.cls) == "stock") stock_order(series, volume);
    std::vector<Gen> categories = data ? model::objects(*model::collection(*data, prop::Categories, ch::kCategories)) : std::vector<Gen>{};
    std::vector<std::vector<Gen>> points;
    std::size_t rows = xy ? 0 : categories.size();
    for (const Gen& s : series) {
        Gen list = model::get(*s, field::DataPoints);
        points.push_back(list ? model::objects(*list) : std::vector<Gen>{});
        rows = std::max(rows, points.back().size());
    }
    if (Gen shapes = model::get(chart, field::UserShapes))
        if (Gen list = model::get(*shapes, field::Shapes); list && list->item_count() > 0) warn("a chart's user shapes are not written");
    ox::charts::Unwritten unwritten;
    unwritten.axis_kept = {prop::HasTitle, prop::Title};
    for (const AxisScale& a : kAxisScale) {
        unwritten.axis_kept.push_back(a.value);
        unwritten.axis_kept.push_back(a.automatic);
    }
    for (const char* flag : {prop::IsLogarithmic, prop::IsPlotOrderReversed, prop::CrossType, prop::CrossAt,
                             prop::TickLabelPosition})
        unwritten.axis_kept.push_back(flag);
    for (const LabelShown& l : kLabelShown) unwritten.label_kept.push_back(l.property);
    for (std::vector<std::string_view>* kept : {&unwritten.axis_kept, &unwritten.label_kept})
        kept->insert(kept->end(), {prop::NumberFormat, prop::IsNumberFormatLinkedToSource});
    ox::charts::warn_unwritten(chart, unwritten, warn);

    // the fills the chart area, the wall, series and points set of their own, before the definitions they name
    using K = fill::FillKind;
    const std::initializer_list<K> any = {K::none, K::solid, K::gradient, K::pattern, K::picture};
    std::string area_fill = own_fill(fills, model::get(chart, field::FillFormat), any);
    // a 3-D chart's back wall stands for its walls, beside its floor
    Gen wall = model::property(chart, t.three_d ? prop::BackWall : prop::PlotArea);
    std::string wall_fill = pie ? "" : own_fill(fills, fill_of_part(wall.get()), any);
    std::string floor_fill = t.three_d && !pie ? own_fill(fills, fill_of_part(model::get(chart, field::Floor).get()), any) : "";
    std::vector<std::string> series_fills;
    std::vector<std::vector<std::string>> point_fills;
    for (std::size_t i = 0; i < series.size(); ++i) {
        series_fills.push_back(pie ? "" : own_fill(fills, fill_of_part(series[i].get()), {K::gradient, K::pattern, K::picture}));
        point_fills.emplace_back();
        for (const Gen& point : points[i]) point_fills.back().push_back(own_fill(fills, fill_of_part(point.get()), any));
    }
    bool flat = std::string_view(root) == "office:document";
    std::string definitions = flat && fills.definitions ? fills.definitions() : "";

    xml.open(root);
    for (const Namespace& n : kNamespaces) xml.attr(std::string("xmlns:") + n.prefix, n.uri);
    xml.attr("xmlns:chart", kChartNs).attr("xmlns:dr3d", kDr3dNs).attr("xmlns:number", kNumberNamespace).attr("office:version", "1.3");
    if (flat) xml.attr("office:mimetype", ox::ct::odc);
    if (!definitions.empty()) xml.open("office:styles").raw(definitions).close();
    xml.open("office:automatic-styles");
    if (!area_fill.empty()) chart_style(xml, "CA", "", area_fill);
    if (!wall_fill.empty()) chart_style(xml, "W", "", wall_fill);
    if (!floor_fill.empty()) chart_style(xml, "F", "", floor_fill);
    Gen view = t.three_d ? model::get(chart, field::Rotation3D) : nullptr;
    std::string area = std::string("chart:vertical=") + (t.vertical ? "true" : "false") + ";chart:three-dimensional=" +
                       (t.three_d ? "true" : "false");
    if (t.stacking == stacked) area += ";chart:stacked=true";
    if (t.stacking == percent) area += ";chart:percentage=true";
    if (t.spline) area += ";chart:interpolation=cubic-spline";
    if (view && ox::dml::bool_value(*view, prop::RightAngleAxes).value_or(false)) area += ";chart:right-angled-axes=true";
    // a stock chart's candlesticks (where it has opens): their rising and falling bodies, and its high-low lines
    const bool candles = t.type == en::ChartType::OpenHighLowClose || t.type == en::ChartType::VolumeOpenHighLowClose;
    if (candles) area += ";chart:japanese-candle-stick=true";
    chart_style(xml, "PA", area, "");
    std::vector<std::pair<const char*, std::string>> stock_parts;  // (element, its graphic properties)
    std::string volume_gap, candle_gap;  // the gaps between the volumes' columns and the bodies (none: unset)
    if (std::string_view(t.cls) == "stock" && data) {
        std::vector<Gen> groups = ch::series_groups(*data);
        Gen group = groups.empty() ? nullptr : groups.front();
        Gen bars = group && candles ? model::get(*group, field::UpDownBars) : nullptr;
        auto gap_of = [](const Gen& held) {
            std::optional<double> gap = held ? ox::dml::number_value(*held, prop::GapWidth) : std::nullopt;
            return gap && *gap >= 0 && *gap <= 500 ? number_text(*gap) : std::string();
        };
        if (volume) volume_gap = gap_of(group);
        candle_gap = gap_of(bars);
        for (auto [element, slot] : {std::pair{"stock-gain-marker", field::UpBarsFormat}, std::pair{"stock-loss-marker", field::DownBarsFormat}})
            if (Gen format = bars ? model::get(*bars, slot) : nullptr) {
                std::string graphic = own_fill(fills, model::get(*format, field::Fill), any), line = own_stroke(model::get(*format, field::Line).get());
                stock_parts.emplace_back(element, graphic + (graphic.empty() || line.empty() ? "" : ";") + line);
            }
        Gen lines = group ? model::get(*group, field::HiLowLinesFormat) : nullptr;
        if (std::string line = own_stroke(lines ? model::get(*lines, field::Line).get() : nullptr); !line.empty())
            stock_parts.emplace_back("stock-range-line", line);
        for (std::size_t k = 0; k < stock_parts.size(); ++k) chart_style(xml, "ST" + std::to_string(k), "", stock_parts[k].second);
    }
    Gen axes = model::get(chart, field::Axes);
    // the series on the second value axis; a second category axis where the model shows one beside it
    // (a volume's prices on the second by their type)
    auto secondary = [&](std::size_t i) { return !pie && (volume ? i > 0 : bool(model::get(*series[i], field::PlotOnSecondAxis))); };
    bool seconded = false;
    for (std::size_t i = 0; i < series.size(); ++i) seconded = seconded || secondary(i);
    // an axis's own shown flag, where the model holds one
    auto shown_flag = [](const Gen& held) -> std::optional<bool> {
        if (!held || !held->has(prop::IsVisible)) return std::nullopt;
        return model::get(*held, field::IsVisible);
    };
    auto written = [&](const AxisAs& a) {
        if (!a.second) return a.dimension[0] == 'x' || !pie;
        if (!seconded) return false;
        if (a.dimension[0] == 'y') return true;
        Gen held = axes ? model::property(*axes, a.slot) : nullptr;
        return shown_flag(held).value_or(false);
    };
    // major gridlines where an axis shows them (the first value axis' unless it says otherwise)
    auto major_grid = [&](const AxisAs& a, const Gen& held) {
        bool value_axis = a.dimension[0] != 'x' && !a.second;
        return held ? ox::dml::bool_value(*held, prop::ShowMajorGridLines).value_or(value_axis) : value_axis;
    };
    for (const AxisAs& a : kAxes) {
        if (a.second && !written(a)) continue;
        const char* slot = a.slot;
        Gen held = axes ? model::property(*axes, slot) : nullptr;
        int64_t labels_at = held && held->has(prop::TickLabelPosition) ? model::get(*held, field::TickLabelPosition)
                                                                        : en::TickLabelPositionType::NextTo;
        std::string props = std::string("chart:display-label=") + (labels_at == en::TickLabelPositionType::None ? "false" : "true");
        // where the axis crosses the other and where its labels stand
        int64_t crosses = held ? model::get(*held, field::CrossType) : en::CrossesType::AxisCrossesAtZero;
        if (crosses == en::CrossesType::Maximum) props += ";chart:axis-position=end";
        else if (crosses == en::CrossesType::Custom)
            props += ";chart:axis-position=" + number_text(model::get(*held, field::CrossAt));
        if (labels_at == en::TickLabelPositionType::Low) props += ";chart:axis-label-position=outside-start";
        if (labels_at == en::TickLabelPositionType::High) props += ";chart:axis-label-position=outside-end";
        for (const AxisScale& a : kAxisScale)
            if (held && !ox::dml::bool_value(*held, a.automatic).value_or(true))
                props += std::string(";chart:") + a.odf + "=" + number_text(ox::dml::number_value(*held, a.value).value_or(0));
        if (held && ox::dml::bool_value(*held, prop::IsLogarithmic).value_or(false)) props += ";chart:logarithmic=true";
        if (held && ox::dml::bool_value(*held, prop::IsPlotOrderReversed).value_or(false)) props += ";chart:reverse-direction=true";
        if (a.second && !shown_flag(held).value_or(true)) props += ";chart:visible=false";
        // a stock chart's gaps on the value axes their columns and bodies stand on
        if (a.dimension[0] == 'y') {
            const std::string gap = a.second ? (volume ? candle_gap : std::string()) : (volume ? volume_gap : candle_gap);
            if (!gap.empty()) props += ";chart:gap-width=" + gap;
        }
        const std::string numbers = number_style(xml, held.get(), std::string("N") + a.style, props);
        chart_style(xml, a.style, props, "", numbers);
        if (major_grid(a, held)) {
            // in their own line, else in the light grey they are drawn in
            Gen lines = held ? model::get(*held, field::MajorGridLinesFormat) : nullptr;
            std::string line = own_stroke(lines ? model::get(*lines, field::Line).get() : nullptr);
            chart_style(xml, a.grid, "", line.empty() ? "svg:stroke-color=#d9d9d9" : line);
        }
    }
    std::string symbols = std::string("chart:symbol-type=") + (t.symbols ? "automatic" : "none");
    if (t.exploded) symbols += ";chart:pie-offset=25";
    // pies take a colour a point; other series one each
    for (std::size_t i = 0; i < series.size(); ++i) {
        std::string shown = symbols;
        Gen labels = model::get(*series[i], field::Labels);
        Gen format = labels ? model::get(*labels, field::DefaultDataLabelFormat) : nullptr;
        for (const LabelShown& l : kLabelShown)
            if (format && ox::dml::bool_value(*format, l.property).value_or(false) && shown.find(l.odf) == std::string::npos)
                shown += std::string(";chart:") + l.odf + "=" + l.value;
        std::string colour = series_colour(chart, *series[i], i);
        std::string graphic = pie ? "" : "draw:fill-color=" + colour + ";svg:stroke-color=" + colour;
        if (!series_fills[i].empty()) graphic = series_fills[i] + ";svg:stroke-color=" + colour;
        if (scatter && !t.lines) graphic += ";draw:stroke=none";
        const std::string numbers = number_style(xml, format.get(), "NS" + std::to_string(i), shown);
        chart_style(xml, "S" + std::to_string(i), shown, graphic, numbers);
        for (std::size_t k = 0; k < point_fills[i].size(); ++k)
            if (!point_fills[i][k].empty()) chart_style(xml, "S" + std::to_string(i) + "P" + std::to_string(k), "", point_fills[i][k]);
    }
    xml.close();  // automatic-styles

    xml.open("office:body").open("office:chart");
    xml.open("chart:chart").attr("chart:class", std::string("chart:") + t.cls);
    if (!area_fill.empty()) xml.attr("chart:style-name", "CA");
    if (ox::dml::bool_value(chart, prop::HasTitle).value_or(false)) {
        xml.open("chart:title");
        text_p(xml, text_of(model::get(chart, field::ChartTitle).get()));
        xml.close();
    }
    if (ox::dml::bool_value(chart, prop::HasLegend).value_or(true)) {
        Gen legend = model::get(chart, field::Legend);
        int64_t at = legend ? ox::dml::int_value(*legend, prop::Position).value_or(en::LegendPositionType::Right) : en::LegendPositionType::Right;
        const char* position = "end";
        for (const LegendAt& l : kLegend)
            if (l.position == at) position = l.odf;
        xml.open("chart:legend").attr("chart:legend-position", position).close();
    }
    int32_t last_row = static_cast<int32_t>(rows);
    int32_t columns = static_cast<int32_t>(xy ? per * series.size() : series.size() + 1);
    xml.open("chart:plot-area").attr("chart:style-name", "PA");
    if (view) {
        // the direction it is seen from, and the up of the view at right angles to it
        double x = ox::dml::number_value(*view, prop::RotationX).value_or(pie ? 30 : 15) * M_PI / 180;
        double y = ox::dml::number_value(*view, prop::RotationY).value_or(pie ? 0 : 20) * M_PI / 180;
        auto vector = [](double a, double b, double c) {
            return "(" + number_text(a) + " " + number_text(b) + " " + number_text(c) + ")";
        };
        xml.attr("dr3d:vpn", vector(std::sin(y) * std::cos(x), std::sin(x), std::cos(y) * std::cos(x)));
        xml.attr("dr3d:vup", vector(-std::sin(x) * std::sin(y), std::cos(x), -std::sin(x) * std::cos(y)));
        bool flat_view = ox::dml::bool_value(*view, prop::RightAngleAxes).value_or(false) ||
                         ox::dml::number_value(*view, prop::Perspective).value_or(30) == 0;
        xml.attr("dr3d:projection", flat_view ? "parallel" : "perspective");
        // the camera's focal length and distance as read, while its perspective is the one read
        const std::string camera = ox::kept::noted(*view, kNotedCamera);
        const std::size_t first = camera.find(' '), second = camera.find(' ', first + 1);
        if (second != std::string::npos &&
            camera.substr(0, first) == std::to_string(ox::dml::int_value(*view, prop::Perspective).value_or(30))) {
            xml.attr("dr3d:focal-length", camera.substr(first + 1, second - first - 1));
            xml.attr("dr3d:distance", camera.substr(second + 1));
        }
    }
    if (!xy && !series.empty()) {
        xml.attr("table:cell-range-address", range_address(0, 0, last_row, columns - 1));
        xml.attr("chart:data-source-has-labels", "both");
    }
    for (const AxisAs& a : kAxes) {
        if (!written(a)) continue;
        xml.open("chart:axis").attr("chart:dimension", a.dimension).attr("chart:name", a.name).attr("chart:style-name", a.style);
        Gen held = axes ? model::property(*axes, a.slot) : nullptr;
        if (held && ox::dml::bool_value(*held, prop::HasTitle).value_or(false)) {
            xml.open("chart:title");
            text_p(xml, text_of(model::property(*held, prop::Title).get()));
            xml.close();
        }
        bool x = a.dimension[0] == 'x';
        if (x && !a.second && !xy && rows > 0)
            xml.open("chart:categories").attr("table:cell-range-address", range_address(1, 0, last_row, 0)).close();
        if (major_grid(a, held)) xml.open("chart:grid").attr("chart:style-name", a.grid).attr("chart:class", "major").close();
        xml.close();
    }
    for (std::size_t i = 0; i < series.size(); ++i) {
        int32_t column = static_cast<int32_t>(xy ? per * i + per - 1 : i + 1);
        xml.open("chart:series").attr("chart:style-name", "S" + std::to_string(i));
        // (a stock chart's prices of no class of their own, as LibreOffice writes them; its volumes' bars)
        if (std::string_view(t.cls) != "stock") xml.attr("chart:class", std::string("chart:") + series_type(t, *series[i])->cls);
        else if (volume && i == 0) xml.attr("chart:class", "chart:bar");
        if (secondary(i)) xml.attr("chart:attached-axis", "secondary-y");
        if (rows > 0) xml.attr("chart:values-cell-range-address", range_address(1, column, last_row, column));
        xml.attr("chart:label-cell-address", range_address(0, column, 0, column));
        // a bubble's y values, then its x values; a scatter's x values
        for (int32_t k = per - 1; xy && rows > 0 && k >= 1; --k)
            xml.open("chart:domain").attr("table:cell-range-address", range_address(1, column - k, last_row, column - k)).close();
        // the points in runs: one of its own style, or as many as follow without one
        for (std::size_t k = 0; k < rows;) {
            std::size_t run = 1;
            xml.open("chart:data-point");
            if (k < point_fills[i].size() && !point_fills[i][k].empty()) {
                xml.attr("chart:style-name", "S" + std::to_string(i) + "P" + std::to_string(k));
            } else {
                while (k + run < rows && (k + run >= point_fills[i].size() || point_fills[i][k + run].empty())) ++run;
                if (run > 1) xml.attr("chart:repeated", static_cast<uint64_t>(run));
            }
            xml.close();
            k += run;
        }
        xml.close();
    }
    for (std::size_t k = 0; k < stock_parts.size(); ++k)
        xml.open(std::string("chart:") + stock_parts[k].first).attr("chart:style-name", "ST" + std::to_string(k)).close();
    if (!wall_fill.empty()) xml.open("chart:wall").attr("chart:style-name", "W").close();
    if (!floor_fill.empty()) xml.open("chart:floor").attr("chart:style-name", "F").close();
    xml.close();  // plot-area

    // The table: the series' names above their values, the categories (or each series' x values) beside them.
    xml.open("table:table").attr("table:name", kTable);
    xml.open("table:table-header-columns").leaf("table:table-column").close();
    xml.open("table:table-columns").open("table:table-column");
    if (columns > 1) xml.attr("table:number-columns-repeated", static_cast<uint64_t>(columns - 1));
    xml.close().close();
    xml.open("table:table-header-rows").open("table:table-row");
    for (std::size_t i = 0; i < series.size(); ++i) {
        for (int32_t k = xy ? per - 1 : (i == 0 ? 1 : 0); k > 0; --k) table_cell(xml, gs::Value{});
        Gen name = model::property(*series[i], prop::Name);
        table_cell(xml, name ? gs::Value(ch::text_of_value(ch::chart_value_now(*name))) : gs::Value(std::u16string()));
    }
    if (series.empty()) table_cell(xml, gs::Value{});
    xml.close().close();
    xml.open("table:table-rows");
    std::vector<const char*> slots = {prop::Value};
    if (scatter) slots = {prop::XValue, prop::YValue};
    if (bubble) slots = {prop::YValue, prop::XValue, prop::BubbleSize};
    for (std::size_t r = 0; r < rows; ++r) {
        xml.open("table:table-row");
        if (!xy) table_cell(xml, r < categories.size() ? ch::category_value(*categories[r]) : gs::Value{});
        for (std::size_t i = 0; i < series.size(); ++i) {
            gen::GenObject* point = r < points[i].size() ? points[i][r].get() : nullptr;
            for (const char* slot : slots) table_cell(xml, point ? slot_value(*point, slot) : gs::Value{});
        }
        xml.close();
    }
    xml.close().close();  // table-rows, table
    xml.close().close().close();  // chart, office:chart, body
    xml.close();  // root
}

// ---------------------------------------------------------------- reading

namespace {

// A cell range address's corners (the table's name left aside).
std::optional<ch::RangeRef> parse_address(const std::string& text) {
    ch::RangeRef out;
    std::size_t colon = text.find(":.");
    std::string parts[2] = {text.substr(0, colon), colon == std::string::npos ? text : text.substr(colon + 2)};
    ch::CellRef corners[2];
    for (int k = 0; k < 2; ++k) {
        std::string p = parts[k];
        std::size_t dot = p.rfind('.');
        if (dot != std::string::npos) p = p.substr(dot + 1);
        p.erase(std::remove(p.begin(), p.end(), '$'), p.end());
        try {
            corners[k] = ch::parse_cell_name(utf8_to_utf16(p), 0);
        } catch (const DotNetException&) {
            return std::nullopt;
        }
    }
    out.first = corners[0], out.last = corners[1];
    if (out.last.row < out.first.row || out.last.column < out.first.column) return std::nullopt;
    return out;
}

// The chart table's cells by row, then column.
std::vector<std::vector<gs::Value>> read_table(const XmlNode& table) {
    std::vector<std::vector<gs::Value>> grid;
    std::size_t cells = 0;
    auto read_rows = [&](const XmlNode& holder) {
        for (const XmlNode& row : holder.children(ns::table, "table-row")) {
            int64_t repeat = std::clamp<int64_t>(row.int_attr("number-rows-repeated", ns::table).value_or(1), 1, 1 << 16);
            std::vector<gs::Value> values;
            for (const XmlNode& cell : row.children(ns::table, nullptr)) {
                if (!cell.is(ns::table, "table-cell") && !cell.is(ns::table, "covered-table-cell")) continue;
                int64_t across = std::clamp<int64_t>(cell.int_attr("number-columns-repeated", ns::table).value_or(1), 1, 1 << 14);
                gs::Value v;
                std::string type = cell.attr("value-type", ns::office).value_or("");
                if (type == "string") {
                    XmlNode p = cell.child(ns::text, "p");
                    v = utf8_to_utf16(p ? p.text() : "");
                } else if (!type.empty()) {
                    char* end = nullptr;
                    std::string text = cell.attr("value", ns::office).value_or("");
                    double d = std::strtod(text.c_str(), &end);
                    if (end != text.c_str() && std::isfinite(d)) v = d;
                }
                for (int64_t k = 0; k < across; ++k) {
                    if (++cells > kMaxCells) ox::corrupt_package("a chart's table is too large");
                    values.push_back(v);
                }
            }
            for (int64_t k = 0; k < repeat; ++k) {
                cells += std::max<std::size_t>(1, values.size());  // an empty row costs a cell
                if (cells > kMaxCells) ox::corrupt_package("a chart's table is too large");
                grid.push_back(values);
            }
        }
    };
    for (const XmlNode& part : table.children(ns::table, nullptr)) {
        if (part.is(ns::table, "table-header-rows") || part.is(ns::table, "table-rows")) read_rows(part);
        else if (part.is(ns::table, "table-row")) read_rows(table);
    }
    return grid;
}

// Properties of an automatic style of the document by name (null: none).
XmlNode chart_properties(const XmlNode& styles, const std::string& name) {
    for (const XmlNode& style : styles ? styles.children(ns::style, "style") : std::vector<XmlNode>{})
        if (style.attr("name", ns::style).value_or("") == name) return style;
    return XmlNode{};
}

bool style_flag(const XmlNode& style, const char* name) {
    XmlNode props = style ? style.child(ns::style, "chart-properties") : XmlNode{};
    return props && props.attr(name, kChartNs).value_or("false") == "true";
}

// The format code of the data style a chart style names, and whether it follows its source's (none: it names none
// of a kind read).
std::optional<std::pair<std::u16string, bool>> number_format_of(const XmlNode& root, const XmlNode& style) {
    const std::string name = style ? style.attr("data-style-name", ns::style).value_or("") : "";
    if (name.empty()) return std::nullopt;
    for (const char* list : {"automatic-styles", "styles"})
        for (const XmlNode& each : root.child(ns::office, list) ? root.child(ns::office, list).children(kNumberNamespace, nullptr)
                                                                 : std::vector<XmlNode>{})
            if (each.attr("name", ns::style).value_or("") == name) {
                std::string code = format_code_of(each);
                if (code.empty()) return std::nullopt;
                XmlNode props = style.child(ns::style, "chart-properties");
                bool linked = props && props.attr("link-data-style-to-source", kChartNs).value_or("true") != "false";
                return std::pair{utf8_to_utf16(code), linked};
            }
    return std::nullopt;
}
void read_number_format(const XmlNode& root, const XmlNode& style, gen::GenObject& part) {
    if (std::optional<std::pair<std::u16string, bool>> format = number_format_of(root, style)) {
        model::set(part, field::NumberFormat, format->first);
        model::set(part, field::IsNumberFormatLinkedToSource, format->second);
    }
}

constexpr const char* kFormat = "Velmora.Dudeze.Charts.Format";
constexpr const char* kFill = "Velmora.Dudeze.FillFormat";
constexpr const char* kLine = "Velmora.Dudeze.LineFormat";
constexpr const char* kLineFill = "Velmora.Dudeze.LineFillFormat";
constexpr const char* kUpDownBars = "Velmora.Dudeze.Charts.UpDownBarsManager";
constexpr const char* kChartLines = "Velmora.Dudeze.Charts.ChartLinesFormat";
// What a series without a fill colour of its own is filled with, a bar's outline without a colour drawn in.
constexpr fill::Argb kSeriesDefault{255, 0x99, 0xcc, 0xff}, kBarOutline{255, 0, 0, 0};

XmlNode kind_of(const XmlNode& style, const char* kind) { return style ? style.child(ns::style, kind) : XmlNode{}; }

std::optional<fill::Argb> colour_with_opacity(const XmlNode& props, const char* colour, const char* colour_ns,
                                              const char* opacity, const char* opacity_ns) {
    std::optional<fill::Argb> c = colour_of(props.attr(colour, colour_ns).value_or(""));
    if (c)
        if (std::optional<double> share = percent_of(props.attr(opacity, opacity_ns).value_or("")))
            c->a = static_cast<uint8_t>(std::lround(std::clamp(*share, 0.0, 100.0) * 255 / 100));
    return c;
}

// A style's area fill into `fill_format`: none, solid in its fill colour (a colour without a kind of fill
// is solid), or the gradient, hatch or picture `others` reads; `fallback` where it names no colour. False when it
// sets none.
bool read_area_fill(const ChartFillReader& others, const XmlNode& graphic, gen::GenObject& fill_format,
                    std::optional<fill::Argb> fallback = std::nullopt) {
    std::string kind = graphic ? graphic.attr("fill", ns::draw).value_or("") : "";
    if (kind == "none") {
        model::set(fill_format, field::FillType, dz::FillType::NoFill);
        return true;
    }
    if (!kind.empty() && kind != "solid") return others && others(graphic, fill_format);
    std::optional<fill::Argb> c = graphic ? colour_with_opacity(graphic, "fill-color", ns::draw, "opacity", ns::draw) : std::nullopt;
    if (!c) c = fallback;
    if (!c) return false;
    set_solid_fill(fill_format, *c);
    return true;
}

// A style's stroke into a line format: none, or its colour (with its opacity) and width; `unstroked`: a part
// drawn without a line unless its style says draw:stroke, `fallback` the colour of a line of no colour.
void read_stroke(const XmlNode& graphic, gen::GenObject& line, bool unstroked = false,
                 std::optional<fill::Argb> fallback = std::nullopt) {
    if (!graphic && !unstroked && !fallback) return;
    std::string kind = graphic ? graphic.attr("stroke", ns::draw).value_or(unstroked ? "none" : "") : unstroked ? "none" : "";
    Gen paint = tx::sub_object(line, prop::FillFormat, kLineFill);
    if (kind == "none") {
        model::set(*paint, field::FillType, dz::FillType::NoFill);
        return;
    }
    std::optional<fill::Argb> c = graphic ? colour_with_opacity(graphic, "stroke-color", ns::svg, "stroke-opacity", ns::svg) : std::nullopt;
    if (c || fallback) set_solid_fill(*paint, c ? *c : *fallback);
    if (!graphic) return;
    if (std::optional<std::string> width = graphic.attr("stroke-width", ns::svg))
        if (std::optional<double> points = odf_length(*width)) line.set(prop::Width, std::clamp(*points, 0.0, 1584.0));
}

// A part's fill and line as its style's graphic properties hold them, into its format.
// `fallback` and `line_fallback`: the colours of a fill and a line the style gives none; `unstroked` as read_stroke.
void read_format(const ChartFillReader& others, const XmlNode& style, gen::GenObject& part,
                 std::optional<fill::Argb> fallback = std::nullopt, bool unstroked = false,
                 std::optional<fill::Argb> line_fallback = std::nullopt) {
    XmlNode graphic = kind_of(style, "graphic-properties");
    if (!graphic && !fallback) return;
    Gen format = tx::sub_object(part, prop::Format, kFormat);
    read_area_fill(others, graphic, *tx::sub_object(*format, prop::Fill, kFill), fallback);
    read_stroke(graphic, *tx::sub_object(*format, prop::Line, kLine), unstroked, line_fallback);
}

// A part's text properties into its text format.
void read_text_format(const XmlNode& style, gen::GenObject& part) {
    XmlNode text = kind_of(style, "text-properties");
    if (!text) return;
    Gen format = tx::sub_object(part, prop::TextFormat, "Velmora.Dudeze.Charts.ChartTextFormat");
    read_text_properties(text, *tx::sub_object(*format, prop::PortionFormat, "Velmora.Dudeze.Charts.ChartPortionFormat"));
}

// ODF's symbols as marker styles.
struct SymbolAs {
    const char* odf;
    int64_t marker;
};
const SymbolAs kSymbols[] = {{"square", en::MarkerStyleType::Square},   {"diamond", en::MarkerStyleType::Diamond},
                             {"circle", en::MarkerStyleType::Circle},   {"star", en::MarkerStyleType::Star},
                             {"x", en::MarkerStyleType::X},             {"plus", en::MarkerStyleType::Plus},
                             {"arrow-up", en::MarkerStyleType::Triangle}, {"horizontal-bar", en::MarkerStyleType::Dash}};

// A series' symbol (its kind and size) as its marker.
void read_symbol(const XmlNode& chart_props, gen::GenObject& series) {
    if (!chart_props) return;
    std::string type = chart_props.attr("symbol-type", kChartNs).value_or("");
    std::optional<int64_t> symbol;
    if (type == "none") symbol = en::MarkerStyleType::None;
    if (type == "named-symbol")
        for (const SymbolAs& each : kSymbols)
            if (chart_props.attr("symbol-name", kChartNs).value_or("") == each.odf) symbol = each.marker;
    std::optional<double> size = odf_length(chart_props.attr("symbol-width", kChartNs).value_or(""));
    if (!symbol && !size) return;
    Gen marker = tx::sub_object(series, prop::Marker, "Velmora.Dudeze.Charts.Marker");
    if (symbol) model::set(*marker, field::Symbol, *symbol);
    if (size && *size >= 2 && *size <= 72) marker->set(prop::Size, static_cast<int64_t>(std::lround(*size)));
}

// The numbers of a dr3d vector ("(x y z)") or matrix ("matrix (a b c ...)"); none unless there are `count`, all
// finite.
std::optional<std::vector<double>> numbers_of(const std::string& text, std::size_t count) {
    std::vector<double> out;
    std::size_t open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    std::string inside = text.substr(open + 1, close - open - 1);
    std::replace(inside.begin(), inside.end(), ',', ' ');
    const char* at = inside.c_str();
    for (;;) {
        while (*at == ' ') ++at;
        if (!*at) break;
        char* end = nullptr;
        double v = std::strtod(at, &end);
        if (end == at || !std::isfinite(v)) return std::nullopt;
        // a matrix' translation is a length ("0cm")
        while (*end && *end != ' ') ++end;
        out.push_back(v);
        at = end;
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

// A 3-D chart's view as its scene gives it: the direction it is seen from
// (dr3d:vpn, turned back by the scene's own turn dr3d:transform) as the
// elevation (RotationX) and the turn about the upright axis (RotationY),
// perspective or right-angled axes.
void read_view(const XmlNode& plot, const XmlNode& plot_props, gen::GenObject& chart) {
    if (!plot) return;
    std::optional<std::vector<double>> normal = numbers_of(plot.attr("vpn", kDr3dNs).value_or(""), 3);
    if (!normal) normal = std::vector<double>{0, 0, 1};
    double v[3] = {(*normal)[0], (*normal)[1], (*normal)[2]};
    if (std::optional<std::vector<double>> m = numbers_of(plot.attr("transform", kDr3dNs).value_or(""), 12)) {
        // columns of the scene's turn, the view direction in the scene's own axes
        const std::vector<double>& r = *m;
        double turned[3];
        for (int k = 0; k < 3; ++k) turned[k] = r[3 * k] * v[0] + r[3 * k + 1] * v[1] + r[3 * k + 2] * v[2];
        std::copy(turned, turned + 3, v);
    }
    double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    bool right_angled = plot_props && plot_props.attr("right-angled-axes", kChartNs).value_or("") == "true";
    bool perspective = plot.attr("projection", kDr3dNs).value_or("parallel") == "perspective";
    Gen rotation = tx::sub_object(chart, prop::Rotation3D, "Velmora.Dudeze.Charts.Rotation3D");
    if (length > 1e-9) {
        double elevation = std::asin(std::clamp(v[1] / length, -1.0, 1.0)) * 180 / M_PI;
        double turn = std::atan2(v[0], v[2]) * 180 / M_PI;
        if (turn < 0) turn += 360;
        model::set(*rotation, field::RotationX, static_cast<int64_t>(std::lround(std::clamp(elevation, -90.0, 90.0))));
        model::set(*rotation, field::RotationY, static_cast<uint64_t>(std::lround(turn)) % 360);
    }
    model::set(*rotation, field::RightAngleAxes, right_angled);
    const uint64_t seen = perspective && !right_angled ? 30 : 0;
    model::set(*rotation, field::Perspective, seen);
    // the camera the model holds no place for, noted with the perspective it is read with
    std::optional<std::string> focal = plot.attr("focal-length", kDr3dNs), distance = plot.attr("distance", kDr3dNs);
    auto plain = [](const std::string& v) { return !v.empty() && odf_length(v) && v.find_first_of(" \"<>&") == std::string::npos; };
    if (focal && distance && plain(*focal) && plain(*distance))
        ox::kept::note(*rotation, kNotedCamera, std::to_string(seen) + " " + *focal + " " + *distance);
}

// A number a style's chart properties give `name` within low..high (none: not given, or out of it).
std::optional<double> chart_number(const XmlNode& props, const char* name, double low, double high) {
    std::optional<std::string> v = props ? props.attr(name, kChartNs) : std::nullopt;
    char* end = nullptr;
    double d = v ? std::strtod(v->c_str(), &end) : 0;
    if (!v || end == v->c_str() || !(d >= low && d <= high)) return std::nullopt;
    return d;
}

// The model's slot of an axis by its dimension and name (null: none the model holds).
const char* axis_slot(const XmlNode& axis) {
    std::string dimension = axis.attr("dimension", kChartNs).value_or("");
    bool second = axis.attr("name", kChartNs).value_or("").rfind("secondary", 0) == 0;
    if (dimension == "x") return second ? prop::SecondaryHorizontalAxis : prop::HorizontalAxis;
    if (dimension == "y") return second ? prop::SecondaryVerticalAxis : prop::VerticalAxis;
    return nullptr;
}

}  // namespace

std::shared_ptr<gen::GenObject> read_chart_document(const XmlNode& root, const ChartFillReader& fills,
                                                    const std::function<void(const std::string&)>& warn) {
    XmlNode body = root.child(ns::office, "body");
    XmlNode chart_node = body ? body.child(ns::office, "chart").child(kChartNs, "chart") : XmlNode{};
    if (!chart_node) return nullptr;
    XmlNode styles = root.child(ns::office, "automatic-styles");
    std::string cls = chart_node.attr("class", kChartNs).value_or("");
    if (cls.rfind("chart:", 0) == 0) cls = cls.substr(6);
    XmlNode plot = chart_node.child(kChartNs, "plot-area");
    XmlNode area_style = plot ? chart_properties(styles, plot.attr("style-name", kChartNs).value_or("")) : XmlNode{};
    std::vector<XmlNode> listed = plot ? plot.children(kChartNs, "series") : std::vector<XmlNode>{};
    XmlNode first_style = listed.empty() ? XmlNode{} : chart_properties(styles, listed.front().attr("style-name", kChartNs).value_or(""));
    XmlNode first_props = first_style ? first_style.child(ns::style, "chart-properties") : XmlNode{};
    XmlNode first_graphic = first_style ? first_style.child(ns::style, "graphic-properties") : XmlNode{};
    XmlNode area_props = area_style ? area_style.child(ns::style, "chart-properties") : XmlNode{};
    OdfType read{0, nullptr};
    read.vertical = style_flag(area_style, "vertical");
    read.stacking = style_flag(area_style, "percentage") ? percent : style_flag(area_style, "stacked") ? stacked : none;
    read.three_d = style_flag(area_style, "three-dimensional");
    read.spline = area_props && area_props.attr("interpolation", kChartNs).value_or("none") != "none";
    read.symbols = first_props && first_props.attr("symbol-type", kChartNs).value_or("none") != "none";
    read.lines = !(first_graphic && first_graphic.attr("stroke", ns::draw).value_or("") == "none");
    read.exploded = first_props && first_props.attr("pie-offset", kChartNs).value_or("0") != "0";
    // the best match of a class: as many telling settings as agree
    auto best_of = [&read](const std::string& of) {
        const OdfType* found = nullptr;
        int found_score = -1;
        for (const OdfType& t : kTypes) {
            if (of != t.cls) continue;
            int score = (t.vertical == read.vertical) * 8 + (t.stacking == read.stacking) * 8 + (t.three_d == read.three_d) * 4 +
                        (t.symbols == read.symbols) * 2 + (t.lines == read.lines) * 2 + (t.spline == read.spline) * 2 +
                        (t.exploded == read.exploded) * 2;
            if (score > found_score) found_score = score, found = &t;
        }
        return found;
    };
    const OdfType* best = best_of(cls);
    // a stock chart's type by its series: low, high and close, an open before them
    // (and the volumes' columns, a series of bars, before them)
    bool volume = false;
    if (cls == "stock") {
        volume = listed.size() >= 4 && (listed.front().attr("class", kChartNs).value_or("") == "chart:bar" ||
                                        style_flag(area_style, "stock-with-volume"));
        best = odf_type(ox::charts::stock_type(listed.size(), volume));
        stock_order(listed, volume);
    }
    if (!best) {
        warn("a chart of a class not read (dropped)");
        return nullptr;
    }
    Gen chart = gen::make_object(kChartClass);
    model::set(*chart, field::ChartType, best->type);
    ch::fill_new_chart(*chart, best->type);
    Gen data = model::get(*chart, field::ChartData);
    model::collection(*data, prop::Series, ch::kSeriesList)->set_items({});
    Gen categories = model::collection(*data, prop::Categories, ch::kCategories);
    categories->set_items({});
    ch::worksheet_at(*ch::workbook_of(*data), 0)->clear_cells();
    std::vector<std::vector<gs::Value>> grid;
    if (XmlNode table = chart_node.child(ns::table, "table")) grid = read_table(table);
    std::size_t width = 0;
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            if (!std::holds_alternative<std::monostate>(grid[r][c]) && r < static_cast<std::size_t>(ch::kMaxRows) &&
                c < static_cast<std::size_t>(ch::kMaxColumns)) {
                ch::set_cell_value(*ch::cell_at(*data, ch::CellRef{0, static_cast<int32_t>(r), static_cast<int32_t>(c)}), grid[r][c]);
                width = std::max(width, c + 1);
            }
    auto refs_of = [&](const std::optional<std::string>& address) {
        std::vector<ch::CellRef> out;
        std::optional<ch::RangeRef> range = address ? parse_address(*address) : std::nullopt;
        if (!range) return out;
        int64_t count = (int64_t{range->last.row} - range->first.row + 1) * (int64_t{range->last.column} - range->first.column + 1);
        if (count > static_cast<int64_t>(kMaxCells) || (range->first.row != range->last.row && range->first.column != range->last.column))
            return out;
        for (int32_t r = range->first.row; r <= range->last.row; ++r)
            for (int32_t c = range->first.column; c <= range->last.column; ++c) out.push_back(ch::CellRef{0, r, c});
        return out;
    };
    XmlNode x_axis;
    for (const XmlNode& axis : plot ? plot.children(kChartNs, "axis") : std::vector<XmlNode>{})
        if (axis_slot(axis) == prop::HorizontalAxis) x_axis = axis;
    if (XmlNode cats = x_axis ? x_axis.child(kChartNs, "categories") : XmlNode{})
        for (const ch::CellRef& ref : refs_of(cats.attr("cell-range-address", ns::table))) {
            Gen category = gs::make_object(ch::kCategory);
            model::set(*category, field::GroupingLevels, ObjectPtr(gs::make_object(ch::kCategoryLevels)));
            model::set(*category, field::CellRef, ch::encode(ref));
            categories->add_item(ObjectPtr(category));
        }
    bool scatter = cls == "scatter", bubble = cls == "bubble";
    Gen list = model::collection(*data, prop::Series, ch::kSeriesList);
    // The series and their points, counted before any is made.
    if (listed.size() > ch::kMaxChartSeries) ox::corrupt_package("a chart holds too many series");
    std::size_t points = 0;
    for (const XmlNode& s : listed)
        if ((points += refs_of(s.attr("values-cell-range-address", kChartNs)).size()) > ch::kMaxChartPoints)
            ox::corrupt_package("a chart holds too many points");
    for (const XmlNode& s : listed) {
        // a series of a class of its own (a line among bars) is of that class' type, where the plot's is 2-D
        // beside it
        std::string own_class = s.attr("class", kChartNs).value_or("");
        if (own_class.rfind("chart:", 0) == 0) own_class = own_class.substr(6);
        const OdfType* own = own_class.empty() || own_class == cls ? best : best_of(own_class);
        if (!own || own->three_d != best->three_d || !mixable(cls) || !mixable(own_class)) own = best;
        Gen series = ch::new_series(own->type);
        std::vector<ch::CellRef> name = refs_of(s.attr("label-cell-address", kChartNs));
        if (!name.empty()) {
            Gen value = model::property(*series, prop::Name);
            value->set_items({gs::Value(ch::encode(name.front()))});
            value->set(prop::DataSourceType, en::DataSourceType::Worksheet);
        }
        std::vector<ch::CellRef> values = refs_of(s.attr("values-cell-range-address", kChartNs));
        // a scatter's x values; a bubble's y values, then its x values
        std::vector<std::vector<ch::CellRef>> domains;
        for (const XmlNode& domain : scatter || bubble ? s.children(kChartNs, "domain") : std::vector<XmlNode>{})
            if (domains.size() < 2) domains.push_back(refs_of(domain.attr("cell-range-address", ns::table)));
        domains.resize(2);
        const std::vector<ch::CellRef>& xs = bubble ? domains[1] : domains[0];
        const std::vector<ch::CellRef>& ys = domains[0];
        Gen points = model::get(*series, field::DataPoints);
        ox::ReadBudget::charge_objects(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            Gen point = ch::new_point();
            auto place = [&](const char* slot, const ch::CellRef& ref) {
                Gen value = model::property(*point, slot);
                value->remove(prop::Literal);
                model::set(*value, field::CellRef, ch::encode(ref));
                value->set(prop::DataSourceType, en::DataSourceType::Worksheet);
            };
            place(scatter ? prop::YValue : bubble ? prop::BubbleSize : prop::Value, values[i]);
            if (bubble && i < ys.size()) place(prop::YValue, ys[i]);
            if ((scatter || bubble) && i < xs.size()) place(prop::XValue, xs[i]);
            points->add_item(ObjectPtr(point));
        }
        XmlNode style = chart_properties(styles, s.attr("style-name", kChartNs).value_or(""));
        XmlNode props = style ? style.child(ns::style, "chart-properties") : XmlNode{};
        read_format(fills, style, *series, kSeriesDefault, false, cls == "bar" ? std::optional(kBarOutline) : std::nullopt);
        read_symbol(props, *series);
        if (read.spline && cls == "line") model::set(*series, field::Smooth, true);
        // the points' own styles, each data-point element standing for as many points as it repeats
        std::vector<Gen> made = model::objects(*points);
        std::size_t at = 0;
        for (const XmlNode& p : s.children(kChartNs, "data-point")) {
            std::size_t repeated = static_cast<std::size_t>(std::clamp<int64_t>(p.int_attr("repeated", kChartNs).value_or(1), 1, 1 << 16));
            XmlNode own = chart_properties(styles, p.attr("style-name", kChartNs).value_or(""));
            for (std::size_t k = 0; k < repeated && at < made.size(); ++k, ++at)
                if (own) read_format(fills, own, *made[at]);
            if (at >= made.size()) break;
        }
        auto label_format = [&] {
            return tx::sub_object(*tx::sub_object(*series, prop::Labels, "Velmora.Dudeze.Charts.DataLabelCollection"),
                                  prop::DefaultDataLabelFormat, "Velmora.Dudeze.Charts.DataLabelFormat");
        };
        bool labelled = false;
        for (const LabelShown& l : kLabelShown)
            if (props && props.attr(l.odf, kChartNs).value_or("") == l.value) {
                label_format()->set(l.property, true);
                labelled = true;
            }
        if (labelled) read_number_format(root, style, *label_format());
        // (a volume's prices stand on the secondary axis by their type)
        if (s.attr("attached-axis", kChartNs).value_or("") == "secondary-y" && !volume) model::set(*series, field::PlotOnSecondAxis, true);
        list->add_item(ObjectPtr(series));
    }
    if (!grid.empty() && width > 0) {
        model::set(*data, field::RangeSheet, int64_t{0});
        model::set(*data, field::RangeFirst, ch::encode(ch::CellRef{0, 0, 0}));
        model::set(*data, field::RangeLast, ch::encode(ch::CellRef{0, static_cast<int32_t>(grid.size()) - 1, static_cast<int32_t>(width) - 1}));
    }
    std::vector<Gen> groups = ch::series_groups(*data);
    if (cls == "bar" || volume) {
        // bars (a volume's columns) a bar's width apart unless the value axis' style says otherwise
        XmlNode value_axis;
        for (const XmlNode& axis : plot ? plot.children(kChartNs, "axis") : std::vector<XmlNode>{})
            if (axis.attr("dimension", kChartNs).value_or("") == "y" && !value_axis) value_axis = axis;
        XmlNode value_props = kind_of(value_axis ? chart_properties(styles, value_axis.attr("style-name", kChartNs).value_or("")) : XmlNode{},
                                      "chart-properties");
        auto setting = [&](const char* name, double fallback, double low, double high) {
            return chart_number(value_props, name, low, high).value_or(fallback);
        };
        double gap = setting("gap-width", 100, 0, 500), overlap = setting("overlap", 0, -100, 100);
        auto put = [](gen::GenObject& group, const char* name, double v) {
            if (std::holds_alternative<uint64_t>(group.get(name)) && v >= 0) group.set(name, static_cast<uint64_t>(v));
            else group.set(name, static_cast<int64_t>(v));
        };
        for (const Gen& group : groups) {
            put(*group, prop::GapWidth, gap);
            if (overlap != 0 && best->stacking == none) put(*group, prop::Overlap, overlap);
        }
    }
    XmlNode title = chart_node.child(kChartNs, "title");
    model::set(*chart, field::HasTitle, bool(title));
    auto titled = [&](const XmlNode& node, gen::GenObject& holder, const char* slot) {
        Gen into = tx::sub_object(holder, slot, "Velmora.Dudeze.Charts.ChartTitle");
        Gen frame = gs::make_object(tx::kTextFrame);
        XmlNode p = node.child(ns::text, "p");
        tx::set_frame_text(*frame, utf8_to_utf16(p ? p.text() : ""));
        model::set(*into, field::TextFrameForOverriding, ObjectPtr(frame));
    };
    auto style_of = [&](const XmlNode& node) { return chart_properties(styles, node.attr("style-name", kChartNs).value_or("")); };
    // a part's fill, line and text as its element's style gives them
    auto styled = [&](const XmlNode& node, gen::GenObject& part) {
        const XmlNode style = style_of(node);
        read_format(fills, style, part);
        read_text_format(style, part);
    };
    if (title) {
        titled(title, *chart, prop::ChartTitle);
        Gen held = model::get(*chart, field::ChartTitle);
        styled(title, *held);
        // of normal weight unless its style says otherwise (ODF's default, as LibreOffice draws it)
        Gen format = tx::sub_object(*held, prop::TextFormat, "Velmora.Dudeze.Charts.ChartTextFormat");
        Gen portion = tx::sub_object(*format, prop::PortionFormat, "Velmora.Dudeze.Charts.ChartPortionFormat");
        const gs::Value bold = portion->get(prop::FontBold);
        const auto* set = std::get_if<int64_t>(&bold);
        if (!set || (*set != dz::NullableBool::True && *set != dz::NullableBool::False)) portion->set(prop::FontBold, dz::NullableBool::False);
    }
    XmlNode legend = chart_node.child(kChartNs, "legend");
    model::set(*chart, field::HasLegend, bool(legend));
    if (legend) {
        Gen l = tx::sub_object(*chart, prop::Legend, "Velmora.Dudeze.Charts.Legend");
        std::string at = legend.attr("legend-position", kChartNs).value_or("end");
        for (const LegendAt& each : kLegend)
            if (at == each.odf) l->set(prop::Position, each.position);
        styled(legend, *l);
    }
    // the chart area's fill and line, and the text all its parts start from
    XmlNode area = style_of(chart_node);
    if (XmlNode graphic = kind_of(area, "graphic-properties")) {
        read_area_fill(fills, graphic, *tx::sub_object(*chart, prop::FillFormat, kFill));
        read_stroke(graphic, *tx::sub_object(*chart, prop::LineFormat, kLine));
    }
    read_text_format(area, *chart);
    // the plot's own rectangle (inside its axes' labels) where the file places it, as shares of the chart's size
    XmlNode region = plot ? plot.child(kChartNs, "coordinate-region") : XmlNode{};
    std::optional<double> chart_width = odf_length(chart_node.attr("width", ns::svg).value_or(""));
    std::optional<double> chart_height = odf_length(chart_node.attr("height", ns::svg).value_or(""));
    if (region && chart_width && chart_height && *chart_width > 0 && *chart_height > 0) {
        std::optional<double> box[4];
        const char* names[] = {"x", "y", "width", "height"};
        for (int k = 0; k < 4; ++k) box[k] = odf_length(region.attr(names[k], ns::svg).value_or(""));
        if (box[0] && box[1] && box[2] && box[3] && *box[2] > 0 && *box[3] > 0 && *box[0] >= 0 && *box[1] >= 0 &&
            *box[0] + *box[2] <= *chart_width * 1.01 && *box[1] + *box[3] <= *chart_height * 1.01) {
            Gen placed = tx::sub_object(*chart, prop::PlotArea, "Velmora.Dudeze.Charts.ChartPlotArea");
            model::set(*placed, field::LayoutTargetType, en::LayoutTargetType::Inner);
            placed->set(prop::X, *box[0] / *chart_width);
            placed->set(prop::Y, *box[1] / *chart_height);
            placed->set(prop::Width, *box[2] / *chart_width);
            placed->set(prop::Height, *box[3] / *chart_height);
        }
    }
    // the wall behind a flat chart's plot (pies and radars have none), grey where its style sets no fill, outlined
    // only where it says so
    if (!read.three_d && cls != "circle" && cls != "ring" && cls != "radar" && cls != "filled-radar") {
        XmlNode wall = plot ? plot.child(kChartNs, "wall") : XmlNode{};
        read_format(fills, wall ? style_of(wall) : XmlNode{}, *tx::sub_object(*chart, prop::PlotArea, "Velmora.Dudeze.Charts.ChartPlotArea"),
                    fill::Argb{255, 0xd9, 0xd9, 0xd9}, true);
    }
    // a 3-D chart's view, its walls and floor
    if (best->three_d) {
        read_view(plot, area_props, *chart);
        XmlNode wall = plot ? plot.child(kChartNs, "wall") : XmlNode{};
        XmlNode floor = plot ? plot.child(kChartNs, "floor") : XmlNode{};
        for (auto [node, slot] : {std::pair{wall, prop::BackWall}, std::pair{wall, prop::SideWall}, std::pair{floor, prop::Floor}})
            if (node) read_format(fills, style_of(node), *tx::sub_object(*chart, slot, "Velmora.Dudeze.Charts.ChartWall"));
    }
    if (cls == "stock" && !groups.empty()) {
        // candlesticks where the plot says so, their rising and falling bodies and the high-low lines in their
        // elements' styles
        const bool open = ox::charts::stock_type(listed.size(), volume) != ox::charts::stock_type(3 + volume, volume);
        Gen bars = tx::sub_object(*groups.front(), prop::UpDownBars, kUpDownBars);
        // the bodies a gap apart as the prices' value axis' style says (a body's width by default)
        double gap = 100;
        for (const XmlNode& axis : plot ? plot.children(kChartNs, "axis") : std::vector<XmlNode>{})
            if (axis_slot(axis) == (volume ? prop::SecondaryVerticalAxis : prop::VerticalAxis))
                gap = chart_number(kind_of(style_of(axis), "chart-properties"), "gap-width", 0, 500).value_or(gap);
        bars->set(prop::GapWidth, static_cast<int64_t>(gap));
        model::set(*bars, field::HasUpDownBars, open && (style_flag(area_style, "japanese-candle-stick") || style_flag(area_style, "japanese")));
        auto graphic_of = [&](const char* name) {
            XmlNode node = plot ? plot.child(kChartNs, name) : XmlNode{};
            return node ? kind_of(style_of(node), "graphic-properties") : XmlNode{};
        };
        // (white and black, outlined in black, where their styles give no colours; by a hairline where they give
        // no width)
        const fill::Argb black{255, 0, 0, 0};
        for (auto [name, slot, fallback] : {std::tuple{"stock-gain-marker", prop::UpBarsFormat, fill::Argb{255, 255, 255, 255}},
                                            std::tuple{"stock-loss-marker", prop::DownBarsFormat, black}})
            if (open) {
                Gen format = tx::sub_object(*bars, slot, kFormat);
                XmlNode graphic = graphic_of(name);
                read_area_fill(fills, graphic, *tx::sub_object(*format, prop::Fill, kFill), fallback);
                Gen line = tx::sub_object(*format, prop::Line, kLine);
                read_stroke(graphic, *line, false, black);
                if (!graphic || !graphic.attr("stroke-width", ns::svg)) line->set(prop::Width, 0.0);
            }
        if (XmlNode graphic = graphic_of("stock-range-line"))
            read_stroke(graphic, *tx::sub_object(*tx::sub_object(*groups.front(), prop::HiLowLinesFormat, kChartLines), prop::Line, kLine));
    }
    Gen axes = tx::sub_object(*chart, prop::Axes, "Velmora.Dudeze.Charts.AxesManager");
    bool second_x = false, second_y = false;
    for (const XmlNode& axis : plot ? plot.children(kChartNs, "axis") : std::vector<XmlNode>{}) {
        std::string dimension = axis.attr("dimension", kChartNs).value_or("");
        const char* slot = axis_slot(axis);
        if (!slot) continue;
        second_x = second_x || slot == prop::SecondaryHorizontalAxis;
        second_y = second_y || slot == prop::SecondaryVerticalAxis;
        Gen held = tx::sub_object(*axes, slot, "Velmora.Dudeze.Charts.Axis");
        // a second axis stands where the file has one
        if (slot == prop::SecondaryHorizontalAxis || slot == prop::SecondaryVerticalAxis) model::set(*held, field::IsVisible, true);
        // a line chart's points stand on its categories' marks, the first and last at the plot's edges
        if (dimension == "x" && cls == "line") model::set(*held, field::AxisBetweenCategories, false);
        if (XmlNode axis_title = axis.child(kChartNs, "title")) {
            model::set(*held, field::HasTitle, true);
            titled(axis_title, *held, prop::Title);
            styled(axis_title, *model::property(*held, prop::Title));
        }
        // gridlines where the axis has them, in their own line
        for (auto [major, shown, lines] : {std::tuple{true, field::ShowMajorGridLines, prop::MajorGridLinesFormat},
                                           std::tuple{false, field::ShowMinorGridLines, prop::MinorGridLinesFormat}}) {
            XmlNode grid;
            for (const XmlNode& each : axis.children(kChartNs, "grid"))
                if ((each.attr("class", kChartNs).value_or("major") == "major") == major) grid = each;
            model::set(*held, shown, bool(grid));
            if (XmlNode graphic = grid ? kind_of(style_of(grid), "graphic-properties") : XmlNode{})
                read_stroke(graphic, *tx::sub_object(*tx::sub_object(*held, lines, "Velmora.Dudeze.Charts.ChartLinesFormat"), prop::Line, kLine));
        }
        XmlNode style = style_of(axis);
        if (XmlNode graphic = kind_of(style, "graphic-properties"))
            read_stroke(graphic, *tx::sub_object(*tx::sub_object(*held, prop::Format, kFormat), prop::Line, kLine));
        read_text_format(style, *held);
        read_number_format(root, style, *held);
        XmlNode props = style ? style.child(ns::style, "chart-properties") : XmlNode{};
        // (a second value axis at the end of the categories where its style says nothing)
        const bool second_value = slot == prop::SecondaryVerticalAxis;
        if (second_value) model::set(*held, field::CrossType, en::CrossesType::Maximum);
        if (!props) continue;
        for (const AxisScale& a : kAxisScale)
            if (std::optional<std::string> v = props.attr(a.odf, kChartNs)) {
                char* end = nullptr;
                double d = std::strtod(v->c_str(), &end);
                if (end == v->c_str() || !std::isfinite(d)) continue;
                held->set(a.value, d);
                held->set(a.automatic, false);
            }
        if (props.attr("logarithmic", kChartNs).value_or("") == "true") model::set(*held, field::IsLogarithmic, true);
        // where the axis crosses the other: at its end, or at a value of it (0 as where it crosses by default)
        std::string position = props.attr("axis-position", kChartNs).value_or(second_value ? "end" : "");
        char* end = nullptr;
        double crossing = std::strtod(position.c_str(), &end);
        if (position == "end") {
            model::set(*held, field::CrossType, en::CrossesType::Maximum);
        } else if (!position.empty() && end == position.c_str() + position.size() && std::isfinite(crossing) && crossing != 0) {
            model::set(*held, field::CrossType, en::CrossesType::Custom);
            model::set(*held, field::CrossAt, crossing);
        } else if (second_value && !position.empty() && end == position.c_str() + position.size()) {
            model::set(*held, field::CrossType, en::CrossesType::AxisCrossesAtZero);
        }
        std::string labels_at = props.attr("axis-label-position", kChartNs).value_or("");
        if (props.attr("display-label", kChartNs).value_or("") == "false")
            model::set(*held, field::TickLabelPosition, en::TickLabelPositionType::None);
        else if (labels_at == "outside-start") model::set(*held, field::TickLabelPosition, en::TickLabelPositionType::Low);
        else if (labels_at == "outside-end") model::set(*held, field::TickLabelPosition, en::TickLabelPositionType::High);
        if (props.attr("reverse-direction", kChartNs).value_or("") == "true") model::set(*held, field::IsPlotOrderReversed, true);
        if (props.attr("visible", kChartNs).value_or("") == "false") model::set(*held, field::IsVisible, false);
    }
    // a second value axis without a second category axis beside it: that one hidden
    if (second_y && !second_x)
        model::set(*tx::sub_object(*axes, prop::SecondaryHorizontalAxis, "Velmora.Dudeze.Charts.Axis"), field::IsVisible, false);
    return chart;
}

}  // namespace velmora::standin::presentation::odf
