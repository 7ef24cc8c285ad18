"""Traits: a pattern of marker, validity and member rows that several types
share, stated once (`trait <name>` or `trait <name>(<parameter>)`) and named
by the types that have it (`traits  disposable collection(str)`).

A trait's fields are those of a type: `markers`, `validity`, `methods`,
`properties`, `slots`. Its member rows may declare delegates inline; a
parameter stands for a kind in those declarations. Where the rows go is
fixed: the traits' method, property and slot rows open the type's tables (in
the order the traits are named), their markers and validity entries follow
the type's own, and their delegates follow the type's own in binding order.
"""

import re

from .idl import IdlError

_HEAD = re.compile(r"^(?P<name>[A-Za-z_][A-Za-z0-9_]*)(\((?P<param>[A-Za-z_][A-Za-z0-9_]*)\))?$")
FIELDS = ("markers", "validity", "methods", "properties", "slots")


class Trait:
    def __init__(self, name, param, node, file):
        self.name = name
        self.param = param  # the parameter's name, or None
        self.node = node
        self.file = file
        self.fields = []    # field nodes in written order
        self.declares = False  # its rows declare delegates


class TraitUse:
    """A trait named by a type, with its argument (a kind name) if it takes one."""

    def __init__(self, trait, argument, node):
        self.trait = trait
        self.argument = argument
        self.node = node

    def substitute(self, kind_name):
        if self.trait.param is not None and kind_name == self.trait.param:
            return self.argument
        return kind_name


def read_trait(node, file):
    match = _HEAD.match(node.rest.strip())
    if not match:
        raise node.error("trait takes a name and optionally '(parameter)'")
    trait = Trait(match.group("name"), match.group("param"), node, file)
    seen = set()
    for field in node.children:
        if field.key not in FIELDS:
            raise field.error("trait %s: unknown field '%s' (one of %s)" % (trait.name, field.key, ", ".join(FIELDS)))
        if field.key in seen:
            raise field.error("trait %s: field '%s' is given twice" % (trait.name, field.key))
        seen.add(field.key)
        trait.fields.append(field)
        trait.declares = trait.declares or any("(" in line.text for item in field.children
                                                for line in [item] + item.children)
    return trait


def parse_uses(field, traits, owner):
    """The traits a `traits` line names, in order."""
    uses = []
    for word in field.words:
        match = _HEAD.match(word)
        trait = traits.get(match.group("name")) if match else None
        if trait is None:
            raise field.error("%s: unknown trait '%s'" % (owner, word))
        argument = match.group("param")
        if (argument is None) != (trait.param is None):
            raise field.error("%s: trait %s %s" % (
                owner, trait.name, "takes no argument" if trait.param is None else
                "takes one argument, (%s)" % trait.param))
        if any(u.trait is trait for u in uses):
            raise field.error("%s: trait %s is named twice" % (owner, trait.name))
        uses.append(TraitUse(trait, argument, field))
    return uses


def check_unique(traits, trait, node):
    if trait.name in traits:
        raise IdlError("%s: trait '%s' is defined twice (first at %s)"
                       % (node.where(), trait.name, traits[trait.name].node.where()))
