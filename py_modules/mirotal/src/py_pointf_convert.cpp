#include "py_pointf_convert.h"

#include "py_pair_shape.h"
#include "gen_values_hosts.h"
#include "py_noargs_method.h"
#include "py_size_convert.h"
#include "py_sizef_convert.h"

namespace {

struct PointFFacts {
    using Record = ShlPointFObject;
    using Host = PyHost_cs_EDE1485C_PointF;
    static constexpr PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_PointF;
    static constexpr const char* refusal = "argument should be PointF, not '%.200s'";

    static constexpr auto first = &ShlPointFObject::x;
    static constexpr auto second = &ShlPointFObject::y;
    static constexpr const char* first_name = "x";
    static constexpr const char* second_name = "y";
    static constexpr const char* init_format = "dd";
    static constexpr const char* count_message = "0 or 2 arguments is required (%i given)";
    static constexpr bool has_one_argument = false;
};

using Shape = PairShape<PointFFacts>;
using Host = PointFFacts::Host;
constexpr PyTypeObject* kType = PointFFacts::type;

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kPointF = fn_value_param<fn_conv_py_point_f_to_clr_point_f_v1, &wrpPye_tyds_FFFFFFFF_PointF>();
constexpr pygen::Param kSize = fn_value_param<fn_conv_py_size_to_clr_size_v1, &wrpPye_tyds_FFFFFFFF_Size>();
constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();

const char* const kPtSz[] = {"pt", "sz", nullptr};
const pygen::Param kPointFSize[] = {kPointF, kSize};
const pygen::Param kPointFSizeF[] = {kPointF, kSizeF};
const pygen::Overload kWithSize[] = {{kPtSz, 2, kPointFSize}, {kPtSz, 2, kPointFSizeF}};

// ---------------------------------------------------------------- methods

// The group (pt, sz: Size) then (pt, sz: SizeF).
constexpr auto wrpPy_mgfn_000_add = fn_value_static<kWithSize, kType, &Host::call_000_Add, &Host::call_001_Add>;
constexpr auto wrpPy_mgfn_000_subtract =
    fn_value_static<kWithSize, kType, &Host::call_000_Subtract, &Host::call_001_Subtract>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

PyMethodDef wrpPye_tymd_PointF[] = {
    {"empty", PYGEN_NOARGS_STATIC(kEmptyMethodName, Shape::empty), nullptr},
    {"add", pygen::method(wrpPy_mgfn_000_add), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mgfn_000_subtract), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_PointF = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.PointF",
    .tp_basicsize = sizeof(PyShPointFObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = Shape::tp_richcompare,
    .tp_methods = wrpPye_tymd_PointF,
    .tp_getset = Shape::getset,
    .tp_init = Shape::tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = Shape::tp_new,
};

int fn_conv_py_point_f_to_clr_point_f_v1(PyObject* obj, ShlPointFObject* out) { return Shape::copy_out(obj, out); }

int fn_conv_py_point_f_to_clr_point_f_v0(PyObject* obj, ShlPointFObject** out) {
    return Shape::address_out(obj, out);
}

PyObject* fn_conv_clr_point_f_to_py_point_f(const ShlPointFObject& value) { return Shape::to_py(value); }

bool wrpPy_is_not_valid_EDE1485C_PointF(std::string& message) { return Shape::is_not_valid(message); }
