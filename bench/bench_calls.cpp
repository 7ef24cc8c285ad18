// The benchmark module _velmora_bench: hand-written C-API counterparts of a
// few generated members of velmora.mirotal. Each takes its wrapper through
// the drawing module's capsule (as another extension would) and calls the
// very function pointer that the generated member calls: the stand-in's
// delegate of the same shim method, bound for the drawing module's interop
// assembly through the wrapper library.
#include <Python.h>

#include <dlfcn.h>

#include <cstdint>

#include "py_float_convert.h"
#include "py_identifiers.h"
#include "py_int_convert.h"

namespace {

constexpr const char kAssembly[] = "WrpInterop.Velmora.Mirotal";
constexpr const char kPenShim[] = "WrpNs_System.WrpNs_Drawing.WrpCs_Pen_337548DB";
constexpr const char kFontFamilyShim[] = "WrpNs_System.WrpNs_Drawing.WrpCs_FontFami_3D48B6B2";
constexpr const char kRegionShim[] = "WrpNs_System.WrpNs_Drawing.WrpCs_Region_90ED2467";

using ClassToClr = int (*)(PyObject*, void**);

struct Bench {
    ClassToClr pen_to_clr = nullptr;
    ClassToClr font_family_to_clr = nullptr;
    ClassToClr region_to_clr = nullptr;
    float (*get_width)(void*) = nullptr;
    uint8_t (*is_style_available)(void*, int32_t) = nullptr;
    uint8_t (*is_visible_xy)(void*, float, float) = nullptr;
} bench;

// "O&" adapters of the capsule converters.
int font_family_arg(PyObject* obj, void* out) { return bench.font_family_to_clr(obj, static_cast<void**>(out)); }
int region_arg(PyObject* obj, void* out) { return bench.region_to_clr(obj, static_cast<void**>(out)); }
int float_arg(PyObject* obj, void* out) { return fn_conv_py_float_to_clr_float<float>(obj, static_cast<float*>(out)); }
int int32_arg(PyObject* obj, void* out) { return fn_conv_py_long_to_clr_int32(obj, static_cast<int32_t*>(out)); }

// pen_width(pen): Pen.width
PyObject* pen_width(PyObject*, PyObject* pen) {
    void* handle = nullptr;
    if (!bench.pen_to_clr(pen, &handle)) return nullptr;
    const float width = bench.get_width(handle);
    if (PyErr_Occurred()) return nullptr;
    return PyFloat_FromDouble(width);
}

// is_style_available(family, style): FontFamily.is_style_available(style)
PyObject* is_style_available(PyObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"family", "style", nullptr};
    void* handle = nullptr;
    int32_t style = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O&O&", const_cast<char**>(keywords), font_family_arg, &handle,
                                     int32_arg, &style))
        return nullptr;
    const uint8_t available = bench.is_style_available(handle, style);
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(available & 1);
}

// is_visible_xy(region, x, y): Region.is_visible(x, y), its first overload
PyObject* is_visible_xy(PyObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"region", "x", "y", nullptr};
    void* handle = nullptr;
    float x = 0, y = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O&O&O&", const_cast<char**>(keywords), region_arg, &handle,
                                     float_arg, &x, float_arg, &y))
        return nullptr;
    const uint8_t visible = bench.is_visible_xy(handle, x, y);
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(visible & 1);
}

PyMethodDef methods[] = {
    {"pen_width", pen_width, METH_O, nullptr},
    {"is_style_available", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(is_style_available)),
     METH_VARARGS | METH_KEYWORDS, nullptr},
    {"is_visible_xy", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(is_visible_xy)),
     METH_VARARGS | METH_KEYWORDS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef definition = {PyModuleDef_HEAD_INIT, "_velmora_bench", nullptr, -1, methods};

ClassToClr import_converter(const char* capsule) {
    struct Record {
        ClassToClr py_to_clr;
        void* clr_to_py;
    };
    auto* record = static_cast<const Record*>(PyCapsule_Import(capsule, 0));
    return record ? record->py_to_clr : nullptr;
}

template <typename F>
bool bind(const char* shim, const char* method, F* slot) {
    using CreateDelegate = int (*)(const char*, const char*, const char*, void**);
    auto create = reinterpret_cast<CreateDelegate>(dlsym(RTLD_DEFAULT, "coreclr_wrap_create_delegate"));
    if (!create) {
        PyErr_SetString(PyExc_ImportError, "the CoreCLR wrapper library is not loaded");
        return false;
    }
    void* fn = nullptr;
    const int status = create(kAssembly, shim, method, &fn);
    if (status != 0 || !fn) {
        PyErr_Format(PyExc_ImportError, "%s::%s not bound (status %d)", shim, method, status);
        return false;
    }
    *slot = reinterpret_cast<F>(fn);
    return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_bench() {
    if (fn_intern_identifiers() < 0) return nullptr;
    PyObject* drawing = PyImport_ImportModule("velmora.mirotal");
    if (!drawing) return nullptr;
    Py_DECREF(drawing);
    bench.pen_to_clr = import_converter("velmora.mirotal._C_APIT_Pen");
    bench.font_family_to_clr = import_converter("velmora.mirotal._C_APIT_FontFamily");
    bench.region_to_clr = import_converter("velmora.mirotal._C_APIT_Region");
    if (!bench.pen_to_clr || !bench.font_family_to_clr || !bench.region_to_clr) return nullptr;
    if (!bind(kPenShim, "get_Width", &bench.get_width) ||
        !bind(kFontFamilyShim, "call_000_IsStyleAvailable", &bench.is_style_available) ||
        !bind(kRegionShim, "call_000_IsVisible", &bench.is_visible_xy))
        return nullptr;
    return PyModule_Create(&definition);
}
