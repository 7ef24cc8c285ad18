"""Generic collections: the element types of a module's typed arrays.

    generics <namespace>          the namespace module of the typed arrays
      init       <function>       its init, and the names of its module
      definition <symbol>         definition and method table
      methods    <symbol>
      table      <symbol>         the generic callback table handed to .NET
      getter     <function>       and the function that hands it out
      types      <tag>...         tags with Python types, in the order the
                                  init readies and adds them
      readers    <tag>...         tags with element readers, in the order of
                                  the callback table (list readers, then
                                  sequence readers)

    element <tag>                 eight upper-case hex digits
      dotnet      <.NET element type>
      shape       full | result | input
      kind        single | int16 | int32 | int64 | value | guid | bytes |
                  string | class | struct | array
      type        the extern value, described class or struct, or the inner
                  element tag (array)
      to_clr      element converter of the array's element operations
      to_py       element converter of what .NET returns (value, guid, class)
      reader      the readers' converter and their out record(s)
      standin     the stand-in's record type (value)
      array_kind  the crossing kind of T[] that descriptions name

Every order is a literal list and every converter a literal name; the
generator checks that they agree with the types they name.
"""

import re

from .idl import IdlError
from .kinds import Kind
from .writer import Writer, c_string

_TAG = re.compile(r"^[0-9A-F]{8}$")
_IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")

SHAPES = ("full", "result", "input")
# Kinds and the shapes the runtime's templates have them for.
KINDS = {
    "single": ("full", "result"), "int32": ("full", "result", "input"), "value": ("full", "result", "input"),
    "guid": ("result",), "bytes": ("full", "result"), "class": SHAPES, "int16": ("input",), "int64": ("input",),
    "string": ("input",), "struct": ("input",), "array": ("input",),
}
_NUMBERS = {"single": "float", "int16": "int16_t", "int32": "int32_t", "int64": "int64_t"}
_GENERICS_FIELDS = ("init", "definition", "methods", "table", "getter")
_ELEMENT_FIELDS = ("dotnet", "shape", "kind", "type", "to_clr", "to_py", "reader", "standin", "array_kind")


def _fail(node, text):
    raise node.error(text)


class Generics:
    def __init__(self, namespace, node, file):
        self.namespace = namespace
        self.node = node
        self.file = file
        self.names = {}
        self.types = []    # (tag, node)
        self.readers = []  # (tag, node)


class Element:
    def __init__(self, tag, node, file):
        self.tag = tag
        self.node = node
        self.file = file
        self.fields = {}
        self.target = None  # ValueType, TypeDesc or Element
        self.kind_value = None  # the array kind descriptions name

    def get(self, name):
        field = self.fields.get(name)
        return field.rest if field is not None else None

    @property
    def shape(self):
        return self.get("shape")

    @property
    def kind(self):
        return self.get("kind")

    @property
    def has_type(self):
        return self.shape in ("full", "result")

    @property
    def has_converter(self):
        return self.shape in ("full", "input")

    @property
    def reader(self):
        words = self.get("reader").split()
        return words[0], words[1:]

    @property
    def traits(self):
        return "pygn_tag_%s" % self.tag

    def where(self):
        return "element %s" % self.tag


# ---------------------------------------------------------------------- reading


def read_generics(model, node, desc):
    if len(node.words) != 1:
        _fail(node, "generics takes the namespace's full name")
    if desc.generics is not None:
        _fail(node, "a description holds one generics block")
    g = Generics(node.words[0], node, desc)
    for field in node.children:
        if field.key in _GENERICS_FIELDS:
            if len(field.words) != 1 or not _IDENT.match(field.words[0]):
                _fail(field, "generics %s: '%s' takes one C++ name" % (g.namespace, field.key))
            g.names[field.key] = field.words[0]
        elif field.key in ("types", "readers"):
            getattr(g, field.key).extend((word, field) for word in field.words)
        else:
            _fail(field, "generics %s: unknown field '%s'" % (g.namespace, field.key))
    for name in _GENERICS_FIELDS:
        if name not in g.names:
            _fail(node, "generics %s: '%s' is missing" % (g.namespace, name))
    desc.generics = g
    model.generics.append(g)


def read_element(model, node, desc):
    if len(node.words) != 1 or not _TAG.match(node.words[0]):
        _fail(node, "element takes a tag of eight upper-case hexadecimal digits")
    e = Element(node.words[0], node, desc)
    if e.tag in model.elements:
        _fail(node, "element %s is described twice" % e.tag)
    for field in node.children:
        if field.key not in _ELEMENT_FIELDS:
            _fail(field, "element %s: unknown field '%s'" % (e.tag, field.key))
        if field.key in e.fields:
            _fail(field, "element %s: '%s' is given twice" % (e.tag, field.key))
        e.fields[field.key] = field
    for needed in ("dotnet", "shape", "kind", "array_kind"):
        if needed not in e.fields:
            _fail(node, "element %s: '%s' is missing" % (e.tag, needed))
    if e.shape not in SHAPES:
        _fail(e.fields["shape"], "element %s: shape is one of %s" % (e.tag, ", ".join(SHAPES)))
    if e.kind not in KINDS:
        _fail(e.fields["kind"], "element %s: kind is one of %s" % (e.tag, ", ".join(sorted(KINDS))))
    if e.shape not in KINDS[e.kind]:
        _fail(e.fields["shape"], "element %s: a %s element cannot be %s" % (e.tag, e.kind, e.shape))
    needed = []
    if e.kind in ("value", "class", "struct", "array"):
        needed.append("type")
    if e.has_type:
        needed.append("to_clr")
        if e.kind in ("value", "guid", "class"):
            needed.append("to_py")
    if e.has_converter:
        needed.append("reader")
    if e.kind == "value":
        needed.append("standin")
    for name in needed:
        if name not in e.fields:
            _fail(node, "element %s: '%s' is missing" % (e.tag, name))
    name = e.get("array_kind")
    if not _IDENT.match(name):
        _fail(e.fields["array_kind"], "element %s: array_kind '%s' is not an identifier" % (e.tag, name))
    model._new_name(name, e.fields["array_kind"])
    e.kind_value = _array_kind(e, desc)
    model.kinds[name] = e.kind_value
    model.elements[e.tag] = e
    desc.elements.append(e)


def _array_kind(e, desc):
    """The crossing kind of T[]: a VariantArg filled by the array converter,
    and the typed array wrapper for results."""
    kind = Kind(e.get("array_kind"), header="gen_%s.h" % desc.stem, standin="array")
    kind.array_tag = e.tag
    if e.has_converter:
        kind.param = "const VariantArg*"
        kind.storage = "VariantArg"
        kind.preset = "{0, nullptr}"
        kind.by_address = True
        kind.to_clr = "wrpPygn_conv_py_to_clr_array_%s" % e.tag
        kind.prefilter = "wrpPygn_maybe_array_%s" % e.tag
        kind.standin_param = "const velmora::standin::gen::VariantArg*"
    if e.has_type:
        kind.result = "void*"
        kind.standin_result = "void*"
        kind.to_py = "pygen::class_result({}, &wrpPygn_conv_clr_to_py_array_%s)" % e.tag
    return kind


# ---------------------------------------------------------------------- checking


def resolve(model):
    for e in model.elements.values():
        if e.file.generics is None:
            _fail(e.node, "element %s: its description has no generics block" % e.tag)
        _resolve_element(model, e)
    for g in model.generics:
        _check_order(model, g, g.types, lambda e: e.has_type, "types", "a Python type")
        _check_order(model, g, g.readers, lambda e: e.has_converter, "readers", "element readers")


def _resolve_element(model, e):
    field = e.fields.get("type")
    kind = e.kind
    if kind == "value":
        e.target = model.values.get(e.get("type"))
        if e.target is None or not e.target.type_symbol:
            _fail(field, "element %s: '%s' is not an extern value with a type" % (e.tag, e.get("type")))
        expected = {"to_clr": e.target.kind.to_clr, "to_py": e.target.kind.to_py}
        _check_names(e, expected)
        _check_reader(e, e.target.kind.to_clr, [e.target.kind.storage])
    elif kind in ("class", "struct"):
        e.target = model.types.get(e.get("type"))
        if e.target is None or e.target.kind != kind:
            _fail(field, "element %s: '%s' is not a described %s" % (e.tag, e.get("type"), kind))
        _check_names(e, {"to_clr": e.target.symbol("conv_py_to_clr"), "to_py": e.target.symbol("conv_clr_to_py")})
        _check_reader(e, e.target.symbol("conv_py_to_clr"), ["VariantArg" if kind == "struct" else "void*"])
    elif kind == "array":
        e.target = model.elements.get(e.get("type"))
        if e.target is None or e.target.shape != "full" or e.target.kind == "array":
            _fail(field, "element %s: '%s' is not the tag of an element with a full array" % (e.tag, e.get("type")))
        _check_reader(e, "wrpPygn_conv_py_to_clr_array_%s" % e.target.tag, ["VariantArg"])
    elif kind in _NUMBERS:
        _check_reader(e, None, [_NUMBERS[kind]])
    elif kind == "string":
        _check_reader(e, None, ["PyStringArg"])
    elif kind == "bytes":
        _check_reader(e, None, ["Py_buffer", "PyBytesArg"])


def _check_names(e, expected):
    for name, symbol in expected.items():
        given = e.get(name)
        if given is not None and given != symbol:
            _fail(e.fields[name], "element %s: %s is %s, not %s" % (e.tag, name, symbol, given))


def _check_reader(e, converter, records):
    if not e.has_converter:
        return
    given, outs = e.reader
    if converter is not None and given != converter:
        _fail(e.fields["reader"], "element %s: the readers' converter is %s, not %s" % (e.tag, converter, given))
    if outs != records:
        _fail(e.fields["reader"], "element %s: the readers' out records are %s, not %s"
              % (e.tag, " ".join(records), " ".join(outs)))


def _check_order(model, g, listed, belongs, what, having):
    seen = set()
    for tag, field in listed:
        e = model.elements.get(tag)
        if e is None:
            _fail(field, "generics %s: %s lists '%s', which is no element" % (g.namespace, what, tag))
        if not belongs(e):
            _fail(field, "generics %s: %s lists %s, which has no %s" % (g.namespace, what, tag, having))
        if tag in seen:
            _fail(field, "generics %s: %s lists %s twice" % (g.namespace, what, tag))
        seen.add(tag)
    missing = [t for t, e in model.elements.items() if belongs(e) and t not in seen and e.file is g.file]
    if missing:
        _fail(g.node, "generics %s: %s leaves out %s" % (g.namespace, what, " ".join(missing)))


# ---------------------------------------------------------------------- module side


def _ordered(desc):
    """The elements in an order where an array of arrays follows its inner tag."""
    out = []
    for e in desc.elements:
        if e.kind == "array" and e.target in desc.elements and e.target not in out:
            out.append(e.target)
        if e not in out:
            out.append(e)
    return out


def _out_params(outs):
    if len(outs) == 1:
        return "%s* out" % outs[0]
    return ", ".join("%s* out%d" % (o, i) for i, o in enumerate(outs))


def _out_args(outs):
    if len(outs) == 1:
        return "out"
    return ", ".join("out%d" % i for i, _ in enumerate(outs))


def _header_of(e):
    if e.kind == "value":
        return e.target.kind.headers
    if e.kind in ("class", "struct"):
        return ["gen_%s.h" % e.target.file.stem]
    return []


def _element_type(e):
    k = e.kind
    if k == "single":
        return "pygn::SingleElement"
    if k == "int32" and e.shape != "input":
        return "pygn::Int32Element"
    if k in ("int16", "int32", "int64"):
        return "pygn::IntegerItem<%s, %s>" % (_NUMBERS[k], e.reader[0])
    if k == "value":
        symbol = e.target.type_symbol
        if e.shape == "input":
            return "pygn::ValueItem<&%s, %s>" % (symbol, e.reader[0])
        return "pygn::InlineElement<%s, %s, %s, &%s>" % (e.target.kind.storage, e.get("to_clr"), e.get("to_py"),
                                                         symbol)
    if k == "guid":
        return "pygn::GuidElement"
    if k == "bytes":
        return "pygn::BytesElement"
    if k == "string":
        return "pygn::StringItem"
    if k == "class":
        if e.shape == "input":
            return "pygn::ClassItem<&%s, %s>" % (e.target.type_object, e.reader[0])
        return "pygn::ClassElement<%s, %s, &%s>" % (e.get("to_clr"), e.get("to_py"), e.target.type_object)
    if k == "struct":
        return "pygn::StructItem<&%s, %s>" % (e.target.type_object, e.reader[0])
    return "pygn::ArrayItem<%s>" % e.target.traits


def _shape_text(e):
    return {"full": "taken and returned", "result": "returned only", "input": "taken only"}[e.shape]


def _banner(w, desc, *lines):
    for line in lines:
        w.line("// " + line)
    w.line("// Generated by tools/gen from %s; do not edit." % desc.path.split("/")[-1])


def emit_generics_header(model, desc):
    g = desc.generics
    w = Writer()
    _banner(w, desc, "The generic collections of %s, by element tag." % g.namespace)
    w.line("#pragma once")
    w.blank()
    w.line("#include <Python.h>")
    w.blank()
    w.line("#include <cstdint>")
    w.line("#include <string>")
    w.blank()
    headers = ["interop_args.h", "py_bytes_convert.h", "py_str_convert.h"]
    for e in desc.elements:
        if e.kind == "value":
            headers += [h for h in e.target.kind.headers if h not in headers]
    for header in headers:
        w.line('#include "%s"' % header)
    w.blank()
    w.line("// The namespace (the common-wrappers init adds it to _tessfold) and the")
    w.line("// generic callback table handed to .NET.")
    w.line("PyObject* %s();" % g.names["init"])
    w.line("void*** %s();" % g.names["getter"])
    for e in _ordered(desc):
        tag = e.tag
        w.blank()
        w.line("// %s: %s[], %s" % (tag, e.get("dotnet"), _shape_text(e)))
        if e.has_type:
            w.line("extern PyTypeObject wrpPygn_tyds_ArrayWrapper_%s;" % tag)
            w.line("extern PyTypeObject wrpPygn_tyds_IterWrapper_%s;" % tag)
            w.line("PyObject* wrpPygn_conv_clr_to_py_array_%s(void* handle);" % tag)
            w.line("bool wrpPygn_is_not_valid_array_%s(std::string& error);" % tag)
            w.line("bool wrpPygn_is_not_valid_iterable_%s(std::string& error);" % tag)
            w.line("bool wrpPygn_is_not_valid_iter_%s(std::string& error);" % tag)
            w.line("PyObject* wrpPygn_bltp_iterable_%s_iter(PyObject* self);" % tag)
            w.line("PyObject* wrpPygn_bltp_iter_%s_iter(PyObject* self);" % tag)
            w.line("PyObject* wrpPygn_bltp_iter_%s_iternext(PyObject* self);" % tag)
        if e.has_converter:
            outs = e.reader[1]
            w.line("int wrpPygn_conv_py_to_clr_array_%s(PyObject* obj, VariantArg* out);" % tag)
            w.line("bool wrpPygn_maybe_array_%s(PyObject* obj);" % tag)
            w.line("int32_t fn_clbk_pylist_%s_get_item(PyObject* list, int32_t index, %s) noexcept;"
                   % (tag, _out_params(outs)))
            w.line("int32_t fn_clbk_pyseq_%s_get_item(PyObject* sequence, int32_t index, PyObject** element, %s) "
                   "noexcept;" % (tag, _out_params(outs)))
    return w.text()


def emit_generics_source(model, desc):
    g = desc.generics
    ns = g.namespace
    w = Writer()
    _banner(w, desc, "The generic collections of %s: per element tag" % ns,
            "its traits and the template instances that serve it under its exported",
            "names, then the namespace and the generic callback table in their orders.")
    w.line('#include "gen_%s.h"' % desc.stem)
    w.blank()
    for header in ("pygn_generic_callbacks.h", "pygn_generic_elements.h", "pygn_generic_namespace.h",
                   "pygn_generic_wrappers.h"):
        w.line('#include "%s"' % header)
    seen = set()
    for e in desc.elements:
        for header in _header_of(e):
            if header not in seen and header.startswith("gen_"):
                seen.add(header)
                w.line('#include "%s"' % header)
    elements = _ordered(desc)
    w.blank()
    w.line("namespace {")
    for e in elements:
        w.blank()
        w.line("// %s[]" % e.get("dotnet"))
        w.line("struct %s {" % e.traits)
        with w.indent():
            w.line("using element = %s;" % _element_type(e))
            w.line("static constexpr pygn::Shape shape = pygn::Shape::%s;" % e.shape)
            w.line('static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_%s";' % e.tag)
            if e.has_type:
                w.line('static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_%s";'
                       % e.tag)
                w.line('static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_%s";'
                       % e.tag)
                w.line("static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_%s;" % e.tag)
                w.line("static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_%s;" % e.tag)
        w.line("};")
        w.line("using PyHost_gn_Array_%s = pygn::ArrayHost<%s>;" % (e.tag, e.traits))
        if e.has_type:
            w.line("using PyHost_gn_Iterable_%s = pygn::IterableHost<%s>;" % (e.tag, e.traits))
            w.line("using PyHost_gn_Iter_%s = pygn::IterHost<%s>;" % (e.tag, e.traits))
    w.blank()
    w.line("}  // namespace")
    for e in elements:
        tag, t = e.tag, e.traits
        w.blank()
        w.line("// " + "-" * 64 + " %s %s[]" % (tag, e.get("dotnet")))
        if e.has_type:
            w.blank()
            w.line("PyTypeObject wrpPygn_tyds_ArrayWrapper_%s =" % tag)
            w.line('    pygn::ArrayType<%s>::make_type("%s._ArrayWrapper_%s");' % (t, ns, tag))
            w.line("PyTypeObject wrpPygn_tyds_IterWrapper_%s =" % tag)
            w.line('    pygn::IterType<%s>::make_type("%s._IterWrapper_%s");' % (t, ns, tag))
            w.line("PyObject* wrpPygn_conv_clr_to_py_array_%s(void* handle) {" % tag)
            w.line("    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_%s);" % tag)
            w.line("}")
            w.line("bool wrpPygn_is_not_valid_array_%s(std::string& error) {" % tag)
            w.line("    return pygn::ArrayType<%s>::is_not_valid(error);" % t)
            w.line("}")
            w.line("bool wrpPygn_is_not_valid_iterable_%s(std::string& error) {" % tag)
            w.line("    return fn_host_is_not_valid<PyHost_gn_Iterable_%s>(error);" % tag)
            w.line("}")
            w.line("bool wrpPygn_is_not_valid_iter_%s(std::string& error) {" % tag)
            w.line("    return pygn::IterType<%s>::is_not_valid(error);" % t)
            w.line("}")
            w.line("PyObject* wrpPygn_bltp_iterable_%s_iter(PyObject* self) { return pygn::iterable_iter<%s>(self); }"
                   % (tag, t))
            w.line("PyObject* wrpPygn_bltp_iter_%s_iter(PyObject* self) { return pygn::IterType<%s>::iter(self); }"
                   % (tag, t))
            w.line("PyObject* wrpPygn_bltp_iter_%s_iternext(PyObject* self) {" % tag)
            w.line("    return pygn::IterType<%s>::iternext(self);" % t)
            w.line("}")
        if e.has_converter:
            converter, outs = e.reader
            w.blank()
            w.line("int wrpPygn_conv_py_to_clr_array_%s(PyObject* obj, VariantArg* out) {" % tag)
            w.line("    return pygn::array_converter<%s>(obj, out);" % t)
            w.line("}")
            w.line("bool wrpPygn_maybe_array_%s(PyObject* obj) { return pygn::array_prefilter<%s>(obj); }" % (tag, t))
            w.line("int32_t fn_clbk_pylist_%s_get_item(PyObject* list, int32_t index, %s) noexcept {"
                   % (tag, _out_params(outs)))
            w.line("    return pygn::list_item<%s>(list, index, %s);" % (converter, _out_args(outs)))
            w.line("}")
            w.line("int32_t fn_clbk_pyseq_%s_get_item(PyObject* sequence, int32_t index, PyObject** element, %s) "
                   "noexcept {" % (tag, _out_params(outs)))
            w.line("    return pygn::sequence_item<%s>(sequence, index, element, %s);" % (converter, _out_args(outs)))
            w.line("}")
    w.blank()
    w.line("// " + "-" * 64 + " namespace")
    w.blank()
    w.line("namespace {")
    w.blank()
    w.line("PyMethodDef %s[] = {{nullptr, nullptr, 0, nullptr}};" % g.names["methods"])
    w.blank()
    w.line("PyModuleDef %s = {" % g.names["definition"])
    w.line("    PyModuleDef_HEAD_INIT, %s, nullptr, -1, %s," % (c_string(ns), g.names["methods"]))
    w.line("};")
    w.blank()
    w.line("// The order in which the init readies, marks and adds the types.")
    w.line("const pygn::NamespaceTypes kGenericTypes[] = {")
    for tag, _ in g.types:
        w.line('    {&wrpPygn_tyds_ArrayWrapper_%s, "_ArrayWrapper_%s", &wrpPygn_tyds_IterWrapper_%s, "_IterWrapper_%s"},'
               % (tag, tag, tag, tag))
    w.line("};")
    w.blank()
    w.line("}  // namespace")
    w.blank()
    w.line("PyObject* %s() {" % g.names["init"])
    w.line("    return pygn::build_generic_namespace(&%s, kGenericTypes," % g.names["definition"])
    w.line("                                         sizeof(kGenericTypes) / sizeof(kGenericTypes[0]));")
    w.line("}")
    w.blank()
    w.line("// " + "-" * 64 + " generic callback table")
    w.blank()
    w.line("namespace {")
    w.blank()
    w.line("template <typename F>")
    w.line("void* entry(F* function) {")
    w.line("    return reinterpret_cast<void*>(function);")
    w.line("}")
    for form in ("pylist", "pyseq"):
        w.blank()
        for tag, _ in g.readers:
            w.line("void* m_pygn_%s_%s_callbacks[] = {entry(fn_clbk_%s_%s_get_item)};" % (form, tag, form, tag))
    count = len(g.readers)
    w.blank()
    w.line("// The positions are the contract with the .NET side: list readers 0-%d," % (count - 1))
    w.line("// then sequence readers %d-%d, both in this element order." % (count, 2 * count - 1))
    w.line("void** %s[] = {" % g.names["table"])
    for form in ("pylist", "pyseq"):
        for tag, _ in g.readers:
            w.line("    m_pygn_%s_%s_callbacks," % (form, tag))
    w.line("};")
    w.blank()
    w.line("}  // namespace")
    w.blank()
    w.line("void*** %s() { return %s; }" % (g.names["getter"], g.names["table"]))
    return w.text()


# ---------------------------------------------------------------------- stand-in side


def _standin_kind(e, name):
    k = e.kind
    if k in _NUMBERS:
        return "gn::NumberKind<%s>" % _NUMBERS[k]
    if k == "value":
        return "gn::RecordKind<%s>" % e.get("standin")
    if k == "guid":
        return "gn::GuidKind"
    if k == "bytes":
        return "gn::BytesKind"
    if k == "string":
        return "gn::TextKind"
    if k == "class":
        return "gn::ObjectKind<%s>" % name
    if k == "struct":
        return "gn::StructKind<%s>" % name
    return "gn::NestedKind<%s>" % _standin_name(e.target)


def _standin_name(e):
    return "gn_" + e.tag


def emit_generics_shims(model, desc):
    g = desc.generics
    w = Writer()
    _banner(w, desc, "Stand-in shim classes of the generic collections of %s:" % g.namespace,
            "per element tag its kind, its array shim class (with its enumerable and",
            "enumerator when the module has a Python type for it) and its element type.")
    w.line('#include "generic_shims.h"')
    w.blank()
    w.line("namespace gn = velmora::standin::generic;")
    positions = {tag: index for index, (tag, _) in enumerate(g.readers)}
    w.blank()
    w.line("namespace {")
    for e in _ordered(desc):
        name = _standin_name(e)
        w.blank()
        w.line("struct %s : %s {" % (name, _standin_kind(e, name)))
        with w.indent():
            w.line("static constexpr const char* tag = %s;" % c_string(e.tag))
            w.line("static constexpr const char* element = %s;" % c_string(e.get("dotnet")))
            w.line("static constexpr int position = %d;" % positions.get(e.tag, -1))
        w.line("};")
    w.blank()
    w.line("}  // namespace")
    for e in _ordered(desc):
        name = _standin_name(e)
        w.blank()
        w.line("// %s[]" % e.get("dotnet"))
        if e.has_type:
            w.line("VELMORA_GENERIC_ARRAY_SHIMS(%s, %s)" % (name, c_string(e.tag)))
        else:
            w.line("VELMORA_GENERIC_INPUT_ARRAY_SHIMS(%s, %s)" % (name, c_string(e.tag)))
    return w.text()
