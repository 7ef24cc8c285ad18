// The hyperlink queries' crossing kind: the IList of IHyperlinkContainer
// wrapped as the generic list of that element.
#pragma once

#include "gen_presentation_generics.h"
#include "py_types_map.h"

inline PyObject* wrpPyl_kind_clr_to_py_hyperlink_containers(const PyCollectionArg& result) {
    PyCollectionArg record = result;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(&record, &wrpPygn_tyds_IListWrapper_0A61B97E);
}
