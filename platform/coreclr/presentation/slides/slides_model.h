// What the slide shims share: the presentation a part belongs to (through
// its owners, presentation/model/model.h), and the helpers of the slide,
// layout and master collections (items, results, arguments, .NET's errors).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gen/shim_support.h"
#include "runtime/interop.h"

namespace velmora::standin::slides {

using Gen = std::shared_ptr<gen::GenObject>;
using Items = std::vector<gen::Value>;
using Out = gen::ObjectOutArg;

constexpr const char* kSlideArrayTag = "5CF41E59";

// The presentation whose tree holds `object` (null: none).
Gen document_holding(const gen::GenObject& object);

// ---------------------------------------------------------------- the model

Gen object_of(const gen::Value& value);
Gen property(const gen::GenObject& object, const char* name);
// A collection-valued property, made (empty, of `type`) when it is unset.
Gen collection(gen::GenObject& owner, const char* name, const char* type);
std::vector<Gen> objects(const gen::GenObject& collection);
void set_objects(gen::GenObject& collection, const std::vector<Gen>& objects);
std::ptrdiff_t position_of(const gen::GenObject& collection, const gen::GenObject* item);
// Drops `item` from the collection; false when it was not there.
bool drop(gen::GenObject& collection, const gen::GenObject* item);

// The slides of a document on a layout, or on any layout of a master.
std::vector<Gen> slides_on_layout(const gen::GenObject& document, const gen::GenObject& layout);
std::vector<Gen> slides_on_master(const gen::GenObject& document, const gen::GenObject& master);
// The master whose layouts hold `layout` (null: none).
Gen master_of(const gen::GenObject& document, const gen::GenObject& layout);
// A deep copy of a page: what it owns is copied too; it gets ids of its own
// as it enters a presentation.
Gen copy_of(const gen::GenObject& source);

// Every page of a document that has a slide id: its slides and their notes
// slides, its masters and layouts, the notes master and the handout master.
std::vector<Gen> pages_of(const gen::GenObject& document);
// A page's id (0: it has none yet). A page is given one as it enters its
// presentation, unique there: slides and notes from 256, masters and layouts
// from 2^31, as the document format counts them.
uint64_t slide_id_of(const gen::GenObject& page);

// ---------------------------------------------------------------- calls

// A delegate's body runs under interop::guarded: a .NET exception is raised
// through the module, a pending Python error is left as it is.
using interop::guarded;

[[noreturn]] void null_argument(const char* name);
[[noreturn]] void index_out_of_range();
[[noreturn]] void in_use(const char* what);
// 0 <= index < count (or <= count where the end is allowed).
void check_index(int32_t index, std::size_t count, bool at_end_allowed);

// The object an interface argument designates (null for None).
Gen argument(const gen::VariantArg* arg);
Gen required(const gen::VariantArg* arg, const char* name);
void set_result(Out* out, const Gen& object);
// A new T[] of the calling module's element type `tag` holding `objects`.
void* object_array(const Call& call, const char* tag, const std::vector<Gen>& objects);
// ICollection<T>.CopyTo: `items` into the T[] argument of that tag (a .NET
// array, a list or a sequence) from `index` on, with .NET's refusals of a
// null array, a negative index and an array too short.
void copy_items(const Call& call, const gen::VariantArg* array, int32_t index, const char* tag,
                const std::vector<Gen>& items);
inline void* slide_array(const Call& call, const std::vector<Gen>& slides) {
    return object_array(call, kSlideArrayTag, slides);
}

// A copy of `master` with copies of its layouts, added to `document`'s masters.
Gen add_master_copy(gen::GenObject& document, const gen::GenObject& master);

// The presentation that holds the object (a fresh one when none does).
void owning_presentation(Call& call, void* handle, Out* out);

// Item access of a collection (status 0 found, 2 out of range) and its views.
int32_t item(Call& call, void* handle, int32_t index, Out* out);
// Item access without the range answer: status 0, or 1 with .NET's exception raised.
int32_t item_nocheck(Call& call, void* handle, int32_t index, Out* out);
void collection_view(Call& call, void* handle, gen::CollectionOutArg* out);

}  // namespace velmora::standin::slides
