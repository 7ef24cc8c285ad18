"""Generic collections: the element types of a module's typed arrays.

    generics <namespace>          the namespace module of the typed arrays
      init       <function>       its init, and the names of its module
      definition <symbol>         definition and method table
      methods    <symbol>
      table      <symbol>         the generic callback table handed to .NET
      getter     <function>       and the function that hands it out
      types      <element>...     elements with Python types, in the order
                                  the init readies and adds them
      readers    <element>...     elements with element readers, in the order
                                  of the callback table (list readers, then
                                  sequence readers)
      order      <type>...        instead of `types`: the Python types by
                                  their short names (_ArrayWrapper_<tag>,
                                  _IterWrapper_<tag>, _IterableWrapper_<tag>,
                                  _IListWrapper_<tag>), in the order the init
                                  readies and adds them
      callbacks  <reader>...      instead of `readers`: the callback table
                                  entry by entry, pylist:<tag>, pyseq:<tag> or
                                  pyiter:<tag>
      assembly   <name>           the interop assembly whose stand-in shim
                                  classes these are (without: every assembly)
      include    <header>...      headers the instantiations include (the
                                  capsule converters' globals)

    element <Name>                the crossing kind of T[] that descriptions name
      tag      <8 hex digits>     names its typed array, iterable, iterator,
                                  readers and stand-in shim classes
      dotnet   <.NET element type>
      shape    full | result | input | none (the T[] delegates: full the
               twelve, result the first eleven, input IsAssignableTo only,
               none no array at all)
      of       the element kind: float32, float64, int16, int32, int64, char,
               str, bytes, guid, an extern value, a described class, struct
               or interface, another element (an array of arrays), or
               `capsule <Name> <hash> [<record>]`, a type of another module
               reached through the capsule converter pair
               wrpPyl_convcaps_{py_to_clr,clr_to_py}_<hash>_<Name> (a value
               when a record is given, else a class)
      has      the other generic kinds over the element: enumerable,
               enumerator, list, collection, and iterable_converter (the
               enumerable's IsAssignableTo and an IEnumerable<T> argument
               converter); without it, an element with an array type has an
               enumerable and an enumerator
      standin  the stand-in's record type (a value's element)

Converters and the readers' out records follow from the element kind (an
extern value's converters, a class's converters...). The older form
`element <tag>` with `kind`, `type`, `to_clr`, `to_py`, `reader` and
`array_kind` is still read; its converter names are checked against the
ones the element kind gives.

This file reads the blocks; generics_checks resolves and checks them,
generics_emit writes the code.
"""

import re

from .kinds import array_kind

_TAG = re.compile(r"^[0-9A-F]{8}$")
_IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")

SHAPES = ("full", "result", "input", "none")
PARTS = ("enumerable", "enumerator", "list", "collection", "iterable_converter")
# Element categories and the shapes the runtime's templates have them for.
CATEGORIES = {
    "single": ("full", "result"), "int32": ("full", "result", "input"), "value": ("full", "result", "input"),
    "guid": ("result",), "bytes": ("full", "result"), "class": SHAPES, "int16": ("input",), "int64": ("input",),
    "string": ("full", "input"), "struct": ("input",), "array": ("input",), "double": ("input",),
    "char": ("input",), "interface": SHAPES, "capsule_value": ("full", "result"), "capsule_class": ("result",),
}
# The built-in kinds an element may be of, and their categories.
BUILTIN_OF = {"float32": "single", "float64": "double", "int16": "int16", "int32": "int32", "int64": "int64",
              "char": "char", "str": "string", "bytes": "bytes", "guid": "guid"}
_GENERICS_FIELDS = ("init", "definition", "methods", "table", "getter")
_ELEMENT_FIELDS = ("tag", "dotnet", "shape", "of", "has", "standin")
_OLD_ELEMENT_FIELDS = ("dotnet", "shape", "kind", "type", "to_clr", "to_py", "reader", "standin", "array_kind")


def _fail(node, text):
    raise node.error(text)


class Generics:
    def __init__(self, namespace, node, file):
        self.namespace = namespace
        self.node = node
        self.file = file
        self.names = {}
        self.types = []    # (element name or tag, node); elements once resolved
        self.readers = []
        self.order = []      # (short type name, node); (form, element) once resolved
        self.callbacks = []  # (family:tag, node); (family, element) once resolved
        self.includes = []   # headers the instantiations need (capsule converters)
        self.assembly = None  # the stand-in's shim classes serve only this assembly (None: every one)


class Element:
    def __init__(self, name, tag, node, file):
        self.name = name   # its T[] crossing kind
        self.tag = tag
        self.node = node
        self.file = file
        self.fields = {}
        self.old_form = False
        self.category = None  # one of CATEGORIES, once resolved
        self.target = None    # ValueType, TypeDesc or Element
        self.kind_value = None

    def get(self, name):
        field = self.fields.get(name)
        return field.rest if field is not None else None

    @property
    def shape(self):
        return self.get("shape")

    @property
    def has_type(self):
        return self.shape in ("full", "result")

    @property
    def has_converter(self):
        return self.shape in ("full", "input")

    @property
    def has_array(self):
        return self.shape != "none"

    @property
    def parts(self):
        """The generic kinds over the element besides its array."""
        words = self.get("has")
        if words is None:
            return ("enumerable", "enumerator") if self.has_type else ()
        return tuple(words.split())

    def has(self, part):
        return part in self.parts

    def where(self):
        return "element %s" % (self.tag if self.old_form else self.name)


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
        elif field.key == "assembly":
            if len(field.words) != 1:
                _fail(field, "generics %s: assembly takes the interop assembly's name" % g.namespace)
            g.assembly = field.words[0]
        elif field.key == "include":
            g.includes.extend(field.words)
        elif field.key in ("types", "readers", "order", "callbacks"):
            getattr(g, field.key).extend((word, field) for word in field.words)
        else:
            _fail(field, "generics %s: unknown field '%s'" % (g.namespace, field.key))
    for name in _GENERICS_FIELDS:
        if name not in g.names:
            _fail(node, "generics %s: '%s' is missing" % (g.namespace, name))
    desc.generics = g
    model.generics.append(g)


def _read_fields(e, node, allowed):
    for field in node.children:
        if field.key not in allowed:
            _fail(field, "%s: unknown field '%s'" % (e.where(), field.key))
        if field.key in e.fields:
            _fail(field, "%s: '%s' is given twice" % (e.where(), field.key))
        e.fields[field.key] = field


def read_element(model, node, desc):
    if len(node.words) != 1 or not (_TAG.match(node.words[0]) or _IDENT.match(node.words[0])):
        _fail(node, "element takes the name of its T[] kind (or, in the older form, a tag of eight upper-case "
              "hexadecimal digits)")
    word = node.words[0]
    if _TAG.match(word):
        e = Element(None, word, node, desc)
        e.old_form = True
        _read_fields(e, node, _OLD_ELEMENT_FIELDS)
        needed = ("dotnet", "shape", "kind", "array_kind")
    else:
        e = Element(word, None, node, desc)
        _read_fields(e, node, _ELEMENT_FIELDS)
        needed = ("tag", "dotnet", "shape", "of")
    for name in needed:
        if name not in e.fields:
            _fail(node, "%s: '%s' is missing" % (e.where(), name))
    if e.old_form:
        e.name = e.get("array_kind")
        if not _IDENT.match(e.name):
            _fail(e.fields["array_kind"], "%s: array_kind '%s' is not an identifier" % (e.where(), e.name))
        name_node = e.fields["array_kind"]
    else:
        e.tag = e.get("tag")
        if not _TAG.match(e.tag):
            _fail(e.fields["tag"], "%s: the tag is eight upper-case hexadecimal digits" % e.where())
        name_node = node
    if e.shape not in SHAPES:
        _fail(e.fields["shape"], "%s: shape is one of %s" % (e.where(), ", ".join(SHAPES)))
    if (desc.stem, e.tag) in model.elements:
        _fail(node, "element %s is described twice" % e.tag)
    for word in e.parts:
        if word not in PARTS:
            _fail(e.fields["has"], "%s: has lists '%s' (one of %s)" % (e.where(), word, ", ".join(PARTS)))
    if len(set(e.parts)) != len(e.parts):
        _fail(e.fields["has"], "%s: has lists a kind twice" % e.where())
    model._new_name(e.name, name_node)
    if e.has_array:
        e.kind_value = array_kind(e.name, e.tag, desc.stem, e.has_converter, e.has_type)
        model.kinds[e.name] = e.kind_value
    model.elements[(desc.stem, e.tag)] = e
    desc.elements.append(e)
