// The slide show transition of a slide, layout or master as .NET keeps it:
// its settings, and the value object of the kind its transition type has.
#pragma once

#include <cstdint>
#include <memory>

#include "gen/shim_support.h"

namespace velmora::standin::model {
using Gen = std::shared_ptr<gen::GenObject>;

// The page's transition, made with .NET's defaults on first use.
Gen transition_of(gen::GenObject& page);
// Gives the transition `type` (a TransitionType value) and a value of its
// kind, the one it holds when already of that kind.
void set_transition_type(gen::GenObject& transition, int64_t type);

}  // namespace velmora::standin::model
