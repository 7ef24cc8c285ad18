/*
 * Defines the Python type SizeF in the same way as Size, with float64 fields. Its facts feed
 * PairShape for slots, accessors and converters. The static add and subtract parse two SizeF
 * arguments, whereas to_point_f and to_size take none and convert a copy of the object's own
 * record. Both routes check the host first, then let .NET fill a result record that is wrapped in
 * a new object unless an error is pending.
 */
#include "py_sizef_convert.h"

#include "py_pair_shape.h"
#include "py_noargs_method.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"
#include "gen_values_hosts.h"

namespace {

// Compile-time description of SizeF for PairShape. The init format reads two C doubles, matching
// the float64 fields.
struct SizeFFacts {
    using Record = ShlSizeFObject;
    using Host = PyHost_cs_3C9568BB_SizeF;
    static constexpr PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_SizeF;
    static constexpr const char* refusal = "argument should be SizeF, not '%.200s'";

    static constexpr auto first = &ShlSizeFObject::width;
    static constexpr auto second = &ShlSizeFObject::height;
    static constexpr const char* first_name = "width";
    static constexpr const char* second_name = "height";
    static constexpr const char* init_format = "dd";
    static constexpr const char* count_message = "0, 1 or 2 arguments is required (%i given)";

    // SizeF(SizeF): a copy; SizeF(PointF): the point's x and y.
    static constexpr bool has_one_argument = true;
    // Tries the two accepted types in turn and returns 0, or -1 with TypeError set. The object's
    // record is written only after a type has matched.
    static int one_argument(PyObject* self, PyObject* arg) {
        if (fn_value_type_check(arg, type)) {
            // A plain record copy: later changes to the argument do not reach this object, and
            // passing the object itself is harmless.
            fn_value_record<ShlSizeFObject>(self) = fn_value_record<ShlSizeFObject>(arg);
            return 0;
        }
        // Exact type again: a Point or a Size does not match and falls through to the TypeError,
        // even though its int32 fields would fit a double.
        if (fn_value_type_check(arg, &wrpPye_tyds_FFFFFFFF_PointF)) {
            const ShlPointFObject& point = fn_value_record<ShlPointFObject>(arg);
            // Filled in field order: PointF(1.5, 2.5) gives width 1.5 and height 2.5.
            fn_value_record<ShlSizeFObject>(self) = {point.x, point.y};
            return 0;
        }
        PyErr_Format(PyExc_TypeError, "\"SizeF\" or \"PointF\" is required (got type '%s')", Py_TYPE(arg)->tp_name);
        return -1;
    }
};

using Shape = PairShape<SizeFFacts>;
using Host = SizeFFacts::Host;
constexpr PyTypeObject* kType = SizeFFacts::type;

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();

const char* const kSz1Sz2[] = {"sz1", "sz2", nullptr};
const pygen::Param kSizeFPair[] = {kSizeF, kSizeF};
// Shared by add and subtract, where order counts: sz1 (5, 7) minus sz2 (2, 3) is (3, 4).
const pygen::Overload kBinary = {kSz1Sz2, 2, kSizeFPair};

// ---------------------------------------------------------------- methods

constexpr auto wrpPy_mtfn_000_add = fn_value_static<kBinary, kType, &Host::call_000_Add>;
constexpr auto wrpPy_mtfn_000_subtract = fn_value_static<kBinary, kType, &Host::call_000_Subtract>;
// The operation's two parameters are the source record and the record to fill. The type named here
// must be the one whose layout matches the second parameter, because the result is stored into a
// new object of that type without a further check.
constexpr auto wrpPy_mtfn_000_to_point_f = fn_value_convert<&Host::call_000_ToPointF, &wrpPye_tyds_FFFFFFFF_PointF>;
// The result record holds int32 fields, so fractions are lost; .NET truncates toward zero, and
// (1.9, -1.9) becomes (1, -1).
constexpr auto wrpPy_mtfn_000_to_size = fn_value_convert<&Host::call_000_ToSize, &wrpPye_tyds_FFFFFFFF_Size>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

// The flags decide what the wrappers receive: add and subtract are static and ignore their first
// argument, while to_point_f and to_size read the record from it and so must stay instance
// methods.
PyMethodDef wrpPye_tymd_SizeF[] = {
    {"empty", PYGEN_NOARGS_STATIC(kEmptyMethodName, Shape::empty), nullptr},
    {"add", pygen::method(wrpPy_mtfn_000_add), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mtfn_000_subtract), kStaticCall, nullptr},
    {"to_point_f", PYGEN_NOARGS(wrpPy_mtfn_000_to_point_f), nullptr},
    {"to_size", PYGEN_NOARGS(wrpPy_mtfn_000_to_size), nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// tp_basicsize covers the object header plus the inline record, so generic allocation reserves and
// zeroes both. As no subclassing flag is set, an exact type check accepts every SizeF.
PyTypeObject wrpPye_tyds_FFFFFFFF_SizeF = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.SizeF",
    .tp_basicsize = sizeof(PyShSizeFObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = Shape::tp_richcompare,
    .tp_methods = wrpPye_tymd_SizeF,
    .tp_getset = Shape::getset,
    .tp_init = Shape::tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = Shape::tp_new,
};

int fn_conv_py_size_f_to_clr_size_f_v1(PyObject* obj, ShlSizeFObject* out) { return Shape::copy_out(obj, out); }

// Hands out the object's own storage: a write through this address changes the Python object at
// once.
int fn_conv_py_size_f_to_clr_size_f_v0(PyObject* obj, ShlSizeFObject** out) { return Shape::address_out(obj, out); }

PyObject* fn_conv_clr_size_f_to_py_size_f(const ShlSizeFObject& value) { return Shape::to_py(value); }

bool wrpPy_is_not_valid_3C9568BB_SizeF(std::string& message) { return Shape::is_not_valid(message); }
