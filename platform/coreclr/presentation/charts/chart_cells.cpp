// A chart's data workbook as .NET keeps it: worksheets that are grids of
// typed cells (numbers, texts, booleans, formulas kept as text), found by
// row and column or by name; cells read and written by value; collections
// of cells; the spreadsheet errors a bad reference or value raises.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "presentation/charts/chart_model.h"
#include "presentation/model/values.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::charts {

namespace {


std::string narrow(std::u16string_view text) { return utf16_to_utf8(text); }

// A number as .NET writes it: the fewest digits that read back the same.
std::string shortest(double d) {
    // The longest text "%.17g" can give has a sign, 17 digits, a point and an exponent such as
    // e-308, 24 characters in all, so 32 bytes hold it with its closing zero.
    char buffer[32];
    // 17 significant digits are enough to read back any finite double, so the last try stands even
    // without the break. 4.3 stops at 15 digits as "4.3", since %g drops trailing zeros; the sum
    // 0.1 + 0.2 reads back only at 17 digits, as 0.30000000000000004.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, d);
        if (std::strtod(buffer, nullptr) == d) break;
    }
    return buffer;
}

}  // namespace

// ---------------------------------------------------------------- errors

void invalid_reference(std::u16string_view reference) {
    // Quotes at most 64 UTF-16 units of the reference, so a very long argument cannot swell the
    // message. It always leaves by the exception, and parse_cell_name and parse_range_ref count on
    // that: the code after their calls runs only for good references.
    throw DotNetException{"Velmora.Dudeze.Spreadsheet.CellInvalidReferenceException",
                          "Invalid cell reference: '" + narrow(reference.substr(0, 64)) +
                              (reference.size() > 64 ? "..." : "") + "'."};
}

void unsupported_data() {
    throw DotNetException{"Velmora.Dudeze.Spreadsheet.CellUnsupportedDataException",
                          "The cell cannot hold a value of this type."};
}

// Builds the message the way .NET words it, with the parameter's name at the end: a parameter of
// "cell" adds " (Parameter 'cell')" after the given sentence.
void argument_error(const std::string& message, const char* parameter) {
    throw DotNetException{"System.ArgumentException", message + " (Parameter '" + parameter + "')"};
}

// ---------------------------------------------------------------- references

int64_t encode(const CellRef& ref) {
    // Packs a reference in one integer so that it can be stored as a plain property: column in
    // bits 0 to 19, row in bits 20 to 39, sheet above. Sheet 1, row 2, column 3 gives
    // 1099513724931. Row and column must lie in 0 to 1048575; a larger one spills into its
    // neighbour, and a negative one sets the bits above it.
    return (static_cast<int64_t>(ref.sheet) << 40) | (static_cast<int64_t>(ref.row) << 20) | ref.column;
}

// Undoes encode: the masks keep 20 bits each for row and column, and what is left above bit 39 is
// the sheet. Change the widths here and in encode together, or stored references will point to
// other cells.
CellRef decode(int64_t packed) {
    return CellRef{static_cast<int32_t>(packed >> 40), static_cast<int32_t>((packed >> 20) & 0xFFFFF),
                   static_cast<int32_t>(packed & 0xFFFFF)};
}

// Reads an A1 style name, in either letter case and with an optional dollar before each half, into
// zero-based numbers: "B2", "b2" and "$B$2" all give row 1, column 1. The sheet is not looked up,
// only passed into the result.
CellRef parse_cell_name(std::u16string_view name, int32_t sheet) {
    std::size_t i = 0;
    auto skip_dollar = [&] {
        if (i < name.size() && name[i] == u'$') ++i;
    };
    skip_dollar();
    int64_t column = 0;
    std::size_t letters = 0;
    // At most four letters and eight digits are taken, so neither sum can overflow however long
    // the text is. A longer name leaves characters unread and fails the check at the end.
    for (; i < name.size() && letters < 4; ++i, ++letters) {
        char16_t c = name[i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (c < u'A' || c > u'Z') break;
        // Column letters count in base 26 with digits 1 to 26 and no zero: "Z" is 26, "AA" is 27
        // and "AB" is 1 * 26 + 2 = 28.
        column = column * 26 + (c - u'A' + 1);
    }
    skip_dollar();
    int64_t row = 0;
    std::size_t digits = 0;
    for (; i < name.size() && digits < 8; ++i, ++digits) {
        if (name[i] < u'0' || name[i] > u'9') break;
        row = row * 10 + (name[i] - u'0');
    }
    // One test refuses all bad forms: a missing half ("A", "12"), unread text after the digits
    // ("A1B"), row 0, and a row or column past the sheet's limits. The limits are compared with
    // the one-based numbers, so the last row and column still pass.
    if (letters == 0 || digits == 0 || i != name.size() || row < 1 || row > kMaxRows || column > kMaxColumns)
        invalid_reference(name);
    return CellRef{sheet, static_cast<int32_t>(row - 1), static_cast<int32_t>(column - 1)};
}

// The reverse of parse_cell_name, without dollars: row 0, column 27 becomes "AB1".
std::u16string cell_name(int32_t row, int32_t column) {
    std::u16string letters;
    // Letters come out last first. Because the digits run from 1 to 26, one is taken off before
    // each division: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, which gives "A" and ends the
    // loop.
    for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
    std::string digits = std::to_string(row + 1);
    return letters + std::u16string(digits.begin(), digits.end());
}

// Writes the absolute form, such as "Sheet1!$A$1". The sheet name goes in without quotes, which
// parse_range_ref accepts as well as a quoted one.
std::u16string cell_address(const gs::GenObject& worksheet, const CellRef& ref) {
    std::u16string sheet = model::get(worksheet, of::Charts::ChartDataWorksheet::Name);
    std::u16string cell = cell_name(ref.row, ref.column);
    // The first digit marks where the letters end, which is where the second dollar belongs:
    // "AB12" splits at 2 into "$AB" and "$12".
    std::size_t letters = cell.find_first_of(u"0123456789");
    return sheet + u"!$" + cell.substr(0, letters) + u"$" + cell.substr(letters);
}

// ---------------------------------------------------------------- worksheets

Gen Worksheet::cell(int32_t row, int32_t column, bool create) {
    // Held from the lookup to the end of the creation, so two threads asking for the same missing
    // cell get one cell and not two at the same place.
    std::lock_guard lock(m_index_mutex);
    // The index is a cache over the sheet's item list, good only while the list still has the
    // version it was built from. After a change made elsewhere, such as clear_cells, it is rebuilt
    // from the list; without this a lookup could return a cell that the sheet has dropped.
    if (m_indexed_version != items_version()) {
        m_index.clear();
        for (const Gen& item : model::objects(*this))
            m_index[key(static_cast<int32_t>(model::get(*item, field::Row)), static_cast<int32_t>(model::get(*item, field::Column)))] = item;
        m_indexed_version = items_version();
    }
    auto found = m_index.find(key(row, column));
    // The index holds weak pointers, so it keeps no cell alive by itself. An entry whose cell is
    // gone counts as missing and is replaced below.
    if (found != m_index.end())
        if (Gen held = found->second.lock()) return held;
    // Null comes back only when create is false. cell_at, cell_held and the shims pass true, so
    // they use the result without a test.
    if (!create) return nullptr;
    auto made = gs::make_object(kCell);
    model::set(*made, field::Row, static_cast<int64_t>(row));
    model::set(*made, field::Column, static_cast<int64_t>(column));
    // Both formula properties exist and are empty from the start, so the first set_cell_value on
    // the cell finds nothing to clear.
    model::set(*made, field::Formula, nullptr);
    model::set(*made, field::R1C1Formula, nullptr);
    add_item(ObjectPtr(made));
    m_index[key(row, column)] = made;
    // Adding the cell changed the list, and the index already knows about it. Without taking over
    // the new version here, the next call would rebuild the whole index, and filling a sheet cell
    // by cell would cost a rebuild per cell.
    m_indexed_version = items_version();
    return made;
}

// Only the list is emptied. The index keeps its old entries until the next call of cell() sees
// another version and rebuilds it.
void Worksheet::clear_cells() { set_items({}); }

namespace {

// Runs when the library is loaded, so that gs::make_object(kWorksheet) yields a Worksheet and not
// a plain object. worksheet_at and add_value cast to that class and raise an exception when the
// cast fails.
const bool worksheet_registered =
    gs::register_object_maker(kWorksheet, [] { return std::shared_ptr<gs::GenObject>(std::make_shared<Worksheet>()); });
// Four kinds of collection are made from the one View class, each told its own type name. The
// lambda is run for its registrations; the bool only gives the static something to hold.
const bool views_registered = [] {
    gs::register_object_maker(kCells, [] { return std::shared_ptr<gs::GenObject>(std::make_shared<View>(kCells)); });
    gs::register_object_maker(kGroupSeries,
                              [] { return std::shared_ptr<gs::GenObject>(std::make_shared<View>(kGroupSeries)); });
    gs::register_object_maker(kPieSplitPoints,
                              [] { return std::shared_ptr<gs::GenObject>(std::make_shared<View>(kPieSplitPoints)); });
    gs::register_object_maker(kCategoryLevels,
                              [] { return std::shared_ptr<gs::GenObject>(std::make_shared<View>(kCategoryLevels)); });
    return true;
}();

// The index is not stored but found from the sheet's place in the list that owns it, so it follows
// the list when sheets are added or removed before it. A sheet without an owner, or one its owner
// does not list, counts as 0.
int32_t sheet_index(const gs::GenObject& worksheet) {
    if (gs::GenObject* list = worksheet.owner()) {
        std::ptrdiff_t at = model::position_of(*list, &worksheet);
        if (at >= 0) return static_cast<int32_t>(at);
    }
    return 0;
}

}  // namespace

// Climbs from the object through its owners, beginning with the object itself, until one is chart
// data. Null means the object stands outside a chart, as a cell or series not yet added does;
// data_or_fail turns that into an exception.
Gen chart_data_of(const gs::GenObject& object) {
    for (const gs::GenObject* at = &object; at; at = at->owner())
        if (at->type_name() == kChartData)
            return std::const_pointer_cast<gs::GenObject>(at->shared_from_this());
    return nullptr;
}

Gen data_or_fail(const gs::GenObject& object) {
    Gen data = chart_data_of(object);
    if (!data) throw DotNetException{"System.InvalidOperationException", "The object is not part of a chart."};
    return data;
}

// Turns "=Sheet1!$A$1:$B$3" into the corners row 0, column 0 and row 2, column 1 of the sheet with
// that name. The sheet passed in serves only text that names none. With limited set, a range of
// more than 1048576 cells is refused.
RangeRef parse_range_ref(gs::GenObject& workbook, std::u16string text, int32_t sheet, bool limited) {
    if (!text.empty() && text[0] == u'=') text.erase(0, 1);
    // Kept entire for the error messages, because text is cut down to the part after the sheet
    // name further on.
    std::u16string whole = text;
    // Split at the last exclamation mark, so a sheet name may hold one itself. It also means that
    // the sheet is named once, before the range: in "Sheet1!A1:Sheet1!B2" everything up to the
    // second mark is taken as the name.
    std::size_t bang = text.rfind(u'!');
    if (bang != std::u16string::npos) {
        std::u16string name = text.substr(0, bang);
        if (name.size() >= 2 && name.front() == u'\'' && name.back() == u'\'') name = name.substr(1, name.size() - 2);
        std::vector<Gen> sheets = worksheets_of(workbook);
        // The default is dropped before the search, so a name that matches no sheet is an error
        // instead of quietly meaning the default sheet. Names are compared exactly, letter case
        // included.
        sheet = -1;
        for (std::size_t i = 0; i < sheets.size(); ++i)
            if (model::find(*sheets[i], of::Charts::ChartDataWorksheet::Name) == name) sheet = static_cast<int32_t>(i);
        if (sheet < 0) invalid_reference(whole);
        text = text.substr(bang + 1);
    }
    std::size_t colon = text.find(u':');
    CellRef first = parse_cell_name(text.substr(0, colon), sheet);
    // A single cell is a range whose two corners are equal, so callers need no separate case for
    // it.
    CellRef last = colon == std::u16string::npos ? first : parse_cell_name(text.substr(colon + 1), sheet);
    // Rows and columns are put in order separately, so any two opposite corners will do: "B3:A1"
    // and "A3:B1" both become A1:B3. range_cells and build loop from first to last and would find
    // nothing in a reversed range.
    if (last.row < first.row) std::swap(last.row, first.row);
    if (last.column < first.column) std::swap(last.column, first.column);
    // A range of more cells than a chart can show is a bad reference, not a long wait.
    if (limited && static_cast<int64_t>(last.row - first.row + 1) * (last.column - first.column + 1) > (1 << 20))
        invalid_reference(whole);
    return RangeRef{first, last};
}

namespace {
// Null until set_workbook_reader has run, which is why workbook_of tests it before the call. It is
// atomic because it may be set on one thread and read on another.
std::atomic<WorkbookReader> workbook_reader{nullptr};
}  // namespace

void set_workbook_reader(WorkbookReader reader) { workbook_reader.store(reader); }

// The way to the workbook when its cells are needed: a package kept as bytes is read into cells on
// the first call, and later calls find the bytes gone and go straight to the workbook.
Gen workbook_of(gs::GenObject& chart_data) {
    chart_data.remove(kReadWithoutWorkbook);
    if (chart_data.has(prop::KeptWorkbook)) {
        // The bytes are taken out before the property is removed, and the property is removed
        // before the reader runs. A reader that asks for the workbook of this same chart data then
        // gets it, instead of starting the reading over again.
        std::vector<uint8_t> package = model::get(chart_data, field::KeptWorkbook);
        chart_data.remove(prop::KeptWorkbook);  // from now on the cells are the workbook
        if (WorkbookReader reader = workbook_reader.load()) reader(chart_data, package);
    }
    return workbook_held(chart_data);
}

// Gives the workbook without reading a kept package, so the KeptWorkbook bytes stay where they
// are. Until workbook_of has run, the cells here need not show what the package holds.
Gen workbook_held(gs::GenObject& chart_data) { return model::collection(chart_data, prop::ChartDataWorkbook, kWorkbook); }

// The counterpart of cell_at that leaves a kept package unread. Both make the cell when the sheet
// has none at that place, so following a reference can add an empty cell.
Gen cell_held(gs::GenObject& chart_data, const CellRef& ref) {
    return worksheet_at(*workbook_held(chart_data), ref.sheet)->cell(ref.row, ref.column, true);
}

std::vector<Gen> worksheets_of(gs::GenObject& workbook) {
    return model::objects(*model::collection(workbook, prop::Worksheets, kWorksheets));
}

// The index is the sheet number that CellRef carries, counted in list order from 0. Both bad cases
// end in an exception, so the returned pointer is never null.
std::shared_ptr<Worksheet> worksheet_at(gs::GenObject& workbook, int32_t index) {
    std::vector<Gen> sheets = worksheets_of(workbook);
    if (index < 0 || static_cast<std::size_t>(index) >= sheets.size()) slides::index_out_of_range();
    auto sheet = std::dynamic_pointer_cast<Worksheet>(sheets[index]);
    if (!sheet) throw DotNetException{"System.InvalidCastException", "Specified cast is not valid."};
    return sheet;
}

// Takes the first sheet whose name matches exactly, then goes through worksheet_at for the typed
// pointer. The message always names the parameter worksheetName, the one that by_name passes on.
std::shared_ptr<Worksheet> worksheet_named(gs::GenObject& workbook, std::u16string_view name) {
    std::vector<Gen> sheets = worksheets_of(workbook);
    for (std::size_t i = 0; i < sheets.size(); ++i)
        if (model::find(*sheets[i], of::Charts::ChartDataWorksheet::Name) == std::u16string(name))
            return worksheet_at(workbook, static_cast<int32_t>(i));
    throw DotNetException{"System.ArgumentException",
                          "There is no worksheet named '" + narrow(name) + "'. (Parameter 'worksheetName')"};
}

Gen cell_at(gs::GenObject& chart_data, const CellRef& ref) {
    return worksheet_at(*workbook_of(chart_data), ref.sheet)->cell(ref.row, ref.column, true);
}

// A cell stores its row and column but not its sheet, which comes from the worksheet that owns it.
// A cell without an owner is reported as being on sheet 0.
CellRef ref_of_cell(const gs::GenObject& cell) {
    int32_t sheet = cell.owner() ? sheet_index(*cell.owner()) : 0;
    return CellRef{sheet, static_cast<int32_t>(model::get(cell, field::Row)), static_cast<int32_t>(model::get(cell, field::Column))};
}

// A packed reference says nothing about which chart it belongs to. Without the owner test, a cell
// of another chart would turn into a reference to whatever stands at the same place in this
// workbook. A cell outside every chart is refused too, since its holder is null.
CellRef ref_of_argument(gs::GenObject& chart_data, const gs::GenObject& cell) {
    if (cell.type_name() != kCell) throw DotNetException{"System.InvalidCastException", "Specified cast is not valid."};
    Gen holder = chart_data_of(cell);
    if (holder.get() != &chart_data) argument_error("The cell does not belong to this chart's workbook.", "cell");
    return ref_of_cell(cell);
}

// ---------------------------------------------------------------- values

namespace {

// Narrows the kinds of value a cell can hold: both signed integer widths become int64_t, while
// uint64_t, double, bool and text keep their own type. Readers such as number_of therefore test
// one signed type only.
gs::Value from_interop(const interop::Value& value) {
    return std::visit(
        [](const auto& v) -> gs::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return std::monostate{};
            else if constexpr (std::is_same_v<T, bool>) return v;
            else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) return static_cast<int64_t>(v);
            else if constexpr (std::is_same_v<T, uint64_t>) return v;
            else if constexpr (std::is_same_v<T, double>) return v;
            else if constexpr (std::is_same_v<T, std::u16string>) return v;
            else if constexpr (std::is_same_v<T, ObjectPtr>) return v;
            else return std::monostate{};  // a Python object .NET does not read
        },
        value);
}

bool is_python_only(const interop::Value& value) { return std::holds_alternative<interop::PyRef>(value); }

}  // namespace

// The gate for values that come from a caller. Python and .NET objects, NaN and the infinities
// raise CellUnsupportedDataException, so number_of and text_of_value meet only numbers, booleans,
// text or nothing in values that came this way.
gs::Value cell_value_of(Call& call, const gs::VariantArg* arg) {
    // The argument is read through interop's own VariantArg type by a plain pointer cast, so the
    // two structs have to keep the same layout.
    interop::Value value =
        interop::value_from_object_variant(call.assembly, reinterpret_cast<const interop::VariantArg*>(arg));
    if (is_python_only(value) || std::holds_alternative<ObjectPtr>(value)) unsupported_data();
    if (auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) unsupported_data();
    return from_interop(value);
}

PyObject* python_of(Call& call, const gs::Value& value) { return gs::boxed_to_python(call, value); }

// Any value counts as a number: true is 1, false and an empty cell are 0. Integers beyond 2 to the
// power of 53 may lose their last digits in the conversion.
double number_of(const gs::Value& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&value)) return static_cast<double>(*u);
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    if (auto* s = std::get_if<std::u16string>(&value)) {
        std::string text = utf16_to_utf8(*s);
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        // Text counts only if it is a number to its very end: "12.5" gives 12.5, "12 kg" gives 0.
        // Empty text needs its own test, because strtod then stops at the closing zero just as it
        // does after a full number.
        if (!text.empty() && end && *end == 0) return d;
    }
    return 0.0;
}

// An empty value gives empty text, booleans give "True" and "False" as .NET writes them, and a
// double gets its shortest form, so 2.0 reads "2".
std::u16string text_of_value(const gs::Value& value) {
    if (auto* s = std::get_if<std::u16string>(&value)) return *s;
    std::string text;
    if (auto* i = std::get_if<int64_t>(&value)) text = std::to_string(*i);
    else if (auto* u = std::get_if<uint64_t>(&value)) text = std::to_string(*u);
    else if (auto* d = std::get_if<double>(&value)) text = shortest(*d);
    else if (auto* b = std::get_if<bool>(&value)) text = *b ? "True" : "False";
    // What was built above is plain ASCII, so each byte can be widened to one UTF-16 unit without
    // decoding.
    return std::u16string(text.begin(), text.end());
}

gs::Value cell_value(const gs::GenObject& cell) { return cell.get(prop::Value); }

namespace {
// Clears a formula the cell holds (a new cell holds none already).
void clear_formula(gs::GenObject& cell, const char* name) {
    if (!cell.has(name) || !std::holds_alternative<std::monostate>(cell.get(name))) cell.set(name, std::monostate{});
}
}  // namespace

// Stores the value as given, without a check; give_value sends a caller's value through
// cell_value_of first. Both formula notations are cleared, as either one left behind would
// contradict the new value.
void set_cell_value(gs::GenObject& cell, gs::Value value) {
    cell.set(prop::Value, std::move(value));
    clear_formula(cell, field::Formula.name);  // a value replaces the cell's formula
    clear_formula(cell, field::R1C1Formula.name);
}

}  // namespace velmora::standin::charts

// ---------------------------------------------------------------- shims

namespace {

using namespace velmora::standin::charts;

// Worksheet::cell takes any numbers, so row and column numbers from a caller pass here first;
// outside the limits they would not survive encode. The message counts from 1: row -1, column 0 is
// reported as "R0C1". The sum is made in 64 bits because the largest int32_t plus one would
// overflow.
void check_cell(int32_t row, int32_t column) {
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) {
        std::string where = prop::R + std::to_string(static_cast<int64_t>(row) + 1) + "C" +
                            std::to_string(static_cast<int64_t>(column) + 1);
        invalid_reference(std::u16string(where.begin(), where.end()));
    }
}

Gen sheet_cell(Worksheet& sheet, int32_t row, int32_t column) {
    check_cell(row, column);
    return sheet.cell(row, column, true);
}

// A negative length marks a .NET null string. An empty name is not null: it goes on to
// parse_cell_name, which refuses it as an invalid reference.
Gen named_cell(Worksheet& sheet, int32_t sheet_index, const gs::StringArg* name) {
    if (!name || name->length < 0) velmora::standin::slides::null_argument("cellName");
    CellRef ref = parse_cell_name(gs::text_of(name), sheet_index);
    return sheet.cell(ref.row, ref.column, true);
}

// The value is converted before the cell is touched, so a refused value leaves the cell's old
// value and formula in place.
void give_value(Call& call, gs::GenObject& cell, const gs::VariantArg* value) {
    set_cell_value(cell, cell_value_of(call, value));
}

// "Sheet1!$A$1:$B$3", "A1:B3", "B2" or "Sheet1!B2": the cells of the range,
// row by row, in the sheet named (the first one when none is).
std::vector<Gen> range_cells(gs::GenObject& workbook, std::u16string formula) {
    // The size limit is asked for because each cell of the range is created if it is missing,
    // empty ones included.
    RangeRef range = parse_range_ref(workbook, std::move(formula), 0, true);
    auto sheet = worksheet_at(workbook, range.first.sheet);
    std::vector<Gen> cells;
    for (int32_t r = range.first.row; r <= range.last.row; ++r)
        for (int32_t c = range.first.column; c <= range.last.column; ++c) cells.push_back(sheet->cell(r, c, true));
    return cells;
}

struct WorkbookShims {
    static void by_name(Call& call, void* h, const gs::StringArg* sheet, int32_t row, int32_t column, Out* out) {
        guarded(call, [&] {
            if (!sheet || sheet->length < 0) velmora::standin::slides::null_argument("worksheetName");
            auto ws = worksheet_named(*gs::self(h), gs::text_of(sheet));
            set_result(out, sheet_cell(*ws, row, column));
        });
    }
    // A null value pointer means that none was passed, and the cell keeps its contents. That
    // differs from a variant holding nothing, which still goes through give_value and replaces the
    // value and the formula.
    static void at(Call& call, void* h, int32_t sheet, int32_t row, int32_t column, const gs::VariantArg* value,
                   Out* out) {
        guarded(call, [&] {
            Gen cell = sheet_cell(*worksheet_at(*gs::self(h), sheet), row, column);
            if (value) give_value(call, *cell, value);
            set_result(out, cell);
        });
    }
    static void named(Call& call, void* h, int32_t sheet, const gs::StringArg* name, const gs::VariantArg* value,
                      Out* out) {
        guarded(call, [&] {
            Gen cell = named_cell(*worksheet_at(*gs::self(h), sheet), sheet, name);
            if (value) give_value(call, *cell, value);
            set_result(out, cell);
        });
    }
    static void collection(Call& call, void* h, const gs::StringArg* formula, bool skip_hidden, Out* out) {
        guarded(call, [&] {
            if (!formula || formula->length < 0) velmora::standin::slides::null_argument("formula");
            // The list takes the sheet's own cell objects, not copies. address and add_value read
            // a cell's owner as its worksheet, so joining this list must leave the owner as it is.
            auto cells = gs::make_object(kCells);
            for (const Gen& cell : range_cells(*gs::self(h), gs::text_of(formula))) {
                if (!skip_hidden || !model::get(*cell, of::Charts::ChartDataCell::IsHidden))
                    cells->add_item(ObjectPtr(cell));
            }
            set_result(out, cells);
        });
    }
    static void clear(Call& call, void* h, int32_t sheet) {
        guarded(call, [&] { worksheet_at(*gs::self(h), sheet)->clear_cells(); });
    }
};

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataWorkbook {
void call_000_GetCell(Call& c, void* h, const gs::StringArg* s, int32_t r, int32_t col, Out* o) {
    WorkbookShims::by_name(c, h, s, r, col, o);
}
// Hands over nullptr as the value, so this overload only fetches the cell; call_004_GetCell shares
// the same path but writes.
void call_001_GetCell(Call& c, void* h, int32_t s, int32_t r, int32_t col, Out* o) {
    WorkbookShims::at(c, h, s, r, col, nullptr, o);
}
void call_002_GetCell(Call& c, void* h, int32_t s, const gs::StringArg* n, Out* o) {
    WorkbookShims::named(c, h, s, n, nullptr, o);
}
void call_003_GetCell(Call& c, void* h, int32_t s, const gs::StringArg* n, const gs::VariantArg* v, Out* o) {
    WorkbookShims::named(c, h, s, n, v, o);
}
void call_004_GetCell(Call& c, void* h, int32_t s, int32_t r, int32_t col, const gs::VariantArg* v, Out* o) {
    WorkbookShims::at(c, h, s, r, col, v, o);
}
void call_000_GetCellCollection(Call& c, void* h, const gs::StringArg* f, bool skip, Out* o) {
    WorkbookShims::collection(c, h, f, skip, o);
}
void call_000_Clear(Call& c, void* h, int32_t s) { WorkbookShims::clear(c, h, s); }
void call_000_CalculateFormulas(Call& c, void* h);  // chart_formulas.cpp
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataWorkbook

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataWorksheet {
int32_t get_Index(Call& c, void* h) {
    return guarded<int32_t>(c, 0, [&] { return sheet_index(*gs::self(h)); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataWorksheet

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataCell {
PyObject* get_Value(Call& c, void* h) {
    return guarded<PyObject*>(c, nullptr, [&] { return python_of(c, cell_value(*gs::self(h))); });
}
void set_Value(Call& c, void* h, const gs::VariantArg* v) {
    guarded(c, [&] { give_value(c, *gs::self(h), v); });
}
// A cell keeps one notation at a time: setting a formula here empties the R1C1 one, and
// set_R1C1Formula does the reverse, so the two cannot disagree. The cell's value is not changed by
// either.
void set_Formula(Call& c, void* h, const gs::StringArg* v) {
    guarded(c, [&] {
        auto cell = gs::self(h);
        model::set(*cell, field::Formula, v);
        model::set(*cell, field::R1C1Formula, nullptr);
    });
}
void set_R1C1Formula(Call& c, void* h, const gs::StringArg* v) {
    guarded(c, [&] {
        auto cell = gs::self(h);
        model::set(*cell, field::R1C1Formula, v);
        model::set(*cell, field::Formula, nullptr);
    });
}
void get_ChartDataWorksheet(Call& c, void* h, Out* o) {
    guarded(c, [&] {
        auto cell = gs::self(h);
        gs::GenObject* sheet = cell->owner();
        set_result(o, sheet ? sheet->shared_from_this() : nullptr);
    });
}
void call_000_Calculate(Call& c, void* h, bool update);  // chart_formulas.cpp
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataCell

// ---------------------------------------------------------------- cell collections

namespace {

// The handle is the collection, not the sheet. Adding a cell or removing one changes what the
// collection lists; the worksheet goes on holding its cells.
struct CellListShims {
    static void add_cell(Call& call, void* h, const gs::VariantArg* cell) {
        guarded(call, [&] {
            Gen held = velmora::standin::slides::required(cell, "cell");
            if (held->type_name() != kCell)
                throw DotNetException{"System.InvalidCastException", "Specified cast is not valid."};
            gs::self(h)->add_item(ObjectPtr(held));
        });
    }
    // A value added to a collection of cells goes in the cell after its last
    // one, down the same column (the first sheet's A1 for an empty one).
    static void add_value(Call& call, void* h, const gs::VariantArg* value) {
        guarded(call, [&] {
            auto list = gs::self(h);
            // Converted before anything else, so an unsupported value fails before a cell is made
            // or the list grows.
            gs::Value v = cell_value_of(call, value);
            std::vector<Gen> cells = velmora::standin::model::objects(*list);
            // The new cell's place is worked out from the last one, so an empty list, or a last
            // cell that no sheet owns, ends in an exception.
            if (cells.empty() || !cells.back()->owner())
                throw DotNetException{"System.InvalidOperationException",
                                      "A value can only be added after a cell of the collection."};
            auto* sheet = dynamic_cast<Worksheet*>(cells.back()->owner());
            if (!sheet) throw DotNetException{"System.InvalidOperationException", "The cell is not in a worksheet."};
            CellRef last = ref_of_cell(*cells.back());
            // The row below may be past the end of the sheet, and Worksheet::cell would not
            // notice. With B4 last (row 3, column 1) the value goes to B5 (row 4, column 1), and a
            // cell already there has its value and formula replaced.
            check_cell(last.row + 1, last.column);
            Gen next = sheet->cell(last.row + 1, last.column, true);
            set_cell_value(*next, std::move(v));
            list->add_item(ObjectPtr(next));
        });
    }
    // The first and last cells of the list make the address, in list order: a list running from A1
    // to B3 gives "Sheet1!$A$1:$B$3", one cell gives "Sheet1!$A$1", and an empty list gives empty
    // text.
    static PyObject* address(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] {
            std::vector<Gen> cells = velmora::standin::model::objects(*gs::self(h));
            if (cells.empty()) return gs::make_str(call, u"");
            auto* sheet = cells.front()->owner();
            CellRef first = ref_of_cell(*cells.front()), last = ref_of_cell(*cells.back());
            std::u16string text = sheet ? cell_address(*sheet, first) : cell_name(first.row, first.column);
            if (!(first == last)) {
                std::u16string end = sheet ? cell_address(*sheet, last) : cell_name(last.row, last.column);
                // The sheet name is cut from the second half. Without a sheet there is no mark to
                // find, and npos + 1 wraps to 0, so the whole name is kept.
                text += u":" + end.substr(end.find(u'!') + 1);
            }
            return gs::make_str(call, text);
        });
    }
    static PyObject* concatenated(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] {
            std::u16string text;
            for (const Gen& cell : velmora::standin::model::objects(*gs::self(h))) {
                // The space goes in only once there is text, so empty cells at the start leave no
                // trace, while one in the middle leaves two spaces: "a", empty, "b" gives "a  b".
                if (!text.empty()) text += u" ";
                text += text_of_value(cell_value(*cell));
            }
            return gs::make_str(call, text);
        });
    }
    static void remove_at(Call& call, void* h, int32_t index) {
        guarded(call, [&] {
            auto list = gs::self(h);
            // The index is checked as a signed number before the cast below, which would turn a
            // negative one into a huge position.
            velmora::standin::slides::check_index(index, list->item_count(), false);
            list->erase_item(static_cast<std::size_t>(index));
        });
    }
    static int32_t count(Call& call, void* h) {
        return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(gs::self(h)->item_count()); });
    }
};

}  // namespace

// The class and its interface each need both entries in their own namespace, and the macro keeps
// the two pairs the same. Both overloads take a variant, so the signatures do not tell them apart:
// 000 expects a cell, 001 a value.
#define VELMORA_CELL_LIST_ADD_ROWS                                                                   \
    void call_000_Add(Call& c, void* h, const gs::VariantArg* v) { CellListShims::add_cell(c, h, v); } \
    void call_001_Add(Call& c, void* h, const gs::VariantArg* v) { CellListShims::add_value(c, h, v); }

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCellCollection {
VELMORA_CELL_LIST_ADD_ROWS
PyObject* call_000_GetCellsAddress(Call& c, void* h) { return CellListShims::address(c, h); }
PyObject* call_000_GetConcatenatedValuesFromCells(Call& c, void* h) { return CellListShims::concatenated(c, h); }
void call_000_RemoveAt(Call& c, void* h, int32_t i) { CellListShims::remove_at(c, h, i); }
int32_t get_Count(Call& c, void* h) { return CellListShims::count(c, h); }
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* o) { return velmora::standin::slides::item(c, h, i, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCellCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::IChartCellCollection {
VELMORA_CELL_LIST_ADD_ROWS
void get_AsIEnumerable(Call& c, void* h, gs::CollectionOutArg* o) { velmora::standin::slides::collection_view(c, h, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::IChartCellCollection
