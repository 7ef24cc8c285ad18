// What the benchmark modules share: the stand-in delegates the generated
// members of velmora.mirotal call (bound again here, by name, for the drawing
// module's interop assembly) and the drawing module's capsule converters.
// Each benchmark module binds its own copy once, at import.
#pragma once

#include <Python.h>

#include <dlfcn.h>

#include <cstdint>

#include "py_point_convert.h"
#include "py_rectangle_convert.h"
#include "py_size_convert.h"
#include "py_types_map.h"

namespace bench {

using ClassToClr = int (*)(PyObject*, void**);
using ClassToPy = PyObject* (*)(void*);

// Mirrors the record a value type's capsule points to, so the order and types of the two pointers
// must match it exactly. to_clr fills a caller-owned Record and returns 0 on failure; to_py
// returns a new Python object.
template <typename Record>
struct ValueCapsule {
    int (*to_clr)(PyObject*, Record*);
    PyObject* (*to_py)(const Record&);
};

// Starts with null pointers that bind_all fills in one pass; call through a member only after
// bind_all has returned true. After a failure the slots filled before it keep their values.
struct Delegates {
    ClassToClr pen = nullptr;
    ClassToClr font_family = nullptr;
    ClassToClr region = nullptr;
    ClassToClr graphics = nullptr;
    ClassToClr string_collection = nullptr;
    ValueCapsule<ShlPointObject> point{};
    ValueCapsule<ShlSizeObject> size{};
    ValueCapsule<ShlRectangleObject> rectangle{};

    float (*get_width)(void*) = nullptr;
    void (*set_width)(void*, float) = nullptr;
    // The boolean results arrive as a byte, and callers keep only the lowest bit.
    uint8_t (*is_style_available)(void*, int32_t) = nullptr;
    uint8_t (*is_visible_xy)(void*, float, float) = nullptr;
    uint8_t (*is_visible_rect_g)(void*, const ShlRectangleObject*, void*) = nullptr;
    void (*point_add)(const ShlPointObject*, const ShlSizeObject*, ShlPointObject*) = nullptr;
    int32_t (*strings_length)(void*) = nullptr;
    // Returns 0 and stores an item reference that the caller must release; callers treat another
    // status, or a null item, as failure.
    int32_t (*strings_item)(void*, int32_t, PyObject**) = nullptr;
    // A negative status is failure. The handle left in the out argument belongs to the caller, who
    // gives it back through free_instance.
    int32_t (*get_enumerator)(void*, PyObjectOutArg*) = nullptr;
    // Returns 0 for each item delivered. Another status means either the end or an error, told
    // apart by PyErr_Occurred.
    int32_t (*move_next)(void*, PyObject**) = nullptr;
    void (*free_instance)(void*) = nullptr;
    int32_t (*floats_length)(void*) = nullptr;
    // The value itself carries no status, so a failure shows only as a pending Python error.
    float (*floats_item)(void*, int32_t) = nullptr;
};

namespace detail {

constexpr const char kAssembly[] = "WrpInterop.Velmora.Mirotal";

// The name is a dotted path ending in the capsule's attribute and must equal the name stored in
// the capsule. Null comes with a Python error set.
inline void* capsule(const char* name) { return PyCapsule_Import(name, 0); }

// Looks up one static method by shim type and method name. F is deduced from the slot, and the
// cast is unchecked, so a slot's signature must agree with the managed method or calls will pass
// wrong arguments.
template <typename F>
bool bind(const char* shim, const char* method, F* slot) {
    using CreateDelegate = int (*)(const char*, const char*, const char*, void**);
    // Resolved at run time among the libraries already loaded, which avoids linking to the
    // wrapper. This is why bind_all imports the drawing module before binding.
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

// Copies the whole record out, so nothing keeps a pointer into the capsule. T must be the type the
// capsule really holds, since the void pointer is cast without a check.
template <typename T>
bool import(const char* name, T* out) {
    const auto* record = static_cast<const T*>(capsule(name));
    if (!record) return false;
    *out = *record;
    return true;
}

// Class capsules hold a converter pair; both are read to match the layout, but only the to_clr
// half is kept.
inline bool import_class(const char* name, ClassToClr* out) {
    struct Record {
        ClassToClr to_clr;
        ClassToPy to_py;
    } record{};
    if (!import(name, &record)) return false;
    *out = record.to_clr;
    return true;
}

}  // namespace detail

// Imports velmora.mirotal, takes its capsules and binds the delegates; false
// with the error set.
inline bool bind_all(Delegates& d) {
    using detail::bind;
    using detail::import;
    using detail::import_class;
    PyObject* drawing = PyImport_ImportModule("velmora.mirotal");
    if (!drawing) return false;
    // The reference can go at once because sys.modules keeps the module loaded.
    Py_DECREF(drawing);
    const char* const pen = "WrpNs_System.WrpNs_Drawing.WrpCs_Pen_337548DB";
    const char* const family = "WrpNs_System.WrpNs_Drawing.WrpCs_FontFami_3D48B6B2";
    const char* const region = "WrpNs_System.WrpNs_Drawing.WrpCs_Region_90ED2467";
    const char* const point = "WrpNs_System.WrpNs_Drawing.WrpCs_Point_DC6A195F";
    const char* const strings = "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_StringCo_D4AAC971";
    const char* const floats = "Velmora.Tessfold.Generic.SiApiArray_FCB07591";
    // The chain stops at the first failure, leaving that step's Python error set for the caller.
    // Overloads are numbered from zero: call_000_IsVisible takes x and y, call_014_IsVisible takes
    // the rectangle and graphics.
    return import_class("velmora.mirotal._C_APIT_Pen", &d.pen) &&
           import_class("velmora.mirotal._C_APIT_FontFamily", &d.font_family) &&
           import_class("velmora.mirotal._C_APIT_Region", &d.region) &&
           import_class("velmora.mirotal._C_APIT_Graphics", &d.graphics) &&
           import_class("velmora.mirotal.printing._C_APIT_PrinterSettings+StringCollection", &d.string_collection) &&
           import("velmora.mirotal._C_APITV1_Point", &d.point) && import("velmora.mirotal._C_APITV1_Size", &d.size) &&
           import("velmora.mirotal._C_APITV1_Rectangle", &d.rectangle) &&
           bind(pen, "get_Width", &d.get_width) && bind(pen, "set_Width", &d.set_width) &&
           bind(family, "call_000_IsStyleAvailable", &d.is_style_available) &&
           bind(region, "call_000_IsVisible", &d.is_visible_xy) &&
           bind(region, "call_014_IsVisible", &d.is_visible_rect_g) && bind(point, "call_000_Add", &d.point_add) &&
           bind("Velmora.Tessfold.Interop.SiApiCntCollection", "SqLength", &d.strings_length) &&
           bind(strings, "btp_SqGetItem", &d.strings_item) &&
           bind("Velmora.Tessfold.Interop.SiApiEnumerable", "GetEnumerator", &d.get_enumerator) &&
           bind("Velmora.Tessfold.Interop.SiApiEnumerator", "MoveNext", &d.move_next) &&
           bind("Velmora.Tessfold.Interop.ExchangeHost", "FreeInstance", &d.free_instance) &&
           bind(floats, "SqLength", &d.floats_length) && bind(floats, "SqGetItemNoCheck", &d.floats_item);
}

}  // namespace bench
