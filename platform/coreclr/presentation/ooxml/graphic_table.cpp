// Tables as a:tbl: the table's flags and style, its grid, rows and cells
// with their spans, margins, anchoring, borders, fill and text.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "presentation/ooxml/graphic_frame.h"
#include "presentation/render/table_style.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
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


// The built-in table styles known by their identifiers and names: a
// TableStylePreset member's position (every member but Custom and None).
struct StyleId {
    std::size_t preset;
    const char* id;
    const char* name;
};
constexpr StyleId kStyles[] = {
    {2, "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", "Medium Style 2 - Accent 1"},
    {3, "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}", "Medium Style 2"},
    {4, "{2D5ABB26-0587-4C30-8999-92F81FD0307C}", "No Style, No Grid"},
    {5, "{3C2FFA5D-87B4-456A-9821-1D502468CF0F}", "Themed Style 1 - Accent 1"},
    {6, "{284E427A-3D55-4303-BF80-6455036E1DE7}", "Themed Style 1 - Accent 2"},
    {7, "{69C7853C-536D-4A76-A0AE-DD22124D55A5}", "Themed Style 1 - Accent 3"},
    {8, "{775DCB02-9BB8-47FD-8907-85C794F793BA}", "Themed Style 1 - Accent 4"},
    {9, "{35758FB7-9AC5-4552-8A53-C91805E547FA}", "Themed Style 1 - Accent 5"},
    {10, "{08FB837D-C827-4EFA-A057-4D05807E0F7C}", "Themed Style 1 - Accent 6"},
    {11, "{5940675A-B579-460E-94D1-54222C63F5DA}", "No Style, Table Grid"},
    {12, "{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}", "Themed Style 2 - Accent 1"},
    {13, "{18603FDC-E32A-4AB5-989C-0864C3EAD2B8}", "Themed Style 2 - Accent 2"},
    {14, "{306799F8-075E-4A3A-A7F6-7FBC6576F1A4}", "Themed Style 2 - Accent 3"},
    {15, "{E269D01E-BC32-4049-B463-5C60D7B0CCD2}", "Themed Style 2 - Accent 4"},
    {16, "{327F97BB-C833-4FB7-BDE5-3F7075034690}", "Themed Style 2 - Accent 5"},
    {17, "{638B1855-1B75-4FBE-930C-398BA8C253C6}", "Themed Style 2 - Accent 6"},
    {18, "{9D7B26C5-4107-4FEC-AEDC-1716B250A1EF}", "Light Style 1"},
    {19, "{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}", "Light Style 1 - Accent 1"},
    {20, "{0E3FDE45-AF77-4B5C-9715-49D594BDF05E}", "Light Style 1 - Accent 2"},
    {21, "{C083E6E3-FA7D-4D7B-A595-EF9225AFEA82}", "Light Style 1 - Accent 3"},
    {22, "{D27102A9-8310-4765-A935-A1911B00CA55}", "Light Style 1 - Accent 4"},
    {23, "{5A111915-BE36-4E01-A7E5-04B1672EAD32}", "Light Style 2 - Accent 5"},
    {24, "{68D230F3-CF80-4859-8CE7-A43EE81993B5}", "Light Style 1 - Accent 6"},
    {25, "{7E9639D4-E3E2-4D34-9284-5A2195B3D0D7}", "Light Style 2"},
    {26, "{69012ECD-51FC-41F1-AA8D-1B2483CD663E}", "Light Style 2 - Accent 1"},
    {27, "{72833802-FEF1-4C79-8D5D-14CF1EAF98D9}", "Light Style 2 - Accent 2"},
    {28, "{F2DE63D5-997A-4646-A377-4702673A728D}", "Light Style 2 - Accent 3"},
    {29, "{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}", "Medium Style 2 - Accent 3"},
    {30, "{00A15C55-8517-42AA-B614-E9B94910E393}", "Medium Style 2 - Accent 4"},
    {31, "{7DF18680-E054-41AD-8BC1-D1AEF772440D}", "Medium Style 2 - Accent 5"},
    {32, "{912C8C85-51F0-491E-9774-3900AFEF0FD7}", "Light Style 2 - Accent 6"},
    {33, "{17292A2E-F333-43FB-9621-5CBBE7FDCDCB}", "Light Style 2 - Accent 4"},
    {34, "{616DA210-FB5B-4158-B5E0-FEB733F419BA}", "Light Style 3"},
    {35, "{BC89EF96-8CEA-46FF-86C4-4CE0E7609802}", "Light Style 3 - Accent 1"},
    {36, "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE8}", "Medium Style 2 - Accent 2"},
    {37, "{5DA37D80-6434-44D0-A028-1B22A696006F}", "Light Style 3 - Accent 2"},
    {38, "{8799B23B-EC83-4686-B30A-512413B5E67A}", "Light Style 3 - Accent 3"},
    {39, "{ED083AE6-46FA-4A59-8FB0-9F97EB10719F}", "Light Style 3 - Accent 4"},
    {40, "{BDBED569-4797-4DF1-A0F4-6AAB3CD982D8}", "Light Style 3 - Accent 5"},
    {41, "{E8B1032C-EA38-4F05-BA0D-38AFFFC7BED3}", "Light Style 3 - Accent 6"},
    {42, "{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}", "Medium Style 1"},
    {43, "{B301B821-A1FF-4177-AEE7-76D212191A09}", "Medium Style 1 - Accent 1"},
    {44, "{9DCAF9ED-07DC-4A11-8D7F-57B35C25682E}", "Medium Style 1 - Accent 2"},
    {45, "{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}", "Medium Style 1 - Accent 3"},
    {46, "{1E171933-4619-4E11-9A3F-F7608DF75F80}", "Medium Style 1 - Accent 4"},
    {47, "{FABFCF23-3B69-468F-B69F-88F6DE6A72F2}", "Medium Style 1 - Accent 5"},
    {48, "{10A1B5D5-9B99-4C35-A422-299274C87663}", "Medium Style 1 - Accent 6"},
    {49, "{93296810-A885-4BE3-A3E7-6D5BEEA58F35}", "Medium Style 2 - Accent 6"},
    {50, "{8EC20E35-A176-4012-BC5E-935CFFF8708E}", "Medium Style 3"},
    {51, "{6E25E649-3F16-4E02-A733-19D2CDBF48F0}", "Medium Style 3 - Accent 1"},
    {52, "{85BE263C-DBD7-4A20-BB59-AAB30ACAA65A}", "Medium Style 3 - Accent 2"},
    {53, "{EB344D84-9AFB-497E-A393-DC336BA19D2E}", "Medium Style 3 - Accent 3"},
    {54, "{EB9631B5-78F2-41C9-869B-9F39066F8104}", "Medium Style 3 - Accent 4"},
    {55, "{74C1A8A3-306A-4EB7-A6B1-4F7E0EB9C5D6}", "Medium Style 3 - Accent 5"},
    {56, "{2A488322-F2BA-4B5B-9748-0D474271808F}", "Medium Style 3 - Accent 6"},
    {57, "{D7AC3CCA-C797-4891-BE02-D94E43425B78}", "Medium Style 4"},
    {58, "{69CF1AB2-1976-4502-BF36-3FF5EA218861}", "Medium Style 4 - Accent 1"},
    {59, "{8A107856-5554-42FB-B03E-39F5DBC370BA}", "Medium Style 4 - Accent 2"},
    {60, "{0505E3EF-67EA-436B-97B2-0124C06EBD24}", "Medium Style 4 - Accent 3"},
    {61, "{C4B1156A-380E-4F78-BDF5-A606A8083BF9}", "Medium Style 4 - Accent 4"},
    {62, "{22838BEF-8BB2-4498-84A7-C5851F593DF1}", "Medium Style 4 - Accent 5"},
    {63, "{16D9F66E-5EB9-4882-86FB-DCBF35E3C3E4}", "Medium Style 4 - Accent 6"},
    {64, "{E8034E78-7F5D-4C2E-B375-FC64B27BC917}", "Dark Style 1"},
    {65, "{125E5076-3810-47DD-B79F-674D7AD40C01}", "Dark Style 1 - Accent 1"},
    {66, "{37CE84F3-28C3-443E-9E96-99CF82512B78}", "Dark Style 1 - Accent 2"},
    {67, "{D03447BB-5D67-496B-8E87-E561075AD55C}", "Dark Style 1 - Accent 3"},
    {68, "{E929F9F4-4A8F-4326-A1B4-22849713DDAB}", "Dark Style 1 - Accent 4"},
    {69, "{8FD4443E-F989-4FC4-A0C8-D5A2AF1F390B}", "Dark Style 1 - Accent 5"},
    {70, "{AF606853-7671-496A-8E4F-DF71F8EC918B}", "Dark Style 1 - Accent 6"},
    {71, "{5202B0CA-FC54-4496-8BCA-5EF66A818D29}", "Dark Style 2"},
    {72, "{0660B408-B3CF-4A94-85FC-2B1E0A45F4A2}", "Dark Style 2 - Accent 1/Accent 2"},
    {73, "{91EBBBCC-DAD2-459C-BE2E-F6DE35CF9A28}", "Dark Style 2 - Accent 3/Accent 4"},
    {74, "{46F890A9-2807-4EBB-B81D-B2AA78EC7F39}", "Dark Style 2 - Accent 5/Accent 6"},
    {75, "{5FD0F851-EC5A-4D38-B0AD-8093EC10F338}", "Light Style 1 - Accent 5"},
};
static_assert(std::size(kStyles) + 2 == std::size(en::TableStylePreset), "an identifier per built-in style");
// Another program's identifier of a style, read as the built-in one.
constexpr StyleId kStyleAliases[] = {{36, "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE0}", nullptr}};
constexpr std::size_t kStyleNone = 1;

constexpr const char* kFillElements[] = {"noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill"};

bool holds_fill(const XmlNode& holder) {
    for (const char* name : kFillElements)
        if (holder.child(ns::a, name)) return true;
    return false;
}

// ---------------------------------------------------------------- writing

// The built-in style of the table's preset (null: none, or a custom one).
const StyleId* style_of(const gen::GenObject& table) {
    if (!table.has(prop::StylePreset)) return nullptr;
    std::ptrdiff_t at = member_index(en::TableStylePreset, integer(table, prop::StylePreset, 0));
    for (const StyleId& style : kStyles)
        if (at >= 0 && style.preset == static_cast<std::size_t>(at)) return &style;
    return nullptr;
}

// The built-in style an identifier names (null: none).
const StyleId* style_of_id(const std::string& id) {
    std::size_t preset = 0;
    for (const StyleId& alias : kStyleAliases)
        if (id == alias.id) preset = alias.preset;
    for (const StyleId& style : kStyles)
        if (id == style.id || style.preset == preset) return &style;
    return nullptr;
}

void write_style(XmlWriter& xml, PartSink& sink, const gen::GenObject& table) {
    if (!table.has(prop::StylePreset)) return;
    std::ptrdiff_t at = member_index(en::TableStylePreset, integer(table, prop::StylePreset, 0));
    if (at < 0 || static_cast<std::size_t>(at) == kStyleNone) return;
    if (const StyleId* style = style_of(table)) {
        xml.open("a:tableStyleId").text(style->id).close();
        sink.use_table_style(table);
        return;
    }
    sink.warn("table style preset (written without its style)");
}

// ---------------------------------------------------------------- the table styles part

void write_srgb(XmlWriter& xml, const fill::Argb& c) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    xml.open("a:srgbClr").attr("val", hex).close();
}

void write_solid(XmlWriter& xml, const fill::Argb& c) {
    xml.open("a:solidFill");
    write_srgb(xml, c);
    xml.close();
}

void write_style_line(XmlWriter& xml, const char* side, const render::GridLine& line) {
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
    bool whole = part == render::kWholeTable;
    const render::GridLine& rule = parts.rule[part];
    if (!whole && !parts.set[part] && !parts.light[part] && !parts.bold[part] && !rule.drawn) return;
    xml.open(element);
    if (whole || parts.light[part] || parts.bold[part]) {
        xml.open("a:tcTxStyle");
        if (parts.bold[part]) xml.attr("b", "on");
        if (whole || parts.light[part]) {
            xml.open("a:fontRef").attr("idx", "minor").close();
            write_srgb(xml, parts.light[part] ? parts.texts[part] : fill::Argb{255, 0, 0, 0});
        }
        xml.close();
    }
    xml.open("a:tcStyle");
    xml.open("a:tcBdr");
    if (whole) {
        write_style_line(xml, "a:left", parts.outer_v);
        write_style_line(xml, "a:right", parts.outer_v);
        write_style_line(xml, "a:top", parts.outer_h);
        write_style_line(xml, "a:bottom", parts.outer_h);
        write_style_line(xml, "a:insideH", parts.inner_h);
        write_style_line(xml, "a:insideV", parts.inner_v);
    } else if (rule.drawn) {
        static constexpr const char* kSides[render::kStyleParts] = {nullptr, nullptr, "a:bottom", "a:top", "a:right", "a:left"};
        if (kSides[part]) write_style_line(xml, kSides[part], rule);
    }
    xml.close();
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

void write_cell_properties(XmlWriter& xml, PartSink& sink, const gen::GenObject& cell) {
    xml.open("a:tcPr");
    for (const auto& [property, attribute] : kMargins)
        if (cell.has(property)) xml.attr(attribute, emu(number(cell, property, 0)));
    if (const char* vert = en::TextVerticalType::to_xml(integer(cell, prop::TextVerticalType, en::TextVerticalType::NotDefined)))
        xml.attr("vert", vert);
    if (const char* anchor = en::TextAnchorType::to_xml(integer(cell, prop::TextAnchorType, en::TextAnchorType::NotDefined)))
        xml.attr("anchor", anchor);
    if (cell.has(prop::AnchorCenter)) xml.attr_bool("anchorCtr", flag(cell, prop::AnchorCenter));
    if (Gen format = model::property(cell, prop::CellFormat)) {
        for (const auto& [property, element] : kBorders)
            if (Gen line = model::property(*format, property))
                write_line(xml, sink, *line, std::string("a:") + element);
        if (Gen fill = model::property(*format, prop::FillFormat)) write_fill(xml, sink, *fill);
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
        if (std::optional<int64_t> vert = en::TextVerticalType::from_xml(*v)) cell.set(prop::TextVerticalType, *vert);
    if (auto v = tc_pr.attr("anchor"))
        if (std::optional<int64_t> anchor = en::TextAnchorType::from_xml(*v)) cell.set(prop::TextAnchorType, *anchor);
    if (auto v = tc_pr.bool_attr("anchorCtr")) cell.set(prop::AnchorCenter, *v);
    bool borders = false;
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
    for (const auto& [property, attribute] : kFlags)
        if (auto v = tbl_pr.bool_attr(attribute)) table.set(property, *v);
    if (XmlNode style = tbl_pr.child(ns::a, "tableStyleId")) {
        std::string id = style.text();
        const StyleId* known = style_of_id(id);
        if (known)
            table.set(prop::StylePreset, en::TableStylePreset[known->preset]);
        else
            source.warn("table style of an unknown identifier");
    }
    if (holds_fill(tbl_pr))
        read_fill(tbl_pr, source, *tx::sub_object(*tx::sub_object(table, prop::TableFormat, kTableFormat), prop::FillFormat,
                                                 kFillFormat));
}

}  // namespace

void write_table(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    auto& table = const_cast<gen::GenObject&>(shape);
    open_frame(xml, shape, kTableUri);
    xml.open("a:tbl").open("a:tblPr");
    for (const auto& [property, attribute] : kFlags)
        if (flag(table, property)) xml.attr_bool(attribute, true);
    // the table format's fill, else the table's own
    Gen format = model::property(table, prop::TableFormat);
    Gen fill = format ? model::property(*format, prop::FillFormat) : nullptr;
    auto defined = [](const Gen& f) {
        return f && f->has(prop::FillType) && integer(*f, prop::FillType, en::FillType::NotDefined) != en::FillType::NotDefined;
    };
    if (!defined(fill) && defined(model::property(table, prop::FillFormat))) fill = model::property(table, prop::FillFormat);
    if (fill) write_fill(xml, sink, *fill);
    write_style(xml, sink, table);
    xml.close();
    std::vector<Gen> columns = tb::columns(table);
    xml.open("a:tblGrid");
    for (const Gen& column : columns) xml.open("a:gridCol").attr("w", std::max<int64_t>(0, emu(tb::column_width(*column)))).close();
    xml.close();
    std::vector<Gen> rows = tb::rows(table);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        xml.open("a:tr").attr("h", std::max<int64_t>(0, emu(tb::row_height(*rows[r]))));
        std::vector<Gen> cells = model::objects(*rows[r]);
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

Bytes table_styles_xml(const std::vector<const gen::GenObject*>& tables) {
    XmlWriter xml;
    xml.open("a:tblStyleLst").attr("xmlns:a", ns::a).attr("def", kStyles[0].id);
    for (const gen::GenObject* table : tables) {
        const StyleId* style = style_of(*table);
        render::StyleParts parts;
        if (!style || !render::style_parts(*table, parts)) continue;
        xml.open("a:tblStyle").attr("styleId", style->id).attr("styleName", style->name);
        write_style_part(xml, "a:wholeTbl", parts, render::kWholeTable);
        write_style_part(xml, "a:band1H", parts, render::kBand);
        write_style_part(xml, "a:band1V", parts, render::kBand);
        write_style_part(xml, "a:lastCol", parts, render::kLastColumn);
        write_style_part(xml, "a:firstCol", parts, render::kFirstColumn);
        write_style_part(xml, "a:lastRow", parts, render::kLastRow);
        write_style_part(xml, "a:firstRow", parts, render::kFirstRow);
        xml.close();
    }
    xml.close();
    return xml.finish();
}

}  // namespace velmora::standin::ooxml::frames
