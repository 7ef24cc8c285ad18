"""Crossing kinds: how a parameter or a result travels between Python and a
shim method.

A kind says, for a parameter, the C type the delegate receives, the local
storage the "O&" converter fills (with its preset), whether the delegate gets
the storage or its address, the converter and its cheap prefilter; for a
result, what the delegate returns (or that it fills a trailing record) and
how the Python result is made. `standin` names the shape the stand-in's
default behaviour gives it.

The runtime's own kinds are built in here; value types and other kinds of
the modules are declared in the descriptions (`extern kind`, `extern value`),
and every described class, interface, struct and enumeration is a kind too.
"""

from . import names as cx


class Kind:
    """A crossing kind. Unset parts mean the kind cannot be used that way."""

    def __init__(self, name, *, param=None, storage=None, preset="{}", by_address=False, pass_expr=None,
                 to_clr=None, prefilter=None, result=None, result_record=False, to_py=None, header=None,
                 standin="opaque", standin_param=None, standin_result=None, record_size=0, type_desc=None,
                 result_storage=None):
        self.name = name
        self.param = param              # C type of the delegate parameter
        self.storage = storage or param  # C type of the converter's local
        self.preset = preset             # initializer of the local
        self.by_address = by_address     # the delegate receives &local
        self.pass_expr = pass_expr       # or this expression of the local ("{}" is the local)
        self.to_clr = to_clr             # "O&" converter
        self.prefilter = prefilter       # pygen prefilter expression, or None
        self.result = result             # C type the delegate returns
        self.result_record = result_record  # the result is a trailing record the caller provides
        self.result_storage = result_storage  # its C type (default: `storage`)
        self.to_py = to_py               # result expression, "{}" the value; for a record, the converter
        self.headers = [header] if header else []
        self.standin = standin           # shape of the stand-in's default behaviour
        self.standin_param = standin_param or self.param
        self.standin_result = standin_result or result
        self.record_size = record_size
        self.type_desc = type_desc       # the described type behind the kind, if any

    def can_pass(self):
        return self.param is not None and self.to_clr is not None

    def can_return(self):
        return self.result_record or self.result is not None

    @property
    def record_type(self):
        return self.result_storage or self.storage

    def argument(self, local):
        if self.pass_expr:
            return self.pass_expr.format(local)
        return "&" + local if self.by_address else local


def _int(name, ctype, to_clr, to_py, signed=True):
    # Int32 and Int64 refuse an int beyond their width before the converter does.
    prefilter = "pygen::maybe_signed<%s>" % ctype if ctype in ("int32_t", "int64_t") else "pygen::maybe_integer"
    return Kind(name, param=ctype, preset="0", to_clr=to_clr, prefilter=prefilter,
                result=ctype, to_py=to_py, header="py_int_convert.h", standin="int" if signed else "uint")


def builtin_kinds():
    kinds = [
        Kind("bool", param="bool", preset="false", to_clr="fn_conv_py_bool_to_clr_bool",
             prefilter="pygen::maybe_bool", result="uint8_t", to_py="pygen::bool_result({})",
             header="py_bool_convert.h", standin="bool", standin_result="uint8_t"),
        _int("int8", "int8_t", "fn_conv_py_long_to_clr_int8", "pygen::int_result({})"),
        _int("uint8", "uint8_t", "fn_conv_py_ulong_to_clr_uint8", "pygen::uint_result({})", False),
        _int("int16", "int16_t", "fn_conv_py_long_to_clr_int16", "pygen::int_result({})"),
        _int("uint16", "uint16_t", "fn_conv_py_ulong_to_clr_uint16", "pygen::uint_result({})", False),
        _int("int32", "int32_t", "fn_conv_py_long_to_clr_int32", "pygen::int_result({})"),
        _int("uint32", "uint32_t", "fn_conv_py_ulong_to_clr_uint32", "pygen::uint_result({})", False),
        _int("int64", "int64_t", "fn_conv_py_long_to_clr_int64", "pygen::int64_result({})"),
        _int("uint64", "uint64_t", "fn_conv_py_ulong_to_clr_uint64", "pygen::uint64_result({})", False),
        Kind("float32", param="float", preset="0", to_clr="fn_conv_py_float_to_clr_float<float>",
             prefilter="pygen::maybe_real", result="float", to_py="pygen::float_result({})",
             header="py_float_convert.h", standin="float"),
        Kind("float64", param="double", preset="0", to_clr="fn_conv_py_float_to_clr_float<double>",
             prefilter="pygen::maybe_real", result="double", to_py="pygen::float_result({})",
             header="py_float_convert.h", standin="float"),
        Kind("str", param="const PyStringArg*", storage="PyStringArg", preset="{-1, 0, nullptr}",
             by_address=True, to_clr="fn_conv_py_string_to_clr_string", prefilter="pygen::maybe_str",
             result="PyObject*", to_py="pygen::object_result({})", header="py_str_convert.h",
             standin="str", standin_param="const velmora::standin::gen::StringArg*", standin_result="PyObject*"),
        Kind("bytes", param="const PyBytesArg*", storage="PyBytesArgBuilder", preset=None,
             pass_expr="{}.get_info()", to_clr="fn_conv_py_bytes_to_clr_bytes",
             result="PyObject*", to_py="pygen::object_result({})", header="py_bytes_convert.h",
             standin="bytes", standin_param="const velmora::standin::gen::BytesArg*", standin_result="PyObject*"),
        Kind("buffer", param="const PyBytesArg*", storage="PyBytesArgBuilder", preset=None,
             pass_expr="{}.get_info()", to_clr="fn_conv_py_wbytes_to_clr_bytes", header="py_bytes_convert.h",
             standin="bytes", standin_param="const velmora::standin::gen::BytesArg*"),
        Kind("object", param="const VariantArg*", storage="VariantArg", preset="{0, nullptr}", by_address=True,
             to_clr="fn_conv_py_variant_to_clr_variant", result="PyObject*", to_py="pygen::object_result({})",
             header="py_variant_convert.h", standin="object",
             standin_param="const velmora::standin::gen::VariantArg*", standin_result="PyObject*"),
        Kind("char", param="uint16_t", preset="0", to_clr="fn_conv_py_string_to_clr_char",
             prefilter="pygen::maybe_str", result="uint16_t",
             to_py="pygen::converted_result({}, &fn_conv_clr_char_to_py_string)", header="py_char_convert.h",
             standin="uint"),
        _record("guid", "Guid", "fn_conv_py_uuid_to_clr_guid", "fn_conv_clr_guid_to_py_uuid", "py_guid_convert.h", 16),
        _record("decimal", "Decimal", "fn_conv_py_decimal_to_clr_decimal", "fn_conv_clr_decimal_to_py_decimal",
                "py_decimal_convert.h", 16),
        Kind("datetime", param="int64_t", preset="0", to_clr="fn_conv_py_datetime_to_clr_datetime",
             result_record=True, result_storage="DateTimeResult", to_py="fn_conv_clr_datetime_to_py_datetime",
             header="py_datetime_convert.h", standin="datetime", standin_result="void*", record_size=16),
        Kind("timespan", param="int64_t", preset="0", to_clr="fn_conv_py_datetimedelta_to_clr_timespan",
             result="int64_t", to_py="pygen::converted_result({}, &fn_conv_clr_timespan_to_py_datetimedelta)",
             header="py_datetime_convert.h", standin="int"),
    ]
    return {kind.name: kind for kind in kinds}


def _record(name, record, to_clr, to_py, header, size):
    """A value passed by the address of a record, and returned in one."""
    return Kind(name, param="const %s*" % record, storage=record, preset="{}", by_address=True, to_clr=to_clr,
                result_record=True, to_py=to_py, header=header, standin="record", standin_param="const void*",
                standin_result="void*", record_size=size)


# ---------------------------------------------------------------------- kinds the descriptions make


def type_kind(t, kinds, width=None):
    """The kind by which parameters and results of type t cross (an
    enumeration's values as `width` where it is carried by another width)."""
    if t.kind == "enum":
        base = kinds[width or t.width]
        return Kind(t.name, param=base.param, preset="0", to_clr=base.to_clr, prefilter=base.prefilter,
                    result=base.result, to_py=base.to_py, header=base.headers[0], standin=base.standin,
                    type_desc=t)
    if t.kind in ("class", "static class"):
        return Kind(t.name, param="void*", preset="nullptr", to_clr=cx.symbol(t, "conv_py_to_clr"),
                    prefilter="pygen::maybe_class<&%s>" % cx.type_object(t), result="void*",
                    to_py="pygen::class_result({}, &%s)" % cx.symbol(t, "conv_clr_to_py"), standin="handle",
                    type_desc=t)
    if t.kind == "struct":
        return Kind(t.name, param="const VariantArg*", storage="VariantArg", preset="{0, nullptr}",
                    by_address=True, to_clr=cx.symbol(t, "conv_py_to_clr"),
                    prefilter="pygen::maybe_struct<&%s>" % cx.type_object(t), result="void*",
                    to_py="pygen::class_result({}, &%s)" % cx.symbol(t, "conv_clr_to_py"), standin="handle",
                    standin_param="const velmora::standin::gen::VariantArg*", header="interop_args.h",
                    type_desc=t)
    if t.kind == "interface":
        return Kind(t.name, param="const VariantArg*", storage="VariantArg", preset="{0, nullptr}",
                    by_address=True, to_clr=cx.symbol(t, "conv_py_to_clr"),
                    prefilter="pygen::maybe_interface<&%s>" % cx.type_object(t), result_record=True,
                    result_storage="PyObjectOutArg", to_py=cx.symbol(t, "conv_clr_to_py"), standin="interface",
                    standin_param="const velmora::standin::gen::VariantArg*",
                    standin_result="velmora::standin::gen::ObjectOutArg*", header="py_types_map.h",
                    type_desc=t)
    return None


def value_kind(name):
    """An inline value type's kind (`extern value`): passed by the address of
    its record, returned in one; set_value_record and set_value_type fill it."""
    return Kind(name, by_address=True, result_record=True, standin="record")


def set_value_record(kind, record):
    kind.storage = record
    kind.param = "const %s*" % record
    kind.standin_param = "const void*"


def set_value_type(kind, type_symbol):
    kind.prefilter = "pygen::maybe_instance<&%s>" % type_symbol


def array_kind(name, tag, stem, takes, returns):
    """The crossing kind of T[] of a generic element: a VariantArg filled by
    the array converter (takes), the typed array wrapper for results (returns)."""
    kind = Kind(name, header="gen_%s.h" % stem, standin="array")
    kind.array_tag = tag
    if takes:
        kind.param = "const VariantArg*"
        kind.storage = "VariantArg"
        kind.preset = "{0, nullptr}"
        kind.by_address = True
        kind.to_clr = "wrpPygn_conv_py_to_clr_array_%s" % tag
        kind.prefilter = "wrpPygn_maybe_array_%s" % tag
        kind.standin_param = "const velmora::standin::gen::VariantArg*"
    if returns:
        kind.result = "void*"
        kind.standin_result = "void*"
        kind.to_py = "pygen::class_result({}, &wrpPygn_conv_clr_to_py_array_%s)" % tag
    return kind


# Widths an enumeration may have, and the kind its values cross as.
ENUM_WIDTHS = ("int8", "uint8", "int16", "uint16", "int32", "uint32")
