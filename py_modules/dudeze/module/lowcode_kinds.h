// The shapes the low-code collector lists as a crossing kind: the IEnumerable
// of Shape that .NET fills a collection record with, wrapped as the generic
// iterable of that element.
#pragma once

#include "gen_presentation_generics.h"
#include "py_types_map.h"

inline PyObject* wrpPyl_kind_clr_to_py_shapes(const PyCollectionArg& result) {
    PyCollectionArg record = result;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(&record, &wrpPygn_tyds_IterableWrapper_AD806D64);
}
