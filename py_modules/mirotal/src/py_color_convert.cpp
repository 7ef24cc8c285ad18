#include "py_color_convert.h"

#include "gen_values_hosts.h"
#include "py_color_names.h"
#include "py_int_convert.h"
#include "py_noargs_method.h"
#include "py_str_convert.h"

namespace {

using Host = PyHost_cs_52DA2AC5_Color;
using wrpPy_validity = PyClrTypeValidity<Host>;

constexpr PyTypeObject* kType = &wrpPye_tyds_FFFFFFFF_Color;

// The state word this module writes: the empty colour, a colour made from components.
constexpr int32_t kStateEmpty = 1;
constexpr int32_t kStateFromComponents = 0;

const PyHostState* wrpPy_tybm_get_aggregate_host_state() { return wrpPy_validity::get_aggregate_host_state(); }

// True, with the host's TypeError raised, when no delegate may be called.
bool wrpPy_tybm_invalidate() { return pygen::invalidate(wrpPy_tybm_get_aggregate_host_state()); }

Host* host() { return Host::get_instance(); }

ShlColorObject& record_of(PyObject* self) { return fn_value_record<ShlColorObject>(self); }

// ---------------------------------------------------------------- parameters

constexpr pygen::Param kInt32 = {pygen::convert_as<fn_conv_py_long_to_clr_int32>, pygen::maybe_number};
constexpr pygen::Param kColor = fn_value_param<fn_conv_py_color_to_clr_color_v1, &wrpPye_tyds_FFFFFFFF_Color>();
constexpr pygen::Param kString = {pygen::convert_as<fn_conv_py_string_to_clr_string>, pygen::maybe_str};

const char* const kArgb[] = {"argb", nullptr};
const char* const kAlphaRgb[] = {"alpha", "red", "green", "blue", nullptr};
const char* const kAlphaBase[] = {"alpha", "base_color", nullptr};
const char* const kRgb[] = {"red", "green", "blue", nullptr};
const char* const kColorKw[] = {"color", nullptr};
const char* const kName[] = {"name", nullptr};

const pygen::Param kInt32Quad[] = {kInt32, kInt32, kInt32, kInt32};
const pygen::Param kAlphaColor[] = {kInt32, kColor};

const pygen::Overload kFromArgb[] = {
    {kArgb, 1, kInt32Quad},
    {kAlphaRgb, 4, kInt32Quad},
    {kAlphaBase, 2, kAlphaColor},
    {kRgb, 3, kInt32Quad},
};
const pygen::Overload kFromKnownColor = {kColorKw, 1, &kInt32};
const pygen::Overload kFromName = {kName, 1, &kString};

// ---------------------------------------------------------------- slots

constexpr auto wrpPye_tybm_tp_new = fn_value_tp_new<Host>;

// Color() is the empty colour; Color(r, g, b) is opaque; Color(a, r, g, b).
// Keywords are not read. The components are parsed first and stored
// together, so a failing call leaves the colour as it was; a colour made
// from components carries the components' state, also when made again.
int wrpPye_tybm_tp_init(PyObject* self, PyObject* args, PyObject*) {
    const Py_ssize_t count = fn_value_type_arg_count(args);
    ShlColorObject& color = record_of(self);
    if (count == 0) {
        color.state = kStateEmpty;
        return 0;
    }
    if (count == 3) {
        unsigned char r, g, b;
        if (!PyArg_ParseTuple(args, "bbb", &r, &g, &b)) return -1;
        color = {255, r, g, b, kStateFromComponents};
        return 0;
    }
    if (count == 4) {
        unsigned char a, r, g, b;
        if (!PyArg_ParseTuple(args, "bbbb", &a, &r, &g, &b)) return -1;
        color = {a, r, g, b, kStateFromComponents};
        return 0;
    }
    PyErr_Format(PyExc_AttributeError, "0, 3 or 4 arguments is required (%i given)", static_cast<int>(count));
    return -1;
}

using C = ShlColorObject;
constexpr auto wrpPye_tybm_tp_richcompare = fn_value_tp_richcompare<kType, &C::a, &C::r, &C::g, &C::b, &C::state>;

// ---------------------------------------------------------------- attributes

constexpr auto wrpPye_bltp_color_a_getter = fn_value_get<&C::a>;
constexpr auto wrpPye_bltp_color_r_getter = fn_value_get<&C::r>;
constexpr auto wrpPye_bltp_color_g_getter = fn_value_get<&C::g>;
constexpr auto wrpPye_bltp_color_b_getter = fn_value_get<&C::b>;

constexpr auto wrpPy_pafn_000_get_is_known_color = fn_value_query<&Host::get_IsKnownColor>;
constexpr auto wrpPy_pafn_000_get_is_empty = fn_value_query<&Host::get_IsEmpty>;
constexpr auto wrpPy_pafn_000_get_is_named_color = fn_value_query<&Host::get_IsNamedColor>;
constexpr auto wrpPy_pafn_000_get_is_system_color = fn_value_query<&Host::get_IsSystemColor>;

PyObject* wrpPy_pafn_000_get_name(PyObject* self, void*) {
    if (wrpPy_tybm_invalidate()) return nullptr;
    const ShlColorObject own = record_of(self);
    PyObject* name = host()->get_Name(&own);
    if (PyErr_Occurred()) {
        Py_XDECREF(name);
        return nullptr;
    }
    return pygen::object_result(name);
}

// ---------------------------------------------------------------- methods

PyObject* wrpPye_bltp_color_empty(PyObject*, PyObject*) {
    return fn_conv_clr_color_to_py_color(ShlColorObject{0, 0, 0, 0, kStateEmpty});
}

PyObject* wrpPy_mgfn_000_from_argb(PyObject*, PyObject* args, PyObject* kwargs) {
    if (wrpPy_tybm_invalidate()) return nullptr;
    int32_t argb = 0;
    int32_t alpha = 0, red = 0, green = 0, blue = 0;
    int32_t base_alpha = 0;
    ShlColorObject base_color{};
    int32_t rgb_red = 0, rgb_green = 0, rgb_blue = 0;
    void* const by_argb[] = {&argb};
    void* const by_components[] = {&alpha, &red, &green, &blue};
    void* const by_base[] = {&base_alpha, &base_color};
    void* const by_rgb[] = {&rgb_red, &rgb_green, &rgb_blue};
    void* const* const targets[] = {by_argb, by_components, by_base, by_rgb};
    ShlColorObject out{};
    switch (pygen::select(kFromArgb, 4, args, kwargs, targets)) {
    case 0:
        host()->call_000_FromArgb(argb, &out);
        break;
    case 1:
        host()->call_001_FromArgb(alpha, red, green, blue, &out);
        break;
    case 2:
        host()->call_002_FromArgb(base_alpha, &base_color, &out);
        break;
    case 3:
        host()->call_003_FromArgb(rgb_red, rgb_green, rgb_blue, &out);
        break;
    default:
        return nullptr;
    }
    return fn_value_type_record_result(kType, out);
}

PyObject* wrpPy_mtfn_000_from_known_color(PyObject*, PyObject* args, PyObject* kwargs) {
    if (wrpPy_tybm_invalidate()) return nullptr;
    int32_t color = 0;
    void* const targets[] = {&color};
    if (!pygen::parse(kFromKnownColor, args, kwargs, targets)) return nullptr;
    ShlColorObject out{};
    host()->call_000_FromKnownColor(color, &out);
    return fn_value_type_record_result(kType, out);
}

PyObject* wrpPy_mtfn_000_from_name(PyObject*, PyObject* args, PyObject* kwargs) {
    if (wrpPy_tybm_invalidate()) return nullptr;
    PyStringArg name{-1, 0, nullptr};
    void* const targets[] = {&name};
    if (!pygen::parse(kFromName, args, kwargs, targets)) return nullptr;
    ShlColorObject out{};
    host()->call_000_FromName(&name, &out);
    return fn_value_type_record_result(kType, out);
}

constexpr auto wrpPy_mtfn_000_get_brightness = fn_value_ask<&Host::call_000_GetBrightness>;
constexpr auto wrpPy_mtfn_000_get_hue = fn_value_ask<&Host::call_000_GetHue>;
constexpr auto wrpPy_mtfn_000_get_saturation = fn_value_ask<&Host::call_000_GetSaturation>;
constexpr auto wrpPy_mtfn_000_to_argb = fn_value_ask<&Host::call_000_ToArgb>;
constexpr auto wrpPy_mtfn_000_to_known_color = fn_value_ask<&Host::call_000_ToKnownColor>;

// ---------------------------------------------------------------- named colours

using NamedColorOp = void (Host::*)(ShlColorObject*) const;

// A new colour on every read: .NET is asked each time.
PyObject* read_named_color(NamedColorOp op) {
    if (wrpPy_tybm_invalidate()) return nullptr;
    ShlColorObject out{};
    (host()->*op)(&out);
    return fn_value_type_record_result(kType, out);
}

#define VELMORA_COLOR_STATIC_GETTER(py_name, net_name)                      \
    PyObject* wrpPy_spvg_000_get_##py_name(PyObject*, void*) {              \
        return read_named_color(&Host::getsa_##net_name);                   \
    }
VELMORA_NAMED_COLORS(VELMORA_COLOR_STATIC_GETTER)
#undef VELMORA_COLOR_STATIC_GETTER

// The static-field rows, one per named colour; borrowed by their descriptors.
PyGetSetDef wrpPy_sgsf_000_Color[] = {
#define VELMORA_COLOR_STATIC_ROW(py_name, net_name) {#py_name, wrpPy_spvg_000_get_##py_name, nullptr, nullptr, nullptr},
    VELMORA_NAMED_COLORS(VELMORA_COLOR_STATIC_ROW)
#undef VELMORA_COLOR_STATIC_ROW
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// ---------------------------------------------------------------- tables

constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;

PyMethodDef wrpPye_tymd_Color[] = {
    {"empty", PYGEN_NOARGS_STATIC(kEmptyMethodName, wrpPye_bltp_color_empty), nullptr},
    {"from_argb", pygen::method(wrpPy_mgfn_000_from_argb), kStaticCall, nullptr},
    {"from_known_color", pygen::method(wrpPy_mtfn_000_from_known_color), kStaticCall, nullptr},
    {"from_name", pygen::method(wrpPy_mtfn_000_from_name), kStaticCall, nullptr},
    {"get_brightness", PYGEN_NOARGS(wrpPy_mtfn_000_get_brightness), nullptr},
    {"get_hue", PYGEN_NOARGS(wrpPy_mtfn_000_get_hue), nullptr},
    {"get_saturation", PYGEN_NOARGS(wrpPy_mtfn_000_get_saturation), nullptr},
    {"to_argb", PYGEN_NOARGS(wrpPy_mtfn_000_to_argb), nullptr},
    {"to_known_color", PYGEN_NOARGS(wrpPy_mtfn_000_to_known_color), nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef wrpPye_typd_Color[] = {
    {"a", wrpPye_bltp_color_a_getter, nullptr, nullptr, nullptr},
    {"r", wrpPye_bltp_color_r_getter, nullptr, nullptr, nullptr},
    {"g", wrpPye_bltp_color_g_getter, nullptr, nullptr, nullptr},
    {"b", wrpPye_bltp_color_b_getter, nullptr, nullptr, nullptr},
    {"is_known_color", wrpPy_pafn_000_get_is_known_color, nullptr, nullptr, nullptr},
    {"is_empty", wrpPy_pafn_000_get_is_empty, nullptr, nullptr, nullptr},
    {"is_named_color", wrpPy_pafn_000_get_is_named_color, nullptr, nullptr, nullptr},
    {"is_system_color", wrpPy_pafn_000_get_is_system_color, nullptr, nullptr, nullptr},
    {"name", wrpPy_pafn_000_get_name, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_Color = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "velmora.mirotal.Color",
    .tp_basicsize = sizeof(PyShColorObject),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrpPye_tybm_tp_richcompare,
    .tp_methods = wrpPye_tymd_Color,
    .tp_getset = wrpPye_typd_Color,
    .tp_init = wrpPye_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPye_tybm_tp_new,
};

int fn_conv_py_color_to_clr_color_v1(PyObject* obj, ShlColorObject* out) {
    return fn_value_type_copy_out(obj, kType, "argument should be Color, not '%.200s'", out);
}

int fn_conv_py_color_to_clr_color_v0(PyObject* obj, ShlColorObject** out) {
    return fn_value_type_address_out(obj, kType, "argument should be Color, not '%.200s'", out);
}

PyObject* fn_conv_clr_color_to_py_color(const ShlColorObject& value) { return fn_value_type_new(kType, value); }

int wrpPy_eypi_52DA2AC5_Color() {
    const int result = pygen::install_static_fields(kType, wrpPy_sgsf_000_Color);
    PyType_Modified(kType);
    return result;
}

bool wrpPy_is_not_valid_52DA2AC5_Color(std::string& message) { return wrpPy_validity::is_not_valid(message); }
