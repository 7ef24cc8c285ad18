// Zoom frames as .NET keeps them: a zoom's image and settings (with .NET's
// defaults until set), a slide zoom's target slide and a section zoom's
// target section (None once the target has left its presentation), and a
// summary zoom's sections, one per presentation section it shows, which
// follow the presentation's sections: a section removed from the
// presentation leaves every summary zoom.
#include <cmath>
#include <string>

#include "presentation/model/model.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/shapes/frames.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_shapes_frames_zoom_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::document_holding;
using velmora::standin::model::drop;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::property;
using velmora::standin::model::set_objects;

constexpr const char* kSections = prop::SummaryZoomCollection;
// Used both to create the collection and to register its refresher, so the two must name the same
// type.
constexpr const char* kCollectionType = "Velmora.Dudeze.SummaryZoomSectionCollection";
constexpr const char* kSectionType = "Velmora.Dudeze.SummaryZoomSection";
constexpr const char* kTarget = prop::TargetSection;
constexpr int32_t kPreview = static_cast<int32_t>(velmora::standin::enums::Velmora::Dudeze::ZoomImageType::Preview);
constexpr int32_t kGridLayout = static_cast<int32_t>(velmora::standin::enums::Velmora::Dudeze::ZoomLayout::GridLayout);

// `target` while it stands in a presentation, and in the one that holds
// `holder` when that is in one; else none.
Gen present(const gs::GenObject& holder, Gen target) {
    // Both checks go through the document that holds the object, so a target removed from its
    // presentation counts as absent even though the zoom still refers to it.
    if (!target) return nullptr;
    Gen document = document_holding(*target);
    if (!document) return nullptr;
    Gen own = document_holding(holder);
    // A holder outside a presentation accepts a target from whichever presentation holds it. Once
    // the holder is in presentation A, a target in presentation B is answered as none.
    return !own || own == document ? target : nullptr;
}

void target(Call& call, void* handle, const char* name, Out* out) {
    guarded(call, [&] {
        Gen zoom = gs::self(handle);
        // Filters the answer without clearing the property, so a target put back into the
        // presentation is shown again.
        set_result(out, present(*zoom, property(*zoom, name)));
    });
}

// The sections of the presentation that holds `object` (none outside one).
std::vector<Gen> presentation_sections(const gs::GenObject& object) {
    // Either step can come up empty: no document, or a document whose sections were not set. Both
    // give an empty list, so callers need no null check.
    Gen document = document_holding(object);
    Gen sections = document ? model::get(*document, field::Sections) : nullptr;
    return sections ? objects(*sections) : std::vector<Gen>{};
}

// The summary section that shows `section` (null: none).
Gen showing(const gs::GenObject& collection, const gs::GenObject* section) {
    // Compares by identity, so two sections with the same name stay distinct. The first match in
    // list order is returned.
    for (const Gen& item : objects(collection))
        if (property(*item, kTarget).get() == section) return item;
    return nullptr;
}

// Lays the sections out in a grid of near-square cells over the frame.
void lay_out(const gs::GenObject& frame, const std::vector<Gen>& sections) {
    // With no sections there would be zero columns, and the divisions below would divide by zero.
    if (sections.empty()) return;
    sh::Frame box = sh::frame_of(frame);
    // The column count is the square root rounded up, and the rows are as many as the sections
    // then fill. Five sections give 3 columns and (5 + 3 - 1) / 3 = 2 rows; three give 2 columns
    // and 2 rows.
    std::size_t columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(sections.size()))));
    std::size_t rows = (sections.size() + columns - 1) / columns;
    double width = box.width / static_cast<double>(columns), height = box.height / static_cast<double>(rows);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        sh::Frame cell;
        // Cells fill row by row from the top left. In a 300 by 200 frame with five sections each
        // cell is 100 by 100, and the last one (i = 4) goes to column 1, row 1, at an offset of
        // 100, 100. A short last row leaves its remaining cells empty.
        cell.x = box.x + width * static_cast<double>(i % columns);
        cell.y = box.y + height * static_cast<double>(i / columns);
        cell.width = width;
        cell.height = height;
        // Overwrites whatever frame the section had, so each new layout discards positions set on
        // single sections.
        sh::set_frame(*sections[i], cell);
    }
}

// The frame that owns a summary section collection.
gs::GenObject* frame_of_collection(const gs::GenObject& collection) { return collection.owner(); }

// Drops the summary sections whose presentation section has left the
// presentation, and lays the rest out again when any went.
std::vector<Gen> follow(gs::GenObject& collection) {
    // Works on copies of the list, so the collection is not changed while it is being walked.
    std::vector<Gen> all = objects(collection), kept;
    for (const Gen& item : all)
        if (present(collection, property(*item, kTarget))) kept.push_back(item);
    // The write and the new layout happen when something was dropped, not on every read; otherwise
    // merely looking at the collection would reset frames that were set on its sections.
    if (kept.size() != all.size()) {
        set_objects(collection, kept);
        // A collection without an owner still loses its stale sections, but has no box to lay the
        // rest out in.
        if (gs::GenObject* frame = frame_of_collection(collection)) lay_out(*frame, kept);
    }
    // Returned so that a caller about to change the list, such as add, can go on from it without
    // reading the items again.
    return kept;
}

// The runtime's views and enumerables of a summary zoom's sections see them up to date.
[[maybe_unused]] const bool kFollows = gs::register_items_refresher(kCollectionType, [](gs::GenObject& collection) { follow(collection); });

Gen new_section(const Gen& section) {
    // The section has no frame yet; lay_out gives it one when the caller places it among the
    // others.
    Gen item = gs::make_object(kSectionType);
    item->set(kTarget, ObjectPtr(section));
    return item;
}

Gen sections_of(gs::GenObject& frame) {
    // Taken before collection() creates the object, which would make the test false. It separates
    // a collection that was never made from one that is empty: the first is filled from the
    // presentation, the second stays empty.
    bool made = !property(frame, kSections);
    Gen collection_object = collection(frame, kSections, kCollectionType);
    if (made) {
        std::vector<Gen> items;
        for (const Gen& section : presentation_sections(frame)) items.push_back(new_section(section));
        set_objects(*collection_object, items);
        lay_out(frame, items);
    }
    // Drops sections that have left but adds none, so a section created in the presentation after
    // the first read appears here when it is added explicitly.
    follow(*collection_object);
    return collection_object;
}

// A section argument: a section of the presentation that holds the collection.
Gen section_argument(const gs::GenObject& collection, const gs::VariantArg* arg) {
    Gen section = required(arg, "section");
    // Uses the same test as follow, so an accepted section is not dropped at the next read while
    // it stays in the presentation. A collection outside a presentation accepts a section of any
    // presentation.
    if (!present(collection, section))
        throw DotNetException{"System.ArgumentException",
                              "The section does not belong to the presentation of this summary zoom."};
    return section;
}

// Groups the collection's shims and holds no state. The methods that look something up call follow
// first, so results and indexes refer to the list without stale entries.
struct Collection {
    static void add(Call& call, void* handle, const gs::VariantArg* arg, Out* out) {
        guarded(call, [&] {
            Gen collection_object = gs::self(handle);
            // Stale sections go before the argument is checked, so they are gone even when the
            // section is then refused.
            std::vector<Gen> items = follow(*collection_object);
            Gen section = section_argument(*collection_object, arg);
            Gen item = showing(*collection_object, section.get());
            // Adding a section that is already shown returns its existing entry and leaves the
            // list and the layout alone, which keeps one entry per section.
            if (!item) {
                item = new_section(section);
                items.push_back(item);
                // The list is written before the layout, which then covers old and new entries
                // alike. Going from four sections to five turns the grid from 2 by 2 into 3
                // columns by 2 rows.
                set_objects(*collection_object, items);
                if (gs::GenObject* frame = frame_of_collection(*collection_object)) lay_out(*frame, items);
            }
            set_result(out, item);
        });
    }
    static void get(Call& call, void* handle, const gs::VariantArg* arg, Out* out) {
        guarded(call, [&] {
            Gen collection_object = gs::self(handle);
            follow(*collection_object);
            // The argument is a section of the presentation, not a summary section; the result is
            // null when none shows it.
            set_result(out, showing(*collection_object, required(arg, "section").get()));
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* arg) {
        guarded(call, [&] {
            Gen collection_object = gs::self(handle);
            follow(*collection_object);
            // Removing a section that is not shown changes nothing and raises no error of its own.
            // The presentation's section itself stays.
            if (Gen item = showing(*collection_object, required(arg, "section").get())) {
                drop(*collection_object, item.get());
                if (gs::GenObject* frame = frame_of_collection(*collection_object))
                    lay_out(*frame, objects(*collection_object));
            }
        });
    }
    // Unlike get and remove, this takes a summary section, an item of the collection. Null gives
    // -1, and so does a failure, next to the error recorded in the call.
    static int32_t index_of(Call& call, void* handle, const gs::VariantArg* arg) {
        return guarded<int32_t>(call, -1, [&] {
            Gen collection_object = gs::self(handle);
            follow(*collection_object);
            Gen item = argument(arg);
            return static_cast<int32_t>(item ? position_of(*collection_object, item.get()) : -1);
        });
    }
    static void clear(Call& call, void* handle) {
        // Empties the items but keeps the collection object on the frame, so sections_of does not
        // fill it again from the presentation.
        guarded(call, [&] { set_objects(*gs::self(handle), {}); });
    }
    static int32_t item_at(Call& call, void* handle, int32_t index, Out* out, bool checked) {
        // The refresh must come before the index is used: if the first of three sections has left,
        // index 0 now means the former second one, and index 2 is past the end.
        int32_t status = guarded<int32_t>(call, 1, [&] {
            follow(*gs::self(handle));
            return 0;
        });
        // On failure the refresh's status is returned at once, so no item is read after an error.
        if (status) return status;
        return checked ? item(call, handle, index, out) : item_nocheck(call, handle, index, out);
    }
};

// A summary section's title: the one set, else its section's name.
PyObject* title(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr, [&] {
        Gen item = gs::self(handle);
        // Three cases are kept apart: a text that was set is returned, a title present without
        // text gives None, and a title never set falls through to the section's name.
        if (auto text = model::find(*item, of::SummaryZoomSection::Title)) return gs::make_str(call, *text);
        if (item->has(prop::Title)) return gs::py_none(call);
        Gen section = property(*item, kTarget);
        // Read from the section each time, so an unset title follows a renaming. Without a target
        // section the title is an empty string.
        return gs::make_str(call, section ? model::get(*section, of::Section::Name) : std::u16string());
    });
}

}  // namespace

namespace velmora::standin::shapes {
// Called for its effect; the collection it returns is not needed here.
void fill_summary(gen::GenObject& frame) { sections_of(frame); }
}  // namespace velmora::standin::shapes

namespace velmora::standin::delegates::Velmora::Dudeze::ZoomObject {
int32_t get_ImageType(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::ImageType, kPreview); }
// The fallback of 1 is true in the byte form in which the shim returns a bool.
uint8_t get_ShowBackground(Call& c, void* h) { return sh::value_or<uint8_t>(c, h, prop::ShowBackground, 1); }
void get_Image(Call& c, void* h, Out* r) { sh::held_object(c, h, prop::Image, r); }
float get_TransitionDuration(Call& c, void* h) { return sh::value_or<float>(c, h, prop::TransitionDuration, 1.0f); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ZoomObject

namespace velmora::standin::delegates::Velmora::Dudeze::ZoomFrame {
void get_TargetSlide(Call& c, void* h, Out* r) { target(c, h, prop::TargetSlide, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ZoomFrame

namespace velmora::standin::delegates::Velmora::Dudeze::SectionZoomFrame {
void get_TargetSection(Call& c, void* h, Out* r) { target(c, h, kTarget, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SectionZoomFrame

namespace velmora::standin::delegates::Velmora::Dudeze::SummaryZoomFrame {
int32_t get_Layout(Call& c, void* h) { return sh::value_or<int32_t>(c, h, prop::Layout, kGridLayout); }
void get_SummaryZoomCollection(Call& c, void* h, Out* r) {
    // Also makes and fills the collection for a frame that did not go through fill_summary.
    guarded(c, [&] { set_result(r, sections_of(*gs::self(h))); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SummaryZoomFrame

namespace velmora::standin::delegates::Velmora::Dudeze::SummaryZoomSection {
PyObject* get_Title(Call& c, void* h) { return title(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SummaryZoomSection

namespace velmora::standin::delegates::Velmora::Dudeze::SummaryZoomSectionCollection {
void call_000_AddSummaryZoomSection(Call& c, void* h, const gs::VariantArg* s, Out* r) { Collection::add(c, h, s, r); }
int32_t call_000_IndexOf(Call& c, void* h, const gs::VariantArg* s) { return Collection::index_of(c, h, s); }
void call_000_RemoveSummaryZoomSection(Call& c, void* h, const gs::VariantArg* s) { Collection::remove(c, h, s); }
void call_000_GetSummarySection(Call& c, void* h, const gs::VariantArg* s, Out* r) { Collection::get(c, h, s, r); }
void call_000_Clear(Call& c, void* h) { Collection::clear(c, h); }
// This entry and the next refresh the list in the same way; they differ in whether item or
// item_nocheck then fetches the element.
int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* r) { return Collection::item_at(c, h, i, r, true); }
int32_t btp_SqGetItemNoCheck(Call& c, void* h, int32_t i, Out* r) { return Collection::item_at(c, h, i, r, false); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SummaryZoomSectionCollection
