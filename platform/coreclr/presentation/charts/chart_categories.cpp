// A chart's categories as .NET keeps them: each a reference to a workbook
// cell (its value read and written through the cell) or a literal value,
// with grouping levels in the cells to its left; the category collection.
#include <algorithm>

#include "presentation/charts/chart_model.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace {

using namespace velmora::standin::charts;

// The packed reference decides what a category is: when present, its value lives in a workbook
// cell; when absent, the category is a literal and the result is empty.
std::optional<CellRef> ref_of(const gs::GenObject& category) {
    if (std::optional<int64_t> packed = model::find(category, field::CellRef)) return decode(*packed);
    return std::nullopt;
}

// The levels object is created together with the category. Its owner is how category_of_levels
// later finds the way back from the levels to their category.
Gen new_category() {
    Gen category = gs::make_object(kCategory);
    model::set(*category, field::GroupingLevels, ObjectPtr(gs::make_object(kCategoryLevels)));
    return category;
}

// The cell is looked up at each read, so a changed cell shows at once. A category that has neither
// a reference nor a literal gives whatever the unset AsLiteral property yields.
gs::Value value_of(gs::GenObject& category) {
    if (auto ref = ref_of(category)) return cell_value(*cell_held(*data_or_fail(category), *ref));
    return category.get(prop::AsLiteral);
}

// The category whose grouping levels `levels` are.
Gen category_of_levels(const gs::GenObject& levels) {
    // The levels handle alone does not tell which cell they belong to, so the category is reached
    // through the owner link.
    gs::GenObject* category = levels.owner();
    if (!category) throw DotNetException{"System.InvalidOperationException", "The levels belong to no category."};
    return category->shared_from_this();
}

// The cell of a grouping level: `level` + 1 columns left of the category's cell.
Gen level_cell(gs::GenObject& category, int32_t level) {
    // Levels are counted from the category leftwards, so a literal category, having no cell, has
    // nowhere to put them.
    auto ref = ref_of(category);
    if (!ref) throw DotNetException{"System.InvalidOperationException", "A literal category has no grouping levels."};
    // For a category in column 3, levels 0, 1 and 2 are columns 2, 1 and 0; level 3 would lie left
    // of the sheet and is refused.
    if (level < 0 || ref->column - 1 - level < 0) sl::index_out_of_range();
    return cell_at(*data_or_fail(category), CellRef{ref->sheet, ref->row, ref->column - 1 - level});
}

// A category is kept either as a reference or as a literal, and the setters that switch between
// the two write the new form and remove the other. Code that sets one property must clear the
// other, since value_of prefers the reference.
struct CategoryShims {
    static uint8_t use_cell(Call& call, void* h) {
        return guarded<uint8_t>(call, 0, [&] { return static_cast<uint8_t>(ref_of(*gs::self(h)).has_value()); });
    }
    static void as_cell(Call& call, void* h, Out* out) {
        guarded(call, [&] {
            auto category = gs::self(h);
            auto ref = ref_of(*category);
            // A literal category answers with a null object, not with an error.
            set_result(out, ref ? cell_at(*data_or_fail(*category), *ref) : nullptr);
        });
    }
    static void set_as_cell(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto category = gs::self(h);
            Gen cell = sl::argument(v);
            if (!cell) {
                // None turns a reference into a literal that keeps its current value. The value
                // must be read before the reference is removed, because value_of needs the
                // reference to reach the cell.
                gs::Value now = value_of(*category);
                category->remove(prop::CellRef);
                category->set(prop::AsLiteral, now);
                return;
            }
            // The reference is resolved and stored before the literal is removed, so an argument
            // that is refused leaves the category as it was.
            model::set(*category, field::CellRef, encode(ref_of_argument(*data_or_fail(*category), *cell)));
            category->remove(prop::AsLiteral);
        });
    }
    static PyObject* literal(Call& call, void* h) {
        // Gives the stored literal only and never looks into the cell, unlike value below.
        return guarded<PyObject*>(call, nullptr, [&] { return python_of(call, gs::self(h)->get(prop::AsLiteral)); });
    }
    static void set_literal(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto category = gs::self(h);
            // The argument is converted first, so a failed conversion keeps the reference. The
            // cell formerly referred to is not written; the category merely stops pointing at it.
            category->set(prop::AsLiteral, cell_value_of(call, v));
            category->remove(prop::CellRef);
        });
    }
    static PyObject* value(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] { return python_of(call, value_of(*gs::self(h))); });
    }
    static void set_value(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto category = gs::self(h);
            // The category keeps its form: with a reference the new value goes into the workbook
            // cell, where everything else that reads the cell sees it too; otherwise the literal
            // is replaced.
            if (auto ref = ref_of(*category))
                set_cell_value(*cell_at(*data_or_fail(*category), *ref), cell_value_of(call, v));
            else
                category->set(prop::AsLiteral, cell_value_of(call, v));
        });
    }
    static void remove_self(Call& call, void* h) {
        guarded(call, [&] {
            // The local `category` pointer keeps the object alive while its collection drops it. A
            // category that belongs to no collection is left alone without an error.
            auto category = gs::self(h);
            if (gs::GenObject* list = category->owner()) model::drop(*list, category.get());
        });
    }
};

// New categories are completed before they are added, so an argument that throws leaves the
// collection unchanged.
struct CategoryListShims {
    static void add_cell(Call& call, void* h, const gs::VariantArg* v, Out* out) {
        guarded(call, [&] {
            auto list = gs::self(h);
            Gen category = new_category();
            // The cell is resolved through the list, because the new category has no owner yet
            // from which to reach the chart's data. None adds a category with neither cell nor
            // literal.
            if (Gen cell = sl::argument(v)) model::set(*category, field::CellRef, encode(ref_of_argument(*data_or_fail(*list), *cell)));
            list->add_item(ObjectPtr(category));
            set_result(out, category);
        });
    }
    static void add_value(Call& call, void* h, const gs::VariantArg* v, Out* out) {
        guarded(call, [&] {
            auto list = gs::self(h);
            Gen category = new_category();
            category->set(prop::AsLiteral, cell_value_of(call, v));
            list->add_item(ObjectPtr(category));
            set_result(out, category);
        });
    }
    static int32_t index_of(Call& call, void* h, const gs::VariantArg* v) {
        return guarded<int32_t>(call, -1, [&] {
            Gen category = sl::argument(v);
            // None answers -1 without a search; otherwise the object itself is looked for, not an
            // equal value.
            return static_cast<int32_t>(category ? model::position_of(*gs::self(h), category.get()) : -1);
        });
    }
    static void remove(Call& call, void* h, const gs::VariantArg* v) {
        // Unlike index_of, None is refused here with ArgumentNullException.
        guarded(call, [&] { model::drop(*gs::self(h), sl::required(v, "value").get()); });
    }
    static void remove_at(Call& call, void* h, int32_t index) {
        guarded(call, [&] {
            auto list = gs::self(h);
            // The end is not allowed: with 3 categories the last valid index is 2, and an empty
            // collection refuses every index.
            sl::check_index(index, list->item_count(), false);
            list->erase_item(static_cast<std::size_t>(index));
        });
    }
    static void clear(Call& call, void* h) {
        guarded(call, [&] { gs::self(h)->set_items({}); });
    }
    // The levels the categories are grouped in: one more than the deepest grouping.
    static int32_t level_count(Call& call, void* h) {
        return guarded<int32_t>(call, 1, [&] {
            // The categories themselves count as one level: if the deepest category has two
            // grouping levels the answer is 3, and an empty or ungrouped collection gives 1. Empty
            // entries below a set level count as well.
            std::size_t deepest = 0;
            for (const Gen& category : model::objects(*gs::self(h)))
                if (Gen levels = model::get(*category, field::GroupingLevels)) deepest = std::max(deepest, levels->item_count());
            return static_cast<int32_t>(deepest + 1);
        });
    }
};

// Each level is held twice, as a value in the workbook cell and as an entry in the levels list
// pointing to that cell, so both methods that change a level must update the two together.
struct LevelShims {
    static void set_item(Call& call, void* h, int32_t level, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto levels = gs::self(h);
            // This must come first: it refuses a negative level and one beyond the sheet's left
            // edge, which makes the casts and the indexing below valid.
            Gen cell = level_cell(*category_of_levels(*levels), level);
            set_cell_value(*cell, cell_value_of(call, v));
            std::vector<gs::Value> items = levels->items();
            // Levels may be set in any order. Setting level 2 on an empty list makes three
            // entries, the first two empty, and an existing longer list is not shortened.
            if (items.size() <= static_cast<std::size_t>(level)) items.resize(static_cast<std::size_t>(level) + 1);
            items[level] = ObjectPtr(cell);
            levels->set_items(std::move(items));
        });
    }
    static void delete_item(Call& call, void* h, int32_t level) {
        guarded(call, [&] {
            auto levels = gs::self(h);
            std::vector<gs::Value> items = levels->items();
            // Checked against the entries held, not against the sheet, so only a level within the
            // current list can be deleted.
            if (level < 0 || static_cast<std::size_t>(level) >= items.size()) sl::index_out_of_range();
            // The workbook cell is emptied too, not just the entry; an entry that is already empty
            // has no cell to clear.
            if (Gen cell = model::object_of(items[level])) set_cell_value(*cell, std::monostate{});
            // The entry is blanked, not erased, so deeper levels keep their numbers: deleting
            // level 0 of two leaves an empty entry and level 1. Empty entries at the end are then
            // trimmed, so deleting level 2 when level 1 is empty leaves one entry, and level_count
            // shrinks with it.
            items[level] = gs::Value(std::monostate{});
            while (!items.empty() && std::holds_alternative<std::monostate>(items.back())) items.pop_back();
            levels->set_items(std::move(items));
        });
    }
    static int32_t item(Call& call, void* h, int32_t index, Out* out) {
        return guarded<int32_t>(call, 1, [&] {
            auto levels = gs::self(h);
            gs::Value held;
            // Beyond the held entries the answer is status 2 without an exception, whereas an
            // emptied level before the last one still answers 0.
            if (index < 0 || !levels->item(static_cast<std::size_t>(index), held)) return 2;
            set_result(out, model::object_of(held));
            return 0;
        });
    }
};

}  // namespace

namespace velmora::standin::charts {
// Makes value_of, which is local to this source, available to the other chart code.
gs::Value category_value(gs::GenObject& category) { return value_of(category); }
}  // namespace velmora::standin::charts

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCategory {
void call_000_Remove(Call& c, void* h) { CategoryShims::remove_self(c, h); }
uint8_t get_UseCell(Call& c, void* h) { return CategoryShims::use_cell(c, h); }
void get_AsCell(Call& c, void* h, Out* o) { CategoryShims::as_cell(c, h, o); }
void set_AsCell(Call& c, void* h, const gs::VariantArg* v) { CategoryShims::set_as_cell(c, h, v); }
PyObject* get_AsLiteral(Call& c, void* h) { return CategoryShims::literal(c, h); }
void set_AsLiteral(Call& c, void* h, const gs::VariantArg* v) { CategoryShims::set_literal(c, h, v); }
PyObject* get_Value(Call& c, void* h) { return CategoryShims::value(c, h); }
void set_Value(Call& c, void* h, const gs::VariantArg* v) { CategoryShims::set_value(c, h, v); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCategory

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCategoryCollection {
// The two Add overloads differ in what the argument means: 000 takes a cell to refer to, 001 a
// value to keep as a literal.
void call_000_Add(Call& c, void* h, const gs::VariantArg* v, Out* o) { CategoryListShims::add_cell(c, h, v, o); }
void call_001_Add(Call& c, void* h, const gs::VariantArg* v, Out* o) { CategoryListShims::add_value(c, h, v, o); }
int32_t call_000_IndexOf(Call& c, void* h, const gs::VariantArg* v) { return CategoryListShims::index_of(c, h, v); }
void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { CategoryListShims::remove(c, h, v); }
void call_000_RemoveAt(Call& c, void* h, int32_t i) { CategoryListShims::remove_at(c, h, i); }
void call_000_Clear(Call& c, void* h) { CategoryListShims::clear(c, h); }
int32_t get_GroupingLevelCount(Call& c, void* h) { return CategoryListShims::level_count(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCategoryCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCategoryLevelsManager {
void call_000_SetGroupingItem(Call& c, void* h, int32_t l, const gs::VariantArg* v) { LevelShims::set_item(c, h, l, v); }
void call_000_DeleteGroupingItem(Call& c, void* h, int32_t l) { LevelShims::delete_item(c, h, l); }
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* o) { return LevelShims::item(c, h, i, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartCategoryLevelsManager
