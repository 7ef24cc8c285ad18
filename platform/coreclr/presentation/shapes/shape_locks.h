// The editing protections of a shape: one lock object per shape, of the lock
// class that fits the shape's kind, made on first read and kept with the
// shape (copies of the shape hold copies of it; save and load keep it).
#pragma once

#include <memory>

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

// The .NET lock class a shape of .NET type `shape_type` has.
const char* lock_type_for(const char* shape_type);
// The shape's lock (made, unlocked, on first read).
std::shared_ptr<gen::GenObject> lock_of(gen::GenObject& shape);
// True when no flag of the lock is set.
bool no_locks(const gen::GenObject& lock);
// The flags of the lock's class that keep its shape in place and at its size (null: the class has none, as a
// base shape's lock).
struct PlaceFlags {
    const char* position = nullptr;
    const char* size = nullptr;
};
PlaceFlags place_flags(const gen::GenObject& lock);

}  // namespace velmora::standin::shapes
