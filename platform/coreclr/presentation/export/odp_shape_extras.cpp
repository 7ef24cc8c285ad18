// A drawing shape's shear and extrusion and a table's template noted for the renderer and the ODP writer.
#include "presentation/export/odp_shape_extras.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "gen_model_keys.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/lines/line_model.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shape_placement.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;

// Turns each fact into a text note on the shape, table, row, column or cell it belongs to, under
// one of the keys below, and parses it back on request. Where one note holds several values, they
// are packed with the ox::kept separators and split again by the matching reader. Extrusions,
// optimal sizes and cell styles and names are also noted with the state they were read in, and are
// given back for writing only while the present state agrees, so an edited object loses them.
// Shear takes a second route, through a callback the shapes code is handed at static
// initialisation.
constexpr const char* kNotedShear = "odf/shear";
constexpr const char* kNotedExtrusion = "odf/extrusion";
constexpr const char* kNotedExtrusionGuard = "odf/extrusion-guard";
constexpr const char* kNotedTableTemplate = "odf/table-template";
constexpr const char* kNotedTableStyles = "odf/table-styles";
constexpr const char* kNotedDefaultCellStyle = "odf/default-cell-style";
constexpr const char* kNotedCellStyle = "odf/cell-style";
constexpr const char* kNotedOptimalSize = "odf/optimal-size";
constexpr const char* kNotedCoveredStyle = "odf/covered-style";
constexpr const char* kNotedCellName = "odf/cell-name";      // name, "c" (common) or "a", the writer's as read
constexpr const char* kNotedRowDefault = "odf/row-default";  // name (empty: none), "c" or "a"
constexpr const char* kDr3d = "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0";

double kept_shear(const gen::GenObject& shape) {
    std::optional<double> angle = noted_shear(shape);
    return angle ? -std::tan(*angle) : 0;
}
// The comma expression is here for its side effect, the registration, which runs while statics are
// initialised; the bool only gives that call a declaration to sit in.
const bool shear_registered = (shapes::register_kept_shear(&kept_shear), true);

// Records of a name and its value (its line breaks as spaces) of `pairs`, and back.
std::string records_of(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) {
        // Only the value is flattened, on a copy, and character by character, so a CR LF pair
        // becomes two spaces. The name is stored as given.
        std::string flat = value;
        for (char& c : flat)
            if (c == '\n' || c == '\r') c = ' ';
        ox::kept::add_record(text, ox::kept::record({name, flat}));
    }
    return text;
}

// An entry that doesn't split into exactly two fields is skipped, so an absent note gives an empty
// list.
std::vector<std::pair<std::string, std::string>> pairs_of(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& entry : split(text, ox::kept::kRecord))
        if (std::vector<std::string> fields = split(entry, ox::kept::kField); fields.size() == 2)
            out.emplace_back(fields[0], fields[1]);
    return out;
}

// What the shape's 3-D format holds of an extrusion (its depth, material and camera): the guard of the
// extrusion's attributes kept.
std::string three_d_guard(const gen::GenObject& shape) {
    namespace field = velmora::standin::field;
    namespace prop = velmora::standin::prop;
    using velmora::standin::model::find;
    using velmora::standin::model::get;
    // The word for a missing format differs from anything built below, so adding or removing the
    // format changes the guard.
    std::shared_ptr<gen::GenObject> format = get(shape, field::ThreeDFormat);
    if (!format) return "none";
    // Guards are compared as text, so six significant digits set the precision: a depth of
    // 36.00000001 still counts as 36. A missing depth or material reads the same as 0.
    char text[200];
    std::snprintf(text, sizeof text, "%.6g %lld", ox::dml::number_value(*format, prop::ExtrusionHeight).value_or(0),
                  static_cast<long long>(find(*format, field::Material).value_or(0)));
    std::string out = text;
    // With depth 36, material 0, camera type 1 and rotation 0, 20, 0 the guard is "36 0 1 0 20 0";
    // without a camera it stops at "36 0".
    if (std::shared_ptr<gen::GenObject> camera = get(*format, field::Camera)) {
        out += " " + std::to_string(find(*camera, field::CameraType).value_or(0));
        for (double angle : lines::numbers_of(*camera, prop::Rotation).value_or(std::vector<double>{})) {
            std::snprintf(text, sizeof text, " %.6g", angle);
            out += text;
        }
    }
    return out;
}

}  // namespace

// A refused angle returns before anything is noted, so an earlier note on the shape stays.
void note_shear(gen::GenObject& shape, double angle) {
    // a shear of a right angle or more flattens the box
    if (!std::isfinite(angle) || angle == 0 || std::fabs(angle) >= M_PI / 2 - 1e-6) return;
    char text[40];
    // Seventeen significant digits let strtod restore exactly the same double, which noted_skew
    // relies on when it looks for a shorter form.
    std::snprintf(text, sizeof text, "%.17g", angle);
    ox::kept::note(shape, kNotedShear, text);
}

std::optional<double> noted_shear(const gen::GenObject& shape) {
    const std::string text = ox::kept::noted(shape, kNotedShear);
    if (text.empty()) return std::nullopt;
    double angle = std::strtod(text.c_str(), nullptr);
    // The limits are tested again on the parsed text; strtod gives 0 for text that is no number,
    // which ends here as no shear.
    if (!std::isfinite(angle) || angle == 0 || std::fabs(angle) >= M_PI / 2 - 1e-6) return std::nullopt;
    return angle;
}

void note_extrusion(const ox::XmlNode& geometry, gen::GenObject& shape) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const ox::XmlNode::Attribute& a : geometry.attributes()) {
        // Namespaces are matched by URI, so the prefixes used in the source don't matter; the
        // names are stored under fixed ones, which write_extrusion later tests for and declares.
        const bool extrusion = a.ns_uri == ns::draw && std::string_view(a.local).rfind("extrusion", 0) == 0;
        if (extrusion || a.ns_uri == kDr3d) kept.emplace_back(std::string(a.ns_uri == kDr3d ? "dr3d:" : "draw:") + a.local, a.value);
    }
    ox::kept::note(shape, kNotedExtrusion, records_of(kept));
    // The guard is taken from the shape as it stands now, so its 3-D format must already be set.
    // Filling it in afterwards would make the comparison in write_extrusion fail and drop the
    // attributes.
    if (!kept.empty()) ox::kept::note(shape, kNotedExtrusionGuard, three_d_guard(shape));
}

// Gives the attributes whatever the 3-D format has become; the guard is checked in write_extrusion
// alone.
std::vector<std::pair<std::string, std::string>> noted_extrusion(const gen::GenObject& shape) {
    return pairs_of(ox::kept::noted(shape, kNotedExtrusion));
}

void note_table_template(gen::GenObject& table, const std::vector<std::pair<std::string, std::string>>& attributes,
                         const std::string& styles) {
    ox::kept::note(table, kNotedTableTemplate, records_of(attributes));
    ox::kept::note(table, kNotedTableStyles, styles);
}

std::vector<std::pair<std::string, std::string>> noted_table_template(const gen::GenObject& table) {
    return pairs_of(ox::kept::noted(table, kNotedTableTemplate));
}

std::string noted_table_styles(const gen::GenObject& table) { return ox::kept::noted(table, kNotedTableStyles); }

void note_default_cell_style(gen::GenObject& row_or_column, const std::string& style) {
    ox::kept::note(row_or_column, kNotedDefaultCellStyle, style);
}

std::string noted_default_cell_style(const gen::GenObject& row_or_column) {
    return ox::kept::noted(row_or_column, kNotedDefaultCellStyle);
}

// Serves columns and rows alike, hence both attribute names are tried. The value is escaped here,
// so the second field is finished markup that can be written out unchanged.
void note_optimal_size(gen::GenObject& row_or_column, const ooxml::XmlNode& props, double size) {
    if (!props) return;
    for (const char* name : {"use-optimal-column-width", "use-optimal-row-height"})
        if (std::optional<std::string> value = props.attr(name, ns::style))
            ox::kept::note(row_or_column, kNotedOptimalSize,
                           ox::kept::record({std::to_string(size),
                                             std::string(" style:") + name + "=\"" + exporting::escaped(*value) + "\""}));
}

std::string noted_optimal_size(const gen::GenObject& row_or_column, double size) {
    const std::vector<std::string> fields = split(ox::kept::noted(row_or_column, kNotedOptimalSize), ox::kept::kField);
    // The tolerance absorbs the six decimals of std::to_string and slight drift: a size noted as
    // 72.5 still matches 72.50005 but not 72.51. An absent note fails the field count.
    if (fields.size() != 2 || std::fabs(std::strtod(fields[0].c_str(), nullptr) - size) > 1e-4) return {};
    return fields[1];
}

void note_cell_style(gen::GenObject& cell, const std::string& style, const std::string& written) {
    ox::kept::note(cell, kNotedCellStyle, ox::kept::record({style, written}));
}

std::string kept_cell_style(const gen::GenObject& cell, const std::string& written) {
    const std::vector<std::string> fields = split(ox::kept::noted(cell, kNotedCellStyle), ox::kept::kField);
    if (fields.size() != 2 || fields[1] != written) return {};
    // Two outcomes must stay apart: an empty result means nothing usable is kept, while
    // kKeptNoStyle means the cell was read as naming no style.
    return fields[0].empty() ? std::string(kKeptNoStyle) : fields[0];
}

// The writer must still have the element open for attributes. A shape without a noted guard also
// leaves at the first test, because three_d_guard never returns an empty string.
void write_extrusion(ox::XmlWriter& xml, const gen::GenObject& shape) {
    // while its 3-D format is as read
    if (ox::kept::noted(shape, kNotedExtrusionGuard) != three_d_guard(shape)) return;
    std::vector<std::pair<std::string, std::string>> noted = noted_extrusion(shape);
    // The namespace is declared once, ahead of the attributes that use its prefix, and only if one
    // of them does.
    for (const auto& [name, value] : noted)
        if (name.rfind("dr3d:", 0) == 0) {
            xml.attr("xmlns:dr3d", kDr3d);
            break;
        }
    for (const auto& [name, value] : noted) xml.attr(name, value);
}

std::string noted_skew(const gen::GenObject& shape) {
    std::optional<double> angle = noted_shear(shape);
    if (!angle) return {};
    // the shortest of LibreOffice's 15 digits and all 17 that reads back as the angle
    char number[40];
    // An angle of 0.1 is written as "0.1" here, where 17 digits would give "0.10000000000000001";
    // the longer form is used only if the short one parses to a different double.
    std::snprintf(number, sizeof number, "%.15g", *angle);
    if (std::strtod(number, nullptr) != *angle) std::snprintf(number, sizeof number, "%.17g", *angle);
    return std::string("skewX (") + number + ") ";
}

void note_covered_style(gen::GenObject& cell) { ox::kept::note(cell, kNotedCoveredStyle, "1"); }
bool covered_style_noted(const gen::GenObject& cell) { return !ox::kept::noted(cell, kNotedCoveredStyle).empty(); }

void note_cell_name(gen::GenObject& cell, const CellName& name, const std::string& written) {
    ox::kept::note(cell, kNotedCellName, ox::kept::record({name.name, name.common ? "c" : "a", written}));
}

std::optional<CellName> kept_cell_name(const gen::GenObject& cell, const std::string& written) {
    const std::vector<std::string> fields = split(ox::kept::noted(cell, kNotedCellName), ox::kept::kField);
    // An empty name counts as nothing kept, as does any change in what the writer now gives the
    // cell.
    if (fields.size() != 3 || fields[0].empty() || fields[2] != written) return std::nullopt;
    return CellName{fields[0], fields[1] == "c"};
}

void note_row_default(gen::GenObject& row, const CellName& name) {
    ox::kept::note(row, kNotedRowDefault, ox::kept::record({name.name, name.common ? "c" : "a"}));
}

// Unlike kept_cell_name, this returns an empty name as a value: the row was read as having no
// default, whereas nullopt means nothing was noted.
std::optional<CellName> noted_row_default(const gen::GenObject& row) {
    const std::vector<std::string> fields = split(ox::kept::noted(row, kNotedRowDefault), ox::kept::kField);
    if (fields.size() != 2) return std::nullopt;
    return CellName{fields[0], fields[1] == "c"};
}

std::string row_default_cell_style(const std::vector<std::string>& named) {
    std::vector<std::pair<std::string, int>> counts;  // in the order first named
    for (const std::string& name : named) {
        // One cell without a style rules out a default for the whole row, since it would otherwise
        // take that default on: "ce1", "", "ce1" gives none.
        if (name.empty()) return {};
        // Reading the first character relies on the empty test above.
        if (name[0] == '\n') continue;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& each) { return each.first == name; });
        if (found == counts.end()) counts.emplace_back(name, 1);
        else ++found->second;
    }
    // The pointer into counts stays valid because the list no longer grows. The strict comparison
    // leaves a tie to the name met first: "ce1", "ce2", "ce2", "ce1" gives "ce1".
    const std::pair<std::string, int>* most = nullptr;
    for (const auto& each : counts)
        if (!most || each.second > most->second) most = &each;
    // The pointer is still null when the row is empty or holds only covered cells, so it is tested
    // before the count.
    return most && most->second >= 2 ? most->first : std::string();
}

}  // namespace velmora::standin::presentation::odf
