// What a slide's parts answer as .NET does: the presentation that holds them,
// a background of its own class and the page's one slide show transition.
#include "presentation/slides/slides_model.h"
#include "presentation/slides/slides_transition.h"
#include "gen_slides_base_delegates.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;

void background(Call& call, void* handle, Out* out) {
    guarded(call, [&] { gs::get_interface(handle, "Background", "Velmora.Dudeze.Background", out); });
}

void transition(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, transition_of(*gs::self(handle))); });
}

}  // namespace

namespace velmora::standin::slides {
void owning_presentation(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        if (Gen document = document_holding(*gen::self(handle)))
            set_result(out, document);
        else
            gen::get_interface(handle, "Presentation", "Velmora.Dudeze.Presentation", out);
    });
}
}  // namespace velmora::standin::slides

namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide {
void get_Background(Call& c, void* h, Out* r) { background(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
void get_DudezEhowTransition(Call& c, void* h, Out* r) { transition(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide
namespace velmora::standin::delegates::Velmora::Dudeze::Background {
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Background
