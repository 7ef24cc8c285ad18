// Effective values: a property that a shape or page does not set itself is
// taken from the next object of its chain (a placeholder's layout shape and
// master shape; a slide's layout and master; the presentation), else from
// the property's default. One table row per inherited property.
#pragma once

#include <string_view>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::model {

enum class Chain {
    shape,     // the shape, the placeholder it fills on its layout, then on its master
    page,      // the page, its layout, its master (a notes slide: the notes master)
    document,  // the presentation the object is in
};

struct Inherited {
    const char* property;
    Chain chain;
    // The value when no object of the chain sets it (may be empty).
    gen::Value (*fallback)();
};

// The inherited properties, one row each.
const std::vector<Inherited>& inherited_properties();
const Inherited* find_inherited(std::string_view property);

// The objects a chain looks in, nearest first, starting with `start`.
std::vector<const gen::GenObject*> chain_of(const gen::GenObject& start, Chain chain);

// The object of `start`'s chain that sets `property`, nearest first (null:
// none does); only `start` itself for a property with no row.
const gen::GenObject* holder_of(const gen::GenObject& start, std::string_view property);

// The value of an inherited property as `start` shows it: its own, else the
// nearest of its chain, else the row's default. A property with no row is
// the object's own value.
gen::Value effective(const gen::GenObject& start, std::string_view property);

}  // namespace velmora::standin::model
