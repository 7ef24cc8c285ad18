// The SvgShape's delegates: its event handlers, kept as the SVG writer
// reads them (svg_controllers.h).
#include "presentation/export/svg_controllers.h"
#include "presentation/calls/calls.h"
#include "gen_ns_export_svg_html_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
using velmora::standin::Call;

// A null handler sets none.
void set_handler(Call& call, void* handle, int32_t event, const gs::StringArg* handler) {
    velmora::standin::slides::guarded(call, [&] {
        if (!handler || handler->length < 0) return;
        velmora::standin::presentation::exporting::set_event_handler(*gs::self(handle), event, gs::text_of(handler));
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export {
namespace SvgShape {
void call_000_SetEventHandler(Call& c, void* h, int32_t e, const gs::StringArg* s) { set_handler(c, h, e, s); }
}  // namespace SvgShape
namespace ISvgShape {
void call_000_SetEventHandler(Call& c, void* h, int32_t e, const gs::StringArg* s) { set_handler(c, h, e, s); }
}  // namespace ISvgShape
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export
