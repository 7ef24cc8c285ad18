// A chart's titles and legend as .NET keeps them: a title's overriding text
// frame made on request, a legend on the right by default with one entry
// per series, the text format's portion format of its own class.
#include "presentation/charts/chart_parts.h"
#include "presentation/shapes/frames_common.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_ns_charts_titles_labels_delegates.h"

using velmora::standin::Call;

namespace {

using namespace velmora::standin::charts;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace sh = velmora::standin::shapes;

constexpr const char* kEntry = "Velmora.Dudeze.Charts.LegendEntryProperties";

int32_t legend_position(Call& c, void* h) {
    return sh::value_or<int32_t>(c, h, "Position", static_cast<int32_t>(en::LegendPositionType::Right));
}

// One entry per series of the legend's chart, kept in the list once made.
int32_t entry_count(const gs::GenObject& entries) {
    Gen chart = chart_holding(entries);
    Gen data = chart ? sl::property(*chart, "ChartData") : nullptr;
    return data ? static_cast<int32_t>(sl::collection(*data, "Series", kSeriesList)->item_count()) : 0;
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

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts {
namespace ChartTitle {
void call_000_AddTextFrameForOverriding(Call& c, void* h, const gs::StringArg* t, Out* o) { override_text(c, h, t, o); }
float get_Right(Call& c, void* h) { return layout_right(c, h); }
float get_Bottom(Call& c, void* h) { return layout_bottom(c, h); }
void get_TextFrameForOverriding(Call& c, void* h, Out* o) { sh::held_object(c, h, "TextFrameForOverriding", o); }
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
void get_PortionFormat(Call& c, void* h, Out* o) {
    guarded(c, [&] { gs::get_interface(h, "PortionFormat", "Velmora.Dudeze.Charts.ChartPortionFormat", o); });
}
}  // namespace ChartTextFormat
namespace IChartPortionFormat {
void get_AsIBasePortionFormat(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IChartPortionFormat
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts
