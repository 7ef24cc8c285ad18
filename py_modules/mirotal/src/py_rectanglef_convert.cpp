#include "py_rectanglef_convert.h"

#include "py_float_convert.h"
#include "py_pointf_convert.h"
#include "py_rectangle_shape.h"
#include "gen_values_hosts.h"
#include "py_sizef_convert.h"

namespace {

struct RectangleFFacts {
    using Record = ShlRectangleFObject;
    using Point = ShlPointFObject;
    using Size = ShlSizeFObject;
    using Host = PyHost_cs_9003D9E4_RectangleF;
    static constexpr PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_RectangleF;
    static constexpr PyTypeObject* point_type = &wrpPye_tyds_FFFFFFFF_PointF;
    static constexpr PyTypeObject* size_type = &wrpPye_tyds_FFFFFFFF_SizeF;

    // Scalars travel as 32-bit floats; the records hold doubles.
    static constexpr pygen::Param scalar = {pygen::convert_as<fn_conv_py_float_to_clr_float<float>>,
                                            pygen::maybe_number};
    static constexpr pygen::Param point = fn_value_param<fn_conv_py_point_f_to_clr_point_f_v1, point_type>();
    static constexpr pygen::Param size = fn_value_param<fn_conv_py_size_f_to_clr_size_f_v1, size_type>();
    static constexpr pygen::Param self = fn_value_param<fn_conv_py_rectangle_f_to_clr_rectangle_f_v1, type>();
    static constexpr const char* const inflate_keywords[] = {"x", "y", nullptr};

    static constexpr const char* init_format = "dddd";
    static constexpr const char* pair_message = "\"PointF\" and \"SizeF\" is required (got type '%s and %s')";
    // The two-argument form is accepted although the message names only 0 and 4.
    static constexpr const char* count_message = "function takes 0 () or 4 (x y width height) arguments (%i given)";
    static constexpr const char* refusal = "argument should be RectangleF, not '%.200s'";

    static constexpr bool rounding = false;
};

using Shape = RectangleShape<RectangleFFacts>;

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_RectangleF = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.RectangleF",
    .tp_basicsize = sizeof(PyShRectangleFObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = Shape::tp_richcompare,
    .tp_methods = Shape::methods.data(),
    .tp_getset = Shape::getset,
    .tp_init = Shape::tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = Shape::tp_new,
};

int fn_conv_py_rectangle_f_to_clr_rectangle_f_v1(PyObject* obj, ShlRectangleFObject* out) {
    return Shape::copy_out(obj, out);
}

int fn_conv_py_rectangle_f_to_clr_rectangle_f_v0(PyObject* obj, ShlRectangleFObject** out) {
    return Shape::address_out(obj, out);
}

PyObject* fn_conv_clr_rectangle_f_to_py_rectangle_f(const ShlRectangleFObject& value) { return Shape::to_py(value); }

int wrpPy_eypi_9003D9E4_RectangleF() { return Shape::install(); }

bool wrpPy_is_not_valid_9003D9E4_RectangleF(std::string& message) { return Shape::is_not_valid(message); }
