#include "py_size_convert.h"

#include "py_noargs_method.h"
#include "py_point_convert.h"
#include "py_size_host.h"
#include "py_sizef_convert.h"

namespace {

using Host = PyHost_cs_9AEB81BC_Size;
using wrpPy_validity = PyClrTypeValidity<Host>;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_Size;

ShlSizeObject& record_of(PyObject* self) { return fn_value_record<ShlSizeObject>(self); }

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kSize = fn_value_param<fn_conv_py_size_to_clr_size_v1, &wrpPye_tyds_FFFFFFFF_Size>();
constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();

const char* const kSz1Sz2[] = {"sz1", "sz2", nullptr};
const char* const kValue[] = {"value", nullptr};
const pygen::Param kSizePair[] = {kSize, kSize};
const pygen::Overload kBinary = {kSz1Sz2, 2, kSizePair};
const pygen::Overload kFromSizeF = {kValue, 1, &kSizeF};

// ---------------------------------------------------------------- slots

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

// Size(), Size(Point), Size(width, height); keywords are not read.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    if (count == 0) return 0;
    if (count == 1) {
        PyObject* arg = PyTuple_GET_ITEM(args, 0);
        if (fn_value_type_check(arg, &wrpPye_tyds_FFFFFFFF_Point)) {
            const ShlPointObject& point = fn_value_record<ShlPointObject>(arg);
            record_of(self) = {point.x, point.y};
            return 0;
        }
        PyErr_Format(PyExc_TypeError, "\"Point\" is required (got type '%s')", Py_TYPE(arg)->tp_name);
        return -1;
    }
    if (count == 2) {
        int width, height;
        if (!PyArg_ParseTuple(args, "ii", &width, &height)) return -1;
        record_of(self) = {width, height};
        return 0;
    }
    PyErr_Format(PyExc_AttributeError, "0, 1 or 2 arguments is required (%i given)", static_cast<int>(count));
    return -1;
}

constexpr auto wrpPye_tybm_tp_richcompare =
    fn_value_tp_richcompare<kType, &ShlSizeObject::width, &ShlSizeObject::height>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_size_width_getter = fn_value_get<&ShlSizeObject::width>;
constexpr auto wrpPye_bltp_size_width_setter = fn_value_set<&ShlSizeObject::width>;
constexpr auto wrpPye_bltp_size_height_getter = fn_value_get<&ShlSizeObject::height>;
constexpr auto wrpPye_bltp_size_height_setter = fn_value_set<&ShlSizeObject::height>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_size_empty(PyObject*, PyObject*) { return fn_conv_clr_size_to_py_size(ShlSizeObject{}); }

constexpr auto wrpPy_mtfn_000_add = fn_value_static<kBinary, kType, &Host::call_000_Add>;
constexpr auto wrpPy_mtfn_000_ceiling = fn_value_static<kFromSizeF, kType, &Host::call_000_Ceiling>;
constexpr auto wrpPy_mtfn_000_subtract = fn_value_static<kBinary, kType, &Host::call_000_Subtract>;
constexpr auto wrpPy_mtfn_000_truncate = fn_value_static<kFromSizeF, kType, &Host::call_000_Truncate>;
constexpr auto wrpPy_mtfn_000_round = fn_value_static<kFromSizeF, kType, &Host::call_000_Round>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

PyMethodDef wrpPye_tymd_Size[] = {
    {"empty", PYGEN_NOARGS_STATIC(wrpPye_bltp_size_empty), nullptr},
    {"add", pygen::method(wrpPy_mtfn_000_add), kStaticCall, nullptr},
    {"ceiling", pygen::method(wrpPy_mtfn_000_ceiling), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mtfn_000_subtract), kStaticCall, nullptr},
    {"truncate", pygen::method(wrpPy_mtfn_000_truncate), kStaticCall, nullptr},
    {"round", pygen::method(wrpPy_mtfn_000_round), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_Size[] = {
    {"width", wrpPye_bltp_size_width_getter, wrpPye_bltp_size_width_setter, nullptr, nullptr},
    {"height", wrpPye_bltp_size_height_getter, wrpPye_bltp_size_height_setter, nullptr, nullptr},
    {"is_empty", wrpPy_pafn_000_get_is_empty, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_Size = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Size",
    .tp_basicsize = sizeof(PyShSizeObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_Size,
    .tp_getset = wrpPye_typd_Size,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_size_to_clr_size_v1(PyObject* obj, ShlSizeObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be Size, not '%.200s'", out);
}

int fn_conv_py_size_to_clr_size_v0(PyObject* obj, ShlSizeObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be Size, not '%.200s'", out);
}

PyObject* fn_conv_clr_size_to_py_size(const ShlSizeObject& value) { return fn_value_type_new(kType, value); }

bool wrpPy_is_not_valid_9AEB81BC_Size(std::string& message) { return wrpPy_validity::is_not_valid(message); }
