// The chart workbook of chart_workbook.h: worksheets as SpreadsheetML parts
// with inline texts, numbers, booleans and formulas with their last values,
// and the cells' number formats in the workbook's styles part.
#include "presentation/ooxml/chart_workbook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "presentation/charts/chart_model.h"
#include "presentation/ooxml/chart_options.h"
#include "presentation/ooxml/package.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/warnings/warnings.h"
#include "gen_ns_charts_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::charts {

namespace {

namespace ch = velmora::standin::charts;
using Gen = std::shared_ptr<gen::GenObject>;

// Moves a chart's data cells to and from the embedded SpreadsheetML workbook. For writing,
// WorkbookBuild turns the worksheets into parts and hashes them, and workbook_to_write returns the
// workbook as it was read while that hash is unchanged. For reading, read_workbook_package parses
// a package into a chart data object, one sheet at a time. read_kept_workbook does so for a
// workbook kept packed since load: it notes what the chart cached, merges the cells in, and turns
// values whose cells disagree with the cache into literals. Its last step stores the packed bytes
// and the hash that workbook_to_write compares.
constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kWorkbookType = ct::workbook_main;
constexpr const char* kSheetType = ct::worksheet;
constexpr const char* kSheetRel = rel::worksheet;
constexpr const char* kSharedStringsRel = rel::shared_strings;
constexpr const char* kStylesType = ct::workbook_styles;
constexpr const char* kStylesRel = rel::workbook_styles;
// The worksheet extension naming the cells whose formula was given without
// its "=" (a formula element holds none either way).
constexpr const char* kBareFormulasUri = "{6F1E5C2A-7B3D-4E8F-9A10-B2C3D4E5F601}";
// Writer and reader must agree on this namespace and on the uri above, or formulas given without
// "=" come back with one.
constexpr const char* kBareFormulasNs = "urn:velmora:chart-workbook:bare-formulas";
// Checked on reading only; the writer sets no bound on the number of sheets.
constexpr std::size_t kMaxSheets = 255;
constexpr int64_t kFirstCustomFormat = 164;  // the ids below are the built-in formats
// More cells than a chart's data needs: the workbook is not read (the caches are).
constexpr std::size_t kMaxCells = std::size_t{1} << 18;

// A value that is not text gives an empty string, which callers treat as not set.
std::string text_of(const gen::Value& v) {
    if (auto* s = std::get_if<std::u16string>(&v)) return utf16_to_utf8(*s);
    return {};
}

// The workbook's number formats: the custom codes and the cell formats (by
// their number format's id) the cells use; the first cell format is General.
struct Styles {
    // A code's position fixes its id, 164 for the first and 165 for the second, so codes are only
    // ever appended.
    std::vector<std::string> codes;
    // Cells refer to entries by position. The leading 0 makes index 0 General, and a size above 1
    // tells WorkbookBuild that a styles part is needed.
    std::vector<int64_t> formats{0};

    // The cell format index of a cell's number format (0: General).
    std::size_t index_of(const gen::GenObject& cell) {
        // A custom code takes precedence; the preset is looked at only when there is none.
        std::string custom = text_of(cell.get(prop::CustomNumberFormat));
        int64_t id = 0;
        if (!custom.empty()) {
            auto at = std::find(codes.begin(), codes.end(), custom);
            // insert returns an iterator into the vector as it is after any reallocation, so the
            // subtraction below stays valid.
            if (at == codes.end()) at = codes.insert(codes.end(), custom);
            // With no codes yet, "0.0%" becomes codes[0] and gets id 164; if formats holds just
            // General, the cell format index returned is 1.
            id = kFirstCustomFormat + (at - codes.begin());
        } else {
            gen::Value preset = cell.get(prop::PresetNumberFormat);
            // The preset may be held as either integer type, and its low byte is taken as the
            // built-in id.
            if (auto* v = std::get_if<uint64_t>(&preset)) id = static_cast<int64_t>(*v & 0xFF);
            if (auto* v = std::get_if<int64_t>(&preset)) id = *v & 0xFF;
        }
        // Cells with the same number format share one entry, so the list grows with the distinct
        // formats and not with the cells.
        auto at = std::find(formats.begin(), formats.end(), id);
        if (at == formats.end()) at = formats.insert(formats.end(), id);
        return static_cast<std::size_t>(at - formats.begin());
    }
};

// One cell's c element: its value as an inline text, a number or a boolean,
// a formula (without its "=") with its last value, its number format.
void write_cell(XmlWriter& xml, const gen::GenObject& cell, int32_t row, int32_t column, Styles& styles,
                std::vector<std::string>& bare) {
    // The value comes from the cell, with a formula too: the file then carries the last value
    // beside the formula, and nothing is calculated here.
    gen::Value value = ch::cell_value(cell);
    std::string formula = text_of(cell.get(prop::Formula));
    // "=A1+B1" and "A1+B1" are both written as A1+B1. The second also has its cell name put in
    // `bare`, which lets read_sheet restore it without the sign.
    if (!formula.empty() && formula[0] == '=')
        formula.erase(0, 1);
    else if (!formula.empty())
        bare.push_back(utf16_to_utf8(ch::cell_name(row, column)));
    // Looked up before the test for an empty cell, because a cell with a number format and no
    // value still has to be written.
    std::size_t style = styles.index_of(cell);
    bool text = std::holds_alternative<std::u16string>(value), flag = std::holds_alternative<bool>(value);
    bool number = std::holds_alternative<double>(value) || std::holds_alternative<int64_t>(value) ||
                  std::holds_alternative<uint64_t>(value);
    // Leaves out a cell with no value, no formula and the General format, since reading it back
    // would add nothing.
    if (!text && !flag && !number && formula.empty() && style == 0) return;
    xml.open("c").attr("r", utf16_to_utf8(ch::cell_name(row, column)));
    if (style > 0) xml.attr("s", static_cast<uint64_t>(style));
    // SpreadsheetML keeps a typed-in text in an is element under "inlineStr", while the text
    // result of a formula goes in v under "str".
    if (text) xml.attr("t", formula.empty() ? "inlineStr" : "str");
    if (flag) xml.attr("t", "b");
    // The f element has to come before v or is, as the schema for c fixes their order.
    if (!formula.empty()) xml.open("f").text(formula).close();
    if (text && formula.empty()) xml.open("is").open("t").text(text_of(value)).close().close();
    else if (text) xml.open("v").text(text_of(value)).close();
    else if (flag) xml.open("v").text(std::get<bool>(value) ? "1" : "0").close();
    else if (number) xml.open("v").text(number_text(ch::number_of(value))).close();
    xml.close();
}

// The styles object is shared by all sheets of the workbook and grows as cells are written, so
// styles_part can run only after the last sheet.
Bytes sheet_part(const gen::GenObject& sheet, Styles& styles) {
    std::vector<std::tuple<int32_t, int32_t, Gen>> cells;
    for (const Gen& cell : model::objects(sheet))
        cells.emplace_back(static_cast<int32_t>(ch::int_of(*cell, prop::Row)), static_cast<int32_t>(ch::int_of(*cell, prop::Column)), cell);
    // Cells may be stored in any order. Sorting by row and then column brings each row's cells
    // together, so the loop below opens a row once, and gives the ascending order the format asks
    // for.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    XmlWriter xml;
    xml.open("worksheet").attr("xmlns", kMain).open("sheetData");
    std::vector<std::string> bare;
    // Cell rows count from 0, so -1 stands for no row being open yet.
    int32_t open_row = -1;
    for (const auto& [row, column, cell] : cells) {
        if (row != open_row) {
            if (open_row >= 0) xml.close();
            // Row numbers in the file count from 1: cells of row 0 go into the row element with
            // r="1".
            xml.open("row").attr("r", static_cast<int64_t>(row) + 1);
            open_row = row;
        }
        write_cell(xml, *cell, row, column, styles, bare);
    }
    // The loop closes a row only when the next one starts, so the last row is closed here; an
    // empty sheet has none to close.
    if (open_row >= 0) xml.close();
    xml.close();  // sheetData
    // extLst comes after sheetData in the schema, and the full list of names is known only once
    // all cells are written.
    if (!bare.empty()) {
        std::string cells;
        for (const std::string& name : bare) cells += (cells.empty() ? "" : " ") + name;
        xml.open("extLst").open("ext").attr("uri", kBareFormulasUri).attr("xmlns:vlm", kBareFormulasNs);
        xml.open("vlm:bareFormulas").attr("cells", cells).close();
        xml.close().close();
    }
    xml.close();
    return xml.finish();
}

// Besides the number formats, writes the smallest set of fonts, fills and borders that the cell
// formats can point to by index.
Bytes styles_part(const Styles& styles) {
    XmlWriter xml;
    xml.open("styleSheet").attr("xmlns", kMain);
    if (!styles.codes.empty()) {
        xml.open("numFmts").attr("count", static_cast<uint64_t>(styles.codes.size()));
        // Ids are given by position, the same sum as in Styles::index_of; a cell format would name
        // another code if the two drifted apart.
        for (std::size_t i = 0; i < styles.codes.size(); ++i)
            xml.open("numFmt").attr("numFmtId", kFirstCustomFormat + static_cast<int64_t>(i)).attr("formatCode", styles.codes[i]).close();
        xml.close();
    }
    xml.open("fonts").attr("count", 1).open("font").open("sz").attr("val", 11).close().open("name").attr("val", "Calibri").close().close().close();
    // Spreadsheet programs reserve the first two fills for "none" and "gray125", so both are
    // written although the cell formats use only fill 0.
    xml.open("fills").attr("count", 2);
    for (const char* pattern : {"none", "gray125"}) xml.open("fill").open("patternFill").attr("patternType", pattern).close().close();
    xml.close();
    xml.open("borders").attr("count", 1).leaf("border").close();
    // Each entry of cellXfs below refers to this single base format through xfId 0.
    xml.open("cellStyleXfs").attr("count", 1);
    xml.open("xf").attr("numFmtId", 0).attr("fontId", 0).attr("fillId", 0).attr("borderId", 0).close();
    xml.close();
    // Written in the order of `formats`, because the s attribute of a cell is an index into this
    // list.
    xml.open("cellXfs").attr("count", static_cast<uint64_t>(styles.formats.size()));
    for (int64_t id : styles.formats) {
        xml.open("xf").attr("numFmtId", id).attr("fontId", 0).attr("fillId", 0).attr("borderId", 0).attr("xfId", 0);
        if (id != 0) xml.attr("applyNumberFormat", 1);
        xml.close();
    }
    xml.close();
    xml.close();
    return xml.finish();
}

// The number format of each cell format: a custom code, or a built-in id.
struct ReadStyles {
    // Number format ids by cell format index, in the order of the file's cellXfs.
    std::vector<int64_t> formats;
    std::vector<std::pair<int64_t, std::string>> codes;

    // A cell without an s attribute, or with one outside the list, keeps the number format it has.
    void apply(const XmlNode& c, gen::GenObject& cell) const {
        std::optional<int64_t> s = c.int_attr("s");
        if (!s || *s < 0 || static_cast<std::size_t>(*s) >= formats.size()) return;
        int64_t id = formats[static_cast<std::size_t>(*s)];
        // Custom codes are tried first: their ids start at 164 and would otherwise pass the range
        // test for presets below.
        for (const auto& [custom, code] : codes)
            if (custom == id) {
                model::set(cell, field::CustomNumberFormat, utf8_to_utf16(code));
                return;
            }
        // Id 0 is General and needs no property. The upper bound matches the single byte that
        // Styles::index_of takes from a preset.
        if (id > 0 && id < 256) model::set(cell, field::PresetNumberFormat, static_cast<uint64_t>(id));
    }
};

ReadStyles read_styles(const XmlNode& root) {
    ReadStyles out;
    if (XmlNode list = root.child(kMain, "numFmts"))
        for (const XmlNode& format : list.children(kMain, "numFmt"))
            if (auto id = format.int_attr("numFmtId")) out.codes.emplace_back(*id, format.attr("formatCode").value_or(""));
    // An xf without a numFmtId still adds a 0, since leaving it out would shift the index of every
    // later cell format.
    if (XmlNode list = root.child(kMain, "cellXfs"))
        for (const XmlNode& xf : list.children(kMain, "xf")) out.formats.push_back(xf.int_attr("numFmtId").value_or(0));
    return out;
}

// The text of a string item (a shared string's si, an inline string's is):
// its text, or its runs' texts; phonetic runs are no part of it.
std::u16string item_text(const XmlNode& item) {
    // Pieces are joined in document order, so runs "Sa" and "les" give "Sales". Elements other
    // than t and r are passed over, which is what drops the phonetic runs.
    std::string out;
    for (const XmlNode& part : item.children(kMain)) {
        if (part.is(kMain, "t")) out += part.text();
        if (part.is(kMain, "r"))
            for (const XmlNode& t : part.children(kMain, "t")) out += t.text();
    }
    return utf8_to_utf16(out);
}

// The shared strings of a workbook part, in order.
std::vector<std::u16string> shared_strings(const PackageReader& package, const std::string& workbook) {
    std::vector<std::u16string> out;
    auto r = package.first_of_type(workbook, kSharedStringsRel);
    // A workbook without a shared strings part is valid, and a table outside the package is not
    // followed; both give an empty list.
    if (!r || r->external) return out;
    XmlDocument table(package.part(r->target), r->target);
    for (const XmlNode& item : table.root().children(kMain, "si")) {
        if (out.size() >= kMaxCells) corrupt_package("an embedded workbook holds too many shared strings");
        // An item without text is still added, because cells refer to strings by position.
        out.push_back(item_text(item));
    }
    return out;
}

// A cell's value by its type: a shared or inline text, a formula's text, an
// error, a boolean, a number.
gen::Value value_of(const XmlNode& c, const std::vector<std::u16string>& strings, const Warn& warn) {
    // A missing t attribute means a number, the format's default.
    std::string type = c.attr("t").value_or("n");
    XmlNode v = c.child(kMain, "v");
    // Comes before the test for v, because an inline text has its is element instead and would be
    // taken for an empty cell.
    if (type == "inlineStr") {
        XmlNode is = c.child(kMain, "is");
        return is ? item_text(is) : std::u16string();
    }
    if (!v) return {};
    if (type == "s") {
        std::string text = v.text();
        std::size_t index = 0;
        // The whole text has to be a number within the table. With 3 strings "2" is accepted,
        // while "3" is out of range and "2x" leaves a character unread; both of those warn and
        // give an empty value.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty() && index < strings.size())
            return strings[index];
        warn("chart workbook cells naming no shared string (not read)");
        return {};
    }
    // An error such as #N/A is kept as its text.
    if (type == "str" || type == "e") return utf8_to_utf16(v.text());
    if (type == "b") return v.text() == "1";
    // Text that is no number leaves the cell without a value, and gives no warning.
    if (auto number = parse_number(v.text())) return *number;
    return {};
}

// `cells` is a running count over all sheets of the workbook, so the limit holds for their sum.
// `index` is the sheet's position, which goes into the parsed cell names.
void read_sheet(const XmlNode& root, ch::Worksheet& sheet, int32_t index, std::size_t& cells,
                const std::vector<std::u16string>& strings, const Warn& warn, const ReadStyles& styles) {
    XmlNode data = root.child(kMain, "sheetData");
    if (!data) return;
    std::vector<std::string> bare;
    if (XmlNode list = root.child(kMain, "extLst"))
        for (const XmlNode& ext : list.children(kMain, "ext"))
            if (ext.attr("uri").value_or("") == kBareFormulasUri)
                if (XmlNode names = ext.child(kBareFormulasNs, "bareFormulas")) {
                    // Splits at spaces. For "A1 C3", at = 0 finds end = 2 and yields A1, at = 3
                    // finds end = 5 and yields C3, and at = 6 ends the loop.
                    std::string all = names.attr("cells").value_or("");
                    for (std::size_t at = 0; at < all.size();) {
                        // find gives npos after the last name, and min brings that back to the
                        // length of the text.
                        std::size_t end = std::min(all.find(' ', at), all.size());
                        // Two spaces in a row make end equal to at, and the empty name is skipped.
                        if (end > at) bare.push_back(all.substr(at, end - at));
                        at = end + 1;
                    }
                }
    for (const XmlNode& row : data.children(kMain, "row"))
        for (const XmlNode& c : row.children(kMain, "c")) {
            // Counted before the name is looked at, so cells that are skipped below count towards
            // the limit too.
            if (++cells > kMaxCells) corrupt_package("an embedded workbook holds too many cells");
            std::optional<std::string> name = c.attr("r");
            if (!name) continue;
            ch::CellRef ref;
            try {
                ref = ch::parse_cell_name(utf8_to_utf16(*name), index);
            } catch (const DotNetException&) {
                // A name that does not parse costs only its own cell; the rest of the sheet is
                // still read.
                continue;
            }
            Gen cell = sheet.cell(ref.row, ref.column, true);
            ch::set_cell_value(*cell, value_of(c, strings, warn));
            // An f element without text, as a cell that follows a shared formula may have, sets no
            // formula; the value read above stays.
            if (XmlNode f = c.child(kMain, "f"); f && !f.text().empty()) {
                // Names are compared as spelled in the file. They match for sheets written here
                // because write_cell uses one spelling for both the r attribute and the list.
                bool given_bare = std::find(bare.begin(), bare.end(), *name) != bare.end();
                model::set(*cell, field::Formula, utf8_to_utf16((given_bare ? "" : "=") + f.text()));
            }
            styles.apply(c, *cell);
        }
}


}  // namespace

namespace {

// FNV-1a of 128 bits: what tells a workbook's cells from what they held
// when read (a cryptographic digest's set-up costs more than the cells).
class Digest {
public:
    // Successive calls hash the same as one call with the joined bytes, so the digest does not
    // show where one piece ends; WorkbookBuild::add hashes the lengths for that reason. The
    // product wraps modulo 2^128, as FNV intends.
    void add(const void* data, std::size_t size) {
        for (const auto* byte = static_cast<const uint8_t*>(data); size--; ++byte) m_hash = (m_hash ^ *byte) * kPrime;
    }
    // Lowest byte first, whatever the machine's byte order. The state is left alone, so more bytes
    // may be added afterwards.
    Bytes finish() const {
        Bytes out(16);
        for (int i = 0; i < 16; ++i) out[i] = static_cast<uint8_t>(m_hash >> (8 * i));
        return out;
    }

private:
    // The standard prime and offset basis of 128-bit FNV.
    static constexpr unsigned __int128 kPrime = (static_cast<unsigned __int128>(1) << 88) + 0x13B;
    unsigned __int128 m_hash = (static_cast<unsigned __int128>(0x6C62272E07BB0142ull) << 64) | 0x62B821756295C58Dull;
};

// The parts a chart data's cells make (related in `package`, not yet added)
// and their digest: what tells whether they make what they made when read.
class WorkbookBuild {
public:
    // The order matters: the sheets are written first and fill `styles`, the workbook part follows
    // with their relationship ids, and the styles part comes last, when the formats are complete.
    explicit WorkbookBuild(gen::GenObject& chart_data) {
        const std::string workbook = "/xl/workbook.xml";
        m_package.relate("/", workbook, rel::office_document);
        std::vector<Gen> sheets = ch::worksheets_of(*ch::workbook_of(chart_data));
        XmlWriter xml;
        xml.open("workbook").attr("xmlns", kMain).attr("xmlns:r", ns::r).open("sheets");
        Styles styles;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            // Part names and sheet ids count from 1, so sheets[0] becomes sheet1.xml with sheetId
            // 1.
            std::string part = "/xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
            // Related before the sheet element is written, since its r:id must carry the id
            // returned here.
            std::string id = m_package.relate(workbook, part, kSheetRel);
            std::string name = text_of(sheets[i]->get(prop::Name));
            // A sheet element needs a name, so an unnamed first sheet is written as Sheet1.
            if (name.empty()) name = "Sheet" + std::to_string(i + 1);
            xml.open("sheet").attr("name", name).attr("sheetId", static_cast<uint64_t>(i + 1)).attr("r:id", id).close();
            add(part, kSheetType, sheet_part(*sheets[i], styles));
        }
        xml.close().close();
        add(workbook, kWorkbookType, xml.finish());
        // With only General in use no cell has an s attribute, and the part can be left out.
        if (styles.formats.size() > 1) {
            m_package.relate(workbook, "/xl/styles.xml", kStylesRel);
            add("/xl/styles.xml", kStylesType, styles_part(styles));
        }
    }

    Bytes digest() const { return m_hash.finish(); }

    // Consumes the build, as the part data is moved into the package. Adding the parts only here
    // spares workbook_to_write that work when the digest shows nothing has changed.
    Bytes package() && {
        for (Part& part : m_parts) m_package.add_part(part.name, part.type, std::move(part.data));
        return m_package.finish();
    }

private:
    struct Part {
        std::string name;
        const char* type;
        Bytes data;
    };

    void add(const std::string& name, const char* type, Bytes data) {
        // Hashing both lengths first keeps pieces apart: name "ab" with data "c" starts with 2, 1,
        // and name "a" with data "bc" with 1, 2, although the bytes that follow are the same.
        const uint64_t sizes[] = {name.size(), data.size()};
        m_hash.add(sizes, sizeof sizes);
        m_hash.add(name.data(), name.size());
        m_hash.add(data.data(), data.size());
        // The data is moved away here, so it has to be hashed before this line.
        m_parts.push_back({name, type, std::move(data)});
    }

    PackageWriter m_package;
    std::vector<Part> m_parts;
    Digest m_hash;
};

// A chart data's workbook read from its package (what KeptWorkbook held),
// and a digest of the package its cells made then: while they make the same,
// the workbook is written as read.
constexpr const char* kAsRead = "Velmora.Standin.WorkbookAsRead";
// Stored together with the key above at the end of read_kept_workbook; workbook_to_write needs
// both to reuse the bytes.
constexpr const char* kAsReadCells = "Velmora.Standin.WorkbookAsReadCells";

Bytes cells_digest(gen::GenObject& chart_data) { return WorkbookBuild(chart_data).digest(); }

}  // namespace

// Builds the package from the current cells without looking at what was read, and returns it
// unpacked, unlike workbook_to_write.
Bytes workbook_package(gen::GenObject& chart_data) { return WorkbookBuild(chart_data).package(); }

// Tries three sources in turn: a kept workbook still in its packed form, the bytes as read if the
// cells still make the same parts, and a newly built package.
Bytes workbook_to_write(gen::GenObject& chart_data) {
    if (chart_data.has(prop::KeptWorkbook)) return model::get(chart_data, field::KeptWorkbook);
    // Held in local values, so moving the bytes out at the end does not empty the chart data's
    // property and a second save finds it again.
    gen::Value read = chart_data.get(kAsRead), cells = chart_data.get(kAsReadCells);
    auto* packed = std::get_if<std::vector<uint8_t>>(&read);
    auto* digest = std::get_if<std::vector<uint8_t>>(&cells);
    WorkbookBuild build(chart_data);
    // Building the parts is the price of the comparison; it catches a change to any value,
    // formula, number format or sheet name that reaches them.
    if (packed && digest && build.digest() == *digest) return std::move(*packed);
    return pack_whole(std::move(build).package());
}

// Not symmetric: the cache decides how the two are compared. No cached value agrees with anything,
// a cached text is compared with the cell's text form, and other cached values are compared as
// numbers.
bool same_value(const gen::Value& cell, const gen::Value& cached) {
    namespace ch = velmora::standin::charts;
    if (std::holds_alternative<std::monostate>(cached)) return true;
    if (std::holds_alternative<std::u16string>(cached)) return ch::text_of_value(cell) == std::get<std::u16string>(cached);
    // An empty or text cell does not match a cached number. Without this line number_of would be
    // asked for the number of something that is none.
    if (std::holds_alternative<std::monostate>(cell) || std::holds_alternative<std::u16string>(cell)) return false;
    return ch::number_of(cell) == ch::number_of(cached);
}

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

// A chart value, category or series name that reads cells, with what those
// cells held before the workbook was read (the chart's caches).
struct Bound {
    Gen object;
    // Runs parallel to `held`: held[i] is what the cell at refs[i] held.
    std::vector<ch::CellRef> refs;
    std::vector<gen::Value> held;
    // Set by keep_as_literal; store_range then leaves this object's refs out of the range.
    bool literal = false;
};

// A data label showing a cell's text (a cell range field), with what the
// cell held before the workbook was read (the label range's cache).
struct ShownCell {
    Gen label, cell;
    gen::Value held;
};

// A string value may read several cells, whose packed references are its integer items; other
// objects have at most the one in their CellRef property.
std::vector<ch::CellRef> refs_held(const gen::GenObject& object) {
    std::vector<ch::CellRef> refs;
    if (std::optional<int64_t> packed = model::find(object, field::CellRef)) refs.push_back(ch::decode(*packed));
    if (object.type_name() == ch::kStringValue)
        for (const gen::Value& item : object.items())
            if (auto* packed = std::get_if<int64_t>(&item)) refs.push_back(ch::decode(*packed));
    return refs;
}

// What the chart data's objects (its workbook aside) read from cells, and
// the labels that show cells (`shown`).
std::vector<Bound> bound_values(gen::GenObject& data, const gen::GenObject* workbook, std::vector<ShownCell>& shown) {
    std::vector<Bound> out;
    // An object can be reached through more than one owner. Visiting it once avoids double entries
    // and ends the walk even if ownership forms a ring.
    std::unordered_set<const gen::GenObject*> seen;
    std::vector<Gen> pending = data.owned_objects();
    while (!pending.empty()) {
        Gen object = std::move(pending.back());
        pending.pop_back();
        // Skipping the workbook keeps the walk out of its sheets and cells, which are the source
        // of the values and not readers of them.
        if (object.get() == workbook || !seen.insert(object.get()).second) continue;
        if (std::vector<ch::CellRef> refs = refs_held(*object); !refs.empty()) {
            Bound bound{object, refs, {}};
            // The values are copied now because merge_sheets later overwrites these same cells.
            for (const ch::CellRef& ref : refs) bound.held.push_back(ch::cell_value(*ch::cell_at(data, ref)));
            out.push_back(std::move(bound));
        }
        if (Gen cell = model::get(*object, field::ValueFromCell)) shown.push_back({object, cell, ch::cell_value(*cell)});
        // Children are added whether or not the object reads a cell itself, so readers at any
        // depth are found.
        for (Gen& owned : object->owned_objects()) pending.push_back(std::move(owned));
    }
    return out;
}

// The value the cache gave, kept as a literal: the cells no longer hold it.
void keep_as_literal(Bound& bound) {
    gen::GenObject& object = *bound.object;
    // Every Bound comes from bound_values, which makes one only for an object with at least one
    // reference, so there is a first value. The reference points into `bound` and outlives the
    // changes to the object below.
    const gen::Value& cached = bound.held.front();
    bound.literal = true;
    object.remove(prop::CellRef);
    if (object.type_name() == ch::kCategory) {
        object.set(prop::AsLiteral, cached);
    } else if (object.type_name() == ch::kStringValue) {
        // The items are the packed cell references; they have to go, or refs_held would still find
        // the object reading cells.
        object.set_items({});
        object.set(prop::Literal, std::u16string(ch::text_of_value(cached)));
        object.set(prop::DataSourceType, en::DataSourceType::StringLiterals);
    } else {
        object.set(prop::Literal, cached);
        // The source type has to fit the literal: a cached text makes it StringLiterals, any other
        // value DoubleLiterals.
        object.set(prop::DataSourceType, std::holds_alternative<std::u16string>(cached) ? en::DataSourceType::StringLiterals
                                                                                        : en::DataSourceType::DoubleLiterals);
    }
}

// The read workbook's sheets into the chart data's: each cell the package
// holds replaces what the cell held (the cell objects stay, grouping levels
// hold some); sheets beyond the chart data's are added.
void merge_sheets(gen::GenObject& data, gen::GenObject& read) {
    // Sheets are paired by position and not by name, and a paired sheet takes over the name that
    // was read. Cells the package does not hold keep what they had.
    Gen collection = model::collection(*ch::workbook_of(data), prop::Worksheets, ch::kWorksheets);
    std::vector<Gen> sheets = model::objects(*collection);
    std::vector<Gen> read_sheets = ch::worksheets_of(*ch::workbook_of(read));
    for (std::size_t i = 0; i < read_sheets.size(); ++i) {
        auto into = i < sheets.size() ? std::dynamic_pointer_cast<ch::Worksheet>(sheets[i]) : nullptr;
        if (!into) {
            // Only sheets past the end are appended; an existing entry that is no Worksheet is
            // left in place.
            if (i >= sheets.size()) sheets.push_back(read_sheets[i]);
            continue;
        }
        into->set(prop::Name, read_sheets[i]->get(prop::Name));
        for (const Gen& cell : model::objects(*read_sheets[i])) {
            Gen target = into->cell(static_cast<int32_t>(ch::int_of(*cell, prop::Row)),
                                    static_cast<int32_t>(ch::int_of(*cell, prop::Column)), true);
            // Removed first, because a cell read without a value may bring no Value property to
            // overwrite the old one with.
            target->remove(prop::Value);
            // Everything but the position is copied, so formulas and number formats come along
            // with the value.
            for (const auto& [name, value] : cell->properties())
                if (name != prop::Row && name != prop::Column) target->set(name, value);
        }
    }
    model::set_objects(*collection, sheets);
}

// The data's range: the cells its values still read.
void store_range(gen::GenObject& data, const std::vector<Bound>& bound) {
    // Grows a rectangle around the references. Those at (row 1, column 0), (4, 2) and (0, 1) give
    // first = (0, 0), a corner that none of them names, and last = (4, 2).
    std::optional<ch::CellRef> first, last;
    for (const Bound& b : bound)
        for (const ch::CellRef& r : b.literal ? std::vector<ch::CellRef>{} : b.refs) {
            if (!first) first = last = r;
            first->row = std::min(first->row, r.row), first->column = std::min(first->column, r.column);
            last->row = std::max(last->row, r.row), last->column = std::max(last->column, r.column);
        }
    // With every value a literal there is no range left, and the old one is removed instead of
    // pointing at cells nobody reads.
    if (!first) {
        for (const char* name : {prop::RangeSheet, prop::RangeFirst, prop::RangeLast}) data.remove(name);
        return;
    }
    model::set(data, field::RangeSheet, int64_t{0});
    model::set(data, field::RangeFirst, ch::encode(ch::CellRef{0, first->row, first->column}));
    model::set(data, field::RangeLast, ch::encode(ch::CellRef{0, last->row, last->column}));
}

// Its initializer runs for its effect: it registers read_kept_workbook as the reader the chart
// model can call without depending on this code.
const bool registered = [] {
    ch::set_workbook_reader([](gen::GenObject& data, const Bytes& package) { read_kept_workbook(data, package); });
    return true;
}();

}  // namespace

// Returns whether the workbook was read. On false, chart_data may already hold new or half-filled
// sheets, so a caller that must keep its cells reads into a separate object, as read_kept_workbook
// does.
bool read_workbook_package(const Bytes& bytes, gen::GenObject& chart_data, const Warn& warn) {
    try {
        // an embedded workbook is small beside its deck
        PackageReader package(bytes, PackageLimits{1000, uint64_t{32} << 20, uint64_t{64} << 20});
        auto main = package.first_of_type("/", rel::office_document);
        // `main` is used on the next line, so corrupt_package must not return.
        if (!main) corrupt_package("an embedded workbook has no workbook part");
        XmlDocument workbook(package.part(main->target), main->target);
        XmlNode list = workbook.root().child(kMain, "sheets");
        std::vector<XmlNode> sheets = list ? list.children(kMain, "sheet") : std::vector<XmlNode>{};
        if (sheets.empty() || sheets.size() > kMaxSheets) corrupt_package("an embedded workbook has no or too many sheets");
        Gen book = ch::workbook_of(chart_data);
        Gen collection = model::collection(*book, prop::Worksheets, ch::kWorksheets);
        std::vector<Gen> kept = model::objects(*collection);
        std::vector<Gen> made;
        // Shared by the read_sheet calls below, so that kMaxCells limits the workbook as a whole.
        std::size_t cells = 0;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            // The first sheet object is reused, so references to it stay good; the others are made
            // anew.
            Gen sheet = i == 0 && !kept.empty() ? kept.front() : gen::make_object(ch::kWorksheet);
            auto typed = std::dynamic_pointer_cast<ch::Worksheet>(sheet);
            if (!typed) return false;
            // The reused sheet may have cells from before, which would otherwise mix with those
            // read.
            typed->clear_cells();
            sheet->set(prop::Name, utf8_to_utf16(sheets[i].attr("name").value_or("Sheet" + std::to_string(i + 1))));
            made.push_back(sheet);
        }
        model::set_objects(*collection, made);
        ReadStyles styles;
        // Styles and shared strings are read ahead of the sheets, as cells refer to both by index.
        if (auto part = package.first_of_type(main->target, kStylesRel)) {
            XmlDocument document(package.part(part->target), part->target);
            styles = read_styles(document.root());
        }
        const std::vector<std::u16string> strings = shared_strings(package, main->target);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            auto id = sheets[i].attr("id", ns::r);
            auto target = id ? package.relationship(main->target, *id) : std::nullopt;
            // A sheet without a usable relationship stays in the list with no cells, so later
            // sheets keep their index.
            if (!target) continue;
            XmlDocument sheet(package.part(target->target), target->target);
            read_sheet(sheet.root(), *std::dynamic_pointer_cast<ch::Worksheet>(made[i]), static_cast<int32_t>(i), cells,
                       strings, warn, styles);
        }
        return true;
    } catch (const DotNetException&) {
        warn("chart workbook that cannot be read (the chart's cached data kept)");
        return false;
    }
}

// Reads a packed workbook into chart data that so far holds only the chart's caches. The order is
// fixed: note the cached values, read into a scratch object, merge, compare, and only then record
// the bytes and digest.
void read_kept_workbook(gen::GenObject& chart_data, const Bytes& packed) {
    const Bytes package = unpack_part(packed);
    // a load's warning, sent through the callback of the load that kept the workbook
    model::Presentation* document = model::document_of(chart_data);
    // Tries the document's own load callback first, and falls back to the current one if there is
    // no document or it does not take the warning.
    const Warn warn = [document](std::string_view what) {
        if (!document || !document->warn_as_loaded(warnings::Type::data_loss, what))
            warnings::warn(warnings::current(), warnings::Type::data_loss, what);
    };
    Gen workbook = ch::workbook_of(chart_data);
    std::vector<ShownCell> shown;
    // Must come before merge_sheets, after which the cached values are gone from the cells.
    std::vector<Bound> bound = bound_values(chart_data, workbook.get(), shown);
    // A scratch object takes the read, so a failure leaves the chart data with its cached cells
    // and without the as-read properties.
    auto read = std::make_shared<gen::GenObject>(ch::kChartData);
    if (!read_workbook_package(package, *read, warn)) return;
    merge_sheets(chart_data, *read);
    // A label whose cell no longer holds its cached text shows no cell, as one read with the workbook.
    for (const ShownCell& s : shown)
        if (!same_value(ch::cell_value(*s.cell), s.held)) s.label->remove(prop::ValueFromCell);
    bool changed = false;
    for (Bound& b : bound)
        for (std::size_t i = 0; i < b.refs.size(); ++i)
            if (!same_value(ch::cell_value(*ch::cell_at(chart_data, b.refs[i])), b.held[i])) {
                // One cell that differs is enough to turn the whole object into a literal, so its
                // remaining references need no check.
                keep_as_literal(b);
                changed = true;
                break;
            }
    // The range changes only when some object has stopped reading its cells, so the stored one is
    // otherwise kept.
    if (changed) store_range(chart_data, bound);
    chart_data.set(kAsRead, packed);
    // Taken after the merge, so the digest describes the cells as they now stand. A later edit
    // that changes the parts makes workbook_to_write build a new package.
    chart_data.set(kAsReadCells, cells_digest(chart_data));
}

}  // namespace velmora::standin::ooxml::charts
