// The drawing types the presentation API passes and returns, taken from the
// C-API capsules of velmora.mirotal at import: their converter pairs, held in
// globals that every presentation function calls directly.
#pragma once

#include <Python.h>

#include "py_color_convert.h"
#include "py_pointf_convert.h"
#include "py_rectanglef_convert.h"
#include "py_size_convert.h"
#include "py_sizef_convert.h"

// A class capsule's pair: an "O&" converter to a .NET handle, and a wrapper
// for a handle (None for a null one).
using ClassToClr = int (*)(PyObject*, void**);
using ClassToPy = PyObject* (*)(void*);
// A value capsule's pair (_C_APITV1_): copies a value out of its object, and
// makes a new object holding a copy.
template <class Record>
using ValueToClr = int (*)(PyObject*, Record*);
template <class Record>
using ValueToPy = PyObject* (*)(const Record&);

extern ValueToClr<ShlSizeFObject> wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF;
extern ValueToPy<ShlSizeFObject> wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF;
extern ClassToClr wrpPyl_convcaps_py_to_clr_38F75AAE_Image;
extern ClassToPy wrpPyl_convcaps_clr_to_py_38F75AAE_Image;
extern ClassToClr wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap;
extern ClassToPy wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap;
extern ValueToClr<ShlColorObject> wrpPyl_convcaps_py_to_clr_52DA2AC5_Color;
extern ValueToPy<ShlColorObject> wrpPyl_convcaps_clr_to_py_52DA2AC5_Color;
extern ValueToClr<ShlPointFObject> wrpPyl_convcaps_py_to_clr_EDE1485C_PointF;
extern ValueToPy<ShlPointFObject> wrpPyl_convcaps_clr_to_py_EDE1485C_PointF;
extern ValueToClr<ShlSizeObject> wrpPyl_convcaps_py_to_clr_9AEB81BC_Size;
extern ValueToPy<ShlSizeObject> wrpPyl_convcaps_clr_to_py_9AEB81BC_Size;
extern ClassToClr wrpPyl_convcaps_py_to_clr_A73C31DF_ImageFormat;
extern ClassToPy wrpPyl_convcaps_clr_to_py_A73C31DF_ImageFormat;
extern ClassToClr wrpPyl_convcaps_py_to_clr_9FD5C346_GraphicsPath;
extern ClassToPy wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath;
extern ClassToClr wrpPyl_convcaps_py_to_clr_AB15B619_PrinterSettings;
extern ClassToPy wrpPyl_convcaps_clr_to_py_AB15B619_PrinterSettings;
extern ValueToClr<ShlRectangleFObject> wrpPyl_convcaps_py_to_clr_9003D9E4_RectangleF;
extern ValueToPy<ShlRectangleFObject> wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF;
extern ClassToClr wrpPyl_convcaps_py_to_clr_5A729016_Graphics;
extern ClassToPy wrpPyl_convcaps_clr_to_py_5A729016_Graphics;

// Imports velmora.mirotal (reference version 22.9.0.0) and copies the pairs
// of its eleven capsules into the globals above: 0, or -1 with ImportError
// (the version rule's, or "can't import capsule '%s'" chained to the
// interpreter's error). Pairs copied before a failing capsule stay.
int wrpPyl_ciap_148E3D00_dudeze();
