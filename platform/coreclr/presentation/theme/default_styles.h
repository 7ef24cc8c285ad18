// The styles a new theme's format scheme holds: three of each list, what a
// package's theme holds where it gives no styles of its own.
#pragma once

#include <cstddef>

#include "presentation/theme/theme_model.h"

namespace velmora::standin::theme {

inline constexpr std::size_t kDefaultStyles = 3;
// The line styles' widths, in points.
inline constexpr double kDefaultLineWidths[kDefaultStyles] = {0.5, 1.0, 1.5};

// Style `index` (from 0, below kDefaultStyles) of a format scheme's list
// (prop::FillStyles, LineStyles, EffectStyles or BackgroundFillStyles): a
// solid fill in the style's colour, a line of its width in that colour, an
// effect style of no effects.
Gen default_style(const char* list, std::size_t index);

// The scheme's four lists, each holding its three default styles.
void hold_default_styles(gen::GenObject& format_scheme);

}  // namespace velmora::standin::theme
