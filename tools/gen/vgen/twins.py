"""Interface twins: an interface described as its class plus what differs
(`twin <Class>`).

The twin's tables (methods, properties, slots) are the class's rows, read
again for the twin, with these differences:

- `without a b ...` drops the class's rows the twin lacks;
- a row written as its name alone takes the class's row at this place;
- a row with entries replaces the class's row of that name at its place, or,
  when the class lacks the name or `without` drops it, comes at this place.

The class's rows that stay keep the class's order and come first; the rows
placed by the twin follow in written order. A delegate the twin's rows name
without declaring it is declared with the class's signature (and its
hand-written mark) where the twin first names it, so the twin binds in its
rows' order like any type whose rows declare its delegates; where the twin
declares a delegate itself, its declaration holds for the class's rows too. Only the rows
are shared: the twin states its own names, hashes, markers, validity and
traits.
"""

TABLES = ("methods", "properties", "slots")


def _fail(node, text):
    raise node.error(text)


def compose(model, t):
    """Reads the rows of twin `t`: its class's, with the twin's differences."""
    where = t.fields["twin"]
    cls = model.types.get(t.twin_name)
    if cls is None or cls.kind not in ("class", "static class"):
        _fail(where, "%s: twin '%s' is not a described class" % (t.name, t.twin_name))
    if cls.twin_name is not None:
        _fail(where, "%s: twin %s is itself described as a twin" % (t.name, cls.name))
    own = {key: [row.node for row in getattr(cls, key)] for key in TABLES}
    names = {key: [node.key for node in nodes] for key, nodes in own.items()}
    dropped = set()
    for name, field in t.twin_without:
        if not any(name in listed for listed in names.values()):
            _fail(field, "%s: 'without' names '%s', a row that class %s lacks" % (t.name, name, cls.name))
        if name in dropped:
            _fail(field, "%s: 'without' names '%s' twice" % (t.name, name))
        dropped.add(name)
    t.copy_from = cls
    try:
        for key in TABLES:
            replaced, placed, seen = {}, [], set()
            for item in t.twin_rows.get(key, ()):
                if item.key in seen:
                    _fail(item, "%s.%s: the twin gives the row twice" % (t.name, item.key))
                seen.add(item.key)
                bare = not item.rest and not item.children
                in_class = item.key in names[key]
                if bare:
                    if not in_class:
                        _fail(item, "%s.%s: class %s has no %s row '%s' to take"
                              % (t.name, item.key, cls.name, key[:-1] if key != "properties" else "property",
                                 item.key))
                    if item.key in dropped:
                        _fail(item, "%s.%s: 'without' drops the row the twin takes here" % (t.name, item.key))
                    placed.append(own[key][names[key].index(item.key)])
                elif in_class and item.key not in dropped:
                    replaced[item.key] = item
                else:
                    placed.append(item)
            moved = {node.key for node in placed}
            order = [replaced.get(node.key, node) for node in own[key] if node.key not in dropped | moved]
            rows = getattr(t, key)
            for item in order + placed:
                t.class_row = not any(item is given for given in t.twin_rows.get(key, ()))
                rows.append(model._read_row(t, key, item))
    finally:
        t.copy_from, t.class_row = None, False
    t.twin = cls


def copy_delegate(t, name, node):
    """Declares on twin `t` its class's delegate `name`, as the class declares it."""
    from .model import Delegate, Param  # the model imports this module
    source = t.copy_from.delegate(name)
    if source is None or source.is_assignability:
        return
    d = Delegate(t, name, node)
    d.has_this, d.this_mutable, d.member = source.has_this, source.this_mutable, source.member
    d.params = [Param(p.keyword, p.kind_name, p.byref, p.node) for p in source.params]
    d.result_name = source.result_name
    d.index = len(t.delegates)
    t.delegates.append(d)
    t.declares_inline = True
    t.twin_taken.add(name)
    cls = t.copy_from
    if name in cls.marked or (cls.standin_shims == "handwritten" and name in cls.standin_own):
        t.marked.append(name)


def redeclare(model, t, name, signature, node, own, subst):
    """The twin's own declaration of a delegate that an earlier class row took
    from the class: its signature and mark hold, at the place the delegate was
    first named."""
    taken = t.delegate(name)
    t.delegates.remove(taken)
    t.twin_taken.discard(name)
    if name in t.marked:
        t.marked.remove(name)
    d = model._declare(t, name, signature, node, None, subst)
    t.delegates.remove(d)
    t.delegates.insert(taken.index, d)
    for index, delegate in enumerate(t.delegates):
        delegate.index = index
    if own:
        t.marked.append(name)
