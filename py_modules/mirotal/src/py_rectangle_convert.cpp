#include "py_rectangle_convert.h"

#include "py_int_convert.h"
#include "py_point_convert.h"
#include "gen_values_hosts.h"
#include "py_rectangle_shape.h"
#include "py_rectanglef_convert.h"
#include "py_size_convert.h"

namespace {

struct RectangleFacts {
    using Record = ShlRectangleObject;
    using Point = ShlPointObject;
    using Size = ShlSizeObject;
    using Host = PyHost_cs_56D518C3_Rectangle;
    static constexpr PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_Rectangle;
    static constexpr PyTypeObject* point_type = &wrpPye_tyds_FFFFFFFF_Point;
    static constexpr PyTypeObject* size_type = &wrpPye_tyds_FFFFFFFF_Size;

    static constexpr pygen::Param scalar = {pygen::convert_as<fn_conv_py_long_to_clr_int32>, pygen::maybe_number};
    static constexpr pygen::Param point = fn_value_param<fn_conv_py_point_to_clr_point_v1, point_type>();
    static constexpr pygen::Param size = fn_value_param<fn_conv_py_size_to_clr_size_v1, size_type>();
    static constexpr pygen::Param self = fn_value_param<fn_conv_py_rectangle_to_clr_rectangle_v1, type>();
    static constexpr const char* const inflate_keywords[] = {"width", "height", nullptr};

    static constexpr const char* init_format = "iiii";
    static constexpr const char* pair_message = "\"Point\" and \"Size\" is required (got type '%s and %s')";
    static constexpr const char* count_message = "0, 2 or 4 arguments is required (%i given)";
    static constexpr const char* refusal = "argument should be Rectangle, not '%.200s'";

    // ceiling, truncate and round make a Rectangle of a RectangleF.
    static constexpr bool rounding = true;
    static constexpr pygen::Param rounding_source =
        fn_value_param<fn_conv_py_rectangle_f_to_clr_rectangle_f_v1, &wrpPye_tyds_FFFFFFFF_RectangleF>();
};

using Shape = RectangleShape<RectangleFacts>;

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_Rectangle = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Rectangle",
    .tp_basicsize = sizeof(PyShRectangleObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = Shape::tp_richcompare,
    .tp_methods = Shape::methods.data(),
    .tp_getset = Shape::getset,
    .tp_init = Shape::tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = Shape::tp_new,
};

int fn_conv_py_rectangle_to_clr_rectangle_v1(PyObject* obj, ShlRectangleObject* out) { return Shape::copy_out(obj, out); }

int fn_conv_py_rectangle_to_clr_rectangle_v0(PyObject* obj, ShlRectangleObject** out) {
    return Shape::address_out(obj, out);
}

PyObject* fn_conv_clr_rectangle_to_py_rectangle(const ShlRectangleObject& value) { return Shape::to_py(value); }

int wrpPy_eypi_56D518C3_Rectangle() { return Shape::install(); }

bool wrpPy_is_not_valid_56D518C3_Rectangle(std::string& message) { return Shape::is_not_valid(message); }
