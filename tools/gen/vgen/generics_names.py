"""The C++ names an element's kind gives it: its converters, its readers'
converter and out records, its template traits (see generics_model)."""

from .kinds import builtin_kinds
from . import names as cx

_KINDS = builtin_kinds()
NUMBERS = {"single": "float", "int16": "int16_t", "int32": "int32_t", "int64": "int64_t"}
_BUILTIN = {"single": "float32", "int16": "int16", "int32": "int32", "int64": "int64", "string": "str",
            "bytes": "bytes", "guid": "guid"}


def to_clr(e):
    """The element converter of the array's element operations (shapes with a type)."""
    if not e.has_type:
        return None
    if e.category == "value":
        return e.target.kind.to_clr
    if e.category == "class":
        return cx.symbol(e.target, "conv_py_to_clr")
    return _KINDS[_BUILTIN[e.category]].to_clr


def to_py(e):
    """The converter of what .NET returns (value, guid, class)."""
    if not e.has_type:
        return None
    if e.category == "value":
        return e.target.kind.to_py
    if e.category == "class":
        return cx.symbol(e.target, "conv_clr_to_py")
    if e.category == "guid":
        return _KINDS["guid"].to_py
    return None


def reader(e):
    """The readers' converter and their out records."""
    c = e.category
    if c in NUMBERS:
        return _KINDS[_BUILTIN[c]].to_clr, [NUMBERS[c]]
    if c == "value":
        return e.target.kind.to_clr, [e.target.kind.storage]
    if c in ("class", "struct"):
        return cx.symbol(e.target, "conv_py_to_clr"), ["VariantArg" if c == "struct" else "void*"]
    if c == "array":
        return "wrpPygn_conv_py_to_clr_array_%s" % e.target.tag, ["VariantArg"]
    if c == "string":
        return _KINDS["str"].to_clr, ["PyStringArg"]
    return "pygn::read_bytes_item", ["Py_buffer", "PyBytesArg"]


def traits(e):
    return "pygn_tag_%s" % e.tag
