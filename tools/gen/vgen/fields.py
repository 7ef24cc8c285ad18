"""The stand-in's typed property fields (gen_model_fields.h): for every
property a described presentation type can read, its key, the kind of value
it holds and what it answers when it was never set, so that hand-written code
reads and writes a property through one typed accessor (model/fields.h) and
states no default of its own.

A property is a field of each type that declares it, under `of::<.NET
namespace below Velmora.Dudeze, or the whole .NET name>::<type>`; one whose
every declaration agrees on kind and default is also a field of its own name
directly under `field`.
Struct, array and Python-object properties have no field (their values cross
as records the shims lay out). The model's own keys (idl/presentation/
model.keys) are fields of the kind they are listed with, but those of any
kind (`value`). The rows of idl/presentation/model.defaults (beside
model.keys) give a property of the types they list its own never-set value
and its effective default: the field's `effective`, else its never-set
value."""

import os
import sys

from .idl import IdlError
from .model import TypeDesc, member_value, unset_member
from .emit_shims import _member_name
from .writer import c_name

_KINDS = {"int": "IntField", "uint": "UintField", "float": "FloatField", "bool": "BoolField", "str": "TextField",
          "bytes": "BytesField", "datetime": "IntField", "interface": "ObjectField", "handle": "ObjectField",
          "view": "ObjectField"}
_ROOT = "Velmora.Dudeze"
# The never-set value of a field of each kind that has one (an enumeration's
# is its unset member).
_UNSET = {"IntField": "0", "UintField": "0", "FloatField": "0.0", "BoolField": "false"}


_NAN = "std::numeric_limits<double>::quiet_NaN()"


def _value(kind, word):
    """The C++ value of a defaults row's word for a property of this kind,
    and the enumeration member it names or None."""
    t = kind.type_desc
    if t is not None and t.kind == "enum":
        member = next((m for m in t.members if m.name == word), None)
        if member is None:
            raise IdlError("%s is no member of %s" % (word, t.name))
        return "%d" % member_value(t, member), "%s::%s" % (t.name, _member_name(t, member))
    if word == "nan":
        return _NAN, None
    try:
        float(word)
    except ValueError:
        raise IdlError("%s is no number" % word) from None
    return (word if "." in word else word + ".0") if _KINDS.get(kind.standin) == "FloatField" else word, None


def _field(kind, defaults=None):
    """(field struct, its never-set value or None, the enumeration member that
    value is or None, its effective default or None) of a property's value
    kind, or None: no field. `defaults`: a row of model.defaults."""
    struct = _KINDS.get(kind.standin)
    if struct is None or (kind.standin == "handle" and kind.param != "void*"):
        return None
    t = kind.type_desc
    if t is not None and t.kind == "enum":
        m = unset_member(t)
        field = [struct, "%d" % member_value(t, m), "%s::%s" % (t.name, _member_name(t, m)), None]
    else:
        field = [struct, _UNSET.get(struct), None, None]
    if defaults:
        unset, effective = defaults
        if unset != "-":
            field[1], field[2] = _value(kind, unset)
        value, member = _value(kind, effective)
        field[3] = value
        if member:
            field[2] = "%s; effective %s" % (field[2], member) if field[2] else "effective " + member
    return tuple(field)


def _properties(t, defaults):
    """{.NET property: field} of what type t reads, along its base chain;
    `defaults`: {(.NET type below Velmora.Dudeze, property): row of model.defaults}."""
    found = {}
    seen = set()
    current = t
    while isinstance(current, TypeDesc) and id(current) not in seen:
        seen.add(id(current))
        for d in current.delegates:
            if d.name.startswith("get_") and d.has_this and not d.params and d.result is not None:
                # a struct or array kind has no field, but keeps its name from being one of one kind
                row = defaults.get((_short(t.dotnet), d.name[4:]))
                found.setdefault(d.name[4:], _field(d.result, row) or (d.result.standin, None, None, None))
        current = current.base
    return found


def _types(model):
    for desc in model.files:
        if not desc.emit:
            continue
        for t in desc.types:
            if isinstance(t, TypeDesc) and t.kind in ("class", "interface") and t.dotnet:
                yield t


def _line(name, field):
    struct, unset, member, effective = field
    init = '"%s"' % name + (", %s" % unset if unset is not None else "") + (", %s" % effective if effective else "")
    note = "  // %s" % member if member else ""
    return "inline constexpr %s %s{%s};%s" % (struct, c_name(name), init, note)


_MODEL_KINDS = {"int": "IntField", "uint": "UintField", "float": "FloatField", "bool": "BoolField",
                "text": "TextField", "bytes": "BytesField", "object": "ObjectField"}


def model_fields(path):
    """{key: field} of the model description's keys of one kind."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    import velmora_keys
    return {name: (_MODEL_KINDS[kind], _UNSET.get(_MODEL_KINDS[kind]), None, None)
            for name, kind, _n in velmora_keys.model_rows(path) if kind in _MODEL_KINDS}


def model_defaults(path):
    """{(.NET type below Velmora.Dudeze, property): (never-set word, effective word)} of
    model.defaults: `Property  never-set  effective  Type...`, one a line."""
    rows = {}
    if not os.path.exists(path):
        return rows
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) < 4:
                raise IdlError("%s:%d: a property, its never-set value, its effective default and the types "
                                 "that declare it" % (path, number))
            prop, unset, effective, types_ = words[0], words[1], words[2], words[3:]
            for name in types_:
                rows[(name, prop)] = (unset, effective)
    return rows


def _short(dotnet):
    """A .NET type's name below Velmora.Dudeze (else its whole name)."""
    return dotnet[len(_ROOT) + 1:] if dotnet.startswith(_ROOT + ".") else dotnet


def fields(model, model_keys=None):
    """({.NET type: {property: field}}, {property: field} of the properties
    every declaration of which agrees), a field being (struct, never-set
    value or None, the enumeration member it is or None, effective default
    or None)."""
    by_type = {}
    seen = {}
    defaults = model_defaults(os.path.join(os.path.dirname(model_keys), "model.defaults")) if model_keys else {}
    used = set()
    for t in _types(model):
        props = _properties(t, defaults)
        used.update((_short(t.dotnet), name) for name in props if (_short(t.dotnet), name) in defaults)
        for name, field in props.items():
            seen.setdefault(name, set()).add(field)
        props = {name: field for name, field in props.items() if field[0].endswith("Field")}
        if props:
            by_type[t.dotnet] = props
    flat = {name: next(iter(found)) for name, found in seen.items()
            if len(found) == 1 and next(iter(found))[0].endswith("Field")}
    if model_keys:
        flat.update(model_fields(model_keys))
    unused = sorted("%s.%s" % key for key in set(defaults) - used)
    if unused:
        raise IdlError("model.defaults: no described type declares %s" % ", ".join(unused))
    return by_type, flat


def emit_fields_header(model, model_keys=None):
    by_type, flat = fields(model, model_keys)
    lines = [
        "// The presentation types' properties as typed fields: the key, the kind of",
        "// value and what a never-set property answers (model/fields.h reads and",
        "// writes them). Generated by tools/gen from the descriptions; do not edit.",
        "#pragma once",
        "",
        '#include "presentation/model/field_kinds.h"',
        "",
        "// Each property all of whose declarations agree on kind and default, and",
        "// each key of the model's own of one kind.",
        "namespace velmora::standin::field {",
    ]
    lines += [_line(name, flat[name]) for name in sorted(flat)]
    lines += ["}  // namespace velmora::standin::field", ""]
    lines.append("// Each type's properties, by its .NET namespace below %s." % _ROOT)
    for dotnet in sorted(by_type):
        parts = (dotnet[len(_ROOT) + 1:] if dotnet.startswith(_ROOT + ".") else dotnet).split(".")
        space = "::".join(["velmora", "standin", "of"] + [c_name(p) for p in parts])
        lines.append("namespace %s {" % space)
        for name in sorted(by_type[dotnet]):
            lines.append(_line(name, by_type[dotnet][name]))
        lines.append("}  // namespace %s" % space)
    lines.append("")
    return "\n".join(lines)
