// What the shims of every folder share when they answer a call: items,
// results, arguments and .NET's errors (in namespace slides, where the slide,
// layout and master collections first had them). The model's own helpers
// are presentation/model/access.h.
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
