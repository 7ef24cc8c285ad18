// The chart settings of chart_options.h as chart part elements and back.
#include "presentation/ooxml/chart_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "presentation/model/access.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx.h"
#include "presentation/text/text_model.h"
#include "gen_ns_charts_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::charts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace tx = velmora::standin::text;
using Gen = std::shared_ptr<gen::GenObject>;

// Type names the readers hand to sub_object and make_object when they build the model's objects.
// kErrorBars also serves the writer, which makes an empty object from it.
constexpr const char* kRotation = "Velmora.Dudeze.Charts.Rotation3D";
constexpr const char* kWall = "Velmora.Dudeze.Charts.ChartWall";
constexpr const char* kDataTable = "Velmora.Dudeze.Charts.DataTable";
constexpr const char* kTrendlines = "Velmora.Dudeze.Charts.TrendlineCollection";
constexpr const char* kTrendline = "Velmora.Dudeze.Charts.Trendline";
constexpr const char* kErrorBars = "Velmora.Dudeze.Charts.ErrorBarsFormat";
constexpr const char* kUpDownBars = "Velmora.Dudeze.Charts.UpDownBarsManager";
// The note read_series_extras leaves on error bars whose element named its direction. The writer
// then names it again even in a chart without x values.
constexpr const char* kErrorDirection = "c:errBars/errDir";

// The 3-D view: the property, the element and the range the element allows.
struct ViewField {
    // The name the value has in the model; the element beside it is the local name, so the writer
    // adds the c: prefix and the reader looks it up without one.
    const char* property;
    const char* element;
    double low, high;
    bool is_unsigned;  // kept as the property's unsigned type
};
// The rows stand in the order the elements must have inside c:view3D. The perspective row also
// marks where write_view3d puts c:rAngAx, so moving or removing it moves or loses that element.
constexpr ViewField kView[] = {
    {prop::RotationX, "rotX", -90, 90, false},        {prop::HeightPercents, "hPercent", 5, 500, true},
    {prop::RotationY, "rotY", 0, 360, true},          {prop::DepthPercents, "depthPercent", 20, 2000, true},
    {prop::Perspective, "perspective", 0, 240, true},
};
// Floor, side wall, back wall is the order the chart element wants its children in, and the writer
// follows this table as it stands.
constexpr std::pair<const char*, const char*> kWalls[] = {{prop::Floor, "floor"}, {prop::SideWall, "sideWall"}, {prop::BackWall, "backWall"}};
// The file token of an enumeration-typed setting (null: unset, or a member without one).
const char* token_of(const gen::EnumTokens& tokens, const gen::GenObject& object, const char* name) {
    // Without this test an unset setting would be read as 0 and come out as the token of whichever
    // member has that value.
    if (!has_number(object, name)) return nullptr;
    return tokens.to_xml(static_cast<int64_t>(real_of(object, name, 0)));
}

// A missing element, a missing val and text that is no finite number all come back as nullopt, so
// callers need one test and leave the model's value as it was.
std::optional<double> val_number(const XmlNode& parent, const char* element) {
    XmlNode node = parent.child(ns::c, element);
    std::optional<std::string> v = node ? node.attr("val") : std::nullopt;
    return v ? parse_number(*v) : std::nullopt;
}
std::optional<std::string> val_text(const XmlNode& parent, const char* element) {
    XmlNode node = parent.child(ns::c, element);
    return node ? node.attr("val") : std::nullopt;
}
std::optional<bool> val_bool(const XmlNode& parent, const char* element) {
    XmlNode node = parent.child(ns::c, element);
    if (!node) return std::nullopt;
    // An element that is present without a usable val counts as true, as the format's booleans
    // default to it: an empty c:dispEq turns the equation on. Only a missing element gives
    // nullopt.
    return node.bool_attr("val").value_or(true);
}

void val(XmlWriter& xml, const std::string& element, std::string_view value) {
    xml.open(element).attr("val", value).close();
}

void read_member(gen::GenObject& object, const char* name, const std::optional<std::string>& value,
                 const gen::EnumTokens& tokens) {
    if (!value) return;
    // A token the enumeration does not know leaves the property untouched, so the writer later
    // treats it as unset.
    if (std::optional<int64_t> member = tokens.from_xml(*value)) object.set(name, *member);
}

std::string text(double v) { return number_text(v); }

// A trend line's or error bars' settings as a guard of what they keep: each
// value the model holds of them.
std::string settings_guard(const gen::GenObject& part) {
    // The result is a run of name=value; pieces in the order properties() gives them. The reader
    // and the writer both call this, and the texts agree only while the values do, so a change to
    // the formatting here must hold for both sides.
    std::string out;
    for (const auto& [name, value] : part.properties()) {
        // What is kept must not take part in its own guard: the text is made before the extensions
        // are stored and again after, and has to come out the same.
        if (name == prop::KeptXml) continue;
        std::string shown;
        if (auto* b = std::get_if<bool>(&value)) shown = *b ? "true" : "false";
        else if (auto* i = std::get_if<int64_t>(&value)) shown = std::to_string(*i);
        else if (auto* u = std::get_if<uint64_t>(&value)) shown = std::to_string(*u);
        else if (auto* d = std::get_if<double>(&value)) shown = number_text(*d);
        else if (auto* t = std::get_if<std::u16string>(&value)) shown = utf16_to_utf8(*t);
        else continue;
        // Values of other kinds, such as the format object, were passed over above, so a changed
        // line format alone does not alter the guard.
        out += name + "=" + shown + ";";
    }
    return out;
}

constexpr const char* kChartLines = "Velmora.Dudeze.Charts.ChartLinesFormat";
constexpr const char* kFormat = "Velmora.Dudeze.Charts.Format";
constexpr const char* kLine = "Velmora.Dudeze.LineFormat";
constexpr const char* kFill = "Velmora.Dudeze.FillFormat";
// A group's drop lines, which the model does not read, and its hi-low lines as read.
constexpr const char* kDropLines = "c:dropLines";
constexpr const char* kHiLowLines = "c:hiLowLines";
// The note's value is the guard markup of the hidden lines that read_group_lines gives a stock
// chart without hi-low lines; write_group_lines compares it with the markup of the lines as they
// are now.
constexpr const char* kHiLowLinesAbsent = "c:hiLowLines/absent";
// The element names come without a prefix. Both the reader and the writer ask here, so a group
// changed to a kind outside this list writes no drop lines.
bool holds_drop_lines(std::string_view element) {
    return element == "lineChart" || element == "line3DChart" || element == "stockChart" || element == "areaChart" ||
           element == "area3DChart";
}

// c:spPr of a format's fill (`filled`) and line; nothing when it holds neither.
void write_format(XmlWriter& xml, PartSink& sink, const gen::GenObject* format, bool filled) {
    // With `filled` false a fill is passed over entirely, so a trend line whose format holds only
    // a fill gets no c:spPr. The fill goes before the line because the element fixes that order.
    Gen fill = format && filled ? model::get(*format, field::Fill) : nullptr;
    Gen line = format ? model::get(*format, field::Line) : nullptr;
    if (!fill && !line) return;
    xml.open("c:spPr");
    if (fill) write_fill(xml, sink, *fill);
    if (line) write_line(xml, sink, *line);
    xml.close();
}
void read_format(const XmlNode& holder, PartSource& source, gen::GenObject& owner, const char* property,
                 const char* type, bool filled) {
    // The holder may be an empty node, as when c:upBars is missing. Without a c:spPr no format
    // object is made, and the property stays unset instead of holding an empty format.
    XmlNode sp_pr = holder ? holder.child(ns::c, "spPr") : XmlNode{};
    if (!sp_pr) return;
    Gen format = tx::sub_object(owner, property, type);
    if (filled) read_fill(sp_pr, source, *tx::sub_object(*format, prop::Fill, kFill));
    if (XmlNode ln = sp_pr.child(ns::a, "ln")) read_line(ln, source, *tx::sub_object(*format, prop::Line, kLine));
}

}  // namespace

void keep_ext(gen::GenObject& owner, const XmlNode& holder, PartSource& source, std::string guard,
              std::string_view place) {
    XmlNode list = holder ? holder.child(ns::c, "extLst") : XmlNode{};
    // The guard has to describe the owner as it will be when written unchanged, so callers run
    // this after they have read the owner's other settings.
    if (list) kept::keep_extensions(owner, place, list, source, {}, std::move(guard));
}

void write_ext(XmlWriter& xml, PartSink& sink, const gen::GenObject* owner, std::string_view guard,
               std::string_view place) {
    // The guard given here must be built the same way as the one given to keep_ext, or extensions
    // of an unchanged object would not match it.
    if (owner) kept::write_extensions(xml, sink, *owner, place, kExtensions, false, {}, guard);
}

std::string number_text(double v) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 64 suffice and the result needs no error test. to_chars ignores the locale, so the
    // decimal sign stays a point. It picks the shorter notation: 2000 stays 2000, while 100000
    // becomes 1e+05.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::optional<double> parse_number(std::string_view text) {
    double v = 0;
    // from_chars does not skip blanks itself, so leading spaces are stepped over here.
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ') ++begin;
    // Parsing stops at the first character that is not part of the number and what follows is
    // ignored: 50% reads as 50. A leading plus sign is not accepted and gives nullopt.
    auto result = std::from_chars(begin, text.data() + text.size(), v);
    // from_chars accepts inf and nan as numbers, hence the second test. A value too large for a
    // double, such as 1e999, already fails the first.
    if (result.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The kinds converted here are the same four that has_number accepts, so after has_number returned
// true the fallback cannot come back. Text, objects and unset values give the fallback.
double real_of(const gen::GenObject& object, const char* name, double fallback) {
    gen::Value v = object.get(name);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<double>(*u);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return fallback;
}

bool has_number(const gen::GenObject& object, const char* name) {
    gen::Value v = object.get(name);
    return std::holds_alternative<double>(v) || std::holds_alternative<int64_t>(v) || std::holds_alternative<uint64_t>(v) ||
           std::holds_alternative<bool>(v);
}

void write_view3d(XmlWriter& xml, const gen::GenObject& chart, const std::function<void(std::string_view)>& warn,
                  const std::function<void(const gen::GenObject& wall)>& shape_properties) {
    // The rotation object alone brings the element: c:view3D is written even when none of its
    // values are set.
    if (Gen view = model::get(chart, field::Rotation3D)) {
        xml.open("c:view3D");
        for (const ViewField& f : kView) {
            // c:rAngAx belongs right before c:perspective. The test stands ahead of the one that
            // skips unset values, so the right-angle setting is written even when no perspective
            // is set.
            if (std::string(f.element) == "perspective" && has_number(*view, prop::RightAngleAxes))
                xml.open("c:rAngAx").attr_bool("val", real_of(*view, prop::RightAngleAxes, 0) != 0).close();
            if (!has_number(*view, f.property)) continue;
            double v = real_of(*view, f.property, 0);
            // A value outside the row's range is left out, not clamped: a height of 600 percent
            // exceeds 500, so c:hPercent is dropped while the other rows are still written.
            if (within(v, f.low, f.high, *view, f.property, warn)) val(xml, std::string("c:") + f.element, text(v));
        }
        xml.close();
    }
    for (const auto& [property, element] : kWalls) {
        Gen wall = model::property(chart, property);
        if (!wall) continue;
        xml.open(std::string("c:") + element);
        // Thickness, shape properties and picture options have a fixed order within a wall, which
        // is why the callback runs between the two parts written here.
        if (has_number(*wall, prop::Thickness)) {
            double t = real_of(*wall, prop::Thickness, 0);
            if (within(t, 0.0, 100.0, *wall, prop::Thickness, warn)) val(xml, "c:thickness", text(t));
        }
        // The callback defaults to an empty std::function, and calling an empty one throws, hence
        // the test.
        if (shape_properties) shape_properties(*wall);
        if (const char* picture = token_of(en::PictureType::xml, *wall, prop::PictureType))
            xml.open("c:pictureOptions").open("c:pictureFormat").attr("val", picture).close().close();
        xml.close();
    }
}

void read_view3d(const XmlNode& chart_element, gen::GenObject& chart,
                 const std::function<void(const XmlNode& wall_element, gen::GenObject& wall)>& shape_properties) {
    if (XmlNode view = chart_element.child(ns::c, "view3D")) {
        // The rotation object is made as soon as the element exists, so an empty c:view3D is still
        // there when the chart is written again.
        Gen rotation = tx::sub_object(chart, prop::Rotation3D, kRotation);
        // Values out of range are dropped and fractions cut toward zero: a rotX of -15.7 is stored
        // as -15. The range test runs before the cast, and the unsigned rows have a low bound of 0
        // or more, so no negative number reaches the unsigned conversion.
        for (const ViewField& f : kView)
            if (auto v = val_number(view, f.element); v && *v >= f.low && *v <= f.high)
                rotation->set(f.property, f.is_unsigned ? gen::Value(static_cast<uint64_t>(*v)) : gen::Value(static_cast<int64_t>(*v)));
        if (auto r = val_bool(view, "rAngAx")) model::set(*rotation, field::RightAngleAxes, *r);
    }
    for (const auto& [property, element] : kWalls) {
        XmlNode node = chart_element.child(ns::c, element);
        if (!node) continue;
        Gen wall = tx::sub_object(chart, property, kWall);
        // The model gets a whole number here, so 12.9 is stored as 12; a thickness outside 0 to
        // 100 leaves the property unset.
        if (auto t = val_number(node, "thickness"); t && *t >= 0 && *t <= 100) model::set(*wall, field::Thickness, static_cast<int64_t>(*t));
        if (shape_properties) shape_properties(node, *wall);
        if (XmlNode options = node.child(ns::c, "pictureOptions"))
            read_member(*wall, prop::PictureType, val_text(options, "pictureFormat"), en::PictureType::xml);
    }
}

// The largest fraction of a manual layout read back.
constexpr double kLayoutLimit = 1e6;

// A part read with no c:layout, written with none while it has no place of its own.
constexpr const char* kNoLayout = "c:layout/absent";

void write_layout(XmlWriter& xml, PartSink& sink, const gen::GenObject* part) {
    // One of the four values is enough to make the layout manual. The layout target alone is not,
    // and is then not written.
    bool manual = part && (part->has(prop::X) || part->has(prop::Y) || part->has(prop::Width) || part->has(prop::Height));
    if (!manual) {
        // An empty c:layout stands for automatic placement. It is left out only for a part whose
        // note says it was read without the element; a null part has no note and gets the empty
        // one.
        if (!part || kept::noted(*part, kNoLayout).empty()) xml.leaf("c:layout");
        return;
    }
    xml.open("c:layout").open("c:manualLayout");
    if (const char* target = token_of(en::LayoutTargetType::xml, *part, prop::LayoutTargetType))
        val(xml, "c:layoutTarget", target);
    // The edge mode makes x and y fractions of the chart measured from its edge. Without it they
    // would count as offsets from the automatic position.
    val(xml, "c:xMode", "edge");
    val(xml, "c:yMode", "edge");
    for (auto [property, element] : {std::pair{prop::X, "c:x"}, std::pair{prop::Y, "c:y"}, std::pair{prop::Width, "c:w"}, std::pair{prop::Height, "c:h"}})
        if (part->has(property))
            if (double v = real_of(*part, property, 0); within(v, -kLayoutLimit, kLayoutLimit, *part, property, sink))
                val(xml, element, text(v));
    xml.close().close();
}

void read_layout(const XmlNode& holder, gen::GenObject& part) {
    XmlNode layout = holder.child(ns::c, "layout");
    // The note covers only a missing c:layout. One that is present without a c:manualLayout leaves
    // neither note nor values, and write_layout answers that with an empty c:layout.
    if (!layout) kept::note(part, kNoLayout, "1");
    XmlNode manual = layout ? layout.child(ns::c, "manualLayout") : XmlNode{};
    if (!manual) return;
    read_member(part, prop::LayoutTargetType, val_text(manual, "layoutTarget"), en::LayoutTargetType::xml);
    // The limit is the one the writer applies, so a value kept here also passes there. Values
    // beyond it are skipped one by one, leaving the others in place.
    for (auto [property, element] : {std::pair{prop::X, "x"}, std::pair{prop::Y, "y"}, std::pair{prop::Width, "w"}, std::pair{prop::Height, "h"}})
        if (auto v = val_number(manual, element); v && std::fabs(*v) <= kLayoutLimit) part.set(property, *v);
}

void write_data_table(XmlWriter& xml, const gen::GenObject& chart) {
    gen::Value has = chart.get(prop::HasDataTable);
    // Only a stored bool of true brings the table; an unset property or a number does not.
    if (!(std::holds_alternative<bool>(has) && std::get<bool>(has))) return;
    Gen table = model::get(chart, field::ChartDataTable);
    // A flag counts as on when there is no table object or the table does not set it, so a chart
    // that merely asks for a data table gets its borders and its legend keys.
    auto flag = [&](const char* name) { return !table || real_of(*table, name, 1) != 0; };
    xml.open("c:dTable");
    xml.open("c:showHorzBorder").attr_bool("val", flag(prop::HasBorderHorizontal)).close();
    xml.open("c:showVertBorder").attr_bool("val", flag(prop::HasBorderVertical)).close();
    xml.open("c:showOutline").attr_bool("val", flag(prop::HasBorderOutline)).close();
    xml.open("c:showKeys").attr_bool("val", flag(prop::ShowLegendKey)).close();
    xml.close();
}

void read_data_table(const XmlNode& plot_area, gen::GenObject& chart) {
    XmlNode node = plot_area.child(ns::c, "dTable");
    if (!node) return;
    // The element's presence is the setting itself. The flags below are stored only where the
    // element names them.
    model::set(chart, field::HasDataTable, true);
    Gen table = tx::sub_object(chart, prop::ChartDataTable, kDataTable);
    for (auto [element, property] : {std::pair{"showHorzBorder", prop::HasBorderHorizontal}, std::pair{"showVertBorder", prop::HasBorderVertical},
                                     std::pair{"showOutline", prop::HasBorderOutline}, std::pair{"showKeys", prop::ShowLegendKey}})
        if (auto v = val_bool(node, element)) table->set(property, *v);
}

// Which of c:order and c:period a trend line was read with.
constexpr const char* kTrendlineHeld = "c:trendline/held";

void write_series_extras(XmlWriter& xml, PartSink& sink, const gen::GenObject& series, bool trend_lines,
                         bool error_bars, bool xy, const CustomBars& custom) {
    if (Gen lines = trend_lines ? model::get(series, field::TrendLines) : nullptr)
        for (const Gen& line : model::objects(*lines)) {
            const char* type = token_of(en::TrendlineType::xml, *line, prop::TrendlineType);
            // The type is required inside c:trendline, so a line without a known type is left out
            // whole. The test comes before the element is opened.
            if (!type) continue;
            xml.open("c:trendline");
            gen::Value name = line->get(prop::TrendlineName);
            if (auto* s = std::get_if<std::u16string>(&name); s && !s->empty()) xml.open("c:name").text(utf16_to_utf8(*s)).close();
            write_format(xml, sink, model::get(*line, field::Format).get(), false);
            val(xml, "c:trendlineType", type);
            // a polynomial's order and a moving average's period, the others' as the file held them
            const std::string held = kept::noted(*line, kTrendlineHeld), kind = type;
            // The reader gives a line order 2 and period 2 whether or not the file had them, so
            // the values alone cannot tell. A linear line with no note writes neither; one read
            // with c:order of 2 has order in its note and gets c:order again.
            double order = real_of(*line, prop::Order, 2), period = real_of(*line, prop::Period, 2);
            if (order >= 2 && order <= 6 && (kind == "poly" || held.find("order") != std::string::npos))
                val(xml, "c:order", text(order));
            if (period >= 2 && period <= 255 && (kind == "movingAvg" || held.find("period") != std::string::npos))
                val(xml, "c:period", text(period));
            // These three have no default to fall back on: a missing element means no extension of
            // the line and no fixed intercept, so only stored numbers are written.
            if (has_number(*line, prop::Forward)) val(xml, "c:forward", text(real_of(*line, prop::Forward, 0)));
            if (has_number(*line, prop::Backward)) val(xml, "c:backward", text(real_of(*line, prop::Backward, 0)));
            if (has_number(*line, prop::Intercept)) val(xml, "c:intercept", text(real_of(*line, prop::Intercept, 0)));
            xml.open("c:dispRSqr").attr_bool("val", real_of(*line, prop::DisplayRSquaredValue, 0) != 0).close();
            xml.open("c:dispEq").attr_bool("val", real_of(*line, prop::DisplayEquation, 0) != 0).close();
            // The guard is taken from the line's present settings, to be matched with the one
            // read_series_extras took after reading them.
            write_ext(xml, sink, line.get(), settings_guard(*line));
            xml.close();
        }
    if (!error_bars) return;
    for (auto [property, direction] : {std::pair{prop::ErrorBarsXFormat, "x"}, std::pair{prop::ErrorBarsYFormat, "y"}}) {
        // Only charts with x values can have horizontal error bars, so the x pass is skipped for
        // the others.
        if (!xy && std::string(direction) == "x") continue;
        bool x = std::string(direction) == "x";
        bool values = custom.any(x);
        Gen bars = model::property(series, property);
        if (!bars && !values) continue;
        // Custom values can exist without a format object. The empty one lets the code below run
        // on defaults: both directions, custom values, end caps, and no visible line.
        auto none = gen::make_object(kErrorBars);
        if (!bars) bars = none;
        bool visible = real_of(*bars, prop::IsVisible, 0) != 0;
        // A format object with none of these settings is no reason for an element; otherwise
        // merely having the object would add error bars to the series.
        bool any = visible || values || bars->has(prop::Type) || bars->has(prop::ValueType) || bars->has(prop::Value) || bars->has(prop::HasEndCap);
        if (!any) continue;
        xml.open("c:errBars");
        // The element may be left out where the chart has no x values, so it is written there only
        // if the note says the bars were read with one.
        if (xy || !kept::noted(*bars, kErrorDirection).empty()) val(xml, "c:errDir", direction);
        const char* type = token_of(en::ErrorBarType::xml, *bars, prop::Type);
        val(xml, "c:errBarType", type ? type : en::ErrorBarType::to_xml(en::ErrorBarType::Both));
        const char* value_type = token_of(en::ErrorBarValueType::xml, *bars, prop::ValueType);
        // Without a type of its own the element follows the data: custom when there are custom
        // values, else fixed. The reader relies on this when it leaves a custom type unset.
        val(xml, "c:errValType", value_type ? value_type
                                 : en::ErrorBarValueType::to_xml(values ? en::ErrorBarValueType::Custom
                                                                         : en::ErrorBarValueType::Fixed));
        // The file states the opposite of the model, so the value is turned round. An unset
        // HasEndCap counts as 1 and gives a c:noEndCap of false.
        xml.open("c:noEndCap").attr_bool("val", real_of(*bars, prop::HasEndCap, 1) == 0).close();
        if (values) custom.write(xml, x);
        if (has_number(*bars, prop::Value)) val(xml, "c:val", text(real_of(*bars, prop::Value, 0)));
        // Hidden bars keep their settings without drawing: no line.
        if (!visible) xml.open("c:spPr").open("a:ln").leaf("a:noFill").close().close();
        else write_format(xml, sink, model::get(*bars, field::Format).get(), false);
        write_ext(xml, sink, bars.get(), settings_guard(*bars));
        xml.close();
    }
}

void read_series_extras(const XmlNode& ser, PartSource& source, gen::GenObject& series) {
    std::vector<XmlNode> lines = ser.children(ns::c, "trendline");
    if (!lines.empty()) {
        Gen list = tx::sub_object(series, prop::TrendLines, kTrendlines);
        for (const XmlNode& node : lines) {
            Gen line = gen::make_object(kTrendline);
            // Order and period start at 2 and keep that when the file gives none or one out of
            // range: a c:order of 9 leaves 2 in the model, while 3 replaces it.
            line->set(prop::Order, uint64_t{2});
            model::set(*line, field::Period, uint64_t{2});
            read_member(*line, prop::TrendlineType, val_text(node, "trendlineType"), en::TrendlineType::xml);
            // Nothing has been added to the list yet, so a line of unknown type vanishes here
            // without a trace in the model. This mirrors the writer, which skips such a line.
            if (!line->has(prop::TrendlineType)) continue;
            if (XmlNode name = node.child(ns::c, "name")) model::set(*line, field::TrendlineName, utf8_to_utf16(name.text()));
            read_format(node, source, *line, prop::Format, kFormat, false);
            if (auto v = val_number(node, "order"); v && *v >= 2 && *v <= 6) line->set(prop::Order, static_cast<uint64_t>(*v));
            if (auto v = val_number(node, "period"); v && *v >= 2 && *v <= 255) model::set(*line, field::Period, static_cast<uint64_t>(*v));
            // The note records which elements were present, not whether their values were in
            // range. A line with both yields the text order period.
            kept::note(*line, kTrendlineHeld, std::string(node.child(ns::c, "order") ? "order " : "") +
                                                   (node.child(ns::c, "period") ? "period" : ""));
            for (auto [element, property] : {std::pair{"forward", prop::Forward}, std::pair{"backward", prop::Backward},
                                             std::pair{"intercept", prop::Intercept}})
                if (auto v = val_number(node, element)) line->set(property, *v);
            if (auto v = val_bool(node, "dispRSqr")) model::set(*line, field::DisplayRSquaredValue, *v);
            if (auto v = val_bool(node, "dispEq")) model::set(*line, field::DisplayEquation, *v);
            // This has to follow the last setting read from the line: a setting stored later would
            // make the writer's guard differ and the extensions would not match.
            keep_ext(*line, node, source, settings_guard(*line));
            list->add_item(ObjectPtr(line));
        }
    }
    for (const XmlNode& node : ser.children(ns::c, "errBars")) {
        // Bars that name no direction are taken as vertical ones.
        std::string direction = val_text(node, "errDir").value_or("y");
        Gen bars = tx::sub_object(series, direction == "x" ? prop::ErrorBarsXFormat : prop::ErrorBarsYFormat, kErrorBars);
        read_member(*bars, prop::Type, val_text(node, "errBarType"), en::ErrorBarType::xml);
        // A custom type with neither shape properties nor c:val is left unset in the model, as the
        // writer derives it again from the custom values. With either of them present, or with
        // another type, it is stored.
        if (val_text(node, "errValType").value_or("") != "cust" || node.child(ns::c, "spPr") || node.child(ns::c, "val"))
            read_member(*bars, prop::ValueType, val_text(node, "errValType"), en::ErrorBarValueType::xml);
        if (auto v = val_bool(node, "noEndCap")) model::set(*bars, field::HasEndCap, !*v);
        if (auto v = val_number(node, "val")) bars->set(prop::Value, *v);
        XmlNode sp_pr = node.child(ns::c, "spPr");
        XmlNode ln = sp_pr ? sp_pr.child(ns::a, "ln") : XmlNode{};
        // Bars are hidden exactly when their line has a:noFill, which is the form the writer gives
        // hidden bars. No c:spPr or no line at all means visible.
        model::set(*bars, field::IsVisible, !(ln && ln.child(ns::a, "noFill")));
        // The no-fill line of hidden bars is expressed by IsVisible alone. Reading it as a format
        // too would leave that line on the bars once they are made visible.
        if (!(ln && ln.child(ns::a, "noFill"))) read_format(node, source, *bars, prop::Format, kFormat, false);
        // a direction the bars of a chart without x values need not name, written back where they named it
        if (node.child(ns::c, "errDir")) kept::note(*bars, kErrorDirection, direction);
        keep_ext(*bars, node, source, settings_guard(*bars));
    }
}

namespace {

// c:hiLowLines as the model gives them.
void write_hi_low_lines(XmlWriter& xml, PartSink& sink, const gen::GenObject* format) {
    xml.open("c:hiLowLines");
    write_format(xml, sink, format, false);
    xml.close();
}
// The hi-low lines as read stand while the model gives them as it read them.
std::string hi_low_guard(const gen::GenObject* format) {
    // The guard is the markup itself, so a change to the lines matters exactly when it changes
    // what would be written.
    return kept::guard_markup([&](XmlWriter& xml, PartSink& sink) { write_hi_low_lines(xml, sink, format); });
}

}  // namespace

void write_group_lines(XmlWriter& xml, PartSink& sink, const gen::GenObject* group, std::string_view element) {
    // The guard is the element name the group was read as. Drop lines kept from a lineChart are
    // not written once the group is an areaChart, though both kinds can hold them.
    if (group && holds_drop_lines(element)) kept::write(xml, sink, *group, kDropLines, element);
    const bool stock = element == "stockChart";
    if (!stock && element != "lineChart") return;
    Gen lines = group ? model::get(*group, field::HiLowLinesFormat) : nullptr;
    // a stock chart read without them is written so while they stay hidden
    const bool left_out = group && kept::noted(*group, kHiLowLinesAbsent) == hi_low_guard(lines.get());
    // The order of the tests decides: the kept element goes out if its guard matches, a noted
    // absence suppresses it, and only then is it built from the model. A stock chart then gets it
    // regardless, a line chart only if its line differs from a new one.
    if (!(group && kept::write(xml, sink, *group, kHiLowLines, hi_low_guard(lines.get()))) && !left_out &&
        (stock || (lines && holds_settings(model::get(*lines, field::Line).get()))))
        write_hi_low_lines(xml, sink, lines.get());
    Gen bars = group ? model::get(*group, field::UpDownBars) : nullptr;
    if (!bars || real_of(*bars, prop::HasUpDownBars, 0) == 0) return;
    double gap = real_of(*bars, prop::GapWidth, 150);
    xml.open("c:upDownBars");
    // A gap width outside 0 to 500 is dropped and the bars are still written; an unset one is
    // written as 150.
    if (gap >= 0 && gap <= 500) val(xml, "c:gapWidth", text(gap));
    // Both elements are written even when their format is empty, the up bars first as the element
    // requires.
    for (auto [name, slot] : {std::pair{"c:upBars", field::UpBarsFormat}, std::pair{"c:downBars", field::DownBarsFormat}}) {
        xml.open(name);
        write_format(xml, sink, model::get(*bars, slot).get(), true);
        xml.close();
    }
    xml.close();
}

void read_group_lines(const XmlNode& element, PartSource& source, gen::GenObject& group) {
    const std::string name(element.local_name());
    if (XmlNode drop = element.child(ns::c, "dropLines"); drop && holds_drop_lines(name)) kept::keep(group, kDropLines, {drop}, source, name);
    if (XmlNode lines = element.child(ns::c, "hiLowLines")) {
        read_format(lines, source, group, prop::HiLowLinesFormat, kChartLines, false);
        // The guard is built from the format that read_format has just stored, so the two calls
        // cannot change places.
        kept::keep(group, kHiLowLines, {lines}, source, hi_low_guard(model::get(group, field::HiLowLinesFormat).get()));
    } else if (name == "stockChart") {
        // none: a stock chart's high-low lines hidden, as lines of no fill
        static const std::string hidden = std::string("<c:hiLowLines xmlns:c=\"") + ns::c + "\" xmlns:a=\"" + ns::a +
                                          "\"><c:spPr><a:ln><a:noFill/></a:ln></c:spPr></c:hiLowLines>";
        // The made-up element goes through the same reading as a real one, so the model holds a
        // line of no fill just as if the file had said so. It is parsed as a document of its own,
        // which is why its text declares both namespaces.
        XmlDocument doc(Bytes(hidden.begin(), hidden.end()), source.part_name());
        read_format(doc.root(), source, group, prop::HiLowLinesFormat, kChartLines, false);
        // Taken after the hidden line is in the model, so that an untouched chart gives the same
        // markup on writing and stays without the element.
        kept::note(group, kHiLowLinesAbsent, hi_low_guard(model::get(group, field::HiLowLinesFormat).get()));
    }
    XmlNode node = element.child(ns::c, "upDownBars");
    if (!node) return;
    Gen bars = tx::sub_object(group, prop::UpDownBars, kUpDownBars);
    // The element's presence turns the bars on, which write_group_lines tests before anything else
    // about them.
    model::set(*bars, field::HasUpDownBars, true);
    if (auto gap = val_number(node, "gapWidth"); gap && *gap >= 0 && *gap <= 500) bars->set(prop::GapWidth, static_cast<int64_t>(*gap));
    // Either child may be missing; read_format then gets an empty node and leaves that format
    // unset.
    read_format(node.child(ns::c, "upBars"), source, *bars, prop::UpBarsFormat, kFormat, true);
    read_format(node.child(ns::c, "downBars"), source, *bars, prop::DownBarsFormat, kFormat, true);
}

namespace {
// Compares a part with a newly made one of its type, going down into the parts it owns. A null
// part holds nothing, and the first difference found ends the search.
bool holds_settings_at(const gen::GenObject* part, const std::vector<std::string_view>& ignored, int depth) {
    if (!part) return false;
    // Items count by their presence alone, whatever they hold, so a collection with one default
    // item already has a setting.
    if (!part->items().empty()) return true;
    // The defaults come from a new object and not from a table, so a property that merely repeats
    // its default is no setting.
    Gen fresh = gen::make_object(part->type_name());
    for (const auto& [name, value] : part->properties()) {
        if (std::find(ignored.begin(), ignored.end(), name) != ignored.end()) continue;
        if (const auto* object = std::get_if<ObjectPtr>(&value)) {
            auto* held = dynamic_cast<gen::GenObject*>(object->get());
            // only what the part owns: a reference to another part is no setting of its own
            if (held && held->owner() == part && depth < 6 && holds_settings_at(held, {}, depth + 1)) return true;
            continue;
        }
        gen::Value now = fresh->get(name);
        const double* a = std::get_if<double>(&value);
        const double* b = std::get_if<double>(&now);
        // NaN is unequal to itself, so without this a property whose default is NaN would count as
        // changed in every part.
        if (a && b && std::isnan(*a) && std::isnan(*b)) continue;
        if (!(value == now)) return true;
    }
    return false;
}
}  // namespace

bool holds_settings(const gen::GenObject* part, const std::vector<std::string_view>& ignored) {
    return holds_settings_at(part, ignored, 0);
}

void warn_unwritten(const gen::GenObject& chart, const Unwritten& which, const std::function<void(const std::string&)>& warn) {
    Gen data = model::get(chart, field::ChartData);
    // A chart without data is treated as one with no series; its axes, texts and areas are still
    // examined below.
    std::vector<Gen> series = data ? model::objects(*model::collection(*data, prop::Series, "Velmora.Dudeze.Charts.ChartSeriesCollection"))
                                   : std::vector<Gen>{};
    // The flags gather over all series and points first, and the warnings come at the end. Ten
    // series with trend lines thus give one message, not ten.
    bool labels = false, point_labels = false, bars = false, formats = false, markers = false, lines = false;
    for (const Gen& s : series) {
        Gen held_labels = model::get(*s, field::Labels);
        Gen label_format = held_labels ? model::get(*held_labels, field::DefaultDataLabelFormat) : nullptr;
        // With no kept settings named, anything in the labels counts as lost. Otherwise only the
        // default label format is examined, and the names in label_kept do not count.
        labels = labels || (which.label_kept.empty() ? holds_settings(held_labels.get()) : holds_settings(label_format.get(), which.label_kept));
        bars = bars || holds_settings(model::get(*s, field::TrendLines).get()) ||
               holds_settings(model::get(*s, field::ErrorBarsXFormat).get()) || holds_settings(model::get(*s, field::ErrorBarsYFormat).get());
        Gen format = model::get(*s, field::Format);
        // Of the series' format only the line matters here; a fill does not raise this warning.
        lines = lines || holds_settings(model::get(*s, field::Marker).get()) || (format && holds_settings(model::get(*format, field::Line).get()));
        Gen list = model::get(*s, field::DataPoints);
        for (const Gen& point : list ? model::objects(*list) : std::vector<Gen>{}) {
            point_labels = point_labels || holds_settings(model::get(*point, field::Label).get());
            formats = formats || holds_settings(model::get(*point, field::Format).get());
            markers = markers || holds_settings(model::get(*point, field::Marker).get());
        }
    }
    bool axes = false;
    if (Gen manager = model::get(chart, field::Axes))
        for (const char* slot : {prop::HorizontalAxis, prop::VerticalAxis, prop::SecondaryHorizontalAxis, prop::SecondaryVerticalAxis, prop::SeriesAxis})
            axes = axes || holds_settings(model::property(*manager, slot).get(), which.axis_kept);
    bool text = holds_settings(model::get(chart, field::TextFormat).get());
    // The text formats of the title and the legend fall under the same message as the chart's own.
    for (const char* part : {prop::ChartTitle, prop::Legend})
        if (Gen held = model::property(chart, part)) text = text || holds_settings(model::get(*held, field::TextFormat).get());
    bool areas = holds_settings(model::get(chart, field::FillFormat).get()) || holds_settings(model::get(chart, field::LineFormat).get());
    if (Gen plot = model::get(chart, field::PlotArea)) areas = areas || holds_settings(model::get(*plot, field::Format).get());
    // The series' and the points' labels share one message, so a form that leaves out both still
    // warns once. A flag turned off in `which` silences only its own half.
    if ((which.labels && labels) || (which.point_labels && point_labels)) warn("a chart's data labels are not written");
    if (which.bars && bars) warn("a chart's trend lines and error bars are not written");
    if ((which.point_formats && formats) || (which.point_markers && markers))
        warn("the formats and markers of a chart's points are not written");
    if (which.series_lines && lines) warn("the lines and markers of a chart's series are not written");
    if (which.axes && axes) warn("a chart's axis settings are not written");
    if (which.text && text) warn("a chart's text formats are not written");
    if (which.areas && areas) warn("the formats of a chart's area and plot area are not written");
}

}  // namespace velmora::standin::ooxml::charts
