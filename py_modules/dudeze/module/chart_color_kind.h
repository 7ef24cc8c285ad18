// The automatic colours of chart series and data points: a Color result
// crossing through the drawing module's Color capsule (drawing_capsules.h).
#pragma once

#include "drawing_capsules.h"

inline PyObject* wrpPyl_kind_clr_to_py_ChartColor(const ShlColorObject& value) {
    return wrpPyl_convcaps_clr_to_py_52DA2AC5_Color(value);
}
