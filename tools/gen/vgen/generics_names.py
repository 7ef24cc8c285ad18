"""The C++ names an element's kind gives it: its converters, its readers'
converter and out records, its template traits (see generics_model)."""

import re

from .kinds import builtin_kinds
from . import names as cx

_KINDS = builtin_kinds()
NUMBERS = {"single": "float", "double": "double", "int16": "int16_t", "int32": "int32_t", "int64": "int64_t",
           "char": "uint16_t"}
_BUILTIN = {"single": "float32", "double": "float64", "int16": "int16", "int32": "int32", "int64": "int64",
            "char": "char", "string": "str", "bytes": "bytes", "guid": "guid"}
_HASH = re.compile(r"^[0-9A-F]{8}$")


def is_hash(word):
    return bool(_HASH.match(word))


def capsule(e, direction):
    """A capsule converter pair's global (a function pointer)."""
    name, hash_ = e.capsule[0], e.capsule[1]
    return "wrpPyl_convcaps_%s_%s_%s" % (direction, hash_, name)


def capsule_wrapper(e, direction):
    """The generated function that calls through a capsule converter pair's global."""
    return "pygn_%s_%s" % (direction, e.tag)


def to_clr(e):
    """The element converter of the element operations."""
    if e.category in ("value", "class", "interface") and not (e.has_type or e.parts):
        return None
    if e.category == "value":
        return e.target.kind.to_clr
    if e.category in ("class", "interface"):
        return cx.symbol(e.target, "conv_py_to_clr")
    if e.category.startswith("capsule"):
        return capsule_wrapper(e, "py_to_clr")
    return _KINDS[_BUILTIN[e.category]].to_clr if e.category in _BUILTIN else None


def to_py(e):
    """The converter of what .NET returns (value, guid, class, interface)."""
    if not (e.has_type or e.parts):
        return None
    if e.category == "value":
        return e.target.kind.to_py
    if e.category in ("class", "interface"):
        return cx.symbol(e.target, "conv_clr_to_py")
    if e.category.startswith("capsule"):
        return capsule_wrapper(e, "clr_to_py")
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
    if c == "capsule_value":
        return capsule_wrapper(e, "py_to_clr"), [e.capsule[2]]
    if c == "interface":
        return cx.symbol(e.target, "conv_py_to_clr"), ["VariantArg"]
    if c in ("class", "struct"):
        return cx.symbol(e.target, "conv_py_to_clr"), ["VariantArg" if c == "struct" else "void*"]
    if c == "array":
        return "wrpPygn_conv_py_to_clr_array_%s" % e.target.tag, ["VariantArg"]
    if c == "string":
        return _KINDS["str"].to_clr, ["PyStringArg"]
    return "pygn::read_bytes_item", ["Py_buffer", "PyBytesArg"]


def traits(e):
    return "pygn_tag_%s" % e.tag
