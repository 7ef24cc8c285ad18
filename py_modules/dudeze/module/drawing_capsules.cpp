/*
 * Fills the converter globals at module import from the capsules of the drawing module. A table
 * pairs each capsule name with the addresses of two globals, and one loop imports each capsule and
 * copies its first two entries into them. The loop stops at the first failure with an error set,
 * which makes the import of the presentation module fail. There is no locking, so the globals must
 * be filled before any converter is called.
 */
#include "drawing_capsules.h"

#include <cstring>

#include "py_errors.h"
#include "py_module_protocol.h"

// Each pointer stays null until the import loop reaches its capsule; the types must match the
// capsule's entries, since the copy below checks nothing.
ValueToClr<ShlSizeFObject> wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF = nullptr;
ValueToPy<ShlSizeFObject> wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF = nullptr;
ClassToClr wrpPyl_convcaps_py_to_clr_38F75AAE_Image = nullptr;
ClassToPy wrpPyl_convcaps_clr_to_py_38F75AAE_Image = nullptr;
ClassToClr wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap = nullptr;
ClassToPy wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap = nullptr;
ValueToClr<ShlColorObject> wrpPyl_convcaps_py_to_clr_52DA2AC5_Color = nullptr;
ValueToPy<ShlColorObject> wrpPyl_convcaps_clr_to_py_52DA2AC5_Color = nullptr;
ValueToClr<ShlPointFObject> wrpPyl_convcaps_py_to_clr_EDE1485C_PointF = nullptr;
ValueToPy<ShlPointFObject> wrpPyl_convcaps_clr_to_py_EDE1485C_PointF = nullptr;
ValueToClr<ShlSizeObject> wrpPyl_convcaps_py_to_clr_9AEB81BC_Size = nullptr;
ValueToPy<ShlSizeObject> wrpPyl_convcaps_clr_to_py_9AEB81BC_Size = nullptr;
ClassToClr wrpPyl_convcaps_py_to_clr_A73C31DF_ImageFormat = nullptr;
ClassToPy wrpPyl_convcaps_clr_to_py_A73C31DF_ImageFormat = nullptr;
ClassToClr wrpPyl_convcaps_py_to_clr_9FD5C346_GraphicsPath = nullptr;
ClassToPy wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath = nullptr;
ClassToClr wrpPyl_convcaps_py_to_clr_AB15B619_PrinterSettings = nullptr;
ClassToPy wrpPyl_convcaps_clr_to_py_AB15B619_PrinterSettings = nullptr;
ValueToClr<ShlRectangleFObject> wrpPyl_convcaps_py_to_clr_9003D9E4_RectangleF = nullptr;
ValueToPy<ShlRectangleFObject> wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF = nullptr;
ClassToClr wrpPyl_convcaps_py_to_clr_5A729016_Graphics = nullptr;
ClassToPy wrpPyl_convcaps_clr_to_py_5A729016_Graphics = nullptr;

namespace {

constexpr int32_t RefVer_mirotal_09723943[4] = {22, 9, 0, 0};

// One capsule and the two globals its item table is copied into.
struct Import {
    const char* capsule;
    // Both fields point at the global variable, not at a converter, which lets one untyped table
    // serve pointers of different signatures.
    void* py_to_clr;  // the address of the entry-0 global
    void* clr_to_py;  // the address of the entry-1 global
};

// Pasting 3C9568BB_SizeF, for example, yields both wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF and
// its clr_to_py partner, so a row cannot mix two types.
#define VELMORA_CAPSULE(name, global) {name, &wrpPyl_convcaps_py_to_clr_##global, &wrpPyl_convcaps_clr_to_py_##global}

// PyCapsule_Import finds a capsule by this dotted path and requires the capsule's own name to
// equal it, so the strings must match exactly.
const Import kImports[] = {
    VELMORA_CAPSULE("velmora.mirotal._C_APITV1_SizeF", 3C9568BB_SizeF),
    VELMORA_CAPSULE("velmora.mirotal._C_APIT_Image", 38F75AAE_Image),
    VELMORA_CAPSULE("velmora.mirotal._C_APIT_Bitmap", 0C548EAB_Bitmap),
    VELMORA_CAPSULE("velmora.mirotal._C_APITV1_Color", 52DA2AC5_Color),
    VELMORA_CAPSULE("velmora.mirotal._C_APITV1_PointF", EDE1485C_PointF),
    VELMORA_CAPSULE("velmora.mirotal._C_APITV1_Size", 9AEB81BC_Size),
    VELMORA_CAPSULE("velmora.mirotal.imaging._C_APIT_ImageFormat", A73C31DF_ImageFormat),
    VELMORA_CAPSULE("velmora.mirotal.drawing2d._C_APIT_GraphicsPath", 9FD5C346_GraphicsPath),
    VELMORA_CAPSULE("velmora.mirotal.printing._C_APIT_PrinterSettings", AB15B619_PrinterSettings),
    VELMORA_CAPSULE("velmora.mirotal._C_APITV1_RectangleF", 9003D9E4_RectangleF),
    VELMORA_CAPSULE("velmora.mirotal._C_APIT_Graphics", 5A729016_Graphics),
};

#undef VELMORA_CAPSULE

}  // namespace

int wrpPyl_ciap_148E3D00_dudeze() {
    // The version rule is applied before any capsule is opened, so an unsuitable drawing module
    // fails here with no global changed.
    PyObject* drawing = PyShImport_ImportRefModule("velmora.dudeze", "velmora.mirotal", RefVer_mirotal_09723943);
    if (!drawing) return -1;
    for (const Import& import : kImports) {
        // The capsule's pointer is read as an array of at least two pointers: entry 0 converts to
        // .NET, entry 1 to Python.
        auto* items = static_cast<void* const*>(PyCapsule_Import(import.capsule, 0));
        if (!items) {
            Py_DECREF(drawing);
            PyShlErr_CapsuleImportError(import.capsule);
            return -1;
        }
        // Function pointers and object pointers have one size and
        // representation on every platform the module builds for.
        std::memcpy(import.py_to_clr, &items[0], sizeof(void*));
        std::memcpy(import.clr_to_py, &items[1], sizeof(void*));
    }
    // The globals hold copies of the pointers, so neither this reference nor the item tables are
    // needed afterwards.
    Py_DECREF(drawing);
    return 0;
}
