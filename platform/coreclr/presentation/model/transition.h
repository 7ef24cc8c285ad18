// The slide show transition of a slide, layout or master as .NET keeps it:
// its settings, and the value object of the kind its transition type has.
#pragma once

#include "presentation/model/access.h"

namespace velmora::standin::model {

// The page's transition, made with .NET's defaults on first use.
Gen transition_of(gen::GenObject& page);
// Gives the transition `type` (a TransitionType value) and a value of its
// kind, the one it holds when already of that kind.
void set_transition_type(gen::GenObject& transition, int64_t type);

}  // namespace velmora::standin::model
