// The benchmark module _velmora_bench: hand-written C-API counterparts of
// generated members of velmora.mirotal, the bare delegate calls timed in C++,
// a counter of the interpreter's own allocations and, under callgrind, the
// markers of its measured spans.
//
// Each hand-written function takes its wrapper through the drawing module's
// capsule (as another extension would) and calls the very function pointer
// that the generated member calls: the stand-in's delegate of the same shim
// method, bound for the drawing module's interop assembly.
#include <Python.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "bench_delegates.h"
#include "py_clr_object.h"
#include "py_float_convert.h"
#include "py_identifiers.h"
#include "py_int_convert.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_BENCH_CALLGRIND 1
#endif

namespace {

bench::Delegates d;
PyTypeObject* float_array_type = nullptr;  // type(Pen().dash_pattern), given by setup()

// "O&" adapters.
int pen_arg(PyObject* obj, void* out) { return d.pen(obj, static_cast<void**>(out)); }
int font_family_arg(PyObject* obj, void* out) { return d.font_family(obj, static_cast<void**>(out)); }
int region_arg(PyObject* obj, void* out) { return d.region(obj, static_cast<void**>(out)); }
int graphics_arg(PyObject* obj, void* out) {
    if (obj != Py_None) return d.graphics(obj, static_cast<void**>(out));
    *static_cast<void**>(out) = nullptr;
    return 1;
}
int strings_arg(PyObject* obj, void* out) { return d.string_collection(obj, static_cast<void**>(out)); }
int point_arg(PyObject* obj, void* out) { return d.point.to_clr(obj, static_cast<ShlPointObject*>(out)); }
int size_arg(PyObject* obj, void* out) { return d.size.to_clr(obj, static_cast<ShlSizeObject*>(out)); }
int rectangle_arg(PyObject* obj, void* out) { return d.rectangle.to_clr(obj, static_cast<ShlRectangleObject*>(out)); }
int float_arg(PyObject* obj, void* out) { return fn_conv_py_float_to_clr_float<float>(obj, static_cast<float*>(out)); }
int int32_arg(PyObject* obj, void* out) { return fn_conv_py_long_to_clr_int32(obj, static_cast<int32_t*>(out)); }

PyObject* bool_result(uint8_t value) {
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(value & 1);
}

// pen_width(pen): Pen.width
PyObject* pen_width(PyObject*, PyObject* pen) {
    void* handle = nullptr;
    if (!d.pen(pen, &handle)) return nullptr;
    const float width = d.get_width(handle);
    if (PyErr_Occurred()) return nullptr;
    return PyFloat_FromDouble(width);
}

// set_pen_width(pen, value): Pen.width = value
PyObject* set_pen_width(PyObject*, PyObject* args) {
    void* handle = nullptr;
    float value = 0;
    if (!PyArg_ParseTuple(args, "O&O&", pen_arg, &handle, float_arg, &value)) return nullptr;
    d.set_width(handle, value);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

// is_style_available(family, style): FontFamily.is_style_available(style)
PyObject* is_style_available(PyObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"family", "style", nullptr};
    void* handle = nullptr;
    int32_t style = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O&O&", const_cast<char**>(keywords), font_family_arg, &handle,
                                     int32_arg, &style))
        return nullptr;
    return bool_result(d.is_style_available(handle, style));
}

// is_visible_xy(region, x, y): Region.is_visible(x, y), the first overload
PyObject* is_visible_xy(PyObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"region", "x", "y", nullptr};
    void* handle = nullptr;
    float x = 0, y = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O&O&O&", const_cast<char**>(keywords), region_arg, &handle,
                                     float_arg, &x, float_arg, &y))
        return nullptr;
    return bool_result(d.is_visible_xy(handle, x, y));
}

// is_visible_rect_g(region, rect, g): Region.is_visible(rect, g), the last overload
PyObject* is_visible_rect_g(PyObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"region", "rect", "g", nullptr};
    void* handle = nullptr;
    void* graphics = nullptr;
    ShlRectangleObject rect{};
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O&O&O&", const_cast<char**>(keywords), region_arg, &handle,
                                     rectangle_arg, &rect, graphics_arg, &graphics))
        return nullptr;
    return bool_result(d.is_visible_rect_g(handle, &rect, graphics));
}

// point(x, y): Point(x, y)
PyObject* point(PyObject*, PyObject* args) {
    ShlPointObject value{};
    if (!PyArg_ParseTuple(args, "O&O&", int32_arg, &value.x, int32_arg, &value.y)) return nullptr;
    return d.point.to_py(value);
}

// point_add(pt, sz): Point.add(pt, sz)
PyObject* point_add(PyObject*, PyObject* args) {
    ShlPointObject pt{}, result{};
    ShlSizeObject sz{};
    if (!PyArg_ParseTuple(args, "O&O&", point_arg, &pt, size_arg, &sz)) return nullptr;
    d.point_add(&pt, &sz, &result);
    if (PyErr_Occurred()) return nullptr;
    return d.point.to_py(result);
}

// strings_item(collection, index): StringCollection[index]; as the generated
// subscript, it asks the length first (a negative index counts from the end).
PyObject* strings_item(PyObject*, PyObject* args) {
    void* handle = nullptr;
    int32_t index = 0;
    if (!PyArg_ParseTuple(args, "O&O&", strings_arg, &handle, int32_arg, &index)) return nullptr;
    const int32_t n = d.strings_length(handle);
    if (PyErr_Occurred()) return nullptr;
    if (index < 0) index += n;
    PyObject* item = nullptr;
    const int32_t status = d.strings_item(handle, index, &item);
    if (status == 0 && item) return item;
    Py_XDECREF(item);
    if (!PyErr_Occurred()) PyErr_SetString(PyExc_IndexError, "list index out of range");
    return nullptr;
}

// floats_slice(array, start, stop): the float array's [start:stop], 0 <= start <= stop
PyObject* floats_slice(PyObject*, PyObject* args) {
    PyObject* array = nullptr;
    Py_ssize_t start = 0, stop = 0;
    if (!PyArg_ParseTuple(args, "O!nn", float_array_type, &array, &start, &stop)) return nullptr;
    void* handle = fn_clr_handle(array);
    const int32_t n = d.floats_length(handle);
    if (PyErr_Occurred()) return nullptr;
    if (stop > n) stop = n;
    if (start < 0 || start > stop) return PyList_New(0);
    PyObject* list = PyList_New(stop - start);
    if (!list) return nullptr;
    for (Py_ssize_t k = start; k < stop; ++k) {
        const float value = d.floats_item(handle, static_cast<int32_t>(k));
        PyObject* item = PyErr_Occurred() ? nullptr : PyFloat_FromDouble(value);
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, k - start, item);
    }
    return list;
}

// noop(*args, **kwargs): None; what the interpreter alone costs for a call of
// a METH_VARARGS | METH_KEYWORDS function with these arguments.
PyObject* noop(PyObject*, PyObject*, PyObject*) { Py_RETURN_NONE; }

// setup(float_array_type)
PyObject* setup(PyObject*, PyObject* type) {
    if (!PyType_Check(type)) {
        PyErr_SetString(PyExc_TypeError, "a type is required");
        return nullptr;
    }
    Py_INCREF(type);
    Py_XSETREF(float_array_type, reinterpret_cast<PyTypeObject*>(type));
    Py_RETURN_NONE;
}

// ---------------------------------------------------------------- bare calls

// The n delegate calls of one path, as the generated member makes them for
// the wrapper `target`, with fixed arguments. Items are released as made.
void bare_loop(const char* path, void* target, long n) {
    if (!strcmp(path, "get_width")) {
        for (long k = 0; k < n; ++k) (void)d.get_width(target);
    } else if (!strcmp(path, "set_width")) {
        for (long k = 0; k < n; ++k) d.set_width(target, 2.0f);
    } else if (!strcmp(path, "is_style_available")) {
        for (long k = 0; k < n; ++k) (void)d.is_style_available(target, 1);
    } else if (!strcmp(path, "is_visible_xy")) {
        for (long k = 0; k < n; ++k) (void)d.is_visible_xy(target, 1.0f, 2.0f);
    } else if (!strcmp(path, "is_visible_rect_g")) {
        const ShlRectangleObject rect = {0, 0, 2, 2};
        for (long k = 0; k < n; ++k) (void)d.is_visible_rect_g(target, &rect, nullptr);
    } else if (!strcmp(path, "point_add")) {
        const ShlPointObject pt = {1, 2};
        const ShlSizeObject sz = {3, 4};
        ShlPointObject result{};
        for (long k = 0; k < n; ++k) d.point_add(&pt, &sz, &result);
    } else if (!strcmp(path, "strings_item")) {
        for (long k = 0; k < n; ++k) {
            PyObject* item = nullptr;
            (void)d.strings_length(target);
            (void)d.strings_item(target, 3, &item);
            Py_XDECREF(item);
        }
    } else if (!strcmp(path, "iterate")) {  // n whole passes
        for (long k = 0; k < n; ++k) {
            PyObjectOutArg out = {nullptr, 0};
            if (d.get_enumerator(target, &out) < 0) break;
            for (PyObject* item = nullptr; d.move_next(out.handle, &item) == 0; item = nullptr) Py_XDECREF(item);
            if (out.handle) d.free_instance(out.handle);
        }
    } else if (!strcmp(path, "floats_slice")) {  // [1:5]
        for (long k = 0; k < n; ++k) {
            (void)d.floats_length(target);
            for (int32_t i = 1; i < 5; ++i) (void)d.floats_item(target, i);
        }
    }
}

// bare(path, wrapper, n): seconds of n bare calls of the path's delegates.
PyObject* bare(PyObject*, PyObject* args) {
    const char* path = nullptr;
    PyObject* wrapper = nullptr;
    long n = 0;
    if (!PyArg_ParseTuple(args, "sOl", &path, &wrapper, &n)) return nullptr;
    void* target = wrapper == Py_None ? nullptr : fn_clr_handle(wrapper);
    const auto start = std::chrono::steady_clock::now();
    bare_loop(path, target, n);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (PyErr_Occurred()) return nullptr;
    return PyFloat_FromDouble(spent.count());
}

// ---------------------------------------------------------------- allocation counter

// Counts every call of the interpreter's allocators (raw, mem and object
// domains: pymalloc and free lists' misses included) while installed.
std::atomic<long> py_allocations{0};
PyMemAllocatorEx wrapped[3];
const PyMemAllocatorDomain kDomains[3] = {PYMEM_DOMAIN_RAW, PYMEM_DOMAIN_MEM, PYMEM_DOMAIN_OBJ};
bool counting = false;

void* counted_malloc(void* ctx, size_t size) {
    py_allocations.fetch_add(1, std::memory_order_relaxed);
    auto* a = static_cast<PyMemAllocatorEx*>(ctx);
    return a->malloc(a->ctx, size);
}
void* counted_calloc(void* ctx, size_t n, size_t size) {
    py_allocations.fetch_add(1, std::memory_order_relaxed);
    auto* a = static_cast<PyMemAllocatorEx*>(ctx);
    return a->calloc(a->ctx, n, size);
}
void* counted_realloc(void* ctx, void* p, size_t size) {
    py_allocations.fetch_add(1, std::memory_order_relaxed);
    auto* a = static_cast<PyMemAllocatorEx*>(ctx);
    return a->realloc(a->ctx, p, size);
}
void counted_free(void* ctx, void* p) {
    auto* a = static_cast<PyMemAllocatorEx*>(ctx);
    a->free(a->ctx, p);
}

// count_py_allocations(on): installs (True) or removes (False) the counter;
// returns the count since the last call and starts it again.
PyObject* count_py_allocations(PyObject*, PyObject* on) {
    const int want = PyObject_IsTrue(on);
    if (want < 0) return nullptr;
    const long counted = py_allocations.exchange(0);
    if (want && !counting) {
        for (int k = 0; k < 3; ++k) {
            PyMem_GetAllocator(kDomains[k], &wrapped[k]);
            PyMemAllocatorEx counter = {&wrapped[k], counted_malloc, counted_calloc, counted_realloc, counted_free};
            PyMem_SetAllocator(kDomains[k], &counter);
        }
    } else if (!want && counting) {
        for (int k = 0; k < 3; ++k) PyMem_SetAllocator(kDomains[k], &wrapped[k]);
    }
    counting = want;
    py_allocations.store(0);
    return PyLong_FromLong(counted);
}

// ---------------------------------------------------------------- callgrind

// callgrind_zero(): zeroes the counts; callgrind_dump(label): writes them as a
// dump named `label`. Without valgrind's header (or outside valgrind): no-ops.
PyObject* callgrind_zero(PyObject*, PyObject*) {
#ifdef VELMORA_BENCH_CALLGRIND
    CALLGRIND_ZERO_STATS;
#endif
    Py_RETURN_NONE;
}

PyObject* callgrind_dump(PyObject*, PyObject* label) {
    const char* text = PyUnicode_AsUTF8(label);
    if (!text) return nullptr;
#ifdef VELMORA_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(text);
#endif
    Py_RETURN_NONE;
}

template <typename F>
PyCFunction keywords(F* f) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(f));
}

PyMethodDef methods[] = {
    {"pen_width", pen_width, METH_O, nullptr},
    {"set_pen_width", set_pen_width, METH_VARARGS, nullptr},
    {"is_style_available", keywords(is_style_available), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"is_visible_xy", keywords(is_visible_xy), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"is_visible_rect_g", keywords(is_visible_rect_g), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"point", point, METH_VARARGS, nullptr},
    {"point_add", point_add, METH_VARARGS, nullptr},
    {"strings_item", strings_item, METH_VARARGS, nullptr},
    {"floats_slice", floats_slice, METH_VARARGS, nullptr},
    {"noop", keywords(noop), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"setup", setup, METH_O, nullptr},
    {"bare", bare, METH_VARARGS, nullptr},
    {"count_py_allocations", count_py_allocations, METH_O, nullptr},
    {"callgrind_zero", callgrind_zero, METH_NOARGS, nullptr},
    {"callgrind_dump", callgrind_dump, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef definition = {PyModuleDef_HEAD_INIT, "_velmora_bench", nullptr, -1, methods};

}  // namespace

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_bench() {
    if (fn_intern_identifiers() < 0) return nullptr;
    if (!bench::bind_all(d)) return nullptr;
    return PyModule_Create(&definition);
}
