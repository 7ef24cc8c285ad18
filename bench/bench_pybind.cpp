// The benchmark module _velmora_bench_pybind: the stand-in delegates that
// generated members of velmora.mirotal call, bound with pybind11 the way a
// pybind11 user would bind them (classes holding the .NET handle, properties,
// methods with keywords, an overload set, value classes, item access, an
// iterator, a slice). Each class is made from a velmora wrapper, whose handle
// it borrows and whose wrapper it keeps alive.
#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>

#include "bench_delegates.h"
#include "py_clr_object.h"

namespace py = pybind11;

namespace {

// Filled once by the module's init function before a class is registered. The lambdas below reach
// it as a global, so they need no capture for it.
bench::Delegates d;

// Turns a pending Python error into the C++ exception that pybind11 hands back to Python. It must
// follow each delegate call whose result cannot show failure, before that result is used.
void check() {
    if (PyErr_Occurred()) throw py::error_already_set();
}

// Copying one copies the raw handle and adds a reference to owner, so each copy stays valid by
// itself. There is no destructor that frees the handle, because it belongs to the wrapper.
struct Wrapped {
    void* handle = nullptr;
    py::object owner;
};

// The converter checks the wrapper and yields its handle; on 0 it has set the Python error that
// the exception then carries. The owner is stored only after success.
Wrapped take(bench::ClassToClr convert, const py::object& wrapper) {
    Wrapped w;
    if (!convert(wrapper.ptr(), &w.handle)) throw py::error_already_set();
    w.owner = wrapper;
    return w;
}

// Separate empty types let pybind11 register a distinct Python class for each and reject, say, a
// Pen where a Region is expected. As aggregates they are built straight from a Wrapped in braces.
struct Pen : Wrapped {};
struct FontFamily : Wrapped {};
struct Region : Wrapped {};
struct Graphics : Wrapped {};
struct StringCollection : Wrapped {};
struct FloatArray : Wrapped {};
struct PointF {
    float x, y;
};
struct RectangleF {
    float x, y, width, height;
};

// An IEnumerator of a collection; releases its handle when collected.
struct Enumerator {
    void* handle = nullptr;
    Enumerator() = default;
    // A second copy would release the same handle twice, so instances are passed on by unique_ptr
    // instead.
    Enumerator(const Enumerator&) = delete;
    ~Enumerator() {
        if (handle) d.free_instance(handle);
    }
};

// Takes over the item's reference. On failure a leftover item is released, then a pending Python
// error wins over the generic IndexError.
py::object take_item(PyObject* item, int32_t status) {
    if (status == 0 && item) return py::reinterpret_steal<py::object>(item);
    Py_XDECREF(item);
    check();
    throw py::index_error("list index out of range");
}

// Registers fifteen overloads under one name, of which only the first and last call a delegate.
// pybind11 tries them in registration order, so the order is part of what is measured: a Rectangle
// with g is accepted only by the last, after the others have refused it.
void bind_region(py::module_& m) {
    using G = const Graphics*;
    // Body of the overloads that exist just to be tried. The declared bool gives the lambdas a
    // return type although it always throws.
    auto never = [](auto&&...) -> bool { throw py::type_error("not bound"); };
    py::class_<Region>(m, "Region")
            .def(py::init([](const py::object& w) { return Region{take(d.region, w)}; }))
            .def("is_visible",
                 [](const Region& r, float x, float y) {
                     const bool visible = d.is_visible_xy(r.handle, x, y) & 1;
                     check();
                     return visible;
                 },
                 py::arg("x"), py::arg("y"))
            .def("is_visible", [=](const Region&, const PointF&) { return never(); }, py::arg("point"))
            .def("is_visible", [=](const Region&, float, float, G) { return never(); }, py::arg("x"), py::arg("y"),
                 py::arg("g"))
            .def("is_visible", [=](const Region&, const PointF&, G) { return never(); }, py::arg("point"),
                 py::arg("g"))
            .def("is_visible", [=](const Region&, float, float, float, float) { return never(); }, py::arg("x"),
                 py::arg("y"), py::arg("width"), py::arg("height"))
            .def("is_visible", [=](const Region&, const RectangleF&) { return never(); }, py::arg("rect"))
            .def("is_visible", [=](const Region&, float, float, float, float, G) { return never(); }, py::arg("x"),
                 py::arg("y"), py::arg("width"), py::arg("height"), py::arg("g"))
            .def("is_visible", [=](const Region&, const RectangleF&, G) { return never(); }, py::arg("rect"),
                 py::arg("g"))
            .def("is_visible", [=](const Region&, int32_t, int32_t, G) { return never(); }, py::arg("x"), py::arg("y"),
                 py::arg("g"))
            .def("is_visible", [=](const Region&, const ShlPointObject&) { return never(); }, py::arg("point"))
            .def("is_visible", [=](const Region&, const ShlPointObject&, G) { return never(); }, py::arg("point"),
                 py::arg("g"))
            .def("is_visible", [=](const Region&, int32_t, int32_t, int32_t, int32_t) { return never(); },
                 py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"))
            .def("is_visible", [=](const Region&, const ShlRectangleObject&) { return never(); }, py::arg("rect"))
            .def("is_visible", [=](const Region&, int32_t, int32_t, int32_t, int32_t, G) { return never(); },
                 py::arg("x"), py::arg("y"), py::arg("width"), py::arg("height"), py::arg("g"))
            .def("is_visible",
                 [](const Region& r, const ShlRectangleObject& rect, G g) {
                     // Passing None for g gives a null pointer here, which goes on as a null
                     // handle.
                     const bool visible = d.is_visible_rect_g(r.handle, &rect, g ? g->handle : nullptr) & 1;
                     check();
                     return visible;
                 },
                 py::arg("rect"), py::arg("g"));
}

// These structs have no constructors of their own; py::init falls back to brace initialization, so
// arguments fill the fields in declaration order.
void bind_values(py::module_& m) {
    py::class_<PointF>(m, "PointF").def(py::init<float, float>());
    py::class_<RectangleF>(m, "RectangleF").def(py::init<float, float, float, float>());
    py::class_<ShlRectangleObject>(m, "Rectangle").def(py::init<int32_t, int32_t, int32_t, int32_t>());
    py::class_<ShlSizeObject>(m, "Size").def(py::init<int32_t, int32_t>());
    py::class_<ShlPointObject>(m, "Point")
            .def(py::init<int32_t, int32_t>(), py::arg("x"), py::arg("y"))
            .def_readwrite("x", &ShlPointObject::x)
            .def_readwrite("y", &ShlPointObject::y)
            .def_static("add",
                        [](const ShlPointObject& pt, const ShlSizeObject& sz) {
                            // The delegate writes the sum through its third pointer; check runs
                            // before the result is copied out to Python.
                            ShlPointObject result{};
                            d.point_add(&pt, &sz, &result);
                            check();
                            return result;
                        },
                        py::arg("pt"), py::arg("sz"));
}

// Enumerator has no Python constructor and is obtained only by iterating a StringCollection.
void bind_collections(py::module_& m) {
    py::class_<Enumerator>(m, "Enumerator")
            .def("__iter__", [](py::object self) { return self; })
            .def("__next__", [](const Enumerator& e) {
                PyObject* item = nullptr;
                const int32_t status = d.move_next(e.handle, &item);
                // Status 0 hands over a reference, which is stolen rather than counted again.
                // Otherwise an error is raised if one is pending, and only then is the end of the
                // iteration signalled.
                if (status == 0) return py::reinterpret_steal<py::object>(item);
                Py_XDECREF(item);
                check();
                throw py::stop_iteration();
            });
    py::class_<StringCollection>(m, "StringCollection")
            .def(py::init([](const py::object& w) { return StringCollection{take(d.string_collection, w)}; }))
            .def("__getitem__",
                 [](const StringCollection& c, int32_t index) {
                     const int32_t n = d.strings_length(c.handle);
                     check();
                     // With n = 4, index -1 becomes 3. Index -5 becomes -1 and is still passed on,
                     // leaving the range check to the delegate's status.
                     if (index < 0) index += n;
                     PyObject* item = nullptr;
                     const int32_t status = d.strings_item(c.handle, index, &item);
                     return take_item(item, status);
                 })
            .def("__iter__", [](const StringCollection& c) {
                // Created before the delegate call so that the handle has an owner as soon as it
                // is stored; if a check below throws, the destructor releases it.
                auto e = std::make_unique<Enumerator>();
                PyObjectOutArg out = {nullptr, 0};
                const int32_t status = d.get_enumerator(c.handle, &out);
                e->handle = out.handle;
                check();
                if (status < 0) throw py::value_error("GetEnumerator failed");
                return e;
            });
    // Delegates has no converter for arrays, so the handle is read directly from the wrapper, and
    // the caller must pass a float array wrapper. The inner braces initialize the Wrapped base.
    py::class_<FloatArray>(m, "FloatArray")
            .def(py::init([](const py::object& w) { return FloatArray{{fn_clr_handle(w.ptr()), w}}; }))
            .def("__getitem__", [](const FloatArray& a, const py::slice& key) {
                const int32_t n = d.floats_length(a.handle);
                check();
                size_t start = 0, stop = 0, step = 0, count = 0;
                // Clamps the slice to the length: with n = 8, [1:5] gives start 1, step 1 and
                // count 4, so items 1 to 4 are read.
                if (!key.compute(static_cast<size_t>(n), &start, &stop, &step, &count)) throw py::error_already_set();
                // Created with empty slots that the loop fills one by one. If check throws midway,
                // the list's destructor drops the partial list.
                py::list list(count);
                for (size_t k = 0; k < count; ++k) {
                    // A negative step works through unsigned wraparound: for [::-1] with n = 4,
                    // start is 3 and adding the wrapped step once gives 2.
                    const float value = d.floats_item(a.handle, static_cast<int32_t>(start + k * step));
                    check();
                    list[k] = py::float_(value);
                }
                return list;
            });
}

}  // namespace

PYBIND11_MODULE(_velmora_bench_pybind, m) {
    // Runs first, since every class below depends on the bound delegates; throwing here makes the
    // import fail with the error bind_all set.
    if (!bench::bind_all(d)) throw py::error_already_set();
    py::class_<Pen>(m, "Pen")
            .def(py::init([](const py::object& w) { return Pen{take(d.pen, w)}; }))
            .def_property(
                    "width",
                    [](const Pen& p) {
                        const float width = d.get_width(p.handle);
                        check();
                        return width;
                    },
                    [](const Pen& p, float value) {
                        // A setter has no result, so check is the only way a failed assignment
                        // reaches Python.
                        d.set_width(p.handle, value);
                        check();
                    });
    py::class_<FontFamily>(m, "FontFamily")
            .def(py::init([](const py::object& w) { return FontFamily{take(d.font_family, w)}; }))
            .def("is_style_available",
                 [](const FontFamily& f, int32_t style) {
                     const bool available = d.is_style_available(f.handle, style) & 1;
                     check();
                     return available;
                 },
                 py::arg("style"));
    // Registered without a constructor: it only gives the g parameters a known type, and the
    // benchmark can pass None for them. It precedes bind_region, as does bind_values, so that the
    // signatures pybind11 generates there show Python class names.
    py::class_<Graphics>(m, "Graphics");
    bind_values(m);
    bind_region(m);
    bind_collections(m);
}
