// What other parts of the model read of image transform operations and
// shape effects: their effective data.
#pragma once

#include <memory>

#include "gen/shim_support.h"

namespace velmora::standin::effects {

// A snapshot of an operation's or effect's values, its colours resolved, as
// its effective-data object.
std::shared_ptr<gen::GenObject> effective_data(const gen::GenObject& source);
// The effective list of a picture's operations (null: none), in their order.
std::shared_ptr<gen::GenObject> effective_operations(const gen::GenObject* operations);

}  // namespace velmora::standin::effects
