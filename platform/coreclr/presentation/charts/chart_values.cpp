// Chart values as .NET keeps them: a reference to workbook cells (read and
// written through the cells, so a cell's change is the value's change) or
// a literal number or text, with the data source type that says which.
#include "presentation/charts/chart_model.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace {

using namespace velmora::standin::charts;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace model = velmora::standin::model;

// The enum members are held as int64_t, the type the DataSourceType property is stored with, so
// they compare directly with what source_of reads back.
constexpr int64_t kWorksheetSource = en::DataSourceType::Worksheet;
constexpr int64_t kStringLiterals = en::DataSourceType::StringLiterals;
constexpr int64_t kDoubleLiterals = en::DataSourceType::DoubleLiterals;

// The cells a value refers to (none: a literal). A single-cell value keeps
// one reference in "CellRef", a multi-cell value its references as items.
std::vector<CellRef> refs_of(const gs::GenObject& value) {
    // The references come out in stored order, which current and address follow when they join
    // several cells. Items that are not packed integers are passed over.
    std::vector<CellRef> refs;
    if (std::optional<int64_t> packed = model::find(value, field::CellRef)) refs.push_back(decode(*packed));
    for (const gs::Value& item : value.items())
        if (auto* packed = std::get_if<int64_t>(&item)) refs.push_back(decode(*packed));
    return refs;
}

// The type name alone decides how references are stored: a kStringValue keeps a list of them as
// items, every other value type keeps at most one in CellRef.
bool multi(const gs::GenObject& value) { return value.type_name() == kStringValue; }

// Replaces all references of a value in the form refs_of reads. A single-cell value keeps just the
// first of refs. The stored Literal is not touched, but current ignores it for as long as there
// are cells.
void set_refs(gs::GenObject& value, const std::vector<CellRef>& refs) {
    // Removed first, because with empty refs a single-cell value gets no new reference and would
    // otherwise stay tied to its old cell.
    value.remove(prop::CellRef);
    if (multi(value)) {
        std::vector<gs::Value> items;
        for (const CellRef& ref : refs) items.emplace_back(encode(ref));
        value.set_items(std::move(items));
    } else if (!refs.empty()) {
        model::set(value, field::CellRef, encode(refs.front()));
    }
    // With no cells the source type is left alone, so a caller that clears the references has to
    // store the new type itself, as set_literal does.
    if (!refs.empty()) value.set(prop::DataSourceType, kWorksheetSource);
}

gs::Value current(gs::GenObject& value) {
    std::vector<CellRef> refs = refs_of(value);
    if (refs.empty()) return value.get(prop::Literal);
    Gen data = data_or_fail(value);
    if (refs.size() == 1) return cell_value(*cell_held(*data, refs.front()));
    std::u16string text;
    for (const CellRef& ref : refs) {
        // The space depends on the text gathered so far, not on the position: "North" and "East"
        // give "North East", while an empty first cell followed by "East" gives "East" with no
        // leading space.
        if (!text.empty()) text += u" ";
        text += text_of_value(cell_value(*cell_held(*data, ref)));
    }
    return text;
}

// A literal replaces the value's cells.
void set_literal(gs::GenObject& value, gs::Value literal, int64_t source) {
    // The references must go, since refs_of is asked before the literal everywhere and a leftover
    // cell would hide the new one. Callers that keep the shown value pass current(value) as an
    // argument, so it is read before this line clears the cells.
    set_refs(value, {});
    value.set(prop::Literal, std::move(literal));
    value.set(prop::DataSourceType, source);
}

// Writes to wherever the value lives. A literal is replaced and its source type follows the new
// data; a value with cells keeps its references. For two cells reading "A B", writing "C" changes
// the first cell, and the value then reads "C B".
void set_data(Call& call, gs::GenObject& value, const gs::VariantArg* arg) {
    std::vector<CellRef> refs = refs_of(value);
    if (refs.empty()) {
        gs::Value literal = cell_value_of(call, arg);
        // Text makes the source StringLiterals; whatever is not text, a number for instance, makes
        // it DoubleLiterals.
        int64_t source = std::holds_alternative<std::u16string>(literal) ? kStringLiterals : kDoubleLiterals;
        set_literal(value, std::move(literal), source);
        return;
    }
    // Written through: the first cell takes the value.
    set_cell_value(*cell_at(*data_or_fail(value), refs.front()), cell_value_of(call, arg));
}

// The effective source type. Cells win over the stored type, the stored type wins over a guess
// from the literal, and a value with neither type nor literal counts as DoubleLiterals.
int64_t source_of(const gs::GenObject& value) {
    if (!refs_of(value).empty()) return kWorksheetSource;
    gs::Value kept = value.get(prop::DataSourceType);
    if (auto* v = std::get_if<int64_t>(&kept)) return *v;
    return std::holds_alternative<std::u16string>(value.get(prop::Literal)) ? kStringLiterals : kDoubleLiterals;
}

// Changes the source type and converts the content with it, so a literal's stored form keeps
// matching its type.
void set_source(gs::GenObject& value, int64_t source) {
    gs::check_member(gs::is_member(en::DataSourceType, source), "value", source, prop::DataSourceType);
    // Compared with the effective type, not the stored one, so asking for what already holds
    // neither converts the literal nor drops any cells.
    if (source == source_of(value)) return;
    if (source != kWorksheetSource) {
        // Taken before set_literal clears the references: a value leaving its worksheet keeps what
        // its cells showed, converted to a number or a text by the lines below.
        gs::Value now = refs_of(value).empty() ? value.get(prop::Literal) : current(value);
        if (source == kDoubleLiterals) now = number_of(now);
        else now = text_of_value(now);
        set_literal(value, std::move(now), source);
    } else {
        // Reached only without cells, because a value with cells already counts as Worksheet and
        // has returned above. Just the type is recorded; the literal stays and is still what
        // current gives until a cell is set.
        value.set(prop::DataSourceType, source);
    }
}

// The entry points the function rows below expand to. They unwrap the handle and leave the storage
// rules to the free functions above.
struct ValueShims {
    static int32_t source(Call& call, void* h) {
        return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(source_of(*gs::self(h))); });
    }
    static void set_source(Call& call, void* h, int32_t v) {
        // The leading :: is needed: inside the struct the plain name finds this member and hides
        // the free function.
        guarded(call, [&] { ::set_source(*gs::self(h), v); });
    }
    static PyObject* data(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] { return python_of(call, current(*gs::self(h))); });
    }
    static void set_data(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] { ::set_data(call, *gs::self(h), v); });
    }
    static void cell(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto value = gs::self(h);
            std::vector<CellRef> refs = refs_of(*value);
            // A literal has no cell and gives null; a value with several cells gives the first.
            set_result(out, refs.empty() ? nullptr : cell_at(*data_or_fail(*value), refs.front()));
        });
    }
    static void set_cell(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto value = gs::self(h);
            Gen cell = velmora::standin::slides::argument(v);
            if (!cell) {
                // A null cell detaches the value without changing what it shows: a double value
                // whose cell holds 4.5 becomes the literal 4.5.
                set_literal(*value, current(*value), multi(*value) ? kStringLiterals : kDoubleLiterals);
                return;
            }
            set_refs(*value, {ref_of_argument(*data_or_fail(*value), *cell)});
        });
    }
    static void cells(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto value = gs::self(h);
            std::vector<CellRef> refs = refs_of(*value);
            // A literal gives null here, not an empty list.
            if (refs.empty()) return set_result(out, nullptr);
            Gen data = data_or_fail(*value);
            // The list is made anew on each call, so adding to it or removing from it does not
            // change the value's references; set_cells does that.
            auto list = gs::make_object(kCells);
            for (const CellRef& ref : refs) list->add_item(ObjectPtr(cell_at(*data, ref)));
            set_result(out, list);
        });
    }
    static void set_cells(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto value = gs::self(h);
            Gen list = velmora::standin::slides::argument(v);
            if (!list) {
                // A null list turns the cells into the text they show together, so "A" and "B"
                // become the literal "A B".
                set_literal(*value, text_of_value(current(*value)), kStringLiterals);
                return;
            }
            Gen data = data_or_fail(*value);
            std::vector<CellRef> refs;
            // Every cell is resolved to a reference before set_refs runs, so a cell that is
            // refused leaves the old references in place.
            for (const Gen& cell : velmora::standin::model::objects(*list)) refs.push_back(ref_of_argument(*data, *cell));
            set_refs(*value, refs);
        });
    }
    static double to_double(Call& call, void* h) {
        return guarded<double>(call, 0.0, [&] { return number_of(current(*gs::self(h))); });
    }
    // Reads the stored literal alone and does not look at the cells, unlike to_double.
    static double literal_double(Call& call, void* h) {
        return guarded<double>(call, 0.0, [&] { return number_of(gs::self(h)->get(prop::Literal)); });
    }
    // Storing a literal number also drops the value's cells.
    static void set_literal_double(Call& call, void* h, double v) {
        guarded(call, [&] { set_literal(*gs::self(h), v, kDoubleLiterals); });
    }
    static PyObject* literal_string(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] {
            gs::Value literal = gs::self(h)->get(prop::Literal);
            // No literal reads as None, which keeps it apart from an empty text.
            if (std::holds_alternative<std::monostate>(literal)) return gs::py_none(call);
            return gs::make_str(call, text_of_value(literal));
        });
    }
    static void set_literal_string(Call& call, void* h, const gs::StringArg* v) {
        guarded(call, [&] {
            // A null pointer or a negative length means a null string and is stored as no literal,
            // which literal_string reads back as None. Length 0 is an empty text and is kept as
            // one.
            gs::Value text = (!v || v->length < 0) ? gs::Value(std::monostate{}) : gs::Value(gs::text_of(v));
            set_literal(*gs::self(h), std::move(text), kStringLiterals);
        });
    }
    static PyObject* to_string(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] { return gs::make_str(call, text_of_value(current(*gs::self(h)))); });
    }
    static PyObject* address(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] {
            auto value = gs::self(h);
            std::vector<CellRef> refs = refs_of(*value);
            // A literal has no address and gives an empty text, not None.
            if (refs.empty()) return gs::make_str(call, u"");
            Gen data = data_or_fail(*value);
            Gen workbook = workbook_of(*data);
            std::u16string text;
            for (const CellRef& ref : refs) {
                if (!text.empty()) text += u",";
                // Each reference names its own sheet, so the worksheet is looked up per cell; the
                // addresses are joined by commas in stored order.
                text += cell_address(*worksheet_at(*workbook, ref.sheet), ref);
            }
            return gs::make_str(call, text);
        });
    }
    // Ties the value to one cell and drops all its earlier ones. The argument is a required one,
    // so there is no turning into a literal on null as in set_cell.
    static void from_one_cell(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto value = gs::self(h);
            Gen cell = velmora::standin::slides::required(v, "cell");
            set_refs(*value, {ref_of_argument(*data_or_fail(*value), *cell)});
        });
    }
};

}  // namespace

namespace velmora::standin::charts {
// Makes current, which is local to this source, callable from the other chart code.
gs::Value chart_value_now(gs::GenObject& value) { return current(value); }
}  // namespace velmora::standin::charts

// The rows are macros because a class and its interfaces each need the same functions in their own
// namespace; all expansions end in the same shims, so both views of a value behave alike.
#define VELMORA_VALUE_SOURCE_ROWS                                                                 \
    int32_t get_DataSourceType(Call& c, void* h) { return ValueShims::source(c, h); }             \
    void set_DataSourceType(Call& c, void* h, int32_t v) { ValueShims::set_source(c, h, v); }
#define VELMORA_VALUE_DATA_ROWS                                                                   \
    PyObject* get_Data(Call& c, void* h) { return ValueShims::data(c, h); }                       \
    void set_Data(Call& c, void* h, const gs::VariantArg* v) { ValueShims::set_data(c, h, v); }
#define VELMORA_VALUE_CELL_ROWS                                                                   \
    void get_AsCell(Call& c, void* h, Out* o) { ValueShims::cell(c, h, o); }                      \
    void set_AsCell(Call& c, void* h, const gs::VariantArg* v) { ValueShims::set_cell(c, h, v); }
#define VELMORA_VALUE_CELLS_ROWS                                                                  \
    void get_AsCells(Call& c, void* h, Out* o) { ValueShims::cells(c, h, o); }                    \
    void set_AsCells(Call& c, void* h, const gs::VariantArg* v) { ValueShims::set_cells(c, h, v); }
#define VELMORA_VALUE_DOUBLE_ROWS                                                                 \
    double call_000_ToDouble(Call& c, void* h) { return ValueShims::to_double(c, h); }            \
    double get_AsLiteralDouble(Call& c, void* h) { return ValueShims::literal_double(c, h); }     \
    void set_AsLiteralDouble(Call& c, void* h, double v) { ValueShims::set_literal_double(c, h, v); }
#define VELMORA_VALUE_STRING_ROWS                                                                 \
    PyObject* get_AsLiteralString(Call& c, void* h) { return ValueShims::literal_string(c, h); }  \
    void set_AsLiteralString(Call& c, void* h, const gs::StringArg* v) { ValueShims::set_literal_string(c, h, v); }
#define VELMORA_VALUE_FROM_CELL_ROWS                                                                        \
    void call_000_SetFromOneCell(Call& c, void* h, const gs::VariantArg* v) { ValueShims::from_one_cell(c, h, v); } \
    PyObject* call_000_GetCellsAddressInWorkbook(Call& c, void* h) { return ValueShims::address(c, h); }

namespace velmora::standin::delegates::Velmora::Dudeze::Charts {
namespace BaseChartValue {
VELMORA_VALUE_SOURCE_ROWS VELMORA_VALUE_DATA_ROWS
}
namespace IBaseChartValue {
VELMORA_VALUE_SOURCE_ROWS VELMORA_VALUE_DATA_ROWS
}
namespace ISingleCellChartValue {
VELMORA_VALUE_CELL_ROWS
}
namespace IMultipleCellChartValue {
VELMORA_VALUE_CELLS_ROWS
}
namespace DoubleChartValue {
// DataSourceType is not among these rows; BaseChartValue and IBaseChartValue above define it.
VELMORA_VALUE_DOUBLE_ROWS VELMORA_VALUE_CELL_ROWS VELMORA_VALUE_DATA_ROWS
}
namespace IDoubleChartValue {
VELMORA_VALUE_DOUBLE_ROWS
}
namespace StringChartValue {
VELMORA_VALUE_FROM_CELL_ROWS VELMORA_VALUE_CELLS_ROWS VELMORA_VALUE_STRING_ROWS VELMORA_VALUE_DATA_ROWS
}
namespace IStringChartValue {
// Gives the text shown now, cells included, where AsLiteralString gives only the literal.
PyObject* call_000_ToString(Call& c, void* h) { return ValueShims::to_string(c, h); }
VELMORA_VALUE_FROM_CELL_ROWS VELMORA_VALUE_STRING_ROWS
}
namespace StringOrDoubleChartValue {
// This type takes both literal setters, and the last one used decides: 3 through AsLiteralDouble
// and then "x" through AsLiteralString leaves the text "x" with StringLiterals.
VELMORA_VALUE_DOUBLE_ROWS VELMORA_VALUE_CELL_ROWS VELMORA_VALUE_STRING_ROWS VELMORA_VALUE_DATA_ROWS
}
namespace IStringOrDoubleChartValue {
VELMORA_VALUE_DOUBLE_ROWS VELMORA_VALUE_STRING_ROWS
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts
