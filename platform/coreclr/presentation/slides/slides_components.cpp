// What a slide's parts answer as .NET does: the slide and presentation that
// hold them, a background of its own class and the page's one slide show
// transition.
#include "presentation/model/model.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/transition.h"
#include "gen_slides_base_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::model::document_holding;
using velmora::standin::model::transition_of;

void background(Call& call, void* handle, Out* out) {
    guarded(call, [&] { gs::get_interface(handle, prop::Background, "Velmora.Dudeze.Background", out); });
}

// A slide is its own slide; a shape answers the slide its list is on, any
// other component the page whose tree holds it (null: on none).
void slide_of(Call& call, void* handle, Out* result) {
    guarded(call, [&] {
        auto component = gs::self(handle);
        if (gs::is_assignable(component->type_name(), "Velmora.Dudeze.IBaseSlide")) {
            gs::same_interface(handle, result);
        } else if (gs::is_assignable(component->type_name(), "Velmora.Dudeze.IShape")) {
            set_result(result, velmora::standin::shapes::slide_of(*component));
        } else {
            velmora::standin::model::Page* page = velmora::standin::model::page_of(*component);
            set_result(result, page ? page->shared_from_this() : nullptr);
        }
    });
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
            gen::get_interface(handle, prop::Presentation, "Velmora.Dudeze.Presentation", out);
    });
}
}  // namespace velmora::standin::slides

namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide {
void get_Background(Call& c, void* h, Out* r) { background(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
void get_DudezEhowTransition(Call& c, void* h, Out* r) { transition(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide
namespace velmora::standin::delegates::Velmora::Dudeze::Background {
void get_Slide(Call& c, void* h, Out* r) { slide_of(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Background
namespace velmora::standin::delegates::Velmora::Dudeze::ISlideComponent {
void get_Slide(Call& c, void* h, Out* r) { slide_of(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ISlideComponent
