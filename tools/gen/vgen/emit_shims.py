"""The stand-in side: one shim class per described type, with the delegates'
exact C signatures and the default behaviour of platform/coreclr/gen.

A presentation or drawing type whose stand-in writes some delegates itself
gets a namespace of their declarations in gen_<stem>_delegates.h, named after
its .NET type under velmora::standin::delegates, which the stand-in's code
defines; its shim class calls them. An interface twin (IFoo beside the class
Foo of its .NET namespace) whose own delegate Foo has with the same signature
binds Foo's definition instead of declaring its own."""

import re

from .emit_module import delegate_params, delegate_return
from .model import TypeDesc, member_value, token_vocabularies, unset_member
from .writer import Writer, c_name, c_string


def _property_name(d):
    return d.name[4:]


def _dotnet_of(kind):
    """The .NET type of a fresh result: an interface described as a class's
    twin is answered by an object of that class, as .NET hands it back."""
    t = kind.type_desc
    if t is not None and t.twin is not None and t.twin.dotnet:
        return t.twin.dotnet
    if t is not None and t.dotnet:
        return t.dotnet
    return "System.Object"


def _unset_type(kind):
    """The type a never-set property of this kind answers with: null (the
    C++ null) for a type whose values only a caller supplies."""
    t = kind.type_desc
    if t is not None and t.unset_null:
        return "nullptr"
    return c_string(_dotnet_of(kind))


def _ctor_properties(t):
    """Python property name -> (.NET property name, kind), along the base chain."""
    found = {}
    current = t
    while isinstance(current, TypeDesc):
        for row in current.properties:
            if row.getter.what == "delegate" and row.name not in found:
                found[row.name] = (_property_name(row.getter.delegate), row.getter.delegate.result)
        current = current.base
    return found


_GET = {"int": "gs::get_int", "uint": "gs::get_uint", "float": "gs::get_float", "bool": "gs::get_bool"}
_SET = {"bytes": "gs::set_bytes", "datetime": "gs::set_int", "int": "gs::set_int", "uint": "gs::set_uint", "float": "gs::set_float", "bool": "gs::set_bool",
        "str": "gs::set_str", "handle": "gs::set_handle", "interface": "gs::set_variant", "object": "gs::set_object"}
_INIT = {"bytes": "gs::set_bytes", "datetime": "gs::init_int", "int": "gs::init_int", "uint": "gs::init_uint", "float": "gs::init_float", "bool": "gs::init_bool",
         "str": "gs::init_str", "handle": "gs::init_handle", "interface": "gs::init_variant",
         "object": "gs::init_object"}


_GENERIC = "velmora::standin::generic::"


def _same_value(a, b):
    """Whether a parameter's value is what a property of kind a holds: the
    same kind, or integers of one width of which one names an enumeration."""
    if a is b:
        return True
    enums = [k for k in (a, b) if k.type_desc is not None and k.type_desc.kind == "enum"]
    return bool(enums) and a.param == b.param and a.standin == b.standin


def _store(table, kind, target, name, value):
    shape = kind.standin
    if shape == "array":  # a typed array: kept as .NET reads it
        return "%sstore_array(call, %s, %s, %s, %s);" % (_GENERIC, target, c_string(name), c_string(kind.array_tag),
                                                         value)
    if shape == "record":
        prefix = {"gs::set_int": "gs::set_record", "gs::init_int": "gs::init_record"}[table["int"]]
        return "%s(%s, %s, %s, %d);" % (prefix, target, c_string(name), value, kind.record_size)
    if shape == "handle" and kind.param != "void*":  # a struct crosses as a variant record
        shape = "interface"
    if shape not in table:
        return None
    return "%s(%s, %s, %s);" % (table[shape], target, c_string(name), value)


def _unset(kind):
    """What a never-set property of this kind answers, where it is not the
    kind's zero: an enumeration's unset member."""
    t = kind.type_desc
    if t is None or t.kind != "enum":
        return None
    m = unset_member(t)
    return "%d /* %s::%s */" % (member_value(t, m), t.name, _member_name(t, m))


def _default_result(d, ret):
    """Statements giving the default result of a method or static member."""
    kind = d.result
    if kind is None:
        return []
    shape = kind.standin
    if shape == "array":
        return ["return %sfresh_array(call, %s);" % (_GENERIC, c_string(kind.array_tag))]
    if shape == "record" or (kind.result_record and shape != "interface"):
        return ["gs::zero_record(result, %d);" % kind.record_size]
    if shape == "interface":
        return ["gs::fresh_interface(%s, result);" % c_string(_dotnet_of(kind))]
    if shape == "handle":
        if d.name.startswith("getsa_"):
            return ["return gs::stock_object(%s, %s);" % (c_string(d.name[6:]), c_string(_dotnet_of(kind)))]
        return ["return gs::new_object(%s);" % c_string(_dotnet_of(kind))]
    if shape == "str":
        return ["return gs::make_str(call, u\"\");"]
    if shape == "bytes":
        return ["return gs::make_bytes(call, {});"]
    if shape == "object":
        if d.has_this:
            return ["return gs::clone_object(call, handle);"]
        return ["return gs::py_none(call);"]
    if shape == "record" or kind.result_record:
        return []
    return ["return %s{};" % ret]


def _body(t, d):
    ret = delegate_return(d, "standin")
    if t.kind == "enum":
        return ["return %d;" % d.standin_value]
    if d.is_constructor:
        # qualified: a parameter may be called `type`
        lines = ["void* object = gs::new_object(shim_%s_%s::type);" % (t.hash, t.python)]
        props = _ctor_properties(t)
        for p in d.params:
            match = props.get(p.keyword)
            line = None
            if match and _same_value(match[1], p.kind):
                line = _store(_INIT, p.kind, "object", match[0], p.keyword)
            if line:
                lines.append(line)
            else:
                lines.extend(_read_arrays([p]))
        lines.append("return object;")
        return lines
    if d.is_assignability:
        return ["return gs::assignable(%s, type);" % ("handle" if d.has_this else d.params[0].keyword)]
    if d.name == "btp_SqSetItem":  # no stored items to replace: out of range
        return ["gs::touch(handle);", "return 2;"]
    if d.name in ("btp_SqGetItem", "btp_SqGetItemNoCheck"):
        shape = d.result.standin
        index = c_name(d.params[0].keyword)
        checked = d.is_checked_item
        if shape == "handle" and d.result.param == "void*":
            return ["return gs::get_item_handle(handle, %s, item);" % index if checked
                    else "return gs::item_handle(handle, %s);" % index]
        if shape == "str":
            return ["return gs::get_item_str(call, handle, %s, item);" % index if checked
                    else "return gs::item_str(call, handle, %s);" % index]
        if shape == "interface":
            return ["return gs::get_item_interface(handle, %s, item);" % index]
        return ["return 2;" if checked else "return {};"]
    kind = d.result
    if d.name.startswith("get_As") and d.has_this and not d.params and kind is not None and \
            kind.standin in ("interface", "view"):  # an interface view: the object itself
        return ["gs::same_%s(handle, result);" % ("interface" if kind.standin == "interface" else "collection")]
    if d.name.startswith("get_") and d.has_this and not d.params and kind is not None:
        name = c_string(_property_name(d))
        shape = kind.standin
        if shape in _GET:
            unset = _unset(kind)
            return ["return static_cast<%s>(%s(handle, %s%s));" % (ret, _GET[shape], name,
                                                                 ", %s" % unset if unset else "")]
        if shape == "str":
            return ["return gs::get_str(call, handle, %s);" % name]
        if shape == "bytes":
            return ["return gs::get_bytes(call, handle, %s);" % name]
        if shape == "object":
            return ["return gs::get_object(call, handle, %s);" % name]
        if shape == "record":
            return ["gs::get_record(handle, %s, result, %d);" % (name, kind.record_size)]
        if shape == "datetime":
            return ["gs::get_datetime(handle, %s, result);" % name]
        if shape == "handle":
            return ["return gs::get_handle(handle, %s, %s);" % (name, _unset_type(kind))]
        if shape == "array":
            return ["return %sget_array(call, handle, %s, %s);" % (_GENERIC, name, c_string(kind.array_tag))]
        if shape == "interface":
            return ["gs::get_interface(handle, %s, %s, result);" % (name, _unset_type(kind))]
    if d.name.startswith("set_") and d.has_this and len(d.params) == 1 and kind is None:
        p = d.params[0]
        line = _store(_SET, p.kind, "handle", _property_name(d), p.keyword)
        if line:
            return [line]
    lines = ["gs::touch(handle);"] if d.has_this else []
    lines.extend(_read_arrays(d.params))
    for p in d.params:
        if p.byref:
            lines.extend(_echo(p))
    return lines + _default_result(d, ret)


def _read_arrays(params):
    """.NET reads a typed array argument during the call (a list or sequence
    item by item), so an item that does not convert fails the call."""
    return ["%sread_argument(call, %s, %s);" % (_GENERIC, c_string(p.kind.array_tag), c_name(p.keyword))
            for p in params if p.kind.standin == "array" and not p.byref]


def _echo(p):
    """A by-ref parameter gets its in-value back."""
    name = c_name(p.keyword)
    out = name + "_out"
    shape = p.kind.standin
    if shape in ("int", "uint", "float", "bool"):
        return ["if (%s) *%s = %s;" % (out, out, name)]
    if shape == "str":
        return ["if (%s) *%s = gs::make_str(call, gs::text_of(%s));" % (out, out, name)]
    if shape == "handle" and p.kind.param == "void*":
        return ["if (%s) *%s = gs::same_object(%s);" % (out, out, name)]
    if shape == "record":
        return ["if (%s) gs::copy_record(%s, %s, %d);" % (out, out, name, p.kind.record_size)]
    if shape == "datetime":
        return ["if (%s) gs::datetime_record(%s, %s);" % (out, out, name)]
    return []


_DELEGATES = "velmora::standin::delegates"


def _delegates_space(t):
    """The namespace of a type's own delegates: its .NET full name under _DELEGATES."""
    return "::".join([_DELEGATES] + [re.sub(r"\W", "_", part) for part in re.split(r"[.+]", t.dotnet) if part])


_NAMED_DELEGATES = ("/presentation/", "/drawing/")


def declares_delegates(desc):
    """Presentation and drawing descriptions name their own delegates through
    _DELEGATES; the others keep them in their shim namespace."""
    path = "/" + desc.path.replace("\\", "/")
    return any(folder in path for folder in _NAMED_DELEGATES)


def _signature(d):
    return delegate_return(d, "standin"), tuple(c for c, _ in delegate_params(d, "standin"))


def _class_twin(model, t):
    """The class an interface is the twin of (IFoo beside Foo in its .NET namespace), or None."""
    if t.kind != "interface" or not t.dotnet or "." not in t.dotnet:
        return None
    space, _, name = t.dotnet.rpartition(".")
    if not name.startswith("I") or len(name) < 2:
        return None
    wanted = space + "." + name[1:]
    for other in model.types.values():
        if isinstance(other, TypeDesc) and other.kind == "class" and other.dotnet == wanted and other.standin_own:
            return other
    return None


def _own_delegates(model, t):
    """Per own delegate of `t`: the type whose delegates' namespace defines it
    (its class twin's when that has it with the same signature, else `t`)."""
    twin = _class_twin(model, t)
    twin_delegates = {d.name: d for d in twin.delegates if d.name in twin.standin_own} if twin else {}
    out = []
    for d in t.delegates:
        if d.name not in t.standin_own:
            continue
        other = twin_delegates.get(d.name)
        out.append((d, twin if other is not None and _signature(other) == _signature(d) else t))
    return out


def _declaration(d):
    params = ["Call& call"] + ["%s %s" % (c, n) for c, n in delegate_params(d, "standin")]
    return "%s %s(%s);" % (delegate_return(d, "standin"), d.name, ", ".join(params))


def _preamble(desc, first, second, header=False):
    """A generated file's opening: what it holds, whence, and the stand-in's headers."""
    w = Writer()
    w.line("// %s %s: %s" % (first, desc.stem, second[0]))
    for line in second[1:]:
        w.line("// " + line)
    w.line("// Generated by tools/gen from %s; do not edit." % desc.path.split("/")[-1])
    if header:
        w.line("#pragma once")
    w.line('#include "standin.h"')
    w.line('#include "gen/shim_support.h"')
    return w


_ENUMS = "velmora::standin::enums"


def _enum_space(t):
    """The namespace of an enumeration's member table: the .NET namespace of its shim class under _ENUMS."""
    parts = [part[len("WrpNs_"):] for part in t.shim.split(".") if part.startswith("WrpNs_")]
    return "::".join([_ENUMS] + [re.sub(r"\W", "_", part) for part in parts])


def _member_name(t, m):
    """The C++ name of an enumeration member: its .NET name."""
    return m.delegate_name[len("getsa_"):]


def _emit_enum_tokens(w, t, vocabulary):
    """The file tokens of one vocabulary as a table of (member, token) rows in
    member order, and to_xml/from_xml over it (suffixed by a named vocabulary)."""
    suffix = "_" + vocabulary if vocabulary else ""
    rows = ["{%s, %s}" % (_member_name(t, m), c_string(m.tokens[vocabulary]))
            for m in t.members if vocabulary in m.tokens]
    w.line("    static constexpr ::velmora::standin::gen::EnumToken xml%s_rows[] = {" % suffix)
    for row in rows:
        w.line("        %s," % row)
    w.line("    };")
    w.line("    static constexpr ::velmora::standin::gen::EnumTokens xml%s{xml%s_rows};" % (suffix, suffix))
    w.line("    static constexpr const char* to_xml%s(std::optional<int64_t> value) { return xml%s.to_xml(value); }"
           % (suffix, suffix))
    w.line("    static constexpr std::optional<int64_t> from_xml%s(std::string_view token) { return xml%s.from_xml(token); }"
           % (suffix, suffix))


def _emit_enum_tables(w, desc):
    """Per enumeration, a struct of its named members (Name::Member, by its
    .NET name) and, under the same name, the array of its members' values in
    .NET order, which the stand-in's code checks an enumeration argument
    against (gen::is_member). `Name::` finds the struct (qualified lookup
    sees only types and namespaces); `Name` alone is the array."""
    for t in desc.types:
        if t.kind != "enum" or not t.shim:
            continue
        values = {d.name: d.standin_value for d in t.delegates}
        w.blank()
        w.line("namespace %s {" % _enum_space(t))
        w.line("struct %s {" % t.name)
        for m in t.members:
            w.line("    static constexpr int64_t %s = %d;" % (_member_name(t, m), values[m.delegate_name]))
        for vocabulary in token_vocabularies(t):
            _emit_enum_tokens(w, t, vocabulary)
        w.line("};")
        w.line("inline constexpr int64_t %s[] = {%s};" % (
            t.name, ", ".join("%s::%s" % (t.name, d.name[len("getsa_"):]) for d in t.delegates)))
        w.line("}  // namespace %s" % _enum_space(t))


def emit_members_header(model, desc):
    """The member values of a description's enumerations alone, for the
    stand-in's code that defines none of its delegates."""
    w = _preamble(desc, "The member values of the enumerations of",
                  ["their named members and", "file tokens, declaring no delegate."], header=True)
    _emit_enum_tables(w, desc)
    return w.text()


def emit_delegates_header(model, desc):
    w = _preamble(desc, "The stand-in's own delegates of the types of",
                  ["one namespace of", "declarations per shim class, defined by the stand-in's code,",
                   "and the member values of its enumerations (gen_%s_members.h)." % desc.stem], header=True)
    if desc.generics is not None:
        return w.text()
    w.line('#include "gen_%s_members.h"' % desc.stem)
    for t in desc.types:
        if not t.shim or t.standin_shims != "handwritten" or not t.standin_own:
            continue
        own = [d for d, owner in _own_delegates(model, t) if owner is t]
        if not own:
            continue
        w.blank()
        w.line("// %s: %s" % (t.dotnet, t.shim))
        w.line("namespace %s {" % _delegates_space(t))
        for d in own:
            w.line(_declaration(d))
        w.line("}  // namespace %s" % _delegates_space(t))
    return w.text()


def emit_shims(model, desc):
    w = _preamble(desc, "Stand-in shim classes of the types of",
                  ["the delegates' exact C", "signatures over the default behaviour of gen/shim_support.h."])
    kinds = [k for t in desc.types for d in t.delegates for k in [d.result] + [p.kind for p in d.params] if k]
    if any(k.standin == "array" for k in kinds):
        w.line('#include "runtime/generic.h"')
    w.blank()
    w.line("namespace gs = velmora::standin::gen;")
    w.line("using velmora::standin::Call;")
    w.line("using velmora::standin::PyObject;")
    for t in desc.types:
        if not t.shim or (t.standin_shims == "handwritten" and not t.standin_own):
            continue
        # A type whose host binds nothing still has its place among the
        # described types (what its objects can be used as); it has no class.
        if not t.delegates and not t.has_python_type:
            continue
        w.blank()
        w.line("// " + "=" * 74)
        w.line("// %s: %s" % (t.dotnet or t.name, t.shim))
        if declares_delegates(desc) and t.standin_shims == "handwritten" and t.standin_own:
            for d, owner in _own_delegates(model, t):
                w.line("namespace %s { %s }" % (_delegates_space(owner), _declaration(d)))
        space = "shim_%s_%s" % (t.hash, t.python)
        w.line("namespace %s {" % space)
        if t.has_python_type:
            base = t.base.dotnet if isinstance(t.base, TypeDesc) else None
            interfaces = [model.types[n].dotnet for n in (t.additional or []) if n in model.types]
            w.line("const gs::TypeInfo type{%s, %s, {%s}};" % (c_string(t.dotnet), c_string(base) if base else "nullptr",
                                                            ", ".join(c_string(i) for i in interfaces)))
        if not t.delegates:
            w.line("}  // namespace %s" % space)
            continue
        named = declares_delegates(desc)
        owners = {d.name: owner for d, owner in _own_delegates(model, t)} if named else {}
        for d in t.delegates:
            params = ["Call& call"] + ["%s %s" % (c, n) for c, n in delegate_params(d, "standin")]
            if d.name in t.standin_own:
                if named:  # declared in its delegates' namespace (gen_<stem>_delegates.h)
                    continue
                # defined by the stand-in's own code, in this namespace
                w.line("%s %s(%s);" % (delegate_return(d, "standin"), d.name, ", ".join(params)))
                continue
            w.line("%s %s(%s) {" % (delegate_return(d, "standin"), d.name, ", ".join(params)))
            with w.indent():
                for line in _body(t, d):
                    w.line(line)
            w.line("}")
        w.line("}  // namespace %s" % space)
        w.line("VELMORA_SHIM_CLASS(%s_class, %s," % (space, c_string(t.shim)))
        with w.indent():
            rows = ["VELMORA_SHIM(%s, %s::%s)" % (c_string(d.name), _delegates_space(owners[d.name]) if d.name in owners
                                                   else space, d.name) for d in t.delegates]
            for k, row in enumerate(rows):
                w.line(row + ("," if k + 1 < len(rows) else ")"))
    return w.text()
