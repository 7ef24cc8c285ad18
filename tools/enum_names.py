#!/usr/bin/env python3
"""Rewrites enumeration members reached by position in the stand-in's
hand-written code to their names: `en::SlideLayoutType[15]` becomes
`en::SlideLayoutType::Blank` (the generated struct of named members beside
each enumeration's value array, see tools/gen/vgen/emit_shims.py).

    enum_names.py [--check] [ROOT]

Reads the enumerations from idl/, rewrites every .cpp and .h under
platform/ and tests/standin/ of ROOT (default: this checkout) in place, and
prints what it could not rewrite (a position that is not a literal, or one
past the members), each with its file and line and what to write instead.
Running it again changes nothing. With --check nothing is written and the
exit code is 1 when a file would change or any position is left.

An enumeration's array of values (`en::X` alone) is accepted only where it
names no position: a walk over every member, `for (int64_t m : en::X)`, a
membership test, `gen::is_member(en::X, value)`, and the check that a table
keyed by member has a row per member, `gen::one_row_per_member(rows, en::X)`.
Anywhere else (an alias of the array, a helper that takes a position, an
index found by searching it) it is left as a position too.
"""

import argparse
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "gen"))

from vgen.model import load  # noqa: E402

ENUMS = "velmora::standin::enums"
# What names a member in place of its position.
INSTEAD = ("name the member (%(enum)s::Member), take it from a table keyed by member "
           "({%(enum)s::Member, value}) or from the generated file tokens (%(enum)s::to_xml / from_xml), "
           "or walk every member with for (int64_t m : %(enum)s)")
FOLDERS = ("platform", os.path.join("tests", "standin"))
# A namespace alias: `namespace en = velmora::standin::enums::Velmora::Dudeze;`
ALIAS = re.compile(r"\bnamespace\s+(\w+)\s*=\s*((?:::)?(?:\w+::)*\w+)\s*;")
# A qualified name indexed by something: `en::Export::NotesPositions[2]`
INDEXED = re.compile(r"(?<![\w:])((?:\w+::)+)([A-Z]\w*)\[\s*([^\[\]]+?)\s*\]")
# A qualified name alone, neither a scope (`en::X::`) nor indexed (`en::X[`).
BARE = re.compile(r"(?<![\w:])((?:\w+::)+)([A-Z]\w*)\b(?!\s*(?:::|\[))")
# What may stand before an enumeration's array of values: a range-for, a
# membership test, the check of a table keyed by member; `struct en::X` is
# the struct of named members.
ACCEPTED_BEFORE = re.compile(r"(?:\bfor\s*\([^;()]*:|\bis_member\(|\bone_row_per_member\([^()]*,|\bstruct)\s*$")


def enumerations(root):
    """{namespace path under ENUMS: {enumeration: [member names in order]}}"""
    paths = sorted(glob.glob(os.path.join(root, "idl", "**", "*.vidl"), recursive=True))
    model = load(paths)
    found = {}
    for t in model.types.values():
        if t.kind != "enum" or not t.shim:
            continue
        parts = [part[len("WrpNs_"):] for part in t.shim.split(".") if part.startswith("WrpNs_")]
        space = "::".join(re.sub(r"\W", "_", part) for part in parts)
        found.setdefault(space, {})[t.name] = [d.name[len("getsa_"):] for d in t.delegates]
    return found


def enum_space(qualifier, aliases):
    """The namespace paths under ENUMS that a qualifier (`en::Export::`) can
    name in a file with these aliases."""
    names = qualifier.rstrip(":").split("::")
    heads = []
    if names[0] in aliases:
        heads = [target.split("::") for target in aliases[names[0]]]
        names = names[1:]
    else:
        heads = [[]]
    spaces = []
    for head in heads:
        full = head + names
        text = "::".join(full).lstrip(":")
        for prefix in (ENUMS + "::", "standin::enums::", "enums::"):
            if text.startswith(prefix):
                spaces.append(text[len(prefix):])
                break
        else:
            if text == ENUMS or text in ("standin::enums", "enums"):
                spaces.append("")
    return spaces


INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def file_aliases(text, include_dirs, seen=None):
    """The namespace aliases of a text and of the project headers it includes."""
    seen = set() if seen is None else seen
    aliases = {}
    for name, target in ALIAS.findall(text):
        aliases.setdefault(name, []).append(target.lstrip(":"))
    for header in INCLUDE.findall(text):
        for folder in include_dirs:
            path = os.path.join(folder, header)
            if path in seen or not os.path.isfile(path):
                continue
            seen.add(path)
            with open(path, encoding="utf-8") as handle:
                for name, targets in file_aliases(handle.read(), include_dirs, seen).items():
                    aliases.setdefault(name, []).extend(targets)
            break
    return aliases


# A position constant of the file: `constexpr std::size_t kPdf = 1, kXps = 2;`
CONSTANTS = re.compile(r"^[ \t]*(?:static[ \t]+)?constexpr[ \t]+(?:std::size_t|size_t|int|int32_t|int64_t|unsigned)[ \t]+"
                       r"(k\w+[ \t]*=[ \t]*\d+(?:[ \t]*,[ \t]*k\w+[ \t]*=[ \t]*\d+)*)[ \t]*;[^\n]*\n", re.M)


def position_constants(text):
    """{name: position} of the file's own integer constants."""
    found = {}
    for match in CONSTANTS.finditer(text):
        for item in match.group(1).split(","):
            name, _, value = item.partition("=")
            found[name.strip()] = int(value)
    return found


def drop_unused(text, names):
    """The text without the definitions of those constants that nothing uses any more."""
    def kept(match):
        items = [item.strip() for item in match.group(1).split(",")]
        used = [item for item in items
                if item.partition("=")[0].strip() not in names
                or len(re.findall(r"\b%s\b" % re.escape(item.partition("=")[0].strip()), text)) > 1]
        if len(used) == len(items):
            return match.group(0)
        if not used:
            return ""
        head = match.group(0)[:match.start(1) - match.start(0)]
        return head + ", ".join(used) + match.group(0)[match.end(1) - match.start(0):]
    return CONSTANTS.sub(kept, text)


def rewrite(text, known, include_dirs=()):
    """The text with literal positions named, and the uses left by position:
    (line, use) in the order they stand."""
    aliases = file_aliases(text, include_dirs)
    constants = position_constants(text)
    replaced = set()
    left = []

    def named(match):
        qualifier, enum, index = match.groups()
        spaces = sorted({s for s in enum_space(qualifier, aliases) if enum in known.get(s, {})})
        if len(spaces) != 1:
            return match.group(0)
        members = known[spaces[0]][enum]
        if index in constants:
            replaced.add(index)
            index = str(constants[index])
        line = match.string.count("\n", 0, match.start()) + 1
        if not re.fullmatch(r"\d+", index):
            left.append((line, "%s%s[%s]" % (qualifier, enum, index)))
            return match.group(0)
        position = int(index)
        if position >= len(members):
            left.append((line, "%s%s[%s] (past its %d members)" % (qualifier, enum, index, len(members))))
            return match.group(0)
        return "%s%s::%s" % (qualifier, enum, members[position])

    while True:  # a position inside another's brackets is named on the next round
        new = INDEXED.sub(named, text)
        if new == text:
            break
        text, left = new, []
    text = drop_unused(text, replaced)
    for match in BARE.finditer(text):
        qualifier, enum = match.groups()
        if len({s for s in enum_space(qualifier, aliases) if enum in known.get(s, {})}) != 1:
            continue
        line_start = text.rfind("\n", 0, match.start()) + 1
        if "//" in text[line_start:match.start()] or ACCEPTED_BEFORE.search(text[line_start:match.start()]):
            continue
        left.append((text.count("\n", 0, match.start()) + 1, "%s%s (its array of values)" % (qualifier, enum)))
    return text, sorted(left)


def sources(root):
    for folder in FOLDERS:
        for path in sorted(glob.glob(os.path.join(root, folder, "**", "*"), recursive=True)):
            if path.endswith((".cpp", ".h")) and os.path.isfile(path):
                yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("root", nargs="?", default=os.path.dirname(HERE))
    args = parser.parse_args()
    known = enumerations(args.root)
    changed = 0
    unnamed = 0
    includes = [os.path.join(args.root, "platform", "coreclr"), os.path.join(args.root, "tests", "standin")]
    for path in sources(args.root):
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        new, left = rewrite(text, known, includes)
        name = os.path.relpath(path, args.root)
        for line, use in left:
            enum = re.split(r"[\[ ]", use, 1)[0]
            how = ("is used beyond a walk, a membership test or a table check, where it gives members by position"
                   if use.endswith("(its array of values)") else "reaches a member by its position")
            print("%s:%d: %s %s: %s" % (name, line, use, how, INSTEAD % {"enum": enum}))
            unnamed += 1
        if new != text:
            changed += 1
            if not args.check:
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write(new)
    print("%d file(s) %s, %d position(s) left" % (changed, "would change" if args.check else "rewritten", unnamed))
    return 1 if args.check and (changed or unnamed) else 0


if __name__ == "__main__":
    sys.exit(main())
