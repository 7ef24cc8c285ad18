"""Generic collections: what each element is of, and the checks of the
orders and of the older form's converter names (see generics_model)."""

from . import generics_names as names
from .generics_model import BUILTIN_OF, CATEGORIES


def _fail(node, text):
    raise node.error(text)


def resolve(model):
    by_name = {e.name: e for e in model.elements.values()}
    for e in model.elements.values():
        if e.file.generics is None:
            _fail(e.node, "%s: its description has no generics block" % e.where())
        if e.old_form:
            _resolve_old(model, e)
        else:
            _resolve_of(model, e, by_name)
        if e.category == "value" and "standin" not in e.fields:
            _fail(e.node, "%s: 'standin' is missing" % e.where())
        if e.old_form:
            _check_old_names(e)
    for g in model.generics:
        g.types = _order(model, by_name, g, g.types, lambda e: e.has_type, "types", "a Python type")
        g.readers = _order(model, by_name, g, g.readers, lambda e: e.has_converter, "readers", "element readers")


def _resolve_of(model, e, by_name):
    of = e.get("of")
    field = e.fields["of"]
    if of in BUILTIN_OF:
        e.category = BUILTIN_OF[of]
    elif of in model.values and model.values[of].type_symbol:
        e.category, e.target = "value", model.values[of]
    elif of in model.types and model.types[of].kind in ("class", "struct"):
        e.category, e.target = model.types[of].kind, model.types[of]
    elif of in by_name:
        e.category, e.target = "array", by_name[of]
    else:
        _fail(field, "%s: '%s' is not an element kind (%s, an extern value with a type, a described class or "
              "struct, or another element)" % (e.where(), of, ", ".join(BUILTIN_OF)))
    _check_shape(e)
    if e.category == "array" and (e.target.shape != "full" or e.target is e or e.target.category == "array"):
        _fail(field, "%s: '%s' is not an element with a full array" % (e.where(), of))


def _check_shape(e):
    if e.shape not in CATEGORIES[e.category]:
        _fail(e.fields["shape"], "%s: a %s element cannot be %s" % (e.where(), e.category, e.shape))


def _resolve_old(model, e):
    category = e.get("kind")
    if category not in CATEGORIES:
        _fail(e.fields["kind"], "%s: kind is one of %s" % (e.where(), ", ".join(sorted(CATEGORIES))))
    e.category = category
    _check_shape(e)
    needed = []
    if category in ("value", "class", "struct", "array"):
        needed.append("type")
    if e.has_type:
        needed.append("to_clr")
        if category in ("value", "guid", "class"):
            needed.append("to_py")
    if e.has_converter:
        needed.append("reader")
    for name in needed:
        if name not in e.fields:
            _fail(e.node, "%s: '%s' is missing" % (e.where(), name))
    field = e.fields.get("type")
    if category == "value":
        e.target = model.values.get(e.get("type"))
        if e.target is None or not e.target.type_symbol:
            _fail(field, "%s: '%s' is not an extern value with a type" % (e.where(), e.get("type")))
    elif category in ("class", "struct"):
        e.target = model.types.get(e.get("type"))
        if e.target is None or e.target.kind != category:
            _fail(field, "%s: '%s' is not a described %s" % (e.where(), e.get("type"), category))
    elif category == "array":
        e.target = model.elements.get(e.get("type"))
        if e.target is None or e.target.shape != "full" or e.target.category == "array":
            _fail(field, "%s: '%s' is not the tag of an element with a full array" % (e.where(), e.get("type")))


def _check_old_names(e):
    """The older form states the converters; they must be the element kind's."""
    for field in ("to_clr", "to_py"):
        given = e.get(field)
        expected = getattr(names, field)(e)
        if given is not None and given != expected:
            _fail(e.fields[field], "%s: %s is %s, not %s" % (e.where(), field, expected, given))
    if not e.has_converter:
        return
    words = e.get("reader").split()
    converter, records = names.reader(e)
    if e.category in ("value", "class", "struct", "array") and words[0] != converter:
        _fail(e.fields["reader"], "%s: the readers' converter is %s, not %s" % (e.where(), converter, words[0]))
    if words[1:] != records:
        _fail(e.fields["reader"], "%s: the readers' out records are %s, not %s"
              % (e.where(), " ".join(records), " ".join(words[1:])))


def _order(model, by_name, g, listed, belongs, what, having):
    seen = []
    for word, field in listed:
        e = by_name.get(word) or model.elements.get(word)
        if e is None:
            _fail(field, "generics %s: %s lists '%s', which is no element" % (g.namespace, what, word))
        if not belongs(e):
            _fail(field, "generics %s: %s lists %s, which has no %s" % (g.namespace, what, word, having))
        if e in seen:
            _fail(field, "generics %s: %s lists %s twice" % (g.namespace, what, word))
        seen.append(e)
    missing = [e.where()[len("element "):] for e in model.elements.values()
               if belongs(e) and e not in seen and e.file is g.file]
    if missing:
        _fail(g.node, "generics %s: %s leaves out %s" % (g.namespace, what, " ".join(missing)))
    return seen
