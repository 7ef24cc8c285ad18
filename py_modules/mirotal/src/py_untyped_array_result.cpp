/*
 * Wraps a .NET array handle in the general-purpose Python array type.
 */
#include "py_untyped_array_result.h"

#include "py_array_wrappers.h"
#include "py_types_map.h"

PyObject* pymirotal_untyped_array_to_py(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPye_tyds_ArrayWrapper);
}
