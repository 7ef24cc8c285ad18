#include "py_point_convert.h"

#include "py_int_convert.h"
#include "py_pair_shape.h"
#include "gen_values_hosts.h"
#include "py_noargs_method.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"

namespace {

struct PointFacts {
    using Record = ShlPointObject;
    using Host = PyHost_cs_A31206A9_Point;
    static constexpr PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_Point;
    static constexpr const char* refusal = "argument should be Point, not '%.200s'";

    static constexpr auto first = &ShlPointObject::x;
    static constexpr auto second = &ShlPointObject::y;
    static constexpr const char* first_name = "x";
    static constexpr const char* second_name = "y";
    static constexpr const char* init_format = "ii";
    static constexpr const char* count_message = "0, 1 or 2 arguments is required (%i given)";

    // Point(int): both fields; Point(Size): width and height.
    static constexpr bool has_one_argument = true;
    static int one_argument(PyObject* self, PyObject* arg) {
        if (PyLong_Check(arg)) {
            int32_t both;
            if (!fn_value_type_int32_from_int(arg, &both)) return -1;
            fn_value_record<ShlPointObject>(self) = {both, both};
            return 0;
        }
        if (fn_value_type_check(arg, &wrpPye_tyds_FFFFFFFF_Size)) {
            const ShlSizeObject& size = fn_value_record<ShlSizeObject>(arg);
            fn_value_record<ShlPointObject>(self) = {size.width, size.height};
            return 0;
        }
        PyErr_Format(PyExc_TypeError, "integer or \"Size\" is required (got type '%s')", Py_TYPE(arg)->tp_name);
        return -1;
    }
};

using Shape = PairShape<PointFacts>;
using Host = PointFacts::Host;
constexpr PyTypeObject* kType = PointFacts::type;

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

// ---------------------------------------------------------------- methods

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
    {"empty", PYGEN_NOARGS_STATIC(kEmptyMethodName, Shape::empty), nullptr},
    {"offset", pygen::method(wrpPy_mgfn_000_offset), METH_VARARGS | METH_KEYWORDS, nullptr},
    {"add", pygen::method(wrpPy_mtfn_000_add), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mtfn_000_subtract), kStaticCall, nullptr},
    {"ceiling", pygen::method(wrpPy_mtfn_000_ceiling), kStaticCall, nullptr},
    {"truncate", pygen::method(wrpPy_mtfn_000_truncate), kStaticCall, nullptr},
    {"round", pygen::method(wrpPy_mtfn_000_round), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_Point = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Point",
    .tp_basicsize = sizeof(PyShPointObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = Shape::tp_richcompare,
    .tp_methods = wrpPye_tymd_Point,
    .tp_getset = Shape::getset,
    .tp_init = Shape::tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = Shape::tp_new,
};

int fn_conv_py_point_to_clr_point_v1(PyObject* obj, ShlPointObject* out) { return Shape::copy_out(obj, out); }

int fn_conv_py_point_to_clr_point_v0(PyObject* obj, ShlPointObject** out) { return Shape::address_out(obj, out); }

PyObject* fn_conv_clr_point_to_py_point(const ShlPointObject& value) { return Shape::to_py(value); }

bool wrpPy_is_not_valid_A31206A9_Point(std::string& message) { return Shape::is_not_valid(message); }
