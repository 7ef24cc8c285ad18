// Lengths, angles and fractions as packages hold them.
#include "presentation/model/units.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "standin.h"

namespace velmora::standin::units {
namespace {

[[noreturn]] void cannot_hold(double value, const char* what) {
    char text[160];
    std::snprintf(text, sizeof text, "The %s %.17g is outside the range a presentation package can hold.", what, value);
    throw DotNetException{"System.ArgumentException", text};
}

// round(value * scale), refused beyond +-limit.
int64_t scaled(double value, double scale, double limit, const char* what) {
    // Infinities give 0 here just as NaN does; without this line both would fail the range test
    // below and throw.
    if (!std::isfinite(value)) return 0;
    double result = std::round(value * scale);
    // The test comes before the cast because converting a double that int64_t cannot represent is
    // undefined. It also catches a finite value whose product overflowed to infinity.
    if (!(result >= -limit && result <= limit)) cannot_hold(value, what);
    return static_cast<int64_t>(result);
}

// Limits are symmetric, so -2147483648 is refused although an int32_t holds it. For angles the
// bound is about 35,791.39 degrees either way.
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();

}  // namespace

// Half a point gives 6350. The limit is below 2^53, so its conversion to double is exact.
int64_t emu(double points) { return scaled(points, kEmuPerPoint, static_cast<double>(kMaxCoordinate), "length"); }
double points(int64_t emu) { return static_cast<double>(emu) / kEmuPerPoint; }
int64_t angle(double degrees) { return scaled(degrees, 60000.0, kInt32Max, "angle"); }
double degrees(int64_t angle) { return static_cast<double>(angle) / 60000.0; }
int64_t percent(double fraction) { return scaled(fraction, 100000.0, kInt32Max, "percentage"); }
double fraction(int64_t percent) { return static_cast<double>(percent) / 100000.0; }

}  // namespace velmora::standin::units
