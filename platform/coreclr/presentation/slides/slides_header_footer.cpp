// Header and footer managers as .NET keeps them: every page (slide, layout,
// master, notes slide, notes master, handout master) has one manager of its
// own kind, made with the page's first reading of it, that holds the page's
// visibility flags and texts. The `...AndChild...` setters of a layout or
// master also set the slides below it, the notes master's set every notes
// slide, and the presentation's manager sets every page at once.
#include <string>
#include <vector>

#include "presentation/calls/call_rows.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_headers_footers_delegates.h"
#include "gen_slides_masters_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace en = velmora::standin::enums::Velmora::Dudeze;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::model::document_holding;
using velmora::standin::model::objects;
using velmora::standin::model::property;
using velmora::standin::model::slides_on_layout;
using velmora::standin::model::slides_on_master;
using velmora::standin::ObjectPtr;

// The manager class of each page class.
constexpr std::pair<const char*, const char*> kManagerTypes[] = {
    {"Velmora.Dudeze.Slide", "Velmora.Dudeze.SlideHeaderFooterManager"},
    {"Velmora.Dudeze.LayoutSlide", "Velmora.Dudeze.LayoutSlideHeaderFooterManager"},
    {"Velmora.Dudeze.MasterSlide", "Velmora.Dudeze.MasterSlideHeaderFooterManager"},
    {"Velmora.Dudeze.NotesSlide", "Velmora.Dudeze.NotesSlideHeaderFooterManager"},
    {"Velmora.Dudeze.MasterNotesSlide", "Velmora.Dudeze.MasterNotesSlideHeaderFooterManager"},
    {"Velmora.Dudeze.MasterHandoutSlide", "Velmora.Dudeze.MasterHandoutSlideHeaderFooterManager"},
};


// Gives the page's manager and makes it when there is none yet. The type name must equal an entry
// of kManagerTypes exactly; a class that only derives from a listed one is not matched. For other
// pages the result is null, which apply tests for.
Gen manager_of(gs::GenObject& page) {
    if (Gen held = model::get(page, field::HeaderFooterManager)) return held;
    const char* type = nullptr;
    for (const auto& [page_type, manager_type] : kManagerTypes)
        if (page.type_name() == page_type) type = manager_type;
    if (!type) return nullptr;
    auto made = std::make_shared<gs::GenObject>(type);
    // The new manager has to be stored in the page before it is returned. Otherwise the next call
    // would make another one and lose the settings, and owner_of, which looks for the manager by
    // its address, would not find its page.
    model::set(page, field::HeaderFooterManager, ObjectPtr(made));
    return made;
}

// The pages of a document by kind.
struct Pages {
    // A snapshot made by pages_of. The vectors share the page objects with the document, so
    // changes to a page reach the document, but pages added later do not show up here. The notes
    // master and the handout master are vectors too, with at most one entry, so that apply and
    // owner_of can treat all kinds alike.
    std::vector<Gen> slides, layouts, masters, notes, notes_masters, handouts;
};

// Two steps, from the owner to its manager object and on to the page that object holds. It only
// reads: when either step is missing the result is null and nothing is created.
Gen held_by(const gs::GenObject& owner, velmora::standin::ObjectField manager, velmora::standin::ObjectField part) {
    Gen held = model::get(owner, manager);
    return held ? model::get(*held, part) : nullptr;
}

// Walks the document from the top. Parts that are missing leave their vector empty, so callers
// need no null tests. The order of the steps matters: the notes are found through the slides and
// the layouts through the masters, so those two lists must be filled first.
Pages pages_of(const gs::GenObject& document) {
    Pages pages;
    if (Gen slides = model::get(document, field::Dudeze)) pages.slides = objects(*slides);
    // Only slides that already have a notes slide add one, so `notes` can be shorter than `slides`
    // and the indexes of the two do not correspond.
    for (const Gen& slide : pages.slides)
        if (Gen notes = held_by(*slide, field::NotesSlideManager, field::NotesSlide)) pages.notes.push_back(notes);
    if (Gen masters = model::get(document, field::Masters)) pages.masters = objects(*masters);
    // Layouts are listed master by master: two masters with 3 and 2 layouts give 5 entries, the
    // first master's 3 in front.
    for (const Gen& master : pages.masters)
        if (Gen layouts = model::get(*master, field::LayoutDudeze))
            for (const Gen& layout : objects(*layouts)) pages.layouts.push_back(layout);
    if (Gen notes_master = held_by(document, field::MasterNotesSlideManager, field::MasterNotesSlide))
        pages.notes_masters.push_back(notes_master);
    if (Gen handout = held_by(document, field::MasterHandoutSlideManager, field::MasterHandoutSlide))
        pages.handouts.push_back(handout);
    return pages;
}

// The page a manager belongs to, in the document that holds it (null: a
// manager of no live page).
struct Owner {
    // Three states are possible: both null for a manager in no document, a document without a
    // page, or both set. A set page therefore implies a set document, which set_with_children
    // relies on when it dereferences the document.
    Gen document, page;
};

// A manager has no link back to its page, so all pages of its document are searched for the one
// that holds it.
Owner owner_of(const gs::GenObject& manager) {
    Owner owner;
    owner.document = document_holding(manager);
    if (!owner.document) return owner;
    Pages pages = pages_of(*owner.document);
    // Reads the field with model::get and not with manager_of, so the search does not create
    // managers on the pages it passes. The comparison is by address; managers with equal settings
    // are not mixed up.
    for (const auto* kind : {&pages.slides, &pages.layouts, &pages.masters, &pages.notes, &pages.notes_masters,
                             &pages.handouts})
        for (const Gen& page : *kind)
            if (model::get(*page, field::HeaderFooterManager).get() == &manager) owner.page = page;
    return owner;
}

// One setting of a page: its flag or text under `name`.
void apply(const std::vector<Gen>& pages, const char* name, const gs::Value& value) {
    // Goes through manager_of, so a page whose manager was never read gets one now and the setting
    // is kept on it. Pages of a kind without a manager class are passed over.
    for (const Gen& page : pages)
        if (Gen manager = manager_of(*page)) manager->set(name, value);
}

// These two turn the arguments of the calls into the one value type that set_own,
// set_with_children and set_all take, so each of those serves flags and texts alike.
gs::Value flag(bool is_visible) { return is_visible; }
gs::Value text(const gs::StringArg* arg) { return gs::text_of(arg); }

// The manager's own page.
void set_own(Call& call, void* handle, const char* name, gs::Value value) {
    // Touches only the manager behind the handle, so it works for a manager whose page is in no
    // document. `value` is this function's own copy and is used once, so it can be moved.
    guarded(call, [&] { gs::self(handle)->set(name, std::move(value)); });
}

// The manager's page and the pages below it: a layout's slides, a master's
// layouts and their slides, the notes master's notes slides.
void set_with_children(Call& call, void* handle, const char* name, gs::Value value) {
    // The branches go by the class of the owning page, not of the manager, which lets layouts,
    // masters and the notes master share the same rows.
    guarded(call, [&] {
        auto manager = gs::self(handle);
        // Set first and without conditions, so the manager keeps the value even when no page is
        // found below. The value is copied here and not moved, because apply still needs it for
        // the children.
        manager->set(name, value);
        Owner owner = owner_of(*manager);
        // Past this point both the page and its document are known, and the code below
        // dereferences both.
        if (!owner.page) return;
        const std::string& type = owner.page->type_name();
        if (type == "Velmora.Dudeze.LayoutSlide") {
            apply(slides_on_layout(*owner.document, *owner.page), name, value);
        } else if (type == "Velmora.Dudeze.MasterSlide") {
            // The layouts are set here and the slides in the next line, because apply does not
            // descend from a page to the pages below it. A master without a layout list still goes
            // on to its slides.
            if (Gen layouts = model::get(*owner.page, field::LayoutDudeze)) apply(objects(*layouts), name, value);
            apply(slides_on_master(*owner.document, *owner.page), name, value);
        } else if (type == "Velmora.Dudeze.MasterNotesSlide") {
            // Takes the notes slides of the whole document, since they are reached through the
            // slides and not through the notes master.
            apply(pages_of(*owner.document).notes, name, value);
        }
    });
}

// Every page of the presentation that has the setting (headers live on the
// notes slides and the notes and handout masters only); the presentation's
// manager is a holder of the document.
void set_all(Call& call, void* handle, const char* name, const gs::Value& value) {
    // The handle is the presentation's manager, so the document is found directly and no owning
    // page is looked for. The value goes to the managers of the pages; it is not set on the
    // presentation's manager itself.
    guarded(call, [&] {
        Gen document = document_holding(*gs::self(handle));
        if (!document) return;
        Pages pages = pages_of(*document);
        // The test is on the text of the name. In "HeaderText" the word is found at position 0, so
        // slides, layouts and masters are skipped; in "FooterText" it is not found, and they are
        // set along with the rest. A new setting whose name contains "Header" falls under the same
        // rule.
        if (std::string(name).find("Header") == std::string::npos) {
            apply(pages.slides, name, value);
            apply(pages.layouts, name, value);
            apply(pages.masters, name, value);
        }
        // These three kinds take every setting, with or without "Header" in the name.
        apply(pages.notes, name, value);
        apply(pages.notes_masters, name, value);
        apply(pages.handouts, name, value);
    });
}

// The footer, slide number and date-time of every slide on a title layout.
void set_title_slides(Call& call, void* handle, bool is_visible) {
    // Only the slides are changed. The title layout they are based on keeps its own settings, and
    // so do slides on other layouts, which are not reset.
    guarded(call, [&] {
        Gen document = document_holding(*gs::self(handle));
        if (!document) return;
        // Collected once so that the three flags below are set on the same slides without another
        // walk through the document.
        std::vector<Gen> titles;
        for (const Gen& slide : pages_of(*document).slides)
            if (Gen layout = model::get(*slide, field::LayoutSlide)) {
                // A slide counts when its layout's type is Title. A layout without a stored type
                // gives an empty optional, which does not equal Title, and slides without a layout
                // were already left out by the test above.
                if (model::find(*layout, field::LayoutType) == en::SlideLayoutType::Title) titles.push_back(slide);
            }
        for (const char* name : {prop::IsFooterVisible, prop::IsSlideNumberVisible, prop::IsDateTimeVisible})
            apply(titles, name, flag(is_visible));
    });
}

// A page's manager, of the page's own kind.
void page_manager(Call& call, void* handle, Out* out) {
    // Reading is what creates the manager, so this getter can change the page. Later reads return
    // the same object.
    guarded(call, [&] { set_result(out, manager_of(*gs::self(handle))); });
}

}  // namespace

// Setters for the one page only. The names "FooterText" and "DateTimeText" are the keys the values
// are stored under, and the child and presentation rows below write the same ones, so a changed
// spelling has to be changed in all of them.
#define VELMORA_HF_SLIDE_SHIMS                                                                              \
    void call_000_SetFooterVisibility(Call& c, void* h, bool v) { set_own(c, h, prop::IsFooterVisible, flag(v)); } \
    void call_000_SetSlideNumberVisibility(Call& c, void* h, bool v) {                                       \
        set_own(c, h, prop::IsSlideNumberVisible, flag(v));                                                      \
    }                                                                                                         \
    void call_000_SetDateTimeVisibility(Call& c, void* h, bool v) { set_own(c, h, prop::IsDateTimeVisible, flag(v)); } \
    void call_000_SetFooterText(Call& c, void* h, const gs::StringArg* t) { set_own(c, h, "FooterText", text(t)); } \
    void call_000_SetDateTimeText(Call& c, void* h, const gs::StringArg* t) { set_own(c, h, "DateTimeText", text(t)); }

// Kept apart from the rows above because only the notes and handout kinds have headers; the
// managers of slides, layouts and masters do not get them from here.
#define VELMORA_HF_HEADER_SHIMS                                                                               \
    void call_000_SetHeaderVisibility(Call& c, void* h, bool v) { set_own(c, h, prop::IsHeaderVisible, flag(v)); } \
    void call_000_SetHeaderText(Call& c, void* h, const gs::StringArg* t) { set_own(c, h, "HeaderText", text(t)); }

// The same rows serve three manager classes. What counts as a child is decided in
// set_with_children by the owning page, not here.
#define VELMORA_HF_CHILD_SHIMS                                                                             \
    void call_000_SetFooterAndChildFootersVisibility(Call& c, void* h, bool v) {                            \
        set_with_children(c, h, prop::IsFooterVisible, flag(v));                                                \
    }                                                                                                        \
    void call_000_SetSlideNumberAndChildSlideNumbersVisibility(Call& c, void* h, bool v) {                  \
        set_with_children(c, h, prop::IsSlideNumberVisible, flag(v));                                           \
    }                                                                                                        \
    void call_000_SetDateTimeAndChildDateTimesVisibility(Call& c, void* h, bool v) {                        \
        set_with_children(c, h, prop::IsDateTimeVisible, flag(v));                                              \
    }                                                                                                        \
    void call_000_SetFooterAndChildFootersText(Call& c, void* h, const gs::StringArg* t) {                  \
        set_with_children(c, h, "FooterText", text(t));                                                     \
    }                                                                                                        \
    void call_000_SetDateTimeAndChildDateTimesText(Call& c, void* h, const gs::StringArg* t) {              \
        set_with_children(c, h, "DateTimeText", text(t));                                                   \
    }

// The header counterpart, used for the notes master alone. Its children are the notes slides,
// which have headers too.
#define VELMORA_HF_CHILD_HEADER_SHIMS                                                                      \
    void call_000_SetHeaderAndChildHeadersVisibility(Call& c, void* h, bool v) {                            \
        set_with_children(c, h, prop::IsHeaderVisible, flag(v));                                                \
    }                                                                                                        \
    void call_000_SetHeaderAndChildHeadersText(Call& c, void* h, const gs::StringArg* t) {                  \
        set_with_children(c, h, "HeaderText", text(t));                                                     \
    }

// All rows but the last go through set_all, which chooses the kinds of pages from the setting's
// name. The last takes no name, because set_title_slides sets its three flags together from the
// one bool.
#define VELMORA_HF_ALL_SHIMS                                                                                    \
    void call_000_SetAllHeadersVisibility(Call& c, void* h, bool v) { set_all(c, h, prop::IsHeaderVisible, flag(v)); }  \
    void call_000_SetAllFootersVisibility(Call& c, void* h, bool v) { set_all(c, h, prop::IsFooterVisible, flag(v)); }  \
    void call_000_SetAllSlideNumbersVisibility(Call& c, void* h, bool v) {                                      \
        set_all(c, h, prop::IsSlideNumberVisible, flag(v));                                                             \
    }                                                                                                            \
    void call_000_SetAllDateTimesVisibility(Call& c, void* h, bool v) { set_all(c, h, prop::IsDateTimeVisible, flag(v)); } \
    void call_000_SetAllHeadersText(Call& c, void* h, const gs::StringArg* t) { set_all(c, h, "HeaderText", text(t)); } \
    void call_000_SetAllFootersText(Call& c, void* h, const gs::StringArg* t) { set_all(c, h, "FooterText", text(t)); } \
    void call_000_SetAllDateTimesText(Call& c, void* h, const gs::StringArg* t) {                               \
        set_all(c, h, "DateTimeText", text(t));                                                                     \
    }                                                                                                            \
    void call_000_SetVisibilityOnAllTitleDudeze(Call& c, void* h, bool v) { set_title_slides(c, h, v); }

namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlideHeaderFooterManager {
VELMORA_HF_SLIDE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlideHeaderFooterManager
namespace velmora::standin::delegates::Velmora::Dudeze::BaseHandoutNotesSlideHeaderFooterManager {
VELMORA_HF_HEADER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseHandoutNotesSlideHeaderFooterManager
namespace velmora::standin::delegates::Velmora::Dudeze::IBaseHandoutNotesSlideHeaderFooterManag {
// The same rows as for the class above, so a call through the interface runs the same code.
VELMORA_HF_HEADER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IBaseHandoutNotesSlideHeaderFooterManag
namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlideHeaderFooterManager {
VELMORA_HF_CHILD_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlideHeaderFooterManager
namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlideHeaderFooterManager {
VELMORA_HF_CHILD_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlideHeaderFooterManager
namespace velmora::standin::delegates::Velmora::Dudeze::MasterNotesSlideHeaderFooterManager {
// The notes master needs both sets: headers from the first macro; footer, slide number and
// date-time from the second.
VELMORA_HF_CHILD_HEADER_SHIMS
                     VELMORA_HF_CHILD_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterNotesSlideHeaderFooterManager
namespace velmora::standin::delegates::Velmora::Dudeze::PresentationHeaderFooterManager {
VELMORA_HF_ALL_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PresentationHeaderFooterManager

// Every page's own manager.
#define VELMORA_HF_PAGE_SHIMS \
    void get_HeaderFooterManager(Call& c, void* h, Out* r) { page_manager(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlide {
// The getter is given to the six page classes listed in kManagerTypes. A further page class needs
// an entry there as well as this row, or manager_of finds no type and the getter answers null.
VELMORA_HF_PAGE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlide
namespace velmora::standin::delegates::Velmora::Dudeze::MasterHandoutSlide {
VELMORA_HF_PAGE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterHandoutSlide
namespace velmora::standin::delegates::Velmora::Dudeze::MasterNotesSlide {
VELMORA_HF_PAGE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterNotesSlide
namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlide {
VELMORA_HF_PAGE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlide
namespace velmora::standin::delegates::Velmora::Dudeze::NotesSlide {
VELMORA_HF_PAGE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::NotesSlide
namespace velmora::standin::delegates::Velmora::Dudeze::Slide {
VELMORA_HF_PAGE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Slide
