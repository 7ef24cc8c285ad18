"""The C++ names the generator derives for a described type and a namespace
(README: "Derived, not described")."""


def host(t):
    if t.kind == "host":
        return t.name  # the runtime's own hosts are named as written
    return "PyHost_cs_%s_%s" % (t.hash, t.python)


def private_ns(t):
    """The namespace of a type's private functions."""
    return "PyT_%s_%s" % (t.t8, t.hash)


def symbol(t, what):
    return "wrpPy_%s_%s_%s" % (what, t.hash, t.python)


def type_object(t):
    return symbol(t, "tyds")


def ns_definition(ns):
    return ns.definition or ns.init.replace("_mlit_", "_mlds_")


def ns_method_table(ns):
    return ns.method_table or ns.init.replace("_mlit_", "_mlmd_")
