#!/usr/bin/env python3
"""Rewrites enumeration members reached by position in the stand-in's
hand-written code to their names: `en::SlideLayoutType[15]` becomes
`en::SlideLayoutType::Blank` (the generated struct of named members beside
each enumeration's value array, see tools/gen/vgen/emit_shims.py).

    enum_names.py [--check] [ROOT]

Reads the enumerations from idl/, rewrites every .cpp and .h under
platform/ and tests/standin/ of ROOT (default: this checkout) in place, and
prints what it could not rewrite (a position that is not a literal). Running
it again changes nothing. With --check nothing is written and the exit code
is 1 when a file would change.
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
FOLDERS = ("platform", os.path.join("tests", "standin"))
# A namespace alias: `namespace en = velmora::standin::enums::Velmora::Dudeze;`
ALIAS = re.compile(r"\bnamespace\s+(\w+)\s*=\s*((?:::)?(?:\w+::)*\w+)\s*;")
# A qualified name indexed by something: `en::Export::NotesPositions[2]`
INDEXED = re.compile(r"(?<![\w:])((?:\w+::)+)([A-Z]\w*)\[\s*([^\[\]]+?)\s*\]")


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


def rewrite(text, known):
    """The text with literal positions named, and the uses left by position."""
    aliases = {}
    for name, target in ALIAS.findall(text):
        aliases.setdefault(name, []).append(target.lstrip(":"))
    left = []

    def named(match):
        qualifier, enum, index = match.groups()
        spaces = [s for s in enum_space(qualifier, aliases) if enum in known.get(s, {})]
        if len(spaces) != 1:
            return match.group(0)
        members = known[spaces[0]][enum]
        if not re.fullmatch(r"\d+", index):
            left.append("%s%s[%s]" % (qualifier, enum, index))
            return match.group(0)
        position = int(index)
        if position >= len(members):
            left.append("%s%s[%s] (past its %d members)" % (qualifier, enum, index, len(members)))
            return match.group(0)
        return "%s%s::%s" % (qualifier, enum, members[position])

    return INDEXED.sub(named, text), left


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
    for path in sources(args.root):
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        new, left = rewrite(text, known)
        name = os.path.relpath(path, args.root)
        for use in left:
            print("%s: by position: %s" % (name, use))
        if new != text:
            changed += 1
            if not args.check:
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write(new)
    print("%d file(s) %s" % (changed, "would change" if args.check else "rewritten"))
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
