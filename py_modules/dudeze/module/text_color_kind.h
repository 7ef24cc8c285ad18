// The drawing Color as a crossing kind of the text members (highlight colours,
// effective highlight colours), through velmora.mirotal's capsule.
#pragma once

#include "drawing_capsules.h"

inline int wrpPyl_kind_py_to_clr_TextColor(PyObject* obj, ShlColorObject* out) {
    return wrpPyl_convcaps_py_to_clr_52DA2AC5_Color(obj, out);
}
inline PyObject* wrpPyl_kind_clr_to_py_TextColor(const ShlColorObject& value) {
    return wrpPyl_convcaps_clr_to_py_52DA2AC5_Color(value);
}
