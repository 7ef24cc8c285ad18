// Validity check of generated static members.
#pragma once

#include <Python.h>

#include "py_clr_object.h"

namespace pygen {

// The check of static members: true, with the state's TypeError raised, when
// the type must not be used.
bool invalidate(const PyHostState* state);

}  // namespace pygen
