// A chart's series as .NET keeps them: the series collection (add by type,
// by a name or the cells of one, insert, find, remove), each series with its
// name and data points, the series groups that hold the series of one kind
// (their layout settings read through each series), and the data point
// collection with its add-data-point methods per kind of series.
#include <algorithm>
#include <cstring>

#include "presentation/charts/chart_model.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::charts {

namespace {

namespace en = enums::Velmora::Dudeze::Charts;

Gen make(const char* type) { return gs::make_object(type); }

// A new value starts as a literal number source with no number in it; give changes the source when
// a cell or a text arrives.
Gen make_double_value() {
    Gen value = make(kDoubleValue);
    model::set(*value, of::Charts::DoubleChartValue::DataSourceType, en::DataSourceType::DoubleLiterals);
    return value;
}

}  // namespace

namespace {

// A data point whose value objects are made as each is first read: a chart
// of one kind reads two or three of the ten.
class Point : public gs::GenObject {
public:
    // Points carry the ordinary point type name; what sets them apart is the table of makers that
    // unset returns.
    Point() : GenObject(kPoint) {}
    // The copy is made as a Point again, so values not yet read in the original can still be made
    // on first read in the copy.
    std::shared_ptr<gs::GenObject> copy_alone() const override { return std::make_shared<Point>(*this); }
    // One static table serves all points, since the makers receive the point they work on. Each
    // row ties a property to the function that fills it in.
    const gs::UnsetTable* unset() const override {
        static const gs::UnsetTable table{
            {prop::Value, {}, &values}, {prop::YValue, {}, &values},  // one value: a point's y value is its value
            {prop::XValue, {}, &x_value}, {prop::BubbleSize, {}, &bubble_size}, {prop::SizeValue, {}, &size_value},
            {prop::ColorValue, {}, &colour_value}, {prop::ErrorBarsCustomValues, {}, &error_bars},
            {prop::DataPointLevels, {}, &levels}};
        return &table;
    }

private:
    // Value and YValue must end up as the same object, so that a change through one is seen
    // through the other. If one of them is stored already, its object is reused for the missing
    // one.
    static void values(gs::GenObject& point) {
        // the one a failed allocation left alone, else a new one
        const char* made = point.stores(prop::Value) ? prop::Value : point.stores(prop::YValue) ? prop::YValue : nullptr;
        Gen value = made ? model::object_of(point.get(made)) : nullptr;
        if (!value) value = make_double_value();
        // Only the missing side is written, so an object already stored under either name is not
        // replaced.
        if (!point.stores(prop::Value)) model::set(point, of::Charts::ChartDataPoint::Value, ObjectPtr(value));
        if (!point.stores(prop::YValue)) model::set(point, field::YValue, ObjectPtr(value));
    }
    // An x value may hold a text or a number; it begins as a number source until a text or a cell
    // is given.
    static void x_value(gs::GenObject& point) {
        Gen x = make(kStringOrDoubleValue);
        model::set(*x, of::Charts::StringOrDoubleChartValue::DataSourceType, en::DataSourceType::DoubleLiterals);
        model::set(point, field::XValue, ObjectPtr(x));
    }
    static void bubble_size(gs::GenObject& point) { model::set(point, field::BubbleSize, ObjectPtr(make_double_value())); }
    static void size_value(gs::GenObject& point) { model::set(point, field::SizeValue, ObjectPtr(make_double_value())); }
    static void colour_value(gs::GenObject& point) { model::set(point, field::ColorValue, ObjectPtr(make_double_value())); }
    static void error_bars(gs::GenObject& point) {
        Gen bars = make(kErrorBarValues);
        // Four separate value objects, one for each direction, so that setting one side leaves the
        // others alone.
        for (const char* side : {prop::XMinus, prop::XPlus, prop::YMinus, prop::YPlus}) bars->set(side, ObjectPtr(make_double_value()));
        model::set(point, field::ErrorBarsCustomValues, ObjectPtr(bars));
    }
    static void levels(gs::GenObject& point) { model::set(point, field::DataPointLevels, ObjectPtr(make(kPointLevels))); }
};

}  // namespace

// Points are made here and not through make, because the Point class supplies the makers for the
// unset values.
Gen new_point() { return std::make_shared<Point>(); }

// Builds a complete series that belongs to no chart yet. The type check comes first, so a refused
// type leaves nothing half made.
Gen new_series(int64_t type) {
    type_info(type);  // refuses a value of no member
    Gen series = make(kSeries);
    model::set(*series, of::Charts::ChartSeries::Type, type);
    // The name object exists from the start, without a literal; add_named and add_by_cells fill
    // this same object later and rely on finding it.
    Gen name = make(kStringValue);
    model::set(*name, of::Charts::StringChartValue::DataSourceType, en::DataSourceType::StringLiterals);
    model::set(*series, of::Charts::ChartSeries::Name, ObjectPtr(name));
    Gen points = make(kPoints);
    // Point values are declared as coming from the worksheet, while the error bar sources below
    // start as literal numbers.
    for (const char* source : {prop::DataSourceTypeForXValues, prop::DataSourceTypeForYValues,
                               prop::DataSourceTypeForBubbleSizes, prop::DataSourceTypeForValues})
        points->set(source, en::DataSourceType::Worksheet);
    Gen bars = make(kErrorBarSources);
    for (const char* side : {prop::DataSourceTypeForXMinusValues, prop::DataSourceTypeForXPlusValues,
                             prop::DataSourceTypeForYMinusValues, prop::DataSourceTypeForYPlusValues})
        bars->set(side, en::DataSourceType::DoubleLiterals);
    model::set(*points, field::DataSourceTypeForErrorBarsCustomValues, ObjectPtr(bars));
    model::set(*series, field::DataPoints, ObjectPtr(points));
    model::set(*series, field::NumberFormatOfValues, std::u16string(u"General"));
    return series;
}

// ---------------------------------------------------------------- groups

namespace {

// Callers dereference the result without a check, so it has to be a list even for chart data whose
// series have not been touched yet.
Gen series_list(gs::GenObject& chart_data) { return model::collection(chart_data, prop::Series, kSeriesList); }

// Two series share a group when both fields agree. Bar series on the first and on the second axis
// therefore form two groups, though their kind is the same.
struct GroupKey {
    int64_t group;
    bool secondary;
};

// The key is worked out from the series each time and not stored, so a changed type or axis shows
// at once. A series without a stored type is read as type 0.
GroupKey key_of(const gs::GenObject& series) {
    TypeInfo info = type_info(model::get_or(series, of::Charts::ChartSeries::Type, 0));
    return GroupKey{info.group, model::get(series, of::Charts::ChartSeries::PlotOnSecondAxis)};
}

bool same_key(const gs::GenObject& group, const GroupKey& key) {
    bool secondary = model::get(group, of::Charts::ChartSeriesGroup::PlotOnSecondAxis);
    return model::get_or(group, of::Charts::ChartSeriesGroup::Type, 0) == key.group && secondary == key.secondary;
}

// The defaults written here are repeated as fallbacks in the ChartSeries getters, such as 150 for
// the gaps and 50 for the doughnut hole; a change to one needs the same change to the other.
// IsColorVaried is left unset on purpose of the lookup in varies_by_point, which treats unset
// differently from false.
Gen new_group(const GroupKey& key) {
    Gen group = make(kSeriesGroup);
    model::set(*group, of::Charts::ChartSeriesGroup::Type, key.group);
    model::set(*group, field::PlotOnSecondAxis, key.secondary);
    model::set(*group, of::Charts::ChartSeriesGroup::GapWidth, uint64_t{150});
    model::set(*group, of::Charts::ChartSeriesGroup::GapDepth, uint64_t{150});
    model::set(*group, field::FirstSliceAngle, uint64_t{0});
    model::set(*group, field::DoughnutHoleSize, uint64_t{50});
    model::set(*group, field::Overlap, int64_t{0});
    model::set(*group, field::SecondPieSize, uint64_t{75});
    model::set(*group, field::BubbleSizeScale, int64_t{100});
    model::set(*group, field::BubbleSizeRepresentation, en::BubbleSizeRepresentationType::Area);
    model::set(*group, of::Charts::ChartSeriesGroup::PieSplitBy, en::PieSplitType::Default);
    // The collection is made together with the group, so forget_points and the getter have a place
    // to look for split points.
    model::set(*group, field::PieSplitCustomPoints, ObjectPtr(make(kPieSplitPoints)));
    return group;
}

// The series of a group, in the collection's order.
std::vector<Gen> members_of(gs::GenObject& chart_data, const gs::GenObject& group) {
    // Membership is found by comparing keys, not from a stored list, so it cannot fall out of step
    // with the series. The cost is a pass over the whole series list for each call.
    std::vector<Gen> out;
    for (const Gen& series : model::objects(*series_list(chart_data)))
        if (same_key(group, key_of(*series))) out.push_back(series);
    return out;
}

}  // namespace

// Rebuilds the group list from the series, in the order in which each kind first appears: bar,
// line, bar gives a bar group and then a line group. Groups left without a series drop out, and
// their settings go with them.
std::vector<Gen> series_groups(gs::GenObject& chart_data) {
    Gen groups = model::collection(chart_data, prop::SeriesGroups, kSeriesGroups);
    // The old groups are read first, because they carry settings that have to survive the rebuild.
    std::vector<Gen> existing = model::objects(*groups), kept;
    for (const Gen& series : model::objects(*series_list(chart_data))) {
        GroupKey key = key_of(*series);
        if (key.group < 0) continue;  // a series of mixed types belongs to no group
        auto in = [&](const std::vector<Gen>& list) -> Gen {
            for (const Gen& g : list)
                if (same_key(*g, key)) return g;
            return nullptr;
        };
        // A second series of a kind already kept adds nothing.
        if (in(kept)) continue;
        // An existing group is preferred to a new one, so its gap width, overlap and other
        // settings stay when series are added or removed.
        Gen group = in(existing);
        kept.push_back(group ? group : new_group(key));
    }
    // Compares the pointers in order and writes only on a difference, so a call that changes
    // nothing leaves the collection alone.
    if (kept != existing) model::set_objects(*groups, kept);
    return kept;
}

// The groups are few (one per kind of series): the series' group is looked
// for among them first, and the groups are brought up to date only when it
// is not there yet.
Gen group_of_series(gs::GenObject& series) {
    // A series outside a chart has no chart data and so no group; callers must be ready for null.
    // A series of mixed types ends with null too, since series_groups makes no group for it.
    Gen data = chart_data_of(series);
    if (!data) return nullptr;
    GroupKey key = key_of(series);
    // Reads the stored groups without creating the collection, which keeps the frequent lookup
    // from writing to the model.
    if (Gen groups = model::get(*data, field::SeriesGroups))
        for (const Gen& group : model::objects(*groups))
            if (same_key(*group, key)) return group;
    for (const Gen& group : series_groups(*data))
        if (same_key(*group, key)) return group;
    return nullptr;
}

}  // namespace velmora::standin::charts

// ---------------------------------------------------------------- shims

namespace {

using namespace velmora::standin::charts;

// Bodies behind the series collection's methods. Each one that changes the list ends by rebuilding
// the groups, since those are derived from the series.
struct SeriesListShims {
    // A new series, named by a literal, a cell or cells, placed at `index`
    // (the end: -1).
    static Gen place(gs::GenObject& list, int64_t type, int32_t index) {
        // Made before the list is touched, so a type that is refused leaves the collection as it
        // was.
        Gen series = new_series(type);
        std::size_t count = list.item_count();
        if (index >= 0) {
            sl::check_index(index, count, true);
            list.insert_item(static_cast<std::size_t>(index), ObjectPtr(series));
        } else {
            list.add_item(ObjectPtr(series));
        }
        // Run after the series is in the list, for series_groups looks at the list to decide which
        // groups exist.
        if (Gen data = chart_data_of(list)) series_groups(*data);
        return series;
    }
    static void add(Call& call, void* h, int32_t type, Out* out) {
        guarded(call, [&] { set_result(out, place(*gs::self(h), type, -1)); });
    }
    static void add_named(Call& call, void* h, const gs::StringArg* name, int32_t type, Out* out) {
        guarded(call, [&] {
            Gen series = place(*gs::self(h), type, -1);
            Gen value = model::get(*series, of::Charts::ChartSeries::Name);
            // A null text, or one with a negative length, leaves the name without a literal. A
            // text of length 0 is still stored, as an empty name.
            if (name && name->length >= 0) value->set(prop::Literal, gs::text_of(name));
            set_result(out, series);
        });
    }
    // With `one` set the argument is a single cell, otherwise a collection of cells. A name over
    // several cells is kept as one reference per cell, in the order given.
    static void add_by_cells(Call& call, void* h, const gs::VariantArg* cells, bool one, int32_t type, Out* out) {
        guarded(call, [&] {
            auto list = gs::self(h);
            Gen data = chart_data_of(*list);
            Gen arg = sl::argument(cells);
            // The references are resolved before the series is placed, so a cell that
            // ref_of_argument refuses does not leave a new series behind.
            std::vector<CellRef> refs;
            if (arg && data) {
                if (one) refs.push_back(ref_of_argument(*data, *arg));
                else
                    for (const Gen& cell : model::objects(*arg)) refs.push_back(ref_of_argument(*data, *cell));
            }
            Gen series = place(*list, type, -1);
            Gen value = model::get(*series, of::Charts::ChartSeries::Name);
            std::vector<gs::Value> items;
            for (const CellRef& ref : refs) items.emplace_back(encode(ref));
            value->set_items(std::move(items));
            // Without references the source stays at string literals, as new_series set it.
            if (!refs.empty())
                model::set(*value, of::Charts::StringChartValue::DataSourceType,
                           velmora::standin::enums::Velmora::Dudeze::Charts::DataSourceType::Worksheet);
            set_result(out, series);
        });
    }
    static void insert(Call& call, void* h, int32_t index, int32_t type, Out* out) {
        guarded(call, [&] { set_result(out, place(*gs::self(h), type, index)); });
    }
    static int32_t index_of(Call& call, void* h, const gs::VariantArg* v) {
        // A null argument gives -1, the same answer as a series that is not in the list.
        return guarded<int32_t>(call, -1, [&] {
            Gen series = sl::argument(v);
            return static_cast<int32_t>(series ? model::position_of(*gs::self(h), series.get()) : -1);
        });
    }
    // The group of a removed series goes when it was the last of its kind; outside a chart there
    // are no groups to mend.
    static void regroup(gs::GenObject& list) {
        if (Gen data = chart_data_of(list)) series_groups(*data);
    }
    static void remove(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto list = gs::self(h);
            Gen series = sl::required(v, "value");
            model::drop(*list, series.get());
            regroup(*list);
        });
    }
    static void remove_at(Call& call, void* h, int32_t index) {
        guarded(call, [&] {
            auto list = gs::self(h);
            // Checked before the cast, since a negative index would turn into a huge position as
            // size_t.
            sl::check_index(index, list->item_count(), false);
            list->erase_item(static_cast<std::size_t>(index));
            regroup(*list);
        });
    }
    static void clear(Call& call, void* h) {
        guarded(call, [&] {
            auto list = gs::self(h);
            // With no series left, the rebuild that follows drops the groups too.
            list->set_items({});
            regroup(*list);
        });
    }
};

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeriesCollection {
void call_000_Add(Call& c, void* h, int32_t t, Out* o) { SeriesListShims::add(c, h, t, o); }
// The overloads differ in how the series is named: none, one cell, a collection of cells or a
// text. The first two cell forms share one body and tell it apart by the flag.
void call_001_Add(Call& c, void* h, const gs::VariantArg* cell, int32_t t, Out* o) {
    SeriesListShims::add_by_cells(c, h, cell, true, t, o);
}
void call_002_Add(Call& c, void* h, const gs::VariantArg* cells, int32_t t, Out* o) {
    SeriesListShims::add_by_cells(c, h, cells, false, t, o);
}
void call_003_Add(Call& c, void* h, const gs::StringArg* n, int32_t t, Out* o) { SeriesListShims::add_named(c, h, n, t, o); }
void call_000_Insert(Call& c, void* h, int32_t i, int32_t t, Out* o) { SeriesListShims::insert(c, h, i, t, o); }
int32_t call_000_IndexOf(Call& c, void* h, const gs::VariantArg* v) { return SeriesListShims::index_of(c, h, v); }
void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { SeriesListShims::remove(c, h, v); }
void call_000_RemoveAt(Call& c, void* h, int32_t i) { SeriesListShims::remove_at(c, h, i); }
void call_000_Clear(Call& c, void* h) { SeriesListShims::clear(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeriesCollection

// ---------------------------------------------------------------- series and groups

namespace {

// A group setting as the series reads it (the default before the series is in a chart).
template <typename T>
T group_setting(Call& call, void* h, const char* name, T fallback) {
    // Settings live on the group, so series of one group read the same value, and a change on the
    // group shows in them at once. The fallback serves a series without a group and a setting that
    // is not stored.
    return guarded<T>(call, fallback, [&] {
        Gen group = group_of_series(*gs::self(h));
        if (!group || !group->has(name)) return fallback;
        gs::Value v = group->get(name);
        // Settings are stored under different number types, for example GapWidth as unsigned and
        // Overlap as signed, so each alternative is tried and converted to the type the getter
        // returns.
        if (auto* i = std::get_if<int64_t>(&v)) return static_cast<T>(*i);
        if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<T>(*u);
        if (auto* d = std::get_if<double>(&v)) return static_cast<T>(*d);
        if (auto* b = std::get_if<bool>(&v)) return static_cast<T>(*b);
        return fallback;
    });
}

// The chart is the direct owner of the chart data, so one step up from the data is enough. Data
// without an owner gives null.
Gen chart_of(const gs::GenObject& object) {
    Gen data = chart_data_of(object);
    gs::GenObject* chart = data ? data->owner() : nullptr;
    return chart ? chart->shared_from_this() : nullptr;
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeries {
void get_Chart(Call& c, void* h, Out* o) {
    guarded(c, [&] { set_result(o, chart_of(*gs::self(h))); });
}
// The entry of its chart's legend at the series' place (a series outside a
// chart keeps one of its own).
void get_RelatedLegendEntry(Call& c, void* h, Out* o) {
    guarded(c, [&] {
        constexpr const char* kEntry = "Velmora.Dudeze.Charts.LegendEntryProperties";
        auto series = gs::self(h);
        Gen chart = chart_of(*series);
        Gen data = chart_data_of(*series);
        // The place is counted in the chart's whole series list, not in the group, because the
        // legend entries are matched by that position.
        std::ptrdiff_t at = data ? model::collection(*data, prop::Series, kSeriesList)->find_item(series.get()) : -1;
        // Without a chart or a place in the list there is no legend to index, so the entry is kept
        // on the series itself.
        if (!chart || at < 0) {
            gs::get_interface(h, prop::RelatedLegendEntry, kEntry, o);
            return;
        }
        Gen legend = model::collection(*chart, prop::Legend, "Velmora.Dudeze.Charts.Legend");
        Gen entries = model::collection(*legend, prop::Entries, "Velmora.Dudeze.Charts.LegendEntryCollection");
        while (entries->item_count() <= static_cast<std::size_t>(at)) entries->add_item(ObjectPtr(gs::make_object(kEntry)));
        gs::Value entry;
        // The loop above has filled the entries up to this place: a series at 3 with one entry
        // present adds three more. The result is the legend's own object, so changes to it are
        // changes to the legend.
        entries->item(static_cast<std::size_t>(at), entry);
        set_result(o, model::object_of(entry));
    });
}
void set_Type(Call& c, void* h, int32_t v) {
    guarded(c, [&] {
        // Validates before the store, so a refused type leaves the series with its old one.
        type_info(v);
        auto series = gs::self(h);
        model::set(*series, of::Charts::ChartSeries::Type, static_cast<int64_t>(v));
        // A new type may mean another group. If this was the last series of the old kind, that
        // group and its settings are dropped, and the series reads the settings of the group it
        // joins.
        if (Gen data = chart_data_of(*series)) series_groups(*data);
    });
}
void get_ParentSeriesGroup(Call& c, void* h, Out* o) {
    guarded(c, [&] { set_result(o, group_of_series(*gs::self(h))); });
}
// The order is the series' place among the series of its group.
int32_t get_Order(Call& c, void* h) {
    // Counted within the group: in the list bar, line, bar the third series has order 1. Without
    // chart data or a group the answer is 0.
    return guarded<int32_t>(c, 0, [&] {
        auto series = gs::self(h);
        Gen data = chart_data_of(*series);
        Gen group = group_of_series(*series);
        if (!data || !group) return 0;
        std::vector<Gen> members = members_of(*data, *group);
        auto at = std::find(members.begin(), members.end(), series);
        return static_cast<int32_t>(at - members.begin());
    });
}
void set_Order(Call& c, void* h, int32_t v) {
    guarded(c, [&] {
        auto series = gs::self(h);
        Gen data = data_or_fail(*series);
        Gen group = group_of_series(*series);
        // A series that has no group counts as a group of one, so 0 is the one order it can take.
        std::vector<Gen> members = group ? members_of(*data, *group) : std::vector<Gen>{series};
        sl::check_index(v, members.size(), false);
        Gen list = model::collection(*data, prop::Series, kSeriesList);
        // The new order is built in a copy and written back in one step, so the list is not seen
        // with the series missing.
        std::vector<Gen> all = model::objects(*list);
        // The series now at the wanted place serves as the landmark; its position must be looked
        // up again after the erase, since erasing shifts what follows.
        Gen before = members[v];
        if (before == series) return;
        all.erase(std::find(all.begin(), all.end(), series));
        auto target = std::find(all.begin(), all.end(), before);
        // Moving down puts the series after the one it takes the place of.
        auto old_index = std::find(members.begin(), members.end(), series) - members.begin();
        // For A, L, B, C with L of another kind, moving A to order 2 takes A out, finds C and
        // steps past it: L, B, C, A. Moving C to order 0 inserts it before A instead, giving C, A,
        // L, B.
        if (old_index < v) ++target;
        all.insert(target, series);
        model::set_objects(*list, all);
    });
}
// (the group's up-down bars' own)
uint8_t get_HasUpDownBars(Call& c, void* h) {
    return guarded<uint8_t>(c, 0, [&] {
        Gen group = group_of_series(*gs::self(h));
        // Read without creating the bars, so asking whether they exist does not add them to the
        // group; no group and no bars both give 0.
        Gen bars = group ? model::get(*group, field::UpDownBars) : nullptr;
        return static_cast<uint8_t>(bars && model::get(*bars, field::HasUpDownBars));
    });
}
// The fallbacks here and in the getters below repeat what new_group stores, so a series reads the
// same default before and after it joins a chart.
int32_t get_GapWidth(Call& c, void* h) { return group_setting<int32_t>(c, h, prop::GapWidth, 150); }
int32_t get_GapDepth(Call& c, void* h) { return group_setting<int32_t>(c, h, prop::GapDepth, 150); }
uint16_t get_FirstSliceAngle(Call& c, void* h) { return group_setting<uint16_t>(c, h, prop::FirstSliceAngle, 0); }
uint8_t get_DoughnutHoleSize(Call& c, void* h) { return group_setting<uint8_t>(c, h, prop::DoughnutHoleSize, 50); }
int8_t get_Overlap(Call& c, void* h) { return group_setting<int8_t>(c, h, prop::Overlap, 0); }
uint16_t get_SecondPieSize(Call& c, void* h) { return group_setting<uint16_t>(c, h, prop::SecondPieSize, 75); }
uint8_t get_HasSeriesLines(Call& c, void* h) { return group_setting<uint8_t>(c, h, prop::HasSeriesLines, 0); }
int32_t get_BubbleSizeRepresentation(Call& c, void* h) {
    return group_setting<int32_t>(c, h, prop::BubbleSizeRepresentation,
                                  static_cast<int32_t>(velmora::standin::enums::Velmora::Dudeze::Charts::BubbleSizeRepresentationType::Area));
}
// new_group does not store this setting, so 0.0 is also what a grouped series reads until a
// position is set.
double get_PieSplitPosition(Call& c, void* h) { return group_setting<double>(c, h, prop::PieSplitPosition, 0.0); }
int32_t get_PieSplitBy(Call& c, void* h) {
    return group_setting<int32_t>(c, h, prop::PieSplitBy,
                                  static_cast<int32_t>(velmora::standin::enums::Velmora::Dudeze::Charts::PieSplitType::Default));
}
void get_PieSplitCustomPoints(Call& c, void* h, Out* o) {
    guarded(c, [&] {
        Gen group = group_of_series(*gs::self(h));
        // Hands out the group's own collection, so points added through one series are seen by the
        // others of that group.
        set_result(o, group ? model::collection(*group, prop::PieSplitCustomPoints, kPieSplitPoints) : nullptr);
    });
}
uint8_t get_IsColorVaried(Call& c, void* h) { return group_setting<uint8_t>(c, h, prop::IsColorVaried, 0); }
int32_t get_BubbleSizeScale(Call& c, void* h) { return group_setting<int32_t>(c, h, prop::BubbleSizeScale, 100); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeries

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeriesGroup {
void get_Series(Call& c, void* h, Out* o) {
    guarded(c, [&] {
        auto group = gs::self(h);
        // A new list is built for each read. It shows the members at that moment; a series added
        // to the chart later does not appear in a list handed out before.
        Gen list = gs::make_object(kGroupSeries);
        if (Gen data = chart_data_of(*group))
            for (const Gen& series : members_of(*data, *group)) list->add_item(ObjectPtr(series));
        set_result(o, list);
    });
}
void get_Chart(Call& c, void* h, Out* o) {
    guarded(c, [&] { set_result(o, chart_of(*gs::self(h))); });
}
// Returns 0 with the item set and 2 for an index out of range, in which case nothing is written to
// the result; 1 is the value passed to guarded for a failure.
int32_t btp_SqGetItem(Call& c, void* h, int32_t index, Out* o) {
    return guarded<int32_t>(c, 1, [&] {
        auto group = gs::self(h);
        Gen data = chart_data_of(*group);
        std::vector<Gen> members = data ? members_of(*data, *group) : std::vector<Gen>{};
        if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return 2;
        set_result(o, members[index]);
        return 0;
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeriesGroup

// ---------------------------------------------------------------- data points

namespace {

// How one value of a new point is given: a cell, a number or a text.
struct Given {
    // The kind says which of the three fields counts; the others keep their empty values. The
    // pointers are borrowed from the call's arguments, so a Given must not outlive the call.
    const gs::VariantArg* cell = nullptr;
    double number = 0;
    const gs::StringArg* text = nullptr;
    enum { as_cell, as_number, as_text } kind = as_number;
};
Given cell_of(const gs::VariantArg* v) { return Given{v, 0, nullptr, Given::as_cell}; }
Given number(double d) { return Given{nullptr, d, nullptr, Given::as_number}; }
Given text(const gs::StringArg* s) { return Given{nullptr, 0, s, Given::as_text}; }

constexpr int64_t kWorksheetSource = velmora::standin::enums::Velmora::Dudeze::Charts::DataSourceType::Worksheet;
constexpr int64_t kStringSource = velmora::standin::enums::Velmora::Dudeze::Charts::DataSourceType::StringLiterals;
constexpr int64_t kDoubleSource = velmora::standin::enums::Velmora::Dudeze::Charts::DataSourceType::DoubleLiterals;

void give(gs::GenObject& chart_data, gs::GenObject& value, const Given& given) {
    // The old reference goes first, for a value that is now a number or a text must not keep
    // pointing at a cell.
    value.remove(prop::CellRef);
    switch (given.kind) {
    case Given::as_cell:
        // A null cell is allowed and gives a blank value: an empty literal with a number source
        // and no reference.
        if (Gen cell = sl::argument(given.cell)) {
            model::set(value, field::CellRef, encode(ref_of_argument(chart_data, *cell)));
            value.set(prop::DataSourceType, kWorksheetSource);
        } else {
            value.set(prop::Literal, gs::Value(std::monostate{}));
            value.set(prop::DataSourceType, kDoubleSource);
        }
        break;
    case Given::as_number:
        value.set(prop::Literal, given.number);
        value.set(prop::DataSourceType, kDoubleSource);
        break;
    case Given::as_text:
        // A null text is stored as no value, whereas a text of length 0 is stored as an empty
        // string.
        value.set(prop::Literal, (given.text && given.text->length >= 0) ? gs::Value(gs::text_of(given.text))
                                                                     : gs::Value(std::monostate{}));
        value.set(prop::DataSourceType, kStringSource);
        break;
    }
}

// A point that leaves its series leaves its group's custom split points too.
void forget_points(gs::GenObject& points, const std::vector<Gen>& gone) {
    // The group is reached from the collection's owner, which works after the points have been
    // taken out, because the collection itself still belongs to its series. A step that finds
    // nothing ends the search quietly.
    gs::GenObject* series = points.owner();
    Gen group = series ? group_of_series(*series) : nullptr;
    Gen split = group ? model::get(*group, field::PieSplitCustomPoints) : nullptr;
    if (split)
        for (const Gen& point : gone) model::drop(*split, point.get());
}

struct PointShims {
    // A new point at the end of the series' points, with its values given.
    static void add(Call& call, void* h, std::initializer_list<std::pair<const char*, Given>> values, Out* out) {
        guarded(call, [&] {
            // The collection is changed only at the end, after every value has been given, so a
            // failure on the way leaves no partial point in it.
            auto points = gs::self(h);
            Gen data = chart_data_of(*points);
            Gen point = new_point();
            for (const auto& [name, given] : values) {
                // Nothing is stored on a new point yet, so asking for the property brings its
                // value object into being; give then fills that object in place.
                Gen value = model::property(*point, name);
                if (data) give(*data, *value, given);
                else if (given.kind != Given::as_cell) give(*points, *value, given);
                else throw DotNetException{"System.InvalidOperationException", "The series is not part of a chart."};
            }
            points->add_item(ObjectPtr(point));
            set_result(out, point);
        });
    }
    static void get_or_create(Call& call, void* h, uint32_t index, Out* out) {
        guarded(call, [&] {
            auto points = gs::self(h);
            // The limit is checked before the loop, which would otherwise add points up to
            // whatever index was asked for. Below it gaps are filled: index 4 in a collection of
            // two adds three points, and the last one is returned.
            if (index >= static_cast<uint32_t>(kMaxRows)) sl::index_out_of_range();
            while (points->item_count() <= index) points->add_item(ObjectPtr(new_point()));
            gs::Value item;
            points->item(index, item);
            set_result(out, model::object_of(item));
        });
    }
    static void clear(Call& call, void* h) {
        guarded(call, [&] {
            auto points = gs::self(h);
            // The points are collected before the list is emptied, as forget_points needs them to
            // find their entries among the split points.
            std::vector<Gen> gone = model::objects(*points);
            points->set_items({});
            forget_points(*points, gone);
        });
    }
    static void remove(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            auto points = gs::self(h);
            Gen point = sl::required(v, "value");
            // A point of another collection is refused, so forget_points runs only for a point
            // that really left this one.
            if (!model::drop(*points, point.get()))
                throw DotNetException{"System.ArgumentException", "The data point is not in this collection."};
            forget_points(*points, {point});
        });
    }
    static void remove_at(Call& call, void* h, int32_t index) {
        guarded(call, [&] {
            auto points = gs::self(h);
            sl::check_index(index, points->item_count(), false);
            // The item is read before it is erased; afterwards the index would name the next point
            // or none.
            gs::Value item;
            points->item(static_cast<std::size_t>(index), item);
            points->erase_item(static_cast<std::size_t>(index));
            forget_points(*points, {model::object_of(item)});
        });
    }
    // A point removes itself from its series.
    static void remove_self(Call& call, void* h) {
        guarded(call, [&] {
            auto point = gs::self(h);
            // A point that belongs to no collection is left as it is, without an exception, so
            // removing it twice does no harm.
            if (gs::GenObject* points = point->owner()) {
                // A shared pointer to the collection holds it for the rest of the call, through
                // the drop and the clean-up that follows.
                Gen list = points->shared_from_this();
                model::drop(*list, point.get());
                forget_points(*list, {point});
            }
        });
    }
};

using VA = const gs::VariantArg*;
using SA = const gs::StringArg*;

}  // namespace

// Two overloads for each kind of series: 000 takes a cell and 001 a number. Both fill Value, which
// by the makers in Point is also the point's YValue.
#define VELMORA_POINT_ONE_ROWS(Kind)                                                                    \
    void call_000_AddDataPointFor##Kind##Series(Call& c, void* h, VA v, Out* o) {                       \
        PointShims::add(c, h, {{prop::Value, cell_of(v)}}, o);                                             \
    }                                                                                                   \
    void call_001_AddDataPointFor##Kind##Series(Call& c, void* h, double v, Out* o) {                   \
        PointShims::add(c, h, {{prop::Value, number(v)}}, o);                                              \
    }
// For kinds that take a cell only. The slot names the property to fill, which differs between
// kinds: Sunburst and Treemap use SizeValue, the others Value.
#define VELMORA_POINT_SINGLE_ROW(Kind, Slot)                                                            \
    void call_000_AddDataPointFor##Kind##Series(Call& c, void* h, VA v, Out* o) {                       \
        PointShims::add(c, h, {{Slot, cell_of(v)}}, o);                                                \
    }
// Each coordinate takes two macro arguments: the C++ type of the parameter and the function that
// wraps it in a Given. They have to agree, as VA with cell_of, double with number and SA with
// text.
#define VELMORA_POINT_XY(n, XT, x, YT, y)                                                               \
    void call_##n##_AddDataPointForScatterSeries(Call& c, void* h, XT xv, YT yv, Out* o) {              \
        PointShims::add(c, h, {{prop::XValue, x(xv)}, {prop::YValue, y(yv)}}, o);                               \
    }
// The overload number follows a pattern: x changes fastest through cell, number and text, then y
// through cell and number, then the bubble size. For 007, 7 % 3 is 1, a number for x; 7 / 3 % 2 is
// 0, a cell for y; 7 / 6 is 1, a number for the size.
#define VELMORA_POINT_XYB(n, XT, x, YT, y, BT, b)                                                       \
    void call_##n##_AddDataPointForBubbleSeries(Call& c, void* h, XT xv, YT yv, BT bv, Out* o) {        \
        PointShims::add(c, h, {{prop::XValue, x(xv)}, {prop::YValue, y(yv)}, {prop::BubbleSize, b(bv)}}, o);        \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPointCollection {
// The rows below bind bodies to overload numbers. Swapping two numbers may still compile where the
// signatures are distinct, but callers would reach a different overload.
VELMORA_POINT_ONE_ROWS(Stock)
VELMORA_POINT_ONE_ROWS(Line)
VELMORA_POINT_ONE_ROWS(Radar)
VELMORA_POINT_ONE_ROWS(Bar)
VELMORA_POINT_ONE_ROWS(Area)
VELMORA_POINT_ONE_ROWS(Pie)
VELMORA_POINT_ONE_ROWS(Doughnut)
VELMORA_POINT_ONE_ROWS(Surface)
VELMORA_POINT_SINGLE_ROW(Sunburst, "SizeValue")
VELMORA_POINT_SINGLE_ROW(Treemap, "SizeValue")
VELMORA_POINT_SINGLE_ROW(BoxAndWhisker, "Value")
VELMORA_POINT_SINGLE_ROW(Waterfall, "Value")
VELMORA_POINT_SINGLE_ROW(Histogram, "Value")
VELMORA_POINT_SINGLE_ROW(Funnel, "Value")
VELMORA_POINT_SINGLE_ROW(Map, "Value")
VELMORA_POINT_XY(000, VA, cell_of, VA, cell_of)
VELMORA_POINT_XY(001, double, number, VA, cell_of)
VELMORA_POINT_XY(002, SA, text, VA, cell_of)
VELMORA_POINT_XY(003, VA, cell_of, double, number)
VELMORA_POINT_XY(004, double, number, double, number)
VELMORA_POINT_XY(005, SA, text, double, number)
VELMORA_POINT_XYB(000, VA, cell_of, VA, cell_of, VA, cell_of)
VELMORA_POINT_XYB(001, double, number, VA, cell_of, VA, cell_of)
VELMORA_POINT_XYB(002, SA, text, VA, cell_of, VA, cell_of)
VELMORA_POINT_XYB(003, VA, cell_of, double, number, VA, cell_of)
VELMORA_POINT_XYB(004, double, number, double, number, VA, cell_of)
VELMORA_POINT_XYB(005, SA, text, double, number, VA, cell_of)
VELMORA_POINT_XYB(006, VA, cell_of, VA, cell_of, double, number)
VELMORA_POINT_XYB(007, double, number, VA, cell_of, double, number)
VELMORA_POINT_XYB(008, SA, text, VA, cell_of, double, number)
VELMORA_POINT_XYB(009, VA, cell_of, double, number, double, number)
VELMORA_POINT_XYB(010, double, number, double, number, double, number)
VELMORA_POINT_XYB(011, SA, text, double, number, double, number)
void call_000_GetOrCreateDataPointByIdx(Call& c, void* h, uint32_t i, Out* o) { PointShims::get_or_create(c, h, i, o); }
void call_000_Clear(Call& c, void* h) { PointShims::clear(c, h); }
void call_000_Remove(Call& c, void* h, VA v) { PointShims::remove(c, h, v); }
void call_000_RemoveAt(Call& c, void* h, int32_t i) { PointShims::remove_at(c, h, i); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPointCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPoint {
void call_000_Remove(Call& c, void* h) { PointShims::remove_self(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPoint

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPointLevelsManager {
int32_t get_Count(Call& c, void* h) {
    return guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(gs::self(h)->item_count()); });
}
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* o) { return sl::item(c, h, i, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPointLevelsManager

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::PieSplitCustomPointCollection {
// A custom split point: the data point of that index of the group's first series.
void call_000_Add(Call& c, void* h, int32_t index) {
    guarded(c, [&] {
        auto points = gs::self(h);
        gs::GenObject* group = points->owner();
        Gen data = group ? chart_data_of(*group) : nullptr;
        if (!data) throw DotNetException{"System.InvalidOperationException", "The points are not part of a chart."};
        // Only the first member is consulted, so the index counts that series' points even when
        // the group holds several series.
        std::vector<Gen> members = members_of(*data, *group);
        if (members.empty()) sl::index_out_of_range();
        Gen series_points = model::get(*members.front(), field::DataPoints);
        // Missing points count as 0 items, so the index is refused here before series_points is
        // dereferenced.
        sl::check_index(index, series_points ? series_points->item_count() : 0, false);
        gs::Value item;
        series_points->item(static_cast<std::size_t>(index), item);
        Gen point = model::object_of(item);
        // A point is held once, so adding the same index twice changes nothing. The entry is the
        // series' own point object, which lets forget_points find it again by pointer.
        if (model::position_of(*points, point.get()) < 0) points->add_item(ObjectPtr(point));
    });
}
PyObject* get_SyncRoot(Call& c, void* h) {
    // The collection offers itself as the object to lock on.
    return guarded<PyObject*>(c, nullptr, [&] { return gs::write_object(c, gs::self(h)); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::PieSplitCustomPointCollection

// ---------------------------------------------------------------- automatic colours

namespace {

// The theme's six accent colours, which the series (or the points of a
// series whose colours vary) take in turn.
constexpr uint8_t kAccents[6][3] = {{0x44, 0x72, 0xC4}, {0xED, 0x7D, 0x31}, {0xA5, 0xA5, 0xA5},
                                    {0xFF, 0xC0, 0x00}, {0x5B, 0x9B, 0xD5}, {0x70, 0xAD, 0x47}};

// Colours repeat after six: index 7 takes the second one, as 7 % 6 is 1. A negative index, which
// position_of gives for an object it does not find, takes the first.
void accent(void* out, std::ptrdiff_t index) {
    const uint8_t* rgb = kAccents[(index < 0 ? 0 : index) % 6];
    // The caller's buffer must have room for these eight bytes, which are copied whole; alpha is
    // fixed at 0xFF, so the colour is opaque.
    const uint8_t record[8] = {0xFF, rgb[0], rgb[1], rgb[2], 0, 0, 0, 0};  // a, r, g, b; state 0: from components
    std::memcpy(out, record, sizeof record);
}

// An object without an owner counts as the first, so it gets the first accent colour.
std::ptrdiff_t index_in_owner(const gs::GenObject& object) {
    gs::GenObject* list = object.owner();
    return list ? model::position_of(*list, &object) : 0;
}

// An explicit setting on the group wins, also when it is false. Only when it is unset does the
// shape decide, and then pie shapes vary by point; this is why the optional is needed and a plain
// default would not do.
bool varies_by_point(gs::GenObject& series) {
    Gen group = group_of_series(series);
    std::optional<bool> varied = group ? model::find(*group, of::Charts::ChartSeriesGroup::IsColorVaried) : std::nullopt;
    if (varied) return *varied;  // set: what it says
    return type_info(model::get_or(series, of::Charts::ChartSeries::Type, 0)).shape == Shape::pie;
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeries {
void call_000_GetAutomaticSeriesColor(Call& c, void* h, void* r) {
    // The place in the whole series list picks the colour, so removing a series shifts the
    // automatic colours of those after it.
    guarded(c, [&] { accent(r, index_in_owner(*gs::self(h))); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartSeries
namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPoint {
void call_000_GetAutomaticDataPointColor(Call& c, void* h, void* r) {
    guarded(c, [&] {
        auto point = gs::self(h);
        gs::GenObject* points = point->owner();
        gs::GenObject* series = points ? points->owner() : nullptr;
        // With varying colours the point's own place counts, so the third point takes the third
        // accent. Otherwise its points share the colour that GetAutomaticSeriesColor gives their
        // series, and a point outside a series takes the first accent.
        if (series && varies_by_point(*series)) accent(r, index_in_owner(*point));
        else accent(r, series ? index_in_owner(*series) : 0);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataPoint
