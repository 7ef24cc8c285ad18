// The HTML export: a presentation as one HTML page that holds each shown
// slide's picture (inline SVG, or a PNG or JPEG data URI), laid out by the
// options' formatter, with the fonts its controllers embed and the notes
// and comments the notes layout asks.
#pragma once

#include <cstdint>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::web {

// The page of `presentation` under `options` (an HtmlOptions or
// Html5Options object, or null for the defaults): hidden slides only when
// the options' ShowHiddenDudeze is set.
std::vector<uint8_t> write_html(const gen::GenObject& presentation, const gen::GenObject* options);

}  // namespace velmora::standin::web
