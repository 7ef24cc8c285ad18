// The test-only module _velmora_values: starts like velmora.mirotal (the
// runtime module first, identifiers, the CLR host under the drawing
// module's interop assembly), then readies and adds the seven inline value
// types, runs their installers and adds their two capsules each, as the
// drawing module's root namespace does. Type names stay "velmora.mirotal.*".
#include <Python.h>

#include <new>

#include "py_clr_host_init.h"
#include "py_color_convert.h"
#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_protocol.h"
#include "py_point_convert.h"
#include "py_pointf_convert.h"
#include "py_rectangle_convert.h"
#include "py_rectanglef_convert.h"
#include "py_size_convert.h"
#include "py_sizef_convert.h"

namespace {

constexpr const char kModuleName[] = "_velmora_values";
constexpr const char kDrawingModule[] = "velmora.mirotal";
constexpr int32_t kRuntimeReference[4] = {22, 9, 0, 0};

PyModuleDef values_definition = {
    PyModuleDef_HEAD_INIT, kModuleName, nullptr, -1, nullptr,
};

template <typename F>
void* entry(F function) {
    return reinterpret_cast<void*>(function);
}

struct ValueType {
    PyTypeObject* type;
    const char* name;
    int (*installer)();
    const char* capsule_v1;  // full capsule names: the attribute is the last component
    void* py_to_clr_v1;
    const char* capsule;
    void* py_to_clr;
    void* clr_to_py;
};

const ValueType kValueTypes[] = {
    {&wrpPye_tyds_FFFFFFFF_Point, "Point", nullptr, "velmora.mirotal._C_APITV1_Point",
     entry(fn_conv_py_point_to_clr_point_v1), "velmora.mirotal._C_APIT_Point",
     entry(fn_conv_py_point_to_clr_point_v0), entry(fn_conv_clr_point_to_py_point)},
    {&wrpPye_tyds_FFFFFFFF_PointF, "PointF", nullptr, "velmora.mirotal._C_APITV1_PointF",
     entry(fn_conv_py_point_f_to_clr_point_f_v1), "velmora.mirotal._C_APIT_PointF",
     entry(fn_conv_py_point_f_to_clr_point_f_v0), entry(fn_conv_clr_point_f_to_py_point_f)},
    {&wrpPye_tyds_FFFFFFFF_Rectangle, "Rectangle", wrpPy_eypi_56D518C3_Rectangle,
     "velmora.mirotal._C_APITV1_Rectangle", entry(fn_conv_py_rectangle_to_clr_rectangle_v1),
     "velmora.mirotal._C_APIT_Rectangle", entry(fn_conv_py_rectangle_to_clr_rectangle_v0),
     entry(fn_conv_clr_rectangle_to_py_rectangle)},
    {&wrpPye_tyds_FFFFFFFF_RectangleF, "RectangleF", wrpPy_eypi_9003D9E4_RectangleF,
     "velmora.mirotal._C_APITV1_RectangleF", entry(fn_conv_py_rectangle_f_to_clr_rectangle_f_v1),
     "velmora.mirotal._C_APIT_RectangleF", entry(fn_conv_py_rectangle_f_to_clr_rectangle_f_v0),
     entry(fn_conv_clr_rectangle_f_to_py_rectangle_f)},
    {&wrpPye_tyds_FFFFFFFF_Size, "Size", nullptr, "velmora.mirotal._C_APITV1_Size",
     entry(fn_conv_py_size_to_clr_size_v1), "velmora.mirotal._C_APIT_Size", entry(fn_conv_py_size_to_clr_size_v0),
     entry(fn_conv_clr_size_to_py_size)},
    {&wrpPye_tyds_FFFFFFFF_SizeF, "SizeF", nullptr, "velmora.mirotal._C_APITV1_SizeF",
     entry(fn_conv_py_size_f_to_clr_size_f_v1), "velmora.mirotal._C_APIT_SizeF",
     entry(fn_conv_py_size_f_to_clr_size_f_v0), entry(fn_conv_clr_size_f_to_py_size_f)},
    {&wrpPye_tyds_FFFFFFFF_Color, "Color", wrpPy_eypi_52DA2AC5_Color, "velmora.mirotal._C_APITV1_Color",
     entry(fn_conv_py_color_to_clr_color_v1), "velmora.mirotal._C_APIT_Color",
     entry(fn_conv_py_color_to_clr_color_v0), entry(fn_conv_clr_color_to_py_color)},
};

constexpr int kValueTypeCount = sizeof(kValueTypes) / sizeof(kValueTypes[0]);

// Capsule records, written right before their capsule is made; static.
void* capsule_items[2 * kValueTypeCount][2];

int add_capsule(PyObject* module, int index, const char* full_name, void* py_to_clr, void* clr_to_py) {
    capsule_items[index][0] = py_to_clr;
    capsule_items[index][1] = clr_to_py;
    PyObject* capsule = PyCapsule_New(capsule_items[index], full_name, nullptr);
    const char* attribute = full_name + sizeof(kDrawingModule);  // past "velmora.mirotal."
    if (!capsule || PyModule_AddObject(module, attribute, capsule) < 0) {
        Py_XDECREF(capsule);
        PyShlErr_ModuleInitializationInternalError(-1012, kModuleName, full_name);
        return -1;
    }
    return 0;
}

int add_value_types(PyObject* module) {
    if (PyShModule_AddType(module, &PyShFieldDescrType, "_FieldDescrType") < 0 ||
        PyShModule_AddType(module, &PyShMixMethodDescrType, "_MixMethodDescrType") < 0)
        return -1;
    for (int i = 0; i < kValueTypeCount; ++i) {
        const ValueType& v = kValueTypes[i];
        if (PyShModule_AddType(module, v.type, v.name) < 0) return -1;
        if (v.installer && v.installer() < 0) return -1;
        if (add_capsule(module, 2 * i, v.capsule_v1, v.py_to_clr_v1, v.clr_to_py) < 0 ||
            add_capsule(module, 2 * i + 1, v.capsule, v.py_to_clr, v.clr_to_py) < 0)
            return -1;
    }
    return 0;
}

PyObject* fail(PyObject* module, int code) {
    Py_XDECREF(module);
    return PyShlErr_ModulePyInitError(kModuleName, code);
}

PyObject* create_module() {
    if (fn_intern_identifiers() < 0) return nullptr;
    if (PyShDescr_SetModuleName(kDrawingModule) < 0) return nullptr;

    PyObject* runtime = PyShImport_ImportRefModule(kModuleName, "velmora.kelvane", kRuntimeReference);
    if (!runtime) return fail(nullptr, -1008);
    Py_DECREF(runtime);
    if (initialize_clr_host("WrpInterop.Velmora.Mirotal", false, "velmora") < 0) return fail(nullptr, -1007);

    PyObject* module = PyModule_Create2(&values_definition, 1013);
    if (!module) return fail(nullptr, -1003);
    if (add_value_types(module) < 0) return fail(module, -1006);
    return module;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_values() {
    try {
        return create_module();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (...) {
        PyErr_SetString(PyExc_SystemError, "_velmora_values: unexpected failure during initialization");
    }
    return nullptr;
}
