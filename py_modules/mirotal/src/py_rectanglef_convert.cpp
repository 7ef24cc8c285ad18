#include "py_rectanglef_convert.h"

#include "py_float_convert.h"
#include "py_pointf_convert.h"
#include "py_rectanglef_host.h"
#include "py_sizef_convert.h"

namespace {

using Host = PyHost_cs_9003D9E4_RectangleF;
using wrpPy_validity = PyClrTypeValidity<Host>;

PyTypeObject* const kType = &wrpPye_tyds_FFFFFFFF_RectangleF;

const PyHostState* wrpPy_tybm_get_aggregate_host_state() { return wrpPy_validity::get_aggregate_host_state(); }

Host* host() { return Host::get_instance(); }

ShlRectangleFObject& record_of(PyObject* self) { return fn_value_record<ShlRectangleFObject>(self); }

// ---------------------------------------------------------------- parameters

// Scalars travel as 32-bit floats; the records hold doubles.
constexpr pygen::Param kSingle = {pygen::convert_as<fn_conv_py_float_to_clr_float<float>>, pygen::maybe_number};
constexpr pygen::Param kPointF = fn_value_param<fn_conv_py_point_f_to_clr_point_f_v1, &wrpPye_tyds_FFFFFFFF_PointF>();
constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();
constexpr pygen::Param kRectangleF =
    fn_value_param<fn_conv_py_rectangle_f_to_clr_rectangle_f_v1, &wrpPye_tyds_FFFFFFFF_RectangleF>();

const char* const kXY[] = {"x", "y", nullptr};
const char* const kPt[] = {"pt", nullptr};
const char* const kPos[] = {"pos", nullptr};
const char* const kRect[] = {"rect", nullptr};
const char* const kRectXY[] = {"rect", "x", "y", nullptr};
const char* const kAB[] = {"a", "b", nullptr};
const char* const kSizeKw[] = {"size", nullptr};
const char* const kLTRB[] = {"left", "top", "right", "bottom", nullptr};

const pygen::Param kSinglePair[] = {kSingle, kSingle};
const pygen::Param kSingleQuad[] = {kSingle, kSingle, kSingle, kSingle};
const pygen::Param kRectSinglePair[] = {kRectangleF, kSingle, kSingle};
const pygen::Param kRectanglePair[] = {kRectangleF, kRectangleF};

const pygen::Overload kContains[] = {{kXY, 2, kSinglePair}, {kPt, 1, &kPointF}, {kRect, 1, &kRectangleF}};
const pygen::Overload kOffset[] = {{kPos, 1, &kPointF}, {kXY, 2, kSinglePair}};
const pygen::Overload kInflateSelf[] = {{kXY, 2, kSinglePair}, {kSizeKw, 1, &kSizeF}};
const pygen::Overload kInflateStatic = {kRectXY, 3, kRectSinglePair};
const pygen::Overload kFromLTRB = {kLTRB, 4, kSingleQuad};
const pygen::Overload kOneRectangle = {kRect, 1, &kRectangleF};
const pygen::Overload kTwoRectangles = {kAB, 2, kRectanglePair};

// ---------------------------------------------------------------- slots

PyObject* wrpPye_tybm_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    return fn_value_type_checked_new(wrpPy_tybm_get_aggregate_host_state(), type);
}

// RectangleF(), RectangleF(PointF, SizeF), RectangleF(x, y, width, height);
// keywords are not read.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    if (count == 0) return 0;
    if (count == 2) {
        PyObject* location = PyTuple_GET_ITEM(args, 0);
        PyObject* size = PyTuple_GET_ITEM(args, 1);
        if (!fn_value_type_check(location, &wrpPye_tyds_FFFFFFFF_PointF) ||
            !fn_value_type_check(size, &wrpPye_tyds_FFFFFFFF_SizeF)) {
            PyErr_Format(PyExc_TypeError, "\"PointF\" and \"SizeF\" is required (got type '%s and %s')",
                         Py_TYPE(location)->tp_name, Py_TYPE(size)->tp_name);
            return -1;
        }
        const ShlPointFObject& p = fn_value_record<ShlPointFObject>(location);
        const ShlSizeFObject& s = fn_value_record<ShlSizeFObject>(size);
        record_of(self) = {p.x, p.y, s.width, s.height};
        return 0;
    }
    if (count == 4) {
        double x, y, width, height;
        if (!PyArg_ParseTuple(args, "dddd", &x, &y, &width, &height)) return -1;
        record_of(self) = {x, y, width, height};
        return 0;
    }
    // The two-argument form is accepted although the message names only 0 and 4.
    PyErr_Format(PyExc_AttributeError, "function takes 0 () or 4 (x y width height) arguments (%i given)",
                 static_cast<int>(count));
    return -1;
}

bool equal(const ShlRectangleFObject& a, const ShlRectangleFObject& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

PyObject* wrpPye_tybm_tp_richcompare(PyObject* self, PyObject* other, int op) {
    return fn_value_type_richcompare<ShlRectangleFObject>(self, other, op, kType, equal);
}

// ---------------------------------------------------------------- attributes

PyObject* wrpPye_bltp_rectangle_f_x_getter(PyObject* self, void*) { return PyFloat_FromDouble(record_of(self).x); }
int wrpPye_bltp_rectangle_f_x_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_float64(value, &record_of(self).x);
}
PyObject* wrpPye_bltp_rectangle_f_y_getter(PyObject* self, void*) { return PyFloat_FromDouble(record_of(self).y); }
int wrpPye_bltp_rectangle_f_y_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_float64(value, &record_of(self).y);
}
PyObject* wrpPye_bltp_rectangle_f_width_getter(PyObject* self, void*) { return PyFloat_FromDouble(record_of(self).width); }
int wrpPye_bltp_rectangle_f_width_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_float64(value, &record_of(self).width);
}
PyObject* wrpPye_bltp_rectangle_f_height_getter(PyObject* self, void*) {
    return PyFloat_FromDouble(record_of(self).height);
}
int wrpPye_bltp_rectangle_f_height_setter(PyObject* self, PyObject* value, void*) {
    return fn_value_type_set_float64(value, &record_of(self).height);
}

PyObject* wrpPye_bltp_rectangle_f_location_getter(PyObject* self, void*) {
    const ShlRectangleFObject& r = record_of(self);
    return fn_conv_clr_point_f_to_py_point_f(ShlPointFObject{r.x, r.y});
}
int wrpPye_bltp_rectangle_f_location_setter(PyObject* self, PyObject* value, void*) {
    if (!pygen::setter_value(value)) return -1;
    if (!fn_value_type_check(value, &wrpPye_tyds_FFFFFFFF_PointF)) {
        PyErr_Format(PyExc_TypeError, "\"PointF\" is required (got type '%s')", Py_TYPE(value)->tp_name);
        return -1;
    }
    const ShlPointFObject& p = fn_value_record<ShlPointFObject>(value);
    record_of(self).x = p.x;
    record_of(self).y = p.y;
    return 0;
}

PyObject* wrpPye_bltp_rectangle_f_size_getter(PyObject* self, void*) {
    const ShlRectangleFObject& r = record_of(self);
    return fn_conv_clr_size_f_to_py_size_f(ShlSizeFObject{r.width, r.height});
}
int wrpPye_bltp_rectangle_f_size_setter(PyObject* self, PyObject* value, void*) {
    if (!pygen::setter_value(value)) return -1;
    if (!fn_value_type_check(value, &wrpPye_tyds_FFFFFFFF_SizeF)) {
        PyErr_Format(PyExc_TypeError, "\"SizeF\" is required (got type '%s')", Py_TYPE(value)->tp_name);
        return -1;
    }
    const ShlSizeFObject& s = fn_value_record<ShlSizeFObject>(value);
    record_of(self).width = s.width;
    record_of(self).height = s.height;
    return 0;
}

PyObject* wrpPye_bltp_rectangle_f_left_getter(PyObject* self, void*) { return PyFloat_FromDouble(record_of(self).x); }
PyObject* wrpPye_bltp_rectangle_f_top_getter(PyObject* self, void*) { return PyFloat_FromDouble(record_of(self).y); }
PyObject* wrpPye_bltp_rectangle_f_right_getter(PyObject* self, void*) {
    return PyFloat_FromDouble(record_of(self).x + record_of(self).width);
}
PyObject* wrpPye_bltp_rectangle_f_bottom_getter(PyObject* self, void*) {
    return PyFloat_FromDouble(record_of(self).y + record_of(self).height);
}

PyObject* wrpPy_pafn_000_get_is_empty(PyObject* self, void*) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    const ShlRectangleFObject own = record_of(self);
    return pygen::bool_result(host()->get_IsEmpty(&own));
}

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_rectangle_f_empty(PyObject*, PyObject*) {
    return fn_conv_clr_rectangle_f_to_py_rectangle_f(ShlRectangleFObject{});
}

// contains(x, y), contains(pt) or contains(rect).
PyObject* wrpPy_mgfn_000_contains(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    float x = 0, y = 0;
    ShlPointFObject pt{};
    ShlRectangleFObject rect{};
    void* const by_xy[] = {&x, &y};
    void* const by_point[] = {&pt};
    void* const by_rect[] = {&rect};
    void* const* const targets[] = {by_xy, by_point, by_rect};
    const int form = pygen::select(kContains, 3, args, kwargs, targets);
    if (form < 0) return nullptr;
    const ShlRectangleFObject own = record_of(self);
    if (form == 0) return pygen::bool_result(host()->call_000_Contains(&own, x, y));
    if (form == 1) return pygen::bool_result(host()->call_001_Contains(&own, &pt));
    return pygen::bool_result(host()->call_002_Contains(&own, &rect));
}

// offset(pos) or offset(x, y): moves this rectangle.
PyObject* wrpPy_mgfn_000_offset(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlPointFObject pos{};
    float x = 0, y = 0;
    void* const by_point[] = {&pos};
    void* const by_xy[] = {&x, &y};
    void* const* const targets[] = {by_point, by_xy};
    const int form = pygen::select(kOffset, 2, args, kwargs, targets);
    if (form < 0) return nullptr;
    ShlRectangleFObject own = record_of(self);
    if (form == 0) {
        host()->call_000_Offset(&own, &pos);
    } else {
        host()->call_001_Offset(&own, x, y);
    }
    return fn_value_type_store_result(self, own);
}

PyObject* wrpPy_mtfn_000_from_ltrb(PyObject*, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    float left = 0, top = 0, right = 0, bottom = 0;
    void* const targets[] = {&left, &top, &right, &bottom};
    if (!pygen::parse(kFromLTRB, args, kwargs, targets)) return nullptr;
    ShlRectangleFObject out{};
    host()->call_000_FromLTRB(left, top, right, bottom, &out);
    return fn_value_type_record_result(kType, out);
}

PyObject* wrpPy_mtfn_000_intersects_with(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleFObject rect{};
    void* const targets[] = {&rect};
    if (!pygen::parse(kOneRectangle, args, kwargs, targets)) return nullptr;
    const ShlRectangleFObject own = record_of(self);
    return pygen::bool_result(host()->call_000_IntersectsWith(&own, &rect));
}

using BinaryOp = void (Host::*)(const ShlRectangleFObject*, const ShlRectangleFObject*, ShlRectangleFObject*) const;

PyObject* call_binary(BinaryOp op, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleFObject a{}, b{};
    void* const targets[] = {&a, &b};
    if (!pygen::parse(kTwoRectangles, args, kwargs, targets)) return nullptr;
    ShlRectangleFObject out{};
    (host()->*op)(&a, &b, &out);
    return fn_value_type_record_result(kType, out);
}

PyObject* wrpPy_mtfn_000_union(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_binary(&Host::call_000_Union, args, kwargs);
}

// inflate through an object: inflate(x, y) or inflate(size) grows it.
PyObject* wrpPy_mxml_000_inflate(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    float x = 0, y = 0;
    ShlSizeFObject size{};
    void* const by_amounts[] = {&x, &y};
    void* const by_size[] = {&size};
    void* const* const targets[] = {by_amounts, by_size};
    const int form = pygen::select(kInflateSelf, 2, args, kwargs, targets);
    if (form < 0) return nullptr;
    ShlRectangleFObject own = record_of(self);
    if (form == 0) {
        host()->call_000_Inflate(&own, x, y);
    } else {
        host()->call_001_Inflate(&own, &size);
    }
    return fn_value_type_store_result(self, own);
}

// inflate through the type: inflate(rect, x, y), a new rectangle.
PyObject* wrpPy_mxml_001_inflate(PyObject*, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleFObject rect{};
    float x = 0, y = 0;
    void* const targets[] = {&rect, &x, &y};
    if (!pygen::parse(kInflateStatic, args, kwargs, targets)) return nullptr;
    ShlRectangleFObject out{};
    host()->call_002_Inflate(&rect, x, y, &out);
    return fn_value_type_record_result(kType, out);
}

// intersect through an object: intersect(rect) makes it the intersection.
PyObject* wrpPy_mxml_000_intersect(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;
    ShlRectangleFObject rect{};
    void* const targets[] = {&rect};
    if (!pygen::parse(kOneRectangle, args, kwargs, targets)) return nullptr;
    ShlRectangleFObject own = record_of(self);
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

PyMethodDef wrpPye_tymd_RectangleF[] = {
    {"empty", pygen::method(wrpPye_bltp_rectangle_f_empty), METH_NOARGS | METH_STATIC, nullptr},
    {"contains", pygen::method(wrpPy_mgfn_000_contains), kInstanceCall, nullptr},
    {"offset", pygen::method(wrpPy_mgfn_000_offset), kInstanceCall, nullptr},
    {"from_ltrb", pygen::method(wrpPy_mtfn_000_from_ltrb), kStaticCall, nullptr},
    {"intersects_with", pygen::method(wrpPy_mtfn_000_intersects_with), kInstanceCall, nullptr},
    {"union", pygen::method(wrpPy_mtfn_000_union), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_RectangleF[] = {
    {"x", wrpPye_bltp_rectangle_f_x_getter, wrpPye_bltp_rectangle_f_x_setter, nullptr, nullptr},
    {"y", wrpPye_bltp_rectangle_f_y_getter, wrpPye_bltp_rectangle_f_y_setter, nullptr, nullptr},
    {"width", wrpPye_bltp_rectangle_f_width_getter, wrpPye_bltp_rectangle_f_width_setter, nullptr, nullptr},
    {"height", wrpPye_bltp_rectangle_f_height_getter, wrpPye_bltp_rectangle_f_height_setter, nullptr, nullptr},
    {"location", wrpPye_bltp_rectangle_f_location_getter, wrpPye_bltp_rectangle_f_location_setter, nullptr, nullptr},
    {"size", wrpPye_bltp_rectangle_f_size_getter, wrpPye_bltp_rectangle_f_size_setter, nullptr, nullptr},
    {"left", wrpPye_bltp_rectangle_f_left_getter, nullptr, nullptr, nullptr},
    {"top", wrpPye_bltp_rectangle_f_top_getter, nullptr, nullptr, nullptr},
    {"right", wrpPye_bltp_rectangle_f_right_getter, nullptr, nullptr, nullptr},
    {"bottom", wrpPye_bltp_rectangle_f_bottom_getter, nullptr, nullptr, nullptr},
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

PyTypeObject wrpPye_tyds_FFFFFFFF_RectangleF = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.RectangleF",
    .tp_basicsize = sizeof(PyShRectangleFObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_RectangleF,
    .tp_getset = wrpPye_typd_RectangleF,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_rectangle_f_to_clr_rectangle_f_v1(PyObject* obj, ShlRectangleFObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be RectangleF, not '%.200s'", out);
}

int fn_conv_py_rectangle_f_to_clr_rectangle_f_v0(PyObject* obj, ShlRectangleFObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be RectangleF, not '%.200s'", out);
}

PyObject* fn_conv_clr_rectangle_f_to_py_rectangle_f(const ShlRectangleFObject& value) {
    return fn_value_type_new(kType, value);
}

int wrpPy_eypi_9003D9E4_RectangleF() {
    if (pygen::install_mixed_method(kType, &wrpPy_mxml_inflate[1], &wrpPy_mxml_inflate[0]) < 0) return -1;
    if (pygen::install_mixed_method(kType, &wrpPy_mxml_intersect[1], &wrpPy_mxml_intersect[0]) < 0) return -1;
    PyType_Modified(kType);
    return 0;
}

bool wrpPy_is_not_valid_9003D9E4_RectangleF(std::string& message) { return wrpPy_validity::is_not_valid(message); }
