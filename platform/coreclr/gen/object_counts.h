// Counts of the objects' lives that caches and budgets read.
#pragma once

#include <cstdint>
#include <functional>

namespace velmora::standin {

// The .NET objects made on the calling thread so far (a load charges what it
// makes to its budget).
uint64_t objects_made_on_this_thread();

namespace gen {

class GenObject;

// How often an object lost or changed its owner, in the whole process: what
// is cached about where objects stand in their tree (on which page a shape
// is) holds while the count has not moved. Becoming the owner of an object
// that had none does not count.
uint64_t ownership_changes();
// How many objects were made as copies of others (a clone holds what its
// source held without a property set), in the whole process.
uint64_t object_copies();

// The object whose property the property watch is asked about, while it is
// (null elsewhere on the thread).
GenObject* watched_object();
// True when `test` holds for one of the live objects that hold a value the
// property watch counts (called with those objects locked: it sets nothing).
bool any_watched_holder(const std::function<bool(const GenObject&)>& test);
// Called whenever an object leaves its owner `from` or is taken by `to`
// (either may be null; `from` != `to`), with the one lock of all holds
// taken. One hook; the last set wins.
using OwnersMovedHook = void (*)(GenObject* from, GenObject* to);
void set_owners_moved_hook(OwnersMovedHook hook);

}  // namespace gen
}  // namespace velmora::standin
