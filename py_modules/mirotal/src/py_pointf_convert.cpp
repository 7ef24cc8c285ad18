#include "py_pointf_convert.h"

#include "py_noargs_method.h"
#include "py_pointf_host.h"
#include "py_size_convert.h"
#include "py_sizef_convert.h"

namespace {

using Host = PyHost_cs_EDE1485C_PointF;
using wrpPy_validity = PyClrTypeValidity<Host>;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_PointF;

ShlPointFObject& record_of(PyObject* self) { return fn_value_record<ShlPointFObject>(self); }

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kPointF = fn_value_param<fn_conv_py_point_f_to_clr_point_f_v1, &wrpPye_tyds_FFFFFFFF_PointF>();
constexpr pygen::Param kSize = fn_value_param<fn_conv_py_size_to_clr_size_v1, &wrpPye_tyds_FFFFFFFF_Size>();
constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();

const char* const kPtSz[] = {"pt", "sz", nullptr};
const pygen::Param kPointFSize[] = {kPointF, kSize};
const pygen::Param kPointFSizeF[] = {kPointF, kSizeF};
const pygen::Overload kWithSize[] = {{kPtSz, 2, kPointFSize}, {kPtSz, 2, kPointFSizeF}};

// ---------------------------------------------------------------- slots

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

// PointF(), PointF(x, y); keywords are not read.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    if (count == 0) return 0;
    if (count == 2) {
        double x, y;
        if (!PyArg_ParseTuple(args, "dd", &x, &y)) return -1;
        record_of(self) = {x, y};
        return 0;
    }
    PyErr_Format(PyExc_AttributeError, "0 or 2 arguments is required (%i given)", static_cast<int>(count));
    return -1;
}

constexpr auto wrpPye_tybm_tp_richcompare = fn_value_tp_richcompare<kType, &ShlPointFObject::x, &ShlPointFObject::y>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_point_f_x_getter = fn_value_get<&ShlPointFObject::x>;
constexpr auto wrpPye_bltp_point_f_x_setter = fn_value_set<&ShlPointFObject::x>;
constexpr auto wrpPye_bltp_point_f_y_getter = fn_value_get<&ShlPointFObject::y>;
constexpr auto wrpPye_bltp_point_f_y_setter = fn_value_set<&ShlPointFObject::y>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_point_f_empty(PyObject*, PyObject*) {
    return fn_conv_clr_point_f_to_py_point_f(ShlPointFObject{});
}

// The group (pt, sz: Size) then (pt, sz: SizeF).
constexpr auto wrpPy_mgfn_000_add = fn_value_static<kWithSize, kType, &Host::call_000_Add, &Host::call_001_Add>;
constexpr auto wrpPy_mgfn_000_subtract =
    fn_value_static<kWithSize, kType, &Host::call_000_Subtract, &Host::call_001_Subtract>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

PyMethodDef wrpPye_tymd_PointF[] = {
    {"empty", PYGEN_NOARGS_STATIC(wrpPye_bltp_point_f_empty), nullptr},
    {"add", pygen::method(wrpPy_mgfn_000_add), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mgfn_000_subtract), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_PointF[] = {
    {"x", wrpPye_bltp_point_f_x_getter, wrpPye_bltp_point_f_x_setter, nullptr, nullptr},
    {"y", wrpPye_bltp_point_f_y_getter, wrpPye_bltp_point_f_y_setter, nullptr, nullptr},
    {"is_empty", wrpPy_pafn_000_get_is_empty, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_PointF = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.PointF",
    .tp_basicsize = sizeof(PyShPointFObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_PointF,
    .tp_getset = wrpPye_typd_PointF,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_point_f_to_clr_point_f_v1(PyObject* obj, ShlPointFObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be PointF, not '%.200s'", out);
}

int fn_conv_py_point_f_to_clr_point_f_v0(PyObject* obj, ShlPointFObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be PointF, not '%.200s'", out);
}

PyObject* fn_conv_clr_point_f_to_py_point_f(const ShlPointFObject& value) { return fn_value_type_new(kType, value); }

bool wrpPy_is_not_valid_EDE1485C_PointF(std::string& message) { return wrpPy_validity::is_not_valid(message); }
