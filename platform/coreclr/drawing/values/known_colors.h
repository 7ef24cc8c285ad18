// The colours .NET knows by name (System.Drawing.KnownColor) and the
// colour record's state word, shared by the shims of Color, SystemColors,
// ColorTranslator and the stock brushes and pens.
//
// The state word is interpreted on this side only:
//   0                  a colour made from its components (FromArgb)
//   1                  Color.Empty
//   (number << 8) | 2  the known colour `number` (KnownColor)
//   (index << 8) | 4   the unknown name `index` of the name table (FromName)
// Any other value is read as a colour made from its components.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/values/drawing_values.h"

namespace velmora::standin::drawing {

constexpr int kKnownColorCount = 174;
constexpr int kFirstWebColor = 27;  // Transparent
constexpr int kLastWebColor = 167;  // YellowGreen
constexpr int kWebColorCount = kLastWebColor - kFirstWebColor + 1;

constexpr int32_t kStateArgb = 0;
constexpr int32_t kStateEmpty = 1;
constexpr int32_t kKindKnown = 2;
constexpr int32_t kKindNamed = 4;

inline int32_t kind_of(int32_t state) { return state & 0xFF; }
inline int32_t payload_of(int32_t state) { return static_cast<int32_t>(static_cast<uint32_t>(state) >> 8); }

// The .NET name of known colour `number` (1 to kKnownColorCount).
const char* known_color_name(int32_t number);
bool is_known(const ColorRec& c);
// The KnownColor number of a known colour, else 0.
int32_t known_number(const ColorRec& c);
// True for the numbers of the 33 system colours.
bool is_system(int32_t number);
bool is_system_color(const ColorRec& c);

ColorRec from_argb_value(uint32_t argb, int32_t state = kStateArgb);
uint32_t argb_of(const ColorRec& c);
ColorRec known_color(int32_t number);
// The known colour of that name, compared without regard to case; 0 if none.
int32_t known_color_named(const std::u16string& name);
// The name of a known colour or of a colour made by name; false for others.
// (Defined with the name table of the Color shim.)
bool color_name(const ColorRec& c, std::u16string& out);

}  // namespace velmora::standin::drawing
