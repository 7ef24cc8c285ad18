// Tables as a:tbl: the table's flags and style, its grid, rows and cells
// with their spans, margins, anchoring, borders, fill and text.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "presentation/ooxml/graphic_frame.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/slides/slides_model.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_model.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_text_enums_delegates.h"

namespace velmora::standin::ooxml::frames {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sl = velmora::standin::slides;
namespace tb = velmora::standin::tables;
namespace tx = velmora::standin::text;

constexpr const char* kCellFormat = "Velmora.Dudeze.CellFormat";
constexpr const char* kTableFormat = "Velmora.Dudeze.TableFormat";
constexpr const char* kFillFormat = "Velmora.Dudeze.FillFormat";
constexpr const char* kLineFormat = "Velmora.Dudeze.LineFormat";
// A grid beyond these is damaged.
constexpr std::size_t kMaxGrid = 1000, kMaxCells = 1 << 16;

// The table's flags: its property and the attribute of a:tblPr.
constexpr std::pair<const char*, const char*> kFlags[] = {
    {"RightToLeft", "rtl"},   {"FirstRow", "firstRow"},          {"FirstCol", "firstCol"},
    {"LastRow", "lastRow"},   {"LastCol", "lastCol"},            {"HorizontalBanding", "bandRow"},
    {"VerticalBanding", "bandCol"},
};

// Borders in the order of a:tcPr: the cell format's property and the element.
constexpr std::pair<const char*, const char*> kBorders[] = {
    {"BorderLeft", "lnL"},   {"BorderRight", "lnR"},         {"BorderTop", "lnT"},
    {"BorderBottom", "lnB"}, {"BorderDiagonalDown", "lnTlToBr"}, {"BorderDiagonalUp", "lnBlToTr"},
};

// Margins: the cell's property and the attribute.
constexpr std::pair<const char*, const char*> kMargins[] = {
    {"MarginLeft", "marL"}, {"MarginRight", "marR"}, {"MarginTop", "marT"}, {"MarginBottom", "marB"}};

// TextAnchorType members (from TOP) and TextVerticalType members (from HORIZONTAL) as written.
constexpr const char* kAnchors[] = {"t", "ctr", "b", "just", "dist"};
constexpr const char* kVerticals[] = {"horz", "vert", "vert270", "wordArtVert", "eaVert", "mongolianVert",
                                      "wordArtVertRtl"};

// The built-in table styles known by their identifiers: a TableStylePreset member's position.
struct StyleId {
    std::size_t preset;
    const char* id;
};
constexpr StyleId kStyles[] = {
    {2, "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"},  {3, "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}"},
    {4, "{2D5ABB26-0587-4C30-8999-92F81FD0307C}"},  {5, "{3C2FFA5D-87B4-456A-9821-1D502468CF0F}"},
    {11, "{5940675A-B579-460E-94D1-54222C63F5DA}"}, {12, "{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}"},
    {26, "{69012ECD-51FC-41F1-AA8D-1B2483CD663E}"}, {36, "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE8}"},
    {43, "{B301B821-A1FF-4177-AEE7-76D212191A09}"},
};
constexpr std::size_t kStyleNone = 1;

constexpr const char* kFillElements[] = {"noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill"};

bool holds_fill(const XmlNode& holder) {
    for (const char* name : kFillElements)
        if (holder.child(ns::a, name)) return true;
    return false;
}

// ---------------------------------------------------------------- writing

void write_style(XmlWriter& xml, PartSink& sink, const gen::GenObject& table) {
    if (!table.has("StylePreset")) return;
    std::ptrdiff_t at = member_index(en::TableStylePreset, integer(table, "StylePreset", 0));
    if (at < 0 || static_cast<std::size_t>(at) == kStyleNone) return;
    for (const StyleId& style : kStyles)
        if (style.preset == static_cast<std::size_t>(at)) {
            xml.open("a:tableStyleId").text(style.id).close();
            return;
        }
    sink.warn("table style preset (written without its style)");
}

void write_cell_properties(XmlWriter& xml, PartSink& sink, const gen::GenObject& cell) {
    xml.open("a:tcPr");
    for (const auto& [property, attribute] : kMargins)
        if (cell.has(property)) xml.attr(attribute, emu(number(cell, property, 0)));
    std::ptrdiff_t vert = member_index(en::TextVerticalType, integer(cell, "TextVerticalType", en::TextVerticalType::NotDefined));
    if (vert >= 1) xml.attr("vert", kVerticals[vert - 1]);
    std::ptrdiff_t anchor = member_index(en::TextAnchorType, integer(cell, "TextAnchorType", en::TextAnchorType::NotDefined));
    if (anchor >= 1) xml.attr("anchor", kAnchors[anchor - 1]);
    if (cell.has("AnchorCenter")) xml.attr_bool("anchorCtr", flag(cell, "AnchorCenter"));
    if (Gen format = sl::property(cell, "CellFormat")) {
        for (const auto& [property, element] : kBorders)
            if (Gen line = sl::property(*format, property))
                write_line(xml, sink, *line, std::string("a:") + element);
        if (Gen fill = sl::property(*format, "FillFormat")) write_fill(xml, sink, *fill);
    }
    xml.close();
}

void write_cell(XmlWriter& xml, PartSink& sink, gen::GenObject& table, const Gen& cell, std::size_t r, std::size_t c) {
    xml.open("a:tc");
    Gen anchor = tb::anchor_of(table, cell, r, c);
    if (anchor == cell) {
        if (int32_t span = tb::row_span(*cell); span > 1) xml.attr("rowSpan", span);
        if (int32_t span = tb::col_span(*cell); span > 1) xml.attr("gridSpan", span);
    } else {
        std::size_t ar = r, ac = c;
        tb::place_of(*anchor, ar, ac);
        if (ac < c) xml.attr_bool("hMerge", true);
        if (ar < r) xml.attr_bool("vMerge", true);
    }
    if (Gen frame = tx::frame_of(*cell)) {
        write_text_body(xml, sink, *frame, "a:txBody");
    } else {
        xml.open("a:txBody").leaf("a:bodyPr").leaf("a:lstStyle").leaf("a:p").close();
    }
    write_cell_properties(xml, sink, *cell);
    xml.close();
}

// ---------------------------------------------------------------- reading

void read_cell_properties(const XmlNode& tc_pr, PartSource& source, gen::GenObject& cell) {
    for (const auto& [property, attribute] : kMargins)
        if (auto v = tc_pr.int_attr(attribute)) {
            double value = points(*v);
            if (value >= 0 && value < 1e6) cell.set(property, value);
        }
    if (auto v = tc_pr.attr("vert"))
        for (std::size_t i = 0; i < std::size(kVerticals); ++i)
            if (*v == kVerticals[i]) cell.set("TextVerticalType", en::TextVerticalType[i + 1]);
    if (auto v = tc_pr.attr("anchor"))
        for (std::size_t i = 0; i < std::size(kAnchors); ++i)
            if (*v == kAnchors[i]) cell.set("TextAnchorType", en::TextAnchorType[i + 1]);
    if (auto v = tc_pr.bool_attr("anchorCtr")) cell.set("AnchorCenter", *v);
    bool borders = false;
    for (const auto& [property, element] : kBorders) borders = borders || tc_pr.child(ns::a, element);
    bool fill = holds_fill(tc_pr);
    if (!borders && !fill) return;
    Gen format = tx::sub_object(cell, "CellFormat", kCellFormat);
    for (const auto& [property, element] : kBorders)
        if (XmlNode line = tc_pr.child(ns::a, element))
            read_line(line, source, *tx::sub_object(*format, property, kLineFormat));
    if (fill) read_fill(tc_pr, source, *tx::sub_object(*format, "FillFormat", kFillFormat));
}

void read_properties(const XmlNode& tbl_pr, PartSource& source, gen::GenObject& table) {
    for (const auto& [property, attribute] : kFlags)
        if (auto v = tbl_pr.bool_attr(attribute)) table.set(property, *v);
    if (XmlNode style = tbl_pr.child(ns::a, "tableStyleId")) {
        std::string id = style.text();
        bool known = false;
        for (const StyleId& s : kStyles)
            if (id == s.id) {
                table.set("StylePreset", en::TableStylePreset[s.preset]);
                known = true;
            }
        if (!known) source.warn("table style of an unknown identifier");
    }
    if (holds_fill(tbl_pr))
        read_fill(tbl_pr, source, *tx::sub_object(*tx::sub_object(table, "TableFormat", kTableFormat), "FillFormat",
                                                 kFillFormat));
}

}  // namespace

void write_table(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    auto& table = const_cast<gen::GenObject&>(shape);
    open_frame(xml, shape, kTableUri);
    xml.open("a:tbl").open("a:tblPr");
    for (const auto& [property, attribute] : kFlags)
        if (flag(table, property)) xml.attr_bool(attribute, true);
    Gen format = sl::property(table, "TableFormat");
    if (Gen fill = format ? sl::property(*format, "FillFormat") : nullptr) write_fill(xml, sink, *fill);
    write_style(xml, sink, table);
    xml.close();
    std::vector<Gen> columns = tb::columns(table);
    xml.open("a:tblGrid");
    for (const Gen& column : columns) xml.open("a:gridCol").attr("w", std::max<int64_t>(0, emu(tb::column_width(*column)))).close();
    xml.close();
    std::vector<Gen> rows = tb::rows(table);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        xml.open("a:tr").attr("h", std::max<int64_t>(0, emu(tb::row_height(*rows[r]))));
        std::vector<Gen> cells = sl::objects(*rows[r]);
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) write_cell(xml, sink, table, cells[c], r, c);
        xml.close();
    }
    xml.close();  // a:tbl
    close_frame(xml);
}

void read_table(const XmlNode& frame, const XmlNode& tbl, PartSource& source, gen::GenObject& shapes) {
    std::vector<double> widths, heights;
    if (XmlNode grid = tbl.child(ns::a, "tblGrid"))
        for (const XmlNode& column : grid.children(ns::a, "gridCol")) {
            auto w = column.int_attr("w");
            if (!w || *w < 0) corrupt_package("a table column has no valid width");
            widths.push_back(points(*w));
        }
    std::vector<XmlNode> rows = tbl.children(ns::a, "tr");
    for (const XmlNode& row : rows) {
        auto h = row.int_attr("h");
        if (!h || *h < 0) corrupt_package("a table row has no valid height");
        heights.push_back(points(*h));
    }
    if (widths.size() > kMaxGrid || heights.size() > kMaxGrid || widths.size() * heights.size() > kMaxCells)
        corrupt_package("a table's grid is too large");
    if (widths.empty() || heights.empty()) {
        source.warn("table without rows or columns");
        return;
    }
    Gen table = gen::make_object(tb::kTable);
    tb::build_grid(*table, widths, heights);
    place_shape(shapes, table, frame, source);
    if (shapes::Frame given = shapes::frame_of(*table); !(given.width > 0) || !(given.height > 0)) tb::fit_frame(*table);
    if (XmlNode pr = tbl.child(ns::a, "tblPr")) read_properties(pr, source, *table);

    // Spans first (a merge marks the cells it covers), then every cell's content.
    std::vector<tb::SpanAt> spans;
    bool short_row = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<XmlNode> cells = rows[r].children(ns::a, "tc");
        if (cells.size() != widths.size()) short_row = true;
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            int64_t rs = std::clamp<int64_t>(cells[c].int_attr("rowSpan").value_or(1), 1, int64_t(heights.size() - r));
            int64_t cs = std::clamp<int64_t>(cells[c].int_attr("gridSpan").value_or(1), 1, int64_t(widths.size() - c));
            bool covered = cells[c].bool_attr("hMerge").value_or(false) || cells[c].bool_attr("vMerge").value_or(false);
            if (!covered && (rs > 1 || cs > 1)) spans.push_back({r, c, rs, cs});
        }
    }
    if (short_row) source.warn("table row whose cells do not match the grid");
    tb::set_merges(*table, spans);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<XmlNode> cells = rows[r].children(ns::a, "tc");
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            Gen cell = tb::cell_at(*table, r, c);
            if (!cell) continue;
            if (XmlNode body = cells[c].child(ns::a, "txBody")) read_text_body(body, source, *tx::ensure_frame(*cell));
            if (XmlNode pr = cells[c].child(ns::a, "tcPr")) read_cell_properties(pr, source, *cell);
        }
    }
}

}  // namespace velmora::standin::ooxml::frames
