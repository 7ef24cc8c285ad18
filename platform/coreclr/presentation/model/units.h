// Lengths, angles and fractions as packages hold them: EMU (12,700 to the
// point), 60,000ths of a degree, 100,000ths. One rule for what cannot be
// held: a finite value outside the package's range is refused
// (ArgumentException), never wrapped or clamped; a value that is not a
// number is written as 0, as the model holds it for "not set".
#pragma once

#include <cstdint>

namespace velmora::standin::units {

constexpr double kEmuPerPoint = 12700.0;
// ST_Coordinate: the largest length a package holds, in EMU.
constexpr int64_t kMaxCoordinate = 27273042316900;

int64_t emu(double points);
double points(int64_t emu);
// 60,000ths of a degree; a package's angles are 32-bit.
int64_t angle(double degrees);
double degrees(int64_t angle);
// 100,000ths: 1.0 is 100000; a package's percentages are 32-bit.
int64_t percent(double fraction);
double fraction(int64_t percent);

}  // namespace velmora::standin::units
