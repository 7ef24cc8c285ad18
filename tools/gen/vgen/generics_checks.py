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
        _check_parts(g)
        if g.order or g.callbacks:
            _explicit_orders(model, g)
            continue
        g.types = _order(model, by_name, g, g.types, lambda e: e.has_type, "types", "a Python type")
        g.readers = _order(model, by_name, g, g.readers, lambda e: e.has_converter, "readers", "element readers")
        g.order = [("array", e) for e in g.types] + [("iter", e) for e in g.types]
        g.callbacks = [("pylist", e) for e in g.readers] + [("pyseq", e) for e in g.readers]


def _check_parts(g):
    for e in g.file.elements:
        if e.has_type and not (e.has("enumerable") and e.has("enumerator")):
            _fail(e.node, "%s: an array type iterates: it needs an enumerable and an enumerator" % e.where())
        if e.has("list") and not e.has("collection"):
            _fail(e.node, "%s: a list is a collection too" % e.where())
        if e.has("iterable_converter") and not e.has("enumerable"):
            _fail(e.node, "%s: an iterable converter needs the enumerable" % e.where())
        if e.category in ("class", "capsule_class") and (e.has("list") or e.has("collection")):
            _fail(e.node, "%s: lists and collections hold interface elements" % e.where())


# The Python types of a generics block: short-name prefix, form, what the
# element must have for it, and whether every such element has one.
_FORMS = (("_ArrayWrapper_", "array", lambda e: e.has_type, True),
          ("_IterWrapper_", "iter", lambda e: e.has("enumerator"), True),
          ("_IterableWrapper_", "iterable", lambda e: e.has("enumerable"), False),
          ("_IListWrapper_", "list", lambda e: e.has("list"), False))
_FAMILIES = (("pylist", lambda e: e.has_converter), ("pyseq", lambda e: e.has_converter),
             ("pyiter", lambda e: e.has("iterable_converter")))


def _explicit_orders(model, g):
    if g.types or g.readers:
        _fail(g.node, "generics %s: give 'types' and 'readers', or 'order' and 'callbacks'" % g.namespace)
    stem = g.file.stem
    order = []
    for word, field in g.order:
        form = next((f for f in _FORMS if word.startswith(f[0])), None)
        e = model.elements.get((stem, word[len(form[0]):])) if form else None
        if e is None:
            _fail(field, "generics %s: order lists '%s', which is no type of an element" % (g.namespace, word))
        if not form[2](e):
            _fail(field, "generics %s: order lists %s, but %s has no %s" % (g.namespace, word, e.where(), form[1]))
        if (form[1], e) in order:
            _fail(field, "generics %s: order lists %s twice" % (g.namespace, word))
        order.append((form[1], e))
    for prefix, form, belongs, always in _FORMS:
        missing = [prefix + e.tag for e in g.file.elements if always and belongs(e) and (form, e) not in order]
        if missing:
            _fail(g.node, "generics %s: order leaves out %s" % (g.namespace, " ".join(missing)))
    callbacks = []
    for word, field in g.callbacks:
        family, _, tag = word.partition(":")
        belongs = dict(_FAMILIES).get(family)
        e = model.elements.get((stem, tag))
        if belongs is None or e is None:
            _fail(field, "generics %s: callbacks lists '%s' (pylist:, pyseq: or pyiter: and a tag)"
                  % (g.namespace, word))
        if not belongs(e):
            _fail(field, "generics %s: callbacks lists %s, but %s has no such reader" % (g.namespace, word, e.where()))
        if (family, e) in callbacks:
            _fail(field, "generics %s: callbacks lists %s twice" % (g.namespace, word))
        callbacks.append((family, e))
    for family, belongs in _FAMILIES:
        missing = ["%s:%s" % (family, e.tag) for e in g.file.elements if belongs(e) and (family, e) not in callbacks]
        if missing:
            _fail(g.node, "generics %s: callbacks leaves out %s" % (g.namespace, " ".join(missing)))
    g.order, g.callbacks = order, callbacks
    g.types = [e for form, e in order if form == "array"]
    g.readers = [e for family, e in callbacks if family == "pylist"]


def _resolve_of(model, e, by_name):
    of = e.get("of")
    field = e.fields["of"]
    words = of.split()
    if words[0] == "capsule":
        if len(words) not in (3, 4) or not names.is_hash(words[2]):
            _fail(field, "%s: capsule takes the type's name, its capsule hash and, for a value, its record"
                  % e.where())
        e.category = "capsule_value" if len(words) == 4 else "capsule_class"
        e.capsule = words[1:]
        _check_shape(e)
        return
    if of in BUILTIN_OF:
        e.category = BUILTIN_OF[of]
    elif of in model.values and model.values[of].type_symbol:
        e.category, e.target = "value", model.values[of]
    elif of in model.types and model.types[of].kind in ("class", "struct", "interface"):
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
        e.target = model.elements.get((e.file.stem, e.get("type")))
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
        e = by_name.get(word) or model.elements.get((g.file.stem, word))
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
