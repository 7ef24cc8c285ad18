// Whether a page shows the shapes of the pages it follows: as .NET gives it,
// true until set otherwise.
#include "presentation/calls/calls.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_masters_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;

uint8_t show_master_shapes(Call& call, void* handle) {
    return velmora::standin::slides::guarded<uint8_t>(call, 0, [&] {
        gs::Value value = gs::self(handle)->get(prop::ShowMasterShapes);
        auto* shown = std::get_if<bool>(&value);
        return static_cast<uint8_t>(shown ? *shown : true);
    });
}

}  // namespace

#define VELMORA_SHOWS_MASTER_SHAPES(Class)                                                \
    namespace velmora::standin::delegates::Velmora::Dudeze::Class {                          \
    uint8_t get_ShowMasterShapes(Call& c, void* h) { return show_master_shapes(c, h); }      \
    }

VELMORA_SHOWS_MASTER_SHAPES(BaseSlide)
VELMORA_SHOWS_MASTER_SHAPES(Slide)
VELMORA_SHOWS_MASTER_SHAPES(LayoutSlide)
VELMORA_SHOWS_MASTER_SHAPES(MasterSlide)
VELMORA_SHOWS_MASTER_SHAPES(MasterNotesSlide)
VELMORA_SHOWS_MASTER_SHAPES(NotesSlide)
VELMORA_SHOWS_MASTER_SHAPES(MasterHandoutSlide)

#undef VELMORA_SHOWS_MASTER_SHAPES
