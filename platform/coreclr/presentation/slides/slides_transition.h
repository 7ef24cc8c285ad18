// The slide show transition of a slide, layout or master as .NET keeps it:
// its settings, and the value object of the kind its transition type has.
#pragma once

#include "presentation/slides/slides_model.h"

namespace velmora::standin::slides {

// The page's transition, made with .NET's defaults on first use.
Gen transition_of(gen::GenObject& page);

}  // namespace velmora::standin::slides
