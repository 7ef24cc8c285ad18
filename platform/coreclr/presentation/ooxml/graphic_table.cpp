// Tables as a:tbl: the table's flags and style, its grid, rows and cells
// with their spans, margins, anchoring, borders, fill and text.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/render/table_style.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::frames {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tb = velmora::standin::tables;
namespace tx = velmora::standin::text;

constexpr const char* kCellFormat = "Velmora.Dudeze.CellFormat";
constexpr const char* kTableFormat = "Velmora.Dudeze.TableFormat";
constexpr const char* kFillFormat = "Velmora.Dudeze.FillFormat";
constexpr const char* kLineFormat = "Velmora.Dudeze.LineFormat";
// A package's own table styles, each style, and each of its parts, as the presentation keeps them.
constexpr const char* kOwnTableStyles = "Velmora.Dudeze.TableStyleCollection";
constexpr const char* kOwnTableStyle = "Velmora.Dudeze.TableStyle";
constexpr const char* kOwnTableStylePart = "Velmora.Dudeze.TableStylePart";
// Where a table notes the style identifier it was read with.
constexpr const char* kReadStyle = "tableStyleId";
// A grid beyond these is damaged.
constexpr std::size_t kMaxGrid = 1000, kMaxCells = 1 << 16;
constexpr double kGridWidth = 1.0;  // a style's absent line, in points

// The table's flags: its property and the attribute of a:tblPr.
constexpr std::pair<const char*, const char*> kFlags[] = {
    {prop::RightToLeft, "rtl"},   {prop::FirstRow, "firstRow"},          {prop::FirstCol, "firstCol"},
    {prop::LastRow, "lastRow"},   {prop::LastCol, "lastCol"},            {prop::HorizontalBanding, "bandRow"},
    {prop::VerticalBanding, "bandCol"},
};

// Borders in the order of a:tcPr: the cell format's property and the element.
constexpr std::pair<const char*, const char*> kBorders[] = {
    {prop::BorderLeft, "lnL"},   {prop::BorderRight, "lnR"},         {prop::BorderTop, "lnT"},
    {prop::BorderBottom, "lnB"}, {prop::BorderDiagonalDown, "lnTlToBr"}, {prop::BorderDiagonalUp, "lnBlToTr"},
};

// Margins: the cell's property and the attribute.
constexpr std::pair<const char*, const char*> kMargins[] = {
    {prop::MarginLeft, "marL"}, {prop::MarginRight, "marR"}, {prop::MarginTop, "marT"}, {prop::MarginBottom, "marB"}};


// The built-in table styles are known by their TableStylePreset member's
// tokens: the identifier and the name. Another program's identifier of a
// style, read as the built-in one:
constexpr std::pair<const char*, int64_t> kStyleAliases[] = {
    {"{21E4AEA4-8DFA-4A89-87EB-49C32662AFE0}", en::TableStylePreset::MediumStyle2Accent2}};

// The fill choices of DrawingML, of which a properties element holds at most one as a direct
// child.
constexpr const char* kFillElements[] = {"noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill"};

// Looks at direct children only, so a fill inside a border line of the same element does not count
// as the element's own.
bool holds_fill(const XmlNode& holder) {
    for (const char* name : kFillElements)
        if (holder.child(ns::a, name)) return true;
    return false;
}

// ---------------------------------------------------------------- writing

// The identifier of the table's built-in style (null: none, or a custom one).
const char* style_id_of(const gen::GenObject& table) {
    // Null also covers a preset that has no token, so callers have to tell "no style" and "custom
    // style" apart themselves, as write_style does.
    if (!table.has(prop::StylePreset)) return nullptr;
    return en::TableStylePreset::to_xml(integer(table, prop::StylePreset, 0));
}

// The built-in style an identifier names (nullopt: none).
std::optional<int64_t> style_of_id(const std::string& id) {
    // Aliases are tried before the enum's own tokens. nullopt tells read_properties that the
    // identifier belongs to a style of the package.
    for (const auto& [alias, preset] : kStyleAliases)
        if (id == alias) return preset;
    return en::TableStylePreset::from_xml(id);
}

void write_style(XmlWriter& xml, PartSink& sink, const gen::GenObject& table) {
    // The cases run from special to general: no preset, a package style by its identifier, None or
    // a value outside the enum, a preset with an identifier, and last a member that has none,
    // which is reported.
    if (!table.has(prop::StylePreset)) return;
    int64_t preset = integer(table, prop::StylePreset, 0);
    // a style of the package's own, which the presentation keeps
    if (std::u16string own = model::get(table, field::TableStyleId); preset == en::TableStylePreset::Custom && !own.empty()) {
        xml.open("a:tableStyleId").text(utf16_to_utf8(own)).close();
        return;
    }
    if (!gen::is_member(en::TableStylePreset, preset) || preset == en::TableStylePreset::None) return;
    if (const char* id = style_id_of(table)) {
        xml.open("a:tableStyleId").text(id).close();
        // a style the table was read with stands as its package defined it (or left it to the reader)
        if (kept::noted(table, kReadStyle) != id) sink.use_table_style(table);
        return;
    }
    sink.warn("table style preset (written without its style)");
}

// ---------------------------------------------------------------- the table styles part

void write_srgb(XmlWriter& xml, const fill::Argb& c) {
    xml.open("a:srgbClr").attr("val", fill::rgb_hex(c)).close();
}

void write_solid(XmlWriter& xml, const fill::Argb& c) {
    xml.open("a:solidFill");
    write_srgb(xml, c);
    xml.close();
}

void write_style_line(XmlWriter& xml, const char* side, const render::GridLine& line) {
    // A line that is not drawn is still written, one point wide (12700 EMU) and with no fill. That
    // states its absence openly where leaving the element out would state nothing.
    xml.open(side).open("a:ln").attr("w", emu(line.drawn ? line.width : kGridWidth));
    if (line.drawn)
        write_solid(xml, line.colour);
    else
        xml.leaf("a:noFill");
    xml.close().close();
}

// A part of a style as the renderer draws it: its text's weight and colour
// (the whole table's dark where it sets none), its borders (the whole
// table's outside and inside lines, a part's rule on its side toward the
// body) and its fill.
void write_style_part(XmlWriter& xml, const char* element, const render::StyleParts& parts, render::StylePart part) {
    // The whole table is always written, as the base the other parts are laid over. Another part
    // that sets no fill, text colour, weight or rule is left out altogether.
    bool whole = part == render::kWholeTable;
    const render::GridLine& rule = parts.rule[part];
    if (!whole && !parts.set[part] && !parts.light[part] && !parts.bold[part] && !rule.drawn) return;
    xml.open(element);
    if (whole || parts.light[part] || parts.bold[part]) {
        xml.open("a:tcTxStyle");
        // The attribute must precede the child elements. read_table_styles compares with the same
        // word, "on".
        if (parts.bold[part]) xml.attr("b", "on");
        if (whole || parts.light[part]) {
            xml.open("a:fontRef").attr("idx", "minor").close();
            // Reached without a light text colour only for the whole table, which then gets opaque
            // black.
            write_srgb(xml, parts.light[part] ? parts.texts[part] : fill::Argb{255, 0, 0, 0});
        }
        xml.close();
    }
    xml.open("a:tcStyle");
    xml.open("a:tcBdr");
    if (whole) {
        // The schema fixes this order of sides: left, right, top, bottom, insideH, insideV. One
        // vertical outer line serves both left and right, one horizontal outer line both top and
        // bottom.
        write_style_line(xml, "a:left", parts.outer_v);
        write_style_line(xml, "a:right", parts.outer_v);
        write_style_line(xml, "a:top", parts.outer_h);
        write_style_line(xml, "a:bottom", parts.outer_h);
        write_style_line(xml, "a:insideH", parts.inner_h);
        write_style_line(xml, "a:insideV", parts.inner_v);
    } else if (rule.drawn) {
        // Indexed by render::StylePart, in the order kOwnParts shows. The first row's rule lies on
        // its bottom, the last row's on its top, the first column's on its right and the last
        // column's on its left. The whole table and the bands have no such side and are null.
        static constexpr const char* kSides[render::kStyleParts] = {nullptr, nullptr, "a:bottom", "a:top", "a:right", "a:left", nullptr};
        if (kSides[part]) write_style_line(xml, kSides[part], rule);
    }
    xml.close();
    // The whole table writes noFill where it sets no fill; another part without a fill gets no
    // fill element, so what lies beneath it shows.
    if (whole || parts.set[part]) {
        xml.open("a:fill");
        if (parts.set[part])
            write_solid(xml, parts.fills[part]);
        else
            xml.leaf("a:noFill");
        xml.close();
    }
    xml.close();  // tcStyle
    xml.close();
}

// Whether two fills write the same markup (picture fills: only the same fill).
bool same_fill(PartSink& sink, const Gen& a, const Gen& b) {
    // Identity is tested first, so two nulls compare equal; otherwise both must be non-null, as
    // `picture` dereferences them. Pictures are judged by identity alone and are not written out
    // for the comparison.
    auto picture = [](const Gen& f) { return integer(*f, prop::FillType, en::FillType::NotDefined) == en::FillType::Picture; };
    if (a == b || picture(a) || picture(b)) return a == b;
    // Neither writer's output goes anywhere: comparing the finished markup covers whatever
    // write_fill would put down, without listing the properties of each kind of fill.
    XmlWriter one, other;
    write_fill(one, sink, *a);
    write_fill(other, sink, *b);
    return one.finish() == other.finish();
}

void write_cell_properties(XmlWriter& xml, PartSink& sink, const gen::GenObject& cell) {
    // Attributes have to be complete before the first child, and the schema orders the children as
    // borders, fill, extensions. A new property must be added in its proper group.
    xml.open("a:tcPr");
    for (const auto& [property, attribute] : kMargins)
        if (cell.has(property)) {
            // read back only in [0, 1e6) points
            double value = number(cell, property, 0);
            // nextafter gives the largest double below 1e6, so the limit itself is outside the
            // range, in line with the test value < 1e6 in read_cell_properties.
            within(value, 0.0, std::nextafter(1e6, 0.0), cell, property, sink);
            xml.attr(attribute, emu(value));
        }
    // NotDefined is the value passed for a missing property, and an attribute is written only for
    // a value with a token. The anchor below works the same way.
    if (const char* vert = en::TextVerticalType::to_xml(integer(cell, prop::TextVerticalType, en::TextVerticalType::NotDefined)))
        xml.attr("vert", vert);
    if (const char* anchor = en::TextAnchorType::to_xml(integer(cell, prop::TextAnchorType, en::TextAnchorType::NotDefined)))
        xml.attr("anchor", anchor);
    if (cell.has(prop::AnchorCenter)) xml.attr_bool("anchorCtr", model::get(cell, field::AnchorCenter));
    if (Gen format = model::get(cell, field::CellFormat)) {
        for (const auto& [property, element] : kBorders)
            if (Gen line = model::property(*format, property))
                write_line(xml, sink, *line, std::string("a:") + element);
        if (Gen fill = model::get(*format, field::FillFormat)) write_fill(xml, sink, *fill);
    }
    kept::write_extensions(xml, sink, cell, "tcPr/extLst", "a:extLst");
    xml.close();
}

void write_cell(XmlWriter& xml, PartSink& sink, gen::GenObject& table, const Gen& cell, std::size_t r, std::size_t c) {
    xml.open("a:tc");
    // A cell outside any merge is its own anchor and takes the first branch, where spans of 1 are
    // left unwritten.
    Gen anchor = tb::anchor_of(table, cell, r, c);
    if (anchor == cell) {
        if (int32_t span = tb::row_span(*cell); span > 1) xml.attr("rowSpan", span);
        if (int32_t span = tb::col_span(*cell); span > 1) xml.attr("gridSpan", span);
    } else {
        // The two start at the covered cell's place and place_of moves them to the anchor's. In a
        // merge of two by two cells, the cell to the right of the anchor gets hMerge, the one
        // below it vMerge and the diagonal one both.
        std::size_t ar = r, ac = c;
        tb::place_of(*anchor, ar, ac);
        if (ac < c) xml.attr_bool("hMerge", true);
        if (ar < r) xml.attr_bool("vMerge", true);
    }
    if (Gen frame = tx::frame_of(*cell)) {
        write_text_body(xml, sink, *frame, "a:txBody");
    } else {
        // A cell without a text frame still gets a body with one empty paragraph.
        xml.open("a:txBody").leaf("a:bodyPr").leaf("a:lstStyle").leaf("a:p").close();
    }
    write_cell_properties(xml, sink, *cell);
    kept::write_extensions(xml, sink, *cell, "tc/extLst", "a:extLst");
    xml.close();
}

// ---------------------------------------------------------------- reading

// A new cell's margins, which a cell read holds unless its file gives others.
constexpr std::tuple<const char*, const char*, double> kNewMargins[] = {
    {prop::MarginLeft, "marL", tb::kCellMarginLeftRight}, {prop::MarginRight, "marR", tb::kCellMarginLeftRight},
    {prop::MarginTop, "marT", tb::kCellMarginTopBottom}, {prop::MarginBottom, "marB", tb::kCellMarginTopBottom}};

// `cell`: a new cell of the table read.
void read_cell_properties(const XmlNode& tc_pr, PartSource& source, gen::GenObject& cell) {
    for (const auto& [property, attribute, held] : kNewMargins)
        if (auto v = tc_pr.int_attr(attribute)) {
            double value = points(*v);
            // Margins outside [0, 1e6) points are ignored, which leaves the new cell's margin in
            // place, and one equal to it is not set again. For example 45720 EMU give 3.6 points,
            // set if the new cell holds another value.
            if (value >= 0 && value < 1e6 && value != held) cell.set(property, value);
        }
    if (auto v = tc_pr.attr("vert"))
        if (std::optional<int64_t> vert = en::TextVerticalType::from_xml(*v)) model::set(cell, field::TextVerticalType, *vert);
    // An unknown token is ignored, and the anchor a new cell already has is not set again.
    if (auto v = tc_pr.attr("anchor"))
        if (std::optional<int64_t> anchor = en::TextAnchorType::from_xml(*v); anchor && *anchor != tb::kCellAnchor)
            cell.set(field::TextAnchorType.name, *anchor);
    if (auto v = tc_pr.bool_attr("anchorCtr")) model::set(cell, field::AnchorCenter, *v);
    bool borders = false;
    // Borders and fill are looked for before anything is created, so a cell without either gets no
    // CellFormat object from reading.
    for (const auto& [property, element] : kBorders) borders = borders || tc_pr.child(ns::a, element);
    bool fill = holds_fill(tc_pr);
    if (!borders && !fill) return;
    Gen format = tx::sub_object(cell, prop::CellFormat, kCellFormat);
    for (const auto& [property, element] : kBorders)
        if (XmlNode line = tc_pr.child(ns::a, element))
            read_line(line, source, *tx::sub_object(*format, property, kLineFormat));
    if (fill) read_fill(tc_pr, source, *tx::sub_object(*format, prop::FillFormat, kFillFormat));
}

void read_properties(const XmlNode& tbl_pr, PartSource& source, gen::GenObject& table) {
    // An absent attribute leaves the property untouched. write_table in turn writes only flags
    // that are true.
    for (const auto& [property, attribute] : kFlags)
        if (auto v = tbl_pr.bool_attr(attribute)) table.set(property, *v);
    if (XmlNode style = tbl_pr.child(ns::a, "tableStyleId")) {
        std::string id = style.text();
        // The identifier is noted exactly as read, before it is mapped to a preset, because
        // write_style compares against it later.
        kept::note(table, kReadStyle, id);
        if (std::optional<int64_t> known = style_of_id(id)) {
            model::set(table, field::StylePreset, *known);
        } else if (!id.empty()) {
            // the package's own style, which its presentation holds
            model::set(table, field::StylePreset, en::TableStylePreset::Custom);
            model::set(table, field::TableStyleId, utf8_to_utf16(id));
        }
    }
    // the background is the table format's fill and the one the table is drawn on
    if (holds_fill(tbl_pr)) {
        // The one background is read twice, into two separate objects, so a later change to one
        // does not alter the other. write_table compares them through same_fill and writes a
        // single fill.
        read_fill(tbl_pr, source, *tx::sub_object(*tx::sub_object(table, prop::TableFormat, kTableFormat), prop::FillFormat,
                                                 kFillFormat));
        read_fill(tbl_pr, source, *tx::sub_object(table, prop::FillFormat, kFillFormat));
    }
}

}  // namespace

void write_table(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    auto& table = const_cast<gen::GenObject&>(shape);
    open_frame(xml, shape, kTableUri, &sink);
    xml.open("a:tbl").open("a:tblPr");
    // These flags are attributes of a:tblPr and must come before the fill, style and extensions,
    // which are its children in that order.
    for (const auto& [property, attribute] : kFlags)
        if (flag(table, property)) xml.attr_bool(attribute, true);
    // The table's background: its own fill (what the table is drawn on),
    // else its table format's; the package holds one.
    Gen format = model::get(table, field::TableFormat);
    Gen format_fill = format ? model::get(*format, field::FillFormat) : nullptr;
    Gen own = model::get(table, field::FillFormat);
    // A fill object that exists but has no FillType, or NotDefined, does not count as a
    // background, so an empty one on the table cannot hide the table format's fill.
    auto defined = [](const Gen& f) {
        return f && f->has(prop::FillType) && integer(*f, prop::FillType, en::FillType::NotDefined) != en::FillType::NotDefined;
    };
    // After reading, both fills hold the same content and stay silent here. The warning comes when
    // both are defined and would write different markup; the table's own is then the one written.
    if (defined(own) && defined(format_fill) && !same_fill(sink, own, format_fill))
        sink.warn("a table format's fill beside another fill of the table's own (the table's own written)");
    if (Gen fill = defined(own) ? own : format_fill) write_fill(xml, sink, *fill);
    write_style(xml, sink, table);
    kept::write_extensions(xml, sink, table, "tblPr/extLst", "a:extLst");
    xml.close();
    std::vector<Gen> columns = tb::columns(table);
    xml.open("a:tblGrid");
    for (const Gen& column : columns) {
        // Negative widths, like the heights below, are written as 0, since read_table refuses a
        // negative value as damage.
        xml.open("a:gridCol").attr("w", std::max<int64_t>(0, emu(tb::column_width(*column))));
        kept::write_extensions(xml, sink, *column, "gridCol/extLst", "a:extLst");  // its a16:colId
        xml.close();
    }
    xml.close();
    std::vector<Gen> rows = tb::rows(table);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        xml.open("a:tr").attr("h", std::max<int64_t>(0, emu(tb::row_height(*rows[r]))));
        std::vector<Gen> cells = model::objects(*rows[r]);
        // Cells past the last column are not written, so a row never has more cells than the grid
        // has columns.
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) write_cell(xml, sink, table, cells[c], r, c);
        kept::write_extensions(xml, sink, *rows[r], "tr/extLst", "a:extLst");  // its a16:rowId
        xml.close();
    }
    xml.close();  // a:tbl
    close_frame(xml);
}

void read_table(const XmlNode& frame, const XmlNode& tbl, PartSource& source, gen::GenObject& shapes) {
    std::vector<double> widths, heights;
    std::vector<XmlNode> grid = tbl.child(ns::a, "tblGrid").children(ns::a, "gridCol");
    for (const XmlNode& column : grid) {
        auto w = column.int_attr("w");
        // corrupt_package must not return, as the next line dereferences the value. The same holds
        // for the row heights.
        if (!w || *w < 0) corrupt_package("a table column has no valid width");
        widths.push_back(points(*w));
    }
    std::vector<XmlNode> rows = tbl.children(ns::a, "tr");
    for (const XmlNode& row : rows) {
        auto h = row.int_attr("h");
        if (!h || *h < 0) corrupt_package("a table row has no valid height");
        heights.push_back(points(*h));
    }
    // Each side is checked before the product, so the product cannot overflow. 1000 rows by 65
    // columns (65000 cells) pass, while 1000 by 66 (66000) exceed the 65536 allowed.
    if (widths.size() > kMaxGrid || heights.size() > kMaxGrid || widths.size() * heights.size() > kMaxCells)
        corrupt_package("a table's grid is too large");
    // An empty grid is not treated as damage: the table is dropped with a warning and nothing is
    // added to `shapes`.
    if (widths.empty() || heights.empty()) {
        source.warn("table without rows or columns");
        return;
    }
    Gen table = gen::make_object(tb::kTable);
    // The grid is built before the table is placed, so that fit_frame below has columns and rows
    // to go by.
    tb::build_grid(*table, widths, heights);
    place_shape(shapes, table, frame, source);
    // Written as "not greater than zero" so that a NaN size is caught along with zero and negative
    // ones.
    if (shapes::Frame given = shapes::frame_of(*table); !(given.width > 0) || !(given.height > 0)) tb::fit_frame(*table);
    if (XmlNode pr = tbl.child(ns::a, "tblPr")) {
        read_properties(pr, source, *table);
        // The key names the extension list on its object. The writing side passes the same string
        // to write_extensions, so both must be changed together.
        kept::keep_extensions(*table, "tblPr/extLst", pr.child(ns::a, "extLst"), source);
    }
    std::vector<Gen> columns = tb::columns(*table), lines = tb::rows(*table);
    // The file's elements and the model's columns are matched by position; the double bound guards
    // against lists of different length.
    for (std::size_t c = 0; c < grid.size() && c < columns.size(); ++c)
        kept::keep_extensions(*columns[c], "gridCol/extLst", grid[c].child(ns::a, "extLst"), source);
    for (std::size_t r = 0; r < rows.size() && r < lines.size(); ++r)
        kept::keep_extensions(*lines[r], "tr/extLst", rows[r].child(ns::a, "extLst"), source);

    // Spans first (a merge marks the cells it covers), then every cell's content.
    std::vector<tb::SpanAt> spans;
    bool short_row = false;
    std::vector<std::vector<XmlNode>> row_cells;
    row_cells.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The cells are held for the second pass, so both passes see the same elements at the same
        // places.
        const std::vector<XmlNode>& cells = row_cells.emplace_back(rows[r].children(ns::a, "tc"));
        if (cells.size() != widths.size()) short_row = true;
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            // Spans are cut to what is left of the grid and raised to at least 1. In row 2 (from
            // 0) of 4 rows a rowSpan of 9 becomes 2, and a rowSpan of 0 becomes 1.
            int64_t rs = std::clamp<int64_t>(cells[c].int_attr("rowSpan").value_or(1), 1, int64_t(heights.size() - r));
            int64_t cs = std::clamp<int64_t>(cells[c].int_attr("gridSpan").value_or(1), 1, int64_t(widths.size() - c));
            // A cell marked as covered starts no merge, whatever spans it carries; the area comes
            // from the spans of the anchor alone.
            bool covered = cells[c].bool_attr("hMerge").value_or(false) || cells[c].bool_attr("vMerge").value_or(false);
            if (!covered && (rs > 1 || cs > 1)) spans.push_back({r, c, rs, cs});
        }
    }
    // Reported once for the table, however many rows differ. Surplus cells are ignored, and places
    // without a cell in the file keep the new cell from build_grid.
    if (short_row) source.warn("table row whose cells do not match the grid");
    if (!spans.empty()) tb::set_merges(*table, spans);  // a new grid holds no merge
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<XmlNode>& cells = row_cells[r];
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            Gen cell = tb::cell_at(*table, r, c);
            if (!cell) continue;
            // Content is read into covered cells too, since write_cell writes text and properties
            // for each cell and not just for anchors.
            if (XmlNode body = cells[c].child(ns::a, "txBody")) read_text_body(body, source, *tx::ensure_frame(*cell));
            XmlNode pr = cells[c].child(ns::a, "tcPr");
            if (pr) read_cell_properties(pr, source, *cell);
            kept::keep_extensions(*cell, "tcPr/extLst", pr.child(ns::a, "extLst"), source);
            kept::keep_extensions(*cell, "tc/extLst", cells[c].child(ns::a, "extLst"), source);
        }
    }
}

Bytes table_styles_xml(const std::vector<const gen::GenObject*>& tables, const gen::GenObject& presentation) {
    XmlWriter xml;
    xml.open("a:tblStyleLst").attr("xmlns:a", ns::a);
    Gen own = model::get(presentation, field::TableStyles);
    std::string fallback = own ? utf16_to_utf8(model::get(*own, field::TableStyleId)) : std::string();
    // The list must name a default style; without one kept from a package, the identifier of
    // MediumStyle2Accent1 is used.
    xml.attr("def", fallback.empty() ? en::TableStylePreset::to_xml(en::TableStylePreset::MediumStyle2Accent1) : fallback.c_str());
    // the package's styles as read, built-in ones among them
    std::vector<Gen> held = own ? model::objects(*own) : std::vector<Gen>{};
    for (const Gen& style : held) {
        std::vector<uint8_t> markup = model::get(*style, field::TableStyleXml);
        // The kept markup goes in unparsed, so it has to be one well-formed tblStyle element, as
        // read_table_styles stores it.
        xml.raw(std::string_view(reinterpret_cast<const char*>(markup.data()), markup.size()));
    }
    // then the built-in styles of tables set to them, as drawn, but those the package defines
    for (const gen::GenObject* table : tables) {
        const char* id = style_id_of(*table);
        render::StyleParts parts;
        // A style the package already defines is skipped, so its identifier is not defined a
        // second time. Repeats within `tables` are not checked here: two tables with the same
        // built-in style would each write a definition.
        if (!id || std::any_of(held.begin(), held.end(), [&](const Gen& style) {
                return model::get(*style, field::TableStyleId) == utf8_to_utf16(id);
            }))
            continue;
        if (!render::style_parts(*table, parts)) continue;
        xml.open("a:tblStyle").attr("styleId", id);
        xml.attr("styleName", en::TableStylePreset::to_xml_name(integer(*table, prop::StylePreset, 0)));
        // This is the schema's order of the parts and differs from the numbering of
        // render::StylePart, so the calls cannot be replaced by a loop over the enum.
        write_style_part(xml, "a:wholeTbl", parts, render::kWholeTable);
        write_style_part(xml, "a:band1H", parts, render::kBand);
        write_style_part(xml, "a:band1V", parts, render::kBandColumn);
        write_style_part(xml, "a:lastCol", parts, render::kLastColumn);
        write_style_part(xml, "a:firstCol", parts, render::kFirstColumn);
        write_style_part(xml, "a:lastRow", parts, render::kLastRow);
        write_style_part(xml, "a:firstRow", parts, render::kFirstRow);
        xml.close();
    }
    xml.close();
    return xml.finish();
}

// The parts of a package's own table style, in the order of render::StylePart.
constexpr const char* kOwnParts[render::kStyleParts] = {"wholeTbl", "band1H", "firstRow", "lastRow", "firstCol", "lastCol", "band1V"};
// Pairs each side's element in tcBdr with the property of the style part that receives its line;
// only the first four sides also exist among a cell's own borders.
constexpr std::pair<const char*, const char*> kOwnBorders[] = {
    {"left", prop::BorderLeft}, {"right", prop::BorderRight}, {"top", prop::BorderTop}, {"bottom", prop::BorderBottom},
    {"insideH", prop::BorderInsideH}, {"insideV", prop::BorderInsideV}};

void read_table_styles(const XmlNode& list, PartSource& source, gen::GenObject& presentation) {
    std::vector<gen::Value> styles;
    for (const XmlNode& node : list.children(ns::a, "tblStyle")) {
        std::string id = node.attr("styleId").value_or("");
        // A style without an identifier cannot be referred to by a table, so it is not kept, and
        // its markup is not written back either.
        if (id.empty()) continue;
        Gen style = gen::make_object(kOwnTableStyle);
        model::set(*style, field::TableStyleId, utf8_to_utf16(id));
        // The style is held twice: as markup, which table_styles_xml writes back unchanged, and as
        // the parsed parts below. A change to the parts alone does not reach the written file.
        std::string markup = node.markup();
        model::set(*style, field::TableStyleXml, std::vector<uint8_t>(markup.begin(), markup.end()));
        std::vector<gen::Value> parts;
        for (const char* name : kOwnParts) {
            // A part is made even when the style does not define it, so that an item's index is
            // always its render::StylePart value.
            Gen part = gen::make_object(kOwnTableStylePart);
            if (XmlNode held = node.child(ns::a, name)) {
                if (XmlNode text = held.child(ns::a, "tcTxStyle")) {
                    // A missing attribute leaves TextBold unset, which is different from false:
                    // the part then says nothing about weight.
                    if (auto bold = text.attr("b")) model::set(*part, field::TextBold, *bold == "on");
                    Gen colour = gen::make_object("Velmora.Dudeze.ColorFormat");
                    XmlNode font = text.child(ns::a, "fontRef");
                    // A colour directly under tcTxStyle wins; the one inside fontRef is tried only
                    // if that fails. With neither, the new colour object is discarded.
                    if (dml::read_colour(text, *colour, source) || (font && dml::read_colour(font, *colour, source)))
                        model::set(*part, field::TextColor, ObjectPtr(colour));
                }
                if (XmlNode cell = held.child(ns::a, "tcStyle")) {
                    if (XmlNode borders = cell.child(ns::a, "tcBdr"))
                        for (const auto& [side, property] : kOwnBorders)
                            if (XmlNode ln = borders.child(ns::a, side) ? borders.child(ns::a, side).child(ns::a, "ln") : XmlNode{})
                                read_line(ln, source, *tx::sub_object(*part, property, kLineFormat));
                    // The fill wrapper may be present but hold none of the known fills, and
                    // testing for that first avoids creating an empty fill format.
                    if (XmlNode fill = cell.child(ns::a, "fill"); fill && holds_fill(fill))
                        read_fill(fill, source, *tx::sub_object(*part, prop::FillFormat, kFillFormat));
                }
            }
            parts.emplace_back(ObjectPtr(part));
        }
        style->set_items(std::move(parts));
        styles.emplace_back(ObjectPtr(style));
    }
    std::string fallback = list.attr("def").value_or("");
    // With neither styles nor a default, the presentation is left without a collection, and
    // table_styles_xml uses its own default. A default alone is still worth keeping.
    if (styles.empty() && fallback.empty()) return;
    Gen held = gen::make_object(kOwnTableStyles);
    if (!fallback.empty()) model::set(*held, field::TableStyleId, utf8_to_utf16(fallback));
    held->set_items(std::move(styles));
    model::set(presentation, field::TableStyles, ObjectPtr(held));
}

}  // namespace velmora::standin::ooxml::frames
