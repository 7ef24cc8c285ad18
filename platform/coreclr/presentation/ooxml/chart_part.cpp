// Charts in chart parts of their own: c:chartSpace with the title, legend,
// plot area (one chart element per kind of series, axes), the series with
// their names, categories and values as cell references with their cached
// points, data labels and formats. Reading rebuilds a chart as a new chart
// of its type is made, its data put into the first worksheet's cells.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "presentation/charts/chart_axes.h"
#include "presentation/charts/chart_model.h"
#include "presentation/model/model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/chart_options.h"
#include "presentation/ooxml/chart_types.h"
#include "presentation/ooxml/chart_workbook.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/kept_parts.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/text/text_model.h"
#include "presentation/theme/theme_model.h"
#include "presentation/warnings/warnings.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "standin.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::frames {

namespace {

namespace ch = velmora::standin::charts;
namespace gs = velmora::standin::gen;
namespace cx = velmora::standin::ooxml::charts;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace tx = velmora::standin::text;

// The note on a chart read of the part name it was read from.
constexpr const char* kReadPartName = "chart/part";

constexpr const char* kChartType = ct::chart;
// One wording shared by write_series() and chartex_part(), so a smoothed series that loses its
// smoothing is reported alike whichever kind of part the chart goes to.
constexpr const char* kUnsmoothed = "series smoothing of no line or scatter chart (not written)";
constexpr const char* kChartClass = "Velmora.Dudeze.Charts.Chart";
constexpr const char* kFormat = "Velmora.Dudeze.Charts.Format";
constexpr const char* kLabels = "Velmora.Dudeze.Charts.DataLabelCollection";
constexpr const char* kLabelFormat = "Velmora.Dudeze.Charts.DataLabelFormat";
constexpr const char* kDataLabel = "Velmora.Dudeze.Charts.DataLabel";
constexpr const char* kTitle = "Velmora.Dudeze.Charts.ChartTitle";
constexpr const char* kLegend = "Velmora.Dudeze.Charts.Legend";
constexpr const char* kAxes = "Velmora.Dudeze.Charts.AxesManager";
constexpr const char* kAxis = "Velmora.Dudeze.Charts.Axis";
constexpr const char* kFill = "Velmora.Dudeze.FillFormat";
constexpr const char* kLine = "Velmora.Dudeze.LineFormat";
constexpr const char* kChartLines = "Velmora.Dudeze.Charts.ChartLinesFormat";
// A source's points, and all the points of a chart's series, at the most.
constexpr std::size_t kMaxPoints = 1 << 16;
using ch::kMaxChartPoints;
constexpr const char* kWorkbookContent = ct::xlsx;

// The label flags: the label format's property and the element, in the order of c:dLbls.
constexpr std::pair<const char*, const char*> kLabelFlags[] = {
    {prop::ShowLegendKey, "showLegendKey"},     {prop::ShowValue, "showVal"},        {prop::ShowCategoryName, "showCatName"},
    {prop::ShowSeriesName, "showSerName"},      {prop::ShowPercentage, "showPercent"}, {prop::ShowBubbleSize, "showBubbleSize"},
};

// What the file left out of a chart space, a chart, a chart group or a label format, each element written
// only once the user sets what it holds.
constexpr const char* kAbsentElements = "c:absent";
// Adds to the owner's note the names of the elements `node` lacks, so several calls on one owner
// add up. The first name brings its own leading blank and each name a trailing one: overlap, then
// gapDepth, gives " overlap gapDepth ". That keeps a blank on both sides of each name, which
// absent() needs to match whole names.
void note_absent(gs::GenObject& owner, const XmlNode& node, std::initializer_list<const char*> elements) {
    std::string absent = kept::noted(owner, kAbsentElements);
    for (const char* name : elements)
        if (!node.child(ns::c, name)) absent.append(absent.empty() ? " " : "").append(name).append(" ");
    kept::note(owner, kAbsentElements, absent);
}
// True only where the file is known to have left the element out. A null owner, an owner with no
// such note, or a `property` that has since been set all give false, and the caller then writes
// the element. The search includes the blanks around the name, so a name that is part of a longer
// one is not found by mistake.
bool absent(const gs::GenObject* owner, const char* element, const char* property = nullptr) {
    if (!owner || (property && owner->has(property))) return false;
    return kept::noted(*owner, kAbsentElements).find(" " + std::string(element) + " ") != std::string::npos;
}

// The token of an enumeration property's member (null: unset, or a member not written).
const char* token_of(const gs::GenObject& object, const char* name, const gs::EnumTokens& tokens) {
    // Two different cases give null, a property that is not set and a number the token table does
    // not know. Callers treat both as nothing to write or fall back to a default token, so an
    // unknown member cannot put a broken val into the markup.
    if (!object.has(name)) return nullptr;
    return tokens.to_xml(integer(object, name, 0));
}
// Sets an enumeration property from the token of an element's val (nothing for an unknown token).
void read_token(const XmlNode& parent, const char* element, gs::GenObject& object, const char* name,
                const gs::EnumTokens& tokens) {
    // The property is touched only when the element, its val and a known token are all there. An
    // unknown token therefore leaves the property as it was, and a later save writes what it
    // writes for an unset one.
    XmlNode node = parent.child(ns::c, element);
    std::optional<std::string> v = node ? node.attr("val") : std::nullopt;
    if (std::optional<int64_t> member = v ? tokens.from_xml(*v) : std::nullopt) object.set(name, *member);
}
// Tells a flag that holds a value from one that holds none, which a plain bool could not. The
// writers use it to leave an element out when nothing is held, and to write it as 0 when false is
// held.
std::optional<bool> held_bool(const gs::GenObject& object, const char* name) {
    gs::Value v = object.get(name);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return std::nullopt;
}

using cx::number_text;
using cx::parse_number;

// ---------------------------------------------------------------- kept markup

using cx::kExtensions;
using cx::keep_ext;
using cx::write_ext;
// Of a holder's c: children, those of these names, which the model does not read, kept at `place`.
void keep_children(gs::GenObject& owner, const std::vector<XmlNode>& children, std::string_view place,
                   std::initializer_list<std::string_view> names, PartSource& source) {
    // The kept elements stay in document order, not in the order of `names`. They are stored under
    // one place and written back in one go, so only elements that stand next to each other in the
    // written markup may share a place.
    std::vector<XmlNode> nodes;
    for (const XmlNode& child : children)
        if (std::find(names.begin(), names.end(), child.local_name()) != names.end()) nodes.push_back(child);
    kept::keep(owner, place, nodes, source);
}
void keep_children(gs::GenObject& owner, const XmlNode& holder, std::string_view place,
                   std::initializer_list<std::string_view> names, PartSource& source) {
    keep_children(owner, holder.children(ns::c, nullptr), place, names, source);
}

// Each overload opens, fills and closes one element, so it can be called anywhere a child is
// allowed without minding the nesting. The bool form goes through attr_bool() and should be used
// for flags, since a bool given to val() would be taken as a number.
void val(XmlWriter& xml, const char* element, std::string_view value) { xml.open(element).attr("val", value).close(); }
void val(XmlWriter& xml, const char* element, int64_t value) { xml.open(element).attr("val", value).close(); }
void val_bool(XmlWriter& xml, const char* element, bool value) { xml.open(element).attr_bool("val", value).close(); }

// ---------------------------------------------------------------- cell references

// "Sheet1!$A$2:$A$5" for consecutive cells of one row or column; empty otherwise.
// Points of no cell (literals) among them take the places their neighbours
// leave them: their cached values tell them apart from those cells'.
std::string range_formula(gs::GenObject& data, const std::vector<std::optional<ch::CellRef>>& refs) {
    // Works from the first point that has a cell and checks the others against it by their
    // distance. With the points none, B3, B4 the known one is at 1, B4 is one step further down,
    // and the start is moved back by one, which gives $B$2:$B$4. With no cell at all the result is
    // empty and the caller writes literal points.
    std::ptrdiff_t known = -1;
    for (std::size_t i = 0; i < refs.size() && known < 0; ++i)
        if (refs[i]) known = static_cast<std::ptrdiff_t>(i);
    if (known < 0) return {};
    const ch::CellRef& k = *refs[known];
    // Both directions start out possible and each known cell can rule one out: `down` needs the
    // same column and a row that moves with the index, `across` the same row and a moving column.
    // Cells with a gap, in reverse order or on two sheets end with neither and give no formula. A
    // single point leaves both true, and only its own cell is used.
    bool down = true, across = true;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (!refs[i]) continue;
        const ch::CellRef& r = *refs[i];
        int32_t step = static_cast<int32_t>(static_cast<std::ptrdiff_t>(i) - known);
        if (r.sheet != k.sheet) return {};
        down = down && r.column == k.column && r.row == k.row + step;
        across = across && r.row == k.row && r.column == k.column + step;
    }
    if (refs.size() > 1 && down && across) across = false;  // one known point: down a column
    if (!down && !across) return {};
    int32_t back = static_cast<int32_t>(known);
    // Rows and columns count from 0 here. The range is stretched to the full number of points, so
    // literal points before the known one push the start back: a known cell in row 0 at index 1
    // would start at row -1. The check below turns that, and a range past the sheet's end, into no
    // formula.
    ch::CellRef a{k.sheet, down ? k.row - back : k.row, across ? k.column - back : k.column};
    ch::CellRef z{k.sheet, down ? a.row + static_cast<int32_t>(refs.size()) - 1 : a.row,
                  across ? a.column + static_cast<int32_t>(refs.size()) - 1 : a.column};
    if (a.row < 0 || a.column < 0 || z.row >= ch::kMaxRows || z.column >= ch::kMaxColumns) return {};
    auto sheet = ch::worksheet_at(*ch::workbook_held(data), a.sheet);
    gs::Value name = sheet->get(prop::Name);
    std::string sheet_name = std::holds_alternative<std::u16string>(name) ? utf16_to_utf8(std::get<std::u16string>(name)) : "";
    // A sheet name of letters, digits and underscores goes into the formula bare, and any other is
    // put in apostrophes with those inside doubled, as spreadsheet formulas want it. Bob's becomes
    // 'Bob''s', and name_sheet() undoes the same doubling on reading. An empty name counts as not
    // plain.
    bool plain = !sheet_name.empty();
    for (char c : sheet_name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    std::string quoted;
    if (!plain) {
        quoted = "'";
        for (char c : sheet_name) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        quoted += "'";
    }
    // Splits the cell's name at its first digit, since the letters of the column come before the
    // digits of the row: B12 becomes $B$12. cell_name() takes the row and column counted from 0.
    auto absolute = [](const ch::CellRef& r) {
        std::string n = utf16_to_utf8(ch::cell_name(r.row, r.column));
        std::size_t digits = n.find_first_of("0123456789");
        return "$" + n.substr(0, digits) + "$" + n.substr(digits);
    };
    std::string f = (plain ? sheet_name : quoted) + "!" + absolute(a);
    if (refs.size() > 1) f += ":" + absolute(z);
    return f;
}

// A cell is held in one of two ways, packed in the CellRef property as set_value() stores a
// point's value, or as a packed item as the readers store a series' name. The property is looked
// at first, then the first packed item. No packed number in either place means a literal.
std::optional<ch::CellRef> single_ref(const gs::GenObject& value) {
    gs::Value one = value.get(prop::CellRef);
    if (auto* packed = std::get_if<int64_t>(&one)) return ch::decode(*packed);
    for (const gs::Value& item : value.items())
        if (auto* packed = std::get_if<int64_t>(&item)) return ch::decode(*packed);
    return std::nullopt;
}

// Grouped categories: a formula over the levels' columns and the categories'
// (the last), and the formula of the categories' column alone.
std::string leaf_formula(const std::string& formula) {
    // Takes the column of the range's last corner and the row of its first: Sheet1!$A$2:$C$5
    // becomes Sheet1!$C$2:$C$5. The row digits are searched after the last exclamation mark, so
    // digits in the sheet's name do no harm. A formula without a colon, or without digits where
    // they are expected, is returned as it came.
    std::size_t colon = formula.rfind(':'), bang = formula.rfind('!');
    if (colon == std::string::npos || bang == std::string::npos || bang > colon) return formula;
    std::string last = formula.substr(colon + 1);
    std::size_t digits = last.find_first_of("0123456789");
    std::size_t start_digits = formula.find_first_of("0123456789", bang);
    if (digits == std::string::npos || start_digits == std::string::npos || start_digits > colon) return formula;
    return formula.substr(0, bang + 1) + last.substr(0, digits) + formula.substr(start_digits, colon - start_digits) + ":" + last;
}

// The points of a category source's levels after its first, by level: (index, text) each.
using LevelPoints = std::vector<std::vector<std::pair<int64_t, std::u16string>>>;

// The grouping levels of categories in cells, in the columns left of theirs
// (level k of `levels`, k + 1 columns left).
void read_grouping_levels(const LevelPoints& levels, const std::vector<std::optional<ch::CellRef>>& refs,
                          gs::GenObject& data, gs::GenObject& categories) {
    // Level k of a category in column c stands in column c - k: for a category in C2, the first
    // grouping level is B2 and the second A2. Points are skipped when their index has no category,
    // when the category has no cell, or when the column would fall left of the sheet. The
    // categories must already hold their GroupingLevels object, as both readers make it before
    // they call this.
    std::vector<Gen> all = model::objects(categories);
    for (std::size_t k = 1; k <= levels.size(); ++k)
        for (const auto& [idx, text] : levels[k - 1]) {
            if (idx < 0 || static_cast<std::size_t>(idx) >= all.size() || static_cast<std::size_t>(idx) >= refs.size() ||
                !refs[idx] || refs[idx]->column < static_cast<int32_t>(k))
                continue;
            const ch::CellRef& at = *refs[idx];
            Gen cell = ch::cell_at(data, ch::CellRef{at.sheet, at.row, at.column - static_cast<int32_t>(k)});
            // The cached text fills only an empty cell, so what the cell already holds, from the
            // workbook or from another source of the chart, wins over the cache.
            if (std::holds_alternative<std::monostate>(ch::cell_value(*cell))) ch::set_cell_value(*cell, text);
            Gen held = model::get(*all[idx], field::GroupingLevels);
            std::vector<gs::Value> items = held->items();
            // The list is padded with empty items up to k, because the cache may give a category a
            // second level without a first one. The position in the list is the level's distance
            // from the category, and grouping_levels() reads it back in that sense.
            if (items.size() < k) items.resize(k);
            items[k - 1] = ObjectPtr(cell);
            held->set_items(std::move(items));
        }
}

// ---------------------------------------------------------------- writing

// One data source (categories, values, x values...): references and current values.
struct Column {
    // The two lists run side by side with one entry per point, also for a point with no cell or no
    // value. An entry without a cell is a literal, and an empty value is a gap that takes up an
    // index but writes no point.
    std::vector<std::optional<ch::CellRef>> refs;
    std::vector<gs::Value> values;
    std::string format = "General";  // the numbers' format code
};

// The count covers the gaps while the points skip them, so the indexes still tell where each value
// belongs: 4, nothing, 7 is written as a count of 3 with points 0 and 2. The format code is
// written for numbers only, ahead of the count as the schema orders them.
void write_points(XmlWriter& xml, const Column& column, bool text) {
    if (!text) xml.open("c:formatCode").text(column.format.empty() ? "General" : column.format).close();
    xml.open("c:ptCount").attr("val", static_cast<uint64_t>(column.values.size())).close();
    for (std::size_t i = 0; i < column.values.size(); ++i) {
        const gs::Value& v = column.values[i];
        if (std::holds_alternative<std::monostate>(v)) continue;
        xml.open("c:pt").attr("idx", static_cast<uint64_t>(i)).open("c:v");
        xml.text(text ? utf16_to_utf8(ch::text_of_value(v)) : number_text(ch::number_of(v)));
        xml.close().close();
    }
}

// One string makes the whole source text, since a cache is either all strings or all numbers: 1
// and "n/a" are both written as strings. Sources that must be numbers pass false and are written
// as numbers whatever they hold.
bool text_points(const Column& column, bool may_be_text) {
    bool text = false;
    if (may_be_text)
        for (const gs::Value& v : column.values) text = text || std::holds_alternative<std::u16string>(v);
    return text;
}

void write_literal(XmlWriter& xml, const Column& column, bool text) {
    xml.open(text ? "c:strLit" : "c:numLit");
    write_points(xml, column, text);
    xml.close();
}

// A source's reference whose formula names no cells of the workbook (LibreOffice's
// "label 0", "categories"), which the model holds as literal points: kept whole
// on the series at the place of its element, while the points are those it was read with.
std::string reference_place(std::string_view element) { return std::string(element) + "/ref"; }
// The literal points rendered as markup serve as the fingerprint of the values. It is taken when
// the reference is kept and again when it is to be written, so a changed, added or removed point
// makes the two differ and the stale reference is dropped. Both calls must pass the same
// `may_be_text`, or they would differ without any change.
std::string literal_guard(const Column& column, bool may_be_text) {
    return kept::guard_markup([&](XmlWriter& xml, PartSink&) { write_literal(xml, column, text_points(column, may_be_text)); });
}

// c:cat / c:val / c:xVal... as a reference with its cache, or literal points
// (or the reference `owner` keeps for them).
void write_source(XmlWriter& xml, gs::GenObject& data, const char* element, const Column& column, bool may_be_text,
                  const gs::GenObject* owner = nullptr) {
    // One decision on text or numbers is used for the reference, the cache inside it and the
    // literal form, so the three cannot contradict each other. A formula made from the cells comes
    // first, then a kept reference whose guard still holds, then the bare points.
    bool text = text_points(column, may_be_text);
    std::string f = range_formula(data, column.refs);
    xml.open(element);
    if (!f.empty()) {
        xml.open(text ? "c:strRef" : "c:numRef").open("c:f").text(f).close();
        xml.open(text ? "c:strCache" : "c:numCache");
        write_points(xml, column, text);
        xml.close().close();
    } else if (!owner || !kept::write(xml, *owner, reference_place(element), literal_guard(column, may_be_text))) {
        write_literal(xml, column, text);
    }
    xml.close();
}

// The series' number format of a slot's values.
const char* format_property(std::string_view slot) {
    // Slots not named here share the general value format, which includes the plain value and the
    // size value of the chartex types.
    if (slot == prop::XValue) return prop::NumberFormatOfXValues;
    if (slot == prop::YValue) return prop::NumberFormatOfYValues;
    if (slot == prop::BubbleSize) return prop::NumberFormatOfBubbleSizes;
    return prop::NumberFormatOfValues;
}

// Each point adds exactly one cell entry and one value entry, also when it lacks the slot. Without
// that the positions would shift against the indexes that c:dPt and c:dLbl use for the same
// points.
Column point_column(gs::GenObject& series, const char* slot) {
    Column column;
    column.format = text_of(series, format_property(slot));
    Gen points = model::get(series, field::DataPoints);
    if (!points) return column;
    for (const Gen& point : model::objects(*points)) {
        Gen value = model::property(*point, slot);
        column.refs.push_back(value ? single_ref(*value) : std::nullopt);
        column.values.push_back(value ? ch::chart_value_now(*value) : gs::Value{});
    }
    return column;
}

// The same rule as for points: one entry for each category in list order, so entry i here belongs
// to point i of each series. The value is taken as the category gives it now, not as it was read.
Column category_column(gs::GenObject& data) {
    Column column;
    column.format = text_of(data, prop::CategoryFormat);
    for (const Gen& category : model::objects(*model::collection(data, prop::Categories, ch::kCategories))) {
        gs::Value packed = category->get(prop::CellRef);
        column.refs.push_back(std::holds_alternative<int64_t>(packed) ? std::optional(ch::decode(std::get<int64_t>(packed)))
                                                                      : std::nullopt);
        column.values.push_back(ch::category_value(*category));
    }
    return column;
}

// Whether a category of the data stands in a cell.
bool categories_in_cells(gs::GenObject& data) {
    // Used when reading, to decide whether the c:cat reference has to be kept on the series. One
    // category in a cell is enough to say no, because a formula can then be tried from the cells
    // when the chart is written.
    for (const gs::Value& item : model::collection(data, prop::Categories, ch::kCategories)->items())
        if (Gen category = model::object_of(item); category && std::holds_alternative<int64_t>(category->get(prop::CellRef)))
            return true;
    return false;
}

// c:spPr of a part's format; `no_line`: a line of its own or else none (markers alone).
void write_shape_properties(XmlWriter& xml, PartSink& sink, const gs::GenObject& part, bool no_line = false) {
    // The fill goes before the line, as the schema orders c:spPr. `no_line` counts only where the
    // part has no line of its own, and it makes the element appear even with nothing else to say.
    // read_series() takes such a lone empty line off again, so it does not turn into a setting of
    // the user's.
    Gen format = model::get(part, field::Format);
    Gen fill = format ? model::get(*format, field::Fill) : nullptr, line = format ? model::get(*format, field::Line) : nullptr;
    if (!fill && !line && !no_line) return;
    xml.open("c:spPr");
    if (fill) write_fill(xml, sink, *fill);
    if (line)
        write_line(xml, sink, *line);
    else if (no_line)
        xml.open("a:ln").leaf("a:noFill").close();
    xml.close();
}

// The chart area's fill and line (the chart shape's own) as the chart space's c:spPr.
bool fill_defined(const gs::GenObject* fill) {
    // A fill object may be there with its type still undefined, and that must not count as a fill.
    // For lines the caller passes the line's own fill format, since a line shows through its fill.
    return fill && integer(*fill, prop::FillType, fill::fill_type(fill::FillKind::not_defined)) != fill::fill_type(fill::FillKind::not_defined);
}
// Nothing is written when neither the fill nor the line is defined, so a reader keeps its own look
// for the chart area. An empty c:spPr is avoided by testing both before the element is opened.
void write_chart_area(XmlWriter& xml, PartSink& sink, const gs::GenObject& chart) {
    Gen fill = model::get(chart, field::FillFormat), line = model::get(chart, field::LineFormat);
    const bool filled = fill_defined(fill.get());
    const bool lined = line && fill_defined(model::get(*line, field::FillFormat).get());
    if (!filled && !lined) return;
    xml.open("c:spPr");
    if (filled) write_fill(xml, sink, *fill);
    if (lined) write_line(xml, sink, *line);
    xml.close();
}

// A marker read with the symbol "auto" (the producer's automatic one, which no symbol kind holds): written back
// while no symbol is set.
constexpr const char* kAutomaticSymbol = "c:marker/auto";
// A series read without a marker: the chart type it was read as, whose markers it shows (none where the type
// shows none), written without one while it is of that type and its marker unset.
constexpr const char* kNoMarker = "c:marker/absent";

// A marker's symbol, size and format; `none`: the series' type shows no markers.
void write_marker(XmlWriter& xml, PartSink& sink, const gs::GenObject* marker, bool none) {
    // The symbol is chosen in steps: the one set on the marker, then "none" where the type shows
    // no markers, then "auto" where the file had it and none was set. A set symbol thus wins over
    // the type. A size outside 2 to 72 is left out, and the unset size of 0 falls under that too.
    // With no symbol, size or format there is no c:marker.
    const char* symbol = marker ? token_of(*marker, prop::Symbol, en::MarkerStyleType::xml) : nullptr;
    int64_t size = marker ? integer(*marker, prop::Size, 0) : 0;
    bool sized = size >= 2 && size <= 72;
    Gen format = marker ? model::get(*marker, field::Format) : nullptr;
    bool formatted = format && (model::get(*format, field::Fill) || model::get(*format, field::Line));
    if (!symbol && none) symbol = "none";
    if (!symbol && marker && !marker->has(prop::Symbol) && !kept::noted(*marker, kAutomaticSymbol).empty()) symbol = "auto";
    if (!symbol && !sized && !formatted) return;
    xml.open("c:marker");
    if (symbol) val(xml, "c:symbol", symbol);
    if (sized) val(xml, "c:size", size);
    if (formatted) write_shape_properties(xml, sink, *marker);
    xml.close();
}


// An object may exist merely because it was asked for, so being there is not enough: only one that
// holds a property counts. Null is allowed and gives false.
bool has_settings(const Gen& part) { return part && !part->properties().empty(); }

// c:txPr of a part's text format (the chart's, a title's, an axis', the
// legend's) when it holds settings; `rotation`: an axis' tick label angle
// where it holds one (0 too: labels kept level), written as the body's
// rotation unless the block format gives its own.
void write_text_format(XmlWriter& xml, PartSink& sink, const gs::GenObject& part, double rotation = NAN) {
    // Builds a separate text format to write from, so the rotation can be added without changing
    // the part's own model. A rotation that is not a finite number means none was given. An angle
    // of 0 is finite and by itself enough to make c:txPr appear.
    Gen text = model::get(part, field::TextFormat);
    Gen block = text ? model::get(*text, field::TextBlockFormat) : nullptr;
    bool any = std::isfinite(rotation);
    for (const char* name : {prop::TextBlockFormat, prop::ParagraphFormat, prop::PortionFormat})
        any = any || (text && has_settings(model::property(*text, name)));
    if (!any) return;
    Gen written = gs::make_object("Velmora.Dudeze.Charts.ChartTextFormat");
    Gen rotated = block ? block->copy_alone() : gs::make_object("Velmora.Dudeze.Charts.ChartTextBlockFormat");
    // The angle goes onto the copy of the block format, and only if that has none. The block's own
    // angle therefore wins over the tick labels' angle.
    if (std::isfinite(rotation) && !rotated->has(prop::RotationAngle)) model::set(*rotated, field::RotationAngle, rotation);
    {
        // The paragraph and portion formats set here still belong to the part, and the temporary
        // format only refers to them for the length of the write. The pause has to cover these
        // calls, so that the part remains their owner.
        gs::OwnershipPause refers;
        model::set(*written, field::TextBlockFormat, ObjectPtr(rotated));
        for (const char* name : {prop::ParagraphFormat, prop::PortionFormat})
            if (Gen held = text ? model::property(*text, name) : nullptr) written->set(name, ObjectPtr(held));
    }
    write_text_properties(xml, sink, *written, "c:txPr");
}

// A label format's number format, text format, what it shows and its separator.
void write_label_format(XmlWriter& xml, PartSink& sink, const gs::GenObject& format) {
    // Writes the inner elements that c:dLbl and c:dLbls have in common, in the order the schema
    // demands, so calls must not be moved about. The caller opens and closes the element around
    // it. group_labels_guard() also renders through here, so a change in what is written changes
    // that guard as well.
    if (std::string code = text_of(format, prop::NumberFormat); !code.empty())
        xml.open("c:numFmt").attr("formatCode", code).attr_bool("sourceLinked", model::get(format, field::IsNumberFormatLinkedToSource)).close();
    write_shape_properties(xml, sink, format);
    write_text_format(xml, sink, format);
    if (const char* position = token_of(format, prop::Position, en::LegendDataLabelPosition::xml))
        val(xml, "c:dLblPos", position);
    // A flag is written with its current value, false too, unless the file left the element out
    // and nobody has set it since. Writing false for a left-out one would switch off what the
    // label takes over from its series or group.
    for (const auto& [property, element] : kLabelFlags)
        if (!absent(&format, element, property)) val_bool(xml, (std::string("c:") + element).c_str(), flag(format, property));
    if (format.has(prop::Separator)) xml.open("c:separator").text(text_of(format, prop::Separator)).close();
}

// Data labels' content the model reads of PowerPoint's label extensions:
// whether labels show the text of their cells (c15:showDataLabelsRange).
constexpr const char* kC15 = "http://schemas.microsoft.com/office/drawing/2012/chart";
// Only the one setting the model knows is taken from the extensions, and the list as a whole is
// kept separately by the caller. An element without a val counts as true. The extensions are
// looked up in any namespace and told apart by the child they hold.
void read_label_extensions(const XmlNode& holder, gs::GenObject& format) {
    XmlNode list = holder.child(ns::c, "extLst");
    for (const XmlNode& ext : list ? list.children(nullptr, "ext") : std::vector<XmlNode>{})
        if (XmlNode shown = ext.child(kC15, "showDataLabelsRange"))
            model::set(format, field::ShowLabelValueFromCell, shown.bool_attr("val").value_or(true));
}
// A kept label extension list stands while what the model read of it does.
std::string cells_guard(const gs::GenObject* format) {
    // Three answers for three states: nothing held, shown and not shown. If the setting is
    // changed, the answer no longer matches the one stored with the kept extension list, and the
    // list is not written with a statement that has become false.
    std::optional<bool> shown = format ? held_bool(*format, prop::ShowLabelValueFromCell) : std::nullopt;
    return shown ? (*shown ? "cells" : "no cells") : "";
}
// A point's label's: also while its own text does (the extensions name its fields).
std::string label_guard(const gs::GenObject& label) {
    // Joins the cell setting with the label's own text rendered as markup, so editing the text
    // also drops the kept extensions. It must be called only after the text and the format have
    // been read into the label, else the stored guard would not match the first save.
    std::string guard = cells_guard(model::get(label, field::DataLabelFormat).get());
    if (Gen frame = model::get(label, field::TextFrameForOverriding))
        guard += kept::guard_markup([&](XmlWriter& xml, PartSink& sink) { write_text_body(xml, sink, *frame, "c:rich"); });
    return guard;
}
// A point's deleted label, which the model does not read, kept whole.
constexpr const char* kDeletedLabel = "c:dLbl/deleted";
// A chart element's own labels, kept whole on its group while it is of that
// element and the labels of the series that show them (noted) stand.
constexpr const char* kGroupLabels = "c:dLbls/group";
constexpr const char* kFromGroup = "c:dLbls/fromGroup";
std::string group_labels_guard(std::string_view element, const std::vector<Gen>& series) {
    // Starts with the element's name and adds the rendered label format of each series that took
    // its labels from the group. Turning bars into lines changes the name, and editing or removing
    // the labels of one series changes the rest. Either way the kept group labels fall away and
    // the series write their own. Series with labels of their own play no part.
    std::string guard(element);
    for (const Gen& one : series) {
        Gen labels = model::get(*one, field::Labels);
        if (!labels || kept::noted(*labels, kFromGroup).empty()) continue;
        Gen format = model::get(*labels, field::DefaultDataLabelFormat);
        if (!format) continue;
        guard += kept::guard_markup([&](XmlWriter& xml, PartSink& sink) {
            xml.open("c:dLbls");
            write_label_format(xml, sink, *format);
            xml.close();
        });
    }
    return guard;
}

// The series' labels: the labels of single points, then the series' own format; none where the series
// shows its group's labels (`group_shown`: the group's kept labels are written) and no point has its own.
void write_labels(XmlWriter& xml, PartSink& sink, gs::GenObject& series, bool group_shown) {
    // Collects first and writes after, because c:dLbls may only be opened when there is something
    // to put in it. Labels of single points come before the settings of the whole series, as the
    // schema orders them.
    Gen labels = model::get(series, field::Labels);
    Gen format = labels ? model::get(*labels, field::DefaultDataLabelFormat) : nullptr;
    std::vector<std::pair<std::size_t, Gen>> own;  // a label, or the point whose deleted label is kept
    if (Gen points = model::get(series, field::DataPoints)) {
        std::vector<Gen> all = model::objects(*points);
        // The index stored is the point's place in the list, which becomes c:idx. A label that
        // holds settings takes precedence over a deleted label kept on the same point, so a label
        // the user gave to such a point is the one written.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (Gen label = model::get(*all[i], field::Label); has_settings(label)) own.emplace_back(i, label);
            else if (kept::holds(*all[i], kDeletedLabel)) own.emplace_back(i, all[i]);
    }
    if (!has_settings(format) && own.empty()) return;
    // Past the check above with no label of its own, the series must have a format with settings,
    // so `labels` cannot be null here. The series stays silent in that case, since its group's
    // labels are written whole by write_group() and would otherwise stand in the file twice.
    if (group_shown && own.empty() && !kept::noted(*labels, kFromGroup).empty()) return;
    auto empty = gs::make_object(kLabelFormat);
    xml.open("c:dLbls");
    for (const auto& [index, label] : own) {
        // For a deleted label the entry holds the point, and the element kept there is written
        // whole. For a real label nothing is kept at that place, the call gives false and the
        // label is built from the model.
        if (kept::write(xml, sink, *label, kDeletedLabel)) continue;
        xml.open("c:dLbl");
        val(xml, "c:idx", static_cast<int64_t>(index));
        cx::write_layout(xml, sink, label.get());
        if (Gen frame = model::get(*label, field::TextFrameForOverriding)) {
            xml.open("c:tx");
            write_text_body(xml, sink, *frame, "c:rich");
            xml.close();
        }
        Gen label_format = model::get(*label, field::DataLabelFormat);
        // A label with no format of its own is written through an empty one, so the show flags are
        // still stated. The empty format carries no note of left-out elements, hence none of the
        // flags is skipped.
        write_label_format(xml, sink, label_format ? *label_format : *empty);
        write_ext(xml, sink, label.get(), label_guard(*label));
        xml.close();
    }
    write_label_format(xml, sink, format ? *format : *empty);
    if (std::optional<bool> leader = format ? held_bool(*format, prop::ShowLeaderLines) : std::nullopt)
        val_bool(xml, "c:showLeaderLines", *leader);
    write_ext(xml, sink, labels.get(), cells_guard(format.get()));
    xml.close();
}

void read_text_format(const XmlNode& holder, PartSource& source, gs::GenObject& part);

void read_shape_properties(const XmlNode& holder, PartSource& source, gs::GenObject& part, const char* format_type = kFormat);
// Serves both a series' c:dLbls and a single point's c:dLbl, which share these elements. What is
// missing is noted rather than filled with a default, so write_label_format() can leave the same
// elements out again.
void read_label_format(const XmlNode& holder, PartSource& source, gs::GenObject& format) {
    read_shape_properties(holder, source, format);
    read_text_format(holder, source, format);
    if (XmlNode code = holder.child(ns::c, "numFmt")) {
        model::set(format, field::NumberFormat, utf8_to_utf16(code.attr("formatCode").value_or("")));
        model::set(format, field::IsNumberFormatLinkedToSource, code.bool_attr("sourceLinked").value_or(false));
    }
    read_token(holder, "dLblPos", format, prop::Position, en::LegendDataLabelPosition::xml);
    // (what a label leaves out it takes from its series' or group's labels: written left out)
    for (const auto& [property, element] : kLabelFlags)
        if (XmlNode f = holder.child(ns::c, element)) format.set(property, f.bool_attr("val").value_or(true));
        else note_absent(format, holder, {element});
    if (XmlNode separator = holder.child(ns::c, "separator")) model::set(format, field::Separator, utf8_to_utf16(separator.text()));
    if (XmlNode leader = holder.child(ns::c, "showLeaderLines")) model::set(format, field::ShowLeaderLines, leader.bool_attr("val").value_or(true));
}

// The series that go into one chart element. Type and axis pair together make the key, so series
// of one type split over both pairs of axes end up in two elements. An empty list is allowed and
// stands for a chart without series.
struct Group {
    int64_t type;
    std::vector<Gen> series;
    bool secondary = false;  // plotted on the second pair of axes
};

std::vector<Column> grouping_levels(gs::GenObject& data);
bool any_value(const Column& c);

// The formula of grouped categories: the levels' columns stand left of the
// categories', the formula spans them.
std::string levels_formula(gs::GenObject& data, const Column& column, std::size_t levels) {
    // Widens the formula of the categories' column to the left over their levels. With categories
    // in C2 to C5 and two levels the corner is A2, and Sheet1!$C$2:$C$5 becomes Sheet1!$A$2:$C$5.
    // A single category has no colon yet, so $C$2 becomes $A$2:$C$2. The plain formula is returned
    // when the first category has no cell or too few columns stand left of it.
    std::string f = range_formula(data, column.refs);
    std::size_t bang = f.rfind('!');
    const std::optional<ch::CellRef>& first = column.refs.empty() ? std::nullopt : column.refs.front();
    if (f.empty() || !levels || !first || first->column < static_cast<int32_t>(levels) || bang == std::string::npos) return f;
    std::string corner = utf16_to_utf8(ch::cell_name(first->row, first->column - static_cast<int32_t>(levels)));
    std::size_t digits = corner.find_first_of("0123456789");
    std::size_t end = f.find(':', bang);
    return f.substr(0, bang + 1) + "$" + corner.substr(0, digits) + "$" + corner.substr(digits) +
           (end == std::string::npos ? ":" + f.substr(bang + 1) : f.substr(end));
}

// c:cat: the categories, with the levels that group them where they have any
// and stand in cells (or the reference `series` keeps for literal ones).
void write_categories(XmlWriter& xml, gs::GenObject& data, const gs::GenObject& series) {
    // Levels without a single value are dropped from the far end only, since an empty one between
    // others still takes up its column. If no wider formula comes out than that of the categories
    // alone, the levels cannot be given by reference and the ordinary single-level form is
    // written.
    Column column = category_column(data);
    std::vector<Column> groups = grouping_levels(data);
    while (!groups.empty() && !any_value(groups.back())) groups.pop_back();
    std::string f = groups.empty() ? std::string() : levels_formula(data, column, groups.size());
    if (f.empty() || f == range_formula(data, column.refs)) {
        write_source(xml, data, "c:cat", column, true, &series);
        return;
    }
    xml.open("c:cat").open("c:multiLvlStrRef").open("c:f").text(f).close().open("c:multiLvlStrCache");
    val(xml, "c:ptCount", static_cast<int64_t>(column.values.size()));
    // The categories' own level goes first and the grouping levels follow from the nearest
    // outwards, the same order read_source() expects when it takes the first c:lvl as the
    // categories. Each level is indexed by category, and a category without text at a level gets
    // no point there.
    std::vector<const Column*> levels{&column};
    for (const Column& group : groups) levels.push_back(&group);
    for (const Column* level : levels) {
        xml.open("c:lvl");
        for (std::size_t i = 0; i < level->values.size(); ++i) {
            const gs::Value& v = level->values[i];
            if (std::holds_alternative<std::monostate>(v)) continue;
            xml.open("c:pt").attr("idx", static_cast<uint64_t>(i)).open("c:v").text(utf16_to_utf8(ch::text_of_value(v))).close().close();
        }
        xml.close();
    }
    xml.close().close().close();
}

// A point's c:bubble3D in a chart element other than a bubble chart's, which the model does not read.
constexpr const char* kPointBubble = "c:dPt/bubble3D";

// A series' number (c:idx and c:order alike) as read.
constexpr const char* kSeriesNumber = "c:ser/idx";

// The number a series is written with: the one it was read with while every
// series of the data holds one and they rise in the list's order, else its place.
int64_t series_number(gs::GenObject& data, const gs::GenObject& series, std::size_t place) {
    // Walks the whole list even after it has met the series asked for, so each series of the chart
    // comes to the same verdict and read numbers are not mixed with places. Read numbers 0, 2, 5
    // are kept. After adding a series without a number, or swapping two, each gets its place
    // instead, and no two can collide.
    int64_t last = -1, mine = -1;
    for (const Gen& one : model::objects(*model::collection(data, prop::Series, ch::kSeriesList))) {
        std::optional<double> number = parse_number(kept::noted(*one, kSeriesNumber));
        if (!number || *number <= last) return static_cast<int64_t>(place);
        last = static_cast<int64_t>(*number);
        if (one.get() == &series) mine = last;
    }
    return mine >= 0 ? mine : static_cast<int64_t>(place);
}

void write_series(XmlWriter& xml, PartSink& sink, gs::GenObject& data, gs::GenObject& series, std::size_t index,
                  const cx::TypeXml& t, int64_t type, bool group_labels) {
    // The elements follow the fixed order of c:ser: number, name, format, marker, explosion,
    // points, labels, error bars, data, then the tail. Readers that check the schema reject a
    // series with its children out of order, so new elements have to be put in at their place.
    ch::TypeInfo info = ch::type_info(type);
    std::string element = t.element;
    xml.open("c:ser");
    int64_t number = series_number(data, series, index);
    val(xml, "c:idx", number);
    val(xml, "c:order", number);
    // The name goes out in one of three forms: a cell reference with a cache of one point, the
    // reference kept from the file while the text is the one read with it, or the bare text. The
    // guard here is the name's text, the same that read_series() stores.
    if (Gen name = model::property(series, prop::Name)) {
        std::optional<ch::CellRef> ref = single_ref(*name);
        std::string text = utf16_to_utf8(ch::text_of_value(ch::chart_value_now(*name)));
        std::string f = ref ? range_formula(data, {ref}) : "";
        xml.open("c:tx");
        if (!f.empty()) {
            xml.open("c:strRef").open("c:f").text(f).close().open("c:strCache");
            val(xml, "c:ptCount", 1);
            xml.open("c:pt").attr("idx", 0).open("c:v").text(text).close().close();
            xml.close().close();
        } else if (!kept::write(xml, series, reference_place("c:tx"), text)) {
            xml.open("c:v").text(text).close();
        }
        xml.close();
    }
    // a scatter series of markers alone draws no line
    bool markers_only = element == "scatterChart" && t.style && std::string_view(t.style) == "marker";
    write_shape_properties(xml, sink, series, markers_only);
    // These are the elements whose series may hold a c:marker. For the others the marker is not
    // written, and warn_dropped() reports one that holds settings.
    bool line_like = element == "lineChart" || element == "scatterChart" || element == "radarChart" || element == "stockChart";
    // A scatter or radar type can show markers through its style even if its marker flag is off.
    // The search for "arker" finds both "marker" and "lineMarker", whatever the case of the m.
    // read_series() applies the same test when it decides how to read a marker, and the two must
    // stay alike.
    bool no_markers = line_like && !t.markers && !((element == "scatterChart" || element == "radarChart") && t.style &&
                                                   std::string(t.style).find("arker") != std::string::npos);
    bool inverting = element == "barChart" || element == "bar3DChart" || element == "bubbleChart";
    bool pie = t.axes == 0;
    if (inverting)
        if (std::optional<bool> invert = held_bool(series, prop::InvertIfNegative)) val_bool(xml, "c:invertIfNegative", *invert);
    Gen series_marker = line_like ? model::get(series, field::Marker) : nullptr;
    // Holds only while the series has no marker settings and its type is the very one it was read
    // as. After a change of type the note no longer matches, and the marker is written by the
    // rules of the new type.
    bool as_read = !has_settings(series_marker) && kept::noted(series, kNoMarker) == std::to_string(type);
    if (line_like && !as_read) write_marker(xml, sink, series_marker.get(), no_markers);
    // A pie's exploded series reads back as an exploded chart of its kind.
    int64_t explosion = integer(series, prop::Explosion, t.exploded ? 25 : 0);
    if (!pie || explosion < 0 || explosion > 400) {
        if (explosion != 0 && series.has(prop::Explosion))
            sink.warn("series explosion of no pie chart, or outside 0 to 400 percent (not written)");
        explosion = t.exploded ? 25 : 0;
    }
    // An exploded type needs at least 1 here, because type_of_element() recognises exploded charts
    // by a series whose explosion is not 0. An exploded pie with its series set to 0 would
    // otherwise come back as a plain pie.
    if (t.exploded) explosion = std::max<int64_t>(1, explosion);
    // a pie's explosion of none is written where it was given
    if (explosion > 0 || (pie && explosion == 0 && series.has(prop::Explosion))) val(xml, "c:explosion", explosion);
    if (Gen points = model::get(series, field::DataPoints)) {
        std::vector<Gen> all = model::objects(*points);
        // A c:dPt is written only for a point that differs from its series in some way or that
        // keeps markup the model does not read. The index is the point's place in the list, so
        // skipped points leave no trace but do not shift the others.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const gs::GenObject& point = *all[i];
            Gen format = model::get(point, field::Format);
            bool formatted = format && (model::get(*format, field::Fill) || model::get(*format, field::Line));
            std::optional<bool> invert = inverting ? held_bool(point, prop::InvertIfNegative) : std::nullopt;
            Gen marker = line_like ? model::get(point, field::Marker) : nullptr;
            std::optional<bool> bubble_3d = element == "bubbleChart" ? held_bool(point, prop::IsBubble3D) : std::nullopt;
            int64_t explosion = pie ? integer(point, prop::Explosion, 0) : 0;
            bool unread = kept::holds(point, kExtensions) || kept::holds(point, kPointBubble);
            if (!formatted && !invert && !has_settings(marker) && !bubble_3d && explosion <= 0 && !unread) continue;
            xml.open("c:dPt");
            val(xml, "c:idx", static_cast<int64_t>(i));
            // Stated for each point written in a bar or bubble chart, as false where the point
            // holds nothing, so the point does not depend on what a reader assumes when the
            // element is missing.
            if (inverting) val_bool(xml, "c:invertIfNegative", invert.value_or(false));
            if (marker) write_marker(xml, sink, marker.get(), false);
            if (bubble_3d) val_bool(xml, "c:bubble3D", *bubble_3d);
            else kept::write(xml, point, kPointBubble);
            // Here the range ends the matter without a fallback: a point pulled out by more than
            // 400 percent is written without the element and stays with its series.
            if (explosion > 0 && explosion <= 400) val(xml, "c:explosion", explosion);
            write_shape_properties(xml, sink, point);
            write_ext(xml, sink, &point);
            xml.close();
        }
    }
    write_labels(xml, sink, series, group_labels);
    bool xy = info.shape == ch::Shape::scatter || info.shape == ch::Shape::bubble;
    bool bars_allowed = element == "barChart" || element == "lineChart" || element == "areaChart" || xy;
    // Builds the custom error amounts of one direction and one side as a column, one entry per
    // point, so they can be written like any other data source. Points without amounts give empty
    // entries, which show up as gaps in the cache.
    auto custom_column = [&](bool x, bool plus) {
        Column column;
        Gen points = model::get(series, field::DataPoints);
        for (const Gen& point : points ? model::objects(*points) : std::vector<Gen>{}) {
            // values never read were never given: nothing to make for the asking
            Gen values = point->stores(prop::ErrorBarsCustomValues) ? model::get(*point, field::ErrorBarsCustomValues) : nullptr;
            Gen value = values ? model::property(*values, x ? (plus ? prop::XPlus : prop::XMinus) : (plus ? prop::YPlus : prop::YMinus)) : nullptr;
            column.refs.push_back(value ? single_ref(*value) : std::nullopt);
            column.values.push_back(value ? ch::chart_value_now(*value) : gs::Value{});
        }
        return column;
    };
    auto any_value = [](const Column& c) {
        return std::any_of(c.values.begin(), c.values.end(), [](const gs::Value& v) { return !std::holds_alternative<std::monostate>(v); });
    };
    // Hands the error bar writer two callbacks, since only this code can turn points into
    // references: the first tells whether a direction has any custom amount, the second writes
    // them. The plus side comes before the minus side, and a side with no amounts is left out
    // altogether.
    cx::CustomBars custom{
        [&](bool x) { return any_value(custom_column(x, true)) || any_value(custom_column(x, false)); },
        [&](XmlWriter& w, bool x) {
            for (bool plus : {true, false}) {
                Column column = custom_column(x, plus);
                if (any_value(column)) write_source(w, data, plus ? "c:plus" : "c:minus", column, false);
            }
        }};
    cx::write_series_extras(xml, sink, series, bars_allowed, bars_allowed, xy, custom);
    // Scatter and bubble series have x and y values in place of categories and values. Only the x
    // values may be written as text, and the reading side passes the same choice to
    // literal_guard(), so a kept reference is recognised.
    if (xy) {
        write_source(xml, data, "c:xVal", point_column(series, prop::XValue), true, &series);
        write_source(xml, data, "c:yVal", point_column(series, prop::YValue), false, &series);
        if (info.shape == ch::Shape::bubble)
            write_source(xml, data, "c:bubbleSize", point_column(series, prop::BubbleSize), false, &series);
    } else {
        write_categories(xml, data, series);
        write_source(xml, data, "c:val", point_column(series, prop::Value), false, &series);
    }
    if (element == "lineChart" || element == "scatterChart") {
        // A series that says nothing follows its type, and a style beginning with "smooth" means a
        // smoothed line. The result is written either way, so the file states the smoothing of
        // each line and scatter series.
        bool smooth = model::get_or(series, field::Smooth, t.style && std::string(t.style).rfind("smooth", 0) == 0);
        val_bool(xml, "c:smooth", smooth);
    } else if (model::get_or(series, field::Smooth, false)) {
        sink.warn(kUnsmoothed);
    }
    if (element == "bar3DChart")
        if (const char* shape = token_of(series, prop::Bar3DShape, en::ChartShapeType::xml)) val(xml, "c:shape", shape);
    write_ext(xml, sink, &series);
    xml.close();
}

// A bubble group's c:showNegBubbles, "1" or "0".
constexpr const char* kNegativeBubbles = "c:showNegBubbles";

// c:custSplit: the indexes, among the first series' points, of the points in the second pie.
void write_custom_split(XmlWriter& xml, const gs::GenObject& settings, const Group& group) {
    // Points are found again by their place in the first series, the same series the reader
    // resolves them against. A chosen point that is no longer in that series is passed over, so a
    // removed point cannot leave a wrong index behind.
    Gen chosen = model::get(settings, field::PieSplitCustomPoints);
    Gen points = group.series.empty() ? nullptr : model::get(*group.series.front(), field::DataPoints);
    xml.open("c:custSplit");
    if (chosen && points)
        for (const Gen& point : model::objects(*chosen))
            if (std::ptrdiff_t at = model::position_of(*points, point.get()); at >= 0) val(xml, "c:secondPiePt", static_cast<int64_t>(at));
    xml.close();
}

constexpr int64_t kCategoryAxis = 500000001, kValueAxis = 500000002, kSeriesAxis = 500000003;
constexpr int64_t kSecondCategoryAxis = 500000004, kSecondValueAxis = 500000005;

// The axes' ids: those they were read with, while they are all apart; else the writer's own.
constexpr const char* kAxisId = "c:axis/id";
// The second pair has ids of its own from the start, so a chart that gains second axes does not
// need new numbers. Each id appears in the chart element, in the axis and in the crossing axis,
// which is why one set is fixed for the whole part.
struct AxisIds {
    int64_t category = kCategoryAxis, value = kValueAxis, series = kSeriesAxis;
    int64_t second_category = kSecondCategoryAxis, second_value = kSecondValueAxis;
};
// Starts from the writer's own ids and replaces those an axis has a note of. One unreadable note
// or any two equal ids, be they read or default, throws all of them away: a read id of 500000002
// on the horizontal axis clashes with the default of the value axis, and the five defaults are
// used. Mixing them could join a series to the wrong axis.
AxisIds axis_ids_of(const gs::GenObject& chart) {
    AxisIds read;
    Gen axes = model::get(chart, field::Axes);
    if (!axes) return read;
    std::pair<const char*, int64_t*> slots[] = {{prop::HorizontalAxis, &read.category}, {prop::VerticalAxis, &read.value},
                                                {prop::SeriesAxis, &read.series},
                                                {prop::SecondaryHorizontalAxis, &read.second_category},
                                                {prop::SecondaryVerticalAxis, &read.second_value}};
    std::vector<int64_t> seen;
    for (const auto& [slot, id] : slots) {
        Gen axis = model::property(*axes, slot);
        std::string noted = axis ? kept::noted(*axis, kAxisId) : std::string();
        if (!noted.empty() && std::from_chars(noted.data(), noted.data() + noted.size(), *id).ec != std::errc()) return AxisIds{};
        if (std::find(seen.begin(), seen.end(), *id) != seen.end()) return AxisIds{};
        seen.push_back(*id);
    }
    return read;
}

// Whether series of a chart type's element can stand on a second pair of axes (2-D charts with axes).
bool holds_second_axes(const cx::TypeXml& t) {
    std::string_view element = t.element ? t.element : "";
    return t.axes == 2 && element.find("3D") == std::string_view::npos && element != "radarChart" &&
           element != "stockChart" && element.rfind("surface", 0) != 0;
}

// A line chart's c:marker as read: its series' markers shown ("1") or not ("0").
constexpr const char* kLineMarker = "c:lineChart/marker";
// A scatter chart's c:scatterStyle as read.
constexpr const char* kScatterStyle = "c:scatterChart/scatterStyle";

// `index` runs on over all groups and is passed by reference, but it numbers a series only if the
// series is not found in the data's list. The caller must not reset it between groups.
void write_group(XmlWriter& xml, PartSink& sink, gs::GenObject& data, const Group& group, const cx::TypeXml& t,
                 std::size_t& index, const AxisIds& ids) {
    std::string element = t.element;
    xml.open("c:" + element);
    if (t.bar_dir) val(xml, "c:barDir", t.bar_dir);
    if (element == "ofPieChart") val(xml, "c:ofPieType", t.style);
    // The settings belong to the group of the first series. A group without series has none, and
    // each setting below then falls back to its default.
    Gen settings = group.series.empty() ? nullptr : ch::group_of_series(*group.series.front());
    if (element == "scatterChart") {
        // the style read where it stands for the type written (lines with markers none of whose series shows one
        // read as lines alone)
        std::string read = settings ? kept::noted(*settings, kScatterStyle) : std::string();
        std::string_view style = t.style;
        // Type and style need not be equal for the read style to stand. A "lineMarker" chart whose
        // series all hide their markers is read as the type "line", so for that type both "line"
        // and "lineMarker" are accepted, and likewise for "smooth". After a change to another type
        // the style of the new type is written.
        bool stands = read == style || (style == "line" && read == "lineMarker") || (style == "smooth" && read == "smoothMarker");
        val(xml, "c:scatterStyle", stands ? read.c_str() : t.style);
    }
    if (element == "radarChart") val(xml, "c:radarStyle", t.style);
    if (element == "surfaceChart" || element == "surface3DChart") val_bool(xml, "c:wireframe", t.flag);
    if (t.grouping) val(xml, "c:grouping", t.grouping);
    // The group's settings, within the ranges the elements allow.
    std::optional<bool> varied = settings ? held_bool(*settings, prop::IsColorVaried) : std::nullopt;
    if (element != "stockChart" && !(element.rfind("surface", 0) == 0))
        val_bool(xml, "c:varyColors", varied.value_or(t.axes == 0));
    // each series numbered by its place in the data, whichever group holds it
    Gen list = model::collection(data, prop::Series, ch::kSeriesList);
    // The guard and its verdict are worked out once, before the series, because write_series() has
    // to know whether the group's labels will follow. The labels themselves are written after the
    // series, where the schema wants them, with the same guard, so the two decisions cannot
    // differ.
    const std::string labels_guard = group_labels_guard(element, group.series);
    const bool group_labels = settings && kept::holds(*settings, kGroupLabels, labels_guard);
    for (const Gen& series : group.series) {
        std::ptrdiff_t at = model::position_of(*list, series.get());
        write_series(xml, sink, data, *series, at >= 0 ? static_cast<std::size_t>(at) : index, t, group.type, group_labels);
        ++index;
    }
    if (group_labels) kept::write(xml, sink, *settings, kGroupLabels, labels_guard);
    // A value outside its range is replaced by the element's default and not moved to the nearest
    // limit: a gap width of 600 is written as 150. within() gets the sink and the property's name
    // along with the value.
    auto setting = [&](const char* name, int64_t fallback, int64_t low, int64_t high) {
        int64_t v = settings ? integer(*settings, name, fallback) : fallback;
        return settings && !within(v, low, high, *settings, name, sink) ? fallback : v;
    };
    if (element == "barChart" || element == "bar3DChart") {
        val(xml, "c:gapWidth", setting(prop::GapWidth, 150, 0, 500));
        // (what the file left out, where it stands at the element's default, left out)
        if (int64_t depth = setting(prop::GapDepth, 150, 0, 500); element == "bar3DChart" && !(depth == 150 && absent(settings.get(), "gapDepth")))
            val(xml, "c:gapDepth", depth);
        // Stacked bars overlap wholly: the model's overlap of none is written so.
        bool stacked = t.grouping && std::string(t.grouping) != "clustered" && std::string(t.grouping) != "standard";
        // The model's overlap of 0 on stacked bars is written as 100, and read_group_settings()
        // skips a 100 it finds on stacked bars. The two belong together: without the second,
        // opening and saving a chart would leave an overlap the user never set.
        int64_t overlap = setting(prop::Overlap, 0, -100, 100);
        // (every group holds an overlap: none is what the file's absence says)
        if (element == "barChart" && !(overlap == 0 && absent(settings.get(), "overlap")))
            val(xml, "c:overlap", stacked && overlap == 0 ? 100 : overlap);
        if (t.shape && !(std::string_view(t.shape) == "box" && absent(settings.get(), "shape"))) val(xml, "c:shape", t.shape);
    }
    cx::write_group_lines(xml, sink, settings.get(), element);
    if (element == "lineChart") {
        // a type without markers whose series name a symbol shows none of them
        bool symbols = std::any_of(group.series.begin(), group.series.end(), [](const Gen& series) {
            Gen marker = model::get(*series, field::Marker);
            const char* symbol = marker ? token_of(*marker, prop::Symbol, en::MarkerStyleType::xml) : nullptr;
            return symbol && std::string_view(symbol) != "none";
        });
        // where neither shows a marker, the file's own
        bool shown = t.markers || !symbols;
        // Matters only for a type without markers whose series name no symbol either. There the
        // flag on the element is the only thing that hides the markers, so a file that had it off
        // gets it back off.
        if (!t.markers && !symbols && settings && kept::noted(*settings, kLineMarker) == "0") shown = false;
        val_bool(xml, "c:marker", shown);
    }
    if (element == "ofPieChart") {
        val(xml, "c:gapWidth", setting(prop::GapWidth, 100, 0, 500));
        // An automatic split is not written, and neither is its position. A custom split is given
        // by the list of its points, so the split position is left out for it even if one is held.
        if (const char* split = settings ? token_of(*settings, prop::PieSplitBy, en::PieSplitType::xml) : nullptr;
            split && std::string_view(split) != "auto") {
            val(xml, "c:splitType", split);
            if (settings->has(prop::PieSplitPosition) && std::string_view(split) != "cust")
                val(xml, "c:splitPos", number_text(model::get(*settings, field::PieSplitPosition)));
            if (std::string_view(split) == "cust") write_custom_split(xml, *settings, group);
        }
        val(xml, "c:secondPieSize", setting(prop::SecondPieSize, 75, 5, 200));
        xml.leaf("c:serLines");
    }
    if (element == "pieChart" || element == "doughnutChart") val(xml, "c:firstSliceAng", setting(prop::FirstSliceAngle, 0, 0, 360));
    if (element == "doughnutChart") val(xml, "c:holeSize", setting(prop::DoughnutHoleSize, 50, 10, 90));
    if (element == "bubbleChart") {
        val_bool(xml, "c:bubble3D", t.flag);
        // Left out only when two things hold together: the file had no such element and the scale
        // still equals the default of 100. A scale that was changed is written in any case.
        if (int64_t scale = setting(prop::BubbleSizeScale, 100, 0, 300); !(scale == 100 && absent(settings.get(), "bubbleScale")))
            val(xml, "c:bubbleScale", scale);
        // (which the model does not read: as read)
        std::string negative = settings ? kept::noted(*settings, kNegativeBubbles) : std::string();
        // A chart made anew has no note and no record of a left-out element, so it gets the
        // element with 0. A chart that was read gets back its own value, or nothing if it had
        // nothing.
        if (!absent(settings.get(), "showNegBubbles")) val_bool(xml, "c:showNegBubbles", negative == "1");
    }
    if (t.axes > 0) {
        // The order counts: the category axis first, then the value axis, then the series axis.
        // read_pair() takes the first id as the horizontal axis and the second as the vertical
        // one.
        val(xml, "c:axId", group.secondary ? ids.second_category : ids.category);
        val(xml, "c:axId", group.secondary ? ids.second_value : ids.value);
        if (t.axes == 3) val(xml, "c:axId", ids.series);
    }
    write_ext(xml, sink, settings.get(), element);  // kept while the group is of the element it was read from
    xml.close();
}

// An axis read from a file: the optional elements it left out (a re-save
// leaves them out too, but those the user set) and those the model does not
// read, kept as they stood.
constexpr const char* kAbsentAxisElements = "c:axis/absent";
constexpr const char* kAxisPosition = "c:axis/axPos";
constexpr const char* kOptionalAxisElements[] = {"delete", "majorTickMark", "minorTickMark", "tickLblPos", "crosses",
                                                 "auto", "lblAlgn", "lblOffset", "crossBetween", "orientation"};
constexpr std::string_view kUnreadAxisValues[] = {"auto", "lblAlgn", "crossBetween", "noMultiLvlLbl"};
std::string axis_place(std::string_view element) { return "c:axis/" + std::string(element); }

// Gathers on the axis all that a later save needs in order to write the same elements again. It
// runs before the model properties are read, and left_out() later checks those properties, so a
// note gives way as soon as the user sets the matching value.
void note_axis(const XmlNode& node, PartSource& source, gs::GenObject& axis) {
    std::string absent;
    for (const char* name : kOptionalAxisElements) {
        // The orientation stands inside c:scaling, so a missing c:scaling also counts as a missing
        // orientation. For the crossing either of its two forms will do, and only an axis with
        // neither "crosses" nor "crossesAt" is noted.
        XmlNode holder = std::string_view(name) == "orientation" ? node.child(ns::c, "scaling") : node;
        bool held = holder && holder.child(ns::c, name);
        if (std::string_view(name) == "crosses") held = held || node.child(ns::c, "crossesAt");
        if (!held) absent.append(" ").append(name);
    }
    // Every name was added with a blank before it, and the closing blank completes the pair, as in
    // " delete auto ". left_out() searches with both blanks. An empty list stays empty.
    kept::note(axis, kAbsentAxisElements, absent.empty() ? absent : absent + " ");
    std::optional<int64_t> id = node.child(ns::c, "axId") ? node.child(ns::c, "axId").int_attr("val") : std::nullopt;
    // unsigned by the schema; python-pptx writes negative ids, which PowerPoint reads
    kept::note(axis, kAxisId, id && *id >= -2147483648LL && *id <= 4294967295LL ? std::to_string(*id) : std::string());
    std::vector<XmlNode> children = node.children(ns::c, nullptr);
    // Each element is kept at a place of its own, so axis_value() can put them back one at a time
    // between the elements written from the model.
    for (std::string_view name : kUnreadAxisValues) keep_children(axis, children, axis_place(name), {name}, source);
    XmlNode side = node.child(ns::c, "axPos");
    std::string position(side ? side.attr("val").value_or("") : "");
    // Only the four known sides are noted. Any other text is ignored, and the position then
    // follows from the chart's type.
    if (position == "b" || position == "t" || position == "l" || position == "r") kept::note(axis, kAxisPosition, position);
    keep_ext(axis, node, source);
}

// The side an axis stands at: the file's where it is along the same edge pair as `fallback`, else `fallback`.
const char* axis_position(const gs::GenObject* axis, const char* fallback) {
    static constexpr const char* kSides[] = {"b", "t", "l", "r"};
    std::string held = axis ? kept::noted(*axis, kAxisPosition) : std::string();
    auto across = [](std::string_view side) { return side == "b" || side == "t"; };
    for (const char* side : kSides)
        if (held == side && across(side) == across(fallback)) return side;
    return fallback;
}

// Whether the file `axis` was read from left `element` out and the user did not set `property` (null: none).
bool left_out(const gs::GenObject* axis, const char* element, const char* property = nullptr) {
    if (!axis || (property && axis->has(property))) return false;
    return kept::noted(*axis, kAbsentAxisElements).find(" " + std::string(element) + " ") != std::string::npos;
}

// An element of the axis the model does not read: as the file held it, else `fallback` (or left out).
void axis_value(XmlWriter& xml, const gs::GenObject* axis, const char* element, const char* fallback) {
    // First the element as the file held it, then the fallback unless the file left the element
    // out. A null fallback means the element appears only if it was read.
    if (axis && kept::write(xml, *axis, axis_place(element))) return;
    if (fallback && !left_out(axis, element)) val(xml, (std::string("c:") + element).c_str(), fallback);
}
void axis_flag(XmlWriter& xml, const gs::GenObject* axis, const char* element, bool fallback) {
    axis_value(xml, axis, element, fallback ? "1" : "0");
}

// The order base, orientation, maximum, minimum is the schema's. The limits are written only when
// their automatic flag is off, so a number computed for an automatic axis does not become fixed by
// a save.
void write_scaling(XmlWriter& xml, const gs::GenObject* axis) {
    xml.open("c:scaling");
    if (axis && model::get(*axis, field::IsLogarithmic)) val(xml, "c:logBase", number_text(model::get_or(*axis, field::LogBase, 10)));
    if (!left_out(axis, "orientation", prop::IsPlotOrderReversed))
        val(xml, "c:orientation", axis && model::get(*axis, field::IsPlotOrderReversed) ? "maxMin" : "minMax");
    if (axis && !model::get_or(*axis, field::IsAutomaticMaxValue, true)) val(xml, "c:max", number_text(model::get(*axis, field::MaxValue)));
    if (axis && !model::get_or(*axis, field::IsAutomaticMinValue, true)) val(xml, "c:min", number_text(model::get(*axis, field::MinValue)));
    xml.close();
}

// An axis: a:catAx, c:valAx or c:serAx, with the model's axis (null: its defaults).
// A title (the chart's, an axis'): its overriding text, layout and overlay.
// Whether a format holds a value a new one of its type does not.
bool defines_any(const Gen& format) {
    // Compares with a fresh object of the same type and so tells a format with real content from
    // one that only exists. Null gives false.
    return format && !tx::same_format(format.get(), gs::make_object(format->type_name()).get());
}

// The title's text format's portion format (null: none with settings).
Gen title_portion(const gs::GenObject& title) {
    Gen text = model::get(title, field::TextFormat);
    Gen portion = text ? model::get(*text, field::PortionFormat) : nullptr;
    return has_settings(portion) ? portion : nullptr;
}

// Used for the chart's title and for an axis' title, and a null title still gives a valid element
// with the overlay switched off. Without text of its own no c:tx is written, and the reader shows
// its automatic title.
void write_title(XmlWriter& xml, PartSink& sink, const gs::GenObject* title) {
    xml.open("c:title");
    Gen frame = title ? model::get(*title, field::TextFrameForOverriding) : nullptr;
    if (frame) {
        // the text format's runs as each paragraph's default, which readers apply to a title's own text
        if (Gen portion = title_portion(*title)) {
            // Works on a deep copy, because the run formats added below are only for the file and
            // must not show up in the user's text frame. Paragraphs that define default runs of
            // their own keep them. read_title() takes the added ones off again when it finds them
            // equal to the text format's.
            frame = model::deep_copy(*frame);
            for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame))) {
                Gen format = tx::sub_object(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat);
                if (!defines_any(model::get(*format, field::DefaultPortionFormat)))
                    model::set(*format, field::DefaultPortionFormat, ObjectPtr(model::deep_copy(*portion)));
            }
        }
        xml.open("c:tx");
        write_text_body(xml, sink, *frame, "c:rich");
        xml.close();
    }
    cx::write_layout(xml, sink, title);
    val_bool(xml, "c:overlay", title && model::get(*title, field::Overlay));
    if (title) {
        write_shape_properties(xml, sink, *title);
        write_text_format(xml, sink, *title);
        write_ext(xml, sink, title);
    }
    xml.close();
}

// A missing axis, an unset property and an unknown member all lead to the fallback, so the result
// is never null as long as the fallback is not.
const char* tick_mark(const gs::GenObject* axis, const char* name, const char* fallback) {
    const char* token = axis && axis->has(name) ? en::TickMarkType::to_xml(integer(*axis, name, 0)) : nullptr;
    return token ? token : fallback;
}

// A date axis' tail: its label offset, the time unit of its points and the units of its marks.
void write_date_units(XmlWriter& xml, PartSink& sink, const gs::GenObject& axis) {
    // The automatic flag defaults to off for a date axis and to on for a category axis, since a
    // reader could otherwise go by the data and choose another kind of axis.
    axis_flag(xml, &axis, "auto", false);
    int64_t offset = integer(axis, prop::LabelOffset, 100);
    if (!left_out(&axis, "lblOffset", prop::LabelOffset))
        val(xml, "c:lblOffset", within(offset, int64_t{0}, int64_t{1000}, axis, prop::LabelOffset, sink) ? offset : 100);
    if (const char* base = token_of(axis, prop::BaseUnitScale, en::TimeUnitType::xml)) val(xml, "c:baseTimeUnit", base);
    // The two rounds differ only in their names: each writes the unit's number and then the unit
    // of time it counts in. The number is left out while it is automatic or not above 0, while the
    // time unit is written whenever it is set.
    for (auto [unit, automatic, scale, element, time] :
         {std::tuple{field::MajorUnit, field::IsAutomaticMajorUnit, prop::MajorUnitScale, "c:majorUnit", "c:majorTimeUnit"},
          std::tuple{field::MinorUnit, field::IsAutomaticMinorUnit, prop::MinorUnitScale, "c:minorUnit", "c:minorTimeUnit"}}) {
        if (!model::get_or(axis, automatic, true) && model::get_or(axis, unit, 1) > 0)
            val(xml, element, number_text(model::get_or(axis, unit, 1)));
        if (const char* token = token_of(axis, scale, en::TimeUnitType::xml)) val(xml, time, token);
    }
}

void write_axis(XmlWriter& xml, PartSink& sink, const char* element, int64_t id, int64_t cross, const char* position,
                const gs::GenObject* axis, const gs::GenObject* other, bool value, bool xy, bool primary = false,
                bool far = false) {
    // Writes any of the four kinds of axis, as the element order is common to them and only the
    // tail differs. `axis` may be null and then gives the defaults, except for a c:dateAx:
    // write_axes() chooses that kind only when it has an axis object, and the tail relies on it.
    xml.open(element);
    val(xml, "c:axId", id);
    write_scaling(xml, axis);
    if (!left_out(axis, "delete", prop::IsVisible)) val_bool(xml, "c:delete", axis && !model::get_or(*axis, field::IsVisible, true));
    val(xml, "c:axPos", axis_position(axis, position));
    // Gridlines as the axis shows them; with no axis, major ones on the primary value axis.
    const bool primary_value = value && std::string(element) == "c:valAx" && primary;
    for (auto [major, lines, name] : {std::tuple{true, field::MajorGridLinesFormat, "c:majorGridlines"},
                                      std::tuple{false, field::MinorGridLinesFormat, "c:minorGridlines"}}) {
        if (!(axis ? ch::shows_gridlines(*axis, major) : major && primary_value)) continue;
        Gen format = axis ? model::get(*axis, lines) : nullptr;
        Gen line = format ? model::get(*format, field::Line) : nullptr;
        // Gridlines without a line format are written as an empty element. The element alone says
        // that the gridlines are shown, and the reader picks their look.
        if (!line) {
            xml.leaf(name);
            continue;
        }
        xml.open(name).open("c:spPr");
        write_line(xml, sink, *line);
        xml.close().close();
    }
    if (axis && model::get(*axis, field::HasTitle)) write_title(xml, sink, model::property(*axis, prop::Title).get());
    gs::Value format = axis ? axis->get(prop::NumberFormat) : gs::Value{};
    if (auto* code = std::get_if<std::u16string>(&format); code && !code->empty())
        xml.open("c:numFmt").attr("formatCode", utf16_to_utf8(*code)).attr_bool("sourceLinked", axis && model::get(*axis, field::IsNumberFormatLinkedToSource)).close();
    if (!left_out(axis, "majorTickMark", prop::MajorTickMark)) val(xml, "c:majorTickMark", tick_mark(axis, prop::MajorTickMark, "out"));
    if (!left_out(axis, "minorTickMark", prop::MinorTickMark)) val(xml, "c:minorTickMark", tick_mark(axis, prop::MinorTickMark, "none"));
    const char* label_position = axis ? token_of(*axis, prop::TickLabelPosition, en::TickLabelPositionType::xml) : nullptr;
    if (!left_out(axis, "tickLblPos", prop::TickLabelPosition)) val(xml, "c:tickLblPos", label_position ? label_position : "nextTo");
    if (axis) {
        write_shape_properties(xml, sink, *axis);
        // The angle is passed only if it has been set, and not-a-number stands for unset. A set
        // angle of 0 thus reaches the file and keeps the labels level, which an unset one leaves
        // to the reader.
        write_text_format(xml, sink, *axis, axis->has(prop::TickLabelRotationAngle)
                                                ? static_cast<double>(model::get(*axis, field::TickLabelRotationAngle)) : NAN);
    }
    val(xml, "c:crossAx", cross);
    const gs::GenObject* crossing = axis;
    // (a `far` axis, across the plot from the first, at the categories' end unless it says otherwise)
    const int64_t fallback = far ? en::CrossesType::Maximum : en::CrossesType::AxisCrossesAtZero;
    int64_t crosses = crossing ? integer(*crossing, prop::CrossType, fallback) : fallback;
    if (crosses == en::CrossesType::Custom)
        val(xml, "c:crossesAt", number_text(model::get(*crossing, field::CrossAt)));
    else if (crossing && crossing->has(prop::CrossAt))  // held where the axis crosses at a value alone
        within(model::get(*crossing, field::CrossAt), 0.0, 0.0, *crossing, prop::CrossAt, sink);
    else if (!left_out(axis, "crosses", prop::CrossType))
        val(xml, "c:crosses", crosses == en::CrossesType::Maximum ? "max"
                              : axis && !axis->has(prop::CrossType) && model::get_or(*axis, field::CrossesMinimum, false)
                                  ? "min"
                                  : "autoZero");
    if (std::string(element) == "c:dateAx") {
        write_date_units(xml, sink, *axis);
    } else if (std::string(element) == "c:catAx") {
        axis_flag(xml, axis, "auto", true);
        axis_value(xml, axis, "lblAlgn", "ctr");
        // An offset outside 0 to 1000 is replaced by 100. With no axis object the range check is
        // passed over, as there is nothing it could report on.
        int64_t offset = axis ? integer(*axis, prop::LabelOffset, 100) : 100;
        if (!left_out(axis, "lblOffset", prop::LabelOffset))
            val(xml, "c:lblOffset", !axis || within(offset, int64_t{0}, int64_t{1000}, *axis, prop::LabelOffset, sink) ? offset : 100);
        // a spacing of 0 is none; one beyond the element's range is left out
        int64_t skip = axis ? integer(*axis, prop::TickLabelSpacing, 0) : 0;
        if (skip >= 1 && !model::get(*axis, field::IsAutomaticTickLabelSpacing) &&
            within(skip, int64_t{1}, int64_t{32767}, *axis, prop::TickLabelSpacing, sink))
            val(xml, "c:tickLblSkip", skip);
        if (int64_t marks = axis ? integer(*axis, prop::TickMarksSpacing, 0) : 0;
            marks >= 1 && within(marks, int64_t{1}, int64_t{32767}, *axis, prop::TickMarksSpacing, sink))
            val(xml, "c:tickMarkSkip", marks);
        axis_value(xml, axis, "noMultiLvlLbl", nullptr);
    } else if (std::string(element) == "c:valAx") {
        // where the value axis crosses the categories: the category axis' own where it has one
        if (!xy && other && other->has(prop::AxisBetweenCategories))
            val(xml, "c:crossBetween", model::get(*other, field::AxisBetweenCategories) ? "between" : "midCat");
        else
            axis_value(xml, axis, "crossBetween", xy ? "midCat" : "between");
        // The unit is written only while it is not automatic, so the one a reader works out for
        // itself stays free to follow the data.
        if (axis && !model::get_or(*axis, field::IsAutomaticMajorUnit, true)) val(xml, "c:majorUnit", number_text(model::get_or(*axis, field::MajorUnit, 1)));
        if (axis && !model::get_or(*axis, field::IsAutomaticMinorUnit, true)) val(xml, "c:minorUnit", number_text(model::get_or(*axis, field::MinorUnit, 1)));
        if (const char* unit = axis ? token_of(*axis, prop::DisplayUnit, en::DisplayUnitType::xml) : nullptr)
            xml.open("c:dispUnits").open("c:builtInUnit").attr("val", unit).close().close();
        else if (axis && axis->has(prop::DisplayUnit) && integer(*axis, prop::DisplayUnit, 0) == en::DisplayUnitType::CustomValue)
            xml.open("c:dispUnits").open("c:custUnit").attr("val", 1).close().close();  // the model keeps no factor
    }
    write_ext(xml, sink, axis);
    xml.close();
}

// Both axes name each other as the crossing axis, and the series axis names the value axis. With
// horizontal bars the sides are exchanged: the category axis stands at the left and the value axis
// at the bottom. For scatter and bubble charts the horizontal axis is a value axis too.
void write_axes(XmlWriter& xml, PartSink& sink, gs::GenObject& chart, const cx::TypeXml& t, bool xy, const AxisIds& ids) {
    Gen axes = model::get(chart, field::Axes);
    Gen horizontal = axes ? model::get(*axes, field::HorizontalAxis) : nullptr;
    const char* category = horizontal && model::get(*horizontal, field::CategoryAxisType) == en::CategoryAxisType::Date ? "c:dateAx" : "c:catAx";
    Gen vertical = axes ? model::get(*axes, field::VerticalAxis) : nullptr;
    Gen series_axis = axes ? model::get(*axes, field::SeriesAxis) : nullptr;
    bool bars = t.bar_dir && std::string(t.bar_dir) == "bar";
    write_axis(xml, sink, xy ? "c:valAx" : category, ids.category, ids.value, bars ? "l" : "b", horizontal.get(), vertical.get(), xy, xy);
    write_axis(xml, sink, "c:valAx", ids.value, ids.category, bars ? "b" : "l", vertical.get(), horizontal.get(), true, xy, true);
    if (t.axes == 3) write_axis(xml, sink, "c:serAx", ids.series, ids.value, "b", series_axis.get(), nullptr, false, false);
}

// The second pair of axes: the value axis across the plot from the first one.
void write_second_axes(XmlWriter& xml, PartSink& sink, gs::GenObject& chart, const cx::TypeXml& t, bool xy, const AxisIds& ids) {
    // The value axis is written with `far` set, which makes it cross at the maximum, and its side
    // is opposite the first one's: right instead of left, or top for horizontal bars. The order of
    // the two does not matter to the reader, which finds them by their ids.
    Gen axes = model::get(chart, field::Axes);
    Gen horizontal = axes ? model::get(*axes, field::SecondaryHorizontalAxis) : nullptr;
    Gen vertical = axes ? model::get(*axes, field::SecondaryVerticalAxis) : nullptr;
    bool bars = t.bar_dir && std::string(t.bar_dir) == "bar";
    write_axis(xml, sink, "c:valAx", ids.second_value, ids.second_category, bars ? "t" : "r", vertical.get(), horizontal.get(), true, xy,
               false, true);
    write_axis(xml, sink, xy ? "c:valAx" : "c:catAx", ids.second_category, ids.second_value, bars ? "r" : "b", horizontal.get(), vertical.get(), xy, xy);
}

// The series by the chart element that holds them and the axes they stand
// on, in the order of their first series.
std::vector<Group> groups_of(gs::GenObject& chart, gs::GenObject& data, PartSink& sink) {
    // The chart's type comes from the first of the two properties that is set, else it is a
    // clustered column, and a series without a type of its own takes the chart's. The replacements
    // made here, for a type or a second axis the part cannot hold, affect only what is written and
    // leave the model alone.
    int64_t chart_type = integer(chart, prop::Type, integer(chart, prop::ChartType, en::ChartType::ClusteredColumn));
    std::vector<Group> groups;
    for (const Gen& series : model::objects(*model::collection(data, prop::Series, ch::kSeriesList))) {
        int64_t type = integer(*series, prop::Type, chart_type);
        if (!cx::type_xml(type).element) {
            sink.warn("chart type the chart part cannot hold (written as a clustered column chart)");
            type = en::ChartType::ClusteredColumn;
        }
        bool secondary = model::get(*series, field::PlotOnSecondAxis);
        if (secondary && !holds_second_axes(cx::type_xml(type))) {
            sink.warn("series on a second axis of a chart type without one (written on the first)");
            secondary = false;
        }
        // A group is found by type and axis pair, and a new one goes to the end, so the elements
        // appear in the order in which their first series stand. A later series joins an earlier
        // group even if others lie between, and its c:order still tells its place.
        auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.type == type && g.secondary == secondary; });
        if (same == groups.end()) groups.push_back({type, {series}, secondary});
        else same->series.push_back(series);
    }
    // Second axes stand beside first ones.
    if (std::none_of(groups.begin(), groups.end(), [](const Group& g) { return !g.secondary && cx::type_xml(g.type).axes > 0; }) &&
        std::any_of(groups.begin(), groups.end(), [](const Group& g) { return g.secondary; })) {
        sink.warn("series all on a second axis (written on the first)");
        for (Group& g : groups) g.secondary = false;
    }
    // The result has at least one group, which chart_part() relies on when it takes the first
    // one's type for the axes. Without series it is an empty group of the chart's type.
    if (groups.empty()) {
        int64_t type = chart_type;
        if (!cx::type_xml(type).element) {
            sink.warn("chart type the chart part cannot hold (written as a clustered column chart)");
            type = en::ChartType::ClusteredColumn;
        }
        groups.push_back({type, {}});
    }
    return groups;
}

// What the chart part does not hold of a chart, each kind warned about once.
void warn_dropped(PartSink& sink, gs::GenObject& chart, gs::GenObject& data) {
    // Only reports, and changes nothing in the chart or in what is written. Both kinds of part
    // call it before they write their markup. When one of these settings becomes writable its
    // warning has to go from here.
    auto settings = has_settings;
    Gen title = model::get(chart, field::ChartTitle);
    if (!model::get(chart, field::HasTitle) && title && model::get(*title, field::TextFrameForOverriding))
        sink.warn("hidden chart title's text (not written)");
    if (!model::get_or(chart, field::HasLegend, true) && settings(model::get(chart, field::Legend))) sink.warn("hidden legend's settings (not written)");
    if (Gen shapes = model::get(chart, field::UserShapes))
        if (Gen list = model::get(*shapes, field::Shapes); list && list->item_count() > 0) sink.warn("chart's user shapes (not written)");
    if (Gen axes = model::get(chart, field::Axes))
        for (const char* slot : {prop::HorizontalAxis, prop::VerticalAxis, prop::SecondaryHorizontalAxis, prop::SecondaryVerticalAxis, prop::SeriesAxis})
            if (Gen axis = model::property(*axes, slot); axis && !model::get(*axis, field::HasTitle) && settings(model::property(*axis, prop::Title)))
                sink.warn("hidden axis title's settings (not written)");
    for (const Gen& series : model::objects(*model::collection(data, prop::Series, ch::kSeriesList))) {
        const char* element = cx::type_xml(integer(*series, prop::Type, en::ChartType::ClusteredColumn)).element;
        std::string_view kind = element ? element : "";
        bool markers = kind == "lineChart" || kind == "scatterChart" || kind == "radarChart";
        if (!markers && settings(model::get(*series, field::Marker))) sink.warn("series markers (not written)");
    }
}

// The data's workbook: embedded whole, or the external workbook it is linked to; the relationship's id.
std::string workbook_relation(PartSink& sink, gs::GenObject& data) {
    // Three outcomes: a link for a chart tied to an external workbook with a path, an empty id for
    // a chart that was read without any workbook, and otherwise an embedded part made from the
    // data. On an empty id the callers leave out the element for external data, so the file does
    // not refer to something that is not there.
    std::string external = text_of(data, prop::ExternalWorkbookPath);
    if (integer(data, prop::DataSourceType, en::ChartDataSourceType::InternalWorkbook) == en::ChartDataSourceType::ExternalWorkbook && !external.empty())
        return sink.add_external(rel::ole_object, external);
    if (data.has(ch::kReadWithoutWorkbook)) return {};
    return sink.add_packed_part("/ppt/embeddings/chartWorkbook", ".xlsx", kWorkbookContent, rel::package,
                                cx::workbook_to_write(data));
}

// What a chart space holds that the model does not read, by its place among the elements it writes.
constexpr const char* kSpaceHead = "c:chartSpace/head";                  // c:date1904, c:lang
constexpr const char* kSpaceBeforeChart = "c:chartSpace/beforeChart";    // c:clrMapOvr, c:pivotSource, c:protection
constexpr const char* kSpaceTail = "c:chartSpace/tail";                  // c:printSettings, c:userShapes
constexpr const char* kSpaceExtensions = "c:chartSpace/extLst";
constexpr const char* kSpaceNewerStyle = "c:chartSpace/c14:style";  // read from a choice requiring c14
constexpr const char* kAutoTitleKept = "c:chart/autoTitleDeleted=0";  // read with no title
constexpr const char* kC14 = "http://schemas.microsoft.com/office/drawing/2007/8/2/chart";
constexpr const char* kChartExtensions = "c:chart/extLst";

// Writes the whole part in the order of the schema, with the markup kept from the file put back at
// the places it was taken from. The relations a nested writer needs are added to the sink as it
// goes, so the part and its relations come from the same pass.
Bytes chart_part(PartSink& sink, gs::GenObject& chart) {
    XmlWriter xml;
    xml.open("c:chartSpace").attr("xmlns:c", ns::c).attr("xmlns:a", ns::a).attr("xmlns:r", ns::r);
    kept::write(xml, sink, chart, kSpaceHead);
    if (!absent(&chart, "roundedCorners", field::HasRoundedCorners.name))
        val_bool(xml, "c:roundedCorners", model::get(chart, field::HasRoundedCorners));
    if (const char* style = chart.has(prop::Style) ? en::StyleType::to_xml(integer(chart, prop::Style, 0)) : nullptr) {
        // the newer style as read, in its choice, while the style is the one read
        const bool newer = kept::holds(chart, kSpaceNewerStyle, style);
        if (newer) {
            xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
            xml.open("mc:Choice").attr("Requires", "c14").attr("xmlns:c14", kC14);
            kept::write(xml, chart, kSpaceNewerStyle, style);
            xml.close().open("mc:Fallback");
        }
        val(xml, "c:style", style);
        if (newer) xml.close().close();
    }
    kept::write(xml, sink, chart, kSpaceBeforeChart);
    xml.open("c:chart");
    bool has_title = model::get(chart, field::HasTitle);
    if (has_title) write_title(xml, sink, model::get(chart, field::ChartTitle).get());
    // a chart read with no title and its automatic title not deleted keeps saying so while it has none
    val_bool(xml, "c:autoTitleDeleted", !has_title && kept::noted(chart, kAutoTitleKept).empty());
    cx::write_view3d(xml, chart, [&](std::string_view what) { sink.warn(what); },
                     [&](const gs::GenObject& wall) { write_shape_properties(xml, sink, wall); });
    // A chart without data is given that of a new chart of its type before it is written. This
    // changes the chart itself, so it must come before the warnings, the groups and the axis ids
    // are worked out.
    Gen data = model::get(chart, field::ChartData);
    if (!data) {
        ch::fill_new_chart(chart, integer(chart, prop::ChartType, en::ChartType::ClusteredColumn));
        data = model::get(chart, field::ChartData);
    }
    warn_dropped(sink, chart, *data);
    std::vector<Group> groups = groups_of(chart, *data, sink);
    xml.open("c:plotArea");
    cx::write_layout(xml, sink, model::get(chart, field::PlotArea).get());
    std::size_t index = 0;
    const AxisIds ids = axis_ids_of(chart);
    bool axes = false, xy = false, second_axes = false, second_xy = false;
    // The axes take their shape, such as which way the bars lie, from the first group that stands
    // on them. Both start from the first group, which exists in any case, and are replaced below
    // at the first group that really has axes.
    cx::TypeXml axis_type = cx::type_xml(groups.front().type), second_type = axis_type;
    for (const Group& group : groups) {
        cx::TypeXml t = cx::type_xml(group.type);
        // A stock chart with volume is one group in the model but two elements in the file. The
        // first series goes into a column chart on the first axes and the rest into the stock
        // chart on the second. read_chart_space() joins them again when it finds exactly one
        // column series beside the stock chart.
        if (cx::has_volume(group.type) && !group.series.empty()) {
            // The volume is a column series beside the price series.
            write_group(xml, sink, *data, Group{en::ChartType::ClusteredColumn, {group.series.front()}}, cx::type_xml(en::ChartType::ClusteredColumn), index, ids);
            // the prices on the second pair of axes, their values at the right
            write_group(xml, sink, *data, Group{group.type, {group.series.begin() + 1, group.series.end()}, true}, t, index, ids);
            if (!second_axes) second_type = t;
            second_axes = true;
        } else {
            write_group(xml, sink, *data, group, t, index, ids);
        }
        ch::TypeInfo info = ch::type_info(group.type);
        bool scatter = info.shape == ch::Shape::scatter || info.shape == ch::Shape::bubble;
        if (group.secondary) {
            if (!second_axes) second_type = t;
            second_axes = true;
            second_xy = second_xy || scatter;
        } else if (t.axes > 0) {
            if (!axes) axis_type = t;
            axes = true;
            xy = xy || scatter;
        }
    }
    // Axes may only follow after all chart elements, so the loop above just notes which pairs are
    // needed. A chart of pies alone has neither.
    if (axes) write_axes(xml, sink, chart, axis_type, xy, ids);
    if (second_axes) write_second_axes(xml, sink, chart, second_type, second_xy, ids);
    cx::write_data_table(xml, chart);
    if (Gen area = model::get(chart, field::PlotArea)) {
        write_shape_properties(xml, sink, *area);
        write_ext(xml, sink, area.get());
    }
    xml.close();  // plotArea
    if (model::get_or(chart, field::HasLegend, true)) {
        xml.open("c:legend");
        Gen legend = model::get(chart, field::Legend);
        // The position is turned into its token and falls back to the right when the number is
        // none the table knows, so c:legendPos has a value in any case.
        int64_t position = legend ? integer(*legend, prop::Position, en::LegendPositionType::Right) : en::LegendPositionType::Right;
        const char* token = en::LegendPositionType::to_xml(position);
        val(xml, "c:legendPos", token ? token : en::LegendPositionType::to_xml(en::LegendPositionType::Right));
        Gen entries = legend ? model::get(*legend, field::Entries) : nullptr;
        std::vector<Gen> listed = entries ? model::objects(*entries) : std::vector<Gen>{};
        // Only hidden entries are written, by their place in the list. Entries that are shown need
        // no element, as a reader shows whatever is not deleted.
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (model::get(*listed[i], field::Hide)) xml.open("c:legendEntry").open("c:idx").attr("val", static_cast<uint64_t>(i)).close().open("c:delete").attr_bool("val", true).close().close();
        cx::write_layout(xml, sink, legend.get());
        val_bool(xml, "c:overlay", legend && model::get(*legend, field::Overlay));
        if (legend) {
            write_shape_properties(xml, sink, *legend);
            write_text_format(xml, sink, *legend);
            write_ext(xml, sink, legend.get());
        }
        xml.close();
    }
    val_bool(xml, "c:plotVisOnly", model::get_or(chart, field::PlotVisibleCellsOnly, true));
    // The file's silence is kept only while the property is not set. A chart made anew states its
    // choice, gaps unless another was chosen.
    if (const char* blanks = en::DisplayBlanksAsType::to_xml(integer(chart, prop::DisplayBlanksAs, en::DisplayBlanksAsType::Gap));
        blanks && !absent(&chart, "dispBlanksAs", prop::DisplayBlanksAs))
        val(xml, "c:dispBlanksAs", blanks);
    if (std::optional<bool> over = held_bool(chart, prop::ShowDataLabelsOverMaximum)) val_bool(xml, "c:showDLblsOverMax", *over);
    write_ext(xml, sink, &chart, {}, kChartExtensions);
    xml.close();  // chart
    write_chart_area(xml, sink, chart);
    write_text_format(xml, sink, chart);
    // The reference to the workbook comes after the chart, its area and its text format. Updating
    // by itself is switched off, so opening the file does not make a reader reload the data.
    if (std::string book = workbook_relation(sink, *data); !book.empty()) {
        xml.open("c:externalData").attr("r:id", book);
        val_bool(xml, "c:autoUpdate", false);
        xml.close();
    }
    kept::write(xml, sink, chart, kSpaceTail);
    write_ext(xml, sink, &chart, {}, kSpaceExtensions);
    xml.close();  // chartSpace
    return xml.finish();
}

// ---------------------------------------------------------------- reading

struct Source {
    // One source as the file gives it, before its cells are looked up. The points are already
    // spread out to their indexes, so position i belongs to point i and a gap is an empty value.
    // Both kinds of part fill this form, so the cells are found by the same code for both.
    std::string formula;
    std::vector<gs::Value> points;  // by index; none where the cache has no point
    bool text = false;
    std::string format;  // the cache's format code
    LevelPoints levels;  // grouped categories' levels after the first
};

void read_cache(const XmlNode& cache, bool text, Source& out, PartSource& source) {
    // Without a c:ptCount the count starts at 0 and grows to the highest index plus one: points 0,
    // 1 and 4 give 5. Indexes from 65536 on are ignored in that search, so a single odd index
    // cannot ask for a huge list.
    int64_t count = cache.child(ns::c, "ptCount") ? cache.child(ns::c, "ptCount").int_attr("val").value_or(0) : 0;
    // a cache without its count holds as many points as its last one says
    if (!cache.child(ns::c, "ptCount"))
        for (const XmlNode& pt : cache.children(ns::c, "pt"))
            if (auto idx = pt.int_attr("idx"); idx && *idx >= count && *idx < static_cast<int64_t>(kMaxPoints)) count = *idx + 1;
    // The count comes from the file and decides how much memory is taken, so it is checked against
    // 65536 and charged to the load's budget before the list is made. A file could otherwise
    // declare many points in a few bytes.
    if (count < 0 || static_cast<std::size_t>(count) > kMaxPoints) corrupt_package("a chart's point count is out of range");
    // the slots a cache declares cost as much as the elements of a load, present or not
    ReadBudget::charge_elements(static_cast<uint64_t>(count));
    out.points.assign(static_cast<std::size_t>(count), gs::Value{});
    out.text = text;
    if (XmlNode code = cache.child(ns::c, "formatCode")) out.format = code.text();
    for (const XmlNode& pt : cache.children(ns::c, "pt")) {
        auto idx = pt.int_attr("idx");
        // A point outside the declared count is reported and dropped, and the others are still
        // read. The count thus stands for all that follows, and no index can reach past the list.
        if (!idx || *idx < 0 || *idx >= count) {
            source.warn("chart point outside its point count");
            continue;
        }
        XmlNode v = pt.child(ns::c, "v");
        std::string t = v ? v.text() : "";
        // Text is taken as it is. A number that cannot be parsed leaves its slot empty, so the
        // point becomes a gap and not a 0.
        if (text) {
            out.points[static_cast<std::size_t>(*idx)] = utf8_to_utf16(t);
        } else if (auto number = parse_number(t)) {
            out.points[static_cast<std::size_t>(*idx)] = *number;
        }
    }
}

// Tries the forms in turn and stops at the first one present: a reference, literal points, levels
// of categories, and a bare c:v as series names have it. Nothing is returned when the holder is
// missing or holds none of these. A reference without a cache still gives its formula, with no
// points.
std::optional<Source> read_source(const XmlNode& holder, PartSource& source) {
    if (!holder) return std::nullopt;
    Source out;
    for (const char* kind : {"strRef", "numRef"}) {
        if (XmlNode ref = holder.child(ns::c, kind)) {
            bool text = kind[0] == 's';
            if (XmlNode f = ref.child(ns::c, "f")) out.formula = f.text();
            if (XmlNode cache = ref.child(ns::c, text ? "strCache" : "numCache")) read_cache(cache, text, out, source);
            return out;
        }
    }
    for (const char* kind : {"strLit", "numLit"})
        if (XmlNode lit = holder.child(ns::c, kind)) {
            read_cache(lit, kind[0] == 's', out, source);
            return out;
        }
    if (XmlNode multi = holder.child(ns::c, "multiLvlStrRef")) {
        // the categories' level first, then the levels that group them
        if (XmlNode f = multi.child(ns::c, "f")) out.formula = leaf_formula(f.text());
        if (XmlNode cache = multi.child(ns::c, "multiLvlStrCache")) {
            // the levels hold points of the cache's count
            read_cache(cache, true, out, source);
            std::vector<XmlNode> levels = cache.children(ns::c, "lvl");
            for (std::size_t k = 0; k < levels.size(); ++k) {
                if (k) out.levels.emplace_back();
                for (const XmlNode& pt : levels[k].children(ns::c, "pt")) {
                    auto idx = pt.int_attr("idx");
                    XmlNode v = pt.child(ns::c, "v");
                    if (!idx || *idx < 0 || *idx >= static_cast<int64_t>(out.points.size()) || !v) {
                        source.warn("chart point outside its point count");
                        continue;
                    }
                    if (k) out.levels.back().emplace_back(*idx, utf8_to_utf16(v.text()));
                    else out.points[static_cast<std::size_t>(*idx)] = utf8_to_utf16(v.text());
                }
            }
        }
        return out;
    }
    if (XmlNode v = holder.child(ns::c, "v")) {
        out.points.push_back(utf8_to_utf16(v.text()));
        out.text = true;
        return out;
    }
    return std::nullopt;
}

// A read chart's embedded workbook: kept packed as read, unless the chart's caches
// disagree over a cell (then read with the chart, `eager`).
struct ReadWorkbook {
    // `eager` goes in and the other two come out. `kept` holds the packed workbook when it was not
    // opened, and `disagree` says that two sources gave one cell different values.
    // read_chart_model() reads the chart once more only when both came out.
    bool eager = false;
    std::optional<Bytes> kept;
    bool disagree = false;
};

// The builder of a read chart's data: cells of the first worksheet.
class DataBuilder {
public:
    // Holds references to the data, the part and the workbook state, so it may live only as long
    // as the one reading that made it. Call read_external_data() before the first cells(): whether
    // the cells are filled from the caches or compared with them depends on it.
    DataBuilder(gs::GenObject& data, PartSource& source, ReadWorkbook& workbook)
        : m_data(data), m_source(source), m_workbook(workbook) {}
    // The workbook was read whole: its cells keep their values and formulas.
    void keep_cells() { m_keep = m_named = true; }
    // Points about to be made: a chart of more than kMaxChartPoints is damaged.
    void spend(std::size_t points) {
        // Adds up over all series and fails as soon as the sum passes the limit. Callers call it
        // before they make the points, so a damaged file is refused before the memory is taken.
        m_points += points;
        if (m_points > kMaxChartPoints) corrupt_package("a chart holds too many points");
    }
    // Needed between the counting pass and the real one. Without it the points counted beforehand
    // would be added to those being made, and a chart of half the allowed size would already be
    // refused.
    void reset_spent() { m_points = 0; }

    // The cells of a source's formula, one per point (none when the formula
    // names no row or column of that many cells in this workbook). With the
    // workbook kept, a point its cell does not hold is a literal (none);
    // else the cells take the points' values. `in_range`: the cells are of
    // the chart's data range (not a label range's).
    std::vector<std::optional<ch::CellRef>> cells(const Source& s, bool in_range = true) {
        // An empty result makes the whole source literal, and an empty entry makes just that point
        // literal. Otherwise the result has one cell for each point. Callers store it through
        // set_value(), which takes both cases.
        std::vector<std::optional<ch::CellRef>> refs;
        if (s.formula.empty()) return refs;
        std::u16string f = utf8_to_utf16(s.formula);
        // The sheet has to get its name before the formula is parsed. In a workbook made by this
        // read, a formula on the sheet "Sales" would otherwise name a sheet that does not exist.
        name_sheet(f);
        ch::RangeRef range;
        try {
            range = ch::parse_range_ref(workbook(), f, 0, true);
        } catch (const DotNetException&) {
            m_source.warn("chart data reference not understood (kept as literal values)");
            return refs;
        }
        int64_t rows = int64_t{range.last.row} - range.first.row + 1, columns = int64_t{range.last.column} - range.first.column + 1;
        // The range must be one row or one column with as many cells as points: B2:B5 fits four
        // points, while B2:C3 has four cells but is refused. Without any cached points one cell is
        // expected, which lets a series name with a formula and no cache still find its cell.
        std::size_t wanted = std::max<std::size_t>(1, s.points.size());
        if ((rows != 1 && columns != 1) || static_cast<std::size_t>(rows * columns) != wanted) {
            m_source.warn("chart data reference that does not match its points (kept as literal values)");
            return refs;
        }
        for (std::size_t i = 0; i < wanted; ++i)
            refs.push_back(rows == 1 ? ch::CellRef{range.first.sheet, range.first.row, range.first.column + static_cast<int32_t>(i)}
                                     : ch::CellRef{range.first.sheet, range.first.row + static_cast<int32_t>(i), range.first.column});
        std::shared_ptr<ch::Worksheet> sheet;  // the range's one sheet
        for (std::size_t i = 0; i < refs.size() && i < s.points.size(); ++i) {
            if (!sheet) sheet = sheet_at(refs[i]->sheet);
            Gen cell = sheet->cell(refs[i]->row, refs[i]->column, true);
            // With no workbook read, the caches are the only source of the cells. Several sources
            // may name the same cell, and when a later one brings another value the conflict is
            // recorded and the later value stays. read_chart_model() settles such a conflict by
            // reading again with the workbook opened.
            if (!m_keep) {
                gs::Value held = ch::cell_value(*cell);
                if (!std::holds_alternative<std::monostate>(held) && !cx::same_value(held, s.points[i])) m_workbook.disagree = true;
                // the cells of a workbook not read were made by this read, and hold no formula
                if (m_workbook.eager) ch::set_cell_value(*cell, s.points[i]);
                else cell->set(prop::Value, s.points[i]);
            } else if (!cx::same_value(ch::cell_value(*cell), s.points[i])) {
                refs[i].reset();
                continue;
            }
            // Reached only by points that really stand in a cell, since a point that became
            // literal has left the loop already. The range stored for the chart therefore does not
            // grow over cells whose values were turned down.
            if (in_range) note(*refs[i]);
        }
        return refs;
    }

    // Call it after the last source has been read, as it stores the smallest rectangle around all
    // cells noted so far. If every point is literal nothing is set.
    void store_range() {
        if (!m_any) return;
        model::set(m_data, field::RangeSheet, int64_t{0});
        model::set(m_data, field::RangeFirst, ch::encode(ch::CellRef{0, m_first.row, m_first.column}));
        model::set(m_data, field::RangeLast, ch::encode(ch::CellRef{0, m_last.row, m_last.column}));
    }

private:
    // The first sheet takes the name the data's first formula gives it.
    void name_sheet(const std::u16string& f) {
        // Acts once, on the first formula that names a sheet. One without an exclamation mark
        // changes nothing and leaves the chance to the next. A leading equals sign is skipped.
        std::size_t bang = f.rfind(u'!');
        if (m_named || bang == std::u16string::npos) return;
        std::u16string name = f.substr(f[0] == u'=' ? 1 : 0, bang - (f[0] == u'=' ? 1 : 0));
        if (name.size() >= 2 && name.front() == u'\'' && name.back() == u'\'') {
            std::u16string unquoted;
            // Takes off the outer apostrophes and turns each doubled one inside into one, so
            // 'Bob''s' becomes Bob's. The loop stops before the closing apostrophe, and the check
            // for a pair does not reach that far either.
            for (std::size_t i = 1; i + 1 < name.size(); ++i) {
                unquoted += name[i];
                if (name[i] == u'\'' && i + 2 < name.size() && name[i + 1] == u'\'') ++i;
            }
            name = unquoted;
        }
        if (!name.empty()) sheet_at(0)->set(prop::Name, name);
        m_named = true;
    }
    // The workbook and its sheets, found once a read (the read makes no other).
    gs::GenObject& workbook() {
        if (!m_book) m_book = ch::workbook_of(m_data);
        return *m_book;
    }
    // Remembers the sheet last used, as the sources of a chart mostly lie on one sheet and would
    // look it up point by point. The reference returned is the cached entry itself and changes
    // when another index is asked for, so cells() takes a copy.
    const std::shared_ptr<ch::Worksheet>& sheet_at(int32_t index) {
        if (!m_sheet || m_sheet_index != index) {
            m_sheet = ch::worksheet_at(workbook(), index);
            m_sheet_index = index;
        }
        return m_sheet;
    }
    // The first cell sets both corners, and each further one can only push them apart. Rows and
    // columns are widened independently, so the corners need not be cells that were noted
    // themselves.
    void note(const ch::CellRef& r) {
        if (!m_any) m_first = m_last = r;
        m_first.row = std::min(m_first.row, r.row), m_first.column = std::min(m_first.column, r.column);
        m_last.row = std::max(m_last.row, r.row), m_last.column = std::max(m_last.column, r.column);
        m_any = true;
    }
    gs::GenObject& m_data;
    PartSource& m_source;
    ReadWorkbook& m_workbook;
    bool m_named = false, m_any = false, m_keep = false;
    std::size_t m_points = 0;
    ch::CellRef m_first, m_last;
    Gen m_book;
    std::shared_ptr<ch::Worksheet> m_sheet;
    int32_t m_sheet_index = 0;
};

// A chart value (a point's value, x value, size) onto its cell or as a literal.
void set_value(gs::GenObject& value, const std::optional<ch::CellRef>& ref, const gs::Value& literal) {
    // A value is either on a cell or a literal, so the other property is removed before the new
    // one is set. Readers of the model check for a cell first, and a cell left behind would hide
    // the literal. An empty literal is stored as a number's literal and stands for a gap.
    if (ref) {
        value.remove(prop::Literal);
        model::set(value, field::CellRef, ch::encode(*ref));
        value.set(prop::DataSourceType, en::DataSourceType::Worksheet);
    } else {
        value.remove(prop::CellRef);
        value.set(prop::Literal, literal);
        value.set(prop::DataSourceType, std::holds_alternative<std::u16string>(literal) ? en::DataSourceType::StringLiterals : en::DataSourceType::DoubleLiterals);
    }
}

// Makes the format object only when there is a c:spPr, so a part without one stays without
// settings. The line is made only if a:ln is there, because a line object that exists would be
// written as one.
void read_shape_properties(const XmlNode& holder, PartSource& source, gs::GenObject& part, const char* format_type) {
    XmlNode sp_pr = holder.child(ns::c, "spPr");
    if (!sp_pr) return;
    Gen format = tx::sub_object(part, prop::Format, format_type);
    read_fill(sp_pr, source, *tx::sub_object(*format, prop::Fill, kFill));
    if (XmlNode ln = sp_pr.child(ns::a, "ln")) read_line(ln, source, *tx::sub_object(*format, prop::Line, kLine));
}

// Only an explicit symbol of "none" says that a series has no markers. A missing marker or a
// marker without a symbol counts as shown, since the type or the reader decides then.
bool has_markers(const XmlNode& ser) {
    XmlNode marker = ser.child(ns::c, "marker");
    XmlNode symbol = marker ? marker.child(ns::c, "symbol") : XmlNode{};
    return !(symbol && symbol.attr("val").value_or("") == "none");
}

std::string val_of(const XmlNode& parent, const char* element, const char* fallback) {
    XmlNode node = parent.child(ns::c, element);
    return node ? node.attr("val").value_or(fallback) : fallback;
}
// An element that is there without a val means true, as the schema has it for flags. The fallback
// is used only when the element is missing, so the caller states what its absence means.
bool bool_val(const XmlNode& parent, const char* element, bool fallback) {
    XmlNode node = parent.child(ns::c, element);
    return node ? node.bool_attr("val").value_or(true) : fallback;
}

void read_marker(const XmlNode& holder, PartSource& source, gs::GenObject& owner, bool markers_by_type) {
    XmlNode marker = holder.child(ns::c, "marker");
    if (!marker) return;
    // `markers_by_type` says whether the series' type shows markers. If it does not, a symbol of
    // "none" adds nothing and makes no marker object. If it does, "none" is a real setting and is
    // held. A marker with a size or a format is made in any case, but for a type without markers
    // it leaves the "none" out.
    std::string symbol = val_of(marker, "symbol", "");
    XmlNode size = marker.child(ns::c, "size");
    if ((symbol.empty() || (symbol == "none" && !markers_by_type)) && !size && !marker.child(ns::c, "spPr")) return;
    Gen made = tx::sub_object(owner, prop::Marker, "Velmora.Dudeze.Charts.Marker");
    if (symbol != "none" || markers_by_type) read_token(marker, "symbol", *made, prop::Symbol, en::MarkerStyleType::xml);
    if (symbol == "auto") kept::note(*made, kAutomaticSymbol, "1");
    if (auto v = size ? size.int_attr("val") : std::nullopt; v && *v >= 2 && *v <= 72) made->set(prop::Size, *v);
    read_shape_properties(marker, source, *made);
}

struct ReadGroup {
    XmlNode element;
    int64_t type;
};

// The ids of the axes a chart element's series stand on.
std::vector<int64_t> axis_ids(const XmlNode& element) {
    std::vector<int64_t> ids;
    for (const XmlNode& id : element ? element.children(ns::c, "axId") : std::vector<XmlNode>{})
        if (std::optional<int64_t> value = id.int_attr("val")) ids.push_back(*value);
    return ids;
}

// Collects all that tells the chart types apart into one description and lets type_of() find the
// type for it. The values differ from element to element, so the defaults are chosen by the
// element's name: "col" for the bars' direction, "box" for their shape, "marker" for a scatter
// chart without a style. A negative result means no type fits.
int64_t type_of_element(const XmlNode& element) {
    std::string name(element.local_name());
    std::string bar_dir = val_of(element, "barDir", "col"), grouping = val_of(element, "grouping", "");
    std::string shape = val_of(element, "shape", "box"), style;
    if (name == "scatterChart") style = val_of(element, "scatterStyle", "marker");
    if (name == "radarChart") style = val_of(element, "radarStyle", "standard");
    if (name == "ofPieChart") style = val_of(element, "ofPieType", "pie");
    bool markers = false, exploded = false;
    // One series with markers makes it a type with markers, and one with an explosion other than 0
    // makes it an exploded type. The types know only all or none, while the single series keep
    // their own settings as well.
    for (const XmlNode& ser : element.children(ns::c, "ser")) {
        markers = markers || has_markers(ser);
        exploded = exploded || val_of(ser, "explosion", "0") != "0";
    }
    if (name == "lineChart" && !bool_val(element, "marker", true)) markers = false;
    // A scatter chart may declare markers in its style while each series turns them off. It then
    // looks like lines alone and is read as that type. The declared style is noted by
    // read_group_settings(), so that a save can bring it back.
    if (name == "scatterChart" && !markers) {
        if (style == "lineMarker") style = "line";
        if (style == "smoothMarker") style = "smooth";
    }
    // A missing grouping means clustered for bars and standard for lines and areas. The grouping
    // is passed on below only for the elements that have one.
    if (grouping.empty()) grouping = name == "barChart" || name == "bar3DChart" ? "clustered" : "standard";
    bool is_bar = name == "barChart" || name == "bar3DChart";
    bool grouped = is_bar || name == "lineChart" || name == "line3DChart" || name == "areaChart" || name == "area3DChart";
    bool flag = name.rfind("surface", 0) == 0 ? bool_val(element, "wireframe", false) : bool_val(element, "bubble3D", false);
    // The description only points into the local strings above, which is fine because type_of()
    // gives back a number before they go.
    cx::TypeXml read{nullptr, is_bar ? bar_dir.c_str() : nullptr, grouped ? grouping.c_str() : nullptr,
                     name == "bar3DChart" ? shape.c_str() : nullptr, style.empty() ? nullptr : style.c_str(),
                     markers, exploded, flag};
    read.element = name.c_str();
    return cx::type_of(read);
}

// Whether a part's c:delete says it is deleted.
bool deleted(const XmlNode& holder) {
    XmlNode d = holder.child(ns::c, "delete");
    return d && d.bool_attr("val").value_or(true);
}

// The reference of a source's holder (c:strRef, c:numRef, c:multiLvlStrRef) when it gives a formula.
XmlNode formula_reference(const XmlNode& holder) {
    for (const char* kind : {"strRef", "numRef", "multiLvlStrRef"})
        if (XmlNode ref = holder ? holder.child(ns::c, kind) : XmlNode{}; ref && ref.child(ns::c, "f")) return ref;
    return {};
}

// `group_labels`: the c:dLbls of the series' chart element, which a series without its own shows.
Gen read_series(const XmlNode& ser, int64_t type, DataBuilder& builder, gs::GenObject& data, PartSource& source,
                bool& categories_read, const XmlNode& group_labels = XmlNode{}) {
    // Reads one series in full, from its name to its extensions, and adds it to the data at the
    // end. The order inside matters: the points have to exist before error bars, labels and single
    // point formats can be put on them by index.
    Gen series = ch::new_series(type);
    ch::TypeInfo info = ch::type_info(type);
    if (auto name = read_source(ser.child(ns::c, "tx"), source)) {
        auto refs = builder.cells(*name);
        Gen value = model::property(*series, prop::Name);
        gs::Value text = name->points.empty() ? gs::Value{std::u16string()} : name->points.front();
        // A name in a cell is held as a packed item of the value, the form that single_ref() looks
        // up when the chart is written. Otherwise the text becomes a literal, and the file's
        // reference is kept beside it for as long as the text stays the same.
        if (!refs.empty() && refs.front()) {
            value->set_items({gs::Value(ch::encode(*refs.front()))});
            value->set(prop::DataSourceType, en::DataSourceType::Worksheet);
        } else {
            value->set(prop::Literal, std::u16string(ch::text_of_value(text)));
            if (XmlNode ref = formula_reference(ser.child(ns::c, "tx")))
                kept::keep(*series, reference_place("c:tx"), {ref}, utf16_to_utf8(ch::text_of_value(ch::chart_value_now(*value))));
        }
    }
    cx::TypeXml t = cx::type_xml(type);
    read_shape_properties(ser, source, *series);
    // markers alone imply the series' no line
    if (t.element && std::string_view(t.element) == "scatterChart" && t.style && std::string_view(t.style) == "marker") {
        XmlNode sp_pr = ser.child(ns::c, "spPr");
        XmlNode ln = sp_pr ? sp_pr.child(ns::a, "ln") : XmlNode{};
        std::vector<XmlNode> inside = ln ? ln.children() : std::vector<XmlNode>{};
        // A line that says nothing but "none" is what write_series() adds for a scatter type of
        // markers alone. Held as a setting it would remain when the user changes the type to one
        // with lines, and no line would show. A line that has a width or anything else inside is
        // left alone.
        if (ln && !ln.attr("w") && inside.size() == 1 && inside.front().is(ns::a, "noFill"))
            if (Gen format = model::get(*series, field::Format)) format->remove(prop::Line);
    }
    read_marker(ser, source, *series, t.markers || (t.style && std::string_view(t.style).find("arker") != std::string_view::npos));
    // The type is stored as the note's text, so write_series() can tell whether the series is
    // still of the type it was read as. Only then is the marker left out again.
    if (!ser.child(ns::c, "marker")) kept::note(*series, kNoMarker, std::to_string(type));
    if (XmlNode invert = ser.child(ns::c, "invertIfNegative")) model::set(*series, field::InvertIfNegative, invert.bool_attr("val").value_or(true));
    read_token(ser, "shape", *series, prop::Bar3DShape, en::ChartShapeType::xml);
    if (auto explosion = ser.child(ns::c, "explosion") ? ser.child(ns::c, "explosion").int_attr("val") : std::nullopt)
        if (*explosion >= 0 && *explosion <= 400) model::set(*series, field::Explosion, *explosion);
    if (XmlNode smooth = ser.child(ns::c, "smooth")) model::set(*series, field::Smooth, smooth.bool_attr("val").value_or(true));
    // A series without labels of its own shows those of its group, so the model gets them on the
    // series, marked as coming from the group. Extensions are kept only for its own labels, since
    // the group's element is kept whole elsewhere. Deleted labels are not read at all.
    XmlNode labels = ser.child(ns::c, "dLbls");
    const bool own_labels = bool(labels);
    if (!labels) labels = group_labels;
    if (labels && !deleted(labels)) {
        Gen collection = tx::sub_object(*series, prop::Labels, kLabels);
        Gen format = tx::sub_object(*collection, prop::DefaultDataLabelFormat, kLabelFormat);
        read_label_format(labels, source, *format);
        read_label_extensions(labels, *format);
        if (own_labels) keep_ext(*collection, labels, source, cells_guard(format.get()));
        else kept::note(*collection, kFromGroup, "1");
    }
    bool xy = info.shape == ch::Shape::scatter || info.shape == ch::Shape::bubble;
    struct Slot {
        // One data slot of the series while it is being read. The cells are empty if the source
        // turned out literal, and only then is the file's reference remembered in `unheld`.
        const char* element;
        const char* property;
        std::optional<Source> read;
        std::vector<std::optional<ch::CellRef>> refs;
        XmlNode unheld;  // a reference to no cells of the workbook, kept
    };
    std::vector<Slot> slots;
    if (xy) {
        slots.push_back({"xVal", prop::XValue});
        slots.push_back({"yVal", prop::YValue});
        if (info.shape == ch::Shape::bubble) slots.push_back({"bubbleSize", prop::BubbleSize});
    } else {
        slots.push_back({"val", prop::Value});
    }
    // The series gets as many points as its longest slot has. If there are five x values and three
    // y values, five points are made and the last two have an empty y.
    std::size_t count = 0;
    for (Slot& slot : slots) {
        slot.read = read_source(ser.child(ns::c, slot.element), source);
        if (slot.read && !slot.read->text && !slot.read->format.empty())
            series->set(format_property(slot.property), utf8_to_utf16(slot.read->format));
        if (slot.read) {
            slot.refs = builder.cells(*slot.read);
            if (slot.refs.empty()) slot.unheld = formula_reference(ser.child(ns::c, slot.element));
            count = std::max(count, slot.read->points.size());
        }
    }
    // Categories belong to the data and not to the series, so they are taken from the first series
    // that can have them. The flag is set even if that series has no c:cat, and later ones are not
    // asked then.
    if (!xy && !categories_read) {
        categories_read = true;
        if (auto categories = read_source(ser.child(ns::c, "cat"), source)) {
            if (!categories->text && !categories->format.empty() && categories->format != "General")
                model::set(data, field::CategoryFormat, utf8_to_utf16(categories->format));
            auto refs = builder.cells(*categories);
            Gen list = model::collection(data, prop::Categories, ch::kCategories);
            for (std::size_t i = 0; i < categories->points.size(); ++i) {
                Gen category = gs::make_object(ch::kCategory);
                model::set(*category, field::GroupingLevels, ObjectPtr(gs::make_object(ch::kCategoryLevels)));
                // A category with a cell takes its text from there, and one without holds the
                // cached value itself. Where the cells came out empty, all categories are literal,
                // and the reference is kept further down.
                if (i < refs.size() && refs[i]) model::set(*category, field::CellRef, ch::encode(*refs[i]));
                else category->set(prop::AsLiteral, categories->points[i]);
                list->add_item(ObjectPtr(category));
            }
            if (!categories->levels.empty()) {
                if (refs.empty()) source.warn("chart categories of several levels outside the workbook's cells (the last level kept)");
                else read_grouping_levels(categories->levels, refs, data, *list);
            }
        }
    }
    Gen points = model::get(*series, field::DataPoints);
    // Counted before the loop below makes a point, so a chart beyond the limit is refused first.
    // The count is that of the longest slot, because each index makes one point whatever the
    // number of slots.
    builder.spend(count);
    for (std::size_t i = 0; i < count; ++i) {
        Gen point = ch::new_point();
        for (const Slot& slot : slots) {
            if (!slot.read) continue;
            gs::Value literal = i < slot.read->points.size() ? slot.read->points[i] : gs::Value{};
            std::optional<ch::CellRef> ref = i < slot.refs.size() ? slot.refs[i] : std::nullopt;
            set_value(*model::property(*point, slot.property), ref, literal);
        }
        points->add_item(ObjectPtr(point));
    }
    // Has to wait until the points exist, since the guard is rendered from the series as it is
    // now, just as write_source() will do it later. Only the x values may count as text, which
    // matches the choice made there.
    for (const Slot& slot : slots)
        if (slot.unheld)
            kept::keep(*series, reference_place(std::string("c:") + slot.element), {slot.unheld},
                       literal_guard(point_column(*series, slot.property), std::string_view(slot.property) == prop::XValue));
    // The category reference is kept on each series that has one and not just on the first, as
    // each writes its own c:cat. It is of use only when none of the categories stands in a cell.
    if (XmlNode ref = xy ? XmlNode{} : formula_reference(ser.child(ns::c, "cat")); ref && !categories_in_cells(data))
        kept::keep(*series, reference_place("c:cat"), {ref}, literal_guard(category_column(data), true));
    // Custom error bar values, point by point.
    for (const XmlNode& bars : ser.children(ns::c, "errBars")) {
        XmlNode dir = bars.child(ns::c, "errDir");
        // Error bars without a direction are those of the y values. Plus and minus are sources of
        // their own, each with its own cells or literals, and either may be missing.
        bool x = dir && dir.attr("val").value_or("y") == "x";
        for (bool plus : {true, false}) {
            auto read = read_source(bars.child(ns::c, plus ? "plus" : "minus"), source);
            if (!read) continue;
            auto refs = builder.cells(*read);
            for (std::size_t i = 0; i < read->points.size(); ++i) {
                gs::Value item;
                // Amounts beyond the last point have nowhere to go and end the loop. Gaps are
                // passed over, so a point without an amount does not get an empty one, which would
                // count as given when the chart is written.
                if (!points->item(i, item)) break;
                Gen point = model::object_of(item);
                Gen values = point ? model::get(*point, field::ErrorBarsCustomValues) : nullptr;
                Gen value = values ? model::property(*values, x ? (plus ? prop::XPlus : prop::XMinus) : (plus ? prop::YPlus : prop::YMinus)) : nullptr;
                if (value && !std::holds_alternative<std::monostate>(read->points[i]))
                    set_value(*value, i < refs.size() ? refs[i] : std::nullopt, read->points[i]);
            }
        }
    }
    // The cells of the series' label range (c15:datalabelsRange) holding their cached texts, one per point:
    // a point's label takes its own, which its text's cell range field shows.
    std::vector<std::optional<ch::CellRef>> label_cells;
    for (const XmlNode& ext : ser.child(ns::c, "extLst") ? ser.child(ns::c, "extLst").children(nullptr, "ext") : std::vector<XmlNode>{})
        if (XmlNode range = ext.child(kC15, "datalabelsRange"); range && range.child(kC15, "f")) {
            // The label range has its formula and cache in an extension, so it is put together by
            // hand as an ordinary text source. It is looked up with `in_range` false: the cells
            // get their texts, but the chart's data range does not grow over them.
            Source cells;
            cells.formula = range.child(kC15, "f").text();
            if (XmlNode cache = range.child(kC15, "dlblRangeCache")) {
                read_cache(cache, true, cells, source);
                label_cells = builder.cells(cells, false);
            }
        }
    if (!label_cells.empty()) {
        std::string cells;
        // One entry for each point, each closed by a semicolon and empty where the point has no
        // cell. The positions therefore still tell the points apart when the text is taken to
        // pieces.
        for (const auto& ref : label_cells) cells += (ref ? std::to_string(ch::encode(*ref)) : std::string()) + ";";
        model::set(*series, field::LabelCells, utf8_to_utf16(cells));
    }
    // Goes over the labels of single points, taken from the series' own element or else from the
    // group's. Indexes without a point are skipped. A deleted label makes no label object, and its
    // element is kept on the point for write_labels().
    for (const XmlNode& label : labels ? labels.children(ns::c, "dLbl") : std::vector<XmlNode>{}) {
        auto idx = label.child(ns::c, "idx") ? label.child(ns::c, "idx").int_attr("val") : std::nullopt;
        gs::Value item;
        if (!idx || *idx < 0 || !points->item(static_cast<std::size_t>(*idx), item)) continue;
        Gen point = model::object_of(item);
        if (point && deleted(label)) kept::keep(*point, kDeletedLabel, {label}, source);
        if (!point || deleted(label)) continue;
        Gen made = tx::sub_object(*point, prop::Label, kDataLabel);
        cx::read_layout(label, *made);
        // its own text
        if (XmlNode rich = label.child(ns::c, "tx") ? label.child(ns::c, "tx").child(ns::c, "rich") : XmlNode{}) {
            Gen frame = gs::make_object(tx::kTextFrame);
            read_text_body(rich, source, *frame);
            model::set(*made, field::TextFrameForOverriding, ObjectPtr(frame));
        }
        if (static_cast<std::size_t>(*idx) < label_cells.size() && label_cells[*idx])
            model::set(*made, field::ValueFromCell, ObjectPtr(ch::cell_at(data, *label_cells[*idx])));
        Gen format = tx::sub_object(*made, prop::DataLabelFormat, kLabelFormat);
        read_label_format(label, source, *format);
        read_label_extensions(label, *format);
        // Comes last on purpose. The guard is rendered from the text and the format of the label,
        // and both have to be complete, or the extensions would already look outdated at the first
        // save.
        keep_ext(*made, label, source, label_guard(*made));
    }
    // Settings of single points, found by index. Those for points that do not exist are dropped
    // without a word. A value the model can hold goes into the point, and the extensions are kept
    // as they were.
    for (const XmlNode& d_pt : ser.children(ns::c, "dPt")) {
        auto idx = d_pt.child(ns::c, "idx") ? d_pt.child(ns::c, "idx").int_attr("val") : std::nullopt;
        gs::Value item;
        if (idx && *idx >= 0 && points->item(static_cast<std::size_t>(*idx), item))
            if (Gen point = model::object_of(item)) {
                read_shape_properties(d_pt, source, *point);
                if (XmlNode invert = d_pt.child(ns::c, "invertIfNegative"); invert && invert.bool_attr("val").value_or(true))
                    model::set(*point, field::InvertIfNegative, true);
                if (XmlNode bubble = d_pt.child(ns::c, "bubble3D")) {
                    model::set(*point, field::IsBubble3D, bubble.bool_attr("val").value_or(true));
                    // In another chart than a bubble chart the flag has no effect and the writer
                    // has no place for it from the model, so the element is kept too and goes back
                    // as it was read.
                    if (info.shape != ch::Shape::bubble) keep_children(*point, d_pt, kPointBubble, {"bubble3D"}, source);
                }
                if (auto explosion = d_pt.child(ns::c, "explosion") ? d_pt.child(ns::c, "explosion").int_attr("val") : std::nullopt)
                    if (*explosion > 0 && *explosion <= 400) model::set(*point, field::Explosion, *explosion);
                // Passes true whatever the type is, so a point that says "none" keeps that as a
                // setting. It may be the one point without a marker in a line that shows them.
                read_marker(d_pt, source, *point, true);
                keep_ext(*point, d_pt, source);
            }
    }
    cx::read_series_extras(ser, source, *series);
    keep_ext(*series, ser, source);
    // The series is added in the order in which the elements are read. read_chart_space() brings
    // the list into the order the chart gives once all of them are there.
    model::collection(data, prop::Series, ch::kSeriesList)->add_item(ObjectPtr(series));
    return series;
}

// A group's settings from its chart element, onto the model's group of its first series.
void read_group_settings(const XmlNode& element, gs::GenObject& group, const gs::GenObject* points) {
    std::string grouping = val_of(element, "grouping", "clustered");
    bool stacked = grouping == "stacked" || grouping == "percentStacked";
    for (auto [name, property, low, high] : {std::tuple{"gapWidth", prop::GapWidth, 0, 500}, std::tuple{"gapDepth", prop::GapDepth, 0, 500},
                                             std::tuple{"overlap", prop::Overlap, -100, 100},
                                             std::tuple{"firstSliceAng", prop::FirstSliceAngle, 0, 360},
                                             std::tuple{"holeSize", prop::DoughnutHoleSize, 10, 90},
                                             std::tuple{"secondPieSize", prop::SecondPieSize, 5, 200},
                                             std::tuple{"bubbleScale", prop::BubbleSizeScale, 0, 300}}) {
        XmlNode node = element.child(ns::c, name);
        // Numbers that do not parse or lie outside the element's range are ignored, and the model
        // keeps its default. The overlap of 100 on stacked bars is skipped, since the writer puts
        // it there for a model overlap of 0.
        std::optional<double> v = node ? parse_number(node.attr("val").value_or("")) : std::nullopt;
        if (!v || (stacked && std::string(property) == prop::Overlap && *v == 100)) continue;
        if (*v >= low && *v <= high) {
            // Keeps the kind of number the property already has. Some of these are held as
            // unsigned and some, such as the overlap with its negative values, as signed, and a
            // value of the other kind could be missed by code that asks for one of them.
            gs::Value kept = group.get(property);
            if (std::holds_alternative<uint64_t>(kept) && *v >= 0) group.set(property, static_cast<uint64_t>(*v));
            else group.set(property, static_cast<int64_t>(*v));
        }
    }
    if (XmlNode vary = element.child(ns::c, "varyColors")) {
        // only what differs from the type's own: pies vary, the others do not
        bool varied = vary.bool_attr("val").value_or(true);
        std::string_view name = element.local_name();
        bool pie = name == "pieChart" || name == "pie3DChart" || name == "ofPieChart" || name == "doughnutChart";
        if (varied != pie) model::set(group, field::IsColorVaried, varied);
    }
    read_token(element, "splitType", group, prop::PieSplitBy, en::PieSplitType::xml);
    if (XmlNode split = element.child(ns::c, "custSplit"); split && points) {
        // Each index is looked up among the first series' points, and one named twice is added
        // once. Without points to look in the list is skipped altogether.
        Gen chosen = model::collection(group, prop::PieSplitCustomPoints, ch::kPieSplitPoints);
        for (const XmlNode& at : split.children(ns::c, "secondPiePt")) {
            gs::Value item;
            auto idx = at.int_attr("val");
            if (!idx || *idx < 0 || !points->item(static_cast<std::size_t>(*idx), item)) continue;
            if (Gen point = model::object_of(item); point && model::position_of(*chosen, point.get()) < 0) chosen->add_item(ObjectPtr(point));
        }
    }
    if (auto position = parse_number(val_of(element, "splitPos", ""))) model::set(group, field::PieSplitPosition, *position);
    if (XmlNode marker = element.child(ns::c, "marker"); marker && element.local_name() == "lineChart")
        kept::note(group, kLineMarker, marker.bool_attr("val").value_or(true) ? "1" : "0");
    if (element.local_name() == "scatterChart")
        if (std::string style = val_of(element, "scatterStyle", ""); style == "lineMarker" || style == "smoothMarker")
            kept::note(group, kScatterStyle, style);
}

// A part's c:txPr into its text format.
void read_text_format(const XmlNode& holder, PartSource& source, gs::GenObject& part) {
    if (XmlNode text = holder.child(ns::c, "txPr"))
        read_text_properties(text, source, *tx::sub_object(part, prop::TextFormat, "Velmora.Dudeze.Charts.ChartTextFormat"),
                             "Velmora.Dudeze.Charts.ChartTextBlockFormat", "Velmora.Dudeze.Charts.ChartParagraphFormat",
                             "Velmora.Dudeze.Charts.ChartPortionFormat");
}

// Serves the chart's title and the titles of axes. Text that is not rich, such as a reference to a
// cell, gives no text frame. The text format has to be read before the clean-up at the end, which
// compares against it.
void read_title(const XmlNode& title, PartSource& source, gs::GenObject& into) {
    XmlNode rich = title.child(ns::c, "tx") ? title.child(ns::c, "tx").child(ns::c, "rich") : XmlNode{};
    if (rich) {
        Gen frame = gs::make_object(tx::kTextFrame);
        read_text_body(rich, source, *frame);
        model::set(into, field::TextFrameForOverriding, ObjectPtr(frame));
    }
    if (bool_val(title, "overlay", false)) model::set(into, field::Overlay, true);
    cx::read_layout(title, into);
    read_shape_properties(title, source, into);
    read_text_format(title, source, into);
    keep_ext(into, title, source);
    // a paragraph's default runs that are the text format's were written for other readers
    Gen frame = model::get(into, field::TextFrameForOverriding);
    if (Gen portion = frame ? title_portion(into) : nullptr)
        for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame)))
            if (Gen format = model::get(*paragraph, field::ParagraphFormat))
                if (Gen runs = model::get(*format, field::DefaultPortionFormat)) {
                    // Paragraph runs and the text format's portion are of different types, so the
                    // portion's values are first copied into an object of the runs' type. Only if
                    // the two are equal in full are the paragraph's defaults removed, which undoes
                    // what write_title() adds. Runs with even one difference are the author's and
                    // stay.
                    Gen same = gs::make_object(runs->type_name());  // the text format's values, of the runs' type
                    {
                        gs::OwnershipPause refers;
                        for (const auto& [name, value] : portion->properties()) same->set(name, value);
                    }
                    if (tx::same_format(runs.get(), same.get())) format->remove(prop::DefaultPortionFormat);
                }
}

void read_axis(const XmlNode& node, PartSource& source, gs::GenObject& chart, const char* slot) {
    // `slot` says which of the axes this becomes, and the object is made here if it is not there
    // yet. The notes are taken first, straight from the markup, and are independent of what the
    // rest reads.
    Gen axis = tx::sub_object(*tx::sub_object(chart, prop::Axes, kAxes), slot, kAxis);
    note_axis(node, source, *axis);
    if (node.is(ns::c, "dateAx")) {
        model::set(*axis, field::CategoryAxisType, en::CategoryAxisType::Date);
        read_token(node, "baseTimeUnit", *axis, prop::BaseUnitScale, en::TimeUnitType::xml);
        read_token(node, "majorTimeUnit", *axis, prop::MajorUnitScale, en::TimeUnitType::xml);
        read_token(node, "minorTimeUnit", *axis, prop::MinorUnitScale, en::TimeUnitType::xml);
    }
    if (XmlNode title = node.child(ns::c, "title")) {
        model::set(*axis, field::HasTitle, true);
        read_title(title, source, *tx::sub_object(*axis, prop::Title, kTitle));
    }
    if (XmlNode d = node.child(ns::c, "delete")) model::set(*axis, field::IsVisible, !d.bool_attr("val").value_or(true));
    // Gridlines where the file has them, with their line.
    for (auto [shown, lines, name] : {std::tuple{field::ShowMajorGridLines, prop::MajorGridLinesFormat, "majorGridlines"},
                                      std::tuple{field::ShowMinorGridLines, prop::MinorGridLinesFormat, "minorGridlines"}}) {
        XmlNode grid = node.child(ns::c, name);
        // Set in both directions, so gridlines the file does not have are switched off explicitly.
        // Left unset, a main axis might show the ones a new chart has.
        model::set(*axis, shown, static_cast<bool>(grid));
        XmlNode sp_pr = grid ? grid.child(ns::c, "spPr") : XmlNode{};
        if (XmlNode ln = sp_pr ? sp_pr.child(ns::a, "ln") : XmlNode{})
            read_line(ln, source, *tx::sub_object(*tx::sub_object(*axis, lines, kChartLines), prop::Line, kLine));
    }
    if (XmlNode scaling = node.child(ns::c, "scaling")) {
        if (XmlNode log = scaling.child(ns::c, "logBase")) {
            // The base must lie between 2 and 1000, the range the schema allows, or else the axis
            // stays linear. The flag and the base are set together, so there is no logarithmic
            // axis without a usable base.
            if (auto base = parse_number(log.attr("val").value_or("")); base && *base >= 2 && *base <= 1000) {
                model::set(*axis, field::IsLogarithmic, true);
                model::set(*axis, field::LogBase, *base);
            }
        }
        if (val_of(scaling, "orientation", "minMax") == "maxMin") model::set(*axis, field::IsPlotOrderReversed, true);
        for (auto [element, value, automatic] : {std::tuple{"max", prop::MaxValue, prop::IsAutomaticMaxValue},
                                                 std::tuple{"min", prop::MinValue, prop::IsAutomaticMinValue}})
            if (auto v = parse_number(val_of(scaling, element, ""))) {
                axis->set(value, *v);
                axis->set(automatic, false);
            }
    }
    if (XmlNode format = node.child(ns::c, "numFmt")) {
        model::set(*axis, field::NumberFormat, utf8_to_utf16(format.attr("formatCode").value_or("")));
        model::set(*axis, field::IsNumberFormatLinkedToSource, format.bool_attr("sourceLinked").value_or(false));
    }
    // Tick marks the file leaves out cross the axis (the schema's default) until set.
    for (auto [element, property, absent] : {std::tuple{"majorTickMark", prop::MajorTickMark, field::MajorTicksLeftOut},
                                             std::tuple{"minorTickMark", prop::MinorTickMark, field::MinorTicksLeftOut}}) {
        // The missing element is recorded in a flag of its own and not as a set mark, so the
        // writer can still see that the user has not chosen one. A mark the table does not know
        // sets neither.
        if (!node.child(ns::c, element)) model::set(*axis, absent, true);
        else if (std::optional<int64_t> mark = en::TickMarkType::from_xml(val_of(node, element, "cross"))) axis->set(property, *mark);
    }
    // A crossing at a value comes before the named ones, as an axis holds one or the other. The
    // minimum has no member of its own in the crossing type as read here and is held in a separate
    // flag, which write_axis() looks at only while no crossing type is set.
    if (auto at = parse_number(val_of(node, "crossesAt", ""))) {
        model::set(*axis, field::CrossType, en::CrossesType::Custom);
        model::set(*axis, field::CrossAt, *at);
    } else if (val_of(node, "crosses", "") == "max") {
        model::set(*axis, field::CrossType, en::CrossesType::Maximum);
    } else if (val_of(node, "crosses", "") == "min") {
        model::set(*axis, field::CrossesMinimum, true);
    }
    // The default of 100 is not stored. If the file spelled it out, the writer writes 100 again by
    // itself, since the element was not noted as left out.
    if (auto offset = parse_number(val_of(node, "lblOffset", "")); offset && *offset >= 0 && *offset <= 1000 && *offset != 100)
        model::set(*axis, field::LabelOffset, static_cast<uint64_t>(*offset));
    read_token(node, "tickLblPos", *axis, prop::TickLabelPosition, en::TickLabelPositionType::xml);
    read_shape_properties(node, source, *axis, "Velmora.Dudeze.Charts.AxisFormat");
    read_text_format(node, source, *axis);
    if (XmlNode body = node.child(ns::c, "txPr") ? node.child(ns::c, "txPr").child(ns::a, "bodyPr") : XmlNode{})
        if (auto rot = body.int_attr("rot"); rot && *rot >= -5400000 && *rot <= 5400000) {
            // the body's rotation is the tick labels' angle
            model::set(*axis, field::TickLabelRotationAngle, static_cast<double>(*rot) / 60000.0);
            if (Gen text = model::get(*axis, field::TextFormat))
                if (Gen block = model::get(*text, field::TextBlockFormat)) block->remove(prop::RotationAngle);
        }
    if (auto marks = parse_number(val_of(node, "tickMarkSkip", "")); marks && *marks >= 1 && *marks <= 32767)
        model::set(*axis, field::TickMarksSpacing, static_cast<uint64_t>(*marks));
    if (XmlNode units = node.child(ns::c, "dispUnits")) {
        read_token(units, "builtInUnit", *axis, prop::DisplayUnit, en::DisplayUnitType::xml);
        if (units.child(ns::c, "custUnit")) model::set(*axis, field::DisplayUnit, en::DisplayUnitType::CustomValue);
    }
    // Setting the number is not enough here. The automatic flag has to go off too, because the
    // writer leaves the spacing out while it is on. The spacing of the tick marks has no such
    // flag.
    if (auto skip = parse_number(val_of(node, "tickLblSkip", "")); skip && *skip >= 1 && *skip <= 32767) {
        model::set(*axis, field::TickLabelSpacing, static_cast<uint64_t>(*skip));
        model::set(*axis, field::IsAutomaticTickLabelSpacing, false);
    }
    for (auto [element, value, automatic] : {std::tuple{"majorUnit", prop::MajorUnit, prop::IsAutomaticMajorUnit},
                                             std::tuple{"minorUnit", prop::MinorUnit, prop::IsAutomaticMinorUnit}})
        if (auto v = parse_number(val_of(node, element, "")); v && *v > 0) {
            axis->set(value, *v);
            axis->set(automatic, false);
        }
}

// A read chart of `type` with no series, categories or cells yet: its data.
Gen empty_data(gs::GenObject& chart_shape, int64_t type) {
    // The type is set before the chart is emptied for it, and only then is there data to hand out.
    // Both readers start here, so neither finds the sample series a new chart would have.
    model::set(chart_shape, field::ChartType, type);
    ch::empty_chart(chart_shape, type);
    return model::get(chart_shape, field::ChartData);
}

// The data's workbook: the embedded one kept as read (read when its cells are
// asked for) or read whole (`eager`), or the external one linked.
void read_external_data(const XmlNode& external, PartSource& source, gs::GenObject& data, DataBuilder& builder,
                        ReadWorkbook& workbook) {
    // The cases are tried in order. A lazy reading only stores the packed workbook, an eager one
    // opens it and tells the builder to keep its cells. If there is no usable embedded workbook,
    // an external target is linked. With neither, the data is marked as read without a workbook,
    // and a save does not add one.
    std::optional<std::string> id = external ? external.attr("id", ns::r) : std::nullopt;
    std::optional<Bytes> book = !id ? std::nullopt : workbook.eager ? source.related_part(*id) : source.related_packed_part(*id);
    if (book && !workbook.eager) {
        workbook.kept = std::move(book);
    } else if (book && cx::read_workbook_package(*book, data, [&](std::string_view what) { source.warn(what); })) {
        builder.keep_cells();
    } else if (auto target = id ? source.external_target(*id) : std::nullopt) {
        model::set(data, field::ExternalWorkbookPath, utf8_to_utf16(*target));
        data.set(prop::DataSourceType, en::ChartDataSourceType::ExternalWorkbook);
    } else if (!book) {
        data.set(ch::kReadWithoutWorkbook, true);
    }
}

void read_chart_space(const XmlNode& space, PartSource& source, gs::GenObject& chart_shape, int64_t& type,
                      ReadWorkbook& book) {
    // Goes through the chart in a fixed sequence: kinds and type, data and workbook, series, their
    // groups, then the parts around them and the axes. The type must be known before the data is
    // made, and the series must be in before the groups can take their settings.
    XmlNode chart = space.child(ns::c, "chart");
    XmlNode plot = chart ? chart.child(ns::c, "plotArea") : XmlNode{};
    if (!plot) corrupt_package("a chart part has no plot area");
    std::vector<ReadGroup> groups;
    bool volume = false;
    std::size_t stock_series = 0;
    for (const XmlNode& element : plot.children(ns::c, nullptr)) {
        std::string_view name = element.local_name();
        // Any child whose name ends in "Chart" with something before it is taken as a chart
        // element, so barChart is and the axes and the layout are not. Elements that match no type
        // are reported and left out, and the others are still read.
        if (name.size() < 6 || name.substr(name.size() - 5) != prop::Chart) continue;
        int64_t t = type_of_element(element);
        if (t < 0) {
            source.warn("chart element not understood");
            continue;
        }
        groups.push_back({element, t});
        if (name == "stockChart") stock_series += element.children(ns::c, "ser").size();
    }
    // A stock chart with a column series beside it: the column series is its volume.
    bool has_stock = std::any_of(groups.begin(), groups.end(), [](const ReadGroup& g) { return cx::is_stock(g.type); });
    if (has_stock) {
        // The volume is recognised only when exactly one column series stands beside the stock
        // chart and nothing else does. Three price series and one column series make a stock type
        // of four with volume, and both elements are given that type. In any other mixture each
        // element keeps the type it was read as.
        std::size_t columns = 0;
        bool others = false;  // a line or another kind beside the stock chart: a series of its own
        for (const ReadGroup& g : groups)
            if (!cx::is_stock(g.type)) {
                if (g.element.local_name() == "barChart") columns += g.element.children(ns::c, "ser").size();
                else others = true;
            }
        volume = columns == 1 && groups.size() == 2 && !others;
        int64_t stock = cx::stock_type(stock_series + (volume ? 1 : 0), volume);
        if (volume || groups.size() == 1)
            for (ReadGroup& g : groups) g.type = stock;
    }
    if (groups.empty()) {
        source.warn("chart without a chart type (read as a clustered column chart)");
        groups.push_back({XmlNode{}, en::ChartType::ClusteredColumn});
    }
    // A chart of several kinds of series is of its first kind, as a chart
    // whose series were added of other types stays.
    type = groups.front().type;
    Gen data = empty_data(chart_shape, type);
    DataBuilder builder(*data, source, book);
    read_external_data(space.child(ns::c, "externalData"), source, *data, builder, book);
    bool categories_read = false;
    // Volume first: its series is the first of the stock chart's.
    std::stable_sort(groups.begin(), groups.end(), [&](const ReadGroup& a, const ReadGroup& b) {
        return volume && a.element && b.element && a.element.local_name() != "stockChart" && b.element.local_name() == "stockChart";
    });
    // The series and the points they declare, counted before any is made.
    std::size_t series_count = 0;
    for (const ReadGroup& g : groups)
        for (const XmlNode& ser : g.element ? g.element.children(ns::c, "ser") : std::vector<XmlNode>{}) {
            if (++series_count > ch::kMaxChartSeries) corrupt_package("a chart holds too many series");
            int64_t most = 0;
            // The largest count among the slots stands for the series, as read_series() makes that
            // many points. It is looked for one and two steps below the slot, since literal points
            // have it one step higher than cached ones.
            for (const char* slot : {"val", "xVal", "yVal", "bubbleSize"}) {
                XmlNode holder = ser.child(ns::c, slot);
                for (const XmlNode& kind : holder ? holder.children(ns::c, nullptr) : std::vector<XmlNode>{})
                    for (const XmlNode& cache : kind.children(ns::c, nullptr))
                        if (XmlNode count = cache.is(ns::c, "ptCount") ? cache : cache.child(ns::c, "ptCount"))
                            most = std::max(most, count.int_attr("val").value_or(0));
            }
            // The cap keeps an absurd count from the file from overflowing the sum in the builder,
            // while it is still far beyond what spend() lets through.
            if (most > 0) builder.spend(static_cast<std::size_t>(std::min<int64_t>(most, int64_t{1} << 40)));
        }
    builder.reset_spent();
    std::vector<std::pair<XmlNode, Gen>> firsts;
    std::vector<std::vector<Gen>> members;  // each element's series, by the firsts
    // The first element's axes are the first pair; an element on others stands on the second.
    const std::vector<int64_t> first_axes = axis_ids(groups.front().element);
    std::vector<int64_t> second_axes;
    std::vector<std::pair<int64_t, Gen>> ordered;  // each series read with its c:order
    for (const ReadGroup& g : groups) {
        if (!g.element) continue;
        std::vector<int64_t> ids = axis_ids(g.element);
        // An element belongs to the second pair when it names at least two axes and they are not
        // exactly those of the first element. Stock charts are left out because their place beside
        // a volume follows from their type, and marking them as well would say it twice.
        bool secondary = ids.size() >= 2 && !first_axes.empty() && ids != first_axes && !cx::is_stock(g.type);
        // (a volume's prices on axes of their own: the second pair, by their type)
        if (secondary || (volume && cx::is_stock(g.type) && ids.size() >= 2 && ids != first_axes)) second_axes = ids;
        Gen first;
        std::vector<Gen> read;
        for (const XmlNode& ser : g.element.children(ns::c, "ser")) {
            Gen series = read_series(ser, g.type, builder, *data, source, categories_read, g.element.child(ns::c, "dLbls"));
            if (secondary) model::set(*series, field::PlotOnSecondAxis, true);
            XmlNode order = ser.child(ns::c, "order");
            // A series without c:order takes the number of series read before it, so files that
            // leave it out keep the order in which the elements stand.
            ordered.emplace_back(order ? order.int_attr("val").value_or(0) : static_cast<int64_t>(ordered.size()), series);
            std::optional<int64_t> idx = ser.child(ns::c, "idx") ? ser.child(ns::c, "idx").int_attr("val") : std::nullopt;
            // The number is noted only when index and order agree and fit in 32 bits without a
            // sign, because the writer has one number for both. Without the note series_number()
            // uses places for the whole chart.
            if (idx && order && order.int_attr("val") == idx && *idx >= 0 && *idx <= 4294967295LL)
                kept::note(*series, kSeriesNumber, std::to_string(*idx));
            if (!first) first = series;
            read.push_back(series);
        }
        // The two lists grow together, so entry i of one belongs to entry i of the other. An
        // element without series has no group to take its settings and is passed over.
        if (first) {
            firsts.emplace_back(g.element, first);
            members.push_back(std::move(read));
        }
    }
    // The series in the order the chart gives them, its groups apart.
    Gen series_list = model::collection(*data, prop::Series, ch::kSeriesList);
    // Only when each series of the list was read here can the list be replaced by the sorted one
    // without losing any. Equal numbers keep the order of reading. The list is set anew only if
    // the order really changes.
    if (ordered.size() == series_list->item_count()) {
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Gen> in_order;
        for (const auto& [order, series] : ordered) in_order.push_back(series);
        if (in_order != model::objects(*series_list)) model::set_objects(*series_list, in_order);
    }
    builder.store_range();
    // The groups are formed from the series as they now stand, so this has to follow the sorting
    // and comes before group_of_series() is asked for them.
    ch::series_groups(*data);
    for (std::size_t i = 0; i < firsts.size(); ++i)
        if (const auto& [element, series] = firsts[i]; Gen group = ch::group_of_series(*series)) {
            read_group_settings(element, *group, model::get(*series, field::DataPoints).get());
            // (each absence the element's default)
            if (element.local_name() == "barChart") note_absent(*group, element, {"overlap"});
            note_absent(*group, element, {"gapDepth", "shape", "bubbleScale", "showNegBubbles"});
            if (XmlNode negative = element.child(ns::c, "showNegBubbles"))
                kept::note(*group, kNegativeBubbles, negative.bool_attr("val").value_or(true) ? "1" : "0");
            cx::read_group_lines(element, source, *group);
            const std::string name(element.local_name());
            keep_ext(*group, element, source, name);
            // The guard is rendered from the series of this very element as they were just read,
            // with the labels they took over. write_group() builds it again from its own series,
            // and the same list in the same order gives the same text.
            if (XmlNode labels = element.child(ns::c, "dLbls"))
                kept::keep(*group, kGroupLabels, {labels}, source, group_labels_guard(name, members[i]));
        }
    cx::read_view3d(chart, chart_shape, [&](const XmlNode& element, gs::GenObject& wall) {
        read_shape_properties(element, source, wall, kFormat);
    });
    Gen plot_area = tx::sub_object(chart_shape, prop::PlotArea, "Velmora.Dudeze.Charts.ChartPlotArea");
    cx::read_layout(plot, *plot_area);
    read_shape_properties(plot, source, *plot_area);
    keep_ext(*plot_area, plot, source);
    // The chart area's look goes onto the shape itself and not into a format object, which is
    // where write_chart_area() picks it up. A fill is read only if the properties really hold one,
    // so a line alone does not make an empty fill.
    if (XmlNode sp_pr = space.child(ns::c, "spPr")) {
        if (dml::holds_fill(sp_pr)) read_fill(sp_pr, source, *tx::sub_object(chart_shape, prop::FillFormat, kFill));
        if (XmlNode ln = sp_pr.child(ns::a, "ln")) read_line(ln, source, *tx::sub_object(chart_shape, prop::LineFormat, kLine));
    }
    cx::read_data_table(plot, chart_shape);
    if (XmlNode blanks = chart.child(ns::c, "dispBlanksAs")) {
        // An element without a val means "zero", as the schema has it, while a missing element
        // leaves the chart's own default and is noted as left out further down.
        if (std::optional<int64_t> shown = en::DisplayBlanksAsType::from_xml(blanks.attr("val").value_or("zero")))
            model::set(chart_shape, field::DisplayBlanksAs, *shown);
    }

    XmlNode title = chart.child(ns::c, "title");
    model::set(chart_shape, field::HasTitle, bool(title));
    if (title) read_title(title, source, *tx::sub_object(chart_shape, prop::ChartTitle, kTitle));
    // The note is made only when the file says outright that the automatic title is not deleted. A
    // missing element is read as deleted here, which is also what the writer states for a chart
    // without a title.
    if (!title && !bool_val(chart, "autoTitleDeleted", true)) kept::note(chart_shape, kAutoTitleKept, "1");
    XmlNode legend = chart.child(ns::c, "legend");
    model::set(chart_shape, field::HasLegend, bool(legend));
    if (legend) {
        Gen l = tx::sub_object(chart_shape, prop::Legend, kLegend);
        if (std::optional<int64_t> at = en::LegendPositionType::from_xml(val_of(legend, "legendPos", "r"))) l->set(prop::Position, *at);
        if (bool_val(legend, "overlay", false)) model::set(*l, field::Overlay, true);
        cx::read_layout(legend, *l);
        read_shape_properties(legend, source, *l);
        read_text_format(legend, source, *l);
        keep_ext(*l, legend, source);
        std::vector<XmlNode> hidden = legend.children(ns::c, "legendEntry");
        if (!hidden.empty()) {
            Gen entries = tx::sub_object(*l, prop::Entries, "Velmora.Dudeze.Charts.LegendEntryCollection");
            std::size_t series = model::collection(*data, prop::Series, ch::kSeriesList)->item_count();
            for (const XmlNode& entry : hidden) {
                auto idx = entry.child(ns::c, "idx") ? entry.child(ns::c, "idx").int_attr("val") : std::nullopt;
                // Entries count the series from 0, and one that is not deleted says nothing the
                // model needs. The index is checked against the number of series before the list
                // is filled up to it, so a huge index in the file cannot make a huge list.
                if (!idx || *idx < 0 || static_cast<std::size_t>(*idx) >= series || !bool_val(entry, "delete", false)) continue;
                while (entries->item_count() <= static_cast<std::size_t>(*idx))
                    entries->add_item(ObjectPtr(gs::make_object("Velmora.Dudeze.Charts.LegendEntryProperties")));
                gs::Value item;
                entries->item(static_cast<std::size_t>(*idx), item);
                if (Gen e = model::object_of(item)) model::set(*e, field::Hide, true);
            }
        }
    }
    if (XmlNode p = chart.child(ns::c, "plotVisOnly")) model::set(chart_shape, field::PlotVisibleCellsOnly, p.bool_attr("val").value_or(true));
    if (XmlNode r = space.child(ns::c, "roundedCorners")) model::set(chart_shape, field::HasRoundedCorners, r.bool_attr("val").value_or(true));
    note_absent(chart_shape, space, {"roundedCorners"});
    note_absent(chart_shape, chart, {"dispBlanksAs"});
    read_text_format(space, source, chart_shape);
    if (auto style = space.child(ns::c, "style") ? space.child(ns::c, "style").int_attr("val") : std::nullopt)
        if (std::optional<int64_t> member = en::StyleType::from_xml(std::to_string(*style)))
            chart_shape.set(prop::Style, *member);
    // Office 2010's style (its number past 100) where the choice requiring it was read
    if (XmlNode newer = space.child(kC14, "style"); newer && !space.child(ns::c, "style"))
        if (auto style = newer.int_attr("val"); style && *style > 100)
            if (std::optional<int64_t> member = en::StyleType::from_xml(std::to_string(*style - 100))) {
                chart_shape.set(prop::Style, *member);
                if (const char* token = en::StyleType::to_xml(*member)) kept::keep(chart_shape, kSpaceNewerStyle, {newer}, source, token);
            }
    if (XmlNode over = chart.child(ns::c, "showDLblsOverMax"))
        model::set(chart_shape, field::ShowDataLabelsOverMaximum, over.bool_attr("val").value_or(true));
    keep_children(chart_shape, space, kSpaceHead, {"date1904", "lang"}, source);
    keep_children(chart_shape, space, kSpaceBeforeChart, {"clrMapOvr", "pivotSource", "protection"}, source);
    keep_children(chart_shape, space, kSpaceTail, {"printSettings", "userShapes"}, source);
    keep_ext(chart_shape, space, source, {}, kSpaceExtensions);
    keep_ext(chart_shape, chart, source, {}, kChartExtensions);

    // Axes: those the chart elements name by id, else the category (or x) axis first, then the value axis.
    std::map<int64_t, XmlNode> by_id;
    for (const XmlNode& node : plot.children(ns::c, nullptr))
        if (node.local_name() == "catAx" || node.local_name() == "valAx" || node.local_name() == "dateAx")
            if (std::optional<int64_t> id = node.child(ns::c, "axId") ? node.child(ns::c, "axId").int_attr("val") : std::nullopt)
                by_id.emplace(*id, node);
    // Whether the value axis crosses the category axis between categories or through them.
    auto read_crossing = [&](const XmlNode& category, const XmlNode& value, const char* slot) {
        XmlNode crossing = value ? value.child(ns::c, "crossBetween") : XmlNode{};
        Gen axes = model::get(chart_shape, field::Axes);
        Gen axis = axes ? model::property(*axes, slot) : nullptr;
        if (crossing && axis && category.local_name() != "valAx")
            model::set(*axis, field::AxisBetweenCategories, crossing.attr("val").value_or("between") != "midCat");
    };
    // Gives false without reading anything unless both ids lead to an axis, and the caller then
    // goes by the order of the elements. The ids are checked before by_id is indexed, because
    // indexing with an unknown id would add an empty entry.
    auto read_pair = [&](const std::vector<int64_t>& ids, const char* horizontal, const char* vertical) {
        if (ids.size() < 2 || !by_id.count(ids[0]) || !by_id.count(ids[1])) return false;
        read_axis(by_id[ids[0]], source, chart_shape, horizontal);
        read_axis(by_id[ids[1]], source, chart_shape, vertical);
        read_crossing(by_id[ids[0]], by_id[ids[1]], horizontal);
        return true;
    };
    std::vector<XmlNode> value_axes = plot.children(ns::c, "valAx");
    XmlNode category_axis = plot.child(ns::c, "catAx");
    if (!category_axis) category_axis = plot.child(ns::c, "dateAx");
    // The second pair is read only if the first was found by its ids, for otherwise there is no
    // telling which axes are the second ones. Without usable ids a category axis is looked for
    // first, and with none of those the first two value axes are taken as x and y.
    if (read_pair(first_axes, prop::HorizontalAxis, prop::VerticalAxis)) {
        read_pair(second_axes, prop::SecondaryHorizontalAxis, prop::SecondaryVerticalAxis);
    } else if (category_axis) {
        read_axis(category_axis, source, chart_shape, prop::HorizontalAxis);
        if (!value_axes.empty()) read_axis(value_axes.front(), source, chart_shape, prop::VerticalAxis);
        if (!value_axes.empty()) read_crossing(category_axis, value_axes.front(), prop::HorizontalAxis);
    } else if (value_axes.size() >= 2) {
        read_axis(value_axes[0], source, chart_shape, prop::HorizontalAxis);
        read_axis(value_axes[1], source, chart_shape, prop::VerticalAxis);
    }
    if (XmlNode series_axis = plot.child(ns::c, "serAx")) read_axis(series_axis, source, chart_shape, prop::SeriesAxis);
}

// ---------------------------------------------------------------- the chart types of the chartex part

constexpr const char* kChartExType = ct::chartex;
constexpr const char* kChartExRel = rel::chart_ex;

// The chartex layout of each newer type (map stays a clustered column chart);
// the markup-compatibility namespace its choice requires.
struct ExType {
    // Ties a chart type to what the file says about it: the layout of its series and the namespace
    // a reader has to know in order to show it. Two rows may share a layout, as Histogram and
    // ParetoLine do, so the way back from a layout is not just a search in this table.
    int64_t type;
    const char* layout;
    const char* prefix;
    const char* requires_ns;
};
constexpr const char* kCx1 = "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex";
constexpr const char* kCx2 = "http://schemas.microsoft.com/office/drawing/2015/10/21/chartex";
constexpr ExType kExTypes[] = {
    {en::ChartType::Treemap, "treemap", "cx1", kCx1},
    {en::ChartType::Sunburst, "sunburst", "cx1", kCx1},
    {en::ChartType::Histogram, "clusteredColumn", "cx1", kCx1},
    {en::ChartType::ParetoLine, "clusteredColumn", "cx1", kCx1},
    {en::ChartType::BoxAndWhisker, "boxWhisker", "cx1", kCx1},
    {en::ChartType::Waterfall, "waterfall", "cx1", kCx1},
    {en::ChartType::Funnel, "funnel", "cx2", kCx2},
};

// Doubles as the test of which writer a chart needs. Null means the type goes into an ordinary
// chart part.
const ExType* ex_type(int64_t type) {
    for (const ExType& t : kExTypes)
        if (t.type == type) return &t;
    return nullptr;
}

// cx:strDim / cx:numDim of one data source: its formula and one level of points.
// `groups`: the categories' grouping levels, each a level of its own after the categories'.
void write_dimension(XmlWriter& xml, gs::GenObject& data, const char* type, const Column& column, bool text,
                     const std::vector<Column>& groups = {}) {
    // The formula spans all levels while the points are written level by level, the categories'
    // own first. With no groups the formula is that of the column alone. Literal points have no
    // formula and are written without one.
    xml.open(text ? "cx:strDim" : "cx:numDim").attr("type", type);
    if (std::string f = levels_formula(data, column, groups.size()); !f.empty()) xml.open("cx:f").text(f).close();
    std::vector<const Column*> levels{&column};
    for (const Column& group : groups) levels.push_back(&group);
    for (const Column* level : levels) {
        xml.open("cx:lvl").attr("ptCount", static_cast<uint64_t>(level->values.size()));
        if (!text) xml.attr("formatCode", level->format.empty() ? "General" : level->format);
        for (std::size_t i = 0; i < level->values.size(); ++i) {
            const gs::Value& v = level->values[i];
            if (std::holds_alternative<std::monostate>(v)) continue;
            xml.open("cx:pt").attr("idx", static_cast<uint64_t>(i));
            xml.text(text ? utf16_to_utf8(ch::text_of_value(v)) : number_text(ch::number_of(v)));
            xml.close();
        }
        xml.close();
    }
    xml.close();
}

// The categories' grouping levels, nearest first: each category's value at each level.
std::vector<Column> grouping_levels(gs::GenObject& data) {
    // Makes one column per level, as many as the deepest category has, each as long as the list of
    // categories. Categories with fewer levels leave gaps, so position i means the same category
    // in each column. The columns carry values only, because their cells follow from those of the
    // categories.
    std::vector<Gen> all = model::objects(*model::collection(data, prop::Categories, ch::kCategories));
    std::size_t deepest = 0;
    for (const Gen& category : all)
        if (Gen levels = model::get(*category, field::GroupingLevels)) deepest = std::max(deepest, levels->item_count());
    std::vector<Column> out(deepest);
    for (Column& level : out) level.values.assign(all.size(), gs::Value{});
    for (std::size_t i = 0; i < all.size(); ++i) {
        Gen levels = model::get(*all[i], field::GroupingLevels);
        for (std::size_t k = 0; levels && k < levels->item_count(); ++k) {
            gs::Value item;
            if (levels->item(k, item))
                if (Gen cell = model::object_of(item)) out[k].values[i] = ch::cell_value(*cell);
        }
    }
    return out;
}

bool any_value(const Column& c) {
    return std::any_of(c.values.begin(), c.values.end(), [](const gs::Value& v) { return !std::holds_alternative<std::monostate>(v); });
}

// cx:spPr of a series' or point's format.
void write_ex_shape_properties(XmlWriter& xml, PartSink& sink, const gs::GenObject& part) {
    // The same choice as for the chart part, in the chartex namespace: no element at all unless
    // there is a fill or a line. The fill and the line inside are ordinary drawing markup and go
    // through the shared writers.
    Gen format = model::get(part, field::Format);
    Gen fill = format ? model::get(*format, field::Fill) : nullptr, line = format ? model::get(*format, field::Line) : nullptr;
    if (!fill && !line) return;
    xml.open("cx:spPr");
    if (fill) write_fill(xml, sink, *fill);
    if (line) write_line(xml, sink, *line);
    xml.close();
}

// cx:dataLabels of a series' label format: number format, position, what shows, separator.
void write_ex_labels(XmlWriter& xml, const gs::GenObject& series) {
    // The position is an attribute here and no element of its own, so it must be written before
    // any child is opened. Of the show flags only the three this kind of part knows are stated.
    Gen labels = model::get(series, field::Labels);
    Gen format = labels ? model::get(*labels, field::DefaultDataLabelFormat) : nullptr;
    if (!has_settings(format)) return;
    xml.open("cx:dataLabels");
    if (const char* position = token_of(*format, prop::Position, en::LegendDataLabelPosition::xml)) xml.attr("pos", position);
    if (std::string code = text_of(*format, prop::NumberFormat); !code.empty())
        xml.open("cx:numFmt").attr("formatCode", code).attr_bool("sourceLinked", model::get(*format, field::IsNumberFormatLinkedToSource)).close();
    xml.open("cx:visibility").attr_bool("seriesName", model::get(*format, field::ShowSeriesName));
    xml.attr_bool("categoryName", model::get(*format, field::ShowCategoryName)).attr_bool("value", model::get(*format, field::ShowValue)).close();
    if (format->has(prop::Separator)) xml.open("cx:separator").text(text_of(*format, prop::Separator)).close();
    xml.close();
}

void read_ex_shape_properties(const XmlNode& holder, PartSource& source, gs::GenObject& part) {
    XmlNode sp_pr = holder.child(ns::cx, "spPr");
    if (!sp_pr) return;
    Gen format = tx::sub_object(part, prop::Format, kFormat);
    read_fill(sp_pr, source, *tx::sub_object(*format, prop::Fill, kFill));
    if (XmlNode ln = sp_pr.child(ns::a, "ln")) read_line(ln, source, *tx::sub_object(*format, prop::Line, kLine));
}

// A show flag the file does not give is left unset and not set to false, so it keeps the model's
// default. The same goes for a position the table does not know.
void read_ex_labels(const XmlNode& series_node, gs::GenObject& series) {
    XmlNode labels = series_node.child(ns::cx, "dataLabels");
    if (!labels) return;
    Gen format = tx::sub_object(*tx::sub_object(series, prop::Labels, kLabels), prop::DefaultDataLabelFormat, kLabelFormat);
    if (std::optional<std::string> pos = labels.attr("pos"))
        if (std::optional<int64_t> member = en::LegendDataLabelPosition::from_xml(*pos)) format->set(prop::Position, *member);
    if (XmlNode code = labels.child(ns::cx, "numFmt")) {
        model::set(*format, field::NumberFormat, utf8_to_utf16(code.attr("formatCode").value_or("")));
        model::set(*format, field::IsNumberFormatLinkedToSource, code.bool_attr("sourceLinked").value_or(false));
    }
    if (XmlNode shown = labels.child(ns::cx, "visibility"))
        for (auto [property, attribute] : {std::pair{prop::ShowSeriesName, "seriesName"}, std::pair{prop::ShowCategoryName, "categoryName"},
                                           std::pair{prop::ShowValue, "value"}})
            if (std::optional<bool> on = shown.bool_attr(attribute)) format->set(property, *on);
    if (XmlNode separator = labels.child(ns::cx, "separator")) model::set(*format, field::Separator, utf8_to_utf16(separator.text()));
}

void write_ex_title(XmlWriter& xml, PartSink& sink, const gs::GenObject* title) {
    // Place and alignment are fixed, top and centred, and only the overlay and the text come from
    // the model. A null title gives the element with no text, which leaves the title to the
    // reader.
    xml.open("cx:title").attr("pos", "t").attr("align", "ctr").attr_bool("overlay", title && model::get(*title, field::Overlay));
    if (Gen frame = title ? model::get(*title, field::TextFrameForOverriding) : nullptr) {
        xml.open("cx:tx");
        write_text_body(xml, sink, *frame, "cx:rich");
        xml.close();
    }
    xml.close();
}

// cx:layoutPr of a series: what its type shows and how it counts.
void write_layout_properties(XmlWriter& xml, const gs::GenObject& series, const gs::GenObject* axis, int64_t type) {
    XmlWriter inner;
    std::vector<std::pair<const char*, const char*>> shown;
    if (type == en::ChartType::BoxAndWhisker)
        shown = {{prop::ShowMeanLine, "meanLine"}, {prop::ShowMeanMarkers, "meanMarker"},
                 {prop::ShowInnerPoints, "nonoutliers"}, {prop::ShowOutlierPoints, "outliers"}};
    if (type == en::ChartType::Waterfall) shown = {{prop::ShowConnectorLines, "connectorLines"}};
    xml.open("cx:layoutPr");
    if (type == en::ChartType::Treemap && series.has(prop::ParentLabelLayout)) {
        int64_t layout = integer(series, prop::ParentLabelLayout, en::ParentLabelLayoutType::Overlapping);
        val(xml, "cx:parentLabelLayout", layout == en::ParentLabelLayoutType::Banner ? "banner"
                                          : layout == en::ParentLabelLayoutType::None ? "none" : "overlapping");
    }
    bool visibility = std::any_of(shown.begin(), shown.end(), [&](const auto& s) { return series.has(s.first); });
    // The element appears only when one of the type's flags has been set, and then with just those
    // that hold a value. Which flags there are depends on the type: four for the box plot and one
    // for the waterfall.
    if (visibility) {
        xml.open("cx:visibility");
        for (const auto& [property, attribute] : shown)
            if (std::optional<bool> on = held_bool(series, property)) xml.attr_bool(attribute, *on);
        xml.close();
    }
    if ((type == en::ChartType::Histogram || type == en::ChartType::ParetoLine) && axis) {
        // How a histogram counts is held on the horizontal axis, not on the series, which is why
        // the axis is passed in. Counting by category has an element of its own and shuts out the
        // bins. Otherwise the open ends are written as "auto" or as a number, and the size or the
        // number of bins only if that way was chosen.
        int64_t by = integer(*axis, prop::AggregationType, en::AxisAggregationType::Automatic);
        if (by == en::AxisAggregationType::ByCategory) {
            xml.leaf("cx:aggregation");
        } else {
            xml.open("cx:binning").attr("intervalClosed", "r");
            for (auto [on, automatic, value, attribute] :
                 {std::tuple{prop::IsUnderflowBin, prop::IsAutomaticUnderflowBin, prop::UnderflowBin, "underflow"},
                  std::tuple{prop::IsOverflowBin, prop::IsAutomaticOverflowBin, prop::OverflowBin, "overflow"}})
                if (flag(*axis, on))
                    xml.attr(attribute, flag(*axis, automatic, true) ? std::string("auto") : number_text(number(*axis, value, 0)));
            if (by == en::AxisAggregationType::ByBinWidth) val(xml, "cx:binSize", number_text(model::get_or(*axis, field::BinWidth, 1)));
            if (by == en::AxisAggregationType::ByNumberOfBins) val(xml, "cx:binCount", integer(*axis, prop::NumberOfBins, 1));
            xml.close();
        }
    }
    if (type == en::ChartType::BoxAndWhisker && series.has(prop::QuartileMethod))
        xml.open("cx:statistics")
            .attr("quartileMethod", integer(series, prop::QuartileMethod, 0) == en::QuartileMethodType::Inclusive ? "inclusive" : "exclusive")
            .close();
    if (type == en::ChartType::Waterfall) {
        Gen points = model::get(series, field::DataPoints);
        std::vector<Gen> all = points ? model::objects(*points) : std::vector<Gen>{};
        // The totals are listed by the index of their points, and the list is written only if
        // there is at least one. The reader goes the other way and marks each listed point.
        bool any = std::any_of(all.begin(), all.end(), [](const Gen& p) { return model::get(*p, field::SetAsTotal); });
        if (any) {
            xml.open("cx:subtotals");
            for (std::size_t i = 0; i < all.size(); ++i)
                if (model::get(*all[i], field::SetAsTotal)) val(xml, "cx:idx", static_cast<int64_t>(i));
            xml.close();
        }
    }
    xml.close();
}

// What the chartex part gives that the model does not read: a series' id,
// the gap between categories as a ratio of their width.
constexpr const char* kKeptSeriesId = "cx:series/uniqueId";
constexpr const char* kKeptGapRatio = "cx:catScaling/gapWidth";

// First reports what this kind of part cannot hold, then writes the data and after it the chart,
// whose series refer to the data by number. All series get the chart's type, since the part's
// layout is one for the whole chart.
Bytes chartex_part(PartSink& sink, gs::GenObject& chart, const ExType& t) {
    Gen data = model::get(chart, field::ChartData);
    std::vector<Gen> series = model::objects(*model::collection(*data, prop::Series, ch::kSeriesList));
    for (const Gen& s : series)
        if (integer(*s, prop::Type, t.type) != t.type) {
            sink.warn("a series of another type in a chart of the chartex part (written as the chart's type)");
            break;
        }
    for (const Gen& s : series)
        if (model::get_or(*s, field::Smooth, false)) sink.warn(kUnsmoothed);
    warn_dropped(sink, chart, *data);
    cx::Unwritten unwritten;
    unwritten.series_lines = unwritten.labels = unwritten.point_formats = false;  // the series' fill, line and labels, the points' too
    unwritten.axis_kept = {prop::AggregationType, prop::BinWidth, prop::NumberOfBins, prop::IsOverflowBin, prop::IsAutomaticOverflowBin,
                           prop::OverflowBin, prop::IsUnderflowBin, prop::IsAutomaticUnderflowBin, prop::UnderflowBin};
    cx::warn_unwritten(chart, unwritten, [&](const std::string& what) { sink.warn(what); });
    Gen axes = model::get(chart, field::Axes);
    Gen horizontal = axes ? model::get(*axes, field::HorizontalAxis) : nullptr;
    XmlWriter xml;
    xml.open("cx:chartSpace").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:cx", ns::cx);
    xml.open("cx:chartData");
    if (std::string book = workbook_relation(sink, *data); !book.empty())
        xml.open("cx:externalData").attr("r:id", book).attr_bool("cx:autoUpdate", false).close();
    // One string among the categories makes the whole dimension text, as with the chart part's
    // sources. The categories are repeated in the data of each series, but the reader takes them
    // only once.
    Column categories = category_column(*data);
    bool text_categories = std::any_of(categories.values.begin(), categories.values.end(),
                                       [](const gs::Value& v) { return std::holds_alternative<std::u16string>(v); });
    std::vector<Column> groups = grouping_levels(*data);
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Data and series are joined by this number: the series below writes the same i as its
        // data id. Both loops run over the same list, which is what keeps them together.
        xml.open("cx:data").attr("id", static_cast<uint64_t>(i));
        if (!categories.values.empty()) write_dimension(xml, *data, "cat", categories, text_categories, groups);
        Column values = point_column(*series[i], prop::Value), sizes = point_column(*series[i], prop::SizeValue);
        // Types such as the treemap hold sizes where others hold values. The values are left out
        // only if there are none and sizes are present, so a series with neither still has a
        // dimension, an empty one.
        if (any_value(values) || !any_value(sizes)) write_dimension(xml, *data, "val", values, false);
        if (any_value(sizes)) write_dimension(xml, *data, "size", sizes, false);
        xml.close();
    }
    xml.close();  // chartData
    xml.open("cx:chart");
    if (model::get(chart, field::HasTitle)) write_ex_title(xml, sink, model::get(chart, field::ChartTitle).get());
    xml.open("cx:plotArea").open("cx:plotAreaRegion");
    bool pareto = t.type == en::ChartType::ParetoLine;
    for (std::size_t i = 0; i < series.size(); ++i) {
        gs::GenObject& s = *series[i];
        char guid[48];
        // Builds an id from the series' place as twelve hexadecimal digits, so series 10 ends in
        // 00000000000A. The same chart gives the same ids at each save. The text is 38 characters
        // long and fits the buffer with its closing zero.
        std::snprintf(guid, sizeof guid, "{5C1E0000-0000-4000-8000-%012zX}", i);
        std::string read = kept::noted(s, kKeptSeriesId);  // the id the series was read with
        xml.open("cx:series").attr("layoutId", t.layout).attr("uniqueId", read.empty() ? std::string(guid) : read);
        if (Gen name = model::property(s, prop::Name)) {
            std::optional<ch::CellRef> ref = single_ref(*name);
            std::string f = ref ? range_formula(*data, {ref}) : "";
            xml.open("cx:tx").open("cx:txData");
            if (!f.empty()) xml.open("cx:f").text(f).close();
            xml.open("cx:v").text(utf16_to_utf8(ch::text_of_value(ch::chart_value_now(*name)))).close();
            xml.close().close();
        }
        write_ex_shape_properties(xml, sink, s);
        Gen points = model::get(s, field::DataPoints);
        std::vector<Gen> all = points ? model::objects(*points) : std::vector<Gen>{};
        for (std::size_t k = 0; k < all.size(); ++k) {
            Gen format = model::get(*all[k], field::Format);
            if (!format || !(model::get(*format, field::Fill) || model::get(*format, field::Line))) continue;
            xml.open("cx:dataPt").attr("idx", static_cast<uint64_t>(k));
            write_ex_shape_properties(xml, sink, *all[k]);
            xml.close();
        }
        write_ex_labels(xml, s);
        val(xml, "cx:dataId", static_cast<int64_t>(i));
        write_layout_properties(xml, s, horizontal.get(), t.type);
        if (pareto) val(xml, "cx:axisId", 1);
        xml.close();
        // In a Pareto chart each column series is followed by a line that refers to it by its
        // index and uses axis 2. The line is no series of the model: it is made here and skipped
        // by read_chartex_space(). Its id has another first group than the column's, so the two
        // differ for the same index.
        if (pareto) {
            std::snprintf(guid, sizeof guid, "{5C1E0001-0000-4000-8000-%012zX}", i);
            xml.open("cx:series").attr("layoutId", "paretoLine").attr("ownerIdx", static_cast<uint64_t>(i)).attr("uniqueId", guid);
            val(xml, "cx:axisId", 2);
            xml.close();
        }
    }
    xml.close();  // plotAreaRegion
    bool hierarchy = t.type == en::ChartType::Treemap || t.type == en::ChartType::Sunburst;
    // Treemaps and sunbursts have no axes at all. A funnel has only the category axis, and a
    // Pareto chart has a third one for its line, running from 0 to 1 and shown in percent. The ids
    // 0, 1 and 2 have to match those the series refer to above.
    if (!hierarchy) {
        xml.open("cx:axis").attr("id", 0);
        // The gap as read wins, kept as text so its digits do not change. Without one the funnel
        // gets a narrow gap and the other types none.
        std::string gap = horizontal ? kept::noted(*horizontal, kKeptGapRatio) : std::string();
        if (gap.empty()) gap = t.type == en::ChartType::Funnel ? "0.06" : "0";
        xml.open("cx:catScaling").attr("gapWidth", gap).close();
        xml.leaf("cx:tickLabels").close();
        if (t.type != en::ChartType::Funnel) {
            xml.open("cx:axis").attr("id", 1).leaf("cx:valScaling").leaf("cx:majorGridlines").leaf("cx:tickLabels").close();
            if (pareto)
                xml.open("cx:axis").attr("id", 2).open("cx:valScaling").attr("max", 1).attr("min", 0).close()
                    .open("cx:units").attr("unit", "percentage").close().leaf("cx:tickLabels").close();
        }
    }
    xml.close();  // plotArea
    if (model::get_or(chart, field::HasLegend, true)) {
        Gen legend = model::get(chart, field::Legend);
        const char* position = en::LegendPositionType::to_xml(
            legend ? integer(*legend, prop::Position, en::LegendPositionType::Right) : en::LegendPositionType::Right);
        std::string_view at = position ? position : "r";
        // Only four sides are possible here, so any other position of the model, such as the top
        // right corner, is written as right.
        xml.open("cx:legend").attr("pos", at == "l" || at == "t" || at == "b" ? at : "r").attr("align", "ctr");
        xml.attr_bool("overlay", legend && model::get(*legend, field::Overlay)).close();
    }
    xml.close();  // chart
    xml.close();  // chartSpace
    return xml.finish();
}

// The chart as a chartex frame in a markup-compatibility choice, its picture
// as the fallback; `fill` writes the part (chartex_part() when none does).
void write_chartex_frame(XmlWriter& xml, PartSink& sink, gs::GenObject& chart, const ExType& t,
                         std::string_view content_type = kChartExType,
                         const std::function<Bytes(PartSink&)>& fill = nullptr) {
    // The part takes the name it was read under where one is noted, and otherwise a new one is
    // made from the stem and the ending. The id returned is what the frame refers to, so the part
    // is added before the frame is written.
    std::string id = sink.add_part_as(kept::noted(chart, kReadPartName), "/ppt/charts/chartEx", ".xml", content_type, kChartExRel,
                                   fill ? fill : [&](PartSink& part) { return chartex_part(part, chart, t); });
    xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
    xml.open("mc:Choice").attr((std::string("xmlns:") + t.prefix).c_str(), t.requires_ns).attr("Requires", t.prefix);
    open_frame(xml, chart, ns::cx, &sink);
    xml.open("cx:chart").attr("xmlns:cx", ns::cx).attr("r:id", id).close();
    close_frame(xml);
    xml.close();  // Choice
    write_picture_fallback(xml, sink, chart);
    xml.close();  // AlternateContent
}

// ---------------------------------------------------------------- reading chartex

std::string cx_val(const XmlNode& parent, const char* element) {
    XmlNode node = parent.child(ns::cx, element);
    return node ? node.attr("val").value_or("") : "";
}

// One dimension's formula and its first level's points, as a chart part's source.
Source read_dimension(const XmlNode& dimension, PartSource& source) {
    // Turns a dimension into the same form as a chart part's source, so both kinds of file share
    // the builder. The count is an attribute of the level here, and a missing one counts as 0,
    // which makes the points found outside it and drops them with a warning. The limit and the
    // budget apply before the list is made.
    Source out;
    out.text = dimension.is(ns::cx, "strDim");
    if (XmlNode f = dimension.child(ns::cx, "f")) out.formula = f.text();
    XmlNode level = dimension.child(ns::cx, "lvl");
    if (!level) return out;
    int64_t count = level.int_attr("ptCount").value_or(0);
    if (count < 0 || static_cast<std::size_t>(count) > kMaxPoints) corrupt_package("a chart's point count is out of range");
    ReadBudget::charge_elements(static_cast<uint64_t>(count));
    out.points.assign(static_cast<std::size_t>(count), gs::Value{});
    out.format = level.attr("formatCode").value_or("");
    for (const XmlNode& pt : level.children(ns::cx, "pt")) {
        auto idx = pt.int_attr("idx");
        if (!idx || *idx < 0 || *idx >= count) {
            source.warn("chart point outside its point count");
            continue;
        }
        if (out.text) out.points[static_cast<std::size_t>(*idx)] = utf8_to_utf16(pt.text());
        else if (auto number = parse_number(pt.text())) out.points[static_cast<std::size_t>(*idx)] = *number;
    }
    return out;
}

// The levels after a category dimension's first, as grouping levels.
void read_grouping_levels(const std::vector<XmlNode>& levels, const std::vector<std::optional<ch::CellRef>>& refs,
                          gs::GenObject& data, gs::GenObject& categories) {
    // Translates the levels from the second on into the common form, where list k - 1 holds level
    // k, and leaves the checks on indexes and cells to the other overload. With a single level the
    // list is empty and nothing happens.
    LevelPoints points(levels.empty() ? 0 : levels.size() - 1);
    for (std::size_t k = 1; k < levels.size(); ++k)
        for (const XmlNode& pt : levels[k].children(ns::cx, "pt"))
            if (auto idx = pt.int_attr("idx")) points[k - 1].emplace_back(*idx, utf8_to_utf16(pt.text()));
    read_grouping_levels(points, refs, data, categories);
}

void read_layout_properties(const XmlNode& layout, gs::GenObject& series, gs::GenObject& axis, int64_t type) {
    // A series without this element keeps the defaults of its type. Settings about bins go onto
    // the axis and the others onto the series or its points, mirroring where
    // write_layout_properties() takes them from.
    if (!layout) return;
    if (XmlNode parent = layout.child(ns::cx, "parentLabelLayout")) {
        std::string v = parent.attr("val").value_or("");
        if (v == "banner") model::set(series, field::ParentLabelLayout, en::ParentLabelLayoutType::Banner);
        if (v == "none") model::set(series, field::ParentLabelLayout, en::ParentLabelLayoutType::None);
        if (v == "overlapping") model::set(series, field::ParentLabelLayout, en::ParentLabelLayoutType::Overlapping);
    }
    if (XmlNode shown = layout.child(ns::cx, "visibility"))
        for (auto [property, attribute] : {std::pair{prop::ShowMeanLine, "meanLine"}, std::pair{prop::ShowMeanMarkers, "meanMarker"},
                                           std::pair{prop::ShowInnerPoints, "nonoutliers"}, std::pair{prop::ShowOutlierPoints, "outliers"},
                                           std::pair{prop::ShowConnectorLines, "connectorLines"}})
            if (std::optional<bool> on = shown.bool_attr(attribute)) series.set(property, *on);
    if (layout.child(ns::cx, "aggregation")) model::set(axis, field::AggregationType, en::AxisAggregationType::ByCategory);
    if (XmlNode bins = layout.child(ns::cx, "binning")) {
        for (auto [on, automatic, value, attribute] :
             {std::tuple{prop::IsUnderflowBin, prop::IsAutomaticUnderflowBin, prop::UnderflowBin, "underflow"},
              std::tuple{prop::IsOverflowBin, prop::IsAutomaticOverflowBin, prop::OverflowBin, "overflow"}}) {
            std::optional<std::string> v = bins.attr(attribute);
            if (!v) continue;
            // The attribute being there switches the open end on. If its text is a number the end
            // is fixed at that value, and for "auto", which does not parse, the automatic flag is
            // left as it is.
            axis.set(on, true);
            if (std::optional<double> at = parse_number(*v)) {
                axis.set(automatic, false);
                axis.set(value, *at);
            }
        }
        // A bin width comes first, and the number of bins is looked at only when there is no
        // usable width. The number must lie between 1 and a million, else the counting stays
        // automatic.
        if (auto size = parse_number(cx_val(bins, "binSize")); size && *size > 0) {
            model::set(axis, field::AggregationType, en::AxisAggregationType::ByBinWidth);
            model::set(axis, field::BinWidth, *size);
        } else if (auto count = parse_number(cx_val(bins, "binCount")); count && *count >= 1 && *count <= 1e6) {
            model::set(axis, field::AggregationType, en::AxisAggregationType::ByNumberOfBins);
            model::set(axis, field::NumberOfBins, static_cast<uint64_t>(*count));
        }
    }
    if (XmlNode statistics = layout.child(ns::cx, "statistics"))
        if (std::optional<std::string> method = statistics.attr("quartileMethod"))
            model::set(series, field::QuartileMethod, *method == "inclusive" ? en::QuartileMethodType::Inclusive : en::QuartileMethodType::Exclusive);
    if (XmlNode totals = layout.child(ns::cx, "subtotals"); totals && type == en::ChartType::Waterfall) {
        Gen points = model::get(series, field::DataPoints);
        for (const XmlNode& idx : totals.children(ns::cx, "idx")) {
            gs::Value item;
            auto at = idx.int_attr("val");
            if (at && *at >= 0 && points && points->item(static_cast<std::size_t>(*at), item))
                if (Gen point = model::object_of(item)) model::set(*point, field::SetAsTotal, true);
        }
    }
}

// The chart type a chartex part's series tell by their layouts.
int64_t ex_type_of(const std::vector<std::string>& layouts) {
    // The first layout that is recognised decides for the whole chart. Columns have to be settled
    // before the table is searched, because they stand there for two types: with a Pareto line
    // anywhere in the list it is that type, and otherwise a histogram. -1 means no layout was
    // known.
    bool pareto = std::find(layouts.begin(), layouts.end(), "paretoLine") != layouts.end();
    for (const std::string& layout : layouts) {
        if (layout == "paretoLine") continue;
        if (layout == "clusteredColumn") return pareto ? en::ChartType::ParetoLine : en::ChartType::Histogram;
        for (const ExType& t : kExTypes)
            if (layout == t.layout) return t.type;
        if (layout == "regionMap") return en::ChartType::Map;
    }
    return -1;
}

// Follows the same course as read_chart_space(): type, empty data, workbook, then the series and
// what surrounds them. The data of the series is listed apart and found by id, so it is indexed
// before the series are read.
void read_chartex_space(const XmlNode& space, PartSource& source, gs::GenObject& chart_shape, ReadWorkbook& book) {
    XmlNode chart = space.child(ns::cx, "chart");
    XmlNode plot = chart ? chart.child(ns::cx, "plotArea") : XmlNode{};
    XmlNode region = plot ? plot.child(ns::cx, "plotAreaRegion") : XmlNode{};
    if (!region) corrupt_package("a chartex part has no plot area");
    std::vector<XmlNode> listed = region.children(ns::cx, "series");
    std::vector<std::string> layouts;
    for (const XmlNode& s : listed) layouts.push_back(s.attr("layoutId").value_or(""));
    int64_t type = ex_type_of(layouts);
    if (type < 0) {
        source.warn("chartex chart of a layout not understood (read as a clustered column chart)");
        type = en::ChartType::ClusteredColumn;
    }
    Gen data = empty_data(chart_shape, type);
    DataBuilder builder(*data, source, book);
    XmlNode chart_data = space.child(ns::cx, "chartData");
    read_external_data(chart_data ? chart_data.child(ns::cx, "externalData") : XmlNode{}, source, *data, builder, book);
    std::map<int64_t, XmlNode> by_id;
    for (const XmlNode& d : chart_data ? chart_data.children(ns::cx, "data") : std::vector<XmlNode>{})
        if (auto id = d.int_attr("id")) by_id.emplace(*id, d);
    // The axis is made even if the file says nothing of one, since the bin settings and the gap of
    // the part are held on it.
    Gen axis = tx::sub_object(*tx::sub_object(chart_shape, prop::Axes, kAxes), prop::HorizontalAxis, kAxis);
    bool categories_read = false;
    for (const XmlNode& s : listed) {
        // The line of a Pareto chart is derived from its columns and has no data of its own. The
        // writer makes it anew, so reading it as a series would double it at the next save.
        if (s.attr("layoutId") == std::optional<std::string>("paretoLine")) continue;
        Gen series = ch::new_series(type);
        kept::note(*series, kKeptSeriesId, s.attr("uniqueId").value_or(""));
        XmlNode text = s.child(ns::cx, "tx") ? s.child(ns::cx, "tx").child(ns::cx, "txData") : XmlNode{};
        if (text) {
            Source name;
            if (XmlNode f = text.child(ns::cx, "f")) name.formula = f.text();
            std::string v = text.child(ns::cx, "v") ? text.child(ns::cx, "v").text() : "";
            name.points.push_back(utf8_to_utf16(v));
            name.text = true;
            auto refs = builder.cells(name);
            Gen value = model::property(*series, prop::Name);
            // As with the chart part, a name that stands in a cell is held as its packed item and
            // any other as literal text. The text is there in both cases as the point the cell is
            // checked against.
            if (!refs.empty() && refs.front()) {
                value->set_items({gs::Value(ch::encode(*refs.front()))});
                value->set(prop::DataSourceType, en::DataSourceType::Worksheet);
            } else {
                value->set(prop::Literal, utf8_to_utf16(v));
            }
        }
        read_ex_shape_properties(s, source, *series);
        read_ex_labels(s, *series);
        // A series without an id, or with one that leads to no data, is still read with its name
        // and format and just has no points.
        auto id = s.child(ns::cx, "dataId") ? s.child(ns::cx, "dataId").int_attr("val") : std::nullopt;
        auto found = id ? by_id.find(*id) : by_id.end();
        std::vector<std::pair<const char*, Source>> slots;
        if (found != by_id.end())
            for (const XmlNode& dimension : found->second.children(ns::cx, nullptr)) {
                std::string kind = dimension.attr("type").value_or("");
                Source read = read_dimension(dimension, source);
                // The categories are taken from the first series that has them, and those of later
                // series are ignored. With several levels the formula spans all of their columns
                // and is reduced to that of the categories before the cells are looked up.
                if (kind == "cat" && !categories_read) {
                    categories_read = true;
                    std::vector<XmlNode> levels = dimension.children(ns::cx, "lvl");
                    if (levels.size() > 1) read.formula = leaf_formula(read.formula);
                    auto refs = builder.cells(read);
                    Gen list = model::collection(*data, prop::Categories, ch::kCategories);
                    builder.spend(read.points.size());
                    for (std::size_t i = 0; i < read.points.size(); ++i) {
                        Gen category = gs::make_object(ch::kCategory);
                        model::set(*category, field::GroupingLevels, ObjectPtr(gs::make_object(ch::kCategoryLevels)));
                        if (i < refs.size() && refs[i]) model::set(*category, field::CellRef, ch::encode(*refs[i]));
                        else category->set(prop::AsLiteral, read.points[i]);
                        list->add_item(ObjectPtr(category));
                    }
                    read_grouping_levels(levels, refs, *data, *list);
                } else if (kind == "val" || kind == "size") {
                    if (!read.format.empty()) model::set(*series, field::NumberFormatOfValues, utf8_to_utf16(read.format));
                    slots.emplace_back(kind == "val" ? prop::Value : prop::SizeValue, std::move(read));
                }
            }
        std::size_t count = 0;
        std::vector<std::vector<std::optional<ch::CellRef>>> refs;
        for (auto& [slot, read] : slots) {
            // The cell lists are filled in the order of the slots, so refs[k] belongs to slots[k]
            // in the loop below. The longest slot sets the number of points, and shorter ones
            // leave empty values.
            refs.push_back(builder.cells(read));
            count = std::max(count, read.points.size());
        }
        builder.spend(count);
        Gen points = model::get(*series, field::DataPoints);
        for (std::size_t i = 0; i < count; ++i) {
            Gen point = ch::new_point();
            for (std::size_t k = 0; k < slots.size(); ++k) {
                const Source& read = slots[k].second;
                gs::Value literal = i < read.points.size() ? read.points[i] : gs::Value{};
                std::optional<ch::CellRef> ref = i < refs[k].size() ? refs[k][i] : std::nullopt;
                set_value(*model::property(*point, slots[k].first), ref, literal);
            }
            points->add_item(ObjectPtr(point));
        }
        for (const XmlNode& d_pt : s.children(ns::cx, "dataPt")) {
            gs::Value item;
            auto idx = d_pt.int_attr("idx");
            if (idx && *idx >= 0 && points->item(static_cast<std::size_t>(*idx), item))
                if (Gen point = model::object_of(item)) read_ex_shape_properties(d_pt, source, *point);
        }
        read_layout_properties(s.child(ns::cx, "layoutPr"), *series, *axis, type);
        model::collection(*data, prop::Series, ch::kSeriesList)->add_item(ObjectPtr(series));
    }
    builder.store_range();
    ch::series_groups(*data);
    // Stops at the first axis with a category scaling. The gap is noted only if the whole text is
    // a number from 0 to 5, and it is the text that is stored, so a save repeats it digit by
    // digit. Anything else is left to the default for the type.
    for (const XmlNode& a : plot.children(ns::cx, "axis"))
        if (XmlNode scaling = a.child(ns::cx, "catScaling")) {
            std::string gap = scaling.attr("gapWidth").value_or("");
            char* end = nullptr;
            double ratio = std::strtod(gap.c_str(), &end);
            if (!gap.empty() && !*end && ratio >= 0 && ratio <= 5) kept::note(*axis, kKeptGapRatio, gap);
            break;
        }
    XmlNode title = chart.child(ns::cx, "title");
    model::set(chart_shape, field::HasTitle, bool(title));
    if (title) {
        Gen into = tx::sub_object(chart_shape, prop::ChartTitle, kTitle);
        if (XmlNode rich = title.child(ns::cx, "tx") ? title.child(ns::cx, "tx").child(ns::cx, "rich") : XmlNode{}) {
            Gen frame = gs::make_object(tx::kTextFrame);
            read_text_body(rich, source, *frame);
            model::set(*into, field::TextFrameForOverriding, ObjectPtr(frame));
        }
        if (title.bool_attr("overlay").value_or(false)) model::set(*into, field::Overlay, true);
    }
    XmlNode legend = chart.child(ns::cx, "legend");
    model::set(chart_shape, field::HasLegend, bool(legend));
    if (legend) {
        Gen l = tx::sub_object(chart_shape, prop::Legend, kLegend);
        if (std::optional<int64_t> at = en::LegendPositionType::from_xml(legend.attr("pos").value_or("r"))) l->set(prop::Position, *at);
        if (legend.bool_attr("overlay").value_or(false)) model::set(*l, field::Overlay, true);
    }
}

// A part kept as read (kept_parts.h) as the source of a later read: what it
// relates, kept with it; warnings go to the load that kept it.
class KeptSource : public PartSource {
public:
    // Lets the readers work on a part that is held in the model as they would on one in an open
    // package. The holder is kept by reference and must outlive this object. The name is copied
    // once, because part_name() hands out a view of it.
    KeptSource(Gen part, const gs::GenObject& holder)
        : m_part(std::move(part)), m_name(utf16_to_utf8(model::get(*m_part, field::KeptName))), m_holder(holder) {}

    std::string_view part_name() const override { return m_name; }
    std::optional<Bytes> related_part(std::string_view id, std::string* content_type, std::string* part_name) override {
        Gen target = target_of(id);
        if (!target) return std::nullopt;
        if (content_type) *content_type = utf16_to_utf8(model::get(*target, field::KeptContentType));
        if (part_name) *part_name = utf16_to_utf8(model::get(*target, field::KeptName));
        return parts::kept_bytes(*target);
    }
    std::optional<Bytes> related_packed_part(std::string_view id) override {
        Gen target = target_of(id);
        if (!target) return std::nullopt;
        Bytes data = model::get(*target, field::KeptData);
        // Kept bytes may be packed already or not. A caller of this one wants them packed, so they
        // are packed here if need be, while related_part() returns them through kept_bytes().
        return model::get(*target, field::KeptPacked) ? data : pack_whole(std::move(data));
    }
    std::unique_ptr<PartSource> source_of(std::string_view id) override {
        // Goes one step down: the target becomes a source itself, with the same holder, so its own
        // relations resolve among the parts kept with it. Null when the id leads to no kept part,
        // as for an external link.
        Gen target = target_of(id);
        return target ? std::make_unique<KeptSource>(target, m_holder) : nullptr;
    }
    std::optional<std::string> external_target(std::string_view id) override {
        Gen r = relation(id);
        if (!r || !model::get(*r, field::KeptExternal)) return std::nullopt;
        return utf16_to_utf8(model::get(*r, field::KeptTarget));
    }
    std::string relationship_type(std::string_view id) override {
        Gen r = relation(id);
        return r ? utf16_to_utf8(model::get(*r, field::KeptRelType)) : std::string();
    }
    std::shared_ptr<gen::GenObject> related_page(std::string_view) override { return nullptr; }
    bool relates_further(std::string_view id) override {
        Gen target = target_of(id);
        Gen own = target ? model::get(*target, field::KeptParts) : nullptr;
        return own && own->item_count();
    }
    std::shared_ptr<gen::GenObject> kept_relationship(std::string_view id) override {
        // Gives out a copy, so that the caller may hang it onto another object without taking it
        // from the part it is kept with.
        Gen r = relation(id);
        return r ? model::deep_copy(*r) : nullptr;  // the holder's own from now on
    }
    std::shared_ptr<gen::GenObject> kept_of_type(std::string_view type) override {
        // Returns the first relation of that type that has a kept part behind it, again as a copy.
        // Links to something external have none and are passed over.
        Gen relations = model::get(*m_part, field::KeptParts);
        for (const Gen& r : relations ? model::objects(*relations) : std::vector<Gen>{})
            if (model::get(*r, field::KeptPart) && parts::same_type_name(utf16_to_utf8(model::get(*r, field::KeptRelType)), type))
                return model::deep_copy(*r);
        return nullptr;
    }
    void warn(std::string_view what) override {
        // A late reading happens long after the load, so the warning goes first to the document
        // that was loaded. Where there is none, or it does not take the warning, the current
        // warnings get it instead.
        model::Presentation* document = model::document_of(m_holder);
        if (!document || !document->warn_as_loaded(warnings::Type::data_loss, what))
            warnings::warn(warnings::current(), warnings::Type::data_loss, what);
    }

private:
    // A plain search through the part's relations by id, as a part has few of them. Null is a
    // normal answer, for a part without relations as well as for an unknown id, and the methods
    // above pass it on as nothing found.
    Gen relation(std::string_view id) const {
        Gen relations = model::get(*m_part, field::KeptParts);
        for (const Gen& r : relations ? model::objects(*relations) : std::vector<Gen>{})
            if (utf16_to_utf8(model::get(*r, field::KeptRelId)) == id) return r;
        return nullptr;
    }
    Gen target_of(std::string_view id) const {
        Gen r = relation(id);
        return r ? model::get(*r, field::KeptPart) : nullptr;
    }

    Gen m_part;
    std::string m_name;
    const gs::GenObject& m_holder;
};

// The theme override a chart part relates (as PowerPoint keeps a chart
// pasted with its workbook's theme): kept on the chart as read, written with
// it, and its schemes the chart's override theme, through which the chart's
// scheme colours and theme fonts resolve.
void read_theme_override(PartSource& source, gs::GenObject& chart) {
    // The relation is hung onto the chart before the part is looked into, so that a save writes
    // the part back even if nothing could be read from it. The override theme is set only if it
    // holds something, since an empty one would stand in front of the theme of the page without
    // saying anything.
    Gen kept = source.kept_of_type(rel::theme_override);
    Gen part = kept ? model::get(*kept, field::KeptPart) : nullptr;
    if (!part) return;
    Gen relations = gen::make_object("Velmora.Standin.KeptRelationships");
    relations->add_item(ObjectPtr(kept));
    model::set(chart, field::KeptParts, ObjectPtr(relations));
    KeptSource own(part, chart);
    XmlDocument doc(parts::kept_bytes(*part), own.part_name());
    if (!doc.root().is(ns::a, "themeOverride")) {
        source.warn("a chart's theme override part holds no theme override (kept, not drawn)");
        return;
    }
    Gen theme = gen::make_object("Velmora.Dudeze.Theme.OverrideTheme");
    read_theme_schemes(doc.root(), own, *theme);
    if (!theme::is_empty_override(*theme)) model::set(*theme::manager_of(chart), field::OverrideTheme, ObjectPtr(theme));
}

// The model of a chart part's `space`, read into the chart `fresh` gives
// (again for a second reading).
void read_chart_model(const XmlNode& space, PartSource& source, bool ex, const std::function<gs::GenObject&()>& fresh) {
    // At most two rounds. The first leaves the workbook packed and fills the cells from the
    // caches. If these contradict each other, the second opens the workbook, and as it keeps no
    // packed copy the condition for another round cannot come true. Each round begins with what
    // `fresh` gives, so nothing of the first is left over.
    for (ReadWorkbook book;; book = ReadWorkbook{true}) {
        gs::GenObject& chart = fresh();
        read_theme_override(source, chart);
        int64_t type = 0;
        if (ex) read_chartex_space(space, source, chart, book);
        else read_chart_space(space, source, chart, type, book);
        // Caches that disagree over a cell: the workbook says which of them its cells hold.
        if (book.kept && book.disagree) continue;
        // Else the cells are the caches' until the workbook is asked for.
        if (Gen data = book.kept ? model::get(chart, field::ChartData) : nullptr) {
            // The packed workbook moves onto the data, to be opened when its cells are needed, and
            // the warnings are told that more may be read later.
            model::set(*data, field::KeptWorkbook, std::move(*book.kept));
            warnings::current().read_later();
        }
        break;
    }
}

// Refuses a chart part that is no chart.
void check_chart_part(const XmlNode& space, bool ex) {
    // The root's name and namespace must fit the kind of part the frame asked for, so a chartex
    // part behind a chart frame is refused, as is any other kind of part.
    if (!space || !space.is(ex ? ns::cx : ns::c, "chartSpace")) corrupt_package("a chart part holds no chart");
}

// What a pass over a chart part's markup found, no tree built: whether it is
// a chart space with its plot area, and its series and the points they
// count within what a read takes; of a chartex part (`ex`), the region of
// its plot area, its series' layouts and the point counts of its levels
// (none: no point).
struct ChartMarkup {
    // The flags are set on the way down the markup and only mean something once the pass is over.
    // `within` starts out true and can only turn false, so one breach anywhere is enough.
    explicit ChartMarkup(bool ex) : ex(ex) {}
    bool ex;
    bool space = false, chart = false, plot_area = false, plot = false;
    bool within = true;
    std::size_t series = 0, points = 0;
    std::vector<std::string> layouts;
    const char* chart_uri = nullptr;  // the parser's one copy of the chart namespace, once met

    // Compares addresses before texts, as the parser hands out the same copy of the namespace for
    // each element. The text is compared only until the first match and for other namespaces. A
    // null uri stands for no namespace and gives false.
    bool of_chart(const char* uri) {
        if (!uri || uri == chart_uri) return uri != nullptr;
        if (std::strcmp(uri, ex ? ns::cx : ns::c) != 0) return false;
        chart_uri = uri;
        return true;
    }

    // The whole text must be a number. A missing, negative, oversized or partly numeric count puts
    // the part out of limits, which means it is read at once and judged by the real reader. The
    // sum over the part is kept here too, and it is added up only after the single count has
    // passed.
    void count(std::optional<std::string_view> val) {
        std::optional<int64_t> count;
        if (val) {
            int64_t v = 0;
            auto [end, error] = std::from_chars(val->data(), val->data() + val->size(), v);
            if (error == std::errc() && end == val->data() + val->size()) count = v;
        }
        if (!count || *count < 0 || static_cast<std::size_t>(*count) > kMaxPoints ||
            (points += static_cast<std::size_t>(*count)) > kMaxChartPoints)
            within = false;
    }

    void start(const MarkupStart& e) {
        const bool c = of_chart(e.uri);
        auto is_c = [&](const char* name) { return c && std::strcmp(e.local, name) == 0; };
        // The depth makes sure of the place in the tree: the root is 1, c:chart 2 and the plot
        // area 3. The chart flag is set anew at each element of depth 2, so a plot area counts
        // only under the chart and not under a neighbour.
        if (e.depth == 1) space = is_c("chartSpace");
        if (e.depth == 2) chart = is_c("chart");
        if (e.depth == 3) plot_area = chart && is_c("plotArea");
        if (e.depth == 3 && !ex && plot_area) plot = true;
        if (e.depth == 4 && ex && plot_area && is_c("plotAreaRegion")) plot = true;
        if (is_c(ex ? "series" : "ser") && ++series > ch::kMaxChartSeries) within = false;
        if (ex && e.depth == 5 && plot && is_c("series")) layouts.emplace_back(e.attr("layoutId").value_or(""));
        if (!ex && is_c("ptCount")) count(e.attr("val"));
        // A level without a count adds nothing here, in line with read_dimension(), which takes a
        // missing one as 0. For a chart part a missing count cannot be seen at all, because only
        // the c:ptCount elements that exist are counted.
        if (ex && is_c("lvl")) count(e.attr("ptCount").value_or("0"));
    }
};

// Refuses a chart part the tree's reading would refuse (not well-formed, a
// document type, nested too deeply, too many elements) or that holds no
// chart, as a load does; whether it is to be read later (else now: a part
// beyond a read's limits, refused by the read); of a chartex part (`ex`),
// the kind of chartex chart it holds. The check sees markup
// compatibility's own elements, which the tree leaves out: a part naming it
// that the check refuses, or whose chart stands within them, is read now,
// and the tree gives the verdict.
bool check_read_later(const Bytes& data, const std::string& name, bool ex, const ExType** ex_kind) {
    // False does not mean that the part is bad, only that it has to be read now. A part that is
    // plainly no chart is refused with an exception. `ex_kind` is set for chartex parts alone and
    // gives the writer its choice element if the chart is saved unread.
    ChartMarkup markup(ex);
    try {
        check_markup(data, name, [&](const MarkupStart& e) { markup.start(e); });
    } catch (const DotNetException&) {
        if (names_markup_compatibility(data)) return false;
        throw;
    }
    if (!markup.space) corrupt_package("a chart part holds no chart");
    // a chartex part of a layout the writer writes as a chart part is read now
    if (ex && !(*ex_kind = ex_type(ex_type_of(markup.layouts)))) return false;
    return markup.plot && markup.within;
}

// A chart read from a package whose part is read into its model when first
// used: until then the chart holds what its frame gave, and its part kept as
// read with what that relates, which a save writes as it is.
class ReadLater : public model::NodeOf<ReadLater, model::Shape> {
public:
    // `relation`: the part's; `ex`: the kind of chartex chart it holds (null: a chart part).
    ReadLater(Gen relation, const ExType* ex) : NodeOf(kChartClass, model::Kind::frame), m_relation(std::move(relation)), m_ex(ex) {}
    // A copy takes only the base and leaves the relation and the kind empty. It holds the contents
    // in its properties, so it is an ordinary chart with nothing left to read.
    ReadLater(const ReadLater& other) : NodeOf(other) {}  // of the chart read
    // From now on its contents are read on first use (till then, while its
    // page's shapes are read, it holds what its frame gave).
    void keep() { defer_contents(); }
    // The relationship of the part kept unread (null: read).
    Gen unread() const { return m_relation; }
    const ExType* ex() const { return m_ex; }

protected:
    // Asking for one of these names does not start the reading. The list may hold only properties
    // that the chart part does not set. A name that the part does set would be answered from the
    // frame alone and give a wrong value until something else starts the reading.
    bool held_at_once(std::string_view name) const override {
        // what frames and shapes read of every shape, which the chart part never
        // sets, and the parts kept markup relates (the frame's; the chart part's
        // are asked for only by what writes the chart read)
        static const std::set<std::string_view> frame{
            prop::Hidden, prop::HyperlinkClick, prop::HyperlinkMouseOver, prop::AlternativeText,
            prop::AlternativeTextTitle, prop::Placeholder, prop::Shapes, prop::CustomData, prop::ShapeLock,
            prop::KeptXmlParts};
        return frame.count(name) > 0;
    }
    void read_deferred() override {
        // The relation is moved out first, so the chart no longer counts as unread while its
        // contents are set on it. The local copy keeps the part, and with it the bytes being
        // parsed, alive to the end of the function.
        Gen relation = std::move(m_relation);
        Gen part = model::get(*relation, field::KeptPart);
        KeptSource source(part, *this);
        XmlDocument doc(model::get(*part, field::KeptData), source.part_name());
        // What the frame gave is remembered by name before the reading starts. If the chart has to
        // be read a second time, all other properties are removed, so the second round starts from
        // the same state as the first without losing the frame's position and texts.
        std::set<std::string> frame;  // what the frame gave
        for (const auto& [name, value] : held_properties()) frame.insert(name->name);
        read_chart_model(doc.root(), source, m_ex != nullptr, [&]() -> gs::GenObject& {
            for (const auto& [name, value] : held_properties())
                if (!frame.count(name->name)) remove(name->name);
            return *this;
        });
    }

private:
    Gen m_relation;
    const ExType* m_ex = nullptr;
};

}  // namespace

// Sorts out four cases: an unread chartex or chart part goes back as it was, a chart that was read
// or made goes into a chartex part if its type needs one, and else into a chart part. The const is
// cast away because the writers ask the model for objects that may be made on asking, and for a
// chart without data they fill it in.
void write_chart(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    auto& chart = const_cast<gen::GenObject&>(shape);
    auto* later = dynamic_cast<const ReadLater*>(&shape);
    Gen unread = later ? later->unread() : nullptr;
    Gen part = unread ? model::get(*unread, field::KeptPart) : nullptr;
    // a chart never read is written as it was read, with what its part relates
    auto as_read = [&](PartSink& into) {
        Gen relations = model::get(*part, field::KeptParts);
        for (const Gen& relation : relations ? model::objects(*relations) : std::vector<Gen>{}) into.add_kept(*relation);
        return parts::kept_bytes(*part);
    };
    if (part && later->ex()) {
        write_chartex_frame(xml, sink, chart, *later->ex(), utf16_to_utf8(model::get(*part, field::KeptContentType)), as_read);
        return;
    }
    if (const ExType* t = part ? nullptr : ex_type(integer(chart, prop::Type, integer(chart, prop::ChartType, en::ChartType::ClusteredColumn)))) {
        write_chartex_frame(xml, sink, chart, *t);
        return;
    }
    auto fill = [&](PartSink& into) {
        if (part) return as_read(into);
        // what the part read related that no markup names (its theme override)
        Gen relations = model::get(chart, field::KeptParts);
        // Relations that the markup does not mention would be missed by the writers, so those kept
        // on the chart are added here by hand, ahead of the part's contents.
        for (const Gen& relation : relations ? model::objects(*relations) : std::vector<Gen>{}) into.add_kept(*relation);
        return chart_part(into, chart);
    };
    // The noted name keeps the part where it was in the package. The content type of an unread
    // part is the one it had, and a written one gets the ordinary type of charts.
    std::string id = sink.add_part_as(kept::noted(chart, kReadPartName), "/ppt/charts/chart", ".xml",
                                      part ? utf16_to_utf8(model::get(*part, field::KeptContentType)) : kChartType, rel::chart, fill);
    open_frame(xml, shape, kChartUri, &sink);
    xml.open("c:chart").attr("xmlns:c", ns::c).attr("r:id", id).close();
    close_frame(xml);
}

namespace {
// The chart of the chart or chartex (`ex`) part `id` kept to be read on first use, placed in
// `shapes`; false when it is to be read now (a part whose relationships are
// not all kept so, one beyond a read's limits, which the read refuses).
bool place_read_later(const XmlNode& frame, std::string_view id, PartSource& source, gen::GenObject& shapes, bool ex) {
    // Returns false before anything is placed, so the caller can go on and read the part as usual.
    // The markup is checked now and not at first use, because a damaged file should fail when it
    // is loaded and not when a chart is touched much later.
    Gen relation = source.kept_for_later(id);
    if (!relation) return false;
    Gen part = model::get(*relation, field::KeptPart);
    std::string name = utf16_to_utf8(model::get(*part, field::KeptName));
    const ExType* kind = nullptr;
    if (!check_read_later(model::get(*part, field::KeptData), name, ex, &kind)) return false;
    auto chart = std::make_shared<ReadLater>(std::move(relation), kind);
    kept::note(*chart, kReadPartName, name);
    place_shape(shapes, chart, frame, source);
    // The callback shares ownership of the chart, so the chart is still there when the callback
    // runs. While a ChartsReadLater is active the deferral waits for it, and until then the
    // frame's properties can be set and asked for without starting the reading. Otherwise it takes
    // effect at once.
    auto defer = [chart]() { chart->keep(); };
    if (ChartsReadLater* later = ChartsReadLater::current()) later->add(std::move(defer));
    else defer();
    warnings::current().read_later();
    return true;
}

// The chart of a frame's chart or chartex part (`ex`), placed in `shapes`.
bool read_chart_frame(const XmlNode& frame, const XmlNode& ref, PartSource& source, gen::GenObject& shapes, bool ex) {
    // Tries to put the reading off and reads the part at once if that is not possible. A frame
    // whose part is missing is dropped with a warning and still gives true, which tells the caller
    // that the frame has been dealt with.
    std::optional<std::string> id = ref.attr("id", ns::r);
    if (id && place_read_later(frame, *id, source, shapes, ex)) return true;
    std::string content_type, name;
    std::optional<Bytes> bytes = id ? source.related_part(*id, &content_type, &name) : std::nullopt;
    if (!bytes) {
        source.warn("chart frame without its chart part (dropped)");
        return true;
    }
    // The ids inside the part are resolved among its own relations and not among those of the
    // page. The page's source stands in only when the part gives none of its own.
    std::unique_ptr<PartSource> part = source.source_of(*id);
    XmlDocument doc(*bytes, name);
    XmlNode space = doc.root();
    check_chart_part(space, ex);
    Gen chart;
    // The function is asked for a new chart at each round, so when the workbook forces a second
    // reading the half-read first chart is simply let go, and `chart` refers to the last one.
    read_chart_model(space, part ? *part : source, ex, [&]() -> gs::GenObject& {
        chart = gen::make_object(kChartClass);
        return *chart;
    });
    kept::note(*chart, kReadPartName, name);
    // The chart is placed among the shapes only after it has been read in full. If the part is
    // refused on the way, the shapes have not been touched by it.
    place_shape(shapes, chart, frame, source);
    return true;
}
}  // namespace

namespace {
// One for each thread, so loads that run side by side do not collect each other's charts. It
// points at an object on its owner's side and owns nothing.
thread_local ChartsReadLater* charts_read_later = nullptr;
}  // namespace

// Remembers the one that was active before, so these objects may be nested. They have to be
// destroyed in the reverse order of their making, as the scopes of local variables do it, or the
// pointer would be left on one that is gone.
ChartsReadLater::ChartsReadLater() : m_outer(std::exchange(charts_read_later, this)) {}

// Steps back to the outer one first and then lets the collected charts take up their late reading.
// By that time the shapes of the page have been read, and asking a chart for its contents may
// start its reading.
ChartsReadLater::~ChartsReadLater() {
    charts_read_later = m_outer;
    for (auto& defer : m_pending) defer();
}

// Null when no such object is active on this thread, and place_read_later() then defers the chart
// immediately.
ChartsReadLater* ChartsReadLater::current() { return charts_read_later; }

bool read_chart(const XmlNode& frame, const XmlNode& ref, PartSource& source, gen::GenObject& shapes) {
    return read_chart_frame(frame, ref, source, shapes, false);
}

bool read_chartex(const XmlNode& frame, const XmlNode& ref, PartSource& source, gen::GenObject& shapes) {
    return read_chart_frame(frame, ref, source, shapes, true);
}

}  // namespace velmora::standin::ooxml::frames
