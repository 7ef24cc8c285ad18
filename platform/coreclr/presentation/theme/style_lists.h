// The style lists of a theme's format scheme that a shape style's fill,
// line and effect references index.
#pragma once

#include <cstdint>

#include "presentation/theme/theme_model.h"
#include "gen_model_keys.h"

namespace velmora::standin::theme {

inline constexpr const char* kFillStyles = prop::FillStyles;
inline constexpr const char* kLineStyles = prop::LineStyles;
inline constexpr const char* kEffectStyles = prop::EffectStyles;

// The style number `index` (from 1) of the list `list` of the format scheme
// `anchor` resolves through its themes; null for index 0 or a list without
// that many styles. A fill reference from 1001 on names the background
// fill styles (1001 the first).
Gen style_of_list(const gen::GenObject& anchor, const char* list, uint64_t index);

// Whether that format scheme holds the list `list` with no style in it (a
// theme read so): what a style would take from it is left undrawn.
bool holds_no_styles(const gen::GenObject& anchor, const char* list);

}  // namespace velmora::standin::theme
