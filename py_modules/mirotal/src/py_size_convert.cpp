/*
 * Defines the Python type Size: its facts feed PairShape, which supplies the slots, field
 * accessors and converters, while the static methods are built from overload descriptions and host
 * member functions. A static call checks that the host is usable, parses its arguments into
 * records, calls .NET by address and wraps the record it filled in a new Size. A .NET exception
 * surfaces as the pending Python error and no object is made.
 */
#include "py_size_convert.h"

#include "py_pair_shape.h"
#include "py_noargs_method.h"
#include "py_point_convert.h"
#include "gen_values_hosts.h"
#include "py_sizef_convert.h"

namespace {

// Compile-time description of Size for PairShape. `first` and `second` follow the record's field
// order, and the init format reads two C ints to match its int32 fields.
struct SizeFacts {
    using Record = ShlSizeObject;
    using Host = PyHost_cs_9AEB81BC_Size;
    // Only the address is needed here, so the type object can be defined at the end of the file
    // although its own slots depend on these facts.
    static constexpr PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_Size;
    static constexpr const char* refusal = "argument should be Size, not '%.200s'";

    static constexpr auto first = &ShlSizeObject::width;
    static constexpr auto second = &ShlSizeObject::height;
    static constexpr const char* first_name = "width";
    static constexpr const char* second_name = "height";
    static constexpr const char* init_format = "ii";
    static constexpr const char* count_message = "0, 1 or 2 arguments is required (%i given)";

    // Size(Point): the point's x and y.
    static constexpr bool has_one_argument = true;
    // Follows the tp_init convention: 0 on success, -1 with the error set. A refused argument
    // leaves the object's record untouched.
    static int one_argument(PyObject* self, PyObject* arg) {
        // The check is for the exact type, so a PointF is refused here rather than rounded.
        if (fn_value_type_check(arg, &wrpPye_tyds_FFFFFFFF_Point)) {
            const ShlPointObject& point = fn_value_record<ShlPointObject>(arg);
            // Filled in field order: Point(3, 4) gives width 3 and height 4.
            fn_value_record<ShlSizeObject>(self) = {point.x, point.y};
            return 0;
        }
        PyErr_Format(PyExc_TypeError, "\"Point\" is required (got type '%s')", Py_TYPE(arg)->tp_name);
        return -1;
    }
};

using Shape = PairShape<SizeFacts>;
using Host = SizeFacts::Host;
constexpr PyTypeObject* kType = SizeFacts::type;

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kSize = fn_value_param<fn_conv_py_size_to_clr_size_v1, &wrpPye_tyds_FFFFFFFF_Size>();
constexpr pygen::Param kSizeF = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, &wrpPye_tyds_FFFFFFFF_SizeF>();

// Keyword names as Python callers write them, in parameter order and ended by a null pointer.
const char* const kSz1Sz2[] = {"sz1", "sz2", nullptr};
const char* const kValue[] = {"value", nullptr};
const pygen::Param kSizePair[] = {kSize, kSize};
// The count must equal the number of names and of parameter entries; both arguments are copied out
// of Size objects.
const pygen::Overload kBinary = {kSz1Sz2, 2, kSizePair};
// A single parameter needs no array: the address of kSizeF serves as a list of one.
const pygen::Overload kFromSizeF = {kValue, 1, &kSizeF};

// ---------------------------------------------------------------- methods

constexpr auto wrpPy_mtfn_000_add = fn_value_static<kBinary, kType, &Host::call_000_Add>;
// Ceiling takes (value, out), so one argument is parsed and the second record becomes the returned
// Size. For SizeF(1.2, -1.5), ceiling gives (2, -1) and truncate (1, -1).
constexpr auto wrpPy_mtfn_000_ceiling = fn_value_static<kFromSizeF, kType, &Host::call_000_Ceiling>;
constexpr auto wrpPy_mtfn_000_subtract = fn_value_static<kBinary, kType, &Host::call_000_Subtract>;
constexpr auto wrpPy_mtfn_000_truncate = fn_value_static<kFromSizeF, kType, &Host::call_000_Truncate>;
// .NET rounds midpoints to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
constexpr auto wrpPy_mtfn_000_round = fn_value_static<kFromSizeF, kType, &Host::call_000_Round>;

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

// CPython reads the table until the null entry, so new methods go before it.
PyMethodDef wrpPye_tymd_Size[] = {
    {"empty", PYGEN_NOARGS_STATIC(kEmptyMethodName, Shape::empty), nullptr},
    {"add", pygen::method(wrpPy_mtfn_000_add), kStaticCall, nullptr},
    {"ceiling", pygen::method(wrpPy_mtfn_000_ceiling), kStaticCall, nullptr},
    {"subtract", pygen::method(wrpPy_mtfn_000_subtract), kStaticCall, nullptr},
    {"truncate", pygen::method(wrpPy_mtfn_000_truncate), kStaticCall, nullptr},
    {"round", pygen::method(wrpPy_mtfn_000_round), kStaticCall, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Without Py_TPFLAGS_BASETYPE Python code cannot subclass Size, which is what lets the converters
// compare type pointers exactly. Since it defines comparison but no tp_hash, its instances are
// unhashable.
PyTypeObject wrpPye_tyds_FFFFFFFF_Size = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Size",
    .tp_basicsize = sizeof(PyShSizeObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = Shape::tp_richcompare,
    .tp_methods = wrpPye_tymd_Size,
    .tp_getset = Shape::getset,
    .tp_init = Shape::tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = Shape::tp_new,
};

// Use this one when the callee may outlive or change the record; the address variant below exposes
// the object's own storage, so writes through it change the Python object.
int fn_conv_py_size_to_clr_size_v1(PyObject* obj, ShlSizeObject* out) { return Shape::copy_out(obj, out); }

int fn_conv_py_size_to_clr_size_v0(PyObject* obj, ShlSizeObject** out) { return Shape::address_out(obj, out); }

PyObject* fn_conv_clr_size_to_py_size(const ShlSizeObject& value) { return Shape::to_py(value); }

bool wrpPy_is_not_valid_9AEB81BC_Size(std::string& message) { return Shape::is_not_valid(message); }
