// The slide collection of a presentation as .NET keeps it: slides added on a
// layout take the layout's shapes, clones copy their shapes and notes (from
// this or another presentation), slides are inserted, removed and moved, and
// every change renumbers the slides. A slide removes itself from its
// presentation, is its own slide and equals only itself.
#include <algorithm>
#include <functional>
#include <vector>

#include "runtime/generic.h"
#include "drawing/images/image_files.h"
#include "presentation/document/pdf_pages.h"
#include "presentation/document/presentation_model.h"
#include "presentation/import/slide_import.h"
#include "presentation/import/resolvers.h"
#include "presentation/slides/slides_placeholders.h"
#include "presentation/calls/call_rows.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace generic = velmora::standin::generic;
namespace drawing = velmora::standin::drawing;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::copy_of;
using velmora::standin::model::document_holding;
using velmora::standin::model::master_of;
using velmora::standin::model::object_of;
using velmora::standin::model::objects;
using velmora::standin::model::property;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using Collection = Gen;
using Slides = Items;

// Used by new_slide and by the branch of import_slides that has no layout, so both make objects of
// the same .NET type.
constexpr const char* kSlideType = "Velmora.Dudeze.Slide";
// 64 << 20 is 67,108,864 bytes. from_html hands it to entity_bytes_within anew for each image it
// loads.
constexpr std::size_t kMaxImportedImageBytes = 64u << 20;  // an image an HTML document refers to

Collection collection_of(void* handle) { return gs::self(handle); }

// The cast gives null for a null object and for one that is not a GenObject, so a caller that
// cannot rule these out has to handle null.
Gen as_gen(const ObjectPtr& object) { return std::dynamic_pointer_cast<gs::GenObject>(object); }

// Slide numbers follow the order of the collection (from `from` on).
void renumber(gs::GenObject& collection, std::size_t from = 0) {
    // The loop ends when item() reports nothing at i, so a `from` at or past the end changes
    // nothing. An entry without an object is passed over but still takes up a number: the slide at
    // index 4 gets number 5 whatever stands before it.
    gs::Value item;
    for (std::size_t i = from; collection.item(i, item); ++i)
        if (auto slide = object_of(item)) model::set(*slide, field::SlideNumber, static_cast<int64_t>(i + 1));
}

// Replaces the whole list, as move_to needs. A move can shift slides on both sides of the target
// index, so the numbering starts again from the first slide instead of from one index.
void store(gs::GenObject& collection, Slides slides) {
    collection.set_items(std::move(slides));
    renumber(collection);
}

// Puts a slide in at `index` (the end when null).
void put(gs::GenObject& collection, const std::size_t* index, const Gen& slide) {
    // The end is worked out before the insertion, while item_count() is still the index of the new
    // last place. Slides before `at` keep their numbers: putting one in at index 1 of three gives
    // it number 2, and the former 2 and 3 become 3 and 4.
    std::size_t at = index ? *index : collection.item_count();
    collection.insert_item(at, ObjectPtr(slide));
    renumber(collection, at);
}

// After the erase, the slide that followed the removed one sits at `index` itself, so numbering
// resumes there. Taking out the last slide leaves nothing to renumber. The index has to be valid
// already: callers pass one that check_index accepted or find_item returned. The removed slide's
// own SlideNumber is not touched.
void take_out(gs::GenObject& collection, std::size_t index) {
    collection.erase_item(index);
    renumber(collection, index);
}

// Compares object identity, not content, so a clone is never found in place of its source. The
// result is signed to leave room for -1, which must be tested before it is cast to an index.
std::ptrdiff_t position_of(const Slides& slides, const gs::GenObject* slide) {
    for (std::size_t i = 0; i < slides.size(); ++i)
        if (object_of(slides[i]).get() == slide) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// A new slide on a layout: copies of the layout's placeholders are its own.
std::shared_ptr<gs::GenObject> new_slide(const std::shared_ptr<gs::GenObject>& layout) {
    // The slide refers to the layout itself and does not copy it; only the shapes are made anew,
    // and Shapes stays unset when slide_placeholders gives none. The slide has no number and
    // belongs to no collection yet: the caller has to insert it and renumber.
    auto slide = gs::make_object(kSlideType);
    model::set(*slide, field::LayoutSlide, ObjectPtr(layout));
    if (Gen shapes = slide_placeholders(*layout)) model::set(*slide, field::Shapes, ObjectPtr(shapes));
    return slide;
}

// The layout of `master` a clone of `source` goes onto: the one of the same
// name as the source's layout; else, when allowed, a copy of that layout
// added to the master.
std::shared_ptr<gs::GenObject> layout_on_master(const gs::GenObject& source, gs::GenObject& master, bool allow_missing) {
    // `wanted` is null for a source slide without a layout. No layout of the master can then
    // match, so the call ends in the exception or, when allowed, in a plain new layout.
    auto wanted = model::get(source, field::LayoutSlide);
    auto wanted_name = wanted ? model::find(*wanted, of::LayoutSlide::Name) : std::nullopt;
    auto layouts = model::get(master, field::LayoutDudeze);
    // A master without a layout collection gets one, stored on the master before it is filled, so
    // that the layout added further down belongs to the master and not to a loose list.
    if (!layouts) {
        layouts = gs::make_object("Velmora.Dudeze.MasterLayoutSlideCollection");
        model::set(master, field::LayoutDudeze, ObjectPtr(layouts));
    }
    // The first layout with the same name wins; the layout type plays no part here, unlike in
    // layout_for_import. The names are compared as optionals, so a source layout that has no name
    // matches a layout that has none either.
    for (const auto& item : layouts->items()) {
        auto layout = object_of(item);
        if (layout && wanted && model::find(*layout, of::LayoutSlide::Name) == wanted_name) return layout;
    }
    if (!allow_missing)
        throw DotNetException{"Velmora.Dudeze.PptxEditException",
                              "The destination master has no layout slide matching the source slide's layout."};
    // The master receives a copy because the source's layout still belongs to its own master. The
    // copy keeps the name, so a later clone of a slide on that layout is meant to find it by name
    // in the loop above and not add another.
    auto layout = wanted ? as_gen(wanted->clone()) : gs::make_object("Velmora.Dudeze.LayoutSlide");
    layouts->add_item(ObjectPtr(layout));
    return layout;
}

// The layout of `document` a clone of a slide on `layout` of another
// presentation goes onto: its layout of the same name and type, else the copy
// of `layout` that a copy of its master brings into `document`.
std::shared_ptr<gs::GenObject> layout_for_import(gs::GenObject& document, const gs::GenObject& layout) {
    // Searches the masters in order and returns the first layout that agrees in both name and
    // type, leaving `document` unchanged. A field absent on both sides counts as equal. Only when
    // this search fails is a whole master brought over.
    Gen masters = model::get(document, field::Masters);
    for (const Gen& master : masters ? objects(*masters) : std::vector<Gen>{}) {
        Gen layouts = model::get(*master, field::LayoutDudeze);
        for (const Gen& own : layouts ? objects(*layouts) : std::vector<Gen>{})
            if (model::find(*own, of::LayoutSlide::Name) == model::find(layout, of::LayoutSlide::Name) &&
                model::find(*own, field::LayoutType) == model::find(layout, field::LayoutType))
                return own;
    }
    // The master is looked up in the presentation that holds the layout, since a layout is tied to
    // its master only through the master's list of layouts here. A layout held by no presentation
    // has no master to copy and ends in the exception.
    Gen source_document = document_holding(layout);
    Gen source_master = source_document ? master_of(*source_document, layout) : nullptr;
    if (!source_master)
        throw DotNetException{"Velmora.Dudeze.PptxEditException", "The source slide's layout belongs to no master."};
    Gen source_layouts = model::get(*source_master, field::LayoutDudeze);
    // The copied layout is a different object and cannot be found by identity, so its position
    // stands in for it: the layout at index 3 of the source master is taken as index 3 of the
    // copy. This relies on add_master_copy keeping the layouts in order.
    std::ptrdiff_t at = source_layouts ? velmora::standin::model::position_of(*source_layouts, &layout) : -1;
    // From here on `document` has changed: it has gained a master. This is why the search for an
    // existing layout comes first; importing a second slide on the same layout can then reuse the
    // one brought in by the first.
    Gen copy = add_master_copy(document, *source_master);
    Gen copies = model::get(*copy, field::LayoutDudeze);
    std::vector<Gen> copied = copies ? objects(*copies) : std::vector<Gen>{};
    // Covers a layout not found in its master's list (-1) as well as a copy with fewer layouts
    // than that position needs, so the index below is in range.
    if (at < 0 || static_cast<std::size_t>(at) >= copied.size())
        throw DotNetException{"Velmora.Dudeze.PptxEditException", "The source slide's layout belongs to no master."};
    return copied[static_cast<std::size_t>(at)];
}

// Says where a clone goes. With both pointers null the clone keeps its source's layout, or gets an
// imported one if it comes from another presentation. Callers set at most one of the two, and
// allow_missing is read only along with `master`. They fill the struct by position, so the order
// of the fields matters.
struct CloneTarget {
    std::shared_ptr<gs::GenObject> layout;
    std::shared_ptr<gs::GenObject> master;
    bool allow_missing = false;
};

// A clone from another presentation relates, of the pages its source's
// kept parts and markup name, the clone itself (and its notes), its layout
// and master in their stead, and none of the others (they are not here).
void rename_cloned_pages(gs::GenObject& document, const gs::GenObject& source_document, const gs::GenObject& source,
                         gs::GenObject& clone) {
    // The clone's layout is read from the clone, so this has to run after insert_clone has settled
    // it. Read earlier, own_layout would still be the source's layout and the pages would be
    // related to the other presentation.
    Gen layout = model::get(source, field::LayoutSlide), own_layout = model::get(clone, field::LayoutSlide);
    Gen master = layout ? master_of(source_document, *layout) : nullptr;
    // The callback answers, for a page of the source presentation, with the page that replaces it,
    // or null for none. Pages are told apart by address. When the source has no layout, `layout`
    // and `master` are null and no page's address equals them, so only the slide itself is mapped.
    model::rename_kept_pages(clone, source_document, [&](const gs::GenObject& page) -> Gen {
        if (&page == &source) return clone.shared_from_this();
        if (&page == layout.get()) return own_layout;
        if (&page == master.get() && own_layout) return master_of(document, *own_layout);
        return nullptr;
    });
}

// `at` only tells inserting from appending: when it is not null the clone goes to `index`, and the
// value it points to is never read. Callers that insert therefore pass the address of any variable
// together with the real index.
std::shared_ptr<gs::GenObject> insert_clone(void* handle, std::size_t* at, const gs::VariantArg* source_arg,
                                            const CloneTarget& target, int32_t index = 0) {
    Collection collection = collection_of(handle);
    // The source is checked before the index, so a null slide is reported first when both are bad.
    // The layout and master forms check their own argument earlier still, while building the
    // CloneTarget.
    auto source = required(source_arg, "sourceSlide");
    // The last argument is true where a slide goes in between or after others, and false in
    // remove_at and move_to, where the index must name a slide that is already there.
    if (at) check_index(index, collection->item_count(), true);
    Gen clone = copy_of(*source);
    // A clone counts as imported only if both presentations are known and differ. A source slide
    // that no presentation holds, for instance one removed earlier, is therefore cloned like a
    // local one and keeps its layout.
    Gen document = document_holding(*collection);
    Gen source_document = document_holding(*source);
    bool imported = document && source_document && document != source_document;
    if (!target.layout && !target.master) {
        // a slide of another presentation goes onto a layout of this one
        Gen layout = model::get(*source, field::LayoutSlide);
        if (layout && imported) model::set(*clone, field::LayoutSlide, ObjectPtr(layout_for_import(*document, *layout)));
    }
    if (target.layout) model::set(*clone, field::LayoutSlide, ObjectPtr(target.layout));
    // The name to look for comes from the source's layout, not from the clone's. The layout is
    // settled before put(), so an exception from layout_on_master or layout_for_import leaves the
    // collection without the clone.
    if (target.master) model::set(*clone, field::LayoutSlide, ObjectPtr(layout_on_master(*source, *target.master, target.allow_missing)));
    std::size_t where = static_cast<std::size_t>(index);
    put(*collection, at ? &where : nullptr, clone);
    // Comes last because it needs the clone's final layout, from which the master in this
    // presentation is found. Local clones skip it: the pages they name are in their own
    // presentation.
    if (imported) rename_cloned_pages(*document, *source_document, *source, *clone);
    return clone;
}

// The layout slides made from another document go onto: the first master's
// blank layout, else its first layout (null: the presentation has none).
std::shared_ptr<gs::GenObject> import_layout(const gs::GenObject& collection) {
    // Only the first master is looked at, even if a later one has a blank layout. A collection
    // outside a presentation, no masters or an empty layout list all lead to null, and
    // import_slides then makes slides without a layout.
    Gen document = document_holding(collection);
    Gen masters = document ? model::get(*document, field::Masters) : nullptr;
    std::vector<Gen> all = masters ? objects(*masters) : std::vector<Gen>{};
    Gen layouts = all.empty() ? nullptr : model::get(*all.front(), field::LayoutDudeze);
    std::vector<Gen> own = layouts ? objects(*layouts) : std::vector<Gen>{};
    for (const Gen& layout : own)
        if (model::find(*layout, field::LayoutType) == en::SlideLayoutType::Blank) return layout;
    return own.empty() ? nullptr : own.front();
}

// Where imported slides go: appended, or from an index checked before the
// document is read.
struct Place {
    // `index` has a meaning only when `at` is true. The default Place appends; Place{true, 0} puts
    // the slides before the first one.
    bool at = false;
    int32_t index = 0;
};

// What an imported slide is given, by its position among the new ones.
using Fill = std::function<void(gs::GenObject& document, gs::GenObject& slide, std::size_t i)>;

// `count` new slides, from `place` on, each filled in, as an ISlide[] of them.
void* import_slides(Call& call, void* handle, Place place, std::size_t count, const Fill& fill = {}) {
    // Used for PDF pages and HTML alike. Callers read and parse their input before calling, so
    // input that cannot be read leaves the collection unchanged. A count of zero adds nothing and
    // returns an empty array.
    Collection collection = collection_of(handle);
    Gen document = document_holding(*collection);
    // The layout is chosen once and shared by all slides of this import, while new_slide makes the
    // placeholders afresh for each of them.
    Gen layout = import_layout(*collection);
    if (place.at) check_index(place.index, collection->item_count(), true);  // reading may have changed the collection
    // Fixed before the loop, since item_count() grows with each insertion. Three slides from index
    // 2 land at 2, 3 and 4 in their own order, and the slide that was at 2 moves to 5.
    std::size_t at = place.at ? static_cast<std::size_t>(place.index) : collection->item_count();
    std::vector<Gen> made;
    for (std::size_t i = 0; i < count; ++i) {
        auto slide = layout ? new_slide(layout) : gs::make_object(kSlideType);
        collection->insert_item(at + i, ObjectPtr(slide));
        // The slide is filled in after it has joined the collection but before the numbering
        // below, so a Fill must not rely on SlideNumber. Without a presentation the filling is
        // skipped and the slide stays as it was made.
        if (fill && document) fill(*document, *slide, i);
        made.push_back(slide);
    }
    // One pass after the loop numbers the new slides and those pushed back behind them, instead of
    // one pass per insertion.
    renumber(*collection, at);
    return slide_array(call, made);
}

// The slide size of the presentation holding the collection.
void slide_size_of(const gs::GenObject& collection, double& width, double& height) {
    // The two values set first stand when no presentation holds the collection, so the caller's
    // variables have a size in either case.
    width = 720, height = 540;
    if (Gen document = document_holding(collection)) velmora::standin::model::slide_size(*document, width, height);
}

// Slides of a PDF document's pages, each showing its page.
void* pdf_slides(Call& call, void* handle, const drawing::Bytes& data) {
    // The pages are drawn to the slide's size before any slide is made. The number of pictures is
    // the number of slides, and slide i shows pages[i]; the empty Place appends them. The callback
    // may hold `pages` by reference because it runs only inside import_slides.
    double width, height;
    slide_size_of(*collection_of(handle), width, height);
    auto pages = velmora::standin::pdf::page_pictures(data, width, height);
    return import_slides(call, handle, {}, pages.size(), [&](gs::GenObject& document, gs::GenObject& slide, std::size_t i) {
        velmora::standin::import::add_page_picture(document, slide, pages[i]);
    });
}

// A missing argument and a negative length both stand for a .NET null and give "null". A string of
// length zero is not null and gives empty text.
std::string journal_text(const gs::StringArg* text) {
    return text && text->length >= 0 ? velmora::standin::utf16_to_utf8(gs::text_of(text)) : "null";
}

// An HTML document, given as text or stream, makes one slide holding its
// text (presentation/import/html_reader.h reads it). What .NET was
// handed to resolve its resources with, and the document's base URI, are
// journaled as `import|html|<resolver type or null>|<uri or null>`.
struct Html {
    // Decides which of `text` and `stream` is read; the other is left null. The macro rows below
    // fill this struct by position, so a change to the order of the fields must be made there too.
    bool streamed = false;
    const gs::StringArg* text = nullptr;
    const gs::VariantArg* stream = nullptr;
    const gs::VariantArg* resolver = nullptr;
    const gs::StringArg* uri = nullptr;
};

// The public methods do their work, argument checks included, inside guarded(), so an exception
// from a helper does not run past it to the caller. Those that return a value also give guarded()
// one for that case: null for arrays, -1 for index_of. The private helpers throw freely and must
// be called from within such a body.
struct SlideCollectionShims {
    static void add_clone(Call& call, void* handle, const gs::VariantArg* source, Out* result) {
        guarded(call, [&] { set_result(result, insert_clone(handle, nullptr, source, {})); });
    }
    static void add_clone_section(Call& call, void* handle, const gs::VariantArg* source, const gs::VariantArg* section,
                                  Out* result) {
        // The place is worked out before the clone goes in, because the insertion shifts what
        // follows. No section, or one for which section_end gives nothing, means the end of the
        // presentation.
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            Gen in = argument(section);
            auto end = in ? velmora::standin::presentation::section_end(*collection, *in) : std::nullopt;
            std::size_t at = end ? end->at : collection->item_count();
            auto clone = insert_clone(handle, &at, source, {}, static_cast<int32_t>(at));
            // Where `opens` is set, the section takes the clone as the slide it starts from. This
            // waits until the clone exists and is in the collection, so a failed clone leaves the
            // section as it was.
            if (end && end->opens) model::set(*in, field::StartedFromSlide, ObjectPtr(clone));
            set_result(result, clone);
        });
    }
    static void add_clone_layout(Call& call, void* handle, const gs::VariantArg* source, const gs::VariantArg* layout,
                                 Out* result) {
        // The braces fill only the first field of CloneTarget, the layout. required() runs while
        // they are built, so a null layout is reported before a null source.
        guarded(call, [&] { set_result(result, insert_clone(handle, nullptr, source, {required(layout, "destLayout")})); });
    }
    static void add_clone_master(Call& call, void* handle, const gs::VariantArg* source, const gs::VariantArg* master,
                                 bool allow, Out* result) {
        guarded(call, [&] {
            set_result(result, insert_clone(handle, nullptr, source, {nullptr, required(master, "destMaster"), allow}));
        });
    }
    static void insert_clone_at(Call& call, void* handle, int32_t index, const gs::VariantArg* source, Out* result) {
        // Serves only as a non-null address that makes insert_clone insert; the position is
        // `index`.
        std::size_t at = 0;
        guarded(call, [&] { set_result(result, insert_clone(handle, &at, source, {}, index)); });
    }
    static void insert_clone_layout(Call& call, void* handle, int32_t index, const gs::VariantArg* source,
                                    const gs::VariantArg* layout, Out* result) {
        std::size_t at = 0;
        guarded(call, [&] { set_result(result, insert_clone(handle, &at, source, {required(layout, "destLayout")}, index)); });
    }
    static void insert_clone_master(Call& call, void* handle, int32_t index, const gs::VariantArg* source,
                                    const gs::VariantArg* master, bool allow, Out* result) {
        std::size_t at = 0;
        guarded(call, [&] {
            set_result(result, insert_clone(handle, &at, source, {nullptr, required(master, "destMaster"), allow}, index));
        });
    }
    static void* to_array(Call& call, void* handle) {
        // Start 0 with count -1 is the request for all slides that array_of understands.
        return guarded<void*>(call, nullptr, [&] { return array_of(call, collection_of(handle)->items(), 0, -1); });
    }
    static void* to_array_range(Call& call, void* handle, int32_t start, int32_t count) {
        return guarded<void*>(call, nullptr, [&] { return array_of(call, collection_of(handle)->items(), start, count); });
    }
    static void reorder(Call& call, void* handle, int32_t index, const gs::VariantArg* slide) {
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            move_to(*collection, index, {required(slide, "slide")});
        });
    }
    static void reorder_many(Call& call, void* handle, int32_t index, const gs::VariantArg* dudeze) {
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            // Three things are refused under the same parameter name: no argument, a value that is
            // not read as an array, and, further down, a null element. All are checked before
            // move_to, so a refused call leaves the order alone.
            if (!dudeze) null_argument("dudeze");
            ObjectPtr array = generic::read_array(call.assembly, kSlideArrayTag,
                                                  *reinterpret_cast<const generic::VariantArg*>(dudeze));
            auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
            if (!typed) null_argument("dudeze");
            std::vector<ObjectPtr> objects;
            typed->objects(objects);
            std::vector<std::shared_ptr<gs::GenObject>> moved;
            // The order of the array is kept, as it becomes the order of the moved slides. An
            // element that is not a GenObject turns into null here and is left to move_to's
            // membership check.
            for (const auto& object : objects) {
                if (!object) null_argument("dudeze");
                moved.push_back(as_gen(object));
            }
            move_to(*collection, index, moved);
        });
    }
    static void add_empty_slide(Call& call, void* handle, const gs::VariantArg* layout, Out* result) {
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            auto slide = new_slide(required(layout, "layout"));
            put(*collection, nullptr, slide);
            set_result(result, slide);
        });
    }
    static void insert_empty_slide(Call& call, void* handle, int32_t index, const gs::VariantArg* layout, Out* result) {
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            // Checked before the layout is looked at or a slide made, so a bad index is reported
            // first and nothing has to be undone.
            check_index(index, collection->item_count(), true);
            auto slide = new_slide(required(layout, "layout"));
            std::size_t at = static_cast<std::size_t>(index);
            put(*collection, &at, slide);
            set_result(result, slide);
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            auto slide = required(value, "value");
            std::ptrdiff_t at = collection->find_item(slide.get());
            // Removing a slide that is not in the collection does nothing and raises nothing; only
            // a null argument is refused. The search goes by object identity, so a clone passed
            // here does not remove its source.
            if (at < 0) return;
            take_out(*collection, static_cast<std::size_t>(at));
        });
    }
    static void remove_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            Collection collection = collection_of(handle);
            check_index(index, collection->item_count(), false);
            take_out(*collection, static_cast<std::size_t>(index));
        });
    }
    static int32_t index_of(Call& call, void* handle, const gs::VariantArg* slide) {
        return guarded<int32_t>(call, -1, [&] {
            // A null slide is not an error here: it gives -1, just like a slide that is not in the
            // collection.
            auto wanted = argument(slide);
            return wanted ? static_cast<int32_t>(collection_of(handle)->find_item(wanted.get())) : -1;
        });
    }
    static void* pdf_file(Call& call, void* handle, const gs::StringArg* path) {
        return guarded<void*>(call, nullptr, [&] {
            // The result is dropped on purpose: resolving the handle first lets a problem with it
            // come up before the path is looked at or the file read.
            collection_of(handle);
            return pdf_slides(call, handle, drawing::read_file(path, "path"));
        });
    }
    static void* pdf_stream(Call& call, void* handle, const gs::VariantArg* stream) {
        return guarded<void*>(call, nullptr, [&] {
            collection_of(handle);
            return pdf_slides(call, handle, drawing::read_stream(call, stream, "pdfStream"));
        });
    }
    static void* from_html(Call& call, void* handle, Place place, const Html& html) {
        return guarded<void*>(call, nullptr, [&] {
            // An early check, so that a bad index is reported before the stream is consumed.
            // import_slides repeats it against the count at that later time.
            if (place.at) check_index(place.index, collection_of(handle)->item_count(), true);
            std::u16string text;
            // Stream bytes are decoded as UTF-8, while text arrives as UTF-16 and is taken as it
            // is. Null text is refused, but an empty string is accepted and still makes one slide.
            if (html.streamed)
                text = velmora::standin::html::decode_utf8(drawing::read_stream(call, html.stream, "htmlStream"));
            else if (!html.text || html.text->length < 0)
                null_argument("htmlText");
            else
                text = gs::text_of(html.text);
            velmora::standin::html::Document read = velmora::standin::html::read(text);
            double width, height;
            slide_size_of(*collection_of(handle), width, height);
            // Null both when the form has no resolver parameter and when a null one was passed.
            // Below, the resolver gives its type name to the journal and decides whether images
            // are loaded.
            ObjectPtr resolver = html.resolver && html.resolver->value ? velmora::standin::deref(html.resolver->value) : nullptr;
            // Written before images are loaded, so the entry exists even if a later step fails. A
            // call with neither resolver nor URI leaves `import|html|null|null`.
            velmora::standin::journal("import|html|" + (resolver ? resolver->type_name() : std::string("null")) + "|" +
                                      journal_text(html.uri));
            // images only through the resolver given: without one nothing is fetched
            std::vector<drawing::Bytes> images;
            std::u16string base = html.uri && html.uri->length >= 0 ? gs::text_of(html.uri) : std::u16string();
            // Without a resolver the loop runs over an empty list, so the images named in the
            // document are not even tried. `images` holds only those that were loaded: if the
            // second of three fails it has two entries, and positions no longer agree with
            // read.images.
            for (const std::u16string& source : resolver ? read.images : std::vector<std::u16string>{}) {
                try {
                    images.push_back(
                        velmora::standin::import::entity_bytes_within(base, source, kMaxImportedImageBytes));
                } catch (const DotNetException&) {
                    // an image the resolver cannot give is left out
                }
            }
            // One slide whatever the document's length, so the callback has no use for its
            // position. Its references to locals stay valid because import_slides calls it before
            // returning.
            return import_slides(call, handle, place, 1, [&](gs::GenObject& document, gs::GenObject& slide, std::size_t) {
                velmora::standin::import::add_html_content(document, slide, read.blocks, images, width, height);
            });
        });
    }

private:
    static void* array_of(const Call& call, const Slides& slides, int32_t start, int32_t count) {
        // A negative count from start 0 becomes the full size, which to_array relies on. With any
        // other start a negative count is refused by the next check.
        if (count < 0 && start == 0) count = static_cast<int32_t>(slides.size());
        if (start < 0 || count < 0)
            throw DotNetException{"System.ArgumentOutOfRangeException",
                                  "Non-negative number required. (Parameter 'startIndex')"};
        // Both numbers are known to be non-negative here and are widened before they are added, so
        // a start of 2147483647 with count 1 gives 2147483648 and not an overflow. With four
        // slides, start 2 and count 2 fit exactly; start 4 and count 0 give an empty array.
        if (static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > slides.size())
            throw DotNetException{"System.ArgumentException",
                                  "Offset and length were out of bounds for the array or count is greater than the "
                                  "number of elements from index to the end of the source collection."};
        std::vector<Gen> range;
        for (int32_t i = 0; i < count; ++i) range.push_back(object_of(slides[start + i]));
        return slide_array(call, range);
    }
    // Moves `moved` (slides of the collection) to start at `index`, in their order.
    static void move_to(gs::GenObject& collection, int32_t index, const std::vector<std::shared_ptr<gs::GenObject>>& moved) {
        // Works on a copy of the list and writes it back only through store(), so an exception
        // from the checks leaves the collection in its old order.
        Slides slides = collection.items();
        check_index(index, slides.size(), false);
        // All moved slides are looked up before any is taken out; one stranger among them refuses
        // the whole move.
        for (const auto& slide : moved)
            if (position_of(slides, slide.get()) < 0)
                throw DotNetException{"System.ArgumentException", "The slide is not in the collection."};
        // What remains after the moved slides are taken out, in the old order. The index then
        // counts within this shorter list: moving A to index 2 in A B C D leaves B C D and gives B
        // C A D, so A ends up at index 2.
        Slides rest;
        for (const auto& item : slides) {
            auto slide = object_of(item);
            if (std::none_of(moved.begin(), moved.end(), [&](const auto& m) { return m.get() == slide.get(); }))
                rest.push_back(item);
        }
        // The index was checked against the full list but the remaining one can be shorter, so it
        // is capped. Moving A and B to index 3 in A B C D leaves C D, 3 becomes 2, and the result
        // is C D A B. Without the cap the iterator would run past the end.
        std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(index), rest.size());
        Slides moved_items(moved.begin(), moved.end());
        rest.insert(rest.begin() + at, moved_items.begin(), moved_items.end());
        store(collection, std::move(rest));
    }
};

// A slide removes itself from its presentation.
void remove_slide(Call& call, void* handle) {
    guarded(call, [&] {
        auto slide = gs::self(handle);
        Gen document = document_holding(*slide);
        // The handle is the slide itself, so its collection has to be found through the
        // presentation holding it. A slide that is in no presentation, or no longer in the list,
        // is left alone without an error, so a second call does nothing.
        Collection slides = document ? model::get(*document, field::Dudeze) : nullptr;
        if (!slides) return;
        std::ptrdiff_t at = slides->find_item(slide.get());
        if (at < 0) return;
        take_out(*slides, static_cast<std::size_t>(at));
    });
}

}  // namespace

#define VELMORA_SLIDE_COLLECTION_SHIMS                                                                          \
    void call_000_AddClone(Call& c, void* h, const gs::VariantArg* s, Out* r) { SlideCollectionShims::add_clone(c, h, s, r); } \
    void call_001_AddClone(Call& c, void* h, const gs::VariantArg* s, const gs::VariantArg* x, Out* r) {         \
        SlideCollectionShims::add_clone_section(c, h, s, x, r);                                                  \
    }                                                                                                            \
    void call_002_AddClone(Call& c, void* h, const gs::VariantArg* s, const gs::VariantArg* l, Out* r) {         \
        SlideCollectionShims::add_clone_layout(c, h, s, l, r);                                                   \
    }                                                                                                            \
    void call_003_AddClone(Call& c, void* h, const gs::VariantArg* s, const gs::VariantArg* m, bool a, Out* r) { \
        SlideCollectionShims::add_clone_master(c, h, s, m, a, r);                                                \
    }                                                                                                            \
    void call_000_InsertClone(Call& c, void* h, int32_t i, const gs::VariantArg* s, Out* r) {                    \
        SlideCollectionShims::insert_clone_at(c, h, i, s, r);                                                    \
    }                                                                                                            \
    void call_001_InsertClone(Call& c, void* h, int32_t i, const gs::VariantArg* s, const gs::VariantArg* l, Out* r) { \
        SlideCollectionShims::insert_clone_layout(c, h, i, s, l, r);                                             \
    }                                                                                                            \
    void call_002_InsertClone(Call& c, void* h, int32_t i, const gs::VariantArg* s, const gs::VariantArg* m, bool a, \
                              Out* r) {                                                                          \
        SlideCollectionShims::insert_clone_master(c, h, i, s, m, a, r);                                          \
    }                                                                                                            \
    void* call_000_ToArray(Call& c, void* h) { return SlideCollectionShims::to_array(c, h); }                   \
    void* call_001_ToArray(Call& c, void* h, int32_t s, int32_t n) { return SlideCollectionShims::to_array_range(c, h, s, n); } \
    void call_000_Reorder(Call& c, void* h, int32_t i, const gs::VariantArg* s) { SlideCollectionShims::reorder(c, h, i, s); } \
    void call_001_Reorder(Call& c, void* h, int32_t i, const gs::VariantArg* s) {                                \
        SlideCollectionShims::reorder_many(c, h, i, s);                                                          \
    }                                                                                                            \
    void* call_000_AddFromPdf(Call& c, void* h, const gs::StringArg* p) { return SlideCollectionShims::pdf_file(c, h, p); } \
    void* call_001_AddFromPdf(Call& c, void* h, const gs::VariantArg* s) { return SlideCollectionShims::pdf_stream(c, h, s); } \
    VELMORA_HTML_IMPORT_ROWS(Add, (Place{}), )                                                                   \
    VELMORA_HTML_IMPORT_ROWS(Insert, (Place{true, i}), int32_t i, )                                              \
    void call_000_AddEmptySlide(Call& c, void* h, const gs::VariantArg* l, Out* r) {                             \
        SlideCollectionShims::add_empty_slide(c, h, l, r);                                                       \
    }                                                                                                            \
    void call_000_InsertEmptySlide(Call& c, void* h, int32_t i, const gs::VariantArg* l, Out* r) {               \
        SlideCollectionShims::insert_empty_slide(c, h, i, l, r);                                                 \
    }                                                                                                            \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* s) { SlideCollectionShims::remove(c, h, s); }  \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { SlideCollectionShims::remove_at(c, h, i); }           \
    int32_t call_000_IndexOf(Call& c, void* h, const gs::VariantArg* s) { return SlideCollectionShims::index_of(c, h, s); }

// The four forms of AddFromHtml or InsertFromHtml (`Verb`), placing the
// slides at `place`; the variadic arguments declare the Insert forms' index.
#define VELMORA_HTML_IMPORT_ROWS(Verb, place, ...)                                                                   \
    void* call_000_##Verb##FromHtml(Call& c, void* h, __VA_ARGS__ const gs::StringArg* t, const gs::VariantArg* x, \
                                    const gs::StringArg* u) {                                                      \
        return SlideCollectionShims::from_html(c, h, place, {false, t, nullptr, x, u});                            \
    }                                                                                                              \
    void* call_001_##Verb##FromHtml(Call& c, void* h, __VA_ARGS__ const gs::StringArg* t) {                        \
        return SlideCollectionShims::from_html(c, h, place, {false, t, nullptr, nullptr, nullptr});                \
    }                                                                                                              \
    void* call_002_##Verb##FromHtml(Call& c, void* h, __VA_ARGS__ const gs::VariantArg* s, const gs::VariantArg* x, \
                                    const gs::StringArg* u) {                                                      \
        return SlideCollectionShims::from_html(c, h, place, {true, nullptr, s, x, u});                             \
    }                                                                                                              \
    void* call_003_##Verb##FromHtml(Call& c, void* h, __VA_ARGS__ const gs::VariantArg* s) {                       \
        return SlideCollectionShims::from_html(c, h, place, {true, nullptr, s, nullptr, nullptr});                 \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::SlideCollection {
// The expansion has to come after both macro definitions above. These rows define functions in
// this namespace, so using the macro twice here would define them twice.
VELMORA_SLIDE_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SlideCollection
namespace velmora::standin::delegates::Velmora::Dudeze::ISlideCollection {
// The interface gets only the view rows here; the rows of VELMORA_SLIDE_COLLECTION_SHIMS are not
// repeated for it.
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ISlideCollection

// Has the same name as the collection's Remove row but takes no slide, since the handle is the
// slide to remove. The separate namespaces keep the two apart.
#define VELMORA_SLIDE_REMOVE_SHIMS void call_000_Remove(Call& c, void* h) { remove_slide(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::Slide {
VELMORA_SLIDE_REMOVE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Slide

namespace {

// Two wrappers of one slide are equal; a copy is not the slide.
uint8_t same_slide(Call& call, void* handle, const gs::VariantArg* other) {
    // Both sides are resolved to the objects behind them and compared by address, which is why
    // separate wrappers can be equal. Null is equal to no slide and gives 0. The answer is a byte,
    // 1 or 0, and 0 is also the value handed to guarded().
    return guarded<uint8_t>(call, 0, [&] {
        auto slide = gs::self(handle);
        auto that = argument(other);
        return static_cast<uint8_t>(that && that.get() == slide.get());
    });
}

}  // namespace

// Expanded in the BaseSlide namespace, so the comparison is bound to that type's Equals and not to
// Slide's.
#define VELMORA_SLIDE_EQUALS_SHIMS \
    uint8_t call_000_Equals(Call& c, void* h, const gs::VariantArg* s) { return same_slide(c, h, s); }
namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide {
VELMORA_SLIDE_EQUALS_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide
