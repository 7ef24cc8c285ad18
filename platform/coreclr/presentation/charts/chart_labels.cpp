// Data labels and the data table as .NET keeps them: a series' labels are
// its points' labels, shown as their format says (value, category, series
// name), hidden by clearing what they show; a data table with its borders
// and legend keys on by default.
#include <cstdio>

#include "presentation/charts/chart_parts.h"
#include "presentation/charts/chart_number_format.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "presentation/text/text_model.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_ns_charts_labels_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

using velmora::standin::Call;

namespace {

using namespace velmora::standin::charts;
namespace sh = velmora::standin::shapes;

constexpr const char* kLabel = "Velmora.Dudeze.Charts.DataLabel";
constexpr const char* kLabelFormat = "Velmora.Dudeze.Charts.DataLabelFormat";
// A label counts as visible when at least one of these is true, and hiding it sets them all to
// false. Both go through this one list, so a label just hidden always reads as not visible; a new
// flag has to be added here for the two to stay in step.
constexpr const char* kShown[] = {prop::ShowValue, prop::ShowCategoryName, prop::ShowSeriesName, prop::ShowPercentage,
                                  prop::ShowBubbleSize, prop::ShowLegendKey, prop::ShowLabelValueFromCell};

// The format is made on first request and stored in its owner, so later requests find the same one
// and changes to it last. Even a question such as whether a label is visible can therefore add a
// format to the object. The name picks which format is meant: a label's own or a collection's
// default.
Gen label_format(gs::GenObject& owner, const char* name) {
    Gen format = model::property(owner, name);
    if (!format) {
        format = gs::make_object(kLabelFormat);
        owner.set(name, ObjectPtr(format));
    }
    return format;
}
bool shows(const gs::GenObject& format, const char* flag) {
    gs::Value v = format.get(flag);
    // A flag that is unset, or that holds something other than a bool, counts as off.
    auto* b = std::get_if<bool>(&v);
    return b && *b;
}
bool shows_any(gs::GenObject& owner, const char* name) {
    Gen format = label_format(owner, name);
    for (const char* flag : kShown)
        if (shows(*format, flag)) return true;
    return false;
}
// Hiding removes nothing: the label and its format stay, with their separator and number format.
// The earlier flags are not remembered, so showing the label again means setting the wanted ones
// anew.
void hide_format(gs::GenObject& owner, const char* name) {
    Gen format = label_format(owner, name);
    for (const char* flag : kShown) format->set(flag, false);
}

// The label's point (its owner) and that point's series.
Gen point_of(const gs::GenObject& label) {
    // The owner's type is checked because a label may have no owner, or one that is not a data
    // point. Callers get null then and must test for it.
    gs::GenObject* point = label.owner();
    return point && point->type_name() == kPoint ? point->shared_from_this() : nullptr;
}
// Goes up two levels, since a point is owned by its series' point collection and that collection
// by the series. Null when either link is absent.
Gen series_of_point(const gs::GenObject& point) {
    gs::GenObject* points = point.owner();
    gs::GenObject* series = points ? points->owner() : nullptr;
    return series ? series->shared_from_this() : nullptr;
}
std::u16string number_text(double v) {
    char buffer[32];
    // Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 gives 0.3, not
    // 0.30000000000000004. The longest finite result has 22 characters (sign, 15 digits, point and
    // an exponent such as e-308), so 32 are enough.
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}
// A property that holds no value object gives an empty text, not an error.
std::u16string text_of_property(gs::GenObject& object, const char* name) {
    Gen value = model::property(object, name);
    return value ? text_of_value(chart_value_now(*value)) : std::u16string();
}

// The number format a label shows its value in: its own unless linked to
// the source, else its series' values' (empty: General).
std::u16string value_format(const gs::GenObject& format, const gs::GenObject* series) {
    // "General" and an empty code are made the same here, so callers need only test for empty to
    // know that no special format applies.
    auto code = [](std::u16string text) { return text != u"General" ? text : std::u16string(); };
    std::u16string own = code(model::get(format, of::Charts::DataLabelFormat::NumberFormat));
    // The label's own code counts only when it is unlinked and is a real code. With "0.00" on the
    // label and "0%" on the series, an unlinked label uses "0.00" and a linked one "0%"; an
    // unlinked label set to "General" falls through to "0%" as well.
    if (!model::get(format, of::Charts::DataLabelFormat::IsNumberFormatLinkedToSource) && !own.empty()) return own;
    return series ? code(model::get(*series, of::Charts::ChartSeries::NumberFormatOfValues)) : std::u16string();
}

// What the label shows: its own text, else its series name, its value, joined by the separator.
std::u16string label_text(gs::GenObject& label) {
    // An overriding text frame wins over everything else, even when its text is empty, and so it
    // is tested before the format and the point are looked at.
    if (Gen frame = model::get(label, field::TextFrameForOverriding)) return velmora::standin::text::frame_text(*frame);
    Gen format = label_format(label, prop::DataLabelFormat);
    Gen point = point_of(label);
    // Without a point there is neither a value nor a series to show, so the text is empty.
    if (!point) return u"";
    std::u16string separator = model::get_or(*format, of::Charts::DataLabelFormat::Separator, u", ");
    std::vector<std::u16string> parts;
    Gen series = series_of_point(*point);
    if (model::get(*format, of::Charts::DataLabelFormat::ShowSeriesName) && series) parts.push_back(text_of_property(*series, prop::Name));
    if (model::get(*format, of::Charts::DataLabelFormat::ShowValue)) {
        Gen value = model::get(*point, of::Charts::ChartDataPoint::Value);
        // A point that holds no value object is shown as zero, so the label still has a value
        // part.
        double v = value ? number_of(chart_value_now(*value)) : 0.0;
        std::u16string code = value_format(*format, series.get());
        parts.push_back(code.empty() ? number_text(v) : format_number(v, code));
    }
    std::u16string text;
    // The separator goes in only once there is some text before it, so an empty series name leaves
    // no stray separator in front. With the default separator, "Sales" and 12.5 give "Sales,
    // 12.5"; an empty name and 12.5 give "12.5".
    for (const auto& part : parts) text += (text.empty() ? u"" : separator) + part;
    return text;
}

// A point's label: the one it holds, else a new one it keeps.
Gen label_of_point(gs::GenObject& point) {
    // The point's Label field is the one place where a label is kept. Reading it through the point
    // or through the series' label collection leads here, so both ways give the same object and a
    // change made through one is seen through the other.
    Gen label = model::get(point, field::Label);
    if (!label) {
        label = gs::make_object(kLabel);
        model::set(point, field::Label, ObjectPtr(label));
    }
    return label;
}

// A label collection finds its points through its owner, the series. One without an owner has no
// points, and so counts no labels.
Gen points_of(gs::GenObject& labels) {
    gs::GenObject* series = labels.owner();
    return series ? model::get(*series, field::DataPoints) : nullptr;
}
// Counts points, not the labels made so far, so asking for the count makes none.
int32_t label_count(gs::GenObject& labels) {
    Gen points = points_of(labels);
    return points ? static_cast<int32_t>(points->item_count()) : 0;
}
// The label of the point at the index (made on first read, owned by the point).
Gen label_at(gs::GenObject& labels, int32_t index) {
    Gen points = points_of(labels);
    gs::Value item;
    // A negative index has to be refused before the cast, which would turn -1 into a huge unsigned
    // number. An index past the end is left to item, whose false also ends in null.
    if (!points || index < 0 || !points->item(static_cast<std::size_t>(index), item)) return nullptr;
    Gen point = model::object_of(item);
    return point ? label_of_point(*point) : nullptr;
}

// A series' label collection refers to its points' labels, which the points
// own: its items follow them, each made on first read.
constexpr const char* kLabels = "Velmora.Dudeze.Charts.DataLabelCollection";
// The constant exists only so that its initialiser runs when the program's statics are set up;
// nothing reads it. The maker gives a View, whose items keep their owners, because the labels
// belong to the points. The refresher is registered only if the maker's registration returned
// true.
[[maybe_unused]] const bool kLabelsFollowPoints =
    gs::register_object_maker(kLabels, [] { return std::shared_ptr<gs::GenObject>(std::make_shared<View>(kLabels)); }) &&
    gs::register_items_refresher(kLabels, [](gs::GenObject& labels) {
        std::vector<gs::Value> items;
        // A refresh makes a label for each point that has none yet, which count alone does not do.
        for (int32_t i = 0, n = label_count(labels); i < n; ++i) items.emplace_back(ObjectPtr(label_at(labels, i)));
        // The whole list is replaced, so a label put straight into the collection's items would be
        // lost at the next refresh. Labels have to be set on their points.
        labels.set_items(std::move(items));
    });

// The bodies behind the label delegates further down. Each works on the label's own
// DataLabelFormat, never on the collection's default.
struct LabelShims {
    static void hide(Call& call, void* h) { guarded(call, [&] { hide_format(*gs::self(h), prop::DataLabelFormat); }); }
    static uint8_t visible(Call& call, void* h) {
        return guarded<uint8_t>(call, 0, [&]() -> uint8_t { return shows_any(*gs::self(h), prop::DataLabelFormat); });
    }
    static PyObject* text(Call& call, void* h) {
        return guarded<PyObject*>(call, nullptr, [&] { return gs::make_str(call, label_text(*gs::self(h))); });
    }
    static void format(Call& call, void* h, Out* out) {
        guarded(call, [&] { set_result(out, label_format(*gs::self(h), prop::DataLabelFormat)); });
    }
    // The cell the label's value comes from: none until one is set.
    static void cell(Call& call, void* h, Out* out) {
        guarded(call, [&] { set_result(out, model::get(*gs::self(h), field::ValueFromCell)); });
    }
};

// The same questions for a whole series' labels, where two levels of format count: the
// collection's DefaultDataLabelFormat and each label's own DataLabelFormat.
struct CollectionShims {
    static void hide(Call& call, void* h) {
        guarded(call, [&] {
            auto labels = gs::self(h);
            // Both levels have to be cleared. If the default kept a flag, every label would still
            // be counted as visible; if only the default were cleared, labels that show something
            // by their own format would remain. The loop also makes the labels of points that had
            // none.
            hide_format(*labels, prop::DefaultDataLabelFormat);
            for (int32_t i = 0, n = label_count(*labels); i < n; ++i) hide_format(*label_at(*labels, i), prop::DataLabelFormat);
        });
    }
    static int32_t index_of(Call& call, void* h, const gs::VariantArg* v) {
        return guarded<int32_t>(call, -1, [&] {
            Gen label = sl::required(v, "value");
            auto labels = gs::self(h);
            // The search goes by the label's point, not by the label itself: its place among the
            // series' points is its index. A label without a point, or a collection without
            // points, gives -1.
            Gen point = point_of(*label);
            Gen points = points_of(*labels);
            return point && points ? model::position_of(*points, point.get()) : -1;
        });
    }
    static uint8_t visible(Call& call, void* h) {
        // Only the default format is asked, so a series in which just one label shows something by
        // its own format still answers 0, although its visible count is 1.
        return guarded<uint8_t>(call, 0, [&]() -> uint8_t { return shows_any(*gs::self(h), prop::DefaultDataLabelFormat); });
    }
    static int32_t visible_count(Call& call, void* h) {
        return guarded<int32_t>(call, 0, [&] {
            auto labels = gs::self(h);
            bool all = shows_any(*labels, prop::DefaultDataLabelFormat);
            int32_t count = 0;
            for (int32_t i = 0, n = label_count(*labels); i < n; ++i) {
                Gen label = label_at(*labels, i);
                // The default format counts for every label, and the labels' own formats are read
                // only when it shows nothing. With five points and two labels showing by
                // themselves, the count is 2; once the default has a flag on, it is 5.
                count += all || shows_any(*label, prop::DataLabelFormat) ? 1 : 0;
            }
            return count;
        });
    }
    static int32_t item(Call& call, void* h, int32_t index, Out* out) {
        return guarded<int32_t>(call, 1, [&] {
            Gen label = label_at(*gs::self(h), index);
            // 2 reports that there is no label at the index, negative ones included, and leaves
            // out unset; 0 reports that out has been filled.
            if (!label) return 2;
            set_result(out, label);
            return 0;
        });
    }
};

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts {
namespace DataLabel {
void* ctor_000_DataLabel(Call& c, const gs::VariantArg* point) {
    return guarded<void*>(c, nullptr, [&] {
        sl::required(point, "parentImmediate");
        return gs::new_object(kLabel);
    });
}
void call_000_Hide(Call& c, void* h) { LabelShims::hide(c, h); }
PyObject* call_000_GetActualLabelText(Call& c, void* h) { return LabelShims::text(c, h); }
void call_000_AddTextFrameForOverriding(Call& c, void* h, const gs::StringArg* t, Out* o) { override_text(c, h, t, o); }
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
uint8_t get_IsVisible(Call& c, void* h) { return LabelShims::visible(c, h); }
void get_TextFrameForOverriding(Call& c, void* h, Out* o) { sh::held_object(c, h, prop::TextFrameForOverriding, o); }
float get_Right(Call& c, void* h) { return layout_right(c, h); }
float get_Bottom(Call& c, void* h) { return layout_bottom(c, h); }
void get_DataLabelFormat(Call& c, void* h, Out* o) { LabelShims::format(c, h, o); }
void get_ValueFromCell(Call& c, void* h, Out* o) { LabelShims::cell(c, h, o); }
}  // namespace DataLabel
namespace IDataLabel {
void get_ValueFromCell(Call& c, void* h, Out* o) { LabelShims::cell(c, h, o); }
void get_AsILayoutable(Call& c, void* h, Out* o) { same_view(c, h, o); }
void get_AsIOverridableText(Call& c, void* h, Out* o) { same_view(c, h, o); }
void get_AsIActualLayout(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IDataLabel
namespace ChartDataPoint {
// Reading the label makes it when the point has none, so this getter may change the point.
void get_Label(Call& c, void* h, Out* o) {
    guarded(c, [&] { set_result(o, label_of_point(*gs::self(h))); });
}
}  // namespace ChartDataPoint
namespace DataLabelCollection {
void call_000_Hide(Call& c, void* h) { CollectionShims::hide(c, h); }
int32_t call_000_IndexOf(Call& c, void* h, const gs::VariantArg* v) { return CollectionShims::index_of(c, h, v); }
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
uint8_t get_IsVisible(Call& c, void* h) { return CollectionShims::visible(c, h); }
int32_t get_CountOfVisibleDataLabels(Call& c, void* h) { return CollectionShims::visible_count(c, h); }
int32_t get_Count(Call& c, void* h) { return guarded<int32_t>(c, 0, [&] { return label_count(*gs::self(h)); }); }
void get_DefaultDataLabelFormat(Call& c, void* h, Out* o) {
    // This is the collection's own format, separate from those of its labels: a flag changed on it
    // is not copied to them.
    guarded(c, [&] { set_result(o, label_format(*gs::self(h), prop::DefaultDataLabelFormat)); });
}
void get_ParentSeries(Call& c, void* h, Out* o) {
    guarded(c, [&] {
        gs::GenObject* series = gs::self(h)->owner();
        set_result(o, series ? series->shared_from_this() : nullptr);
    });
}
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* o) { return CollectionShims::item(c, h, i, o); }
}  // namespace DataLabelCollection
namespace IDataLabelCollection {
void get_AsIChartComponent(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IDataLabelCollection
namespace DataLabelFormat {
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
}  // namespace DataLabelFormat
namespace IDataLabelFormat {
void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IDataLabelFormat
namespace DataTable {
// The last argument of these four is the answer for a table that holds no value for the property.
// Unset thus means on here, while an unset flag in a label's format counts as off, even for
// ShowLegendKey, which both have.
uint8_t get_HasBorderHorizontal(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::HasBorderHorizontal, 1); }
uint8_t get_HasBorderOutline(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::HasBorderOutline, 1); }
uint8_t get_HasBorderVertical(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::HasBorderVertical, 1); }
uint8_t get_ShowLegendKey(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::ShowLegendKey, 1); }
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
}  // namespace DataTable
namespace IDataTable {
void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IDataTable
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts
