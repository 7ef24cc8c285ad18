// The RectangleF capsule converter as a plain function, for the crossing kind
// of a shape frame's rectangle (the capsule pair lives in globals filled at
// import).
#pragma once

#include "drawing_capsules.h"

inline PyObject* wrpPyl_kind_clr_to_py_RectangleF(const ShlRectangleFObject& value) {
    return wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF(value);
}
