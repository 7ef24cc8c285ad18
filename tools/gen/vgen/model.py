"""Meaning of the descriptions: types, their delegates and members, the
vocabulary of kinds, namespaces; and the checks that refuse a description the
generator cannot turn into sound code."""

import os
import re

from . import generics_checks, generics_model, traits, twins
from .idl import IdlError, parse_file
from .kinds import ENUM_WIDTHS, Kind, builtin_kinds, set_value_record, set_value_type, type_kind, value_kind

_HASH = re.compile(r"^[0-9A-F]{8}$")
_IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_DOTTED = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)*$")
_DELEGATE = re.compile(r"^\((?P<params>[^()]*)\)\s*(->\s*(?P<result>\S+))?$")
# One entry of a member row: a delegate declared inline, name(params) -> result
# (name! for one the stand-in writes by hand), or a word (a delegate's name,
# Type.member, @function, a flag).
_ENTRY = re.compile(r"(?P<name>[A-Za-z_][A-Za-z0-9_]*!?)(?P<sig>\([^()]*\)(\s*->\s*[^\s(]+)?)|(?P<word>[^\s(]+)")
# The mark of a delegate whose shim method the stand-in's own code gives.
OWN_MARK = "!"
_HOST_DELEGATE = re.compile(r"^(?P<name>[A-Za-z_][A-Za-z0-9_]*)\s*(?P<sig>\(.*)$")
# A kind: a name, or width/Enum (an enumeration's values carried by another width).
_KIND_WORD = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(/[A-Za-z_][A-Za-z0-9_]*)?$")
_TYPED_WORD = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*!?$")
_SHIM_TAIL = re.compile(r"_([0-9A-F]{8})$")

_XML_VOCABULARY = re.compile(r"^xml(\.[a-z][a-z0-9_]*)?$")
# The words of a member's line: a double-quoted token is one, spaces and all.
_TOKEN_WORDS = re.compile(r'"[^"]*"|\S+')
TYPE_KINDS = ("class", "static class", "interface", "struct", "enum", "value", "host")
# Where a host class keeps its binding state (assembly, not-valid flag, error):
# "first" (its base, the generated shape), "last" (a member after the
# delegates, the runtime's shape), "flag" (after the delegates, only the flag
# and the error; the assembly is read while binding).
HOST_STATES = ("first", "last", "flag")
MAX_PARAMS = 16
METHOD_FLAGS = ("noargs", "onearg", "varargs", "keywords")


def _fail(node, text):
    raise node.error(text)


def _one(node):
    if len(node.words) != 1:
        _fail(node, "'%s' takes exactly one value" % node.key)
    return node.words[0]


def _continued(node):
    """The entries of a line and of the lines indented under it (a long list of
    overloads, one per line): words, and inline declarations (name, signature)."""
    texts = [node.rest]
    for child in node.children:
        if child.children:
            _fail(child, "a continued list is one level deep")
        texts.append(child.text)
    entries = []
    for text in texts:
        position = 0
        for match in _ENTRY.finditer(text):
            if text[position:match.start()].strip():
                break
            position = match.end()
            if match.group("word"):
                entries.append((match.group("word"), None))
            else:
                entries.append((match.group("name"), match.group("sig")))
        if text[position:].strip():
            _fail(node, "cannot read '%s' (entries are names, Type.member, @function or name(params) -> result)"
                  % text[position:].strip())
    return entries


def _no_value(node):
    if node.words:
        _fail(node, "'%s' takes no value on its line; its items follow, indented" % node.key)


# ---------------------------------------------------------------------- pieces


class Param:
    def __init__(self, keyword, kind_name, byref, node):
        self.keyword = keyword
        self.kind_name = kind_name
        self.byref = byref  # None, "ref" or "out"
        self.kind = None
        self.node = node


class Delegate:
    """A shim method as the host class binds it: name, parameters, result."""

    def __init__(self, owner, name, node):
        self.owner = owner
        self.name = name
        self.node = node
        self.has_this = False
        self.this_mutable = False  # `ref this`: a value type's record that the call changes
        self.member = None         # the host's member function, when not the delegate's name
        self.params = []
        self.result_name = None
        self.result = None
        self.index = 0

    @property
    def stub(self):
        if self.member:
            return self.member
        return {"btp_IsAssignableTo": "is_assignable_to", "btp_SqGetItem": "sq_item",
                "btp_SqGetItemNoCheck": "sq_item_nocheck", "btp_SqSetItem": "sq_ssitem"}.get(self.name, self.name)

    @property
    def is_constructor(self):
        return self.name.startswith("ctor_")

    @property
    def is_assignability(self):
        return self.name == "btp_IsAssignableTo"

    @property
    def is_checked_item(self):
        """btp_SqGetItem returns a status and writes the item through a pointer."""
        return self.name == "btp_SqGetItem"

    @property
    def returns_item_status(self):
        """Item access that returns a status and writes the item through a
        pointer: btp_SqGetItem, and btp_SqGetItemNoCheck of an element that
        crosses in a record (an interface)."""
        return self.is_checked_item or (self.name == "btp_SqGetItemNoCheck" and self.result is not None
                                        and self.result.result_record)

    def where(self):
        return "%s.%s" % (self.owner.name, self.name)


class Entry:
    """One reference in a member row.

    what: "delegate" (a delegate of this type), "overload" (a delegate of
    another type tried in a group with that type's host), "borrow" (another
    type's member function), "runtime" (a method of an extern type), "cpp"
    (a hand-written function).
    """

    def __init__(self, what, text, node):
        self.what = what
        self.text = text
        self.node = node
        self.delegate = None
        self.type = None      # the other type (overload, borrow) or the extern type (runtime)
        self.member = None    # borrowed member (MethodRow or PropertyRow)
        self.function = None  # cpp or runtime function name
        self.flags = None     # cpp and runtime methods
        self.header = None    # the header declaring a cpp function, when an extern type lends it


class MethodRow:
    def __init__(self, owner, name, entries, node):
        self.owner = owner
        self.name = name
        self.entries = entries
        self.node = node
        self.shape = None      # "single", "group", "mixed", "borrow", "runtime", "cpp"
        self.static = False
        self.exported = False  # another type's table uses its function

    def delegates(self):
        return [e.delegate for e in self.entries if e.what in ("delegate", "overload")]


class PropertyRow:
    def __init__(self, owner, name, getter, setter, node):
        self.owner = owner
        self.name = name
        self.getter = getter
        self.setter = setter
        self.node = node
        self.exported = False

    @property
    def kind(self):
        if self.getter.what == "delegate":
            return self.getter.delegate.result
        if self.getter.what == "borrow":
            return self.getter.member.kind
        return None


class StaticRow:
    def __init__(self, owner, name, entry, node):
        self.owner = owner
        self.name = name
        self.entry = entry
        self.node = node


# Type slots a description may fill, with the C signature of their function.
SLOTS = {
    "sq_length": "lenfunc", "sq_concat": "binaryfunc", "sq_repeat": "ssizeargfunc", "sq_item": "ssizeargfunc",
    "sq_contains": "objobjproc", "mp_length": "lenfunc", "mp_subscript": "binaryfunc", "tp_iter": "getiterfunc",
    "tp_iternext": "iternextfunc", "sq_ass_item": "ssizeobjargproc", "mp_ass_subscript": "objobjargproc",
    "sq_inplace_concat": "binaryfunc", "sq_inplace_repeat": "ssizeargfunc",
}


class SlotRow:
    """A type slot: a hand-written or runtime function (`@name`), another
    type's generated slot (`Type.slot`), or generated from delegates: lengths
    from a count getter, sq_item from btp_SqGetItem, mp_subscript from
    btp_SqGetItem and btp_SqGetItemNoCheck, sq_ass_item from btp_SqSetItem,
    mp_ass_subscript from btp_SqSetItem, btp_SqSetItemNoChek and
    btp_MpSetItemsSizable."""

    def __init__(self, owner, name, entries, node):
        self.owner = owner
        self.name = name
        self.entries = entries
        self.node = node
        self.exported = False

    @property
    def generated(self):
        return self.entries[0].what == "delegate"


class EnumMember:
    def __init__(self, name, delegate_name, standin_value, node, tokens=None):
        self.name = name
        self.delegate_name = delegate_name
        self.standin_value = standin_value
        self.node = node
        self.tokens = tokens or {}  # vocabulary ("" for the default one) -> file token


def token_vocabularies(t):
    """The vocabularies of file tokens enumeration t's members hold, the default one ("") first."""
    return sorted({v for m in t.members for v in m.tokens})


def unset_member(t):
    """The member a never-set property of enumeration t answers, as .NET
    does: NOT_DEFINED where t has one, else its first member."""
    for m in t.members:
        if m.name == "NOT_DEFINED":
            return m
    return t.members[0]


def member_value(t, member):
    """The stand-in's value of a member of enumeration t."""
    return next(d.standin_value for d in t.delegates if d.name == member.delegate_name)


class ExternType:
    """A Python type the descriptions use but do not describe (runtime
    wrappers, descriptor types): its type object, validity probe, methods."""

    def __init__(self, name, node, file):
        self.name = name
        self.node = node
        self.file = file
        self.symbol = None
        self.header = None
        self.probe = None
        self.methods = {}    # Python name -> (function, flags)
        self.functions = {}  # name -> hand-written property or slot function


class ValueType:
    """A hand-written inline value type: a kind, and its namespace entries."""

    def __init__(self, name, node, file):
        self.name = name
        self.node = node
        self.file = file
        self.kind = None
        self.type_symbol = None
        self.v0 = None
        self.installer = None


class TypeDesc:
    def __init__(self, kind, name, node, file, module):
        self.kind = kind
        self.name = name
        self.node = node
        self.file = file
        self.module = module
        self.python = name
        self.tp_name = None
        self.dotnet = None
        self.hash = None
        self.shim = None
        self.shim_hash = None
        self.base_name = None
        self.base = None        # TypeDesc or ExternType
        self.outer_name = None
        self.outer = None
        self.additional = None  # list of names, or None when the set is absent
        self.implicit = None
        self.validity_names = []
        self.validity = []      # TypeDesc or ExternType, in order
        self.delegates = []
        self.init = None        # list of Entry, or None (no public constructor)
        self.methods = []
        self.properties = []
        self.statics = []
        self.slots = []
        self.width = "int32"
        self.members = []
        self.as_kind = None
        self.fields = {}  # field name -> its line, for messages
        self.trait_uses = []
        self.declares_inline = False  # its rows declare its delegates (binding order = written order)
        self.standin_shims = "generated"  # or "handwritten": the stand-in has its own shim class
        self.standin_own = []  # with "handwritten": only these delegates are the stand-in's own
        self.marked = []       # delegates declared with the hand-written mark, in declaration order
        self.assignable = True  # False with `assignable none`: no derived btp_IsAssignableTo
        self.unset_null = False  # True with `unset null`: a property of this type never set reads null
        self.twin_name = None  # an interface described as its class plus what differs (twins.py)
        self.twin = None
        self.twin_rows = {}    # the twin's own table rows, unread: table -> [row node]
        self.twin_without = []  # (name, field): the class's rows the twin lacks
        self.copy_from = None  # while a twin's rows are read: its class, whose delegates it declares
        self.class_row = False  # the row being read is the class's
        self.twin_taken = set()  # the delegates a twin's rows took from its class
        self.state = "first"   # host: where the binding state lies (HOST_STATES)
        self.layout = None     # host: the delegates' member order, when not the binding order
        self.assembly = None   # host: its fixed assembly, in place of the module's interop assembly
        self.value_kind = None  # value: the kind of its `extern value` (its record)

    # ------------------------------------------------------------------ names
    @property
    def is_class_like(self):
        return self.kind in ("class", "static class", "struct")

    @property
    def has_python_type(self):
        return self.kind in ("class", "static class", "interface", "struct")

    @property
    def t8(self):
        return self.python[:8]

    @property
    def full_name(self):
        """The Python name used in texts: module, outer types, name."""
        return self.tp_name or ".".join([self.module] + self.outer_chain() + [self.python])

    def outer_chain(self):
        chain = []
        outer = self.outer
        while outer is not None:
            chain.insert(0, outer.python)
            outer = outer.outer
        return chain

    @property
    def capsule_attribute(self):
        return "_C_APIT_" + "+".join(self.outer_chain() + [self.python])

    def delegate(self, name):
        for d in self.delegates:
            if d.name == name:
                return d
        return None

    def member(self, name):
        for row in self.methods + self.properties:
            if row.name == name:
                return row
        return None

    def slot(self, name):
        for row in self.slots:
            if row.name == name:
                return row
        return None

    def where(self):
        return "%s %s" % (self.kind, self.name)


class Namespace:
    def __init__(self, name, node, file):
        self.name = name
        self.node = node
        self.file = file
        self.init = None
        self.definition = None
        self.method_table = None
        self.add_types = []
        self.submodules = []  # (attribute, init function)
        self.ready = []
        self.enums = []
        self.classes = []
        self.values = []
        self.capsules = True  # False: the classes publish no capsule


class FileDesc:
    def __init__(self, path, emit):
        self.path = path
        self.stem = os.path.splitext(os.path.basename(path))[0]
        self.emit = emit
        self.includes = []
        self.types = []
        self.namespaces = []
        self.externs = []
        self.values = []
        self.kinds = []
        self.generics = None  # the generic collections' namespace, if described here
        self.elements = []

    @property
    def ident(self):
        return re.sub(r"[^A-Za-z0-9_]", "_", self.stem)


# ---------------------------------------------------------------------- reading


class Model:
    def __init__(self):
        self.files = []
        self.types = {}
        self.externs = {}
        self.values = {}
        self.kinds = builtin_kinds()
        self.traits = {}
        self.namespaces = []
        self.generics = []
        self.elements = {}

    # ------------------------------------------------------------------ load
    def load(self, path, emit=True):
        desc = FileDesc(path, emit)
        for f in self.files:
            if f.stem == desc.stem:
                raise IdlError("%s: a description named '%s' was already read from %s" % (path, desc.stem, f.path))
        self.files.append(desc)
        module = None
        for node in parse_file(path):
            if node.key == "module":
                module = _one(node)
                if not _DOTTED.match(module):
                    _fail(node, "module '%s' is not a dotted Python name" % module)
            elif node.key == "include":
                desc.includes.append(_one(node))
            elif node.key == "extern":
                self._read_extern(node, desc)
            elif node.key == "namespace":
                self._read_namespace(node, desc)
            elif node.key == "trait":
                trait = traits.read_trait(node, desc)
                traits.check_unique(self.traits, trait, node)
                self.traits[trait.name] = trait
            elif node.key == "generics":
                generics_model.read_generics(self, node, desc)
            elif node.key == "element":
                generics_model.read_element(self, node, desc)
            else:
                kind = node.key
                words = node.words
                if kind == "static" and words[:1] == ["class"]:
                    kind, words = "static class", words[1:]
                if kind not in TYPE_KINDS:
                    _fail(node, "unknown statement '%s' (expected module, include, extern, trait, namespace, generics, element "
                          "or one of: %s)"
                          % (node.key, ", ".join(TYPE_KINDS)))
                if len(words) != 1 or not _IDENT.match(words[0]):
                    _fail(node, "%s needs one name" % kind)
                if module is None and kind != "host":
                    _fail(node, "%s %s: no 'module' line before it names its Python module" % (kind, words[0]))
                self._read_type(kind, words[0], node, desc, module)
        return desc

    def _new_name(self, name, node, value=False, value_host=False):
        # An inline value type's host (`value X`) and the value's crossing
        # kind (`extern value X`) describe one thing and share the name.
        if value_host and name in self.values and name not in self.types:
            return
        if value and getattr(self.types.get(name), "kind", None) == "value" and name not in self.values:
            return
        if name in self.types or name in self.externs or name in self.values or name in self.kinds:
            _fail(node, "the name '%s' is used twice" % name)

    def _read_extern(self, node, desc):
        if len(node.words) != 2 or node.words[0] not in ("type", "kind", "value"):
            _fail(node, "extern takes 'type', 'kind' or 'value' and a name")
        what, name = node.words
        self._new_name(name, node, value=what == "value")
        if what == "type":
            ext = ExternType(name, node, desc)
            for field in node.children:
                if field.key == "symbol":
                    ext.symbol = _one(field)
                elif field.key == "header":
                    ext.header = _one(field)
                elif field.key == "probe":
                    ext.probe = _one(field)
                elif field.key == "method":
                    if len(field.words) != 3 or field.words[2] not in METHOD_FLAGS:
                        _fail(field, "method takes a Python name, a function and one of %s" % ", ".join(METHOD_FLAGS))
                    ext.methods[field.words[0]] = (field.words[1], field.words[2])
                elif field.key == "function":
                    if len(field.words) != 2:
                        _fail(field, "function takes a name and the hand-written function")
                    ext.functions[field.words[0]] = field.words[1]
                else:
                    _fail(field, "extern type %s: unknown field '%s'" % (name, field.key))
            self.externs[name] = ext
            desc.externs.append(ext)
        elif what == "kind":
            kind = self._read_kind_fields(Kind(name), node, name)
            self.kinds[name] = kind
            desc.kinds.append(kind)
        else:
            value = ValueType(name, node, desc)
            kind = value_kind(name)
            for field in node.children:
                if field.key == "record":
                    set_value_record(kind, _one(field))
                elif field.key == "to_clr":
                    kind.to_clr = _one(field)
                elif field.key == "to_py":
                    kind.to_py = _one(field)
                elif field.key == "header":
                    kind.headers.append(_one(field))
                elif field.key == "size":
                    kind.record_size = self._int(field)
                elif field.key == "type":
                    value.type_symbol = _one(field)
                    set_value_type(kind, value.type_symbol)
                elif field.key == "v0":
                    value.v0 = _one(field)
                elif field.key == "installer":
                    value.installer = _one(field)
                else:
                    _fail(field, "extern value %s: unknown field '%s'" % (name, field.key))
            for needed, present in (("record", kind.storage), ("to_clr", kind.to_clr), ("to_py", kind.to_py),
                                    ("size", kind.record_size)):
                if not present:
                    _fail(node, "extern value %s: '%s' is missing" % (name, needed))
            value.kind = kind
            self.values[name] = value
            self.kinds[name] = kind
            desc.values.append(value)

    @staticmethod
    def _int(field):
        try:
            return int(_one(field), 0)
        except ValueError:
            _fail(field, "'%s' needs an integer" % field.key)

    def _read_kind_fields(self, kind, node, name):
        for field in node.children:
            value = field.rest
            if field.key == "param":
                kind.param = value
                kind.standin_param = kind.standin_param or value
            elif field.key == "storage":
                kind.storage = value
            elif field.key == "preset":
                kind.preset = value
            elif field.key == "pass":
                if value not in ("value", "address"):
                    _fail(field, "pass is 'value' or 'address'")
                kind.by_address = value == "address"
            elif field.key == "to_clr":
                kind.to_clr = value
            elif field.key == "prefilter":
                kind.prefilter = value
            elif field.key == "result":
                if value == "record":
                    kind.result_record = True
                else:
                    kind.result = value
            elif field.key == "to_py":
                kind.to_py = value
            elif field.key == "header":
                kind.headers.append(value)
            elif field.key == "standin":
                kind.standin = _one(field)
            elif field.key == "standin_param":
                kind.standin_param = value
            elif field.key == "standin_result":
                kind.standin_result = value
            elif field.key == "size":
                kind.record_size = self._int(field)
            else:
                _fail(field, "extern kind %s: unknown field '%s'" % (name, field.key))
        if kind.storage is None:
            kind.storage = kind.param
        kind.standin_param = kind.standin_param or kind.param
        kind.standin_result = kind.standin_result or kind.result
        return kind

    def _read_namespace(self, node, desc):
        ns = Namespace(_one(node), node, desc)
        if not _DOTTED.match(ns.name):
            _fail(node, "namespace '%s' is not a dotted Python name" % ns.name)
        for field in node.children:
            if field.key == "init":
                ns.init = _one(field)
            elif field.key == "definition":
                ns.definition = _one(field)
            elif field.key == "methods":
                ns.method_table = _one(field)
            elif field.key == "submodule":
                if len(field.words) != 2:
                    _fail(field, "submodule takes an attribute name and an init function")
                ns.submodules.append((field.words[0], field.words[1], field))
            elif field.key == "capsules":
                if field.words != ["none"]:
                    _fail(field, "namespace %s: 'capsules' takes only 'none'" % ns.name)
                ns.capsules = False
            elif field.key in ("add_types", "ready", "enums", "classes", "values"):
                getattr(ns, field.key).extend((word, field) for word in field.words)
            else:
                _fail(field, "namespace %s: unknown field '%s'" % (ns.name, field.key))
        if not ns.init:
            _fail(node, "namespace %s: 'init' is missing" % ns.name)
        desc.namespaces.append(ns)
        self.namespaces.append(ns)

    def _read_type(self, kind, name, node, desc, module):
        self._new_name(name, node, value_host=kind == "value")
        t = TypeDesc(kind, name, node, desc, module)
        twin = [field for field in node.children if field.key == "twin"]
        if twin:
            t.twin_name = _one(twin[0])
        for field in node.children:
            key = field.key
            if key in t.fields and key not in ("delegates", "methods", "properties", "statics", "members"):
                _fail(field, "%s: field '%s' is given twice" % (name, key))
            t.fields[key] = field
            if key == "standin":
                if not field.words or field.words[0] not in ("generated", "handwritten") or (
                        field.words[0] == "generated" and len(field.words) > 1):
                    _fail(field, "%s: standin is 'generated' (default), 'handwritten' or 'handwritten' and the "
                          "delegates the stand-in gives by hand" % name)
                t.standin_shims = field.words[0]
                t.standin_own = list(field.words[1:])
                if len(set(t.standin_own)) != len(t.standin_own):
                    _fail(field, "%s: a hand-written delegate is named twice" % name)
            elif key == "assignable":
                if field.words != ["none"]:
                    _fail(field, "%s: 'assignable' takes only 'none' (the host binds no btp_IsAssignableTo)" % name)
                t.assignable = False
            elif key == "unset":
                if field.words != ["null"]:
                    _fail(field, "%s: 'unset' takes only 'null' (a property of this type that was never set is null)"
                          % name)
                t.unset_null = True
            elif key == "twin":
                if t.kind != "interface":
                    _fail(field, "%s: only an interface is described as the twin of its class" % name)
            elif key == "without":
                if t.twin_name is None:
                    _fail(field, "%s: 'without' drops rows of the class a twin is described by; give 'twin'" % name)
                if not field.words:
                    _fail(field, "%s: 'without' names the class's rows the twin lacks" % name)
                t.twin_without = [(word, field) for word in field.words]
            elif key == "state":
                if t.kind != "host" or _one(field) not in HOST_STATES:
                    _fail(field, "%s: 'state' belongs to a host block and is one of %s" % (name, ", ".join(HOST_STATES)))
                t.state = _one(field)
            elif key == "assembly":
                if t.kind != "host":
                    _fail(field, "%s: 'assembly' belongs to a host block" % name)
                t.assembly = _one(field)
            elif key == "layout":
                if t.kind != "host":
                    _fail(field, "%s: 'layout' belongs to a host block" % name)
                lines = [field] + field.children  # a long layout continues on indented lines
                t.layout = [(word, field) for line in lines for word in (line.words if line is field
                                                                          else line.text.split())]
            elif key in ("python", "tp_name", "dotnet", "hash", "shim", "shim_hash", "base", "outer", "width",
                         "module"):
                value = _one(field)
                attr = {"base": "base_name", "outer": "outer_name"}.get(key, key)
                setattr(t, attr, value)
            elif key in ("additional_interfaces", "implicit_interfaces"):
                if "markers" in t.fields:
                    _fail(field, "%s: 'markers' already gives both marker sets" % name)
                setattr(t, key.split("_")[0], list(field.words))
            elif key == "markers":
                if "additional_interfaces" in t.fields or "implicit_interfaces" in t.fields:
                    _fail(field, "%s: 'markers' gives both marker sets; a set is already given" % name)
                t.additional, t.implicit = list(field.words), list(field.words)
            elif key == "traits":
                pass  # read once every trait is known (_apply_traits)
            elif key == "validity":
                t.validity_names = [(word, field) for word in field.words]
            elif key == "delegates":
                _no_value(field)
                for item in field.children:
                    self._read_delegate(t, item)
            elif key == "init":
                entries = _continued(field)
                if not entries:
                    _fail(field, "%s: init needs at least one constructor delegate" % name)
                t.init = [self._entry(t, word, field, sig, constructor=True) for word, sig in entries]
            elif key in ("methods", "properties", "statics", "slots"):
                _no_value(field)
                if t.twin_name is not None:
                    if key == "statics":
                        _fail(field, "%s: an interface twin has no static members" % name)
                    t.twin_rows.setdefault(key, []).extend(field.children)  # read with its class's (twins.py)
                    continue
                rows = getattr(t, key)
                for item in field.children:
                    rows.append(self._read_row(t, key, item))

            elif key == "members":
                _no_value(field)
                for item in field.children:
                    words = _TOKEN_WORDS.findall(item.rest)  # a file token may hold spaces
                    value = None
                    tokens = {}
                    while len(words) >= 3 and _XML_VOCABULARY.match(words[-2]):
                        vocabulary, token = words[-2][len("xml."):] if "." in words[-2] else "", words[-1]
                        if len(token) < 2 or token[0] != '"' or token[-1] != '"' or '"' in token[1:-1]:
                            _fail(item, '%s.%s: a file token is written in double quotes (xml "token")'
                                  % (name, item.key))
                        if vocabulary in tokens:
                            _fail(item, "%s.%s: a second file token in one vocabulary" % (name, item.key))
                        tokens[vocabulary] = token[1:-1]
                        words = words[:-2]
                    if len(words) == 3 and words[1] == "=":
                        try:
                            value = int(words[2], 0)
                        except ValueError:
                            _fail(item, "%s.%s: the stand-in value must be an integer" % (name, item.key))
                        words = words[:1]
                    if len(words) != 1:
                        _fail(item, "%s.%s: a member names its getsa_ delegate (and optionally '= value')"
                              % (name, item.key))
                    t.members.append(EnumMember(item.key, words[0], value, item, dict(reversed(list(tokens.items())))))
            else:
                _fail(field, "%s: unknown field '%s'" % (name, key))
        if t.module and not _DOTTED.match(t.module):
            _fail(node, "%s: module '%s' is not a dotted Python name" % (name, t.module))
        if t.twin_name is not None and "delegates" in t.fields:
            _fail(t.fields["delegates"], "%s: a twin binds its delegates in its rows' order; a type with a 'delegates' "
                  "list is described in full" % name)
        if t.declares_inline and "delegates" in t.fields:
            _fail(t.fields["delegates"], "%s: the binding order is given twice: by the 'delegates' list and by "
                  "delegates declared in the rows; use one form" % name)
        self.types[name] = t
        desc.types.append(t)

    def _read_delegate(self, t, item):
        if t.kind != "host":
            own = item.rest.startswith(OWN_MARK)
            d = self._declare(t, item.key, item.rest[1:] if own else item.rest, item)
            if own:
                t.marked.append(d.name)
            return
        # A host block names each delegate's member function first:
        # `member  Name(params) -> result`.
        match = _HOST_DELEGATE.match(item.rest)
        if not match:
            _fail(item, "%s.%s: a host's delegate reads member  Name(params) -> result" % (t.name, item.key))
        d = self._declare(t, match.group("name"), match.group("sig"), item)
        d.member = item.key

    def _declare(self, t, name, signature, node, result=None, subst=None):
        """Adds a delegate to t's binding order. `result` is the result a
        declaration of this place implies (a constructor's own type); `subst`
        maps a trait's parameter to its argument."""
        match = _DELEGATE.match(signature.strip())
        if not match:
            _fail(node, "%s.%s: a delegate reads name(parameters) -> result" % (t.name, name))
        d = Delegate(t, name, node)
        params = [p.strip() for p in match.group("params").split(",")] if match.group("params").strip() else []
        for position, text in enumerate(params):
            if text in ("this", "ref this"):
                if position:
                    _fail(node, "%s: 'this' comes first" % d.where())
                if text == "ref this" and t.kind != "value":
                    _fail(node, "%s: only a value type's record is passed as 'ref this'" % d.where())
                d.has_this = True
                d.this_mutable = text == "ref this"
                continue
            parts = text.split(":")
            if len(parts) != 2 or not _IDENT.match(parts[0].strip()):
                _fail(node, "%s: parameter '%s' reads keyword: kind" % (d.where(), text))
            keyword = parts[0].strip()
            words = parts[1].split()
            byref = None
            if len(words) == 2 and words[0] in ("ref", "out"):
                byref, words = words[0], words[1:]
            if len(words) != 1:
                _fail(node, "%s: parameter '%s' has no single kind" % (d.where(), text))
            d.params.append(Param(keyword, subst(words[0]) if subst else words[0], byref, node))
        d.result_name = match.group("result")
        if d.result_name == "void":
            d.result_name = None
        if d.result_name and subst:
            d.result_name = subst(d.result_name)
        if result is not None:
            if d.result_name is not None:
                _fail(node, "%s: a constructor returns its own type; its declaration in 'init' names no result"
                      % d.where())
            d.result_name = result
        if t.delegate(d.name):
            _fail(node, "%s: delegate '%s' is %s twice" % (
                t.name, d.name, "declared" if t.declares_inline or result is not None else "listed"))
        d.index = len(t.delegates)
        t.delegates.append(d)
        return d

    def _entry(self, t, word, node, signature=None, constructor=False, subst=None):
        """One entry of a row; a word with a signature declares its delegate here
        (marked hand-written by a trailing '!')."""
        own = word.endswith(OWN_MARK)
        if own:
            word = word[:-1]
        if signature is not None:
            if "delegates" in t.fields:
                _fail(node, "%s: the binding order is given twice: by the 'delegates' list and by delegates "
                      "declared in the rows; use one form" % t.name)
            if word == "btp_IsAssignableTo":
                _fail(node, "%s: btp_IsAssignableTo is derived from the type's kind; do not declare it" % t.name)
            if t.class_row and t.delegate(word) is not None:
                return Entry("delegate", word, node)  # a class's row read for its twin, which declared it already
            if word in t.twin_taken and not t.class_row:
                twins.redeclare(self, t, word, signature, node, own, subst)
                return Entry("delegate", word, node)
            t.declares_inline = True
            self._declare(t, word, signature, node, t.name if constructor else None, subst)
            if own:
                t.marked.append(word)
            return Entry("delegate", word, node)
        if own:
            if word.startswith("@") or "." in word:
                _fail(node, "%s: '%s%s' is not a delegate of %s; only a delegate the type declares is marked "
                      "hand-written" % (t.name, word, OWN_MARK, t.name))
            _fail(node, "%s: %s is marked hand-written where it is not declared; mark its declaration"
                  % (t.name, word))
        if word.startswith("@"):
            entry = Entry("cpp", word[1:], node)
            entry.function = word[1:]
            if not _IDENT.match(entry.function):
                _fail(node, "'%s' is not a C++ function name" % word)
            return entry
        if "." in word:
            return Entry("qualified", word, node)
        if not _IDENT.match(word):
            _fail(node, "'%s' is not a delegate name" % word)
        if t.copy_from is not None and t.delegate(word) is None:
            twins.copy_delegate(t, word, node)
        return Entry("delegate", word, node)

    def _read_row(self, t, key, item, subst=None):
        """A method, property, static or slot row, in either form: entries
        that name delegates (or declare them inline), or for a property or
        static member `name: kind  getter [setter]`, which declares its
        delegates from the kind."""
        where = "%s.%s" % (t.name, item.key)
        if key in ("properties", "statics") and item.rest.startswith(":"):
            words = item.rest[1:].split()
            wanted = (2, 3) if key == "properties" else (2,)
            if len(words) not in wanted or not _KIND_WORD.match(words[0]) or \
                    not all(_TYPED_WORD.match(w) for w in words[1:]):
                _fail(item, "%s: a typed %s reads 'name: kind  %s'" % (
                    where, "property" if key == "properties" else "static member",
                    "getter [setter]" if key == "properties" else "getter"))
            kind = subst(words[0]) if subst else words[0]
            if key == "statics":
                return StaticRow(t, item.key, self._entry(t, words[1], item, "() -> " + kind), item)
            getter = self._entry(t, words[1], item, "(this) -> " + kind)
            setter = self._entry(t, words[2], item, "(this, value: %s)" % kind) if len(words) == 3 else None
            return PropertyRow(t, item.key, getter, setter, item)
        raw = _continued(item)
        if key == "methods":
            if not raw:
                _fail(item, "%s: a method names its delegates" % where)
            entries, flags = [], []
            for word, sig in raw:
                if sig is None and (word in METHOD_FLAGS or word == "static"):
                    flags.append(word)
                else:
                    entries.append(self._entry(t, word, item, sig, subst=subst))
            row = MethodRow(t, item.key, entries, item)
            if flags:
                if len(entries) != 1 or entries[0].what != "cpp":
                    _fail(item, "%s: flags are given only for a hand-written function" % where)
                entries[0].flags = flags
            return row
        entries = [self._entry(t, word, item, sig, subst=subst) for word, sig in raw]
        if key == "properties":
            if not 1 <= len(entries) <= 2:
                _fail(item, "%s: a property names its getter and, when writable, its setter" % where)
            return PropertyRow(t, item.key, entries[0], entries[1] if len(entries) == 2 else None, item)
        if key == "statics":
            if len(entries) != 1:
                _fail(item, "%s: a static member names one getter" % where)
            return StaticRow(t, item.key, entries[0], item)
        if item.key not in SLOTS:
            _fail(item, "%s: unknown slot '%s' (one of %s)" % (t.name, item.key, ", ".join(SLOTS)))
        if not entries:
            _fail(item, "%s: a slot names its function or delegates" % where)
        return SlotRow(t, item.key, entries, item)

    def _apply_traits(self, t):
        """Puts the rows of t's traits in place (see traits.py) and, for a type
        without a 'delegates' list (its rows declare its delegates), binds
        btp_IsAssignableTo last, unless it says 'assignable none'."""
        if "traits" in t.fields:
            t.trait_uses = traits.parse_uses(t.fields["traits"], self.traits, t.name)
        if t.trait_uses and t.kind not in ("class", "static class", "struct", "interface"):
            _fail(t.fields["traits"], "%s: only a class, interface or struct has traits" % t.name)
        head = {"methods": [], "properties": [], "slots": []}
        for use in t.trait_uses:
            if use.trait.declares and "delegates" in t.fields:
                _fail(use.node, "%s: trait %s declares delegates, which a type with a 'delegates' list cannot place "
                      "in its binding order" % (t.name, use.trait.name))
            for field in use.trait.fields:
                if field.key in ("markers", "validity"):
                    if field.key == "markers":
                        t.additional = (t.additional or []) + list(field.words)
                        t.implicit = (t.implicit or []) + list(field.words)
                    else:
                        t.validity_names += [(word, use.node) for word in field.words]
                    continue
                _no_value(field)
                for item in field.children:
                    head[field.key].append(self._read_row(t, field.key, item, use.substitute))
        for key, rows in head.items():
            setattr(t, key, rows + getattr(t, key))
        if not t.assignable:
            if "delegates" in t.fields:
                _fail(t.fields["assignable"], "%s: %s" % (t.name, "'assignable none', yet its 'delegates' list binds "
                      "btp_IsAssignableTo" if t.delegate("btp_IsAssignableTo") else "a 'delegates' list binds only "
                      "what it lists; 'assignable none' is for a type whose rows declare its delegates"))
            if t.shim in (None, "none") or t.kind not in ("class", "static class", "struct", "interface"):
                _fail(t.fields["assignable"], "%s: 'assignable none' is for a class, interface or struct with a "
                      "shim class" % t.name)
        elif "delegates" not in t.fields and t.shim not in (None, "none") and \
                t.kind in ("class", "static class", "struct", "interface"):
            signature = "(candidate: object) -> bool" if t.kind == "interface" else "(this) -> bool"
            self._declare(t, "btp_IsAssignableTo", signature, t.node)
        seen = set()
        for row in t.slots:
            if row.name in seen:
                _fail(row.node, "%s.%s: the slot is given twice" % (t.name, row.name))
            seen.add(row.name)

    def _apply_marks(self, t):
        """The delegates marked hand-written are the stand-in's own; the rest of
        its shim class is generated."""
        if not t.marked:
            return
        if "standin" in t.fields:
            _fail(t.fields["standin"], "%s: the hand-written delegates are marked where they are declared; "
                  "a 'standin' line gives them again" % t.name)
        t.standin_shims = "handwritten"
        t.standin_own = list(t.marked)

    # ------------------------------------------------------------------ resolve
    def resolve(self):
        for t in self.types.values():
            if t.twin_name is not None:
                twins.compose(self, t)
        for t in self.types.values():
            self._apply_traits(t)
            self._apply_marks(t)
        for t in self.types.values():
            self._resolve_names(t)
        for t in self.types.values():
            t.as_kind = type_kind(t, self.kinds)
            if t.as_kind:
                self.kinds.setdefault(t.name, t.as_kind)
        for t in self.types.values():
            for d in t.delegates:
                self._resolve_delegate(d)
        for t in self.types.values():
            self._resolve_members(t)
            for name in t.standin_own:
                if t.delegate(name) is None:
                    _fail(t.fields["standin"], "%s: the hand-written delegate '%s' is not one of the type's" % (t.name, name))
        self._check_validity_cycles()
        for ns in self.namespaces:
            self._resolve_namespace(ns)
        generics_checks.resolve(self)
        return self

    def _lookup_type(self, name, node, what, owner):
        if name in self.types:
            return self.types[name]
        if name in self.externs:
            return self.externs[name]
        _fail(node, "%s: %s '%s' is not a described or extern type" % (owner, what, name))

    def _resolve_host(self, t):
        """A host block: a runtime host class, named as written, on a shim
        class without a hash; delegates and their member functions only."""
        for key in t.fields:
            if key not in ("shim", "assembly", "state", "layout", "delegates", "standin"):
                _fail(t.fields[key], "host %s: a host block has shim, assembly, state, layout, delegates and "
                      "standin only"
                      % t.name)
        if not t.shim or t.shim == "none":
            _fail(t.node, "host %s: 'shim' (the shim class name) is missing" % t.name)
        if "standin" in t.fields and t.standin_shims != "handwritten":
            _fail(t.fields["standin"], "host %s: the stand-in's shim class of a runtime host is hand-written" % t.name)
        t.standin_shims = "handwritten"
        if not t.delegates:
            _fail(t.node, "host %s: no delegates" % t.name)
        members = set()
        for d in t.delegates:
            if d.member in members:
                _fail(d.node, "host %s: member '%s' is used twice" % (t.name, d.member))
            members.add(d.member)
        if t.layout is not None:
            named = [word for word, _ in t.layout]
            if sorted(named) != sorted(members) or len(set(named)) != len(named):
                _fail(t.layout[0][1], "host %s: 'layout' names every delegate's member once" % t.name)

    def _resolve_names(self, t):
        node = t.node
        field = t.fields.get
        if t.kind == "host":
            self._resolve_host(t)
            return
        if not t.hash or not _HASH.match(t.hash):
            _fail(field("hash", node), "%s: 'hash' must be eight upper-case hexadecimal digits" % t.name)
        if not _IDENT.match(t.python):
            _fail(node, "%s: Python name '%s' is not an identifier" % (t.name, t.python))
        if not t.shim:
            _fail(node, "%s: 'shim' (the shim class name, or 'none') is missing" % t.name)
        if t.shim == "none":
            t.shim = None
            if t.delegates:
                _fail(node, "%s: a type without a shim class binds no delegates" % t.name)
        elif not t.shim_hash:
            match = _SHIM_TAIL.search(t.shim)
            if not match:
                _fail(node, "%s: the shim class name ends with no eight-digit hash; give 'shim_hash'" % t.name)
            t.shim_hash = match.group(1)
        if t.shim_hash and t.shim_hash == t.hash:
            _fail(field("shim", node), "%s: the shim hash must differ from the type's hash %s" % (t.name, t.hash))
        if t.kind == "enum":
            if t.width not in ENUM_WIDTHS:
                _fail(node, "%s: width '%s' is not one of %s" % (t.name, t.width, ", ".join(ENUM_WIDTHS)))
            if t.delegates or t.methods or t.properties or t.statics or t.init:
                _fail(node, "enum %s: an enumeration has only members (its getsa_ delegates)" % t.name)
            if not t.members:
                _fail(node, "enum %s: no members" % t.name)
            seen = set()
            for m in t.members:
                for name in (m.name, m.delegate_name):
                    if name in seen:
                        _fail(m.node, "%s.%s: '%s' is used twice" % (t.name, m.name, name))
                    seen.add(name)
                for vocabulary, token in m.tokens.items():
                    key = ("xml", vocabulary, token)
                    if key in seen:
                        _fail(m.node, "%s.%s: the file token \"%s\"%s is given twice" % (
                            t.name, m.name, token, " of vocabulary " + vocabulary if vocabulary else ""))
                    seen.add(key)
                if not m.delegate_name.startswith("getsa_"):
                    _fail(m.node, "%s.%s: an enumeration member is read by a getsa_ delegate" % (t.name, m.name))
            for index, m in enumerate(t.members):
                d = Delegate(t, m.delegate_name, m.node)
                d.result_name = t.width
                d.index = index
                d.standin_value = index if m.standin_value is None else m.standin_value
                t.delegates.append(d)
        else:
            if t.members:
                _fail(node, "%s: only an enumeration has members" % t.name)
            if t.has_python_type and not t.dotnet:
                _fail(node, "%s: 'dotnet' (the .NET full name) is missing" % t.name)
        if t.kind == "value" and (t.methods or t.properties or t.statics or t.init):
            _fail(node, "value %s: a value type's Python side is hand-written; describe its delegates only" % t.name)
        if t.kind == "value":
            if t.name not in self.values:
                _fail(node, "value %s: no 'extern value %s' declares its record" % (t.name, t.name))
            t.value_kind = self.values[t.name].kind
        if t.kind in ("static class", "interface") and t.init:
            _fail(node, "%s %s has no constructor" % (t.kind, t.name))
        if t.base_name:
            where = field("base")
            t.base = self._lookup_type(t.base_name, where, "base", t.name)
            if isinstance(t.base, TypeDesc) and not t.base.has_python_type:
                _fail(where, "%s: base %s has no Python type" % (t.name, t.base_name))
        if t.outer_name:
            where = field("outer")
            t.outer = self._lookup_type(t.outer_name, where, "outer type", t.name)
            if not isinstance(t.outer, TypeDesc) or not t.outer.has_python_type:
                _fail(where, "%s: outer type %s is not a described class" % (t.name, t.outer_name))
        for key, names in (("additional_interfaces", t.additional), ("implicit_interfaces", t.implicit)):
            where = field(key)
            for name in names or ():
                target = self._lookup_type(name, where, "interface marker", t.name)
                if isinstance(target, ExternType) and not target.symbol:
                    _fail(where, "%s: marker %s has no type object ('symbol')" % (t.name, name))
                if isinstance(target, TypeDesc) and target.kind != "interface":
                    _fail(where, "%s: marker %s is not an interface" % (t.name, name))
        for name, field in t.validity_names:
            target = self._lookup_type(name, field, "validity dependency", t.name)
            if target is t:
                _fail(field, "%s: its own host is always checked first; do not list it" % t.name)
            if isinstance(target, ExternType) and not target.probe:
                _fail(field, "%s: validity dependency %s has no 'probe'" % (t.name, name))
            if isinstance(target, TypeDesc) and not target.has_python_type:
                _fail(field, "%s: validity dependency %s has no validity probe" % (t.name, name))
            if target in t.validity:
                _fail(field, "%s: validity dependency %s is listed twice" % (t.name, name))
            t.validity.append(target)

    def _kind(self, name, node, owner):
        kind = self.kinds.get(name)
        if kind is None and "/" in name:
            kind = self._carried_enum(name, node, owner)
        if kind is None:
            _fail(node, "%s: unknown kind '%s' (not a built-in kind, an extern kind or value, or a described type)"
                  % (owner, name))
        return kind

    def _carried_enum(self, name, node, owner):
        """`width/Enum`: values of an enumeration carried by an integer of
        another width than the enumeration's own (they cross as that width)."""
        width, _, enum = name.partition("/")
        t = self.types.get(enum)
        if width not in ENUM_WIDTHS or t is None or t.kind != "enum":
            _fail(node, "%s: '%s' reads width/Enum (a width of %s and a described enumeration)"
                  % (owner, name, ", ".join(ENUM_WIDTHS)))
        if t.width == width:
            _fail(node, "%s: '%s': %s is itself %s; name it alone" % (owner, name, enum, width))
        kind = type_kind(t, self.kinds, width)
        kind.name = "%s_%s" % (width, enum)  # a C identifier: it names the parameter tables
        self.kinds[name] = kind
        return kind

    def _check_distinct_overloads(self, where, delegates):
        """Two overloads of one group that take the same kinds at every
        position, integers among them, differ only by what those integers
        mean: an enumeration argument could never reach the second, so their
        enumerations must be named."""
        for i, a in enumerate(delegates):
            for b in delegates[i + 1:]:
                if a.has_this != b.has_this or len(a.params) != len(b.params):
                    continue
                if any(p.kind is not q.kind or p.byref != q.byref for p, q in zip(a.params, b.params)):
                    continue
                ints = [p.keyword for p, q in zip(a.params, b.params) if p.kind.name in ENUM_WIDTHS]
                if ints:
                    _fail(b.node, "%s: %s and %s take the same kinds at every position; name the enumeration "
                          "of '%s' in each"
                          % (where, a.name, b.name, "', '".join(ints)))

    def _resolve_delegate(self, d):
        owner = d.where()
        if len(d.params) > MAX_PARAMS:
            _fail(d.node, "%s: more than %d parameters" % (owner, MAX_PARAMS))
        keywords = set()
        for p in d.params:
            if p.keyword in keywords:
                _fail(p.node, "%s: keyword '%s' is used twice" % (owner, p.keyword))
            keywords.add(p.keyword)
            p.kind = self._kind(p.kind_name, p.node, owner)
            # A host block's delegates are called by hand-written code: a C type is enough.
            if d.owner.kind == "host" and p.kind.param is not None and not p.byref:
                continue
            if not p.kind.can_pass():
                _fail(p.node, "%s: kind '%s' cannot be a parameter" % (owner, p.kind_name))
            if p.byref and not p.kind.can_return():
                _fail(p.node, "%s: kind '%s' cannot be passed by reference (it has no result form)"
                      % (owner, p.kind_name))
        if d.result_name:
            d.result = self._kind(d.result_name, d.node, owner)
            if not d.result.can_return():
                _fail(d.node, "%s: kind '%s' cannot be a result" % (owner, d.result_name))
        t = d.owner
        if d.is_constructor:
            if d.has_this or d.result is None or d.result.type_desc is not t:
                _fail(d.node, "%s: a constructor has no 'this' and returns its own type %s" % (owner, t.name))
        if d.is_assignability:
            wanted = "bool"
            if t.kind == "interface":
                ok = not d.has_this and len(d.params) == 1 and d.params[0].kind_name in ("object", t.name)
            else:
                ok = d.has_this and not d.params
            if not ok or d.result_name != wanted:
                _fail(d.node, "%s: btp_IsAssignableTo takes %s and returns bool"
                      % (owner, "the candidate's record" if t.kind == "interface" else "only 'this'"))

    def _extern_function(self, entry, t):
        """`Extern.name` in a property or slot row: a hand-written function
        the extern type declares (`function`), included by its header."""
        other_name, _, member = entry.text.partition(".")
        other = self.externs.get(other_name)
        if other is None:
            return False
        if member not in other.functions:
            _fail(entry.node, "%s: %s has no function '%s'" % (t.name, other_name, member))
        entry.what = "cpp"
        entry.type = other
        entry.function = other.functions[member]
        entry.header = other.header
        return True

    def _qualified(self, entry, t, allow_overload):
        other_name, _, member = entry.text.partition(".")
        other = self._lookup_type(other_name, entry.node, "type", "%s" % t.name)
        if isinstance(other, ExternType):
            if member not in other.methods:
                _fail(entry.node, "%s: %s has no method '%s'" % (t.name, other_name, member))
            entry.what = "runtime"
            entry.type = other
            entry.function, entry.flags = other.methods[member]
            return entry
        entry.type = other
        delegate = other.delegate(member)
        if delegate is not None:
            if not allow_overload:
                _fail(entry.node, "%s: %s names a delegate of %s; only an overload group tries another type's "
                      "overload" % (t.name, entry.text, other_name))
            entry.what = "overload"
            entry.delegate = delegate
            return entry
        row = other.member(member)
        if row is None:
            _fail(entry.node, "%s: %s has no exported member or delegate '%s'" % (t.name, other_name, member))
        entry.what = "borrow"
        entry.member = row
        row.exported = True
        return entry

    def _local(self, entry, t):
        d = t.delegate(entry.text)
        if d is None:
            _fail(entry.node, "%s: unknown delegate '%s'" % (t.name, entry.text))
        entry.delegate = d
        return entry

    def _resolve_members(self, t):
        names = {}
        for row in t.methods + t.properties + t.statics:
            if not _IDENT.match(row.name):
                _fail(row.node, "%s: '%s' is not a Python identifier" % (t.name, row.name))
            if row.name in names:
                _fail(row.node, "%s.%s: the Python name is used twice" % (t.name, row.name))
            names[row.name] = row
        handwritten_init = t.init is not None and len(t.init) == 1 and t.init[0].what == "cpp"
        for e in t.init if t.init and not handwritten_init else ():
            if e.what != "delegate":
                _fail(e.node, "%s: init lists this type's constructor delegates (or one @function)" % t.name)
            self._local(e, t)
            if not e.delegate.is_constructor:
                _fail(e.node, "%s: %s is not a constructor delegate" % (t.name, e.text))
        if t.init and not handwritten_init:
            self._check_distinct_overloads("%s.__init__" % t.name, [e.delegate for e in t.init])
        for row in t.methods:
            self._resolve_method(t, row)
        for row in t.properties:
            self._resolve_property(t, row)
        for row in t.slots:
            self._resolve_slot(t, row)
        for row in t.statics:
            e = row.entry
            if e.what == "qualified":
                _fail(e.node, "%s.%s: a static member is read by this type's own getsa_ delegate" % (t.name, row.name))
            if e.what == "delegate":
                self._local(e, t)
                d = e.delegate
                if d.has_this or d.params or d.result is None:
                    _fail(e.node, "%s.%s: %s must take nothing and return a value" % (t.name, row.name, d.name))

    def _resolve_method(self, t, row):
        where = "%s.%s" % (t.name, row.name)
        entries = row.entries
        for e in entries:
            if e.what == "qualified":
                self._qualified(e, t, allow_overload=True)
            elif e.what == "delegate":
                self._local(e, t)
                if e.delegate.is_constructor or e.delegate.is_assignability:
                    _fail(e.node, "%s: %s is not a method delegate" % (where, e.text))
        whats = {e.what for e in entries}
        if whats <= {"delegate", "overload"}:
            thises = {e.delegate.has_this for e in entries}
            if len(entries) == 1 and whats == {"delegate"}:
                row.shape = "single"
            elif len(thises) == 2:
                if "overload" in whats:
                    _fail(row.node, "%s: a mixed static and instance member cannot try another type's overload"
                          % where)
                row.shape = "mixed"
            else:
                row.shape = "group"
            row.static = thises == {False}
            if len(entries) > 1:
                self._check_distinct_overloads(where, [e.delegate for e in entries])
            return
        if len(entries) != 1:
            _fail(row.node, "%s: a borrowed, runtime or hand-written member stands alone in its row" % where)
        e = entries[0]
        row.shape = e.what
        if e.what == "borrow" and not isinstance(e.member, MethodRow):
            _fail(e.node, "%s: %s is a property, not a method" % (where, e.text))

    def _resolve_slot(self, t, row):
        where = "%s.%s" % (t.name, row.name)
        entries = row.entries
        first = entries[0]
        if first.what == "qualified":
            self._extern_function(first, t)
        if first.what == "cpp":
            if len(entries) != 1:
                _fail(row.node, "%s: a hand-written slot names one function" % where)
            return
        if first.what == "qualified":
            if len(entries) != 1:
                _fail(row.node, "%s: a borrowed slot names one type's slot" % where)
            other_name, _, slot = first.text.partition(".")
            other = self._lookup_type(other_name, first.node, "type", t.name)
            target = other.slot(slot) if isinstance(other, TypeDesc) else None
            if target is None or not target.generated or slot != row.name:
                _fail(first.node, "%s: %s has no generated slot %s" % (where, other_name, row.name))
            first.what = "borrow"
            first.type = other
            first.member = target
            target.exported = True
            return
        for e in entries:
            if e.what != "delegate":
                _fail(e.node, "%s: slots name delegates, '@function' or 'Type.slot'" % where)
            self._local(e, t)
        shapes = {
            "sq_length": ["count"], "mp_length": ["count"], "sq_item": ["checked"],
            "mp_subscript": ["checked", "nocheck"], "sq_ass_item": ["store"],
            "mp_ass_subscript": ["store", "store", "sizable"],
        }
        wanted = shapes.get(row.name)
        if wanted is None or len(wanted) != len(entries):
            _fail(row.node, "%s: this slot is generated from %s" % (
                where, {None: "no delegates (give '@function')", 1: "one delegate", 2: "two delegates"}[
                    None if wanted is None else len(wanted)] if wanted is None or len(wanted) < 3
                else "three delegates"))
        for shape, e in zip(wanted, entries):
            d = e.delegate
            if shape == "count":
                ok = d.has_this and not d.params and d.result_name == "int32"
                text = "takes only 'this' and returns int32"
            elif shape == "store":
                ok = (d.has_this and len(d.params) == 2 and d.params[0].kind_name == "int32" and
                      d.result_name == "int32")
                text = "takes 'this', an int32 index and the item and returns an int32 status"
            elif shape == "sizable":
                ok = (d.has_this and [p.kind_name for p in d.params] == ["object"] + ["int32"] * 4 and
                      d.result_name == "int32")
                text = ("takes 'this', the source object, start, count, step and length (int32) and returns an "
                        "int32 status")
            elif shape == "checked":
                ok = d.is_checked_item and d.has_this and [p.kind_name for p in d.params] == ["int32"] and d.result
                text = "is btp_SqGetItem(this, index: int32) -> element"
            else:
                ok = (not d.is_checked_item and d.has_this and [p.kind_name for p in d.params] == ["int32"] and
                      d.result is not None and d.result is entries[0].delegate.result)
                text = "takes 'this' and an int32 index and returns the element kind of %s" % entries[0].text
            if not ok:
                _fail(e.node, "%s: %s %s" % (where, d.name, text))

    def _resolve_property(self, t, row):
        where = "%s.%s" % (t.name, row.name)
        g, s = row.getter, row.setter
        if g.what == "qualified" and not self._extern_function(g, t):
            self._qualified(g, t, allow_overload=False)
            if not isinstance(g.member, PropertyRow):
                _fail(g.node, "%s: %s is a method, not a property" % (where, g.text))
            if s is not None:
                _fail(s.node, "%s: a borrowed property takes its setter from the same type" % where)
            return
        if g.what == "delegate":
            self._local(g, t)
            d = g.delegate
            if not d.has_this or d.params or d.result is None:
                _fail(g.node, "%s: getter %s must take only 'this' and return a value" % (where, d.name))
        if s is not None:
            if s.what == "qualified":
                _fail(s.node, "%s: a setter is this type's own delegate or a hand-written function" % where)
            if s.what == "delegate":
                self._local(s, t)
                d = s.delegate
                if not d.has_this or len(d.params) != 1 or d.result is not None:
                    _fail(s.node, "%s: setter %s must take 'this' and one value and return nothing" % (where, d.name))
                if g.what == "delegate" and d.params[0].kind is not g.delegate.result:
                    _fail(s.node, "%s: setter %s takes %s but the getter returns %s"
                          % (where, d.name, d.params[0].kind_name, g.delegate.result_name))

    def _check_validity_cycles(self):
        state = {}

        def visit(t, path):
            if state.get(t.name) == "done":
                return
            if state.get(t.name) == "open":
                cycle = path[path.index(t.name):] + [t.name]
                raise t.node.error("validity of %s is cyclic: %s" % (t.name, " -> ".join(cycle)))
            state[t.name] = "open"
            for dep in t.validity:
                if isinstance(dep, TypeDesc) and dep.is_class_like:
                    visit(dep, path + [t.name])
            state[t.name] = "done"

        for t in self.types.values():
            visit(t, [])

    def _resolve_namespace(self, ns):
        seen = set()

        def resolve(word, field, accept, what):
            found = [x for x in (self.types.get(word), self.externs.get(word), self.values.get(word)) if x]
            target = next((x for x in found if accept(x)), found[0] if found else None)
            if target is None or not accept(target):
                _fail(field, "namespace %s: '%s' is not %s" % (ns.name, word, what))
            if word in seen:
                _fail(field, "namespace %s: %s is listed twice" % (ns.name, word))
            seen.add(word)
            return target

        ns.add_types = [resolve(w, f, lambda x: isinstance(x, ExternType) and x.symbol, "an extern type with a symbol")
                        for w, f in ns.add_types]
        ns.ready = [resolve(w, f, lambda x: (isinstance(x, ExternType) and x.symbol) or
                            (isinstance(x, TypeDesc) and x.has_python_type), "a type object") for w, f in ns.ready]
        ns.enums = [resolve(w, f, lambda x: isinstance(x, TypeDesc) and x.kind == "enum", "a described enumeration")
                    for w, f in ns.enums]
        ns.classes = [resolve(w, f, lambda x: isinstance(x, TypeDesc) and x.has_python_type, "a described class")
                      for w, f in ns.classes]
        ns.values = [resolve(w, f, lambda x: isinstance(x, ValueType) and x.type_symbol and x.v0,
                             "an extern value with 'type' and 'v0'") for w, f in ns.values]
        for t in ns.classes:
            if t.outer is not None and t.outer not in ns.classes[:ns.classes.index(t)]:
                _fail(ns.node, "namespace %s: nested %s comes after its outer type %s" % (ns.name, t.name, t.outer.name))


def load(emit_paths, reference_paths=()):
    model = Model()
    for path in reference_paths:
        model.load(path, emit=False)
    for path in emit_paths:
        model.load(path, emit=True)
    return model.resolve()
