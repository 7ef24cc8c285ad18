#include "py_point_convert.h"

#include "py_int_convert.h"
#include "py_noargs_method.h"
#include "py_point_host.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"

namespace {

using Host = PyHost_cs_A31206A9_Point;
using wrpPy_validity = PyClrTypeValidity<Host>;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_Point;

ShlPointObject& record_of(PyObject* self) { return fn_value_record<ShlPointObject>(self); }

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kInt32 = {pygen::convert_as<fn_conv_py_long_to_clr_int32>, pygen::maybe_number};
constexpr pygen::Param kPoint = fn_value_param<fn_conv_py_point_to_clr_point_v1, &wrpPye_tyds_FFFFFFFF_Point>();
constexpr pygen::Param kPointF = fn_value_param<fn_conv_py_point_f_to_clr_point_f_v1, &wrpPye_tyds_FFFFFFFF_PointF>();
constexpr pygen::Param kSize = fn_value_param<fn_conv_py_size_to_clr_size_v1, &wrpPye_tyds_FFFFFFFF_Size>();

const char* const kDxDy[] = {"dx", "dy", nullptr};
const char* const kP[] = {"p", nullptr};
const char* const kPtSz[] = {"pt", "sz", nullptr};
const char* const kValue[] = {"value", nullptr};

const pygen::Param kInt32Pair[] = {kInt32, kInt32};
const pygen::Param kPointSize[] = {kPoint, kSize};

const pygen::Overload kOffset[] = {{kDxDy, 2, kInt32Pair}, {kP, 1, &kPoint}};
const pygen::Overload kAddOrSubtract = {kPtSz, 2, kPointSize};
const pygen::Overload kFromPointF = {kValue, 1, &kPointF};

// ---------------------------------------------------------------- slots

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

// Point(), Point(int), Point(Size), Point(x, y); keywords are not read.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    if (count == 0) return 0;
    if (count == 1) {
        PyObject* arg = PyTuple_GET_ITEM(args, 0);
        if (PyLong_Check(arg)) {
            int32_t both;
            if (!fn_value_type_int32_from_int(arg, &both)) return -1;
            record_of(self) = {both, both};
            return 0;
        }
        if (fn_value_type_check(arg, &wrpPye_tyds_FFFFFFFF_Size)) {
            const ShlSizeObject& size = fn_value_record<ShlSizeObject>(arg);
            record_of(self) = {size.width, size.height};
            return 0;
        }
        PyErr_Format(PyExc_TypeError, "integer or \"Size\" is required (got type '%s')", Py_TYPE(arg)->tp_name);
        return -1;
    }
    if (count == 2) {
        int x, y;
        if (!PyArg_ParseTuple(args, "ii", &x, &y)) return -1;
        record_of(self) = {x, y};
        return 0;
    }
    PyErr_Format(PyExc_AttributeError, "0, 1 or 2 arguments is required (%i given)", static_cast<int>(count));
    return -1;
}

constexpr auto wrpPye_tybm_tp_richcompare = fn_value_tp_richcompare<kType, &ShlPointObject::x, &ShlPointObject::y>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_point_x_getter = fn_value_get<&ShlPointObject::x>;
constexpr auto wrpPye_bltp_point_x_setter = fn_value_set<&ShlPointObject::x>;
constexpr auto wrpPye_bltp_point_y_getter = fn_value_get<&ShlPointObject::y>;
constexpr auto wrpPye_bltp_point_y_setter = fn_value_set<&ShlPointObject::y>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_point_empty(PyObject*, PyObject*) { return fn_conv_clr_point_to_py_point(ShlPointObject{}); }

// offset(dx, dy) or offset(p): moves this point.
constexpr auto wrpPy_mgfn_000_offset = fn_value_method<kOffset, &Host::call_000_Offset, &Host::call_001_Offset>;
constexpr auto wrpPy_mtfn_000_add = fn_value_static<kAddOrSubtract, kType, &Host::call_000_Add>;
constexpr auto wrpPy_mtfn_000_subtract = fn_value_static<kAddOrSubtract, kType, &Host::call_000_Subtract>;
constexpr auto wrpPy_mtfn_000_ceiling = fn_value_static<kFromPointF, kType, &Host::call_000_Ceiling>;
constexpr auto wrpPy_mtfn_000_truncate = fn_value_static<kFromPointF, kType, &Host::call_000_Truncate>;
constexpr auto wrpPy_mtfn_000_round = fn_value_static<kFromPointF, kType, &Host::call_000_Round>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

PyMethodDef wrpPye_tymd_Point[] = {
    {"empty", PYGEN_NOARGS_STATIC(wrpPye_bltp_point_empty), nullptr},
    {"offset", pygen::method(wrpPy_mgfn_000_offset), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"add", pygen::method(wrpPy_mtfn_000_add), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mtfn_000_subtract), kStaticCall, nullptr},
    {"ceiling", pygen::method(wrpPy_mtfn_000_ceiling), kStaticCall, nullptr},
    {"truncate", pygen::method(wrpPy_mtfn_000_truncate), kStaticCall, nullptr},
    {"round", pygen::method(wrpPy_mtfn_000_round), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_Point[] = {
    {"x", wrpPye_bltp_point_x_getter, wrpPye_bltp_point_x_setter, nullptr, nullptr},
    {"y", wrpPye_bltp_point_y_getter, wrpPye_bltp_point_y_setter, nullptr, nullptr},
    {"is_empty", wrpPy_pafn_000_get_is_empty, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_Point = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Point",
    .tp_basicsize = sizeof(PyShPointObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_Point,
    .tp_getset = wrpPye_typd_Point,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_point_to_clr_point_v1(PyObject* obj, ShlPointObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be Point, not '%.200s'", out);
}

int fn_conv_py_point_to_clr_point_v0(PyObject* obj, ShlPointObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be Point, not '%.200s'", out);
}

PyObject* fn_conv_clr_point_to_py_point(const ShlPointObject& value) { return fn_value_type_new(kType, value); }

bool wrpPy_is_not_valid_A31206A9_Point(std::string& message) { return wrpPy_validity::is_not_valid(message); }
