// A geometry shape's preset: its shape type and the adjustments its preset
// defines (each a name and a raw value, an angle in 60000ths of a degree
// where the value is an angle).
#pragma once

#include <cstdint>

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

// Sets the shape type; the shape's adjustments become that type's defaults.
void set_shape_type(gen::GenObject& shape, int32_t shape_type);

}  // namespace velmora::standin::shapes
