// What a slide's parts answer as .NET does: the presentation that holds them,
// and a background of its own class.
#include "slides_model.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;

void background(Call& call, void* handle, Out* out) {
    guarded(call, [&] { gs::get_interface(handle, "Background", "Velmora.Dudeze.Background", out); });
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

namespace shim_08FCF089_BaseSlide {
void get_Background(Call& c, void* h, Out* r) { background(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
}  // namespace shim_08FCF089_BaseSlide
namespace shim_71582967_IBaseSlide {
void get_Background(Call& c, void* h, Out* r) { background(c, h, r); }
}  // namespace shim_71582967_IBaseSlide
namespace shim_BCC15BDD_Background {
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
}  // namespace shim_BCC15BDD_Background
