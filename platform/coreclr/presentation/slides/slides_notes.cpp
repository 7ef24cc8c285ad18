// Notes and handouts as .NET keeps them: a slide's notes slide exists once
// added (adding again gives the same one) and is gone once removed; a notes
// slide knows its slide; the presentation's notes master and handout master
// likewise.
#include "presentation/calls/call_rows.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_masters_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::model::document_holding;
using velmora::standin::model::property;
using velmora::standin::ObjectPtr;

// The part a manager holds under `name`, made of `type` when `create` asks.
void held_part(Call& call, void* handle, const char* name, const char* type, bool create, Out* out) {
    guarded(call, [&] {
        auto manager = gs::self(handle);
        Gen part = property(*manager, name);
        // Only an absent part is made, which is why adding twice gives the first part again. The
        // plain getters pass create as false and leave the manager unchanged, answering null when
        // nothing is held.
        if (!part && create) {
            part = gs::make_object(type);
            // The part has to be stored on the manager before the call ends; otherwise the next
            // call would find nothing and make another one.
            manager->set(name, ObjectPtr(part));
        }
        set_result(out, part);
    });
}

// An empty value reads as no object, so the next getter answers null and the next add makes a new
// part instead of bringing the old one back. Removing a part that is not there takes the same
// path.
void drop_part(Call& call, void* handle, const char* name) {
    guarded(call, [&] { gs::self(handle)->set(name, gs::Value{}); });
}

// The slide whose notes slide manager holds this notes slide.
void parent_slide(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto notes = gs::self(handle);
        // The way up is notes slide, then its manager, then the slide. Either owner can be
        // missing, so each is tested before it is used.
        gs::GenObject* manager = notes->owner();
        gs::GenObject* slide = manager ? manager->owner() : nullptr;
        Gen found;
        // The owner links alone do not decide it. The slide must be in a presentation, the manager
        // must still hold these very notes, and the slide must still hold this manager. Notes that
        // were removed, or replaced by newer ones, therefore have no parent slide even while a
        // handle to them lives.
        if (slide && document_holding(*slide) && model::get(*manager, field::NotesSlide) == notes &&
            model::get(*slide, field::NotesSlideManager).get() == manager)
            found = slide->shared_from_this();
        set_result(out, found);
    });
}

// Each pair is a property key and the type made for it. Add, remove and get must use the same key,
// or a part that was added could not be found or removed.
constexpr const char* kNotes = prop::NotesSlide;
constexpr const char* kNotesType = "Velmora.Dudeze.NotesSlide";
constexpr const char* kMasterNotes = prop::MasterNotesSlide;
constexpr const char* kMasterNotesType = "Velmora.Dudeze.MasterNotesSlide";
constexpr const char* kHandout = prop::MasterHandoutSlide;
constexpr const char* kHandoutType = "Velmora.Dudeze.MasterHandoutSlide";

}  // namespace

// The add and the getter differ only in the create flag: true makes missing notes, false just
// reports them.
#define VELMORA_NOTES_MANAGER_SHIMS                                                                       \
    void call_000_AddNotesSlide(Call& c, void* h, Out* r) { held_part(c, h, kNotes, kNotesType, true, r); } \
    void call_000_RemoveNotesSlide(Call& c, void* h) { drop_part(c, h, kNotes); }                           \
    void get_NotesSlide(Call& c, void* h, Out* r) { held_part(c, h, kNotes, kNotesType, false, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::NotesSlideManager {
VELMORA_NOTES_MANAGER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::NotesSlideManager

#define VELMORA_NOTES_SLIDE_SHIMS \
    void get_ParentSlide(Call& c, void* h, Out* r) { parent_slide(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::NotesSlide {
VELMORA_NOTES_SLIDE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::NotesSlide

namespace velmora::standin::delegates::Velmora::Dudeze::IMasterNotesSlideManager {
// An existing master notes slide is kept and returned, not reset to a default one, since held_part
// creates only where none is held.
void call_000_SetDefaultMasterNotesSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kMasterNotes, kMasterNotesType, true, result);
}
void call_000_RemoveMasterNotesSlide(Call& call, void* handle) { drop_part(call, handle, kMasterNotes); }
void get_MasterNotesSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kMasterNotes, kMasterNotesType, false, result);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IMasterNotesSlideManager

namespace velmora::standin::delegates::Velmora::Dudeze::IMasterHandoutSlideManager {
// The same rule holds for the handout master: a second call returns the one already there, with
// whatever was changed on it.
void call_000_SetDefaultMasterHandoutSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kHandout, kHandoutType, true, result);
}
void call_000_RemoveMasterHandoutSlide(Call& call, void* handle) { drop_part(call, handle, kHandout); }
void get_MasterHandoutSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kHandout, kHandoutType, false, result);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IMasterHandoutSlideManager

namespace {

// A slide's notes slide manager, made with the slide's first reading of it.
void notes_manager(Call& call, void* handle, Out* out) {
    // Reading creates here, unlike the notes getters: create is true, so a slide without a manager
    // gets one. It is stored on the slide, so later readings give the same manager, and
    // parent_slide depends on that stored link when it checks the way back.
    held_part(call, handle, prop::NotesSlideManager, "Velmora.Dudeze.NotesSlideManager", true, out);
}

}  // namespace

#define VELMORA_SLIDE_NOTES_SHIMS \
    void get_NotesSlideManager(Call& c, void* h, Out* r) { notes_manager(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::Slide {
VELMORA_SLIDE_NOTES_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Slide
