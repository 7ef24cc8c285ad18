// The drawing value types as crossing kinds of the presentation types: "O&"
// converters and result converters over the capsule pairs the module took
// from velmora.mirotal at import.
#pragma once

#include "drawing_capsules.h"

inline int fn_capsule_py_to_clr_pointf(PyObject* obj, ShlPointFObject* out) {
    return wrpPyl_convcaps_py_to_clr_EDE1485C_PointF(obj, out);
}

inline PyObject* fn_capsule_clr_to_py_pointf(const ShlPointFObject& value) {
    return wrpPyl_convcaps_clr_to_py_EDE1485C_PointF(value);
}
