// float32[] properties and results as .NET hands them over: arrays read
// from an argument into the numbers a format keeps, and new arrays of the
// calling module made from them.
#pragma once

#include <vector>

#include "presentation/lines/line_model.h"

namespace velmora::standin::lines {

constexpr const char* kFloatArrayTag = "FCB07591";

// A float32[] property kept as its numbers (a null array: the property is
// null); what .NET reads from the argument.
void store_numbers(const Call& call, gen::GenObject& object, const char* name, const gen::VariantArg* value);
// A new .NET float32[] of the calling module holding `numbers`.
void* new_float_array(const Call& call, const std::vector<double>& numbers);
// A new .NET float32[] of the kept numbers (null for a null array).
void* array_of(const Call& call, const gen::GenObject& object, const char* name);

}  // namespace velmora::standin::lines
