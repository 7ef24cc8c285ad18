"""The settable properties a PPTX package does not hold (idl/presentation/
package.unheld), checked against the descriptions and expanded to every
described class that has them.

A line names a property as `<.NET type>.<.NET property>`, optionally
followed by `= VALUE`: the value a never-set property answers, where it is
not the kind's own (false, 0, an empty string, the enumeration's unset
member); then optionally `[context]`: a package holds the property or not by
its object's context (a chart part by its chart type, a transition's value by
its transition type), so the save does not warn of it. A declared type covers
its described subclasses. One line a property, so that changes to different
properties never touch one line; the lines are sorted.

The stand-in's PPTX writer warns of each declared property set away from its
default (gen_package_unheld.h), but of none held by context; the property
sweep expects the warning, and the value lost, for each (its table's NOT_HELD,
and IN_CONTEXT for those it does not warn of)."""

import re

from .idl import IdlError
from .model import TypeDesc, member_value, unset_member
from .property_table import settable

_LINE = re.compile(r"^([A-Za-z_][A-Za-z0-9_.]*)\.([A-Z][A-Za-z0-9_]*)(?:\s*=\s*([^\s\[]+))?(\s+\[context\])?$")
_NUMBERS = {"int8", "uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64", "float32", "float64"}


def warning_text(dotnet_type, key):
    """The warning the save sends for a declared property set away from its default."""
    return "%s.%s (not written: a package does not hold it)" % (dotnet_type, key)


def read_declarations(path):
    """[(type, key, default text or None, held by context, line number)] of the file."""
    out = []
    seen = set()
    last = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            m = _LINE.match(text)
            if not m:
                raise IdlError("%s:%d: `Type.Property [= VALUE] [[context]]` expected" % (path, number))
            if (m.group(1), m.group(2)) in seen:
                raise IdlError("%s:%d: %s.%s listed twice" % (path, number, m.group(1), m.group(2)))
            name = "%s.%s" % (m.group(1), m.group(2))
            if last is not None and name < last:
                raise IdlError("%s:%d: %s out of order (the lines are sorted)" % (path, number, name))
            seen.add((m.group(1), m.group(2)))
            last = name
            out.append((m.group(1), m.group(2), m.group(3), bool(m.group(4)), number))
    return out


def _classes(model):
    for desc in model.files:
        for t in desc.types:
            if isinstance(t, TypeDesc) and t.kind == "class" and t.has_python_type and t.dotnet:
                yield t


def _settable(t):
    """{.NET property: (Python name, kind, enumeration)} of class t's settable properties."""
    out = {}
    for row, own, kind, enum in settable(t):
        name = own.getter.delegate.name
        if name.startswith("get_"):
            out[name[4:]] = (row.name, kind.name, enum)
    return out


def _derives(t, base):
    seen = set()
    while isinstance(t, TypeDesc) and id(t) not in seen:
        if t is base:
            return True
        seen.add(id(t))
        t = t.base
    return False


def _default(path, number, kind, enum, text):
    """(C++ kind, value) of the default: ("bool", 0/1), ("int", n), ("float", x), ("str", 0)."""
    if enum is not None:
        if text is None:
            return "int", member_value(enum, unset_member(enum))
        member = next((m for m in enum.members if m.name == text), None)
        if member is None:
            raise IdlError("%s:%d: %s has no member %s" % (path, number, enum.full_name, text))
        return "int", member_value(enum, member)
    if kind == "bool":
        if text not in (None, "true", "false"):
            raise IdlError("%s:%d: a bool default is true or false" % (path, number))
        return "bool", 1 if text == "true" else 0
    if kind in _NUMBERS:
        try:
            value = float(text or 0) if kind.startswith("float") else int(text or "0", 0)
        except ValueError:
            raise IdlError("%s:%d: %r is no %s" % (path, number, text, kind)) from None
        return ("float" if kind.startswith("float") else "int"), value
    if kind in ("str", "char"):
        if text is not None:
            raise IdlError("%s:%d: a string property's default is the empty string" % (path, number))
        return "str", 0
    raise IdlError("%s:%d: only scalar and enumeration properties are declared here (%s)" % (path, number, kind))


def expand(model, path):
    """[(class, .NET key, Python property, C++ default kind, default value, held by context)],
    by .NET type then key."""
    classes = list(_classes(model))
    by_dotnet = {t.dotnet: t for t in classes}
    rows = {}
    for type_name, key, text, context, number in read_declarations(path):
        declared = by_dotnet.get(type_name)
        if declared is None:
            raise IdlError("%s:%d: no described class %s" % (path, number, type_name))
        # the class's own row, else that of an interface it implements (a row its table does not list)
        own = _settable(declared).get(key) or next(
            (_settable(i)[key] for i in declared.validity if isinstance(i, TypeDesc) and key in _settable(i)), None)
        if own is None:
            raise IdlError("%s:%d: %s has no settable property %s" % (path, number, type_name, key))
        for t in classes:
            if _derives(t, declared):
                # a subclass that does not list the property itself holds it as its base does
                prop, kind, enum = _settable(t).get(key, own)
                rows[(t.dotnet, key)] = (t, key, prop) + _default(path, number, kind, enum, text) + (context,)
    return [rows[k] for k in sorted(rows)]


def emit_unheld_header(model, path):
    lines = [
        "// The settable properties a PPTX package does not hold, by .NET type then",
        "// property: what the writer warns of when one is set away from its default.",
        "// Generated by tools/gen from idl/presentation/package.unheld; do not edit.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "namespace velmora::standin::package_unheld {",
        "",
        "enum class Default : uint8_t { boolean, integer, real, string };",
        "",
        "struct Row {",
        "    const char* type;     // the .NET type of the objects that hold it",
        "    const char* key;      // the property",
        "    Default kind;",
        "    int64_t integer;      // the default of a bool or integer property",
        "    double real;          // the default of a floating-point property",
        "    const char* warning;  // what the save warns",
        "    bool in_context;      // held or not by the object's context: not warned of",
        "};",
        "",
        "inline constexpr Row kRows[] = {",
    ]
    kinds = {"bool": "boolean", "int": "integer", "float": "real", "str": "string"}
    for t, key, _prop, kind, value, context in expand(model, path):
        integer = int(value) if kind in ("bool", "int") else 0
        real = repr(float(value)) if kind == "float" else "0.0"
        lines.append('    {"%s", "%s", Default::%s, %dLL, %s, "%s", %s},' % (
            t.dotnet, key, kinds[kind], integer, real, warning_text(t.dotnet, key), "true" if context else "false"))
    if lines[-1].endswith("{"):
        lines.append('    {"", "", Default::string, 0, 0.0, "", false},')
    lines += ["};", "", "}  // namespace velmora::standin::package_unheld", ""]
    return "\n".join(lines)


def emit_not_held(model, path):
    """The Python table's NOT_HELD: {(Python type, property): warning}, and
    IN_CONTEXT: the warnings of those held by context, which the save does not send."""
    rows = expand(model, path)
    lines = ["", "# (Python type, property) a PPTX package does not hold: the warning its save sends.", "NOT_HELD = {"]
    for t, key, prop, _kind, _value, _context in rows:
        lines.append("    (%r, %r): %r," % (t.full_name, prop, warning_text(t.dotnet, key)))
    lines += ["}", "", "# The warnings of those a package holds or not by their context: the save does not send them.",
              "IN_CONTEXT = frozenset({"]
    lines += ["    %r," % warning_text(t.dotnet, key) for t, key, _p, _k, _v, context in rows if context]
    lines.append("})")
    return "\n".join(lines) + "\n"
