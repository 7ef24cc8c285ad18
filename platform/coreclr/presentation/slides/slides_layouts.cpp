// Layouts and masters as .NET keeps them: every layout belongs to one master
// and is listed in the presentation's layouts too; a layout or master that
// slides use cannot be removed; clones of masters bring copies of their
// layouts.
#include <algorithm>
#include <string>

#include "presentation/calls/call_rows.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "gen_slides_masters_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::copy_of;
using velmora::standin::model::document_holding;
using velmora::standin::model::drop;
using velmora::standin::model::master_of;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::property;
using velmora::standin::model::set_objects;
using velmora::standin::model::slides_on_layout;
using velmora::standin::model::slides_on_master;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

constexpr const char* kLayoutType = "Velmora.Dudeze.LayoutSlide";
constexpr const char* kMasterLayouts = "Velmora.Dudeze.MasterLayoutSlideCollection";

// Used where the work needs the presentation, as in removing, adding or cloning, so an object
// outside a presentation ends in an InvalidOperationException. The getters call document_holding
// instead and treat a null result as an ordinary answer.
Gen document_of(const gs::GenObject& part) {
    Gen document = document_holding(part);
    if (!document) throw DotNetException{"System.InvalidOperationException", "The object is not part of a presentation."};
    return document;
}

// Callers dereference the result directly. Code that only wants to look at an existing collection
// reads field::LayoutDudeze through model::get and tests it for null instead.
Gen layouts_of(gs::GenObject& master) { return collection(master, prop::LayoutDudeze, kMasterLayouts); }
Gen global_layouts(gs::GenObject& document) {
    return collection(document, prop::LayoutDudeze, "Velmora.Dudeze.GlobalLayoutSlideCollection");
}
Gen masters_of(gs::GenObject& document) { return collection(document, prop::Masters, "Velmora.Dudeze.MasterSlideCollection"); }

// Adds a layout to a master at `index` (-1: at the end) and to the presentation's layouts.
void place_layout(gs::GenObject& document, gs::GenObject& master, const Gen& layout, int32_t index = -1) {
    // The index counts within the master's own layouts; the presentation's list is appended to
    // whatever the index is. With both lists at [A, B], placing C at 0 gives [C, A, B] in the
    // master and [A, B, C] in the presentation.
    Gen layouts = layouts_of(master);
    // The sign is tested before the cast, because -1 turned into size_t would be a huge position
    // rather than the end.
    layouts->insert_item(index < 0 ? layouts->item_count() : static_cast<std::size_t>(index), ObjectPtr(layout));
    global_layouts(document)->add_item(ObjectPtr(layout));
}

// Takes a layout out of its master and of the presentation's layouts;
// PptxEditException while slides use it.
void remove_layout(gs::GenObject& document, const gs::GenObject& layout) {
    // The usage test comes before both drops, so a refused removal leaves the master's list and
    // the presentation's list as they were, still agreeing with each other.
    if (!slides_on_layout(document, layout).empty()) in_use("layout slide");
    // A layout that no master lists skips this step and is still taken out of the presentation's
    // list below. The layout arrives by reference, so the caller has to keep it alive while the
    // two collections let go of it.
    if (Gen master = master_of(document, layout)) drop(*layouts_of(*master), &layout);
    drop(*global_layouts(document), &layout);
}

// The result belongs to no master and no presentation until place_layout is called on it. The type
// is widened to int64_t, the same width by_type compares with.
Gen new_layout(int8_t type, const gs::StringArg* name) {
    auto layout = gs::make_object(kLayoutType);
    model::set(*layout, field::LayoutType, static_cast<int64_t>(type));
    model::set(*layout, of::LayoutSlide::Name, gs::text_of(name));
    return layout;
}

// A copy of a layout placed under `master`.
Gen clone_layout(gs::GenObject& document, const gs::GenObject& source, gs::GenObject& master, int32_t index = -1) {
    // The source is only read, so it may sit under another master or in another presentation; the
    // copy is what gets listed under the given master.
    Gen clone = copy_of(source);
    place_layout(document, master, clone, index);
    return clone;
}

// A copy of a master with copies of its layouts, added to `document`.
Gen clone_master(gs::GenObject& document, const gs::GenObject& source, int32_t index) {
    // The copy already carries its own layout collection, so its layouts are not placed one by one
    // as place_layout would do. What is left is to list the master among the masters and its
    // layouts in the presentation's list.
    Gen master = copy_of(source);
    Gen masters = masters_of(document);
    masters->insert_item(index < 0 ? masters->item_count() : static_cast<std::size_t>(index), ObjectPtr(master));
    // Without this step the copied layouts would be reachable through their master but absent from
    // the presentation's layouts, and the two views would disagree.
    for (const Gen& layout : objects(*layouts_of(*master))) global_layouts(document)->add_item(ObjectPtr(layout));
    // A source outside any presentation gives a null here, and a source from the same presentation
    // gives the same address; both skip the block.
    if (Gen from = model::document_holding(source); from && from.get() != &document) {
        // from another presentation: the master and its layouts relate their copies, no other page
        Gen source_layouts = model::get(source, field::LayoutDudeze);
        // A source without a layout collection gives an empty list, and the loop in the callback
        // then matches nothing.
        std::vector<Gen> was = source_layouts ? objects(*source_layouts) : std::vector<Gen>{};
        // Old and new layouts are paired by position, which relies on the copy keeping the order
        // of the source's layouts. The loop stops at the shorter of the two lists.
        std::vector<Gen> now = objects(*layouts_of(*master));
        // The callback maps a page of the source presentation to its copy. With source layouts
        // [L1, L2] and copies [C1, C2], asking for L2 compares addresses, matches at i = 1 and
        // returns C2.
        model::rename_kept_pages(*master, *from, [&](const gs::GenObject& page) -> Gen {
            if (&page == &source) return master;
            for (std::size_t i = 0; i < was.size() && i < now.size(); ++i)
                if (&page == was[i].get()) return now[i];
            // A null answer means the page has no copy here, which is the case for slides, other
            // masters and their layouts.
            return nullptr;
        });
    }
    return master;
}

void remove_master(gs::GenObject& document, const gs::GenObject& master) {
    // Tested before anything changes, so a master in use keeps its place and its layouts stay
    // listed in the presentation.
    if (!slides_on_master(document, master).empty()) in_use("master slide");
    // The layouts go from the presentation's list along with their master, but stay in the
    // master's own collection, so the removed master object still has them. The collection is read
    // through model::get because a master may have none.
    if (Gen layouts = model::get(master, field::LayoutDudeze))
        for (const Gen& layout : objects(*layouts)) drop(*global_layouts(document), layout.get());
    drop(*masters_of(document), &master);
}

// The master whose layout collection `layouts` is.
Gen owner_of_layouts(gs::GenObject& document, const gs::GenObject& layouts) {
    // The collection is recognised by address, not by content, so two masters with equal or empty
    // layout lists are not confused. A master without a layout collection gives a null address,
    // which matches nothing.
    for (const Gen& master : objects(*masters_of(document)))
        if (model::get(*master, field::LayoutDudeze).get() == &layouts) return master;
    throw DotNetException{"System.InvalidOperationException", "The layout collection belongs to no master."};
}

}  // namespace

namespace velmora::standin::slides {
// Makes the file-local clone_master available to other sources, with -1 to append the copy after
// the existing masters.
Gen add_master_copy(gen::GenObject& document, const gen::GenObject& master) { return clone_master(document, master, -1); }
}  // namespace velmora::standin::slides

namespace {

// ---------------------------------------------------------------- layout slides

struct LayoutShims {
    static void remove(Call& call, void* handle) {
        guarded(call, [&] {
            auto layout = gs::self(handle);
            remove_layout(*document_of(*layout), *layout);
        });
    }
    static void* depending(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&] {
            auto layout = gs::self(handle);
            // A layout outside a presentation has no slides depending on it, so the answer is an
            // empty array rather than the exception document_of would raise.
            Gen document = document_holding(*layout);
            return slide_array(call, document ? slides_on_layout(*document, *layout) : std::vector<Gen>{});
        });
    }
    static uint8_t has_depending(Call& call, void* handle) {
        return guarded<uint8_t>(call, 0, [&] {
            auto layout = gs::self(handle);
            Gen document = document_holding(*layout);
            // The null test runs first and short-circuits, so a layout outside a presentation
            // yields 0 without dereferencing the document. The bool is then narrowed to a byte of
            // 0 or 1.
            return static_cast<uint8_t>(document && !slides_on_layout(*document, *layout).empty());
        });
    }
    static void master(Call& call, void* handle, Out* out) {
        guarded(call, [&] {
            auto layout = gs::self(handle);
            Gen document = document_holding(*layout);
            // Inside a presentation the answer is worked out from the masters' layout collections,
            // and the stored MasterSlide field is not consulted. The field counts only for a
            // layout outside a presentation, where set_master writes it.
            set_result(out, document ? master_of(*document, *layout) : model::get(*layout, field::MasterSlide));
        });
    }
    // Moves the layout under another master of its presentation.
    static void set_master(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] {
            auto layout = gs::self(handle);
            Gen target = required(value, "value");
            Gen document = document_holding(*layout);
            // With no presentation there are no collections to move between, so the master is just
            // remembered in the field that the getter reads in the same situation.
            if (!document) {
                model::set(*layout, field::MasterSlide, ObjectPtr(target));
                return;
            }
            // This also refuses a master outside any presentation, since its null document differs
            // from the layout's. The check precedes the drop below; otherwise a refused move would
            // leave the layout under no master.
            if (document_holding(*target) != document)
                throw DotNetException{"System.ArgumentException", "The master slide belongs to another presentation."};
            // Only the masters' collections change. The presentation's own layout list stays
            // untouched, because the layout remains in the same presentation and is already listed
            // there.
            if (Gen old = master_of(*document, *layout)) drop(*layouts_of(*old), layout.get());
            layouts_of(*target)->add_item(ObjectPtr(layout));
        });
    }
};

// ---------------------------------------------------------------- layout collections

struct LayoutCollectionShims {
    static void by_type(Call& call, void* handle, int8_t type, Out* out) {
        guarded(call, [&] {
            Gen found;
            // The first layout of the wanted type in collection order wins when several share it.
            // If none matches, found stays empty and is handed back as the result.
            for (const Gen& layout : objects(*gs::self(handle))) {
                if (model::find(*layout, field::LayoutType) == int64_t{type}) {
                    found = layout;
                    break;
                }
            }
            set_result(out, found);
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] {
            auto layouts = gs::self(handle);
            Gen layout = required(value, "value");
            // A layout that is not in this collection is ignored without an error, even if slides
            // use it. Past this point remove_layout takes it out of both lists, whichever of them
            // the call came through.
            if (position_of(*layouts, layout.get()) < 0) return;
            remove_layout(*document_of(*layouts), *layout);
        });
    }
    static void remove_unused(Call& call, void* handle) {
        guarded(call, [&] {
            auto layouts = gs::self(handle);
            Gen document = document_of(*layouts);
            // Usage is tested here as well as inside remove_layout: calling that on a layout in
            // use would raise the error and end the sweep before the remaining layouts were looked
            // at.
            for (const Gen& layout : objects(*layouts))
                if (slides_on_layout(*document, *layout).empty()) remove_layout(*document, *layout);
        });
    }
    // The presentation's layouts: a copy under the source's master (or another).
    static void global_clone(Call& call, void* handle, const gs::VariantArg* source, const gs::VariantArg* master,
                             Out* out) {
        guarded(call, [&] {
            Gen document = document_of(*gs::self(handle));
            Gen layout = required(source, "sourceLayout");
            // A null pointer means the overload without a master was called, so required is not
            // consulted and the choice falls to the steps below.
            Gen target = master ? required(master, "destMaster") : nullptr;
            // Without a given master, a source from this presentation is copied under its own
            // master. A source from elsewhere, or from no presentation, leaves target null,
            // because its master would not be one of this presentation's.
            if (!target) target = document_holding(*layout) == document ? master_of(*document, *layout) : nullptr;
            if (!target) {
                std::vector<Gen> masters = objects(*masters_of(*document));
                if (masters.empty()) throw DotNetException{"Velmora.Dudeze.PptxEditException", "The presentation has no master."};
                // The last resort is the first master. Cloning a foreign layout into a
                // presentation with masters [M1, M2] puts the copy under M1.
                target = masters.front();
            }
            set_result(out, clone_layout(*document, *layout, *target));
        });
    }
    static void global_add(Call& call, void* handle, const gs::VariantArg* master, int8_t type,
                           const gs::StringArg* name, Out* out) {
        guarded(call, [&] {
            Gen document = document_of(*gs::self(handle));
            Gen target = required(master, "master");
            Gen layout = new_layout(type, name);
            // No index is passed, so the new layout goes to the end of the master's layouts as
            // well as the presentation's.
            place_layout(*document, *target, layout);
            set_result(out, layout);
        });
    }
    // One master's layouts.
    static void master_clone(Call& call, void* handle, int32_t index, bool at, const gs::VariantArg* source, Out* out) {
        guarded(call, [&] {
            auto layouts = gs::self(handle);
            Gen document = document_of(*layouts);
            Gen layout = required(source, "sourceLayout");
            // The index is checked before it is passed on, because place_layout reads a negative
            // value as "at the end". The item count itself is a valid place for an insertion,
            // hence the true. When at is false the index is ignored.
            if (at) check_index(index, layouts->item_count(), true);
            // The call arrives on the collection, while clone_layout needs the master, so the
            // owner is looked up by the collection's identity. A collection that no master of the
            // presentation holds raises InvalidOperationException.
            set_result(out, clone_layout(*document, *layout, *owner_of_layouts(*document, *layouts), at ? index : -1));
        });
    }
    static void master_add(Call& call, void* handle, int32_t index, bool at, int8_t type, const gs::StringArg* name,
                           Out* out) {
        guarded(call, [&] {
            auto layouts = gs::self(handle);
            Gen document = document_of(*layouts);
            if (at) check_index(index, layouts->item_count(), true);
            Gen layout = new_layout(type, name);
            // The owner is found before place_layout changes anything, so a collection without a
            // master leaves the presentation's list without a stray new layout.
            place_layout(*document, *owner_of_layouts(*document, *layouts), layout, at ? index : -1);
            set_result(out, layout);
        });
    }
    static void master_remove_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            auto layouts = gs::self(handle);
            std::vector<Gen> own = objects(*layouts);
            // Unlike an insertion, a removal needs an existing item, so the count itself is not a
            // valid index. The check has to come before own[index], which does no bounds checking.
            check_index(index, own.size(), false);
            remove_layout(*document_of(*layouts), *own[index]);
        });
    }
    static void master_reorder(Call& call, void* handle, int32_t index, const gs::VariantArg* value) {
        guarded(call, [&] {
            auto layouts = gs::self(handle);
            Gen layout = required(value, "layoutSlide");
            std::vector<Gen> own = objects(*layouts);
            check_index(index, own.size(), false);
            // Layouts are compared as pointers, so the layout itself has to be in this collection;
            // a copy with the same content does not count.
            auto at = std::find(own.begin(), own.end(), layout);
            if (at == own.end())
                throw DotNetException{"System.ArgumentException", "The layout slide is not in the collection."};
            own.erase(at);
            // The index is the layout's final position, counted after it was taken out. Moving A
            // to 2 in [A, B, C] first leaves [B, C], then gives [B, C, A]. As the index is below
            // the old size, it is at most the end of the shortened list.
            own.insert(own.begin() + index, layout);
            // The reordering was done on a separate vector, so the collection changes only here,
            // after the checks. The presentation's layout list keeps its own order.
            set_objects(*layouts, own);
        });
    }
};

// ---------------------------------------------------------------- masters

struct MasterShims {
    static void* depending(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&] {
            auto master = gs::self(handle);
            Gen document = document_holding(*master);
            // As with layouts, a master outside a presentation reports an empty array instead of
            // failing.
            return slide_array(call, document ? slides_on_master(*document, *master) : std::vector<Gen>{});
        });
    }
    static uint8_t has_depending(Call& call, void* handle) {
        return guarded<uint8_t>(call, 0, [&] {
            auto master = gs::self(handle);
            Gen document = document_holding(*master);
            return static_cast<uint8_t>(document && !slides_on_master(*document, *master).empty());
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] {
            auto masters = gs::self(handle);
            Gen master = required(value, "value");
            // A master from another collection is passed over quietly, before the usage test in
            // remove_master could raise an error for it.
            if (position_of(*masters, master.get()) < 0) return;
            remove_master(*document_of(*masters), *master);
        });
    }
    static void remove_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            auto masters = gs::self(handle);
            std::vector<Gen> all = objects(*masters);
            check_index(index, all.size(), false);
            // The vector keeps its own entry for the master while remove_master drops it from the
            // collection, since that function takes it by reference and uses it until its last
            // line.
            remove_master(*document_of(*masters), *all[index]);
        });
    }
    static void remove_unused(Call& call, void* handle, bool ignore_preserve) {
        guarded(call, [&] {
            auto masters = gs::self(handle);
            Gen document = document_of(*masters);
            for (const Gen& master : objects(*masters)) {
                // A master marked Preserve is kept unless ignore_preserve is set; one that slides
                // use is kept in either case. So an unused, preserved master stays with false and
                // goes with true. Skipping used masters here also keeps remove_master from raising
                // an error midway.
                if ((model::get(*master, field::Preserve) && !ignore_preserve) || !slides_on_master(*document, *master).empty()) continue;
                remove_master(*document, *master);
            }
        });
    }
    static void clone(Call& call, void* handle, int32_t index, bool at, const gs::VariantArg* source, Out* out) {
        guarded(call, [&] {
            auto masters = gs::self(handle);
            Gen master = required(source, "sourceMaster");
            if (at) check_index(index, masters->item_count(), true);
            // Without a position the -1 makes clone_master append. The checked index applies to
            // the list of masters; the copied layouts go to the end of the presentation's layouts
            // in either case.
            set_result(out, clone_master(*document_of(*masters), *master, at ? index : -1));
        });
    }
};

}  // namespace

// The shims are macros so that their bodies can be expanded inside the namespace of the .NET class
// they serve. Names such as call_000_Remove recur for several classes and are kept apart by that
// namespace alone.
#define VELMORA_LAYOUT_SLIDE_SHIMS                                                                           \
    void call_000_Remove(Call& c, void* h) { LayoutShims::remove(c, h); }                                    \
    void* call_000_GetDependingDudeze(Call& c, void* h) { return LayoutShims::depending(c, h); }             \
    uint8_t get_HasDependingDudeze(Call& c, void* h) { return LayoutShims::has_depending(c, h); }            \
    void get_MasterSlide(Call& c, void* h, Out* r) { LayoutShims::master(c, h, r); }                          \
    void set_MasterSlide(Call& c, void* h, const gs::VariantArg* v) { LayoutShims::set_master(c, h, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlide {
VELMORA_LAYOUT_SLIDE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlide

#define VELMORA_LAYOUT_COLLECTION_SHIMS                                                                      \
    void call_000_GetByType(Call& c, void* h, int8_t t, Out* r) { LayoutCollectionShims::by_type(c, h, t, r); } \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { LayoutCollectionShims::remove(c, h, v); } \
    void call_000_RemoveUnused(Call& c, void* h) { LayoutCollectionShims::remove_unused(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlideCollection {
VELMORA_LAYOUT_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LayoutSlideCollection
namespace velmora::standin::delegates::Velmora::Dudeze::ILayoutSlideCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ILayoutSlideCollection

// The number in the name separates overloads: call_000_AddClone passes a null master pointer,
// which lets global_clone choose one, and call_001_AddClone passes the caller's.
#define VELMORA_GLOBAL_LAYOUT_SHIMS                                                                          \
    void call_000_AddClone(Call& c, void* h, const gs::VariantArg* s, Out* r) {                              \
        LayoutCollectionShims::global_clone(c, h, s, nullptr, r);                                            \
    }                                                                                                        \
    void call_001_AddClone(Call& c, void* h, const gs::VariantArg* s, const gs::VariantArg* m, Out* r) {     \
        LayoutCollectionShims::global_clone(c, h, s, m, r);                                                  \
    }                                                                                                        \
    void call_000_Add(Call& c, void* h, const gs::VariantArg* m, int8_t t, const gs::StringArg* n, Out* r) { \
        LayoutCollectionShims::global_add(c, h, m, t, n, r);                                                 \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::GlobalLayoutSlideCollection {
VELMORA_GLOBAL_LAYOUT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GlobalLayoutSlideCollection

// Add and Insert share master_add. Add passes at as false, so its 0 is a filler and the layout
// goes to the end; Insert passes true, and its index is checked and used.
#define VELMORA_MASTER_LAYOUT_SHIMS                                                                               \
    VELMORA_SLIDES_CLONE_ROWS(LayoutCollectionShims::master_clone)                                                \
    void call_000_Add(Call& c, void* h, int8_t t, const gs::StringArg* n, Out* r) {                               \
        LayoutCollectionShims::master_add(c, h, 0, false, t, n, r);                                               \
    }                                                                                                             \
    void call_000_Insert(Call& c, void* h, int32_t i, int8_t t, const gs::StringArg* n, Out* r) {                 \
        LayoutCollectionShims::master_add(c, h, i, true, t, n, r);                                                \
    }                                                                                                             \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { LayoutCollectionShims::master_remove_at(c, h, i); }     \
    void call_000_Reorder(Call& c, void* h, int32_t i, const gs::VariantArg* l) {                                 \
        LayoutCollectionShims::master_reorder(c, h, i, l);                                                        \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::MasterLayoutSlideCollection {
VELMORA_MASTER_LAYOUT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterLayoutSlideCollection

#define VELMORA_MASTER_SLIDE_SHIMS                                                                 \
    void* call_000_GetDependingDudeze(Call& c, void* h) { return MasterShims::depending(c, h); }   \
    uint8_t get_HasDependingDudeze(Call& c, void* h) { return MasterShims::has_depending(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlide {
VELMORA_MASTER_SLIDE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlide

// The flag of RemoveUnused arrives in remove_unused as ignore_preserve, so true widens the sweep
// to masters marked Preserve.
#define VELMORA_MASTER_COLLECTION_SHIMS                                                                        \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { MasterShims::remove(c, h, v); }          \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { MasterShims::remove_at(c, h, i); }                   \
    void call_000_RemoveUnused(Call& c, void* h, bool p) { MasterShims::remove_unused(c, h, p); }             \
    VELMORA_SLIDES_CLONE_ROWS(MasterShims::clone)
namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlideCollection {
VELMORA_MASTER_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MasterSlideCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IMasterSlideCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IMasterSlideCollection
