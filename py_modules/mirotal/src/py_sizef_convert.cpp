#include "py_sizef_convert.h"

#include "py_noargs_method.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"
#include "py_sizef_host.h"

namespace {

using Host = PyHost_cs_3C9568BB_SizeF;
using wrpPy_validity = PyClrTypeValidity<Host>;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_SizeF;

ShlSizeFObject& record_of(PyObject* self) { return fn_value_record<ShlSizeFObject>(self); }

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();

const char* const kSz1Sz2[] = {"sz1", "sz2", nullptr};
const pygen::Param kSizeFPair[] = {kSizeF, kSizeF};
const pygen::Overload kBinary = {kSz1Sz2, 2, kSizeFPair};

// ---------------------------------------------------------------- slots

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

// SizeF(), SizeF(SizeF), SizeF(PointF), SizeF(width, height); keywords are not read.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    if (count == 0) return 0;
    if (count == 1) {
        PyObject* arg = PyTuple_GET_ITEM(args, 0);
        if (fn_value_type_check(arg, kType)) {
            record_of(self) = record_of(arg);
            return 0;
        }
        if (fn_value_type_check(arg, &wrpPye_tyds_FFFFFFFF_PointF)) {
            const ShlPointFObject& point = fn_value_record<ShlPointFObject>(arg);
            record_of(self) = {point.x, point.y};
            return 0;
        }
        PyErr_Format(PyExc_TypeError, "\"SizeF\" or \"PointF\" is required (got type '%s')", Py_TYPE(arg)->tp_name);
        return -1;
    }
    if (count == 2) {
        double width, height;
        if (!PyArg_ParseTuple(args, "dd", &width, &height)) return -1;
        record_of(self) = {width, height};
        return 0;
    }
    PyErr_Format(PyExc_AttributeError, "0, 1 or 2 arguments is required (%i given)", static_cast<int>(count));
    return -1;
}

constexpr auto wrpPye_tybm_tp_richcompare =
    fn_value_tp_richcompare<kType, &ShlSizeFObject::width, &ShlSizeFObject::height>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_size_f_width_getter = fn_value_get<&ShlSizeFObject::width>;
constexpr auto wrpPye_bltp_size_f_width_setter = fn_value_set<&ShlSizeFObject::width>;
constexpr auto wrpPye_bltp_size_f_height_getter = fn_value_get<&ShlSizeFObject::height>;
constexpr auto wrpPye_bltp_size_f_height_setter = fn_value_set<&ShlSizeFObject::height>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_size_f_empty(PyObject*, PyObject*) { return fn_conv_clr_size_f_to_py_size_f(ShlSizeFObject{}); }

constexpr auto wrpPy_mtfn_000_add = fn_value_static<kBinary, kType, &Host::call_000_Add>;
constexpr auto wrpPy_mtfn_000_subtract = fn_value_static<kBinary, kType, &Host::call_000_Subtract>;
constexpr auto wrpPy_mtfn_000_to_point_f = fn_value_convert<&Host::call_000_ToPointF, &wrpPye_tyds_FFFFFFFF_PointF>;
constexpr auto wrpPy_mtfn_000_to_size = fn_value_convert<&Host::call_000_ToSize, &wrpPye_tyds_FFFFFFFF_Size>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

PyMethodDef wrpPye_tymd_SizeF[] = {
    {"empty", PYGEN_NOARGS_STATIC(wrpPye_bltp_size_f_empty), nullptr},
    {"add", pygen::method(wrpPy_mtfn_000_add), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mtfn_000_subtract), kStaticCall, nullptr},
    {"to_point_f", PYGEN_NOARGS(wrpPy_mtfn_000_to_point_f), nullptr},
    {"to_size", PYGEN_NOARGS(wrpPy_mtfn_000_to_size), nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_SizeF[] = {
    {"width", wrpPye_bltp_size_f_width_getter, wrpPye_bltp_size_f_width_setter, nullptr, nullptr},
    {"height", wrpPye_bltp_size_f_height_getter, wrpPye_bltp_size_f_height_setter, nullptr, nullptr},
    {"is_empty", wrpPy_pafn_000_get_is_empty, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_SizeF = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.SizeF",
    .tp_basicsize = sizeof(PyShSizeFObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_SizeF,
    .tp_getset = wrpPye_typd_SizeF,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_size_f_to_clr_size_f_v1(PyObject* obj, ShlSizeFObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be SizeF, not '%.200s'", out);
}

int fn_conv_py_size_f_to_clr_size_f_v0(PyObject* obj, ShlSizeFObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be SizeF, not '%.200s'", out);
}

PyObject* fn_conv_clr_size_f_to_py_size_f(const ShlSizeFObject& value) { return fn_value_type_new(kType, value); }

bool wrpPy_is_not_valid_3C9568BB_SizeF(std::string& message) { return wrpPy_validity::is_not_valid(message); }
