#include "py_rectangle_convert.h"

#include "py_int_convert.h"
#include "py_point_convert.h"
#include "py_rectangle_host.h"
#include "py_rectanglef_convert.h"
#include "py_size_convert.h"

namespace {

using Host = PyHost_cs_56D518C3_Rectangle;
using wrpPy_validity = PyClrTypeValidity<Host>;

PyTypeObject* const kType = &wrpPye_tyds_FFFFFFFF_Rectangle;

const PyHostState* wrpPy_tybm_get_aggregate_host_state() { return wrpPy_validity::get_aggregate_host_state(); }

Host* host() { return Host::get_instance(); }

ShlRectangleObject& record_of(PyObject* self) { return fn_value_record<ShlRectangleObject>(self); }

// .NET's unchecked int addition.
int32_t wrapping_sum(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kInt32 = {pygen::convert_as<fn_conv_py_long_to_clr_int32>, pygen::maybe_number};
constexpr pygen::Param kPoint = fn_value_param<fn_conv_py_point_to_clr_point_v1, &wrpPye_tyds_FFFFFFFF_Point>();
constexpr pygen::Param kSize = fn_value_param<fn_conv_py_size_to_clr_size_v1, &wrpPye_tyds_FFFFFFFF_Size>();
constexpr pygen::Param kRectangle =
    fn_value_param<fn_conv_py_rectangle_to_clr_rectangle_v1, &wrpPye_tyds_FFFFFFFF_Rectangle>();
constexpr pygen::Param kRectangleF =
    fn_value_param<fn_conv_py_rectangle_f_to_clr_rectangle_f_v1, &wrpPye_tyds_FFFFFFFF_RectangleF>();

const char* const kXY[] = {"x", "y", nullptr};
const char* const kPt[] = {"pt", nullptr};
const char* const kPos[] = {"pos", nullptr};
const char* const kRect[] = {"rect", nullptr};
const char* const kRectXY[] = {"rect", "x", "y", nullptr};
const char* const kAB[] = {"a", "b", nullptr};
const char* const kWidthHeight[] = {"width", "height", nullptr};
const char* const kSizeKw[] = {"size", nullptr};
const char* const kValue[] = {"value", nullptr};
const char* const kLTRB[] = {"left", "top", "right", "bottom", nullptr};

const pygen::Param kInt32Pair[] = {kInt32, kInt32};
const pygen::Param kInt32Quad[] = {kInt32, kInt32, kInt32, kInt32};
const pygen::Param kRectInt32Pair[] = {kRectangle, kInt32, kInt32};
const pygen::Param kRectanglePair[] = {kRectangle, kRectangle};

const pygen::Overload kContains[] = {{kXY, 2, kInt32Pair}, {kPt, 1, &kPoint}, {kRect, 1, &kRectangle}};
const pygen::Overload kOffset[] = {{kPos, 1, &kPoint}, {kXY, 2, kInt32Pair}};
const pygen::Overload kInflateSelf[] = {{kWidthHeight, 2, kInt32Pair}, {kSizeKw, 1, &kSize}};
const pygen::Overload kInflateStatic = {kRectXY, 3, kRectInt32Pair};
const pygen::Overload kFromLTRB = {kLTRB, 4, kInt32Quad};
const pygen::Overload kFromRectangleF = {kValue, 1, &kRectangleF};
const pygen::Overload kOneRectangle = {kRect, 1, &kRectangle};
const pygen::Overload kTwoRectangles = {kAB, 2, kRectanglePair};

// ---------------------------------------------------------------- slots

PyObject* wrpPye_tybm_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    return fn_value_type_checked_new(wrpPy_tybm_get_aggregate_host_state(), type);
}

// Rectangle(), Rectangle(Point, Size), Rectangle(x, y, width, height);
// keywords are not read.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    if (count == 0) return 0;
    if (count == 2) {
        PyObject* location = PyTuple_GET_ITEM(args, 0);
        PyObject* size = PyTuple_GET_ITEM(args, 1);
        if (!fn_value_type_check(location, &wrpPye_tyds_FFFFFFFF_Point) ||
            !fn_value_type_check(size, &wrpPye_tyds_FFFFFFFF_Size)) {
            PyErr_Format(PyExc_TypeError, "\"Point\" and \"Size\" is required (got type '%s and %s')",
                         Py_TYPE(location)->tp_name, Py_TYPE(size)->tp_name);
            return -1;
        }
        const ShlPointObject& p = fn_value_record<ShlPointObject>(location);
        const ShlSizeObject& s = fn_value_record<ShlSizeObject>(size);
        record_of(self) = {p.x, p.y, s.width, s.height};
        return 0;
    }
    if (count == 4) {
        int x, y, width, height;
        if (!PyArg_ParseTuple(args, "iiii", &x, &y, &width, &height)) return -1;
        record_of(self) = {x, y, width, height};
        return 0;
    }
    PyErr_Format(PyExc_AttributeError, "0, 2 or 4 arguments is required (%i given)", static_cast<int>(count));
    return -1;
}

bool equal(const ShlRectangleObject& a, const ShlRectangleObject& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

PyObject* wrpPye_tybm_tp_richcompare(PyObject* self, PyObject* other, int op) {
    return fn_value_type_richcompare<ShlRectangleObject>(self, other, op, kType, equal);
}

// ---------------------------------------------------------------- attributes

PyObject* wrpPye_bltp_rectangle_x_getter(PyObject* self, void*) { return PyLong_FromLong(record_of(self).x); }
int wrpPye_bltp_rectangle_x_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_int32(value, &record_of(self).x);
}
PyObject* wrpPye_bltp_rectangle_y_getter(PyObject* self, void*) { return PyLong_FromLong(record_of(self).y); }
int wrpPye_bltp_rectangle_y_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_int32(value, &record_of(self).y);
}
PyObject* wrpPye_bltp_rectangle_width_getter(PyObject* self, void*) { return PyLong_FromLong(record_of(self).width); }
int wrpPye_bltp_rectangle_width_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_int32(value, &record_of(self).width);
}
PyObject* wrpPye_bltp_rectangle_height_getter(PyObject* self, void*) {
    return PyLong_FromLong(record_of(self).height);
}
int wrpPye_bltp_rectangle_height_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_int32(value, &record_of(self).height);
}

PyObject* wrpPye_bltp_rectangle_location_getter(PyObject* self, void*) {
    const ShlRectangleObject& r = record_of(self);
    return fn_conv_clr_point_to_py_point(ShlPointObject{r.x, r.y});
}
int wrpPye_bltp_rectangle_location_setter(PyObject* self, PyObject* value, void*) {
    if (!pygen::setter_value(value)) return -1;
    if (!fn_value_type_check(value, &wrpPye_tyds_FFFFFFFF_Point)) {
        PyErr_Format(PyExc_TypeError, "\"Point\" is required (got type '%s')", Py_TYPE(value)->tp_name);
        return -1;
    }
    const ShlPointObject& p = fn_value_record<ShlPointObject>(value);
    record_of(self).x = p.x;
    record_of(self).y = p.y;
    return 0;
}

PyObject* wrpPye_bltp_rectangle_size_getter(PyObject* self, void*) {
    const ShlRectangleObject& r = record_of(self);
    return fn_conv_clr_size_to_py_size(ShlSizeObject{r.width, r.height});
}
int wrpPye_bltp_rectangle_size_setter(PyObject* self, PyObject* value, void*) {
    if (!pygen::setter_value(value)) return -1;
    if (!fn_value_type_check(value, &wrpPye_tyds_FFFFFFFF_Size)) {
        PyErr_Format(PyExc_TypeError, "\"Size\" is required (got type '%s')", Py_TYPE(value)->tp_name);
        return -1;
    }
    const ShlSizeObject& s = fn_value_record<ShlSizeObject>(value);
    record_of(self).width = s.width;
    record_of(self).height = s.height;
    return 0;
}

PyObject* wrpPye_bltp_rectangle_left_getter(PyObject* self, void*) { return PyLong_FromLong(record_of(self).x); }
PyObject* wrpPye_bltp_rectangle_top_getter(PyObject* self, void*) { return PyLong_FromLong(record_of(self).y); }
PyObject* wrpPye_bltp_rectangle_right_getter(PyObject* self, void*) {
    return PyLong_FromLong(wrapping_sum(record_of(self).x, record_of(self).width));
}
PyObject* wrpPye_bltp_rectangle_bottom_getter(PyObject* self, void*) {
    return PyLong_FromLong(wrapping_sum(record_of(self).y, record_of(self).height));
}

PyObject* wrpPy_pafn_000_get_is_empty(PyObject* self, void*) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    const ShlRectangleObject own = record_of(self);
    return pygen::bool_result(host()->get_IsEmpty(&own));
}

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_rectangle_empty(PyObject*, PyObject*) {
    return fn_conv_clr_rectangle_to_py_rectangle(ShlRectangleObject{});
}

// contains(x, y), contains(pt) or contains(rect).
PyObject* wrpPy_mgfn_000_contains(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    int32_t x = 0, y = 0;
    ShlPointObject pt{};
    ShlRectangleObject rect{};
    void* const by_xy[] = {&x, &y};
    void* const by_point[] = {&pt};
    void* const by_rect[] = {&rect};
    void* const* const targets[] = {by_xy, by_point, by_rect};
    const int form = pygen::select(kContains, 3, args, kwargs, targets);
    if (form < 0) return nullptr;
    const ShlRectangleObject own = record_of(self);
    if (form == 0) return pygen::bool_result(host()->call_000_Contains(&own, x, y));
    if (form == 1) return pygen::bool_result(host()->call_001_Contains(&own, &pt));
    return pygen::bool_result(host()->call_002_Contains(&own, &rect));
}

// offset(pos) or offset(x, y): moves this rectangle.
PyObject* wrpPy_mgfn_000_offset(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlPointObject pos{};
    int32_t x = 0, y = 0;
    void* const by_point[] = {&pos};
    void* const by_xy[] = {&x, &y};
    void* const* const targets[] = {by_point, by_xy};
    const int form = pygen::select(kOffset, 2, args, kwargs, targets);
    if (form < 0) return nullptr;
    ShlRectangleObject own = record_of(self);
    if (form == 0) {
        host()->call_000_Offset(&own, &pos);
    } else {
        host()->call_001_Offset(&own, x, y);
    }
    return fn_value_type_store_result(self, own);
}

PyObject* wrpPy_mtfn_000_from_ltrb(PyObject*, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    void* const targets[] = {&left, &top, &right, &bottom};
    if (!pygen::parse(kFromLTRB, args, kwargs, targets)) return nullptr;
    ShlRectangleObject out{};
    host()->call_000_FromLTRB(left, top, right, bottom, &out);
    return fn_value_type_record_result(kType, out);
}

using FromRectangleFOp = void (Host::*)(const ShlRectangleFObject*, ShlRectangleObject*) const;

PyObject* call_from_rectangle_f(FromRectangleFOp op, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleFObject value{};
    void* const targets[] = {&value};
    if (!pygen::parse(kFromRectangleF, args, kwargs, targets)) return nullptr;
    ShlRectangleObject out{};
    (host()->*op)(&value, &out);
    return fn_value_type_record_result(kType, out);
}

PyObject* wrpPy_mtfn_000_ceiling(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_from_rectangle_f(&Host::call_000_Ceiling, args, kwargs);
}

PyObject* wrpPy_mtfn_000_truncate(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_from_rectangle_f(&Host::call_000_Truncate, args, kwargs);
}

PyObject* wrpPy_mtfn_000_round(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_from_rectangle_f(&Host::call_000_Round, args, kwargs);
}

PyObject* wrpPy_mtfn_000_intersects_with(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleObject rect{};
    void* const targets[] = {&rect};
    if (!pygen::parse(kOneRectangle, args, kwargs, targets)) return nullptr;
    const ShlRectangleObject own = record_of(self);
    return pygen::bool_result(host()->call_000_IntersectsWith(&own, &rect));
}

using BinaryOp = void (Host::*)(const ShlRectangleObject*, const ShlRectangleObject*, ShlRectangleObject*) const;

PyObject* call_binary(BinaryOp op, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleObject a{}, b{};
    void* const targets[] = {&a, &b};
    if (!pygen::parse(kTwoRectangles, args, kwargs, targets)) return nullptr;
    ShlRectangleObject out{};
    (host()->*op)(&a, &b, &out);
    return fn_value_type_record_result(kType, out);
}

PyObject* wrpPy_mtfn_000_union(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_binary(&Host::call_000_Union, args, kwargs);
}

// inflate through an object: inflate(width, height) or inflate(size) grows it.
PyObject* wrpPy_mxml_000_inflate(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    int32_t width = 0, height = 0;
    ShlSizeObject size{};
    void* const by_amounts[] = {&width, &height};
    void* const by_size[] = {&size};
    void* const* const targets[] = {by_amounts, by_size};
    const int form = pygen::select(kInflateSelf, 2, args, kwargs, targets);
    if (form < 0) return nullptr;
    ShlRectangleObject own = record_of(self);
    if (form == 0) {
        host()->call_000_Inflate(&own, width, height);
    } else {
        host()->call_001_Inflate(&own, &size);
    }
    return fn_value_type_store_result(self, own);
}

// inflate through the type: inflate(rect, x, y), a new rectangle.
PyObject* wrpPy_mxml_001_inflate(PyObject*, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleObject rect{};
    int32_t x = 0, y = 0;
    void* const targets[] = {&rect, &x, &y};
    if (!pygen::parse(kInflateStatic, args, kwargs, targets)) return nullptr;
    ShlRectangleObject out{};
    host()->call_002_Inflate(&rect, x, y, &out);
    return fn_value_type_record_result(kType, out);
}

// intersect through an object: intersect(rect) makes it the intersection.
PyObject* wrpPy_mxml_000_intersect(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleObject rect{};
    void* const targets[] = {&rect};
    if (!pygen::parse(kOneRectangle, args, kwargs, targets)) return nullptr;
    ShlRectangleObject own = record_of(self);
    host()->call_000_Intersect(&own, &rect);
    return fn_value_type_store_result(self, own);
}

// intersect through the type: intersect(a, b), a new rectangle.
PyObject* wrpPy_mxml_001_intersect(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_binary(&Host::call_001_Intersect, args, kwargs);
}

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;
constexpr int kInstanceCall = METH_VARARGS | METH_KEYWORDS;

PyMethodDef wrpPye_tymd_Rectangle[] = {
    {"empty", pygen::method(wrpPye_bltp_rectangle_empty), METH_NOARGS | METH_STATIC, nullptr},
    {"contains", pygen::method(wrpPy_mgfn_000_contains), kInstanceCall, nullptr},
    {"offset", pygen::method(wrpPy_mgfn_000_offset), kInstanceCall, nullptr},
    {"from_ltrb", pygen::method(wrpPy_mtfn_000_from_ltrb), kStaticCall, nullptr},
    {"ceiling", pygen::method(wrpPy_mtfn_000_ceiling), kStaticCall, nullptr},
    {"truncate", pygen::method(wrpPy_mtfn_000_truncate), kStaticCall, nullptr},
    {"round", pygen::method(wrpPy_mtfn_000_round), kStaticCall, nullptr},
    {"intersects_with", pygen::method(wrpPy_mtfn_000_intersects_with), kInstanceCall, nullptr},
    {"union", pygen::method(wrpPy_mtfn_000_union), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_Rectangle[] = {
    {"x", wrpPye_bltp_rectangle_x_getter, wrpPye_bltp_rectangle_x_setter, nullptr, nullptr},
    {"y", wrpPye_bltp_rectangle_y_getter, wrpPye_bltp_rectangle_y_setter, nullptr, nullptr},
    {"width", wrpPye_bltp_rectangle_width_getter, wrpPye_bltp_rectangle_width_setter, nullptr, nullptr},
    {"height", wrpPye_bltp_rectangle_height_getter, wrpPye_bltp_rectangle_height_setter, nullptr, nullptr},
    {"location", wrpPye_bltp_rectangle_location_getter, wrpPye_bltp_rectangle_location_setter, nullptr, nullptr},
    {"size", wrpPye_bltp_rectangle_size_getter, wrpPye_bltp_rectangle_size_setter, nullptr, nullptr},
    {"left", wrpPye_bltp_rectangle_left_getter, nullptr, nullptr, nullptr},
    {"top", wrpPye_bltp_rectangle_top_getter, nullptr, nullptr, nullptr},
    {"right", wrpPye_bltp_rectangle_right_getter, nullptr, nullptr, nullptr},
    {"bottom", wrpPye_bltp_rectangle_bottom_getter, nullptr, nullptr, nullptr},
    {"is_empty", wrpPy_pafn_000_get_is_empty, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The two forms of the mixed names, borrowed by their descriptors.
PyMethodDef wrpPy_mxml_inflate[] = {
    {"inflate", pygen::method(wrpPy_mxml_000_inflate), kInstanceCall, nullptr},
    {"inflate", pygen::method(wrpPy_mxml_001_inflate), kStaticCall, nullptr},
};

PyMethodDef wrpPy_mxml_intersect[] = {
    {"intersect", pygen::method(wrpPy_mxml_000_intersect), kInstanceCall, nullptr},
    {"intersect", pygen::method(wrpPy_mxml_001_intersect), kStaticCall, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_Rectangle = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Rectangle",
    .tp_basicsize = sizeof(PyShRectangleObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_Rectangle,
    .tp_getset = wrpPye_typd_Rectangle,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_rectangle_to_clr_rectangle_v1(PyObject* obj, ShlRectangleObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be Rectangle, not '%.200s'", out);
}

int fn_conv_py_rectangle_to_clr_rectangle_v0(PyObject* obj, ShlRectangleObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be Rectangle, not '%.200s'", out);
}

PyObject* fn_conv_clr_rectangle_to_py_rectangle(const ShlRectangleObject& value) {
    return fn_value_type_new(kType, value);
}

int wrpPy_eypi_56D518C3_Rectangle() {
    if (pygen::install_mixed_method(kType, &wrpPy_mxml_inflate[1], &wrpPy_mxml_inflate[0]) < 0) return -1;
    if (pygen::install_mixed_method(kType, &wrpPy_mxml_intersect[1], &wrpPy_mxml_intersect[0]) < 0) return -1;
    PyType_Modified(kType);
    return 0;
}

bool wrpPy_is_not_valid_56D518C3_Rectangle(std::string& message) { return wrpPy_validity::is_not_valid(message); }
