// A presentation finds any of its pages by slide id: a slide, layout,
// master, notes slide, notes master or handout master, as its own class.
#include "presentation/calls/calls.h"
#include "presentation/model/model.h"
#include "gen_presentation_document_delegates.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::model::pages_of;
using velmora::standin::model::slide_id_of;

void slide_by_id(Call& call, void* handle, uint32_t id, Out* out) {
    guarded(call, [&] {
        Gen found;
        for (const Gen& page : pages_of(*gs::self(handle)))
            if (slide_id_of(*page) == id) {
                found = page;
                break;
            }
        set_result(out, found);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Presentation {
void call_000_GetSlideById(Call& call, void* handle, uint32_t id, Out* result) { slide_by_id(call, handle, id, result); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Presentation
