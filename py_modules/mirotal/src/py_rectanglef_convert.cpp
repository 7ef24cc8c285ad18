#include "py_rectanglef_convert.h"

#include "py_float_convert.h"
#include "py_noargs_method.h"
#include "py_pointf_convert.h"
#include "py_rectanglef_host.h"
#include "py_sizef_convert.h"

namespace {

using Host = PyHost_cs_9003D9E4_RectangleF;
using wrpPy_validity = PyClrTypeValidity<Host>;

using R = ShlRectangleFObject;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_RectangleF;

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

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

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

constexpr auto wrpPye_tybm_tp_richcompare = fn_value_tp_richcompare<kType, &R::x, &R::y, &R::width, &R::height>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_rectangle_f_x_getter = fn_value_get<&R::x>;
constexpr auto wrpPye_bltp_rectangle_f_x_setter = fn_value_set<&R::x>;
constexpr auto wrpPye_bltp_rectangle_f_y_getter = fn_value_get<&R::y>;
constexpr auto wrpPye_bltp_rectangle_f_y_setter = fn_value_set<&R::y>;
constexpr auto wrpPye_bltp_rectangle_f_width_getter = fn_value_get<&R::width>;
constexpr auto wrpPye_bltp_rectangle_f_width_setter = fn_value_set<&R::width>;
constexpr auto wrpPye_bltp_rectangle_f_height_getter = fn_value_get<&R::height>;
constexpr auto wrpPye_bltp_rectangle_f_height_setter = fn_value_set<&R::height>;
constexpr auto wrpPye_bltp_rectangle_f_location_getter =
    fn_value_pair_get<&wrpPye_tyds_FFFFFFFF_PointF, ShlPointFObject, &R::x, &R::y>;
constexpr auto wrpPye_bltp_rectangle_f_location_setter =
    fn_value_pair_set<&wrpPye_tyds_FFFFFFFF_PointF, ShlPointFObject, &R::x, &R::y>;
constexpr auto wrpPye_bltp_rectangle_f_size_getter =
    fn_value_pair_get<&wrpPye_tyds_FFFFFFFF_SizeF, ShlSizeFObject, &R::width, &R::height>;
constexpr auto wrpPye_bltp_rectangle_f_size_setter =
    fn_value_pair_set<&wrpPye_tyds_FFFFFFFF_SizeF, ShlSizeFObject, &R::width, &R::height>;
constexpr auto wrpPye_bltp_rectangle_f_left_getter = fn_value_get<&R::x>;
constexpr auto wrpPye_bltp_rectangle_f_top_getter = fn_value_get<&R::y>;
constexpr auto wrpPye_bltp_rectangle_f_right_getter = fn_value_far_edge<&R::x, &R::width>;
constexpr auto wrpPye_bltp_rectangle_f_bottom_getter = fn_value_far_edge<&R::y, &R::height>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_rectangle_f_empty(PyObject*, PyObject*) { return fn_value_type_new(kType, R{}); }

// contains(x, y), contains(pt) or contains(rect).
constexpr auto wrpPy_mgfn_000_contains =
    fn_value_method<kContains, &Host::call_000_Contains, &Host::call_001_Contains, &Host::call_002_Contains>;
// offset(pos) or offset(x, y): moves this rectangle.
constexpr auto wrpPy_mgfn_000_offset = fn_value_method<kOffset, &Host::call_000_Offset, &Host::call_001_Offset>;
constexpr auto wrpPy_mtfn_000_from_ltrb = fn_value_static<kFromLTRB, kType, &Host::call_000_FromLTRB>;
constexpr auto wrpPy_mtfn_000_intersects_with = fn_value_method<kOneRectangle, &Host::call_000_IntersectsWith>;
constexpr auto wrpPy_mtfn_000_union = fn_value_static<kTwoRectangles, kType, &Host::call_000_Union>;
// inflate through an object: inflate(x, y) or inflate(size) grows it; through the type:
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

PyMethodDef wrpPye_tymd_RectangleF[] = {
    {"empty", PYGEN_NOARGS_STATIC(wrpPye_bltp_rectangle_f_empty), nullptr},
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
