// What a page's placeholder frame shows that its kept styles stand on (odp_notes_styles.h keeps them).
#pragma once

#include <string>

#include "gen/shim_support.h"

namespace velmora::standin::presentation::odf::keep {

// Its text, place, size, turn and fill: its styles as read are written while this is as read.
std::string placeholder_shown(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf::keep
