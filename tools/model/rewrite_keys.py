#!/usr/bin/env python3
"""Rewrites the string property keys of hand-written stand-in code as the
generated constants: "FillType" becomes prop::FillType (the same characters,
so the code does what it did), and the file includes gen_model_keys.h.
Idempotent: run it again after a merge. Prints the files it changed."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cpp_literals import adjacent, in_macro_call, literals  # noqa: E402
from keys import ALIAS, INCLUDE, ROOT, declared, sources  # noqa: E402


def _key_literals(text, keys):
    """(start, end, key) per string literal of `text` that spells a key."""
    for start, end, content, plain in literals(text):
        if not plain or content not in keys or adjacent(text, start, end):
            continue
        line_start = text.rfind("\n", 0, start) + 1
        if text[line_start:start].lstrip().startswith("#"):
            continue  # a preprocessor line (#include, #error...)
        if in_macro_call(text, start):
            continue  # a macro may paste or stringise its arguments
        yield start, end, content


def literal_keys(text, keys):
    """(start, key) per property key written as a string literal."""
    return [(start, content) for start, _, content in _key_literals(text, keys)]


def rewrite(text, keys, header):
    out, last, count = [], 0, 0
    for start, end, content in _key_literals(text, keys):
        out.append(text[last:start])
        out.append("prop::" + content)
        last = end
        count += 1
    if not count:
        return text, 0
    out.append(text[last:])
    # a char array initialised from a key becomes a pointer to the key
    text = re.sub(r"\b(constexpr|const) char (\w+)\[\] = prop::", r"\1 const char* \2 = prop::", "".join(out))
    if INCLUDE not in text:
        text = _add_include(text, header)
    return text, count


def _add_include(text, header):
    """After the last project include ("..."), else after the last include; a
    source file also names the keys' namespace for code outside velmora's."""
    lines = text.split("\n")
    quoted = [k for k, line in enumerate(lines) if re.match(r'#include\s+"', line)]
    any_include = [k for k, line in enumerate(lines) if line.startswith("#include")]
    at = (quoted or any_include or [0])[-1] + 1
    lines[at:at] = [INCLUDE] if header else [INCLUDE, "", ALIAS]
    return "\n".join(lines)


def main():
    keys = declared()
    total = 0
    for path in sources():
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new, count = rewrite(text, keys, path.endswith(".h"))
        if count:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print("%5d  %s" % (count, os.path.relpath(path, ROOT)))
            total += count
    print("%d keys rewritten" % total)


if __name__ == "__main__":
    main()
