// The style lists of a theme's format scheme that a shape style's fill,
// line and effect references index.
#pragma once

#include <cstdint>

#include "presentation/theme/theme_model.h"

namespace velmora::standin::theme {

inline constexpr const char* kFillStyles = "FillStyles";
inline constexpr const char* kLineStyles = "LineStyles";
inline constexpr const char* kEffectStyles = "EffectStyles";

// The style number `index` (from 1) of the list `list` of the format scheme
// `anchor` resolves through its themes; null for index 0 or a list without
// that many styles. A fill reference from 1001 on names the background
// fill styles (1001 the first).
Gen style_of_list(const gen::GenObject& anchor, const char* list, uint64_t index);

}  // namespace velmora::standin::theme
