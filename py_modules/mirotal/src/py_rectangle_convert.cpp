#include "py_rectangle_convert.h"

#include "py_int_convert.h"
#include "py_noargs_method.h"
#include "py_point_convert.h"
#include "py_rectangle_host.h"
#include "py_rectanglef_convert.h"
#include "py_size_convert.h"

namespace {

using Host = PyHost_cs_56D518C3_Rectangle;
using wrpPy_validity = PyClrTypeValidity<Host>;

using R = ShlRectangleObject;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_Rectangle;

ShlRectangleObject& record_of(PyObject* self) { return fn_value_record<ShlRectangleObject>(self); }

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

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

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

constexpr auto wrpPye_tybm_tp_richcompare = fn_value_tp_richcompare<kType, &R::x, &R::y, &R::width, &R::height>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_rectangle_x_getter = fn_value_get<&R::x>;
constexpr auto wrpPye_bltp_rectangle_x_setter = fn_value_set<&R::x>;
constexpr auto wrpPye_bltp_rectangle_y_getter = fn_value_get<&R::y>;
constexpr auto wrpPye_bltp_rectangle_y_setter = fn_value_set<&R::y>;
constexpr auto wrpPye_bltp_rectangle_width_getter = fn_value_get<&R::width>;
constexpr auto wrpPye_bltp_rectangle_width_setter = fn_value_set<&R::width>;
constexpr auto wrpPye_bltp_rectangle_height_getter = fn_value_get<&R::height>;
constexpr auto wrpPye_bltp_rectangle_height_setter = fn_value_set<&R::height>;
constexpr auto wrpPye_bltp_rectangle_location_getter =
    fn_value_pair_get<&wrpPye_tyds_FFFFFFFF_Point, ShlPointObject, &R::x, &R::y>;
constexpr auto wrpPye_bltp_rectangle_location_setter =
    fn_value_pair_set<&wrpPye_tyds_FFFFFFFF_Point, ShlPointObject, &R::x, &R::y>;
constexpr auto wrpPye_bltp_rectangle_size_getter =
    fn_value_pair_get<&wrpPye_tyds_FFFFFFFF_Size, ShlSizeObject, &R::width, &R::height>;
constexpr auto wrpPye_bltp_rectangle_size_setter =
    fn_value_pair_set<&wrpPye_tyds_FFFFFFFF_Size, ShlSizeObject, &R::width, &R::height>;
constexpr auto wrpPye_bltp_rectangle_left_getter = fn_value_get<&R::x>;
constexpr auto wrpPye_bltp_rectangle_top_getter = fn_value_get<&R::y>;
constexpr auto wrpPye_bltp_rectangle_right_getter = fn_value_far_edge<&R::x, &R::width>;
constexpr auto wrpPye_bltp_rectangle_bottom_getter = fn_value_far_edge<&R::y, &R::height>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_rectangle_empty(PyObject*, PyObject*) { return fn_value_type_new(kType, R{}); }

// contains(x, y), contains(pt) or contains(rect).
constexpr auto wrpPy_mgfn_000_contains =
    fn_value_method<kContains, &Host::call_000_Contains, &Host::call_001_Contains, &Host::call_002_Contains>;
// offset(pos) or offset(x, y): moves this rectangle.
constexpr auto wrpPy_mgfn_000_offset = fn_value_method<kOffset, &Host::call_000_Offset, &Host::call_001_Offset>;
constexpr auto wrpPy_mtfn_000_from_ltrb = fn_value_static<kFromLTRB, kType, &Host::call_000_FromLTRB>;
constexpr auto wrpPy_mtfn_000_ceiling = fn_value_static<kFromRectangleF, kType, &Host::call_000_Ceiling>;
constexpr auto wrpPy_mtfn_000_truncate = fn_value_static<kFromRectangleF, kType, &Host::call_000_Truncate>;
constexpr auto wrpPy_mtfn_000_round = fn_value_static<kFromRectangleF, kType, &Host::call_000_Round>;
constexpr auto wrpPy_mtfn_000_intersects_with = fn_value_method<kOneRectangle, &Host::call_000_IntersectsWith>;
constexpr auto wrpPy_mtfn_000_union = fn_value_static<kTwoRectangles, kType, &Host::call_000_Union>;
// inflate through an object: inflate(width, height) or inflate(size) grows it; through the type:
// inflate(rect, x, y), a new rectangle.
constexpr auto wrpPy_mxml_000_inflate = fn_value_method<kInflateSelf, &Host::call_000_Inflate, &Host::call_001_Inflate>;
constexpr auto wrpPy_mxml_001_inflate = fn_value_static<kInflateStatic, kType, &Host::call_002_Inflate>;
// intersect through an object: intersect(rect) makes it the intersection;
// through the type: intersect(a, b), a new rectangle.
constexpr auto wrpPy_mxml_000_intersect = fn_value_method<kOneRectangle, &Host::call_000_Intersect>;
constexpr auto wrpPy_mxml_001_intersect = fn_value_static<kTwoRectangles, kType, &Host::call_001_Intersect>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;
constexpr int kInstanceCall = METH_VARARGS | METH_KEYWORDS;

PyMethodDef wrpPye_tymd_Rectangle[] = {
    {"empty", PYGEN_NOARGS_STATIC(wrpPye_bltp_rectangle_empty), nullptr},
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
