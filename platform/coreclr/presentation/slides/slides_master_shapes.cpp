// Whether a page shows the shapes of the pages it follows: as .NET gives it,
// true until set otherwise.
#include "presentation/calls/calls.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_masters_delegates.h"
#include "presentation/model/fields.h"

namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;

// The page behind the handle may hold no flag at all, and get_or then answers true, so an
// untouched page gives 1. The 0 passed to guarded is the answer when the body raises an exception
// instead.
uint8_t show_master_shapes(Call& call, void* handle) {
    return velmora::standin::slides::guarded<uint8_t>(call, 0, [&] {
        return static_cast<uint8_t>(model::get_or(*gs::self(handle), field::ShowMasterShapes, true));
    });
}

}  // namespace

// Each use opens the delegate namespace of one page class and defines the getter there. The uses
// share one reader, so a change to the default reaches every class listed below.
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
