// A chart's titles and legend as .NET keeps them: a title's overriding text
// frame made on request, a legend on the right by default with one entry
// per series, the text format's portion format of its own class.
#include "presentation/charts/chart_parts.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/text/text_model.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_ns_charts_titles_labels_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

using velmora::standin::Call;

namespace {

using namespace velmora::standin::charts;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;

constexpr const char* kEntry = "Velmora.Dudeze.Charts.LegendEntryProperties";

int32_t legend_position(Call& c, void* h) {
    return sh::value_or<int32_t>(c, h, prop::Position, static_cast<int32_t>(en::LegendPositionType::Right));
}

// One entry per series of the legend's chart, kept in the list once made.
int32_t entry_count(const gs::GenObject& entries) {
    Gen chart = chart_holding(entries);
    Gen data = chart ? model::get(*chart, field::ChartData) : nullptr;
    return data ? static_cast<int32_t>(model::collection(*data, prop::Series, kSeriesList)->item_count()) : 0;
}
int32_t entry(Call& call, void* h, int32_t index, Out* out) {
    return guarded<int32_t>(call, 1, [&] {
        auto entries = gs::self(h);
        int32_t count = entry_count(*entries);
        if (index < 0 || index >= count) return 2;
        while (entries->item_count() <= static_cast<std::size_t>(index)) entries->add_item(ObjectPtr(gs::make_object(kEntry)));
        return sl::item(call, h, index, out);
    });
}

// The formats of a chart text format, as its getters make them.
constexpr const char* kChartPortionFormat = "Velmora.Dudeze.Charts.ChartPortionFormat";
constexpr const char* kChartParagraphFormat = "Velmora.Dudeze.Charts.IChartParagraphFormat";
constexpr const char* kChartBlockFormat = "Velmora.Dudeze.Charts.IChartTextBlockFormat";

// Gives `to` what `from` holds; what `from` owns is copied.
void copy_format(const gs::GenObject& from, gs::GenObject& to) {
    for (const auto& [name, value] : from.properties()) {
        auto* object = std::get_if<ObjectPtr>(&value);
        auto* held = object ? dynamic_cast<gs::GenObject*>(object->get()) : nullptr;
        if (held && held->owner() == &from)
            to.set(name, ObjectPtr(model::deep_copy(*held)));
        else
            to.set(name, value);
    }
}

Gen text_frame_argument(const gs::VariantArg* arg, const char* parameter) {
    Gen frame = arg && arg->value ? std::dynamic_pointer_cast<gs::GenObject>(velmora::standin::deref(arg->value)) : nullptr;
    if (!frame)
        throw velmora::standin::DotNetException{
            "System.ArgumentNullException", std::string("Value cannot be null. (Parameter '") + parameter + "')"};
    gs::check_open(*frame);
    return frame;
}

// The chart text format's formats go to every paragraph and portion of the frame.
void copy_to_frame(Call& c, void* h, const gs::VariantArg* arg) {
    guarded(c, [&] {
        auto format = gs::self(h);
        Gen frame = text_frame_argument(arg, "destTextFrame");
        copy_format(*tx::sub_object(*format, prop::TextBlockFormat, kChartBlockFormat),
                    *tx::sub_object(*frame, prop::TextFrameFormat, tx::kTextFrameFormat));
        Gen paragraph_format = tx::sub_object(*format, prop::ParagraphFormat, kChartParagraphFormat);
        Gen portion_format = tx::sub_object(*format, prop::PortionFormat, kChartPortionFormat);
        for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame))) {
            copy_format(*paragraph_format, *tx::sub_object(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat));
            for (const Gen& portion : tx::items_of(*tx::portions_of(*paragraph)))
                copy_format(*portion_format, *tx::sub_object(*portion, prop::PortionFormat, tx::kPortionFormat));
        }
    });
}

// The frame's format, and its first paragraph's and portion's, become the chart text format's.
void copy_from_frame(Call& c, void* h, const gs::VariantArg* arg) {
    guarded(c, [&] {
        auto format = gs::self(h);
        Gen frame = text_frame_argument(arg, "sourceTextFrame");
        copy_format(*tx::sub_object(*frame, prop::TextFrameFormat, tx::kTextFrameFormat),
                    *tx::sub_object(*format, prop::TextBlockFormat, kChartBlockFormat));
        std::vector<Gen> paragraphs = tx::items_of(*tx::paragraphs_of(*frame));
        if (paragraphs.empty()) return;
        copy_format(*tx::sub_object(*paragraphs.front(), prop::ParagraphFormat, tx::kParagraphFormat),
                    *tx::sub_object(*format, prop::ParagraphFormat, kChartParagraphFormat));
        std::vector<Gen> portions = tx::items_of(*tx::portions_of(*paragraphs.front()));
        if (portions.empty()) return;
        copy_format(*tx::sub_object(*portions.front(), prop::PortionFormat, tx::kPortionFormat),
                    *tx::sub_object(*format, prop::PortionFormat, kChartPortionFormat));
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts {
namespace ChartTitle {
void call_000_AddTextFrameForOverriding(Call& c, void* h, const gs::StringArg* t, Out* o) { override_text(c, h, t, o); }
float get_Right(Call& c, void* h) { return layout_right(c, h); }
float get_Bottom(Call& c, void* h) { return layout_bottom(c, h); }
void get_TextFrameForOverriding(Call& c, void* h, Out* o) { sh::held_object(c, h, prop::TextFrameForOverriding, o); }
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
}  // namespace ChartTitle
namespace IChartTitle {
void get_AsILayoutable(Call& c, void* h, Out* o) { same_view(c, h, o); }
void get_AsIOverridableText(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IChartTitle
namespace Legend {
float get_Right(Call& c, void* h) { return layout_right(c, h); }
float get_Bottom(Call& c, void* h) { return layout_bottom(c, h); }
int32_t get_Position(Call& c, void* h) { return legend_position(c, h); }
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
}  // namespace Legend
namespace ILegend {
int32_t get_Position(Call& c, void* h) { return legend_position(c, h); }
void get_AsILayoutable(Call& c, void* h, Out* o) { same_view(c, h, o); }
void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace ILegend
namespace LegendEntryCollection {
int32_t get_Count(Call& c, void* h) { return guarded<int32_t>(c, 0, [&] { return entry_count(*gs::self(h)); }); }
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* o) { return entry(c, h, i, o); }
}  // namespace LegendEntryCollection
namespace LegendEntryProperties {
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
}  // namespace LegendEntryProperties
namespace ILegendEntryProperties {
void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace ILegendEntryProperties
namespace ChartTextFormat {
void call_000_CopyTo(Call& c, void* h, const gs::VariantArg* frame) { copy_to_frame(c, h, frame); }
void call_000_CopyFrom(Call& c, void* h, const gs::VariantArg* frame) { copy_from_frame(c, h, frame); }
void get_PortionFormat(Call& c, void* h, Out* o) {
    guarded(c, [&] { gs::get_interface(h, prop::PortionFormat, "Velmora.Dudeze.Charts.ChartPortionFormat", o); });
}
}  // namespace ChartTextFormat
namespace IChartPortionFormat {
void get_AsIBasePortionFormat(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IChartPortionFormat
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts
