// Summary zoom frames: the sections a new one shows.
#pragma once

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

// Gives a summary zoom frame one section per section of the presentation that
// holds it (none outside a presentation), laid out in a grid over its frame.
void fill_summary(gen::GenObject& frame);

}  // namespace velmora::standin::shapes
