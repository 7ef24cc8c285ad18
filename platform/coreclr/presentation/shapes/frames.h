// What the shape collection asks of the frames it adds: a summary zoom's
// first sections and an audio frame's embedded medium.
#pragma once

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

// Gives a summary zoom frame one section per section of the presentation that
// holds it (none outside a presentation), laid out in a grid over its frame.
void fill_summary(gen::GenObject& frame);

// The audio frame's embedded Audio: the one it holds, else one made from the
// bytes it was given (then held, and listed in the presentation's audios when
// the frame is in a presentation); null when it has neither.
std::shared_ptr<gen::GenObject> embedded_audio_of(gen::GenObject& frame);

}  // namespace velmora::standin::shapes
