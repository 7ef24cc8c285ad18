// A property's value as the runtime boxes it: what interop values hold
// (bytes, which no System.Object property keeps: null).
#pragma once

#include "gen/shim_support.h"
#include "runtime/interop.h"

namespace velmora::standin::gen {

interop::Value boxed(const Value& value);

}  // namespace velmora::standin::gen
