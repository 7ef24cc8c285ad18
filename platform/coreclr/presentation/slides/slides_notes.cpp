// Notes and handouts as .NET keeps them: a slide's notes slide exists once
// added (adding again gives the same one) and is gone once removed; a notes
// slide knows its slide; the presentation's notes master and handout master
// likewise.
#include "presentation/slides/slides_rows.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::ObjectPtr;

// The part a manager holds under `name`, made of `type` when `create` asks.
void held_part(Call& call, void* handle, const char* name, const char* type, bool create, Out* out) {
    guarded(call, [&] {
        auto manager = gs::self(handle);
        Gen part = property(*manager, name);
        if (!part && create) {
            part = std::make_shared<gs::GenObject>(type);
            if (gs::is_assignable(type, "Velmora.Dudeze.IBaseSlide")) give_slide_id(*part);
            manager->set(name, ObjectPtr(part));
        }
        set_result(out, part);
    });
}

void drop_part(Call& call, void* handle, const char* name) {
    guarded(call, [&] { gs::self(handle)->set(name, gs::Value{}); });
}

// The slide whose notes slide manager holds this notes slide.
void parent_slide(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto notes = gs::self(handle);
        Gen found;
        if (Gen document = document_holding(*notes))
            if (Gen slides = property(*document, "Dudeze"))
                for (const Gen& slide : objects(*slides))
                    if (Gen manager = property(*slide, "NotesSlideManager");
                        manager && property(*manager, "NotesSlide") == notes)
                        found = slide;
        set_result(out, found);
    });
}

constexpr const char* kNotes = "NotesSlide";
constexpr const char* kNotesType = "Velmora.Dudeze.NotesSlide";
constexpr const char* kMasterNotes = "MasterNotesSlide";
constexpr const char* kMasterNotesType = "Velmora.Dudeze.MasterNotesSlide";
constexpr const char* kHandout = "MasterHandoutSlide";
constexpr const char* kHandoutType = "Velmora.Dudeze.MasterHandoutSlide";

}  // namespace

#define VELMORA_NOTES_MANAGER_SHIMS                                                                       \
    void call_000_AddNotesSlide(Call& c, void* h, Out* r) { held_part(c, h, kNotes, kNotesType, true, r); } \
    void call_000_RemoveNotesSlide(Call& c, void* h) { drop_part(c, h, kNotes); }                           \
    void get_NotesSlide(Call& c, void* h, Out* r) { held_part(c, h, kNotes, kNotesType, false, r); }

VELMORA_SHIM_TWINS(shim_E5A1893D_NotesSlideManager, shim_2C9C5A83_INotesSlideManager, VELMORA_NOTES_MANAGER_SHIMS)

#define VELMORA_NOTES_SLIDE_SHIMS \
    void get_ParentSlide(Call& c, void* h, Out* r) { parent_slide(c, h, r); }
VELMORA_SHIM_TWINS(shim_268CCE24_NotesSlide, shim_B7117F85_INotesSlide, VELMORA_NOTES_SLIDE_SHIMS)

namespace shim_B8CF9DD2_IMasterNotesSlideManager {
void call_000_SetDefaultMasterNotesSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kMasterNotes, kMasterNotesType, true, result);
}
void call_000_RemoveMasterNotesSlide(Call& call, void* handle) { drop_part(call, handle, kMasterNotes); }
void get_MasterNotesSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kMasterNotes, kMasterNotesType, false, result);
}
}  // namespace shim_B8CF9DD2_IMasterNotesSlideManager

namespace shim_26FEB496_IMasterHandoutSlideManager {
void call_000_SetDefaultMasterHandoutSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kHandout, kHandoutType, true, result);
}
void call_000_RemoveMasterHandoutSlide(Call& call, void* handle) { drop_part(call, handle, kHandout); }
void get_MasterHandoutSlide(Call& call, void* handle, Out* result) {
    held_part(call, handle, kHandout, kHandoutType, false, result);
}
}  // namespace shim_26FEB496_IMasterHandoutSlideManager

namespace {

// A slide's notes slide manager, made with the slide's first reading of it.
void notes_manager(Call& call, void* handle, Out* out) {
    held_part(call, handle, "NotesSlideManager", "Velmora.Dudeze.NotesSlideManager", true, out);
}

}  // namespace

#define VELMORA_SLIDE_NOTES_SHIMS \
    void get_NotesSlideManager(Call& c, void* h, Out* r) { notes_manager(c, h, r); }
VELMORA_SHIM_TWINS(shim_05F1B344_Slide, shim_5C2A5F3A_ISlide, VELMORA_SLIDE_NOTES_SHIMS)
