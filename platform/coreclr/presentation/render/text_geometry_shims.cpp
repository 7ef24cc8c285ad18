// Where paragraphs and portions report their text is drawn (GetRect,
// GetCoordinates): the text layer's layout as text_geometry.h measures it.
#include <cstring>
#include <vector>

#include "drawing/values/drawing_values.h"
#include "presentation/render/text_geometry.h"
#include "runtime/interop.h"
#include "gen_text_frames_delegates.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
namespace render = velmora::standin::render;
namespace drawing = velmora::standin::drawing;
using velmora::standin::interop::guarded;

// Where the text is drawn, in its shape's box (zero when it is not drawn).
void write_box(void* out, const render::TextBox& box) {
    const drawing::RectangleFRec record{box.x, box.y, box.width, box.height};
    std::memcpy(out, &record, sizeof record);
}
void paragraph_rect(Call& call, void* handle, void* out) {
    guarded(call, [&] { write_box(out, render::paragraph_box(*gs::self(handle))); });
}
void portion_rect(Call& call, void* handle, void* out) {
    guarded(call, [&] { write_box(out, render::bounds_of(render::portion_boxes(*gs::self(handle)))); });
}
// The top-left corner of the portion's first run.
void portion_coordinates(Call& call, void* handle, void* out) {
    guarded(call, [&] {
        std::vector<render::TextBox> boxes = render::portion_boxes(*gs::self(handle));
        const drawing::PointFRec record{boxes.empty() ? 0 : boxes.front().x, boxes.empty() ? 0 : boxes.front().y};
        std::memcpy(out, &record, sizeof record);
    });
}

}  // namespace

#define VELMORA_PARAGRAPH_SHIMS \
    void call_000_GetRect(Call& c, void* h, void* r) { paragraph_rect(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::Paragraph {
VELMORA_PARAGRAPH_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Paragraph
namespace velmora::standin::delegates::Velmora::Dudeze::IParagraph {
VELMORA_PARAGRAPH_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IParagraph

#define VELMORA_PORTION_SHIMS                                                                 \
    void call_000_GetRect(Call& c, void* h, void* r) { portion_rect(c, h, r); }               \
    void call_000_GetCoordinates(Call& c, void* h, void* r) { portion_coordinates(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::Portion {
VELMORA_PORTION_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Portion
namespace velmora::standin::delegates::Velmora::Dudeze::IPortion {
VELMORA_PORTION_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPortion
