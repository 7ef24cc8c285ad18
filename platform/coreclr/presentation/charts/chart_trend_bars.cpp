// A series' trend lines, error bars and a group's up-down bars as .NET keeps
// them: trend lines added by type into their series' list, removed and
// indexed there; each part leads back to its chart.
#include "presentation/charts/chart_parts.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_ns_charts_trend_bars_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

using velmora::standin::Call;

namespace {

using namespace velmora::standin::charts;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
namespace sh = velmora::standin::shapes;

// The type name add gives to make_object, so each line it creates is an object of this .NET type.
constexpr const char* kTrendline = "Velmora.Dudeze.Charts.Trendline";

// The work behind the TrendlineCollection functions further down. The collection's handle is
// turned into its object with gs::self, and the trend lines are that object's own items, so
// adding, removing and counting all act on the same list.
struct TrendShims {
    static void add(Call& call, void* h, int32_t type, Out* out) {
        guarded(call, [&] {
            bool member = false;
            // The type arrives as a plain integer, so it is compared with every member of the
            // enum. This comes before the line is made or added, so a refused value leaves the
            // list as it was.
            for (int64_t v : en::TrendlineType) member = member || v == type;
            if (!member) argument_error("The value is not a trend line type.", "trendlineType");
            auto list = gs::self(h);
            Gen line = gs::make_object(kTrendline);
            model::set(*line, field::TrendlineType, static_cast<int64_t>(type));
            // Order and Period both start at 2 whichever type was asked for, so a reader finds a
            // number in them even on a line whose type has no use for one.
            model::set(*line, of::Charts::Trendline::Order, uint64_t{2});
            model::set(*line, field::Period, uint64_t{2});
            // The object put into the list is the one handed back, so what the caller then sets on
            // the returned line is set on the collection's line too.
            list->add_item(ObjectPtr(line));
            set_result(out, line);
        });
    }
    static void remove(Call& call, void* h, const gs::VariantArg* v) {
        guarded(call, [&] {
            Gen line = sl::required(v, "value");
            // The line is looked for by its address, not by its settings: another line of the same
            // type, order and period does not match. When the list does not hold this very object
            // the caller gets an ArgumentException.
            if (!model::drop(*gs::self(h), line.get()))
                throw DotNetException{"System.ArgumentException", "The trend line is not in this collection."};
        });
    }
    static int32_t count(Call& call, void* h) {
        // The count is narrowed to the 32-bit integer .NET uses, and 0 is the value guarded is
        // given for a call that fails.
        return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(gs::self(h)->item_count()); });
    }
};


}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts {
namespace TrendlineCollection {
void call_000_Add(Call& c, void* h, int32_t t, Out* o) { TrendShims::add(c, h, t, o); }
void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { TrendShims::remove(c, h, v); }
int32_t get_Count(Call& c, void* h) { return TrendShims::count(c, h); }
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* o) { return sl::item(c, h, i, o); }
}  // namespace TrendlineCollection
namespace Trendline {
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
void call_000_AddTextFrameForOverriding(Call& c, void* h, const gs::StringArg* t, Out* o) { override_text(c, h, t, o); }
void get_TextFrameForOverriding(Call& c, void* h, Out* o) { sh::held_object(c, h, prop::TextFrameForOverriding, o); }
}  // namespace Trendline
namespace ITrendline {
void get_AsIOverridableText(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace ITrendline
namespace ErrorBarsFormat {
// Error bars with no stored HasEndCap answer 1, that is true; the bool crosses the call boundary
// as a byte.
uint8_t get_HasEndCap(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::HasEndCap, 1); }
void get_Chart(Call& c, void* h, Out* o) { chart_of_part(c, h, o); }
}  // namespace ErrorBarsFormat
namespace IErrorBarsFormat {
void get_AsIChartComponent(Call& c, void* h, Out* o) { same_view(c, h, o); }
}  // namespace IErrorBarsFormat
namespace UpDownBarsManager {
// A gap width that was not set reads as 150.
int32_t get_GapWidth(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::GapWidth, 150); }
}  // namespace UpDownBarsManager
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts
