// The drawing capsules' converters as plain functions, for the crossing kinds
// of the presentation descriptions (a converter is named by its address, and
// the capsule pairs live in globals filled at import).
#pragma once

#include "drawing_capsules.h"

// The global is read at each call, so this function's address can be used in constant tables
// before the import has run. The call itself must wait until wrpPyl_ciap_148E3D00_dudeze has
// succeeded, because the pointer is null until then. The same holds for each function below.
inline int wrpPyl_kind_py_to_clr_PointF(PyObject* obj, ShlPointFObject* out) {
    return wrpPyl_convcaps_py_to_clr_EDE1485C_PointF(obj, out);
}
inline PyObject* wrpPyl_kind_clr_to_py_PointF(const ShlPointFObject& value) {
    return wrpPyl_convcaps_clr_to_py_EDE1485C_PointF(value);
}
inline int wrpPyl_kind_py_to_clr_SizeF(PyObject* obj, ShlSizeFObject* out) {
    return wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF(obj, out);
}
inline PyObject* wrpPyl_kind_clr_to_py_SizeF(const ShlSizeFObject& value) {
    return wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF(value);
}
// shape_frame_kinds.h defines this same function, so one translation unit can include only one of
// the two headers, and both bodies must stay identical.
inline PyObject* wrpPyl_kind_clr_to_py_RectangleF(const ShlRectangleFObject& value) {
    return wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF(value);
}
inline int wrpPyl_kind_py_to_clr_Size(PyObject* obj, ShlSizeObject* out) {
    return wrpPyl_convcaps_py_to_clr_9AEB81BC_Size(obj, out);
}
inline PyObject* wrpPyl_kind_clr_to_py_Size(const ShlSizeObject& value) {
    return wrpPyl_convcaps_clr_to_py_9AEB81BC_Size(value);
}
// Class types cross as a .NET handle written through a void**, unlike the value types above, whose
// fields are copied into a record.
inline int wrpPyl_kind_py_to_clr_PrinterSettings(PyObject* obj, void** handle) {
    return wrpPyl_convcaps_py_to_clr_AB15B619_PrinterSettings(obj, handle);
}
inline int wrpPyl_kind_py_to_clr_Graphics(PyObject* obj, void** handle) {
    return wrpPyl_convcaps_py_to_clr_5A729016_Graphics(obj, handle);
}
// A null handle comes back as None, as with the other class wrappers.
inline PyObject* wrpPyl_kind_clr_to_py_Bitmap(void* handle) { return wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap(handle); }
inline int wrpPyl_kind_py_to_clr_GraphicsPath(PyObject* obj, void** handle) {
    return wrpPyl_convcaps_py_to_clr_9FD5C346_GraphicsPath(obj, handle);
}
inline PyObject* wrpPyl_kind_clr_to_py_GraphicsPath(void* handle) {
    return wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath(handle);
}
inline int wrpPyl_kind_py_to_clr_Image(PyObject* obj, void** handle) {
    return wrpPyl_convcaps_py_to_clr_38F75AAE_Image(obj, handle);
}
inline PyObject* wrpPyl_kind_clr_to_py_Image(void* handle) { return wrpPyl_convcaps_clr_to_py_38F75AAE_Image(handle); }
// The text and chart colour headers reach this same Color pair under other function names, so all
// of them depend on one capsule.
inline int wrpPyl_kind_py_to_clr_Color(PyObject* obj, ShlColorObject* out) {
    return wrpPyl_convcaps_py_to_clr_52DA2AC5_Color(obj, out);
}
inline PyObject* wrpPyl_kind_clr_to_py_Color(const ShlColorObject& value) {
    return wrpPyl_convcaps_clr_to_py_52DA2AC5_Color(value);
}
inline int wrpPyl_kind_py_to_clr_ImageFormat(PyObject* obj, void** handle) {
    return wrpPyl_convcaps_py_to_clr_A73C31DF_ImageFormat(obj, handle);
}
