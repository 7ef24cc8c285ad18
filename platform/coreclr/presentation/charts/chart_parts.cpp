// A chart's parts as .NET keeps them: each part leads back to the chart that
// holds it, the chart's parts are objects of their classes, a layout gives
// its right and bottom edges, and an interface view is the object itself.
#include "presentation/charts/chart_parts.h"

#include "presentation/charts/chart_model.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/text/text_model.h"
#include "gen_ns_charts_axes_delegates.h"
#include "gen_ns_charts_chart_axes_delegates.h"
#include "gen_ns_charts_titles_labels_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;

namespace velmora::standin::charts {

// The walk starts at the object itself, so a chart yields itself; from a part it climbs the owner
// links until the type name matches or the owners run out.
Gen chart_holding(const gs::GenObject& object) {
    for (const gs::GenObject* at = &object; at; at = at->owner())
        if (at->type_name() == kChart) return const_cast<gs::GenObject*>(at)->shared_from_this();
    return nullptr;
}

// A part that is in no chart hands back a null chart.
void chart_of_part(Call& call, void* h, Out* out) {
    guarded(call, [&] { set_result(out, chart_holding(*gs::self(h))); });
}
void same_view(Call& call, void* h, Out* out) {
    guarded(call, [&] { gs::same_interface(h, out); });
}
// An edge is computed on each read from the stored position and size, with 0 as the fallback for
// either. X 0.1 and Width 0.5 give 0.6; with Width alone the right edge is the width.
float layout_right(Call& c, void* h) {
    return shapes::value_or<float>(c, h, prop::X, 0) + shapes::value_or<float>(c, h, prop::Width, 0);
}
float layout_bottom(Call& c, void* h) {
    return shapes::value_or<float>(c, h, prop::Y, 0) + shapes::value_or<float>(c, h, prop::Height, 0);
}

// Each call makes a fresh frame, so a second call replaces the frame held in the field instead of
// editing it. The same frame is stored on the part and returned, so changes made through the
// result are changes to the part's text.
void override_text(Call& call, void* h, const gs::StringArg* text, Out* out) {
    guarded(call, [&] {
        auto part = gs::self(h);
        Gen frame = gs::make_object("Velmora.Dudeze.TextFrame");
        model::set(*part, field::TextFrameForOverriding, ObjectPtr(frame));
        text::set_frame_text(*frame, gs::text_of(text));
        set_result(out, frame);
    });
}

}  // namespace velmora::standin::charts

namespace {

using namespace velmora::standin::charts;
namespace sh = velmora::standin::shapes;
// A part the chart owns: an object of its class, made on first read.
void part(Call& call, void* h, const char* name, const char* type, Out* out) {
    // Callers pass the property key that holds the part and the class name to make it with; the
    // two must fit each other, since the name given here decides the class of a part that does not
    // exist yet.
    guarded(call, [&] { gs::get_interface(h, name, type, out); });
}

}  // namespace

// One list of bodies, expanded in the namespaces of the class and of its interface, so both routes
// read the same stored properties and cannot drift apart. A chart that has not been told otherwise
// reports a legend: HasLegend falls back to 1.
#define VELMORA_CHART_PART_ROWS                                                                                    \
    void call_000_ValidateChartLayout(Call& c, void* h) { guarded(c, [&] { gs::touch(h); }); }                    \
    void get_ChartTitle(Call& c, void* h, Out* o) { part(c, h, prop::ChartTitle, "Velmora.Dudeze.Charts.ChartTitle", o); } \
    uint8_t get_HasLegend(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::HasLegend, 1); }               \
    void get_Legend(Call& c, void* h, Out* o) { part(c, h, prop::Legend, "Velmora.Dudeze.Charts.Legend", o); }          \
    void get_ChartDataTable(Call& c, void* h, Out* o) {                                                           \
        part(c, h, prop::ChartDataTable, "Velmora.Dudeze.Charts.DataTable", o);                                       \
    }                                                                                                             \
    void get_PlotArea(Call& c, void* h, Out* o) { part(c, h, prop::PlotArea, "Velmora.Dudeze.Charts.ChartPlotArea", o); } \
    void get_Axes(Call& c, void* h, Out* o) { part(c, h, prop::Axes, "Velmora.Dudeze.Charts.AxesManager", o); }        \
    void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }

namespace velmora::standin::delegates::Velmora::Dudeze::Charts {
namespace Chart {
// Expands the shared rows for the class; what follows is the view that the interface does not
// list.
VELMORA_CHART_PART_ROWS
void get_AsIThemeable(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace Chart
namespace IChart {
// The same rows again for the interface. A view added to both belongs in the macro, and one for a
// single side belongs here.
VELMORA_CHART_PART_ROWS
void get_AsIGraphicalObject(Call& c, void* h, Out* o) { same_view(c, h, o); }
void get_AsIOverrideThemeable(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IChart
#undef VELMORA_CHART_PART_ROWS

// Shared by the plot area and the general layout interface, so both use one rule for the far
// edges.
#define VELMORA_LAYOUT_ROWS                                         \
    float get_Right(Call& c, void* h) { return layout_right(c, h); }       \
    float get_Bottom(Call& c, void* h) { return layout_bottom(c, h); }
namespace ChartPlotArea {
VELMORA_LAYOUT_ROWS
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
// One stored value among X, Y, Width and Height is enough to make the location count as set by
// hand. A plot area with only Width stored gives 0, and one with none of the four gives 1.
uint8_t get_IsLocationAutocalculated(Call& c, void* h) {
    return guarded<uint8_t>(c, 1, [&]() -> uint8_t {
        auto area = gs::self(h);
        return area->has(prop::X) || area->has(prop::Y) || area->has(prop::Width) || area->has(prop::Height) ? 0 : 1;
    });
}
}  // namespace ChartPlotArea
namespace IChartPlotArea {
// The actual layout and the layoutable view are the plot area itself, so nothing is copied between
// them.
void get_AsILayoutable(Call& c, void* h, Out* o) { same_view(c, h, o); }
void get_AsIActualLayout(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IChartPlotArea
namespace ILayoutable {
VELMORA_LAYOUT_ROWS
void get_AsIChartComponent(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace ILayoutable
#undef VELMORA_LAYOUT_ROWS
namespace IChartComponent {
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
void get_AsISlideComponent(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IChartComponent
namespace IFormattedTextContainer {
void get_AsIChartComponent(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IFormattedTextContainer
namespace IOverridableText {
void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }
// Writes the frame that the getter below reads back. That getter goes through held_object, not
// through the make-on-first-read helper used for titles and legends.
void call_000_AddTextFrameForOverriding(Call& c, void* h, const gs::StringArg* t, Out* o) { override_text(c, h, t, o); }
void get_TextFrameForOverriding(Call& c, void* h, Out* o) { sh::held_object(c, h, prop::TextFrameForOverriding, o); }
}  // namespace IOverridableText
namespace Axis {
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
// An axis title has the same class as the chart's own title, but is kept under the axis' Title
// property.
void get_Title(Call& c, void* h, Out* o) { part(c, h, prop::Title, "Velmora.Dudeze.Charts.ChartTitle", o); }
}  // namespace Axis
namespace IAxis {
void get_AsIFormattedTextContainer(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IAxis
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts
